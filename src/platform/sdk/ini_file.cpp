#include "platform/sdk/ini_file.h"

#include <QFile>

#include <algorithm>

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace quorvix {
namespace {

/// Files written here are UTF-8; those that came from Windows are not.
QString Decode(const QByteArray& line) {
  return line.isValidUtf8() ? QString::fromUtf8(line) : FromWindows1252(line);
}

QString OneLine(QString text) {
  return text.replace('\r', ' ').replace('\n', ' ');
}

}  // namespace

IniFile::IniFile(QString filePath) : path(std::move(filePath)) {
  if (!QFile::exists(path)) return;

  const QByteArray content = ReadFile(path);
  if (content.contains("\r\n")) lineEnd = "\r\n";
  QByteArrayList rawLines = content.split('\n');
  if (rawLines.last().isEmpty()) rawLines.removeLast();

  QString section;
  for (QByteArray& bytes : rawLines) {
    if (bytes.endsWith('\r')) bytes.chop(1);
    const QString text = Decode(bytes).remove(QChar::ByteOrderMark).trimmed();
    Line line{.bytes = bytes, .isHeading = text.startsWith('[') && text.endsWith(']')};
    if (line.isHeading) {
      section = text.sliced(1, text.size() - 2).trimmed();
    } else if (const qsizetype equals = text.indexOf('='); equals > 0 && !text.startsWith(';')) {
      line.key = text.first(equals).trimmed();
      line.value = text.sliced(equals + 1).trimmed();
    }
    line.section = section;
    lines.push_back(std::move(line));
  }
}

QStringList IniFile::GetIniSections() const {
  QStringList sections;
  for (const Line& line : lines) {
    if (line.isHeading && !sections.contains(line.section, Qt::CaseInsensitive)) sections << line.section;
  }
  return sections;
}

QStringList IniFile::GetIniKeys(const QString& section) const {
  QStringList keys;
  for (const Line& line : lines) {
    if (!line.key.isEmpty() && SameText(line.section, section)) keys << line.key;
  }
  return keys;
}

QString IniFile::ReadIniValue(const QString& section, const QString& key, const QString& defaultValue) const {
  for (const Line& line : lines) {
    if (!line.key.isEmpty() && SameText(line.key, key) && SameText(line.section, section)) return line.value;
  }
  return defaultValue;
}

void IniFile::WriteIniValue(const QString& section, const QString& key, const QString& value) {
  Line entry{.section = OneLine(section), .key = OneLine(key), .value = OneLine(value)};
  entry.bytes = (entry.key + '=' + entry.value).toUtf8();

  std::optional<size_t> lastOfSection;
  for (size_t i = 0; i < lines.size(); ++i) {
    Line& line = lines[i];
    if (!SameText(line.section, entry.section) || (!line.isHeading && line.key.isEmpty())) continue;
    if (SameText(line.key, entry.key)) {
      line = std::move(entry);
      return;
    }
    lastOfSection = i;
  }
  if (!lastOfSection) {
    lastOfSection = lines.size();
    lines.push_back(
        {.bytes = ('[' + entry.section + ']').toUtf8(), .section = entry.section, .isHeading = true});
  }
  lines.insert(lines.begin() + static_cast<ptrdiff_t>(*lastOfSection) + 1, std::move(entry));
}

void IniFile::DeleteIniSection(const QString& section) {
  std::erase_if(lines, [&](const Line& line) { return SameText(line.section, section); });
}

void IniFile::Save() const {
  QByteArray content;
  for (const Line& line : lines) content += line.bytes + lineEnd;
  ReplaceFile(path, content);
}

}  // namespace quorvix
