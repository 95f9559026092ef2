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

}  // namespace quorvix
