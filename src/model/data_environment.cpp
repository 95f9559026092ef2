/*
 * Opens and closes the connection and its recordsets as one unit.
 */
#include "model/data_environment.h"

#include "model/recordset_services.h"

namespace quorvix {

void ADOOPCDesigner::Open(const QString& path) {
  Close();
  OPCVars.Open(path);
  try {
    // Only a failing lookup matters here, as it reveals a missing table; the recordsets stay
    // closed.
    for (const Recordset* recordset : Recordsets()) OPCVars.Table(recordset->GetSource().table);
  } catch (const Error&) {
    OPCVars.Close();
    throw;
  }
}

void ADOOPCDesigner::Close() {
  // The recordsets go first, because saving their pending changes still needs the connection.
  for (Recordset* recordset : Recordsets()) CloseRecordset(*recordset, PendingChange::Save);
  OPCVars.Close();
}

std::vector<Recordset*> ADOOPCDesigner::Recordsets() {
  return {&rsOPCDevices,   &rsOPCGroups,     &rsOPCItems,         &rsOPCConnections, &rsOPCUnitClasses,
          &rsOPCUnits,     &rsOPCStructDefs, &rsOPCStructMembers, &rscfgLanguages,   &rstabOPCItems,
          &rstabOPCGroups, &rstabOPCUnits,   &rstabStructMembers};
}

}  // namespace quorvix
