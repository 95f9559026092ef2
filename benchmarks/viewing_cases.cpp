/*
 * Measures what a user waits for when looking at a project: opening it, showing a group or branch,
 * sorting, editing a cell and scrolling. Each case prepares the window untimed, wraps only the
 * awaited step in Timed, and then checks the result against the project file. The cases derived
 * from FloorCase also supply a Floor, which does comparable reading with plain statements.
 * ViewingTargets pairs each case with the way it is compared.
 */
#include <QScrollBar>

#include "editor_case.h"

namespace quorvix {
namespace {

/// A step of a few milliseconds is repeated within its round.
constexpr int Repetitions = 9;

/// The keys of the default group's items, with the joins and the order of the editor's list.
const QString GroupKeys =
    "SELECT TpdbItems.rowid FROM TpdbItems JOIN TpdbConnections ON TpdbConnections.ItemID = TpdbItems.ID "
    "JOIN TpdbDevices ON TpdbDevices.ID = TpdbItems.DeviceID WHERE TpdbConnections.GroupID = 1 ORDER BY ";

// The order completes GroupKeys, which ends in an open ORDER BY, so it must be a bare list of
// columns.
void ReadGroupKeysAndScreen(PlainFile& file, const QString& order) {
  PlainStatement keys(file, GroupKeys + order);
  ReadKeysAndScreen(file, keys);
}

class Open : public FloorCase {
  void TestBody() override {
    Stop();
    Timed([this] { studio.OpenProject(project.Path()); });

    int counted = 0;
    // Each item stands in a branch directly below the channel, so the counts of these nodes have
    // to add up to all items.
    for (const QString& branch : Tree().GetChildTreeNodes(ChannelKey(PlantChannel)))
      counted += Tree().GetTreeNodeProperty(branch, NodeProperty::Count)->toInt();
    EXPECT_EQ(counted, project.Count("TpdbItems"));
  }

  /// The names, from which the branches are counted, and the keys of the list that is shown first.
  void Floor(PlainFile& file) override {
    PlainStatement(file, "SELECT Name FROM TpdbItems WHERE DeviceID = ? ORDER BY Name").Run(PlantChannel);
    std::vector<qint64> keys;
    PlainStatement list(file, "SELECT rowid FROM TpdbItems ORDER BY rowid");
    while (list.NextRow()) keys.push_back(list.Number(0));
  }
};

class ShowGroup : public FloorCase {
  void TestBody() override {
    Timed([this] { ShowDefaultGroup(); });
    ASSERT_EQ(RowCount(), project.Count("TpdbConnections WHERE GroupID = 1"));
    // Rows count from 0 and IDs from 1, so the last row, FullSize - 1, shows the item with the ID
    // FullSize.
    EXPECT_EQ(Items().Text(FullSize - 1, "Name"), project.ItemField(FullSize, "Name").ToText());
  }

  void Floor(PlainFile& file) override {
    ReadGroupKeysAndScreen(file, "TpdbConnections.ItemID, TpdbItems.rowid");
  }
};

class Sort : public FloorCase {
  void TestBody() override {
    ShowDefaultGroup();
    // The click makes Comment the current column before the clock starts, so that only the key
    // press is timed.
    Items().ClickCell(0, "Comment");
    Timed([] { Press(Qt::Key_O, Qt::ControlModifier); });
    EXPECT_TRUE(*Window().tdbI.DataSource().Bookmarks() ==
                project.db.QueryKeys("SELECT ID FROM TpdbItems ORDER BY Comment, ID"));
  }

  void Floor(PlainFile& file) override { ReadGroupKeysAndScreen(file, "TpdbItems.Comment, TpdbItems.rowid"); }
};

// Each repetition shows another branch, so none is timed while it is already on the screen. A
// plant of 1,000 items has 900 in small branches, numbered 0 to 8, which is just enough for nine
// repetitions; a higher count would need a larger plant.
class ShowSmallBranch : public EditorCase {
  using EditorCase::EditorCase;

  void TestBody() override {
    Tree().ExpandNode(ChannelKey(PlantChannel));
    for (int branch = 0; branch < Repetitions; ++branch) {
      Timed([&] { ShowBranch(SmallBranch(branch)); });
      // The dot before the wildcard keeps a branch such as "Kühler1" from also matching the items
      // of "Kühler10".
      EXPECT_EQ(Items().Texts("Name"),
                project.Rows("SELECT Name FROM TpdbItems WHERE Name LIKE ? ORDER BY ID",
                             {SmallBranch(branch) + ".%"}));
    }
  }
};

class EditCell : public EditorCase {
  using EditorCase::EditorCase;

  void TestBody() override {
    ShowDefaultGroup();
    // Edits the last nine rows, each once. With 1,000 items these are rows 991 to 999, whose items
    // have the IDs 992 to 1,000.
    for (int row = plantSize - Repetitions; row < plantSize; ++row) {
      Items().ClickCell(row, "Comment");
      Type("New");
      Timed([] { Press(Qt::Key_Return); });
      EXPECT_EQ(project.ItemField(row + 1, "Comment"), Value("New"));
    }
  }
};

class Scroll : public EditorCase {
  using EditorCase::EditorCase;

  void TestBody() override {
    ShowDefaultGroup();
    Items().ClickCell(0, "Comment");
    const QScrollBar& bar = *Window().tdbI.ScrollingSplit().verticalScrollBar();
    for (int repetition = 0; repetition < Repetitions; ++repetition) {
      // Going back to the top is not timed, but without it each Ctrl+End after the first would
      // start at the end and move nothing.
      Press(Qt::Key_Home, Qt::ControlModifier);
      Timed([] { Press(Qt::Key_End, Qt::ControlModifier); });
      EXPECT_EQ(bar.value(), bar.maximum());
      EXPECT_EQ(Window().tdbI.CellValue(Window().tdbI.Col()), project.ItemField(plantSize, "Comment"));
    }
  }
};

}  // namespace

std::vector<Target> ViewingTargets() {
  return {{"Open", AgainstFloor<Open>, 3},
          {"ShowGroup", AgainstFloor<ShowGroup>, 1},
          {"Sort", AgainstFloor<Sort>, 1},
          {"ShowBranch", AgainstSmallPlant<ShowSmallBranch>, 2},
          {"EditCell", AgainstSmallPlant<EditCell>, 2},
          {"Scroll", AgainstSmallPlant<Scroll>, 2}};
}

}  // namespace quorvix
