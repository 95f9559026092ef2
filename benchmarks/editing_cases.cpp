#include <QAction>
#include <QToolBar>

#include <numeric>

#include "dialogs/branch_name_dialog.h"
#include "editor_case.h"
#include "exchange/group_wizard.h"

namespace quorvix {
namespace {

const int TextsInLargeBranch = LargeBranchSize / 10;

/// The items of the large branch, as the editor holds them when they are chosen.
std::vector<qint64> LargeBranchIds() {
  std::vector<qint64> ids(LargeBranchSize);
  std::iota(ids.begin(), ids.end(), FullSize - LargeBranchSize + 1);
  return ids;
}

/// In SQL, the IDs that JsonList gives as a parameter.
const QString Chosen = "(SELECT value FROM json_each(?))";

/// A test of the large branch's IDs, for the checks.
const QString InLargeBranch =
    QString("ID BETWEEN %1 AND %2").arg(FullSize - LargeBranchSize + 1).arg(FullSize);

/// The fields of an item that a copy takes over as they are.
const QString CopiedFields =
    "DeviceID, ItemAccess, AccessPath, DataType, StructID, AccessRights, MaxVal, MinVal, "
    "UnitClassIDItemDependent, UnitClassIDDisplayDependent, FieldSize, WriteThru, Enabled, Comment, "
    "DefaultVal, "
    "DefaultMode, Options";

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

/// Reads the keys of the branch's own items and one screen of their rows, as the editor does for the list it
/// shows once a command has written.
void ReadBranchList(PlainFile& file, const QString& path) {
  const std::string prefix = (path + '.').toStdString();
  PlainStatement keys(file,
                      "SELECT rowid FROM TpdbItems WHERE +DeviceID = ?1 AND Name >= ?2 AND "
                      "Name < ?2 || char(1114111) AND instr(Name, ?2) = 1 AND "
                      "instr(substr(Name, length(?2) + 1), '.') = 0 ORDER BY rowid");
  keys.Start(PlantChannel, prefix);
  ReadKeysAndScreen(file, keys);
}

class CopyToRows : public FloorCase {
  void TestBody() override {
    SelectLargeBranch();
    Type("Spare");
    Timed([] { Press(Qt::Key_Return); });
  }

  /// A write of an item's row names its index text after it, so the texts are held against the names.
  void Floor(PlainFile& file) override {
    const std::string chosen = JsonList(LargeBranchIds());
    file.Write([&] {
      PlainStatement(file, "UPDATE TpdbItems SET Comment = ? WHERE ID IN " + Chosen).Run("Spare", chosen);
      PlainStatement(file,
                     "UPDATE TidxTexts SET Name = 'Plant.' || item.Name FROM TpdbItems item "
                     "WHERE item.ID IN " +
                         Chosen +
                         " AND TidxTexts.ID = item.TextID AND TidxTexts.Name IS NOT 'Plant.' || item.Name "
                         "COLLATE BINARY")
          .Run(chosen);
    });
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

  /// The new names must be free. The copies' texts get consecutive IDs, in the order of the copied items.
  void Floor(PlainFile& file) override {
    const std::string prefix = target.toStdString() + '.';
    const std::string chosen = JsonList(LargeBranchIds());
    file.Write([&] {
      PlainStatement taken(file,
                           "SELECT 1 FROM json_each(?2) chosen JOIN TpdbItems item ON item.ID = chosen.value "
                           "JOIN TpdbItems other ON other.Name = ?1 || item.Name AND other.DeviceID = "
                           "item.DeviceID LIMIT 1");
      taken.Start(prefix, chosen);
      EXPECT_FALSE(taken.NextRow()) << "a pasted name is taken";
      PlainStatement(file,
                     "INSERT INTO TidxTexts (Name, ParentID, L1031, L1033) "
                     "SELECT 'Plant.' || ?1 || item.Name, text.ParentID, text.L1031, text.L1033 "
                     "FROM json_each(?2) chosen JOIN TpdbItems item ON item.ID = chosen.value "
                     "JOIN TidxTexts text ON text.ID = item.TextID ORDER BY chosen.key")
          .Run(prefix, chosen);
      const qint64 firstText = file.LastInsertedKey() - file.Changes() + 1;
      PlainStatement(file, "INSERT INTO TpdbItems (" + CopiedFields + ", Name, TextID) SELECT " +
                               CopiedFields +
                               ", ?1 || Name, iif(TextID, ?3 - 1 + count(nullif(TextID, 0)) "
                               "OVER (ORDER BY chosen.key), 0) "
                               "FROM json_each(?2) chosen JOIN TpdbItems item ON item.ID = chosen.value "
                               "ORDER BY chosen.key")
          .Run(prefix, chosen, firstText);
      PlainStatement(file,
                     "INSERT INTO TpdbConnections (GroupID, ItemID) SELECT 1, ID FROM TpdbItems WHERE ID > ?")
          .Run(file.LastInsertedKey() - file.Changes());
    });
    ReadBranchList(file, target);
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

  /// Finds the branch's items as the editor does: by a range of the channel's names; then reads the renamed
  /// branch's list.
  void Floor(PlainFile& file) override {
    const QString below =
        "DeviceID = 1 AND Name >= ?2 AND Name < ?2 || char(1114111) AND instr(Name, ?2) = 1";
    const std::string path = newName.toStdString();
    const std::string oldPrefix = (LargeBranch + '.').toStdString();
    const qint64 rest = LargeBranch.size() + 2;
    file.Write([&] {
      PlainStatement(file,
                     "UPDATE TidxTexts SET Name = 'Plant.' || ?1 || substr(item.Name, ?3) "
                     "FROM (SELECT Name, TextID FROM TpdbItems WHERE " +
                         below + ") item WHERE TidxTexts.ID = item.TextID")
          .Run(path + '.', oldPrefix, rest);
      PlainStatement(file, "UPDATE TpdbItems SET Name = ?1 || substr(Name, ?3) WHERE " + below)
          .Run(path + '.', oldPrefix, rest);
    });
    ReadBranchList(file, newName);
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

  /// Deletes what belongs to the items with them, and reads the branch's list again.
  void Floor(PlainFile& file) override {
    const std::string chosen = JsonList(LargeBranchIds());
    file.Write([&] {
      for (const char* sql :
           {"DELETE FROM TidxTexts WHERE ID IN (SELECT TextID FROM TpdbItems WHERE ID IN %1)",
            "DELETE FROM TpdbConnections WHERE ItemID IN %1", "DELETE FROM TpdbSimulation WHERE ItemID IN %1",
            "DELETE FROM TpdbAlign WHERE ItemID IN %1", "DELETE FROM TpdbItems WHERE ID IN %1"}) {
        PlainStatement(file, QString(sql).arg(Chosen)).Run(chosen);
      }
    });
    ReadBranchList(file, LargeBranch);
  }

  void Check(TestProject& file) override {
    const int Left = FullSize - LargeBranchSize;
    EXPECT_EQ(file.Count("TpdbItems WHERE " + InLargeBranch), 0);
    for (const char* table : {"TpdbItems", "TpdbConnections"}) EXPECT_EQ(file.Count(table), Left);
    for (const char* table : {"TidxTexts", "TpdbSimulation"}) EXPECT_EQ(file.Count(table), Left / 10);
  }
};

class AssignGroup : public FloorCase {
 public:
  using FloorCase::FloorCase;

 private:
  void TestBody() override {
    SelectLargeBranch();
    script.Expect<FGroupWizzard>([](FGroupWizzard&) {
      for (const Qt::Key key : {Qt::Key_End, Qt::Key_Space, Qt::Key_Return}) Press(key);
    });
    Timed([this] { Window().tbrfunc->findChild<QAction*>("GroupWizzard")->trigger(); });
  }

  /// Reads which groups hold the chosen items, moves their connections, and reads the branch's list again.
  void Floor(PlainFile& file) override {
    const std::string chosen = JsonList(LargeBranchIds());
    PlainStatement(file, "SELECT GroupID, ItemID FROM TpdbConnections WHERE ItemID IN " + Chosen).Run(chosen);
    file.Write([&] {
      PlainStatement(file, "UPDATE TpdbConnections SET GroupID = ? WHERE ItemID IN " + Chosen)
          .Run(EmptyGroup, chosen);
    });
    ReadBranchList(file, LargeBranch);
  }

  void Check(TestProject& file) override {
    EXPECT_EQ(file.Count("TpdbConnections WHERE GroupID = ? AND Item" + InLargeBranch, {EmptyGroup}),
              LargeBranchSize);
    EXPECT_EQ(file.Count("TpdbConnections"), FullSize);
  }
};

}  // namespace

std::vector<Target> EditingTargets() {
  return {{"CopyToRows", AgainstFloor<CopyToRows>, 2},
          {"Paste", AgainstFloor<Paste>, 2},
          {"RenameBranch", AgainstFloor<RenameBranch>, 2},
          {"Delete", AgainstFloor<Delete>, 2},
          {"AssignGroup", AgainstFloorAndSmallPlant<AssignGroup>, 2}};
}

}  // namespace quorvix
