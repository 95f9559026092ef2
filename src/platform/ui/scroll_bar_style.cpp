/*
 * Lets the base style draw the scroll bar, then paints a rounded thumb over the one it drew.
 */
#include "platform/ui/scroll_bar_style.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace quorvix {

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  // A bar with nothing to scroll, or a disabled one, keeps the base style's look.
  if (control != CC_ScrollBar || !bar || bar->minimum == bar->maximum || !(bar->state & State_Enabled))
    return;

  const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
  const bool held = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(bar->palette.color(QPalette::Dark));
  painter->setBrush(bar->palette.color(held ? QPalette::Dark : QPalette::Mid));
  constexpr qreal Rounding = 2;
  // The half pixel centres the one-pixel outline on whole pixels, which keeps it sharp under
  // antialiasing.
  painter->drawRoundedRect(QRectF(thumb).adjusted(1.5, 1.5, -1.5, -1.5), Rounding, Rounding);
  painter->restore();
}

}  // namespace quorvix
