#pragma once

#include <functional>

#include "platform/core/error.h"

namespace quorvix {

template <typename Signature>
class OneListener;

/// An event that one listener hears. A second one would silently take the place of the first, so it is
/// refused: the event has to be left first.
template <typename... Arguments>
class OneListener<void(Arguments...)> {
 public:
  void Listen(std::function<void(Arguments...)> handler) {
    if (listener) throw Error(ErrorCode::KeyInUse, "The event has a listener already");
    listener = std::move(handler);
  }
  void Leave() { listener = nullptr; }

  explicit operator bool() const { return static_cast<bool>(listener); }
  /// Raises the event, if it has a listener.
  void operator()(Arguments... arguments) const {
    if (listener) listener(arguments...);
  }

 private:
  std::function<void(Arguments...)> listener;
};

}  // namespace quorvix
