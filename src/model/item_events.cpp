/*
 * Turns the writes of the two item recordsets into places before and after: the channel, the shown
 * name and the text of an item. The handlers that run ahead of a write note in deleting or
 * beforeWrite what it is about to destroy, and those that run after it pair this with what the
 * rows hold then. Follow renames the texts at once and counts names out of their old branches and
 * into their new ones. The counts reach committed only with the commit, and UpdateBranchNodes then
 * empties it into the tree.
 */
#include "model/item_events.h"

#include <unordered_set>

#include "model/editor_state.h"
#include "model/item_branches.h"
#include "model/tree_nodes.h"
#include "platform/db/json_rows.h"

namespace quorvix {

ItemEvents::ItemEvents(EditorState& state) : state(state) {
  // Both recordsets share these handlers, and with them deleting and beforeWrite, so one write
  // must be complete before the next begins.
  for (Recordset* items : {&state.ADOOPC.rsOPCItems, &state.ADOOPC.rstabOPCItems}) {
    items->WillChangeRecord.Listen(std::bind_front(&ItemEvents::ItemWillChange, this));
    items->RecordChangeComplete.Listen(std::bind_front(&ItemEvents::ItemRecordChanged, this));
    items->WillChangeRecords.Listen(std::bind_front(&ItemEvents::ItemsWillChange, this));
    items->RecordsChangeComplete.Listen(std::bind_front(&ItemEvents::ItemsChanged, this));
  }
  state.ADOOPC.OPCVars.Committed.Listen([this] { UpdateBranchNodes(); });
}

// The underlying values are those without the pending change. Their textId stays Null, because
// Follow renames texts only by the places after a write.
ItemEvents::ItemPlace ItemEvents::PlaceOf(const Recordset& item, bool underlying) const {
  const auto value = [&](const QString& field) {
    return underlying ? item.UnderlyingValue(field) : item[field];
  };
  return {.channelId = value("DeviceID"),
          .name = value(state.FieldNameFromSwitchView()),
          .textId = underlying ? Value() : TextIdOf(item)};
}

void ItemEvents::ItemWillChange(RecordChange change, const Recordset& item) {
  // A row deleted with an unsaved rename must leave the branch of its old name, under which it was
  // counted.
  if (change == RecordChange::Delete) deleting = {{*item.CurrentBookmark(), PlaceOf(item, true)}};
}

void ItemEvents::ItemRecordChanged(RecordChange change, const Recordset& item) {
  if (change == RecordChange::Delete) return FollowDeletes(item);
  ItemPlaces before;
  if (change == RecordChange::Update) before.emplace_back(*item.CurrentBookmark(), PlaceOf(item, true));
  // A trigger may have changed the row, or kept it from being written: then only the file tells.
  const ItemPlaces after = item.HasTrigger(change)
                               ? ReadPlaces({*item.CurrentBookmark()}, false)
                               : ItemPlaces{{*item.CurrentBookmark(), PlaceOf(item, false)}};
  Follow(change, before, after);
}

void ItemEvents::FollowDeletes(const Recordset& items) {
  // Emptied here, so that no later delete counts these places again.
  ItemPlaces gone = std::exchange(deleting, {});
  // A trigger may have kept rows.
  if (items.HasTrigger(RecordChange::Delete)) {
    BookmarkList rows;
    for (const auto& [row, place] : gone) rows.push_back(row);
    std::unordered_set<Bookmark> kept;
    // What can still be read was kept by the trigger, and stays counted in its branch.
    for (const auto& [row, place] : ReadPlaces(rows, false)) kept.insert(row);
    std::erase_if(gone, [&](const auto& row) { return kept.contains(row.first); });
  }
  Follow(RecordChange::Delete, gone, {});
}

// Which name matters depends on the view: a change of a name that the tree does not show moves
// nothing.
bool ItemEvents::MovesInBranches(const std::vector<int>& fields, const Recordset& items) const {
  return std::ranges::any_of(fields, [&](int field) {
    const QString& name = items.Fields()[field].name;
    return SameText(name, "DeviceID") || SameText(name, state.FieldNameFromSwitchView());
  });
}

void ItemEvents::ItemsWillChange(const RowsChange& write, const Recordset& items) {
  // The old places must be read ahead of the write, which overwrites them. Clearing first drops
  // what a write that never completed has left.
  beforeWrite.clear();
  if (write.change == RecordChange::Delete) {
    deleting = ReadPlaces(write.rows, false);
  } else if (MovesInBranches(write.fields, items)) {
    for (auto& [row, place] : ReadPlaces(write.rows, false)) beforeWrite.emplace(row, std::move(place));
  }
}

void ItemEvents::ItemsChanged(const RowsChange& write, const Recordset& items) {
  if (write.change == RecordChange::Delete) return FollowDeletes(items);
  // An update that moves no item in the branches has only texts to rename.
  const bool moves = write.change == RecordChange::Add || MovesInBranches(write.fields, items);
  const ItemPlaces after = ReadPlaces(write.rows, !moves);
  ItemPlaces before;
  if (write.change == RecordChange::Update && !moves) {
    // Equal places on both sides make Follow count nothing and only rename.
    before = after;
  } else if (write.change == RecordChange::Update) {
    // Built in the order of after, because Follow pairs the two by index. A row that was not noted
    // gets its new place as its old one, and so does not move.
    before.reserve(after.size());
    for (const auto& [row, place] : after) {
      const auto found = beforeWrite.find(row);
      before.emplace_back(row, found != beforeWrite.end() ? found->second : place);
    }
  }
  beforeWrite.clear();
  Follow(write.change, before, after);
}

void ItemEvents::Follow(RecordChange change, const ItemPlaces& before, const ItemPlaces& after) {
  if (change == RecordChange::Update) {
    std::vector<std::pair<TextOwner, Value>> texts;
    texts.reserve(after.size());
    for (const auto& [row, place] : after) {
      texts.emplace_back(TextOwner{.parentId = place.channelId.ToInt(), .name = place.name.ToText()},
                         place.textId);
    }
    state.CItemTexts.RenameTexts(texts);
  }
  // A row that is written twice moves once.
  std::unordered_set<Bookmark> counted;
  // Renaming A.x to B.x in channel 3 puts {A.x, -1} and {B.x, 1} under 3; with a dot as separator,
  // branch A loses one item and B gains one. Had the item also gone to channel 4, the second entry
  // would stand under 4.
  std::map<int, std::vector<CountedName>> moved;  // by channel
  const auto count = [&](const Value& channelId, const Value& name, int change) {
    if (!channelId.IsNull()) moved[channelId.ToInt()].push_back({name.ToText(), change});
  };
  for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    const ItemPlace* old = i < before.size() ? &before[i].second : nullptr;
    const ItemPlace* now = i < after.size() ? &after[i].second : nullptr;
    // The first pair of a row settles its move; a repeated one would count it again.
    if (!counted.insert(i < before.size() ? before[i].first : after[i].first).second) continue;
    if (old && now && old->channelId == now->channelId && old->name == now->name) continue;
    if (old) count(old->channelId, old->name, -1);
    if (now) count(now->channelId, now->name, 1);
  }
  if (!state.mConnect) return;
  for (auto& [channelId, names] : moved) {
    // The names move into the callback, since moved is gone by the time of the commit. Several
    // writes to one channel append to the same list, so the tree gets their sum.
    state.ADOOPC.OPCVars.AfterCommit([this, channelId, names = std::move(names)]() mutable {
      std::vector<CountedName>& all = committed[channelId];
      all.insert(all.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
    });
  }
}

ItemEvents::ItemPlaces ItemEvents::ReadPlaces(const BookmarkList& rows, bool withTextsOnly) const {
  ItemPlaces places;
  Connection& file = state.ADOOPC.OPCVars;
  // Whether the members have texts too matters only to reading and changing a text, not to its renaming.
  const bool hasTexts = FindField(file.Table("TpdbItems")->fields, "TextID").has_value();
  if (rows.empty() || (withTextsOnly && !hasTexts)) return places;

  // NULL stands in for a missing TextID column, so that item[3] can be read either way.
  const QString columns = "item.ID, item.DeviceID, item." + QuotedName(state.FieldNameFromSwitchView()) +
                          ", " + (hasTexts ? "item.TextID" : "NULL");
  const QString condition = withTextsOnly ? QStringLiteral(" AND item.TextID > 0") : QString();
  const auto read = [&](const Row& item) {
    places.emplace_back(item[0].ToInt64(), ItemPlace{item[1], item[2], item[3]});
  };
  // The rows are mostly a range of IDs, in some order: new rows, or those of a branch. Such a range is read
  // at the cost of one seek, and then put in the order of the list.
  BookmarkList sorted = rows;
  std::ranges::sort(sorted);
  // Rows 7, 5, 6 sort to 5, 6, 7 and pass. A gap such as 5, 7 fails, and so does a duplicate such
  // as 5, 5, which a range would answer only once.
  const bool oneRange =
      std::ranges::adjacent_find(sorted, [](Bookmark a, Bookmark b) { return b != a + 1; }) == sorted.end();
  if (!oneRange) {
    // CROSS JOIN makes SQLite walk the list and look up each item by its ID. The key of json_each
    // is the position in the list, and WHERE 1 lets the condition follow with its AND.
    file.Query("SELECT " + columns +
                   " FROM json_each(?) chosen CROSS JOIN TpdbItems item ON item.ID = chosen.value WHERE 1" +
                   condition + " ORDER BY chosen.key",
               {IdList(rows)}, read);
    return places;
  }
  file.Query("SELECT " + columns + " FROM TpdbItems item WHERE item.ID BETWEEN ? AND ?" + condition +
                 " ORDER BY item.ID",
             {sorted.front(), sorted.back()}, read);
  if (sorted == rows) return places;
  // The slot of a row is its distance from the smallest ID: 2, 0, 1 for rows 7, 5, 6. Slots of
  // rows that the query did not answer stay empty and are passed over.
  std::vector<std::optional<ItemPlace>> byId(rows.size());
  for (auto& [row, place] : places) byId[row - sorted.front()] = std::move(place);
  places.clear();
  for (const Bookmark row : rows) {
    if (const std::optional<ItemPlace>& place = byId[row - sorted.front()]) places.emplace_back(row, *place);
  }
  return places;
}

/// The writes are in the file by now, so a tree that refuses a call must not make them look failed.
void ItemEvents::UpdateBranchNodes() {
  // Since committed is emptied first, a channel whose update fails loses its counts instead of
  // adding them again after the next commit. The other channels are still updated.
  for (const auto& channel : std::exchange(committed, {})) {
    IgnoreFailure([&] {
      HostTree& tree = state.Tree();
      BranchCounts branches(FindChannelNode(tree, channel.first));
      for (const auto& [name, count] : channel.second) branches.Add(name, count);
      branches.ApplyTo(tree);
    });
  }
}

}  // namespace quorvix
