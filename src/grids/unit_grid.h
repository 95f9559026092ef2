#pragma once

#include "grids/grid_handlers.h"
#include "grids/selection_keys.h"

namespace quorvix {

/// The handlers of `tdbU`. A changed row is written when it is left.
class UnitGrid final : GridHandlers {
 public:
  UnitGrid(frmtabgridOPC& window, EditorCommands& commands);

 private:
  bool tdbU_BeforeColEdit(int column, QChar typed);
  void tdbU_ButtonClick(int column);
  void tdbU_KeyDown(KeyStroke& key);

  bool NamesVariable(int column) const;

  SelectionMode selectionMode;
};

}  // namespace quorvix
