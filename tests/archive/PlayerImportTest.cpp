// Importing players from another league folder onto a roster: the lists, the copy and its
// reset, the limits, and a source folder that is only read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/PlayerImport.h"
#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"
#include "support/LeagueFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

// Runs the player import between two league folders: the fixture league is the source and a demo
// league the receiver. The fixture builds both, adds three players to the source's pool and brings
// the program to the point where the import window opens. A test then chooses a team row, which
// fills the player list, queues the answer to the confirmation and imports rows of that list. Team
// data sits in the shared League sides, and file access follows Folders.LeagueFolder, so the
// folder in force matters at each load, save and snapshot. After each test the source folder is
// compared with its snapshot.
constexpr const char* TargetFolder = "C:\\tolvenmark-data\\football\\Seasons\\Target League\\";
constexpr int Receiving = 1;
constexpr int SourceTeam = 2;

int TeamPlayers(int team) {
  // Counts on side 1 only, so the team asked about has to be loaded there first.
  int n = 0;
  for (int p = 1; p <= RosterSize; ++p) n += League.SlotPlayerIds[1][p].TeamNumber == team ? 1 : 0;
  return n;
}

// A test that changes the source league on purpose has to take sourceBefore_ again, or the
// comparison in TearDown fails.
class PlayerImportTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFixtureLeague();  // the source league
    ASSERT_TRUE(WriteDemoLeague(TargetFolder, 2));
    // The pool below has to be built in the source league, so its folder is made current before
    // the loads and appends.
    Folders.LeagueFolder = FixtureLeagueFolder;
    // The pool's players are made from a real player of the source league.
    LoadTeamInto(3, 3);
    // The search has no upper bound and relies on team 3 having at least one player.
    int model = 1;
    while (League.SlotPlayerIds[3][model].TeamNumber != 3) ++model;
    FreeAgentRecords agent = SlotPlayerAsFreeAgent(3, model);
    agent.Id.TeamNumber = 255;
    // With the other two codes empty, the offensive position alone decides where the player is
    // listed.
    agent.Id.DefensePosition = "";
    agent.Id.SpecialTeamsPosition = "";
    // Zed is stored before Able so that the sorted list differs from the record order, and Gone,
    // placed with team 4, must not be listed at all.
    agent.Id.FullName = "Zed,Zack";
    agent.Id.OffensePosition = "OL";
    ASSERT_EQ(AppendFreeAgent(agent), 1);
    agent.Id.FullName = "Able,Al";
    ASSERT_EQ(AppendFreeAgent(agent), 2);
    agent.Id.FullName = "Gone,Gus";
    agent.Id.TeamNumber = 4;
    ASSERT_EQ(AppendFreeAgent(agent), 3);
    // Taken after the pool is written and before the receiving folder becomes current, so it
    // covers the finished source league.
    sourceBefore_ = LeagueFolderFiles();
    OpenReceivingRoster();
    Messages().log.clear();
  }
  void TearDown() override {
    // The snapshot reads the current folder, and a test may end with the receiving league's folder
    // in force.
    Folders.LeagueFolder = FixtureLeagueFolder;
    EXPECT_EQ(LeagueFolderFiles(), sourceBefore_) << "the source league was changed";
  }
  // The roster window's state as it opens the import window.
  static void OpenReceivingRoster() {
    // The receiving league and its team are loaded first, since the open slots are counted from
    // side 1 and the import begins from that state.
    Folders.LeagueFolder = TargetFolder;
    LoadLeague();
    LoadTeamInto(Receiving, 1);
    RosterWindow.OpenRosterSlots = RosterSize - TeamPlayers(Receiving);
    Session.ReturnLeagueFolder = TargetFolder;
    BeginPlayerImport();
    FillImportTeamList(FixtureLeagueFolder);
  }
  // Row 0 of the window is the free agents, which ImportTeamNumbers does not hold, so the team at
  // index 1 is in row 2. A team that is not listed gives -1.
  static int RowOfTeam(int team) {
    for (std::size_t r = 0; r < PlayerImport.ImportTeamNumbers.size(); ++r)
      if (PlayerImport.ImportTeamNumbers[r] == team) return static_cast<int>(r) + 1;
    return -1;
  }
  std::map<std::string, std::string> sourceBefore_;
};

TEST_F(PlayerImportTest, CaptionTeamListAndPositionPasses) {
  std::string name = League.SlotTeam[1].LocationName;
  name.resize(15, ' ');
  EXPECT_EQ(PlayerImportCaption(), "Import A Player To " + name);
  ASSERT_EQ(PlayerImport.TeamRows.size(), 1u + FixtureLeagueTeams);
  EXPECT_EQ(PlayerImport.TeamRows[0], "Free Agents");
  // Starts at 2 because "Free Agents" in row 0 takes no part in the sorting.
  for (std::size_t r = 2; r < PlayerImport.TeamRows.size(); ++r)
    EXPECT_LE(PlayerImport.TeamRows[r - 1], PlayerImport.TeamRows[r]);
  EXPECT_TRUE(EndsWith(PlayerImport.TeamRows[1], " 2025"));

  ChooseImportTeamRow(RowOfTeam(SourceTeam));
  const auto& rows = PlayerImport.PlayerRows;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.size(), PlayerImport.ImportListPlayers.size());
  // Quarterbacks first.
  const int firstSlot = PlayerImport.ImportListPlayers[0];
  const std::string firstCode = Trim(League.SlotPlayerIds[2][firstSlot].OffensePosition);
  EXPECT_TRUE(firstCode == "QB" || firstCode == "QB-RB") << rows[0];
  // The row starts with the name in a field of exactly 20 characters, padded or cut.
  EXPECT_EQ(rows[0].substr(0, 20), [&] {
    std::string n = League.SlotPlayerIds[2][firstSlot].FullName;
    n.resize(20, ' ');
    return n;
  }());
}

TEST_F(PlayerImportTest, APlayerMatchingNoPassIsListedLast) {
  // Give a source player codes no pass knows.
  Folders.LeagueFolder = FixtureLeagueFolder;
  LoadTeamInto(SourceTeam, 3);
  int odd = 0;
  for (int p = 1; p <= RosterSize && odd == 0; ++p)
    if (League.SlotPlayerIds[3][p].TeamNumber == SourceTeam) odd = p;
  League.SlotPlayerIds[3][odd].OffensePosition = "XX";
  League.SlotPlayerIds[3][odd].DefensePosition = "";
  League.SlotPlayerIds[3][odd].SpecialTeamsPosition = "";
  SaveTeamFrom(SourceTeam, 3);
  // The test itself has just changed the source, so the snapshot is renewed while the source
  // folder is still current.
  sourceBefore_ = LeagueFolderFiles();
  // Opened again so that the lists are built after the odd player was saved.
  OpenReceivingRoster();
  ChooseImportTeamRow(RowOfTeam(SourceTeam));
  EXPECT_EQ(PlayerImport.ImportListPlayers.back(), odd);
}

TEST_F(PlayerImportTest, TwoPlayersLandInTheLowestFreeSlotsReset) {
  ChooseImportTeamRow(RowOfTeam(SourceTeam));
  const int a = PlayerImport.ImportListPlayers[0];
  // A copy, because the import may load other data into side 2 before the comparison.
  const PlayerIdentity sourceId = League.SlotPlayerIds[2][a];
  const int before = TeamPlayers(Receiving);
  // The lowest free slot is worked out before the import fills it.
  int lowest = 0;
  for (int p = 1; p <= RosterSize && lowest == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber != Receiving) lowest = p;
  // The answer is queued ahead of the call, because the confirmation is asked inside it.
  Messages().answers.push_back(MsgAnswer::Yes);
  EXPECT_TRUE(ImportChosenPlayers({0, 1}));
  ASSERT_GE(Messages().log.size(), 2u);
  EXPECT_EQ(Messages().log[0].text, "Import 2 Players?");
  EXPECT_EQ(Messages().log[0].title, "Confirm Import!");
  EXPECT_EQ(Messages().log.back().text, "Import Complete!");
  EXPECT_EQ(PlayerImport.OpenRosterSlots, RosterSize - before - 2);

  // Read again from the receiving league, so that the checks see what was saved and not what the
  // import left in memory.
  LoadTeamInto(Receiving, 1);
  EXPECT_EQ(TeamPlayers(Receiving), before + 2);
  const PlayerIdentity& id = League.SlotPlayerIds[1][lowest];
  EXPECT_EQ(id.FullName, sourceId.FullName);
  EXPECT_EQ(id.TeamNumber, Receiving);
  // The player arrives without the duties of his old team: not active, no kicking role, no place
  // in a formation or depth chart.
  EXPECT_EQ(id.Active, 0);
  EXPECT_EQ(id.PunterRole + id.KickoffRole + id.PlaceKickerRole + id.KickReturnerRole, 0);
  for (int f = 1; f <= 12; ++f) EXPECT_EQ(League.SlotPlayerRatings[1][lowest].OffenseFormationPositions[f], 0);
  for (int f = 1; f <= OffenseFormationCount; ++f) EXPECT_EQ(League.DepthCharts[1][lowest][f], 0);
  EXPECT_EQ(League.SlotPlayerTraits[1][lowest].QbDepth(), 0);
  // Lineups name players by roster slot, so an old entry for this slot would put the new player
  // into the lineup unasked.
  for (int k = 1; k <= OffenseFormationCount; ++k)
    for (int j = 1; j <= LineupSlotCount; ++j) EXPECT_NE(League.OffenseLineups[1][k][j], lowest);
}

TEST_F(PlayerImportTest, PoolListSkipsPlacedPlayersAndCopiesFromThePool) {
  ChooseImportTeamRow(0);
  ASSERT_EQ(PlayerImport.PlayerRows.size(), 2u);
  // "Able,Al" has 7 characters, 13 blanks fill the field of 20, then come a blank and the
  // position.
  EXPECT_EQ(PlayerImport.PlayerRows[0], "Able,Al" + std::string(13, ' ') + " OL");
  // For the pool the list holds record numbers: Able was appended second, though he is listed
  // first.
  EXPECT_EQ(PlayerImport.ImportListPlayers[0], 2);
  Messages().answers.push_back(MsgAnswer::Yes);
  EXPECT_TRUE(ImportChosenPlayers({1}));
  EXPECT_EQ(Messages().log[0].text, "Import 1 Player?");
  LoadTeamInto(Receiving, 1);
  bool found = false;
  for (int p = 1; p <= RosterSize; ++p)
    found = found || (League.SlotPlayerIds[1][p].TeamNumber == Receiving && Trim(League.SlotPlayerIds[1][p].FullName) == "Zed,Zack");
  EXPECT_TRUE(found);
}

TEST_F(PlayerImportTest, LimitsAndAFullRoster) {
  ChooseImportTeamRow(RowOfTeam(SourceTeam));
  const auto before = LeagueFolderFiles();
  EXPECT_FALSE(ImportChosenPlayers({}));
  EXPECT_EQ(Messages().log.back().text, "You Must Select Players To Import!");
  // One slot against two chosen rows. No answer is queued, as the refusal comes without a
  // question.
  PlayerImport.OpenRosterSlots = 1;
  EXPECT_FALSE(ImportChosenPlayers({0, 1}));
  EXPECT_EQ(Messages().log.back().text, Trim(League.SlotTeam[1].LocationName) + " Only Has 1 Open Slots!");
  EXPECT_EQ(LeagueFolderFiles(), before);

  // Every roster slot holds a player of the team.
  LoadTeamInto(Receiving, 1);
  int model = 1;
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[1][p].TeamNumber == Receiving) {
      model = p;
      continue;
    }
    // Filling the free slots with copies of one player leaves no slot that belongs to nobody on
    // the team.
    League.SlotPlayerIds[1][p] = League.SlotPlayerIds[1][model];
    League.RosterSlotKeptRecords[1][p] = 0;
  }
  SaveTeamFrom(Receiving, 1);
  BeginPlayerImport();
  // The count claims five open slots on a full roster, so the limit check lets the player through
  // and the search for a slot has to report the full team.
  PlayerImport.OpenRosterSlots = 5;
  FillImportTeamList(FixtureLeagueFolder);
  ChooseImportTeamRow(RowOfTeam(SourceTeam));
  Messages().log.clear();
  Messages().answers.push_back(MsgAnswer::Yes);
  EXPECT_FALSE(ImportChosenPlayers({0}));
  EXPECT_EQ(Messages().log.back().text, "This team is full!");
}

// The receiving league's folder cannot be written: no player is imported, the open slots stay,
// the team's files keep every byte and the user is told instead of "Import Complete!".
TEST_F(PlayerImportTest, ASaveThatFailsImportsNobodyAndSaysSo) {
  ChooseImportTeamRow(RowOfTeam(SourceTeam));
  const int open = PlayerImport.OpenRosterSlots;
  Folders.LeagueFolder = TargetFolder;
  const auto targetBefore = LeagueFolderFiles();
  Folders.LeagueFolder = FixtureLeagueFolder;
  {
    // The folder is read-only up to the closing brace only, so the checks after it run on a normal
    // folder.
    ReadOnlyFolderScope readOnly(*MapPath(TargetFolder));
    Messages().answers.push_back(MsgAnswer::Yes);
    EXPECT_FALSE(ImportChosenPlayers({0, 1}));
  }
  ASSERT_FALSE(Messages().log.empty());
  for (const auto& m : Messages().log) EXPECT_NE(m.text, "Import Complete!");
  EXPECT_NE(Messages().log.back().text.find("were not imported"), std::string::npos) << Messages().log.back().text;
  EXPECT_EQ(PlayerImport.OpenRosterSlots, open);
  Folders.LeagueFolder = TargetFolder;
  EXPECT_EQ(LeagueFolderFiles(), targetBefore);
  LoadTeamInto(Receiving, 1);
  // The number of players on file still matches the open slots counted before the attempt.
  EXPECT_EQ(TeamPlayers(Receiving), RosterSize - open);
  Folders.LeagueFolder = FixtureLeagueFolder;
}

}  // namespace
}  // namespace gv::test
