/*
 * Tests how a player's stored ratings turn into the figures for one lineup slot, on defence and in
 * blocking. A rating test writes the stored figures and position code into the shared League
 * state, picks a formation and slot through RateDefender or RateBlocker, and reads the result from
 * the Lineup globals. The next call overwrites those globals, so figures must be checked before
 * rating again. The blocker tests reuse the fixture, and two tests cover the rounding alone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/GameRatings.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "engine/lineups/LineupWork.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Slot = 1;
constexpr int Player = 7;
constexpr int TeamNumber = 12;

// One player of team slot 1 rated in a slot of a formation.
class GameRatingsTest : public ::testing::Test {
 protected:
  // The calculations take no arguments and find their man through these globals. The slot and
  // player index must match those in Ratings() and Id(), or a test would fill one player and rate
  // another.
  void SetUp() override {
    League.SlotTeamNumber[Slot] = TeamNumber;
    League.SlotTeam[Slot].SeasonYear = 2000;
    League.CurrentTeamSlot = Slot;
    League.CurrentPlayerIndex = Player;
    Game.DefensiveCall = "BASIC";
  }
  PlayerRatings& Ratings() { return League.SlotPlayerRatings[Slot][Player]; }
  PlayerIdentity& Id() { return League.SlotPlayerIds[Slot][Player]; }

  // Defensive slot `k` of formation `f` (its own table entry).
  void RateDefender(int f, int k) {
    Lineup.LineupFormationShown = f;
    Game.FormationTableIndex = f;
    Lineup.CurrentLineupSlot = k;
    CalculateDefenderGameRatings();
  }
  void RateBlocker(int f, int k) {
    Lineup.LineupFormationShown = f;
    Lineup.CurrentLineupSlot = k;
    CalculateBlockerGameRatings();
  }
  // The first slot labelled `label` in defensive formation f.
  static int DefenseSlotLabelled(int f, const std::string& label) {
    // Slots count from 1, which leaves 0 free to mean that no slot has this label.
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (Formations.DefenseSlotPositions[k][f] == label) return k;
    return 0;
  }
  void SetDefender(const char* code, int run, int pass, int rush, int overall) {
    Id().DefensePosition = code;
    Ratings().RunDefense = static_cast<uint8_t>(run);
    Ratings().PassDefense = static_cast<uint8_t>(pass);
    Ratings().PassRush = static_cast<uint8_t>(rush);
    Ratings().OverallDefense = static_cast<uint8_t>(overall);
  }
};

TEST_F(GameRatingsTest, RoundingTakesAHalfUp) {
  EXPECT_EQ(RoundHalfUp(4.5), 5);
  EXPECT_EQ(RoundHalfUp(2.5), 3);
  EXPECT_EQ(RoundHalfUp(2.49), 2);
  EXPECT_EQ(RoundHalfUp(0), 0);
}

// The rounding works without a floor inside the exact range: every figure, in it or past it,
// rounds as the whole part below x + 0.5 does.
TEST_F(GameRatingsTest, RoundingMatchesTheWholePartBelowAHalfMore) {
  // From 2^52 up, doubles are at least 1 apart, so adding 0.5 can itself round: big + 0.5 comes
  // back as big, while big - 0.5 is still exact.
  const double big = 4503599627370496.0;  // 2^52
  // Negative halves go up as well: -1.5 gives -1 and -2.5 gives -2. The largest double below one
  // half gives 1, since adding 0.5 to it already rounds to 1.0.
  const double cases[] = {-0.5,       -0.51,     -0.49,     -1.0,       -1.5,           -2.5,
                          -7.2,       0.49999999999999994,  1e-300,     -1e-300,        -0.0,
                          6.5,        0.8 * 7,   0.375 * 9, big - 1.5,  big - 0.5,      big,
                          big + 2,    -big + 0.5, -big - 2, -big - 0.75, 9.3e18,        -9.3e18,
                          1e300,      -1e300,    std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (const double x : cases) EXPECT_EQ(RoundHalfUp(x), Int(x + 0.5)) << x;
}

TEST_F(GameRatingsTest, OutsideLinebackerInAnInsideSlotLosesRunPassAndRush) {
  SetDefender("OLB", 6, 3, 4, 10);
  const int k = DefenseSlotLabelled(1, "ILB");
  ASSERT_GT(k, 0);
  RateDefender(1, k);
  EXPECT_EQ(Lineup.PlayingOwnPosition, "N");
  EXPECT_EQ(Lineup.CurrentRunRating, 5);
  EXPECT_EQ(Lineup.CurrentPassRating, 2);
  EXPECT_EQ(Lineup.CurrentPassRushRating, 3);
  // SetUp does not set this field, so the calculation must have filled it from the slot's team
  // number.
  EXPECT_EQ(League.CurrentTeamNumber, TeamNumber);
}

TEST_F(GameRatingsTest, OwnSlotLinemanIsGradedAtLeastHisRunAndHasNoPassDefence) {
  // The stored pass figure of 5 shows that the zero below comes from the position, not from an
  // empty rating.
  SetDefender("DT", 9, 5, 0, 10);
  RateDefender(1, DefenseSlotLabelled(1, "DT"));
  EXPECT_EQ(Lineup.PlayingOwnPosition, "Y");
  EXPECT_EQ(Lineup.CurrentRunRating, 9);
  EXPECT_EQ(Lineup.CurrentPassRating, 0);
  EXPECT_EQ(Lineup.CurrentPassRushRating, 0);
  // 0.85 x 9 rounds to 8, raised to his run figure 9.
  EXPECT_EQ(Lineup.CurrentOverallGrade, 9);
}

TEST_F(GameRatingsTest, GradeNeverExceedsTheStoredOverallRating) {
  SetDefender("CB", 6, 9, 2, 7);
  RateDefender(1, DefenseSlotLabelled(1, "CB"));
  EXPECT_EQ(Lineup.CurrentPassRating, 9);
  EXPECT_EQ(Lineup.CurrentOverallGrade, 7);
}

TEST_F(GameRatingsTest, TiredDefenderIsRoundedAtTheEndAndTiredBlockerCutDown) {
  // Tiredness is a factor of 0.8, and 7 x 0.8 = 5.6 tells the two roundings apart: the defender's
  // figure becomes 6, the blocker's 5.
  SetDefender("CB", 7, 7, 7, 12);
  Id().OffensePosition = "G";
  Ratings().RunBlocking = 7;
  Ratings().PassBlocking = 7;
  League.RestPlaysLeft[Slot][Player] = 2;
  RateDefender(1, DefenseSlotLabelled(1, "CB"));
  EXPECT_EQ(Lineup.CurrentRunRating, 6);
  EXPECT_EQ(Lineup.CurrentPassRating, 6);
  EXPECT_EQ(Lineup.CurrentPassRushRating, 6);
  RateBlocker(1, 8);  // a guard's slot
  EXPECT_EQ(Lineup.PlayingOwnPosition, "Y");
  EXPECT_EQ(Lineup.CurrentRunRating, 5);
  EXPECT_EQ(Lineup.CurrentPassRating, 5);

  // Rested, the player window's "Playing Tired" check shows him tired only while the
  // window is up.
  League.RestPlaysLeft[Slot][Player] = 0;
  Lineup.PlayingTiredCheck = true;
  RateBlocker(1, 8);
  EXPECT_EQ(Lineup.CurrentRunRating, 7);
  // The check alone left him at 7; with the window visible too, the same call gives 5 although no
  // rest plays are left.
  Lineup.PlayerWindowVisible = true;
  RateBlocker(1, 8);
  EXPECT_EQ(Lineup.CurrentRunRating, 5);
}

TEST_F(GameRatingsTest, OutOfPositionLinemanInALinemanSlotKeepsRunWithinOneOfStored) {
  SetDefender("DE", 10, 0, 5, 12);
  League.RestPlaysLeft[Slot][Player] = 1;
  RateDefender(1, DefenseSlotLabelled(1, "DT"));
  EXPECT_EQ(Lineup.PlayingOwnPosition, "N");
  EXPECT_EQ(Lineup.CurrentRunRating, 9);  // 10 x 0.8 x 0.75 = 6, raised to 10 - 1
  // Rush 5 x 0.8 = 4, less 1 for a end in a tackle's slot.
  EXPECT_EQ(Lineup.CurrentPassRushRating, 3);
  // With this setting the same tired end may sink to 7, three below his stored 10, instead of
  // being held at 9.
  LeagueRules.OutOfPositionPenalty = 1;
  RateDefender(1, DefenseSlotLabelled(1, "DT"));
  EXPECT_EQ(Lineup.CurrentRunRating, 7);
}

TEST_F(GameRatingsTest, FrontPlayerInABacksSlotHasAtMostTwoRunAndRush) {
  SetDefender("DT", 10, 2, 9, 12);
  RateDefender(1, DefenseSlotLabelled(1, "S"));
  EXPECT_EQ(Lineup.PlayingOwnPosition, "N");
  EXPECT_LE(Lineup.CurrentRunRating, 2);
  EXPECT_LE(Lineup.CurrentPassRushRating, 2);
}

TEST_F(GameRatingsTest, MiddleGuardOfAFiveManLineIsRatedByTheCallOnlyInAGame) {
  constexpr int FiveTwo = 3;
  ASSERT_EQ(Formations.DefenseFormationLinemen[FiveTwo], 5);
  League.GamePlans[TeamNumber].MiddleGuard = 1;
  SetDefender("LB", 6, 4, 4, 10);
  struct Case {
    const char* session;
    const char* call;
    const char* code;
  };
  // In a game BASIC and RUN make him a DT, PASS and PREVENT an ILB; outside one he stays LB. The
  // player is set up once before the loop, so the LB of the last row also shows that the in-game
  // rows left his stored code alone.
  for (const Case& c : {Case{"N", "BASIC", "LB"}, Case{"Y", "BASIC", "DT"}, Case{"Y", "RUN", "DT"},
                        Case{"Y", "PASS", "ILB"}, Case{"Y", "PREVENT", "ILB"}, Case{"N", "PASS", "LB"}}) {
    Session.GameSessionActive = c.session;
    Game.DefensiveCall = c.call;
    RateDefender(FiveTwo, 3);
    EXPECT_EQ(Lineup.PlayerDefensePosition, c.code) << c.session << " " << c.call;
  }
  Session.GameSessionActive = "Y";
  Game.DefensiveCall = "BASIC";
  RateDefender(FiveTwo, 3);
  // The changed code also decides whether he plays his own position: a DT fits slot 3 here, an ILB
  // does not.
  EXPECT_EQ(Lineup.PlayingOwnPosition, "Y");
  Game.DefensiveCall = "PASS";
  RateDefender(FiveTwo, 3);
  EXPECT_EQ(Lineup.PlayingOwnPosition, "N");
}

class BlockerRatingsTest : public GameRatingsTest {
 protected:
  // An offensive formation and slot labelled "TE".
  static bool FindTightEndSlot(int& f, int& k) {
    // The counters are the caller's own variables, so they hold the match on true. On false f
    // stands past the last formation, so callers assert the result first.
    for (f = 1; f <= OffenseFormationCount; ++f)
      for (k = 1; k <= 5; ++k)
        if (Formations.OffenseSlotPositions[k][f] == "TE") return true;
    return false;
  }
};

TEST_F(BlockerRatingsTest, GuardInATightEndSlotBlocksLittleAndNothingUnderMajor) {
  int f = 0, k = 0;
  ASSERT_TRUE(FindTightEndSlot(f, k));
  Id().OffensePosition = "G";
  Ratings().RunBlocking = 8;
  Ratings().PassBlocking = 6;
  RateBlocker(f, k);
  EXPECT_EQ(Lineup.PlayingOwnPosition, "N");
  EXPECT_EQ(Lineup.CurrentRunRating, 1);
  EXPECT_EQ(Lineup.CurrentPassRating, 0);
  LeagueRules.OutOfPositionPenalty = 1;
  RateBlocker(f, k);
  EXPECT_EQ(Lineup.CurrentRunRating, 0);
  EXPECT_EQ(Lineup.CurrentPassRating, 0);
}

TEST_F(BlockerRatingsTest, OutOfPositionBlockersByCodeAndSlot) {
  int f = 0, k = 0;
  ASSERT_TRUE(FindTightEndSlot(f, k));
  // Further cuts come off the 6: a tackle loses 2 in the tight end's slot and 1 in slot 9, a tight
  // end loses 2 in slot 9, and a guard in slot 7 loses nothing more. The receiver and the back end
  // at 0.
  struct Case {
    const char* code;
    int slot;  // 0: the tight end's slot
    int run, pass;
  };
  // Stored 8 and 8; out of position 0.75 x 8 = 6.
  for (const Case& c : {Case{"WR", 0, 0, 0}, Case{"T", 0, 4, 4}, Case{"T", 9, 5, 5}, Case{"TE", 9, 4, 4},
                        Case{"RB", 0, 0, 0}, Case{"G", 7, 6, 6}}) {
    Id().OffensePosition = c.code;
    Ratings().RunBlocking = 8;
    Ratings().PassBlocking = 8;
    RateBlocker(f, c.slot == 0 ? k : c.slot);
    EXPECT_EQ(Lineup.PlayingOwnPosition, "N") << c.code << " " << c.slot;
    EXPECT_EQ(Lineup.CurrentRunRating, c.run) << c.code << " " << c.slot;
    EXPECT_EQ(Lineup.CurrentPassRating, c.pass) << c.code << " " << c.slot;
  }
}

TEST_F(BlockerRatingsTest, RestedPlayerInHisOwnSlotKeepsHisStoredBlocking) {
  Id().OffensePosition = "C";
  Ratings().RunBlocking = 9;
  Ratings().PassBlocking = 11;
  RateBlocker(1, 9);
  EXPECT_EQ(Lineup.PlayingOwnPosition, "Y");
  EXPECT_EQ(Lineup.CurrentRunRating, 9);
  EXPECT_EQ(Lineup.CurrentPassRating, 11);
}

}  // namespace
}  // namespace gv
