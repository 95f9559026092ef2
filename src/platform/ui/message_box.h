#pragma once

#include <QMessageBox>

namespace quorvix {

struct MessageStyle {
  QMessageBox::Icon icon = QMessageBox::Warning;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QString title;  ///< the program's name if empty
};

/// Shows plain text over the active window, and answers the button pressed.
QMessageBox::StandardButton MsgBox(const QString& prompt, const MessageStyle& style = {});

}  // namespace quorvix
