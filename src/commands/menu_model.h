#pragma once

#include "commands/command_codes.h"
#include "platform/ui/menu_bands.h"

namespace quorvix {

struct MenuInputs;

/// The editor's bands with their captions in the language of the user interface.
std::vector<Band> MakeBands();

/// Sets for every tool whether it is enabled and visible, and which key it answers to.
void ApplyMenuRules(MenuBands& abr, const MenuInputs& inputs);

Command CommandOf(const QString& toolName);

}  // namespace quorvix
