// The main page's standings area: the division blocks' order and columns, the leader's logo,
// the scroll bar, the playoff games list, the games grids and the standings as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "engine/GameState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "engine/GameSetupState.h"
#include "mainwindow/GamesGrids.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/StandingsPanel.h"
#include "platform/Paths.h"
#include "platform/ReportText.h"
#include "season/Standings.h"
#include "league/StandIns.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Returns a reference into the shared main screen state, so what a test writes through it is what
// the drawing, filling and click functions then work on.
StandingsPanelState& A() { return MainScreen.StandingsArea; }

// Divisions `divisions` in use with `perDivision` teams each; team numbers from 1 up, each
// team's record `wins`-`losses`.
void UseDivisions(const std::vector<int>& divisions, int perDivision, int wins = 1, int losses = 0) {
  // Team numbers run on through the divisions in list order and do not start again in each: {1, 2}
  // with four teams puts teams 1-4 in division 1 and 5-8 in division 2. Places also count from 1,
  // with the place as the first index of the standings table.
  int team = 0;
  for (int d : divisions) {
    MainScreen.DivisionUsed[d] = 1;
    MainScreen.DivisionTeamCount[d] = perDivision;
    // Headers() finds a heading by this "Division " prefix, so the wording here and the prefix
    // there must change together.
    LeagueTables.DivisionNames[d] = "Division " + std::to_string(d);
    for (int place = 1; place <= perDivision; ++place) {
      ++team;
      Standings.DivisionStandings[place][d] = team;
      LeagueTables.TeamDivision[team] = d;
      League.LeagueTeams[team].LocationName = "City" + std::to_string(team);
      League.LeagueTeams[team].Wins = static_cast<uint8_t>(wins);
      League.LeagueTeams[team].Losses = static_cast<uint8_t>(losses);
    }
  }
  // Runs for an empty division list too, so UseDivisions({}, 0) sets the phase and nothing else.
  MainScreen.StandingsPhase = 2;
}

// The area's size is set first because the layout is made for it. Resetting the label pool before
// the draw lets one test draw twice and still find its labels by fixed numbers from 1.
void Draw(int width = 9000, int height = 20000) {
  A().AreaWidth = width;
  A().AreaHeight = height;
  StandingsResetPool();
  StandingsDraw();
}

// The division names of the header labels, in label order.
std::vector<std::string> Headers() {
  std::vector<std::string> names;
  // Labels count from 1 up to and including StandingsLabelCount. rfind with position 0 is a plain
  // prefix test, and substr(10) drops the ten leading blanks, leaving "Division 3" for example.
  for (int i = 1; i <= A().StandingsLabelCount; ++i)
    if (A().Slab[i].Caption.rfind("          Division ", 0) == 0) names.push_back(A().Slab[i].Caption.substr(10));
  return names;
}

// Division numbers are not the display order: 7 comes between 3 and 4, and 8 is last. Eight
// divisions also leave the scroll bar hidden, while ten in an area of the same size show it in the
// scroll bar test.
TEST(StandingsDrawing, DivisionsDrawInTheirDisplayOrder) {
  UseDivisions({1, 2, 3, 4, 5, 6, 7, 8}, 1);
  Draw();
  const std::vector<std::string> expected = {"Division 1", "Division 2", "Division 3", "Division 7",
                                             "Division 4", "Division 5", "Division 6", "Division 8"};
  EXPECT_EQ(Headers(), expected);
  EXPECT_FALSE(A().Scroll.Visible);
}

TEST(StandingsDrawing, TwoDivisionsStandSideBySide) {
  UseDivisions({1, 2}, 4);
  Draw(10000);
  const PanelLabel& first = A().Slab[1];
  // A heading takes six labels (name, W, L, T, Pts, Opp) and so does a team row. Division 1 with
  // four teams uses labels 1 to 30, so division 2's heading is label 1 + 6 + 24 = 31.
  const PanelLabel& second = A().Slab[1 + 6 + 4 * 6];
  EXPECT_EQ(second.Caption, "          Division 2");
  EXPECT_EQ(first.Top, second.Top);
  EXPECT_EQ(first.Left, 150);
  EXPECT_EQ(second.Left, 5100);
  // A header row: the name, then W L T Pts Opp, each 7 twips over the one before.
  EXPECT_EQ(A().Slab[2].Caption, "  W ");
  EXPECT_EQ(A().Slab[2].Left, first.Right() - 7);
  EXPECT_EQ(A().Slab[6].Caption, "  Opp  ");
  EXPECT_EQ(A().Slab[6].Width, 600);
  // Every label of a team row opens that team's roster.
  for (int i = 7; i <= 12; ++i) {
    EXPECT_EQ(A().StandingsLinkKind[i], StandingsLinkTeam);
    EXPECT_EQ(A().StandingsLinkTarget[i], 1);
  }
  EXPECT_EQ(A().StandingsLinkKind[1], 0) << "a heading opens nothing";
}

TEST(StandingsDrawing, TenDivisionsShowTheScrollBarAndAMoveIsRememberedByTheLeague) {
  // Moving the scroll bar writes the league's rules file, which is read back below, so there must
  // be a league folder first. This test has no fixture class to make one.
  test::WriteFixtureLeague();
  UseDivisions({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1);
  Draw();
  EXPECT_TRUE(A().Scroll.Visible);
  // Scroll positions count from 0, so ten divisions give 0 to 9. The remembered choice counts from
  // 1: position 2 is stored as 3, both in memory and in byte 516 of the rules file.
  EXPECT_EQ(A().ScrollMax, 9);
  StandingsScrollChange(2);
  EXPECT_EQ(LeagueRules.StandingsScrollChoice, 3);
  const auto rules = ReadFileBytes(Folders.LeagueFolder + "FbRules");
  ASSERT_TRUE(rules);
  ASSERT_GT(rules->size(), 516u);
  EXPECT_EQ(static_cast<uint8_t>((*rules)[516]), 3);
  // A fresh draw takes its starting point from the remembered choice: 3 makes the third division
  // in display order the first heading.
  Draw();
  EXPECT_EQ(Headers().front(), "Division 3");
}

// All three teams stand at 0-5 and team 2 alone gets a tie, so it leads from second place in the
// standings order. With the tie taken away no team qualifies, the leader is 0 and the logo is
// hidden.
TEST(StandingsDrawing, OnlyATeamWithAWinOrTieLeadsItsDivision) {
  UseDivisions({1}, 3, 0, 5);
  League.LeagueTeams[2].Ties = 1;
  Draw();
  EXPECT_EQ(A().DivisionLeaderTeam, 2);
  for (int t = 1; t <= 3; ++t) League.LeagueTeams[t].Ties = 0;
  Draw();
  EXPECT_EQ(A().DivisionLeaderTeam, 0) << "a team with only losses never leads";
  EXPECT_FALSE(A().DivisionLeaderImage[1].Visible);
}

TEST(StandingsDrawing, LogoNamesArePicturesWithoutSlashes) {
  struct Case {
    const char* name;
    bool usable;
  };
  // The pair "a.gif" and "ab.gif" differs by one letter and shows that a single letter before the
  // extension is too short. "Bos.JPEG" and "logo.WMF" show that the extension's case does not
  // matter.
  for (const Case& c : {Case{"bos.jpg", true}, Case{"Bos.JPEG", true}, Case{"ab.gif", true}, Case{"a.gif", false}, Case{"x.bmp", false},
                        Case{"logo.WMF", true}, Case{"a/b.jpg", false}, Case{"logo.png", false}})
    EXPECT_EQ(StandingsLogoNameUsable(c.name), c.usable) << c.name;
}

TEST(StandingsDrawing, APlayoffFolderListsOnlyGamesWithAScore) {
  LeagueRules.PlayoffModule = 1;
  League.TeamCityNames[1] = "Boston";
  League.TeamCityNames[2] = "Denver";
  PlayoffBracket& b = Playoffs.PlayoffBrackets[2];
  b.VisitingTeams[1] = 1;
  b.HomeTeams[1] = 2;
  b.VisitorScores[1] = 24;
  b.HomeScores[1] = 17;
  b.ResultNumbers[1] = 44;
  b.VisitingTeams[2] = 2;
  b.HomeTeams[2] = 1;  // 0-0: not played
  Draw();
  // The heading and one game make two labels. The second pairing has teams but a 0-0 score, so it
  // gets no line.
  ASSERT_EQ(A().StandingsLabelCount, 2);
  EXPECT_EQ(A().Slab[1].Caption, "  Playoffs");
  EXPECT_EQ(A().Slab[2].Caption, "Boston 24  Denver 17 ");
  EXPECT_EQ(A().StandingsLinkKind[2], StandingsLinkPlayoffGame);
  // The link carries the game's result number, not its place in the bracket. A click uses that
  // number to find the box file, as the BOX44 test does.
  EXPECT_EQ(A().StandingsLinkTarget[2], 44);
  EXPECT_FALSE(A().Slab[2].Visible) << "shown after the panel beside it";
  StandingsShowPlayoffList();
  EXPECT_TRUE(A().Slab[2].Visible);
}

// Runs on the fixture league and builds small schedules in memory. Tests that need the schedule on
// disk as well call SaveSchedule() after their last AddGame.
class GamesGridsTest : public test::LeagueFixture {
 protected:
  static void AddGame(int week, int visitor, int home, const char* status, const char* score, int weekday = 0) {
    // The count is raised before it is used, so games are numbered from 1. These numbers are what
    // the row lists of both grids hold. Assigning an empty ScheduleGame clears fields that AddGame
    // does not set, such as the box number left by an earlier game.
    const long i = ++Schedule.ScheduleGameCount;
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g = ScheduleGame{};
    g.Status = status;
    g.Week = static_cast<uint8_t>(week);
    g.VisitorTeam = static_cast<uint8_t>(visitor);
    g.HomeTeam = static_cast<uint8_t>(home);
    g.FinalScore = score;
    g.Weekday = static_cast<uint8_t>(weekday);
  }
};

TEST_F(GamesGridsTest, RecentGamesNewestWeekFirstAndUpcomingGamesWithRecords) {
  League.TeamCityNames[1] = "Boston";
  League.TeamCityNames[2] = "Denver";
  Schedule.ScheduleGameCount = 0;
  AddGame(1, 1, 2, "P", "24-17");
  AddGame(3, 2, 1, "P", "101-7");
  AddGame(3, 1, 2, "P", "7-3");
  AddGame(4, 1, 2, "U", "");
  AddGame(4, 2, 1, "N", "", 9);  // no weekday a game is played on: not listed
  ASSERT_TRUE(SaveSchedule());
  League.LeagueTeams[1].Wins = 3;
  League.LeagueTeams[1].Losses = 1;
  League.LeagueTeams[1].Ties = 1;
  League.LeagueTeams[2].Wins = 2;
  League.LeagueTeams[2].Losses = 2;
  UseDivisions({}, 0);
  Draw();
  // One label with a known top is set by hand, since no division is in use here to give a heading.
  A().StandingsLabelCount = 1;
  A().Slab[1].Top = 300;
  GamesGridsFill();
  const GridData& recent = A().RecentGamesGrid;
  // A heading row and the three games with status "P". Week 3 comes before week 1, and its two
  // games are in falling record order, 3 then 2.
  ASSERT_EQ(recent.Rows(), 4);
  EXPECT_EQ(recent.Text(0, 1), "Recent Games");
  EXPECT_EQ(recent.Text(1, 0), "Week  3");
  EXPECT_EQ(recent.Text(1, 1), " Boston 7 Denver 3") << "the higher record number first";
  EXPECT_EQ(recent.Text(2, 1), " Denver 101 Boston 7");
  EXPECT_EQ(recent.Text(3, 0), "Week  1");
  // Each entry gives the schedule record shown in the grid row of the same index. Row 0 is the
  // heading and holds 0, which the click functions take as no game.
  EXPECT_EQ(A().RecentGameRows, (std::vector<long>{0, 3, 2, 1}));
  const GridData& upcoming = A().UpcomingGamesGrid;
  ASSERT_EQ(upcoming.Rows(), 2);
  EXPECT_EQ(upcoming.Text(0, 1), "Upcoming Games");
  // Ties are written only when there are some: 3-1-1 for Boston but 2-2 for Denver.
  EXPECT_EQ(upcoming.Text(1, 1), "Boston (3-1-1) @ Denver (2-2)");
  EXPECT_EQ(A().UpcomingGameRows, (std::vector<long>{0, 4}));
  EXPECT_TRUE(A().RecentGamesBox.Visible);
  EXPECT_LE(A().RecentGamesBox.Right(), A().UpcomingGamesBox.Left);
}

TEST_F(GamesGridsTest, AClickOnAGameWithoutItsBoxFileSaysSoAndCreatesNothing) {
  Schedule.ScheduleGameCount = 0;
  AddGame(1, 1, 2, "P", "24-17");
  Schedule.ScheduleGames[1].BoxNumber = 5;
  Schedule.ScheduleGames[1].BoxFormatYear = 2005;
  // The row list is set directly instead of filling the grid: row 0 is the heading and row 1
  // stands for schedule record 1.
  A().RecentGameRows = {0, 1};
  RecentGamesGridClick(0);
  EXPECT_TRUE(test::Messages().log.empty()) << "the heading row does nothing";
  RecentGamesGridClick(1);
  // A fatal check, because back() on an empty log would be undefined behaviour.
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().title, "Unable to find box score file!");
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + "Box5.box"));
}

TEST_F(GamesGridsTest, ADoubleClickOnTheHeadingOrAClosedPreviewStartsNothing) {
  Schedule.ScheduleGameCount = 0;
  AddGame(2, 1, 2, "U", "");
  A().UpcomingGameRows = {0, 1};
  UpcomingGamesGridDblClick(0);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  UpcomingGamesGridDblClick(1);
  // The request is recorded although no window is registered under that name. Nothing sets
  // PlayNowChosen here, so the game is selected but no session starts.
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"FbUpcomingGamePreview"}));
  EXPECT_EQ(Game.SelectedScheduleGame, 1);
  EXPECT_NE(Session.GameSessionActive, "Y");
}

TEST_F(GamesGridsTest, PlayNowLaunchesTheGameAndACancelledSetUpEndsTheSession) {
  Schedule.ScheduleGameCount = 0;
  AddGame(2, 3, 4, "U", "");
  ASSERT_TRUE(SaveSchedule());
  A().UpcomingGameRows = {0, 1};
  // The first function runs when the window is opened, and the second tells whether it is shown.
  // This one acts as a user choosing Play Now in the preview.
  RegisterWindow("FbUpcomingGamePreview", {[] { GameSetup.PlayNowChosen = 1; }, [] { return false; }});
  bool sessionDuringSetUp = false;
  // Reads the session flag while the set-up is open, because by the time the click returns the
  // cancel has already put it back to "N".
  RegisterWindow("GAMESETUP", {[&] {
                                 sessionDuringSetUp = Session.GameSessionActive == "Y";
                                 Game.GameSetupCancelled = 1;
                               },
                               [] { return false; }});
  UpcomingGamesGridDblClick(1);
  const std::vector<std::string> asked = OpenedWindowRequests();
  // The GAMESETUP handler refers to a local variable of this test, so it must be unregistered
  // before the test returns.
  ClearRegisteredWindows();
  EXPECT_EQ(asked, (std::vector<std::string>{"FbUpcomingGamePreview", "GAMESETUP"}));
  EXPECT_TRUE(sessionDuringSetUp);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(League.SlotTeamNumber[1], 3) << "the visitor in slot 1";
  EXPECT_EQ(League.SlotTeamNumber[2], 4);
  EXPECT_EQ(Game.ScheduledGame, "Y");
  EXPECT_EQ(Session.GameType, "L");
}

// Play Now of a game with a team too short to fill a lineup names that team before the set-up;
// a game of two full teams says nothing of the kind.
TEST_F(GamesGridsTest, PlayNowNamesATeamTooShortToFillALineup) {
  // The full team has to go first: the cut is saved to team 4's file and would still be there in
  // the next round.
  for (const bool cut : {false, true}) {
    if (cut) {
      test::LoadTeamInto(4, 1);
      // Counts only the players who belong to team 4. The first six keep their team number and the
      // rest get 0, which leaves the six able players named in the message.
      int kept = 0;
      for (int p = 1; p <= RosterSize; ++p) {
        PlayerIdentity& id = League.SlotPlayerIds[1][p];
        if (id.TeamNumber == 4 && ++kept > 6) id.TeamNumber = 0;
      }
      test::SaveTeamFrom(4, 1);
    }
    // Reads the league again after the team file may have changed, so that the click works from
    // what was saved.
    LoadLeague();
    Schedule.ScheduleGameCount = 0;
    AddGame(2, 3, 4, "U", "");
    ASSERT_TRUE(SaveSchedule());
    A().UpcomingGameRows = {0, 1};
    RegisterWindow("FbUpcomingGamePreview", {[] { GameSetup.PlayNowChosen = 1; }, [] { return false; }});
    RegisterWindow("GAMESETUP", {[] { Game.GameSetupCancelled = 1; }, [] { return false; }});
    test::Messages().log.clear();
    UpcomingGamesGridDblClick(1);
    ClearRegisteredWindows();
    std::vector<std::string> told;
    for (const auto& m : test::Messages().log)
      if (m.title == TooShortTeamsTitle) told.push_back(m.text);
    if (!cut) {
      // The streamed front() is evaluated only when the check fails, that is when the list has an
      // entry, so an empty list is no problem here.
      EXPECT_TRUE(told.empty()) << told.front();
      continue;
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], Trim(League.TeamCityNames[4]) +
                           " (6 able players) has fewer players than a lineup needs (11): the places no player "
                           "fills are played by a stand-in.");
  }
}

TEST_F(GamesGridsTest, APlayoffGameLabelShowsTheStoredBoxTextUpToItsGameLine) {
  // A box file whose game information block is marked 99 keeps its text in records 1501 on.
  std::string box(2000 * 100, ' ');
  // Records are 100 bytes long and count from 1, so offset 140000 is the first byte of record
  // 1401, while the text at record 1501 starts at offset 150000.
  box[14 * 10000] = static_cast<char>(99);
  auto put = [&](int record, const std::string& line) { box.replace((record - 1) * 100, line.size(), line); };
  put(1501, "Boston 24 at Denver 17");
  put(1502, "Second line");
  // A line starting with "Game" ends the text and is itself left out. Record 1504 is filled to
  // show that reading does not go on after it.
  put(1503, "Game notes follow");
  put(1504, "Not shown");
  test::WriteHostFile("tolvenmark-data/football/Seasons/Fixture League/BOX44.box", box);
  A().StandingsLinkKind[2] = StandingsLinkPlayoffGame;
  A().StandingsLinkTarget[2] = 44;
  StandingsSlabClick(2);
  const auto report = ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT");
  ASSERT_TRUE(report);
  EXPECT_NE(report->find("Boston 24 at Denver 17"), std::string::npos);
  EXPECT_NE(report->find("Second line"), std::string::npos);
  EXPECT_EQ(report->find("Game notes"), std::string::npos) << "the text ends before its game line";
  EXPECT_EQ(report->find("Not shown"), std::string::npos);
  EXPECT_EQ(Report.ReportKind, "BOXSCORE");
}

TEST_F(GamesGridsTest, ATeamLabelOpensItsRosterButNotDuringAGame) {
  UseDivisions({1}, 2);
  Draw();
  Session.GameSessionActive = "Y";
  // With one division, labels 1-6 are the heading, 7-12 team 1's row and 13-18 team 2's row. Label
  // 7 would open a roster if no game were running, and label 13 does so below.
  StandingsSlabClick(7);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  Session.GameSessionActive = "N";
  StandingsSlabClick(1);
  EXPECT_TRUE(OpenedWindowRequests().empty()) << "a heading opens nothing";
  StandingsSlabClick(13);
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"ROSTERFORM"}));
  EXPECT_EQ(League.SlotTeamNumber[1], 2);
  EXPECT_EQ(Game.WindowCallerContext, "ROSTER");
}

class StandingsTextTest : public test::LeagueFixture {
 protected:
  // Changes a team's stored record by way of slot 1: load, set, save. Whatever team was in slot 1
  // before is replaced.
  static void SetRecord(int team, int wins, int losses) {
    test::LoadTeamInto(team, 1);
    League.SlotTeam[1].Wins = static_cast<uint8_t>(wins);
    League.SlotTeam[1].Losses = static_cast<uint8_t>(losses);
    test::SaveTeamFrom(team, 1);
  }
  // The mark of division 1's first team line after a run.
  static std::string LeaderMark() {
    // Writing i + 1 < size() keeps lines[i + 1] in range and also holds for an empty list, where
    // size() - 1 would wrap round. The "?" result tells a missing heading from a blank mark.
    const auto& lines = A().StandingsLines;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].find(" W  L  T Pts Opp") != std::string::npos) return lines[i + 1].substr(0, 2);
    return "?";
  }
};

TEST_F(StandingsTextTest, ALeaderIsMarkedOnceNoRivalCanReachHim) {
  SetRecord(1, 10, 2);
  SetRecord(3, 0, 12);
  SetRecord(4, 0, 12);
  Schedule.ScheduleGameCount = 0;
  // Three unplayed games between teams 2 and 3 give the rival, team 2, at most three more wins.
  for (int k = 0; k < 3; ++k) {
    const long i = ++Schedule.ScheduleGameCount;
    Schedule.ScheduleGames[i] = ScheduleGame{};
    Schedule.ScheduleGames[i].Status = "U";
    Schedule.ScheduleGames[i].Week = 13;
    Schedule.ScheduleGames[i].VisitorTeam = 2;
    Schedule.ScheduleGames[i].HomeTeam = 3;
  }
  ASSERT_TRUE(SaveSchedule());
  struct Case {
    int rivalWins, rivalLosses;
    const char* mark;
  };
  // The leader has 10 wins. A rival at 6-6 can still get to 9, so the leader is marked; one at 7-5
  // can get to 10 and draw level, so he is not.
  for (const Case& c : {Case{6, 6, "x-"}, Case{7, 5, "  "}}) {
    SetRecord(2, c.rivalWins, c.rivalLosses);
    BuildMainMenuStandings();
    EXPECT_EQ(LeaderMark(), c.mark) << "rival at " << c.rivalWins << "-" << c.rivalLosses;
    // Emptied so that the next run's lines are the only ones LeaderMark() can find.
    A().StandingsLines.clear();
  }
  // The team line: mark, city in 18 characters, then the figures from column 22.
  BuildMainMenuStandings();
  std::string line;
  // Index 21 is column 22, and the length test keeps substr in range. Ten wins fill the
  // three-character W field as " 10", which picks out the leader's line. W, L and T are three
  // wide, Pts and Opp four.
  for (const std::string& l : A().StandingsLines)
    if (l.size() > 22 && l.substr(21, 3) == " 10") line = l;
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.substr(21), " 10  2  0   0   0");
}

}  // namespace
}  // namespace gv
