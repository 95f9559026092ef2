/*
 * Shows a model's columns with widths, order and visibility of its own, and paints cells from what
 * the model says of them. The stored widths are in twips while the header holds pixels: SetWidth
 * writes both, and a drag in the header writes back to the store. While the class itself resizes
 * or hides, applyingLayout keeps the resulting signals from passing for the user's. ResetColumns
 * must have sized the store before a column's width is asked for or set. Keys pass through to the
 * parent.
 */
#include "platform/ui/grid_split.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/core/scope_guard.h"
#include "platform/ui/scroll_bar_style.h"
#include "platform/ui/twips.h"

namespace quorvix {
namespace {

// A square at the right end: a cell 100 wide and 20 high is cut on the left by 80. A cell narrower
// than it is high is all button.
QRect ButtonWithin(const QRect& cell) {
  return cell.adjusted(std::max(0, cell.width() - cell.height()), 0, 0, 0);
}

class CellPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override {
    QStyleOptionViewItem content = option;
    // The view selects nothing itself, so the selected look comes from the model, and the marquee
    // stands in for Qt's focus frame.
    content.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    content.state.setFlag(QStyle::State_Selected, cell.data(RowSelectedRole).toBool());
    const QVariant button = cell.data(CellButtonRole);
    // Text and marquee end before the button, since both are drawn with this narrowed rectangle.
    if (button.isValid()) content.rect.setRight(ButtonWithin(option.rect).left() - 1);
    QStyledItemDelegate::paint(painter, content, cell);

    if (button.isValid()) PaintButton(*painter, option, button.value<QIcon>());
    if (cell.data(CurrentCellRole).toBool()) PaintMarquee(*painter, content);
  }

 private:
  static void PaintButton(QPainter& painter, const QStyleOptionViewItem& cell, const QIcon& picture) {
    QStyleOptionButton button;
    button.initFrom(cell.widget);
    button.rect = ButtonWithin(cell.rect);
    const QStyle& style = *cell.widget->style();
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, cell.widget);

    button.rect.adjust(2, 2, -2, -2);
    if (picture.isNull()) {
      style.drawPrimitive(QStyle::PE_IndicatorArrowDown, &button, &painter, cell.widget);
    } else {
      picture.paint(&painter, button.rect);
    }
  }

  /// Strong while the grid has the focus, so that one sees where keys will go.
  static void PaintMarquee(QPainter& painter, const QStyleOptionViewItem& cell) {
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = focus && focus->isAncestorOf(cell.widget);
    painter.save();
    painter.setPen(QPen(cell.palette.color(focused ? QPalette::Text : QPalette::Mid), 2, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    // The pen is two pixels wide and centred on the line: for a 100 by 20 cell the rectangle
    // starts at (1, 1) and measures 98 by 18, so the stroke ends exactly at the cell's edges.
    painter.drawRect(cell.rect.adjusted(1, 1, 0, 0) - QMargins(0, 0, 1, 1));
    painter.restore();
  }
};

/// Tells what a caption asks for also while its column is hidden, when the header's size hint is 0.
class CaptionHeader : public QHeaderView {
 public:
  explicit CaptionHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  using QHeaderView::sectionSizeFromContents;
};

class QuickTips : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    constexpr int CellTipsDelay = 200;
    return hint == SH_ToolTip_WakeUpDelay ? CellTipsDelay
                                          : QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

}  // namespace

GridSplit::GridSplit(QAbstractItemModel& model, QWidget* parent) : QTableView(parent) {
  // WidenToFit casts the header back to this type, so no other may take its place.
  setHorizontalHeader(new CaptionHeader(this));
  setModel(&model);
  setItemDelegate(new CellPainter(this));
  setFrameShape(NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setSelectionMode(NoSelection);
  setEditTriggers(NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerItem);

  auto* tips = new QuickTips;
  // A widget does not own the style set on it; the parent sees to its deletion.
  tips->setParent(this);
  viewport()->setStyle(tips);
  auto* bars = new ScrollBarStyle;
  bars->setParent(this);
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) bar->setStyle(bars);

  QHeaderView& captions = *horizontalHeader();
  captions.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  captions.setTextElideMode(Qt::ElideRight);
  captions.setSectionsClickable(false);
  captions.setSectionsMovable(true);
  connect(&captions, &QHeaderView::sectionResized, this, [this](int column, int, int pixels) {
    // Neither the class's own changes nor widths that follow from stretching the last column count
    // as the user's.
    const bool byUser = !applyingLayout && !horizontalHeader()->stretchLastSection();
    // Hiding a column reports 0 pixels, which must not replace the width it returns with.
    if (byUser && pixels > 0 && column < std::ssize(layouts)) layouts[column].width = pixels * TwipsPerPixel;
    if (byUser) RaiseLayoutChanged();
  });

  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  verticalHeader()->setMinimumSectionSize(1);
  FitRowsToFont();
}

void GridSplit::ResetColumns(bool visible) {
  layouts.assign(model()->columnCount(), {});
  for (int column = 0; column < std::ssize(layouts); ++column) {
    // Going from left to right, each move leaves the columns already placed where they are.
    SetOrder(column, column);
    SetAllowSizing(column, true);
    SetVisible(column, visible);
  }
}

void GridSplit::SetVisible(int column, bool visible) {
  {
    const ScopedValue applying(applyingLayout, true);
    setColumnHidden(column, !visible);
  }
  // Showing or hiding leaves the stored width alone; applying it again also raises LayoutChanged.
  SetWidth(column, Width(column));
}

void GridSplit::SetAllowSizing(int column, bool allow) {
  layouts.at(column).allowSizing = allow;
  horizontalHeader()->setSectionResizeMode(column, allow ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void GridSplit::ShowColumn(int column, bool shown) {
  SetVisible(column, shown);
  SetAllowSizing(column, shown);
}

void GridSplit::SetWidth(int column, double twips) {
  // Stored as given, though the header may show more: 0 twips stays 0 here and appears at the
  // minimum section size.
  layouts.at(column).width = twips;
  {
    const ScopedValue applying(applyingLayout, true);
    setColumnWidth(column, std::max(PixelsFromTwips(twips), horizontalHeader()->minimumSectionSize()));
  }
  RaiseLayoutChanged();
}

int GridSplit::Order(int column) const {
  return horizontalHeader()->visualIndex(column);
}

void GridSplit::SetOrder(int column, int position) {
  const ScopedValue applying(applyingLayout, true);
  // With five columns, position 9 becomes 4. There must be at least one column.
  horizontalHeader()->moveSection(Order(column), std::clamp(position, 0, model()->columnCount() - 1));
}

std::vector<int> GridSplit::VisibleColumns() const {
  std::vector<int> visible;
  for (int position = 0; position < std::ssize(layouts); ++position) {
    const int column = horizontalHeader()->logicalIndex(position);
    if (Visible(column)) visible.push_back(column);
  }
  return visible;
}

int GridSplit::PreferredWidth() const {
  int pixels = verticalHeader()->minimumWidth();
  // Taken from the stored widths, so a stretched last column does not inflate the sum.
  for (const int column : VisibleColumns()) pixels += PixelsFromTwips(Width(column));
  return pixels;
}

void GridSplit::WidenToFit(int column, const QStringList& texts, bool button) {
  int pixels = static_cast<const CaptionHeader*>(horizontalHeader())->sectionSizeFromContents(column).width();
  QStyleOptionViewItem cell;
  initViewItemOption(&cell);
  cell.features |= QStyleOptionViewItem::HasDisplay;
  for (const QString& text : texts) {
    cell.text = text;
    const int room = style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, {}, this).width();
    // The button is as wide as the row is high.
    pixels = std::max(pixels, room + (button ? verticalHeader()->defaultSectionSize() : 0));
  }
  if (PixelsFromTwips(Width(column)) < pixels) SetWidth(column, pixels * TwipsPerPixel);
}

void GridSplit::KeepShownWidths() {
  // Hidden columns are left out because their width on screen is 0.
  for (const int column : VisibleColumns()) layouts[column].width = columnWidth(column) * TwipsPerPixel;
}

QRect GridSplit::ButtonRect(const QModelIndex& cell) const {
  return cell.data(CellButtonRole).isValid() ? ButtonWithin(visualRect(cell)) : QRect();
}

// Qt calls this when the corner button is clicked; nothing is selected here.
void GridSplit::selectAll() {
  if (CornerClicked) CornerClicked();
}

void GridSplit::keyPressEvent(QKeyEvent* event) {
  // An ignored key travels on to the parent widget.
  event->ignore();
}

void GridSplit::inputMethodEvent(QInputMethodEvent* event) {
  event->ignore();
}

void GridSplit::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitRowsToFont();
}

void GridSplit::FitRowsToFont() {
  constexpr int Padding = 7;
  // A font 16 pixels high gives rows of 23, square row selectors and a caption line of 25.
  const int rowHeight = fontMetrics().height() + Padding;
  verticalHeader()->setDefaultSectionSize(rowHeight);
  verticalHeader()->setFixedWidth(rowHeight);
  horizontalHeader()->setFixedHeight(rowHeight + 2);
}

void GridSplit::RaiseLayoutChanged() const {
  if (LayoutChanged) LayoutChanged();
}

}  // namespace quorvix
