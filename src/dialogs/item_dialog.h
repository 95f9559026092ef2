#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "dialogs/choose_button.h"
#include "dialogs/property_dialog.h"
#include "model/item_extras.h"

namespace quorvix {

/// An item with its index text, its simulation and its redundancy mark.
class FItem : public PropertyDialog {
 public:
  FItem(Recordset& rs, frmtabgridOPC& window);

  QLineEdit* const TxtName = new QLineEdit;
  QLineEdit* const txtItemAccess = new QLineEdit;
  QComboBox* const cmbDataType = new QComboBox;
  QComboBox* const cmbAccessRights = new QComboBox;
  QLineEdit* const txtItemText = new QLineEdit;
  QLineEdit* const txtComment = new QLineEdit;

  QLineEdit* const txtAccessPath = new QLineEdit;
  QLineEdit* const txtMaxVal = new QLineEdit;
  QLineEdit* const txtMinVal = new QLineEdit;
  QComboBox* const cmbUnitClassIDItemDependent = new QComboBox;
  QComboBox* const cmbUnitClassIDDisplayDependent = new QComboBox;
  QLineEdit* const txtFieldSize = new QLineEdit;
  QCheckBox* const chkWriteThru = new QCheckBox;
  QCheckBox* const chkRedundancy = new QCheckBox;
  QLineEdit* const txtDefaultVal = new QLineEdit;
  QComboBox* const cmbDefaultMode = new QComboBox;
  QToolButton* const cmdChooseDefaultMode = NewEllipsisButton();
  QLineEdit* const txtOptions = new QLineEdit;
  QToolButton* const cmdChooseOptions = NewEllipsisButton();

  QComboBox* const cmbSimulationFunction = new QComboBox;
  QLineEdit* const txtSimulationParameters = new QLineEdit;
  QToolButton* const cmdChooseSimulationParameters = NewEllipsisButton();

  QCheckBox* const chkEnabled = new QCheckBox;

 private:
  void AddCommonPage();
  void AddExtendedPage();
  void AddSimulationPage();
  void SetHelpContexts();

  void ChooseDefaultMode();
  void ChooseOptions();

  void LoadSimulation();
  Simulation ShownSimulation() const;
  void SimulationFunctionChosen();
  void ChooseSimulationParameters();

  void Activate() override;
  bool CheckNames();
  bool OtherItemHasItemID() const;

  int itemId = 0;
  int channelId = 0;
  /// A stored function that the catalogue lacks. It is listed under its key, so that it can be kept.
  std::optional<Simulation> foreignSimulation;
};

/// Lets the user edit the item on which the recordset stands.
void EditItem(Recordset& rs, frmtabgridOPC& window);

}  // namespace quorvix
