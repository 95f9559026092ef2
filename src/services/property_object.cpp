/*
 * Follows a dotted path from object to object, one element per call of Walk, until the last
 * element names a property. A step that finds nothing ends the search with an empty result rather
 * than an error.
 */
#include "services/property_object.h"

#include <QStringList>

namespace quorvix {
namespace {

// Columns("Name") gives the text Name, Splits(1) the number 1, and an element without parentheses
// Null.
Value ArgumentOf(const QString& element) {
  const qsizetype open = element.indexOf('(');
  if (open < 0 || !element.endsWith(')')) return {};

  const QString argument = element.chopped(1).sliced(open + 1).trimmed();
  if (argument.size() >= 2 && argument.startsWith('"')) return argument.chopped(1).sliced(1);
  return Value(argument).ToInt();
}

std::optional<Property> Walk(const PropertyObject& object, QStringList elements) {
  const QString element = elements.takeFirst();
  if (elements.isEmpty()) {
    const auto property = object.properties.find(element);
    // The property is copied out, because the object it was found in may be a temporary of the
    // calling Walk.
    return property != object.properties.end() ? std::optional(property->second) : std::nullopt;
  }

  const auto member = object.members.find(element.section('(', 0, 0));
  if (member == object.members.end()) return std::nullopt;
  const std::optional<PropertyObject> next = member->second(ArgumentOf(element));
  return next ? Walk(*next, std::move(elements)) : std::nullopt;
}

}  // namespace

std::optional<Property> FindProperty(const PropertyObject& object, const QString& path) {
  QStringList elements = path.split('.');
  // "Me" is dropped only if something follows it; alone it is looked up as a property.
  if (elements.size() > 1 && SameText(elements.first(), "Me")) elements.removeFirst();
  return Walk(object, std::move(elements));
}

}  // namespace quorvix
