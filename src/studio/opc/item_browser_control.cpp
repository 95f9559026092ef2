/*
 * Shows a server's items in a tree with check boxes and hands out what the checks mean for the
 * project. SetUp stores the settings, StartBrowse reads the server into an ItemSelection that the
 * model holds, and the item lists are taken from that selection. The model's dataChanged refreshes
 * both the tree and the counts in the status line. During a write-back, the status line and the
 * bar report progress and are painted at once.
 */
#include "studio/opc/item_browser_control.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTreeView>

#include "studio/opc/item_selection_model.h"
#include "studio/studio_text.h"

namespace quorvix {
namespace {

constexpr int ProgressResolution = 100;
constexpr int ParameterColumnLetters = 18;

class ItemTree : public QTreeView {
 public:
  explicit ItemTree(ItemSelectionModel& model) {
    setModel(&model);
    // Spares the view from measuring every row, which tells in large address spaces.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setDefaultSectionSize(ParameterColumnLetters * fontMetrics().averageCharWidth());
    header()->setSectionResizeMode(ItemSelectionModel::NameColumn, QHeaderView::Stretch);
    // Checking a node changes the counts above and below it, so the whole viewport is repainted
    // and not just the cells that the signal names.
    connect(&model, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
  }

 protected:
  /// The keys act on the name with its check box, whichever cell of the row was clicked.
  void keyPressEvent(QKeyEvent* event) override {
    // The space key toggles the check box of the current cell, so the move has to come before the
    // base class sees the key. NoUpdate leaves the selection as it is.
    selectionModel()->setCurrentIndex(currentIndex().siblingAtColumn(ItemSelectionModel::NameColumn),
                                      QItemSelectionModel::NoUpdate);
    QTreeView::keyPressEvent(event);
  }
};

class ItemBrowserControl : public OPCItemBrowser {
 public:
  ItemBrowserControl() {
    status->setTextFormat(Qt::PlainText);
    // Keeps a long status text from widening the control.
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The bar keeps its room while hidden: no layout runs during a write-back.
    QSizePolicy policy = progress->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    progress->setSizePolicy(policy);
    progress->setMaximum(ProgressResolution);
    progress->hide();

    auto* footer = new QHBoxLayout;
    footer->addWidget(status, 2);
    footer->addWidget(progress, 1);
    auto* layout = new QVBoxLayout(&widget);
    layout->setContentsMargins({});
    // The tree was made without a parent; the layout gives it to widget, which then deletes it.
    layout->addWidget(tree);
    layout->addLayout(footer);
    widget.setFocusProxy(tree);
    QObject::connect(&model, &QAbstractItemModel::dataChanged, status, [this] { ShowCounts(); });
  }

  QWidget& Widget() override { return widget; }

  void SetUp(ItemBrowserSetup newSetup) override {
    setup = std::move(newSetup);
    model.Reset({}, setup.LanguageID);
  }

  void StartBrowse() override {
    // Emptied first, so that a failing connection does not leave the former server's items on
    // view.
    model.Reset({}, setup.LanguageID);
    const auto server = CreateComponent<OPCServer>(OPCServer::ProgId);
    server->Connect(setup.Server);
    RequireServing(server->ServerState());
    // The selection copies all it needs from the server, which can therefore be disconnected right
    // after.
    model.Reset(ItemSelection(*server, setup), setup.LanguageID);
    server->Disconnect();

    const QModelIndex root = model.index(0, ItemSelectionModel::NameColumn);
    tree->expand(root);
    tree->setCurrentIndex(root);
    ShowCounts();
  }

  void StopBrowse() override { model.Freeze(); }

  BrowsedItems NewItems() const override { return model.Selection().NewItems(); }
  QStringList DeletedItems() const override { return model.Selection().DeletedItems(); }
  BrowsedItems InconsistentItems() const override { return model.Selection().InconsistentItems(); }

  void SetProgressText(const QString& text) override {
    status->setText(text);
    // An update would wait for the event loop, which need not run while the caller is at work.
    status->repaint();
  }

  void SetProgressMax(int lastStep) override {
    // The number of steps is one more than the last step: 9 makes ten steps of 10 percent.
    // Widening before the addition avoids an overflow at the largest int, and the lower bound of 1
    // keeps ProgressStep from dividing by zero when lastStep is -1.
    steps = std::max(qint64{lastStep} + 1, qint64{1});
    stepsDone = 0;
    progress->setValue(0);
    progress->show();
    progress->repaint();
  }

  /// The bar paints itself whenever its value changes, which is why it counts percents and not steps.
  void ProgressStep() override {
    // Multiplies before dividing, in 64 bits. With 200 steps the first gives 100 / 200 = 0 and the
    // second 200 / 200 = 1, so the bar is painted at every other step. Steps beyond the announced
    // number go past the maximum, and QProgressBar ignores such values.
    progress->setValue(static_cast<int>(++stepsDone * ProgressResolution / steps));
  }

 private:
  QString Say(const char* german, const char* english) const {
    return StudioText(german, english, setup.LanguageID);
  }

  void RequireServing(OPCServerState state) const {
    if (IsServing(state)) return;
    // Stays the message for every state that is not singled out below.
    QString text = Say("Der OPC-Server '%1' ist ausgefallen", "The OPC server '%1' has failed");
    if (state == OPCServerState::NoConfiguration) {
      text = Say("Der OPC-Server '%1' hat keine Konfiguration", "The OPC server '%1' has no configuration");
    } else if (state == OPCServerState::Suspended) {
      text = Say("Der OPC-Server '%1' ist angehalten", "The OPC server '%1' is suspended");
    }
    throw Error(ErrorCode::Closed, text.arg(setup.Server.ToText()));
  }

  void ShowCounts() {
    // The root's counts cover the whole tree, so nothing has to be added up here.
    const ItemSelection::Counts& counts = model.Selection()[ItemSelection::Root].counts;
    status->setText(Say("Items: %L1   neu: %L2   zu löschen: %L3   abweichend: %L4",
                        "Items: %L1   new: %L2   to delete: %L3   differing: %L4")
                        .arg(counts.items)
                        .arg(counts.New())
                        .arg(counts.Deleted())
                        .arg(counts.checkedDiffering));
  }

  ItemBrowserSetup setup;
  // The order of these members matters: widget has to exist before status and progress, and it is
  // destroyed, together with the tree, before the model that the tree shows.
  ItemSelectionModel model;
  QWidget widget;
  ItemTree* tree = new ItemTree(model);
  QLabel* status = new QLabel(&widget);
  QProgressBar* progress = new QProgressBar(&widget);
  qint64 steps = 1;
  qint64 stepsDone = 0;
};

}  // namespace

std::unique_ptr<OPCItemBrowser> CreateItemBrowserControl() {
  return std::make_unique<ItemBrowserControl>();
}

}  // namespace quorvix
