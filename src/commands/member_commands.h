#pragma once

#include "commands/command_codes.h"

namespace quorvix {

struct Clipboards;
class frmtabgridOPC;

/// The commands on the members of the structure shown.
class MemberCommands {
 public:
  MemberCommands(frmtabgridOPC& window, Clipboards& clipboards) : window(window), clipboards(clipboards) {}

  void StructMemberFunc(MemberCommand command);

 private:
  void New();
  void Edit();
  void Delete();
  void Copy();
  void Paste();

  frmtabgridOPC& window;
  Clipboards& clipboards;
};

}  // namespace quorvix
