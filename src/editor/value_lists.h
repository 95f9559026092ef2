#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/grid_column.h"
#include "services/texts.h"

// The value lists of the editor's columns.
namespace quorvix {

class ADOOPCDesigner;
class CDBLanguages;
class CSimulationFunctions;

/// 0 under the first text, then the names of the rows that the filter leaves, by their IDs.
void FillValueItemsFromRecordset(GridColumn& column, Recordset& rs, Text firstText,
                                 const FieldValues& filter = {});

enum class TypesOf { Items, Members };
/// The plain types, then the project's structures.
void FillDataTypeValueItems(GridColumn& column, ADOOPCDesigner& data, TypesOf owners);

ValueList AccessRightsValueItems();
ValueList DefaultModeValueItems();
ValueList SimulationValueItems(const CSimulationFunctions& catalogue);
ValueList YesNoValueItems();
ValueList AsyncValueItems();
ValueList ActiveModeValueItems();
/// The LCIDs themselves, sorted; other numbers may be typed.
ValueList LanguageValueItems(const CDBLanguages& languages);

}  // namespace quorvix
