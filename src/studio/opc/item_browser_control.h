#pragma once

#include "platform/sdk/item_browser.h"

namespace quorvix {

/// The host's item browser: the server's tree with check boxes above a line for status and progress.
std::unique_ptr<OPCItemBrowser> CreateItemBrowserControl();

}  // namespace quorvix
