#pragma once

#include <QEvent>

namespace quorvix {

/// "QX_EDITORS": the message that the host and its editors send to an editor's window.
struct EditorsMessage : QEvent {
  /// Asks the editor to let go of the index texts, whose table is about to change.
  static constexpr int IndexTextsBit = 8;
  static constexpr int Release = 2;

  static Type RegisteredType();

  EditorsMessage(int wParam, int lParam) : QEvent(RegisteredType()), wParam(wParam), lParam(lParam) {}

  int wParam;
  int lParam;
};

}  // namespace quorvix
