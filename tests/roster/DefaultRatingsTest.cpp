// Default ratings from a team's statistics: the question, the data checks, the linemen, the
// defenders' last steps, the runners and the league file.
#include <gtest/gtest.h>

#include <string>

#include "RosterFixture.h"
#include "league/EraTable.h"
#include "league/DataTree.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "roster/RosterTools.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Box = DefaultRatingsBox;
using Check = DefaultRatingsCheck;

// Each test fills League and the boxes of RosterTools.DefaultRatings, calls DefaultRatingsExecute,
// then reads the results back from League, the message log and LEAGUE.DAT. The state is global, so
// SetUp has to put every box the tests lean on at a known figure.
class DefaultRatings : public test::RosterFixture {
 protected:
  void SetUp() override {
    test::RosterFixture::SetUp();
    // The durability and activation tests look figures up by season, so the era table has to be
    // loaded before they run.
    LoadLeagueEraTable();
    Folders.LeagueFolder = "C:\\league\\";
    MakeFolder("C:\\league");
    DefaultRatingsState& d = RosterTools.DefaultRatings;
    // Team and league figures start equal (4 and 4 rushing, 6 and 6 sacks), so a team is average
    // until a test moves a box.
    d.Box(Box::TeamSacks) = "6";
    d.Box(Box::TeamRushing) = "4";
    d.Box(Box::LeagueRushing) = "4";
    d.Box(Box::LeagueCompletion) = "58.5";
    d.Box(Box::LeagueYardsPerComp) = "11.5";
    d.Box(Box::LeagueSacks) = "6";
    League.RealSeasonGames[Slot] = 16;
  }
  // Returns a marker when the file cannot be read, so a run that wrote nothing differs from one
  // that wrote an empty file.
  static std::string LeagueFile() {
    const auto bytes = ReadFileBytes("C:\\league\\LEAGUE.DAT");
    return bytes ? *bytes : std::string("<none>");
  }
  // A lineman; a starter stands in lineup slot `spot` of formation 1.
  static void Lineman(int p, int spot, int games) {
    // Lineup slots count from 1, and a spot of 0 means a reserve. The depth chart (player to slot)
    // and the lineup (slot to player) describe the same placement, so both are set together, and a
    // reserve is left out of the lineup.
    AddPlayer(p, "G");
    League.SlotPlayerStats[RealStatSet][Slot][p].Games = static_cast<uint8_t>(games);
    League.DepthCharts[Slot][p][1] = static_cast<uint8_t>(spot);
    if (spot != 0) League.OffenseLineups[Slot][1][spot] = static_cast<uint8_t>(p);
  }
};

// The league line is written even with no box checked: rushing, completion, yards per completion
// and sacks, in that order, ended by CR LF. The back's 5 must survive because no rating was asked
// for.
TEST_F(DefaultRatings, NoBoxCheckedWritesOnlyTheLeagueLine) {
  AddPlayer(1, "RB");
  League.SlotPlayerRatings[Slot][1].RunBlocking = 5;
  EXPECT_EQ(DefaultRatingsExecute(), DefaultRatingsResult::Done);
  EXPECT_EQ(LeagueFile(), "4,58.5,11.5,6\r\n");
  EXPECT_EQ(League.SlotPlayerRatings[Slot][1].RunBlocking, 5);
  // The question is the first message logged. With no answer queued, the run goes ahead, which the
  // other tests rely on.
  EXPECT_EQ(test::Messages().log.front().text, "Are you sure..all changes are permanent?");
}

TEST_F(DefaultRatings, NoChangesNothing) {
  RosterTools.DefaultRatings.Check(Check::Style) = true;
  AddPlayer(1, "WR");
  League.SlotPlayerIds[Slot][1].RushingStyle = "I";
  test::Messages().answers.push_back(MsgAnswer::No);
  EXPECT_EQ(DefaultRatingsExecute(), DefaultRatingsResult::Declined);
  EXPECT_EQ(League.SlotPlayerIds[Slot][1].RushingStyle, "I");
  EXPECT_EQ(LeagueFile(), "<none>");
}

// The data check must precede every write, including those of other checked boxes. Style is
// checked too, yet the receiver stays blank, so a run that stops halfway leaves no partial result.
TEST_F(DefaultRatings, ShortLinemenDataChangesNothing) {
  RosterTools.DefaultRatings.Check(Check::Linemen) = true;
  RosterTools.DefaultRatings.Check(Check::Style) = true;
  for (int k = 1; k <= 4; ++k) Lineman(k, k, 16);  // slot 5 empty
  AddPlayer(9, "WR");
  League.SlotPlayerRatings[Slot][1].RunBlocking = 9;
  EXPECT_EQ(DefaultRatingsExecute(), DefaultRatingsResult::LinemenDataShort);
  // The last entry is read because the confirmation question is already in the log.
  EXPECT_EQ(test::Messages().log.back().text, "Insufficient data to rate linemen!");
  EXPECT_EQ(League.SlotPlayerRatings[Slot][1].RunBlocking, 9);
  EXPECT_EQ(League.SlotPlayerIds[Slot][9].RushingStyle, "");
  EXPECT_EQ(LeagueFile(), "<none>");
}

// With team and league rushing equal, a starter gets 6 and the reserve 3. At 1 against 5 the
// starter drops to 4, while the reserve stays at 3. The second run starts from the first one's
// ratings, so it also shows that they are replaced and not added to.
TEST_F(DefaultRatings, LinemenFromTeamFiguresLineupAndMissedGames) {
  RosterTools.DefaultRatings.Check(Check::Linemen) = true;
  for (int k = 1; k <= 5; ++k) Lineman(k, k, 16);
  Lineman(6, 0, 0);  // a reserve who missed the whole season
  EXPECT_EQ(DefaultRatingsExecute(), DefaultRatingsResult::Done);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][6].RunBlocking, 3);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][6].PassBlocking, 3);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][1].RunBlocking, 6);
  // Rating a man with no games must not leave a changed games count in his real statistics.
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][Slot][6].Games, 0) << "his real line keeps its 0 games";
  EXPECT_EQ(League.RealSeasonGames[Slot], 16);
  // A team 4 yards a carry worse than the league: starters keep 4.
  RosterTools.DefaultRatings.Box(Box::TeamRushing) = "1";
  RosterTools.DefaultRatings.Box(Box::LeagueRushing) = "5";
  EXPECT_EQ(DefaultRatingsExecute(), DefaultRatingsResult::Done);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][1].RunBlocking, 4);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][6].RunBlocking, 3);
}

// Scaling comes first and drops fractions: 6, 5, 3 sum to 14, so 6 x 10 / 14 = 4.28 gives 4, 5
// gives 3 and 3 gives 2. The total may then end below 10, here 9. The tackle bonus begins at 16,
// as the two DE rows with 15 and 16 show.
TEST_F(DefaultRatings, DefendersLastSteps) {
  struct Case {
    const char* code;
    int tackles, run, pass, rush;
    int wantRun, wantPass, wantRush;
  } cases[] = {
      {"DE", 20, 6, 5, 3, 4, 3, 2},   // 14 in all: normalised to 10
      {"CB", 8, 5, 4, 3, 0, 3, 0},    // few tackles: the fixed figures
      {"S", 5, 3, 3, 3, 1, 2, 0},
      {"DT", 9, 6, 0, 3, 2, 0, 1},
      {"LB", 9, 6, 3, 4, 2, 1, 3},    // normalised, then a linebacker keeps his pass rush
      {"DE", 16, 1, 1, 1, 2, 1, 1},   // 3 in all and more than 15 tackles: +1 run
      {"DE", 15, 1, 1, 1, 1, 1, 1},
      {"CB", 16, 1, 1, 1, 1, 2, 1},   // a back's bonus goes to pass defence
      {"OLB", 20, 0, 1, 0, 2, 1, 0},  // 1 in all: raised to 3
      {"DT", 40, 5, 3, 3, 4, 2, 2},   // 11: each x 10 / 11
  };
  for (const Case& c : cases) {
    // The three ratings go in as variables and are changed in place, so each case needs fresh
    // copies.
    uint8_t run = static_cast<uint8_t>(c.run), pass = static_cast<uint8_t>(c.pass), rush = static_cast<uint8_t>(c.rush);
    DefaultRatingsFinishDefender(c.code, c.tackles, run, pass, rush);
    EXPECT_EQ(run, c.wantRun) << c.code << " " << c.tackles;
    EXPECT_EQ(pass, c.wantPass) << c.code << " " << c.tackles;
    EXPECT_EQ(rush, c.wantRush) << c.code << " " << c.tackles;
  }
}

// Eleven starters with plausible figures go through the whole calculation. Exact ratings are
// mostly not pinned, only the limits that the last steps enforce: a total from 3 to 10.
TEST_F(DefaultRatings, StartingDefenseGetsTotalsWithinRange) {
  DefaultRatingsState& d = RosterTools.DefaultRatings;
  d.Check(Check::Defense) = true;
  d.Box(Box::OppRushing) = "4.2";
  d.Box(Box::OppCompletion) = "57";
  d.Box(Box::OppYardsPerComp) = "11";
  d.Box(Box::OppSacks) = "7";
  const char* codes[] = {"DE", "DT", "DT", "DE", "OLB", "ILB", "OLB", "CB", "S", "S", "CB"};
  for (int k = 1; k <= 11; ++k) {
    const int p = 40 + k;
    AddPlayer(p, "", codes[k - 1]);
    PlayerSeasonStats& st = League.SlotPlayerStats[RealStatSet][Slot][p];
    st.Games = 16;
    // Tackles run from 35 to 85, so no starter falls under the fixed figures for few tackles.
    st.Tackles = static_cast<uint8_t>(30 + 5 * k);
    st.Sacks = static_cast<uint8_t>(k <= 4 ? 6 : k <= 7 ? 2 : 0);
    st.Stuffs = static_cast<uint8_t>(k <= 7 ? 4 : 0);
    st.Interceptions = static_cast<uint8_t>(k >= 8 ? 3 : 0);
    st.PassesDeflected = static_cast<uint8_t>(k >= 8 ? 10 : 1);
    // As with the linemen, lineup and depth chart must name the same slot for the same player.
    League.DefenseLineups[Slot][1][k] = static_cast<uint8_t>(p);
    League.DefenseDepthCharts[Slot][p][1] = static_cast<uint8_t>(k);
  }
  AddPlayer(70, "WR", "");
  League.SlotPlayerRatings[Slot][70].PassDefense = 4;
  EXPECT_EQ(DefaultRatingsExecute(), DefaultRatingsResult::Done);
  for (int k = 1; k <= 11; ++k) {
    const PlayerRatings& r = League.SlotPlayerRatings[Slot][40 + k];
    const int total = r.RunDefense + r.PassDefense + r.PassRush;
    EXPECT_GE(total, 3) << codes[k - 1] << k;
    EXPECT_LE(total, 10) << codes[k - 1] << k;
    if (k <= 4) {
      EXPECT_GE(r.PassRush, 1) << "a lineman rushes the passer";
    }
  }
  // Player 49 is k = 9, which is codes[8], the first safety.
  EXPECT_EQ(League.SlotPlayerRatings[Slot][49].RunDefense, 1) << "a safety";
  EXPECT_EQ(League.SlotPlayerRatings[Slot][70].PassDefense, 0) << "no defensive position: no defensive ratings";
}

// One cornerback outside any lineup is too little data. His 7 must remain, so the check comes
// before old ratings are cleared.
TEST_F(DefaultRatings, ShortDefensiveDataChangesNothing) {
  RosterTools.DefaultRatings.Check(Check::Defense) = true;
  AddPlayer(30, "", "CB");
  League.SlotPlayerRatings[Slot][30].PassDefense = 7;
  EXPECT_EQ(DefaultRatingsExecute(), DefaultRatingsResult::DefenseDataShort);
  EXPECT_EQ(test::Messages().log.back().text, "Insufficient data to rate defensive players!");
  EXPECT_EQ(League.SlotPlayerRatings[Slot][30].PassDefense, 7);
}

// One run covers six boxes, with a player for each branch. Five-point grades are half the
// ten-point rating, rounded up: 7 gives 4 and 10 gives 5.
TEST_F(DefaultRatings, RunnersStylesShortYardageAndBlocking) {
  DefaultRatingsState& d = RosterTools.DefaultRatings;
  for (Check c : {Check::Style, Check::ShortYardage, Check::Breakaway, Check::Skill, Check::Audible, Check::Pressure})
    d.Check(c) = true;
  AddPlayer(1, "WR");
  AddPlayer(2, "RB");
  AddPlayer(3, "QB");
  AddPlayer(4, "TE");
  League.SlotPlayerIds[Slot][4].Age = 31;
  AddPlayer(5, "T");
  // The Linemen box is off, so this 7 shows whether the skill-player blocking step wrongly touches
  // a tackle.
  League.SlotPlayerRatings[Slot][5].RunBlocking = 7;
  PlayerSeasonStats& rb = League.SlotPlayerStats[RealStatSet][Slot][2];
  rb.RushAttempts = 250;
  rb.RushYards = 1100;
  rb.RushTouchdowns = 14;
  rb.RushLong = 60;
  League.SlotPlayerIds[Slot][3].Age = 34;
  League.SlotPlayerStats[RealStatSet][Slot][3].PassAttempts = 400;
  EXPECT_EQ(DefaultRatingsExecute(), DefaultRatingsResult::Done);
  const auto& ids = League.SlotPlayerIds[Slot];
  const auto& traits = League.SlotPlayerTraits[Slot];
  EXPECT_EQ(ids[1].RushingStyle, "E");
  EXPECT_EQ(traits[1].ShortYardage, 1);
  EXPECT_EQ(ids[2].RushingStyle, "B");
  EXPECT_EQ(traits[2].ShortYardage, 7) << "6, and 1 for 14 touchdowns in 250 carries";
  EXPECT_EQ(ids[2].ShortYardageFivePoint, 4);
  EXPECT_EQ(traits[2].Breakaway, 7) << "6, and 1 for 4.4 a carry over 50 carries with a long run of 60";
  EXPECT_EQ(ids[3].RushingStyle, "Q");
  EXPECT_EQ(traits[3].QbAudible, 10) << "(4 + 1) x 2";
  EXPECT_EQ(ids[3].QbAudibleFivePoint, 5);
  EXPECT_EQ(traits[3].QbPressure, 10);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][4].RunBlocking, 3);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][2].RunBlocking, 1);
  EXPECT_EQ(ids[2].PassBlockingBase, 1);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][5].RunBlocking, 7) << "linemen are not skill blockers";
  EXPECT_EQ(ids[5].RushingStyle, "O");
}

// The rating is the share of the season played, on a scale of 10: 8 of 16 games gives 5, and a
// five-point grade of 3.
TEST_F(DefaultRatings, DurabilityFromGamesOfTheEra) {
  RosterTools.DefaultRatings.Check(Check::Durability) = true;
  AddPlayer(1, "RB");
  AddPlayer(2, "RB");
  PlayerSeasonStats& a = League.SlotPlayerStats[RealStatSet][Slot][1];
  a.SeasonYearOffset = 150;  // 2000: 16 games
  a.Games = 8;
  League.SlotPlayerStats[RealStatSet][Slot][2].SeasonYearOffset = 150;
  EXPECT_EQ(DefaultRatingsExecute(), DefaultRatingsResult::Done);
  EXPECT_EQ(League.SlotPlayerTraits[Slot][1].Durability, 5);
  EXPECT_EQ(League.SlotPlayerIds[Slot][1].DurabilityFivePoint, 3);
  EXPECT_EQ(League.SlotPlayerTraits[Slot][2].Durability, 1) << "no games counts one";
  // The one game counted for him is used in the calculation only; his stored line still reads 0.
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][Slot][2].Games, 0);
  EXPECT_EQ(League.RealSeasonGames[Slot], 16);
}

TEST_F(DefaultRatings, ActivationFillsTheLeagueBoxesFromTheEra) {
  League.SlotTeam[Slot].SeasonYear = 1900;  // outside the span: the 2006 figures
  DefaultRatingsActivate();
  // Val turns the box text into a number, so these comparisons do not depend on how the text is
  // formatted.
  EXPECT_EQ(Val(RosterTools.DefaultRatings.Box(Box::LeagueRushing)), EraValue(Era.EraAverageA, 1, 2006));
  EXPECT_EQ(Val(RosterTools.DefaultRatings.Box(Box::LeagueSacks)), EraValue(Era.EraSackPercent, 1, 2006));
  // The text itself is checked here: it must not begin with a blank.
  EXPECT_NE(RosterTools.DefaultRatings.Box(Box::LeagueCompletion).front(), ' ');
}

}  // namespace
}  // namespace gv
