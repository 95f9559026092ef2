#pragma once

#include "dialogs/dialog.h"
#include "platform/core/value.h"

namespace quorvix {

class DataGrid;
class frmtabgridOPC;
class NewItemList;

/// The grid in which a list of new items is entered. F8 appends a row.
class FNewItemVAZUR : public Dialog {
 public:
  FNewItemVAZUR(NewItemList& items, QWidget* owner);

  DataGrid* const tdb;

 private:
  void DefineColumns();
  Value CellValue(int row, int column) const;
  void StoreCell(int column, const Value& value);
  void OfferDataTypes();
  void AppendRow();

  bool Validate() override;

  NewItemList& items;
};

/// Lets the user add items to the channel shown, with the help of its configuration tool.
void ShowNewItemDialog(frmtabgridOPC& window);

}  // namespace quorvix
