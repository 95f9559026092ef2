#pragma once

#include "model/recordset_services.h"

// Items and members are created, copied and deleted here, each together with the rows that belong to it.
// An operation on several is one transaction; if one is refused, those before it stay and the failure goes
// on to the caller. Items are written through `rsOPCItems`, so that the branch nodes follow.

namespace quorvix {

struct EditorState;

/// The ID of the channel, structure or unit class shown. Fails unless the table still has it.
int ShownParent(EditorState& state, QLatin1StringView keyPrefix, const QString& table);

/// For an item that was just added, within the same transaction. Answers its ID.
int ConnectToDefaultGroup(Recordset& item);
/// The same for new items, in their order and in one statement.
void ConnectToDefaultGroup(Connection& file, const BookmarkList& itemIds);
/// Adds an item with these values to the default group. Answers its ID; it is current in `rsOPCItems`.
int AddItem(EditorState& state, const FieldValues& values);
/// Adds an item to the channel or branch shown, named with the first free number from 0.
int AddNewItem(EditorState& state);

/// The items under the last parts of their names, as the channel shown cuts them, for pasting.
std::vector<IdNameEntry> CopyItems(EditorState& state, const BookmarkList& itemIds);
/// Copies items into the channel or branch shown, each under the name given or a "Copy of" form of it.
/// A copy has its own index text, is in the default group only, and is neither simulated nor redundant.
/// Items that no longer exist are left out.
void PasteItems(EditorState& state, const std::vector<IdNameEntry>& items);
/// The same for members and the structure shown.
void PasteStructMembers(EditorState& state, const std::vector<int>& memberIds);

/// Deletes the item with its connections, simulation, redundancy mark and index text.
void DeleteItem(EditorState& state, int itemId);
void DeleteItems(EditorState& state, const BookmarkList& itemIds);
/// Deletes the items of a channel, or those below a branch.
void DeleteAllItems(EditorState& state, const QString& nodeKey);

/// The fields of the current row with their values, but for those excluded.
FieldValues GetRecordArrays(const Recordset& row, const QStringList& excluded);

}  // namespace quorvix
