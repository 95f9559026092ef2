#include "exchange/group_assignment.h"

#include <unordered_set>

#include "model/recordset_services.h"
#include "platform/db/transaction.h"
#include "services/texts.h"

namespace quorvix {
namespace {

/// In SQL, this stands for the IDs that IdList gives as its parameter.
const QString ChosenItems = "(SELECT value FROM json_each(?))";

/// Whether the file would take a chosen item's row moved to another group as it takes the row deleted and
/// added anew: the only unique index refuses a second row of a pair. A trigger would see the difference, but
/// with one the write is not made at once.
bool TakesMoveAsReplace(Connection& connection) {
  return connection
      .QueryValue(
          "SELECT (SELECT group_concat((SELECT group_concat(name) FROM pragma_index_info(list.name)), "
          "';') FROM pragma_index_list('TpdbConnections') list WHERE list.\"unique\") = "
          "'GroupID,ItemID'")
      .ToBool();
}

/// Moves each chosen item's one row in the groups that it leaves to the group that it joins, in one UPDATE.
/// That gives the rows of deleting and adding only where every item has exactly one such row and none in the
/// joined group, which the file tells in the write: a second row collides in the unique index, and an item
/// without one, or gone, moves fewer rows than there are items. Otherwise nothing of it stays.
bool MovedAtOnce(Connection& connection, int joined, const BookmarkList& left, const QString& items,
                 size_t itemCount) {
  return TakesMoveAsReplace(connection) && WroteAtOnce(connection, [&] {
           // The plus has SQLite find the rows by item, not by the index that the UPDATE changes.
           const int moved = connection.Execute(
               "UPDATE TpdbConnections SET GroupID = ?1 WHERE +GroupID IN (SELECT value FROM json_each(?2)) "
               "AND ItemID IN (SELECT value FROM json_each(?3)) AND ItemID IN (SELECT ID FROM TpdbItems)",
               {joined, IdList(left), items});
           return static_cast<size_t>(moved) == itemCount;
         });
}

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

  Transaction transaction(connection);
  BookmarkList left;
  const Group* joined = nullptr;
  for (const Group& group : groups) {
    if (!isChanged(group)) continue;
    if (group.state == Assignment::None) {
      left.push_back(group.ID);
    } else if (connection.QueryRow("SELECT 1 FROM TpdbGroups WHERE ID = ?", {group.ID})) {
      joined = &group;
    } else {
      throw Error(ErrorCode::RowDeleted, FilledText(Text::ObjectDeleted, {group.Name}));
    }
  }

  const QString items = IdList(itemIds);
  const bool moved =
      joined && !left.empty() && MovedAtOnce(connection, joined->ID, left, items, itemIds.size());
  for (const Group& group : groups) {
    if (!isChanged(group) || (moved && (group.state == Assignment::None || &group == joined))) continue;
    if (group.state == Assignment::None) {
      connection.Execute("DELETE FROM TpdbConnections WHERE GroupID = ? AND ItemID IN " + ChosenItems,
                         {group.ID, items});
    } else {
      connection.Execute(
          "INSERT INTO TpdbConnections (GroupID, ItemID) SELECT ?1, item.ID FROM TpdbItems item "
          "WHERE NOT EXISTS (SELECT 1 FROM TpdbConnections WHERE GroupID = ?1 AND ItemID = item.ID) "
          "AND item.ID IN " +
              ChosenItems,
          {group.ID, items});
    }
  }
  transaction.Commit();
  return true;
}

}  // namespace quorvix
