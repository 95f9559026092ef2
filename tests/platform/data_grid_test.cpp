/*
 * Drives a two-split data grid with real key presses and clicks and compares what it shows with
 * what the database holds. The fixture binds the grid to a recordset over a temporary file of 200
 * rows and shows it in an active window beside a line edit that can take the focus. Edits gather
 * in the grid and its recordset and reach the file when the row is left. Rows count from zero in
 * the grid, while bookmarks are the IDs, so row 5 has bookmark 6.
 */
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "support/dialog_script.h"
#include "support/grid_driver.h"

namespace quorvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order of the members matters, as they are destroyed from the last to the first: the grid
// goes before the recordset it shows, and the recordset before its connection.
class DataGridTest : public testing::Test {
 protected:
  DataGridTest() {
    const QString path = folder.filePath("grid.db");
    // Creates an empty file, because Open refuses a path where no file exists. SQLite takes an
    // empty file as an empty database.
    QFile(path).open(QIODevice::WriteOnly);
    file.Open(path);
    // Row i gets the name 'n' and i, the size i, the kind 1 and an unlit flag, so ID 1 reads n1,
    // 1, 1, 0.
    file.ExecuteScript(R"(
      CREATE TABLE T (ID INTEGER PRIMARY KEY, Name VARCHAR(20) UNIQUE, Size SMALLINT, Kind INTEGER, Lit BOOLEAN);
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
      INSERT INTO T SELECT i, 'n' || i, i, 1, 0 FROM n;)");
    rows.Open();

    grid.SetColumns({{.DataField = "Name"},
                     {.DataField = "Size"},
                     {.DataField = "Kind",
                      .ValueItems = {Presentation::ComboBox, {{1, "one"}, {2, "two"}, {3, "three"}}}},
                     {.DataField = "Lit", .ValueItems = {Presentation::CheckBox}}});
    grid.Splits(0).SetVisible(0, true);
    grid.Splits(1).SetVisible(0, false);
    grid.SetDataSource(&rows);

    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&grid);
    layout->addWidget(&other);
    window.resize(600, 400);
    window.show();
    // Without an active window the grid would not get the keyboard focus on which the key presses
    // depend.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    grid.setFocus();
  }

  // Reads the table itself and not the recordset, so a change still pending in the grid does not
  // show. The ID must exist, as the result is dereferenced unchecked.
  Row Stored(int id) { return *file.QueryRow("SELECT Name, Size, Kind, Lit FROM T WHERE ID = ?", {id}); }

  QTemporaryDir folder;
  Connection file;
  Recordset rows{file, "T"};
  // The layout makes the grid and the line edit children of the window. Both are declared after it
  // and so destroyed first, which takes them off its list of children; otherwise the window would
  // delete objects that are not on the heap.
  QWidget window;
  DataGrid grid{2};
  QLineEdit other;
  GridDriver driver{grid};
  DialogScript script;
};

// Escape drops the 99 and brings back the size 1; F2 then edits that text at its end, so 7 makes
// 17. In the list, "th" picks the third entry, and the space bar turns the flag to -1. The file
// keeps its old row until the last Tab leaves the last column for the next row.
TEST_F(DataGridTest, ARowIsEditedByKeyboardAndWrittenWhenItIsLeft) {
  Type("Kühler");
  Press(Qt::Key_Tab);
  Type("99");
  Press(Qt::Key_Escape);
  Press(Qt::Key_F2);
  Type("7");
  Press(Qt::Key_Tab);
  Type("th");
  Press(Qt::Key_Tab);
  Press(Qt::Key_Space);
  EXPECT_THAT(Stored(1), ElementsAre("n1", 1, 1, 0));

  Press(Qt::Key_Tab);
  EXPECT_THAT(Stored(1), ElementsAre("Kühler", 17, 3, -1));
  EXPECT_EQ(grid.CurrentRow(), 1);
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_TRUE(grid.hasFocus());
}

TEST_F(DataGridTest, AListOpensOnTheCellsEntryAndFollowsWhatIsTyped) {
  driver.ClickButton(0, "Kind");
  // Return takes the entry on which the list opened, which is the cell's own.
  Press(Qt::Key_Return);
  EXPECT_EQ(driver.Text(0, "Kind"), "one");

  // One "t" finds "two" and, typed again on that entry, stays there; "tt" goes on to the next
  // entry with that letter, and "two" is matched as a whole word.
  for (const auto& [typed, entry] : {std::pair{"t", "two"}, {"t", "two"}, {"tt", "three"}, {"two", "two"}}) {
    driver.Enter(0, "Kind", typed);
    EXPECT_EQ(driver.Text(0, "Kind"), entry) << typed;
  }
}

TEST_F(DataGridTest, AClickElsewhereKeepsWhatWasTyped) {
  Type("first");
  driver.ClickCell(3, "Size");
  EXPECT_EQ(Stored(1)[0], Value("first"));

  Type("42");
  QTest::mouseClick(&other, Qt::LeftButton);
  // Lets the events that follow the change of focus run before the cell is read.
  QApplication::processEvents();
  EXPECT_EQ(driver.Text(3, "Size"), "42");
  EXPECT_TRUE(other.hasFocus());
}

// A value that its field cannot hold is refused at the cell: Size returns to 1 while the pending
// Name stays. A name already taken is noticed only when the row is written, so the message comes
// with the Down key, and the grid stays on row 1 with its old name.
TEST_F(DataGridTest, ARefusalIsReportedOnceAndTheGridStays) {
  driver.Enter(0, "Name", "kept");
  script.ExpectMessage("Size");
  driver.Enter(0, "Size", "letters");
  EXPECT_EQ(driver.Text(0, "Name"), "kept");
  EXPECT_EQ(driver.Text(0, "Size"), "1");

  driver.Enter(1, "Name", "n3");
  script.ExpectMessage("UNIQUE");
  Press(Qt::Key_Down);
  EXPECT_EQ(grid.CurrentRow(), 1);
  EXPECT_EQ(driver.Text(1, "Name"), "n2");
}

// Row 1, chosen last, is the anchor of the Shift selections: up to row 3 they add the IDs 3 and 4,
// and a click on row 0 turns the range round to 2, 1. ID 6, chosen before, stays throughout.
TEST_F(DataGridTest, RowsAreSelectedInOrderAndStaySelectedWithinThemselves) {
  driver.SelectRows({5, 1});
  driver.ClickSelector(3, Qt::ShiftModifier);
  EXPECT_THAT(grid.SelBookmarks(), ElementsAre(6, 2, 3, 4));
  Press(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_THAT(grid.SelBookmarks(), ElementsAre(6, 2, 3));
  driver.ClickSelector(7, Qt::ShiftModifier);
  driver.ClickSelector(0, Qt::ShiftModifier);
  EXPECT_THAT(grid.SelBookmarks(), ElementsAre(6, 2, 1));

  // Row 5 is itself selected, so moving within it keeps the selection; row 6 is not, and stepping
  // there clears it.
  driver.ClickCell(5, "Size");
  Press(Qt::Key_Right);
  EXPECT_THAT(grid.SelBookmarks(), ElementsAre(6, 2, 1));
  Press(Qt::Key_Down);
  EXPECT_THAT(grid.SelBookmarks(), IsEmpty());

  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(grid.SelBookmarks().size(), 200);
  Press(Qt::Key_Escape);
  EXPECT_THAT(grid.SelBookmarks(), IsEmpty());
}

TEST_F(DataGridTest, ARequeryKeepsRowSelectionAndScrollPosition) {
  driver.SelectRows({150, 151, 152});
  const int top = grid.Splits(1).verticalScrollBar()->value();
  ASSERT_GT(top, 100);
  // ID 152 is one of the selected rows and ID 200 lies below them. The current ID 153 moves up
  // from row 152 to row 151 and has to be found again by its bookmark.
  file.Execute("DELETE FROM T WHERE ID IN (152, 200)");

  grid.Requery();
  QApplication::processEvents();
  EXPECT_EQ(grid.RowCount(), 198);
  EXPECT_EQ(grid.CurrentBookmark(), 153);
  EXPECT_THAT(grid.SelBookmarks(), ElementsAre(151, 153));
  EXPECT_EQ(grid.Splits(0).rowAt(0), top);
  EXPECT_EQ(grid.Splits(1).rowAt(0), top);
  EXPECT_THAT(grid.VisibleColumns(), ElementsAre(0, 1, 2, 3));
}

// A thumb lighter than its groove reads as the empty part, and the bar as running backwards.
TEST_F(DataGridTest, TheScrollThumbIsTheDarkPartAndStandsOverTheColumnsShown) {
  // Columns far wider than the window give the horizontal bar a range to scroll.
  for (const char* column : {"Size", "Kind", "Lit"})
    grid.ScrollingSplit().SetWidth(grid.ColumnIndex(column), 6000);
  QApplication::processEvents();
  QScrollBar& bar = *grid.ScrollingSplit().horizontalScrollBar();
  // Takes the pixel at this share of the bar's width, halfway down. With the view at its right end
  // the thumb covers 0.85 and the groove 0.15; at the left end they change places.
  const auto lightness = [&](double share) {
    const QImage shot = bar.grab().toImage();
    return shot.pixelColor(static_cast<int>(share * shot.width()), shot.height() / 2).lightness();
  };
  const struct {
    std::vector<Qt::Key> keys;
    const char* firstShown;
    double thumb;
    double groove;
  } cases[] = {{{Qt::Key_End}, "Kind", 0.85, 0.15}, {{Qt::Key_Home, Qt::Key_Tab}, "Size", 0.15, 0.85}};
  for (const auto& each : cases) {
    for (const Qt::Key key : each.keys) Press(key);
    EXPECT_EQ(grid.ScrollingSplit().columnAt(0), grid.ColumnIndex(each.firstShown));
    EXPECT_LT(lightness(each.thumb), lightness(each.groove)) << each.firstShown;
  }
}

// Typing, the list's button and the space bar on a check box are three ways into an edit, and a
// locked column has to close them all.
TEST_F(DataGridTest, ALockedColumnTakesNeitherKeysNorClicks) {
  for (int column = 0; column < grid.ColumnCount(); ++column) grid.EditColumn(column).Locked = true;
  driver.Enter(0, "Name", "x");
  driver.ClickButton(0, "Kind");
  Type("t");
  driver.ClickCell(0, "Lit");
  Press(Qt::Key_Space);
  EXPECT_FALSE(grid.EditActive());
  EXPECT_FALSE(rows.HasPendingChange());
}

}  // namespace
}  // namespace quorvix
