#pragma once

#include "model/data_environment.h"
#include "model/field_codes.h"
#include "model/free_names.h"
#include "model/index_texts.h"
#include "model/item_events.h"
#include "model/languages.h"
#include "model/simulation_functions.h"
#include "model/status_counters.h"

namespace quorvix {

class HostTree;

/// What the editor asks of the add-in object that started it.
class ConnectInterface {
 public:
  virtual HostTree& HostTreeObject() = 0;
  /// Rebuilds the channel's node from the file, selects it and shows it in the window.
  virtual void RefreshDeviceNode(int channelId) = 0;
  /// Closes the editor and starts it again.
  virtual void ReloadEditor() = 0;

 protected:
  ~ConnectInterface() = default;
};

/// The part of the editor window that needs no widget: the open project and the node that is shown.
struct EditorState : Pinned {
  /// Opens the project file and reads the alias switch.
  /// After a failure everything is closed, and the call may be repeated.
  void OpenDatabase(const QString& path);
  /// Saves pending changes where that is possible. Never fails.
  void CloseDatabase();

  /// Fails once the editor is closed, which the host may do under any dialog or message.
  HostTree& Tree() const;

  /// The item field from which branches are cut and by which items are listed.
  QString FieldNameFromSwitchView() const {
    return switchview == AliasOn ? QStringLiteral("Name") : QStringLiteral("ItemAccess");
  }
  /// The item fields that take a new name together.
  QStringList NameFields() const {
    return switchview == AliasOn ? QStringList{"Name"} : QStringList{"Name", "ItemAccess"};
  }

  ConnectInterface* mConnect = nullptr;  ///< the tree follows the items only while it is set
  QString m_dbFullPath;
  QString m_initializeProjectName;

  QString PID;  ///< the key of the node shown; empty for the root
  int switchview = AliasOn;

  ADOOPCDesigner ADOOPC;
  /// These two stay closed in a project that lacks their table.
  Recordset rsTDBIUnboundEventsSimulation{ADOOPC.OPCVars, "TpdbSimulation"};
  Recordset rsTDBIUnboundEventsRedundancy{ADOOPC.OPCVars, "TpdbAlign"};
  Recordset rsFastConnection{ADOOPC.OPCVars, "TpdbConnections"};

  CIndexTexts CItemTexts{ADOOPC.OPCVars};
  CDBLanguages dblangs;
  CSimulationFunctions CSim;
  StatusCounters statusCounters;
  FreeNames freeNames{ADOOPC.OPCVars};
  ItemEvents itemEvents{*this};
};

}  // namespace quorvix
