// A league whose rosters still hold old-scale ratings, opened from the main screen's recent list
// on a disk that fills at each of the opening's writes in turn (a small file system of the
// test's own): the rosters are converted whole, or the league is as it was and the user is told
// once which file could not be written and why; the next opening with room converts them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/EraTable.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueIntegrity.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr const char* NotConverted = "The league's players were not converted to the current ratings";

// The user's click on the league in the main screen's recent list.
void OpenFromTheRecentList() {
  Session.GameSessionActive = "N";
  ClickMainRecentList(1);
}

int Count(const std::string& text, const std::string& words) {
  int n = 0;
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++n;
  return n;
}

TEST(RatingConversionFullDisk, AnOpeningFilledAtAnyWriteConvertsTheRostersWholeOrLeavesTheLeagueAsItWasAndSaysWhy) {
  SetDiskSync(false);
  test::WriteFixtureLeague(4);
  LoadLeague();
  LoadLeagueEraTable();
  ASSERT_NO_FATAL_FAILURE(test::PutPlayerOneOnTheOldRatingScale(2));
  ASSERT_NO_FATAL_FAILURE(test::PutPlayerOneOnTheOldRatingScale(3));
  Folders.RecentLeagueFolders[1] = Folders.LeagueFolder;
  const fs::path pristine = test::DriveC() / "league-before-the-opening";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const auto before = test::LeagueFolderFiles();
  const int64_t writes = test::CountWritesInChild(OpenFromTheRecentList);
  ASSERT_GE(writes, 2);
  const auto after = test::LeagueFolderFiles();
  ASSERT_NE(after.at(RosterFileName(2)), before.at(RosterFileName(2)));
  ASSERT_NE(after.at(RosterFileName(3)), before.at(RosterFileName(3)));
  int refused = 0;
  for (const int64_t n : test::FillPoints(writes)) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    const test::ChildTold run = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, n);
      OpenFromTheRecentList();
      test::FillAtWrite(disk, 0);
    });
    ASSERT_TRUE(run.finished) << when << "\n" << run.told;
    const auto left = test::LeagueFolderFiles();
    // The team's own save inside the opening never claims its files are as they were.
    EXPECT_EQ(run.told.find("The team has not been saved"), std::string::npos) << when << "\n" << run.told;
    if (left == after) {
      EXPECT_EQ(run.told.find(NotConverted), std::string::npos) << when << ": converted, and the user was told\n"
                                                               << run.told;
      continue;
    }
    ++refused;
    EXPECT_EQ(Count(run.told, NotConverted), 1) << when << ": not told once\n" << run.told;
    EXPECT_NE(run.told.find("(no space is left on the disk)"), std::string::npos)
        << when << ": not said which file and why:\n" << run.told;
    if (left == before) {
      EXPECT_NE(run.told.find("The league's files are as they were"), std::string::npos) << when << "\n" << run.told;
    } else {
      EXPECT_EQ(left.count(JournalFileName), 1u) << when << ": neither converted nor as before, and no journal";
      EXPECT_NE(run.told.find("next save that finds room"), std::string::npos) << when << "\n" << run.told;
    }
    // With room again, the next opening converts the rosters.
    ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
    ASSERT_TRUE(test::RunInChild(OpenFromTheRecentList)) << when;
    const auto reopened = test::LeagueFolderFiles();
    EXPECT_EQ(reopened.at(RosterFileName(2)), after.at(RosterFileName(2))) << when;
    EXPECT_EQ(reopened.at(RosterFileName(3)), after.at(RosterFileName(3))) << when;
    LoadLeague();
    EXPECT_EQ(CheckLeagueIntegrity().Differences, std::vector<std::string>{}) << when;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(refused, 1);
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv
