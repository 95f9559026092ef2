#include "platform/db/recordset.h"

#include <ranges>

#include "platform/core/language.h"
#include "platform/db/json_rows.h"
#include "platform/db/key_spelling.h"
#include "platform/db/transaction.h"

namespace quorvix {
namespace {

[[noreturn]] void FailRowDeleted() {
  throw Error(ErrorCode::RowDeleted,
              InUserLanguage("Der Datensatz wurde gelöscht", "The record has been deleted"));
}

/// The keys that an insert with a RETURNING clause has given, in the order in which it added the rows: new
/// rows take keys above all others.
BookmarkList InOrderOfAdding(BookmarkList keys) {
  std::ranges::sort(keys);
  return keys;
}

}  // namespace

Recordset::Recordset(Connection& connection, QString table, LockType lock)
    : connection(connection), lock(lock), source{.table = std::move(table)} {}

void Recordset::Open() {
  Close();
  table = connection.Table(source.table);
  fields = table->fields;
  for (const ComputedField& computed : source.computed) fields.push_back(computed.field);
  rowSql = "SELECT " + ColumnList() + " FROM " + QuotedName(table->name) + " WHERE rowid = ?";
  lastInsert = lastUpdate = {};
}

QString Recordset::ColumnList() const {
  QStringList columns;
  for (const FieldInfo& field : table->fields)
    columns << QuotedName(table->name) + '.' + QuotedName(field.name);
  for (const ComputedField& computed : source.computed) columns << computed.expression;
  return columns.join(", ");
}

void Recordset::Open(Source newSource) {
  Close();
  source = std::move(newSource);
  Open();
}

void Recordset::Close() {
  if (HasPendingChange())
    throw Error(ErrorCode::PendingChange, InUserLanguage("Ein geänderter Datensatz ist nicht gespeichert",
                                                         "A changed record has not been saved"));
  table.reset();
  keys.reset();
  filter.clear();
  Become(std::nullopt);
}

void Recordset::Requery() {
  Update();
  const size_t place = keys ? Position().value_or(positionHint) : positionHint;
  keys.reset();
  const size_t next = Position().value_or(place);
  if (!MoveToListed(static_cast<ptrdiff_t>(next), 1)) MoveLast();
}

std::unique_ptr<Recordset> Recordset::Clone() const {
  RequireOpen();
  auto clone = std::make_unique<Recordset>(connection, source.table, lock);
  clone->Open(source);
  clone->filter = filter;
  clone->keys = keys;
  return clone;
}

void Recordset::RequireOpen() const {
  if (!IsOpen())
    throw Error(ErrorCode::Closed,
                InUserLanguage("Die Datensätze von '%1' sind geschlossen", "The recordset on '%1' is closed")
                    .arg(source.table));
}

void Recordset::RequireWritable() const {
  RequireOpen();
  if (lock == LockType::ReadOnly)
    throw Error(ErrorCode::ReadOnly,
                InUserLanguage("'%1' ist schreibgeschützt", "'%1' is read-only").arg(source.table));
}

int Recordset::FieldIndex(QAnyStringView name) const {
  RequireOpen();
  if (const std::optional<int> index = FindField(fields, name)) return *index;
  throw Error(
      ErrorCode::MissingField,
      InUserLanguage("'%1' hat kein Feld '%2'", "'%1' has no field '%2'").arg(source.table, name.toString()));
}

void Recordset::SetFilter(FieldValues conditions) {
  Update();
  for (FieldValue& condition : conditions) condition.field = Field(condition.field).name;
  filter = std::move(conditions);
  keys.reset();
  Become(std::nullopt);
}

/// The query for the listed rows that also meet a condition, whose parameters the caller appends.
/// Without columns it asks for their bookmarks.
QString Recordset::ListQuery(const QString& condition, Parameters& parameters, const QString& columns) const {
  RequireOpen();
  const QString from = QuotedName(table->name);
  QStringList conditions;
  if (!source.where.isEmpty()) conditions << '(' + source.where + ')';
  parameters = source.parameters;
  for (const auto& [field, value] : filter) {
    conditions << from + '.' + QuotedName(field) + " = ?";
    parameters.push_back(value);
  }
  if (!condition.isEmpty()) conditions << from + '.' + condition;

  QString sql =
      "SELECT " + (columns.isEmpty() ? from + ".rowid" : columns) + " FROM " + from + ' ' + source.join;
  if (!conditions.isEmpty()) sql += " WHERE " + conditions.join(" AND ");
  return sql + " ORDER BY " + (source.orderBy.isEmpty() ? "" : source.orderBy + ", ") + from + ".rowid";
}

std::shared_ptr<const BookmarkList> Recordset::Bookmarks() {
  if (!keys) {
    Parameters parameters;
    const QString sql = ListQuery({}, parameters);
    keys = std::make_shared<const BookmarkList>(connection.QueryKeys(sql, parameters));
  }
  return keys;
}

std::optional<size_t> Recordset::Position() {
  const BookmarkList& list = *Bookmarks();
  if (!current) return std::nullopt;
  if (positionHint >= list.size() || list[positionHint] != *current) {
    const auto place = std::ranges::find(list, *current);
    if (place == list.end()) return std::nullopt;
    positionHint = place - list.begin();
  }
  return positionHint;
}

/// Makes a row current, or none. A row that is gone gives none.
bool Recordset::Become(std::optional<Bookmark> bookmark) {
  stored = bookmark ? ReadRow(*bookmark) : std::nullopt;
  storedRevision = connection.Revision();
  current = stored ? bookmark : std::nullopt;
  if (CurrentRowChanged) CurrentRowChanged();
  return HasCurrentRow();
}

/// Steps over rows that others have deleted since the list was read.
bool Recordset::MoveToListed(ptrdiff_t start, int step) {
  Update();
  const auto list = Bookmarks();
  for (ptrdiff_t place = start; place >= 0 && place < std::ssize(*list); place += step) {
    positionHint = place;
    if (Become((*list)[place])) return true;
  }
  return Become(std::nullopt);
}

bool Recordset::MoveFirst() {
  return MoveToListed(0, 1);
}

bool Recordset::MoveLast() {
  return MoveToListed(RecordCount() - 1, -1);
}

bool Recordset::MoveNext() {
  const std::optional<size_t> place = Position();
  return MoveToListed(place ? static_cast<ptrdiff_t>(*place) + 1 : -1, 1);
}

bool Recordset::MovePrevious() {
  return MoveToListed(static_cast<ptrdiff_t>(Position().value_or(0)) - 1, -1);
}

bool Recordset::MoveTo(Bookmark bookmark) {
  Update();
  return Become(bookmark);
}

bool Recordset::Find(QAnyStringView field, const Value& value) {
  Update();
  Parameters parameters;
  const QString sql = ListQuery(QuotedName(Field(field).name) + " = ?", parameters) + " LIMIT 1";
  parameters.push_back(value);
  const BookmarkList found = connection.QueryKeys(sql, parameters);
  return Become(found.empty() ? std::nullopt : std::optional(found.front()));
}

bool Recordset::Seek(const QString& index, const Row& key) {
  RequireOpen();
  Update();
  const IndexInfo* info = table->FindIndex(index);
  if (!info || key.empty() || key.size() > info->fields.size()) {
    throw Error(
        ErrorCode::NotFound,
        InUserLanguage("'%1' hat keinen Index '%2'", "'%1' has no index '%2'").arg(table->name, index));
  }
  std::optional<Bookmark> found = FindKey(*info, {key}, std::nullopt);
  if (!found) found = FindKey(*info, OtherSpellings(connection, *table, *info, key), std::nullopt);
  return Become(found);
}

QString Recordset::KeyCondition(const IndexInfo& index, size_t parts) const {
  QStringList conditions;
  for (const int field : index.fields | std::views::take(parts))
    conditions << QuotedName(fields[field].name) + " = ?";
  return conditions.join(" AND ");
}

std::optional<Bookmark> Recordset::FindKey(const IndexInfo& index, const std::vector<Row>& spellings,
                                           std::optional<Bookmark> except) const {
  for (const Row& key : spellings) {
    const QString sql = "SELECT rowid FROM " + QuotedName(table->name) + " WHERE " +
                        KeyCondition(index, key.size()) + " LIMIT 2";
    for (const Bookmark bookmark : connection.QueryKeys(sql, key)) {
      if (bookmark != except) return bookmark;
    }
  }
  return std::nullopt;
}

void Recordset::ForEach(const std::function<void()>& visit) {
  const auto list = Bookmarks();
  for (const Bookmark bookmark : *list) {
    if (MoveTo(bookmark)) visit();
  }
}

std::optional<Row> Recordset::ReadRow(Bookmark bookmark) const {
  RequireOpen();
  std::optional<Row> row = connection.QueryRow(rowSql, {bookmark});
  if (row) RestoreBooleans(*row);
  return row;
}

void Recordset::ReadListedRows(const std::function<void(const Row&)>& visit) const {
  RequireOpen();
  Parameters parameters;
  const QString sql = ListQuery({}, parameters, ColumnList());
  Row row;
  connection.Query(sql, parameters, [&](const Row& read) {
    row = read;
    RestoreBooleans(row);
    visit(row);
  });
}

void Recordset::RestoreBooleans(Row& row) const {
  for (size_t i = 0; i < row.size(); ++i) {
    if (fields[i].type == FieldType::Boolean && row[i].IsInteger()) row[i] = row[i].ToBool();
  }
}

const Row& Recordset::StoredRow() const {
  RequireOpen();
  if (!current)
    throw Error(
        ErrorCode::NoCurrentRow,
        InUserLanguage("'%1' hat keinen aktuellen Datensatz", "No current record in '%1'").arg(source.table));
  if (!stored || connection.RolledBackSince(storedRevision)) {
    stored = ReadRow(*current);
    storedRevision = connection.Revision();
  }
  if (!stored) FailRowDeleted();
  return *stored;
}

Value Recordset::ValueAt(int field) const {
  const auto change = pending.find(field);
  return change != pending.end() ? change->second : StoredRow().at(field);
}

Value Recordset::UnderlyingValue(QAnyStringView field) const {
  return StoredRow()[FieldIndex(field)];
}

void Recordset::RequireSettable(int field) const {
  RequireWritable();
  if (field >= std::ssize(table->fields) || fields[field].name == u"ID") {
    throw Error(ErrorCode::ReadOnly,
                InUserLanguage("Das Feld '%1' ist schreibgeschützt", "The field '%1' is read-only")
                    .arg(fields.at(field).name));
  }
}

void Recordset::SetAt(int field, const Value& value) {
  RequireSettable(field);
  StoredRow();
  pending[field] = fields[field].Accept(value);
  if (CurrentRowChanged) CurrentRowChanged();
}

/// Within a transaction: makes sure that the current row is known as the file holds it now.
bool Recordset::RefreshStoredRow() {
  if (!stored || storedRevision != connection.Revision()) {
    stored = ReadRow(*current);
    storedRevision = connection.Revision();
  }
  return stored.has_value();
}

void Recordset::RequireCurrentRow() {
  StoredRow();
  if (!RefreshStoredRow()) FailRowDeleted();
}

/// SQLite refuses a key that differs from another in the case of ASCII letters; this covers the rest.
void Recordset::RefuseOtherSpellings(const Changes& changes, bool isNewRow) const {
  for (const IndexInfo& index : table->indexes) {
    const auto isChanged = [&](int field) { return changes.contains(field); };
    if (!index.unique || std::ranges::none_of(index.fields, isChanged)) continue;

    Row key;
    for (const int field : index.fields) {
      key.push_back(isChanged(field) ? changes.at(field) : isNewRow ? Value() : (*stored)[field]);
    }
    if (FindKey(index, OtherSpellings(connection, *table, index, key), isNewRow ? std::nullopt : current)) {
      throw Error(ErrorCode::DuplicateKey,
                  QString("UNIQUE constraint failed: %1_%2").arg(table->name, index.name))
          .AsRefusal();
    }
  }
}

/// A run of writes changes the same fields again and again, so the last text of each kind is kept.
const QString& Recordset::SqlFor(RecordChange change, const Changes& changes) {
  WriteStatement& last = change == RecordChange::Add ? lastInsert : lastUpdate;
  const auto changed = std::views::keys(changes);
  if (!last.sql.isEmpty() && std::ranges::equal(last.fields, changed)) return last.sql;

  last.fields.assign(changed.begin(), changed.end());
  QStringList names;
  for (const int field : changed) names << QuotedName(fields[field].name);
  const QString target = QuotedName(table->name);
  if (change == RecordChange::Update) {
    last.sql = "UPDATE " + target + " SET " + names.join(" = ?, ") + " = ? WHERE rowid = ?";
  } else if (names.isEmpty()) {
    last.sql = "INSERT INTO " + target + " DEFAULT VALUES";
  } else {
    const QString marks = QStringList(names.size(), "?").join(", ");
    last.sql = "INSERT INTO " + target + " (" + names.join(", ") + ") VALUES (" + marks + ')';
  }
  return last.sql;
}

/// Runs one write with its events. If anything fails, the cursor is as it was before.
void Recordset::Write(RecordChange change, const std::function<void()>& execute) {
  const std::optional<Bookmark> before = current;
  Changes changes = pending;
  try {
    Transaction transaction(connection);
    if (change != RecordChange::Add && !RefreshStoredRow()) FailRowDeleted();
    if (WillChangeRecord) WillChangeRecord(change, *this);
    execute();
    if (change != RecordChange::Update) stored.reset();
    if (RecordChangeComplete) RecordChangeComplete(change, *this);
    stored.reset();
    pending.clear();
    transaction.Commit();
  } catch (const Error&) {
    current = before;
    stored.reset();
    pending = std::move(changes);
    throw;
  }
  if (change != RecordChange::Update) keys.reset();
  if (CurrentRowChanged) CurrentRowChanged();
}

void Recordset::Update() {
  if (pending.empty()) return;
  Write(RecordChange::Update, [this] {
    std::erase_if(pending, [this](const auto& change) { return change.second == (*stored)[change.first]; });
    if (pending.empty()) return;

    RefuseOtherSpellings(pending, false);
    const auto values = std::views::values(pending);
    Parameters parameters(values.begin(), values.end());
    parameters.emplace_back(*current);
    connection.WriteKnownRow(table->name, pending, false,
                             [&] { connection.Execute(SqlFor(RecordChange::Update, pending), parameters); });
  });
}

void Recordset::Update(const FieldValues& values) {
  try {
    for (const auto& [field, value] : values) Set(field, value);
    Update();
  } catch (const Error&) {
    CancelUpdate();
    throw;
  }
}

bool Recordset::UpdateRows(const BookmarkList& rows, const FieldValues& values) {
  Update();
  Changes changes;
  for (const auto& [name, value] : values) {
    const int field = FieldIndex(name);
    RequireSettable(field);
    changes[field] = fields[field].Accept(value);
  }
  const auto isChanged = [&](int field) { return changes.contains(field); };
  for (const IndexInfo& index : table->indexes) {
    if (index.unique && std::ranges::any_of(index.fields, isChanged)) return false;
  }
  if (changes.empty() || rows.empty()) return true;

  QStringList names;
  Parameters parameters;
  for (const auto& [field, value] : changes) {
    names << QuotedName(fields[field].name);
    parameters.push_back(value);
  }
  parameters.emplace_back(IdList(rows));

  RowsChange written{RecordChange::Update, rows, {}};
  for (const int field : std::views::keys(changes)) written.fields.push_back(field);
  WriteRows(written, [&] {
    connection.Execute("UPDATE " + QuotedName(table->name) + " SET " + names.join(" = ?, ") +
                           " = ? WHERE rowid IN (SELECT value FROM json_each(?))",
                       parameters);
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
  std::vector<std::pair<QString, QString>> statements;
  for (const auto& [changed, lines] : byFields) {
    for (const IndexInfo& index : table->indexes) {
      if (index.unique && std::ranges::find_first_of(index.fields, changed) != index.fields.end())
        return false;
    }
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

void Recordset::CancelUpdate() {
  pending.clear();
  stored.reset();
  if (CurrentRowChanged) CurrentRowChanged();
}

void Recordset::Resync() {
  pending.clear();
  Become(current);
}

Bookmark Recordset::AddNew(const FieldValues& values) {
  RequireWritable();
  Update();
  Changes row;
  for (const auto& [name, value] : values) {
    const int field = FieldIndex(name);
    row[field] = fields[field].Accept(value);
  }

  Write(RecordChange::Add, [&] {
    RefuseOtherSpellings(row, true);
    const auto parameters = std::views::values(row);
    connection.WriteKnownRow(table->name, row, true, [&] {
      connection.Execute(SqlFor(RecordChange::Add, row), {parameters.begin(), parameters.end()});
    });
    current = connection.LastInsertedKey();
  });
  return *current;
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
    added.rows = InOrderOfAdding(connection.ExecuteReturningKeys(
        "INSERT INTO " + QuotedName(table->name) + " (" + names.join(", ") + ") SELECT " +
            expressions.join(", ") + " FROM json_each(?1) ORDER BY key RETURNING rowid",
        parameters));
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
  QStringList settings;
  QStringList conditions;
  const auto valueAt = [](size_t place) { return "given.value ->> " + QString::number(place); };
  const auto holdsAsGiven = [&](int field, size_t place) {
    const QString name = target + '.' + QuotedName(fields[field].name);
    // The first finds the row by the index, the second passes it only if it holds the value letter for
    // letter.
    conditions << name + " = " + valueAt(place) << name + " = " + valueAt(place) + " COLLATE BINARY";
  };
  for (size_t place = 0; place < columns.size(); ++place) {
    const int field = columns[place];
    if (place < key->fields.size()) {
      holdsAsGiven(field, place);
      continue;
    }
    settings << QuotedName(fields[field].name) + " = " + valueAt(place);
    const auto inUniqueIndex = [field](const IndexInfo& other) {
      return other.unique && std::ranges::find(other.fields, field) != other.fields.end();
    };
    if (std::ranges::any_of(table->indexes, inUniqueIndex)) holdsAsGiven(field, place);
  }

  QString json = QStringLiteral("[");
  for (const Row& row : rows) {
    if (row.size() != columns.size())
      throw Error(ErrorCode::InvalidArgument,
                  InUserLanguage("Jeder Datensatz braucht einen Wert für jedes Feld",
                                 "Each record needs a value for each field"));
    json += u'[';
    for (size_t place = 0; place < columns.size(); ++place) {
      if (place > 0) json += u',';
      if (!AppendJson(json, fields[columns[place]].Accept(row[place]))) return false;
    }
    json += u"],";
  }
  json.back() = u']';

  Transaction transaction(connection);
  RowsChange written{RecordChange::Update, {}, {columns.begin() + std::ssize(key->fields), columns.end()}};
  if (WillChangeRecords || RecordsChangeComplete) {
    written.rows =
        connection.QueryKeys("SELECT " + target + ".rowid FROM json_each(?) AS given JOIN " + target +
                                 " ON " + conditions.join(" AND ") + " ORDER BY given.key",
                             {json});
  }
  int updated = 0;
  WriteRows(written, [&] {
    updated = connection.Execute("UPDATE " + target + " SET " + settings.join(", ") +
                                     " FROM json_each(?) AS given WHERE " + conditions.join(" AND "),
                                 {json});
  });
  if (updated != std::ssize(rows)) return false;
  transaction.Commit();
  stored.reset();
  if (CurrentRowChanged) CurrentRowChanged();
  return true;
}

BookmarkList Recordset::AddSelectedRows(const QStringList& fieldNames, const QString& select,
                                        const Parameters& parameters) {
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
    added.rows = InOrderOfAdding(connection.ExecuteReturningKeys("INSERT INTO " + QuotedName(table->name) +
                                                                     " (" + names.join(", ") + ") " + select +
                                                                     " RETURNING rowid",
                                                                 parameters));
  });
  if (added.rows.empty()) return {};

  keys.reset();
  current = added.rows.back();
  stored.reset();
  if (CurrentRowChanged) CurrentRowChanged();
  return std::move(added.rows);
}

void Recordset::Delete() {
  RequireWritable();
  StoredRow();
  pending.clear();
  Write(RecordChange::Delete, [this] {
    connection.Execute("DELETE FROM " + QuotedName(table->name) + " WHERE rowid = ?", {*current});
    current.reset();
  });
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
  if (change.change != RecordChange::Delete && RecordsChangeComplete) RecordsChangeComplete(change, *this);
  transaction.Commit();
}

}  // namespace quorvix
