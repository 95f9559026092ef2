/*
 * Creates, copies and deletes items and structure members together with the rows that depend on
 * them. Pasting or deleting several items first tries a few statements for the whole list and
 * otherwise writes row by row. Both ways must have the same result, so a change to CopyRow or
 * DeleteItemRows needs its counterpart in WriteCopies or DeleteItemsAtOnce. New rows get their
 * parent from the node in state.PID, which therefore has to be the channel, branch or structure
 * shown.
 */
#include "model/record_operations.h"

#include "model/branch_operations.h"
#include "model/editor_state.h"
#include "model/node_key.h"
#include "platform/db/json_rows.h"
#include "services/texts.h"

namespace quorvix {
namespace {

// The scope is the whole channel even where a branch is shown: a name must be free among all items
// with its DeviceID.
NameScope ShownChannel(EditorState& state) {
  return {"TpdbItems", "DeviceID", ShownParent(state, ChannelPrefix, "TpdbDevices")};
}

NameScope ShownStructure(EditorState& state) {
  return {"TpdbStructMembers", "ParentID", ShownParent(state, StructurePrefix, "TpdbStructDefs")};
}

// Attempt 0 is the name itself, attempt 1 puts the "copy of" text before it, and from 2 on the
// number stands between two texts.
QString CopyName(const QString& name, int attempt) {
  if (attempt == 0) return name;
  if (attempt == 1) return GetResourceText(Text::CopyOf) + name;
  return GetResourceText(Text::NumberedCopyStart) + QString::number(attempt) +
         GetResourceText(Text::NumberedCopyEnd) + name;
}

/// Adds a copy of the current row to the scope, and makes it current. The name goes into all name fields.
void CopyRow(EditorState& state, Recordset& rows, const NameScope& scope, const QStringList& nameFields,
             const FreeNames::Series& names) {
  // Read before AddNew, because the new row is current afterwards and the source's text could no
  // longer be found.
  const int textId = TextIdOf(rows).ToInt();
  FieldValues values = GetRecordArrays(rows, {"ID"});
  state.freeNames.AddUnderFreeName(scope, names, [&](const QString& name) {
    // Each call sets the same fields again, so values left over from an earlier name do no harm.
    for (auto& [field, value] : values) {
      if (field == scope.parentField) value = scope.parentId;
      if (nameFields.contains(field)) value = name;
      // The copy must not share the source's text, so it starts with none. Its own is entered
      // after AddNew, when TextOwner::Of can read the new row.
      if (textId != 0 && field == u"TextID") value = 0;
    }
    rows.AddNew(values);
  });
  if (textId != 0) rows.Update({{"TextID", state.CItemTexts.CopyItemText(TextOwner::Of(rows), textId)}});
}

struct CopiedItem {
  size_t entry;  ///< of the items to paste
  Value textId;  ///< of the source
};

/// Writes the copies of the items under these names, as CopyRow and ConnectToDefaultGroup would one after the
/// other. Answers false, having written nothing, if a value is not one that SQL may copy as it is.
bool WriteCopies(EditorState& state, Recordset& rows, const NameScope& channel, const QStringList& nameFields,
                 const std::vector<IdNameEntry>& items, const std::vector<CopiedItem>& copies,
                 const QStringList& names) {
  // Only copies whose source has a text enter these two lists, so they can be shorter than the
  // list of copies.
  std::vector<TextOwner> owners;
  std::vector<Value> textIds;
  for (size_t i = 0; i < copies.size(); ++i) {
    if (copies[i].textId.ToInt() == 0) continue;
    owners.push_back({.kind = TextOwner::Kind::Item, .parentId = channel.parentId, .name = names[i]});
    textIds.push_back(copies[i].textId);
  }
  // Starts as an empty list and not as nullopt, so that having no texts to copy counts as success.
  std::optional<std::vector<int>> texts = std::vector<int>();
  if (!owners.empty()) texts = state.CItemTexts.CopyItemTexts(owners, textIds);
  if (!texts) return false;

  std::vector<Row> copied;
  copied.reserve(copies.size());
  auto text = texts->begin();
  for (size_t i = 0; i < copies.size(); ++i) {
    // One iterator, advanced only where the source has a text, keeps the new texts matched to the
    // copies: with source texts 7, 0 and 9 the second new text goes to the third copy.
    const Value textId = copies[i].textId.ToInt() == 0 ? copies[i].textId : Value(*text++);
    // The SQL below reads these by position: 0 is the source's ID, 1 the new name, 2 the text ID.
    copied.push_back({items[copies[i].entry].ID, names[i], textId});
  }
  const std::optional<QString> json = JsonRows(copied);
  if (!json) return false;

  QStringList fields;
  QStringList values;
  // Each column is filled from the JSON row, from the parent parameter or from the source item. ID
  // is left out so that the file assigns a new one.
  for (const FieldInfo& field : rows.Fields()) {
    if (field.name == u"ID") continue;
    fields << field.name;
    if (field.name == u"TextID") {
      values << "copy.value ->> 2";
    } else if (nameFields.contains(field.name)) {
      // The SELECT writes the names without passing them through the Recordset's fields, so each
      // is given to Accept first.
      for (const QString& name : names) field.Accept(name);
      values << "copy.value ->> 1";
    } else if (field.name == channel.parentField) {
      values << "?1";
    } else {
      values << "item." + QuotedName(field.name);
    }
  }
  // CROSS JOIN makes SQLite take the JSON rows as the outer loop, and ORDER BY copy.key adds the
  // items in the order of the names. The parameters ?1 and ?2 are the parent's ID and the JSON
  // text.
  const BookmarkList added = rows.AddSelectedRows(
      fields,
      "SELECT " + values.join(", ") + " FROM json_each(?2) copy CROSS JOIN " + QuotedName(channel.table) +
          " item ON item.rowid = copy.value ->> 0 ORDER BY copy.key",
      {channel.parentId, *json}, copied.size());
  ConnectToDefaultGroup(rows.ActiveConnection(), added);
  return true;
}

/// PasteItems in a few statements. Answers false, having written nothing, where it cannot tell beforehand
/// that these write what the items written one by one would.
bool PasteAtOnce(EditorState& state, Recordset& rows, const NameScope& channel, const QStringList& nameFields,
                 const std::vector<IdNameEntry>& items,
                 const std::function<FreeNames::Series(const IdNameEntry&)>& namesOf) {
  // A pending change goes to the file first, since the SQL below reads the table and not the
  // Recordset.
  rows.Update();
  const std::vector<FieldInfo>& fields = rows.Fields();
  // The column list is built from the Recordset's fields, so this way is open only if the table
  // has just as many.
  if (fields.size() != rows.ActiveConnection().Table(channel.table)->fields.size()) return false;

  // A value that a write would change, or refuse, must be written by one.
  QStringList kept{"1"};
  // The parent and the names get new values and need no test. The "1" at the front keeps the
  // condition valid if no field is left to check.
  for (const FieldInfo& field : fields) {
    if (field.name != u"ID" && field.name != channel.parentField && !nameFields.contains(field.name))
      kept << field.KeepsInSql("item." + QuotedName(field.name));
  }
  // NULL takes the column's place in a table without TextID, so the positions read below stay the
  // same.
  const QString textId = FindField(fields, "TextID") ? QStringLiteral("item.TextID") : QStringLiteral("NULL");
  BookmarkList ids;
  ids.reserve(items.size());
  for (const IdNameEntry& item : items) ids.push_back(item.ID);

  // Items that no longer exist drop out in the join, so this list can be shorter than the one
  // passed in. The JSON key leads back to the entry: of items 5, 8 and 9 with 8 gone, entries 0
  // and 2 remain.
  std::vector<CopiedItem> copies;
  bool asStored = true;
  rows.ActiveConnection().Query("SELECT chosen.key, " + textId + ", CASE WHEN " + kept.join(" AND ") +
                                    " THEN 1 ELSE 0 END FROM json_each(?) chosen CROSS JOIN " +
                                    QuotedName(channel.table) +
                                    " item ON item.rowid = chosen.value ORDER BY chosen.key",
                                {IdList(ids)}, [&](const Row& row) {
                                  copies.push_back({static_cast<size_t>(row[0].ToInt()), row[1]});
                                  asStored = asStored && row[2].ToBool();
                                });
  // One unsuitable row turns down the whole paste, before any copy is written.
  if (!asStored) return false;
  // With no source left there is nothing to do, and true keeps the row-by-row way from being
  // tried.
  if (copies.empty()) return true;
  std::vector<FreeNames::Series> series;
  series.reserve(copies.size());
  for (const CopiedItem& copy : copies) series.push_back(namesOf(items[copy.entry]));
  return state.freeNames.AddAllUnderFreeNames(channel, nameFields, series, [&](const QStringList& names) {
    return WriteCopies(state, rows, channel, nameFields, items, copies, names);
  });
}

// An open Recordset is used as it stands, filter included, whereas OpenRecordset would clear the
// filter.
Recordset& OpenItems(EditorState& state) {
  Recordset& items = state.ADOOPC.rsOPCItems;
  if (!items.IsOpen()) items.Open();
  return items;
}

/// The tables beside the items that hold rows of an item, by its ID.
std::vector<QString> ItemExtraTables(const EditorState& state) {
  std::vector<QString> tables;
  for (const Recordset* table : {&state.rsFastConnection, &state.rsTDBIUnboundEventsSimulation,
                                 &state.rsTDBIUnboundEventsRedundancy}) {
    // A table counts only while its Recordset is open. Both ways of deleting use this list and so
    // cover the same tables.
    if (table->IsOpen()) tables.push_back(table->GetSource().table);
  }
  return tables;
}

/// The item's row first, so that it is found as it was read; then the rows beside it, and its text last.
void DeleteItemRows(EditorState& state, Bookmark itemId) {
  // Taken before Delete, since the text's ID is found only through the item's row. If the item is
  // gone already, the rows beside it are deleted all the same.
  Value textId;
  if (Recordset& items = OpenItems(state); items.MoveTo(itemId)) {
    textId = TextIdOf(items);
    items.Delete();
  }
  for (const QString& table : ItemExtraTables(state))
    state.ADOOPC.OPCVars.Execute("DELETE FROM " + table + " WHERE ItemID = ?", {itemId});
  state.CItemTexts.DeleteItemText(textId);
}

/// What DeleteItemRows does, for all the items in a few statements and in the same order of tables.
bool DeleteItemsAtOnce(EditorState& state, const BookmarkList& itemIds) {
  Recordset& items = OpenItems(state);
  Connection& file = state.ADOOPC.OPCVars;
  const QString chosen = IdList(itemIds);
  // Collected before DeleteRows, because the query reaches the texts through the item rows. Items
  // without a text are left out by TextID > 0.
  BookmarkList textIds;
  if (items.HasField("TextID")) {
    textIds = file.QueryKeys(
        "SELECT DISTINCT TextID FROM TpdbItems WHERE ID IN (SELECT value FROM json_each(?)) AND TextID > 0",
        {chosen});
  }
  items.DeleteRows(itemIds);
  for (const QString& table : ItemExtraTables(state)) {
    file.Execute("DELETE FROM " + table + " WHERE ItemID IN (SELECT value FROM json_each(?))", {chosen});
  }
  if (!textIds.empty())
    file.Execute(QStringLiteral("DELETE FROM TidxTexts WHERE ID IN (SELECT value FROM json_each(?))"),
                 {IdList(textIds)});
  return true;
}

}  // namespace

int ShownParent(EditorState& state, QLatin1StringView keyPrefix, const QString& table) {
  const int id = GetIDFromNodeKey(state.PID);
  // IDs of different tables overlap, so the prefix is tested too: the 5 in a structure's key could
  // otherwise pass for channel 5.
  if (GetNodeKeyPrefix(state.PID) != keyPrefix ||
      !state.ADOOPC.OPCVars.QueryRow("SELECT 1 FROM " + table + " WHERE ID = ?", {id})) {
    throw Error(ErrorCode::NotFound, FilledText(Text::NodeWithoutRecord, {table}));
  }
  return id;
}

// Works on the current row, so it must be called before the Recordset moves away from the item
// just added.
int ConnectToDefaultGroup(Recordset& item) {
  const Bookmark id = *item.CurrentBookmark();  // beyond an int where the file has given its highest ID
  item.ActiveConnection().Execute(
      QStringLiteral("INSERT INTO TpdbConnections (GroupID, ItemID) VALUES (?, ?)"), {DefaultGroup, id});
  return static_cast<int>(id);
}

void ConnectToDefaultGroup(Connection& file, const BookmarkList& itemIds) {
  // The first and last ID are read below, so an empty list has to leave here.
  if (itemIds.empty()) return;
  // New items mostly follow each other, and then their IDs need no list.
  if (itemIds.back() - itemIds.front() + 1 == std::ssize(itemIds)) {
    // IDs 41, 42 and 43 give 43 - 41 + 1 = 3, the length of the list, and go as a range. The test
    // relies on distinct IDs in ascending order.
    file.Execute(QStringLiteral("INSERT INTO TpdbConnections (GroupID, ItemID) SELECT ?, ID FROM TpdbItems "
                                "WHERE ID BETWEEN ? AND ? ORDER BY ID"),
                 {DefaultGroup, itemIds.front(), itemIds.back()});
    return;
  }
  file.Execute(
      QStringLiteral("INSERT INTO TpdbConnections (GroupID, ItemID) SELECT ?, value FROM json_each(?) "
                     "ORDER BY key"),
      {DefaultGroup, IdList(itemIds)});
}

int AddItem(EditorState& state, const FieldValues& values) {
  Recordset& items = OpenItems(state);
  // Item and connection share one transaction, so an item is not kept without its place in the
  // default group.
  Transaction transaction(state.ADOOPC.OPCVars);
  items.AddNew(values);
  const int id = ConnectToDefaultGroup(items);
  transaction.Commit();
  return id;
}

int AddNewItem(EditorState& state) {
  // With the prefix "Hall." and the numbers 0 and 1 taken, the new item is called "Hall.2", in
  // Name and in ItemAccess.
  const QString prefix = GetBranchPrefix(state.PID);
  int id = 0;
  state.freeNames.AddRun(std::array{ShownChannel(state)}, [&](const NameScope& channel) {
    state.freeNames.AddUnderFreeName(
        channel, [&](int number) { return prefix + QString::number(number); },
        [&](const QString& name) {
          id = AddItem(state, {{"Name", name}, {"ItemAccess", name}, {"DeviceID", channel.parentId}});
        });
  });
  return id;
}

std::vector<IdNameEntry> CopyItems(EditorState& state, const BookmarkList& itemIds) {
  const QString separator = GetChannelSeparator(state.PID);
  std::vector<IdNameEntry> items;
  // The join drops IDs that no longer exist, and ordering by the JSON key keeps the caller's
  // order.
  state.ADOOPC.OPCVars.Query(
      "SELECT item.ID, Name FROM json_each(?) chosen CROSS JOIN TpdbItems item ON item.ID = chosen.value "
      "ORDER BY chosen.key",
      {IdList(itemIds)}, [&](const Row& item) {
        const QString name = item[1].ToText();
        // Section -1 is the last part: "Hall.Pump.Run" cut at "." gives "Run". Without a separator
        // the name stays whole.
        items.push_back({item[0].ToInt(), separator.isEmpty() ? name : name.section(separator, -1)});
      });
  return items;
}

void PasteItems(EditorState& state, const std::vector<IdNameEntry>& items) {
  // Throws before anything is written if the node shown has no channel behind it.
  const NameScope channel = ShownChannel(state);
  const QString prefix = GetBranchPrefix(state.PID);
  const QStringList nameFields = state.NameFields();
  Recordset& rows = OpenItems(state);
  // The prefix goes in front of the whole copy name and not inside it, so that each attempt stays
  // in the branch shown.
  const auto namesOf = [&](const IdNameEntry& item) -> FreeNames::Series {
    return [&](int attempt) { return prefix + CopyName(item.Name, attempt); };
  };
  state.freeNames.AddRun(
      items, [&] { return PasteAtOnce(state, rows, channel, nameFields, items, namesOf); },
      [&](const IdNameEntry& item) {
        // Passes over an item that is gone, as the join in PasteAtOnce does.
        if (!rows.MoveTo(item.ID)) return;
        CopyRow(state, rows, channel, nameFields, namesOf(item));
        // Relies on CopyRow leaving the copy as the current row.
        ConnectToDefaultGroup(rows);
      });
}

void PasteStructMembers(EditorState& state, const std::vector<int>& memberIds) {
  const NameScope structure = ShownStructure(state);
  Recordset& rows = OpenRecordset(state.ADOOPC.rsOPCStructMembers);
  state.freeNames.AddRun(memberIds, [&](int memberId) {
    // bind_front stores its own copy of the name, so the series still starts from the source's
    // name after the current row has changed.
    if (rows.MoveTo(memberId))
      CopyRow(state, rows, structure, {"Name"}, std::bind_front(CopyName, rows["Name"].ToText()));
  });
}

void DeleteItem(EditorState& state, int itemId) {
  DeleteItems(state, {itemId});
}

/// Several items are deleted at once; only if the file refuses that, one by one, so that the run ends at the
/// item that is refused.
void DeleteItems(EditorState& state, const BookmarkList& itemIds) {
  std::function<bool()> atOnce;
  // For a single item atOnce stays empty, which leaves only the row-by-row way.
  if (itemIds.size() > 1) atOnce = [&] { return DeleteItemsAtOnce(state, itemIds); };
  WriteRun(state.ADOOPC.OPCVars, itemIds, atOnce, [&](Bookmark itemId) { DeleteItemRows(state, itemId); });
}

void DeleteAllItems(EditorState& state, const QString& nodeKey) {
  DeleteItems(state, ItemIdsBelowNode(state, nodeKey));
}

FieldValues GetRecordArrays(const Recordset& row, const QStringList& excluded) {
  FieldValues values;
  values.reserve(row.Fields().size());
  for (int position = 0; const FieldInfo& field : row.Fields()) {
    if (!excluded.contains(field.name)) values.push_back({field.name, row.ValueAt(position)});
    // Excluded fields are counted too, because ValueAt goes by the place among all fields: with ID
    // left out at 0, the next field is still read at 1.
    ++position;
  }
  return values;
}

}  // namespace quorvix
