#pragma once

#include "commands/command_codes.h"
#include "model/field_codes.h"
#include "services/texts.h"

namespace quorvix {

class frmtabgridOPC;
class Recordset;

/// The commands that create a channel, and those on the channel shown.
class ChannelCommands {
 public:
  explicit ChannelCommands(frmtabgridOPC& window) : window(window) {}

  void mnuDeviceFunc(DeviceCommand command);

 private:
  void New(ChannelKind kind);
  /// Tells whether the dialog was confirmed.
  bool Edit();
  bool ConfirmDeletion();
  void Delete();
  void Configure();
  void Browse();

  /// The recordset of the channels, standing on the one shown; null if the file lacks that.
  Recordset* FindChannel();
  Recordset* FindChannelOrReport(Text notFound);

  frmtabgridOPC& window;
};

}  // namespace quorvix
