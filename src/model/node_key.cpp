/*
 * Builds the tree's node keys and takes them apart again; nothing is stored, so each answer comes
 * from the key's text alone. Keys of channels and branches go through SplitChannelKey, on which
 * the functions for separator, kind mark and path rest, while the other kinds are told apart by
 * prefix and a single separator. The Make functions and the parsing have to change together, or
 * keys would be misread. In the examples below, | stands for TreeKeySeparator.
 */
#include "model/node_key.h"

#include <algorithm>
#include <optional>

#include "model/field_codes.h"
#include "platform/core/value.h"
#include "services/help.h"

namespace quorvix {
namespace {

// The prefixes in the header all have this length. GetNodeKeyPrefix and GetIDFromNodeKey cut here,
// so a longer or shorter prefix would break both.
constexpr int PrefixLength = 4;

struct Family {
  QLatin1StringView prefix;
  const char* icon;
  int helpContext;
};

// Kept out of Families, because every key starts with an empty prefix and would match it.
constexpr Family Foreign{{}, "", 0};
constexpr Family InternalVariables{ChannelPrefix, "icoVarIntern", HelpContext::InternalVariables};
constexpr Family Families[] = {
    {RootPrefix, "icoOPCEditor", HelpContext::Editor},
    {ChannelPrefix, "icoOPCDevice", HelpContext::Channels},
    {GroupPrefix, "icoOPCGroup", HelpContext::Groups},
    {UnitClassPrefix, "icoOPCUnit", HelpContext::UnitClasses},
    {StructurePrefix, "icoOPCStruct", HelpContext::Structures},
};

const Family& FamilyOf(const QString& key) {
  // Has to come before the search, which would find the channels' entry for the same prefix.
  // ChannelsKey has the ID -1 and so goes on to that entry.
  if (key.startsWith(ChannelPrefix) && GetIDFromNodeKey(key) == 0) return InternalVariables;
  const auto* found =
      std::ranges::find_if(Families, [&](const Family& f) { return key.startsWith(f.prefix); });
  return found != std::end(Families) ? *found : Foreign;
}

// Views into the key that was split, which must outlive them. The path of a nameless branch is set
// but empty; that of a channel is not set at all.
struct ChannelKeyParts {
  QStringView channelKey;
  QStringView separator;
  QStringView kindMark;
  std::optional<QStringView> branchPath;
};

/// Goes by position, since the channel's separator and the path may themselves hold TreeKeySeparator.
std::optional<ChannelKeyParts> SplitChannelKey(QStringView key) {
  const qsizetype start = key.indexOf(TreeKeySeparator) + 1;
  if (start == 0) return std::nullopt;
  qsizetype end = key.indexOf(TreeKeySeparator, start);
  // "OPCG3|12" has no second separator and ends here, as does a key with nothing after it. The
  // loop then moves to the last of adjoining separators: in "OPCD12|||O" end goes from 7 to 8,
  // which leaves "|" as the channel's own separator and "O" as the mark.
  if (end < 0 || end + 1 == key.size()) return std::nullopt;
  while (end + 2 < key.size() && key[end + 1] == TreeKeySeparator) ++end;

  const qsizetype length = end + 2;
  // In "OPCD12|.|O|A.B" end is 8 and length 10: the first ten characters are the channel's key,
  // the mark stands at 9, and the path begins at 11, behind the separator at 10.
  ChannelKeyParts parts{key.first(length), key.sliced(start, end - start), key.sliced(end + 1, 1)};
  if (key.size() > length) parts.branchPath = key.sliced(length + 1);
  return parts;
}

int NumberAtStart(QStringView text) {
  return Value(text.toString()).ToInt();
}

}  // namespace

QString MakeChannelKey(int channelId, const QString& separator, int blobMode) {
  return ChannelPrefix + QString::number(channelId) + TreeKeySeparator + separator + TreeKeySeparator +
         GetBlobModeKeyChar(blobMode);
}

QString MakeItemBranchKey(const QString& channelKey, const QString& branchPath) {
  // An existing path is cut off first, so a branch key gets the new path in place of its old one,
  // not behind it.
  return GetChannelKeyFromNodeKey(channelKey) + TreeKeySeparator + branchPath;
}

QString MakeGroupKey(int groupId) {
  return GroupPrefix + QString::number(groupId);
}

QString MakeGroupChannelKey(int groupId, int channelId) {
  return MakeGroupKey(groupId) + TreeKeySeparator + QString::number(channelId);
}

QString MakeUnitClassKey(int classId, int switchType) {
  return UnitClassPrefix + QString::number(classId) + TreeKeySeparator +
         (switchType == 0 ? ProcessClassMark : ViewClassMark);
}

QString MakeStructureKey(int structureId) {
  return StructurePrefix + QString::number(structureId);
}

QString GetBlobModeKeyChar(int blobMode) {
  return IsHostDriver(blobMode) ? HostDriverMark : OpcChannelMark;
}

NodeKind GetNodeKind(const QString& key) {
  static const std::pair<QString, NodeKind> fixedNodes[] = {
      {RootKey, NodeKind::Root},
      {InternalVariablesKey, NodeKind::InternalVariables},
      {ChannelsKey, NodeKind::Channels},
      {GroupsKey, NodeKind::Groups},
      {UnitClassesKey, NodeKind::UnitClasses},
      {ProcessClassesKey, NodeKind::ProcessClasses},
      {ViewClassesKey, NodeKind::ViewClasses},
      {StructuresKey, NodeKind::Structures},
  };
  // Whole keys are compared before prefixes, since "OPCG0" would otherwise pass for a group and
  // "OPCD" for a channel.
  for (const auto& [fixedKey, kind] : fixedNodes) {
    if (key == fixedKey) return kind;
  }
  if (key.startsWith(ChannelPrefix)) return IsDeviceNode(key) ? NodeKind::Channel : NodeKind::ItemBranch;
  if (key.startsWith(GroupPrefix))
    return key.contains(TreeKeySeparator) ? NodeKind::GroupChannel : NodeKind::Group;
  if (key.startsWith(UnitClassPrefix)) return NodeKind::UnitClass;
  if (key.startsWith(StructurePrefix)) return NodeKind::Structure;
  return NodeKind::None;
}

QString GetNodeKeyPrefix(const QString& key) {
  return key.left(PrefixLength);
}

int GetIDFromNodeKey(const QString& key) {
  if (key.size() <= PrefixLength) return -1;
  // Without a separator indexOf gives -1, for which left keeps the whole view. "OPCD12|.|O" is cut
  // to "OPCD12" and then to "12".
  return NumberAtStart(QStringView(key).left(key.indexOf(TreeKeySeparator)).mid(PrefixLength));
}

bool IsDeviceNode(const QString& key) {
  const auto parts = SplitChannelKey(key);
  return key.startsWith(ChannelPrefix) && !(parts && parts->branchPath);
}

QString GetChannelKeyFromNodeKey(const QString& key) {
  const auto parts = SplitChannelKey(key);
  return parts && parts->branchPath ? parts->channelKey.toString() : key;
}

QString GetBlobModeFromNodeKey(const QString& key) {
  const auto parts = SplitChannelKey(key);
  return parts ? parts->kindMark.toString() : QString();
}

QString GetSeparatorFromNodeKey(const QString& key) {
  if (const auto parts = SplitChannelKey(key)) {
    // For "OPCD12||O" this gives "|O". GetItemNameFromNodeKey passes the result to section, which
    // would cut between single characters if it were empty.
    return parts->separator.isEmpty() ? TreeKeySeparator + parts->kindMark.toString()
                                      : parts->separator.toString();
  }
  // A key without a separator is taken whole, as indexOf then gives -1 and mid starts at 0. The
  // null character stands in when nothing is left.
  const QString rest = key.mid(key.indexOf(TreeKeySeparator) + 1);
  return rest.isEmpty() ? QString(QChar(0)) : rest;
}

QString GetChannelSeparator(const QString& key) {
  const auto parts = SplitChannelKey(key);
  return parts ? parts->separator.toString() : QString();
}

QString GetBranchPrefix(const QString& key) {
  const auto parts = SplitChannelKey(key);
  // The closing separator keeps siblings apart: branch "A.B" gives "A.B.", which "A.BC.D" does not
  // begin with.
  return parts && parts->branchPath ? parts->branchPath->toString().append(parts->separator) : QString();
}

QString GetItemPathFromNodeKey(const QString& key) {
  const auto parts = SplitChannelKey(key);
  return parts && parts->branchPath ? parts->branchPath->toString() : GetSecondKeyPart(key);
}

QString GetItemNameFromNodeKey(const QString& key) {
  return GetItemPathFromNodeKey(key).section(GetSeparatorFromNodeKey(key), -1);
}

int GetNumberAfterFirstSeparator(const QString& key) {
  const QString rest = key.section(TreeKeySeparator, 1);
  return rest.isEmpty() ? -1 : NumberAtStart(rest);
}

QString GetSecondKeyPart(const QString& key) {
  // A channel's key has at least two separators and so gives an empty text, even though something
  // follows the first.
  return key.count(TreeKeySeparator) == 1 ? key.section(TreeKeySeparator, 1) : QString();
}

QString GetIconKeyFromNodeKey(const QString& key) {
  return FamilyOf(key).icon;
}

int GetHelpContextFromNodeKey(const QString& key) {
  return FamilyOf(key).helpContext;
}

}  // namespace quorvix
