#pragma once

#include "platform/sdk/driver_chooser.h"

namespace quorvix {

/// Offers the drivers that the registry names.
class DriverList : public DriverChooser {
 public:
  bool ShowChooser(QWidget* owner) override;
};

}  // namespace quorvix
