/*
 * Writes each committed cell of an item at once and then posts it for the selected rows. Bound
 * columns go through the recordset. Unbound ones, such as data type, simulation and redundancy, go
 * through a RowChange that UnboundChange builds for the edited row and CopyChange mostly reuses
 * for the copy. FieldsAtOnce offers the same values as one common write where no row needs a value
 * of its own. Keys and buttons lead to dialogs, commands and sorting.
 */
#include "grids/item_grid.h"

#include "commands/editor_commands.h"
#include "dialogs/bit_word_dialogs.h"
#include "dialogs/simulation_parameters_dialog.h"
#include "editor/editor_window.h"
#include "editor/grid_lists.h"
#include "grids/name_numbering.h"
#include "grids/selection_keys.h"
#include "model/data_types.h"
#include "model/item_events.h"
#include "model/item_extras.h"
#include "platform/core/numbers.h"
#include "platform/sdk/host_tree.h"
#include "platform/ui/wait_pointer.h"

namespace quorvix {
namespace {

// Allows the plain name and the suffixes 1 to 999, counted over the whole copy and not for each
// row.
constexpr int MaxNameAttempts = 1000;

Bookmark IdOf(const Recordset& item) {
  return *item.CurrentBookmark();
}

/// An item of a structure type is written singly.
FieldValues TypeFields(int listValue) {
  FieldValues fields = DataTypeFields(listValue);
  if (listValue > CombinedDataType::StructureBase) fields.push_back({"WriteThru", true});
  return fields;
}

/// Only the options are formatted.
QString tdbI_FormatText(Bookmark, int, const Value& options) {
  return HexWord(options.ToInt());
}

/// What a value that is copied into an item's field sets.
FieldValues CopiedFields(const QString& field, const Value& value) {
  FieldValues fields{{field, value}};
  // A size of 0 leaves `WriteThru` as it is in the row.
  if (field == u"FieldSize" && value.ToInt() > 0) fields.push_back({"WriteThru", true});
  return fields;
}

}  // namespace

ItemGrid::ItemGrid(frmtabgridOPC& window, EditorCommands& commands)
    : GridHandlers(window, commands, window.tdbI, "mnuItem") {
  grid.BeforeColEdit = std::bind_front(&ItemGrid::tdbI_BeforeColEdit, this);
  grid.AfterColUpdate = std::bind_front(&ItemGrid::tdbI_AfterColUpdate, this);
  grid.PostEvent = std::bind_front(&ItemGrid::tdbI_PostEvent, this);
  grid.ButtonClick = std::bind_front(&ItemGrid::tdbI_ButtonClick, this);
  grid.UnboundColumnFetch = std::bind_front(&ItemGrid::tdbI_UnboundColumnFetch, this);
  grid.FetchCellTips = std::bind_front(&ItemGrid::tdbI_FetchCellTips, this);
  // Replaces the base's handler, so tdbI_KeyDown has to call HandleCommandKey itself.
  grid.KeyDown = std::bind_front(&ItemGrid::tdbI_KeyDown, this);
  grid.FormatText = tdbI_FormatText;
}

bool ItemGrid::tdbI_BeforeColEdit(int column, QChar typed) {
  // The picture on a column's button marks the column as having a dialog. In other columns a space
  // is ordinary typing.
  const bool hasDialog = !grid.Column(column).ButtonPicture.isNull();
  return !hasDialog || EditUnlessSpace(column, typed);
}

void ItemGrid::tdbI_AfterColUpdate(int column, const Value& value) {
  Recordset& item = Rows();
  if (IsUnbound(column, Text::ItemColumnIndexText)) {
    window.CItemTexts.WriteText(item, value.ToText(), window.dblangs.actualLCID);
    // Returns before PostCopy, so an index text stays with the edited item.
    return;
  }

  const QString& field = FieldOf(column);
  if (field.isEmpty()) {
    Transaction transaction(item.ActiveConnection());
    // IdOf reads the bookmark without a check, so a current row has to be certain before the
    // change runs.
    item.RequireCurrentRow();
    UnboundChange(column, value)(item);
    transaction.Commit();
    // Reached only after the commit, so a change that throws is not copied.
    PostCopy(column, value);
    return;
  }

  // The copy passes on what the recordset holds in the field, not the value handed in.
  const Value stored = item[field];
  if (field == u"FieldSize" && stored.ToInt() != 0) item.Set("WriteThru", true);
  // With aliases off the name repeats the item's access. Set before Update, so both go out in the
  // same write.
  if (field == u"ItemAccess" && window.switchview == AliasOff) item.Set("Name", stored);
  item.Update();
  PostCopy(column, stored);
}

void ItemGrid::tdbI_PostEvent(int column) {
  CopyToSelectedRows(CopyChange(column, postedValue), FieldsAtOnce(column, postedValue));

  // The renames may have emptied the branch that is shown.
  if (window.mConnect && window.Tree().GetTreeNodeInfo(window.PID).key.isEmpty()) window.FollowTree();
}

// The change returned runs later, once for each row, and so holds its own copies of the values.
// The index text does not get here, which leaves redundancy for the last return.
GridHandlers::RowChange ItemGrid::UnboundChange(int column, const Value& value) {
  if (IsUnbound(column, Text::ItemColumnDataType))
    return [fields = TypeFields(value.ToInt())](Recordset& item) { item.Update(fields); };

  if (IsUnbound(column, Text::ItemColumnSimulationFunction)) {
    // A new function brings its default parameters along, replacing those the item had. They are
    // fetched once for all rows.
    const Simulation simulation{value.ToText(), window.CSim.GetDefaultParameters(value.ToText())};
    return [this, simulation](Recordset& item) { WriteSimulation(window, IdOf(item), simulation); };
  }
  if (IsUnbound(column, Text::ItemColumnSimulationParameters))
    return [this, value](Recordset& item) { WriteSimulationParameters(window, IdOf(item), value.ToText()); };

  return [this, value](Recordset& item) { SetRedundant(window, IdOf(item), value.ToBool()); };
}

GridHandlers::RowChange ItemGrid::CopyChange(int column, const Value& value) {
  // Unlike the edited row, a selected row without a function takes the parameters.
  if (IsUnbound(column, Text::ItemColumnSimulationParameters)) {
    return [this, parameters = value.ToText()](Recordset& item) {
      CopySimulationParameters(window, IdOf(item), parameters);
    };
  }
  const QString& field = FieldOf(column);
  if (field.isEmpty()) return UnboundChange(column, value);

  const QStringList nameFields = window.NameFields();
  // Each row needs a name of its own. One NameNumbering serves the whole copy, so its count runs
  // on from row to row.
  if (nameFields.contains(field)) return NameNumbering(value.ToText(), nameFields, MaxNameAttempts);

  return [fields = CopiedFields(field, value)](Recordset& item) { item.Update(fields); };
}

std::optional<FieldValues> ItemGrid::FieldsAtOnce(int column, const Value& value) {
  const QString& field = FieldOf(column);
  if (field.isEmpty()) {
    if (IsUnbound(column, Text::ItemColumnDataType)) return TypeFields(value.ToInt());
    // Simulation and redundancy are written by the item's ID through helpers and not as fields of
    // the row, so they have no common write.
    return std::nullopt;
  }
  // A name that is taken gets a number, row by row.
  if (window.NameFields().contains(field)) return std::nullopt;
  // Has to name the same fields as the change from CopyChange, or the two ways of copying would
  // differ.
  return CopiedFields(field, value);
}

void ItemGrid::tdbI_ButtonClick(int column) {
  const QString& field = FieldOf(column);
  if (field == u"DefaultMode" || field == u"Options") {
    const auto dialog = field == u"Options" ? ShowItemOptionsDialog : EditDefaultMode;
    // The dialog works on the local `word`, and the cell takes it over only if the dialog answers
    // true.
    if (int word = grid.CellValue(column).ToInt(); dialog(word, &window)) grid.CommitValue(word);
  } else if (IsUnbound(column, Text::ItemColumnSimulationParameters)) {
    auto [function, parameters] = ReadSimulation(window, IdOf(Rows()));
    if (SimulationParameterDialog(window.CSim, function, parameters, &window)) grid.CommitValue(parameters);
  }
}

Value ItemGrid::tdbI_UnboundColumnFetch(Bookmark item, int column) {
  if (IsUnbound(column, Text::ItemColumnDataType)) return DataTypeAt(item);
  if (IsUnbound(column, Text::ItemColumnSimulationFunction)) return ReadSimulation(window, item).function;
  if (IsUnbound(column, Text::ItemColumnSimulationParameters)) return ReadSimulation(window, item).parameters;
  if (IsUnbound(column, Text::ItemColumnRedundant)) return IsRedundant(window, item);
  // The index text is the one unbound column left.
  return IndexTextAt(item);
}

QString ItemGrid::tdbI_FetchCellTips(Bookmark item) {
  QString tip;
  // Each name brings its line break in front, so the heading can be put before the list. An item
  // in no group has an empty tip.
  window.ADOOPC.OPCVars.Query(
      "SELECT Name FROM TpdbGroups WHERE ID IN (SELECT GroupID FROM TpdbConnections WHERE ItemID = ?) "
      "ORDER BY ID",
      {item}, [&](const Row& group) { tip += '\n' + group[0].ToText(); });
  return tip.isEmpty() ? tip : "GRUPPEN:" + tip;
}

void ItemGrid::tdbI_KeyDown(KeyStroke& key) {
  if (key.Is(Qt::Key_C, Qt::ControlModifier)) {
    if (grid.SelBookmarks().empty()) {
      // Ctrl+C without a selection empties the clipboard, so no older copy is left to paste.
      commands.clipboards.ItemClipboard.clear();
    } else {
      RunTool("Copy");
    }
  } else if (key.Is(Qt::Key_V, Qt::ControlModifier)) {
    if (commands.clipboards.ItemClipboardFilled()) RunTool("Paste");
  } else if (key.Is(Qt::Key_O, Qt::ControlModifier)) {
    SortByCurrentColumn();
  } else {
    if (!grid.SelBookmarks().empty()) StepColumn(grid, key);
    SelectAndMove(grid, key);
    HandleCommandKey(key);
    // Skips the Consume below: HandleCommandKey consumes the keys it knows, and the others stay
    // open to the grid.
    return;
  }
  key.Consume();
}

void ItemGrid::SortByCurrentColumn() {
  if (grid.Col() < 0 || !window.VerifyAdds()) return;

  const WaitPointer wait;
  // Kept across the rebind. The bookmark is the item's ID, so it still finds the item in the new
  // order.
  const std::optional<Bookmark> current = grid.CurrentBookmark();
  ToggleSortKey(grid.Column(grid.Col()).Key());
  RebindRecord(window);
  if (current) grid.MoveToBookmark(*current);
}

}  // namespace quorvix
