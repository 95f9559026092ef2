#pragma once

namespace quorvix {

struct EditorState;

/// Fills the host's tree below the editor's root from the project: channels with their item branches, groups,
/// unit classes and structures. Whatever an earlier fill left there is removed first.
void FillHostTree(EditorState& state);

}  // namespace quorvix
