// The recent-plays panel: which log entries it lists and how wide, the team comparison's
// columns, the last play's narration and the internet host's wait; the highlight box's ticker
// refresh.
#include <gtest/gtest.h>

#include <string>

#include "session/SidePanels.h"
#include "display/SidePanelsRecentPlays.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/DisplayState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationDisplay.h"
#include "narration/PlayPresentation.h"
#include "stats/TeamStatTables.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A reference to the live panel, so each use reads what the latest display call wrote.
const std::vector<PanelLine>& Lines() { return SidePanels.RecentPlays.Lines; }

// 754 is 12 x 60 + 34. Seconds are padded to two digits, minutes are not, so 59 gives 0:59.
TEST(RecentPlaysClockText, MinutesAndTwoDigitSeconds) {
  EXPECT_EQ(RecentPlaysClockText(754), "12:34");
  EXPECT_EQ(RecentPlaysClockText(605), "10:05");
  EXPECT_EQ(RecentPlaysClockText(59), "0:59");
}

// The window is the last fifteen log entries, counted before the filter: entry 10 has no down and
// is dropped, but entry 5 does not move up to replace it.
TEST(RecentPlaysPanel, ListsTheLastFifteenEntriesWithADownOrKickoff) {
  ProgramSettings.PlayLogPrintStyle = 1;
  Game.PlayLogCount = 20;
  for (int n = 1; n <= 20; ++n) {
    // Entry 6 is the oldest in the window and a kickoff, entry 10 has an empty down, the rest are
    // ordinary plays.
    Game.PlayLog[n].DownAndDistance = n == 6 ? "KO" : n == 10 ? "" : "1-10";
    Game.PlayLog[n].Summary = "Play " + std::to_string(n);
    Game.PlayLog[n].OffenseCall = "Dive Right Strong Side Off";
    Game.PlayLog[n].Spot = n == 20 ? "own 27" : "opp  5";
    Game.PlayLog[n].Clock = n == 20 ? "14:39" : "9:05";
  }
  DisplayRecentPlaysPanel();
  // The columns are lined up by padding with spaces, which works only in a fixed-width font.
  EXPECT_EQ(SidePanels.RecentPlays.FontName, "Courier New");
  // Two blank lines, entries 6..20 less the timeout at 10, and a closing blank.
  ASSERT_EQ(Lines().size(), 2u + 14u + 1u);
  // Index 2 is entry 6, the first after the two blank lines.
  EXPECT_EQ(Lines()[2].Text.substr(0, 6), " KO   ");
  EXPECT_NE(Lines()[2].Text.find("Play 6 "), std::string::npos);
  EXPECT_EQ(Lines()[2].Text.size(), 86u);
  // The call is cut to 20 characters after one space.
  EXPECT_EQ(Lines()[2].Text.substr(44, 21), " Dive Right Strong Si");
  // The spot and the clock stand apart, the clock in the same column on every line.
  EXPECT_EQ(Lines()[15].Text.substr(0, 25), " 1-10 own 27 14:39 Play 2");
  // A four-character clock is padded to five so that the summary starts in the same place on both
  // lines.
  EXPECT_EQ(Lines()[2].Text.substr(6, 12), "opp  5 9:05 ");
  // The closing blank appears when plays are listed; the empty log in the next test ends after its
  // two blank lines.
  EXPECT_EQ(Lines().back().Text, "");
}

TEST(RecentPlaysPanel, EmptyLogPrintsOnlyTheBlankLines) {
  ProgramSettings.PlayLogPrintStyle = 1;
  DisplayRecentPlaysPanel();
  EXPECT_EQ(Lines().size(), 2u);
}

// The figures end at characters 17 and 23 of the line, under the two abbreviations.
TEST(RecentPlaysPanel, TeamComparisonColumns) {
  ProgramSettings.PlayLogPrintStyle = 2;
  League.SlotTeam[1].Abbreviation = "DAL";
  League.SlotTeam[2].Abbreviation = "NYG";
  // Possession is stored by team number and not by side, so side 1 must lead to row 3 and side 2
  // to row 4.
  League.SlotTeamNumber[1] = 3;
  League.SlotTeamNumber[2] = 4;
  // The two times come out as 30:05 and 29:55, from 1805 = 30 x 60 + 5 and 1795 = 29 x 60 + 55.
  League.TeamMiscRecords[3].TimeOfPossession[1] = 1805;
  League.TeamMiscRecords[4].TimeOfPossession[1] = 1795;
  Game.TeamPenalties[1] = 10;
  Game.TeamPenaltyYards[1] = 85;
  Game.TeamPenalties[2] = 3;
  Game.TeamPenaltyYards[2] = 25;
  TeamStats.TeamRushingYards[1] = 1234;  // longer than its column: the last digits stay
  TeamStats.TeamPassingYards[1] = 200;
  // Passing is shown net of sacks: 200 - 12 = 188.
  Game.TeamSackYardsLost[1] = 12;
  DisplayRecentPlaysPanel();
  ASSERT_EQ(Lines().size(), 12u);
  EXPECT_EQ(Lines()[2].Text, "              DAL   NYG");
  EXPECT_DOUBLE_EQ(Lines()[2].Left, 0);
  // The heading starts at the left edge and the first line under it is set in by 75.
  EXPECT_DOUBLE_EQ(Lines()[3].Left, 75);
  EXPECT_EQ(Lines()[4].Text, "Rushing       234     0");
  EXPECT_EQ(Lines()[5].Text, "Passing       188     0");
  EXPECT_EQ(Lines()[7].Text, "Penalties   10-85  3-25");
  EXPECT_EQ(Lines()[11].Text, "Possession  30:05 29:55");
}

// The narration is 19 history lines under three opening lines. Play 301 is beyond the plays kept,
// so the opening lines stand alone.
TEST(RecentPlaysPanel, LastPlayNarrationOnlyForKeptPlays) {
  ProgramSettings.PlayLogPrintStyle = 0;
  NarrationDisplay.NarrationHistory = [](int line, int play) {
    return "L" + std::to_string(line) + "P" + std::to_string(play);
  };
  Game.PlayCount = 7;
  DisplayRecentPlaysPanel();
  ASSERT_EQ(Lines().size(), 3u + 19u);
  EXPECT_EQ(Lines()[3].Text, " L1P7");
  EXPECT_EQ(Lines()[21].Text, " L19P7");
  Game.PlayCount = 301;
  DisplayRecentPlaysPanel();
  EXPECT_EQ(Lines().size(), 3u);
  // The history source is global, so the usual one goes back for the tests that follow.
  NarrationDisplay.NarrationHistory = ReviewedHistoryLine;
}

// Waiting takes precedence over the print style: style 2 would list the comparison, but one line
// is shown with the button, and the play clock is hidden.
TEST(RecentPlaysPanel, HostWaitsForTheClientToViewThePlay) {
  ProgramSettings.PlayLogPrintStyle = 2;
  Game.InternetHostActive = "Y";
  DisplayRecentPlaysPanel();
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(GameForm.At("RecentPBPCommand", 1).Visible);
  EXPECT_FALSE(GameForm.At("PlayClockLabel").Visible);
  // Game outlives the test, so the host flag is cleared again.
  Game.InternetHostActive = "N";
}

// A scheduled league game whose league keeps the ticker, at `clock` seconds of quarter 2.
class HighlightBox : public ::testing::Test {
 protected:
  void SetUp() override {
    LeagueRules.TenMinuteTicker = "Y";
    Game.ScheduledGame = "Y";
    Game.SelectedScheduleGame = 7;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 640;
    // Counts the calls instead of drawing a ticker.
    DisplayHooks.ShowScoresTicker = [this] { ++tickers; };
  }
  void TearDown() override { DisplayHooks = DisplayServices(); }
  // Adds up over a whole test; a test with several cases compares the count before and after.
  int tickers = 0;
  // No game draw may be taken: any would fail the test.
  test::ScriptedDiceScope gameDice;
  test::ScriptedPresentationDiceScope dice;
};

// A roll of 1 in 10 refreshes the ticker and a 2 does not. The second call adds no roll because
// the clock still equals the mark left by the first.
TEST_F(HighlightBox, OncePerClockValueAndOnlyPresentationDice) {
  dice->ExpectRoll(10, 1);
  DisplayHighlightBox();
  DisplayHighlightBox();  // the same clock: no draw, no ticker
  EXPECT_EQ(tickers, 1);
  dice->ExpectRoll(10, 2);
  Game.QuarterSecondsLeft = 611;
  DisplayHighlightBox();
  EXPECT_EQ(tickers, 1) << "nine passes in ten leave the ticker alone";
  // The mark moves on even when the roll shows no ticker, so one clock value gets one chance.
  EXPECT_EQ(SidePanels.HighlightClockMark, 611);
}

// Each case breaks one of the three conditions and no roll is scripted for it.
TEST_F(HighlightBox, NothingDrawnWithoutALeagueTickerOrAScheduledGame) {
  const struct {
    const char* rule;
    const char* scheduled;
    int row;
  } cases[] = {{"N", "Y", 7}, {"Y", "N", 7}, {"Y", "Y", 0}};
  for (const auto& c : cases) {
    LeagueRules.TenMinuteTicker = c.rule;
    Game.ScheduledGame = c.scheduled;
    Game.SelectedScheduleGame = c.row;
    // A new clock value each time, so the same-clock check cannot be what keeps the ticker away.
    Game.QuarterSecondsLeft -= 1;
    DisplayHighlightBox();
  }
  EXPECT_EQ(tickers, 0);
}

// In quarter 1 the clock must be below 11600; the same 11600 in quarter 2 does show the ticker.
TEST_F(HighlightBox, FirstQuarterAtTheLimitAndBothSides) {
  const struct {
    int quarter, clock;
    bool ticker;
  } cases[] = {{1, 11599, true}, {1, 11600, false}, {1, 11601, false}, {2, 11600, true}};
  for (const auto& c : cases) {
    // The winning roll is scripted for each case, which leaves the quarter and the clock to
    // decide.
    dice->ExpectRoll(10, 1);
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.clock;
    // Zero matches none of the clocks used, so the call gets past the same-clock check.
    SidePanels.HighlightClockMark = 0;
    const int before = tickers;
    DisplayHighlightBox();
    EXPECT_EQ(tickers - before, c.ticker ? 1 : 0) << c.quarter << " " << c.clock;
  }
}

}  // namespace
}  // namespace gv
