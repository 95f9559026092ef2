#pragma once

#include <QPoint>

#include "commands/branch_commands.h"
#include "commands/channel_commands.h"
#include "commands/clipboards.h"
#include "commands/command_codes.h"
#include "commands/group_commands.h"
#include "commands/item_commands.h"
#include "commands/member_commands.h"
#include "commands/option_commands.h"
#include "commands/structure_commands.h"
#include "commands/unit_class_commands.h"
#include "commands/unit_commands.h"
#include "platform/core/scope_guard.h"

namespace quorvix {

struct Tool;
class frmtabgridOPC;

/// Gives the window its menus, decides what they offer, and runs the commands. Only the menu state
/// guards a command: no handler tests the node's kind or the user's rights again.
class EditorCommands : Pinned {
 public:
  /// A key that names no group. With it, new, edit and delete are offered together.
  static inline const QString AnyGroupKey = QStringLiteral("OPCG-1");

  explicit EditorCommands(frmtabgridOPC& window);

  /// Prepares the tools for a node, and locks the grids' columns if the user may not edit.
  void MenuSwitcher(const QString& ndkey, bool PopUp = false);
  /// Runs the tool's command; a disabled tool only beeps.
  void abr_ToolClick(const Tool& tool);

  /// Prepares the tools for the node and clicks one of them. False if the band has no such tool.
  bool RunTool(const QString& ndkey, const QString& band, const QString& tool);
  /// Prepares the tools for the node and shows the band as a context menu, if it offers anything.
  void PopUpBand(const QString& ndkey, const QString& band, QPoint screenPosition);

  /// Commits what is pending in the grids and runs the command, whatever the menu state. Afterwards, also
  /// after a failure, the window shows the node that the tree has selected.
  void Run(const Command& command);

  Clipboards clipboards;

 private:
  void Dispatch(const Command& command);
  void AssignGroups();
  void Settle();
  QString MenuBarKey() const;

  frmtabgridOPC& window;
  ChannelCommands channels{window};
  BranchCommands branches{window, clipboards};
  ItemCommands items{window, clipboards};
  GroupCommands groups{window, clipboards};
  StructureCommands structures{window};
  MemberCommands members{window, clipboards};
  UnitClassCommands unitClasses{window};
  UnitCommands units{window};
  OptionCommands options{window};
};

}  // namespace quorvix
