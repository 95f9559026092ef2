/*
 * Presents rows of a database table to Qt's views while holding just their row IDs. Select fetches
 * the IDs in the wanted order, and data runs one query per displayed cell, so the connection must
 * outlive the model.
 */
#include "studio/tools/row_list.h"

namespace quorvix {

RowList::RowList(Connection& connection, QString table, std::vector<Column> columns)
    : connection(connection), table(std::move(table)), columns(std::move(columns)) {}

void RowList::Select(const QString& clauses, const Parameters& parameters) {
  // Queried before the reset begins, so a failing query leaves the old rows in place.
  auto selected = connection.QueryKeys(QString("SELECT rowid FROM %1 %2").arg(table, clauses), parameters);
  beginResetModel();
  keys = std::move(selected);
  endResetModel();
}

QModelIndex RowList::IndexOf(qint64 key) const {
  // For a key that is not found, the position equals the row count, and index() answers with an
  // invalid index.
  return index(static_cast<int>(std::ranges::find(keys, key) - keys.begin()), 0);
}

int RowList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(keys.size());
}

int RowList::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant RowList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};

  const Column& column = columns[index.column()];
  const QString sql = QString("SELECT %1 FROM %2 WHERE rowid = ?").arg(column.expression, table);
  QString text;
  // On failure the text stays empty, so a row deleted since Select shows blank cells.
  IgnoreFailure([&] { text = column.format(connection.QueryValue(sql, {keys[index.row()]})); });
  return text;
}

QVariant RowList::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return columns[section].caption;
}

}  // namespace quorvix
