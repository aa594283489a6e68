#include <gtest/gtest.h>

#include "platform/Texts.h"

namespace gv {
namespace {

TEST(Texts, CutsCountFromOneAndClamp) {
  EXPECT_EQ(Left("Football", 4), "Foot");
  EXPECT_EQ(Left("Foot", 10), "Foot");
  EXPECT_EQ(Left("Foot", 0), "");
  EXPECT_EQ(Right("Football", 4), "ball");
  EXPECT_EQ(Right("ab", 5), "ab");
  EXPECT_EQ(Mid("Football", 5), "ball");
  EXPECT_EQ(Mid("Football", 2, 3), "oot");
  EXPECT_EQ(Mid("Football", 20, 3), "");
  EXPECT_EQ(Mid("Football", 7, 10), "ll");
  EXPECT_EQ(InStr("C:\\X\\Y", "\\"), 3);
  EXPECT_EQ(InStr("C:\\X\\Y", "\\", 4), 5);
  EXPECT_EQ(InStr("abc", "z"), 0);
  EXPECT_EQ(InStrNoCase("Seasons\\PLAYOFFS\\", "playoffs"), 9);
}

TEST(Texts, TrimAndCase) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(UCase("abc\xe9"), "ABC\xc9");
  EXPECT_EQ(LCase("ABC\xc9"), "abc\xe9");
  EXPECT_TRUE(EqualNoCase("FbGamePlan", "FBGAMEPLAN"));
  EXPECT_FALSE(EqualNoCase("abc", "abd"));
  EXPECT_TRUE(EndsWithNoCase("C:\\x\\Playoffs\\", "PLAYOFFS\\"));
}

TEST(Texts, TrimViewSeesTheTextWithoutItsBlanks) {
  EXPECT_EQ(TrimView("  a b  "), "a b");
  EXPECT_EQ(TrimView("ab"), "ab");
  EXPECT_EQ(TrimView("    "), "");
  EXPECT_EQ(TrimView(""), "");
}

// A code matches an option only as a whole: neither a prefix nor a longer text of it.
TEST(Texts, IsOneOfMatchesWholeOptionsOnly) {
  EXPECT_TRUE(IsOneOf("QB", {"Q", "QB"}));
  EXPECT_FALSE(IsOneOf("Q", {"QB"}));
  EXPECT_FALSE(IsOneOf("QBX", {"QB", "X"}));
  EXPECT_TRUE(IsOneOf("", {"A", ""}));
  EXPECT_FALSE(IsOneOf("", {"A"}));
  EXPECT_FALSE(IsOneOf(std::string_view("A\0B", 3), {"A", "AB"}));
  EXPECT_FALSE(IsOneOf("WR", std::initializer_list<const char*>{}));
}

TEST(Texts, FixedFieldsArePaddedOrCut) {
  EXPECT_EQ(PadField("Bob", 5), "Bob  ");
  EXPECT_EQ(PadField("Roberto", 5), "Rober");
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Replace("a\"b\"", "\"", "'"), "a'b'");
}

TEST(Texts, Windows1252RoundTripsThroughUtf8) {
  const std::string cp = "Jos\xe9 \x80 \x93quote\x94";
  const std::string utf8 = Cp1252ToUtf8(cp);
  EXPECT_EQ(utf8, "Jos\xc3\xa9 \xe2\x82\xac \xe2\x80\x9cquote\xe2\x80\x9d");
  EXPECT_EQ(Utf8ToCp1252(utf8), cp);
  EXPECT_EQ(Utf8ToCp1252("\xe4\xb8\xad"), "?");
}

TEST(Texts, EveryWindows1252ByteRoundTrips) {
  // Including the five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D).
  for (int b = 1; b <= 255; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << "byte " << b;
  }
}

}  // namespace
}  // namespace gv
