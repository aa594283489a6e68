/*
 * Checks the ratings analysis from the single star entry up to a full activation.
 * TakeDefenseOfSlot and TakeOffenseOfSlot read the team in slot 1 and file its figures under
 * formation and team number; the display calls then write them to the two grids through
 * RatingsTeamOrder. That order is shared by both grids, so a sort on one carries over to the
 * other. The tests work on the globals League, Game, RatingsAnalysis and SharedScreen, and the
 * data must be in place before the gather or display call under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainScreenState.h"
#include "reports/RatingsAnalysis.h"
#include "engine/lineups/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace ratingsanalysis;

// Team n's lineup player of roster slot p in slot 1.
PlayerIdentity& Player(int n, int p, const char* shortName) {
  // Each call sets the team number of slot 1 again, so a test has to pass the same n for all its
  // players.
  League.SlotTeamNumber[1] = static_cast<int16_t>(n);
  PlayerIdentity& id = League.SlotPlayerIds[1][p];
  id.TeamNumber = static_cast<uint8_t>(n);
  id.ShortName = shortName;
  return id;
}

// The limit is 9, and a rating above 10 reads "10+". The name loses its padding and the entry ends
// in three blanks, so entries can be strung together as they are.
TEST(RatingsAnalysisStars, DefendersFromNineUpAreStars) {
  EXPECT_EQ(DefensiveStarEntry("Smith,J   ", 8), "");
  EXPECT_EQ(DefensiveStarEntry("Smith,J   ", 9), "Smith,J (9)   ");
  EXPECT_EQ(DefensiveStarEntry("Smith,J   ", 10), "Smith,J (10)   ");
  EXPECT_EQ(DefensiveStarEntry("Smith,J   ", 11), "Smith,J (10+)   ");
}

// The limit of 9 is tested on the rounded average, while the entry shows the average itself: 10
// and 9 pass as 10 but read 9.5. Halves round to the even number, so 9 and 8 give 8 and no entry.
// One blank ends the entry here, against three for a defender.
TEST(RatingsAnalysisStars, BlockersAreStarsWhenTheirAverageRoundsToNine) {
  struct Case {
    int run, pass;
    const char* entry;
  } cases[] = {
      {9, 8, ""},                      // 8.5 rounds to the even 8
      {9, 9, "Jones,B (9) "},          //
      {10, 9, "Jones,B (9.5) "},       // 9.5 rounds to 10
      {10, 10, "Jones,B (10) "},       //
      {11, 10, "Jones,B (10+) "},      // 10.5
      {18, 0, "Jones,B (9) "},         // the two ratings add up to 18
  };
  for (const Case& c : cases) EXPECT_EQ(OffensiveStarEntry("Jones,B   ", c.run, c.pass), c.entry) << c.run << "/" << c.pass;
}

TEST(RatingsAnalysisGathering, TheDefensiveFiguresSumTheLineupAndListItsStars) {
  // Run, pass and rush come from these formation tables, indexed by slot and formation, while the
  // other figures are added up over the players. Rounded, 6.5 gives 6, 7.5 gives 8 and 3.2 gives
  // 3.
  League.DefFormationRunDefense[1][1] = 6.5;
  League.DefFormationPassDefense[1][1] = 7.5;
  League.DefFormationPassRush[1][1] = 3.2;
  Player(5, 1, "Ten,T");
  Player(5, 2, "Eleven,E");
  League.SlotPlayerRatings[1][1].OverallDefense = 10;
  League.SlotPlayerRatings[1][2].OverallDefense = 11;
  // Each count fits in a byte but their sum of 300 does not; cut to a byte it would read 44.
  League.SlotPlayerStats[RealStatSet][1][1].Interceptions = 200;
  League.SlotPlayerStats[RealStatSet][1][2].Interceptions = 100;
  League.SlotPlayerStats[RealStatSet][1][2].Sacks = 7;
  // A lineup entry holds a roster slot number, and 0 means nobody. Formation 1 fields players 1
  // and 2 (10 + 11 = 21), formation 3 player 2 alone, and formation 2 is left empty for the zero
  // check.
  League.DefenseLineups[1][1][2] = 1;
  League.DefenseLineups[1][1][9] = 2;
  League.DefenseLineups[1][3][1] = 2;
  TakeDefenseOfSlot(5);
  const RatingsAnalysisState& a = RatingsAnalysis;
  EXPECT_EQ(a.RatingsDefRun[1][5], 6) << "halves to the even number";
  EXPECT_EQ(a.RatingsDefPass[1][5], 8);
  EXPECT_EQ(a.RatingsDefRush[1][5], 3);
  EXPECT_EQ(a.RatingsDefInts[1][5], 300) << "not wrapped to a byte";
  EXPECT_EQ(a.RatingsDefSacks[1][5], 7);
  EXPECT_EQ(a.RatingsDefTotal[1][5], 21);
  EXPECT_EQ(a.RatingsDefStars[1][5], "Ten,T (10)   Eleven,E (10+)   ");
  EXPECT_EQ(a.RatingsDefStars[3][5], "Eleven,E (10+)   ");
  EXPECT_EQ(a.RatingsDefTotal[2][5], 0) << "empty lineup slots count 0";
}

// Rushing and catching averages divide by the attempts plus one: 50 yards on 10 rushes give 50 /
// 11, and 41 yards on 3 catches give 41 / 4. The extra attempt also gives an empty lineup 0
// instead of a division by zero.
TEST(RatingsAnalysisGathering, TheOffensiveFiguresAverageWithOneAttemptAdded) {
  League.OffFormationRunBlock[1][1] = 44;
  League.OffFormationPassBlock[1][1] = 39;
  Player(7, 1, "Back,B");
  Player(7, 2, "Guard,G");
  Player(7, 3, "Passer,P");
  PlayerSeasonStats& back = League.SlotPlayerStats[RealStatSet][1][1];
  back.RushAttempts = 10;
  back.RushYards = 50;
  back.Receptions = 3;
  back.ReceivingYards = 41;
  League.SlotPlayerRatings[1][2].RunBlocking = 10;
  League.SlotPlayerRatings[1][2].PassBlocking = 9;
  PlayerSeasonStats& passer = League.SlotPlayerStats[RealStatSet][1][3];
  // The passer rating takes the bare 100 attempts, with none added. Its four parts are 1.5, 1.25,
  // 1.2 and 1.625; their sum 5.575 / 6 x 100 is 92.92, kept to one decimal as 92.9.
  passer.PassAttempts = 100;
  passer.PassCompletions = 60;
  passer.PassYards = 800;
  passer.PassTouchdowns = 6;
  passer.PassInterceptions = 3;
  League.OffenseLineups[1][1][3] = 1;
  League.OffenseLineups[1][1][8] = 2;
  // The rating is expected from the player in this lineup slot; formation 2 has nobody there and
  // gets 0.0.
  League.OffenseLineups[1][1][QuarterbackLineupSlot] = 3;
  TakeOffenseOfSlot(7);
  const RatingsAnalysisState& a = RatingsAnalysis;
  EXPECT_EQ(a.RatingsOffRun[1][7], 44);
  EXPECT_EQ(a.RatingsOffPass[1][7], 39);
  EXPECT_EQ(a.RatingsOffRushes[1][7], 10);
  EXPECT_DOUBLE_EQ(a.RatingsOffRushAvg[1][7], 50.0 / 11);
  EXPECT_DOUBLE_EQ(a.RatingsOffCatchAvg[1][7], 41.0 / 4);
  EXPECT_NEAR(a.RatingsOffPasser[1][7], 92.9, 1e-9);
  EXPECT_EQ(a.RatingsOffStars[1][7], "Guard,G (9.5) ");
  EXPECT_DOUBLE_EQ(a.RatingsOffPasser[2][7], 0.0) << "no quarterback";
  EXPECT_DOUBLE_EQ(a.RatingsOffRushAvg[2][7], 0.0);

  RatingsAnalysisState& w = RatingsAnalysis;
  // The grid finds its teams through the order table, which counts from 1: entry 1 names team 7,
  // so team 7 stands on row 1 under the head row.
  w.RatingsTeamCount = 1;
  w.RatingsTeamOrder[1] = 7;
  League.TeamCityNames[7] = "Riverton       ";
  Game.OffenseFormation = 1;
  DisplayOffenseAnal();
  EXPECT_EQ(w.OFFgrid.Text(1, 0), "Riverton       ");
  EXPECT_EQ(w.OFFgrid.Text(1, 3), "92.9");
  EXPECT_EQ(w.OFFgrid.Text(1, 4), "10");
  // 50 / 11 is 4.545, shown as 4.5; a plain 50 / 10 would show 5.0.
  EXPECT_EQ(w.OFFgrid.Text(1, 5), "4.5") << "10 carries for 50 yards";
  // 41 / 4 is exactly 10.25 and shows as 10.3, so the grid text rounds a half up here, unlike the
  // gathered defense figures, which go to the even number.
  EXPECT_EQ(w.OFFgrid.Text(1, 7), "10.3");
  EXPECT_EQ(w.OFFgrid.Text(1, 8), "Guard,G (9.5) ");
}

// Four teams in number order with both formations at 1. The tests fill the result tables directly,
// without gathering, and read a grid's order back from column 0, starting below the head row.
class RatingsAnalysisDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    RatingsAnalysisState& a = RatingsAnalysis;
    a.RatingsTeamCount = 4;
    for (int r = 1; r <= 4; ++r) {
      a.RatingsTeamOrder[r] = r;
      League.TeamCityNames[r] = "Town" + std::to_string(r);
    }
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
  }
  static std::vector<std::string> Names(const GridData& g) {
    std::vector<std::string> names;
    for (int r = 1; r < g.Rows(); ++r) names.push_back(g.Text(r, 0));
    return names;
  }
};

// The totals are 5, 9, 7 and 9 for teams 1 to 4. Sorting runs from high to low and must be stable:
// Town2 and Town4 tie at 9 and keep their order, then come 7 and 5. A click on column 0 shows the
// other grid in that same order and does not sort by name.
TEST_F(RatingsAnalysisDisplay, ASortOnOneGridIsTheStartingOrderOfTheOther) {
  RatingsAnalysisState& a = RatingsAnalysis;
  const int totals[] = {0, 5, 9, 7, 9};
  for (int n = 1; n <= 4; ++n) a.RatingsDefTotal[1][n] = totals[n];
  ClickDefGrid(1);
  EXPECT_EQ(Names(a.DEFgrid), (std::vector<std::string>{"Town2", "Town4", "Town3", "Town1"}));
  EXPECT_EQ(a.DEFgrid.Text(1, 1), "9");
  ClickOffGrid(0);
  EXPECT_EQ(Names(a.OFFgrid), (std::vector<std::string>{"Town2", "Town4", "Town3", "Town1"}));
  // Equal keys keep the order the earlier sort left; the star column does not sort.
  ClickOffGrid(1);
  EXPECT_EQ(Names(a.OFFgrid), (std::vector<std::string>{"Town2", "Town4", "Town3", "Town1"}));
  ClickDefGrid(7);
  EXPECT_EQ(Names(a.DEFgrid), (std::vector<std::string>{"Town2", "Town4", "Town3", "Town1"}));
}

// Tabs count from 0 and formations from 1, so tab 3 selects formation 4. The tab click has to sort
// again by the column chosen before: Town1 leads with 9 in formation 1, but in formation 4 it has
// 0 and Town3 leads with 2.25.
TEST_F(RatingsAnalysisDisplay, KeysAreTakenForTheFormationShown) {
  RatingsAnalysisState& a = RatingsAnalysis;
  a.RatingsOffRushAvg[1][1] = 9;
  a.RatingsOffRushAvg[4][3] = 2.25;
  ClickOffGrid(5);
  EXPECT_EQ(Names(a.OFFgrid)[0], "Town1");
  ClickOffTab(3);
  EXPECT_EQ(Game.OffenseFormation, 4);
  EXPECT_EQ(Names(a.OFFgrid)[0], "Town3");
  EXPECT_EQ(a.OFFgrid.Text(1, 5), "2.3") << "half away from zero";
}

TEST_F(RatingsAnalysisDisplay, HeadsAndWidthsFollowTheTableAndTheScreen) {
  RatingsAnalysisState& a = RatingsAnalysis;
  ScreenMetrics.WidthTwips = 1920 * 15;
  ScreenMetrics.HeightTwips = 1080 * 15;
  DisplayOffenseAnal();
  DISPLAYDEFENSEANAL();
  EXPECT_EQ(a.OFFgrid.Cols(), 9);
  EXPECT_EQ(a.DEFgrid.Cols(), 8);
  EXPECT_EQ(a.OFFgrid.Text(0, 1), "   Run");
  EXPECT_EQ(a.OFFgrid.Text(0, 8), "Star Offensive Linemen");
  EXPECT_EQ(a.DEFgrid.Text(0, 5), "      Int");
  EXPECT_EQ(a.OFFgrid.ColWidth(0), 2520);
  EXPECT_EQ(a.OFFgrid.ColWidth(1), 1078);
  EXPECT_EQ(a.DEFgrid.ColWidth(7), 11900);
  // The widths must be worked out from their base values at each display; scaling the stored 1078
  // again would make the column grow.
  DisplayOffenseAnal();
  EXPECT_EQ(a.OFFgrid.ColWidth(1), 1078) << "repeated displays do not compound";
  // A screen at least 1.6 times taller than wide.
  ScreenMetrics.WidthTwips = 1000 * 15;
  // 1600 / 1000 is exactly 1.6, so the limit itself already selects the narrower columns.
  ScreenMetrics.HeightTwips = 1600 * 15;
  DisplayOffenseAnal();
  EXPECT_EQ(a.OFFgrid.ColWidth(1), 847);
}

// The whole activation over the fixture league's teams, loaded one after another into slot 1.
class RatingsAnalysisActivation : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
    // All team numbers are ticked, also those the league does not use; the gathering has to skip
    // the unused ones by itself.
    for (int t = 1; t <= MaxTeamNumber; ++t) SharedScreen.ReportTeamIncluded[static_cast<std::size_t>(t)] = 1;
  }
};

TEST_F(RatingsAnalysisActivation, EveryTeamInUseIsGatheredInTeamNumberOrder) {
  // With team 3 left out, position and team number part ways: position 3 of the order holds team
  // 4.
  SharedScreen.ReportTeamIncluded[3] = 0;
  // Stale tab positions from an earlier visit, which Activate has to bring back to 0.
  RatingsAnalysis.OffTabIndex = 5;
  RatingsAnalysis.DefTabIndex = 7;
  Activate();
  const RatingsAnalysisState& a = RatingsAnalysis;
  ASSERT_EQ(a.RatingsTeamCount, test::FixtureLeagueTeams - 1);
  EXPECT_EQ(a.RatingsTeamOrder[1], 1);
  EXPECT_EQ(a.RatingsTeamOrder[2], 2);
  EXPECT_EQ(a.RatingsTeamOrder[3], 4);
  // One team is left out and one head row is added, so the row count equals the number of teams in
  // the league.
  EXPECT_EQ(a.OFFgrid.Rows(), test::FixtureLeagueTeams);
  EXPECT_EQ(a.DEFgrid.Rows(), test::FixtureLeagueTeams);
  EXPECT_EQ(a.OFFgrid.Text(3, 0), League.TeamCityNames[4]);
  EXPECT_EQ(a.OffTabIndex, 0) << "the tab rows come back to the formation shown";
  EXPECT_EQ(a.DefTabIndex, 0);
  ASSERT_EQ(a.OffTabCaptions.size(), 12u);
  EXPECT_EQ(a.OffTabCaptions[0], "2 WR - 2 RB/Flex");
  EXPECT_EQ(a.OffTabCaptions[2], "2 WR - 2 RB");
  EXPECT_EQ(a.OffTabCaptions[11], "Full House");
  ASSERT_EQ(a.DefTabCaptions.size(), 15u);
  EXPECT_EQ(a.DefTabCaptions[1], "3-4 Basic/Flex");
  EXPECT_EQ(a.DefTabCaptions[14], "7-1 Diamond");
  EXPECT_EQ(League.SlotTeamNumber[1], 4) << "slot 1 holds the last team gathered";
  EXPECT_EQ(League.CurrentTeamNumber, 4);
  EXPECT_EQ(League.CurrentStatSet, RealStatSet);
  EXPECT_EQ(Game.OffenseFormation, 1);
  EXPECT_EQ(Game.DefenseFormation, 1);

  // The last team's figures are those of its lineups as slot 1 now holds them.
  const int f = 1;
  // The sums are worked out again from slot 1, which is possible just for team 4, the last one
  // loaded there. Entries of 0 must be skipped, since they name no player.
  int total = 0, rushes = 0;
  for (int s = 1; s <= LineupSlotCount; ++s) {
    const int d = League.DefenseLineups[1][f][s], o = League.OffenseLineups[1][f][s];
    if (d != 0) total += League.SlotPlayerRatings[1][d].OverallDefense;
    if (o != 0) rushes += League.SlotPlayerStats[RealStatSet][1][o].RushAttempts;
  }
  EXPECT_EQ(a.RatingsDefTotal[f][4], total);
  EXPECT_EQ(a.RatingsOffRushes[f][4], rushes);
  // Without this check two empty lineups would pass the comparisons above as 0 against 0.
  EXPECT_GT(total + rushes, 0) << "the fixture's lineups are not empty";
}

TEST_F(RatingsAnalysisActivation, NoTeamInUseLeavesOnlyTheHeadRows) {
  // Overrides the ticks set in SetUp. The grids must still be built, with their heads, when no
  // team is gathered.
  SharedScreen.ReportTeamIncluded.fill(0);
  Activate();
  EXPECT_EQ(RatingsAnalysis.RatingsTeamCount, 0);
  EXPECT_EQ(RatingsAnalysis.OFFgrid.Rows(), 1);
  EXPECT_EQ(RatingsAnalysis.DEFgrid.Rows(), 1);
  EXPECT_EQ(RatingsAnalysis.DEFgrid.Text(0, 0), "Defense");
}

}  // namespace
}  // namespace gv
