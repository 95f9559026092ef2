#pragma once

#include <QAbstractTableModel>

#include "platform/db/connection.h"

namespace quorvix {

/// A read-only list of a table's rows. It holds their keys, and reads a row when a view shows it.
class RowList : public QAbstractTableModel {
 public:
  struct Column {
    QString caption;
    QString expression;
    std::function<QString(const Value&)> format = &Value::ToText;
  };

  RowList(Connection& connection, QString table, std::vector<Column> columns);

  /// Lists the rows that a WHERE or ORDER BY clause selects.
  void Select(const QString& clauses, const Parameters& parameters = {});
  /// Invalid if the row with this key is not listed.
  QModelIndex IndexOf(qint64 key) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  Connection& connection;
  QString table;
  std::vector<Column> columns;
  std::vector<qint64> keys;
};

}  // namespace quorvix
