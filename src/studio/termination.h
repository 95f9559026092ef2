#pragma once

class QWidget;

namespace quorvix {

/// Makes SIGTERM and SIGINT end the program as a user would: by cancelling every open menu and dialog,
/// and then closing the window.
void CloseOnTerminationSignal(QWidget& window);

}  // namespace quorvix
