/*
 * Fills the host's tree from a project file and compares its nodes as text or with those of a
 * fresh fill. After a change in the tables, RebuildChannelNode or RemoveChannelNode has to bring
 * the open tree to the state that a new fill would give.
 */
#include "host/tree_filling.h"

#include "model/node_key.h"
#include "model/tree_nodes.h"
#include "support/language.h"
#include "support/project.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

/// The texts and counts below a node, in the tree's order, with children in brackets.
QString Outline(const HostTree& tree, const QString& key) {
  QStringList nodes;
  for (const QString& child : tree.GetChildTreeNodes(key)) {
    const QString below = Outline(tree, child);
    nodes << tree.GetTreeNodeInfo(child).Text + *tree.GetTreeNodeProperty(child, NodeProperty::Count) +
                 (below.isEmpty() ? "" : '[' + below + ']');
  }
  return nodes.join(',');
}

TEST(TreeFilling, ShowsEveryKindOfObjectOnceEvenWhenRepeated) {
  InstallLanguage(LcidEnglish);
  TestProject project;
  project.AddItems(project.AddChannel("Plc"), {"Z.x", "A.B.x", "A.z", "a.other", "A.B.y", "q", "A..e"});
  project.AddItem(project.AddChannel("Flat", ""), "A.x");
  project.Execute("UPDATE TpdbDevices SET ShortDescriptor = 'hall' WHERE Name = 'Plc'");
  project.Execute("INSERT INTO TpdbUnitClasses (Name, SwitchType) VALUES ('V', 1), ('P', 0), ('Odd', 2)");
  project.AddStructure("Motor");

  FilledTree editor(project.Path());
  // FilledTree has filled the tree once already; the second fill must not double a node.
  FillHostTree(editor);
  // A counts A.B.x, A.z, A.B.y and A..e, whose empty middle part is the nameless node with 1. The
  // branch a stands apart, because case matters. The item q makes no branch, Flat has no separator
  // to split at, and the class Odd with SwitchType 2 is left out.
  EXPECT_EQ(
      Outline(editor.tree, RootKey),
      "Internal,External[Intern: ,Plc: hall[A4[1,B2],a1,Z1],Flat: ],"
      "Groups[Standard[Intern: ,Plc: hall,Flat: ]],Units[Process[P],View[V]],Structure Definitions[Motor]");
}

TEST(TreeFilling, ANameMayHaveAnyNumberOfParts) {
  TestProject project;
  const int channel = project.AddChannel("Plc");
  // 200 separators make 201 empty parts. The last is the item's own name, so 200 branches remain,
  // one inside the other.
  project.AddItem(channel, QString(200, '.'));

  const FilledTree editor(project.Path());
  EXPECT_EQ(TreeSnapshot(editor.tree, FindChannelNode(editor.tree, channel)).size(), 200);
}

TEST(TreeFilling, ChannelsThatComeChangeAndGoLeaveTheTreeAsAFreshFill) {
  TestProject project;
  const int channel = project.AddChannel("Plc");
  project.AddItems(channel, {"A.x/1", "B/y.2"});
  FilledTree editor(project.Path());

  project.Execute(
      "UPDATE TpdbDevices SET Name = 'New', HierarchBrowseSeparator = '/', BlobMode = 3 WHERE ID > 0");
  EXPECT_EQ(RebuildChannelNode(editor, channel), MakeChannelKey(channel, "/", 3));
  AddGroupNode(editor.tree, {project.AddGroup("Fast"), "Fast"});
  RebuildChannelNode(editor, project.AddChannel("Second"));
  EXPECT_TRUE(EqualsFreshFill(editor.tree, project.Path()));

  project.Execute("DELETE FROM TpdbDevices WHERE ID = ?", {channel});
  // An empty key says that the channel no longer exists; its node is then taken out by the call
  // below.
  EXPECT_EQ(RebuildChannelNode(editor, channel), "");
  RemoveChannelNode(editor.tree, channel);
  EXPECT_TRUE(EqualsFreshFill(editor.tree, project.Path()));
}

}  // namespace
}  // namespace quorvix
