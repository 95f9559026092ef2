#include "commands/record_steps.h"

#include "editor/editor_window.h"
#include "model/node_key.h"
#include "platform/sdk/host_tree.h"

namespace quorvix {

void EditNodeRecord(frmtabgridOPC& window, Recordset& rs, const QString& nodeKey, RecordDialog edit) {
  const int id = GetIDFromNodeKey(nodeKey);
  if (!OpenRecordset(rs).MoveTo(id)) return;
  edit(rs, window);
  if (rs.MoveTo(id)) window.Tree().SetTreeNodeProperty(nodeKey, NodeProperty::Text, rs["Name"].ToText());
}

void EditCurrentRow(frmtabgridOPC& window, DataGrid& grid, RecordDialog edit) {
  if (!grid.CurrentBookmark()) return;
  edit(grid.DataSource(), window);
  grid.Refresh();
}

void ShowAddedRows(DataGrid& grid, std::optional<Bookmark> current) {
  grid.ClearSelection();
  grid.Requery();
  if (current) grid.MoveToBookmark(*current);
  grid.setFocus();
}

}  // namespace quorvix
