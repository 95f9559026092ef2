#pragma once

#include <QStringList>

#include <vector>

namespace quorvix {

class ChannelConfigTool;
struct EditorState;

enum class NewItemStatus { Correct, UnknownDataType, ItemIdInUse };

struct NewItem {
  QString itemId;
  QString dataType;      ///< a text of the table of data types
  int accessRights = 0;  ///< 0 while neither the tool nor the user has named any
  int fieldSize = 0;
  NewItemStatus status = NewItemStatus::Correct;
};

/// The number that a text ends in; -1 if there is none, or it is too large.
int MyValRev(const QString& text);
/// The text with the number at its end raised by one; as it is without one.
QString NextItemID(const QString& itemId);

/// The items that a user is about to add to a channel, completed by the channel's configuration tool.
/// A row is checked when its ItemID or data type is set, and keeps that status whatever the others become.
class NewItemList {
 public:
  /// Fails if the tool cannot propose addresses.
  NewItemList(EditorState& state, int channelId, ChannelConfigTool& tool, QString lastItemId);

  const QStringList& ProposedAddresses() const { return addresses; }
  /// The data types that the tool allows for the row's address.
  QStringList AllowedDataTypes(int row) const;

  /// Adds a row with the address that follows the last one entered, and the last data type.
  void AppendRow();
  void SetItemID(int row, const QString& itemId);
  void SetDataType(int row, const QString& dataType);
  /// Asks the tool again for the row's data type.
  void RefreshDataType(int row);

  /// Adds the rows as items, but for those whose ItemID is in use or blank.
  void WriteBackNewItems();

  std::vector<NewItem> xa;

 private:
  NewItem FillTypeInfoFromAddress(NewItem item);
  void CheckNewItemID(int row);
  bool ChannelHas(const QString& itemId) const;

  EditorState& state;
  int channelId;
  ChannelConfigTool& Cfg;
  QStringList addresses;
  QString LastItemID;
  QString LastDataType;
};

}  // namespace quorvix
