#pragma once

#include "grids/grid_handlers.h"
#include "model/recordset_services.h"

namespace quorvix {

/// The handlers of `tdbG`. A changed row is written when it is left, but the tree shows a new name at once.
/// `PID` and the tree's selection follow the current row.
class GroupGrid final : GridHandlers {
 public:
  GroupGrid(frmtabgridOPC& window, EditorCommands& commands);

 private:
  bool tdbG_BeforeColEdit(int column, QChar typed);
  bool tdbG_BeforeColUpdate(int column, const Value& value);
  void tdbG_AfterColUpdate(int column, const Value& value);
  void tdbG_PostEvent(int column);
  void tdbG_ButtonClick(int column);
  void tdbG_RowColChange();

  QString PrepareMenuKey() override;
  void HandleGridDataError(const Error& error) override;
  void ShowNameInTree(const QString& name);
  void FillNameCache();

  IdNameEntry storedGroup;  ///< the row last edited, as the file held it then
};

}  // namespace quorvix
