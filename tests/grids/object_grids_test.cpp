/*
 * Drives the grids for structure members, groups and units with simulated keys and clicks, then
 * compares the cells with what the project's tables hold. The fixtures add their rows in member
 * initializers, which run before SetUp starts the editor and clicks the node whose grid is wanted.
 * A message is announced to script before the key or click that raises it. Stored reads the table
 * itself, where a row shows as its fields joined by '|'.
 */
#include "model/data_types.h"
#include "platform/sdk/variable_chooser.h"
#include "support/editor_test.h"

namespace quorvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Answers at once, with a name that tells the filter.
struct InstantChooser : VariableChooser {
  QString ChooseVariable(QWidget*, const QString&, VariableFilter filter) override {
    return filter == VariableFilter::Control ? "Control" : "Numeric";
  }
};

class MemberGridTest : public EditorTest {
 protected:
  void SetUp() override {
    Start();
    ClickNode(MakeStructureKey(motor));
  }
  QStringList Stored(const QString& fields) {
    return project.Rows("SELECT " + fields + " FROM TpdbStructMembers ORDER BY ID");
  }
  void ChooseType(int row, int code) { Members().Enter(row, "Data Type", CVT_Types::GetTextFromID(code)); }

  int motor = project.AddStructure("Motor", {"On", "Speed", "Fault"});
  int gear = project.AddStructure("Gear");
};

TEST_F(MemberGridTest, ANameMustBeThereUniqueAndNoNumber) {
  // 17 is refused as a number while 017 below is accepted, and speed clashes with Speed because
  // case makes no difference. The cell shows On again after each refusal.
  for (const auto& [name, message] :
       {std::pair{"17", Text::NameIsNumber}, {"", Text::NameFieldNeedsName}, {"speed", Text::NameInUse}}) {
    script.ExpectPlainMessage(GetResourceText(message));
    Members().Enter(0, "Name", name);
    EXPECT_EQ(Members().Text(0, "Name"), "On");
  }
  Members().Enter(0, "Name", "017");
  EXPECT_THAT(Stored("Name"), ElementsAre("017", "Speed", "Fault"));
}

TEST_F(MemberGridTest, OnlyABitHasADecimalInItsOrderNumber) {
  ChooseType(0, DataTypeCode::Bit);
  ChooseType(1, DataTypeCode::Bit);
  // A comma counts as the decimal sign and a Bit keeps one decimal, so 1234,54 becomes 1234.5. Row
  // 2 is no Bit: 12.7 bytes loses its decimal and the word after it and becomes 12. For the Bit in
  // row 1, 7x is refused and 7.5 stays.
  Members().Enter(0, "OrderNum", "1234,54");
  Members().Enter(1, "OrderNum", "7.5");
  Members().Enter(2, "OrderNum", "12.7 bytes");
  script.ExpectPlainMessage(FilledText(Text::DataError, {13}));
  Members().Enter(1, "OrderNum", "7x");
  EXPECT_THAT(Members().Texts("OrderNum"), ElementsAre("1234.5", "7.5", "12"));

  Members().Enter(0, "Data Type", "Gear");
  ChooseType(1, DataTypeCode::R4);
  // Times ten, one decimal shows in a whole number. The change to Gear keeps 1234.5, seen as
  // 12345, and stores the structure's ID; the change from Bit to R4 cuts 7.5 to 7, seen as 70.
  EXPECT_THAT(Stored("CAST(OrderNum * 10 AS INT), DataType, StructID"),
              ElementsAre(QString("12345|12|%1").arg(gear), "70|4|0", "120|0|0"));
}

TEST_F(MemberGridTest, NamesAndOrderNumbersCountUpThroughTheSelection) {
  Members().ClickCell(2, "Name");
  // The first Shift+Up leaves the current row at 2, and the second takes in row 1. Counting starts
  // at the edited row 2, so Valve and 5 stay there and row 1 gets Valve1 and 6. The data type is
  // copied unchanged, and the index text goes to the edited member alone.
  Press(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(Window().tdbS.CurrentRow(), 2);
  Press(Qt::Key_Up, Qt::ShiftModifier);
  Members().Enter(2, "Name", "Valve");
  Members().Enter(2, "OrderNum", "5");
  ChooseType(2, DataTypeCode::R4);
  Members().Enter(2, "Item Index Text", "Open");
  EXPECT_THAT(Stored("Name, DataType"), ElementsAre("On|0", "Valve1|4", "Valve|4"));
  EXPECT_THAT(Members().Texts("OrderNum").mid(1), ElementsAre("6", "5"));
  EXPECT_THAT(project.Rows("SELECT Name, L1033 FROM TidxTexts"), ElementsAre("Motor.Valve|Open"));

  Press(Qt::Key_PageDown);
  EXPECT_THAT(Window().tdbS.SelBookmarks(), IsEmpty());
  Members().ClickCell(0, "Name");
  Press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_THAT(Members().Texts("Name"), ElementsAre("On", "Valve", "Valve1"));
}

TEST_F(MemberGridTest, ShiftAndAnArrowStayWithinTheSplit) {
  const DataGrid& grid = Window().tdbS;
  const std::vector<int> scrolling = grid.ScrollingSplit().VisibleColumns();
  Members().ClickCell(0, grid.Column(scrolling[0]).Key());
  Press(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(grid.Col(), scrolling[0]);
  Press(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(grid.Col(), scrolling[1]);
}

TEST_F(MemberGridTest, KeysAndClicksReachTheMemberCommands) {
  Members().ClickSelector(1);
  Press(Qt::Key_C, Qt::ControlModifier);
  Press(Qt::Key_V, Qt::ControlModifier);
  Press(Qt::Key_F8);
  EXPECT_THAT(Stored("Name"), ElementsAre("On", "Speed", "Fault", "Copy of Speed", testing::_));

  script.Expect([](QDialog& dialog) { dialog.reject(); });
  Members().DoubleClickSelector(0);
  Members().ClickSelector(0);
  Press(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  script.ExpectMessage("delete", QMessageBox::Yes);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Stored("Name").front(), "Speed");
}

class GroupGridTest : public EditorTest {
 protected:
  void SetUp() override {
    Start();
    ClickNode(GroupsKey);
  }
  QStringList Stored(const QString& fields) {
    return project.Rows("SELECT " + fields + " FROM TpdbGroups WHERE ID > 1");
  }
  QString NodeText() { return Tree().GetTreeNodeInfo(MakeGroupKey(fast)).Text; }

  int fast = project.AddGroup("Fast");
  int slow = project.AddGroup("Slow");
};

TEST_F(GroupGridTest, TheTreeFollowsRowAndName) {
  project.AddGroup("Newest");
  for (const auto& [name, message] :
       {std::pair{"", Text::NameFieldNeedsName}, {"slow", Text::NameInUse}, {"Newest", Text::NameInUse}}) {
    script.ExpectPlainMessage(GetResourceText(message));
    Groups().Enter(1, "Name", name);
    EXPECT_EQ(Groups().Text(1, "Name"), "Fast");
  }
  Groups().Enter(1, "Name", "Quick");
  EXPECT_EQ(NodeText(), "Quick");

  Press(Qt::Key_Down);
  EXPECT_THAT(Stored("Name"), ElementsAre("Quick", "Slow", "Newest"));
  EXPECT_EQ(SelectedKey(), MakeGroupKey(slow));
  EXPECT_EQ(Window().PID, MakeGroupKey(slow));
  EXPECT_TRUE(Window().ShowsGroupGrid());
}

TEST_F(GroupGridTest, CommandsActOnTheMarkedRowAlsoBeforeAnyMove) {
  Groups().ClickCell(2, "Name");
  ClickNode(GroupsKey);
  // Alt+F6 brings the focus back to the grid, where Slow in row 2 still counts as the marked row,
  // so the deletion leaves Fast.
  Press(Qt::Key_F6, Qt::AltModifier);
  script.ExpectMessage("delete", QMessageBox::Yes);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_THAT(Stored("Name"), ElementsAre("Fast"));

  Groups().ClickCell(1, "Name", Qt::RightButton);
  EXPECT_THAT(OfferedTools(), testing::IsSupersetOf({"mnuGroupNew", "mnuGroupEdit", "mnuGroupDelete"}));
}

TEST_F(GroupGridTest, ARefusedRenameIsTakenBackEverywhere) {
  project.Refuse("UPDATE ON TpdbGroups");
  Groups().Enter(1, "Name", "Quick");
  // The row is written when it is left, so the refusal comes with the click on the root.
  // TestNameInGroup is true for a free name: Quick is free again and Fast is taken.
  script.ExpectMessage("aborted");
  ClickNode(RootKey);
  EXPECT_EQ(NodeText(), "Fast");
  EXPECT_TRUE(Window().names.TestNameInGroup("Quick", NameGroup::Grp));
  EXPECT_FALSE(Window().names.TestNameInGroup("Fast", NameGroup::Grp));
}

TEST_F(GroupGridTest, OnlyAccessAndActivityAreCopied) {
  project.Execute("UPDATE TpdbGroups SET AsyncRead = 0, Enabled = -1, UpdateRate = 100");
  Groups().SelectRows({1, 2});
  // Both rows are selected, yet 250 stays in row 1 alone. The mode, typed in short, and the
  // toggled Enabled reach both rows.
  Groups().Enter(1, "UpdateRate", "250");
  Groups().Enter(1, "AsyncRead", "as");
  Groups().ClickCell(1, "Enabled");
  EXPECT_THAT(Stored("UpdateRate, AsyncRead, Enabled"), ElementsAre("250|-1|0", "100|-1|0"));
}

TEST_F(GroupGridTest, AControlVariableIsChosenOnlyInItsMode) {
  RegisterComponent<InstantChooser>(VariableChooser::ProgId);
  // The comparison yields 1 for Slow and 0 for the rest, so Space fills Activation in row 2 and
  // leaves it empty in row 1.
  project.Execute("UPDATE TpdbGroups SET ActiveMode = (ID = ?)", {slow});
  for (const int row : {1, 2}) {
    Groups().ClickCell(row, "Activation");
    Press(Qt::Key_Space);
    EXPECT_FALSE(Window().tdbG.EditActive());
  }
  EXPECT_THAT(Stored("Activation"), ElementsAre("", "Control"));
}

using UnitGridTest = EditorTest;

TEST_F(UnitGridTest, ARowIsWrittenWhenItIsLeftOrAVariableIsChosen) {
  RegisterComponent<InstantChooser>(VariableChooser::ProgId);
  const int heat = project.Insert("INSERT INTO TpdbUnitClasses (Name, SwitchType) VALUES ('Heat', 0)");
  project.Execute("INSERT INTO TpdbUnits (ParentID, SwitchID) VALUES (?1, 1), (?1, 2)", {heat});
  Start();
  ClickNode(MakeUnitClassKey(heat, 0));

  Units().Enter(0, "x1", "0,5");
  Units().Enter(0, "y1", "1.5");
  // Clicking into row 1 leaves row 0 and thereby writes its x1 and y1; the chosen variable writes
  // row 1 without leaving it. Each row meets one half of the condition, hence 2.
  Units().ClickCell(1, "PhysicalMaxVal");
  Press(Qt::Key_Space);
  EXPECT_EQ(project.Count("TpdbUnits WHERE (x1 = 0.5 AND y1 = 1.5) OR PhysicalMaxVal = 'Numeric'"), 2);

  Units().Enter(1, "SwitchID", "1");
  script.ExpectMessage("already in use");
  Press(Qt::Key_Up);
  EXPECT_THAT(Units().Texts("SwitchID"), ElementsAre("1", "2"));
}

}  // namespace
}  // namespace quorvix
