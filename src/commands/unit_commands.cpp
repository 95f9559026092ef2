#include "commands/unit_commands.h"

#include "commands/confirm_delete.h"
#include "dialogs/unit_dialog.h"
#include "editor/editor_window.h"
#include "model/object_operations.h"

namespace quorvix {

void UnitCommands::UnitFunc(UnitCommand command) {
  switch (command) {
    case UnitCommand::New: return New();
    case UnitCommand::Edit: return Edit();
    case UnitCommand::Delete: return Delete();
  }
}

void UnitCommands::New() {
  DataGrid& grid = window.tdbU;
  const int added = AddNewUnit(window);
  grid.Requery();
  grid.ClearSelection();
  grid.MoveToBookmark(added);
  grid.SetCol(grid.ColumnIndex("SwitchID"));
  grid.setFocus();
}

void UnitCommands::Edit() {
  if (!window.tdbU.CurrentBookmark()) return;
  EditUnit(window.tdbU.DataSource(), &window);
  window.tdbU.Refresh();
}

void UnitCommands::Delete() {
  const BookmarkList selected = window.tdbU.SelBookmarks();
  if (selected.empty()) return;

  if (ConfirmDelete(window.inits, GetResourceText(Text::ConfirmDeleteUnits), Answers::YesNo)) {
    DeleteUnits(window, selected);
    window.tdbU.Requery();
  }
  window.tdbU.setFocus();
}

}  // namespace quorvix
