#pragma once

// The fixed rows of a project, and the codes and bit words that its fields hold.

namespace quorvix {

/// Takes every new item and the items of a deleted group; it is never deleted itself.
inline constexpr int DefaultGroup = 1;
/// The channel whose items are the internal variables.
inline constexpr int InternalChannel = 0;

/// Bits 0 to 2 of a channel's "BlobMode"; the bits above are its options.
enum class ChannelKind { Bytestream, Structure, SingleVariables, HostDriver };
inline constexpr int ChannelKindMask = 0x7;

constexpr ChannelKind ChannelKindOf(int blobMode) {
  return static_cast<ChannelKind>(blobMode & ChannelKindMask);
}

/// A channel of the host's own driver has no options, and is recognised by the whole word.
constexpr bool IsHostDriver(int blobMode) {
  return blobMode == static_cast<int>(ChannelKind::HostDriver);
}

/// A unit class's "SwitchType".
enum class UnitClassKind { Process, View };

/// A group's "ActiveMode".
enum class ActiveMode { Automatic = 0, ControlVariable = 1, Application = 2, Always = 4 };

/// An item's "AccessRights".
enum class AccessRights { Read = 1, Write = 2, ReadWrite = 3, ReadOnce = 4 };

/// The values of `switchview`. With the alias function on, an item's "Name" is chosen freely; with it off,
/// it equals "ItemAccess".
inline constexpr int AliasOff = 0;
inline constexpr int AliasOn = 1;

}  // namespace quorvix
