/*
 * Cuts the ItemIDs of a server file at the separator into a tree of branches, and lets browsers
 * walk it. The constructor builds the tree; after that it is only read, through shared pointers to
 * const, so several browsers can use one space and keep it alive. Each browser has its own
 * position, filter and last list of names. Branches refer to each other by their index in one
 * vector, with the root at 0.
 */
#include "studio/opc/address_space.h"

#include "studio/studio_text.h"

namespace quorvix {

class AddressSpace::Browser : public OPCBrowser {
 public:
  explicit Browser(std::shared_ptr<const AddressSpace> space) : space(std::move(space)) {}

  OPCOrganization Organization() const override {
    return space->separator.isEmpty() ? OPCOrganization::Flat : OPCOrganization::Hierarchical;
  }

  // A bit mask: 0 lets every item through, otherwise one common bit is enough. It acts on the next
  // ShowLeafs and not on names already listed, and it hides no branches.
  void SetAccessRights(int rights) override { wantedRights = rights; }

  void ShowBranches() override { names = Position().branchNames; }

  void ShowLeafs(bool flat) override {
    names.clear();
    // Has to be set before ListLeaves, which cuts it off. In the branch with the prefix "A.B." the
    // item "A.B.C" is listed as "C"; a flat list has an empty prefix and so shows whole ItemIDs.
    leafPrefix = flat ? QString() : Position().prefix;
    ListLeaves(Position(), flat);
  }

  QStringList Names() const override { return names; }

  void MoveDown(const QString& branch) override {
    const auto found = Position().branchByName.find(branch);
    if (found == Position().branchByName.end()) {
      throw Error(ErrorCode::NotFound,
                  StudioText("Der OPC-Server hat keinen Zweig '%1'", "The OPC server has no branch '%1'")
                      .arg(branch));
    }
    position = *found;
  }

  // Stays put at the root, whose parent index is 0 as well.
  void MoveUp() override { position = Position().parent; }
  void MoveToRoot() override { position = 0; }

  // Goes with the names of the last ShowLeafs, even if the position has changed since.
  QString GetItemID(const QString& leaf) const override { return leafPrefix + leaf; }

  QString GetAccessPaths(const QString& itemId) const override {
    return space->Parameters(itemId).AccessPath;
  }

 private:
  const Branch& Position() const { return space->branches[position]; }

  void ListLeaves(const Branch& branch, bool withBranches) {
    for (const QString& id : branch.leafIds) {
      if (wantedRights == 0 || (space->Parameters(id).AccessRights & wantedRights) != 0) {
        names << id.mid(leafPrefix.size());
      }
    }
    if (!withBranches) return;
    // Follows branchNames because the hash has no dependable order.
    for (const QString& name : branch.branchNames)
      ListLeaves(space->branches[branch.branchByName[name]], true);
  }

  std::shared_ptr<const AddressSpace> space;
  int position = 0;
  int wantedRights = 0;
  QStringList names;
  QString leafPrefix;  ///< what the names of the last list of leaves lack to be ItemIDs
};

AddressSpace::AddressSpace(ServerFile file) : separator(std::move(file.separator)) {
  items.reserve(std::ssize(file.items));
  for (const auto& [id, parameters] : file.items) {
    if (items.contains(id)) continue;
    items.insert(id, parameters);

    int branch = 0;
    if (!separator.isEmpty()) {
      QStringList path = id.split(separator);
      // The last part is the leaf's own name. An ID without a separator leaves an empty path and
      // lands in the root.
      path.removeLast();
      for (const QString& name : path) branch = EnterBranch(branch, name);
    }
    branches[branch].leafIds << id;
  }
}

int AddressSpace::EnterBranch(int parent, const QString& name) {
  const int next = static_cast<int>(branches.size());
  // The next free index stands for "not found", as no branch can have it yet. Starting empty,
  // "A.B.C" makes A branch 1 with the prefix "A." and B branch 2 with "A.B."; a later "A.B.D"
  // finds both.
  const int branch = branches[parent].branchByName.value(name, next);
  if (branch == next) {
    // Can move all branches in memory, so the parent is looked up by index each time and not held
    // by reference.
    branches.push_back({.parent = parent, .prefix = branches[parent].prefix + name + separator});
    branches[parent].branchNames << name;
    branches[parent].branchByName.insert(name, branch);
  }
  return branch;
}

const ItemParameters& AddressSpace::Parameters(const QString& itemId) const {
  const auto item = items.find(itemId);
  if (item == items.end())
    throw Error(
        ErrorCode::NotFound,
        StudioText("Der OPC-Server hat kein Item '%1'", "The OPC server has no item '%1'").arg(itemId));
  return *item;
}

std::unique_ptr<OPCBrowser> AddressSpace::CreateBrowser(std::shared_ptr<const AddressSpace> space) {
  return std::make_unique<Browser>(std::move(space));
}

}  // namespace quorvix
