#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(QuotedItems, ItemsAreReadInOrderAcrossLines) {
  test::WriteHostFile("list", "\"C:\\A\\\",\"two, with comma\"\r\n\"x\"\n 42 ,\"\"\r\n");
  const auto items = ReadQuotedItems("C:\\list");
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0], "C:\\A\\");
  EXPECT_EQ(items[1], "two, with comma");
  EXPECT_EQ(items[2], "x");
  EXPECT_EQ(items[3], "42");
  EXPECT_EQ(items[4], "");
}

TEST(QuotedItems, LinesKeepTheirItemsTogether) {
  test::WriteHostFile("lines", "\"a\",\"b\"\r\n\"c\"\r\n");
  const auto lines = ReadQuotedLines("C:\\lines");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(lines[1], (std::vector<std::string>{"c"}));
}

TEST(QuotedItems, AQuoteInsideAnItemIsWrittenAsAnApostrophe) {
  const std::string line = QuotedLine({"say \"hi\"", "D:"});
  EXPECT_EQ(line, "\"say 'hi'\",\"D:\"\r\n");
  ASSERT_TRUE(WriteFileBytes("C:\\q", line));
  const auto items = ReadQuotedItems("C:\\q");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], "say 'hi'");
}

TEST(QuotedItems, MissingFileHasNoItems) { EXPECT_TRUE(ReadQuotedItems("C:\\nothing").empty()); }

}  // namespace
}  // namespace gv
