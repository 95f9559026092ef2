/*
 * Translates between stored values and the names a column shows for them: one way finds the entry
 * for a value, the other reads typed text back.
 */
#include "platform/ui/grid_column.h"

#include "platform/core/error.h"
#include "platform/core/language.h"
#include "platform/core/text.h"

namespace quorvix {

std::optional<int> ValueList::Find(const Value& value) const {
  const auto item = std::ranges::find_if(items, [&](const ValueItem& entry) {
    // A text entry is compared in text form, so the value need not be a text itself.
    return entry.value.IsText() ? entry.value.ToText() == value.ToText() : entry.value == value;
  });
  if (item != items.end()) return static_cast<int>(item - items.begin());
  return firstIsDefault && !items.empty() ? std::optional(0) : std::nullopt;
}

Value ValueList::FromText(const QString& text) const {
  for (const auto& [value, display] : items) {
    if (SameText(display, text) || value.ToText() == text) return value;
  }
  if (items.empty() || allowsOthers) return text;
  throw Error(ErrorCode::InvalidArgument,
              InUserLanguage("'%1' steht nicht in der Liste", "'%1' is not in the list").arg(text));
}

}  // namespace quorvix
