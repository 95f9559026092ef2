/*
 * Tests the item browser without a write-back: connecting to a server, reading its items, holding
 * them against a project and showing them in a tree with check marks. The order is fixed: Connect
 * fills the dialog's list, MarkOutExistingItems compares it with a project, and
 * BuildHirarchicalTree builds the tree from what is left. Outline turns that tree into one line of
 * text, which most expectations compare.
 */
#include <QCheckBox>
#include <QTimer>

#include "exchange/browse_items_dialog.h"
#include "exchange/browse_tree_view.h"
#include "platform/db/recordset.h"
#include "studio/opc/file_server.h"
#include "studio/studio_components.h"
#include "support/dialog_script.h"
#include "support/opc_servers.h"
#include "support/project.h"

namespace quorvix {
namespace {

using testing::ElementsAre;

/// "name(child child)", with + for checked, ~ for partly checked and ! for red.
QString Outline(const BrowseNode& node) {
  QString text = node.text(0);
  if (node.checkState(0) == Qt::Checked) text += '+';
  if (node.background(0).color() == QColor(BrowseColor::PartlyChecked)) text += '~';
  if (node.foreground(0).color() == Qt::red) text += '!';
  QStringList children;
  for (const BrowseNode& child : node.Children()) children << Outline(child);
  return children.isEmpty() ? text : text + '(' + children.join(' ') + ')';
}

/// A file server whose browser cannot enter the branch "Locked".
class LockedBranchServer : public OPCServer {
  // Forwards to the real browser except where a test needs a failure. There it passes on "?", a
  // name the server does not have, so that the real code raises its own error.
  struct Browser : OPCBrowser {
    OPCOrganization Organization() const override { return real->Organization(); }
    void SetAccessRights(int rights) override { real->SetAccessRights(rights); }
    void ShowBranches() override { real->ShowBranches(); }
    void ShowLeafs(bool flat) override { real->ShowLeafs(flat); }
    QStringList Names() const override { return real->Names(); }
    /// The first visit succeeds, so that the list can be read.
    void MoveDown(const QString& name) override {
      // The counter rises only for "Locked", because the second condition is not evaluated for
      // other names. The first visit passes, the later ones fail.
      real->MoveDown(name == u"Locked" && visits++ > 0 ? "?" : name);
    }
    void MoveUp() override { real->MoveUp(); }
    void MoveToRoot() override { real->MoveToRoot(); }
    QString GetItemID(const QString& leaf) const override { return real->GetItemID(leaf); }
    QString GetAccessPaths(const QString& /*id*/) const override { return real->GetAccessPaths("?"); }

    std::unique_ptr<OPCBrowser> real;
    int visits = 0;
  };

  void Connect(const OPCServerAddress& address) override { real->Connect(address); }
  void Disconnect() override { real->Disconnect(); }
  OPCServerState ServerState() override { return real->ServerState(); }
  OPCGroups& Groups() override { return real->Groups(); }
  std::vector<Value> GetItemProperties(const QString& id, const std::vector<OPCProperty>& wanted) override {
    return real->GetItemProperties(id == u"Unreadable" ? "?" : id, wanted);
  }
  std::unique_ptr<OPCBrowser> CreateBrowser() override {
    auto browser = std::make_unique<Browser>();
    browser->real = real->CreateBrowser();
    return browser;
  }

  std::unique_ptr<OPCServer> real = CreateFileServer();
};

class BrowseItems : public testing::Test {
 protected:
  BrowseItems() { RegisterStudioComponents(); }

  // Turns "a b" into two JSON items. The settings are placed directly before "items" and must
  // therefore end with a comma.
  static void Install(const QString& ids, const QString& settings = {}) {
    InstallServer("S", QString(R"({%1 "items": [{"id": "%2"}]})")
                           .arg(settings, ids.split(' ').join(R"("}, {"id": ")"))
                           .toUtf8());
  }

  /// The project has these items with the server's default parameters, but for what the assignment changes.
  void HoldAgainst(const QStringList& names, const QString& assignment = "DataType = 3") {
    TestProject project;
    project.AddItems(0, names);
    // These values equal the server's defaults, so an item differs only through the assignment
    // that follows. The default assignment repeats the type and changes nothing.
    project.Execute("UPDATE TpdbItems SET DataType = 3, FieldSize = NULL, AccessPath = char(0)");
    project.Execute("UPDATE TpdbItems SET " + assignment);
    Recordset rs(project.db, "TpdbItems");
    rs.Open();
    // The marks stay in the list, so several calls add up, each with a project of its own.
    list.MarkOutExistingItems(rs);
  }

  QString Tree() { return Outline(*dialog.tvw->Root()); }

  QStringList Selected() {
    QStringList ids;
    for (const CBrowseItem& item : list) {
      if (item.Selected) ids << item.ItemAccess;
    }
    return ids;
  }

  DialogScript script;
  FBrowseItems dialog{nullptr};
  // Refers to the dialog's own list, so the dialog must be declared before it.
  CBrowseItems& list = dialog.CBIS;
};

TEST_F(BrowseItems, ReadsTheItemsOfAServer) {
  InstallServer("PC7/Far.1", R"({"separator": "/", "items": [{"id": "Top"}, {"id": "TOP"},
    {"id": "A/B/Curve", "type": 5, "rights": 1, "size": 9, "path": "bus"}]})");
  ASSERT_TRUE(list.Connect(R"(<\\PC7>Far.1)"));

  // "TOP" differs from "Top" in case alone and is not counted again. Positions start at 1, and the
  // item in the branch comes before the root's own, although the server lists it last.
  ASSERT_EQ(list.count(), 2);
  const CBrowseItem& curve = *list.Item(1);
  EXPECT_EQ(list.Item("a/b/curve"), &curve);
  EXPECT_EQ(std::tie(curve.Name, curve.DataType, curve.AccessRights, curve.fieldsize, curve.AccessPath),
            std::make_tuple("A.B.Curve", 5, 1, 1, "bus"));
  EXPECT_EQ(list.Item("Nothing"), nullptr);
  // A position past the end gives null, just like an unknown ID.
  EXPECT_EQ(list.Item(3), nullptr);
}

TEST_F(BrowseItems, ReadsOnlyFlaggedArraysAndLeavesNoGroupBehind) {
  Install("a b");
  ASSERT_TRUE(list.Connect("S"));
  const std::unique_ptr<OPCServer> server = CreateFileServer();
  server->Connect({.progId = "S"});
  EXPECT_TRUE(list.ReadArrayItemValues(*server));

  // The server's "b" is no array, so reading it as one fails. Without the flag nothing had to be
  // read, and the call succeeded.
  list.Item("b")->DataType |= OPCArrayFlag;
  EXPECT_FALSE(list.ReadArrayItemValues(*server));
  // The group used for reading must be removed even after the failure, or its name would still be
  // taken here.
  EXPECT_NO_THROW(server->Groups().Add("QXBrowserGroup"));
}

TEST_F(BrowseItems, ReportsWhyItCannotConnect) {
  // No server is installed at this point, so creating it already fails.
  script.ExpectMessage(GetResourceText(Text::ErrorInLine) + "0. \r\n429  ");
  EXPECT_FALSE(list.Connect("S"));

  Install("a", R"("state": 2,)");
  script.ExpectMessage(GetResourceText(Text::ServerFailed));
  EXPECT_FALSE(list.Connect("S"));

  // The two IDs collide once case is ignored. The connection fails, but the item read first stays
  // in the list.
  Install("x.a x.A", R"("separator": "",)");
  script.ExpectMessage("457  ");
  EXPECT_FALSE(list.Connect("S"));
  EXPECT_EQ(list.Item(1)->Name, "x.a");
}

TEST_F(BrowseItems, GivesUpWaitingWhenTold) {
  Install("a", R"("state": 4,)");
  script.ExpectMessage(GetResourceText(Text::ServerSuspended), QMessageBox::No);
  EXPECT_FALSE(list.Connect("S"));
  EXPECT_EQ(list.count(), 0);
}

TEST_F(BrowseItems, WaitsUntilTheServerIsReady) {
  Install("a", R"("state": 3,)");
  // The timer needs a running event loop, so it fires while the question is open and replaces the
  // server with one in state 5. Yes makes Connect look at the state again.
  QTimer::singleShot(0, [] { Install("a", R"("state": 5,)"); });  // runs while the question is open
  script.ExpectMessage(GetResourceText(Text::ServerNotConfigured), QMessageBox::Yes);
  EXPECT_TRUE(list.Connect("S"));
  EXPECT_EQ(list.count(), 1);
}

TEST_F(BrowseItems, ShowsWhatIsNewOrDiffersInAnyParameter) {
  Install("A.type A.same B.C.same B.new D.E.rights path size &Sys.time");
  ASSERT_TRUE(list.Connect("S"));
  // Case is ignored, so "a.SAME" settles "A.same". "Unknown" is not on the server and has no
  // effect. The calls below let one parameter differ at a time.
  HoldAgainst({"a.SAME", "B.C.same", "Unknown"});
  HoldAgainst({"A.type"}, "DataType = 4");
  HoldAgainst({"D.E.rights"}, "AccessRights = 1");
  HoldAgainst({"path"}, "AccessPath = 'bus'");
  HoldAgainst({"size"}, "FieldSize = 1");

  // The count includes the root: S, A, type, B, new, D, E, rights, path and size. Branch C is
  // missing because its one item is already in the project, and the system variables are hidden.
  EXPECT_EQ(list.BuildHirarchicalTree(*dialog.tvw), 10);
  list.StatusofAllNodes(*dialog.tvw);
  EXPECT_EQ(Tree(), "S!(A!(type!) B(new) D!(E!(rights!)) path! size!)");
  // The number in the key counts the nodes below the root from 0: A is 0 and type is 1. An item
  // that is not in the tree has an empty key.
  EXPECT_EQ(list.Item("A.type")->KeyInTreeView, "B1@A.type");
  EXPECT_EQ(list.Item("A.same")->KeyInTreeView, "");

  auto& type = *static_cast<BrowseNode*>(dialog.tvw->Root()->child(0)->child(0));
  // Selecting the node without marking it as differing removes its red and that of A. The root
  // stays red because of the other items.
  CBrowseItems::SetNodeStatus(type, {.Selected = true});
  EXPECT_TRUE(Tree().startsWith("S!(A(type+) ")) << Tree();

  // Showing the system variables builds the tree again, so the status set by hand above is gone
  // and type is red once more.
  dialog.chkShowSystemVariables->click();
  EXPECT_EQ(Tree(), "S!(A!(type!) B(new) D!(E!(rights!)) &Sys(time) path! size!)");
}

TEST_F(BrowseItems, SaysSoWhenThereIsNothingToTake) {
  Install("A.b");
  ASSERT_TRUE(list.Connect("S"));
  HoldAgainst({"A.b"});
  script.ExpectMessage(GetResourceText(Text::NoMoreItems));
  // Only the root is left, hence the 1.
  EXPECT_EQ(list.BuildHirarchicalTree(*dialog.tvw), 1);
}

TEST_F(BrowseItems, FallsBackOnTheFlatTree) {
  RegisterComponent<LockedBranchServer>(OPCServer::ProgId);
  // Connect enters "Locked" once to read the list. Building the tree enters it a second time and
  // fails, so the items appear under the root with their whole IDs. "Unreadable" is absent because
  // its properties could not be read.
  Install("Unreadable &Sys.time A.Locked.b");
  ASSERT_TRUE(list.Connect("S"));
  list.BuildHirarchicalTree(*dialog.tvw);
  EXPECT_EQ(Tree(), "S(&Sys.time A.Locked.b)");
}

TEST_F(BrowseItems, CheckMarksRunDownAndUp) {
  // The "@" in the ID is also the character that separates number and ID in a node's key, so
  // splitting the key must not cut the ID.
  Install("A.B.x@1 A.B.y A.z w");
  ASSERT_TRUE(list.Connect("S"));
  list.BuildHirarchicalTree(*dialog.tvw);

  script.Expect<FBrowseItems>([this](FBrowseItems&) {
    // Each step starts from the result of the one before. Checking A/z completes A, because B is
    // already checked, so toggling A next clears the whole branch. Unchecking y at the end makes
    // B, A and the root partly checked and leaves w alone.
    const std::pair<const char*, const char*> steps[] = {{"A/B", "S~(A~(B+(x@1+ y+) z) w)"},
                                                         {"A/z", "S~(A+(B+(x@1+ y+) z+) w)"},
                                                         {"A", "S(A(B(x@1 y) z) w)"},
                                                         {"", "S+(A+(B+(x@1+ y+) z+) w+)"},
                                                         {"A/B/y", "S~(A~(B~(x@1+ y) z+) w+)"}};
    for (const auto& [toggled, outline] : steps) {
      ToggleServerRow(dialog, toggled);
      EXPECT_EQ(Tree(), outline);
    }
    dialog.close();
  });
  EXPECT_FALSE(dialog.ShowModal());
  // Closing the dialog returns false but does not reset the selection in the list.
  EXPECT_THAT(Selected(), ElementsAre("A.B.x@1", "A.z", "w"));
}

TEST_F(BrowseItems, ALargeServerGetsTheRightMarks) {
  Install("B0.other " + NumberedNames("B%1.x", 100).join(' ') + ' ' +
          NumberedNames("B99.%1", 40000).join(' '));
  ASSERT_TRUE(list.Connect("S"));
  // One root, 100 branches, 100 items named x, "other" and 40000 numbered items make 40202 nodes.
  // Counted from 0 below the root, the last one is 40200.
  EXPECT_EQ(list.BuildHirarchicalTree(*dialog.tvw), 40202);
  EXPECT_EQ(list.Item("B99.39999")->KeyInTreeView, "B40200@B99.39999");

  // B0 also holds "other", so checking x covers it partly, and that state must reach the root.
  ToggleServerRow(dialog, "B0/x");  // one partly checked child among a hundred
  EXPECT_FALSE(dialog.tvw->Root()->Checked());
  EXPECT_EQ(dialog.tvw->Root()->BackColor(), BrowseColor::PartlyChecked);
}

}  // namespace
}  // namespace quorvix
