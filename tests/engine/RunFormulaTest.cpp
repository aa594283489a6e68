/*
 * Runs the stages of the run formula against global game, league and session state and compares
 * what they leave there with values worked out by hand. The fixture writes one default play into
 * the globals and into a RunWorkingValues; a test changes a few fields, calls one stage or
 * ComputeRunYards, and reads back both places. Scripted draws stand in the order the stage makes
 * them, so moving or adding a draw in the formula breaks tests even where the yards stay the same.
 * Fields that a stage writes back to the globals carry over from case to case, so loops often put
 * them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/RunFormula.h"
#include "session/GameWindowState.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A real "OFFTACKLE" by roster slot 5 of the visitors (200 real carries, longest 40) from
// the offence's 50, first and ten, outside a game session; the outcome model as the
// earlier stages would leave it: gain 70 %, breakaway 5 %, typical loss -1.
class RunFormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLeagueEraTable();
    for (int s = 1; s <= 2; ++s) {
      // The numbers come out as 11 for side 1 and 12 for side 2. The flex formation test fills
      // GamePlans[11] and GamePlans[12], so it depends on this sum.
      League.SlotTeamNumber[s] = static_cast<int16_t>(10 + s);
      League.SlotTeam[s].SeasonYear = 2025;
      League.SlotTeam[s].TeamType = "P";
      Session.CoachType[s] = "C";
    }
    PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][5];
    real.Games = 16;
    real.RushAttempts = 200;
    real.RushYards = 900;
    real.RushLong = 40;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.BallCarrier = 5;
    Game.BallCarrierSlot = 1;
    Game.OffensePlayCall = "OFFTACKLE";
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 3;
    Game.YardsToGoal = 50;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    // The gain percentage includes the breakaways: with 5 and 70, rolls 1 to 5 break away and 6 to
    // 70 are normal gains, which leaves 30 for no gain and loss.
    Formulas.RunGainPercent = 70;
    Formulas.BreakawayChance = 5;
    Formulas.RunLossYards = -1;
    Formulas.LongGainCenter = 12;
    w.WorkingAverage = 4.5;
    w.LongRunLimit = 40;
  }

  // The draws of the steps after every class when nothing there fires, first and ten.
  static void ExpectQuietAfterClass(ScriptedDice& dice) {
    // Append this after the class roll and the class's own draws, because the steps it stands for
    // come after them.
    dice.ExpectRoll(5, 1).ExpectUniform(0.5).ExpectUniform(0.5);
  }

  // RunRealSnapStage changes the values it is given, so the tests that loop over it pass a copy
  // and start each case from 4.5 and 40 again.
  RunWorkingValues w;
};

TEST_F(RunFormulaTest, TheClassRollSplitsAtTheBreakawayGainAndNoGainShares) {
  struct Case { int roll; RunClass cls; };
  const Case cases[] = {{1, RunClass::Breakaway},   {5, RunClass::Breakaway}, {6, RunClass::NormalGain},
                        {70, RunClass::NormalGain}, {71, RunClass::NoGain},   {88, RunClass::NoGain},
                        {89, RunClass::Loss},       {100, RunClass::Loss}};
  // DrawRunClass is called directly here, so the two shares that RunRealSnapStage would work out
  // are set by hand. Both ends of each class are then tried: 70 + 18 = 88 is the last no-gain
  // roll.
  Formulas.RunLossPercent = 12;
  Formulas.NoGainPercent = 18;
  for (const Case& c : cases) {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(100, c.roll);
    EXPECT_EQ(DrawRunClass(), c.cls) << c.roll;
  }
}

TEST_F(RunFormulaTest, ARealSnapSharesTheNonGainsBetweenLossAndNoGain) {
  test::ScriptedDiceScope dice;
  // The 100 - 70 = 30 non-gains are split before the class is drawn, two fifths (12) to loss and
  // three fifths (18) to no gain.
  dice->ExpectRoll(100, 88);  // the last roll of the no-gain class
  ExpectQuietAfterClass(*dice);
  RunRealSnapStage(w);
  EXPECT_EQ(Formulas.RunLossPercent, 12);
  EXPECT_EQ(Formulas.NoGainPercent, 18);
  EXPECT_EQ(w.RunYards, 0);
}

TEST_F(RunFormulaTest, ALossIsNeverShorterThanOneYard) {
  test::ScriptedDiceScope dice;
  // Roll 89 is the first past 70 + 18 and so a loss. That class makes four draws of its own before
  // the common steps.
  dice->ExpectRoll(100, 89).ExpectRoll(10, 3).ExpectUniform(0.9).ExpectUniform(0.1);
  dice->ExpectUniform(0.5);  // the typical loss of -1 is not a long one
  ExpectQuietAfterClass(*dice);
  RunRealSnapStage(w);
  EXPECT_EQ(w.RunYards, -1);
}

TEST_F(RunFormulaTest, TheAnalysisRecordOfThePlayIsWrittenOnlyInsideTheGamesPlays) {
  struct Case { int playCount; const char* call; double average; int gain; };
  // The record goes to entry PlayCount + 1, so count 0 fills entry 1 and MaxGamePlays - 1 fills
  // entry MaxGamePlays. A kneel is recorded as -1 and 0, not as the 4.5 and 70 it came in with.
  const Case cases[] = {{0, "OFFTACKLE", 4.5, 70}, {MaxGamePlays - 1, "OFFTACKLE", 4.5, 70}, {7, "QBKNEEL", -1, 0}};
  for (const Case& c : cases) {
    Game.PlayCount = c.playCount;
    Game.OffensePlayCall = c.call;
    RunWorkingValues v = w;
    test::ScriptedDiceScope dice;
    // With the default 70 and 18, roll 80 is a no-gain run, which makes no draws of its own. That
    // keeps the script short in tests that look at something else.
    dice->ExpectRoll(100, 80);
    ExpectQuietAfterClass(*dice);
    RunRealSnapStage(v);
    EXPECT_EQ(Game.PlayAnalysisRunAverage[c.playCount + 1], c.average) << c.playCount << c.call;
    EXPECT_EQ(Game.PlayAnalysisGainPct[c.playCount + 1], c.gain) << c.playCount << c.call;
  }
  // Past the last play nothing is written (and nothing overruns).
  Game.PlayCount = MaxGamePlays;
  Game.OffensePlayCall = "OFFTACKLE";
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(100, 80);
  ExpectQuietAfterClass(*dice);
  RunRealSnapStage(w);
  EXPECT_EQ(Game.PlayAnalysisRunAverage[MaxGamePlays], 4.5);  // from the case above
}

TEST_F(RunFormulaTest, ComputerCoachesAndABlowoutAdjustTheAverageInAGame) {
  Session.GameSessionActive = "Y";
  struct Case { const char* off; const char* def; int quarter; int lead; bool blowout; double average; };
  // A human offence against a computer defence loses 0.25, the reverse pairing gains 0.25. A
  // blowout costs a full yard: in the fourth quarter a lead of 21 counts and 20 does not, in the
  // second 26 does, and in the first 30 does not.
  const Case cases[] = {
      {"C", "C", 1, 0, false, 4.5}, {"H", "C", 1, 0, false, 4.25}, {"C", "H", 1, 0, false, 4.75},
      {"H", "H", 4, 21, true, 3.5}, {"H", "H", 4, 20, false, 4.5}, {"H", "H", 2, 26, true, 3.5},
      {"H", "H", 1, 30, false, 4.5},
  };
  for (const Case& c : cases) {
    Session.CoachType[1] = c.off;
    Session.CoachType[2] = c.def;
    Game.GameQuarter = c.quarter;
    Game.TeamScore[1] = c.lead;
    RunWorkingValues v = w;
    test::ScriptedDiceScope dice;
    // The limit is settled before the class, so a blowout has this extra uniform ahead of the
    // class roll.
    if (c.blowout) dice->ExpectUniform(0.75);  // the long-run limit: 40 x 0.75, at most 20
    dice->ExpectRoll(100, 80);
    ExpectQuietAfterClass(*dice);
    RunRealSnapStage(v);
    EXPECT_DOUBLE_EQ(v.WorkingAverage, c.average) << c.off << c.def << c.quarter << " " << c.lead;
    EXPECT_EQ(v.LongRunLimit, c.blowout ? 20 : 40) << c.quarter << " " << c.lead;
  }
}

TEST_F(RunFormulaTest, ARunnerWithoutRealCarriesGetsASmallLongRun) {
  League.SlotPlayerStats[RealStatSet][1][5].RushAttempts = 0;
  test::ScriptedDiceScope dice;
  dice->ExpectUniform(0.5).ExpectUniform(0.5);  // 5 + 10 x 0.5 and 7 + 5 x 0.5
  dice->ExpectRoll(100, 80);
  ExpectQuietAfterClass(*dice);
  RunRealSnapStage(w);
  EXPECT_EQ(w.LongRunLimit, 10);
  EXPECT_EQ(Formulas.LongGainCenter, 9.5);
}

TEST_F(RunFormulaTest, NoBreakawayForShortYardageCallsOrAShortLongRunLimit) {
  struct Case { const char* call; double limit; int chance; };
  const Case cases[] = {{"OFFTACKLE", 40, 5}, {"QBSNEAK", 40, 0}, {"OFFTACKLE", 9, 0}, {"OFFTACKLE", 10, 5}};
  for (const Case& c : cases) {
    Game.OffensePlayCall = c.call;
    // The stage writes the reduced chance back to this global, so a 0 from the case before would
    // carry over. Roll 80 is no gain with a chance of 5 or 0, since breakaways are part of the 70.
    Formulas.BreakawayChance = 5;
    RunWorkingValues v = w;
    v.LongRunLimit = c.limit;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(100, 80);
    ExpectQuietAfterClass(*dice);
    RunRealSnapStage(v);
    EXPECT_EQ(Formulas.BreakawayChance, c.chance) << c.call << " " << c.limit;
  }
}

TEST_F(RunFormulaTest, TheFourClassesAreDrawnInTheirShares) {
  // The fixed seed makes the counts repeatable. The tolerances are about four standard deviations
  // or more (0.65 has 0.0015 over 100000 draws) yet stay under the 0.01 a shifted boundary would
  // add.
  SeedRandom(20240518);
  Formulas.RunLossPercent = 12;
  Formulas.NoGainPercent = 18;
  int counts[4] = {0, 0, 0, 0};
  const int draws = 100000;
  // The cast relies on RunClass being numbered 0 to 3 in the order breakaway, normal gain, no
  // gain, loss.
  for (int i = 0; i < draws; ++i) ++counts[static_cast<int>(DrawRunClass())];
  // 5 %, 65 %, 18 % and 12 %; an off-by-one at a boundary moves a share by a whole percent.
  EXPECT_NEAR(counts[0] / double(draws), 0.05, 0.004);
  EXPECT_NEAR(counts[1] / double(draws), 0.65, 0.006);
  EXPECT_NEAR(counts[2] / double(draws), 0.18, 0.005);
  EXPECT_NEAR(counts[3] / double(draws), 0.12, 0.005);
}

// ---- Final stage ----------------------------------------------------------------------------

TEST_F(RunFormulaTest, ARunReachingTheGoalLineScoresUnlessAStopHoldsItOut) {
  Game.YardsToGoal = 2;
  w.RunYards = 2;
  {
    test::ScriptedDiceScope dice;
    dice->ExpectUniform(0).ExpectRoll(10, 2).ExpectRoll(100, 2).ExpectRoll(500, 2);
    dice->ExpectUniform(0.5);  // 2 yards are no breakaway
    EXPECT_EQ(RunFinalStage(w), 2);
    EXPECT_EQ(Game.TouchdownScored, "Y");
    EXPECT_EQ(League.ScratchYardage, 2);
  }
  struct Stop { int roll3; bool stopped; };
  // The roll of ten comes up 1 here, which opens a roll of three: 2 and 3 stop the runner, 1 lets
  // him through. A stop withholds the touchdown and the later scoring draws, but the yards stay 2.
  for (const Stop& s : {Stop{2, true}, Stop{3, true}, Stop{1, false}}) {
    test::ScriptedDiceScope dice;
    dice->ExpectUniform(0).ExpectRoll(10, 1).ExpectRoll(3, s.roll3);
    if (!s.stopped) dice->ExpectRoll(100, 2).ExpectRoll(500, 2).ExpectUniform(0.5);
    EXPECT_EQ(RunFinalStage(w), 2) << s.roll3;
    // The block above left the flag at Y, so the N of the first case also shows that the stage
    // clears it.
    EXPECT_EQ(Game.TouchdownScored, s.stopped ? "N" : "Y") << s.roll3;
  }
  // Holding short of the goal: the yards stop at the line, no stop is drawn, no score.
  Game.HoldShortOfGoal = "Y";
  w.RunYards = 6.4;
  test::ScriptedDiceScope dice;
  dice->ExpectUniform(0.3);
  EXPECT_EQ(RunFinalStage(w), 2);
  EXPECT_EQ(Game.TouchdownScored, "N");
}

TEST_F(RunFormulaTest, YardsAreRoundedAtRandom) {
  struct Case { double runYards; double u; int yards; };
  // The results match floor(runYards + u): 3.4 + 0.59 gives 3, 3.4 + 0.6 reaches 4, and -2.5 +
  // 0.49 = -2.01 goes down to -3. Whole yards come out unchanged for any u from 0 up to 1, so
  // other tests can script 0.
  const Case cases[] = {{3.4, 0.59, 3}, {3.4, 0.6, 4}, {-2.5, 0.49, -3}, {-2.5, 0.5, -2}};
  for (const Case& c : cases) {
    w.RunYards = c.runYards;
    test::ScriptedDiceScope dice;
    dice->ExpectUniform(c.u);
    EXPECT_EQ(RunFinalStage(w), c.yards) << c.runYards << " " << c.u;
  }
}

TEST_F(RunFormulaTest, ARunDownInHisOwnEndZoneIsASafety) {
  Game.YardsToGoal = 95;
  struct Case { double runYards; int yards; const char* safety; };
  // With 95 to go, the offence's own goal line is 100 - 95 = 5 yards back. A loss of 5 reaches it,
  // 4 does not, and 9 is cut to 5.
  for (const Case& c : {Case{-5, -5, "Y"}, Case{-4, -4, "N"}, Case{-9, -5, "Y"}}) {
    Game.SafetyScored = "N";
    w.RunYards = c.runYards;
    test::ScriptedDiceScope dice;
    dice->ExpectUniform(0);
    EXPECT_EQ(RunFinalStage(w), c.yards) << c.runYards;
    EXPECT_EQ(Game.SafetyScored, c.safety) << c.runYards;
    EXPECT_EQ(League.ScratchYardage, c.yards);
  }
}

TEST_F(RunFormulaTest, AConservativeGoalLineDefenceGivesUpTheScore) {
  Game.DefensiveStyle = "CONSERVATIVE";
  w.RunYards = 2;
  struct Case { int toGoal; const char* call; int manual; const char* holdShort; int yards; const char* td; };
  // The defence gives way up to and including 10 yards out: the 2-yard run becomes 8 or 10 and
  // scores, but from 11 it stays 2. The last five cases each rule this out from the 8, by the
  // call, by holding short or by manual entry.
  const Case cases[] = {
      {8, "DIVE", 0, "", 8, "Y"},     {10, "DIVE", 0, "", 10, "Y"},     {11, "DIVE", 0, "", 2, "N"},
      {8, "QBKNEEL", 0, "", 2, "N"},  {8, "OVERTOP", 0, "", 2, "N"},    {8, "WRONGWAY", 0, "", 2, "N"},
      {8, "DIVE", 0, "Y", 2, "N"},    {8, "DIVE", 1, "", 2, "N"},
  };
  for (const Case& c : cases) {
    Game.YardsToGoal = c.toGoal;
    Game.OffensePlayCall = c.call;
    Game.HoldShortOfGoal = c.holdShort;
    ManualEntry.ManualEntryOn = c.manual;
    ManualEntry.ManualYardsGained = 2;
    test::ScriptedDiceScope dice;
    dice->ExpectUniform(0);
    if (std::string(c.td) == "Y") dice->ExpectUniform(0.5);  // 2 yards are no breakaway
    EXPECT_EQ(RunFinalStage(w), c.yards) << c.toGoal << c.call << c.manual << c.holdShort;
    EXPECT_EQ(Game.TouchdownScored, c.td) << c.toGoal << c.call << c.manual << c.holdShort;
  }
}

TEST_F(RunFormulaTest, ALongScoringRunMayBeABreakaway) {
  Game.YardsToGoal = 60;
  w.RunYards = 60;
  test::ScriptedDiceScope dice;
  dice->ExpectUniform(0).ExpectRoll(10, 2).ExpectRoll(100, 2).ExpectRoll(500, 2);
  // The bounds fit a base plus a share of a span: 10 + 20 x 0.5 = 20, 99 x 0.9 = 89.1 and 20 + 79
  // x 0.5 = 59.5.
  dice->ExpectUniform(0.5);                       // 60 > 10 + 10
  dice->ExpectUniform(0.9);  // 60 > 89.1 fails, so its roll is not made
  dice->ExpectUniform(0.5).ExpectRoll(10, 7);  // 60 > 20 + 39.5 and 7 < 8
  RunFinalStage(w);
  EXPECT_EQ(Game.BreakawayPlay, 1);
}

TEST_F(RunFormulaTest, StatisticsCheckCountersCountEachRealRun) {
  Game.DefensiveCall = "BASIC";
  Game.FormationTableIndex = 4;
  Game.DefenseRunPoints = 2.5;
  Game.OffenseRunBlockPoints = 30;
  Game.CurrentDown = 3;
  Game.YardsToGo = 3;
  w.RunYards = 6;
  test::ScriptedDiceScope dice;
  dice->ExpectUniform(0);
  RunFinalStage(w);
  EXPECT_EQ(Game.StatCheckRunPlays, 1);
  EXPECT_EQ(Game.StatCheckRunPointsTotal, 2);  // 2.5 rounds to even
  EXPECT_EQ(Game.StatCheckRunsBySituation[4], 1);
  EXPECT_EQ(Game.StatCheckRushYardsBySituation[4], 6);
  EXPECT_EQ(Game.StatCheckRunCount[4], 1);
  EXPECT_EQ(Game.StatCheckRunYardsTotal, 6);
  EXPECT_EQ(Game.StatCheckRedZoneRuns[2], 0);
}

// ---- Modes ----------------------------------------------------------------------------------

TEST_F(RunFormulaTest, AnEstimateDrawsNothingAndLeavesThePlayAlone) {
  Game.PlayAnalysisActive = 1;
  // These flags and the 77 are values a real snap would overwrite, so finding them unchanged shows
  // that the estimate recorded no play.
  Game.TouchdownScored = "Y";
  Game.SafetyScored = "Y";
  League.ScratchYardage = 77;
  test::ScriptedDiceScope dice;  // any draw fails the test
  EXPECT_EQ(ComputeRunYards(4.5, 40), 0);
  EXPECT_EQ(Game.TouchdownScored, "Y");
  EXPECT_EQ(Game.SafetyScored, "Y");
  EXPECT_EQ(League.ScratchYardage, 77);
  EXPECT_EQ(Game.StatCheckRunPlays, 0);
}

TEST_F(RunFormulaTest, ARealSnapAfterAnEstimatePlaysAsOneWithout) {
  auto realSnap = [] {
    Game.PlayAnalysisActive = 0;
    return ComputeRunYards(4.5, 40);
  };
  SeedRandom(99);
  const int16_t alone = realSnap();
  const std::string aloneTd = Game.TouchdownScored;
  // The next number matches only if both runs used equally many draws, which catches a stray draw
  // that did not alter the yards.
  const double nextAlone = Rnd();

  Game.TouchdownScored = "N";
  // Seeding comes before the estimate, so a draw made by the estimate would shift those of the
  // snap after it.
  SeedRandom(99);
  Game.PlayAnalysisActive = 1;
  ComputeRunYards(4.5, 40);
  const int16_t afterEstimate = realSnap();
  EXPECT_EQ(afterEstimate, alone);
  EXPECT_EQ(Game.TouchdownScored, aloneTd);
  EXPECT_EQ(Rnd(), nextAlone);
}

TEST_F(RunFormulaTest, BusyAnalysisListsComputeNothingButManualEntryStillCounts) {
  Game.AnalysisListsBusy = 1;
  Game.PlayCount = 4;
  {
    test::ScriptedDiceScope dice;
    EXPECT_EQ(ComputeRunYards(4.5, 40), 0);
    EXPECT_EQ(Game.PlayAnalysisRunAverage[5], 0);
  }
  ManualEntry.ManualEntryOn = 1;
  struct Case { int toGoal; int typed; const char* fumble; const char* td; const char* safety; };
  // Typed yards are returned as they are and judged without dice. From 97 out the own goal line is
  // 3 yards back, so -3 is a safety and -2 is not; a FumbleResult of Y withholds it.
  const Case cases[] = {
      {12, 12, "N", "Y", "N"}, {12, 11, "N", "N", "N"}, {97, -3, "N", "N", "Y"},
      {97, -2, "N", "N", "N"}, {97, -3, "Y", "N", "N"},
  };
  for (const Case& c : cases) {
    Game.YardsToGoal = c.toGoal;
    Game.FumbleResult = c.fumble;
    ManualEntry.ManualYardsGained = c.typed;
    test::ScriptedDiceScope dice;
    EXPECT_EQ(ComputeRunYards(4.5, 40), c.typed) << c.toGoal << " " << c.typed << c.fumble;
    EXPECT_EQ(Game.TouchdownScored, c.td) << c.toGoal << " " << c.typed << c.fumble;
    EXPECT_EQ(Game.SafetyScored, c.safety) << c.toGoal << " " << c.typed << c.fumble;
  }
}

// ---- Entry ----------------------------------------------------------------------------------

TEST_F(RunFormulaTest, EntryMapsFlexFormationsThroughTheGamePlans) {
  League.GamePlans[11].OffenseFormationChoices[1] = 7;
  League.GamePlans[12].DefenseFormationChoices[2] = 9;
  struct Case { int32_t off; int32_t def; int32_t offIndex; int32_t defIndex; };
  // Offence formation 1 and defence formation 2 are looked up in their team's plan; the other
  // numbers pass through unchanged.
  for (const Case& c : {Case{1, 2, 7, 9}, Case{2, 1, 2, 1}, Case{3, 3, 3, 3}}) {
    Game.OffenseFormation = c.off;
    Game.DefenseFormation = c.def;
    RunEntryStage(w);
    EXPECT_EQ(Game.OffenseFormationTableIndex, c.offIndex) << c.off;
    EXPECT_EQ(Game.FormationTableIndex, c.defIndex) << c.def;
  }
}

TEST_F(RunFormulaTest, EntrySetsDirectionSidesAndTheBenchsPlayIndex) {
  struct Case { const char* call; const char* before; const char* after; };
  const Case cases[] = {{"INSIDE RUN", "L", ""}, {"OUTSIDE RUN", "R", ""}, {"RUN LEFT", "", "L"},
                        {"RUN RIGHT", "L", "R"}, {"SWEEP", "L", "L"}};
  for (const Case& c : cases) {
    Game.OffensePlayCall = c.call;
    Game.RunDirection = c.before;
    RunEntryStage(w);
    EXPECT_EQ(Game.RunDirection, c.after) << c.call;
  }
  // Outside a game session the entry fills unset sides with 1 and 2 and zeroes the play count;
  // inside one the count of 40 has to survive.
  Game.OffenseSide = 0;
  Game.DefenseSide = 0;
  Game.PlayCount = 40;
  RunEntryStage(w);
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.DefenseSide, 2);
  EXPECT_EQ(Game.PlayCount, 0);
  Session.GameSessionActive = "Y";
  Game.PlayCount = 40;
  RunEntryStage(w);
  EXPECT_EQ(Game.PlayCount, 40);
}

TEST_F(RunFormulaTest, EntryJudgesTheTendencyOfAHumanOffencesCall) {
  Formulas.TrackerFactor = 1;
  Formulas.Trackers[1].TrackerPlays = 24;
  Formulas.Trackers[1].TrackerRuns = 16;
  Formulas.Trackers[1].TrackerRunKinds[3] = 11;
  Game.OffensePlayCall = "SWEEP";
  struct Case { const char* coach; int estimate; int listCall; int exempt; int level; };
  // The habit is judged for a human offence on a real snap. An estimate skips it unless
  // PlayListCallActive is set, and TrackerExempt skips it too.
  const Case cases[] = {{"H", 0, 0, 0, 3}, {"C", 0, 0, 0, 0}, {"H", 1, 0, 0, 0}, {"H", 1, 1, 0, 3}, {"H", 0, 0, 1, 0}};
  for (const Case& c : cases) {
    Session.CoachType[1] = c.coach;
    Game.PlayAnalysisActive = c.estimate;
    Game.PlayListCallActive = c.listCall;
    Game.TrackerExempt = c.exempt;
    Formulas.TrackerLevel = 0;
    RunEntryStage(w);
    EXPECT_EQ(Formulas.TrackerLevel, c.level) << c.coach << c.estimate << c.listCall << c.exempt;
  }
}

TEST_F(RunFormulaTest, TheAnalysisPanelKeysOnTheRunnerOnlyWhenDbleIsChecked) {
  Session.GameSessionActive = "Y";
  Game.PlayAnalysisActive = 1;
  GameWindow.PlayListBoxVisible = true;
  struct Case { bool dble; int32_t keyed; };
  for (const Case& c : {Case{false, 0}, Case{true, 5}}) {
    // 8 and 3 differ from what the panel sets, so the change shows: the key becomes the ball
    // carrier 5 or 0, and the doubled receiver is cleared either way.
    Game.KeyedRunner = 8;
    Game.DoubledReceivers[1] = 3;
    GameWindow.AnalysisKeyDoubleCheck = c.dble;
    RunEntryStage(w);
    EXPECT_EQ(Game.KeyedRunner, c.keyed) << c.dble;
    EXPECT_EQ(Game.DoubledReceivers[1], 0) << c.dble;
  }
  // With the panel hidden the defence's own key stands.
  GameWindow.PlayListBoxVisible = false;
  Game.KeyedRunner = 8;
  RunEntryStage(w);
  EXPECT_EQ(Game.KeyedRunner, 8);
}

TEST_F(RunFormulaTest, ARarelyUsedRunnerOverusedOnTrickPlaysGetsALevel) {
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][5];
  real.RushAttempts = 16;  // 1 a game
  Game.OffensePlayCall = "REVERSE";
  struct Case { int16_t replayCarries; uint8_t replayGames; int level; };
  // Replay rate = carries / (games + 1); the allowance is 0.2 above one carry a game.
  const Case cases[] = {{9, 9, 0}, {11, 9, 0}, {12, 9, 1}, {16, 9, 1}, {17, 9, 2}, {21, 9, 2}, {22, 9, 3}};
  for (const Case& c : cases) {
    League.SlotPlayerStats[ReplayStatSet][1][5].RushAttempts = c.replayCarries;
    League.SlotPlayerStats[ReplayStatSet][1][5].Games = c.replayGames;
    RunEntryStage(w);
    EXPECT_EQ(Formulas.TrickPlayOveruseLevel, c.level) << c.replayCarries;
  }
  Game.OffensePlayCall = "SWEEP";
  RunEntryStage(w);
  EXPECT_EQ(Formulas.TrickPlayOveruseLevel, 0);
}

}  // namespace
}  // namespace gv
