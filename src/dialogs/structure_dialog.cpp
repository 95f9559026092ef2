#include "dialogs/structure_dialog.h"

#include "services/help.h"

namespace quorvix {

FStructure::FStructure(Recordset& rs, NameCaches& names, QWidget* owner)
    : PropertyDialog(rs, owner,
                     {Text::StructureTitle, Text::StructureInitFailed, Text::StructureWriteBackFailed},
                     HelpContext::Structures) {
  QFormLayout* form = AddForm();
  AddField(form, "Name", Text::StructureName, TxtName);
  AddField(form, "OrderByOffset", Text::StructureOrderByOffset, chkOrderByOffset);
  AddField(form, "Comment", Text::StructureComment, txtComment);

  SetNameBox(TxtName);
  RequireUniqueName(names, NameGroup::Str);
}

void EditStructure(Recordset& rs, NameCaches& names, QWidget* owner) {
  FStructure(rs, names, owner).Edit();
}

}  // namespace quorvix
