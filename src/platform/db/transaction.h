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
  /// Within the handling of a failure: keeps what was written before it, unless SQLite has ended the
  /// transaction for it. Nothing is left to keep then, and the failure is the one to tell.
  void CommitBeforeFailure();

 private:
  Connection& connection;
  size_t earlierActions;
  bool committed = false;
};

/// Runs the write of all objects at once, which answers whether it could, in a transaction of its own.
/// Answers false, leaving nothing behind, if it could not or was refused, or if the file has a trigger, which
/// would see the writes so made; any other failure goes on to the caller.
bool WroteAtOnce(Connection& connection, const std::function<bool()>& writeAll);

/// Writes one object after the other in one transaction. A refused object leaves nothing behind and ends
/// the run: the objects before it are committed, and the failure goes on to the caller.
///
/// The objects may first be written all at once; only if that is not done or is refused are they written
/// one after the other, so that the run still ends at the object that is refused. Any other failure of the
/// write of all ends the run before it has written anything.
template <typename Objects, typename Write>
void WriteRun(Connection& connection, Objects&& objects, const std::function<bool()>& writeAll, Write write) {
  Transaction run(connection);
  try {
    if (writeAll && WroteAtOnce(connection, writeAll)) {
      run.Commit();
      return;
    }
    for (auto&& object : objects) {
      Transaction whole(connection);
      write(object);
      whole.Commit();
    }
  } catch (const Error&) {
    run.CommitBeforeFailure();
    throw;
  }
  run.Commit();
}

template <typename Objects, typename Write>
void WriteRun(Connection& connection, Objects&& objects, Write write) {
  WriteRun(connection, objects, nullptr, write);
}

}  // namespace quorvix
