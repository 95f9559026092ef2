#include "host/window_hook.h"

#include <QApplication>

#include "editor/editor_window.h"
#include "platform/sdk/editors_message.h"
#include "platform/ui/event_entry.h"
#include "services/messages.h"

namespace quorvix {

WindowHook::WindowHook(frmtabgridOPC& window) : window(window) {
  window.installEventFilter(this);

  // Deferred, so that the click that moves the focus lands first. Qt also reports it as a change of focus
  // when the program as a whole gains or loses it.
  check.setSingleShot(true);
  connect(qApp, &QApplication::focusChanged, &check, [this] { check.start(0); });
  connect(&check, &QTimer::timeout, this, [this] { CheckActivation(); });
}

bool WindowHook::eventFilter(QObject*, QEvent* event) {
  if (event->type() != EditorsMessage::RegisteredType()) return false;

  const auto& message = static_cast<EditorsMessage&>(*event);
  RunHandler([&] { OnHostMessage(message.wParam, message.lParam); });
  return false;
}

void WindowHook::CheckActivation() {
  if (InMsgBox || IsHandlerRunning() || QApplication::activeModalWidget() ||
      QApplication::activePopupWidget())
    return;

  const bool hasFocus = window.isAncestorOf(QApplication::focusWidget());
  // When a message box closes, the window manager activates the window below it only a moment later. Only
  // a program that stays without an active window has lost the focus.
  constexpr int ActivationDelay = 250;
  if (!hasFocus && !QApplication::activeWindow() && !std::exchange(waitedForActivation, true)) {
    check.start(ActivationDelay);
    return;
  }
  waitedForActivation = false;
  if (std::exchange(active, hasFocus) == hasFocus) return;
  RunHandler([this] { active ? OnEditorActivate() : OnEditorDeactivate(); });
}

void WindowHook::OnEditorActivate() {
  DataGrid& grid = window.FrontGrid();
  if (grid.EditActive() || !grid.Update()) return;

  try {
    grid.Requery();
    readFailed = false;
  } catch (const Error&) {
    // Only once: closing the message activates the editor again, and the user would never get past it.
    if (!std::exchange(readFailed, true)) throw;
  }
}

void WindowHook::OnEditorDeactivate() {
  window.VerifyAdds();
}

void WindowHook::OnHostMessage(int wParam, int lParam) {
  if ((wParam & EditorsMessage::IndexTextsBit) && lParam == EditorsMessage::Release)
    window.CItemTexts.CloseIdxSystemRecordset();
}

}  // namespace quorvix
