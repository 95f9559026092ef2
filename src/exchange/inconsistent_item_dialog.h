#pragma once

#include <QDialog>

#include <array>

#include "exchange/browse_write_back.h"

class QLabel;
class QPushButton;

namespace quorvix {

/// The question about an item whose parameters differ between server and project.
class FBrowseItemsOCXMessage : public QDialog {
 public:
  explicit FBrowseItemsOCXMessage(QWidget* owner);

  /// Closing the dialog counts as No.
  UpdateAnswer ShowMessageDialog(const QString& message);

  QLabel* const lblMessage;
  std::array<QPushButton*, 4> cmdAnswer{};  ///< in the order of UpdateAnswer

 private:
  void keyPressEvent(QKeyEvent* event) override;

  UpdateAnswer answer = UpdateAnswer::No;
};

}  // namespace quorvix
