/*
 * Holds one process-wide language setting, by which InUserLanguage picks between the two UTF-8
 * wordings it is handed.
 */
#include "platform/core/language.h"

namespace quorvix {
namespace {

int language = LcidGerman;

}  // namespace

int UserLanguage() {
  return language;
}

void SetUserLanguage(int lcid) {
  if (lcid == LcidGerman || lcid == LcidEnglish) language = lcid;
}

QString InUserLanguage(const char* german, const char* english) {
  return QString::fromUtf8(language == LcidEnglish ? english : german);
}

}  // namespace quorvix
