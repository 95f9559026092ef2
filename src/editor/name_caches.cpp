#include "editor/name_caches.h"

#include "platform/db/recordset.h"

namespace quorvix {

void NameCaches::NamesInGroup(const Recordset& rs, NameGroup group) {
  auto& names = caches[group];
  names.clear();
  IgnoreFailure([&] {
    rs.ActiveConnection().Query(
        "SELECT Name FROM " + QuotedName(rs.GetSource().table) + " WHERE Name NOTNULL", {},
        [&](const Row& row) { names.insert(row[0].ToText()); });
  });
}

bool NameCaches::TestNameInGroup(const QString& name, NameGroup group) const {
  const auto cache = caches.find(group);
  return cache == caches.end() || !cache->second.contains(name);
}

bool NameCaches::ChangeNameInGroup(const QString& oldName, const QString& name, NameGroup group) {
  if (oldName == name) return true;

  auto& names = caches[group];
  if (!names.insert(name).second) return false;
  if (!SameText(oldName, name)) names.erase(oldName);
  return true;
}

}  // namespace quorvix
