#include "model/alias_function.h"

#include <set>

#include "model/editor_state.h"
#include "platform/db/transaction.h"
#include "services/texts.h"

namespace quorvix {
namespace {

constexpr auto ItemTable = "TpdbItems";
constexpr auto ItemAccessIndex = "UniqueItemAccess";

/// The unique index takes Kühler and KÜHLER for two ItemIDs; as names they would be one.
void RefuseItemIdsThatDifferInCase(Connection& connection) {
  std::set<std::pair<int, QString>> seen;
  connection.Query("SELECT DeviceID, ItemAccess FROM TpdbItems WHERE ItemAccess GLOB '*[^ -~]*'", {},
                   [&](const Row& row) {
                     const QString itemId = row[1].ToText();
                     if (seen.emplace(row[0].ToInt(), itemId.toCaseFolded()).second) return;
                     throw Error(ErrorCode::DuplicateKey, FilledText(Text::TwoItemsWithItemId, {itemId}));
                   });
}

void ResetItemNamesToItemAccess(EditorState& state) {
  Connection& connection = state.ADOOPC.OPCVars;
  const QString aliased = " WHERE Name IS NOT ItemAccess COLLATE BINARY";
  if (FindField(connection.Table("TpdbItems")->fields, "TextID")) {
    connection.Query("SELECT DeviceID, ItemAccess, TextID FROM TpdbItems" + aliased, {}, [&](const Row& row) {
      state.CItemTexts.RenameText({.parentId = row[0].ToInt(), .name = row[1].ToText()}, row[2]);
    });
  }
  // Cleared first, since one item's alias may be another's ItemID.
  connection.Execute("UPDATE TpdbItems SET Name = NULL" + aliased);
  connection.Execute("UPDATE TpdbItems SET Name = ItemAccess" + aliased);
}

}  // namespace

int GetSwitchViewFromIndex(Connection& connection) {
  const auto items = connection.Table(ItemTable);
  const IndexInfo* index = items->FindIndex(ItemAccessIndex);
  return index && index->unique ? AliasOff : AliasOn;
}

void SwitchAliasFunction(EditorState& state, int switchview) {
  Connection& connection = state.ADOOPC.OPCVars;
  const auto itemRecordsets = {&state.ADOOPC.rsOPCItems, &state.ADOOPC.rstabOPCItems};
  for (Recordset* items : itemRecordsets) items->Update();

  Transaction transaction(connection);
  connection.DeleteIndex(ItemTable, ItemAccessIndex);
  connection.CreateIndex(ItemTable, ItemAccessIndex, {"ItemAccess", "DeviceID"}, switchview == AliasOff);
  if (switchview == AliasOff) {
    RefuseItemIdsThatDifferInCase(connection);
    ResetItemNamesToItemAccess(state);
  }
  transaction.Commit();
  state.switchview = switchview;

  // A recordset knows the indexes as they were when it was opened.
  for (Recordset* items : itemRecordsets) {
    if (items->IsOpen()) items->Open();
  }
}

}  // namespace quorvix
