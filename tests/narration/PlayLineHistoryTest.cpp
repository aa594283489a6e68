#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "program/ProgramState.h"
#include "narration/PlayLineHistory.h"
#include "platform/Dice.h"

namespace gv {
namespace {

using Key = PlayLineHistory::Key;

// Every line the reference holds reads back the same, and no other line reads as kept.
void ExpectSameLines(const PlayLineHistory& history, const std::map<Key, std::string>& reference) {
  ASSERT_EQ(history.size(), reference.size());
  for (const auto& [key, text] : reference) {
    EXPECT_EQ(history.Line(key), text) << "play " << key.first << " line " << key.second;
  }
}

struct KeepCase {
  const char* Name;
  std::vector<std::pair<Key, std::string>> Kept;  // in the order they are kept
};

// The ways the program keeps lines: a play's lines in order, a line kept again shorter or
// longer, a line kept before lines already there, the end line past the play's last, an empty
// text, a later game's play of a number already kept.
TEST(PlayLineHistory, ReadsBackTheLastTextKeptForEachLine) {
  const KeepCase cases[] = {
      {"in order", {{{1, 1}, " first"}, {{1, 2}, " second"}, {{2, 1}, " third"}}},
      {"kept again shorter", {{{1, 1}, " a long line of the play"}, {{1, 2}, " next"}, {{1, 1}, " short"}}},
      {"kept again longer", {{{1, 1}, " short"}, {{1, 2}, " next"}, {{1, 1}, " a much longer line than before"}}},
      {"kept before others", {{{3, 1}, " third play"}, {{1, 4}, " first play"}, {{2, 2}, " second play"}}},
      {"empty text", {{{1, 1}, " line"}, {{1, 3}, ""}, {{1, 1}, ""}}},
      {"play zero", {{{0, 2}, " before the first snap"}, {{1, 1}, " the snap"}}},
      {"a later game", {{{1, 1}, " game one"}, {{2, 1}, " game one again"}, {{1, 1}, " game two"}, {{1, 2}, " new"}}},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.Name);
    PlayLineHistory history;
    std::map<Key, std::string> reference;
    for (const auto& [key, text] : c.Kept) {
      history.Keep(key, text);
      reference[key] = text;
    }
    ExpectSameLines(history, reference);
    EXPECT_EQ(history.Line({99, 99}), "");
    EXPECT_EQ(history.Line({0, 0}), "");
  }
}

TEST(PlayLineHistory, KeepsTheHeadAndTailAsOneText) {
  PlayLineHistory history;
  history.Keep({4, 2}, " ", "tackled by Smith");
  history.Keep({4, 3}, "", "");
  history.Keep({4, 2}, " ", "no gain");  // fits where the longer text was
  EXPECT_EQ(history.Line({4, 2}), " no gain");
  EXPECT_EQ(history.Line({4, 3}), "");
  EXPECT_EQ(history.size(), 2U);
}

// Many games' plays kept over one another, against a plain map: the texts read back the same
// however often lines are replaced, and the characters of replaced texts do not pile up.
TEST(PlayLineHistory, ManyGamesOfLinesKeptOverOneAnotherReadBackAsAMapWould) {
  SeedRandom(20261216);
  PlayLineHistory history;
  std::map<Key, std::string> reference;
  std::size_t largestHeld = 0;
  for (int game = 1; game <= 40; ++game) {
    for (int play = 1; play <= 150; ++play) {
      const int lines = RandomRoll(12);
      for (int line = 1; line <= lines; ++line) {
        const std::string text = " g" + std::to_string(game) + " p" + std::to_string(play) + " " +
                                 std::string(static_cast<std::size_t>(RandomRoll(40)), 'x');
        history.Keep({play, line}, text);
        reference[{play, line}] = text;
      }
      // A timeout's line or the end line kept again over a line of the play.
      if (RandomRoll(10) == 1) {
        const Key key{play, RandomRoll(lines + 2)};
        const std::string text = " again " + std::string(static_cast<std::size_t>(RandomRoll(30)), 'y');
        history.Keep(key, text);
        reference[key] = text;
      }
    }
    ExpectSameLines(history, reference);
    largestHeld = std::max(largestHeld, history.HeldCharacters());
  }
  std::size_t liveCharacters = 0;
  for (const auto& [key, text] : reference) liveCharacters += text.size();
  EXPECT_EQ(history.HeldCharacters(), liveCharacters + history.UnusedCharacters());
  // Forty games of replaced texts are not all still held.
  EXPECT_LT(largestHeld, 3 * liveCharacters + 8192);
}

TEST(PlayLineHistory, EqualHistoriesHoldTheSameLinesWithTheSameTexts) {
  PlayLineHistory a;
  a.Keep({1, 1}, " a long first text");
  a.Keep({1, 2}, " second");
  a.Keep({1, 1}, " first");  // the same lines, laid out otherwise than in b
  PlayLineHistory b;
  b.Keep({1, 1}, " first");
  b.Keep({1, 2}, " second");
  EXPECT_TRUE(a == b);

  PlayLineHistory otherText = b;
  otherText.Keep({1, 2}, " Second");
  EXPECT_FALSE(otherText == b);
  PlayLineHistory otherLine;
  otherLine.Keep({1, 1}, " first");
  otherLine.Keep({1, 3}, " second");
  EXPECT_FALSE(otherLine == b);
  PlayLineHistory fewer;
  fewer.Keep({1, 1}, " first");
  EXPECT_FALSE(fewer == b);
  EXPECT_FALSE(b == fewer);
}

TEST(PlayLineHistory, AResetOfTheProgramStateForgetsTheLines) {
  Game.NarrationHistory.Keep({1, 1}, " kept");
  ResetProgramState();
  EXPECT_TRUE(Game.NarrationHistory.empty());
  EXPECT_EQ(Game.NarrationHistory.Line({1, 1}), "");
  Game.NarrationHistory.Keep({1, 1}, " again");
  Game.NarrationHistory.clear();
  EXPECT_TRUE(Game.NarrationHistory.empty());
  EXPECT_EQ(Game.NarrationHistory.HeldCharacters(), 0U);
}

}  // namespace
}  // namespace gv
