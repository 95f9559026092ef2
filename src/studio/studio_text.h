#pragma once

#include "platform/sdk/registry.h"

namespace quorvix {

/// The host speaks German in a German installation, and English in any other.
inline QString StudioText(const char* german, const char* english, int lcid = Registry::InstalledLanguage()) {
  return QString::fromUtf8(lcid == LcidGerman ? german : english);
}

}  // namespace quorvix
