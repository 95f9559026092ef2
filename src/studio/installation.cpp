/*
 * Creates the installation folder with its registry values and files, and on later runs fills in
 * whatever is missing. SetUpInstallation makes the folder first, then writes the language, the
 * locations and the sample driver, and copies the built-in files last. Two helpers divide the
 * values: a default is written when there is none, a location whenever it differs.
 * InstallSampleProject treats the sample's folder, registration and file in the same way, so it
 * can be called repeatedly.
 */
#include "studio/installation.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLocale>

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/sdk/project_config.h"
#include "platform/sdk/registry.h"
#include "studio/project_creation.h"
#include "studio/studio_text.h"

namespace quorvix {
namespace {

constexpr auto BuiltInFiles = ":/studio/installation";
constexpr auto SampleName = "Sample";

void MakeFolder(const QString& path) {
  if (!QDir().mkpath(path))
    throw Error(ErrorCode::InputOutput,
                StudioText("Der Ordner '%1' kann nicht angelegt werden", "Could not create the folder '%1'")
                    .arg(path));
}

// An empty value counts as missing, so a default also fills in for one that was cleared.
void RegisterDefault(const QString& keyPath, const QString& valueName, const QString& value) {
  if (Registry::ReadRegistryValue(keyPath, valueName).isEmpty())
    Registry::WriteRegistryValue(keyPath, valueName, value);
}

/// For values that say where the installation is, and must follow it when it is moved or copied.
void RegisterLocation(const QString& keyPath, const QString& valueName, const QString& path) {
  if (Registry::ReadRegistryValue(keyPath, valueName) != path)
    Registry::WriteRegistryValue(keyPath, valueName, path);
}

void RegisterSampleDriver() {
  const QString key = Registry::SubKey(Registry::DriversKey, "SerialLink");
  RegisterDefault(key, "Name", "SerialLink.bin");
  RegisterDefault(key, "Description", StudioText("Serielle Kopplung", "Serial line"));
  // Follows the program's folder, while a Name or Description that was changed is kept.
  RegisterLocation(key, "Path", QCoreApplication::applicationDirPath());
}

int SystemLanguage() {
  // Just the first of the preferred languages counts: "de-AT" gives German, but "fr" followed by
  // "de" gives English. An empty list yields an empty string and so English as well.
  return QLocale::system().uiLanguages().value(0).startsWith("de") ? LcidGerman : LcidEnglish;
}

void CopyBuiltInFiles(const QDir& home) {
  const QDir builtIn(BuiltInFiles);
  for (QDirIterator files(BuiltInFiles, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString source = files.next();
    const QFileInfo target(home, builtIn.relativeFilePath(source));
    // Each file is judged on its own: a deleted one comes back on the next run, an edited one
    // stays.
    if (target.exists()) continue;
    MakeFolder(target.path());
    ReplaceFile(target.filePath(), ReadFile(source));
  }
}

}  // namespace

void SetUpInstallation(std::optional<int> language) {
  const QDir home(InstallationFolder());
  MakeFolder(home.path());

  // Has to come before the default, which then finds LCID filled and leaves it alone.
  if (language) Registry::WriteRegistryValue(Registry::ProductKey, "LCID", QString::number(*language));
  RegisterDefault(Registry::ProductKey, "LCID", QString::number(SystemLanguage()));
  RegisterLocation(Registry::CompanyKey, "Common", home.path());
  RegisterSampleDriver();
  CopyBuiltInFiles(home);
}

int InstallationLanguage() {
  // Testing LCID first makes this usable before SetUpInstallation has run.
  return Registry::ReadRegistryValue(Registry::ProductKey, "LCID").isEmpty() ? SystemLanguage()
                                                                             : Registry::InstalledLanguage();
}

QString InstallSampleProject() {
  const QString folder = QDir(InstallationFolder()).filePath("projects");
  MakeFolder(folder);
  RegisterLocation(Registry::SubKey(Registry::ProjectsKey, SampleName), "Path", folder);

  const QString file = ProjectFileOf(SampleName);
  if (!QFileInfo::exists(file)) CreateSampleProject(file);
  return SampleName;
}

}  // namespace quorvix
