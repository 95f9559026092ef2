/*
 * Works out which items the project gains, loses or has to update, from a server's address space
 * and the user's check marks. The constructor reads the server into one vector of nodes, ties the
 * project's items to them as matches and adds the counts up towards the root. Nodes refer to each
 * other by index, and a child's index is higher than its parent's. SetChecked then keeps the
 * counts right below and above a node, and the three result lists are computed on request.
 */
#include "studio/opc/item_selection.h"

#include <QHash>
#include <QSet>

namespace quorvix {

Qt::CheckState ItemSelection::Node::CheckState() const {
  // Tested first, so that a branch without items, 0 of 0, shows as unchecked and not as checked.
  if (counts.checked == 0) return Qt::Unchecked;
  return counts.checked == counts.items ? Qt::Checked : Qt::PartiallyChecked;
}

ItemSelection::ItemSelection(OPCServer& server, ItemBrowserSetup newSetup) : setup(std::move(newSetup)) {
  const std::unique_ptr<OPCBrowser> browser = server.CreateBrowser();
  isFlat = browser->Organization() == OPCOrganization::Flat;
  nodes.push_back({.name = setup.Server.ToText()});
  ReadBranch(server, *browser, Root);
  MatchProjectItems();
  // Runs backwards so that children have their final counts before their parent adds them. Items
  // are left out: they have no children, and summing up would clear their own counts.
  for (NodeId id = static_cast<NodeId>(nodes.size()) - 1; id >= Root; --id) {
    if (!nodes[id].IsItem()) SumUp(id);
  }
}

// Can move all nodes in memory, so references to nodes do not survive a call; hold on to the id
// instead.
ItemSelection::NodeId ItemSelection::AddNode(NodeId parent, const QString& name) {
  const auto id = static_cast<NodeId>(nodes.size());
  nodes.push_back({.name = name, .parent = parent, .row = static_cast<int>(nodes[parent].children.size())});
  nodes[parent].children.push_back(id);
  return id;
}

void ItemSelection::ReadBranch(OPCServer& server, OPCBrowser& browser, NodeId branch) {
  if (!isFlat) {
    browser.ShowBranches();
    // Names returns a list of its own, so the loop is not disturbed when the recursion makes the
    // browser list other names.
    for (const QString& name : browser.Names()) {
      browser.MoveDown(name);
      ReadBranch(server, browser, AddNode(branch, name));
      browser.MoveUp();
    }
  }

  const std::vector properties{OPCProperty::DataType, OPCProperty::AccessRights, OPCProperty::FieldSize};
  // Comes after the recursion, when the browser is back in this branch, because GetItemID
  // completes names from the latest list of leaves.
  browser.ShowLeafs(isFlat);
  for (const QString& leaf : browser.Names()) {
    Node& node = nodes[AddNode(branch, leaf)];
    node.itemId = browser.GetItemID(leaf);
    const std::vector<Value> values = server.GetItemProperties(node.itemId, properties);
    // The values stand in the order of the properties asked for, so the two have to be changed
    // together.
    node.parameters = {values[0].ToInt(), values[1].ToInt(), values[2].ToInt(),
                       browser.GetAccessPaths(node.itemId)};
    node.counts.items = 1;
  }
}

/// ItemIDs are compared without regard to case, but where a server has two spellings the exact one wins.
void ItemSelection::MatchProjectItems() {
  if (setup.ExistingItems.empty()) return;
  QMultiHash<QString, NodeId> spellings;
  spellings.reserve(std::ssize(nodes));
  for (NodeId id = Root; id < std::ssize(nodes); ++id) {
    if (nodes[id].IsItem()) spellings.insert(nodes[id].itemId.toCaseFolded(), id);
  }

  for (const BrowsedItem& item : setup.ExistingItems) {
    const auto [first, last] = std::as_const(spellings).equal_range(item.ItemID.toCaseFolded());
    // An item that the server lacks gets no match, so it is neither counted nor listed as deleted.
    if (first == last) continue;
    // If the server has "Tank.Level" and "TANK.LEVEL", the project's "TANK.LEVEL" gets the second,
    // while "tank.level" gets whichever comes first in the range.
    const auto exact = std::find_if(first, last, [&](NodeId id) { return nodes[id].itemId == item.ItemID; });
    const Match& match = matches.emplace_back(Match{*(exact != last ? exact : first), item});

    Counts& counts = nodes[match.node].counts;
    // Set and not incremented, as a second alias must not count the same node twice. This and
    // differing have to be in place before MarkItems copies them into the checked counts.
    counts.inProject = 1;
    if (AsOnServer(match).Parameters != item.Parameters) counts.differing = 1;
    MarkItems(match.node, true);
  }
}

/// The project's item as it would be stored with the server's parameters.
BrowsedItem ItemSelection::AsOnServer(const Match& match) const {
  BrowsedItem item = match.item;
  const ItemParameters& served = nodes[match.node].parameters;
  item.Parameters.AccessRights = served.AccessRights;
  item.Parameters.AccessPath = served.AccessPath;
  // A structure keeps the project's type and size, so just its access rights and path can make it
  // differ.
  if (!item.IsStructure) {
    item.Parameters.DataType = StoredDataType(served.DataType);
    item.Parameters.FieldSize = served.FieldSize;
  }
  return item;
}

void ItemSelection::SetChecked(NodeId id, bool checked) {
  MarkItems(id, checked);
  // Goes from the nearest parent to the root, so that each sum builds on children that are already
  // right.
  for (NodeId above = nodes[id].parent; above != NoNode; above = nodes[above].parent) SumUp(above);
}

// Sets a branch from its own totals, without summing up again: with 5 items, 2 of them in the
// project, checking gives checked 5 and checkedInProject 2, so New is 3.
void ItemSelection::MarkItems(NodeId id, bool checked) {
  Counts& counts = nodes[id].counts;
  counts.checked = checked ? counts.items : 0;
  counts.checkedInProject = checked ? counts.inProject : 0;
  counts.checkedDiffering = checked ? counts.differing : 0;
  for (const NodeId child : nodes[id].children) MarkItems(child, checked);
}

void ItemSelection::SumUp(NodeId branch) {
  Counts sum;
  for (const NodeId child : nodes[branch].children) {
    // A field added to Counts has to be listed here too, or it stays 0 in branches.
    for (const auto count : {&Counts::items, &Counts::inProject, &Counts::differing, &Counts::checked,
                             &Counts::checkedInProject, &Counts::checkedDiffering}) {
      sum.*count += nodes[child].counts.*count;
    }
  }
  nodes[branch].counts = sum;
}

// Gives null for a branch, since matches refer to items. Of several differing aliases the first is
// returned, as a pointer into matches that must not outlive the selection.
const BrowsedItem* ItemSelection::DifferingItem(NodeId id) const {
  const auto match = std::ranges::find_if(matches, [&](const Match& candidate) {
    return candidate.node == id && AsOnServer(candidate).Parameters != candidate.item.Parameters;
  });
  return match != matches.end() ? &match->item : nullptr;
}

QString ItemSelection::Alias(NodeId id) const {
  if (isFlat) return nodes[id].name;
  // Replacing separators inside a name leaves only those between branches. With "." and the
  // substitute "_", the leaf "Level" in the branch "Plant 1.5" becomes "Plant 1_5.Level". The
  // root's name, which is the server's, is left out.
  const QString part = QString(nodes[id].name).replace(setup.BrowseSeparator, setup.SeparatorSubstitute);
  return nodes[id].parent == Root ? part : Alias(nodes[id].parent) + setup.BrowseSeparator + part;
}

BrowsedItems ItemSelection::NewItems() const {
  QSet<QString> takenNames;
  takenNames.reserve(std::ssize(setup.ExistingItems) + std::ssize(nodes));
  const auto take = [&](const QString& name) {
    // Inserting into a QSet does not tell whether the name was new, but the size does.
    const qsizetype before = takenNames.size();
    takenNames.insert(name.toCaseFolded());
    return takenNames.size() > before;
  };
  const auto freeAlias = [&](NodeId id) {
    const QString alias = Alias(id);
    QString name = alias;
    // If "Level" is in use, "Level_2" is tried, then "Level_3". The name found is taken at once,
    // so two new items cannot share it.
    for (int number = 2; !take(name); ++number) name = alias + '_' + QString::number(number);
    return name;
  };
  // Includes the names of items that are about to be deleted, so a new item does not get one of
  // those either.
  for (const BrowsedItem& item : setup.ExistingItems) take(item.Name);

  BrowsedItems items;
  items.reserve(nodes[Root].counts.New());
  for (NodeId id = Root; id < std::ssize(nodes); ++id) {
    const Node& node = nodes[id];
    if (node.IsItem() && node.counts.New() > 0) {
      items.push_back({node.itemId, setup.UseAliases ? freeAlias(id) : node.itemId, node.parameters});
    }
  }
  return items;
}

QStringList ItemSelection::DeletedItems() const {
  QStringList names;
  for (const auto& [node, item] : matches) {
    // Goes by match and not by node: unchecking a node with two aliases lists two names, though
    // Deleted counts it once.
    if (nodes[node].counts.checked == 0) names << item.Name;
  }
  return names;
}

BrowsedItems ItemSelection::InconsistentItems() const {
  BrowsedItems items;
  for (const Match& match : matches) {
    if (nodes[match.node].counts.checkedDiffering == 0) continue;
    BrowsedItem item = AsOnServer(match);
    // One differing alias marks the whole node, so each match is compared for itself.
    if (item.Parameters != match.item.Parameters) items.push_back(std::move(item));
  }
  return items;
}

}  // namespace quorvix
