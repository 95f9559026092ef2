#pragma once

#include "platform/db/recordset.h"

namespace quorvix {

struct EditorState;

/// Follows the writes of `rsOPCItems` and `rstabOPCItems`, of one row and of many alike. Every write of an
/// item's row renames its index text within the write, whether its name changed or not. The branch nodes of
/// its channel follow once the write is committed, and so never show what was rolled back.
class ItemEvents : Pinned {
 public:
  explicit ItemEvents(EditorState& state);

 private:
  /// Where an item stands in the branches, and the text that is named after it.
  struct ItemPlace {
    Value channelId;
    Value name;
    Value textId;
  };
  using ItemPlaces = std::vector<std::pair<Bookmark, ItemPlace>>;

  struct CountedName {
    QString name;
    int count;
  };

  void ItemWillChange(RecordChange change, const Recordset& item);
  void ItemRecordChanged(RecordChange change, const Recordset& item);
  void ItemsWillChange(const RowsChange& write, const Recordset& items);
  void ItemsChanged(const RowsChange& write, const Recordset& items);

  /// What follows the writes of these items, in the order of writing: each place before is nothing for an
  /// add, and each place after nothing for a delete.
  void Follow(RecordChange change, const ItemPlaces& before, const ItemPlaces& after);
  /// Follows the deletes of the places in `deleting` that are gone from the file.
  void FollowDeletes(const Recordset& items);
  /// The places of the rows that exist, in the order of the list.
  ItemPlaces ReadPlaces(const BookmarkList& rows, bool withTextsOnly) const;
  ItemPlace PlaceOf(const Recordset& item, bool underlying) const;
  bool MovesInBranches(const std::vector<int>& fields, const Recordset& items) const;
  void UpdateBranchNodes();

  EditorState& state;
  std::map<Bookmark, ItemPlace> beforeWrite;          ///< of a write of many rows that may move them
  ItemPlaces deleting;                                ///< of the delete being written
  std::map<int, std::vector<CountedName>> committed;  ///< by channel
};

}  // namespace quorvix
