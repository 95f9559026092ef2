/*
 * Runs the editor's channel commands against a test project and checks what they leave in the
 * tree, the project file, its configuration and the registry. Dialogs and messages are answered by
 * script steps, which have to be queued before the click or key that opens them, because the
 * command returns only when its dialogs are closed. A recording tool stands in for a channel's
 * configuration tool and notes its calls in a list of the fixture. Two parsers of ProgID texts are
 * tested directly, without the editor.
 */
#include <QTableView>
#include <QToolButton>

#include "dialogs/driver_channel_dialog.h"
#include "dialogs/server_channel_dialog.h"
#include "exchange/browse_dialog.h"
#include "platform/core/files.h"
#include "platform/sdk/project_config.h"
#include "support/editor_test.h"
#include "support/language.h"
#include "support/opc_servers.h"
#include "support/tree_snapshot.h"

namespace quorvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the editor asks of a channel's tool.
class RecordingTool : public ChannelConfigTool {
 public:
  // The notes go to a list outside the tool, because the registered factory makes a new tool on
  // each call.
  explicit RecordingTool(QStringList& calls) : calls(calls) {}

  bool IsConfigured(const QString&, const QString&, const ChannelArray&) override { return true; }
  // Notes the call before it throws, so each test that gets here also shows that the command
  // finishes in spite of the tool's failure.
  void Clear(const QString&, const QString& name, const ChannelArray& channel) override {
    calls << "Clear " + name + ' ' + channel.ProgID;
    throw Error(ErrorCode::InputOutput, "The tool's failures are ignored");
  }
  void Show(QWidget*, const QString&, const QString& name, const ChannelArray& channel) override {
    calls << "Show " + name + ' ' + channel.ProgID;
  }
  void QXXShow(const QString& server, const QString& computer) override {
    calls << "QXXShow " + server + ' ' + computer;
  }
  QStringList GetAddressInfo() override { return {}; }
  int GetVTFromAddress(const QString&, int&) override { return 0; }
  int ArraySize() const override { return 0; }
  std::vector<int> GetItemVTList(const QString&) override { return {}; }

 private:
  QStringList& calls;
};

class ChannelCommandsTest : public EditorTest {
 protected:
  ChannelCommandsTest() {
    RegisterComponent("Test.Tool", [this] { return std::make_unique<RecordingTool>(toolCalls); });
  }

  // A test may change the project file behind the editor's back only if the tree still matches the
  // file at the end.
  void TearDown() override {
    EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path()));
    EXPECT_EQ(Window().PID, SelectedKey());
  }

  // Writes ProgID and tool straight into the table, past the checks of the dialogs, so a test can
  // also store texts that a dialog would refuse, such as "<PC7". A host driver gets an empty
  // string where other kinds get ".".
  int AddChannel(const QString& name, int blobMode, const QString& progId, const QString& tool = {}) {
    const int id = project.AddChannel(name, IsHostDriver(blobMode) ? "" : ".", blobMode);
    project.Execute("UPDATE TpdbDevices SET ProgID = ?, ProgIDConfigTool = ? WHERE ID = ?",
                    {progId, tool, id});
    return id;
  }

  // Gives the columns joined by "|", or an empty string if the channel does not exist. The column
  // list is pasted into the SQL, so "*" works too.
  QString Fields(int channel, const QString& fields) {
    return project.Rows("SELECT " + fields + " FROM TpdbDevices WHERE ID = ?", {channel}).value(0);
  }

  // Queue the expected dialogs and messages first: the last line fails the test if one of them has
  // not come up.
  void Choose(int channel, const QString& tool) {
    ChooseFromNodeMenu(ChannelKey(channel), tool);
    script.ExpectDone();
  }

  /// The step is followed by OK.
  template <typename Class = FServerDevice>
  void ExpectDialog(std::type_identity_t<std::function<void(Class&)>> step) {
    // The step is copied because it runs after this function has returned. Its parameter type
    // takes no part in template deduction, so a plain lambda converts to it and Class stays
    // FServerDevice unless the caller names another.
    script.Expect<Class>([step](Class& dialog) {
      step(dialog);
      dialog.CmdOk->click();
    });
  }

  /// Takes the entry of the host's list that the button opens.
  void Pick(QToolButton* button, const QString& entry) {
    // Has to be queued before the click below, which returns only once the chooser is closed.
    script.Expect([entry](QDialog& chooser) {
      auto* list = chooser.findChild<QTableView*>();
      // match() compares the first column by prefix and without regard to case. An entry that is
      // missing gives row -1, which selects nothing.
      list->selectRow(
          list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, entry).value(0).row());
      chooser.accept();
    });
    button->click();
  }

  // Opened anew on each call, so that it shows what the editor has written in the meantime.
  ProjectConfig Config() { return ProjectConfig::OpenProject(project.Path()); }

  QStringList toolCalls;
};

// The last part counts as a version only if it follows a dot and begins with a digit:
// "Sample.DA.1" has version "1", while "Sample.DA.Server" and "7Sample" are names as a whole. Each
// text must also come back unchanged from ToText.
TEST(ProgIDs, AreSplitAndComposed) {
  const std::pair<const char*, ServerProgID> servers[] = {
      {"<STATION2>Sample.DA.1", {"STATION2", "Sample.DA", "1"}},
      {R"(<\\PC7>Sample)", {R"(\\PC7)", "Sample", ""}},
      {"Sample.DA.Server", {"", "Sample.DA.Server", ""}},
      {"7Sample", {"", "7Sample", ""}},
      {"Sample.", {"", "Sample.", ""}},
      {"", {}},
  };
  for (const auto& [text, server] : servers) {
    EXPECT_TRUE(SplitOPCServerProgID(text) == server) << text;
    EXPECT_EQ(server.ToText(), text);
  }

  // An unclosed "<2" still gives the number 2, but the name keeps the whole text. Without a
  // bracket the number is 0.
  const std::pair<const char*, DriverField> drivers[] = {
      {"<3>Link", {3, "Link"}}, {"<4>", {4, ""}}, {"<2", {2, "<2"}}, {"Link", {0, "Link"}}};
  for (const auto& [text, driver] : drivers) EXPECT_TRUE(ParseDriverField(text) == driver) << text;
}

TEST_F(ChannelCommandsTest, ANewChannelTakesItsItemsFromASampleServer) {
  Start();
  ClickNode(ChannelsKey);
  ExpectDialog([&](FServerDevice& dialog) {
    // The blank and the hyphen do not get into the name, which is stored as "Line1a".
    Type("Line 1-a");
    Pick(dialog.cmdChooseOPCServer, "Brenntal.BoilerHouse.1");
  });
  // Opens the dialog for a new channel, since the channels node is selected; the step above must
  // already be queued.
  Press(Qt::Key_F8);
  const int channel = GetIDFromNodeKey(Window().PID);
  EXPECT_EQ(Fields(channel, "Name, ShortDescriptor, ProgID"), "Line1a|Steam supply|Brenntal.BoilerHouse.1");

  const auto browse = [&](const QStringList& toggled) {
    ExpectDialog<FBrowseItemsOCX>([toggled](FBrowseItemsOCX& dialog) {
      for (const QString& path : toggled) ToggleServerRow(dialog, path);
    });
    Choose(channel, "mnuDeviceHelperItemsBrowse");
  };
  // The three items of this branch also appear in the default group, as the second count shows.
  browse({"Boiler1/Burner"});
  ClickNode(BranchKey(channel, "Boiler1.Burner"));
  EXPECT_EQ(Window().tdbI.RowCount(), 3);
  ClickNode(MakeGroupKey(DefaultGroup));
  EXPECT_EQ(Window().tdbI.RowCount(), 3);

  // OK without any item toggled must not change a single byte of the file.
  const QByteArray file = ReadFile(project.Path());
  browse({});
  EXPECT_TRUE(ReadFile(project.Path()) == file);

  ExpectDialog([](FServerDevice& dialog) {
    // The channel has items from its server by now, and the button to pick another one is
    // disabled.
    EXPECT_FALSE(dialog.cmdChooseOPCServer->isEnabled());
    dialog.chkEnabled->click();
  });
  Choose(channel, "mnuDeviceEdit");
  // No has to end the command here: no step for the browse dialog is queued.
  script.ExpectMessage(GetResourceText(Text::ConfirmBrowseDisabled), QMessageBox::No);
  Choose(channel, "mnuDeviceHelperItemsBrowse");
}

// The new items and the channel's IsBrowsed mark are written together or not at all. The trigger
// refuses only the mark, which comes with the items, so the first attempt must leave neither; the
// second, without the trigger, leaves both.
TEST_F(ChannelCommandsTest, ABrowsedChannelIsMarkedTogetherWithItsNewItems) {
  const int channel = AddChannel("Line", 0, "Brenntal.BoilerHouse.1");
  project.Refuse("UPDATE OF IsBrowsed ON TpdbDevices");
  Start();
  const auto browse = [&](const std::optional<Text> failure) {
    ExpectDialog<FBrowseItemsOCX>([](FBrowseItemsOCX& dialog) { ToggleServerRow(dialog, "Boiler1/Burner"); });
    if (failure) script.ExpectMessage(GetResourceText(*failure));
    Choose(channel, "mnuDeviceHelperItemsBrowse");
  };
  browse(Text::BrowseWriteBackFailed);
  EXPECT_EQ(project.Count("TpdbItems WHERE DeviceID = ?", {channel}), 0);
  EXPECT_EQ(Fields(channel, "IsBrowsed"), "0");

  // The trigger that Refuse created above goes by this name.
  project.Execute("DROP TRIGGER refusal1");
  browse(std::nullopt);
  EXPECT_EQ(project.Count("TpdbItems WHERE DeviceID = ?", {channel}), 3);
  // This column stores true as -1.
  EXPECT_EQ(Fields(channel, "IsBrowsed"), "-1");
}

// The channel is already in the file and the tree while its dialog is open, so Escape has to
// delete it again.
TEST_F(ChannelCommandsTest, ANewChannelRefusesATakenNameAndGoesWhenCancelled) {
  project.AddChannel("Ch1");
  Start();
  // Added after the start, so the file has it but the tree does not. The proposed name must come
  // from the file and ignore case: with "Ch1" and "ch2" taken it is "Ch3".
  project.AddChannel("ch2");
  script.Expect<FServerDevice>([&](FServerDevice& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Properties: Ch3");
    const int id = GetIDFromNodeKey(Window().PID);
    // The new channel shows up twice, under the channels and within the default group.
    for (const QString& key : {ChannelKey(id), MakeGroupChannelKey(DefaultGroup, id)})
      EXPECT_EQ(Tree().GetTreeNodeInfo(key).Text, "Ch3") << key;
    // Differs from the existing "Ch1" only in case and is refused all the same; the dialog stays
    // open.
    Type("CH1");
    script.ExpectMessage(GetResourceText(Text::NameInUse));
    Press(Qt::Key_Return);
    // The tree never showed this channel, so TearDown would find a difference if it stayed. Its
    // removal also frees "Ch2", the name that the next new channel gets below.
    project.Execute("DELETE FROM TpdbDevices WHERE Name = 'ch2'");
    Press(Qt::Key_Escape);
  });
  ChooseFromNodeMenu(ChannelsKey, "mnuDeviceNew");
  EXPECT_THAT(project.Rows("SELECT Name FROM TpdbDevices WHERE ID > 0"), ElementsAre("Ch1"));

  // One that cannot be deleted stays, captioned as the tree shows any other.
  project.Refuse("DELETE ON TpdbDevices");
  script.Expect<FServerDevice>([](FServerDevice&) { Press(Qt::Key_Escape); });
  script.ExpectMessage("refused");
  ChooseFromNodeMenu(ChannelsKey, "mnuDeviceNew");
  // While the dialog was open the caption was the bare name; now ": " and an empty description
  // follow it.
  EXPECT_EQ(Tree().GetTreeNodeInfo(Window().PID).Text, "Ch2: ");
}

// The dialog joins its three boxes into one text and refuses it if parsing gives other parts.
// "PC7" and "Plant.7Server" without a version make "<PC7>Plant.7Server", which would be read back
// as name "Plant" with version "7Server".
TEST_F(ChannelCommandsTest, AServerNameIsStoredOnlyIfItReadsBackAsTheSameParts) {
  const int channel = AddChannel("Line", 0, "Plant.DA");
  Start(LcidGerman);
  // Each case names the box that must have the focus after the refusal, namely the one whose
  // content does not survive.
  const struct {
    int language;
    ServerProgID entered;
    QLineEdit* const FServerDevice::*box;
    const char* refusal;
  } cases[] = {
      {LcidGerman,
       {"PC7>", "Brenntal.BoilerHouse", "1"},
       &FServerDevice::txtComputerName,
       "Netzwerkname 'PC7>' kann nicht gespeichert werden: es würde als Netzwerkname 'PC7', "
       "OPC-Servername '>Brenntal.BoilerHouse', Version '1' zurückgelesen"},
      {LcidEnglish,
       {"", "<PC7>Brenntal.X", ""},
       &FServerDevice::txtChoosedOPCServer,
       "OPC-Server Name '<PC7>Brenntal.X' cannot be stored: it would be read back as Network Name 'PC7', "
       "OPC-Server Name 'Brenntal.X', Version ''"},
      {LcidGerman,
       {"", "Brenntal.BoilerHouse", "1.2"},
       &FServerDevice::txtOPCServerVersion,
       "Version '1.2' kann nicht gespeichert werden: es würde als Netzwerkname '', "
       "OPC-Servername 'Brenntal.BoilerHouse.1', Version '2' zurückgelesen"},
      {LcidEnglish,
       {"PC7", "Plant.DA", "beta"},
       &FServerDevice::txtOPCServerVersion,
       "Version 'beta' cannot be stored: it would be read back as Network Name 'PC7', "
       "OPC-Server Name 'Plant.DA.beta', Version ''"},
      {LcidEnglish,
       {"PC7", "Plant.7Server", ""},
       &FServerDevice::txtChoosedOPCServer,
       "OPC-Server Name 'Plant.7Server' cannot be stored: it would be read back as Network Name 'PC7', "
       "OPC-Server Name 'Plant', Version '7Server'"},
      {LcidGerman,
       {"", "<PC7Brenntal.X", ""},
       &FServerDevice::txtChoosedOPCServer,
       "OPC-Servername '<PC7Brenntal.X' kann nicht gespeichert werden: "
       "Dem Servernamen '<PC7Brenntal.X' fehlt ein '>'"},
  };
  const auto enter = [](FServerDevice& dialog, const ServerProgID& server) {
    dialog.txtComputerName->setText(server.computer);
    dialog.txtChoosedOPCServer->setText(server.progID);
    dialog.txtOPCServerVersion->setText(server.version);
  };
  // The whole row, so that a refused entry is noticed in whichever column it leaves a trace.
  const QString row = Fields(channel, "*");
  for (const auto& each : cases) {
    InstallLanguage(each.language);
    // Read after the language is installed, so a difference later on can only come from the
    // dialog.
    const QString settings = QString::fromUtf8(ReadFile(Registry::FilePath()));
    script.Expect<FServerDevice>([&](FServerDevice& dialog) {
      enter(dialog, each.entered);
      // Queued from within the step, because the message appears while the dialog is still open.
      script.ExpectPlainMessage(QString::fromUtf8(each.refusal));
      Press(Qt::Key_Return);
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(dialog.focusWidget(), dialog.*each.box) << each.refusal;
      // The refusal leaves the dialog open, and Choose below would not return without this key.
      Press(Qt::Key_Escape);
    });
    Choose(channel, "mnuDeviceEdit");
    EXPECT_EQ(Fields(channel, "*"), row);
    EXPECT_EQ(QString::fromUtf8(ReadFile(Registry::FilePath())), settings) << each.refusal;
  }

  // A "<" within the server's name is read back as it was written, behind a computer.
  const ServerProgID accepted{"PC7", "<PC7Brenntal.X", "1"};
  // The last case above refused the same name without a computer, because its "<" then came first
  // and had no ">" to close it.
  ExpectDialog([&](FServerDevice& dialog) { enter(dialog, accepted); });
  Choose(channel, "mnuDeviceEdit");
  EXPECT_EQ(Fields(channel, "ProgID"), "<PC7><PC7Brenntal.X.1");
  // An accepted server is also remembered in the registry, which the refused ones left untouched.
  EXPECT_EQ(Registry::ReadRegistryValue(Registry::ProductKey, "LastOPCServer"), "<PC7><PC7Brenntal.X.1");
  ExpectDialog([&](FServerDevice& dialog) {
    EXPECT_TRUE((ServerProgID{dialog.txtComputerName->text(), dialog.txtChoosedOPCServer->text(),
                              dialog.txtOPCServerVersion->text()} == accepted));
  });
  Choose(channel, "mnuDeviceEdit");
}

// The first entry of cmbBlobMode is the byte stream. OK drops the bits of its options if another
// kind is set: 0x7FC9 becomes 0x7FC1 without any input. With entry 2 chosen, -8, which is 0xFFF8
// in 16 bits, loses 0x8038 and gains 2, giving 0x7FC2. Going from 0x09 to entry 0 gives 0, so a
// leftover option does not come to life. -32760 and 0x0D are written back as they were.
TEST_F(ChannelCommandsTest, TheOptionsOfAByteStreamCountOnlyForThatKind) {
  const int channel = AddChannel("Plant", 0, "Plant.DA");
  Start();
  const struct {
    int stored;
    std::optional<int> chosenKind;
    int written;
  } cases[] = {{-32760, {}, -32760}, {0x7FC9, {}, 0x7FC1}, {-8, 2, 0x7FC2}, {0x0D, {}, 0x0D}, {0x09, 0, 0}};
  for (const auto& each : cases) {
    project.Execute("UPDATE TpdbDevices SET BlobMode = ? WHERE ID = ?", {each.stored, channel});
    ExpectDialog([&](FServerDevice& dialog) {
      if (each.chosenKind) dialog.cmbBlobMode->setCurrentIndex(*each.chosenKind);
      // Holds both for the stored kind and for one chosen just before.
      EXPECT_EQ(dialog.chkConvertFloat->isEnabled(), dialog.cmbBlobMode->currentIndex() == 0);
    });
    Choose(channel, "mnuDeviceEdit");
    EXPECT_EQ(Fields(channel, "BlobMode").toInt(), each.written) << each.stored;
  }
}

TEST_F(ChannelCommandsTest, ANewSeparatorReplacesTheOldOneAndCutsNewBranches) {
  const int channel = AddChannel("Plant", 0, "Plant.DA");
  project.AddItem(channel, "A/B.c");
  Start();
  ExpectDialog([](FServerDevice& dialog) {
    // Turns to the dialog's next page, where one more Tab leads to the separator.
    Press(Qt::Key_Tab, Qt::ControlModifier);
    Press(Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), dialog.txtHierarchBrowseSeparator);
    // The box does not take the character that separates the parts of the tree's keys and stays
    // empty.
    dialog.txtHierarchBrowseSeparator->setText(TreeKeySeparator);
    EXPECT_EQ(dialog.txtHierarchBrowseSeparator->text(), "");
    // The box holds one character, and the later one replaces the earlier, so "/" remains.
    Type(":/");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Tab, Qt::ControlModifier);  // from within a drop-down list
    EXPECT_EQ(dialog.focusWidget(), dialog.chkSwapByte);
  });
  Choose(channel, "mnuDeviceEdit");
  EXPECT_EQ(Fields(channel, "HierarchBrowseSeparator"), "/");
  // "A/B.c" has a branch "A" only if it is cut at "/"; cut at the dot, its branch would be "A/B".
  EXPECT_TRUE(Tree().ItemOf(BranchKey(channel, "A")));
}

TEST_F(ChannelCommandsTest, TheToolIsShownAndClearedOnlyOnceAChangeOfServerIsStored) {
  const int stream = AddChannel("Stream", 0, "Old.DA.1", "Test.Tool");
  const int remote = AddChannel("Remote", 1, "<PC7>Plant.Server.2", "Test.Tool");
  const int broken = AddChannel("Broken", 0, "<PC7", "No.Such");
  Start();
  Choose(stream, "mnuDeviceConfig");
  Choose(remote, "mnuDeviceConfig");
  // exchange empties the list, so the later checks see new calls only. The channel with BlobMode 0
  // is shown by its name, the one with 1 by server and computer: "<PC7>Plant.Server.2" is split
  // into "Plant.Server.2" and "PC7".
  EXPECT_THAT(std::exchange(toolCalls, {}),
              ElementsAre("Show Stream Old.DA.1", "QXXShow Plant.Server.2 PC7"));
  script.ExpectMessage(GetResourceText(Text::ConfigToolNotStarted));
  Choose(broken, "mnuDeviceConfig");
  // The stored "<PC7" lacks its ">", so the dialog cannot even be filled.
  script.ExpectMessage(GetResourceText(Text::ChannelInitFailed));
  Choose(broken, "mnuDeviceEdit");

  // Refuses only version 2, which the step below enters. The change is not stored, so the tool
  // must not be cleared.
  project.Refuse("UPDATE ON TpdbDevices WHEN NEW.ProgID = 'Old.DA.2'");
  ExpectDialog([](FServerDevice& dialog) {
    EXPECT_EQ(dialog.txtOPCServerConfigState->text(), "Device configured");
    dialog.txtOPCServerVersion->setText("2");
  });
  script.ExpectMessage(GetResourceText(Text::ChannelWriteBackFailed));
  Choose(stream, "mnuDeviceEdit");
  EXPECT_THAT(toolCalls, IsEmpty());

  ExpectDialog([&](FServerDevice& dialog) { Pick(dialog.cmdChooseOPCServer, "Brenntal.BoilerHouse.1"); });
  Choose(stream, "mnuDeviceEdit");
  // Clear gets the channel with its former ProgID, although the new one is stored. The tool's
  // entry is emptied along with the change, and the exception from Clear undoes neither.
  EXPECT_THAT(toolCalls, ElementsAre("Clear Stream Old.DA.1"));
  EXPECT_EQ(Fields(stream, "ProgID, ProgIDConfigTool"), "Brenntal.BoilerHouse.1|");
}

// Cancelling and failing must both leave everything in place, and the tool is cleared only once
// the deletion has succeeded.
TEST_F(ChannelCommandsTest, AChannelIsDeletedWithItsItemsOrNotAtAll) {
  const int channel = AddChannel("Plant", 0, "Plant.DA", "Test.Tool");
  const int other = project.AddChannel("Other");
  // AddItems returns the ID of its first item, so the index text belongs to "A.x".
  project.AddIndexText(project.AddItems(channel, {"A.x", "y"}), "Pegel", "Level");
  project.AddItem(other, "z");
  Start();

  script.ExpectMessage("Channel and 2 Items", QMessageBox::Cancel);
  Choose(channel, "mnuDeviceDelete");
  // The deletion fails once at the channel's own row and once at its second item. In both cases
  // the other rows must come back.
  for (const QString writes : {"TpdbDevices", "TpdbItems WHEN OLD.Name = 'y'"}) {
    project.Execute("CREATE TRIGGER refusal BEFORE DELETE ON " + writes +
                    " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    script.ExpectMessage("Channel and 2 Items");
    script.ExpectMessage("refused");
    Choose(channel, "mnuDeviceDelete");
    // Dropped within the loop, because the next pass creates a trigger of the same name.
    project.Execute("DROP TRIGGER refusal");
    EXPECT_THAT(project.ItemNames(channel), ElementsAre("A.x", "y"));
    EXPECT_TRUE(EqualsFreshFill(Tree(), project.Path()));
  }
  EXPECT_THAT(toolCalls, IsEmpty());

  script.ExpectMessage("Channel and 2 Items");
  Choose(channel, "mnuDeviceDelete");
  EXPECT_THAT(toolCalls, ElementsAre("Clear Plant Plant.DA"));
  // The connection left belongs to "z" in the other channel; the index text of "A.x" goes with its
  // item.
  EXPECT_EQ(project.Count("TpdbConnections"), 1);
  EXPECT_EQ(project.Count("TidxTexts"), 0);
  EXPECT_THAT(Items().Texts("Name"), ElementsAre("z"));
  EXPECT_THAT(Window().statusCounters.PanelTexts().mid(0, 2),
              ElementsAre("Func:Delete", GetResourceText(302) + '1'));
}

TEST_F(ChannelCommandsTest, ADriverChannelOwnsTheSectionOfAFreeDeviceNumber) {
  for (const int number : {1, 2, 4})
    AddChannel(QString("D%1").arg(number), 3, QString("<%1>Link").arg(number));
  Start();
  // With 1, 2 and 4 taken, the box offers two numbers: 3, the gap, which is preset, and 5.
  ExpectDialog<FDriverDevice>([&](FDriverDevice& dialog) {
    EXPECT_EQ(dialog.cmbUniversal->count(), 2);
    Pick(dialog.cmdChooseDriver, "SerialLink");
  });
  ChooseFromNodeMenu(ChannelsKey, "mnuDeviceNewQX32Driver");
  const int channel = GetIDFromNodeKey(Window().PID);
  EXPECT_EQ(Fields(channel, "BlobMode, ProgID, HierarchBrowseSeparator"), "3|<3>SerialLink|");
  // The section holds the bare driver name; the number is in the section's name, and in the "<3>"
  // of the database field.
  EXPECT_EQ(Config().ReadConfigValue("Device3", "ProgID"), "SerialLink");

  // The second entry is 5. The section moves along with the number, so Device3 must not stay
  // behind.
  ExpectDialog<FDriverDevice>([](FDriverDevice& dialog) { dialog.cmbUniversal->setCurrentIndex(1); });
  Choose(channel, "mnuDeviceEdit");
  EXPECT_FALSE(Config().Sections().contains("Device3"));
  EXPECT_TRUE(Config().Sections().contains("Device5"));

  script.ExpectMessage("Channel and 0 Items");
  Choose(channel, "mnuDeviceDelete");
  EXPECT_FALSE(Config().Sections().contains("Device5"));
}

// The editor has to wait for the tool's end and pass the project path and the section name as two
// unchanged arguments.
TEST_F(ChannelCommandsTest, ADriversToolRunsToItsEndWithItsArgumentsAsTheyAre) {
  // Quotes, a dollar sign and blanks would break the path if a shell interpreted it.
  const QString folder = project.Folder() + R"(/it's "$HOME" here)";
  QDir().mkpath(folder);
  // The script sleeps before it writes, so its file is there for the check below only if the
  // editor has waited. It puts "|" after each argument. The registered name is "Link.2.sh",
  // whereas the tool's file has a "k" before each dot.
  ReplaceFile(folder + "/Linkk.2k.sh", "#!/bin/sh\nsleep 0.1; printf '%s|' \"$@\" > \"$1.arguments\"\n");
  QFile::setPermissions(folder + "/Linkk.2k.sh", QFile::ReadOwner | QFile::ExeOwner);
  Registry::WriteRegistryValue(Registry::SubKey(Registry::DriversKey, "Link"), "Name", "Link.2.sh");
  Registry::WriteRegistryValue(Registry::SubKey(Registry::DriversKey, "Link"), "Path", folder);
  const int linked = AddChannel("Linked", 3, "<2>Link");
  // This driver is not registered. Its name is the path of a program that exists, yet it must not
  // be started.
  const int unknown = AddChannel("Unknown", 3, "<3>/bin/true");
  // Without "<n>" there is no device number to hand to a tool, which has a message of its own.
  const int unnumbered = AddChannel("Unnumbered", 3, "Link");
  Start();

  Choose(linked, "mnuDeviceConfig");
  EXPECT_EQ(QString(ReadFile(project.Path() + ".arguments")), project.Path() + "|Device2|");
  script.ExpectMessage(GetResourceText(Text::ConfigToolNotStarted));
  Choose(unknown, "mnuDeviceConfig");
  script.ExpectMessage(GetResourceText(Text::NoUniversalDevice));
  Choose(unnumbered, "mnuDeviceConfig");
}

}  // namespace
}  // namespace quorvix
