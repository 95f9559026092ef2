/*
 * Turns the keys, mouse events and focus changes that reach the grid and its child widgets into
 * moves, selections and edits. Keys go through HandleKey, which ends an open edit, raises KeyDown
 * and then tries moves before edits; mouse events of the splits are caught by the event filter and
 * go to HandleMouse. Both lead to GoTo, StepCell or ExtendSelectionTo, which commit what is
 * pending before the current cell changes. A drag over the selectors lives in dragTimer and dragY,
 * which the mouse events and the timer share.
 */
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "platform/ui/data_grid.h"
#include "platform/ui/event_entry.h"
#include "platform/ui/value_popup.h"

namespace quorvix {
namespace {

// Also covers the lock keys and the dead keys. HandleKey ignores these before it looks at the
// edit, or else pressing Shift for a capital letter would commit what has been typed so far.
bool IsModifier(int key) {
  return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr ||
         key == Qt::Key_Mode_switch || key == Qt::Key_Super_L || key == Qt::Key_Super_R ||
         (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay);
}

bool IsEnter(const KeyStroke& key) {
  return key.KeyCode == Qt::Key_Return || key.KeyCode == Qt::Key_Enter;
}

}  // namespace

void DataGrid::ConnectInput() {
  setFocusPolicy(Qt::StrongFocus);
  // Without this attribute Qt sends the grid no input method events, and a composed character
  // could not start an edit.
  setAttribute(Qt::WA_InputMethodEnabled);
  editBox->installEventFilter(this);
  // textEdited is emitted for the user's typing but not for setText, so filling the box in
  // BeginEdit does not come through here.
  connect(editBox, &QLineEdit::textEdited, this, [this] { ShowCurrentCell(); });

  for (GridSplit* split : splits) {
    split->viewport()->installEventFilter(this);
    split->verticalHeader()->viewport()->installEventFilter(this);
    split->CornerClicked = [this] {
      RunHandler([this] {
        if (CommitEdit()) SelectAll();
      });
    };
    split->LayoutChanged = [this, split] {
      if (split != splits.back()) FitFixedSplit();
      PlaceEditBox();
    };
  }

  constexpr int DragScrollInterval = 50;
  dragTimer.setInterval(DragScrollInterval);
  // Mouse moves drive the drag while the pointer is inside; outside, it may rest without sending
  // any, so the timer goes on every 50 ms. The x of 0 makes only the height of the pointer count.
  // The button is asked for anew each time, in case its release never reached the grid.
  connect(&dragTimer, &QTimer::timeout, this, [this] {
    if (QGuiApplication::mouseButtons() != Qt::LeftButton) {
      dragTimer.stop();
    } else if (!ScrollingSplit().viewport()->rect().contains(0, dragY)) {
      RunHandler([this] { DragSelection(); });
    }
  });

  popup->Chosen = [this](int entry, int step) {
    RunHandler([&] {
      // A refused value keeps the user in the cell, whatever the step.
      if (CommitValue(Column(Col()).ValueItems.items.at(entry).value) && step != 0) StepCell(step);
    });
  };
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editBox) {
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      // Later, since a message box must not open in the middle of a focus change. Under a modal window the
      // edit goes on once the focus is back.
      QTimer::singleShot(0, this, [this] {
        // Tested when the timer fires, not when it is set: by then the edit may have ended or the
        // focus may have returned.
        if (!editBox->isHidden() && !editBox->hasFocus() && !QApplication::activeModalWidget())
          RunHandler([this] { CommitEdit(); });
      });
    }
    return false;
  }

  // Wheel, paint and other events pass on to the split, which still scrolls and draws by itself.
  const auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) return false;
  for (GridSplit* split : splits) {
    const bool onSelector = watched == split->verticalHeader()->viewport();
    if (onSelector || watched == split->viewport())
      RunHandler([&] { HandleMouse(*split, onSelector, *mouse); });
  }
  // Swallowed, so that the view's own selecting and editing does not act on the same click.
  return true;
}

/// Tab goes from cell to cell, and so arrives as a key.
bool DataGrid::focusNextPrevChild(bool) {
  return false;
}

void DataGrid::focusInEvent(QFocusEvent*) {
  Repaint();
}

void DataGrid::focusOutEvent(QFocusEvent*) {
  Repaint();
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
  bool handled = true;
  RunHandler([&] { handled = HandleKey(*event); });
  event->setAccepted(handled);
}

/// A character composed with a dead key starts an edit like any other.
void DataGrid::inputMethodEvent(QInputMethodEvent* event) {
  const QString& text = event->commitString();
  // There is no key here, only text, so the stroke is empty and the text alone decides in
  // HandleEditKey.
  if (!text.isEmpty() && !EditActive()) RunHandler([&] { HandleEditKey({}, text); });
}

void DataGrid::contextMenuEvent(QContextMenuEvent* event) {
  // The right mouse button raises ContextMenu in HandleMouse; handling it here too would raise it
  // twice.
  if (event->reason() == QContextMenuEvent::Keyboard) RunHandler([this] { OpenContextMenuAtCell(); });
}

void DataGrid::OpenContextMenuAtCell() {
  const GridSplit& split = SplitOf(Col());
  const QPoint corner = split.visualRect(CurrentCell()).bottomLeft();
  if (ContextMenu) ContextMenu(split.viewport()->mapToGlobal(corner));
}

bool DataGrid::HandleKey(const QKeyEvent& event) {
  if (IsModifier(event.key())) return false;
  KeyStroke key{event.key(), event.modifiers() & ~Qt::KeypadModifier};

  if (EditActive()) {
    // The text is dropped, as the box closes without a commit.
    if (key.Is(Qt::Key_Escape)) {
      CloseEditBox();
      return true;
    }
    // A refused commit uses up the key, and Enter does no more than end the edit. Other keys, such
    // as Tab, go on to act on the grid.
    if (!CommitAndStay() || IsEnter(key)) return true;
  }

  if (KeyDown) KeyDown(key);
  // The handler gets the stroke by reference, and what follows reads its version. An event without
  // a key code carries only text and must not pass for consumed.
  if (key.IsConsumed() && event.key() != 0) return true;

  if (key.KeyCode == Qt::Key_Tab || key.KeyCode == Qt::Key_Backtab) {
    if (key.Shift & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool forward = key.Is(Qt::Key_Tab);
    // Past the last or before the first cell, the row is written and the focus leaves the grid,
    // but only if nothing was refused. The base class is called by name because the override here
    // keeps the focus.
    if (!StepCell(forward ? 1 : -1) && Update()) QFrame::focusNextPrevChild(forward);
  } else if (key.Is(Qt::Key_A, Qt::ControlModifier)) {
    SelectAll();
  } else if (key.Is(Qt::Key_Escape) && !SelBookmarks().empty()) {
    ClearSelection();
  } else if (key.Is(Qt::Key_F10, Qt::ShiftModifier)) {
    OpenContextMenuAtCell();
  } else {
    return HandleMoveKey(key) || HandleEditKey(key, event.text());
  }
  return true;
}

bool DataGrid::HandleMoveKey(const KeyStroke& key) {
  const std::vector<int> visible = VisibleColumns();
  // Alt is turned away so that Alt+Down reaches HandleEditKey, which opens the list.
  if (rows->empty() || visible.empty() || key.Shift.testFlag(Qt::AltModifier)) return false;

  const bool control = key.Shift.testFlag(Qt::ControlModifier);
  const int page = std::max(1, ScrollingSplit().verticalScrollBar()->pageStep());
  const int lastRow = RowCount() - 1;
  const int lastPlace = static_cast<int>(visible.size()) - 1;
  const int startRow = std::max(0, CurrentRow());
  int row = startRow;
  int place = static_cast<int>(std::ranges::find(visible, Col()) - visible.begin());

  // clang-format off
  switch (key.KeyCode) {
    case Qt::Key_Up:       row = control ? 0 : row - 1; break;
    case Qt::Key_Down:     row = control ? lastRow : row + 1; break;
    case Qt::Key_PageUp:   row = control ? 0 : row - page; break;
    case Qt::Key_PageDown: row = control ? lastRow : row + page; break;
    case Qt::Key_Left:     place = control ? 0 : place - 1; break;
    case Qt::Key_Right:    place = control ? lastPlace : place + 1; break;
    case Qt::Key_Home:     (control ? row : place) = 0; break;
    case Qt::Key_End:      control ? row = lastRow : place = lastPlace; break;
    default:               return false;
  }
  // clang-format on

  const bool vertical = row != startRow;
  // Whether the move is vertical was settled before this clamp. Up in row 0 gives -1, which counts
  // as vertical and is clamped back to 0; the row is then written below although it stays current.
  row = std::clamp(row, 0, lastRow);
  if (vertical && key.Shift.testFlag(Qt::ShiftModifier)) {
    ExtendSelectionTo(row);
  } else if (GoTo(row, visible[std::clamp(place, 0, lastPlace)]) && vertical && row == startRow) {
    Update();  // the first and the last row cannot be left in this direction
  }
  return true;
}

bool DataGrid::HandleEditKey(const KeyStroke& key, const QString& text) {
  if (!CanEdit()) return false;
  const ValueList& values = Column(Col()).ValueItems;
  // A column limited to its list cannot be emptied by Backspace or Delete; typed text opens the
  // list instead.
  const bool takesText = !values.DropsDown() || values.allowsOthers;

  if (values.presentation == Presentation::CheckBox) {
    if (!key.Is(Qt::Key_Space)) return false;
    BeginEdit(text);
  } else if (key.Is(Qt::Key_F4) || key.Is(Qt::Key_Down, Qt::AltModifier)) {
    PressButton();
  } else if (key.Is(Qt::Key_F2)) {
    BeginEdit(std::nullopt);
  } else if (takesText && (key.Is(Qt::Key_Backspace) || key.Is(Qt::Key_Delete))) {
    // An empty text, unlike none, opens the box blank and marked as modified, so leaving it
    // commits the empty entry.
    BeginEdit(QString());
  } else if (!text.isEmpty() && text.front().isPrint() &&
             !(key.Shift & (Qt::ControlModifier | Qt::AltModifier))) {
    BeginEdit(text);
  } else {
    return false;
  }
  return true;
}

void DataGrid::HandleMouse(GridSplit& split, bool onSelector, const QMouseEvent& event) {
  const int row = split.rowAt(event.pos().y());
  const bool left = event.button() == Qt::LeftButton;

  if (event.type() == QEvent::MouseButtonRelease) {
    dragTimer.stop();
  } else if (event.type() == QEvent::MouseMove) {
    dragY = event.pos().y();
    if (event.buttons() != Qt::LeftButton) dragTimer.stop();
    // An active timer is the sign that a drag began on a selector; other moves select nothing.
    if (dragTimer.isActive() && split.viewport()->rect().contains(0, dragY)) DragSelection();
  } else {
    // The row was worked out for the list on screen at the click. If the commit brings in another
    // list, that number would point to a different row, so the click ends here.
    const bool taken = CommitAndStay();
    setFocus(Qt::MouseFocusReason);
    if (!taken) return;
    dragY = event.pos().y();

    if (event.button() == Qt::RightButton) {
      const int column = onSelector ? -1 : split.columnAt(event.pos().x());
      // The menu is to concern the clicked cell, so the grid goes there first. On a selector or
      // beside the columns, the current column is kept.
      if (row >= 0 && !GoTo(row, column >= 0 ? column : Col())) return;
      if (ContextMenu) ContextMenu(event.globalPosition().toPoint());
    } else if (!left) {
      return;
    } else if (row < 0) {
      // A click below the last row counts as leaving the current one.
      if (Update()) ClearSelection();
    } else if (onSelector && event.type() == QEvent::MouseButtonDblClick) {
      if (SelectorDblClick) SelectorDblClick();
    } else if (onSelector || (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
      ClickSelector(row, event.modifiers());
    } else {
      ClickCell(split, event);
    }
  }
}

void DataGrid::ClickCell(GridSplit& split, const QMouseEvent& event) {
  const QModelIndex cell = split.indexAt(event.pos());
  if (!cell.isValid()) return;
  // Worked out before GoTo, which may scroll and so move the cell away from under the pointer.
  const bool onButton = split.ButtonRect(cell).contains(event.pos());
  const bool isCheckBox = Column(cell.column()).ValueItems.presentation == Presentation::CheckBox;
  if (!GoTo(cell.row(), cell.column())) return;

  if (onButton) {
    PressButton();
  } else if (isCheckBox || event.type() == QEvent::MouseButtonDblClick) {
    BeginEdit(std::nullopt);
  }
}

void DataGrid::ClickSelector(int row, Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::ShiftModifier)) {
    ExtendSelectionTo(row);
    return;
  }
  if (!MoveToRow(row) || !CurrentBookmark()) return;

  const Bookmark clicked = *CurrentBookmark();
  // Without Ctrl the selection is emptied first, so the row is then added; with Ctrl the click
  // toggles it.
  if (!modifiers.testFlag(Qt::ControlModifier)) ClearSelection();
  if (selection.Contains(clicked)) {
    selection.Remove(clicked);
  } else {
    selection.Add(clicked);
    // The move may have run handlers, and the button may be up again by now.
    if (QGuiApplication::mouseButtons() == Qt::LeftButton) dragTimer.start();
  }
  if (RowColChange) RowColChange();
}

/// To the row under the pointer. Above or below the grid it goes on by the more rows the farther it is.
void DataGrid::DragSelection() {
  const GridSplit& split = ScrollingSplit();
  const int rowHeight = split.verticalHeader()->defaultSectionSize();
  const int below = dragY - split.viewport()->height();
  // With rows 20 high, a pointer 45 above the top gives -1 - 2, three rows up; 45 below the bottom
  // gives three down. Inside, a y of 50 is the second row after the topmost.
  const int target = dragY < 0    ? CurrentRow() - 1 + dragY / rowHeight
                     : below >= 0 ? CurrentRow() + 1 + below / rowHeight
                                  : split.rowAt(0) + dragY / rowHeight;
  // In an empty grid the upper bound is -1; taking the maximum last still yields 0, where
  // std::clamp would have crossed bounds.
  const int row = std::max(0, std::min(target, RowCount() - 1));
  if (row != CurrentRow()) ExtendSelectionTo(row);
}

/// The user's move. Going to a row that is not selected ends the selection.
bool DataGrid::GoTo(int row, int column) {
  // Taken before the commit, which may itself change the current row. A move within the same row
  // leaves the selection alone.
  const std::optional<Bookmark> before = CurrentBookmark();
  if (!CommitEdit() || !MoveToRow(row) || !SetCol(column)) return false;

  if (const std::optional<Bookmark> now = CurrentBookmark(); now && now != before) {
    if (!selection.Contains(*now)) ClearSelection();
    selection.EndRange();
  }
  if (RowColChange) RowColChange();
  return true;
}

void DataGrid::ExtendSelectionTo(int row) {
  const int start = CurrentRow();
  if (start < 0 || !MoveToRow(row) || CurrentRow() < 0) return;
  // The row where the move ended counts, which need not be the one asked for.
  selection.ExtendRange(*rows, start, CurrentRow());
  if (RowColChange) RowColChange();
}

/// To the next or previous cell, over the ends of the rows. False at either end of the grid.
bool DataGrid::StepCell(int step) {
  const std::vector<int> visible = VisibleColumns();
  if (!CurrentCell().isValid()) return false;

  const auto width = std::ssize(visible);
  // Cells are numbered row by row. With 3 visible columns, a step of 1 from the last cell of row 1
  // gives 1 * 3 + 2 + 1 = 6, the first cell of row 2.
  const auto cell = CurrentRow() * width + (std::ranges::find(visible, Col()) - visible.begin()) + step;
  if (cell < 0 || cell >= RowCount() * width) return false;
  GoTo(static_cast<int>(cell / width), visible[cell % width]);
  // True even if GoTo was refused, so that Tab does not leave the grid over a refusal.
  return true;
}

}  // namespace quorvix
