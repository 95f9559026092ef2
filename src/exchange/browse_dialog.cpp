/*
 * Runs the host's item browser in a modal dialog and writes the user's choice back to the project.
 * Prepare creates the browser component and starts it before the dialog is shown, Validate does
 * the writing when the user confirms, and `isWrittenBack` carries the outcome to ShowDialog.
 */
#include "exchange/browse_dialog.h"

#include <QBoxLayout>

#include "exchange/browse_write_back.h"
#include "exchange/inconsistent_item_dialog.h"
#include "platform/ui/wait_pointer.h"
#include "services/help.h"
#include "services/messages.h"

namespace quorvix {
namespace {

constexpr QSize StartSize(780, 540);

/// The same in every language.
constexpr auto UpdateQuestion =
    "Die Parameter des Items '%1' sind in OPC-Server und Projektdatenbank verschieden.\r\n"
    "Sollen die Parameter aus dem OPC-Server in die Projektdatenbank übernommen werden?";

}  // namespace

bool ShowBrowseItemsDialog(EditorState& state, QWidget* owner) {
  // Set for as long as the dialog is open and put back on every way out, exceptions included.
  const ScopedValue suspended(InMsgBox, true);
  return FBrowseItemsOCX(state, owner).ShowDialog();
}

FBrowseItemsOCX::FBrowseItemsOCX(EditorState& state, QWidget* owner)
    : Dialog(owner, Text::BrowseTitle, HelpContext::Browse), state(state) {
  resize(StartSize);
}

// Defined here because the header only declares OPCItemBrowser, and unique_ptr needs the complete
// type to delete it.
FBrowseItemsOCX::~FBrowseItemsOCX() = default;

bool FBrowseItemsOCX::ShowDialog() {
  return Prepare() && ShowModal() && isWrittenBack;
}

/// The server is read before the dialog appears: one that cannot be read leaves nothing to confirm.
bool FBrowseItemsOCX::Prepare() {
  const WaitPointer wait;
  // CreateItemBrowser reports its particular reason first; the general message below then follows
  // it.
  if (CreateItemBrowser()) return ReportFailure(windowTitle(), [this] { oib->StartBrowse(); });

  ShowMessageBox(Text::BrowseInitFailed);
  return false;
}

bool FBrowseItemsOCX::CreateItemBrowser() {
  try {
    oib = CreateComponent<OPCItemBrowser>(OPCItemBrowser::ProgId);
    body->addWidget(&oib->Widget());
    if (InitItemBrowser(state, *oib)) return true;
    ShowMessageBox(Text::BrowseChannelNotFound);
  } catch (const Error& error) {
    ShowMessageBox(QString::number(error.Number()) + error.Description());
  }
  return false;
}

bool FBrowseItemsOCX::Validate() {
  const auto ask = [this](const QString& name) {
    return FBrowseItemsOCXMessage(this).ShowMessageDialog(QString(UpdateQuestion).arg(name));
  };
  try {
    // Inside the try block, so that the wait pointer is gone before the handler shows its message.
    const WaitPointer wait;
    WriteBackBrowsedItems(state, *oib, ask);
    isWrittenBack = true;
  } catch (const Error& error) {
    ShowFailure(Text::BrowseWriteBackFailed, error);
  }
  // True after a failure as well, so `isWrittenBack` alone tells ShowDialog whether the items were
  // written.
  return true;
}

}  // namespace quorvix
