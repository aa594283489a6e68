/*
 * Checks how the game situation becomes player coordinates at the snap. The fixture loads the
 * global Game, League and LeagueRules state with a plain scrimmage down. A test then changes the
 * fields it cares about and calls SettledSnapView, AlignOffense, AlignDefense or AlignSnap, which
 * read those globals. State has to be set before the call, and a value set early in a test stays
 * in force for its later calls. Positive X is to the offence's left and negative Y is depth behind
 * a side's own line. Each side is measured from its own view, so two players facing each other
 * have opposite X.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SnapAlignment.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "support/FormationLookup.h"

namespace gv {
namespace {

using test::DefenseTableWith;
using test::OffenseTableWith;

// Offence in slot 1, defence in slot 2; players 1..11 fill the lineups of every formation.
class SnapAlignmentTest : public ::testing::Test {
 protected:
  // The rules year of 1925 matters: "R+" and "L+" are kept through 1931, so tests can use the wide
  // hashes without them being settled to "R" or "L". The season year of the teams is a separate
  // value, and the place-kick spots follow that one.
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PlayboxState = "OFFENSE";
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 3;
    LeagueRules.Hashmarks = 1;
    LeagueRules.RulesYear = 1925;
    Game.BallHash = "M";
    Game.StrongSide = "R";
    Game.YardsToGoal = 60;
    Game.CoverageType = "ZONE";
    Game.CoverageDepth = "NORMAL";
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeam[side].SeasonYear = 2020;
      // Team number equals slot number, so GamePlans[2] is the plan of the defence in slot 2.
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      for (int f = 1; f <= OffenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.OffenseLineups[side][f][s] = static_cast<uint8_t>(s);
      // Defenders are numbered 21 to 31, apart from the offence's 1 to 11. A covering defender of
      // 28 therefore means defensive slot 8.
      for (int f = 1; f <= DefenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s)
          League.DefenseLineups[side][f][s] = static_cast<uint8_t>(20 + s);
    }
  }
  // Aligns the offence alone into a fresh frame. The table number stays in Game.OffenseFormation
  // afterwards, so later calls in the same test use it too.
  static SnapAlignment Offense(int table) {
    Game.OffenseFormation = table;
    SnapAlignment frame;
    AlignOffense(frame);
    return frame;
  }
};

// State names must match exactly, and the two sides can differ: FIELDGOAL leaves the offence in
// the scrimmage group while the defence is already in the place-kick group. KICKRETURN-2 is a
// kick, but PUNTRETURN-2 is scrimmage.
TEST_F(SnapAlignmentTest, StateGroupsOfTheTwoSides) {
  struct Case {
    const char* state;
    AlignmentGroup offense, defense;
  } cases[] = {{"KICKOFF", AlignmentGroup::Kick, AlignmentGroup::Kick},
               {"KICKRETURN-2", AlignmentGroup::Kick, AlignmentGroup::Kick},
               {"PUNT", AlignmentGroup::Punt, AlignmentGroup::Punt},
               {"PUNTRETURN-2", AlignmentGroup::Scrimmage, AlignmentGroup::Scrimmage},
               {"EXTRAPOINT", AlignmentGroup::PlaceKick, AlignmentGroup::PlaceKick},
               {"FIELDGOAL", AlignmentGroup::Scrimmage, AlignmentGroup::PlaceKick},
               {"FIELDGOALDEFENSE", AlignmentGroup::Scrimmage, AlignmentGroup::PlaceKick},
               {"FIELDGOALRETURN", AlignmentGroup::PlaceKick, AlignmentGroup::PlaceKick},
               {"OFFENSE", AlignmentGroup::Scrimmage, AlignmentGroup::Scrimmage},
               {"KICKRETURN", AlignmentGroup::Kick, AlignmentGroup::Kick},
               {"PUNTDEFENSE", AlignmentGroup::Punt, AlignmentGroup::Punt},
               // Near misses: a letter short or over, another case, a trailing blank.
               {"KICKRETURN-", AlignmentGroup::Scrimmage, AlignmentGroup::Scrimmage},
               {"KICKOF", AlignmentGroup::Scrimmage, AlignmentGroup::Scrimmage},
               {"PUNTS", AlignmentGroup::Scrimmage, AlignmentGroup::Scrimmage},
               {"punt", AlignmentGroup::Scrimmage, AlignmentGroup::Scrimmage},
               {"EXTRAPOINT ", AlignmentGroup::Scrimmage, AlignmentGroup::Scrimmage},
               {"FIELDGOALRETURN2", AlignmentGroup::Scrimmage, AlignmentGroup::Scrimmage},
               {"", AlignmentGroup::Scrimmage, AlignmentGroup::Scrimmage}};
  for (const Case& c : cases) {
    EXPECT_EQ(OffenseAlignmentGroup(c.state), c.offense) << c.state;
    EXPECT_EQ(DefenseAlignmentGroup(c.state), c.defense) << c.state;
    // The play-box state itself, as the field passes it.
    Game.PlayboxState = c.state;
    EXPECT_EQ(OffenseAlignmentGroup(Game.PlayboxState), c.offense) << c.state;
    EXPECT_EQ(DefenseAlignmentGroup(Game.PlayboxState), c.defense) << c.state;
  }
}

// The hash is settled in a copy. It becomes "M" when hashmarks are off, when it is empty or when
// the state is a kick or an opening. Otherwise a plus is dropped from 1932 on, so "L+" stays in
// 1931 and turns into "L" a year later.
TEST_F(SnapAlignmentTest, TheCallsAreSettledByThePicturesRules) {
  struct Case {
    int hashmarks, year;
    const char* state;
    const char* hash;
    const char* settled;
  } cases[] = {{1, 1960, "OFFENSE", "R+", "R"}, {1, 1925, "OFFENSE", "R+", "R+"}, {1, 1931, "OFFENSE", "L+", "L+"},
               {1, 1932, "OFFENSE", "L+", "L"},  {1, 1925, "KICKOFF", "R", "M"},   {0, 1925, "OFFENSE", "L", "M"},
               {1, 2020, "OFFENSE", "", "M"},
               // Every kicking and opening state centres the ball; a near miss does not.
               {1, 2020, "KICKRETURN", "L", "M"},   {1, 2020, "KICK", "L", "M"},        {1, 2020, "KICKRETURN-2", "L", "M"},
               {1, 2020, "EXTRAPOINT", "L", "M"},   {1, 2020, "GAMESTART-1", "L", "M"}, {1, 2020, "GAMESTART-2", "L", "M"},
               {1, 2020, "COINTOSS", "L", "M"},     {1, 2020, "KIC", "L", "L"},         {1, 2020, "KICKS", "L", "L"},
               {1, 2020, "GAMESTART-3", "R+", "R"}, {1, 1925, "COINTOSS ", "R+", "R+"}, {0, 1925, "KICKOFF", "", "M"}};
  for (const Case& c : cases) {
    LeagueRules.Hashmarks = static_cast<uint8_t>(c.hashmarks);
    LeagueRules.RulesYear = static_cast<int16_t>(c.year);
    Game.PlayboxState = c.state;
    Game.BallHash = c.hash;
    EXPECT_EQ(SettledSnapView().BallHash, c.settled) << c.hash << " " << c.year << " " << c.state;
    // Settling must not write back: the next call has to start from the real call, not from an
    // already settled one.
    EXPECT_EQ(Game.BallHash, c.hash) << "the game keeps its own value";
  }
  // A push is taken from under the centre.
  Game.OffensePlayCall = "PUSH";
  // Shotgun, pistol and a backfield set are all asked for at once, so the "N" and the zeros below
  // can only come from the push overriding them.
  Game.ShotgunFormation = "Y";
  Game.PistolFormation = 1;
  Game.BackfieldSet = 1;
  Game.OffenseFormation = OffenseTableWith(2, 2, 1);
  SnapView v = SettledSnapView();
  EXPECT_EQ(v.ShotgunFormation, "N");
  EXPECT_EQ(v.PistolFormation, 0);
  EXPECT_EQ(v.BackfieldSet, 0);
  // Three backs take the plan's full-house set; the single wing snaps in shotgun.
  const int threeBacks = OffenseTableWith(3, 1, 1);
  // Zero means that no table has this make-up of backs, receivers and tight ends; the checks below
  // would then be about some other formation, so the test stops.
  ASSERT_NE(threeBacks, 0);
  // The push is cleared so that it no longer forces the sets. PistolFormation is still 1 from
  // above, which makes the 0 expected below a real check.
  Game.OffensePlayCall = "";
  Game.ShotgunFormation = "N";
  Game.OffenseFormation = threeBacks;
  // The plan is found through the team number of the offence's slot. Its values 2, 1 and 3 give
  // backfield sets 17, 18 and 19, and 0 leaves the game's own set alone.
  League.GamePlans[League.SlotTeamNumber[1]].FullHouseBackfield = 2;
  v = SettledSnapView();
  EXPECT_EQ(v.BackfieldSet, 17);
  EXPECT_EQ(v.ShotgunFormation, "Y");
  EXPECT_EQ(v.PistolFormation, 0);
  // Set 18 does not touch the shotgun call, so the game's "N" comes through.
  League.GamePlans[League.SlotTeamNumber[1]].FullHouseBackfield = 1;
  EXPECT_EQ(SettledSnapView().BackfieldSet, 18);
  EXPECT_EQ(SettledSnapView().ShotgunFormation, "N");
  // The game's own shotgun call stands when nothing settles it otherwise.
  Game.ShotgunFormation = "Y";
  League.GamePlans[League.SlotTeamNumber[1]].FullHouseBackfield = 0;
  Game.BackfieldSet = 4;
  v = SettledSnapView();
  EXPECT_EQ(v.ShotgunFormation, "Y");
  EXPECT_EQ(v.BackfieldSet, 4);
  // With no offence side there is no plan to ask: the game's formation and sets stand.
  Game.OffenseSide = 0;
  // The plan now asks for set 19, yet set 4 stands while the side is 0. Restoring the side brings
  // 19 back, which shows that the side alone made the difference.
  League.GamePlans[League.SlotTeamNumber[1]].FullHouseBackfield = 3;
  v = SettledSnapView();
  EXPECT_EQ(v.OffenseTable, threeBacks);
  EXPECT_EQ(v.BackfieldSet, 4);
  EXPECT_EQ(v.ShotgunFormation, "Y");
  Game.OffenseSide = 1;
  v = SettledSnapView();
  EXPECT_EQ(v.BackfieldSet, 19);
  EXPECT_EQ(v.ShotgunFormation, "Y");
}

// Tables 1 to 16 are valid for the defence. The values 0 and 17 lie just outside and fall back on
// the plan's base formation, while 16 is the last one taken as it stands.
TEST_F(SnapAlignmentTest, ADefenceOutsideTheTablesIsPicturedInItsBaseFormation) {
  League.GamePlans[2].BaseDefenseFormation = 5;
  for (int formation : {0, 17}) {
    Game.DefenseFormation = formation;
    EXPECT_EQ(SettledSnapView().DefenseTable, 5) << formation;
  }
  Game.DefenseFormation = 16;
  EXPECT_EQ(SettledSnapView().DefenseTable, 16);
}

// The quarterback is slot 6, eight yards deep. The back stands to his right, because negative X is
// the offence's right, and half a yard nearer the line.
TEST_F(SnapAlignmentTest, OneBackInShotgunStandsBesideTheQuarterback) {
  const int table = OffenseTableWith(1, 3, 1);
  ASSERT_NE(table, 0);
  Game.ShotgunFormation = "Y";
  const SnapAlignment f = Offense(table);
  EXPECT_DOUBLE_EQ(f.OffenseX[6], 0);
  EXPECT_DOUBLE_EQ(f.OffenseY[6], -8);
  EXPECT_DOUBLE_EQ(f.OffenseX[1], -3.5);
  EXPECT_DOUBLE_EQ(f.OffenseY[1], -7.5);
  // The line: left to right from the offence's view.
  const double line[] = {6.4, 3.2, 0, -3.2, -6.4};
  for (int s = 7; s <= 11; ++s) EXPECT_DOUBLE_EQ(f.OffenseX[s], line[s - 7]) << s;
}

// Without a preference the first back takes the left spot at 3. A preferred side of 2 sends him to
// -3, and the second back gets the spot he left, so the two never share one.
TEST_F(SnapAlignmentTest, SplitBacksSwapWhenTheFirstBackPrefersTheRight) {
  const int table = OffenseTableWith(2, 2, 1);
  ASSERT_NE(table, 0);
  SnapAlignment f = Offense(table);
  EXPECT_DOUBLE_EQ(f.OffenseX[1], 3);
  EXPECT_DOUBLE_EQ(f.OffenseX[2], -3);
  EXPECT_DOUBLE_EQ(f.OffenseY[1], -7);
  EXPECT_DOUBLE_EQ(f.OffenseY[2], -7);
  // Usage is looked up by player, not by lineup slot; the fixture puts player 1 in slot 1, so this
  // is the first back.
  League.SlotPlayerUsage[1][1].OffensePreferredSide = 2;
  f = Offense(table);
  EXPECT_DOUBLE_EQ(f.OffenseX[1], -3);
  EXPECT_DOUBLE_EQ(f.OffenseX[2], 3);
}

TEST_F(SnapAlignmentTest, BeyondTheHashAllFourReceiversLineUpTowardTheWideSide) {
  const int table = OffenseTableWith(1, 4, 0);
  ASSERT_NE(table, 0);
  Game.BallHash = "R+";
  const SnapAlignment f = Offense(table);
  const double spots[] = {13.5, 16.5, 19.5, 22.5};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(f.OffenseX[2 + i], spots[i]) << "receiver " << i;
  EXPECT_DOUBLE_EQ(f.OffenseY[4], 0);
  EXPECT_DOUBLE_EQ(f.OffenseY[5], 0);
  Game.BallHash = "L+";
  EXPECT_DOUBLE_EQ(Offense(table).OffenseX[5], -22.5);
}

// The offence here is the receiving side. Each yard of the kickoff line moves it by 1.75, so five
// yards make 8.75: from -25 at the 30 to -33.75 at the 35. The front row moves along, 55 ahead of
// the deep man in all three cases.
TEST_F(SnapAlignmentTest, KickoffReturnersStandDeeperTheFurtherUpTheKick) {
  Game.PlayboxState = "KICKOFF";
  struct Case {
    int line;
    double deep, front;
  } cases[] = {{40, -42.5, 12.5}, {35, -33.75, 21.25}, {30, -25, 30}};
  for (const Case& c : cases) {
    Game.KickoffYardLine = c.line;
    Game.KickoffPenaltyYards = 0;
    const SnapAlignment f = Offense(1);
    EXPECT_DOUBLE_EQ(f.OffenseY[1], c.deep) << c.line;
    for (int s = 7; s <= 11; ++s) EXPECT_DOUBLE_EQ(f.OffenseY[s], c.front) << c.line << " slot " << s;
  }
  // With setup zones the spots are no longer those of the table above: for the same kickoff from
  // the 35 the deep man is at -37 instead of -33.75, and slot 11 at 1 instead of 21.25.
  LeagueRules.UseKickoffSetupZones = 1;
  Game.KickoffYardLine = 35;
  const SnapAlignment zones = Offense(1);
  EXPECT_DOUBLE_EQ(zones.OffenseY[1], -37);
  EXPECT_DOUBLE_EQ(zones.OffenseY[2], -30);
  EXPECT_DOUBLE_EQ(zones.OffenseX[3], -15);
  EXPECT_DOUBLE_EQ(zones.OffenseY[11], 1);
}

// In loose coverage the safeties stand at -18 with nine yards to go. At eight they come up to -9,
// level with the linebackers, who do not move between the two spots.
TEST_F(SnapAlignmentTest, TheDeepSecondaryComesUpNearTheGoalLine) {
  const int defense = DefenseTableWith(4, 3, 4);
  ASSERT_NE(defense, 0);
  Game.OffenseFormation = OffenseTableWith(2, 2, 1);
  Game.DefenseFormation = defense;
  Game.CoverageDepth = "LOOSE";
  SnapAlignment f;
  for (int spot : {9, 8}) {
    Game.YardsToGoal = static_cast<int16_t>(spot);
    AlignDefense(f);
    for (int s = 5; s <= 7; ++s) EXPECT_DOUBLE_EQ(f.DefenseY[s], -9) << "linebacker " << s;
    for (int s = 8; s <= 11; ++s) {
      // The label table is indexed by slot first, then by formation. Only labels that begin with S
      // are checked, which leaves the corners out.
      const std::string label = Formations.DefenseSlotPositions[s][defense];
      if (label.find('S') == 0) {
        EXPECT_DOUBLE_EQ(f.DefenseY[s], spot == 9 ? -18 : -9) << "safety " << s << " at " << spot;
      }
    }
  }
}

// A sweep over random situations that checks the sideways limits alone: 14 for the defence and
// 23.5 for the offence. The fixed seed gives the same 400 situations each run, so a failure can be
// repeated.
TEST_F(SnapAlignmentTest, DefendersNeverStandOutsideTheNumbers) {
  SeedRandom(11);
  for (int i = 0; i < 400; ++i) {
    Game.OffenseFormation = RandomRoll(13);
    Game.DefenseFormation = RandomRoll(16);
    const char* focus[] = {"LEFT", "RIGHT", "INSIDE", "OUTSIDE", "NORMAL"};
    Game.DefensiveRunFocus = focus[RandomRoll(5) - 1];
    const char* support[] = {"IN", "OUT", "NORMAL"};
    Game.RunSupport = support[RandomRoll(3) - 1];
    Game.CoverageType = RandomRoll(2) == 1 ? "MAN" : "ZONE";
    const char* hashes[] = {"L+", "L", "M", "R", "R+"};
    Game.BallHash = hashes[RandomRoll(5) - 1];
    Game.BackfieldSet = RandomRoll(5) - 1;
    // Picks one of slots 1 to 5 and a defender from 21 to 31. Earlier entries are not cleared, so
    // assignments pile up and one man may be set to cover several receivers.
    Game.CoveringDefender[RandomRoll(5)] = static_cast<int16_t>(20 + RandomRoll(11));
    const SnapAlignment f = AlignSnap(SnapAlignment{});
    for (int s = 1; s <= 11; ++s) {
      ASSERT_LE(std::fabs(f.DefenseX[s]), 14) << "slot " << s;
      ASSERT_LE(std::fabs(f.OffenseX[s]), 23.5) << "slot " << s;
    }
  }
}

// The defender copies his receiver's X with the sign turned, since the two face each other.
// AlignSnap is used because both sides must be in the same frame.
TEST_F(SnapAlignmentTest, ADefenderInManCoverageLinesUpAcrossFromHisReceiver) {
  const int table = OffenseTableWith(2, 2, 1);
  const int defense = DefenseTableWith(4, 3, 4);
  ASSERT_NE(table, 0);
  ASSERT_NE(defense, 0);
  Game.OffenseFormation = table;
  Game.DefenseFormation = defense;
  Game.CoverageType = "MAN";
  Game.CoveringDefender[3] = 28;  // the first receiver (slot 3) is covered by defensive slot 8
  const SnapAlignment f = AlignSnap(SnapAlignment{});
  EXPECT_DOUBLE_EQ(f.DefenseX[8], -f.OffenseX[3]);
}

// The returner's depth is the punter's average, at least 30, but no deeper than the ten-yard line.
// At 70 yards the limit is 60 and 42.18 stands; at 40 the limit is 40 - 10 = 30 and it wins.
TEST_F(SnapAlignmentTest, APuntReturnerStandsAtThePuntersAverageOrOnTheTen) {
  Game.PlayboxState = "PUNT";
  League.Punter[1] = 9;
  // A reference, so the change to PuntYards further down reaches the next alignment.
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][9];
  real.Punts = 10;
  real.PuntYards = 426;  // 426 / 10.1 = 42.18
  Game.YardsToGoal = 70;
  SnapAlignment f = AlignSnap(SnapAlignment{});
  EXPECT_NEAR(f.DefenseY[1], -426 / 10.1, 1e-9);
  EXPECT_DOUBLE_EQ(f.OffenseY[6], -15);
  Game.YardsToGoal = 40;
  f = AlignSnap(SnapAlignment{});
  EXPECT_DOUBLE_EQ(f.DefenseY[1], -30);
  Game.YardsToGoal = 99;
  f = AlignSnap(SnapAlignment{});
  EXPECT_DOUBLE_EQ(f.OffenseY[6], -10) << "the punter ten deep on his own one";
  // A weak punter's average is taken as at least 30.
  real.PuntYards = 100;
  // The average is now 100 / 10.1 = 9.9. Seventy yards put the ten-yard limit at 60, so this 30
  // can only come from the minimum.
  Game.YardsToGoal = 70;
  EXPECT_DOUBLE_EQ(AlignSnap(SnapAlignment{}).DefenseY[1], -30);
}

TEST_F(SnapAlignmentTest, AFieldGoalKickerOfTheOldDaysStandsDeeper) {
  Game.PlayboxState = "EXTRAPOINT";
  SnapAlignment f = AlignSnap(SnapAlignment{});
  EXPECT_DOUBLE_EQ(f.OffenseX[6], 3);
  EXPECT_DOUBLE_EQ(f.OffenseY[6], -9);
  // The spots follow the offence team's season year; the rules year is 1925 in both halves of the
  // test.
  League.SlotTeam[1].SeasonYear = 1975;
  f = AlignSnap(SnapAlignment{});
  EXPECT_DOUBLE_EQ(f.OffenseX[6], 1);
  EXPECT_DOUBLE_EQ(f.OffenseY[6], -11);
  EXPECT_DOUBLE_EQ(f.DefenseX[1], -9);
  EXPECT_DOUBLE_EQ(f.DefenseY[10], -8);
}

// The alignment reads the game and draws nothing: the same state gives the same frame, and
// a cell the formation does not place keeps the previous frame's value.
TEST_F(SnapAlignmentTest, TheAlignmentDrawsNoDiceAndKeepsWhatItDoesNotPlace) {
  SeedRandom(5);
  // Notes the first roll after seeding, then seeds again. If the alignments drew a roll, the check
  // after them would compare a later roll of the sequence with this one.
  const int before = RandomRoll(1000);
  SeedRandom(5);
  Game.OffenseFormation = OffenseTableWith(2, 2, 1);
  Game.DefenseFormation = DefenseTableWith(4, 3, 4);
  SnapAlignment previous;
  // Lineup slots start at 1, so no player is placed in cell 0 and these marker values must come
  // through from the previous frame.
  previous.DefenseX[0] = 77;
  previous.OffenseX[0] = 55;
  const SnapAlignment a = AlignSnap(previous);
  const SnapAlignment b = AlignSnap(previous);
  EXPECT_EQ(RandomRoll(1000), before);
  for (int s = 0; s <= 11; ++s) {
    EXPECT_EQ(a.OffenseX[s], b.OffenseX[s]);
    EXPECT_EQ(a.DefenseY[s], b.DefenseY[s]);
  }
  EXPECT_EQ(a.DefenseX[0], 77);
  EXPECT_EQ(a.OffenseX[0], 55);
}

}  // namespace
}  // namespace gv
