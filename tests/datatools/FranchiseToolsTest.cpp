/*
 * Checks three groups of data tools: the mapping of catalog locations to franchises, the
 * correction that renames teams and gives players a catalog season with their franchise, and the
 * copying of player data from other season folders. Folders.LeagueFolder decides which league is
 * loaded and saved, so the fixtures point it at the folder they build and load the league again
 * after each switch. Results are read by loading team 1 into slot 1, and snapshots of the folder
 * show that a refused command wrote nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/RosterTools.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Makes each folder of the path from the top down. The search starts at position 3 to pass over
// the drive root, so "C:\a\b\" gives "C:\a\" and then "C:\a\b\". Only parts followed by a
// backslash are made, so the path has to end in one.
void FranchiseMakeFolders(const std::string& folder) {
  std::size_t at = folder.find('\\', 3);
  while (at != std::string::npos) {
    MakeFolder(folder.substr(0, at + 1));
    at = folder.find('\\', at + 1);
  }
}

TEST(FranchiseMapping, CatalogLocationsFindTheirFranchise) {
  const std::vector<std::string> inUse = {"StL-Arizona", "Balt-Indy",      "New England",    "SD-Los Angeles",
                                          "Los Angeles (N)", "Hou-Tennessee", "Chicago",      "Cleveland",
                                          "Baltimore",   "Houston",        "Oakland",        "Pittsburgh"};
  // The same location can mean different franchises by year and league: Baltimore is Balt-Indy in
  // 1995 but Baltimore in 1996, and Los Angeles with league A is SD-Los Angeles in 1960 but Los
  // Angeles (N) in 1959. Odd entries such as "Los Ageles (A" are matched as they stand, so their
  // spelling must not be tidied. New York and Brooklyn show that a franchise outside inUse can
  // also come back.
  const struct {
    const char* location;
    int year;
    const char* league;
    const char* franchise;
  } cases[] = {
      {"Phoenix", 1990, "N", "StL-Arizona"},
      {"Baltimore", 1995, "N", "Balt-Indy"},
      {"Baltimore", 1996, "N", "Baltimore"},
      {"z-Boston", 1965, "A", "New England"},
      {"Los Angeles", 1960, "A", "SD-Los Angeles"},
      {"Los Angeles", 1960, "N", "Los Angeles (N)"},
      {"Los Angeles", 1959, "A", "Los Angeles (N)"},
      {"St. Louis", 1987, "N", "StL-Arizona"},
      {"St. Louis", 1995, "N", "Los Angeles (N)"},
      {"Houston", 1998, "N", "Hou-Tennessee"},
      {"Houston", 2002, "N", "Houston"},
      {"Cleveland", 1946, "AAFC", "Cleveland"},
      {"Cleveland", 1940, "N", "Los Angeles (N)"},
      {"Chicago (B)", 1950, "N", "Chicago"},
      {"Los Ageles (A", 1982, "N", "Oakland"},
      {"New York", 1962, "A", "New York (A)"},
      {"New York", 1962, "N", "New York (N)"},
      {"Brooklyn", 1940, "N", "Brooklyn"},
      {"Phil-Pitt", 1943, "N", "Pittsburgh"},
      {"Oakland", 1970, "A", "Oakland"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FranchiseOfLocation(c.location, c.year, c.league, inUse), c.franchise) << c.location << " " << c.year;
}

// Runs the correction on a small demo league in its own folder. The catalog starts out absent;
// each AddSeason call adds one season to it.
class FranchiseCorrection : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    // The folder name matters, as the command refuses to run in any other.
    folder = std::string(SeasonFoldersRoot) + "FbFranchise\\";
    FranchiseMakeFolders(folder);
    ASSERT_TRUE(WriteDemoLeague(folder, 3));
    Folders.LeagueFolder = folder;
    LoadLeague();
    // Team 1 is the old San Diego franchise, team 2 Ironton, team 3 Cedar Falls.
    test::LoadTeamInto(1, 1);
    // The city is kept both in the team's record and in the league's list of names. Both are
    // changed and saved, and the league is then loaded again from the files.
    League.SlotTeam[1].LocationName = "San Diego";
    League.TeamCityNames[1] = "San Diego";
    test::SaveTeamFrom(1, 1);
    ASSERT_TRUE(SaveCityFile());
    LoadLeague();
    FranchiseMakeFolders(CatalogFolder());
    LoadDataToolsWindow();
    test::Messages().log.clear();
  }
  // Adds a catalog season of that player, team-list location, year and salary.
  void AddSeason(const std::string& name, const std::string& location, int year, const std::string& league,
                 int salary, int age) {
    // Starts from base, which is blank unless the test fills it, and overrides only what the
    // correction is tested on.
    CatalogPlayerRecords r = base;
    r.Id.FullName = name;
    r.Id.Salary = salary;
    r.Id.Age = static_cast<uint8_t>(age);
    r.Id.TeamNumber = 255;
    // The year is stored as an offset from 1850 in one byte: 1991 becomes 141, and 2105 is the
    // last year that fits.
    r.Real.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
    r.Usage.College = "Catalog U";
    RecordFile catalog(CatalogFilePath(), PlayerRecordLength);
    // Seasons are numbered from 1, and each call adds one line to the team list, so line n of the
    // list gives the location, year and league of season n. The two have to stay in step.
    ASSERT_TRUE(WriteCatalogSeason(catalog, ++seasons, r));
    ASSERT_TRUE(catalog.Flush());
    teamList += location + "," + std::to_string(year) + " ," + league + "\r\n";
    ASSERT_TRUE(WriteFileBytes(CatalogFolder() + CatalogTeamListFileName, teamList));
  }
  CatalogPlayerRecords base;  // the records a catalog season starts from
  std::string folder;
  std::string teamList;
  int64_t seasons = 0;
};

TEST_F(FranchiseCorrection, OnlyTheFranchiseFolderIsTaken) {
  // Writing the fixture league again takes the program out of the FbFranchise folder. No answer is
  // queued, since the refusal comes before any question.
  test::WriteFixtureLeague();
  const auto before = test::LeagueFolderFiles();
  RunDataTool("CorrectFbFranchisePlayerAndTeamYearsCommand");
  EXPECT_EQ(test::Messages().log.back().text, "Must Be The FbFranchise Folder!");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(FranchiseCorrection, AnUnmappedLocationIsToldAndNoTeamIsRenamed) {
  // Phoenix in 1990 maps to StL-Arizona, which no team of this league stands for. San Diego could
  // be mapped, yet it must keep its old name both on file and in memory.
  AddSeason("Nobody,Ned", "Phoenix", 1990, "N", 100, 30);
  const auto before = test::LeagueFolderFiles();
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunDataTool("CorrectFbFranchisePlayerAndTeamYearsCommand");
  EXPECT_EQ(test::Messages().log.back().text, "Missing: StL-Arizona - N -  1990");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_EQ(League.TeamCityNames[1], "San Diego");
}

TEST_F(FranchiseCorrection, AMissingCatalogIsToldAndNothingChanges) {
  // No season has been added, so there is no catalog file to open.
  const auto before = test::LeagueFolderFiles();
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunDataTool("CorrectFbFranchisePlayerAndTeamYearsCommand");
  EXPECT_NE(test::Messages().log.back().text.find(CatalogFilePath()), std::string::npos);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(FranchiseCorrection, PlayersTakeTheirBestSeasonWithTheFranchiseAndTheRestAreListed) {
  test::LoadTeamInto(1, 1);
  std::vector<int> players;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1) players.push_back(p);
  // Three players are needed, one for each outcome: star takes a catalog season, absent is filled
  // from a table and listed goes to the report. They are kept by name, since their slots are
  // looked up anew after the run.
  ASSERT_GE(players.size(), 3u);
  const std::string star = Trim(League.SlotPlayerIds[1][players[0]].FullName);
  const std::string absent = Trim(League.SlotPlayerIds[1][players[1]].FullName);
  const std::string listed = Trim(League.SlotPlayerIds[1][players[2]].FullName);
  League.SlotPlayerStats[RealStatSet][1][players[2]].SeasonYearOffset = 2006 - 1850;
  test::SaveTeamFrom(1, 1);
  // Catalog seasons are whole player records: the star's own, with other values.
  const int s = players[0];
  base = {League.SlotPlayerIds[1][s],     League.SlotPlayerStats[RealStatSet][1][s],
          League.SlotPlayerStats[ReplayStatSet][1][s], League.SlotPlayerExtraStats[ReplayStatSet][1][s],
          League.SlotPlayerStatArrays[ReplayStatSet][1][s], League.SlotPlayerRatings[1][s],
          League.SlotPlayerTraits[1][s], League.SlotPlayerUsage[1][s]};
  // The star's seasons: 1987 pays most but is never taken; of 1990 and 1991 the better paid.
  AddSeason(star, "San Diego", 1987, "N", 900, 40);
  // Each season has its own age, so the age found afterwards tells which one was taken. 1991 pays
  // 500 against 300 for 1990 and wins with age 32. The 800 of 1992 does not count, as Ironton is
  // another franchise.
  AddSeason(star, "San Diego", 1990, "N", 300, 31);
  AddSeason(star, "z-San Diego", 1991, "N", 500, 32);
  AddSeason(star, "Ironton", 1992, "N", 800, 33);
  AddSeason(UCase(listed), "Ironton", 1993, "N", 0, 34);
  // Brooklyn maps to a franchise that no team here has, yet the run goes on, unlike with Phoenix
  // in 1990.
  AddSeason("Brook,Lyn", "Brooklyn", 1940, "N", 50, 25);
  // This player gets no catalog season, so his age, college and weight have to come from this
  // table.
  DataRosterTables.FranchiseAbsentPlayers = {{absent, 29, "Absent College", 6, 1, 205, 1966, ""}};
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunDataTool("CorrectFbFranchisePlayerAndTeamYearsCommand");

  EXPECT_EQ(League.TeamCityNames[1], "SD-Los Angeles");
  EXPECT_EQ(Report.ReportKind, "DATA");
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(Trim(League.SlotTeam[1].LocationName), "SD-Los Angeles");
  EXPECT_EQ(League.SlotTeam[1].SeasonYear, 2017);
  // Roster slots start at 1, so 0 stands for not found, and the ASSERT_NE checks stop the test
  // before it is used as an index.
  int starSlot = 0, absentSlot = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[1][p].TeamNumber != 1) continue;
    if (Trim(League.SlotPlayerIds[1][p].FullName) == star) starSlot = p;
    if (Trim(League.SlotPlayerIds[1][p].FullName) == absent) absentSlot = p;
  }
  ASSERT_NE(starSlot, 0);
  EXPECT_EQ(League.SlotPlayerIds[1][starSlot].Age, 32);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][starSlot].SeasonYearOffset, 1991 - 1850);
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][starSlot].College), "Catalog U");
  ASSERT_NE(absentSlot, 0);
  EXPECT_EQ(League.SlotPlayerIds[1][absentSlot].Age, 29);
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][absentSlot].College), "Absent College");
  EXPECT_EQ(League.SlotPlayerUsage[1][absentSlot].Weight, 205);

  // Everyone else is listed: a running number, the team, the name and the real season's year.
  const std::vector<std::string> lines = SplitFileLines(ReadFileBytes(LeagueFilePath(ReportFileName)).value_or(""));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].substr(0, 5), "   1 ");
  bool listedWithMark = false;
  // The name is padded to its column width, so a longer name that begins the same does not match.
  // If several lines match, the last one decides.
  for (const std::string& line : lines)
    if (line.find(PadField(listed, 20)) != std::string::npos) listedWithMark = line.ends_with(" 2006 ***");
  EXPECT_TRUE(listedWithMark);
}

// ---- Copies from other season folders ----

class SeasonCopies : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadDataToolsWindow();
    test::Messages().log.clear();
  }
  // Writes a season folder holding a copy of the fixture league and lets `change` alter its
  // team 1.
  static void SeasonFolder(const std::string& folder, const std::function<void()>& change) {
    // Copies the league files as they are on disk, so anything the test has saved before this call
    // is in the copy too, unless change alters it.
    FranchiseMakeFolders(folder);
    for (const std::string& name : ListFiles(test::FixtureLeagueFolder))
      ASSERT_TRUE(CopyFile(std::string(test::FixtureLeagueFolder) + name, folder + name));
    // The league folder is switched only while change runs, so that loading and saving go to the
    // copy. It has to be switched back before the tool runs, and the tests load team 1 again
    // before reading slot 1.
    Folders.LeagueFolder = folder;
    LoadLeague();
    test::LoadTeamInto(1, 1);
    change();
    test::SaveTeamFrom(1, 1);
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
  }
  // Reads slot 1, so team 1 has to be loaded there first.
  static std::vector<int> TeamOnePlayers() {
    std::vector<int> slots;
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == 1) slots.push_back(p);
    return slots;
  }
};

TEST_F(SeasonCopies, HeightAndWeightFilledFromTheProjectionThenTheEarlierSeason) {
  test::LoadTeamInto(1, 1);
  const std::vector<int> players = TeamOnePlayers();
  // A height of 0 feet marks a player to be filled. Two players get it: one is found in the
  // projection, the other only in the earlier season. The third has a height and must keep his own
  // data although the projection differs.
  const int missing = players[0], tall = players[1], fromProjection = players[2];
  League.SlotPlayerUsage[1][missing].HeightFeet = 0;
  League.SlotPlayerUsage[1][fromProjection].HeightFeet = 0;
  League.SlotPlayerUsage[1][tall].HeightFeet = 6;
  League.SlotPlayerUsage[1][tall].College = "Keep U";
  test::SaveTeamFrom(1, 1);
  const std::string missingName = League.SlotPlayerIds[1][missing].FullName;

  SeasonFolder(std::string(SeasonFoldersRoot) + "FB2020Projection\\", [&] {
    // Under another name he is not found in the projection, which leaves the 2016 folder as his
    // source.
    League.SlotPlayerIds[1][missing].FullName = "Elsewhere,Ed";
    League.SlotPlayerUsage[1][fromProjection].College = "Projection U";
    League.SlotPlayerUsage[1][fromProjection].HeightFeet = 6;
    League.SlotPlayerUsage[1][tall].College = "Other U";
    League.SlotPlayerUsage[1][tall].HeightFeet = 5;
  });
  SeasonFolder(SeasonFolderOfYear(2016), [&] {
    League.SlotPlayerUsage[1][missing].College = "Old State";
    League.SlotPlayerUsage[1][missing].HeightFeet = 5;
    League.SlotPlayerUsage[1][missing].HeightInches = 11;
    League.SlotPlayerUsage[1][missing].Weight = 190;
  });
  RunDataTool("IMportScheduleCollegeHeightAndWeightFromProjectionCommand");
  // Only the two players without a height count. The next check shows that the tool has left the
  // league folder set as it was.
  EXPECT_EQ(test::Messages().log.back().text, "Players Updated: 2");
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerIds[1][missing].FullName, missingName);
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][missing].College), "Old State");
  EXPECT_EQ(League.SlotPlayerUsage[1][missing].HeightFeet, 5);
  EXPECT_EQ(League.SlotPlayerUsage[1][missing].HeightInches, 11);
  EXPECT_EQ(League.SlotPlayerUsage[1][missing].Weight, 190);
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][fromProjection].College), "Projection U");
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][tall].College), "Keep U");
  EXPECT_EQ(League.SlotPlayerUsage[1][tall].HeightFeet, 6);
}

TEST_F(SeasonCopies, AMissingSourceFolderChangesNothing) {
  const auto before = test::LeagueFolderFiles();
  RunDataTool("IMportScheduleCollegeHeightAndWeightFromProjectionCommand");
  EXPECT_NE(test::Messages().log.back().text.find("FB2020Projection"), std::string::npos);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
}

// Three players differ from the other season in chosen ways: one only in the rating, one also in
// weight by 1, and one also in the case of his name. Only the first may take the new rating.
TEST_F(SeasonCopies, ReceiverRatingsCopiedOnlyForAFullMatch) {
  test::LoadTeamInto(1, 1);
  const std::vector<int> players = TeamOnePlayers();
  const int same = players[0], heavier = players[1], otherCase = players[2];
  // Noted before the other season is built, as building it loads that season's team 1 into the
  // same slot.
  const int keptHeavier = League.SlotPlayerRatings[1][heavier].ReceivingRating;
  const int keptCase = League.SlotPlayerRatings[1][otherCase].ReceivingRating;
  SeasonFolder(SeasonFolderOfYear(2021), [&] {
    League.SlotPlayerRatings[1][same].ReceivingRating = 77;
    League.SlotPlayerRatings[1][heavier].ReceivingRating = 78;
    League.SlotPlayerUsage[1][heavier].Weight = static_cast<int16_t>(League.SlotPlayerUsage[1][heavier].Weight + 1);
    League.SlotPlayerRatings[1][otherCase].ReceivingRating = 79;
    League.SlotPlayerIds[1][otherCase].FullName = UCase(League.SlotPlayerIds[1][otherCase].FullName);
  });
  const auto before = test::LeagueFolderFiles();
  // With No, the question itself is the last message and no file changes. The same league then
  // serves for the Yes run.
  test::Messages().answers.push_back(MsgAnswer::No);
  RunDataTool("CorrectReceiverRatingsFromStockSeasonCommand");
  EXPECT_EQ(test::Messages().log.back().text, "Correct receiver ratings?");
  EXPECT_EQ(test::LeagueFolderFiles(), before);

  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunDataTool("CorrectReceiverRatingsFromStockSeasonCommand");
  EXPECT_EQ(test::Messages().log.back().text, "Done!");
  test::LoadTeamInto(1, 1);
  // 77 is copied, while 78 and 79 stay out because weight and exact name are part of the match.
  EXPECT_EQ(League.SlotPlayerRatings[1][same].ReceivingRating, 77);
  EXPECT_EQ(League.SlotPlayerRatings[1][heavier].ReceivingRating, keptHeavier);
  EXPECT_EQ(League.SlotPlayerRatings[1][otherCase].ReceivingRating, keptCase);
}

}  // namespace
}  // namespace gv
