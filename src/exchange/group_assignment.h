#pragma once

#include "platform/db/recordset.h"

namespace quorvix {

/// How many of the chosen items belong to a group.
enum class Assignment { None = 1, Some, All };

/// The groups of a project, and what the user wants to become of the chosen items' membership in them.
class GroupAssignment {
 public:
  struct Group {
    int ID = 0;
    QString Name;
    Assignment initial = Assignment::None;
    Assignment state = Assignment::None;  ///< Some keeps the memberships as they are
    BookmarkList members;                 ///< those of the chosen items that belong to it now
  };

  GroupAssignment(Connection& connection, BookmarkList itemIds);

  const std::vector<Group>& Groups() const { return groups; }

  /// Putting all items into one group takes them out of the others; taking them out of one gives the
  /// groups that held some of them those back.
  void ToggleGroupAssignment(int index);
  bool AllItemsHaveGroup() const;

  /// Writes the differences, together or not at all. Tells whether there were any.
  bool Write();

 private:
  Connection& connection;
  BookmarkList itemIds;
  std::vector<Group> groups;
};

}  // namespace quorvix
