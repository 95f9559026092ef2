#pragma once

#include "services/property_object.h"

namespace quorvix {

class frmtabgridOPC;

/// The window, its status bar and its grids as the keys of the settings address them.
PropertyObject WindowProperties(frmtabgridOPC& window);

}  // namespace quorvix
