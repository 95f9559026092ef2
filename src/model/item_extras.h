#pragma once

#include <QString>

// An item's simulation and its redundancy mark, each a row in a table of its own. In a project that lacks
// the table no item has one, and giving it one is a failure.

namespace quorvix {

struct EditorState;

struct Simulation {
  QString function;  ///< its key in the catalogue; empty for an item that is not simulated
  QString parameters;

  bool operator==(const Simulation&) const = default;
};

Simulation ReadSimulation(EditorState& state, qint64 itemId);
/// An empty function removes the simulation.
void WriteSimulation(EditorState& state, qint64 itemId, const Simulation& simulation);
/// Leaves an item without a function as it is.
void WriteSimulationParameters(EditorState& state, qint64 itemId, const QString& parameters);
/// What an item takes when parameters are copied into it: an item that has no simulation gets one with no
/// function, and empty parameters remove the simulation.
void CopySimulationParameters(EditorState& state, qint64 itemId, const QString& parameters);

bool IsRedundant(EditorState& state, qint64 itemId);
void SetRedundant(EditorState& state, qint64 itemId, bool redundant);

}  // namespace quorvix
