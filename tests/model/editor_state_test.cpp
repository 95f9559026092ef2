/*
 * Runs the editor's model against a temporary project database, without a window. A test prepares
 * rows through the project, opens the state on the same file, acts through its recordsets and
 * reads the outcome back with SQL. The recordsets are shared: each listing refills rstabOPCItems,
 * and edits stay pending in a row until something saves or drops them. The last test needs no
 * database and follows the status bar counters alone.
 */
#include "model/editor_state.h"

#include "model/item_query.h"
#include "model/node_key.h"
#include "model/recordset_services.h"
#include "support/language.h"
#include "support/project.h"

namespace quorvix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct OpenProject : testing::Test {
  void Open() { state.OpenDatabase(project.Path()); }

  // Opens the list for a node and joins the names in the order the recordset gives them, so an
  // expected string checks both content and sorting. No items give an empty string.
  QString Listed(const QString& key, const QString& sortKey = {}) {
    Recordset& items = state.ADOOPC.rstabOPCItems;
    OpenItemList(state, key, sortKey);
    QStringList names;
    items.ForEach([&] { names << items["Name"].ToText(); });
    return names.join(' ');
  }

  // Declared before the state and therefore destroyed after it, so the project outlives whatever
  // the state still holds.
  TestProject project;
  EditorState state;
};

TEST_F(OpenProject, NamesAMissingTableAndOpensOnceItIsBack) {
  for (const QString table : {"TpdbUnits", "TidxTexts", "TidxGroups", "TcfgLanguages"}) {
    project.Execute("ALTER TABLE " + table + " RENAME TO Away");
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<Error>(HasSubstr(table.toStdString())));
    // A failed opening must leave the state closed, since the same state is opened again in the
    // next round and after the loop.
    EXPECT_FALSE(state.ADOOPC.IsOpen());
    project.Execute("ALTER TABLE Away RENAME TO " + table);
  }
  Open();
  EXPECT_EQ(state.switchview, AliasOn);
}

TEST_F(OpenProject, ClosingSavesAPendingChangeAndDropsOneThatIsRefused) {
  const int first = project.AddItems(0, {"a", "b"});
  Open();
  OpenRecordsetMoveFirst(state.ADOOPC.rsOPCGroups);
  state.ADOOPC.rsOPCGroups.Set("Comment", "kept");
  OpenRecordsetMoveFirst(state.ADOOPC.rstabOPCItems);
  // "B" differs from the second item's name only in case, and that is enough for the change to be
  // refused.
  state.ADOOPC.rstabOPCItems.Set("Name", "B");

  // Both edits are still pending here. The refused one must neither throw nor keep the group's
  // comment from being saved.
  state.CloseDatabase();
  EXPECT_EQ(project.Get("SELECT Comment FROM TpdbGroups"), "kept");
  EXPECT_EQ(project.ItemField(first, "Name"), "a");
  EXPECT_FALSE(state.ADOOPC.rstabOPCItems.IsOpen());
}

TEST_F(OpenProject, ChannelsAndBranchesListExactlyTheirOwnItems) {
  const int channel = project.AddChannel("Plc");
  // Each name tries one way to match too much: "B.y.z" lies deeper than B, "BC.x" merely begins
  // with B, "b.other" differs in case, % and _ are wildcards of LIKE, [ is one of GLOB, and the
  // quote would end an SQL string.
  project.AddItems(channel,
                   {"top", "B.x", "B.y.z", "b.other", "BC.x", "%.p", "_.u", "it's[.q", "Kü.k", ".e"});
  // With a null character as separator the channel has no branches, so "B.flat" is listed whole
  // under the channel itself.
  const int flat = project.AddChannel("Flat", QString(QChar(0)));
  project.AddItems(flat, {"B.flat", "aÿO"});
  project.AddItem(InternalChannel, "B.internal");
  const QString key = MakeChannelKey(channel, ".", 0);

  // A node lists only items directly in it, so "BC.x" appears nowhere. Nodes above the channels
  // and groups, and an empty key, list nothing.
  const std::pair<QString, QString> lists[] = {
      {key, "top"},
      {MakeItemBranchKey(key, "B"), "B.x"},
      {MakeItemBranchKey(key, "b"), "b.other"},
      {MakeItemBranchKey(key, "B.y"), "B.y.z"},
      {MakeItemBranchKey(key, "%"), "%.p"},
      {MakeItemBranchKey(key, "_"), "_.u"},
      {MakeItemBranchKey(key, "it's["), "it's[.q"},
      {MakeItemBranchKey(key, "Kü"), "Kü.k"},
      {MakeItemBranchKey(key, ""), ".e"},
      {MakeChannelKey(flat, "", 0), "B.flat aÿO"},
      {InternalVariablesKey, "B.internal"},
      {ChannelsKey, ""},
      {GroupsKey, ""},
      {RootKey, ""},
      {"", ""},
  };
  // The alias function is switched off in the second round and not on again, so the order of the
  // rounds matters.
  for (const bool aliasOff : {false, true}) {
    if (aliasOff) project.SwitchAliasOff();
    Open();
    for (const auto& [node, names] : lists) EXPECT_EQ(Listed(node), names) << node;
  }
}

TEST_F(OpenProject, GroupsListAcrossChannelsAndSortOnlyByKnownColumns) {
  const int zeta = project.AddChannel("Zeta");
  const int alpha = project.AddChannel("alpha");
  project.AddItems(zeta, {"c", "B"});
  project.AddItems(alpha, {"a", "elsewhere"});
  // Items are numbered in the order they were added, so 4 is "elsewhere", which leaves group 1 but
  // stays in channel alpha.
  project.Execute("UPDATE TpdbConnections SET GroupID = ? WHERE ItemID = 4", {project.AddGroup("Other")});
  // Gives c structure 8 and a structure 6, against the order of their IDs. Sorting by data type
  // therefore yields B, which is not of type 12, then a, then c.
  project.Execute("UPDATE TpdbItems SET DataType = 12, StructID = 9 - ID WHERE Name <> 'B'");
  InstallLanguage(LcidEnglish);
  Open();

  const std::pair<QString, QString> orders[] = {
      {"", "c B a"},
      {"Name", "a B c"},
      {"DeviceName", "a c B"},
      {"Data Type", "B a c"},
      {"Item Index Text", "c B a"},
      {"ID; DROP TABLE TpdbItems", "c B a"},
  };
  // Names sort without regard to case, and rows that compare equal keep the order of their IDs. An
  // unknown key sorts like an empty one and never reaches the SQL.
  for (const auto& [sortKey, names] : orders) EXPECT_EQ(Listed(MakeGroupKey(1), sortKey), names) << sortKey;
  EXPECT_EQ(Listed(MakeChannelKey(zeta, ".", 0), "DeviceName"), "c B");
  EXPECT_EQ(Listed(MakeGroupChannelKey(1, alpha)), "a");
  // Reads the row that the last listing left current, so these checks must directly follow it.
  EXPECT_EQ(state.ADOOPC.rstabOPCItems["DeviceName"], "alpha");
  EXPECT_EQ(state.ADOOPC.rstabOPCItems["GroupID"], 1);
}

TEST_F(OpenProject, AnIndexTextLivesAsLongAsOneLanguageHasIt) {
  const int item = project.AddItem(project.AddChannel("Tank"), "Level");
  project.Execute("DELETE FROM TidxGroups");
  Open();
  // Opening again must not add the group a second time. A duplicate would put two IDs into the
  // joined text below, and the comparisons with it would fail.
  Open();
  const QString group =
      project.Rows("SELECT ID FROM TidxGroups WHERE Type = -3 AND Name = 'Items'").join(' ');
  Recordset& row = OpenRecordset(state.ADOOPC.rsOPCItems);
  row.MoveTo(item);
  CIndexTexts& texts = state.CItemTexts;
  const auto stored = [&] { return project.Rows("SELECT Name, ParentID, L1031, L1033 FROM TidxTexts"); };

  // A blank text creates no row, whereas the leading space of " Sensor" is kept.
  texts.WriteText(row, "  ", LcidEnglish);
  EXPECT_THAT(stored(), ElementsAre());
  texts.WriteText(row, " Sensor", LcidEnglish);
  texts.WriteText(row, "Fühler", LcidGerman);
  EXPECT_THAT(stored(), ElementsAre("Tank.Level|" + group + "|Fühler| Sensor"));

  texts.CloseIdxSystemRecordset();
  // Reading must work after the close above, so the texts open their recordset again by
  // themselves.
  EXPECT_EQ(texts.ReadText(row, LcidGerman), "Fühler");
  // Blank text empties only the German column, because English still has a text. Clearing English
  // too removes the row and sets the item's TextID back to 0.
  texts.WriteText(row, " ", LcidGerman);
  EXPECT_THAT(stored(), ElementsAre("Tank.Level|" + group + "|| Sensor"));
  texts.WriteText(row, "", LcidEnglish);
  EXPECT_THAT(stored(), ElementsAre());
  EXPECT_EQ(project.ItemField(item, "TextID"), 0);
}

TEST_F(OpenProject, ARefusedIndexTextTakesItsRowBackWithIt) {
  project.AddItem(InternalChannel, "Counter");
  project.Refuse("INSERT ON TidxTexts");
  Open();
  Recordset& row = state.ADOOPC.rsOPCItems;
  OpenRecordsetMoveFirst(row);

  // Left pending on purpose: when the text cannot be inserted, this edit of the same row must be
  // undone as well.
  row.Set("Comment", "new");
  EXPECT_THROW(state.CItemTexts.WriteText(row, "text", LcidGerman), Error);
  EXPECT_EQ(row["Comment"], "");
}

TEST_F(OpenProject, ReadsLanguagesWithTheirColumnsAndFonts) {
  project.Execute("INSERT INTO TcfgLanguages VALUES (1036, 7, ?), (9999, 0, NULL)",
                  {QString("Serif").leftJustified(31) + "8.25   1   0   1   0   1 400"});
  InstallLanguage(LcidEnglish);
  Open();
  CDBLanguages languages;
  languages.Init(state.CItemTexts.rsSeek, state.ADOOPC.rscfgLanguages);

  QStringList read;
  // The column index follows the header directly, so "French (France)-1" means index -1: the texts
  // have no column for that language. A code without a known name is shown as "LCID 9999".
  for (const CDBLanguage& language : languages)
    read << language.HeaderString + QString::number(language.ColIndex);
  EXPECT_THAT(
      read, ElementsAre("German (Germany)3", "English (United States)4", "French (France)-1", "LCID 9999-1"));
  const QFont font = languages.Item(1036)->Font;
  EXPECT_EQ(font.pointSizeF(), 8.25);
  EXPECT_TRUE(font.italic() && font.underline() && !font.strikeOut() && !font.bold());

  // 1040 is not among the languages, and the choice ends at German although the interface is
  // English.
  languages.SelectLanguage(1040);
  EXPECT_EQ(languages.actualLCID, LcidGerman);
}

TEST(StatusCounters, AddToWhatWasSetUntilTheyAreReset) {
  InstallLanguage(LcidEnglish);
  StatusCounters counters;
  QStringList shown;
  counters.Changed = [&] { shown = counters.PanelTexts(); };

  // Before the first count a panel shows its caption alone; after a reset it shows 0.
  EXPECT_EQ(counters.PanelTexts()[3], "Items:");
  counters.UpdateStatusBarCounts("Statistik", CountMode::Set, {1, 2, 3, 4, 5, 6, 7});
  // Adds 10 to the 1 channel already set, giving 11. The fields not named are zero and leave their
  // counts alone, while the function name is replaced.
  counters.UpdateStatusBarCounts("Delete", CountMode::Add, {.channels = 10});
  EXPECT_THAT(shown,
              ElementsAre("Func:Delete", "Communication Channels:11", "Groups:2", "Items:3", "Unit Classes:4",
                          "Units:5", "Structure Definitions:6", "Structure Members:7"));
  EXPECT_EQ(counters.UpdateStatusBarCounts("", CountMode::Get).channels, 11);
  counters.UpdateStatusBarCounts("", CountMode::Reset);
  EXPECT_EQ(shown[3], "Items:0");
}

}  // namespace
}  // namespace quorvix
