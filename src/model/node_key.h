#pragma once

#include <QString>

/// The keys of the editor's nodes in the host's tree. A key is all that the host hands back, so it says
/// everything needed to show its node. With | for TreeKeySeparator:
///
///     channel          OPCD12|.|O         ID, the separator of its item names, "D" or "O"
///     item branch      OPCD12|.|O|A.B     the channel's key and the branch path
///     group            OPCG3
///     group's channel  OPCG3|12
///     unit class       OPCU7|V            "P" for a process class, "V" for a view class
///     structure        OPCS4
namespace quorvix {

inline constexpr QChar TreeKeySeparator = u'ÿ';

inline const QString RootKey = QStringLiteral("OPCE0");
inline const QString InternalVariablesKey = QStringLiteral("OPCD0");
inline const QString ChannelsKey = QStringLiteral("OPCD");
inline const QString GroupsKey = QStringLiteral("OPCG0");
inline const QString UnitClassesKey = QStringLiteral("OPCU0");
inline const QString ProcessClassesKey = QStringLiteral("OPCU0ÿP");
inline const QString ViewClassesKey = QStringLiteral("OPCU0ÿV");
inline const QString StructuresKey = QStringLiteral("OPCS0");

/// What GetNodeKeyPrefix answers.
inline constexpr QLatin1StringView RootPrefix("OPCE");
inline constexpr QLatin1StringView ChannelPrefix("OPCD");
inline constexpr QLatin1StringView GroupPrefix("OPCG");
inline constexpr QLatin1StringView UnitClassPrefix("OPCU");
inline constexpr QLatin1StringView StructurePrefix("OPCS");

/// What GetBlobModeFromNodeKey answers for a channel or a branch.
inline constexpr QLatin1StringView HostDriverMark("D");
inline constexpr QLatin1StringView OpcChannelMark("O");

/// What GetSecondKeyPart answers for a unit class or the folder of its kind.
inline constexpr QLatin1StringView ProcessClassMark("P");
inline constexpr QLatin1StringView ViewClassMark("V");

inline constexpr auto ItemBranchIcon = "icoItemBranch";

/// The plurals are the folders.
enum class NodeKind {
  None,  ///< no key of the editor
  Root,
  InternalVariables,
  Channels,
  Channel,
  ItemBranch,
  Groups,
  Group,
  GroupChannel,
  UnitClasses,
  ProcessClasses,
  ViewClasses,
  UnitClass,
  Structures,
  Structure,
};

/// From the channel's fields "ID", "HierarchBrowseSeparator" and "BlobMode".
QString MakeChannelKey(int channelId, const QString& separator, int blobMode);
/// The first key may also be that of any branch of the channel. An empty path gives a nameless branch.
QString MakeItemBranchKey(const QString& channelKey, const QString& branchPath);
QString MakeGroupKey(int groupId);
QString MakeGroupChannelKey(int groupId, int channelId);
/// From the class's fields "ID" and "SwitchType".
QString MakeUnitClassKey(int classId, int switchType);
QString MakeStructureKey(int structureId);

QString GetBlobModeKeyChar(int blobMode);

NodeKind GetNodeKind(const QString& key);
QString GetNodeKeyPrefix(const QString& key);
/// The channel, group, unit class or structure; 0 for the root and the folders, but -1 for ChannelsKey.
int GetIDFromNodeKey(const QString& key);
/// Whether the key is that of a channel or of one of the two channel folders.
bool IsDeviceNode(const QString& key);

/// The key of the channel that a branch belongs to; any other key as it is.
QString GetChannelKeyFromNodeKey(const QString& key);
/// The kind mark of a channel or branch; empty for other nodes.
QString GetBlobModeFromNodeKey(const QString& key);
/// The separator of the item names of a channel or branch. Never empty: for a channel without one, and
/// for other nodes, it is a text that is not expected in a name.
QString GetSeparatorFromNodeKey(const QString& key);
/// The same, but empty where names are not cut into branches.
QString GetChannelSeparator(const QString& key);
/// What the names of the items below a branch begin with: its path and the separator. Empty for other nodes.
QString GetBranchPrefix(const QString& key);
/// The path of a branch, or the second part of a key that has two; otherwise empty.
QString GetItemPathFromNodeKey(const QString& key);
/// The last part of a branch's path.
QString GetItemNameFromNodeKey(const QString& key);

/// The channel of a group's channel node; -1 where nothing follows a separator.
int GetNumberAfterFirstSeparator(const QString& key);
/// Empty unless the key has exactly two parts.
QString GetSecondKeyPart(const QString& key);

/// By prefix; a branch is given ItemBranchIcon instead.
QString GetIconKeyFromNodeKey(const QString& key);
int GetHelpContextFromNodeKey(const QString& key);

}  // namespace quorvix
