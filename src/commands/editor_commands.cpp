/*
 * Connects the window's menus, tool clicks and node changes to the command handlers. MenuSwitcher
 * reads the state for a node and sets the tools and column locks by it; a click on an enabled tool
 * then goes through Run, which commits pending edits, dispatches by the type of the command and
 * settles the window. Handlers rely on the menu state set before the click, so a way in that skips
 * MenuSwitcher also skips its checks. The handlers share the clipboards, which the menu state
 * reads as well.
 */
#include "commands/editor_commands.h"

#include <QApplication>

#include "commands/menu_inputs.h"
#include "commands/menu_model.h"
#include "editor/editor_window.h"
#include "exchange/group_wizard.h"
#include "model/item_query.h"
#include "platform/sdk/host_tree.h"
#include "services/rights.h"

namespace quorvix {
namespace {

// Separators and sub-menus do not count, so a band with nothing else visible and enabled does not
// open.
bool OffersCommand(const Band& band) {
  return std::ranges::any_of(band.Tools, [](const Tool& tool) {
    return tool.kind == ToolKind::Command && tool.Visible && tool.Enabled;
  });
}

// The device name column stays locked even if editing is allowed. Comparing first leaves columns
// alone that are already as wanted.
void LockColumns(DataGrid& grid, bool locked) {
  for (int index = 0; index < grid.ColumnCount(); ++index) {
    const bool wanted = locked || grid.Column(index).DataField == DeviceNameField;
    if (grid.Column(index).Locked != wanted) grid.EditColumn(index).Locked = wanted;
  }
}

}  // namespace

EditorCommands::EditorCommands(frmtabgridOPC& window) : window(window) {
  window.abr->SetBands(MakeBands());
  // The callbacks hold this object, which therefore has to stay at its place while the window can
  // call them.
  window.abr->ToolClick = [this](const Tool& tool) { abr_ToolClick(tool); };
  window.abr->SubMenuPopup = [this](const Tool&) { MenuSwitcher(MenuBarKey()); };
  window.abr->BandOpen = OffersCommand;
  window.NodeShown = [this](const QString& key) { MenuSwitcher(key); };
  window.ButtonClick = [this](const QString& button) {
    if (button == "GroupWizzard") Run(WindowCommand::AssignGroups);
  };
}

/// While `PID` follows the rows of the group grid, the menu still offers a new group.
QString EditorCommands::MenuBarKey() const {
  return window.ShowsGroupGrid() && GetNodeKind(window.PID) == NodeKind::Group ? AnyGroupKey : window.PID;
}

void EditorCommands::MenuSwitcher(const QString& ndkey, bool PopUp) {
  const MenuInputs inputs = MenuInputs::Read(window, clipboards, ndkey, PopUp);
  ApplyMenuRules(*window.abr, inputs);
  for (DataGrid* grid : window.Grids()) LockColumns(*grid, !inputs.editOk);
}

bool EditorCommands::RunTool(const QString& ndkey, const QString& band, const QString& tool) {
  // Has to come before the lookup and the click, since abr_ToolClick goes by the tool's Enabled,
  // which would otherwise belong to the node prepared last. A tool that is found but disabled
  // beeps, and the result is still true.
  MenuSwitcher(ndkey);
  const Tool* found = window.abr->Bands(band).FindTool(tool);
  if (found) abr_ToolClick(*found);
  return found != nullptr;
}

void EditorCommands::PopUpBand(const QString& ndkey, const QString& band, QPoint screenPosition) {
  MenuSwitcher(ndkey, true);
  window.abr->PopUp(band, screenPosition);
}

void EditorCommands::abr_ToolClick(const Tool& tool) {
  if (tool.Enabled) {
    Run(CommandOf(tool.Name));
  } else {
    QApplication::beep();
  }
}

void EditorCommands::Run(const Command& command) {
  // A committed rename can take the node away that the user has chosen the command for.
  const QString shown = window.PID;
  // The command runs only if the pending rows were committed and the tree, followed afterwards,
  // still leads to the same node. Otherwise it is dropped without a message.
  const bool committed = window.VerifyAdds();
  window.FollowTree();
  if (!committed || window.PID != shown) return;

  try {
    Dispatch(command);
  } catch (const Error&) {
    // What was written before the failure has to be seen.
    IgnoreFailure([this] {
      // Refreshing may fail as well, for instance for the same reason as the command. That second
      // failure is ignored, so that the caller gets the first one.
      if (window.mConnect) window.FrontGrid().Requery();
      Settle();
    });
    throw;
  }
  Settle();
}

// Order matters here: the tree is followed first, as that can change the grid in front, then a
// closed or rowless grid is repaired, and the menu state is set last, for the node that is shown
// in the end.
void EditorCommands::Settle() {
  if (!window.mConnect) return;  // the command has closed the editor
  window.FollowTree();
  if (DataGrid& grid = window.FrontGrid(); !grid.DataSource().IsOpen()) {
    window.ShowNode(window.Tree().GetSelectedTreeNode().key);  // the file could not be read last time
  } else if (grid.RowCount() > 0 && !grid.CurrentBookmark()) {
    grid.Requery();  // another program has deleted the row under its dialog
  }
  MenuSwitcher(window.PID);
}

void EditorCommands::Dispatch(const Command& command) {
  // The type of the code picks the handler, so equal numbers in different enums cannot be
  // confused. An empty command does nothing.
  std::visit(Overloaded{
                 [this](DeviceCommand code) { channels.mnuDeviceFunc(code); },
                 [this](BranchCommand code) { branches.mnuItemHelperFunc(code); },
                 [this](ItemCommand code) { items.ItemFunc(code); },
                 [this](GroupCommand code) { groups.mnuGroupFunc(code); },
                 [this](StructureCommand code) { structures.mnuStructureFunc(code); },
                 [this](MemberCommand code) { members.StructMemberFunc(code); },
                 [this](UnitClassCommand code) { unitClasses.mnuUnitClassFunc(code); },
                 [this](UnitCommand code) { units.UnitFunc(code); },
                 [this](OptionCommand code) { options.OptionFunc(code); },
                 [this](WindowCommand code) { code == WindowCommand::Show ? window.Show() : AssignGroups(); },
                 [](std::monostate) {},
             },
             command);
}

/// The tool bar has no menu state, so this is the one command that guards itself.
void EditorCommands::AssignGroups() {
  DataGrid& grid = window.tdbI;
  // Needs the item grid in front, at least one selected row and the right to edit.
  if (&window.FrontGrid() != &grid || grid.SelBookmarks().empty() || !IsEditAllowed()) {
    QApplication::beep();
  } else if (RunGroupWizzard(window.ADOOPC.OPCVars, grid.SelBookmarks(), &window)) {
    grid.Requery();
  }
}

}  // namespace quorvix
