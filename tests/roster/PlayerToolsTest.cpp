// The player tools: several players activated, deleted or released to the free agents; names
// retyped with shared last names told apart; the base years of the league and of one player;
// the team photo window's lists, suggestions and default names, and the one-player photo
// window.
#include <cstdlib>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "players/PlayerWindowState.h"
#include "roster/PlayerGroupTools.h"
#include "roster/PlayerNames.h"
#include "roster/PlayerPhotos.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

constexpr int Slot = 1;

// Team 2 of the fixture league in slot 1, its roster listed in the roster grid.
class PlayerToolsTest : public testing::Test {
 protected:
  // The league must be written before it can be loaded, and loaded before a team can be put into
  // the slot. The log is cleared afterwards so that the tests can count messages from index 0.
  void SetUp() override {
    WriteFixtureLeague();
    LoadLeague();
    LoadTeamInto(2, Slot);
    Messages().log.clear();
    RosterWindow.Grid = GridData(1, 6);
    for (int p = 1; p <= RosterSize; ++p)
      if (Id(p).TeamNumber == 2) {
        // The first cell of a row holds the roster number and the fourth the position; the tools
        // read the grid to find their players.
        RosterWindow.Grid.AddItem(std::to_string(p) + "\t\t\t" + std::string(Id(p).OffensePosition) + "\t\t");
        // Filled in the order of the grid, so players[0] is also the first entry in the list of
        // the group tools.
        players.push_back(p);
      }
    // Tests below use players[0] to players[2] without checking, so a smaller team has to stop
    // them here.
    ASSERT_GE(players.size(), 3u);
  }
  static PlayerIdentity& Id(int p) { return League.SlotPlayerIds[Slot][p]; }
  std::vector<int> players;
};

// Counts in units of PlayerRecordLength for both agent files; an incomplete record at the end
// would not be counted.
int64_t RecordsOf(const char* name) { return FileLength(LeagueFilePath(name)) / PlayerRecordLength; }

// A grid row whose player has left the team is skipped, so the list is one shorter than the grid.
// An operation without a selection returns false after its message. The question names the count
// and uses the singular for 1.
TEST_F(PlayerToolsTest, ListFollowsTheGridAndOperationsAskWithTheCount) {
  Id(players[2]).TeamNumber = 255;  // in the grid, no longer the team's
  MultiplePlayersActivate();
  ASSERT_EQ(MultiplePlayers.ListedPlayerCount, static_cast<int>(players.size()) - 1);
  EXPECT_EQ(MultiplePlayers.ListedPlayerSlots[0], players[0]);
  EXPECT_EQ(MultiplePlayers.Items[0], League.PlayerLastNames[Slot][players[0]] + "," +
                                          League.PlayerFirstNames[Slot][players[0]]);
  EXPECT_FALSE(MultiplePlayersOperate(PlayerGroupOperation::Activate));
  EXPECT_EQ(Messages().log.at(0).text, "No Players Selected!");
  // Active holds 0 for an active player and 99 for an inactive one, so he starts as inactive and
  // the change can be seen.
  Id(players[0]).Active = 99;
  // Selected is indexed by the place in the list, not by the roster number; ListedPlayerSlots
  // leads from one to the other.
  MultiplePlayers.Selected[0] = true;
  EXPECT_TRUE(MultiplePlayersOperate(PlayerGroupOperation::Activate));
  EXPECT_EQ(Messages().log.at(1).text, "Make 1 Player Active?");
  EXPECT_EQ(Id(players[0]).Active, 0);
  MultiplePlayersSelectAll(true);
  MultiplePlayersOperate(PlayerGroupOperation::Deactivate);
  EXPECT_EQ(Messages().log.back().text,
            "Make " + std::to_string(MultiplePlayers.ListedPlayerCount) + " Players Inactive?");
  EXPECT_EQ(Id(players[1]).Active, 99);
}

TEST_F(PlayerToolsTest, DeleteAsksTwiceAndClearsTheSlot) {
  const int p = players[0];
  MultiplePlayersActivate();
  MultiplePlayers.Selected[0] = true;
  // Yes to the first question and no to the second must leave the player in place. The later call
  // has no scripted answers left and runs on the default, which agrees.
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_FALSE(MultiplePlayersOperate(PlayerGroupOperation::Delete));
  EXPECT_EQ(Id(p).TeamNumber, 2);
  Messages().log.clear();
  EXPECT_TRUE(MultiplePlayersOperate(PlayerGroupOperation::Delete));
  ASSERT_EQ(Messages().log.size(), 2u);
  EXPECT_EQ(Messages().log[0].text, "Delete 1 Player From The League Folder?");
  EXPECT_EQ(Messages().log[1].text, "Please confirm. Delete 1 Player From The League Folder?");
  // Team number 0 makes the slot free for a new player, so the statistics and ratings are emptied
  // with the identity.
  EXPECT_EQ(Id(p).TeamNumber, 0);
  EXPECT_EQ(Id(p).FullName, "");
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][Slot][p].Games, 0);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][p].RunBlocking, 0);
}

// A released player takes seven records in the agents file and one in the usage file, so two
// players add 14 and 2.
TEST_F(PlayerToolsTest, ReleasingTwoAppendsTheirRecordsInListOrderAndEmptiesTheirPlaces) {
  const int a = players[0], b = players[1];
  // Both players get a place in a lineup and one gets a punter role, so the checks can show that a
  // release takes them out of the team's plans.
  League.OffenseLineups[Slot][3][2] = static_cast<uint8_t>(a);
  League.DefenseLineups[Slot][16][5] = static_cast<uint8_t>(b);
  Id(a).PunterRole = 1;
  const std::string nameA = Id(a).FullName, nameB = Id(b).FullName;
  const int64_t agentsBefore = RecordsOf(AgentsFileName), usageBefore = RecordsOf(AgentsUsageFileName);
  // The pool is made to look loaded with three entries. The release has to drop this copy, because
  // the files on disk have grown and the copy no longer matches them.
  AgentPool.AgentsLoaded = "Y";
  AgentPool.AgentIdentities.Resize(3);
  MultiplePlayersActivate();
  MultiplePlayers.Selected[0] = MultiplePlayers.Selected[1] = true;
  ASSERT_TRUE(MultiplePlayersOperate(PlayerGroupOperation::Release));
  EXPECT_EQ(Messages().log.at(0).text, "Release 2 Players To The Free Agent Pool?");
  EXPECT_EQ(Messages().log.at(0).icon, MsgIcon::None);
  EXPECT_EQ(RecordsOf(AgentsFileName), agentsBefore + 14);
  EXPECT_EQ(RecordsOf(AgentsUsageFileName), (agentsBefore + 14) / 7);
  // The usage file is held to one record for each seven in the agents file, so it may grow by more
  // than two when it was shorter before.
  EXPECT_GE(RecordsOf(AgentsUsageFileName), usageBefore + 2);
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  PlayerIdentity first, second;
  // Records are numbered from 1, so the first new one is agentsBefore + 1. The identity leads each
  // group of seven, which puts the second player's at agentsBefore + 8.
  agents.ReadRecord(agentsBefore + 1, first);
  agents.ReadRecord(agentsBefore + 8, second);
  EXPECT_EQ(first.FullName, nameA);
  EXPECT_EQ(second.FullName, nameB);
  EXPECT_EQ(first.TeamNumber, 255);
  EXPECT_EQ(first.PunterRole, 0);
  EXPECT_EQ(League.OffenseLineups[Slot][3][2], 0);
  EXPECT_EQ(League.DefenseLineups[Slot][16][5], 0);
  // The slot is marked 255 and not 0, so it is not handed to a new player.
  EXPECT_EQ(Id(a).TeamNumber, 255);
  EXPECT_EQ(AgentPool.AgentsLoaded, "N");
  EXPECT_EQ(AgentPool.AgentIdentities.Size(), 0);
}

// The records have to be written before the team is touched. If the order were turned round, a
// failed write would lose the player from both places.
TEST_F(PlayerToolsTest, AReleaseThatCannotBeWrittenLeavesThePlayerOnTheTeam) {
  const int a = players[0];
  League.OffenseLineups[Slot][3][2] = static_cast<uint8_t>(a);
  // The file has to go first, since a folder cannot be made under a name that is in use. With the
  // folder there, the file cannot be opened for writing.
  DeleteFile(LeagueFilePath(AgentsFileName));
  ASSERT_TRUE(MakeFolder(LeagueFilePath(AgentsFileName)));  // a folder where the file should be
  MultiplePlayersActivate();
  MultiplePlayers.Selected[0] = true;
  MultiplePlayersOperate(PlayerGroupOperation::Release);
  ASSERT_GE(Messages().log.size(), 2u);  // the question, then what could not be written
  EXPECT_EQ(Id(a).TeamNumber, 2);
  EXPECT_EQ(League.OffenseLineups[Slot][3][2], a);
}

// The player is selected, so the refusal comes from the internet game and not from an empty
// selection; file and roster stay as they were.
TEST_F(PlayerToolsTest, NoReleaseWhileAnInternetGameIsSetUp) {
  Game.InternetHostTeamSide = 1;
  const int64_t before = RecordsOf(AgentsFileName);
  MultiplePlayersActivate();
  MultiplePlayers.Selected[0] = true;
  EXPECT_FALSE(MultiplePlayersOperate(PlayerGroupOperation::Release));
  EXPECT_EQ(RecordsOf(AgentsFileName), before);
  EXPECT_EQ(Id(players[0]).TeamNumber, 2);
}

// The outer blanks of a typed name are cut, while the one after the comma stays in the full name
// and is passed over for the initial. Two players named Smith become "Smith,J" and "Smith,K". A
// name without a comma is taken whole as the last name.
TEST_F(PlayerToolsTest, SavedNamesSplitAndSharedLastNamesGetTheInitial) {
  PlayerNamesActivate();
  ASSERT_EQ(PlayerNames.RowSlots.size(), players.size());
  EXPECT_EQ(PlayerNames.RowGrids[0].ColWidth(1), 0);
  PlayerNames.NameTexts[0] = "Smith,John";
  PlayerNames.NameTexts[1] = " Smith, Kevin ";
  PlayerNames.NameTexts[2] = "Jones Without Comma";
  PlayerNamesSave();
  const int a = players[0], b = players[1], c = players[2];
  EXPECT_EQ(League.PlayerShortNames[Slot][a], "Smith,J");
  EXPECT_EQ(League.PlayerShortNames[Slot][b], "Smith,K");
  EXPECT_EQ(Id(b).FullName, "Smith, Kevin");
  // The record's short name is cut to ten characters, while the name held in League keeps its full
  // length.
  EXPECT_EQ(Id(c).ShortName, "Jones With");
  EXPECT_EQ(League.PlayerShortNames[Slot][c], "Jones Without Comma");
  EXPECT_TRUE(PlayerNames.Hidden);
}

// The years just outside the range, 1919 and 2101, and an empty text are refused before any
// question is asked. Years are stored as the distance from 1850: 1985 gives 135, and the highest,
// 2100, gives 250, which still fits the byte.
TEST_F(PlayerToolsTest, LeagueYearToolChecksTheYearAndSavesEveryTeam) {
  for (const char* refused : {"1919", "2101", ""}) {
    Messages().log.clear();
    EXPECT_FALSE(EditYearForAllPlayers(refused));
    EXPECT_EQ(Messages().log.at(0).text, "Invalid Year!");
  }
  Messages().log.clear();
  ASSERT_TRUE(EditYearForAllPlayers("1985"));
  EXPECT_EQ(Messages().log.at(0).text, "Change all player years to 1985?");
  // Slot 1 holds the last team, every roster slot changed, on the team or not.
  EXPECT_EQ(League.CurrentTeamNumber, FixtureLeagueTeams);
  for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset, 135);
  // Team 3 is read again into the other slot, so the check sees what was saved and not what the
  // tool left in memory.
  LoadTeamInto(3, 2);
  int checked = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[2][p].TeamNumber == 3) {
      EXPECT_EQ(League.SlotPlayerStats[RealStatSet][2][p].SeasonYearOffset, 135);
      ++checked;
    }
  // Without a player on team 3 the loop would check nothing and still pass.
  EXPECT_GT(checked, 0);
  ASSERT_TRUE(EditYearForAllPlayers("2100"));
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][1].SeasonYearOffset, 250);
}

// The list starts at 1920, so the row is the year minus 1920: 1999 is row 79 and is stored as 149.
// Row -1 stands for no choice and changes nothing.
TEST_F(PlayerToolsTest, BaseYearListStoresTheChosenYearForTheSelectedPlayer) {
  const std::vector<std::string> years = BaseYearListItems();
  EXPECT_EQ(years.front(), "1920");
  EXPECT_EQ(years.back(), "2025");
  TeamBoard.SelectedPlayerSlot = players[0];
  // Kept to show that the change stays with the selected player, unlike the league-wide tool.
  const uint8_t other = League.SlotPlayerStats[RealStatSet][Slot][players[1]].SeasonYearOffset;
  EXPECT_FALSE(BaseYearDoubleClick(-1));
  EXPECT_TRUE(BaseYearDoubleClick(1999 - 1920));
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][Slot][players[0]].SeasonYearOffset, 149);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][Slot][players[1]].SeasonYearOffset, other);
}

// The variable is set and removed while the program runs, so the command has to look at it on each
// call; a value remembered from the first call would fail the second half.
TEST_F(PlayerToolsTest, EditNamesOpensOnlyForTheDeveloper) {
  ::unsetenv("GRIDVANE_DEVELOPER");
  ClearOpenedWindowRequests();
  RosterEditNamesCommand();
  EXPECT_TRUE(OpenedWindowRequests().empty());
  ::setenv("GRIDVANE_DEVELOPER", "1", 1);
  RosterEditNamesCommand();
  ::unsetenv("GRIDVANE_DEVELOPER");
  // The list holds a single request, so the earlier call without the variable added none.
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FbEditPlayerNames"});
}

// ---- Photos ----

class PhotoToolsTest : public PlayerToolsTest {
 protected:
  // The league has to be set up first, and then the photo folder is put in place. The folder text
  // gets a closing backslash when it has none, so that file names can be appended directly.
  void SetUp() override {
    PlayerToolsTest::SetUp();
    SetPlayerPhotoFolder();
    folder = Folders.PlayerPhotoFolder;
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
  }
  // Writes filler bytes and no real image; for these tests the name and the size of the file are
  // what counts.
  void Photo(const std::string& name, std::size_t bytes) { ASSERT_TRUE(WriteFileBytes(folder + name, std::string(bytes, 'x'))); }
  std::string folder;
};

// The files are shared out unevenly over the three lists, with nine giving 2, 3 and 4.
TEST_F(PhotoToolsTest, NineFilesFillTheListsTwoThreeAndFour) {
  for (int i = 1; i <= 9; ++i) Photo("f" + std::to_string(i) + ".jpg", 200);
  TeamPhotosActivate();
  EXPECT_EQ(TeamPhotos.PhotoLists[0].size(), 2u);
  EXPECT_EQ(TeamPhotos.PhotoLists[1].size(), 3u);
  EXPECT_EQ(TeamPhotos.PhotoLists[2].size(), 4u);
  Photo("late.jpg", 200);  // the lists are built once a run
  TeamPhotosActivate();
  EXPECT_EQ(TeamPhotos.PhotoLists[2].size(), 4u);
}

// Three of the four files begin with the last name and are suggested; "Other.jpg" is not. The one
// that also has the first name comes first. The stored name differs in case from the file, is
// still recognized, and the choice takes the spelling of the file.
TEST_F(PhotoToolsTest, SuggestionsPutFullMatchesFirstAndTheOwnFileIsSelected) {
  const int p = players[0];
  League.PlayerFirstNames[Slot][p] = "John";
  League.PlayerLastNames[Slot][p] = "Smith";
  League.SlotPlayerRatings[Slot][p].PhotoFile = "smith_john.jpg";
  for (const char* name : {"Smith_2.jpg", "Smith_John.jpg", "Other.jpg", "Smithers.jpg"}) Photo(name, 200);
  TeamPhotosActivate();
  // Finds the list entry that belongs to the roster number; the search relies on the player being
  // on the team and so in PlayerOrder.
  int entry = 0;
  while (TeamPhotos.PlayerOrder[static_cast<std::size_t>(entry)] != p) ++entry;
  TeamPhotosPlayerClick(entry);
  ASSERT_FALSE(TeamPhotos.SuggestedItems.empty());
  EXPECT_EQ(TeamPhotos.SuggestedItems[0], "Smith_John.jpg");
  EXPECT_EQ(TeamPhotos.SuggestedItems.size(), 3u);
  EXPECT_EQ(TeamPhotos.ChosenPhoto, "Smith_John.jpg");
  EXPECT_EQ(TeamPhotos.UseCaption, "Use Photo For John Smith");
}

// Choosing a player is not enough: with no photo chosen the command answers with a message.
TEST_F(PhotoToolsTest, UsePhotoNeedsAChoice) {
  TeamPhotosActivate();
  TeamPhotosPlayerClick(0);
  TeamPhotosUsePhoto();
  EXPECT_EQ(Messages().log.at(0).text, "No Photo Selected!");
  EXPECT_EQ(Messages().log.at(0).title, "Invalid Choice!");
}

TEST_F(PhotoToolsTest, DefaultNamesAndTheirThirtyCharacterCut) {
  const int p = players[0];
  League.PlayerFirstNames[Slot][p] = "John";
  League.PlayerLastNames[Slot][p] = "Smith";
  // 107 years after 1850 is 1957, the year expected in front of the name.
  League.SlotPlayerStats[RealStatSet][Slot][p].SeasonYearOffset = 107;
  TeamPhotos.LastFirst = true;
  TeamPhotos.YearPrefix = true;
  TeamPhotos.PhotoType = "bmp";
  EXPECT_EQ(DefaultPhotoName(Slot, p), "1957-Smith_John.bmp");
  TeamPhotos.CustomSuffix = "_a";
  // A custom suffix takes the place of the year, although YearPrefix is still set.
  EXPECT_EQ(DefaultPhotoName(Slot, p), "Smith_John_a.bmp");
  TeamPhotos.CustomSuffix = "";
  TeamPhotos.YearPrefix = false;
  TeamPhotos.PhotoType = "jpg";
  // The stem is 22 + 1 + 5 = 28 characters and ".jpg" makes 32. The cut to 30 takes two characters
  // from the stem, so the extension survives.
  League.PlayerLastNames[Slot][p] = "Abcdefghijklmnopqrstuv";  // 22 + "_" + 4 + ... = 27
  League.PlayerFirstNames[Slot][p] = "Abcde";               // stem of 28 characters
  const std::string cut = DefaultPhotoName(Slot, p);
  EXPECT_EQ(cut.size(), 30u);
  EXPECT_EQ(cut.substr(cut.size() - 4), ".jpg");
  // A name becomes part of a file path, so separators and double dots must not get through from
  // it.
  League.PlayerLastNames[Slot][p] = "..\\..\\evil";
  EXPECT_EQ(DefaultPhotoName(Slot, p).find('\\'), std::string::npos);
  EXPECT_EQ(DefaultPhotoName(Slot, p).find(".."), std::string::npos);
  // The window asks for exactly one format.
  TeamPhotos.FirstLast = true;
  TeamPhotosDefaultNames();
  EXPECT_EQ(Messages().log.at(0).text, "You may select only one photo format!");
  TeamPhotos.FirstLast = TeamPhotos.LastFirst = false;
  TeamPhotosDefaultNames();
  EXPECT_EQ(Messages().log.at(1).text, "You must select a photo format!");
}

// A stored name is joined to the photo folder only when it is a plain file name. Backslashes,
// slashes, a drive letter or nothing but blanks give an empty path, which means no photo.
TEST_F(PhotoToolsTest, StoredNamesOutsideTheFolderAreNoPhoto) {
  EXPECT_EQ(PhotoFilePath("..\\secret.jpg"), "");
  EXPECT_EQ(PhotoFilePath("C:x.jpg"), "");
  EXPECT_EQ(PhotoFilePath("a/b.jpg"), "");
  EXPECT_EQ(PhotoFilePath("  "), "");
  EXPECT_EQ(PhotoFilePath("ok.jpg"), folder + "ok.jpg");
}

// The file size decides here: 60 bytes count as blank and are refused, 500 are accepted. Deleting
// sets the player's photo name to "Blank.jpg" and does not leave it empty.
TEST_F(PhotoToolsTest, PlayerPhotoWindowRefusesABlankImageAndAssignsARealOne) {
  Photo("tiny.jpg", 60);
  Photo("real.jpg", 500);
  League.CurrentPlayerIndex = players[0];
  PlayerPhotoActivate();
  // Looks the entry up by name, so the test does not depend on the order of the files; -1 means
  // that the file is not listed.
  auto entryOf = [](const std::string& name) {
    for (std::size_t i = 0; i < PlayerPhoto.Files.size(); ++i)
      if (PlayerPhoto.Files[i] == name) return static_cast<int>(i);
    return -1;
  };
  PlayerPhotoFileClick(entryOf("tiny.jpg"));
  EXPECT_FALSE(PlayerPhotoAssign());
  EXPECT_EQ(Messages().log.at(0).text, "Can't assign a blank image!");
  PlayerPhotoFileClick(entryOf("real.jpg"));
  EXPECT_TRUE(PlayerPhotoAssign());
  EXPECT_EQ(League.SlotPlayerRatings[Slot][players[0]].PhotoFile, "real.jpg");
  PlayerPhotoDelete();
  EXPECT_EQ(League.SlotPlayerRatings[Slot][players[0]].PhotoFile, "Blank.jpg");
}

TEST_F(PhotoToolsTest, FindOnlineOpensAnEncodedSearch) {
  // This desktop notes the addresses it is asked to open, so the test can count them without
  // starting a browser.
  auto desktop = std::make_shared<OpeningDesktop>();
  Services().desktop = desktop;
  League.CurrentPlayerIndex = players[0];
  League.PlayerFirstNames[Slot][players[0]] = "John";
  // The apostrophe tests the encoding: it must arrive as %27, as the blanks arrive as %20, or the
  // search text could be broken off or misread.
  League.PlayerLastNames[Slot][players[0]] = "O'Neil";
  const std::string address = PlayerPhotoFindOnline();
  ASSERT_EQ(desktop->opened.size(), 1u);
  EXPECT_NE(address.find("q=%20John%20O%27Neil%20Football%20Images"), std::string::npos) << address;
}

}  // namespace
}  // namespace gv::test
