#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/core/text.h"
#include "platform/core/value.h"

namespace quorvix {

struct Property {
  std::function<Value()> get;
  /// Is given a text or a 32-bit integer (true is -1). Throws an Error for a value that it cannot take.
  std::function<void(const Value&)> set;
};

/// What a dotted path such as tdbI.Splits(1).Columns("Name").Width sees of an object: every element but
/// the last names a member, and the last a property. Case does not matter.
struct PropertyObject {
  /// The argument is what stands in parentheses: a number, a text without its quotes, or Null if there are
  /// none. Answers nothing where there is no such object.
  using Member = std::function<std::optional<PropertyObject>(const Value& argument)>;

  std::map<QString, Property, IgnoreCase> properties;
  std::map<QString, Member, IgnoreCase> members;
};

/// The property that a path leads to, if any. A first element "Me" stands for the object itself.
std::optional<Property> FindProperty(const PropertyObject& object, const QString& path);

}  // namespace quorvix
