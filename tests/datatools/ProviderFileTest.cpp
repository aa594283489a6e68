/*
 * Pins down how provider text is cut into rows of a fixed number of fields and how a field is read
 * as a number. Rows are filled by count, not by line, so a line of the wrong length shifts the
 * rows after it; flags on the rows and on the file let a caller notice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"

namespace gv {
namespace {

using Fields = std::vector<std::string>;

TEST(ProviderFile, FieldsAreReadAcrossCommasQuotesAndLineEnds) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Fields> rows;
  };
  const std::vector<Case> cases = {
      {"plain rows", "a,b,c\r\nd,e,f\r\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
      {"an empty field before the line end counts", "a,b,\r\nd,,f\r\n", {{"a", "b", ""}, {"d", "", "f"}}},
      {"a quoted field keeps its commas and blanks", "\"x, y \",b,c\n", {{"x, y ", "b", "c"}}},
      {"blanks around an unquoted field are dropped", "  a ,\t b\t, c  \r\n", {{"a", "b", "c"}}},
      {"a bare LF and no final line end", "a,b,c\nd,e,f", {{"a", "b", "c"}, {"d", "e", "f"}}},
      {"empty lines between rows hold no row", "a,b,c\r\n\r\n\r\nd,e,f\r\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProviderFile file = ReadProviderText(c.text, 3);
    EXPECT_FALSE(file.EndsWithinRow);
    ASSERT_EQ(file.Rows.size(), c.rows.size());
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(file.Rows[r].Fields, c.rows[r]);
      EXPECT_TRUE(file.Rows[r].EndsItsLine);
      EXPECT_TRUE(file.Rows[r].WithinOneLine);
    }
  }
}

TEST(ProviderFile, ARowOfTheWrongLengthIsToldAndShiftsTheRowsAfterIt) {
  // Four fields on the first line: the row of three ends mid-line and the next starts there.
  ProviderFile file = ReadProviderText("a,b,c,d\r\ne,f,g\r\n", 3);
  // Seven fields in threes: a b c, then d e f across the line end, then g, filled up with empty
  // fields to keep the row at three.
  ASSERT_EQ(file.Rows.size(), 3u);
  EXPECT_FALSE(file.Rows[0].EndsItsLine);
  EXPECT_EQ(file.Rows[1].Fields, (Fields{"d", "e", "f"}));
  EXPECT_FALSE(file.Rows[1].WithinOneLine);
  EXPECT_TRUE(file.EndsWithinRow);
  EXPECT_EQ(file.Rows[2].Fields, (Fields{"g", "", ""}));

  // Two fields on a line: the row runs on into the next line.
  file = ReadProviderText("a,b\r\nc,d,e\r\n", 3);
  ASSERT_EQ(file.Rows.size(), 2u);
  EXPECT_FALSE(file.Rows[0].WithinOneLine);
  EXPECT_EQ(file.Rows[0].Fields, (Fields{"a", "b", "c"}));
  EXPECT_EQ(file.Rows[0].Line, 1);
  EXPECT_EQ(file.Rows[1].Line, 2);
  EXPECT_TRUE(file.EndsWithinRow);
}

TEST(ProviderFile, NumbersReadEmptyAndNullAsZeroAndRefuseOtherTexts) {
  struct Case {
    const char* text;
    // Whether the text NULL reads as 0 or is refused.
    bool nullIsZero;
    bool ok;
    double value;
  };
  const std::vector<Case> cases = {
      {"12", true, true, 12}, {" 7 ", true, true, 7},  {"-3", true, true, -3},   {"2.5", true, true, 2.5},
      {"", true, true, 0},    {"NULL", true, true, 0}, {"NULL", false, false, 0}, {"abc", true, false, 0},
      {"12x", true, false, 0}, {"1.2.3", true, false, 0}, {"-", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts at -1, so the 0 expected for an empty field must have been written by the call. After
    // a refusal the value is not looked at.
    double value = -1;
    EXPECT_EQ(ProviderNumber(c.text, c.nullIsZero, value), c.ok);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
  }
}

}  // namespace
}  // namespace gv
