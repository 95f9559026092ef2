#include "commands/item_commands.h"

#include "commands/clipboards.h"
#include "commands/confirm_delete.h"
#include "commands/record_steps.h"
#include "dialogs/item_dialog.h"
#include "dialogs/new_items_dialog.h"
#include "editor/editor_window.h"
#include "model/record_operations.h"
#include "platform/ui/wait_pointer.h"

namespace quorvix {

void ItemCommands::ItemFunc(ItemCommand command) {
  switch (command) {
    case ItemCommand::New: return New();
    case ItemCommand::Edit: return Edit();
    case ItemCommand::Copy: return Copy();
    case ItemCommand::Paste: return Paste();
    case ItemCommand::Delete: return Delete();
    case ItemCommand::NewFromTool: return NewFromTool();
  }
}

void ItemCommands::New() {
  const WaitPointer wait;
  ShowAddedRows(window.tdbI, AddNewItem(window));
}

void ItemCommands::Edit() {
  EditCurrentRow(window, window.tdbI, EditItem);
}

void ItemCommands::Copy() {
  const WaitPointer wait;
  clipboards.ItemClipboard = CopyItems(window, window.tdbI.SelBookmarks());
}

void ItemCommands::Paste() {
  const WaitPointer wait;
  PasteItems(window, clipboards.ItemClipboard);
  ShowAddedRows(window.tdbI);
}

void ItemCommands::Delete() {
  const BookmarkList itemIds = window.tdbI.SelBookmarks();
  if (itemIds.empty()) return;

  clipboards.ItemClipboard.clear();
  if (ConfirmDelete(window.inits, FilledText(Text::ConfirmDeleteItems, {qsizetype{std::ssize(itemIds)}}),
                    Answers::OkCancel)) {
    const WaitPointer wait;
    DeleteItems(window, itemIds);
    window.tdbI.Requery();
  }
  window.tdbI.setFocus();
}

void ItemCommands::NewFromTool() {
  ShowNewItemDialog(window);
  window.tdbI.Requery();
}

}  // namespace quorvix
