// The defensive, kicking-game, Play and ALL views of the roster grid: which players each
// lists, how they sort, their cells and the refresh of the overall defensive rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainLayout.h"
#include "platform/Services.h"
#include "roster/RosterTabs.h"
#include "roster/RosterWindow.h"
#include "RosterGridFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Checks the roster grid by filling a small team's records, showing one tab and comparing cell
// text, row order and column counts. Data goes straight into the shared league tables through the
// fixture's reference helpers; Show then selects the tab and redraws the grid, and Cell finds a
// player's row by the slot number in column 0. The grid keeps the text of its last redraw, so a
// changed statistic or rule needs another Show before it is read. Column 1 holds the sort key,
// whose digits tell which figures decided the order.
class RosterDefenseViewsTest : public test::RosterGridFixture {
 protected:
  static void Add(int p, const std::string& offense, const std::string& defense = "",
                  const std::string& special = "") {
    AddListed(p, offense, defense, special);
  }
  // Leaves OverallDefense alone, so a test can tell the rating found by the redraw from the one it
  // works out. Values must fit 0 to 255, as the casts drop higher bits.
  static void Rate(int p, int run, int pass, int rush) {
    Ratings(p).RunDefense = static_cast<uint8_t>(run);
    Ratings(p).PassDefense = static_cast<uint8_t>(pass);
    Ratings(p).PassRush = static_cast<uint8_t>(rush);
  }
};

// ---- Defence ----

TEST_F(RosterDefenseViewsTest, OverallRatingIsRefreshedShownAndStoredOutsideAGame) {
  Add(1, "", "DT");
  Add(2, "", "DE");
  Rate(1, 6, 4, 10);  // 0.45 x rush beats pass defence: 5.1 + 4.5 + 0.5 -> 10
  Rate(2, 9, 9, 0);   // 7.65 + 9 + 0.5 -> 17
  Show("Def");
  ASSERT_EQ(G().Cols(), 27);
  EXPECT_EQ(G().Text(0, 6), "Def");
  // The cell is capped but the stored rating is not: 10 prints as 10 and 17 as 10+, so both are
  // checked.
  EXPECT_EQ(Cell(1, 6), "10");
  EXPECT_EQ(Cell(2, 6), "10+");
  EXPECT_EQ(Ratings(1).OverallDefense, 10);
  EXPECT_EQ(Ratings(2).OverallDefense, 17);
  // The key of this redraw used the rating as found (0); the next one uses the stored value.
  EXPECT_EQ(Cell(2, 1), "10000");
  Show("Def");
  EXPECT_EQ(Cell(2, 1), "10017");
}

TEST_F(RosterDefenseViewsTest, RatingFloorsAreRunAndPassDefence) {
  Add(1, "", "CB");
  Rate(1, 0, 11, 0);  // 11.5 -> 11 already; a pass defence above the sum is kept
  Show("DB");
  EXPECT_EQ(Ratings(1).OverallDefense, 11);
  EXPECT_EQ(Cell(1, 6), "10+");
  EXPECT_EQ(Cell(1, 8), "10+");
}

// The rating works out as 7.65 + 9 + 0.5, cut to 17 and shown as 10+, while the stored 4 must
// survive. StartGame has to come before Show, since the redraw looks at the session state.
TEST_F(RosterDefenseViewsTest, InAGameTheRefreshIsOnlyShown) {
  Add(1, "", "DE");
  Rate(1, 9, 9, 0);
  Ratings(1).OverallDefense = 4;
  StartGame("E");
  Show("Def");
  EXPECT_EQ(Cell(1, 6), "10+");
  EXPECT_EQ(Ratings(1).OverallDefense, 4);
}

// The tackle gets a stored rating of 30 and 150 tackles, the end nothing at all, and the end still
// leads. Position group outweighs the figures, with the cornerback's group below both.
TEST_F(RosterDefenseViewsTest, EveryEndSortsAboveEveryTackleOnDef) {
  Add(1, "", "DT");
  Add(2, "", "DE");
  Add(3, "", "CB");
  Rate(1, 10, 10, 10);
  Ratings(1).OverallDefense = 30;
  Real(1).Tackles = 150;
  Show("Def");
  EXPECT_EQ(Rows(), (std::vector<int>{2, 1, 3}));
}

// A double code such as DE-LB or LB-S puts a player on both tabs it touches, and DE-LB is
// displayed as DE-OLB. Def lists the five defenders once each and leaves out the quarterback.
TEST_F(RosterDefenseViewsTest, TabsListTheirPositions) {
  Add(1, "", "DE-LB");
  Add(2, "", "DT");
  Add(3, "", "ILB");
  Add(4, "", "LB-S");
  Add(5, "", "S");
  Add(6, "QB");
  Show("DL");
  EXPECT_EQ(Cell(1, 3), "DE-OLB");
  EXPECT_EQ(RowOf(2) > 0, true);
  EXPECT_EQ(RowOf(3), -1);
  Show("LB");
  EXPECT_EQ(Cell(1, 3), "DE-OLB");
  EXPECT_GT(RowOf(3), 0);
  EXPECT_GT(RowOf(4), 0);
  EXPECT_EQ(RowOf(5), -1);
  Show("DB");
  EXPECT_GT(RowOf(4), 0);
  EXPECT_GT(RowOf(5), 0);
  EXPECT_EQ(RowOf(2), -1);
  Show("Def");
  EXPECT_EQ(Rows().size(), 5u);
}

// Zero return yards leave the yards cell blank, but the average still prints because there are
// interceptions to divide by. With 45 yards on 2 interceptions it becomes 22.5.
TEST_F(RosterDefenseViewsTest, InterceptionsWithoutReturnYardsShowACountAndZeroAverage) {
  Add(1, "", "CB");
  Real(1).Interceptions = 2;
  Real(1).Tackles = 40;
  Show("DB");
  EXPECT_EQ(Cell(1, 12), "40");
  EXPECT_EQ(Cell(1, 19), "2");
  EXPECT_EQ(Cell(1, 20), "");
  EXPECT_EQ(Cell(1, 21), "0.0");
  Real(1).InterceptionYards = 45;
  Show("DB");
  EXPECT_EQ(Cell(1, 20), "45");
  EXPECT_EQ(Cell(1, 21), "22.5");
}

TEST_F(RosterDefenseViewsTest, DefensiveStartersComeFirstOnDefOnly) {
  ProgramSettings.RosterStarterMark = 1;
  Add(1, "", "DE");
  Add(2, "", "CB");
  // Puts the cornerback in a defensive lineup. His key of 3000 gains 1100000 on Def, which lifts
  // him over the end; on DB the same key stays at 3000.
  DefenseAt(1, 1) = 2;
  Show("Def");
  EXPECT_EQ(Rows(), (std::vector<int>{2, 1}));
  EXPECT_EQ(Cell(2, 1), std::to_string(1100000 + 3000));
  Show("DB");
  EXPECT_EQ(Cell(2, 1), "3000");
}

// ---- Special teams ----

TEST_F(RosterDefenseViewsTest, PunterWhoHoldsIsShownOnSpeAndSpecial) {
  Add(1, "", "", "P");
  Id(1).Holder = 1;
  League.HolderPlayer[Slot] = 1;
  Show("Spe");
  ASSERT_EQ(G().Cols(), 25);
  // The trailing space is part of the cell's text, so the comparison needs it.
  EXPECT_EQ(Cell(1, 22), "Holder ");
  Show("Special");
  ASSERT_EQ(G().Cols(), 11);
  EXPECT_EQ(Cell(1, 8), "Yes");
  EXPECT_EQ(Cell(1, 7), "");
  EXPECT_EQ(Cell(1, 3), "P");
}

// With the switch at 0 a receiver with a coverage rating has no row on either tab. At 1 he is
// listed on both, and the same rating of 3 is written as "ST +3" on Spe but "ST-3" on Special.
TEST_F(RosterDefenseViewsTest, CoverageSwitchListsCoveragePlayers) {
  Add(1, "WR");
  Usage(1).CoverageRating = 3;
  LeagueRules.SpecialTeamsCoverage = 0;
  Show("Spe");
  EXPECT_EQ(RowOf(1), -1);
  Show("Special");
  EXPECT_EQ(RowOf(1), -1);
  LeagueRules.SpecialTeamsCoverage = 1;
  Show("Spe");
  EXPECT_EQ(Cell(1, 22), "ST +3");
  Show("Special");
  EXPECT_EQ(Cell(1, 9), "ST-3");
}

TEST_F(RosterDefenseViewsTest, SpeShowsTheRealKickingLineWhateverTheSet) {
  Add(1, "", "", "K");
  Real(1).FieldGoalsAttempted = 20;
  Real(1).FieldGoalsMade = 15;
  Real(1).FieldGoalLong = 52;
  League.SlotPlayerStats[ReplayStatSet][Slot][1].FieldGoalsAttempted = 4;
  League.SlotPlayerStats[ReplayStatSet][Slot][1].FieldGoalsMade = 1;
  League.SlotPlayerStats[ReplayStatSet][Slot][1].Games = 3;
  // Selects the replay set, which differs from the real one in each figure so the source of a cell
  // is plain. Spe takes games (3) from replay but field goals from the real line, 15 of 20 giving
  // 75.0; Kicking shows the replay's 1 of 4.
  ProgramSettings.RosterStatsOption = 2;
  Show("Spe");
  EXPECT_EQ(Cell(1, 6), "3");
  EXPECT_EQ(Cell(1, 8), "20");
  EXPECT_EQ(Cell(1, 9), "75.0");
  EXPECT_EQ(Cell(1, 10), "52");
  EXPECT_EQ(Cell(1, 1), "10001");  // the key counts the chosen set
  Show("Kicking");
  EXPECT_EQ(Cell(1, 7), "1");
  EXPECT_EQ(Cell(1, 8), "4");
}

// A player with fair catches and no returns gets 0 returns and a 0.0 average instead of blanks, so
// the average must cope with a zero divisor. His kick return cell stays empty.
TEST_F(RosterDefenseViewsTest, FairCatchesAloneShowThePuntReturnCells) {
  Add(1, "", "", "PR");
  Real(1).FairCatches = 4;
  Show("Returns");
  ASSERT_EQ(G().Cols(), 21);
  EXPECT_EQ(Cell(1, 12), "0");
  EXPECT_EQ(Cell(1, 13), "4");
  EXPECT_EQ(Cell(1, 16), "0.0");
  EXPECT_EQ(Cell(1, 7), "");
}

TEST_F(RosterDefenseViewsTest, KickingKeysAndKickoffColumns) {
  Add(1, "", "", "K");
  Add(2, "", "", "P");
  Add(3, "", "", "KR");
  Id(1).KickoffAverage = 64;
  Id(1).KickoffAdjust = -2;
  Id(2).KickoffAverage = 60;
  Real(2).Punts = 4;
  Real(2).PuntYards = 170;
  Show("Kicking");
  EXPECT_EQ(RowOf(3), -1);
  EXPECT_EQ(Cell(1, 14), "64");
  EXPECT_EQ(Cell(1, 15), "-2");
  EXPECT_EQ(Cell(2, 14), "");  // not a kicker's code
  // 170 yards over 4 punts. The punter's key on the next line ends in the same 4.
  EXPECT_EQ(Cell(2, 21), "42.5");
  EXPECT_EQ(Cell(2, 1), "1004");
  LeagueRules.HideRealStats = 1;
  Show("Kicking");
  EXPECT_EQ(Cell(1, 14), "");
  EXPECT_EQ(Cell(1, 22), "");
}

// ---- Play and ALL ----

TEST_F(RosterDefenseViewsTest, PlayTabShares) {
  Add(1, "QB");
  Add(2, "G");
  Traits(1).PlaysOnOffense[0] = 300;
  Traits(1).TeamOffensePlays[0] = 1000;
  Traits(2).PlaysOnDefense[0] = 5;
  // A team total of zero must not break the share: 5 plays print as 500.0, the result of dividing
  // by 1. The normal case is 300 of 1000, or 30.0.
  Traits(2).TeamDefensePlays[0] = 0;
  League.SlotTeam[Slot].Wins = 6;
  League.SlotTeam[Slot].Losses = 4;
  League.SlotPlayerStats[ReplayStatSet][Slot][1].Games = 12;
  Show("Play");
  ASSERT_EQ(G().Cols(), 17);
  EXPECT_EQ(Cell(1, 6), "300");
  EXPECT_EQ(Cell(1, 7), "30.0");
  EXPECT_EQ(Cell(2, 8), "5");
  EXPECT_EQ(Cell(2, 9), "500.0");
  EXPECT_EQ(Cell(2, 6), "");
  EXPECT_EQ(Cell(1, 12), "12");
  // Team games less games played: 6 wins and 4 losses make 10, less 12 gives -2, so this column is
  // not held at zero.
  EXPECT_EQ(Cell(1, 14), "-2");
  EXPECT_EQ(Cell(1, 11), "0");
  EXPECT_EQ(G().ColWidth(5), 0);  // no Age column
}

// Offence and defence codes are joined with a space, and DE-LB keeps its spelling here. A height
// with zero inches prints as 6-0, while no height at all prints blank. The player without any
// position still has a row, since Cell would otherwise return "<no row>".
TEST_F(RosterDefenseViewsTest, AllTabBiography) {
  Add(1, "QB", "DE-LB");
  Add(2, "");
  Usage(1).HeightFeet = 6;
  Usage(1).HeightInches = 0;
  Usage(1).Weight = 220;
  Usage(1).College = "State";
  Id(1).UniformNumber = 12;
  League.PlayerLastNames[Slot][1] = "Smith";
  League.PlayerFirstNames[Slot][1] = "Al";
  Show("ALL");
  ASSERT_EQ(G().Cols(), 15);
  EXPECT_EQ(Cell(1, 3), "QB DE-LB");
  EXPECT_EQ(Cell(1, 4), "Smith,Al");
  EXPECT_EQ(Cell(1, 8), "12");
  EXPECT_EQ(Cell(1, 9), "6-0");
  EXPECT_EQ(Cell(1, 10), "220");
  EXPECT_EQ(Cell(1, 11), "   State");
  EXPECT_EQ(Cell(2, 3), "");
  EXPECT_EQ(Cell(2, 9), "");
}

// Hiding real statistics gives zeros on Spe but blanks on Def. The rating is worked out
// regardless: 4.25 + 5 + 0.5 is 9.75, cut to 9.
TEST_F(RosterDefenseViewsTest, HiddenRealStatisticsOnSpeAndDef) {
  Add(1, "", "CB", "KR");
  Real(1).KickReturns = 3;
  Rate(1, 5, 5, 5);
  Id(1).PenaltyLetter = "A";
  LeagueRules.HideRealStats = 1;
  Show("Spe");
  EXPECT_EQ(Cell(1, 8), "0");
  EXPECT_EQ(Cell(1, 15), "0");
  EXPECT_EQ(Cell(1, 24), "0");
  Show("Def");
  EXPECT_EQ(Cell(1, 6), "");
  EXPECT_EQ(Cell(1, 7), "");
  EXPECT_EQ(Cell(1, 24), "");
  EXPECT_EQ(Ratings(1).OverallDefense, 9);  // still refreshed
}

TEST_F(RosterDefenseViewsTest, MissedRealGamesCountAgainstThePlayersRealSeason) {
  // Saved for the last line to put back; the checks are EXPECT, so that line runs even when one
  // fails. The 17 differs from the fixture's 16 in RealSeasonGames, which would give player 1 no
  // missed games. Player 2's 17 less 18 is held at 0.
  const int32_t kept = Era.EraGamesPerSeason[1][2000];
  Era.EraGamesPerSeason[1][2000] = 17;
  Add(1, "QB");
  Add(2, "RB");
  Real(1).SeasonYearOffset = 150;
  Real(1).Games = 16;
  Real(2).SeasonYearOffset = 150;
  Real(2).Games = 18;
  Show("Play");
  EXPECT_EQ(Cell(1, 13), "1");
  EXPECT_EQ(Cell(2, 13), "0");
  LeagueRules.HideRealStats = 1;
  Show("Play");
  EXPECT_EQ(Cell(1, 13), "1");  // still written
  EXPECT_EQ(Cell(1, 11), "");
  EXPECT_EQ(Cell(1, 14), "");
  Era.EraGamesPerSeason[1][2000] = kept;
}

}  // namespace
}  // namespace gv
