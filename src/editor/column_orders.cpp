/*
 * Stores the order of a grid's scrolling columns as a list of column keys and applies it again,
 * with the place in the list as the position.
 */
#include "editor/column_orders.h"

#include "editor/editor_window.h"

namespace quorvix {

void SetColumnOrder(const QString& key, DataGrid& grid, const CInit& inits) {
  const QStringList elements = inits.ReadAValueFromCInits(key, "").ToText().split(',');
  // The text before the leading comma is element 0 and is passed over: ",Name,Comment" puts Name
  // at position 0 and Comment at 1. An empty setting moves nothing.
  for (int i = 1; i < elements.size(); ++i) {
    if (const std::optional<int> column = grid.FindColumn(elements[i]))
      grid.ScrollingSplit().SetOrder(*column, i - 1);
  }
}

void SaveColumnOrder(const QString& key, const DataGrid& grid, CInit& inits) {
  QStringList keys(grid.ColumnCount());
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    // Relies on the positions being a permutation of 0 to ColumnCount() - 1, so that each slot is
    // filled once.
    keys[grid.ScrollingSplit().Order(column)] = grid.Column(column).Key();
  }
  inits.WriteAValueToCInits(key, QString(',' + keys.join(',')));
}

void SaveColumnOrders(frmtabgridOPC& window) {
  SaveColumnOrder(ItemOrderKey, window.tdbI, window.inits);
  SaveColumnOrder(UnitOrderKey, window.tdbU, window.inits);
  SaveColumnOrder(MemberOrderKey, window.tdbS, window.inits);
  SaveColumnOrder(GroupOrderKey, window.tdbG, window.inits);
}

}  // namespace quorvix
