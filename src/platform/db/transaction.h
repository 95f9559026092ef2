#pragma once

#include "platform/db/connection.h"

namespace quorvix {

/// Writes that land together or not at all: they are rolled back unless Commit is reached.
/// Transactions nest. None may be open while the program waits for the user.
class [[nodiscard]] Transaction : Pinned {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();

  void Commit();

 private:
  Connection& connection;
  size_t earlierActions;
  bool committed = false;
};

/// Writes one object after the other in one transaction. A refused object leaves nothing behind and ends
/// the run: the objects before it are committed, and the failure goes on to the caller.
template <typename Objects, typename Write>
void WriteRun(Connection& connection, Objects&& objects, Write write) {
  Transaction run(connection);
  try {
    for (auto&& object : objects) {
      Transaction whole(connection);
      write(object);
      whole.Commit();
    }
  } catch (const Error&) {
    run.Commit();
    throw;
  }
  run.Commit();
}

}  // namespace quorvix
