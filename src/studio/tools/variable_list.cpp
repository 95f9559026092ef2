/*
 * Lets the user pick a variable from a modal list that a search box narrows while they type. Each
 * change of the text runs the list's query again with the filter's condition and a LIKE pattern,
 * on a connection that stays open until the dialog closes. The result is the full name from the
 * list's first column, or an empty string.
 */
#include "studio/tools/variable_list.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>

#include "platform/ui/event_entry.h"
#include "studio/open_project.h"
#include "studio/studio_text.h"
#include "studio/tools/list_dialog.h"
#include "studio/tools/row_list.h"

namespace quorvix {
namespace {

// Item "Level" of channel "Boiler" gives "Boiler.Level"; with DeviceID 0 it is just "Level".
constexpr auto FullName =
    "iif(DeviceID = 0, '', (SELECT Name || '.' FROM TpdbDevices WHERE ID = DeviceID)) || TpdbItems.Name";

// ifnull counts a missing type or size as 0; a bare NULL would make NOT IN yield NULL and hide the
// row.
QString ConditionOf(VariableFilter filter) {
  constexpr auto DatesTextsAndStructures = "7, 8, 12";
  constexpr auto Fractions = ", 4, 5, 6, 14";
  return QString("ifnull(FieldSize, 0) = 0 AND ifnull(DataType, 0) NOT IN (%1%2)")
      .arg(DatesTextsAndStructures, filter == VariableFilter::Control ? Fractions : "");
}

/// 0 if no variable has this full name.
qint64 FindVariable(Connection& project, const QString& name) {
  // "Boiler.A.x" is split at its first dot into channel "Boiler" and item "A.x", so item names may
  // contain dots themselves.
  return project
      .QueryValue(
          "SELECT ID FROM TpdbItems WHERE (Name = ? AND DeviceID = 0)"
          " OR (Name = ? AND DeviceID IN (SELECT ID FROM TpdbDevices WHERE Name = ?))",
          {name, name.section('.', 1), name.section('.', 0, 0)})
      .ToInt();
}

/// Leaves the keys that move up and down to the list, so that the focus can stay here.
class SearchBox : public QLineEdit {
 public:
  explicit SearchBox(QWidget& list) : list(list) {
    setPlaceholderText(StudioText("Suchen", "Search"));
    setClearButtonEnabled(true);
  }

 private:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown: QCoreApplication::sendEvent(&list, event); break;
      default: QLineEdit::keyPressEvent(event);
    }
  }

  QWidget& list;
};

}  // namespace

QString VariableList::ChooseVariable(QWidget* owner, const QString& current, VariableFilter filter) {
  Connection project;
  project.Open(OpenProjectFile);
  RowList variables(project, "TpdbItems",
                    {{"Variable", FullName}, {StudioText("Kommentar", "Comment"), "Comment"}});
  // "50%" becomes the pattern "%50!%%", which looks for a literal percent sign. An empty text
  // gives "%%" and passes without LIKE.
  const auto selectContaining = [&](QString part) {
    static const QRegularExpression wildcards("([%_!])");
    variables.Select(QString("WHERE %1 AND (?1 = '%%' OR %2 LIKE ?1 ESCAPE '!') ORDER BY DeviceID, Name")
                         .arg(ConditionOf(filter), FullName),
                     {QString('%' + part.replace(wildcards, "!\\1") + '%')});
  };
  selectContaining({});

  ListDialog dialog(owner, StudioText("Variable auswählen", "Choose Variable"), ListDialog::Purpose::Choose);
  QTableView& list = dialog.AddList(variables);
  if (const QModelIndex known = variables.IndexOf(FindVariable(project, current)); known.isValid())
    list.setCurrentIndex(known);

  auto* search = new SearchBox(list);
  dialog.AddHeading(search);
  QWidget::setTabOrder(search, &list);
  search->setFocus();
  QObject::connect(search, &QLineEdit::textChanged, &list, [&](const QString& part) {
    if (RunHandler([&] { selectContaining(part); })) list.selectRow(0);
  });

  if (dialog.exec() != QDialog::Accepted) return {};
  // Column 0 holds the full name whichever cell is current; without a current row the result is
  // empty, as after Cancel.
  return list.currentIndex().siblingAtColumn(0).data().toString();
}

}  // namespace quorvix
