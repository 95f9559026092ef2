#include "model/branch_operations.h"

#include "model/editor_state.h"
#include "model/item_query.h"
#include "model/node_key.h"
#include "platform/db/json_rows.h"
#include "platform/db/key_spelling.h"
#include "platform/db/transaction.h"
#include "services/texts.h"

namespace quorvix {
namespace {

constexpr int MaxNameAttempts = 1000;

/// The branch's path without its last part: empty, or ending in the separator.
QString ParentPrefix(const QString& nodeKey) {
  if (GetNodeKind(nodeKey) != NodeKind::ItemBranch) return {};
  return GetItemPathFromNodeKey(nodeKey).chopped(GetItemNameFromNodeKey(nodeKey).size());
}

std::vector<IdNameEntry> ItemsBelow(EditorState& state, const QString& nodeKey) {
  const Source source = ItemsBelowNode(state, nodeKey);
  std::vector<IdNameEntry> items;
  state.ADOOPC.OPCVars.Query("SELECT ID, " + state.FieldNameFromSwitchView() + " FROM TpdbItems WHERE " +
                                 source.where + " ORDER BY ID",
                             source.parameters, [&](const Row& item) {
                               items.push_back({item[0].ToInt(), item[1].ToText()});
                             });
  return items;
}

struct RenamedItem {
  int id = 0;
  QString name;  ///< as the name field holds it
  QString newName;
};

/// In the order of renaming them: the longest names first where the prefix grows, and the shortest where it
/// shrinks. An item then meets the old name of another that is still to move only where their new names meet.
std::vector<RenamedItem> ItemsToRename(EditorState& state, const QString& branchKey, const QString& oldPrefix,
                                       const QString& newPrefix) {
  const Source source = ItemsBelowNode(state, branchKey);
  Connection& connection = state.ADOOPC.OPCVars;
  std::vector<RenamedItem> items;
  connection.Query(
      "SELECT ID, " + state.FieldNameFromSwitchView() + " FROM " + source.table + " WHERE " + source.where,
      source.parameters, [&](const Row& item) {
        const QString name = item[1].ToText();
        items.push_back(
            {.id = item[0].ToInt(), .name = name, .newName = newPrefix + name.sliced(oldPrefix.size())});
      });
  const int direction = newPrefix.size() > oldPrefix.size() ? -1 : 1;
  std::ranges::sort(
      items, {}, [=](const RenamedItem& item) { return std::pair(direction * item.name.size(), item.id); });
  return items;
}

bool IsAscii(const QString& text) {
  return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

/// Whether some item other than the one renamed holds a new name in other letters, of which SQLite folds only
/// ASCII ones. The recordset refuses such a name as taken, so it would get a number.
bool OtherSpellingTaken(Connection& connection, const QStringList& nameFields, int channelId,
                        const QString& newPrefix, const std::vector<RenamedItem>& items) {
  const std::shared_ptr<const TableInfo> table = connection.Table("TpdbItems");
  for (const IndexInfo& index : table->indexes) {
    const auto isName = [&](int field) {
      return nameFields.contains(table->fields[field].name, Qt::CaseInsensitive);
    };
    if (!index.unique || std::ranges::none_of(index.fields, isName)) continue;
    // Other indexes are not followed here, and leave the items to be renamed one by one.
    if (std::ranges::count_if(index.fields, isName) > 1) return true;

    QStringList conditions;
    Row key;
    for (const int field : index.fields) {
      if (!isName(field) && !SameText(table->fields[field].name, "DeviceID")) return true;
      conditions << QuotedName(table->fields[field].name) + " = ?";
      key.push_back(channelId);
    }
    const auto namePart = std::ranges::find_if(index.fields, isName) - index.fields.begin();
    const QString sql =
        "SELECT 1 FROM TpdbItems WHERE " + conditions.join(" AND ") + " AND rowid <> ? LIMIT 1";

    // A rest in ASCII has no other spelling, so that the name has those of the prefix.
    key[namePart] = newPrefix;
    const std::vector<Row> prefixSpellings = OtherSpellings(connection, *table, index, key);
    for (const RenamedItem& item : items) {
      const QString rest = item.newName.sliced(newPrefix.size());
      std::vector<Row> spellings;
      if (IsAscii(rest)) {
        spellings = prefixSpellings;
        for (Row& spelling : spellings) spelling[namePart] = spelling[namePart].ToText() + rest;
      } else {
        key[namePart] = item.newName;
        spellings = OtherSpellings(connection, *table, index, key);
      }
      for (Row& spelling : spellings) {
        spelling.push_back(item.id);
        if (connection.QueryRow(sql, spelling)) return true;
      }
    }
  }
  return false;
}

/// Renames the items in one statement, where that gives what renaming them one after the other gives: where
/// no new name is refused or taken, so that none gets a number. In the order of renaming, an item would meet
/// a taken name only where the names after the write meet, so these tell.
bool RenameAtOnce(EditorState& state, int channelId, const QString& newPrefix,
                  const std::vector<RenamedItem>& items) {
  if (items.empty()) return true;
  Connection& connection = state.ADOOPC.OPCVars;
  Recordset& rows = OpenRecordset(state.ADOOPC.rsOPCItems);
  const QStringList nameFields = state.NameFields();

  RowsChange renamed{RecordChange::Update, {}, {}};
  std::vector<Row> names;
  for (const QString& field : nameFields) {
    if (!rows.HasField(field)) return false;
    renamed.fields.push_back(rows.FieldIndex(field));
    for (const RenamedItem& item : items) rows.Field(field).Accept(item.newName);  // fails if refused
  }
  for (const RenamedItem& item : items) {
    names.push_back({item.id, item.newName});
    renamed.rows.push_back(item.id);
  }
  const std::optional<QString> json = JsonRows(names);
  if (!json) return false;

  rows.WriteRows(renamed, [&] {
    // An item sets only the names that differ, as its own write does: a statement for each set of them.
    // One that has written an item leaves it to none of the others.
    for (unsigned set = 1; set < 1U << nameFields.size(); ++set) {
      QStringList assignments;
      QStringList conditions{"TpdbItems.ID = renamed.value ->> 0"};
      for (qsizetype i = 0; i < nameFields.size(); ++i) {
        const QString field = QuotedName(nameFields[i]);
        const bool differs = (set & 1U << i) != 0;
        if (differs) assignments << field + " = renamed.value ->> 1";
        conditions << field + (differs ? " IS NOT" : " IS") + " renamed.value ->> 1 COLLATE BINARY";
      }
      connection.Execute("UPDATE TpdbItems SET " + assignments.join(", ") +
                             " FROM json_each(?) renamed WHERE " + conditions.join(" AND "),
                         {*json});
    }
    // SQLite itself refuses a name that another item holds, but for the case of ASCII letters.
    if (OtherSpellingTaken(connection, nameFields, channelId, newPrefix, items))
      throw Error(ErrorCode::DuplicateKey, GetResourceText(Text::NameInUse)).AsRefusal();
  });
  return true;
}

/// Tells whether the current row has taken the name, or a numbered form of it.
bool RenameItem(Recordset& item, const QString& name, int switchview) {
  for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
    const QString candidate = attempt == 0 ? name : name + '(' + QString::number(attempt) + ')';
    FieldValues names{{QStringLiteral("Name"), candidate}};
    if (switchview == AliasOff) names.push_back({QStringLiteral("ItemAccess"), candidate});
    try {
      item.Update(names);
      return true;
    } catch (const Error& error) {
      if (error.Code() != ErrorCode::DuplicateKey) return false;
    }
  }
  return false;
}

}  // namespace

BookmarkList ItemIdsBelowNode(EditorState& state, const QString& nodeKey) {
  Recordset items(state.ADOOPC.OPCVars, "TpdbItems", LockType::ReadOnly);
  items.Open(ItemsBelowNode(state, nodeKey));
  return *items.Bookmarks();
}

std::vector<IdNameEntry> CopyBranch(EditorState& state, const QString& nodeKey) {
  const qsizetype dropped = ParentPrefix(nodeKey).size();
  std::vector<IdNameEntry> items = ItemsBelow(state, nodeKey);
  for (IdNameEntry& item : items) item.Name.remove(0, dropped);
  return items;
}

RenamedBranch RenameBranch(EditorState& state, const QString& branchKey, const QString& newPart) {
  const QString separator = GetChannelSeparator(branchKey);
  QString path = ParentPrefix(branchKey) + newPart;
  if (newPart.isEmpty()) path.chop(separator.size());
  const QString oldPrefix = GetBranchPrefix(branchKey);
  const QString newPrefix = path.isEmpty() ? QString() : path + separator;

  Connection& connection = state.ADOOPC.OPCVars;
  Transaction transaction(connection);
  const std::vector<RenamedItem> items = ItemsToRename(state, branchKey, oldPrefix, newPrefix);

  RenamedBranch renamed{path.isEmpty() ? GetChannelKeyFromNodeKey(branchKey)
                                       : MakeItemBranchKey(branchKey, path)};
  Recordset& rows = OpenRecordset(state.ADOOPC.rsOPCItems);
  const int channelId = GetIDFromNodeKey(branchKey);
  if (!WroteAtOnce(connection, [&] { return RenameAtOnce(state, channelId, newPrefix, items); })) {
    for (const RenamedItem& item : items) {
      if (rows.MoveTo(item.id) && !RenameItem(rows, item.newName, state.switchview))
        renamed.refusedNames << item.name;
    }
  }
  transaction.Commit();
  return renamed;
}

}  // namespace quorvix
