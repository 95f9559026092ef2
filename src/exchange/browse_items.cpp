/*
 * Connects to an OPC server, walks its address space and collects the items in a list that can be
 * compared with the project. Connect waits for the server, then reads the items either flat or
 * branch by branch, and Add enters each one in the list and in an index by ItemID.
 * MarkOutExistingItems needs that filled list, as it sets its marks on the collected items.
 */
#include "exchange/browse_items.h"

#include <QThread>

#include <numeric>

#include "platform/db/recordset.h"
#include "services/messages.h"

namespace quorvix {
namespace {

constexpr int PauseMs = 500;
// Ten pauses of 500 ms, so the user is asked after every 5 seconds of waiting.
constexpr int PausesPerQuestion = 10;

bool AskToKeepWaiting(OPCServerState state) {
  const Text reason =
      state == OPCServerState::NoConfiguration ? Text::ServerNotConfigured : Text::ServerSuspended;
  const QString question = GetResourceText(Text::ServerSilent) + "\r\n(" + GetResourceText(reason) + ')';
  return ShowMessageBox(question, {.icon = QMessageBox::Question,
                                   .buttons = QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

void ReportConnectFailure(const Error& error) {
  const QStringList lines{GetResourceText(Text::ErrorInLine) + "0. ",  // no line is known
                          QString::number(error.Number()) + "  " + error.Description(),
                          GetResourceText(Text::ServerUnreachable)};
  ShowMessageBox(lines.join("\r\n"), {.title = "CBrowseItems.Connect"});
}

}  // namespace

CBrowseItems::~CBrowseItems() {
  // The browser was created by the server, so it is released before the connection ends. A failing
  // disconnect is swallowed, since no exception may leave a destructor.
  browser.reset();
  if (server) IgnoreFailure([this] { server->Disconnect(); });
}

bool CBrowseItems::Connect(const QString& OPCServerName) {
  try {
    const auto address = OPCServerAddress::Parse(OPCServerName);
    progId = address.progId;
    browser.reset();
    if (!server) server = CreateComponent<OPCServer>(OPCServer::ProgId);
    server->Connect(address);
    if (!WaitForServer()) return false;

    browser = server->CreateBrowser();
    browser->SetAccessRights(0);
    BrowseServer();
    return true;
  } catch (const Error& error) {
    ReportConnectFailure(error);
    return false;
  }
}

/// Whether the server has come to answer before it failed or the user gave up.
bool CBrowseItems::WaitForServer() {
  OPCServerState state = server->ServerState();
  // Counting starts at 1, so the first question comes after the tenth pause and not at once. The
  // state is read again after the answer, because it may have changed while the question was open.
  for (int pauses = 1; IsWaiting(state); ++pauses) {
    QThread::msleep(PauseMs);
    if (pauses % PausesPerQuestion == 0 && !AskToKeepWaiting(state)) return false;
    state = server->ServerState();
  }
  if (state == OPCServerState::Failed) ShowMessageBox(Text::ServerFailed);
  return IsServing(state);
}

void CBrowseItems::BrowseServer() {
  if (browser->Organization() != OPCOrganization::Flat) return BrowseBranch({});

  browser->ShowLeafs(true);
  for (const QString& leaf : browser->Names()) Add(GetItemInfo(leaf));
}

// Walks depth first. The browser has one current position that all levels of the recursion share,
// so each MoveDown needs its MoveUp before the next branch or the leaves of this level are read.
void CBrowseItems::BrowseBranch(const QString& path) {
  // The top level has no prefix: leaf "Temp" in branch "Line" below "Plant" becomes
  // "Plant.Line.Temp", while a leaf at the top stays "Temp".
  const QString prefix = path.isEmpty() ? path : path + '.';
  browser->ShowBranches();
  for (const QString& branch : browser->Names()) {
    browser->MoveDown(branch);
    BrowseBranch(prefix + branch);
    browser->MoveUp();
  }

  // A branch that cannot list its leaves is passed over; the branches below it have been read by
  // then.
  if (!IgnoreFailure([this] { browser->ShowLeafs(false); })) return;
  for (const QString& leaf : browser->Names()) {
    // Guards each leaf by itself, so that an unreadable item or an ItemID already listed costs
    // just that entry and not the rest of the branch.
    IgnoreFailure([&] {
      CBrowseItem item = GetItemInfo(leaf);
      item.Name.prepend(prefix);
      Add(std::move(item));
    });
  }
}

CBrowseItem CBrowseItems::GetItemInfo(const QString& leaf) {
  const QString itemId = browser->GetItemID(leaf);
  // The values are taken by position below, so they depend on the order of the properties
  // requested here.
  const std::vector<Value> values =
      server->GetItemProperties(itemId, {OPCProperty::DataType, OPCProperty::AccessRights});
  const int type = values[0].ToInt();
  CBrowseItem item{.Name = leaf,
                   .ItemAccess = itemId,
                   .DataType = type & ~OPCArrayFlag,
                   .AccessRights = values[1].ToInt(),
                   .fieldsize = (type & OPCArrayFlag) != 0 ? 1 : 0};
  // An item whose access paths cannot be read stays in the list with an empty path.
  IgnoreFailure([&] { item.AccessPath = browser->GetAccessPaths(itemId); });
  return item;
}

void CBrowseItems::Add(CBrowseItem item) {
  // A reference to the slot in the index, which is created as null if the ID is new. A second item
  // whose ID differs only in case meets the filled slot and is refused.
  CBrowseItem*& entry = itemsByFoldedId[item.ItemAccess.toCaseFolded()];
  if (entry) throw Error(ErrorCode::KeyInUse, FilledText(Text::ItemIdListed, {item.ItemAccess}));
  // The index keeps pointers to the items. A deque does not move its elements when it grows at the
  // end, whereas a vector would leave these pointers dangling.
  entry = &items.emplace_back(std::move(item));
}

CBrowseItem* CBrowseItems::Item(const QString& itemId) {
  return itemsByFoldedId.value(itemId.toCaseFolded());
}

CBrowseItem* CBrowseItems::Item(int position) {
  // Position 1 is `items[0]`; 0 and anything above count() give null.
  return position >= 1 && position <= count() ? &items[position - 1] : nullptr;
}

void CBrowseItems::MarkOutExistingItems(const Recordset& rs) {
  const std::unique_ptr<Recordset> clone = rs.Clone();
  Recordset& row = *clone;
  // The filter is lifted on the clone, so that items hidden in the caller's view are compared too.
  row.SetFilter({});
  row.ForEach([&] {
    CBrowseItem* item = Item(row["Name"].ToText());
    if (!item) return;
    item->IsIn = true;
    // One difference in type, rights, path or field size is enough.
    item->IsInconsistent =
        item->DataType != row["DataType"].ToInt() || item->AccessRights != row["AccessRights"].ToInt() ||
        item->AccessPath != row["AccessPath"].ToText() || item->fieldsize != row["FieldSize"].ToInt();
  });
}

bool CBrowseItems::ReadArrayItemValues(OPCServer& opcServer) const {
  QStringList arrays;
  for (const CBrowseItem& item : items) {
    if ((item.DataType & OPCArrayFlag) != 0) arrays << item.ItemAccess;
  }
  if (arrays.isEmpty()) return true;

  OPCHandles clientHandles(arrays.size());
  // The client handles are simply 1 to n, in the order of `arrays`.
  std::iota(clientHandles.begin(), clientHandles.end(), 1);
  OPCGroup& group = opcServer.Groups().Add("QXBrowserGroup");
  group.IsSubscribed = false;
  const OPCHandles serverHandles = group.Items().AddItems(arrays, clientHandles);
  // The result is dropped on purpose: the call is made for the read itself.
  group.SyncRead(OPCDataSource::Cache, serverHandles);
  group.Items().Remove(serverHandles);
  // Removes every group of `opcServer`, not just the one added here, so a caller cannot keep
  // groups of its own across this call.
  opcServer.Groups().RemoveAll();
  return false;
}

}  // namespace quorvix
