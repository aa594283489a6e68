/*
 * Checks how the end of a pass is told: tipped, contested, hit, dropped, caught, incomplete or
 * intercepted. The fixture sets one complete play in the global Game, League and Narration state,
 * and a test changes the few fields it is about, scripts the die results in drawing order, calls
 * one Describe function and compares the lines, line codes and flags it leaves. The flags matter
 * as much as the text, since the functions read them to avoid telling a result, a spot or a first
 * down twice. They outlive a Restart, so a test with several parts clears the ones its next part
 * depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationLines.h"
#include "narration/PassNarration.h"
#include "narration/PhraseTable.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Rolls = std::vector<std::pair<int, int>>;
using Lines = std::vector<std::string>;

// Elm Ridge (side 1) passes against Bay City (side 2). Brown throws to Ray (roster slot 1,
// lineup slot 1), covered by Ortiz (defence slot 3); Kimura (slot 4) intercepts, Haas (slot 5)
// tips at the line. The game is instant, so no crowd cue is drawn. One line is already told.
class PassCatchNarration : public ::testing::Test {
 protected:
  void SetUp() override {
    League.PlayerLastNames[1][1] = "Ray";
    League.PlayerLastNames[1][6] = "Brown";
    League.PlayerLastNames[2][3] = "Ortiz";
    League.PlayerLastNames[2][4] = "Kimura";
    League.PlayerLastNames[2][5] = "Haas";
    // Phrase categories count from 1. Setting each to its default text keeps the expected lines
    // fixed.
    for (int c = 1; c <= PhraseCategoryCount; ++c) Phrases.PlayPhraseChoice[c] = DefaultPhraseText(c);
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.OffenseFormationTableIndex = 1;
    Game.BallCarrier = 1;
    Game.BallCarrierSlot = 1;
    // Links the target's lineup slot to Ortiz. A zero here means no cover man, and then no near
    // pick is told.
    Game.CoveringDefender[1] = 3;
    Game.InterceptorSlot = 4;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 50;
    Game.PlayCategory = 2;
    Game.OffensePlayCall = "SHORT";
    Game.PassRoute = "POST";
    Game.InstantGame = "Y";
    Narration.BallCarrierName = "Ray";
    Narration.PasserName = "Brown";
    Game.CoverDefenderName = "Ortiz";
    Game.DeflectorName = "Ortiz";
    Game.InterceptorName = "Kimura";
    Game.TippedPassDefenderName = "Haas";
    // The leading space lets the spot be joined straight onto a line, as in "caught by Ray" + " at
    // the 35".
    Game.BallSpotText = " at the 35";
    Game.BallSpotYardLine = 35;
    LeagueRules.RulesYear = 2010;
    ResetNarrationLines();
    OpenNarrationLine("Brown throws");
  }

  // Queues each pair as a number of sides and a result. Order matters: a roll added or removed in
  // a Describe function shifts the ones after it.
  static void Script(test::ScriptedDiceScope& dice, const Rolls& rolls) {
    for (const auto& [n, value] : rolls) dice->ExpectRoll(n, value);
  }
  // The lines told after the opening line.
  static Lines Told() {
    // Starts at 2 to skip the opening line. The buffer counts from 1, so the last line is at
    // NarrationLineCount itself.
    Lines lines;
    for (int i = 2; i <= Narration.NarrationLineCount; ++i) lines.push_back(Narration.NarrationLines[i]);
    return lines;
  }
  // Clears the lines and their codes but leaves the flags in Game and the EventNarrationLines as
  // the last call left them.
  static void Restart() {
    ResetNarrationLines();
    Narration.NarrationLineCodes.Fill(0);
    OpenNarrationLine("Brown throws");
  }
  // Counts told lines from 1, so CodeOf(1) belongs to Told()[0] and CodeOf(0) to the opening line.
  // In these tests 1 marks a line as the defence's and 0 is the plain code.
  static int CodeOf(int toldLine) { return Narration.NarrationLineCodes[toldLine + 1]; }
};

// ---- Short play-by-play ----

TEST_F(PassCatchNarration, ShortPlayByPlayTellsOnlyTheInterceptionAndTheJumpedRoute) {
  ProgramSettings.ShortPbp = 1;
  for (const char* result : {"C", "X", "I"}) {
    Game.PassResult = result;
    Restart();
    // These two fields would call for a diving try in full play-by-play, so the empty result shows
    // that ShortPbp silences it.
    Game.AcrobaticCatchAttempt = 1;
    Game.CatchStyle = "DIVE";
    test::ScriptedDiceScope dice;  // nothing is drawn
    DescribeTippedPass();
    DescribeContestedPass();
    DescribeReceiverHit();
    DescribeDroppedPass();
    DescribeCatchAttempt();
    DescribeGreatCatch();
    DescribeCompletion();
    DescribeIncompletion();
    EXPECT_EQ(Told(), Lines{}) << Game.PassResult;
  }
  Game.PassResult = "I";
  Restart();
  {
    test::ScriptedDiceScope dice;
    DescribeInterception();
  }
  EXPECT_EQ(Told(), Lines{"intercepted by Kimura"});
  EXPECT_EQ(CodeOf(1), 1);
  EXPECT_EQ(CodeOf(0), 0);

  Restart();
  {
    test::ScriptedDiceScope dice;
    // The result is still "I", so the jumped route names the interceptor Kimura and not the cover
    // man Ortiz.
    Script(dice, {{10, 7}});
    DescribeRouteJumped();
  }
  EXPECT_EQ(Told(), Lines{"Kimura jumps the route"});
}

// ---- Jumped routes ----

TEST_F(PassCatchNarration, AJumpedRouteNamesTheDefenderAndFallsBackForLongLines) {
  // A target already named becomes "him". With both long names the full line would be 12 + 19 + 17
  // = 48 characters, so it falls back to wording without the receiver; "him" brings the line down
  // to 34 and it fits. On an interception the interceptor takes the cover man's place.
  const struct {
    std::string result;
    int named, roll;
    std::string receiver, cover, line;
  } cases[] = {
      {"X", 0, 1, "Ray", "Ortiz", "Ortiz jumps in front of Ray"},
      {"X", 1, 3, "Ray", "Ortiz", "Ortiz steps in front of him"},
      {"C", 0, 6, "Featherstonehaugh", "Throckmorton", "Throckmorton jumps the route"},  // 48 characters
      {"C", 1, 6, "Featherstonehaugh", "Throckmorton", "Throckmorton steps in front of him"},
      {"I", 0, 2, "Ray", "Ortiz", "Kimura jumps in front of Ray"},
  };
  for (const auto& c : cases) {
    Restart();
    Game.PassResult = c.result;
    Game.ReceiverNamed = c.named;
    Narration.BallCarrierName = c.receiver;
    Game.CoverDefenderName = c.cover;
    test::ScriptedDiceScope dice;
    Script(dice, {{10, c.roll}});
    DescribeRouteJumped();
    EXPECT_EQ(Told(), Lines{c.line});
  }
}

// ---- Hits, drops and tries ----

TEST_F(PassCatchNarration, TheReceiverHitMakesAllThreeDrawsAndCanCallACatchThatIsLost) {
  // The third draw decides whether a catch is called before the hit. For an incompletion a 20
  // calls it and a 21 does not; for a completion a 100 calls it and a 1 does not. The draws after
  // that pick the wording, so a row without the catch call has one fewer.
  const struct {
    std::string result;
    int gained, depth;
    Rolls rolls;
    Lines lines;
    std::string dropped;
  } cases[] = {
      // The first test holds; the other two draws are made all the same.
      {"C", 12, 5, {{100, 1}, {2, 2}, {100, 100}, {10, 4}, {10, 2}, {10, 1}},
       {"complete to Ray", "Ortiz drills him", "but Ray held on"}, "N"},
      // Short of the depth plus 2 on RandomRoll(2) = 1.
      {"C", 6, 5, {{100, 60}, {2, 1}, {100, 100}, {10, 3}, {10, 7}, {10, 3}},
       {"caught by Ray", "drilled by Ortiz", "but Ray hung on"}, "N"},
      {"C", 12, 5, {{100, 60}, {2, 1}, {100, 1}, {10, 5}, {10, 3}}, {"nailed by Ortiz", "but Ray hung on"}, "N"},
      // An incompletion called a catch first is a dropped pass.
      {"X", 0, 12, {{100, 99}, {2, 1}, {100, 20}, {10, 1}, {10, 1}}, {"caught by Ray", "hit by Ortiz"}, "Y"},
      {"X", 0, 12, {{100, 1}, {2, 1}, {100, 21}, {10, 4}}, {"hammered by Ortiz"}, "N"},
  };
  for (const auto& c : cases) {
    Restart();
    Game.PassResult = c.result;
    Game.YardsGained = c.gained;
    Game.PassDepth = c.depth;
    // DescribeReceiverHit writes these fields and Restart does not touch them, so a leftover from
    // one row would answer for the next.
    Game.ResultNarrated = 0;
    Game.CatchCalledThenLost = 0;
    Game.PassDropped = "N";
    Game.FumbleResult = "N";
    Narration.EventNarrationLines[4].clear();
    {
      test::ScriptedDiceScope dice;
      Script(dice, c.rolls);
      DescribeReceiverHit();
    }
    EXPECT_EQ(Told(), c.lines);
    EXPECT_EQ(Game.PassDropped, c.dropped);
    EXPECT_EQ(Game.CompletionNarrated, 1);
    EXPECT_EQ(Game.ReceiverHitNarrated, 1);
    // Works out from the expected lines whether the catch was called first. Only then is the
    // result marked as told and the catch line kept as event 4.
    const bool called = c.lines.size() > 1 && (c.lines[0] == "caught by Ray" || c.lines[0] == "complete to Ray");
    EXPECT_EQ(Game.ResultNarrated, called ? 1 : 0);
    EXPECT_EQ(Narration.EventNarrationLines[4], called ? c.lines[0] : "");
  }
}

TEST_F(PassCatchNarration, ADropReadsByWhetherTheTargetWasNamed) {
  // Without a receiver name a 6 still reads "it's dropped!", while with a name the same roll
  // starts a bobble, which takes a second draw for its ending. When a catch was called and then
  // lost, the line blames the hit and no bobble is recorded.
  const struct {
    int named;
    std::string receiver;
    int lost;
    Rolls rolls;
    Lines lines;
    int bobble;
  } cases[] = {
      {0, "", 0, {{10, 1}}, {"it's dropped!"}, 0},
      {0, "", 0, {{10, 6}}, {"it's dropped!"}, 0},
      {0, "Ray", 0, {{10, 1}}, {"Ray dropped it!"}, 0},
      {0, "Ray", 0, {{10, 6}, {10, 3}}, {"Ray bobbles it", "and he lost the handle"}, 1},
      {1, "Ray", 0, {{10, 5}, {10, 10}}, {"he bobbles the ball", "but he can't hold on"}, 1},
      {1, "Ray", 0, {{10, 9}}, {"dropped the pass"}, 0},
      {1, "Ray", 1, {{10, 3}, {10, 1}}, {"and the hit jarred it loose"}, 0},
  };
  for (const auto& c : cases) {
    Restart();
    Game.ReceiverNamed = c.named;
    Narration.BallCarrierName = c.receiver;
    Game.CatchCalledThenLost = c.lost;
    Game.BobbleNarrated = 0;
    {
      test::ScriptedDiceScope dice;
      Script(dice, c.rolls);
      DescribeDroppedPass();
    }
    EXPECT_EQ(Told(), c.lines);
    EXPECT_EQ(Game.BobbleNarrated, c.bobble);
  }
}

// After a bad throw the target is named again without a draw, even though ReceiverNamed is already
// 1. On an ordinary throw a named target is "he", and the wording is drawn.
TEST_F(PassCatchNarration, ACatchAttemptNamesTheDiverOrLeaperOnce) {
  Game.CatchStyle = "DIVE";
  Game.BadThrow = "Y";  // a bad throw names the target again
  Game.ReceiverNamed = 1;
  {
    test::ScriptedDiceScope dice;
    DescribeCatchAttempt();
  }
  EXPECT_EQ(Told(), Lines{"Ray dives"});
  EXPECT_EQ(Game.DivingCatch, 1);
  EXPECT_EQ(Game.ReceiverNamed, 1);

  Restart();
  Game.BadThrow = "N";
  Game.CatchStyle = "LEAP";
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 2}});
    DescribeCatchAttempt();
  }
  EXPECT_EQ(Told(), Lines{"he goes up"});
  // The "goes up" wording leaves LeapingCatch at 0, unlike "dives" above, which sets DivingCatch.
  EXPECT_EQ(Game.LeapingCatch, 0);

  Restart();
  // CatchStyle is still LEAP here, so it is the play call that keeps this try silent. The second
  // call is silent because GREAT is neither a dive nor a leap.
  Game.OffensePlayCall = "DEFLECTQB";
  DescribeCatchAttempt();
  Game.OffensePlayCall = "SHORT";
  Game.CatchStyle = "GREAT";
  DescribeCatchAttempt();
  EXPECT_EQ(Told(), Lines{});
}

// ---- Catches ----

TEST_F(PassCatchNarration, AGreatLeapingCatchCanBeAmazingAndCarriesTheSpot) {
  Game.PassResult = "C";
  Game.CatchStyle = "LEAP";
  // A rating of 7 makes the catch "amazing" on a 4 of the seven-sided roll; the second part shows
  // that 6 is not enough on the same roll.
  League.SlotPlayerRatings[1][1].ReceivingRating = 7;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 5}, {10, 1}, {7, 4}, {100, 2}, {100, 2}});
    DescribeGreatCatch();
  }
  EXPECT_EQ(Told(), Lines{"Ray with an amazing leaping catch!! at the 35!"});
  // The event copy is kept without the spot, while the told line carries " at the 35".
  EXPECT_EQ(Narration.EventNarrationLines[4], "Ray with an amazing leaping catch!!");
  EXPECT_EQ(Game.LeapingCatch, 1);
  EXPECT_EQ(Game.CatchSpotTold, 1);

  // A rating one short of the roll keeps the plain line; a spot already told is not repeated.
  Restart();
  League.SlotPlayerRatings[1][1].ReceivingRating = 6;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 5}, {10, 1}, {7, 4}, {100, 2}, {100, 1}});
    DescribeGreatCatch();
  }
  EXPECT_EQ(Told(), Lines{"leaping one-handed grab by Ray!!"});
}

TEST_F(PassCatchNarration, AnOrdinaryCatchTellsTheSpotAndTheFirstDown) {
  Game.PassResult = "C";
  // A gain of 15 and a depth of 12 both pass the 10 yards to go, so the catch itself is good for a
  // first down.
  Game.YardsGained = 15;
  Game.PassDepth = 12;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{500, 2}, {10, 5}, {3, 2}, {5, 1}, {10, 10}});
    DescribeCompletion();
  }
  EXPECT_EQ(Told(), (Lines{"caught by Ray at the 35", "he's got the first down"}));
  // On an ordinary catch the event copy does include the spot.
  EXPECT_EQ(Narration.EventNarrationLines[4], "caught by Ray at the 35");
  EXPECT_EQ(Game.ResultNarrated, 1);
  EXPECT_EQ(Game.FirstDownMentioned, 1);

  // The first-down catch line replaces the spot line, and no second first-down line follows.
  Restart();
  // Both flags were set by the first part and would suppress the spot and the first down here.
  Game.CatchSpotTold = 0;
  Game.FirstDownMentioned = 0;
  {
    test::ScriptedDiceScope dice;
    // A 1 on the three-sided roll, where the first part had 2, puts the first down into the catch
    // line. The five-sided draw for the spot then drops out.
    Script(dice, {{500, 2}, {10, 5}, {3, 1}, {10, 9}});
    DescribeCompletion();
  }
  EXPECT_EQ(Told(), Lines{"caught by Ray for a first down"});
  EXPECT_EQ(Narration.EventNarrationLines[4], "caught by Ray for a first down");
}

TEST_F(PassCatchNarration, ABombCaughtByANamedTargetEndsExcited) {
  Game.PassResult = "C";
  Game.OffensePlayCall = "BOMB";
  Game.ReceiverNamed = 1;
  Game.YardsGained = 15;
  Game.PassDepth = 12;
  {
    test::ScriptedDiceScope dice;
    // A named target brings two rare checks ahead of the 500-sided one: 1 in 5000 for a
    // simultaneous catch and 1 in 30000 for a catch off the body. A 2 passes over both.
    Script(dice, {{5000, 2}, {30000, 2}, {500, 2}, {10, 4}, {5, 2}});
    DescribeCompletion();
  }
  EXPECT_EQ(Told(), Lines{"complete at the 35!"});
}

TEST_F(PassCatchNarration, TrickCallsTellNoOrdinaryCatch) {
  Game.PassResult = "C";
  for (const char* call : {"DEFLECTQB", "DEFLECTL"}) {
    Game.OffensePlayCall = call;
    test::ScriptedDiceScope dice;
    DescribeCompletion();
    EXPECT_EQ(Told(), Lines{});
    EXPECT_EQ(Game.ResultNarrated, 0);
  }
}

// ---- Contested and tipped passes ----

TEST_F(PassCatchNarration, ACoverManWhoJumpsTheRouteCanNearlyTakeItTheOtherWay) {
  Game.PassResult = "X";
  Game.PassRoute = "OUT";
  {
    test::ScriptedDiceScope dice;
    // A 35 on the first roll takes the jumped-route branch; other tests script 36 to stay out of
    // it.
    Script(dice, {{100, 35}, {10, 2}, {10, 1}, {10, 9}, {30, 1}, {2, 1}});
    DescribeContestedPass();
  }
  EXPECT_EQ(Told(), (Lines{"Ortiz jumps in front of Ray", "and picked it off!", "but he can't hang on!",
                           "that would have been 6 the other way!"}));
  // The pick line gets the defence's code, and the next line goes back to 0 because the ball was
  // not held.
  EXPECT_EQ(CodeOf(2), 1);
  EXPECT_EQ(CodeOf(3), 0);
  EXPECT_EQ(Game.ResultNarrated, 1);
}

TEST_F(PassCatchNarration, ADeflectionMarksTheArrivalLineAndTheResultEvent) {
  Game.PassResult = "X";
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{100, 36}, {20, 12}, {30, 2}});
    DescribeContestedPass();
  }
  EXPECT_EQ(Told(), Lines{"tipped by Ortiz"});
  EXPECT_EQ(Game.PassArrivalLine, 2);
  EXPECT_EQ(Narration.EventNarrationLines[5], "tipped by Ortiz");

  Restart();
  Game.PassKnockedDown = 1;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{100, 36}, {20, 6}, {10, 3}, {30, 1}, {2, 2}, {10, 2}});
    DescribeContestedPass();
  }
  EXPECT_EQ(Told(), Lines{"Ortiz batted it up"});
  EXPECT_EQ(Narration.EventNarrationLines[5], "Ortiz batted it up");
}

TEST_F(PassCatchNarration, AStripAtTheLineCountsAsAHurryAndNotADeflection) {
  Game.PassResult = "X";
  Game.TippedPass = "Y";
  Game.DeflectorSlot = 5;
  Game.HurrierSlot = 0;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{15, 1}, {10, 6}, {2, 1}, {10, 8}});
    DescribeTippedPass();
  }
  EXPECT_EQ(Told(), (Lines{"he's stripped by Haas!", "Haas with the recovery!", "but Brown's arm was coming forward",
                           "incomplete"}));
  // The recovery is told as the defence's, although the arm-forward ruling then makes it an
  // incompletion.
  EXPECT_EQ(CodeOf(2), 1);
  EXPECT_EQ(Game.QbHurried, "Y");
  // The play is booked as a hurry: Haas's slot moves from DeflectorSlot to HurrierSlot, and
  // TippedPass goes back to N so that it does not count as a deflection too.
  EXPECT_EQ(Game.HurrierSlot, 5);
  EXPECT_EQ(Game.DeflectorSlot, 0);
  EXPECT_EQ(Game.TippedPass, "N");
}

TEST_F(PassCatchNarration, APassAlreadyHurriedIsBattedDownInsteadOfStripped) {
  Game.PassResult = "X";
  Game.TippedPass = "Y";
  // The first roll is the same 1 that led to the strip above. An existing hurry blocks the strip,
  // so the tip stays a tip and DeflectorSlot keeps its value.
  Game.QbHurried = "Y";
  Game.DeflectorSlot = 5;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{15, 1}, {10, 3}, {3, 2}});
    DescribeTippedPass();
  }
  // The first "Brown throws" here is told by DescribeTippedPass itself, since Told() leaves out
  // the opening line.
  EXPECT_EQ(Told(), (Lines{"Brown throws", "deflected at the line by Haas", "incomplete"}));
  EXPECT_EQ(Game.DeflectorSlot, 5);
  EXPECT_EQ(Game.TippedPass, "Y");

  Restart();
  Game.OffensePlayCall = "DEFLECTL";
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{15, 2}, {10, 7}, {10, 3}});
    DescribeTippedPass();
  }
  EXPECT_EQ(Told(), (Lines{"Brown throws", "Haas tipped it up", "Ray has it!", "but he dropped it!", "no surprise"}));
}

TEST_F(PassCatchNarration, ATippedPassPickedOffIsShownInTheDefencesColours) {
  Game.PassResult = "I";
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{15, 2}, {10, 7}, {10, 3}, {10, 5}, {50, 2}});
    dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(3));  // the return's own lines
    DescribeTippedPass();
  }
  const Lines told = Told();
  // Stops the test when fewer than three lines were told; begin() + 3 would otherwise run past the
  // end.
  ASSERT_GE(told.size(), 3u);
  EXPECT_EQ(Lines(told.begin(), told.begin() + 3), (Lines{"Brown throws", "Haas tipped it up", "intercepted by Kimura!"}));
  EXPECT_EQ(Narration.EventNarrationLines[5], "intercepted by Kimura!");
  EXPECT_EQ(CodeOf(2), 0);
  EXPECT_EQ(CodeOf(3), 1);
  // The defence's code reaches the last line of the buffer, so the return told after the pick is
  // coloured as well.
  EXPECT_EQ(Narration.NarrationLineCodes[NarrationLineCapacity], 1);
  EXPECT_EQ(Narration.NarrationLineSound[4], 60);  // the home side defends
}

// ---- Interceptions ----

TEST_F(PassCatchNarration, AQuickPickEndsWithTheInterceptorAndTheSpot) {
  // The pick is toGoal - air yards from the goal line. Zero is the goal line and -5 the end zone.
  // 80 - 10 = 70 is past midfield, so it reads as 100 - 70 = 30, while 40 - 5 = 35 stays as it is.
  // For the screen, 70 + 2 = 72 gives the 28, and a two-sided draw chooses between that number and
  // "in the backfield".
  const struct {
    std::string call;
    int toGoal, air;
    Rolls spotRolls;
    std::string spot;
    int yardLine;
  } cases[] = {
      {"SHORT", 20, 20, {}, " at the goal line", 0},
      {"SHORT", 20, 25, {}, " in the end zone", -5},
      {"SHORT", 80, 10, {}, " at the 30", 30},
      {"SHORT", 40, 5, {}, " at the 35", 35},
      {"SCREEN", 70, -2, {{2, 1}}, " in the backfield", 28},
      {"SCREEN", 70, -2, {{2, 2}}, " at the 28", 28},
  };
  League.SlotPlayerIds[1][1].OffensePosition = "RB";
  for (const auto& c : cases) {
    Restart();
    Game.PassResult = "I";
    Game.OffensePlayCall = c.call;
    Game.YardsToGoal = c.toGoal;
    Game.PassAirYards = c.air;
    {
      test::ScriptedDiceScope dice;
      Script(dice, {{100, 36}, {100, 2}});
      Script(dice, c.spotRolls);
      // A 1 on the five-sided roll selects the quick form in two lines; the ten-sided roll picks
      // the first line's wording.
      Script(dice, {{5, 1}, {10, 7}});
      DescribeInterception();
    }
    EXPECT_EQ(Told(), (Lines{"intercepted!", "it's Kimura" + c.spot}));
    EXPECT_EQ(Game.BallSpotText, c.spot);
    EXPECT_EQ(Game.BallSpotYardLine, c.yardLine);
    EXPECT_EQ(CodeOf(0), 0);
    EXPECT_EQ(CodeOf(1), 1);
    EXPECT_EQ(CodeOf(2), 1);
  }
}

TEST_F(PassCatchNarration, AnOrdinaryPickCarriesTheSpotOrNamesARepeatInterceptor) {
  Game.PassResult = "I";
  Game.YardsToGoal = 40;
  Game.PassAirYards = 5;
  Formulas.PassInterceptionPercent = 3;  // 2 percent or more: never read as a bad throw
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{100, 36}, {100, 2}, {5, 2}, {100, 2}});
    // With a 3 percent chance the bad-throw test compares 0.03 with 0.99 x 0.02 = 0.0198 and
    // fails, even for a draw this high.
    dice->ExpectUniform(0.99);
    Script(dice, {{10, 5}, {20, 2}});
    DescribeInterception();
  }
  EXPECT_EQ(Told(), Lines{"intercepted by Kimura at the 35!"});
  EXPECT_EQ(CodeOf(1), 1);

  Restart();
  // One interception earlier in the same game is enough for "again", and the spot is then left out
  // of the line.
  League.SlotPlayerStats[GameStatSet][2][4].Interceptions = 1;
  // Clears the copy from the first part, so the check below cannot pass on old text.
  Narration.EventNarrationLines[5].clear();
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{100, 36}, {100, 2}, {5, 2}, {100, 2}});
    dice->ExpectUniform(0.99);
    Script(dice, {{10, 1}, {3, 1}, {10, 1}, {20, 2}});
    DescribeInterception();
  }
  EXPECT_EQ(Told(), Lines{"picked off by Kimura again!!"});
  // The event copy has one exclamation mark fewer than the told line.
  EXPECT_EQ(Narration.EventNarrationLines[5], "picked off by Kimura again!");
}

TEST_F(PassCatchNarration, AGoodPassersPickReadsAsABadThrow) {
  Game.PassResult = "I";
  Formulas.PassInterceptionPercent = 1;  // 0.01 <= 0.6 x 0.02
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{100, 36}, {100, 2}, {5, 2}, {100, 2}});
    // 0.6 x 0.02 = 0.012 is not below the 0.01 chance, so the pick is put down to the passer.
    // BadThrow is then set, although the play began without it.
    dice->ExpectUniform(0.6);
    Script(dice, {{2, 1}, {10, 1}, {2, 2}, {10, 7}, {100, 2}, {20, 2}});
    DescribeInterception();
  }
  EXPECT_EQ(Told(), (Lines{"bad throw by Brown", "Kimura dives", "and picks it off!"}));
  EXPECT_EQ(Game.BadThrow, "Y");
  EXPECT_EQ(CodeOf(2), 0);
  EXPECT_EQ(CodeOf(3), 1);
}

TEST_F(PassCatchNarration, AJumpedRoutePickSkipsTheSpotAndAToldResultSkipsAll) {
  Game.PassResult = "I";
  Game.PassRoute = "SLANT";
  Game.OffensePlayCall = "LONG";
  {
    test::ScriptedDiceScope dice;
    // A 35 takes the jumped-route branch, which tells the pick in its own two lines and draws
    // nothing for a spot. Only the second line gets the defence's code.
    Script(dice, {{100, 35}, {2, 1}, {10, 4}});
    DescribeInterception();
  }
  EXPECT_EQ(Told(), (Lines{"Kimura steps in front of Ray", "and picks it off!"}));
  EXPECT_EQ(CodeOf(1), 0);
  EXPECT_EQ(CodeOf(2), 1);

  Restart();
  // ResultNarrated makes DescribeInterception return before any draw, so a test that calls it
  // again after a told result has to reset the flag.
  Game.ResultNarrated = 1;
  test::ScriptedDiceScope dice;
  DescribeInterception();
  EXPECT_EQ(Told(), Lines{});
}

// ---- Incompletions ----

// The draws of an incompletion that reaches the ordinary end with "incomplete": no body part,
// no near pick, not out of bounds, no both-have-it.
[[maybe_unused]] Rolls PlainIncompletion() { return {{300, 2}, {10, 2}, {100, 2}, {10, 2}, {10, 5}, {100, 2}}; }

TEST_F(PassCatchNarration, TheOldEndZoneRuleIsToldOnlyUnderRulesBefore1975) {
  // Three conditions must hold together: rules before 1975, fourth down and a depth of at least
  // the 20 yards to go. The rows miss one at a time: 1975, third down, then 19 yards.
  const struct {
    int year, down, depth;
    bool told;
  } cases[] = {
      {1974, 4, 20, true}, {1975, 4, 20, false}, {1974, 3, 20, false}, {1974, 4, 19, false}, {1974, 4, 25, true},
  };
  Game.PassResult = "X";
  Game.YardsToGoal = 20;
  for (const auto& c : cases) {
    Restart();
    LeagueRules.RulesYear = static_cast<int16_t>(c.year);
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.PassDepth = c.depth;
    {
      test::ScriptedDiceScope dice;
      Script(dice, PlainIncompletion());
      DescribeIncompletion();
    }
    EXPECT_EQ(Told(), (c.told ? Lines{"incomplete", "they'll spot the ball on the 20"} : Lines{"incomplete"}))
        << c.year << " down " << c.down << " depth " << c.depth;
  }
}

TEST_F(PassCatchNarration, AReceiverIsCalledPredictableAtMostOnceAGame) {
  Game.PassResult = "X";
  League.ReceiverRouteRange[1][1] = 3;
  // Targets from the replay set and from the current game are added: 30 + 10 = 40, which is just
  // enough.
  League.SlotPlayerStats[ReplayStatSet][1][1].ReceivingTargets = 30;
  League.SlotPlayerStats[GameStatSet][1][1].ReceivingTargets = 10;
  League.SlotPlayerStatArrays[ReplayStatSet][1][1].StatArrayA[1] = 2;  // 2 short of 40: 5 percent
  // The second pass repeats the same play. It stays silent because the first one set
  // PredictableRoutesNoted for this receiver.
  for (int play = 1; play <= 2; ++play) {
    Restart();
    test::ScriptedDiceScope dice;
    Script(dice, PlainIncompletion());
    DescribeIncompletion();
    EXPECT_EQ(Told(),
              (play == 1 ? Lines{"incomplete", "Ray is running predictable routes(downfield)"} : Lines{"incomplete"}));
  }
  EXPECT_EQ(Game.PredictableRoutesNoted[1][1], 1);

  // 39 targets are not enough; a short-route receiver is called only on a short call.
  Game.PredictableRoutesNoted[1][1] = 0;
  League.SlotPlayerStats[GameStatSet][1][1].ReceivingTargets = 9;
  Restart();
  {
    test::ScriptedDiceScope dice;
    Script(dice, PlainIncompletion());
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), Lines{"incomplete"});
  League.SlotPlayerStats[GameStatSet][1][1].ReceivingTargets = 10;
  League.SlotPlayerStatArrays[ReplayStatSet][1][1].StatArrayA[1] = 35;  // 87.5 percent short
  Game.OffensePlayCall = "MEDIUM";
  Restart();
  {
    test::ScriptedDiceScope dice;
    Script(dice, PlainIncompletion());
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), Lines{"incomplete"});
  // The MEDIUM call told nothing and so left the noted flag at 0, which lets this SHORT call tell
  // the line.
  Game.OffensePlayCall = "SHORT";
  Restart();
  {
    test::ScriptedDiceScope dice;
    Script(dice, PlainIncompletion());
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), (Lines{"incomplete", "Ray is running predictable routes(short/med)"}));
}

TEST_F(PassCatchNarration, PreparingAGameForgetsWhoWasCalledPredictable) {
  Game.PredictableRoutesNoted[1][1] = 1;
  Game.PredictableRoutesNoted[2][7] = 1;
  PrepareGameTeams();
  EXPECT_EQ(Game.PredictableRoutesNoted[1][1], 0);
  EXPECT_EQ(Game.PredictableRoutesNoted[2][7], 0);
}

TEST_F(PassCatchNarration, ANearPickThatWasDroppedRetellsTheLeapAndDropsTheLineAfterIt) {
  Game.PassResult = "X";
  {
    test::ScriptedDiceScope dice;
    // The 1 on the second roll opens the near pick, and its draws come before the rest of a plain
    // incompletion.
    Script(dice, {{300, 2}, {10, 1}, {2, 2}, {2, 1}, {10, 9}, {10, 1}, {10, 2}, {100, 2}, {10, 2}, {10, 5}, {100, 2}});
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), (Lines{"dropped by Ortiz!", "incomplete"}));
  // A near pick makes the cover man the interceptor by name, replacing the Kimura set by the
  // fixture.
  EXPECT_EQ(Game.InterceptorName, "Ortiz");
  EXPECT_EQ(Game.BadThrow, "N");

  // Without the drop both lines stay; the bad-throw roll sets BadThrow.
  Restart();
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{300, 2}, {10, 1}, {2, 1}, {2, 2}, {10, 4}, {10, 2}, {3, 1}, {5, 2}, {100, 2}, {10, 2}, {10, 1}, {100, 2}});
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), (Lines{"Ortiz dives", "just out of reach", "that's incomplete"}));
  EXPECT_EQ(Game.BadThrow, "Y");
}

TEST_F(PassCatchNarration, NoNearPickIsToldWithoutACoverManToName) {
  Game.PassResult = "X";
  Game.CoveringDefender[1] = 0;
  {
    test::ScriptedDiceScope dice;
    // The near-pick roll comes up 1, yet no draws for it follow: from the third roll on this is
    // the plain incompletion. InterceptorName keeps its value because nobody took the ball.
    Script(dice, {{300, 2}, {10, 1}, {100, 2}, {10, 2}, {10, 5}, {100, 2}});
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), Lines{"incomplete"});
  EXPECT_EQ(Game.InterceptorName, "Kimura");
  EXPECT_EQ(Game.BadThrow, "N");
}

TEST_F(PassCatchNarration, AThrowAwayIsPlainlyIncompleteAndAHitKnocksTheBallLoose) {
  Game.PassResult = "X";
  Game.PassThrownAway = 1;
  {
    // A pass thrown away is told without a draw, so the script stays empty.
    test::ScriptedDiceScope dice;
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), Lines{"incomplete"});

  Restart();
  Game.PassThrownAway = 0;
  Game.ReceiverHitNarrated = 1;
  League.SlotPlayerRatings[2][3].PassDefense = 6;
  {
    test::ScriptedDiceScope dice;
    // No body part, no near pick, not out of bounds, then the loose ball, "incomplete", and a
    // big hit by a defender rated 6 against 3 + 3.
    Script(dice, {{300, 2}, {10, 2}, {100, 2}, {10, 2}, {10, 3}, {10, 5}, {3, 1}, {8, 3}, {10, 1}, {100, 2}});
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), (Lines{"the ball is knocked loose", "incomplete", "what a shot by Ortiz!"}));
}

TEST_F(PassCatchNarration, AnOutRouteCanBeCaughtOutOfBounds) {
  Game.PassResult = "X";
  Game.PassRoute = "OUT";
  Game.ReceiverNamed = 1;
  Game.CoverDefenderName = "Okonkwo";
  // With no backs in the formation, lineup slot 1 counts as a receiver, which the out-of-bounds
  // ending requires.
  Formations.OffenseFormationBacks[1] = 0;
  Formations.OffenseFormationReceivers[1] = 2;
  // The depth equals the yards to go, so the catch is called a touchdown before it is waved off.
  // ResultNarrated is then set, and no "incomplete" follows.
  Game.PassDepth = 20;
  Game.YardsToGoal = 20;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{300, 2}, {10, 2}, {100, 2}, {10, 1}});
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), (Lines{"Touchdown!", "but he was out of bounds"}));
  EXPECT_EQ(Game.ResultNarrated, 1);
}

// ---- Rare endings ----

TEST_F(PassCatchNarration, ASimultaneousCatchIsRuledForTheSideThePlayGave) {
  Game.PassResult = "C";
  Game.ReceiverNamed = 1;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{5000, 1}, {3, 2}, {2, 1}});
    DescribeCompletion();
  }
  EXPECT_EQ(Told(), (Lines{"intercepted by Ortiz!", "and caught by Ray!", "..", "..", "Ray wins the battle!",
                           "ruled a catch!"}));
  EXPECT_EQ(Game.CatchLineWritten, 1);

  Restart();
  Game.PassResult = "I";
  Game.CatchLineWritten = 0;
  // The first part told a result, and DescribeInterception tells nothing while this flag is set.
  Game.ResultNarrated = 0;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{100, 36}, {100, 1}, {3, 3}, {2, 2}});
    DescribeInterception();
  }
  EXPECT_EQ(Told(), (Lines{"caught by Ray and Ortiz!", "..", "Ray wins the battle!", "ruled an interception!"}));
  EXPECT_EQ(Game.CatchLineWritten, 1);
}

TEST_F(PassCatchNarration, ACatchOffABodyPartIsFirstCalledIncomplete) {
  Game.PassResult = "C";
  Game.ReceiverNamed = 1;
  {
    test::ScriptedDiceScope dice;
    // The 1 on the 30000-sided roll starts the catch off the body. It is called incomplete first
    // and corrected at the end, so the last line agrees with PassResult.
    Script(dice, {{5000, 2}, {30000, 1}, {10, 5}, {2, 1}, {2, 2}, {2, 2}, {2, 1}, {10, 8}});
    DescribeCompletion();
  }
  EXPECT_EQ(Told(), (Lines{"off his helmet", "..", "incomplete", "..", "wait, he caught it?", "complete!"}));
}

TEST_F(PassCatchNarration, ADivingTryCanBeCaughtAndLostOnTheGround) {
  Game.PassResult = "X";
  Game.AcrobaticCatchAttempt = 1;
  Game.DivingCatch = 1;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{300, 2}, {10, 5}, {15, 1}, {10, 5}, {10, 4}});
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), (Lines{"Ray with a great catch!", "but hit the ground and lost it", "incomplete"}));

  Restart();
  // AcrobaticCatchAttempt and DivingCatch are still set from the first part. Only the bad throw
  // changes, and the fifteen-sided roll for the lost catch is no longer drawn.
  Game.BadThrow = "Y";  // a bad throw is never caught and lost
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{300, 2}, {10, 2}});
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), (Lines{"but he can't come up with it", "incomplete"}));
}

TEST_F(PassCatchNarration, BothHavingThePickRecoloursTheLinesBeforeIt) {
  Game.PassResult = "I";
  Game.ReceiverCoverageLevel = 2;
  Formulas.PassInterceptionPercent = 3;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{100, 36}, {100, 2}, {5, 2}, {100, 2}});
    dice->ExpectUniform(0.99);
    // A 1 on the twenty-sided roll, where the ordinary pick has 2, starts the struggle for the
    // ball.
    Script(dice, {{10, 5}, {20, 1}, {2, 2}});
    DescribeInterception();
  }
  EXPECT_EQ(Told(), (Lines{"Ray and Kimura both have it!", "wrestled away by Kimura", "interception!"}));
  // The shared line names Ray, so the target counts as named from here on.
  EXPECT_EQ(Game.ReceiverNamed, 1);
  // While both have the ball the line keeps the plain code; the defence's code begins where Kimura
  // takes it away.
  EXPECT_EQ(CodeOf(1), 0);
  EXPECT_EQ(CodeOf(2), 1);
  EXPECT_EQ(CodeOf(3), 1);
}

TEST_F(PassCatchNarration, ALeapBeforeThePickKeepsThePlainColours) {
  Game.PassResult = "I";
  Game.YardsToGoal = 40;
  Game.PassAirYards = 5;
  Formulas.PassInterceptionPercent = 3;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{100, 36}, {100, 2}, {5, 2}, {100, 2}});
    dice->ExpectUniform(0.99);
    // A 4 on the first roll, where the ordinary pick has 5, tells the leap first. Two further
    // draws choose its wording and that of the pick line, which carries the spot 40 - 5 = 35.
    Script(dice, {{10, 4}, {3, 1}, {10, 2}, {20, 2}});
    DescribeInterception();
  }
  EXPECT_EQ(Told(), (Lines{"Kimura leaps", "and intercepts it at the 35!"}));
  EXPECT_EQ(CodeOf(1), 0);
  EXPECT_EQ(CodeOf(2), 1);
}

TEST_F(PassCatchNarration, AnOutRoutePickedOffOutOfBoundsStaysIncomplete) {
  Game.PassResult = "X";
  Game.PassRoute = "OUT";
  Game.CoverDefenderName = "Okonkwo";
  Formations.OffenseFormationBacks[1] = 0;
  Formations.OffenseFormationReceivers[1] = 2;
  {
    test::ScriptedDiceScope dice;
    // The 1 on the hundred-sided roll is the pick out of bounds. Its two lines replace the
    // ordinary ending, so no draw for "incomplete" follows.
    Script(dice, {{300, 2}, {10, 2}, {100, 1}});
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), (Lines{"intercepted by Okonkwo!", "but he was out of bounds"}));
  EXPECT_EQ(CodeOf(1), 1);
  EXPECT_EQ(CodeOf(2), 0);
  EXPECT_EQ(Game.ResultNarrated, 1);

  // A back is not in a receiver slot: the play goes on to the ordinary end.
  Restart();
  Game.ResultNarrated = 0;
  // Lineup slot 1 is now a back. The same roll of 1 is still drawn but has no effect, and the
  // draws of a plain incompletion go on from there.
  Formations.OffenseFormationBacks[1] = 1;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{300, 2}, {10, 2}, {100, 1}, {10, 2}, {10, 5}, {100, 2}});
    DescribeIncompletion();
  }
  EXPECT_EQ(Told(), Lines{"incomplete"});
}

TEST_F(PassCatchNarration, ADeflectionCanBeCalledCompleteFirstOrComeOffTheCoverMansHelmet) {
  Game.PassResult = "X";
  {
    test::ScriptedDiceScope dice;
    // A 1 on the twenty-sided roll calls the pass complete before the cover man rips it out. That
    // first line is the one marked as the arrival.
    Script(dice, {{100, 36}, {20, 1}, {10, 3}, {10, 2}});
    DescribeContestedPass();
  }
  EXPECT_EQ(Told(), (Lines{"complete", "no!", "Ortiz ripped it out!"}));
  EXPECT_EQ(Game.PassArrivalLine, 2);

  Restart();
  Game.PassResult = "C";
  Game.DeflectorSlot = 3;
  {
    test::ScriptedDiceScope dice;
    // The pass is a completion here, so the ball comes off the defender's head without any line
    // calling it incomplete.
    Script(dice, {{100, 1}, {20, 19}, {100, 1}, {10, 4}, {100, 2}});
    DescribeContestedPass();
  }
  EXPECT_EQ(Told(), Lines{"off the back of Ortiz's head!"});
  EXPECT_EQ(Narration.EventNarrationLines[5], "off the back of Ortiz's head!");
}

// ---- Crowd cues ----

TEST_F(PassCatchNarration, CrowdCuesDrawFromThePresentationDiceOnlyInAShownGame) {
  Game.InstantGame = "N";
  Game.OffenseSide = 2;  // the home side catches it: a cheer on the line after the catch line
  Game.DefenseSide = 1;
  Game.PassResult = "C";
  Game.YardsGained = 12;
  Game.PassDepth = 0;
  {
    test::ScriptedDiceScope dice;
    test::ScriptedPresentationDiceScope shown;
    // These are the game rolls of the first row in the receiver-hit test, and the lines come out
    // the same. The crowd's draws come from the other dice, so showing the game does not change
    // what happens in it.
    Script(dice, {{100, 1}, {2, 2}, {100, 100}, {10, 4}, {10, 2}, {10, 1}});
    shown->ExpectUniform(0.5);
    for (int k = 0; k < 3; ++k) shown->ExpectRoll(10, 1);
    DescribeReceiverHit();
  }
  EXPECT_EQ(Told(), (Lines{"complete to Ray", "Ortiz drills him", "but Ray held on"}));
  EXPECT_EQ(Narration.NarrationLineCrowdCue[3], 60);

  // The home side picks it off: a cheer on the pick line itself, with no draw.
  Restart();
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PassResult = "I";
  // The hit above called the catch and set this flag, which would keep the interception from being
  // told.
  Game.ResultNarrated = 0;
  {
    test::ScriptedDiceScope dice;
    test::ScriptedPresentationDiceScope shown;
    Script(dice, {{100, 36}, {100, 2}, {5, 1}, {10, 1}});
    DescribeInterception();
  }
  EXPECT_EQ(Told(), (Lines{"picked off!", "it's Kimura at the 50"}));
  EXPECT_EQ(Narration.NarrationLineCrowdCue[2], 61);
}

}  // namespace
}  // namespace gv
