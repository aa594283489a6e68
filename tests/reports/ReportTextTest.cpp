/*
 * Pins down how report text is laid out: lines composed by column, numbers forced into fixed
 * widths, and two exchange sorts. A composer writes into a ReportText, which is read back as a
 * list of lines once the composer's scope has ended. Expected strings are spelled out blank by
 * blank, because columns only line up when each piece has its exact width. The sort checks compare
 * letters instead of values, so the order of equal keys shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ReportText.h"

namespace gv {
namespace {

// Columns count from 1, so Tab(5) on an empty line leaves four blanks and X lands fifth. After
// "abcde" the next free position is 6, past column 5, so that line is ended and X goes to column 5
// of a new one.
TEST(LineComposer, TabMovesToTheColumnOrToTheNextLineWhenThePositionIsPassed) {
  struct Case {
    std::string before;
    long column;
    std::vector<std::string> expected;  // lines after the tab and a final "X"
    const char* what;
  };
  const Case cases[] = {
      {"", 5, {"    X"}, "empty line: four blanks"},
      {"abc", 5, {"abc X"}, "short text padded"},
      {"abcd", 5, {"abcdX"}, "text ending just before the column: no blank"},
      {"abcde", 5, {"abcde", "    X"}, "text reaching the column: next line"},
      {"abcdef", 5, {"abcdef", "    X"}, "text past the column: next line"},
      {"ab", 1, {"ab", "X"}, "column 1 of a started line"},
      {"", 0, {"X"}, "column 0 is column 1"},
      {"ab", 0, {"ab", "X"}, "column 0 of a started line"},
  };
  for (const auto& c : cases) {
    ReportText out;
    {
      LineComposer line(out);
      line.Put(c.before).Tab(c.column).Put("X").EndLine();
    }
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

TEST(LineComposer, RightAlignsToAColumnAndKeepsEmptyAndOpenLines) {
  ReportText out;
  {
    LineComposer line(out);
    // RightAt names the column of the last character: 6 letters, 10 blanks and 6 characters end at
    // 22, then 6 blanks and 5 characters end at 33.
    line.Put("Rushes").RightAt(22, "31-142").RightAt(33, "18-77").EndLine();
    line.EndLine();          // an empty line
    line.Put("left open");  // ended when the composer goes
  }
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], "Rushes" + std::string(10, ' ') + "31-142" + std::string(6, ' ') + "18-77");
  EXPECT_EQ(out[1], "");
  EXPECT_EQ(out[2], "left open");
}

// A number that is too long loses its leading characters, the sign included: -100 in 3 becomes
// "100", and 1000 becomes "000".
TEST(NumberForms, CutWidthKeepsTheLastCharacters) {
  struct Case {
    long long n;
    int w;
    const char* expected;
  };
  const Case cases[] = {
      {5, 3, "  5"},     {-12, 4, " -12"}, {0, 3, "  0"},      {1234, 4, "1234"},
      {12345, 4, "2345"}, {999, 3, "999"},   {1000, 3, "000"},   {-100, 3, "100"},
  };
  for (const auto& c : cases) EXPECT_EQ(CutWidth(c.n, c.w), c.expected) << c.n << " in " << c.w;
}

TEST(NumberForms, PairsAndAveragesAreCutTheSameWay) {
  EXPECT_EQ(CutPair(1, 2, 5), "  1-2");
  EXPECT_EQ(CutPair(4, 4, 5), "  4-4");
  EXPECT_EQ(CutPair(1, 25, 6), "  1-25");
  EXPECT_EQ(CutPair(0, 0, 6), "   0-0");
  EXPECT_EQ(CutPair(12, 345, 5), "2-345");  // too wide: the first digits go
  EXPECT_EQ(CutPair(1, -3, 6), "  1--3");

  // Both formats end up five characters wide here, so -2.4 gains one blank while 1000.0 loses its
  // 1.
  EXPECT_EQ(CutAverage(-12, 5, "#0.0"), " -2.4");
  EXPECT_EQ(CutAverage(5, 0, "#0.0"), "  0.0");  // no divisor
  EXPECT_EQ(CutAverage(100, 3, "##0.0"), " 33.3");
  EXPECT_EQ(CutAverage(1000, 1, "##0.0"), "000.0");  // cut to five characters
  EXPECT_EQ(CutAverage(2, 5, "#0.0"), "  0.4");
}

TEST(NumberForms, TenthsRoundHalfUpAndWideValuesPrintWhole) {
  EXPECT_DOUBLE_EQ(TenthsHalfUp(66.65), 66.7);
  EXPECT_DOUBLE_EQ(TenthsHalfUp(66.64), 66.6);
  EXPECT_DOUBLE_EQ(TenthsHalfUp(-2.45), -2.4);  // half up, toward the larger value
  EXPECT_EQ(RatioTenths(2, 3), "0.7");
  EXPECT_EQ(RatioTenths(5, 0), "0.0");
  EXPECT_EQ(RatioTenths(-12, 5), "-2.4");
  EXPECT_EQ(OneDecimal(107.6), "107.6");
  EXPECT_EQ(Wide(7, 3), "  7");
  EXPECT_EQ(Wide(12345, 3), "12345");  // longer: whole
  EXPECT_EQ(Wide("0.0", 6), "   0.0");
}

using Entries = std::vector<std::pair<char, double>>;

std::string Order(const Entries& e) {
  std::string s;
  for (const auto& x : e) s += x.first;
  return s;
}

// Neither sort is stable. With a and b at 50 and c at 80, c trades places with a, which leaves a
// behind b: "cba".
TEST(ExchangeSorts, BothSortHighToLowButLeaveEqualKeysWhereTheirLoopsPutThem) {
  struct Case {
    Entries in;
    const char* forward;
    const char* fullPass;
    const char* what;
  };
  const Case cases[] = {
      {{{'a', 50}, {'b', 50}, {'c', 80}}, "cba", "cba", "a better third entry swaps past the tie"},
      {{{'a', 1}, {'b', 2}, {'c', 3}}, "cba", "cba", "ascending input"},
      {{{'a', 3}, {'b', 2}, {'c', 1}}, "abc", "abc", "already in order"},
      {{{'a', 5}, {'b', 5}, {'c', 5}}, "abc", "abc", "all equal: never swapped"},
      {{{'a', 1}, {'b', 5}, {'c', 5}}, "bca", "bca", "ties after a low entry"},
      {{{'a', 5}, {'b', 5}, {'c', 1}}, "abc", "bac", "a tie before a low entry: the loops differ"},
      {{}, "", "", "empty list"},
  };
  for (const auto& c : cases) {
    // Both sorts work in place, so each needs its own copy.
    Entries forward = c.in, fullPass = c.in;
    SortDescendingForward(forward);
    SortDescendingFullPass(fullPass);
    EXPECT_EQ(Order(forward), c.forward) << c.what;
    EXPECT_EQ(Order(fullPass), c.fullPass) << c.what;
  }
}

}  // namespace
}  // namespace gv
