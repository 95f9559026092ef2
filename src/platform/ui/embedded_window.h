#pragma once

#include <QMdiSubWindow>

#include <optional>

namespace quorvix {

/// A window within the host's. Its state and place can be set before it is first shown, and read at any
/// time, as settings need. The close box only hides it.
class EmbeddedWindow : public QMdiSubWindow {
 public:
  /// The numbers by which settings know the window's state.
  enum SavedState { Normal, Minimized, Maximized };

  /// The first time in the state that was set; later as it was, but not minimized.
  void Show();

  int WindowState() const;
  void SetWindowState(int state);
  /// Where the window stands while it is neither minimized nor maximized.
  QRect NormalGeometry() const { return normalGeometry; }
  void SetNormalGeometry(const QRect& area);

 private:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void NoteGeometry();

  std::optional<int> stateToShow = Normal;  ///< until the first Show
  QRect normalGeometry;
};

}  // namespace quorvix
