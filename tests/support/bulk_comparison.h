#pragma once

#include "support/project.h"

// A command that writes many objects in a few statements must give what it gives writing them one by one. To
// compare the two, it runs on two files of one state: on the first as it chooses, on the second forced one by
// one. No write of one object writes two rows of TpdbItems in one statement, so the second file refuses every
// statement that does; and the first logs such a statement, which tells whether the command took it.

namespace quorvix {

/// What a trigger of a state writes into the rows that it adds to TpdbItems. Such rows are no object of the
/// command, so the file neither logs nor refuses a statement for them.
inline constexpr auto AddedByTrigger = "added by a trigger";

/// Gives the connections opened within its scope the SQL function that the triggers below ask.
class [[nodiscard]] StatementWatch : Pinned {
 public:
  StatementWatch();
  ~StatementWatch();
};

/// Every table of a file, its rows in the order of their rowids, each value as SQL quotes it; and the schema.
/// Leaves out what ForceOneByOne and LogManyRows add.
using FileContents = std::map<QString, QStringList>;
FileContents ContentsOf(Connection& file);

/// Whether the files hold the same. The rows of the tables named unordered may stand in any order.
testing::AssertionResult SameContents(const FileContents& chosen, const FileContents& oneByOne,
                                      const QStringList& unordered = {});

/// For the connections opened later within a StatementWatch. The writes are those of triggers: "INSERT",
/// "UPDATE" or "DELETE".
void ForceOneByOne(TestProject& file);
/// Forgets what it has logged before.
void LogManyRows(TestProject& file, const QStringList& writes);
/// The writes, in the order of their names, of which a statement that wrote several rows of TpdbItems was
/// committed since LogManyRows.
QStringList WritesOfManyRows(TestProject& file);
bool WroteManyRows(TestProject& file);

}  // namespace quorvix
