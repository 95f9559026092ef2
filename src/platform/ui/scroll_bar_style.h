#pragma once

#include <QProxyStyle>

namespace quorvix {

/// Draws the thumb of a scroll bar darker than its groove, so that it reads as the part that moves.
/// Where the style draws it lighter, the groove looks like the thumb, and the bar seems to run backwards.
class ScrollBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
};

}  // namespace quorvix
