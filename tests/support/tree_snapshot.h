#pragma once

#include "model/editor_state.h"
#include "studio/project_tree.h"
#include "support/testing.h"

namespace quorvix {

/// The editor without its window: an open project and the host's tree, filled from it.
class FilledTree : public EditorState, private ConnectInterface {
 public:
  explicit FilledTree(const QString& projectPath);

  ProjectTree tree;

 private:
  HostTree& HostTreeObject() override { return tree; }
  void RefreshDeviceNode(int channelId) override;
  void ReloadEditor() override;
};

/// The nodes below a key, one line each and sorted, with parent, key, text and count.
QStringList TreeSnapshot(const HostTree& tree, const QString& key);

/// Whether the editor's nodes are those of a fresh fill from the file, in any order.
testing::AssertionResult EqualsFreshFill(const HostTree& tree, const QString& projectPath);

}  // namespace quorvix
