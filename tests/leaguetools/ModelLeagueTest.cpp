/*
 * Checks the step that builds a new league from an old one and newer player data: first the name,
 * position and age rules that pair players, then whole RunModelLeague runs on real files. The
 * fixture copies the old league into the new-data folder, so both sides start with the same
 * players and a test edits what should differ. Results are read back from the Modeled folder on
 * disk. Folders, League and ModelLeague are shared globals, so the league folder is set before a
 * load, and the source and target texts after ActivateModelLeague.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/TeamLoad.h"
#include "leaguetools/ModelLeague.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The folder constants end in a backslash because file names are appended to them directly.
constexpr const char* Seasons = "C:\\tolvenmark-data\\football\\Seasons\\";
constexpr const char* SourceFolder = "C:\\tolvenmark-data\\football\\Seasons\\NewData\\";
constexpr const char* ModeledFolder = "C:\\tolvenmark-data\\football\\Seasons\\Modeled\\";

// Suffixes, full stops and letter case do not count, on either side. A longer first name that
// begins with the old one passes, so JOHN finds JOHNNY but not JIM, and the last name must agree.
TEST(ModelNames, TheNameFormsMatchSuffixesInitialsAndAliases) {
  struct Case {
    const char* old;
    const char* candidate;
    bool match;
  } cases[] = {
      {"SMITH JR.,JOHN", "SMITH,JOHN", true},   {"Smith Jr.,John", "SMITH JR,JOHN", true},
      {"SMITH,JOHN", "SMITH JR.,JOHN", true},   {"SMITH,JOHN", "SMITH III,JOHN", true},
      {"SMITH III,JOHN", "SMITH,JOHN", true},   {"SMITH,JJ", "SMITH,J.J.", true},
      {"SMITH,J.J.", "SMITH,JJ", true},         {"SMITH,JOHN", "SMITH.,JOHN", true},
      {"SMITH,JOHN", "SMITH,JOHNNY", true},     {"SMITH,JOHN", "SMITH,JIM", false},
      {"SMITH,JOHN", "SMYTHE,JOHN", false},     {"JONES,AL", "SMITH,AL", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ModelNameMatches(c.old, c.candidate), c.match) << c.old << " / " << c.candidate;
  // An alias pairs names that share nothing, and its capitals still match mixed case. The list is
  // global, so it is emptied again to keep the alias out of later tests.
  ModelNameAliases().push_back({"OLD,NAME", "NEW,NAME"});
  EXPECT_TRUE(ModelNameMatches("Old,Name", "New,Name"));
  ModelNameAliases().clear();
}

// Positions come as offense then defense, old player first. A pair that differs on one side fails,
// as WR with no defense against WR and CB, while RB against WR and LB, different on both sides,
// passes.
TEST(ModelNames, PositionAndAgeTests) {
  EXPECT_TRUE(ModelPositionMatches("A,B", "WR", "", "WR", ""));
  EXPECT_FALSE(ModelPositionMatches("A,B", "", "CB", "WR", "CB"));
  EXPECT_FALSE(ModelPositionMatches("A,B", "WR", "", "WR", "CB"));
  EXPECT_TRUE(ModelPositionMatches("A,B", "RB", "", "WR", "LB"));
  // A player of 25 in 2020 should be 26 in 2021. The new data may say 24 or 27, but 23 and 28 are
  // too far off.
  EXPECT_TRUE(ModelAgeMatches(25, 2020, 24, 2021));
  EXPECT_TRUE(ModelAgeMatches(25, 2020, 27, 2021));
  EXPECT_FALSE(ModelAgeMatches(25, 2020, 23, 2021));
  EXPECT_FALSE(ModelAgeMatches(25, 2020, 28, 2021));
  // An old age of 0 passes against whatever age is given here. So does the old year 1995, although
  // 25 plus 26 years would be 51, not 40.
  EXPECT_TRUE(ModelAgeMatches(0, 2020, 40, 2021));
  EXPECT_TRUE(ModelAgeMatches(25, 1995, 40, 2021));
}

class ModelLeagueTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(2);
    Folders.DataDrive = "C:";
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
    MakeFolder(SourceFolder);
    // The copy is taken before the old league is edited below, so the new data keeps the original
    // name of the player who is renamed there.
    for (const std::string& name : ListFiles(test::FixtureLeagueFolder))
      ASSERT_TRUE(CopyFile(std::string(test::FixtureLeagueFolder) + name, SourceFolder + name));
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    // One old player the new data does not know.
    test::LoadTeamInto(1, 1);
    // Slots may be empty, so the team number picks the first slot in use. One renamed player is
    // enough to give the run someone it cannot find.
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == 1) {
        League.SlotPlayerIds[1][p].FullName = "Nobody,Here";
        break;
      }
    // Saving goes to the active league folder, the old league; the copy in the new-data folder
    // stays as it was.
    test::SaveTeamFrom(1, 1);
    ActivateModelLeague();
    ModelLeague.SourceText = SourceFolder;
    ModelLeague.NewText2 = "Modeled";
    // Messages and queued answers from the setup are dropped, so a test sees just what its own run
    // says.
    test::Messages().log.clear();
    test::Messages().answers.clear();
  }
};

TEST_F(ModelLeagueTest, TheModelMovesFoundPlayersAndListsTheOthers) {
  // The test never sets NewText1; activation has to supply it. Joined with NewText2 it gives the
  // target, Seasons\Modeled\.
  EXPECT_EQ(ModelLeague.NewText1, std::string("C:\\tolvenmark-data\\football\\Seasons\\"));
  ASSERT_TRUE(RunModelLeague());
  const std::string report = ReadFileBytes(std::string(ModeledFolder) + ModelNotFoundFileName).value_or("");
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // report opens with the heading.
  EXPECT_EQ(report.rfind("Players Not Moved Forward To New League\r\n\r\n", 0), 0u) << report;
  EXPECT_NE(report.find("Nobody,Here"), std::string::npos);
  // A finished run makes the new league the active one.
  EXPECT_EQ(Folders.LeagueFolder, ModeledFolder);
  // The settings remember the new league.
  const std::string settings = ReadFileBytes(Folders.ProgramFolder + "\\" + SettingsFileName()).value_or("");
  EXPECT_NE(settings.find(ModeledFolder), std::string::npos);
  for (const auto& m : test::Messages().log) EXPECT_NE(m.title, "Damaged Roster") << m.text;
  // The new-data player nobody claimed is a free agent of the new league.
  RecordFile agents(std::string(ModeledFolder) + "AGENTS", PlayerRecordLength);
  EXPECT_GE(agents.LengthBytes(), 700);
  RecordFile roster(std::string(ModeledFolder) + RosterFileName(2), PlayerRecordLength);
  PlayerIdentity first;
  // Slot 1 of team 2's file must hold a player who carries team number 2, which shows that the
  // roster was filled and numbered.
  roster.ReadRecord(RosterRecordNumber(RosterFormat2004, 1, PlayerRecordKind::Identity), first);
  EXPECT_EQ(first.TeamNumber, 2);
}

// Name, age and position are the same for both twins in both leagues, so these cannot tell them
// apart, and the games in the new data are the one difference the test sets.
TEST_F(ModelLeagueTest, OfTwinsOnATeamTheOneWithFewerGamesLeaves) {
  // Two players of team 2 become "Twin,Tom" of the same age in both leagues; the new data
  // gives them 12 and 5 games.
  auto twin = [](const std::string& folder, bool games) {
    // The folder comes first because the load and the save below both work on the active league.
    Folders.LeagueFolder = folder;
    LoadLeague();
    test::LoadTeamInto(2, 1);
    int n = 0;
    for (int p = 1; p <= RosterSize && n < 2; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != 2) continue;
      id.FullName = "Twin,Tom";
      id.Age = 25;
      id.OffensePosition = "WR";
      id.DefensePosition = "";
      // The counter n is still 0 at the first twin, who gets 12 games; the second gets 5. The old
      // league is called with games false and keeps its own figures.
      if (games) League.SlotPlayerStats[RealStatSet][1][p].Games = static_cast<uint8_t>(n == 0 ? 12 : 5);
      ++n;
    }
    test::SaveTeamFrom(2, 1);
  };
  twin(test::FixtureLeagueFolder, false);
  twin(SourceFolder, true);
  // The last call left the new data active, so the old league is put back before the model is
  // activated again.
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  ActivateModelLeague();
  ModelLeague.SourceText = SourceFolder;
  ModelLeague.NewText2 = "Modeled";
  ASSERT_TRUE(RunModelLeague());
  RecordFile roster(std::string(ModeledFolder) + RosterFileName(2), PlayerRecordLength);
  int twins = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity id;
    roster.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
    // The team number is tested as well, so a slot that does not belong to team 2 is not counted
    // as a twin.
    if (id.TeamNumber == 2 && Trim(id.FullName) == "Twin,Tom") ++twins;
  }
  EXPECT_EQ(twins, 1);
}

TEST_F(ModelLeagueTest, AnOldSuffixWithoutItsFullStopStillFindsThePlainName) {
  // The old league writes "Ward Jr,Cal", the new data "Ward,Cal".
  auto name = [](const std::string& folder, const std::string& fullName) {
    // Renames the first player of team 2. Both folders hold copies of the same team, so the same
    // slot is hit in each and the two records differ in name alone.
    Folders.LeagueFolder = folder;
    LoadLeague();
    test::LoadTeamInto(2, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != 2) continue;
      id.FullName = fullName;
      break;
    }
    test::SaveTeamFrom(2, 1);
  };
  name(SourceFolder, "Ward,Cal");
  name(test::FixtureLeagueFolder, "Ward Jr,Cal");
  // Saving normalises the old name in the file; write the raw form back into the roster file.
  {
    RecordFile roster(std::string(test::FixtureLeagueFolder) + RosterFileName(2), PlayerRecordLength);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity id;
      roster.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
      // Looks for the beginning of the name, since the saved form may have gained a full stop
      // after Jr.
      if (id.TeamNumber != 2 || Trim(id.FullName).rfind("Ward Jr", 0) != 0) continue;
      id.FullName = "Ward Jr,Cal";
      roster.WriteRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
    }
    // The raw name must be on disk before the run reads the old roster.
    ASSERT_TRUE(roster.Flush());
  }
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  ActivateModelLeague();
  ModelLeague.SourceText = SourceFolder;
  ModelLeague.NewText2 = "Modeled";
  ASSERT_TRUE(RunModelLeague());
  const std::string report = ReadFileBytes(std::string(ModeledFolder) + ModelNotFoundFileName).value_or("");
  // A player who was paired is not listed as left behind.
  EXPECT_EQ(report.find("Ward"), std::string::npos) << report;
  RecordFile roster(std::string(ModeledFolder) + RosterFileName(2), PlayerRecordLength);
  bool moved = false;
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity id;
    roster.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
    // The new league takes the spelling of the new data, without the suffix.
    if (id.TeamNumber == 2 && Trim(id.FullName) == "Ward,Cal") moved = true;
  }
  EXPECT_TRUE(moved);
}

TEST_F(ModelLeagueTest, ChecksAndNoToTheOverwriteQuestionWriteNothing) {
  // Cuts the final backslash, which leaves the seasons folder itself. That is not a new-data
  // folder, so the run stops with a message.
  ModelLeague.SourceText = std::string(Seasons).substr(0, std::string(Seasons).size() - 1);
  EXPECT_FALSE(RunModelLeague());
  EXPECT_EQ(test::Messages().log.back().text, "You must select a 'New Data' folder!");

  ModelLeague.SourceText = SourceFolder;
  // The target exists but is empty. That is enough to raise the overwrite question, and after a No
  // it must still be empty.
  MakeFolder(ModeledFolder);
  const auto before = test::LeagueFolderFiles();
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(RunModelLeague());
  EXPECT_EQ(test::Messages().log.back().text, std::string(ModeledFolder) + " already exists, overwrite?");
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_TRUE(ListFiles(ModeledFolder).empty());
}

}  // namespace
}  // namespace gv
