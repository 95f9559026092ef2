#include "commands/unit_class_commands.h"

#include "commands/confirm_delete.h"
#include "commands/edit_named_record.h"
#include "dialogs/unit_class_dialog.h"
#include "editor/grid_definitions.h"
#include "model/node_key.h"
#include "model/object_operations.h"
#include "model/tree_nodes.h"

namespace quorvix {

void UnitClassCommands::mnuUnitClassFunc(UnitClassCommand command) {
  switch (command) {
    case UnitClassCommand::NewProcess: New(UnitClassKind::Process); break;
    case UnitClassCommand::NewView: New(UnitClassKind::View); break;
    case UnitClassCommand::Edit: Edit(GetIDFromNodeKey(window.PID)); break;
    case UnitClassCommand::Delete: Delete(GetIDFromNodeKey(window.PID)); break;
  }
  RefreshUnitClassLists(window);
}

void UnitClassCommands::New(UnitClassKind kind) {
  const IdNameEntry added =
      AddNamedRecord(window.ADOOPC.rsOPCUnitClasses, GetResourceText(Text::NewUnitClassName),
                     {{"SwitchType", static_cast<int>(kind)}});
  AddUnitClassNode(window.Tree(), added, kind);
}

void UnitClassCommands::Edit(int classId) {
  Recordset& classes = window.ADOOPC.rsOPCUnitClasses;
  EditNamedRecord(window, classes, classId, window.PID, [&] {
    if (EditUnitClass(classes, window.names, &window)) window.tdbU.Requery();
  });
}

void UnitClassCommands::Delete(int classId) {
  if (!OpenRecordset(window.ADOOPC.rsOPCUnitClasses).MoveTo(classId) ||
      !ConfirmDelete(window.inits, GetResourceText(Text::ConfirmDeleteUnitClass), Answers::YesNo)) {
    return;
  }
  DeleteUnitClass(window, classId);
  window.Tree().RemoveTreeNode(window.PID);
}

}  // namespace quorvix
