#include "platform/ui/event_entry.h"

#include <QCoreApplication>
#include <QTimer>

#include <vector>

#include "platform/core/scope_guard.h"
#include "platform/ui/message_box.h"

namespace quorvix {
namespace {

bool handlerRunning = false;
std::vector<std::shared_ptr<void>> doomed;

void DestroyDoomed() {
  if (!handlerRunning) std::exchange(doomed, {});
}

}  // namespace

bool RunHandler(const std::function<void()>& handler) {
  bool succeeded = false;
  {
    const ScopedValue running(handlerRunning, true);
    try {
      handler();
      succeeded = true;
    } catch (const std::exception& failure) {
      MsgBox(QString::fromUtf8(failure.what()));
    }
  }
  // Not at once: the widget that raised the event has yet to return.
  if (!doomed.empty()) QTimer::singleShot(0, DestroyDoomed);
  return succeeded;
}

bool IsHandlerRunning() {
  return handlerRunning;
}

void DestroyWhenIdle(std::shared_ptr<void> object) {
  if (!handlerRunning) return;

  // Widgets must be gone before the application is.
  [[maybe_unused]] static const bool registered = (qAddPostRoutine(DestroyDoomed), true);
  doomed.push_back(std::move(object));
}

}  // namespace quorvix
