/*
 * Creates, edits and deletes groups, keeping the record and its node in the tree in step. The
 * group comes from the grid's current row or from the node shown, and the list of groups is read
 * again after each command that returns, even one that was declined.
 */
#include "commands/group_commands.h"

#include "commands/clipboards.h"
#include "commands/confirm_delete.h"
#include "commands/record_steps.h"
#include "dialogs/group_dialog.h"
#include "editor/editor_window.h"
#include "editor/grid_lists.h"
#include "model/node_key.h"
#include "model/object_operations.h"
#include "model/tree_nodes.h"
#include "platform/sdk/host_tree.h"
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

// Gives 0 if the group grid has no current row.
int GroupCommands::ChosenGroup() const {
  return window.ShowsGroupGrid() ? static_cast<int>(window.tdbG.CurrentBookmark().value_or(0))
                                 : GetIDFromNodeKey(window.PID);
}

void GroupCommands::New() {
  // The record is added first, because its node is made from what that returns.
  AddGroupNode(window.Tree(), AddNamedRecord(window.ADOOPC.rsOPCGroups, NumberedSeries("Neue Gruppe")));
}

void GroupCommands::Edit(int groupId) {
  EditNodeRecord(window, window.ADOOPC.rsOPCGroups, MakeGroupKey(groupId), EditGroup);
}

void GroupCommands::Delete(int groupId) {
  // The default group is kept, and this return comes before the clipboard is emptied.
  if (groupId == DefaultGroup) return;
  clipboards.ItemClipboard.clear();
  if (!OpenRecordset(window.ADOOPC.rsOPCGroups).MoveTo(groupId)) return;

  const QString question = FilledText(Text::ConfirmDeleteGroup, {CountGroupConnections(window, groupId)});
  if (!ConfirmDelete(window.inits, question, Answers::YesNo)) return;

  const WaitPointer wait;
  DeleteGroup(window, groupId);
  // The node goes only after the record, so it stays in the tree if the deletion throws.
  window.Tree().RemoveTreeNode(MakeGroupKey(groupId));
}

}  // namespace quorvix
