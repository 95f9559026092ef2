/*
 * Turns grid actions named by row and column key into mouse and key events on the grid's split
 * views, and reads cell texts back. Clicks on a row or cell go through Reveal first, which picks
 * the split and scrolls to the row. Pending events are processed after each input, so the next
 * step meets a settled layout.
 */
#include "support/grid_driver.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "support/testing.h"

namespace quorvix {
namespace {

QWidget* KeyTarget() {
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return QApplication::focusWidget();
  return popup->focusWidget() ? popup->focusWidget() : popup;
}

void Send(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
  ASSERT_TRUE(KeyTarget()) << "Nothing has the focus";
  QTest::sendKeyEvent(QTest::Press, KeyTarget(), key, text, modifiers);
  // The press may close a popup or move the focus, so the target is looked up again, and the
  // release is dropped when none is left.
  if (KeyTarget()) QTest::sendKeyEvent(QTest::Release, KeyTarget(), key, text, modifiers);
  QApplication::processEvents();
}

void Click(QWidget* widget, QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
  QTest::mouseClick(widget, button, modifiers, position);
  QApplication::processEvents();
}

}  // namespace

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  Send(key, key == Qt::Key_Space ? " " : "", modifiers);
}

void Type(const QString& text) {
  // Qt's key codes for Latin letters are those of the capitals: "a" goes out as Key_A with the
  // text "a".
  for (const QChar letter : text) Send(static_cast<Qt::Key>(letter.toUpper().unicode()), letter, {});
}

GridSplit& GridDriver::Reveal(int row, int column) {
  GridSplit& split = grid.Splits(0).Visible(column) ? grid.Splits(0) : grid.ScrollingSplit();
  if (!split.Visible(column)) split.SetVisible(column, true);
  // Lets a column that was just shown get its place before the view scrolls to it.
  QApplication::processEvents();
  split.scrollTo(split.model()->index(row, column));
  return split;
}

void GridDriver::ClickCell(int row, const QString& column, Qt::MouseButton button) {
  const int index = grid.ColumnIndex(column);
  const GridSplit& split = Reveal(row, index);
  const QRect cell = split.visualRect(split.model()->index(row, index));
  ASSERT_TRUE(cell.isValid()) << "No row " << row;
  Click(split.viewport(), {cell.left() + 3, cell.center().y()}, button);
}

void GridDriver::ClickButton(int row, const QString& column) {
  ClickCell(row, column);
  const int index = grid.ColumnIndex(column);
  const GridSplit& split = Reveal(row, index);
  // Measured after the first click, which may have scrolled the grid.
  const QRect cell = split.visualRect(split.model()->index(row, index));
  Click(split.viewport(), {cell.right() - 3, cell.center().y()}, Qt::LeftButton);
}

QPoint GridDriver::SelectorPosition(int row) {
  // The height comes from the revealed split but is used on the first split's header, so both must
  // be scrolled to the same row.
  return {3, Reveal(row, grid.Col()).rowViewportPosition(row) + 3};
}

void GridDriver::ClickSelector(int row, Qt::KeyboardModifiers modifiers) {
  Click(grid.Splits(0).verticalHeader()->viewport(), SelectorPosition(row), Qt::LeftButton, modifiers);
}

void GridDriver::DoubleClickSelector(int row) {
  ClickSelector(row);
  QTest::mouseDClick(grid.Splits(0).verticalHeader()->viewport(), Qt::LeftButton, {}, SelectorPosition(row));
  QApplication::processEvents();
}

void GridDriver::SelectRows(const std::vector<int>& rows) {
  for (const int row : rows) ClickSelector(row, row == rows.front() ? Qt::NoModifier : Qt::ControlModifier);
}

void GridDriver::Enter(int row, const QString& column, const QString& text) {
  ClickCell(row, column);
  // Typing an empty text would send no key at all; Backspace empties the cell instead.
  text.isEmpty() ? Press(Qt::Key_Backspace) : Type(text);
  Press(Qt::Key_Return);
}

QString GridDriver::Text(int row, const QString& column) const {
  return grid.CellText(grid.RowBookmark(row), grid.ColumnIndex(column));
}

QStringList GridDriver::Texts(const QString& column) const {
  QStringList texts;
  for (int row = 0; row < grid.RowCount(); ++row) texts << Text(row, column);
  return texts;
}

}  // namespace quorvix
