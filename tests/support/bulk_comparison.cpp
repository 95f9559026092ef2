#include "support/bulk_comparison.h"

#include <sqlite3.h>

#include "exchange/csv_format.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

const QString HarnessPrefix = QStringLiteral("Comparison");
const QStringList AllWrites{"INSERT", "UPDATE", "DELETE"};

/// Of one connection: how many statements it has begun, and the first row that the one begun last asked
/// about. A statement's run count would not do, since SQLite counts the run of each trigger too.
struct StatementRuns {
  qint64 begun = 0;
  qint64 askedIn = -1;
  sqlite3_int64 firstRow = 0;
};

int CountBegun(unsigned /*event*/, void* runs, void* /*statement*/, void* text) {
  // A trigger's program is traced with a comment; it runs within the statement that set it off.
  if (!QByteArrayView(static_cast<const char*>(text)).startsWith("--"))
    ++static_cast<StatementRuns*>(runs)->begun;
  return 0;
}

/// SecondRowOfStatement(rowid): whether the statement running now has asked about another row before.
void SecondRowOfStatement(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
  auto& runs = *static_cast<StatementRuns*>(sqlite3_user_data(context));
  const sqlite3_int64 row = sqlite3_value_int64(arguments[0]);
  if (runs.askedIn != runs.begun) {
    runs.askedIn = runs.begun;
    runs.firstRow = row;
  }
  sqlite3_result_int(context, row != runs.firstRow);
}

/// The harness's triggers for each of these writes of TpdbItems: each runs the action for a second row of one
/// statement, and the action's "$write" names the write. They are temporary, and so of this connection alone,
/// and not among the triggers of the file that a write of many rows heeds.
QByteArray TriggersOnManyRows(const QString& kind, const QStringList& writes, const QString& action) {
  QString sql;
  for (const QString& write : writes) {
    const QString row = write == u"DELETE" ? "OLD" : "NEW";
    sql += "CREATE TEMP TRIGGER " + HarnessPrefix + kind + write + " AFTER " + write +
           " ON main.TpdbItems WHEN CASE WHEN " + row + ".Comment IS '" + AddedByTrigger +
           "' THEN 0 ELSE SecondRowOfStatement(" + row + ".rowid) END BEGIN " +
           QString(action).replace("$write", write) + "; END;";
  }
  return sql.toUtf8();
}

/// The writes that a file's table of this kind lists.
QStringList WritesListed(sqlite3* database, const QString& kind) {
  QStringList writes;
  sqlite3_stmt* statement = nullptr;
  const auto query = [&](const QString& sql, const auto& read) {
    sqlite3_prepare_v2(database, sql.toUtf8().constData(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) read();
    sqlite3_finalize(statement);
  };
  bool listed = false;  // asked first, so that no statement fails and leaves an error behind
  query("SELECT 1 FROM sqlite_schema WHERE name = '" + HarnessPrefix + kind + "'", [&] { listed = true; });
  if (!listed) return writes;
  query("SELECT Write FROM main." + HarnessPrefix + kind, [&] {
    writes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  });
  return writes;
}

int AddStatementFunction(sqlite3* database, char** /*error*/, const sqlite3_api_routines* /*api*/) {
  auto* runs = new StatementRuns;
  sqlite3_trace_v2(database, SQLITE_TRACE_STMT, CountBegun, runs);
  const int added = sqlite3_create_function_v2(
      database, "SecondRowOfStatement", 1, SQLITE_UTF8 | SQLITE_INNOCUOUS, runs, SecondRowOfStatement,
      nullptr, nullptr, [](void* runs) { delete static_cast<StatementRuns*>(runs); });
  // A change of where temporary objects are kept drops them, so they are kept where the program keeps them.
  const QStringList refused = WritesListed(database, "Refused");
  QByteArray triggers =
      "PRAGMA temp_store = MEMORY;" +
      TriggersOnManyRows("Refusal", refused, "SELECT RAISE(ABORT, 'a second item in one statement')") +
      TriggersOnManyRows("Log", WritesListed(database, "Logged"),
                         "INSERT INTO " + HarnessPrefix + "Log VALUES ('$write')");
  // One by one, a group assignment deletes and adds connections, and moves none.
  if (!refused.isEmpty()) {
    triggers +=
        ("CREATE TEMP TRIGGER " + HarnessPrefix +
         "RefusalMove AFTER UPDATE ON main.TpdbConnections WHEN SecondRowOfStatement(NEW.rowid) BEGIN "
         "SELECT RAISE(ABORT, 'a second connection in one statement'); END;")
            .toUtf8();
  }
  if (added == SQLITE_OK && triggers.contains("CREATE"))
    return sqlite3_exec(database, triggers.constData(), nullptr, nullptr, nullptr);
  return added;
}

const auto StatementFunction = reinterpret_cast<void (*)()>(AddStatementFunction);

/// Lists the writes for the harness's triggers of this kind in the connections opened from now on.
void ListWrites(TestProject& file, const QString& kind, const QStringList& writes) {
  const QString table = HarnessPrefix + kind;
  file.Execute("CREATE TABLE IF NOT EXISTS " + table + " (Write)");
  for (const QString& write : writes) {
    file.Execute(
        "INSERT INTO " + table + " SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM " + table + " WHERE Write = ?1)",
        {write});
  }
}

}  // namespace

StatementWatch::StatementWatch() {
  sqlite3_auto_extension(StatementFunction);
}

StatementWatch::~StatementWatch() {
  sqlite3_cancel_auto_extension(StatementFunction);
}

FileContents ContentsOf(Connection& file) {
  FileContents contents;
  QStringList tables;
  file.Query("SELECT type, name, tbl_name, sql FROM sqlite_schema WHERE name NOT LIKE ? || '%' ORDER BY name",
             {HarnessPrefix}, [&](const Row& entry) {
               QStringList texts;
               for (const Value& value : entry) texts << value.ToText();
               contents["sqlite_schema"] << texts.join(' ');
               if (entry[0].ToText() == u"table") tables << entry[1].ToText();
             });
  for (const QString& table : tables) {
    QStringList columns{"quote(rowid)"};
    file.Query("SELECT name FROM pragma_table_info(?)", {table},
               [&](const Row& column) { columns << "quote(" + QuotedName(column[0].ToText()) + ')'; });
    QStringList& rows = contents[table];
    file.Query("SELECT " + columns.join(", ") + " FROM " + QuotedName(table) + " ORDER BY rowid", {},
               [&](const Row& row) {
                 QStringList values;
                 for (const Value& value : row) values << value.ToText();
                 rows << values.join('|');
               });
  }
  return contents;
}

testing::AssertionResult SameContents(const FileContents& chosen, const FileContents& oneByOne,
                                      const QStringList& unordered) {
  const auto comparable = [&](const QString& table, QStringList rows) {
    if (!unordered.contains(table)) return rows;
    for (QString& row : rows) row = row.section('|', 1);  // a rowid tells the order
    rows.sort();
    return rows;
  };
  testing::AssertionResult result = testing::AssertionSuccess();
  bool same = true;
  for (const auto& [table, rows] : chosen) {
    const QStringList there = oneByOne.contains(table) ? oneByOne.at(table) : QStringList();
    if (comparable(table, rows) == comparable(table, there)) continue;
    same = false;
    result << "\n"
           << table << " as chosen:\n  " << rows.join("\n  ") << "\none by one:\n  " << there.join("\n  ");
  }
  for (const auto& [table, rows] : oneByOne) {
    if (!chosen.contains(table)) {
      same = false;
      result << "\nonly one by one: " << table;
    }
  }
  if (same) return result;
  return testing::AssertionFailure() << result.message();
}

void ForceOneByOne(TestProject& file) {
  ListWrites(file, "Refused", AllWrites);
  LogManyRows(file, AllWrites);
}

void LogManyRows(TestProject& file, const QStringList& writes) {
  file.Execute("CREATE TABLE IF NOT EXISTS " + HarnessPrefix + "Log (Write)");
  file.Execute("DELETE FROM " + HarnessPrefix + "Log");
  ListWrites(file, "Logged", writes);
}

QStringList WritesOfManyRows(TestProject& file) {
  return file.Rows("SELECT DISTINCT Write FROM " + HarnessPrefix + "Log ORDER BY Write");
}

bool WroteManyRows(TestProject& file) {
  return !WritesOfManyRows(file).isEmpty();
}

Written BulkComparison::InEditor(TestProject& file, const QString& shown,
                                 const std::function<void()>& steps) {
  Written written;
  script.otherwise = [&](QDialog& dialog) {
    const auto* box = dynamic_cast<QMessageBox*>(&dialog);
    written.told << WithoutFolder(file, box ? box->text() : dialog.windowTitle());
    dialog.reject();
  };
  Open(file.Path());
  ClickNode(shown);
  steps();
  written.tree = TreeSnapshot(Tree(), RootKey);
  EXPECT_TRUE(EqualsFreshFill(Tree(), file.Path()));
  const DataGrid& grid = Window().tdbI;
  for (int row = 0; row < grid.RowCount(); ++row) {
    QStringList cells;
    for (int column : grid.VisibleColumns()) cells << grid.CellText(grid.RowBookmark(row), column);
    written.grid << cells.join('|');
  }
  for (Bookmark row : grid.SelBookmarks()) written.grid << QString("selected %1").arg(row);
  Stop();
  script.otherwise = nullptr;
  return written;
}

Written BulkComparison::InModel(TestProject& file, const QString& shown,
                                const std::function<void(EditorState&, QStringList& told)>& write) {
  FilledTree editor(file.Path());
  editor.PID = shown;
  Written written;
  try {
    write(editor, written.told);
  } catch (const Error& error) {
    written.told << WithoutFolder(file,
                                  QString("failed: %1 %2").arg(error.Number()).arg(error.Description()));
  }
  written.tree = TreeSnapshot(editor.tree, RootKey);
  EXPECT_TRUE(EqualsFreshFill(editor.tree, file.Path()));
  return written;
}

QString WithoutFolder(const TestProject& file, QString text) {
  return text.replace(file.Folder(), "…");
}

QString CSVLineOf(TestProject& file, qint64 itemId, const FieldValues& changes) {
  const std::vector<FieldInfo>& fields = file.db.Table("TpdbItems")->fields;
  Row record = *file.db.QueryRow("SELECT * FROM TpdbItems WHERE ID = ?", {itemId});
  for (const auto& [field, value] : changes) record[*FindField(fields, field)] = value;
  QString line;
  AppendCSVLine(line, fields, record);
  return line;
}

}  // namespace quorvix
