#include "platform/ui/data_grid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTextDocument>

#include <numeric>

#include "platform/core/language.h"
#include "platform/core/numbers.h"
#include "platform/ui/value_popup.h"

namespace quorvix {
namespace {

void SetBackground(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, color);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace

/// Answers the splits from the grid's state; it holds nothing of its own.
class DataGrid::Model : public QAbstractTableModel {
 public:
  explicit Model(DataGrid& grid) : QAbstractTableModel(&grid), grid(grid) {}

  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }

  int rowCount(const QModelIndex&) const override { return grid.RowCount(); }
  int columnCount(const QModelIndex&) const override { return grid.ColumnCount(); }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return grid.Column(section).Caption;
    return grid.RowBookmark(section) == grid.CurrentBookmark() ? "►" : "";
  }

  QVariant data(const QModelIndex& cell, int role) const override {
    try {
      if (cell.isValid()) return Data(grid.RowBookmark(cell.row()), cell.column(), role);
    } catch (const Error& error) {
      if (error.Code() == ErrorCode::Busy) grid.retryTimer.start();
    }
    return {};
  }

 private:
  QVariant Data(Bookmark row, int index, int role) const {
    constexpr int MaxShownLength = 1000;
    const GridColumn& column = grid.Column(index);
    const bool isCheckBox = column.ValueItems.presentation == Presentation::CheckBox;
    const auto isCurrent = [&] { return row == grid.CurrentBookmark() && index == grid.Col(); };
    const auto color = [&](QColor RowColors::*which) {
      const QColor chosen = grid.FetchRowStyle ? grid.FetchRowStyle(row).*which : QColor();
      return chosen.isValid() ? QVariant(chosen) : QVariant();
    };

    switch (role) {
      case Qt::DisplayRole:
        return isCheckBox ? QString() : grid.CellText(row, index).left(MaxShownLength).replace('\n', ' ');
      case Qt::CheckStateRole:
        if (!isCheckBox) return {};
        return grid.CellValue(row, index).ToBool() ? Qt::Checked : Qt::Unchecked;
      case Qt::ToolTipRole: {
        const QString tip = grid.FetchCellTips ? grid.FetchCellTips(row).remove('\r') : QString();
        return tip.isEmpty() ? tip : Qt::convertFromPlainText(tip);
      }
      case Qt::BackgroundRole: return color(&RowColors::background);
      case Qt::ForegroundRole: return color(&RowColors::text);
      case RowSelectedRole: return grid.selection.Contains(row);
      case CurrentCellRole: return isCurrent();
      case CellButtonRole:
        return column.HasButton() && isCurrent() ? QVariant::fromValue(column.ButtonPicture) : QVariant();
      default: return {};
    }
  }

  DataGrid& grid;
};

DataGrid::DataGrid(int splitCount, QWidget* parent)
    : QFrame(parent),
      model(new Model(*this)),
      splitter(new QSplitter(this)),
      editBox(new QLineEdit(this)),
      popup(new ValuePopup(this)) {
  setFrameShape(StyledPanel);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(splitter);
  editBox->hide();

  for (int i = 0; i < splitCount; ++i) splits.push_back(new GridSplit(*model, this));
  if (splitCount > 1) AddFixedSplit();
  splitter->addWidget(&ScrollingSplit());
  if (splitCount > 1) SetUpSplitterBar();

  followTimer.setSingleShot(true);
  connect(&followTimer, &QTimer::timeout, this, [this] { IgnoreFailure([this] { FollowRecordset(); }); });

  // So soon that the connection still knows the file to be busy, and does not wait for it again.
  constexpr int RetryInterval = 150;
  retryTimer.setSingleShot(true);
  retryTimer.setInterval(RetryInterval);
  connect(&retryTimer, &QTimer::timeout, this, &DataGrid::Repaint);
  ConnectInput();
}

DataGrid::~DataGrid() {
  if (source) source->CurrentRowChanged.Leave();
  // Before the members are gone that their last events would reach.
  editBox->removeEventFilter(this);
  for (GridSplit* split : splits) split->LayoutChanged = nullptr;
  delete editBox;
  delete splitter;
}

void DataGrid::AddFixedSplit() {
  GridSplit& fixed = Splits(0);
  GridSplit& scrolling = ScrollingSplit();
  fixed.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed.horizontalHeader()->setStretchLastSection(true);
  scrolling.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scrolling.verticalHeader()->hide();

  // The fixed split leaves room where the other has its scroll bar, so that both show the same rows.
  auto* holder = new QWidget;
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, scrolling.horizontalScrollBar()->sizeHint().height());
  layout->addWidget(&fixed);
  splitter->addWidget(holder);

  connect(fixed.verticalScrollBar(), &QScrollBar::valueChanged, scrolling.verticalScrollBar(),
          &QScrollBar::setValue);
  connect(scrolling.verticalScrollBar(), &QScrollBar::valueChanged, fixed.verticalScrollBar(),
          &QScrollBar::setValue);
}

void DataGrid::SetUpSplitterBar() {
  constexpr int BarWidth = 3;
  splitter->setHandleWidth(BarWidth);
  splitter->setStretchFactor(1, 1);
  splitter->setCollapsible(1, false);
  splitter->widget(0)->setMinimumWidth(1);
  ScrollingSplit().setMinimumWidth(1);
  SetBackground(*splitter->handle(1), palette().color(QPalette::Mid));

  connect(splitter, &QSplitter::splitterMoved, this, [this] {
    SetBackground(*splitter->handle(1), Qt::black);
    Splits(0).KeepShownWidths();
    PlaceEditBox();
  });
}

void DataGrid::FitFixedSplit() {
  const int fixedWidth = Splits(0).PreferredWidth();
  if (SplitCount() > 1)
    splitter->setSizes({fixedWidth, std::max(1, splitter->width() - fixedWidth - splitter->handleWidth())});
}

void DataGrid::SetColumns(std::vector<GridColumn> newColumns) {
  CloseEditBox();
  model->Reset([&] { columns = std::move(newColumns); });
  currentColumn = -1;
  for (GridSplit* split : splits) split->ResetColumns(split == splits.back());
}

GridColumn& DataGrid::EditColumn(int column) {
  Repaint();
  return columns.at(column);
}

std::optional<int> DataGrid::FindColumn(const QString& key) const {
  const auto column =
      std::ranges::find_if(columns, [&](const GridColumn& each) { return SameText(each.Key(), key); });
  return column == columns.end() ? std::nullopt : std::optional<int>(column - columns.begin());
}

int DataGrid::ColumnIndex(const QString& key) const {
  if (const std::optional<int> column = FindColumn(key)) return *column;
  throw Error(ErrorCode::MissingField,
              InUserLanguage("Die Tabelle hat keine Spalte '%1'", "The grid has no column '%1'").arg(key));
}

void DataGrid::WidenToContents() {
  for (int column = 0; column < ColumnCount(); ++column) {
    QStringList texts;
    for (const ValueItem& item : columns[column].ValueItems.items) texts << item.display;
    ScrollingSplit().WidenToFit(column, texts, columns[column].HasButton());
  }
}

std::vector<int> DataGrid::VisibleColumns() const {
  std::vector<int> visible;
  for (const GridSplit* split : splits)
    std::ranges::copy(split->VisibleColumns(), std::back_inserter(visible));
  return visible;
}

GridSplit& DataGrid::SplitOf(int column) const {
  return column >= 0 && Splits(0).Visible(column) ? Splits(0) : ScrollingSplit();
}

void DataGrid::SetDataSource(Recordset* recordset) {
  if (source) source->CurrentRowChanged.Leave();
  source = recordset;
  if (source) {
    // Cheap on purpose: a command may move the recordset over every row before the grid is seen again.
    source->CurrentRowChanged.Listen([this] {
      if (!rowCache.empty()) rowCache.clear();
      if (!followTimer.isActive()) followTimer.start();
    });
  }
  ReBind();
}

void DataGrid::SetRowCount(int count) {
  auto list = std::make_shared<BookmarkList>(count);
  std::iota(list->begin(), list->end(), 0);
  unboundRow = std::clamp(unboundRow, 0, std::max(0, count - 1));
  ShowRows(std::move(list));
  ShowCurrentCell();
}

void DataGrid::ShowRows(std::shared_ptr<const BookmarkList> list) {
  CloseEditBox();
  popup->hide();
  ClearSelection();
  if (list->size() == rows->size()) {
    rows = std::move(list);
  } else {
    model->Reset([&] { rows = std::move(list); });
    for (GridSplit* split : splits) split->doItemsLayout();
  }
  Refresh();
}

void DataGrid::ReBind() {
  ReBind({.current = source ? source->CurrentBookmark() : std::nullopt});
  ShowCurrentCell();
}

void DataGrid::ReBind(const GridPlace& place) {
  const bool hasRows = source && source->IsOpen();
  try {
    ShowRows(hasRows ? source->Bookmarks() : std::make_shared<BookmarkList>());
  } catch (const Error&) {
    ShowRows(std::make_shared<BookmarkList>());
    throw;
  }
  if (rows->empty()) return;

  if (!place.selection.empty()) {
    std::unordered_set<Bookmark> gone(place.selection.begin(), place.selection.end());
    for (const Bookmark row : *rows) gone.erase(row);
    for (const Bookmark row : place.selection) {
      if (!gone.contains(row)) selection.Add(row);
    }
  }
  const int row = place.current ? RowOf(*place.current) : -1;
  MakeCurrent(row >= 0 ? row : std::clamp(place.row, 0, RowCount() - 1));
  shownBookmark = CurrentBookmark();
  ScrollingSplit().verticalScrollBar()->setValue(place.topRow);
}

GridPlace DataGrid::Place() const {
  const int row = CurrentRow();
  return {CurrentBookmark(), row >= 0 ? row : rowHint, ScrollingSplit().verticalScrollBar()->value(),
          SelBookmarks()};
}

void DataGrid::Requery() {
  const GridPlace place = Place();
  if (source->IsOpen()) source->Requery();
  ReBind(place);
}

/// Catches up with what the program has done to the recordset since the grid last looked.
void DataGrid::FollowRecordset() {
  if (!source || detached) return;
  if (source->IsOpen() ? source->Bookmarks() != rows : !rows->empty()) {
    const bool moved = CurrentBookmark() != shownBookmark;
    ReBind(Place());
    if (moved) ShowCurrentCell();
  } else if (CurrentBookmark() != shownBookmark) {
    ShowCurrentCell();
  }
  Repaint();
}

void DataGrid::Refresh() {
  rowCache.clear();
  Repaint();
}

void DataGrid::Repaint() {
  for (GridSplit* split : splits) {
    split->viewport()->update();
    split->verticalHeader()->viewport()->update();
    split->horizontalHeader()->viewport()->update();
  }
}

int DataGrid::RowOf(Bookmark bookmark) const {
  if (rowHint >= RowCount() || (*rows)[rowHint] != bookmark) {
    const auto place = std::ranges::find(*rows, bookmark);
    if (place == rows->end()) return -1;
    rowHint = static_cast<int>(place - rows->begin());
  }
  return rowHint;
}

std::optional<Bookmark> DataGrid::CurrentBookmark() const {
  if (source) return source->CurrentBookmark();
  return rows->empty() ? std::nullopt : std::optional<Bookmark>(unboundRow);
}

int DataGrid::CurrentRow() const {
  const std::optional<Bookmark> current = CurrentBookmark();
  return current ? RowOf(*current) : -1;
}

int DataGrid::Col() const {
  if (currentColumn >= 0 && SplitOf(currentColumn).Visible(currentColumn)) return currentColumn;
  const std::vector<int> visible = VisibleColumns();
  return visible.empty() ? -1 : visible.front();
}

QModelIndex DataGrid::CurrentCell() const {
  return model->index(CurrentRow(), Col());
}

void DataGrid::MakeCurrent(int row) {
  rowHint = unboundRow = row;
  if (source) source->MoveTo(RowBookmark(row));
}

void DataGrid::ShowCurrentCell() {
  shownBookmark = CurrentBookmark();
  if (const QModelIndex cell = CurrentCell(); cell.isValid() && isVisible())
    SplitOf(cell.column()).scrollTo(cell);
  Repaint();
}

bool DataGrid::SetCol(int column) {
  if (!CommitEdit()) return false;
  currentColumn = column;
  ShowCurrentCell();
  return true;
}

bool DataGrid::MoveToRow(int row) {
  return !rows->empty() && MoveToBookmark(RowBookmark(rowHint = std::clamp(row, 0, RowCount() - 1)));
}

bool DataGrid::MoveToBookmark(Bookmark bookmark) {
  if (bookmark != CurrentBookmark()) {
    if (!Update()) return false;
    const int row = RowOf(bookmark);
    if (row < 0) return false;
    MakeCurrent(row);
    if (!CurrentBookmark()) {
      // Another program has deleted the row; the key or click was not meant for the one that takes its place.
      Requery();
      return false;
    }
  }
  ShowCurrentCell();
  return true;
}

void DataGrid::Select(Bookmark row) {
  selection.Add(row);
  Repaint();
}

void DataGrid::SelectAll() {
  ClearSelection();
  for (const Bookmark row : *rows) selection.Add(row);
}

void DataGrid::ClearSelection() {
  selection.Clear();
  Repaint();
}

const std::optional<Row>& DataGrid::CachedRow(Bookmark row) const {
  constexpr size_t MaxCachedRows = 512;
  if (const auto cached = rowCache.find(row); cached != rowCache.end()) return cached->second;
  if (rowCache.size() >= MaxCachedRows) rowCache.clear();
  return rowCache.emplace(row, source->ReadRow(row)).first->second;
}

Value DataGrid::FieldValue(Bookmark row, QAnyStringView field) const {
  const int index = source->FieldIndex(field);
  if (row == CurrentBookmark() && source->HasPendingChange()) return source->ValueAt(index);
  const std::optional<Row>& values = CachedRow(row);
  return values ? values->at(index) : Value();
}

Value DataGrid::CellValue(Bookmark row, int column) const {
  const QString& field = Column(column).DataField;
  if (field.isEmpty()) return UnboundColumnFetch ? UnboundColumnFetch(row, column) : Value();
  return source->HasField(field) ? FieldValue(row, field) : Value();
}

QString DataGrid::CellText(Bookmark row, int column) const {
  const GridColumn& definition = Column(column);
  const Value value = CellValue(row, column);
  if (definition.FormatEvent && FormatText) return FormatText(row, column, value);
  if (const auto entry = definition.ValueItems.Find(value))
    return definition.ValueItems.items[*entry].display;

  const bool isSingle = value.IsDouble() && !definition.DataField.isEmpty() &&
                        source->Field(definition.DataField).type == FieldType::Single;
  return isSingle ? RegionalNumber(value.ToDouble(), SingleDigits) : value.ToText();
}

Value DataGrid::CellValue(int column) const {
  const std::optional<Bookmark> row = CurrentBookmark();
  return row ? CellValue(*row, column) : Value();
}

QString DataGrid::CellText(int column) const {
  const std::optional<Bookmark> row = CurrentBookmark();
  return row ? CellText(*row, column) : QString();
}

DetachedGrid::DetachedGrid(DataGrid& grid)
    : grid(grid), place(grid.Place()), wasDetached(std::exchange(grid.detached, true)) {}

DetachedGrid::~DetachedGrid() {
  grid.detached = wasDetached;
  IgnoreFailure([this] { grid.ReBind(place); });
}

}  // namespace quorvix
