/*
 * Builds the lists that translate stored values into the texts of a grid column. Some lists are
 * fixed sets of codes with texts from the resources, others are read from the project's tables,
 * the simulation catalogue or the languages. The two Fill functions put their list into the column
 * themselves, while the others return it to the caller.
 */
#include "editor/value_lists.h"

#include "model/data_environment.h"
#include "model/data_types.h"
#include "model/field_codes.h"
#include "model/languages.h"
#include "model/recordset_services.h"
#include "model/simulation_functions.h"

namespace quorvix {
namespace {

ValueItem Entry(const Value& value, Text display) {
  return {value, GetResourceText(display)};
}

// Lets the lists below name enum codes directly; the list entry holds the code as a plain number.
template <typename Code>
requires std::is_enum_v<Code> ValueItem Entry(Code code, Text display) {
  return Entry(static_cast<int>(code), display);
}

}  // namespace

void FillValueItemsFromRecordset(GridColumn& column, Recordset& rs, Text firstText,
                                 const FieldValues& filter) {
  ValueList list{Presentation::ComboBox, {Entry(0, firstText)}, true};
  for (const auto& [id, name] : ListRecords(rs, filter)) list.items.push_back({id, name});
  // Assigned once the list is complete, so a failure while reading the records leaves the column
  // with its former list.
  column.ValueItems = std::move(list);
}

void FillDataTypeValueItems(GridColumn& column, ADOOPCDesigner& data, TypesOf owners) {
  ValueList list{.presentation = Presentation::ComboBox, .firstIsDefault = true};
  for (const int code :
       owners == TypesOf::Items ? CVT_Types::QXDataTypesItems() : CVT_Types::QXDataTypesStructmembers()) {
    list.items.push_back({code, CVT_Types::GetTextFromID(code)});
  }
  for (const auto& [id, name] : ListRecords(data.rsOPCStructDefs)) {
    // A structure has no type code of its own. Its ID is combined with the Variant code into one
    // number, so that a single column can hold either a plain type or a structure.
    list.items.push_back({CombinedDataType{DataTypeCode::Variant, id}.ListValue(), name});
  }
  column.ValueItems = std::move(list);
}

ValueList AccessRightsValueItems() {
  return {Presentation::ComboBox,
          {Entry(AccessRights::Read, Text::AccessRead), Entry(AccessRights::Write, Text::AccessWrite),
           Entry(AccessRights::ReadWrite, Text::AccessReadWrite),
           Entry(AccessRights::ReadOnce, Text::AccessReadOnce)}};
}

ValueList DefaultModeValueItems() {
  // The position in this array is the number of the bit, so a change of order would give the
  // stored modes other texts.
  constexpr std::array MarkOfBit{Text::MarkSendToItem, Text::MarkSendToServer, Text::MarkSendOnInit,
                                 Text::MarkSendOnError, Text::MarkSendOnExit};
  ValueList list{Presentation::Text, {Entry(0, Text::NoDefaultValue)}};
  // Runs through every combination of the five bits, from 1 to 31; 0 has its own entry above. Mode
  // 5 has bits 0 and 2 set and so joins the marks for sending to the item and on init.
  for (int mode = 1; mode < 1 << MarkOfBit.size(); ++mode) {
    QString marks;
    for (size_t bit = 0; bit < MarkOfBit.size(); ++bit) {
      // The shift binds tighter than the "and", so this tests `mode & (1 << bit)`.
      if (mode & 1 << bit) marks += GetResourceText(MarkOfBit[bit]);
    }
    list.items.push_back({mode, marks.mid(1)});  // each mark begins with a backslash
  }
  return list;
}

ValueList SimulationValueItems(const CSimulationFunctions& catalogue) {
  ValueList list{Presentation::ComboBox};
  for (const auto& [key, name] : catalogue.GetFunctions()) list.items.push_back({key, name});
  return list;
}

ValueList YesNoValueItems() {
  return {Presentation::ComboBox, {Entry(false, Text::No), Entry(true, Text::Yes)}, true};
}

ValueList AsyncValueItems() {
  return {Presentation::ComboBox, {Entry(false, Text::Synchronous), Entry(true, Text::Asynchronous)}};
}

ValueList ActiveModeValueItems() {
  return {Presentation::ComboBox,
          {Entry(ActiveMode::Automatic, Text::ActivationAutomatic),
           Entry(ActiveMode::ControlVariable, Text::ActivationByVariable),
           Entry(ActiveMode::Application, Text::ActivationByApplication),
           Entry(ActiveMode::Always, Text::ActivationAlways)},
          true};
}

ValueList LanguageValueItems(const CDBLanguages& languages) {
  ValueList list{.presentation = Presentation::ComboBox, .allowsOthers = true};
  for (const CDBLanguage& language : languages)
    list.items.push_back({language.LCID, QString::number(language.LCID)});
  // Compared as numbers: 1033 comes before 10249, which a comparison of the texts would turn
  // round.
  std::ranges::sort(list.items, {}, [](const ValueItem& item) { return item.value.ToInt(); });
  return list;
}

}  // namespace quorvix
