/*
 * Keeps the check marks in the tree and the `Selected` flags in `CBIS` in step. A check by the
 * user spreads down to the node's descendants and then up to its ancestors; the check box for
 * system variables builds the tree anew.
 */
#include "exchange/browse_items_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>

#include "exchange/browse_tree_view.h"
#include "services/help.h"

namespace quorvix {
namespace {

constexpr QSize StartSize(480, 520);

}  // namespace

FBrowseItems::FBrowseItems(QWidget* owner)
    : Dialog(owner, Text::ServerBrowserTitle, HelpContext::Browse),
      tvw(new BrowseTreeView),
      chkShowSystemVariables(new QCheckBox) {
  AddFrame(Text::ServerBrowserItems)->addRow(tvw);
  AddWideRow(AddForm(), Text::ShowSystemItems, chkShowSystemVariables);
  // These captions are the same in every language.
  CmdCancel->setText("Abbrechen");
  CmdHelp->setText("Hilfe");
  resize(StartSize);

  tvw->NodeCheck = [this](BrowseNode& node) { tvw_NodeCheck(node); };
  On(chkShowSystemVariables, &QCheckBox::toggled, [this] { chkShowSystemVariables_Click(); });
}

void FBrowseItems::chkShowSystemVariables_Click() {
  CBIS.bShowSystemVariables = chkShowSystemVariables->isChecked();
  CBIS.BuildHirarchicalTree(*tvw);
  // The rebuilt nodes start in the colour Consistent, so red appears only through this second
  // pass.
  CBIS.StatusofAllNodes(*tvw);
}

void FBrowseItems::tvw_NodeCheck(BrowseNode& node) {
  CheckNodeRecursive(node, node.Checked());
  // Begins at the node's parent, since the node and its descendants are done.
  CBrowseItems::CheckedRecursivTree(node, BrowseColor::PartlyChecked, BrowseColor::Normal);
}

void FBrowseItems::CheckNodeRecursive(BrowseNode& node, bool checked) {
  node.SetCheckMark(checked, BrowseColor::Normal);
  for (BrowseNode& child : node.Children()) CheckNodeRecursive(child, checked);
  if (CBrowseItem* item = CBIS.Item(node.ItemID())) item->Selected = checked;
}

}  // namespace quorvix
