#include "exchange/browse_write_back.h"

#include "model/editor_state.h"
#include "model/node_key.h"
#include "model/record_operations.h"
#include "model/recordset_services.h"
#include "platform/db/transaction.h"
#include "services/texts.h"

namespace quorvix {
namespace {

BrowsedItems ReadExistingItems(EditorState& state, int channelId) {
  BrowsedItems items;
  state.ADOOPC.OPCVars.Query(
      "SELECT ItemAccess, Name, DataType, AccessRights, FieldSize, AccessPath, StructID FROM TpdbItems "
      "WHERE DeviceID = ? ORDER BY " +
          state.FieldNameFromSwitchView(),
      {channelId}, [&](const Row& row) {
        items.push_back({.ItemID = row[0].ToText(),
                         .Name = row[1].ToText(),
                         .Parameters = {row[2].ToInt(), row[3].ToInt(), row[4].ToInt(), row[5].ToText()},
                         .IsStructure = row[6].ToInt() != 0});
      });
  return items;
}

/// Adds and updates through a recordset of its own, which raises no record events: rebuilding the channel's
/// node once is cheaper than following every item.
class WriteBack {
 public:
  WriteBack(EditorState& state, OPCItemBrowser& browser, int channelId)
      : state(state), browser(browser), channelId(channelId) {}

  /// The questions come first, so that the items and the channel's mark land in one transaction. A refused
  /// item ends the write-back: the items before it stay, and the channel is not marked.
  void Run(const AskAboutItem& ask) {
    browser.StopBrowse();
    const BrowsedItems agreed = Agreed(browser.InconsistentItems(), ask);

    Transaction writeBack(state.ADOOPC.OPCVars);
    try {
      ShownParent(state, ChannelPrefix, "TpdbDevices");  // another program may have deleted it meanwhile
      rows.Open();
      RunPhase(Text::BrowseAddNew, browser.NewItems(), &WriteBack::Add, &WriteBack::AddAll);
      RunPhase(Text::BrowseDeleteUnselected, browser.DeletedItems(), &WriteBack::Delete);
      RunPhase(Text::BrowseUpdateInconsistent, agreed, &WriteBack::Update, &WriteBack::UpdateAll);
    } catch (const Error&) {
      writeBack.CommitBeforeFailure();
      throw;
    }
    MarkAsBrowsed();
    writeBack.Commit();
  }

 private:
  /// A phase that can write all its objects at once tries that first.
  template <typename Objects, typename Write>
  void RunPhase(Text caption, const Objects& objects, Write write,
                bool (WriteBack::*writeAll)(const Objects&) = nullptr) {
    if (objects.empty()) return;
    browser.SetProgressText(GetResourceText(caption));
    browser.SetProgressMax(static_cast<int>(objects.size()) - 1);
    std::function<bool()> all;
    if (writeAll) {
      all = [&] {
        if (!(this->*writeAll)(objects)) return false;
        for (auto left = std::ssize(objects); left > 0; --left) browser.ProgressStep();
        return true;
      };
    }
    WriteRun(state.ADOOPC.OPCVars, objects, all, [&](const auto& object) {
      (this->*write)(object);
      browser.ProgressStep();
    });
  }

  /// The items and their connections in one statement each, unless the file might refuse one of them.
  bool AddAll(const BrowsedItems& items) {
    std::vector<Row> values;
    values.reserve(items.size());
    for (const BrowsedItem& item : items) values.push_back(ValuesOf(item));
    const std::optional<BookmarkList> added = rows.AddRows(FieldNames(), values);
    if (!added) return false;
    ConnectToDefaultGroup(state.ADOOPC.OPCVars, *added);
    return true;
  }

  /// The differing items in one statement, if each is found under its name just as it is written. The key
  /// stands first, and then all fields but the channel, which an item keeps.
  bool UpdateAll(const BrowsedItems& items) {
    std::vector<Row> values;
    values.reserve(items.size());
    for (const BrowsedItem& item : items) {
      Row row = ValuesOf(item);
      row.erase(row.begin());
      row.insert(row.begin(), {NameOf(item), channelId});
      values.push_back(std::move(row));
    }
    return rows.UpdateRowsByKey("UniqueName", FieldNames().sliced(1), values);
  }

  void Add(const BrowsedItem& item) {
    rows.AddNew(FieldValuesOf(item));
    ConnectToDefaultGroup(rows);
  }

  void Delete(const QString& name) {
    if (Seek(name)) DeleteItem(state, rows["ID"].ToInt());
  }

  void Update(const BrowsedItem& item) {
    if (!Seek(NameOf(item))) {
      throw Error(ErrorCode::RowDeleted, FilledText(Text::ObjectDeleted, {NameOf(item)}));
    }
    rows.Update(FieldValuesOf(item));
  }

  /// Its server can no longer be changed in its dialog.
  void MarkAsBrowsed() {
    Recordset& channels = OpenRecordset(state.ADOOPC.rsOPCDevices);
    if (channels.MoveTo(channelId)) channels.Update({{QStringLiteral("IsBrowsed"), true}});
  }

  BrowsedItems Agreed(const BrowsedItems& items, const AskAboutItem& ask) const {
    BrowsedItems agreed;
    auto answer = UpdateAnswer::Yes;
    for (const BrowsedItem& item : items) {
      if (answer == UpdateAnswer::Yes || answer == UpdateAnswer::No) answer = ask(NameOf(item));
      if (answer == UpdateAnswer::Yes || answer == UpdateAnswer::YesToAll) agreed.push_back(item);
    }
    return agreed;
  }

  bool Seek(const QString& name) { return rows.Seek("UniqueName", {name, channelId}); }

  const QString& NameOf(const BrowsedItem& item) const {
    return state.switchview == AliasOn ? item.Name : item.ItemID;
  }

  /// What a browsed item writes, in the order of FieldNames: the channel first.
  Row ValuesOf(const BrowsedItem& item) const {
    return {channelId,
            NameOf(item),
            item.ItemID,
            item.Parameters.AccessPath,
            StoredDataType(item.Parameters.DataType),
            item.Parameters.AccessRights,
            item.Parameters.FieldSize};
  }

  static const QStringList& FieldNames() {
    static const QStringList names{"DeviceID", "Name",         "ItemAccess", "AccessPath",
                                   "DataType", "AccessRights", "FieldSize"};
    return names;
  }

  FieldValues FieldValuesOf(const BrowsedItem& item) const {
    const Row values = ValuesOf(item);
    FieldValues fields;
    for (size_t i = 0; i < values.size(); ++i) fields.push_back({FieldNames()[i], values[i]});
    return fields;
  }

  EditorState& state;
  OPCItemBrowser& browser;
  int channelId;
  Recordset rows{state.ADOOPC.OPCVars, "TpdbItems"};
};

}  // namespace

bool InitItemBrowser(EditorState& state, OPCItemBrowser& browser) {
  const int channelId = GetIDFromNodeKey(state.PID);
  Recordset& channel = OpenRecordset(state.ADOOPC.rsOPCDevices);
  if (!channel.Find("ID", channelId)) return false;

  ItemBrowserSetup setup{.Server = OPCServerAddress::Parse(channel["ProgID"].ToText()),
                         .UseAliases = state.switchview == AliasOn,
                         .ExistingItems = ReadExistingItems(state, channelId),
                         .LanguageID = state.dblangs.DeveloperLanguage};
  if (const QString separator = channel["HierarchBrowseSeparator"].ToText(); !separator.isEmpty()) {
    setup.BrowseSeparator = separator.front();
  }
  browser.SetUp(std::move(setup));
  return true;
}

void WriteBackBrowsedItems(EditorState& state, OPCItemBrowser& browser, const AskAboutItem& ask) {
  const int channelId = GetIDFromNodeKey(state.PID);
  const auto refreshNode = [&] {
    if (state.mConnect) state.mConnect->RefreshDeviceNode(channelId);
  };
  try {
    WriteBack(state, browser, channelId).Run(ask);
  } catch (const Error&) {
    IgnoreFailure(refreshNode);
    throw;
  }
  refreshNode();
}

}  // namespace quorvix
