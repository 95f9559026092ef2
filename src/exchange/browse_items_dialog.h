#pragma once

#include "dialogs/dialog.h"
#include "exchange/browse_items.h"

class QCheckBox;

namespace quorvix {

/// Shows the items of a CBrowseItems with check boxes. The caller connects `CBIS` and builds `tvw` with it,
/// shows the dialog, and then reads which items are `Selected`.
class FBrowseItems : public Dialog {
 public:
  explicit FBrowseItems(QWidget* owner);

  CBrowseItems CBIS;
  BrowseTreeView* const tvw;
  QCheckBox* const chkShowSystemVariables;

 private:
  void chkShowSystemVariables_Click();
  void tvw_NodeCheck(BrowseNode& node);
  void CheckNodeRecursive(BrowseNode& node, bool checked);
};

}  // namespace quorvix
