/*
 * Keeps a list of draft items, lets the configuration tool complete them, and finally writes the
 * usable rows to "TpdbItems". A new address goes through FillTypeInfoFromAddress, which asks the
 * tool for type, access rights and size, and then through CheckNewItemID, which sets the status
 * that WriteBackNewItems later goes by. The last address and data type are remembered to seed the
 * next row.
 */
#include "model/new_items.h"

#include "model/data_types.h"
#include "model/editor_state.h"
#include "model/node_key.h"
#include "model/record_operations.h"
#include "platform/sdk/channel_config_tool.h"

namespace quorvix {
namespace {

QString ElementTypeText(int code) {
  constexpr int flag = ChannelConfigTool::ArrayFlag;
  return CVT_Types::GetTextFromID(code > flag ? code - flag : code);
}

}  // namespace

int MyValRev(const QString& text) {
  // Only the digits 0 to 9 count, so a sign is left out: "A-5" gives 5. Without digits the slice
  // is empty and toInt fails, as it does for a number beyond an int.
  qsizetype start = text.size();
  while (start > 0 && text[start - 1] >= u'0' && text[start - 1] <= u'9') --start;
  bool isNumber = false;
  const int number = text.sliced(start).toInt(&isNumber);
  return isNumber ? number : -1;
}

QString NextItemID(const QString& itemId) {
  // The number is printed without leading zeros, so only its own digits are chopped: "DB007"
  // becomes "DB008", and "DB099" becomes "DB0100". As a qint64 it can be raised even from the
  // largest int.
  const qint64 number = MyValRev(itemId);
  return number < 0 ? itemId : itemId.chopped(QString::number(number).size()) + QString::number(number + 1);
}

NewItemList::NewItemList(EditorState& state, int channelId, ChannelConfigTool& tool, QString lastItemId)
    : state(state),
      channelId(channelId),
      Cfg(tool),
      addresses(tool.GetAddressInfo()),
      LastItemID(std::move(lastItemId)) {}

QStringList NewItemList::AllowedDataTypes(int row) const {
  QStringList types;
  IgnoreFailure([&] {
    for (const int code : Cfg.GetItemVTList(xa[row].itemId)) types << ElementTypeText(code);
  });
  return types;
}

void NewItemList::AppendRow() {
  const QString itemId = LastItemID.trimmed().isEmpty() ? addresses.value(0) : NextItemID(LastItemID);
  NewItem item = FillTypeInfoFromAddress({itemId, LastDataType});
  // The tool's answer has replaced the type by now, so the remembered one is put back; access
  // rights and size stay as the tool gave them.
  if (!LastDataType.isEmpty()) item.dataType = LastDataType;
  xa.push_back(item);
  CheckNewItemID(static_cast<int>(xa.size()) - 1);
}

void NewItemList::SetItemID(int row, const QString& itemId) {
  LastItemID = itemId;
  // Built anew from address and type, so that access rights and size of the former address do not
  // linger.
  xa[row] = FillTypeInfoFromAddress({itemId, xa[row].dataType});
  SetDataType(row, xa[row].dataType);
}

void NewItemList::SetDataType(int row, const QString& dataType) {
  xa[row].dataType = LastDataType = dataType;
  CheckNewItemID(row);
}

void NewItemList::RefreshDataType(int row) {
  xa[row].dataType = LastDataType = FillTypeInfoFromAddress(xa[row]).dataType;
}

/// For an address that the tool does not know, the data type is "not defined".
NewItem NewItemList::FillTypeInfoFromAddress(NewItem item) {
  int code = DataTypeCode::NotDefined;
  // The tool is given the row's present type before it is asked about the address. If that query
  // fails, code is still NotDefined and the size stays as passed in.
  Cfg.VariantType = CVT_Types::GetIDFromText(item.dataType);
  IgnoreFailure([&] {
    code = Cfg.GetVTFromAddress(item.itemId, item.accessRights);
    item.fieldSize = Cfg.ArraySize();
  });
  item.dataType = ElementTypeText(code);
  return item;
}

void NewItemList::CheckNewItemID(int row) {
  NewItem& item = xa[row];
  const auto isTwin = [&](const NewItem& other) {
    return &other != &item && SameText(other.itemId, item.itemId);
  };
  // Tested first, because this status keeps a row from being written, while an unknown type does
  // not. When two rows are set to "A1" in turn, the second is marked and the first is still
  // written.
  if (ChannelHas(item.itemId) || std::ranges::any_of(xa, isTwin)) {
    item.status = NewItemStatus::ItemIdInUse;
  } else if (CVT_Types::GetIDFromText(item.dataType) == DataTypeCode::NotDefined) {
    item.status = NewItemStatus::UnknownDataType;
  } else {
    item.status = NewItemStatus::Correct;
  }
}

bool NewItemList::ChannelHas(const QString& itemId) const {
  Recordset items(state.ADOOPC.OPCVars, "TpdbItems", LockType::ReadOnly);
  const QString index = state.switchview == AliasOn ? "UniqueName" : "UniqueItemAccess";
  bool found = false;
  // If the lookup fails, found stays false and the address counts as free.
  IgnoreFailure([&] { found = OpenRecordset(items).Seek(index, {itemId, channelId}); });
  return found;
}

void NewItemList::WriteBackNewItems() {
  ShownParent(state, ChannelPrefix, "TpdbDevices");  // another program may have deleted it meanwhile
  WriteRun(state.ADOOPC.OPCVars, xa, [this](const NewItem& item) {
    if (item.status == NewItemStatus::ItemIdInUse || item.itemId.trimmed().isEmpty()) return;

    FieldValues values{{"DeviceID", channelId},
                       {"Name", item.itemId},
                       {"ItemAccess", item.itemId},
                       {"DataType", CVT_Types::GetIDFromText(item.dataType)},
                       {"FieldSize", item.fieldSize}};
    // With no rights named, the field is left out rather than written as 0.
    if (item.accessRights != 0) values.push_back({"AccessRights", item.accessRights});
    AddItem(state, values);
  });
}

}  // namespace quorvix
