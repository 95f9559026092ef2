#pragma once

#include "platform/sdk/opc_automation.h"

namespace quorvix {

/// A client's end to the servers that the installation's server files describe. They offer an address space,
/// but have no device behind them and so no values.
std::unique_ptr<OPCServer> CreateFileServer();

}  // namespace quorvix
