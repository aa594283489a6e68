// One computer game of the demo league: coaches "C" on both sides, instant and headless,
// from the kickoff to its end. Each iteration plays scheduled game 1 on a fresh copy of the
// league with the same dice, so every iteration plays the same game; the copy, the league's
// opening and the scheduled game's start (both teams loaded, the game state prepared) are
// left out of the timing.
//
// Two figures: the game with its posting to every league file (film, box score, schedule,
// season statistics, records) through FinishGame, and the simulation alone, where the
// sequencer's end-of-game call only marks the game finished (the engine's seam for it), so
// the difference between the two is the posting.
//
// Each also reports what a game writes (megabytes handed to write calls and bound for the
// disk, forced writes: DiskFigures.h), counted over the played game alone.
#include <benchmark/benchmark.h>

#include "DemoGames.h"
#include "DiskFigures.h"

namespace {

using namespace gv;

constexpr int LeagueTeams = 8;  // the size of the demo league the program makes
constexpr int GameNumber = 1;   // the first game of the schedule

bench::DemoDrive& Drive() {
  static bench::DemoDrive drive(LeagueTeams);
  return drive;
}

void PlayOneGame(benchmark::State& state, bool posted) {
  if (!Drive().Ok()) {
    state.SkipWithError("the demo league could not be written");
    return;
  }
  int64_t games = 0;
  bench::DiskReading written;
  for (auto _ : state) {
    state.PauseTiming();
    const bool ready = Drive().FreshCopy() && bench::OpenDemoCopy();
    if (ready) {
      bench::LoadScheduledGame(GameNumber, bench::GameSeed(GameNumber));
      if (!posted) Sequencer.FinishGame = [] { Game.GameFinished = "Y"; };
    }
    const bench::DiskReading before = bench::ReadDisk();
    state.ResumeTiming();
    if (!ready) {
      state.SkipWithError("the copy of the demo league could not be opened");
      break;
    }
    const bool played = bench::PlayLoadedGame();
    state.PauseTiming();
    written += bench::ReadDisk() - before;
    state.ResumeTiming();
    if (!played) {
      state.SkipWithError("the game did not play to its end");
      break;
    }
    ++games;
  }
  bench::ReportGames(state, games);
  bench::ReportDisk(state, written, games);
}

void BM_ComputerGameWithPosting(benchmark::State& state) { PlayOneGame(state, true); }
BENCHMARK(BM_ComputerGameWithPosting)->Unit(benchmark::kMillisecond);

void BM_ComputerGameSimulationOnly(benchmark::State& state) { PlayOneGame(state, false); }
BENCHMARK(BM_ComputerGameSimulationOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
