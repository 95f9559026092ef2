#include "model/item_branches.h"

#include "model/node_key.h"
#include "platform/sdk/host_tree.h"

namespace quorvix {

BranchCounts::BranchCounts(const QString& channelKey)
    : channelKey(channelKey), separator(GetChannelSeparator(channelKey)) {}

void BranchCounts::Add(const QString& itemName, int count) {
  if (separator.isEmpty()) return;
  // Only a damaged file holds a longer name, whose branches' keys could fill any memory.
  constexpr int MaxPathLength = 1024;
  for (int branch = BranchOf(itemName.left(MaxPathLength)); branch != NoBranch;
       branch = branches[branch].parent)
    branches[branch].count += count;
}

/// The innermost branch of a name.
int BranchCounts::BranchOf(const QString& itemName) {
  if (!itemName.startsWith(lastPrefix)) {
    lastPrefix.clear();
    lastBranch = NoBranch;
  }
  for (qsizetype end = 0; (end = itemName.indexOf(separator, lastPrefix.size())) >= 0;) {
    const QString path = itemName.first(end);
    auto known = branchByPath.constFind(path);
    if (known == branchByPath.cend()) {
      known = branchByPath.insert(path, static_cast<int>(branches.size()));
      branches.push_back({MakeItemBranchKey(channelKey, path), path.sliced(lastPrefix.size()), lastBranch});
    }
    lastBranch = *known;
    lastPrefix = path + separator;
  }
  return lastBranch;
}

void BranchCounts::ApplyTo(HostTree& tree) const {
  QStringList emptied;
  for (const Branch& branch : branches) {
    if (branch.count == 0) continue;

    const std::optional<QString> shown = tree.GetTreeNodeProperty(branch.key, NodeProperty::Count);
    const int count = branch.count + shown.value_or(QString()).toInt();
    const QString& parentKey = branch.parent == NoBranch ? channelKey : branches[branch.parent].key;
    if (count <= 0) {
      emptied << branch.key;
    } else if (shown) {
      tree.SetTreeNodeProperty(branch.key, NodeProperty::Count, QString::number(count));
    } else if (tree.GetTreeNodeProperty(parentKey, NodeProperty::Key)) {  // missing if others wrote the item
      tree.AddTreeNode({.parentKey = parentKey,
                        .text = branch.text,
                        .key = branch.key,
                        .count = QString::number(count),
                        .imageKey = ItemBranchIcon,
                        .IsBranch = true});
    }
  }
  // Last, so that the selection of a node that goes can pass to one that has just come.
  for (const QString& key : emptied) tree.RemoveTreeNode(key);
}

}  // namespace quorvix
