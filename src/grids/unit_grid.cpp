#include "grids/unit_grid.h"

#include "editor/editor_window.h"

namespace quorvix {

UnitGrid::UnitGrid(frmtabgridOPC& window, EditorCommands& commands)
    : GridHandlers(window, commands, window.tdbU, "mnuUnit") {
  grid.BeforeColEdit = std::bind_front(&UnitGrid::tdbU_BeforeColEdit, this);
  grid.ButtonClick = std::bind_front(&UnitGrid::tdbU_ButtonClick, this);
  grid.KeyDown = std::bind_front(&UnitGrid::tdbU_KeyDown, this);
}

bool UnitGrid::tdbU_BeforeColEdit(int column, QChar typed) {
  return !NamesVariable(column) || EditUnlessSpace(column, typed);
}

void UnitGrid::tdbU_ButtonClick(int column) {
  if (NamesVariable(column)) ChooseVariable(VariableFilter::Numeric);
}

void UnitGrid::tdbU_KeyDown(KeyStroke& key) {
  StepColumn(grid, key);
  selectionMode.HandleKey(grid, key);
  HandleCommandKey(key);
}

bool UnitGrid::NamesVariable(int column) const {
  return FieldOf(column) == u"PhysicalMaxVal" || FieldOf(column) == u"PhysicalMinVal";
}

}  // namespace quorvix
