#include "grids/selection_keys.h"

#include "platform/ui/data_grid.h"

namespace quorvix {
namespace {

bool IsUpOrDown(const KeyStroke& key, Qt::KeyboardModifiers modifiers) {
  return key.Is(Qt::Key_Up, modifiers) || key.Is(Qt::Key_Down, modifiers);
}

void MoveToNextVisibleColumn(DataGrid& grid, bool forward) {
  for (int split = 0; split < grid.SplitCount(); ++split) {
    std::vector<int> visible = grid.Splits(split).VisibleColumns();
    if (!forward) std::ranges::reverse(visible);
    const auto current = std::ranges::find(visible, grid.Col());
    if (current == visible.end()) continue;

    if (current + 1 != visible.end()) grid.SetCol(current[1]);
    return;
  }
}

}  // namespace

void StepColumn(DataGrid& grid, KeyStroke& key) {
  if (!key.Is(Qt::Key_Left, Qt::ShiftModifier) && !key.Is(Qt::Key_Right, Qt::ShiftModifier)) return;
  MoveToNextVisibleColumn(grid, key.KeyCode == Qt::Key_Right);
  key.Consume();
}

void SelectAndMove(DataGrid& grid, KeyStroke& key) {
  const std::optional<Bookmark> current = grid.CurrentBookmark();
  if (!current || !IsUpOrDown(key, Qt::ShiftModifier)) return;

  grid.Select(*current);
  grid.MoveToRow(grid.CurrentRow() + (key.KeyCode == Qt::Key_Down ? 1 : -1));
  key.Consume();
}

void SelectionMode::HandleKey(DataGrid& grid, KeyStroke& key) {
  if (IsUpOrDown(key, Qt::NoModifier)) Reset();
  if (!IsUpOrDown(key, Qt::ShiftModifier)) return;
  if (std::exchange(MultiSelect, Extended) == Extended && !grid.SelBookmarks().empty()) return;

  if (const std::optional<Bookmark> current = grid.CurrentBookmark()) grid.Select(*current);
  key.Consume();
}

}  // namespace quorvix
