#include <QTableView>

#include "studio/opc/file_server.h"
#include "studio/opc/item_browser_control.h"
#include "studio/opc/server_list.h"
#include "support/dialog_script.h"
#include "support/opc_servers.h"

namespace quorvix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto Plant = R"({"description": "Plant", "separator": "/", "configTool": "Plant.Tool", "items": [
  {"id": "Tank/Level", "type": 4, "rights": 1}, {"id": "Tank/Valve/Open", "type": 11, "rights": 2},
  {"id": "Tank/Curve", "type": 6, "size": 8, "path": "bus"}, {"id": "Pump", "type": 17, "size": 20},
  {"id": "V1.2"}, {"id": "V1.2", "type": 8}]})";

TEST(FileServer, ServesBranchesLeavesAndProperties) {
  InstallServer("Plant.1", Plant);
  const auto server = CreateFileServer();
  server->Connect({.progId = "Plant.1"});
  const auto browser = server->CreateBrowser();

  browser->ShowLeafs(false);
  EXPECT_THAT(browser->Names(), ElementsAre("Pump", "V1.2"));
  browser->MoveDown("Tank");
  browser->ShowBranches();
  EXPECT_THAT(browser->Names(), ElementsAre("Valve"));
  browser->ShowLeafs(false);
  EXPECT_EQ(browser->GetItemID("Curve"), "Tank/Curve");
  browser->SetAccessRights(2);
  browser->ShowLeafs(true);
  EXPECT_THAT(browser->Names(), ElementsAre("Tank/Curve", "Tank/Valve/Open"));
  EXPECT_EQ(browser->GetItemID("Tank/Curve"), "Tank/Curve");
  EXPECT_THAT(server->GetItemProperties("Tank/Curve", {OPCProperty::FieldSize, OPCProperty::DataType}),
              ElementsAre(8, OPCArrayFlag | 6));

  OPCGroup& group = server->Groups().Add("Readings");
  EXPECT_EQ(FailureOf([&] { server->Groups().Add("Readings"); }), ErrorCode::KeyInUse);
  EXPECT_EQ(FailureOf([&] { group.Items().AddItems({"Pump", "Nothing"}, {1, 2}); }), ErrorCode::NotFound);
  const OPCHandles handles = group.Items().AddItems({"Pump"}, {1});
  EXPECT_THAT(group.SyncRead(OPCDataSource::Cache, handles), ElementsAre(Value()));
  group.Items().Remove(handles);
  EXPECT_EQ(FailureOf([&] { group.SyncRead(OPCDataSource::Cache, handles); }), ErrorCode::NotFound);
}

TEST(FileServer, AnAddressOnlySelectsAmongTheInstalledServers) {
  for (const char* name : {"Plant.2", "Plant.10", "PC7/Far.1", "../Secret"}) {
    InstallServer(name, QString(R"({"separator": "", "items": [{"id": "%1"}]})").arg(name).toUtf8());
  }
  const std::pair<const char*, const char*> cases[] = {
      {"plant.2", "Plant.2"}, {"Plant", "Plant.10"}, {R"(<\\pc7>Far)", "PC7/Far.1"},
      {"Far.1", ""},          {"PC7/Far.1", ""},     {"../Secret", ""},
      {"<..>Secret", ""},     {"<.>Plant.2", ""},    {"", ""}};
  for (const auto& [address, reached] : cases) {
    const auto server = CreateFileServer();
    QString firstItem;
    IgnoreFailure([&, address = address] {
      server->Connect(OPCServerAddress::Parse(address));
      const auto browser = server->CreateBrowser();
      browser->ShowLeafs(true);
      firstItem = browser->Names().first();
    });
    EXPECT_EQ(firstItem, reached) << address;
  }
}

class ItemBrowser : public testing::Test {
 protected:
  ItemBrowser() {
    RegisterComponent(OPCServer::ProgId, CreateFileServer);
    InstallServer("Plant.1", Plant);
    browser->Widget().show();
  }

  void Browse(BrowsedItems existing, bool useAliases = true) {
    browser->SetUp(
        {.Server = {.progId = "Plant.1"}, .UseAliases = useAliases, .ExistingItems = std::move(existing)});
    browser->StartBrowse();
  }

  void Toggle(const QString& path) { ToggleServerRow(browser->Widget(), path); }

  QVariant Shown(const QString& path, int role) {
    return ServerRow(*browser->Widget().findChild<QTreeView*>(), path).data(role);
  }

  static QStringList Names(const BrowsedItems& items) {
    QStringList names;
    for (const BrowsedItem& item : items) names << item.Name;
    return names;
  }

  std::unique_ptr<OPCItemBrowser> browser = CreateItemBrowserControl();
};

TEST_F(ItemBrowser, HoldsTheServerAgainstTheProject) {
  Browse({{"tank/level", "Same", {4, 1}},
          {"Tank/Level", "Other", {5, 1}},
          {"Tank/Curve", "Curve", {5, 3, 8, "bus"}},
          {"Pump", "Structure", {12, 1}, true},
          {"Gone", "Gone"}});

  EXPECT_THAT(browser->NewItems(), IsEmpty());
  EXPECT_THAT(browser->DeletedItems(), IsEmpty());
  const BrowsedItems differing = browser->InconsistentItems();
  ASSERT_THAT(Names(differing), ElementsAre("Other", "Structure"));
  EXPECT_EQ(differing[0].Parameters, (ItemParameters{4, 1}));
  EXPECT_EQ(differing[1].Parameters, (ItemParameters{12, 3}));
  EXPECT_EQ(Shown("Tank", Qt::CheckStateRole), Qt::PartiallyChecked);
  EXPECT_NE(Shown("Tank", Qt::ForegroundRole), Shown("Tank/Curve", Qt::ForegroundRole));
  EXPECT_THAT(Shown("Tank/Level", Qt::ToolTipRole).toString().toStdString(), HasSubstr("Other"));

  Toggle("Tank");
  EXPECT_EQ(Shown("Tank", Qt::CheckStateRole), Qt::Checked);
  EXPECT_THAT(Names(browser->NewItems()), ElementsAre("Tank.Valve.Open"));

  Toggle("Tank");
  EXPECT_EQ(Shown("", Qt::CheckStateRole), Qt::PartiallyChecked);
  browser->StopBrowse();
  Toggle("");
  EXPECT_THAT(browser->NewItems(), IsEmpty());
  EXPECT_THAT(browser->DeletedItems(), ElementsAre("Same", "Other", "Curve"));
  EXPECT_THAT(Names(browser->InconsistentItems()), ElementsAre("Structure"));
}

TEST_F(ItemBrowser, NamesNewItems) {
  Browse({{"Elsewhere", "PUMP"}});
  Toggle("");
  EXPECT_THAT(Names(browser->NewItems()),
              ElementsAre("Tank.Valve.Open", "Tank.Level", "Tank.Curve", "Pump_2", "V1__2"));

  Browse({}, false);
  Toggle("Tank/Level");
  EXPECT_THAT(Names(browser->NewItems()), ElementsAre("Tank/Level"));

  InstallServer("Plant.1", R"({"separator": "", "items": [{"id": "Tank.Level"}]})");
  Browse({});
  Toggle("Tank.Level");
  EXPECT_THAT(Names(browser->NewItems()), ElementsAre("Tank.Level"));
}

TEST_F(ItemBrowser, ABadServerIsNamedAndLeavesNoResults) {
  const QByteArray bad[] = {R"({"state": 2, "items": []})",
                            R"({"state": 4, "items": []})",
                            R"({"state": 9, "items": []})",
                            R"({"items": [{"id": "Pump")",
                            R"({"items": [7]})",
                            R"({"items": [{"id": "Pump", "size": -1}]})",
                            R"({"items": [{"id": ")" + QByteArray(100000, '.') + R"("}]})",
                            "[]"};
  for (const QByteArray& json : bad) {
    InstallServer("Plant.1", Plant);
    Browse({{"Pump", "Pump"}});
    Toggle("Pump");
    InstallServer("Plant.1", json);
    EXPECT_THAT([&] { browser->StartBrowse(); }, testing::ThrowsMessage<Error>(HasSubstr("Plant.1")));
    EXPECT_THAT(browser->DeletedItems(), IsEmpty());
  }
}

TEST(ServerList, ProposesAServerAndAnswersTheChosenOne) {
  InstallServer("Broken.1", "{");
  InstallServer("Plant.1", R"({"items": []})");
  InstallServer("PC7/Plant.2", Plant);
  const auto list = CreateServerList();
  list->BrowseOption = true;
  DialogScript script;

  list->ChosenProgID = "Plant";
  script.Expect([](QDialog& dialog) {
    auto* rows = dialog.findChild<QTableView*>();
    EXPECT_EQ(rows->model()->rowCount(), 3);
    EXPECT_EQ(rows->currentIndex().data().toString(), "Plant.1");
    QTest::keyClick(rows, Qt::Key_Escape);
  });
  EXPECT_FALSE(list->ShowBrowser(nullptr));
  EXPECT_EQ(list->ChosenProgID, "Plant");

  list->ChosenProgID.clear();
  list->NoteChosenServer("PC7", "Plant.");
  script.Expect([](QDialog& dialog) { QTest::keyClick(dialog.findChild<QTableView*>(), Qt::Key_Return); });
  EXPECT_TRUE(list->ShowBrowser(nullptr));
  EXPECT_THAT((QStringList{list->ChosenProgID, list->ChosenComputer, list->ServerDescription,
                           list->ConfigToolProgID}),
              ElementsAre("<PC7>Plant.2", "PC7", "Plant", "Plant.Tool"));
}

}  // namespace
}  // namespace quorvix
