#pragma once

#include <QHash>

#include "studio/opc/server_file.h"

namespace quorvix {

/// The items of a server file, arranged in the branches that its separator cuts their IDs into.
class AddressSpace {
 public:
  /// Of two items with the very same ID, the first counts.
  explicit AddressSpace(ServerFile file);

  /// Fails for an unknown item.
  const ItemParameters& Parameters(const QString& itemId) const;

  static std::unique_ptr<OPCBrowser> CreateBrowser(std::shared_ptr<const AddressSpace> space);

 private:
  class Browser;

  struct Branch {
    int parent = 0;
    QString prefix;  ///< what the IDs of its leaves begin with
    QStringList branchNames;
    QHash<QString, int> branchByName;
    QStringList leafIds;
  };

  int EnterBranch(int parent, const QString& name);

  QString separator;
  std::vector<Branch> branches{1};  ///< the root first
  QHash<QString, ItemParameters> items;
};

}  // namespace quorvix
