#include "model/index_texts.h"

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
  bInit = hasTextId("TpdbItems") && hasTextId("TpdbStructMembers");
}

void CIndexTexts::CloseIdxSystemRecordset() {
  CloseRecordset(rsSeek);
}

QString CIndexTexts::GetItemText(const Value& TextID, int LCID) {
  return bInit && FindText(TextID) ? rsSeek[LanguageColumn(LCID)].ToText() : QString();
}

int CIndexTexts::ChangeItemText(const TextOwner& owner, const Value& TextID, const QString& Text, int LCID) {
  if (!bInit) return 0;
  const FieldValue text{LanguageColumn(LCID), IsBlank(Text) ? QString() : Text};
  if (!FindText(TextID)) return IsBlank(Text) ? 0 : AddText(owner, {text});

  Transaction transaction(connection);
  rsSeek.Update({text});
  const bool isEmpty = std::ranges::all_of(LanguageValues(), IsBlank, &FieldValue::value);
  if (isEmpty) rsSeek.Delete();
  transaction.Commit();
  return isEmpty ? 0 : TextID.ToInt();
}

int CIndexTexts::CopyItemText(const TextOwner& owner, const Value& TextID) {
  return FindText(TextID) ? AddText(owner, LanguageValues()) : 0;
}

void CIndexTexts::RenameText(const TextOwner& owner, const Value& TextID) {
  if (TextID.ToInt() <= 0) return;
  connection.Execute(
      QStringLiteral("UPDATE TidxTexts SET Name = ?1 WHERE ID = ?2 AND Name IS NOT ?1 COLLATE BINARY"),
      {FullName(owner), TextID.ToInt()});
}

bool CIndexTexts::RenameTexts(const std::vector<std::pair<TextOwner, Value>>& owners) {
  std::map<std::pair<TextOwner::Kind, int>, QString> prefixes;  // mostly of a single channel
  std::map<int, QString> names;
  for (const auto& [owner, TextID] : owners) {
    if (TextID.ToInt() <= 0) continue;
    const auto [prefix, isNew] = prefixes.try_emplace({owner.kind, owner.parentId});
    if (isNew) prefix->second = NamePrefix(owner.kind, owner.parentId);
    names.insert_or_assign(TextID.ToInt(), prefix->second + owner.name);
  }
  if (names.empty()) return true;
  std::vector<Row> rows;
  rows.reserve(names.size());
  for (const auto& [id, name] : names) rows.push_back({id, name});
  const std::optional<QString> json = JsonRows(rows);
  if (!json) return false;
  connection.Execute(QStringLiteral("UPDATE TidxTexts SET Name = text.value ->> 1 FROM json_each(?) AS text "
                                    "WHERE TidxTexts.ID = text.value ->> 0 AND "
                                    "TidxTexts.Name IS NOT text.value ->> 1 COLLATE BINARY"),
                     {*json});
  return true;
}

void CIndexTexts::DeleteItemText(const Value& TextID) {
  if (TextID.ToInt() <= 0) return;
  connection.Execute(QStringLiteral("DELETE FROM TidxTexts WHERE ID = ?"), {TextID.ToInt()});
}

QString CIndexTexts::ReadText(const Recordset& row, int LCID) {
  return GetItemText(TextIdOf(row), LCID);
}

void CIndexTexts::WriteText(Recordset& row, const QString& Text, int LCID) {
  Transaction transaction(connection);
  row.Update();
  row.RequireCurrentRow();
  const Value before = TextIdOf(row);
  const int textId = ChangeItemText(TextOwner::Of(row), before, Text, LCID);
  if (bInit && textId != before.ToInt()) row.Update({{"TextID", textId}});
  transaction.Commit();
}

void CIndexTexts::EnsureIdxTextsOpen() {
  if (!rsSeek.IsOpen()) rsSeek.Open();
}

bool CIndexTexts::FindText(const Value& TextID) {
  if (TextID.ToInt() <= 0) return false;
  EnsureIdxTextsOpen();
  return rsSeek.MoveTo(TextID.ToInt());
}

/// The current row's text in every language.
FieldValues CIndexTexts::LanguageValues() const {
  FieldValues texts;
  for (const FieldInfo& field : rsSeek.Fields()) {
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

QString CIndexTexts::NamePrefix(TextOwner::Kind kind, int parentId) {
  const bool isItem = kind == TextOwner::Kind::Item;
  if (isItem && parentId == InternalChannel) return {};

  const QString sql = isItem ? QStringLiteral("SELECT Name FROM TpdbDevices WHERE ID = ?")
                             : QStringLiteral("SELECT Name FROM TpdbStructDefs WHERE ID = ?");
  const QString parent = connection.QueryValue(sql, {parentId}).ToText();
  return parent.isEmpty() ? QString() : parent + '.';
}

}  // namespace quorvix
