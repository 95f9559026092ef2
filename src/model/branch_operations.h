#pragma once

#include "model/recordset_services.h"

// Operations on all items of a channel or below a branch, named by the key of its node.

namespace quorvix {

struct EditorState;

BookmarkList ItemIdsBelowNode(EditorState& state, const QString& nodeKey);

/// The items under names that begin with the branch's own, so that pasting them recreates the branch.
std::vector<IdNameEntry> CopyBranch(EditorState& state, const QString& nodeKey);

struct RenamedBranch {
  QString key;               ///< of the branch or channel that the items have moved to
  QStringList refusedNames;  ///< of the items that stay as they were
};

/// Replaces the last part of the branch's path in one transaction; an empty part moves the items up a level.
/// A name that is taken gets a number in parentheses.
RenamedBranch RenameBranch(EditorState& state, const QString& branchKey, const QString& newPart);

}  // namespace quorvix
