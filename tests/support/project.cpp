/*
 * Creates the project file with the studio's own creation functions, then works on it in plain
 * SQL. The Add helpers build on each other's keys: a channel comes before its items, and an item
 * before its index text. The last helpers alter the schema itself, with a changed index, a rebuilt
 * table or triggers.
 */
#include "support/project.h"

#include "platform/db/transaction.h"
#include "studio/project_creation.h"

namespace quorvix {

TestProject::TestProject(Content content) {
  (content == Sample ? CreateSampleProject : CreateProject)(Path());
  db.Open(Path());
  // SQLite then doesn't wait for the disk at each commit; the setting holds for this connection
  // only.
  db.ExecuteScript("PRAGMA synchronous = OFF");
}

int TestProject::Insert(const QString& sql, const Parameters& parameters) {
  db.Execute(sql, parameters);
  return static_cast<int>(db.LastInsertedKey());
}

QStringList TestProject::Rows(const QString& sql, const Parameters& parameters) {
  QStringList rows;
  db.Query(sql, parameters, [&](const Row& row) {
    QStringList values;
    for (const Value& value : row) values << value.ToText();
    rows << values.join('|');
  });
  return rows;
}

int TestProject::Count(const QString& rows, const Parameters& parameters) {
  // The text is pasted behind FROM, so it may carry a WHERE with placeholders for the parameters.
  return Get("SELECT count(*) FROM " + rows, parameters).ToInt();
}

int TestProject::AddChannel(const QString& name, const QString& separator, int blobMode) {
  return Insert("INSERT INTO TpdbDevices (Name, HierarchBrowseSeparator, BlobMode) VALUES (?, ?, ?)",
                {name, separator, blobMode});
}

int TestProject::AddGroup(const QString& name) {
  return Insert("INSERT INTO TpdbGroups (Name) VALUES (?)", {name});
}

int TestProject::AddStructure(const QString& name, const QStringList& members) {
  const int id = Insert("INSERT INTO TpdbStructDefs (Name) VALUES (?)", {name});
  // OrderNum counts from 0: members "a" and "b" get 0 and 1.
  for (int order = 0; const QString& member : members)
    Execute("INSERT INTO TpdbStructMembers (ParentID, Name, OrderNum) VALUES (?, ?, ?)",
            {id, member, order++});
  return id;
}

int TestProject::AddItems(int channelId, const QStringList& names) {
  Transaction transaction(db);
  int firstId = 0;
  for (const QString& name : names) {
    const int id = Insert("INSERT INTO TpdbItems (DeviceID, Name, ItemAccess) VALUES (?, ?, ?)",
                          {channelId, name, name});
    Execute("INSERT INTO TpdbConnections (GroupID, ItemID) VALUES (1, ?)", {id});
    // 0 means that no item has been added yet, and is also the answer for an empty list.
    if (firstId == 0) firstId = id;
  }
  transaction.Commit();
  return firstId;
}

int TestProject::AddIndexText(int itemId, const QString& german, const QString& english) {
  // The text is named after channel and item: "Speed" in channel "Line" gives "Line.Speed", in
  // channel 0 just "Speed". The item must exist, else the SELECT yields no row and nothing is
  // inserted.
  const int id = Insert(
      "INSERT INTO TidxTexts (Name, ParentID, L1031, L1033) "
      "SELECT iif(d.ID = 0, '', d.Name || '.') || i.Name, 1, ?, ? "
      "FROM TpdbItems i JOIN TpdbDevices d ON d.ID = i.DeviceID WHERE i.ID = ?",
      {german, english, itemId});
  Execute("UPDATE TpdbItems SET TextID = ? WHERE ID = ?", {id, itemId});
  return id;
}

Value TestProject::ItemField(int itemId, const QString& field) {
  // A column name can't be a bound parameter, so the field becomes part of the SQL.
  return Get("SELECT " + field + " FROM TpdbItems WHERE ID = ?", {itemId});
}

QStringList TestProject::ItemNames(int channelId) {
  return Rows("SELECT Name FROM TpdbItems WHERE DeviceID = ? ORDER BY ID", {channelId});
}

void TestProject::SwitchAliasOff() {
  db.DeleteIndex("TpdbItems", "UniqueItemAccess");
  db.CreateIndex("TpdbItems", "UniqueItemAccess", {"ItemAccess", "DeviceID"}, true);
  Execute("UPDATE TpdbItems SET Name = ItemAccess");
}

void TestProject::HoldTheHighestItemId() {
  // Read before the table is dropped, because its indexes vanish with it.
  const QStringList indexes =
      Rows("SELECT sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'TpdbItems'");
  const QString table = Get("SELECT sql FROM sqlite_schema WHERE name = 'TpdbItems'").ToText();
  Transaction transaction(db);
  Execute(QString(table).replace("TpdbItems", "Rebuilt").remove(" AUTOINCREMENT"));
  Execute("INSERT INTO Rebuilt SELECT * FROM TpdbItems");
  Execute("DROP TABLE TpdbItems");
  Execute("ALTER TABLE Rebuilt RENAME TO TpdbItems");
  // These statements name TpdbItems, so they can run only after the rename.
  for (const QString& index : indexes) Execute(index);
  Execute("DELETE FROM sqlite_sequence WHERE name = 'TpdbItems'");
  // This is 2^63 - 1. Had the table kept AUTOINCREMENT, the next insert would fail instead of
  // getting a random ID.
  Execute("INSERT INTO TpdbItems (ID, Name, ItemAccess) VALUES (9223372036854775807, 'Last', 'Last')");
  transaction.Commit();
}

void TestProject::Refuse(const QString& writes) {
  // The counter keeps trigger names apart: refusal1, refusal2. The trigger is stored in the file,
  // so it binds the editor's connection too, and ABORT undoes just the refused statement.
  Execute(QString("CREATE TRIGGER refusal%1 BEFORE %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
              .arg(++refusals)
              .arg(writes));
}

QStringList NumberedNames(const QString& pattern, int count) {
  QStringList names;
  for (int number = 0; number < count; ++number) names << pattern.arg(number);
  return names;
}

}  // namespace quorvix
