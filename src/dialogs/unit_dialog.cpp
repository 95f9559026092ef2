/*
 * Builds the dialog that edits one unit. The two points and the display fields are bound to the
 * recordset, while the line y = m·x + b and the test conversion are only worked out on screen. The
 * boxes are the shared state: each calculation reads its input from them and writes its result
 * back as text. The points lead, since the test conversion derives the line from them before it
 * converts a raw value. A predefined conversion fills the boxes and then runs that same test.
 */
#include "dialogs/unit_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>

#include "model/predefined_conversions.h"
#include "platform/core/numbers.h"
#include "services/help.h"
#include "services/messages.h"

namespace quorvix {
namespace {

// The accessible name is copied from the tool tip because the button shows an arrow and has no
// text that a screen reader could read out.
void SetUpButton(QToolButton* button, Qt::ArrowType arrow, Text toolTip) {
  button->setArrowType(arrow);
  button->setToolTip(GetResourceText(toolTip));
  button->setAccessibleName(button->toolTip());
}

double NumberIn(const QLineEdit* box) {
  return ParseValueByType(box->text(), NumberType::FloatingPoint);
}

/// From its start, so that a number too long for its box still shows its sign.
void ShowNumber(QLineEdit* box, double number) {
  box->setText(FormatValueByType(number, NumberType::FloatingPoint, -1));
  box->setCursorPosition(0);
}

/// Wide enough for the longest that a conversion writes: a sign and the 15 digits of a double.
void FitLongestNumber(QLineEdit* box) {
  constexpr int HorizontalMargin = 2;  // that of every line edit, on either side of its text
  const QMargins margins = box->textMargins() + box->contentsMargins();
  const QSize text(box->fontMetrics().horizontalAdvance("-0.555555555555556") + 2 * HorizontalMargin +
                       margins.left() + margins.right(),
                   box->fontMetrics().height());
  // The style adds its frame to the size of the text, so the option has to describe this box
  // first: initFrom takes over its state and font metrics, and lineWidth the width of the frame.
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
  box->setMinimumWidth(box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, box).width());
}

// Hands the condition back so that checks can be chained with ||. The first one that fails shows
// its message and short-circuiting skips the rest, so the user gets one message at a time.
bool Ensure(bool condition, Text otherwise) {
  if (!condition) ShowMessageBox(otherwise, {QMessageBox::Information});
  return condition;
}

bool AreNumeric(std::initializer_list<const QLineEdit*> boxes) {
  return std::ranges::all_of(boxes,
                             [](const QLineEdit* box) { return ParseNumber(box->text()).has_value(); });
}

}  // namespace

FUnit::FUnit(Recordset& rs, frmtabgridOPC& window)
    : PropertyDialog(rs, window, {Text::UnitTitle, Text::UnitInitFailed, Text::UnitWriteBackFailed},
                     HelpContext::UnitClasses) {
  QFormLayout* unit = AddFrame(Text::UnitTitle);
  AddField(unit, "SwitchID", Text::UnitSwitch, txtSwitch);
  AddTwoPoints(unit);
  AddField(unit, "DecPointDisp", Text::UnitDecPointDisp, txtDecPointDisp);
  AddField(unit, "PhysicalUnitText", Text::UnitText, txtPhysicalUnitText);
  unit->addRow(txtSelectUnit);

  QFormLayout* help = AddFrame(Text::UnitConversionHelp);
  AddStraightLine(help);
  AddTestConversion(help);

  // CheckSwitch looks for duplicates within one class, so the class of the loaded row is kept
  // here.
  Bind({.load = [this] { classId = this->rs["ParentID"]; }});
  SetNameBox(txtSwitch);
  Require([this] { return CheckSwitch(); });

  // An overflow leaves the boxes as they are.
  On(cmdTwoPointsToStraightLine, &QToolButton::clicked,
     [this] { IgnoreFailure([this] { TwoPointsToStraightLine(); }); });
  On(cmdStraightLineToTwoPoints, &QToolButton::clicked,
     [this] { IgnoreFailure([this] { StraightLineToTwoPoints(); }); });
  On(cmdTestCalculation, &QToolButton::clicked, [this] { TestCalculation(); });
  txtSelectUnit->Chosen = [this](const PredefinedConversion& conversion) { Apply(conversion); };
}

void FUnit::AddTwoPoints(QFormLayout* form) {
  const std::tuple<QString, Text, QLineEdit*> coordinates[] = {{"x1", Text::UnitX1, txtX1},
                                                               {"y1", Text::UnitY1, txtY1},
                                                               {"x2", Text::UnitX2, txtX2},
                                                               {"y2", Text::UnitY2, txtY2}};
  auto* table = new QGridLayout;
  form->addRow(NewLabel(Text::UnitTwoPoints), table);
  // The boxes fill the table row by row, each pair of caption and box taking two columns. For y2,
  // place is 3: row 3 / 2 = 1, caption in column 3 % 2 * 2 = 2, box in column 3.
  for (int place = 0; const auto& [field, caption, box] : coordinates) {
    table->addWidget(NewLabel(caption), place / 2, place % 2 * 2);
    table->addWidget(box, place / 2, place % 2 * 2 + 1);
    Bind(field, box);
    ++place;
  }
}

void FUnit::AddStraightLine(QFormLayout* form) {
  SetUpButton(cmdTwoPointsToStraightLine, Qt::DownArrow, Text::UnitPointsToLine);
  SetUpButton(cmdStraightLineToTwoPoints, Qt::UpArrow, Text::UnitLineToPoints);
  FitLongestNumber(txtM);
  FitLongestNumber(txtB);
  auto* line = new QHBoxLayout;
  form->addRow(NewLabel(Text::UnitStraightLine), line);
  // The list type is spelled out because the elements are pointers to different widget classes,
  // from which no common type would be deduced.
  for (QWidget* part :
       std::initializer_list<QWidget*>{new QLabel("y ="), txtM, new QLabel("· x +"), txtB,
                                       cmdTwoPointsToStraightLine, cmdStraightLineToTwoPoints}) {
    line->addWidget(part);
  }
}

void FUnit::AddTestConversion(QFormLayout* form) {
  SetUpButton(cmdTestCalculation, Qt::RightArrow, Text::UnitConvertRawValue);
  auto* table = new QGridLayout;
  form->addRow(table);
  table->addWidget(NewLabel(Text::UnitTestConversion), 0, 0);
  table->addWidget(NewLabel(Text::UnitRawValue), 0, 1);
  table->addWidget(NewLabel(Text::UnitConvertedValue), 0, 3);
  for (int row = 0; const Text caption : {Text::UnitIntegers, Text::UnitFloatingPoint}) {
    table->addWidget(NewLabel(caption), row + 1, 0);
    table->addWidget(txtRawValue[row], row + 1, 1);
    table->addWidget(txtCalculatedValue[row], row + 1, 3);
    txtCalculatedValue[row]->setReadOnly(true);
    // With click focus a result can still be selected and copied with the mouse, while Tab passes
    // over it.
    txtCalculatedValue[row]->setFocusPolicy(Qt::ClickFocus);
    ++row;
  }
  // One button serves both test rows: it starts in row 1, column 2 and is two rows high. The
  // captions above leave column 2 free for it.
  table->addWidget(cmdTestCalculation, 1, 2, 2, 1);
}

// An unchanged switch passes at once. A changed one is looked up among the other units of the
// class twice, as typed and as the plain number it begins with, so "01" is refused if another unit
// has "01" or "1".
bool FUnit::CheckSwitch() {
  if (!IsChanged(txtSwitch)) return true;

  // The field is a text, but "01" switches like "1".
  for (const QString& value : {txtSwitch->text(), PlainNumber(LeadingNumber(txtSwitch->text()))}) {
    if (OtherRowHasKey("UnitEntry", {classId, value})) return Refuse(Text::NameInUse, txtSwitch);
  }
  return true;
}

// Equal x values are refused because the slope is a division by x2 - x1. The points (0, 10) and
// (100, 210) give m = 200 / 100 = 2 and b = 10.
void FUnit::TwoPointsToStraightLine() {
  const TwoPoints points{NumberIn(txtX1), NumberIn(txtY1), NumberIn(txtX2), NumberIn(txtY2)};
  if (!Ensure(AreNumeric({txtX1, txtY1, txtX2, txtY2}), Text::PointsNotNumeric) ||
      !Ensure(points.x1 != points.x2, Text::PointsNotDifferent)) {
    return;
  }
  const StraightLine line = StraightLine::Through(points);
  ShowNumber(txtM, line.m);
  ShowNumber(txtB, line.b);
}

void FUnit::StraightLineToTwoPoints() {
  if (!Ensure(AreNumeric({txtX1, txtX2}), Text::RawValuesNotNumeric) ||
      !Ensure(AreNumeric({txtM, txtB}), Text::LineNotNumeric)) {
    return;
  }
  const StraightLine line{NumberIn(txtM), NumberIn(txtB)};
  // Both y values are computed before either is shown, so a failure in the second calculation
  // leaves both boxes alone. With m = 2, b = 10 and the x values 0 and 100, they become 10 and
  // 210.
  const double y1 = line.At(NumberIn(txtX1));
  const double y2 = line.At(NumberIn(txtX2));
  ShowNumber(txtY1, y1);
  ShowNumber(txtY2, y2);
}

void FUnit::TestCalculation() {
  const bool converted = IgnoreFailure([this] {
    // Numbers typed into M and B by hand do not survive this call if the points are numeric and x1
    // differs from x2: the line is derived from the points again.
    TwoPointsToStraightLine();
    const StraightLine line{NumberIn(txtM), NumberIn(txtB)};
    const QString unitText = ' ' + txtPhysicalUnitText->text();

    // The result becomes a 32-bit integer before it is formatted, so a fraction is gone before the
    // decimal point is placed.
    const int whole = ToInt32(line.At(NumberIn(txtRawValue[0])));
    const int shift = ToInt16(NumberIn(txtDecPointDisp));
    txtCalculatedValue[0]->setText(FormatValueByType(whole, NumberType::Integer, shift) + unitText);

    const int decimals = ToInt16(ParseValueByType(txtDecPointDisp->text(), NumberType::Integer));
    txtCalculatedValue[1]->setText(
        FormatValueByType(line.At(NumberIn(txtRawValue[1])), NumberType::FloatingPoint, decimals) + unitText);
  });
  if (converted) return;
  // A failure in either row marks both, even if the first result was already written.
  for (QLineEdit* result : txtCalculatedValue) result->setText("OVERFLOW");
}

// The points, the decimal places and the unit text must be in their boxes before TestCalculation
// runs, because it reads them from there. It also brings M and B in line with the new points.
void FUnit::Apply(const PredefinedConversion& conversion) {
  ShowNumber(txtX1, conversion.points.x1);
  ShowNumber(txtY1, conversion.points.y1);
  ShowNumber(txtX2, conversion.points.x2);
  ShowNumber(txtY2, conversion.points.y2);
  ShowNumber(txtDecPointDisp, conversion.DecPointDisp);
  txtPhysicalUnitText->setText(conversion.unitText);
  ShowNumber(txtRawValue[0], 1);
  ShowNumber(txtRawValue[1], 1.1);
  TestCalculation();
}

void EditUnit(Recordset& rs, frmtabgridOPC& window) {
  FUnit(rs, window).Edit();
}

}  // namespace quorvix
