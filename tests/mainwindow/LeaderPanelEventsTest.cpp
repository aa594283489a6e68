// The main page's leaders panel: the panel list's choice kept in the settings, what a click on
// a panel label or a leader line opens, and the leader lines of the team tables and of the
// player columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/LeaderPanelEvents.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "reports/LeagueReportWriters.h"
#include "roster/TeamBoardState.h"
#include "stats/LeaderBoards.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// What a window saw when it was opened.
struct Opened {
  // The values are copied at the moment of opening because some of them change back once the
  // window closes. PlayerFormSinglePlayer, for one, is 1 while the player window is open and 0
  // afterwards.
  int count = 0, team = 0, slotTeam = 0, player = 0, selected = 0, single = 0;
  std::string caller;
};

// The handler keeps a reference to the caller's Opened, so that object must live as long as the
// registration. The fixture passes its own members and clears the registered windows in TearDown.
void Watch(const char* name, Opened& seen) {
  RegisterWindow(name, {[&seen] {
                          ++seen.count;
                          seen.team = League.CurrentTeamNumber;
                          seen.slotTeam = League.SlotTeamNumber[1];
                          seen.player = League.CurrentPlayerIndex;
                          seen.selected = TeamBoard.SelectedPlayerSlot;
                          seen.single = PlayerWindow.PlayerFormSinglePlayer;
                          seen.caller = Game.WindowCallerContext;
                        },
                        {}});
}

class LeaderPanel_ : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    // The settings file lives in this folder, so the folder is made before the settings are first
    // initialized and saved.
    std::filesystem::create_directories(test::DriveC() / ".gridvane");
    // The settings file as a run leaves it, its first-run defaults applied.
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    ProgramSettings.SavedLeagueFolder = Folders.LeagueFolder;
    SaveProgramSettings();
    // The league is the most recent one, as the settings read it again.
    Folders.RecentLeagueFolders[1] = Folders.LeagueFolder;
    // The recent list is saved as well as the settings, so both files name the fixture league when
    // a later step reads them.
    SaveRecentFolderList();
    Watch("ROSTERFORM", roster);
    Watch("PLAYERFORM", player);
  }
  // The registered handlers refer to roster and player, which go away with the fixture, so they
  // must not stay registered for the next test.
  void TearDown() override { ClearRegisteredWindows(); }
  // The settings as the program reads them again.
  void SaveSettings(int teamTables, int order = 0) {
    // A teamTables of 1 chooses the two team tables and 0 the eight player columns. The order
    // matters for the team tables; the tests use 2, points a game.
    ProgramSettings.MainLeaderLabelChoice = static_cast<uint8_t>(teamTables);
    ProgramSettings.OpeningLeaders = static_cast<uint8_t>(order);
    ProgramSettings.SavedLeagueFolder = Folders.LeagueFolder;
    SaveProgramSettings();
  }
  Opened roster, player;
};

TEST_F(LeaderPanel_, AChoiceInThePanelListIsKeptInTheSettingsAndPaintsThePage) {
  int paints = 0;
  MainWindowHooks.PaintNews = [&] { ++paints; };
  LeaderPictureListClick(1);
  EXPECT_EQ(paints, 1);
  // The value in memory is cleared first, so the 1 that comes back can only have been read from
  // the settings file.
  ProgramSettings.MainWindowLeaderPicture = 0;
  InitializeProgramSettings();
  EXPECT_EQ(ProgramSettings.MainWindowLeaderPicture, 1) << "the choice survives the program";
}

TEST_F(LeaderPanel_, ATeamLabelOpensTheRosterAndAPlayerLabelThePlayerWindowKeepingThePage) {
  // Teams 1 to 4 in use: league player 105 is roster slot 5 of the second team's block.
  MainScreenTables.LeaguePlayerIds.assign(1 + 4 * RosterSize, PlayerIdentity{});
  // Entry 0 of the table is unused and each team owns a block of RosterSize entries starting at 1.
  // Taking the first block away from 105 leaves slot 5, the number the player window is expected
  // to see.
  MainScreenTables.LeaguePlayerIds[105].TeamNumber = 2;
  MainScreenTables.LeaguePlayerIds[7].TeamNumber = 0;  // a free agent
  // A link kind of 1 takes the target as a team number and opens the roster. Kind 2 takes it as a
  // league player number, from which the team and the roster slot are worked out.
  MainScreen.LabelLinkKind[3] = 1;
  MainScreen.LabelLinkTarget[3] = 4;
  MainScreen.LabelLinkKind[4] = 2;
  MainScreen.LabelLinkTarget[4] = 105;
  MainScreen.LabelLinkKind[5] = 2;
  MainScreen.LabelLinkTarget[5] = 7;

  LlabClick(3);
  EXPECT_EQ(roster.count, 1);
  EXPECT_EQ(roster.team, 4);
  EXPECT_EQ(roster.slotTeam, 4);
  EXPECT_EQ(roster.caller, "ROSTER");
  EXPECT_FALSE(SharedScreen.SkipNewsRebuild) << "the league is read again when the roster closes";

  LlabClick(4);
  EXPECT_EQ(player.count, 1);
  EXPECT_EQ(player.team, 2);
  EXPECT_EQ(player.player, 5);
  EXPECT_EQ(player.selected, 5);
  EXPECT_EQ(player.single, 1);
  // The window saw 1 here a moment ago: the single-player mark holds only while the window is open
  // and is taken back when the click ends.
  EXPECT_EQ(PlayerWindow.PlayerFormSinglePlayer, 0);
  EXPECT_TRUE(SharedScreen.SkipNewsRebuild) << "the page stays when the player window closes";

  SharedScreen.SkipNewsRebuild = false;
  LlabClick(5);
  EXPECT_EQ(player.count, 1) << "a player of no team opens nothing";
  EXPECT_EQ(League.SlotTeamNumber[1], 0) << "his team number is still placed in slot 1";
  // Label 6 has no link kind, and 0 and 1001 are not labels either. None of the three may open a
  // window, which the two counts at the end confirm.
  LlabClick(6);  // an empty label
  LlabClick(0);
  LlabClick(1001);
  // Label 3 opened the roster at the start of this test, so only the running game session can be
  // what stops it now.
  Session.GameSessionActive = "Y";
  LlabClick(3);
  EXPECT_EQ(roster.count, 1);
  EXPECT_EQ(player.count, 1);
}

// Writes team t's record to "TEAMS" with its city name in use.
void WriteTeam(int t, const TeamRecord& r) {
  League.TeamCityNames[t] = r.LocationName;
  RecordFile file(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  // A failed ASSERT in a helper like this one leaves the helper, not the test that called it. The
  // test then goes on without this team's record, but it is already marked as failed.
  ASSERT_TRUE(file.WriteRecord(TeamFileRecordNumber(t), r));
  ASSERT_TRUE(file.Flush());
}

// Builds a record whose averages are easy to work out by hand. All games are wins, each with 25
// runs and 30 passes, which makes 55 plays a game. Third downs are 5 of 10 (50.0) and there is one
// fumble a game (turnovers 1.0). The opponents' figures are 100 rushing yards, 200 passing yards
// and 20 points a game, the same for every team unless a test changes them.
TeamRecord Played(const std::string& city, int games, int rushYards, int passYards, int points) {
  TeamRecord r;
  r.LocationName = city;
  r.Wins = static_cast<uint8_t>(games);
  r.RushYards = static_cast<int16_t>(rushYards);
  r.RushAttempts = static_cast<int16_t>(25 * games);
  r.PassYards = static_cast<int16_t>(passYards);
  r.PassAttempts = static_cast<int16_t>(30 * games);
  r.PointsFor = static_cast<int16_t>(points);
  r.ThirdDownConversions = 5;
  r.ThirdDownAttempts = 10;
  r.Fumbles = static_cast<int16_t>(games);
  r.RushYardsOpp = static_cast<int16_t>(100 * games);
  r.RushAttemptsOpp = static_cast<int16_t>(25 * games);
  r.PassYardsOpp = static_cast<int16_t>(200 * games);
  r.PassAttemptsOpp = static_cast<int16_t>(30 * games);
  r.PointsAgainst = static_cast<int16_t>(20 * games);
  return r;
}

TEST_F(LeaderPanel_, TheTeamTablesListTeamsThatPlayedWithCappedFigures) {
  for (int t = 1; t <= 12; ++t) {
    // The two-digit numbers give all names the same length. Team t scores 20 * t points in 2
    // games, so 10 * t a game, which puts Town10 first with 100.0.
    const std::string city = "Town" + std::string(t < 10 ? "0" : "") + std::to_string(t);
    // Teams 11 and 12 have not played.
    WriteTeam(t, t <= 10 ? Played(city, 2, 200 + 10 * t, 400, 20 * t) : Played(city, 0, 0, 0, 0));
  }
  // Team 3 runs for 450 yards a game.
  WriteTeam(3, Played("Town03", 2, 900, 400, 60));
  // The settings are saved before BuildLeaders runs, so it finds the same choice whether it looks
  // in memory or reads the file again.
  SaveSettings(1, 2);  // team tables ordered by points a game
  BuildLeaders();
  const auto& lines = LeaderPanel.LeaderLines;
  // The offence heading is entry 0 with its ranks in 1 to 15, and the defence heading is entry 16
  // with its ranks after it. The count therefore matches the last entry in use, and the check at
  // the end starts at 32.
  EXPECT_EQ(LeaderPanel.LeaderLineCount, 31);
  EXPECT_EQ(lines[0], "    Offense          Pts    Run   Pass  Total  3rd%   To  Play");
  EXPECT_EQ(lines[16], "    Defense          Pts    Run   Pass  Total  3rd%   To  Play");
  EXPECT_EQ(Left(lines[1], 19), "  1 Town10         ") << "most points first";
  int listed = 0;
  for (int k = 1; k <= 15; ++k) listed += lines[static_cast<std::size_t>(k)].empty() ? 0 : 1;
  EXPECT_EQ(listed, 10) << "teams without a game are left out";
  for (int k = 11; k <= 15; ++k) EXPECT_EQ(lines[static_cast<std::size_t>(k)], "") << k;
  // The figures are compared only on the line that names Town03. Without this mark the test would
  // pass even if the team were not listed at all.
  bool capped = false;
  for (int k = 1; k <= 10; ++k) {
    const std::string& line = lines[static_cast<std::size_t>(k)];
    if (line.find("Town03") == std::string::npos) continue;
    capped = true;
    // Points 30.0, rushing 399.0 (from 450), passing 200.0, total 650.0 (rushing not capped
    // there), third downs 50.0, turnovers 1.0, yards a play 650 / 55.
    EXPECT_EQ(line.substr(19), " 30.0  399.0  200.0  650.0  50.0  1.0  11.8");
  }
  EXPECT_TRUE(capped);
  // Entries past the team tables must be empty, so that nothing of a longer player list stays on
  // the page.
  for (int k = 32; k < LeaderLineTotal; ++k) EXPECT_EQ(lines[static_cast<std::size_t>(k)], "");
}

// Ashford and Brook have equal figures, so only their order in the file can decide between them.
// Cliffton leads the offence with 60 / 2 = 30.0 points against 20.0.
TEST_F(LeaderPanel_, EqualTeamsKeepTheirFileOrderAndTheDefenceListsTheFewestFirst) {
  TeamRecord a = Played("Ashford", 2, 200, 400, 40);
  TeamRecord b = Played("Brook", 2, 200, 400, 40);
  TeamRecord c = Played("Cliffton", 2, 300, 400, 60);
  // That is 5.0 points allowed a game against 20.0 for the other two. The defence table sorts
  // upwards, so the smallest figure comes first.
  c.PointsAgainst = 10;  // the fewest allowed a game
  WriteTeam(1, a);
  WriteTeam(2, b);
  WriteTeam(3, c);
  SaveSettings(1, 2);
  BuildLeaders();
  const auto& lines = LeaderPanel.LeaderLines;
  // Mid counts from 1. The rank takes the first four characters, as in "  1 ", so the name field
  // begins at 5 and is 15 wide.
  EXPECT_EQ(Mid(lines[1], 5, 15), "Cliffton       ");
  EXPECT_EQ(Mid(lines[2], 5, 15), "Ashford        ");
  EXPECT_EQ(Mid(lines[3], 5, 15), "Brook          ");
  EXPECT_EQ(Mid(lines[17], 5, 15), "Cliffton       ");
  EXPECT_EQ(Mid(lines[18], 5, 15), "Ashford        ");
}

// Places an entry on the leader boards.
void Entry(int rank, int category, const std::string& name, const std::string& code, int value, int team, int slot) {
  // One index serves all five arrays, so name, team code, value, team number and roster slot must
  // be written at the same entry to belong together.
  const int e = LeaderEntry(rank, category);
  LeaderBoardsRecord& b = Leaders.LeaderBoards;
  b.PlayerNames[e] = name;
  b.TeamCodes[e] = code;
  b.Values[e] = static_cast<int16_t>(value);
  b.TeamNumbers[e] = static_cast<int16_t>(team);
  b.RosterSlots[e] = static_cast<uint8_t>(slot);
}

// The page has eight sections of six entries: a heading and five ranks. Section s starts at 6 * s,
// so rank 5 of the fifth section is entry 24 + 5 = 29. The category numbers follow another order
// than the sections: category 5 fills the fifth section, category 6 the sixth and category 3 the
// third.
TEST_F(LeaderPanel_, ThePlayerColumnsShowNamesTeamsAndValuesInTheirWidths) {
  Entry(1, 0, "Runner, Sam", "BOS", 1200, 1, 12);
  Entry(5, 5, "Thrower, Al", "DEN", 958, 2, 3);
  Entry(1, 6, "Thrower, Al", "DEN", 3100, 2, 3);
  Entry(2, 6, "Backup, Ed", "DEN", 0, 2, 4);
  Entry(1, 3, "Catcher, Lou", "BOS", 1100, 1, 20);
  ASSERT_TRUE(SaveLeaderBoards());
  // The boards are emptied in memory after the save, so what BuildLeaders shows must come from the
  // file.
  Leaders.LeaderBoards = LeaderBoardsRecord{};
  SaveSettings(0);
  BuildLeaders();
  const auto& lines = LeaderPanel.LeaderLines;
  EXPECT_EQ(LeaderPanel.LeaderLineCount, 23);
  const std::string headings[] = {" Rushing Yards ", " Receptions ", " Receiving Yards ", " Interceptions ",
                                  " Pass Rating ",   " Passing Yards", " Sacks ",          " Tackles "};
  for (int s = 0; s < 8; ++s) EXPECT_EQ(lines[static_cast<std::size_t>(6 * s)], headings[s]);
  EXPECT_EQ(lines[1], " " + PadField("Runner, Sam", 21) + "BOS" + " " + " 1200");
  // The rating is stored as a whole number of tenths: 958 is shown as 95.8, right-aligned in the
  // five characters that other values use.
  EXPECT_EQ(lines[29], " " + PadField("Thrower, Al", 21) + "DEN" + " " + " 95.8") << "the rating in tenths";
  EXPECT_EQ(lines[31], " " + PadField("Thrower, Al", 21) + "DEN" + "  " + "3100");
  // The eight blanks take the place of the three-letter team code and the five characters of the
  // value, so the line keeps its width.
  EXPECT_EQ(lines[32], " " + PadField("Backup, Ed", 21) + Space(8)) << "a value of 0 shows the name only";
  // Entry 43 is the first tackles rank (42 + 1). No entry was placed there, yet it shows its 0
  // where another section would show blanks.
  EXPECT_EQ(lines[43], " " + Space(21) + "   " + "  " + "   0") << "tackles always show team and value";
}

// The 29 blanks are the 21 of the name, 3 of the team code and 5 of the value. The headings are
// written even when there is no leader file.
TEST_F(LeaderPanel_, WithoutALeaderFileEveryEntryHoldsOnlyItsBlanks) {
  SaveSettings(0);
  BuildLeaders();
  EXPECT_EQ(LeaderPanel.LeaderLines[1], " " + Space(29));
  EXPECT_EQ(LeaderPanel.LeaderLines[30], " Passing Yards");
}

// The entries are placed in memory and neither saved nor built into lines. The click finds the
// player from the label's position and the boards, not from the text of the line.
TEST_F(LeaderPanel_, ALeaderLineOpensItsPlayerAndAHeadingOrTheTeamTablesNothing) {
  Entry(1, 3, "Catcher, Lou", "BOS", 1100, 3, 20);
  Entry(2, 9, "Rusher, Max", "", 12, 0, 8);  // a player of no team
  SaveSettings(0);
  ProgramSettings.MainLeaderLabelChoice = 0;

  // Each section has six labels, so 13 = 2 * 6 + 1 is section 2, rank 1, and leads to category 3,
  // where the entry was placed.
  LeaderLabelClick(13);  // the first receiving-yards rank
  EXPECT_EQ(player.count, 1);
  EXPECT_EQ(player.team, 3);
  EXPECT_EQ(player.slotTeam, 3);
  EXPECT_EQ(player.player, 20);
  EXPECT_EQ(player.selected, 20);
  EXPECT_EQ(player.single, 1);
  EXPECT_EQ(PlayerWindow.PlayerFormSinglePlayer, 0);
  EXPECT_TRUE(SharedScreen.SkipNewsRebuild);

  SharedScreen.SkipNewsRebuild = false;
  // 12 = 2 * 6 + 0 is the heading of that section. No window opens, but the flag that skips the
  // news rebuild is set all the same.
  LeaderLabelClick(12);  // a heading
  EXPECT_EQ(player.count, 1);
  EXPECT_TRUE(SharedScreen.SkipNewsRebuild);
  // 38 = 6 * 6 + 2. The entry's team number 0 becomes the current team before the click gives up,
  // so the current team does not stay at 3.
  LeaderLabelClick(38);  // sacks rank 2: no team
  EXPECT_EQ(player.count, 1);
  EXPECT_EQ(League.CurrentTeamNumber, 0);

  // The flag is cleared first to tell the two cases apart: a heading click sets it, while a click
  // on the team tables must leave it false.
  SharedScreen.SkipNewsRebuild = false;
  ProgramSettings.MainLeaderLabelChoice = 1;
  LeaderLabelClick(13);
  EXPECT_EQ(player.count, 1);
  EXPECT_FALSE(SharedScreen.SkipNewsRebuild) << "the team tables open nothing";
  ProgramSettings.MainLeaderLabelChoice = 0;
  Session.GameSessionActive = "Y";
  LeaderLabelClick(13);
  EXPECT_EQ(player.count, 1);
}

}  // namespace
}  // namespace gv
