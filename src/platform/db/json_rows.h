#pragma once

#include "platform/db/connection.h"

namespace quorvix {

/// The rows as one JSON array of arrays, from which `json_each(?)` and `->>` give back values that a field
/// stores as it stores these: a Boolean as -1 or 0, a whole double as an integer. Nothing if a value cannot
/// pass so: a double with a fraction, and a text with the character 0.
std::optional<QString> JsonRows(const std::vector<Row>& rows);

}  // namespace quorvix
