/*
 * Shows a QMdiSubWindow in a wanted state and remembers its normal geometry. Until the first Show,
 * stateToShow holds that state and SetWindowState only records it; afterwards the state is read
 * from the window itself.
 */
#include "platform/ui/embedded_window.h"

#include <utility>

namespace quorvix {

void EmbeddedWindow::Show() {
  const std::optional<int> first = std::exchange(stateToShow, std::nullopt);
  // Later calls restore a minimized window but leave a maximized one as it is.
  const int state = first.value_or(WindowState() == Maximized ? Maximized : Normal);
  widget()->show();  // the close box hides it too
  if (first) {
    // Copied because show() can cause move and resize events, in which NoteGeometry overwrites the
    // field.
    const QRect saved = normalGeometry;
    show();
    SetNormalGeometry(saved);  // the host has placed it by its own rules
  }
  SetWindowState(state);
}

int EmbeddedWindow::WindowState() const {
  return stateToShow.value_or(isMinimized() ? Minimized : isMaximized() ? Maximized : Normal);
}

void EmbeddedWindow::SetWindowState(int state) {
  if (stateToShow) {
    stateToShow = state;
  } else if (state == Maximized) {
    showMaximized();
  } else if (state == Minimized) {
    showMinimized();
  } else {
    showNormal();
  }
}

void EmbeddedWindow::SetNormalGeometry(const QRect& area) {
  normalGeometry = area;
  if (stateToShow || WindowState() == Normal) setGeometry(area);
}

void EmbeddedWindow::moveEvent(QMoveEvent* event) {
  QMdiSubWindow::moveEvent(event);
  NoteGeometry();
}

void EmbeddedWindow::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  NoteGeometry();
}

void EmbeddedWindow::NoteGeometry() {
  // The area of a maximized or minimized window must not replace the normal one.
  if (!stateToShow && isVisible() && WindowState() == Normal) normalGeometry = geometry();
}

}  // namespace quorvix
