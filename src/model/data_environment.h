#pragma once

#include "platform/db/recordset.h"

namespace quorvix {

/// The connection to the project file and one recordset for each use. A recordset is closed until somebody
/// opens it, and keeps the source it was last opened on. Those with "tab" in their names feed the grids.
class ADOOPCDesigner : Pinned {
 public:
  /// Fails, and stays closed, if the file is missing, is no database or lacks a table that the editor needs.
  void Open(const QString& path);
  /// Saves pending changes where that is possible. Never fails.
  void Close();
  bool IsOpen() const { return OPCVars.IsOpen(); }

  std::vector<Recordset*> Recordsets();

  Connection OPCVars;

  Recordset rsOPCDevices{OPCVars, "TpdbDevices"};
  Recordset rsOPCGroups{OPCVars, "TpdbGroups"};
  Recordset rsOPCItems{OPCVars, "TpdbItems"};
  Recordset rsOPCConnections{OPCVars, "TpdbConnections"};
  Recordset rsOPCUnitClasses{OPCVars, "TpdbUnitClasses"};
  Recordset rsOPCUnits{OPCVars, "TpdbUnits"};
  Recordset rsOPCStructDefs{OPCVars, "TpdbStructDefs"};
  Recordset rsOPCStructMembers{OPCVars, "TpdbStructMembers"};
  Recordset rscfgLanguages{OPCVars, "TcfgLanguages", LockType::ReadOnly};

  Recordset rstabOPCItems{OPCVars, "TpdbItems"};
  Recordset rstabOPCGroups{OPCVars, "TpdbGroups"};
  Recordset rstabOPCUnits{OPCVars, "TpdbUnits"};
  Recordset rstabStructMembers{OPCVars, "TpdbStructMembers"};
};

}  // namespace quorvix
