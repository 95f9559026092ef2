/*
 * Lets the user choose a file and a scope of items, then runs the export or import with that
 * choice. The base dialog holds the scope buttons, and the two derived ones differ in when they
 * ask for the file: export on OK, import as soon as it is shown. The command functions read the
 * dialog's widgets after it has closed, so the dialog object must live until the work is done.
 */
#include "exchange/csv_dialogs.h"

#include <QFileDialog>
#include <QPushButton>

#include "editor/editor_window.h"
#include "editor/grid_lists.h"
#include "exchange/csv_export.h"
#include "exchange/csv_import.h"
#include "model/item_query.h"
#include "model/node_key.h"
#include "platform/ui/wait_pointer.h"
#include "services/help.h"
#include "services/messages.h"

namespace quorvix {
namespace {

/// The list of the node is read anew: behind another grid, the item grid still has that of an earlier node.
void OpenScope(Recordset& items, frmtabgridOPC& window, ItemScope scope) {
  if (scope == ItemScope::Project) {
    items.Open();
  } else {
    items.Open(ListedItems(window, window.PID, window.tdbI.Tag));
  }
}

ImportMode ModeOf(const FImportFromCSV& dialog, frmtabgridOPC& window) {
  // Comes before the scope is looked at: the disabled scope buttons still hold a choice, which
  // must not count here. The empty list leaves no item to update, so every line is an insertion.
  if (dialog.chkInsertAllItemsAsNew->isChecked()) return {.updatable = BookmarkList(), .insertsOthers = true};

  ImportMode mode{.insertsOthers = dialog.chkInsertNewItems->isChecked()};
  if (dialog.Scope() == ItemScope::Selection) {
    mode.updatable = window.tdbI.SelBookmarks();
  } else if (dialog.Scope() == ItemScope::Node) {
    // Only the bookmarks are needed, so a recordset of its own lists the node and the window's
    // grid stays as it is.
    Recordset items(window.ADOOPC.OPCVars, "TpdbItems");
    OpenScope(items, window, ItemScope::Node);
    mode.updatable = *items.Bookmarks();
  }
  return mode;
}

/// In a file of another kind every line is wrong, so after the first few the rest share one box.
void ReportSkippedLines(const QStringList& messages) {
  constexpr qsizetype MaxSingleMessages = 10;
  // With 25 messages, 10 boxes appear one by one and an eleventh shows the other 15 as lines.
  for (const QString& message : messages.mid(0, MaxSingleMessages)) ShowMessageBox(message);
  if (messages.size() > MaxSingleMessages) ShowMessageBox(messages.mid(MaxSingleMessages).join('\n'));
}

}  // namespace

CSVDialog::CSVDialog(frmtabgridOPC& window, const Captions& captions)
    : Dialog(&window, captions.title, HelpContext::Editor),
      cdlFile(new QFileDialog(this, {}, QFileInfo(window.m_dbFullPath).absolutePath(), "csv-Files (*.csv)")),
      hasSelection(&window.FrontGrid() == &window.tdbI && !window.tdbI.SelBookmarks().empty()) {
  const auto [selection, node, project] = optSelItems;
  QFormLayout* frame = AddFrame(captions.frame);
  AddWideRow(frame, captions.selection, selection);
  AddWideRow(frame, GetNodeKeyPrefix(window.PID) == GroupPrefix ? captions.group : captions.channel, node);
  AddWideRow(frame, captions.project, project);
  (hasSelection ? selection : node)->setChecked(true);
  // Called even though new buttons are enabled, because it also disables the first one when
  // nothing is selected.
  EnableScopes(true);
}

ItemScope CSVDialog::Scope() const {
  // The position of the checked button is the enum value, so `optSelItems` and ItemScope must keep
  // the same order. One button has to be checked, or the result would be 3, which is no ItemScope;
  // the constructor sees to that.
  return static_cast<ItemScope>(std::ranges::find_if(optSelItems, &QRadioButton::isChecked) -
                                optSelItems.begin());
}

void CSVDialog::EnableScopes(bool enabled) {
  for (QRadioButton* option : optSelItems) option->setEnabled(enabled);
  // Repeated at each call, so that unticking "insert all as new" does not enable a choice without
  // a selection.
  if (!hasSelection) optSelItems.front()->setEnabled(false);
}

FExportToCSV::FExportToCSV(frmtabgridOPC& window)
    : CSVDialog(window, {Text::ExportTitle, Text::ExportSelection, Text::ExportSelected, Text::ExportChannel,
                         Text::ExportGroup, Text::ExportProject}) {
  cdlFile->setAcceptMode(QFileDialog::AcceptSave);
  cdlFile->setDefaultSuffix("csv");
}

bool FExportToCSV::Validate() {
  // A cancelled file dialog leaves `FilePath` empty, and the result false keeps this dialog open.
  if (cdlFile->exec() == Accepted) FilePath = cdlFile->selectedFiles().value(0);
  return !FilePath.isEmpty();
}

FImportFromCSV::FImportFromCSV(frmtabgridOPC& window)
    : CSVDialog(window, {Text::ImportTitle, Text::ImportSelection, Text::ImportUpdateSelected,
                         Text::ImportUpdateChannel, Text::ImportUpdateGroup, Text::ImportUpdateProject}) {
  QFormLayout* form = AddForm();
  AddWideRow(form, Text::ImportInsertNew, chkInsertNewItems);
  AddWideRow(form, Text::ImportInsertAll, chkInsertAllItemsAsNew);
  On(chkInsertAllItemsAsNew, &QCheckBox::toggled, [this] {
    // When all lines become new items, neither the scope nor the choice about unknown items has
    // any influence.
    EnableScopes(!chkInsertAllItemsAsNew->isChecked());
    chkInsertNewItems->setEnabled(!chkInsertAllItemsAsNew->isChecked());
  });

  // The handler below enables OK, so `FilePath` is set before the dialog can be accepted.
  CmdOk->setEnabled(false);
  cdlFile->setFileMode(QFileDialog::ExistingFile);
  On(cdlFile, &QDialog::accepted, [this] {
    FilePath = cdlFile->selectedFiles().value(0);
    setWindowTitle(GetResourceText(Text::ImportTitle) + ':' + FilePath);
    CmdOk->setEnabled(true);
  });
}

void FImportFromCSV::Activate() {
  // Deferred, so that this dialog is on screen before the one above it.
  QTimer::singleShot(0, this, [this] { cdlFile->open(); });
}

void ExportToCSV(frmtabgridOPC& window) {
  FExportToCSV dialog(window);
  if (!dialog.ShowModal()) return;

  Recordset items(window.ADOOPC.OPCVars, "TpdbItems");
  OpenScope(items, window, dialog.Scope());
  if (dialog.Scope() == ItemScope::Selection) {
    WriteCSVFile(dialog.FilePath, items, window.tdbI.SelBookmarks());
  } else {
    WriteCSVFile(dialog.FilePath, items);
  }
}

void ImportFromCSV(frmtabgridOPC& window) {
  FImportFromCSV dialog(window);
  if (!dialog.ShowModal()) return;

  const WaitPointer wait;
  // `ModeOf` is evaluated before the import begins, so the updatable items are those listed or
  // selected before any line was added.
  ReadCSVFile(window, dialog.FilePath, ModeOf(dialog, window), ReportSkippedLines);
  RebindRecord(window);
}

}  // namespace quorvix
