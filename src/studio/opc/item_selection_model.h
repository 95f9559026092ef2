#pragma once

#include <QAbstractItemModel>

#include "studio/opc/item_selection.h"

namespace quorvix {

/// Presents an ItemSelection to a tree view: one top-level row, the server, with everything below it.
class ItemSelectionModel : public QAbstractItemModel {
 public:
  enum Column { NameColumn, TypeColumn, RightsColumn, SizeColumn, StatusColumn, ColumnCount };

  const ItemSelection& Selection() const { return selection; }
  void Reset(ItemSelection newSelection, int lcid);
  /// Check marks cannot be changed any more until the next Reset.
  void Freeze() { isFrozen = true; }

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  /// Announces only the row itself, though those above and below it change too: a view repaints as a whole,
  /// which is far cheaper than locating 100,000 rows.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  QString CellText(const ItemSelection::Node& node, int column) const;
  QString StatusText(const ItemSelection::Node& node) const;
  QString DifferenceText(ItemSelection::NodeId id) const;

  ItemSelection selection;
  int language = LcidGerman;
  bool isFrozen = false;
};

}  // namespace quorvix
