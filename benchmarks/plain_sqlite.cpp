/*
 * Thin wrappers over SQLite's C interface, in which the floors do their work. A PlainFile owns the
 * connection, and each PlainStatement holds a reference to it, so statements must be gone before
 * the file is. Failures to open, execute, prepare or step are thrown as an Error with the
 * connection's message.
 */
#include "plain_sqlite.h"

#include <sqlite3.h>

#include "platform/core/error.h"

namespace quorvix {

PlainFile::PlainFile(const QString& path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  Require(sqlite3_open_v2(qUtf8Printable(path), &database, flags, nullptr) == SQLITE_OK);
  // The query has the schema read before any clock runs.
  Execute("PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY; SELECT count(*) FROM sqlite_schema");
}

PlainFile::~PlainFile() {
  sqlite3_close(database);
}

void PlainFile::Write(const std::function<void()>& writes) {
  // A negative cache_size counts KiB, so this is about 100 MB. IMMEDIATE takes the write lock at
  // once. If writes throws, COMMIT is never reached.
  Execute("PRAGMA cache_size = -100000; BEGIN IMMEDIATE");
  writes();
  Execute("COMMIT");
}

qint64 PlainFile::LastInsertedKey() const {
  return sqlite3_last_insert_rowid(database);
}

qint64 PlainFile::Changes() const {
  // Counts the rows of the latest INSERT, UPDATE or DELETE. After 1,000 inserted rows with
  // consecutive keys up to 5,000, LastInsertedKey minus this is 4,000, the last key before them.
  return sqlite3_changes64(database);
}

void PlainFile::Execute(const char* sql) {
  Require(sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void PlainFile::Require(bool succeeded) const {
  if (!succeeded) throw Error(ErrorCode::Database, sqlite3_errmsg(database));
}

PlainStatement::PlainStatement(PlainFile& file, const QString& sql) : file(file) {
  file.Require(sqlite3_prepare_v2(file.database, qUtf8Printable(sql), -1, &statement, nullptr) == SQLITE_OK);
}

PlainStatement::~PlainStatement() {
  sqlite3_finalize(statement);
}

void PlainStatement::Reset() {
  sqlite3_reset(statement);
}

void PlainStatement::Bind(int position, qint64 number) {
  sqlite3_bind_int64(statement, position, number);
}

void PlainStatement::Bind(int position, std::string_view text) {
  // SQLITE_STATIC makes no copy, so the caller's text must stay alive and unchanged while the
  // statement uses it.
  sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void PlainStatement::Bind(int position, const sqlite3_value* value) {
  sqlite3_bind_value(statement, position, value);
}

bool PlainStatement::NextRow() {
  if (!Step()) return false;
  // Fetches each value in its stored type, so that a row costs its decoding even if the caller
  // ignores it; Step alone skips this.
  for (int column = 0, count = sqlite3_data_count(statement); column < count; ++column) {
    sqlite3_value* value = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(value)) {
      case SQLITE_INTEGER: sqlite3_value_int64(value); break;
      case SQLITE_FLOAT: sqlite3_value_double(value); break;
      case SQLITE_TEXT: sqlite3_value_text(value); break;
      default: break;
    }
  }
  return true;
}

bool PlainStatement::Step() {
  const int result = sqlite3_step(statement);
  file.Require(result == SQLITE_ROW || result == SQLITE_DONE);
  return result == SQLITE_ROW;
}

qint64 PlainStatement::Number(int column) const {
  return sqlite3_column_int64(statement, column);
}

double PlainStatement::Real(int column) const {
  return sqlite3_column_double(statement, column);
}

int PlainStatement::Type(int column) const {
  return sqlite3_column_type(statement, column);
}

std::string_view PlainStatement::Text(int column) const {
  // The text is fetched before its length, so that the bytes counted are those of the UTF-8 form.
  // The view holds only until the statement steps, resets or is finalized.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

const sqlite3_value* PlainStatement::Column(int column) const {
  return sqlite3_column_value(statement, column);
}

int PlainStatement::ColumnCount() const {
  return sqlite3_data_count(statement);
}

std::string JsonList(const std::vector<qint64>& ids) {
  std::string list = "[";
  for (const qint64 id : ids) list.append(std::to_string(id)).push_back(',');
  // Drops the last comma; with no IDs this would take the bracket instead, and the result must be
  // "[]".
  if (!ids.empty()) list.pop_back();
  return list + ']';
}

}  // namespace quorvix
