/*
 * Edits a unit class, whose Switch field is captioned as a variable or as a default language
 * depending on the kind of class. A view class also gets a check box that is no field of the row:
 * ticking it makes the save add units for the project's languages.
 */
#include "dialogs/unit_class_dialog.h"

#include <QToolButton>

#include "dialogs/choose_button.h"
#include "model/field_codes.h"
#include "services/help.h"

namespace quorvix {

FUnitClass::FUnitClass(Recordset& rs, frmtabgridOPC& window)
    : PropertyDialog(rs, window,
                     {Text::UnitClassTitle, Text::UnitClassInitFailed, Text::UnitClassWriteBackFailed},
                     HelpContext::UnitClasses) {
  // The constructor runs outside Edit's error handling, so the row is tested before it is read;
  // Load reports a missing one.
  const bool isViewClass =
      rs.HasCurrentRow() && static_cast<UnitClassKind>(rs["SwitchType"].ToInt()) != UnitClassKind::Process;
  if (!isViewClass) cmdChooseVar = NewVariableButton(txtSwitch, VariableFilter::Numeric);

  QFormLayout* form = AddForm();
  AddField(form, "Name", Text::UnitClassName, TxtName);
  AddField(form, "Switch", isViewClass ? Text::UnitClassDefaultLanguage : Text::UnitClassSwitchVariable,
           txtSwitch, cmdChooseVar);
  AddField(form, "Comment", Text::UnitClassComment, txtComment);
  if (isViewClass) {
    chkUpdateUnits = new QCheckBox;
    AddWideRow(form, Text::UnitClassUpdateUnits, chkUpdateUnits);
    // Without a load, the unticked state of the new box is noted, so only a tick triggers the
    // save.
    Bind({.state = [this] { return chkUpdateUnits->isChecked(); }, .save = [this] { AddLanguageUnits(); }});
  }

  SetNameBox(TxtName);
  RequireUniqueName(NameGroup::Utc);
}

/// Gives the class a unit for each language of the project that has none yet.
void FUnitClass::AddLanguageUnits() {
  Connection& connection = rs.ActiveConnection();
  // Uses the connection of rs, so the new units belong to the transaction that Save has opened.
  Recordset units(connection, "TpdbUnits");
  units.Open();
  for (const qint64 lcid :
       connection.QueryKeys("SELECT LCID FROM TcfgLanguages WHERE LCID NOTNULL ORDER BY rowid")) {
    // SwitchID holds the language as text: 1033 is sought and stored as "1033".
    const QString switchId = QString::number(lcid);
    if (!units.Seek("UnitEntry", {rs["ID"], switchId}))
      units.AddNew({{"ParentID", rs["ID"]}, {"SwitchID", switchId}});
  }
}

void EditUnitClass(Recordset& rs, frmtabgridOPC& window) {
  FUnitClass(rs, window).Edit();
}

}  // namespace quorvix
