/*
 * Computes a straight line from two points and turns values into text and back. Finite stops the
 * line's arithmetic with an overflow error, and AsShown cuts a number to 15 digits before it is
 * floored or kept as a slope.
 */
#include "model/unit_conversion.h"

#include <cmath>

#include "platform/core/error.h"
#include "platform/core/numbers.h"

namespace quorvix {
namespace {

double Finite(double number) {
  if (!std::isfinite(number)) FailOverflow();
  return number;
}

/// Without the noise beyond the digits shown: 211.99999999999997 must not be rounded down to 211.
double AsShown(double number) {
  return LeadingNumber(PlainNumber(Finite(number)));
}

}  // namespace

StraightLine StraightLine::Through(const TwoPoints& points) {
  const double m = AsShown((points.y2 - points.y1) / Finite(points.x2 - points.x1));
  return {m, Finite(points.y1 - m * points.x1)};
}

double StraightLine::At(double x) const {
  return Finite(m * x + b);
}

QString FormatValueByType(double value, NumberType type, int decimals) {
  constexpr int MaxDecimals = 308;
  if (decimals > MaxDecimals) FailOverflow();

  if (type == NumberType::FloatingPoint && decimals < 0) return RegionalNumber(value);
  // Handles an Integer with decimals of 0 or less and a FloatingPoint with exactly 0.
  if (decimals < 1) return RegionalNumber(std::floor(AsShown(value)));
  // A raw 1234 with two decimals is divided by 100 and shows as 12.34.
  if (type == NumberType::Integer) return RegionalNumber(value / std::pow(10.0, decimals));
  return QString::number(value, 'f', decimals);
}

double ParseValueByType(const QString& text, NumberType type) {
  const double number = LeadingDecimal(text);
  return type == NumberType::Integer ? ToInt32(std::floor(number)) : number;
}

}  // namespace quorvix
