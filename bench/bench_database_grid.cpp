// The database window's grid build over a full league of gathered players: every build scans
// all of them in memory and writes one row for each it keeps.
#include <benchmark/benchmark.h>

#include <string>

#include "league/EraTable.h"
#include "history/DatabaseWindow.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "history/DatabaseGathering.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace {

constexpr long LargestLeague = 25000;

// Runs before the timed loop. The static flag fills the shared player state once per process,
// although the library may call a benchmark function several times while it settles the iteration
// count; later calls reuse the same players.
void GatherInventedPlayers() {
  static bool done = false;
  if (done) return;
  done = true;
  gv::UseHeadlessServices();
  gv::LoadLeagueEraTable();
  gv::BuildRouteRangeCodes();
  static const char* positions[] = {"QB", "RB", "WR", "TE", "G", "T", "C"};
  gv::DatabasePlayersState& d = gv::DatabasePlayers;
  d = gv::DatabasePlayersState{};
  for (long p = 1; p <= LargestLeague; ++p) {
    gv::PlayerIdentity id;
    id.FullName = gv::PadField("Player" + std::to_string(p) + ",Invented", 20);
    // Every fortieth player gets 255, which the lines below turn into a free agent; the rest
    // spread over teams 1 to 32, so player 33 is on team 2.
    id.TeamNumber = static_cast<uint8_t>(p % 40 == 0 ? 255 : 1 + p % 32);
    id.OffensePosition = gv::PadField(positions[p % 7], 5);
    id.Salary = static_cast<int32_t>(500 + p % 5000);
    gv::PlayerSeasonStats real;
    real.SeasonYearOffset = static_cast<uint8_t>(130 + p % 45);
    real.Games = 16;
    // Remainder 0 is also the QB entry of the positions, so only quarterbacks pass: player 7 has
    // 307 attempts, 184 completions and 2149 yards.
    real.PassAttempts = static_cast<int16_t>(p % 7 == 0 ? 300 + p % 200 : 0);
    real.PassCompletions = static_cast<int16_t>(real.PassAttempts * 6 / 10);
    real.PassYards = static_cast<int16_t>(real.PassAttempts * 7);
    real.RushAttempts = static_cast<int16_t>(p % 7 == 1 ? 150 + p % 150 : p % 11);
    // At most 99 catches, which fits the byte.
    real.Receptions = static_cast<uint8_t>(p % 7 == 2 ? 40 + p % 60 : 0);
    real.ReceivingYards = static_cast<int16_t>(real.Receptions * 12);
    d.LeaguePlayerIds.push_back(id);
    d.RealStats.push_back(real);
    d.ReplayStats.push_back(real);
    // Default entries keep these lists growing in step with the identities, one for each player.
    d.LeaguePlayerExtraStats.emplace_back();
    d.LeaguePlayerStatArrays.emplace_back();
    d.LeaguePlayerRatings.emplace_back();
    d.LeaguePlayerTraits.emplace_back();
    d.DatabasePlayerUsage.emplace_back();
    d.PlayerTeamAbbreviations.push_back(id.TeamNumber == 255 ? "FA*" : "T" + std::to_string(id.TeamNumber));
    d.LeaguePlayerTeam.push_back(id.TeamNumber == 255 ? gv::DatabaseFreeAgentTeam : id.TeamNumber);
  }
}

void BuildReport(benchmark::State& state, int report) {
  GatherInventedPlayers();
  gv::SharedScreen.DatabaseViewState = gv::DatabaseViewDraw;
  gv::League.CurrentStatSet = 1;
  gv::DatabaseWindowState& w = gv::DatabaseWindow;
  // Clears what an earlier report left in the shared window, so the settings must follow this
  // line.
  w = gv::DatabaseWindowState{};
  w.SkipDataBase = 0;
  w.FreeAgentCheck = true;
  w.ValueCheck = true;
  w.ContractInfoCheck = true;
  w.ReportIndex = report;
  for (auto _ : state) {
    gv::DisplayDatabaseGrid();
    benchmark::DoNotOptimize(w.Grid.Rows());
  }
  // Counts players scanned, not rows kept: ten builds are 250,000 items for either report, so
  // their rates compare directly.
  state.SetItemsProcessed(state.iterations() * LargestLeague);
}

// A statistics report that keeps one player in seven, with its passer ratings.
void BM_DatabaseGridPassing(benchmark::State& state) { BuildReport(state, 2); }
BENCHMARK(BM_DatabaseGridPassing)->Unit(benchmark::kMillisecond);

// A report that keeps every player, with the skill figures of each.
void BM_DatabaseGridSkillRatings(benchmark::State& state) { BuildReport(state, 15); }
// Run on its own through a filter, this still gathers the players itself, so neither benchmark
// depends on the other.
BENCHMARK(BM_DatabaseGridSkillRatings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
