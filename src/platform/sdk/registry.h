#pragma once

#include <QStringList>

#include "platform/core/language.h"

namespace quorvix {

/// $QUORVIX_HOME, or "quorvix" in the user's data folder.
QString InstallationFolder();

/// The installation's registry: a file with one section per key path.
namespace Registry {

inline constexpr auto CompanyKey = R"(SOFTWARE\Brenntal GmbH)";
inline constexpr auto ProductKey = R"(SOFTWARE\Brenntal GmbH\Quorvix\4.0)";
inline constexpr auto ProjectsKey = R"(SOFTWARE\Brenntal GmbH\Quorvix\4.0\Projects)";
inline constexpr auto DriversKey = R"(SOFTWARE\Brenntal GmbH\Quorvix\4.0\Drivers)";

QString FilePath();
QString SubKey(const QString& keyPath, const QString& name);
QStringList SubKeyNames(const QString& keyPath);
QString ReadRegistryValue(const QString& keyPath, const QString& valueName, const QString& defaultValue = {});
void WriteRegistryValue(const QString& keyPath, const QString& valueName, const QString& value);

/// The LCID of the user interface; German unless the registry names another.
int InstalledLanguage();

}  // namespace Registry
}  // namespace quorvix
