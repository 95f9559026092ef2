#include "model/recordset_services.h"

#include "services/texts.h"

namespace quorvix {
namespace {

bool AppendJson(QString& json, const Value& value) {
  return value.Visit(Overloaded{
      [&](std::monostate) {
        json += u"null";
        return true;
      },
      [&](bool flag) {
        json += flag ? QStringLiteral("-1") : QStringLiteral("0");
        return true;
      },
      [&](qint64 number) {
        json += QString::number(number);
        return true;
      },
      [](double) { return false; },
      [&](const QString& text) {
        if (text.contains(QChar(0)) || !text.isValidUtf16()) return false;
        const auto isEscaped = [](QChar letter) {
          return letter == u'"' || letter == u'\\' || letter < u' ';
        };
        json += u'"';
        if (std::ranges::none_of(text, isEscaped)) {
          json += text;
        } else {
          for (const QChar letter : text) {
            if (letter < u' ') {
              json += QString("\\u%1").arg(letter.unicode(), 4, 16, QChar(u'0'));
            } else {
              if (isEscaped(letter)) json += u'\\';
              json += letter;
            }
          }
        }
        json += u'"';
        return true;
      },
  });
}

}  // namespace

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

std::optional<QString> JsonRows(const std::vector<Row>& rows) {
  QString json = QStringLiteral("[");
  for (const Row& row : rows) {
    if (json.size() > 1) json += u',';
    json += u'[';
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) json += u',';
      if (!AppendJson(json, row[i])) return std::nullopt;
    }
    json += u']';
  }
  return json + u']';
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
