/*
 * Runs the start-up on a test C: drive and checks which league it opens, what it creates there and
 * which shipped files reach the program folder. Input files are written by host path, while the
 * program sees the matching C: path, so kDemo and kDemoHost must name the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr const char* kDemo = "C:\\tolvenmark-data\\football\\Seasons\\Demo\\";
constexpr const char* kDemoHost = "tolvenmark-data/football/Seasons/Demo/";

TEST(ProgramStart, OpensTheLeagueAtTheTopOfTheRecentList) {
  test::WriteHostFile("tolvenmark-data/football/football-Recent", std::string("\"") + kDemo + "\"\r\n");
  std::string city(2880, ' ');
  // City names sit in 15-byte slots. Offset 2 * 15 = 30 is the third slot, read back below as
  // TeamCityNames[3] because the league arrays count from 1.
  city.replace(2 * 15, 7, "Lowmoor");
  test::WriteHostFile(std::string(kDemoHost) + "CITY", city);
  test::WriteHostFile(std::string(kDemoHost) + "TEAMS", std::string(3 * 420, '\0'));
  test::WriteHostFile(std::string(kDemoHost) + "DIVISION", "\"North\"\r\n");

  StartProgram(test::DriveC() / "none");

  EXPECT_EQ(Folders.LeagueFolder, kDemo);
  EXPECT_EQ(League.TeamCityNames[3], "Lowmoor");
  EXPECT_EQ(LeagueTables.DivisionNames[1], "North");
  // DIVISION holds a single name, so this second one does not come from the file.
  EXPECT_EQ(LeagueTables.DivisionNames[2], "East");
  // The test wrote no FbRules; opening the league has to create it.
  EXPECT_TRUE(FileExists(std::string(kDemo) + "FbRules"));
  EXPECT_NE(LeagueRules.RulesYear, 0);
  EXPECT_GE(Stadiums.ParkCount, 1);
  EXPECT_EQ(LeagueTables.OffGrid.ColWidth(0), 500);
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(CurDir(), Folders.ProgramFolder);
}

TEST(ProgramStart, AFirstRunOpensNoLeagueAndWritesNoLeagueFileInTheProgramFolder) {
  StartProgram(test::DriveC() / "none");
  EXPECT_EQ(Folders.LeagueFolder, "");
  for (const char* file : {"CITY", "TEAMS", "DIVISION", "FbRules", "FbGameplan", "SKED"})
    EXPECT_FALSE(FileExists(std::string("C:\\.gridvane\\") + file)) << file;
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST(ProgramStart, TheProgramFolderGetsTheShippedDataButNoPlaceholderFiles) {
  const std::filesystem::path shipped = test::DriveC() / "shipped";
  test::WriteHostFile("shipped/FBPARKS", "parks");
  test::WriteHostFile("shipped/.gitkeep", "");
  test::WriteHostFile("shipped/Sounds/cheer.wav", "wav");
  test::WriteHostFile("shipped/Sounds/.gitkeep", "");
  // The user already has this file, so the copy must leave it as it is and still bring in the
  // others.
  test::WriteHostFile(".gridvane/FBPARKS", "the user's own");

  PrepareProgramFolder(shipped);

  EXPECT_EQ(test::ReadHostFile(".gridvane/FBPARKS"), "the user's own");
  EXPECT_EQ(test::ReadHostFile(".gridvane/Sounds/cheer.wav"), "wav");
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / ".gridvane/.gitkeep"));
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / ".gridvane/Sounds/.gitkeep"));
}

}  // namespace
}  // namespace gv
