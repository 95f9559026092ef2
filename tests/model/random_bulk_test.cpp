#include <QRegularExpression>

#include <set>

#include "exchange/browse_write_back.h"
#include "exchange/csv_import.h"
#include "exchange/group_assignment.h"
#include "model/branch_operations.h"
#include "model/record_operations.h"
#include "platform/core/files.h"
#include "safety/dice.h"
#include "support/bulk_comparison.h"
#include "support/tree_snapshot.h"

// Each seed gives a project and the input of one command. The command runs on two files of that project, on
// the first as it chooses and on the second forced one by one, and both must end the same in every table, row
// and value, in the schema, in the log that the project's triggers keep, in what the user is told, in the
// tree and, where the command runs in the editor, in the grid.

namespace quorvix {
namespace {

const QString Log = "TriggerLog";
constexpr qint64 LastId = std::numeric_limits<qint64>::max();

/// Words for names, comments and texts: letters whose case SQLite's NOCASE does not fold, letters whose upper
/// or lower case is a letter of another length, and ASCII letters in either case.
const QString Words[] = {"Kühler", "KÜHLER", "Öl",          "öl",     "Maß",    "MASS",  "Straße",
                         "STRAẞE", "ſtraße", "\u212Aelvin", "Kelvin", "kelvin", "İzmir", "izmir",
                         "µ",      "Μ",      "ǅemal",       "ǄEMAL",  "ǆemal",  "Fuß",   "a",
                         "A",      "b",      "B",           "x",      "Pumpe",  "pumpe"};

QString Quoted(const QString& text) {
  return "'" + QString(text).replace('\'', "''") + "'";
}

/// A channel of the project with the key of its node.
struct Channel {
  int id = 0;
  QString separator;
  QString key;
};

struct Item {
  qint64 id = 0;
  int channel = 0;
  QString name;
  qint64 textId = 0;
};

/// A project made from a seed for a command, the same for every file made from them.
class RandomProject : public TestProject {
 public:
  RandomProject(unsigned seed, char command);

  const Channel& ChannelOf(const Item& item) const;
  /// What a message of a difference tells of the project.
  QString Described();
  /// The key of the node of the item's branch that is the given number of parts deep, or the channel's.
  QString BranchKey(const Item& item, int depth) const;

  std::vector<Channel> channels;
  std::vector<Item> items;  ///< in the order of their IDs
  std::vector<int> groups;
  bool aliasOff = false;
  bool triggers = false;
  /// Whether an item has the ID 2^63-1.
  bool lastId = false;
  bool plainIds = false;

 private:
  void WithoutAutoincrement();
  void AddRandomItems(Dice& dice, const Channel& channel, qint64 far, bool lastIdAllowed);
  void AddRandomTexts(Dice& dice);
  void AddRandomExtras(Dice& dice);
  void AddRandomTrigger(Dice& dice, int number, char command);
  void ReadItems();

  qint64 nextId = 1;
};

QString RandomWord(Dice& dice) {
  return dice.Pick(Words);
}

/// Of one to three words, now and then stretched to 253 to 255 characters.
QString RandomName(Dice& dice, const QString& separator) {
  QStringList parts;
  const int count = separator.isEmpty() ? 1 : 1 + dice.Below(3);
  for (int part = 0; part < count; ++part) parts << RandomWord(dice);
  QString name = parts.join(separator);
  if (dice.OneIn(8)) name += QString(253 + dice.Below(3) - name.size(), 'x');
  return name;
}

Value RandomNumber(Dice& dice) {
  const Value numbers[] = {Value(),    Value(0.1), Value(-0.0), Value(1e300), Value(qint64{9007199254740993}),
                           Value(2.5), Value(-7),  Value(0)};
  return dice.Pick(numbers);
}

Value RandomText(Dice& dice) {
  switch (dice.Below(6)) {
    case 0: return Value();
    case 1: return QString();
    case 2: return Value::StoredEmptyText();
    case 3: return QString(255, QChar(0x00DF));
    default: return RandomWord(dice) + " " + RandomWord(dice);
  }
}

RandomProject::RandomProject(unsigned seed, char command) {
  Dice dice(seed);
  plainIds = dice.OneIn(3);
  if (plainIds) WithoutAutoincrement();
  if (dice.OneIn(6)) Execute("ALTER TABLE TpdbStructMembers DROP COLUMN TextID");
  aliasOff = dice.OneIn(5);
  if (aliasOff) SwitchAliasOff();

  const QString separators[] = {".", ".", "/", ""};
  for (int count = 1 + dice.Below(3); std::ssize(channels) < count;) {
    const QString separator = dice.Pick(separators);
    const int id = AddChannel(RandomWord(dice) + QString::number(channels.size()), separator);
    channels.push_back({id, separator, MakeChannelKey(id, separator, 0)});
  }
  groups.push_back(DefaultGroup);
  for (int count = dice.Below(4); count > 0; --count)
    groups.push_back(AddGroup(RandomWord(dice) + QString::number(groups.size())));

  // Where it is taken and there is no AUTOINCREMENT, SQLite gives new rows IDs at random, which no two files
  // share; there, no item may be added.
  const bool lastIdAllowed = !plainIds || QByteArray("CRDA").contains(command);
  const qint64 far = qint64{1} << 62;
  for (const Channel& channel : channels) AddRandomItems(dice, channel, far, lastIdAllowed);
  ReadItems();
  AddRandomTexts(dice);
  AddRandomExtras(dice);
  ReadItems();

  triggers = !dice.OneIn(3);
  if (triggers) {
    Execute("CREATE TABLE " + Log + " (Entry)");
    for (int number = 0, count = 1 + dice.Below(4); number < count; ++number)
      AddRandomTrigger(dice, number, command);
  }
}

/// As a file from another program may have it: IDs of deleted items may come again.
void RandomProject::WithoutAutoincrement() {
  const QString table = Get("SELECT sql FROM sqlite_schema WHERE name = 'TpdbItems'").ToText();
  const QStringList indexes = Rows(
      "SELECT sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'TpdbItems' AND sql IS NOT NULL");
  Execute("DROP TABLE TpdbItems");
  Execute(QString(table).replace(" AUTOINCREMENT", ""));
  for (const QString& index : indexes) Execute(index);
}

/// With IDs that follow one another, and now and then jump to far ones.
void RandomProject::AddRandomItems(Dice& dice, const Channel& channel, qint64 far, bool lastIdAllowed) {
  const Value dataTypes[] = {Value(), 0, 2, 3, 4, 5, 8, 11};
  const Value rights[] = {1, 3, qint64{9007199254740993}};
  const Value booleans[] = {Value(), 0, -1};
  for (int count = 2 + dice.Below(8); count > 0; --count) {
    if (dice.OneIn(10)) nextId = std::max(nextId, far + qint64{dice.Below(50)} * 1000);
    const qint64 id = dice.OneIn(60) && lastIdAllowed ? LastId : nextId++;
    lastId = lastId || id == LastId;
    const QString name = RandomName(dice, channel.separator);
    const QString access = aliasOff || dice.OneIn(2) ? name : "DB" + QString::number(dice.Below(100)) + ".W";
    Execute(
        "INSERT OR IGNORE INTO TpdbItems (ID, DeviceID, Name, ItemAccess, Comment, MaxVal, MinVal, DataType, "
        "AccessRights, DefaultVal, FieldSize, WriteThru, Enabled, DefaultMode) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, channel.id, name, access, RandomText(dice), RandomNumber(dice), RandomNumber(dice),
         dice.Pick(dataTypes), dice.Pick(rights), dice.OneIn(3) ? RandomText(dice) : RandomNumber(dice),
         dice.Pick(std::array{0, 0, 8, 255}), dice.Pick(booleans), dice.Pick(booleans), dice.Below(3)});
  }
}

void RandomProject::ReadItems() {
  items.clear();
  db.Query(
      "SELECT CAST(ID AS TEXT), DeviceID, Name, CAST(ifnull(TextID, 0) AS TEXT) FROM TpdbItems ORDER BY ID",
      {}, [&](const Row& row) {
        items.push_back(
            {row[0].ToText().toLongLong(), row[1].ToInt(), row[2].ToText(), row[3].ToText().toLongLong()});
      });
}

/// Texts of their own, under the item's name or an old one, shared, missing and Null; and texts of no item.
void RandomProject::AddRandomTexts(Dice& dice) {
  qint64 earlier = 0;
  for (const Item& item : items) {
    Value textId;
    switch (dice.Below(7)) {
      case 0: textId = Value(); break;
      case 1: textId = 0; break;
      case 2: textId = 999999; break;
      case 3:
        if (earlier != 0) {
          textId = earlier;
          break;
        }
        [[fallthrough]];
      default: {
        const QString name = dice.OneIn(4) ? "Alt." + item.name : "";
        const qint64 id = Insert(
            "INSERT INTO TidxTexts (Name, ParentID, L1031, L1033) SELECT iif(?1 <> '', ?1, iif(d.ID = 0, '', "
            "d.Name || '.') || i.Name), 1, ?2, ?3 FROM TpdbItems i JOIN TpdbDevices d ON d.ID = i.DeviceID "
            "WHERE i.ID = ?4",
            {name, RandomText(dice), RandomWord(dice), item.id});
        earlier = id;
        textId = id;
      }
    }
    Execute("UPDATE TpdbItems SET TextID = ? WHERE ID = ?", {textId, item.id});
  }
  if (dice.OneIn(3)) Execute("INSERT INTO TidxTexts (Name, ParentID, L1033) VALUES ('Nobody.x', 1, 'none')");
}

/// Groups, simulations and redundancy marks, some of them of no item.
void RandomProject::AddRandomExtras(Dice& dice) {
  for (const Item& item : items) {
    for (int group : groups) {
      if (group == DefaultGroup ? !dice.OneIn(5) : dice.OneIn(3))
        Execute("INSERT INTO TpdbConnections (GroupID, ItemID) VALUES (?, ?)", {group, item.id});
    }
    if (dice.OneIn(4))
      Execute("INSERT INTO TpdbSimulation VALUES (?, 'Sine', ?)",
              {item.id, dice.Pick(std::array{"1;2", ""})});
    if (dice.OneIn(4)) Execute("INSERT INTO TpdbAlign VALUES (?)", {item.id});
  }
  if (dice.OneIn(3)) Execute("INSERT INTO TpdbConnections (GroupID, ItemID) VALUES (1, 888888)");
  if (dice.OneIn(3)) Execute("INSERT INTO TpdbSimulation VALUES (888888, 'Sine', '1;2')");
  if (dice.OneIn(3)) Execute("INSERT INTO TpdbAlign VALUES (888888)");
}

struct TriggeredTable {
  const char* name;
  /// Those that a log shows, the first being the one that names the row.
  QStringList columns;
  /// For UPDATE OF.
  QStringList updated;
  /// The column that holds the ID of an item, if any.
  const char* item;
};

const TriggeredTable TriggeredTables[] = {
    {"TpdbItems",
     {"ID", "Name", "Comment", "TextID", "DeviceID", "MaxVal"},
     {"Comment", "MaxVal", "Name", "ItemAccess", "TextID", "DataType", "AccessRights", "FieldSize",
      "WriteThru", "Enabled"},
     "ID"},
    {"TpdbItems", {"ID", "Name", "ItemAccess", "DefaultMode"}, {"Comment", "Name", "TextID"}, "ID"},
    {"TpdbConnections", {"ItemID", "GroupID"}, {"GroupID", "ItemID"}, "ItemID"},
    {"TidxTexts", {"ID", "Name", "L1033"}, {"Name", "L1033"}, nullptr},
    {"TpdbSimulation", {"ItemID", "SimulationParameters"}, {"SimulationParameters"}, "ItemID"},
    {"TpdbAlign", {"ItemID"}, {"ItemID"}, "ItemID"},
};

/// Before or after an INSERT, UPDATE, UPDATE OF a column or DELETE, now and then only for some rows; one that
/// logs, changes the row, reads other rows, adds an item, refuses or ignores the row, or fails.
void RandomProject::AddRandomTrigger(Dice& dice, int number, char command) {
  const TriggeredTable& table = dice.Pick(TriggeredTables);
  const bool onItems = QString(table.name) == u"TpdbItems";
  // A group assignment writes the connections of many items in one statement, and their triggers with it.
  const bool writesItems = !(command == 'A' && QString(table.name) == u"TpdbConnections");
  QString event = dice.Pick(std::array{"INSERT", "UPDATE", "UPDATE OF", "DELETE"});
  dice.Pick(std::array{"INSERT", "DELETE"});  // a choice that the seeds found so far were made with
  if (event == u"UPDATE OF") event += " " + dice.Pick(table.updated);
  const QString row = event == u"DELETE" ? "OLD" : "NEW";
  const bool before = dice.OneIn(2);

  QString condition;
  if (dice.OneIn(2)) {
    const QString first = row + "." + table.columns.front();
    condition = dice.OneIn(2) || items.empty()
                    ? QString("%1 % %2 = %3").arg(first).arg(2 + dice.Below(3)).arg(dice.Below(2))
                    : QString("%1 = %2").arg(first, table.item ? QString::number(dice.Pick(items).id)
                                                               : QString::number(dice.Pick(items).textId));
  }

  // The name tells what the trigger does, and a log row begins with it.
  QString role = "Logs";
  QString action = "INSERT INTO $log VALUES ($entry || ' $event')";
  switch (dice.Below(8)) {
    case 0:
      if (table.item && event != u"DELETE" && !before && writesItems) {
        role = "Changes";
        action = QString("UPDATE TpdbItems SET DefaultMode = DefaultMode + 1 WHERE ID = %1.%2")
                     .arg(row, table.item);
        break;
      }
      [[fallthrough]];
    case 1:
      role = "Reads";
      action =
          "INSERT INTO $log SELECT $entry || ' of ' || count(*) || ' ' || ifnull(max(ID), '') FROM TpdbItems";
      break;
    case 2:
      if (!before && !(plainIds && lastId) && writesItems) {
        // Named after the row, and numbered among the others added for it.
        role = "Adds";
        action =
            QString(
                "INSERT INTO TpdbItems (DeviceID, Name, ItemAccess, Comment) SELECT %1, n, n, %2 FROM "
                "(SELECT 'Echo $name ' || %3.%4 || ' ' || (SELECT count(*) FROM TpdbItems WHERE Name LIKE "
                "'Echo $name ' || %3.%4 || ' %') AS n)")
                .arg(channels.front().id)
                .arg(Quoted(AddedByTrigger), row, table.columns.front());
        break;
      }
      [[fallthrough]];
    case 3:
      if (!condition.isEmpty()) {
        role = "Refuses";
        action = "SELECT RAISE(ABORT, 'refused by a trigger')";
        break;
      }
      [[fallthrough]];
    case 4:
      if (!condition.isEmpty() && before) {
        role = "Ignores";
        action = "SELECT RAISE(IGNORE)";
        break;
      }
      [[fallthrough]];
    case 5:
      if (!condition.isEmpty()) {
        role = "Fails";
        action = "SELECT abs(-9223372036854775807 - 1)";
        break;
      }
      [[fallthrough]];
    default: break;
  }
  QStringList shown;
  for (const QString& column : table.columns) shown << "quote(" + row + "." + column + ")";
  const QString name = QString("Random%1%2On%3").arg(number).arg(role, table.name);
  action.replace("$log", Log)
      .replace("$entry", "'" + name + " ' || " + shown.join(" || ' ' || "))
      .replace("$event", event)
      .replace("$name", name);
  // The rows that a trigger adds are none of the command's own.
  if (onItems) {
    const QString added = row + ".Comment IS NOT " + Quoted(AddedByTrigger);
    condition = condition.isEmpty() ? added : "(" + condition + ") AND " + added;
  }
  Execute(QString("CREATE TRIGGER %1 %2 %3 ON %4 %5 BEGIN %6; END")
              .arg(name, before ? "BEFORE" : "AFTER", event, table.name,
                   condition.isEmpty() ? QString() : "WHEN " + condition, action));
}

QString RandomProject::Described() {
  QStringList lines{QString("alias function %1, %2AUTOINCREMENT, member TextID %3")
                        .arg(aliasOff ? "off" : "on", plainIds ? "no " : "")
                        .arg(Count("pragma_table_info('TpdbStructMembers') WHERE name = 'TextID'")
                                 ? "present"
                                 : "missing")};
  lines << Rows("SELECT sql FROM sqlite_schema WHERE type = 'trigger'");
  lines << Rows("SELECT ID, DeviceID, Name, ItemAccess, TextID FROM TpdbItems ORDER BY ID");
  lines << Rows("SELECT 'text', ID, Name FROM TidxTexts ORDER BY ID");
  return lines.join('\n');
}

const Channel& RandomProject::ChannelOf(const Item& item) const {
  return *std::ranges::find(channels, item.channel, &Channel::id);
}

QString RandomProject::BranchKey(const Item& item, int depth) const {
  const Channel& channel = ChannelOf(item);
  const QStringList parts = channel.separator.isEmpty() ? QStringList() : item.name.split(channel.separator);
  if (parts.size() < 2 || depth == 0) return channel.key;
  return MakeItemBranchKey(
      channel.key, parts.mid(0, std::min<qsizetype>(depth, parts.size() - 1)).join(channel.separator));
}

/// Of the project's items, some in any order, with some twice and one that is gone.
BookmarkList RandomItemIds(Dice& dice, const RandomProject& file) {
  BookmarkList ids;
  for (int count = 1 + dice.Below(std::max<qsizetype>(1, std::ssize(file.items))); count > 0; --count)
    ids.push_back(dice.Pick(file.items).id);
  if (dice.OneIn(4)) ids.push_back(777777);
  return ids;
}

QString Described(const BookmarkList& ids) {
  QStringList texts;
  for (Bookmark id : ids) texts << QString::number(id);
  return texts.join(' ');
}

/// An order in which the two ways may write: the rows of its table are then compared without regard to their
/// order in it. Only where the file has no trigger is anything written at once, so no other order can be
/// seen.
struct OrderDifference {
  const char* reason;
  QString table;
};

/// One by one, the connection is deleted and added, and so goes to the end of the table.
const OrderDifference ConnectionsMovedInPlace{"a connection moved at once keeps its place in the table",
                                              "TpdbConnections"};

class RandomBulk;

/// A command's input, made from the seed, and the differences of order that it may show.
struct Input {
  std::function<Written(RandomBulk&, RandomProject&)> write;
  std::vector<const OrderDifference*> orders;
  /// For the message of a difference.
  QString description = {};
};

struct Command {
  const char* name;
  std::function<Input(Dice&, RandomProject&)> make;
};

class RandomBulk : public BulkComparison, public testing::WithParamInterface<Command> {
 public:
  /// Runs the command with the input of the seed on two files of its project, and compares them.
  void Compare(unsigned seed);
};

Input CopyToRows(Dice& dice, RandomProject& file) {
  const Item& item = dice.Pick(file.items);
  const QString shown =
      dice.OneIn(3) ? MakeGroupKey(dice.Pick(file.groups)) : file.BranchKey(item, dice.Below(2));
  struct Entry {
    QString column;
    QString text;
  };
  const Entry entries[] = {
      {"Comment", "Größe; 5 €"},
      {"Comment", QString(255, QChar(0x1E9E))},
      {"Comment", ""},
      {"Comment", "ǅ\u212A"},
      {"MaxVal", "0.1"},
      {"MaxVal", "-0"},
      {"MaxVal", "1e300"},
      {"MaxVal", "9007199254740993"},
      {"MaxVal", "high"},
      {"DefaultVal", "ẞ"},
      {"DefaultVal", "9007199254740993"},
      {"FieldSize", "8"},
      {"FieldSize", "0"},
      {"FieldSize", "3000000000"},
      {"Enabled", " "},
      {"WriteThru", " "},
      {"Name", "Ventil"},
      {"ItemAccess", "DB1.W"},
      {"Simulation Function", "Sine"},
      {"Redundant Item", "Yes"},
  };
  std::vector<Entry> chosen;
  for (int count = 1 + dice.Below(2); count > 0; --count) chosen.push_back(dice.Pick(entries));
  const int picks = 1 + dice.Below(5);
  std::vector<int> order;
  for (int pick = 0; pick < picks; ++pick) order.push_back(dice.Below(6));

  Input input;
  input.write = [=](RandomBulk& test, RandomProject& into) {
    return test.InEditor(into, shown, [&] {
      const DataGrid& grid = test.Window().tdbI;
      std::vector<int> rows;
      for (int row : order) {
        if (row < grid.RowCount() && std::ranges::find(rows, row) == rows.end()) rows.push_back(row);
      }
      if (rows.empty()) return;
      test.Items().SelectRows(rows);
      for (const Entry& entry : chosen) {
        // A rename may have taken the rows out of the node shown.
        if (rows.front() >= grid.RowCount()) break;
        if (entry.text == u" ") {
          test.Items().ClickCell(rows.front(), entry.column);
          Press(Qt::Key_Space);
        } else {
          test.Items().Enter(rows.front(), entry.column, entry.text);
        }
      }
    });
  };
  input.description = "shown " + shown + ", rows";
  for (int row : order) input.description += " " + QString::number(row);
  for (const Entry& entry : chosen)
    input.description += ", " + entry.column + " '" + entry.text.left(20) + "'";
  return input;
}

Input Paste(Dice& dice, RandomProject& file) {
  const QString shown = file.BranchKey(dice.Pick(file.items), dice.Below(3));
  const BookmarkList copied = RandomItemIds(dice, file);
  const int times = 1 + dice.Below(2);
  return {[=](RandomBulk&, RandomProject& into) {
            return BulkComparison::InModel(into, shown, [&](EditorState& state, QStringList&) {
              const std::vector<IdNameEntry> clipboard = CopyItems(state, copied);
              for (int time = 0; time < times; ++time) PasteItems(state, clipboard);
            });
          },
          {},
          QString("shown %1, copied %2, pasted %3 times").arg(shown, Described(copied)).arg(times)};
}

Input RenameBranch(Dice& dice, RandomProject& file) {
  std::vector<Item> branched;
  for (const Item& item : file.items) {
    if (file.BranchKey(item, 1) != file.ChannelOf(item).key) branched.push_back(item);
  }
  const Item& item = dice.Pick(branched.empty() ? file.items : branched);
  const QString branch = file.BranchKey(item, 1 + dice.Below(2));
  const QString shown = file.ChannelOf(item).key;
  QString part;
  switch (dice.Below(5)) {
    case 0: part = ""; break;
    case 1: part = QString(254, 'y'); break;
    case 2: part = item.name.section(file.ChannelOf(item).separator, 0, 0).toUpper(); break;
    default: part = RandomWord(dice);
  }
  Input input{[=](RandomBulk&, RandomProject& into) {
                return BulkComparison::InModel(into, shown, [&](EditorState& state, QStringList& told) {
                  if (branch == shown) return;
                  const RenamedBranch renamed = quorvix::RenameBranch(state, branch, part);
                  told << renamed.key << renamed.refusedNames;
                });
              },
              {},
              "shown " + shown + ", branch " + branch + " renamed to '" + part.left(20) + "'"};
  return input;
}

Input Delete(Dice& dice, RandomProject& file) {
  const QString shown = file.channels.at(dice.Below(std::ssize(file.channels))).key;
  const BookmarkList ids = RandomItemIds(dice, file);
  Input input{[=](RandomBulk&, RandomProject& into) {
                return BulkComparison::InModel(
                    into, shown, [&](EditorState& state, QStringList&) { DeleteItems(state, ids); });
              },
              {},
              "shown " + shown + ", deleted " + Described(ids)};
  return input;
}

/// The same answer to the same name in both files.
UpdateAnswer AnswerFor(const QString& name, int salt) {
  int sum = salt;
  for (QChar letter : name) sum += letter.unicode();
  return static_cast<UpdateAnswer>(sum % 4);
}

Input WriteBack(Dice& dice, RandomProject& file) {
  const Channel& channel = file.channels.at(dice.Below(std::ssize(file.channels)));
  std::vector<Item> own;
  for (const Item& item : file.items) {
    if (item.channel == channel.id) own.push_back(item);
  }
  auto browser = std::make_shared<AnsweringBrowser>();
  const auto parameters = [&] {
    return ItemParameters{dice.Pick(std::array{2, 4, 5, 8}), dice.Pick(std::array{1, 3}),
                          dice.Pick(std::array{0, 8}), dice.Pick(std::array{"", "bus", "Kühler"})};
  };
  for (int count = dice.Below(4); count > 0; --count) {
    const QString name = dice.OneIn(3) && !own.empty() ? dice.Pick(own).name : "Neu." + RandomName(dice, ".");
    browser->added.push_back({.ItemID = name, .Name = name, .Parameters = parameters()});
  }
  for (int count = dice.Below(3); count > 0 && !own.empty(); --count) browser->deleted << dice.Pick(own).name;
  if (dice.OneIn(3)) browser->deleted << "gone";
  for (int count = dice.Below(4); count > 0 && !own.empty(); --count) {
    const Item& item = dice.Pick(own);
    const QString access = file.Get("SELECT ItemAccess FROM TpdbItems WHERE ID = ?", {item.id}).ToText();
    browser->differing.push_back({.ItemID = access, .Name = item.name, .Parameters = parameters()});
  }
  const int salt = dice.Below(4);
  const QString shown = channel.key;
  QString description = "shown " + shown + ", added";
  for (const BrowsedItem& item : browser->added) description += " " + item.Name;
  description += ", deleted " + browser->deleted.join(' ') + ", differing";
  for (const BrowsedItem& item : browser->differing)
    description += QString(" %1 (%2 %3 %4 '%5')")
                       .arg(item.Name)
                       .arg(item.Parameters.DataType)
                       .arg(item.Parameters.AccessRights)
                       .arg(item.Parameters.FieldSize)
                       .arg(item.Parameters.AccessPath);
  Input input{[=](RandomBulk&, RandomProject& into) {
                return BulkComparison::InModel(into, shown, [&](EditorState& state, QStringList& told) {
                  WriteBackBrowsedItems(state, *browser, [&](const QString& name) {
                    told << "asked about " + name;
                    return AnswerFor(name, salt);
                  });
                });
              },
              {},
              description};
  return input;
}

Input Import(Dice& dice, RandomProject& file) {
  const Value comments[] = {"Import", "Kühler ẞ", "ſ", "µ Import"};
  QStringList lines;
  for (int count = 1 + dice.Below(6); count > 0; --count) {
    const Item& item = dice.Pick(file.items);
    FieldValues changes;
    if (dice.OneIn(2)) changes.push_back({"MaxVal", RandomNumber(dice)});
    if (dice.OneIn(3)) changes.push_back({"DefaultVal", "9007199254740993"});
    if (dice.OneIn(3)) changes.push_back({"FieldSize", dice.Pick(std::array{0, 8})});
    if (dice.OneIn(4)) changes.push_back({"AccessRights", qint64{9007199254740993}});
    const bool unchanged = dice.OneIn(3);
    const Value comment = dice.OneIn(2) ? dice.Pick(comments) : Value(QString("Import %1").arg(lines.size()));
    changes.push_back(
        {"Comment", unchanged ? file.Get("SELECT Comment FROM TpdbItems WHERE ID = ?", {item.id}) : comment});
    if (dice.OneIn(8)) changes.push_back({"ID", 999000 + dice.Below(3)});
    const QString line = CSVLineOf(file, item.id, changes);
    if (ToWindows1252(line)) lines << line;
  }
  ImportMode mode;
  if (dice.OneIn(3)) mode.updatable = RandomItemIds(dice, file);
  mode.insertsOthers = dice.OneIn(2);
  const QString shown = file.channels.front().key;
  Input input{[=](RandomBulk&, RandomProject& into) {
                const QString path = into.Folder() + "/items.csv";
                ReplaceFile(path, *ToWindows1252(lines.join(QString())));
                return BulkComparison::InModel(into, shown, [&](EditorState& state, QStringList& told) {
                  ReadCSVFile(state, path, mode, [&](const QStringList& messages) { told << messages; });
                });
              },
              {},
              QString("shown %1, updatable %2, inserting others %3, lines:\n%4")
                  .arg(shown, mode.updatable ? Described(*mode.updatable) : "all")
                  .arg(mode.insertsOthers)
                  .arg(lines.join(QString()))};
  return input;
}

Input AssignGroup(Dice& dice, RandomProject& file) {
  // As a grid selects them: each once.
  BookmarkList ids;
  for (Bookmark id : RandomItemIds(dice, file)) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
  std::vector<int> toggles;
  for (int count = 1 + dice.Below(3); count > 0; --count)
    toggles.push_back(dice.Below(std::ssize(file.groups)));
  const QString shown = file.channels.front().key;
  return {[=](RandomBulk&, RandomProject& into) {
            return BulkComparison::InModel(into, shown, [&](EditorState& state, QStringList& told) {
              GroupAssignment assignment(state.ADOOPC.OPCVars, ids);
              for (int toggle : toggles) assignment.ToggleGroupAssignment(toggle);
              if (!assignment.AllItemsHaveGroup()) return;
              told << (assignment.Write() ? "written" : "unchanged");
            });
          },
          {&ConnectionsMovedInPlace},
          QString("items %1, toggled %2").arg(Described(ids), Described({toggles.begin(), toggles.end()}))};
}

const Command Commands[] = {
    {"CopyToRows", CopyToRows}, {"Paste", Paste},   {"RenameBranch", RenameBranch}, {"Delete", Delete},
    {"WriteBack", WriteBack},   {"Import", Import}, {"AssignGroup", AssignGroup},
};

char LetterOf(const Command& command) {
  return QString(command.name) == u"RenameBranch" ? 'R' : command.name[0];
}

void RandomBulk::Compare(unsigned seed) {
  const Command& command = GetParam();
  RandomProject chosen(seed, LetterOf(command));
  RandomProject oneByOne(seed, LetterOf(command));
  ForceOneByOne(oneByOne);
  // The comparison's own triggers make SQLite undo a statement that finds the file full by itself, where it
  // would otherwise end the transaction; so both files have them.
  LogManyRows(chosen, {"INSERT", "UPDATE", "DELETE"});
  Dice dice(seed + 1);
  const Input input = command.make(dice, chosen);
  QStringList allowed;
  for (const OrderDifference* order : input.orders) allowed << order->reason;
  SCOPED_TRACE(
      ("\n" + chosen.Described() + "\n" + input.description + "\nallowed orders: " + allowed.join("; "))
          .toStdString());

  const Written first = input.write(*this, chosen);
  const Written second = input.write(*this, oneByOne);
  QStringList unordered;
  for (const OrderDifference* order : input.orders) unordered << order->table;
  EXPECT_TRUE(SameContents(ContentsOf(chosen.db), ContentsOf(oneByOne.db), unordered));
  EXPECT_EQ(first.told, second.told);
  EXPECT_EQ(first.tree, second.tree);
  EXPECT_EQ(first.grid, second.grid);
}

/// A seed that once showed a difference, with what it showed. A change to the generator gives a seed another
/// project, so a case then needs a seed that shows it anew.
struct SeedCase {
  const char* command;
  unsigned seed;
  const char* showed;
};

const SeedCase SeedCases[] = {
    {"Delete", 206, "IDs past 2^31, in descending order: the delete ended the process"},
    {"Delete", 2, "IDs past 2^31: at once the tree kept the branches of deleted items"},
    {"Paste", 81, "IDs past 2^31: one by one, a copy was connected to the low 32 bits of its ID"},
    {"Paste", 19, "2^63-1 with AUTOINCREMENT: the two ways failed with different messages"},
    {"Import", 44, "2^63-1 with AUTOINCREMENT: one by one the lines before the new item stayed"},
    {"Import", 0, "2^63-1 with AUTOINCREMENT: only one by one the message named the line"},
    {"AssignGroup", 89, "a connection moved at once keeps its place, one by one it is deleted and added"},
    {"Paste", 102, "at once sqlite_sequence gained TidxTexts in a file that never had a text"},
    {"Paste", 484, "a copy was inserted with its final TextID, one by one with 0 and then set"},
    {"Paste", 449, "at once all copies went before their texts, which a trigger on the texts saw"},
    {"Delete", 66, "at once each table went for all items in turn, one by one item after item"},
    {"RenameBranch", 556, "at once the items went in the order of their IDs, one by one the longest first"},
    {"WriteBack", 702, "at once all new items went before their connections"},
    {"WriteBack", 32, "2^63-1 with AUTOINCREMENT: at once the failure said only that nothing was written"},
    {"Delete", 287, "an ID given twice deleted the item that a trigger added under it one by one"},
    {"CopyToRows", 14, "without the members' TextID, the texts kept their names at once"},
    {"CopyToRows", 76, "at once the copy went in the order of the IDs, not of the selection"},
    {"Delete", 54, "a trigger that failed part-way: at once nothing was deleted"},
    {"Delete", 248, "a trigger that ignored a delete: the tree lost the item that stayed"},
    {"WriteBack", 890, "an UPDATE trigger saw fields set at once that one by one leaves"},
};

/// The seeds of a run: those that QUORVIX_BULK_SEEDS counts from QUORVIX_BULK_FIRST, else the fixed ones and
/// the cases found.
std::vector<unsigned> Seeds(const Command& command) {
  std::vector<unsigned> seeds;
  if (const int count = qEnvironmentVariableIntValue("QUORVIX_BULK_SEEDS"); count > 0) {
    const auto first = static_cast<unsigned>(qEnvironmentVariableIntValue("QUORVIX_BULK_FIRST"));
    for (int seed = 0; seed < count; ++seed) seeds.push_back(first + seed);
    return seeds;
  }
  seeds = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13};
  for (const SeedCase& found : SeedCases) {
    if (QString(found.command) == command.name) seeds.push_back(found.seed);
  }
  return seeds;
}

int FailedParts() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  int failed = 0;
  for (int part = 0; part < result.total_part_count(); ++part)
    failed += result.GetTestPartResult(part).failed();
  return failed;
}

void PrintTo(const Command& command, std::ostream* out) {
  *out << command.name;
}

TEST_P(RandomBulk, GivesWhatOneByOneGives) {
  // A run of many tells where it has got to, for a seed that ends the process.
  const bool many = qEnvironmentVariableIsSet("QUORVIX_BULK_SEEDS");
  for (const unsigned seed : Seeds(GetParam())) {
    const std::string repeat =
        QString("scripts/compare-bulk 1 %1 %2").arg(seed).arg(GetParam().name).toStdString();
    if (many) std::cout << "started: " << repeat << std::endl;
    const int failedBefore = FailedParts();
    {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " of " << GetParam().name);
      try {
        Compare(seed);
      } catch (const Error& error) {
        ADD_FAILURE() << error.Description().toStdString();
      }
    }
    if (FailedParts() > failedBefore) std::cout << "repeat: " << repeat << std::endl;
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, RandomBulk, testing::ValuesIn(Commands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvix
