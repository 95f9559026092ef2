/*
 * Creates, edits, deletes, configures and browses channels, the records behind the devices of a
 * project. Apart from New, which first adds a channel and selects it, the commands find their
 * record from window.PID through FindChannel. A channel is either a host driver or served by a
 * configuration tool, and BlobMode decides which path removing, configuring and browsing take.
 * Configuration kept outside the project file is handled through ConfiguredChannel, a copy of the
 * values that identify it.
 */
#include "commands/channel_commands.h"

#include "commands/confirm_delete.h"
#include "dialogs/channel_dialog.h"
#include "dialogs/driver_config.h"
#include "editor/editor_window.h"
#include "exchange/browse_dialog.h"
#include "model/branch_operations.h"
#include "model/channel_operations.h"
#include "model/node_key.h"
#include "platform/sdk/channel_config_tool.h"
#include "platform/sdk/host_tree.h"
#include "platform/ui/wait_pointer.h"
#include "services/messages.h"

namespace quorvix {
namespace {

/// What the configuration outside the project file is found by.
struct ConfiguredChannel {
  // Copies the values out of the row, because Delete still needs them after the row is gone.
  explicit ConfiguredChannel(const Recordset& row)
      : name(row["Name"].ToText()),
        identity{row["ID"].ToInt(), row["ProgID"].ToText()},
        blobMode(row["BlobMode"].ToInt()),
        tool(row["ProgIDConfigTool"].ToText()) {}

  QString name;
  ChannelArray identity;
  int blobMode;
  QString tool;
};

// A host driver has its device section removed. For other channels the tool is asked first and
// clears only what it has configured.
void RemoveConfiguration(const ConfiguredChannel& channel, const QString& projectName) {
  if (ChannelKindOf(channel.blobMode) == ChannelKind::HostDriver) {
    RemoveDriverDeviceSection(channel.identity.ProgID, projectName);
  } else if (const auto tool = CreateComponent<ChannelConfigTool>(channel.tool);
             tool->IsConfigured(projectName, channel.name, channel.identity)) {
    tool->Clear(projectName, channel.name, channel.identity);
  }
}

// Device number 0 means that the field names no device to configure, so the user gets a message
// instead of the tool.
void ConfigureDriver(const ConfiguredChannel& channel, const QString& projectName) {
  const DriverField driver = ParseDriverField(channel.identity.ProgID);
  if (driver.deviceNumber == 0) {
    ShowMessageBox(Text::NoUniversalDevice);
  } else {
    RunDriverConfigTool(driver, projectName);
  }
}

void ConfigureServer(const ConfiguredChannel& channel, frmtabgridOPC& window) {
  // Declared outside the guarded block, so that it shows afterwards how far that came: it is still
  // null if the tool could not be created, and only then is the message shown. A failure after the
  // creation is passed over without one.
  std::unique_ptr<ChannelConfigTool> tool;
  IgnoreFailure([&] {
    tool = CreateComponent<ChannelConfigTool>(channel.tool);
    tool->LanguageID = window.dblangs.DeveloperLanguage;
    if (channel.blobMode == static_cast<int>(ChannelKind::Bytestream)) {
      tool->Show(&window, window.m_initializeProjectName, channel.name, channel.identity);
    } else {
      // Tools of other kinds are given the server and its computer, split from the ProgID, in
      // place of the project and channel names.
      const ServerProgID server = SplitOPCServerProgID(channel.identity.ProgID);
      tool->QXXShow(server.Server(), server.computer);
    }
  });
  if (!tool) ShowMessageBox(Text::ConfigToolNotStarted);
}

bool ConfirmBrowsingDisabled() {
  return ShowMessageBox(Text::ConfirmBrowseDisabled, {.buttons = QMessageBox::Yes | QMessageBox::No,
                                                      .defaultButton = QMessageBox::No,
                                                      .title = GetResourceText(Text::Warning)}) ==
         QMessageBox::Yes;
}

}  // namespace

void ChannelCommands::mnuDeviceFunc(DeviceCommand command) {
  switch (command) {
    case DeviceCommand::NewOpc: New(ChannelKind::Bytestream); break;
    case DeviceCommand::NewDriver: New(ChannelKind::HostDriver); break;
    case DeviceCommand::Edit: Edit(); break;
    case DeviceCommand::Delete:
      // The question is asked here and not in Delete, because New also calls Delete, to take back
      // a channel whose dialog was cancelled.
      if (ConfirmDeletion()) Delete();
      break;
    case DeviceCommand::Configure: Configure(); break;
    case DeviceCommand::Browse: Browse(); break;
  }
}

// The channel is in the file before its dialog opens, so that Edit can work on it like on any
// other. If the dialog is not confirmed, the channel is deleted again without a question.
void ChannelCommands::New(ChannelKind kind) {
  window.Tree().SelectTreeNode(AddChannel(window, kind));
  // Brings PID to the new node; the ID below, Edit and Delete all depend on it.
  window.FollowTree();
  const int channelId = GetIDFromNodeKey(window.PID);
  try {
    if (!Edit() && window.mConnect) Delete();  // the host may have closed the editor under the dialog
  } catch (const Error&) {
    // A channel that could not be deleted stays, and its nodes are captioned as those of any other.
    if (window.mConnect) IgnoreFailure([&] { window.mConnect->RefreshDeviceNode(channelId); });
    throw;
  }
}

// False if the channel is missing as well as if the dialog was cancelled; New deletes the channel
// in both cases.
bool ChannelCommands::Edit() {
  Recordset* channel = FindChannelOrReport(Text::ChannelNotFound);
  if (!channel || !EditDevice(*channel, window)) return false;

  const WaitPointer wait;
  if (window.mConnect) window.mConnect->RefreshDeviceNode(GetIDFromNodeKey(window.PID));
  return true;
}

bool ChannelCommands::ConfirmDeletion() {
  if (!FindChannel()) return false;
  const qsizetype count = std::ssize(ItemIdsBelowNode(window, window.PID));
  return ConfirmDelete(window.inits, FilledText(Text::ConfirmDeleteChannel, {count}), Answers::OkCancel);
}

void ChannelCommands::Delete() {
  const Recordset* row = FindChannel();
  if (!row) return;

  const WaitPointer wait;
  const ConfiguredChannel channel(*row);
  // The record goes first: if that throws, the outside configuration is still complete. A failure
  // to remove the configuration afterwards does not fail the command.
  DeleteChannel(window, window.PID);
  IgnoreFailure([&] { RemoveConfiguration(channel, window.m_initializeProjectName); });
  window.statusCounters.UpdateStatusBarCounts("Delete", CountMode::Set, {.channels = 1});
}

void ChannelCommands::Configure() {
  const Recordset* row = FindChannelOrReport(Text::ChannelNotFound);
  if (!row) return;

  // Stays true while the driver's or server's tool is being run, and is put back on every way out
  // of this function.
  const ScopedValue suspended(InMsgBox, true);
  const ConfiguredChannel channel(*row);
  if (IsHostDriver(channel.blobMode)) {
    ConfigureDriver(channel, window.m_initializeProjectName);
  } else {
    ConfigureServer(channel, window);
  }
}

void ChannelCommands::Browse() {
  const Recordset* channel = FindChannelOrReport(Text::NoServerForChannel);
  if (!channel) return;
  if (IsHostDriver((*channel)["BlobMode"].ToInt())) {
    ShowMessageBox(Text::DriverNotBrowsable);
    return;
  }
  // A disabled channel can be browsed, but only after the user has confirmed it.
  if (!(*channel)["Enabled"].ToBool() && !ConfirmBrowsingDisabled()) return;

  // It marks the channel as browsed when it writes back, and then shows the channel's node again itself.
  if (!ShowBrowseItemsDialog(window, &window)) window.tdbI.Requery();
}

// Returns the window's shared recordset and not a copy, so the pointer stands for this channel
// only until something else moves the recordset.
Recordset* ChannelCommands::FindChannel() {
  Recordset& channels = OpenRecordset(window.ADOOPC.rsOPCDevices);
  return channels.MoveTo(GetIDFromNodeKey(window.PID)) ? &channels : nullptr;
}

Recordset* ChannelCommands::FindChannelOrReport(Text notFound) {
  Recordset* channel = FindChannel();
  if (!channel) ShowMessageBox(notFound);
  return channel;
}

}  // namespace quorvix
