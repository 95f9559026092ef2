#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace quorvix {

/// An INI file, read once and changed in memory. Sections and keys are found without regard to case.
/// Lines that are not changed, comments and damaged ones included, are written back as they were.
class IniFile {
 public:
  /// A missing file is an empty one; an unreadable file is a failure.
  explicit IniFile(QString path);

  QStringList GetIniSections() const;
  QStringList GetIniKeys(const QString& section) const;
  QString ReadIniValue(const QString& section, const QString& key, const QString& defaultValue = {}) const;

  /// Line breaks become blanks, so that no text can add lines of its own.
  void WriteIniValue(const QString& section, const QString& key, const QString& value);
  void DeleteIniSection(const QString& section);

  /// Replaces the file atomically.
  void Save() const;

 private:
  struct Line {
    QByteArray bytes;
    QString section;
    QString key;  ///< empty for a line that is no entry
    QString value;
    bool isHeading = false;
  };

  QString path;
  QByteArray lineEnd = "\n";
  std::vector<Line> lines;
};

}  // namespace quorvix
