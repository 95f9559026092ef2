#pragma once

#include "platform/sdk/server_browser.h"

namespace quorvix {

/// The host's server browser: lets the user choose among the installation's server files.
std::unique_ptr<REVEzizuvIdadido> CreateServerList();

}  // namespace quorvix
