#pragma once

#include <QTableView>

#include <functional>
#include <vector>

namespace quorvix {

/// What a grid's model tells its splits beyond Qt's own roles.
enum GridRole {
  RowSelectedRole = Qt::UserRole,
  CurrentCellRole,
  CellButtonRole,  ///< a QIcon, null for a drop-down arrow; no value for a cell without a button
};

/// One part of a DataGrid. It shows the grid's columns with a visibility, width and order of its own, and
/// leaves keys, clicks and selection to the grid.
class GridSplit : public QTableView {
 public:
  GridSplit(QAbstractItemModel& model, QWidget* parent);

  /// Starts anew with the model's columns, in their own order.
  void ResetColumns(bool visible);

  bool Visible(int column) const { return !isColumnHidden(column); }
  void SetVisible(int column, bool visible);
  bool AllowSizing(int column) const { return layouts.at(column).allowSizing; }
  void SetAllowSizing(int column, bool allow);
  /// Makes the column visible and sizable, or neither.
  void ShowColumn(int column, bool shown);
  /// In twips; a hidden column keeps its width.
  double Width(int column) const { return layouts.at(column).width; }
  void SetWidth(int column, double twips);
  /// The display position from 0, hidden columns included. One beyond the last is the last.
  int Order(int column) const;
  void SetOrder(int column, int position);

  /// In display order.
  std::vector<int> VisibleColumns() const;
  /// The pixels that the row selectors and the visible columns ask for.
  int PreferredWidth() const;
  /// Widens a column, shown or hidden, until its caption fits, and each of the texts in a cell that also
  /// shows a button where the column has one.
  void WidenToFit(int column, const QStringList& texts, bool button);
  /// Makes the widths on screen those of the columns.
  void KeepShownWidths();

  /// Empty for a cell that has none.
  QRect ButtonRect(const QModelIndex& cell) const;

  std::function<void()> CornerClicked;
  std::function<void()> LayoutChanged;

 private:
  struct ColumnLayout {
    double width = 1500;
    bool allowSizing = true;
  };

  void selectAll() override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void changeEvent(QEvent* event) override;
  void FitRowsToFont();
  void RaiseLayoutChanged() const;

  std::vector<ColumnLayout> layouts;
  bool applyingLayout = false;
};

}  // namespace quorvix
