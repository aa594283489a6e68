// The dashboard's roster limit lists on a disk that fills at each write of the choice in turn (a
// small file system of the test's own over the league folder): the rules hold the new limit or
// are as they were, the list shows the limit the file holds, and a limit that could not be saved
// is told once, with the file and why.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "draft/GeneralManagerDashboard.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

struct LimitList {
  const char* name;
  std::function<void()> choose;  // the user's choice in the list
  std::function<int()> shown;    // the list's chosen row
  std::function<int()> held;     // the row of the limit the rules in memory hold
};

const std::vector<LimitList>& Lists() {
  static const std::vector<LimitList> lists = {
      {"the active roster limit", [] { DashboardRosterLimitClick(GmDashboard.RosterLimitIndex == 3 ? 4 : 3); },
       [] { return GmDashboard.RosterLimitIndex; },
       [] {
         GmDashboardState copy = GmDashboard;
         DashboardActivate();
         const int row = GmDashboard.RosterLimitIndex;
         GmDashboard = copy;
         return row;
       }},
      {"the full roster limit", [] { DashboardRosterLimitFullClick(GmDashboard.RosterLimitFullIndex == 3 ? 4 : 3); },
       [] { return GmDashboard.RosterLimitFullIndex; },
       [] {
         GmDashboardState copy = GmDashboard;
         DashboardActivate();
         const int row = GmDashboard.RosterLimitFullIndex;
         GmDashboard = copy;
         return row;
       }},
  };
  return lists;
}

TEST(DashboardRosterLimitsFullDisk, ALimitFilledAtAnyWriteIsSavedOrAsBeforeShownAsTheFileHoldsItAndToldOnce) {
  SetDiskSync(false);
  test::WriteFixtureLeague(2);
  const fs::path pristine = test::DriveC() / "league-before-the-limits";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << "the small disk cannot be made: " << disk.problem;
  const auto before = test::LeagueFolderFiles();
  const auto open = [] {
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    DashboardLoad();
    DashboardActivate();
  };
  for (const LimitList& list : Lists()) {
    SCOPED_TRACE(list.name);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    open();
    const int64_t writes = test::CountWritesInChild(list.choose);
    ASSERT_GE(writes, 2);
    ASSERT_TRUE(test::RunInChild(list.choose));
    const auto after = test::LeagueFolderFiles();
    ASSERT_NE(after.at("FbRules"), before.at("FbRules"));
    int refused = 0;
    const std::vector<int64_t> points = test::FillPoints(writes);
    for (const int64_t n : points) {
      const std::string when = std::string(list.name) + ", full from write " + std::to_string(n) + " of " + std::to_string(writes);
      ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
      open();
      const test::ChildTold run = test::RunInChildTelling([&] {
        test::FillAtWrite(disk, n);
        list.choose();
        test::FillAtWrite(disk, 0);
        // The list shows the limit the rules in memory hold, and those are the file's.
        const int shown = list.shown();
        if (shown != list.held()) ::_exit(1);
        const LeagueRulesRecord kept = LeagueRules;
        if (!LoadLeagueRules()) ::_exit(1);
        if (kept.RosterLimit != LeagueRules.RosterLimit || kept.RosterLimitFull != LeagueRules.RosterLimitFull) ::_exit(1);
      });
      ASSERT_TRUE(run.finished) << when << ": the list or the rules in memory are not what the file holds\n" << run.told;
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
        EXPECT_NE(run.told.find("The change was not saved: the rules are as they were."), std::string::npos)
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
    EXPECT_GE(refused, 1);
  }
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv
