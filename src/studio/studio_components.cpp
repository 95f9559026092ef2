/*
 * Binds ProgIDs to the code that creates the components behind them. Most entries name a class and
 * take the ProgID from the interface that add-ins know, so the implementing class can change
 * without a change of ProgID.
 */
#include "studio/studio_components.h"

#include "studio/opc/file_server.h"
#include "studio/opc/item_browser_control.h"
#include "studio/opc/server_list.h"
#include "studio/tools/address_config.h"
#include "studio/tools/driver_list.h"
#include "studio/tools/help_window.h"
#include "studio/tools/project_views.h"
#include "studio/tools/simulation_list.h"
#include "studio/tools/variable_list.h"

namespace quorvix {

void RegisterStudioComponents() {
  RegisterComponent<HelpWindow>(HelpViewer::ProgId);
  RegisterComponent<VariableList>(VariableChooser::ProgId);
  RegisterComponent<DriverList>(DriverChooser::ProgId);
  RegisterComponent<AddressConfig>(AddressConfig::ProgId);
  RegisterComponent<SimulationList>(SimulationConfigurator::ProgId);
  RegisterComponent<ReportView>(ProjectReport::ProgId);
  RegisterComponent<SettingsView>(RuntimeConfig::ProgId);
  // From here on a creating function is passed instead of a class, so the concrete types need not
  // be named here.
  RegisterComponent(OPCServer::ProgId, CreateFileServer);
  RegisterComponent(OPCItemBrowser::ProgId, CreateItemBrowserControl);
  RegisterComponent(REVEzizuvIdadido::ProgId, CreateServerList);
}

}  // namespace quorvix
