#pragma once

#include <unordered_set>

#include "platform/db/recordset.h"

namespace quorvix {

/// The selected rows of a grid, in the order in which they were selected.
class RowSelection {
 public:
  const BookmarkList& InOrder() const { return order; }
  bool Contains(Bookmark row) const { return members.contains(row); }

  void Add(Bookmark row) {
    if (members.insert(row).second) order.push_back(row);
  }
  void Remove(Bookmark row) {
    if (members.erase(row) > 0) std::erase(order, row);
  }
  void Clear() { *this = {}; }

 private:
  BookmarkList order;
  std::unordered_set<Bookmark> members;
};

}  // namespace quorvix
