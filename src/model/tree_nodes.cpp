/*
 * Builds and updates the host tree's nodes for channels, branches, groups, unit classes and
 * structures. A channel's key is made from its ID, separator and blob mode, so a change of these
 * settings changes the key. A channel stands under the channels node and again under each group,
 * and adding, rebuilding or removing it has to treat both places.
 */
#include "model/tree_nodes.h"

#include "model/editor_state.h"
#include "model/item_branches.h"
#include "model/node_key.h"
#include "platform/sdk/host_tree.h"

namespace quorvix {
namespace {

// The icon follows from the key, so callers need not choose one.
QString AddNode(HostTree& tree, const QString& parentKey, const QString& key, const QString& text) {
  tree.AddTreeNode(
      {.parentKey = parentKey, .text = text, .key = key, .imageKey = GetIconKeyFromNodeKey(key)});
  return key;
}

QString ChannelKeyOf(const Recordset& channel) {
  return MakeChannelKey(channel["ID"].ToInt(), channel["HierarchBrowseSeparator"].ToText(),
                        channel["BlobMode"].ToInt());
}

QString ChannelTextOf(const Recordset& channel) {
  return channel["Name"].ToText() + ": " + channel["ShortDescriptor"].ToText();
}

QString GroupChannelKeyOf(const QString& groupKey, int channelId) {
  return MakeGroupChannelKey(GetIDFromNodeKey(groupKey), channelId);
}

// Takes the channels from the tree and not from the file. Those added later reach the group
// through AddChannelNode, so either order of building works.
void AddGroupMemberNodes(HostTree& tree, const QString& groupKey) {
  for (const QString& channelKey : tree.GetChildTreeNodes(ChannelsKey)) {
    AddNode(tree, groupKey, GroupChannelKeyOf(groupKey, GetIDFromNodeKey(channelKey)),
            tree.GetTreeNodeInfo(channelKey).Text);
  }
}

BranchCounts CountBranches(EditorState& state, const QString& channelKey) {
  BranchCounts branches(channelKey);
  // Without a separator the names cannot be cut into branches, so the query is spared.
  if (GetChannelSeparator(channelKey).isEmpty()) return branches;

  state.ADOOPC.OPCVars.Query(
      "SELECT " + state.FieldNameFromSwitchView() + " FROM TpdbItems WHERE DeviceID = ? ORDER BY Name",
      {GetIDFromNodeKey(channelKey)}, [&](const Row& item) { branches.Add(item[0].ToText(), 1); });
  return branches;
}

}  // namespace

// Compares the ID alone, because the rest of the key may be out of date after a change of the
// channel's settings.
QString FindChannelNode(const HostTree& tree, int channelId) {
  const QStringList keys = tree.GetChildTreeNodes(ChannelsKey);
  const auto key = std::ranges::find(keys, channelId, GetIDFromNodeKey);
  return key == keys.end() ? QString() : *key;
}

QString AddChannelNode(EditorState& state, const Recordset& channel, ChannelCaption caption) {
  HostTree& tree = state.Tree();
  QString key = ChannelKeyOf(channel);
  const QString text = caption == ChannelCaption::Name ? channel["Name"].ToText() : ChannelTextOf(channel);
  // Counted before the first node is added, so that a failing query leaves the tree unchanged.
  const BranchCounts branches = CountBranches(state, key);

  AddNode(tree, ChannelsKey, key, text);
  branches.ApplyTo(tree);
  for (const QString& groupKey : tree.GetChildTreeNodes(GroupsKey))
    AddNode(tree, groupKey, GroupChannelKeyOf(groupKey, GetIDFromNodeKey(key)), text);
  return key;
}

QString RebuildChannelNode(EditorState& state, int channelId) {
  HostTree& tree = state.Tree();
  Recordset channel(state.ADOOPC.OPCVars, "TpdbDevices", LockType::ReadOnly);
  // A channel that is no longer in the table gives an empty key, and the tree stays as it is.
  if (!OpenRecordset(channel).MoveTo(channelId)) return {};

  const QString oldKey = FindChannelNode(tree, channelId);
  if (oldKey.isEmpty()) return AddChannelNode(state, channel);

  QString key = ChannelKeyOf(channel);
  const QString text = ChannelTextOf(channel);
  const BranchCounts branches = CountBranches(state, key);

  // The branches are looked up under the old key, so they have to go before the key is replaced.
  for (const QString& branchKey : tree.GetChildTreeNodes(oldKey)) tree.RemoveTreeNode(branchKey);
  // From here on the node is addressed by its new key, as the calls below do.
  if (key != oldKey) tree.SetTreeNodeProperty(oldKey, NodeProperty::Key, key);
  tree.SetTreeNodeProperty(key, NodeProperty::Text, text);
  branches.ApplyTo(tree);
  // Only the text can change here: the key of a group's channel node is made from the two IDs,
  // which stay the same.
  for (const QString& groupKey : tree.GetChildTreeNodes(GroupsKey))
    tree.SetTreeNodeProperty(GroupChannelKeyOf(groupKey, channelId), NodeProperty::Text, text);
  return key;
}

void RemoveChannelNode(HostTree& tree, int channelId) {
  for (const QString& groupKey : tree.GetChildTreeNodes(GroupsKey))
    tree.RemoveTreeNode(GroupChannelKeyOf(groupKey, channelId));
  // The ID alone does not give the channel's full key, hence the search.
  tree.RemoveTreeNode(FindChannelNode(tree, channelId));
}

QString AddGroupNode(HostTree& tree, const IdNameEntry& group) {
  QString key = AddNode(tree, GroupsKey, MakeGroupKey(group.ID), group.Name);
  AddGroupMemberNodes(tree, key);
  return key;
}

// The kind decides the parent node and also goes into the key.
QString AddUnitClassNode(HostTree& tree, const IdNameEntry& unitClass, UnitClassKind kind) {
  return AddNode(tree, kind == UnitClassKind::Process ? ProcessClassesKey : ViewClassesKey,
                 MakeUnitClassKey(unitClass.ID, static_cast<int>(kind)), unitClass.Name);
}

QString AddStructureNode(HostTree& tree, const IdNameEntry& structure) {
  return AddNode(tree, StructuresKey, MakeStructureKey(structure.ID), structure.Name);
}

}  // namespace quorvix
