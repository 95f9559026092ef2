#include <algorithm>

#include "exchange/browse_items.h"
#include "exchange/browse_tree_view.h"
#include "services/messages.h"

namespace quorvix {
namespace {

constexpr auto RootNodeKey = "ServerName";
constexpr QChar SystemBranchMark = u'&';

int CountNodes(const BrowseNode& node) {
  int count = 1;
  for (const BrowseNode& child : node.Children()) count += CountNodes(child);
  return count;
}

}  // namespace

int CBrowseItems::BuildHirarchicalTree(BrowseTreeView& tvw) {
  std::unique_ptr<BrowseNode> root = StartTree();
  if (IgnoreFailure([&] { AddBranchNodes(*root); })) {
    tvw.SetRoot(std::move(root));
  } else {
    BuildFlatTree(tvw);
  }

  const int nodes = CountNodes(*tvw.Root());
  if (nodes == 1) ShowMessageBox(Text::NoMoreItems, {.icon = QMessageBox::Information});
  return nodes;
}

void CBrowseItems::BuildFlatTree(BrowseTreeView& tvw) {
  std::unique_ptr<BrowseNode> root = StartTree();
  AddLeafNodes(*root, true);
  tvw.SetRoot(std::move(root));
}

std::unique_ptr<BrowseNode> CBrowseItems::StartTree() {
  if (!browser) throw Error(ErrorCode::ObjectGone, "No OPC server is connected");
  browser->MoveToRoot();  // a walk that failed has left it anywhere
  for (CBrowseItem& item : items) item.KeyInTreeView.clear();
  return std::make_unique<BrowseNode>(RootNodeKey, progId);
}

void CBrowseItems::AddBranchNodes(BrowseNode& parent) {
  browser->ShowBranches();
  for (const QString& name : browser->Names()) {
    auto branch = std::make_unique<BrowseNode>('Z' + QString::number(nodeCounter++), name);
    if (name.startsWith(SystemBranchMark) && !bShowSystemVariables) continue;

    browser->MoveDown(name);
    AddBranchNodes(*branch);
    browser->MoveUp();
    if (branch->childCount() > 0) parent.addChild(branch.release());
  }
  AddLeafNodes(parent, false);
}

void CBrowseItems::AddLeafNodes(BrowseNode& parent, bool flat) {
  browser->ShowLeafs(flat);
  for (const QString& leaf : browser->Names()) {
    const QString itemId = browser->GetItemID(leaf);
    const QString key = 'B' + QString::number(nodeCounter++) + '@' + itemId;
    CBrowseItem* item = Item(itemId);  // none if its properties could not be read
    if (!item || (item->IsIn && !item->IsInconsistent)) continue;

    item->KeyInTreeView = key;
    parent.addChild(new BrowseNode(key, leaf));
  }
}

void CBrowseItems::StatusofAllNodes(BrowseTreeView& tvw) {
  if (tvw.Root()) PropagateRedToParents(*tvw.Root());
}

/// Colours the items below the node, and tells whether one of them is red.
bool CBrowseItems::PropagateRedToParents(BrowseNode& node) {
  if (const CBrowseItem* item = Item(node.ItemID())) {
    node.SetForeColor(item->IsInconsistent ? BrowseColor::Inconsistent : BrowseColor::Consistent);
    return item->IsInconsistent;
  }

  bool isRed = false;
  for (BrowseNode& child : node.Children()) isRed |= PropagateRedToParents(child);
  if (isRed) node.SetForeColor(BrowseColor::Inconsistent);
  return isRed;
}

void CBrowseItems::ColoredRecursivTree(BrowseNode& nodOPCNode, QRgb SollColor, QRgb DefaultColor) {
  const auto hasColor = [&](const BrowseNode& child) { return child.ForeColor() == SollColor; };
  for (BrowseNode* node = nodOPCNode.Parent(); node; node = node->Parent()) {
    node->SetForeColor(std::ranges::any_of(node->Children(), hasColor) ? SollColor : DefaultColor);
  }
}

void CBrowseItems::CheckedRecursivTree(BrowseNode& nodOPCNode, QRgb SollBackColor, QRgb DefaultBackColor) {
  const auto isMarked = [&](const BrowseNode& child) {
    return child.Checked() || child.BackColor() == SollBackColor;
  };
  for (BrowseNode* node = nodOPCNode.Parent(); node; node = node->Parent()) {
    const bool checked = std::ranges::all_of(node->Children(), &BrowseNode::Checked);
    const bool partly = !checked && std::ranges::any_of(node->Children(), isMarked);
    node->SetCheckMark(checked, partly ? SollBackColor : DefaultBackColor);
  }
}

}  // namespace quorvix
