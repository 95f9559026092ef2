#pragma once

#include <QDialog>

class QAbstractItemModel;
class QDialogButtonBox;
class QTabWidget;
class QTableView;
class QVBoxLayout;

namespace quorvix {

/// A dialog that shows read-only lists, each on a tab if there are several.
class ListDialog : public QDialog {
 public:
  enum class Purpose { View, Choose };

  /// One for choosing can be accepted only while a row is selected.
  ListDialog(QWidget* owner, const QString& title, Purpose purpose);

  /// The model must outlive the dialog. Its first row is selected.
  QTableView& AddList(QAbstractItemModel& model, const QString& caption = {});
  QTableView& AddList(const QStringList& columnCaptions, const QList<QStringList>& rows);
  /// Puts a control or a label above the lists.
  void AddHeading(QWidget* heading);

 private:
  void AcceptOnlyWithRowOf(QTableView& list);

  QVBoxLayout* layout;
  QTabWidget* tabs;
  QDialogButtonBox* buttons;
};

}  // namespace quorvix
