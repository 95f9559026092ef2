#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "dialogs/choose_button.h"
#include "dialogs/property_dialog.h"

namespace quorvix {

class FGroup : public PropertyDialog {
 public:
  FGroup(Recordset& rs, frmtabgridOPC& window);

  QLineEdit* const TxtName = new QLineEdit;
  QLineEdit* const txtUpdateRate = new QLineEdit;
  QRadioButton* const optReadSync = new QRadioButton;
  QRadioButton* const optReadAsync = new QRadioButton;
  QRadioButton* const optWriteSync = new QRadioButton;
  QRadioButton* const optWriteAsync = new QRadioButton;
  QLineEdit* const txtComment = new QLineEdit;
  QLineEdit* const txtPercentDeadband = new QLineEdit;
  QLineEdit* const txtTimeBias = new QLineEdit;
  QComboBox* const cmbActiveMode = new QComboBox;
  QLineEdit* const txtActivation = new QLineEdit;
  QToolButton* const cmdChooseActivation = NewVariableButton(txtActivation, VariableFilter::Control);
  QCheckBox* const chkEnabled = new QCheckBox;

 private:
  void AddAccessField(QFormLayout* form, const QString& field, Text caption, QRadioButton* sync,
                      QRadioButton* async);
  void EnableActivation();
};

/// Lets the user edit the group on which the recordset stands.
void EditGroup(Recordset& rs, frmtabgridOPC& window);

}  // namespace quorvix
