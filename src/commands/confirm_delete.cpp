/*
 * Asks for consent to a deletion, or gives it at once if the setting "RequestOnDelete" is off.
 */
#include "commands/confirm_delete.h"

#include "services/messages.h"
#include "services/settings_store.h"

namespace quorvix {

bool ConfirmDelete(const CInit& inits, const QString& question, Answers answers) {
  if (!inits.ReadAValueFromCInits("RequestOnDelete", true).ToBool()) return true;

  const auto agree = answers == Answers::YesNo ? QMessageBox::Yes : QMessageBox::Ok;
  const auto decline = answers == Answers::YesNo ? QMessageBox::No : QMessageBox::Cancel;
  // Closing the box with any result but the agreeing button counts as a refusal.
  return ShowMessageBox(question, {QMessageBox::Question, agree | decline, decline}) == agree;
}

}  // namespace quorvix
