#pragma once

#include <QListWidget>

namespace quorvix {

class CInit;
class DataGrid;

enum class ColumnMove { Add, Delete, Up, Down };

/// The scrolling columns of one grid, by caption: the hidden ones beside the shown ones in their order,
/// with buttons that move them.
class ColumnLists : public QWidget {
 public:
  ColumnLists(const QString& existingCaption, const QString& chosenCaption);

  /// Lists the columns that the settings manage: those with an "AllowSizing" entry below the key.
  void FillColumnLists(const DataGrid& grid, const CInit& inits, const QString& columnsKey);
  /// Shows the chosen columns in their order, and hides all others.
  void ApplyColumnLists(DataGrid& grid) const;
  void MoveColumnEntry(ColumnMove move);
  /// Takes the ItemID column out of both lists, or makes it the first chosen one if neither has it.
  void OfferItemIdColumn(bool offered);

  QListWidget* const lstExist = new QListWidget;
  QListWidget* const lstChoosed = new QListWidget;
};

}  // namespace quorvix
