/*
 * Checks what each authorization level lets a user change. TryEverythingAt starts the editor at a
 * level and goes through one node of each kind, trying its grid, its menus and the command keys,
 * while dialogs are agreed to, so that only the rights can hold a change back. The tests then
 * compare the project before and after: at level 2 the whole content, at levels 3 and 4 the list
 * of objects.
 */
#include "services/rights.h"

#include <QApplication>
#include <QToolBar>

#include "dialogs/dialog.h"
#include "safety/safety_test.h"

namespace quorvix {
namespace {

class LimitedRights : public SafetyTest {
 protected:
  /// Tries every menu, key, double click and button on a node of each kind, and agrees to all it is asked.
  void TryEverythingAt(int level) {
    SetAuthorization(level, true);
    script.otherwise = [this](QDialog& dialog) {
      // Message boxes are not counted, as a refusal may be told by one. The test at level 2
      // requires this list to stay empty.
      if (dynamic_cast<Dialog*>(&dialog)) editingDialogs << dialog.windowTitle();
      Agree(dialog);
    };
    Start();

    std::map<NodeKind, QString> nodes;
    // emplace keeps the first key of a kind and ignores the later ones, so one node stands for
    // each kind.
    for (const QString& key : Nodes()) nodes.emplace(GetNodeKind(key), key);
    for (const auto& [kind, key] : nodes) {
      ClickNode(key);
      if (Window().FrontGrid().RowCount() > 0) TryGrid(key);
      TryMenu([&, key = key] { ClickNode(key, Qt::RightButton); });
      for (const QKeyCombination command : CommandKeys) {
        // The command before may have moved the selection, so the node is chosen again for each
        // key.
        ClickNode(key);
        Press(command.key(), command.keyboardModifiers());
      }
    }
  }

  /// The channels, groups, items, structures, members, unit classes and units.
  QStringList Objects() {
    // Holds table and ID alone, so a changed field does not show here, but an added or deleted row
    // does.
    QStringList objects;
    for (const QString table :
         {"Devices", "Groups", "Items", "StructDefs", "StructMembers", "UnitClasses", "Units"})
      objects << project.Rows("SELECT ?, ID FROM Tpdb" + table, {table});
    return objects;
  }

  QStringList editingDialogs;

 private:
  static constexpr QKeyCombination CommandKeys[] = {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_V, Qt::Key_F8,
                                                    Qt::Key_F9, Qt::CTRL | Qt::Key_Delete};

  void TryMenu(const std::function<void()>& open) {
    // Opened once to read which tools are offered, then again for each of them, because choosing
    // one closes the menu.
    open();
    for (const QString& tool : OfferedTools()) {
      // Edit rights are enough for these two, which may add and delete items.
      if (IsEditAllowed() && (tool == "mnuDeviceHelperItemsBrowse" || tool == "mnuItemNewVAZUR")) continue;
      open();
      ChooseTool(tool);
    }
  }

  void TryGrid(const QString& node) {
    DataGrid& grid = Window().FrontGrid();
    GridDriver driver(grid);
    const auto selectRow = [&] {
      ClickNode(node);
      driver.ClickSelector(1);
    };

    for (const QKeyCombination command : CommandKeys) {
      selectRow();
      Press(command.key(), command.keyboardModifiers());
    }
    TryMenu([&] {
      selectRow();
      Press(Qt::Key_F10, Qt::ShiftModifier);
    });
    selectRow();
    Window().tbrfunc->findChild<QAction*>("GroupWizzard")->trigger();
    driver.DoubleClickSelector(1);
    // The same grid serves several nodes. Its cells are tried the first time it comes up, and the
    // pointer tells the grids apart.
    if (triedCells.insert(&grid).second) TryCells(grid);
  }

  void TryCells(DataGrid& grid) {
    if (IsEditAllowed()) return GridDriver(grid).Enter(0, "Comment", "x");

    for (int column = 0; column < grid.ColumnCount(); ++column) {
      GridDriver(grid).ClickButton(0, grid.Column(column).Key());
      for (const Qt::Key key : {Qt::Key_Space, Qt::Key_F2, Qt::Key_F4, Qt::Key_Delete}) Press(key);
      Type("7");
      // None of the keys, nor typing a digit, may have opened the cell for editing.
      EXPECT_FALSE(grid.EditActive()) << grid.Column(column).Key();
    }
  }

  std::set<DataGrid*> triedCells;
};

TEST_F(LimitedRights, BelowLevel3NothingChanges) {
  const QStringList before = Contents();
  TryEverythingAt(2);
  // Stopped before comparing, so that anything written on closing counts as well.
  Stop();
  EXPECT_EQ(Contents(), before);
  EXPECT_THAT(editingDialogs, testing::IsEmpty());
}

TEST_F(LimitedRights, Level3EditsButNeitherAddsNorDeletes) {
  const QStringList before = Objects();
  TryEverythingAt(3);
  EXPECT_EQ(Objects(), before);
  // Proves that editing did work. TryCells runs once per grid and writes to row 0, so exactly one
  // item carries the text.
  EXPECT_EQ(project.Count("TpdbItems WHERE Comment = 'x'"), 1);
}

TEST_F(LimitedRights, Level4AddsButDoesNotDelete) {
  const QStringList before = Objects();
  TryEverythingAt(4);
  const QStringList after = Objects();
  for (const QString& object : before) EXPECT_TRUE(after.contains(object)) << object;
  // Without growth the test would also pass if adding were refused.
  EXPECT_GT(after.size(), before.size());
}

}  // namespace
}  // namespace quorvix
