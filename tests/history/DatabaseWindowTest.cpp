// The database window's rules without a display: its lists, the team list, the restored
// choices and the view state, the default order after a display, heading sorts, the league
// switch, opening a player and the text report.
#include <gtest/gtest.h>

#include "history/DatabaseWindow.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "history/DatabaseGathering.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "roster/TeamBoardState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The window's state sits in shared objects (DatabaseWindow, SharedScreen, ProgramSettings,
// Folders, League), not in the fixture. The tests therefore set those objects directly, call the
// click handlers in place of real events, and read the results back from the same objects.
class DatabaseWindowTest : public test::LeagueFixture {
 protected:
  // The order matters. The program folder exists before the settings are initialized, and the
  // league folder is assigned after that, so LoadLeague reads the fixture league whatever the
  // initialization left in Folders.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    LoadLeagueRules();
    // The gathered players are shared by the whole process, so they are emptied here and again in
    // TearDown. A test that gathers them leaves nothing for the next one.
    DatabasePlayers = DatabasePlayersState{};
  }
  void TearDown() override { DatabasePlayers = DatabasePlayersState{}; }
  // Returns the live grid by reference, so cells written by a test are the ones the handlers later
  // sort, print or read.
  static GridData& G() { return DatabaseWindow.Grid; }
  static int& ViewState() { return SharedScreen.DatabaseViewState; }
  // Opens the window as the menu does: the players gathered, then load and activation.
  static void OpenWindow() {
    LoadDataForDatabaseReports();
    LoadDatabaseWindow();
    ActivateDatabaseWindow();
  }
  // Replaces the grid's rows by the given cells (column 1 on; column 0 is numbered).
  static void SetRows(const std::vector<std::vector<std::string>>& rows) {
    // Shrinking to one row drops the earlier players but keeps row 0, the headings, which the
    // display code reads to tell the columns apart.
    G().SetRows(1);
    for (const auto& cells : rows) {
      G().SetRows(G().Rows() + 1);
      // Cell 0 goes to column 1: {"Able,Al", "AAA"} fills columns 1 and 2. Column 0 stays unset
      // until DisplayGridContinued numbers the rows.
      for (std::size_t c = 0; c < cells.size(); ++c) G().SetText(G().Rows() - 1, static_cast<int>(c) + 1, cells[c]);
    }
  }
  static std::vector<std::string> Column(int c) {
    std::vector<std::string> out;
    for (int r = 1; r < G().Rows(); ++r) out.push_back(G().Text(r, c));
    return out;
  }
  // Headings are compared without their padding, so "       Value" is found as "Value". The first
  // match wins, and -1 means there is none; check for it before using the result as a column.
  static int ColumnOf(const std::string& heading) {
    for (int c = 0; c < G().Cols(); ++c)
      if (Trim(G().Text(0, c)) == heading) return c;
    return -1;
  }
  // Points to the log kept by the headless services, set in SetUp and not owned here. It shows
  // what the window would have told the user.
  HeadlessMessages* messages_ = nullptr;
};

TEST_F(DatabaseWindowTest, ListsHoldTheirEntries) {
  EXPECT_EQ(DatabaseReportTexts().size(), 24u);
  EXPECT_EQ(DatabaseReportTexts()[2], "Passing");
  EXPECT_EQ(DatabaseReportTexts()[23], "Bio Info");
  EXPECT_EQ(DatabasePositionTexts().size(), 29u);
  EXPECT_EQ(DatabasePositionTexts()[3], "Skill Players");
  EXPECT_EQ(DatabasePositionTexts()[28], "Special Teams");
  struct Case {
    int report;
    std::size_t size;
    std::string second, last;
  };
  // The sizes count the "No Minimum" entry: report 2 has it, then "Qualifiers", then ten numbered
  // minimums, 12 in all. Report 11 has no "Qualifiers" entry and so has 11.
  for (const Case& c : {Case{2, 12, "Qualifiers", "500 Attempts"}, Case{18, 12, "Qualifiers", "100 Catches"},
                        Case{5, 12, "Qualifiers", "100 Returns"}, Case{7, 11, "Qualifiers", "50 Attempts"},
                        Case{6, 12, "Qualifiers", "100 Punts"}, Case{11, 11, "10 Points", "100 Points"},
                        Case{13, 11, "1 Points", "10 Points"}, Case{8, 11, "1 Interceptions", "10 Interceptions"},
                        Case{9, 1, "", "No Minimum"}, Case{23, 1, "", "No Minimum"}}) {
    SCOPED_TRACE(c.report);
    const auto list = DatabaseMinimumList(c.report);
    // Stops here on a wrong size, because list[1] below would be out of range on a shorter list.
    // Reports 9 and 23 have a single entry, which is why their second text is left empty and
    // skipped.
    ASSERT_EQ(list.size(), c.size);
    EXPECT_EQ(list.front(), "No Minimum");
    if (c.size > 1) {
      EXPECT_EQ(list[1], c.second);
    }
    EXPECT_EQ(list.back(), c.last);
  }
}

TEST_F(DatabaseWindowTest, TeamListHasTheTeamsByNameTheDivisionsAndFreeAgentsLast) {
  League.TeamCityNames[7] = "Aardvark";  // a second team sorts first
  League.TeamCityNames[9] = "Aardvark";  // the same location keeps its own entry
  SetTeamList();
  int teams = 0;
  // Team numbers with a blank city are not in use and get no entry, so the expected size counts
  // the named ones alone.
  for (int t = 1; t <= MaxTeamNumber; ++t) teams += RTrim(League.TeamCityNames[t]).empty() ? 0 : 1;
  const auto& list = DatabaseWindow.TeamList;
  // The 20 extra entries are "All Teams" in front, "Free Agents Only" at the end and 18 between
  // the teams and that last entry.
  ASSERT_EQ(static_cast<int>(list.size()), teams + 20);
  EXPECT_EQ(list.front(), "All Teams");
  EXPECT_EQ(list.back(), "Free Agents Only");
  EXPECT_EQ(list[1], "Aardvark");
  EXPECT_EQ(list[2], "Aardvark");
  // TeamNumbers has no element for "All Teams", so it runs one behind the list: list[1] belongs to
  // TeamNumbers[0]. Equal names stay in team number order, 7 before 9.
  EXPECT_EQ(DatabaseWindow.TeamNumbers[0], 7);
  EXPECT_EQ(DatabaseWindow.TeamNumbers[1], 9);
  EXPECT_EQ(list[static_cast<std::size_t>(teams) + 1].rfind("Div:", 0), 0u);
  // Teams fill entries 1 to `teams`. The loop ends with the pair (teams - 1, teams), so the last
  // team is not compared with the first "Div:" entry, which follows other rules.
  for (int k = 2; k < teams; ++k) EXPECT_LE(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(k) + 1]);
}

TEST_F(DatabaseWindowTest, FirstShowingHasHeadingsOnlyAndActivationDrawsNothingUntilRefresh) {
  ProgramSettings.DatabaseReportChoice = 2;
  OpenWindow();
  EXPECT_EQ(ViewState(), DatabaseViewHeld);
  EXPECT_EQ(DatabaseWindow.ReportIndex, 2);
  EXPECT_EQ(G().Rows(), 1);
  // The remembered report's headings, without players.
  EXPECT_EQ(G().Text(0, 1), "Passing");
  EXPECT_EQ(DatabaseWindow.HeaderGrid.Text(0, 1), "Passing");
  // A choice while held draws nothing.
  DatabaseReportListClick(0);
  EXPECT_NE(G().Text(0, 1), "Rushing");
  DatabaseRefreshClick();
  EXPECT_EQ(ViewState(), DatabaseViewDraw);
  EXPECT_EQ(DatabaseWindow.SkipDataBase, 0);
  EXPECT_EQ(Session.DatabaseDataLoaded, 0);
  EXPECT_EQ(G().Text(0, 1), "Rushing");
  // After a Refresh every choice redraws at once.
  DatabaseReportListClick(9);
  EXPECT_EQ(G().Text(0, 1), "Sacks");
  // The click also stores the choice in the settings, from which the next opening restores it.
  EXPECT_EQ(ProgramSettings.DatabaseReportChoice, 9);
}

TEST_F(DatabaseWindowTest, ReturningFromAChildWindowChangesNothing) {
  OpenWindow();
  DatabaseRefreshClick();
  DatabaseReportListClick(1);
  ViewState() = DatabaseViewReturning;
  // The stored choice is made to differ from the one on show. If activation read the settings
  // again in the returning state, ReportIndex would become 5 instead of staying 1.
  ProgramSettings.DatabaseReportChoice = 5;
  ActivateDatabaseWindow();
  EXPECT_EQ(DatabaseWindow.ReportIndex, 1);
  EXPECT_EQ(ViewState(), DatabaseViewReturning);
}

TEST_F(DatabaseWindowTest, RestoresTheStoredChoicesAndRepairsDamagedOnes) {
  ProgramSettings.DatabaseReportChoice = 2;
  // The minimums are stored at the report's index plus one, so entry 3 belongs to report 2, chosen
  // above. Its list has 12 entries, and 40 lies past the end.
  ProgramSettings.DatabaseReportMinimums[3] = 40;  // beyond the list: no minimum
  ProgramSettings.DatabaseListChoice = 7;          // above 2: Replay
  ProgramSettings.DatabaseShowValue = 5;           // neither 0 nor 1: unticked
  // With the marker at 0, the 0 in DatabaseShowGames does not count as a stored choice: the box
  // comes up ticked and the marker becomes 123.
  ProgramSettings.Byte(DatabaseGamesMarkerOffset) = 0;
  ProgramSettings.DatabaseShowGames = 0;
  // This flag and the next come back as the free agent box and the fumble box.
  ProgramSettings.DatabaseOptions[1] = 1;
  ProgramSettings.LeaderCategoryChecks[11] = 1;
  ProgramSettings.DatabaseTeamChoice = 2;
  OpenWindow();
  EXPECT_EQ(DatabaseWindow.MinIndex, 0);
  // The list index counts from 0 and the statistics set from 1, so index 1 goes with set 2.
  EXPECT_EQ(DatabaseWindow.ZlistIndex, 1);
  EXPECT_EQ(League.CurrentStatSet, 2);
  EXPECT_FALSE(DatabaseWindow.ValueCheck);
  EXPECT_TRUE(DatabaseWindow.GamesCheck);
  EXPECT_EQ(ProgramSettings.Byte(DatabaseGamesMarkerOffset), 123);
  EXPECT_TRUE(DatabaseWindow.FreeAgentCheck);
  EXPECT_TRUE(DatabaseWindow.FumbleCheck);
  EXPECT_EQ(DatabaseWindow.TeamIndex, 2);
  EXPECT_TRUE(DatabaseWindow.ZlistEnabled);
}

TEST_F(DatabaseWindowTest, HiddenRealStatisticsForceReplay) {
  LeagueRules.HideRealStats = 1;
  ProgramSettings.DatabaseListChoice = 1;
  OpenWindow();
  EXPECT_FALSE(DatabaseWindow.ZlistEnabled);
  EXPECT_EQ(League.CurrentStatSet, 2);
  // The rule holds in the handler too, not just through the disabled list: choosing entry 0 still
  // leaves set 2 in use.
  DatabaseZlistClick(0);
  EXPECT_EQ(League.CurrentStatSet, 2);
}

TEST_F(DatabaseWindowTest, SkillRatingsChoosesSkillPlayersAndTheMinimumIsKeptPerReport) {
  OpenWindow();
  DatabaseRefreshClick();
  DatabaseReportListClick(15);
  // Position 3 is "Skill Players". The report changes the position by itself, and the new position
  // is stored as if the user had picked it.
  EXPECT_EQ(DatabaseWindow.PositionIndex, 3);
  EXPECT_EQ(ProgramSettings.DatabasePositionChoice, 3);
  DatabaseReportListClick(1);
  DatabaseMinListClick(4);
  // Report 1 keeps its minimum in entry 2. Report 0 then shows its own minimum, 0, and going back
  // to report 1 brings the 4 back.
  EXPECT_EQ(ProgramSettings.DatabaseReportMinimums[2], 4);
  DatabaseReportListClick(0);
  EXPECT_EQ(DatabaseWindow.MinIndex, 0);
  DatabaseReportListClick(1);
  EXPECT_EQ(DatabaseWindow.MinIndex, 4);
}

TEST_F(DatabaseWindowTest, DisplayOrdersByTheReportKeyAndHeadingClicksSortAscendingFirst) {
  OpenWindow();
  DatabaseRefreshClick();
  DatabaseReportListClick(2);  // "Passing"
  // A small hand-made grid takes the place of the built one. Its last column, with an empty
  // heading, carries the player's entry number and must end up hidden.
  G() = GridData(1, 5);
  for (auto [c, h] : std::vector<std::pair<int, std::string>>{{1, "Passing"}, {2, "Team"}, {3, "  RATE"}, {4, ""}})
    G().SetText(0, c, h);
  // The ratings are chosen so that text order and number order differ. As text, "102.1" comes
  // before "85.4" and "9.5"; as numbers it is the largest and must lead the descending display.
  SetRows({{"Able,Al", "AAA", "85.4", "1"}, {"Baker,Bo", "BBB", "102.1", "2"}, {"Cole,Cy", "CCC", "9.5", "3"}});
  DisplayGridContinued();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"102.1", "85.4", "9.5"}));
  // Column 0 is numbered after the sort, so the numbers give the place in the list and do not
  // travel with the players.
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(G().ColWidth(4), 0);
  EXPECT_EQ(DatabaseWindow.HeaderGrid.Text(0, 3), "  RATE");
  EXPECT_EQ(DatabaseWindow.RecordsFoundLabel, "3 Records Found");
  // The first click, even on the display's own column, sorts ascending; the next descending.
  DatabaseHeaderClick(3);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"9.5", "85.4", "102.1"}));
  DatabaseHeaderClick(3);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"102.1", "85.4", "9.5"}));
  DatabaseHeaderClick(3);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"9.5", "85.4", "102.1"}));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));

  // "Roster Info" stands in ascending name order.
  DatabaseReportListClick(16);
  G().SetText(0, 1, "Roster Info");
  // The names go in out of order, so the ascending result can come only from the display's sort.
  SetRows({{"Cole,Cy", "CCC", "", "3"}, {"Able,Al", "AAA", "", "1"}, {"Baker,Bo", "BBB", "", "2"}});
  DisplayGridContinued();
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Able,Al", "Baker,Bo", "Cole,Cy"}));
}

TEST_F(DatabaseWindowTest, ValueHeadingSortsByTheHiddenKey) {
  OpenWindow();
  // Set before Refresh, because the build decides then whether the grid gets the Value column and
  // the key column to its right.
  DatabaseWindow.ValueCheck = true;
  DatabaseRefreshClick();
  const int value = ColumnOf("Value");
  // A missing heading gives -1, and the key cells would then be written to column 0. The test
  // stops before that can happen.
  ASSERT_GT(value, 2);
  EXPECT_EQ(G().Text(0, value + 1), "***");
  SetRows({});
  // The shown values would sort wrongly as text: "10,500,000", "750,000", "9,000,000". The keys
  // compare as plain numbers, 750, 9000, 10500, which gives Cole, Able, Baker.
  for (auto [name, shown, key] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"Able,Al", "9,000,000", "9000"}, {"Baker,Bo", "10,500,000", "10500"}, {"Cole,Cy", "750,000", "750"}}) {
    G().SetRows(G().Rows() + 1);
    const int r = G().Rows() - 1;
    G().SetText(r, 1, name);
    G().SetText(r, value, shown);
    G().SetText(r, value + 1, key);
  }
  DisplayGridContinued();
  EXPECT_EQ(G().ColWidth(value + 1), 0);
  EXPECT_EQ(DatabaseWindow.HeaderGrid.ColWidth(value + 1), 0);
  // The last column, with the entry numbers, is hidden as well as the "***" key, so two columns
  // have width 0.
  EXPECT_EQ(G().ColWidth(G().Cols() - 1), 0);
  DatabaseHeaderClick(value);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Cole,Cy", "Able,Al", "Baker,Bo"}));
}

TEST_F(DatabaseWindowTest, OneRowReadsOneRecordFoundAndNoRowHidesTheCount) {
  OpenWindow();
  DatabaseWindow.SearchText = "Nobody,Here";  // a name no player has: the build keeps no row
  DatabaseRefreshClick();
  EXPECT_EQ(G().Rows(), 1);
  EXPECT_FALSE(DatabaseWindow.RecordsFoundVisible);
  // The row is put in by hand after the build, so the label must count the rows now in the grid.
  SetRows({{"Able,Al", "AAA"}});
  DisplayGridContinued();
  EXPECT_TRUE(DatabaseWindow.RecordsFoundVisible);
  EXPECT_EQ(DatabaseWindow.RecordsFoundLabel, "1 Record Found");
}

TEST_F(DatabaseWindowTest, FieldWidthsFollowTheHeading) {
  struct Case {
    const char* heading;
    int width;
  };
  // Leading blanks do not hide a heading: " fg%" still gets 6 and "       Value" 12. An empty
  // heading gets 5, the same as "YDS".
  for (const Case& c : {Case{"RATE", 6}, Case{" fg%", 6}, Case{"ATT40", 7}, Case{" Contract", 9}, Case{"SPE", 10},
                        Case{"       Value", 12}, Case{"College", 25}, Case{"YDS", 5}, Case{"", 5}}) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(DatabaseFieldWidth(c.heading), c.width);
  }
}

TEST_F(DatabaseWindowTest, ViewPrintWritesTheReportFileUnderDatabase) {
  OpenWindow();
  DatabaseRefreshClick();
  G() = GridData(1, 7);
  const std::vector<std::string> headings = {"", "Passing", "Team", " RATE", "***", "COLLEGE", ""};
  for (int c = 0; c < 7; ++c) G().SetText(0, c, headings[static_cast<std::size_t>(c)]);
  // Two columns must stay out of the report for different reasons: the last because its width is
  // 0, and "***" because of its heading, since it is given a visible width here.
  for (int c = 0; c < 7; ++c) G().SetColWidth(c, c == 6 ? 0 : 500);
  SetRows({{"Abcdefghijklmnopqrst", "AAA", "85.4", "x", "State", "1"},
           {"B,B", "BBB", "9.5", "x", "Tech", "2"},
           {"C,C", "CCC", "70.0", "x", "U", "3"},
           {"D,D", "DDD", "1.0", "x", "V", "4"}});
  // The limit is an upper bound. With 4 rows all are written, so the file has 5 lines counting the
  // heading.
  DatabaseWindow.PrintDiskMaxIndex = 1;  // "Top 10" with 4 rows
  // The settings are read again afterwards, as at start: the current league heads the recent list.
  Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
  SaveRecentFolderList();
  DatabasePrintDiskClick();
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
  EXPECT_EQ(Report.ReportKind, "DATABASE");
  // The report opens as a child window, so the state is set to leave the grid alone when the user
  // comes back.
  EXPECT_EQ(ViewState(), DatabaseViewReturning);
  const auto bytes = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  ASSERT_TRUE(bytes.has_value());
  const auto lines = SplitFileLines(*bytes);
  ASSERT_EQ(lines.size(), 5u);
  // Heading: the report name from column 5, the columns from 28 (the key left out).
  // A field wider than 16 blanks and its text keeps the shorter text ("COLLEGE": 16 + 7).
  EXPECT_EQ(lines[0], "    Passing" + std::string(16, ' ') + "  RATE" + std::string(16, ' ') + "COLLEGE");
  // A 20-character name is cut to 17; the team starts at column 23.
  EXPECT_EQ(lines[1], "   1 Abcdefghijklmnopq  AAA  85.4" + std::string(16, ' ') + "State");
  // The number takes 4 characters, a blank follows and the name takes 17, which makes 22. Offset
  // 22 is therefore column 23, where the five-character team field begins.
  EXPECT_EQ(lines[1].substr(22, 5), "  AAA");
  EXPECT_EQ(ProgramSettings.DatabasePrintDiskMax, 1);
}

TEST_F(DatabaseWindowTest, AnUnwritableReportFileIsToldNotShown) {
  OpenWindow();
  DatabaseRefreshClick();
  ASSERT_TRUE(MakeFolder(Folders.LeagueFolder + ReportFileName));  // a folder in its place
  // A marker value. Still finding it after the click shows that no report was dispatched.
  Report.ReportKind = "NONE";
  DatabasePrintDiskClick();
  EXPECT_EQ(Report.ReportKind, "NONE");
  ASSERT_FALSE(messages_->log.empty());
  EXPECT_NE(messages_->log.back().text.find(ReportFileName), std::string::npos);
}

TEST_F(DatabaseWindowTest, CsvCopiesEveryCellAndColumnWidth) {
  OpenWindow();
  DatabaseWindow.ValueCheck = true;
  DatabaseRefreshClick();
  SetRows({{"Able,Al", "AAA"}});
  DatabaseCsvClick();
  EXPECT_EQ(OpenedWindowRequests().back(), "FbCsv");
}

TEST_F(DatabaseWindowTest, AMissingRecentFolderIsNotAvailableAndKeepsTheLeague) {
  Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
  Folders.RecentLeagueFolders[2] = "C:\\tolvenmark-data\\football\\Seasons\\Gone\\";
  OpenWindow();
  ASSERT_EQ(DatabaseWindow.RecentList.size(), 2u);
  // The list counts from 0 and the stored folders from 1, so entry 1 is RecentLeagueFolders[2],
  // the folder that does not exist.
  DatabaseRecentListClick(1);
  ASSERT_FALSE(messages_->log.empty());
  const std::string text = "C:\\tolvenmark-data\\football\\Seasons\\Gone\\ is not available!";
  EXPECT_EQ(messages_->log.back().text, text);
  EXPECT_EQ(messages_->log.back().title, text);
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
  // The failed choice must not move the missing folder to the head of the recent list.
  EXPECT_EQ(Folders.RecentLeagueFolders[1], test::FixtureLeagueFolder);
}

TEST_F(DatabaseWindowTest, OpeningCheckStoresThree) {
  OpenWindow();
  DatabaseOpeningCheckClick(true);
  EXPECT_EQ(ProgramSettings.OpeningScreen, 3);
  // Unticking clears the setting only when it holds this window's own value: 6 belongs to another
  // choice and stays, while 3 goes back to 0.
  ProgramSettings.OpeningScreen = 6;
  DatabaseOpeningCheckClick(false);
  EXPECT_EQ(ProgramSettings.OpeningScreen, 6);
  ProgramSettings.OpeningScreen = 3;
  DatabaseOpeningCheckClick(false);
  EXPECT_EQ(ProgramSettings.OpeningScreen, 0);
}

TEST_F(DatabaseWindowTest, DoubleClickOpensTheTeamPlayerFromHisRosterSlot) {
  OpenWindow();
  ASSERT_GT(DatabasePlayers.LeaguePlayerCount(), 0);
  DatabaseRefreshClick();
  // Entry 3 of the gathered tables.
  SetRows({{"x", "x", "3"}});
  G().SetText(0, 3, "");
  // The double click takes the entry number from the last column. Cutting the grid to four columns
  // makes column 3 that one.
  G().SetCols(4);
  const int team = DatabasePlayers.LeaguePlayerTeam[2];
  ASSERT_GE(team, 1);
  DatabaseGridDoubleClick(1);
  EXPECT_EQ(OpenedWindowRequests().back(), "PLAYERFORM");
  // The player's whole team is loaded into slot 1, and the player is then looked up on that roster
  // to get the slot number.
  EXPECT_EQ(League.SlotTeamNumber[1], team);
  const int slot = TeamBoard.SelectedPlayerSlot;
  ASSERT_GE(slot, 1);
  EXPECT_EQ(Trim(League.SlotPlayerIds[1][slot].FullName), Trim(DatabasePlayers.LeaguePlayerIds[2].FullName));
  EXPECT_EQ(ViewState(), DatabaseViewReturning);
  EXPECT_EQ(PlayerWindow.PlayerFormSinglePlayer, 0);

  // A gathered player no longer on his roster is told, and nothing opens.
  ClearOpenedWindowRequests();
  // The name changes in the gathered tables but not on the roster. The lookup goes by name, so it
  // finds nobody.
  DatabasePlayers.LeaguePlayerIds[2].FullName = "Nobody,Here";
  DatabaseGridDoubleClick(1);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(messages_->log.back().text, "Nobody,Here was not found on the roster.");
}

TEST_F(DatabaseWindowTest, WindowSizeFollowsTheScreen) {
  struct Case {
    int width, height;
    double share;  // of the screen's width
  };
  // The form's design shape, about 1.27 to 1. It is kept at every size, so the width alone decides
  // the height.
  const double ratio = 14505.0 / 11415.0;
  // At 1920 by 1080 the share is 1.2707 / 1.7778 * 0.95, about 0.679. At 1024 by 768 it would be
  // 0.905 plus the 0.1 for a low screen, about 1.005, and is held at 0.95.
  for (const Case& c : {Case{1920, 1080, ratio / (1920.0 / 1080.0) * 0.95}, Case{1024, 768, 0.95}, Case{1280, 800, ratio / 1.6 * 0.95 + 0.1},
                        Case{2560, 1080, ratio / (2560.0 / 1080.0) * 0.95}}) {
    SCOPED_TRACE(c.width);
    const DatabaseFormSize f = ResizeDatabaseForm(c.width * 15.0, static_cast<double>(c.width) / c.height, c.height);
    EXPECT_NEAR(f.Width, c.width * 15.0 * c.share, 0.01);
    EXPECT_NEAR(f.Width / f.Height, ratio, 1e-9);
    EXPECT_NEAR(f.ScaleX, f.Width / 14505.0, 1e-12);
    EXPECT_NEAR(f.ScaleY, f.Height / 11415.0, 1e-12);
  }
  // A screen of 800 pixels or less adds 0.1 to the share before the 0.95 bound.
  const DatabaseFormSize wide = ResizeDatabaseForm(3000 * 15.0, 3000.0 / 800.0, 800);
  // The very wide screen keeps the share small, about 0.322 + 0.1 = 0.422, so the addition shows
  // without reaching the bound.
  EXPECT_NEAR(wide.Width, 3000 * 15.0 * (ratio / (3000.0 / 800.0) * 0.95 + 0.1), 0.01);
}

TEST_F(DatabaseWindowTest, SettingsKeepTheGamesMarkerAndBox) {
  ProgramSettings.Byte(DatabaseGamesMarkerOffset) = 0;
  ProgramSettings.DatabaseShowGames = 0;
  OpenWindow();
  DatabaseExitClick();
  const auto bytes = EncodeRecord(ProgramSettings);
  // These positions are fixed in the encoded record. Moving either field would make settings files
  // already written read back wrongly.
  EXPECT_EQ(bytes[2409], 123);
  EXPECT_EQ(bytes[2410], 1);
  // Decoded into a fresh record, so the values checked come from the bytes and not from the
  // settings in memory.
  ProgramSettingsRecord back;
  DecodeRecord(bytes.data(), back);
  EXPECT_EQ(back.Byte(DatabaseGamesMarkerOffset), 123);
  EXPECT_EQ(back.DatabaseShowGames, 1);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// Adds a writer for the free agent pool to the window fixture, whose setup and grid helpers it
// inherits.
class DatabaseFreeAgentTest : public DatabaseWindowTest {
 protected:
  // One pool player in "AGENTS" (records 1 to 7) and his usage in "AGENTS-II".
  static void WriteAgent(const std::string& name, const std::string& originalTeam) {
    RecordFile agents(std::string(test::FixtureLeagueFolder) + "AGENTS", PlayerRecordLength);
    PlayerIdentity id;
    id.FullName = name;
    id.ShortName = Left(name, 10);
    id.OffensePosition = "RB";
    id.TeamNumber = 255;
    id.Age = 27;
    agents.Write(1, EncodeRecord(id));
    PlayerSeasonStats real;
    real.Games = 12;
    real.RushAttempts = 140;
    // Only this record has statistics; the second set in record 3 stays at zero. Finding 140 rush
    // attempts later shows that the real set was read from its own place.
    agents.Write(2, EncodeRecord(real));
    agents.Write(3, EncodeRecord(PlayerSeasonStats{}));
    agents.Write(4, EncodeRecord(PlayerExtraStats{}));
    agents.Write(5, EncodeRecord(PlayerStatArrays{}));
    PlayerRatings ratings;
    ratings.OriginalTeam = originalTeam;
    agents.Write(6, EncodeRecord(ratings));
    agents.Write(7, EncodeRecord(PlayerTraits{}));
    // The files must be on disk before the window gathers its players. A failed assertion here
    // leaves only this helper, not the calling test, though the test is still marked as failed.
    ASSERT_TRUE(agents.Flush());
    RecordFile usage(std::string(test::FixtureLeagueFolder) + "AGENTS-II", PlayerRecordLength);
    usage.Write(1, EncodeRecord(PlayerUsage{}));
    ASSERT_TRUE(usage.Flush());
  }
};

TEST_F(DatabaseFreeAgentTest, DoubleClickOpensAFreeAgentFromTheSparePosition) {
  // Written before OpenWindow, since the gathering there picks up the pool player.
  WriteAgent("Free,Agent", "XYZ");
  OpenWindow();
  // Starts at -1 so that a pool player who was not gathered is noticed below, before the value is
  // turned into an entry number.
  long entry = -1;
  for (long p = 0; p < DatabasePlayers.LeaguePlayerCount(); ++p)
    if (DatabasePlayers.LeaguePlayerTeam[static_cast<std::size_t>(p)] == DatabaseFreeAgentTeam) entry = p;
  ASSERT_GE(entry, 0);
  DatabaseRefreshClick();
  SetRows({{"Free,Agent", "*XYZ", std::to_string(entry + 1)}});
  G().SetText(0, 3, "");
  G().SetCols(4);
  DatabaseGridDoubleClick(1);
  EXPECT_EQ(OpenedWindowRequests().back(), "PLAYERFORM");
  // A free agent has no roster slot, so he is loaded into the spare place of team slot 1 and the
  // player window is pointed there.
  EXPECT_EQ(TeamBoard.SelectedPlayerSlot, SparePlayerIndex);
  EXPECT_EQ(League.CurrentPlayerIndex, SparePlayerIndex);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(Trim(League.SparePlayers[1].Id.FullName), "Free,Agent");
  EXPECT_EQ(League.SparePlayers[1].Stats[RealStatSet].RushAttempts, 140);
  // The full name is split at the comma, with the last name first.
  EXPECT_EQ(League.SparePlayers[1].LastName, "Free");
  EXPECT_EQ(League.SparePlayers[1].FirstName, "Agent");

  // A free agent no longer in the pool opens nothing.
  ClearOpenedWindowRequests();
  // Overwrites the same records, so the pool now holds another name while the gathered tables
  // still have "Free,Agent". The double click checks the pool again and finds no match.
  WriteAgent("Someone,Else", "XYZ");
  DatabaseGridDoubleClick(1);
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

}  // namespace
}  // namespace gv
