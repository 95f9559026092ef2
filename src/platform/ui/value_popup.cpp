/*
 * Drops a list of a column's entries down from a cell and reports the one taken through Chosen.
 * The list has the focus, and the event filter sees its keys first: printable ones search, a few
 * choose, close or restart the search, and the rest go to the list. Choose reports the current
 * entry even if unchanged; TakeChoice also hides the popup but yields an entry only if it differs
 * from the one at opening.
 */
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
  // Open sets the size, so the layout must not enforce one.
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
  // Twenty entries of 18 pixels with a frame of 1 give 14 * 18 + 2 = 254; the others are reached
  // by scrolling.
  const int height = std::min(list->count(), MaxLines) * list->sizeHintForRow(0) + 2 * list->frameWidth();
  QRect area(cell.left(), cell.bottom() + 1, std::min(width, screenArea.width()), height);
  // With no room below, it stands above the cell.
  if (area.bottom() > screenArea.bottom()) area.moveBottom(cell.top() - 1);
  if (area.right() > screenArea.right()) area.moveRight(screenArea.right());
  setGeometry(area);

  show();
  list->setFocus(Qt::PopupFocusReason);
  // Gaining the focus can make the first entry current, which would pass for a choice.
  if (!current) list->setCurrentRow(-1);
  prefix.clear();
  if (!typed.isEmpty()) TypeAhead(typed);
  list->scrollToItem(list->currentItem());
}

/// Goes to the first entry that begins with all that was typed, however slowly. If there is none, the
/// character begins a new search below the current entry, so that repeating it steps through its entries.
void ValuePopup::TypeAhead(const QString& character) {
  if (GoToEntry(prefix + character, 0)) {
    prefix += character;
  } else if (GoToEntry(character, list->currentRow() + 1)) {
    prefix = character;
  }
}

bool ValuePopup::GoToEntry(const QString& beginning, int firstEntry) {
  for (int step = 0; step < list->count(); ++step) {
    // Wraps around: from the last of five entries the search starts at 5 % 5 = 0 and comes to the
    // current one last.
    const int entry = (firstEntry + step) % list->count();
    if (list->item(entry)->text().startsWith(beginning, Qt::CaseInsensitive)) {
      list->setCurrentRow(entry);
      return true;
    }
  }
  return false;
}

std::optional<int> ValuePopup::TakeChoice() {
  if (isHidden()) return std::nullopt;
  hide();
  const int entry = list->currentRow();
  return entry >= 0 && entry != entryAtOpening ? std::optional(entry) : std::nullopt;
}

void ValuePopup::Choose(int step) {
  // Hidden first, so that Chosen runs with the popup already gone.
  hide();
  if (list->currentRow() >= 0) Chosen(list->currentRow(), step);
}

bool ValuePopup::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  // Tab, Return and Escape carry control characters, which are not printable, and so reach the
  // switch; a space joins the search.
  if (!key.text().isEmpty() && key.text().front().isPrint()) {
    TypeAhead(key.text());
    return true;
  }
  switch (key.key()) {
    case Qt::Key_F4:
    case Qt::Key_Return:
    case Qt::Key_Enter: Choose(0); return true;
    case Qt::Key_Tab: Choose(1); return true;
    case Qt::Key_Backtab: Choose(-1); return true;
    case Qt::Key_Escape: hide(); return true;
    case Qt::Key_Backspace: prefix.clear(); return true;
    default: return false;
  }
}

/// A click elsewhere takes what the user has typed or moved to, as it does in a text cell.
void ValuePopup::mousePressEvent(QMouseEvent* event) {
  if (rect().contains(event->pos())) return;
  if (const std::optional<int> entry = TakeChoice()) Chosen(*entry, 0);
}

}  // namespace quorvix
