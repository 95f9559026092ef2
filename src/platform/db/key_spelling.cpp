#include "platform/db/key_spelling.h"

#include <QStringBuilder>

#include <span>

namespace quorvix {
namespace {

QChar OtherCase(QChar letter) {
  if (letter.unicode() < 0x80) return letter;
  return letter.isUpper() ? letter.toLower() : letter.toUpper();
}

/// Whether a value holds a letter whose other case SQLite does not know: it folds only ASCII.
bool HasForeignLetter(const Value& value) {
  return value.IsText() && std::ranges::any_of(value.ToText(), [](QChar c) { return OtherCase(c) != c; });
}

/// The text itself, and each spelling that differs from it only in letters up to which some row begins so.
QStringList TextSpellings(const QString& text, const std::function<bool(const QString&)>& anyRowBegins) {
  QStringList spellings{text};
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar other = OtherCase(text[i]);
    if (other == text[i]) continue;
    for (qsizetype known = 0, count = spellings.size(); known < count; ++known) {
      const QString prefix = spellings[known].first(i) + other;
      if (anyRowBegins(prefix)) spellings << prefix + text.sliced(i + 1);
    }
  }
  return spellings;
}

}  // namespace

qsizetype SpelledLength(const QString& text) {
  for (qsizetype length = text.size(); length > 0; --length) {
    if (OtherCase(text[length - 1]) != text[length - 1]) return length;
  }
  return 0;
}

std::optional<QString> FoldedKey(const QString& text) {
  QString key(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar letter = text[i];
    if (letter.unicode() < 0x80) {
      key[i] = letter >= u'A' && letter <= u'Z' ? QChar(letter.unicode() + (u'a' - u'A')) : letter;
      continue;
    }
    const QChar other = OtherCase(letter);
    if (other == letter) {
      key[i] = letter;
    } else if (other.unicode() >= 0x80 && OtherCase(other) == letter) {
      key[i] = std::min(letter, other);
    } else {
      return std::nullopt;
    }
  }
  return key;
}

std::vector<Row> OtherSpellings(Connection& connection, const TableInfo& table, const IndexInfo& index,
                                const Row& key) {
  if (std::ranges::none_of(key, HasForeignLetter)) return {};

  // The query is written only when the answer is not known yet, which is seldom within a run.
  const auto probeOf = [&](size_t part) -> QString {
    QString sql = QStringLiteral("SELECT 1 FROM ") % QuotedName(table.name) % u" WHERE ";
    for (size_t before = 0; before < part; ++before)
      sql += QuotedName(table.fields[index.fields[before]].name) % u" = ? AND ";
    const QString field = QuotedName(table.fields[index.fields[part]].name);
    return sql % field % u" >= ? AND " % field % u" < ? LIMIT 1";
  };

  std::vector<Row> keys{key};
  for (size_t part = 0; part < key.size(); ++part) {
    if (!HasForeignLetter(key[part])) continue;
    const int field = index.fields[part];
    for (Row spelled : std::exchange(keys, {})) {
      const auto anyRowBegins = [&](const QString& prefix) {
        QString probeKey = QString::number(field);
        for (const Value& value : std::span(spelled).first(part)) probeKey += u'\x1f' + value.ToText();
        probeKey += u'\x1f' + prefix;
        return connection.AnyRowBegins(table.name, field, prefix, probeKey, [&] {
          Parameters parameters(spelled.begin(), spelled.begin() + static_cast<ptrdiff_t>(part));
          parameters.insert(parameters.end(), {prefix, EndOfPrefixRange(prefix)});
          return connection.QueryRow(probeOf(part), parameters).has_value();
        });
      };
      for (const QString& spelling : TextSpellings(key[part].ToText(), anyRowBegins)) {
        spelled[part] = spelling;
        keys.push_back(spelled);
      }
    }
  }
  keys.erase(keys.begin());
  return keys;
}

QString EndOfPrefixRange(const QString& prefix) {
  return prefix + QStringLiteral("\U0010FFFF");
}

}  // namespace quorvix
