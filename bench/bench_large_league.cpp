// The autoplay path's cost per game as the league grows: the first four weeks of a league of
// 32 and of 192 teams, played as the scheduled-games window plays them ("Play Through" week
// 4, then the step timer's steps until the run ends), each game instant and posted. What a
// game costs beyond what a game of the small league costs is what the league's size adds to a
// posting (the schedule of 1,632 games is saved game by game, and its summaries are looked at
// record by record); ./bench.sh bounds it with --cost_growth below.
//
// The 192-team league is the 32-team demo league with teams 33 to 192 imported from its teams
// as "Import Teams" imports them (each under its new number and city name, its players the new
// team's), and a new schedule of one game per team a week. Before anything is timed each
// league's teams are loaded as a game loads them: a league where a team has a player of
// another team, or a lineup not filled with its own players, is refused, and the program
// fails. Each league is written once into a temporary drive of its own; each
// iteration plays a fresh copy of it (copied outside the timing) with fixed dice, and checks
// (outside the timing) that every game of the weeks is posted.
//
// Prints the time per game of each league. --large_weeks=N plays weeks 1 to N instead of 4
// (the ctest smoke run of a slow build plays one).
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DemoGames.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/Lineups.h"
#include "league/DemoSchedule.h"
#include "league/TeamLoad.h"
#include "platform/RecordFile.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamChanges.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/GameFilm.h"

// Valgrind's requests, when its headers are installed (./bench.sh installs them): under
// callgrind they count the instructions of the measured weeks alone; anywhere else they do
// nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define GRIDVANE_CALLGRIND_REQUESTS 1
#else
#define GRIDVANE_CALLGRIND_REQUESTS 0
#endif

namespace {

using namespace gv;

int LargeLeagueWeeks = 4;

// Teams 33 to `teams` of the open demo league, made as a user makes them with "Import Teams":
// each is the import of one of the league's 32 teams (from the league's own folder) into its
// own number under its own city name, so its players, roster file and lineups are the new
// team's. Then the schedule of all of them. False when a team could not be imported or a
// file could not be written.
bool GrowOpenLeague(int teams) {
  const std::string source = Folders.LeagueFolder;
  for (int t = DemoLeagueMaxTeams + 1; t <= teams; ++t) {
    TeamBoard.ImportSourceTeam = (t - 1) % DemoLeagueMaxTeams + 1;
    TeamBoard.ImportTargetTeam = t;
    TeamBoard.ImportedCityName = "City " + std::to_string(t);
    if (!ImportTeam(source)) return false;
  }
  ResetProgramState();
  Folders.LeagueFolder = bench::DemoMasterFolder;
  LoadLeague();
  if (!LeagueTeamNamesInMemory()) return false;
  return WriteDemoSchedule(teams, DemoLeagueSeasonGames);
}

// What keeps the open league of `teams` teams from being one a user plays, empty when nothing
// does: every team is loaded as a game loads it (slot 1, its lineups built and filled), and
// must hold players of its own and no player of another team, with every place of every
// offensive and defensive lineup taken by one of its players. A league that fails this is
// not timed: a team without lineups plays a game unlike any real one.
std::string LeagueFault(int teams) {
  std::string faults;
  int faultyTeams = 0;
  for (int t = 1; t <= teams; ++t) {
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = t;
    League.SlotTeamNumber[1] = static_cast<int16_t>(t);
    LoadTeam();
    std::string fault;
    if (League.SlotRosterRefused[1] != 0) {
      fault = "could not be loaded";
    } else {
      BuildTeamLineups();
      AutofillTeamLineups();
      int own = 0, others = 0, otherTeam = 0;
      for (int p = 1; p <= RosterSize; ++p) {
        const int owner = League.SlotPlayerIds[1][p].TeamNumber;
        if (owner == t) {
          ++own;
        } else if (owner >= 1 && owner <= MaxTeamNumber) {
          ++others;
          otherTeam = owner;
        }
      }
      auto emptyFormations = [t](const auto& lineups, int formations) {
        int empty = 0;
        for (int f = 1; f <= formations; ++f) {
          bool full = true;
          for (int place = 1; place <= LineupSlotCount; ++place) {
            const int p = lineups[f][place];
            full = full && p >= 1 && p <= RosterSize && League.SlotPlayerIds[1][p].TeamNumber == t;
          }
          empty += full ? 0 : 1;
        }
        return empty;
      };
      const int offense = emptyFormations(League.OffenseLineups[1], OffenseFormationCount);
      const int defense = emptyFormations(League.DefenseLineups[1], DefenseFormationCount);
      if (own == 0) fault += ", no player of its own";
      if (others > 0) fault += ", " + std::to_string(others) + " players of team " + std::to_string(otherTeam);
      if (offense > 0)
        fault += ", " + std::to_string(offense) + " of " + std::to_string(OffenseFormationCount) +
                 " offensive lineups not filled with its players";
      if (defense > 0)
        fault += ", " + std::to_string(defense) + " of " + std::to_string(DefenseFormationCount) +
                 " defensive lineups not filled with its players";
      if (!fault.empty()) fault.erase(0, 2);
    }
    if (fault.empty()) continue;
    // The first teams found and the count: a broken copy breaks every team made from it.
    if (++faultyTeams <= 3) faults += "; team " + std::to_string(t) + ": " + fault;
  }
  if (faultyTeams == 0) return {};
  return std::to_string(faultyTeams) + " of " + std::to_string(teams) + " teams are not fit to play" + faults;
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
    if (!ok_) {
      error_ = "the league could not be written";
      return;
    }
    ResetProgramState();
    Folders.LeagueFolder = bench::DemoMasterFolder;
    LoadLeague();
    LoadLeagueEraTable();
    (void)LoadLeagueRules();
    error_ = LeagueFault(teams);
    ok_ = error_.empty();
    ResetProgramState();
  }
  ~LeagueDrive() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  LeagueDrive(const LeagueDrive&) = delete;
  LeagueDrive& operator=(const LeagueDrive&) = delete;

  void Use() const { ::setenv("GRIDVANE_DRIVE", dir_.c_str(), 1); }
  bool Ok() const { return ok_; }
  // Why the league is not timed (when it is not Ok).
  const std::string& Error() const { return error_; }
  int Teams() const { return teams_; }

  // A fresh copy of the league at DemoCopyFolder, replacing the last one.
  bool FreshCopy() const { return bench::FreshDemoCopy(); }

 private:
  int teams_;
  bool ok_ = false;
  std::string error_;
  std::filesystem::path dir_;
};

// A league refused: the program ends failed once the benchmarks have run.
bool LeagueRefused = false;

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
    const std::string error = "the league of " + std::to_string(teams) + " teams is not timed: " + drive.Error();
    std::fprintf(stderr, "%s\n", error.c_str());
    LeagueRefused = true;
    state.SkipWithError(error.c_str());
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

// ---- How a game's cost grows (--cost_growth) ----
// Plays, each from a fresh copy and through the same "Play Through" path: week 1 of the
// 32-team league, week 1 of the 192-team league, and week 17 of the 32-team league after
// weeks 1 to 16 were played unmeasured. Each measured week's instructions are counted under
// callgrind (run with --instr-atstart=no: only the measured weeks are counted, each in a dump
// of its own named by its label) and its CPU time is taken; the program prints each week's
// label, games, snaps from scrimmage and CPU time a game. Before each measured week the copy is
// opened once, unmeasured, to count the plays it holds, so the measured week's own opening
// does not pay for letting go of what the weeks before it left in memory.
// tools/check_cost_growth.py divides the counts by the games and by the plays, and bounds the
// ratios of the cost a play (games of the same length).

// The snaps from scrimmage the open copy's teams have played this season, as its TEAMS file
// holds them once the games are posted: runs, passes and sacks, punts and field goals (each
// team's own, so each snap counts once). A week's plays are the difference across it.
long SeasonPlaysOfCopy() {
  ResetProgramState();
  Folders.LeagueFolder = bench::DemoCopyFolder;
  LoadLeague();
  long plays = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const TeamRecord& team = League.LeagueTeams[t];
    plays += team.RushAttempts + team.PassAttempts + team.TimesSacked + team.Punts + team.FieldGoalsAttempted;
  }
  return plays;
}

double ProcessCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// "Play Through" week `week` of the open copy measured as `label`; the games the run played, or
// -1 with `error` set.
int MeasuredWeek(const char* label, int week, std::string& error) {
  const long playsBefore = SeasonPlaysOfCopy();
  LoadSchedule();
  const int before = week > 1 ? GamesOfWeeks(week - 1, false) : 0;
#if GRIDVANE_CALLGRIND_REQUESTS
  CALLGRIND_ZERO_STATS;
  CALLGRIND_START_INSTRUMENTATION;
#endif
  const double start = ProcessCpuSeconds();
  const bool played = bench::PlayCopyThroughRun(week);
  const double cpu = ProcessCpuSeconds() - start;
#if GRIDVANE_CALLGRIND_REQUESTS
  CALLGRIND_STOP_INSTRUMENTATION;
  CALLGRIND_DUMP_STATS_AT(label);
#endif
  if (!played) {
    error = "the copy of the league could not be opened";
    return -1;
  }
  const int games = GamesOfWeeks(week, false) - before;
  error = CheckRun(week, GamesOfWeeks(week, false));
  if (!error.empty()) return -1;
  const long plays = SeasonPlaysOfCopy() - playsBefore;
  std::printf("cost growth: %s: %d games, %ld plays, %.2f ms CPU a game\n", label, games, plays,
              1000.0 * cpu / games);
  std::fflush(stdout);
  return games;
}

int MeasureCostGrowth() {
#if !GRIDVANE_CALLGRIND_REQUESTS
  std::fprintf(stderr, "--cost_growth: built without valgrind's headers, so no instructions can be counted\n");
  return 1;
#else
  std::printf("cost growth: instructions counted: %s\n", RUNNING_ON_VALGRIND ? "yes" : "no (not under valgrind)");
  struct Step {
    const char* label;
    int teams;
    int week;
  };
  const Step steps[] = {{"32 teams, week 1", 32, 1}, {"192 teams, week 1", 192, 1}, {"32 teams, week 17", 32, 17}};
  for (const Step& step : steps) {
    const LeagueDrive& drive = DriveOf(step.teams);
    if (!drive.Ok()) {
      std::fprintf(stderr, "the league of %d teams is not measured: %s\n", step.teams, drive.Error().c_str());
      return 1;
    }
    std::string error;
    if (!drive.FreshCopy()) error = "the league could not be copied";
    // The weeks before the measured one, played as the same path plays them, unmeasured.
    if (error.empty() && step.week > 1 && !bench::PlayCopyThroughRun(step.week - 1))
      error = "the copy of the league could not be opened";
    if (error.empty()) (void)MeasuredWeek(step.label, step.week, error);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: %s\n", step.label, error.c_str());
      return 1;
    }
  }
  return 0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--cost_growth") return MeasureCostGrowth();
  if (!gv::bench::TakeWeeksFlag(argc, argv, "--large_weeks=", LargeLeagueWeeks)) return 2;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return LeagueRefused ? 1 : 0;
}
