#include "commands/group_commands.h"

#include "commands/clipboards.h"
#include "commands/confirm_delete.h"
#include "commands/edit_named_record.h"
#include "dialogs/group_dialog.h"
#include "editor/grid_lists.h"
#include "model/node_key.h"
#include "model/object_operations.h"
#include "model/tree_nodes.h"
#include "platform/ui/wait_pointer.h"

namespace quorvix {

void GroupCommands::mnuGroupFunc(GroupCommand command) {
  switch (command) {
    case GroupCommand::New: New(); break;
    case GroupCommand::Edit: Edit(ChosenGroup()); break;
    case GroupCommand::Delete: Delete(ChosenGroup()); break;
  }
  RequeryGroups(window);
}

int GroupCommands::ChosenGroup() const {
  return window.ShowsGroupGrid() ? static_cast<int>(window.tdbG.CurrentBookmark().value_or(0))
                                 : GetIDFromNodeKey(window.PID);
}

void GroupCommands::New() {
  AddGroupNode(window.Tree(), AddNamedRecord(window.ADOOPC.rsOPCGroups, "Neue Gruppe"));
}

void GroupCommands::Edit(int groupId) {
  Recordset& groups = window.ADOOPC.rsOPCGroups;
  EditNamedRecord(window, groups, groupId, MakeGroupKey(groupId),
                  [&] { EditGroup(groups, window.names, &window); });
}

void GroupCommands::Delete(int groupId) {
  if (groupId == DefaultGroup) return;
  clipboards.ItemClipboard.clear();
  if (!OpenRecordset(window.ADOOPC.rsOPCGroups).MoveTo(groupId)) return;

  const QString question = GetResourceText(Text::ConfirmDeleteGroup)
                               .replace("<cn>", QString::number(CountGroupConnections(window, groupId)));
  if (!ConfirmDelete(window.inits, question, Answers::YesNo)) return;

  const WaitPointer wait;
  DeleteGroup(window, groupId);
  window.Tree().RemoveTreeNode(MakeGroupKey(groupId));
}

}  // namespace quorvix
