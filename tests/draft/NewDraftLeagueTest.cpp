// A new draft league: its checks, created or imported teams, and the pool made of another
// league's players.
#include <gtest/gtest.h>

#include <string>

#include "draft/AgentPool.h"
#include "draft/NewDraftLeague.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "leaguetools/LeagueFolders.h"
#include "leaguetools/LeagueTools.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

// Each test starts with a three-team fixture league open and the new-league form freshly begun. A
// successful CreateNewDraftLeague moves Folders.LeagueFolder to the league it made, so whatever
// reads through that folder afterwards, PoolIdentity included, sees the new league and no longer
// the source.
class NewDraftLeagueTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFixtureLeague(3);
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
    // The form's state is global and outlives a test, so it is cleared first. Beginning comes
    // after the fixture is written, so that the source list can include it.
    NewDraftLeague = NewDraftLeagueState{};
    BeginNewDraftLeague();
    Messages().log.clear();
  }
  // Gives the position the form's folder indexes expect. Entry 0 is the line of hyphens, so a
  // league that is found has an index above 0; -1 means it is not listed.
  static int SourceIndex(const std::string& name) {
    const auto& list = NewDraftLeague.SourceFolders;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == name) return static_cast<int>(i);
    return -1;
  }
  // Pool players count from 1. Each has several records in AGENTS, and AgentRecordNumber finds the
  // one that holds the identity.
  static PlayerIdentity PoolIdentity(int k) {
    RecordFile agents(Folders.LeagueFolder + "AGENTS", PlayerRecordLength);
    PlayerIdentity id;
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
    return id;
  }
};

TEST_F(NewDraftLeagueTest, SourceListsStartWithTheLineOfHyphens) {
  // The line of hyphens and at least one league.
  ASSERT_GE(NewDraftLeague.SourceFolders.size(), 2u);
  EXPECT_EQ(NewDraftLeague.SourceFolders[0], std::string(99, '-'));
  EXPECT_GT(SourceIndex("Fixture League"), 0);
}

TEST_F(NewDraftLeagueTest, CreatedTeamsFillTheDivisionsAlternately) {
  // The spaces around the name are dropped: the folder made is "Draft One".
  NewDraftLeague.FolderName = "  Draft One ";
  NewDraftLeague.TeamOption = 2;
  NewDraftLeague.Divisions = 2;
  NewDraftLeague.TeamsPerDivision = 8;
  NewDraftLeague.Year = 1999;
  ASSERT_TRUE(CreateNewDraftLeague());
  const std::string folder = SeasonsFolder() + "Draft One\\";
  EXPECT_EQ(Folders.LeagueFolder, folder);
  EXPECT_EQ(Messages().log.back().text, folder + " Created!");
  LoadLeague();
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(League.TeamCityNames[n], "Team" + std::to_string(n));
  // The second division begins at team 17, not 9, while the names go on counting: Team9 is team 17
  // and Team16 is team 24. Numbers 9 and 25, just past each division, must stay unused.
  for (int n = 9; n <= 16; ++n) EXPECT_EQ(League.TeamCityNames[n + 8], "Team" + std::to_string(n));
  EXPECT_TRUE(League.TeamCityNames[9].empty());
  EXPECT_TRUE(League.TeamCityNames[25].empty());
  LoadTeamInto(17, 1);
  EXPECT_EQ(Trim(League.SlotTeam[1].Abbreviation), "T9");
  EXPECT_EQ(Trim(League.SlotTeam[1].Nickname), "Team9");
  EXPECT_EQ(League.SlotTeam[1].SeasonYear, 1999);
  // No place on the roster carries the team's number, so a created team starts without players.
  for (int p = 1; p <= RosterSize; ++p) EXPECT_NE(League.SlotPlayerIds[1][p].TeamNumber, 17);
  EXPECT_TRUE(LeagueTools.DeleteAllInjuries);  // left ticked
}

// Whatever the chosen year, every created or imported team draws readable colours and its
// coach plan follows that year's era, not the one a blank record names.
TEST_F(NewDraftLeagueTest, EveryTeamReadsAndPlaysItsChosenSeason) {
  // Option 2 creates teams and option 1 imports them from the source folder.
  struct Case {
    int option;
    int year;
  };
  int n = 0;
  for (const Case c : {Case{2, 1930}, Case{2, 1950}, Case{2, 1999}, Case{1, 1930}, Case{1, 2001}}) {
    BeginNewDraftLeague();
    // A folder that already exists is refused, so each case needs a name of its own.
    NewDraftLeague.FolderName = "Season Case " + std::to_string(++n);
    NewDraftLeague.TeamOption = c.option;
    // Looked up again in each pass, because the list may have changed with the leagues made by
    // earlier ones.
    NewDraftLeague.TeamFolderIndex = SourceIndex("Fixture League");
    NewDraftLeague.Divisions = 1;
    NewDraftLeague.TeamsPerDivision = 3;
    NewDraftLeague.Year = c.year;
    ASSERT_TRUE(CreateNewDraftLeague()) << n;
    LoadLeague();
    int teams = 0;
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      // An empty city name marks a team number that is not in use.
      if (League.TeamCityNames[t].empty()) continue;
      ++teams;
      EXPECT_TRUE(ReadableAndOfItsSeason(t, c.year)) << "option " << c.option << ", year " << c.year;
    }
    // One division of three, or the fixture's own three teams. The count also makes sure that the
    // check above really ran.
    EXPECT_EQ(teams, 3) << n;
  }
}

TEST_F(NewDraftLeagueTest, EighthDivisionIsTeams61To68) {
  NewDraftLeague.FolderName = "Eight";
  NewDraftLeague.TeamOption = 2;
  NewDraftLeague.Divisions = 8;
  NewDraftLeague.TeamsPerDivision = 8;
  ASSERT_TRUE(CreateNewDraftLeague());
  LoadLeague();
  // Seven divisions of eight use up the names to Team56, so team 61 is Team57 and team 68 is
  // Team64. Counting straight on would have put this division at 57, which must be empty.
  for (int t = 61; t <= 68; ++t) EXPECT_EQ(League.TeamCityNames[t], "Team" + std::to_string(t - 61 + 57));
  EXPECT_TRUE(League.TeamCityNames[57].empty());
  EXPECT_TRUE(League.TeamCityNames[60].empty());
}

TEST_F(NewDraftLeagueTest, ImportedPlayersFollowTheSourcePoolAllAvailable) {
  // The source: 30 pool players, and a player in roster slot 80 of team 2.
  for (int k = 1; k <= 30; ++k) {
    FreeAgentRecords agent;
    agent.Id.TeamNumber = 255;
    agent.Id.FullName = "Pool,Player" + std::to_string(k);
    // AppendFreeAgent returns the player's place in the pool, so this also shows that the source
    // pool was empty to begin with.
    ASSERT_EQ(AppendFreeAgent(agent), k);
  }
  int rostered = 0;
  for (int t = 1; t <= 3; ++t) {
    LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) rostered += League.SlotPlayerIds[1][p].TeamNumber == t ? 1 : 0;
  }
  // One more in roster slot 80 of team 2, written straight into the roster file.
  ++rostered;
  {
    RecordFile roster(Folders.LeagueFolder + RosterFileName(2), PlayerRecordLength);
    PlayerIdentity id;
    id.TeamNumber = 2;
    id.FullName = "Late,Slot";
    // Gives him a role to lose; the pool must show it as 0.
    id.PunterRole = 1;
    ASSERT_TRUE(roster.WriteFreshRecord(RosterRecordNumber(RosterFormat2004, 80, PlayerRecordKind::Identity), id));
  }
  BeginNewDraftLeague();
  NewDraftLeague.FolderName = "Pool League";
  NewDraftLeague.TeamOption = 1;
  NewDraftLeague.TeamFolderIndex = SourceIndex("Fixture League");
  NewDraftLeague.PlayerOption = 1;
  NewDraftLeague.PlayerFolderIndex = SourceIndex("Fixture League");
  ASSERT_TRUE(CreateNewDraftLeague());
  // The number of players follows from the file's length. The source pool's 30 come first and the
  // rostered players after them.
  const int count = AgentCountOfLength(FileLength(Folders.LeagueFolder + "AGENTS"));
  EXPECT_EQ(count, 30 + rostered);
  // One record for each player here. Widening the count first makes the product 64-bit.
  EXPECT_EQ(FileLength(Folders.LeagueFolder + "AGENTS-II"), int64_t{count} * PlayerRecordLength);
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(Trim(PoolIdentity(k).FullName), "Pool,Player" + std::to_string(k));
  // His place in the pool isn't fixed, so he is searched for by name. Without the flag, the role
  // check could be skipped unnoticed.
  bool late = false;
  for (int k = 1; k <= count; ++k) {
    const PlayerIdentity id = PoolIdentity(k);
    // Holds for former rostered players too, whose identities carried their team's number in the
    // source.
    EXPECT_EQ(id.TeamNumber, 255) << k;
    if (Trim(id.FullName) == "Late,Slot") {
      late = true;
      EXPECT_EQ(id.PunterRole, 0);
    }
  }
  EXPECT_TRUE(late);
  // The imported teams keep their names and have empty rosters.
  LoadLeague();
  EXPECT_FALSE(League.TeamCityNames[1].empty());
  // The teams were imported without their players, who are now in the pool only.
  LoadTeamInto(1, 1);
  for (int p = 1; p <= RosterSize; ++p) EXPECT_NE(League.SlotPlayerIds[1][p].TeamNumber, 1);
}

TEST_F(NewDraftLeagueTest, RefusalsChangeNothing) {
  const std::string before = Folders.LeagueFolder;
  // Each row fails one check and gives the exact message expected. A name of spaces counts as
  // empty, and the last row names the league that is already open.
  const struct {
    std::string name;
    int teamOption, playerOption;
    std::string text;
  } cases[] = {{"", 0, 0, "You must enter a new folder name!"},
               {"   ", 0, 0, "You must enter a new folder name!"},
               {"..\\Up", 0, 0, "A league folder name can't hold \\, /, : or ..!"},
               {"New", 1, 0, "You must select a TEAM folder!"},
               {"New", 0, 1, "You must select a PLAYER folder!"},
               {"Fixture League", 0, 0, SeasonsFolder() + "Fixture League\\ already exists!"}};
  for (const auto& c : cases) {
    NewDraftLeague.FolderName = c.name;
    NewDraftLeague.TeamOption = c.teamOption;
    NewDraftLeague.PlayerOption = c.playerOption;
    // Index 0 is the line of hyphens, so it counts as no folder chosen. That is what the two "New"
    // rows with an option of 1 run into.
    NewDraftLeague.TeamFolderIndex = NewDraftLeague.PlayerFolderIndex = 0;
    Messages().log.clear();
    EXPECT_FALSE(CreateNewDraftLeague()) << c.name;
    // One refusal, one message, and the league that was open stays open.
    ASSERT_EQ(Messages().log.size(), 1u);
    EXPECT_EQ(Messages().log[0].text, c.text);
    EXPECT_EQ(Folders.LeagueFolder, before);
  }
  // Two rows used this name, and neither may leave a folder behind.
  EXPECT_FALSE(FolderExists(SeasonsFolder() + "New"));
}

}  // namespace
}  // namespace gv::test
