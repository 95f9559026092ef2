/*
 * A report window is resized and closed through its buttons, and a search window is run against
 * the item grid. Both are driven directly, without scripted dialogs, and events are processed
 * where layout or focus has to settle before it is checked.
 */
#include <QCoreApplication>

#include "exchange/report_window.h"
#include "exchange/search_window.h"
#include "support/editor_test.h"

namespace quorvix {
namespace {

TEST(ReportWindow, KeepsItsButtonsBelowTheTextAndTellsHowItWasLeft) {
  FReport report;
  report.show();
  for (const QSize size : {QSize(600, 400), QSize(350, 100), QSize(350, 20)}) {
    report.resize(size);
    QCoreApplication::processEvents();
    // A height of 400 leaves 367 for the text and puts the button at 371. Heights of 100 and 20
    // both give 67 and 71.
    const int height = std::max(size.height(), 100) - 33;  // too small a window leaves everything in place
    EXPECT_EQ(report.txtReport->geometry(), QRect(0, 0, size.width(), height));
    EXPECT_EQ(report.CmdOk->pos(), QPoint(36, height + 4));
  }

  // A click hides the window without destroying it, so the flag can still be read and the same
  // window shown again.
  for (QPushButton* button : {report.CmdOk, report.CmdCancel}) {
    report.show();
    button->click();
    EXPECT_FALSE(report.isVisible());
    EXPECT_EQ(report.Cancel, button == report.CmdCancel);
  }
}

using GridSearch = EditorTest;

TEST_F(GridSearch, FindsTheExactTextInVisibleColumnsFromTheCurrentRowOn) {
  const int channel = project.AddChannel("Plant");
  project.AddItems(channel, {"x", "hidden", "case", "both", "last"});
  // Each row tests one reason to pass over a match: "hidden" holds x in a column that is not
  // shown, and "case" holds a capital X.
  project.db.ExecuteScript(
      "UPDATE TpdbItems SET AccessPath = 'x' WHERE Name = 'hidden';"
      "UPDATE TpdbItems SET Comment = 'X' WHERE Name = 'case';"
      "UPDATE TpdbItems SET ItemAccess = 'x', Comment = 'x' WHERE Name = 'both'");
  Start();
  ClickNode(ChannelKey(channel));
  DataGrid& grid = Window().tdbI;
  grid.MoveToRow(1);

  FSearchAndReplace search(grid);
  search.show();
  search.txtSearch->setText("x");
  // The second search finds the same cell again, since it begins with the current row and not
  // behind it.
  for (int again = 0; again < 2; ++again) {
    search.cmdSearch->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.CurrentRow(), 3);
    EXPECT_EQ(grid.Col(), grid.ColumnIndex("Comment"));
    EXPECT_TRUE(grid.hasFocus());
  }

  // The only X is in row 2, above the current row. The search does not wrap around, and a failed
  // one leaves the grid without a current row.
  search.txtSearch->setText("X");
  search.cmdSearch->click();
  EXPECT_FALSE(grid.DataSource().HasCurrentRow());
}

}  // namespace
}  // namespace quorvix
