/*
 * Keeps the texts of items and structure members as rows of "TidxTexts", with one column for each
 * language. Owners refer to their text by "TextID", where zero or less means none. A row is added
 * with the first text that is not blank and deleted when an edit leaves every language blank. Its
 * name repeats the owner's path, so it has to be renamed along with the owner or its parent. Init
 * finds the group that new texts are placed below, and must run before any are added.
 */
#include "model/index_texts.h"

#include <set>

#include "model/field_codes.h"
#include "model/languages.h"
#include "model/recordset_services.h"
#include "platform/db/json_rows.h"
#include "platform/db/transaction.h"
#include "services/texts.h"

namespace quorvix {
namespace {

/// Marks the row of "TidxGroups" below which this editor keeps its texts.
constexpr int ItemTextsGroupType = -3;

bool IsBlank(const Value& text) {
  return text.ToText().trimmed().isEmpty();
}

// The group is recognised by its type and not by its name, so it is still found after a change of
// name or interface language.
int FindOrAddTextGroup(Connection& connection) {
  Recordset groups(connection, "TidxGroups");
  groups.Open();
  FieldValues group{{"ParentID", 0}, {"Type", ItemTextsGroupType}};
  groups.SetFilter(group);
  if (!groups.MoveFirst()) {
    group.insert(group.end(),
                 {{"Name", GetResourceText(Text::IndexTextGroupName)}, {"Delete", false}, {"Rename", false}});
    groups.AddNew(group);
  }
  return groups["ID"].ToInt();
}

}  // namespace

// The presence of "DeviceID" tells an item from a structure member, so a recordset passed here
// must include that field if it holds items.
TextOwner TextOwner::Of(const Recordset& row) {
  const bool isItem = row.HasField("DeviceID");
  return {.kind = isItem ? Kind::Item : Kind::Member,
          .parentId = row[isItem ? "DeviceID" : "ParentID"].ToInt(),
          .name = row["Name"].ToText()};
}

Value TextIdOf(const Recordset& row) {
  const std::optional<int> field = FindField(row.Fields(), "TextID");
  return field ? row.ValueAt(*field) : Value();
}

void CIndexTexts::Init() {
  rsSeek.Open();
  IDXGroupParentID = FindOrAddTextGroup(connection);
  const auto hasTextId = [this](const QString& table) {
    return FindField(connection.Table(table)->fields, "TextID").has_value();
  };
  // If either table lacks the field, reading and changing texts is switched off for items and
  // members alike.
  bInit = hasTextId("TpdbItems") && hasTextId("TpdbStructMembers");
}

void CIndexTexts::CloseIdxSystemRecordset() {
  CloseRecordset(rsSeek);
}

QString CIndexTexts::GetItemText(const Value& TextID, int LCID) {
  return bInit && FindText(TextID) ? rsSeek[LanguageColumn(LCID)].ToText() : QString();
}

// Answers the ID that the owner must store afterwards: the old one, that of a new row, or 0 if no
// text is left. An ID whose row no longer exists is treated like none.
int CIndexTexts::ChangeItemText(const TextOwner& owner, const Value& TextID, const QString& Text, int LCID) {
  if (!bInit) return 0;
  const FieldValue text{LanguageColumn(LCID), IsBlank(Text) ? QString() : Text};
  if (!FindText(TextID)) return IsBlank(Text) ? 0 : AddText(owner, {text});

  Transaction transaction(connection);
  rsSeek.Update({text});
  // Clearing one of two filled languages keeps the row and its ID; clearing the second deletes it.
  const bool isEmpty = std::ranges::all_of(LanguageValues(), IsBlank, &FieldValue::value);
  if (isEmpty) rsSeek.Delete();
  transaction.Commit();
  return isEmpty ? 0 : TextID.ToInt();
}

// The copy needs a row of its own, since ChangeItemText edits rows in place and would otherwise
// change the text of both owners.
int CIndexTexts::CopyItemText(const TextOwner& owner, const Value& TextID) {
  return FindText(TextID) ? AddText(owner, LanguageValues()) : 0;
}

// Does in one insert what CopyItemText does owner by owner. Both lists run in parallel, and the
// answer has an ID or 0 for each owner in the same order. An empty optional means that the texts
// cannot be copied this way; no row has been added by then.
std::optional<std::vector<int>> CIndexTexts::CopyItemTexts(const std::vector<TextOwner>& owners,
                                                           const std::vector<Value>& TextIDs) {
  BookmarkList sources;
  for (const Value& TextID : TextIDs) {
    if (TextID.ToInt() > 0) sources.push_back(TextID.ToInt());
  }
  if (sources.empty()) return std::vector<int>(TextIDs.size());

  EnsureIdxTextsOpen();
  QStringList languages;
  // The leading 1 keeps the condition valid even without any language column.
  QStringList kept{"1"};
  for (const FieldInfo& field : rsSeek.Fields()) {
    if (!field.name.startsWith('L')) continue;
    languages << field.name;
    kept << field.KeepsInSql(QuotedName(field.name));
  }

  std::set<int> found;
  bool asStored = true;
  connection.Query("SELECT ID, CASE WHEN " + kept.join(" AND ") +
                       " THEN 1 ELSE 0 END FROM TidxTexts WHERE ID IN (SELECT value FROM json_each(?))",
                   {IdList(sources)}, [&](const Row& text) {
                     found.insert(text[0].ToInt());
                     asStored = asStored && text[1].ToBool();
                   });
  // A single text that fails the test makes the whole batch give up.
  if (!asStored) return std::nullopt;

  // The owners share their channel or structure, mostly.
  std::optional<std::pair<TextOwner::Kind, int>> pathOwner;
  QString path;
  std::vector<Row> copies;
  const FieldInfo& nameField = rsSeek.Field("Name");
  for (size_t i = 0; i < owners.size(); ++i) {
    if (!found.contains(TextIDs[i].ToInt())) continue;
    const TextOwner& owner = owners[i];
    // The parent's name is queried again only when the parent differs from that of the previous
    // copy.
    if (pathOwner != std::pair(owner.kind, owner.parentId)) {
      pathOwner = {owner.kind, owner.parentId};
      path = NamePrefix(owner.kind, owner.parentId);
    }
    copies.push_back({TextIDs[i].ToInt(), nameField.Accept(path + owner.name)});
  }
  // An insert of no rows would still start the file's count of texts.
  if (copies.empty()) return std::vector<int>(owners.size(), 0);
  const std::optional<QString> json = JsonRows(copies);
  if (!json) return std::nullopt;

  QStringList copied;
  for (const QString& language : languages) copied << "text." + QuotedName(language);
  // Sorting by the position in the JSON array makes the new IDs follow the order of the copies, on
  // which the loop below relies. With the IDs 7, 0, 7 two rows are added, and the answer might be
  // 41, 0, 42.
  const BookmarkList added = rsSeek.AddSelectedRows(
      languages + QStringList{"Name", "ParentID"},
      "SELECT " + (copied + QStringList{"copy.value ->> 1", "?1"}).join(", ") +
          " FROM json_each(?2) copy CROSS JOIN TidxTexts text ON text.ID = copy.value ->> 0 "
          "ORDER BY copy.key",
      {IDXGroupParentID, *json}, copies.size());
  std::vector<int> textIds;
  textIds.reserve(owners.size());
  auto next = added.begin();
  for (const Value& TextID : TextIDs)
    textIds.push_back(found.contains(TextID.ToInt()) ? static_cast<int>(*next++) : 0);
  return textIds;
}

void CIndexTexts::RenameText(const TextOwner& owner, const Value& TextID) {
  if (TextID.ToInt() > 0) RenameText(TextID.ToInt(), FullName(owner));
}

// The binary comparison lets a change of case alone through, while a row that already has the name
// is not written. IS NOT also covers a null name.
void CIndexTexts::RenameText(int TextID, const QString& name) {
  connection.Execute(
      QStringLiteral("UPDATE TidxTexts SET Name = ?1 WHERE ID = ?2 AND Name IS NOT ?1 COLLATE BINARY"),
      {name, TextID});
}

void CIndexTexts::RenameTexts(const std::vector<std::pair<TextOwner, Value>>& owners) {
  std::map<std::pair<TextOwner::Kind, int>, QString> prefixes;  // mostly of a single channel
  std::map<int, QString> names;
  for (const auto& [owner, TextID] : owners) {
    if (TextID.ToInt() <= 0) continue;
    const auto [prefix, isNew] = prefixes.try_emplace({owner.kind, owner.parentId});
    if (isNew) prefix->second = NamePrefix(owner.kind, owner.parentId);
    // If two owners share a text, the last one names it, as it would if they were renamed one by
    // one.
    names.insert_or_assign(TextID.ToInt(), prefix->second + owner.name);
  }
  if (names.empty()) return;
  std::vector<Row> rows;
  rows.reserve(names.size());
  for (const auto& [id, name] : names) rows.push_back({id, name});
  if (const std::optional<QString> json = JsonRows(rows)) {
    connection.Execute(
        QStringLiteral("UPDATE TidxTexts SET Name = text.value ->> 1 FROM json_each(?) AS text "
                       "WHERE TidxTexts.ID = text.value ->> 0 AND "
                       "TidxTexts.Name IS NOT text.value ->> 1 COLLATE BINARY"),
        {*json});
    return;
  }
  for (const auto& [id, name] : names) RenameText(id, name);  // a name that JSON cannot carry
}

void CIndexTexts::DeleteItemText(const Value& TextID) {
  if (TextID.ToInt() <= 0) return;
  connection.Execute(QStringLiteral("DELETE FROM TidxTexts WHERE ID = ?"), {TextID.ToInt()});
}

QString CIndexTexts::ReadText(const Recordset& row, int LCID) {
  return GetItemText(TextIdOf(row), LCID);
}

// The text and the owner's "TextID" change in one transaction, so that a failure cannot leave the
// owner with the ID of a deleted text, or a new text without an owner.
void CIndexTexts::WriteText(Recordset& row, const QString& Text, int LCID) {
  Transaction transaction(connection);
  row.Update();
  row.RequireCurrentRow();
  const Value before = TextIdOf(row);
  const int textId = ChangeItemText(TextOwner::Of(row), before, Text, LCID);
  // With texts switched off, the 0 from ChangeItemText says nothing about the row, and must not
  // replace the stored ID.
  if (bInit && textId != before.ToInt()) row.Update({{"TextID", textId}});
  transaction.Commit();
}

void CIndexTexts::EnsureIdxTextsOpen() {
  if (!rsSeek.IsOpen()) rsSeek.Open();
}

// Leaves rsSeek on the row it finds, which the callers then read, update or copy.
bool CIndexTexts::FindText(const Value& TextID) {
  if (TextID.ToInt() <= 0) return false;
  EnsureIdxTextsOpen();
  return rsSeek.MoveTo(TextID.ToInt());
}

/// The current row's text in every language.
FieldValues CIndexTexts::LanguageValues() const {
  FieldValues texts;
  for (const FieldInfo& field : rsSeek.Fields()) {
    // Any column that begins with L counts as a language, so another one named like that would be
    // copied too, and could keep a row from counting as empty.
    if (field.name.startsWith('L')) texts.push_back({field.name, rsSeek[field.name]});
  }
  return texts;
}

int CIndexTexts::AddText(const TextOwner& owner, FieldValues texts) {
  EnsureIdxTextsOpen();
  texts.insert(texts.end(), {{"Name", FullName(owner)}, {"ParentID", IDXGroupParentID}});
  return static_cast<int>(rsSeek.AddNew(texts));
}

QString CIndexTexts::FullName(const TextOwner& owner) {
  return NamePrefix(owner.kind, owner.parentId) + owner.name;
}

// An item "Temp" of channel "Ch1" gets "Ch1." and so becomes "Ch1.Temp". Internal variables go by
// their bare names, and so does an owner whose parent has no name, to avoid a leading dot.
QString CIndexTexts::NamePrefix(TextOwner::Kind kind, int parentId) {
  const bool isItem = kind == TextOwner::Kind::Item;
  if (isItem && parentId == InternalChannel) return {};

  const QString sql = isItem ? QStringLiteral("SELECT Name FROM TpdbDevices WHERE ID = ?")
                             : QStringLiteral("SELECT Name FROM TpdbStructDefs WHERE ID = ?");
  const QString parent = connection.QueryValue(sql, {parentId}).ToText();
  return parent.isEmpty() ? QString() : parent + '.';
}

}  // namespace quorvix
