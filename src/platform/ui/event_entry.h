#pragma once

#include <functional>
#include <memory>

namespace quorvix {

/// The way by which every event enters the program's own code: a failure is shown in a message box and
/// goes no further. Tells whether the handler succeeded.
bool RunHandler(const std::function<void()>& handler);

/// True also while a handler waits in a dialog.
bool IsHandlerRunning();

/// Releases an object once no handler is running, since one of them may still be working on it.
void DestroyWhenIdle(std::shared_ptr<void> object);

}  // namespace quorvix
