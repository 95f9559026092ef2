/*
 * Loads Qt's German or English base catalogue and installs it in the application object, which
 * must already exist because it owns the translator.
 */
#include "studio/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "studio/studio_text.h"

namespace quorvix {

void InstallQtTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(StudioText("qtbase_de", "qtbase_en"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

}  // namespace quorvix
