/*
 * Keeps one set of names per group in memory, so that a name can be tested without a query.
 * NamesInGroup loads a set from the table, and the other methods then keep it in step with single
 * changes.
 */
#include "editor/name_caches.h"

#include "platform/db/recordset.h"
#include "services/texts.h"

namespace quorvix {

void NameCaches::NamesInGroup(const Recordset& rs, NameGroup group) {
  auto& names = caches[group];
  names.clear();
  // The set is already empty here, so a failing query leaves just the names read before it failed.
  IgnoreFailure([&] {
    rs.ActiveConnection().Query(
        "SELECT Name FROM " + QuotedName(rs.GetSource().table) + " WHERE Name NOTNULL", {},
        [&](const Row& row) { names.insert(row[0].ToText()); });
  });
}

bool NameCaches::TestNameInGroup(const QString& name, NameGroup group) const {
  const auto cache = caches.find(group);
  // A group that was never filled counts every name as free.
  return cache == caches.end() || !cache->second.contains(name);
}

bool NameCaches::ChangeNameInGroup(const QString& oldName, const QString& name, NameGroup group) {
  if (oldName == name) return true;
  if (!AddNameInGroup(name, group)) return false;
  // If the cache lacked "abc", its rename to "ABC" gets this far, and erasing "abc" would remove
  // the new entry.
  if (!SameText(oldName, name)) caches[group].erase(oldName);
  return true;
}

bool NameCaches::AddNameInGroup(const QString& name, NameGroup group) {
  return caches[group].insert(name).second;
}

void NameCaches::DeleteNameInGroup(const QString& name, NameGroup group) {
  if (caches[group].erase(name) == 0) throw Error(ErrorCode::NotFound, FilledText(Text::NoSuchName, {name}));
}

}  // namespace quorvix
