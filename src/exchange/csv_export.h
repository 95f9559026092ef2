#pragma once

#include "platform/db/recordset.h"

namespace quorvix {

/// Writes the items that the recordset lists, with all its fields, in Windows-1252. A character that this
/// code page lacks is a failure that names the item. After any failure the old file is still there.
void WriteCSVFile(const QString& path, const Recordset& items);
/// The same for these items, in this order. Those that are gone are left out.
void WriteCSVFile(const QString& path, const Recordset& items, const BookmarkList& selection);

}  // namespace quorvix
