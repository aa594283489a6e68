// The autoplay path's cost per game as the league grows: the first four weeks of a league of
// 32 and of 192 teams, played as the scheduled-games window plays them ("Play Through" week
// 4, then the step timer's steps until the run ends), each game instant and posted. A game
// of the large league should cost about what one of the small league costs: the schedule of
// 1,632 games is saved game by game, not rewritten whole before every game.
//
// The 192-team league is the 32-team demo league with teams 33 to 192 copied from its teams
// (each loaded and saved under its new number and city name) and a new schedule of one game
// per team a week. Each league is written once into a temporary drive of its own; each
// iteration plays a fresh copy of it (copied outside the timing) with fixed dice, and checks
// (outside the timing) that every game of the weeks is posted.
//
// Prints the time per game of each league. --large_weeks=N plays weeks 1 to N instead of 4
// (the ctest smoke run of a slow build plays one).
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DemoGames.h"
#include "league/DemoSchedule.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/RecordFile.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/GameFilm.h"

namespace {

using namespace gv;

int LargeLeagueWeeks = 4;

constexpr int ScratchSlot = 3;
constexpr int CityRecordLength = 15;

// Teams 33 to `teams` of the open demo league, each a copy of one of its 32 teams under its
// own number and city name, then the schedule of all of them. False when a file could not
// be written or a team could not be loaded.
bool GrowOpenLeague(int teams) {
  {
    RecordFile city(Folders.LeagueFolder + "CITY", CityRecordLength);
    for (int t = DemoLeagueMaxTeams + 1; t <= teams; ++t) {
      const std::string name = "City " + std::to_string(t);
      std::vector<uint8_t> bytes(CityRecordLength, ' ');
      std::memcpy(bytes.data(), name.data(), name.size());
      city.Write(t, bytes);
    }
    if (!city.Flush()) return false;
  }
  for (int t = DemoLeagueMaxTeams + 1; t <= teams; ++t) {
    const int from = (t - 1) % DemoLeagueMaxTeams + 1;
    League.CurrentTeamSlot = ScratchSlot;
    League.CurrentTeamNumber = from;
    League.SlotTeamNumber[ScratchSlot] = static_cast<int16_t>(from);
    LoadTeam();
    if (League.SlotRosterRefused[ScratchSlot] != 0) return false;
    League.SlotTeam[ScratchSlot].LocationName = "City " + std::to_string(t);
    League.CurrentTeamNumber = t;
    League.SlotTeamNumber[ScratchSlot] = static_cast<int16_t>(t);
    if (!SaveTeamFiles()) return false;
  }
  ResetProgramState();
  Folders.LeagueFolder = bench::DemoMasterFolder;
  LoadLeague();
  if (!LeagueTeamNamesInMemory()) return false;
  return WriteDemoSchedule(teams, DemoLeagueSeasonGames);
}

// A temporary drive holding a league of `teams` teams at DemoMasterFolder, removed at the
// end. Use() makes it drive C: of the program.
class LeagueDrive {
 public:
  explicit LeagueDrive(int teams) : teams_(teams) {
    dir_ = std::filesystem::temp_directory_path() /
           ("gridvane-bench-league-" + std::to_string(teams) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Use();
    ResetProgramState();
    ok_ = WriteDemoLeague(bench::DemoMasterFolder, std::min(teams, DemoLeagueMaxTeams));
    if (ok_ && teams > DemoLeagueMaxTeams) {
      ResetProgramState();
      Folders.LeagueFolder = bench::DemoMasterFolder;
      LoadLeague();
      LoadLeagueEraTable();
      ok_ = LoadLeagueRules() && GrowOpenLeague(teams);
    }
  }
  ~LeagueDrive() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  LeagueDrive(const LeagueDrive&) = delete;
  LeagueDrive& operator=(const LeagueDrive&) = delete;

  void Use() const { ::setenv("GRIDVANE_DRIVE", dir_.c_str(), 1); }
  bool Ok() const { return ok_; }
  int Teams() const { return teams_; }

  // A fresh copy of the league at DemoCopyFolder, replacing the last one.
  bool FreshCopy() const { return bench::FreshDemoCopy(); }

 private:
  int teams_;
  bool ok_ = false;
  std::filesystem::path dir_;
};

LeagueDrive& DriveOf(int teams) {
  static std::unique_ptr<LeagueDrive> small, large;
  std::unique_ptr<LeagueDrive>& drive = teams <= DemoLeagueMaxTeams ? small : large;
  if (!drive) drive = std::make_unique<LeagueDrive>(teams);
  drive->Use();
  return *drive;
}

int GamesOfWeeks(int weeks, bool playedOnly) {
  int games = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
    const ScheduleGame& g = Schedule.ScheduleGames[k];
    if (g.Week >= 1 && g.Week <= weeks && (!playedOnly || g.Status == "P")) ++games;
  }
  return games;
}

// "Play Through" week `weeks` of the open copy, then the step timer until the run ends.
int PlayWeeksThroughRun(int weeks, std::string& error) {
  if (!bench::PlayCopyThroughRun(weeks)) {
    error = "the copy of the league could not be opened";
    return -1;
  }
  return GamesOfWeeks(weeks, false);
}

// The copy after the run: empty when every game of the weeks is posted.
std::string CheckRun(int weeks, int played) {
  ResetProgramState();
  Folders.LeagueFolder = bench::DemoCopyFolder;
  LoadLeague();
  LoadSchedule();
  const int posted = GamesOfWeeks(weeks, true);
  if (posted != played) return std::to_string(posted) + " of " + std::to_string(played) + " games posted";
  const int64_t scores = FileLength(Folders.LeagueFolder + "SCORES");
  if (scores != int64_t{played} * 2 * ScoreRecord::RecordLength)
    return "SCORES is " + std::to_string(scores) + " bytes after " + std::to_string(played) + " games";
  return {};
}

void BM_FirstWeeksThroughRun(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  const LeagueDrive& drive = DriveOf(teams);
  if (!drive.Ok()) {
    state.SkipWithError("the league could not be written");
    return;
  }
  int64_t games = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool copied = drive.FreshCopy();
    state.ResumeTiming();
    std::string error = copied ? "" : "the league could not be copied";
    const auto start = std::chrono::steady_clock::now();
    const int played = copied ? PlayWeeksThroughRun(LargeLeagueWeeks, error) : -1;
    const auto end = std::chrono::steady_clock::now();
    state.PauseTiming();
    if (played >= 0) error = CheckRun(LargeLeagueWeeks, played);
    state.ResumeTiming();
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    games += played;
    seconds += std::chrono::duration<double>(end - start).count();
  }
  bench::ReportGames(state, games);
  if (games > 0) {
    const double perGame = 1000.0 * seconds / static_cast<double>(games);
    state.counters["ms_per_game"] = perGame;
    std::printf("league of %d teams, weeks 1-%d: %.2f ms a game (%lld games)\n", teams, LargeLeagueWeeks, perGame,
                static_cast<long long>(games));
  }
}
BENCHMARK(BM_FirstWeeksThroughRun)->Arg(32)->Arg(192)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!gv::bench::TakeWeeksFlag(argc, argv, "--large_weeks=", LargeLeagueWeeks)) return 2;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
