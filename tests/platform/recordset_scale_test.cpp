/*
 * Compares what a seek, a find, a write, a rename, an add and a delete cost on tables of 1000 and
 * 100000 rows, in SQLite instructions. CostsWith builds a project, opens a counted connection to
 * it and returns the cost of each step by name.
 */
#include <sqlite3.h>

#include "platform/db/recordset.h"
#include "support/project.h"

namespace quorvix {
namespace {

/// Instructions that SQLite has run: unlike a time, their number does not depend on the machine's load.
qint64 instructions = 0;

// SQLite passes in the new connection. The handler has to return 0, since any other result would
// interrupt the running statement.
int CountInstructions(sqlite3* database, char**, const sqlite3_api_routines*) {
  sqlite3_progress_handler(
      database, 1, [](void*) { return ++instructions, 0; }, nullptr);
  return SQLITE_OK;
}

std::map<QString, qint64> CostsWith(int itemCount) {
  TestProject project;
  const int channel = project.AddChannel("Plant");
  const int last = project.AddItems(channel, NumberedNames("Kühler.%1", itemCount)) + itemCount - 1;
  const QString lastName = QString("KÜHLER.%1").arg(itemCount - 1);

  const auto counter = reinterpret_cast<void (*)()>(CountInstructions);
  // Registered after the project is filled and cancelled once the connection is open, so just this
  // connection carries the handler.
  sqlite3_auto_extension(counter);
  Connection connection;
  connection.Open(project.Path());
  sqlite3_cancel_auto_extension(counter);
  Recordset items(connection, "TpdbItems");
  items.Open();

  std::map<QString, qint64> costs;
  // Clearing the counter first keeps the cost of earlier steps out of this one.
  const auto measure = [&](const char* name, auto step) {
    instructions = 0;
    step();
    costs[name] = instructions;
  };
  // The name is sought in capitals, Ü included, so the lookup by key must disregard case without a
  // walk through the table.
  measure("seek", [&] { EXPECT_TRUE(items.Seek("UniqueName", {lastName, channel})); });
  measure("find", [&] { EXPECT_TRUE(items.Find("ID", last - 1)); });
  measure("write", [&] { items.Update({{"Comment", "changed"}}); });
  measure("rename", [&] { items.Update({{"Name", "Kühler.Größe"}}); });
  measure("add", [&] { items.AddNew({{"DeviceID", channel}, {"Name", "Kühler.Höhe"}}); });
  measure("delete", [&] { items.Delete(); });
  return costs;
}

TEST(RecordsetScale, WorkOnOneRowDoesNotGrowWithTheTable) {
  const auto small = CostsWith(1000);
  // If 1000 rows cost 300 instructions, 100000 may cost 600; a full walk would need far more.
  for (const auto& [step, cost] : CostsWith(100000)) {
    EXPECT_GT(cost, 0) << step;
    EXPECT_LE(cost, 2 * small.at(step)) << step;
  }
}

}  // namespace
}  // namespace quorvix
