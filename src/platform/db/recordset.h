#pragma once

#include <QAnyStringView>

#include "platform/db/connection.h"

namespace quorvix {

/// Names a row for as long as it exists. In a table with an "ID" field it is that ID.
using Bookmark = qint64;
using BookmarkList = std::vector<Bookmark>;

struct FieldValue {
  QString field;
  Value value;
};
using FieldValues = std::vector<FieldValue>;

/// New values for some fields of one row, by the fields' positions.
struct RowValues {
  Bookmark row;
  std::map<int, Value> fields;
};

/// A read-only field that a query adds to those of its table.
struct ComputedField {
  FieldInfo field;
  QString expression;
};

/// The rows of one table that a recordset lists. The SQL parts come from the program, never from outside.
struct Source {
  QString table;
  QString join;
  QString where;
  Parameters parameters;
  QString orderBy;  ///< rows that it leaves equal stand in the order of their bookmarks
  std::vector<ComputedField> computed;
};

enum class LockType { Optimistic, ReadOnly };
enum class RecordChange { Add, Update, Delete };

/// A write of many rows in one statement or a few.
struct RowsChange {
  RecordChange change;
  BookmarkList rows;        ///< in the order of writing; a row may stand twice
  std::vector<int> fields;  ///< that an add or update sets, by position
};

/// A cursor on the rows of a source. It reads the list of their keys when something first needs their
/// order or number, and a row when it becomes current; Find and Seek look at the file as it is now.
///
/// Changes to the current row are pending until Update, which moving also does.
class Recordset : Pinned {
 public:
  Recordset(Connection& connection, QString table, LockType lock = LockType::Optimistic);

  /// Opens on its last source, or on a new one. No row is current at first.
  void Open();
  void Open(Source newSource);
  /// Fails while a change is pending.
  void Close();
  bool IsOpen() const { return table != nullptr; }
  /// Reads the list anew. The current row stays current if it is still listed; else the row that took
  /// its place, or the first.
  void Requery();
  /// A second cursor on the same rows, without events.
  std::unique_ptr<Recordset> Clone() const;

  Connection& ActiveConnection() const { return connection; }
  const Source& GetSource() const { return source; }
  const std::vector<FieldInfo>& Fields() const { return fields; }
  bool HasField(QAnyStringView name) const { return FindField(fields, name).has_value(); }
  /// Fails, naming the field, if there is none.
  int FieldIndex(QAnyStringView name) const;
  const FieldInfo& Field(QAnyStringView name) const { return fields[FieldIndex(name)]; }

  // What a write of many rows asks of the table as the file holds it now, to tell whether one statement
  // gives what writing the rows one by one gives.
  /// Whether a trigger follows writes of this kind.
  bool HasTrigger(RecordChange change) const;
  /// Whether some of these fields belong to a unique index, so that a write of them may be refused for a key
  /// taken, which only the write of one row tells.
  bool AnyInUniqueIndex(const std::vector<int>& fields) const;

  /// Lists only the rows that have these values; no row is current afterwards.
  void SetFilter(FieldValues conditions);
  /// The rows in their order. The list that is handed out never changes.
  std::shared_ptr<const BookmarkList> Bookmarks();
  int RecordCount() { return static_cast<int>(Bookmarks()->size()); }

  /// Each answers whether a row is current afterwards.
  bool MoveFirst();
  bool MoveLast();
  bool MoveNext();
  bool MovePrevious();
  /// Also reaches a row that has left the list.
  bool MoveTo(Bookmark bookmark);
  /// The first listed row that has the value.
  bool Find(QAnyStringView field, const Value& value);
  /// The first row of the table with this key in the index, without regard to case.
  bool Seek(const QString& index, const Row& key);
  /// Makes each listed row current in turn; visit may change or delete it.
  void ForEach(const std::function<void()>& visit);

  bool HasCurrentRow() const { return current.has_value(); }
  std::optional<Bookmark> CurrentBookmark() const { return current; }
  /// Fails if another program has deleted the current row. Within a transaction the answer stays true.
  void RequireCurrentRow();

  /// A field of the current row, with its pending change.
  Value operator[](QAnyStringView field) const { return ValueAt(FieldIndex(field)); }
  Value ValueAt(int field) const;
  Value UnderlyingValue(QAnyStringView field) const;
  /// Any row as the file holds it, without moving; nothing if it is gone.
  std::optional<Row> ReadRow(Bookmark bookmark) const;
  /// All listed rows in one pass, without moving. The file is locked while visit runs.
  void ReadListedRows(const std::function<void(const Row&)>& visit) const;

  /// Refuses a value that the field cannot hold.
  void Set(QAnyStringView field, const Value& value) { SetAt(FieldIndex(field), value); }
  void SetAt(int field, const Value& value);
  bool HasPendingChange() const { return !pending.empty(); }
  /// Writes the fields that changed. A refused change stays pending.
  void Update();
  /// Sets and writes; a refused change is dropped.
  void Update(const FieldValues& values);
  // The writes of many rows below raise the events of such a write, and no record events.

  /// Sets the fields of these rows, passing over those that are gone and, as Update does, the fields that
  /// hold their values already: in a statement for each set of such fields. Answers false, having written
  /// nothing, if a field belongs to a unique index, or the fields are too many: the rows must then be written
  /// one by one. The statements take the rows in the order of their keys.
  bool UpdateRows(const BookmarkList& rows, const FieldValues& values);
  /// The same for rows that each take values of their own, in one statement for each set of fields; a row
  /// without values is written as an update that changes nothing. Where no trigger follows an update, a
  /// statement writes its rows in the order of their keys. Also answers false, having written nothing,
  /// if a value cannot pass in such a statement unchanged, or a field has no type that the file converts
  /// values to.
  bool UpdateRows(const std::vector<RowValues>& rows);
  void CancelUpdate();
  /// Drops a pending change and reads the current row again.
  void Resync();
  /// Writes a new row, whose other fields take their defaults, and makes it current. A row that a trigger
  /// keeps from being written, and every add of many rows that loses one so, is refused.
  Bookmark AddNew(const FieldValues& values);
  /// Adds rows with values for these fields, in their order and in one statement; their other fields take
  /// their defaults, and no row is current afterwards. Answers the new rows' bookmarks; or nothing, having
  /// written nothing, where a unique index might take a key for another in a spelling that the file does not
  /// tell apart: the rows must then be added one by one, which tells which one it refuses.
  std::optional<BookmarkList> AddRows(const QStringList& fieldNames, const std::vector<Row>& rows);
  /// Sets fields of the rows that keys of the index find, as UpdateRows does: each row gives a key's values
  /// first, then those of the fields, and sets those that differ. Answers false, having written nothing,
  /// unless each key finds one row of its own that holds it just as given, and the rows keep every unique
  /// key: the rows must then be written one by one, which tells which one is missing or refused.
  bool UpdateRowsByKey(const QString& index, const QStringList& fieldNames, const std::vector<Row>& rows);
  /// Adds the `count` rows that a SELECT gives, its columns going into these fields, in one statement, and
  /// makes the last one current. Answers their bookmarks in the order of the SELECT. It neither checks the
  /// values nor refuses another spelling of a unique key: the caller vouches for them.
  BookmarkList AddSelectedRows(const QStringList& fieldNames, const QString& select,
                               const Parameters& parameters, size_t count);
  /// No row is current afterwards.
  void Delete();
  /// Deletes these rows in one statement, in the order of their keys, passing over those that are gone. No
  /// row is current afterwards.
  void DeleteRows(const BookmarkList& rows);
  /// Runs a write of many rows that the caller states, with the events of such a write, in a transaction. The
  /// write of an add fills in the new rows.
  void WriteRows(RowsChange& change, const std::function<void()>& write);

  /// Raised within the transaction of a write, so a handler that fails refuses the write. The first sees
  /// the underlying values of a row about to be updated or deleted, the second the row written, if any.
  OneListener<void(RecordChange, Recordset&)> WillChangeRecord;
  OneListener<void(RecordChange, Recordset&)> RecordChangeComplete;
  /// The same for a write of many rows: the first before rows are updated or deleted, the second after they
  /// are written. A handler of these follows the rows as those of the two above follow one.
  OneListener<void(const RowsChange&, Recordset&)> WillChangeRecords;
  OneListener<void(const RowsChange&, Recordset&)> RecordsChangeComplete;
  /// For the grid that is bound: the position or the current row's values have changed.
  OneListener<void()> CurrentRowChanged;

 private:
  /// The refusal of an add that the file has not written.
  static Error NotAdded();
  using Changes = std::map<int, Value>;

  struct WriteStatement {
    std::vector<int> fields;
    QString sql;
  };

  void RequireOpen() const;
  void RequireWritable() const;
  void RequireSettable(int field) const;
  const Row& StoredRow() const;
  QString ListQuery(const QString& condition, Parameters& parameters, const QString& columns = {}) const;
  QString ColumnList() const;
  void RestoreBooleans(Row& row) const;
  QString KeyCondition(const IndexInfo& index, size_t parts) const;
  std::optional<Bookmark> FindKey(const IndexInfo& index, const std::vector<Row>& spellings,
                                  std::optional<Bookmark> except) const;
  std::optional<size_t> Position();
  bool MoveToListed(ptrdiff_t start, int step);
  bool Become(std::optional<Bookmark> bookmark);
  bool RefreshStoredRow();
  void RefuseOtherSpellings(const Changes& changes, bool isNewRow) const;
  void Write(RecordChange change, const std::function<void()>& execute);
  const QString& SqlFor(RecordChange change, const Changes& changes);

  Connection& connection;
  LockType lock;
  Source source;
  FieldValues filter;

  std::shared_ptr<const TableInfo> table;
  std::vector<FieldInfo> fields;
  QString rowSql;
  WriteStatement lastInsert;
  WriteStatement lastUpdate;
  std::shared_ptr<const BookmarkList> keys;
  size_t positionHint = 0;

  std::optional<Bookmark> current;
  mutable std::optional<Row> stored;  ///< read on demand after a write
  mutable quint64 storedRevision = 0;
  Changes pending;
};

}  // namespace quorvix
