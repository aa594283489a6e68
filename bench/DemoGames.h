#pragma once
// What the game and season benchmarks share: a demo league written once into a temporary
// drive (GRIDVANE_DRIVE, never the user's data tree), a fresh copy of it for each iteration,
// and the playing of one scheduled game between computer coaches, instant and headless,
// started and played as the scheduled-games window plays an unattended game
// (LoadScheduledGameTeamsAndPark, InitGameState, QuickAutoLoadAndPlay) with the real posting
// of the ended game (FinishGame).
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "program/ProgramState.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/Dice.h"
#include "platform/HostCopy.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "engine/lineups/LineupServices.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/FinishGame.h"

namespace gv::bench {

// The program path of the demo league written once, and of the copy each iteration plays.
inline constexpr const char* DemoMasterFolder = "C:\\Bench Demo\\";
inline constexpr const char* DemoCopyFolder = "C:\\Bench Copy\\";

// A fresh copy of the league at DemoMasterFolder as DemoCopyFolder, replacing the last one.
inline bool FreshDemoCopy() {
  const auto master = MapPath(DemoMasterFolder);
  const auto copy = MapPath(DemoCopyFolder);
  if (!master || !copy) return false;
  std::error_code ec;
  std::filesystem::remove_all(*copy, ec);
  return CopyHostTree(*master, *copy, false, nullptr);
}

// Takes "<flag>N" off the arguments (N from `lo` to `hi`, said as "a number`what` from lo to
// hi" when it is not), as the benchmark library refuses flags it does not know.
inline bool TakeNumberFlag(int& argc, char** argv, const char* flag, int lo, int hi, const char* what, int& value) {
  const size_t length = std::strlen(flag);
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], flag, length) == 0) {
      char* end = nullptr;
      const long n = std::strtol(argv[i] + length, &end, 10);
      if (end == argv[i] + length || *end != '\0' || n < lo || n > hi) {
        std::fprintf(stderr, "%s takes a number%s from %d to %d\n", flag, what, lo, hi);
        return false;
      }
      value = static_cast<int>(n);
      continue;
    }
    argv[out++] = argv[i];
  }
  argc = out;
  argv[argc] = nullptr;
  return true;
}

// Takes "<flag>N" (a number of weeks) off the arguments; N outside 1 to the season's weeks is
// refused.
inline bool TakeWeeksFlag(int& argc, char** argv, const char* flag, int& weeks) {
  return TakeNumberFlag(argc, argv, flag, 1, DemoLeagueSeasonGames, " of weeks", weeks);
}

// A temporary drive holding the demo league of `teams` teams, removed at the end.
class DemoDrive {
 public:
  explicit DemoDrive(int teams) : teams_(teams) {
    dir_ = std::filesystem::temp_directory_path() /
           ("gridvane-bench-demo-" + std::to_string(teams) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ::setenv("GRIDVANE_DRIVE", dir_.c_str(), 1);
    ResetProgramState();
    ok_ = WriteDemoLeague(DemoMasterFolder, teams);
  }
  ~DemoDrive() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  DemoDrive(const DemoDrive&) = delete;
  DemoDrive& operator=(const DemoDrive&) = delete;

  bool Ok() const { return ok_; }
  int Teams() const { return teams_; }

  bool FreshCopy() const { return FreshDemoCopy(); }

 private:
  int teams_;
  bool ok_ = false;
  std::filesystem::path dir_;
};

// Opens the copy as the program opens a league for its scheduled games: a clean program
// state, the league, its era table, rules and schedule, and the league's own record book.
inline bool OpenDemoCopy() {
  ResetProgramState();
  Folders.LeagueFolder = DemoCopyFolder;
  RecordBooks.RecordBookFolder = DemoCopyFolder;
  LoadLeague();
  LoadLeagueEraTable();
  if (!LoadLeagueRules()) return false;
  LoadSchedule();
  return Schedule.ScheduleGameCount > 0;
}

// Sets up scheduled game k of the open league for two computer coaches, instant and headless,
// through the scheduled game's own start: the dice seeded from `seed`, both teams loaded into
// the game slots with their lineups built and filled and the home team's stadium read
// (LoadScheduledGameTeamsAndPark), then the game state with its weather and opening coin toss
// (InitGameState), as the scheduled-games window starts every unattended game. Nothing is
// shown at the end of the game: the game-over display is left out, as a headless run has none.
inline void LoadScheduledGame(int k, uint64_t seed) {
  const ScheduleGame& e = Schedule.ScheduleGames[k];
  League.SlotTeamNumber[1] = static_cast<int16_t>(e.VisitorTeam);
  League.SlotTeamNumber[2] = static_cast<int16_t>(e.HomeTeam);
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Game.ScheduledGame = "Y";
  Game.SelectedScheduleGame = k;
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  EndOfGameServices.ShowGameOver = [] {};
  SeedRandom(seed);
  SeedPresentation(seed ^ 0x9E3779B97F4A7C15ULL);
  LoadScheduledGameTeamsAndPark();
  InitGameState();
}

// Plays the loaded game from its kickoff to its end as an unattended instant game is played;
// true when it ended and was posted.
inline bool PlayLoadedGame() {
  QuickAutoLoadAndPlay();
  return Game.GameOver == "Y" && Game.GameFinished == "Y";
}

// The dice seed of scheduled game k: fixed, and different for every game of the season.
// The counters both benchmarks report: games per CPU second and CPU seconds per game.
inline void ReportGames(benchmark::State& state, int64_t games) {
  state.counters["games_per_s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["cpu_s_per_game"] = benchmark::Counter(
      static_cast<double>(games), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

inline uint64_t GameSeed(int k) { return 20250000ULL + static_cast<uint64_t>(k); }

// "Play Through" week `week` of the open copy as the scheduled-games window plays it, every game
// instant and posted, then the step timer's steps until the run ends. False when the copy
// could not be opened.
inline bool PlayCopyThroughRun(int week) {
  if (!OpenDemoCopy()) return false;
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  EndOfGameServices.ShowGameOver = [] {};
  SeedRandom(GameSeed(1));
  SeedPresentation(GameSeed(1) ^ 0x9E3779B97F4A7C15ULL);
  LoadAutoplaySked();
  Game.CurrentScheduleWeek = week;
  Season.WindowHidden = true;  // no closing message without a window
  PlayThroughAutoplayWeek();
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 100000; ++ticks) AutoplayStepTimerTick();
  return true;
}

}  // namespace gv::bench
