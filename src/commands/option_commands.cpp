#include "commands/option_commands.h"

#include "dialogs/options_dialog.h"
#include "editor/editor_window.h"
#include "exchange/csv_dialogs.h"
#include "model/object_count.h"
#include "platform/sdk/project_viewers.h"
#include "services/messages.h"

namespace quorvix {
namespace {

/// Only a viewer that cannot be created is reported; what happens within it is its own matter.
template <typename Viewer>
void ShowViewer(const auto&... arguments) {
  try {
    const auto viewer = CreateComponent<Viewer>(Viewer::ProgId);
    IgnoreFailure([&] { viewer->Show(arguments...); });
  } catch (const Error& error) {
    ShowMessageBox(QString::number(error.Number()) + '\n' + error.Description(), {QMessageBox::NoIcon});
  }
}

}  // namespace

void OptionCommands::OptionFunc(OptionCommand command) {
  switch (command) {
    case OptionCommand::Statistics: ShowStatistics(); break;
    case OptionCommand::Refresh: Reload(); break;
    case OptionCommand::Export: ExportToCSV(window); break;
    case OptionCommand::Import: ImportFromCSV(window); break;
    case OptionCommand::Options:
      if (ShowConfigEditor(window) == OptionsResult::AliasSwitched) Reload();
      break;
    case OptionCommand::Report:
      ShowViewer<ProjectReport>(&window, window.m_dbFullPath, ProjectReport::ProcessDatabase);
      break;
    case OptionCommand::Configuration:
      ShowViewer<RuntimeConfig>(&window, window.m_initializeProjectName);
      break;
  }
}

void OptionCommands::ShowStatistics() {
  window.statusCounters.UpdateStatusBarCounts("Statistik", CountMode::Set,
                                              CountRecords(window.ADOOPC.OPCVars));
}

void OptionCommands::Reload() {
  if (window.mConnect) window.mConnect->ReloadEditor();
}

}  // namespace quorvix
