#include "platform/core/value.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/numbers.h"

namespace quorvix {

double Value::ToDouble() const {
  return Visit(Overloaded{
      [](std::monostate) { return 0.0; },
      [](bool flag) { return flag ? -1.0 : 0.0; },
      [](qint64 number) { return static_cast<double>(number); },
      [](double number) { return number; },
      [](const QString& text) { return LeadingNumber(text); },
  });
}

int Value::ToInt() const {
  const double number = ToDouble();
  // Clamping comes first because ToInt32 throws beyond its range; NaN would pass through the
  // clamp, hence the test before it.
  return std::isnan(number) ? 0 : ToInt32(std::clamp<double>(number, INT_MIN, INT_MAX));
}

qint64 Value::ToInt64() const {
  // A detour through double would lose digits beyond 2^53: 9007199254740993 would come back as
  // 9007199254740992.
  if (const auto* number = std::get_if<qint64>(&data)) return *number;
  const double number = ToDouble();
  // 2^63 itself is past the type, and so is held at its largest.
  constexpr double Past = 9223372036854775808.0;
  if (std::isnan(number)) return 0;
  if (number >= Past) return std::numeric_limits<qint64>::max();
  if (number < -Past) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(RoundHalfEven(number));
}

QString Value::ToText() const {
  return Visit(Overloaded{
      [](std::monostate) { return QString(); },
      [](bool flag) { return QString(flag ? "True" : "False"); },
      [](qint64 number) { return QString::number(number); },
      [](double number) { return RegionalNumber(number); },
      [](const QString& text) { return text.size() == 1 && text[0].isNull() ? QString() : text; },
  });
}

bool operator==(const Value& a, const Value& b) {
  // Null and texts equal only their own kind: the text "1" differs from the number 1, while true
  // equals -1.
  if (a.IsNull() || b.IsNull() || a.IsText() || b.IsText()) return a.data == b.data;
  return a.ToDouble() == b.ToDouble();
}

}  // namespace quorvix
