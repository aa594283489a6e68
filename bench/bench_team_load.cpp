// Loading and saving a team of the demo league: league-wide scans load every team in turn
// through the scratch slot, and the end of every game saves both teams.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "program/DemoLeague.h"
#include "league/LeagueState.h"
#include "program/ProgramState.h"
#include "league/TeamLoad.h"

namespace {

struct BenchLeague {
  BenchLeague() {
    dir = std::filesystem::temp_directory_path() / ("gridvane-bench-team-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("GRIDVANE_DRIVE", dir.c_str(), 1);
    gv::ResetProgramState();
    gv::WriteDemoLeague("C:\\Bench League\\", Teams);
  }
  ~BenchLeague() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static constexpr int Teams = 8;
  std::filesystem::path dir;
};

BenchLeague& League() {
  static BenchLeague league;
  return league;
}

void Select(int t, int s) {
  gv::League.CurrentTeamNumber = t;
  gv::League.CurrentTeamSlot = s;
  gv::League.SlotTeamNumber[s] = static_cast<int16_t>(t);
}

// A league-wide scan: every team loaded into the scratch slot.
void BM_LoadEveryTeamIntoTheScratchSlot(benchmark::State& state) {
  League();
  for (auto _ : state) {
    for (int t = 1; t <= BenchLeague::Teams; ++t) {
      Select(t, 3);
      gv::LoadTeam();
    }
  }
  state.SetItemsProcessed(state.iterations() * BenchLeague::Teams);
}
BENCHMARK(BM_LoadEveryTeamIntoTheScratchSlot)->Unit(benchmark::kMillisecond);

// One team loaded, as a window that shows a team does: the figure the target of at most
// 0.5 ms a team is measured by.
void BM_LoadOneTeam(benchmark::State& state) {
  League();
  int t = 0;
  for (auto _ : state) {
    t = t % BenchLeague::Teams + 1;
    Select(t, 3);
    gv::LoadTeam();
  }
}
BENCHMARK(BM_LoadOneTeam)->Unit(benchmark::kMillisecond);

// The end of a game: both teams saved (target: at most 2 ms for the two).
void BM_SaveBothTeamsOfAGame(benchmark::State& state) {
  League();
  for (int s = 1; s <= 2; ++s) {
    Select(s, s);
    gv::LoadTeam();
  }
  for (auto _ : state) {
    for (int s = 1; s <= 2; ++s) {
      Select(s, s);
      if (!gv::SaveTeam()) state.SkipWithError("the team could not be saved");
    }
  }
}
BENCHMARK(BM_SaveBothTeamsOfAGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
