/*
 * Lets the user sort grid columns into hidden and shown ones, and turns the result back into
 * visibility and order. FillColumnLists reads the grid's scrolling split into the two lists,
 * buttons and double clicks change only the lists through MoveColumnEntry, and ApplyColumnLists
 * writes the chosen list to a grid. Entries carry nothing but a caption, so columns are found
 * again by comparing captions.
 */
#include "dialogs/column_lists.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "platform/ui/data_grid.h"
#include "services/settings_store.h"
#include "services/texts.h"

namespace quorvix {
namespace {

struct MoveButton {
  ColumnMove move;
  const char* key;
  Qt::ArrowType arrow;
  const char* toolTip;
};

constexpr MoveButton MoveButtons[] = {
    {ColumnMove::Add, "btnAdd", Qt::RightArrow, "Variable hinzufügen"},
    {ColumnMove::Delete, "btnDel", Qt::LeftArrow, "Variable entfernen"},
    {ColumnMove::Up, "btnUp", Qt::UpArrow, "Variable nach oben"},
    {ColumnMove::Down, "btnDn", Qt::DownArrow, "Variable nach unten"},
};

/// That column's caption depends on the kind of the channel shown.
bool IsItemIdColumn(const QString& caption) {
  return caption == GetResourceText(Text::ItemColumnItemID) ||
         caption == GetResourceText(Text::ItemColumnAddress);
}

// Either caption of the item ID column matches the other, so an entry listed under one still finds
// the column when the grid shows the other.
bool IsSameColumn(const QString& caption, const QString& entry) {
  return caption == entry || (IsItemIdColumn(caption) && IsItemIdColumn(entry));
}

std::optional<int> SelectedRow(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? std::nullopt : std::optional(list.row(selected.front()));
}

void SelectRow(QListWidget& list, int row) {
  list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

/// So that the entry that shows the focus frame can be moved at once.
void SelectFirstUnlessSelected(QListWidget& list) {
  if (!SelectedRow(list) && list.count() > 0) SelectRow(list, 0);
}

// Moves the selected entry to the end of the other list and selects its successor, so that
// repeated clicks move one entry after another. Taking row 2 of 3 leaves 2 entries, and min(2, 1)
// selects the new last row; an emptied list gets row -1, which means no selection.
void Transfer(QListWidget& from, QListWidget& to) {
  const std::optional<int> row = SelectedRow(from);
  if (!row) return;
  to.addItem(from.takeItem(*row));
  to.scrollToBottom();
  SelectRow(from, std::min(*row, from.count() - 1));
}

void Shift(QListWidget& list, int step) {
  const std::optional<int> row = SelectedRow(list);
  // item() gives null for a row outside the list, which stops the first entry from going up and
  // the last from going down.
  if (!row || !list.item(*row + step)) return;
  list.insertItem(*row + step, list.takeItem(*row));
  SelectRow(list, *row + step);
}

}  // namespace

ColumnLists::ColumnLists(const QString& existingCaption, const QString& chosenCaption) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins({});
  const auto place = [&](int column, const QString& caption, QListWidget* list, ColumnMove onDoubleClick) {
    auto* label = new QLabel(caption);
    label->setBuddy(list);
    layout->addWidget(label, 0, column);
    layout->addWidget(list, 1, column);
    connect(list, &QListWidget::doubleClicked, this, [=, this] { MoveColumnEntry(onDoubleClick); });
  };

  place(0, existingCaption, lstExist, ColumnMove::Add);
  auto* buttons = new QVBoxLayout;
  layout->addLayout(buttons, 1, 1);
  buttons->addStretch();
  for (const MoveButton& each : MoveButtons) {
    auto* button = new QToolButton;
    button->setObjectName(each.key);
    button->setArrowType(each.arrow);
    button->setToolTip(each.toolTip);
    connect(button, &QToolButton::clicked, this, [this, move = each.move] { MoveColumnEntry(move); });
    buttons->addWidget(button);
  }
  buttons->addStretch();
  place(2, chosenCaption, lstChoosed, ColumnMove::Delete);
}

// Appends without clearing, so a second call would list the columns twice.
void ColumnLists::FillColumnLists(const DataGrid& grid, const CInit& inits, const QString& columnsKey) {
  const auto list = [&](QListWidget* entries, const GridColumn& column) {
    // With the key "Cols" and a column "Name", the entry looked for is Cols("Name").AllowSizing.
    if (inits.ParamExist(QString(R"(%1("%2").AllowSizing)").arg(columnsKey, column.Key())))
      entries->addItem(column.Caption);
  };

  const GridSplit& split = grid.ScrollingSplit();
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    if (!split.Visible(column)) list(lstExist, grid.Column(column));
  }
  for (const int column : split.VisibleColumns()) list(lstChoosed, grid.Column(column));
  for (QListWidget* entries : {lstExist, lstChoosed}) SelectFirstUnlessSelected(*entries);
}

void ColumnLists::ApplyColumnLists(DataGrid& grid) const {
  GridSplit& split = grid.ScrollingSplit();
  // Everything is hidden first, because the loop below takes a visible column for one that already
  // has its place.
  for (int column = 0; column < grid.ColumnCount(); ++column) split.ShowColumn(column, false);

  int position = 0;
  for (int row = 0; row < lstChoosed->count(); ++row) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      if (split.Visible(column) || !IsSameColumn(grid.Column(column).Caption, lstChoosed->item(row)->text()))
        continue;
      split.ShowColumn(column, true);
      // Positions count only the columns found, so an entry without a matching column leaves no
      // gap.
      split.SetOrder(column, position++);
    }
  }
}

void ColumnLists::MoveColumnEntry(ColumnMove move) {
  switch (move) {
    case ColumnMove::Add: Transfer(*lstExist, *lstChoosed); break;
    case ColumnMove::Delete: Transfer(*lstChoosed, *lstExist); break;
    case ColumnMove::Up: Shift(*lstChoosed, -1); break;
    case ColumnMove::Down: Shift(*lstChoosed, 1); break;
  }
}

void ColumnLists::OfferItemIdColumn(bool offered) {
  for (QListWidget* list : {lstChoosed, lstExist}) {
    // Runs backwards, so that taking a row out does not shift those still to be checked.
    for (int row = list->count() - 1; row >= 0; --row) {
      if (!IsItemIdColumn(list->item(row)->text())) continue;
      if (offered) return;
      // takeItem gives up the list's ownership, so the entry has to be deleted here.
      delete list->takeItem(row);
    }
  }
  if (offered) lstChoosed->insertItem(0, GetResourceText(Text::ItemColumnAddress));
  for (QListWidget* list : {lstChoosed, lstExist}) SelectFirstUnlessSelected(*list);
}

}  // namespace quorvix
