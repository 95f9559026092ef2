#pragma once

#include <QStringList>

#include <vector>

#include "platform/core/value.h"
#include "platform/sdk/components.h"

namespace quorvix {

/// Where an OPC server is found.
struct OPCServerAddress {
  QString computer;  ///< empty for the local one
  QString progId;

  /// Reads "ProgID" or "<computer>ProgID"; the computer may have two backslashes in front.
  /// Fails for a "<" without its ">".
  static OPCServerAddress Parse(const QString& text);
  QString ToText() const;

  bool operator==(const OPCServerAddress&) const = default;
};

enum class OPCServerState { Running = 1, Failed, NoConfiguration, Suspended, Test };
enum class OPCOrganization { Hierarchical = 1, Flat };
enum class OPCDataSource { Cache = 1, Device };

enum class OPCProperty {
  DataType = 1,
  AccessRights = 5,
  FieldSize = 5000,  ///< the number of an array's elements; 0 for a single value
};

/// Set in the data type of an array.
inline constexpr int OPCArrayFlag = 0x2000;

/// A position in a server's address space, and a list of the names found there.
class OPCBrowser : Pinned {
 public:
  virtual ~OPCBrowser() = default;

  virtual OPCOrganization Organization() const = 0;
  /// Only leaves that have one of these rights are listed; 0 lists all.
  virtual void SetAccessRights(int rights) = 0;

  virtual void ShowBranches() = 0;
  /// A flat list holds the ItemIDs of all leaves at and below the position.
  virtual void ShowLeafs(bool flat) = 0;
  /// What was last asked to be shown.
  virtual QStringList Names() const = 0;

  virtual void MoveDown(const QString& branch) = 0;
  virtual void MoveUp() = 0;
  virtual void MoveToRoot() = 0;

  /// Takes a name from the last list of leaves.
  virtual QString GetItemID(const QString& leaf) const = 0;
  virtual QString GetAccessPaths(const QString& itemId) const = 0;
};

using OPCHandles = std::vector<int>;

class OPCItems : Pinned {
 public:
  virtual ~OPCItems() = default;

  /// Adds all of the items or none, and answers the server's handles for them.
  virtual OPCHandles AddItems(const QStringList& itemIds, const OPCHandles& clientHandles) = 0;
  virtual void Remove(const OPCHandles& serverHandles) = 0;
};

class OPCGroup : Pinned {
 public:
  virtual ~OPCGroup() = default;

  virtual OPCItems& Items() = 0;
  /// One value for each handle; Null for an item that has none yet.
  virtual std::vector<Value> SyncRead(OPCDataSource source, const OPCHandles& serverHandles) = 0;

  bool IsSubscribed = true;
};

class OPCGroups : Pinned {
 public:
  virtual ~OPCGroups() = default;

  /// Fails for a name that is taken. The group lives until RemoveAll or Disconnect.
  virtual OPCGroup& Add(const QString& name) = 0;
  virtual void RemoveAll() = 0;
};

/// The client's end of a connection to an OPC server.
class OPCServer : public Component {
 public:
  static constexpr auto ProgId = "OPCAutomation.OPCServer";

  /// A failure names the server.
  virtual void Connect(const OPCServerAddress& address) = 0;
  virtual void Disconnect() = 0;
  virtual OPCServerState ServerState() = 0;

  virtual std::unique_ptr<OPCBrowser> CreateBrowser() = 0;
  /// One value for each property. Fails for an unknown item.
  virtual std::vector<Value> GetItemProperties(const QString& itemId,
                                               const std::vector<OPCProperty>& properties) = 0;
  virtual OPCGroups& Groups() = 0;
};

/// Whether a server in this state answers requests.
constexpr bool IsServing(OPCServerState state) {
  return state == OPCServerState::Running || state == OPCServerState::Test;
}

/// Whether a server in this state may yet come to answer.
constexpr bool IsWaiting(OPCServerState state) {
  return state == OPCServerState::NoConfiguration || state == OPCServerState::Suspended;
}

}  // namespace quorvix
