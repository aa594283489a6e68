// A league whose files the open cannot do without are missing or damaged is not opened: the
// user is told which file, and every file of the league stays byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

fs::path LeagueHost() { return *MapPath(Folders.LeagueFolder); }

class DamagedLeague : public test::LeagueFixture {};

TEST_F(DamagedLeague, EachDamageIsNamedAndNothingChanges) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"team file removed", "TEAMS", [] { fs::remove(LeagueHost() / "TEAMS"); }},
      {"city file cut to 700 bytes", "CITY", [] { fs::resize_file(LeagueHost() / "CITY", 700); }},
      {"city file cut inside a record", "CITY", [] { fs::resize_file(LeagueHost() / "CITY", 2879); }},
      {"team file cut inside a record", "TEAMS", [] { fs::resize_file(LeagueHost() / "TEAMS", 420 * 2 + 17); }},
      {"team file too short for its teams", "TEAMS", [] { fs::resize_file(LeagueHost() / "TEAMS", 420 * 2); }},
      {"division file replaced by a folder", "DIVISION",
       [] {
         fs::remove(LeagueHost() / "DIVISION");
         fs::create_directory(LeagueHost() / "DIVISION");
       }},
      {"city file replaced by a folder", "CITY",
       [] {
         fs::remove(LeagueHost() / "CITY");
         fs::create_directory(LeagueHost() / "CITY");
       }},
      {"schedule replaced by a folder", "SKED",
       [] {
         fs::remove(LeagueHost() / "SKED");
         fs::create_directory(LeagueHost() / "SKED");
       }},
      {"rules replaced by a folder", "FbRules",
       [] {
         fs::remove(LeagueHost() / "FbRules");
         fs::create_directory(LeagueHost() / "FbRules");
       }},
  };
  for (const Case& c : cases) {
    test::RestoreFixtureLeague();
    c.damage();
    const auto before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    LoadLeague();
    ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
    EXPECT_NE(test::Messages().log[0].text.find(Folders.LeagueFolder + c.file), std::string::npos)
        << c.what << ": " << test::Messages().log[0].text;
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what;
    fs::remove_all(LeagueHost());
  }
}

TEST_F(DamagedLeague, AWholeLeagueOpensWithoutAWord) {
  LoadLeague();
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_FALSE(League.TeamCityNames[1].empty());
}

TEST_F(DamagedLeague, AFolderWithoutLeagueFilesIsStillANewLeague) {
  const std::string folder = "C:\\tolvenmark-data\\football\\Seasons\\Brand New\\";
  ASSERT_TRUE(MakeFolder(folder));
  Folders.LeagueFolder = folder;
  LoadLeague();
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_TRUE(FileExists(folder + "CITY"));
  EXPECT_TRUE(FileExists(folder + "TEAMS"));
  // Opened a second time, the new league is whole.
  LoadLeague();
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(DamagedLeague, ATeamFileGoneWhileTheLeagueIsOpenIsTheFileTheLoadAndTheSaveName) {
  LoadLeague();
  fs::remove(LeagueHost() / "TEAMS");
  const auto before = test::LeagueFolderFiles();
  const std::string teams = Folders.LeagueFolder + "TEAMS";
  const auto expectOneMessageNamingTeams = [&](const char* step, const char* title) {
    ASSERT_EQ(test::Messages().log.size(), 1u) << step;
    EXPECT_EQ(test::Messages().log[0].title, title) << step;
    EXPECT_NE(test::Messages().log[0].text.find(teams + " is missing"), std::string::npos)
        << step << ": " << test::Messages().log[0].text;
    EXPECT_EQ(test::Messages().log[0].text.find("FB3."), std::string::npos) << step;
    test::Messages().log.clear();
  };
  test::Messages().log.clear();
  test::LoadTeamInto(2, 1);
  expectOneMessageNamingTeams("load", "Damaged League");
  test::SaveTeamFrom(2, 1);
  expectOneMessageNamingTeams("save of a refused team", "File Not Saved");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(DamagedLeague, ARosterOfTheWrongLengthIsNotLoadedNorOverwritten) {
  struct Case {
    const char* what;
    std::size_t bytes;
  };
  // The fixture's teams are of the current layout: 800 records of 100 bytes.
  const Case cases[] = {
      {"records of 110 bytes", 700 * 110},
      {"800 records of 110 bytes", 800 * 110},
      {"one record too many", 80100},
      {"a partial record", 80000 - 30},
      {"the old three-record layout under a current team record", 30000},
  };
  for (const Case& c : cases) {
    test::RestoreFixtureLeague();
    fs::resize_file(LeagueHost() / "FB3.1", c.bytes);
    const auto before = test::LeagueFolderFiles();
    test::Messages().log.clear();
    test::LoadTeamInto(1, 1);
    ASSERT_EQ(test::Messages().log.size(), 1u) << c.what;
    EXPECT_NE(test::Messages().log[0].text.find("FB3.1"), std::string::npos) << c.what;
    // A save of the team from that slot writes nothing.
    test::SaveTeamFrom(1, 1);
    EXPECT_EQ(test::LeagueFolderFiles(), before) << c.what;
    fs::remove_all(LeagueHost());
  }
}

TEST_F(DamagedLeague, RostersOfBothLayoutsAtTheirLimitsLoad) {
  EXPECT_TRUE(RosterFileFitsItsTeam(1));  // 80,000 bytes, the current layout
  fs::resize_file(LeagueHost() / "FB3.1", 80001);  // a byte more: written with other records
  EXPECT_FALSE(RosterFileFitsItsTeam(1));
  fs::resize_file(LeagueHost() / "FB3.1", 80000);
  EXPECT_TRUE(RosterFileFitsItsTeam(1));
  fs::resize_file(LeagueHost() / "FB3.1", 79900);  // one record short
  EXPECT_FALSE(RosterFileFitsItsTeam(1));
  test::Messages().log.clear();
  fs::remove(LeagueHost() / "FB3.2");  // a team without players yet
  EXPECT_TRUE(RosterFileFitsItsTeam(2));
  EXPECT_TRUE(test::Messages().log.empty());
}

}  // namespace
}  // namespace gv
