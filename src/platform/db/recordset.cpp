/*
 * Moves a cursor over the rows of a table and writes changes back one row at a time. The list of
 * rowids is read when first needed and kept in `keys`, while the values of the current row are
 * read on their own by rowid, so a listed row may be gone when it is reached. Changed values
 * collect in `pending` until Update writes them, which the moves and searches do before they leave
 * the row. Adding, changing and deleting all pass through Write, which wraps them in a
 * transaction, raises the events and puts the cursor back upon an Error.
 */
#include "platform/db/recordset.h"

#include <ranges>

#include "platform/core/language.h"
#include "platform/db/key_spelling.h"
#include "platform/db/transaction.h"

namespace quorvix {
namespace {

[[noreturn]] void FailRowDeleted() {
  throw Error(ErrorCode::RowDeleted,
              InUserLanguage("Der Datensatz wurde gelöscht", "The record has been deleted"));
}

}  // namespace

Error Recordset::NotAdded() {
  return Error(ErrorCode::Database, InUserLanguage("Die Datei hat den neuen Datensatz nicht aufgenommen",
                                                   "The file has not taken the new record"))
      .AsRefusal();
}

Recordset::Recordset(Connection& connection, QString table, LockType lock)
    : connection(connection), lock(lock), source{.table = std::move(table)} {}

void Recordset::Open() {
  Close();
  table = connection.Table(source.table);
  fields = table->fields;
  // Computed fields follow those of the table, in the order in which ColumnList selects them, so
  // one index serves both `fields` and a row that was read. An index beyond the table's own fields
  // therefore means a computed one.
  for (const ComputedField& computed : source.computed) fields.push_back(computed.field);
  rowSql = "SELECT " + ColumnList() + " FROM " + QuotedName(table->name) + " WHERE rowid = ?";
  // The kept statements were built for the fields of the table as it was, and are void once it is
  // read anew.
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
  // Comes before the new source is taken over: if a pending change makes it throw, the old source
  // is still in place.
  Close();
  source = std::move(newSource);
  Open();
}

void Recordset::Close() {
  // Checked before anything is released, so after the error the change can still be saved or
  // cancelled.
  if (HasPendingChange())
    throw Error(ErrorCode::PendingChange, InUserLanguage("Ein geänderter Datensatz ist nicht gespeichert",
                                                         "A changed record has not been saved"));
  table.reset();
  keys.reset();
  filter.clear();
  // Without a bookmark no row is read, so this works although the table has just been released.
  Become(std::nullopt);
}

void Recordset::Requery() {
  Update();
  // When the list has been dropped, as after Delete, only the last known place is left. If that
  // was 3 and its row is deleted, the row that followed it has place 3 in the new list.
  const size_t place = keys ? Position().value_or(positionHint) : positionHint;
  keys.reset();
  const size_t next = Position().value_or(place);
  if (!MoveToListed(static_cast<ptrdiff_t>(next), 1)) MoveLast();
}

std::unique_ptr<Recordset> Recordset::Clone() const {
  RequireOpen();
  auto clone = std::make_unique<Recordset>(connection, source.table, lock);
  // Opening clears the filter and the list, so both are handed over afterwards. The list is never
  // altered once made and can be shared; the current row and pending changes are not taken along.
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
  // The brackets keep an OR in the source's condition from reaching into the conditions joined to
  // it by AND.
  if (!source.where.isEmpty()) conditions << '(' + source.where + ')';
  // The values must stand in the order of their question marks: those of the source, then those of
  // the filter, then whatever the caller appends for its condition.
  parameters = source.parameters;
  for (const auto& [field, value] : filter) {
    conditions << from + '.' + QuotedName(field) + " = ?";
    parameters.push_back(value);
  }
  // The table's name is put directly before it, so a condition must begin with a column name.
  if (!condition.isEmpty()) conditions << from + '.' + condition;

  QString sql =
      "SELECT " + (columns.isEmpty() ? from + ".rowid" : columns) + " FROM " + from + ' ' + source.join;
  if (!conditions.isEmpty()) sql += " WHERE " + conditions.join(" AND ");
  // The rowid settles the order of rows that are equal in the source's own order, so that the list
  // comes out the same each time.
  return sql + " ORDER BY " + (source.orderBy.isEmpty() ? "" : source.orderBy + ", ") + from + ".rowid";
}

std::shared_ptr<const BookmarkList> Recordset::Bookmarks() {
  // Resetting `keys` is enough to have the list read again; that happens here, at the next need.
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
  // The hint is tried first, so stepping through a long list needs no search. The row may be
  // missing from the list altogether, since MoveTo takes any rowid of the table.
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
  // Holds the list by a pointer of its own, because Become raises CurrentRowChanged, and a handler
  // may cause `keys` to be reset during the loop.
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
  // Without a place, -1 fails the loop's condition at once, so no row becomes current, just as
  // after the last row.
  return MoveToListed(place ? static_cast<ptrdiff_t>(*place) + 1 : -1, 1);
}

bool Recordset::MovePrevious() {
  // The cast comes before the subtraction, so that place 0 gives -1 and not a huge unsigned
  // number.
  return MoveToListed(static_cast<ptrdiff_t>(Position().value_or(0)) - 1, -1);
}

bool Recordset::MoveTo(Bookmark bookmark) {
  Update();
  return Become(bookmark);
}

// Takes the first match in the order of the list, wherever the cursor stands now. The value is
// appended after ListQuery has filled in the parameters, as its question mark is the last.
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
  // The key as given is looked up first, and other spellings cost their lookups only if it is
  // missing. Both search the whole table, so the row found need not meet the filter or the
  // source's condition.
  std::optional<Bookmark> found = FindKey(*info, {key}, std::nullopt);
  if (!found) found = FindKey(*info, OtherSpellings(connection, *table, *info, key), std::nullopt);
  return Become(found);
}

QString Recordset::KeyCondition(const IndexInfo& index, size_t parts) const {
  // A key may be shorter than the index: for an index on A and B, one value gives a condition on A
  // alone.
  QStringList conditions;
  for (const int field : index.fields | std::views::take(parts))
    conditions << QuotedName(fields[field].name) + " = ?";
  return conditions.join(" AND ");
}

std::optional<Bookmark> Recordset::FindKey(const IndexInfo& index, const std::vector<Row>& spellings,
                                           std::optional<Bookmark> except) const {
  for (const Row& key : spellings) {
    // Two rows suffice: if one of them is the excepted row, the other still proves that the key is
    // taken.
    const QString sql = "SELECT rowid FROM " + QuotedName(table->name) + " WHERE " +
                        KeyCondition(index, key.size()) + " LIMIT 2";
    for (const Bookmark bookmark : connection.QueryKeys(sql, key)) {
      if (bookmark != except) return bookmark;
    }
  }
  return std::nullopt;
}

void Recordset::ForEach(const std::function<void()>& visit) {
  // The visit may add or delete rows and so drop `keys`; this pointer keeps the loop on the list
  // it began with. Rows deleted meanwhile are skipped.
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

// Leaves the cursor where it is and saves nothing first, so a pending change does not show in
// these rows.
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

bool Recordset::HasTrigger(RecordChange change) const {
  RequireOpen();
  // Asks the connection again, because `table` dates from Open and a trigger may have been created
  // since.
  const TriggeredWrites triggers = connection.Table(table->name)->triggers;
  switch (change) {
    case RecordChange::Add: return triggers.insert;
    case RecordChange::Update: return triggers.update;
    case RecordChange::Delete: return triggers.remove;
  }
  return true;
}

bool Recordset::AnyInUniqueIndex(const std::vector<int>& fields) const {
  RequireOpen();
  return connection.Table(table->name)->AnyInUniqueIndex(fields);
}

void Recordset::RestoreBooleans(Row& row) const {
  for (size_t i = 0; i < row.size(); ++i) {
    // Only integers are converted, so a Null in a Boolean field stays Null.
    if (fields[i].type == FieldType::Boolean && row[i].IsInteger()) row[i] = row[i].ToBool();
  }
}

const Row& Recordset::StoredRow() const {
  RequireOpen();
  if (!current)
    throw Error(
        ErrorCode::NoCurrentRow,
        InUserLanguage("'%1' hat keinen aktuellen Datensatz", "No current record in '%1'").arg(source.table));
  // A row once read is kept even if another program changes it, until a rollback may have made its
  // values untrue. RefreshStoredRow is stricter and reads again after any write.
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
  // Called for its checks: it throws if there is no current row to change.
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
  // Throws without a current row, which RefreshStoredRow takes for granted when it dereferences
  // `current`.
  StoredRow();
  if (!RefreshStoredRow()) FailRowDeleted();
}

/// SQLite refuses a key that differs from another in the case of ASCII letters; this covers the rest.
void Recordset::RefuseOtherSpellings(const Changes& changes, bool isNewRow) const {
  for (const IndexInfo& index : table->indexes) {
    const auto isChanged = [&](int field) { return changes.contains(field); };
    // An index with none of its fields changed keeps its key, which cannot newly clash.
    if (!index.unique || std::ranges::none_of(index.fields, isChanged)) continue;

    Row key;
    for (const int field : index.fields) {
      // Builds the key as it will be after the write. With an index on City and Name, of which
      // only Name changes, City comes from the stored row, which must therefore be fresh.
      key.push_back(isChanged(field) ? changes.at(field) : isNewRow ? Value() : (*stored)[field]);
    }
    // The row itself is excepted on an update: changing Kühler to KÜhler looks up Kühler, finds
    // the row's own old key and must not be refused for it.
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
  // The callers take their parameters from the same map, so the values come in the order of the
  // columns named here.
  const auto changed = std::views::keys(changes);
  // Handing out the same string again also spares the connection work, as it knows a repeated text
  // by its address.
  if (!last.sql.isEmpty() && std::ranges::equal(last.fields, changed)) return last.sql;

  last.fields.assign(changed.begin(), changed.end());
  QStringList names;
  for (const int field : changed) names << QuotedName(fields[field].name);
  const QString target = QuotedName(table->name);
  if (change == RecordChange::Update) {
    // For fields A and B this gives `SET A = ?, B = ? WHERE rowid = ?`, so the rowid must be the
    // last parameter.
    last.sql = "UPDATE " + target + " SET " + names.join(" = ?, ") + " = ? WHERE rowid = ?";
  } else if (names.isEmpty()) {
    // SQLite accepts no empty list of columns, so a row without values needs this form.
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
    // Read within the transaction, so that no other program can change the row between this
    // reading and the write.
    if (change != RecordChange::Add && !RefreshStoredRow()) FailRowDeleted();
    if (WillChangeRecord) WillChangeRecord(change, *this);
    execute();
    // After an update the old row stays until the event is over, so a handler can compare
    // UnderlyingValue with the new value in `pending`. After an insert or a delete it would be the
    // wrong row.
    if (change != RecordChange::Update) stored.reset();
    if (RecordChangeComplete) RecordChangeComplete(change, *this);
    // Done before the commit, so that whatever runs upon it finds no pending change. If the commit
    // fails, the copies taken above are put back.
    stored.reset();
    pending.clear();
    transaction.Commit();
  } catch (const Error&) {
    current = before;
    // Dropped rather than restored, so that the next access reads the row as it is after the
    // rollback.
    stored.reset();
    pending = std::move(changes);
    throw;
  }
  // An update keeps the list, so a changed row holds its place, even if it no longer fits the
  // filter or the order, until the list is read again.
  if (change != RecordChange::Update) keys.reset();
  if (CurrentRowChanged) CurrentRowChanged();
}

void Recordset::Update() {
  if (pending.empty()) return;
  Write(RecordChange::Update, [this] {
    // Runs after WillChangeRecord, so values set by its handler are compared too, against the row
    // just refreshed. If nothing differs, no statement is run, though both events are still
    // raised.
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
    // Drops all pending changes, including those set before this call.
    CancelUpdate();
    throw;
  }
}

void Recordset::CancelUpdate() {
  pending.clear();
  stored.reset();
  if (CurrentRowChanged) CurrentRowChanged();
}

void Recordset::Resync() {
  pending.clear();
  // Reads the row at once, unlike CancelUpdate, which leaves that to the next access. If the row
  // has been deleted, there is no current row afterwards.
  Become(current);
}

Bookmark Recordset::AddNew(const FieldValues& values) {
  RequireWritable();
  // Saves the change to the current row first, since Write clears `pending` when it succeeds.
  Update();
  // Kept apart from `pending`, which belongs to the current row; until the insert has run, the
  // cursor still shows the former row.
  Changes row;
  for (const auto& [name, value] : values) {
    const int field = FieldIndex(name);
    row[field] = fields[field].Accept(value);
  }

  Write(RecordChange::Add, [&] {
    RefuseOtherSpellings(row, true);
    const auto parameters = std::views::values(row);
    connection.WriteKnownRow(table->name, row, true, [&] {
      // A trigger can make SQLite skip the insert without an error. LastInsertedKey would then
      // give the key of some earlier row.
      if (connection.Execute(SqlFor(RecordChange::Add, row), {parameters.begin(), parameters.end()}) == 0)
        throw NotAdded();
    });
    // Set before RecordChangeComplete is raised, so its handler finds the new row current.
    current = connection.LastInsertedKey();
  });
  return *current;
}

void Recordset::Delete() {
  RequireWritable();
  StoredRow();
  // Comes after the checks, so that a refused call leaves the changes alone. Write would otherwise
  // copy them and bring them back if the deletion failed.
  pending.clear();
  Write(RecordChange::Delete, [this] {
    connection.Execute("DELETE FROM " + QuotedName(table->name) + " WHERE rowid = ?", {*current});
    // RecordChangeComplete thus finds no current row; if its handler fails, Write makes the row
    // current again.
    current.reset();
  });
}

}  // namespace quorvix
