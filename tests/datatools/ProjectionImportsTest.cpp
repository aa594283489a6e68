/*
 * Drives two import tools of the data tools window over a small league on disk: one turns a
 * comma-separated game list into the league's schedule, the other copies uniform, age, size and
 * college from roster text files onto players. Each test writes its input, starts the tool by its
 * button or directly, and reads the outcome from the message log and from league data loaded
 * again. The tests with bad input also compare the files' bytes before and after, so the right
 * message alone is not enough to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/ProjectionFiles.h"
#include "datatools/SeasonTools.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class ProjectionImports : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
    // The locations the list's names are turned into.
    League.TeamCityNames[1] = "Los Angeles (A)";
    League.TeamCityNames[2] = "Los Angeles (N)";
    League.TeamCityNames[3] = "New York (A)";
    League.TeamCityNames[4] = "New York (N)";
    // The names are saved and the league loaded again so that files and memory agree, since the
    // tests compare bytes on disk and reload from there.
    ASSERT_TRUE(SaveCityFile());
    LoadLeague();
    LoadDataToolsWindow();
    test::Messages().log.clear();
  }
  std::string ListPath() const {
    return Folders.LeagueFolder + "FB" + std::to_string(EditionYear) + "ProjectionSked.csv";
  }
  void WriteList(const std::vector<std::string>& games) {
    // The heading has six items like a game but is not counted as one: a fault in the third game
    // is reported as 3.
    std::vector<std::string> lines = {"Week,Day,Date,Road,Home,Time"};
    for (const std::string& g : games) lines.push_back(g);
    WriteFileBytes(ListPath(), test::CrLf(lines));
  }
  std::string LastMessage() { return test::Messages().log.empty() ? "" : test::Messages().log.back().text; }
};

TEST_F(ProjectionImports, TheScheduleListBecomesTheLeaguesSchedule) {
  WriteList({"1,Sunday,9/10,Los Angeles Chargers,Los Angeles Rams,1:00",
             "1,Th,9/10,New York Jets,New York Giants,4:00",
             "2,Thu Night,9/17,New York Giants,Los Angeles Chargers,8:20",
             "2,Mon,9/18,Los Angeles Rams,New York Jets,8:15"});
  DataToolClicked("ProjectionScheduleImportCommand");
  EXPECT_EQ(LastMessage(), "4");
  // Clearing the count makes the four games below come from the saved schedule, not from what the
  // import left in memory.
  Schedule.ScheduleGameCount = 0;
  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleGameCount, 4);
  const ScheduleGame& first = Schedule.ScheduleGames[1];
  EXPECT_EQ(first.Status, "U");
  EXPECT_EQ(first.Week, 1);
  EXPECT_EQ(first.VisitorTeam, 1);  // Los Angeles (A)
  EXPECT_EQ(first.HomeTeam, 2);     // Los Angeles (N)
  EXPECT_EQ(first.VisitorCoach, "C");
  EXPECT_EQ(first.HomeCoach, "C");
  EXPECT_EQ(first.WeekdayMarker, 99);
  EXPECT_EQ(first.Weekday, 1);
  EXPECT_EQ(Schedule.ScheduleGames[2].Weekday, 1);  // two letters repeat the game before
  EXPECT_EQ(Schedule.ScheduleGames[2].VisitorTeam, 3);
  EXPECT_EQ(Schedule.ScheduleGames[2].HomeTeam, 4);
  // Weekdays count from Sunday as 1, so Thu Night is 5 and Mon is 2.
  EXPECT_EQ(Schedule.ScheduleGames[3].Weekday, 5);
  EXPECT_EQ(Schedule.ScheduleGames[3].VisitorTeam, 4);
  EXPECT_EQ(Schedule.ScheduleGames[4].Weekday, 2);
  for (int g = 1; g <= 4; ++g) {
    EXPECT_EQ(Schedule.ScheduleGames[g].BoxFormatYear, 2005);
    EXPECT_EQ(Schedule.ScheduleGames[g].FinalScore, "");
  }
}

TEST_F(ProjectionImports, AnUnknownTeamStopsTheImportWithTheScheduleFilesUntouched) {
  // Two good games stand before the bad one, so an import that wrote games as it read them would
  // change the files here.
  WriteList({"1,Sun,9/10,Los Angeles Chargers,Los Angeles Rams,1:00", "1,Sun,9/10,New York Jets,New York Giants,1:00",
             "1,Sun,9/10,Boston,New York Giants,1:00"});
  // A missing file reads as none, so one created by the failed import would show up as a
  // difference too.
  const std::string sked = ReadFileBytes(Folders.LeagueFolder + "SKED").value_or("none");
  const std::string sked2 = ReadFileBytes(Folders.LeagueFolder + "SKED2").value_or("none");
  ProjectionScheduleImportCommand();
  EXPECT_EQ(LastMessage(), "Boston Missing ROAD: 3");
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + "SKED").value_or("none"), sked);
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + "SKED2").value_or("none"), sked2);

  // A bare city name begins both New York locations but neither is found by it.
  WriteList({"1,Sun,9/10,Los Angeles Chargers,New York,1:00"});
  ProjectionScheduleImportCommand();
  EXPECT_EQ(LastMessage(), "New York Missing HOME: 1");
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + "SKED").value_or("none"), sked);
}

TEST_F(ProjectionImports, AMissingOrCutShortListIsReportedByName) {
  const auto before = test::LeagueFolderFiles();
  ProjectionScheduleImportCommand();
  EXPECT_EQ(LastMessage(), "The schedule list " + ListPath() + " could not be read (it is not there).");
  // The heading fills one row of six and the next line gives only four items, so the text runs out
  // two short of a game.
  WriteFileBytes(ListPath(), "a,b,c,d,e,f\r\n1,Sun,9/10,New York Jets\r\n");
  ProjectionScheduleImportCommand();
  EXPECT_EQ(LastMessage(), "The schedule list " + ListPath() + " ends within a game of six items.");
  // The list is the test's own file and was not there for the snapshot, so it has to go before the
  // folder is compared.
  DeleteFile(ListPath());
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(ProjectionImports, RosterDetailsMatchTheNameTheFileBeginsWith) {
  test::LoadTeamInto(1, 1);
  League.SlotPlayerIds[1][1].FullName = "Smith,John";
  League.SlotPlayerIds[1][2].FullName = "smith,john";
  test::SaveTeamFrom(1, 1);
  // The file's name goes on after Smith,John and has a blank after the comma, and still matches.
  // The height 6 02 is split into 6 feet and 2 inches.
  test::WriteRosterText("Los Angeles (A)", {{"12", "Smith, Johnathan", "QB", "27", "6 02", "210", "Coastal State"}});
  DataToolClicked("Command3");
  EXPECT_EQ(LastMessage(), "Done!");
  test::LoadTeamInto(1, 1);
  const PlayerIdentity& john = League.SlotPlayerIds[1][1];
  EXPECT_EQ(john.UniformNumber, 12);
  EXPECT_EQ(john.Age, 27);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].HeightFeet, 6);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].HeightInches, 2);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].Weight, 210);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].College, "Coastal State");
  // Case counts; a player with no row is left blank.
  EXPECT_EQ(League.SlotPlayerUsage[1][2].College, "");
  EXPECT_EQ(League.SlotPlayerUsage[1][2].Weight, 0);
  EXPECT_EQ(League.SlotPlayerUsage[1][2].HeightFeet, 0);
}

TEST_F(ProjectionImports, ARosterFileThatIsAFolderChangesNothing) {
  MakeFolder(ProviderFolder(ProjectionRosterFolderName));
  // The closing backslash matters: MakeFolders makes a folder for each backslash after the drive,
  // which turns the .txt name itself into a folder.
  test::MakeFolders(ProviderFolder(ProjectionRosterFolderName) + "New York (N).txt\\");
  const auto before = test::LeagueFolderFiles();
  DataToolClicked("Command3");
  EXPECT_EQ(LastMessage(), "The roster file " + ProviderFolder(ProjectionRosterFolderName) + "New York (N).txt is a folder.");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

}  // namespace
}  // namespace gv
