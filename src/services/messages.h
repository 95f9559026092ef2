#pragma once

#include "platform/core/error.h"
#include "platform/ui/message_box.h"
#include "services/texts.h"

namespace quorvix {

/// While it is set, the editor window does not act on gaining or losing the focus.
extern bool InMsgBox;

/// Only the text and OK: what the grids and dialogs say when they refuse a name or a value.
inline const MessageStyle PlainBox{.icon = QMessageBox::NoIcon};

/// A message box of the editor. Without a title it bears the library's name.
QMessageBox::StandardButton ShowMessageBox(const QString& prompt, MessageStyle style = {});
QMessageBox::StandardButton ShowMessageBox(Text prompt, const MessageStyle& style = {});
/// The description, but in the user's words for a name that is taken and a number that is too large.
QString DescribeFailure(const Error& cause);
/// Says what has failed, and below it why.
void ShowFailure(Text what, const Error& cause);

/// Runs a step, and shows the description of its failure under the title. Tells whether it succeeded.
template <typename Step>
bool ReportFailure(const QString& title, Step&& step) {
  try {
    step();
    return true;
  } catch (const Error& error) {
    ShowMessageBox(error.Description(), {.title = title});
    return false;
  }
}

}  // namespace quorvix
