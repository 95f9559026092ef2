/*
 * Adds and deletes channels together with their tree nodes, and lists the device numbers that
 * other host-driver channels leave free. The file is changed first and the tree last, so a write
 * that fails leaves the nodes as they were.
 */
#include "model/channel_operations.h"

#include <numeric>

#include "model/editor_state.h"
#include "model/node_key.h"
#include "model/object_operations.h"
#include "model/prog_ids.h"
#include "model/record_operations.h"
#include "model/tree_nodes.h"
#include "services/texts.h"

namespace quorvix {
namespace {

/// A project may hold it, but it is not offered.
constexpr int SpareDeviceNumber = MaxHostDrivers + 1;

}  // namespace

QString AddChannel(EditorState& state, ChannelKind kind) {
  Recordset& channels = state.ADOOPC.rsOPCDevices;
  const auto names = [](int attempt) { return QString("Ch%1").arg(attempt + 1); };
  AddNamedRecord(channels, names, {{"BlobMode", static_cast<int>(kind)}});
  return AddChannelNode(state, channels, ChannelCaption::Name);
}

void DeleteChannel(EditorState& state, const QString& channelKey) {
  const int channelId = GetIDFromNodeKey(channelKey);
  Transaction transaction(state.ADOOPC.OPCVars);
  // A channel whose record is already gone is no failure: its items and nodes are still removed.
  if (Recordset& channels = OpenRecordset(state.ADOOPC.rsOPCDevices); channels.MoveTo(channelId))
    channels.Delete();
  DeleteAllItems(state, channelKey);
  transaction.Commit();
  RemoveChannelNode(state.Tree(), channelId);
}

std::vector<int> FreeDeviceNumbers(Connection& connection, int channelId) {
  std::vector<int> numbers(MaxHostDrivers);
  std::iota(numbers.begin(), numbers.end(), 1);
  // The mask drops the option bits before the kind is compared: 11 & 7 is 3, a host driver.
  connection.Query(
      "SELECT Name, ProgID FROM TpdbDevices WHERE BlobMode & ? = ? AND ID <> ?",
      {ChannelKindMask, static_cast<int>(ChannelKind::HostDriver), channelId}, [&](const Row& other) {
        const int number = ParseDriverField(other[1].ToText()).deviceNumber;
        // Zero and the spare number pass this check but were never in the list, so erasing them
        // changes nothing.
        if (number < 0 || number > SpareDeviceNumber) {
          throw Error(ErrorCode::InvalidArgument, FilledText(Text::InvalidDeviceNumber, {other[0]}));
        }
        std::erase(numbers, number);
      });
  return numbers;
}

}  // namespace quorvix
