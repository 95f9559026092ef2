#pragma once

class QWidget;

namespace quorvix {

/// From now on SIGTERM and SIGINT do not kill the process, but wait for the function below.
void CatchTerminationSignals();

/// Makes SIGTERM and SIGINT end the program as a user would: by cancelling every open menu and dialog,
/// and then closing the window.
void CloseOnTerminationSignal(QWidget& window);

}  // namespace quorvix
