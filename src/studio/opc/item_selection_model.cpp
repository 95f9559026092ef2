/*
 * Adapts a selection tree to Qt's item model interface. An index carries the id of its node, so a
 * view's request for a cell leads through NodeOf to the node and from there to the text, check
 * mark, colour or tooltip. Reset replaces the tree and the language together and ends a freeze.
 * Check marks travel the other way: setData passes them to the selection, which the owner reads
 * back through Selection().
 */
#include "studio/opc/item_selection_model.h"

#include <QColor>

#include <array>
#include <map>

#include "studio/studio_text.h"

namespace quorvix {
namespace {

constexpr QColor DifferingColor(0xC0, 0, 0);

struct Heading {
  const char* german;
  const char* english;
};
constexpr std::array<Heading, ItemSelectionModel::ColumnCount> Headings{{
    {"Item", "Item"},
    {"Datentyp", "Data type"},
    {"Zugriff", "Access"},
    {"Feldgröße", "Field size"},
    {"Status", "Status"},
}};

QString TypeText(int type) {
  static const std::map<int, QString> Names{
      {0, "VT_EMPTY"}, {2, "VT_I2"},   {3, "VT_I4"},    {4, "VT_R4"},       {5, "VT_R8"},       {6, "VT_CY"},
      {7, "VT_DATE"},  {8, "VT_BSTR"}, {11, "VT_BOOL"}, {12, "VT_VARIANT"}, {14, "VT_DECIMAL"}, {16, "VT_I1"},
      {17, "VT_UI1"},  {18, "VT_UI2"}, {19, "VT_UI4"},  {22, "VT_INT"},     {23, "VT_UINT"}};
  // The array flag is masked out before the lookup, so an array of type 8 reads "VT_BSTR" just as
  // a single value does. A type without a name shows its number: 9 gives "9".
  const int elementType = type & ~OPCArrayFlag;
  const auto name = Names.find(elementType);
  return name != Names.end() ? name->second : QString::number(elementType);
}

QString RightsText(int rights) {
  static const QStringList Names{"-", "R", "W", "R/W", "1 x R"};
  // value() falls back to the number for an index outside the list: 3 gives "R/W", while 5 gives
  // "5".
  return Names.value(rights, QString::number(rights));
}

QString ParametersText(const ItemParameters& parameters) {
  QString text = TypeText(parameters.DataType);
  // With type 8, field size 20, rights 3 and no access path the result is "VT_BSTR[20], R/W".
  if (parameters.FieldSize > 0) text += QString("[%1]").arg(parameters.FieldSize);
  text += ", " + RightsText(parameters.AccessRights);
  return parameters.AccessPath.isEmpty() ? text : text + ", " + parameters.AccessPath;
}

ItemSelection::NodeId NodeOf(const QModelIndex& index) {
  return static_cast<ItemSelection::NodeId>(index.internalId());
}

}  // namespace

void ItemSelectionModel::Reset(ItemSelection newSelection, int lcid) {
  // The tree has to change between beginResetModel and endResetModel, since indexes that views
  // hold carry ids of the old tree and must be dropped with it.
  beginResetModel();
  selection = std::move(newSelection);
  language = lcid;
  isFrozen = false;
  endResetModel();
}

QModelIndex ItemSelectionModel::index(int row, int column, const QModelIndex& parent) const {
  // hasIndex checks the row against rowCount, so children[row] below is within range and an empty
  // selection never yields a root index.
  if (!hasIndex(row, column, parent)) return {};
  return createIndex(row, column,
                     parent.isValid() ? selection[NodeOf(parent)].children[row] : ItemSelection::Root);
}

QModelIndex ItemSelectionModel::parent(const QModelIndex& child) const {
  // The root has NoNode as its parent, which becomes the invalid index that Qt takes for the top
  // level.
  const ItemSelection::NodeId id = child.isValid() ? selection[NodeOf(child)].parent : ItemSelection::NoNode;
  return id == ItemSelection::NoNode ? QModelIndex() : createIndex(selection[id].row, NameColumn, id);
}

int ItemSelectionModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return selection.IsEmpty() ? 0 : 1;
  // Children hang below the first column alone, matching the column that parent() puts into its
  // index.
  return parent.column() == NameColumn ? static_cast<int>(selection[NodeOf(parent)].children.size()) : 0;
}

int ItemSelectionModel::columnCount(const QModelIndex& /*parent*/) const {
  return ColumnCount;
}

Qt::ItemFlags ItemSelectionModel::flags(const QModelIndex& index) const {
  // Freezing does not alter this flag; a frozen model still draws its check boxes, and setData
  // turns the change down.
  return QAbstractItemModel::flags(index).setFlag(Qt::ItemIsUserCheckable, index.column() == NameColumn);
}

QVariant ItemSelectionModel::headerData(int section, Qt::Orientation /*orientation*/, int role) const {
  if (role != Qt::DisplayRole) return {};
  // The section must lie between 0 and ColumnCount - 1, because at() throws for others.
  return StudioText(Headings.at(section).german, Headings.at(section).english, language);
}

QVariant ItemSelectionModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const ItemSelection::Node& node = selection[NodeOf(index)];
  const bool differs = node.counts.differing > 0;
  switch (role) {
    case Qt::DisplayRole: return CellText(node, index.column());
    case Qt::CheckStateRole: return index.column() == NameColumn ? node.CheckState() : QVariant();
    case Qt::ForegroundRole: return differs ? DifferingColor : QVariant();
    // DifferenceText dereferences the differing item without a test, so both conditions have to
    // hold before it is called.
    case Qt::ToolTipRole: return differs && node.IsItem() ? DifferenceText(NodeOf(index)) : QVariant();
    default: return {};
  }
}

bool ItemSelectionModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid() || isFrozen) return false;
  // Any state other than Checked, a partial one included, counts as unchecking.
  selection.SetChecked(NodeOf(index), value.toInt() == Qt::Checked);
  emit dataChanged(index, index);
  return true;
}

QString ItemSelectionModel::CellText(const ItemSelection::Node& node, int column) const {
  if (column == NameColumn) return node.name;
  if (!node.IsItem()) return {};
  switch (column) {
    case TypeColumn: return TypeText(node.parameters.DataType);
    case RightsColumn: return RightsText(node.parameters.AccessRights);
    case SizeColumn:
      return node.parameters.FieldSize > 0 ? QString::number(node.parameters.FieldSize) : QString();
    default: return StatusText(node);
  }
}

QString ItemSelectionModel::StatusText(const ItemSelection::Node& node) const {
  // The order of the tests is the precedence: an item that is both to be deleted and differing is
  // shown as "to be deleted".
  if (node.counts.New() > 0) return StudioText("neu", "new", language);
  if (node.counts.Deleted() > 0) return StudioText("wird gelöscht", "to be deleted", language);
  if (node.counts.differing > 0) return StudioText("weicht ab", "differs", language);
  return node.counts.inProject > 0 ? StudioText("im Projekt", "in project", language) : QString();
}

QString ItemSelectionModel::DifferenceText(ItemSelection::NodeId id) const {
  const BrowsedItem& item = *selection.DifferingItem(id);
  const QString text =
      StudioText("%1\nProjekt: %2\nServer: %3", "%1\nProject: %2\nServer: %3", language)
          .arg(item.Name, ParametersText(item.Parameters), ParametersText(selection[id].parameters));
  // Escaping keeps a "<" in a name or path from being read as markup, and the pre style preserves
  // the line breaks.
  return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

}  // namespace quorvix
