#include "dialogs/member_dialog.h"

#include "platform/core/numbers.h"
#include "platform/db/recordset.h"
#include "services/help.h"

namespace quorvix {

FStructMember::FStructMember(Recordset& rs, EditorState& state, const MemberLists& lists, QWidget* owner)
    : PropertyDialog(rs, owner, {Text::MemberTitle, Text::MemberInitFailed, Text::MemberWriteBackFailed},
                     HelpContext::Structures) {
  QFormLayout* standard = AddPage(Text::MemberStandardPage);
  AddField(standard, "Name", Text::MemberName, TxtName);
  AddField(standard, "OrderNum", Text::MemberOrderNumber, txtOrderNum);
  AddDataTypeField(standard, Text::MemberDataType, cmbDataType);
  AddIndexTextField(standard, Text::ItemIndexText, txtItemText, state);
  AddField(standard, "Comment", Text::MemberComment, txtComment);

  QFormLayout* extended = AddPage(Text::MemberExtendedPage);
  AddField(extended, "MaxVal", Text::MemberMaximum, txtMaxVal);
  AddField(extended, "MinVal", Text::MemberMinimum, txtMinVal);
  AddField(extended, "DefaultVal", Text::MemberDefaultValue, txtDefaultVal);
  AddField(extended, "UnitClassIDItemDependent", Text::MemberProcessUnitClass, cmbUnitClassIDItemDependent);
  AddField(extended, "UnitClassIDDisplayDependent", Text::MemberDisplayUnitClass,
           cmbUnitClassIDDisplayDependent);
  AddField(extended, "FieldSize", Text::MemberFieldSize, txtFieldSize);

  Bind({.load = [this] { structureId = this->rs["ParentID"]; }});
  SetNameBox(TxtName);

  FillComboBox(cmbDataType, lists.dataTypes);
  FillComboBox(cmbUnitClassIDItemDependent, lists.processUnitClasses);
  FillComboBox(cmbUnitClassIDDisplayDependent, lists.viewUnitClasses);
}

bool FStructMember::Validate() {
  const QString name = TxtName->text();
  if (ReadsAsNumber(name)) return Refuse(Text::NameIsNumber, TxtName);
  if (IsChanged(TxtName) && StructureHasMember(name)) return Refuse(Text::NameInUse, TxtName);
  return true;
}

bool FStructMember::StructureHasMember(const QString& name) const {
  Recordset members(rs.ActiveConnection(), "TpdbStructMembers", LockType::ReadOnly);
  members.Open();
  return members.Seek("MemberName", {structureId, name});
}

void EditStructMember(Recordset& rs, EditorState& state, const MemberLists& lists, QWidget* owner) {
  FStructMember(rs, state, lists, owner).Edit();
}

}  // namespace quorvix
