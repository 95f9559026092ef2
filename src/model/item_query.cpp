/*
 * Builds the queries behind the item grid from a node's key and a sort key. ItemsBelowNode covers
 * the whole content of a channel or branch, ChannelItems narrows it to the items directly there,
 * and GroupItems goes through the connections of a group instead. BuildListedItems picks one of
 * the latter two and sets the order, and OpenItemList opens the recordset on the result.
 */
#include "model/item_query.h"

#include "model/editor_state.h"
#include "model/node_key.h"
#include "model/recordset_services.h"
#include "platform/db/key_spelling.h"
#include "services/texts.h"

namespace quorvix {
namespace {

constexpr auto ItemTable = "TpdbItems";

// Parameters are bound by position, so they must be given in the order of the question marks in
// the condition.
void Restrict(Source& source, const QString& condition, const Parameters& parameters) {
  source.where += (source.where.isEmpty() ? "" : " AND ") + condition;
  source.parameters.insert(source.parameters.end(), parameters.begin(), parameters.end());
}

Source GroupItems(const QString& nodeKey) {
  const int groupId = GetIDFromNodeKey(nodeKey);
  Source source{
      .table = ItemTable,
      .join =
          "JOIN TpdbConnections ON TpdbConnections.ItemID = TpdbItems.ID "
          "JOIN TpdbDevices ON TpdbDevices.ID = TpdbItems.DeviceID",
      .orderBy = "TpdbConnections.ItemID",
      .computed = {{{"GroupID", FieldType::Integer}, QString::number(groupId)},
                   {{DeviceNameField, FieldType::Text},
                    "(SELECT Name FROM TpdbDevices WHERE TpdbDevices.ID = TpdbItems.DeviceID)"}},
  };
  Restrict(source, "TpdbConnections.GroupID = ?", {groupId});
  // A key with a second number narrows the group to the items of that channel; -1 means that it
  // has none.
  if (const int channelId = GetNumberAfterFirstSeparator(nodeKey); channelId != -1)
    Restrict(source, "TpdbItems.DeviceID = ?", {channelId});
  return source;
}

Source ChannelItems(const EditorState& state, const QString& nodeKey) {
  Source source = ItemsBelowNode(state, nodeKey);
  if (const QString separator = GetChannelSeparator(nodeKey); !separator.isEmpty()) {
    // Cuts the prefix off the name and looks for a separator in the rest. Below A.B. the name
    // A.B.x leaves x and is listed, while A.B.C.x leaves C.x and belongs to a deeper branch.
    // Without ifnull, a Null name would make the comparison Null and drop the item.
    Restrict(
        source,
        QString("instr(substr(ifnull(%1, ''), length(?) + 1), ?) = 0").arg(state.FieldNameFromSwitchView()),
        {GetBranchPrefix(nodeKey), separator});
  }
  return source;
}

/// Empty if the key names no column that the list can be sorted by.
QString SortClause(Connection& connection, const Source& source, const QString& sortKey) {
  if (sortKey.isEmpty()) return {};
  if (sortKey == GetResourceText(Text::ItemColumnDataType)) return "TpdbItems.DataType, TpdbItems.StructID";
  // Only the source of a group joins the table of the channels, so only there can their name give
  // the order.
  if (sortKey == DeviceNameField) return source.join.isEmpty() ? "" : "TpdbDevices.Name";

  const auto items = connection.Table(ItemTable);
  const std::optional<int> field = FindField(items->fields, sortKey);
  // The table is named because joined tables share column names, such as ID.
  return field ? "TpdbItems." + QuotedName(items->fields[*field].name) : QString();
}

/// Reading the schema for the sort key can fail: the source is then the list without its order.
void BuildListedItems(EditorState& state, const QString& nodeKey, const QString& sortKey, Source& source) {
  source = GetNodeKeyPrefix(nodeKey) == GroupPrefix ? GroupItems(nodeKey) : ChannelItems(state, nodeKey);
  if (const QString order = SortClause(state.ADOOPC.OPCVars, source, sortKey); !order.isEmpty())
    source.orderBy = order;
}

}  // namespace

bool NodeListsItems(const QString& nodeKey) {
  const QString prefix = GetNodeKeyPrefix(nodeKey);
  return prefix.isEmpty() || prefix == RootPrefix || prefix == ChannelPrefix || prefix == GroupPrefix;
}

Source ListedItems(EditorState& state, const QString& nodeKey, const QString& sortKey) {
  Source source;
  BuildListedItems(state, nodeKey, sortKey, source);
  return source;
}

Source ItemsBelowNode(const EditorState& state, const QString& nodeKey) {
  // Any other node gets a query that finds no rows, but can be opened like the rest.
  if (GetNodeKeyPrefix(nodeKey) != ChannelPrefix) return {.table = ItemTable, .where = "FALSE"};

  Source source{.table = ItemTable};
  const QString prefix = GetBranchPrefix(nodeKey);
  // For a range of ItemIDs, the plus keeps SQLite from walking the whole channel by its other index.
  const bool isItemIdRange = !prefix.isEmpty() && state.switchview == AliasOff;
  Restrict(source, isItemIdRange ? "+DeviceID = ?" : "DeviceID = ?", {GetIDFromNodeKey(nodeKey)});
  // For the prefix Ab. the range may also hold AB.x, where instr answers 0; Ab.x answers 1 and
  // stays.
  if (!prefix.isEmpty()) {
    // The index finds the range without regard to case; branches are told apart letter for letter.
    Restrict(source, QString("%1 >= ? AND %1 < ? AND instr(%1, ?) = 1").arg(state.FieldNameFromSwitchView()),
             {prefix, EndOfPrefixRange(prefix), prefix});
  }
  return source;
}

void OpenItemList(EditorState& state, const QString& nodeKey, const QString& sortKey) {
  Source query;
  OpenItemList(state, nodeKey, sortKey, query);
}

void OpenItemList(EditorState& state, const QString& nodeKey, const QString& sortKey, Source& query) {
  Recordset& items = state.ADOOPC.rstabOPCItems;
  CloseRecordset(items);
  BuildListedItems(state, nodeKey, sortKey, query);
  items.Open(query);
  items.MoveFirst();
}

}  // namespace quorvix
