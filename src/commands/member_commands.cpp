#include "commands/member_commands.h"

#include "commands/clipboards.h"
#include "commands/confirm_delete.h"
#include "commands/record_steps.h"
#include "dialogs/member_dialog.h"
#include "editor/editor_window.h"
#include "model/object_operations.h"
#include "model/record_operations.h"
#include "platform/ui/wait_pointer.h"

namespace quorvix {

void MemberCommands::StructMemberFunc(MemberCommand command) {
  switch (command) {
    case MemberCommand::New: return New();
    case MemberCommand::Edit: return Edit();
    case MemberCommand::Delete: return Delete();
    case MemberCommand::Copy: return Copy();
    case MemberCommand::Paste: return Paste();
  }
}

void MemberCommands::New() {
  const WaitPointer wait;
  ShowAddedRows(window.tdbS, AddNewMember(window));
}

void MemberCommands::Edit() {
  EditCurrentRow(window, window.tdbS, EditStructMember);
}

void MemberCommands::Delete() {
  const BookmarkList selected = window.tdbS.SelBookmarks();
  if (selected.empty()) return;

  if (ConfirmDelete(window.inits, GetResourceText(Text::ConfirmDeleteMembers), Answers::YesNo)) {
    DeleteMembers(window, selected);
    clipboards.MemberClipboard.clear();
    window.tdbS.Requery();
  }
  window.tdbS.setFocus();
}

void MemberCommands::Copy() {
  const BookmarkList& selected = window.tdbS.SelBookmarks();
  if (!selected.empty()) clipboards.MemberClipboard.assign(selected.begin(), selected.end());
}

void MemberCommands::Paste() {
  if (!clipboards.MemberClipboardFilled()) return;
  PasteStructMembers(window, clipboards.MemberClipboard);
  ShowAddedRows(window.tdbS);
}

}  // namespace quorvix
