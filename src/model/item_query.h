#pragma once

#include "platform/db/recordset.h"

namespace quorvix {

struct EditorState;

/// The read-only field with the channel's name that the list of a group has besides "GroupID".
inline constexpr auto DeviceNameField = "DeviceName";

/// Whether the item grid has a list for the node. That of the root or of a folder is empty.
bool NodeListsItems(const QString& nodeKey);

/// The items that the grid lists for a node: those of a group, or those directly in a channel or branch.
/// The sort key is a field or the caption of the data-type column; any other leaves them in the order of
/// their IDs.
Source ListedItems(EditorState& state, const QString& nodeKey, const QString& sortKey = {});

/// All items of a channel, or all below a branch at any depth, in the order of their IDs.
Source ItemsBelowNode(const EditorState& state, const QString& nodeKey);

/// Re-opens `rstabOPCItems` on ListedItems and moves to the first row. A pending change is dropped.
void OpenItemList(EditorState& state, const QString& nodeKey, const QString& sortKey = {});
/// The same; when a failure ends it, the query holds what had been built of it.
void OpenItemList(EditorState& state, const QString& nodeKey, const QString& sortKey, Source& query);

}  // namespace quorvix
