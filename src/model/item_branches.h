#pragma once

#include <QHash>
#include <QString>

#include <vector>

// A channel's separator cuts the name of an item into parts, and every part but the last is a branch.

namespace quorvix {

class HostTree;

/// Counts items into and out of the branches of one channel, so that each node is touched only once.
class BranchCounts {
 public:
  explicit BranchCounts(const QString& channelKey);

  void Add(const QString& itemName, int count);
  /// Adds the counts to those in the tree. Missing nodes are added, and those that end at 0 removed.
  void ApplyTo(HostTree& tree) const;

 private:
  static constexpr int NoBranch = -1;

  struct Branch {
    QString key;
    QString text;
    int parent = NoBranch;
    int count = 0;
  };

  int BranchOf(const QString& itemName);

  QString channelKey;
  QString separator;
  std::vector<Branch> branches;  ///< each after its parent
  QHash<QString, int> branchByPath;
  QString lastPrefix;  ///< names come in runs of one branch
  int lastBranch = NoBranch;
};

}  // namespace quorvix
