#pragma once

#include "commands/command_codes.h"

namespace quorvix {

class frmtabgridOPC;

/// The commands on structures. The data types that the grids offer follow at once.
class StructureCommands {
 public:
  explicit StructureCommands(frmtabgridOPC& window) : window(window) {}

  void mnuStructureFunc(StructureCommand command);

 private:
  void New();
  void Edit();
  void Delete();

  frmtabgridOPC& window;
};

}  // namespace quorvix
