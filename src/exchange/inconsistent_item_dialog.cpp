/*
 * Asks a question with four possible answers and returns the chosen one. A button stores its
 * meaning in the dialog and closes it, which ends the modal loop in ShowMessageDialog; one dialog
 * can be shown repeatedly.
 */
#include "exchange/inconsistent_item_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/wait_pointer.h"
#include "services/texts.h"

namespace quorvix {
namespace {

// In the order of UpdateAnswer's values, since one index picks both the caption and the meaning.
constexpr std::array AnswerCaptions{Text::AnswerYes, Text::AnswerYesToAll, Text::AnswerNo,
                                    Text::AnswerNoToAll};
constexpr int Gap = 12;

}  // namespace

FBrowseItemsOCXMessage::FBrowseItemsOCXMessage(QWidget* owner) : QDialog(owner), lblMessage(new QLabel) {
  setWindowTitle(GetResourceText(Text::InconsistentItemTitle));
  // Characters that look like markup in a message are shown as they are.
  lblMessage->setTextFormat(Qt::PlainText);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (size_t index = 0; index < cmdAnswer.size(); ++index) {
    const auto meaning = static_cast<UpdateAnswer>(index);
    if (meaning == UpdateAnswer::No) buttons->addSpacing(Gap);
    cmdAnswer[index] = new QPushButton(GetResourceText(AnswerCaptions[index]));
    buttons->addWidget(cmdAnswer[index]);
    connect(cmdAnswer[index], &QPushButton::clicked, this, [this, meaning] {
      answer = meaning;
      accept();
    });
  }
  buttons->addStretch();

  auto* whole = new QVBoxLayout(this);
  // Keeps the dialog at the size its contents need, so it follows each new message.
  whole->setSizeConstraint(QLayout::SetFixedSize);
  whole->addWidget(lblMessage);
  whole->addSpacing(Gap);
  whole->addLayout(buttons);
  cmdAnswer.front()->setDefault(true);
}

UpdateAnswer FBrowseItemsOCXMessage::ShowMessageDialog(const QString& message) {
  const NormalPointer pointer;
  lblMessage->setText(message);
  // Holds when the dialog is closed without a button, as by Escape, and replaces the answer of an
  // earlier showing.
  answer = UpdateAnswer::No;
  exec();
  return answer;
}

/// The Enter that confirmed the browse dialog may still be held down.
void FBrowseItemsOCXMessage::keyPressEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) QDialog::keyPressEvent(event);
}

}  // namespace quorvix
