#pragma once

#include "platform/db/connection.h"

namespace quorvix {

/// The further keys that the index may hold for `key` when case is disregarded: for Kühler that is KÜhler,
/// if some row begins with KÜ. Each such letter costs one index lookup, however many rows the table has.
std::vector<Row> OtherSpellings(Connection& connection, const TableInfo& table, const IndexInfo& index,
                                const Row& key);

/// A text that sorts after every text that begins with the prefix.
QString EndOfPrefixRange(const QString& prefix);

}  // namespace quorvix
