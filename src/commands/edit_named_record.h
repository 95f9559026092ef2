#pragma once

#include "editor/editor_window.h"
#include "platform/sdk/host_tree.h"

namespace quorvix {

/// Opens a property dialog on a record, if it still exists, and gives its node the name that it then has.
template <typename Edit>
void EditNamedRecord(frmtabgridOPC& window, Recordset& rs, int id, const QString& nodeKey, Edit edit) {
  if (!OpenRecordset(rs).MoveTo(id)) return;
  edit();
  if (rs.MoveTo(id)) window.Tree().SetTreeNodeProperty(nodeKey, NodeProperty::Text, rs["Name"].ToText());
}

}  // namespace quorvix
