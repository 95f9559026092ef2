#include "model/item_events.h"

#include "model/editor_state.h"
#include "model/item_branches.h"
#include "model/tree_nodes.h"

namespace quorvix {

bool ItemEventsFollow(const EditorState& state, const QString& field) {
  return SameText(field, "DeviceID") || SameText(field, "TextID") ||
         state.NameFields().contains(field, Qt::CaseInsensitive);
}

ItemEvents::ItemEvents(EditorState& state) : state(state) {
  for (Recordset* items : {&state.ADOOPC.rsOPCItems, &state.ADOOPC.rstabOPCItems}) {
    items->WillChangeRecord.Listen(std::bind_front(&ItemEvents::ItemWillChange, this));
    items->RecordChangeComplete.Listen(std::bind_front(&ItemEvents::ItemRecordChanged, this));
  }
  state.ADOOPC.OPCVars.Committed.Listen([this] { UpdateBranchNodes(); });
}

void ItemEvents::ItemWillChange(RecordChange change, const Recordset& item) {
  if (change == RecordChange::Delete)
    CountAfterCommit(item["DeviceID"], item[state.FieldNameFromSwitchView()], -1);
}

void ItemEvents::ItemRecordChanged(RecordChange change, const Recordset& item) {
  if (change == RecordChange::Delete) return;

  const QString nameField = state.FieldNameFromSwitchView();
  const Value channelId = item["DeviceID"];
  const Value name = item[nameField];
  if (change == RecordChange::Update) {
    state.CItemTexts.RenameText({.parentId = channelId.ToInt(), .name = name.ToText()}, TextIdOf(item));

    const Value oldChannelId = item.UnderlyingValue("DeviceID");
    const Value oldName = item.UnderlyingValue(nameField);
    if (channelId == oldChannelId && name == oldName) return;
    CountAfterCommit(oldChannelId, oldName, -1);
  }
  CountAfterCommit(channelId, name, 1);
}

void ItemEvents::CountAfterCommit(const Value& channelId, const Value& name, int count) {
  if (!state.mConnect || channelId.IsNull()) return;
  state.ADOOPC.OPCVars.AfterCommit(
      [this, id = channelId.ToInt(), counted = CountedName{name.ToText(), count}] {
        committed[id].push_back(counted);
      });
}

void ItemEvents::CountAfterCommit(int channelId, std::vector<CountedName> names) {
  if (!state.mConnect || names.empty()) return;
  state.ADOOPC.OPCVars.AfterCommit([this, channelId, names = std::move(names)]() mutable {
    std::vector<CountedName>& counted = committed[channelId];
    counted.insert(counted.end(), std::make_move_iterator(names.begin()),
                   std::make_move_iterator(names.end()));
  });
}

/// The writes are in the file by now, so a tree that refuses a call must not make them look failed.
void ItemEvents::UpdateBranchNodes() {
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
