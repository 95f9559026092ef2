#include "commands/menu_inputs.h"

#include "commands/clipboards.h"
#include "editor/editor_window.h"
#include "services/rights.h"

namespace quorvix {
namespace {

MenuInputs::GridRows RowsOf(const DataGrid& grid) {
  return {grid.CurrentBookmark().has_value(), !grid.SelBookmarks().empty()};
}

void ReadChannel(Connection& connection, MenuInputs& in) {
  Recordset channels(connection, "TpdbDevices");
  channels.Open();
  if (channels.MoveTo(in.nodeId)) {
    in.createItems = channels["CreateItems"].ToBool();
    in.isOpcChannel = !IsHostDriver(channels["BlobMode"].ToInt());
    in.configurable = !in.isOpcChannel || !channels["ProgIDConfigTool"].ToText().isEmpty();
  }
  channels.SetFilter({{"BlobMode", static_cast<int>(ChannelKind::HostDriver)}});
  in.hostDriverCount = channels.RecordCount();
}

}  // namespace

MenuInputs MenuInputs::Read(frmtabgridOPC& window, const Clipboards& clipboards, const QString& ndkey,
                            bool PopUp) {
  MenuInputs in{.PopUp = PopUp,
                .prefix = GetNodeKeyPrefix(ndkey),
                .nodeId = GetIDFromNodeKey(ndkey),
                .itemPath = GetItemPathFromNodeKey(ndkey),
                .keyPart = GetSecondKeyPart(ndkey),
                .isChannelNode = IsDeviceNode(ndkey),
                .newOk = IsNewAllowed(),
                .editOk = IsEditAllowed(),
                .deleteOk = IsDeleteAllowed(),
                .items = RowsOf(window.tdbI),
                .members = RowsOf(window.tdbS),
                .units = RowsOf(window.tdbU),
                .ItemClipboardFilled = clipboards.ItemClipboardFilled(),
                .MemberClipboardFilled = clipboards.MemberClipboardFilled(),
                .statusBarVisible = !window.sb->isHidden()};
  if (window.ShowsGroupGrid()) in.items = {};  // the item grid's rows are out of sight
  if (in.InChannels()) ReadChannel(window.ADOOPC.OPCVars, in);
  return in;
}

}  // namespace quorvix
