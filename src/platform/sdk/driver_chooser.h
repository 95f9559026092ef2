#pragma once

#include "platform/sdk/components.h"

class QWidget;

namespace quorvix {

/// The host's list of its registered drivers.
class DriverChooser : public Component {
 public:
  static constexpr auto ProgId = "Quorvix.DriverChooser";

  /// Whether a driver was chosen. Only then are the texts below changed.
  virtual bool ShowChooser(QWidget* owner) = 0;

  QString DriverEntry;       ///< the name under which the driver is registered
  QString ShortDescription;  ///< may be empty
  QString DriverName;        ///< the file name of its program
};

}  // namespace quorvix
