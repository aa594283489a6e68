// The ten-minute ticker window's list: the moment of the quarter, the snapshots it lists and
// skips, the item's text and the separator after every fifth item.
#include <gtest/gtest.h>

#include <string>

#include "display/sideviews/TickerView.h"
#include "engine/GameState.h"
#include "engine/ScoresTicker.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Sets up week 5, second quarter, with 450 seconds left, which is 7:30 and moment 2. The defaults
// of Add match this, so a snapshot is listed unless a test changes something about it.
class TickerList : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int t = 1; t <= 30; ++t) League.TeamCityNames[t] = "City" + std::to_string(t);
    League.TeamCityNames[3] = "Avalon";
    League.TeamCityNames[4] = "Brookfield";
    League.SlotTeamNumber[1] = 1;
    League.SlotTeamNumber[2] = 2;
    Game.SelectedScheduleGame = 1;
    Schedule.ScheduleGames[1].Week = 5;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 450;
  }
  // Appends one snapshot with the visitors leading 14-7. TickerRecordCount is kept equal to the
  // list's size, and a test that clears the list has to reset it as well.
  static void Add(int visitor, int home, const char* clock = "7:30", int week = 5, int quarter = 2, int moment = 2) {
    TickerGameSnapshot r;
    r.Week = static_cast<uint8_t>(week);
    r.Quarter = static_cast<uint8_t>(quarter);
    r.Moment = r.ShownMoment = static_cast<uint8_t>(moment);
    r.Clock = clock;
    r.VisitorTeam = static_cast<uint8_t>(visitor);
    r.HomeTeam = static_cast<uint8_t>(home);
    r.Points[1] = 14;
    r.Points[2] = 7;
    r.Wins[1] = 3;
    r.Losses[1] = 2;
    Ticker.ScoresTicker.push_back(r);
    Ticker.TickerRecordCount = static_cast<int32_t>(Ticker.ScoresTicker.size());
  }
};

// Seconds 600 to 999 are moment 1, 300 to 599 moment 2 and below 300 moment 3. At 1000 the earlier
// moment stays, hence the 2 and the 0.
TEST_F(TickerList, MomentOfTheQuarter) {
  struct Case {
    int seconds, before, moment;
  };
  const Case cases[] = {{600, 3, 1}, {999, 3, 1}, {599, 1, 2}, {300, 1, 2}, {299, 1, 3},
                        {0, 1, 3},   {1000, 2, 2}, {1000, 0, 0}};
  for (const Case& c : cases) {
    Ticker.TickerMoment = c.before;
    Game.QuarterSecondsLeft = c.seconds;
    DisplayTicker2011();
    EXPECT_EQ(Ticker.TickerMoment, c.moment) << c.seconds;
    EXPECT_EQ(Ticker.TickerShownMoment, c.moment) << c.seconds;
  }
}

// Each added game after the first breaks one condition, so a single item in the list proves every
// skip.
TEST_F(TickerList, ItemTextAndWhatIsSkipped) {
  Add(3, 4);
  Add(3, 5);             // a team already listed
  Add(1, 6);             // a team of this game
  Add(7, 8, "15:00");    // the quarter's start
  Add(9, 10, "7:30", 4); // another week
  Add(11, 12, "7:30", 5, 3);
  Add(13, 14, "7:30", 5, 2, 1);
  Add(200, 15);          // a team outside the league's numbers
  DisplayTicker2011();
  ASSERT_EQ(TickerView.Items.size(), 1u);
  // The item starts with a blank, the label does not.
  EXPECT_EQ(TickerView.Items[0], " Avalon(3-2)  14 Brookfield  7    2nd 7:30");
  EXPECT_EQ(TickerView.LabelText, "Avalon(3-2)  14 Brookfield  7    2nd 7:30\r\r");
  EXPECT_EQ(Ticker.TickerMomentShown[2], 1);
  // League type "C" ends the label with one carriage return instead of two.
  LeagueRules.LeagueType = "C";
  DisplayTicker2011();
  EXPECT_EQ(TickerView.LabelText, "Avalon(3-2)  14 Brookfield  7    2nd 7:30\r");
}

TEST_F(TickerList, SeparatorAfterEveryFifthItem) {
  // Uses teams 3 to 14, since a repeated team or teams 1 and 2 would be skipped. The separator
  // makes seven entries out of six games.
  for (int k = 0; k < 6; ++k) Add(3 + 2 * k, 4 + 2 * k);
  DisplayTicker2011();
  ASSERT_EQ(TickerView.Items.size(), 7u);
  EXPECT_EQ(TickerView.Items[5], std::string(199, ' '));
  EXPECT_EQ(TickerView.Items[6].substr(0, 7), " City13");
  Ticker.ScoresTicker.clear();
  Ticker.TickerRecordCount = 0;
  DisplayTicker2011();
  EXPECT_TRUE(TickerView.Items.empty());
}

// The snapshot needs quarter 5 as well, or it would not match the game's quarter.
TEST_F(TickerList, OvertimeItem) {
  Game.GameQuarter = 5;
  Add(3, 4, "7:30", 5, 5);
  DisplayTicker2011();
  ASSERT_EQ(TickerView.Items.size(), 1u);
  EXPECT_NE(TickerView.Items[0].find("    OT 7:30"), std::string::npos);
}

}  // namespace
}  // namespace gv
