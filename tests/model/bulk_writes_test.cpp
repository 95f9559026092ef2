/*
 * Checks that commands which write many items in one statement leave the same result as writing
 * row by row. Each pair of a Command and a FileState builds two equal project files; the command
 * runs freely on one and is forced to go one by one on the other. Then the table contents, the
 * messages, the tree and the grid are compared, along with the log of which writes really covered
 * many rows. The states supply the awkward data and triggers under which the two ways could
 * differ.
 */
#include "exchange/browse_write_back.h"
#include "exchange/csv_import.h"
#include "model/branch_operations.h"
#include "model/record_operations.h"
#include "platform/core/files.h"
#include "support/bulk_comparison.h"
#include "support/editor_test.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

struct FileState;

/// The channel Plant with an item under each of the state's names, in this order, each with an index text of
/// its own and in the default group; then what the state adds.
struct StateFile : TestProject {
  explicit StateFile(const FileState& state);

  QString PlantKey() const { return MakeChannelKey(plant, ".", 0); }
  /// Of the first part of the item's name, as the item has it.
  QString BranchKey(size_t item) {
    return MakeItemBranchKey(PlantKey(), Field(item, "Name").section('.', 0, 0));
  }
  QString Field(size_t item, const QString& field) { return ItemField(items.at(item), field).ToText(); }

  int plant = AddChannel("Plant");
  std::vector<int> items;
};

struct FileState {
  const char* name;
  /// The letters of the commands that write here in statements of many rows: C, P, R, D, W and I, in the
  /// order of Commands. Where a trigger would see the order of the rows, the statements go row by row.
  const char* atOnce;
  std::function<void(StateFile&)> build = nullptr;
  // Commands and states pick items by position, from 0 to 3 and the last one, so a list of a
  // state's own needs at least four names. Item 0 also gives the branch that is renamed or pasted
  // into.
  QStringList names = {"A.x", "A.y", "A.B.z", "b", "c"};
};

StateFile::StateFile(const FileState& state) {
  const int first = AddItems(plant, state.names);
  for (int id = first; id < first + state.names.size(); ++id) {
    items.push_back(id);
    AddIndexText(id, QString("Text %1").arg(id), "text");
  }
  // Comes last because the states use the items' IDs and the texts that have just been added.
  if (state.build) state.build(*this);
}

// The names become part of the test names, for which GoogleTest takes only letters, digits and
// underscores. A letter missing from the second field expects that command to write row by row in
// this state: LetterCase, for example, lacks W. LongNames has names of 255 characters, such as
// 'A.' followed by 253 times x.
const FileState FileStates[] = {
    {"Plain", "CPRDWI"},
    {"Umlauts", "CPRDWI", nullptr, {"Kühler.Öl", "Kühler.Maß", "Kühler.Groß.Fuß", "Straße", "Öl"}},
    {"LetterCase", "CPRDI", nullptr, {"Kühler.a", "Kühler.b", "KÜHLER.B", "a.X", "A.y"}},
    {"LongNames",
     "CDI",
     nullptr,
     {"A." + QString(253, 'x'), "A." + QString(253, 'y'), "A.B." + QString(251, 'z'), QString(255, 'b'),
      "c"}},
    // Here the import's lines change other fields of each item, so that no statement writes two.
    {"Nulls", "CPRDW",
     [](StateFile& file) {
       file.Execute(
           "UPDATE TpdbItems SET Comment = NULL, MaxVal = NULL, MinVal = NULL, AccessPath = NULL, DefaultVal "
           "= "
           "NULL, DataType = NULL, TextID = NULL WHERE ID % 2 = 1");
       // The IDs follow one another, so NULL and a text made of a single null character alternate
       // from item to item, and each command meets both.
       file.Execute("UPDATE TpdbItems SET Comment = char(0), AccessPath = char(0) WHERE ID % 2 = 0");
     }},
    {"Numbers", "CRDW",
     [](StateFile& file) {
       // 9007199254740993 is one more than 2 to the power of 53, so a detour through a double
       // would turn it into 9007199254740992. The text in DefaultVal has the same digits but must
       // stay text.
       file.Execute(
           "UPDATE TpdbItems SET MaxVal = 0.1 * ID, MinVal = -1e300, UnitClassIDDisplayDependent = "
           "9007199254740993, DefaultVal = '9007199254740993', AccessRights = 9007199254740993 + ID");
     }},
    {"SharedAndMissingTexts", "CPRDWI",
     [](StateFile& file) {
       // Items 0 and 1 now share one text. The Delete command takes item 0 but not item 1, so an
       // item still points to that text afterwards.
       file.Execute("UPDATE TpdbItems SET TextID = ? WHERE ID = ?", {file.Field(0, "TextID"), file.items[1]});
       file.Execute("UPDATE TpdbItems SET TextID = 999 WHERE ID = ?", {file.items[3]});
     }},
    {"ChannelsAndGroups", "CPRDWI",
     [](StateFile& file) {
       // Works splits at '/', so its A.x is a name of one part. It repeats names of Plant, and a
       // statement that matched the name without the channel would reach both.
       file.AddItems(file.AddChannel("Works", "/"), {"A/x", "A.x", "b"});
       file.AddChannel("Empty", "");
       const int fast = file.AddGroup("Fast");
       file.AddGroup("Slow");
       file.Execute("INSERT INTO TpdbConnections SELECT ?, ID FROM TpdbItems WHERE ID % 2 = 0", {fast});
     }},
    {"SimulationsAndRedundancy", "CPRDWI",
     [](StateFile& file) {
       file.Execute("INSERT INTO TpdbSimulation SELECT ID, 'Sine', '1;2' FROM TpdbItems WHERE ID % 2 = 1");
       file.Execute("INSERT INTO TpdbAlign SELECT ID FROM TpdbItems WHERE ID < ?", {file.items[3]});
     }},
    {"NoMemberTexts", "CPRDWI",
     [](StateFile& file) { file.Execute("ALTER TABLE TpdbStructMembers DROP COLUMN TextID"); }},
    {"AliasesOff", "CPRDWI", [](StateFile& file) { file.SwitchAliasOff(); }},
    {"ItemIDsOfTheirOwn", "CPRDWI",
     [](StateFile& file) { file.Execute("UPDATE TpdbItems SET ItemAccess = 'DB' || ID || '.W'"); }},
    // Another program has renamed the channel, and not the texts.
    {"TextsUnderOldNames", "CPRDWI",
     [](StateFile& file) {
       file.Execute("UPDATE TpdbDevices SET Name = 'Works' WHERE ID = ?", {file.plant});
     }},
    // Where SQLite counts IDs on, it has no number left for a new item.
    {"HighestId", "CRDI",
     [](StateFile& file) {
       // The highest ID is taken, so P and W, the commands that insert items, are not expected to
       // write at once here.
       file.Execute(
           "INSERT INTO TpdbItems (ID, DeviceID, Name, ItemAccess) "
           "VALUES (9223372036854775807, 999, 'Last', 'Last')");
     }},
    {"LoggingTrigger", "",
     [](StateFile& file) {
       // Written gets a line for each change as the triggers fire, so the same rows written in
       // another order leave different contents.
       file.db.ExecuteScript(
           "CREATE TABLE Written (Change);"
           "CREATE TRIGGER ItemAdded AFTER INSERT ON TpdbItems BEGIN "
           "INSERT INTO Written VALUES ('added ' || NEW.ID || ' ' || NEW.Name); END;"
           "CREATE TRIGGER ItemChanged AFTER UPDATE ON TpdbItems BEGIN "
           "INSERT INTO Written VALUES ('changed ' || NEW.ID || ' ' || NEW.Name || ' ' || NEW.Comment); END;"
           "CREATE TRIGGER ItemDeleted AFTER DELETE ON TpdbItems BEGIN "
           "INSERT INTO Written VALUES ('deleted ' || OLD.ID); END;"
           "CREATE TRIGGER Connected AFTER INSERT ON TpdbConnections BEGIN "
           "INSERT INTO Written VALUES ('connected ' || NEW.ItemID); END;"
           "CREATE TRIGGER TextDeleted AFTER DELETE ON TidxTexts BEGIN "
           "INSERT INTO Written VALUES ('text deleted ' || OLD.ID); END;");
     }},
    {"ChangingTrigger", "",
     [](StateFile& file) {
       // DefaultMode counts the updates of a row, and MinVal takes the MaxVal from before the
       // update. Two updates merged into one would show: a mode of 0 would end at 1 and not at 2.
       file.Execute(
           "CREATE TRIGGER Counted AFTER UPDATE ON TpdbItems BEGIN "
           "UPDATE TpdbItems SET DefaultMode = DefaultMode + 1, MinVal = OLD.MaxVal WHERE ID = NEW.ID; END");
     }},
    // A trigger of a field follows a write that sets the field, even to the value it holds: the write-back
    // keeps the items' access rights, and the rename keeps the name that A.B.z has under its new branch.
    {"ColumnTriggers", "",
     [](StateFile& file) {
       // Runs before the trigger exists, so this write is not counted in DefaultMode.
       file.Execute("UPDATE TpdbItems SET AccessRights = 1");
       file.Execute(
           "CREATE TRIGGER Rights AFTER UPDATE OF AccessRights ON TpdbItems BEGIN "
           "UPDATE TpdbItems SET DefaultMode = DefaultMode + 1 WHERE ID = NEW.ID; END");
     }},
    {"ColumnTriggersAliasesOff", "",
     [](StateFile& file) {
       file.SwitchAliasOff();
       file.Execute("UPDATE TpdbItems SET Name = 'Größe.B.z' WHERE ID = ?", {file.items[2]});
       // Each field has its own trigger, so an update that sets both adds 2 to DefaultMode and one
       // that sets a single field adds 1.
       for (const char* field : {"Name", "ItemAccess"}) {
         file.Execute(QString("CREATE TRIGGER Renamed%1 AFTER UPDATE OF %1 ON TpdbItems BEGIN "
                              "UPDATE TpdbItems SET DefaultMode = DefaultMode + 1 WHERE ID = NEW.ID; END")
                          .arg(field));
       }
     }},
    {"AddingTrigger", "",
     [](StateFile& file) {
       // The echo takes the next ID: if a new item gets 10, its echo gets 11 and the following
       // item 12, which one statement for all rows has to reproduce. The condition keeps an echo
       // from being echoed in turn. IS NOT also holds for a NULL comment, where <> would yield
       // NULL and the trigger would not fire.
       file.Execute(
           QString("CREATE TRIGGER Echo AFTER INSERT ON TpdbItems WHEN NEW.Comment IS NOT '%1' BEGIN "
                   "INSERT INTO TpdbItems (DeviceID, Name, ItemAccess, Comment) "
                   "VALUES (NEW.DeviceID, 'Echo ' || NEW.ID, 'Echo ' || NEW.ID, '%1'); END")
               .arg(AddedByTrigger));
     }},
    // Fails on a row while it runs, with an error that is no refusal.
    {"FailingTrigger", "",
     [](StateFile& file) {
       // The smallest 64-bit integer has no positive counterpart, so abs stops with an integer
       // overflow. This happens at item 2, when others may already have been written.
       for (const char* write : {"UPDATE", "DELETE"}) {
         file.Execute(QString("CREATE TRIGGER Failing%1 BEFORE %1 ON TpdbItems WHEN OLD.ID = %2 BEGIN "
                              "SELECT abs(-9223372036854775807 - 1); END")
                          .arg(write)
                          .arg(file.items[2]));
       }
     }},
    // Keeps a row as it is, and says nothing.
    {"IgnoringTrigger", "",
     [](StateFile& file) {
       // RAISE(IGNORE) skips the row and lets the statement go on without an error, so the row's
       // absence shows only in the contents or in the number of changes.
       for (const char* write : {"UPDATE", "DELETE"}) {
         file.Execute(QString("CREATE TRIGGER Ignoring%1 BEFORE %1 ON TpdbItems WHEN OLD.ID = %2 BEGIN "
                              "SELECT RAISE(IGNORE); END")
                          .arg(write)
                          .arg(file.items[2]));
       }
       file.Execute(
           "CREATE TRIGGER IgnoringINSERT BEFORE INSERT ON TpdbItems WHEN NEW.Name LIKE '%y%' BEGIN "
           "SELECT RAISE(IGNORE); END");
     }},
    {"RefusingTrigger", "",
     [](StateFile& file) {
       file.Refuse(QString("UPDATE ON TpdbItems WHEN OLD.ID = %1").arg(file.items[0]));
       file.Refuse(QString("DELETE ON TpdbItems WHEN OLD.ID = %1").arg(file.items[2]));
       // With 5 as the last item's ID, new items 6 and 7 can still be connected and 8 is refused,
       // so the refusal comes in the middle of the work.
       file.Refuse(QString("INSERT ON TpdbConnections WHEN NEW.ItemID > %1").arg(file.items.back() + 2));
     }},
};

class BulkWrites;

struct Command {
  const char* name;
  char letter;
  /// Of TpdbItems, in the statements that write all objects at once, in the order of their names.
  QStringList writes;
  // Called once for each of the two files, so it takes its input from the file it is given and
  // keeps nothing between the calls.
  std::function<Written(BulkWrites&, StateFile&)> run;
};

class BulkWrites : public BulkComparison,
                   public testing::WithParamInterface<std::tuple<Command, FileState>> {};

const Command Commands[] = {
    {"CopyToRows",
     'C',
     {"UPDATE"},
     [](BulkWrites& test, StateFile& file) {
       return test.InEditor(file, MakeGroupKey(DefaultGroup), [&] {
         // The rows are picked out of order and leave a gap at row 1. The two entries that follow
         // each write to all three rows.
         test.Items().SelectRows({3, 0, 2});
         test.Items().Enter(0, "Comment", "Größe; 5 €");
         test.Items().Enter(0, "MaxVal", "0.1");
       });
     }},
    {"Paste",
     'P',
     {"INSERT"},
     [](BulkWrites&, StateFile& file) {
       return BulkWrites::InModel(file, file.BranchKey(0), [&](EditorState& state, QStringList&) {
         // An unknown ID and a repeated item are mixed in on purpose. The second paste then meets
         // the names that the first has just created.
         const std::vector<IdNameEntry> clipboard =
             CopyItems(state, {file.items[0], file.items[1], 999, file.items[3], file.items[0]});
         PasteItems(state, clipboard);
         PasteItems(state, clipboard);
       });
     }},
    {"RenameBranch",
     'R',
     {"UPDATE"},
     [](BulkWrites&, StateFile& file) {
       return BulkWrites::InModel(file, file.PlantKey(), [&](EditorState& state, QStringList& told) {
         const RenamedBranch renamed = RenameBranch(state, file.BranchKey(0), "Größe");
         told << renamed.key << renamed.refusedNames;
       });
     }},
    {"Delete",
     'D',
     {"DELETE"},
     [](BulkWrites&, StateFile& file) {
       return BulkWrites::InModel(file, file.PlantKey(), [&](EditorState& state, QStringList&) {
         DeleteItems(state, {file.items[0], file.items[2], file.items[3], file.items[0], 999});
       });
     }},
    {"WriteBack",
     'W',
     {"INSERT", "UPDATE"},
     [](BulkWrites&, StateFile& file) {
       AnsweringBrowser browser;
       for (size_t item : {0, 1, 2}) {
         const QString id = "Neu." + file.Field(item, "ItemAccess");
         browser.added.push_back(
             {.ItemID = id, .Name = "Neu." + file.Field(item, "Name"), .Parameters = {4, 1, 0, "bus"}});
       }
       // Besides a real item the list names one that does not exist. Together with the added and
       // the differing items, a single write-back has rows to insert, to delete and to update.
       browser.deleted = {file.Field(3, "Name"), "gone"};
       for (size_t item : {0, 1}) {
         browser.differing.push_back({.ItemID = file.Field(item, "ItemAccess"),
                                      .Name = file.Field(item, "Name"),
                                      .Parameters = {5, 1, 2, "bus"}});
       }
       return BulkWrites::InModel(file, file.PlantKey(), [&](EditorState& state, QStringList&) {
         WriteBackBrowsedItems(state, browser, [](const QString&) { return UpdateAnswer::YesToAll; });
       });
     }},
    {"Import",
     'I',
     {"UPDATE"},
     [](BulkWrites&, StateFile& file) {
       // Of two lines for one item, the first holds. A line that changes nothing still writes its item.
       const QStringList lines{
           CSVLineOf(file, file.items[0], {{"Comment", "Import 0"}}),
           CSVLineOf(file, file.items[1], {{"Comment", "Import 1"}}),
           CSVLineOf(file, file.items[2], {{"Comment", "Import 2"}, {"MaxVal", 5}}),
           CSVLineOf(file, file.items[3], {}),
           CSVLineOf(file, file.items[1], {{"Comment", "Import 1 again"}, {"MaxVal", 7}})};
       const QString path = file.Folder() + "/items.csv";
       // The lines are joined with nothing between them, so each one brings its own line end. The
       // file lies in the project's own folder, and the two runs do not share it.
       ReplaceFile(path, *ToWindows1252(lines.join(QString())));
       return BulkWrites::InModel(file, file.PlantKey(), [&](EditorState& state, QStringList& told) {
         ReadCSVFile(state, path, {}, [&](const QStringList& messages) { told << messages; });
       });
     }},
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const Command& command, std::ostream* out) {
  *out << command.name;
}
void PrintTo(const FileState& state, std::ostream* out) {
  *out << state.name;
}

TEST_P(BulkWrites, GiveWhatOneByOneGives) {
  const auto& [command, state] = GetParam();
  StateFile chosen(state);
  StateFile oneByOne(state);
  // Both have to be set up before the command runs: the first file logs the statements that write
  // many rows, the second is kept from using them. Since both begin with the same IDs, their
  // contents can be compared directly afterwards. The log must then hold all of the command's
  // writes or none; a WriteBack with only its INSERT at once fails.
  LogManyRows(chosen, command.writes);
  ForceOneByOne(oneByOne);

  const Written first = command.run(*this, chosen);
  const Written second = command.run(*this, oneByOne);
  EXPECT_TRUE(SameContents(ContentsOf(chosen.db), ContentsOf(oneByOne.db)));
  EXPECT_EQ(first.told, second.told);
  EXPECT_EQ(first.tree, second.tree);
  EXPECT_EQ(first.grid, second.grid);
  // Each of the command's writes at once.
  EXPECT_EQ(WritesOfManyRows(chosen),
            QString(state.atOnce).contains(command.letter) ? command.writes : QStringList())
      << "at once";
}

// Pairs every command with every state, 6 times 22 tests, with names such as RenameBranch_Umlauts.
INSTANTIATE_TEST_SUITE_P(Commands, BulkWrites,
                         testing::Combine(testing::ValuesIn(Commands), testing::ValuesIn(FileStates)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + '_' +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace quorvix
