/*
 * Runs the editor against a project on disk, from the start through clicks on tree nodes to the
 * stop, and checks what it shows, reports, commits and saves. The tests share a channel with four
 * items and change the project or its configuration before Start where the start itself has to see
 * the change. Stop commits an open cell and writes the settings, so a second Start in the same
 * test shows what has survived. Messages are announced to script ahead of the action that brings
 * them up.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollBar>

#include "platform/core/files.h"
#include "platform/sdk/editors_message.h"
#include "platform/sdk/project_config.h"
#include "support/editor_test.h"

namespace quorvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Hidden columns are left out, so the result tells both which columns lead and whether a saved
// layout has come back.
QStringList Captions(const DataGrid& grid) {
  QStringList captions;
  for (const int column : grid.VisibleColumns()) captions << grid.Column(column).Caption;
  return captions;
}

class ConnectTest : public EditorTest {
 protected:
  IniFile Settings() { return IniFile(project.Folder() + "/QXEditors.ini"); }

  int plant = project.AddChannel("Plant");
  // AddItems returns the ID of the first item and the others follow in order, so A.y is first + 2.
  // Top has no branch, A.x and A.y share branch A, and A.B.z lies one branch deeper.
  int first = project.AddItems(plant, {"Top", "A.x", "A.y", "A.B.z"});
};

TEST_F(ConnectTest, EachNodeShowsItsGridWithItsRows) {
  const int structure = project.AddStructure("Motor", {"On", "Speed"});
  const int unitClass = project.Insert("INSERT INTO TpdbUnitClasses (Name, SwitchType) VALUES ('Heat', 1)");
  project.Execute("INSERT INTO TpdbUnits (ParentID, SwitchID) VALUES (?, 1031)", {unitClass});
  const int driver = project.AddChannel("Serial", ".", 3);
  Start();
  EXPECT_TRUE(Tree().hasFocus());
  EXPECT_TRUE(Window().isVisible() && Window().isMaximized());

  ClickNode(BranchKey(plant, "A"));
  // A branch lists just the items directly in it, so A.B.z is missing here. The default group
  // further down lists all four items, with the channel as a column in front.
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("A.x", "A.y"));
  EXPECT_THAT(Captions(Window().tdbI).mid(0, 2), ElementsAre("Alias", "ItemID"));
  ClickNode(ChannelKey(driver));
  EXPECT_THAT(Captions(Window().tdbI).mid(0, 2), ElementsAre("Alias", "Adress"));
  ClickNode(MakeGroupKey(DefaultGroup));
  EXPECT_THAT(Items().Texts("DeviceName"), ElementsAre("Plant", "Plant", "Plant", "Plant"));
  EXPECT_THAT(Captions(Window().tdbI).mid(0, 3), ElementsAre("Kanal", "Alias", "ItemID"));
  ClickNode(RootKey);
  EXPECT_EQ(Window().PID, "");
  EXPECT_THAT(Items().Texts("Name"), IsEmpty());

  ClickNode(GroupsKey);
  EXPECT_TRUE(Window().tdbG.isVisible());
  EXPECT_EQ(Window().tdbG.RowCount(), 1);
  ClickNode(MakeStructureKey(structure));
  EXPECT_TRUE(Window().tdbS.isVisible());
  EXPECT_THAT(Members().Texts("Name"), ElementsAre("On", "Speed"));
  ClickNode(MakeUnitClassKey(unitClass, 1));
  EXPECT_TRUE(Window().tdbU.isVisible());
  EXPECT_THAT(Units().Texts("SwitchID"), ElementsAre("1031"));
  EXPECT_TRUE(Tree().hasFocus());

  Window().MakeMyCaption(MakeStructureKey(structure));
  EXPECT_EQ(Window().windowTitle(), "QuorvixStudio Item Editor -  Structure Definition: Motor");
}

TEST_F(ConnectTest, WithoutAliasesTheItemIdLeads) {
  project.SwitchAliasOff();
  Start();
  ClickNode(ChannelKey(plant));
  const QStringList captions = Captions(Window().tdbI);
  EXPECT_EQ(captions.front(), "ItemID");
  EXPECT_EQ(captions.count("ItemID") + captions.count("Alias"), 1);
}

TEST_F(ConnectTest, AFailedStartIsReportedAndTheNextClickTriesAgain) {
  // With a table gone the start fails and leaves no session. Once the table is back, the click on
  // a node is enough to start again; no second call of Start is needed.
  project.Execute("ALTER TABLE TpdbUnits RENAME TO Elsewhere");
  script.ExpectMessage("TpdbUnits");
  script.ExpectMessage("Quorvix Database or Connection not found");
  Start();
  EXPECT_FALSE(Session());
  // Without a session the key has nothing to act on and must pass without a message, for none is
  // announced here.
  Press(Qt::Key_F8);

  project.Execute("ALTER TABLE Elsewhere RENAME TO TpdbUnits");
  ClickNode(RootKey);
  ASSERT_TRUE(Session());
  EXPECT_EQ(Tree().GetChildTreeNodes(RootKey).size(), 5);
}

TEST_F(ConnectTest, AFailureAfterTheProjectHasOpenedNamesItsOwnStep) {
  // The project already lists this language, so the row is a duplicate. It is found after the
  // database has opened, which is why the second message speaks of the form and not of the
  // connection.
  project.Execute("INSERT INTO TcfgLanguages (LCID) VALUES (1031)");
  script.ExpectMessage("listed twice");
  script.ExpectMessage("Error: Loading Form");
  Start();
  EXPECT_FALSE(Session());
}

TEST_F(ConnectTest, TheProjectCanKeepTheEditorOut) {
  ProjectConfig::OpenProject(project.Path())
      .WriteConfigValue("VAZUREditor", "ExternalAuthorizationLevel", "3");
  Start();
  EXPECT_THAT(Tree().GetChildTreeNodes({}), IsEmpty());
}

TEST_F(ConnectTest, ALevelThatIsNoNumberIsReportedInTheUsersLanguage) {
  ProjectConfig::OpenProject(project.Path())
      .WriteConfigValue("VAZUREditor", "ExternalAuthorizationLevel", "abc");
  script.ExpectMessage("Die Berechtigungsstufe 'abc' ist keine Zahl");
  Start(LcidGerman);
  EXPECT_FALSE(Session());
}

TEST_F(ConnectTest, LeavingOrClosingCommitsTheCellBeingEdited) {
  Start();
  ClickNode(ChannelKey(plant));
  Items().ClickCell(0, "Comment");
  Type("by focus");
  Tree().setFocus();
  // Lets pending events run before the table is read, so that a commit caused by the change of
  // focus has taken place.
  QApplication::processEvents();
  EXPECT_EQ(project.ItemField(first, "Comment"), Value("by focus"));

  Items().ClickCell(0, "Comment");
  Type("by closing");
  Stop();
  EXPECT_EQ(project.ItemField(first, "Comment"), Value("by closing"));
}

TEST_F(ConnectTest, AUnitOrMemberThatCannotBeWrittenKeepsWhatWasTypedAndItsNode) {
  const int motor = project.AddStructure("Motor", {"On", "Speed"});
  const int gear = project.AddStructure("Gear");
  const int heat = project.Insert("INSERT INTO TpdbUnitClasses (Name, SwitchType) VALUES ('Heat', 0)");
  const int cold = project.Insert("INSERT INTO TpdbUnitClasses (Name, SwitchType) VALUES ('Cold', 0)");
  project.Execute("INSERT INTO TpdbUnits (ParentID, SwitchID) VALUES (?1, 1), (?1, 2)", {heat});
  Start();
  // The selected node, PID and the focus have to agree after a refused change of node; the focus
  // counts when it lies in a child widget of the grid, such as its edit box.
  const auto expectStay = [&](const QString& key, const DataGrid& grid) {
    EXPECT_EQ(SelectedKey(), key);
    EXPECT_EQ(Window().PID, key);
    EXPECT_TRUE(grid.isVisible() && grid.isAncestorOf(QApplication::focusWidget()));
  };

  // A unit row is written when it is left.
  ClickNode(MakeUnitClassKey(heat, 0));
  // Row 0 already has switch 1, so the row cannot be written and the click on Cold is refused. The
  // typed 1 stays in the cell for the user to correct.
  Units().Enter(1, "SwitchID", "1");
  script.ExpectPlainMessage(GetResourceText(Text::NameInUse));
  ClickNode(MakeUnitClassKey(cold, 0));
  expectStay(MakeUnitClassKey(heat, 0), Window().tdbU);
  EXPECT_THAT(Units().Texts("SwitchID"), ElementsAre("1", "1"));
  Units().ClickCell(1, "x1");
  Type("abc");
  script.ExpectMessage("needs a number");
  ClickNode(MakeUnitClassKey(cold, 0));
  expectStay(MakeUnitClassKey(heat, 0), Window().tdbU);
  EXPECT_EQ(Window().tdbU.EditBox().text(), "abc");
  // Escape drops abc from the edit box, but the row still holds the duplicate 1. Only with 3 can
  // it be written, and then the click on Cold lands.
  Press(Qt::Key_Escape);
  Units().Enter(1, "SwitchID", "3");
  ClickNode(MakeUnitClassKey(cold, 0));
  EXPECT_EQ(Window().PID, MakeUnitClassKey(cold, 0));
  EXPECT_THAT(project.Rows("SELECT SwitchID FROM TpdbUnits ORDER BY ID"), ElementsAre("1", "3"));

  // A member's cell is written when it is committed, and the click commits one that is being edited.
  ClickNode(MakeStructureKey(motor));
  Members().ClickCell(1, "Name");
  // Differs from On in case alone, which already counts as the same name. The cell keeps the
  // refused text.
  Type("on");
  script.ExpectMessage("already in use");
  ClickNode(MakeStructureKey(gear));
  expectStay(MakeStructureKey(motor), Window().tdbS);
  EXPECT_EQ(Members().Text(1, "Name"), "on");

  Members().ClickCell(1, "Name");
  Type("17");
  script.ExpectMessage("mustnot be a number");
  ClickNode(MakeStructureKey(gear));
  expectStay(MakeStructureKey(motor), Window().tdbS);
  EXPECT_EQ(Window().tdbS.EditBox().text(), "17");
  EXPECT_TRUE(Window().tdbS.EditActive());
  // The edit box is still open after the refusal, so these characters are added to 17. The result,
  // 170a, is no longer a number and is accepted.
  Type("0a");
  ClickNode(MakeStructureKey(gear));
  EXPECT_EQ(Window().PID, MakeStructureKey(gear));
  EXPECT_THAT(project.Rows("SELECT Name FROM TpdbStructMembers ORDER BY ID"), ElementsAre("On", "170a"));
}

TEST_F(ConnectTest, ActivationShowsWhatOthersWroteAndTheClickStillLands) {
  Start();
  ClickNode(BranchKey(plant, "A"));
  project.AddItem(plant, "A.new");
  // The item was added behind the editor's back. The click first makes the grid read its rows
  // again and then still marks row 1, whose bookmark first + 2 is the ID of A.y.
  Items().ClickSelector(1);
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("A.x", "A.y", "A.new"));
  EXPECT_EQ(Window().tdbI.CurrentRow(), 1);
  EXPECT_THAT(Window().tdbI.SelBookmarks(), ElementsAre(first + 2));
}

TEST_F(ConnectTest, TheCloseBoxOnlyHidesTheWindow) {
  Start();
  ClickNode(ChannelKey(plant));
  // The editor goes on running while its window is hidden, so it comes back without another Start,
  // here through the node's menu and below through Alt+F6, which also gives the grid the focus.
  Window().close();
  ChooseFromNodeMenu(RootKey, "mnuShowEditor");
  EXPECT_TRUE(Window().tdbI.isVisible() && Window().isMaximized());

  Window().close();
  ClickNode(ChannelKey(plant));
  Press(Qt::Key_F6, Qt::AltModifier);
  EXPECT_TRUE(Window().tdbI.isVisible() && Window().tdbI.hasFocus());
}

TEST_F(ConnectTest, TheHostCanMakeTheEditorLetGoOfTheIndexTexts) {
  Start();
  // Both values have to match before the index texts are closed. The pair that closes them comes
  // last because the three share one session. sendEvent returns after the window has handled the
  // message, so the state can be read at once.
  for (const auto& [wParam, lParam, staysOpen] : {std::tuple(4, 2, true), {8, 1, true}, {12, 2, false}}) {
    EditorsMessage message(wParam, lParam);
    QApplication::sendEvent(&Window(), &message);
    EXPECT_EQ(Window().CItemTexts.rsSeek.IsOpen(), staysOpen) << wParam << ' ' << lParam;
  }
}

TEST_F(ConnectTest, TheLayoutIsBackAfterARestart) {
  Start();
  GridSplit& split = Window().tdbI.Splits(1);
  const int comment = Window().tdbI.ColumnIndex("Comment");
  split.setColumnWidth(comment, 2400);
  split.SetOrder(comment, 1);
  const int rights = Window().tdbI.ColumnIndex("AccessRights");
  split.setColumnWidth(rights, 30);
  split.SetVisible(Window().tdbI.ColumnIndex("Item Index Text"), true);
  const QStringList captions = Captions(Window().tdbI);
  // The window starts maximized and has to be normal before it gets the geometry that the next
  // start should restore.
  Window().showNormal();
  Window().setGeometry(20, 30, 2300, 400);
  Stop();

  Start();
  EXPECT_EQ(Captions(Window().tdbI), captions);
  EXPECT_EQ(Window().tdbI.Splits(1).columnWidth(comment), 2400);
  EXPECT_EQ(Window().tdbI.Splits(1).columnWidth(rights), 30);
  EXPECT_EQ(Window().geometry(), QRect(20, 30, 2300, 400));

  // From here on the layout is no longer saved on exit. The switch itself is still written as
  // False, while the window state stays at the 0 of the first session although the window is now
  // maximized.
  Window().inits.WriteAValueToCInits("SaveOnExit", false);
  Window().showMaximized();
  Stop();
  EXPECT_EQ(Settings().ReadIniValue("frmOPCEditor", "SaveOnExit"), "False");
  EXPECT_EQ(Settings().ReadIniValue("frmOPCEditor", "Me.WindowState"), "0");
}

TEST_F(ConnectTest, WithoutASavedLayoutCaptionsAndListedValuesFitInEitherLanguage) {
  for (const int language : {LcidGerman, LcidEnglish}) {
    Start(language);
    ClickNode(ChannelKey(plant));
    DataGrid& grid = Window().tdbI;
    GridSplit& split = grid.Splits(1);
    for (const Text caption : {Text::ItemColumnSimulationFunction, Text::ItemColumnSimulationParameters}) {
      const int column = grid.ColumnIndex(GetResourceText(caption));
      split.SetVisible(column, true);
      // The button in a cell is taken to be as wide as a row is high. A value 90 wide in rows 20
      // high thus needs 110, and the column must hold the larger of this and the header's own
      // need.
      const int button = split.verticalHeader()->defaultSectionSize();
      const QModelIndex cell = split.model()->index(0, column);
      const int room = std::max(split.horizontalHeader()->sectionSizeHint(column),
                                split.sizeHintForIndex(cell).width() + button);
      EXPECT_LE(room, split.columnWidth(column))
          << grid.Column(column).Caption << " / " << cell.data().toString();
    }
    Stop();
    // Stop has just saved the widths. If the file stayed, the second language would start with the
    // widths of the first and not with its own defaults.
    QFile::remove(project.Folder() + "/QXEditors.ini");
  }
}

TEST_F(ConnectTest, StartingAndClosingAgainChangesNoSetting) {
  const QString path = project.Folder() + "/QXEditors.ini";
  Start();
  ClickNode(MakeGroupKey(DefaultGroup));
  Stop();
  // What the first session saves is the measure: three more sessions must each leave the same
  // text. The first pass of the loop is the second start, hence i + 2.
  const QString saved = QString::fromUtf8(ReadFile(path));
  for (int i = 0; i < 3; ++i) {
    Start();
    ClickNode(MakeGroupKey(DefaultGroup));
    EXPECT_THAT(Captions(Window().tdbI).mid(0, 2), ElementsAre("Kanal", "Alias"));
    Stop();
    EXPECT_EQ(QString::fromUtf8(ReadFile(path)), saved) << "after start " << i + 2;
  }
}

TEST_F(ConnectTest, MenusFollowTheNodeAndTheRights) {
  const int structure = project.AddStructure("Motor");
  Start();
  struct Case {
    int level;
    QString key;
    QString tools;
  };
  // The tools stand without their prefix mnu and without ShowEditor, which the check adds to every
  // case; an empty text therefore expects ShowEditor alone. For the channel, level 4 loses both
  // delete commands and level 2 keeps only the copying of items.
  const Case cases[] = {
      {5, ChannelsKey, "DeviceNew DeviceNewQX32Driver"},
      {5, InternalVariablesKey, ""},
      {5, ChannelKey(plant),
       "DeviceEdit DeviceDelete DeviceHelperItemsBrowse DeviceHelperItemsCopy DeviceHelperItemsDelete"},
      {4, ChannelKey(plant), "DeviceEdit DeviceHelperItemsBrowse DeviceHelperItemsCopy"},
      {2, ChannelKey(plant), "DeviceHelperItemsCopy"},
      {5, BranchKey(plant, "A"), "DeviceHelperItemRename DeviceHelperItemsCopy DeviceHelperItemsDelete"},
      {5, GroupsKey, "GroupNew"},
      {3, GroupsKey, ""},
      {5, MakeGroupKey(DefaultGroup), "GroupEdit GroupDelete"},
      {5, MakeGroupChannelKey(DefaultGroup, plant), ""},
      {5, UnitClassesKey, ""},
      {5, ViewClassesKey, "UnitClassViewNew"},
      {5, StructuresKey, "StructureNew"},
      {3, MakeStructureKey(structure), "StructureEdit"},
  };
  for (const auto& [level, key, tools] : cases) {
    // Declared inside the loop so that the level ends with its round and the next case sets its
    // own.
    const RightsLevel rights(level);
    ClickNode(key, Qt::RightButton);
    EXPECT_EQ(OfferedTools().join(' ').remove("mnu"), (tools + " ShowEditor").trimmed())
        << key << " at " << level;
    EXPECT_EQ(Window().tdbI.Column(1).Locked, level < 3);
  }

  const RightsLevel all(5);
  ClickNode(ChannelKey(plant));
  OpenMenuOf("mnuItemNew");
  EXPECT_THAT(OfferedTools(), ElementsAre("mnuItemNew", "mnuItemEdit"));
  // Before this click no row is selected, and the menu has only New and Edit. Copy and Delete need
  // a selected row.
  Items().ClickSelector(0);
  OpenMenuOf("mnuItemNew");
  EXPECT_THAT(OfferedTools(), ElementsAre("mnuItemNew", "mnuItemEdit", "mnuItemCopy", "mnuItemDelete"));
}

TEST_F(ConnectTest, AMenuThatStayedClosedOpensOnceItOffersACommand) {
  const int structure = project.AddStructure("Motor");
  Start();
  for (const bool byKey : {false, true}) {
    const auto open = [&](const QString& key) {
      ClickNode(key);
      if (byKey) {
        Window().tdbS.setFocus();  // where the keys of the menu bar work
        Press(Qt::Key_T, Qt::AltModifier);
      } else {
        OpenMenuOf("mnuStructMemberNew");
      }
      return OfferedTools();
    };
    // The order matters: the menu first has nothing to offer and stays closed, and this must not
    // keep it closed for the next node. Both ways of opening it, by key and directly, go through
    // the same pair.
    EXPECT_THAT(open(StructuresKey), IsEmpty()) << "by key " << byKey;
    EXPECT_THAT(open(MakeStructureKey(structure)), ElementsAre("mnuStructMemberNew")) << "by key " << byKey;
  }
}

}  // namespace
}  // namespace quorvix
