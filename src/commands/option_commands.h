#pragma once

#include "commands/command_codes.h"

namespace quorvix {

class frmtabgridOPC;

/// The extras: commands on the editor and the project as a whole.
class OptionCommands {
 public:
  explicit OptionCommands(frmtabgridOPC& window) : window(window) {}

  /// Refresh and Options may reload the editor, which leaves the window closed and without `mConnect`.
  void OptionFunc(OptionCommand command);

 private:
  void ShowStatistics();
  void Reload();

  frmtabgridOPC& window;
};

}  // namespace quorvix
