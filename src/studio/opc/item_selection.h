#pragma once

#include <vector>

#include "platform/sdk/item_browser.h"

namespace quorvix {

/// A server's address space held against a project's items, with the user's check marks.
class ItemSelection {
 public:
  using NodeId = int;
  static constexpr NodeId Root = 0;
  static constexpr NodeId NoNode = -1;

  /// How many items at and below a node there are of each kind.
  struct Counts {
    int items = 0;
    int inProject = 0;
    int differing = 0;
    int checked = 0;
    int checkedInProject = 0;
    int checkedDiffering = 0;

    int New() const { return checked - checkedInProject; }
    int Deleted() const { return inProject - checkedInProject; }
  };

  struct Node {
    QString name;
    NodeId parent = NoNode;
    int row = 0;  ///< among its parent's children
    std::vector<NodeId> children;
    QString itemId;  ///< empty for a branch
    ItemParameters parameters;
    Counts counts;

    bool IsItem() const { return !itemId.isEmpty(); }
    Qt::CheckState CheckState() const;
  };

  /// Has no nodes, not even a root.
  ItemSelection() = default;
  /// Reads the connected server, and checks the items that the project has.
  ItemSelection(OPCServer& server, ItemBrowserSetup setup);

  bool IsEmpty() const { return nodes.empty(); }
  const Node& operator[](NodeId id) const { return nodes[id]; }
  /// Applies to every item at and below the node.
  void SetChecked(NodeId id, bool checked);

  /// The project's item that makes a node differ; null if there is none.
  const BrowsedItem* DifferingItem(NodeId id) const;

  BrowsedItems NewItems() const;
  QStringList DeletedItems() const;
  BrowsedItems InconsistentItems() const;

 private:
  /// With aliases, several items of the project may stand for one of the server.
  struct Match {
    NodeId node;
    BrowsedItem item;
  };

  NodeId AddNode(NodeId parent, const QString& name);
  void ReadBranch(OPCServer& server, OPCBrowser& browser, NodeId branch);
  void MatchProjectItems();
  void MarkItems(NodeId id, bool checked);
  void SumUp(NodeId branch);
  BrowsedItem AsOnServer(const Match& match) const;
  QString Alias(NodeId id) const;

  ItemBrowserSetup setup;
  bool isFlat = false;
  std::vector<Node> nodes;  ///< a parent stands before its children
  std::vector<Match> matches;
};

}  // namespace quorvix
