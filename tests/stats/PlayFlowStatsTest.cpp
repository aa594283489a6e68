// Snaps played through the real scrimmage-play routine are booked once each: the team totals
// agree with the players' lines, the score with the period scores, and the tracker counts
// every snap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "engine/ScrimmagePlay.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "reports/TeamStatTables.h"
#include "stats/PlayStatistics.h"

namespace gv {
namespace {

// Two computer-coached teams, offence players 1..11 and defence players 21..31 in
// formation 1, a first down at midfield.
void Snap(const char* call, int category) {
  ResetProgramState();
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeamNumber[s] = static_cast<int16_t>(s);
    League.SlotTeam[s].LocationName = s == 1 ? "Avalon" : "Brixton";
    League.SlotTeam[s].Abbreviation = s == 1 ? "AVA" : "BRI";
    League.SlotTeam[s].SeasonYear = 1995;
    League.SlotTeam[s].TeamType = "P";
    League.SlotTeam[s].PenaltyFrequency = 3;
    League.RealSeasonGames[s] = 16;
    Session.CoachType[s] = "C";
    Game.TimeoutsLeft[s] = 3;
    Game.SideCoverageType[s] = "ZONE";
    for (int k = 1; k <= LineupSlotCount; ++k) {
      League.OffenseLineups[s][1][k] = static_cast<uint8_t>(k);
      League.DefenseLineups[s][1][k] = static_cast<uint8_t>(20 + k);
    }
    for (int p = 1; p <= 40; ++p) {
      League.PlayerLastNames[s][p] = "Player" + std::to_string(p);
      League.SlotPlayerIds[s][p].TeamNumber = static_cast<uint8_t>(s);
      auto& real = League.SlotPlayerStats[RealStatSet][s][p];
      real.Games = 16;
      real.RushAttempts = 200;
      real.RushYards = 900;
      real.RushLong = 50;
      real.Receptions = 30;
      real.ReceivingYards = 300;
      real.ReceivingLong = 40;
      real.PassAttempts = 400;
      real.PassCompletions = 240;
      real.PassYards = 2800;
      real.PassInterceptions = 12;
      real.TimesSacked = 25;
    }
  }
  LeagueRules.QuarterMinutes = 15;
  LeagueRules.RulesYear = 2000;
  LeagueRules.LeagueType = "P";
  LeagueRules.PenaltyLevel = 10;
  LeagueRules.TwoMinuteWarning = 1;
  Game.EarlierTeamSeason = 1995;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
  Game.OffenseFormationTableIndex = 1;
  Game.FormationTableIndex = 1;
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 600;
  Game.ClockBeforePlay = 600;
  Game.PlayClockLength = 40;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 50;
  Game.ClockStopped = "Y";
  Game.InstantGame = "Y";
  Game.PlayboxState = "OFFENSE";
  Game.OffensePlayCall = call;
  Game.DefensiveCall = "BASIC";
  Game.CoverageType = "ZONE";
  Game.PlayCategory = category;
  Game.BallCarrier = 2;
  Game.PasserSlot = 6;
  Game.ScoringLineCount = 1;
  Game.FilmRecordCount = 1;
  AddPlayLogEntry();
}

template <class F>
long long SumOverPlayers(int side, F field) {
  long long sum = 0;
  for (int p = 1; p <= RosterSize; ++p) sum += field(League.SlotPlayerStats[GameStatSet][side][p]);
  return sum;
}

TEST(PlayedSnaps, BookedOnceAndConsistently) {
  int booked = 0;
  for (const char* call : {"DIVE", "SWEEP", "SHORT", "LONG"}) {
    const int category = std::string(call) == "DIVE" || std::string(call) == "SWEEP" ? 1 : 2;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      Snap(call, category);
      SeedRandom(seed);
      SeedPresentation(seed * 7 + 1);
      RunScrimmagePlay();
      const std::string where = std::string(call) + " seed " + std::to_string(seed);
      // A snap whose ruling is still under review is booked later, or not at all.
      const int tracked = Formulas.Trackers[1].TrackerPlays + Formulas.Trackers[2].TrackerPlays;
      EXPECT_LE(tracked, 1) << where;
      for (int side = 1; side <= 2; ++side) {
        const TeamStatsState& t = TeamStats;
        EXPECT_EQ(t.TeamRushingAttempts[side], SumOverPlayers(side, [](auto& l) { return l.RushAttempts; })) << where;
        EXPECT_EQ(t.TeamRushingYards[side], SumOverPlayers(side, [](auto& l) { return l.RushYards; })) << where;
        EXPECT_EQ(t.TeamPassAttempts[side], SumOverPlayers(side, [](auto& l) { return l.PassAttempts; })) << where;
        EXPECT_EQ(t.TeamPassCompletions[side], SumOverPlayers(side, [](auto& l) { return l.Receptions; })) << where;
        EXPECT_EQ(t.TeamPassingYards[side], SumOverPlayers(side, [](auto& l) { return l.PassYards; })) << where;
        long long periods = 0;
        for (int q = 1; q <= MaxScorePeriods; ++q) periods += Game.QuarterScores[side][q];
        EXPECT_EQ(Game.TeamScore[side], periods) << where;
      }
      if (Game.SidePlayCount[1] == 1) {
        ++booked;
        EXPECT_EQ(tracked, 1) << where;
        for (int k = 1; k <= LineupSlotCount; ++k) EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][k].Games, 1) << where;
      }
    }
  }
  EXPECT_GT(booked, 100);  // most snaps stand and are booked
}

// The pass formula reads the passer of the play: the quarterback (lineup position 6) for an
// ordinary pass, whatever PasserSlot an earlier play left, at every speed.
TEST(PlayedSnaps, ThePassFormulaReadsTheQuarterbackAsPasser) {
  for (const char* speed : {"Y", "N"}) {
    for (int leftOver : {0, 9}) {
      Snap("SHORT", 2);
      Game.InstantGame = speed;
      Game.PasserSlot = leftOver;
      std::vector<int> passers;
      const auto real = Engine.ComputePassResult;
      Engine.ComputePassResult = [&passers, real](double a, double c, double i, double r, double s,
                                                  const std::string& call) {
        if (Game.PlayAnalysisActive == 0) passers.push_back(Game.PasserSlot);
        return real(a, c, i, r, s, call);
      };
      SeedRandom(3);
      RunScrimmagePlay();
      ASSERT_FALSE(passers.empty()) << speed << " " << leftOver;
      for (int p : passers) EXPECT_EQ(p, 6) << speed << " " << leftOver;
    }
  }
}

}  // namespace
}  // namespace gv
