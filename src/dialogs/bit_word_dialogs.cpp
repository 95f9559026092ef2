#include "dialogs/bit_word_dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>

#include "services/help.h"

namespace quorvix {

BitWordDialog::BitWordDialog(QWidget* owner, Text title, int helpContext,
                             std::initializer_list<Text> captions)
    : Dialog(owner, title, helpContext) {
  auto* frame = new QGroupBox;
  body->addWidget(frame);
  auto* form = new QFormLayout(frame);
  for (const Text caption : captions) AddWideRow(form, caption, checkBoxes.emplace_back(new QCheckBox));
}

bool BitWordDialog::Edit(int& word) {
  for (size_t bit = 0; bit < checkBoxes.size(); ++bit) checkBoxes[bit]->setChecked((word & (1 << bit)) != 0);
  if (!ShowModal()) return false;

  word = 0;
  for (size_t bit = 0; bit < checkBoxes.size(); ++bit) {
    if (checkBoxes[bit]->isChecked()) word |= 1 << bit;
  }
  return true;
}

FDefaultMode::FDefaultMode(QWidget* owner)
    : BitWordDialog(
          owner, Text::DefaultModeTitle, HelpContext::DefaultMode,
          {Text::SendToItem, Text::SendToServer, Text::SendOnInit, Text::SendOnError, Text::SendOnExit}) {}

FItemOptions::FItemOptions(QWidget* owner)
    : BitWordDialog(owner, Text::ItemOptionsTitle, HelpContext::ItemOptions,
                    {Text::DenyPublicAccess, Text::LogValueChanges}) {}

bool EditDefaultMode(int& mode, QWidget* owner) {
  return FDefaultMode(owner).Edit(mode);
}

bool ShowItemOptionsDialog(int& options, QWidget* owner) {
  return FItemOptions(owner).Edit(options);
}

}  // namespace quorvix
