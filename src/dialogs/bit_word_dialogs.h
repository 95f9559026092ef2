#pragma once

#include <initializer_list>
#include <vector>

#include "dialogs/dialog.h"

class QCheckBox;

namespace quorvix {

/// Shows one check box for each of the lowest bits of a word.
class BitWordDialog : public Dialog {
 public:
  /// After OK the word is the sum of the checked bits, without any others that it had. Tells whether it was
  /// OK.
  bool Edit(int& word);

  /// From bit 0 upwards.
  std::vector<QCheckBox*> checkBoxes;

 protected:
  BitWordDialog(QWidget* owner, Text title, int helpContext, std::initializer_list<Text> captions);
};

/// Where and when an item's surrogate value is used.
class FDefaultMode : public BitWordDialog {
 public:
  explicit FDefaultMode(QWidget* owner);
};

class FItemOptions : public BitWordDialog {
 public:
  explicit FItemOptions(QWidget* owner);
};

/// Each tells whether the user confirmed; if not, the word is unchanged.
bool EditDefaultMode(int& mode, QWidget* owner);
bool ShowItemOptionsDialog(int& options, QWidget* owner);

}  // namespace quorvix
