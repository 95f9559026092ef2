#pragma once

#include <QStringList>

#include <optional>

class QIcon;
class QMdiArea;

namespace quorvix {

/// What the host passes with a node's events.
struct TreeNodeInfo {
  QString Text;
  QString key;
  QString Tag;
};

struct NewTreeNode {
  QString parentKey;  ///< empty for the top level
  QString text;
  QString key;
  QString count;
  QString imageKey;
  bool IsFolder = false;
  bool IsBranch = false;
  bool IsRoot = false;  ///< a root can be expanded before it has children
};

enum class NodeProperty {
  Key = 1,
  Text = 2,
  Count = 3,
  Expanded = 10,  ///< "1" or "0"
};

/// The host's project tree. None of these calls raises a node event. Keys are compared exactly; a key that
/// no node has gives an empty answer and changes nothing.
class HostTree {
 public:
  virtual ~HostTree() = default;

  /// The area that takes the editors' windows.
  virtual QMdiArea* GetHostWindowHandle() = 0;
  virtual void AddTreeImage(const QString& imageKey, const QIcon& picture) = 0;
  /// Fails if the parent is missing or the key is taken.
  virtual void AddTreeNode(const NewTreeNode& node) = 0;
  /// Removes the node with everything below it. If the selected node goes, the neighbour is selected.
  virtual void RemoveTreeNode(const QString& key) = 0;
  virtual void SelectTreeNode(const QString& key) = 0;
  virtual TreeNodeInfo GetSelectedTreeNode() const = 0;
  virtual TreeNodeInfo GetTreeNodeInfo(const QString& key) const = 0;
  virtual QStringList GetChildTreeNodes(const QString& key) const = 0;
  /// The node to select once this one is gone: the next sibling, else the previous one, else the parent.
  virtual QString GetNeighbourTreeNode(const QString& key) const = 0;
  /// Nothing if no node has the key.
  virtual std::optional<QString> GetTreeNodeProperty(const QString& key, NodeProperty property) const = 0;
  virtual void SetTreeNodeProperty(const QString& key, NodeProperty property, const QString& value) = 0;
  /// Gives the tree the keyboard focus.
  virtual void ActivateTree() = 0;
};

}  // namespace quorvix
