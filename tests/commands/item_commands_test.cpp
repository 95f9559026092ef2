/*
 * Runs the editor's item commands through menus, keys and scripted dialogs, and checks the project
 * file as well as the tree and the list. The fixture provides one channel, and the editor starts
 * with the first Show or RenameBranch, so a test prepares its rows before that. Dialog steps are
 * queued before the command that opens them; a message that follows a dialog is queued after it.
 * Many tests let a trigger or a name conflict stop part of a command, to show what is kept and
 * what is undone.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include "dialogs/bit_word_dialogs.h"
#include "dialogs/branch_name_dialog.h"
#include "dialogs/item_dialog.h"
#include "dialogs/new_items_dialog.h"
#include "model/new_items.h"
#include "support/editor_test.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

using testing::ElementsAre;

class ItemCommandsTest : public EditorTest {
 protected:
  // After each test the tree, which the commands update piece by piece, must equal one filled anew
  // from the file.
  void TearDown() override { EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path())); }

  void Show(const QString& branch = {}) {
    if (!Session()) Start();
    ClickNode(branch.isEmpty() ? ChannelKey(channel) : BranchKey(channel, branch));
  }

  void RenameBranch(const QString& path, const QString& newPart, const QString& message = {}) {
    RenameBranch(channel, path, newPart, message);
  }

  // The dialog opens with the last part of the path selected, so Delete empties the box first and
  // an empty newPart takes this level out of the names.
  void RenameBranch(int in, const QString& path, const QString& newPart, const QString& message = {}) {
    if (!Session()) Start();
    ClickNode(BranchKey(in, path));
    script.Expect<FItemStructEditor>([&](FItemStructEditor& dialog) {
      EXPECT_EQ(dialog.TxtName->selectedText(), path.section('.', -1));
      Press(Qt::Key_Delete);
      Type(newPart);
      Press(Qt::Key_Return);
    });
    if (!message.isEmpty()) script.ExpectMessage(message);
    ChooseFromNodeMenu(BranchKey(in, path), "mnuDeviceHelperItemRename");
  }

  /// Renames the branch A of a channel of its own for each case, whose items all have index texts.
  void RenameBranchesInCases(bool aliasOff) {
    struct Case {
      QStringList names;
      QString newPart;
      QStringList renamed;
      QString refused;  ///< a new name that the file refuses
    };
    // In the last case the file refuses "C.y": "A.y" keeps its name, while the items before and
    // after it are renamed all the same.
    const Case cases[] = {
        {{"A.x", "A.Öl", "A.\"1\\2\t", "B.y"}, "Wärme", {"Wärme.x", "Wärme.Öl", "Wärme.\"1\\2\t", "B.y"}},
        // taken in other letters than ASCII ones, which SQLite does not fold
        {{"A.x", "A.y", "WÄRME.x"}, "Wärme", {"Wärme.x(1)", "Wärme.y", "WÄRME.x"}},
        {{"A.öl", "B.ÖL"}, "B", {"B.öl(1)", "B.ÖL"}},
        {{"A.Tür", "A.TÜR"}, "B", {"B.Tür", "B.TÜR(1)"}},  // by one that has moved before
        {{"A.x", "A.y", "A.z"}, "C", {"C.x", "A.y", "C.z"}, "C.y"},
    };
    std::vector<int> channels;
    for (const Case& c : cases) {
      channels.push_back(project.AddChannel("Plant" + QString::number(channels.size())));
      // The items get consecutive IDs from the first one on, which the loop below relies on.
      const int first = project.AddItems(channels.back(), c.names);
      for (int id = first; id < first + c.names.size(); ++id) project.AddIndexText(id, "de", "en");
      if (!c.refused.isEmpty()) project.Refuse("UPDATE ON TpdbItems WHEN NEW.Name = '" + c.refused + "'");
    }
    // Has to come before the first RenameBranch, which starts the editor.
    if (aliasOff) project.SwitchAliasOff();

    for (size_t number = 0; number < std::size(cases); ++number) {
      const Case& c = cases[number];
      SCOPED_TRACE(c.names.join(' '));
      const int in = channels[number];
      RenameBranch(in, "A", c.newPart, c.refused.isEmpty() ? QString() : "\nA.y");
      EXPECT_EQ(project.ItemNames(in), c.renamed);
      // Each item's index text must bear the channel's and the item's current names, for instance
      // "Plant0.Wärme.x", also where the item has kept its name. COLLATE BINARY makes a difference
      // in case count.
      EXPECT_EQ(project.Count("TpdbItems i JOIN TidxTexts t ON t.ID = TextID WHERE DeviceID = ? "
                              "AND t.Name = 'Plant' || ? || '.' || i.Name COLLATE BINARY",
                              {in, static_cast<int>(number)}),
                c.names.size());
    }
    // With aliases a rename changes Name and leaves ItemAccess alone. The cases rename 3, 2, 1, 2
    // and 2 items, which makes 10; without aliases both fields change together and none differ.
    EXPECT_EQ(project.Count("TpdbItems WHERE Name IS NOT ItemAccess COLLATE BINARY"), aliasOff ? 0 : 10);
  }

  /// The step is followed by OK.
  void EditItem(const std::function<void(FItem&)>& step, const QString& message = {}) {
    // Edits the item that is current in the list. References are enough here, because the dialog
    // has closed before this function returns.
    script.Expect<FItem>([&](FItem& dialog) {
      step(dialog);
      dialog.CmdOk->click();
    });
    if (!message.isEmpty()) script.ExpectMessage(message);
    ChooseFromMenuBar("mnuItemEdit");
    script.ExpectDone();
  }

  QStringList Names() { return project.ItemNames(channel); }

  const int channel = project.AddChannel("Plant");
};

TEST_F(ItemCommandsTest, AddCopyPasteAndDeleteRows) {
  project.AddItems(channel, {"A.B.x", "A.B.y", "C.0"});
  Show("A.B");
  // Copying keeps the order of the selection, so "y" is pasted before "x".
  Items().SelectRows({1, 0});
  ChooseFromMenuBar("mnuItemCopy");

  Window().tdbI.Tag = "Name";  // so that a new row is not the last
  Show("C");
  ChooseFromMenuBar("mnuItemPaste");
  // The first paste has taken the names, so this one has to add "Copy of" to the last part.
  ChooseFromMenuBar("mnuItemPaste");
  ChooseFromMenuBar("mnuItemNew");
  EXPECT_THAT(Names().mid(3), ElementsAre("C.y", "C.x", "C.Copy of y", "C.Copy of x", "C.1"));
  // "C.0" and the five new items.
  EXPECT_EQ(Window().tdbI.RowCount(), 6);
  EXPECT_EQ(Window().tdbI.CurrentBookmark(), project.ItemId("C.1"));

  Window().tdbI.SelectAll();
  script.ExpectMessage("delete 6 Items", QMessageBox::Cancel);
  ChooseFromMenuBar("mnuItemDelete");
  // All eight are still there: the three from the start and the five added.
  EXPECT_EQ(Names().size(), 8);
  EXPECT_FALSE(Commands().clipboards.ItemClipboardFilled());

  script.ExpectMessage("delete 6 Items");
  ChooseFromMenuBar("mnuItemDelete");
  EXPECT_THAT(Names(), ElementsAre("A.B.x", "A.B.y"));
  // Branch C has gone with its last item, so another branch of the channel is selected.
  EXPECT_EQ(Window().PID, BranchKey(channel, "A"));
}

TEST_F(ItemCommandsTest, CopyPasteAndDeleteBranchesByKeysInTheTree) {
  // "A.BC.z" shares its first letters with branch A.B, and the item "A.B" shares its full name;
  // neither belongs to the branch. ".n" has an empty first part.
  project.AddItems(channel, {"A.B.x", "A.BC.z", "A.B.C.w", "A.B", ".n"});
  const int other = project.AddChannel("Other");
  Show("A.B");
  Press(Qt::Key_C, Qt::ControlModifier);
  ClickNode(ChannelKey(other));
  Press(Qt::Key_V, Qt::ControlModifier);
  // A copied branch loses what stands before its own name, so "A.B.x" arrives as "B.x".
  EXPECT_THAT(project.ItemNames(other), ElementsAre("B.x", "B.C.w"));

  // The channel's own node copies all of its items under their full names.
  Show();
  Press(Qt::Key_C, Qt::ControlModifier);
  ClickNode(ChannelKey(other));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(project.ItemNames(other).mid(2), Names());

  Show("A.B");
  script.ExpectMessage("delete 2 Items");
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_THAT(Names(), ElementsAre("A.BC.z", "A.B", ".n"));
  EXPECT_EQ(Window().PID, SelectedKey());
  // The selection has gone to the neighbouring branch A.BC, as its only item is listed.
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("A.BC.z"));
}

TEST_F(ItemCommandsTest, RenamingABranchMovesItsItemsAndShowsThem) {
  const int first = project.AddItems(channel, {"A.B.x", "A.B.C.x", "A.BC.z", "A.D.C.x"});
  project.AddIndexText(first, "Pegel", "Level");

  // "A.B.x" becomes "A.B.C.x", which another item holds until it becomes "A.B.C.C.x" itself. As
  // both move, no number is needed.
  RenameBranch("A.B", "B.C");  // into a name that is only just being given up
  EXPECT_THAT(Names(), ElementsAre("A.B.C.x", "A.B.C.C.x", "A.BC.z", "A.D.C.x"));
  // Here "A.D.C.x" belongs to an item that stays, so the one moving in gets "(1)".
  RenameBranch("A.B", "D");
  EXPECT_THAT(Names(), ElementsAre("A.D.C.x(1)", "A.D.C.C.x", "A.BC.z", "A.D.C.x"));
  // An empty part joins the branch to its parent: "A.D.C.x" becomes "A.D.x".
  RenameBranch("A.D.C", "");
  EXPECT_EQ(Window().PID, BranchKey(channel, "A.D"));
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("A.D.x(1)", "A.D.x"));
  RenameBranch("A", "");
  EXPECT_THAT(Names(), ElementsAre("D.x(1)", "D.C.x", "BC.z", "D.x"));
  // The items of a top branch that is dissolved move up to the channel, which is then selected.
  EXPECT_EQ(Window().PID, ChannelKey(channel));

  // After four renames ItemAccess still has the first name, whereas the index text has followed
  // the item.
  EXPECT_EQ(project.ItemField(first, "ItemAccess"), Value("A.B.x"));
  EXPECT_THAT(project.Rows("SELECT Name FROM TidxTexts"), ElementsAre("Plant.D.x(1)"));
}

TEST_F(ItemCommandsTest, RenamedItemsGetNumbersOnlyWhereTheirNamesAreTaken) {
  RenameBranchesInCases(false);
}

TEST_F(ItemCommandsTest, WithoutTheAliasFunctionRenamedItemsTakeTheNameInBothFields) {
  RenameBranchesInCases(true);
}

TEST_F(ItemCommandsTest, AnItemThatCannotBeRenamedKeepsItsNameAndIsNamed) {
  // 255 characters in all. Branch "AB" would make it 256, which is refused; the items on either
  // side are renamed nonetheless.
  const QString longName = "A." + QString(253, 'n');
  project.AddItems(channel, {"A.x", longName, "A.y"});
  project.SwitchAliasOff();

  RenameBranch("A", "AB", longName);
  EXPECT_THAT(Names(), ElementsAre("AB.x", longName, "AB.y"));
  EXPECT_EQ(project.Count("TpdbItems WHERE Name <> ItemAccess"), 0);
}

// The dialog's entries go to the item, its index text, its simulation and its TpdbAlign row. If
// one write fails, none of the others may stay.
TEST_F(ItemCommandsTest, TheDialogWritesAllThatBelongsToTheItemOrNothing) {
  const int item = project.AddItem(channel, "x");
  const int structure = project.AddStructure("Motor");
  const auto fillIn = [&](FItem& dialog) {
    Type("y");
    dialog.cmbDataType->setCurrentText("Motor");
    dialog.txtItemText->setText("Level");
    dialog.txtMaxVal->setText("1,5");
    dialog.txtOptions->setText("&H1F");
    dialog.chkRedundancy->click();
    dialog.cmbSimulationFunction->setCurrentIndex(1);
  };
  const auto stored = [&] {
    // The left joins keep the item's row when it has no text, simulation or alignment. MaxVal is
    // doubled so that 1.5 comes out as the whole number 3.
    return project.Rows(
        "SELECT i.Name, StructID, WriteThru, MaxVal * 2, Options, t.Name, L1033, SimulationFunction, "
        "a.ItemID "
        "FROM TpdbItems i LEFT JOIN TidxTexts t ON t.ID = TextID LEFT JOIN TpdbSimulation s ON s.ItemID = "
        "i.ID "
        "LEFT JOIN TpdbAlign a ON a.ItemID = i.ID");
  };
  const QStringList before = stored();
  Show();

  // Refuses the update of the item itself, so an index text written in the same step has to
  // disappear as well.
  project.Execute("CREATE TRIGGER refusal BEFORE UPDATE ON TpdbItems BEGIN SELECT RAISE(ABORT, 'no'); END");
  EditItem(fillIn, GetResourceText(Text::ItemWriteBackFailed));
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(project.Count("TidxTexts"), 0);
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("x"));

  project.Execute("DROP TRIGGER refusal");
  EditItem(fillIn);
  // "&H1F" is hexadecimal and stored as 31. The last column is the item's ID from TpdbAlign, the
  // row that the redundancy box creates.
  EXPECT_THAT(stored(),
              ElementsAre(QString("y|%1|-1|3|31|Plant.y|Level|Function1|%2").arg(structure).arg(item)));
  EXPECT_EQ(project.Get("SELECT SimulationParameters FROM TpdbSimulation").ToText(),
            Window().CSim.GetDefaultParameters("Function1"));

  EditItem([](FItem& dialog) {
    EXPECT_EQ(dialog.txtOptions->text(), "&H1F");
    dialog.txtOptions->setText("&H8001");
    dialog.chkWriteThru->click();
    dialog.chkRedundancy->click();
    dialog.cmbSimulationFunction->setCurrentIndex(0);
  });
  // The field is a signed 16-bit number: &H8001 is 32769, and minus 65536 that gives -32767. The
  // dialog turns it back into "&H8001" below.
  EXPECT_EQ(project.ItemField(item, "Options"), Value(-32767));
  EditItem([&](FItem& dialog) {
    EXPECT_FALSE(dialog.chkWriteThru->isChecked());
    EXPECT_EQ(dialog.txtOptions->text(), "&H8001");
    // Queued within the outer step, since the click below opens this dialog on top of the first.
    script.Expect<FItemOptions>([](FItemOptions& options) {
      EXPECT_TRUE(options.checkBoxes[0]->isChecked());
      EXPECT_FALSE(options.checkBoxes[1]->isChecked());
      options.CmdOk->click();
    });
    dialog.cmdChooseOptions->click();
    // Accepting builds the text from the check boxes, so the high bit of "&H8001" is lost and
    // "&H1" remains.
    EXPECT_EQ(dialog.txtOptions->text(), "&H1");
  });
  // The first simulation entry and a cleared redundancy box delete the rows instead of emptying
  // them.
  EXPECT_EQ(project.Count("TpdbSimulation") + project.Count("TpdbAlign"), 0);
}

// Changing only the name must not cost the item its unknown function and parameters; choosing the
// first entry removes them.
TEST_F(ItemCommandsTest, TheDialogKeepsASimulationThatTheCatalogueLacks) {
  const int item = project.AddItem(channel, "x");
  project.Execute("INSERT INTO TpdbSimulation VALUES (?, 'Function99', '1;2')", {item});
  Show();

  EditItem([](FItem&) { Type("y"); });
  EXPECT_THAT(project.Rows("SELECT SimulationFunction, SimulationParameters FROM TpdbSimulation"),
              ElementsAre("Function99|1;2"));
  EditItem([](FItem& dialog) { dialog.cmbSimulationFunction->setCurrentIndex(0); });
  EXPECT_EQ(project.Count("TpdbSimulation"), 0);
}

TEST_F(ItemCommandsTest, TheDialogRefusesDuplicatesAlsoAfterANestedDialog) {
  project.AddItems(channel, {"x", "taken"});
  project.AddItem(project.AddChannel("Other"), "elsewhere");
  Show();

  EditItem([&](FItem& dialog) {
    // Names are compared without regard to case, item IDs with it. "TAKEN" in both boxes therefore
    // offends only by its name, while "taken" offends by both.
    const std::tuple<const char*, const char*, Text, QLineEdit*> cases[] = {
        {"taken", "x", Text::ItemNameInUse, dialog.TxtName},
        {"TAKEN", "TAKEN", Text::ItemNameInUse, dialog.TxtName},
        {"x", "taken", Text::ItemIDInUse, dialog.txtItemAccess},
        {"taken", "taken", Text::ItemNameAndIDInUse, dialog.txtItemAccess},
    };
    for (const auto& [name, itemId, message, box] : cases) {
      dialog.TxtName->setText(name);
      dialog.txtItemAccess->setText(itemId);
      // A nested dialog is accepted before each OK, and the check for duplicates must still work
      // and hold the outer dialog open.
      script.Expect<FDefaultMode>([](FDefaultMode& mode) {
        mode.checkBoxes[1]->setChecked(true);
        mode.accept();
      });
      dialog.cmdChooseDefaultMode->click();
      script.ExpectMessage(GetResourceText(message));
      dialog.CmdOk->click();
      EXPECT_EQ(dialog.focusWidget(), box);
    }
    // Only another channel has this name, so it is free here; the OK that EditItem adds then
    // closes the dialog.
    dialog.TxtName->setText("elsewhere");
    dialog.txtItemAccess->setText("x");
  });
  EXPECT_THAT(project.Rows("SELECT Name, DefaultMode FROM TpdbItems WHERE ID = 1"),
              ElementsAre("elsewhere|2"));
}

TEST_F(ItemCommandsTest, WithoutTheAliasFunctionTheNameFollowsTheItemID) {
  project.AddItems(channel, {"A.x", "Kühler"});
  project.SwitchAliasOff();
  // The dialog also has to manage with a project that lacks these two tables.
  project.Execute("DROP TABLE TpdbSimulation");
  project.Execute("DROP TABLE TpdbAlign");
  Show("A");

  EditItem([&](FItem& dialog) {
    // Matches "Kühler" although the umlaut differs in case too. As the name follows the ID, both
    // are reported as taken.
    dialog.txtItemAccess->setText("KÜHLER");
    script.ExpectMessage(GetResourceText(Text::ItemNameAndIDInUse));
    dialog.CmdOk->click();
    dialog.txtItemAccess->setText("B.y");
  });
  EXPECT_THAT(project.Rows("SELECT Name, ItemAccess FROM TpdbItems WHERE ID = 1"), ElementsAre("B.y|B.y"));
  // The new name has moved the item to another branch, and the window follows it.
  EXPECT_EQ(Window().PID, BranchKey(channel, "B"));
}

// Red rows repeat an item of the channel or an earlier row, in whatever case, and are not written.
// The yellow row is an ID that the tool cannot interpret; it is written, with data type 0.
TEST_F(ItemCommandsTest, NewItemsAreCompletedByTheToolAndDuplicatesLeftOut) {
  project.Execute("UPDATE TpdbDevices SET CreateItems = 1, ProgIDConfigTool = 'Brenntal.AddressConfig'");
  project.AddItems(channel, {"Input.W9", "Input.B1"});
  Show("Input");

  script.Expect<FNewItemVAZUR>([](FNewItemVAZUR& dialog) {
    const auto append = [](const QString& itemId) {
      Press(Qt::Key_F8);
      Type(itemId);
    };
    Press(Qt::Key_F8);  // Input.W10
    Press(Qt::Key_F8);  // the same again
    append("input.b1");
    append("INPUT.W10");
    append("nonsense");
    append("Data.D0,4");
    Press(Qt::Key_Tab);
    // Typed into the data type's column. VT_UI4 is 19, and the row added next takes it over.
    Type("VT_UI4");
    Press(Qt::Key_Return);
    Press(Qt::Key_F8);

    QStringList marks;
    for (int row = 0; row < dialog.tdb->RowCount(); ++row) {
      const QColor color = dialog.tdb->FetchRowStyle(row).background;
      marks << (color == Qt::red ? "red" : color == Qt::yellow ? "yellow" : "");
    }
    EXPECT_THAT(marks, ElementsAre("", "red", "red", "red", "yellow", "", ""));
    dialog.CmdOk->click();
  });
  ChooseFromMenuBar("mnuItemNewVAZUR");

  // The IDs 1 and 2 are the items prepared above. "Data.D0,4" gets field size 4 from the number
  // after its comma, and the proposed "Data.D0,5" gets 5.
  EXPECT_THAT(
      project.Rows("SELECT Name, DataType, AccessRights, FieldSize, GroupID FROM TpdbItems "
                   "JOIN TpdbConnections ON ItemID = ID WHERE ID > 2 AND Name = ItemAccess ORDER BY ID"),
      ElementsAre("Input.W10|2|1|0|1", "nonsense|0|3|0|1", "Data.D0,4|19|3|4|1", "Data.D0,5|19|3|5|1"));
  // The list shows branch Input with its two old items and "Input.W10"; the other new ones lie
  // elsewhere.
  EXPECT_EQ(Window().tdbI.RowCount(), 3);

  // A tool that cannot be created leads to two messages in this order and no dialog.
  project.Execute("UPDATE TpdbDevices SET ProgIDConfigTool = 'No.Such'");
  script.ExpectMessage(GetResourceText(Text::ConfiguratorMissing));
  script.ExpectMessage(GetResourceText(Text::NewItemsInitFailed));
  ChooseFromMenuBar("mnuItemNewVAZUR");
}

// Leading zeros stay as they are and only the number behind them is raised, so "A009" becomes
// "A0010" and grows by a digit. Numbers may exceed 32 bits, but the one with eleven nines comes
// back unchanged, as does an ID without a number.
TEST(NextItemID, RaisesTheNumberAtTheEnd) {
  const std::pair<const char*, const char*> cases[] = {
      {"A007", "A008"},
      {"A009", "A0010"},
      {"0099", "00100"},
      {"Motor", "Motor"},
      {"X2147483647", "X2147483648"},
      {"X99999999999", "X99999999999"},
  };
  for (const auto& [last, next] : cases) EXPECT_EQ(NextItemID(last), next);
}

}  // namespace
}  // namespace quorvix
