/*
 * Finds a free name by trying to write it: a duplicate key leads to the next number, and other
 * errors go to the caller.
 */
#include "grids/name_numbering.h"

#include "platform/db/recordset.h"

namespace quorvix {

void NameNumbering::operator()(Recordset& row) {
  while (true) {
    const QString candidate = tried == 0 ? name : name + QString::number(tried);
    // Counted before the write, so the next row starts after this name.
    ++tried;
    FieldValues values;
    for (const QString& field : fields) values.push_back({field, candidate});
    try {
      row.Update(values);
      return;
    } catch (const Error& error) {
      if (error.Code() != ErrorCode::DuplicateKey || tried >= limit) throw;
    }
  }
}

}  // namespace quorvix
