#pragma once

#include <QObject>

#include <functional>

#include "platform/core/scope_guard.h"

class QLineEdit;

namespace quorvix {

class DataGrid;

/// The character classes of a filter mode. Letters and digits are those of ASCII.
namespace FilterMode {
inline constexpr int Nothing = 0;
inline constexpr int Letters = 1;           ///< and "_", "(" and ")"
inline constexpr int LettersAndDigits = 3;  ///< and "_", "(" and ")"
inline constexpr int AllButDigits = 5;
inline constexpr int AllButLetters = 6;
/// Added to a class that has the blank, lets it pass.
inline constexpr int AllowBlanks = 8;
}  // namespace FilterMode

/// Removes the characters outside a class from a text box whenever its text changes, with a beep.
/// It filters one box at a time, for as long as both exist. A mode without a class is refused.
class CCheckField : Pinned {
 public:
  ~CCheckField();

  /// A Check of 0 switches the filter off.
  void InitializeTextBox(QLineEdit* txt, int Check, int Filter = FilterMode::LettersAndDigits);
  /// Filters what is typed into one column, if Check is above 0.
  void InitializeGridColumn(DataGrid& tdb, int ColIndex, int Check, int Filter);

 private:
  void Watch(QLineEdit* box, int mode, std::function<bool()> isActive);

  QMetaObject::Connection watching;
};

}  // namespace quorvix
