#pragma once

#include <QHash>
#include <QRgb>

#include <deque>
#include <memory>

#include "platform/sdk/opc_automation.h"

namespace quorvix {

class BrowseNode;
class BrowseTreeView;
class Recordset;

struct CBrowseItem {
  QString Name;  ///< the names of its branches and its own, joined by points
  QString ItemAccess;
  QString AccessPath;
  int DataType = 0;  ///< without the array flag
  int AccessRights = 0;
  bool Selected = false;
  bool IsIn = false;      ///< the project has an item that is named like this ItemID
  int fieldsize = 0;      ///< 1 for an array of any size
  QString KeyInTreeView;  ///< empty while the item is not shown
  bool IsInconsistent = false;
};

/// The editor's own browser: the items of an OPC server, held against those of the project.
/// The server stays connected until the object ends.
class CBrowseItems : Pinned {
 public:
  ~CBrowseItems();

  /// Adds the items of the server "[<computer>]ProgID" to the list. Reports its failures itself.
  bool Connect(const QString& OPCServerName);
  /// Compares the list with a recordset of the project's items, which is not moved.
  void MarkOutExistingItems(const Recordset& rs);

  /// Has the server read those items of the list once whose `DataType` has the array flag; the values are
  /// not kept. True if there are none, as in a list that only Connect has filled.
  bool ReadArrayItemValues(OPCServer& opcServer) const;

  /// By ItemID without regard to case, or by position from 1; null if there is none.
  CBrowseItem* Item(const QString& itemId);
  CBrowseItem* Item(int position);
  int count() const { return static_cast<int>(items.size()); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  /// Shows what the project lacks or holds with other parameters, and answers the number of nodes.
  /// Says so if there is nothing. A server whose branches cannot be walked is shown flat.
  int BuildHirarchicalTree(BrowseTreeView& tvw);
  void BuildFlatTree(BrowseTreeView& tvw);
  /// Colours the inconsistent items and the branches above them.
  void StatusofAllNodes(BrowseTreeView& tvw);

  /// Gives one node the colour and the check mark of its item, and its ancestors the colour that follows.
  static void SetNodeStatus(BrowseNode& node, const CBrowseItem& item);
  /// Each ancestor gets SollColor if one of its children has it.
  static void ColoredRecursivTree(BrowseNode& nodOPCNode, QRgb SollColor, QRgb DefaultColor);
  /// Each ancestor is checked if all its children are, and gets SollBackColor if it is partly checked.
  static void CheckedRecursivTree(BrowseNode& nodOPCNode, QRgb SollBackColor, QRgb DefaultBackColor);

  /// Whether the hierarchical tree has the branches whose names begin with "&".
  bool bShowSystemVariables = false;

 private:
  bool WaitForServer();
  void BrowseServer();
  void BrowseBranch(const QString& path);
  CBrowseItem GetItemInfo(const QString& leaf);
  void Add(CBrowseItem item);

  std::unique_ptr<BrowseNode> StartTree();
  void AddBranchNodes(BrowseNode& parent);
  void AddLeafNodes(BrowseNode& parent, bool flat);
  bool PropagateRedToParents(BrowseNode& node);

  std::deque<CBrowseItem> items;
  QHash<QString, CBrowseItem*> itemsByFoldedId;
  QString progId;
  int nodeCounter = 0;
  std::unique_ptr<OPCServer> server;
  std::unique_ptr<OPCBrowser> browser;
};

}  // namespace quorvix
