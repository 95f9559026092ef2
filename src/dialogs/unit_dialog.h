#pragma once

#include <QLineEdit>
#include <QToolButton>

#include <array>

#include "dialogs/conversion_picker.h"
#include "dialogs/property_dialog.h"

namespace quorvix {

class FUnit : public PropertyDialog {
 public:
  FUnit(Recordset& rs, frmtabgridOPC& window);

  QLineEdit* const txtSwitch = new QLineEdit;
  QLineEdit* const txtX1 = new QLineEdit;
  QLineEdit* const txtY1 = new QLineEdit;
  QLineEdit* const txtX2 = new QLineEdit;
  QLineEdit* const txtY2 = new QLineEdit;
  QLineEdit* const txtDecPointDisp = new QLineEdit;
  QLineEdit* const txtPhysicalUnitText = new QLineEdit;
  ConversionPicker* const txtSelectUnit = new ConversionPicker;

  // The input help, of which nothing is stored. Test row 0 is for integers, row 1 for floating point.
  QLineEdit* const txtM = new QLineEdit;
  QLineEdit* const txtB = new QLineEdit;
  QToolButton* const cmdTwoPointsToStraightLine = new QToolButton;
  QToolButton* const cmdStraightLineToTwoPoints = new QToolButton;
  QToolButton* const cmdTestCalculation = new QToolButton;
  const std::array<QLineEdit*, 2> txtRawValue{new QLineEdit, new QLineEdit};
  const std::array<QLineEdit*, 2> txtCalculatedValue{new QLineEdit, new QLineEdit};

 private:
  void AddTwoPoints(QFormLayout* form);
  void AddStraightLine(QFormLayout* form);
  void AddTestConversion(QFormLayout* form);
  bool CheckSwitch();

  void TwoPointsToStraightLine();
  void StraightLineToTwoPoints();
  void TestCalculation();
  void Apply(const PredefinedConversion& conversion);

  Value classId;
};

/// Lets the user edit the unit on which the recordset stands.
void EditUnit(Recordset& rs, frmtabgridOPC& window);

}  // namespace quorvix
