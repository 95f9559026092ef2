/*
 * Counts SQLite's own instructions to show that work on one row, and adding or pasting in the
 * tree, does not grow dearer with the data. CountWhileOpening puts a hook on the connections
 * opened within it, the hook adds to one global counter, and CostOf clears that counter, runs a
 * step and reads it. A connection opened outside CountWhileOpening would cost nothing by this
 * measure.
 */
#include <sqlite3.h>

#include "model/record_operations.h"
#include "model/tree_nodes.h"
#include "support/project.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

/// Instructions that SQLite has run: unlike a time, their number does not depend on the machine's load.
qint64 instructions = 0;

// SQLite runs this on a newly opened connection. The interval of 1 asks for a call at every
// instruction, and the result 0 lets the statement go on; any other would interrupt it.
int CountInstructions(sqlite3* database, char**, const sqlite3_api_routines*) {
  sqlite3_progress_handler(
      database, 1, [](void*) { return ++instructions, 0; }, nullptr);
  return SQLITE_OK;
}

/// Counts the instructions of the connections that the step opens.
void CountWhileOpening(const std::function<void()>& open) {
  const auto counter = reinterpret_cast<void (*)()>(CountInstructions);
  sqlite3_auto_extension(counter);
  open();
  // Connections opened later stay uncounted, while those opened by the step keep their handler.
  sqlite3_cancel_auto_extension(counter);
}

qint64 CostOf(const std::function<void()>& step) {
  instructions = 0;
  step();
  return instructions;
}

std::map<QString, qint64> CostsWith(int itemCount) {
  TestProject project;
  const int channel = project.AddChannel("Plant");
  const int last = project.AddItems(channel, NumberedNames("Kühler.%1", itemCount)) + itemCount - 1;
  const QString lastName = QString("KÜHLER.%1").arg(itemCount - 1);

  Connection connection;
  CountWhileOpening([&] { connection.Open(project.Path()); });
  Recordset items(connection, "TpdbItems");
  items.Open();

  std::map<QString, qint64> costs;
  const auto measure = [&](const char* name, auto step) { costs[name] = CostOf(step); };
  measure("seek", [&] { EXPECT_TRUE(items.Seek("UniqueName", {lastName, channel})); });
  // Moves to the row before the last, which the write and the rename then change.
  measure("find", [&] { EXPECT_TRUE(items.Find("ID", last - 1)); });
  measure("write", [&] { items.Update({{"Comment", "changed"}}); });
  measure("rename", [&] { items.Update({{"Name", "Kühler.Größe"}}); });
  measure("add", [&] { items.AddNew({{"DeviceID", channel}, {"Name", "Kühler.Höhe"}}); });
  measure("delete", [&] { items.Delete(); });
  return costs;
}

TEST(Scale, WorkOnOneRowDoesNotGrowWithTheTable) {
  const auto small = CostsWith(1000);
  // A hundred times the rows may cost at most double, while a walk through the table would cost
  // about a hundredfold. A cost of zero would mean that nothing was counted.
  for (const auto& [step, cost] : CostsWith(100000)) {
    EXPECT_GT(cost, 0) << step;
    EXPECT_LE(cost, 2 * small.at(step)) << step;
  }
}

TEST(Scale, AddingAndPastingAgainAndAgainCostNoMoreEachTime) {
  TestProject project;
  const int channel = project.AddChannel("Plant");
  const int first = project.AddItems(channel, NumberedNames("%1", 10000));
  std::optional<FilledTree> editor;
  CountWhileOpening([&] { editor.emplace(project.Path()); });
  editor->PID = FindChannelNode(editor->tree, channel);

  const std::function<void()> steps[] = {[&] { AddNewItem(*editor); },
                                         [&] {
                                           PasteItems(*editor, {{first, "0"}, {first + 1, "1"}});
                                         }};
  for (const auto& step : steps) {
    step();
    // The first run is left out of the baseline. After 50 more runs, one may cost a tenth more
    // than the second did: 1500 allows 1650.
    const qint64 second = CostOf(step);
    for (int time = 0; time < 50; ++time) step();
    EXPECT_LE(CostOf(step), second * 11 / 10);
    EXPECT_LT(second, 2000);  // far from a walk through the taken names
  }
}

}  // namespace
}  // namespace quorvix
