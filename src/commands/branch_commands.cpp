/*
 * Renames, copies, pastes and deletes the items below the node that the window shows, whose key is
 * window.PID. The model functions do the work on the file; the handlers here add the dialogs, the
 * wait pointer and the refresh of the tree or grid. Copy and Paste meet only in the shared
 * ItemClipboard, which Delete empties.
 */
#include "commands/branch_commands.h"

#include "commands/clipboards.h"
#include "commands/confirm_delete.h"
#include "dialogs/branch_name_dialog.h"
#include "editor/editor_window.h"
#include "model/branch_operations.h"
#include "model/node_key.h"
#include "model/record_operations.h"
#include "platform/sdk/host_tree.h"
#include "platform/ui/wait_pointer.h"
#include "services/messages.h"

namespace quorvix {
namespace {

// Lists at most ten names: of 12 refused ones, ten and "..." are shown, while the text above them
// still gives 12.
void ReportRefusedNames(const QStringList& names) {
  constexpr int MaxListed = 10;
  QStringList listed = names.mid(0, MaxListed);
  if (names.size() > MaxListed) listed << "...";
  ShowMessageBox(FilledText(Text::ItemsNotRenamed, {names.size()}) + "\n\n" + listed.join('\n'));
}

}  // namespace

void BranchCommands::mnuItemHelperFunc(BranchCommand command) {
  switch (command) {
    case BranchCommand::Rename: return Rename();
    case BranchCommand::Copy: return Copy();
    case BranchCommand::Paste: return Paste();
    case BranchCommand::Delete: return Delete();
  }
}

void BranchCommands::Rename() {
  FItemStructEditor dialog(GetItemNameFromNodeKey(window.PID), &window);
  if (!dialog.ShowModal()) return;

  RenamedBranch renamed;
  {
    // The inner block ends the wait pointer before the message about refused names can open.
    const WaitPointer wait;
    renamed = RenameBranch(window, window.PID, dialog.TxtName->text());
    // The branch has a new key after the rename, so it is selected by that, and the window then
    // shows whatever node the tree has selected.
    window.Tree().SelectTreeNode(renamed.key);
    window.ShowNode(window.Tree().GetSelectedTreeNode().key);
  }
  if (!renamed.refusedNames.isEmpty()) ReportRefusedNames(renamed.refusedNames);
}

void BranchCommands::Copy() {
  const WaitPointer wait;
  clipboards.ItemClipboard = CopyBranch(window, window.PID);
}

void BranchCommands::Paste() {
  const WaitPointer wait;
  PasteItems(window, clipboards.ItemClipboard);
  window.tdbI.Requery();
}

void BranchCommands::Delete() {
  const qsizetype count = std::ssize(ItemIdsBelowNode(window, window.PID));
  // Emptied before the question, so nothing is left to paste even if the user declines.
  clipboards.ItemClipboard.clear();
  if (!ConfirmDelete(window.inits, FilledText(Text::ConfirmDeleteItems, {count}), Answers::OkCancel)) return;

  const WaitPointer wait;
  DeleteAllItems(window, window.PID);
  window.tdbI.Requery();
}

}  // namespace quorvix
