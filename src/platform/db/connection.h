#pragma once

#include <QDeadlineTimer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/one_listener.h"
#include "platform/core/scope_guard.h"
#include "platform/core/text.h"
#include "platform/db/schema.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quorvix {

using Row = std::vector<Value>;
/// The values for the question marks of a statement.
using Parameters = std::vector<Value>;

/// An open project file. Between calls it holds no lock, since other programs share the file.
/// Statements are prepared once for each SQL text, so values belong in the parameters.
class Connection : Pinned {
 public:
  Connection() = default;
  ~Connection();

  /// Never creates the file.
  void Open(const QString& path);
  void Close();
  bool IsOpen() const { return database != nullptr; }

  /// Answers the number of rows changed. Writes made this way raise no record events.
  int Execute(const QString& sql, const Parameters& parameters = {});
  /// Runs a write whose RETURNING clause gives a key for each row that it writes itself, and answers them:
  /// not those that its triggers write.
  std::vector<qint64> ExecuteReturningKeys(const QString& sql, const Parameters& parameters = {});
  /// Runs any number of statements that take no parameters.
  void ExecuteScript(const QString& sql);
  /// The file is locked while visit runs: it must not wait for the user.
  void Query(const QString& sql, const Parameters& parameters, const std::function<void(const Row&)>& visit);
  std::optional<Row> QueryRow(const QString& sql, const Parameters& parameters = {});
  /// The first value of the first row; Null without a row.
  Value QueryValue(const QString& sql, const Parameters& parameters = {});
  /// The first value of every row.
  std::vector<qint64> QueryKeys(const QString& sql, const Parameters& parameters = {});
  qint64 LastInsertedKey() const;

  /// Fails, naming the table, if the file lacks it. Read again once the schema has changed.
  std::shared_ptr<const TableInfo> Table(const QString& name);
  /// Whether the file has a trigger on any of its tables.
  bool HasTriggers();
  void CreateIndex(const QString& table, const QString& index, const QStringList& fields, bool unique);
  /// A missing index counts as deleted.
  void DeleteIndex(const QString& table, const QString& index);

  /// Runs the action once the writes made so far are in the file, and never if they are rolled back.
  void AfterCommit(std::function<void()> action);
  /// Raised after the actions of a commit have run.
  OneListener<void()> Committed;

  bool InTransaction() const { return depth > 0; }
  /// Whether SQLite has ended the transaction that is open here, after an I/O error or a full file.
  bool TransactionEnded() const;

  /// Whether some row of the table has a value of the field that begins with the prefix, where the probe
  /// gives the answer of the file. Within a transaction no other program writes, so an answer is asked of the
  /// file once and kept until a write of the table may have changed it.
  bool AnyRowBegins(const QString& table, int field, const QString& prefix, const QString& probeKey,
                    const std::function<bool()>& probe);
  /// Runs a write of one row of the table whose values for these fields are known, or of a new row whose
  /// other fields take their defaults: the answers above follow them, and need not be forgotten.
  void WriteKnownRow(const QString& table, const std::map<int, Value>& values, bool isNewRow,
                     const std::function<void()>& write);
  /// Differs after every write, begin and rollback: within a transaction, a row read at the present
  /// revision is what the file holds.
  quint64 Revision() const { return revision; }
  /// Whether a row read at that revision may hold values that have been rolled back since.
  bool RolledBackSince(quint64 earlierRevision) const { return earlierRevision < lastRollback; }

 private:
  friend class Transaction;
  class Statement;

  struct Prepared {
    sqlite3_stmt* handle = nullptr;
    bool inUse = false;
  };

  /// How a nested transaction gets back to where it began.
  enum class Savepoint {
    None,    ///< nothing has been written within it, so nothing needs undoing
    Shared,  ///< with the enclosing one, which began at the same state and owns it
    Owned,
  };

  /// A text that is used again is known by its address, whose buffer it keeps: hashing the query of a row
  /// costs more than running it.
  struct KnownText {
    QString sql;
    Prepared* prepared;
  };
  Prepared& Cached(const QString& sql);

  sqlite3* Handle() const;
  enum class FailedWhile { Preparing, Running };
  [[noreturn]] void Fail(FailedWhile stage = FailedWhile::Preparing) const;
  bool WaitWhileBusy(int attempt);
  TableInfo ReadTable(const QString& name);
  /// Forgets what it has read of the schema once that has changed.
  void FollowSchema();

  void Begin();
  void Commit();
  void Rollback(size_t actionsToKeep) noexcept;
  /// Before a statement that may write: the nested transactions without a savepoint get one.
  void PrepareWrite();
  void Run(const char* sql);
  void RunCommitActions();
  void RowWritten(const char* table);

  struct PrefixAnswer {
    int field;
    QString prefix;
    bool found;
  };

  QString filePath;
  sqlite3* database = nullptr;
  std::unordered_map<QString, Prepared> statements;
  std::unordered_map<const QChar*, KnownText> knownTexts;
  std::map<QString, std::shared_ptr<const TableInfo>, IgnoreCase> tables;
  int schemaVersion = 0;
  std::optional<bool> anyTrigger;  ///< of the schema of that version
  int depth = 0;
  /// The failure after which SQLite ended the transaction that is open here, if it has.
  mutable std::optional<Error> endedBy;
  std::vector<Savepoint> nested;  ///< for each transaction within the outermost one
  std::map<QByteArray, std::unordered_map<QString, PrefixAnswer>> prefixAnswers;  ///< by table
  QByteArray knownRowTable;
  quint64 revision = 0;
  quint64 lastRollback = 0;
  std::vector<std::function<void()>> commitActions;
  QDeadlineTimer busyWait;
  QDeadlineTimer knownBusy;
};

}  // namespace quorvix
