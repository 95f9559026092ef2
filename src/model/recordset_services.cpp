#include "model/recordset_services.h"

#include "services/texts.h"

namespace quorvix {

Recordset& OpenRecordset(Recordset& recordset) {
  if (recordset.IsOpen()) {
    recordset.SetFilter({});
  } else {
    recordset.Open();
  }
  return recordset;
}

bool OpenRecordsetMoveFirst(Recordset& recordset) {
  return OpenRecordset(recordset).MoveFirst();
}

bool OpenRecordsetMoveLast(Recordset& recordset) {
  return OpenRecordset(recordset).MoveLast();
}

void CloseRecordset(Recordset& recordset, PendingChange change) {
  if (!recordset.IsOpen()) return;
  if (change == PendingChange::Save) IgnoreFailure([&] { recordset.Update(); });
  if (recordset.HasPendingChange()) IgnoreFailure([&] { recordset.CancelUpdate(); });
  IgnoreFailure([&] { recordset.Close(); });
}

std::vector<IdNameEntry> ListRecords(Recordset& recordset, const FieldValues& filter) {
  std::vector<IdNameEntry> entries;
  OpenRecordset(recordset).SetFilter(filter);
  recordset.ForEach([&] { entries.push_back({recordset["ID"].ToInt(), recordset["Name"].ToText()}); });
  return entries;
}

QString IdList(const BookmarkList& ids) {
  QStringList numbers;
  for (const Bookmark id : ids) numbers << QString::number(id);
  return '[' + numbers.join(',') + ']';
}

QString IdTextObject(const std::vector<std::pair<int, QString>>& texts) {
  const auto isPlain = [](QChar c) { return c >= ' ' && c != '"' && c != '\\'; };
  QString list = QStringLiteral("{");
  for (const auto& [id, text] : texts) {
    if (list.size() > 1) list += ',';
    list += '"' + QString::number(id) + "\":\"";
    if (std::ranges::all_of(text, isPlain)) {
      list += text;
    } else {
      for (const QChar c : text) {
        if (isPlain(c)) {
          list += c;
        } else if (c >= ' ') {
          list += '\\' + c;
        } else {
          list += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        }
      }
    }
    list += '"';
  }
  return list + '}';
}

std::map<QString, Value, IgnoreCase> SelectRecordsWhere(Connection& connection, const QString& table,
                                                        const QString& field, const Value& value,
                                                        const QString& keyField, const QString& itemField) {
  QString sql =
      "SELECT " + QuotedName(keyField) + ", " + QuotedName(itemField) + " FROM " + QuotedName(table);
  Parameters parameters;
  if (!field.isEmpty()) {
    sql += " WHERE " + QuotedName(field) + " = ?";
    parameters.push_back(value);
  }

  std::map<QString, Value, IgnoreCase> records;
  connection.Query(sql, parameters, [&](const Row& row) {
    if (!records.emplace(row[0].ToText(), row[1]).second) {
      throw Error(ErrorCode::KeyInUse, FilledText(Text::OccursTwice, {row[0].ToText(), table}));
    }
  });
  return records;
}

}  // namespace quorvix
