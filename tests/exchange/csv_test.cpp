/*
 * Text is split into numbered CSV records, and items are then exported and imported through the
 * editor and compared with the rows in the database. The splitting cases and the comparison of
 * bulk with single writes need no window; the other tests queue the dialogs and messages they
 * expect, run the command, and then read the file, the tables or the grid. A fixture gives these a
 * fresh project with one channel and three items. Two helpers there run a whole export or import,
 * and the import helper also checks that the tree matches one filled anew. The expectations must
 * be queued before a command runs, because its dialogs open while it is running.
 */
#include "exchange/csv_format.h"
#include "exchange/csv_import.h"
#include "platform/core/files.h"
#include "support/bulk_comparison.h"
#include "support/csv_answers.h"
#include "support/editor_test.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

using testing::ElementsAre;

// Each expected string is the record's number, a colon and its fields joined by '|'. The number
// counts physical lines from 0, so skipped blank lines and line breaks inside quotes both move it
// on. The record whose quoted fields span four lines is 0, and the one behind it is 4.
TEST(CSVFormat, SplitsATextIntoNumberedRecords) {
  // A bare \n ends a record in the second text but stays part of the field in the third. A quote
  // opens a quoted field only at the start of a field: 5" pipe keeps its quote as plain text. In
  // the fourth text the quote before the 2 in the first field is plain text too, so the semicolon
  // behind it still separates.
  const std::pair<QString, QStringList> cases[] = {
      {"1;a;b\r\n\r\n  \r\n2;;", {"0:1|a|b", "3:2||"}},
      {"1;a;b\n2;c;d\n", {"0:1|a|b", "1:2|c|d"}},
      {"1;a\nb;c\r\n", {"0:1|a\nb|c"}},
      {"1;5\" pipe;b\r\n\"2;3\";c", {"0:1|5\" pipe|b", "1:\"2|3\"|c"}},
      {R"(1;"a;""b""";c"d;e"f)", {R"(0:1|a;"b"|cd;ef)"}},
      {"1;\"a\r\n\r\nb\";\"\"\"\r\n\"\r\n2;c;d", {"0:1|a\r\n\r\nb|\"\r\n", "4:2|c|d"}},
      // A stray quote does not swallow the lines behind it.
      {"1;\"a;b\r\n2;c;d\r\n3;\"e;f\r\n4;\"g\";h", {"0:open", "1:2|c|d", "2:open", "3:4|g|h"}},
  };
  for (const auto& [text, expected] : cases) {
    QStringList records;
    // SplitCSVLine gives no value for a quote that is never closed, and the word "open" stands for
    // that in the expected records.
    for (const CSVLine& line : SplitCSVText(text, 3))
      records << QString::number(line.number) + ':' +
                     SplitCSVLine(line.text).value_or(QStringList("open")).join('|');
    EXPECT_EQ(records, expected) << text;
  }
}

// An import that only updates is written at once where that gives what its lines give one by one. Two last
// lines that change the comments of two more items make a statement that writes two rows, if it is written at
// once.
TEST(CSVImport, UpdatesWrittenAtOnceAreThoseWrittenOneByOne) {
  // The values are positions, counted from 0, in a line split at its semicolons, so they must
  // match the template that the lines are built from below.
  enum Field {
    Name = 2,
    StructID = 6,
    MaxVal = 8,
    FieldSize = 12,
    Enabled = 14,
    Comment = 15,
    DefaultVal = 16
  };
  // The item is named as it is called before the import, since its ID and text are looked up by
  // that name. Fields not given here keep the template's value, which may differ from what the
  // item holds and so is written as well.
  struct Line {
    QString item;
    std::map<Field, QString> fields;
  };
  // This trigger writes only to a table of its own, whereas the next one changes the very row that
  // is being imported. Both count as a reason to write item by item.
  const QString logs =
      "CREATE TABLE Log (ID, Comment); CREATE TRIGGER Logged AFTER UPDATE ON TpdbItems BEGIN "
      "INSERT INTO Log VALUES (NEW.ID, NEW.Comment); END;";
  // The count in MinVal shows how often an item's comment was written, so a write that is left out
  // or done twice leaves a different number behind.
  const QString counts =
      "CREATE TRIGGER Counted AFTER UPDATE OF Comment ON TpdbItems BEGIN "
      "UPDATE TpdbItems SET MinVal = coalesce(MinVal, 0) + 1 WHERE ID = NEW.ID; END;";
  // The last member tells whether the import may use a statement for many rows. The fraction, the
  // number past 2^53, the new name and the refused line each rule that out for the whole file,
  // although the other lines would qualify. 9007199254740993 is 2^53 + 1, which a double cannot
  // hold.
  const struct {
    const char* what;
    QString state;
    std::vector<Line> lines;
    bool atOnce;
  } cases[] = {
      {"values of every kind",
       "UPDATE TpdbItems SET Comment = 'new', DefaultVal = 'x', MaxVal = 2.5 WHERE Name = 'b'",
       {{"a", {{Comment, "\"Kühler; Maß\""}}},
        {"b", {{Comment, "NEW"}, {DefaultVal, ""}, {MaxVal, "2.5"}}},
        {"Tank.c", {{Enabled, "0"}, {MaxVal, "12"}, {FieldSize, "12"}}}},
       true},
      {"two lines for one item",
       "",
       {{"a", {{Comment, "first"}}}, {"a", {{Comment, "second"}, {MaxVal, "3"}}}, {"b", {{Comment, "b"}}}},
       true},
      {"shared and missing index texts",
       "UPDATE TpdbItems SET TextID = (SELECT TextID FROM TpdbItems WHERE Name = 'a') WHERE Name = 'b';"
       "UPDATE TpdbItems SET TextID = 999 WHERE Name = 'Tank.c'",
       {{"Tank.c", {{Comment, "c"}}}, {"b", {{Comment, "b"}}}, {"a", {{Comment, "a"}}}},
       true},
      // A file with a trigger is written one item after the other, as the trigger sees it.
      {"triggers that log and change data",
       logs + counts,
       {{"a", {{Comment, "a"}}}, {"b", {{MaxVal, "5"}}}, {"Tank.c", {{Comment, "c"}}}},
       false},
      {"two lines for one item and a trigger that changes it",
       counts,
       {{"a", {{Comment, "y"}, {MaxVal, "1"}}}, {"a", {{Comment, "y"}}}, {"b", {{Comment, "b"}}}},
       false},
      {"items far apart",
       "UPDATE TpdbItems SET ID = ID + 1000 WHERE Name IN ('d', 'e')",
       {{"a", {{Comment, "a"}}}, {"b", {{MaxVal, "5"}}}},
       true},
      {"a fraction", "", {{"a", {{MaxVal, "7.5"}}}, {"b", {{Comment, "b"}}}}, false},
      {"a number past 2^53", "", {{"a", {{MaxVal, "9007199254740993"}}}, {"b", {{Comment, "b"}}}}, false},
      {"a new name", "", {{"a", {{Name, "a2"}}}, {"b", {{Comment, "b"}}}}, false},
      {"a refused line",
       "",
       {{"b", {{StructID, "77"}}}, {"a", {{Comment, "a"}}}, {"Tank.c", {{Comment, "c"}}}},
       false},
  };
  const StatementWatch watch;
  for (const auto& [what, state, lines, atOnce] : cases) {
    SCOPED_TRACE(what);
    std::array<FileContents, 2> contents;
    std::array<QStringList, 2> written;
    // The flag is also the index into both arrays: 0 holds the run that is free to write at once,
    // 1 the run that is forced to go item by item. Each run builds its own project, so nothing
    // carries over from one to the other.
    for (const bool oneByOne : {false, true}) {
      TestProject file;
      const int plant = file.AddChannel("Plant");
      const int first = file.AddItems(plant, {"a", "b", "Tank.c", "d", "e"});
      for (int item = first; item < first + 5; ++item) file.AddIndexText(item, "de", "en");
      // With a name that no import would give, an index text that is not renamed shows up in the
      // comparison.
      file.Execute("UPDATE TidxTexts SET Name = 'stale'");
      // The state is set before the lines are built, because they take ID and TextID from the
      // stored rows. In the case of items far apart, d and e thus appear with their raised IDs.
      file.db.ExecuteScript(state);
      if (oneByOne) {
        ForceOneByOne(file);
      } else {
        LogManyRows(file, {"UPDATE"});
      }

      // The items d and e close every file with a changed comment. They are the pair that makes a
      // statement of two rows possible even where the other lines all change different fields.
      QStringList text;
      std::vector<Line> all = lines;
      all.insert(all.end(), {{"d", {{Comment, "d"}}}, {"e", {{Comment, "e"}}}});
      for (const auto& [item, fields] : all) {
        const Row stored = *file.db.QueryRow("SELECT ID, Name, TextID FROM TpdbItems WHERE Name = ?", {item});
        // The four values go in with one call, so a percent sign in one of them is not taken for
        // another placeholder. The name is used twice, as Name and as ItemAccess.
        QStringList parts =
            QString("%1;%2;%3;%3;;0;0;3;;;0;0;0;0;-1;;;0;0;%4")
                .arg(stored[0].ToText(), QString::number(plant), stored[1].ToText(), stored[2].ToText())
                .split(';');
        // The values are put in after the split and without quoting. A text with a semicolon must
        // bring its own quotes, as "Kühler; Maß" does, and it cannot shift the fields behind it.
        for (const auto& [field, value] : fields) parts[field] = value;
        text << parts.join(';');
      }
      const QString path = file.Folder() + "/items.csv";
      ReplaceFile(path, (text.join("\r\n") + "\r\n").toLatin1());

      FilledTree editor(file.Path());
      QString failure;
      try {
        // The messages passed to the callback are ignored here. Only an error that ends the import
        // is kept, as part of what the two runs must have in common.
        ReadCSVFile(editor, path, {}, [](const QStringList&) {});
      } catch (const Error& error) {
        failure = error.Description().section(", ", 1);  // without the path of the file, which differs
      }
      // The forced run must never write many rows with one statement, and the free run must do so
      // in just the cases marked for it. Without this check, both runs could go item by item and
      // still agree.
      EXPECT_EQ(WroteManyRows(file), atOnce && !oneByOne);
      EXPECT_TRUE(EqualsFreshFill(editor.tree, file.Path()));
      written[oneByOne] << failure << TreeSnapshot(editor.tree, RootKey);
      contents[oneByOne] = ContentsOf(file.db);
    }
    // Items that change the same fields are written together.
    EXPECT_TRUE(SameContents(contents[0], contents[1], {"Log"}));
    // Beyond the table contents, both runs must fail with the same words, or not at all, and leave
    // the same tree in the editor.
    EXPECT_EQ(written[0], written[1]);
  }
}

class CSV : public EditorTest {
 protected:
  // The dialog's answers are queued first, since Run does not come back before the dialog is
  // closed.
  void Export(ItemScope scope) {
    ExpectExport(script, file, scope);
    Commands().Run(OptionCommand::Export);
  }

  /// The messages are those that the import has to show.
  void Import(ItemScope scope, Insert insert = Insert::None, const QStringList& messages = {}) {
    // The import dialog comes before the messages, and these are expected in the order of the
    // list. ExpectDone then catches a message that was expected but not shown.
    ExpectImport(script, file, scope, insert);
    for (const QString& message : messages) script.ExpectMessage(message);
    RunHandler([this] { Commands().Run(OptionCommand::Import); });
    script.ExpectDone();
    // The import updates the tree of the open editor, so it is compared with one filled from the
    // file alone.
    EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path()));
  }

  // The line has 20 fields, from the ID to the TextID, with x as ItemAccess. The arguments are
  // inserted one after the other, so a name must not contain a placeholder such as %4. The name is
  // not quoted either, which lets a test pass a stray quote. An empty Value leaves the ID field
  // empty.
  QString Line(const Value& id, const QString& name, int textId = 0) const {
    return QString("%1;%2;%3;x;;0;0;3;;;0;0;0;0;-1;;;0;0;%4")
        .arg(id.ToText())
        .arg(channel)
        .arg(name)
        .arg(textId);
  }
  // No line break follows the last line. Only characters of Latin-1 survive the conversion, which
  // is enough for the names and umlauts used here but not for a euro sign.
  void Write(const QStringList& lines) const { ReplaceFile(file, lines.join("\r\n").toLatin1()); }

  /// One field of every line in the file.
  QStringList Column(int field) const {
    // The split knows nothing of quotes, so this fits only files whose fields hold no semicolon
    // and no line break.
    QStringList values;
    for (const QString& line : FromWindows1252(ReadFile(file)).split("\r\n", Qt::SkipEmptyParts))
      values << line.section(';', field, field);
    return values;
  }

  // These members are initialized in the order in which they stand: the items need the channel,
  // and all three need the project of the base class.
  const QString file = project.Folder() + "/items.csv";
  const int channel = project.AddChannel("Plant");
  const int first = project.AddItems(channel, {"a", "b", "Tank.c"});
};

TEST_F(CSV, ComesBackUnchangedUnderBothLocales) {
  // The values are chosen to be awkward for CSV: a semicolon, quotes and line breaks inside texts,
  // an euro sign, a very small number and, with 1.0 / 3, one that has no short decimal form.
  project.Execute(
      "UPDATE TpdbItems SET MaxVal = 1.5, MinVal = -2e-20, Comment = ?, AccessPath = ?, DefaultVal = ? "
      "WHERE Name = 'a'",
      {"Kühler; 5 €", Value::StoredEmptyText(), "\"x\""});
  project.Execute("UPDATE TpdbItems SET MaxVal = 1.0 / 3, Comment = ?, Enabled = 0 WHERE Name = 'b'",
                  {"1\r\n2\n3"});
  project.AddIndexText(first, "Pegel", "Level");
  // In SQLite, quote() tells NULL from an empty text and shows a number with all the digits
  // needed, so a lost digit of 1.0 / 3 would be noticed.
  const QString everything = "SELECT *, quote(MaxVal), quote(MinVal), quote(Comment) FROM TpdbItems";
  const QStringList before = project.Rows(everything);
  Start();

  for (const bool german : {false, true}) {
    {
      // The German locale lasts only to the end of the inner block. The first import of that round
      // reads the file under the locale that wrote it, while the second one reads 1,5 after the
      // locale object is gone.
      std::optional<GermanLocale> locale;
      if (german) locale.emplace();
      Export(ItemScope::Project);
      const QByteArray number = german ? "1,5" : "1.5";
      // The bytes are compared as Windows-1252, where \xFC is ü and \x80 is the euro sign. The
      // semicolon puts the comment in quotes, and the text "x", whose quotes are part of the
      // value, becomes """x""".
      EXPECT_THAT(ReadFile(file).toStdString(),
                  testing::HasSubstr((";a;a;;0;0;3;" + number +
                                      ";-2E-20;0;0;0;0;-1;\"K\xFChler; 5 \x80\";\"\"\"x\"\"\";0;0;")
                                         .toStdString()));
      Import(ItemScope::Project);
    }
    EXPECT_EQ(project.Rows(everything), before);

    // The values really come from the file, whichever locale reads it.
    project.Execute("UPDATE TpdbItems SET MaxVal = 7, Comment = '', DefaultVal = '' WHERE Name = 'a'");
    project.Execute("UPDATE TpdbItems SET Comment = '', Enabled = -1 WHERE Name = 'b'");
    Import(ItemScope::Project);
    EXPECT_EQ(project.Rows(everything), before);
  }
  // Four imports of a line that names the item's own text have added no second text.
  EXPECT_EQ(project.Count("TidxTexts"), 1);
}

TEST_F(CSV, ExportsTheChosenScope) {
  constexpr int Name = 2;
  Start();
  ClickNode(ChannelKey(channel));
  // Row 1 is selected before row 0, and the file lists b before a: an exported selection follows
  // the order of selecting.
  Items().SelectRows({1, 0});
  Export(ItemScope::Selection);
  EXPECT_THAT(Column(Name), ElementsAre("b", "a"));
  Export(ItemScope::Node);
  // Tank.c is missing because the dot puts it into a branch below the channel, which is not the
  // selected node.
  EXPECT_THAT(Column(Name), ElementsAre("a", "b"));
  // The window's item recordset is emptied, so an export of the whole project that relied on it
  // would write nothing.
  Window().ADOOPC.rsOPCItems.Open({.table = "TpdbItems", .where = "FALSE"});
  Export(ItemScope::Project);
  EXPECT_THAT(Column(Name), ElementsAre("a", "b", "Tank.c"));

  ClickNode(MakeGroupKey(DefaultGroup));
  Export(ItemScope::Node);
  // Below a group, the lines carry the channel's name in field 21, beyond the 20 fields of other
  // exports. The import then refuses each of the three lines, and the count of items stays at 3.
  EXPECT_THAT(Column(21), ElementsAre("Plant", "Plant", "Plant"));
  Import(ItemScope::Project, Insert::All, {"line 1", "line 2", "line 3"});
  EXPECT_EQ(project.Count("TpdbItems"), 3);
}

TEST_F(CSV, AnExportThatFailsOrIsCancelledLeavesTheOldFile) {
  // Ω has no place in Windows-1252, so the export of the project must fail at item b and name it.
  project.Execute("UPDATE TpdbItems SET Comment = 'Ω' WHERE Name = 'b'");
  Write({"old"});
  Start();
  ClickNode(MakeGroupKey(DefaultGroup));

  // With no row selected, the first scope is disabled and the dialog falls back to the node. The
  // click on OK opens the file choice, which is answered with no file; the dialog must then stay
  // open rather than close or write.
  script.Expect<FExportToCSV>([](FExportToCSV& dialog) {
    EXPECT_FALSE(dialog.optSelItems[0]->isEnabled());
    EXPECT_EQ(dialog.Scope(), ItemScope::Node);
    EXPECT_EQ(dialog.optSelItems[1]->text(), "All Items of this Group");
    dialog.CmdOk->click();
    EXPECT_TRUE(dialog.isVisible());
    dialog.CmdCancel->click();
  });
  ExpectFileChoice(script, {});
  Commands().Run(OptionCommand::Export);

  ExpectExport(script, file, ItemScope::Project);
  script.ExpectMessage("the item 'b'");
  RunHandler([this] { Commands().Run(OptionCommand::Export); });
  // This covers both ways out, since neither the cancelled nor the failed export may have touched
  // the text written at the start.
  EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(CSV, ImportUpdatesTheChosenScopeAndInsertsTheRest) {
  struct Case {
    ItemScope scope;
    Insert insert;
    QStringList names;
  };
  // The selection is always item b. Under Insert::New, a line whose item lies outside the scope
  // becomes a new item, so with the selection A2 and Pump.C2 are added beside a and Tank.c. With
  // the project as scope, only D2, which has no ID, is new. Insert::All adds all four lines and
  // updates nothing.
  const Case cases[] = {
      {ItemScope::Selection, Insert::None, {"a", "B2", "Tank.c"}},
      {ItemScope::Node, Insert::None, {"A2", "B2", "Tank.c"}},
      {ItemScope::Project, Insert::None, {"A2", "B2", "Pump.C2"}},
      {ItemScope::Selection, Insert::New, {"a", "B2", "Tank.c", "A2", "Pump.C2", "D2"}},
      {ItemScope::Project, Insert::New, {"A2", "B2", "Pump.C2", "D2"}},
      {ItemScope::Project, Insert::All, {"a", "b", "Tank.c", "A2", "B2", "Pump.C2", "D2"}},
  };
  Write({Line(first, "A2"), Line(first + 1, "B2"), Line(first + 2, "Pump.C2"), Line({}, "D2")});
  // A TEMP table in SQLite belongs to its connection, so it has to be made and read through
  // project.db. Restoring whole rows keeps the IDs that the file refers to.
  project.db.ExecuteScript("CREATE TEMP TABLE Saved AS SELECT * FROM TpdbItems");
  for (const auto& [scope, insert, names] : cases) {
    project.db.ExecuteScript("DELETE FROM TpdbItems; INSERT INTO TpdbItems SELECT * FROM Saved");
    Start();
    ClickNode(ChannelKey(channel));
    Items().SelectRows({1});
    Window().ADOOPC.rsOPCItems.Open({.table = "TpdbItems", .where = "FALSE"});
    Import(scope, insert);
    EXPECT_EQ(project.ItemNames(channel), names);
    // The grid shows the channel's node, so names with a dot are filtered out of the expected
    // list.
    EXPECT_EQ(Items().Texts("Name"), names.filter(QRegularExpression("^[^.]*$")));
    // The three connections are those of the original items; the lines inserted as new items add
    // none.
    EXPECT_EQ(project.Count("TpdbConnections"), 3);
    Stop();
  }
}

TEST_F(CSV, ImportGivesEachItemItsOwnIndexText) {
  // This is the text of item a, yet further lines name it too. Each of their items must get a copy
  // under its own name, Plant.b or Plant.new, and with the same content.
  const int text = project.AddIndexText(first, "Pegel", "Level");
  project.db.ExecuteScript("CREATE TEMP TABLE Saved AS SELECT * FROM TpdbItems");
  // Lines that only update items may be written at once, but not the line that names another item's text.
  const struct {
    Insert insert;
    QStringList lines;
    QStringList texts;
  } cases[] = {
      {Insert::None,
       {Line(first, "a", text), Line(first + 1, "b", text)},
       {"a|Plant.a|Level", "b|Plant.b|Level"}},
      {Insert::New,
       {Line(first, "a", text), Line(first + 1, "b", text), Line(0, "new", text),
        Line(0, "lost", text + 100)},
       {"a|Plant.a|Level", "b|Plant.b|Level", "new|Plant.new|Level", "lost||"}},
  };
  for (const auto& [insert, lines, texts] : cases) {
    project.db.ExecuteScript("DELETE FROM TpdbItems; INSERT INTO TpdbItems SELECT * FROM Saved");
    // Copies made in the case before are removed, so that the next one starts with only the text
    // of item a.
    project.Execute("DELETE FROM TidxTexts WHERE ID <> ?", {text});
    Write(lines);
    Start();
    Import(ItemScope::Project, insert);
    EXPECT_EQ(
        project.Rows("SELECT i.Name, t.Name, L1033 FROM TpdbItems i LEFT JOIN TidxTexts t ON t.ID = TextID "
                     "WHERE i.Name <> 'Tank.c' ORDER BY i.ID"),
        texts);
    // The line "lost" names a text that does not exist. Its item is inserted all the same, but
    // must not keep the dangling number.
    EXPECT_EQ(project.Count("TpdbItems WHERE TextID = ?", {text + 100}), 0);
    Stop();
  }
}

// A line that changes no value still writes its item, which gives the item's index text its name: where the
// lines are written at once, and where a fraction, which only the write of one item takes, makes them go one
// by one.
TEST_F(CSV, ImportOfAnUnchangedItemRenamesItsIndexText) {
  project.AddIndexText(first, "Pegel", "Level");
  project.AddIndexText(first + 1, "Druck", "Pressure");
  // The channel is renamed behind the editor's back, so the texts keep their Plant names until an
  // import writes the items.
  project.Execute("UPDATE TpdbDevices SET Name = 'Works' WHERE ID = ?", {channel});
  for (const Value& maxVal : {Value(), Value(7.5)}) {
    SCOPED_TRACE(maxVal.ToText().toStdString());
    // This undoes the renaming of the round before. In the first round it changes nothing.
    project.Execute("UPDATE TidxTexts SET Name = replace(Name, 'Works.', 'Plant.')");
    project.Execute("UPDATE TpdbItems SET MaxVal = ? WHERE Name = 'Tank.c'", {maxVal});
    Start();
    Export(ItemScope::Project);
    // Only in the round with 7.5 does this make the line of Tank.c differ from its stored item.
    // The lines of a and b change no value in either round.
    project.Execute("UPDATE TpdbItems SET MaxVal = NULL");
    Import(ItemScope::Project);
    EXPECT_THAT(project.Rows("SELECT Name FROM TidxTexts ORDER BY ID"), ElementsAre("Works.a", "Works.b"));
    Stop();
  }
}

// Where every line becomes a new item, the file gives the ID, and it is not read.
TEST_F(CSV, ImportOfAllLinesAsNewItemsReadsNoID) {
  // The first line of each file has an ID that does not read as a number, in the second case
  // because the mark stands before it. The ID of an existing item must not lead to an update
  // either: e is added even where its line carries the ID of item a.
  const std::pair<const char*, QByteArray> cases[] = {
      {"an ID that is no number", Line("x", "d").toLatin1() + "\r\n" + Line(first, "e").toLatin1()},
      {"a byte order mark", "\xEF\xBB\xBF" + Line(first, "d").toLatin1() + "\r\n" + Line(0, "e").toLatin1()},
  };
  for (const auto& [what, content] : cases) {
    SCOPED_TRACE(what);
    ReplaceFile(file, content);
    Start();
    Import(ItemScope::Project, Insert::All);
    EXPECT_THAT(project.ItemNames(channel), ElementsAre("a", "b", "Tank.c", "d", "e"));
    Stop();
    project.Execute("DELETE FROM TpdbItems WHERE Name IN ('d', 'e')");
  }
}

TEST_F(CSV, ImportThatOnlyUpdatesWritesWhatTheItemsWouldTakeOneByOne) {
  enum Field { MaxVal = 8, Comment = 15 };
  const auto line = [this](int id, const QString& name, int textId, const QString& comment,
                           const QString& maxVal = {}) {
    QStringList parts = Line(id, name, textId).split(';');
    parts[Comment] = comment;
    parts[MaxVal] = maxVal;
    return parts.join(';');
  };
  const int textA = project.AddIndexText(first, "Pegel", "Level");
  const int textB = project.AddIndexText(first + 1, "Druck", "Pressure");
  project.Execute("UPDATE TidxTexts SET Name = 'stale'");
  // The lines hold x as ItemAccess. With the same value stored, the line of item b brings no
  // change at all.
  project.Execute("UPDATE TpdbItems SET ItemAccess = 'x'");
  project.db.ExecuteScript("CREATE TEMP TABLE Saved AS SELECT * FROM TpdbItems");

  // A fraction passes only in the write of one item, which then takes every line.
  for (const QString& maxVal : QStringList{"7", "7.5"}) {
    SCOPED_TRACE(maxVal.toStdString());
    project.db.ExecuteScript("DELETE FROM TpdbItems; INSERT INTO TpdbItems SELECT * FROM Saved");
    project.Execute("UPDATE TidxTexts SET Name = 'stale'");
    // Item b is written with what it holds, and Tank.c takes its first line, which gives back its comment.
    Write({line(first, "a", textA, "new"), line(first + 1, "b", textB, ""),
           line(first + 2, "Tank.c", 0, "", maxVal), line(first + 2, "Tank.c", 0, "second")});
    Start();
    ClickNode(ChannelKey(channel));
    Import(ItemScope::Project);
    // An import that only updates works from the last line up. Tank.c first takes the comment
    // "second" and then, from the line above, an empty comment and the MaxVal, so the upper line
    // wins.
    EXPECT_THAT(project.Rows("SELECT Name, Comment, MaxVal FROM TpdbItems ORDER BY ID"),
                ElementsAre("a|new|", "b||", "Tank.c||" + maxVal));
    EXPECT_THAT(project.Rows("SELECT Name FROM TidxTexts ORDER BY ID"), ElementsAre("Plant.a", "Plant.b"));
    // Tank.c is not in the channel's own node, so the grid has two rows.
    EXPECT_EQ(Items().Texts("Comment"), QStringList({"new", ""}));
    Stop();
  }
}

TEST_F(CSV, ImportThatOnlyUpdatesEndsAtARefusedLineAndKeepsTheLinesBelowIt) {
  enum Field { StructID = 6, Comment = 15 };
  const auto line = [this](int id, const QString& name, const QString& structure, const QString& comment) {
    QStringList parts = Line(id, name).split(';');
    parts[StructID] = structure;
    parts[Comment] = comment;
    return parts.join(';');
  };
  Write({line(first, "a", "0", "1"), line(first + 1, "b", "77", "2"), line(first + 2, "Tank.c", "0", "3")});
  Start();
  Import(ItemScope::Project, Insert::None, {"line 2: 'StructID' is 77, but no structure"});
  // The import starts at the bottom: the third line is written, the second is refused, and the
  // first is no longer reached. What was written before the refusal stays.
  EXPECT_THAT(project.Rows("SELECT Comment FROM TpdbItems ORDER BY ID"), ElementsAre("", "", "3"));
}

TEST_F(CSV, WithoutTheAliasFunctionImportNamesItemsByTheirItemIDs) {
  project.SwitchAliasOff();
  // Without aliases the name comes from ItemAccess, not from Name. The item a therefore becomes x,
  // the line named d gives Pump.y, and the third line, which has no ItemAccess, leaves nothing to
  // name its item by.
  Write({Line(first, "a"), Line(0, "d").replace(";x;", ";Pump.y;"), Line(0, "e").replace(";x;", ";;")});
  Start();
  Import(ItemScope::Project, Insert::New, {"items.csv, line 3: 'ItemAccess' is empty"});
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("x", "b", "Tank.c", "Pump.y"));
}

TEST_F(CSV, ImportNamesTheLinesThatItCannotTake) {
  Start();
  ClickNode(ChannelKey(channel));

  // The first line has one field too many and the third an open quote; both are reported and
  // passed over. The empty second line is counted but not reported. The name A clashes with a
  // regardless of case and ends the import, so h is not added although f and g were.
  Write(
      {Line(0, "d") + ";", "", Line(0, "\"e"), Line(0, "Pump.f"), Line(0, "g"), Line(0, "A"), Line(0, "h")});
  Import(ItemScope::Project, Insert::All,
         {"line 1", "line 3: A quote", "items.csv, line 6: Name already in use"});
  EXPECT_THAT(project.ItemNames(channel), ElementsAre("a", "b", "Tank.c", "Pump.f", "g"));
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("a", "b", "g"));

  // The ID must be a number as a whole, not just begin with one. The line below it is still taken
  // and renames a to j.
  Write({Line("1 OR 1=1", "i"), Line(first, "j")});
  Import(ItemScope::Project, Insert::None, {"line 1: The ID"});
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("j", "b", "g"));

  // The script expects far fewer messages than there are unusable lines, so the import must not
  // show one for each of the thousand.
  Write(QStringList(1000, "no;item"));
  Import(ItemScope::Project, Insert::All, NumberedNames("line %1", 12).mid(1));
}

TEST_F(CSV, ImportRefusesALineThatNamesNoChannelOrStructureOrHoldsNoFitName) {
  enum Field { DeviceID = 1, ItemAccess = 3, DataType = 5, StructID = 6, DefaultMode = 17 };
  const auto line = [this](const Value& id, const QString& name, const std::map<Field, QString>& fields) {
    QStringList parts = Line(id, name).split(';');
    for (const auto& [field, text] : fields) parts[field] = text;
    return parts.join(';');
  };
  const QString structure = QString::number(project.AddStructure("Motor"));
  const QStringList untouched{"a", "b", "Tank.c"};
  const struct {
    QString refused;
    Insert insert;
    // The number 99999999999 does not fit into 32 bits, while 40000 does but exceeds a signed
    // 16-bit value. The null character is added as a QChar, because in a plain literal the text
    // would end there.
    QString message;
  } cases[] = {
      {line(0, "d", {{DeviceID, "99"}}), Insert::All, "line 2: 'DeviceID' is 99, but no channel"},
      {line(first, "a", {{DeviceID, "99"}}), Insert::New, "line 2: 'DeviceID' is 99, but no channel"},
      {line(0, "d", {{StructID, "77"}}), Insert::All, "line 2: 'StructID' is 77, but no structure"},
      {line(0, "", {}), Insert::All, "line 2: 'Name' is empty"},
      {line(0, QString("d") + QChar(0) + "e", {}), Insert::All, "line 2: 'Name' holds a control character"},
      {line(0, "d", {{ItemAccess, "x\ty"}}), Insert::All, "line 2: 'ItemAccess' holds a control character"},
      {line(0, "d", {{DataType, "99999999999"}}), Insert::All, "line 2: 'DataType' holds a number too large"},
      {line(first, "a", {{DefaultMode, "40000"}}), Insert::New,
       "line 2: 'DefaultMode' holds a number too large"},
  };
  for (const auto& [refused, insert, message] : cases) {
    SCOPED_TRACE(message);
    // The refused line stands between two good ones, which shows how far the import gets. The
    // first of them names an existing structure, so a StructID other than 0 is not refused as
    // such.
    Write({line(0, "before", {{StructID, structure}}), refused, line(0, "after", {})});
    Start();
    Import(ItemScope::Project, insert, {message});
    // With Insert::All the file is worked from the top, so "before" is already written when the
    // second line is refused. With Insert::New the refused line is an update, and it ends the
    // import before either new item is added.
    const QStringList written = insert == Insert::All ? untouched + QStringList{"before"} : untouched;
    EXPECT_EQ(project.ItemNames(channel), written);
    EXPECT_EQ(project.Count("TpdbItems"), written.size());
    Stop();
    project.Execute("DELETE FROM TpdbItems WHERE Name = 'before'");
  }
}

TEST_F(CSV, ImportWithoutAFileCanOnlyBeCancelled) {
  Start();
  script.Expect<FImportFromCSV>([](FImportFromCSV& dialog) {
    // The file choice opens from within the dialog and is answered with no file, so OK has to stay
    // disabled.
    AwaitFileChoice(dialog);
    EXPECT_FALSE(dialog.CmdOk->isEnabled());
    // Inserting every line as new leaves no scope to choose, and the second click must give the
    // choices back. The first scope remains disabled, as no row is selected.
    dialog.chkInsertAllItemsAsNew->click();
    EXPECT_FALSE(dialog.optSelItems[2]->isEnabled() || dialog.chkInsertNewItems->isEnabled());
    dialog.chkInsertAllItemsAsNew->click();
    EXPECT_TRUE(dialog.optSelItems[2]->isEnabled() && !dialog.optSelItems[0]->isEnabled());
    dialog.CmdCancel->click();
  });
  ExpectFileChoice(script, {});
  Commands().Run(OptionCommand::Import);
}

}  // namespace
}  // namespace quorvix
