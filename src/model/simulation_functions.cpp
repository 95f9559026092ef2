/*
 * Reads simulation functions and their parameters from an INI file, and turns parameter values
 * into one text and back. Initialize has to run first, since it sets the path and language that
 * the queries use. A function's section holds its parameter keys and defaults, while a section for
 * each language holds the names shown.
 */
#include "model/simulation_functions.h"

#include <QDir>

#include "platform/core/files.h"
#include "platform/sdk/ini_file.h"
#include "platform/sdk/registry.h"
#include "services/texts.h"

namespace quorvix {
namespace {

constexpr QChar ListSeparator = u';';

QString LanguageSection(int language) {
  return "Language" + QString::number(language);
}

}  // namespace

// Only the values are joined, so 10 and 0 become "10;0". Their order is the one link back to the
// parameters, and a value must not contain the separator itself.
QString ParameterString(const ParameterTable& parameters) {
  QStringList values;
  for (const SimulationParameter& parameter : parameters) values << parameter.value;
  return values.join(ListSeparator);
}

void CSimulationFunctions::Initialize() {
  const QDir folder(Registry::ReadRegistryValue(Registry::ProductKey, "Path", InstallationFolder()));
  path = folder.filePath("VAZURSimulation.ini");
  language = Registry::InstalledLanguage();
  // A file without any section counts as absent and is written from the built-in resource.
  if (IniFile(path).GetIniSections().isEmpty()) ReplaceFile(path, ReadFile(":/editor/SimFunctions.ini"));
}

std::vector<SimulationFunction> CSimulationFunctions::GetFunctions() const {
  const IniFile catalogue(path);
  QString names = LanguageSection(language);
  // English steps in only if the installed language has no keys at all. Where a single name is
  // lacking, the section's own name is shown.
  if (catalogue.GetIniKeys(names).isEmpty()) names = LanguageSection(LcidEnglish);

  std::vector<SimulationFunction> functions{{QString(), GetResourceText(Text::NoSimulationFunction)}};
  for (const QString& section : catalogue.GetIniSections()) {
    if (section.startsWith("Function"))
      functions.push_back({section, catalogue.ReadIniValue(names, section, section)});
  }
  return functions;
}

ParameterTable CSimulationFunctions::GetParameters(const QString& FuncName) const {
  const IniFile catalogue(path);
  const QString keys = catalogue.ReadIniValue(FuncName, "ParameterList");
  if (keys.isEmpty()) return {};

  ParameterTable parameters;
  for (const QString& key : keys.split(ListSeparator)) {
    // The key itself serves as caption where the language has none, and "0" as value where the
    // function gives no default.
    parameters.push_back({.caption = catalogue.ReadIniValue(LanguageSection(language), key, key),
                          .value = catalogue.ReadIniValue(FuncName, key, "0")});
  }
  return parameters;
}

ParameterTable CSimulationFunctions::GetParameters(const QString& FuncName,
                                                   const QString& parameterString) const {
  ParameterTable parameters = GetParameters(FuncName);
  if (parameterString.isEmpty()) return parameters;

  const QStringList values = parameterString.split(ListSeparator);
  // The shorter list sets the end: "5" for two parameters changes the first and keeps the second's
  // default, and surplus values are ignored.
  for (qsizetype i = 0; i < std::min(values.size(), qsizetype(parameters.size())); ++i) {
    parameters[i].value = values[i];
  }
  return parameters;
}

QString CSimulationFunctions::GetDefaultParameters(const QString& FuncName) const {
  return ParameterString(GetParameters(FuncName));
}

}  // namespace quorvix
