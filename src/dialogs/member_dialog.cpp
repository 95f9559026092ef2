#include "dialogs/member_dialog.h"

#include "editor/editor_window.h"
#include "platform/core/numbers.h"
#include "services/help.h"

namespace quorvix {

FStructMember::FStructMember(Recordset& rs, frmtabgridOPC& window)
    : PropertyDialog(rs, window, {Text::MemberTitle, Text::MemberInitFailed, Text::MemberWriteBackFailed},
                     HelpContext::Structures) {
  TakeListsFromGrid(window.tdbS, {{cmbDataType, GetResourceText(Text::MemberColumnDataType)},
                                  {cmbUnitClassIDItemDependent, "UnitClassIDItemDependent"},
                                  {cmbUnitClassIDDisplayDependent, "UnitClassIDDisplayDependent"}});

  QFormLayout* standard = AddPage(Text::MemberStandardPage);
  AddField(standard, "Name", Text::MemberName, TxtName);
  AddField(standard, "OrderNum", Text::MemberOrderNumber, txtOrderNum);
  AddDataTypeField(standard, Text::MemberDataType, cmbDataType);
  AddIndexTextField(standard, Text::ItemIndexText, txtItemText);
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
  Require([this] { return CheckName(); });
}

bool FStructMember::CheckName() {
  const QString name = TxtName->text();
  if (ReadsAsNumber(name)) return Refuse(Text::NameIsNumber, TxtName);
  if (IsChanged(TxtName) && RowWithKey("MemberName", {structureId, name}))
    return Refuse(Text::NameInUse, TxtName);
  return true;
}

void EditStructMember(Recordset& rs, frmtabgridOPC& window) {
  FStructMember(rs, window).Edit();
}

}  // namespace quorvix
