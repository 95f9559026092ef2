#include "commands/unit_class_commands.h"

#include "commands/confirm_delete.h"
#include "commands/record_steps.h"
#include "dialogs/unit_class_dialog.h"
#include "editor/editor_window.h"
#include "editor/grid_definitions.h"
#include "model/node_key.h"
#include "model/object_operations.h"
#include "model/tree_nodes.h"
#include "platform/sdk/host_tree.h"

namespace quorvix {

void UnitClassCommands::mnuUnitClassFunc(UnitClassCommand command) {
  switch (command) {
    case UnitClassCommand::NewProcess: New(UnitClassKind::Process); break;
    case UnitClassCommand::NewView: New(UnitClassKind::View); break;
    case UnitClassCommand::Edit: Edit(); break;
    case UnitClassCommand::Delete: Delete(); break;
  }
  RefreshUnitClassLists(window);
}

void UnitClassCommands::New(UnitClassKind kind) {
  const IdNameEntry added =
      AddNamedRecord(window.ADOOPC.rsOPCUnitClasses, NumberedSeries(GetResourceText(Text::NewUnitClassName)),
                     {{"SwitchType", static_cast<int>(kind)}});
  AddUnitClassNode(window.Tree(), added, kind);
}

void UnitClassCommands::Edit() {
  EditNodeRecord(window, window.ADOOPC.rsOPCUnitClasses, window.PID, EditUnitClass);
  window.tdbU.Requery();  // the dialog may have added units
}

void UnitClassCommands::Delete() {
  const int classId = GetIDFromNodeKey(window.PID);
  if (!OpenRecordset(window.ADOOPC.rsOPCUnitClasses).MoveTo(classId) ||
      !ConfirmDelete(window.inits, GetResourceText(Text::ConfirmDeleteUnitClass), Answers::YesNo)) {
    return;
  }
  DeleteUnitClass(window, classId);
  window.Tree().RemoveTreeNode(window.PID);
}

}  // namespace quorvix
