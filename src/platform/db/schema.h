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

/// The writes of a table that a trigger of the file follows.
struct TriggeredWrites {
  bool insert = false;
  bool update = false;
  bool remove = false;

  bool Any() const { return insert || update || remove; }
};

struct TableInfo {
  QString name;
  std::vector<FieldInfo> fields;
  std::vector<IndexInfo> indexes;
  TriggeredWrites triggers;

  /// Null if the table has no such index.
  const IndexInfo* FindIndex(const QString& indexName) const;
  /// Whether the field is part of a unique index: a write of it may then be refused for a key taken, which
  /// only a write of one row tells apart from others.
  bool InUniqueIndex(int field) const;
  bool AnyInUniqueIndex(const std::vector<int>& fields) const;
};

/// Which write a trigger follows, from its SQL; every write where the text does not say.
TriggeredWrites WritesFollowedBy(const QString& triggerSql);

/// The position of a field; its name is compared without regard to case.
std::optional<int> FindField(const std::vector<FieldInfo>& fields, QAnyStringView name);

/// The name of a table, field or index as it stands in SQL.
QString QuotedName(QString name);

}  // namespace quorvix
