#include "model/free_names.h"

#include <QSet>

#include "model/recordset_services.h"
#include "platform/db/json_rows.h"
#include "platform/db/key_spelling.h"

namespace quorvix {
namespace {

/// A name that the lookup does not find is refused only if it differs from another in the case of an umlaut.
/// When this many are, it is not the name that is the duplicate.
constexpr int MaxRefusals = 1000;

/// The unique indexes that refuse a name in the scope, each of a name field and the parent field. Nothing if
/// the table has another unique index, or none on "Name", the field that the lookup asks.
std::optional<std::vector<const IndexInfo*>> NameIndexes(const TableInfo& table, const NameScope& scope,
                                                         const QStringList& nameFields) {
  std::vector<const IndexInfo*> indexes;
  bool onName = false;
  for (const IndexInfo& index : table.indexes) {
    // A new row takes its key from the file.
    const bool isKey = index.fields.size() == 1 && table.fields[index.fields[0]].name == u"ID";
    if (!index.unique || isKey) continue;
    QStringList fields;
    for (const int field : index.fields) fields << table.fields[field].name;
    if (fields.size() != 2 || fields.count(scope.parentField) != 1 ||
        !nameFields.contains(fields[fields[0] == scope.parentField ? 1 : 0])) {
      return std::nullopt;
    }
    onName = onName || fields.contains(QStringLiteral("Name"));
    indexes.push_back(&index);
  }
  if (!onName) return std::nullopt;
  return indexes;
}

/// Tells whether the file holds a name in the scope as AddUnderFreeName finds it: by its lookup, or by the
/// refusal of a unique index, which also refuses another spelling.
class TakenNames {
 public:
  TakenNames(Connection& connection, const TableInfo& table, const NameScope& scope,
             std::vector<const IndexInfo*> indexes)
      : connection(connection), table(table), scope(scope), indexes(std::move(indexes)) {
    for (const IndexInfo* index : this->indexes) {
      QStringList conditions;
      for (const int field : index->fields) conditions << QuotedName(table.fields[field].name) + " = ?";
      keySql << "SELECT 1 FROM " + QuotedName(table.name) + " WHERE " + conditions.join(" AND ") + " LIMIT 1";
    }
    unspelled.resize(this->indexes.size());
  }

  /// Asks the file about many names at once, which IsTaken then knows. False if they cannot be asked so.
  bool Ask(const QStringList& names) {
    std::vector<Row> rows;
    rows.reserve(names.size());
    for (const QString& name : names) rows.push_back({name});
    const std::optional<QString> json = JsonRows(rows);
    if (!json) return false;

    for (const QString& name : names) answers.insert(name, Answer::FreeAsCompared);
    for (const IndexInfo* index : indexes) {
      const QString sql = "SELECT chosen.key FROM json_each(?1) chosen WHERE EXISTS (SELECT 1 FROM " +
                          QuotedName(table.name) + " WHERE " + QuotedName(NameField(*index)) +
                          " = chosen.value ->> 0 AND " + QuotedName(scope.parentField) + " = ?2)";
      connection.Query(sql, {*json, scope.parentId},
                       [&](const Row& found) { answers.insert(names[found[0].ToInt()], Answer::Taken); });
    }
    return true;
  }

  bool IsTaken(const QString& name) {
    auto answer = answers.find(name);
    if (answer == answers.end()) answer = answers.insert(name, Answer::Unasked);
    if (*answer == Answer::Taken || *answer == Answer::Free) return *answer == Answer::Taken;

    bool taken = false;
    const QString spelled = name.first(SpelledLength(name));
    for (size_t i = 0; i < indexes.size() && !taken; ++i) {
      const Row key = Key(*indexes[i], name);
      taken = *answer == Answer::Unasked && connection.QueryRow(keySql[i], key).has_value();
      if (taken || spelled.isEmpty() || unspelled[i].contains(spelled)) continue;
      const std::vector<Row> spellings = OtherSpellings(connection, table, *indexes[i], key);
      if (spellings.empty()) unspelled[i].insert(spelled);
      taken = std::ranges::any_of(
          spellings, [&](const Row& other) { return connection.QueryRow(keySql[i], other).has_value(); });
    }
    *answer = taken ? Answer::Taken : Answer::Free;
    return taken;
  }

 private:
  QString NameField(const IndexInfo& index) const {
    for (const int field : index.fields) {
      if (table.fields[field].name != scope.parentField) return table.fields[field].name;
    }
    return {};
  }

  Row Key(const IndexInfo& index, const QString& name) const {
    Row key;
    for (const int field : index.fields)
      key.push_back(table.fields[field].name == scope.parentField ? Value(scope.parentId) : Value(name));
    return key;
  }

  Connection& connection;
  const TableInfo& table;
  const NameScope& scope;
  std::vector<const IndexInfo*> indexes;
  QStringList keySql;  ///< for each index, whether a row has a key
  /// For each index, beginnings of names that the file holds in no other spelling, as the parts that
  /// OtherSpellings looks at.
  std::vector<QSet<QString>> unspelled;
  enum class Answer { Unasked, FreeAsCompared, Taken, Free };
  QHash<QString, Answer> answers;
};

QString SeriesKey(const NameScope& scope, const FreeNames::Series& series) {
  return QStringList{scope.table, QString::number(scope.parentId), series(0), series(1)}.join('\n');
}

}  // namespace

void FreeNames::AddUnderFreeName(const NameScope& scope, const Series& series,
                                 const std::function<void(const QString& name)>& add) {
  const QString lookup = "SELECT 1 FROM " + scope.table + " WHERE " + scope.parentField + " = ? AND Name = ?";
  int refusals = 0;
  const auto tryToAdd = [&](const QString& name) {
    if (connection.QueryRow(lookup, {scope.parentId, name})) return false;
    try {
      add(name);
      return true;
    } catch (const Error& error) {
      if (error.Code() != ErrorCode::DuplicateKey || ++refusals == MaxRefusals) throw;
      return false;
    }
  };

  if (tryToAdd(series(0))) return;
  const QString seriesKey = SeriesKey(scope, series);
  int attempt = firstUntried.value(seriesKey, 1);
  while (!tryToAdd(series(attempt))) ++attempt;
  firstUntried.insert(seriesKey, attempt + 1);
}

/// The names given before in the run are not in the file yet, so they are compared here as a unique index
/// would compare them.
bool FreeNames::AddAllUnderFreeNames(const NameScope& scope, const QStringList& nameFields,
                                     const std::vector<Series>& series,
                                     const std::function<bool(const QStringList& names)>& add) {
  const std::shared_ptr<const TableInfo> table = connection.Table(scope.table);
  std::optional<std::vector<const IndexInfo*>> indexes = NameIndexes(*table, scope, nameFields);
  if (!indexes) return false;
  TakenNames taken(connection, *table, scope, std::move(*indexes));

  // Most names are free as they are, and most others in the first form not yet tried.
  QStringList firstNames;
  firstNames.reserve(std::ssize(series));
  for (const Series& names : series) firstNames << names(0);
  if (!taken.Ask(firstNames)) return false;
  QStringList untriedNames;
  for (size_t i = 0; i < series.size(); ++i) {
    if (taken.IsTaken(firstNames[i]))
      untriedNames << series[i](firstUntried.value(SeriesKey(scope, series[i]), 1));
  }
  if (!taken.Ask(untriedNames)) return false;

  QSet<QString> given;  ///< as a unique index compares them
  QHash<QString, int> reached;
  QStringList names;
  names.reserve(firstNames.size());
  std::optional<QString> folded;
  enum class Tried { Free, Taken, Unknown };
  const auto ask = [&](const QString& name) {
    folded = FoldedKey(name);
    if (!folded) return Tried::Unknown;
    return given.contains(*folded) || taken.IsTaken(name) ? Tried::Taken : Tried::Free;
  };

  for (size_t i = 0; i < series.size(); ++i) {
    const Series& candidates = series[i];
    Tried answer = ask(firstNames[i]);
    QString name = firstNames[i];
    if (answer == Tried::Taken) {
      const QString seriesKey = SeriesKey(scope, candidates);
      int attempt = reached.value(seriesKey, firstUntried.value(seriesKey, 1));
      for (int refused = 1; (answer = ask(name = candidates(attempt))) == Tried::Taken; ++attempt) {
        if (++refused == MaxRefusals) return false;
      }
      reached.insert(seriesKey, attempt + 1);
    }
    if (answer == Tried::Unknown) return false;
    given.insert(*folded);
    names << name;
  }

  if (!add(names)) return false;
  for (auto step = reached.cbegin(); step != reached.cend(); ++step)
    firstUntried.insert(step.key(), step.value());
  return true;
}

/// Differs after every write, be it ours or another program's.
FreeNames::Version FreeNames::PresentVersion() {
  return {connection.Revision(), connection.QueryValue("PRAGMA data_version").ToInt()};
}

}  // namespace quorvix
