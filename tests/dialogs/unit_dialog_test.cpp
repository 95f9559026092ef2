/*
 * Checks how a unit's conversion is calculated, formatted, entered and stored. The first test
 * calls the formatting and parsing functions directly; the others run EditUnit on a recordset
 * standing on unit 1 and operate the dialog through a queued handler. Entered points, the straight
 * line and the test values feed one another, so the steps within a handler depend on those before
 * them.
 */
#include "dialogs/unit_dialog.h"

#include <QPushButton>

#include "editor/editor_window.h"
#include "model/predefined_conversions.h"
#include "model/recordset_services.h"
#include "support/dialog_script.h"
#include "support/grid_driver.h"
#include "support/project.h"

namespace quorvix {
namespace {

using testing::ElementsAre;

class UnitDialog : public testing::Test {
 protected:
  UnitDialog() {
    // Units 1 and 2 share class 7, while unit 3 with switch value 2 is in class 8. The uniqueness
    // test relies on this split.
    project.Execute("INSERT INTO TpdbUnits (ID, ParentID, SwitchID) VALUES (1, 7, 0), (2, 7, 1), (3, 8, 2)");
    OpenRecordset(units).MoveTo(1);
  }

  static void Fill(std::initializer_list<std::pair<QLineEdit*, QString>> texts) {
    for (const auto& [box, text] : texts) box->setText(text);
  }
  // Runs the test calculation and joins both results: the whole-number column comes first, the
  // floating-point column second.
  static QString Results(FUnit& dialog) {
    dialog.cmdTestCalculation->click();
    return dialog.txtCalculatedValue[0]->text() + '|' + dialog.txtCalculatedValue[1]->text();
  }
  void ExpectMessage(Text text) { script.ExpectMessage(GetResourceText(text)); }

  TestProject project;
  // Built on the project's connection, so it must be declared after the project.
  Recordset units{project.db, "TpdbUnits"};
  frmtabgridOPC window;
  DialogScript script;
};

TEST(UnitConversion, ValuesAreFormattedByTheirType) {
  using enum NumberType;
  const GermanLocale german;
  // Integers are rounded down, so -2.5 gives -3, and a decimals count shifts the point: 1234 with
  // 2 becomes 12,34. Floating-point values are rounded to the given decimals and then keep a point
  // even under the German locale. With -1 there is no fixed count, and the locale's comma is used.
  const std::tuple<double, NumberType, int, QString> cases[] = {
      {2.7, Integer, 0, "2"},
      {-2.5, Integer, 0, "-3"},
      {1234, Integer, 2, "12,34"},
      {1234, Integer, -1, "1234"},
      {1, Integer, 1, "0,1"},
      {3.14159, FloatingPoint, 2, "3.14"},
      {0.5, FloatingPoint, 0, "0"},
      {0.5, FloatingPoint, -1, "0,5"},
      {211.99999999999997, FloatingPoint, 0, "212"}};
  for (const auto& [value, type, decimals, text] : cases)
    EXPECT_EQ(FormatValueByType(value, type, decimals), text);
  EXPECT_EQ(ParseValueByType("12,7", Integer), 12);
  EXPECT_EQ(ParseValueByType("12,7", FloatingPoint), 12.7);
}

TEST_F(UnitDialog, APredefinedConversionIsChosenByKeyboardAndStoredUnderADecimalComma) {
  const GermanLocale german;
  script.Expect<FUnit>([](FUnit& dialog) {
    dialog.txtSelectUnit->setFocus();
    Press(Qt::Key_Down, Qt::AltModifier);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
      Press(key);
    // 100 °C gives 1.8 × 100 + 32 = 212 in both columns.
    Fill({{dialog.txtRawValue[0], "100"}, {dialog.txtRawValue[1], "100"}});
    EXPECT_EQ(Results(dialog), "212 °F|212 °F");
    EXPECT_EQ(dialog.txtM->text(), "1,8");

    Press(Qt::Key_Down, Qt::AltModifier);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) Press(key);
    EXPECT_EQ(dialog.txtSelectUnit->currentText(), "°C > K (Kelvin)");
    // With the list closed, Return accepts the dialog, so no button has to be clicked.
    Press(Qt::Key_Return);
  });
  EditUnit(units, window);
  // The conversion is stored as two points, here 0 to 273.15 and 100 to 373.15, and the comma of
  // the locale must not spoil the numbers.
  EXPECT_THAT(*project.db.QueryRow("SELECT x1, y1, x2, y2, PhysicalUnitText FROM TpdbUnits WHERE ID = 1"),
              ElementsAre(0, 273.15, 100, 373.15, "K"));
}

TEST_F(UnitDialog, TheStraightLineShowsItsNumbersWholeWithTheirSign) {
  script.Expect<FUnit>([](FUnit& dialog) {
    dialog.txtSelectUnit->setFocus();
    Press(Qt::Key_Down, Qt::AltModifier);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down})
      Press(key);
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.txtSelectUnit->currentText(), "°F > °C (Celsius)");
    // The offset is -32 × 5 / 9, shown with 15 significant digits.
    EXPECT_EQ(dialog.txtB->text(), "-17.7777777777778");
    // With the cursor at the start and a box wider than its text, neither the minus sign nor the
    // last digits are scrolled out of sight.
    for (const QLineEdit* box : {dialog.txtM, dialog.txtB}) {
      EXPECT_EQ(box->cursorPosition(), 0);
      EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->text()));
    }
    dialog.reject();
  });
  EditUnit(units, window);
}

TEST_F(UnitDialog, TheInputHelpConvertsBothWaysAndItsFailuresStayInIt) {
  script.Expect<FUnit>([](FUnit& dialog) {
    // These points give a slope of 10 and an offset of 0. Going back, x values of 1 and 2.5 give
    // 10 and 25.
    Fill({{dialog.txtX1, "0"}, {dialog.txtY1, "0"}, {dialog.txtX2, "10"}, {dialog.txtY2, "100"}});
    dialog.cmdTwoPointsToStraightLine->click();
    Fill({{dialog.txtX1, "1"}, {dialog.txtX2, "2,5"}});
    dialog.cmdStraightLineToTwoPoints->click();
    EXPECT_EQ(dialog.txtY1->text() + '|' + dialog.txtY2->text(), "10|25");

    Fill({{dialog.txtDecPointDisp, "2"},
          {dialog.txtPhysicalUnitText, "m"},
          {dialog.txtRawValue[0], "7"},
          {dialog.txtRawValue[1], "1.1"}});
    // The whole-number column gets 7 × 10 = 70, which two decimals turn into 0.7 without a
    // trailing zero. The other column gets 1.1 × 10 and shows both decimals.
    EXPECT_EQ(Results(dialog), "0.7 m|11.00 m");
    // 1e9 × 10 exceeds a 32-bit integer. Both results then read OVERFLOW, although the second raw
    // value is still 1.1.
    Fill({{dialog.txtRawValue[0], "1e9"}});
    EXPECT_EQ(Results(dialog), "OVERFLOW|OVERFLOW");

    // "2.5" now equals the "2,5" in the other box, so the points share one x and define no line.
    // The refusal leaves the slope at 10.
    Fill({{dialog.txtX1, "2.5"}});
    dialog.cmdTwoPointsToStraightLine->click();
    EXPECT_EQ(dialog.txtM->text(), "10");
    Fill({{dialog.txtB, "b"}});
    dialog.cmdStraightLineToTwoPoints->click();
    dialog.reject();
  });
  ExpectMessage(Text::PointsNotDifferent);
  ExpectMessage(Text::LineNotNumeric);
  EditUnit(units, window);
}

TEST_F(UnitDialog, TheSwitchValueIsUniqueWithinTheClass) {
  script.Expect<FUnit>([](FUnit& dialog) {
    dialog.txtSwitch->setText(" ");
    EXPECT_FALSE(dialog.CmdOk->isEnabled());
    // "1" is taken by unit 2 of the same class and brings the one message. "2" exists only in
    // class 8, so it is accepted.
    for (const char* value : {"1", "2"}) {
      dialog.txtSwitch->setText(value);
      dialog.CmdOk->click();
    }
  });
  ExpectMessage(Text::NameInUse);
  EditUnit(units, window);
  EXPECT_THAT(project.Rows("SELECT SwitchID FROM TpdbUnits ORDER BY ID"), ElementsAre("2", "1", "2"));
}

}  // namespace
}  // namespace quorvix
