#pragma once

#include "commands/editor_commands.h"
#include "editor/editor_window.h"
#include "grids/group_grid.h"
#include "grids/item_grid.h"
#include "grids/member_grid.h"
#include "grids/unit_grid.h"
#include "host/window_hook.h"

namespace quorvix {

/// One started editor: the window, and everything that answers its events.
struct EditorSession {
  frmtabgridOPC window;
  EditorCommands commands{window};
  ItemGrid itemGrid{window, commands};
  MemberGrid memberGrid{window, commands};
  GroupGrid groupGrid{window, commands};
  UnitGrid unitGrid{window, commands};
  std::optional<WindowHook> hook;
};

}  // namespace quorvix
