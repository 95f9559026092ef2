#pragma once

#include <QStringList>

#include <optional>

namespace quorvix {

struct CommandLine {
  static constexpr auto Usage =
      "usage: quorvix-studio [--language de|en] [--level N] [PROJECT] | quorvix-studio --create FILE";

  /// The arguments begin with the program's name. Nothing if they are not as the usage line says.
  static std::optional<CommandLine> Parse(const QStringList& arguments);

  bool help = false;
  std::optional<QString> fileToCreate;
  std::optional<int> language;  ///< an LCID
  std::optional<int> level;
  std::optional<QString> project;
};

}  // namespace quorvix
