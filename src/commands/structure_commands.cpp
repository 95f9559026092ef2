#include "commands/structure_commands.h"

#include "commands/confirm_delete.h"
#include "commands/edit_named_record.h"
#include "dialogs/structure_dialog.h"
#include "editor/grid_definitions.h"
#include "model/node_key.h"
#include "model/object_operations.h"
#include "model/tree_nodes.h"

namespace quorvix {

void StructureCommands::mnuStructureFunc(StructureCommand command) {
  switch (command) {
    case StructureCommand::New: New(); break;
    case StructureCommand::Edit: Edit(GetIDFromNodeKey(window.PID)); break;
    case StructureCommand::Delete: Delete(GetIDFromNodeKey(window.PID)); break;
  }
  RefreshDataTypeLists(window);
}

void StructureCommands::New() {
  const IdNameEntry added =
      AddNamedRecord(window.ADOOPC.rsOPCStructDefs, GetResourceText(Text::NewStructureName));
  window.Tree().SelectTreeNode(AddStructureNode(window.Tree(), added));
}

void StructureCommands::Edit(int structureId) {
  Recordset& structures = window.ADOOPC.rsOPCStructDefs;
  EditNamedRecord(window, structures, structureId, window.PID,
                  [&] { EditStructure(structures, window.names, &window); });
}

void StructureCommands::Delete(int structureId) {
  if (!OpenRecordset(window.ADOOPC.rsOPCStructDefs).MoveTo(structureId) ||
      !ConfirmDelete(window.inits, GetResourceText(Text::ConfirmDeleteStructure), Answers::YesNo)) {
    return;
  }
  DeleteStructure(window, structureId);
  window.Tree().RemoveTreeNode(window.PID);
}

}  // namespace quorvix
