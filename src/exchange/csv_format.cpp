/*
 * Converts between records and lines of semicolon-separated text, in both directions. For writing,
 * `AppendCSVLine` formats each field by its type and quotes it where needed. For reading,
 * `SplitCSVText` first cuts a text into records, which may span several lines, and `CSVFields`
 * then splits one record into views. Lines in which no quote follows a separator take a short path
 * that copies nothing.
 */
#include "exchange/csv_format.h"

#include <array>
#include <charconv>

#include "platform/core/numbers.h"

namespace quorvix {
namespace {

constexpr QChar Separator = u';';
constexpr QChar Quote = u'"';
constexpr QStringView LineEnd = u"\r\n";

bool NeedsQuotes(QStringView text) {
  return std::ranges::any_of(
      text, [](QChar c) { return c == Separator || c == Quote || c == u'\r' || c == u'\n'; });
}

bool UsesQuotes(QStringView line) {
  // A quote counts as such only in a line where one directly follows a separator. In `5;3" pipe`
  // it is an ordinary character, and the second field is `3" pipe`. The first test is merely a
  // quick way out.
  return line.contains(Quote) && line.contains(u";\"");
}

/// The length of the record that the text begins with, if it has so many fields and quotes only whole ones.
std::optional<qsizetype> WellFormedLength(QStringView text, int fieldCount, QStringView lineEnd) {
  qsizetype place = 0;
  const auto isAt = [&](QChar character) { return place < text.size() && text[place] == character; };
  const auto isAtLineEnd = [&] { return place == text.size() || text.sliced(place).startsWith(lineEnd); };

  for (int field = 1;; ++field, ++place) {
    if (!isAt(Quote)) {
      while (!isAtLineEnd() && !isAt(Separator) && !isAt(Quote)) ++place;
    } else {
      // A doubled quote reads like two quoted texts in a row.
      while (isAt(Quote)) {
        // The search for the closing quote runs across line ends, which lets a record continue on
        // the next line. For three fields in `1;"a\r\nb";2`, the second starts at 2, its closing
        // quote is at 7, and the record's length is 10.
        const qsizetype closing = text.indexOf(Quote, place + 1);
        if (closing < 0) return std::nullopt;
        place = closing + 1;
      }
    }
    if (field == fieldCount) return isAtLineEnd() ? std::optional(place) : std::nullopt;
    if (!isAt(Separator)) return std::nullopt;
  }
}

bool LeavesQuoteOpen(QStringView line) {
  // A doubled quote adds two and does not change the parity: `5;"a""b` has three quotes and is
  // open.
  return UsesQuotes(line) && line.count(Quote) % 2 != 0;
}

/// Most fields hold a whole number, which is written without making a text of it first.
bool AppendInteger(QString& text, const Value& value) {
  return value.Visit(Overloaded{[&](qint64 number) {
                                  // The longest qint64, the smallest negative one, takes 20
                                  // characters, so the buffer always suffices.
                                  std::array<char, 24> digits;
                                  const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
                                  text += QLatin1StringView(digits.data(), end);
                                  return true;
                                },
                                [](const auto&) { return false; }});
}

}  // namespace

QString FieldToCSVText(const FieldInfo& field, const Value& value) {
  if (field.type == FieldType::Other) return {};
  if (field.type == FieldType::Boolean) return value.ToBool() ? QStringLiteral("-1") : QStringLiteral("0");
  if (field.type == FieldType::Single && value.IsDouble())
    return RegionalNumber(value.ToDouble(), SingleDigits);
  return value.ToText();
}

Value CSVTextToFieldValue(const FieldInfo& field, QStringView text) {
  switch (field.type) {
    case FieldType::Other: return {};
    // Empty text becomes a default Value, not an empty string.
    case FieldType::Text: return text.isEmpty() ? Value() : text.toString();
    // Any number but 0 is true, so both the "-1" of an export and a "1" are accepted.
    case FieldType::Boolean: return LeadingDecimal(text) != 0;
    default: return LeadingDecimal(text);
  }
}

void AppendCSVLine(QString& text, const std::vector<FieldInfo>& fields, const Row& record) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += Separator;
    // Booleans must not take the integer path: one stored as 1 has to be written as -1. `record`
    // needs a value for each entry of `fields`.
    if (fields[i].type != FieldType::Other && fields[i].type != FieldType::Boolean &&
        AppendInteger(text, record[i]))
      continue;
    QString field = FieldToCSVText(fields[i], record[i]);
    // `a"b;c` becomes `"a""b;c"`.
    if (NeedsQuotes(field)) field = Quote + field.replace(Quote, QString(2, Quote)) + Quote;
    text += field;
  }
  text += LineEnd;
}

bool CSVFields::Split(QStringView line) {
  fields.clear();
  if (!UsesQuotes(line)) {
    for (qsizetype start = 0;;) {
      const qsizetype end = line.indexOf(Separator, start);
      // These views point into the caller's line, which must stay alive as long as the fields are
      // used.
      fields.push_back(line.sliced(start, (end < 0 ? line.size() : end) - start));
      if (end < 0) return true;
      start = end + 1;
    }
  }
  if (LeavesQuoteOpen(line)) return false;

  unquoted.clear();
  ends.clear();
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == Separator && !quoted) {
      ends.push_back(unquoted.size());
    } else if (line[i] != Quote) {
      unquoted += line[i];
    } else if (quoted && line.sliced(i + 1).startsWith(Quote)) {
      unquoted += line[++i];
    } else {
      quoted = !quoted;
    }
  }
  ends.push_back(unquoted.size());
  // Only now, with the text complete, do views into it stay valid.
  for (qsizetype start = 0; const qsizetype end : ends) {
    fields.push_back(QStringView(unquoted).sliced(start, end - start));
    start = end;
  }
  return true;
}

QStringView CSVFields::First(QStringView line) {
  if (UsesQuotes(line)) return Split(line) ? fields[0] : QStringView();
  const qsizetype end = line.indexOf(Separator);
  return end < 0 ? line : line.first(end);
}

std::optional<QStringList> SplitCSVLine(QStringView line) {
  CSVFields fields;
  if (!fields.Split(line)) return std::nullopt;
  // Copies, because the views may point into the local `fields`.
  QStringList texts;
  texts.reserve(fields.size());
  for (qsizetype i = 0; i < fields.size(); ++i) texts << fields[i].toString();
  return texts;
}

std::optional<qsizetype> CountCSVFields(QStringView line) {
  if (!UsesQuotes(line)) return line.count(Separator) + 1;
  CSVFields fields;
  return fields.Split(line) ? std::optional(fields.size()) : std::nullopt;
}

std::vector<CSVLine> SplitCSVText(QStringView text, int fieldCount) {
  // One CRLF anywhere makes CRLF the line end, and a lone line feed then stays part of its line.
  const QStringView lineEnd = text.contains(LineEnd) ? LineEnd : u"\n";
  std::vector<CSVLine> lines;
  for (int number = 0; !text.isEmpty(); ++number) {
    CSVLine line{number, text.left(text.indexOf(lineEnd))};
    if (LeavesQuoteOpen(line.text)) {
      // If the open quote leads to no well-formed record, only this one line is taken, so that a
      // stray quote cannot swallow the lines after it.
      line.text = text.first(WellFormedLength(text, fieldCount, lineEnd).value_or(line.text.size()));
      // Keeps the numbers true to the text: a record at 0 with one line end inside is followed by
      // number 2. Blank lines are left out below but counted too.
      number += static_cast<int>(line.text.count(lineEnd));
    }
    if (!line.text.trimmed().isEmpty()) lines.push_back(line);
    text = text.mid(line.text.size() + lineEnd.size());
  }
  return lines;
}

}  // namespace quorvix
