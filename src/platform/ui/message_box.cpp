#include "platform/ui/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QPointer>

#include "platform/ui/wait_pointer.h"

namespace quorvix {
namespace {

/// A short text makes a box narrower than its title, which the window manager would then cut off.
void KeepTitleWhole(QMessageBox& box) {
  constexpr int TitleBarButtons = 120;  // the icon and the buttons of a title bar, with room to spare
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const int width =
      QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle());
  grid->addItem(new QSpacerItem(width + TitleBarButtons, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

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
  KeepTitleWhole(*box);

  const NormalPointer pointer;
  const auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
  delete box;
  return answer;
}

}  // namespace quorvix
