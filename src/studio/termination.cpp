#include "studio/termination.h"

#include <sys/eventfd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>

#include "platform/ui/event_entry.h"

namespace quorvix {
namespace {

constexpr int StepIntervalMs = 20;

/// A signal handler may do next to nothing, so it only wakes the event loop through this descriptor.
int wakeUp = -1;

void CloseTopmost(QWidget& window) {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
  } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    if (!dialog->close()) dialog->reject();
  } else if (!IsHandlerRunning()) {
    window.close();
  }
}

}  // namespace

void CatchTerminationSignals() {
  wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { eventfd_write(wakeUp, 1); });
}

void CloseOnTerminationSignal(QWidget& window) {
  // Queued, since closing may bring up a message, and a timer does not fire within its own handler.
  auto* steps = new QTimer(&window);
  QObject::connect(
      steps, &QTimer::timeout, &window, [&window] { CloseTopmost(window); }, Qt::QueuedConnection);

  auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, steps, [=] {
    notifier->setEnabled(false);
    steps->start(StepIntervalMs);
  });
}

}  // namespace quorvix
