/*
 * Gives the grids their common keys, menu and error handling, and carries an edited value into the
 * selected rows. A derived class calls PostCopy after an edit. The grid later raises PostEvent,
 * whose handler takes `postedValue` and calls CopyToSelectedRows. A failure there goes through the
 * virtual HandleGridDataError, so a derived grid can put its own state right first.
 */
#include "grids/grid_handlers.h"

#include "commands/editor_commands.h"
#include "editor/editor_window.h"
#include "model/data_types.h"
#include "model/node_key.h"
#include "platform/sdk/host_tree.h"
#include "platform/ui/wait_pointer.h"
#include "services/help.h"
#include "services/messages.h"

namespace quorvix {

FieldValues DataTypeFields(int listValue) {
  const auto type = CombinedDataType::FromListValue(listValue);
  return {{"DataType", type.DataType}, {"StructID", type.StructID}};
}

GridHandlers::GridHandlers(frmtabgridOPC& window, EditorCommands& commands, DataGrid& grid, QString band)
    : window(window), commands(commands), grid(grid), band(std::move(band)) {
  // A derived constructor may replace this handler, and its own must then pass the remaining keys
  // to HandleCommandKey.
  grid.KeyDown = [this](KeyStroke& key) { HandleCommandKey(key); };
  grid.DataError = [this](const Error& error) { HandleGridDataError(error); };
  grid.SelectorDblClick = [this] { RunTool("Edit"); };
  grid.ContextMenu = [this](QPoint position) {
    // `this->` reaches the members, since the constructor's parameters of the same names hide
    // them.
    this->commands.PopUpBand(PrepareMenuKey(), this->band, position);
  };
}

GridHandlers::~GridHandlers() {
  // The handlers capture `this`, so none may stay behind in the grid. The cast limits the
  // assignment to the events.
  static_cast<GridEvents&>(grid) = {};
}

QString GridHandlers::PrepareMenuKey() {
  return window.PID;
}

void GridHandlers::RunTool(const QString& action) {
  commands.RunTool(PrepareMenuKey(), band, band + action);
}

void GridHandlers::HandleCommandKey(KeyStroke& key) {
  if (key.Is(Qt::Key_F8)) {
    RunTool("New");
  } else if (key.Is(Qt::Key_F9)) {
    RunTool("Edit");
  } else if (key.Is(Qt::Key_Delete, Qt::ControlModifier)) {
    RunTool("Delete");
  } else if (key.Is(Qt::Key_F6, Qt::AltModifier)) {
    window.Tree().ActivateTree();
  } else if (key.Is(Qt::Key_F1)) {
    ShowHelp();
  } else {
    // A key without a meaning here stays unconsumed.
    return;
  }
  key.Consume();
}

void GridHandlers::ShowHelp() {
  ShowHelpContext(&window, GetHelpContextFromNodeKey(window.PID.isEmpty() ? RootKey : window.PID));
}

void GridHandlers::HandleGridDataError(const Error& error) {
  if (error.Code() == ErrorCode::DuplicateKey) {
    ShowMessageBox(Text::NameInUse, PlainBox);
  } else {
    ShowMessageBox(FilledText(Text::DataError, {error.Number()}), PlainBox);
  }
  // The grid would go on showing the deleted row. A failing requery is ignored because the first
  // error has been reported.
  if (error.Code() == ErrorCode::RowDeleted) IgnoreFailure([this] { grid.Requery(); });
  grid.setFocus();
}

void GridHandlers::PostCopy(int column, Value value) {
  // Stored before the message is posted, as the PostEvent handler reads it. There is one slot, so
  // a later call replaces the value.
  postedValue = std::move(value);
  grid.PostMsg(column);
}

void GridHandlers::CopyToSelectedRows(const RowChange& change, const std::optional<FieldValues>& atOnce) {
  // The pending edit is written first, and if it is refused nothing is copied.
  if (grid.SelBookmarks().empty() || !grid.Update()) return;

  try {
    const WaitPointer wait;
    const DetachedGrid detached(grid);
    Recordset& rows = Rows();
    const BookmarkList& selected = grid.SelBookmarks();
    std::function<bool()> writeAll;
    if (atOnce) writeAll = [&] { return rows.UpdateRows(selected, *atOnce); };
    WriteRun(rows.ActiveConnection(), selected, writeAll, [&](Bookmark row) {
      // A selected row that can no longer be reached is passed over.
      if (rows.MoveTo(row)) change(rows);
    });
  } catch (const Error& error) {
    // The locals of the try block are gone by now, so the wait pointer does not stay on during the
    // message.
    HandleGridDataError(error);
  }
}

bool GridHandlers::EditUnlessSpace(int column, QChar typed) {
  if (typed != ' ') return true;
  grid.ButtonClick(column);
  return false;
}

void GridHandlers::ChooseVariable(VariableFilter filter) {
  const auto chooser = CreateComponent<VariableChooser>(VariableChooser::ProgId);
  const QString variable = chooser->ChooseVariable(grid.window(), grid.CellText(grid.Col()), filter);
  // An empty answer leaves the cell as it was.
  if (!variable.isEmpty() && grid.CommitValue(variable)) grid.Update();
  grid.setFocus();
}

void GridHandlers::ToggleSortKey(const QString& key) {
  grid.Tag = grid.Tag == key ? QString() : key;
}

int GridHandlers::DataTypeAt(Bookmark row) const {
  return CombinedDataType{grid.FieldValue(row, "DataType").ToInt(), grid.FieldValue(row, "StructID").ToInt()}
      .ListValue();
}

QString GridHandlers::IndexTextAt(Bookmark row) const {
  if (!window.CItemTexts.bInit) return {};
  return window.CItemTexts.GetItemText(grid.FieldValue(row, "TextID"), window.dblangs.actualLCID);
}

const QString& GridHandlers::FieldOf(int column) const {
  return grid.Column(column).DataField;
}

bool GridHandlers::IsUnbound(int column, Text caption) const {
  // An unbound column has no field name, so its caption from the resources identifies it.
  return FieldOf(column).isEmpty() && grid.Column(column).Caption == GetResourceText(caption);
}

Recordset& GridHandlers::Rows() const {
  return grid.DataSource();
}

}  // namespace quorvix
