// A blank league and a model league are made all or nothing. The seasons folder is a small file
// system of the test's own: filled at each of the command's writes in turn it holds the whole
// new league, active and said made, or nothing new, with the league that was open still active
// and one message naming the file that could not be written and why; killed at each write and
// started again, the program never keeps a half-made league.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "leaguetools/LeagueFolders.h"
#include "leaguetools/ModelLeague.h"
#include "mainwindow/ProgramStart.h"
#include "platform/FolderMappings.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "program/ProgramState.h"
#include "reports/ReportDispatch.h"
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

// ---- Model leagues ----

constexpr const char* ModelNewData = "C:\\tolvenmark-data\\football\\Seasons\\NewData\\";

class ModelLeagueFullDisk : public test::NewLeagueDisk {
 protected:
  void PrepareSeasons() override {
    MakeFolder(ModelNewData);
    for (const std::string& name : ListFiles(test::FixtureLeagueFolder))
      ASSERT_TRUE(CopyFile(std::string(test::FixtureLeagueFolder) + name, ModelNewData + name));
    ActivateModelLeague();
    ModelLeague.SourceText = ModelNewData;
    ModelLeague.NewText2 = "Modeled";
  }
};

const test::NewLeagueCommand ModelLeagueCommand{"Modeled", "", [] { RunModelLeague(); }};

TEST_F(ModelLeagueFullDisk, FilledAtAnyWriteTheLeagueIsMadeWholeOrNotAtAllAndTheUserIsToldOnce) {
  WalkTheFullDisk(ModelLeagueCommand);
}

TEST_F(ModelLeagueFullDisk, KilledAtAnyWriteTheNextStartKeepsNoHalfMadeLeague) { WalkTheKills(ModelLeagueCommand); }

// The model league may be made on another drive: a build a kill left there goes at the next
// start too, and the report in the league names the league's own folder.
TEST_F(ModelLeagueFullDisk, OnAnotherDriveAKilledBuildGoesAtTheNextStartAndTheReportNamesTheLeaguesFolder) {
  const fs::path driveD = test::DriveC().parent_path() / (test::DriveC().filename().string() + "-drive-d");
  fs::create_directories(driveD / "tolvenmark-data" / "football" / "seasons");
  ::setenv("GRIDVANE_DRIVE_D", driveD.c_str(), 1);
  ForgetFolderMappings();
  ModelLeagueNewDrive("D:");
  ModelLeague.NewText2 = "Modeled";
  const std::string target = "D:\\tolvenmark-data\\football\\Seasons\\Modeled\\";
  const fs::path seasonsD = driveD / "tolvenmark-data" / "football" / "seasons";
  const test::NewLeagueCommand command{"Modeled", "", [] { RunModelLeague(); }};
  const int64_t writes = test::CountWritesInChild(command.run);
  ASSERT_GT(writes, 5);
  fs::remove_all(seasonsD / "Modeled");
  const test::NewLeagueRun killed = RunInChildAt(command, writes / 2, true);
  EXPECT_FALSE(killed.finished);
  EXPECT_TRUE(fs::is_directory(seasonsD / "Modeled.gvnew")) << "the killed build left nothing to clear";
  EXPECT_FALSE(fs::exists(seasonsD / "Modeled")) << "a killed build took the league's name";
  EXPECT_TRUE(test::RunInChild([] {
    ResetProgramState();
    test::Messages().log.clear();
    StartProgram(test::DriveC() / "none");
  }));
  EXPECT_FALSE(fs::exists(seasonsD / "Modeled.gvnew")) << "the next start left the killed build";

  ForgetFolderMappings();
  ASSERT_TRUE(RunModelLeague());
  EXPECT_EQ(Folders.LeagueFolder, target);
  const std::string report = ReadFileBytes(target + ReportFileName).value_or("");
  EXPECT_NE(report.find(" file is saved in " + target + "."), std::string::npos) << report;
  EXPECT_EQ(report.find(".gvnew"), std::string::npos) << report;
  EXPECT_FALSE(fs::exists(seasonsD / "Modeled" / "model-original"));
  ::unsetenv("GRIDVANE_DRIVE_D");
  ForgetFolderMappings();
}

}  // namespace
}  // namespace gv
