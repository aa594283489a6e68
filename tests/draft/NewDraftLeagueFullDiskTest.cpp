// A new draft league is made all or nothing. The seasons folder is a small file system of the
// test's own: filled at each of the command's writes in turn it holds the whole new league,
// active and said made, or nothing new, with the league that was open still active and one
// message naming the file that could not be written and why; killed at each write and started
// again, the program never keeps a half-made league.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draft/NewDraftLeague.h"
#include "league/DataTree.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/NewLeagueDisk.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

int DraftSourceIndex(const std::string& name) {
  const auto& list = NewDraftLeague.SourceFolders;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

// Two created teams, and the fixture league's players as the pool.
void ChooseTheDraftLeague(const std::string& name) {
  NewDraftLeague = NewDraftLeagueState{};
  BeginNewDraftLeague();
  NewDraftLeague.FolderName = name;
  NewDraftLeague.TeamOption = 2;
  NewDraftLeague.Divisions = 1;
  NewDraftLeague.TeamsPerDivision = 2;
  NewDraftLeague.Year = 2001;
  NewDraftLeague.PlayerOption = 1;
  NewDraftLeague.PlayerFolderIndex = DraftSourceIndex("Fixture League");
}

const test::NewLeagueCommand DraftLeagueCommand{
    "Draft Two", "C:\\tolvenmark-data\\football\\Seasons\\Draft Two\\ Created!", [] {
      ChooseTheDraftLeague("Draft Two");
      CreateNewDraftLeague();
    }};

using NewDraftLeagueFullDisk = test::NewLeagueDisk;

TEST_F(NewDraftLeagueFullDisk, FilledAtAnyWriteTheLeagueIsMadeWholeOrNotAtAllAndTheUserIsToldOnce) {
  WalkTheFullDisk(DraftLeagueCommand);
}

TEST_F(NewDraftLeagueFullDisk, KilledAtAnyWriteTheNextStartKeepsNoHalfMadeLeague) { WalkTheKills(DraftLeagueCommand); }

// The disk reports a lost write at each of the command's syncs in turn. Where the league was
// built but the recent list and the settings could not be made to name it, the user is told once
// which file and why; the list and the settings are as they were, and the league that was open
// is still active, with the new league whole in its folder for the Season button.
TEST_F(NewDraftLeagueFullDisk, ASyncFailingAtAnyPointTheLeagueIsActiveOrTheUserIsToldOnceWhatWasNotKept) {
  ASSERT_NO_FATAL_FAILURE(PutEverythingBack());
  const fs::path counted = test::DriveC() / "syncs-of-the-command";
  ASSERT_TRUE(test::RunInChild([&] {
    const int64_t before = SyncFaultPointsPassed();
    DraftLeagueCommand.run();
    std::ofstream(counted) << SyncFaultPointsPassed() - before;
  }));
  const int64_t syncs = std::stoll(test::ReadWholeHostFile(counted));
  ASSERT_GT(syncs, 4);
  const test::HostTree made = test::ReadHostTree(seasonsHost_);
  // Every sync where the build begins and where the league takes its name and becomes the
  // active one, and syncs spread between; one past the last leaves the league made.
  std::vector<int64_t> points = test::FillPoints(syncs, 15, 12);
  if (std::getenv("GRIDVANE_EVERY_SYNC") != nullptr) {
    points.clear();
    for (int64_t k = 1; k <= syncs; ++k) points.push_back(k);
  }
  points.push_back(syncs + 1);
  int notActive = 0, notMade = 0;
  for (const int64_t k : points) {
    const std::string when = "sync " + std::to_string(k) + " of " + std::to_string(syncs);
    ASSERT_NO_FATAL_FAILURE(PutEverythingBack());
    const test::NewLeagueRun r = RunInChildWith(DraftLeagueCommand, [k] { SetSyncFaultPoint(k, EIO); });
    SetSyncFaultPoint(0, 0);
    ASSERT_TRUE(r.finished) << when;
    // The fixture league has no free-agent files for the pool: each run says so alike.
    std::vector<std::string> said;
    std::string told;
    for (const std::string& line : r.told) {
      told += line + "\n";
      if (line.rfind("Missing File!", 0) != 0) said.push_back(line);
    }
    const bool active = told.find(DraftLeagueCommand.createdText) != std::string::npos;
    // A sync whose failure leaves nothing to undo (the league made final already) passes.
    if (active || k > syncs) {
      EXPECT_TRUE(active && said.size() == 1u) << when << ":\n" << told;
      EXPECT_NE(RecentNow(), recentBefore_) << when << ": made, but the recent list does not name it";
      continue;
    }
    ASSERT_EQ(said.size(), 1u) << when << ":\n" << told;
    EXPECT_FALSE(active) << when << ":\n" << told;
    EXPECT_NE(told.find("(the disk reported an error)"), std::string::npos) << when << ":\n" << told;
    EXPECT_EQ(r.activeFolder, test::FixtureLeagueFolder) << when;
    EXPECT_EQ(RecentNow(), recentBefore_) << when << ": the recent list changed";
    EXPECT_EQ(SettingsNow(), settingsBefore_) << when << ": the settings changed";
    if (told.find("could not be made the active league") != std::string::npos) {
      ++notActive;
      EXPECT_TRUE(test::ReadHostTree(seasonsHost_) == made) << when << ": the league made is not whole";
      EXPECT_NE(told.find("Open the new league with the Season button"), std::string::npos) << when << ":\n" << told;
    } else {
      ++notMade;
      EXPECT_TRUE(test::ReadHostTree(seasonsHost_) == before_) << when;
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(notActive, 1) << "no sync of the recent list and the settings was failed";
  EXPECT_GE(notMade, 1);
}

TEST_F(NewDraftLeagueFullDisk, ALeftoverBuildDoesNotBlockTheNameAndAFolderThatHoldsFilesIsRefused) {
  const fs::path leftover = seasonsHost_ / "Draft Two.gvnew";
  fs::create_directories(leftover);
  test::WriteHostFile("tolvenmark-data/football/Seasons/Draft Two.gvnew/AGENTS", "half");
  ChooseTheDraftLeague("Draft Two");
  ASSERT_GT(NewDraftLeague.PlayerFolderIndex, 0);
  ASSERT_TRUE(CreateNewDraftLeague());
  EXPECT_FALSE(fs::exists(leftover)) << "the leftover build is still there";
  EXPECT_NE(test::ReadWholeHostFile(seasonsHost_ / "Draft Two" / "AGENTS"), "half");

  const test::HostTree made = test::ReadHostTree(seasonsHost_);
  const std::string recent = ReadFileBytes(RecentListPath()).value_or("");
  test::Messages().log.clear();
  ChooseTheDraftLeague("Draft Two");
  EXPECT_FALSE(CreateNewDraftLeague());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("already exists!"), std::string::npos) << test::Messages().log[0].text;
  EXPECT_TRUE(test::ReadHostTree(seasonsHost_) == made);
  EXPECT_EQ(ReadFileBytes(RecentListPath()).value_or(""), recent);
}

}  // namespace
}  // namespace gv
