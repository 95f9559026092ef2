#include "platform/db/key_spelling.h"

namespace quorvix {
namespace {

QChar OtherCase(QChar letter) {
  if (letter.unicode() < 0x80) return letter;
  return letter.isUpper() ? letter.toLower() : letter.toUpper();
}

/// The spellings of a text that survive, letter by letter, the test whether any row begins that way.
QStringList TextSpellings(const QString& text, const std::function<bool(const QString&)>& anyRowBegins) {
  QStringList spellings{text};
  for (qsizetype i = 0; i < text.size() && !spellings.isEmpty(); ++i) {
    if (OtherCase(text[i]) == text[i]) continue;
    for (QString spelling : std::exchange(spellings, {})) {
      for (const QChar letter : {text[i], OtherCase(text[i])}) {
        spelling[i] = letter;
        if (anyRowBegins(spelling.first(i + 1))) spellings << spelling;
      }
    }
  }
  return spellings;
}

}  // namespace

bool HasForeignLetter(const Value& value) {
  return value.IsText() && std::ranges::any_of(value.ToText(), [](QChar c) { return OtherCase(c) != c; });
}

std::vector<Row> KeySpellings(Connection& connection, const TableInfo& table, const IndexInfo& index,
                              const Row& key) {
  std::vector<Row> keys{key};
  QString sql = "SELECT 1 FROM " + QuotedName(table.name) + " WHERE ";
  for (size_t part = 0; part < key.size(); ++part) {
    const QString field = QuotedName(table.fields[index.fields[part]].name);
    if (HasForeignLetter(key[part])) {
      const QString probe = sql + field + " >= ? AND " + field + " < ? LIMIT 1";
      for (Row spelled : std::exchange(keys, {})) {
        const auto anyRowBegins = [&](const QString& prefix) {
          Parameters parameters(spelled.begin(), spelled.begin() + static_cast<ptrdiff_t>(part));
          parameters.insert(parameters.end(), {prefix, EndOfPrefixRange(prefix)});
          return connection.QueryRow(probe, parameters).has_value();
        };
        for (const QString& spelling : TextSpellings(key[part].ToText(), anyRowBegins)) {
          spelled[part] = spelling;
          keys.push_back(spelled);
        }
      }
    }
    sql += field + " = ? AND ";
  }
  return keys;
}

QString EndOfPrefixRange(const QString& prefix) {
  return prefix + QStringView(u"\U0010FFFF").toString();
}

}  // namespace quorvix
