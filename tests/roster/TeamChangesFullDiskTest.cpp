// Creating, moving, deleting, importing and erasing a team on a disk that fills at each of the change's writes in turn (a
// small file system of the test's own): the team's files, the location-name file and the
// schedule hold the whole change or are as they were, and the one message says which.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamChanges.h"
#include "roster/OrganizeTeams.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// A league the import takes its team from, off the small disk.
constexpr const char* SourceLeague = "C:\\source-league\\";

struct TeamChange {
  const char* name;
  std::function<void()> give;  // the command as the user gives it, its questions answered Yes
  bool schedule = false;       // the change rewrites the schedule too
  const char* doneSays = nullptr;     // what the user is told of the whole change
  std::vector<const char*> refusedSays = {};  // what the user is told of a change the league does not hold
  // The league check finds nothing to differ in what the change leaves.
  bool addsUp = true;
};

const std::vector<TeamChange>& Changes() {
  static const std::vector<TeamChange> changes = {
      {"Move Teams: team 3 to 9",
       [] {
         BuildMoveTeamList();
         PressMoveTeam(3);
         ReleaseMoveTeam(9);
       },
       true},
      {"the board's single delete of team 3",
       [] {
         test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
         League.CurrentTeamNumber = 3;
         DeleteSingleTeam();
       },
       true},
      {"Delete Teams: teams 2 and 3",
       [] {
         ActivateDeleteTeams();
         for (auto& e : TeamBoard.DeleteList) e.Selected = e.Team == 2 || e.Team == 3;
         test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
         DeleteTeamsCommand();
       },
       true},
      {"an import of the source league's team 2 at 9",
       [] {
         TeamBoard.ImportSourceTeam = 2;
         TeamBoard.ImportTargetTeam = 9;
         TeamBoard.ImportedCityName.clear();
         ImportTeam(SourceLeague);
       }},
      {"Organize Teams: erase team 3",
       [] {
         test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
         League.CurrentTeamNumber = 3;
         OrganizeEraseTeam();
       }},
  };
  return changes;
}

// The league's teams as the program holds them in memory, which the team windows list and the
// next save writes: each number with its location.
std::string HeldTeams() {
  std::string held;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!Trim(League.TeamCityNames[t]).empty()) held += std::to_string(t) + " " + Trim(League.TeamCityNames[t]) + "; ";
  return held;
}

// Each change given on the small disk filled at its writes in turn: the league holds all of the
// change or none of it, and the user is told once which, and why; a change the league does not
// hold leaves the teams in memory as the files have them.
void WalkChanges(const std::vector<TeamChange>& changes) {
  SetDiskSync(false);
  test::WriteFixtureLeague();
  test::CopyTree(*MapPath(Folders.LeagueFolder), test::DriveC() / "source-league");
  const fs::path pristine = test::DriveC() / "league-before-the-change";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << "the small disk cannot be made: " << disk.problem;
  const auto before = test::LeagueFolderFiles();
  const auto open = [] {
    Session.GameSessionActive = "N";
    LoadLeague();
  };
  for (const TeamChange& change : changes) {
    SCOPED_TRACE(change.name);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    open();
    const std::string teamsBefore = HeldTeams();
    const int64_t writes = test::CountWritesInChild(change.give);
    ASSERT_GE(writes, 3);
    const auto after = test::LeagueFolderFiles();
    ASSERT_NE(after.at("CITY"), before.at("CITY"));
    if (change.schedule) ASSERT_NE(after.at("SKED"), before.at("SKED"));
    int refused = 0;
    // Fewer points between the edges than the one-save walks take: several commands share a test.
    const std::vector<int64_t> points = test::FillPoints(writes, 16, 16);
    for (const int64_t n : points) {
      const std::string when = std::string(change.name) + ", full from write " + std::to_string(n) + " of " + std::to_string(writes);
      ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
      open();
      const fs::path heldFile = test::DriveC() / "teams-held";
      fs::remove(heldFile);
      const test::ChildTold run = test::RunInChildTelling([&] {
        test::FillAtWrite(disk, n);
        change.give();
        test::FillAtWrite(disk, 0);
        std::ofstream(heldFile) << HeldTeams();
      });
      const std::string held = test::ReadWholeHostFile(heldFile);
      ASSERT_TRUE(run.finished) << when;
      const auto left = test::LeagueFolderFiles();
      if (change.addsUp) EXPECT_EQ(CheckLeagueIntegrity().Differences, std::vector<std::string>{}) << when;
      if (left == after) {
        EXPECT_EQ(run.told.find("could not be written"), std::string::npos) << when << ": changed, and the user was told\n" << run.told;
        if (change.doneSays) EXPECT_NE(run.told.find(change.doneSays), std::string::npos) << when << ":\n" << run.told;
        continue;
      }
      ++refused;
      std::size_t failures = 0;
      for (std::size_t at = run.told.find("could not be written"); at != std::string::npos;
           at = run.told.find("could not be written", at + 1))
        ++failures;
      EXPECT_EQ(failures, 1u) << when << ": the failure was not told once:\n" << run.told;
      EXPECT_NE(run.told.find("(no space is left on the disk)"), std::string::npos) << when << ": not said why:\n" << run.told;
      for (const char* says : change.refusedSays) EXPECT_NE(run.told.find(says), std::string::npos) << when << ":\n" << run.told;
      EXPECT_EQ(held, teamsBefore) << when << ": the teams in memory are not as the files have them";
      if (left == before) {
        EXPECT_NE(run.told.find(": the league is as it was."), std::string::npos) << when << ":\n" << run.told;
      } else {
        EXPECT_EQ(left.count(JournalFileName), 1u) << when << ": neither changed nor as before, and no journal";
        EXPECT_NE(run.told.find("next save that finds room"), std::string::npos) << when << ":\n" << run.told;
        ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
        ASSERT_TRUE(test::RunInChild(open)) << when;
        EXPECT_TRUE(test::LeagueFolderFiles() == before) << when << ": the league opened again is not as before";
      }
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GE(refused, static_cast<int>(points.size()) / 2);
  }
  SetDiskSync(true);
}

TEST(TeamChangesFullDisk, AMoveDeleteImportOrEraseFilledAtAnyWriteHoldsTheWholeChangeOrNoneAndSaysWhich) {
  WalkChanges(Changes());
}

// A free number of the fixture league, in division 4.
constexpr int FreeNumber = 9;

TEST(TeamChangesFullDisk, ACreationFilledAtAnyWriteMakesTheWholeTeamOrNoneAndSaysHowManyWereMade) {
  WalkChanges({
      {"Create New Teams: one team in division 4",
       [] {
         ActivateCreateTeams();
         ASSERT_GT(TeamBoard.CreateFreePlaces[4], 0);
         TeamBoard.CreateChosenCount[4] = 1;
         CreateTeamsCommand();
       },
       false, "Teams Created: 1", {"The team has not been created", "Teams Created: 0"}},
      {"the board's single create",
       [] {
         League.CurrentTeamNumber = FreeNumber;
         CreateSingleTeam();
       },
       false, nullptr, {"The team has not been created"}},
      {"Organize Teams: create a team",
       [] {
         League.CurrentTeamNumber = FreeNumber;
         OrganizeCreateTeam();
       },
       false, nullptr, {"The team has not been created"}},
  });
}

}  // namespace
}  // namespace gv
