/*
 * Opens and closes the project with everything that depends on it: recordsets, index texts, the
 * alias switch and the memory of free names.
 */
#include "model/editor_state.h"

#include "model/alias_function.h"
#include "model/recordset_services.h"
#include "services/texts.h"

namespace quorvix {

void EditorState::OpenDatabase(const QString& path) {
  CloseDatabase();
  m_dbFullPath = path;
  try {
    ADOOPC.Open(path);
    ADOOPC.rstabOPCItems.Open();
    // A failure to open one of these is ignored, and the other is still tried.
    for (Recordset* optional : {&rsTDBIUnboundEventsSimulation, &rsTDBIUnboundEventsRedundancy})
      IgnoreFailure([&] { optional->Open(); });
    rsFastConnection.Open();
    CItemTexts.Init();

    switchview = GetSwitchViewFromIndex(ADOOPC.OPCVars);
  } catch (const Error&) {
    CloseDatabase();
    throw;
  }
}

HostTree& EditorState::Tree() const {
  if (!mConnect) throw Error(ErrorCode::ObjectGone, GetResourceText(Text::EditorClosedByHost));
  return mConnect->HostTreeObject();
}

void EditorState::CloseDatabase() {
  for (Recordset* table : {&rsTDBIUnboundEventsSimulation, &rsTDBIUnboundEventsRedundancy, &rsFastConnection})
    CloseRecordset(*table, PendingChange::Save);
  ADOOPC.Close();
  CItemTexts.CloseIdxSystemRecordset();
  // Otherwise a project opened next, if its version happened to match, would inherit the name
  // counters of this one.
  freeNames.Forget();
}

}  // namespace quorvix
