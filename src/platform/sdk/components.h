#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/core/error.h"
#include "platform/core/language.h"
#include "platform/core/scope_guard.h"

namespace quorvix {

/// Base of everything that is created by ProgID.
class Component : Pinned {
 public:
  virtual ~Component();
};

using ComponentFactory = std::function<std::unique_ptr<Component>()>;

/// Replaces an earlier registration. ProgIDs are compared without regard to case.
void RegisterComponent(const QString& progId, ComponentFactory factory);

template <typename Class>
void RegisterComponent(const QString& progId) {
  RegisterComponent(progId, [] { return std::make_unique<Class>(); });
}

/// Fails for a ProgID that is not registered: it is never taken for a path or a command.
std::unique_ptr<Component> CreateComponent(const QString& progId);

template <typename Interface>
std::unique_ptr<Interface> CreateComponent(const QString& progId) {
  std::unique_ptr<Component> component = CreateComponent(progId);
  if (!dynamic_cast<Interface*>(component.get())) {
    throw Error(ErrorCode::TypeMismatch, InUserLanguage("Die Komponente '%1' ist von anderer Art",
                                                        "The component '%1' is of another kind")
                                             .arg(progId));
  }
  return std::unique_ptr<Interface>(static_cast<Interface*>(component.release()));
}

}  // namespace quorvix
