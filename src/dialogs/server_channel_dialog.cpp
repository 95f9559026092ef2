/*
 * Edits an OPC server channel on five pages, with the server's name split into computer, name and
 * version, and with a set of check boxes packed into the bits of BlobMode. Loading runs in binding
 * order: LoadServer fills storedChannel, which LoadConfigState then hands to the configuration
 * tool. On OK the three server boxes are joined and split again as a test before anything is
 * written. The options share one table, which the load, the save and the enabling all walk. Calls
 * that tell other components about a changed server wait until the row is committed.
 */
#include "dialogs/server_channel_dialog.h"

#include <QApplication>
#include <QFormLayout>
#include <QToolButton>

#include "editor/editor_window.h"
#include "model/node_key.h"
#include "platform/sdk/server_browser.h"
#include "platform/sdk/simulation_configurator.h"
#include "services/messages.h"

namespace quorvix {
namespace {

constexpr auto ServerBrowserTitle = "REVEzizuvIdadido";
constexpr auto UnknownConfigState = "@Unkonfiguriert@";

constexpr std::pair<ChannelKind, Text> StructureAccesses[] = {
    {ChannelKind::Bytestream, Text::StructureAsBytestream},
    {ChannelKind::Structure, Text::StructureAsIEC1131},
    {ChannelKind::SingleVariables, Text::StructureAsVariables},
};

/// Holds one character, which a key that types or deletes replaces.
class SeparatorBox : public QLineEdit {
 public:
  SeparatorBox() {
    setMaxLength(1);
    setMaximumWidth(2 * sizeHint().height());
    // Applies to text set by the program as well as to typed text. clear() fires textChanged a
    // second time, but the text is then empty and the handler returns at its first line.
    connect(this, &QLineEdit::textChanged, this, [this] {
      if (!text().contains(TreeKeySeparator)) return;
      QApplication::beep();
      clear();
    });
  }

 private:
  void keyPressEvent(QKeyEvent* event) override {
    // With a maximum length of 1, a full box would ignore a typed character. Selecting the old one
    // first lets ',' become ';' with one key.
    selectAll();
    QLineEdit::keyPressEvent(event);
  }
};

std::unique_ptr<REVEzizuvIdadido> CreateServerBrowser() {
  auto browser = CreateComponent<REVEzizuvIdadido>(REVEzizuvIdadido::ProgId);
  browser->BrowseOption = true;
  return browser;
}

void NoteChosenServer(const ServerProgID& server) {
  // Runs after the commit, when the row is already written, so an error is shown here and goes no
  // further.
  try {
    CreateServerBrowser()->NoteChosenServer(server.computer, server.progID + '.' + server.version);
  } catch (const Error& error) {
    ShowMessageBox(QString::number(error.Number()) + "   " + error.Description(),
                   {.title = ServerBrowserTitle});
  }
}

/// A label's caption without its access key, to name the box in a message.
QString CaptionOf(Text caption) {
  return GetResourceText(caption).remove('&');
}

}  // namespace

FServerDevice::FServerDevice(Recordset& rs, frmtabgridOPC& window)
    : FDevice(rs, window), txtHierarchBrowseSeparator(new SeparatorBox) {
  AddCommonPage();
  AddExtendedPage();
  AddConversionPage();
  AddOptimizationPage();
  AddSimulationPage();
  AddSharedFields(txtNameOPCServer);

  // Has no state and so is saved after each OK; SaveBlobMode itself compares the word with the
  // stored one.
  Bind({.load = [this] { LoadBlobMode(); }, .save = [this] { SaveBlobMode(); }});
  On(cmbBlobMode, &QComboBox::currentIndexChanged, [this] { EnableOptions(); });
  On(chkUseSimulator, &QCheckBox::toggled, [this] { EnableOptions(); });
}

void FServerDevice::AddCommonPage() {
  QFormLayout* page = AddPage(Text::ChannelCommonPage);
  AddField(page, "Name", Text::ChannelName, txtNameOPCServer);
  AddRow(page, Text::ChannelServerName, txtChoosedOPCServer, cmdChooseOPCServer);
  AddRow(page, Text::ChannelVersion, txtOPCServerVersion);
  AddField(page, "ShortDescriptor", Text::ChannelDescription, txtShortDesc);
  AddRow(page, Text::ChannelNetworkName, txtComputerName);
  AddRow(page, Text::ChannelConfigState, txtOPCServerConfigState);
  AddField(page, "Comment", Text::ChannelComment, txtCommentOPCServer);

  // The three boxes form one binding: its state is the joined text, so a change to any part
  // rewrites ProgID as a whole. It comes before the next binding, whose load needs storedChannel.
  Bind({.load = [this] { LoadServer(); },
        .state = [this] { return ShownServer().ToText(); },
        .save = [this] { SaveServer(); }});
  Bind({.load = [this] { LoadConfigState(); },
        .state = [this] { return configToolProgID; },
        .save =
            [this] {
              rs.Set("ProgIDConfigTool",
                     configToolProgID.isEmpty() ? Value::StoredEmptyText() : configToolProgID);
            }});
  On(cmdChooseOPCServer, &QToolButton::clicked, [this] { ChooseServer(); });
  Require([this] { return ReadsBackAsShown(ShownServer()); });
}

void FServerDevice::AddExtendedPage() {
  QFormLayout* page = AddPage(Text::ChannelExtendedPage);
  AddRow(page, Text::ChannelStructureAccess, cmbBlobMode);
  AddField(page, "HierarchBrowseSeparator", Text::ChannelSeparator, txtHierarchBrowseSeparator);
  AddField(page, "WriteSingleFieldElements", Text::ChannelSingleFieldElements, chkWriteSingleFieldElements);
  AddWideRow(page, Text::ChannelCreatesItems, chkCreateItems);
  AddOptions(page, {{0x0200, Text::ChannelSaveConfigInServer, chkSaveConfigPrivate}});

  // Bound by hand because the field gets the number 1 or 0, where AddField would set a bool.
  Bind({.load = [this] { chkCreateItems->setChecked(rs["CreateItems"].ToBool()); },
        .state = [this] { return chkCreateItems->isChecked(); },
        .save = [this] { rs.Set("CreateItems", chkCreateItems->isChecked() ? 1 : 0); }});
}

void FServerDevice::AddConversionPage() {
  // The swaps are dropped when structures are not accessed as a byte stream, while 0x0040 is kept.
  // With all four boxes ticked, the save adds 0x0078 for a byte stream and only 0x0040 for another
  // kind.
  AddOptions(AddPage(Text::ChannelConversionPage),
             {{0x0008, Text::ChannelSwapBytes, chkSwapByte, OtherKinds::Dropped},
              {0x0020, Text::ChannelSwapIntegerWords, chkSwapInt, OtherKinds::Dropped},
              {0x0010, Text::ChannelSwapFloatWords, chkSwapFloat, OtherKinds::Dropped},
              {0x0040, Text::ChannelConvertFloat, chkConvertFloat, OtherKinds::Kept}});
}

void FServerDevice::AddOptimizationPage() {
  // 0x8000 is the sign bit of the 16-bit word, so BlobMode is negative while it is set.
  AddOptions(AddPage(Text::ChannelOptimizationPage),
             {{0x8000, Text::ChannelUnicodeStrings, chkUnicodeStrings, OtherKinds::Dropped},
              {0x0400, Text::ChannelReadFromHardware, chkReadFromHardware},
              {0x0800, Text::ChannelActivateStatic, chkActivateItemStatic},
              {0x1000, Text::ChannelNoSynchronousStart, chkDontReadInitValuesSynchron},
              {0x2000, Text::ChannelCallbackVersion1, chkUseCallbackInterfaceVersion1_0},
              {0x4000, Text::ChannelNoShutdownInterface, chkDontUseShutdownInterface}});
}

void FServerDevice::AddSimulationPage() {
  QFormLayout* page = AddPage(Text::ChannelSimulationPage);
  AddOptions(page, {{0x0080, Text::ChannelUseSimulator, chkUseSimulator},
                    {0x0100, Text::ChannelSimulatorFromNetwork, chkSimulatorFromCompName}});
  AddWideRow(page, Text::ChannelConfigure, cmdConfigSimulationServer);
  // A push button in a QDialog is auto-default unless told otherwise, and could then be triggered
  // by the Enter key.
  cmdConfigSimulationServer->setAutoDefault(false);
  cmdConfigSimulationServer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  On(cmdConfigSimulationServer, &QPushButton::clicked, [this] { ConfigureSimulationServer(); });
}

void FServerDevice::AddOptions(QFormLayout* page, std::initializer_list<Option> added) {
  for (const Option& option : added) AddWideRow(page, option.caption, option.box);
  // SaveBlobMode builds the word anew from the kind and this table, whose entries cover each bit
  // from 0x0008 to 0x8000. A bit taken out of the table would be cleared by the next save that
  // writes the word.
  options.insert(options.end(), added);
}

void FServerDevice::LoadServer() {
  // Stays as loaded while the user edits, so the tools are still told the channel's former ProgID.
  // If the split below throws, loading fails and the dialog does not open.
  storedChannel = {rs["ID"].ToInt(), rs["ProgID"].ToText()};
  const ServerProgID server = SplitOPCServerProgID(storedChannel.ProgID);
  txtComputerName->setText(server.computer);
  txtChoosedOPCServer->setText(server.progID);
  txtOPCServerVersion->setText(server.version);

  const bool mayChange = !rs["IsBrowsed"].ToBool();
  EnableRow(txtChoosedOPCServer, mayChange);
  cmdChooseOPCServer->setEnabled(mayChange);
}

void FServerDevice::LoadConfigState() {
  configToolProgID = rs["ProgIDConfigTool"].ToText();
  if (configToolProgID.isEmpty()) {
    txtOPCServerConfigState->setText(GetResourceText(Text::ConfigToolMissing));
    return;
  }

  // Declared outside the lambda to tell two failures apart. If the tool cannot be created, the
  // pointer stays null and the state is shown as unknown; if only IsConfigured fails, the tool
  // counts as present but not configured.
  std::unique_ptr<ChannelConfigTool> tool;
  bool isConfigured = false;
  IgnoreFailure([&] {
    tool = CreateComponent<ChannelConfigTool>(configToolProgID);
    isConfigured = tool->IsConfigured(fDblName.m_initializeProjectName, rs["Name"].ToText(), storedChannel);
  });
  if (!tool) QApplication::beep();
  txtOPCServerConfigState->setText(
      tool ? GetResourceText(isConfigured ? Text::ChannelConfigured : Text::ConfigToolPresent)
           : UnknownConfigState);
}

/// A name that the dialog could not read back would keep the channel's properties closed for good, and one
/// that reads back as other parts would name another server. The refusal leads to the box that has to change.
bool FServerDevice::ReadsBackAsShown(const ServerProgID& shown) {
  const auto refuse = [this](QLineEdit* box, Text caption, const QString& cause) {
    return Refuse(FilledText(Text::ServerPartRefused, {CaptionOf(caption), box->text(), cause}), box);
  };

  ServerProgID read;
  try {
    read = SplitOPCServerProgID(shown.ToText());
  } catch (const Error& error) {
    return refuse(txtChoosedOPCServer, Text::ChannelServerName, DescribeFailure(error));
  }
  if (read == shown) return true;

  const std::tuple<Text, QString> parts[] = {{Text::ChannelNetworkName, read.computer},
                                             {Text::ChannelServerName, read.progID},
                                             {Text::ChannelVersion, read.version}};
  QStringList readParts;
  for (const auto& [caption, part] : parts) readParts << CaptionOf(caption) + " '" + part + "'";
  const QString cause = FilledText(Text::ServerReadsAsOtherParts, {readParts.join(", ")});
  // What an empty Network Name or Version seems to hold was taken from the server's name.
  if (read.computer != shown.computer && !shown.computer.isEmpty())
    return refuse(txtComputerName, Text::ChannelNetworkName, cause);
  // Reached with matching computers, or with a Network Name left empty. Suppose "A.1" without a
  // version reads back as "A" and "1": the computers match but the version box is empty, so the
  // server name is blamed. Had the user filled in a version, that box would be blamed.
  if (read.computer == shown.computer && !shown.version.isEmpty())
    return refuse(txtOPCServerVersion, Text::ChannelVersion, cause);
  return refuse(txtChoosedOPCServer, Text::ChannelServerName, cause);
}

ServerProgID FServerDevice::ShownServer() const {
  return {txtComputerName->text(), txtChoosedOPCServer->text(), txtOPCServerVersion->text()};
}

/// What the former server's tool has configured does not fit another server.
void FServerDevice::SaveServer() {
  if (!rs["ProgID"].IsNull()) {
    // Waits for the commit, since a rollback would keep the former server while its configuration
    // was already cleared. The former tool is read now because a later binding may overwrite
    // ProgIDConfigTool. That tool may no longer be installed, so its failure is ignored and does
    // not stop the note below.
    rs.ActiveConnection().AfterCommit([this, formerTool = rs.UnderlyingValue("ProgIDConfigTool").ToText()] {
      IgnoreFailure([&] {
        CreateComponent<ChannelConfigTool>(formerTool)
            ->Clear(fDblName.m_initializeProjectName, txtNameOPCServer->text(), storedChannel);
      });
      NoteChosenServer(ShownServer());
    });
  }
  rs.Set("ProgID", ShownServer().ToText());
}

void FServerDevice::ChooseServer() {
  ReportFailure(ServerBrowserTitle, [this] {
    const auto browser = CreateServerBrowser();
    browser->ChosenProgID = txtChoosedOPCServer->text();
    browser->ChosenComputer = txtComputerName->text();
    browser->LanguageID = fDblName.dblangs.DeveloperLanguage;
    if (!browser->ShowBrowser(this)) return;

    // Split before the first box is set: if it throws, the boxes keep the former server. Until OK,
    // the choice lives only in the boxes and in configToolProgID.
    const ServerProgID server = SplitOPCServerProgID(browser->ChosenProgID);
    txtChoosedOPCServer->setText(server.progID);
    txtOPCServerVersion->setText(server.version);
    txtComputerName->setText(browser->ChosenComputer);
    txtShortDesc->setText(browser->ServerDescription);
    configToolProgID = browser->ConfigToolProgID;
    txtOPCServerConfigState->setText(
        GetResourceText(configToolProgID.isEmpty() ? Text::ConfigToolMissing : Text::ConfigToolPresent));
  });
}

void FServerDevice::LoadBlobMode() {
  storedBlobMode = rs["BlobMode"].ToInt();
  // Has to come before the loop, because Applies reads the kind from this list.
  FillComboBox(cmbBlobMode, ComboEntriesOf(StructureAccesses), storedBlobMode & ChannelKindMask);
  // A dropped option shows unticked for other kinds even if its bit is stored. The test also works
  // for a negative word: -32768 & 0x8000 is not 0.
  for (const Option& option : options)
    option.box->setChecked(Applies(option) && (storedBlobMode & option.bit) != 0);
  EnableOptions();
}

/// A word whose kind the list lacks stays as it is.
void FServerDevice::SaveBlobMode() {
  if (cmbBlobMode->currentIndex() < 0) return;

  int bits = SelectedComboData(cmbBlobMode).ToInt();
  for (const Option& option : options) {
    if (Applies(option) && option.box->isChecked()) bits |= option.bit;
  }
  // The cast brings the sum into the signed 16-bit range of the stored word: 0x8400 is 33792 as an
  // int but -31744 as a word. Without it, an unchanged word with 0x8000 set would look changed.
  if (const int word = static_cast<qint16>(bits); word != storedBlobMode) rs.Set("BlobMode", word);
}

bool FServerDevice::IsBytestream() const {
  return SelectedComboData(cmbBlobMode) == Value(static_cast<int>(ChannelKind::Bytestream));
}

bool FServerDevice::Applies(const Option& option) const {
  // Tells whether the bit counts, not whether the user may change it: a kept option still applies
  // while its box is disabled.
  return IsBytestream() || option.otherKinds != OtherKinds::Dropped;
}

// Only enables and disables. A dropped option keeps its tick while another kind is selected, so
// going back to the byte stream brings it back; SaveBlobMode leaves it out meanwhile.
void FServerDevice::EnableOptions() {
  for (const Option& option : options)
    option.box->setEnabled(IsBytestream() || option.otherKinds == OtherKinds::Offered);
  cmdConfigSimulationServer->setEnabled(chkUseSimulator->isChecked());
}

void FServerDevice::ConfigureSimulationServer() {
  // Declared outside the lambda so that the message appears only if the component could not be
  // created; an error from the later calls is ignored.
  std::unique_ptr<SimulationConfigurator> configurator;
  IgnoreFailure([&] {
    configurator = CreateComponent<SimulationConfigurator>(SimulationConfigurator::ProgId);
    configurator->LanguageID = fDblName.dblangs.DeveloperLanguage;
    configurator->Show(this, fDblName.m_initializeProjectName, txtNameOPCServer->text(), storedChannel);
  });
  if (!configurator) ShowMessageBox(Text::SimulatorToolNotLoaded);
}

}  // namespace quorvix
