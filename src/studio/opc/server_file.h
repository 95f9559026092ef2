#pragma once

#include <vector>

#include "platform/sdk/item_browser.h"

namespace quorvix {

/// What the file "servers/[COMPUTER/]PROGID.json" of the installation says about an OPC server.
struct ServerFile {
  struct Item {
    QString id;
    ItemParameters parameters;
  };

  QString description;
  QString separator;  ///< empty for a flat server
  OPCServerState state = OPCServerState::Running;
  QString configTool;
  std::vector<Item> items;
};

/// The servers that have a file: the local ones first, then computer by computer, each in the order of names.
std::vector<OPCServerAddress> InstalledServers();

/// The installed server that an address means. Case does not matter, and a ProgID without a version means
/// the highest.
std::optional<OPCServerAddress> FindInstalledServer(const OPCServerAddress& address);

/// The address only selects among the installed servers; it never becomes a path. A failure names the server.
ServerFile ReadServerFile(const OPCServerAddress& address);

}  // namespace quorvix
