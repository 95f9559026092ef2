#pragma once

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

#include <functional>

#include "platform/sdk/add_in.h"

namespace quorvix {

/// The project tree. Only the user's keys and clicks raise node events, and only once the widget has
/// dealt with them, so that the add-in is free to change the tree in its handlers.
class ProjectTree : public QTreeWidget, public HostTree {
 public:
  explicit ProjectTree(QMdiArea* editorArea = nullptr, QWidget* parent = nullptr);

  /// The receiver of the node events; null for none.
  void SetAddIn(CQX4Extensibility* receiver) { addIn = receiver; }
  /// Expands a node as the user does, event included.
  void ExpandNode(const QString& key);
  /// Null if no node has the key.
  QTreeWidgetItem* ItemOf(const QString& key) const;

  QMdiArea* GetHostWindowHandle() override { return editorArea; }
  void AddTreeImage(const QString& imageKey, const QIcon& picture) override;
  void AddTreeNode(const NewTreeNode& node) override;
  void RemoveTreeNode(const QString& key) override;
  void SelectTreeNode(const QString& key) override;
  TreeNodeInfo GetSelectedTreeNode() const override;
  TreeNodeInfo GetTreeNodeInfo(const QString& key) const override;
  /// The empty key gives the top level.
  QStringList GetChildTreeNodes(const QString& key) const override;
  QString GetNeighbourTreeNode(const QString& key) const override;
  std::optional<QString> GetTreeNodeProperty(const QString& key, NodeProperty property) const override;
  void SetTreeNodeProperty(const QString& key, NodeProperty property, const QString& value) override;
  void ActivateTree() override { setFocus(); }

 private:
  class Node;

  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

  static QString KeyOf(const QTreeWidgetItem* item);
  QString KeyAt(const QMouseEvent& event) const;
  void RequireFreeKey(const QString& key) const;
  bool OfferKey(const QKeyEvent& event);
  void RightClickCurrentNode();
  void ActForUser(const std::function<void()>& action, const QString& clickedKey = {});
  template <typename Event, typename... Arguments>
  bool Raise(Event event, const QString& key, Arguments&&... arguments);

  QMdiArea* editorArea;
  CQX4Extensibility* addIn = nullptr;
  QHash<QString, Node*> nodes;
  QHash<QString, QIcon> images;
};

}  // namespace quorvix
