#pragma once

#include "model/field_codes.h"
#include "model/recordset_services.h"

// The nodes of single objects, as the first fill of the tree and every later change add them.
// Each function that adds a node answers its key.

namespace quorvix {

class HostTree;
struct EditorState;

/// The key that the channel's node has in the tree; empty if it has none.
QString FindChannelNode(const HostTree& tree, int channelId);

/// What a channel's nodes are captioned with. A new channel shows its name alone until its dialog is
/// confirmed.
enum class ChannelCaption { NameAndDescription, Name };

/// Adds the channel on which the recordset stands, with its item branches, and its node below every group.
QString AddChannelNode(EditorState& state, const Recordset& channel,
                       ChannelCaption caption = ChannelCaption::NameAndDescription);
/// Brings key, text and branches of the channel's nodes up to date with the file; not to be called within a
/// transaction that has written items. Answers the new key, or an empty one if there is no such channel.
QString RebuildChannelNode(EditorState& state, int channelId);
/// Removes the channel's node and those below the groups.
void RemoveChannelNode(HostTree& tree, int channelId);

/// Adds the group with a node for every channel in the tree.
QString AddGroupNode(HostTree& tree, const IdNameEntry& group);
QString AddUnitClassNode(HostTree& tree, const IdNameEntry& unitClass, UnitClassKind kind);
QString AddStructureNode(HostTree& tree, const IdNameEntry& structure);

}  // namespace quorvix
