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

void Transaction::CommitBeforeFailure() {
  if (!connection.TransactionEnded()) Commit();
}

bool WroteAtOnce(Connection& connection, const std::function<bool()>& writeAll) {
  // A trigger would see the writes of all objects at once in another order than one by one: items before
  // their texts and connections, rows in the order of their IDs. Where the file has one, each object is
  // written on its own.
  if (connection.HasTriggers()) return false;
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
