/*
 * Drives the team reports window through the functions its buttons, tabs and lists would call,
 * then checks the global state those calls leave behind. Setup fills League, ProgramSettings and
 * the report hooks first, since Activate, ClickTab, ViewPrintCommand and BuildReportCommand take
 * their input from these globals and not from arguments. Results are read back from
 * TeamReportsWindow, Report, the report file, the message log and the list of opened windows. The
 * offence grid tests skip the stub writers and work on section lines and grid geometry computed
 * from player and team statistics in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxFixture.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"
#include "reports/LeagueWebsite.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/TeamReports.h"
#include "stats/TeamStatTables.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace teamreports;

// A report file that cannot be read gives an empty list instead of a failure, so a test can
// compare the file before and after a step even if it does not exist yet.
std::vector<std::string> ReportFileLines() {
  const auto bytes = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  return bytes ? SplitFileLines(*bytes) : std::vector<std::string>{};
}

// The folder is made before it becomes the current directory, because changing into a missing
// folder would fail.
void SaveSettingsInTheProgramFolder() {
  Folders.ProgramFolder = DefaultProgramFolder();
  MakeFolder(Folders.ProgramFolder);
  ChDir(Folders.ProgramFolder);
}

// ---- The team list and the header ----

class TeamListTest : public ::testing::Test {
 protected:
  // Clearing every name first leaves exactly three named teams. Their numbers 5, 2 and 9 are
  // deliberately not in the alphabetical order of their padded names, so a list sorted by number
  // cannot pass for one sorted by location.
  void SetUp() override {
    test::WriteFixtureLeague(9);
    SaveSettingsInTheProgramFolder();
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
    League.TeamCityNames[5] = "Dallas         ";
    League.TeamCityNames[2] = "Boston         ";
    League.TeamCityNames[9] = "Atlanta        ";
  }
};

TEST_F(TeamListTest, TheMainWindowsCommandListsTeamsByLocationAndChoosesTheFirst) {
  // Zero means no team is chosen yet, so Activate has to pick one itself.
  League.CurrentTeamNumber = 0;
  Game.WindowCallerContext = "TEAMREPORT";
  Activate();
  const TeamReportsState& w = TeamReportsWindow;
  EXPECT_EQ(w.TeamListItems, (std::vector<std::string>{"Atlanta", "Boston", "Dallas"}));
  // TeamListNumbers counts from 1 while TeamListIndex counts from 0: list row 0, Atlanta, has its
  // team number in element 1.
  EXPECT_EQ(w.TeamListNumbers[1], 9);
  EXPECT_EQ(w.TeamListNumbers[2], 2);
  EXPECT_EQ(w.TeamListNumbers[3], 5);
  EXPECT_EQ(w.TeamListIndex, 0);
  EXPECT_EQ(League.CurrentTeamNumber, 9);
  // The chosen team's record is brought into slot 1, so the slot number and the team number
  // differ: slot 1 holds team 9.
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.SlotTeamNumber[1], 9);
  EXPECT_EQ(w.HeaderCaption, TeamHeaderCaption(League.SlotTeam[1]));
  EXPECT_FALSE(Trim(League.SlotTeam[1].LocationName).empty()) << "team 9's record is in slot 1";
  EXPECT_TRUE(w.TeamListEnabled);
  EXPECT_TRUE(w.ViewFrameEnabled);
}

TEST_F(TeamListTest, TheRosterWindowsTeamIsChosenWithTheListAndViewFrameLocked) {
  // All Teams is switched on beforehand so that the later check proves Activate itself returns to
  // One Team for this caller.
  SetViewAll(true);
  League.CurrentTeamNumber = 2;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = 2;
  Game.WindowCallerContext = "ROSTER";
  Activate();
  const TeamReportsState& w = TeamReportsWindow;
  // Boston is team 2 and stands second in the alphabetical list, hence index 1.
  EXPECT_EQ(w.TeamListIndex, 1);
  EXPECT_EQ(League.SlotTeamNumber[1], 2);
  EXPECT_FALSE(w.TeamListEnabled);
  EXPECT_FALSE(w.ViewFrameEnabled);
  EXPECT_FALSE(w.ViewAllOptions) << "One Team is chosen";
  EXPECT_EQ(w.TeamListItems.size(), 3u);
}

TEST_F(TeamListTest, BackFromTheViewerKeepsTheTeamAndAnUnknownTeamStartsOver) {
  Game.WindowCallerContext = "TEAMREPORT";
  Activate();
  // The argument is a zero-based list row. Row 2 is the third name, which is team 5.
  ChooseTeam(2);  // Dallas
  ClickTab(RosterTab);
  // These two fields carry the window's state across a visit to the viewer. The flag is used up by
  // the next Activate, and the saved number wins over the cleared CurrentTeamNumber.
  TeamReportsWindow.ReturningFromViewer = 1;
  TeamReportsWindow.SaveTeamchoiceTeamReports = 5;
  League.CurrentTeamNumber = 0;
  Activate();
  EXPECT_EQ(TeamReportsWindow.ReturningFromViewer, 0);
  EXPECT_EQ(League.CurrentTeamNumber, 5);
  EXPECT_EQ(TeamReportsWindow.TabIndex, RosterTab);
  EXPECT_EQ(TeamReportsWindow.TeamListIndex, 2);

  TeamReportsWindow.ReturningFromViewer = 1;
  // A saved team number of 0 matches no list entry, so the first row is chosen again, which is
  // Atlanta, team 9.
  TeamReportsWindow.SaveTeamchoiceTeamReports = 0;
  Activate();
  EXPECT_EQ(TeamReportsWindow.TeamListIndex, 0);
  EXPECT_EQ(League.CurrentTeamNumber, 9);
}

TEST_F(TeamListTest, ALeagueWithoutNamedTeamsChoosesNothingAndTheButtonsAskForATeam) {
  // Names made of blanks count as unnamed, just like empty ones, so no team reaches the list.
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "   ";
  League.CurrentTeamNumber = 0;
  Game.WindowCallerContext = "TEAMREPORT";
  Activate();
  EXPECT_TRUE(TeamReportsWindow.TeamListItems.empty());
  EXPECT_EQ(TeamReportsWindow.TeamListIndex, -1);
  ClearOpenedWindowRequests();
  EXPECT_FALSE(ViewPrintCommand());
  EXPECT_FALSE(BuildReportCommand());
  const auto& log = test::Messages().log;
  // One message for each of the two commands. Both refuse before any window is requested.
  ASSERT_EQ(log.size(), 2u);
  for (const auto& shown : log) {
    EXPECT_EQ(shown.text, "You must first select a team!");
    EXPECT_EQ(shown.title, "You must first select a team!");
  }
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST(TeamHeader, YearNameAndRecord) {
  struct Case {
    const char* location;
    const char* nickname;
    int wins, losses, ties;
    const char* caption;
  };
  // The cases in turn: ties are shown when there are some, dropped when zero, and the whole record
  // is dropped when no game is counted. A nickname equal to the location is written once, and a
  // location that already starts with the year does not get it a second time.
  for (const Case& c : std::vector<Case>{
           {"Atlanta        ", "Falcons", 9, 6, 1, "1985 Atlanta Falcons 9-6-1"},
           {"Atlanta        ", "Falcons", 10, 6, 0, "1985 Atlanta Falcons 10-6"},
           {"Atlanta        ", "Falcons", 0, 0, 0, "1985 Atlanta Falcons"},
           {"Atlanta        ", "Atlanta", 0, 0, 1, "1985 Atlanta 0-0-1"},
           {"1985 Bears     ", "Monsters", 0, 0, 0, "1985 Bears Monsters"},
       }) {
    // The location is blank-padded as in a stored record, so the caption also proves that the
    // padding is trimmed before the nickname follows.
    TeamRecord r;
    r.LocationName = c.location;
    r.Nickname = c.nickname;
    r.SeasonYear = 1985;
    r.Wins = static_cast<uint8_t>(c.wins);
    r.Losses = static_cast<uint8_t>(c.losses);
    r.Ties = static_cast<uint8_t>(c.ties);
    EXPECT_EQ(TeamHeaderCaption(r), c.caption);
  }
}

TEST(TeamHeader, OnlyABareLogoNameOfTheLogoFolderIsUsed) {
  Folders.TeamLogoFolder = "C:\\tolvenmark-data\\football\\TeamLogos\\";
  MakeFolder(Folders.TeamLogoFolder);
  test::WriteHostFile("tolvenmark-data/football/TeamLogos/hawks.jpg", std::string(100, 'x'));
  // This file really exists one level above the logo folder, so the empty results for it below
  // come from rejecting the name and not from a missing file.
  test::WriteHostFile("tolvenmark-data/football/secret.jpg", std::string(100, 'x'));
  // Trailing blanks are trimmed from the stored name before the folder is put in front.
  EXPECT_EQ(TeamLogoPath("hawks.jpg   "), Folders.TeamLogoFolder + "hawks.jpg");
  EXPECT_EQ(TeamLogoPath("missing.jpg"), "");
  // A name with a parent step, a drive or a subfolder is refused whole; it is not reduced to its
  // last part, or the sub/hawks.jpg case would find the existing hawks.jpg.
  EXPECT_EQ(TeamLogoPath("..\\secret.jpg"), "");
  EXPECT_EQ(TeamLogoPath("C:\\tolvenmark-data\\football\\secret.jpg"), "");
  EXPECT_EQ(TeamLogoPath("sub/hawks.jpg"), "");
  EXPECT_EQ(TeamLogoPath("    "), "");
  EXPECT_FALSE(FileExists(Folders.TeamLogoFolder + "missing.jpg")) << "testing creates nothing";
}

// ---- Dispatch and the custom report ----

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    SaveSettingsInTheProgramFolder();
    Session.GameSessionActive = "N";
    Load();
    test::SetTwoTeams();
    League.CurrentTeamNumber = 1;
    League.CurrentTeamSlot = 1;
    // Three games played lets the replay reports pass their guard; tests of the guard set this
    // back to 0.
    League.SlotTeamGamesPlayed[1] = 3;
    // Each writer says who it is.
    auto named = [](const char* name) { return [name](ReportText& out) { out.emplace_back(name); }; };
    // Each stub writes exactly one line, so the empty line that follows it in the expected results
    // comes from the dispatch code. The captured name points to a string literal, which outlives
    // SetUp.
    TeamReportHooksState& h = TeamReportHooks;
    h.PrintTeamStats = named("team stats");
    h.RosterPrint = named("roster");
    h.SALARYREPORT = named("salaries");
    h.QBANALYSISREPORT = named("qb");
    h.RunAnalysisReport = named("run");
    h.RecANALYSISREPORT = named("rec");
    h.BlockingReport = named("blocking");
    h.PenaltyReport = named("penalties");
    h.OffenseAnalysisReport = named("offense");
    h.FormationAnalysisReport = named("formation");
    h.OffenseDepthReport = named("offense depth");
    h.DefenseDepthReport = named("defense depth");
  }
  // Changes the setting alone. ClickTab brings League.CurrentStatSet into line with it, but tests
  // that call BuildReport directly set both themselves.
  static void Choose(int statKind) { ProgramSettings.TeamReportStatKind = static_cast<uint8_t>(statKind); }
  // Reads column 0 of every row of the text grid, so a comparison also catches surplus or missing
  // rows.
  static std::vector<std::string> Shown() {
    std::vector<std::string> rows;
    const GridData& g = TeamReportsWindow.TextGrid;
    for (int r = 0; r < g.Rows(); ++r) rows.push_back(g.Text(r, 0));
    return rows;
  }
};

TEST_F(DispatchTest, EachTabRunsItsWriterUnderItsKindOrItsGuardLine) {
  struct Case {
    int tab;
    int statKind;  // 0 Real, 1 Replay
    int games;
    std::vector<std::string> lines;
    const char* kind;  // "" unchanged
  };
  // The rows pair the two guards with the writers. Team, QB, rushing, receiving, blocking and
  // penalties appear here with replay data and games played, while roster, salaries, offense,
  // formation and the depth charts print even with 0 games. A guard line has no empty line after
  // it and leaves the report kind alone.
  const std::vector<Case> cases = {
      {TeamTab, 0, 3, {"Real life data is not available for this report."}, ""},
      {TeamTab, 1, 0, {"No games played."}, ""},
      {TeamTab, 1, 3, {"team stats", ""}, "TEAMREPORT"},
      {RosterTab, 0, 0, {"roster", ""}, "ROSTER"},
      {SalariesTab, 0, 0, {"salaries", ""}, "SALARY"},
      {QbAnalysisTab, 1, 3, {"qb", ""}, "QBANALYSIS"},
      {RushingAnalysisTab, 0, 3, {"Real life data is not available for this report."}, ""},
      {RushingAnalysisTab, 1, 3, {"run", ""}, "RUNANALYSIS"},
      {ReceivingAnalysisTab, 1, 3, {"rec", ""}, "RECANALYSIS"},
      {BlockingTab, 1, 3, {"blocking", ""}, "BLOCKING"},
      {PenaltiesTab, 1, 0, {"No games played."}, ""},
      {OffenseAnalysisTab, 0, 0, {"offense", ""}, "OFFENSEANALYSIS"},
      {FormationAnalysisTab, 1, 0, {"formation", ""}, "FORMATIONANALYSIS"},
      {OffensiveDepthTab, 0, 0, {"offense depth", ""}, "OFFENSEDEPTH"},
      {DefensiveDepthTab, 0, 0, {"defense depth", ""}, "DEFENSEDEPTH"},
      {PlayersTab, 1, 0, {"No games played."}, ""},
  };
  // A tab shows its report in the window: the report file is written by View/Print alone.
  const auto fileBefore = ReportFileLines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Choose(c.statKind);
    League.SlotTeamGamesPlayed[1] = c.games;
    // A marker value that no writer sets, so an unchanged kind can be told apart from one set
    // again to the same text.
    Report.ReportKind = "BEFORE";
    ClickTab(c.tab);
    EXPECT_EQ(Report.ReportLines, c.lines);
    // The text grid is filled for the players tab too, although it is hidden there in favour of
    // the statistics picture.
    EXPECT_EQ(Shown(), c.lines);
    EXPECT_EQ(ReportFileLines(), fileBefore);
    // The test is on the first character: an empty string begins with its terminator, which counts
    // as false and selects the marker.
    EXPECT_EQ(Report.ReportKind, *c.kind ? c.kind : "BEFORE");
    EXPECT_EQ(TeamReportsWindow.TextGridVisible, c.tab != PlayersTab);
    EXPECT_EQ(League.CurrentStatSet, c.statKind == 0 ? 1 : 2);
  }
}

TEST_F(DispatchTest, NoTeamChosenShowsThatNoTeamIsSelected) {
  League.CurrentTeamNumber = 0;
  ClickTab(RosterTab);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"No team is selected."}));
}

TEST_F(DispatchTest, ThePlayersTabPrintsTheTablesAndBuildsTheGrids) {
  Choose(1);
  // AddPlayer returns a reference to the player's record, so the attempts go straight into the
  // replay statistics. The yards on the next line reach the same player through the set, slot and
  // player indexes.
  test::AddPlayer(1, 4, "Lane,C", ReplayStatSet).RushAttempts = 10;
  League.SlotPlayerStats[ReplayStatSet][1][4].RushYards = 55;
  ClickStatPictureList(0);
  ClickTab(PlayersTab);
  EXPECT_EQ(Report.ReportKind, "TEAMREPORT");
  EXPECT_GE(test::FindLine(Report.ReportLines, "Rushing"), 0);
  EXPECT_EQ(Report.ReportLines.back(), "");
  EXPECT_TRUE(TeamReportsWindow.StatPictureVisible);
  EXPECT_FALSE(TeamReportsWindow.TextGridVisible);
  const StatGridView& rushing = TeamReportsWindow.StatGrid[2];
  ASSERT_TRUE(rushing.Visible);
  // One heading row and one player row.
  ASSERT_EQ(rushing.Grid.Rows(), 2);
  // The name column is 13 wide and attempts take 3: six letters, eight blanks and two digits make
  // 16 characters.
  EXPECT_EQ(rushing.Grid.Text(1, 0).substr(0, 16), "Lane,C" + std::string(8, ' ') + "10");
  // Indexed by grid row first and section second: row 1 of section 2 belongs to player 4.
  EXPECT_EQ(TeamReportsWindow.StatGridRowPlayer[1][2], 4);
}

TEST_F(DispatchTest, TheCustomReportWritesTickedItemsInItsOwnOrder) {
  Choose(1);
  League.CurrentStatSet = ReplayStatSet;
  // The players' tables are left out because their text comes from real table code and not from a
  // one-line stub, which would make an exact comparison impractical.
  for (int item = 1; item <= CustomReportItemCount; ++item) SetCustomCheck(item, item != PlayerStatsItem);
  ReportText out;
  BuildReport(out);
  // The report runs in a fixed order with receiving before rushing. Offense, formation and the
  // depth charts follow but set no kind here, although their tabs do, so the kind left at the end
  // is the one from rushing.
  EXPECT_EQ(out, (ReportText{"team stats", "", "roster", "", "salaries", "", "qb", "", "rec", "", "run", "",
                             "offense", "", "formation", "", "offense depth", "", "defense depth", ""}));
  EXPECT_EQ(Report.ReportKind, "RUNANALYSIS") << "the last kind-setting item decides";

  // The team statistics set their own kind in the custom report.
  for (int item = 1; item <= CustomReportItemCount; ++item) SetCustomCheck(item, item == TeamStatsItem);
  out.clear();
  BuildReport(out);
  EXPECT_EQ(Report.ReportKind, "TEAMSTATS");

  // Only kind-less items: the previous report's kind stays.
  for (int item = 1; item <= CustomReportItemCount; ++item) SetCustomCheck(item, item >= OffenseAnalysisItem);
  // BuildReport left TEAMSTATS behind, so a different value is planted to show that the items
  // ticked now do not touch it.
  Report.ReportKind = "SALARY";
  out.clear();
  BuildReport(out);
  EXPECT_EQ(Report.ReportKind, "SALARY");
}

TEST_F(DispatchTest, AGuardEndsTheTeamsCustomReport) {
  for (int item = 1; item <= CustomReportItemCount; ++item) SetCustomCheck(item, true);
  // With team statistics unticked, the players' tables are the first ticked item, and their guard
  // is the one that fires below.
  SetCustomCheck(TeamStatsItem, false);
  Choose(1);
  League.CurrentStatSet = ReplayStatSet;
  League.SlotTeamGamesPlayed[1] = 0;
  ReportText out;
  BuildReport(out);
  // The roster needs no games, yet it is missing: the first guard ends the report and does not
  // merely skip its own item.
  EXPECT_EQ(out, (ReportText{"No games played."}));
  // Under Real the players' tables print; the QB analysis then stops the report.
  League.CurrentStatSet = RealStatSet;
  Choose(0);
  out.clear();
  BuildReport(out);
  ASSERT_GE(out.size(), 5u);
  // The team still has 0 games at this point, so getting the Real message instead of the one about
  // games shows which of the two guards wins when both apply.
  EXPECT_EQ(out[out.size() - 1], "Real life data is not available for this report.");
  EXPECT_EQ(out[out.size() - 2], "");
  EXPECT_EQ(out[out.size() - 3], "salaries");
}

TEST_F(DispatchTest, AllTeamsWithTeamStatsUnderRealWritesTheGuardLineOncePerTeam) {
  // Every fixture team gets a name, since unnamed teams do not enter the list.
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) League.TeamCityNames[t] = "City " + std::to_string(t);
  Game.WindowCallerContext = "TEAMREPORT";
  Choose(0);
  Activate();
  SetViewAll(true);
  for (int item = 1; item <= CustomReportItemCount; ++item) SetCustomCheck(item, true);
  ClearOpenedWindowRequests();
  // The report goes through all teams, so the choice made before it must be put back afterwards.
  const int chosen = League.CurrentTeamNumber;
  EXPECT_TRUE(BuildReportCommand());
  // Team statistics come first and are refused under Real, which ends each team's part after a
  // single line. The file therefore has as many lines as there are teams, in spite of all items
  // being ticked.
  EXPECT_EQ(ReportFileLines(),
            std::vector<std::string>(test::FixtureLeagueTeams, "Real life data is not available for this report."));
  EXPECT_EQ(League.CurrentTeamNumber, chosen);
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{ReportWindowName}));
  EXPECT_EQ(TeamReportsWindow.ReturningFromViewer, 0);
}

TEST_F(DispatchTest, ViewPrintHandsTheTabsReportToTheViewer) {
  Choose(1);
  ClickTab(SalariesTab);
  ClearOpenedWindowRequests();
  EXPECT_TRUE(ViewPrintCommand());
  EXPECT_EQ(ReportFileLines(), (std::vector<std::string>{"salaries", ""}));
  // View/Print marks the coming return and saves team 1, which is what lets the next Activate
  // restore the choice. BuildReportCommand leaves the mark at 0.
  EXPECT_EQ(TeamReportsWindow.ReturningFromViewer, 1);
  EXPECT_EQ(TeamReportsWindow.SaveTeamchoiceTeamReports, 1);
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{ReportWindowName}));
}

TEST_F(DispatchTest, AReportFileThatCannotBeWrittenIsNamedAndNotShown) {
  // A folder of the same name makes opening the file for writing fail, whatever the user's rights
  // are.
  MakeFolder(Folders.LeagueFolder + ReportFileName);  // a folder where the file should go
  ClickTab(RosterTab);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"roster", ""})) << "the window still shows the report";
  ClearOpenedWindowRequests();
  EXPECT_FALSE(ViewPrintCommand());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Unable to write " + Folders.LeagueFolder + ReportFileName + " (is a folder)");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // The return mark must stay 0 after a failed write; otherwise the next Activate would act as if
  // the viewer had been open.
  EXPECT_EQ(TeamReportsWindow.ReturningFromViewer, 0);
}

TEST_F(DispatchTest, TheWheelScrollsFiveLinesWithinTheReportAndATabStartsAtTheTop) {
  TeamReportHooks.RosterPrint = [](ReportText& out) {
    for (int k = 1; k <= 30; ++k) out.push_back("line " + std::to_string(k));
  };
  ClickTab(RosterTab);
  // Thirty lines from the writer plus the empty line added by the dispatch code.
  ASSERT_EQ(TeamReportsWindow.TextGrid.Rows(), 31);
  WheelStep(1);
  EXPECT_EQ(TeamReportsWindow.TextTopLine, 5);
  EXPECT_EQ(TeamReportsWindow.TextGrid.Text(0, 0), "line 6");
  EXPECT_EQ(TeamReportsWindow.TextGrid.Text(25, 0), "") << "rows below the report stay empty";
  // The first step back goes from 5 to 0, and the second is held at 0 instead of going negative.
  WheelStep(-1);
  WheelStep(-1);
  EXPECT_EQ(TeamReportsWindow.TextTopLine, 0);
  EXPECT_EQ(TeamReportsWindow.TextGrid.Text(0, 0), "line 1");
  // Ten steps would reach 50, but the top line stops at 30, the zero-based index of the last of 31
  // rows.
  for (int k = 0; k < 10; ++k) WheelStep(1);
  EXPECT_EQ(TeamReportsWindow.TextTopLine, 30) << "never beyond the last row";
  ClickTab(SalariesTab);
  EXPECT_EQ(TeamReportsWindow.TextTopLine, 0);
}

// ---- Real statistics hidden ----

TEST_F(DispatchTest, HiddenRealStatsForceReplayAndLockTheRealLifeItems) {
  LeagueRules.HideRealStats = 1;
  Choose(0);
  // All items start ticked so that the marks Activate removes can be told from those it keeps.
  for (int item = 1; item <= CustomReportItemCount; ++item) SetCustomCheck(item, true);
  Game.WindowCallerContext = "TEAMREPORT";
  Activate();
  const TeamReportsState& w = TeamReportsWindow;
  EXPECT_EQ(ProgramSettings.TeamReportStatKind, 1);
  const auto bytes = ReadFileBytes(SettingsFileName());
  ASSERT_TRUE(bytes.has_value());
  // The size is asserted first because reading byte 1036 of a shorter file would run past its end.
  ASSERT_GT(bytes->size(), 1036u);
  EXPECT_EQ(static_cast<uint8_t>((*bytes)[1036]), 1) << "the choice is saved";
  EXPECT_FALSE(w.OptionsEnabled);
  // These three lose both their mark and their availability. Salaries are treated differently: the
  // item is locked but keeps its mark.
  for (int item : {RosterItem, FormationAnalysisItem, OffenseAnalysisItem}) {
    EXPECT_FALSE(w.CustomChecked[item]) << item;
    EXPECT_FALSE(w.CustomEnabled[item]) << item;
  }
  EXPECT_TRUE(w.CustomChecked[SalariesItem]);
  EXPECT_FALSE(w.CustomEnabled[SalariesItem]);
  EXPECT_TRUE(w.CustomEnabled[QbAnalysisItem]);

  // The reference w still refers to the same global window state, so the checks below see what the
  // second Activate changed.
  LeagueRules.HideRealStats = 0;
  Activate();
  EXPECT_TRUE(w.OptionsEnabled);
  EXPECT_TRUE(w.CustomEnabled[SalariesItem]);
  EXPECT_FALSE(w.CustomChecked[RosterItem]) << "marks stay as they were";
}

TEST_F(DispatchTest, HiddenRealStatsLeaveTheirTabsUnwritten) {
  LeagueRules.HideRealStats = 1;
  // The offensive depth chart is still allowed while real statistics are hidden, so its text
  // serves as the known content that the refused tabs must leave in place.
  ClickTab(OffensiveDepthTab);
  const std::vector<std::string> depth = Shown();
  for (int tab : {RosterTab, SalariesTab, OffenseAnalysisTab, FormationAnalysisTab}) {
    SCOPED_TRACE(tab);
    ClickTab(tab);
    EXPECT_EQ(Shown(), depth) << "a click keeps the shown report";
    // The click has already moved to the refused tab; drawing it explicitly is what replaces the
    // old text with the notice.
    DisplayTeam2007();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Not Available When Hiding Stats!"}));
    ClearOpenedWindowRequests();
    test::Messages().log.clear();
    EXPECT_FALSE(ViewPrintCommand());
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "Not Available When Hiding Stats!");
    EXPECT_TRUE(OpenedWindowRequests().empty());
    // Puts the depth chart back on screen so that the next tab in the loop starts from the same
    // content.
    ClickTab(OffensiveDepthTab);
  }
}

// ---- The website's team pages ----

TEST_F(DispatchTest, AWebsitePageUsesReplayAndTheThreeItemsThenRestoresTheUsersChoices) {
  // The user's choice is Real, under which team statistics would give the guard line. Finding the
  // writer's own line at the front of the page therefore proves the temporary switch to Replay.
  Choose(0);
  SetCustomCheck(QbAnalysisItem, true);
  Website.WebsiteBuilding = 1;
  League.CurrentStatSet = ReplayStatSet;
  Report.ReportLines = {"kept"};
  const std::vector<std::string> page = LeagueReportWriters.BuildTeamReport(1);
  Website.WebsiteBuilding = 0;
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.front(), "team stats");
  EXPECT_GE(test::FindLine(page, "Passing"), 0) << "the players' tables";
  EXPECT_GE(test::FindLine(page, "roster"), 0);
  // The last line is the empty one after the QB report, so the writer's line is second from the
  // end.
  EXPECT_EQ(page[page.size() - 2], "qb") << "the user's own ticks appear too";
  // The borrowed settings must go back afterwards, or building the site would alter what the user
  // sees in the window.
  EXPECT_EQ(ProgramSettings.TeamReportStatKind, 0);
  EXPECT_FALSE(TeamReportsWindow.CustomChecked[TeamStatsItem]);
  EXPECT_FALSE(TeamReportsWindow.CustomChecked[RosterItem]);
  EXPECT_TRUE(TeamReportsWindow.CustomChecked[QbAnalysisItem]);
  EXPECT_EQ(Report.ReportLines, (std::vector<std::string>{"kept"})) << "the window's display does not run";
}

// ---- The offence grids ----

class OffenseGridsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "N";
    Load();
    test::SetTwoTeams();
    League.CurrentTeamNumber = 1;
    League.CurrentTeamSlot = 1;
    League.CurrentStatSet = ReplayStatSet;
  }
  // Sets the totals of team slot 1 directly, without players, so the totals line can be tested on
  // its own.
  static void PassingTotals(int att, int cmp, int yds, int td, int in) {
    TeamStats.TeamPassAttempts[1] = att;
    TeamStats.TeamPassCompletions[1] = cmp;
    TeamStats.TeamPassingYards[1] = yds;
    TeamStats.TeamPassingTouchdowns[1] = td;
    TeamStats.TeamInterceptionsThrown[1] = in;
  }
};

TEST_F(OffenseGridsTest, TheTeamPasserRatingOfTheTotalsLine) {
  PassingTotals(100, 60, 800, 6, 3);
  // Professional formula: completions give (60 - 30) / 20 = 1.5, yards (8 - 3) / 4 = 1.25,
  // touchdowns 6 x 0.2 = 1.2 and interceptions 2.375 - 3 x 0.25 = 1.625. The sum 5.575 divided by
  // 6 and times 100 is 92.9.
  EXPECT_EQ(test::At(PassingSectionLines().back(), 74, 6), "  92.9");
  // Team type C selects the college formula for the same totals: (8.4 x 800 + 330 x 6 + 100 x 60 -
  // 200 x 3) / 100 = 141.0.
  League.SlotTeam[1].TeamType = "C";
  EXPECT_EQ(test::At(PassingSectionLines().back(), 74, 6), " 141.0");
  // With no attempts both the averages and the rating would divide by zero; the line shows 0.0
  // instead.
  PassingTotals(0, 0, 0, 0, 0);
  EXPECT_EQ(test::At(PassingSectionLines().back(), 74, 6), "   0.0");
}

TEST_F(OffenseGridsTest, TotalsOfImpossibleVolumeLeaveOnlyTheLeadingBlanks) {
  // The limits lie between 4999 and 5000 pass attempts and between 999 and 1000 rushes. From the
  // limit on, the totals line consists of just the blank name column, 14 wide for passing and 13
  // for rushing.
  PassingTotals(4999, 10, 10, 0, 0);
  EXPECT_GT(PassingSectionLines().back().size(), 14u);
  PassingTotals(5000, 10, 10, 0, 0);
  EXPECT_EQ(PassingSectionLines().back(), std::string(14, ' '));
  TeamStats.TeamRushingAttempts[1] = 999;
  EXPECT_GT(RushingSectionLines().back().size(), 13u);
  TeamStats.TeamRushingAttempts[1] = 1000;
  EXPECT_EQ(RushingSectionLines().back(), std::string(13, ' '));
}

TEST_F(OffenseGridsTest, TheColumnOrderSwapsAttemptsAndCompletionsOnly) {
  PlayerSeasonStats& l = test::AddPlayer(1, 7, "Lane,C", ReplayStatSet);
  l.PassAttempts = 123;
  l.PassCompletions = 77;
  l.PassYards = 900;
  l.PassTouchdowns = 5;
  l.PassInterceptions = 2;
  l.PassLong = 61;
  l.TimesSacked = 9;
  // The category lists are built from the statistics, so this must run after the player's numbers
  // are filled in; the section lines read the lists.
  BuildStatCategoryLists();
  ASSERT_EQ(TeamStats.PassingSectionCount, 1);
  ProgramSettings.PassingColumnOrder = 1;
  const std::vector<std::string> swapped = PassingSectionLines();
  EXPECT_EQ(swapped[0], "Passing" + std::string(7, ' ') +
                            " Att Cmp    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate");
  EXPECT_EQ(test::At(swapped[1], 1, 14), "Lane,C        ");
  // Positions in At count from 1. Swapped, both columns are 4 wide; in plain order completions
  // take 3 and attempts 5. Both pairs fill columns 15 to 22, which is why everything from column
  // 23 on can be compared as one piece.
  EXPECT_EQ(test::At(swapped[1], 15, 4), " 123");
  EXPECT_EQ(test::At(swapped[1], 19, 4), "  77");
  ProgramSettings.PassingColumnOrder = 0;
  const std::vector<std::string> plain = PassingSectionLines();
  EXPECT_EQ(plain[0], "Passing" + std::string(7, ' ') +
                          "Cmp  Att    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate");
  EXPECT_EQ(test::At(plain[1], 15, 3), " 77");
  EXPECT_EQ(test::At(plain[1], 18, 5), "  123");
  EXPECT_EQ(plain[1].substr(22), swapped[1].substr(22)) << "every later column is unchanged";
  EXPECT_EQ(test::At(plain[1], 23, 6), "  62.6");  // 77 / 123, half up to tenths
  EXPECT_EQ(test::At(plain[1], 29, 5), "  900");
  // The average is per completion: 900 / 77 = 11.69, shown as 11.7. Per attempt it would be 7.3.
  EXPECT_EQ(test::At(plain[1], 34, 5), " 11.7");
  EXPECT_EQ(test::At(plain[1], 39, 4), "  61");
  EXPECT_EQ(test::At(plain[1], 70, 4), "   9");
  EXPECT_EQ(plain[1].size(), 79u);
  EXPECT_EQ(TeamReportsWindow.StatGridRowPlayer[1][1], 7);
}

TEST_F(OffenseGridsTest, ReceiversAndRushersWithoutCatchesOrCarries) {
  PlayerSeasonStats& r = test::AddPlayer(1, 3, "Verylongname,Q", ReplayStatSet);
  // Targets and a drop are enough to list a receiver without a catch, just as yards alone list the
  // rusher below without a carry.
  r.ReceivingTargets = 4;
  r.Drops = 1;
  PlayerSeasonStats& b = test::AddPlayer(1, 5, "Back,B", ReplayStatSet);
  b.RushYards = 3;
  BuildStatCategoryLists();
  const std::vector<std::string> receiving = ReceivingSectionLines();
  ASSERT_EQ(receiving.size(), 3u);
  // The name column is as wide as the longest name and two blanks: no name is cut.
  EXPECT_EQ(receiving[0], "Receiving       " + std::string("  Tgt Dp Rec  Yds  Avg 25  FD Lg TD"));
  // The name has 14 characters, and two blanks make the column 16 wide, so the targets start at
  // column 17.
  EXPECT_EQ(test::At(receiving[1], 1, 16), "Verylongname,Q  ");
  EXPECT_EQ(test::At(receiving[1], 17, 5), "    4");
  EXPECT_EQ(test::At(receiving[1], 25, 4), "    ") << "no catches: a blank count";
  EXPECT_EQ(test::At(receiving.back(), 25, 4), "    ");
  EXPECT_EQ(test::At(receiving.back(), 34, 5), "  0.0");
  const std::vector<std::string> rushing = RushingSectionLines();
  ASSERT_EQ(rushing.size(), 3u);
  EXPECT_EQ(rushing[0], "Rushing      Att  Yds  Avg  10  FD Lg TD");
  // Unlike catches, a zero count of carries is printed as a digit. The average beside it is 0.0,
  // without dividing by zero.
  EXPECT_EQ(test::At(rushing[1], 14, 3), "  0");
  EXPECT_EQ(test::At(rushing[1], 22, 5), "  0.0");
}

TEST_F(OffenseGridsTest, TheViewPlacesEachSectionWithItsTotalsBelowWithoutOverlap) {
  for (int p = 1; p <= 8; ++p) {
    // Each passer also gets carries, catches and a fumble, so all four offence sections have eight
    // rows and the layout is tested with every section full.
    PlayerSeasonStats& l = test::AddPlayer(1, p, "Passer,P", ReplayStatSet);
    l.PassAttempts = static_cast<int16_t>(10 + p);
    l.PassCompletions = 5;
    l.RushAttempts = 3;
    l.Receptions = 2;
    l.Fumbles = 1;
  }
  BuildStatCategoryLists();
  TeamReportsWindow.HeaderBackColor = 0x112233;
  TeamReportsWindow.HeaderForeColor = 0x445566;
  ClickStatPictureList(0);
  const TeamReportsState& w = TeamReportsWindow;
  const double rh = StatRowHeight();
  ASSERT_GT(rh, 0);
  EXPECT_EQ(w.StatGrid[1].Grid.Rows(), 9);
  // The grid holds nine rows, heading included, but its height is capped at six row heights plus a
  // fifth of one.
  EXPECT_DOUBLE_EQ(w.StatGrid[1].Height, 0.2 * rh + 6 * rh) << "six rows on screen, the rest scroll";
  EXPECT_EQ(w.StatGrid[4].Grid.Text(0, 0), "Fumbles");
  EXPECT_EQ(w.StatGrid[4].Grid.Text(1, 0), "Passer,P" + std::string(6, ' ') + "1");
  // The totals of section 4 stand in StatHeaderGrid: eight players with one fumble each make 8.
  EXPECT_EQ(w.StatHeaderGrid[4].Grid.Text(0, 0), std::string(13, ' ') + " 8");
  ASSERT_NE(w.Form.Find("StatPicture"), nullptr);
  const FormControl picture = *w.Form.Find("StatPicture");
  // The outline of one section with its totals row, or of the list, as left, top, right and bottom
  // edges.
  struct Box {
    double l, t, r, b;
  };
  std::vector<Box> boxes;
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const StatGridView& g = w.StatGrid[i];
    const StatGridView& h = w.StatHeaderGrid[i];
    ASSERT_TRUE(g.Visible);
    ASSERT_TRUE(h.Visible);
    // Despite its name, the header grid sits directly under its section and shares its left edge
    // and width, so the totals line up with the columns.
    EXPECT_DOUBLE_EQ(h.Top, g.Top + g.Height);
    EXPECT_DOUBLE_EQ(h.Left, g.Left);
    EXPECT_DOUBLE_EQ(h.Width, g.Width);
    EXPECT_DOUBLE_EQ(h.Height, rh);
    EXPECT_EQ(g.Grid.BackColorFixed, 0x112233);
    EXPECT_EQ(g.BackColorBkg, 0x445566);
    EXPECT_EQ(h.Grid.BackColorFixed, 0x112233);
    EXPECT_LE(g.Left + g.Width, picture.Width);
    EXPECT_LE(h.Top + h.Height, picture.Height);
    boxes.push_back({g.Left, g.Top, g.Left + g.Width, h.Top + h.Height});
  }
  const FormControl& list = *w.Form.Find("StatPictureList");
  // The category list shares the space with the grids, so it joins the overlap check as the last
  // box, index 4.
  boxes.push_back({list.Left, list.Top, list.Left + list.Width, list.Top + list.Height});
  // Two boxes overlap when their ranges cross both sideways and vertically. The comparisons are
  // strict, so boxes that merely share an edge pass. Indexes in the message count from 0: box 0 is
  // section 1.
  for (std::size_t a = 0; a < boxes.size(); ++a)
    for (std::size_t b = a + 1; b < boxes.size(); ++b)
      EXPECT_FALSE(boxes[a].l < boxes[b].r && boxes[b].l < boxes[a].r && boxes[a].t < boxes[b].b &&
                   boxes[b].t < boxes[a].b)
          << a << " overlaps " << b;
  for (int i = 5; i <= StatGridCount; ++i) EXPECT_FALSE(w.StatGrid[i].Visible) << i;

  // An index of -1 means no category is chosen, which must hide the grids and their totals rows
  // alike.
  ClickStatPictureList(-1);
  for (int i = 1; i <= StatGridCount; ++i) EXPECT_FALSE(w.StatGrid[i].Visible || w.StatHeaderGrid[i].Visible) << i;
}

}  // namespace
}  // namespace gv
