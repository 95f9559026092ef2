#pragma once

namespace quorvix {

class DataGrid;
struct KeyStroke;

/// Shift+Left and Shift+Right go to the neighbouring column within the current split, if there is one.
void StepColumn(DataGrid& grid, KeyStroke& key);

/// Shift+Up and Shift+Down select the current row and go on to the next, which is not yet selected.
void SelectAndMove(DataGrid& grid, KeyStroke& key);

/// The first Shift+Up or Shift+Down selects the current row and stays there. Those that follow are left to
/// the grid, which extends the selection, until a plain move ends the run.
class SelectionMode {
 public:
  void HandleKey(DataGrid& grid, KeyStroke& key);
  void Reset() { MultiSelect = Simple; }

 private:
  enum { Simple, Extended } MultiSelect = Simple;
};

}  // namespace quorvix
