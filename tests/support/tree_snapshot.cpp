/*
 * Fills a host tree from a project file without a window, and compares trees as sorted lines of
 * text. A tree that was updated step by step can so be held against one filled afresh from the
 * same file.
 */
#include "support/tree_snapshot.h"

#include "host/tree_filling.h"
#include "model/node_key.h"
#include "model/tree_nodes.h"

namespace quorvix {

FilledTree::FilledTree(const QString& projectPath) {
  mConnect = this;
  m_dbFullPath = m_initializeProjectName = projectPath;
  tree.AddTreeNode({.key = RootKey, .IsRoot = true});
  // Named with its class, since a constructor doesn't dispatch to overrides in derived classes.
  FilledTree::ReloadEditor();
}

void FilledTree::RefreshDeviceNode(int channelId) {
  PID = RebuildChannelNode(*this, channelId);
  tree.SelectTreeNode(PID);
}

void FilledTree::ReloadEditor() {
  OpenDatabase(m_dbFullPath);
  FillHostTree(*this);
}

QStringList TreeSnapshot(const HostTree& tree, const QString& key) {
  QStringList lines;
  for (const QString& child : tree.GetChildTreeNodes(key)) {
    lines << QString("%1 > %2 '%3' %4")
                 .arg(key, child, tree.GetTreeNodeInfo(child).Text,
                      *tree.GetTreeNodeProperty(child, NodeProperty::Count));
    lines << TreeSnapshot(tree, child);
  }
  // Sorting makes sibling order irrelevant, and set_difference below needs sorted input.
  lines.sort();
  return lines;
}

testing::AssertionResult EqualsFreshFill(const HostTree& tree, const QString& projectPath) {
  const QStringList shown = TreeSnapshot(tree, RootKey);
  const QStringList fresh = TreeSnapshot(FilledTree(projectPath).tree, RootKey);
  if (shown == fresh) return testing::AssertionSuccess();

  QStringList surplus;
  QStringList missing;
  // Repeats count: a line shown twice but filled once is listed once as surplus.
  std::ranges::set_difference(shown, fresh, std::back_inserter(surplus));
  std::ranges::set_difference(fresh, shown, std::back_inserter(missing));
  return testing::AssertionFailure() << "\nonly in the tree:\n"
                                     << surplus.join('\n') << "\nonly in a fresh fill:\n"
                                     << missing.join('\n');
}

}  // namespace quorvix
