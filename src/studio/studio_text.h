#pragma once

#include "platform/sdk/registry.h"

namespace quorvix {

/// Like the editor, the host speaks German unless the language is English.
inline QString StudioText(const char* german, const char* english, int lcid = Registry::InstalledLanguage()) {
  return QString::fromUtf8(lcid == LcidEnglish ? english : german);
}

}  // namespace quorvix
