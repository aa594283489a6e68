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
#include "stats/TeamStatTables.h"
#include "stats/PlayStatistics.h"
#include "support/SnapFixture.h"

namespace gv {
namespace {

// Two computer-coached teams, offence players 1..11 and defence players 21..31 in
// formation 1, a first down at midfield.
void Snap(const char* call, int category) {
  test::SetUpMidfieldSnap();
  Game.OffensePlayCall = call;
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
