/*
 * Answers texts by number in one language for the whole process, German until InitResources finds
 * another. The switch is generated from the same table as the Text enum, so names and numbers
 * cannot drift apart, and a number used twice does not compile.
 */
#include "services/texts.h"

#include "platform/sdk/registry.h"

namespace quorvix {
namespace {

int language = LcidGerman;

QString InLanguage(const QString& german, const QString& english) {
  return language == LcidGerman ? german : english;
}

}  // namespace

void InitResources() {
  const int installed = Registry::InstalledLanguage();
  if (installed == LcidGerman || installed == LcidEnglish) language = installed;
  // Passes on the registry's language even when the texts here keep theirs.
  SetUserLanguage(installed);  // for what the platform says itself
}

int ResourceLanguage() {
  return language;
}

QString GetResourceText(Text text) {
  return GetResourceText(static_cast<int>(text));
}

QString GetResourceText(int id) {
  switch (id) {
#define QUORVIX_TEXT(number, name, german, english) \
  case number:                                      \
    return InLanguage(QStringLiteral(german), QStringLiteral(english));
#include "services/text_table.inc"
#undef QUORVIX_TEXT
  }
  return QString("Resource %1 not found").arg(id);
}

QString FilledText(Text text, std::initializer_list<Value> values) {
  QString filled = GetResourceText(text);
  qsizetype place = 0;  // behind what has been filled in, which may itself look like a placeholder
  for (const Value& value : values) {
    // Each value needs a placeholder of its own. With "<a> and <b>" and the values "x<y" and "z",
    // the first step gives "x<y and <b>" and moves place to 3, so the next search skips the "<"
    // just inserted and finds the one at 8.
    place = filled.indexOf('<', place);
    const QString shown = value.ToText();
    filled.replace(place, filled.indexOf('>', place) + 1 - place, shown);
    place += shown.size();
  }
  return filled;
}

}  // namespace quorvix
