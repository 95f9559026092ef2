/*
 * Searches by moving the grid's own recordset, so the row of the hit is already the current one
 * when the column is set. A click first writes the pending edit, then tests row after row until a
 * cell matches or the rows run out.
 */
#include "exchange/search_window.h"

#include <QHBoxLayout>

#include "platform/ui/data_grid.h"
#include "platform/ui/event_entry.h"
#include "platform/ui/twips.h"
#include "platform/ui/wait_pointer.h"

namespace quorvix {
namespace {

constexpr QSize WindowSizeInTwips(6270, 3195);

/// The last one, if several cells of the row have the text.
std::optional<int> ColumnWithText(const DataGrid& grid, Bookmark row, const QString& text) {
  // Runs from the right: with the text in columns 1 and 3, the answer is 3.
  for (int column = grid.ColumnCount() - 1; column >= 0; --column) {
    if (grid.ScrollingSplit().Visible(column) && grid.CellText(row, column) == text) return column;
  }
  return std::nullopt;
}

}  // namespace

FSearchAndReplace::FSearchAndReplace(DataGrid& tdb) : QDialog(&tdb), tdb(tdb) {
  setWindowTitle("Suchen");
  auto* row = new QHBoxLayout(this);
  row->addWidget(txtSearch, 1);
  row->addWidget(cmdSearch);
  row->setAlignment(Qt::AlignTop);
  txtSearch->selectAll();
  resize(WindowSizeInTwips / TwipsPerPixel);
  connect(cmdSearch, &QPushButton::clicked, this, [this] { RunHandler([this] { cmdSearch_Click(); }); });
}

void FSearchAndReplace::cmdSearch_Click() {
  // A refused write ends the search before the recordset leaves the edited row.
  if (!tdb.Update()) return;

  const WaitPointer wait;
  for (Recordset& rs = tdb.DataSource(); rs.HasCurrentRow(); rs.MoveNext()) {
    if (const std::optional<int> column = ColumnWithText(tdb, *rs.CurrentBookmark(), txtSearch->text())) {
      tdb.SetCol(*column);
      tdb.activateWindow();
      tdb.setFocus();
      return;
    }
  }
}

}  // namespace quorvix
