#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "dialogs/property_dialog.h"

namespace quorvix {

class FStructMember : public PropertyDialog {
 public:
  FStructMember(Recordset& rs, frmtabgridOPC& window);

  QLineEdit* const TxtName = new QLineEdit;
  QLineEdit* const txtOrderNum = new QLineEdit;
  QComboBox* const cmbDataType = new QComboBox;
  QLineEdit* const txtItemText = new QLineEdit;
  QLineEdit* const txtComment = new QLineEdit;
  QLineEdit* const txtMaxVal = new QLineEdit;
  QLineEdit* const txtMinVal = new QLineEdit;
  QLineEdit* const txtDefaultVal = new QLineEdit;
  QComboBox* const cmbUnitClassIDItemDependent = new QComboBox;
  QComboBox* const cmbUnitClassIDDisplayDependent = new QComboBox;
  QLineEdit* const txtFieldSize = new QLineEdit;

 private:
  bool CheckName();

  Value structureId;
};

/// Lets the user edit the structure member on which the recordset stands.
void EditStructMember(Recordset& rs, frmtabgridOPC& window);

}  // namespace quorvix
