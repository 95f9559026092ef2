#pragma once

#include <unordered_set>

#include "platform/db/recordset.h"

namespace quorvix {

/// The selected rows of a grid, in the order in which they were selected.
class RowSelection {
 public:
  const BookmarkList& InOrder() const { return order; }
  bool Contains(Bookmark row) const { return members.contains(row); }

  /// Each ends a range.
  void Add(Bookmark row);
  void Remove(Bookmark row);
  void Clear() { *this = {}; }

  /// Moves the end of the range to a position in the list, at a cost that grows only with the distance moved.
  /// Without a range, one begins at `start`. What was selected before it began stays selected.
  void ExtendRange(const BookmarkList& list, int start, int end);
  void EndRange() { range.reset(); }

 private:
  struct Range {
    int anchor;
    int end;
    size_t selectedBefore;
  };

  void Append(Bookmark row);

  BookmarkList order;
  std::unordered_set<Bookmark> members;
  std::optional<Range> range;
};

}  // namespace quorvix
