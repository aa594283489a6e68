// A run of several games in the scheduled-games window on a disk that is full, or fills while
// the run goes on. The run stops at the first game that could not be posted, with one message
// that says how many games it posted and that the league holds them; the league on the disk
// holds exactly those games and adds up; once space is freed, the same command plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr int RunWeeks = 3;  // the schedule is cut to its first weeks to keep the runs short
constexpr const char* RunStopped = "The run was stopped at this game (";
constexpr const char* GoesOn = "Once space is freed on the disk, the same command plays on from this game.";

// A command of the window that starts a run, as the user gives it.
struct RunCommand {
  const char* name;
  std::function<void()> press;
  int games;  // the games it marks in the cut schedule
  int questions = 0;  // the questions it asks before the run
};

const RunCommand& Command(int i);

int PostedGames() {
  int posted = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) posted += Schedule.ScheduleGames[k].Status == "P" ? 1 : 0;
  return posted;
}

// The command given in the window, then the window's step timer until the run ends: the chain
// that starts each next game.
void GiveCommand(const RunCommand& c, uint64_t seed) {
  SeedRandom(seed);
  SeedPresentation(seed ^ 0x9E3779B97F4A7C15ULL);
  c.press();
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 10000; ++ticks) AutoplayStepTimerTick();
}

std::string PostedText(int games) {
  if (games == 0) return "No game of the run was posted before it.";
  if (games == 1) return "1 game of the run was posted before it, and the league holds it.";
  return std::to_string(games) + " games of the run were posted before it, and the league holds them.";
}

class AutoplayRunFullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague();
    ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
    // Short quarters and a schedule of a few weeks keep every run cheap.
    LeagueRules.QuarterMinutes = 2;
    LeagueRules.AllTimeRecords = 0;
    ASSERT_TRUE(SaveLeagueRules());
    Schedule.ScheduleGameCount = test::GamesOfWeeks(RunWeeks);
    ASSERT_GE(Schedule.ScheduleGameCount, 2 * RunWeeks);
    ASSERT_TRUE(SaveSchedule());
    ASSERT_NO_FATAL_FAILURE(Reopen());
  }
  void TearDown() override { SetDiskSync(true); }

  // The league as the program's next start finds it on the disk, at the scheduled games.
  static void Reopen() {
    ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
    Season.WindowHidden = false;
    // The window's activation: the opening week, the team list and the week's boxes.
    ActivateAutoplaySked();
    // The commands are given at week 1, as the user goes back to it.
    if (Game.CurrentScheduleWeek != 1) {
      Game.CurrentScheduleWeek = 1;
      DisplaySked();
    }
  }

  static void ExpectLeagueAddsUp(const std::string& when) {
    const IntegrityReport report = CheckLeagueIntegrity();
    for (const std::string& line : report.Differences) ADD_FAILURE() << when << ": " << line;
    EXPECT_EQ(std::max<int64_t>(0, FileLength(Folders.LeagueFolder + "SCORES")), 80 * PostedGames()) << when;
  }

  // Gives the command in a child on the small disk (filled at write `fillAt`, or as it is when
  // 0), then checks what the user was told and what the league on the disk holds.
  static int RunStopsWithOneTrueMessage(test::SmallDisk& disk, const RunCommand& c, int64_t fillAt, const std::string& when) {
    const test::ChildTold run = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, fillAt);
      GiveCommand(c, 17901);
      test::FillAtWrite(disk, 0);
    });
    EXPECT_TRUE(run.finished) << when;
    EXPECT_EQ(run.messages, 1 + c.questions) << when << ": the user was told\n" << run.told;
    EXPECT_NE(run.told.find(RunStopped), std::string::npos) << when << ": " << run.told;
    EXPECT_NE(run.told.find("The game could not be posted"), std::string::npos) << when << ": " << run.told;
    EXPECT_NE(run.told.find(GoesOn), std::string::npos) << when << ": " << run.told;
    // The league on the disk holds the games the message counts, and they add up.
    Reopen();
    if (::testing::Test::HasFatalFailure()) return 0;
    const int posted = PostedGames();
    EXPECT_NE(run.told.find(PostedText(posted)), std::string::npos) << when << ": the league holds " << posted
                                                                    << " games, the user was told\n" << run.told;
    EXPECT_LT(posted, c.games) << when;
    ExpectLeagueAddsUp(when);
    return posted;
  }

  // Space freed, the same command plays every game it marks, and the league adds up.
  static void FreedTheSameCommandGoesOn(test::SmallDisk& disk, const RunCommand& c, const std::string& when) {
    ASSERT_TRUE(disk.LeaveFree(int64_t{48} << 20)) << disk.problem;
    ASSERT_NO_FATAL_FAILURE(Reopen());
    test::Messages().log.clear();
    GiveCommand(c, 17902);
    for (const auto& m : test::Messages().log)
      EXPECT_EQ(m.text.find("could not be posted"), std::string::npos) << when << ": " << m.text;
    EXPECT_EQ(PostedGames(), c.games) << when;
    ExpectLeagueAddsUp(when + ", played on");
  }
};

const RunCommand& Command(int i) {
  static const RunCommand commands[] = {
      {"Play All Games", [] { PlayAllAutoplayGames(); }, 2 * RunWeeks},
      {"Play Week", [] { PlayAutoplayWeek(); }, 2},
      {"Play Through Week 2",
       [] {
         Game.CurrentScheduleWeek = 2;
         PlayThroughAutoplayWeek();
       },
       4},
      {"the team list's first team",
       [] {
         test::Messages().answers.push_back(MsgAnswer::Yes);
         PlayAutoplayTeamGames(1);
       },
       RunWeeks, 1},
      {"the first box's Auto", [] { AutoAutoplayGameBox(0); }, 1},
  };
  return commands[i];
}
constexpr int CommandCount = 5;

TEST_F(AutoplayRunFullDisk, OnADiskThatStaysFullEachRunStopsAtItsFirstGameWithOneMessageAndGoesOnOnceThereIsRoom) {
  const fs::path pristine = test::DriveC() / "league-before-the-run";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << "the small disk cannot be made: " << disk.problem;
  for (int i = 0; i < CommandCount; ++i) {
    const RunCommand& c = Command(i);
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, 0)) << disk.problem;
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(RunStopsWithOneTrueMessage(disk, c, 0, c.name), 0);
    if (::testing::Test::HasFailure()) return;
    FreedTheSameCommandGoesOn(disk, c, c.name);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST_F(AutoplayRunFullDisk, OnADiskThatFillsPartWayTheRunStopsThereSaysHowManyGamesItPostedAndGoesOnOnceThereIsRoom) {
  const fs::path pristine = test::DriveC() / "league-before-the-run";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << "the small disk cannot be made: " << disk.problem;
  for (int i = 0; i < CommandCount; ++i) {
    const RunCommand& c = Command(i);
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{48} << 20)) << disk.problem;
    ASSERT_NO_FATAL_FAILURE(Reopen());
    // The whole run's writes with room, then the disk filled part-way through them: after
    // the first game's posting where the run has more games than one.
    const int64_t writes = test::CountWritesInChild([&] { GiveCommand(c, 17901); });
    ASSERT_GT(writes, 0);
    for (const int64_t fifths : {2, 4}) {
      // A one-game run's last writes come after its posting.
      if (c.games == 1 && fifths == 4) continue;
      const int64_t fillAt = writes * fifths / 5;
      const std::string when = c.name + std::string(", filled at write ") + std::to_string(fillAt) + " of " + std::to_string(writes);
      ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{48} << 20)) << disk.problem;
      ASSERT_NO_FATAL_FAILURE(Reopen());
      const int posted = RunStopsWithOneTrueMessage(disk, c, fillAt, when);
      if (c.games > 2 && fifths == 4) EXPECT_GE(posted, 1) << when << ": the disk filled before the first posting ended";
      if (::testing::Test::HasFailure()) return;
      FreedTheSameCommandGoesOn(disk, c, when);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace gv
