#pragma once

#include "platform/db/recordset.h"

// The steps that the commands on different kinds of records have in common.

namespace quorvix {

class DataGrid;
class frmtabgridOPC;

/// Opens the property dialog of the row on which the recordset stands.
using RecordDialog = void (*)(Recordset& rs, frmtabgridOPC& window);

/// Edits a record, if it still exists, and gives its node the name that it then has.
void EditNodeRecord(frmtabgridOPC& window, Recordset& rs, const QString& nodeKey, RecordDialog edit);
/// Edits the current row, if there is one.
void EditCurrentRow(frmtabgridOPC& window, DataGrid& grid, RecordDialog edit);

/// Reads the list anew and gives it the focus, with nothing selected. The row, if any, becomes current.
void ShowAddedRows(DataGrid& grid, std::optional<Bookmark> current = std::nullopt);

}  // namespace quorvix
