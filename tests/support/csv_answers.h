#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "exchange/csv_dialogs.h"
#include "support/dialog_script.h"

namespace quorvix {

/// Types the path into a file dialog and confirms, also that a file is replaced. Cancels without a path.
inline void ExpectFileChoice(DialogScript& script, const QString& path) {
  script.Expect<QFileDialog>([path](QFileDialog& chooser) {
    if (path.isEmpty()) return chooser.reject();
    chooser.setOption(QFileDialog::DontConfirmOverwrite);
    chooser.findChild<QLineEdit*>("fileNameEdit")->setText(path);
    static_cast<QDialog&>(chooser).accept();
  });
}

/// Returns once the file dialog above the import dialog has been answered.
inline void AwaitFileChoice(const FImportFromCSV& dialog) {
  while (dialog.findChild<QFileDialog*>()->isVisible()) QCoreApplication::processEvents();
}

/// Announces the dialogs of an export.
inline void ExpectExport(DialogScript& script, const QString& path, ItemScope scope) {
  script.Expect<FExportToCSV>([scope](FExportToCSV& dialog) {
    dialog.optSelItems.at(static_cast<size_t>(scope))->click();
    dialog.CmdOk->click();
  });
  ExpectFileChoice(script, path);
}

enum class Insert { None, New, All };

/// Announces the dialogs of an import.
inline void ExpectImport(DialogScript& script, const QString& path, ItemScope scope,
                         Insert insert = Insert::None) {
  script.Expect<FImportFromCSV>([scope, insert](FImportFromCSV& dialog) {
    AwaitFileChoice(dialog);
    dialog.optSelItems.at(static_cast<size_t>(scope))->click();
    if (insert == Insert::New) dialog.chkInsertNewItems->click();
    if (insert == Insert::All) dialog.chkInsertAllItemsAsNew->click();
    dialog.CmdOk->click();
  });
  ExpectFileChoice(script, path);
}

}  // namespace quorvix
