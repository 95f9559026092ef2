/*
 * Holds the checks and helpers that the safety tests share. The checks compare three things: the
 * rows of the project file with each other, the tree and the grid with the file, and the file's
 * locks with what another program needs. They read through the project's own connection, not the
 * editor's, so they see what was really stored. Agree and Nodes serve the tests that walk through
 * the editor and confirm its dialogs.
 */
#include "safety/safety_test.h"

#include <QAbstractButton>

#include "platform/sdk/registry.h"
#include "support/tree_snapshot.h"

namespace quorvix {

using testing::IsEmpty;

// The temporary table belongs to the project's connection, so it is neither part of the file nor
// listed by Contents, which reads the main schema.
SafetyTest::SafetyTest() {
  // A driver's own program would wait for a user.
  Registry::WriteRegistryValue(Registry::SubKey(Registry::DriversKey, "SerialLink"), "Name", "Missing.bin");
  // The items that a test has imported, which need neither group nor channel.
  project.Execute("CREATE TEMP TABLE Imported (ID INTEGER)");
}

QStringList SafetyTest::Contents() {
  QStringList rows;
  for (const QString& table : project.Rows("SELECT name FROM sqlite_schema WHERE type = 'table'"))
    rows << table << project.Rows("SELECT * FROM " + table + " ORDER BY rowid");
  // The table definitions are compared too, so a changed column or index shows even if no row
  // differs.
  return rows << project.Rows("SELECT sql FROM sqlite_schema ORDER BY name");
}

void SafetyTest::ExpectSoundProject() {
  // Each entry completes a SELECT that must find no row. The last one looks at text IDs above 0
  // across items and members together: if an item and a member both have 7, the count is 2 and the
  // ID is reported, as is one without a row in TidxTexts.
  constexpr const char* Faults[] = {
      "ID FROM TpdbItems WHERE ID NOT IN (SELECT ItemID FROM TpdbConnections UNION SELECT ID FROM Imported)",
      "ID FROM TpdbItems WHERE DeviceID NOT IN (SELECT ID FROM TpdbDevices) AND ID NOT IN Imported",
      "* FROM TpdbConnections WHERE ItemID NOT IN (SELECT ID FROM TpdbItems)",
      "* FROM TpdbConnections WHERE GroupID NOT IN (SELECT ID FROM TpdbGroups)",
      "* FROM TpdbSimulation WHERE ItemID NOT IN (SELECT ID FROM TpdbItems)",
      "* FROM TpdbAlign WHERE ItemID NOT IN (SELECT ID FROM TpdbItems)",
      "ID FROM TpdbUnits WHERE ParentID NOT IN (SELECT ID FROM TpdbUnitClasses)",
      "ID FROM TpdbStructMembers WHERE ParentID NOT IN (SELECT ID FROM TpdbStructDefs)",
      "TextID FROM (SELECT TextID FROM TpdbItems UNION ALL SELECT TextID FROM TpdbStructMembers) "
      "WHERE TextID > 0 GROUP BY TextID HAVING count(*) > 1 OR TextID NOT IN (SELECT ID FROM TidxTexts)",
  };
  for (const QString fault : Faults) EXPECT_THAT(project.Rows("SELECT " + fault), IsEmpty()) << fault;

  // Where a first column is given, names need to be unique only within it: "1|Pump" and "2|Pump"
  // may both exist, as the columns of a row are joined into one text.
  for (const QString names : {"Name FROM TpdbDevices", "Name FROM TpdbGroups", "Name FROM TpdbStructDefs",
                              "Name FROM TpdbUnitClasses", "DeviceID, Name FROM TpdbItems",
                              "ParentID, Name FROM TpdbStructMembers"}) {
    QSet<QString> seen;
    for (const QString& name : project.Rows("SELECT " + names + " WHERE Name NOTNULL")) {
      // Folded by Qt because SQLite by itself ignores case for ASCII letters only, and "Kü" and
      // "KÜ" have to count as the same name.
      EXPECT_FALSE(seen.contains(name.toCaseFolded())) << name << " is twice in " << names;
      seen.insert(name.toCaseFolded());
    }
  }
  EXPECT_THAT(project.Rows("PRAGMA integrity_check"), testing::ElementsAre("ok"));
}

void SafetyTest::ExpectTrueDisplay() {
  ASSERT_TRUE(Session());
  // A pending change in this grid may be visible in the tree before the file has it, so the tree
  // is not compared then.
  if (!Window().tdbG.DataSource().HasPendingChange()) {
    EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path()));
  }
  EXPECT_EQ(SelectedKey(), Window().PID.isEmpty() ? RootKey : Window().PID);

  const DataGrid& grid = Window().FrontGrid();
  Recordset file(project.db, {}, LockType::ReadOnly);
  file.Open(grid.DataSource().GetSource());

  // A renamed item stays in sight, though it may belong to another branch now.
  BookmarkList missing = *file.Bookmarks();
  // Every row shown is struck off the list of those that the file yields. What remains at the end
  // is missing from the grid.
  for (int row = 0; row < grid.RowCount(); ++row) {
    const Bookmark id = grid.RowBookmark(row);
    std::erase(missing, id);
    ASSERT_TRUE(file.MoveTo(id)) << "Row " << row << " is gone";
    if (id == grid.CurrentBookmark() && grid.DataSource().HasPendingChange()) continue;
    for (const FieldInfo& field : file.Fields())
      EXPECT_EQ(grid.FieldValue(id, field.name), file[field.name]) << field.name << " in row " << row;
  }
  EXPECT_THAT(missing, IsEmpty());
}

void SafetyTest::ExpectUnlockedFile() {
  // An exclusive transaction fails as busy while any other connection holds a lock. Other failures
  // are not judged here.
  EXPECT_NE(FailureOf([this] { project.db.ExecuteScript("BEGIN EXCLUSIVE; COMMIT"); }), ErrorCode::Busy);
}

void SafetyTest::Agree(QDialog& dialog) {
  if (const auto* box = dynamic_cast<QMessageBox*>(&dialog)) {
    messages << box->text();
    box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
  } else {
    dialog.accept();
    // A dialog that refuses its input stays open after accept, and would keep the test waiting.
    if (dialog.isVisible()) dialog.reject();
  }
}

QStringList SafetyTest::Nodes() {
  QStringList keys = Tree().GetChildTreeNodes({});
  // The list grows while it is walked, so children of children are reached as well. It is walked
  // by index, because appending can move the elements.
  for (qsizetype i = 0; i < keys.size(); ++i) keys << Tree().GetChildTreeNodes(keys[i]);
  return keys;
}

}  // namespace quorvix
