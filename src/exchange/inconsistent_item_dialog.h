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

  QLabel* lblMessage = nullptr;
  std::array<QPushButton*, 4> cmdAnswer{};  ///< in the order of UpdateAnswer

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  UpdateAnswer answer = UpdateAnswer::No;
};

}  // namespace quorvix
