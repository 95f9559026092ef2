#pragma once

#include "platform/db/recordset.h"

namespace quorvix {

struct IdNameEntry {
  int ID = 0;
  QString Name;
};

/// Opens the recordset when it is closed, and clears its filter. No row is current afterwards, and none has
/// been read: this is the one to call before Find, Seek, MoveTo or AddNew.
Recordset& OpenRecordset(Recordset& recordset);
/// As OpenRecordset, and answer whether there is a row to stand on.
bool OpenRecordsetMoveFirst(Recordset& recordset);
bool OpenRecordsetMoveLast(Recordset& recordset);

enum class PendingChange { Drop, Save };

/// Never fails: a change that cannot be saved is dropped.
void CloseRecordset(Recordset& recordset, PendingChange change = PendingChange::Drop);

/// The "ID" and "Name" of every row that has the filter's values, in the recordset's order.
std::vector<IdNameEntry> ListRecords(Recordset& recordset, const FieldValues& filter = {});

/// The IDs as one parameter, which json_each turns into rows.
QString IdList(const BookmarkList& ids);
/// Rows as one parameter, an array of arrays, in which `value ->> 0` is the first value as a parameter would
/// bind it. Nothing if a value cannot be carried so: a number with a fraction, or a text with a code 0 or a
/// broken pair of surrogates.
std::optional<QString> JsonRows(const std::vector<Row>& rows);

/// The item field by the key field, of the rows whose field has the value; of all rows if no field is named.
/// A key that occurs twice is a failure.
std::map<QString, Value, IgnoreCase> SelectRecordsWhere(Connection& connection, const QString& table,
                                                        const QString& field, const Value& value,
                                                        const QString& keyField, const QString& itemField);

}  // namespace quorvix
