/*
 * Checks what becomes of a loose ball: which side gets it, which player falls on it, how far he
 * carries it and what the narration says about it. The tests write straight into the shared Game,
 * League, ManualEntry and Narration state, then call one stage of the work or run the whole path
 * through ResolveFumble. Scripted dice pin the order and size of the draws, seeded sweeps measure
 * how often something happens, and manual entry puts typed values where draws would otherwise
 * decide. Because that state is shared, loops over cases run SetUp again before each case, and
 * whatever SetUp does not name must be written by the case itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameState.h"
#include "engine/PlayLines.h"
#include "engine/formulas/FumbleRecovery.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// One player slot serves both sides; Real(side) chooses whose record the slot refers to, so the
// offence and defence tests can share it.
constexpr int Recoverer = 40;

// A run from the offence's 40 in the 2nd quarter; a defender of a modern season, with a long
// interception return behind him, holds the ball.
class FumbleReturnTest : public ::testing::Test {
 protected:
  // Restores just the fields it names. A loop that calls it again still carries over the others,
  // such as the touchdown record, the typed entries or the pass result, so a case that depends on
  // one of those must set it.
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "OFFTACKLE";
    // Yards to goal count down towards the defence's goal line, so 60 is the offence's own 40 and
    // a defender running the other way has 40 yards to cover.
    Game.YardsToGoal = 60;
    Game.YardsGained = 0;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 300;
    Game.FumbleResult = "D";
    Game.FumbleRecovererSide = 2;
    Game.FumbleRecovererSlot = Recoverer;
    Game.TouchdownScored = "N";
    Game.SafetyScored = "N";
    League.SlotTeam[1].TeamType = "P";
    League.SlotTeam[1].Wins = 8;
    LeagueRules.LeagueType = "P";
    RulesDerived.DefaultSeasonYear = 2016;
    Real(2).SeasonYearOffset = 155;
    Real(2).InterceptionLong = 90;
  }
  // Returns a reference into the league table, so an assignment through it edits the record that
  // the return code reads.
  static PlayerSeasonStats& Real(int side) { return League.SlotPlayerStats[RealStatSet][side][Recoverer]; }

  // Counts the returns above 0 over many seeded loose balls.
  static int ReturnsOverSeeds(int runs) {
    // Every seed starts from this copy, so whatever a call leaves in Game cannot influence the
    // next one. League and LeagueRules are not restored, and after the loop Game holds what the
    // last run left.
    const GameState before = Game;
    int returned = 0;
    for (int seed = 1; seed <= runs; ++seed) {
      Game = before;
      // The factor keeps the seeds distinct and far apart: run 1 seeds with 104729 and run 2 with
      // 209458. The sweep is repeatable, so a count that fails once fails again.
      SeedRandom(static_cast<uint64_t>(seed) * 104729);
      const int r = ComputeFumbleReturnYards();
      EXPECT_GE(r, 0);
      // The comparison adds 1 or 0, so a 5-yard return and a 50-yard return both count once.
      returned += r > 0;
    }
    return returned;
  }
};

// Holds the whole draw order of ComputeFumbleReturnYards in place. Adding, dropping or reordering
// a draw there breaks the script even when the yards come out the same.
TEST_F(FumbleReturnTest, TheFirstRollDecidesWhetherHeFallsOnTheBall) {
  struct Case {
    int touchdowns, roll100, expected;
  };
  // Without a touchdown record he falls on it up to 25; from 26 to 52 he picks his way
  // (6 x 0.9 here). A touchdown record (chance 15) moves the limit down to 10.
  const Case cases[] = {{0, 1, 0}, {0, 25, 0}, {0, 26, 5}, {0, 52, 5}, {1, 10, 0}, {1, 11, 5}, {1, 37, 5}};
  // The cases sit on both sides of each limit: without a touchdown record 25 falls on the ball and
  // 26 moves, with one 10 falls and 11 moves. A limit shifted by one therefore fails.
  for (const Case& c : cases) {
    SetUp();
    Real(2).FumbleTouchdowns = static_cast<uint8_t>(c.touchdowns);
    League.SlotPlayerStats[ReplayStatSet][2][Recoverer].Games = 10;
    // Declared inside the loop so that each case has a script of its own, which ends before the
    // next case begins.
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(15, 5).ExpectRoll(2, 2);
    dice->ExpectRoll(100, c.roll100);
    // These two draws happen only when he gets past the first roll. The yards are 6 x 0.9 = 5.4,
    // which comes out as 5, and the answer 2 on the ten-sided roll leaves that unchanged.
    if (c.expected > 0) dice->ExpectUniform(0.9).ExpectRoll(10, 2);  // 6 r; the defence's longer try
    dice->ExpectRoll(20, 1);                                        // the gain of the play
    dice->ExpectRoll(3, 2).ExpectRoll(5, 2).ExpectRoll(2, 2);
    dice->ExpectUniform(0.5);  // the long-return check
    EXPECT_EQ(ComputeFumbleReturnYards(), c.expected) << c.touchdowns << " " << c.roll100;
  }
}

// Each row departs from a situation that permits returns, mostly in a single condition, so a
// failing label points at the rule that changed. The clock limit is caught between 29 and 30
// seconds, the college rule between 1969 and 1970.
TEST_F(FumbleReturnTest, LooseBallsAreReturnedOnlyWhenTheRulesAndTheClockAllow) {
  struct Case {
    const char* what;
    int quarter, seconds, category;
    const char* passResult;
    const char* offenceType;
    int playoffOvertime, puntHit;
    const char* leagueType;
    int defaultYear;
    bool returns;
  };
  const Case cases[] = {
      {"2nd quarter", 2, 300, 1, "", "P", 0, 0, "P", 2016, true},
      {"1st quarter", 1, 300, 1, "", "P", 0, 0, "P", 2016, false},
      {"3rd quarter", 3, 300, 1, "", "P", 0, 0, "P", 2016, false},
      {"4th quarter", 4, 300, 1, "", "P", 0, 0, "P", 2016, true},
      {"last 29 seconds", 2, 29, 1, "", "P", 0, 0, "P", 2016, false},
      {"30 seconds left", 4, 30, 1, "", "P", 0, 0, "P", 2016, true},
      {"overtime", 5, 300, 1, "", "P", 1, 0, "P", 2016, true},
      {"college offence in overtime", 5, 300, 1, "", "C", 1, 0, "P", 2016, false},
      {"playoff overtime rule", 5, 300, 1, "", "P", 2, 0, "P", 2016, false},
      {"college offence in regulation", 4, 300, 1, "", "C", 0, 0, "P", 2016, true},
      {"kick play", 2, 300, 3, "", "P", 0, 0, "P", 2016, false},
      {"after an interception", 2, 300, 2, "I", "P", 0, 0, "P", 2016, false},
      {"punt hit the receiver", 2, 300, 1, "", "P", 0, 1, "P", 2016, false},
      {"old college league", 2, 300, 1, "", "P", 0, 0, "C", 1969, false},
      {"college league of 1970", 2, 300, 1, "", "P", 0, 0, "C", 1970, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    Game.PlayCategory = c.category;
    // SetUp does not write the pass result, the punt mark or the overtime rule. They are set for
    // every row, or the interception and playoff rows would spoil the rows after them.
    Game.PassResult = c.passResult;
    Game.PassDepth = 30;
    Game.PuntHitReceiver = c.puntHit;
    League.SlotTeam[1].TeamType = c.offenceType;
    LeagueRules.ProPlayoffOvertime = static_cast<uint8_t>(c.playoffOvertime);
    LeagueRules.LeagueType = c.leagueType;
    RulesDerived.DefaultSeasonYear = c.defaultYear;
    // With 300 runs, a rate of about one half gives some 150 returns, far above the 60 demanded
    // below. Where returns are barred, a single one is enough to fail.
    const int returned = ReturnsOverSeeds(300);
    if (c.returns) {
      EXPECT_GT(returned, 60) << c.what;  // about half the loose balls are picked up
    } else {
      EXPECT_EQ(returned, 0) << c.what;
    }
  }
}

// The same recoverer is tried twice. A long rush of 80 alone opens nothing; once he has 120 rush
// attempts some returns appear, but they must stay under one in ten.
TEST_F(FumbleReturnTest, TheOffenceRarelyAdvancesItsOwnFumble) {
  Game.FumbleResult = "O";
  Game.FumbleRecovererSide = 1;
  Real(1).SeasonYearOffset = 155;
  Real(1).RushLong = 80;
  EXPECT_EQ(ReturnsOverSeeds(400), 0) << "a recoverer without a real rush";
  Real(1).RushAttempts = 120;
  const int returned = ReturnsOverSeeds(2000);
  EXPECT_GT(returned, 0);
  // The limit works out at 200 returns in 2000 runs. Together with the check above it, this
  // accepts any rate above zero and below ten percent.
  EXPECT_LT(returned, 2000 / 10);
}

TEST_F(FumbleReturnTest, ManualEntryTakesTheTypedReturn) {
  ManualEntry.ManualEntryOn = 1;
  // Box 23 holds the typed return yards. The number is read from the front of the text, so "30
  // yds" counts as 30.
  ManualEntry.METext[23] = "30 yds";
  Game.GameQuarter = 1;  // typed returns stand even where none would be drawn
  SeedRandom(3);
  EXPECT_EQ(ComputeFumbleReturnYards(), 30);
}

// The typed return takes the draw out of the way, so SettleFumbleReturn is tested on its
// arithmetic: whether the spot after the return is a touchdown, a safety or still in the field,
// and what yardage is then recorded.
TEST_F(FumbleReturnTest, AReturnThatReachesTheGoalLineScoresCutToIt) {
  struct Case {
    const char* result;
    int yardsToGoal, gain, kick, kickReturn, typed;
    const char* unset;
    int expected;
    const char* touchdown;
    const char* safety;
  };
  // For the offence, n is yards to goal less the gain, less the kick, plus the kick return, less
  // the fumble return. With 20 to go and a gain of 5, a typed 30 gives n = -15, a touchdown, and
  // the return is cut to 15. The recovered kick starts at 30 - 40 + 5 = -5, so even a return of 0
  // scores. For the defence on the 60-yard rows the distance is 100 - 60 + 2 = 42: a return of 41
  // stays short, while 42 scores and is recorded as 43.
  const Case cases[] = {
      {"O", 20, 5, 0, 0, 30, "N", 15, "Y", "N"},   // 20 - 5 - 30 < 1
      {"O", 20, 5, 0, 0, 14, "N", 14, "N", "N"},   // n = 1
      {"O", 20, 5, 0, 0, 15, "N", 15, "Y", "N"},   // n = 0
      {"O", 20, 5, 0, 0, 30, "Y", 0, "N", "N"},    // the fumble mark was unset
      {"O", 95, -4, 0, 0, 0, "N", 0, "N", "N"},    // n = 99: still in the field
      {"O", 95, -5, 0, 0, 0, "N", 0, "N", "Y"},    // n = 100: behind its own goal line
      {"O", 30, 0, 40, 5, 0, "N", -5, "Y", "N"},   // a kick recovered in the end zone
      {"D", 60, 2, 0, 0, 41, "N", 41, "N", "N"},   // n = 1
      {"D", 60, 2, 0, 0, 42, "N", 43, "Y", "N"},   // n = 0
      {"D", 70, 0, 40, 10, 80, "N", 61, "Y", "N"}, // a fumbled kick return
      {"D", 70, 0, 40, 10, 79, "N", 79, "N", "N"},
  };
  for (const Case& c : cases) {
    SetUp();
    ManualEntry.ManualEntryOn = 1;
    ManualEntry.METext[23] = std::to_string(c.typed);
    Game.FumbleResult = c.result;
    Game.FumbleRecovererSide = std::string(c.result) == "O" ? 1 : 2;
    Game.YardsToGoal = c.yardsToGoal;
    Game.YardsGained = c.gain;
    Game.KickDistance = c.kick;
    Game.KickReturnYards = c.kickReturn;
    Game.UnsetFumbleMark = c.unset;
    SeedRandom(11);
    SettleFumbleReturn();
    const std::string what = std::string(c.result) + " " + std::to_string(c.yardsToGoal) + " " + std::to_string(c.typed);
    EXPECT_EQ(Game.FumbleReturnYards, c.expected) << what;
    EXPECT_EQ(Game.TouchdownScored, c.touchdown) << what;
    EXPECT_EQ(Game.SafetyScored, c.safety) << what;
  }
}

// The mark depends on either of two codes, the kick result or the field goal result, being BK.
// Each is tried alone, then neither, then other codes that must not set it.
TEST_F(FumbleReturnTest, ABlockedKickIsMarkedAsTheLooseBall) {
  struct Case {
    const char* kick;
    const char* fieldGoal;
    const char* expected;
  };
  // The last row has both fields filled with codes other than BK, which shows that the value is
  // tested and not merely whether something is there.
  for (const Case& c : {Case{"BK", " ", "Y"}, Case{" ", "BK", "Y"}, Case{" ", " ", "N"}, Case{"MF", "G", "N"}}) {
    SetUp();
    Game.KickResultCode = c.kick;
    Game.FieldGoalResult = c.fieldGoal;
    SeedRandom(5);
    SettleFumbleReturn();
    EXPECT_EQ(Game.BlockedKickLooseBall, c.expected) << c.kick << "/" << c.fieldGoal;
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// Offence in slot 1 (formation 1, players 1..11 in lineup slots 1..11), defence in slot 2
// (formation 1, players 21..31); a run of no gain from the offence's 40.
class FumbleRecoveryTest : public ::testing::Test {
 protected:
  // Sets up just enough for a recoverer to be found by lineup slot. The fumble mark starts at Y, a
  // loose ball nobody has yet, and has to be put back between cases because the side draw
  // overwrites it with O or D.
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "OFFTACKLE";
    Game.PassResult = "";
    Game.KickResultCode = " ";
    Game.FieldGoalResult = " ";
    Game.YardsToGoal = 60;
    Game.YardsGained = 0;
    Game.BallCarrier = 3;
    Game.BallCarrierSlot = 3;
    Game.FumbleResult = "Y";
    // Player numbers give away both side and slot: offence slot 4 is player 4, defence slot 4 is
    // player 24. A test can then tell from the recoverer's number which lineup and slot he came
    // from.
    for (int k = 1; k <= 11; ++k) {
      League.OffenseLineups[1][1][k] = static_cast<uint8_t>(k);
      League.DefenseLineups[2][1][k] = static_cast<uint8_t>(20 + k);
    }
    // The three counts cover the eleven defenders, 4 + 3 + 4. The linemen and linebackers together
    // are the seven that the run test below draws from.
    Formations.DefenseFormationLinemen[1] = 4;
    Formations.DefenseFormationLinebackers[1] = 3;
    Formations.DefenseFormationBacks[1] = 4;
  }
};

// A source whose every roll is 1 and every uniform 0: the recoverer draw on a sack then
// restarts for ever (the defender drawn is never the sacker).
class AlwaysOne final : public DiceSource {
 public:
  double Uniform() override { return 0; }
  int32_t Roll(int32_t) override {
    // Counts rolls only; calls to Uniform are not included. The restart test uses the total to
    // show both that the draw was repeated and that it came to an end.
    ++rolls;
    return 1;
  }
  long rolls = 0;
};

// The values written beforehand act as sentinels: recoverer 77, the play box and the penalty mark
// must come back untouched, which shows that ResolveFumble stops once it has set the fumble to N.
TEST_F(FumbleRecoveryTest, AfterAnIncompletePassOnlyTheFumbleIsCleared) {
  Game.PassResult = "X";
  Game.FumbleRecovererSlot = 77;
  Game.PlayboxState = "DEFENSE";
  Game.PenaltyAllowed = 1;
  test::ScriptedDiceScope dice;  // nothing may be drawn
  ResolveFumble();
  EXPECT_EQ(Game.FumbleResult, "N");
  EXPECT_EQ(Game.FumbleRecovererSlot, 77);
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
  EXPECT_EQ(Game.PenaltyAllowed, 1);
}

// Each row gives the hundred-sided roll and the side that must result. A run splits between 50 and
// 51. The wrong-way run and the fumbled pitch go to the defence despite a 90, the muffed punt goes
// to the offence despite a 10, and the blocked kicks go to the defence despite a 90.
TEST_F(FumbleRecoveryTest, TheRecoveringSideByPlayAndRoll) {
  struct Case {
    const char* what;
    int category;
    const char* passResult;
    const char* call;
    const char* kick;
    const char* fieldGoal;
    const char* pitch;
    int roll100;
    bool sackRoll;  // the sack's 1 in 2 is drawn (answered 1: offence)
    bool scrambleRoll;
    int kickRolls;  // the two 1-in-2 draws of a kick play (answered 2: no change)
    const char* expected;
    int penaltyAllowed;
  };
  // In the sack row a 50, which on a run means the defence, is turned to the offence by the extra
  // one-in-two draw. The kick rows also lose the penalty mark that the loop sets to 1, while the
  // run and pass rows keep it.
  const Case cases[] = {
      {"run, 51", 1, "", "OFFTACKLE", " ", " ", "N", 51, false, true, 0, "O", 1},
      {"run, 50", 1, "", "OFFTACKLE", " ", " ", "N", 50, false, true, 0, "D", 1},
      {"sack", 2, "K", "SHORT", " ", " ", "N", 50, true, true, 0, "O", 1},
      {"wrong way", 1, "", "WRONGWAY", " ", " ", "N", 90, false, true, 0, "D", 1},
      {"fumbled pitch", 1, "", "PITCH", " ", " ", "Y", 90, false, true, 0, "D", 1},
      {"muffed punt", 3, "", "PUNT", "MF", " ", "N", 10, false, false, 2, "O", 0},
      {"blocked punt", 3, "", "PUNT", "BK", " ", "N", 90, false, false, 2, "D", 0},
      {"blocked field goal", 4, "", "FIELDGOAL", " ", "BK", "N", 90, false, false, 0, "D", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Game.PlayCategory = c.category;
    Game.PassResult = c.passResult;
    Game.OffensePlayCall = c.call;
    Game.KickResultCode = c.kick;
    Game.FieldGoalResult = c.fieldGoal;
    Game.FumbledPitch = c.pitch;
    Game.PenaltyAllowed = 1;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(100, c.roll100);
    // The draws must be scripted in the order they are made: the hundred-sided roll, the sack's
    // own draw, the scramble, then the two for a punt. A 2 on the scramble means there is none.
    if (c.sackRoll) dice->ExpectRoll(2, 1);
    if (c.scrambleRoll) dice->ExpectRoll(2, 2);
    for (int i = 0; i < c.kickRolls; ++i) dice->ExpectRoll(2, 2);
    DrawFumbleRecoverySide();
    EXPECT_EQ(Game.FumbleResult, c.expected) << c.what;
    EXPECT_EQ(Game.PenaltyAllowed, c.penaltyAllowed) << c.what;
    EXPECT_EQ(Game.LooseBallOnPlay, c.category > 2 ? 1 : 0) << c.what;
  }
}

// The 90 first gives the ball to the offence and the 1 starts a scramble of five tries. The first
// try picks the defence, slot 3, which is player 23 with his two recoveries, and he wins the ball.
// The other four land on the offence's slot 1, who has no recoveries entered here, so the defence
// keeps it.
TEST_F(FumbleRecoveryTest, AGoodRecovererWinsTheScrambleForTheBall) {
  League.SlotPlayerStats[RealStatSet][2][23].FumblesRecovered = 2;  // defender of slot 3
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(100, 90).ExpectRoll(2, 1);                          // offence; a scramble
  dice->ExpectRoll(2, 2).ExpectRoll(11, 3).ExpectRoll(3, 2);           // the defender has it
  for (int i = 0; i < 4; ++i) dice->ExpectRoll(2, 1).ExpectRoll(11, 1).ExpectRoll(3, 1);  // nobody else
  DrawFumbleRecoverySide();
  EXPECT_EQ(Game.FumbleResult, "D");
}

// The first draw makes slot 9 the candidate, but on a run for no gain a later draw replaces him.
// The 2 on the seven-sided roll picks slot 2, hence player 22.
TEST_F(FumbleRecoveryTest, ARunStoppedAtTheLineIsRecoveredByAManNearIt) {
  Game.FumbleResult = "D";
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(11, 9);
  dice->ExpectRoll(5, 5).ExpectRoll(5, 5).ExpectRoll(5, 5).ExpectRoll(10, 10).ExpectRoll(15, 15).ExpectRoll(10, 10);
  dice->ExpectRoll(7, 2);  // not a blitzer: one of the first seven
  DrawFumbleRecoverer();
  EXPECT_EQ(Game.FumbleRecovererSlot, 22);
  EXPECT_EQ(Game.FumbleRecovererSide, 2);
}

// The recoverer is drawn as a chain in which a later step can override an earlier one. Here
// several men are named along the way and the last one-in-two draw still hands the ball to slot 6,
// so the order of these expectations matters.
TEST_F(FumbleRecoveryTest, ASackedQuarterbackOftenFallsOnHisOwnFumble) {
  Game.PlayCategory = 2;
  Game.PassResult = "K";
  Game.OffensePlayCall = "SHORT";
  Game.YardsGained = -7;
  Game.FumbleResult = "O";
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(11, 9).ExpectRoll(3, 3);
  dice->ExpectRoll(5, 1).ExpectRoll(5, 1);  // too short a gain for a man downfield
  dice->ExpectRoll(6, 2).ExpectRoll(2, 2);  // a lineman (slot 7)
  dice->ExpectRoll(5, 3);                   // the man near him
  dice->ExpectRoll(5, 1);                   // a pass short of the line: a lineman
  dice->ExpectRoll(2, 1);                   // the quarterback himself
  DrawFumbleRecoverer();
  EXPECT_EQ(Game.FumbleRecovererSlot, 6);
  EXPECT_EQ(Game.FumbleRecovererSide, 1);
}

TEST_F(FumbleRecoveryTest, ADrawThatKeepsRestartingStopsAndKeepsTheLastCandidate) {
  Game.PlayCategory = 2;
  Game.PassResult = "K";
  Game.OffensePlayCall = "SHORT";
  Game.FumbleResult = "D";
  // No defender in the lineup has the number 99, so the man drawn cannot match the sacker and the
  // draw has to start over.
  Game.SackerSlot = 99;
  // A shared pointer, so the test can still read the roll count after the source has been handed
  // over and taken away again.
  auto ones = std::make_shared<AlwaysOne>();
  SetDiceSource(ones);
  DrawFumbleRecoverer();
  // Removes the constant source before the checks, so that later draws do not keep getting ones.
  SetDiceSource(nullptr);
  EXPECT_EQ(Game.FumbleRecovererSlot, 26);  // the defender of slot 6
  // The lower bound proves the draw restarted many times, the upper bound that something stops it.
  // The exact limit may change within that range without breaking the test.
  EXPECT_GT(ones->rolls, 1000);
  EXPECT_LT(ones->rolls, 20000);
}

TEST_F(FumbleRecoveryTest, ManualEntryTakesTheTypedSideAndSlot) {
  struct Case {
    int fumbleList, slotBox;
    const char* touchdown;
    const char* expected;
    int side, player;
  };
  // List index 1 is the offence, 2 the defence and 0 no fumble. The combo box holds a lineup slot,
  // so 9 for the defence means player 29. A touchdown already scored cancels the fumble. Slot 12
  // lies past the eleven men: the side is still taken, and the -1 leaves the player unchecked.
  const Case cases[] = {{1, 4, "N", "O", 1, 4}, {2, 9, "N", "D", 2, 29}, {0, 4, "N", "N", 0, 0},
                        {2, 9, "Y", "N", 0, 0}, {1, 12, "N", "O", 1, -1}};
  for (const Case& c : cases) {
    SetUp();
    ManualEntry.ManualEntryOn = 1;
    ManualEntry.FumbleListIndex = c.fumbleList;
    ManualEntry.MECombo[24] = c.slotBox;
    ManualEntry.METext[23] = "0";
    Game.TouchdownScored = c.touchdown;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 300;
    SeedRandom(17);
    ResolveFumble();
    EXPECT_EQ(Game.FumbleResult, c.expected) << c.fumbleList << " " << c.slotBox;
    if (c.side != 0) { EXPECT_EQ(Game.FumbleRecovererSide, c.side); }
    if (c.player > 0) {
      EXPECT_EQ(Game.FumbleRecovererSlot, c.player);
      EXPECT_EQ(Game.FumbleRecoverySlot, c.slotBox);
    }
  }
}

// Runs recovery, return and scoring in one go. From 60 yards to goal with no gain the defender
// needs 40, so the typed 40 scores and is recorded as 41, and the play box moves on to the try.
TEST_F(FumbleRecoveryTest, AScoringReturnHandsThePlayBoxToTheTry) {
  ManualEntry.ManualEntryOn = 1;
  ManualEntry.FumbleListIndex = 2;
  ManualEntry.MECombo[24] = 9;
  ManualEntry.METext[23] = "40";
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 300;
  SeedRandom(4);
  ResolveFumble();
  EXPECT_EQ(Game.TouchdownScored, "Y");
  EXPECT_EQ(Game.FumbleReturnYards, 41);
  EXPECT_EQ(Game.PlayboxState, "EXTRAPOINT");
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

class FumbleNarrationTest : public FumbleRecoveryTest {
 protected:
  void SetUp() override {
    FumbleRecoveryTest::SetUp();
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 300;
    Game.CurrentDown = 2;
    // With the strip marked as told, ResolveFumble adds no line for it, which keeps the line
    // positions in most of these tests predictable.
    Game.StripNarrated = 1;  // the fumble itself already told, unless a test says otherwise
    League.SlotTeam[1].LocationName = "Harbor City    ";
    League.SlotTeam[2].LocationName = "Ridgeport      ";
    for (int k = 1; k <= 11; ++k) {
      League.PlayerLastNames[1][k] = "Off" + std::to_string(k);
      League.PlayerLastNames[2][20 + k] = "Def" + std::to_string(k);
    }
  }
  // Narration lines count from 1, so after FillLines(2) the next line written is number 3. Tests
  // rely on this both to find new lines and to start close to a length limit.
  static void FillLines(int count) {
    RestartNarration();
    for (int i = 1; i <= count; ++i) AddNarrationLine("line " + std::to_string(i), 0);
  }
  // Looks only past the filler and compares whole lines. If a juggling line is reworded, it has to
  // change here as well, or the count that expects some juggling comes up short.
  static bool Juggled(int from) {
    for (int i = from + 1; i <= Narration.NarrationLineCount; ++i) {
      const std::string& t = Narration.NarrationLines[i];
      if (t == "now he fumbled it" || t == "he dropped it" || t == "he lost the handle on it" ||
          t == "it squirted away from him" || t == "now he lost it")
        return true;
    }
    return false;
  }
};

// The starts surround the limit. From 14 lines there is room for just one more, number 15, and
// some seed must use it; from 15 or 16 no dotted line may be added at all.
TEST_F(FumbleNarrationTest, TheScrambleLinesNeverPassFifteenLines) {
  for (int start : {10, 13, 14, 15, 16}) {
    int dots = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      SetUp();
      ManualEntry.ManualEntryOn = 1;
      ManualEntry.FumbleListIndex = 2;
      ManualEntry.MECombo[24] = 5;
      ManualEntry.METext[23] = "1";
      FillLines(start);
      SeedRandom(static_cast<uint64_t>(seed));
      ResolveFumble();
      for (int i = start + 1; i <= Narration.NarrationLineCount; ++i) {
        if (Narration.NarrationLines[i] != "..") continue;
        ++dots;
        EXPECT_LE(i, 15) << "start " << start << " seed " << seed;
      }
    }
    if (start < 15) { EXPECT_GT(dots, 0) << start; }
    if (start >= 15) { EXPECT_EQ(dots, 0) << start; }
  }
}

// With 12 lines already told juggling is possible, with 13 it is not. At about 1 in 150, 3000
// seeds give some 20 cases, so asking for more than 3 leaves plenty of room for chance.
TEST_F(FumbleNarrationTest, TheBallIsJuggledOnlyWhileTheNarrationIsShort) {
  for (int start : {12, 13}) {
    int juggled = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
      SetUp();
      FillLines(start);
      SeedRandom(static_cast<uint64_t>(seed) * 31);
      ResolveFumble();
      juggled += Juggled(start);
    }
    if (start < 13) EXPECT_GT(juggled, 3) << start;  // about 1 in 150
    else EXPECT_EQ(juggled, 0) << start;
  }
}

// Fixes the order of the closing lines, counted back from the end: the line that ends the play,
// one opening with the team's place name, the spot and the net gain. The spot is 100 - 60 + 4 =
// 44.
TEST_F(FumbleNarrationTest, AnOffenceRecoveryTellsWhereTheBallIsAndTheNetGain) {
  ManualEntry.ManualEntryOn = 1;
  ManualEntry.FumbleListIndex = 1;
  ManualEntry.MECombo[24] = 4;
  ManualEntry.METext[23] = "0";
  Game.YardsGained = 4;
  FillLines(3);
  SeedRandom(9);
  ResolveFumble();
  const int n = Narration.NarrationLineCount;
  // Three filler lines and three closing ones make at least 6. With fewer, the positions counted
  // back from the end would land in the filler.
  ASSERT_GE(n, 6);
  EXPECT_EQ(Narration.NarrationLines[n], "gain of 4 on the play");
  const std::string& spot = Narration.NarrationLines[n - 1];
  EXPECT_TRUE(spot == "at the 44" || spot == "the ball is marked at the 44") << spot;
  EXPECT_EQ(Narration.NarrationLines[n - 2].rfind("Harbor City ", 0), 0u) << Narration.NarrationLines[n - 2];
  EXPECT_EQ(Narration.PlayEndLine, n - 3);
  EXPECT_EQ(Narration.NarrationLineCrowdCue[n], 99);
  bool named = false;
  for (int i = 4; i <= n; ++i) named = named || Narration.NarrationLines[i].find("Off4") != std::string::npos;
  EXPECT_TRUE(named);
}

// A typed 45 is more than the 40 yards available, so the return scores. The touchdown line then
// comes last, and both the touchdown marker and the play-end marker point at it.
TEST_F(FumbleNarrationTest, ADefenceScoreEndsWithTheTouchdownLine) {
  ManualEntry.ManualEntryOn = 1;
  ManualEntry.FumbleListIndex = 2;
  ManualEntry.MECombo[24] = 9;
  ManualEntry.METext[23] = "45";
  FillLines(2);
  SeedRandom(2);
  ResolveFumble();
  const int n = Narration.NarrationLineCount;
  EXPECT_EQ(Narration.NarrationLines[n], "Touchdown!");
  EXPECT_EQ(Narration.TouchdownNarrationLine, n);
  EXPECT_EQ(Narration.PlayEndLine, n);
  EXPECT_EQ(Narration.NarrationLineCodes[3], 1);  // the recovery line is the defence's
}

// The ball changes hands twice on one play: side 2 intercepts, then loses it to slot 4 of the
// offence. The turnover counted at the end belongs to side 2, and the padded abbreviation is
// spoken without its trailing space.
TEST_F(FumbleNarrationTest, TheOffenceGetsAnInterceptionBackOffTheDefender) {
  ManualEntry.ManualEntryOn = 1;
  ManualEntry.FumbleListIndex = 1;
  ManualEntry.MECombo[24] = 4;
  ManualEntry.METext[23] = "0";
  League.SlotTeam[1].Abbreviation = "HC ";
  Game.PlayCategory = 2;
  Game.PassResult = "I";
  Game.YardsToGo = 1;  // short of any first-down line
  FillLines(3);
  SeedRandom(21);
  ResolveFumble();
  bool told = false;
  for (int i = 4; i <= Narration.NarrationLineCount; ++i) {
    const std::string& t = Narration.NarrationLines[i];
    told = told || t == "Off4 recovers for HC!" || t == "Off4 got it back for HC!";
  }
  EXPECT_TRUE(told);
  EXPECT_EQ(Game.TeamTurnovers[2], 1);
  EXPECT_EQ(Game.LooseBallOnPlay, 1);
}

// Levels 0 and 1 must not mention a wet or slick ball, while 2 and 3 must do so in more than 10 of
// 200 seeds. Only the last line of the narration is searched.
TEST_F(FumbleNarrationTest, OnlyARainyDayBlamesTheWetBall) {
  struct Case {
    int rain;
    bool blamed;
  };
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
    int wet = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      SetUp();
      Game.RainLevel = c.rain;
      Game.GameQuarter = 4;
      ManualEntry.ManualEntryOn = 1;
      ManualEntry.FumbleListIndex = 2;
      ManualEntry.MECombo[24] = 5;
      ManualEntry.METext[23] = "0";
      FillLines(2);
      SeedRandom(static_cast<uint64_t>(seed));
      ResolveFumble();
      const std::string& last = Narration.NarrationLines[Narration.NarrationLineCount];
      wet += last.find("wet") != std::string::npos || last.find("slick") != std::string::npos;
    }
    if (c.blamed) EXPECT_GT(wet, 10) << c.rain;
    else EXPECT_EQ(wet, 0) << c.rain;
  }
}

TEST_F(FumbleNarrationTest, TheFumbleIsCalledWithAnExclamation) {
  for (int seed = 1; seed <= 200; ++seed) {
    SetUp();
    Game.StripNarrated = 0;
    ManualEntry.ManualEntryOn = 1;
    ManualEntry.FumbleListIndex = 2;
    ManualEntry.MECombo[24] = 5;
    ManualEntry.METext[23] = "0";
    FillLines(2);
    SeedRandom(static_cast<uint64_t>(seed));
    ResolveFumble();
    ASSERT_EQ(Narration.FumbleNarrationLine, 3) << seed;
    const std::string& t = Narration.NarrationLines[3];
    // Has to stop the test rather than just report, because back() on an empty string is
    // undefined.
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), '!') << seed << " " << t;
  }
}

TEST_F(FumbleNarrationTest, ASnapOverTheQuarterbacksHead) {
  struct Case {
    const char* shotgun;
    int pistol, gain;
    const char* line;  // nullptr: no snap line
  };
  // The shotgun rows put the limits at a loss of 9 for the snap line and 11 for the stronger
  // wording. From the pistol the line starts at a loss of 7. With neither formation even a loss of
  // 20 brings no snap line.
  const Case cases[] = {{"Y", 0, -12, "snapped way over the head of Off6!"},
                        {"Y", 0, -11, "snapped way over the head of Off6!"},
                        {"Y", 0, -10, "snapped over the head of Off6!"},
                        {"Y", 0, -9, "snapped over the head of Off6!"},
                        {"Y", 0, -8, nullptr},
                        {"N", 1, -7, "snapped over the head of Off6!"},
                        {"N", 1, -6, nullptr},
                        {"N", 0, -20, nullptr}};
  for (const Case& c : cases) {
    SetUp();
    Game.StripNarrated = 0;
    Game.OffensePlayCall = "BADSNAP";
    Game.ShotgunFormation = c.shotgun;
    Game.PistolFormation = c.pistol;
    Game.YardsGained = c.gain;
    ManualEntry.ManualEntryOn = 1;
    ManualEntry.FumbleListIndex = 1;
    ManualEntry.MECombo[24] = 6;
    ManualEntry.METext[23] = "0";
    FillLines(2);
    SeedRandom(8);
    ResolveFumble();
    const std::string& third = Narration.NarrationLines[3];
    // A null line means that the wording is left open and only a mention of the snap is ruled out.
    if (c.line) EXPECT_EQ(third, c.line) << c.gain;
    else EXPECT_EQ(third.find("snapped"), std::string::npos) << c.gain << " " << third;
  }
}

}  // namespace
}  // namespace gv
