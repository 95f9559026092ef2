#include "studio/studio_components.h"

#include "studio/help_window.h"
#include "studio/opc/file_server.h"
#include "studio/opc/item_browser_control.h"
#include "studio/opc/server_list.h"

namespace quorvix {

void RegisterStudioComponents() {
  RegisterComponent<HelpWindow>(HelpViewer::ProgId);
  RegisterComponent(OPCServer::ProgId, CreateFileServer);
  RegisterComponent(OPCItemBrowser::ProgId, CreateItemBrowserControl);
  RegisterComponent(REVEzizuvIdadido::ProgId, CreateServerList);
}

}  // namespace quorvix
