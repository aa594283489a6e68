/*
 * Checks the steps of the run formula that turn a runner's average into an outcome model, and the
 * late steps that bend the yards of a real snap. A RunWorkingValues carries the average and the
 * long-run limit through RunFormationStage, RunModifierStage and RunOutcomeModelStage, which also
 * publishes its percentages and text in Formulas; RunLateAdjustmentStage and RunFinalStage then
 * work on its RunYards. The fixture starts in estimate mode, and the tests of the late steps
 * switch that off first. Steps with a short list of draws are checked by scripted dice, longer
 * chains by running many fixed seeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/RunFormula.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Roster slot 5 of the visitors (200 real carries for 900 yards, longest 40) carries from
// lineup slot 1 ("RB") of offensive formation 3 (2 backs, 2 receivers, 1 tight end) against
// defensive formation 3 (5-2, four backs), first and ten from the offence's 50, outside a
// game session; the run blocking and run defence are even, so the blocking step adds nothing.
class RunStagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLeagueEraTable();
    InitFormationTables();
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(10 + s);
      // The shotgun tests write ShotgunPercentByYear[2000], so this year and that index have to
      // change together.
      League.SlotTeam[s].SeasonYear = 2000;
      League.SlotTeam[s].TeamType = "P";
    }
    PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][5];
    real.Games = 16;
    real.RushAttempts = 200;
    real.RushYards = 900;
    real.RushLong = 40;
    real.SeasonYearOffset = 150;
    League.SlotPlayerIds[1][5].TeamNumber = 11;
    League.SlotPlayerIds[1][5].OffensePosition = "RB";
    League.SlotPlayerTraits[1][5].Breakaway = 5;
    League.SlotPlayerTraits[1][5].ShortYardage = 5;
    // Indexed by side, formation and lineup slot; the value is the roster slot. A test that moves
    // the runner has to change this entry and Game.BallCarrierSlot together.
    League.OffenseLineups[1][3][1] = 5;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.BallCarrier = 5;
    Game.BallCarrierSlot = 1;
    Game.OffensePlayCall = "INSIDE RUN";
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 3;
    Game.OffenseFormationTableIndex = 3;
    Game.FormationTableIndex = 3;
    Game.YardsToGoal = 50;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.PlayAnalysisActive = 1;
    Game.DefenseRunPoints = 37;
    Game.DefenseOverallPoints = 66;
    Game.StrongSide = "R";
    w.WorkingAverage = 4.5;
    w.LongRunLimit = 30;
    // 200 carries in 16 games. The stages are called one at a time, so values that earlier steps
    // would have worked out are filled in by hand and should agree with the statistics above.
    w.CarriesPerGame = 12.5;
    w.CappedCarriesPerGame = 12.5;
    w.EraBaseline = 4;
    w.InlineTightEnds = 1;
    w.BacksInBackfield = 2;
    w.RunnerSlotPosition = "RB";
  }

  // Runs the stage on a copy of w, so calls do not build on each other, and returns the adjusted
  // average. The limit of the latest call is left in lastLimit, and the play call stays changed in
  // Game.
  double Formation(const char* call, double average) {
    Game.OffensePlayCall = call;
    RunWorkingValues v = w;
    v.WorkingAverage = average;
    RunFormationStage(v);
    lastLimit = v.LongRunLimit;
    return v.WorkingAverage;
  }

  RunWorkingValues w;
  double lastLimit = 0;
};

// ---- Formation, call and situation ----------------------------------------------------------

TEST_F(RunStagesTest, SneaksAreHeldToAYardBeforeTheLaterAdjustments) {
  // Shotgun snaps in an all-shotgun era change nothing, and the later steps of the stage only
  // add, so every sneak at its cap ends at the same value.
  StartupTables.ShotgunPercentByYear[2000] = 77.5;
  Game.ShotgunFormation = "Y";
  const double capped = Formation("QBSNEAK", 4);
  struct Case { const char* call; double average; double belowCap; };
  // The results fit a share of the average kept between a floor and 1 yard. A QBSNEAK keeps 0.3 of
  // it: 3.3 gives 0.99, 2 gives 0.6, and 0.5 and -5 both stop at 0.3. OVERTOP keeps half with a
  // floor of 0.2, so 1 gives 0.5 and 0.1 gives 0.2.
  const Case cases[] = {{"QBSNEAK", 100, 0},  {"QBSNEAK", 3.34, 0},  {"QBSNEAK", 3.3, 0.01}, {"QBSNEAK", 2, 0.4},
                        {"QBSNEAK", 0.5, 0.7}, {"QBSNEAK", -5, 0.7}, {"PUSH", 10, 0},       {"OVERTOP", 10, 0},
                        {"OVERTOP", 1, 0.5},  {"OVERTOP", 0.1, 0.8}};
  for (const Case& c : cases)
    EXPECT_NEAR(Formation(c.call, c.average), capped - c.belowCap, 1e-9) << c.call << " " << c.average;
}

TEST_F(RunStagesTest, ShotgunAndPistolRunsPayForTheirEra) {
  StartupTables.ShotgunPercentByYear[2000] = 0;  // no shotgun in this era: the share's floor
  // The later results are compared with this one, so the other steps of the stage cancel out and
  // only the price of the formation is left.
  const double underCentre = Formation("INSIDE RUN", 4.5);
  Game.ShotgunFormation = "Y";
  // 0.1425 is 2 x 0.075 x 0.95. The pistol case below has the same product times 0.7, so it pays
  // 70 % of that part and the same extra 0.0075.
  EXPECT_NEAR(Formation("INSIDE RUN", 4.5) - underCentre, -0.1425 - 0.0075, 1e-9);
  Game.ShotgunFormation = "N";
  Game.PistolFormation = 1;
  EXPECT_NEAR(Formation("INSIDE RUN", 4.5) - underCentre, -2 * 0.7 * 0.075 * 0.95 - 0.0075, 1e-9);
}

TEST_F(RunStagesTest, APunterWithoutRealPuntsStartsAFakeFromMinusThree) {
  League.Punter[1] = 7;
  struct Case { int punts; const char* watch; double average; double limit; };
  // Without real punts the fake starts at -3 with a limit of 10. A watching defence brings the
  // average to -5 with or without punts, while the limit follows the punter's record: with 12
  // punts the fixture's 30 opens up to 35.
  const Case cases[] = {{0, "N", -3, 10}, {0, "Y", -5, 10}, {12, "Y", -5, 35}};
  for (const Case& c : cases) {
    League.SlotPlayerStats[RealStatSet][1][7].Punts = static_cast<uint8_t>(c.punts);
    Game.WatchFakePunt = c.watch;
    EXPECT_DOUBLE_EQ(Formation("FAKERUN", 4.5), c.average) << c.punts << c.watch;
    EXPECT_DOUBLE_EQ(lastLimit, c.limit) << c.punts << c.watch;
  }
  // A punter with real punts runs the fake from his own average.
  League.SlotPlayerStats[RealStatSet][1][7].Punts = 12;
  Game.WatchFakePunt = "N";
  EXPECT_GT(Formation("FAKERUN", 4.5), 3);
}

TEST_F(RunStagesTest, TheLongRunLimitOpensUpAndStopsAtTheGoalLine) {
  struct Case { double limit; int toGoal; const char* defence; double expected; };
  // A limit of 29 stays, 30 and 54 grow by 5, and 55 jumps to 99; a goal-line defence adds 10 to
  // the 25. The cut to one yard past the goal comes last: from the 50, a limit of 60 ends at 51,
  // and 10 with 8 to go ends at 9.
  const Case cases[] = {{29, 99, "BASIC", 29},    {30, 99, "BASIC", 35},   {55, 99, "BASIC", 99},
                        {54, 99, "BASIC", 59},    {60, 50, "BASIC", 51},   {25, 99, "GOALLINE", 35},
                        {10, 8, "BASIC", 9},      {3, 99, "BASIC", 3}};
  for (const Case& c : cases) {
    Game.YardsToGoal = c.toGoal;
    Game.DefensiveCall = c.defence;
    w.LongRunLimit = c.limit;
    Formation("INSIDE RUN", 2);
    EXPECT_DOUBLE_EQ(lastLimit, c.expected) << c.limit << " " << c.toGoal << " " << c.defence;
  }
}

TEST_F(RunStagesTest, HomeFieldFavoursTheHomeOffence) {
  LeagueRules.HomeField = 3;  // a fixed advantage: 0.1 yards
  Bench.BenchOffenseAtHome = 1;
  const double atHome = Formation("INSIDE RUN", 4.5);
  Bench.BenchOffenseAtHome = 0;
  // The offence gains 0.1 at home and loses 0.1 away, so the two calls lie 0.2 apart.
  EXPECT_NEAR(atHome - Formation("INSIDE RUN", 4.5), 0.2, 1e-9);

  Session.GameSessionActive = "Y";
  LeagueRules.HomeFieldAdvantage = 1;
  League.RealSeasonGames[1] = League.RealSeasonGames[2] = 16;
  const double visitors = Formation("INSIDE RUN", 4.5);
  Session.PlayoffGame = "Y";  // a playoff game adds to the edge
  // Side 1, the visitors, has the ball, so the larger edge of a playoff game shows up as a further
  // loss of 0.1.
  EXPECT_NEAR(visitors - Formation("INSIDE RUN", 4.5), 0.1, 1e-9);
}

// ---- Play-type and defence modifiers --------------------------------------------------------

TEST_F(RunStagesTest, TheFloorOfTheExpectedGainDependsOnTheCarriersSlot) {
  League.OffenseLineups[1][3][1] = 0;
  struct Case { int slot; const char* call; double floor; };
  const Case cases[] = {{3, "SWEEP", -3}, {5, "INSIDE RUN", -3}, {6, "DRAW", -3}, {3, "FAKERUN", -5}, {1, "FAKERUN", -5}};
  for (const Case& c : cases) {
    // Clearing the lineup first leaves the runner in one slot only. The start of -40 then lies far
    // below the floors, so the result is the floor itself.
    League.OffenseLineups[1][3].Fill(0);
    League.OffenseLineups[1][3][c.slot] = 5;
    Game.BallCarrierSlot = c.slot;
    Game.OffensePlayCall = c.call;
    RunWorkingValues v = w;
    v.WorkingAverage = -40;
    RunModifierStage(v);
    EXPECT_DOUBLE_EQ(v.WorkingAverage, c.floor) << c.slot << " " << c.call;
  }
  // A back with real carries is held near the era's average.
  League.OffenseLineups[1][3].Fill(0);
  League.OffenseLineups[1][3][1] = 5;
  Game.BallCarrierSlot = 1;
  Game.OffensePlayCall = "INSIDE RUN";
  RunWorkingValues v = w;
  v.WorkingAverage = -40;
  RunModifierStage(v);
  // With an era baseline of 4 the result has to land between 0.5 x 4 - 0.1 = 1.9 and 0.8 x 4 =
  // 3.2, far above the -3 of the other slots.
  EXPECT_GE(v.WorkingAverage, 0.5 * w.EraBaseline - 0.1);
  EXPECT_LE(v.WorkingAverage, 0.8 * w.EraBaseline);
}

TEST_F(RunStagesTest, AKeyedBackLosesHisFloor) {
  Game.KeyedRunner = 5;
  RunWorkingValues v = w;
  v.WorkingAverage = -40;
  RunModifierStage(v);
  EXPECT_DOUBLE_EQ(v.WorkingAverage, 0);  // the floor less 5 is cut at 0
}

TEST_F(RunStagesTest, RunFocusFollowsItsTableAndShrinksForSmallAverages) {
  struct Case { const char* call; const char* focus; const char* dir; bool counter; double W; double change; };
  // Small averages scale the change down: REVERSE against OUTSIDE costs 6 at an average of 5, 3 at
  // 2, and 1.5 at both 0.5 and -3, so a negative average does not flip the sign. A NORMAL focus
  // changes nothing, nor does OUTSIDE against a BOOTLEG.
  const Case cases[] = {
      {"DIVE", "OUTSIDE", "", false, 5, 0.6},      {"DIVE", "LEFT", "R", false, 5, 0.2},
      {"TRAP", "LEFT", "L", false, 5, 0.5},        {"TRAP", "LEFT", "R", true, 5, 0.1},
      {"TRAP", "RIGHT", "", true, 5, 0.3},         {"OFFTACKLE", "INSIDE", "", false, 5, 0},
      {"SWEEP", "RIGHT", "R", false, 5, 0.6},      {"PITCH", "LEFT", "R", false, 5, -0.7},
      {"QUICK", "OUTSIDE", "", false, 5, -0.9},    {"REVERSE", "OUTSIDE", "", false, 5, -6},
      {"JETSWEEP", "INSIDE", "", false, 4, 2},     {"REVERSE", "OUTSIDE", "", false, 2, -3},
      {"REVERSE", "OUTSIDE", "", false, 0.5, -1.5}, {"REVERSE", "OUTSIDE", "", false, -3, -1.5},
      {"SWEEP", "NORMAL", "L", false, 5, 0},       {"BOOTLEG", "OUTSIDE", "", false, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RunFocusChange(c.call, c.focus, c.dir, c.counter, c.W), c.change, 1e-12)
        << c.call << " " << c.focus << " " << c.dir << " " << c.W;
}

TEST_F(RunStagesTest, AConservativeDefenceHoldsTheTrickRuns) {
  Game.DefensiveStyle = "CONSERVATIVE";
  League.OffenseLineups[1][3].Fill(0);
  League.OffenseLineups[1][3][3] = 5;  // a receiver runs them
  Game.BallCarrierSlot = 3;
  struct Case { const char* call; double cap; };
  for (const Case& c : {Case{"ENDAROUND", 4}, Case{"REVERSE", 3}, Case{"DOUBLEREV", 3}}) {
    Game.OffensePlayCall = c.call;
    RunWorkingValues v = w;
    // Starting at 20 and ending at exactly 4 or 3 shows that the cap holds after the stage's other
    // changes.
    v.WorkingAverage = 20;
    v.RunnerSlotPosition = "WR";
    RunModifierStage(v);
    EXPECT_DOUBLE_EQ(v.WorkingAverage, c.cap) << c.call;
  }
}

// ---- Outcome model and analysis line --------------------------------------------------------

TEST(RunAnalysisLine, ColumnsFollowTheHeader) {
  // Numbers are rounded to one decimal and lose a leading zero, as in .4; a last value of 0.09 is
  // printed as <.1 while 0.1 is printed as .1. The final argument becomes that many exclamation
  // marks after PEN, and 0 leaves the note out.
  EXPECT_EQ(RunAnalysisLine(85, 62, 4.37, 3.71, 2.5, 0), " 85%  62%  4.4  3.7  2.5");
  EXPECT_EQ(RunAnalysisLine(85, 62, 4.37, 3.71, 0.09, 0), " 85%  62%  4.4  3.7  <.1");
  EXPECT_EQ(RunAnalysisLine(85, 62, 4.37, 3.71, 0.1, 0), " 85%  62%  4.4  3.7   .1");
  EXPECT_EQ(RunAnalysisLine(85, 62, 4.37, 3.71, 2.5, 2), " 85%  62%  4.4  3.7  2.5 PEN!!");
  EXPECT_EQ(RunAnalysisLine(85, 62, 4.37, 3.71, 2.5, 3), " 85%  62%  4.4  3.7  2.5 PEN!!!");
  EXPECT_EQ(RunAnalysisLine(5, 0, 12.24, 0.4, 33.3, 0), "  5%   0% 12.2   .4 33.3");
  EXPECT_EQ(RunAnalysisDefenceLine(85, 4.37), "85%  4.4");
  EXPECT_EQ(RunAnalysisDefenceLine(9, 12.24), " 9% 12.2");
}

TEST_F(RunStagesTest, TheAnalysisLineIsShownOnlyWhereTheRulesAllow) {
  struct Case { const char* call; const char* instant; int rule; const char* session; int hide; const char* expect; };
  const char* dashes = "------------------------";
  // Three things blank the line: the rule being off, an instant game, and hidden real statistics,
  // which count only inside a game session. The dashes of a call that does not suit the runner win
  // over the first two.
  const Case cases[] = {
      {"INSIDE RUN", "N", 1, "N", 0, "line"}, {"INSIDE RUN", "N", 0, "N", 0, ""},
      {"INSIDE RUN", "N", 1, "Y", 1, ""},     {"INSIDE RUN", "N", 1, "N", 1, "line"},
      {"INSIDE RUN", "Y", 1, "N", 0, ""},     {"STATUE", "N", 1, "N", 0, dashes},
      {"STATUE", "N", 0, "N", 0, dashes},     {"QBSNEAK", "Y", 0, "N", 0, dashes},
  };
  for (const Case& c : cases) {
    Game.OffensePlayCall = c.call;
    Game.InstantGame = c.instant;
    LeagueRules.PrePlayAnalysis = static_cast<uint8_t>(c.rule);
    Session.GameSessionActive = c.session;
    LeagueRules.HideRealStats = static_cast<uint8_t>(c.hide);
    RunWorkingValues v = w;
    RunOutcomeModelStage(v);
    // The expected text is built from the values the stage has just published, so the case checks
    // whether the line is shown, not the numbers in it.
    const std::string expected = std::string(c.expect) == "line"
                                     ? RunAnalysisLine(Formulas.RunGainPercent, Formulas.RunFirstDownPercent,
                                                       v.WorkingAverage, Formulas.RunMedianGain,
                                                       Formulas.TouchdownChance, 0)
                                     : c.expect;
    EXPECT_EQ(Formulas.AnalysisLineText, expected) << c.call << c.instant << c.rule << c.session << c.hide;
  }
}

TEST_F(RunStagesTest, ACallThatMakesNoSenseForTheRunnerIsNotAnalysed) {
  struct Case { int slot; const char* call; int directSnap; int wide; int valid; };
  // A direct snap to slot 1 rules out his PITCH but not his DIVE, and it also rules out the sneak
  // from slot 6. Split wide, the back loses the DIVE and may run an ENDAROUND. The receiver in
  // slot 3 may run a REVERSE unless he takes the snap himself.
  const Case cases[] = {
      {1, "PITCH", 0, 0, 1},    {1, "REVERSE", 0, 0, 0},  {1, "QBSNEAK", 0, 0, 0},   {1, "PITCH", 1, 0, 0},
      {1, "DIVE", 1, 0, 1},     {1, "DIVE", 0, 1, 0},     {1, "ENDAROUND", 0, 1, 1}, {3, "REVERSE", 0, 0, 1},
      {3, "REVERSE", 3, 0, 0},  {3, "DIVE", 0, 0, 0},     {5, "STATUE", 0, 0, 1},    {5, "REVERSE", 0, 0, 0},
      {6, "QBSNEAK", 0, 0, 1},  {6, "QBSNEAK", 1, 0, 0},  {6, "PITCH", 0, 0, 0},     {3, "FAKERUN", 0, 0, 1},
  };
  for (const Case& c : cases) {
    League.OffenseLineups[1][3].Fill(0);
    League.OffenseLineups[1][3][c.slot] = 5;
    Game.BallCarrierSlot = c.slot;
    Game.OffensePlayCall = c.call;
    Game.DirectSnapSlot = c.directSnap;
    Game.RbWideFlags[1] = c.wide;
    // The wide flag goes with the roster slot of the player it is about. Both stay in Game, so
    // each case writes them again.
    Game.RbWidePlayers[1] = c.wide != 0 ? 5 : 0;
    RunWorkingValues v = w;
    RunOutcomeModelStage(v);
    EXPECT_EQ(v.AnalysisValid, c.valid) << c.slot << " " << c.call << " " << c.directSnap << " " << c.wide;
  }
}

TEST_F(RunStagesTest, TheDefencesViewShowsGainAndAverage) {
  LeagueRules.PrePlayAnalysis = 1;
  Game.PlayboxState = "DEFENSE";
  RunWorkingValues v = w;
  RunOutcomeModelStage(v);
  // The defence gets two numbers only; first-down chance, median and touchdown chance are left out
  // of its line.
  EXPECT_EQ(Formulas.AnalysisLineText, RunAnalysisDefenceLine(Formulas.RunGainPercent, v.WorkingAverage));
  EXPECT_EQ(v.AnalysisValid, 1);
}

TEST_F(RunStagesTest, TheBreakawayChanceStaysWithinItsLimits) {
  struct Case { int breakaway; const char* defence; const char* call; double average; };
  const Case cases[] = {{10, "GOALLINE", "PITCH", 1},   {10, "GOALLINE", "DOUBLEREV", 0.5}, {10, "RUN", "SWEEP", 2},
                        {10, "BASIC", "PITCH", 9},      {1, "BASIC", "DIVE", 4},            {10, "GOALLINE", "QUICK", 6},
                        {10, "PREVENT", "PITCH", 3}};
  for (const Case& c : cases) {
    League.SlotPlayerTraits[1][5].Breakaway = static_cast<uint8_t>(c.breakaway);
    Game.DefensiveCall = c.defence;
    Game.OffensePlayCall = c.call;
    Game.YardsToGoal = 80;
    RunWorkingValues v = w;
    v.WorkingAverage = c.average;
    v.LongRunLimit = 60;
    RunOutcomeModelStage(v);
    EXPECT_GE(Formulas.BreakawayChance, 1) << c.call << c.defence;
    EXPECT_LE(Formulas.BreakawayChance, 35) << c.call << c.defence;
    // Below a gain of 65 % the chance is also held to half the gain, rounded half to even but at
    // least 1: a gain of 61 allows 30.
    if (Formulas.RunGainPercent < 65) {
      EXPECT_LE(Formulas.BreakawayChance, std::max<long long>(RoundEven(0.5 * Formulas.RunGainPercent), 1))
          << c.call << c.defence;
    }
  }
  // A big-play back against man coverage with too few deep defenders is held at the ceiling.
  Game.YardsToGoal = 50;
  League.SlotPlayerTraits[1][5].Breakaway = 10;
  League.SlotPlayerTraits[1][5].ShortYardage = 10;
  League.OffenseLineups[1][3][2] = 6;  // a blocking back beside him
  League.SlotPlayerRatings[1][6].RunBlocking = 4;
  Game.DefensiveCall = "BASIC";
  Game.OffensePlayCall = "SWEEP";
  Game.CoverageType = "MAN";
  Game.CoverDeepRemainder = -3;
  RunWorkingValues v = w;
  v.WorkingAverage = 5;
  v.LongRunLimit = 60;
  RunOutcomeModelStage(v);
  // Checked first because a gain under 65 would bring in the half-gain limit, at most 32, and the
  // 35 below could not be reached.
  EXPECT_GE(Formulas.RunGainPercent, 70);
  EXPECT_EQ(Formulas.BreakawayChance, 35);
}

TEST_F(RunStagesTest, AKneelEndsWithoutGainOrFirstDown) {
  Game.OffensePlayCall = "QBKNEEL";
  RunWorkingValues v = w;
  RunOutcomeModelStage(v);
  // A kneel replaces the 4.5 handed in with fixed results, and no chance of a breakaway is left
  // for the class draw.
  EXPECT_EQ(Formulas.RunGainPercent, 0);
  EXPECT_EQ(Formulas.RunFirstDownPercent, 0);
  EXPECT_EQ(Formulas.BreakawayChance, 0);
  EXPECT_DOUBLE_EQ(v.WorkingAverage, -1);
  EXPECT_DOUBLE_EQ(Formulas.RunMedianGain, -0.7);
  EXPECT_DOUBLE_EQ(Formulas.RunAverageGain, -1);
  EXPECT_DOUBLE_EQ(Formulas.LastRunAverageGain, -1);
}

TEST_F(RunStagesTest, ASneakByAReceiverStartsFromTheQuarterbacksBase) {
  auto gain = [this](const char* label, int carried) {
    // The stage is given a different leftover each time. The receiver with 3 and the tight end
    // with 97 still match the quarterback with 50, so the base must be set afresh and not added to
    // the old value.
    Formulas.RunGainPercent = carried;  // left by an earlier evaluation
    Game.OffensePlayCall = "QBSNEAK";
    RunWorkingValues v = w;
    v.RunnerSlotPosition = label;
    RunOutcomeModelStage(v);
    return Formulas.RunGainPercent;
  };
  const int quarterback = gain("QB", 50);
  EXPECT_EQ(gain("WR", 3), quarterback);
  EXPECT_EQ(gain("TE", 97), quarterback);
  EXPECT_GT(gain("RB", 50), quarterback);
}

TEST_F(RunStagesTest, FirstAndGoalAtTheOneStartsFromTheGainChance) {
  Game.YardsToGo = 1;
  Game.YardsToGoal = 1;
  Game.OffensePlayCall = "DIVE";
  RunWorkingValues v = w;
  RunOutcomeModelStage(v);
  const double G = Formulas.RunGainPercent;
  EXPECT_GT(G, 0);
  EXPECT_LE(Formulas.TouchdownChance, 0.95 * G);
  // With one yard to both the marker and the goal, a first down is a touchdown, so its percentage
  // has to be the rounded touchdown chance.
  EXPECT_EQ(Formulas.RunFirstDownPercent, RoundEven(Formulas.TouchdownChance));
}

TEST(RunDistanceChance, NormalGainsWithoutSpreadAreAStep) {
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  RunDistanceModel m;
  m.GainPercent = 80;
  m.WorkingAverage = 1;  // 100 x 1 / 80 = 1.25: the spread is 0
  m.LongRunLimit = 0;
  m.CarriesPerGame = 20;
  m.CappedCarriesPerGame = 20;
  struct Case { double distance; double chance; };
  // With no spread the chance is a step at 1.25 yards: the full 80 % reach that distance, itself
  // included, and none go further. The zero spread must not lead to infinity or NaN.
  for (const Case& c : {Case{1, 80}, Case{1.25, 80}, Case{1.5, 0}, Case{2, 0}}) {
    const double p = RunDistanceChance(c.distance, true, m);
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_DOUBLE_EQ(p, c.chance) << c.distance;
  }
  EXPECT_TRUE(std::isfinite(RunDistanceChance(30, false, m)));
}

TEST(RunDistanceChance, FartherDistancesAreLessLikely) {
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 50;
  RunDistanceModel m;
  m.GainPercent = 80;
  m.WorkingAverage = 4.5;
  m.LongRunLimit = 40;
  m.BreakawayChance = 6;
  m.LongGainCenter = 12;
  m.LossYards = -1.5;
  m.CarriesPerGame = 20;
  m.CappedCarriesPerGame = 20;
  // 101 lies above any percentage, so the first distance passes; after that each chance has to be
  // strictly below the one before.
  double last = 101;
  for (double d : {2.0, 5.0, 10.0, 20.0, 50.0}) {
    const double p = RunDistanceChance(d, false, m);
    EXPECT_LT(p, last) << d;
    EXPECT_GE(p, 0) << d;
    last = p;
  }
}

TEST_F(RunStagesTest, AnEstimateClearsTheNextPlayListRowNote) {
  // The estimate belongs to row PlayListRowCount + 1, so with 4 rows the note in row 5 is cleared
  // and the one in row 4 stays.
  GameWindow.PlayListRowCount = 4;
  GameWindow.AnalysisRowNotes[5] = "old";
  GameWindow.AnalysisRowNotes[4] = "kept";
  RunWorkingValues v = w;
  RunOutcomeModelStage(v);
  EXPECT_EQ(GameWindow.AnalysisRowNotes[5], "");
  EXPECT_EQ(GameWindow.AnalysisRowNotes[4], "kept");
  GameWindow.PlayListRowCount = MaxAnalysisRows;  // a full list: no row past the end
  RunOutcomeModelStage(v);
  // A real snap leaves the notes alone.
  GameWindow.PlayListRowCount = 4;
  GameWindow.AnalysisRowNotes[5] = "old";
  Game.PlayAnalysisActive = 0;
  v = w;
  RunOutcomeModelStage(v);
  EXPECT_EQ(GameWindow.AnalysisRowNotes[5], "old");
}

// ---- Special runs and late adjustments ------------------------------------------------------

TEST_F(RunStagesTest, AFakeKickRunStopsShortOfTheGoalLine) {
  Game.PlayAnalysisActive = 0;
  Game.YardsToGoal = 20;
  struct Case { const char* call; double yards; int roll; double expected; };
  // A fake that reaches the goal is set to YardsToGoal less a roll of ten: 20 - 1 = 19, 20 - 10 =
  // 10, 20 - 4 = 16. At 19.5 the line is not reached and nothing is drawn, which the table marks
  // with roll 0.
  const Case cases[] = {{"FAKERUN", 20, 1, 19},         {"FAKERUN-HOLDER", 45, 10, 10},
                        {"FAKERUN-KICKER", 25, 4, 16}, {"FAKERUN", 19.5, 0, 19.5}};
  for (const Case& c : cases) {
    Game.OffensePlayCall = c.call;
    RunWorkingValues v = w;
    v.RunYards = c.yards;
    test::ScriptedDiceScope dice;
    if (c.roll != 0) dice->ExpectRoll(10, c.roll);
    RunSpecialCallYards(v);
    EXPECT_DOUBLE_EQ(v.RunYards, c.expected) << c.call << " " << c.yards;
  }
}

TEST_F(RunStagesTest, SpecialCallsHaveTheirOwnYardage) {
  Game.PlayAnalysisActive = 0;
  Game.YardsToGoal = 30;
  struct Case { const char* call; double yards; double expected; };
  // SCRAMBLE turns a loss of 4 into a gain of 1, DIVE holds a loss at 1 and TRAP at 2, though a
  // gain of 5 on a TRAP is left alone. TAKESAFETY ignores the yards: 30 - 100 - 1 = -71, one yard
  // behind the own goal line.
  const Case cases[] = {{"SCRAMBLE", -4, 1}, {"DIVE", -3, -1},   {"TRAP", -3, -2},        {"TRAP", 5, 5},
                        {"TAKESAFETY", 7, -71}, {"BOOTLEG", -9, -9}};
  for (const Case& c : cases) {
    Game.OffensePlayCall = c.call;
    RunWorkingValues v = w;
    v.RunYards = c.yards;
    test::ScriptedDiceScope dice;  // none of these draws
    RunSpecialCallYards(v);
    EXPECT_DOUBLE_EQ(v.RunYards, c.expected) << c.call;
  }
  // A kneel loses a yard four times in five.
  Game.OffensePlayCall = "QBKNEEL";
  // 4 and 5 are the two sides of the boundary, and the 3 yards handed in do not matter.
  for (int roll : {4, 5}) {
    RunWorkingValues v = w;
    v.RunYards = 3;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(5, roll);
    RunSpecialCallYards(v);
    EXPECT_DOUBLE_EQ(v.RunYards, roll < 5 ? -1 : 0);
  }
}

// The draws of the late adjustments for a 6-yard loss from the offence's 4 that nothing else
// changes, up to the end-zone roll.
void ScriptQuietLateDraws(ScriptedDice& d) {
  // The list follows the order in which RunLateAdjustmentStage draws. A new, dropped or moved draw
  // there has to be matched here, even if it changes no yards.
  d.ExpectRoll(20, 20);                                        // no extra loss
  d.ExpectRoll(20, 1);                                         // no long-run bonus
  d.ExpectRoll(2, 1);                                          // no goal-line reach
  d.ExpectRoll(10, 1);                                         // his long run is not modest
  d.ExpectRoll(2, 2);                                          // no early-era score
  d.ExpectRoll(10, 1);                                         // no scorer's run
  d.ExpectUniform(0.9).ExpectRoll(100, 100);                   // home-run odds ...
  d.ExpectRoll(50, 50).ExpectRoll(50, 1).ExpectRoll(50, 1).ExpectRoll(50, 1).ExpectRoll(50, 1);
  d.ExpectRoll(5, 1).ExpectUniform(0.5);
  d.ExpectRoll(20, 1).ExpectRoll(10, 1).ExpectRoll(40, 1);     // ... set to 0 far from goal
  d.ExpectRoll(15000, 15000);
  d.ExpectRoll(300, 2);                                        // no misdirection break
}

TEST_F(RunStagesTest, ALossIntoTheEndZoneIsMostlyHeldAtTheOne) {
  Game.PlayAnalysisActive = 0;
  Game.YardsToGoal = 96;
  Formulas.RunGainPercent = 70;
  struct Case { int endZoneRoll; double yards; int final; const char* safety; };
  // From 96 out a loss of 6 would end 2 yards deep. Rolls 1 and 9 hold it at -3, the 1-yard line;
  // roll 10 lets the -6 stand, and RunFinalStage then cuts it to 96 - 100 = -4 and scores the
  // safety.
  for (const Case& c : {Case{9, -3, -3, "N"}, Case{1, -3, -3, "N"}, Case{10, -6, -4, "Y"}}) {
    Game.SafetyScored = "N";
    RunWorkingValues v = w;
    v.RunYards = -6;
    test::ScriptedDiceScope dice;
    ScriptQuietLateDraws(*dice);
    dice->ExpectRoll(10, c.endZoneRoll);
    dice->ExpectRoll(10, 1);  // not stopped at the 1
    RunLateAdjustmentStage(v);
    EXPECT_DOUBLE_EQ(v.RunYards, c.yards) << c.endZoneRoll;
    dice->ExpectUniform(0.5);  // the random rounding
    EXPECT_EQ(RunFinalStage(v), c.final) << c.endZoneRoll;
    EXPECT_EQ(Game.SafetyScored, c.safety) << c.endZoneRoll;
    dice->Finish();
  }
}

TEST_F(RunStagesTest, TakingASafetyAndTheWrongWayAlwaysEndInTheEndZone) {
  Game.PlayAnalysisActive = 0;
  Formulas.RunGainPercent = 0;
  for (const char* call : {"TAKESAFETY", "WRONGWAY"}) {
    for (int seed = 1; seed <= 40; ++seed) {
      SeedRandom(seed);
      Game.OffensePlayCall = call;
      // Seeds 1 to 40 give distances from 61 to 100, so the runs have to end between -39 and 0. At
      // 100 the ball is already on the own goal line and 0 yards count as a safety.
      Game.YardsToGoal = 60 + seed;
      Game.SafetyScored = "N";
      RunWorkingValues v = w;
      v.RunYards = seed % 7;
      RunLateAdjustmentStage(v);
      EXPECT_DOUBLE_EQ(v.RunYards, Game.YardsToGoal - 100) << call << seed;
      RunFinalStage(v);
      EXPECT_EQ(Game.SafetyScored, "Y") << call << seed;
    }
  }
}

TEST_F(RunStagesTest, KneelsAndSneaksStayShort) {
  Game.PlayAnalysisActive = 0;
  Formulas.RunGainPercent = 90;
  Formulas.RunLossPercent = 4;
  for (const char* call : {"QBKNEEL", "OVERTOP", "QBSNEAK", "PUSH"}) {
    for (int seed = 1; seed <= 60; ++seed) {
      SeedRandom(seed);
      Game.OffensePlayCall = call;
      RunWorkingValues v = w;
      // Eight yards lie above the limits checked below, so a call that missed its cap would be
      // noticed.
      v.RunYards = 8;
      RunLateAdjustmentStage(v);
      const std::string c = call;
      if (c == "QBKNEEL") {
        EXPECT_TRUE(v.RunYards == 0 || v.RunYards == -1) << seed << " " << v.RunYards;
      } else if (c == "OVERTOP") {
        EXPECT_LE(v.RunYards, 2) << seed;
      } else {
        EXPECT_LE(v.RunYards, 5) << c << seed;
      }
    }
  }
}

TEST_F(RunStagesTest, OnlyAGameHasBustedHandoffsAndGoalLinePushes) {
  Game.PlayAnalysisActive = 0;
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][5];
  real.RushTouchdowns = 20;  // a scorer: his push reaches well past the goal line
  Game.DefenseRunPoints = 39;
  Game.YardsToGoal = 3;
  Game.YardsToGo = 3;
  Formulas.RunGainPercent = 70;
  League.OffenseLineups[1][3][6] = 8;  // the quarterback who may keep the ball
  League.SlotPlayerIds[1][8].Age = 30;
  // Counts over 1500 snaps how often the run reaches the goal 3 yards away and how often the call
  // is changed. Both counters are reset on entry, so the two runs can share the same variables.
  auto run = [](const char* session, int& pushes, int& busted) {
    Session.GameSessionActive = session;
    pushes = busted = 0;
    for (int seed = 1; seed <= 1500; ++seed) {
      // Both sessions use the same seeds, so a difference in the counts comes from the session
      // flag.
      SeedRandom(seed);
      // The stage may change call, carrier and odds, so all three are put back before each snap;
      // otherwise one busted play would spoil those after it.
      Game.OffensePlayCall = "INSIDE RUN";
      Game.BallCarrier = 5;  // a busted play hands the ball to another player
      Game.BustedPlayOdds = 0;
      RunWorkingValues v;
      v.WorkingAverage = 4.5;
      v.RunYards = 1;
      v.RunnerSlotPosition = "RB";
      RunLateAdjustmentStage(v);
      if (v.RunYards >= Game.YardsToGoal) ++pushes;
      if (Game.OffensePlayCall != "INSIDE RUN") ++busted;
      if (std::string(session) != "Y") {
        EXPECT_EQ(Game.BustedPlayOdds, 0);
      }
    }
  };
  int pushes = 0, busted = 0;
  run("N", pushes, busted);
  EXPECT_EQ(busted, 0);
  // At most 15 of 1500 is 1 %. Inside a game at least 400, more than a quarter, must get there
  // from the same 1-yard start.
  EXPECT_LE(pushes, 15);
  run("Y", pushes, busted);
  EXPECT_GE(busted, 1);
  EXPECT_GE(pushes, 400);
}

}  // namespace
}  // namespace gv
