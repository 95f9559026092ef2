/*
 * Values are entered into the item grid by typing, keys and cell dialogs, and the stored rows are
 * then compared with what the grid shows. A fixture supplies a channel with three items, opens the
 * editor on that channel and reads the tables directly. Much of this concerns several selected
 * rows: which of them take a value, in which order, and what remains after a refusal. Data that a
 * test needs is mostly written before the window opens, so that the grid loads it.
 */
#include <QApplication>
#include <QCheckBox>

#include "dialogs/bit_word_dialogs.h"
#include "dialogs/simulation_parameters_dialog.h"
#include "support/editor_test.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemGridTest : public EditorTest {
 protected:
  // The language decides the column titles, so a test must address the columns by the titles of
  // the language it starts with.
  void Show(int language = LcidEnglish) {
    Start(language);
    ClickNode(ChannelKey(plant));
  }
  // Rows come in the order of their IDs, which differs from the order in the grid once that is
  // sorted.
  QStringList Stored(const QString& fields) {
    return project.Rows("SELECT " + fields + " FROM TpdbItems ORDER BY ID");
  }
  QStringList Simulations() { return project.Rows("SELECT * FROM TpdbSimulation ORDER BY ItemID"); }

  // The channel must exist before the items do. In the new project the items get the IDs 1 to 3,
  // which some tests write out as numbers.
  int plant = project.AddChannel("Plant");
  int first = project.AddItems(plant, {"a", "b", "c"});
};

TEST_F(ItemGridTest, ACellIsWrittenAtOnceWithWhatFollowsFromIt) {
  const int motor = project.AddStructure("Motor");
  project.SwitchAliasOff();
  Show(LcidGerman);

  Items().Enter(0, "Datentyp", "Motor");
  Items().Enter(1, "FieldSize", "8");
  Items().Enter(2, "FieldSize", "0");
  Items().Enter(2, "ItemAccess", "Kühler.Ein");
  Items().Enter(2, "Options", "&H1a");
  Items().Enter(1, "Options", "&H8001");
  // The structure's name sets both DataType and StructID. The rows given a structure or a field
  // size of 8 end with WriteThru -1, the one given 0 with 0. Options are stored as signed 16-bit
  // values: &H8001 is 32769, less 65536 gives -32767. As aliases are off, the new ItemAccess also
  // renames the third item.
  EXPECT_THAT(
      Stored("Name, DataType, StructID, FieldSize, WriteThru, Options"),
      ElementsAre(QString("a|12|%1|0|-1|0").arg(motor), "b|0|0|8|-1|-32767", "Kühler.Ein|0|0|0|0|26"));
  EXPECT_EQ(Items().Text(0, "Datentyp"), "Motor");
  EXPECT_THAT(Items().Texts("Options"), ElementsAre("&H0", "&H8001", "&H1A"));
  EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path()));

  Items().ClickCell(0, "Datentyp");
  // A plain data type takes the structure away again, but WriteThru stays as it is.
  Window().tdbI.CommitValue(4);
  EXPECT_EQ(Stored("DataType, StructID, WriteThru").front(), "4|0|-1");
}

TEST_F(ItemGridTest, ARefusedValueGivesOneMessageAndTouchesNoRow) {
  project.AddStructure("Motor");
  // These refusals act only when the tables are written, so the values concerned pass the grid's
  // own checks first and fail in the database.
  for (const char* writes : {"INSERT ON TpdbSimulation", "INSERT ON TpdbAlign",
                             "UPDATE OF Comment, TextID, DataType ON TpdbItems"}) {
    project.Refuse(writes);
  }
  Show();
  const QStringList before = Stored("*");
  // The name B is refused because of b, whatever the case, and 3000000000 is more than a signed
  // 32-bit number can hold.
  const std::array<QString, 3> cases[] = {
      {"Name", "B", "Name already in use"},     {"MaxVal", "high", "Error: 13  changes"},
      {"FieldSize", "3000000000", "Error: 6 "}, {"Comment", "x", "aborted"},
      {"Data Type", "Motor", "aborted"},        {"Simulation Function", "Sine", "aborted"},
      {"Redundant Item", "Yes", "aborted"},     {"Item Index Text", "x", "aborted"},
  };
  Items().SelectRows({0, 2});
  for (const auto& [column, text, message] : cases) {
    const QString shown = Items().Text(0, column);
    script.ExpectMessage(message);
    Items().Enter(0, column, text);
    script.ExpectDone();
    EXPECT_EQ(Items().Text(0, column), shown) << column;
  }
  EXPECT_EQ(Stored("*"), before);
  // Adding to TidxTexts is not refused, only the change of TextID in the item. A text created for
  // the item must therefore be taken back when that second write fails.
  EXPECT_EQ(project.Count("TidxTexts"), 0);
}

TEST_F(ItemGridTest, AnItemThatAnotherProgramDeletedGetsNoSimulation) {
  Show();
  // The cell is entered while the item still exists, so the grid learns of the deletion only when
  // it writes the value. It then drops the row.
  Items().ClickCell(1, "Simulation Function");
  project.Execute("DELETE FROM TpdbItems WHERE Name = 'b'");
  script.ExpectMessage("3167");
  Type("Sine");
  Press(Qt::Key_Return);
  EXPECT_THAT(Simulations(), IsEmpty());
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("a", "c"));
}

TEST_F(ItemGridTest, NamesAreNumberedInTheOrderOfSelecting) {
  project.AddItem(plant, "Valve2");
  Show();
  Items().SelectRows({1, 0, 2});
  Items().Enter(0, "Name", "Valve");
  // Numbers go to b, a and c in the order of selecting, although the name was typed in row 0.
  // Valve2 belongs to another item and is passed over, which gives 1, 3 and 4.
  EXPECT_THAT(Stored("Name"), ElementsAre("Valve3", "Valve1", "Valve4", "Valve2"));
  EXPECT_THAT(Window().tdbI.SelBookmarks(), ElementsAre(first + 1, first, first + 2));
  EXPECT_EQ(Window().tdbI.CurrentRow(), 0);

  // Only names are numbered; an ItemAccess is copied as it is to all selected rows.
  Items().Enter(0, "ItemAccess", "DB1");
  EXPECT_THAT(Stored("ItemAccess, Name").mid(0, 3), ElementsAre("DB1|Valve3", "DB1|Valve1", "DB1|Valve4"));
}

TEST_F(ItemGridTest, RowsSelectedByKeysTakeTheValueUpToOneThatIsRefused) {
  project.AddItems(plant, {"d", "e"});
  project.Refuse("UPDATE OF Comment ON TpdbItems WHEN OLD.Name = 'b'");
  Show();
  Items().ClickCell(0, "Enabled");
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Down, Qt::ShiftModifier);
  // Three steps down select the rows that were left, while the current row 3 is not among them. It
  // still takes the value, because the row being edited is written as well.
  EXPECT_THAT(Window().tdbI.SelBookmarks(), ElementsAre(first, first + 1, first + 2));
  Press(Qt::Key_Space);
  EXPECT_THAT(Stored("Enabled"), ElementsAre("0", "0", "0", "0", "-1"));
  EXPECT_THAT(Items().Texts("Enabled"), ElementsAre("False", "False", "False", "False", "True"));

  script.ExpectMessage("aborted");
  Items().Enter(3, "Comment", "x");
  // The edited row d is written first, then a. The refusal at b ends the copying before c, and
  // what was written stays.
  EXPECT_THAT(Items().Texts("Comment"), ElementsAre("x", "", "", "x", ""));
  // The wait cursor has to be removed on the way out through the error too.
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(ItemGridTest, SimulationAndRedundancyAreCopiedButIndexTextsAreNot) {
  Show();
  Items().SelectRows({0, 1});
  Items().Enter(0, "Simulation Function", "Sine");
  EXPECT_THAT(Simulations(), ElementsAre("1|Function1|-100;100;0;42;0", "2|Function1|-100;100;0;42;0"));

  Items().SelectRows({1, 2});
  Items().Enter(1, "Simulation Function", "No");
  EXPECT_THAT(Items().Texts("Simulation Function"),
              ElementsAre("Sine", "No Simulation Function", "No Simulation Function"));

  // The second Yes must not add the items to TpdbAlign again.
  Items().Enter(1, "Redundant Item", "Yes");
  Items().Enter(1, "Redundant Item", "Yes");
  EXPECT_THAT(project.Rows("SELECT ItemID FROM TpdbAlign"), ElementsAre("2", "3"));
  // Rows 1 and 2 are still selected, but the text goes only to the row it was typed in.
  Items().Enter(2, "Item Index Text", "Level");
  EXPECT_THAT(project.Rows("SELECT Name, L1033 FROM TidxTexts"), ElementsAre("Plant.c|Level"));

  // This narrows the selection to one row, so the No leaves the redundancy of item c alone.
  Items().ClickSelector(1);
  Items().Enter(1, "Redundant Item", "No");
  EXPECT_THAT(Items().Texts("Redundant Item"), ElementsAre("No", "No", "Yes"));
  EXPECT_THAT(Items().Texts("Item Index Text"), ElementsAre("", "", "Level"));
}

TEST_F(ItemGridTest, ParametersCopiedIntoRowsGiveEachASimulationOrTakeItAway) {
  project.Execute("INSERT INTO TpdbSimulation VALUES (1, 'Function1', '1;2;3;4;5')");
  Show();
  Items().SelectRows({0, 1, 2});
  const struct {
    int row;
    QString parameters;
    QStringList stored;
  } steps[] = {
      {0, "7;8", {"1|Function1|7;8", "2||7;8", "3||7;8"}},  // added with no function
      {1, "9", {"1|Function1|9", "2||9", "3||9"}},
      {2, "", {}},
  };
  for (const auto& [row, parameters, stored] : steps) {
    Items().Enter(row, "Simulation Parameters", parameters);
    EXPECT_EQ(Simulations(), stored) << "typed in row " << row;
    EXPECT_EQ(Items().Texts("Simulation Parameters"), QStringList(3, parameters));
  }
}

TEST_F(ItemGridTest, OnlyAConfirmedCellDialogChangesTheRows) {
  // Different values in each row would reveal a cancelled dialog that still copied its value to
  // the other selected row.
  project.Execute("UPDATE TpdbItems SET DefaultMode = ID");
  project.Execute("INSERT INTO TpdbSimulation VALUES (1, 'Function1', '1;2;3;4;5')");
  Show();
  Items().SelectRows({0, 1});
  Items().ClickCell(0, "DefaultMode");
  script.Expect<FDefaultMode>([](FDefaultMode& dialog) { dialog.reject(); });
  Press(Qt::Key_Space);
  EXPECT_FALSE(Window().tdbI.EditActive());

  script.Expect<FItemOptions>([](FItemOptions& dialog) {
    dialog.checkBoxes[1]->click();
    dialog.accept();
  });
  Items().ClickButton(0, "Options");
  // The box at index 1 stands for the bit with the value 2, and it reaches both selected rows.
  EXPECT_THAT(Stored("DefaultMode, Options"), ElementsAre("1|2", "2|2", "3|0"));

  script.Expect<FSimulationParameters>([](FSimulationParameters& dialog) {
    dialog.arrData[0].value = "9";
    dialog.accept();
  });
  Items().ClickButton(0, "Simulation Parameters");
  Items().ClickButton(1, "Simulation Parameters");  // without a function: no dialog
  // The dialog changes only the first value but writes the whole list, so item b takes all five
  // values although it had none. It gets no function with them.
  EXPECT_THAT(Simulations(), ElementsAre("1|Function1|9;2;3;4;5", "2||9;2;3;4;5"));

  const RightsLevel none(0);  // from here on, any dialog fails the test
  ClickNode(MakeGroupKey(DefaultGroup));
  Items().ClickButton(0, "Options");
  Press(Qt::Key_Space);
}

TEST_F(ItemGridTest, TheWindowFollowsWhenARenameEmptiesTheBranchShown) {
  project.AddItems(plant, {"Old.x", "Old.y"});
  Show();
  ClickNode(BranchKey(plant, "Old"));
  Items().SelectRows({0, 1});
  Type("New.z");
  // This key commits the open name and thereby empties the branch, so the window moves to another
  // node. The key must not then run its own command there.
  Press(Qt::Key_F9);  // not meant for an item of the next node
  EXPECT_THAT(project.ItemNames(plant).mid(3), ElementsAre("New.z1", "New.z2"));
  EXPECT_EQ(Window().PID, SelectedKey());
  EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path()));
}

TEST_F(ItemGridTest, SortingCommitsTheOpenCellAndKeepsItemAndColumn) {
  project.Execute("UPDATE TpdbItems SET Comment = 'm' || (9 - ID)");
  Show();
  Items().ClickCell(1, "Comment");
  Type("z");
  Press(Qt::Key_O, Qt::ControlModifier);
  // The comments start as m8, m7 and m6. The open cell turns that of b into z before the rows are
  // sorted, so b comes last instead of second.
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("c", "a", "b"));
  // The current cell has moved with its item to the last row and is still in the Comment column.
  EXPECT_EQ(Window().tdbI.CellText(Window().tdbI.Col()), "z");

  Press(Qt::Key_O, Qt::ControlModifier);
  // A second press returns to the original order. A reversed sort would give b, a, c.
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("a", "b", "c"));
  Press(Qt::Key_F6, Qt::AltModifier);
  EXPECT_TRUE(Tree().hasFocus());
}

TEST_F(ItemGridTest, KeysReachTheItemCommands) {
  Show();
  Items().ClickSelector(1);
  Press(Qt::Key_C, Qt::ControlModifier);
  Press(Qt::Key_V, Qt::ControlModifier);
  Press(Qt::Key_F8);
  EXPECT_THAT(Stored("Name"), ElementsAre("a", "b", "c", "Copy of b", "0"));

  // Escape clears the selection first. The copy then empties the clipboard, and the paste after it
  // must add nothing: a second copy of b would show up in the final list.
  Press(Qt::Key_Escape);
  Press(Qt::Key_C, Qt::ControlModifier);  // without a selection it empties the clipboard
  Press(Qt::Key_V, Qt::ControlModifier);
  script.Expect([](QDialog& dialog) { dialog.reject(); });
  Press(Qt::Key_F9);
  Items().SelectRows({0, 2});
  script.ExpectMessage("delete", QMessageBox::Ok);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_THAT(Stored("Name"), ElementsAre("b", "Copy of b", "0"));
}

TEST_F(ItemGridTest, TheTipListsTheGroupsOfTheItem) {
  // The first item is in two groups and the second in none, so the latter gets an empty tip
  // without even the heading.
  project.Execute("INSERT INTO TpdbConnections VALUES (?, ?)", {project.AddGroup("Fast"), first});
  project.Execute("UPDATE TpdbGroups SET Name = 'Slow' WHERE ID = 1");
  project.Execute("DELETE FROM TpdbConnections WHERE ItemID = ?", {first + 1});
  Show();
  EXPECT_EQ(Window().tdbI.FetchCellTips(first), "GRUPPEN:\nSlow\nFast");
  EXPECT_EQ(Window().tdbI.FetchCellTips(first + 1), "");
}

}  // namespace
}  // namespace quorvix
