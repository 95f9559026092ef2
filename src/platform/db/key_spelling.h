#pragma once

#include <span>

#include "platform/db/connection.h"

namespace quorvix {

/// The further keys that the index may hold for `key` when case is disregarded: for Kühler that is KÜhler,
/// if some row begins with KÜ. Each such letter costs one index lookup, however many rows the table has.
std::vector<Row> OtherSpellings(Connection& connection, const TableInfo& table, const IndexInfo& index,
                                const Row& key);

/// Whether the keys of rows that are about to be added may equal, in another spelling that the index does not
/// tell apart, a key in the table or one another. A row's key is its values at the positions, one for each
/// field of the index. A no is certain; a yes may be wrong, and only rows that are added one by one then tell
/// which one the index refuses.
bool OtherSpellingsPossible(Connection& connection, const TableInfo& table, const IndexInfo& index,
                            std::span<const Row> rows, const std::vector<size_t>& positions);

/// How much of a text OtherSpellings looks at: up to its last letter whose other case SQLite does not fold,
/// so that texts which agree so far have other spellings alike, or none alike. 0 for a text without such a
/// letter.
qsizetype SpelledLength(const QString& text);

/// The text that two keys share if and only if a unique index refuses one beside the other: SQLite's
/// comparison folds ASCII, and the lookups above add the other case of every further letter. Nothing for a
/// text with a letter whose two cases do not turn into each other, for which no such text can be told.
std::optional<QString> FoldedKey(const QString& text);

/// A text that sorts after every text that begins with the prefix.
QString EndOfPrefixRange(const QString& prefix);

}  // namespace quorvix
