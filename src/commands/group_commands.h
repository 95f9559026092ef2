#pragma once

#include "commands/command_codes.h"

namespace quorvix {

struct Clipboards;
class frmtabgridOPC;

/// The commands on the current row of the group grid while that is in front, else on the group shown.
class GroupCommands {
 public:
  GroupCommands(frmtabgridOPC& window, Clipboards& clipboards) : window(window), clipboards(clipboards) {}

  void mnuGroupFunc(GroupCommand command);

 private:
  int ChosenGroup() const;
  void New();
  void Edit(int groupId);
  void Delete(int groupId);

  frmtabgridOPC& window;
  Clipboards& clipboards;
};

}  // namespace quorvix
