#pragma once

#include "platform/sdk/components.h"

class QWidget;

namespace quorvix {

/// The host's help window. It closes when the component is released.
class HelpViewer : public Component {
 public:
  static constexpr auto ProgId = "Quorvix.HelpViewer";

  /// Shows the topic of a context number. The help stays usable while the owner is a modal dialog.
  virtual void ShowContext(QWidget* owner, const QString& helpFile, int context) = 0;
};

}  // namespace quorvix
