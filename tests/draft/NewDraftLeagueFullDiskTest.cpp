// A new draft league is made all or nothing. The seasons folder is a small file system of the
// test's own: filled at each of the command's writes in turn it holds the whole new league,
// active and said made, or nothing new, with the league that was open still active and one
// message naming the file that could not be written and why; killed at each write and started
// again, the program never keeps a half-made league.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draft/NewDraftLeague.h"
#include "league/DataTree.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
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
    "Draft Two", "C:\\tolvenmark-data\\football\\seasons\\Draft Two\\ Created!", [] {
      ChooseTheDraftLeague("Draft Two");
      CreateNewDraftLeague();
    }};

using NewDraftLeagueFullDisk = test::NewLeagueDisk;

TEST_F(NewDraftLeagueFullDisk, FilledAtAnyWriteTheLeagueIsMadeWholeOrNotAtAllAndTheUserIsToldOnce) {
  WalkTheFullDisk(DraftLeagueCommand);
}

TEST_F(NewDraftLeagueFullDisk, KilledAtAnyWriteTheNextStartKeepsNoHalfMadeLeague) { WalkTheKills(DraftLeagueCommand); }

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
