#pragma once

#include <QPointer>

#include "platform/sdk/help_viewer.h"

class QDialog;

namespace quorvix {

/// Shows the pages that are built in from resources/studio/help. The help file's name selects the book.
class HelpWindow : public HelpViewer {
 public:
  ~HelpWindow() override;

  void ShowContext(QWidget* owner, const QString& helpFile, int context) override;

 private:
  QPointer<QDialog> window;  ///< ends with its owner
};

}  // namespace quorvix
