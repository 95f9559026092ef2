/*
 * Creates the studio's tools by their program ids and checks what they return, list and store for
 * a sample project. A tool that opens a modal dialog holds up its caller until the dialog closes,
 * so a test first announces its answer and then makes the call. The answer runs inside that call
 * and copies the dialog's lists into the fixture's rows, which the test reads afterwards. The help
 * viewer needs no answer and is checked through its owner's child widgets.
 */
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include "platform/sdk/driver_chooser.h"
#include "platform/sdk/help_viewer.h"
#include "platform/sdk/project_config.h"
#include "platform/sdk/project_viewers.h"
#include "platform/sdk/simulation_configurator.h"
#include "platform/sdk/variable_chooser.h"
#include "studio/installation.h"
#include "studio/open_project.h"
#include "studio/studio_components.h"
#include "support/dialog_script.h"
#include "support/language.h"
#include "support/project.h"

namespace quorvix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The rows of all lists in a dialog, their cells joined by "|".
QStringList RowsOf(const QDialog& dialog) {
  QStringList rows;
  // The search takes in nested widgets, and the rows of several tables end up in one flat list.
  // Each table must have its model by now, since the pointer is followed unchecked.
  for (const QTableView* list : dialog.findChildren<QTableView*>()) {
    const QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
      // Empty cells keep their separator, so a row whose last cell is empty ends with "|".
      rows << cells.join('|');
    }
  }
  return rows;
}

struct StudioTools : testing::Test {
  // The members are built before this body runs, so the project's path exists when it is handed to
  // OpenProjectFile. The components must be registered before a test creates one.
  StudioTools() {
    InstallLanguage(LcidEnglish);
    SetUpInstallation();
    RegisterStudioComponents();
    OpenProjectFile = project.Path();
  }

  template <typename Interface>
  static std::unique_ptr<Interface> Create() {
    return CreateComponent<Interface>(Interface::ProgId);
  }

  /// Types into the next dialog, notes what it then lists, and presses a last key.
  void Answer(const QString& typed, Qt::Key lastKey) {
    // The step runs long after Answer has returned, so it holds copies of the text and the key. It
    // takes the rows before the last key, which may close the dialog.
    dialogs.Expect([=, this](QDialog& dialog) {
      QTest::keyClicks(dialog.focusWidget(), typed);
      rows = RowsOf(dialog);
      QTest::keyClick(dialog.focusWidget(), lastKey);
    });
  }

  TestProject project{TestProject::Sample};
  // Destroyed before the project; an answer that no dialog asked for fails the test at that point.
  DialogScript dialogs;
  QStringList rows;
};

TEST_F(StudioTools, TheVariableChooserProposesSearchesAndFilters) {
  const auto chooser = Create<VariableChooser>();
  // Return with nothing typed must give back the current variable, at the top level as well as
  // deep in a structure.
  for (const QString current : {"Shift", "BoilerHouse.Boiler2.Burner.On"}) {
    Answer("", Qt::Key_Return);
    EXPECT_EQ(chooser->ChooseVariable(nullptr, current, VariableFilter::Control), current);
  }

  Answer("packaging.filler", Qt::Key_Return);
  EXPECT_EQ(chooser->ChooseVariable(nullptr, "", VariableFilter::Numeric), "Packaging.Filler.Bottles");
  EXPECT_EQ(rows.size(), 3);  // not the array
  // Cancelling returns an empty string and not the current "Shift". The rows are still filled,
  // because they are read before Escape.
  Answer("packaging.filler", Qt::Key_Escape);
  EXPECT_EQ(chooser->ChooseVariable(nullptr, "Shift", VariableFilter::Control), "");
  EXPECT_EQ(rows.size(), 2);  // nor the temperature

  // Written out because Answer ends with a key, while here the OK button must be seen disabled. In
  // an SQL LIKE pattern an underscore matches any character; the empty list shows that the search
  // does not treat it so.
  dialogs.Expect([](QDialog& dialog) {
    QTest::keyClicks(dialog.focusWidget(), "_");
    EXPECT_THAT(RowsOf(dialog), IsEmpty());
    EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.reject();
  });
  chooser->ChooseVariable(nullptr, "", VariableFilter::Numeric);
}

TEST_F(StudioTools, TheDriverOfAFreshInstallationHasItsProgram) {
  const auto chooser = Create<DriverChooser>();
  Answer("", Qt::Key_Return);
  // Stops the test on a cancelled choice, as the lines below read the fields of the chosen driver.
  ASSERT_TRUE(chooser->ShowChooser(nullptr));
  EXPECT_EQ(chooser->DriverEntry, "SerialLink");
  EXPECT_EQ(chooser->ShortDescription, "Serial line");

  const QDir folder(
      Registry::ReadRegistryValue(Registry::SubKey(Registry::DriversKey, "SerialLink"), "Path"));
  // The program's file name has a "k" before the dot: "a.exe" is looked up as "ak.exe". The
  // replacement changes DriverName itself, so a check of the original name has to come earlier.
  EXPECT_TRUE(QFileInfo(folder, chooser->DriverName.replace(".", "k.")).isExecutable());
}

TEST_F(StudioTools, TheViewersListWhatTheProjectHolds) {
  Answer("", Qt::Key_Escape);
  Create<ProjectReport>()->Show(nullptr, project.Path(), ProjectReport::ProcessDatabase);
  // The report's lists arrive as one, so the named rows may stand anywhere among others.
  EXPECT_THAT(rows, IsSupersetOf({"Weighbridge|Gate 1|<1>SerialLink|4|Lorry scale on a serial line",
                                  "Fast|100|5|Pressures, speeds and alarms", "Packaging|Running|Line.X0|"}));

  Answer("", Qt::Key_Escape);
  Create<RuntimeConfig>()->Show(nullptr, project.Path());
  EXPECT_THAT(rows, Contains("Device1|ProgID|SerialLink"));

  Answer("", Qt::Key_Escape);
  Create<SimulationConfigurator>()->Show(nullptr, project.Path(), "Packaging", {.ID = 2});
  // Here the match is exact: channel 2 has one simulated item and nothing else may be listed.
  EXPECT_THAT(rows, ElementsAre("Filler.Speed|Function6|380;420;5;0"));
}

TEST_F(StudioTools, TheAddressToolKeepsAConfigurationForEachChannel) {
  const auto tool = CreateComponent<ChannelConfigTool>("Brenntal.AddressConfig");
  const auto isConfigured = [&](int id) { return tool->IsConfigured(project.Path(), "", {.ID = id}); };

  // The same text is typed twice. Left with Escape it must store nothing; confirmed with Return it
  // must configure channel 2 and leave channel 1 alone.
  Answer("line2", Qt::Key_Escape);
  tool->Show(nullptr, project.Path(), "Packaging", {.ID = 2});
  EXPECT_FALSE(isConfigured(2));

  Answer("line2", Qt::Key_Return);
  tool->Show(nullptr, project.Path(), "Packaging", {.ID = 2});
  EXPECT_TRUE(isConfigured(2));
  EXPECT_FALSE(isConfigured(1));

  tool->Clear(project.Path(), "Packaging", {.ID = 2});
  // The file is opened afresh, so this sees what was saved. The section of the channel is gone and
  // that of the device remains.
  EXPECT_THAT(ProjectConfig::OpenProject(project.Path()).Sections(), ElementsAre("Device1"));
}

TEST_F(StudioTools, TheAddressToolDescribesAddresses) {
  const auto tool = CreateComponent<ChannelConfigTool>("Brenntal.AddressConfig");
  // The chosen type must be set before the address is examined, and ArraySize is asked last
  // because it tells of the address examined before it. The rights come back through the
  // reference.
  const auto describe = [&](const QString& address, int chosenType) {
    int rights = 0;
    tool->VariantType = chosenType;
    const int type = tool->GetVTFromAddress(address, rights);
    return std::array{type, rights, tool->ArraySize()};
  };

  // The number after the comma is the array size, here 24, and 0 without one. A chosen type of 18
  // is kept for the word address but gives way to 11 for "Output.X0".
  EXPECT_THAT(describe("Filler.W10,24", 0), ElementsAre(8194, 3, 24));
  EXPECT_THAT(describe("input.w3", 18), ElementsAre(18, 1, 0));
  EXPECT_THAT(describe("Output.X0", 18), ElementsAre(11, 2, 0));
  for (const QString& address : tool->GetAddressInfo()) EXPECT_FALSE(tool->GetItemVTList(address).empty());
  // Besides the empty address, these lack the part before the dot, use an unknown letter, ask for
  // an array of length 0, or end in a blank.
  for (const char* wrong : {"", "W10", "Filler.Q1", "Filler.W1,0", "Filler.W1 "})
    EXPECT_EQ(FailureOf([&] { describe(wrong, 0); }), ErrorCode::InvalidArgument) << wrong;
}

TEST_F(StudioTools, EveryContextHasItsHelpPageInBothLanguages) {
  // The last entry shows that context 0 leads to the page of the item editor.
  const std::tuple<int, const char*, const char*> pages[] = {
      {80001, "Item editor", "Item-Editor"},
      {82000, "Channels", "Kanäle"},
      {82100, "Internal variables", "Interne Variablen"},
      {82200, "Groups", "Gruppen"},
      {82300, "Units", "Einheiten"},
      {82500, "Structures", "Strukturen"},
      {83110, "Items", "Items"},
      {0, "Item editor", "Item-Editor"},
  };
  QWidget owner;
  auto viewer = Create<HelpViewer>();
  for (const int lcid : {LcidEnglish, LcidGerman}) {
    // One viewer serves both rounds, so it must follow a change of language after it was created.
    InstallLanguage(lcid);
    for (const auto& [context, english, german] : pages) {
      viewer->ShowContext(&owner, "helpfiles/Vazuvedovi.chm", context);
      EXPECT_EQ(owner.findChild<QTextBrowser*>()->toPlainText().section('\n', 0, 0),
                lcid == LcidEnglish ? english : german);
    }
  }
  // The help window is a child of the owner, yet it must go with the viewer and not wait for the
  // owner's end.
  viewer.reset();
  EXPECT_THAT(owner.children(), IsEmpty());
}

}  // namespace
}  // namespace quorvix
