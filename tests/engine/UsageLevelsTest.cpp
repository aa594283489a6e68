#include <gtest/gtest.h>

#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/UsageLevels.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A pro team of 2025 in slot 1 and its opponent in slot 2; the player worked on is roster
// slot 5 of slot 1, a back with 200 real carries in 16 games and nothing else.
class UsageLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLeagueEraTable();
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(10 + s);
      League.SlotTeam[s].SeasonYear = 2025;
      League.SlotTeam[s].TeamType = "P";
    }
    PlayerIdentity& id = League.SlotPlayerIds[1][5];
    id.TeamNumber = 11;
    id.OffensePosition = "RB   ";
    Real().Games = 16;
    Real().RushAttempts = 200;
    Real().RushYards = 900;
    Real().RushLong = 40;
    LeagueRules.GameFatigue = 1;
    LeagueRules.GameUsageLevels[1] = 4;  // 5, 10 and 15 percent of the real total in a game
    LeagueRules.GameUsageLevels[2] = 9;
    LeagueRules.GameUsageLevels[3] = 14;
    League.CurrentTeamSlot = 1;
    League.CurrentPlayerIndex = 5;
  }
  static PlayerSeasonStats& Real() { return League.SlotPlayerStats[RealStatSet][1][5]; }
  static PlayerSeasonStats& Replay() { return League.SlotPlayerStats[ReplayStatSet][1][5]; }
  static PlayerSeasonStats& Today() { return League.SlotPlayerStats[GameStatSet][1][5]; }
  static int Runner() { return League.RunnerUsageLevel[1][5]; }
  static int Receiver() { return League.ReceiverUsageLevel[1][5]; }
  static int Passer() { return League.PasserUsageLevel[1][5]; }
};

TEST_F(UsageLevelsTest, GameCarriesRaiseTheRunnerLevelPastEachShareOfHisRealCarries) {
  struct Case { int16_t gameCarries; int level; };
  const Case cases[] = {{0, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {30, 2}, {31, 3}, {60, 3}};
  for (const Case& c : cases) {
    League.RunnerUsageLevel[1][5] = 0;
    Today().RushAttempts = c.gameCarries;
    ComputeUsageTriggerLevels();
    EXPECT_EQ(Runner(), c.level) << c.gameCarries << " game carries";
    EXPECT_EQ(Formulas.RushUsageTriggers[1], 10 - c.gameCarries) << c.gameCarries;
    EXPECT_EQ(Formulas.RushUsageTriggers[2], 20 - c.gameCarries) << c.gameCarries;
    EXPECT_EQ(Formulas.RushUsageTriggers[3], 30 - c.gameCarries) << c.gameCarries;
    EXPECT_EQ(League.CurrentStatSet, RealStatSet);
  }
}

TEST_F(UsageLevelsTest, TheRunnerLevelOnlyRisesButTheReceiverLevelIsSetAnew) {
  League.RunnerUsageLevel[1][5] = 2;
  League.ReceiverUsageLevel[1][5] = 2;
  Real().Receptions = 40;
  Today().RushAttempts = 11;  // level 1 by the ratio
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Runner(), 2);
  EXPECT_EQ(Receiver(), 0);
  EXPECT_EQ(Formulas.PriorRushUsageLevel, 2);
}

TEST_F(UsageLevelsTest, UnprovenPlayersAreAtMajorUsageOnceTheyAreUsed) {
  // One real catch and one in this game: major, unless the receivers' allowance covers him.
  Real().Receptions = 1;
  Today().Receptions = 1;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Receiver(), 3);
  EXPECT_EQ(Formulas.CatchUsageTriggers[1], -1);

  LeagueRules.MinimumWrGame = 1;
  League.ReceiverUsageLevel[1][5] = 0;
  Today().Receptions = 2;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Receiver(), 0);
  Today().Receptions = 3;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Receiver(), 3);

  // A back with 9 real pass attempts is a major-usage passer whenever game usage is on; a
  // quarterback is not.
  Real().PassAttempts = 9;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Passer(), 3);
  League.PasserUsageLevel[1][5] = 0;
  League.SlotPlayerIds[1][5].OffensePosition = "QB";
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Passer(), 0);
}

TEST_F(UsageLevelsTest, TheBacksAllowanceSkipsTheFirstFourGameCarries) {
  LeagueRules.MinimumRbGame = 1;
  Real().RushAttempts = 20;  // 5 % of 20 is one carry
  struct Case { int16_t gameCarries; int level; };
  for (const Case& c : {Case{4, 0}, Case{5, 3}}) {
    League.RunnerUsageLevel[1][5] = 0;
    Today().RushAttempts = c.gameCarries;
    ComputeUsageTriggerLevels();
    EXPECT_EQ(Runner(), c.level) << c.gameCarries;
  }
  // The allowance raises every game trigger to 5 carries.
  EXPECT_EQ(Formulas.RushUsageTriggers[1], 0);
}

TEST_F(UsageLevelsTest, AGameExemptionAboveHisRealCarriesPerGameLeavesTheLevel) {
  Today().RushAttempts = 40;
  struct Case { uint8_t exemption; int level; int32_t trigger; };
  // 200 carries in 16 games is 12.5 a game.
  const Case cases[] = {{0, 3, -30}, {12, 0, NoUsageLimit}, {13, 3, -30}};
  for (const Case& c : cases) {
    League.RunnerUsageLevel[1][5] = 0;
    LeagueRules.RushingGameUsage = c.exemption;
    ComputeUsageTriggerLevels();
    EXPECT_EQ(Runner(), c.level) << int(c.exemption);
    EXPECT_EQ(Formulas.RushUsageTriggers[1], c.trigger) << int(c.exemption);
  }
}

TEST_F(UsageLevelsTest, SeasonTriggersCountTheReplaySeasonAndStopInAnExhibition) {
  LeagueRules.GameFatigue = 0;
  LeagueRules.SeasonUsage = 1;
  LeagueRules.SeasonUsageLevels[1] = 99;   // 100 % of the real season
  LeagueRules.SeasonUsageLevels[2] = 109;  // 110 %
  LeagueRules.SeasonUsageLevels[3] = 119;  // 120 %
  Replay().RushAttempts = 190;
  Today().RushAttempts = 5;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Formulas.RushUsageTriggers[1], 5);
  EXPECT_EQ(Formulas.RushUsageTriggers[2], 25);
  EXPECT_EQ(Formulas.RushUsageTriggers[3], 45);
  EXPECT_EQ(Runner(), 0);

  // Past the season total the mild level is reached (q = 1 is above a trigger of -1).
  Replay().RushAttempts = 196;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Formulas.RushUsageTriggers[1], -1);
  EXPECT_EQ(Runner(), 1);

  League.RunnerUsageLevel[1][5] = 0;
  Session.GameSessionActive = "Y";
  Session.GameType = "E";
  ComputeUsageTriggerLevels();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Formulas.RushUsageTriggers[k], NoUsageLimit);
  EXPECT_EQ(Runner(), 0);
}

TEST_F(UsageLevelsTest, SeasonAndWeakPlayerExemptionsClearTheLevel) {
  Today().RushAttempts = 40;
  // Exempt from 4 x 50 = 200 real carries on.
  struct Case { int16_t realCarries; uint8_t exemption; int level; };
  for (const Case& c : {Case{200, 4, 0}, Case{199, 4, 3}, Case{200, 0, 3}}) {
    League.RunnerUsageLevel[1][5] = 0;
    Real().RushAttempts = c.realCarries;
    LeagueRules.RushingSeasonUsage = c.exemption;
    ComputeUsageTriggerLevels();
    EXPECT_EQ(Runner(), c.level) << c.realCarries << " " << int(c.exemption);
  }
  LeagueRules.RushingSeasonUsage = 0;
  Real().RushAttempts = 200;

  // A weak runner: below every one of the four marks.
  LeagueRules.UsageExemptions = 4.6;  // 900 / 200 = 4.5 yards a carry
  LeagueRules.ExemptBlockRun = 3;
  LeagueRules.ExemptLongRun = 41;
  LeagueRules.ExemptShortRate = 5;
  League.SlotPlayerRatings[1][5].RunBlocking = 2;
  League.SlotPlayerTraits[1][5].ShortYardage = 4;
  League.RunnerUsageLevel[1][5] = 0;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Runner(), 0);
  EXPECT_EQ(Formulas.RushUsageTriggers[1], NoUsageLimit);
  // At one of the marks he is no longer weak.
  LeagueRules.ExemptLongRun = 40;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Runner(), 3);
}

TEST_F(UsageLevelsTest, SeasonFrameFollowsTheEraTeamTypeAndGamesPlayed) {
  struct Case { const char* type; int16_t year; int played; uint8_t playoff; double games; double pace; };
  const Case cases[] = {
      {"P", 2025, 16, 0, 17, 1.0},       {"P", 2025, 17, 0, 17, 18.0 / 17},
      {"C", 2025, 0, 0, 12, 1.0},        {"C", 1946, 0, 0, 9, 1.0},
      {"P", 2025, 2, 1, 17, 20.0 / 17},  {"P", 2025, 0, 1, 17, 18.0 / 17},
  };
  LeagueRules.SeasonLength = 17;
  for (const Case& c : cases) {
    TeamRecord& team = League.SlotTeam[2];
    team.TeamType = c.type;
    team.SeasonYear = c.year;
    team.Wins = static_cast<uint8_t>(c.played);
    team.Losses = 0;
    team.Ties = 0;
    LeagueRules.PlayoffModule = c.playoff;
    ComputeUsageTriggerLevels();  // the player is on side 1; both sides are framed
    EXPECT_EQ(League.RealSeasonGames[2], c.games) << c.type << c.year;
    EXPECT_DOUBLE_EQ(League.UsagePaceFactor[2], c.pace) << c.type << c.year << " " << c.played;
  }
}

TEST_F(UsageLevelsTest, ASeasonYearOutsideTheTableIsRewrittenTo2006) {
  struct Case { int16_t year; int16_t after; };
  for (const Case& c : {Case{1918, 2006}, Case{1919, 1919}, Case{2100, 2100}, Case{2101, 2006}}) {
    League.SlotTeam[2].SeasonYear = c.year;
    ComputeUsageTriggerLevels();
    EXPECT_EQ(League.SlotTeam[2].SeasonYear, c.after) << c.year;
  }
}

TEST_F(UsageLevelsTest, APlayerNotOnTheSlotsTeamOrAnOddSlotChangesNothing) {
  Today().RushAttempts = 40;
  League.SlotTeam[1].SeasonYear = 1800;
  struct Case { int slot; int player; uint8_t teamNumber; };
  const Case cases[] = {{1, 5, 12}, {1, 5, 0}, {3, 5, 11}, {0, 5, 11}, {1, 0, 11}, {1, 101, 11}};
  for (const Case& c : cases) {
    League.SlotPlayerIds[1][5].TeamNumber = c.teamNumber;
    League.CurrentTeamSlot = c.slot;
    League.CurrentPlayerIndex = c.player;
    ComputeUsageTriggerLevels();
    EXPECT_EQ(Runner(), 0) << c.slot << " " << c.player;
    EXPECT_EQ(League.RealSeasonGames[1], 0) << c.slot << " " << c.player;
    EXPECT_EQ(League.SlotTeam[1].SeasonYear, 1800);
  }
  // An empty team slot holds nobody, not even an empty roster slot.
  League.SlotTeamNumber[1] = 0;
  League.SlotPlayerIds[1][5].TeamNumber = 0;
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = 5;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(League.RealSeasonGames[1], 0);
}

TEST_F(UsageLevelsTest, PriorLevelsAreThePlayersOwnWhenGameUsageIsOff) {
  // The last player computed was at major usage; the next one, with game usage off, must not
  // inherit his floor.
  Today().RushAttempts = 40;
  ComputeUsageTriggerLevels();
  ASSERT_EQ(Formulas.PriorRushUsageLevel, 3);
  LeagueRules.GameFatigue = 0;
  LeagueRules.SeasonUsage = 1;
  LeagueRules.SeasonUsageLevels[1] = 99;
  LeagueRules.SeasonUsageLevels[2] = 109;
  LeagueRules.SeasonUsageLevels[3] = 119;
  League.SlotPlayerIds[1][6] = League.SlotPlayerIds[1][5];
  League.SlotPlayerStats[RealStatSet][1][6] = Real();
  League.CurrentPlayerIndex = 6;
  ComputeUsageTriggerLevels();
  EXPECT_EQ(Formulas.PriorRushUsageLevel, 0);
  EXPECT_EQ(League.RunnerUsageLevel[1][6], 0);
}

// ---- Play tendency ------------------------------------------------------------------------

class PlayTendencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLeagueEraTable();
    League.SlotTeam[1].SeasonYear = 2025;
    League.SlotTeam[1].TeamType = "P";
    Game.OffenseSide = 1;
    Formulas.TrackerFactor = 1;
  }
  static PlayTracker& Offence() { return Formulas.Trackers[1]; }
};

TEST_F(PlayTendencyTest, RunCallsRiseByTheirCountAgainstTheThreshold) {
  struct Case { int plays; int runs; int sweeps; int level; };
  const Case cases[] = {
      // 24 plays, 16 runs: T = 11, lowered to 9.5 once sweeps pass half the runs; halves
      // round to even (round(10.5) = 10, round(12.5) = 12).
      {24, 16, 3, 0}, {24, 16, 8, 0}, {24, 16, 9, 2}, {24, 16, 10, 2}, {24, 16, 11, 3},
      // 30 plays, all runs: T = 13, never lowered.
      {30, 30, 11, 0}, {30, 30, 12, 1}, {30, 30, 13, 2}, {30, 30, 14, 2}, {30, 30, 15, 3},
      // 30 plays, 20 runs, 11 sweeps: T = 11.5, round(12.5) = 12 gives 2; 3 needs 14.
      {30, 20, 11, 2}, {30, 20, 12, 2}, {30, 20, 13, 3},
      // No run yet: nothing to judge.
      {24, 0, 9, 0},
  };
  Formulas.TrackerPlayType = "SWEEP";
  for (const Case& c : cases) {
    Offence().TrackerPlays = c.plays;
    Offence().TrackerRuns = c.runs;
    Offence().TrackerRunKinds[3] = c.sweeps;
    Formulas.TrackerLevel = 9;
    ComputePlayTendencyPenalty();
    EXPECT_EQ(Formulas.TrackerLevel, c.level) << c.plays << " plays " << c.runs << " runs " << c.sweeps;
  }
}

TEST_F(PlayTendencyTest, UnjudgedAndExemptCallsGetNoLevel) {
  Offence().TrackerPlays = 24;
  Offence().TrackerRuns = 16;
  Offence().TrackerPasses = 8;
  Offence().TrackerRunKinds[3] = 11;
  for (int r = 1; r <= 5; ++r) {
    Offence().TrackerPassRoutes[r] = 20;
    for (int d = 1; d <= 5; ++d) Offence().TrackerPassDepthRoutes[r][d] = 20;
  }
  Formulas.TrackerPassRoute = "OUT";
  for (const char* call : {"BOMB", "SCREEN", "DIVE", ""}) {
    Formulas.TrackerPlayType = call;
    Game.RunPlayPercent = -1;
    ComputePlayTendencyPenalty();
    EXPECT_EQ(Formulas.TrackerLevel, 0) << call;
    EXPECT_EQ(Game.RunPlayPercent, -1) << call;
  }
  Formulas.TrackerPlayType = "SWEEP";
  Game.TrackerExempt = 1;
  ComputePlayTendencyPenalty();
  EXPECT_EQ(Formulas.TrackerLevel, 0);
  Game.TrackerExempt = 0;
  ComputePlayTendencyPenalty();
  EXPECT_EQ(Formulas.TrackerLevel, 3);
}

TEST_F(PlayTendencyTest, PassesAreJudgedByDepthAndRouteThenByRouteAlone) {
  // The team's own run share pushes the expected share to its limit of 60, so e = 0.
  Game.TeamRunPercent[1] = 200;
  Offence().TrackerPlays = 30;
  Offence().TrackerPasses = 10;
  Formulas.TrackerPlayType = "SHORT";
  Formulas.TrackerPassRoute = "OUT";
  struct Case { int depthRoute; int route; int level; };
  const Case cases[] = {
      // T = Int(3 + 30 x 0.25) = 10, lowered to 8.5 at 9 of 10 passes.
      {9, 9, 2}, {6, 6, 0},
      // By route alone: T = Int(3 + 30 x 0.45) = 16.
      {0, 15, 1}, {0, 16, 2}, {0, 14, 0}, {0, 18, 3},
  };
  for (const Case& c : cases) {
    Offence().TrackerPassDepthRoutes[5][2] = c.depthRoute;
    Offence().TrackerPassRoutes[5] = c.route;
    ComputePlayTendencyPenalty();
    EXPECT_EQ(Formulas.TrackerLevel, c.level) << c.depthRoute << " " << c.route;
    EXPECT_EQ(Game.RunPlayPercent, 60);
  }
  Game.TeamRunPercent[1] = -200;
  ComputePlayTendencyPenalty();
  EXPECT_EQ(Game.RunPlayPercent, 40);
  // An unknown route is not judged.
  Formulas.TrackerPassRoute = "WHEEL";
  Offence().TrackerPassRoutes[5] = 30;
  ComputePlayTendencyPenalty();
  EXPECT_EQ(Formulas.TrackerLevel, 0);
}

TEST_F(PlayTendencyTest, BeforeTheGameIsPreparedTheFactorCountsAsOne) {
  Formulas.TrackerFactor = 0;
  Game.OffenseSide = 0;
  Offence().TrackerPlays = 24;
  Offence().TrackerRuns = 16;
  Offence().TrackerRunKinds[3] = 11;
  Formulas.TrackerPlayType = "SWEEP";
  ComputePlayTendencyPenalty();
  EXPECT_EQ(Formulas.TrackerLevel, 3);
}

}  // namespace
}  // namespace gv
