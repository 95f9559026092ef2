#pragma once

#include "platform/db/connection.h"

// Many rows pass to one statement as a single JSON parameter, which `json_each(?)` turns back into rows.

namespace quorvix {

/// Appends the value as JSON, from which `json_each` and `->>` give back a value that a field stores as it
/// stores this one: a Boolean as -1 or 0, a whole double as an integer. False, having appended part of it
/// perhaps, for a value that cannot pass so: a double with a fraction, whose conversion from text the file
/// does on its own, a text with the character 0, which JSON's functions cut, and one with a broken pair of
/// surrogates.
bool AppendJson(QString& json, const Value& value);

/// The rows as one JSON array of arrays; nothing if a value cannot pass.
std::optional<QString> JsonRows(const std::vector<Row>& rows);

/// The IDs as one JSON array.
QString IdList(const std::vector<qint64>& ids);

}  // namespace quorvix
