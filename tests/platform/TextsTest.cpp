#include <gtest/gtest.h>

#include <string>
#include <string_view>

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
  EXPECT_EQ(TrimView(" x"), "x");
  EXPECT_EQ(TrimView("x "), "x");
  EXPECT_EQ(TrimView(" "), "");
  EXPECT_EQ(TrimView("\ta\t"), "\ta\t");  // only blanks are trimmed
  // The right-hand view keeps leading blanks and points into the text it was given.
  const std::string stored = "  C   ";
  EXPECT_EQ(RTrimView(stored), "  C");
  EXPECT_EQ(RTrimView(stored).data(), stored.data());
  EXPECT_EQ(RTrimView("    "), "");
  EXPECT_EQ(RTrimView(""), "");
  EXPECT_EQ(RTrimView("C"), "C");
  const std::string_view field = "  CB    ";
  const std::string_view seen = TrimView(field);
  EXPECT_EQ(seen.data(), field.data() + 2);  // a view into the text, not a copy
  EXPECT_EQ(Trim(field), "CB");
  for (std::string_view blank : {"", " ", "    "}) {
    EXPECT_EQ(LTrim(blank), "") << '[' << blank << ']';
    EXPECT_EQ(RTrim(blank), "") << '[' << blank << ']';
    EXPECT_EQ(Trim(blank), "") << '[' << blank << ']';
  }
  EXPECT_EQ(LTrim(" a b "), "a b ");
  EXPECT_EQ(RTrim(" a b "), " a b");
}

// Padded fields of every width lose exactly their blanks at the ends, however many, and keep
// runs of blanks inside.
TEST(Texts, TrimTakesEveryPaddingAndNothingInside) {
  for (std::string_view text : {"", "A", "SMITH", "A         B", "O'NEIL JR", "x               y"}) {
    for (std::size_t lead : {0u, 1u, 3u}) {
      for (std::size_t pad = 0; pad <= 26; ++pad) {
        const std::string field = std::string(lead, ' ') + std::string(text) + std::string(pad, ' ');
        EXPECT_EQ(Trim(field), text) << '[' << field << ']';
        EXPECT_EQ(TrimView(field), text) << '[' << field << ']';
        EXPECT_EQ(RTrim(field), text.empty() ? std::string() : std::string(lead, ' ') + std::string(text))
            << '[' << field << ']';
        EXPECT_EQ(LTrim(field), text.empty() ? std::string() : std::string(text) + std::string(pad, ' '))
            << '[' << field << ']';
      }
    }
  }
}

// A code matches an option only as a whole: neither a prefix nor a longer text of it.
TEST(Texts, IsOneOfMatchesWholeOptionsOnly) {
  EXPECT_TRUE(IsOneOf("QB", {"Q", "QB"}));
  EXPECT_FALSE(IsOneOf("Q", {"QB"}));
  EXPECT_FALSE(IsOneOf("QBX", {"QB", "X"}));
  EXPECT_TRUE(IsOneOf("", {"A", ""}));
  EXPECT_FALSE(IsOneOf("", {"A"}));
  EXPECT_FALSE(IsOneOf(std::string_view("A\0B", 3), {"A", "AB"}));
  EXPECT_FALSE(IsOneOf(std::string_view("\0", 1), {"", "A"}));
  EXPECT_FALSE(IsOneOf("WR", std::initializer_list<const char*>{}));
  EXPECT_FALSE(IsOneOf("WR", std::initializer_list<std::string_view>{}));
}

// Options of the code's length that differ from it at its first, a middle or its last
// character are not the code; one that matches after them is.
TEST(Texts, IsOneOfComparesEveryCharacterOfOptionsOfTheSameLength) {
  struct Case {
    std::string_view code;
    bool expected;
  };
  const auto viaPointers = [](std::string_view s, std::initializer_list<const char*> list) { return IsOneOf(s, list); };
  const auto viaViews = [](std::string_view s, std::initializer_list<std::string_view> list) { return IsOneOf(s, list); };
  for (const Case& c : {Case{"PUNT", false}, Case{"KICK", true}, Case{"K", true}, Case{"J", false},
                        Case{"KICKOFF", true}, Case{"KICKOFE", false}, Case{"LICKOFF", false}, Case{"KICKQFF", false},
                        Case{"KICKRETURN-2", true}, Case{"KICKRETURN-3", false}, Case{"kick", false}}) {
    EXPECT_EQ(viaPointers(c.code, {"QUNT", "PUNU", "PUMT", "K", "KICK", "KICKOFF", "KICKRETURN-2"}), c.expected) << c.code;
    EXPECT_EQ(viaViews(c.code, {"QUNT", "PUNU", "PUMT", "K", "KICK", "KICKOFF", "KICKRETURN-2"}), c.expected) << c.code;
  }
}

// The same answers when the options arrive as plain pointers or views from a helper's list
// (the lengths are not known when compiled).
TEST(Texts, IsOneOfAnswersAlikeForPassedOnLists) {
  struct Case {
    const char* code;
    bool expected;
  };
  const auto viaPointers = [](std::string_view s, std::initializer_list<const char*> list) { return IsOneOf(s, list); };
  const auto viaViews = [](std::string_view s, std::initializer_list<std::string_view> list) { return IsOneOf(s, list); };
  for (const Case& c : {Case{"SHORT", true}, Case{"SHORTER", false}, Case{"SHOR", false}, Case{"BOMB", true},
                        Case{"", false}, Case{"short", false}}) {
    EXPECT_EQ(viaPointers(c.code, {"SCREEN", "SHORT", "BOMB"}), c.expected) << c.code;
    EXPECT_EQ(viaViews(c.code, {"SCREEN", "SHORT", "BOMB"}), c.expected) << c.code;
  }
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
