#pragma once

#include <QTreeWidget>

#include <functional>
#include <memory>
#include <ranges>

namespace quorvix {

namespace BrowseColor {
inline constexpr QRgb Consistent = qRgb(0, 0, 0);
inline constexpr QRgb Inconsistent = qRgb(0xFF, 0, 0);
inline constexpr QRgb Normal = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb PartlyChecked = qRgb(0xE0, 0xE0, 0xE0);
}  // namespace BrowseColor

/// A node with a check box. It keeps its marks itself: the view would search for the node at every change.
class BrowseNode : public QTreeWidgetItem {
 public:
  BrowseNode(QString key, const QString& text);

  const QString& Key() const { return key; }
  /// What follows the first "@" of the key; empty for a node that is no item.
  QString ItemID() const { return key.section('@', 1); }

  BrowseNode* Parent() const { return static_cast<BrowseNode*>(parent()); }
  auto Children() const {
    return std::views::iota(0, childCount()) | std::views::transform([this](int row) -> BrowseNode& {
             return *static_cast<BrowseNode*>(child(row));
           });
  }

  bool Checked() const { return checked; }
  QRgb ForeColor() const { return foreColor; }
  QRgb BackColor() const { return backColor; }
  /// Raises no NodeCheck.
  void SetCheckMark(bool isChecked, QRgb newBackColor);
  void SetForeColor(QRgb color);

  QVariant data(int column, int role) const override;
  void setData(int column, int role, const QVariant& value) override;

 private:
  void Repaint() const;

  QString key;
  bool checked = false;
  QRgb foreColor = BrowseColor::Consistent;
  QRgb backColor = BrowseColor::Normal;
};

/// The tree in which CBrowseItems shows a server.
class BrowseTreeView : public QTreeWidget {
 public:
  BrowseTreeView();

  /// Replaces all nodes.
  void SetRoot(std::unique_ptr<BrowseNode> root);
  /// Null until a tree has been built.
  BrowseNode* Root() const { return static_cast<BrowseNode*>(topLevelItem(0)); }

  /// The user has checked or unchecked the node.
  std::function<void(BrowseNode&)> NodeCheck;
};

}  // namespace quorvix
