/*
 * Tests the recordset and the connection, transactions, runs and events beneath it against a real
 * SQLite file. The fixture opens two connections to one file: the recordset works through the
 * first, while the second plays another program and shows what has been committed. Writes of many
 * rows at once are tried against the same writes made one by one, since both must leave the same
 * rows and report the same failures. Most tests start from three rows and rely on new rows getting
 * IDs from 4 on.
 */
#include "platform/db/recordset.h"

#include "platform/core/files.h"
#include "platform/core/language.h"
#include "platform/db/key_spelling.h"
#include "platform/db/transaction.h"
#include "platform/sdk/opc_automation.h"
#include "platform/ui/grid_column.h"
#include "support/testing.h"

namespace quorvix {
namespace {

// The rows are ID 1 'c' and ID 2 'a' under parent 1, and ID 3 'b' under parent 2. The unique key
// spans Name and Parent, so a name may come again under another parent. Each member is declared
// after those its initializer uses: the path after the folder, the recordset after its connection.
class RecordsetTest : public testing::Test {
 protected:
  RecordsetTest() {
    // Open does not create a file, so an empty one has to be there first.
    ReplaceFile(path, {});
    db.Open(path);
    db.ExecuteScript(
        "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(20) COLLATE NOCASE,"
        "  Parent INTEGER DEFAULT 0, Small SMALLINT, Amount DOUBLE, Flag BOOLEAN DEFAULT -1);"
        "CREATE UNIQUE INDEX T_Key ON T (Name, Parent);"
        "INSERT INTO T (Name, Parent) VALUES ('c', 1), ('a', 1), ('b', 2)");
    other.Open(path);
    rs.Open();
  }

  // Joins the names in the recordset's order, so "cab" stands for the rows in the order of their
  // IDs. The walk runs past the last row; a test that needs a current row afterwards has to move
  // to one.
  QString Names() {
    QString names;
    for (bool more = rs.MoveFirst(); more; more = rs.MoveNext()) names += rs["Name"].ToText();
    return names;
  }

  // An empty result means that the row was added, so EXPECT_FALSE around this call expects
  // success.
  std::optional<ErrorCode> Add(const QString& name, int parent = 1) {
    return FailureOf([&] { rs.AddNew({{"Name", name}, {"Parent", parent}}); });
  }

  QTemporaryDir folder;
  QString path = folder.filePath("test.qxs");
  Connection db;
  Connection other;
  // The lower-case name also shows that the table is found in any case.
  Recordset rs{db, "t"};
};

// Neither failure may leave a trace: the missing file is not created, and the 5000 bytes that are
// no database stay as they were.
TEST_F(RecordsetTest, OpeningSaysWhatIsWrongAndTouchesNothing) {
  const QString bad = folder.filePath("bad.qxs");
  EXPECT_EQ(FailureOf([&] { other.Open(bad); }), ErrorCode::FileNotFound);
  EXPECT_FALSE(QFile::exists(bad));

  const QByteArray junk(5000, 'x');
  ReplaceFile(bad, junk);
  EXPECT_EQ(FailureOf([&] { other.Open(bad); }), ErrorCode::NotADatabase);
  EXPECT_EQ(ReadFile(bad), junk);
  EXPECT_EQ(FailureOf([&] { Recordset(db, "Missing").Open(); }), ErrorCode::MissingTable);
}

TEST_F(RecordsetTest, TheCausesOfRefusalsAreWordedInTheUsersLanguage) {
  const QString junk = folder.filePath("junk.qxs");
  ReplaceFile(junk, QByteArray(5000, 'x'));
  struct Case {
    std::function<void()> step;
    QString german;
    QString english;
  };
  // Every step runs once in each language, so it must fail without leaving anything that would
  // change its second failure. The values lie just or well beyond a limit: 21 characters for a
  // field of 20, and 40000 for a 16-bit field that ends at 32767.
  const Case cases[] = {
      {[&] { other.Open(junk); }, junk + ": die Datei ist keine Datenbank",
       junk + ": file is not a database"},
      {[&] { other.Open(junk + "x"); }, "Die Datei '" + junk + "x' wurde nicht gefunden",
       "Could not find file '" + junk + "x'"},
      {[&] {
         rs.AddNew({{"Name", QString(21, 'n')}});
       },
       "'Name' fasst höchstens 20 Zeichen", "'Name' holds at most 20 characters"},
      {[] {
         FieldInfo{"Feldgröße", FieldType::Integer}.Accept("abc");
       },
       "'Feldgröße' braucht eine Zahl, nicht 'abc'", "'Feldgröße' needs a number, not 'abc'"},
      {[&] {
         rs.AddNew({{"Small", 40000}});
       },
       "Überlauf", "Overflow"},
      {[&] { (void)rs["L1036"]; }, "'t' hat kein Feld 'L1036'", "'t' has no field 'L1036'"},
      {[] {
         ValueList{.items = {{1, "R"}}}.FromText("X");
       },
       "'X' steht nicht in der Liste", "'X' is not in the list"},
      {[] { OPCServerAddress::Parse("<Host.Server"); }, "Dem Servernamen '<Host.Server' fehlt ein '>'",
       "The server name '<Host.Server' lacks a '>'"},
  };
  // The language outlives the test unless it is put back at the end.
  const int before = UserLanguage();
  for (const int language : {LcidGerman, LcidEnglish}) {
    SetUserLanguage(language);
    for (const Case& each : cases) {
      try {
        each.step();
        ADD_FAILURE() << "no failure: " << each.english;
      } catch (const Error& error) {
        EXPECT_EQ(error.Description(), language == LcidGerman ? each.german : each.english);
      }
    }
  }
  SetUserLanguage(before);
}

TEST_F(RecordsetTest, ListsFiltersAndFindsWithinItsSource) {
  EXPECT_EQ(Names(), "cab");
  // The condition leaves out 'b', so Find does not reach ID 3 although the table holds it. The
  // order by name puts 'a' before 'c', which is why one step back from "C" gives 'a'.
  rs.Open({.table = "T", .where = "Name <> ?", .parameters = {"b"}, .orderBy = "Name"});
  EXPECT_EQ(Names(), "ac");
  EXPECT_FALSE(rs.Find("ID", 3));
  EXPECT_TRUE(rs.Find("Name", "C"));
  EXPECT_TRUE(rs.MovePrevious());
  EXPECT_EQ(rs["name"], "a");

  rs.Open({.table = "T"});
  rs.SetFilter({{"Parent", 2}});
  EXPECT_EQ(Names(), "b");
  // The name in a filter has to be a field of the table; a piece of SQL in its place fails as a
  // missing field.
  EXPECT_EQ(FailureOf([&] { rs.SetFilter({{"1=1 OR Parent", 2}}); }), ErrorCode::MissingField);
}

TEST_F(RecordsetTest, RefusesWhatAFieldCannotHold) {
  rs.MoveFirst();
  // 32768 is one more than a SMALLINT holds, and 3000000000 is more than 32 bits hold, even when
  // it comes as text. "12a" fails for its type, since here the whole text must be a number.
  const std::tuple<QString, Value, ErrorCode> cases[] = {
      {"Small", 32768, ErrorCode::Overflow},    {"Parent", "3000000000", ErrorCode::Overflow},
      {"Amount", "1e999", ErrorCode::Overflow}, {"Amount", "12a", ErrorCode::TypeMismatch},
      {"ID", 9, ErrorCode::ReadOnly},           {"Name", QString(21, 'x'), ErrorCode::TextTooLong},
  };
  for (const auto& [field, value, code] : cases) {
    EXPECT_EQ(FailureOf([&, f = field, v = value] { rs.Set(f, v); }), code) << field;
  }
  // A refused Set leaves no half-made change that a later Update would write.
  EXPECT_FALSE(rs.HasPendingChange());

  // The values are converted on their way in: "1,5" becomes 1.5, an empty text in a number field
  // becomes null, and a flag of 1 becomes -1. The stored empty text is one zero byte in the file,
  // hence the hex 00, and reads back as an empty text.
  rs.Update({{"Amount", "1,5"}, {"Small", ""}, {"Flag", 1}, {"Name", Value::StoredEmptyText()}});
  EXPECT_EQ(other.QueryRow("SELECT Amount, Small, Flag, hex(Name) FROM T WHERE ID = 1"),
            (Row{1.5, {}, -1, "00"}));
  EXPECT_EQ(rs["Name"].ToText(), "");
}

// UpdateRows takes a bookmark and its own field values for each row, and its result tells whether
// it wrote them. A caller that gets false has to write the rows another way, as nothing was
// stored.
TEST_F(RecordsetTest, RowsTakeValuesOfTheirOwnInOneWriteUnlessAValueOrAKeyCannotPassSo) {
  db.ExecuteScript("ALTER TABLE T ADD COLUMN Note TEXT");
  rs.Open();
  const int note = rs.FieldIndex("Note");
  const int amount = rs.FieldIndex("Amount");
  const int small = rs.FieldIndex("Small");
  const int flag = rs.FieldIndex("Flag");
  // Quotes, a backslash, control characters and a character of four UTF-8 bytes must all arrive
  // unchanged.
  const QString text = QString::fromUtf8("\"K\xC3\xBChler\"\\\t\r\n\xF0\x9F\x98\x80");
  const QString read = "SELECT Note, typeof(Amount), Amount, Small, Flag FROM T WHERE ID = ?";

  // 3.0 has to stay a real number and not turn into an integer. ID 9 does not exist, and its entry
  // does not keep the others from being written.
  EXPECT_TRUE(rs.UpdateRows({{1, {{note, text}, {amount, 3.0}}},
                             {2, {{note, {}}, {small, -7}, {flag, false}}},
                             {9, {{small, 1}}}}));
  EXPECT_EQ(other.QueryRow(read, {1}), (Row{text, "real", 3.0, {}, -1}));
  EXPECT_EQ(other.QueryRow(read, {2}), (Row{{}, "null", {}, -7, 0}));

  // Three reasons to refuse: a number with a fraction, the stored empty text with its zero byte,
  // and a field that belongs to the unique key. The row read afterwards still has its nulls and
  // its default flag.
  const std::vector<RowValues> refused[] = {{{3, {{amount, 1.5}}}},
                                            {{3, {{note, Value::StoredEmptyText()}}}},
                                            {{3, {{rs.FieldIndex("Name"), "z"}}}}};
  for (const std::vector<RowValues>& rows : refused) EXPECT_FALSE(rs.UpdateRows(rows));
  EXPECT_EQ(other.QueryRow(read, {3}), (Row{{}, "null", {}, {}, -1}));
}

TEST_F(RecordsetTest, UniqueKeysDisregardTheCaseOfEveryLetter) {
  EXPECT_FALSE(Add("Kühlöl"));
  EXPECT_FALSE(Add("KÜhlung"));
  for (const QString name : {"A", "KÜHLÖL", "kühlÖl"}) EXPECT_EQ(Add(name), ErrorCode::DuplicateKey) << name;
  // Under parent 2 the same name makes another key. This row is also the one that the move to
  // parent 2 runs into below.
  EXPECT_FALSE(Add("KÜHLÖL", 2));

  ASSERT_TRUE(rs.Seek("Key", {"kÜhlöl", 1}));
  // A row does not collide with itself, so its own name may change its case.
  EXPECT_FALSE(FailureOf([&] { rs.Update({{"Name", "KÜHLÖL"}}); }));
  EXPECT_EQ(FailureOf([&] { rs.Update({{"Parent", 2}}); }), ErrorCode::DuplicateKey);
  // After the refusal the recordset shows the stored parent again, not the one that was tried.
  EXPECT_EQ(rs["Parent"], 1);

  // A rename, too, is refused beside a name that differs in letters outside ASCII.
  ASSERT_TRUE(rs.Seek("Key", {"KÜhlung", 1}));
  EXPECT_EQ(FailureOf([&] { rs.Update({{"Name", "kühlöl"}}); }), ErrorCode::DuplicateKey);
  // The column's own NOCASE comparison folds ASCII letters alone, so the existing 'KÜHLÖL' is not
  // counted and zero proves that the rename was not stored.
  EXPECT_EQ(other.QueryValue("SELECT count(*) FROM T WHERE Name = 'kühlöl'"), 0);
}

// AddRows returns no list when a new key differs from another merely in the case of letters beyond
// ASCII, which the file's index would let pass. The caller then has to add the rows singly. A
// plain duplicate such as "C" beside 'c' is caught by the index and raised as an error.
TEST_F(RecordsetTest, AddsRowsAtOnceUnlessAKeyMayMeetAnotherInAnotherSpelling) {
  ASSERT_FALSE(Add("Kühlöl"));
  const QStringList fields{"Name", "Parent", "Small"};
  const std::vector<Row> mayMeet[] = {
      {{"y", 1, 0}, {"KÜHLÖL", 1, 0}},  // a row in the file
      {{"Öl", 1, 0}, {"öL", 1, 0}},     // another new one
  };
  for (const std::vector<Row>& rows : mayMeet) EXPECT_FALSE(rs.AddRows(fields, rows)) << rows.size();
  // What the file itself refuses, it refuses as a whole.
  EXPECT_EQ(FailureOf([&] { rs.AddRows(fields, {{"z", 1, 0}, {"C", 1, 0}}); }), ErrorCode::DuplicateKey);
  // Three rows from the fixture and "Kühlöl": not even the first row of a refused batch remains.
  EXPECT_EQ(db.QueryValue("SELECT count(*) FROM T"), 4);

  // The refused batches used up no IDs, so the new rows follow ID 4 directly.
  EXPECT_EQ(rs.AddRows(fields, {{"Öl", 1, 7}, {"Kühler", 1, 8}, {"x\"\n", 2, 8}}), (BookmarkList{5, 6, 7}));
  // Each piece joins name, parent, small number and flag: "Öl", 1, 7 and the default -1 give
  // "Öl17-1".
  EXPECT_EQ(db.QueryValue("SELECT group_concat(Name || Parent || Small || Flag, ' ') FROM T WHERE ID > 4"),
            "Öl17-1 Kühler18-1 x\"\n28-1");
  EXPECT_FALSE(rs.HasCurrentRow());
}

// A row starts with the values of the key, here Name and Parent, and goes on with the listed
// fields: {"a", 1, 5, 3.0} sets Small to 5 and Amount to 3.0 on 'a' under parent 1.
TEST_F(RecordsetTest, UpdatesRowsByKeyAtOnceOnlyWhereEachKeyFindsItsRowAsGiven) {
  const QStringList fields{"Small", "Amount"};
  const std::vector<Row> notAtOnce[] = {
      {{"a", 1, 5, 3.0}, {"C", 1, 5, 3.0}},  // another case
      {{"a", 1, 5, 3.0}, {"x", 1, 5, 3.0}},  // missing
      {{"a", 1, 5, 3.0}, {"a", 1, 6, 3.0}},  // twice
  };
  for (const std::vector<Row>& rows : notAtOnce) EXPECT_FALSE(rs.UpdateRowsByKey("Key", fields, rows));
  EXPECT_FALSE(rs.UpdateRowsByKey("Key", {"Parent"}, {{"a", 1, 2}}));  // a unique key would change
  // AND binds before OR, so this counts rows with any small number as well as an 'a' moved to
  // parent 2. Zero shows that the valid first row of each batch was not written either.
  EXPECT_EQ(db.QueryValue("SELECT count(*) FROM T WHERE Small IS NOT NULL OR Parent = 2 AND Name = 'a'"), 0);

  // The whole number 2 is stored as 2.0 in the DOUBLE column, hence "b62.0": name b, small number
  // 6, amount 2.0.
  EXPECT_TRUE(rs.UpdateRowsByKey("Key", fields, {{"a", 1, 5, 3.0}, {"b", 2, 6, 2}}));
  EXPECT_EQ(db.QueryValue("SELECT group_concat(Name || Small || Amount, ' ') FROM T WHERE Small"),
            "a53.0 b62.0");
}

// Two names must have equal folded keys exactly where adding the second is refused. "KUHLOL" and
// "Kühlol" are other names, since an umlaut does not equal its plain vowel.
TEST_F(RecordsetTest, KeysFoldAlikeWhereTheUniqueIndexRefusesThem) {
  ASSERT_FALSE(Add("Kühlöl"));
  for (const QString name : {"KÜHLÖL", "kühlÖl", "KUHLOL", "Kühlöl2", "Kühlol"}) {
    EXPECT_EQ(Add(name) == ErrorCode::DuplicateKey, FoldedKey(name) == FoldedKey("Kühlöl")) << name;
  }
  // The long s is upper case as S, which is lower case as s.
  EXPECT_FALSE(FoldedKey("Faſs"));
}

// A value that SQL copies must be what a write of it stores; the check may pass over a few more.
TEST_F(RecordsetTest, SqlCopiesOnlyValuesThatAWriteStoresAsTheyAre) {
  // The third value tells whether the check lets SQL copy what is stored. A flag of 1 may not
  // pass, because a write would make it -1, and neither may the text '1,5' in a number field.
  // Nineteen ü would fit a field of 20 characters but are passed over; they take 38 bytes in
  // UTF-8.
  const std::tuple<QString, QString, bool> cases[] = {
      {"Flag", "-1", true},
      {"Flag", "1", false},
      {"Flag", "0.5", false},
      {"Small", "7", true},
      {"Small", "40000", false},
      {"Small", "2.5", false},
      {"Parent", "NULL", true},
      {"Parent", "'x'", false},
      {"Amount", "2.5", true},
      {"Amount", "1e999", false},
      {"Amount", "'1,5'", false},
      {"Name", "'abc'", true},
      {"Name", "char(0)", true},
      {"Name", "x'41'", false},
      {"Name", "'" + QString(21, 'x') + "'", false},
      {"Name", "'" + QString(19, u'ü') + "'", false},
  };
  for (const auto& [field, stored, kept] : cases) {
    SCOPED_TRACE((field + " = " + stored).toStdString());
    // Written past the recordset, so the value lands in the row without the conversion that the
    // recordset would apply.
    other.Execute("UPDATE T SET " + field + " = " + stored + " WHERE ID = 3");
    const QString check = rs.Field(field).KeepsInSql(field);
    ASSERT_EQ(db.QueryValue("SELECT CASE WHEN " + check + " THEN 1 ELSE 0 END FROM T WHERE ID = 3").ToBool(),
              kept);
    if (!kept) continue;

    ASSERT_TRUE(rs.MoveTo(3));
    // The copy gets a name of its own unless the name is what is being tested. Even then the key
    // stays unique, as the copy takes the default parent 0 and row 3 has another.
    const Bookmark copy = rs.AddNew({{field, rs[field]}, {"Name", field == u"Name" ? rs["Name"] : "copy"}});
    // quote() shows the type along with the value, so a number 7 and a text '7' would differ.
    EXPECT_EQ(db.QueryValue("SELECT quote(" + field + ") FROM T WHERE ID = ?", {copy}),
              db.QueryValue("SELECT quote(" + field + ") FROM T WHERE ID = 3"));
    // The next round starts without the copy, whose name it would otherwise meet again.
    db.Execute("DELETE FROM T WHERE ID = ?", {copy});
  }
}

TEST_F(RecordsetTest, AddsTheRowsOfASelectAndStandsOnTheLast) {
  // Asked beforehand, so that the later count of 5 shows the recordset keeping up with rows that a
  // SELECT added.
  ASSERT_EQ(rs.RecordCount(), 3);
  const BookmarkList added = rs.AddSelectedRows(
      {"Name", "Parent"}, "SELECT Name || ?, Parent FROM T WHERE Parent = 1 ORDER BY ID", {"2"}, 2);
  // IDs 1 and 2 have parent 1 and give 'c2' and 'a2' in that order; the recordset ends on the
  // second.
  EXPECT_EQ(added, (BookmarkList{4, 5}));
  EXPECT_EQ(rs["Name"], "a2");
  EXPECT_EQ(rs.RecordCount(), 5);
  EXPECT_EQ(FailureOf([&] { rs.AddSelectedRows({"ID"}, "SELECT 9", {}, 1); }), ErrorCode::ReadOnly);
}

// Each write of many rows tells its listeners which rows it writes, and which fields; the rows that a trigger
// adds beside those of an insert are not among them.
TEST_F(RecordsetTest, AWriteOfManyRowsRaisesOneEventForAllItsRows) {
  // Every added row brings a second one, with a plus sign and parent 9, which takes the next ID.
  // That is why the two new rows get 4 and 6, and not 4 and 5. The condition on parent 9 keeps
  // such a row from bringing another.
  db.ExecuteScript(
      "CREATE TRIGGER Beside AFTER INSERT ON T WHEN NEW.Parent <> 9 BEGIN "
      "INSERT INTO T (Name, Parent) VALUES (NEW.Name || '+', 9); END");
  QStringList heard;
  // Builds a listener that notes the time, the kind of change, the rows and the field numbers. In
  // "before 1 3,1 [3]" an update is about to set field 3, Small, on the rows 3 and 1.
  const auto listen = [&](const char* when) {
    return [&heard, when](const RowsChange& write, Recordset&) {
      QStringList rows;
      for (const Bookmark row : write.rows) rows << QString::number(row);
      QStringList fields;
      for (const int field : write.fields) fields << QString::number(field);
      heard << QString("%1 %2 %3 [%4]")
                   .arg(when)
                   .arg(static_cast<int>(write.change))
                   .arg(rows.join(','), fields.join(','));
    };
  };
  rs.WillChangeRecords.Listen(listen("before"));
  rs.RecordsChangeComplete.Listen(listen("after"));

  EXPECT_EQ(rs.AddRows({"Name", "Small"}, {{"x", 1}, {"y", 2}}), (BookmarkList{4, 6}));
  // The SELECT yields 'y2' first, which gets ID 8, and then 'x2' with ID 10. The recordset
  // therefore stands on "x2".
  EXPECT_EQ(
      rs.AddSelectedRows({"Name"}, "SELECT Name || '2' FROM T WHERE ID IN (4, 6) ORDER BY ID DESC", {}, 2),
      (BookmarkList{8, 10}));
  EXPECT_EQ(rs["Name"], "x2");
  // The event repeats the bookmarks as they were given, in their order and with the 3 named twice.
  EXPECT_TRUE(rs.UpdateRows({3, 1, 3}, {{"Small", 5}}));
  // Field 4 is Amount. Row 1 comes without values but is still named in the event.
  EXPECT_TRUE(rs.UpdateRows(std::vector<RowValues>{{2, {{4, 3.0}}}, {1, {}}}));
  EXPECT_TRUE(rs.UpdateRowsByKey("Key", {"Small"}, {{"b", 2, 7}, {"c", 1, 7}}));
  rs.DeleteRows({6, 4});
  // Adds are heard just once, after the write, whereas updates and deletes are heard before and
  // after it.
  EXPECT_THAT(heard, testing::ElementsAre("after 0 4,6 [1,3]", "after 0 8,10 [1]", "before 1 3,1,3 [3]",
                                          "after 1 3,1,3 [3]", "before 1 2,1 [4]", "after 1 2,1 [4]",
                                          "before 1 3,1 [3]", "after 1 3,1 [3]", "before 2 6,4 []",
                                          "after 2 6,4 []"));
  EXPECT_EQ(
      db.QueryValue("SELECT group_concat(Name, ' ') FROM (SELECT Name FROM T WHERE Parent = 9 ORDER BY ID)"),
      "x+ y+ y2+ x2+");
}

TEST_F(RecordsetTest, WithinARunAKeyIsRefusedInEveryCaseOfWhatTheRunHasWritten) {
  // A name after = is written past the recordset. Each run asks about the same prefix before and after.
  const auto write = [&](const QString& name) {
    if (name.startsWith('=')) {
      db.Execute("INSERT INTO T (Name, Parent) VALUES (?, 1)", {name.mid(1)});
    } else {
      rs.AddNew({{"Name", name}, {"Parent", 1}});
    }
  };
  // In the first run the third name meets the second, which the run itself wrote in another case.
  // In the second run "öl2" enters the table behind the recordset's back, so an earlier answer
  // about the names there must not be relied on for "Öl2".
  for (const QStringList& run : {QStringList{"Kühl1", "KÜhl2", "Kühl2"}, QStringList{"Öl1", "=öl2", "Öl2"}}) {
    EXPECT_EQ(FailureOf([&] { WriteRun(db, run, write); }), ErrorCode::DuplicateKey)
        << run.join(' ').toStdString();
  }
}

TEST_F(RecordsetTest, SharesTheFileWithOtherWriters) {
  rs.MoveFirst();
  // The change waits in the recordset while the other connection writes another field of the same
  // row. Update must write Small alone, or it would put the old Amount back over the 2.
  rs.Set("Small", 1);
  other.Execute("UPDATE T SET Amount = 2 WHERE ID = 1");
  rs.Update();
  EXPECT_EQ(other.QueryRow("SELECT Small, Amount FROM T WHERE ID = 1"), (Row{1, 2}));

  other.Execute("DELETE FROM T WHERE ID = 2");
  // The deleted 'a' is still on the recordset's list, and the walk has to step over it.
  EXPECT_EQ(Names(), "cb");
  rs.MoveLast();
  other.Execute("DELETE FROM T WHERE ID = 3");
  EXPECT_EQ(FailureOf([&] { rs.Update({{"Small", 1}}); }), ErrorCode::RowDeleted);

  rs.Requery();
  // While this transaction is open it keeps the file from other writers, so the recordset's write
  // fails as busy.
  const Transaction lock(other);
  EXPECT_EQ(FailureOf([&] { rs.Update({{"Small", 5}}); }), ErrorCode::Busy);
}

TEST_F(RecordsetTest, RowsDeletedAtOnceLeaveTheListAndNoRowCurrent) {
  rs.MoveLast();
  EXPECT_EQ(rs.RecordCount(), 3);
  other.Execute("DELETE FROM T WHERE ID = 1");
  // ID 1 was deleted by the other connection and ID 7 never existed; neither is an error, and the
  // count falls from 3 to 1.
  rs.DeleteRows({3, 1, 7});
  EXPECT_FALSE(rs.HasCurrentRow());
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(Names(), "a");
}

// Every object of a run is written as a whole. 'x' stores "x1" and "x"; 'a' stores "a1" and then
// meets the existing 'a', so "a1" is undone too, and 'y' is not begun. The announcement of 'a' is
// dropped with its rows, which leaves "x".
TEST_F(RecordsetTest, ARefusedObjectEndsARunAndThoseBeforeItStay) {
  QString announced;
  const auto write = [&](const QString& name) {
    db.AfterCommit([&announced, name] { announced += name; });
    rs.AddNew({{"Name", name + "1"}, {"Parent", 1}});
    rs.AddNew({{"Name", name}, {"Parent", 1}});
  };
  EXPECT_EQ(FailureOf([&] { WriteRun(db, QStringList{"x", "a", "y"}, write); }), ErrorCode::DuplicateKey);
  rs.Requery();
  EXPECT_EQ(Names(), "cabx1x");
  EXPECT_EQ(announced, "x");
}

// Written at once, a refused write goes one by one, which names the object; any other failure is reported.
TEST_F(RecordsetTest, AWriteOfAllFallsBackToOneByOneOnlyWhereTheFileRefusesIt) {
  // The write counts as done if the statement changed at least one row.
  const auto execute = [&](const char* sql) { return [this, sql] { return db.Execute(sql) > 0; }; };
  struct Case {
    const char* name;
    std::function<bool()> writeOfAll;
    std::optional<ErrorCode> failure;
    const char* names;
  };
  // A taken key or a refused value sends the run on to single writes, where 'x' is kept and 'a'
  // fails as a duplicate. A write of all that succeeds ends the run: its rows are under parent 3,
  // so 'a' is never tried. The misspelt column is a fault of the statement, so it is reported at
  // once and not even 'x' is added.
  for (const auto& [name, writeOfAll, failure, names] : std::initializer_list<Case>{
           {"a key taken", execute("INSERT INTO T (Name, Parent) VALUES ('x', 1), ('a', 1)"),
            ErrorCode::DuplicateKey, "cabx"},
           {"a value refused",
            [&] {
              return rs.UpdateRows({1}, {{"Small", 70000}});
            },
            ErrorCode::DuplicateKey, "cabx"},
           {"written", execute("INSERT INTO T (Name, Parent) VALUES ('x', 3), ('y', 3)"), std::nullopt,
            "cabxy"},
           {"a misspelt column", execute("INSERT INTO T (Missing) VALUES ('x')"), ErrorCode::Database, "cab"},
       }) {
    SCOPED_TRACE(name);
    const auto run = [&] {
      WriteRun(db, QStringList{"x", "a"}, writeOfAll, [&](const QString& added) {
        rs.AddNew({{"Name", added}, {"Parent", 1}});
      });
    };
    EXPECT_EQ(FailureOf(run), failure);
    rs.Requery();
    EXPECT_EQ(Names(), names);
    // Removes what this round added, so that the next one starts from the three rows again.
    db.Execute("DELETE FROM T WHERE ID > 3");
    rs.Requery();
  }
}

// A statement that fails on a row while it runs fails as that row's write would, and so does an add that a
// trigger keeps from the file: the run goes one by one and keeps the objects before it, with the same
// message.
TEST_F(RecordsetTest, AWriteOfAllThatFailsOnARowEndsAsOneByOneWould) {
  // The index works out a value for 'y' alone: the smallest 64-bit integer has no positive
  // counterpart, so abs() fails while the row is being written. The trigger instead skips 'y'
  // without an error, so the missing row itself has to be noticed.
  const struct {
    QString schema;
    QString failure;
  } cases[] = {
      {"CREATE INDEX Failing ON T (CASE WHEN Name = 'y' THEN abs(-9223372036854775807 - 1) END)",
       path + ": integer overflow"},
      {"CREATE TRIGGER Failing BEFORE INSERT ON T WHEN NEW.Name = 'y' BEGIN SELECT RAISE(IGNORE); END",
       "Die Datei hat den neuen Datensatz nicht aufgenommen"},
  };
  for (const auto& [schema, expected] : cases) {
    db.Execute(schema);
    QString failure;
    try {
      WriteRun(
          db, QStringList{"x", "y", "z"},
          [&] {
            return rs.AddRows({"Name", "Parent"}, {{"x", 1}, {"y", 1}, {"z", 1}}).has_value();
          },
          [&](const QString& name) {
            rs.AddNew({{"Name", name}, {"Parent", 1}});
          });
    } catch (const Error& error) {
      failure = error.Description();
      EXPECT_EQ(error.Code(), ErrorCode::Database);
    }
    EXPECT_EQ(failure, expected) << schema;
    rs.Requery();
    // 'x' stays, 'y' fails, and 'z' is not tried after it.
    EXPECT_EQ(Names(), "cabx") << schema;
    // A round creates either the index or the trigger, hence IF EXISTS for both. They are dropped
    // before the rows are deleted.
    db.ExecuteScript(
        "DROP INDEX IF EXISTS Failing; DROP TRIGGER IF EXISTS Failing; DELETE FROM T WHERE ID > 3");
  }
}

// A trigger would see the writes of all at once in another order than one by one.
TEST_F(RecordsetTest, AFileWithATriggerIsWrittenOneByOne) {
  // The first round has the trigger and must go straight to the single writes; it is dropped at
  // the end of that round, so the second is free to write all at once.
  for (const bool triggered : {true, false}) {
    if (triggered) db.Execute("CREATE TRIGGER Seen AFTER INSERT ON T BEGIN SELECT 1; END");
    bool tried = false;
    // The assignment notes that the write of all was called and at the same time reports it as
    // done, although it writes nothing.
    WriteRun(
        db, QStringList{"x", "y"}, [&] { return tried = true; },
        [&](const QString& name) {
          rs.AddNew({{"Name", name}, {"Parent", 1}});
        });
    EXPECT_EQ(tried, !triggered);
    db.ExecuteScript("DROP TRIGGER IF EXISTS Seen; DELETE FROM T WHERE ID > 3");
  }
}

// A trigger that another program added counts from the write it follows; one whose head cannot be read so
// counts for every write.
TEST_F(RecordsetTest, KnowsWhichWritesTheFilesTriggersFollow) {
  struct Case {
    const char* trigger;
    bool add, update, remove;
  };
  // The words that decide stand in the head of a trigger, yet they also turn up elsewhere: in the
  // quoted name "after insert" and in the statements of the bodies, where they must not count. The
  // second trigger names neither BEFORE nor AFTER. The last has a comment in its head and
  // therefore counts for all three kinds, though it follows updates alone.
  for (const auto& [trigger, add, update, remove] : std::initializer_list<Case>{
           {"CREATE TRIGGER \"after insert\" AFTER INSERT ON T BEGIN UPDATE T SET Small = 1; END", true,
            false, false},
           {"create trigger if not exists [d] delete on t begin insert into T (Name) values ('y'); end",
            false, false, true},
           {"CREATE TRIGGER u BEFORE UPDATE OF Name ON T BEGIN INSERT INTO T (Name) VALUES ('z'); DELETE "
            "FROM T "
            "WHERE 0; END",
            false, true, false},
           {"CREATE TRIGGER c /* insert */ AFTER UPDATE ON T BEGIN SELECT 1; END", true, true, true},
       }) {
    SCOPED_TRACE(trigger);
    // Created through the other connection, so the recordset has to learn of it from the file.
    other.Execute(trigger);
    EXPECT_EQ(rs.HasTrigger(RecordChange::Add), add);
    EXPECT_EQ(rs.HasTrigger(RecordChange::Update), update);
    EXPECT_EQ(rs.HasTrigger(RecordChange::Delete), remove);
    // The name is read back and quoted, as one of them contains a blank.
    other.Execute(QString("DROP TRIGGER %1")
                      .arg(other.QueryValue("SELECT name FROM sqlite_schema WHERE type = 'trigger'")
                               .ToText()
                               .prepend('"')
                               .append('"')));
    EXPECT_FALSE(rs.HasTrigger(RecordChange::Update));
  }
}

// A transaction that ends without Commit undoes what was written within it, including inner ones
// that were committed. So 'd' goes with its object despite its own commit, and 'e' and 'g' go with
// the refused ones. 'f' belongs to the run, and 'h' to an object that is committed with it.
TEST_F(RecordsetTest, ANestedTransactionUndoesWhatWasWrittenWithinItAndNoMore) {
  const auto add = [&](const QString& name) { db.Execute("INSERT INTO T (Name) VALUES (?)", {name}); };
  {
    Transaction run(db);
    {
      const Transaction object(db);  // begins at the same state as the write within it
      Transaction write(db);
      add("d");
      write.Commit();
      const Transaction refused(db);
      add("e");
    }
    add("f");
    {
      Transaction object(db);
      {
        const Transaction refused(db);  // begins at the same state as the object
        add("g");
      }
      // An empty transaction that is undone must not take the 'h' before it along.
      add("h");
      { const Transaction empty(db); }
      object.Commit();
    }
    run.Commit();
  }
  rs.Requery();
  EXPECT_EQ(Names(), "cabfh");
}

// The first listener sees the stored 'c' through UnderlyingValue, the second the new 'z'. Although
// the second speaks up after the write, its error still takes the write back: the file keeps 'c',
// and the change stays pending for another try.
TEST_F(RecordsetTest, AFailingRecordEventRefusesTheWrite) {
  QString seen;
  rs.WillChangeRecord.Listen(
      [&](RecordChange, Recordset& row) { seen = row.UnderlyingValue("Name").ToText(); });
  rs.RecordChangeComplete.Listen([&](RecordChange, Recordset& row) {
    seen += row["Name"].ToText();
    throw Error(ErrorCode::InvalidArgument, "no");
  });
  rs.MoveFirst();
  rs.Set("Name", "z");
  EXPECT_TRUE(FailureOf([&] { rs.Update(); }));

  EXPECT_EQ(seen, "cz");
  EXPECT_TRUE(rs.HasPendingChange());
  EXPECT_EQ(other.QueryValue("SELECT Name FROM T WHERE ID = 1"), "c");
}

// An event has room for one listener; a second is refused with KeyInUse and does not replace the
// first. The record event comes before the one for the commit.
TEST_F(RecordsetTest, ASecondListenerIsRefusedAndTheFirstGoesOnHearing) {
  QStringList heard;
  rs.RecordChangeComplete.Listen([&](RecordChange, Recordset&) { heard << "first"; });
  db.Committed.Listen([&] { heard << "committed"; });
  EXPECT_EQ(FailureOf([&] {
              rs.RecordChangeComplete.Listen([&](RecordChange, Recordset&) { heard << "second"; });
            }),
            ErrorCode::KeyInUse);
  EXPECT_EQ(FailureOf([&] { db.Committed.Listen([&] { heard << "second"; }); }), ErrorCode::KeyInUse);
  rs.MoveFirst();
  rs.Update({{"Name", "z"}});
  EXPECT_THAT(heard, testing::ElementsAre("first", "committed"));

  // Leaving frees the place, so the same event can take a new listener.
  rs.RecordChangeComplete.Leave();
  rs.RecordChangeComplete.Listen([&](RecordChange, Recordset&) { heard << "second"; });
  rs.Update({{"Name", "y"}});
  EXPECT_THAT(heard, testing::ElementsAre("first", "committed", "second", "committed"));
}

}  // namespace
}  // namespace quorvix
