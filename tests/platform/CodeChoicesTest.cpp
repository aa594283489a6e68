#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/CodeChoices.h"
#include "platform/Texts.h"

namespace gv {
namespace {

// The in-place tests give what the plain list test gives, for codes at, below and above each
// choice's length, differing at the first, a middle or the last character, and the empty code.
TEST(CodeChoices, AnyOfAnswersAsThePlainListTest) {
  const std::string_view codes[] = {"",        "R",        "RU",        "RUN",      "RUNS",      "SUN",
                                    "RUM",     "DRAW",     "DRAWS",     "DRA",      "DELAYDRAW", "DELAYDRAX",
                                    "XELAYDRAW", "FAKERUN-HOLDER", "FAKERUN-HOLDEr", "FAKERUN-KICKER",
                                    "FAKERUN",  "FAKERUN-", "run",       std::string_view("RUN\0", 4)};
  for (const std::string_view code : codes) {
    SCOPED_TRACE(std::string(code));
    EXPECT_EQ(CodeIsAnyOf(code, "RUN", "DRAW", "DELAYDRAW", "FAKERUN-HOLDER", "FAKERUN-KICKER"),
              IsOneOf(code, {"RUN", "DRAW", "DELAYDRAW", "FAKERUN-HOLDER", "FAKERUN-KICKER"}));
    EXPECT_EQ(CodeIsAnyOf(code, "RUN"), IsOneOf(code, {"RUN"}));
    EXPECT_EQ(CodeIsAnyOf(code, "", "R"), IsOneOf(code, {"", "R"}));
    EXPECT_EQ(CodeIsOneOf(code, {"RUN", "DRAW", "DELAYDRAW", "FAKERUN-HOLDER", "FAKERUN-KICKER"}),
              IsOneOf(code, {"RUN", "DRAW", "DELAYDRAW", "FAKERUN-HOLDER", "FAKERUN-KICKER"}));
    for (const std::string_view other : codes) EXPECT_EQ(SameCode(code, other), code == other) << other;
    EXPECT_EQ(CodeText{code} == "DRAW", code == "DRAW");
  }
}

TEST(CodeChoices, AnyOfTakesEveryKindOfCodeText) {
  const std::string held = "SWEEP";
  EXPECT_TRUE(CodeIsAnyOf(held, "PITCH", "SWEEP"));
  EXPECT_FALSE(CodeIsAnyOf(held, "SWEEPS", "WEEP"));
  EXPECT_TRUE(CodeIsAnyOf(std::string("L") + "R", "LR"));  // a built text lives through the test
  EXPECT_FALSE(CodeIsAnyOf("", "A"));
}

// The head and tail read a choice exactly when the two joined do, wherever the choice is split.
TEST(CodeChoices, JoinedAnyOfAnswersAsTheJoinedText) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"SHORT", "FLAT"}, {"SHORT", "QUICK"}, {"SHORTF", "LAT"}, {"SHORTFLAT", ""}, {"", "SHORTFLAT"},
      {"SHORT", "FLA"},  {"SHORT", "FLATS"}, {"SHOR", "FLAT"},  {"SHORT", ""},     {"", ""},
      {"MEDIUM", "FLY"}, {"LONG", "FLY"},    {"LONG", "FLX"},   {"XONG", "FLY"},   {"MEDIUMFL", "Y"}};
  for (const auto& [head, tail] : cases) {
    SCOPED_TRACE(std::string(head) + "|" + std::string(tail));
    const std::string joined = std::string(head) + std::string(tail);
    EXPECT_EQ(JoinedCodeIsAnyOf(head, tail, "SHORTQUICK", "SHORTFLAT", "SHORTOUT"),
              IsOneOf(joined, {"SHORTQUICK", "SHORTFLAT", "SHORTOUT"}));
    EXPECT_EQ(JoinedCodeIsAnyOf(head, tail, "MEDIUMFLY", "LONGFLY"), IsOneOf(joined, {"MEDIUMFLY", "LONGFLY"}));
    EXPECT_EQ(JoinedCodeIsAnyOf(head, tail, ""), joined.empty());
  }
}

}  // namespace
}  // namespace gv
