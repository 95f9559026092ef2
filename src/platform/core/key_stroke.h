#pragma once

#include <Qt>

namespace quorvix {

/// A key on its way to a control. A handler that consumes it keeps it from the control.
struct KeyStroke {
  int KeyCode = 0;  ///< a Qt::Key; 0 once consumed
  Qt::KeyboardModifiers Shift;

  /// The modifiers are compared as a whole: Ctrl+Shift+C is not Ctrl+C.
  bool Is(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    return KeyCode == key && (Shift & ~Qt::KeypadModifier) == modifiers;
  }
  void Consume() { KeyCode = 0; }
  bool IsConsumed() const { return KeyCode == 0; }
};

}  // namespace quorvix
