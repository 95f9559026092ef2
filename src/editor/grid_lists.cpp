/*
 * Points each grid of the window at the rows that belong to the node in `PID`: its recordset is
 * closed, opened with a new query, and the grid is bound again. Members and units are direct
 * children of the node and share one helper, the item list gets its query from OpenItemList, and
 * the groups are opened whole. Captions and value lists that depend on the kind of node are set
 * before the rows are read.
 */
#include "editor/grid_lists.h"

#include "editor/editor_window.h"
#include "editor/value_lists.h"
#include "model/item_query.h"
#include "model/node_key.h"
#include "services/messages.h"

namespace quorvix {
namespace {

void OpenChildren(DataGrid& grid, const QString& parentKey, const QString& orderBy = {}) {
  Recordset& rs = grid.DataSource();
  CloseRecordset(rs);
  // The source is built anew from the table name alone, so no join, filter or order of the
  // previous node is carried over.
  rs.Open({.table = rs.GetSource().table,
           .where = "ParentID = ?",
           .parameters = {GetIDFromNodeKey(parentKey)},
           .orderBy = orderBy});
  grid.ReBind();
}

// Serves the text of the failure message. The text it's becomes 'it''s', true becomes -1, and 17
// digits are enough to tell any two doubles apart.
QString SqlLiteral(const Value& value) {
  return value.Visit(Overloaded{
      [](std::monostate) { return QStringLiteral("NULL"); },
      [](bool flag) { return QString::number(flag ? -1 : 0); },
      [](qint64 number) { return QString::number(number); },
      [](double number) { return QString::number(number, 'g', 17); },
      [](const QString& text) { return '\'' + QString(text).replace('\'', "''") + '\''; },
  });
}

/// With its values in place of the placeholders; empty if nothing of it was built.
QString QueryText(const Source& source) {
  if (source.table.isEmpty()) return {};
  QStringList parts{"SELECT * FROM " + source.table};
  if (!source.join.isEmpty()) parts << source.join;
  if (!source.where.isEmpty()) parts << "WHERE " + source.where;
  if (!source.orderBy.isEmpty()) parts << "ORDER BY " + source.orderBy;
  QString text = parts.join(' ');
  qsizetype place = 0;  // behind the values filled in, which may hold a question mark themselves
  for (const Value& parameter : source.parameters) {
    place = text.indexOf('?', place);
    if (place < 0) break;
    const QString literal = SqlLiteral(parameter);
    text.replace(place, 1, literal);
    // For "a = ? AND b = ?" with the values 'x?' and 5, the search goes on behind 'x?', so 5 lands
    // in the second placeholder and not inside the text.
    place += literal.size();
  }
  return text;
}

void FormatItemGrid(DataGrid& grid, const QString& key) {
  const bool isGroupList = GetNodeKeyPrefix(key) == GroupPrefix;
  const int channelColumn = grid.ColumnIndex(DeviceNameField);
  if (grid.Splits(0).Visible(channelColumn) != isGroupList)
    grid.Splits(0).SetVisible(channelColumn, isGroupList);

  const bool isDriver = GetBlobModeFromNodeKey(key) == HostDriverMark;
  grid.EditColumn(grid.ColumnIndex("ItemAccess")).Caption =
      GetResourceText(isDriver ? Text::ItemColumnAddress : Text::ItemColumnItemID);
}

void FormatUnitGrid(frmtabgridOPC& window) {
  const bool isProcessClass = GetSecondKeyPart(window.PID) == ProcessClassMark;
  // A process class gets an empty list, which also takes away the languages that an earlier node
  // may have left in the column.
  window.tdbU.EditColumn(window.tdbU.ColumnIndex("SwitchID")).ValueItems =
      isProcessClass ? ValueList() : LanguageValueItems(window.dblangs);
}

}  // namespace

void RebindRecord(frmtabgridOPC& window) {
  if (!NodeListsItems(window.PID)) return;

  Recordset& items = window.ADOOPC.rstabOPCItems;
  // Declared outside the try block so that the handler can show the query. It is still empty if
  // FormatItemGrid fails.
  Source query;
  try {
    FormatItemGrid(window.tdbI, window.PID);
    OpenItemList(window, window.PID, window.tdbI.Tag, query);
    window.tdbI.ReBind();
  } catch (const Error& error) {
    // Closed before the grid is bound again, so that the grid finds no rows of a list that was
    // opened before the failure.
    CloseRecordset(items);
    window.tdbI.ReBind();
    ShowMessageBox(QString("%1 Number: %2\nSQL-String: %3")
                       .arg(error.Description(), QString::number(error.Number()), QueryText(query)),
                   {.title = "RebindRecord"});
  }
}

void RequeryRSTabStructMembers(frmtabgridOPC& window) {
  // First, so that no failure leaves the members of another structure in sight.
  CloseRecordset(window.tdbS.DataSource());

  const auto table = window.ADOOPC.OPCVars.Table("TpdbStructMembers");
  QStringList order;
  for (const QString& field : window.tdbS.Tag.split(", ")) {
    // Names that the table lacks are dropped, so they cannot make the query fail. If none is left,
    // the members are read without an order.
    if (FindField(table->fields, field)) order << QuotedName(field);
  }
  OpenChildren(window.tdbS, window.PID, order.join(", "));
}

void RequeryUnits(frmtabgridOPC& window) {
  FormatUnitGrid(window);
  OpenChildren(window.tdbU, window.PID);
}

void RequeryGroups(frmtabgridOPC& window) {
  // Taken while the recordset is still open, because the current row has to be known after the
  // list is read again.
  GridPlace place = window.tdbG.Place();
  place.selection.clear();
  if (GetNodeKind(window.PID) == NodeKind::Group) place.current = GetIDFromNodeKey(window.PID);

  Recordset& groups = window.ADOOPC.rstabOPCGroups;
  CloseRecordset(groups);
  groups.Open();
  window.tdbG.ReBind(place);
  window.tdbG.MoveToRow(window.tdbG.CurrentRow());
}

}  // namespace quorvix
