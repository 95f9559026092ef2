#pragma once

#include <vector>

#include "model/field_codes.h"

class QString;

namespace quorvix {

class Connection;
struct EditorState;

/// Adds a channel with its nodes under the first free name of Ch1, Ch2 and so on. Answers its own key.
QString AddChannel(EditorState& state, ChannelKind kind);

/// Deletes the channel together with its items, or nothing; then removes its nodes.
void DeleteChannel(EditorState& state, const QString& channelKey);

/// The device numbers that no host-driver channel but this one uses. Fails if one has an impossible number.
std::vector<int> FreeDeviceNumbers(Connection& connection, int channelId);

}  // namespace quorvix
