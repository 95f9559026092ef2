#include "platform/sdk/registry.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/core/value.h"
#include "platform/sdk/ini_file.h"

namespace quorvix {

QString InstallationFolder() {
  const QString home = qEnvironmentVariable("QUORVIX_HOME");
  if (!home.isEmpty()) return QDir(home).absolutePath();
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("quorvix");
}

namespace Registry {

QString FilePath() {
  return QDir(InstallationFolder()).filePath("registry.ini");
}

QString SubKey(const QString& keyPath, const QString& name) {
  return keyPath + '\\' + name;
}

QStringList SubKeyNames(const QString& keyPath) {
  const QString prefix = SubKey(keyPath, {});
  QStringList names;
  for (const QString& section : IniFile(FilePath()).GetIniSections()) {
    if (section.startsWith(prefix, Qt::CaseInsensitive)) names << section.sliced(prefix.size());
  }
  return names;
}

QString ReadRegistryValue(const QString& keyPath, const QString& valueName, const QString& defaultValue) {
  return IniFile(FilePath()).ReadIniValue(keyPath, valueName, defaultValue);
}

void WriteRegistryValue(const QString& keyPath, const QString& valueName, const QString& value) {
  IniFile registry(FilePath());
  registry.WriteIniValue(keyPath, valueName, value);
  registry.Save();
}

int InstalledLanguage() {
  const int lcid = Value(ReadRegistryValue(ProductKey, "LCID")).ToInt();
  return lcid > 0 ? lcid : LcidGerman;
}

}  // namespace Registry
}  // namespace quorvix
