#pragma once

// A project stores its alias switch nowhere but in the index "UniqueItemAccess" of its items, which is
// unique exactly while the alias function is off.

namespace quorvix {

class Connection;
struct EditorState;

/// AliasOff if the index is unique; AliasOn if it is not, or is missing.
int GetSwitchViewFromIndex(Connection& connection);

/// Rebuilds the index and sets `switchview`; switching off also gives every item its ItemID as its name.
/// A failure changes nothing; it is a DuplicateKey if two items of a channel share an ItemID.
/// Tree and grids do not follow: the editor has to be reloaded.
void SwitchAliasFunction(EditorState& state, int switchview);

}  // namespace quorvix
