#pragma once

#include "commands/command_codes.h"

namespace quorvix {

class frmtabgridOPC;

/// The commands on the units of the class shown.
class UnitCommands {
 public:
  explicit UnitCommands(frmtabgridOPC& window) : window(window) {}

  void UnitFunc(UnitCommand command);

 private:
  void New();
  void Edit();
  void Delete();

  frmtabgridOPC& window;
};

}  // namespace quorvix
