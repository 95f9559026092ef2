#include "services/texts.h"

#include "platform/sdk/registry.h"

namespace quorvix {
namespace {

int language = LcidGerman;

}  // namespace

void InitResources() {
  const int installed = Registry::InstalledLanguage();
  if (installed == LcidGerman || installed == LcidEnglish) language = installed;
}

int ResourceLanguage() {
  return language;
}

QString GetResourceText(Text text) {
  return GetResourceText(static_cast<int>(text));
}

QString GetResourceText(int id) {
  const bool isGerman = language == LcidGerman;
  switch (id) {
#define QUORVIX_TEXT(number, name, german, english) \
  case number:                                      \
    return isGerman ? QStringLiteral(german) : QStringLiteral(english);
#include "services/text_table.inc"
#undef QUORVIX_TEXT
  }
  return QString("Resource %1 not found").arg(id);
}

QString CountedText(Text text, qsizetype count) {
  return GetResourceText(text).replace("<it>", QString::number(count));
}

}  // namespace quorvix
