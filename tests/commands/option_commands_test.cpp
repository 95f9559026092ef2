/*
 * Checks the commands of the options menu through the running editor: statistics, refresh, the
 * report and configuration viewers, and the options dialog with its column lists, font and alias
 * switch. A test queues what to do in each dialog, opens it from the menu bar and then compares
 * the window, the stored settings and the database with the choice. Restarting the editor
 * separates what took effect at once from what was also saved. The object count is tested directly
 * on the database.
 */
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "dialogs/column_lists.h"
#include "dialogs/options_dialog.h"
#include "model/alias_function.h"
#include "model/object_count.h"
#include "platform/sdk/project_viewers.h"
#include "support/editor_test.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

QStringList Entries(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

// The buttons act on the current row of a list, so the row is set before the click.
void Move(ColumnLists& lists, QListWidget* from, int row, const char* button) {
  from->setCurrentRow(row);
  lists.findChild<QToolButton*>(button)->click();
}

// Gives the captions in the order in which the split shows its columns, so a moved column changes
// the result as much as a hidden one.
QStringList ShownCaptions(const DataGrid& grid, const GridSplit& split) {
  QStringList captions;
  for (const int column : split.VisibleColumns()) captions << grid.Column(column).Caption;
  return captions;
}

class Extras : public EditorTest {
 protected:
  // The dialog opens and closes within the menu command, so its script must be queued before this
  // call.
  void ShowOptions() {
    ChooseFromMenuBar("mnuOptionOption");
    script.ExpectDone();
  }

  // Hides the status bar along with the alias click. It shows whether the other options were
  // applied or dropped together with the switch.
  void ExpectAliasClick() {
    script.Expect<FConfigEditor>([](FConfigEditor& dialog) {
      dialog.chkSwitchView->click();
      dialog.chkShowStatusBar->setChecked(false);
      dialog.CmdOk->click();
    });
  }

  const int channel = project.AddChannel("Plant");
  const int first = project.AddItems(channel, {"Tank.Level", "Speed"});
};

TEST_F(Extras, StatisticsCountTheWholeProjectAndRefreshReadsItAnew) {
  project.AddStructure("Motor", {"a", "b", "c"});
  Start();
  ClickNode(ChannelKey(channel));
  ChooseFromMenuBar("mnuOptionStatistik");
  QStringList panels;
  for (const QLabel* panel : Window().sb->findChildren<QLabel*>()) panels << panel->text();
  EXPECT_THAT(panels,
              ElementsAre("Func:Statistik", "Communication Channels:2", "Groups:1", "Items:2",
                          "Unit Classes:0", "Units:0", "Structure Definitions:1", "Structure Members:3"));

  // Goes straight to the database, so the tree does not know of it until the refresh reads the
  // project again.
  project.AddItem(project.AddChannel("Other"), "Pump.On");
  ChooseFromMenuBar("mnuOptionActualize");
  EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path()));
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(Extras, ShowsTheHostsViewersOrTellsWhyNot) {
  Start();
  for (const char* tool : {"mnuOptionReport", "mnuOptionConfiguration"}) {
    script.Expect([](QDialog& viewer) { viewer.reject(); });
    ChooseFromMenuBar(tool);
    script.ExpectDone();
  }

  RegisterComponent(ProjectReport::ProgId, []() -> std::unique_ptr<Component> {
    throw Error(ErrorCode::ComponentNotRegistered, "Not there");
  });
  // The error number stands on the first line, the text thrown by the factory on the second.
  script.ExpectMessage("429\nNot there");
  ChooseFromMenuBar("mnuOptionReport");
}

TEST_F(Extras, ObjectCountExpandsArraysAndStructures) {
  const int empty = project.AddStructure("Empty");
  const int motor = project.AddStructure("Motor", {"scalar", "array"});
  const int line = project.AddStructure("Line", {"motors", "spare"});
  // Finds the row by its name alone, so names must be unique within a table. A structure of 0
  // stands for none, and a size of 0 counts as a single element.
  const auto declare = [&](const QString& table, const QString& name, int structure, int size) {
    project.Execute("UPDATE " + table + " SET StructID = ?, FieldSize = ? WHERE Name = ?",
                    {structure, size, name});
  };
  EXPECT_EQ(GetObjectCountInDatabase(project.db), 2);

  declare("TpdbStructMembers", "array", 0, 4);
  declare("TpdbStructMembers", "motors", motor, 3);
  declare("TpdbStructMembers", "spare", motor, 0);
  declare("TpdbItems", "Tank.Level", empty, 10);
  declare("TpdbItems", "Speed", line, 2);
  // Motor counts 1 for scalar and 4 for array, so 5. Line counts 3 * 5 for motors and 5 for spare,
  // so 20, and Speed holds two of them. Tank.Level adds 10, since an element of an empty structure
  // still counts as one. The total is 50.
  EXPECT_EQ(GetObjectCountInDatabase(project.db), 10 + 2 * (15 + 5));

  declare("TpdbItems", "Speed", line, 200'000'000);
  // 200,000,000 elements of 20 objects make 4,000,000,000, more than a 32-bit signed integer
  // holds, and this must fail rather than wrap around.
  EXPECT_EQ(FailureOf([&] { GetObjectCountInDatabase(project.db); }), ErrorCode::Overflow);
  // Closes a circle: Line contains Motor, and Motor now contains Line. The count has to end with
  // an error that names the structure instead of descending forever.
  declare("TpdbStructMembers", "scalar", line, 0);
  EXPECT_THAT([&] { GetObjectCountInDatabase(project.db); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("'Line'")));
}

TEST_F(Extras, OptionsTakeEffectAtOnceAndAreBackAfterARestart) {
  Start();
  std::vector<QStringList> chosen;
  script.Expect<FConfigEditor>([&](FConfigEditor& dialog) {
    dialog.cmdEditorFont->click();
    dialog.chkDelQuestion->click();
    dialog.chkShowStatusBar->click();
    for (const DataGrid* grid : Window().Grids()) {
      ColumnLists& lists = dialog.ListsOf(*grid);
      QStringList expected = ShownCaptions(*grid, grid->ScrollingSplit());
      EXPECT_EQ(Entries(lists.lstChoosed), expected);

      // Moving the first entry up and the last one down must change nothing, so expected stays as
      // it is. Then the second entry goes, one is added at the end and moved up by one: A, B, C, D
      // becomes A, C, D, then A, C, D, X, and finally A, C, X, D.
      Move(lists, lists.lstChoosed, 0, "btnUp");
      Move(lists, lists.lstChoosed, lists.lstChoosed->count() - 1, "btnDn");
      Move(lists, lists.lstChoosed, 1, "btnDel");
      expected.removeAt(1);
      if (lists.lstExist->count() > 1) {
        expected << Entries(lists.lstExist).end()[-2];
        Move(lists, lists.lstExist, lists.lstExist->count() - 2, "btnAdd");
      }
      Move(lists, lists.lstChoosed, lists.lstChoosed->count() - 1, "btnUp");
      expected.swapItemsAt(expected.size() - 1, expected.size() - 2);
      chosen.push_back(expected);
    }
    dialog.CmdOk->click();
  });
  // Opens from the font button while the options dialog is still open, so its step comes second in
  // the script.
  script.Expect<QFontDialog>([](QFontDialog& fonts) {
    fonts.setCurrentFont(QFont("Liberation Serif", 14, QFont::Bold, true));
    fonts.accept();
  });
  const EditorSession* session = Session();
  ShowOptions();
  // The same session object shows that these options are applied without reloading the project.
  EXPECT_EQ(Session(), session);

  for (const char* when : {"at once", "after a restart"}) {
    SCOPED_TRACE(when);
    for (size_t i = 0; i < chosen.size(); ++i) {
      const DataGrid& grid = *Window().Grids()[i];
      EXPECT_EQ(ShownCaptions(grid, grid.ScrollingSplit()), chosen[i]);
      for (const QFont& font : {grid.ScrollingSplit().font(), Window().widget()->font()}) {
        EXPECT_EQ(font.family(), "Liberation Serif");
        EXPECT_TRUE(font.pointSize() == 14 && font.bold() && font.italic());
      }
    }
    EXPECT_TRUE(Window().sb->isHidden());
    EXPECT_EQ(Window().inits.ReadAValueFromCInits("RequestOnDelete", {}), false);
    ClickNode(MakeGroupKey(DefaultGroup));
    // The fixed columns in split 0 are not part of the column lists and keep their place whatever
    // was chosen there.
    EXPECT_THAT(ShownCaptions(Window().tdbI, Window().tdbI.Splits(0)), ElementsAre("Kanal", "Alias"));
    Stop();
    Start();
  }
}

TEST_F(Extras, EveryColumnListOpensWithItsFirstEntrySelected) {
  Start();
  script.Expect<FConfigEditor>([&](FConfigEditor& dialog) {
    for (const DataGrid* grid : Window().Grids()) {
      const ColumnLists& lists = dialog.ListsOf(*grid);
      // For an empty list both sides are null, so the check holds there too.
      for (const QListWidget* list : {lists.lstExist, lists.lstChoosed})
        EXPECT_EQ(list->selectedItems().value(0), list->item(0));
    }
    Press(Qt::Key_Tab, Qt::ControlModifier);
    ColumnLists& items = dialog.ListsOf(Window().tdbI);
    const QString first = items.lstExist->item(0)->text();
    // No row is chosen first: the button takes the entry that was selected when the dialog opened.
    items.findChild<QToolButton*>("btnAdd")->click();
    EXPECT_EQ(Entries(items.lstChoosed).back(), first);
    dialog.CmdCancel->click();
  });
  ShowOptions();
}

TEST_F(Extras, OptionsAreNotKeptAfterCancelOrWithoutSaveOnExit) {
  Start();
  for (const bool confirm : {false, true}) {
    script.Expect<FConfigEditor>([confirm](FConfigEditor& dialog) {
      dialog.chkShowStatusBar->click();
      dialog.chkSaveOnExit->click();
      Press(Qt::Key_Tab, Qt::ControlModifier);
      EXPECT_EQ(dialog.tabs->currentIndex(), 1) << "The host has taken Ctrl+Tab";
      (confirm ? dialog.CmdOk : dialog.CmdCancel)->click();
    });
    ShowOptions();
    EXPECT_EQ(Window().sb->isHidden(), confirm);
  }
  Stop();
  Start();
  // The hidden status bar is forgotten because SaveOnExit was switched off, yet that switch itself
  // is kept. Otherwise the next run would start saving again.
  EXPECT_FALSE(Window().sb->isHidden());
  EXPECT_EQ(Window().inits.ReadAValueFromCInits("SaveOnExit", {}), false);
}

TEST_F(Extras, AliasFunctionIsSwitchedInBothDirections) {
  project.Execute("UPDATE TpdbItems SET ItemAccess = 'DB1.' || ID");
  Start();
  ExpectAliasClick();
  script.ExpectMessage("You really want to continue", QMessageBox::Yes);
  ShowOptions();
  EXPECT_EQ(Window().switchview, AliasOff);
  EXPECT_EQ(GetSwitchViewFromIndex(project.db), AliasOff);
  // Switching off replaces the names by the addresses, which the first statement of this test made
  // different for each item.
  EXPECT_EQ(project.Count("TpdbItems WHERE Name = ItemAccess"), 2);
  EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path()));
  EXPECT_THAT(ShownCaptions(Window().tdbI, Window().tdbI.Splits(0)), ElementsAre("ItemID"));
  EXPECT_THAT(ShownCaptions(Window().tdbI, Window().tdbI.Splits(1)), Not(Contains("ItemID")));

  script.Expect<FConfigEditor>([this](FConfigEditor& dialog) {
    const ColumnLists& lists = dialog.ListsOf(Window().tdbI);
    EXPECT_THAT(Entries(lists.lstExist), Not(Contains("ItemID")));
    dialog.chkSwitchView->click();
    // The list in the dialog follows the tick at once, before OK. Switching back on has no
    // question queued.
    EXPECT_EQ(Entries(lists.lstChoosed).front(), "Adress");
    dialog.CmdOk->click();
  });
  ShowOptions();
  EXPECT_EQ(GetSwitchViewFromIndex(project.db), AliasOn);
  EXPECT_THAT(ShownCaptions(Window().tdbI, Window().tdbI.Splits(0)), ElementsAre("Alias"));
  EXPECT_EQ(ShownCaptions(Window().tdbI, Window().tdbI.Splits(1)).front(), "ItemID");
}

TEST_F(Extras, OptionsConfirmedWithAnAliasSwitchOutlastItsReloadWithoutSaveOnExit) {
  Start();
  // The alias switch reloads the project. The hidden status bar must survive that reload although
  // nothing is to be saved on exit.
  Window().inits.WriteAValueToCInits("SaveOnExit", false);
  ExpectAliasClick();
  script.ExpectMessage("You really want to continue", QMessageBox::Yes);
  ShowOptions();
  EXPECT_EQ(Window().switchview, AliasOff);
  EXPECT_TRUE(Window().sb->isHidden());
}

TEST_F(Extras, AnAliasSwitchThatIsDeclinedUndoneOrRefusedChangesNothing) {
  project.Execute("UPDATE TpdbItems SET ItemAccess = 'same'");
  Start();
  const QStringList columns = ShownCaptions(Window().tdbI, Window().tdbI.Splits(1));
  script.Expect<FConfigEditor>([](FConfigEditor& dialog) {
    // The box starts ticked. The first click asks, gets No and is ticked again; the second gets
    // Yes and stays unticked; the third ticks it without a question. OK then finds the alias
    // setting unchanged.
    for (const bool ticked : {true, false, true}) {
      dialog.chkSwitchView->click();
      EXPECT_EQ(dialog.chkSwitchView->isChecked(), ticked);
    }
    dialog.CmdOk->click();
  });
  script.ExpectMessage("You really want to continue", QMessageBox::No);
  script.ExpectMessage("You really want to continue", QMessageBox::Yes);
  ShowOptions();

  ExpectAliasClick();
  script.ExpectMessage("You really want to continue", QMessageBox::Yes);
  // Both items have the address same, so using addresses as names would give duplicates. The
  // switch is refused, and the confirmed status bar option is dropped with it.
  script.ExpectMessage(GetResourceText(Text::DuplicateItemIDs));
  script.ExpectMessage(GetResourceText(Text::OptionsWriteBackFailed));
  ShowOptions();

  EXPECT_EQ(Window().switchview, AliasOn);
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("Tank.Level", "Speed"));
  EXPECT_EQ(ShownCaptions(Window().tdbI, Window().tdbI.Splits(1)), columns);
  EXPECT_FALSE(Window().sb->isHidden());
}

}  // namespace
}  // namespace quorvix
