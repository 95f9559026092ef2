#pragma once

#include "grids/grid_handlers.h"
#include "grids/selection_keys.h"

namespace quorvix {

/// The handlers of `tdbS`. A committed cell is written at once and then copied into the selected rows.
class MemberGrid final : GridHandlers {
 public:
  MemberGrid(frmtabgridOPC& window, EditorCommands& commands);

 private:
  bool tdbS_BeforeColUpdate(int column, Value& value);
  void tdbS_AfterColUpdate(int column, const Value& value);
  void tdbS_PostEvent(int column);
  Value tdbS_UnboundColumnFetch(Bookmark member, int column);
  QString tdbS_FormatText(Bookmark member, int column, const Value& orderNumber);
  void tdbS_KeyDown(KeyStroke& key);

  RowChange CopyChange(int column, const Value& value);
  void SortByCurrentColumn();

  SelectionMode selectionMode;
};

}  // namespace quorvix
