/*
 * Describes table fields and decides what each of them can store, once in C++ and once as SQL
 * text. Accept converts a value before it is written, while KeepsInSql and HoldsInSql let a
 * statement judge values that are already stored. Both sides express the same rules, so a changed
 * range or conversion in Converted must be carried into the SQL conditions too. The other
 * functions look up fields and indexes, read a trigger's event from its SQL and quote names.
 */
#include "platform/db/schema.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <cfloat>
#include <cmath>

#include "platform/core/error.h"
#include "platform/core/language.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace quorvix {
namespace {

/// The first part that a declaration contains decides its type.
constexpr std::pair<const char*, FieldType> Declarations[] = {
    {"BOOL", FieldType::Boolean},  {"SMALLINT", FieldType::SmallInt}, {"INT", FieldType::Integer},
    {"SINGLE", FieldType::Single}, {"DOUB", FieldType::Double},       {"REAL", FieldType::Double},
    {"FLOA", FieldType::Double},   {"CHAR", FieldType::Text},         {"TEXT", FieldType::Text},
};

// The length is counted in UTF-16 units, so an emoji uses up two of maxLength. A value of another
// type is measured, and returned, in its text form.
Value AcceptText(const FieldInfo& field, const Value& value) {
  const QString text = value.ToText();
  if (field.maxLength > 0 && text.size() > field.maxLength) {
    throw Error(ErrorCode::TextTooLong,
                InUserLanguage("'%1' fasst höchstens %2 Zeichen", "'%1' holds at most %2 characters")
                    .arg(field.name)
                    .arg(field.maxLength));
  }
  return value.IsText() ? value : text;
}

// The words are tried only after the text has failed to parse as a number, and only for a Boolean:
// "True" gives -1, "False" gives 0.
double NumberIn(const FieldInfo& field, const Value& value) {
  if (!value.IsText()) return value.ToDouble();

  const QString text = value.ToText();
  const auto number = field.type == FieldType::SmallInt ? ParseWord(text) : ParseNumber(text);
  if (number) return *number;
  if (field.type == FieldType::Boolean && SameText(text, "True")) return -1;
  if (field.type == FieldType::Boolean && SameText(text, "False")) return 0;
  throw Error(ErrorCode::TypeMismatch,
              InUserLanguage("'%1' braucht eine Zahl, nicht '%2'", "'%1' needs a number, not '%2'")
                  .arg(field.name, text));
}

// NaN fails the comparison as well, so it ends in FailOverflow just as infinity does.
double Within(double number, double limit) {
  if (std::abs(number) <= limit) return number;
  FailOverflow();
}

}  // namespace

FieldInfo FieldInfo::Declared(const QString& name, const QString& declaration) {
  FieldInfo field{.name = name};
  // The order of the table matters: "SMALLINT" also contains "INT", so its entry has to come
  // first. A declaration without any of the parts leaves the field as Other, which takes values
  // unchanged.
  for (const auto& [part, type] : Declarations) {
    if (!declaration.contains(QLatin1String(part), Qt::CaseInsensitive)) continue;
    field.type = type;
    break;
  }
  // For "VARCHAR(255)" the section after the first bracket is "255)", from which the length is
  // read.
  if (field.type == FieldType::Text) field.maxLength = Value(declaration.section('(', 1)).ToInt();
  return field;
}

// Each Error of the conversion leaves as a refusal. WroteAtOnce relies on that mark to tell a
// value that does not fit from a failure that must go on to the caller.
Value FieldInfo::Accept(const Value& value) const {
  try {
    return Converted(value);
  } catch (const Error& error) {
    throw error.AsRefusal();
  }
}

Value FieldInfo::Converted(const Value& value) const {
  if (value.IsNull() || type == FieldType::Other) return value;
  if (type == FieldType::Text) return AcceptText(*this, value);
  // Stands after the Text case, so blank text stays text in a Text field and becomes Null in the
  // numeric and Boolean ones.
  if (value.IsText() && value.ToText().trimmed().isEmpty()) return {};

  const double number = NumberIn(*this, value);
  switch (type) {
    case FieldType::Boolean: return number != 0;
    case FieldType::SmallInt: return ToInt16(number);
    case FieldType::Integer: return ToInt32(number);
    // Only the range is checked; the double is not rounded to single precision.
    case FieldType::Single: return Within(number, FLT_MAX);
    default: return Within(number, DBL_MAX);
  }
}

QString FieldInfo::HoldsInSql(const QString& column, const QString& parameter) const {
  switch (type) {
    // A Boolean is read as -1 or 0 from any whole number.
    case FieldType::Boolean:
      // A stored 5 gives -(5 <> 0), which is -1, and so matches a parameter that is true. IS,
      // unlike =, also lets Null match Null.
      return QString("(CASE WHEN typeof(%1) = 'integer' THEN -(%1 <> 0) ELSE %1 END) IS %2")
          .arg(column, parameter);
    // Overrides a collation of the column, so that "abc" and "ABC" count as different and a change
    // of case is still written.
    case FieldType::Text: return QString("%1 IS %2 COLLATE BINARY").arg(column, parameter);
    default: return QString("%1 IS %2").arg(column, parameter);
  }
}

/// Compares rather than calls typeof, which costs more when a statement checks many values. A text sorts
/// after every number and before every blob.
QString FieldInfo::KeepsInSql(const QString& column) const {
  // As far as a double holds every whole number, and as far as the two floating types reach.
  const QString wholeNumbers = "BETWEEN -9007199254740992 AND 9007199254740992";
  const QString singles = "BETWEEN -3.4028234663852886e38 AND 3.4028234663852886e38";
  const QString doubles = "BETWEEN -1.7976931348623157e308 AND 1.7976931348623157e308";
  const QString whole = "%1 = CAST(%1 AS INTEGER)";

  QString kept;
  switch (type) {
    // Stricter than HoldsInSql: a stored 5 reads as true, but writing it would store -1, so SQL
    // must not copy it.
    case FieldType::Boolean: kept = "%1 IN (-1, 0)"; break;
    // The comparison with the cast rules out fractions, which an integer field would not store
    // unchanged.
    case FieldType::SmallInt: kept = "%1 BETWEEN -32768 AND 32767 AND " + whole; break;
    case FieldType::Integer: kept = "%1 BETWEEN -2147483648 AND 2147483647 AND " + whole; break;
    case FieldType::Single:
      // A whole number beyond 2^53 may change on its way through a double: 9007199254740993
      // becomes 9007199254740992. Something like 1e30 still passes, because the cast stops at the
      // 64-bit limit and so differs from it.
      kept = "%1 " + singles + " AND (%1 " + wholeNumbers + " OR NOT " + whole + ')';
      break;
    case FieldType::Double: kept = "%1 " + doubles; break;
    case FieldType::Text:
      kept = "%1 >= '' AND %1 < x''";
      // As UTF-8 a text has at least as many bytes as it has letters as UTF-16, and at most twice as many of
      // those as characters.
      if (maxLength > 0) {
        const QString limit = QString::number(maxLength);
        // With a limit of 255, any text of 127 characters passes the first test and 255 ASCII
        // letters pass the second. 200 times "ä" fails both with 400 bytes, although Accept would
        // take it.
        kept += " AND (2 * length(%1) <= " + limit + " OR length(CAST(%1 AS BLOB)) <= " + limit + ')';
      }
      break;
    case FieldType::Other: kept = "%1 < x''"; break;
  }
  // The column is put in last, for every %1 of the joined parts. Null is kept because Converted
  // passes it through.
  return QString("(%1 IS NULL OR " + kept + ')').replace("%1", column);
}

// The pointer leads into indexes and is valid only as long as that vector is not changed.
const IndexInfo* TableInfo::FindIndex(const QString& indexName) const {
  for (const IndexInfo& index : indexes) {
    if (SameText(index.name, indexName)) return &index;
  }
  return nullptr;
}

bool TableInfo::InUniqueIndex(int field) const {
  return std::ranges::any_of(indexes, [field](const IndexInfo& index) {
    return index.unique && std::ranges::find(index.fields, field) != index.fields.end();
  });
}

bool TableInfo::AnyInUniqueIndex(const std::vector<int>& fields) const {
  return std::ranges::any_of(fields, [this](int field) { return InUniqueIndex(field); });
}

// The name is matched as a whole, quoted or not, before the event is looked for, so a trigger
// called "on delete" AFTER INSERT counts as an insert trigger.
TriggeredWrites WritesFollowedBy(const QString& triggerSql) {
  // CREATE [TEMP] TRIGGER [IF NOT EXISTS] name [BEFORE|AFTER|INSTEAD OF] event ON table
  static const QRegularExpression head(
      R"(^\s*CREATE\s+(?:TEMP(?:ORARY)?\s+)?TRIGGER\s+(?:IF\s+NOT\s+EXISTS\s+)?)"
      R"((?:"(?:[^"]|"")*"|`(?:[^`]|``)*`|\[[^\]]*\]|[^\s"`\[]+)\s+)"
      R"((?:BEFORE\s+|AFTER\s+|INSTEAD\s+OF\s+)?(DELETE|INSERT|UPDATE)\b)",
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = head.match(triggerSql);
  // Unreadable SQL counts as following every write, so that no trigger is overlooked.
  if (!match.hasMatch()) return {.insert = true, .update = true, .remove = true};
  const QString event = match.captured(1).toUpper();
  return {.insert = event == u"INSERT", .update = event == u"UPDATE", .remove = event == u"DELETE"};
}

// The lengths are compared first, which spares the comparison of letters for names that cannot
// match. If several fields match, the first position is returned.
std::optional<int> FindField(const std::vector<FieldInfo>& fields, QAnyStringView name) {
  const auto hasName = [name](const FieldInfo& field) {
    return name.visit(Overloaded{
        [&](QStringView view) { return view.size() == field.name.size() && SameText(field.name, view); },
        // Names in the source are ASCII, which compares fastest as Latin-1.
        [&](auto view) {
          return view.size() == field.name.size() &&
                 field.name.compare(QLatin1String(view.data(), view.size()), Qt::CaseInsensitive) == 0;
        },
    });
  };
  const auto field = std::ranges::find_if(fields, hasName);
  if (field == fields.end()) return std::nullopt;
  return static_cast<int>(field - fields.begin());
}

// A backtick inside the name is doubled so that it does not end the name early: a`b becomes
// `a``b`.
QString QuotedName(QString name) {
  // Unlike double quotes, these never make a text of an unknown name.
  return u'`' % name.replace(u'`', QLatin1StringView("``")) % u'`';
}

}  // namespace quorvix
