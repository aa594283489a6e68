// gridvane_replay_report [--csv] [--teams=N] [--seed=S] [--seeds=K] [--weeks=W] [<league folder>]
//
// Prints the replay-against-real report of a league. With a league folder it reads that
// league as it stands and changes nothing. Without one it writes the demo league of N teams
// (32 unless told) into a temporary drive, plays weeks 1 to W of its season (the whole season
// unless told) game by game in week order between computer coaches, instant and headless, as
// the scheduled-games window plays an unattended game and posts it, and reports on what that
// season left; the drive, in a folder of its own in the system's temporary folder, is removed at
// the end, and when the run is stopped (Ctrl-C, SIGTERM, SIGHUP). The stadiums come from the
// shipped data of this program's installation (or, run from its build folder, of its build),
// and without them nothing is played. The drive's program folder is filled from the
// shipped resources first, as the program's start fills it, so the games are played in the
// stadiums and weather users get (without the stadiums file every game was played at 0 degrees
// with no wind, and every punt came up short in the cold). Game k of the schedule rolls its dice from
// S + k (S is 20250000 unless told, the season benchmark's dice), so a run is repeatable and
// another S plays another season. --seeds=K plays the season K times, with S, S + 10000000,
// S + 20000000 ... (each on a fresh copy of the demo league), and reports the mean of the K
// replays against the real season, naming the seeds; a figure that stays off over several
// seasons is a fault, one that moves from season to season is noise. --csv prints the
// comma-separated form instead of the text.
// Exit status: 0 when reported, 2 when the league cannot be read or the season not played.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ToolUsage.h"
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
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "program/ProgramState.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "engine/lineups/LineupServices.h"
#include "season/AutoplayRun.h"
#include "stats/FinishGame.h"
#include "season/ReplayVsReal.h"

namespace {

using namespace gv;

constexpr const char* DemoFolder = "C:\\Replay Report Demo\\";

bool OpenLeague(const std::string& folder) {
  ResetProgramState();
  Folders.LeagueFolder = folder;
  RecordBooks.RecordBookFolder = folder;
  LoadLeague();
  LoadLeagueEraTable();
  if (!LoadLeagueRules()) return false;
  LoadSchedule();
  return Schedule.ScheduleGameCount > 0;
}

// Plays scheduled game k of the open league as an unattended instant game between computer
// coaches, posted when it ends; false when it did not play to its end.
bool PlayScheduledGame(int k, uint64_t seed) {
  const ScheduleGame& e = Schedule.ScheduleGames[k];
  League.SlotTeamNumber[1] = static_cast<int16_t>(e.VisitorTeam);
  League.SlotTeamNumber[2] = static_cast<int16_t>(e.HomeTeam);
  // Whole strings moved in: an optimised build warns (wrongly) about copying short literals
  // into a string's own buffer here.
  Session.CoachType[1] = std::string("C");
  Session.CoachType[2] = std::string("C");
  Game.ScheduledGame = std::string("Y");
  Game.SelectedScheduleGame = k;
  ProgramSettings.ComputerGameSpeed = std::string("INSTANT");
  EndOfGameServices.ShowGameOver = [] {};
  SeedRandom(seed);
  SeedPresentation(seed ^ 0x9E3779B97F4A7C15ULL);
  LoadScheduledGameTeamsAndPark();
  InitGameState();
  QuickAutoLoadAndPlay();
  return Game.GameOver == "Y" && Game.GameFinished == "Y";
}

bool PlayDemoSeason(int weeks, uint64_t seedBase) {
  if (!OpenLeague(DemoFolder)) return false;
  std::vector<int> games;
  for (int k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week >= 1 && Schedule.ScheduleGames[k].Week <= weeks) games.push_back(k);
  for (const int k : games) {
    if (!OpenLeague(DemoFolder)) return false;
    if (!PlayScheduledGame(k, seedBase + static_cast<uint64_t>(k))) {
      std::fprintf(stderr, "gridvane_replay_report: scheduled game %d did not play to its end\n", k);
      return false;
    }
  }
  return true;
}

// The value of a numeric option, from `lo` to `hi`; told and the tool ended otherwise.
long long NumberValue(const std::string& flag, const std::string& text, long long lo, long long hi) {
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < lo || v > hi) {
    std::fprintf(stderr, "gridvane_replay_report: %s takes a number from %lld to %lld, not \"%s\"\n", flag.c_str(), lo,
                 hi, text.c_str());
    std::exit(2);
  }
  return v;
}

namespace fs = std::filesystem;

// The shipped resources of this program, the first of them that holds the stadiums: beside it
// when the build copied them there, in the installation's layout (share/gridvane/resources of
// the prefix whose bin/ holds it), and the source tree's only when it runs from the build folder
// it was built in: an installed program never reads the tree it was built from. Empty when
// none holds them; `looked` names the folders looked in.
fs::path ShippedResources(std::string& looked) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    looked = "the folder of this program (/proc/self/exe cannot be read)";
    return {};
  }
  const fs::path binary = self.parent_path();
  std::vector<fs::path> folders = {binary / "resources", binary.parent_path() / "share" / "gridvane" / "resources"};
  if (fs::equivalent(binary, GRIDVANE_BUILD_FOLDER, ec)) folders.push_back(GRIDVANE_SOURCE_RESOURCES);
  for (const fs::path& folder : folders) {
    if (fs::is_regular_file(folder / ParksFileName, ec)) return folder;
    looked += (looked.empty() ? "" : ", ") + folder.string();
  }
  return {};
}

// The temporary folder of this run's drives, made in the system's temporary folder.
fs::path TemporaryFolder;

}  // namespace

// Seeds of the seasons of one run, far enough apart that no two seasons share a game's dice.
constexpr long long SeedStep = 10000000;

// Writes the demo league of `teams` teams on a temporary drive, plays weeks 1 to `weeks` of
// its season with the dice of `seed` and reports on it; the drive is removed at the end.
ReplayVsRealReport PlayAndReport(const fs::path& resources, int teams, int weeks, uint64_t seed) {
  const fs::path drive = TemporaryFolder / ("seed-" + std::to_string(seed));
  std::error_code ec;
  fs::remove_all(drive, ec);
  fs::create_directories(drive, ec);
  ::setenv("GRIDVANE_DRIVE", drive.c_str(), 1);
  ResetProgramState();
  PrepareProgramFolder(resources);
  ReplayVsRealReport report;
  // Without the stadiums every game would be played at 0 degrees with no wind.
  const auto parks = MapPath(DefaultProgramFolder() + "\\" + ParksFileName);
  if (!parks || !fs::is_regular_file(*parks, ec)) {
    report.Error = std::string("the stadiums file ") + ParksFileName + " could not be copied from " + resources.string() +
                   " into " + drive.string();
    fs::remove_all(drive, ec);
    return report;
  }
  const bool played = WriteDemoLeague(DemoFolder, teams) && PlayDemoSeason(weeks, seed);
  if (!played) {
    report.Error = "the demo season of seed " + std::to_string(seed) + " could not be played";
  } else {
    ResetProgramState();
    Folders.LeagueFolder = DemoFolder;
    report = BuildReplayVsReal();
  }
  fs::remove_all(drive, ec);
  return report;
}

// Runs `work` in a child process and waits for it, removing the run's temporary folder however
// it ended: a run stopped by Ctrl-C (SIGINT), SIGTERM or SIGHUP stops the child, removes the
// folder and then ends by the same signal; otherwise the child's status is returned.
int RunRemovingTemporaryFolder(const std::function<int()>& work) {
  sigset_t stops, old;
  sigemptyset(&stops);
  for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&stops, sig);
  sigprocmask(SIG_BLOCK, &stops, &old);
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child == 0) {
    sigprocmask(SIG_SETMASK, &old, nullptr);
    const int status = work();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
  }
  int stoppedBy = 0, status = 0;
  if (child < 0) {
    std::fprintf(stderr, "gridvane_replay_report: no process could be started for the season (%s)\n", std::strerror(errno));
    status = 2;
  } else {
    for (;;) {
      int sig = 0;
      if (sigwait(&stops, &sig) != 0) continue;
      if (sig != SIGCHLD) {
        if (stoppedBy == 0) stoppedBy = sig;
        ::kill(child, SIGKILL);
      }
      int waited = 0;
      const pid_t done = ::waitpid(child, &waited, sig == SIGCHLD ? WNOHANG : 0);
      if (done == child) {
        status = WIFEXITED(waited) ? WEXITSTATUS(waited) : 2;
        if (WIFSIGNALED(waited) && stoppedBy == 0 && WTERMSIG(waited) != SIGKILL) stoppedBy = WTERMSIG(waited);
        break;
      }
    }
  }
  std::error_code ec;
  fs::remove_all(TemporaryFolder, ec);
  if (stoppedBy != 0) {
    std::signal(stoppedBy, SIG_DFL);
    sigprocmask(SIG_SETMASK, &old, nullptr);
    ::raise(stoppedBy);
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
  return status;
}

// Prints the report (or its error, status 2); `seedNames` are the seeds of the demo seasons
// played, empty for a league folder read as it stands.
int PrintReport(const ReplayVsRealReport& report, bool csv, long long teams, long long weeks, const std::string& seedNames) {
  if (!report.Error.empty()) {
    std::fprintf(stderr, "gridvane_replay_report: %s\n", report.Error.c_str());
    return 2;
  }
  if (!csv && !seedNames.empty()) std::printf("Demo league of %lld teams, weeks 1-%lld, seeds %s\n\n", teams, weeks, seedNames.c_str());
  for (const std::string& line : csv ? ReplayVsRealCsv(report) : ReplayVsRealLines(report))
    std::printf("%s\n", line.c_str());
  return 0;
}

int main(int argc, char** argv) {
  bool csv = false;
  long long teams = DemoLeagueMaxTeams, seed = 20250000, seeds = 1, weeks = DemoLeagueSeasonGames;
  std::string folder;
  constexpr const char* Usage =
      "usage: gridvane_replay_report [--csv] [--teams=N] [--seed=S] [--seeds=K] [--weeks=W] [<league folder>]\n"
      "Prints how a league's replay season compares with its real one; a league folder named is only\n"
      "read. Without one the demo league's season is played in a temporary drive first, which is\n"
      "removed at the end. --csv prints comma-separated values.\n";
  if (gv::AnsweredHelp(argc, argv, Usage)) return 0;
  const ToolArguments arguments =
      ReadToolArguments("gridvane_replay_report", argc, argv,
                        {{"--csv"}, {"--teams", true}, {"--seed", true}, {"--seeds", true}, {"--weeks", true}}, 0, 1, Usage);
  if (!arguments.Usable) return ToolUsageStatus;
  for (const auto& [name, value] : arguments.Options) {
    if (name == "--csv") csv = true;
    if (name == "--teams") teams = NumberValue(name, value, 2, DemoLeagueMaxTeams);
    if (name == "--seed") seed = NumberValue(name, value, 0, 1LL << 60);
    if (name == "--seeds") seeds = NumberValue(name, value, 1, 50);
    if (name == "--weeks") weeks = NumberValue(name, value, 1, DemoLeagueSeasonGames);
  }
  if (!arguments.Operands.empty()) {
    folder = arguments.Operands.front();
    if (folder.empty()) {
      std::fprintf(stderr, "gridvane_replay_report: the league folder named is empty\n%s", Usage);
      return ToolUsageStatus;
    }
  }

  ReplayVsRealReport report;
  std::string seedNames;
  if (folder.empty()) {
    // The seasons are played with the shipped stadiums, from the installation this program
    // belongs to, or not at all.
    std::string looked;
    const fs::path resources = ShippedResources(looked);
    if (resources.empty()) {
      std::fprintf(stderr,
                   "gridvane_replay_report: the stadiums file %s of the shipped data is not in %s;\n"
                   "the games would be played without their stadiums' weather. Nothing was played.\n",
                   ParksFileName, looked.c_str());
      return 2;
    }
    // The drives go in the system's temporary folder, which must be there and take files.
    const char* tmp = std::getenv("TMPDIR");
    const std::string temporary = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    if (!FolderIsWritable("gridvane_replay_report", temporary)) return 2;
    std::string pattern = (fs::path(temporary) / "gridvane-replay-report-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(stderr, "gridvane_replay_report: no temporary folder could be made in %s (%s)\n", temporary.c_str(),
                   std::strerror(errno));
      return 2;
    }
    TemporaryFolder = pattern;
    return RunRemovingTemporaryFolder([&] {
      std::vector<ReplayVsRealReport> seasons;
      for (long long i = 0; i < seeds; ++i) {
        const long long s = seed + i * SeedStep;
        seedNames += (i == 0 ? "" : ", ") + std::to_string(s);
        seasons.push_back(PlayAndReport(resources, static_cast<int>(teams), static_cast<int>(weeks), static_cast<uint64_t>(s)));
        if (!seasons.back().Error.empty()) {
          std::fprintf(stderr, "gridvane_replay_report: %s\n", seasons.back().Error.c_str());
          return 2;
        }
      }
      return PrintReport(seasons.size() == 1 ? seasons.front() : AverageReplayVsReal(seasons), csv, teams, weeks,
                         seedNames);
    });
  } else {
    const std::string named = folder;
    if (folder.size() < 2 || folder[1] != ':') {
      if (!FolderIsThere("gridvane_replay_report", folder)) return 2;
      std::error_code ec;
      const std::filesystem::path path = std::filesystem::absolute(folder, ec);
      if (ec) {
        std::fprintf(stderr, "gridvane_replay_report: %s is not a folder\n", folder.c_str());
        return 2;
      }
      // The folder becomes drive C: for this run, so the league's own names resolve in it.
      ::setenv("GRIDVANE_DRIVE", path.c_str(), 1);
      folder = "C:\\";
    }
    if (folder.back() != '\\') folder += '\\';
    if (!FolderExists(folder)) {
      std::fprintf(stderr, "gridvane_replay_report: %s does not exist or is not a folder\n", named.c_str());
      return 2;
    }
    // Read as gridvane_check reads it: a league that is not whole is told by the file at fault,
    // and no figure is made from it.
    Folders.LeagueFolder = folder;
    const std::string unreadable = WhyLeagueUnreadable();
    if (!unreadable.empty()) {
      std::fprintf(stderr, "gridvane_replay_report: %s cannot be read: %s\n", named.c_str(), unreadable.c_str());
      return 2;
    }
    report = BuildReplayVsReal();
  }
  return PrintReport(report, csv, teams, weeks, seedNames);
}
