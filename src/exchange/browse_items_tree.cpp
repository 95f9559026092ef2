/*
 * Walks the server's names through `browser`, turns them into a tree, and keeps the tree's colours
 * and check marks in agreement from the leaves up to the root. A build fills its nodes off screen
 * and hands the view a finished root. Building colours nothing, so `StatusofAllNodes` has to
 * follow it.
 */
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

QRgb ColorOf(const CBrowseItem& item) {
  return item.IsInconsistent ? BrowseColor::Inconsistent : BrowseColor::Consistent;
}

bool SiblingsHaveColor(const BrowseNode& parent, QRgb color) {
  return std::ranges::any_of(parent.Children(),
                             [=](const BrowseNode& child) { return child.ForeColor() == color; });
}

struct CheckCount {
  int checked = 0;
  int partlyChecked = 0;
};

CheckCount CountCheckedSiblings(const BrowseNode& parent, QRgb partlyCheckedColor) {
  CheckCount count;
  for (const BrowseNode& child : parent.Children()) {
    if (child.Checked()) {
      ++count.checked;
    } else if (child.BackColor() == partlyCheckedColor) {
      ++count.partlyChecked;
    }
  }
  return count;
}

}  // namespace

int CBrowseItems::BuildHirarchicalTree(BrowseTreeView& tvw) {
  std::unique_ptr<BrowseNode> root = StartTree();
  // The view gets the root only after a complete walk. If the walk fails, the partial tree is
  // discarded and the flat list is tried; a failure there reaches the caller.
  if (IgnoreFailure([&] { AddBranchNodes(*root); })) {
    tvw.SetRoot(std::move(root));
  } else {
    BuildFlatTree(tvw);
  }

  const int nodes = CountNodes(*tvw.Root());
  // The root is counted too, so 1 means that the tree offers no item.
  if (nodes == 1) ShowMessageBox(Text::NoMoreItems, {.icon = QMessageBox::Information});
  return nodes;
}

void CBrowseItems::BuildFlatTree(BrowseTreeView& tvw) {
  std::unique_ptr<BrowseNode> root = StartTree();
  AddLeafNodes(*root, true);
  tvw.SetRoot(std::move(root));
}

std::unique_ptr<BrowseNode> CBrowseItems::StartTree() {
  if (!browser) throw Error(ErrorCode::ObjectGone, GetResourceText(Text::NoServerConnected));
  browser->MoveToRoot();  // a walk that failed has left it anywhere
  for (CBrowseItem& item : items) item.KeyInTreeView.clear();
  return std::make_unique<BrowseNode>(RootNodeKey, progId);
}

void CBrowseItems::AddBranchNodes(BrowseNode& parent) {
  browser->ShowBranches();
  for (const QString& name : browser->Names()) {
    auto branch = std::make_unique<BrowseNode>('Z' + QString::number(nodeCounter++), name);
    if (name.startsWith(SystemBranchMark) && !bShowSystemVariables) continue;

    // The whole recursion shares one browse position: each MoveDown needs its MoveUp before this
    // level's own leaves are read below.
    browser->MoveDown(name);
    AddBranchNodes(*branch);
    browser->MoveUp();
    // A branch under which nothing was added is freed here instead of being shown empty.
    if (branch->childCount() > 0) parent.addChild(branch.release());
  }
  AddLeafNodes(parent, false);
}

void CBrowseItems::AddLeafNodes(BrowseNode& parent, bool flat) {
  browser->ShowLeafs(flat);
  for (const QString& leaf : browser->Names()) {
    const QString itemId = browser->GetItemID(leaf);
    // With the counter at 7 and the ID "a@b" the key is "B7@a@b". The counter keeps keys distinct,
    // and `ItemID` still returns "a@b", as it cuts at the first "@" only.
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
    node.SetForeColor(ColorOf(*item));
    return item->IsInconsistent;
  }

  bool isRed = false;
  // `|=` does not short-circuit, so the children after a red one are coloured as well.
  for (BrowseNode& child : node.Children()) isRed |= PropagateRedToParents(child);
  if (isRed) node.SetForeColor(BrowseColor::Inconsistent);
  return isRed;
}

void CBrowseItems::SetNodeStatus(BrowseNode& node, const CBrowseItem& item) {
  node.SetForeColor(ColorOf(item));
  ColoredRecursivTree(node, BrowseColor::Inconsistent, BrowseColor::Consistent);
  if (item.Selected) node.SetCheckMark(true, node.BackColor());
}

void CBrowseItems::ColoredRecursivTree(BrowseNode& nodOPCNode, QRgb SollColor, QRgb DefaultColor) {
  // Goes upwards, so that each level sees the colour just given to the one below.
  for (BrowseNode* node = nodOPCNode.Parent(); node; node = node->Parent())
    node->SetForeColor(SiblingsHaveColor(*node, SollColor) ? SollColor : DefaultColor);
}

void CBrowseItems::CheckedRecursivTree(BrowseNode& nodOPCNode, QRgb SollBackColor, QRgb DefaultBackColor) {
  for (BrowseNode* node = nodOPCNode.Parent(); node; node = node->Parent()) {
    const CheckCount count = CountCheckedSiblings(*node, SollBackColor);
    const bool checked = count.checked == node->childCount();
    // With three children, one checked and one partly checked, `checked` is false (1 is not 3) and
    // `partly` is true (1 + 1 > 0): the parent is unchecked in SollBackColor. With all three
    // checked it is checked in the default colour.
    const bool partly = !checked && count.checked + count.partlyChecked > 0;
    node->SetCheckMark(checked, partly ? SollBackColor : DefaultBackColor);
  }
}

}  // namespace quorvix
