#pragma once

namespace quorvix {

/// Gives Qt's own buttons and menus the language of the installation.
void InstallQtTranslations();

}  // namespace quorvix
