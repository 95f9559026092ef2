/*
 * Provides the dialog in which choosers and views show their tables. The constructor puts the tabs
 * above the buttons, and an AddList call adds a table on a new tab; the overload for strings wraps
 * its rows in a model and hands it to the other. In a dialog for choosing, AcceptOnlyWithRowOf
 * ties the OK button to the list's selection.
 */
#include "studio/tools/list_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace quorvix {
namespace {

constexpr QSize DialogSize(760, 480);
constexpr int RowsToMeasure = 50;
constexpr int MaxInitialColumnWidth = 320;

}  // namespace

// As a child of an editor's window, the dialog would lose Ctrl+Tab to the window area.
ListDialog::ListDialog(QWidget* owner, const QString& title, Purpose purpose)
    : QDialog(owner ? owner->window() : nullptr),
      layout(new QVBoxLayout(this)),
      tabs(new QTabWidget),
      buttons(new QDialogButtonBox(purpose == Purpose::Choose
                                       ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                       : QDialogButtonBox::Close)) {
  setWindowTitle(title);
  resize(DialogSize);
  // A single list shows no tab, so it needs no caption.
  tabs->setTabBarAutoHide(true);
  tabs->setDocumentMode(true);
  layout->addWidget(tabs);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QTableView& ListDialog::AddList(QAbstractItemModel& model, const QString& caption) {
  auto* list = new QTableView;
  list->setModel(&model);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab moves on to the next control instead of the next cell.
  list->setTabKeyNavigation(false);
  list->setAlternatingRowColors(true);
  list->setShowGrid(false);
  list->setWordWrap(false);
  list->verticalHeader()->hide();
  list->verticalHeader()->setDefaultSectionSize(list->verticalHeader()->minimumSectionSize());

  QHeaderView& header = *list->horizontalHeader();
  header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header.setHighlightSections(false);
  // Limits how many rows are read to measure a column, which counts for models such as RowList
  // that query the database for a cell.
  header.setResizeContentsPrecision(RowsToMeasure);
  // The last column is left out because it stretches. With a gap of 16, contents of 100 pixels
  // give 116, and contents of 400 are cut to 320.
  for (int column = 0; column < header.count() - 1; ++column) {
    list->resizeColumnToContents(column);
    const int gap = fontMetrics().height();
    header.resizeSection(column, std::min(header.sectionSize(column) + gap, MaxInitialColumnWidth));
  }
  header.setStretchLastSection(true);

  tabs->addTab(list, caption);
  if (tabs->count() == 1) list->setFocus();
  // Selects nothing in an empty model, which leaves OK disabled in a dialog for choosing.
  list->selectRow(0);
  if (buttons->button(QDialogButtonBox::Ok)) AcceptOnlyWithRowOf(*list);
  return *list;
}

QTableView& ListDialog::AddList(const QStringList& columnCaptions, const QList<QStringList>& rows) {
  // Owned by the dialog, so the model lives as long as the view needs it.
  auto* model = new QStandardItemModel(this);
  model->setHorizontalHeaderLabels(columnCaptions);
  for (const QStringList& row : rows) {
    QList<QStandardItem*> cells;
    for (const QString& text : row) cells << new QStandardItem(text);
    model->appendRow(cells);
  }
  return AddList(*model);
}

void ListDialog::AddHeading(QWidget* heading) {
  layout->insertWidget(layout->indexOf(tabs), heading);
}

void ListDialog::AcceptOnlyWithRowOf(QTableView& list) {
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  const auto update = [ok, &list] { ok->setEnabled(list.selectionModel()->hasSelection()); };
  connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, ok, update);
  // A model reset clears the selection without emitting selectionChanged, so it needs a connection
  // of its own.
  connect(list.model(), &QAbstractItemModel::modelReset, ok, update);
  // Goes through the button, since a click on a disabled one has no effect.
  connect(&list, &QTableView::doubleClicked, ok, &QPushButton::click);
  // The first row was selected before these connections existed, so the button's initial state is
  // set here.
  update();
}

}  // namespace quorvix
