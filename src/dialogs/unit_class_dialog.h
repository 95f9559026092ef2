#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include "dialogs/property_dialog.h"

class QToolButton;

namespace quorvix {

class FUnitClass : public PropertyDialog {
 public:
  FUnitClass(Recordset& rs, frmtabgridOPC& window);

  QLineEdit* const TxtName = new QLineEdit;
  /// The switch variable of a process class, or the default language of a view class.
  QLineEdit* const txtSwitch = new QLineEdit;
  QLineEdit* const txtComment = new QLineEdit;
  QToolButton* cmdChooseVar = nullptr;  ///< only for a process class
  QCheckBox* chkUpdateUnits = nullptr;  ///< only for a view class

 private:
  void AddLanguageUnits();
};

/// Lets the user edit the unit class on which the recordset stands.
void EditUnitClass(Recordset& rs, frmtabgridOPC& window);

}  // namespace quorvix
