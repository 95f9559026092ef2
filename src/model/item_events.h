#pragma once

#include "platform/db/recordset.h"

namespace quorvix {

struct EditorState;

/// Whether the events below have work when this field of an item is written. Fields for which they have none
/// may be written to many items in one statement.
bool ItemEventsFollow(const EditorState& state, const QString& field);

/// Follows the writes of `rsOPCItems` and `rstabOPCItems`. An item's index text is renamed within the write.
/// The branch nodes of its channel follow once the write is committed, and so never show what was rolled
/// back.
class ItemEvents : Pinned {
 public:
  explicit ItemEvents(EditorState& state);

  struct CountedName {
    QString name;
    int count;
  };

  /// Items that are written many in one statement raise no record events. Within that write, this says how
  /// the names of one channel have changed, by how many items each: the branch nodes follow once the write
  /// is committed.
  void CountAfterCommit(int channelId, std::vector<CountedName> names);

 private:
  void ItemWillChange(RecordChange change, const Recordset& item);
  void ItemRecordChanged(RecordChange change, const Recordset& item);
  void CountAfterCommit(const Value& channelId, const Value& name, int count);
  void UpdateBranchNodes();

  EditorState& state;
  std::map<int, std::vector<CountedName>> committed;  ///< by channel
};

}  // namespace quorvix
