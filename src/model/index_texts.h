#pragma once

#include "platform/db/recordset.h"

namespace quorvix {

/// The item or structure member that an index text describes. The text is named after it.
struct TextOwner {
  enum class Kind { Item, Member };

  /// The current row of a recordset of items or of members, with its pending change.
  static TextOwner Of(const Recordset& row);

  Kind kind = Kind::Item;
  int parentId = 0;  ///< of its channel or its structure
  QString name;
};

/// The descriptions of items and members in the languages of the project: a row of "TidxTexts" for each
/// owner that has one, named by the owner's "TextID". A TextID without a row is no failure.
class CIndexTexts : Pinned {
 public:
  explicit CIndexTexts(Connection& connection) : rsSeek(connection, "TidxTexts"), connection(connection) {}

  /// Creates the editor's row in "TidxGroups" if the project lacks it.
  void Init();
  /// Lets go of the table; the next operation opens it again.
  void CloseIdxSystemRecordset();

  QString GetItemText(const Value& TextID, int LCID);
  /// Answers the TextID that the owner must store: 0 once no language has a text.
  int ChangeItemText(const TextOwner& owner, const Value& TextID, const QString& Text, int LCID);
  /// Gives the owner a copy of another's texts. Answers its TextID, or 0 if there is nothing to copy.
  int CopyItemText(const TextOwner& owner, const Value& TextID);
  /// CopyItemText for many owners, in one write. Answers their TextIDs in order; nothing, having written
  /// nothing, if a text is not one that SQL may copy as it is.
  std::optional<std::vector<int>> CopyItemTexts(const std::vector<TextOwner>& owners,
                                                const std::vector<Value>& TextIDs);
  void RenameText(const TextOwner& owner, const Value& TextID);
  /// RenameText for many owners, mostly in one statement; of owners that share a text, the last one names it.
  void RenameTexts(const std::vector<std::pair<TextOwner, Value>>& owners);
  void DeleteItemText(const Value& TextID);

  /// The text of the current row of a recordset of items or of members.
  QString ReadText(const Recordset& row, int LCID);
  /// Writes that text and the row, with whatever else is pending in it, together or not at all.
  void WriteText(Recordset& row, const QString& Text, int LCID);

  Recordset rsSeek;
  int IDXGroupParentID = 0;
  bool bInit = false;  ///< items and members have a "TextID"

 private:
  void EnsureIdxTextsOpen();
  bool FindText(const Value& TextID);
  FieldValues LanguageValues() const;
  int AddText(const TextOwner& owner, FieldValues texts);
  void RenameText(int TextID, const QString& name);
  QString FullName(const TextOwner& owner);
  /// What precedes an owner's name in the name of its text: the name of its parent and a dot, or nothing.
  QString NamePrefix(TextOwner::Kind kind, int parentId);

  Connection& connection;
};

/// The "TextID" of the current row; Null in a project without that field.
Value TextIdOf(const Recordset& row);

}  // namespace quorvix
