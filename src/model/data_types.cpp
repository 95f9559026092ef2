/*
 * Translates between data type codes and their texts through one constant table, and packs a type
 * code and a structure ID into the single value that lists use.
 */
#include "model/data_types.h"

#include <algorithm>
#include <limits>

#include "platform/core/text.h"

namespace quorvix {
namespace {

struct TypeRow {
  int code;
  const char* text;
  bool forItems;
  bool forMembers;
};

// The order of rows is the order in which lists offer them, and the first row must stay "NOT
// DEFINED", since GetTextFromID falls back on it.
constexpr TypeRow Types[] = {
    {DataTypeCode::NotDefined, "NOT DEFINED", true, true},
    {DataTypeCode::I2, "VT_I2", true, true},
    {DataTypeCode::I4, "VT_I4", true, true},
    {DataTypeCode::R4, "VT_R4", true, true},
    {DataTypeCode::R8, "VT_R8", true, true},
    {DataTypeCode::Currency, "VT_CY", false, false},
    {DataTypeCode::Date, "VT_DATE", true, true},
    {DataTypeCode::String, "VT_BSTR", true, true},
    {DataTypeCode::Bool, "VT_BOOL", true, true},
    {DataTypeCode::Variant, "VT_VARIANT", false, false},
    {DataTypeCode::Decimal, "VT_DEZIMAL", false, false},
    {DataTypeCode::I1, "VT_I1", true, true},
    {DataTypeCode::UI1, "VT_UI1", true, true},
    {DataTypeCode::UI2, "VT_UI2", true, true},
    {DataTypeCode::UI4, "VT_UI4", true, true},
    {DataTypeCode::Int, "VT_INT", false, false},
    {DataTypeCode::UInt, "VT_UINT", false, false},
    {DataTypeCode::Bit, "VT_BIT", false, true},
};

// The member pointer selects the column to test, so that both lists share one loop.
std::vector<int> CodesWhere(bool TypeRow::*offered) {
  std::vector<int> codes;
  for (const TypeRow& type : Types) {
    if (type.*offered) codes.push_back(type.code);
  }
  return codes;
}

}  // namespace

std::vector<int> CVT_Types::QXDataTypesItems() {
  return CodesWhere(&TypeRow::forItems);
}

std::vector<int> CVT_Types::QXDataTypesStructmembers() {
  return CodesWhere(&TypeRow::forMembers);
}

QString CVT_Types::GetTextFromID(int code) {
  const auto* found = std::ranges::find(Types, code, &TypeRow::code);
  return found != std::end(Types) ? found->text : Types[0].text;
}

int CVT_Types::GetIDFromText(const QString& text) {
  const auto* found =
      std::ranges::find_if(Types, [&](const TypeRow& type) { return SameText(type.text, text); });
  return found != std::end(Types) ? found->code : DataTypeCode::NotDefined;
}

// 65541 becomes Variant with structure 5. 65536 itself stays a plain code, because structure ID 0
// means no structure.
CombinedDataType CombinedDataType::FromListValue(int value) {
  if (value > StructureBase) return {DataTypeCode::Variant, value - StructureBase};
  return {value, 0};
}

int CombinedDataType::ListValue() const {
  // The data type is dropped here, and FromListValue restores it as Variant. IDs above 2147418111
  // are capped so that the sum cannot overflow; they all share the highest list value.
  if (StructID == 0) return DataType;
  // A damaged file may hold any ID.
  return StructureBase + std::min(StructID, std::numeric_limits<int>::max() - StructureBase);
}

}  // namespace quorvix
