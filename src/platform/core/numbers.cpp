/*
 * Reads numbers from text and writes them back. All parsing ends in ReadPrefix, which answers the
 * number and how many characters it took: the Leading functions ignore that length, while
 * ParseWhole demands that it cover the whole text. Writing starts from GeneralNumber, and the
 * narrowing to integers throws an overflow error instead of wrapping.
 */
#include "platform/core/numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/error.h"
#include "platform/core/language.h"

namespace quorvix {
namespace {

// A length of 0 means that no number was found; the number is then 0, which the Leading functions
// pass on as their answer.
struct Prefix {
  double number = 0;
  size_t length = 0;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

/// Whether up to four hexadecimal digits after "&H" stand for the bits of a 16-bit word.
enum class HexWidth { Long, Word };

constexpr size_t WordDigits = 4;

Prefix ReadHexadecimal(std::string_view digits, HexWidth width) {
  quint32 bits = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), bits, 16);
  if (error == std::errc::invalid_argument) return {};
  const size_t count = end - digits.begin();
  const size_t length = count + 2;
  // More than 32 bits become infinity, so that a later ToInt32 fails instead of taking wrapped
  // bits.
  if (error == std::errc::result_out_of_range) return {HUGE_VAL, length};
  // The count of digits decides, not the amount: as a Word, &H8001 is -32767, but &H08001 has five
  // digits and is 32769.
  if (width == HexWidth::Word && count <= WordDigits)
    return {static_cast<double>(static_cast<qint16>(bits)), length};
  return {static_cast<double>(static_cast<qint32>(bits)), length};
}

Prefix ReadPrefix(std::string_view text, HexWidth width = HexWidth::Long) {
  if (text.starts_with("&H") || text.starts_with("&h")) return ReadHexadecimal(text.substr(2), width);

  const bool negative = text.starts_with('-');
  const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
  // Keeps from_chars from reading "inf", "nan" or a second sign.
  if (digits.empty() || (!IsDigit(digits.front()) && digits.front() != '.')) return {};

  double number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  if (error == std::errc::invalid_argument) return {};
  if (error == std::errc::result_out_of_range) {
    // The error does not tell too large from too small. The leading sign is already cut off, so a
    // minus here belongs to an exponent: 1e-400 becomes 0, 1e400 infinity.
    const bool tiny = std::string_view(digits.begin(), end).find('-') != std::string_view::npos;
    number = tiny ? 0 : HUGE_VAL;
  }
  return {negative ? -number : number, static_cast<size_t>(end - text.begin())};
}

std::string WithoutBlanks(QStringView text) {
  std::string result = text.toLatin1().toStdString();
  std::erase_if(result, [](char c) { return c == ' ' || c == '\t'; });
  return result;
}

std::string WithPoints(std::string text) {
  std::ranges::replace(text, ',', '.');
  return text;
}

std::optional<double> ParseWhole(QStringView text, HexWidth width) {
  const std::string plain = WithPoints(text.trimmed().toLatin1().toStdString());
  const Prefix prefix = ReadPrefix(plain, width);
  // Only outer blanks were trimmed, so "1 2" stops after one of three characters and is refused,
  // whereas LeadingNumber reads it as 12.
  if (prefix.length == 0 || prefix.length != plain.size()) return std::nullopt;
  return prefix.number;
}

template <typename Integer>
int ToInteger(double number) {
  const double rounded = RoundHalfEven(number);
  // The range is checked after rounding: for 16 bits 32767.4 fits, while 32767.5 rounds to 32768
  // and fails. NaN fails both comparisons and so overflows too.
  if (rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()) {
    return static_cast<int>(rounded);
  }
  FailOverflow();
}

QString GeneralNumber(double number, int digits) {
  // Several times as fast as QString::number, which shows in a file of 100,000 lines.
  std::array<char, 32> text;
  const double shown = number == 0 ? 0 : number;  // never "-0"
  // The general format changes to an exponent once the digits run out: with 15 digits, 1e15 is
  // written 1E+15.
  char* end = std::to_chars(text.begin(), text.end(), shown, std::chars_format::general, digits).ptr;
  std::replace(text.begin(), end, 'e', 'E');
  return QLatin1StringView(text.data(), end);
}

}  // namespace

double LeadingNumber(QStringView text) {
  return ReadPrefix(WithoutBlanks(text)).number;
}

double LeadingDecimal(QStringView text) {
  return ReadPrefix(WithPoints(WithoutBlanks(text))).number;
}

std::optional<double> ParseNumber(QStringView text) {
  return ParseWhole(text, HexWidth::Long);
}

double LeadingWord(QStringView text) {
  return ReadPrefix(WithoutBlanks(text), HexWidth::Word).number;
}

std::optional<double> ParseWord(QStringView text) {
  return ParseWhole(text, HexWidth::Word);
}

double RoundHalfEven(double number) {
  // Relies on the default floating-point rounding mode: 2.5 gives 2, 3.5 gives 4.
  return std::nearbyint(number);
}

void FailOverflow() {
  throw Error(ErrorCode::Overflow, InUserLanguage("Überlauf", "Overflow"));
}

int ToInt32(double number) {
  return ToInteger<qint32>(number);
}

int ToInt16(double number) {
  return ToInteger<qint16>(number);
}

QString RegionalNumber(double number, int digits) {
  QString text = GeneralNumber(number, digits);
  return text.contains('.') ? text.replace('.', QLocale().decimalPoint()) : text;
}

bool ReadsAsNumber(const QString& text) {
  return text == RegionalNumber(LeadingNumber(text));
}

QString PlainNumber(double number, int digits) {
  QString text = GeneralNumber(number, digits);
  // Removes the first zero only, behind a minus if there is one: -0.5 becomes -.5.
  if (text.startsWith(u"0.") || text.startsWith(u"-0.")) text.remove(text.indexOf('0'), 1);
  return text;
}

QString HexWord(int word) {
  const bool fits = word >= std::numeric_limits<qint16>::min() && word <= std::numeric_limits<qint16>::max();
  // Going through quint16 keeps a negative word at four digits; -40000 does not fit and shows as
  // &HFFFF63C0.
  const quint32 bits = fits ? static_cast<quint16>(word) : static_cast<quint32>(word);
  return "&H" + QString::number(bits, 16).toUpper();
}

}  // namespace quorvix
