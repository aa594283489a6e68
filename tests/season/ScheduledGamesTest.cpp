// The scheduled-games window's week, grids, standings, clicks and menus, without a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "platform/WindowOpener.h"
#include "season/AutoplayLayout.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/LeaderBoards.h"
#include "support/TestSupport.h"
#include "SeasonTestLeague.h"

namespace gv {
namespace {

using test::AddGame;
using test::Messages;

class ScheduledGames : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<test::SeasonTeam> teams;
    for (int t = 1; t <= 48; ++t) teams.push_back({t, "Team " + std::to_string(100 + t)});
    teams[0].w = 9;  // team 1: 9-3-1
    teams[0].l = 3;
    teams[0].t = 1;
    teams[1].w = 9;  // team 2: 9-4
    teams[1].l = 4;
    test::WriteSeasonLeague(teams);
    LoadAutoplaySked();
  }
  std::string Cell(int row, int col) { return Season.ScheduleGrid.Text(row, col); }
};

TEST_F(ScheduledGames, OpensAtTheFirstWeekWithAnUnplayedGameOrAtTheLastWeek) {
  AddGame(1, 1, 2, "P");
  AddGame(2, 3, 4, "P");
  AddGame(3, 5, 6, "U");
  AddGame(4, 7, 8, "U");
  ActivateAutoplaySked();
  EXPECT_EQ(Game.CurrentScheduleWeek, 3);
  Schedule.ScheduleGames[3].Status = "P";
  Schedule.ScheduleGames[4].Status = "P";
  EXPECT_EQ(OpeningScheduleWeek(), 4);
  Schedule.ScheduleGames[2].Status = "N";
  EXPECT_EQ(OpeningScheduleWeek(), 2);
}

TEST_F(ScheduledGames, TheActivationAfterAnOpenedWindowIsSkipped) {
  AddGame(3, 5, 6, "U");
  ActivateAutoplaySked();
  Game.CurrentScheduleWeek = 7;
  Season.SkipActivate = 1;
  ActivateAutoplaySked();
  EXPECT_EQ(Game.CurrentScheduleWeek, 7);
  EXPECT_EQ(Season.SkipActivate, 0);
}

TEST_F(ScheduledGames, ScrollMaximumByGamesInTheWeek) {
  const std::pair<int, int> cases[] = {{0, 0}, {16, 0}, {17, 1}, {20, 1}, {21, 2}};
  for (const auto& [games, maximum] : cases) {
    Schedule.ScheduleGameCount = 0;
    for (int g = 0; g < games; ++g) AddGame(1, 1 + g % 24, 25 + g % 24);
    Game.CurrentScheduleWeek = 1;
    DisplaySked();
    EXPECT_EQ(Season.ScrollMax, maximum) << games;
    EXPECT_EQ(Season.ScheduleGrid.Rows(), games + 1);
  }
}

TEST_F(ScheduledGames, GridRowsShowStatusDayTeamsCoachesAndOrderByDayAndTimeZone) {
  League.TeamMiscRecords[4].TimeZone = 3;
  League.TeamMiscRecords[6].TimeZone = 0;
  AddGame(1, 3, 4, "U", 1);               // Sunday, Pacific home team
  AddGame(1, 5, 6, "N", 1);               // Sunday, Eastern home team
  AddGame(1, 1, 2, "P", 5, "24-17");      // Thursday
  ActivateAutoplaySked();
  const char* heads[] = {"    Status", "Day", "Visitor", "", "Home", "", "Rushing", "Receiving", "Passing", "Misc"};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(Cell(0, c), heads[c]);
  EXPECT_EQ(Schedule.WeekGridGames, (std::vector<long>{0, 3, 2, 1}));
  EXPECT_EQ(Cell(1, 0), "   24-17");
  EXPECT_EQ(Cell(1, 1), "Thursday");
  EXPECT_EQ(Cell(2, 0), "Play Next");
  EXPECT_EQ(Cell(3, 0), "Unplayed");
  EXPECT_EQ(Cell(3, 2), "Team 103 0-0");
  EXPECT_EQ(Cell(3, 3), "C");
  EXPECT_EQ(Season.WeekLabel, "Week: 1");
  EXPECT_EQ(Season.PlayWeekCaption, "Play Week 1");
  EXPECT_EQ(Season.PlayThroughCaption, "Play Through Week 1");
}

// The week's rows: day by day from Thursday to Wednesday (a game without a weekday, or with
// one past Wednesday's code, counts as Sunday from then on), within a day by the home team's
// time-zone group (a zone past the last group counts as the first from then on), and within
// a group by schedule index; games of other weeks, of an unlisted status or without both
// teams are left out.
TEST_F(ScheduledGames, WeekRowsFollowTheDayThenTheHomeTimeZoneThenTheScheduleIndex) {
  const uint8_t zones[] = {0, 4, 1, 7, 3, 0, 2, 5, 0, 1};  // home teams 11 to 20
  for (int k = 0; k < 10; ++k) League.TeamMiscRecords[11 + k].TimeZone = zones[k];
  struct Entry {
    int week, visitor, home;
    const char* status;
    uint8_t weekday;
  };
  const Entry games[] = {
      {2, 1, 11, "U", 1},  {2, 2, 12, "P", 5},  {2, 3, 13, "N", 1},  {1, 4, 14, "U", 1},  {2, 5, 14, "U", 0},
      {2, 6, 15, "U", 9},  {2, 7, 16, "X", 1},  {2, 8, 17, "U", 4},  {2, 0, 18, "U", 0},  {2, 9, 18, "U", 7},
      {2, 10, 19, "P", 1}, {2, 21, 20, "U", 6}, {2, 22, 11, "U", 5}, {3, 23, 17, "U", 8}, {2, 24, 13, "U", 1},
      {2, 25, 12, "N", 2}, {2, 26, 15, "U", 3}, {2, 27, 17, "U", 1}, {2, 28, 19, "U", 1}, {2, 29, 14, "P", 7}};
  for (const Entry& g : games) AddGame(g.week, g.visitor, g.home, g.status, g.weekday);
  Game.CurrentScheduleWeek = 2;
  DisplaySked();
  // Thursday (5): 13 (zone 0), 2 (4). Friday: 12. Saturday: 10 and 20 (zone 7 and 5 count as
  // 0). Sunday (1, and 0 and 9): 1, 5, 11, 19 (zone 0), 3, 15 (1), 18 (2), 6 (3). Monday: 16.
  // Tuesday: 17. Wednesday: 8.
  const std::vector<long> expected = {0, 13, 2, 12, 10, 20, 1, 5, 11, 19, 3, 15, 18, 6, 16, 17, 8};
  EXPECT_EQ(Schedule.WeekGridGames, expected);
  // The same as the rule read literally: every day, every group, every game.
  std::vector<long> byRule = {0};
  const int dayOrder[] = {5, 6, 7, 0, 1, 2, 3, 4};
  for (const int day : dayOrder)
    for (int zone = 0; zone < 5; ++zone)
      for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
        const Entry& g = games[i - 1];
        const int weekday = g.weekday == 0 || g.weekday > 7 ? 1 : g.weekday;
        const int z = zones[g.home - 11] > 4 ? 0 : zones[g.home - 11];
        const std::string status = g.status;
        if (g.week == 2 && g.visitor != 0 && weekday == day && z == zone &&
            (status == "U" || status == "P" || status == "N"))
          byRule.push_back(i);
      }
  EXPECT_EQ(Schedule.WeekGridGames, byRule);
  EXPECT_EQ(Season.ScheduleGrid.Rows(), static_cast<int>(byRule.size()));
  // The codes out of range are put right, in the schedule and the team's record.
  EXPECT_EQ(Schedule.ScheduleGames[5].Weekday, 1);
  EXPECT_EQ(Schedule.ScheduleGames[6].Weekday, 1);
  EXPECT_EQ(Schedule.ScheduleGames[14].Weekday, 1);  // week 3 too
  EXPECT_EQ(Schedule.ScheduleGames[9].Weekday, 0);   // no visitor: left as it was
  EXPECT_EQ(League.TeamMiscRecords[14].TimeZone, 0);
  EXPECT_EQ(League.TeamMiscRecords[18].TimeZone, 0);
  EXPECT_EQ(League.TeamMiscRecords[12].TimeZone, 4);
}

// The boxes of the week's games are drawn and every box after them is hidden, however many
// an earlier week showed.
TEST_F(ScheduledGames, BoxesPastTheWeeksGamesAreHidden) {
  for (int g = 0; g < 20; ++g) AddGame(1, 1 + g, 21 + g);
  for (int g = 0; g < 3; ++g) AddGame(2, 1 + g, 21 + g);
  Game.CurrentScheduleWeek = 1;
  DisplaySked();
  for (int box = 0; box < 20; ++box) ASSERT_TRUE(AutoplaySked.Controls.At("GameShape", box).Visible) << box;
  for (int box = 0; box <= LastGamePanel; ++box) AutoplaySked.Controls.At("GameLabel", box).Visible = true;
  Game.CurrentScheduleWeek = 2;
  DisplaySked();
  for (int box = 0; box <= LastGamePanel; ++box) {
    const ControlModel& controls = AutoplaySked.Controls;
    EXPECT_EQ(controls.Find("GameShape", box) != nullptr && controls.Find("GameShape", box)->Visible, box < 3) << box;
    if (box >= 3) EXPECT_FALSE(controls.Find("GameLabel", box)->Visible) << box;
  }
}

TEST_F(ScheduledGames, StatusColumnMarksAndUnmarksAndRefusesAPlayedGame) {
  AddGame(1, 1, 2, "U");
  AddGame(1, 3, 4, "P", 1, "10-3");
  ActivateAutoplaySked();
  AutoplayGridClick(1, 0);
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "N");
  EXPECT_EQ(Cell(1, 0), "Play Next");
  AutoplayGridClick(1, 0);
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "U");
  EXPECT_EQ(Cell(1, 0), "Unplayed");
  AutoplayGridClick(2, 0);
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "This game has already been played!");
  EXPECT_EQ(Messages().log[0].title, "Game Played");
  EXPECT_EQ(Schedule.ScheduleGames[2].Status, "P");
}

TEST_F(ScheduledGames, CoachColumnsToggleForUnplayedGamesOnly) {
  AddGame(1, 1, 2, "U");
  AddGame(1, 3, 4, "P", 1, "10-3");
  ActivateAutoplaySked();
  AutoplayGridClick(1, 3);
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorCoach, "H");
  EXPECT_EQ(Cell(1, 3), "H");
  AutoplayGridClick(1, 5);
  EXPECT_EQ(Schedule.ScheduleGames[1].HomeCoach, "H");
  AutoplayGridClick(2, 3);
  EXPECT_EQ(Schedule.ScheduleGames[2].VisitorCoach, "C");
}

TEST_F(ScheduledGames, BoxScoreViewNeedsAPlayedGameWithABoxFile) {
  AddGame(1, 1, 2, "P", 1, "10-3");
  AddGame(1, 3, 4, "U");
  ActivateAutoplaySked();
  AutoplayGridClick(2, 7);
  EXPECT_EQ(Messages().log.back().text, "This game has not been played!");
  AutoplayGridClick(1, 7);
  EXPECT_EQ(Messages().log.back().text, "Unable to find box score file!");
  EXPECT_EQ(Messages().log.back().title, "Unable to find box score file!");
  Schedule.ScheduleGames[1].BoxNumber = 12;
  GameBoxClick(0);
  EXPECT_NE(Messages().log.back().text.find("BOX12.BOX"), std::string::npos);
  LeagueRules.TenMinuteTicker = "Y";
  AutoplayGridClick(1, 7);
  EXPECT_EQ(Messages().log.back().text, "Box scores may not be viewed when using the ten minute ticker!");
}

TEST_F(ScheduledGames, BoxScoreViewWritesTheStoredBoxTextUpToTheGameLines) {
  AddGame(1, 1, 2, "P", 1, "10-3");
  Schedule.ScheduleGames[1].BoxNumber = 7;
  Schedule.ScheduleGames[1].BoxFormatYear = 2010;
  // The current layout: the format mark first in record 15 (10,000 bytes a record), the box
  // text from record 1501 (100 bytes a record).
  std::string box(2000 * 100, ' ');
  box[14 * 10000] = 99;
  const char* lines[] = {"Team 101 at Team 102", "Final 10 - 3", "GAME INFORMATION", "after"};
  for (int k = 0; k < 4; ++k) box.replace(static_cast<std::size_t>(1500 + k) * 100, std::string(lines[k]).size(), lines[k]);
  ASSERT_TRUE(WriteFileBytes(std::string(test::SeasonTestFolder) + "BOX7.BOX", box));
  ActivateAutoplaySked();
  AutoplayGridClick(1, 6);
  EXPECT_EQ(Schedule.ScheduleGames[1].BoxFormatYear, 2005);
  EXPECT_EQ(Report.ReportKind, "BOXSCORE");
  EXPECT_EQ(Season.SkipActivate, 1);
  const auto text = ReadFileBytes(std::string(test::SeasonTestFolder) + "TEMPGRV.TXT");
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("Final 10 - 3"), std::string::npos);
  EXPECT_EQ(text->find("GAME INFORMATION"), std::string::npos);
}

TEST_F(ScheduledGames, BeforeNineteenSeventyTwoTiesAreLeftOutOfTheStandings) {
  LeagueRules.RulesYear = 1971;
  ActivateAutoplaySked();
  // 9-3-1: 9 + 1000 x 9 / 12 = 759; 9-4: 9 + 1000 x 9 / 13 = 701.3.
  EXPECT_EQ(Season.StandList[1].Text(1, 0), "  " + PadField("Team 101", 18));
  EXPECT_EQ(Season.StandList[1].Text(2, 0), "  " + PadField("Team 102", 18));
}

TEST_F(ScheduledGames, DayColumnOfTheHeadingOffersOnlyTheWeekdayTools) {
  AddGame(1, 1, 2, "U");
  ActivateAutoplaySked();
  long chosen = -1;
  RegisterWindow("FBWeekDayChoice", {[&] { chosen = Schedule.ScheduleGameIndex; }, nullptr});
  AutoplayGridClick(0, 1);
  ClearRegisteredWindows();
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(Season.SkipActivate, 1);
}

TEST_F(ScheduledGames, LeaderValuesInTenthsWholeNumbersOrHiddenUnderTheTicker) {
  EXPECT_EQ(LeaderValueText(5, 958), "95.8 ");
  EXPECT_EQ(LeaderValueText(0, 1204), "1204 ");
  EXPECT_EQ(LeaderValueText(16, 245), "24.5 ");
  EXPECT_EQ(LeaderValueText(19, 85), "85.0 ");
  Leaders.LeaderBoards.Values[LeaderEntry(1, 5)] = 958;
  Leaders.LeaderBoards.PlayerNames[LeaderEntry(1, 5)] = "Smith, Al";
  Leaders.LeaderBoards.TeamCodes[LeaderEntry(1, 5)] = "BOS";
  ActivateAutoplaySked();
  EXPECT_EQ(Season.LeaderGrids[5].Text(0, 0), "Pass Rating");
  EXPECT_EQ(Season.LeaderGrids[5].Text(1, 0), "Smith, Al");
  EXPECT_EQ(Season.LeaderGrids[5].Text(1, 1), "BOS");
  EXPECT_EQ(Season.LeaderGrids[5].Text(1, 2), "95.8 ");
  EXPECT_EQ(Season.LeaderGrids[5].Text(2, 0), "");
  LeagueRules.TenMinuteTicker = "Y";
  DisplaySked();
  EXPECT_EQ(Season.LeaderGrids[5].Text(1, 2), "*******************");
}

TEST_F(ScheduledGames, StandingsRankByPercentageAndWinsAndHideUnderTheTicker) {
  ActivateAutoplaySked();
  const GridData& left = Season.StandList[1];
  EXPECT_EQ(left.Text(0, 1), "   W");
  EXPECT_EQ(left.Text(1, 0), "  " + PadField("Team 101", 18));
  EXPECT_EQ(left.Text(1, 1), "9");
  EXPECT_EQ(left.Text(1, 3), "1");
  EXPECT_EQ(left.Text(2, 0), "  " + PadField("Team 102", 18));
  EXPECT_EQ(left.Text(3, 0), "  " + PadField("Team 103", 18));  // 0-0 teams keep number order
  EXPECT_EQ(left.Text(0, 4), "  " + LeagueTables.DivisionNames[2]);
  EXPECT_EQ(Season.StandList[2].Text(1, 0), "  " + PadField("Team 109", 18));  // division 4: 9-16
  LeagueRules.TenMinuteTicker = "Y";
  DisplayAutoplayStandings();
  EXPECT_EQ(left.Text(1, 1), "****");
  EXPECT_EQ(left.Text(1, 0), "  " + PadField("Team 101", 18));
}

TEST_F(ScheduledGames, ASeasonOfMoreThanFortyGamesShowsNoRecord) {
  RecordFile file(std::string(test::SeasonTestFolder) + TeamsFileName, TeamRecord::RecordLength);
  const std::pair<int, std::string> cases[] = {{40, "20"}, {41, "0"}};
  for (const auto& [games, wins] : cases) {
    TeamRecord r;
    r.LocationName = "Team 101";
    r.Wins = static_cast<uint8_t>(games / 2);
    r.Losses = static_cast<uint8_t>(games - games / 2);
    file.WriteRecord(1, r);
    file.Flush();
    Season.StandTabIndex = 0;
    DisplayAutoplayStandings();
    bool found = false;
    for (int row = 1; row < Season.StandList[1].Rows(); ++row)
      if (Season.StandList[1].Text(row, 0) == "  " + PadField("Team 101", 18)) {
        EXPECT_EQ(Season.StandList[1].Text(row, 1), wins) << games;
        found = true;
      }
    EXPECT_TRUE(found);
  }
}

TEST_F(ScheduledGames, StandingsTabsShowTheirDivisions) {
  ActivateAutoplaySked();
  AutoplayStandTabClick(1);
  EXPECT_EQ(Season.StandList[1].Rows(), 1);  // no team numbers above 48
  AutoplayStandTabClick(0);
  EXPECT_EQ(Season.StandList[1].Rows(), 9);
}

TEST_F(ScheduledGames, WeekButtonsStopAtOneAndFifty) {
  AddGame(1, 1, 2, "U");
  ActivateAutoplaySked();
  Season.PlayThroughWeekCt = 4;
  PreviousAutoplayWeek();
  EXPECT_EQ(Game.CurrentScheduleWeek, 1);
  EXPECT_EQ(Season.PlayThroughWeekCt, 0);
  NextAutoplayWeek();
  EXPECT_EQ(Season.WeekLabel, "Week: 2");
  Game.CurrentScheduleWeek = 50;
  NextAutoplayWeek();
  EXPECT_EQ(Game.CurrentScheduleWeek, 50);
}

TEST_F(ScheduledGames, CoachButtonOfABoxSavesTheSchedule) {
  AddGame(1, 1, 2, "U");
  ActivateAutoplaySked();
  GameCoachClick(0, 1);
  EXPECT_EQ(AutoplaySked.Controls.At("VisitorGameCoachCommand", 0).Caption, "H");
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorCoach, "H");
}

TEST_F(ScheduledGames, DayLabelOfAPlayedGameOnlyBeeps) {
  AddGame(1, 1, 2, "P", 1, "3-0");
  AddGame(1, 3, 4, "U", 1);
  ActivateAutoplaySked();
  ClearOpenedWindowRequests();
  DayLabelClick(0);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  DayLabelClick(1);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FBWeekDayChoice"});
  EXPECT_EQ(Season.SkipActivate, 1);
}

TEST_F(ScheduledGames, MenusBeepDuringAGameSessionAndSetCoachesAndTheTicker) {
  AddGame(1, 1, 2, "U");
  ASSERT_TRUE(SaveSchedule());
  ActivateAutoplaySked();
  Session.GameSessionActive = "Y";
  SetAllAutoplayCoaches("H");
  EXPECT_EQ(Schedule.ScheduleGames[1].HomeCoach, "C");
  Session.GameSessionActive = "N";
  SetAllAutoplayCoaches("H");
  EXPECT_EQ(Schedule.ScheduleGames[1].HomeCoach, "H");
  ToggleTenMinuteTicker();
  EXPECT_EQ(LeagueRules.TenMinuteTicker, "Y");
  EXPECT_TRUE(Season.TickerChecked);
  ChooseComputerSpeed("INSTANT");
  EXPECT_EQ(ProgramSettings.ComputerGameSpeed, "INSTANT");
}

}  // namespace
}  // namespace gv
