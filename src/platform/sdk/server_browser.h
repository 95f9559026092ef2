#pragma once

#include "platform/sdk/components.h"
#include "platform/sdk/registry.h"

class QWidget;

namespace quorvix {

/// The host's list of OPC servers, from which a channel's server is chosen.
class REVEzizuvIdadido : public Component {
 public:
  static constexpr auto ProgId = "Quorvix.OPCServerBrowser";

  /// Whether a server was chosen. Only then are the four texts below changed.
  virtual bool ShowBrowser(QWidget* owner) = 0;
  /// Remembers the server as the one to propose when none is given. The ProgID may end in a bare point.
  virtual void NoteChosenServer(const QString& computer, const QString& progId) = 0;

  bool BrowseOption = false;  ///< also list the servers of other computers
  int LanguageID = LcidGerman;

  /// Given as a bare ProgID, the server to propose; afterwards "<computer>ProgID.version".
  QString ChosenProgID;
  QString ChosenComputer;
  QString ServerDescription;
  QString ConfigToolProgID;  ///< empty for a server without a configuration tool
};

}  // namespace quorvix
