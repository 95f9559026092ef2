/*
 * Runs SQL on one SQLite database and reports its failures as Error. Queries and single commands
 * go through a Statement, which borrows a prepared handle from a cache and has PrepareWrite take
 * any savepoint due before a write. Begin, Commit and Rollback keep depth and the nested list in
 * step, with one list entry for each transaction inside the outermost. Table descriptions are kept
 * until the schema's version changes, and answers about row prefixes are kept within a
 * transaction, corrected or dropped as rows are written.
 */
#include "platform/db/connection.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QThread>

#include "platform/core/language.h"

namespace quorvix {
namespace {

using namespace std::chrono_literals;

constexpr auto BusyTimeout = 2500ms;
constexpr auto BusyMemory = 300ms;
constexpr int BusyPauseMs = 10;
/// Texts built anew for each call would otherwise be kept for ever.
constexpr size_t MaxKnownTexts = 256;

ErrorCode CodeOf(int result) {
  // Compared with the extended code, since the mask below would fold these two into the general
  // constraint code.
  if (result == SQLITE_CONSTRAINT_UNIQUE || result == SQLITE_CONSTRAINT_PRIMARYKEY)
    return ErrorCode::DuplicateKey;
  // The low byte is the primary code: the extended read error 266 is 256 + 10, and 10 is
  // SQLITE_IOERR.
  switch (result & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorCode::Busy;
    case SQLITE_READONLY: return ErrorCode::ReadOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return ErrorCode::NotADatabase;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL: return ErrorCode::InputOutput;
    default: return ErrorCode::Database;
  }
}

/// SQLite's own words, in German for the failures that a user can meet.
QString Described(int result, const char* message) {
  switch (result & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return InUserLanguage("die Datenbank ist gesperrt", message);
    case SQLITE_READONLY: return InUserLanguage("die Datenbank ist schreibgeschützt", message);
    case SQLITE_NOTADB: return InUserLanguage("die Datei ist keine Datenbank", message);
    case SQLITE_CORRUPT: return InUserLanguage("die Datenbank ist beschädigt", message);
    case SQLITE_CANTOPEN: return InUserLanguage("die Datenbank kann nicht geöffnet werden", message);
    case SQLITE_IOERR: return InUserLanguage("Fehler beim Lesen oder Schreiben der Datei", message);
    case SQLITE_FULL: return InUserLanguage("die Datenbank oder der Datenträger ist voll", message);
    default: return QString::fromUtf8(message);
  }
}

/// As a text field compares in the file: without regard to the case of ASCII letters only.
bool BeginsAsCompared(QStringView text, QStringView prefix) {
  // "Motor" begins with "MO", but "Öl" does not begin with "öl".
  const auto folded = [](QChar c) { return c.unicode() < 0x80 ? c.toLower() : c; };
  return text.size() >= prefix.size() &&
         std::ranges::equal(text.first(prefix.size()), prefix, {}, folded, folded);
}

QString IndexName(const QString& table, const QString& index) {
  // Index names are shared by the whole database in SQLite, so the table's name goes in front;
  // ReadTable takes it off again.
  return QuotedName(table + '_' + index);
}

}  // namespace

/// One run of a prepared statement.
class Connection::Statement : Pinned {
 public:
  // Prepares the text if need be, makes room for a rollback if it writes, and binds the parameters
  // to positions from 1. The run itself starts with the first Step.
  Statement(Connection& owner, const QString& sql, const Parameters& parameters) : connection(owner) {
    sqlite3* database = connection.Handle();
    // After an I/O error or a full file SQLite may have ended the transaction; what follows must not land on
    // its own, and fails as that failure did.
    if (connection.TransactionEnded()) {
      if (const std::optional<Error>& ended = connection.endedBy)
        throw Error(ended->Code(), ended->Description());
      throw Error(ErrorCode::InputOutput,
                  connection.filePath + InUserLanguage(": die Änderungen konnten nicht geschrieben werden",
                                                       ": the changes could not be written"));
    }

    Prepared& cached = connection.Cached(sql);
    // A handle has only one position in its results. If a query's visitor runs the same text
    // again, the inner run gets a handle of its own and leaves the outer one where it is.
    prepared = cached.inUse ? &temporary : &cached;
    if (!prepared->handle &&
        sqlite3_prepare_v2(database, sql.toUtf8().constData(), -1, &prepared->handle, nullptr) != SQLITE_OK) {
      connection.Fail();
    }
    // SQLite counts SAVEPOINT as read-only, so the Statement that PrepareWrite runs for it does
    // not come back here.
    if (!sqlite3_stmt_readonly(prepared->handle)) {
      try {
        connection.PrepareWrite();
      } catch (const Error&) {
        // The destructor does not run for an object whose constructor throws, so the temporary
        // handle is released here.
        sqlite3_finalize(temporary.handle);
        throw;
      }
    }
    // Marked only now: had PrepareWrite thrown earlier, nothing would have cleared the mark, and
    // the cached handle would have stayed taken.
    prepared->inUse = true;
    for (int position = 1; const Value& value : parameters) Bind(position++, value);
  }

  ~Statement() {
    // The reset ends the run and frees its hold on the file, while the handle stays prepared for
    // the next one. Its result is ignored because Step has already reported any failure.
    sqlite3_reset(prepared->handle);
    prepared->inUse = false;
    // Null unless the cached handle was taken, and finalizing null does nothing.
    sqlite3_finalize(temporary.handle);
  }

  bool Step() {
    const int result = sqlite3_step(prepared->handle);
    if (result != SQLITE_ROW && result != SQLITE_DONE) connection.Fail(FailedWhile::Running);
    return result == SQLITE_ROW;
  }

  // Reads the first column of the current row, so a Step that answered true must come before it.
  qint64 Key() const { return sqlite3_column_int64(prepared->handle, 0); }

  void Read(Row& row) const {
    const int count = sqlite3_column_count(prepared->handle);
    row.clear();
    row.reserve(count);
    for (int i = 0; i < count; ++i) row.push_back(Column(i));
  }

 private:
  Value Column(int index) const {
    sqlite3_value* value = sqlite3_column_value(prepared->handle, index);
    switch (sqlite3_value_type(value)) {
      case SQLITE_NULL: return {};
      case SQLITE_INTEGER: return qint64{sqlite3_value_int64(value)};
      case SQLITE_FLOAT: return sqlite3_value_double(value);
      default:
        // The text is fetched before its size, since fetching may convert the value and the size
        // counts the converted bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int size = sqlite3_value_bytes(value);
        return size == 0 ? QString() : QString::fromUtf8(text, size);
    }
  }

  void Bind(int position, const Value& value) {
    sqlite3_stmt* handle = prepared->handle;
    value.Visit(Overloaded{
        [&](std::monostate) { sqlite3_bind_null(handle, position); },
        [&](bool flag) { sqlite3_bind_int(handle, position, flag ? -1 : 0); },
        [&](qint64 number) { sqlite3_bind_int64(handle, position, number); },
        [&](double number) { sqlite3_bind_double(handle, position, number); },
        [&](const QString& text) {
          // These bytes die with the lambda, long before the statement runs; SQLITE_TRANSIENT
          // makes SQLite take its own copy.
          const QByteArray bytes = text.toUtf8();
          sqlite3_bind_text64(handle, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
        },
    });
  }

  Connection& connection;
  Prepared* prepared = nullptr;
  Prepared temporary;  ///< for a statement that runs within a run of itself
};

Connection::~Connection() {
  Close();
}

void Connection::Open(const QString& path) {
  Close();
  filePath = path;
  const QFileInfo file(path);
  if (!file.isFile()) {
    throw Error(ErrorCode::FileNotFound,
                InUserLanguage("Die Datei '%1' wurde nicht gefunden", "Could not find file '%1'").arg(path));
  }

  try {
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use it at the
    // same time. Without a CREATE flag a file that vanishes after the check above is not made
    // anew.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    if (sqlite3_open_v2(file.absoluteFilePath().toUtf8().constData(), &database, flags, nullptr) != SQLITE_OK)
      Fail();
    const auto onBusy = [](void* self, int attempt) -> int {
      return static_cast<Connection*>(self)->WaitWhileBusy(attempt);
    };
    // Set before the first statement, so that a lock met while opening is waited for too. SQLite
    // keeps the bare pointer to this object, which therefore has to stay where it is while the
    // database is open.
    sqlite3_busy_handler(database, onBusy, this);
    const auto onRowWritten = [](void* self, int change, const char*, const char* table, sqlite3_int64) {
      // A deleted row makes no prefix appear.
      if (change != SQLITE_DELETE) static_cast<Connection*>(self)->RowWritten(table);
    };
    // SQLite forbids a hook to use the connection that called it; RowWritten only touches the
    // remembered answers.
    sqlite3_update_hook(database, onRowWritten, this);
    // A negative cache size counts KiB, here about 24 MB.
    ExecuteScript("PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -24000");
    QueryValue("SELECT count(*) FROM sqlite_schema");  // tells a database from any other file
  } catch (const Error&) {
    Close();
    throw;
  }
}

void Connection::Close() {
  // Handles go before the connection they belong to. The known texts point into the statements and
  // are cleared before them.
  for (const auto& [sql, prepared] : statements) sqlite3_finalize(prepared.handle);
  knownTexts.clear();
  statements.clear();
  tables.clear();
  // Leaves the pointer null, so that Handle reports a closed file and a second Close does nothing.
  sqlite3_close_v2(std::exchange(database, nullptr));
}

Connection::Prepared& Connection::Cached(const QString& sql) {
  // A shortcut by the address of the characters: a text held in static storage has the same
  // address on each call and need not be compared. A text built anew misses here and is found by
  // its content below.
  if (const auto known = knownTexts.find(sql.constData()); known != knownTexts.end())
    return *known->second.prepared;
  Prepared& prepared = statements[sql];
  // Forgets the shortcuts only; the prepared handles stay in the statements and are found again by
  // content.
  if (knownTexts.size() >= MaxKnownTexts) knownTexts.clear();
  knownTexts.emplace(sql.constData(), KnownText{sql, &prepared});
  return prepared;
}

sqlite3* Connection::Handle() const {
  if (!database)
    throw Error(ErrorCode::Closed,
                InUserLanguage("Die Projektdatei ist geschlossen", "The project file is closed"));
  return database;
}

void Connection::Fail(FailedWhile stage) const {
  // Read before anything else calls SQLite, which would replace the code and the message.
  const int result = sqlite3_extended_errcode(database);
  const ErrorCode code = CodeOf(result);
  const QString message = Described(result, sqlite3_errmsg(database));
  const Error error(code, code == ErrorCode::DuplicateKey ? message : filePath + ": " + message);
  // The first failure that ended the transaction is kept, so that later statements repeat it until
  // Begin clears it.
  if (TransactionEnded() && !endedBy) endedBy = error;
  switch (result & 0xFF) {
    case SQLITE_CONSTRAINT: throw error.AsRefusal();
    // A statement that fails on a value while it runs, in a function or a trigger, fails on a row, as the
    // write of that row alone would; so does one that finds the file full, or out of numbers for new rows.
    // One that cannot be prepared is the program's own fault.
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_FULL:
      if (stage == FailedWhile::Running) throw error.AsRefusal();
      break;
  }
  throw error;
}

/// Calls that follow hard on a wait in vain fail at once, or painting a grid would wait for every cell.
bool Connection::WaitWhileBusy(int attempt) {
  // Attempt 0 marks a new wait, which gets the full 2.5 seconds in steps of 10 ms.
  if (attempt == 0) busyWait.setRemainingTime(BusyTimeout);
  // After a wait in vain, calls that meet a lock within the next 300 ms give up on their first
  // attempt, and each of them starts the 300 ms afresh.
  if (busyWait.hasExpired() || !knownBusy.hasExpired()) {
    knownBusy.setRemainingTime(BusyMemory);
    return false;
  }
  QThread::msleep(BusyPauseMs);
  return true;
}

int Connection::Execute(const QString& sql, const Parameters& parameters) {
  // Counted before the statement runs, so a failed write raises the revision as well.
  ++revision;
  // The temporary ends with this line, so the statement is reset before the changes are read.
  // SQLite's count leaves out rows changed by triggers, and a statement that is no INSERT, UPDATE
  // or DELETE does not alter it.
  Statement(*this, sql, parameters).Step();
  return sqlite3_changes(database);
}

std::vector<qint64> Connection::ExecuteReturningKeys(const QString& sql, const Parameters& parameters) {
  ++revision;
  Statement statement(*this, sql, parameters);
  std::vector<qint64> keys;
  while (statement.Step()) keys.push_back(statement.Key());
  return keys;
}

void Connection::ExecuteScript(const QString& sql) {
  ++revision;
  Handle();
  // A script bypasses Statement, so the savepoint of a nested transaction has to be taken here.
  PrepareWrite();
  Run(sql.toUtf8().constData());
}

void Connection::Run(const char* sql) {
  if (sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

void Connection::Query(const QString& sql, const Parameters& parameters,
                       const std::function<void(const Row&)>& visit) {
  Statement statement(*this, sql, parameters);
  // One row serves the whole loop and is overwritten at each step; a visitor must copy what it
  // wants to keep.
  Row row;
  while (statement.Step()) {
    statement.Read(row);
    visit(row);
  }
}

std::optional<Row> Connection::QueryRow(const QString& sql, const Parameters& parameters) {
  Statement statement(*this, sql, parameters);
  if (!statement.Step()) return std::nullopt;
  Row row;
  statement.Read(row);
  return row;
}

Value Connection::QueryValue(const QString& sql, const Parameters& parameters) {
  // No row and a Null field both come back as Null; a caller that must tell them apart needs
  // QueryRow.
  const std::optional<Row> row = QueryRow(sql, parameters);
  return row ? row->front() : Value();
}

std::vector<qint64> Connection::QueryKeys(const QString& sql, const Parameters& parameters) {
  Statement statement(*this, sql, parameters);
  std::vector<qint64> keys;
  while (statement.Step()) keys.push_back(statement.Key());
  return keys;
}

qint64 Connection::LastInsertedKey() const {
  return sqlite3_last_insert_rowid(Handle());
}

void Connection::FollowSchema() {
  const int version = QueryValue("PRAGMA schema_version").ToInt();
  // SQLite raises this number with every change of the schema, by other programs too. The new
  // number is remembered in the same step as it is compared.
  if (std::exchange(schemaVersion, version) == version) return;
  tables.clear();
  anyTrigger.reset();
}

std::shared_ptr<const TableInfo> Connection::Table(const QString& name) {
  FollowSchema();
  if (!tables.contains(name)) tables.emplace(name, std::make_shared<TableInfo>(ReadTable(name)));
  // The shared pointer lets a caller go on using its description after a later schema change has
  // cleared the map.
  return tables.at(name);
}

bool Connection::HasTriggers() {
  FollowSchema();
  if (!anyTrigger) anyTrigger = QueryRow("SELECT 1 FROM sqlite_schema WHERE type = 'trigger'").has_value();
  return *anyTrigger;
}

TableInfo Connection::ReadTable(const QString& name) {
  // The name is matched without regard to case, but the spelling in the file is kept.
  const Value storedName =
      QueryValue("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE", {name});
  if (storedName.IsNull()) {
    throw Error(ErrorCode::MissingTable,
                InUserLanguage("'%1' hat keine Tabelle '%2'", "'%1' has no table '%2'").arg(filePath, name));
  }

  TableInfo table{.name = storedName.ToText()};
  Query("SELECT name, type FROM pragma_table_info(?)", {name}, [&](const Row& row) {
    // Fields arrive in column order, so a field's place in this list is the number by which the
    // indexes below refer to it.
    table.fields.push_back(FieldInfo::Declared(row[0].ToText(), row[1].ToText()));
  });

  const QString prefix = table.name + '_';
  // Partial indexes are left out, as they do not cover every row.
  Query("SELECT name, `unique` FROM pragma_index_list(?) WHERE NOT partial", {name}, [&](const Row& row) {
    IndexInfo index{.name = row[0].ToText(), .unique = row[1].ToBool()};
    // Undoes IndexName: Orders_Name in the file becomes Name. The full name in row[0] is still
    // needed for the query below.
    if (index.name.startsWith(prefix, Qt::CaseInsensitive)) index.name.remove(0, prefix.size());
    for (const qint64 field : QueryKeys("SELECT cid FROM pragma_index_info(?) ORDER BY seqno", {row[0]})) {
      // Leaves the visitor, not just the loop: this index is dropped whole and the next one
      // follows.
      if (field < 0) return;  // an index on an expression
      index.fields.push_back(static_cast<int>(field));
    }
    table.indexes.push_back(std::move(index));
  });

  Query("SELECT sql FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE", {name},
        [&](const Row& trigger) {
          const TriggeredWrites writes = WritesFollowedBy(trigger[0].ToText());
          // Gathered over all triggers of the table: one that writes after an insert is enough to
          // set that flag.
          table.triggers.insert = table.triggers.insert || writes.insert;
          table.triggers.update = table.triggers.update || writes.update;
          table.triggers.remove = table.triggers.remove || writes.remove;
        });

  // A primary key that is the row's own number has no index of its own in SQLite.
  if (!table.FindIndex("ID")) {
    if (const std::optional<int> id = FindField(table.fields, "ID"))
      table.indexes.push_back({"ID", {*id}, true});
  }
  return table;
}

void Connection::CreateIndex(const QString& table, const QString& index, const QStringList& fields,
                             bool unique) {
  QStringList quoted;
  for (const QString& field : fields) quoted << QuotedName(field);
  // All four texts are put in by one call, so a %1 inside a name is not taken for a place to fill.
  Execute(QString("CREATE %1 %2 ON %3 (%4)")
              .arg(unique ? "UNIQUE INDEX" : "INDEX", IndexName(table, index), QuotedName(table),
                   quoted.join(", ")));
}

void Connection::DeleteIndex(const QString& table, const QString& index) {
  Execute("DROP INDEX IF EXISTS " + IndexName(table, index));
}

void Connection::AfterCommit(std::function<void()> action) {
  commitActions.push_back(std::move(action));
  // Outside a transaction there is nothing to wait for, and the action runs at once; inside one it
  // stays queued, and Rollback can still drop it.
  if (!InTransaction()) RunCommitActions();
}

/// A nested transaction takes a savepoint only once something is written within it: most objects of a run
/// are read before they are written, and many are not written at all.
bool Connection::TransactionEnded() const {
  // SQLite being back in autocommit mode while a transaction is still counted as open means that
  // SQLite has rolled it back by itself.
  return InTransaction() && sqlite3_get_autocommit(database);
}

void Connection::Begin() {
  if (InTransaction()) {
    nested.push_back(Savepoint::None);
  } else {
    ++revision;
    prefixAnswers.clear();  // other programs may have written since
    endedBy.reset();
    // IMMEDIATE takes the write lock at the start, so that another writer is met here and not
    // halfway through the work.
    Statement(*this, QStringLiteral("BEGIN IMMEDIATE"), {}).Step();
  }
  // Raised last: if BEGIN fails, no transaction is counted as open.
  ++depth;
}

void Connection::PrepareWrite() {
  // Each write settles all entries that are still None, so these stand only at the end of the
  // list, and a last entry that is settled means nothing is left to do.
  if (nested.empty() || nested.back() != Savepoint::None) return;
  // Those that have begun since the last write all begin at the state of the file now.
  auto first = nested.end();
  while (first != nested.begin() && *std::prev(first) == Savepoint::None) --first;
  // One savepoint serves them all: with two nested transactions begun and nothing written, the
  // list goes from None, None to Owned, Shared. A third begun later and written in gets its own
  // savepoint of the same name; SQLite takes the name to mean the newest.
  Statement(*this, QStringLiteral("SAVEPOINT inner_write"), {}).Step();
  std::fill(first, nested.end(), Savepoint::Shared);
  *first = Savepoint::Owned;
}

void Connection::Commit() {
  if (depth == 1) {
    // If this throws, the depth is unchanged and the transaction can still be rolled back.
    Statement(*this, QStringLiteral("COMMIT"), {}).Step();
    prefixAnswers.clear();
  } else {
    // A Shared entry leaves the savepoint alone, as an outer transaction still needs it; with None
    // there is nothing to release.
    if (nested.back() == Savepoint::Owned) Statement(*this, QStringLiteral("RELEASE inner_write"), {}).Step();
    nested.pop_back();
  }
  --depth;
}

void Connection::Rollback(size_t actionsToKeep) noexcept {
  lastRollback = ++revision;
  // Drops the actions queued since the transaction being undone began. The number to keep must not
  // exceed those queued, or the list would grow by empty functions.
  commitActions.resize(actionsToKeep);
  if (depth == 1) {
    prefixAnswers.clear();
    tables.clear();  // the schema's version number goes back too
    // Goes through Run, because a Statement refuses to start once SQLite has ended the
    // transaction. In that case ROLLBACK fails with nothing left to undo, which is ignored.
    IgnoreFailure([this] { Run("ROLLBACK"); });
  } else {
    // ROLLBACK TO undoes the changes but leaves the savepoint standing. The owner therefore
    // releases it as well, while a sharer leaves it for the outer transaction.
    const Savepoint savepoint = nested.back();
    nested.pop_back();
    if (savepoint == Savepoint::Owned)
      IgnoreFailure([this] { Run("ROLLBACK TO inner_write; RELEASE inner_write"); });
    // The enclosing transaction goes on from the same state.
    if (savepoint == Savepoint::Shared) IgnoreFailure([this] { Run("ROLLBACK TO inner_write"); });
  }
  --depth;
}

bool Connection::AnyRowBegins(const QString& table, int field, const QString& prefix, const QString& probeKey,
                              const std::function<bool()>& probe) {
  // Outside a transaction other programs may write between two calls, so nothing is remembered.
  if (!InTransaction()) return probe();
  auto& answers = prefixAnswers[table.toUtf8()];
  if (const auto known = answers.find(probeKey); known != answers.end()) return known->second.found;
  const bool found = probe();
  // Field and prefix are stored with the answer so that WriteKnownRow can later test a written
  // value against them.
  answers.emplace(probeKey, PrefixAnswer{field, prefix, found});
  return found;
}

void Connection::WriteKnownRow(const QString& table, const std::map<int, Value>& values, bool isNewRow,
                               const std::function<void()>& write) {
  if (!InTransaction() || prefixAnswers.empty()) return write();
  // While this is set, RowWritten spares the answers of this table, which are corrected below
  // instead; rows that a trigger writes to other tables still clear theirs.
  const ScopedValue known(knownRowTable, table.toUtf8());
  write();
  // Whatever the other fields hold, and whatever a default is, the row may now begin so: an answer that is
  // too often yes costs only a lookup more.
  const auto answers = prefixAnswers.find(knownRowTable);
  if (answers == prefixAnswers.end()) return;
  for (auto& [key, answer] : answers->second) {
    const auto value = values.find(answer.field);
    // With a remembered no for the prefix "AB", writing "abc" to that field turns it into yes, and
    // "xy" leaves it. A field not given keeps its value in an existing row, but in a new row gets
    // a default unknown here, which counts as yes.
    if (value == values.end() ? isNewRow : BeginsAsCompared(value->second.ToText(), answer.prefix))
      answer.found = true;
  }
}

void Connection::RowWritten(const char* table) {
  if (prefixAnswers.empty() || knownRowTable == table) return;
  // SQLite's hook names the table and the row but not the values, so all answers for the table go
  // and are probed again when next asked for.
  prefixAnswers.erase(QByteArray(table));
}

void Connection::RunCommitActions() {
  // The list is emptied before the first action runs, so an action may itself call AfterCommit
  // without changing the list being walked.
  for (const auto& action : std::exchange(commitActions, {})) action();
  if (Committed) Committed();
}

}  // namespace quorvix
