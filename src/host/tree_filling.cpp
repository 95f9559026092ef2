#include "host/tree_filling.h"

#include "model/editor_state.h"
#include "model/node_key.h"
#include "model/tree_nodes.h"
#include "platform/sdk/host_tree.h"
#include "services/texts.h"

namespace quorvix {
namespace {

void AddFolder(HostTree& tree, const QString& parentKey, const QString& key, Text text) {
  tree.AddTreeNode({.parentKey = parentKey,
                    .text = GetResourceText(text),
                    .key = key,
                    .imageKey = GetIconKeyFromNodeKey(key),
                    .IsFolder = true});
}

void InitDeviceNodes(EditorState& state, HostTree& tree) {
  AddFolder(tree, RootKey, InternalVariablesKey, Text::FolderInternal);
  AddFolder(tree, RootKey, ChannelsKey, Text::FolderExternal);
  Recordset& channels = OpenRecordset(state.ADOOPC.rsOPCDevices);
  channels.ForEach([&] { AddChannelNode(state, channels); });
}

void InitGroupNodes(Recordset& groups, HostTree& tree) {
  AddFolder(tree, RootKey, GroupsKey, Text::FolderGroups);
  for (const IdNameEntry& group : ListRecords(groups)) AddGroupNode(tree, group);
}

void InitUnitClassNodes(Recordset& classes, HostTree& tree) {
  AddFolder(tree, RootKey, UnitClassesKey, Text::FolderUnits);
  AddFolder(tree, UnitClassesKey, ProcessClassesKey, Text::FolderProcess);
  AddFolder(tree, UnitClassesKey, ViewClassesKey, Text::FolderView);
  OpenRecordset(classes).ForEach([&] {
    const auto kind = static_cast<UnitClassKind>(classes["SwitchType"].ToInt());
    if (kind == UnitClassKind::Process || kind == UnitClassKind::View)
      AddUnitClassNode(tree, {classes["ID"].ToInt(), classes["Name"].ToText()}, kind);
  });
}

void InitStructureNodes(Recordset& structures, HostTree& tree) {
  AddFolder(tree, RootKey, StructuresKey, Text::FolderStructures);
  for (const IdNameEntry& structure : ListRecords(structures)) AddStructureNode(tree, structure);
}

}  // namespace

void FillHostTree(EditorState& state) {
  HostTree& tree = state.Tree();
  for (const QString& key : tree.GetChildTreeNodes(RootKey)) tree.RemoveTreeNode(key);

  InitDeviceNodes(state, tree);
  InitGroupNodes(state.ADOOPC.rsOPCGroups, tree);
  InitUnitClassNodes(state.ADOOPC.rsOPCUnitClasses, tree);
  InitStructureNodes(state.ADOOPC.rsOPCStructDefs, tree);
}

}  // namespace quorvix
