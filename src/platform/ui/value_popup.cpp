#include "platform/ui/value_popup.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/grid_column.h"

namespace quorvix {

ValuePopup::ValuePopup(QWidget* parent) : QFrame(parent, Qt::Popup), list(new QListWidget(this)) {
  setAttribute(Qt::WA_WindowPropagation);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(list);

  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->installEventFilter(this);
  connect(list, &QListWidget::itemClicked, this, [this] { Choose(0); });
}

void ValuePopup::Open(const ValueList& values, std::optional<int> current, const QRect& cell,
                      const QString& typed) {
  constexpr int MaxLines = 14;
  constexpr int Padding = 12;

  list->clear();
  int textWidth = 0;
  for (const ValueItem& item : values.items) {
    list->addItem(item.display);
    textWidth = std::max(textWidth, fontMetrics().horizontalAdvance(item.display));
  }
  entryAtOpening = current.value_or(-1);
  list->setCurrentRow(entryAtOpening);

  const QRect screenArea = screen()->availableVirtualGeometry();
  const int width =
      std::max(cell.width(), textWidth + list->verticalScrollBar()->sizeHint().width() + Padding);
  const int height = std::min(list->count(), MaxLines) * list->sizeHintForRow(0) + 2 * list->frameWidth();
  QRect area(cell.left(), cell.bottom() + 1, std::min(width, screenArea.width()), height);
  if (area.bottom() > screenArea.bottom()) area.moveBottom(cell.top() - 1);
  if (area.right() > screenArea.right()) area.moveRight(screenArea.right());
  setGeometry(area);

  show();
  list->setFocus(Qt::PopupFocusReason);
  if (!current) list->setCurrentRow(-1);
  list->keyboardSearch({});
  list->keyboardSearch(typed);
  list->scrollToItem(list->currentItem());
}

std::optional<int> ValuePopup::TakeChoice() {
  if (isHidden()) return std::nullopt;
  hide();
  const int entry = list->currentRow();
  return entry >= 0 && entry != entryAtOpening ? std::optional(entry) : std::nullopt;
}

void ValuePopup::Choose(int step) {
  hide();
  if (list->currentRow() >= 0) Chosen(list->currentRow(), step);
}

bool ValuePopup::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Choose(0); return true;
    case Qt::Key_Tab: Choose(1); return true;
    case Qt::Key_Backtab: Choose(-1); return true;
    case Qt::Key_Escape: hide(); return true;
    default: return false;
  }
}

/// A click elsewhere takes what the user has typed or moved to, as it does in a text cell.
void ValuePopup::mousePressEvent(QMouseEvent* event) {
  if (rect().contains(event->pos())) return;
  if (const std::optional<int> entry = TakeChoice()) Chosen(*entry, 0);
}

}  // namespace quorvix
