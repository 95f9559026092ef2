#pragma once

#include <QString>

#include <vector>

namespace quorvix {

/// The codes in the field "DataType" of items and structure members: OPC's variant types, and a bit.
namespace DataTypeCode {
inline constexpr int NotDefined = 0;
inline constexpr int I2 = 2;
inline constexpr int I4 = 3;
inline constexpr int R4 = 4;
inline constexpr int R8 = 5;
inline constexpr int Currency = 6;
inline constexpr int Date = 7;
inline constexpr int String = 8;
inline constexpr int Bool = 11;
inline constexpr int Variant = 12;  ///< stored for a structure type, beside its "StructID"
inline constexpr int Decimal = 14;
inline constexpr int I1 = 16;
inline constexpr int UI1 = 17;
inline constexpr int UI2 = 18;
inline constexpr int UI4 = 19;
inline constexpr int Int = 22;
inline constexpr int UInt = 23;
inline constexpr int Bit = 256;
}  // namespace DataTypeCode

/// The table of data types. Their texts are the same in every language.
namespace CVT_Types {

/// The codes on offer, in the order in which lists show them.
std::vector<int> QXDataTypesItems();
std::vector<int> QXDataTypesStructmembers();

/// "NOT DEFINED" for an unknown code.
QString GetTextFromID(int code);
/// Ignores case; 0 for an unknown text.
int GetIDFromText(const QString& text);

}  // namespace CVT_Types

/// The fields "DataType" and "StructID" of a row, which lists of data types show as one value.
struct CombinedDataType {
  /// A structure is listed as this plus its ID.
  static constexpr int StructureBase = 0x10000;

  int DataType = DataTypeCode::NotDefined;
  int StructID = 0;

  static CombinedDataType FromListValue(int value);
  int ListValue() const;

  bool operator==(const CombinedDataType&) const = default;
};

}  // namespace quorvix
