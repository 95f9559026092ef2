#pragma once

#include "commands/command_codes.h"
#include "model/field_codes.h"

namespace quorvix {

class frmtabgridOPC;

/// The commands on unit classes. The lists of the item and member grids follow at once.
class UnitClassCommands {
 public:
  explicit UnitClassCommands(frmtabgridOPC& window) : window(window) {}

  void mnuUnitClassFunc(UnitClassCommand command);

 private:
  void New(UnitClassKind kind);
  void Edit();
  void Delete();

  frmtabgridOPC& window;
};

}  // namespace quorvix
