#pragma once

#include <QString>

#include <optional>

namespace quorvix {

/// Gives the installation folder what it lacks: the registry's values, the language taken from the
/// system's, and the files built in from resources/studio/installation. What is there stays as it is.
/// An LCID that is given becomes the installation's language.
void SetUpInstallation(std::optional<int> language = {});

/// The installation's language, or before it has one the system's.
int InstallationLanguage();

/// The registered name of the user's own copy of the sample, which is made if it is missing.
QString InstallSampleProject();

}  // namespace quorvix
