// The general managers dashboard's team changes on a disk that fills at each of the change's
// writes in turn (a small file system of the test's own): the team, the schedule and the draft
// log hold the change together or are all as they were, and a change that could not be saved
// is told once, with the file and why.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "draft/GeneralManagerDashboard.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// The grid row of team t as the dashboard shows it.
int RowOf(int t) {
  const auto& teams = GmDashboard.GridTeams;
  for (std::size_t i = 0; i < teams.size(); ++i)
    if (teams[i] == t) return static_cast<int>(i) + 2;
  return -1;
}

struct DashboardChange {
  const char* name;
  std::function<void()> press;  // the grid cell or menu command as the user gives it
};

const std::vector<DashboardChange>& Changes() {
  static const std::vector<DashboardChange> changes = {
      {"a double click on team 2's manager cell", [] { DashboardGridDoubleClick(RowOf(2), 5); }},
      {"a double click on team 2's coach cell", [] { DashboardGridDoubleClick(RowOf(2), 6); }},
  };
  return changes;
}

TEST(DashboardFullDisk, ATeamChangeFilledAtAnyWriteIsSavedWholeOrLeavesTheLeagueAsBeforeAndIsToldOnce) {
  SetDiskSync(false);
  test::WriteFixtureLeague(4);
  const fs::path pristine = test::DriveC() / "league-before-the-dashboard";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << "the small disk cannot be made: " << disk.problem;
  const auto before = test::LeagueFolderFiles();
  const auto open = [] {
    Session.GameSessionActive = "N";
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    DashboardLoad();
  };
  for (const DashboardChange& change : Changes()) {
    SCOPED_TRACE(change.name);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    open();
    ASSERT_GT(RowOf(2), 0) << "the dashboard shows no team 2";
    const int64_t writes = test::CountWritesInChild(change.press);
    ASSERT_GE(writes, 2);
    const auto after = test::LeagueFolderFiles();
    ASSERT_NE(after, before);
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
      });
      ASSERT_TRUE(run.finished) << when << "\n" << run.told;
      const auto left = test::LeagueFolderFiles();
      EXPECT_EQ(CheckLeagueIntegrity().Differences, std::vector<std::string>{}) << when;
      if (left == after) {
        EXPECT_EQ(run.messages, 0) << when << ": saved, and the user was told\n" << run.told;
        continue;
      }
      ++refused;
      EXPECT_EQ(run.messages, 1) << when << ":\n" << run.told;
      EXPECT_NE(run.told.find("(no space is left on the disk)"), std::string::npos)
          << when << ": not said which file and why:\n" << run.told;
      if (left == before) {
        EXPECT_NE(run.told.find("The teams, the schedule and the draft log are as they were."), std::string::npos)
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
