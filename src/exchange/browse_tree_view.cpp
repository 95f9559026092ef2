/*
 * Draws each node from the marks it stores itself, and turns a click on its check box into a call
 * of `NodeCheck`. The setters only store and repaint, so the handler can mark further nodes
 * without being called again.
 */
#include "exchange/browse_tree_view.h"

#include "platform/ui/event_entry.h"

namespace quorvix {

BrowseNode::BrowseNode(QString key, const QString& text)
    : QTreeWidgetItem(QStringList(text)), key(std::move(key)) {}

void BrowseNode::SetCheckMark(bool isChecked, QRgb newBackColor) {
  checked = isChecked;
  backColor = newBackColor;
  Repaint();
}

void BrowseNode::SetForeColor(QRgb color) {
  foreColor = color;
  Repaint();
}

void BrowseNode::Repaint() const {
  // While a tree is being built its nodes belong to no view, and there is nothing to repaint.
  if (treeWidget()) treeWidget()->viewport()->update();
}

QVariant BrowseNode::data(int column, int role) const {
  switch (role) {
    case Qt::CheckStateRole: return checked ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole: return QColor(foreColor);
    case Qt::BackgroundRole: return QColor(backColor);
    default: return QTreeWidgetItem::data(column, role);
  }
}

void BrowseNode::setData(int column, int role, const QVariant& value) {
  if (role != Qt::CheckStateRole) return QTreeWidgetItem::setData(column, role, value);

  SetCheckMark(value.toInt() == Qt::Checked, backColor);
  const auto* tree = static_cast<BrowseTreeView*>(treeWidget());
  if (tree && tree->NodeCheck) RunHandler([&] { tree->NodeCheck(*this); });
}

BrowseTreeView::BrowseTreeView() {
  setHeaderHidden(true);
  setUniformRowHeights(true);
}

void BrowseTreeView::SetRoot(std::unique_ptr<BrowseNode> root) {
  // Deletes the old nodes, so no reference to one may be used afterwards.
  clear();
  addTopLevelItem(root.release());
  // Expanding has an effect only once the root belongs to the view.
  Root()->setExpanded(true);
}

}  // namespace quorvix
