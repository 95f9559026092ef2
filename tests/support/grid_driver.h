#pragma once

#include <QStringList>

#include "platform/ui/data_grid.h"

namespace quorvix {

/// Sends a key to where the user's key would go: the open list or menu, else the widget with the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Type(const QString& text);

/// Works a grid with mouse and keys. Columns are named by their key.
class GridDriver {
 public:
  explicit GridDriver(DataGrid& grid) : grid(grid) {}

  /// Shows the column if it is hidden.
  void ClickCell(int row, const QString& column, Qt::MouseButton button = Qt::LeftButton);
  void ClickButton(int row, const QString& column);
  void ClickSelector(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void DoubleClickSelector(int row);
  /// In this order.
  void SelectRows(const std::vector<int>& rows);
  /// Clicks the cell, types, and presses Enter. In a list, the text leads to the entry.
  void Enter(int row, const QString& column, const QString& text);

  QString Text(int row, const QString& column) const;
  /// What the column shows, from top to bottom.
  QStringList Texts(const QString& column) const;

 private:
  GridSplit& Reveal(int row, int column);
  QPoint SelectorPosition(int row);

  DataGrid& grid;
};

}  // namespace quorvix
