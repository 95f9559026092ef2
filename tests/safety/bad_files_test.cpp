/*
 * Damages the files that the editor reads and checks that it copes. Each round spoils a fresh copy
 * of the intact content, so that damage to a file does not add up, and then starts or works the
 * editor. The dice choose what is hit, and a failure ends the rounds. The last test instead gives
 * a sound project one extreme name.
 */
#include <QRegularExpression>

#include "exchange/csv_export.h"
#include "platform/core/files.h"
#include "platform/sdk/registry.h"
#include "safety/random_user.h"

namespace quorvix {
namespace {

const Value HostileValues[] = {
    {},
    "",
    Value::StoredEmptyText(),
    QString("a") + QChar(0) + ".b.c",
    0,
    -1,
    3,
    32768,
    INT_MAX,
    INT_MIN,
    qint64{1} << 62,
    0.5,
    -1e308,
    "1e999",
    "nan",
    "True",
    "ÿ",
    "ÿ.ÿOÿ",
    "..",
    "'; DROP TABLE TpdbItems; --",
    "\"",
    "%1 %2 <b>&",
    "<99999999999>../..",
    "a\r\nb",
    QString(20000, 'x'),
    QString("a.").repeated(300),
    QString(2000, ';'),
};

/// The editor starts or says why not, and then stands being used. A crash or a hang fails the test by itself.
class BadFiles : public RandomUser {
 protected:
  void StartAndUse(int steps) {
    // Counted before the start, so that only a new message can excuse a missing session.
    const qsizetype told = messages.size();
    Start();
    EXPECT_TRUE(Session() || messages.size() > told);
    if (Session()) ChooseNode();
    // A step can end the session, so it is asked for again before the next one.
    for (int step = 0; step < steps && Session(); ++step) Act();
    Stop();
  }

  /// Overwrites a few stretches with random bytes, and perhaps cuts off the end.
  QByteArray Scrambled(QByteArray content) {
    // Counts down to 0 inclusive, which gives one to four stretches. The content must not be
    // empty, since Below takes a remainder by its size.
    for (int count = dice.Below(4); count >= 0; --count) {
      const int length = 1 + dice.Below(40);
      // Near the end the content grows: of 100 bytes, a stretch of 40 at 90 removes 10 and inserts
      // 40, leaving 130.
      content.replace(dice.Below(content.size()), length, dice.Bytes(length));
    }
    return dice.OneIn(4) ? content.left(dice.Below(content.size())) : content;
  }

  /// Replaces some of the values that the pattern finds.
  QByteArray Spoiled(const QByteArray& content, const QString& valuePattern, int oneIn) {
    // Latin-1 maps each byte to one character and back, so whatever is not replaced keeps its
    // bytes.
    const QString text = QString::fromLatin1(content);
    QString spoiled;
    qsizetype done = 0;
    for (const auto& value : QRegularExpression(valuePattern).globalMatch(text)) {
      if (!dice.OneIn(oneIn)) continue;
      // Copies the text since the last replaced value, then the new value. If only the 2 in
      // "a=1;b=2" is picked, "a=1;b=" is copied first; skipped matches travel with such a gap.
      spoiled += text.sliced(done, value.capturedStart() - done) + dice.Pick(HostileValues).ToText();
      done = value.capturedEnd();
    }
    const QByteArray bytes = (spoiled + text.sliced(done)).toLatin1();
    return dice.OneIn(3) ? Scrambled(bytes) : bytes;
  }

  QString AnyTable() {
    // The T keeps out SQLite's own tables, whose names begin with sqlite_ and which it refuses to
    // drop.
    return dice.Pick(project.Rows("SELECT name FROM sqlite_schema WHERE name GLOB 'T*' AND type = 'table'"));
  }
  QString AnyField(const QString& table) {
    return QuotedName(dice.Pick(project.Rows("SELECT name FROM pragma_table_info(?)", {table})));
  }

  void RewriteProject(const QByteArray& content) {
    project.db.Close();
    ReplaceFile(project.Path(), content);
    // Damaged content may not open as a database at all; how the editor takes that is for the test
    // to find out.
    IgnoreFailure([this] { project.db.Open(project.Path()); });
  }

  // Read while the fixture is built, before a test can damage the file.
  const QByteArray sample = ReadFile(project.Path());
};

TEST_F(BadFiles, ProjectWithHostileValues) {
  for (int round = 0; round < 4 && !HasFailure(); ++round) {
    RewriteProject(sample);
    for (int count = 0; count < 60; ++count) {
      const QString table = dice.OneIn(3) ? "TpdbItems" : AnyTable();
      // OR IGNORE passes over rows that would break a uniqueness or NOT NULL rule and still
      // changes the others. The remainder picks about a third of the rows, so that sound and
      // hostile ones stand side by side.
      const QString update =
          "UPDATE OR IGNORE " + table + " SET " + AnyField(table) + " = ? WHERE rowid % 3 = ?";
      IgnoreFailure([&] { project.Execute(update, {dice.Pick(HostileValues), dice.Below(3)}); });
    }
    StartAndUse(40);
  }
}

TEST_F(BadFiles, ProjectThatLacksTablesFieldsOrIndexes) {
  for (int round = 0; round < 8 && !HasFailure(); ++round) {
    RewriteProject(sample);
    project.Execute("DROP INDEX " +
                    dice.Pick(project.Rows("SELECT name FROM sqlite_schema WHERE type = 'index'")));
    const QString table = AnyTable();
    IgnoreFailure([&] {
      project.Execute(dice.OneIn(4) ? "DROP TABLE " + table
                                    : "ALTER TABLE " + table + " RENAME " + AnyField(table) + " TO Other");
    });
    StartAndUse(15);
  }
}

TEST_F(BadFiles, ProjectWithRandomBytes) {
  for (int round = 0; round < 10 && !HasFailure(); ++round) {
    // What a page holds lies at its end, and the list of its rows at its start.
    constexpr int PageSize = 4096;
    QByteArray content = sample;
    const int page = dice.Below(content.size() / PageSize) * PageSize;
    // The place is 0 to 15 or 3889 to 4088, so the 8 bytes stay within the page: 4088 + 8 is 4096.
    const int place = dice.OneIn(2) ? dice.Below(16) : PageSize - 8 - dice.Below(200);
    RewriteProject(Scrambled(content.replace(page + place, 8, dice.Bytes(8))));
    StartAndUse(10);
  }
}

TEST_F(BadFiles, SettingsAndCatalogue) {
  // A run without steps leaves saved settings behind, to be read below.
  StartAndUse(0);
  std::map<QString, QByteArray> files;
  for (const QString& path :
       {project.Folder() + "/QXEditors.ini", InstallationFolder() + "/VAZURSimulation.ini"})
    files[path] = ReadFile(path);

  for (int round = 0; round < 6 && !HasFailure(); ++round) {
    for (const auto& [path, content] : files) ReplaceFile(path, Spoiled(content, "(?<==)[^\r\n]*", 5));
    StartAndUse(15);
    ExpectSoundProject();
  }
}

TEST_F(BadFiles, Server) {
  const QString path = InstallationFolder() + "/servers/Brenntal.BoilerHouse.1.json";
  const QByteArray content = ReadFile(path);
  Start();
  for (int round = 0; round < 15 && !HasFailure(); ++round) {
    // From "a": "b" the first pattern takes the value with its quotes, which can break the JSON
    // itself; the second takes only b.
    ReplaceFile(path, Spoiled(content, dice.OneIn(3) ? "(?<=: )[^,}]*" : "(?<=: \")[^\"]*", 20));
    ChooseFromNodeMenu(ChannelKey(1), "mnuDeviceHelperItemsBrowse");
    ExpectSoundProject();
    ExpectTrueDisplay();
  }
}

TEST_F(BadFiles, CSV) {
  Recordset items(project.db, "TpdbItems");
  WriteCSVFile(csvFile, OpenRecordset(items));
  const QByteArray content = ReadFile(csvFile);
  Start();
  for (int round = 0; round < 15 && !HasFailure(); ++round) {
    ReplaceFile(csvFile, Spoiled(content, "[^;\r\n]+", 30));
    ClickNode(ChannelKey(1 + dice.Below(3)));
    Import();
    // A line may move an item to any channel.
    project.Execute("INSERT INTO Imported SELECT ID FROM TpdbItems");
    ExpectSoundProject();
    ExpectTrueDisplay();
  }
}

TEST_F(BadFiles, ANameOfEndlessPartsDoesNotFillTheMemory) {
  project.AddItem(1, QString(200'000, '.'));
  Start();
  // The branch must still be there, or an empty tree would pass the limit below.
  EXPECT_TRUE(Tree().ItemOf(BranchKey(1, "Boiler1")));
  EXPECT_LT(Nodes().size(), 2000);
}

}  // namespace
}  // namespace quorvix
