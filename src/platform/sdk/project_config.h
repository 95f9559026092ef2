#pragma once

#include "platform/sdk/ini_file.h"

namespace quorvix {

/// The file of a project. A name that ends in ".qxs" is that file; any other is looked up in the registry.
QString ProjectFileOf(const QString& projectName);
QString ProjectConfigFileOf(const QString& projectName);

/// The host's settings of one project: an INI file beside the project file. Changes are saved at once.
class ProjectConfig {
 public:
  static ProjectConfig OpenProject(const QString& projectName);

  QStringList Sections() const { return file.GetIniSections(); }
  QStringList Keys(const QString& section) const { return file.GetIniKeys(section); }
  QString ReadConfigValue(const QString& section, const QString& key, const QString& defaultValue = {}) const;
  void WriteConfigValue(const QString& section, const QString& key, const QString& value);
  void DeleteConfigSection(const QString& section);

 private:
  explicit ProjectConfig(const QString& path) : file(path) {}

  IniFile file;
};

}  // namespace quorvix
