#include "editor_case.h"
#include "exchange/browse_dialog.h"
#include "support/csv_answers.h"
#include "support/opc_servers.h"

namespace quorvix {
namespace {

/// Takes all items of the plant from its server into a project that has none yet.
class WriteBack : public FloorCase {
 public:
  WriteBack() : FloorCase(0) {
    QByteArrayList items;
    for (int number = 0; number < FullSize; ++number) {
      names.push_back(ItemName(number, FullSize).toStdString());
      items << R"({"type": 4, "id": ")" + QByteArray::fromStdString(names.back()) + R"("})";
    }
    InstallServer(PlantServer, R"({"separator": ".", "items": [)" + items.join(',') + "]}");
  }

 private:
  void TestBody() override {
    ClickNode(ChannelKey(PlantChannel));
    script.Expect<FBrowseItemsOCX>([this](FBrowseItemsOCX& dialog) {
      ToggleServerRow(dialog, "");
      RestartClock();
      dialog.CmdOk->click();
    });
    Timed([this] { Commands().Run(DeviceCommand::Browse); });
  }

  void Floor(PlainFile& file) override {
    PlainStatement addItem(
        file, "INSERT INTO TpdbItems (DeviceID, Name, ItemAccess, DataType) VALUES (?1, ?2, ?2, 4)");
    PlainStatement addConnection(file, "INSERT INTO TpdbConnections VALUES (1, ?)");
    file.Write([&] {
      for (const std::string& name : names) {
        addItem.Run(PlantChannel, name);
        addConnection.Run(file.LastInsertedKey());
      }
    });
  }

  void Check(TestProject& file) override {
    EXPECT_EQ(
        file.Count("TpdbItems JOIN TpdbConnections ON ItemID = ID WHERE Name = ItemAccess AND DataType = 4"),
        FullSize);
  }

  std::vector<std::string> names;
};

class CSVCase : public FloorCase {
 protected:
  void ExportAll() {
    ExpectExport(script, path, ItemScope::Project);
    Commands().Run(OptionCommand::Export);
  }

  const QString path = project.Folder() + "/items.csv";
};

class Export : public CSVCase {
  void TestBody() override {
    ShowBranch(SmallBranch(0));
    Timed([this] {
      ExportAll();
      Window().tdbI.Refresh();  // as when the dialogs uncover it
    });

    bytes = ReadFile(path);
    const QStringList lines = FromWindows1252(bytes).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), FullSize);
    EXPECT_EQ(lines.back().section(';', 0, 2),
              project.Rows("SELECT ID || ';' || DeviceID || ';' || Name FROM TpdbItems WHERE ID = ?",
                           {FullSize})[0]);
  }

  /// Gets the bytes for nothing.
  void Floor(PlainFile& file) override {
    PlainStatement(file, "SELECT * FROM TpdbItems").Run();
    ReplaceFile(project.Folder() + "/floor.csv", bytes);
  }

  QByteArray bytes;
};

/// The file gives every item another comment.
class Import : public CSVCase {
  void TestBody() override {
    ShowBranch(SmallBranch(0));
    ExportAll();
    ReplaceFile(path, ReadFile(path).replace(";Terminal ", ";Junction "));
    comments.reserve(FullSize);
    project.db.Query("SELECT replace(Comment, 'Terminal', 'Junction') FROM TpdbItems ORDER BY ID", {},
                     [this](const Row& row) { comments.push_back(row[0].ToText().toStdString()); });

    ExpectImport(script, path, ItemScope::Project);
    Timed([this] { Commands().Run(OptionCommand::Import); });
  }

  /// Gets the new values for nothing.
  void Floor(PlainFile& file) override {
    PlainStatement items(file, "SELECT * FROM TpdbItems");
    PlainStatement update(file, "UPDATE TpdbItems SET Comment = ? WHERE ID = ?");
    file.Write([&] {
      for (size_t line = 0; items.NextRow(); ++line) update.Run(comments[line], items.Number(0));
    });
  }

  void Check(TestProject& file) override {
    EXPECT_EQ(file.Count("TpdbItems WHERE Comment LIKE 'Junction %'"), FullSize);
  }

  std::vector<std::string> comments;
};

}  // namespace

std::vector<Target> ExchangeTargets() {
  return {{"WriteBack", AgainstFloor<WriteBack>, 4},
          {"Export", AgainstFloor<Export>, 4},
          {"Import", AgainstFloor<Import>, 4}};
}

}  // namespace quorvix
