#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scope_guard.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

// What the floors are made of: prepared statements, and nothing of the editor between them and SQLite.

namespace quorvix {

/// A project file, opened with the editor's durability.
class PlainFile : Pinned {
 public:
  explicit PlainFile(const QString& path);
  ~PlainFile();

  /// Makes the writes one transaction, with a cache that holds them all.
  void Write(const std::function<void()>& writes);
  qint64 LastInsertedKey() const;
  /// The rows that the last statement changed.
  qint64 Changes() const;

 private:
  friend class PlainStatement;

  void Execute(const char* sql);
  void Require(bool succeeded) const;

  sqlite3* database = nullptr;
};

class PlainStatement : Pinned {
 public:
  PlainStatement(PlainFile& file, const QString& sql);
  ~PlainStatement();

  /// Binds the values from the first parameter on, and runs the statement to its end.
  void Run(const auto&... values) {
    Start(values...);
    while (NextRow()) {
    }
  }
  /// Binds the values for a new run. Texts are not copied.
  void Start(const auto&... values) {
    Reset();
    [[maybe_unused]] int position = 0;
    (Bind(++position, values), ...);
  }
  void Bind(int position, qint64 number);
  void Bind(int position, std::string_view text);
  void Bind(int position, const sqlite3_value* value);

  /// Steps to the next row and reads each of its values.
  bool NextRow();
  /// Steps to the next row, whose values the caller reads.
  bool Step();
  qint64 Number(int column) const;
  double Real(int column) const;
  /// SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT and so on.
  int Type(int column) const;
  std::string_view Text(int column) const;
  const sqlite3_value* Column(int column) const;
  int ColumnCount() const;

 private:
  void Reset();

  PlainFile& file;
  sqlite3_stmt* statement = nullptr;
};

/// A JSON list of the numbers, which `json_each` opens as a table: [1,2,3].
std::string JsonList(const std::vector<qint64>& ids);

}  // namespace quorvix
