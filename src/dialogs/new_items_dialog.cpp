#include "dialogs/new_items_dialog.h"

#include <QBoxLayout>
#include <QPushButton>

#include "editor/editor_window.h"
#include "editor/value_lists.h"
#include "model/new_items.h"
#include "model/node_key.h"
#include "platform/sdk/channel_config_tool.h"
#include "platform/ui/wait_pointer.h"
#include "services/help.h"
#include "services/messages.h"

namespace quorvix {
namespace {

enum Column { ItemIdColumn, DataTypeColumn, AccessColumn, FieldSizeColumn };

constexpr int ItemIdWidthInTwips = 3300;
constexpr int HeightInLines = 18;

ValueList TextChoices(const QStringList& texts) {
  ValueList list{.presentation = Presentation::ComboBox};
  for (const QString& text : texts) list.items.push_back({text, text});
  return list;
}

RowColors ColorsOf(NewItemStatus status) {
  switch (status) {
    case NewItemStatus::ItemIdInUse: return {Qt::red, Qt::white};
    case NewItemStatus::UnknownDataType: return {Qt::yellow, Qt::black};
    case NewItemStatus::Correct: break;
  }
  return {};
}

QString CurrentItemID(const Recordset& items) {
  return items.HasCurrentRow() ? items["ItemAccess"].ToText() : QString();
}

void ReportNotStarted(Text reason) {
  ShowMessageBox(reason);
  ShowMessageBox(Text::NewItemsInitFailed);
}

}  // namespace

FNewItemVAZUR::FNewItemVAZUR(NewItemList& list, QWidget* owner)
    : Dialog(owner, Text::NewItemsTitle, HelpContext::Channels), tdb(new DataGrid), items(list) {
  auto* append = new QPushButton(GetResourceText(Text::MenuItemNew) + " (F8)");
  append->setAutoDefault(false);
  body->addWidget(tdb);
  body->addWidget(append, 0, Qt::AlignLeft);
  On(append, &QPushButton::clicked, [this] { AppendRow(); });
  DefineColumns();

  tdb->UnboundColumnFetch = [this](Bookmark row, int column) {
    return CellValue(static_cast<int>(row), column);
  };
  tdb->FetchRowStyle = [this](Bookmark row) { return ColorsOf(items.xa[row].status); };
  tdb->AfterColUpdate = std::bind_front(&FNewItemVAZUR::StoreCell, this);
  tdb->RowColChange = [this] { OfferDataTypes(); };
  tdb->ButtonClick = [this](int column) {
    if (column != DataTypeColumn) return;
    items.RefreshDataType(tdb->CurrentRow());
    OfferDataTypes();
  };
  tdb->KeyDown = [this](KeyStroke& key) {
    if (!key.Is(Qt::Key_F8)) return;
    key.Consume();
    AppendRow();
  };
}

void FNewItemVAZUR::DefineColumns() {
  ValueList addresses = TextChoices(items.ProposedAddresses());
  addresses.allowsOthers = true;
  tdb->SetColumns({
      {.Caption = GetResourceText(Text::NewItemsColumnItemID), .ValueItems = addresses},
      {.Caption = GetResourceText(Text::NewItemsColumnDataType), .ValueItems = TextChoices({})},
      {.Caption = GetResourceText(Text::NewItemsColumnAccessRights), .ValueItems = AccessRightsValueItems()},
      {.Caption = GetResourceText(Text::NewItemsColumnFieldSize)},
  });

  GridSplit& split = tdb->ScrollingSplit();
  split.SetWidth(ItemIdColumn, ItemIdWidthInTwips);
  const int line = fontMetrics().height();
  tdb->setMinimumSize(split.PreferredWidth() + 3 * line, HeightInLines * line);  // with room for a scroll bar
}

Value FNewItemVAZUR::CellValue(int row, int column) const {
  const NewItem& item = items.xa[row];
  switch (column) {
    case ItemIdColumn: return item.itemId;
    case DataTypeColumn: return item.dataType;
    case AccessColumn: return item.accessRights == 0 ? Value() : item.accessRights;
    default: return item.fieldSize;
  }
}

void FNewItemVAZUR::StoreCell(int column, const Value& value) {
  const int row = tdb->CurrentRow();
  switch (column) {
    case ItemIdColumn:
      items.SetItemID(row, value.ToText());
      OfferDataTypes();
      break;
    case DataTypeColumn: items.SetDataType(row, value.ToText()); break;
    case AccessColumn: items.xa[row].accessRights = value.ToInt(); break;
    default:
      items.xa[row].fieldSize =
          FieldInfo{tdb->Column(column).Caption, FieldType::Integer}.Accept(value).ToInt();
  }
}

/// The column has one list, which is that of the current row.
void FNewItemVAZUR::OfferDataTypes() {
  tdb->EditColumn(DataTypeColumn).ValueItems = TextChoices(items.AllowedDataTypes(tdb->CurrentRow()));
}

void FNewItemVAZUR::AppendRow() {
  if (!tdb->Update()) return;
  items.AppendRow();
  tdb->SetRowCount(static_cast<int>(items.xa.size()));
  tdb->MoveToRow(tdb->RowCount() - 1);
  tdb->SetCol(ItemIdColumn);
  tdb->setFocus();
  OfferDataTypes();
}

bool FNewItemVAZUR::Validate() {
  return tdb->Update();
}

void ShowNewItemDialog(frmtabgridOPC& window) {
  const int channelId = GetIDFromNodeKey(window.PID);
  const QString progId =
      window.ADOOPC.OPCVars.QueryValue("SELECT ProgIDConfigTool FROM TpdbDevices WHERE ID = ?", {channelId})
          .ToText();

  std::unique_ptr<ChannelConfigTool> tool;
  if (!IgnoreFailure([&] { tool = CreateComponent<ChannelConfigTool>(progId); }))
    return ReportNotStarted(Text::ConfiguratorMissing);

  std::optional<NewItemList> items;
  if (!IgnoreFailure(
          [&] { items.emplace(window, channelId, *tool, CurrentItemID(window.ADOOPC.rstabOPCItems)); }))
    return ReportNotStarted(Text::ConfiguratorLacksItems);

  if (!FNewItemVAZUR(*items, &window).ShowModal()) return;
  try {
    const WaitPointer wait;
    items->WriteBackNewItems();
  } catch (const Error& error) {
    ShowFailure(Text::NewItemsWriteBackFailed, error);
  }
}

}  // namespace quorvix
