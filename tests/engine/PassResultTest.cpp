/*
 * Runs the pass result and pass yardage formulas on game state set by hand and checks what they
 * return and what they leave behind. Input and output pass mostly through shared globals (Game,
 * Formulas, LeagueRules, Session, ManualEntry), so a loop that needs a fresh start calls SetUp
 * again, which rewrites only the fields it names. Real snaps run on scripted dice, which pins the
 * order and size of the draws as well as the outcome; estimates get an empty script. Where a range
 * or a fixed rule is the point, seeded dice are used instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/PassResult.h"
#include "engine/formulas/PassYards.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A "MEDIUM" pass from the offence's 50, first and ten, of an instant game outside a game
// session; the chances stand for what the earlier stages form.
class PassResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "MEDIUM";
    Game.YardsToGoal = 50;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.GameQuarter = 1;
    Game.InstantGame = "Y";
    LeagueRules.RulesYear = 2020;
    LeagueRules.PrePlayAnalysis = 1;
    Formulas.DumpOffShare = 0.12;
  }

  // The last stage alone, with the chances the earlier stages would have formed.
  std::string Evaluate(double c = 0.6, double i = 0.03, double r = 0.02, double k = 0.06) {
    PassResultWork w;
    w.Attempts = 300;
    w.CompletionRate = c;
    w.InterceptionRate = i;
    w.ScrambleRate = r;
    w.SackRate = k;
    call = Game.OffensePlayCall;
    return PassResultFinalStage(w);
  }
  // The whole formula.
  std::string EvaluateWhole() {
    // These have to be variables: the formula takes them by reference and writes back, as the
    // spike test shows when it finds the chances at zero afterwards.
    double attempts = 300, c = 0.6, i = 0.03, r = 0.02, k = 0.06;
    call = Game.OffensePlayCall;
    return ComputePassResult(attempts, c, i, r, k, call);
  }
  // The play call handed to the whole formula, which may rewrite it: manual entry turns it into
  // "PASS". Evaluate fills it too but does not pass it on.
  std::string call;
};

TEST_F(PassResultTest, TheDrawSplitsItsRangeIntoTheSixResults) {
  struct Case {
    int roll;
    const char* result;
  };
  const Case cases[] = {{1, "C"},    {600, "C"},  {601, "I"},  {630, "I"},  {631, "X"},  {1000, "X"},
                        {1001, "K"}, {1075, "K"}, {1076, "R"}, {1100, "R"}, {1101, "S"}, {1250, "S"}};
  for (const Case& c : cases) {
    SetUp();
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(10, 1);  // the trailing-offence test
    dice->ExpectRoll(1250, c.roll);
    const std::string expected = c.result;
    if (expected == "I") {  // a defender who never intercepts keeps it only on two 10s
      // The keep test runs twice, a uniform and then a roll of 10 each time, and both rolls must
      // be 10. These draws fall between the result roll and the touchdown reroll, so the script
      // has to hold them in that place.
      dice->ExpectUniform(0.5).ExpectRoll(10, 10).ExpectUniform(0.5).ExpectRoll(10, 10);
    }
    dice->ExpectRoll(6, 1);  // the touchdown reroll test, whatever the result
    EXPECT_EQ(Evaluate(), expected) << "roll " << c.roll;
  }
}

TEST_F(PassResultTest, AnInterceptionByADefenderWhoNeverInterceptsUsuallyFallsIncomplete) {
  struct Case {
    int first, second;
    const char* result;
  };
  for (const Case& c : {Case{10, 10, "I"}, Case{9, 10, "X"}, Case{10, 9, "X"}}) {
    SetUp();
    test::ScriptedDiceScope dice;
    // 615 lies inside the interception band of 601 to 630, so the two keep tests decide whether it
    // stays "I" or becomes "X".
    dice->ExpectRoll(10, 1).ExpectRoll(1250, 615);
    // The second pair is scripted even when the first roll is 9: a failed first test does not cut
    // the draws short.
    dice->ExpectUniform(0).ExpectRoll(10, c.first).ExpectUniform(0).ExpectRoll(10, c.second);
    dice->ExpectRoll(6, 1);
    EXPECT_EQ(Evaluate(), c.result) << c.first << " " << c.second;
  }
}

TEST_F(PassResultTest, AnEstimateDrawsNothingAndReturnsNothingButASpike) {
  // With the analysis flag set, the stage forms its figures but picks no result, hence the empty
  // script and the empty string. The spike still gives "X" because that result needs no draw.
  Game.PlayAnalysisActive = 1;
  for (const char* c : {"MEDIUM", "SCREEN", "BOMB", "SPIKE"}) {
    Game.OffensePlayCall = c;
    test::ScriptedDiceScope dice;
    EXPECT_EQ(Evaluate(), std::string(c) == "SPIKE" ? "X" : "") << c;
  }
}

TEST_F(PassResultTest, ASpikeAlwaysFallsIncompleteWithEveryChanceZero) {
  Game.OffensePlayCall = "SPIKE";
  for (int seed : {1, 2, 3}) {
    // The dice are seeded here rather than scripted, and three seeds are tried, since the result
    // must not depend on what is drawn.
    SeedRandom(seed);
    double attempts = 300, c = 0.6, i = 0.03, r = 0.02, k = 0.06;
    std::string played = "SPIKE";
    EXPECT_EQ(ComputePassResult(attempts, c, i, r, k, played), "X");
    // The caller's own variables are cleared, and the shared dump-off share with them, so nothing
    // downstream can still read a chance for a spiked ball.
    EXPECT_EQ(c, 0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Formulas.DumpOffShare, 0);
  }
}

TEST_F(PassResultTest, WhileTheListsAreFilledNothingIsEvaluated) {
  // The busy flag makes the formula return before it touches anything: the analysis line keeps its
  // earlier text and the call is not rewritten.
  Game.AnalysisListsBusy = 1;
  Formulas.AnalysisLineText = "kept";
  test::ScriptedDiceScope dice;
  EXPECT_EQ(EvaluateWhole(), "");
  EXPECT_EQ(Formulas.AnalysisLineText, "kept");
  EXPECT_EQ(call, "MEDIUM");
}

TEST_F(PassResultTest, AShownGameDrawsTheSameAsAnInstantOne) {
  for (const char* instant : {"Y", "N"}) {
    SetUp();
    Game.InstantGame = instant;
    test::ScriptedDiceScope dice;  // the estimate of a shown game takes the display's dice
    // One script serves both speeds, so an extra or missing game draw in the shown game would
    // break the match. The 300 falls in the completion band of 1 to 600.
    dice->ExpectRoll(10, 1).ExpectRoll(1250, 300).ExpectRoll(6, 1);
    EXPECT_EQ(Evaluate(), "C") << "instant " << instant;
    EXPECT_EQ(Game.PassDepth, 0) << "the estimate leaves the play's depth as it was";
  }
}

// The yardage estimate of a shown game feeds its analysis line only: the target depth (read
// by the next snap's set-up), the average gain, the season long, the touchdown figures and the
// play's flags go on as an instant game leaves them.
TEST_F(PassResultTest, AShownGamesYardageEstimateChangesNoValueTheGameGoesOnWith) {
  // A snapshot taken after one evaluation. It copies the globals because the second evaluation
  // overwrites them.
  struct After {
    double depth, average, touchdownChance, maximum, touchdownPercent;
    int32_t seasonLong;
    std::string fumble, touchdown, result, line;
    double routeDepth;
  };
  const auto evaluate = [&](const char* instant) {
    SetUp();
    Session.GameSessionActive = "Y";
    Game.InstantGame = instant;
    // The analysis row written is the one after the play count, so the snapshot below reads row 5.
    Game.PlayCount = 4;
    Game.FumbleResult = "Y";
    // These starting values are distinctive on purpose: if the estimate of the shown game wrote
    // over one of them, the two snapshots would differ.
    Formulas.PassTargetDepth = 3.5;
    Formulas.TouchdownChance = 2;
    Formulas.PassMaximumGain = 19.6;
    Game.PassAverageGain = 4.25;
    SeedPresentation(5);  // the estimate's own draws
    test::ScriptedDiceScope dice;
    // The script opens with a roll of 4 that the scripts outside a session do not have. The 700
    // lies in the incomplete band, 631 to 1000.
    dice->ExpectRoll(4, 1).ExpectRoll(10, 1).ExpectRoll(1250, 700).ExpectRoll(6, 1);
    EXPECT_EQ(Evaluate(), "X") << "instant " << instant;
    return After{Formulas.PassTargetDepth, Game.PassAverageGain, Formulas.TouchdownChance, Formulas.PassMaximumGain,
                 Formulas.PassTouchdownPercent, Game.PlayerSeasonLong, Game.FumbleResult, Game.TouchdownScored,
                 Game.PassResult, Formulas.AnalysisLineText, Game.PlayAnalysisRouteDepth[5]};
  };
  const After instant = evaluate("Y");
  const After shown = evaluate("N");
  // The doubles are compared exactly, without a tolerance, because a value the estimate leaves
  // alone must be identical at both speeds.
  EXPECT_EQ(shown.depth, instant.depth);
  EXPECT_EQ(shown.average, instant.average);
  EXPECT_EQ(shown.touchdownChance, instant.touchdownChance);
  EXPECT_EQ(shown.maximum, instant.maximum);
  EXPECT_EQ(shown.touchdownPercent, instant.touchdownPercent);
  EXPECT_EQ(shown.seasonLong, instant.seasonLong);
  EXPECT_EQ(shown.fumble, instant.fumble);
  EXPECT_EQ(shown.touchdown, instant.touchdown);
  EXPECT_EQ(shown.result, instant.result);
  EXPECT_EQ(instant.depth, 3.5);
  // The season long comes from the maximum gain, 19.6 rounded to 20.
  EXPECT_EQ(instant.seasonLong, 20);
  // The analysis line and row of the shown game carry the estimate's depth.
  EXPECT_NE(shown.routeDepth, instant.routeDepth);
  EXPECT_NE(shown.line, instant.line);
}

TEST_F(PassResultTest, TheAnalysisLineAndTheShareNote) {
  Session.GameSessionActive = "Y";
  Game.PlayAnalysisActive = 1;
  Formulas.PassTargetDepth = 7.3;
  Game.PassAverageGain = 11.04;
  struct Case {
    double touchdownChance;
    const char* line;
  };
  // The last figure is the touchdown chance times the completion rate: 5 * 0.634 = 3.17 prints as
  // 3.2, while 0.05 * 0.634 = 0.03 is too small for one decimal and prints as "<.1". The first is
  // 0.634 as a percentage, and the .4 is the interception rate of 0.004.
  for (const Case& c : {Case{5, "63.4  7.3 11.0   .4  3.2"}, Case{0.05, "63.4  7.3 11.0   .4  <.1"}}) {
    Formulas.TouchdownChance = c.touchdownChance;
    test::ScriptedDiceScope dice;
    Evaluate(0.634, 0.004, 0, 0.06);
    EXPECT_EQ(Formulas.AnalysisLineText, c.line);
    // A scramble rate of zero leaves the run figure blank in this note, whereas the bench note
    // prints it as 0%.
    EXPECT_EQ(Formulas.PassShareNote, "  Sack 6%  Run %  Dump 12%");
  }
}

// The defence is shown the line without the interception and touchdown figures; outside a
// session the bench note (attempt, sack, run and dump shares) follows the line.
TEST_F(PassResultTest, TheDefencesLineAndTheBenchNote) {
  Game.PlayAnalysisActive = 1;
  Formulas.PassTargetDepth = 7.3;
  Game.PassAverageGain = 11.04;
  Formulas.TouchdownChance = 5;
  struct Case {
    const char* session;
    const char* playbox;
    const char* line;
    const char* note;
  };
  // The session decides which note is formed and whether it is joined to the line; the playbox
  // decides whether the .4 and 3.2 appear. The 82% is what remains for attempts: 1 - 0.06 - 0 -
  // 0.12.
  for (const Case& c : {Case{"Y", "DEFENSE", "63.4  7.3 11.0", "  Sack 6%  Run %  Dump 12%"},
                        Case{"N", "OFFENSE", "63.4  7.3 11.0   .4  3.2  82%  6.0%  0%  12%", "  82%  6.0%  0%  12%"},
                        Case{"N", "DEFENSE", "63.4  7.3 11.0  82%  6.0%  0%  12%", "  82%  6.0%  0%  12%"}}) {
    Session.GameSessionActive = c.session;
    Game.PlayboxState = c.playbox;
    test::ScriptedDiceScope dice;
    Evaluate(0.634, 0.004, 0, 0.06);
    EXPECT_EQ(Formulas.AnalysisLineText, c.line) << c.session << c.playbox;
    EXPECT_EQ(Formulas.PassShareNote, c.note) << c.session << c.playbox;
  }
}

// The line and the note are only shown: the real snap of an instant game leaves them empty
// (whatever an earlier box left in them), while an estimate and a shown game's snap write them.
// The figures they report are set alike at every speed.
TEST_F(PassResultTest, OnlyALineThatCanBeShownIsWritten) {
  struct Case {
    const char* instant;
    int32_t estimate;
    bool written;
  };
  for (const Case& c : {Case{"Y", 0, false}, Case{"Y", 1, true}, Case{"N", 0, true}, Case{"N", 1, true}}) {
    SetUp();
    Game.InstantGame = c.instant;
    Game.PlayAnalysisActive = c.estimate;
    Formulas.AnalysisLineText = "from an earlier box";
    Formulas.PassShareNote = "from an earlier box";
    Formulas.PassTargetDepth = 7.3;
    Formulas.TouchdownChance = 5;
    Formulas.PassMaximumGain = 19.6;
    test::ScriptedDiceScope dice;
    // An estimate draws nothing, so only real snaps get a script. Without scrambles the die is
    // 1000 / 0.82 = 1219.5, taken as 1220.
    if (c.estimate == 0) dice->ExpectRoll(10, 1).ExpectRoll(1220, 300).ExpectRoll(6, 1);
    Evaluate(0.634, 0.004, 0, 0.06);
    const std::string where = std::string("instant ") + c.instant + " estimate " + std::to_string(c.estimate);
    EXPECT_EQ(!Formulas.AnalysisLineText.empty(), c.written) << where;
    EXPECT_EQ(!Formulas.PassShareNote.empty(), c.written) << where;
    if (!c.written) {
      EXPECT_EQ(Formulas.AnalysisLineText, "") << where;
      EXPECT_EQ(Formulas.PassShareNote, "") << where;
    }
    // The percentages are checked in all four cases, including the one that writes no text,
    // because they must not depend on the line being built.
    EXPECT_DOUBLE_EQ(Formulas.PassCompletionPercent, 63.4) << where;
    EXPECT_DOUBLE_EQ(Formulas.PassInterceptionPercent, 0.4) << where;
    EXPECT_DOUBLE_EQ(Formulas.PassTouchdownPercent, 5 * 0.634) << where;
    EXPECT_EQ(Game.PlayerSeasonLong, 20) << where;
  }
}

TEST_F(PassResultTest, ManualEntryReturnsTheTypedResultAsAPass) {
  ManualEntry.ManualEntryOn = 1;
  struct Case {
    const char* typed;
    const char* safety;
    int blocked;
  };
  for (const Case& c : {Case{"X", "N", 0}, Case{"I", "N", 0}, Case{"C", "Y", 1}, Case{"K", "Y", 1}}) {
    Game.AnalysisListsBusy = 1;  // also while the lists are filled
    Game.SafetyScored = "Y";
    ManualEntry.BlockedPuntSafety = 1;
    ManualEntry.ManualPassResult = c.typed;
    test::ScriptedDiceScope dice;
    EXPECT_EQ(EvaluateWhole(), c.typed);
    EXPECT_EQ(call, "PASS");
    EXPECT_EQ(Game.SafetyScored, c.safety) << c.typed;
    EXPECT_EQ(ManualEntry.BlockedPuntSafety, c.blocked) << c.typed;
  }
}

// ---- Pass yardage ----

class PassYardsTest : public PassResultTest {};

TEST_F(PassYardsTest, AScreenIsThrownBehindTheLineExceptFromDeepInOwnEnd) {
  Game.OffensePlayCall = "SCREEN";
  Game.PlayAnalysisActive = 1;
  // From 95 yards out the ball is on the own 5, and the usual depth of -4 gives way to 0. The
  // limit is tried on both sides, at 94 and 95.
  for (int ytg : {50, 94, 95, 99}) {
    Game.YardsToGoal = static_cast<int16_t>(ytg);
    test::ScriptedDiceScope dice;
    // An estimate returns no gain; what it finds is left in Formulas and Game.
    EXPECT_EQ(ComputePassYards(8, 30), 0);
    EXPECT_EQ(Formulas.PassTargetDepth, ytg > 94 ? 0 : -4) << ytg;
  }
}

TEST_F(PassYardsTest, OldRulesKeepTheDepthAtFiveOrMore) {
  Game.OffensePlayCall = "SCREEN";
  Game.PlayAnalysisActive = 1;
  // The floor of 5 applies to rules years before 1933, and it overrides even the screen's -4.
  for (int year : {1932, 1933}) {
    LeagueRules.RulesYear = static_cast<int16_t>(year);
    test::ScriptedDiceScope dice;
    ComputePassYards(8, 30);
    EXPECT_EQ(Formulas.PassTargetDepth, year < 1933 ? 5 : -4) << year;
  }
}

TEST_F(PassYardsTest, AFadeAlwaysHasTheTouchdownChance) {
  Game.PassRoute = "FADE";
  Game.PlayAnalysisActive = 1;
  test::ScriptedDiceScope dice;
  ComputePassYards(8, 30);
  EXPECT_EQ(Formulas.TouchdownChance, 100);
  // The average gain becomes the whole distance to the goal, the 50 from SetUp, whatever average
  // was handed in.
  EXPECT_EQ(Game.PassAverageGain, 50);
}

TEST_F(PassYardsTest, ARealGainStaysBetweenMinusThreeAndTheGoalLine) {
  SeedRandom(20);
  Game.PassResult = "C";
  for (const char* c : {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "HAILMARY"}) {
    for (int ytg : {3, 20, 60, 92, 99}) {
      for (int n = 0; n < 40; ++n) {
        Game.OffensePlayCall = c;
        // The route is emptied before each snap so that none left by an earlier one can shape this
        // gain.
        Game.PassRoute.clear();
        Game.YardsToGoal = static_cast<int16_t>(ytg);
        const int g = ComputePassYards(9, 40);
        ASSERT_GE(g, -3) << c << " " << ytg;
        ASSERT_LE(g, ytg) << c << " " << ytg;
        if (ytg > 90) { ASSERT_GE(g, 0) << c << " " << ytg; }
        // The loop never clears the touchdown flag, so this also requires each call to set it
        // afresh: a "Y" left from an earlier snap would fail on a shorter gain.
        if (Game.TouchdownScored == "Y") { ASSERT_EQ(g, ytg) << c; }
      }
    }
  }
}

TEST_F(PassYardsTest, ManualEntryTakesTheTypedYards) {
  ManualEntry.ManualEntryOn = 1;
  Game.PlayAnalysisActive = 1;
  struct Case {
    int typed, ytg;
    const char* fumble;
    const char* touchdown;
    const char* safety;
  };
  // A loss of 5 from 95 reaches the own goal line (95 + 5 = 100) and is a safety; a loss of 4
  // stops at the 1. With a fumble on the play the same loss is not scored as one.
  for (const Case& c : {Case{12, 30, "N", "N", "N"}, Case{30, 30, "N", "Y", "N"}, Case{-5, 95, "N", "N", "Y"},
                        Case{-4, 95, "N", "N", "N"}, Case{-5, 95, "Y", "N", "N"}}) {
    ManualEntry.ManualYardsGained = c.typed;
    Game.YardsToGoal = static_cast<int16_t>(c.ytg);
    Game.FumbleResult = c.fumble;
    test::ScriptedDiceScope dice;
    EXPECT_EQ(ComputePassYards(8, 30), c.typed);
    EXPECT_EQ(Game.TouchdownScored, std::string(c.touchdown).empty() ? "N" : c.touchdown);
    EXPECT_EQ(Game.SafetyScored, c.safety) << c.typed << " from " << c.ytg;
  }
}

}  // namespace
}  // namespace gv
