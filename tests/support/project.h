#pragma once

#include "platform/db/connection.h"
#include "support/testing.h"

namespace quorvix {

/// A real project file in a folder of its own. Its helpers use a second connection, as another program would:
/// they see only what the editor has committed, and the editor's tree does not follow what they write.
class TestProject : Pinned {
 public:
  enum Content { Empty, Sample };

  explicit TestProject(Content content = Empty);

  QString Path() const { return folder.filePath("plant.qxs"); }
  QString Folder() const { return folder.path(); }

  void Execute(const QString& sql, const Parameters& parameters = {}) { db.Execute(sql, parameters); }
  /// Runs an INSERT and answers the new row's ID.
  int Insert(const QString& sql, const Parameters& parameters = {});
  /// The first value of the first row; Null without a row.
  Value Get(const QString& sql, const Parameters& parameters = {}) { return db.QueryValue(sql, parameters); }
  /// One text for each row, its values joined by "|".
  QStringList Rows(const QString& sql, const Parameters& parameters = {});
  /// Takes what follows FROM: Count("TpdbItems WHERE Enabled").
  int Count(const QString& rows, const Parameters& parameters = {});

  /// Each answers the new row's ID.
  int AddChannel(const QString& name, const QString& separator = ".", int blobMode = 0);
  int AddGroup(const QString& name);
  int AddStructure(const QString& name, const QStringList& members = {});
  /// The item is in the default group, and its ItemID is its name.
  int AddItem(int channelId, const QString& name) { return AddItems(channelId, {name}); }
  /// In one transaction. Answers the first ID; the others follow it.
  int AddItems(int channelId, const QStringList& names);
  /// Gives the item an index text.
  int AddIndexText(int itemId, const QString& german, const QString& english);

  int ItemId(const QString& name) { return Get("SELECT ID FROM TpdbItems WHERE Name = ?", {name}).ToInt(); }
  Value ItemField(int itemId, const QString& field);
  /// In the order of their IDs.
  QStringList ItemNames(int channelId);

  /// Before the editor opens the project.
  void SwitchAliasOff();
  /// As a file from another program may have it: the item table without AUTOINCREMENT, and holding the
  /// highest ID that a row can have, so that SQLite picks the IDs of new items at random.
  void HoldTheHighestItemId();
  /// Makes the file refuse such writes: Refuse("DELETE ON TpdbItems WHEN OLD.Name = 'b'").
  void Refuse(const QString& writes);

  Connection db;

 private:
  QTemporaryDir folder;
  int refusals = 0;
};

/// The pattern with its %1 replaced by 0, 1, 2 and so on.
QStringList NumberedNames(const QString& pattern, int count);

}  // namespace quorvix
