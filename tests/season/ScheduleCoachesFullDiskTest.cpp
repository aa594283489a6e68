// The scheduled-games window's coach letters on a disk that fills at each of the change's writes in
// turn (a small file system of the test's own): the schedule holds the new letters or is as it
// was, the window shows what the file holds, and a change that could not be saved is told once,
// with the file and why.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "season/AutoplayLayout.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// The first box's game as the window shows it.
long FirstBoxGame() { return Schedule.WeekGridGames.size() > 1 ? Schedule.WeekGridGames[1] : 0; }

struct CoachChange {
  const char* name;
  std::function<void()> press;  // the button or menu command as the user gives it
  // Whether the window shows the letters the schedule in memory holds after the command.
  std::function<bool()> shownAsHeld;
};

const std::vector<CoachChange>& Changes() {
  static const std::vector<CoachChange> changes = {
      {"the first box's visitor coach button", [] { GameCoachClick(0, 1); },
       [] {
         const long game = FirstBoxGame();
         return game > 0 && AutoplaySked.Controls.At("VisitorGameCoachCommand", 0).Caption ==
                                Schedule.ScheduleGames[game].VisitorCoach;
       }},
      {"the menu's every coach human", [] { SetAllAutoplayCoaches("H"); }, [] { return true; }},
  };
  return changes;
}

TEST(ScheduleCoachesFullDisk, ACoachLetterFilledAtAnyWriteIsSavedOrAsBeforeShownAsTheFileHoldsItAndToldOnce) {
  SetDiskSync(false);
  test::WriteFixtureLeague();
  const fs::path pristine = test::DriveC() / "league-before-the-letters";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << "the small disk cannot be made: " << disk.problem;
  const auto before = test::LeagueFolderFiles();
  const auto open = [] {
    Session.GameSessionActive = "N";
    LoadLeague();
    LoadAutoplaySked();
    ActivateAutoplaySked();
  };
  for (const CoachChange& change : Changes()) {
    SCOPED_TRACE(change.name);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    open();
    ASSERT_GT(FirstBoxGame(), 0) << "the window shows no game";
    const int64_t writes = test::CountWritesInChild(change.press);
    ASSERT_GE(writes, 2);
    const auto after = test::LeagueFolderFiles();
    ASSERT_NE(after.at("SKED"), before.at("SKED"));
    int refused = 0;
    const std::vector<int64_t> points = test::FillPoints(writes);
    for (const int64_t n : points) {
      const std::string when = std::string(change.name) + ", full from write " + std::to_string(n) + " of " + std::to_string(writes);
      ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
      open();
      const test::ChildTold run = test::RunInChildTelling([&] {
        test::FillAtWrite(disk, n);
        change.press();
        test::FillAtWrite(disk, 0);
        // What the window shows, and the schedule in memory, are what the file holds.
        if (!change.shownAsHeld()) ::_exit(1);
        const auto held = Schedule.ScheduleGames;
        LoadSchedule();
        for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
          if (held[k].VisitorCoach != Schedule.ScheduleGames[k].VisitorCoach ||
              held[k].HomeCoach != Schedule.ScheduleGames[k].HomeCoach)
            ::_exit(1);
      });
      ASSERT_TRUE(run.finished) << when << ": the window or the schedule in memory is not what the file holds\n" << run.told;
      const auto left = test::LeagueFolderFiles();
      EXPECT_EQ(CheckLeagueIntegrity().Differences, std::vector<std::string>{}) << when;
      if (left == after) {
        EXPECT_EQ(run.messages, 0) << when << ": saved, and the user was told\n" << run.told;
        continue;
      }
      ++refused;
      EXPECT_EQ(run.messages, 1) << when << ":\n" << run.told;
      EXPECT_NE(run.told.find("could not be written (no space is left on the disk)"), std::string::npos)
          << when << ": not said which file and why:\n" << run.told;
      if (left == before) {
        EXPECT_NE(run.told.find("The change was not saved: the schedule is as it was."), std::string::npos)
            << when << ":\n" << run.told;
      } else {
        EXPECT_EQ(left.count(JournalFileName), 1u) << when << ": neither saved nor as before, and no journal";
        EXPECT_NE(run.told.find("next save that finds room"), std::string::npos) << when << ":\n" << run.told;
        ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
        ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
        EXPECT_TRUE(test::LeagueFolderFiles() == before) << when << ": the league opened again is not as before";
      }
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GE(refused, static_cast<int>(points.size()) / 2);
  }
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv
