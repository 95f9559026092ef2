#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace quorvix {

class DataGrid;

/// Searches the visible scrolling columns of a bound grid for a cell with exactly a text, from the current
/// row on, and makes it current. If there is none, the recordset ends without a current row.
class FSearchAndReplace : public QDialog {
 public:
  explicit FSearchAndReplace(DataGrid& tdb);

  QLineEdit* const txtSearch = new QLineEdit("Text1");
  QPushButton* const cmdSearch = new QPushButton("Suchen");

 private:
  void cmdSearch_Click();

  DataGrid& tdb;
};

}  // namespace quorvix
