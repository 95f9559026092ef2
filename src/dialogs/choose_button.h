#pragma once

#include "platform/sdk/variable_chooser.h"

class QLineEdit;
class QToolButton;

/// The small buttons that stand beside a text box. Enter on one of them still means OK.
namespace quorvix {

/// Shows "...".
QToolButton* NewEllipsisButton();
/// Shows a magnifying glass.
QToolButton* NewChooseButton();
/// A choose button that lets the user pick the box's text from the project's variables.
QToolButton* NewVariableButton(QLineEdit* box, VariableFilter filter);

}  // namespace quorvix
