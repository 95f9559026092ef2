/*
 * Sets up what both kinds of channel dialog have in common and picks the dialog for a channel.
 * EditDevice reads the kind from "BlobMode"; the chosen subclass builds its pages and then calls
 * AddSharedFields.
 */
#include "dialogs/channel_dialog.h"

#include "dialogs/driver_channel_dialog.h"
#include "dialogs/server_channel_dialog.h"
#include "model/field_codes.h"
#include "services/help.h"

namespace quorvix {

FDevice::FDevice(Recordset& rs, frmtabgridOPC& window)
    : PropertyDialog(rs, window, {Text::ChannelTitle, Text::ChannelInitFailed, Text::ChannelWriteBackFailed},
                     HelpContext::Channels) {}

// Adding the form last puts the "Enabled" box below the tabs, where it stays visible on each page.
void FDevice::AddSharedFields(QLineEdit* nameBox) {
  AddField(AddForm(), "Enabled", Text::ChannelActive, chkEnabled);
  SetNameBox(nameBox);
  RequireUniqueName(NameGroup::Dev);

  // After the name, since a stored one may hold characters that cannot be typed.
  Bind({.load = [=, this] {
    setWindowTitle(GetResourceText(Text::ChannelTitle) + nameBox->text());
    nameFilter.InitializeTextBox(nameBox, true);
  }});
}

bool EditDevice(Recordset& rs, frmtabgridOPC& window) {
  return ChannelKindOf(rs["BlobMode"].ToInt()) == ChannelKind::HostDriver ? FDriverDevice(rs, window).Edit()
                                                                          : FServerDevice(rs, window).Edit();
}

}  // namespace quorvix
