// The computer offence's play kinds and choosers: run or pass, the pass target and its
// route, the ball carrier, the run kind, the split-wide tight end and the replay balancing.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>

#include "coaching/ComputerOffense.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/ProgramState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupWork.h"
#include "support/TestSupport.h"

namespace gv {
using test::ScriptedDiceScope;
namespace {

// Sets up an offence in the shared Game and League state, calls one of the computer's choosers and
// reads the choice back from Game. Snap gives the neutral situation, Receiver and Runner then fill
// lineup slots, and a test changes the few values its rule depends on. Rules about chance are
// checked in two ways: scripted dice fix the exact rolls, while loops over seeds gather the
// outcomes that occur or test a bound on each. The choosers overwrite the play call and the
// carrier, so the loops set their inputs again before a draw.
constexpr int OffenseTeam = 5, DefenseTeam = 6;
// A roster slot, not a lineup slot; Snap puts him into the lineup's quarterback slot, which is
// number 6.
constexpr int Quarterback = 30;

// Game plans are found by team number, unlike the player tables, which are found by side.
TeamGamePlan& OffensePlan() { return League.GamePlans[OffenseTeam]; }
// These three reach the same player on side 1 in different sets of statistics: the real season,
// the replay and the game being played. They return references, so tests write through them.
PlayerSeasonStats& Real(int p) { return League.SlotPlayerStats[RealStatSet][1][p]; }
PlayerSeasonStats& Replay(int p) { return League.SlotPlayerStats[ReplayStatSet][1][p]; }
PlayerSeasonStats& ThisGame(int p) { return League.SlotPlayerStats[GameStatSet][1][p]; }

// An offence on side 1 in formation f, first and ten at midfield in the first quarter, with
// a quarterback in slot 6 who passes and never runs; every player fresh.
void Snap(int f) {
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  League.SlotTeamNumber[1] = OffenseTeam;
  League.SlotTeamNumber[2] = DefenseTeam;
  League.SlotTeam[1].SeasonYear = 1985;
  League.SlotTeam[1].TeamType = "P";
  // The plan's own down and distance are stored apart from the game's, so both are set here; a
  // test that changes CurrentDown alone leaves the plan's down at 1.
  Game.PlanDown = 1;
  Game.ToGoBucket = 5;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 50;
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 600;
  Game.GameSecondsLeft = 900;
  Game.SecondsLeftInHalf = 900;
  Game.OffenseFormation = f;
  Game.FormationTableIndex = f;
  LeagueRules.RulesYear = 1985;
  // Everyone at 100, so that tiredness does not enter into a choice.
  for (int p = 1; p <= RosterSize; ++p) League.FatigueMeter[1][p] = 100;
  // Only the quarterback's slot is filled; the others stay as they were, so a test that calls Snap
  // again for a new case resets the program state first.
  League.OffenseLineups[1][f][QuarterbackLineupSlot] = Quarterback;
  League.SlotPlayerIds[1][Quarterback].OffensePosition = "QB";
  Real(Quarterback).Games = 16;
  Real(Quarterback).PassAttempts = 450;
}

// Roster slot p in lineup slot s of formation f, with his real catches, receiving yards and
// longest catch, and a catch target per game.
void Receiver(int f, int s, int p, int catches, int yards, int longest, const char* position = "WR") {
  League.OffenseLineups[1][f][s] = static_cast<uint8_t>(p);
  League.SlotPlayerIds[1][p].OffensePosition = position;
  Real(p).Games = 16;
  Real(p).Receptions = static_cast<uint8_t>(catches);
  Real(p).ReceivingYards = static_cast<int16_t>(yards);
  Real(p).ReceivingLong = static_cast<int16_t>(longest);
  // A whole-number division: 90 catches give a target of 5 a game, 10 catches give 0.
  League.SlotPlayerRatings[1][p].ReceptionsPerGame = static_cast<int16_t>(catches / 16);
}

// Roster slot p in lineup slot s of formation f with his real carries and rushing yards.
void Runner(int f, int s, int p, int carries, int yards, const char* position = "RB") {
  // Receiver and Runner each write only their own figures, so a player set up by both keeps his
  // carries and his catches.
  League.OffenseLineups[1][f][s] = static_cast<uint8_t>(p);
  League.SlotPlayerIds[1][p].OffensePosition = position;
  Real(p).Games = 16;
  Real(p).RushAttempts = static_cast<int16_t>(carries);
  Real(p).RushYards = static_cast<int16_t>(yards);
  League.SlotPlayerRatings[1][p].RushAttemptsPerGame = static_cast<int16_t>(carries / 16);
}

// ---- Run or pass ----

TEST(RunOrPass, BeyondTheRangeDrawsNothing) {
  // No roll is scripted for the first four calls, as a percentage of 100 or more, or of 0 or less,
  // decides without one.
  ScriptedDiceScope dice;
  EXPECT_TRUE(DrawRunOrPass(170));
  EXPECT_TRUE(DrawRunOrPass(100.5));
  EXPECT_FALSE(DrawRunOrPass(0));
  EXPECT_FALSE(DrawRunOrPass(-12));
  // The answer is true when the roll does not exceed the percentage: 50 against 50 is true, 51
  // against 50 is false.
  dice->ExpectRoll(100, 50).ExpectRoll(100, 51).ExpectRoll(100, 100);
  EXPECT_TRUE(DrawRunOrPass(50));
  EXPECT_FALSE(DrawRunOrPass(50));
  EXPECT_TRUE(DrawRunOrPass(99.5));  // rounds to 100
}

// ---- Pass target ----

TEST(PassTargetDraw, LargeWeightsKeepTheirProportions) {
  SeedRandom(11);
  // The index is the lineup slot. Slot 2 has 16000 of 64000, a quarter, so about 2000 of the 8000
  // draws; the bounds allow 1760 to 2240. The total is beyond what 16 bits can hold.
  const std::array<long long, 6> weights{0, 0, 16000, 0, 48000, 0};
  int second = 0, fourth = 0;
  for (int i = 0; i < 8000; ++i) {
    const int s = DrawPassTargetSlot(weights);
    ASSERT_TRUE(s == 2 || s == 4) << s;
    (s == 2 ? second : fourth) += 1;
  }
  EXPECT_GT(second, 8000 * 0.22);
  EXPECT_LT(second, 8000 * 0.28);
  EXPECT_GT(fourth, 8000 * 0.72);
}

TEST(PassTargetDraw, NothingToDrawGivesNobody) {
  ScriptedDiceScope dice;
  // With all weights zero a roll is still made, over a range of 0, and slot 0 stands for nobody.
  dice->ExpectRoll(0, 1);
  EXPECT_EQ(DrawPassTargetSlot({0, 0, 0, 0, 0, 0}), 0);
}

TEST(PassTarget, DirectSnapAndBlockersComeOnlyFromTheFallBack) {
  Snap(4);
  Receiver(4, 1, 11, 40, 400, 30, "RB");
  Receiver(4, 2, 12, 90, 1300, 60);
  Receiver(4, 3, 13, 90, 1300, 60);
  Receiver(4, 4, 14, 50, 600, 40);
  Receiver(4, 5, 15, 40, 450, 35, "TE");
  // Slot 3 takes the direct snap and slot 2 stays in to block. Both have the best receiving
  // figures of the lineup, so they would turn up quickly if they were not left out.
  Game.DirectSnapSlot = 3;
  Game.ExtraPassBlockerOn[1][2] = 1;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    // Set anew for each seed, because the chooser may change both the call and the route.
    Game.OffensePlayCall = "MEDIUM";
    Game.PassRoute = "CROSS";
    ChooseComputerPassTarget();
    ASSERT_NE(Game.BallCarrierSlot, 2) << seed;
    ASSERT_NE(Game.BallCarrierSlot, 3) << seed;
    ASSERT_NE(Game.BallCarrier, 0);
  }
  // With nobody else in slots 1..5 the fall-back reaches them.
  for (int s : {1, 4, 5}) League.OffenseLineups[1][4][s] = 0;
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall = "MEDIUM";
    ChooseComputerPassTarget();
    seen.insert(Game.BallCarrierSlot);
  }
  // Both turn up and nobody else does, so the fall-back does not reach the quarterback in slot 6.
  EXPECT_EQ(seen, (std::set<int>{2, 3}));
}

TEST(PassTarget, ThePasserIsNeverTheTarget) {
  Snap(4);
  Receiver(4, 1, 11, 40, 400, 30, "RB");
  Receiver(4, 2, 12, 90, 1300, 60);
  Receiver(4, 3, 13, 60, 800, 45);
  Receiver(4, 4, 14, 50, 600, 40);
  Receiver(4, 5, 15, 40, 450, 35, "TE");
  // A passer of 0 means the quarterback throws; 12 and 15 are a receiver and the tight end
  // throwing in his place.
  for (const int passer : {12, 15, 0}) {
    Game.PasserSlot = passer;
    const int thrower = passer == 0 ? Quarterback : passer;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      SeedRandom(seed);
      Game.OffensePlayCall = "SHORT";
      Game.PassRoute = "OUT";
      ChooseComputerPassTarget();
      ASSERT_NE(Game.BallCarrier, thrower) << passer << " " << seed;
      ASSERT_NE(Game.BallCarrier, 0);
    }
  }
  // A lineup holding nobody but the passer in the last slots still ends on someone else.
  Game.PasserSlot = 12;
  // The passer now fills slots 2 to 5, which leaves roster slot 11 in lineup slot 1 as the one
  // possible target.
  for (int s = 3; s <= 5; ++s) League.OffenseLineups[1][4][s] = 12;
  League.OffenseLineups[1][4][2] = 12;
  SeedRandom(5);
  Game.OffensePlayCall = "SHORT";
  ChooseComputerPassTarget();
  EXPECT_EQ(Game.BallCarrier, 11);
}

TEST(PassTarget, BombFitsTheReceiversDepth) {
  struct Case { const char* label; int slot; int yards; const char* call; };
  // The call is cut to the receiver's yards a catch: 80 yards on 10 catches, 8 each, turn the bomb
  // into MEDIUM; 120 on 10, 12 each, into LONG. The POST route becomes HITCH in both cases.
  for (const Case& c : {Case{"WR", 2, 80, "MEDIUM"}, Case{"RB", 1, 120, "LONG"}}) {
    // Clears the previous case's receiver, so that roster slot 12 is the only one to throw to.
    ResetProgramState();
    Snap(4);
    Receiver(4, c.slot, 12, 10, c.yards, 40, c.label);
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SeedRandom(seed);
      Game.OffensePlayCall = "BOMB";
      Game.PassRoute = "POST";
      ChooseComputerPassTarget();
      ASSERT_EQ(Game.BallCarrier, 12);
      EXPECT_EQ(Game.OffensePlayCall, c.call) << c.label;
      EXPECT_EQ(Game.PassRoute, "HITCH") << c.label;
      EXPECT_EQ(Lineup.PlayerOffensePosition, c.label);
    }
  }
}

TEST(PassTarget, NoFlatToABackBeforeTheForwardPassRulesOf1933) {
  Snap(4);
  Receiver(4, 1, 11, 30, 150, 20, "RB");
  for (const int year : {1932, 1950}) {
    LeagueRules.RulesYear = static_cast<int16_t>(year);
    std::set<std::string> routes;
    // Many seeds, so that each route which can occur does occur; the sets are compared whole,
    // which also rules out a route that should not.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
      SeedRandom(seed);
      Game.OffensePlayCall = "SHORT";
      Game.PassRoute = "SLANT";
      ChooseComputerPassTarget();
      routes.insert(Game.PassRoute);
    }
    // The back is the only receiver, so the routes gathered are all his. Before 1933 FLAT is
    // missing and the other two remain.
    if (year < 1933) EXPECT_EQ(routes, (std::set<std::string>{"HITCH", "OUT"}));
    else EXPECT_EQ(routes, (std::set<std::string>{"FLAT", "HITCH", "OUT"}));
  }
}

// ---- Ball carrier and run kind ----

TEST(BallCarrier, PushBecomesSneakWithoutTheRule) {
  Snap(3);
  Runner(3, 1, 11, 200, 800);
  for (const int allowed : {0, 1}) {
    LeagueRules.AllowPushPlay = static_cast<uint8_t>(allowed);
    Game.OffensePlayCall = "PUSH";
    // Nothing is scripted: neither the push nor the sneak that replaces it needs a roll to find
    // its runner.
    ScriptedDiceScope dice;
    ChooseComputerBallCarrier();
    EXPECT_EQ(Game.OffensePlayCall, allowed ? "PUSH" : "QBSNEAK");
    EXPECT_EQ(Game.BallCarrier, Quarterback);
    EXPECT_EQ(Game.BallCarrierSlot, 6);
  }
}

// A lineup whose quarterback slot is empty hands the ball to a player of slots 1..5 where the
// quarterback would take it, and never reads a player who is not there.
TEST(BallCarrier, AnEmptyQuarterbackSlotHandsTheBallToTheFirstBackWhoCanTakeIt) {
  // Each case leaves the quarterback's slot empty and varies whether the first back has real
  // carries, whether he is hurt and which call has to find a runner.
  struct Case {
    const char* what;
    int firstBackCarries;
    bool firstBackHurt;
    const char* call;
    int sneakCarrier;  // who takes a quarterback's carry
  } cases[] = {
      {"sneak", 200, false, "QBSNEAK", 11},
      {"push", 200, false, "PUSH", 11},
      {"sneak past a hurt first back", 200, true, "QBSNEAK", 12},
      {"no real carries: a draw by the first back", 0, false, "DIVE", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The injury and the carries of one case must not reach the next.
    ResetProgramState();
    Snap(3);
    LeagueRules.AllowPushPlay = 1;
    // Has to follow Snap, which puts the quarterback into this slot.
    League.OffenseLineups[1][3][QuarterbackLineupSlot] = 0;
    Runner(3, 1, 11, c.firstBackCarries, c.firstBackCarries * 4);
    Runner(3, 2, 12, c.firstBackCarries, c.firstBackCarries * 4);
    Receiver(3, 3, 13, 60, 800, 40);
    // An injury of 2 passes over roster slot 11, so the sneak goes to 12 in the next lineup slot.
    League.SlotPlayerIds[1][11].CurrentInjury = c.firstBackHurt ? 2 : 0;
    Game.InsideRunCall = "DIVE";
    Game.OutsideRunCall = "SWEEP";
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      SeedRandom(seed);
      Game.OffensePlayCall = c.call;
      ChooseComputerBallCarrier();
      ASSERT_NE(Game.BallCarrier, 0) << seed;
      ASSERT_GE(Game.BallCarrierSlot, 1);
      ASSERT_LE(Game.BallCarrierSlot, 5);
      // Slot and player have to agree, so that the runner is the man who stands in that place of
      // the lineup.
      EXPECT_EQ(League.OffenseLineups[1][3][Game.BallCarrierSlot], Game.BallCarrier);
      // Only the sneak and the push have a fixed runner here; for the dive it is enough that a
      // player of slots 1 to 5 runs.
      if (std::string(c.call) != "DIVE") {
        EXPECT_EQ(Game.BallCarrier, c.sneakCarrier);
      }
    }
  }
  // Sweeps and dives with backs who run: every runner is a player of the lineup.
  for (const char* call : {"SWEEP", "DIVE", "DRAW"}) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      SeedRandom(seed);
      Game.OffensePlayCall = call;
      ChooseComputerBallCarrier();
      ASSERT_NE(Game.BallCarrier, 0) << call << " " << seed;
      EXPECT_EQ(League.OffenseLineups[1][3][Game.BallCarrierSlot], Game.BallCarrier);
    }
  }
}

TEST(BallCarrier, ALineupWithNobodyToRunGivesNoRunner) {
  Snap(3);
  // Snap filled no other slot, so the lineup is now empty. The carrier must come out as 0 rather
  // than as a player from elsewhere.
  League.OffenseLineups[1][3][QuarterbackLineupSlot] = 0;
  for (const char* call : {"QBSNEAK", "DIVE", "SWEEP"}) {
    SeedRandom(3);
    Game.OffensePlayCall = call;
    ChooseComputerBallCarrier();
    EXPECT_EQ(Game.BallCarrier, 0) << call;
  }
}

// Formation 3 ("2 WR - 2 RB"): two backs, two receivers who run a lot, a tight end.
void RunnersAndRunningReceivers() {
  Snap(3);
  Runner(3, 1, 11, 120, 480);
  Runner(3, 2, 12, 60, 240);
  Runner(3, 3, 13, 60, 400, "RB-WR");
  Runner(3, 4, 14, 60, 400, "RB-WR");
  Runner(3, 5, 15, 40, 200, "TE");
  // Each k has a block of 28 entries, and the same entry is set in the four blocks: 16, 44, 72 and
  // 100. Equal weights favour no kind of run.
  for (int k = 1; k <= 4; ++k) OffensePlan().RunTypeWeights[(k - 1) * 28 + 16] = 50;
  Game.InsideRunCall = "DIVE";
  Game.OutsideRunCall = "SWEEP";
}

// Gathers the lineup slots that carry a sweep over seeds 1 to the given number. The same state
// gives the same set each time, so two calls differ only through what the test changed between
// them.
std::set<int> CarrierSlots(int draws) {
  std::set<int> slots;
  for (int seed = 1; seed <= draws; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    Game.OffensePlayCall = "SWEEP";
    ChooseComputerBallCarrier();
    slots.insert(Game.BallCarrierSlot);
  }
  return slots;
}

TEST(BallCarrier, ReceiversSitOutRunsWhileLeadingLate) {
  RunnersAndRunningReceivers();
  Game.TeamScore[1] = 10;
  Game.TeamScore[2] = 3;
  // The margin is stored apart from the score, so it is set by hand to match 10-3.
  Game.ScoreMargin = 7;
  Game.GameQuarter = 3;
  const std::set<int> third = CarrierSlots(600);
  // The same lead lets them run one quarter earlier, which shows that the fourth quarter and
  // overtime keep them out, not their figures.
  EXPECT_TRUE(third.count(3) || third.count(4) || third.count(5)) << "the receivers run in the third quarter";
  for (int quarter : {4, 5}) {
    Game.GameQuarter = quarter;
    for (int s : CarrierSlots(600)) EXPECT_TRUE(s == 1 || s == 2 || s == 6) << quarter << " " << s;
  }
}

TEST(BallCarrier, AReceiverWhoRanThisGameIsNotDrawnAgain) {
  RunnersAndRunningReceivers();
  // Made a plain receiver, and the slots of the other receiver and the tight end are emptied, so
  // slot 3 alone tells whether a receiver was drawn.
  League.SlotPlayerIds[1][13].OffensePosition = "WR";
  League.OffenseLineups[1][3][4] = 0;
  League.OffenseLineups[1][3][5] = 0;
  EXPECT_TRUE(CarrierSlots(600).count(3));
  // One carry in this game's statistics is enough to take him out; the first check shows he was
  // drawn before it.
  ThisGame(13).RushAttempts = 1;
  EXPECT_FALSE(CarrierSlots(600).count(3));
}

TEST(BallCarrier, ShortYardageBackReplacesTheDrawnBack) {
  struct Case { int yards2; bool swap; };
  // The better short-yardage back takes over only if his average is close enough to the drawn
  // back's 4.0: at 3.6 a carry he does, at 3.4 he does not.
  for (const Case& c : {Case{360, true}, Case{340, false}}) {
    ResetProgramState();
    Snap(3);
    Runner(3, 1, 11, 100, 400);       // 4.0 a carry
    Runner(3, 2, 12, 100, c.yards2);  // 3.6 or 3.4
    League.SlotPlayerTraits[1][11].ShortYardage = 3;
    League.SlotPlayerTraits[1][12].ShortYardage = 5;
    // Third and one, the short-yardage situation in which the swap is considered.
    Game.CurrentDown = 3;
    Game.YardsToGo = 1;
    Game.InsideRunCall = "DIVE";
    Game.OutsideRunCall = "SWEEP";
    std::set<int> carriers;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      SeedRandom(seed);
      Game.OffensePlayCall = "DIVE";
      ChooseComputerBallCarrier();
      carriers.insert(Game.BallCarrier);
    }
    // With the swap a draw of 11 also ends with 12, so 11 is never seen; without it both keep
    // their own draws.
    if (c.swap) EXPECT_EQ(carriers, std::set<int>{12});
    else EXPECT_EQ(carriers, (std::set<int>{11, 12}));
  }
}

TEST(RunKind, TripsSetRunIsAQuarterbackDraw) {
  RunnersAndRunningReceivers();
  // Set 2 is the trips set. The call and the carrier are then the same for each seed, whatever the
  // backs' figures.
  Game.BackfieldSet = 2;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    SeedRandom(seed);
    ChooseComputerRunKind();
    ASSERT_EQ(Game.OffensePlayCall, "DRAW");
    ASSERT_EQ(Game.BallCarrier, Quarterback);
    EXPECT_EQ(Game.PlayCategory, 1);
  }
}

TEST(RunKind, FewCountedCallsLeaveTheBlitzRateOut) {
  RunnersAndRunningReceivers();
  TeamMisc& m = League.TeamMiscRecords[DefenseTeam];
  m.DefenseCallRun[0] = 3;
  m.DefenseCallBasic[1] = 3;
  CountDefenseCalls();
  // The count is built from the calls set above and has to come out at 10, a number still too
  // small for the blitz rate to be used.
  ASSERT_EQ(Game.DefenseCallsCounted, 10);
  std::vector<std::string> calls[2];
  for (int pass = 0; pass < 2; ++pass)
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      // Both passes use the same seeds and differ only in the rate, 0 against 0.95. If the rate
      // entered the choice, or cost an extra roll, the two lists of calls could part.
      Game.BlitzRate = pass == 0 ? 0.0 : 0.95;
      SeedRandom(seed);
      ChooseComputerRunKind();
      calls[pass].push_back(Game.OffensePlayCall);
    }
  EXPECT_EQ(calls[0], calls[1]);
}

// ---- Split-wide tight end ----

TEST(SplitWide, OftenTightEndSplitsThreeTimesInFour) {
  Snap(3);
  Receiver(3, 5, 15, 40, 450, 35, "TE");
  League.SlotPlayerUsage[1][15].RbTeSplitWide = 3;
  int wide = 0;
  // Seeded once before the loop, so the 4000 draws follow one another in a single sequence.
  SeedRandom(21);
  for (int i = 0; i < 4000; ++i) {
    // Cleared before each draw, so that the sum counts only the flags set by that draw.
    Game.TeWideFlags[1] = 0;
    ChooseBackfieldAndSplitWide();
    ASSERT_EQ(Game.BackfieldSet, 0);
    wide += Game.TeWideFlags[1];
  }
  // Three in four of 4000 is 3000; the bounds leave room from 2800 to 3200.
  EXPECT_GT(wide, 4000 * 0.70);
  EXPECT_LT(wide, 4000 * 0.80);
}

// ---- Replay balancing ----

TEST(ReplayBalancing, BoundedAroundItsEntryEvenInABlowout) {
  Snap(3);
  // Six wins stand for six games played, in step with the players' six replay games.
  League.SlotTeam[1].Wins = 6;
  for (int s = 1; s <= 5; ++s) {
    // The replay is far from the real season: 200 carries in 6 games, about 33 a game, against 300
    // in 16, about 19. The catches fall short instead, 10 in 6 games against 80 in 16. The
    // balancing is thus pulled hard, and the bound has to hold all the same.
    Runner(3, s, 10 + s, 300, 1200);
    Replay(10 + s).Games = 6;
    Replay(10 + s).RushAttempts = 200;
    Real(10 + s).Receptions = 80;
    Replay(10 + s).Receptions = 10;
  }
  Replay(Quarterback).Games = 6;
  Replay(Quarterback).PassAttempts = 400;
  for (int margin : {-25, 0, 25}) {
    Game.ScoreMargin = static_cast<int16_t>(margin);
    for (double entry : {10.0, 50.0, 90.0})
      for (uint64_t seed = 1; seed <= 150; ++seed) {
        SeedRandom(seed);
        Game.GamePlanPercent = entry;
        BalanceRunPercentForReplay();
        // At most 15 points from where it began and within 1 to 99: an entry of 10 may end between
        // 1 and 25, 50 between 35 and 65, 90 between 75 and 99.
        ASSERT_GE(Game.GamePlanPercent, std::max(1.0, entry - 15)) << margin << " " << entry;
        ASSERT_LE(Game.GamePlanPercent, std::min(99.0, entry + 15)) << margin << " " << entry;
      }
  }
  // Before the team's first game nothing moves (the games test draws RandomRoll(3)).
  League.SlotTeam[1].Wins = 0;
  Game.GamePlanPercent = 50;
  ScriptedDiceScope dice;
  // The roll is made even though no game has been played, so it has to be scripted.
  dice->ExpectRoll(3, 1);
  BalanceRunPercentForReplay();
  EXPECT_EQ(Game.GamePlanPercent, 50);
}

// ---- The whole call ----

TEST(OffenseCall, HumanRequestKeepsTheTempoAndEndsWithACall) {
  Snap(3);
  RunnersAndRunningReceivers();
  // Comes after the runners are set up, and turns slot 3 into a plain receiver who keeps his
  // carries, so that the lineup has a man to throw to.
  Receiver(3, 3, 13, 60, 800, 45);
  for (int f = 1; f <= 13; ++f) LeagueRules.OffenseFormationsAllowed[f] = 1;
  // Formation 3 is entered in all five choices of the plan, at entries 16, 44, 72, 100 and 128, so
  // it is the one chosen although all 13 are allowed.
  for (int k = 1; k <= 5; ++k) OffensePlan().OffenseFormationSlots[(k - 1) * 28 + 16] = 3;
  // An even split, so that 60 seeds bring both runs and passes.
  OffensePlan().RunPercent[16] = 50;
  Game.RunPercentFactor.Fill(1);
  Game.PlayboxState = "OFFENSE";
  Game.CpuCallRequested = 1;
  Game.QuickSubsOpened = 1;  // the lineup stays as built here
  std::set<int> categories;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SeedRandom(seed);
    // The tempo and the clock are put back for each seed, so that every call starts from the same
    // situation. The tempo has to be unchanged after the call.
    Game.OffenseTempo = 3;
    // Emptied together with the carrier, so that the checks below cannot be met by the choice of
    // the seed before.
    Game.OffensePlayCall.clear();
    Game.BallCarrier = 0;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 600;
    ChooseComputerOffensePlay();
    ASSERT_EQ(Game.OffenseTempo, 3);
    ASSERT_EQ(Game.OffenseFormation, 3) << Game.OffensePlayCall;
    ASSERT_EQ(League.OffenseLineups[1][3][1], 11) << Game.OffensePlayCall;
    ASSERT_FALSE(Game.OffensePlayCall.empty());
    ASSERT_NE(Game.BallCarrier, 0);
    categories.insert(Game.PlayCategory);
  }
  // Category 1 is a run, as in the trips test, and 2 a pass; both occur and no third one does.
  EXPECT_EQ(categories, (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace gv
