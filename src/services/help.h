#pragma once

class QWidget;

namespace quorvix {

/// Looks up where the installation keeps the editor's help.
void InitHelpFile();

/// Shows a topic in the host's help viewer; fails if the host has none.
void ShowHelpContext(QWidget* owner, int context);

/// Must be called before the program ends, since it releases the viewer and its window.
void CloseAllHelp();

}  // namespace quorvix
