/*
 * Pins down the text format of tree node keys by building keys and taking them apart again. A key
 * starts with a prefix for its kind, then usually a number, and further parts are divided by ÿ.
 * The builders and readers must agree even where a separator or path contains ÿ itself.
 */
#include "model/node_key.h"

#include "support/testing.h"

namespace quorvix {
namespace {

TEST(NodeKey, EveryKindOfNodeIsToldFromItsKey) {
  // Prefixes are case sensitive, so "opcs4" has no kind, icon or help, though its number is still
  // read. A key without a number gives -1, not 0, which is a valid ID. Building a branch from a
  // key that already has a path replaces that path: X gives way to A.B.
  const struct {
    QString key, spelling;
    NodeKind kind;
    int id;
    QString icon;
    int help;
  } cases[] = {
      {RootKey, "OPCE0", NodeKind::Root, 0, "icoOPCEditor", 80001},
      {InternalVariablesKey, "OPCD0", NodeKind::InternalVariables, 0, "icoVarIntern", 82100},
      {ChannelsKey, "OPCD", NodeKind::Channels, -1, "icoOPCDevice", 82000},
      {MakeChannelKey(12, ".", 3), "OPCD12ÿ.ÿD", NodeKind::Channel, 12, "icoOPCDevice", 82000},
      {MakeItemBranchKey("OPCD12ÿ.ÿOÿX", "A.B"), "OPCD12ÿ.ÿOÿA.B", NodeKind::ItemBranch, 12, "icoOPCDevice",
       82000},
      {MakeGroupKey(17), "OPCG17", NodeKind::Group, 17, "icoOPCGroup", 82200},
      {MakeGroupChannelKey(3, 12), "OPCG3ÿ12", NodeKind::GroupChannel, 3, "icoOPCGroup", 82200},
      {ProcessClassesKey, "OPCU0ÿP", NodeKind::ProcessClasses, 0, "icoOPCUnit", 82300},
      {MakeUnitClassKey(7, 1), "OPCU7ÿV", NodeKind::UnitClass, 7, "icoOPCUnit", 82300},
      {MakeStructureKey(4), "OPCS4", NodeKind::Structure, 4, "icoOPCStruct", 82500},
      {"opcs4", "opcs4", NodeKind::None, 4, "", 0},
      {"", "", NodeKind::None, -1, "", 0},
  };
  for (const auto& node : cases) {
    SCOPED_TRACE(node.spelling);
    EXPECT_EQ(node.key, node.spelling);
    EXPECT_EQ(GetNodeKind(node.key), node.kind);
    EXPECT_EQ(GetIDFromNodeKey(node.key), node.id);
    EXPECT_EQ(GetIconKeyFromNodeKey(node.key), node.icon);
    EXPECT_EQ(GetHelpContextFromNodeKey(node.key), node.help);
  }
}

TEST(NodeKey, BranchKeysGiveBackSeparatorAndPathWhateverTheyHold) {
  // An empty separator reads back as "ÿO". As that does not occur in "A.B", the name stays whole.
  // A path ending in its separator, such as "A.", has an empty name.
  const struct {
    QString separator, path, reportedSeparator, name;
  } cases[] = {
      {".", "A.B", ".", "B"},   {".", "A.", ".", ""},   {".", "L'Haÿ.ÿ", ".", "ÿ"},
      {"", "A.B", "ÿO", "A.B"}, {"ÿ", "AÿB", "ÿ", "B"}, {"O", "AOB", "O", "B"},
  };
  for (const auto& branch : cases) {
    const QString channel = MakeChannelKey(12, branch.separator, 0);
    const QString key = MakeItemBranchKey(channel, branch.path);
    SCOPED_TRACE(key);
    EXPECT_TRUE(IsDeviceNode(channel));
    EXPECT_FALSE(IsDeviceNode(key));
    // Cutting off the path must restore the channel's key exactly, including its separator and
    // mode.
    EXPECT_EQ(GetChannelKeyFromNodeKey(key), channel);
    EXPECT_EQ(GetBlobModeFromNodeKey(key), "O");
    EXPECT_EQ(GetSeparatorFromNodeKey(channel), branch.reportedSeparator);
    EXPECT_EQ(GetSeparatorFromNodeKey(key), branch.reportedSeparator);
    EXPECT_EQ(GetItemPathFromNodeKey(channel), "");
    EXPECT_EQ(GetItemPathFromNodeKey(key), branch.path);
    EXPECT_EQ(GetItemNameFromNodeKey(key), branch.name);
  }
}

TEST(NodeKey, TheSecondPartIsReadOnlyWhereThereIsOne) {
  EXPECT_EQ(GetNumberAfterFirstSeparator("OPCG3ÿ12"), 12);
  // A separator with nothing after it counts as no number, the same as no separator.
  EXPECT_EQ(GetNumberAfterFirstSeparator("OPCG3ÿ"), -1);
  EXPECT_EQ(GetNumberAfterFirstSeparator("OPCG3"), -1);
  EXPECT_EQ(GetSecondKeyPart("OPCU7ÿV"), "V");
  // A channel's separator is not handed out as a second part, and a group's channel number is not
  // taken for a mode.
  EXPECT_EQ(GetSecondKeyPart("OPCD12ÿ.ÿO"), "");
  EXPECT_EQ(GetBlobModeFromNodeKey("OPCG3ÿ12"), "");
}

}  // namespace
}  // namespace quorvix
