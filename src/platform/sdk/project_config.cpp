#include "platform/sdk/project_config.h"

#include <QDir>
#include <QFileInfo>

#include "platform/sdk/registry.h"

namespace quorvix {

QString ProjectFileOf(const QString& projectName) {
  if (projectName.trimmed().endsWith(".qxs", Qt::CaseInsensitive)) return projectName;

  const QString folder =
      Registry::ReadRegistryValue(Registry::SubKey(Registry::ProjectsKey, projectName), "Path");
  return folder + QDir::separator() + projectName + ".qxs";
}

QString ProjectConfigFileOf(const QString& projectName) {
  const QFileInfo project(ProjectFileOf(projectName));
  return project.dir().filePath(project.completeBaseName() + ".ini");
}

ProjectConfig ProjectConfig::OpenProject(const QString& projectName) {
  return ProjectConfig(ProjectConfigFileOf(projectName));
}

QString ProjectConfig::ReadConfigValue(const QString& section, const QString& key,
                                       const QString& defaultValue) const {
  return file.ReadIniValue(section, key, defaultValue);
}

void ProjectConfig::WriteConfigValue(const QString& section, const QString& key, const QString& value) {
  file.WriteIniValue(section, key, value);
  file.Save();
}

void ProjectConfig::DeleteConfigSection(const QString& section) {
  if (!Sections().contains(section, Qt::CaseInsensitive)) return;
  file.DeleteIniSection(section);
  file.Save();
}

}  // namespace quorvix
