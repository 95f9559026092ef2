/*
 * Keeps a process-wide map from ProgID to factory, which RegisterComponent fills and
 * CreateComponent reads, so a class must be registered before it is first asked for.
 */
#include "platform/sdk/components.h"

#include <map>

#include "platform/core/text.h"

namespace quorvix {
namespace {

// Built on first use, so it is ready even for a registration made during static initialisation.
std::map<QString, ComponentFactory, IgnoreCase>& Factories() {
  static std::map<QString, ComponentFactory, IgnoreCase> factories;
  return factories;
}

}  // namespace

Component::~Component() = default;

void RegisterComponent(const QString& progId, ComponentFactory factory) {
  Factories()[progId] = std::move(factory);
}

std::unique_ptr<Component> CreateComponent(const QString& progId) {
  // Uses find because [] would add an empty factory for an unknown ProgID.
  const auto entry = Factories().find(progId);
  if (entry == Factories().end()) {
    throw Error(ErrorCode::ComponentNotRegistered, InUserLanguage("Die Komponente '%1' ist nicht registriert",
                                                                  "The component '%1' is not registered")
                                                       .arg(progId));
  }
  return entry->second();
}

}  // namespace quorvix
