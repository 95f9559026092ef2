#include "commands/unit_commands.h"

#include "commands/confirm_delete.h"
#include "commands/record_steps.h"
#include "dialogs/unit_dialog.h"
#include "editor/editor_window.h"
#include "model/object_operations.h"
#include "platform/ui/wait_pointer.h"

namespace quorvix {

void UnitCommands::UnitFunc(UnitCommand command) {
  switch (command) {
    case UnitCommand::New: return New();
    case UnitCommand::Edit: return Edit();
    case UnitCommand::Delete: return Delete();
  }
}

void UnitCommands::New() {
  const WaitPointer wait;
  ShowAddedRows(window.tdbU, AddNewUnit(window));
  window.tdbU.SetCol(window.tdbU.ColumnIndex("SwitchID"));
}

void UnitCommands::Edit() {
  EditCurrentRow(window, window.tdbU, EditUnit);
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
