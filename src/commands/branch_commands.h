#pragma once

#include "commands/command_codes.h"

namespace quorvix {

struct Clipboards;
class frmtabgridOPC;

/// The commands on all items of the channel or branch shown.
class BranchCommands {
 public:
  BranchCommands(frmtabgridOPC& window, Clipboards& clipboards) : window(window), clipboards(clipboards) {}

  void mnuItemHelperFunc(BranchCommand command);

 private:
  void Rename();
  void Copy();
  void Paste();
  void Delete();

  frmtabgridOPC& window;
  Clipboards& clipboards;
};

}  // namespace quorvix
