#pragma once

#include <QString>

// A unit converts a raw value x into a displayed value y along a straight line.
namespace quorvix {

struct TwoPoints {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

struct StraightLine {
  double m = 0;
  double b = 0;

  /// x1 and x2 must differ. The slope is held to the digits that are shown, so that b fits what the user
  /// sees.
  static StraightLine Through(const TwoPoints& points);

  /// Fails with an overflow where the result is no finite number.
  double At(double x) const;
};

enum class NumberType { Integer, FloatingPoint };

/// An integer has its decimal point shifted to the left by `decimals`. A floating-point number is shown with
/// that many places behind a point; if `decimals` is negative, in full and by the regional settings.
QString FormatValueByType(double value, NumberType type, int decimals);

/// The number that the text begins with, with a point or a comma; an integer is rounded down.
double ParseValueByType(const QString& text, NumberType type);

}  // namespace quorvix
