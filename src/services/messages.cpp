/*
 * Leads the editor's messages through one ShowMessageBox overload, which supplies a missing title
 * and marks the box as open. ShowFailure puts its prompt together from a resource text and
 * DescribeFailure.
 */
#include "services/messages.h"

#include <QFileInfo>

#include "platform/core/scope_guard.h"
#include "platform/sdk/add_in.h"

namespace quorvix {

bool InMsgBox = false;

QMessageBox::StandardButton ShowMessageBox(const QString& prompt, MessageStyle style) {
  if (style.title.isEmpty()) style.title = QFileInfo(EditorLibrary).baseName();

  // Has to be set before the box opens, because opening it takes the focus from the editor window.
  const ScopedValue inBox(InMsgBox, true);
  return MsgBox(prompt, style);
}

QMessageBox::StandardButton ShowMessageBox(Text prompt, const MessageStyle& style) {
  return ShowMessageBox(GetResourceText(prompt), style);
}

QString DescribeFailure(const Error& cause) {
  switch (cause.Code()) {
    case ErrorCode::DuplicateKey: return GetResourceText(Text::NameInUse);
    case ErrorCode::Overflow: return GetResourceText(Text::NumberTooLarge);
    default: return cause.Description();
  }
}

void ShowFailure(Text what, const Error& cause) {
  ShowMessageBox(GetResourceText(what) + "\n\n" + DescribeFailure(cause));
}

}  // namespace quorvix
