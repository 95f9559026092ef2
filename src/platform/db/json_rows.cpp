/*
 * Builds JSON array text by appending to one string, element by element. Each value is checked as
 * it is appended, and a single refusal gives up the whole list of rows. The list builders put a
 * comma after each element and chop the last one, so an empty list gives `[]`.
 */
#include "platform/db/json_rows.h"

#include <cmath>

namespace quorvix {
namespace {

/// Beyond it, not every whole double is an integer of its own.
constexpr double ExactWholeDoubles = 9007199254740992.0;

bool AppendJsonText(QString& json, const QString& text) {
  if (!text.isValidUtf16()) return false;
  const auto plain = [](QChar c) { return c.unicode() >= 0x20 && c != u'"' && c != u'\\'; };
  json += u'"';
  if (std::ranges::all_of(text, plain)) {
    json += text;  // the most, at once
  } else {
    for (const QChar c : text) {
      if (plain(c)) {
        json += c;
      } else if (c.isNull()) {
        // The text is left with its quote open, so a caller that gets false must discard what it
        // has built.
        return false;
      } else if (c.unicode() < 0x20) {
        json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
      } else {
        json += u'\\';
        json += c;
      }
    }
  }
  json += u'"';
  return true;
}

}  // namespace

bool AppendJson(QString& json, const Value& value) {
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
        // 2.0 passes as 2, while 2.5 fails the first test, as does NaN, which differs even from
        // itself. Infinity equals its own truncation and is stopped by the size limit. Negative
        // zero would lose its sign as an integer.
        const bool negativeZero = number == 0 && std::signbit(number);
        if (std::trunc(number) != number || std::abs(number) >= ExactWholeDoubles || negativeZero)
          return false;
        json += QString::number(static_cast<qint64>(number));
        return true;
      },
      [&](const QString& text) { return AppendJsonText(json, text); },
  });
}

std::optional<QString> JsonRows(const std::vector<Row>& rows) {
  QString json(1, u'[');
  for (const Row& row : rows) {
    json += u'[';
    for (const Value& value : row) {
      if (!AppendJson(json, value)) return std::nullopt;
      json += u',';
    }
    // An empty row has no comma at its end, and chopping would take its opening bracket.
    if (!row.empty()) json.chop(1);
    json += QLatin1StringView("],");
  }
  if (!rows.empty()) json.chop(1);
  return json += u']';
}

QString IdList(const std::vector<qint64>& ids) {
  QString json(1, u'[');
  json.reserve(std::ssize(ids) * 7 + 2);
  for (const qint64 id : ids) json += QString::number(id) + u',';
  if (!ids.empty()) json.chop(1);
  return json += u']';
}

}  // namespace quorvix
