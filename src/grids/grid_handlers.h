#pragma once

#include "platform/db/recordset.h"
#include "platform/sdk/variable_chooser.h"
#include "services/texts.h"

namespace quorvix {

class DataGrid;
class EditorCommands;
class frmtabgridOPC;
struct KeyStroke;

/// The fields of an item or member that store an entry of a list of data types.
FieldValues DataTypeFields(int listValue);

/// What the handlers of the four grids share: the way to the commands of the grid's menu band, the copy into
/// the selected rows, and the recovery from a refused write.
class GridHandlers : Pinned {
 protected:
  /// Makes one change to the row on which a recordset stands.
  using RowChange = std::function<void(Recordset& row)>;

  GridHandlers(frmtabgridOPC& window, EditorCommands& commands, DataGrid& grid, QString band);
  ~GridHandlers();

  /// Makes the window ready for a command of the band, and answers the key for which the menu is prepared.
  virtual QString PrepareMenuKey();
  /// Clicks the tool whose name is the band's followed by the action.
  void RunTool(const QString& action);
  /// The keys that mean the same in every grid.
  void HandleCommandKey(KeyStroke& key);

  /// Reports the refusal, and leaves the grid on the stored values.
  virtual void HandleGridDataError(const Error& error);

  /// Has the grid raise its PostEvent for the column once the edit is over; the value is then `postedValue`.
  void PostCopy(int column, Value value);
  /// In the order of selecting and in one transaction. A refused row ends the copy, and is reported.
  /// Fields that no record event follows may be given too: the rows then first take them in one write.
  void CopyToSelectedRows(const RowChange& change, const std::optional<FieldValues>& atOnce = std::nullopt);

  /// Space opens the dialog of a cell that has one. Tells whether an edit is to begin instead.
  bool EditUnlessSpace(int column, QChar typed);
  /// Lets the user pick the current cell's text from the project's variables, and writes the row.
  void ChooseVariable(VariableFilter filter);

  /// Choosing the key by which the grid is sorted returns to the order of the IDs.
  void ToggleSortKey(const QString& key);

  /// The values of the unbound columns that items and members have in common.
  int DataTypeAt(Bookmark row) const;
  QString IndexTextAt(Bookmark row) const;

  const QString& FieldOf(int column) const;
  bool IsUnbound(int column, Text caption) const;
  Recordset& Rows() const;

  frmtabgridOPC& window;
  EditorCommands& commands;
  DataGrid& grid;
  Value postedValue;

 private:
  void ShowHelp();

  QString band;
};

}  // namespace quorvix
