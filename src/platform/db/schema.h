#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "platform/core/value.h"

namespace quorvix {

enum class FieldType { Boolean, SmallInt, Integer, Single, Double, Text, Other };

struct FieldInfo {
  QString name;
  FieldType type = FieldType::Other;
  int maxLength = 0;  ///< of a text; 0 for no limit

  /// Takes type and length from a declaration such as "VARCHAR(255)".
  static FieldInfo Declared(const QString& name, const QString& declaration);

  /// The value as this field stores it. One that the field cannot hold is refused, not cut.
  /// For a number, a text must be a number as a whole; an empty one is Null.
  Value Accept(const Value& value) const;
  /// An SQL condition on a column of this field: that the value which it holds is what a write of that value
  /// would store, so that SQL may copy it as it is. It holds for a few values fewer than that: for a text
  /// near its limit that is not ASCII, which is dear to measure as Accept does.
  QString KeepsInSql(const QString& column) const;
  /// An SQL condition that a column of this field holds what the parameter does, as Value compares them,
  /// where the parameter is a value that Accept gave: a write of it would then change nothing.
  QString HoldsInSql(const QString& column, const QString& parameter) const;

 private:
  Value Converted(const Value& value) const;
};

struct IndexInfo {
  QString name;             ///< without the table's name in front
  std::vector<int> fields;  ///< positions in the table
  bool unique = false;
};

struct TableInfo {
  QString name;
  std::vector<FieldInfo> fields;
  std::vector<IndexInfo> indexes;

  /// Null if the table has no such index.
  const IndexInfo* FindIndex(const QString& indexName) const;
};

/// The position of a field; its name is compared without regard to case.
std::optional<int> FindField(const std::vector<FieldInfo>& fields, QAnyStringView name);

/// The name of a table, field or index as it stands in SQL.
QString QuotedName(QString name);

}  // namespace quorvix
