#include "commands/structure_commands.h"

#include "commands/confirm_delete.h"
#include "commands/record_steps.h"
#include "dialogs/structure_dialog.h"
#include "editor/editor_window.h"
#include "editor/grid_definitions.h"
#include "model/node_key.h"
#include "model/object_operations.h"
#include "model/tree_nodes.h"
#include "platform/sdk/host_tree.h"

namespace quorvix {

void StructureCommands::mnuStructureFunc(StructureCommand command) {
  switch (command) {
    case StructureCommand::New: New(); break;
    case StructureCommand::Edit: Edit(); break;
    case StructureCommand::Delete: Delete(); break;
  }
  RefreshDataTypeLists(window);
}

void StructureCommands::New() {
  const IdNameEntry added =
      AddNamedRecord(window.ADOOPC.rsOPCStructDefs, NumberedSeries(GetResourceText(Text::NewStructureName)));
  window.Tree().SelectTreeNode(AddStructureNode(window.Tree(), added));
}

void StructureCommands::Edit() {
  EditNodeRecord(window, window.ADOOPC.rsOPCStructDefs, window.PID, EditStructure);
}

void StructureCommands::Delete() {
  const int structureId = GetIDFromNodeKey(window.PID);
  if (!OpenRecordset(window.ADOOPC.rsOPCStructDefs).MoveTo(structureId) ||
      !ConfirmDelete(window.inits, GetResourceText(Text::ConfirmDeleteStructure), Answers::YesNo)) {
    return;
  }
  DeleteStructure(window, structureId);
  window.Tree().RemoveTreeNode(window.PID);
}

}  // namespace quorvix
