// A blank league is made all or nothing. The seasons folder is a small file
// system of the test's own: filled at each of the command's writes in turn it holds the whole
// new league, active and said made, or nothing new, with the league that was open still active
// and one message naming the file that could not be written and why; killed at each write and
// started again, the program never keeps a half-made league.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "leaguetools/LeagueFolders.h"
#include "platform/HostPaths.h"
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

// ---- Blank leagues ----

void ChooseTheBlankLeague(const std::string& name) {
  BlankLeague.FolderName = name;
  BlankLeague.Divisions = 1;
  BlankLeague.TeamsPerDivision = 2;
  BlankLeague.TeamNamesIndex = 0;
  BlankLeague.TeamYearIndex = 1990 - FirstBlankTeamYear;
}

const test::NewLeagueCommand BlankLeagueCommand{"Blank Two", "BLANK TWO Created!", [] {
                                                  ChooseTheBlankLeague("Blank Two");
                                                  CreateBlankLeague();
                                                }};

using BlankLeagueFullDisk = test::NewLeagueDisk;

TEST_F(BlankLeagueFullDisk, FilledAtAnyWriteTheLeagueIsMadeWholeOrNotAtAllAndTheUserIsToldOnce) {
  WalkTheFullDisk(BlankLeagueCommand);
}

TEST_F(BlankLeagueFullDisk, KilledAtAnyWriteTheNextStartKeepsNoHalfMadeLeague) { WalkTheKills(BlankLeagueCommand); }

TEST_F(BlankLeagueFullDisk, ALeftoverBuildDoesNotBlockTheNameAndAFolderThatExistsIsRefused) {
  // What a killed attempt left beside the seasons.
  const fs::path leftover = seasonsHost_ / "Blank Two.gvnew";
  fs::create_directories(leftover);
  test::WriteHostFile("tolvenmark-data/football/Seasons/Blank Two.gvnew/TEAMS", "half");
  ChooseTheBlankLeague("Blank Two");
  ASSERT_TRUE(CreateBlankLeague());
  EXPECT_FALSE(fs::exists(leftover)) << "the leftover build is still there";
  EXPECT_FALSE(fs::exists(seasonsHost_ / "Blank Two" / "TEAMS") &&
               test::ReadWholeHostFile(seasonsHost_ / "Blank Two" / "TEAMS") == "half");
  EXPECT_TRUE(EqualNoCase(Folders.LeagueFolder, std::string(test::NewLeagueSeasons) + "Blank Two\\"));

  // The same name again: refused, and nothing is written.
  const test::HostTree made = test::ReadHostTree(seasonsHost_);
  const std::string recent = ReadFileBytes(RecentListPath()).value_or("");
  test::Messages().log.clear();
  ChooseTheBlankLeague("Blank Two");
  EXPECT_FALSE(CreateBlankLeague());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("Already Exists!"), std::string::npos) << test::Messages().log[0].text;
  EXPECT_TRUE(test::ReadHostTree(seasonsHost_) == made);
  EXPECT_EQ(ReadFileBytes(RecentListPath()).value_or(""), recent);
}

}  // namespace
}  // namespace gv
