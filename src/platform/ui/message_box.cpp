#include "platform/ui/message_box.h"

#include <QApplication>
#include <QPointer>

#include "platform/ui/wait_pointer.h"

namespace quorvix {

QMessageBox::StandardButton MsgBox(const QString& prompt, const MessageStyle& style) {
  // A damaged file can put a text of any length into a message.
  constexpr int MaxLength = 2000;
  const QString shown = prompt.size() > MaxLength ? prompt.left(MaxLength) + "..." : prompt;

  QWidget* modal = QApplication::activeModalWidget();
  // On the heap, since its owner may end while it is open and then takes it along.
  const QPointer box(new QMessageBox(style.icon, style.title, shown, style.buttons,
                                     modal ? modal : QApplication::activeWindow()));
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(style.defaultButton);

  const NormalPointer pointer;
  const auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
  delete box;
  return answer;
}

}  // namespace quorvix
