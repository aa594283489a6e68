// The 32-team demo league's season: its first week, and the whole season, played game by game
// in week order between computer coaches, instant and headless, each game posted to the
// league files. Each iteration plays a fresh copy of the league (copied outside the timing)
// with fixed dice, so every iteration plays the same games to the same results; a game is
// played from a clean program state on the opened league, as the whole-computer-game test
// plays it.
//
// After each iteration the copy is checked: every game of the weeks played has status "P",
// "SCORES" holds two lines per game and each game's box score exists. The season benchmark
// names the signature of the files the season wrote (stats/SeasonSignature.h) in its label,
// so a change of any game's result shows as another signature.
//
// --season_weeks=N plays weeks 1 to N in the season benchmark instead of the whole season
// (the ctest smoke run of a slow build uses it).
//
// Each benchmark also reports what a game writes (megabytes handed to write calls and bound
// for the disk, forced writes: DiskFigures.h), counted over the timed play and not the copy;
// the season benchmark reports its peak resident memory as well.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DemoGames.h"
#include "DiskFigures.h"
#include "season/AutoplayLayout.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/GameFilm.h"
#include "stats/SeasonSignature.h"

namespace {

using namespace gv;

constexpr int LeagueTeams = 32;
constexpr int SeasonGames = 272;
int SeasonWeeks = DemoLeagueSeasonGames;

bench::DemoDrive& Drive() {
  static bench::DemoDrive drive(LeagueTeams);
  return drive;
}

// Plays every scheduled game of weeks 1 to `weeks` of the open copy in week order; the number
// played, or -1 (with the reason in `error`) when one could not be played. With `play` false
// each game is only set up (the league opened, both teams loaded with their lineups, the
// game state prepared), which measures what the season spends around the games themselves.
int PlayWeeks(int weeks, std::string& error, bool play = true) {
  if (!bench::OpenDemoCopy()) {
    error = "the copy of the demo league could not be opened";
    return -1;
  }
  // The schedule's games of those weeks, in week order (SKED is kept in week order).
  std::vector<int> games;
  for (int k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week >= 1 && Schedule.ScheduleGames[k].Week <= weeks) games.push_back(k);
  for (const int k : games) {
    if (!bench::OpenDemoCopy()) {
      error = "the copy of the demo league could not be opened before game " + std::to_string(k);
      return -1;
    }
    bench::LoadScheduledGame(k, bench::GameSeed(k));
    if (play && !bench::PlayLoadedGame()) {
      error = "scheduled game " + std::to_string(k) + " did not play to its end";
      return -1;
    }
  }
  return static_cast<int>(games.size());
}

// The copy after `played` games of weeks 1 to `weeks`: empty when it holds what they post.
std::string CheckPostedWeeks(int weeks, int played) {
  ResetProgramState();
  Folders.LeagueFolder = bench::DemoCopyFolder;
  LoadSchedule();
  if (weeks >= DemoLeagueSeasonGames && Schedule.ScheduleGameCount != SeasonGames)
    return "the schedule holds " + std::to_string(Schedule.ScheduleGameCount) + " games, not " +
           std::to_string(SeasonGames);
  int posted = 0;
  for (int k = 1; k <= Schedule.ScheduleGameCount; ++k) {
    const ScheduleGame& e = Schedule.ScheduleGames[k];
    const bool inWeeks = e.Week >= 1 && e.Week <= weeks;
    if (inWeeks != (e.Status == "P"))
      return "game " + std::to_string(k) + " of week " + std::to_string(e.Week) + " has status \"" + e.Status + "\"";
    if (inWeeks) ++posted;
  }
  if (posted != played) return std::to_string(posted) + " games posted, " + std::to_string(played) + " played";
  const int64_t scores = FileLength(Folders.LeagueFolder + "SCORES");
  if (scores != int64_t{played} * 2 * ScoreRecord::RecordLength)
    return "SCORES is " + std::to_string(scores) + " bytes after " + std::to_string(played) + " games";
  for (int n = 1; n <= played; ++n)
    if (!FileExists(Folders.LeagueFolder + BoxFileName(n, "L"))) return BoxFileName(n, "L") + " is missing";
  return {};
}

// Each iteration plays `play` on a fresh copy of the demo league (timed, as is the copy's
// opening inside `play`), then `check` judges what it played (untimed; an empty text is a
// pass). Reports the games played.
void TimeOnFreshCopies(benchmark::State& state, const std::function<int(std::string&)>& play,
                       const std::function<std::string(int)>& check) {
  if (!Drive().Ok()) {
    state.SkipWithError("the demo league could not be written");
    return;
  }
  int64_t games = 0;
  bench::DiskReading written;
  for (auto _ : state) {
    state.PauseTiming();
    const bool copied = Drive().FreshCopy();
    const bench::DiskReading before = bench::ReadDisk();
    state.ResumeTiming();
    std::string error = copied ? "" : "the demo league could not be copied";
    const int played = copied ? play(error) : -1;
    state.PauseTiming();
    written += bench::ReadDisk() - before;
    if (played >= 0) error = check(played);
    state.ResumeTiming();
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    games += played;
  }
  bench::ReportGames(state, games);
  bench::ReportDisk(state, written, games);
}

void PlaySeasonWeeks(benchmark::State& state, int weeks, bool signed_) {
  std::string signature;
  bench::RestartPeakMemory();
  TimeOnFreshCopies(
      state, [weeks](std::string& error) { return PlayWeeks(weeks, error); },
      [&](int played) {
        std::string error = CheckPostedWeeks(weeks, played);
        if (error.empty() && signed_) {
          Folders.LeagueFolder = bench::DemoCopyFolder;
          const std::string text = SignatureText(SeasonSignature(LeagueTeams));
          if (!signature.empty() && text != signature) error = "the same season gave two signatures";
          signature = text;
        }
        return error;
      });
  if (!signature.empty()) {
    state.SetLabel("weeks 1-" + std::to_string(weeks) + " signature " + signature);
    std::printf("season signature (weeks 1-%d): %s\n", weeks, signature.c_str());
  }
  state.counters["peak_MiB"] = bench::PeakMemoryMegabytes();
}

void BM_DemoSeasonWeekOne(benchmark::State& state) { PlaySeasonWeeks(state, 1, false); }
BENCHMARK(BM_DemoSeasonWeekOne)->Unit(benchmark::kMillisecond);

// The first week's games set up but not played: the share of a game's figure that is the
// opening of the league and the loading of both teams, not the game.
void BM_DemoSeasonWeekOneSetUpOnly(benchmark::State& state) {
  TimeOnFreshCopies(
      state, [](std::string& error) { return PlayWeeks(1, error, false); },
      [](int) { return std::string(); });
}
BENCHMARK(BM_DemoSeasonWeekOneSetUpOnly)->Unit(benchmark::kMillisecond);

// The first week played as the scheduled-games window plays it: "Play Through" week 1, then
// the step timer's steps until the run ends, each game instant and posted.
int PlayWeekOneThroughRun(std::string& error) {
  if (!bench::PlayCopyThroughRun(1)) {
    error = "the copy of the demo league could not be opened";
    return -1;
  }
  int played = 0;
  for (int k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week == 1) ++played;
  return played;
}

void BM_DemoSeasonWeekOneThroughRun(benchmark::State& state) {
  TimeOnFreshCopies(state, PlayWeekOneThroughRun, [](int played) { return CheckPostedWeeks(1, played); });
}
BENCHMARK(BM_DemoSeasonWeekOneThroughRun)->Unit(benchmark::kMillisecond);

void BM_DemoSeason(benchmark::State& state) { PlaySeasonWeeks(state, SeasonWeeks, true); }
BENCHMARK(BM_DemoSeason)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!gv::bench::TakeWeeksFlag(argc, argv, "--season_weeks=", SeasonWeeks)) return 2;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
