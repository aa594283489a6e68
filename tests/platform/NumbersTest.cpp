#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {
namespace {

TEST(WholeNumbers, IntFloorsFixTruncatesRoundGoesToEven) {
  struct Case { double x; long long intv, fix, even; };
  const Case cases[] = {
      {2.5, 2, 2, 2},   {3.5, 3, 3, 4},    {-1.5, -2, -1, -2}, {-2.5, -3, -2, -2},
      {0.49, 0, 0, 0},  {-0.2, -1, 0, 0},  {7.0, 7, 7, 7},     {1.5000001, 1, 1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Int(c.x), c.intv) << c.x;
    EXPECT_EQ(Fix(c.x), c.fix) << c.x;
    EXPECT_EQ(RoundEven(c.x), c.even) << c.x;
  }
}

TEST(WholeNumbers, RoundToDecimalsTreatsDecimalHalvesAsTies) {
  EXPECT_DOUBLE_EQ(RoundEvenTo(100.65, 1), 100.6);
  EXPECT_DOUBLE_EQ(RoundEvenTo(100.75, 1), 100.8);
  EXPECT_DOUBLE_EQ(RoundEvenTo(61.23529, 4), 61.2353);
  EXPECT_DOUBLE_EQ(RoundEvenTo(-2.5, 0), -2.0);
}

TEST(WholeNumbers, NarrowFieldsClampInsteadOfWrapping) {
  EXPECT_EQ(ToInt16(40000.0), 32767);
  EXPECT_EQ(ToInt16(-40000LL), -32768);
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToByte(300LL), 255);
  EXPECT_EQ(ToByte(-3.0), 0);
  EXPECT_EQ(ToByte(254.5), 254);
  EXPECT_EQ(ToInt32(3.5), 4);
}

TEST(NumberTexts, StrPutsABlankBeforeNumbersThatAreNotNegative) {
  EXPECT_EQ(Str(5LL), " 5");
  EXPECT_EQ(Str(0LL), " 0");
  EXPECT_EQ(Str(-5LL), "-5");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(-0.5), "-.5");
  EXPECT_EQ(Str(2.25), " 2.25");
  EXPECT_EQ(Str(100.0), " 100");
  EXPECT_EQ(StrSingle(0.1f), " .1");
  // At most 15 significant digits; a value rounded by a pattern first reads as that value.
  EXPECT_EQ(Str(1.0 / 3), " .333333333333333");
  EXPECT_EQ(Str(Val(Format(62, "#0.0"))), " 62");
  EXPECT_EQ(Str(7LL) + " ", " 7 ");
}

TEST(NumberTexts, ValTakesTheLeadingNumber) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"2026", 2026},  {"  12abc", 12}, {"1 2 3", 123}, {"-4.5x", -4.5}, {".5", 0.5},
      {"abc", 0},      {"", 0},         {"1e3", 1000},  {"&H1F", 31},    {"1.2.3", 1.2},
      {"+7", 7},       {"3:45", 3},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

// A whole number is read by a short way; these texts check it gives what the general reading
// gives, the sign of a negative zero included.
TEST(NumberTexts, ValReadsWholeNumbersAsTheGeneralReadingDoes) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"0", 0},           {"7", 7},          {"  42  ", 42},        {"\t1\r\n2", 12},   {"007", 7},
      {"-0012", -12},     {"+ 5", 5},        {"- 5", -5},           {"12-3", 12},        {"45:00", 45},
      {"3 x 4", 3},       {"+", 0},          {"-", 0},              {"   ", 0},          {"+-5", 0},
      {"12e", 12},        {"12e2", 1200},    {"12 E 1", 120},       {"7d1", 70},         {"12.", 12},
      {"12 .5", 12.5},    {"&H10", 16},      {" &o17", 15},         {"+&H10", 0},        {"1&H10", 1},
      {"999999999999999", 999999999999999.0},  {"-999999999999999", -999999999999999.0},
      {"1234567890123456", 1234567890123456.0}, {"98765432109876543210", 98765432109876543210.0},
      {"000000000000000000001", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.value) << c.text;
  EXPECT_TRUE(std::signbit(Val("-0")));
  EXPECT_TRUE(std::signbit(Val(" - 0 0")));
  EXPECT_FALSE(std::signbit(Val("0")));
  EXPECT_FALSE(std::signbit(Val("-")));

  // A point or an exponent mark right after the digits sends a text to the general reading
  // without changing its value: the same digits read both ways must agree, bit for bit.
  SeedRandom(4711);
  const char blanks[] = {' ', '\t', '\n', '\r'};
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    auto maybeBlanks = [&] {
      for (int k = RandomRoll(3) - 1; k > 0; --k) text += blanks[RandomRoll(4) - 1];
    };
    maybeBlanks();
    if (const int sign = RandomRoll(3); sign > 1) text += sign == 2 ? '+' : '-';
    for (int d = RandomRoll(18); d > 0; --d) {
      maybeBlanks();
      text += static_cast<char>('0' + RandomRoll(10) - 1);
    }
    maybeBlanks();
    const std::string tail = RandomRoll(2) == 1 ? "" : "x9";
    const double quick = Val(text + tail);
    for (const char* mark : {".", "E", "d"}) {
      const double general = Val(text + mark + tail);
      EXPECT_EQ(quick, general) << '"' << text << tail << "\" against \"" << text << mark << tail << '"';
      EXPECT_EQ(std::signbit(quick), std::signbit(general)) << '"' << text << '"';
    }
  }
}

TEST(NumberTexts, FormatPatterns) {
  struct Case { double x; const char* pattern; const char* text; };
  const Case cases[] = {
      {0.4, "#0.0", "0.4"},     {0.4, "##.0", ".4"},      {0.0, "##", ""},         {0.0, "#0", "0"},
      {3.0, "#0.#", "3."},      {3.25, "#0.#", "3.3"},    {12.345, "##0.0", "12.3"}, {0.15, "0.0", "0.2"},
      {2.5, "0", "3"},          {1234.0, "###0", "1234"}, {1234567.0, "#,##0", "1,234,567"},
      {7.0, "00", "07"},        {-3.5, "#0.0", "-3.5"},   {100.65, "##0.0", "100.7"}, {0.456, "#0.0%", "45.6%"},
      {5.0, "##", "5"},         {123.0, "##", "123"},     {-2.0, "0;(0)", "(2)"},
      {0.8, "#.00", ".80"},     {12.0, "##.#", "12."},    {0.0, "##.0", ".0"},     {-1.25, "0.0", "-1.3"},
      {0.8, "###.00", ".80"},   {0.5, "#0.0", "0.5"},     {62.0, "##0", "62"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.x, c.pattern), c.text) << c.x << " under " << c.pattern;
}

// The engine's own figures ("##.0", "#0.0", "###0") take a shorter path than the other
// patterns: rounding at the last place, a half carried into the whole part, a value with
// fewer digits than places, the sign of a value that rounds to zero, and values beyond it.
TEST(NumberTexts, PlainPatternsRoundAndPadAsTheGeneralPatterns) {
  struct Case { double x; const char* pattern; const char* text; };
  const Case cases[] = {
      {0.05, "#0.0", "0.1"},   {0.049999, "##.0", ".0"}, {9.95, "##.0", "10.0"}, {99.95, "#0.0", "100.0"},
      {-0.04, "#0.0", "0.0"},  {-0.05, "##.0", "-.1"},   {0.004, "0.00", "0.00"}, {0.005, "#0.00", "0.01"},
      {-0.4, "##", ""},        {-0.6, "#0", "-1"},       {12345.0, "##", "12345"}, {0.5, "#", "1"},
      {7.0, "000", "007"},     {45.25, "00.0", "45.3"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.x, c.pattern), c.text) << c.x << " under " << c.pattern;
  // A value too large for the short path reads as under any other pattern.
  EXPECT_EQ(Format(1e300, "#0"), Format(1e300, "#0;#0"));
}

// Every pattern of digit places the program formats with, written by the short path, reads
// exactly as the general path writes it ("p;p" takes the general path: its second section
// shows a negative value without the sign, which is put back here as the general path puts
// it). The values hold binary and decimal halves at every place, negative zero, values with
// fewer digits than places, and values that round to zero from below, all of them under a
// thousand million units of the last place shown, where the two paths round alike.
TEST(NumberTexts, DigitPlacePatternsReadAsTheGeneralPath) {
  const char* const patterns[] = {"##0.0", "#0.0", "###.0", "##0", "0.0", "##.0", "#0", "##0.000", "###0", "#0.#",
                                  "#.0", "###0.0", "###.000", "#.000", "####.#", "###", "##", "0.000000", "0.000",
                                  "0", "#0.0#", "######0", "########0", "#.##0", "0.#0", "00.##", "#", "000",
                                  // the widest whole part the short path writes, and one place more
                                  "000000000000000000000000.0", "#0000000000000000000000000.00"};
  std::vector<double> values = {0.0, -0.0, 0.05, 0.5, 1.5, 2.5, 2.675, 1.005, 0.125, 0.0005, 0.00005, 0.000005,
                                0.0000005, 1e-9, 9.95, 99.95, 999.95, 9.995, 45.25, 100.65, 12.345, 62.0, 0.4,
                                0.049999, 876.54321, 500.5, 250.25, 20.000057, 3.0, 7.0, 0.8};
  for (int k = -400; k <= 400; ++k) values.push_back(k / 8.0);
  for (int k = 0; k <= 200; ++k) values.push_back(k * 0.01 + 0.005);
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
  for (const char* pattern : patterns) {
    const std::string general = std::string(pattern) + ";" + pattern;
    for (double x : values) {
      std::string expected = Format(x, general);
      if (x < 0 && expected.find_first_of("123456789") != std::string::npos) expected.insert(0, 1, '-');
      ASSERT_EQ(Format(x, pattern), expected) << x << " under " << pattern;
    }
  }
}

TEST(NumberTexts, RightJustifyPadsOnTheLeftAndKeepsLongTexts) {
  EXPECT_EQ(RightJustify("7", 3), "  7");
  EXPECT_EQ(RightJustify("1234", 3), "1234");
  EXPECT_EQ(RightJustify("", 3), "   ");
  EXPECT_EQ(RightJustify("", 0), "");
  EXPECT_EQ(RightJustify("12", 2), "12");
  EXPECT_EQ(RightJustify("12", -1), "12");
  EXPECT_EQ(RightJustify(" a", 4), "   a");
  EXPECT_EQ(RightJustify("a long text of many characters", 40), "          a long text of many characters");
}

// Whole numbers read as the library writes them, with the blank before the ones that are not
// negative, at both ends of the range and across each power of ten.
TEST(NumberTexts, StrOfWholeNumbersAtEveryLength) {
  EXPECT_EQ(Str(std::numeric_limits<long long>::max()), " 9223372036854775807");
  EXPECT_EQ(Str(std::numeric_limits<long long>::min()), "-9223372036854775808");
  for (long long n = 1;; n *= 10) {
    for (long long v : {n - 1, n, n + 1, -(n - 1), -n, -(n + 1)})
      EXPECT_EQ(Str(v), (v < 0 ? "" : " ") + std::to_string(v)) << v;
    if (n > std::numeric_limits<long long>::max() / 10) break;
  }
}

TEST(WholeNumbers, ValuesBeyondSixtyFourBitsSaturate) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  struct Case { double x; long long whole; };
  const Case cases[] = {{1e300, kMax}, {-1e300, kMin}, {9223372036854775808.0, kMax},
                        {-9223372036854775808.0, kMin}, {HUGE_VAL, kMax}, {-HUGE_VAL, kMin},
                        {std::nan(""), 0}, {9007199254740992.0, 9007199254740992LL}};
  for (const Case& c : cases) {
    EXPECT_EQ(Int(c.x), c.whole) << c.x;
    EXPECT_EQ(Fix(c.x), c.whole) << c.x;
    EXPECT_EQ(RoundEven(c.x), c.whole) << c.x;
  }
}

// The conversion is exact up to the last double below 2^63 on either side, and saturates from
// the first double past it; the fractions on the way there round as each rule says.
TEST(WholeNumbers, TheEdgesOfTheSixtyFourBitRangeConvertExactlyOrSaturate) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  const double below = std::nextafter(9223372036854775808.0, 0.0);  // 2^63 - 1024
  const double past = std::nextafter(-9223372036854775808.0, -HUGE_VAL);
  const double pastAbove = std::nextafter(9223372036854775808.0, HUGE_VAL);
  struct Case { double x; long long intv, fix, even; };
  const Case cases[] = {
      {below, 9223372036854774784LL, 9223372036854774784LL, 9223372036854774784LL},
      {-below, -9223372036854774784LL, -9223372036854774784LL, -9223372036854774784LL},
      {past, kMin, kMin, kMin},
      {pastAbove, kMax, kMax, kMax},
      {-0.5, -1, 0, 0},
      {-0.0, 0, 0, 0},
      {1e-300, 0, 0, 0},
      {-1e-300, -1, 0, 0},
      {4503599627370495.5, 4503599627370495LL, 4503599627370495LL, 4503599627370496LL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Int(c.x), c.intv) << c.x;
    EXPECT_EQ(Fix(c.x), c.fix) << c.x;
    EXPECT_EQ(RoundEven(c.x), c.even) << c.x;
  }
}

// Int and Fix convert directly below 2^52 in size and through floor/trunc from there: both
// sides of that edge, and fractions of every size on the way, give the library's answer.
TEST(WholeNumbers, IntAndFixAgreeWithFloorAndTruncOnBothSidesOfTheDirectConversion) {
  const double edge = 4503599627370496.0;  // 2^52
  std::vector<double> xs = {edge, -edge, std::nextafter(edge, 0.0), std::nextafter(-edge, 0.0),
                            std::nextafter(edge, HUGE_VAL), std::nextafter(-edge, -HUGE_VAL),
                            -4503599627370495.5, 4503599627370495.5, -1.0, 1.0,
                            std::nextafter(-1.0, 0.0), std::nextafter(-1.0, -HUGE_VAL),
                            std::nextafter(0.0, -1.0), -123456.000001, -7.999999999999999};
  // Fractions and whole numbers of every size up to past the edge, either sign.
  for (double scale = 1e-6; scale < 1e17; scale *= 7.3) {
    for (double f : {0.0, 0.25, 0.5, 0.75, 0.999999}) {
      xs.push_back(scale + f);
      xs.push_back(-(scale + f));
      xs.push_back(std::floor(scale) + f);
      xs.push_back(-(std::floor(scale) + f));
    }
  }
  for (double x : xs) {
    EXPECT_EQ(Int(x), static_cast<long long>(std::floor(x))) << std::hexfloat << x;
    EXPECT_EQ(Fix(x), static_cast<long long>(std::trunc(x))) << std::hexfloat << x;
  }
}

TEST(NumberTexts, HexAndOctalConstantsStopAtThirtyTwoBits) {
  EXPECT_EQ(Val("&HFFFFFFFF"), 4294967295.0);
  EXPECT_EQ(Val("&H7FFFFFFF"), 2147483647.0);
  EXPECT_EQ(Val("&H100000000"), 4294967295.0);
  EXPECT_EQ(Val("&HFFFFFFFFFFFFFFFFFFFFFFFF"), 4294967295.0);
  EXPECT_EQ(Val("&O77777777777777777777777"), 4294967295.0);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST(FormatLongValues, ManyDigitsRoundAtTheLastPlaceWithoutGainingAUnit) {
  EXPECT_EQ(Format(500000.9988, "#######.#######"), "500000.9988");
  EXPECT_EQ(Format(600600.9993, "#######.#######"), "600600.9993");
  EXPECT_EQ(Format(2.675, "0.00"), "2.68") << "a decimal half held a hair below still rounds up";
  EXPECT_EQ(Format(20.000057, "######.#####"), "20.00006");
}

// Patterns of '0' places alone once added an uncapped hair to the last place, so a value
// holding more than a thousand million units there gained one.
TEST(FormatLongValues, ZeroPlacePatternsDoNotGainAUnitOnHugeValues) {
  const struct {
    double value;
    const char* pattern;
    const char* shown;
  } cases[] = {
      {500000000.25, "##0.000", "500000000.250"},
      {5e12 + 0.498, "##0", "5000000000000"},
      {5000000.0000004, "0.000000", "5000000.000000"},
      {-500000000.25, "0.000", "-500000000.250"},
      {2.675, "0.00", "2.68"},
      {999999999.5, "0", "1000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.shown) << c.value << " as " << c.pattern;
}

}  // namespace
}  // namespace gv
