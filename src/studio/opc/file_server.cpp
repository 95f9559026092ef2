/*
 * Answers an OPC client from a server file instead of a device. Connect reads the file into an
 * AddressSpace; browsing, item properties and new groups then go through ServedSpace, which throws
 * unless a server is connected and serving. Groups and browsers share ownership of the space they
 * were made with, so loading the file again does not change it under them. Group and FileServer
 * each act as their own collection, of items and of groups.
 */
#include "studio/opc/file_server.h"

#include <map>
#include <set>

#include "platform/core/text.h"
#include "studio/opc/address_space.h"
#include "studio/studio_text.h"

namespace quorvix {
namespace {

// Remembers handles but not the items behind them, since a read has no values to look up.
class Group final : public OPCGroup, OPCItems {
 public:
  explicit Group(std::shared_ptr<const AddressSpace> space) : space(std::move(space)) {}

  OPCItems& Items() override { return *this; }

  std::vector<Value> SyncRead(OPCDataSource /*source*/, const OPCHandles& serverHandles) override {
    RequireKnown(serverHandles);
    // One empty Value for each handle, repeated ones included, so that the results line up with
    // the request.
    return std::vector<Value>(serverHandles.size());
  }

 private:
  OPCHandles AddItems(const QStringList& itemIds, const OPCHandles& clientHandles) override {
    if (itemIds.size() != std::ssize(clientHandles)) {
      throw Error(ErrorCode::InvalidArgument, "Each item needs one client handle");
    }
    // Called just for its exception. All IDs are checked before the first handle is given out, so
    // one unknown ID means that nothing is added.
    for (const QString& id : itemIds) space->Parameters(id);

    OPCHandles added(itemIds.size());
    // Handles count up from 1 and are not reused after Remove, so an old one cannot come to mean a
    // newer item.
    std::ranges::generate(added, [this] { return ++lastHandle; });
    handles.insert(added.begin(), added.end());
    return added;
  }

  void Remove(const OPCHandles& serverHandles) override {
    // Checking the whole list first keeps a failing call from removing part of it. A handle listed
    // twice passes, and its second erase does nothing.
    RequireKnown(serverHandles);
    for (const int handle : serverHandles) handles.erase(handle);
  }

  void RequireKnown(const OPCHandles& serverHandles) const {
    for (const int handle : serverHandles) {
      if (!handles.contains(handle)) {
        throw Error(ErrorCode::NotFound, QString("The group has no item with the handle %1").arg(handle));
      }
    }
  }

  std::shared_ptr<const AddressSpace> space;
  std::set<int> handles;
  int lastHandle = 0;
};

Value PropertyOf(const ItemParameters& item, OPCProperty property) {
  switch (property) {
    // The array flag is derived: a FieldSize above 0 adds it, 0 leaves the plain type.
    case OPCProperty::DataType: return item.DataType | (item.FieldSize > 0 ? OPCArrayFlag : 0);
    case OPCProperty::AccessRights: return item.AccessRights;
    case OPCProperty::FieldSize: return item.FieldSize;
  }
  return {};
}

class FileServer final : public OPCServer, OPCGroups {
 public:
  void Connect(const OPCServerAddress& newAddress) override {
    // Drops the former connection first. If Load then throws, space is still null and the server
    // counts as not connected.
    Disconnect();
    address = newAddress;
    Load();
  }

  void Disconnect() override {
    // Ends the references that Add has returned, so clients must not use a group after this.
    RemoveAll();
    space.reset();
  }

  /// The file of a server that is not ready is read anew, since that is how it becomes ready.
  OPCServerState ServerState() override {
    RequireConnected();
    // If the file cannot be read, the exception leaves the former state and space in place.
    if (IsWaiting(state)) Load();
    return state;
  }

  std::unique_ptr<OPCBrowser> CreateBrowser() override { return AddressSpace::CreateBrowser(ServedSpace()); }

  std::vector<Value> GetItemProperties(const QString& itemId,
                                       const std::vector<OPCProperty>& properties) override {
    const ItemParameters& item = ServedSpace()->Parameters(itemId);
    std::vector<Value> values;
    values.reserve(properties.size());
    for (const OPCProperty property : properties) values.push_back(PropertyOf(item, property));
    return values;
  }

  OPCGroups& Groups() override { return *this; }

 private:
  OPCGroup& Add(const QString& name) override {
    // ServedSpace is evaluated first, so a server that is not serving fails with Closed even for a
    // name in use. Names that differ only in case collide. Entries of a map do not move, so the
    // returned reference survives the adding of other groups.
    const auto [entry, isNew] = groups.try_emplace(name, ServedSpace());
    if (!isNew) throw Error(ErrorCode::KeyInUse, QString("The group '%1' already exists").arg(name));
    return entry->second;
  }

  void RemoveAll() override { groups.clear(); }

  void Load() {
    ServerFile file = ReadServerFile(address);
    state = file.state;
    space = std::make_shared<const AddressSpace>(std::move(file));
  }

  void RequireConnected() const {
    if (!space)
      throw Error(ErrorCode::Closed,
                  StudioText("Es ist kein OPC-Server verbunden", "No OPC server is connected"));
  }

  const std::shared_ptr<const AddressSpace>& ServedSpace() const {
    RequireConnected();
    // Load fills the space whatever the state is, so being connected is not enough to serve items.
    if (!IsServing(state)) {
      throw Error(ErrorCode::Closed,
                  StudioText("Der OPC-Server '%1' läuft nicht", "The OPC server '%1' is not running")
                      .arg(address.ToText()));
    }
    return space;
  }

  OPCServerAddress address;
  OPCServerState state = OPCServerState::Failed;
  std::shared_ptr<const AddressSpace> space;  ///< null while not connected
  std::map<QString, Group, IgnoreCase> groups;
};

}  // namespace

std::unique_ptr<OPCServer> CreateFileServer() {
  return std::make_unique<FileServer>();
}

}  // namespace quorvix
