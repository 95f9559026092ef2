/*
 * Reads the arguments in one pass that goes on after a mistake, so that a later --language still
 * decides how the mistake is worded. Only the first mistake is kept. Whether --create stands alone
 * can be judged only after the loop, once all arguments are known.
 */
#include "studio/command_line.h"

#include "studio/installation.h"
#include "studio/studio_text.h"

namespace quorvix {
namespace {

/// The first argument that is wrong, worded once the language is known.
struct Mistake {
  const char* german;
  const char* english;
  std::optional<QString> argument;  ///< for the "%1" of the wording
};

}  // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
  CommandLine line;
  std::optional<Mistake> mistake;
  const auto wrong = [&](const char* german, const char* english, std::optional<QString> argument = {}) {
    // Later mistakes are dropped, so the order of the checks decides which one the user sees.
    if (!mistake) mistake = Mistake{german, english, std::move(argument)};
  };
  // Gathers what must not accompany --create, whatever the order. The first --create is left out,
  // but a repeated one goes in and is thereby refused.
  QStringList besideCreate;

  bool optionsEnded = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // A lone "-" counts as a project, and after "--" so does "-x".
    if (optionsEnded || !argument.startsWith('-') || argument == "-") {
      if (argument.isEmpty()) {
        wrong("Ein leeres Argument ist kein PROJEKT", "An empty argument is no PROJECT");
      } else if (line.project) {
        wrong("Es geht nur ein PROJEKT, nicht auch '%1'", "Only one PROJECT may be given, not also '%1'",
              argument);
      }
      line.project = argument;
      besideCreate << argument;
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }

    const QString name = argument.section('=', 0, 0);
    // Only the first "=" separates: "--create=a=b" has the value "a=b", and "--level=" has an
    // empty one, which is not the same as none.
    const std::optional<QString> attached =
        argument.contains('=') ? std::optional(argument.section('=', 1)) : std::nullopt;
    if (name == "--help") {
      if (attached) wrong("'--help' nimmt keinen Wert", "'--help' takes no value");
      line.help = true;
      besideCreate << argument;
      continue;
    }
    if (name != "--create" && name != "--language" && name != "--level") {
      wrong("Das Argument '%1' ist unbekannt", "The argument '%1' is unknown", argument);
      besideCreate << argument;
      continue;
    }

    std::optional<QString> value = attached;
    // Takes the next argument whatever it looks like, so that "--level -5" works. Advancing i
    // keeps the loop from reading the value again as an argument.
    if (!value && i + 1 < arguments.size()) value = arguments[++i];
    if (!value) {
      wrong("Nach '%1' fehlt ein Wert", "'%1' needs a value", argument);
    } else if (name == "--create") {
      if (line.fileToCreate) besideCreate << argument;
      line.fileToCreate = *value;
    } else if (name == "--language") {
      if (*value == "de" || *value == "en") {
        line.language = *value == "de" ? LcidGerman : LcidEnglish;
      } else {
        wrong("'%1' ist keine Sprache: --language nimmt de oder en",
              "'%1' is no language: --language takes de or en", *value);
      }
    } else {
      bool isNumber = false;
      // toShort enforces the range named in the message. On failure it gives 0, so level is set
      // even then and mistake has to be checked first.
      line.level = value->toShort(&isNumber);
      if (!isNumber) {
        wrong("--level braucht eine ganze Zahl von -32768 bis 32767, nicht '%1'",
              "--level needs a whole number from -32768 to 32767, not '%1'", *value);
      }
    }
    // The reference still names the option itself, although i may have moved on to its value.
    if (name != "--create") besideCreate << argument;
  }
  if (line.fileToCreate && !besideCreate.isEmpty())
    wrong("--create steht allein, ohne '%1'", "--create stands alone, without '%1'", besideCreate.first());

  // Set even without a mistake, since Usage needs it as well.
  line.messageLanguage = line.language.value_or(InstallationLanguage());
  if (mistake) {
    line.mistake = StudioText(mistake->german, mistake->english, line.messageLanguage);
    if (mistake->argument) line.mistake = line.mistake.arg(*mistake->argument);
  }
  return line;
}

QString CommandLine::Usage() const {
  return StudioText(
      "Aufruf: quorvix-studio [--language de|en] [--level N] [PROJEKT] | quorvix-studio --create DATEI",
      "usage: quorvix-studio [--language de|en] [--level N] [PROJECT] | quorvix-studio --create FILE",
      messageLanguage);
}

}  // namespace quorvix
