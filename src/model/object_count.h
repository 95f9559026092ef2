#pragma once

#include "model/status_counters.h"

namespace quorvix {

class Connection;

/// The number of rows of each kind in the whole project.
ObjectCounts CountRecords(Connection& connection);

/// The project's process variables, with every array element and every structure member as one of its own.
/// Fails if the count exceeds 32 bits, or if an item's structure contains itself.
int GetObjectCountInDatabase(Connection& connection);

}  // namespace quorvix
