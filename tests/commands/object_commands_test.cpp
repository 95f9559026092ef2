/*
 * Drives the editor window by keys, menu actions and scripted dialogs to check how project objects
 * are created, renamed, deleted, copied and regrouped. A command acts on the selected tree node or
 * grid rows, and its effect is read back from the grids, the tree and the database. Answers to
 * dialogs are queued on the script before the command that opens them, because the dialogs run
 * inside that command. The later tests need no window: they use a GroupAssignment, which holds the
 * chosen states in memory until Write stores them.
 */
#include <QAction>
#include <QPushButton>
#include <QToolBar>

#include "dialogs/group_dialog.h"
#include "dialogs/member_dialog.h"
#include "dialogs/unit_class_dialog.h"
#include "exchange/group_wizard.h"
#include "support/editor_test.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Reads the drop-down list attached to a column, not its cells, to tell whether a changed object
// has reached the lists that offer it.
QStringList ListOf(const DataGrid& grid, const QString& column) {
  QStringList entries;
  for (const ValueItem& item : grid.Column(grid.ColumnIndex(column)).ValueItems.items)
    entries << item.display;
  return entries;
}

class ObjectCommands : public EditorTest {
 protected:
  // Compares the tree, updated step by step during the test, with one filled afresh from the same
  // file. A command that changes the database but misses a node fails here even if the test looks
  // at grids alone.
  void TearDown() override { EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path())); }

  // Gives one text per membership, such as a|1 for item a in group 1. The inner join leaves out
  // memberships whose item no longer exists.
  QStringList Connections() {
    return project.Rows(
        "SELECT i.Name, GroupID FROM TpdbConnections JOIN TpdbItems i ON i.ID = ItemID ORDER BY i.Name, "
        "GroupID");
  }
  void Connect(int group, int item) {
    project.Execute("INSERT INTO TpdbConnections (GroupID, ItemID) VALUES (?, ?)", {group, item});
  }
  void ClickWizard() { Window().tbrfunc->findChild<QAction*>("GroupWizzard")->trigger(); }

  int plant = project.AddChannel("Plant");
  // The ID of the first item. The tests reach b as a + 1, so they rely on consecutive IDs.
  int a = project.AddItems(plant, {"a", "b", "c"});
};

TEST_F(ObjectCommands, GroupsAreCreatedRenamedAndDeletedFromTheirGrid) {
  // Differs from the generated name in case alone and still counts as taken, so numbering starts
  // at Neue Gruppe(1). It fills row 1 below the default group, which is why the new groups begin
  // at index 2.
  project.AddGroup("neue gruppe");
  Start();
  ClickNode(GroupsKey);
  Press(Qt::Key_F8);
  Press(Qt::Key_F8);
  EXPECT_THAT(Groups().Texts("Name").mid(2), ElementsAre("Neue Gruppe(1)", "Neue Gruppe(2)"));

  Groups().ClickCell(2, "Name");
  script.Expect<FGroup>([](FGroup&) {
    Type("Fast");
    Press(Qt::Key_Return);
  });
  Press(Qt::Key_F9);
  EXPECT_EQ(Groups().Text(2, "Name"), "Fast");

  script.ExpectMessage("and 0 Group Connections", QMessageBox::Yes);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_THAT(Groups().Texts("Name").mid(1), ElementsAre("neue gruppe", "Neue Gruppe(2)"));
  EXPECT_TRUE(Window().ShowsGroupGrid());
  EXPECT_EQ(Window().PID, MakeGroupKey(static_cast<int>(*Window().tdbG.CurrentBookmark())));
  EXPECT_EQ(Window().PID, SelectedKey());
}

TEST_F(ObjectCommands, TheItemsOfADeletedGroupFallBackToTheDefaultGroup) {
  const int group = project.AddGroup("Fast");
  // Item a is now in Fast alone, while b will be in both groups. After the delete a needs a new
  // row in group 1, but b must not get a second one.
  project.Execute("UPDATE TpdbConnections SET GroupID = ? WHERE ItemID = ?", {group, a});
  Connect(group, a + 1);
  Start();
  ClickNode(MakeGroupKey(DefaultGroup));
  // No answer is queued here: the default group stays, and no question is asked.
  Press(Qt::Key_Delete, Qt::ControlModifier);

  ClickNode(MakeGroupKey(group));
  script.ExpectMessage("and 2 Group Connections", QMessageBox::No);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  script.ExpectMessage("and 2 Group Connections", QMessageBox::Yes);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_THAT(Connections(), ElementsAre("a|1", "b|1", "c|1"));
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("a", "b", "c"));
}

TEST_F(ObjectCommands, ARefusedDeleteLeavesTheObjectWhole) {
  const int group = project.AddGroup("Fast");
  Connect(group, a);
  const int structure = project.AddStructure("Motor", {"On"});
  project.Refuse("DELETE ON TpdbGroups");
  project.Refuse("DELETE ON TpdbStructDefs");
  Start();

  for (const QString& key : {MakeGroupKey(group), MakeStructureKey(structure)}) {
    ClickNode(key);
    script.ExpectMessage("really", QMessageBox::Yes);
    script.ExpectMessage("");
    Press(Qt::Key_Delete, Qt::ControlModifier);
    // The grid still shows the content of the object that was not deleted: item a for the group,
    // member On for the structure.
    EXPECT_EQ(Window().FrontGrid().RowCount(), 1);
  }
  // Three default memberships and one in Fast. A count of 3 would mean that the membership was
  // lost although its group stayed.
  EXPECT_EQ(Connections().size(), 4);
}

TEST_F(ObjectCommands, ANewStructureIsShownGetsMembersAndBecomesADataType) {
  Start();
  ClickNode(StructuresKey);
  Press(Qt::Key_F8);
  EXPECT_EQ(Window().PID, SelectedKey());
  EXPECT_THAT(ListOf(Window().tdbI, "Data Type"), Contains("New Structure"));

  ChooseFromMenuBar("mnuStructMemberNew");
  Members().Enter(0, "Name", "item1");
  Press(Qt::Key_F8);
  // The number in a generated name follows the order numbers, not the count of rows. With two rows
  // and 1 raised to 2.5 the next member is Item3, where counting would give Item2. The second
  // member is Item1(1) because item1 blocks that name despite its case.
  project.Execute("UPDATE TpdbStructMembers SET OrderNum = 2.5 WHERE OrderNum = 1");
  Press(Qt::Key_F8);
  EXPECT_THAT(Members().Texts("Name"), ElementsAre("item1", "Item1(1)", "Item3"));
  EXPECT_EQ(Window().tdbS.CurrentRow(), 2);

  script.Expect<FStructMember>([](FStructMember& dialog) {
    Type("Speed");
    dialog.cmbDataType->setCurrentText("VT_R4");
    dialog.CmdOk->click();
  });
  Press(Qt::Key_F9);
  EXPECT_EQ(Members().Text(2, "Name") + ' ' + Members().Text(2, "Data Type"), "Speed VT_R4");

  script.ExpectMessage("this Structure", QMessageBox::Yes);
  ChooseFromMenuBar("mnuStructureDelete");
  EXPECT_EQ(Window().PID, StructuresKey);
  EXPECT_EQ(project.Count("TpdbStructMembers"), 0);
  EXPECT_THAT(ListOf(Window().tdbS, "Data Type"), Not(Contains("New Structure")));
}

TEST_F(ObjectCommands, ADeclinedDeleteOfMembersLeavesWhatWasCopied) {
  const int motor = project.AddStructure("Motor", {"On", "Speed", "Hours"});
  Start();
  ClickNode(MakeStructureKey(motor));
  // The order of selection counts: row 1 comes before row 0, so Speed is pasted before On.
  Members().SelectRows({1, 0});
  Press(Qt::Key_C, Qt::ControlModifier);
  Members().SelectRows({2});
  script.ExpectMessage("selected members", QMessageBox::No);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  // Had the delete put Hours in the place of the copied rows before asking, a copy of Hours would
  // appear here.
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_THAT(Members().Texts("Name").mid(3), ElementsAre("Copy of Speed", "Copy of On"));

  Members().SelectRows({0, 4});
  script.ExpectMessage("selected members", QMessageBox::Yes);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  // After the confirmed delete this adds nothing: of the five rows On and Copy of On are gone, and
  // the other three remain.
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_THAT(Members().Texts("Name"), ElementsAre("Speed", "Hours", "Copy of Speed"));
}

TEST_F(ObjectCommands, UnitClassesAndUnitsComeAndGoWithTheGridsListsFollowing) {
  Start();
  ClickNode(ViewClassesKey);
  Press(Qt::Key_F8);
  ClickNode(ProcessClassesKey);
  Press(Qt::Key_F8);
  // Names are unique across both kinds of unit class, so the process class gets the suffix (1).
  // This list offers process classes and leaves the view class out.
  EXPECT_THAT(ListOf(Window().tdbI, "UnitClassIDItemDependent"),
              ElementsAre("No Unit Class", "New Unitclass(1)"));
  EXPECT_EQ(ListOf(Window().tdbS, "UnitClassIDDisplayDependent").size(), 3);

  ClickNode(Tree().GetChildTreeNodes(ProcessClassesKey).front());
  script.Expect<FUnitClass>([](FUnitClass&) {
    Type("Heat");
    Press(Qt::Key_Return);
  });
  Press(Qt::Key_F9);
  EXPECT_THAT(ListOf(Window().tdbS, "UnitClassIDItemDependent"), Contains("Heat"));

  ChooseFromMenuBar("mnuUnitNew");
  // A switch ID that is not a number does not disturb the numbering: the next two units get 1 and
  // 2.
  project.Execute("UPDATE TpdbUnits SET SwitchID = 'none'");
  Press(Qt::Key_F8);
  Press(Qt::Key_F8);
  Units().SelectRows({0});
  script.ExpectMessage("selected Units", QMessageBox::Yes);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_THAT(Units().Texts("SwitchID"), ElementsAre("1", "2"));

  script.ExpectMessage("this Unit Class", QMessageBox::No);
  ChooseFromMenuBar("mnuUnitClassDelete");
  EXPECT_EQ(Window().tdbU.RowCount(), 2);
  script.ExpectMessage("this Unit Class", QMessageBox::Yes);
  ChooseFromMenuBar("mnuUnitClassDelete");
  EXPECT_EQ(project.Count("TpdbUnits"), 0);
  EXPECT_EQ(Window().tdbU.RowCount(), 0);
}

TEST_F(ObjectCommands, TheWizardMovesTheSelectedItemsAndLeavesNoneWithoutAGroup) {
  // Both groups have the same name, so the result depends on the wizard telling them apart by ID.
  const int some = project.AddGroup("Twin");
  const int target = project.AddGroup("Twin");
  Connect(some, a);
  Start();
  ClickNode(MakeGroupKey(DefaultGroup));
  ClickWizard();  // nothing is selected

  Items().SelectRows({0, 1});
  script.Expect<FGroupWizzard>([](FGroupWizzard& wizard) {
    // Space switches the default group off in the first row. That leaves b in no group, since the
    // first Twin holds a alone, so OK brings up a message and the wizard stays open. End goes to
    // the second Twin, and switching that on takes both items out of the other groups.
    Press(Qt::Key_Space);
    wizard.CmdOk->click();
    Press(Qt::Key_End);
    Press(Qt::Key_Space);
    Press(Qt::Key_Return);
  });
  script.ExpectMessage("at least one Group");
  ClickWizard();
  EXPECT_THAT(Connections(), ElementsAre(QString("a|%1").arg(target), QString("b|%1").arg(target), "c|1"));
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("c"));
}

// Index 0 is the default group with both items, index 1 the group that holds a alone. The latter
// cycles from Some to All, None and back to Some, while the default group goes between All and
// None.
TEST(GroupAssignmentTest, APartlyAssignedGroupCyclesAndARefusedRunWritesNothing) {
  using enum Assignment;
  TestProject project;
  const int item = project.AddItems(project.AddChannel("Plant"), {"a", "b"});
  project.Execute("INSERT INTO TpdbConnections (GroupID, ItemID) VALUES (?, ?)",
                  {project.AddGroup("Some"), item});
  GroupAssignment assignment(project.db, {item, item + 1});
  const auto toggle = [&](int index) {
    assignment.ToggleGroupAssignment(index);
    return std::pair(assignment.Groups()[0].state, assignment.Groups()[1].state);
  };

  EXPECT_FALSE(assignment.Write());
  EXPECT_EQ(toggle(1), std::pair(None, All));
  project.Refuse("INSERT ON TpdbConnections");
  // The choice needs a new row for b, which the database refuses. The three memberships must then
  // still be there, including the two that the default group was to lose.
  EXPECT_TRUE(FailureOf([&] { assignment.Write(); }));
  EXPECT_EQ(project.Count("TpdbConnections"), 3);

  EXPECT_EQ(toggle(1), std::pair(None, None));
  EXPECT_EQ(toggle(1), std::pair(None, Some));
  // b was in the default group alone, and that is now None.
  EXPECT_FALSE(assignment.AllItemsHaveGroup());
  EXPECT_EQ(toggle(0), std::pair(All, None));
  // Switching the default group on took Some from the other group, and switching it off gives it
  // back.
  EXPECT_EQ(toggle(0), std::pair(None, Some));
}

/// The items a, b and c in the default group, and the groups Other and Target.
struct AssignmentFile {
  TestProject project;
  const int a = project.AddItems(project.AddChannel("Plant"), {"a", "b", "c"});
  const int other = project.AddGroup("Other");
  const int target = project.AddGroup("Target");

  /// The chosen items join Target and leave the other groups, except Other where that is told to keep some.
  void JoinTarget(const BookmarkList& chosen, bool keepOther) {
    // Index 0 is the default group, 1 Other and 2 Target. Target has to be toggled first, because
    // switching it on sets the others to None; the second toggle then takes Other from None to
    // Some, so its present members stay.
    GroupAssignment assignment(project.db, chosen);
    assignment.ToggleGroupAssignment(2);
    if (keepOther) assignment.ToggleGroupAssignment(1);
    EXPECT_TRUE(assignment.Write());
  }
  QStringList Rows(const QString& columns) {
    return project.Rows("SELECT " + columns + " FROM TpdbConnections ORDER BY GroupID, ItemID");
  }
};

// Applies one choice to two databases that start alike and compares the memberships. A move is
// expected where both chosen items exist, have exactly one row to give up and are not yet in
// Target, and where the unique index is in place. Otherwise both databases go through deleting and
// adding.
TEST(GroupAssignmentTest, ItemsThatJoinAGroupGetTheRowsThatDeletingAndAddingGive) {
  // Parameters: ?1 a, ?2 Other, ?3 Target. Moved: the rows are moved in place, not deleted and added.
  const struct {
    const char* state;
    QStringList changes;
    bool keepOther;
    bool moved;
  } cases[] = {
      {"each in one group", {}, false, true},
      {"one comes from another group",
       {"UPDATE TpdbConnections SET GroupID = ?2 WHERE ItemID = ?1"},
       false,
       true},
      {"a group keeps some", {"INSERT INTO TpdbConnections VALUES (?2, ?1 + 1)"}, true, true},
      {"one is in the target already", {"INSERT INTO TpdbConnections VALUES (?3, ?1)"}, false, false},
      {"one leaves two groups", {"INSERT INTO TpdbConnections VALUES (?2, ?1)"}, false, false},
      {"one is in no group", {"DELETE FROM TpdbConnections WHERE ItemID = ?1"}, false, false},
      {"one is gone and its row stayed", {"DELETE FROM TpdbItems WHERE ID = ?1"}, false, false},
      {"no index keeps pairs unique",
       {"DROP INDEX TpdbConnections_Connection", "INSERT INTO TpdbConnections VALUES (?2, ?1)"},
       false,
       false},
  };
  for (const auto& state : cases) {
    SCOPED_TRACE(state.state);
    AssignmentFile file, oneByOne;
    for (AssignmentFile* each : {&file, &oneByOne}) {
      for (const QString& change : state.changes)
        each->project.Execute(change, {each->a, each->other, each->target});
      // A trigger could tell moved rows from deleted and added ones, so the rows are not moved.
      if (each == &oneByOne)
        each->project.Execute("CREATE TRIGGER watch AFTER UPDATE ON TpdbConnections BEGIN SELECT 1; END");
      each->JoinTarget({each->a, each->a + 1}, state.keepOther);
    }
    EXPECT_EQ(file.Rows("GroupID, ItemID"), oneByOne.Rows("GroupID, ItemID"));
    // Tells which way was taken. If a, b and c have the rowids 1, 2 and 3, moved rows keep 1 and
    // 2, while added ones get 4 and 5, so the databases differ. Without a move both agree.
    EXPECT_EQ(file.Rows("rowid") != oneByOne.Rows("rowid"), state.moved);
  }
}

TEST(GroupAssignmentTest, ARefusedMoveWritesNothing) {
  const struct {
    const char* refusal;
    std::function<void(AssignmentFile&)> refuse;
  } cases[] = {
      {"deleting a row", [](AssignmentFile& file) { file.project.Refuse("DELETE ON TpdbConnections"); }},
      {"adding a row", [](AssignmentFile& file) { file.project.Refuse("INSERT ON TpdbConnections"); }},
      {"the target is gone",
       [](AssignmentFile& file) {
         file.project.Execute("DELETE FROM TpdbGroups WHERE ID = ?", {file.target});
       }},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.refusal);
    AssignmentFile file;
    GroupAssignment assignment(file.project.db, {file.a, file.a + 1});
    // The choice is made while Target still exists and nothing is refused yet, so the failure
    // arises in Write.
    assignment.ToggleGroupAssignment(2);
    // Includes the rowid, so that rows deleted and added again with the same values would be
    // noticed.
    const QStringList before = file.Rows("rowid, GroupID, ItemID");
    refused.refuse(file);
    EXPECT_TRUE(FailureOf([&] { assignment.Write(); }));
    EXPECT_EQ(file.Rows("rowid, GroupID, ItemID"), before);
  }
}

}  // namespace
}  // namespace quorvix
