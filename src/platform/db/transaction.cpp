#include "platform/db/transaction.h"

namespace quorvix {

Transaction::Transaction(Connection& connection)
    : connection(connection), earlierActions(connection.commitActions.size()) {
  connection.Begin();
}

Transaction::~Transaction() {
  if (!committed) connection.Rollback(earlierActions);
}

void Transaction::Commit() {
  connection.Commit();
  committed = true;
  if (!connection.InTransaction()) connection.RunCommitActions();
}

bool WroteAtOnce(Connection& connection, const std::function<bool()>& writeAll) {
  try {
    Transaction all(connection);
    if (!writeAll()) return false;
    all.Commit();
    return true;
  } catch (const Error& error) {
    if (!error.IsRefusal()) throw;
    return false;
  }
}

}  // namespace quorvix
