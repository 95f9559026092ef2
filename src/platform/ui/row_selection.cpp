/*
 * Keeps the order of selection in a list and membership in a set, changed together so that no row
 * counts twice.
 */
#include "platform/ui/row_selection.h"

namespace quorvix {

void RowSelection::Append(Bookmark row) {
  if (members.insert(row).second) order.push_back(row);
}

void RowSelection::Add(Bookmark row) {
  EndRange();
  Append(row);
}

void RowSelection::Remove(Bookmark row) {
  EndRange();
  if (members.erase(row) > 0) std::erase(order, row);
}

void RowSelection::ExtendRange(const BookmarkList& list, int start, int end) {
  if (!range) {
    range = Range{start, start, order.size()};
    Append(list[start]);
  }
  while (range->end != end) {
    const int step = end > range->end ? 1 : -1;
    // With anchor 3 and end 6, a move to 4 gives 3 * -1 < 0: rows 6 and 5 leave, unless selected
    // before the range.
    const bool shrinks = (range->end - range->anchor) * step < 0;
    if (!shrinks) {
      Append(list[range->end + step]);
    } else if (order.size() > range->selectedBefore && order.back() == list[range->end]) {
      members.erase(order.back());
      order.pop_back();
    }
    range->end += step;
  }
}

}  // namespace quorvix
