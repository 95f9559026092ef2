#pragma once

#include "platform/sdk/registry.h"
#include "services/texts.h"

namespace quorvix {

/// Makes a language that of the installation, and of the texts if they exist in it.
inline void InstallLanguage(int lcid) {
  Registry::WriteRegistryValue(Registry::ProductKey, "LCID", QString::number(lcid));
  InitResources();
}

}  // namespace quorvix
