/*
 * Makes the small buttons in layers: the variable button is a choose button, which is an ellipsis
 * button with an icon.
 */
#include "dialogs/choose_button.h"

#include <QLineEdit>
#include <QToolButton>

#include "platform/ui/event_entry.h"
#include "services/icons.h"

namespace quorvix {

QToolButton* NewEllipsisButton() {
  auto* button = new QToolButton;
  button->setText("...");
  return button;
}

QToolButton* NewChooseButton() {
  QToolButton* button = NewEllipsisButton();
  button->setIcon(EditorIcon("PicChoose"));
  return button;
}

QToolButton* NewVariableButton(QLineEdit* box, VariableFilter filter) {
  QToolButton* button = NewChooseButton();
  // The box is the context of the connection, so the handler is dropped when the box is destroyed.
  QObject::connect(button, &QToolButton::clicked, box, [box, filter] {
    RunHandler([&] {
      const auto chooser = CreateComponent<VariableChooser>(VariableChooser::ProgId);
      const QString variable = chooser->ChooseVariable(box->window(), box->text(), filter);
      // An empty answer keeps the old text.
      if (!variable.isEmpty()) box->setText(variable);
    });
  });
  return button;
}

}  // namespace quorvix
