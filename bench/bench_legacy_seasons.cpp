// A league kept for ten seasons as a user keeps it unattended, with the program's defaults:
// the demo league (8 teams, as the program ships it) and the 32-team demo league, each played
// through its season with the scheduled-games window's "Play All Games", then rolled to its
// next season by the "Legacy" window as it opens (15 rookie rounds, retirements, fictional
// rookies), its rookie draft run by the computer general managers ("Continue Draft", paused
// only after the draft), and its rosters cut to 53 players with the general manager
// dashboard's "Reduce Rosters" before the next season is played. Eleven seasons in all.
//
// Prints a table of each season: the roster sizes after the draft and the cut, the lineup
// places left empty in the teams' files, the players retired and the rookies made by the roll
// before it, the draft's picks, the league check's differences, and the league's lines of the
// season (points per team-game, completion percentage, yards per pass attempt and per carry,
// and touchdown passes, rushing touchdowns, interceptions and sacks per 100 plays).
//
// The league must play its last seasons as it played its first: the mean of the last three
// seasons against the first within 5 % for points per team-game, completion percentage and
// the yards per attempt and per carry, within 10 % for the touchdowns, interceptions and sacks
// per play. A line outside its bound is named and the program ends with status 1.
//
// --decade_seasons=N plays N seasons instead of 11 and --decade_weeks=N weeks 1 to N of each
// (the ctest smoke run of a slow build plays few of both); the bounds are judged only on whole
// runs of whole seasons.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "DemoGames.h"
#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "draft/GeneralManagerDashboard.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/EraTable.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "leaguetools/LeagueIntegrity.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/LegacyRollWindow.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "program/DemoLeague.h"
#include "program/ProgramState.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"

namespace {

using namespace gv;

int Seasons = 11;
int Weeks = DemoLeagueSeasonGames;
constexpr int FullRun = 11;
constexpr int CutTo = 53;
constexpr const char* FirstFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";

// The league's lines of one season, from the teams' season totals in "TEAMS".
struct SeasonLines {
  double Points = 0, Completion = 0, PassYards = 0, CarryYards = 0;
  double PassTouchdowns = 0, RushTouchdowns = 0, Interceptions = 0, Sacks = 0;
};

struct SeasonRow {
  int Season = 0;
  int FewestPlayers = 0, MostPlayers = 0;
  int EmptyPlaces = 0;
  int Retired = -1, Rookies = -1, Picks = -1, PicksOwned = -1;
  int Differences = 0;
  std::vector<std::string> FirstDifferences;  // the check's first lines, to name what differs
  SeasonLines Lines;
};

bool TeamInUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

SeasonLines ReadSeasonLines() {
  double games = 0, points = 0, attempts = 0, completions = 0, passYards = 0, carries = 0, carryYards = 0;
  double passTds = 0, rushTds = 0, interceptions = 0, sacks = 0;
  RecordFile teams(Folders.LeagueFolder + "TEAMS", TeamRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    TeamRecord r;
    teams.ReadRecord(t, r);
    games += r.Wins + r.Losses + r.Ties;
    points += r.PointsFor;
    attempts += r.PassAttempts;
    completions += r.PassCompletions;
    passYards += r.PassYards;
    carries += r.RushAttempts;
    carryYards += r.RushYards;
    passTds += r.PassTouchdowns;
    rushTds += r.RushTouchdowns;
    interceptions += r.InterceptionsThrown;
    sacks += r.TimesSacked;
  }
  const double plays = std::max(1.0, attempts + carries + sacks);
  SeasonLines l;
  l.Points = points / std::max(1.0, games);
  l.Completion = 100 * completions / std::max(1.0, attempts);
  l.PassYards = passYards / std::max(1.0, attempts);
  l.CarryYards = carryYards / std::max(1.0, carries);
  l.PassTouchdowns = 100 * passTds / plays;
  l.RushTouchdowns = 100 * rushTds / plays;
  l.Interceptions = 100 * interceptions / plays;
  l.Sacks = 100 * sacks / plays;
  return l;
}

// The roster sizes and the empty lineup places of every team as its files hold them: each team
// read as a model is read (the load stops before it would rebuild lineups in memory).
void ReadRosters(SeasonRow& row) {
  row.FewestPlayers = RosterSize;
  row.MostPlayers = 0;
  row.EmptyPlaces = 0;
  const std::string kept = Session.RawModelLoad;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    Session.GameSessionActive = "N";
    Session.RawModelLoad = "Y";
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = static_cast<int16_t>(t);
    LoadTeam();
    Session.RawModelLoad = kept;
    int players = 0;
    for (int p = 1; p <= RosterSize; ++p) players += League.SlotPlayerIds[1][p].TeamNumber == t ? 1 : 0;
    row.FewestPlayers = std::min(row.FewestPlayers, players);
    row.MostPlayers = std::max(row.MostPlayers, players);
    // The base formations of each side and the kickers: the places every team fills.
    for (int i = 1; i <= LineupSlotCount; ++i) {
      row.EmptyPlaces += League.OffenseLineups[1][1][i] == 0 ? 1 : 0;
      row.EmptyPlaces += League.DefenseLineups[1][1][i] == 0 ? 1 : 0;
    }
    row.EmptyPlaces += League.FieldGoalKicker[1] == 0 ? 1 : 0;
    row.EmptyPlaces += League.Punter[1] == 0 ? 1 : 0;
  }
}

// Opens the league of the league folder as the program opens it for its scheduled games.
bool OpenAtTheScheduledGames() {
  Session.GameSessionActive = "N";
  LoadLeague();
  LoadLeagueEraTable();
  if (!LoadLeagueRules()) return false;
  LoadSchedule();
  if (Schedule.ScheduleGameCount <= 0) return false;
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  LaunchAutoplay();
  LoadAutoplaySked();
  return true;
}

// "Play All Games" (or "Play Through" the last week of a shortened season) with the dice seeded.
int PlaySeason(uint64_t seed) {
  if (!OpenAtTheScheduledGames()) return -1;
  SeedRandom(seed);
  SeedPresentation(seed ^ 0x9E3779B97F4A7C15ULL);
  Season.WindowHidden = true;
  if (Weeks >= DemoLeagueSeasonGames) {
    PlayAllAutoplayGames();
  } else {
    Game.CurrentScheduleWeek = Weeks;
    PlayThroughAutoplayWeek();
  }
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 1000000; ++ticks) AutoplayStepTimerTick();
  int posted = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) posted += Schedule.ScheduleGames[k].Status == "P" ? 1 : 0;
  return posted;
}

// The "Legacy" window as it opens, then "Roll To New Year!"; false when no new season came.
bool Roll(SeasonRow& next) {
  const std::string before = Folders.LeagueFolder;
  Session.GameSessionActive = "N";
  LoadLeague();
  LoadLeagueRules();
  LoadLegacyRollWindow();
  ActivateLegacyRollWindow();
  LegacyRoll.RetiredPlayers = 0;
  LegacyRollClicked("RollCommand");
  if (Folders.LeagueFolder == before) return false;
  next.Retired = LegacyRoll.RetiredPlayers;
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  next.Rookies = static_cast<int>(agents.LengthBytes() / (7 * PlayerRecordLength));
  return true;
}

// The rookie draft by the computer general managers: "Continue Draft", paused after the draft.
void Draft(SeasonRow& next) {
  Session.GameSessionActive = "N";
  LoadLeague();
  LoadLeagueRules();
  Session.DraftFormLoading = 0;
  Session.DraftFirstPassDone = 0;
  DraftActivate();
  DraftChoosePause(3);
  ContinueDraft();
  DraftExit();
  LoadDraftLog();
  next.Picks = next.PicksOwned = 0;
  for (int r = 1; r <= DraftFields::RoundsInUse(); ++r)
    for (int s = 1; s <= MaxTeamNumber; ++s) {
      if (DraftFields::PickOwner(s, r) == 0) continue;
      ++next.PicksOwned;
      next.Picks += DraftFields::DraftPicksMade(s, r) == 1 ? 1 : 0;
    }
}

// The general manager dashboard: "MAX Roster Limit" 53, "Reduce Rosters" for all teams.
void CutRosters() {
  Session.GameSessionActive = "N";
  LoadLeague();
  LoadLeagueRules();
  DashboardLoad();
  DashboardActivate();
  DashboardRosterLimitFullClick(CutTo - 19);
  GmDashboard.ApplyRosterToolsIndex = 0;
  GmDashboard.ReduceRostersToFULLimitCheck = true;
  GmDashboard.SetAllRostersToLeagueLimitCheck = false;
  ExecuteRosterLimitTools();
  GmDashboard.ReduceRostersToFULLimitCheck = false;
}

// A temporary drive for the run, removed at the end.
class RunDrive {
 public:
  explicit RunDrive(int teams) {
    dir_ = std::filesystem::temp_directory_path() /
           ("gridvane-bench-seasons-" + std::to_string(teams) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ::setenv("GRIDVANE_DRIVE", dir_.c_str(), 1);
  }
  ~RunDrive() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  RunDrive(const RunDrive&) = delete;
  RunDrive& operator=(const RunDrive&) = delete;

 private:
  std::filesystem::path dir_;
};

std::vector<SeasonRow> RunLeague(int teams, std::string& error) {
  std::vector<SeasonRow> rows;
  RunDrive drive(teams);
  ResetProgramState();
  UseHeadlessServices();
  MakeFolder(DefaultProgramFolder());
  Folders.ProgramFolder = DefaultProgramFolder();
  if (!WriteDemoLeague(FirstFolder, teams)) {
    error = "the demo league could not be written";
    return rows;
  }
  Folders.LeagueFolder = FirstFolder;
  SeasonRow row;
  row.Season = 1;
  for (int season = 1; season <= Seasons; ++season) {
    LoadLeague();
    ReadRosters(row);
    const int posted = PlaySeason(0x5EA50000ULL + 1000ULL * static_cast<uint64_t>(season) + static_cast<uint64_t>(teams));
    if (posted <= 0) {
      error = "season " + std::to_string(season) + " played no game";
      return rows;
    }
    LoadLeague();
    row.Lines = ReadSeasonLines();
    const IntegrityReport check = CheckLeagueIntegrity();
    row.Differences = static_cast<int>(check.Differences.size());
    for (std::size_t i = 0; i < check.Differences.size() && i < 2; ++i) row.FirstDifferences.push_back(check.Differences[i]);
    rows.push_back(row);
    if (season == Seasons) break;
    row = SeasonRow{};
    row.Season = season + 1;
    if (!Roll(row)) {
      error = "the roll after season " + std::to_string(season) + " made no new season";
      return rows;
    }
    Draft(row);
    CutRosters();
  }
  return rows;
}

std::string Cell(int v) { return v < 0 ? "-" : std::to_string(v); }

void PrintTable(int teams, const std::vector<SeasonRow>& rows) {
  std::printf("ten seasons of the %d-team demo league (rolled, drafted by computer GMs, cut to %d):\n", teams, CutTo);
  std::printf("%-6s %-7s %-5s %-7s %-7s %-9s %-5s %-7s %-6s %-5s %-5s %-7s %-7s %-5s %-5s\n", "season", "players",
              "empty", "retired", "rookies", "picks", "check", "pts/tg", "cmp%", "y/a", "y/c", "tdp/100", "tdr/100",
              "int", "sack");
  for (const SeasonRow& r : rows) {
    const std::string players = std::to_string(r.FewestPlayers) + "-" + std::to_string(r.MostPlayers);
    const std::string picks = r.Picks < 0 ? "-" : std::to_string(r.Picks) + "/" + std::to_string(r.PicksOwned);
    std::printf("%-6d %-7s %-5d %-7s %-7s %-9s %-5d %-7.2f %-6.1f %-5.2f %-5.2f %-7.2f %-7.2f %-5.2f %-5.2f\n", r.Season,
                players.c_str(), r.EmptyPlaces, Cell(r.Retired).c_str(), Cell(r.Rookies).c_str(), picks.c_str(),
                r.Differences, r.Lines.Points, r.Lines.Completion, r.Lines.PassYards, r.Lines.CarryYards,
                r.Lines.PassTouchdowns, r.Lines.RushTouchdowns, r.Lines.Interceptions, r.Lines.Sacks);
  }
  for (const SeasonRow& r : rows)
    for (const std::string& d : r.FirstDifferences) std::printf("season %d, the check: %s\n", r.Season, d.c_str());
}

// The lines outside their bounds (the mean of the last three seasons against the first), one
// text each; every line's change is printed.
std::vector<std::string> OutOfBounds(const std::vector<SeasonRow>& rows) {
  std::vector<std::string> out;
  if (rows.size() < 4) return out;
  struct Line {
    const char* name;
    double SeasonLines::*field;
    double bound;
  };
  const Line lines[] = {
      {"points per team-game", &SeasonLines::Points, 5},      {"completion %", &SeasonLines::Completion, 5},
      {"yards per pass attempt", &SeasonLines::PassYards, 5}, {"yards per carry", &SeasonLines::CarryYards, 5},
      {"touchdown passes per play", &SeasonLines::PassTouchdowns, 10},
      {"rushing touchdowns per play", &SeasonLines::RushTouchdowns, 10},
      {"interceptions per play", &SeasonLines::Interceptions, 10},
      {"sacks per play", &SeasonLines::Sacks, 10},
  };
  std::printf("last three seasons against the first:");
  for (const Line& l : lines) {
    const double first = rows.front().Lines.*l.field;
    double last = 0;
    for (std::size_t i = rows.size() - 3; i < rows.size(); ++i) last += rows[i].Lines.*l.field;
    last /= 3;
    const double change = first != 0 ? 100 * (last / first - 1) : 0;
    std::printf(" %s %+.1f %%;", l.name, change);
    if (std::fabs(change) > l.bound) {
      char text[200];
      std::snprintf(text, sizeof text, "%s: %.3f in season 1, %.3f in the last three (%+.1f %%, bound %.0f %%)", l.name,
                    first, last, change, l.bound);
      out.emplace_back(text);
    }
  }
  std::printf("\n");
  return out;
}

bool AnyOutOfBounds = false;

void BM_TenSeasons(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::string error;
    const std::vector<SeasonRow> rows = RunLeague(teams, error);
    PrintTable(teams, rows);
    if (!error.empty()) {
      std::printf("the run stopped: %s\n", error.c_str());
      AnyOutOfBounds = true;
      state.SkipWithError(error.c_str());
      return;
    }
    const std::vector<std::string> out = OutOfBounds(rows);
    if (Seasons == FullRun && Weeks == DemoLeagueSeasonGames)
      for (const std::string& o : out) {
        std::printf("OUT OF BOUNDS (%d teams): %s\n", teams, o.c_str());
        AnyOutOfBounds = true;
      }
    std::fflush(stdout);
  }
}
BENCHMARK(BM_TenSeasons)->Arg(8)->Arg(32)->Iterations(1)->Unit(benchmark::kSecond);


}  // namespace

int main(int argc, char** argv) {
  if (!bench::TakeNumberFlag(argc, argv, "--decade_seasons=", 1, FullRun, "", Seasons) ||
      !bench::TakeNumberFlag(argc, argv, "--decade_weeks=", 1, DemoLeagueSeasonGames, "", Weeks))
    return 2;
  gv::InstallCoreServices();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return AnyOutOfBounds ? 1 : 0;
}
