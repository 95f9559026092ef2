#pragma once

#include "platform/sdk/item_browser.h"
#include "support/editor_test.h"

// A command that writes many objects in a few statements must give what it gives writing them one by one. To
// compare the two, it runs on two files of one state: on the first as it chooses, on the second forced one by
// one. No write of one object writes two rows of TpdbItems in one statement, and a group assignment one by
// one moves no two connections in one, so the second file refuses every statement that does; and the first
// logs such a statement of TpdbItems, which tells whether the command took it.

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

/// What a command leaves besides the file: what the user is told, and the tree; where it runs in the editor,
/// what the grid shows.
struct Written {
  QStringList told;
  QStringList tree;
  QStringList grid;
};

/// Runs the commands of a comparison on its files.
class BulkComparison : public EditorTest {
 public:
  /// Runs the steps in the editor on the file with the node shown, and tells what the message boxes said.
  Written InEditor(TestProject& file, const QString& shown, const std::function<void()>& steps);
  /// Runs the write on the file with the node shown, and tells how it failed.
  static Written InModel(TestProject& file, const QString& shown,
                         const std::function<void(EditorState&, QStringList& told)>& write);

  using EditorTest::Items;
  using EditorTest::Window;

 private:
  const StatementWatch watch;
};

/// For comparing with what another file tells.
QString WithoutFolder(const TestProject& file, QString text);

/// A line of the item's record as an export writes it, with these fields changed.
QString CSVLineOf(TestProject& file, qint64 itemId, const FieldValues& changes);

/// Answers as a user who had checked items in it.
class AnsweringBrowser : public OPCItemBrowser {
 public:
  QWidget& Widget() override { return widget; }
  void SetUp(ItemBrowserSetup) override {}
  void StartBrowse() override {}
  void StopBrowse() override {}
  BrowsedItems NewItems() const override { return added; }
  QStringList DeletedItems() const override { return deleted; }
  BrowsedItems InconsistentItems() const override { return differing; }
  void SetProgressText(const QString&) override {}
  void SetProgressMax(int) override {}
  void ProgressStep() override {}

  BrowsedItems added;
  QStringList deleted;
  BrowsedItems differing;

 private:
  QWidget widget;
};

}  // namespace quorvix
