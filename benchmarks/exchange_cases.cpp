#include <sqlite3.h>

#include <charconv>
#include <map>

#include "editor_case.h"
#include "exchange/browse_dialog.h"
#include "support/csv_answers.h"
#include "support/opc_servers.h"

namespace quorvix {
namespace {

/// Appends the text in quotes, with what JSON escapes escaped.
std::string& AppendJsonText(std::string& json, std::string_view text) {
  json.push_back('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') json.push_back('\\');
    json.push_back(c);
  }
  json.push_back('"');
  return json;
}

/// Appends the UTF-8 text in Windows-1252, which holds all that the plant's texts use, quoted if it must be.
/// A run of plain ASCII passes as it is.
void AppendCSVText(QByteArray& content, std::string_view text) {
  const bool quoted = text.find_first_of(";\"\r\n") != std::string_view::npos;
  if (quoted) content += '"';
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80 && byte != '"') continue;
    content.append(text.data() + run, static_cast<qsizetype>(i - run));
    if (byte == '"') {
      content += "\"\"";
    } else if ((byte & 0xE0) == 0xC0 && i + 1 < text.size()) {
      content += static_cast<char>(((byte & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
    } else {
      throw Error(ErrorCode::InvalidArgument, "The plant's texts stay within Latin-1");
    }
    run = i + 1;
  }
  content.append(text.data() + run, static_cast<qsizetype>(text.size() - run));
  if (quoted) content += '"';
}

/// Splits a line of Windows-1252 text into its fields, in UTF-8.
void SplitCSVLine(QByteArrayView line, std::vector<std::string>& fields) {
  fields.assign(1, {});
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte == ';' && !quoted) {
      fields.emplace_back();
    } else if (byte == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += line[++i];
      } else {
        quoted = !quoted;
      }
    } else if (byte < 0x80) {
      fields.back() += static_cast<char>(byte);
    } else {
      fields.back() += static_cast<char>(0xC0 | (byte >> 6));
      fields.back() += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
}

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

  /// Adds the items and their connections; then reads the channel's names, from which its branches are
  /// counted, and the list of its own items, which the editor shows again.
  void Floor(PlainFile& file) override {
    std::string list = "[";
    for (const std::string& name : names) AppendJsonText(list, name).push_back(',');
    list.back() = ']';
    file.Write([&] {
      PlainStatement(file,
                     "INSERT INTO TpdbItems (DeviceID, Name, ItemAccess, DataType) "
                     "SELECT ?1, value, value, 4 FROM json_each(?2) ORDER BY key")
          .Run(PlantChannel, list);
      PlainStatement(file,
                     "INSERT INTO TpdbConnections (GroupID, ItemID) SELECT 1, ID FROM TpdbItems WHERE ID > ?")
          .Run(file.LastInsertedKey() - file.Changes());
    });
    PlainStatement(file, "SELECT Name FROM TpdbItems WHERE DeviceID = ? ORDER BY Name").Run(PlantChannel);
    PlainStatement keys(
        file, "SELECT rowid FROM TpdbItems WHERE DeviceID = ? AND instr(Name, '.') = 0 ORDER BY rowid");
    keys.Start(PlantChannel);
    ReadKeysAndScreen(file, keys);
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

  /// Formats every item as a line of the file, in the code page of the file.
  void Floor(PlainFile& file) override {
    floorContent.reserve(bytes.size());  // a writer can tell the size closely from the first lines
    std::array<char, 32> digits;
    const auto appendNumber = [&](auto number) {
      floorContent.append(digits.data(),
                          std::to_chars(digits.begin(), digits.end(), number).ptr - digits.data());
    };
    PlainStatement items(file, "SELECT * FROM TpdbItems ORDER BY rowid");
    while (items.Step()) {
      for (int column = 0, count = items.ColumnCount(); column < count; ++column) {
        if (column > 0) floorContent += ';';
        switch (items.Type(column)) {
          case SQLITE_INTEGER: appendNumber(items.Number(column)); break;
          case SQLITE_FLOAT: appendNumber(items.Real(column)); break;
          case SQLITE_TEXT: AppendCSVText(floorContent, items.Text(column)); break;
          default: break;
        }
      }
      floorContent += "\r\n";
    }
    ReplaceFile(project.Folder() + "/floor.csv", floorContent);
  }

  /// The floor has done the same work if it has written the same file.
  void Check(TestProject&) override { EXPECT_TRUE(floorContent == bytes); }

  QByteArray bytes;
  QByteArray floorContent;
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

  /// Parses every field of every line, reads the stored items in one ordered pass beside the lines, compares
  /// each field, and sets the comments that differ with one UPDATE. Then it gives the index texts of the
  /// items their names, channel and item, with one UPDATE of those that differ, as the write of an item must.
  void Floor(PlainFile& file) override {
    const QByteArray content = ReadFile(path);
    const std::vector<FieldInfo>& itemFields = project.db.Table("TpdbItems")->fields;
    const int channelField = *FindField(itemFields, "DeviceID");
    const int nameField = *FindField(itemFields, "Name");
    const int commentField = *FindField(itemFields, "Comment");
    const int textField = *FindField(itemFields, "TextID");
    std::string list = "[";
    std::string texts = "[";
    std::vector<std::string> fields;
    std::array<char, 32> digits;
    const auto differs = [&](const PlainStatement& stored, int column, const std::string& text) {
      switch (stored.Type(column)) {
        case SQLITE_INTEGER:
          return text !=
                 std::string_view(digits.data(),
                                  std::to_chars(digits.begin(), digits.end(), stored.Number(column)).ptr);
        case SQLITE_FLOAT: return std::strtod(text.c_str(), nullptr) != stored.Real(column);
        case SQLITE_TEXT: return text != stored.Text(column);
        default: return !text.empty();
      }
    };
    file.Write([&] {
      std::map<qint64, std::string> channels;
      PlainStatement channelNames(file, "SELECT ID, Name FROM TpdbDevices");
      while (channelNames.NextRow()) channels[channelNames.Number(0)] = channelNames.Text(1);
      PlainStatement stored(file, "SELECT * FROM TpdbItems ORDER BY ID");
      bool more = stored.NextRow();
      for (qsizetype start = 0, end; (end = content.indexOf("\r\n", start)) >= 0; start = end + 2) {
        SplitCSVLine(QByteArrayView(content).sliced(start, end - start), fields);
        const qint64 id = std::stoll(fields[0]);
        while (more && stored.Number(0) < id) more = stored.NextRow();
        if (!more || stored.Number(0) != id) continue;
        for (int column = 1; column < std::ssize(fields); ++column) {
          if (!differs(stored, column, fields[column])) continue;
          if (column != commentField) ++otherChanges;
        }
        if (differs(stored, commentField, fields[commentField])) {
          list.append("[").append(fields[0]).push_back(',');
          AppendJsonText(list, fields[commentField]).append("],");
        }
        if (const std::string& text = fields[textField]; !text.empty() && std::stoll(text) > 0) {
          texts.append("[").append(text).push_back(',');
          AppendJsonText(texts, channels[std::stoll(fields[channelField])] + '.' + fields[nameField])
              .append("],");
        }
      }
      list.back() = ']';
      texts.back() = ']';
      PlainStatement(file,
                     "UPDATE TpdbItems SET Comment = line.value ->> 1 FROM json_each(?) line "
                     "WHERE TpdbItems.ID = line.value ->> 0")
          .Run(list);
      PlainStatement(
          file,
          "UPDATE TidxTexts SET Name = text.value ->> 1 FROM json_each(?) text "
          "WHERE TidxTexts.ID = text.value ->> 0 AND TidxTexts.Name IS NOT text.value ->> 1 COLLATE BINARY")
          .Run(texts);
    });
  }

  void Check(TestProject& file) override {
    EXPECT_EQ(file.Count("TpdbItems WHERE Comment LIKE 'Junction %'"), FullSize);
    EXPECT_EQ(otherChanges, 0);
  }

  std::vector<std::string> comments;
  int otherChanges = 0;
};

}  // namespace

std::vector<Target> ExchangeTargets() {
  return {{"WriteBack", AgainstFloor<WriteBack>, 1.5},
          {"Export", AgainstFloor<Export>, 1.5},
          {"Import", AgainstFloor<Import>, 1.5}};
}

}  // namespace quorvix
