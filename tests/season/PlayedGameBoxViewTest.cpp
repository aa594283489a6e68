// The box view of a game the unattended run has just played: its "Scoring" section lists every
// scoring line the game wrote, and its play-by-play keeps both digits of each yard line.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/BoxView.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

void DrawSection(const std::string& section) {
  ReportWindow.WindowWidth = 14000 + ReportScrollBarWidth;
  ReportWindow.WindowHeight = 12000;
  ReportWindow.HeaderBandHeight = 1400;
  for (int i = 1; i <= BoxButtonCount; ++i)
    if (section == BoxButtonCaptions[i - 1]) ProgramSettings.BoxScoreViewButton = static_cast<uint8_t>(i);
  SetupBoxScore2014();
  DisplayBoxScore2014();
}

TEST(PlayedGameBoxView, TheScoringSectionListsEveryScoreAndThePlayByPlayKeepsTheYardLines) {
  test::WriteFixtureLeague(4);
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  LoadSchedule();
  SeedRandom(5);
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  ProgramSettings.BoxScoreLayout = "SIDEBYSIDE";
  LoadAutoplaySked();
  Game.CurrentScheduleWeek = 1;
  DisplaySked();
  ASSERT_GE(Schedule.WeekGridGames.size(), 2u);
  const long game = Schedule.WeekGridGames[1];
  AutoAutoplayGameBox(0);
  for (int i = 0; i < 50 && Session.AutoplayNextPending == "Y"; ++i) AutoplayStepTimerTick();
  ASSERT_EQ(Schedule.ScheduleGames[game].Status, "P");
  // The game's scoring lines are 2 onwards (the first is kept empty).
  const int scores = Game.ScoringLineCount - 1;
  ASSERT_GT(scores, 0) << "the seeded game has scores";

  ShowGameBoxScore(game);
  // The box text as the report window reads it from the report file.
  Report.ReportLineCount = static_cast<int>(Report.ReportLines.size());
  ASSERT_GT(Report.ReportLineCount, 50);
  DrawSection("Scoring");
  EXPECT_FALSE(BoxView.NotAvailable.Visible);
  EXPECT_EQ(BoxView.BoxLabelCount, 6 * scores);
  // The last row's score is the final score.
  const std::string final = std::to_string(Game.TeamScore[1]) + "-" + std::to_string(Game.TeamScore[2]);
  EXPECT_EQ(BoxView.Cells[static_cast<std::size_t>(BoxView.BoxLabelCount)].Caption, final);

  DrawSection("Play-By-Play");
  int spots = 0, twoDigits = 0;
  for (int k = 1; k <= BoxView.BoxLabelCount; ++k) {
    const std::string caption = Trim(BoxView.Cells[static_cast<std::size_t>(k)].Caption);
    if (caption.rfind("own ", 0) != 0 && caption.rfind("opp ", 0) != 0) continue;
    ++spots;
    const int line = static_cast<int>(Val(caption.substr(4)));
    EXPECT_EQ(Trim(caption.substr(4)), std::to_string(line)) << caption;
    EXPECT_GE(line, 1);
    EXPECT_LE(line, 49);
    twoDigits += line >= 10 ? 1 : 0;
  }
  EXPECT_GT(spots, 40);
  EXPECT_GT(twoDigits, spots / 2) << "most plays start between the 10s";
}

}  // namespace
}  // namespace gv
