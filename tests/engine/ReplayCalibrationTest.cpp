// The replay calibration of the game preparation: the league and game tests that allow it,
// the scan of every roster in use into slot 3, the category sums and the corrections drawn
// from them, with their scale, era factor, conditions and clamps.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/ProgramState.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFileBytes.h"
#include "league/TeamFiles.h"
#include "platform/Dice.h"
#include "platform/FileStamp.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "../league/RecordBytes.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

constexpr int Staging = 3;  // the scan's own slot; rosters are built there and written out
constexpr int TeamsInUse = 3;

struct Corrections {
  double run, inside, outside, completion, interception, sack, passYards, intReturn, puntReturn, kickReturn,
      puntDistance, fieldGoal;
};

Corrections Current() {
  const GameState& g = Game;
  return {g.ReplayRunAdjust,        g.ReplayInsideRunAdjust,          g.ReplayOutsideRunAdjust,
          g.ReplayCompletionAdjust, g.ReplayInterceptionAdjust,       g.ReplaySackAdjust,
          g.ReplayPassYardsAdjust,  g.ReplayInterceptionReturnAdjust, g.ReplayPuntReturnAdjust,
          g.ReplayKickoffReturnAdjust, g.ReplayPuntDistanceAdjust,    g.ReplayFieldGoalAdjust};
}

bool AllZero(const Corrections& c) {
  for (double v : {c.run, c.inside, c.outside, c.completion, c.interception, c.sack, c.passYards, c.intReturn,
                   c.puntReturn, c.kickReturn, c.puntDistance, c.fieldGoal})
    if (v != 0) return false;
  return true;
}

// One roster player: his team number, rushing style and his real (set 1) and replay (set 2)
// lines, filled by the test.
struct RosterPlayer {
  int team = 0;
  std::string style;
  std::function<void(PlayerSeasonStats& real, PlayerSeasonStats& replay)> lines;
};

// A league of three teams in use (1990 pros), team 4 of the fixture league left out of use
// with its own roster still on disk. Slot 1 holds team 1 (the visitors), slot 2 team 2.
class ReplayCalibration : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeagueEraTable();
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
    for (int t = 1; t <= TeamsInUse; ++t) {
      League.TeamCityNames[t] = "City " + std::to_string(t);
      SetLeagueTeam(t, 1990, "P");
      WriteTeamsRecord(t, 5);
    }
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s);
      League.SlotTeam[s].SeasonYear = 1990;
      League.SlotTeam[s].TeamType = "P";
      League.SlotTeam[s].Wins = 5;
    }
    LeagueRules.GameEra = 0;
    LeagueRules.PlayoffModule = 0;
    WriteStandardRosters();
  }

  // A fresh program state and league, for the next case of a table.
  void Restart() {
    ResetProgramState();
    SetUp();
  }

  static void SetLeagueTeam(int t, int year, const char* type) {
    League.LeagueTeams[t].SeasonYear = static_cast<int16_t>(year);
    League.LeagueTeams[t].TeamType = type;
    League.LeagueTeams[t].FormatWord = 2004;
  }
  static void SetAllYears(int year) {
    for (int t = 1; t <= TeamsInUse; ++t) League.LeagueTeams[t].SeasonYear = static_cast<int16_t>(year);
    for (int s = 1; s <= 2; ++s) League.SlotTeam[s].SeasonYear = static_cast<int16_t>(year);
  }

  // Team t's TEAMS record: 5 decided games (or `games`), 720 own and 730 opponents' plays.
  static void WriteTeamsRecord(int t, int games) {
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    TeamRecord r;
    teams.ReadRecord(TeamFileRecordNumber(t), r);
    r.Wins = static_cast<uint8_t>(games);
    r.Losses = r.Ties = 0;
    r.RushAttempts = 400;
    r.PassAttempts = 300;
    r.TimesSacked = 20;
    r.RushAttemptsOpp = 380;
    r.PassAttemptsOpp = 320;
    r.TimesSackedOpp = 30;
    ASSERT_TRUE(teams.WriteRecord(TeamFileRecordNumber(t), r));
  }

  // Writes team t's roster file from the given players (roster slots 1, 2, ...) and leaves
  // the staging slot empty again.
  static void WriteRoster(int t, const std::vector<RosterPlayer>& players) {
    ClearSlotPlayerRecords(Staging);
    int p = 0;
    for (const RosterPlayer& player : players) {
      ++p;
      League.SlotPlayerIds[Staging][p].TeamNumber = static_cast<uint8_t>(player.team);
      League.SlotPlayerIds[Staging][p].RushingStyle = player.style;
      PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][Staging][p];
      PlayerSeasonStats& replay = League.SlotPlayerStats[ReplayStatSet][Staging][p];
      real.SeasonYearOffset = replay.SeasonYearOffset = 140;  // 1990
      if (player.lines) player.lines(real, replay);
    }
    ASSERT_TRUE(WriteTeamRoster(t, Staging));
    ClearSlotPlayerRecords(Staging);
  }

  // The rosters every test starts from, chosen so that each correction can be worked out
  // by hand (see the expected values of the first test):
  //  team 1: a runner (real 5.0 a carry) and a passer (real 60 %, 3.2 % picked, 4 % sacked,
  //          12 yards a catch); team 2: a returner and a kicker; team 3: a runner (real 3.0)
  //          and, in roster slot 2, a player of team 2 that the scan must pass over.
  static void WriteStandardRosters() {
    WriteTeamOneRoster(994);
    WriteOtherStandardRosters();
  }
  // Team 1's roster with its runner's replay yards (994 in the standard rosters).
  static void WriteTeamOneRoster(int16_t runnerReplayYards) {
    WriteRoster(1, {{1, "", [runnerReplayYards](auto& real, auto& replay) {
                       real.RushAttempts = 100, real.RushYards = 500;
                       replay.RushAttempts = 200, replay.RushYards = runnerReplayYards;
                     }},
                    {1, "", [](auto& real, auto& replay) {
                       real.PassAttempts = 125, real.PassCompletions = 75, real.PassInterceptions = 4;
                       real.TimesSacked = 5, real.PassYards = 900;
                       replay.PassAttempts = 200, replay.PassCompletions = 119, replay.PassInterceptions = 6;
                       replay.TimesSacked = 9, replay.PassYards = 1380;
                     }}});
  }
  static void WriteOtherStandardRosters() {
    WriteRoster(2, {{2, "", [](auto& real, auto& replay) {
                       real.Interceptions = 5, real.InterceptionYards = 60;
                       replay.Interceptions = 11, replay.InterceptionYards = 100;
                       real.PuntReturns = 10, real.PuntReturnYards = 80;
                       replay.PuntReturns = 20, replay.PuntReturnYards = 156;
                       real.KickReturns = 10, real.KickReturnYards = 220;
                       replay.KickReturns = 20, replay.KickReturnYards = 444;
                     }},
                    {2, "", [](auto& real, auto& replay) {
                       real.Punts = 10, real.PuntYards = 420;
                       replay.Punts = 20, replay.PuntYards = 820;
                       real.FieldGoalsAttempted = 10, real.FieldGoalsMade = 8;
                       replay.FieldGoalsAttempted = 20, replay.FieldGoalsMade = 15;
                     }}});
    WriteRoster(3, {{3, "", [](auto& real, auto& replay) {
                       real.RushAttempts = 50, real.RushYards = 150;
                       replay.RushAttempts = 100, replay.RushYards = 300;
                     }},
                    {2, "", [](auto& real, auto& replay) {
                       real.RushAttempts = 10, real.RushYards = 100;
                       replay.RushAttempts = 600, replay.RushYards = 0;
                     }}});
  }

  // The tracker factor's draws (two reals, then no replacement).
  static void ScriptTrackerFactor(ScriptedDiceScope& dice) {
    dice->ExpectUniform(0.5).ExpectUniform(0.5).ExpectRoll(10, 5);
  }
  // The corrections' draws for a 1970s or later visitor: full scale, era factor 1.
  static void ScriptPlainCorrections(ScriptedDiceScope& dice, int thresholdRoll = 100) {
    dice->ExpectRoll(100, thresholdRoll).ExpectRoll(4, 2).ExpectRoll(4, 2);
    dice->ExpectRoll(20, 1).ExpectRoll(20, 1).ExpectRoll(4, 3);
  }
};

TEST_F(ReplayCalibration, EveryCategoryFromTheRostersInUse) {
  ScriptedDiceScope dice;
  ScriptTrackerFactor(dice);
  ScriptPlainCorrections(dice);
  PrepareGameTeams();
  const Corrections c = Current();
  // Runs: N 300 (200 + 100; the team-2 player on team 3's file is passed over), A 1294,
  // E 200 x 5 + 100 x 3 = 1300; scale 5: 5 x 6 / 300.
  EXPECT_NEAR(c.run, 0.1, 1e-12);
  EXPECT_EQ(c.inside, 0);
  EXPECT_EQ(c.outside, 0);
  // Completions: 5 x (200 x 0.6 - 119) / 200 = 0.025, within the 0.03 of a season after 1969.
  EXPECT_NEAR(c.completion, 0.025, 1e-12);
  // Interceptions: 5 x (200 x 0.032 - 6) / 200 = 0.01.
  EXPECT_NEAR(c.interception, 0.01, 1e-12);
  // Sacks: N and A are the 9 replay sacks, E 200 x 0.04 = 8: 5 x -1 / 9, clamped.
  EXPECT_NEAR(c.sack, -0.03, 1e-12);
  // Yards a completion: 5 x (119 x 12 - 1380) / 119.
  EXPECT_NEAR(c.passYards, 5.0 * 48 / 119, 1e-12);
  // Interception returns 5 x (11 x 12 - 100) / 11, clamped to 3; punt returns
  // 5 x (160 - 156) / 20; kickoff returns 5 x (440 - 444) / 20; punting 5 x 20 / 20 clamped
  // to 2; field goals 5 x (16 - 15) / 20 clamped to 0.1.
  EXPECT_NEAR(c.intReturn, 3, 1e-12);
  EXPECT_NEAR(c.puntReturn, 1, 1e-12);
  EXPECT_NEAR(c.kickReturn, -1, 1e-12);
  EXPECT_NEAR(c.puntDistance, 2, 1e-12);
  EXPECT_NEAR(c.fieldGoal, 0.1, 1e-12);
  // Plays per team game from the TEAMS records of the teams in use only: 3 x 1450 / 30.
  EXPECT_NEAR(Game.LeaguePlaysPerGame, 145, 1e-12);
}

TEST_F(ReplayCalibration, TheScanLeavesTheLastRosterInSlotThree) {
  ScriptedDiceScope dice;
  ScriptTrackerFactor(dice);
  ScriptPlainCorrections(dice);
  PrepareGameTeams();
  // Team 3 is the last team in use (team 4 of the fixture league is not in use).
  EXPECT_EQ(League.SlotPlayerIds[Staging][1].TeamNumber, 3);
  EXPECT_EQ(League.SlotPlayerIds[Staging][2].TeamNumber, 2);  // read, though not counted
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][Staging][1].RushAttempts, 100);
  EXPECT_EQ(League.SlotPlayerIds[Staging][3].TeamNumber, 0);
}

// Every record of the staging slot's roster slots, as bytes, and their kept-records counts.
std::vector<std::vector<uint8_t>> StagingRecords() {
  std::vector<std::vector<uint8_t>> records;
  const LeagueState& L = League;
  for (int p = 1; p <= RosterSize; ++p) {
    records.push_back(EncodeRecord(L.SlotPlayerIds[Staging][p]));
    records.push_back(EncodeRecord(L.SlotPlayerStats[RealStatSet][Staging][p]));
    records.push_back(EncodeRecord(L.SlotPlayerStats[ReplayStatSet][Staging][p]));
    records.push_back(EncodeRecord(L.SlotPlayerExtraStats[ReplayStatSet][Staging][p]));
    records.push_back(EncodeRecord(L.SlotPlayerStatArrays[ReplayStatSet][Staging][p]));
    records.push_back(EncodeRecord(L.SlotPlayerRatings[Staging][p]));
    records.push_back(EncodeRecord(L.SlotPlayerTraits[Staging][p]));
    records.push_back(EncodeRecord(L.SlotPlayerUsage[Staging][p]));
    records.push_back({L.RosterSlotKeptRecords[Staging][p]});
  }
  return records;
}

// Fills every record of the staging slot with bytes no roster has.
void FillStagingWithOtherBytes() {
  LeagueState& L = League;
  for (int p = 1; p <= RosterSize; ++p) {
    auto fill = [p](auto& record, unsigned kind) {
      DecodeRecord(test::PatternBytes(PlayerRecordLength, static_cast<unsigned>(10 * p) + kind).data(), record);
    };
    fill(L.SlotPlayerIds[Staging][p], 1);
    fill(L.SlotPlayerStats[RealStatSet][Staging][p], 2);
    fill(L.SlotPlayerStats[ReplayStatSet][Staging][p], 3);
    fill(L.SlotPlayerExtraStats[ReplayStatSet][Staging][p], 4);
    fill(L.SlotPlayerStatArrays[ReplayStatSet][Staging][p], 5);
    fill(L.SlotPlayerRatings[Staging][p], 6);
    fill(L.SlotPlayerTraits[Staging][p], 7);
    fill(L.SlotPlayerUsage[Staging][p], 8);
    L.RosterSlotKeptRecords[Staging][p] = 9;
  }
}

// Rosters read for the sums alone are not read into the slot when the last roster's reading
// covers all of it; the slot must still end as if each roster passed through it in turn. An
// old last roster sets only its three records a player, so there the rosters before it
// must still leave their other records in the slot.
TEST_F(ReplayCalibration, TheSlotEndsAsIfEveryRosterWasReadIntoItInTurn) {
  struct Case {
    const char* what;
    bool lastRosterOld;
  };
  const Case cases[] = {{"last roster in the 2004 layout", false}, {"last roster in the old layout", true}};
  for (const Case& c : cases) {
    Restart();
    if (c.lastRosterOld) {
      // Team 3's identity and statistics lines at the old numbers, three records a player.
      const std::string path = LeagueFilePath(RosterFileName(3));
      std::vector<std::vector<uint8_t>> records;
      {
        RecordFile roster(path, PlayerRecordLength);
        for (int p = 1; p <= RosterSize; ++p)
          for (auto kind : {PlayerRecordKind::Identity, PlayerRecordKind::RealStats, PlayerRecordKind::ReplayStats})
            records.push_back(roster.Read(RosterRecordNumber(RosterFormat2004, p, kind)));
      }
      ASSERT_TRUE(DeleteFile(path));
      RecordFile roster(path, PlayerRecordLength);
      for (std::size_t i = 0; i < records.size(); ++i) ASSERT_TRUE(roster.Write(static_cast<int64_t>(i) + 1, records[i]));
      ASSERT_TRUE(roster.Flush());
      League.LeagueTeams[3].FormatWord = 0;
    }
    FillStagingWithOtherBytes();
    for (int t = 1; t <= TeamsInUse; ++t) {
      RecordFile roster(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
      for (int p = 1; p <= RosterSize; ++p) ReadRosterPlayer(roster, League.LeagueTeams[t].FormatWord, t, Staging, p);
    }
    const auto inTurn = StagingRecords();

    FillStagingWithOtherBytes();
    ScriptedDiceScope dice;
    ScriptTrackerFactor(dice);
    ScriptPlainCorrections(dice);
    PrepareGameTeams();
    EXPECT_NEAR(Game.ReplayRunAdjust, 0.1, 1e-12) << c.what;
    EXPECT_EQ(StagingRecords(), inTurn) << c.what;
  }
}

TEST_F(ReplayCalibration, LeaguesThatAreNotMeasured) {
  struct Case {
    std::string what;
    std::function<void()> arrange;
    bool measured;
  };
  const Case cases[] = {
      {"one season", [] {}, true},
      {"mixed seasons", [] { League.LeagueTeams[3].SeasonYear = 1991; }, false},
      {"mixed seasons, era named", [] { League.LeagueTeams[3].SeasonYear = 1991; LeagueRules.GameEra = 9; }, false},
      {"playoff module", [] { LeagueRules.PlayoffModule = 1; }, false},
      {"era of the season's decade", [] { LeagueRules.GameEra = 9; }, true},
      {"era of the decade before", [] { LeagueRules.GameEra = 8; }, false},
      {"era of the decade after", [] { LeagueRules.GameEra = 10; }, false},
      {"era 1 names no decade", [] { LeagueRules.GameEra = 1; }, true},
      {"era 11 names no decade", [] { LeagueRules.GameEra = 11; }, true},
      {"small college league", [] { for (int t = 1; t <= TeamsInUse; ++t) League.LeagueTeams[t].TeamType = "C"; }, false},
      {"college league with one pro team",
       [] { for (int t = 1; t <= 2; ++t) League.LeagueTeams[t].TeamType = "C"; }, true},
      {"visitors without a decided game", [] { League.SlotTeam[1].Wins = 0; }, false},
      {"home team without a decided game", [] { League.SlotTeam[2].Wins = 0; }, false},
      {"a team out of use has another season",
       [] { League.LeagueTeams[4].SeasonYear = 1975; League.LeagueTeams[4].TeamType = "P"; }, true},
  };
  for (const Case& c : cases) {
    Restart();
    c.arrange();
    Game.LeaguePlaysPerGame = -1;
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      if (c.measured) ScriptPlainCorrections(dice);
      PrepareGameTeams();
    }
    EXPECT_EQ(!AllZero(Current()), c.measured) << c.what;
    // Unmeasured: no roster was read and the league's plays were not counted (the pace the
    // last game measured is not kept either).
    EXPECT_EQ(League.SlotPlayerIds[Staging][1].TeamNumber, c.measured ? 3 : 0) << c.what;
    EXPECT_EQ(Game.LeaguePlaysPerGame, c.measured ? 145 : 0) << c.what;
  }
}

TEST_F(ReplayCalibration, CollegeLeagueSizeAgainstItsSeasonLength) {
  // All three teams in use are college teams; the test measures the league only when it has
  // at least half as many teams as its season has games, for seasons strictly between 1920
  // and 2050.
  const int games1990 = EraValue(Era.EraGamesPerSeason, 1, 1990);
  ASSERT_GT(games1990, 2 * TeamsInUse);
  struct Case { int year; bool measured; };
  for (const Case& c : {Case{1990, false}, Case{1920, true}, Case{2050, true}}) {
    Restart();
    SetAllYears(c.year);
    for (int t = 1; t <= TeamsInUse; ++t) League.LeagueTeams[t].TeamType = "C";
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      if (c.measured) {
        dice->ExpectRoll(100, 100).ExpectRoll(4, 2).ExpectRoll(4, 2);
        if (c.year == 1920) dice->ExpectRoll(20, 1);  // 1920 <= 1941: the oldest era factor
        else dice->ExpectRoll(20, 1).ExpectRoll(20, 1);
        dice->ExpectRoll(4, 3);
      }
      PrepareGameTeams();
    }
    EXPECT_EQ(!AllZero(Current()), c.measured) << c.year;
  }
}

TEST_F(ReplayCalibration, DefensiveLogOfEitherGameTeam) {
  // Team 2's logged defensive plays: `runs` facing a run call, `passes` a pass call (half of
  // them prevent), the rest basic; entries with a down outside 1..4 are not plays.
  struct Case { int plays, runs, passes, year; bool measured; };
  const Case cases[] = {
      {49, 0, 49, 1990, true},    // too few plays to judge
      {50, 0, 50, 1990, false},   // nothing but pass calls
      {50, 0, 50, 1949, true},    // before 1950 every log passes
      {50, 25, 5, 1990, true},    // pass share 0.1 is still normal
      {50, 25, 4, 1990, false},   // 0.08 is not
      {50, 5, 40, 1990, true},    // pass share 0.8
      {50, 5, 41, 1990, false},   // 0.82
      {50, 41, 5, 1979, true},    // mostly run calls are normal up to 1979
      {50, 41, 5, 1980, false},
      {50, 40, 5, 1980, true},    // run share 0.8
      {50, 0, 25, 1990, false},   // never a run call
      {100, 1, 25, 1990, true},   // run share 0.01
  };
  for (const Case& c : cases) {
    Restart();
    League.SlotTeam[2].SeasonYear = static_cast<int16_t>(c.year);
    ScoutingRecord& log = League.TeamDefenseScouting[2];
    log = ScoutingRecord{};
    for (int e = 1; e <= c.plays; ++e) {
      log.Entries[e].Down = static_cast<uint8_t>(1 + e % 4);
      log.Entries[e].Codes[4] = e <= c.runs ? 2 : e <= c.runs + c.passes ? (e % 2 ? 3 : 4) : 1;
    }
    // Entries that are not plays: a down of 0 and of 5, both facing a run call.
    log.Entries[c.plays + 1].Down = 5;
    log.Entries[c.plays + 1].Codes[4] = 2;
    log.Entries[c.plays + 3].Down = 0;
    log.Entries[c.plays + 3].Codes[4] = 2;
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      if (c.measured) ScriptPlainCorrections(dice);
      PrepareGameTeams();
    }
    EXPECT_EQ(!AllZero(Current()), c.measured) << c.plays << " " << c.runs << " " << c.passes << " " << c.year;
  }
}

TEST_F(ReplayCalibration, EnoughReplayRushesAgainstTheThresholdRoll) {
  // A league of 150 replay rushes is measured when 150 >= RandomRoll(100) + 100.
  WriteRoster(3, {});
  WriteRoster(1, {{1, "", [](auto& real, auto& replay) {
                     real.RushAttempts = 100, real.RushYards = 500;
                     replay.RushAttempts = 150, replay.RushYards = 744;
                   }}});
  struct Case { int roll; bool measured; };
  for (const Case& c : {Case{50, true}, Case{51, false}, Case{1, true}}) {
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      if (c.measured) {
        ScriptPlainCorrections(dice, c.roll);
      } else {
        dice->ExpectRoll(100, c.roll);
      }
      PrepareGameTeams();
    }
    // 5 x (750 - 744) / 150.
    EXPECT_NEAR(Game.ReplayRunAdjust, c.measured ? 0.2 : 0, 1e-12) << c.roll;
  }
  // 100 replay rushes are never enough: the roll's least answer asks for 101.
  WriteRoster(1, {{1, "", [](auto& real, auto& replay) {
                     real.RushAttempts = 100, real.RushYards = 500;
                     replay.RushAttempts = 100, replay.RushYards = 400;
                   }}});
  ScriptedDiceScope dice;
  ScriptTrackerFactor(dice);
  dice->ExpectRoll(100, 1);
  PrepareGameTeams();
  EXPECT_TRUE(AllZero(Current()));
}

TEST_F(ReplayCalibration, ScaleAndItsShrinkDrawnInOrder) {
  // Yards a completion (48 short over 119 catches) shows the scale: 5 x 48 / 119 at full scale.
  const double full = 5.0 * 48 / 119;
  struct Case {
    std::string what;
    std::vector<std::pair<int, int>> rolls;  // after the threshold roll
    bool shrunk;
  };
  const Case cases[] = {
      {"first 1 and more rushes in the roll", {{4, 1}, {2000, 301}}, true},
      {"first 1, rushes not below the roll, second 1", {{4, 1}, {2000, 300}, {4, 1}}, true},
      {"first 1, rushes not below the roll, second 2", {{4, 1}, {2000, 300}, {4, 2}}, false},
      {"first 2 draws no rushes roll, second 1", {{4, 2}, {4, 1}}, true},
      {"neither", {{4, 2}, {4, 2}}, false},
  };
  for (const Case& c : cases) {
    Restart();
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      dice->ExpectRoll(100, 100);
      for (const auto& [n, v] : c.rolls) dice->ExpectRoll(n, v);
      if (c.shrunk) dice->ExpectUniform(0.25);  // scale x 0.75
      dice->ExpectRoll(20, 1).ExpectRoll(20, 1).ExpectRoll(4, 3);
      PrepareGameTeams();
    }
    EXPECT_NEAR(Game.ReplayPassYardsAdjust, c.shrunk ? full * 0.75 : full, 1e-12) << c.what;
  }
}

TEST_F(ReplayCalibration, ScaleGrowsWithTheLeaguesRushesUpToTen) {
  // One runner R replay carries short of his real 5.0 a carry by R / 20 yards in all: the
  // run correction is the scale x 0.05 or so, inside the clamp of an era factor of 2.5.
  struct Case { int rushes; double scale; };
  for (const Case& c : {Case{999, 5}, Case{1000, 6}, Case{4999, 9}, Case{5000, 10}, Case{6000, 10}}) {
    Restart();
    WriteRoster(2, {});
    WriteRoster(3, {});
    const int rushes = c.rushes;
    WriteRoster(1, {{1, "", [rushes](auto& real, auto& replay) {
                       real.RushAttempts = 100, real.RushYards = 500;
                       replay.RushAttempts = static_cast<int16_t>(rushes);
                       replay.RushYards = static_cast<int16_t>(rushes * 5 - rushes / 20);
                     }}});
    SetAllYears(1930);
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      dice->ExpectRoll(100, 100).ExpectRoll(4, 2).ExpectRoll(4, 2);
      dice->ExpectRoll(20, 1).ExpectRoll(4, 3);  // 1930 <= 1941: era factor 2.5
      PrepareGameTeams();
    }
    const double gap = static_cast<double>(c.rushes / 20) / c.rushes;
    EXPECT_NEAR(Game.ReplayRunAdjust, c.scale * gap, 1e-9) << c.rushes;
  }
}

TEST_F(ReplayCalibration, EraFactorWidensTheClamps) {
  // The run correction is far above its clamp (runs a yard short each), so it shows 0.3 x J.
  WriteRoster(3, {});
  WriteRoster(1, {{1, "", [](auto& real, auto& replay) {
                     real.RushAttempts = 100, real.RushYards = 500;
                     replay.RushAttempts = 300, replay.RushYards = 1200;
                   }}});
  struct Case {
    int year;
    std::vector<std::pair<int, int>> eraRolls;
    double uniform;  // < 0: no real drawn
    double factor;
  };
  const Case cases[] = {
      {1950, {{20, 10}, {4, 3}}, -1, 2.5},          // 1950 <= 1940 + 10
      {1951, {{20, 10}, {20, 1}, {4, 3}}, -1, 2},   // 1951 <= 1950 + 1
      {1969, {{20, 1}, {20, 1}, {4, 3}}, -1, 1.5},
      {1970, {{20, 20}, {20, 19}, {4, 4}}, -1, 1},
      {1970, {{20, 20}, {20, 19}, {4, 1}}, 0.5, 1.1},  // J x (1 + 0.2 x 0.5)
      {1970, {{20, 20}, {20, 19}, {4, 2}}, 0.5, 0.9},  // J x (1 - 0.2 x 0.5)
      {1960, {{20, 19}, {20, 10}, {4, 2}}, 0.25, 2 * 0.95},
  };
  for (const Case& c : cases) {
    ClearSlotPlayerRecords(Staging);
    SetAllYears(c.year);
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      dice->ExpectRoll(100, 100).ExpectRoll(4, 2).ExpectRoll(4, 2);
      for (const auto& [n, v] : c.eraRolls) dice->ExpectRoll(n, v);
      if (c.uniform >= 0) dice->ExpectUniform(c.uniform);
      PrepareGameTeams();
    }
    EXPECT_NEAR(Game.ReplayRunAdjust, 0.3 * c.factor, 1e-12) << c.year << " " << c.factor;
  }
}

TEST_F(ReplayCalibration, CompletionClampByTheVisitorsSeason) {
  // Completions far below the real rate: the correction is the clamp, 0.05 x J up to 1969,
  // 0.03 x J after.
  WriteRoster(1, {{1, "", [](auto& real, auto& replay) {
                     real.RushAttempts = 100, real.RushYards = 500;
                     replay.RushAttempts = 300, replay.RushYards = 1500;
                   }},
                  {1, "", [](auto& real, auto& replay) {
                     real.PassAttempts = 100, real.PassCompletions = 60;
                     replay.PassAttempts = 100, replay.PassCompletions = 40;
                   }}});
  WriteRoster(3, {});
  struct Case { int year; double clamp; };
  for (const Case& c : {Case{1969, 0.05 * 1.5}, Case{1970, 0.03}}) {
    ClearSlotPlayerRecords(Staging);
    SetAllYears(c.year);
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      ScriptPlainCorrections(dice);
      PrepareGameTeams();
    }
    EXPECT_NEAR(Game.ReplayCompletionAdjust, c.clamp, 1e-12) << c.year;
  }
}

TEST_F(ReplayCalibration, SmallCategoriesKeepNoCorrection) {
  // Returns, punts and field goals need more than 10 replay uses; inside and outside runs
  // more than 50 and are set back when under 100.
  struct Case { int uses; bool corrected; };
  for (const Case& c : {Case{10, false}, Case{11, true}}) {
    Restart();
    const int uses = c.uses;
    WriteRoster(2, {{2, "", [uses](auto& real, auto& replay) {
                       real.Interceptions = 5, real.InterceptionYards = 50;
                       replay.Interceptions = static_cast<uint8_t>(uses);
                       real.PuntReturns = 5, real.PuntReturnYards = 50;
                       replay.PuntReturns = static_cast<int16_t>(uses);
                       real.KickReturns = 5, real.KickReturnYards = 100;
                       replay.KickReturns = static_cast<uint8_t>(uses);
                       real.Punts = 5, real.PuntYards = 200;
                       replay.Punts = static_cast<uint8_t>(uses);
                       real.FieldGoalsAttempted = 5, real.FieldGoalsMade = 5;
                       replay.FieldGoalsAttempted = static_cast<uint8_t>(uses);
                     }}});
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      ScriptPlainCorrections(dice);
      PrepareGameTeams();
    }
    const Corrections got = Current();
    // Every replay use fell short of the real average: the clamps.
    EXPECT_EQ(got.intReturn, c.corrected ? 3 : 0) << c.uses;
    EXPECT_EQ(got.puntReturn, c.corrected ? 2 : 0) << c.uses;
    EXPECT_EQ(got.kickReturn, c.corrected ? 2 : 0) << c.uses;
    EXPECT_EQ(got.puntDistance, c.corrected ? 2 : 0) << c.uses;
    EXPECT_NEAR(got.fieldGoal, c.corrected ? 0.1 : 0, 1e-12) << c.uses;
  }
}

TEST_F(ReplayCalibration, InsideAndOutsideRunnersByStyleAndRoll) {
  // Team 1's runner runs inside ("I"), team 3's outside ("O"); each is counted in his style's
  // category when RandomRoll(200) is below his real carries (100 and 50).
  struct Case { int insideRoll, outsideRoll; int insideRushes; bool inside, outside; };
  const Case cases[] = {
      {99, 49, 200, true, true},
      {100, 50, 200, false, false},
      {1, 1, 99, false, true},    // 99 inside carries: above 50 yet set back under 100
      {1, 1, 100, true, true},
      {1, 1, 50, false, true},
  };
  for (const Case& c : cases) {
    Restart();
    const int rushes = c.insideRushes;
    WriteRoster(1, {{1, "I", [rushes](auto& real, auto& replay) {
                       real.RushAttempts = 100, real.RushYards = 500;
                       replay.RushAttempts = static_cast<int16_t>(rushes);
                       replay.RushYards = static_cast<int16_t>(rushes * 5 - 2);
                     }}});
    WriteRoster(3, {{3, "O", [](auto& real, auto& replay) {
                       real.RushAttempts = 50, real.RushYards = 150;
                       replay.RushAttempts = 100, replay.RushYards = 299;
                     }},
                    {3, "", [](auto& real, auto& replay) {  // no style: no roll
                       real.RushAttempts = 150, real.RushYards = 450;
                       replay.RushAttempts = 100, replay.RushYards = 300;
                     }}});
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      dice->ExpectRoll(200, c.insideRoll).ExpectRoll(200, c.outsideRoll);
      ScriptPlainCorrections(dice);
      PrepareGameTeams();
    }
    EXPECT_NEAR(Game.ReplayInsideRunAdjust, c.inside ? 5.0 * 2 / rushes : 0, 1e-12) << c.insideRoll << " " << rushes;
    EXPECT_NEAR(Game.ReplayOutsideRunAdjust, c.outside ? 5.0 * 1 / 100 : 0, 1e-12) << c.outsideRoll;
  }
}

TEST_F(ReplayCalibration, DraftTeamSackExpectationAddsTheEraRate) {
  // Team 1's passer: real 4 sacks in 100 attempts, replay 8 sacks in 200. Among pros the
  // expectation is 8 (no correction); on a draft team it is half the real rate plus the
  // era's sack percent of his real season / 200.
  WriteRoster(1, {{1, "", [](auto& real, auto& replay) {
                     real.RushAttempts = 100, real.RushYards = 500;
                     replay.RushAttempts = 300, replay.RushYards = 1500;
                   }},
                  {1, "", [](auto& real, auto& replay) {
                     real.PassAttempts = 100, real.TimesSacked = 4;
                     replay.PassAttempts = 200, replay.TimesSacked = 8;
                   }}});
  const double eraPercent = EraValueNearest(Era.EraSackPercent, 1, 1990);
  ASSERT_GT(eraPercent, 0);
  struct Case { const char* type; double expected; };
  const double draftExpectation = 200 * (0.02 + eraPercent / 200);
  const double draft = std::clamp(5 * (draftExpectation - 8) / 8, -0.03, 0.03);
  for (const Case& c : {Case{"P", 0}, Case{"D", draft}}) {
    ClearSlotPlayerRecords(Staging);
    League.LeagueTeams[1].TeamType = c.type;
    {
      ScriptedDiceScope dice;
      ScriptTrackerFactor(dice);
      ScriptPlainCorrections(dice);
      PrepareGameTeams();
    }
    EXPECT_NEAR(Game.ReplaySackAdjust, c.expected, 1e-12) << c.type;
  }
  EXPECT_NE(draft, 0);
}

TEST_F(ReplayCalibration, FewLeagueGamesLeavePlaysPerGameAtZero) {
  // Three teams of one decided game each: 6 team games, under 10.
  for (int t = 1; t <= TeamsInUse; ++t) WriteTeamsRecord(t, 1);
  ScriptedDiceScope dice;
  ScriptTrackerFactor(dice);
  ScriptPlainCorrections(dice);
  Game.LeaguePlaysPerGame = 7;
  PrepareGameTeams();
  EXPECT_EQ(Game.LeaguePlaysPerGame, 0);
}

// A roster the scan counts without the slot gives what reading it into the slot gives. The last
// team's format word decides the path: with a format-2004 last roster the other rosters are
// counted from their bytes, with an old one every roster is read into slot 3. Team 3's roster
// is missing, so it holds no players under either format. Teams 1 and 2 hold players at the
// first, middle and last roster slots with every style and statistics near one rate, so that
// most corrections stay inside their clamps; players of other teams sit between them.
TEST_F(ReplayCalibration, CountedRostersGiveTheSumsOfRostersReadIntoTheSlot) {
  std::mt19937 gen(41);
  auto pick = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  auto fill = [&pick](PlayerSeasonStats& line) {
    line.RushAttempts = static_cast<int16_t>(pick(30, 250));
    line.RushYards = static_cast<int16_t>(4 * line.RushAttempts + pick(-40, 40));
    line.PassAttempts = static_cast<int16_t>(pick(0, 300));
    line.PassCompletions = static_cast<int16_t>(line.PassAttempts * 6 / 10 + pick(-3, 3) * (line.PassAttempts > 10));
    line.PassYards = static_cast<int16_t>(12 * line.PassCompletions + pick(-30, 30));
    line.PassInterceptions = static_cast<uint8_t>(line.PassAttempts / 30);
    line.TimesSacked = static_cast<uint8_t>(line.PassAttempts / 20 + pick(0, 2));
    line.Interceptions = static_cast<uint8_t>(pick(0, 8));
    line.InterceptionYards = static_cast<int16_t>(12 * line.Interceptions + pick(-5, 5));
    line.KickReturns = static_cast<uint8_t>(pick(0, 40));
    line.KickReturnYards = static_cast<int16_t>(22 * line.KickReturns + pick(-20, 20));
    line.PuntReturns = static_cast<int16_t>(pick(0, 40));
    line.PuntReturnYards = static_cast<int16_t>(8 * line.PuntReturns + pick(-10, 10));
    line.FieldGoalsAttempted = static_cast<uint8_t>(pick(0, 40));
    line.FieldGoalsMade = static_cast<uint8_t>(line.FieldGoalsAttempted * 8 / 10);
    line.Punts = static_cast<uint8_t>(pick(0, 90));
    line.PuntYards = static_cast<int16_t>(42 * line.Punts + pick(-20, 20));
  };
  const char* styles[] = {"I", "O", "B", ""};
  std::vector<std::vector<RosterPlayer>> rosters(2);
  for (int t = 1; t <= 2; ++t) {
    for (int p = 1; p <= RosterSize; ++p) {
      const bool own = p == 1 || p == 50 || p == RosterSize || p % 7 == 0;
      const int team = own ? t : (p % 3 == 0 ? 3 - t : 0);
      rosters[t - 1].push_back({team, styles[p % 4], [&fill](auto& real, auto& replay) {
                                  fill(real);
                                  fill(replay);
                                }});
    }
  }
  std::filesystem::remove(*MapPath(LeagueFilePath(RosterFileName(3))));

  auto prepare = [&](int lastFormatWord) {
    // Written again, so nothing counted before is kept.
    for (int t = 1; t <= 2; ++t) WriteRoster(t, rosters[t - 1]);
    League.LeagueTeams[3].FormatWord = static_cast<int16_t>(lastFormatWord);
    SeedRandom(20261217);
    PrepareGameTeams();
    return std::pair{Current(), RandomRoll(1000000)};
  };
  gen.seed(41);
  const auto [counted, countedNext] = prepare(RosterFormat2004);
  gen.seed(41);
  const auto [read, readNext] = prepare(0);
  EXPECT_FALSE(AllZero(counted));
  EXPECT_EQ(counted.run, read.run);
  EXPECT_EQ(counted.inside, read.inside);
  EXPECT_EQ(counted.outside, read.outside);
  EXPECT_EQ(counted.completion, read.completion);
  EXPECT_EQ(counted.interception, read.interception);
  EXPECT_EQ(counted.sack, read.sack);
  EXPECT_EQ(counted.passYards, read.passYards);
  EXPECT_EQ(counted.intReturn, read.intReturn);
  EXPECT_EQ(counted.puntReturn, read.puntReturn);
  EXPECT_EQ(counted.kickReturn, read.kickReturn);
  EXPECT_EQ(counted.puntDistance, read.puntDistance);
  EXPECT_EQ(counted.fieldGoal, read.fieldGoal);
  EXPECT_EQ(countedNext, readNext);
}

// What the scan kept of a roster between games must not outlive a change of the file: the
// program saving the team, another process writing the same number of bytes and setting the
// modification time back, or a copy put in the file's place. The rosters are first left to
// settle, so the first preparation keeps what it counted of every team.
TEST_F(ReplayCalibration, KeptRosterCountsFollowEveryChangeOfTheFile) {
  const std::string rosterPath = LeagueFilePath(RosterFileName(1));
  const std::filesystem::path host = *MapPath(rosterPath);
  auto fileBytes = [&host] {
    std::ifstream in(host, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  };
  // The bytes team 1's roster has when its runner gained 1000 replay yards: the runs' sums
  // then match the real rate exactly and the run correction is 0 instead of 0.1.
  WriteTeamOneRoster(1000);
  const std::vector<char> evenBytes = fileBytes();
  WriteTeamOneRoster(994);
  ASSERT_EQ(fileBytes().size(), evenBytes.size());

  auto prepare = [] {
    ScriptedDiceScope dice;
    ScriptTrackerFactor(dice);
    ScriptPlainCorrections(dice);
    PrepareGameTeams();
    return Game.ReplayRunAdjust;
  };
  auto waitUntilSettled = [] {
    for (int tries = 0; tries < 2000; ++tries) {
      bool settled = true;
      for (int t = 1; t <= TeamsInUse; ++t) settled = settled && StampFile(LeagueFilePath(RosterFileName(t))).Settled;
      if (settled) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  };

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"saved by the program", [] { WriteTeamOneRoster(1000); }},
      {"same size written by another process, modification time set back",
       [&] {
         struct stat before {};
         ASSERT_EQ(::stat(host.c_str(), &before), 0);
         {
           std::ofstream out(host, std::ios::binary | std::ios::trunc);
           out.write(evenBytes.data(), static_cast<std::streamsize>(evenBytes.size()));
         }
         const timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, host.c_str(), times, 0), 0);
       }},
      {"replaced by a copy",
       [&] {
         const std::filesystem::path copy = host.string() + ".copy";
         {
           std::ofstream out(copy, std::ios::binary | std::ios::trunc);
           out.write(evenBytes.data(), static_cast<std::streamsize>(evenBytes.size()));
         }
         std::filesystem::rename(copy, host);
       }},
  };
  for (const Case& c : cases) {
    WriteTeamOneRoster(994);
    ASSERT_TRUE(waitUntilSettled()) << c.what;
    EXPECT_NEAR(prepare(), 0.1, 1e-12) << c.what;
    EXPECT_NEAR(prepare(), 0.1, 1e-12) << c.what << ", nothing changed";
    c.change();
    EXPECT_EQ(fileBytes(), evenBytes) << c.what;
    EXPECT_NEAR(prepare(), 0, 1e-12) << c.what;
    // The last team's roster is read into slot 3 whatever was kept.
    EXPECT_EQ(League.SlotPlayerIds[Staging][1].TeamNumber, 3) << c.what;
  }
}

}  // namespace
}  // namespace gv
