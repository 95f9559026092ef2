#pragma once

#include "grids/grid_handlers.h"

namespace quorvix {

/// The handlers of `tdbI`. A committed cell is written at once, with all that follows from it, and is then
/// copied into the selected rows.
class ItemGrid final : GridHandlers {
 public:
  ItemGrid(frmtabgridOPC& window, EditorCommands& commands);

 private:
  bool tdbI_BeforeColEdit(int column, QChar typed);
  void tdbI_AfterColUpdate(int column, const Value& value);
  void tdbI_PostEvent(int column);
  void tdbI_ButtonClick(int column);
  Value tdbI_UnboundColumnFetch(Bookmark item, int column);
  QString tdbI_FetchCellTips(Bookmark item);
  void tdbI_KeyDown(KeyStroke& key);

  RowChange UnboundChange(int column, const Value& value);
  RowChange CopyChange(int column, const Value& value);
  /// The fields that a copy sets, if the selected items may take them in one write.
  std::optional<FieldValues> FieldsAtOnce(int column, const Value& value);
  void SortByCurrentColumn();
};

}  // namespace quorvix
