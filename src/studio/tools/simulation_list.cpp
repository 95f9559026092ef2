/*
 * Shows a modal, view-only table of one channel's simulated items, read from the project database
 * by SQL, with the function keys translated through an INI catalogue.
 */
#include "studio/tools/simulation_list.h"

#include <QDir>

#include "platform/sdk/project_config.h"
#include "studio/studio_text.h"
#include "studio/tools/list_dialog.h"
#include "studio/tools/row_list.h"

namespace quorvix {

void SimulationList::Show(QWidget* owner, const QString& projectName, const QString& channelName,
                          const ChannelArray& channel) {
  // The functionName lambda refers to this object, so it has to live until the dialog has closed.
  const IniFile catalogue(QDir(InstallationFolder()).filePath("VAZURSimulation.ini"));
  // The key doubles as the fallback, so a function without an entry for this language appears
  // under its raw key.
  const auto functionName = [&](const Value& key) {
    return catalogue.ReadIniValue(QString("Language%1").arg(LanguageID), key.ToText(), key.ToText());
  };

  Connection project;
  project.Open(ProjectFileOf(projectName));
  RowList simulated(project, "TpdbSimulation",
                    {{"Item", "(SELECT Name FROM TpdbItems WHERE ID = ItemID)"},
                     {StudioText("Funktion", "Function", LanguageID), "SimulationFunction", functionName},
                     {StudioText("Parameter", "Parameters", LanguageID), "SimulationParameters"}});
  simulated.Select("WHERE ItemID IN (SELECT ID FROM TpdbItems WHERE DeviceID = ?) ORDER BY ItemID",
                   {channel.ID});

  ListDialog dialog(owner, StudioText("Simulierte Items: ", "Simulated Items: ", LanguageID) + channelName,
                    ListDialog::Purpose::View);
  dialog.AddList(simulated);
  dialog.exec();
}

}  // namespace quorvix
