#pragma once

#include <QString>

#include <map>
#include <set>

#include "platform/core/text.h"

namespace quorvix {

class Recordset;

/// Channels, groups, structures and unit classes.
enum class NameGroup { Dev, Grp, Str, Utc };

/// The names in use for each kind of object, compared without regard to case. A cache holds what its last
/// fill found and the changes made through it since.
class NameCaches {
 public:
  /// Fills the cache from the whole table of the recordset, which stays as it is. Never fails.
  void NamesInGroup(const Recordset& rs, NameGroup group);
  /// Whether the name is free.
  bool TestNameInGroup(const QString& name, NameGroup group) const;
  /// Whether the rename was taken. A change of case alone is not.
  bool ChangeNameInGroup(const QString& oldName, const QString& name, NameGroup group);
  /// Whether the name was free.
  bool AddNameInGroup(const QString& name, NameGroup group);
  /// Fails for a name that the cache lacks.
  void DeleteNameInGroup(const QString& name, NameGroup group);

 private:
  std::map<NameGroup, std::set<QString, IgnoreCase>> caches;
};

}  // namespace quorvix
