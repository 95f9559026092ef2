/*
 * Edits a structure's name, comment and ordering flag through the bindings of PropertyDialog.
 */
#include "dialogs/structure_dialog.h"

#include "services/help.h"

namespace quorvix {

FStructure::FStructure(Recordset& rs, frmtabgridOPC& window)
    : PropertyDialog(rs, window,
                     {Text::StructureTitle, Text::StructureInitFailed, Text::StructureWriteBackFailed},
                     HelpContext::Structures) {
  QFormLayout* form = AddForm();
  AddField(form, "Name", Text::StructureName, TxtName);
  AddField(form, "OrderByOffset", Text::StructureOrderByOffset, chkOrderByOffset);
  AddField(form, "Comment", Text::StructureComment, txtComment);

  SetNameBox(TxtName);
  // Comes after the "Name" field, whose loaded text it notes as the old state; otherwise an
  // untouched name would count as changed.
  RequireUniqueName(NameGroup::Str);
}

void EditStructure(Recordset& rs, frmtabgridOPC& window) {
  FStructure(rs, window).Edit();
}

}  // namespace quorvix
