#pragma once

#include "platform/db/connection.h"

namespace quorvix {

/// Whether a value holds a letter whose other case SQLite does not know: it folds only ASCII.
bool HasForeignLetter(const Value& value);

/// The keys that the index may hold for `key` when case is disregarded: for Kühler also KÜhler, if some
/// row begins with KÜ. Each letter costs two index lookups, however many rows the table has.
std::vector<Row> KeySpellings(Connection& connection, const TableInfo& table, const IndexInfo& index,
                              const Row& key);

/// A text that sorts after every text that begins with the prefix.
QString EndOfPrefixRange(const QString& prefix);

}  // namespace quorvix
