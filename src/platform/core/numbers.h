#pragma once

#include <QString>

#include <optional>

namespace quorvix {

/// The number that a text begins with, or 0. Blanks are skipped, the point is the only decimal
/// separator, an exponent is accepted, and "&H" introduces hexadecimal digits.
double LeadingNumber(QStringView text);

/// Like LeadingNumber, but a comma counts as a point.
double LeadingDecimal(QStringView text);

/// The number that the whole text stands for, with a point or a comma as decimal separator.
std::optional<double> ParseNumber(QStringView text);

/// Like LeadingNumber and ParseNumber, but for a 16-bit word: "&H" and at most four hexadecimal digits are
/// its bits, so that &H8001 is -32767.
double LeadingWord(QStringView text);
std::optional<double> ParseWord(QStringView text);

/// Rounds to a whole number; halves go to the even neighbour.
double RoundHalfEven(double number);

/// Round as RoundHalfEven does, and fail with an overflow where the result does not fit.
int ToInt32(double number);
/// Fails as a number does that is too large for where it is to go.
[[noreturn]] void FailOverflow();
int ToInt16(double number);

inline constexpr int DoubleDigits = 15;
inline constexpr int SingleDigits = 7;

/// A number with the decimal separator of the regional settings and without digit grouping.
QString RegionalNumber(double number, int digits = DoubleDigits);

/// Whether the text is a number just as RegionalNumber writes it: 12, but not 012 or +12.
bool ReadsAsNumber(const QString& text);

/// A number with a decimal point in every locale, and no zero before that point: ".5".
QString PlainNumber(double number, int digits = DoubleDigits);

/// "&H" and the upper-case hexadecimal digits of a 16-bit word: -32767 is &H8001. A number beyond 16 bits
/// shows all of its 32.
QString HexWord(int word);

}  // namespace quorvix
