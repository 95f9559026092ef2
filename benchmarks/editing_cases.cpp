#include <QAction>
#include <QToolBar>

#include "dialogs/branch_name_dialog.h"
#include "editor_case.h"
#include "exchange/group_wizard.h"

namespace quorvix {
namespace {

constexpr int TextsInLargeBranch = LargeBranchSize / 10;

/// Positions in "TpdbItems".
enum ItemColumn { IdColumn = 0, NameColumn = 2, TextIdColumn = 19 };

/// The items of the large branch, in the cheapest way to find them.
const QString InLargeBranch =
    QString("ID BETWEEN %1 AND %2").arg(FullSize - LargeBranchSize + 1).arg(FullSize);

void ForEachInLargeBranch(PlainFile& file, const std::function<void(const PlainStatement& item)>& write) {
  file.Write([&] {
    PlainStatement items(file, "SELECT * FROM TpdbItems WHERE " + InLargeBranch);
    while (items.NextRow()) write(items);
  });
}

/// Expects a whole large branch at this path, whose index texts bear their items' names.
void ExpectLargeBranch(TestProject& file, const QString& path) {
  const Parameters names{path + ".Sensor%"};
  EXPECT_EQ(file.Count("TpdbItems JOIN TpdbConnections ON ItemID = ID WHERE Name LIKE ?", names),
            LargeBranchSize);
  EXPECT_EQ(file.Count("TpdbItems item JOIN TidxTexts text ON text.ID = TextID "
                       "WHERE item.Name LIKE ? AND text.Name = 'Plant.' || item.Name AND L1033 <> ''",
                       names),
            TextsInLargeBranch);
}

class CopyToRows : public FloorCase {
  void TestBody() override {
    SelectLargeBranch();
    Type("Spare");
    Timed([] { Press(Qt::Key_Return); });
  }

  void Floor(PlainFile& file) override {
    PlainStatement update(file, "UPDATE TpdbItems SET Comment = ? WHERE ID = ?");
    ForEachInLargeBranch(file,
                         [&](const PlainStatement& item) { update.Run("Spare", item.Number(IdColumn)); });
  }

  void Check(TestProject& file) override {
    EXPECT_EQ(file.Count("TpdbItems WHERE Comment = 'Spare' AND " + InLargeBranch), LargeBranchSize);
  }
};

class Paste : public FloorCase {
  void TestBody() override {
    ShowBranch(LargeBranch);
    Press(Qt::Key_C, Qt::ControlModifier);
    ShowBranch(target);
    Timed([] { Press(Qt::Key_V, Qt::ControlModifier); });
  }

  void Floor(PlainFile& file) override {
    PlainStatement addItem(
        file, "INSERT INTO TpdbItems VALUES (NULL" + QString(", ?").repeated(TextIdColumn) + ')');
    PlainStatement addConnection(file, "INSERT INTO TpdbConnections VALUES (1, ?)");
    PlainStatement addText(file,
                           "INSERT INTO TidxTexts SELECT NULL, 'Plant.' || ?, ParentID, L1031, L1033 "
                           "FROM TidxTexts WHERE ID = ?");
    const std::string prefix = target.toStdString() + '.';
    ForEachInLargeBranch(file, [&](const PlainStatement& item) {
      const std::string name = std::string(prefix).append(item.Text(NameColumn));
      const qint64 textId = item.Number(TextIdColumn);
      if (textId != 0) addText.Run(name, textId);

      addItem.Start();
      for (int column = 1; column < TextIdColumn; ++column) {
        column == NameColumn ? addItem.Bind(column, name) : addItem.Bind(column, item.Column(column));
      }
      addItem.Bind(TextIdColumn, textId != 0 ? file.LastInsertedKey() : 0);
      addItem.NextRow();
      addConnection.Run(file.LastInsertedKey());
    });
  }

  void Check(TestProject& file) override { ExpectLargeBranch(file, target + '.' + LargeBranch); }

  const QString target = SmallBranch(0);
};

class RenameBranch : public FloorCase {
  void TestBody() override {
    ShowBranch(LargeBranch);
    script.Expect<FItemStructEditor>([this](FItemStructEditor& dialog) {
      dialog.TxtName->setText(newName);
      Press(Qt::Key_Return);
    });
    Timed([this] { Commands().Run(BranchCommand::Rename); });
  }

  void Floor(PlainFile& file) override {
    PlainStatement renameItem(file, "UPDATE TpdbItems SET Name = ? WHERE ID = ?");
    PlainStatement renameText(file, "UPDATE TidxTexts SET Name = 'Plant.' || ? WHERE ID = ?");
    const std::string path = newName.toStdString();
    const size_t oldLength = LargeBranch.toStdString().size();
    ForEachInLargeBranch(file, [&](const PlainStatement& item) {
      const std::string name = std::string(path).append(item.Text(NameColumn).substr(oldLength));
      if (const qint64 textId = item.Number(TextIdColumn)) renameText.Run(name, textId);
      renameItem.Run(name, item.Number(IdColumn));
    });
  }

  void Check(TestProject& file) override { ExpectLargeBranch(file, newName); }

  const QString newName = "Wärmehalle";
};

class Delete : public FloorCase {
  void TestBody() override {
    SelectLargeBranch();
    script.ExpectMessage(QString::number(LargeBranchSize));
    Timed([] { Press(Qt::Key_Delete, Qt::ControlModifier); });
  }

  /// Knows that only the items with an index text are simulated, and that none is redundant.
  void Floor(PlainFile& file) override {
    PlainStatement deleteItem(file, "DELETE FROM TpdbItems WHERE ID = ?");
    PlainStatement deleteConnections(file, "DELETE FROM TpdbConnections WHERE ItemID = ?");
    PlainStatement deleteSimulation(file, "DELETE FROM TpdbSimulation WHERE ItemID = ?");
    PlainStatement deleteText(file, "DELETE FROM TidxTexts WHERE ID = ?");
    ForEachInLargeBranch(file, [&](const PlainStatement& item) {
      const qint64 id = item.Number(IdColumn);
      if (const qint64 textId = item.Number(TextIdColumn)) {
        deleteText.Run(textId);
        deleteSimulation.Run(id);
      }
      deleteConnections.Run(id);
      deleteItem.Run(id);
    });
  }

  void Check(TestProject& file) override {
    constexpr int Left = FullSize - LargeBranchSize;
    EXPECT_EQ(file.Count("TpdbItems WHERE " + InLargeBranch), 0);
    for (const char* table : {"TpdbItems", "TpdbConnections"}) EXPECT_EQ(file.Count(table), Left);
    for (const char* table : {"TidxTexts", "TpdbSimulation"}) EXPECT_EQ(file.Count(table), Left / 10);
  }
};

class AssignGroup : public FloorCase {
  void TestBody() override {
    SelectLargeBranch();
    script.Expect<FGroupWizzard>([](FGroupWizzard&) {
      for (const Qt::Key key : {Qt::Key_End, Qt::Key_Space, Qt::Key_Return}) Press(key);
    });
    Timed([this] { Window().tbrfunc->findChild<QAction*>("GroupWizzard")->trigger(); });
  }

  void Floor(PlainFile& file) override {
    file.Write([&] {
      PlainStatement connections(file, "SELECT rowid, * FROM TpdbConnections WHERE Item" + InLargeBranch);
      PlainStatement move(file, "UPDATE TpdbConnections SET GroupID = ? WHERE rowid = ?");
      while (connections.NextRow()) move.Run(EmptyGroup, connections.Number(0));
    });
  }

  void Check(TestProject& file) override {
    EXPECT_EQ(file.Count("TpdbConnections WHERE GroupID = ? AND Item" + InLargeBranch, {EmptyGroup}),
              LargeBranchSize);
    EXPECT_EQ(file.Count("TpdbConnections"), FullSize);
  }
};

}  // namespace

std::vector<Target> EditingTargets() {
  return {{"CopyToRows", AgainstFloor<CopyToRows>, 4},
          {"Paste", AgainstFloor<Paste>, 4},
          {"RenameBranch", AgainstFloor<RenameBranch>, 4},
          {"Delete", AgainstFloor<Delete>, 4},
          {"AssignGroup", AgainstFloor<AssignGroup>, 4}};
}

}  // namespace quorvix
