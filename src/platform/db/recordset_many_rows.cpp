// The recordset's writes of many rows in one statement or a few.
#include <numeric>
#include <ranges>

#include "platform/core/language.h"
#include "platform/db/json_rows.h"
#include "platform/db/key_spelling.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

namespace quorvix {
namespace {

/// Beyond these, the statements for each set of differing fields would be many.
constexpr size_t MaxFieldsAtOnce = 4;

/// The highest key that the table has given: that of its last row, or where it counts its keys on, the last
/// that it has counted.
Bookmark HighestKey(Connection& connection, const TableInfo& table) {
  Bookmark highest = 0;
  for (const Bookmark key :
       connection.QueryKeys("SELECT rowid FROM " + QuotedName(table.name) + " ORDER BY rowid DESC LIMIT 1"))
    highest = key;
  if (connection.QueryRow("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'")) {
    for (const Bookmark key :
         connection.QueryKeys("SELECT seq FROM sqlite_sequence WHERE name = ?", {table.name}))
      highest = std::max(highest, key);
  }
  return highest;
}

/// Runs an insert of `count` rows into the table, and answers the keys of the rows that it adds itself, in
/// the order of adding: not those that a trigger adds beside them. Without a trigger that follows inserts,
/// the new rows are the last ones, and their keys follow each other. Otherwise the insert itself returns
/// them, which costs more. Where the file has no keys left for them all, SQLite would pick them at random or
/// find the file full; the insert is then refused before it is made, so that the rows are added one by one.
BookmarkList InsertedKeys(Connection& connection, const TableInfo& table, bool triggered,
                          const QString& insert, const Parameters& parameters, size_t count) {
  if (HighestKey(connection, table) > std::numeric_limits<Bookmark>::max() - static_cast<Bookmark>(count)) {
    throw Error(ErrorCode::Overflow, InUserLanguage("Die Datei hat keine Nummern für neue Datensätze mehr",
                                                    "The file has run out of numbers for new records"))
        .AsRefusal();
  }
  if (triggered) {
    BookmarkList keys = connection.ExecuteReturningKeys(insert + " RETURNING rowid", parameters);
    std::ranges::sort(keys);  // new rows take keys above all others
    return keys;
  }
  const int added = connection.Execute(insert, parameters);
  const Bookmark last = connection.LastInsertedKey();
  BookmarkList keys(added);
  std::iota(keys.begin(), keys.end(), last - added + 1);
  return keys;
}

}  // namespace

bool Recordset::UpdateRows(const BookmarkList& rows, const FieldValues& values) {
  Update();
  Changes changes;
  for (const auto& [name, value] : values) {
    const int field = FieldIndex(name);
    RequireSettable(field);
    changes[field] = fields[field].Accept(value);
  }
  const auto changedFields = std::views::keys(changes);
  if (AnyInUniqueIndex({changedFields.begin(), changedFields.end()})) return false;
  if (changes.empty() || rows.empty()) return true;
  if (changes.size() > MaxFieldsAtOnce) return false;

  // A row's write sets only the fields whose values differ, and none if none does: a statement for each set
  // of differing fields writes what those writes do.
  const std::vector<std::pair<int, Value>> changed(changes.begin(), changes.end());
  const QString target = QuotedName(table->name);
  RowsChange written{RecordChange::Update, rows, {}};
  for (const auto& [field, value] : changed) written.fields.push_back(field);
  WriteRows(written, [&] {
    for (unsigned set = 1; set < 1U << changed.size(); ++set) {
      QStringList settings;
      QStringList conditions{"rowid IN (SELECT value FROM json_each(?1))"};
      Parameters parameters{IdList(rows)};
      for (size_t i = 0; i < changed.size(); ++i) {
        const FieldInfo& field = fields[changed[i].first];
        parameters.push_back(changed[i].second);
        const QString parameter = '?' + QString::number(parameters.size());
        const QString holds = field.HoldsInSql(QuotedName(field.name), parameter);
        if (set & 1U << i) {
          settings << QuotedName(field.name) + " = " + parameter;
          conditions << "NOT " + holds;
        } else {
          conditions << holds;
        }
      }
      connection.Execute(
          "UPDATE " + target + " SET " + settings.join(", ") + " WHERE " + conditions.join(" AND "),
          parameters);
    }
  });
  stored.reset();
  if (CurrentRowChanged) CurrentRowChanged();
  return true;
}

bool Recordset::UpdateRows(const std::vector<RowValues>& rows) {
  Update();
  std::map<std::vector<int>, std::vector<Row>> byFields;
  RowsChange written{RecordChange::Update, {}, {}};
  written.rows.reserve(rows.size());
  for (const auto& [row, values] : rows) {
    written.rows.push_back(row);
    std::vector<int> changed;
    Row line{row};
    for (const auto& [field, value] : values) {
      RequireSettable(field);
      // Such a field keeps a value as it is given, which the statement may not.
      if (fields[field].type == FieldType::Other) return false;
      changed.push_back(field);
      line.push_back(fields[field].Accept(value));
    }
    if (!changed.empty()) byFields[changed].push_back(std::move(line));
  }
  // A statement's rows go in the order of their keys, which SQLite writes fastest; the events follow the rows
  // in the order given.
  const auto key = [](const Row& line) {
    return line[0].Visit(Overloaded{[](qint64 row) { return row; }, [](const auto&) { return qint64{}; }});
  };
  for (auto& lines : std::views::values(byFields)) std::ranges::stable_sort(lines, {}, key);
  std::vector<std::pair<QString, QString>> statements;
  for (const auto& [changed, lines] : byFields) {
    if (AnyInUniqueIndex(changed)) return false;
    const std::optional<QString> json = JsonRows(lines);
    if (!json) return false;
    QStringList assignments;
    for (int place = 1; const int field : changed)
      assignments << QuotedName(fields[field].name) + " = line.value ->> " + QString::number(place++);
    const QString target = QuotedName(table->name);
    statements.emplace_back("UPDATE " + target + " SET " + assignments.join(", ") +
                                " FROM json_each(?) AS line WHERE " + target + ".rowid = line.value ->> 0",
                            *json);
  }
  if (written.rows.empty()) return true;

  for (const std::vector<int>& changed : std::views::keys(byFields))
    written.fields.insert(written.fields.end(), changed.begin(), changed.end());
  std::ranges::sort(written.fields);
  written.fields.erase(std::ranges::unique(written.fields).begin(), written.fields.end());
  WriteRows(written, [&] {
    for (const auto& [sql, json] : statements) connection.Execute(sql, {json});
  });
  stored.reset();
  if (CurrentRowChanged) CurrentRowChanged();
  return true;
}

std::optional<BookmarkList> Recordset::AddRows(const QStringList& fieldNames, const std::vector<Row>& rows) {
  RequireWritable();
  Update();
  std::vector<int> columns;
  QStringList names;
  for (const QString& name : fieldNames) {
    columns.push_back(FieldIndex(name));
    names << QuotedName(fields[columns.back()].name);
  }
  if (rows.empty()) return BookmarkList{};
  for (const Row& row : rows) {
    if (row.size() != columns.size())
      throw Error(ErrorCode::InvalidArgument,
                  InUserLanguage("Jeder Datensatz braucht einen Wert für jedes Feld",
                                 "Each record needs a value for each field"));
  }

  // A value that all rows share is a parameter of its own, and a column that repeats another reads that one:
  // the list of rows then holds only what differs, mostly a list of texts.
  const auto identical = [](const Value& a, const Value& b) {
    return a.IsNull() == b.IsNull() && a.IsBool() == b.IsBool() && a.IsInteger() == b.IsInteger() &&
           a.IsDouble() == b.IsDouble() && a == b;
  };
  const auto alike = [&](size_t column, size_t other) {
    return std::ranges::all_of(rows, [&](const Row& row) { return identical(row[column], row[other]); });
  };
  Parameters parameters{Value()};
  QStringList expressions;
  std::vector<size_t> listed;
  std::vector<std::optional<size_t>> placeInList(columns.size());  // none for a parameter
  for (size_t column = 0; column < columns.size(); ++column) {
    const Value& first = rows.front()[column];
    if (std::ranges::all_of(rows, [&](const Row& row) { return identical(row[column], first); })) {
      parameters.push_back(fields[columns[column]].Accept(first));
      expressions << '?' + QString::number(parameters.size());
      continue;
    }
    const auto repeated = std::ranges::find_if(listed, [&](size_t other) { return alike(column, other); });
    placeInList[column] = repeated - listed.begin();
    if (repeated == listed.end()) listed.push_back(column);
    expressions << QString();
  }
  for (size_t column = 0; column < columns.size(); ++column) {
    if (!placeInList[column]) continue;
    expressions[column] =
        listed.size() == 1 ? QStringLiteral("value") : "value ->> " + QString::number(*placeInList[column]);
  }

  QString json = QStringLiteral("[");
  json.reserve(std::ssize(rows) * (2 + 16 * std::ssize(listed)));
  for (const Row& row : rows) {
    if (listed.size() != 1) json += u'[';
    for (const size_t column : listed) {
      if (column != listed.front()) json += u',';
      if (!AppendJson(json, fields[columns[column]].Accept(row[column]))) return std::nullopt;
    }
    json += listed.size() != 1 ? u"]," : u",";
  }
  json.back() = u']';
  parameters.front() = json;

  Transaction transaction(connection);
  for (const IndexInfo& index : table->indexes) {
    // A key that lacks a field is Null in it while it is checked, and so equals no other.
    std::vector<size_t> positions;
    for (const int field : index.fields) {
      const auto given = std::ranges::find(columns, field);
      if (given != columns.end()) positions.push_back(given - columns.begin());
    }
    if (index.unique && positions.size() == index.fields.size() &&
        OtherSpellingsPossible(connection, *table, index, rows, positions)) {
      return std::nullopt;
    }
  }

  RowsChange added{RecordChange::Add, {}, columns};
  WriteRows(added, [&] {
    added.rows = InsertedKeys(connection, *table, HasTrigger(RecordChange::Add),
                              "INSERT INTO " + QuotedName(table->name) + " (" + names.join(", ") +
                                  ") SELECT " + expressions.join(", ") + " FROM json_each(?1) ORDER BY key",
                              parameters, rows.size());
    if (added.rows.size() != rows.size()) throw NotAdded();
  });
  transaction.Commit();

  keys.reset();
  Become(std::nullopt);
  return std::move(added.rows);
}

bool Recordset::UpdateRowsByKey(const QString& index, const QStringList& fieldNames,
                                const std::vector<Row>& rows) {
  RequireWritable();
  Update();
  const IndexInfo* key = table->FindIndex(index);
  if (!key || !key->unique) return false;
  std::vector<int> columns(key->fields.begin(), key->fields.end());
  for (const QString& name : fieldNames) {
    columns.push_back(FieldIndex(name));
    RequireSettable(columns.back());
  }
  if (rows.empty()) return true;

  const QString target = QuotedName(table->name);
  QStringList read{"given.key", target + ".rowid"};
  QStringList conditions;
  const auto holdsAsGiven = [&](int field, size_t place) {
    const QString name = target + '.' + QuotedName(fields[field].name);
    const QString value = "given.value ->> " + QString::number(place);
    // The first finds the row by the index, the second passes it only if it holds the value letter for
    // letter.
    conditions << name + " = " + value << name + " = " + value + " COLLATE BINARY";
  };
  for (size_t place = 0; place < columns.size(); ++place) {
    const int field = columns[place];
    if (place < key->fields.size()) {
      holdsAsGiven(field, place);
      continue;
    }
    read << target + '.' + QuotedName(fields[field].name);
    if (AnyInUniqueIndex({field})) holdsAsGiven(field, place);
  }

  std::vector<Row> accepted;
  accepted.reserve(rows.size());
  QString json = QStringLiteral("[");
  for (const Row& row : rows) {
    if (row.size() != columns.size())
      throw Error(ErrorCode::InvalidArgument,
                  InUserLanguage("Jeder Datensatz braucht einen Wert für jedes Feld",
                                 "Each record needs a value for each field"));
    Row& values = accepted.emplace_back();
    json += u'[';
    for (size_t place = 0; place < columns.size(); ++place) {
      if (place > 0) json += u',';
      values.push_back(fields[columns[place]].Accept(row[place]));
      if (!AppendJson(json, values.back())) return false;
    }
    json += u"],";
  }
  json.back() = u']';

  // As a row's write does, each row sets only the fields whose values differ, so that a trigger of a field
  // that keeps its value does not follow, and the indexes of such fields are left as they are.
  Transaction transaction(connection);
  std::vector<RowValues> changes(rows.size());
  size_t found = 0;
  connection.Query("SELECT " + read.join(", ") + " FROM json_each(?) AS given JOIN " + target + " ON " +
                       conditions.join(" AND ") + " ORDER BY given.key",
                   {json}, [&](const Row& held) {
                     RowValues& change = changes[held[0].ToInt()];
                     change.row = held[1].ToInt();
                     ++found;
                     const Row& values = accepted[held[0].ToInt()];
                     for (size_t place = key->fields.size(); place < columns.size(); ++place) {
                       const int field = columns[place];
                       Value stored = held[place - key->fields.size() + 2];
                       if (fields[field].type == FieldType::Boolean && stored.IsInteger())
                         stored = stored.ToBool();
                       if (values[place] != stored) change.fields[field] = values[place];
                     }
                   });
  // Each key must find a row of its own.
  BookmarkList written;
  for (const RowValues& change : changes) written.push_back(change.row);
  std::ranges::sort(written);
  if (found != rows.size() || std::ranges::adjacent_find(written) != written.end()) return false;
  if (!UpdateRows(changes)) return false;
  transaction.Commit();
  return true;
}

BookmarkList Recordset::AddSelectedRows(const QStringList& fieldNames, const QString& select,
                                        const Parameters& parameters, size_t count) {
  RequireWritable();
  Update();
  QStringList names;
  for (const QString& name : fieldNames) {
    const int field = FieldIndex(name);
    RequireSettable(field);
    names << QuotedName(fields[field].name);
  }

  RowsChange added{RecordChange::Add, {}, {}};
  for (const QString& name : fieldNames) added.fields.push_back(FieldIndex(name));
  WriteRows(added, [&] {
    added.rows =
        InsertedKeys(connection, *table, HasTrigger(RecordChange::Add),
                     "INSERT INTO " + QuotedName(table->name) + " (" + names.join(", ") + ") " + select,
                     parameters, count);
    if (added.rows.size() != count) throw NotAdded();
  });
  if (added.rows.empty()) return {};

  keys.reset();
  current = added.rows.back();
  stored.reset();
  if (CurrentRowChanged) CurrentRowChanged();
  return std::move(added.rows);
}

void Recordset::DeleteRows(const BookmarkList& rows) {
  RequireWritable();
  Update();
  if (rows.empty()) return;

  RowsChange deleted{RecordChange::Delete, rows, {}};
  WriteRows(deleted, [&] {
    connection.Execute(
        "DELETE FROM " + QuotedName(table->name) + " WHERE rowid IN (SELECT value FROM json_each(?))",
        {IdList(rows)});
  });
  current.reset();
  stored.reset();
  keys.reset();
  if (CurrentRowChanged) CurrentRowChanged();
}

void Recordset::WriteRows(RowsChange& change, const std::function<void()>& write) {
  RequireWritable();
  Transaction transaction(connection);
  if (change.change != RecordChange::Add && WillChangeRecords) WillChangeRecords(change, *this);
  write();
  if (RecordsChangeComplete) RecordsChangeComplete(change, *this);
  transaction.Commit();
}

}  // namespace quorvix
