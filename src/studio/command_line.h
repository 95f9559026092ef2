#pragma once

#include <QStringList>

#include <optional>

#include "platform/sdk/registry.h"

namespace quorvix {

struct CommandLine {
  /// The arguments begin with the program's name. Of those that are not as the usage line says, the first
  /// is named in mistake.
  static CommandLine Parse(const QStringList& arguments);

  /// In the language of the mistake.
  QString Usage() const;

  QString mistake;  ///< which argument is wrong, and why; empty if none is
  /// The one chosen; without a valid choice the installation's, or before there is one the system's.
  int messageLanguage = LcidGerman;

  bool help = false;
  std::optional<QString> fileToCreate;
  std::optional<int> language;  ///< an LCID
  std::optional<int> level;
  std::optional<QString> project;
};

}  // namespace quorvix
