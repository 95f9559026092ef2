#include "exchange/group_assignment.h"

#include <unordered_set>

#include "model/recordset_services.h"
#include "platform/db/transaction.h"
#include "services/texts.h"

namespace quorvix {
namespace {

/// In SQL, this stands for the IDs that IdList gives as its parameter.
const QString ChosenItems = "(SELECT value FROM json_each(?))";

}  // namespace

GroupAssignment::GroupAssignment(Connection& connection, BookmarkList itemIds)
    : connection(connection), itemIds(std::move(itemIds)) {
  std::map<int, BookmarkList> membersByGroup;
  connection.Query("SELECT DISTINCT GroupID, ItemID FROM TpdbConnections WHERE ItemID IN " + ChosenItems,
                   {IdList(this->itemIds)},
                   [&](const Row& row) { membersByGroup[row[0].ToInt()].push_back(row[1].ToInt()); });

  connection.Query("SELECT ID, Name FROM TpdbGroups ORDER BY ID", {}, [&](const Row& row) {
    BookmarkList& members = membersByGroup[row[0].ToInt()];
    const Assignment state = members.empty()                          ? Assignment::None
                             : members.size() == this->itemIds.size() ? Assignment::All
                                                                      : Assignment::Some;
    groups.push_back({row[0].ToInt(), row[1].ToText(), state, state, std::move(members)});
  });
}

void GroupAssignment::ToggleGroupAssignment(int index) {
  using enum Assignment;
  Group& toggled = groups.at(index);
  toggled.state = toggled.state == All ? None : toggled.state == None && toggled.initial == Some ? Some : All;

  for (Group& other : groups) {
    if (&other == &toggled) continue;
    if (toggled.state == All) other.state = None;
    if (toggled.state == None && other.initial == Some) other.state = Some;
  }
}

bool GroupAssignment::AllItemsHaveGroup() const {
  std::unordered_set<Bookmark> kept;
  for (const Group& group : groups) {
    if (group.state == Assignment::All) return true;
    if (group.state == Assignment::Some) kept.insert(group.members.begin(), group.members.end());
  }
  return kept.size() == itemIds.size();
}

bool GroupAssignment::Write() {
  const auto isChanged = [](const Group& group) { return group.state != group.initial; };
  if (std::ranges::none_of(groups, isChanged)) return false;

  const QString items = IdList(itemIds);
  Transaction transaction(connection);
  for (const Group& group : groups) {
    if (!isChanged(group)) continue;
    if (group.state == Assignment::None) {
      connection.Execute("DELETE FROM TpdbConnections WHERE GroupID = ? AND ItemID IN " + ChosenItems,
                         {group.ID, items});
    } else if (connection.QueryRow("SELECT 1 FROM TpdbGroups WHERE ID = ?", {group.ID})) {
      connection.Execute(
          "INSERT INTO TpdbConnections (GroupID, ItemID) SELECT ?1, item.ID FROM TpdbItems item "
          "WHERE NOT EXISTS (SELECT 1 FROM TpdbConnections WHERE GroupID = ?1 AND ItemID = item.ID) "
          "AND item.ID IN " +
              ChosenItems,
          {group.ID, items});
    } else {
      throw Error(ErrorCode::RowDeleted, FilledText(Text::ObjectDeleted, {group.Name}));
    }
  }
  transaction.Commit();
  return true;
}

}  // namespace quorvix
