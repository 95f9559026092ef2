#include "platform/db/key_spelling.h"

#include <QStringBuilder>

#include <span>
#include <unordered_set>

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

/// Appends FoldedKey of the text; false if it has none.
bool AppendFoldedKey(QString& key, const QString& text) {
  const qsizetype start = key.size();
  key.resize(start + text.size());
  QChar* folded = key.data() + start;
  for (const QChar letter : text) {
    if (letter.unicode() < 0x80) {
      *folded++ = letter >= u'A' && letter <= u'Z' ? QChar(letter.unicode() + (u'a' - u'A')) : letter;
      continue;
    }
    const QChar other = OtherCase(letter);
    if (other == letter) {
      *folded++ = letter;
    } else if (other.unicode() >= 0x80 && OtherCase(other) == letter) {
      *folded++ = std::min(letter, other);
    } else {
      return false;
    }
  }
  return true;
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

/// Whether some row has the key's values in the parts before `part`, and in that part a text that begins with
/// the prefix. Within a transaction the file is asked once for each such question.
bool AnyRowBegins(Connection& connection, const TableInfo& table, const IndexInfo& index, const Row& key,
                  size_t part, const QString& prefix) {
  const int field = index.fields[part];
  QString probeKey = QString::number(field);
  for (const Value& value : std::span(key).first(part)) probeKey += u'\x1f' + value.ToText();
  probeKey += u'\x1f' + prefix;
  return connection.AnyRowBegins(table.name, field, prefix, probeKey, [&] {
    // The query is written only when the answer is not known yet, which is seldom within a run.
    QString sql = QStringLiteral("SELECT 1 FROM ") % QuotedName(table.name) % u" WHERE ";
    for (size_t before = 0; before < part; ++before)
      sql += QuotedName(table.fields[index.fields[before]].name) % u" = ? AND ";
    const QString name = QuotedName(table.fields[field].name);
    sql += name % u" >= ? AND " % name % u" < ? LIMIT 1";
    Parameters parameters(key.begin(), key.begin() + static_cast<ptrdiff_t>(part));
    parameters.insert(parameters.end(), {prefix, EndOfPrefixRange(prefix)});
    return connection.QueryRow(sql, parameters).has_value();
  });
}

}  // namespace

qsizetype SpelledLength(const QString& text) {
  for (qsizetype length = text.size(); length > 0; --length) {
    if (OtherCase(text[length - 1]) != text[length - 1]) return length;
  }
  return 0;
}

std::optional<QString> FoldedKey(const QString& text) {
  QString key;
  key.reserve(text.size());
  if (!AppendFoldedKey(key, text)) return std::nullopt;
  return key;
}

std::vector<Row> OtherSpellings(Connection& connection, const TableInfo& table, const IndexInfo& index,
                                const Row& key) {
  if (std::ranges::none_of(key, HasForeignLetter)) return {};

  std::vector<Row> keys{key};
  for (size_t part = 0; part < key.size(); ++part) {
    if (!HasForeignLetter(key[part])) continue;
    for (Row spelled : std::exchange(keys, {})) {
      const auto anyRowBegins = [&](const QString& prefix) {
        return AnyRowBegins(connection, table, index, spelled, part, prefix);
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

/// A key in another spelling differs from the one added first in some letter, before which both are alike.
/// So only a row that begins so can hold one, and the question whether any does is mostly the same for many
/// keys. The keys of the new rows are compared by a hash of their folded keys, whose rare clash is only a
/// yes too many; a text that has no folded key makes the answer yes.
bool OtherSpellingsPossible(Connection& connection, const TableInfo& table, const IndexInfo& index,
                            std::span<const Row> rows, const std::vector<size_t>& positions) {
  std::vector<size_t> hashes;
  hashes.reserve(rows.size());
  std::unordered_set<QString> asked;
  QString folded;
  QString prefix;
  QString askedLast;
  Row key(positions.size());
  for (const Row& row : rows) {
    const auto isGap = [&](size_t position) { return row[position].IsNull(); };
    if (std::ranges::any_of(positions, isGap)) continue;  // a key with a gap equals no other

    folded.resize(0);
    for (size_t part = 0; part < positions.size(); ++part) {
      const Value& value = row[positions[part]];
      if (!value.IsText()) {
        folded += u'\x1e';
        folded += value.ToText();
        continue;
      }
      const QString text = value.ToText();
      folded += u'\x1f';
      if (!AppendFoldedKey(folded, text)) return true;  // no fold to compare by
      for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar letter = text[i];
        const QChar other = OtherCase(letter);
        if (letter.unicode() < 0x80 || other == letter) continue;

        // Rows that follow each other mostly begin alike, and ask what the row before has asked.
        if (part == 0 && askedLast.size() == i + 1 && askedLast.back() == other &&
            QStringView(askedLast).first(i) == QStringView(text).first(i)) {
          continue;
        }
        prefix.resize(0);
        prefix.append(text.constData(), i).append(other);
        if (part == 0) {
          askedLast = prefix;
          if (asked.contains(prefix)) continue;
          asked.insert(prefix);
        }
        for (size_t before = 0; before < part; ++before) key[before] = row[positions[before]];
        if (AnyRowBegins(connection, table, index, key, part, prefix)) return true;
      }
    }
    hashes.push_back(qHash(folded));
  }
  std::ranges::sort(hashes);
  return std::ranges::adjacent_find(hashes) != hashes.end();
}

QString EndOfPrefixRange(const QString& prefix) {
  return prefix + QStringLiteral("\U0010FFFF");
}

}  // namespace quorvix
