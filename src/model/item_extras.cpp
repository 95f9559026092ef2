/*
 * Reads and writes the rows that an item may have in the simulation and redundancy tables. Update
 * and Delete act on the current row, so a successful SeekItem must come before them. A table that
 * is not open counts as one without the row: reading and removing then do nothing, while AddRow
 * tries to open it.
 */
#include "model/item_extras.h"

#include "model/editor_state.h"

namespace quorvix {
namespace {

bool SeekItem(Recordset& table, qint64 itemId) {
  return table.IsOpen() && table.Seek(QStringLiteral("ItemID"), {itemId});
}

void AddRow(Recordset& table, const FieldValues& values) {
  if (!table.IsOpen()) table.Open();  // names the table that is missing
  table.AddNew(values);
}

/// No values remove the item's row; others are written into it, which is added if it is missing.
void WriteSimulationRow(EditorState& state, qint64 itemId, const FieldValues& values) {
  Recordset& table = state.rsTDBIUnboundEventsSimulation;
  const bool found = SeekItem(table, itemId);
  if (values.empty()) {
    if (found) table.Delete();
  } else if (found) {
    table.Update(values);
  } else {
    // Only a new row needs the ItemID; an update finds it already there.
    FieldValues row{{"ItemID", itemId}};
    row.insert(row.end(), values.begin(), values.end());
    AddRow(table, row);
  }
}

}  // namespace

Simulation ReadSimulation(EditorState& state, qint64 itemId) {
  Recordset& table = state.rsTDBIUnboundEventsSimulation;
  if (!SeekItem(table, itemId)) return {};
  return {table["SimulationFunction"].ToText(), table["SimulationParameters"].ToText()};
}

void WriteSimulation(EditorState& state, qint64 itemId, const Simulation& simulation) {
  if (simulation.function.isEmpty()) return WriteSimulationRow(state, itemId, {});
  WriteSimulationRow(
      state, itemId,
      {{"SimulationFunction", simulation.function}, {"SimulationParameters", simulation.parameters}});
}

void WriteSimulationParameters(EditorState& state, qint64 itemId, const QString& parameters) {
  // A function that is not empty proves that ReadSimulation found the row and left the table on
  // it, so Update needs no seek of its own.
  if (!ReadSimulation(state, itemId).function.isEmpty())
    state.rsTDBIUnboundEventsSimulation.Update({{"SimulationParameters", parameters}});
}

void CopySimulationParameters(EditorState& state, qint64 itemId, const QString& parameters) {
  if (parameters.isEmpty()) return WriteSimulationRow(state, itemId, {});
  // A row added here has no function, so WriteSimulationParameters will later pass the item over.
  WriteSimulationRow(state, itemId, {{"SimulationParameters", parameters}});
}

bool IsRedundant(EditorState& state, qint64 itemId) {
  return SeekItem(state.rsTDBIUnboundEventsRedundancy, itemId);
}

void SetRedundant(EditorState& state, qint64 itemId, bool redundant) {
  // Past this check, a mark to be removed is the current row, which Delete relies on.
  if (IsRedundant(state, itemId) == redundant) return;

  Recordset& table = state.rsTDBIUnboundEventsRedundancy;
  if (redundant)
    AddRow(table, {{"ItemID", itemId}});
  else
    table.Delete();
}

}  // namespace quorvix
