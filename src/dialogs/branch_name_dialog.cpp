/*
 * Shows one text box filled with the given name part; nothing is written back here, so the caller
 * reads TxtName after ShowModal.
 */
#include "dialogs/branch_name_dialog.h"

#include <QFormLayout>

#include "services/help.h"

namespace quorvix {
namespace {

// The same in both languages.
constexpr auto Title = "Ändern der Namensstruktur";
constexpr auto Label = "Strukturnamensteil";

}  // namespace

FItemStructEditor::FItemStructEditor(const QString& namePart, QWidget* owner)
    : Dialog(owner, Title, HelpContext::Channels) {
  AddForm()->addRow(Label, TxtName);
  TxtName->setText(namePart);
}

}  // namespace quorvix
