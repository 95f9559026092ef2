#include "studio/studio_window.h"

#include <QTest>

#include "studio/project_tree.h"
#include "support/dialog_script.h"

namespace quorvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its events, and fills the tree at the first expansion: root { a { a1 } b }.
class RecordingAddIn : public CQX4Extensibility {
 public:
  explicit RecordingAddIn(QStringList& events) : events(events) {}

  void Initialize(const QString& project, const QString&, HostTree& host, QObject*) override {
    if (project == "broken") throw Error(ErrorCode::NotFound, "no such project");
    tree = &host;
    tree->AddTreeNode({.text = "root", .key = "root", .IsRoot = true});
  }
  void Terminate() override { events << "terminate"; }
  void NodeClick(const TreeNodeInfo& node) override { events << "click " + node.key; }
  void NodeDblClick(const TreeNodeInfo& node) override { events << "double " + node.key; }
  void NodeExpand(const TreeNodeInfo& node) override {
    events << "expand " + node.key;
    if (!tree->GetChildTreeNodes("root").isEmpty()) return;
    for (const auto& [parent, key] : {std::pair{"root", "a"}, {"a", "a1"}, {"root", "b"}})
      tree->AddTreeNode({.parentKey = parent, .text = key, .key = key});
  }
  void NodeMouseUp(const TreeNodeInfo& node, const NodeMouseEvent& mouse) override {
    if (mouse.Button == Qt::RightButton) events << "menu " + node.key;
  }
  void NodeKeyDown(const TreeNodeInfo& node, KeyStroke& key) override {
    if (key.Is(Qt::Key_F9)) throw Error(ErrorCode::NotFound, "handler failed");
    if (key.Is(Qt::Key_End)) key.Consume();
    if (key.Is(Qt::Key_Delete)) tree->RemoveTreeNode(node.key);
  }
  void NodeKeyPress(const TreeNodeInfo&, int& character) override {
    if (character == 'b') character = 0;
  }

 private:
  QStringList& events;
  HostTree* tree = nullptr;
};

struct Studio : testing::Test {
  Studio() {
    RegisterComponent(EditorProgId, [this] { return std::make_unique<RecordingAddIn>(events); });
    window.show();
    window.OpenProject("Plant.qxs");
  }

  QStringList Events() { return std::exchange(events, {}); }
  QPoint At(const QString& key) { return tree.visualItemRect(tree.ItemOf(key)).center(); }
  QPoint ArrowOf(const QString& key) {
    return {tree.visualItemRect(tree.ItemOf(key)).left() - tree.indentation() / 2, At(key).y()};
  }
  void Click(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift = {}) {
    QTest::mouseClick(tree.viewport(), button, shift, at);
  }

  QStringList events;
  DialogScript dialogs;
  StudioWindow window;
  ProjectTree& tree = window.Tree();
};

TEST_F(Studio, OpensWithTheRootExpandedAndTerminatesOnce) {
  EXPECT_THAT(Events(), ElementsAre("expand root"));
  EXPECT_EQ(window.focusWidget(), &tree);
  EXPECT_FALSE(tree.visualItemRect(tree.ItemOf("b")).isEmpty());

  window.close();
  window.CloseProject();
  EXPECT_THAT(Events(), ElementsAre("terminate"));
  EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST_F(Studio, ReportsFailuresOfTheAddInAndGoesOn) {
  dialogs.ExpectMessage("handler failed");
  QTest::keyClick(&tree, Qt::Key_F9);
  dialogs.ExpectMessage("no such project");
  window.OpenProject("broken");

  window.OpenProject("Plant.qxs");
  EXPECT_THAT(tree.GetChildTreeNodes("root"), ElementsAre("a", "b"));
}

TEST_F(Studio, TheMouseSelectsBeforeAnyOtherEvent) {
  Events();
  Click(Qt::RightButton, At("b"));
  Click(Qt::LeftButton, At("b"), Qt::ControlModifier);
  Click(Qt::LeftButton, QPoint(50, tree.height() - 10));
  EXPECT_THAT(Events(), ElementsAre("click b", "menu b", "click b"));
  EXPECT_THAT(tree.selectedItems(), ElementsAre(tree.ItemOf("b")));

  Click(Qt::LeftButton, ArrowOf("a"));
  Click(Qt::LeftButton, At("a1"));
  Click(Qt::LeftButton, ArrowOf("a"));  // hides the selected node
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, At("a"));
  EXPECT_THAT(Events(), ElementsAre("expand a", "click a1", "click a", "expand a", "double a"));
}

TEST_F(Studio, KeysGoToTheAddInFirst) {
  Events();
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_B, Qt::Key_Right, Qt::Key_Down, Qt::Key_Menu})
    QTest::keyClick(&tree, key);
  QTest::keyClick(&tree, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_THAT(Events(),
              ElementsAre("click a", "expand a", "click a1", "click a1", "menu a1", "click a1", "menu a1"));

  QTest::keyClick(&tree, Qt::Key_Delete);
  EXPECT_EQ(tree.GetSelectedTreeNode().key, "a");
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Studio, CallsOfTheAddInRaiseNothingAndKeepTheKeysRight) {
  Events();
  tree.SelectTreeNode("a1");
  tree.SetTreeNodeProperty("a", NodeProperty::Key, "c");
  tree.SetTreeNodeProperty("c", NodeProperty::Count, "12");
  EXPECT_EQ(tree.ItemOf("c")->text(0), "a (12)");
  EXPECT_EQ(tree.GetTreeNodeInfo("c").Text, "a");
  EXPECT_FALSE(tree.GetTreeNodeProperty("a", NodeProperty::Text));
  EXPECT_EQ(tree.GetNeighbourTreeNode("b"), "c");

  EXPECT_EQ(FailureOf([&] { tree.SetTreeNodeProperty("c", NodeProperty::Key, "b"); }), ErrorCode::KeyInUse);
  EXPECT_EQ(FailureOf([&] { tree.AddTreeNode({.parentKey = "b", .key = "a1"}); }), ErrorCode::KeyInUse);
  EXPECT_EQ(FailureOf([&] { tree.AddTreeNode({.parentKey = "a", .key = "d"}); }), ErrorCode::NotFound);

  tree.RemoveTreeNode("c");
  EXPECT_EQ(tree.GetSelectedTreeNode().key, "b");
  EXPECT_EQ(tree.ItemOf("a1"), nullptr);
  EXPECT_THAT(Events(), IsEmpty());
}

}  // namespace
}  // namespace quorvix
