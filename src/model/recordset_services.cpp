/*
 * Opens, lists and closes Recordsets, and reads pairs of key and value straight from a table. The
 * opening and listing functions go through OpenRecordset, so an earlier filter does not carry over
 * into them. SelectRecordsWhere works on the Connection and leaves Recordsets alone.
 */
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
  // Each step ignores its own failure, so a change that Update could not save is still cancelled,
  // and Close runs in any case.
  if (change == PendingChange::Save) IgnoreFailure([&] { recordset.Update(); });
  if (recordset.HasPendingChange()) IgnoreFailure([&] { recordset.CancelUpdate(); });
  IgnoreFailure([&] { recordset.Close(); });
}

std::vector<IdNameEntry> ListRecords(Recordset& recordset, const FieldValues& filter) {
  std::vector<IdNameEntry> entries;
  // The filter stays set after the list is made, until someone clears or replaces it.
  OpenRecordset(recordset).SetFilter(filter);
  recordset.ForEach([&] { entries.push_back({recordset["ID"].ToInt(), recordset["Name"].ToText()}); });
  return entries;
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
    // The map compares keys by IgnoreCase, so "Pump" and "PUMP" count as one key and end the query
    // here.
    if (!records.emplace(row[0].ToText(), row[1]).second) {
      throw Error(ErrorCode::KeyInUse, FilledText(Text::OccursTwice, {row[0].ToText(), table}));
    }
  });
  return records;
}

}  // namespace quorvix
