// The lineup fills a game runs between snaps: a whole team filled from empty lineups, and
// the per-snap substitution of a tired player with its refill.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "program/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"

namespace {

constexpr int Team = 5;
const char* const OffenseCodes[] = {"QB", "RB", "RB", "WR", "WR", "WR", "TE", "T", "T", "G", "G", "C"};
const char* const DefenseCodes[] = {"DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S", "DB"};

// A 53-man roster in slot 1 with plausible codes, ranks and seasons.
void BuildRoster() {
  // Both benchmarks share the program's globals, so each starts from reset state, and the fixed
  // seed gives them the same dice.
  gv::ResetProgramState();
  gv::SeedRandom(7);
  gv::League.SlotTeamNumber[1] = Team;
  gv::League.CurrentTeamSlot = 1;
  gv::League.CurrentTeamNumber = Team;
  gv::League.SlotTeam[1].SeasonYear = 2005;
  for (int p = 1; p <= 53; ++p) {
    gv::PlayerIdentity& id = gv::League.SlotPlayerIds[1][p];
    id.TeamNumber = Team;
    // Players 1 to 26 get offense codes and 27 to 53 defense codes, cycling through the twelve
    // entries: players 12 and 24 land on index 0 as the two quarterbacks, and player 27 starts the
    // defense at index 3, a DT.
    if (p <= 26) id.OffensePosition = OffenseCodes[p % 12];
    else id.DefensePosition = DefenseCodes[p % 12];
    gv::PlayerUsage& usage = gv::League.SlotPlayerUsage[1][p];
    usage.FirstGameAvailable = 1;
    usage.LastGameAvailable = 99;
    usage.OffenseSlotFlags.Fill(1);
    usage.DefenseSlotFlags.Fill(1);
    gv::PlayerSeasonStats& real = gv::League.SlotPlayerStats[gv::RealStatSet][1][p];
    // The remainders vary the numbers and keep them inside their fields: receptions stay below 90
    // and tackles below 110, so both fit a byte, while players 17, 34 and 51 get 0 games.
    real.Games = static_cast<uint8_t>(p % 17);
    real.RushAttempts = static_cast<int16_t>(p * 7 % 250);
    real.Receptions = static_cast<uint8_t>(p * 5 % 90);
    real.Tackles = static_cast<uint8_t>(p * 3 % 110);
    gv::League.SlotPlayerRatings[1][p].RunBlocking = static_cast<uint8_t>(p % 10);
    gv::League.SlotPlayerRatings[1][p].OverallDefense = static_cast<uint8_t>(p % 9);
  }
  gv::GenerateDefaultDepthCharts();
}

void BM_FillTeamFromEmptyLineups(benchmark::State& state) {
  BuildRoster();
  for (auto _ : state) {
    // Clearing is part of each timed iteration; without it, fills after the first would start from
    // lineups already filled.
    gv::ClearLineups();
    gv::AutofillTeamLineups();
    benchmark::DoNotOptimize(gv::League.OffenseLineups[1][1][6]);
  }
}
BENCHMARK(BM_FillTeamFromEmptyLineups);

void BM_SubstituteATiredQuarterback(benchmark::State& state) {
  BuildRoster();
  gv::AutofillTeamLineups();
  gv::Session.GameSessionActive = "Y";
  gv::Session.GameType = "E";
  gv::Session.CoachType[1] = "H";
  gv::Game.InstantGame = "Y";
  gv::Game.ResumedGame = "Y";
  gv::Game.OffenseSide = 1;
  gv::Game.DefenseSide = 2;
  gv::Game.OffenseFormation = 1;
  gv::Game.GameQuarter = 1;
  gv::Game.QuarterSecondsLeft = 800;
  // Read once before the loop, while slot 6 still holds the player the fill chose.
  const int quarterback = gv::League.OffenseLineups[1][1][6];
  gv::League.SlotPlayerUsage[1][quarterback].RestWhenTired = 1;
  gv::League.FatigueMeter[1][quarterback] = 60;
  for (auto _ : state) {
    // Puts the tired player back, since the previous iteration's call may have replaced him and
    // later iterations would then time a different case.
    gv::League.OffenseLineups[1][1][6] = static_cast<uint8_t>(quarterback);
    gv::Game.PlayboxState = "OFFENSE";
    gv::SubstituteOffenseForSnap();
    benchmark::DoNotOptimize(gv::League.OffenseLineups[1][1][6]);
  }
}
BENCHMARK(BM_SubstituteATiredQuarterback);

}  // namespace

BENCHMARK_MAIN();
