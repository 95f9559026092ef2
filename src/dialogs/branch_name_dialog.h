#pragma once

#include <QLineEdit>

#include "dialogs/dialog.h"

namespace quorvix {

/// Asks for the last part of a branch's path. Any text is accepted, also the empty one.
class FItemStructEditor : public Dialog {
 public:
  FItemStructEditor(const QString& namePart, QWidget* owner);

  QLineEdit* const TxtName = new QLineEdit;

 private:
  void Activate() override { Focus(TxtName); }
};

}  // namespace quorvix
