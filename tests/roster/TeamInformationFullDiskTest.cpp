// Team Information's "Ok" on a disk that fills at each of the save's writes in turn (a small
// file system of the test's own): the location-name file and the team's files hold the new
// location together or are as they were, the one message says which, and once there is room
// the same "Ok" saves the whole team.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamInformation.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr const char* NewCity = "Port Vantry";

// The window opened from the menu for every team, the first team's location and nickname
// changed in its boxes.
void OpenWithTheLocationChanged() {
  Session.GameSessionActive = "N";
  LoadLeague();
  Game.WindowCallerContext = "MODIFY-ALL";
  ActivateTeamInformation();
  ASSERT_GT(League.CurrentTeamNumber, 0);
  TeamBoard.Info.City = NewCity;
  TeamBoard.Info.Nickname = "Gulls";
}

TEST(TeamInformationFullDisk, OkFilledAtAnyWriteSavesTheLocationWithTheTeamOrNeitherAndSaysWhich) {
  SetDiskSync(false);
  test::WriteFixtureLeague();
  const fs::path pristine = test::DriveC() / "league-before-ok";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << "the small disk cannot be made: " << disk.problem;
  const auto before = test::LeagueFolderFiles();
  ASSERT_NO_FATAL_FAILURE(OpenWithTheLocationChanged());
  const int team = League.CurrentTeamNumber;

  const int64_t writes = test::CountWritesInChild([] { TeamInformationOk(); });
  ASSERT_GT(writes, 5);
  const auto after = test::LeagueFolderFiles();
  ASSERT_NE(after.at(CityFileName), before.at(CityFileName));
  ASSERT_NE(after.at(TeamsFileName), before.at(TeamsFileName));

  int refused = 0;
  const std::vector<int64_t> points = test::FillPoints(writes);
  for (const int64_t n : points) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    const test::ChildTold run = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, n);
      if (!TeamInformationOk()) ::_exit(1);  // the window hides after a save that failed
    });
    ASSERT_TRUE(run.finished) << when;
    const auto left = test::LeagueFolderFiles();
    if (left == after) {
      EXPECT_EQ(run.messages, 0) << when << ": the team was saved, and the user was told\n" << run.told;
      continue;
    }
    ++refused;
    EXPECT_EQ(run.messages, 1) << when << ":\n" << run.told;
    EXPECT_NE(run.told.find("The team has not been saved"), std::string::npos) << when << ":\n" << run.told;
    EXPECT_NE(run.told.find("(no space is left on the disk)"), std::string::npos) << when << ": not said why:\n" << run.told;
    if (left == before) {
      EXPECT_NE(run.told.find("its files and the location-name file are as they were"), std::string::npos)
          << when << ":\n" << run.told;
    } else {
      // Only a rollback that could not finish leaves anything else: its journal, and the user
      // is told when the files are put back; the league's next opening puts them back.
      EXPECT_EQ(left.count(JournalFileName), 1u) << when << ": neither saved nor as before, and no journal";
      EXPECT_NE(run.told.find("next save that finds room"), std::string::npos) << when << ":\n" << run.told;
      ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
      ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
      EXPECT_TRUE(test::LeagueFolderFiles() == before) << when << ": the league opened again is not as before";
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(refused, static_cast<int>(points.size()) / 2);

  // The disk stays full: one message, and the names in memory stay the file's, so a later save
  // with room writes the new location only with the team's files.
  ASSERT_TRUE(test::PutFilesBack(disk, pristine, 0)) << disk.problem;
  test::Messages().log.clear();
  EXPECT_TRUE(TeamInformationOk());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_NE(Trim(League.TeamCityNames[team]), NewCity);
  // Room again: the same "Ok" saves the whole team.
  ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
  test::Messages().log.clear();
  EXPECT_TRUE(TeamInformationOk());
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_TRUE(test::LeagueFolderFiles() == after) << "the save with room again did not hold the whole team";
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv
