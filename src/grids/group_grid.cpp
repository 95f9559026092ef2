/*
 * Keeps `PID` and the tree in step with the current group, and checks a new name before the grid
 * takes it. An accepted name appears in the tree while its row is still unwritten. If the write is
 * refused later, HandleGridDataError puts the stored name back, with `storedGroup` as the reserve.
 * Three of the columns are also copied into the selected rows.
 */
#include "grids/group_grid.h"

#include "commands/editor_commands.h"
#include "editor/editor_window.h"
#include "model/node_key.h"
#include "platform/sdk/host_tree.h"
#include "services/messages.h"

namespace quorvix {

GroupGrid::GroupGrid(frmtabgridOPC& window, EditorCommands& commands)
    : GridHandlers(window, commands, window.tdbG, "mnuGroup") {
  grid.BeforeColEdit = std::bind_front(&GroupGrid::tdbG_BeforeColEdit, this);
  grid.BeforeColUpdate = std::bind_front(&GroupGrid::tdbG_BeforeColUpdate, this);
  grid.AfterColUpdate = std::bind_front(&GroupGrid::tdbG_AfterColUpdate, this);
  grid.PostEvent = std::bind_front(&GroupGrid::tdbG_PostEvent, this);
  grid.ButtonClick = std::bind_front(&GroupGrid::tdbG_ButtonClick, this);
  grid.RowColChange = std::bind_front(&GroupGrid::tdbG_RowColChange, this);
}

bool GroupGrid::tdbG_BeforeColEdit(int column, QChar typed) {
  return FieldOf(column) != u"Activation" || EditUnlessSpace(column, typed);
}

bool GroupGrid::tdbG_BeforeColUpdate(int column, const Value& value) {
  // Remembered for an edit in whichever column, because the row is written later and may be
  // refused then. UnderlyingValue gives the name without the pending edit.
  storedGroup = {Rows()["ID"].ToInt(), Rows().UnderlyingValue("Name").ToText()};
  if (FieldOf(column) != u"Name") return true;

  const QString name = value.ToText();
  // The cache must hold the names of the rows before it is asked about a new one.
  FillNameCache();
  if (!name.isEmpty() && window.names.ChangeNameInGroup(storedGroup.Name, name, NameGroup::Grp)) {
    return true;
  }
  ShowMessageBox(name.isEmpty() ? Text::NameFieldNeedsName : Text::NameInUse, PlainBox);
  return false;
}

void GroupGrid::tdbG_AfterColUpdate(int column, const Value& value) {
  const QString& field = FieldOf(column);
  if (field == u"Name") ShowNameInTree(value.ToText());
  // An edit in another column stays in its own row.
  if (field == u"AsyncRead" || field == u"AsyncWrite" || field == u"Enabled") PostCopy(column, value);
}

void GroupGrid::tdbG_PostEvent(int column) {
  CopyToSelectedRows([&](Recordset& group) { group.Update({{FieldOf(column), postedValue}}); });
}

void GroupGrid::tdbG_ButtonClick(int column) {
  // In another mode the button does nothing.
  if (FieldOf(column) == u"Activation" &&
      Rows()["ActiveMode"] == static_cast<int>(ActiveMode::ControlVariable))
    ChooseVariable(VariableFilter::Control);
}

void GroupGrid::tdbG_RowColChange() {
  const std::optional<Bookmark> group = grid.CurrentBookmark();
  if (!group) return;
  window.PID = MakeGroupKey(static_cast<int>(*group));
  window.Tree().SelectTreeNode(window.PID);
}

/// Until the user has moved, `PID` and the tree are still on the folder.
QString GroupGrid::PrepareMenuKey() {
  tdbG_RowColChange();
  // Without a current row the menu is that of the folder.
  return grid.CurrentBookmark() ? EditorCommands::AnyGroupKey : GroupsKey;
}

void GroupGrid::HandleGridDataError(const Error& error) {
  // Read again from the rows, since the refused name may already have been entered.
  FillNameCache();
  // A file that refuses to be written may refuse to be read too.
  if (!IgnoreFailure([this] { ShowNameInTree(Rows()["Name"].ToText()); }) &&
      grid.CurrentBookmark() == storedGroup.ID) {
    // Reached when the name cannot be read. The ID is compared so that the old name does not land
    // on another group's node.
    ShowNameInTree(storedGroup.Name);
  }
  // Comes last, because the base may requery the grid, and the tree is to be right before the
  // message appears.
  GridHandlers::HandleGridDataError(error);
}

void GroupGrid::ShowNameInTree(const QString& name) {
  if (const std::optional<Bookmark> group = grid.CurrentBookmark(); group && window.mConnect)
    window.Tree().SetTreeNodeProperty(MakeGroupKey(static_cast<int>(*group)), NodeProperty::Text, name);
}

void GroupGrid::FillNameCache() {
  window.names.NamesInGroup(Rows(), NameGroup::Grp);
}

}  // namespace quorvix
