/*
 * Pins down how text becomes numbers and back: lenient and strict parsing, 16-bit words in
 * hexadecimal, rounding, regional and plain output, and the Windows-1252 round trip. The tests
 * share no state and compare inputs with fixed results.
 */
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "support/testing.h"

namespace quorvix {
namespace {

// Reading stops where the text ceases to be a number, and gives 0 if none has begun. Blanks are
// skipped even between digits, so " 12 5x" gives 125. A comma ends the number here but is the
// decimal sign for LeadingDecimal.
TEST(Numbers, LeadingNumericPart) {
  const std::pair<QString, double> cases[] = {
      {"", 0},   {"abc", 0},   {" 12 5x", 125}, {"12,7", 12}, {"-.5", -0.5}, {"+3", 3},      {"1e3k", 1000},
      {"2e", 2}, {"&H1F", 31}, {"&Hx", 0},      {"inf", 0},   {"--1", 0},    {"1.2.3", 1.2},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(LeadingNumber(text), number) << text;
  EXPECT_EQ(LeadingDecimal(u"2894,74"), 2894.74);
}

TEST(Numbers, WholeTextMustBeANumber) {
  EXPECT_EQ(ParseNumber(u" 1,5 "), 1.5);
  EXPECT_EQ(ParseNumber(u"&H5"), 5);
  for (const QString text : {"", "12a", "1 2", "1,2,3", "nan", "."}) EXPECT_FALSE(ParseNumber(text)) << text;
}

// Four digits with the top bit set are negative: &H8001 is 32769, and less 65536 that is -32767.
// &H10000 no longer fits a word and stays 65536, and LeadingNumber leaves even &H8001 positive.
TEST(Numbers, FourHexadecimalDigitsAreTheBitsOfAWord) {
  const std::tuple<QString, double, QString> cases[] = {
      {"&H8001", -32767, "&H8001"},     {"&hffff", -1, "&HFFFF"},
      {"&H7FFF", 32767, "&H7FFF"},      {"&H0", 0, "&H0"},
      {"&HFFFF8001", -32767, "&H8001"}, {"&H1F", 31, "&H1F"},
      {"-32768", -32768, "&H8000"},
  };
  for (const auto& [text, word, shown] : cases) {
    EXPECT_EQ(LeadingWord(text), word) << text;
    EXPECT_EQ(ParseWord(text), word) << text;
    EXPECT_EQ(HexWord(static_cast<int>(word)), shown) << text;
  }
  EXPECT_EQ(LeadingWord(u"&H10000"), 65536);
  EXPECT_EQ(HexWord(65536), "&H10000");
  EXPECT_EQ(LeadingNumber(u"&H8001"), 32769);
  EXPECT_FALSE(ParseWord(u"&H8001x"));
}

TEST(Numbers, HalvesRoundToEvenAndOverflowIsRefused) {
  EXPECT_EQ(ToInt32(2.5), 2);
  EXPECT_EQ(ToInt32(-3.5), -4);
  // 32767.5 rounds to the even 32768, one above the largest 16-bit value.
  EXPECT_EQ(FailureOf([] { ToInt16(32767.5); }), ErrorCode::Overflow);
  EXPECT_EQ(FailureOf([] { ToInt32(LeadingNumber(u"1e999")); }), ErrorCode::Overflow);
}

TEST(Numbers, OnlyRegionalFormFollowsTheLocale) {
  const GermanLocale german;
  EXPECT_EQ(RegionalNumber(1995.024), "1995,024");
  // In binary floating point the sum is 0.30000000000000004, so the output has to round it.
  EXPECT_EQ(RegionalNumber(0.1 + 0.2), "0,3");
  EXPECT_EQ(PlainNumber(-0.5), "-.5");
  EXPECT_EQ(PlainNumber(10.5), "10.5");
}

TEST(Windows1252, EveryByteSurvivesAndForeignCharactersAreRefused) {
  QByteArray all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
  EXPECT_EQ(FromWindows1252("\x80\xFC"), "€ü");
  EXPECT_FALSE(ToWindows1252(u"Ω"));
}

}  // namespace
}  // namespace quorvix
