#pragma once

#include <QFrame>

#include <functional>
#include <optional>

class QListWidget;

namespace quorvix {

struct ValueList;

/// The list that drops down from a cell.
class ValuePopup : public QFrame {
 public:
  explicit ValuePopup(QWidget* parent);

  /// Opens below the cell, given in screen coordinates. A typed text leads to the entry that begins with it.
  void Open(const ValueList& values, std::optional<int> current, const QRect& cell, const QString& typed);
  /// Closes the list and answers the entry that the user has moved to, if any, without raising Chosen.
  std::optional<int> TakeChoice();

  /// Raised after the list has closed. The step is 1 for Tab, -1 for Shift+Tab, else 0.
  std::function<void(int entry, int step)> Chosen;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void Choose(int step);
  void TypeAhead(const QString& character);
  bool GoToEntry(const QString& beginning, int firstEntry);

  QListWidget* list;
  int entryAtOpening = -1;
  QString prefix;
};

}  // namespace quorvix
