#pragma once

#include <QHash>

#include "platform/db/transaction.h"

namespace quorvix {

/// The unique names within one channel or one structure.
struct NameScope {
  QString table;
  QString parentField;
  int parentId = 0;
};

/// Finds the first free name of a series such as 0, 1, 2. It remembers how far each series is taken for as
/// long as nothing else is written, so that going through one again and again costs no more each time.
class FreeNames : Pinned {
 public:
  using Series = std::function<QString(int attempt)>;

  explicit FreeNames(Connection& connection) : connection(connection) {}

  /// A WriteRun whose writes only add rows; it is within one that AddUnderFreeName is called, and within
  /// addAll that AddAllUnderFreeNames is.
  template <typename Objects, typename Add>
  void AddRun(Objects&& objects, const std::function<bool()>& addAll, Add add) {
    if (PresentVersion() != std::exchange(knownVersion, std::nullopt)) firstUntried.clear();
    WriteRun(connection, objects, addAll, add);
    IgnoreFailure([this] { knownVersion = PresentVersion(); });
  }
  template <typename Objects, typename Add>
  void AddRun(Objects&& objects, Add add) {
    AddRun(objects, nullptr, add);
  }

  /// Calls add with the first free name, and with the next one if that is refused as a duplicate.
  void AddUnderFreeName(const NameScope& scope, const Series& series,
                        const std::function<void(const QString& name)>& add);
  /// Calls add once with the names that AddUnderFreeName would give the objects of the series one after the
  /// other, where each name goes into all the name fields, and answers what add answers. Answers false,
  /// having called nothing, where it cannot tell those names beforehand.
  bool AddAllUnderFreeNames(const NameScope& scope, const QStringList& nameFields,
                            const std::vector<Series>& series,
                            const std::function<bool(const QStringList& names)>& add);

  void Forget() { knownVersion.reset(); }

 private:
  using Version = std::pair<quint64, int>;

  Version PresentVersion();

  Connection& connection;
  std::optional<Version> knownVersion;
  QHash<QString, int> firstUntried;
};

}  // namespace quorvix
