#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Rolls = std::vector<std::pair<int, int>>;

// Elm Ridge (side 1) has the ball against Lowmoor (side 2); both play formation 1 with roster
// slots 1 to 11 in lineup slots 1 to 11. Brown is the quarterback (slot 6).
class PlayNarration : public ::testing::Test {
 protected:
  void SetUp() override {
    League.SlotTeam[1].LocationName = "Elm Ridge";
    League.SlotTeam[2].LocationName = "Lowmoor";
    League.SlotTeam[1].Nickname = "Oaks";
    League.SlotTeam[2].Nickname = "Hawks";
    for (int slot = 1; slot <= LineupSlotCount; ++slot) {
      League.OffenseLineups[1][1][slot] = static_cast<uint8_t>(slot);
      League.DefenseLineups[2][1][slot] = static_cast<uint8_t>(slot);
      League.PlayerLastNames[1][slot] = "Off" + std::to_string(slot);
      League.PlayerLastNames[2][slot] = "Def" + std::to_string(slot);
    }
    League.PlayerLastNames[1][6] = "Brown";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.PasserSlot = 6;
    Game.BallCarrier = 1;
    Game.BallCarrierSlot = 1;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 50;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 900;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "DIVE";
    Game.PlayedOffenseCall = "DIVE";
    Game.PlayboxState = "OFFENSE";
  }

  static void Script(test::ScriptedDiceScope& dice, const Rolls& rolls) {
    for (const auto& [n, value] : rolls) dice->ExpectRoll(n, value);
  }
  // The windy comment's three rolls (not told), the lead blocker's two rolls and the phrase
  // draw (every category its first variant).
  static void ScriptCompositionStart(test::ScriptedDiceScope& dice) {
    Script(dice, {{4, 1}, {3, 1}, {2, 2}, {5, 1}, {7, 1}});
    for (int c = 1; c <= PhraseCategoryCount; ++c) dice->ExpectRoll(100, 1);
  }
  // A dive told in short play-by-play: the run-start and hand-off rolls ("the hand off to
  // Off1"), the run type kept ("dive play") and the lead lineman's two rolls (no lead block).
  static void ScriptShortDive(test::ScriptedDiceScope& dice) {
    Script(dice, {{10, 4}, {10, 4}, {10, 2}, {2, 2}, {3, 1}, {5, 1}});
  }
  // The player-form comment after a short run that tells nothing: the runner's last-game
  // roll, the pounding runner's roll and the tackling machine's roll.
  static void ScriptQuietRunForm(test::ScriptedDiceScope& dice) { Script(dice, {{5, 5}, {5, 5}, {2, 2}}); }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= Narration.NarrationLineCount; ++i) lines.push_back(Narration.NarrationLines[i]);
    return lines;
  }
};

TEST_F(PlayNarration, TheBufferKeepsItsLastLineWhenAPlayOpensMoreThanItHolds) {
  for (int i = 1; i <= NarrationLineCapacity; ++i) OpenNarrationLine("line " + std::to_string(i));
  EXPECT_EQ(Narration.NarrationLineCount, NarrationLineCapacity);
  EXPECT_EQ(OpenNarrationLine("line 101"), NarrationLineCapacity);
  EXPECT_EQ(Narration.NarrationLineCount, NarrationLineCapacity);
  EXPECT_EQ(Narration.NarrationLines[100], "line 101");
  EXPECT_EQ(Narration.NarrationLines[99], "line 99");
  Narration.NarrationLineCodes[3] = 1;
  ResetNarrationLines();
  EXPECT_EQ(Narration.NarrationLineCount, 0);
  EXPECT_EQ(Narration.NarrationLines[100], "");
  EXPECT_EQ(Narration.NarrationLineCodes[3], 1);  // display codes go with the play-state reset
  SetCurrentLineSound(8);                          // no line open: nothing stored
  EXPECT_EQ(Narration.NarrationLineSound[1], 0);
}

// Extending the current line in place reads as rewriting it with its own text and the tail,
// whatever the count: no line yet, a line inside the buffer, the full buffer, and a count
// past the end (the line written then starts empty, as the current text is empty).
TEST_F(PlayNarration, ExtendingALineReadsAsRewritingItWithItsTextAndTheTail) {
  struct Case {
    const char* what;
    int count;  // the line count before the extension
  };
  const Case cases[] = {{"no line", 0}, {"line 3", 3}, {"the last line", NarrationLineCapacity},
                        {"past the end", NarrationLineCapacity + 5}, {"below zero", -2}};
  for (const Case& c : cases) {
    const auto fill = [&c] {
      ResetNarrationLines();
      for (int i = 1; i <= NarrationLineCapacity; ++i) Narration.NarrationLines[i] = "line " + std::to_string(i);
      Narration.NarrationLineCount = static_cast<int16_t>(c.count);
    };
    fill();
    RewriteNarrationLine(CurrentLineText() + " at the 20");
    const auto rewritten = Narration.NarrationLines;
    const int16_t rewrittenCount = Narration.NarrationLineCount;
    fill();
    ExtendNarrationLine(" at the 20");
    EXPECT_EQ(Narration.NarrationLineCount, rewrittenCount) << c.what;
    for (int i = 1; i <= NarrationLineCapacity; ++i) EXPECT_EQ(Narration.NarrationLines[i], rewritten[i]) << c.what << ", line " << i;
  }
  // A tail taken from the line itself.
  ResetNarrationLines();
  OpenNarrationLine("he's got it");
  ExtendNarrationLine(CurrentLineView());
  EXPECT_EQ(Narration.NarrationLines[1], "he's got ithe's got it");
}

// Opening and rewriting a line take any text, a view of one of the buffer's own lines among
// them (the line being written included), as a copy of that text would be taken; each at the
// count's limits.
TEST_F(PlayNarration, OpeningAndRewritingALineTakeAViewAsACopyOfItsText) {
  struct Case {
    const char* what;
    int count;
  };
  const Case cases[] = {{"no line", 0}, {"line 3", 3}, {"one below the last", NarrationLineCapacity - 1},
                        {"the last line", NarrationLineCapacity}, {"past the end", NarrationLineCapacity + 5}};
  const auto fill = [](int count) {
    ResetNarrationLines();
    for (int i = 1; i <= NarrationLineCapacity; ++i) Narration.NarrationLines[i] = "line number " + std::to_string(i) + " of the play";
    Narration.NarrationLineCount = static_cast<int16_t>(count);
  };
  for (const Case& c : cases) {
    for (const bool open : {true, false}) {
      for (const int source : {1, 3, NarrationLineCapacity}) {
        fill(c.count);
        const std::string copy = Narration.NarrationLines[source].substr(5);
        const int copiedLine = open ? OpenNarrationLine(copy) : (RewriteNarrationLine(copy), 0);
        const auto expected = Narration.NarrationLines;
        const int16_t expectedCount = Narration.NarrationLineCount;
        fill(c.count);
        const std::string_view view = std::string_view(Narration.NarrationLines[source]).substr(5);
        const int viewedLine = open ? OpenNarrationLine(view) : (RewriteNarrationLine(view), 0);
        EXPECT_EQ(viewedLine, copiedLine) << c.what;
        EXPECT_EQ(Narration.NarrationLineCount, expectedCount) << c.what;
        for (int i = 1; i <= NarrationLineCapacity; ++i)
          EXPECT_EQ(Narration.NarrationLines[i], expected[i]) << c.what << (open ? ", open" : ", rewrite") << " from line "
                                                              << source << ", line " << i;
      }
    }
  }
  ResetNarrationLines();
  EXPECT_EQ(OpenNarrationLine(), 1);
  EXPECT_EQ(Narration.NarrationLines[1], "");
  OpenNarrationLine("a literal longer than a short text's room");
  EXPECT_EQ(CurrentLineView(), "a literal longer than a short text's room");
}

TEST_F(PlayNarration, ASpikeWritesOnlyTheHurryUpAndSpikeLines) {
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "SPIKE";
  Narration.NarrationLineCodes[1] = 1;
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 8}, {10, 1}});
  BuildPlayNarration();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elm Ridge hustling to the line", "Brown spikes it"}));
  EXPECT_EQ(Narration.NarrationLineCodes[1], 0);
}

TEST_F(PlayNarration, APreSnapFoulInShortNarrationEndsWithOneLine) {
  ProgramSettings.ShortPbp = 1;
  Game.PreSnapFoul = "DEFPRE";
  test::ScriptedDiceScope dice;
  ScriptCompositionStart(dice);
  BuildPlayNarration();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"somebody jumped"}));
  EXPECT_EQ(Narration.PlayStartLine, 0);
  EXPECT_EQ(Game.MeasurementCallPhrase, "they'll need to measure it");
  EXPECT_EQ(Game.MeasurementResultPhrase, "they made it!");
}

// ---- Lines before the snap ----

// DescribePreSnap's draws for an unhurried snap in quarter 1 at 0-0, the visitors on offence,
// with the down-and-distance roll `downRoll` (0: the line is skipped).
Rolls PreSnapRolls(int skipRoll, int downRoll) {
  Rolls r = {{50, 2}, {500, 1}, {10, 2}, {10, 5}, {5, 5}, {2, skipRoll}};
  if (downRoll) r.push_back({10, downRoll});
  r.push_back({10, 2});  // the time wording, drawn even when no time line is said
  for (auto n : {2500, 50, 100, 150}) r.push_back({n, n});
  return r;
}

TEST_F(PlayNarration, DownDistanceAndSpot) {
  const struct {
    int down, toGo, toGoal, roll;
    std::string line;
  } cases[] = {
      {3, 4, 62, 3, "3rd and 4"},           {3, 4, 62, 4, "3rd and 4 at the 38"},
      {3, 4, 62, 5, "3rd and 4 at the 38"}, {3, 4, 62, 6, "3rd and 4 from the 38"},
      {3, 4, 50, 4, "3rd and 4 at the 50"}, {4, 3, 51, 10, "4th and 3 from the 49"},
      {1, 8, 8, 1, "1st and goal"},         {1, 8, 8, 3, "1st and goal"},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.YardsToGo = static_cast<int16_t>(c.toGo);
    Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
    test::ScriptedDiceScope dice;
    Script(dice, PreSnapRolls(2, c.roll));
    DescribePreSnap();
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line})) << c.down << " " << c.toGo << " " << c.roll;
  }
}

TEST_F(PlayNarration, InchesToGoAndTheTimeLine) {
  Game.CurrentDown = 4;
  Game.YardsToGo = 0;
  Game.YardsToGoal = 30;
  Game.GameQuarter = 3;
  Game.QuarterSecondsLeft = 307;
  test::ScriptedDiceScope dice;
  Script(dice, {{50, 2}, {700, 400}, {7, 1}, {10, 5}, {5, 5}, {4, 4}, {10, 2}, {2, 2}, {10, 2}, {10, 1}, {10, 3}});
  for (auto n : {2500, 50, 100, 150}) dice->ExpectRoll(n, n);
  DescribePreSnap();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"4th and a foot", "5:07 left in the 3rd"}));
}

// The 4th quarter's time line: its wording roll, then the roll for "left in the game"; both
// are drawn whether or not the line is said.
TEST_F(PlayNarration, TheFourthQuartersTimeLineWordings) {
  const struct {
    bool told;
    int wording, wholeGame;
    std::string line;
  } cases[] = {
      {true, 1, 2, "1:05 to go in the 4th"}, {true, 4, 2, "1:05 left in the 4th"},
      {true, 5, 2, "1:05 in the 4th"},       {true, 9, 1, "1:05 left in the game"},
      {false, 1, 1, ""},                     {false, 5, 2, ""},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.CurrentDown = 4;
    Game.YardsToGo = 0;
    Game.YardsToGoal = 30;
    Game.GameQuarter = 4;
    Game.QuarterSecondsLeft = 65;
    test::ScriptedDiceScope dice;
    // The time-line flag (from the 4th quarter's two windows), the score wording, the score
    // line's flag, then the down and distance ("a foot", no spot) and the time line.
    Rolls rolls = {{50, 2}, {800, c.told ? 400 : 1}, {7, 1}, {300, 1}, {3, 2}, {10, 5}, {5, 5}};
    if (c.told) rolls.push_back({4, 4});
    for (const auto& roll : Rolls{{7, 2}, {2, 2}, {10, 2}, {10, 1}, {10, c.wording}, {2, c.wholeGame}}) rolls.push_back(roll);
    Script(dice, rolls);
    for (auto n : {2500, 50, 100, 150}) dice->ExpectRoll(n, n);
    DescribePreSnap();
    std::vector<std::string> expected{"4th and a foot"};
    if (c.told) expected.push_back(c.line);
    EXPECT_EQ(Lines(), expected) << c.wording << " " << c.wholeGame;
  }
}

TEST_F(PlayNarration, OvertimeHasNoTimeLineAndNoCoachLine) {
  Game.GameQuarter = 5;
  Game.QuarterSecondsLeft = 180;
  Game.TeamScore[1] = 30;  // a margin that would bring the coach line in the 4th
  Game.CurrentDown = 3;
  Game.YardsToGo = 4;
  Game.YardsToGoal = 62;
  test::ScriptedDiceScope dice;
  Script(dice, {{50, 2}, {10, 1}, {7, 2}, {2, 2}, {10, 1}, {10, 2}});
  for (auto n : {2500, 50, 100, 150}) dice->ExpectRoll(n, n);
  DescribePreSnap();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"3rd and 4"}));
  EXPECT_EQ(Game.ScoreMargin, 30);
}

TEST_F(PlayNarration, ShortNarrationLeavesThePreSnapLinesOut) {
  ProgramSettings.ShortPbp = 1;
  Game.ScoreMargin = 99;
  test::ScriptedDiceScope dice;
  DescribePreSnap();
  EXPECT_EQ(Narration.NarrationLineCount, 0);
  EXPECT_EQ(Game.ScoreMargin, 99);
}

// ---- The result line ----

TEST_F(PlayNarration, ResultLinesOfALossAndASafety) {
  SetDefaultPlayByPlayPhrases();
  for (int c = 1; c <= PhraseCategoryCount; ++c) Phrases.PlayPhraseChoice[c] = DefaultPhraseText(c);
  const struct {
    std::string safety;
    int wordingRoll;
    std::string line;
  } cases[] = {{"N", 1, "3 yard loss!"}, {"N", 2, "loss of 3!"}, {"N", 10, "loss of 3!"}, {"Y", 2, "Safety!"}};
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.YardsGained = -3;
    Game.SafetyScored = c.safety;
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 5}, {10, 10}, {10, c.wordingRoll}, {5, 2}, {6, 2}});
    DescribePlayResult();
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line})) << c.wordingRoll;
    EXPECT_EQ(Game.UnsetFumbleMark, "N");
  }
}

TEST_F(PlayNarration, TheVisitorsTouchdownCall) {
  for (int c = 1; c <= PhraseCategoryCount; ++c) Phrases.PlayPhraseChoice[c] = DefaultPhraseText(c);
  const struct {
    int roll;
    std::string call;
  } cases[] = {{1, "TOUCHDOWN!!"}, {2, "Touchdown Elm Ridge!"}, {4, "Touchdown Oaks!"}, {10, "Touchdown!"}};
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.YardsGained = Game.YardsToGoal = 5;
    Game.TouchdownScored = "Y";
    Game.OffenseTempo = 1;
    test::ScriptedDiceScope dice;
    // No dive, no goal-line tackle, the call, no coming down.
    Script(dice, {{2, 2}, {3, 1}, {100, 2}, {10, c.roll}, {5, 2}, {6, 2}});
    DescribePlayResult();
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.call}));
    EXPECT_EQ(Narration.TouchdownNarrationLine, 1);
    EXPECT_EQ(Game.OffenseTempo, 0);
  }
}

// ---- Blitz and bad snap (short narration: only these pre-snap lines) ----

class BlitzAndSnap : public PlayNarration {
 protected:
  void SetUp() override {
    PlayNarration::SetUp();
    ProgramSettings.ShortPbp = 1;
    Game.FumbledPitch = "Y";  // the run ends with the toss: no result lines
  }
  // After the pre-snap lines: the waved-off fumble's roll and the quiet form comment.
  static void ScriptEnd(test::ScriptedDiceScope& dice) {
    dice->ExpectRoll(5000, 2);
    ScriptQuietRunForm(dice);
  }
};

TEST_F(BlitzAndSnap, TwoLongBlitzerNamesTakeALineOfTheirOwn) {
  League.PlayerLastNames[2][4] = "Oyelaran-Whitfield";
  League.PlayerLastNames[2][5] = "Kristoffersen";
  Game.BlitzFlags[4] = Game.BlitzFlags[5] = 1;
  Game.BlitzerCount = 2;
  test::ScriptedDiceScope dice;
  ScriptCompositionStart(dice);
  Script(dice, {{3, 2}, {3, 1}});
  ScriptShortDive(dice);
  ScriptEnd(dice);
  BuildPlayNarration();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Oyelaran-Whitfield and Kristoffersen", "blitzing", "the hand off to Off1",
                                                "dive play"}));
  EXPECT_EQ(Narration.PlayStartLine, 0);
}

TEST_F(BlitzAndSnap, ALoneSafetyBlitzIsCalledSo) {
  Formations.DefenseSlotPositions[4][1] = "S";
  Game.BlitzFlags[4] = 1;
  Game.BlitzerCount = 1;
  OpenNarrationLine("before the snap");
  test::ScriptedDiceScope dice;
  ScriptCompositionStart(dice);
  Script(dice, {{3, 1}, {3, 3}});
  ScriptShortDive(dice);
  ScriptEnd(dice);
  BuildPlayNarration();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"before the snap", "Lowmoor showing blitz", "safety blitz!",
                                                "the hand off to Off1", "dive play"}));
  EXPECT_EQ(Narration.SafetyBlitz, "Y");
  EXPECT_EQ(Narration.PlayStartLine, 1);
}

TEST_F(BlitzAndSnap, BadSnapOddsAndTheirFloor) {
  const struct {
    double odds;
    int n;  // the roll asked, 0 none
    int roll;
    std::vector<std::string> lines;
  } cases[] = {
      {150, 150, 1, {"bad snap", "but he's got it", "the hand off to Off1", "dive play"}},
      {150, 150, 2, {"the hand off to Off1", "dive play"}},
      {10.4, 10, 1, {"bad snap", "but he's got it", "the hand off to Off1", "dive play"}},
      {9, 10, 1, {"bad snap", "but he's got it", "the hand off to Off1", "dive play"}},
      {0.5, 10, 2, {"the hand off to Off1", "dive play"}},
      {0, 0, 0, {"the hand off to Off1", "dive play"}},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.BadSnapOdds = c.odds;
    test::ScriptedDiceScope dice;
    ScriptCompositionStart(dice);
    if (c.n) dice->ExpectRoll(c.n, c.roll);
    ScriptShortDive(dice);
    ScriptEnd(dice);
    BuildPlayNarration();
    EXPECT_EQ(Lines(), c.lines) << c.odds;
  }
}

// ---- Two-point try and the waved-off fumble ----

TEST_F(PlayNarration, ATwoPointTryStartsAgainAndTellsItsResult) {
  const struct {
    int gained;
    std::string last, choice, touchdown;
  } cases[] = {{2, "two points!", "2YES", "Y"}, {1, "they don't convert", "2NO", "N"}};
  ProgramSettings.ShortPbp = 1;  // the run is told by its hand-off and run type alone
  for (const auto& c : cases) {
    ResetNarrationLines();
    OpenNarrationLine("a critical play");
    Game.TryChoice = "TRYTWO";
    Game.TouchdownScored = "N";
    Game.YardsGained = static_cast<int16_t>(c.gained);
    test::ScriptedDiceScope dice;
    ScriptCompositionStart(dice);
    dice->ExpectRoll(10, 3);
    ScriptShortDive(dice);
    // The form comment: a scoring try has no last-game line, so no roll for it.
    if (c.touchdown == "Y") Script(dice, {{5, 5}, {2, 2}});
    else ScriptQuietRunForm(dice);
    BuildPlayNarration();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"they're going for two", "the hand off to Off1", "dive play", c.last}));
    EXPECT_EQ(Game.TryChoice, c.choice);
    EXPECT_EQ(Game.TouchdownScored, c.touchdown);
  }
}

TEST_F(PlayNarration, APhantomFumbleIsWavedOffAndChangesNothing) {
  ProgramSettings.ShortPbp = 1;
  Game.YardsGained = 4;
  test::ScriptedDiceScope dice;
  ScriptCompositionStart(dice);
  ScriptShortDive(dice);
  // The result: no pile-up mark, "gain of 4", no exclamation, no coming down.
  Script(dice, {{10, 5}, {10, 10}, {20, 6}, {50, 1}, {5, 2}, {6, 2}});
  // The waved-off fumble: recovered in slot 4, no return, the whistle blew.
  Script(dice, {{5000, 1}, {8, 1}, {10, 3}, {10, 1}});
  ScriptQuietRunForm(dice);
  BuildPlayNarration();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"the hand off to Off1", "dive play", "gain of 4", "fumble!",
                                                "recovered by Def4", "no return", "wait a minute", "the whistle blew!",
                                                "no fumble!"}));
  EXPECT_EQ(Narration.PlayEndLine, 8);
  EXPECT_EQ(Narration.FumbleNarrationLine, 4);
  EXPECT_EQ(Narration.NarrationLineCodes[5], 1);
  EXPECT_EQ(Narration.NarrationLineCodes[9], 0);
  EXPECT_EQ(Narration.RareFumbleReturn, "Y");
  EXPECT_EQ(Game.YardsGained, 4);
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.FumbleResult, "N");
}

}  // namespace
}  // namespace gv
