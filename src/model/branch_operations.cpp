#include "model/branch_operations.h"

#include "model/editor_state.h"
#include "model/item_query.h"
#include "model/node_key.h"

namespace quorvix {
namespace {

constexpr int MaxNameAttempts = 1000;

/// The branch's path without its last part: empty, or ending in the separator.
QString ParentPrefix(const QString& nodeKey) {
  if (GetNodeKind(nodeKey) != NodeKind::ItemBranch) return {};
  return GetItemPathFromNodeKey(nodeKey).chopped(GetItemNameFromNodeKey(nodeKey).size());
}

std::vector<IdNameEntry> ItemsBelow(EditorState& state, const QString& nodeKey) {
  const Source source = ItemsBelowNode(state, nodeKey);
  std::vector<IdNameEntry> items;
  state.ADOOPC.OPCVars.Query("SELECT ID, " + state.FieldNameFromSwitchView() + " FROM TpdbItems WHERE " +
                                 source.where + " ORDER BY ID",
                             source.parameters, [&](const Row& item) {
                               items.push_back({item[0].ToInt(), item[1].ToText()});
                             });
  return items;
}

/// Tells whether the current row has taken the name, or a numbered form of it.
bool RenameItem(Recordset& item, const QString& name, int switchview) {
  for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
    const QString candidate = attempt == 0 ? name : name + '(' + QString::number(attempt) + ')';
    FieldValues names{{QStringLiteral("Name"), candidate}};
    if (switchview == AliasOff) names.push_back({QStringLiteral("ItemAccess"), candidate});
    try {
      item.Update(names);
      return true;
    } catch (const Error& error) {
      if (error.Code() != ErrorCode::DuplicateKey) return false;
    }
  }
  return false;
}

}  // namespace

BookmarkList ItemIdsBelowNode(EditorState& state, const QString& nodeKey) {
  Recordset items(state.ADOOPC.OPCVars, "TpdbItems", LockType::ReadOnly);
  items.Open(ItemsBelowNode(state, nodeKey));
  return *items.Bookmarks();
}

std::vector<IdNameEntry> CopyBranch(EditorState& state, const QString& nodeKey) {
  const qsizetype dropped = ParentPrefix(nodeKey).size();
  std::vector<IdNameEntry> items = ItemsBelow(state, nodeKey);
  for (IdNameEntry& item : items) item.Name.remove(0, dropped);
  return items;
}

RenamedBranch RenameBranch(EditorState& state, const QString& branchKey, const QString& newPart) {
  const QString separator = GetChannelSeparator(branchKey);
  QString path = ParentPrefix(branchKey) + newPart;
  if (newPart.isEmpty()) path.chop(separator.size());
  const QString oldPrefix = GetBranchPrefix(branchKey);
  const QString newPrefix = path.isEmpty() ? QString() : path + separator;

  Transaction transaction(state.ADOOPC.OPCVars);
  std::vector<IdNameEntry> items = ItemsBelow(state, branchKey);
  // In this order, no item meets the name of another that has yet to move.
  const int direction = newPrefix.size() > oldPrefix.size() ? -1 : 1;
  std::ranges::stable_sort(items, {}, [=](const IdNameEntry& item) { return direction * item.Name.size(); });

  RenamedBranch renamed{path.isEmpty() ? GetChannelKeyFromNodeKey(branchKey)
                                       : MakeItemBranchKey(branchKey, path)};
  Recordset& rows = OpenRecordset(state.ADOOPC.rsOPCItems);
  for (const auto& [id, name] : items) {
    if (rows.MoveTo(id) && !RenameItem(rows, newPrefix + name.sliced(oldPrefix.size()), state.switchview))
      renamed.refusedNames << name;
  }
  transaction.Commit();
  return renamed;
}

}  // namespace quorvix
