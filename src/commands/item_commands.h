#pragma once

#include "commands/command_codes.h"

namespace quorvix {

struct Clipboards;
class frmtabgridOPC;

/// The commands on the rows of the item grid.
class ItemCommands {
 public:
  ItemCommands(frmtabgridOPC& window, Clipboards& clipboards) : window(window), clipboards(clipboards) {}

  void ItemFunc(ItemCommand command);

 private:
  void New();
  void Edit();
  void Copy();
  void Paste();
  void Delete();
  void NewFromTool();

  frmtabgridOPC& window;
  Clipboards& clipboards;
};

}  // namespace quorvix
