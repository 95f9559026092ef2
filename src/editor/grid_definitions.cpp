/*
 * Turns tables of field, caption and value list into the columns of the four grids. Each Define
 * function sends its table through MakeColumns, which pairs it with the fields of the database
 * table, and then through Arrange, which applies the settings and binds the recordset. Lists taken
 * from project data are filled after that, because their columns must exist first. The Refresh
 * functions run the same fillers again without redefining the columns. AddUnboundColumnDefaults
 * works earlier, while the settings are loaded, and supplies the layout that Arrange later applies
 * to columns without a field.
 */
#include "editor/grid_definitions.h"

#include "editor/column_orders.h"
#include "editor/editor_window.h"
#include "editor/value_lists.h"
#include "model/item_query.h"
#include "services/icons.h"

namespace quorvix {
namespace {

// The values are bits and are combined with |: ChooseButton | FormatEvent is 3, and MakeColumn
// tests each bit on its own. That is why extras is an int and not a ColumnExtra.
enum ColumnExtra { NoExtra = 0, ChooseButton = 1, FormatEvent = 2 };

struct ColumnDefinition {
  QString field;  ///< empty for an unbound column
  Text caption;
  ValueList values;
  int extras = NoExtra;
};
using ColumnDefinitions = std::vector<ColumnDefinition>;

const ValueList CheckBox{Presentation::CheckBox};

GridColumn MakeColumn(const ColumnDefinition& definition) {
  return {.DataField = definition.field,
          .Caption = GetResourceText(definition.caption),
          .ValueItems = definition.values,
          .ButtonPicture = definition.extras & ChooseButton ? EditorIcon("PicChoose") : QIcon(),
          .FormatEvent = (definition.extras & FormatEvent) != 0};
}

/// A field that has no definition keeps its name as caption.
std::vector<GridColumn> MakeColumns(Recordset& rs, const ColumnDefinitions& definitions) {
  // The columns follow the order of the fields in the database table, not that of the definitions.
  // A definition whose field the table lacks yields no column, so projects with fewer fields need
  // no special case.
  std::vector<GridColumn> columns;
  for (const FieldInfo& field : rs.ActiveConnection().Table(rs.GetSource().table)->fields) {
    const auto definition = std::ranges::find_if(
        definitions, [&](const ColumnDefinition& each) { return SameText(each.field, field.name); });
    columns.push_back(definition != definitions.end() ? MakeColumn(*definition)
                                                      : GridColumn{field.name, field.name});
  }
  // Unbound columns come after those of the fields, in the order of their definitions. Their empty
  // field name keeps them from being taken for a field in the loop above.
  for (const ColumnDefinition& definition : definitions) {
    if (definition.field.isEmpty()) columns.push_back(MakeColumn(definition));
  }
  return columns;
}

/// The columns of fields are hidden unless the settings show them.
void Arrange(frmtabgridOPC& window, DataGrid& grid, Recordset& rs, std::vector<GridColumn> columns,
             const QString& settingsKey, const QString& orderKey) {
  // The order of steps matters. Columns must exist before they can be hidden, and they are hidden
  // before the settings are applied, so that a setting can show them again. The recordset is
  // attached when the layout is complete.
  grid.SetColumns(std::move(columns));
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    if (!grid.Column(column).DataField.isEmpty()) grid.ScrollingSplit().ShowColumn(column, false);
  }
  window.inits.SetInitToControl(settingsKey);
  // The default widths know neither language nor font; those of a saved layout are the user's.
  if (!window.inits.IsInFile(orderKey)) grid.WidenToContents();
  // This follows SetInitToControl so that the saved list of keys has the last word over "Order"
  // settings of single columns. SaveColumnOrders writes the same key along with the layout, which
  // is why its presence in the file tells a saved layout from the defaults.
  SetColumnOrder(orderKey, grid, window.inits);
  grid.SetDataSource(&rs);
}

/// The fixed split shows the field by which items are known: the alias, or else the ItemID. In the list of a
/// group the channel stands before it.
void ArrangeItemGrid(DataGrid& grid, bool aliases) {
  // Called with the layout already applied, since it overrides the visibility and some positions
  // that the settings gave. With aliases on, Name is shown in the fixed split and ItemAccess leads
  // the scrolling one. With aliases off, ItemAccess takes the place of Name in the fixed split, at
  // the same width.
  const int channel = grid.ColumnIndex(DeviceNameField);
  const int name = grid.ColumnIndex("Name");
  const int itemId = grid.ColumnIndex("ItemAccess");
  grid.Splits(0).SetWidth(itemId, grid.Splits(0).Width(name));
  grid.Splits(0).ShowColumn(name, aliases);
  grid.Splits(0).ShowColumn(itemId, !aliases);
  grid.Splits(1).ShowColumn(itemId, aliases);
  if (aliases) grid.Splits(1).SetOrder(itemId, 0);
  // The channel leads without pushing the alias on, whose position the settings keep.
  const int namePosition = std::max(grid.Splits(0).Order(name), 1);
  // The position of Name is read before this move, which can shift it. If Name stood at 0, the
  // channel takes that place and Name gets 1. If it stood at 3, it is put back at 3.
  grid.Splits(0).SetOrder(channel, 0);
  grid.Splits(0).SetOrder(name, namePosition);
  grid.Splits(0).SetWidth(channel, grid.Splits(0).Width(name) / 2);
}

/// Does nothing in a project that lacks the field.
void FillLookup(DataGrid& grid, const QString& field, Recordset& rs, Text firstText,
                const FieldValues& filter = {}) {
  if (const std::optional<int> column = grid.FindColumn(field))
    FillValueItemsFromRecordset(grid.EditColumn(*column), rs, firstText, filter);
}

void FillUnitClassLists(DataGrid& grid, ADOOPCDesigner& data) {
  // A value that depends on the process can use only classes of the Process kind, so this list is
  // filtered. The display column below offers the classes of each kind.
  FillLookup(grid, "UnitClassIDItemDependent", data.rsOPCUnitClasses, Text::NoUnitClass,
             {{"SwitchType", static_cast<int>(UnitClassKind::Process)}});
  FillLookup(grid, "UnitClassIDDisplayDependent", data.rsOPCUnitClasses, Text::NoUnitClass);
}

void FillStructureLists(DataGrid& grid, ADOOPCDesigner& data, TypesOf owners) {
  const Text caption = owners == TypesOf::Items ? Text::ItemColumnDataType : Text::MemberColumnDataType;
  // The data type column has no field, so it is found by its caption in the current language. It
  // must exist here, while FillLookup tolerates a missing StructID column.
  FillDataTypeValueItems(grid.EditColumn(grid.ColumnIndex(GetResourceText(caption))), data, owners);
  FillLookup(grid, "StructID", data.rsOPCStructDefs, Text::NoStructure);
}

}  // namespace

void AddUnboundColumnDefaults(CInit& inits) {
  // One row for each column without a field, by grid and caption. The captions must be the same
  // texts that the Define functions use, or the settings would name a column that does not exist.
  struct Defaults {
    QString grid;
    Text caption;
    int width;
    bool shown;
    int order;
  };
  const Defaults table[] = {
      {"tdbI", Text::ItemColumnDataType, 1620, true, 16},
      {"tdbI", Text::ItemColumnSimulationFunction, 1620, false, 16},
      {"tdbI", Text::ItemColumnSimulationParameters, 1620, false, 16},
      {"tdbI", Text::ItemColumnRedundant, 1620, false, 16},
      {"tdbS", Text::MemberColumnDataType, 1620, true, 16},
      {"tdbI", Text::ItemColumnIndexText, 3000, false, 20},
      {"tdbS", Text::ItemColumnIndexText, 3000, false, 20},
  };
  for (const auto& [grid, caption, width, shown, order] : table) {
    // Builds the start of a settings key, such as tdbS.Splits(1).Columns("...")., to which the
    // property name is added. Both texts go into one arg call, so a percent sign in a caption is
    // not taken for a place marker.
    const QString column = QString(R"(%1.Splits(1).Columns("%2").)").arg(grid, GetResourceText(caption));
    inits.WriteAValueToCInits(column + "Width", width);
    // A column that starts hidden also starts with sizing off, as both settings take the same
    // value.
    inits.WriteAValueToCInits(column + "AllowSizing", shown);
    inits.WriteAValueToCInits(column + "Visible", shown);
    inits.WriteAValueToCInits(column + "Order", order);
  }
}

void DefineItemGrid(frmtabgridOPC& window) {
  ADOOPCDesigner& data = window.ADOOPC;
  ColumnDefinitions definitions = {
      {"Name", Text::ItemColumnAlias},
      {"ItemAccess", Text::ItemColumnItemID},
      {"AccessPath", Text::ItemColumnAccessPath},
      {"AccessRights", Text::ItemColumnAccessRights, AccessRightsValueItems()},
      {"MaxVal", Text::ItemColumnMaximum},
      {"MinVal", Text::ItemColumnMinimum},
      {"UnitClassIDItemDependent", Text::ItemColumnProcessUnitClass},
      {"Enabled", Text::ItemColumnActive, CheckBox},
      {"Comment", Text::ItemColumnComment},
      {"StructID", Text::ItemColumnStructure},
      {"FieldSize", Text::ItemColumnFieldSize},
      {"WriteThru", Text::ItemColumnWriteThrough, CheckBox},
      {"DefaultMode", Text::ItemColumnDefaultMode, DefaultModeValueItems(), ChooseButton},
      {"DefaultVal", Text::ItemColumnDefaultValue},
      {"Options", Text::ItemColumnOptions, {}, ChooseButton | FormatEvent},
      {"UnitClassIDDisplayDependent", Text::ItemColumnDisplayUnitClass},
      {{}, Text::ItemColumnDataType},
  };
  // The simulation and redundancy columns exist only if their recordsets are open, so those have
  // to be opened before the grid is defined. The defaults are written to the settings in either
  // case.
  if (window.rsTDBIUnboundEventsSimulation.IsOpen()) {
    definitions.push_back({{}, Text::ItemColumnSimulationFunction, SimulationValueItems(window.CSim)});
    definitions.push_back({{}, Text::ItemColumnSimulationParameters, {}, ChooseButton});
  }
  if (window.rsTDBIUnboundEventsRedundancy.IsOpen()) {
    definitions.push_back({{}, Text::ItemColumnRedundant, YesNoValueItems()});
  }
  definitions.push_back({{}, Text::ItemColumnIndexText});

  // Only the list of a group has this field, and shows its column.
  std::vector<GridColumn> columns = MakeColumns(data.rstabOPCItems, definitions);
  // Added after MakeColumns because the item table itself has no such field, so a definition for
  // it would be dropped. It is locked, since the name belongs to the channel and not to the item.
  columns.push_back({.DataField = DeviceNameField, .Caption = "Kanal", .Locked = true});

  DataGrid& grid = window.tdbI;
  Arrange(window, grid, data.rstabOPCItems, std::move(columns), "tdbI", ItemOrderKey);
  FillUnitClassLists(grid, data);
  FillStructureLists(grid, data, TypesOf::Items);
  // Comes last, so that the alias setting decides which name column is visible, whatever the saved
  // layout says.
  ArrangeItemGrid(grid, window.switchview == AliasOn);
}

// Units refer to no other table, so this grid needs no lists after Arrange.
void DefineUnitGrid(frmtabgridOPC& window) {
  const ColumnDefinitions definitions = {
      {"x1", Text::UnitColumnX1},
      {"y1", Text::UnitColumnY1},
      {"x2", Text::UnitColumnX2},
      {"y2", Text::UnitColumnY2},
      {"PhysicalUnitText", Text::UnitColumnText},
      {"Comment", Text::UnitColumnComment},
      {"DecPointDisp", Text::UnitColumnDecPointDisp},
      {"SwitchID", Text::UnitColumnSwitchID},
  };
  Recordset& units = window.ADOOPC.rstabOPCUnits;
  Arrange(window, window.tdbU, units, MakeColumns(units, definitions), "tdbU", UnitOrderKey);
}

// The caption of the index text is the one the item grid uses, and AddUnboundColumnDefaults names
// it for tdbS too. Changing it here alone would cut the column off from its default width and
// order.
void DefineStructMemberGrid(frmtabgridOPC& window) {
  ADOOPCDesigner& data = window.ADOOPC;
  const ColumnDefinitions definitions = {
      {"Name", Text::MemberColumnName},
      {"OrderNum", Text::MemberColumnOrderNumber, {}, FormatEvent},
      {"MaxVal", Text::MemberColumnMaximum},
      {"MinVal", Text::MemberColumnMinimum},
      {"UnitClassIDItemDependent", Text::MemberColumnProcessUnitClass},
      {"StructID", Text::MemberColumnStructure},
      {"FieldSize", Text::MemberColumnFieldSize},
      {"Comment", Text::MemberColumnComment},
      {"DefaultVal", Text::MemberColumnDefaultValue},
      {"UnitClassIDDisplayDependent", Text::MemberColumnDisplayUnitClass},
      {{}, Text::MemberColumnDataType},
      {{}, Text::ItemColumnIndexText},
  };
  Recordset& members = data.rstabStructMembers;
  Arrange(window, window.tdbS, members, MakeColumns(members, definitions), "tdbS", MemberOrderKey);
  FillUnitClassLists(window.tdbS, data);
  FillStructureLists(window.tdbS, data, TypesOf::Members);
}

// The lists of this grid are fixed and come with the definitions, so nothing is filled from
// project data and no Refresh function covers it.
void DefineGroupGrid(frmtabgridOPC& window) {
  const ColumnDefinitions definitions = {
      {"Name", Text::GroupColumnName},
      {"UpdateRate", Text::GroupColumnSampleTime},
      {"AsyncRead", Text::GroupColumnReadAccess, AsyncValueItems()},
      {"AsyncWrite", Text::GroupColumnWriteAccess, AsyncValueItems()},
      {"Comment", Text::GroupColumnComment},
      {"ActiveMode", Text::GroupColumnActivationMode, ActiveModeValueItems()},
      {"Activation", Text::GroupColumnControlObject, {}, ChooseButton},
      {"PercentDeadband", Text::GroupColumnHysteresis},
      {"TimeBias", Text::GroupColumnTimeBias},
      {"Enabled", Text::GroupColumnActive, CheckBox},
  };
  Recordset& groups = window.ADOOPC.rstabOPCGroups;
  Arrange(window, window.tdbG, groups, MakeColumns(groups, definitions), "tdbG", GroupOrderKey);
}

// To be called after unit classes were added, renamed or removed, since both grids hold lists of
// them. The columns must already be defined.
void RefreshUnitClassLists(frmtabgridOPC& window) {
  FillUnitClassLists(window.tdbI, window.ADOOPC);
  FillUnitClassLists(window.tdbS, window.ADOOPC);
}

// Items and members are filled separately because the types on offer depend on the owner. The
// structure lists are renewed along with them, so a change to the structures calls for this too.
void RefreshDataTypeLists(frmtabgridOPC& window) {
  FillStructureLists(window.tdbI, window.ADOOPC, TypesOf::Items);
  FillStructureLists(window.tdbS, window.ADOOPC, TypesOf::Members);
}

}  // namespace quorvix
