// The scoreboard strip: the clock and its red last two minutes, the ball spot and the down
// and distance texts, the statistics lines, the dome's weather on the strip's own copies,
// the title's records, the layouts' places and the refresh that leaves the strip alone.
#include <gtest/gtest.h>

#include <string>

#include "display/scoreboard/Scoreboard.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "stats/TeamStatTables.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Each test starts from one fixed game and changes only what it checks. DisplayScoreboard reads
// the global game, league and settings state and writes its result to the form's controls and to
// ScoreboardView, so the tests set globals, draw and read controls back.
class Strip : public ::testing::Test {
 protected:
  // First and ten for side 1 with 70 yards to the goal, which is Dallas's own 30, and a full 15:00
  // in the first quarter. Tests that leave the ball alone rely on that 30.
  void SetUp() override {
    LoadGameForm();
    League.SlotTeam[1].LocationName = "Dallas";
    League.SlotTeam[1].Nickname = "Stars";
    League.SlotTeam[1].Abbreviation = "DAL";
    League.SlotTeam[2].LocationName = "New York";
    League.SlotTeam[2].Nickname = "Giants";
    League.SlotTeam[2].Abbreviation = "NYG";
    League.SlotTeam[1].SeasonYear = 2025;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 900;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 70;
    Game.PlayboxState = "OFFENSE";
    Game.GameTemperature = 65;
    Game.WindText = "12";
    Game.PrecipitationText = "NONE";
  }
  // The index picks the text: 3 is the clock, 4 the quarter, 5 the down and distance, 7 the ball
  // spot, 9 the drive, 10 side 1's timeouts, 12 to 14 side 1's statistics lines and 15 to 17 side
  // 2's.
  static const FormControl& L(int i) { return GameForm.At("ScoreboardLabel", i); }
};

TEST_F(Strip, ClockTextAndItsRedLastTwoMinutes) {
  // 125 seconds are 2 minutes and 5 seconds. Seconds are padded to two digits and minutes are not,
  // hence "2:05" but also "0:09".
  EXPECT_EQ(ScoreboardClock(125), "2:05");
  EXPECT_EQ(ScoreboardClock(900), "15:00");
  EXPECT_EQ(ScoreboardClock(9), "0:09");
  struct Case {
    int quarter, seconds;
    bool red;
  };
  // The limit is inclusive: 120 is red and 121 is not. It holds in quarters 2, 4 and 5 and down to
  // 0, while quarter 3 stays plain even with 5 seconds left.
  const Case cases[] = {{2, 120, true}, {4, 120, true}, {5, 120, true}, {2, 121, false}, {4, 121, false},
                        {1, 120, false}, {3, 120, false}, {3, 5, false},  {4, 0, true}};
  for (const Case& c : cases) {
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    DisplayScoreboard();
    // Red is the low byte of these colour values, so 0x0000FF is pure red. Comparing the match
    // with c.red also demands some other colour in the plain cases, which shows the colour is put
    // back after a red draw.
    EXPECT_EQ(L(3).ForeColor == 0x0000FF, c.red) << c.quarter << " " << c.seconds;
    EXPECT_EQ(ScoreboardClockRed(c.quarter, c.seconds), c.red);
  }
}

// After the final whistle the game's period count has moved on to a period never played; the
// strip keeps showing the last period played, its clock run out.
TEST_F(Strip, AfterTheGameTheQuarterAndClockAreThoseOfTheLastPeriodPlayed) {
  // These lengths are what a full clock is judged by: 900 seconds for a quarter and 600 for an
  // overtime.
  LeagueRules.QuarterMinutes = 15;
  LeagueRules.OvertimeLength = 10;
  struct Case {
    const char* what;
    const char* over;
    int quarter, seconds, college;
    const char* shownQuarter;
    const char* shownClock;
  };
  // Once the game is over, a full clock (900 or 600 here) marks a period that was never played, so
  // the strip goes back one quarter and shows 0:00. A started clock such as 312 or 899 belongs to
  // the period in which the game ended and stays. College overtime keeps its quarter and clock
  // even at 600.
  const Case cases[] = {
      {"fourth quarter running", "N", 4, 35, 0, "4", "0:35"},
      {"overtime just begun", "N", 5, 900, 0, "5", "15:00"},
      {"over at the end of regulation", "Y", 5, 900, 0, "4", "0:00"},
      {"over at the end of an overtime period", "Y", 6, 900, 0, "5", "0:00"},
      {"tied, no overtime wanted", "Y", 5, 600, 0, "4", "0:00"},
      {"over by a score in overtime", "Y", 5, 312, 0, "5", "5:12"},
      {"over a second before the end", "Y", 5, 899, 0, "5", "14:59"},
      {"over in a college overtime", "Y", 5, 600, 1, "5", "10:00"},
  };
  for (const Case& c : cases) {
    Game.GameOver = c.over;
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    Game.CollegeStyleOvertime = c.college;
    DisplayScoreboard();
    EXPECT_EQ(L(4).Caption, c.shownQuarter) << c.what;
    EXPECT_EQ(L(3).Caption, c.shownClock) << c.what;
  }
}

TEST_F(Strip, BallSpotByHalfOfTheFieldAndPlayState) {
  struct Case {
    int yardsToGoal;
    const char* state;
    const char* caption;
    bool shown;
  };
  // The distance runs to the goal the offence attacks: 30 lies in New York's half, and 70 gives
  // 100 - 70 = 30 in Dallas's. Midfield names no team, which leaves two spaces. At a kickoff the
  // teams swap, so 70 reads "NYG 30", and the label is hidden although its caption is written.
  const Case cases[] = {{30, "OFFENSE", "Ball: NYG 30", true}, {70, "OFFENSE", "Ball: DAL 30", true},
                        {50, "OFFENSE", "Ball:  50", true},    {0, "OFFENSE", "Ball: Goal", true},
                        {99, "DEFENSE", "Ball: DAL 1", true},  {101, "OFFENSE", "", false},
                        {70, "KICKOFF", "Ball: NYG 30", false}, {65, "PUNT", "Ball: DAL 35", true}};
  for (const Case& c : cases) {
    Game.YardsToGoal = static_cast<int16_t>(c.yardsToGoal);
    Game.PlayboxState = c.state;
    DisplayScoreboard();
    EXPECT_EQ(L(7).Caption, c.caption) << c.yardsToGoal << " " << c.state;
    EXPECT_EQ(L(7).Visible, c.shown) << c.yardsToGoal << " " << c.state;
  }
  // A side without an abbreviation falls back to a generic word, here "Def" for the defence's
  // half.
  EXPECT_EQ(BallSpotText(30, "DAL", "", "OFFENSE"), "Ball: Def 30");
  // Both ends of the range, 0 and 100, read as the goal.
  EXPECT_EQ(BallSpotText(100, "DAL", "NYG", "OFFENSE"), "Ball: Goal");
}

TEST_F(Strip, DownAndDistance) {
  EXPECT_EQ(DownAndDistanceText(3, 0, 40, "OFFENSE"), "3rd-inches");
  EXPECT_EQ(DownAndDistanceText(1, 8, 8, "OFFENSE"), "1st-goal");
  // Ten to go with only 9 yards of field left is also goal to go: the distance need only reach the
  // goal line, not equal it.
  EXPECT_EQ(DownAndDistanceText(1, 10, 9, "OFFENSE"), "1st-goal");
  EXPECT_EQ(DownAndDistanceText(2, 7, 40, "DEFENSE"), "2nd-7");
  EXPECT_EQ(DownAndDistanceText(1, 10, 40, "EXTRAPOINT"), "");
  Game.CurrentDown = 3;
  Game.YardsToGo = 0;
  DisplayScoreboard();
  EXPECT_EQ(L(5).Caption, "3rd-inches");
  EXPECT_TRUE(L(5).Visible);
}

TEST_F(Strip, ExpandedStatisticsLines) {
  ProgramSettings.ScoreboardStats = 2;
  TeamStats.TeamPassCompletions[1] = 12;
  TeamStats.TeamPassAttempts[1] = 20;
  TeamStats.TeamPassingYards[1] = 150;
  TeamStats.TeamInterceptionsThrown[1] = 2;
  TeamStats.TeamPassingTouchdowns[1] = 1;
  TeamStats.TeamRushingAttempts[1] = 10;
  TeamStats.TeamRushingYards[1] = 45;
  TeamStats.TeamRushingTouchdowns[1] = 2;
  Game.TeamSackYardsLost[1] = 10;
  Game.TeamPenalties[1] = 3;
  Game.TeamPenaltyYards[1] = 25;
  Game.TeamTurnovers[1] = 1;
  DisplayScoreboard();
  // 45 yards on 10 rushes average 4.5.
  EXPECT_EQ(L(12).Caption, "  Rushing  10/45  4.5  2 Td  ");
  // A count of one is left out, so one touchdown is just "Td" while two interceptions are "2 Int".
  EXPECT_EQ(L(13).Caption, "  Passing  12/20  150 Yds  2 Int  Td  ");
  // Net is 150 passing + 45 rushing - 10 lost to sacks = 185.
  EXPECT_EQ(L(14).Caption, "  Net  185   Pen 3/25   TO 1  ");
  // Without attempts there is no average to divide out, and zero touchdowns add nothing to the
  // line.
  EXPECT_EQ(L(15).Caption, "  Rushing  0/0  ");
  for (int i = 12; i <= 17; ++i) EXPECT_TRUE(L(i).Visible) << i;
  // This setting puts attempts before completions, turning 12/20 into 20/12.
  ProgramSettings.PassingColumnOrder = 1;
  TeamStats.TeamInterceptionsThrown[1] = 1;
  DisplayScoreboard();
  EXPECT_EQ(L(13).Caption, "  Passing  20/12  150 Yds  Int  Td  ");
  // The side's three lines share one width; side 2's take the widest of all six.
  EXPECT_EQ(L(12).Width, L(14).Width);
  EXPECT_GE(L(15).Width, L(12).Width);
}

TEST_F(Strip, BasicAndClassicShowTheOneLineSummary) {
  TeamStats.TeamRushingYards[2] = 40;
  TeamStats.TeamPassingYards[2] = 100;
  Game.TeamSackYardsLost[2] = 7;
  ProgramSettings.ScoreboardStats = 1;
  DisplayScoreboard();
  // In this mode only the last of the side's three labels is used, so the other two must be
  // hidden.
  EXPECT_FALSE(L(15).Visible);
  EXPECT_FALSE(L(16).Visible);
  EXPECT_TRUE(L(17).Visible);
  // Sack yards come off the passing figure: 100 - 7 = 93, and 40 + 93 = 133 net.
  EXPECT_EQ(L(17).Caption, "  Run 40   Pass 93   Net 133  ");
  ProgramSettings.ScoreboardStats = 0;
  // With the statistics setting at 0 the summary depends on the layout: layout 1 shows it and
  // layout 0 hides it.
  ProgramSettings.ScoreBoardDisplay = 1;
  DisplayScoreboard();
  EXPECT_TRUE(L(17).Visible);
  EXPECT_EQ(L(17).Caption, "  Run 40   Pass 93   Net 133  ");
  ProgramSettings.ScoreBoardDisplay = 0;
  DisplayScoreboard();
  EXPECT_FALSE(L(17).Visible);
}

TEST_F(Strip, DomeClearsWindAndSkyOnTheStripsCopiesOnly) {
  Game.WindText = "Dome";
  Game.PrecipitationText = "Dome";
  Game.GamePark.Surface = 1;
  ProgramSettings.WeatherIcon = 1;
  DisplayScoreboard();
  // The game's own texts must survive the draw, since the strip blanks the dome wording for its
  // display alone.
  EXPECT_EQ(Game.WindText, "Dome");
  EXPECT_EQ(Game.PrecipitationText, "Dome");
  // \xB0 is the single-byte degree sign, not UTF-8. The empty sky text leaves its separating
  // spaces behind.
  EXPECT_EQ(ScoreboardView.WeatherText, "65\xB0 " "   No Wind");
  EXPECT_EQ(GameForm.At("WindLabel").Caption, "");
  EXPECT_FALSE(GameForm.At("WeatherImage").Visible);
  EXPECT_FALSE(GameForm.At("WindLabel").Visible);
  EXPECT_EQ(ScoreboardView.YardLineNumber, 30);
}

TEST_F(Strip, WindPhraseArrowAndWeatherPicture) {
  ProgramSettings.WeatherIcon = 1;
  Game.GamePark.Surface = 3;
  Game.WeatherImageIndex = 4;
  Game.WindDirection = "+";
  DisplayScoreboard();
  // "NONE" for precipitation reads as "Clear", and "+" gives both the phrase for a following wind
  // and the ">" mark.
  EXPECT_EQ(ScoreboardView.WeatherText, "65\xB0 Clear   Dallas With The Wind: 12 mph");
  EXPECT_EQ(GameForm.At("WindLabel").Caption, ">12");
  EXPECT_TRUE(GameForm.At("WeatherImage").Visible);
  Game.PlayboxState = "KICKOFF";
  Game.WindDirection = "-";
  Game.CrossWind = 1;
  DisplayScoreboard();
  // Side 1 is still the offence, yet at a kickoff the wind phrase names the other team as the
  // kicker. A cross wind changes only the label's mark to "x"; the phrase still follows the "-"
  // direction.
  EXPECT_EQ(ScoreboardView.WeatherText, "65\xB0 Clear   New York Kicking Into The Wind: 12 mph");
  EXPECT_EQ(GameForm.At("WindLabel").Caption, "x12");
  Game.WeatherImageIndex = 10;
  DisplayScoreboard();
  EXPECT_FALSE(GameForm.At("WeatherImage").Visible);
}

TEST_F(Strip, TitleWithRecordsOnlyForLeagueGames) {
  Session.GameType = "L";
  League.SlotTeam[1].Wins = 3;
  League.SlotTeam[1].Losses = 2;
  League.SlotTeam[1].Ties = 1;
  DisplayScoreboard();
  // rfind with position 0 can match only at the start, so this checks a prefix and leaves the rest
  // of the title open. The record reads wins, losses, ties.
  EXPECT_EQ(ScoreboardView.WindowTitle.rfind("2025 Dallas (3-2-1)  vs  New York        65", 0), 0u)
      << ScoreboardView.WindowTitle;
  // The 3-2-1 record is still set, so its absence from the title comes from the game type alone.
  Session.GameType = "E";
  Session.PlayoffGame = "Y";
  DisplayScoreboard();
  EXPECT_EQ(ScoreboardView.WindowTitle.rfind("Playoff Game: 2025 Dallas vs  New York", 0), 0u)
      << ScoreboardView.WindowTitle;
}

TEST_F(Strip, StandardLayoutKeepsTeamsQuarterAndClockApart) {
  for (int layout = 0; layout <= 3; ++layout) {
    ProgramSettings.ScoreBoardDisplay = static_cast<uint8_t>(layout);
    DisplayScoreboard();
    if (layout == 0) {
      // Left + Width is a label's right edge. Each may touch but not pass the next one's left, in
      // the order side 1, quarter, clock, side 2.
      EXPECT_LE(L(1).Left + L(1).Width, L(4).Left);
      EXPECT_LE(L(4).Left + L(4).Width, L(3).Left);
      EXPECT_LE(L(3).Left + L(3).Width, L(2).Left);
      EXPECT_TRUE(L(21).Visible);
    }
    if (layout == 1 || layout == 3) {
      EXPECT_FALSE(L(21).Visible);
      // These two layouts write the score into the team's own label.
      EXPECT_EQ(L(1).Caption, "Dallas 0");
    }
  }
}

TEST_F(Strip, TimeoutsWithChallengesAndTheDrive) {
  Game.TimeoutsLeft[1] = 2;
  Game.ChallengesLeft[1] = 1;
  LeagueRules.ReplayChallenges = 2;
  Game.DrivePlays = 5;
  Game.DriveYards = 42;
  Game.DriveSecondsElapsed = 190;
  DisplayScoreboard();
  EXPECT_EQ(L(10).Caption, "TOL: 2  Ch: 1");
  EXPECT_EQ(L(10).ToolTip, " Timeouts: 2, Challenges: 1   ");
  // Five plays for 42 yards; 190 seconds are 3:10.
  EXPECT_EQ(L(9).Caption, " Drive: 5-42   3:10 ");
  EXPECT_TRUE(L(9).Visible);
  Game.PlayboxState = "KICKOFF";
  DisplayScoreboard();
  EXPECT_FALSE(L(9).Visible);
}

TEST_F(Strip, PanelRefreshLeavesTheStripAndHiddenWindowDrawsNothing) {
  GameWindow.PanelRefreshOnly = 1;
  DisplayScoreboard();
  // The clock is still blank because the refresh returned before writing it.
  EXPECT_EQ(L(3).Caption, "");
  GameWindow.PanelRefreshOnly = 0;
  GameWindow.GameFormShown = false;
  Engine.DisplayScoreboard();
  EXPECT_EQ(L(3).Caption, "");
  GameWindow.GameFormShown = true;
  // The same call now fills the clock, so the blank caption above came from the hidden window and
  // not from an idle hook.
  Engine.DisplayScoreboard();
  EXPECT_EQ(L(3).Caption, "15:00");
}

}  // namespace
}  // namespace gv
