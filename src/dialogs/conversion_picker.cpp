/*
 * Replaces a combo box's drop-down list with a popup tree of measures, raw units and conversions.
 * The box itself holds a single item, whose text Choose overwrites with the conversion picked.
 * Clicks and the Enter key both end in Choose, which reports the conversion through Chosen; that
 * function must be set before the user can pick.
 */
#include "dialogs/conversion_picker.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/predefined_conversions.h"
#include "platform/ui/event_entry.h"
#include "services/icons.h"
#include "services/texts.h"

namespace quorvix {
namespace {

template <typename Parent>
QTreeWidgetItem* AddConversionNode(Parent* parent, const ConversionCaption& caption,
                                   const QString& imageKey) {
  auto* node = new QTreeWidgetItem(parent, {caption.Shown()});
  node->setIcon(0, EditorIcon(imageKey));
  return node;
}

}  // namespace

ConversionPicker::ConversionPicker() : tvwSelectUnit(new QTreeWidget), popup(new QWidget(this, Qt::Popup)) {
  addItem(GetResourceText(Text::UnitSelectPredefined));
  // A click on the box closes the tree, and must not open it again.
  popup->setAttribute(Qt::WA_NoMouseReplay);
  auto* layout = new QVBoxLayout(popup);
  layout->setContentsMargins({});
  layout->addWidget(tvwSelectUnit);

  tvwSelectUnit->setHeaderHidden(true);
  tvwSelectUnit->installEventFilter(this);
  connect(tvwSelectUnit, &QTreeWidget::itemClicked, this,
          [this](const QTreeWidgetItem* node) { Choose(node); });
  FillConversionTree();
}

void ConversionPicker::FillConversionTree() {
  for (const Measure& measure : PredefinedConversions()) {
    QTreeWidgetItem* root = AddConversionNode(tvwSelectUnit, measure.caption, measure.imageKey);
    for (const RawUnit& rawUnit : measure.rawUnits) {
      QTreeWidgetItem* group = AddConversionNode(root, rawUnit.caption, measure.imageKey);
      for (const PredefinedConversion& conversion : rawUnit.conversions) {
        // Only the leaves are entered, which is how Choose tells a conversion from a heading. The
        // map keeps addresses, so the table of conversions must outlive the picker.
        conversions[AddConversionNode(group, conversion.caption, "Unit")] = &conversion;
      }
    }
  }
}

void ConversionPicker::showPopup() {
  constexpr int Lines = 12;
  // As wide as the box and twelve rows high: rows of 20 pixels give 240.
  popup->setGeometry(
      {mapToGlobal(rect().bottomLeft()), QSize(width(), Lines * tvwSelectUnit->sizeHintForRow(0))});
  popup->show();
  tvwSelectUnit->setFocus(Qt::PopupFocusReason);
}

void ConversionPicker::Choose(const QTreeWidgetItem* node) {
  const auto conversion = conversions.find(node);
  if (conversion == conversions.end()) return;

  // The tree is closed before Chosen runs, so a window opened by the handler does not compete with
  // the popup.
  popup->hide();
  setItemText(0, node->text(0));
  RunHandler([&] { Chosen(*conversion->second); });
}

bool ConversionPicker::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<QKeyEvent&>(*event);
  QTreeWidgetItem* node = tvwSelectUnit->currentItem();

  if (key.key() == Qt::Key_Escape || (key.key() == Qt::Key_Up && key.modifiers().testFlag(Qt::AltModifier))) {
    popup->hide();
  } else if (node && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
    // Enter opens or closes a heading, for which Choose does nothing; a leaf has nothing to expand
    // and is chosen.
    node->setExpanded(!node->isExpanded());
    Choose(node);
  } else {
    return false;
  }
  return true;
}

}  // namespace quorvix
