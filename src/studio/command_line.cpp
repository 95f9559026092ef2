#include "studio/command_line.h"

#include <QCommandLineParser>

#include "platform/sdk/registry.h"

namespace quorvix {

std::optional<CommandLine> CommandLine::Parse(const QStringList& arguments) {
  const QCommandLineOption help("help");
  const QCommandLineOption create("create", {}, "FILE");
  const QCommandLineOption language("language", {}, "de|en");
  const QCommandLineOption level("level", {}, "N");
  QCommandLineParser parser;
  parser.addOptions({help, create, language, level});
  if (!parser.parse(arguments)) return std::nullopt;

  CommandLine line{.help = parser.isSet(help)};
  const QStringList projects = parser.positionalArguments();
  if (projects.size() > 1 || projects.contains(QString())) return std::nullopt;
  if (!projects.isEmpty()) line.project = projects.first();

  if (parser.isSet(create)) {
    if (line.project || parser.optionNames().size() > 1) return std::nullopt;
    line.fileToCreate = parser.value(create);
  }
  if (parser.isSet(language)) {
    const QString name = parser.value(language);
    if (name != "de" && name != "en") return std::nullopt;
    line.language = name == "de" ? LcidGerman : LcidEnglish;
  }
  if (parser.isSet(level)) {
    bool isNumber = false;
    line.level = parser.value(level).toShort(&isNumber);
    if (!isNumber) return std::nullopt;
  }
  return line;
}

}  // namespace quorvix
