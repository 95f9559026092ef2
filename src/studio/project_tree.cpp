/*
 * Shows the project tree and reports the user's input in it to an add-in. Nodes are found through
 * a hash from key to item, which has to change together with the widget's items. Input handlers
 * let the widget act inside ActForUser, which compares the selection before and after and collects
 * expansions; Raise then delivers the events. Because a handler may remove nodes, keys rather than
 * item pointers are carried from one event to the next.
 */
#include "studio/project_tree.h"

#include <QKeyEvent>

#include "platform/ui/event_entry.h"

namespace quorvix {
namespace {

// An item counts as within itself; a null item, as when nothing is current, is within nothing.
bool IsWithin(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor) {
  while (item && item != ancestor) item = item->parent();
  return item != nullptr;
}

NodeMouseEvent NodeEventOf(const QMouseEvent& event) {
  return {event.button(), event.modifiers(), event.globalPosition().toPoint()};
}

}  // namespace

class ProjectTree::Node : public QTreeWidgetItem {
 public:
  explicit Node(const NewTreeNode& node) : key(node.key), name(node.text), count(node.count) {
    ShowCaption();
  }

  // A count of "3" shows "Pumps (3)"; "0", an empty count and text that is no number all convert
  // to 0 and show the bare name.
  void ShowCaption() { setText(0, count.toInt() == 0 ? name : QString("%1 (%2)").arg(name, count)); }

  QString key;
  QString name;
  QString count;
};

ProjectTree::ProjectTree(QMdiArea* editorArea, QWidget* parent)
    : QTreeWidget(parent), editorArea(editorArea) {
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setEditTriggers(NoEditTriggers);
  // With this policy right clicks arrive as ordinary mouse presses and releases, which the
  // handlers below turn into events.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

QTreeWidgetItem* ProjectTree::ItemOf(const QString& key) const {
  return nodes.value(key);
}

QString ProjectTree::KeyOf(const QTreeWidgetItem* item) {
  // The cast relies on AddTreeNode putting nothing but Node objects into the tree.
  return item ? static_cast<const Node*>(item)->key : QString();
}

void ProjectTree::RequireFreeKey(const QString& key) const {
  // The empty key stays reserved: it stands for the top level or for no node.
  if (key.isEmpty() || nodes.contains(key))
    throw Error(ErrorCode::KeyInUse, QString("The tree cannot take the key '%1'").arg(key));
}

void ProjectTree::AddTreeImage(const QString& imageKey, const QIcon& picture) {
  images.insert(imageKey, picture);
}

void ProjectTree::AddTreeNode(const NewTreeNode& node) {
  QTreeWidgetItem* parent = node.parentKey.isEmpty() ? invisibleRootItem() : ItemOf(node.parentKey);
  if (!parent) throw Error(ErrorCode::NotFound, QString("The tree has no node '%1'").arg(node.parentKey));
  // Both checks come before the node is created, so a refused call leaves the tree unchanged.
  RequireFreeKey(node.key);

  auto* item = new Node(node);
  item->setIcon(0, images.value(node.imageKey));
  // Shows the expansion mark even while the node has no children.
  if (node.IsRoot) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  if (node.IsFolder) {
    QFont bold;
    bold.setBold(true);
    item->setFont(0, bold);
  }
  parent->addChild(item);
  nodes.insert(node.key, item);
}

void ProjectTree::RemoveTreeNode(const QString& key) {
  QTreeWidgetItem* item = ItemOf(key);
  if (!item) return;
  // The current item may be any descendant of the removed one. Selection moves away while the
  // branch still exists, as its neighbour can be found only then; without a neighbour the empty
  // key selects nothing.
  if (IsWithin(currentItem(), item)) SelectTreeNode(GetNeighbourTreeNode(key));

  // A list, not recursion: branches can be nested to any depth.
  QList<QTreeWidgetItem*> gone{item};
  // The list grows while it is walked, hence the index instead of iterators. Deleting the item
  // also deletes its children, so their keys must leave the hash first or it would keep dangling
  // pointers.
  for (qsizetype i = 0; i < gone.size(); ++i) {
    nodes.remove(KeyOf(gone[i]));
    for (int child = 0; child < gone[i]->childCount(); ++child) gone << gone[i]->child(child);
  }
  delete item;
}

void ProjectTree::SelectTreeNode(const QString& key) {
  QTreeWidgetItem* item = ItemOf(key);
  if (!item) return;
  for (QTreeWidgetItem* above = item->parent(); above; above = above->parent()) above->setExpanded(true);
  setCurrentItem(item);
}

TreeNodeInfo ProjectTree::GetSelectedTreeNode() const {
  return GetTreeNodeInfo(KeyOf(currentItem()));
}

TreeNodeInfo ProjectTree::GetTreeNodeInfo(const QString& key) const {
  const Node* node = nodes.value(key);
  return node ? TreeNodeInfo{.Text = node->name, .key = node->key} : TreeNodeInfo{};
}

QStringList ProjectTree::GetChildTreeNodes(const QString& key) const {
  const QTreeWidgetItem* parent = key.isEmpty() ? invisibleRootItem() : ItemOf(key);
  QStringList keys;
  // An unknown key leaves the parent null and gives an empty list.
  for (int i = 0; parent && i < parent->childCount(); ++i) keys << KeyOf(parent->child(i));
  return keys;
}

QString ProjectTree::GetNeighbourTreeNode(const QString& key) const {
  const QTreeWidgetItem* item = ItemOf(key);
  if (!item) return {};

  const QModelIndex index = indexFromItem(item);
  // The next sibling comes first, then the previous one, then the parent: among A, B and C, B
  // yields C, and C yields B. An only child yields its parent.
  for (const QModelIndex& neighbour :
       {index.siblingAtRow(index.row() + 1), index.siblingAtRow(index.row() - 1), index.parent()}) {
    if (neighbour.isValid()) return KeyOf(itemFromIndex(neighbour));
  }
  return {};
}

std::optional<QString> ProjectTree::GetTreeNodeProperty(const QString& key, NodeProperty property) const {
  const Node* node = nodes.value(key);
  if (!node) return std::nullopt;

  switch (property) {
    case NodeProperty::Key: return node->key;
    case NodeProperty::Text: return node->name;
    case NodeProperty::Count: return node->count;
    case NodeProperty::Expanded: return node->isExpanded() ? "1" : "0";
  }
  return QString();
}

void ProjectTree::SetTreeNodeProperty(const QString& key, NodeProperty property, const QString& value) {
  Node* node = nodes.value(key);
  if (!node) return;

  switch (property) {
    case NodeProperty::Key:
      // Without this early return the node's own key would be refused as already in use.
      if (value == key) return;
      RequireFreeKey(value);
      nodes.insert(value, nodes.take(key));
      node->key = value;
      return;
    // Expanding does not affect the caption, so this case returns; the two that break do go on to
    // rebuild it.
    case NodeProperty::Expanded: return node->setExpanded(value == "1");
    case NodeProperty::Text: node->name = value; break;
    case NodeProperty::Count: node->count = value; break;
  }
  node->ShowCaption();
}

/// Nodes are named by key, since an earlier event may have removed them. False if the handler failed.
template <typename Event, typename... Arguments>
bool ProjectTree::Raise(Event event, const QString& key, Arguments&&... arguments) {
  // No add-in, an empty key or a vanished node counts as success, so the caller proceeds as if
  // nobody objected.
  if (!addIn || !nodes.contains(key)) return true;
  // The arguments are passed as named objects, not forwarded, so a handler taking them by
  // reference can change them for the caller; OfferKey depends on this.
  return RunHandler([&] { std::invoke(event, addIn, GetTreeNodeInfo(key), arguments...); });
}

/// Lets the widget act on an input, and then tells the add-in what was selected and expanded by it.
void ProjectTree::ActForUser(const std::function<void()>& action, const QString& clickedKey) {
  const QString before = KeyOf(currentItem());
  QStringList expandedKeys;
  {
    // The end of the block destroys the listener and with it both connections. Expansions made
    // later by the add-in's handlers are therefore not recorded as the user's.
    const QObject listener;
    connect(this, &QTreeWidget::itemExpanded, &listener,
            [&](const QTreeWidgetItem* item) { expandedKeys << KeyOf(item); });
    connect(this, &QTreeWidget::itemCollapsed, &listener, [this](QTreeWidgetItem* item) {
      if (IsWithin(currentItem(), item)) setCurrentItem(item);  // keys must not act on a hidden node
    });
    action();
  }

  const QString selected = KeyOf(currentItem());
  // A click on the node already selected is reported as well. Callers without a clicked key report
  // a changed selection only: expanding the current node A by key raises NodeExpand for A but no
  // NodeClick.
  if (selected != before || selected == clickedKey) Raise(&CQX4Extensibility::NodeClick, selected);
  for (const QString& key : expandedKeys) Raise(&CQX4Extensibility::NodeExpand, key);
}

void ProjectTree::ExpandNode(const QString& key) {
  if (QTreeWidgetItem* item = ItemOf(key)) ActForUser([item] { item->setExpanded(true); });
}

void ProjectTree::keyPressEvent(QKeyEvent* event) {
  const KeyStroke key{event->key(), event->modifiers()};
  if (key.Is(Qt::Key_Menu) || key.Is(Qt::Key_F10, Qt::ShiftModifier)) {
    RightClickCurrentNode();
  } else if (OfferKey(*event)) {
    ActForUser([&] { QTreeWidget::keyPressEvent(event); });
  }
}

/// Whether the add-in leaves the key to the tree.
bool ProjectTree::OfferKey(const QKeyEvent& event) {
  const QString node = KeyOf(currentItem());
  KeyStroke key{event.key(), event.modifiers()};
  // A failed handler or a changed key code withholds the key from the tree.
  if (!Raise(&CQX4Extensibility::NodeKeyDown, node, key) || key.KeyCode != event.key()) return false;
  // Keys without text, such as the arrows, have no key press event.
  if (event.text().isEmpty()) return true;

  int character = event.text().front().unicode();
  // A character set to 0 swallows the key. Another character does not replace the typed one, since
  // the tree receives the original event.
  return Raise(&CQX4Extensibility::NodeKeyPress, node, character) && character != 0;
}

void ProjectTree::keyReleaseEvent(QKeyEvent* event) {
  Raise(&CQX4Extensibility::NodeKeyUp, KeyOf(currentItem()), KeyStroke{event->key(), event->modifiers()});
}

void ProjectTree::RightClickCurrentNode() {
  const QString key = KeyOf(currentItem());
  // Scrolling comes first, so that the position computed next belongs to a visible row.
  scrollTo(currentIndex());
  const QPoint belowIcon = visualRect(currentIndex()).bottomLeft() + QPoint(indentation(), 0);
  const NodeMouseEvent mouse{.Button = Qt::RightButton, .screenPosition = viewport()->mapToGlobal(belowIcon)};
  Raise(&CQX4Extensibility::NodeClick, key);
  Raise(&CQX4Extensibility::NodeMouseDown, key, mouse);
  Raise(&CQX4Extensibility::NodeMouseUp, key, mouse);
}

/// Left of its icon the left button only folds a node; the right one takes the whole row.
QString ProjectTree::KeyAt(const QMouseEvent& event) const {
  const QModelIndex index = indexAt(event.pos());
  // visualRect leaves out the indentation, which is why a left press on the expansion mark gives
  // no key. Blank space has an invalid index and gives the empty key for either button.
  const bool hit = event.button() == Qt::RightButton || visualRect(index).contains(event.pos());
  return hit ? KeyOf(itemFromIndex(index)) : QString();
}

void ProjectTree::mousePressEvent(QMouseEvent* event) {
  const QString key = KeyAt(*event);
  ActForUser(
      [&] {
        // A right press does not reach the widget; the call below selects its node instead. With
        // an empty key that call does nothing.
        if (event->button() == Qt::LeftButton) QTreeWidget::mousePressEvent(event);
        SelectTreeNode(key);
      },
      key);
  Raise(&CQX4Extensibility::NodeMouseDown, key, NodeEventOf(*event));
}

/// Not passed on to the widget, where dragging would move the selection.
void ProjectTree::mouseMoveEvent(QMouseEvent* event) {
  Raise(&CQX4Extensibility::NodeMouseMove, KeyAt(*event), NodeEventOf(*event));
}

void ProjectTree::mouseReleaseEvent(QMouseEvent* event) {
  // The key is taken before the widget and the add-in act, as either may move the rows under the
  // pointer.
  const QString key = KeyAt(*event);
  ActForUser([&] { QTreeWidget::mouseReleaseEvent(event); });
  // A release over a node other than the current one raises nothing.
  if (key == KeyOf(currentItem())) Raise(&CQX4Extensibility::NodeMouseUp, key, NodeEventOf(*event));
}

void ProjectTree::mouseDoubleClickEvent(QMouseEvent* event) {
  const QString key = KeyAt(*event);
  // Qt sends this event in place of the second press, so a double click that does not hit the
  // current node with the left button is treated as a normal press.
  if (event->button() != Qt::LeftButton || key.isEmpty() || key != KeyOf(currentItem()))
    return mousePressEvent(event);

  // The test above guarantees a current item here. If the node opens, NodeExpand precedes
  // NodeDblClick.
  ActForUser([&] { currentItem()->setExpanded(!currentItem()->isExpanded()); });
  Raise(&CQX4Extensibility::NodeDblClick, key);
}

/// The current node is always the selected one, whatever modifier is held.
QItemSelectionModel::SelectionFlags ProjectTree::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
  const bool isRelease = event && event->type() == QEvent::MouseButtonRelease;
  // A release leaves the selection as the press made it, and an invalid index, as over blank
  // space, does not clear it.
  return index.isValid() && !isRelease ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

}  // namespace quorvix
