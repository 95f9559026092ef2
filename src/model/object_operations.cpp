/*
 * Creates and deletes groups, unit classes, structures, members and units through SQL and the
 * editor's open recordsets. Creation first works out a free name or the next number from the rows
 * present and then inserts with it; deletion takes care of dependent rows before the row they
 * refer to. Those steps belong in one transaction or run, since a change between them could make
 * the name or number stale.
 */
#include "model/object_operations.h"

#include <set>

#include "model/editor_state.h"
#include "model/node_key.h"
#include "model/record_operations.h"
#include "platform/core/numbers.h"
#include "services/texts.h"

namespace quorvix {
namespace {

void DeleteWithChildren(Connection& connection, const QString& table, const QString& childTable, int id) {
  Transaction transaction(connection);
  // The table names are joined into the SQL because only values can be bound; they must come from
  // the code, as they do in both callers.
  connection.Execute("DELETE FROM " + childTable + " WHERE ParentID = ?", {id});
  connection.Execute("DELETE FROM " + table + " WHERE ID = ?", {id});
  transaction.Commit();
}

/// 0 for a parent's first child; after that at least 1, whatever the field holds.
int NextNumber(Connection& connection, const QString& table, const QString& field, int parentId) {
  double next = 0;
  connection.Query("SELECT " + field + " FROM " + table + " WHERE ParentID = ?", {parentId},
                   [&](const Row& row) {
                     // The highest number counts and gaps stay open: 0, 1 and 4 give 5, while a
                     // lone -5 gives 1. The sum is a double, so that a value beyond 32 bits
                     // reaches ToInt32 instead of wrapping round.
                     next = std::max({next, 1.0, RoundHalfEven(row[0].ToDouble()) + 1});
                   });
  return ToInt32(next);
}

}  // namespace

FreeNames::Series NumberedSeries(const QString& name) {
  // The name is captured by value because the series outlives this call. Both texts go into one
  // arg call, so a "%2" within the name is not replaced.
  return [name](int number) {
    return number == 0 ? name : QString("%1(%2)").arg(name, QString::number(number));
  };
}

IdNameEntry AddNamedRecord(Recordset& rs, const FreeNames::Series& names, FieldValues values) {
  Transaction transaction(rs.ActiveConnection());
  CloseRecordset(rs);
  // Names differing only in case count as the same: with "Pump" and "PUMP(1)" taken, the series
  // yields "Pump(2)". The search ends only if the series keeps giving new names.
  std::set<QString, IgnoreCase> taken;
  for (const IdNameEntry& record : ListRecords(rs)) taken.insert(record.Name);

  int number = 0;
  while (taken.contains(names(number))) ++number;
  values.push_back({"Name", names(number)});
  const int id = static_cast<int>(rs.AddNew(values));
  transaction.Commit();
  return {id, names(number)};
}

int CountGroupConnections(EditorState& state, int groupId) {
  return state.ADOOPC.OPCVars.QueryValue("SELECT count(*) FROM TpdbConnections WHERE GroupID = ?", {groupId})
      .ToInt();
}

void DeleteGroup(EditorState& state, int groupId) {
  Connection& connection = state.ADOOPC.OPCVars;
  Transaction transaction(connection);
  // An item may be in both groups, and moving it would then connect it to the default group twice.
  // If items 5 and 6 are in the group and 5 is also in the default one, the row of 5 is deleted
  // and that of 6 moved. The group must not be the default one, whose connections would match
  // themselves and be deleted.
  connection.Execute(
      "DELETE FROM TpdbConnections AS moved WHERE GroupID = ? AND EXISTS "
      "(SELECT 1 FROM TpdbConnections WHERE GroupID = ? AND ItemID = moved.ItemID)",
      {groupId, DefaultGroup});
  connection.Execute("UPDATE TpdbConnections SET GroupID = ? WHERE GroupID = ?", {DefaultGroup, groupId});
  connection.Execute("DELETE FROM TpdbGroups WHERE ID = ?", {groupId});
  transaction.Commit();
}

void DeleteUnitClass(EditorState& state, int classId) {
  DeleteWithChildren(state.ADOOPC.OPCVars, "TpdbUnitClasses", "TpdbUnits", classId);
}

void DeleteStructure(EditorState& state, int structureId) {
  DeleteWithChildren(state.ADOOPC.OPCVars, "TpdbStructDefs", "TpdbStructMembers", structureId);
}

int AddNewMember(EditorState& state) {
  Recordset& members = OpenRecordset(state.ADOOPC.rsOPCStructMembers);
  const NameScope shown{"TpdbStructMembers", "ParentID",
                        ShownParent(state, StructurePrefix, "TpdbStructDefs")};
  // Number and name are found within the run that also inserts the row. For order 3 the name is
  // the resource text with "3", and if a member already has it, the same with "(1)" added.
  state.freeNames.AddRun(std::array{shown}, [&](const NameScope& structure) {
    const int order = NextNumber(state.ADOOPC.OPCVars, structure.table, "OrderNum", structure.parentId);
    state.freeNames.AddUnderFreeName(
        structure, NumberedSeries(GetResourceText(Text::ItemColumnItem) + QString::number(order)),
        [&](const QString& name) {
          members.AddNew({{"Name", name}, {"ParentID", structure.parentId}, {"OrderNum", order}});
        });
  });
  // AddNew leaves the new row current, so its bookmark is the ID to return.
  return static_cast<int>(*members.CurrentBookmark());
}

int AddNewUnit(EditorState& state) {
  Connection& connection = state.ADOOPC.OPCVars;
  Transaction transaction(connection);
  const int classId = ShownParent(state, UnitClassPrefix, "TpdbUnitClasses");
  // Read inside the transaction that inserts the unit, so that number and row belong together. The
  // first unit of a class gets 0.
  const int switchId = NextNumber(connection, "TpdbUnits", "SwitchID", classId);
  const Bookmark unit =
      OpenRecordset(state.ADOOPC.rsOPCUnits).AddNew({{"ParentID", classId}, {"SwitchID", switchId}});
  transaction.Commit();
  return static_cast<int>(unit);
}

void DeleteMembers(EditorState& state, const BookmarkList& memberIds) {
  Recordset& members = OpenRecordset(state.ADOOPC.rsOPCStructMembers);
  WriteRun(state.ADOOPC.OPCVars, memberIds, [&](Bookmark id) {
    if (!members.MoveTo(id)) return;
    // The text's ID is read from the current row, so this has to happen before the row is deleted.
    state.CItemTexts.DeleteItemText(TextIdOf(members));
    members.Delete();
  });
}

void DeleteUnits(EditorState& state, const BookmarkList& unitIds) {
  Recordset& units = OpenRecordset(state.ADOOPC.rsOPCUnits);
  WriteRun(state.ADOOPC.OPCVars, unitIds, [&](Bookmark id) {
    // Delete acts on the current row, so without a successful MoveTo it could hit a different
    // unit.
    if (units.MoveTo(id)) units.Delete();
  });
}

}  // namespace quorvix
