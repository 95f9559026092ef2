#include "model/record_operations.h"

#include <QRandomGenerator>

#include "model/alias_function.h"
#include "model/item_query.h"
#include "model/node_key.h"
#include "model/object_operations.h"
#include "model/tree_nodes.h"
#include "support/bulk_comparison.h"
#include "support/language.h"
#include "support/project.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

using testing::ElementsAre;

struct Records : testing::Test {
  Records() { InstallLanguage(LcidEnglish); }

  /// Opens the editor on the channel's node.
  EditorState& Open() {
    editor.emplace(project.Path());
    editor->PID = channelKey;
    return *editor;
  }

  Recordset& Item(int id) {
    Recordset& items = editor->ADOOPC.rstabOPCItems;
    items.MoveTo(id);
    return items;
  }

  testing::AssertionResult TreeIsFresh() { return EqualsFreshFill(editor->tree, project.Path()); }

  TestProject project;
  const int channel = project.AddChannel("Plc");
  const QString channelKey = MakeChannelKey(channel, ".", 0);
  std::optional<FilledTree> editor;
};

TEST_F(Records, NewItemsTakeTheFirstFreeNumberAndJoinTheDefaultGroup) {
  project.AddItems(channel, {"0", "1", "3", "A.1"});
  EditorState& state = Open();
  const int two = AddNewItem(state);
  const int four = AddNewItem(state);
  EXPECT_EQ(project.ItemField(two, "ItemAccess"), "2");
  EXPECT_THAT(project.Rows("SELECT GroupID FROM TpdbConnections WHERE ItemID = ?", {two}), ElementsAre("1"));

  DeleteItem(state, four);
  AddNewItem(state);
  project.Execute("DELETE FROM TpdbItems WHERE Name = '1'");
  AddNewItem(state);
  state.PID = MakeItemBranchKey(channelKey, "A");
  AddNewItem(state);
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("0", "3", "A.1", "2", "4", "1", "A.0"));

  state.PID = MakeGroupKey(channel);
  EXPECT_EQ(FailureOf([&] { AddNewItem(state); }), ErrorCode::NotFound);
}

TEST_F(Records, ACopyHasTheSourcesFieldsButItsOwnNameAndText) {
  const int source = project.AddItem(project.AddChannel("Other"), "Kühler");
  project.Execute("UPDATE TpdbItems SET Comment = 'c', MaxVal = 2.5, Enabled = 0, ItemAccess = 'DB1'");
  project.Execute("INSERT INTO TpdbAlign VALUES (?)", {source});
  project.AddIndexText(source, "de", "en");
  project.AddItem(channel, "A.KÜHLER");
  EditorState& state = Open();

  state.PID = MakeItemBranchKey(channelKey, "A");
  PasteItems(state, {{source, "Kühler"}, {999, "gone"}, {source, "Kühler"}});
  PasteItems(state, {{source, "Kühler"}});
  EXPECT_THAT(
      project.Rows("SELECT i.Name, ItemAccess, Comment, MaxVal, Enabled, t.Name, L1031, L1033, GroupID "
                   "FROM TpdbItems i JOIN TidxTexts t ON t.ID = TextID JOIN TpdbConnections ON ItemID = i.ID "
                   "ORDER BY i.ID"),
      ElementsAre("Kühler|DB1|c|2.5|0|Other.Kühler|de|en|1",
                  "A.Copy of Kühler|DB1|c|2.5|0|Plc.A.Copy of Kühler|de|en|1",
                  "A.copy(2) of Kühler|DB1|c|2.5|0|Plc.A.copy(2) of Kühler|de|en|1",
                  "A.copy(3) of Kühler|DB1|c|2.5|0|Plc.A.copy(3) of Kühler|de|en|1"));
  EXPECT_EQ(project.Count("TpdbAlign"), 1);
}

// Items are copied at once unless the file refuses that.
TEST_F(Records, CopiesWrittenAtOnceAreThoseWrittenOneByOne) {
  const StatementWatch watch;
  for (const bool aliasOff : {false, true}) {
    SCOPED_TRACE(aliasOff ? "alias off" : "alias on");
    std::array<TestProject, 2> files;
    std::array<QStringList, 2> trees;
    for (size_t oneByOne : {0, 1}) {
      TestProject& file = files[oneByOne];
      const int plc = file.AddChannel("Plc");
      const int first =
          file.AddItems(plc, {"Kühler", "x", "B.KÜHLER", "B.Copy of x", "B.x", "y", "B.KÜHLERX"});
      file.AddIndexText(first, "de", "en");
      file.Execute("UPDATE TpdbItems SET TextID = 999 WHERE Name = 'x'");
      file.Execute(
          "UPDATE TpdbItems SET TextID = NULL, Enabled = 0, MaxVal = 2.5, Comment = char(0) WHERE Name = "
          "'y'");
      if (aliasOff) file.SwitchAliasOff();
      if (oneByOne) {
        ForceOneByOne(file);
      } else {
        LogManyRows(file, {"INSERT"});
      }

      FilledTree editor(file.Path());
      editor.PID = MakeItemBranchKey(MakeChannelKey(plc, ".", 0), "B");
      const std::vector<IdNameEntry> clipboard{
          {first, "Kühler"},     {first, "Kühler"},     {first + 1, "x"},  {999, "gone"},
          {first + 1, "x"},      {first + 5, "y"},      {first + 5, "Öl"}, {first + 5, "ÖL"},
          {first + 5, "\"\\\t"}, {first + 5, "Kühlerx"}};
      PasteItems(editor, clipboard);
      PasteItems(editor, clipboard);
      EXPECT_TRUE(EqualsFreshFill(editor.tree, file.Path()));
      EXPECT_EQ(WroteManyRows(file), !oneByOne);
      trees[oneByOne] = TreeSnapshot(editor.tree, RootKey);
    }
    EXPECT_TRUE(SameContents(ContentsOf(files[0].db), ContentsOf(files[1].db)));
    EXPECT_EQ(trees[0], trees[1]);
    EXPECT_THAT(
        files[0].Rows("SELECT Name FROM TpdbItems WHERE ID > 7"),
        ElementsAre("B.Copy of Kühler", "B.copy(2) of Kühler", "B.copy(2) of x", "B.copy(3) of x", "B.y",
                    "B.Öl", "B.Copy of ÖL", "B.\"\\\t", "B.Copy of Kühlerx", "B.copy(3) of Kühler",
                    "B.copy(4) of Kühler", "B.copy(4) of x", "B.copy(5) of x", "B.Copy of y",
                    "B.copy(2) of Öl", "B.copy(3) of ÖL", "B.Copy of \"\\\t", "B.copy(2) of Kühlerx"));
  }
}

// The second refuses a write that only the copy of an item with an index text makes.
TEST_F(Records, ARefusedCopyLeavesNothingAndKeepsThoseBeforeIt) {
  for (const char* refused :
       {"INSERT ON TpdbConnections WHEN (SELECT Name FROM TpdbItems WHERE ID = NEW.ItemID) = 'Y.b'",
        "UPDATE OF TextID ON TpdbItems"}) {
    SCOPED_TRACE(refused);
    TestProject file;
    const int plc = file.AddChannel("Plc");
    const int first = file.AddItems(plc, {"a", "b", "c"});
    file.AddIndexText(first + 1, "de", "en");
    file.SwitchAliasOff();
    file.Refuse(refused);
    FilledTree state(file.Path());
    state.PID = MakeChannelKey(plc, ".", 0);

    EXPECT_EQ(FailureOf([&] {
                PasteItems(state, {{first, "X.a"}, {first + 1, "Y.b"}, {first + 2, "Z.c"}});
              }),
              ErrorCode::Database);
    EXPECT_THAT(file.Rows("SELECT ItemAccess FROM TpdbItems ORDER BY ID"), ElementsAre("a", "b", "c", "X.a"));
    EXPECT_EQ(file.Count("TidxTexts"), 1);
    EXPECT_TRUE(EqualsFreshFill(state.tree, file.Path()));
  }
}

// Once a file holds the highest ID, SQLite picks those of new rows at random and beyond an int: they do not
// follow each other, so the copies cannot be told from the last one and are added one by one.
// There SQLite picks the IDs of new rows at random, so that they tell neither how many rows were added nor in
// which order.
TEST_F(Records, AFileThatHoldsTheHighestIdTakesEveryCopyIntoTheDefaultGroup) {
  const QStringList names = NumberedNames("a%1", 10);
  const int first = project.AddItems(channel, names);
  for (int i = 0; i < names.size(); ++i) project.AddIndexText(first + i, names[i], names[i]);
  project.HoldTheHighestItemId();
  EditorState& state = Open();

  std::vector<IdNameEntry> clipboard;
  clipboard.reserve(names.size());
  for (int i = 0; i < names.size(); ++i) clipboard.push_back({first + i, names[i]});
  // Without a trigger, and with one, after which the insert returns the new IDs.
  for (const char* branch : {"B", "C"}) {
    state.PID = MakeItemBranchKey(channelKey, branch);
    EXPECT_NO_THROW(PasteItems(state, clipboard));
    EXPECT_THAT(project.Rows("SELECT Name, GroupID, (SELECT L1031 FROM TidxTexts WHERE ID = TextID) "
                             "FROM TpdbItems LEFT JOIN TpdbConnections ON ItemID = ID "
                             "WHERE Name LIKE ? || '.%' ORDER BY Name",
                             {branch}),
                testing::ElementsAreArray(NumberedNames(QString(branch) + ".a%1|1|a%1", 10)))
        << branch;
    EXPECT_TRUE(TreeIsFresh());
    project.Execute("CREATE TRIGGER IF NOT EXISTS Seen AFTER INSERT ON TpdbItems BEGIN SELECT 1; END");
  }
}

TEST_F(Records, PastedMembersAreNamedWithinTheirNewStructure) {
  project.AddStructure("Range", {"Min"});
  const int target = project.AddStructure("Motor");
  project.Execute("UPDATE TpdbStructMembers SET DataType = 4, TextID = ?",
                  {project.Insert("INSERT INTO TidxTexts (Name, L1033) VALUES ('Range.Min', 'low')")});
  EditorState& state = Open();

  state.PID = MakeStructureKey(target);
  PasteStructMembers(state, {1, 1});
  EXPECT_THAT(
      project.Rows("SELECT m.ParentID, m.Name, DataType, t.Name, L1033 FROM TpdbStructMembers m "
                   "JOIN TidxTexts t ON t.ID = TextID ORDER BY m.ID"),
      ElementsAre("1|Min|4|Range.Min|low", "2|Min|4|Motor.Min|low", "2|Copy of Min|4|Motor.Copy of Min|low"));
}

TEST_F(Records, DeletingABranchTakesAllThatBelongsToItsItems) {
  const int first = project.AddItems(channel, {"A.x", "A.B.y", "AB.z", "a.w", "A"});
  for (int id = first; id < first + 5; ++id) project.AddIndexText(id, "de", "en");
  project.Execute("INSERT INTO TpdbConnections SELECT 2, ID FROM TpdbItems");
  project.Execute("INSERT INTO TpdbAlign SELECT ID FROM TpdbItems");
  project.Execute("INSERT INTO TpdbSimulation (ItemID) SELECT ID FROM TpdbItems");
  EditorState& state = Open();

  DeleteAllItems(state, MakeItemBranchKey(channelKey, "A"));
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("AB.z", "a.w", "A"));
  for (const char* table : {"TidxTexts", "TpdbAlign", "TpdbSimulation"})
    EXPECT_EQ(project.Count(table), 3) << table;
  EXPECT_EQ(project.Count("TpdbConnections"), 6);
  EXPECT_TRUE(TreeIsFresh());
}

// Also an item that is listed twice, and one that is gone but whose rows are still there.
TEST_F(Records, ItemsOfSeveralChannelsGoWithTheirRowsAndBranches) {
  const int other = project.AddChannel("Other");
  const int first = project.AddItems(channel, {"A.x", "A.B.y", "A.z"});
  const int elsewhere = project.AddItems(other, {"A.x", "C.w"});
  for (int id = first; id <= elsewhere + 1; ++id) project.AddIndexText(id, "de", "en");
  project.Execute("INSERT INTO TpdbAlign SELECT ID FROM TpdbItems");
  project.Execute("INSERT INTO TpdbSimulation (ItemID) SELECT ID FROM TpdbItems");
  project.Execute("DELETE FROM TpdbItems WHERE ID = ?", {elsewhere + 1});
  EditorState& state = Open();

  DeleteItems(state, {first + 1, elsewhere, first + 1, elsewhere + 1, first});
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("A.z"));
  EXPECT_THAT(project.ItemNames(other), ElementsAre());
  EXPECT_THAT(project.Rows("SELECT Name FROM TidxTexts ORDER BY ID"), ElementsAre("Plc.A.z", "Other.C.w"));
  for (const char* table : {"TpdbAlign", "TpdbSimulation", "TpdbConnections"})
    EXPECT_THAT(project.Rows(QString("SELECT ItemID FROM ") + table), ElementsAre(QString::number(first + 2)))
        << table;
  EXPECT_TRUE(TreeIsFresh());
}

TEST_F(Records, ARefusedDeleteEndsTheRunAndKeepsTheItemsBeforeIt) {
  const int first = project.AddItems(channel, {"A.a", "A.b", "B.c"});
  for (int id = first; id < first + 3; ++id) project.AddIndexText(id, "de", "en");
  project.Refuse(QString("DELETE ON TpdbConnections WHEN OLD.ItemID = %1").arg(first + 1));
  EditorState& state = Open();

  EXPECT_EQ(FailureOf([&] { DeleteItems(state, {first + 2, first + 1, first}); }), ErrorCode::Database);
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("A.a", "A.b"));
  EXPECT_THAT(project.Rows("SELECT Name FROM TidxTexts ORDER BY ID"), ElementsAre("Plc.A.a", "Plc.A.b"));
  EXPECT_EQ(project.Count("TpdbConnections"), 2);
  EXPECT_TRUE(TreeIsFresh());
}

// Also the members and units that this editor has never read, which another program may just have added.
TEST_F(Records, AStructureOrAUnitClassGoesWithAllItsMembersOrUnitsOrNotAtAll) {
  struct Kind {
    QString table;
    QString childTable;
    QString childKey;
    void (*erase)(EditorState&, int);
  };
  EditorState& state = Open();
  for (const Kind& kind : {Kind{"TpdbStructDefs", "TpdbStructMembers", "Name", DeleteStructure},
                           Kind{"TpdbUnitClasses", "TpdbUnits", "SwitchID", DeleteUnitClass}}) {
    SCOPED_TRACE(kind.table);
    const int gone = project.Insert("INSERT INTO " + kind.table + " (Name) VALUES ('Gone')");
    const int kept = project.Insert("INSERT INTO " + kind.table + " (Name) VALUES ('Kept')");
    const QString children = kind.childTable + " WHERE ParentID = ?";
    for (const int parent : {gone, gone, kept, kept}) {
      project.Execute("INSERT INTO " + kind.childTable + " (ParentID, " + kind.childKey + ") VALUES (?, ?)",
                      {parent, project.Count(children, {parent})});
    }

    kind.erase(state, gone);
    EXPECT_EQ(project.Count(kind.table + " WHERE ID = ?", {gone}), 0);
    EXPECT_EQ(project.Count(children, {gone}), 0);

    for (const QString& refused : {kind.table, kind.childTable}) {
      project.Execute("CREATE TRIGGER refusal BEFORE DELETE ON " + refused +
                      " BEGIN SELECT RAISE(ABORT, 'refused'); END");
      EXPECT_TRUE(FailureOf([&] { kind.erase(state, kept); })) << refused;
      EXPECT_EQ(project.Count(kind.table + " WHERE ID = ?", {kept}), 1) << refused;
      EXPECT_EQ(project.Count(children, {kept}), 2) << refused;
      project.Execute("DROP TRIGGER refusal");
    }
  }
}

TEST_F(Records, WorkWithoutTheOptionalTablesAndFields) {
  const int item = project.AddItem(channel, "a");
  project.db.ExecuteScript(
      "DROP TABLE TpdbSimulation; DROP TABLE TpdbAlign; ALTER TABLE TpdbItems DROP TextID");
  EditorState& state = Open();

  state.CItemTexts.WriteText(Item(item), "text", LcidGerman);
  Item(item).Update({{"Comment", "c"}});
  PasteItems(state, {{item, "a"}});
  DeleteItem(state, item);
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("Copy of a"));
  SwitchAliasFunction(state, AliasOff);
  EXPECT_EQ(project.Count("TidxTexts"), 0);
}

// Another program may have given items IDs past those of 32 bits.
TEST_F(Records, ItemsWithIDsPast32BitsAreDeletedInAnyOrder) {
  project.AddItems(channel, {"a.x", "b"});
  project.Execute(
      "INSERT INTO TpdbItems (ID, DeviceID, Name, ItemAccess) VALUES "
      "(4611686018427387905, ?1, 'c.y', 'c.y'), (4611686018427387906, ?1, 'd', 'd')",
      {channel});
  EditorState& state = Open();
  state.PID = channelKey;
  DeleteItems(state, {4611686018427387906, 4611686018427387905});
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("a.x", "b"));
  EXPECT_TRUE(TreeIsFresh());
}

TEST_F(Records, ARenameBelowAGroupFollowsTheItemsOwnChannelAndKeepsSharedBranches) {
  const int driver = project.AddChannel("Driver", "/", 3);
  const int item = project.AddItem(driver, "A/B/x");
  project.AddIndexText(item, "de", "en");
  Open().PID = MakeGroupKey(DefaultGroup);
  const QString shared = MakeItemBranchKey(MakeChannelKey(driver, "/", 3), "A");
  editor->tree.SelectTreeNode(shared);

  Item(item).Update({{"Name", "A/D/x"}});
  EXPECT_EQ(editor->tree.GetSelectedTreeNode().key, shared);
  EXPECT_EQ(project.Get("SELECT Name FROM TidxTexts"), "Driver.A/D/x");
  EXPECT_TRUE(TreeIsFresh());

  project.Refuse("UPDATE ON TidxTexts");
  EXPECT_THROW(Item(item).Update({{"Name", "E/x"}}), Error);
  EXPECT_EQ(project.ItemField(item, "Name"), "A/D/x");
  EXPECT_TRUE(TreeIsFresh());
}

TEST_F(Records, AfterAnyWriteTheTreeIsThatOfAFreshFill) {
  const int channels[] = {channel, project.AddChannel("Driver", "/", 3), InternalChannel};
  project.Execute("UPDATE TpdbDevices SET HierarchBrowseSeparator = '.' WHERE ID = 0");
  project.Refuse("DELETE ON TpdbConnections WHEN OLD.ItemID % 7 = 0");
  EditorState& state = Open();

  QRandomGenerator random(1);
  const auto anyChannel = [&] { return channels[random.bounded(3)]; };
  const auto anyItem = [&] {
    return 1 + random.bounded(1 + project.Get("SELECT max(ID) FROM TpdbItems").ToInt());
  };
  const auto anyName = [&] {
    QString name;
    for (int parts = 1 + random.bounded(3); parts > 0; --parts)
      name += QStringList{"A.", "a.", "ü.", "Ü/", "B/", ".", "x"}[random.bounded(7)];
    return name;
  };
  const auto named = [&](const QString& name) { return FieldValues{{"Name", name}, {"ItemAccess", name}}; };
  const std::function<void()> writes[] = {
      [&] { AddNewItem(state); },
      [&] { AddItem(state, named(anyName())); },
      [&] {
        PasteItems(state, {{anyItem(), anyName()}, {anyItem(), anyName()}, {anyItem(), anyName()}});
      },
      [&] { Item(anyItem()).Update(named(anyName())); },
      [&] {
        Item(anyItem()).Update({{"DeviceID", anyChannel()}});
      },
      [&] {
        DeleteItems(state, {anyItem(), anyItem(), anyItem()});
      },
      [&] {
        const Transaction rolledBack(state.ADOOPC.OPCVars);
        PasteItems(state, {{anyItem(), anyName()}});
        DeleteItem(state, anyItem());
      },
  };

  for (const int switchview : {AliasOff, AliasOn}) {
    SwitchAliasFunction(state, switchview);
    for (int step = 0; step < 120; ++step) {
      state.PID = FindChannelNode(editor->tree, anyChannel());
      const int write = random.bounded(int{std::size(writes)});
      IgnoreFailure(writes[write]);
      ASSERT_TRUE(TreeIsFresh()) << "step " << step << ", write " << write;
    }
  }
  EXPECT_GT(project.Count("TpdbItems"), 30);
}

// Texts are renamed with their items also where the members have none, and so no text can be read or changed.
TEST_F(Records, SwitchingAliasesOffRenamesTheTextsWhereMembersHaveNone) {
  const int item = project.AddItem(channel, "a");
  project.AddIndexText(item, "de", "en");
  project.Execute("ALTER TABLE TpdbStructMembers DROP COLUMN TextID");
  project.Execute("UPDATE TpdbItems SET ItemAccess = 'b'");
  SwitchAliasFunction(Open(), AliasOff);
  EXPECT_EQ(project.Get("SELECT Name FROM TidxTexts"), "Plc.b");
}

TEST_F(Records, SwitchingAliasesOffResetsTheNamesOrChangesNothing) {
  const int first = project.AddItems(channel, {"a", "b", "Kühler"});
  project.AddItem(InternalChannel, "Kühler");
  project.AddIndexText(first, "de", "en");
  EditorState& state = Open();
  const auto index = [&] {
    return project.Rows("SELECT sql FROM sqlite_schema WHERE name LIKE '%ItemAccess'");
  };
  const QStringList indexBefore = index();

  for (const char* shared : {"B", "KÜHLER"}) {
    project.Execute("UPDATE TpdbItems SET ItemAccess = ? WHERE ID = ?", {shared, first});
    EXPECT_EQ(FailureOf([&] { SwitchAliasFunction(state, AliasOff); }), ErrorCode::DuplicateKey);
    EXPECT_EQ(state.switchview, AliasOn);
    EXPECT_EQ(index(), indexBefore);
    EXPECT_THAT(project.ItemNames(channel), ElementsAre("a", "b", "Kühler"));
  }

  project.Execute("UPDATE TpdbItems SET ItemAccess = iif(Name = 'a', 'b', 'a') WHERE Name IN ('a', 'b')");
  project.db.DeleteIndex("TpdbItems", "UniqueItemAccess");
  SwitchAliasFunction(state, AliasOff);
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("b", "a", "Kühler"));
  EXPECT_EQ(project.Get("SELECT Name FROM TidxTexts"), "Plc.b");
  EXPECT_EQ(Open().switchview, AliasOff);

  SwitchAliasFunction(*editor, AliasOn);
  Item(first).Update({{"ItemAccess", "KÜHLER"}});
  EXPECT_EQ(Open().switchview, AliasOn);
}

}  // namespace
}  // namespace quorvix
