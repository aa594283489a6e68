// A game's posting is one save. Killed at any of its writes, the league opened again is
// either as it was before the posting or holds the whole game; a season run killed at random
// writes opens as a league whose schedule, scores, box files and teams agree, and plays on
// with every game posted once. A game whose roster is refused is skipped with a message.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "engine/EraTable.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/FinishGame.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr int CrashLeagueTeams = 4;
constexpr int ChildFinished = 3;

[[noreturn]] void EndPostingProcessNow() { ::_exit(0); }

fs::path CrashLeagueHost() { return *MapPath(Folders.LeagueFolder); }

void PutFolderBack(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

// Runs `work` in a child process; with `killAt` above 0 the child ends at that low-level
// write. True when the work ran to its end.
bool RunInChild(const std::function<void()>& work, int64_t killAt) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (killAt > 0) SetWriteFaultPoint(killAt, EndPostingProcessNow);
    work();
    ::_exit(ChildFinished);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == ChildFinished;
}

// Counts the low-level writes of whatever runs after it is installed.
int64_t g_writesCounted = 0;
void CountOneWrite() {
  ++g_writesCounted;
  SetWriteFaultPoint(1, CountOneWrite);
}

// The league opened as the program opens it (an unfinished save rolled back first), then the
// scheduled-games window.
void OpenCrashLeague() {
  Session.GameSessionActive = "N";
  LoadLeague();
  LoadLeagueEraTable();
  ASSERT_TRUE(LoadLeagueRules());
  LoadSchedule();
  ASSERT_GT(Schedule.ScheduleGameCount, 0);
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  LaunchAutoplay();
  LoadAutoplaySked();
}

// "Play Through" week `weeks`, instant, then the step timer until the run ends.
void PlayWeeksThrough(int weeks, uint64_t seed) {
  SeedRandom(seed);
  SeedPresentation(seed ^ 0x9E3779B97F4A7C15ULL);
  Game.CurrentScheduleWeek = weeks;
  Season.WindowHidden = true;
  PlayThroughAutoplayWeek();
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 10000; ++ticks) AutoplayStepTimerTick();
}

int GamesOfWeeks(int weeks) {
  int games = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week >= 1 && Schedule.ScheduleGames[k].Week <= weeks) ++games;
  return games;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < 20; ++i) text += lines[i] + "\n";
  return text;
}

// The league as the files have it: every game SKED calls played has its box file and its two
// SCORES lines, and the teams, scores and boxes agree (the integrity check).
void ExpectTheLeagueAddsUp(const std::string& when) {
  LoadSchedule();
  int played = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
    const ScheduleGame& g = Schedule.ScheduleGames[k];
    if (g.Status != "P") continue;
    ++played;
    EXPECT_TRUE(FileExists(Folders.LeagueFolder + BoxFileName(g.BoxNumber, "L")))
        << when << ": game " << k << " is played without box " << g.BoxNumber;
  }
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.GamesInScores, played) << when;
  EXPECT_EQ(report.BoxesChecked, played) << when;
  EXPECT_TRUE(report.Differences.empty()) << when << "\n" << JoinedLines(report.Differences);
}

class PostingCrash : public ::testing::Test {
 protected:
  // The kills end processes, not the machine: what a process wrote stays without a flush
  // to the disk, which would only slow the many runs.
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(CrashLeagueTeams);
    OpenCrashLeague();
  }
  void TearDown() override { SetDiskSync(true); }
};

// The first game's posting, run in a child and killed at each of its writes in turn; the
// parent then opens the league again and compares every file.
TEST_F(PostingCrash, AGamesPostingKilledAtAnyWriteLeavesTheLeagueBeforeTheGameOrWithTheWholeGame) {
  const std::function<void()> post = Sequencer.FinishGame;
  int kills = 0;
  bool checked = false;
  Sequencer.FinishGame = [&] {
    if (checked) return post();
    checked = true;
    const fs::path league = CrashLeagueHost();
    const fs::path pristine = test::DriveC() / "league-before-posting";
    fs::copy(league, pristine, fs::copy_options::recursive);
    const auto before = test::LeagueFolderFiles();
    ASSERT_TRUE(RunInChild(post, 0));
    const auto after = test::LeagueFolderFiles();
    ASSERT_NE(before.at("SKED"), after.at("SKED")) << "the posting should mark the game played";
    ASSERT_NE(before.count("SCORES") ? before.at("SCORES") : "", after.at("SCORES"));
    bool folderAsBefore = true;
    for (int64_t k = 1; k <= 5000; ++k) {
      // A kill rolled back leaves the folder as before: only a posted game needs undoing.
      if (!folderAsBefore) PutFolderBack(pristine, league);
      const bool finished = RunInChild(post, k);
      ASSERT_TRUE(RecoverFolder(Folders.LeagueFolder)) << "killed at write " << k;
      const auto now = test::LeagueFolderFiles();
      folderAsBefore = now == before;
      EXPECT_TRUE(folderAsBefore || now == after) << "killed at write " << k;
      if (finished) break;
      ++kills;
    }
    // The game itself is posted by this process, from the files as they were.
    PutFolderBack(pristine, league);
    post();
  };
  PlayWeeksThrough(1, 20261215);
  Sequencer.FinishGame = post;
  ASSERT_TRUE(checked) << "no game reached its posting";
  EXPECT_GT(kills, 20) << "a posting writes many files";
  ExpectTheLeagueAddsUp("after the week");
  LoadSchedule();
  EXPECT_EQ(CheckLeagueIntegrity().GamesInScores, GamesOfWeeks(1));
}

TEST_F(PostingCrash, AnAutoplayRunKilledAtRandomWritesReopensWholeAndPlaysOnPostingEachGameOnce) {
  constexpr int weeks = 1;
  constexpr uint64_t seed = 4242;
  const int games = GamesOfWeeks(weeks);
  ASSERT_GE(games, 2);
  const fs::path league = CrashLeagueHost();
  const fs::path pristine = test::DriveC() / "league-before-run";
  fs::copy(league, pristine, fs::copy_options::recursive);

  // How many writes the whole run makes, counted in a child that plays it through.
  const fs::path countFile = test::DriveC() / "writes-counted";
  ASSERT_TRUE(RunInChild(
      [&] {
        g_writesCounted = 0;
        SetWriteFaultPoint(1, CountOneWrite);
        PlayWeeksThrough(weeks, seed);
        SetWriteFaultPoint(0, nullptr);
        std::ofstream(countFile) << g_writesCounted;
      },
      0));
  int64_t writes = 0;
  std::ifstream(countFile) >> writes;
  ASSERT_GT(writes, 50);

  std::mt19937_64 pick(20261215);
  for (int round = 0; round < 3; ++round) {
    PutFolderBack(pristine, league);
    OpenCrashLeague();
    const int64_t k = 1 + static_cast<int64_t>(pick() % static_cast<uint64_t>(writes));
    const bool finished = RunInChild([&] { PlayWeeksThrough(weeks, seed); }, k);
    EXPECT_FALSE(finished) << "the kill at write " << k << " of " << writes << " should end the run";
    const std::string when = "killed at write " + std::to_string(k) + " of " + std::to_string(writes);
    test::Messages().log.clear();
    OpenCrashLeague();
    EXPECT_FALSE(FileExists(Folders.LeagueFolder + JournalFileName)) << when;
    ExpectTheLeagueAddsUp(when);

    // Playing on posts every game of the weeks, none twice.
    OpenCrashLeague();
    PlayWeeksThrough(weeks, seed + 1);
    ExpectTheLeagueAddsUp(when + ", then played on");
    EXPECT_EQ(CheckLeagueIntegrity().GamesInScores, games) << when;
  }
}

TEST_F(PostingCrash, AGameWhoseRosterIsRefusedIsSkippedWithAMessageAndTheRunGoesOn) {
  // Team 1's roster of records of the wrong length: the team cannot be loaded.
  fs::resize_file(CrashLeagueHost() / "FB3.1", 800 * 110);
  const std::string rosterBefore = *ReadFileBytes(Folders.LeagueFolder + "FB3.1");
  test::Messages().log.clear();
  PlayWeeksThrough(1, 99);

  LoadSchedule();
  int skipped = 0, played = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
    const ScheduleGame& g = Schedule.ScheduleGames[k];
    if (g.Week != 1) continue;
    const bool teamOne = g.VisitorTeam == 1 || g.HomeTeam == 1;
    if (teamOne) {
      EXPECT_NE(g.Status, "P") << "game " << k << " of the refused team was posted";
      ++skipped;
    } else {
      EXPECT_EQ(g.Status, "P") << "game " << k << " should have been played";
      ++played;
    }
  }
  ASSERT_EQ(skipped, 1);
  ASSERT_GE(played, 1);
  bool told = false;
  for (const auto& m : test::Messages().log)
    if (m.text.find("was skipped") != std::string::npos && m.text.find("damaged") != std::string::npos) told = true;
  EXPECT_TRUE(told) << "the skipped game is not reported";
  EXPECT_EQ(*ReadFileBytes(Folders.LeagueFolder + "FB3.1"), rosterBefore) << "the refused roster was rewritten";
  ExpectTheLeagueAddsUp("after the week");
}

}  // namespace
}  // namespace gv
