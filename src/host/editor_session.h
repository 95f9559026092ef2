#pragma once

#include "commands/editor_commands.h"
#include "editor/editor_window.h"
#include "host/window_hook.h"

namespace quorvix {

/// One started editor: the window, and everything that answers its events.
struct EditorSession {
  frmtabgridOPC window;
  EditorCommands commands{window};
  std::optional<WindowHook> hook;
};

}  // namespace quorvix
