#pragma once

#include <vector>

#include "platform/db/connection.h"

// The text of an item CSV file: no header, one line for each record, its fields separated by semicolons.

namespace quorvix {

/// A value as the file has it, before any quoting. Numbers follow the regional settings.
QString FieldToCSVText(const FieldInfo& field, const Value& value);
/// An empty text gives 0, false or Null. Numbers may have a point or a comma.
Value CSVTextToFieldValue(const FieldInfo& field, QStringView text);

/// Appends the record with its line end. A text with a semicolon, a quote or a line break is quoted.
void AppendCSVLine(QString& text, const std::vector<FieldInfo>& fields, const Row& record);

/// The fields of one record. They are views into the line, or into a text of its own where quotes had to be
/// taken out, so a line must outlive its fields. Split line after line, it keeps its storage.
class CSVFields {
 public:
  /// Quotes count only in a line in which one follows a semicolon. False if a quote is left open.
  bool Split(QStringView line);
  /// Field 0 alone, which a line without quotes gives without being split.
  QStringView First(QStringView line);

  qsizetype size() const { return std::ssize(fields); }
  QStringView operator[](qsizetype field) const { return fields[field]; }
  /// Makes a field read as another one does.
  void Copy(qsizetype from, qsizetype to) { fields[to] = fields[from]; }

 private:
  std::vector<QStringView> fields;
  QString unquoted;
  std::vector<qsizetype> ends;
};

/// CSVFields::Split, as texts of their own. Nothing if a quote is left open.
std::optional<QStringList> SplitCSVLine(QStringView line);

/// One record of a file; quoted line breaks make it span several lines.
struct CSVLine {
  int number = 0;  ///< of its first line, from 0
  QStringView text;
};

/// Leaves out blank lines. Lines end with CR LF, or with LF in a text that has no CR LF.
/// A line is joined with the following ones only if that gives a well-formed record of so many fields, so a
/// stray quote spoils no line but its own.
std::vector<CSVLine> SplitCSVText(QStringView text, int fieldCount);

/// The number of fields that SplitCSVLine gives.
std::optional<qsizetype> CountCSVFields(QStringView line);

}  // namespace quorvix
