#pragma once

#include <QStringList>

namespace quorvix {

class Recordset;

/// Names one row after the other Valve, Valve1, Valve2 and so on, passing over the names that are in use.
class NameNumbering {
 public:
  /// Each name goes into all the fields. Once the limit of names has been tried, a name in use is a failure.
  NameNumbering(QString name, QStringList fields, int limit)
      : name(std::move(name)), fields(std::move(fields)), limit(limit) {}

  /// Writes the next free name into the current row.
  void operator()(Recordset& row);

 private:
  QString name;
  QStringList fields;
  int limit;
  int tried = 0;
};

}  // namespace quorvix
