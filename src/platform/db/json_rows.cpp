#include "platform/db/json_rows.h"

#include <cmath>

namespace quorvix {
namespace {

/// Beyond it, not every whole double is an integer of its own.
constexpr double ExactWholeDoubles = 9007199254740992.0;

bool AppendJsonText(QString& json, const QString& text) {
  json += u'"';
  for (const QChar c : text) {
    if (c.isNull()) return false;
    if (c == u'"' || c == u'\\') {
      json += u'\\';
      json += c;
    } else if (c.unicode() < 0x20) {
      json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    } else {
      json += c;
    }
  }
  json += u'"';
  return true;
}

bool AppendJsonValue(QString& json, const Value& value) {
  return value.Visit(Overloaded{
      [&](std::monostate) {
        json += QLatin1StringView("null");
        return true;
      },
      [&](bool flag) {
        json += flag ? QLatin1StringView("-1") : QLatin1StringView("0");
        return true;
      },
      [&](qint64 number) {
        json += QString::number(number);
        return true;
      },
      [&](double number) {
        // A fraction would come back through the file's own conversion from text, which may differ.
        const bool negativeZero = number == 0 && std::signbit(number);
        if (std::trunc(number) != number || std::abs(number) >= ExactWholeDoubles || negativeZero)
          return false;
        json += QString::number(static_cast<qint64>(number));
        return true;
      },
      [&](const QString& text) { return AppendJsonText(json, text); },
  });
}

}  // namespace

std::optional<QString> JsonRows(const std::vector<Row>& rows) {
  QString json(1, u'[');
  for (const Row& row : rows) {
    json += u'[';
    for (const Value& value : row) {
      if (!AppendJsonValue(json, value)) return std::nullopt;
      json += u',';
    }
    if (!row.empty()) json.chop(1);
    json += QLatin1StringView("],");
  }
  if (!rows.empty()) json.chop(1);
  return json += u']';
}

}  // namespace quorvix
