// The roster window's statistics panels, headless: the offence panel's lines, totals and
// layout, the team passer rating, the statistics set chosen and the row click.
#include <gtest/gtest.h>

#include <string>

#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "roster/RosterStatPanels.h"
#include "roster/RosterWindow.h"
#include "RosterGridFixture.h"

namespace gv {
namespace {

// Starts on the offence panel (list index 0) with the real statistics chosen. The panel fixtures
// further down derive from this one and change just the list index after this set-up has run.
class RosterStatPanelsTest : public test::RosterGridFixture {
 protected:
  void SetUp() override {
    RosterGridFixture::SetUp();
    Control("StatPictureList").ListIndex = 0;
    RosterWindow.Controls.At("StatsOption", 1).Checked = true;
    RosterWindow.Controls.At("StatsOption", 2).Checked = false;
  }
  // The panel lines print the short name, so it is set apart from what AddPlayer does.
  static void AddNamed(int p, const std::string& shortName, const std::string& offense = "QB") {
    AddPlayer(p, offense);
    League.PlayerShortNames[Slot][p] = shortName;
  }
  // The Okafor passing line of the window's own example.
  static void AddOkafor(int p) {
    // The derived columns follow from these counts: 20/30 is 66.7 %, 250 yards over 20 completions
    // 12.5, one interception in 30 attempts 3.3 % and two touchdowns 6.7 %. The four rating parts
    // 1.833, 1.333, 1.333 and 1.542 add up to 6.042, which gives 100.7.
    AddNamed(p, "Okafor,D");
    PlayerSeasonStats& l = Real(p);
    l.PassCompletions = 20;
    l.PassAttempts = 30;
    l.PassYards = 250;
    l.PassLong = 40;
    l.BadPasses = 2;
    l.Passes25Plus = 3;
    l.PassInterceptions = 1;
    l.PassTouchdowns = 2;
    l.TimesSacked = 3;
  }
  static const RosterStatGrid& Grid(int g) { return RosterStatPanels.StatGrids[static_cast<std::size_t>(g)]; }
};

TEST_F(RosterStatPanelsTest, PassingHeaderAndPlayerLineAreLaidOutInFixedColumns) {
  AddOkafor(1);
  PrepareRosterStatView();
  ASSERT_TRUE(Grid(1).Visible);
  ASSERT_EQ(Grid(1).Lines.size(), 2u);
  EXPECT_EQ(Grid(1).Lines[0], "Passing          Cmp  Att    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate");
  EXPECT_EQ(Grid(1).Lines[1], "Okafor,D          20   30  66.7  250 12.5  40   2  3   1   3.3   2   6.7   3 100.7");
  // The team totals come from the same single passer.
  EXPECT_EQ(Grid(1).Totals, "                  20   30  66.7  250 12.5  40   2  3   1   3.3   2   6.7   3 100.7");
  EXPECT_EQ(RosterStatRowPlayer(1, 1), 1);
}

// Order 1 puts attempts before completions. The compared 31 characters are the 17 of the name
// column, two counts of 4 and a percentage of 6; the columns after them are not checked here.
TEST_F(RosterStatPanelsTest, AttemptsFirstOrderMovesHeaderPlayerAndTotals) {
  ProgramSettings.PassingColumnOrder = 1;
  AddOkafor(1);
  PrepareRosterStatView();
  EXPECT_EQ(Grid(1).Lines[0], "Passing           Att Cmp    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate");
  EXPECT_EQ(Grid(1).Lines[1].substr(0, 31), "Okafor,D         " + std::string("  30  20  66.7"));
  EXPECT_EQ(Grid(1).Totals.substr(0, 31), std::string(17, ' ') + "  30  20  66.7");
}

TEST_F(RosterStatPanelsTest, ClickingAPlayerRowOpensHisPlayerWindow) {
  AddOkafor(1);
  AddOkafor(2);
  // With 100 yards instead of 250 the yards part of the rating falls from 1.333 to 0.083, which
  // puts player 2 below player 1.
  Real(2).PassYards = 100;  // rated lower: second row
  PrepareRosterStatView();
  // Emptied first, so that the single request expected at the end can come from the accepted click
  // alone.
  ClearOpenedWindowRequests();
  EXPECT_FALSE(RosterStatGridClick(1, 0));  // the header row
  EXPECT_FALSE(RosterStatGridClick(1, 3));  // past the players
  EXPECT_FALSE(RosterStatGridClick(5, 1));  // a grid the panel does not use
  EXPECT_TRUE(OpenedWindowRequests().empty());
  ASSERT_TRUE(RosterStatGridClick(1, 2));
  EXPECT_EQ(League.CurrentPlayerIndex, 2);
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "PLAYERFORM");
}

// The passing totals vanish at 2000 attempts and the rushing totals at 1000; one attempt less
// still shows them. The limits apply to the team's sum, which for rushing is spread over two
// players.
TEST_F(RosterStatPanelsTest, TotalsGuardedByTheAttemptLimitsGoBlankAtTheLimit) {
  struct Case {
    int passAttempts, rushAttempts;
    bool passBlank, rushBlank;
  };
  for (const Case c : {Case{1999, 999, false, false}, Case{2000, 1000, true, true}}) {
    // Clears the players of the previous pass before the same slots are filled again.
    ResetLineups();
    AddNamed(1, "Arm,A");
    Real(1).PassAttempts = static_cast<int16_t>(c.passAttempts);
    Real(1).PassCompletions = 1000;
    AddNamed(2, "Legs,L", "RB");
    Real(2).RushAttempts = 500;
    Real(2).RushYards = 2000;
    AddNamed(3, "Legs,M", "RB");
    // The first runner has 500 attempts, so this one brings the sum to the case's value: 499 for
    // 999, 500 for 1000.
    Real(3).RushAttempts = static_cast<int16_t>(c.rushAttempts - 500);
    Real(3).RushYards = 1000;
    PrepareRosterStatView();
    SCOPED_TRACE(c.passAttempts);
    EXPECT_EQ(Trim(Grid(1).Totals).empty(), c.passBlank) << Grid(1).Totals;
    EXPECT_EQ(Trim(Grid(2).Totals).empty(), c.rushBlank) << Grid(2).Totals;
    // Every listed runner stays listed either way.
    EXPECT_EQ(Grid(2).Lines.size(), 3u);
  }
}

// Checks the narrower lists together. 91 yards on 20 rushes is 4.55, shown as 4.6. The receiver's
// long name is cut to 10 characters in the receiving list but to 15 in the fumble list, and
// fumbles are listed from the highest count down.
TEST_F(RosterStatPanelsTest, RushingReceivingAndFumbleLines) {
  AddNamed(1, "Runner,Rex", "RB");
  PlayerSeasonStats& r = Real(1);
  r.RushAttempts = 20;
  r.RushYards = 91;
  r.Rushes10Plus = 3;
  r.RushFirstDowns = 5;
  r.RushLong = 22;
  r.RushTouchdowns = 1;
  // With the receiver's 50 the fumbles add up to 110, one digit more than the totals column shows.
  r.Fumbles = 60;
  AddNamed(2, "Longname-Receiver,Q", "WR");
  Real(2).ReceivingTargets = 4;
  Real(2).Drops = 1;
  Real(2).Fumbles = 50;
  PrepareRosterStatView();
  EXPECT_EQ(Grid(2).Lines[0], "Rushing         Att  Yds  Avg 10  FD Lg TD");
  EXPECT_EQ(Grid(2).Lines[1], "Runner,Rex       20   91  4.6  3   5 22  1");
  EXPECT_EQ(Grid(3).Lines[0], "Receiving        Tgt Dp  Rec  Yds  Avg 25  FD Lg TD");
  // No catches: a blank reception count and an average of 0.0.
  EXPECT_EQ(Grid(3).Lines[1], "Longname-R         4  1         0  0.0  0   0  0  0");
  EXPECT_EQ(Grid(4).Lines[0], "Fumbles");
  EXPECT_EQ(Grid(4).Lines[1], "Runner,Rex      60");
  EXPECT_EQ(Grid(4).Lines[2], "Longname-Receiv 50");
  // The sum keeps its last two digits.
  EXPECT_EQ(Grid(4).Totals, "                10");
}

// Positions and sizes are fractions of the available width and height, so a right edge of at most
// 1.0 means the row of grids fits. Grids 2 to 4 share one top edge, each beginning to the right of
// the one before it.
TEST_F(RosterStatPanelsTest, GridsStandSideBySideAndHideTotalsDuringASession) {
  AddOkafor(1);
  PrepareRosterStatView();
  for (int g = 1; g <= 4; ++g) {
    EXPECT_TRUE(Grid(g).Visible);
    EXPECT_TRUE(Grid(g).TotalsVisible);
  }
  EXPECT_FALSE(Grid(5).Visible);
  EXPECT_DOUBLE_EQ(Grid(2).Top, 0.28);
  for (int g = 3; g <= 4; ++g) {
    EXPECT_DOUBLE_EQ(Grid(g).Top, Grid(2).Top);
    EXPECT_GT(Grid(g).Left, Grid(g - 1).Left + Grid(g - 1).Width);
  }
  EXPECT_LE(Grid(4).Left + Grid(4).Width, 1.0);
  // An active session changes the totals and not the grids: the second build must switch off flags
  // that the first one set.
  Session.GameSessionActive = "Y";
  PrepareRosterStatView();
  for (int g = 1; g <= 4; ++g) EXPECT_FALSE(Grid(g).TotalsVisible);
}

// The line count includes all seven passers plus the header; ShownRows is the visible height, the
// header and five players, and does not shorten the list.
TEST_F(RosterStatPanelsTest, SevenPassersShowTheHeaderAndFiveWithoutScrolling) {
  for (int p = 1; p <= 7; ++p) AddOkafor(p);
  PrepareRosterStatView();
  EXPECT_EQ(Grid(1).Lines.size(), 8u);
  EXPECT_EQ(Grid(1).ShownRows(), 6);
}

// The hide rule outranks the window's choice: the replay set is used although option 1 is checked.
// Lifting the rule brings the real set back on the next build.
TEST_F(RosterStatPanelsTest, HiddenRealStatsShowTheReplaySet) {
  AddOkafor(1);
  LeagueRules.HideRealStats = 1;
  PrepareRosterStatView();
  EXPECT_EQ(League.CurrentStatSet, ReplayStatSet);
  // AddOkafor fills the real set alone, so the replay list consists of its header.
  EXPECT_EQ(Grid(1).Lines.size(), 1u);  // no replay passing
  LeagueRules.HideRealStats = 0;
  PrepareRosterStatView();
  EXPECT_EQ(League.CurrentStatSet, RealStatSet);
  // Option 1 is not cleared here; option 2 being checked is enough to select the replay set.
  RosterWindow.Controls.At("StatsOption", 2).Checked = true;
  PrepareRosterStatView();
  EXPECT_EQ(League.CurrentStatSet, ReplayStatSet);
}

// While the flag is set the build must leave the grids untouched, which shows in the passing grid
// staying hidden although there is a passer to list.
TEST_F(RosterStatPanelsTest, NothingIsBuiltWhileTheWindowSetsItsList) {
  AddOkafor(1);
  RosterWindow.StatViewInitializing = 1;
  PrepareRosterStatView();
  EXPECT_FALSE(Grid(1).Visible);
}

// Goes through the tab change instead of calling PrepareRosterStatView directly, and checks that
// the player grid gives way to the panel.
TEST_F(RosterStatPanelsTest, TheStatsTabBuildsThePanel) {
  AddOkafor(1);
  Show("Stats");
  EXPECT_TRUE(Grid(1).Visible);
  EXPECT_FALSE(Control("Grid").Visible);
}

// Type "C" selects the college formula: (8.4 x 10 yards + 100 x 1 completion) / 3 attempts = 184/3
// = 61.33. The grid prints one decimal, while ComputeTeamPasserRating leaves the full value in
// ComputedStatValue.
TEST_F(RosterStatPanelsTest, CollegeTotalsRatingIsUnrounded) {
  League.SlotTeam[Slot].TeamType = "C";
  AddNamed(1, "Arm,A");
  Real(1).PassAttempts = 3;
  Real(1).PassCompletions = 1;
  Real(1).PassYards = 10;
  PrepareRosterStatView();
  EXPECT_EQ(Grid(1).Totals.substr(Grid(1).Totals.size() - 6), "  61.3");
  // The team rating reads the team tables, not the player lines, so the same figures are entered a
  // second time.
  TeamStats.TeamPassAttempts[1] = 3;
  TeamStats.TeamPassCompletions[1] = 1;
  TeamStats.TeamPassingYards[1] = 10;
  TeamStats.TeamPassingTouchdowns[1] = 0;
  TeamStats.TeamInterceptionsThrown[1] = 0;
  ComputeTeamPasserRating();
  EXPECT_DOUBLE_EQ(PlayerSummary.ComputedStatValue, 184.0 / 3);
}

// Each of the four parts is held between 0 and 2.375 before they are added, and the sum is
// multiplied by 16.666 and rounded to one decimal. Without attempts the result is 0.
TEST_F(RosterStatPanelsTest, TeamPasserRatingKeepsEachPartInRangeAndItsOwnFactor) {
  struct Case {
    int a, c, y, t, i;
    double expected;
  };
  // In the last row completions give 0, yards (8.012 - 3) x 0.25 = 1.253, and touchdowns and
  // interceptions 2.375 each. That makes 6.003 x 16.666 = 100.05 before the cut to one decimal. In
  // the row above it, completions, yards and touchdowns all exceed the cap.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0.0},
      // Completions under 30 %: that part is 0, not negative; yards part 0, touchdowns 0,
      // interceptions 2.375 -> 2.375 x 166.66 = 395.8 -> 39.6.
      {100, 10, 300, 0, 0, 39.6},
      // Every part at its top: 9.5 x 16.666 = 158.327 -> 158.3.
      {10, 10, 200, 5, 0, 158.3},
      // A sum of 6.003 rates 100.0 by the 16.666 factor (100 / 6 would give 100.1).
      {1000, 300, 8012, 200, 0, 100.0},
  };
  for (const Case& c : cases) {
    TeamStats.TeamPassAttempts[1] = c.a;
    TeamStats.TeamPassCompletions[1] = c.c;
    TeamStats.TeamPassingYards[1] = c.y;
    TeamStats.TeamPassingTouchdowns[1] = c.t;
    TeamStats.TeamInterceptionsThrown[1] = c.i;
    ComputeTeamPasserRating();
    EXPECT_DOUBLE_EQ(PlayerSummary.ComputedStatValue, c.expected) << c.a << " " << c.c;
  }
}

// ---- Defence panel ----

class RosterDefensePanelTest : public RosterStatPanelsTest {
 protected:
  // The base set-up selects panel 0, so the index must be changed after it.
  void SetUp() override {
    RosterStatPanelsTest::SetUp();
    Control("StatPictureList").ListIndex = 1;
  }
};

// The tackle list takes in a player who has sacks but no tackles and prints him with 0 after those
// who have some. The sack list in grid 2 then shows his 4.
TEST_F(RosterDefensePanelTest, APasserRusherWithoutTacklesIsListedBelowTheTacklers) {
  AddNamed(1, "Rusher,R", "DE");
  Real(1).Sacks = 4;
  AddNamed(2, "Tackler,T", "LB");
  Real(2).Tackles = 9;
  PrepareRosterStatView();
  ASSERT_EQ(Grid(1).Lines.size(), 3u);
  EXPECT_EQ(Grid(1).Lines[0], "Tackles");
  EXPECT_EQ(Grid(1).Lines[1], "Tackler,T         9");
  EXPECT_EQ(Grid(1).Lines[2], "Rusher,R          0");
  EXPECT_EQ(Grid(1).Totals, "                  9");
  // Row 2 of the tackle grid leads to slot 1: the row mapping follows the listing order, not the
  // roster order.
  EXPECT_EQ(RosterStatRowPlayer(1, 2), 1);
  EXPECT_EQ(Grid(2).Lines[1], "Rusher,R          4");
  // An empty list: the title and a sum of 0 in the value column.
  ASSERT_EQ(Grid(3).Lines.size(), 1u);
  EXPECT_EQ(Grid(3).Lines[0], "Stuffs");
  EXPECT_EQ(Grid(3).Totals, "                  0");
  // This panel uses eight grids, so the ninth must stay hidden.
  EXPECT_FALSE(Grid(9).Visible);
}

// Uses yardages far too large for the columns. Ball's average of 6345.0 is printed as 345.0 and
// Hawk's 6000/2 = 3000.0 as 000.0. Lateral has no interception to divide by and gets 0.0. Keeping
// the widths fixed is what holds the later columns in line.
TEST_F(RosterDefensePanelTest, InterceptionLinesAndTotalsKeepTheirColumns) {
  AddNamed(1, "Hawk,H", "CB");
  Real(1).Interceptions = 2;
  Real(1).InterceptionYards = 6000;
  Real(1).InterceptionLong = 99;
  Real(1).InterceptionTouchdowns = 1;
  AddNamed(2, "Ball,B", "S");
  Real(2).Interceptions = 1;
  Real(2).InterceptionYards = 6345;
  Real(2).InterceptionLong = 50;
  AddNamed(3, "Lateral,L", "S");  // return yards without an interception of his own
  Real(3).InterceptionYards = 12;
  Real(3).InterceptionLong = 12;
  PrepareRosterStatView();
  const RosterStatGrid& g = Grid(4);
  // The header and three players; Ball stands above Hawk with fewer interceptions but more return
  // yards.
  ASSERT_EQ(g.Lines.size(), 4u);
  EXPECT_EQ(g.Lines[0], "Interceptions   No  Yds   Avg  Lg TD");
  EXPECT_EQ(g.Lines[1], "Ball,B           1 6345 345.0  50  0");
  EXPECT_EQ(g.Lines[2], "Hawk,H           2 6000 000.0  99  1");
  EXPECT_EQ(g.Lines[3], "Lateral,L        0   12   0.0  12  0");
  EXPECT_EQ(g.Lines[3].size(), g.Lines[0].size());
  // Texts wider than their columns keep their last characters: 12357 yards show 2357.
  EXPECT_EQ(g.Totals, "                 3 2357 119.0  99  1");
}

// Twelve tacklers make 13 lines, of which the header and ten players are visible at once.
TEST_F(RosterDefensePanelTest, GridsStandInTwoRowsAndTenTacklersShowWithoutScrolling) {
  for (int p = 1; p <= 12; ++p) {
    AddNamed(p, "Tackler" + std::to_string(p), "LB");
    Real(p).Tackles = static_cast<uint8_t>(p);
  }
  PrepareRosterStatView();
  EXPECT_EQ(Grid(1).Lines.size(), 13u);
  EXPECT_EQ(Grid(1).ShownRows(), 11);
  // Grid 5 is left out because it begins the second row: it has a top edge of its own and starts
  // again at the left margin.
  for (int g : {2, 3, 4, 6, 7, 8}) {
    EXPECT_DOUBLE_EQ(Grid(g).Top, Grid(g - 1).Top);
    EXPECT_GT(Grid(g).Left, Grid(g - 1).Left + Grid(g - 1).Width);
  }
  EXPECT_DOUBLE_EQ(Grid(5).Top, 0.48);
  EXPECT_DOUBLE_EQ(Grid(5).Left, 0.005);
  EXPECT_LE(Grid(4).Left + Grid(4).Width, 1.0);
  for (int g = 1; g <= 8; ++g) EXPECT_TRUE(Grid(g).Visible && Grid(g).TotalsVisible) << g;
}

// ---- Kicking-game and line panel ----

class RosterKickingPanelTest : public RosterStatPanelsTest {
 protected:
  // Index 2 selects this panel; the real statistics stay chosen until a test calls UseReplay.
  void SetUp() override {
    RosterStatPanelsTest::SetUp();
    Control("StatPictureList").ListIndex = 2;
  }
  // The real-set counterpart is the Real helper. The extra counts below are also written to the
  // replay set, the one these line lists are built from.
  static PlayerSeasonStats& Replay(int p) { return League.SlotPlayerStats[ReplayStatSet][Slot][p]; }
  static PlayerExtraStats& Extra(int p) { return League.SlotPlayerExtraStats[ReplayStatSet][Slot][p]; }
  static void UseReplay() { RosterWindow.Controls.At("StatsOption", 2).Checked = true; }
  static int VisibleGrids() {
    int n = 0;
    for (int g = 1; g <= RosterStatGridCount; ++g) n += Grid(g).Visible ? 1 : 0;
    return n;
  }
};

// The penalties entered here belong to the replay set. With the real set the line grids stay
// hidden even so, and switching to the replay set raises the number of visible grids from four to
// ten.
TEST_F(RosterKickingPanelTest, TheRealSetShowsOnlyTheFourKickingGameGrids) {
  AddNamed(1, "Dunn,P", "G");
  Extra(1).Penalties = 3;
  PrepareRosterStatView();
  EXPECT_EQ(VisibleGrids(), 4);
  for (int g = 1; g <= 4; ++g) EXPECT_TRUE(Grid(g).Visible) << g;
  UseReplay();
  PrepareRosterStatView();
  EXPECT_EQ(VisibleGrids(), 10);
}

// Grid 5 lists big holes: 7 comes first, then the two players with 4 in slot order, for a sum of
// 15. In grid 6 a count of 200 bad runs drops its player from list and sum alike, while 199 is
// still accepted.
TEST_F(RosterKickingPanelTest, LineListsCountDownInRosterOrderAndSkipImpossibleCounts) {
  UseReplay();
  AddNamed(1, "Dunn,P", "G");
  Extra(1).Penalties = 3;
  Extra(1).PenaltyYards = 25;
  AddNamed(2, "Hole,A", "T");
  Extra(2).BigHoles = 4;
  AddNamed(3, "Hole,B", "T");
  Extra(3).BigHoles = 4;
  AddNamed(4, "Hole,C", "C");
  Extra(4).BigHoles = 7;
  Extra(4).BadRuns = 200;  // more than a season can hold
  AddNamed(5, "Slow,S", "G");
  Extra(5).BadRuns = 199;
  PrepareRosterStatView();
  EXPECT_EQ(Grid(8).Lines[0], "Penalties");
  // Penalties are written as count and yards joined by a hyphen, in the totals too.
  EXPECT_EQ(Grid(8).Lines[1], "Dunn,P            3-25");
  EXPECT_EQ(Grid(8).Totals, "                  3-25");
  ASSERT_EQ(Grid(5).Lines.size(), 4u);
  EXPECT_EQ(RosterStatRowPlayer(5, 1), 4);
  EXPECT_EQ(RosterStatRowPlayer(5, 2), 2);
  EXPECT_EQ(RosterStatRowPlayer(5, 3), 3);
  EXPECT_EQ(Grid(5).Totals, "                 15");
  ASSERT_EQ(Grid(6).Lines.size(), 2u);
  EXPECT_EQ(RosterStatRowPlayer(6, 1), 5);
  EXPECT_EQ(Grid(6).Totals, "                199");
}

// Both kickers score nine points, one by extra points and one by three field goals. Leg's averages
// are 150/4 = 37.5 yards per attempt and 100/3 = 33.3 per goal made, and one of two from the
// forties is 50.0 %. Toe has no field goal attempt, so those rates print as 0.0 instead of
// dividing by zero.
TEST_F(RosterKickingPanelTest, KickerWithOnlyExtraPointsShowsZeroesAndAShortAverage) {
  UseReplay();
  AddNamed(1, "Toe,K", "K");
  Replay(1).ExtraPointsAttempted = 10;
  Replay(1).ExtraPointsMade = 9;
  AddNamed(2, "Leg,L", "K");
  Replay(2).FieldGoalsAttempted = 4;
  Replay(2).FieldGoalsMade = 3;
  Replay(2).FieldGoalLong = 52;
  Replay(2).FieldGoalsAttempted40s = 2;
  Replay(2).FieldGoalsMade40s = 1;
  Traits(2).FieldGoalAttemptYards[0] = 150;
  Traits(2).FieldGoalMadeYards[0] = 100;
  PrepareRosterStatView();
  const RosterStatGrid& g = Grid(3);
  ASSERT_EQ(g.Lines.size(), 3u);
  EXPECT_EQ(g.Lines[0], "Kicking         XPM XPA   XP%  FGM FGA   FG%  Ave/A Ave/G    40+   50+   Lg   Pts");
  EXPECT_EQ(g.Lines[1], "Toe,K             9  10  90.0    0   0   0.0   0.0   0.0    0.0   0.0    0     9");
  EXPECT_EQ(g.Lines[2], "Leg,L             0   0   0.0    3   4  75.0   37.5  33.3   50.0   0.0   52     9");
  EXPECT_FALSE(g.HasTotals);
}

// The net punting average takes 20 yards per touchback and the return yards off the gross: (160 -
// 2 x 20 - 150) / 4 = -7.5, beside a gross average of 160/4 = 40.0.
TEST_F(RosterKickingPanelTest, ReturnAndPuntingLines) {
  AddNamed(1, "Fast,F", "WR");
  Real(1).KickReturns = 4;
  Real(1).KickReturnYards = 90;
  Real(1).KickReturnLong = 40;
  Real(1).PuntReturns = 3;
  Real(1).PuntReturnYards = 20;
  Real(1).PuntReturnLong = 12;
  AddNamed(2, "Boot,B", "P");
  Real(2).Punts = 4;
  Real(2).PuntYards = 160;
  Real(2).PuntLong = 55;
  Real(2).PuntTouchbacks = 2;
  Real(2).PuntReturnsAllowed = 2;
  Real(2).PuntReturnYardsAllowed = 150;
  PrepareRosterStatView();
  EXPECT_EQ(Grid(1).Lines[1], "Fast,F            4   90  22.5  40  0");
  // In the kick return totals the count stands one column further left than in the player line,
  // while the yards keep their column.
  EXPECT_EQ(Grid(1).Totals, "                 4    90  22.5  40  0");
  EXPECT_EQ(Grid(2).Lines[1], "Fast,F            3  0   20   6.7  12  0");
  EXPECT_EQ(Grid(2).Totals, "                  3  0   20   6.7  12  0");
  // Touchbacks and returns beyond the gross yards: a negative net.
  EXPECT_EQ(Grid(4).Lines[1], "Boot,B            4   160  55  2  0  0     2  150   -7.5    40.0");
  EXPECT_EQ(Grid(4).Lines[1].size(), Grid(4).Lines[0].size());
}

// Two players with 60 fair catches each give 120. Set in the usual three characters it would touch
// the return count and read 2120, so a blank is put between them.
TEST_F(RosterKickingPanelTest, AThreeDigitFairCatchSumStandsApartFromTheReturns) {
  for (int p = 1; p <= 2; ++p) {
    AddNamed(p, "Catch" + std::to_string(p), "WR");
    Real(p).PuntReturns = 1;
    Real(p).FairCatches = 60;
  }
  PrepareRosterStatView();
  EXPECT_EQ(Grid(2).Totals.substr(0, 23), "                  2 120");
}

// ---- Injuries panel ----

class RosterInjuriesPanelTest : public RosterStatPanelsTest {
 protected:
  // Index 3 selects the injuries panel, whose content the tests read as separate cells instead of
  // finished lines.
  void SetUp() override {
    RosterStatPanelsTest::SetUp();
    Control("StatPictureList").ListIndex = 3;
  }
  // This panel lists full names, which is why it has its own helper beside AddNamed.
  static void AddHurt(int p, const std::string& name, const std::string& position = "RB") {
    AddPlayer(p, position);
    Id(p).FullName = name;
  }
  // The status column by full name, in listing order.
  static std::vector<std::pair<std::string, std::string>> Listed() {
    std::vector<std::pair<std::string, std::string>> rows;
    const auto& cells = Grid(1).Cells;
    // Starts at 1 to skip the header row. Cell 1 is the name and cell 2 the status; the position
    // in cell 0 is checked separately.
    for (std::size_t r = 1; r < cells.size(); ++r) rows.push_back({cells[r][1], cells[r][2]});
    return rows;
  }
  using Rows = std::vector<std::pair<std::string, std::string>>;
};

// The groups are sorted within themselves: resting players by plays left (1, 2, 3) and injured
// ones by games left (1, 2, 3). "Play" and "game" take their plural from 2 upwards.
TEST_F(RosterInjuriesPanelTest, DuringASessionTiredRestingInjuredAndInactiveComeInThatOrder) {
  StartGame();
  LeagueRules.GameFatigueMeter = 1;
  AddHurt(1, "Inactive,I");
  Id(1).Active = 99;
  Id(1).CurrentInjury = 2;  // also injured: listed twice
  AddHurt(2, "Injured,Three");
  Id(2).CurrentInjury = 3;
  AddHurt(3, "Injured,One");
  Id(3).CurrentInjury = 1;
  AddHurt(4, "Rest,Three");
  League.RestPlaysLeft[Slot][4] = 3;
  Traits(4).InjuryKindLetter = "R";
  AddHurt(5, "Rest,One");
  League.RestPlaysLeft[Slot][5] = 1;
  Traits(5).InjuryKindLetter = "R";
  AddHurt(6, "Tired,T");
  // 78.4 is listed and printed as 78 %, whereas the 79.5 given to the next player is already too
  // fresh for the list.
  League.FatigueMeter[Slot][6] = 78.4;
  AddHurt(7, "Fresh,F");
  League.FatigueMeter[Slot][7] = 79.5;
  AddHurt(8, "Ejected,E");
  // The two plays left decide his place between the resting players, but the ejection replaces the
  // "2 Plays" text.
  League.RestPlaysLeft[Slot][8] = 2;
  Game.PlayerEjected[Slot][8] = 1;
  PrepareRosterStatView();
  EXPECT_EQ(Grid(1).Cells[0][1], "Injuries");
  EXPECT_EQ(Listed(), (Rows{{"Tired,T", "78%"},
                            {"Rest,One", "1 Play"},
                            {"Ejected,E", "Ejected"},
                            {"Rest,Three", "3 Plays"},
                            {"Injured,One", "Injured-1 game"},
                            {"Inactive,I", "Injured-2 games"},
                            {"Injured,Three", "Injured-3 games"},
                            {"Inactive,I", "Inactive"}}));
  EXPECT_EQ(Grid(1).Cells[1][0], "RB");
  EXPECT_FALSE(Grid(1).HasTotals);
  // Rows of this panel open nothing.
  EXPECT_FALSE(RosterStatGridClick(1, 1));
}

// No game is started here. Building the panel then also resets the rest counters, for both sides
// and not just the team on show, so resting players drop out of the list.
TEST_F(RosterInjuriesPanelTest, OutsideASessionRestIsClearedAndOneGameShowsTheDesignation) {
  AddHurt(1, "Probable,P", "");
  // With no offensive position given, the position cell falls back to the special teams code.
  Id(1).SpecialTeamsPosition = "KR";
  Id(1).CurrentInjury = 1;
  // For an injury of one game the letter P is spelt out as "Probable" in place of the number of
  // games.
  Traits(1).InjuryKindLetter = "P";
  AddHurt(2, "Resting,R");
  League.RestPlaysLeft[Slot][2] = 4;
  League.RestPlaysLeft[2][9] = 5;
  AddHurt(3, "Tired,T");
  League.FatigueMeter[Slot][3] = 50;  // the fatigue rule is off
  PrepareRosterStatView();
  EXPECT_EQ(Listed(), (Rows{{"Probable,P", "Injured-Probable"}}));
  EXPECT_EQ(Grid(1).Cells[1][0], "KR");
  EXPECT_EQ(League.RestPlaysLeft[Slot][2], 0);
  EXPECT_EQ(League.RestPlaysLeft[2][9], 0);
}

}  // namespace
}  // namespace gv
