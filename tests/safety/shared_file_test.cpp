/*
 * Lets a second program change, delete or lock the project file while the editor is using it. The
 * project's own connection plays that program, except in one test, where a thread with a further
 * connection does. The tests check that no change is lost without a message, that a deleted row is
 * not mistaken for its neighbour, and that the editor recovers once a lock ends. Dialogs without a
 * scripted answer are agreed to, which collects the message texts that the tests count.
 */
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <atomic>
#include <thread>

#include "dialogs/dialog.h"
#include "safety/safety_test.h"
#include "support/opc_servers.h"

namespace quorvix {
namespace {

/// The other program is the project's second connection.
class SharedFile : public SafetyTest {
 protected:
  // A grid to edit: the node that brings it to the front, its table, the field that the user
  // changes and the field that the other program changes.
  struct List {
    QString node;
    QString table;
    QString otherField;
    QString ownField = "Comment";
  };

  void SetUp() override {
    script.otherwise = [this](QDialog& dialog) { Agree(dialog); };
    Start();
  }

  /// Begins to change the last row in each of the four grids, in its cell and in its dialog. The other
  /// program writes before the change is confirmed.
  void EditEachListWhile(const std::function<void(const List&, const QString& where)>& otherProgram,
                         const std::function<void(const QStringList& row)>& check) {
    const List lists[] = {{ChannelKey(1), "TpdbItems", "MaxVal"},
                          {MakeStructureKey(1), "TpdbStructMembers", "MaxVal"},
                          {GroupsKey, "TpdbGroups", "UpdateRate"},
                          {MakeUnitClassKey(1, 0), "TpdbUnits", "y2", "PhysicalUnitText"}};
    for (const List& list : lists) {
      for (const bool inDialog : {false, true}) {
        SCOPED_TRACE(list.table + (inDialog ? " in the dialog" : " in the cell"));
        // Gives all rows known values before the editor shows them, so that each of the eight
        // rounds starts from "old" and 5.
        project.Execute("UPDATE " + list.table + " SET " + list.ownField + " = 'old', " + list.otherField +
                        " = 5");
        ClickNode(list.node);
        DataGrid& grid = Window().FrontGrid();
        // The last row is taken so that the Up key below has a row to go to. Leaving the row is
        // what writes the change.
        GridDriver(grid).ClickCell(grid.RowCount() - 1, list.ownField);
        const QString where = " WHERE ID = " + QString::number(*grid.CurrentBookmark());
        messages.clear();

        if (inDialog) {
          script.Expect<Dialog>([&](Dialog& dialog) {
            for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
              // Finds the box by its content, which spares naming the box of each of the four
              // dialogs.
              if (box->text() == "old") box->setText("new");
            }
            // Strikes when the dialog has its values but has not stored them, the moment at which
            // a stale value could overwrite a newer one.
            otherProgram(list, where);
            dialog.accept();
          });
          Press(Qt::Key_F9);
        } else {
          Type("new");
          otherProgram(list, where);
          Press(Qt::Key_Up);
        }
        // Read from the file, with the two fields joined by a bar. After a deletion there is no
        // row.
        check(
            project.Rows("SELECT " + list.ownField + ", " + list.otherField + " FROM " + list.table + where));
      }
    }
  }
};

TEST_F(SharedFile, ChangesOfTwoFieldsOfARowBothSurvive) {
  EditEachListWhile(
      [this](const List& list, const QString& where) {
        project.Execute("UPDATE " + list.table + " SET " + list.otherField + " = 7" + where);
      },
      [this](const QStringList& row) {
        // The row began as "old|5". Writing back the whole row would give "new|5" and undo the
        // other program's 7.
        EXPECT_THAT(row, testing::ElementsAre("new|7"));
        EXPECT_THAT(messages, testing::IsEmpty());
        ExpectTrueDisplay();
      });
}

TEST_F(SharedFile, AChangeOfARowThatWasDeletedIsReported) {
  EditEachListWhile([this](const List& list,
                           const QString& where) { project.Execute("DELETE FROM " + list.table + where); },
                    [this](const QStringList& row) {
                      EXPECT_THAT(row, testing::IsEmpty());
                      // One message for the edit, not a second one when the grid is read again.
                      EXPECT_EQ(messages.size(), 1) << messages.join('\n');
                      const DataGrid& grid = Window().FrontGrid();
                      // Goes through the rows still on display and reads each from the file, which
                      // fails for the deleted one.
                      for (int place = 0; place < grid.RowCount(); ++place)
                        EXPECT_TRUE(grid.DataSource().ReadRow(grid.RowBookmark(place)))
                            << "The row is still shown";
                    });
}

TEST_F(SharedFile, AClickOnARowThatWasDeletedDoesNotHitAnother) {
  ClickNode(GroupsKey);
  Groups().ClickCell(3, "Name");
  project.Execute("DELETE FROM TpdbGroups WHERE ID = 2");
  // The click lands where the deleted group was shown. Had it switched the group that moves up
  // into that place, the count would differ.
  Groups().ClickCell(1, "Enabled");
  Window().VerifyAdds();
  EXPECT_EQ(project.Count("TpdbGroups WHERE Enabled"), 3);

  Groups().ClickSelector(2);
  project.Execute("DELETE FROM TpdbGroups WHERE ID = 3");
  // Groups 1, 3 and 4 are left, so the selector of row 2 belongs to group 4. The click with Shift
  // meets the place of group 3, just deleted, and must not extend the selection to another row.
  Groups().ClickSelector(1, Qt::ShiftModifier);
  EXPECT_THAT(Window().tdbG.SelBookmarks(), testing::ElementsAre(4));
}

TEST_F(SharedFile, ItemsAreNotAddedToAChannelThatWasDeletedUnderTheirDialog) {
  project.Execute("DELETE FROM TpdbItems");
  project.Execute("UPDATE TpdbDevices SET CreateItems = 1");
  const auto deleteChannelAfter = [this](const std::function<void(Dialog&)>& chooseItems) {
    // The function is copied into the handler, because the handler runs after this lambda has
    // returned and the argument no longer exists.
    script.Expect<Dialog>([this, chooseItems](Dialog& dialog) {
      chooseItems(dialog);
      // Deleted after the items were chosen and before they are confirmed, so the dialog still
      // holds items for a channel that is gone.
      project.Execute("DELETE FROM TpdbDevices WHERE ID = ?", {GetIDFromNodeKey(SelectedKey())});
      dialog.accept();
    });
  };

  deleteChannelAfter([](Dialog& dialog) { ToggleServerRow(dialog, "Boiler1"); });
  ChooseFromNodeMenu(ChannelKey(1), "mnuDeviceHelperItemsBrowse");
  ClickNode(ChannelKey(2));
  deleteChannelAfter([](Dialog&) { Press(Qt::Key_F8); });
  ChooseFromMenuBar("mnuItemNewVAZUR");

  // One message for each of the two ways of adding items.
  EXPECT_EQ(messages.size(), 2) << messages.join('\n');
  EXPECT_EQ(project.Count("TpdbItems"), 0);
}

TEST_F(SharedFile, AWriteLockIsReportedAndTheEditWorksAfterIt) {
  ClickNode(ChannelKey(1));
  // Takes the write lock but lets others go on reading, so the grid can be shown while its edit is
  // refused.
  project.db.ExecuteScript("BEGIN IMMEDIATE");
  Items().Enter(0, "Comment", "new");
  EXPECT_EQ(messages.size(), 1);
  project.db.ExecuteScript("COMMIT");
  ExpectTrueDisplay();

  // The same edit again, to show that the refusal left the grid usable.
  Items().Enter(0, "Comment", "new");
  EXPECT_EQ(project.Count("TpdbItems WHERE Comment = 'new'"), 1);
}

TEST_F(SharedFile, TheShortWriteLocksOfABusyProgramAreWaitedOut) {
  ClickNode(ChannelKey(1));
  // Atomic, because this thread clears it while the other one reads it.
  std::atomic<bool> editing = true;
  std::thread otherProgram([&] {
    Connection other;
    other.Open(project.Path());
    while (editing) {
      // The editor may hold the lock when this program wants it. The failure is dropped and the
      // next round tries again.
      IgnoreFailure([&] {
        // Assigns the rate to itself, which takes the lock and writes without changing a value.
        other.ExecuteScript("BEGIN IMMEDIATE; UPDATE TpdbGroups SET UpdateRate = UpdateRate");
        // The lock is held for 30 ms and released for about 5 ms, so most edits meet it and have
        // to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        other.ExecuteScript("COMMIT");
      });
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });

  std::map<Bookmark, QString> edits;
  for (int edit = 0; edit < 20; ++edit) {
    const int row = edit % Window().tdbI.RowCount();
    // Keeps the last text for each row. If there were 8 rows, edit 9 would go to row 1 and edit 17
    // would replace it there.
    edits[Window().tdbI.RowBookmark(row)] = "edit " + QString::number(edit);
    Items().Enter(row, "Comment", edits[Window().tdbI.RowBookmark(row)]);
  }
  editing = false;
  // Joined before the checks, so that the lock cannot disturb their reading; a thread that is
  // still joinable when destroyed would end the program.
  otherProgram.join();

  EXPECT_THAT(messages, testing::IsEmpty());
  for (const auto& [id, comment] : edits)
    EXPECT_EQ(project.ItemField(static_cast<int>(id), "Comment"), comment);
}

TEST_F(SharedFile, AListThatALockKeptFromBeingReadIsEmptyUntilTheNextCommand) {
  ClickNode(MakeStructureKey(1));
  // An exclusive lock keeps others from reading too, so the list of the second structure cannot be
  // filled.
  project.db.ExecuteScript("BEGIN EXCLUSIVE");
  ClickNode(MakeStructureKey(2));
  project.db.ExecuteScript("COMMIT");
  EXPECT_THAT(messages, testing::Not(testing::IsEmpty()));
  // The rows of the first structure must not stay on display under the second one.
  EXPECT_EQ(Window().tdbS.RowCount(), 0);

  ChooseFromMenuBar("mnuStructMemberNew");
  // The command found the file readable again and filled the list.
  EXPECT_EQ(Window().tdbS.RowCount(), 3);
}

TEST_F(SharedFile, AnItemListThatALockKeptFromBeingReadIsReportedWithItsOwnQuery) {
  ClickNode(ChannelKey(1));
  project.db.ExecuteScript("BEGIN EXCLUSIVE");
  ClickNode(MakeGroupKey(DefaultGroup));
  project.db.ExecuteScript("COMMIT");
  ASSERT_EQ(messages.size(), 1);
  // Looks at the part of the message after the marker. The group's number has to stand in the
  // query instead of a placeholder, so that the text can be run as it is.
  EXPECT_THAT(messages[0].section("SQL-String: ", 1).toStdString(),
              testing::AllOf(testing::HasSubstr("TpdbConnections.GroupID = 1"),
                             testing::Not(testing::HasSubstr("?"))));
  EXPECT_EQ(Window().tdbI.RowCount(), 0);
}

TEST_F(SharedFile, AFileThatStaysUnreadableIsNotReportedAtEveryActivation) {
  ClickNode(ChannelKey(1));
  // With the table renamed, queries on the items fail until the end of the test.
  project.Execute("ALTER TABLE TpdbItems RENAME TO Away");
  for (int round = 0; round < 3; ++round) {
    // The focus goes to and fro three times, six changes in all, and these may bring one message
    // between them.
    for (QWidget* focus : std::array<QWidget*, 2>{&Window().tdbI, &Tree()}) {
      focus->setFocus();
      QApplication::processEvents();
    }
  }
  EXPECT_EQ(messages.size(), 1);
}

TEST_F(SharedFile, CellsThatALockKeptEmptyAreDrawnOnceItEnds) {
  ClickNode(ChannelKey(1));
  QWidget& cells = *Window().tdbI.ScrollingSplit().viewport();
  const auto onScreen = [&] {
    // Takes the pixels from the screen. Grabbing the widget itself would make it paint anew and
    // hide a repaint that never came.
    return studio.screen()
        ->grabWindow(studio.winId())
        .toImage()
        .copy({cells.mapTo(&studio, QPoint()), cells.size()});
  };
  const QImage filled = onScreen();

  project.db.ExecuteScript("BEGIN EXCLUSIVE");
  Window().tdbI.Refresh();
  // Waits until the emptied cells are really on the screen. Without this the last check could pass
  // on the old picture.
  ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen() != filled; }, 30000));
  project.db.ExecuteScript("COMMIT");
  // Nothing asks for a refresh after the lock has ended, so the grid has to draw the cells again
  // by itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen() == filled; }, 30000));
}

}  // namespace
}  // namespace quorvix
