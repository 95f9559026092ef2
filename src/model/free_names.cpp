#include "model/free_names.h"

namespace quorvix {
namespace {

/// A name that the lookup does not find is refused only if it differs from another in the case of an umlaut.
/// When this many are, it is not the name that is the duplicate.
constexpr int MaxRefusals = 1000;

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
  const QString seriesKey =
      QStringList{scope.table, QString::number(scope.parentId), series(0), series(1)}.join('\n');
  int attempt = firstUntried.value(seriesKey, 1);
  while (!tryToAdd(series(attempt))) ++attempt;
  firstUntried.insert(seriesKey, attempt + 1);
}

/// Differs after every write, be it ours or another program's.
FreeNames::Version FreeNames::PresentVersion() {
  return {connection.Revision(), connection.QueryValue("PRAGMA data_version").ToInt()};
}

}  // namespace quorvix
