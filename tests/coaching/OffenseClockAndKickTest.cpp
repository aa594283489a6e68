// The computer offence's clock management and kick decision: timeouts, tempo, letting the
// clock run out, the spike, the field goal and its timeout, quick kicks, the late lead and
// overtime punts.
#include <gtest/gtest.h>

#include <string>

#include "coaching/ComputerOffense.h"
#include "coaching/OffenseStages.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
using test::ScriptedDiceScope;
namespace {

// OffenseTeam and DefenseTeam are team numbers and index League.GamePlans. Stats, lineups, scores
// and timeouts go by side instead, 1 for the offence and 2 for the defence.
constexpr int OffenseTeam = 5, DefenseTeam = 6;
constexpr int Kicker = 40, Quarterback = 30;

TeamGamePlan& OffensePlan() { return League.GamePlans[OffenseTeam]; }
// Returns a reference into side 1's real-season rows, so a write through it changes the shared
// League state and stays until something overwrites it.
PlayerSeasonStats& Real(int p) { return League.SlotPlayerStats[RealStatSet][1][p]; }

// Two computer sides of 2000, side 1 on offence with three timeouts each and the clock
// running; a kicker who made 18 of 20 (0.9) with a longest kick of 44 in 2010; every
// fourth-down level average; formation 3 holds a quarterback, two backs and two receivers.
void CoachSnap() {
  // Game, League, LeagueRules and Session are global and only the fields below are written. Tests
  // therefore call this first and then change score, situation or rules on top of it.
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  League.SlotTeamNumber[1] = OffenseTeam;
  League.SlotTeamNumber[2] = DefenseTeam;
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeam[s].SeasonYear = 2000;
    League.SlotTeam[s].TeamType = "P";
    Session.CoachType[s] = "C";
    Game.TimeoutsLeft[s] = 3;
  }
  Session.GameSessionActive = "Y";
  LeagueRules.RulesYear = 2000;
  LeagueRules.LeagueType = "P";
  LeagueRules.TwoPointConversion = 1;
  LeagueRules.AllowQbKneels = 1;
  LeagueRules.AllowQbSpikes = 1;
  LeagueRules.AllowShotgun = 1;
  LeagueRules.AllowPistol = 1;
  for (int f = 1; f <= 13; ++f) LeagueRules.OffenseFormationsAllowed[f] = 1;
  Game.ClockStopped = "N";
  Game.PlayClockLength = 40;
  // Entry 1 is the hurry-up run-off, so 55 seconds on the clock become 45 at the snap. Entry 3, at
  // 38 seconds, is the slowest.
  Game.PreSnapRunoffMin[0] = 25;
  Game.PreSnapRunoffMin[1] = 10;
  Game.PreSnapRunoffMin[2] = 35;
  Game.PreSnapRunoffMin[3] = 38;
  Game.PlayboxState = "OFFENSE";
  Game.InstantGame = "Y";
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 600;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 50;
  Game.DrivePlays = 3;
  Game.OffenseFormation = 3;
  for (int i = 0; i <= 48; ++i) OffensePlan().FourthDownTable[i] = 2;
  // Every slot names formation 3 because that is the one formation whose lineup is filled below.
  for (int k = 0; k < 5 * 28; ++k) OffensePlan().OffenseFormationSlots[k] = 3;
  for (int c = 0; c < 28; ++c) OffensePlan().RunPercent[c] = 50;
  Game.RunPercentFactor.Fill(1);
  Game.QuickSubsOpened = 1;
  for (int p = 1; p <= RosterSize; ++p) League.FatigueMeter[1][p] = 100;
  League.FieldGoalKicker[1] = Kicker;
  Real(Kicker).FieldGoalsAttempted = 20;
  Real(Kicker).FieldGoalsMade = 18;
  Real(Kicker).FieldGoalLong = 44;
  // For the season 2010 named above, the offset counts from 1850: 1850 + 160 = 2010.
  Real(Kicker).SeasonYearOffset = 160;
  // Puts player p in slot s of formation 3 and derives his season from two counts. With 250
  // carries and 30 catches he gets 1000 rushing and 360 receiving yards, and by whole-number
  // division 15 rushes and 1 catch a game. Catches must stay within 255 to fit the cast.
  auto put = [](int s, int p, const char* position, int carries, int catches) {
    League.OffenseLineups[1][3][s] = static_cast<uint8_t>(p);
    League.SlotPlayerIds[1][p].OffensePosition = position;
    Real(p).Games = 16;
    Real(p).RushAttempts = static_cast<int16_t>(carries);
    Real(p).RushYards = static_cast<int16_t>(carries * 4);
    Real(p).Receptions = static_cast<uint8_t>(catches);
    Real(p).ReceivingYards = static_cast<int16_t>(catches * 12);
    Real(p).ReceivingLong = 50;
    League.SlotPlayerRatings[1][p].RushAttemptsPerGame = static_cast<int16_t>(carries / 16);
    League.SlotPlayerRatings[1][p].ReceptionsPerGame = static_cast<int16_t>(catches / 16);
  };
  put(1, 11, "RB", 250, 30);
  put(2, 12, "RB", 80, 20);
  put(3, 13, "WR", 0, 80);
  put(4, 14, "WR", 0, 60);
  // The quarterback belongs in slot 6 and slot 5 is left unwritten. His pass attempts are set
  // separately, since put handles only rushing and receiving.
  put(6, Quarterback, "QB", 30, 0);
  Real(Quarterback).PassAttempts = 450;
}

void Score(int own, int opp) {
  Game.TeamScore[1] = static_cast<int16_t>(own);
  Game.TeamScore[2] = static_cast<int16_t>(opp);
}

void Situation(int quarter, int seconds, int down, int toGo, int toGoal) {
  Game.GameQuarter = quarter;
  Game.QuarterSecondsLeft = seconds;
  Game.CurrentDown = down;
  Game.YardsToGo = toGo;
  Game.YardsToGoal = toGoal;
}

// Runs the whole computer call for one seed. The outputs of the previous call are wiped first so
// that a loop cannot pass on a stale result. Score, situation, timeouts and snap options are not
// reset and carry over from call to call.
void Call(uint64_t seed) {
  SeedRandom(seed);
  Game.OffensePlayCall.clear();
  Game.PlayboxState = "OFFENSE";
  Game.PlayCategory = 0;
  Game.OffenseTempo = 0;
  ChooseComputerOffensePlay();
}

// ---- Clock management ----

TEST(OffenseClock, TimeoutBeforeTheHalfWithTwoTimeoutsLeft) {
  CoachSnap();
  Score(7, 7);
  Game.TimeoutsLeft[1] = 2;
  // A leftover wish for the defence gives the erase check something to catch. It is planted once,
  // so the first seed is the one that proves the erasing.
  Game.TimeoutWanted[2] = "Y";
  Situation(2, 55, 2, 5, 50);  // 45 seconds at the snap after the hurry-up run-off
  // Repeating over many seeds shows that the decision does not hang on the dice.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Call(seed);
    ASSERT_EQ(Game.OffensePlayCall, "TIME-OFFENSE") << seed;
    ASSERT_EQ(Game.TimeoutWanted[1], "Y");
    ASSERT_EQ(Game.TimeoutWanted[2], "");  // both wishes are erased first
    ASSERT_EQ(Game.TimeoutRunoffSeconds, 0);
    ASSERT_DOUBLE_EQ(Game.ClockAtSnap, 45);
  }
  // Far from the goal with 45 seconds left a timeout is not worth it.
  Situation(2, 55, 2, 5, 75);
  Call(1);
  EXPECT_NE(Game.OffensePlayCall, "TIME-OFFENSE");
}

TEST(OffenseClock, HurryUpAllowedOnlyWithinTheLeagueMinutes) {
  CoachSnap();
  League.SlotTeam[1].TeamType = "C";
  Game.ComputerTempoLevel[1] = 10;  // a college hurry-up team always wants it
  Score(10, 10);
  // ChooseOffenseTempo is called directly here, so the time totals it may read are set by hand.
  Game.SecondsLeftInHalf = 900;
  Game.GameSecondsLeft = 900;
  struct Case { int allowHurryUp, seconds, tempo; };
  // The setting is not itself the number of minutes. With 3 the hurry-up starts below 300 seconds,
  // with 1 below 180, and with 0 it is already allowed at 300. The cases at 300 and 180 show that
  // the limit itself is still outside.
  for (const Case& c : {Case{3, 300, 0}, Case{3, 299, 1}, Case{3, 240, 1}, Case{0, 300, 1}, Case{1, 180, 0},
                        Case{1, 179, 1}}) {
    LeagueRules.AllowHurryUp = static_cast<uint8_t>(c.allowHurryUp);
    Situation(3, c.seconds, 1, 10, 60);
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      SeedRandom(seed);
      ChooseOffenseTempo();
      ASSERT_EQ(Game.OffenseTempo, c.tempo) << c.allowHurryUp << " " << c.seconds;
    }
  }
  // Never in the first quarter under the rule.
  LeagueRules.AllowHurryUp = 3;
  // Sixty seconds would be well inside the limit for 3, so the refusal comes from the quarter and
  // not from the clock.
  Situation(1, 60, 1, 10, 60);
  SeedRandom(1);
  ChooseOffenseTempo();
  EXPECT_EQ(Game.OffenseTempo, 0);
}

TEST(OffenseClock, RunsDownToTheTwoMinuteWarning) {
  CoachSnap();
  LeagueRules.TwoMinuteWarning = 1;
  Score(3, 0);
  // With no timeout left the offence cannot stop the clock instead, which leaves the run-down to
  // the warning as the expected result.
  Game.TimeoutsLeft[1] = 0;
  Situation(2, 125, 1, 10, 70);
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Call(seed);
    ASSERT_EQ(Game.OffensePlayCall, "NO-PLAY") << seed;
  }
  // The stage alone: the clock must reach 2:00 from above it, and run.
  struct Case { int seconds; double atSnap; bool warning; const char* clock; bool runOut; };
  // Only the first case runs the clock out. In the others the snap would come at 121, before the
  // warning; the clock already stands at 120; the league has no warning; or the clock is stopped.
  for (const Case& c : {Case{125, 120, true, "N", true}, Case{125, 121, true, "N", false},
                        Case{120, 110, true, "N", false}, Case{125, 120, false, "N", false},
                        Case{125, 120, true, "Y", false}}) {
    LeagueRules.TwoMinuteWarning = c.warning ? 1 : 0;
    Game.ClockStopped = c.clock;
    Situation(2, c.seconds, 1, 10, 50);
    Game.ClockAtSnap = c.atSnap;
    Game.OffensePlayCall.clear();
    // No roll is scripted, so the stage must decide without drawing any dice.
    ScriptedDiceScope dice;
    EXPECT_EQ(LetClockRunOut(), c.runOut) << c.seconds << " " << c.atSnap;
  }
}

TEST(OffenseClock, HumanRequestGetsNoTimeoutSpikeOrTempo) {
  CoachSnap();
  // This flag marks a call that a human asked the computer for. The same snap is tried again
  // further down with the flag at 0, so the difference in results comes from the flag.
  Game.CpuCallRequested = 1;
  Score(0, 3);
  Game.TimeoutsLeft[1] = 1;
  Situation(2, 40, 1, 10, 50);
  Game.SecondsLeftInHalf = 30;
  Game.GameSecondsLeft = 999;
  Game.ClockAtSnap = 30;
  // Tempo 2 serves as a marker. It has to survive both refused stages, while the accepted spike at
  // the end sets it to 1.
  Game.OffenseTempo = 2;
  ScriptedDiceScope dice;  // none of the three draws anything
  EXPECT_FALSE(CallOffensiveTimeout());
  EXPECT_FALSE(CallSpike());
  EXPECT_EQ(Game.OffenseTempo, 2);
  // The same snap for the computer's own call: a timeout, and a spike one time in two
  // with a single timeout left.
  Game.CpuCallRequested = 0;
  EXPECT_TRUE(CallOffensiveTimeout());
  // The roll is scripted only after the timeout stage has returned, so a draw made in that stage
  // would still fail the test.
  dice->ExpectRoll(2, 2);
  // Clears whatever the timeout stage wrote, so that the SPIKE checked below can only come from
  // CallSpike.
  Game.OffensePlayCall.clear();
  EXPECT_TRUE(CallSpike());
  EXPECT_EQ(Game.OffensePlayCall, "SPIKE");
  EXPECT_EQ(Game.OffenseTempo, 1);
}

TEST(OffenseClock, KneelsOutTheGameAgainstNoTimeouts) {
  CoachSnap();
  Score(20, 10);
  Game.TimeoutsLeft[2] = 0;
  // The defence cannot stop the clock, and two slow run-offs of 38 seconds make 76, more than the
  // 70 left.
  Situation(4, 70, 1, 10, 60);
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Call(seed);
    ASSERT_EQ(Game.OffensePlayCall, "QBKNEEL") << seed;
    ASSERT_EQ(Game.BallCarrier, Quarterback);
    ASSERT_EQ(Game.OffenseTempo, 3);
  }
  LeagueRules.AllowQbKneels = 0;
  // The situation is still the one in which each seed above knelt, so the league rule alone makes
  // CallKneel refuse.
  Game.OffensePlayCall.clear();
  EXPECT_FALSE(CallKneel());
}

// ---- Snap options through the whole call ----

TEST(OffenseCall, EveryPassInTheShotgunAtLevelFive) {
  CoachSnap();
  LoadLeagueEraTable();
  BuildShotgunPercentByYear();
  for (int s = 1; s <= 2; ++s) League.SlotTeam[s].SeasonYear = 1990;
  for (int c = 0; c < 28; ++c) {
    // Level 5 is set in all 28 situation cells and the pistol is off in each, so no pass can fall
    // in a cell with a different setting.
    OffensePlan().ShotgunOption[c] = 5;
    OffensePlan().PistolOption[c] = 0;
  }
  Score(7, 7);
  int passes = 0;
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    // The seed also varies the situation: downs 1 to 3, 3 to 11 yards to go and 30 to 79 yards to
    // goal. Fourth down is left out, which keeps kick decisions away from the count of passes.
    Situation(1, 600, 1 + static_cast<int>(seed % 3), 3 + static_cast<int>(seed % 9), 30 + static_cast<int>(seed % 50));
    // Call does not reset the snap options, so without this a shotgun left by an earlier seed
    // could satisfy the check.
    Game.ShotgunFormation = "N";
    Game.BackfieldSet = 0;
    Call(seed);
    // Category 2 is a pass. Other plays are skipped because the level promises the shotgun for
    // passes only.
    if (Game.PlayCategory != 2) continue;
    ++passes;
    ASSERT_EQ(Game.ShotgunFormation, "Y") << seed << " " << Game.OffensePlayCall;
    ASSERT_EQ(Game.PistolFormation, 0);
  }
  // Guards against an empty test: if hardly any passes were called, the checks in the loop would
  // prove nothing.
  EXPECT_GT(passes, 30);
  // A league without the shotgun lines up under centre.
  LeagueRules.AllowShotgun = 0;
  // The situation stays as seed 150 left it, first and 9 at the 30. Runs and passes are both
  // checked here, since the ban does not depend on the category.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    Call(seed);
    ASSERT_EQ(Game.ShotgunFormation, "N") << Game.OffensePlayCall;
  }
}

// ---- Kick decision ----

TEST(KickDecision, ShortFieldGoalOnFourthAndFiveAtEitherSpeed) {
  CoachSnap();
  Score(0, 0);
  // Twenty yards to goal makes a 37-yard kick, well within the kicker's longest of 44.
  Situation(1, 600, 4, 5, 20);
  for (const char* instant : {"Y", "N"}) {
    for (uint64_t seed = 1; seed <= 150; ++seed) {
      Game.InstantGame = instant;
      Call(seed);
      ASSERT_EQ(Game.OffensePlayCall, "FIELDGOAL") << seed << instant;
      // The state moves on to the defence's answer to the kick, and category 4 sets a field goal
      // apart from the punts' category 3.
      ASSERT_EQ(Game.PlayboxState, "FIELDGOALRETURN");
      ASSERT_EQ(Game.PlayCategory, 4);
      ASSERT_GT(Game.FieldGoalChance, 0.6);
    }
  }
}

TEST(KickDecision, FieldGoalAtTheEndOfTheHalfStopsTheClockFirst) {
  CoachSnap();
  Score(7, 7);
  Situation(2, 20, 4, 5, 20);
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Call(seed);
    ASSERT_EQ(Game.OffensePlayCall, "TIME-OFFENSE") << seed;
    ASSERT_EQ(Game.TimeoutWanted[1], "Y");
    // Running 17 of the 20 seconds off before the timeout leaves 3 for the kick. The state stays
    // OFFENSE because the kick itself has not been called yet.
    ASSERT_EQ(Game.TimeoutRunoffSeconds, 17);
    ASSERT_EQ(Game.PlayboxState, "OFFENSE");
  }
}

TEST(KickDecision, LeadingByFourAtTheEndNeverKicks) {
  CoachSnap();
  Score(24, 20);
  Game.TimeoutsLeft[2] = 1;
  Situation(4, 2, 4, 5, 30);
  // Kneels are counted across all seeds and judged once after the loop, so a failure reports how
  // many there were.
  int kneels = 0;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    Call(seed);
    ASSERT_NE(Game.OffensePlayCall, "FIELDGOAL") << seed;
    ASSERT_NE(Game.PlayboxState, "FIELDGOALRETURN");
    kneels += Game.OffensePlayCall == "QBKNEEL";
  }
  EXPECT_EQ(kneels, 0);  // fourth down with a defence timeout left: no kneel either
}

// Kick inputs as the prologue leaves them, for the decision alone.
void KickInputs(double chance, int eraDistance, int range, double clock, int gsl, int half) {
  Game.FieldGoalChance = chance;
  Game.KickerEraDistance = eraDistance;
  Game.FieldGoalDistance = eraDistance;
  Game.KickerRange = range;
  Game.ClockAtSnap = clock;
  Game.GameSecondsLeft = gsl;
  Game.SecondsLeftInHalf = half;
  Game.ScoreMargin = static_cast<int16_t>(Game.TeamScore[1] - Game.TeamScore[2]);
}

TEST(KickDecision, ThirdDownQuickKickLetsTheDefenceCall) {
  CoachSnap();
  Score(0, 0);
  OffensePlan().PuntOnEarlyDowns = 2;
  Situation(1, 600, 3, 15, 60);
  int quickKicks = 0;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall.clear();
    Game.PlayboxState = "OFFENSE";
    Game.PlayCategory = 0;
    // The kick distance is the yards to goal plus 17, here 60 + 17 = 77. That is far beyond the
    // range of 45, so a field goal cannot compete with the quick kick.
    KickInputs(0, 77, 45, 590, 900, 900);
    const bool ended = DecideKick();
    // A false return means the kick stage left the snap alone, so the call must still be empty for
    // the later stages.
    if (!ended) {
      ASSERT_EQ(Game.OffensePlayCall, "");
      continue;
    }
    ++quickKicks;
    ASSERT_EQ(Game.OffensePlayCall, "PUNTQUICK");
    // The state is DEFENSE and not PUNTRETURN, so the defence calls against it as it would against
    // an ordinary snap.
    ASSERT_EQ(Game.PlayboxState, "DEFENSE");
    ASSERT_EQ(Game.PlayCategory, 3);
    ASSERT_EQ(Game.OffenseTempo, 0);
  }
  // One snap in three is drawn for it.
  EXPECT_GT(quickKicks, 70);
  EXPECT_LT(quickKicks, 130);
  // Teams of different seasons never quick-kick.
  League.SlotTeam[2].SeasonYear = 1999;
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall.clear();
    KickInputs(0, 77, 45, 590, 900, 900);
    ASSERT_FALSE(DecideKick());
  }
}

TEST(KickDecision, FourthDownPuntIsHandedToTheSequencer) {
  CoachSnap();
  Score(0, 0);
  Situation(1, 600, 4, 15, 80);
  for (const char* instant : {"Y", "N"}) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      SeedRandom(seed);
      Game.InstantGame = instant;
      Game.OffensePlayCall.clear();
      Game.PlayboxState = "OFFENSE";
      Game.PlayCategory = 0;
      KickInputs(0, 97, 45, 590, 900, 900);
      ASSERT_TRUE(DecideKick());
      // An ordinary punt carries the code PT and goes to PUNTRETURN, unlike the quick kick, though
      // both are category 3.
      ASSERT_EQ(Game.OffensePlayCall, "PT") << seed;
      ASSERT_EQ(Game.PlayboxState, "PUNTRETURN");
      ASSERT_EQ(Game.PlayCategory, 3);
    }
  }
}

TEST(KickDecision, CollegeOffenceNeverPuntsInOvertime) {
  CoachSnap();
  LeagueRules.LeagueType = "C";
  League.SlotTeam[1].TeamType = "C";
  League.SlotTeam[2].TeamType = "C";
  // The margins are -7, 0 and +7, so the ban is tried when trailing, tied and leading.
  for (int own : {7, 14, 21}) {
    for (int toGoal : {25, 40, 60, 85}) {
      for (uint64_t seed = 1; seed <= 25; ++seed) {
        SeedRandom(seed);
        Score(own, 14);
        Situation(5, 900, 4, 12, toGoal);
        Game.OffensePlayCall.clear();
        Game.PlayboxState = "OFFENSE";
        KickInputs(0.5, toGoal + 17, 45, 900, 900, 900);
        // The result is ignored on purpose: a field goal or no kick at all are both acceptable
        // here, and just the punts are ruled out.
        DecideKick();
        ASSERT_NE(Game.OffensePlayCall, "PT") << own << " " << toGoal;
        ASSERT_NE(Game.OffensePlayCall, "PUNTQUICK");
        ASSERT_NE(Game.PlayboxState, "PUNTRETURN");
      }
    }
  }
}

TEST(KickDecision, SuddenDeathFieldGoalOnAnyDown) {
  CoachSnap();
  LeagueRules.ProOvertime = 1;
  Score(17, 17);
  Situation(5, 600, 1, 10, 15);
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall.clear();
    Game.PlayboxState = "OFFENSE";
    // A 32-yard kick at 0.9 is taken on first down, because in sudden death three points settle a
    // tied game.
    KickInputs(0.9, 32, 50, 590, 900, 900);
    ASSERT_TRUE(DecideKick());
    ASSERT_EQ(Game.OffensePlayCall, "FIELDGOAL") << seed;
  }
  // Trailing by more than a field goal in overtime: no kick decision at all.
  Score(10, 17);
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall.clear();
    // Calling this again brings in the new margin of -7, which three points could not make up.
    KickInputs(0.9, 32, 50, 590, 900, 900);
    ASSERT_FALSE(DecideKick());
  }
}

TEST(KickDecision, TwoPointSnapNeverKicks) {
  CoachSnap();
  Game.TryChoice = "TRYTWO";
  Score(10, 14);
  Situation(4, 600, 4, 2, 2);
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall.clear();
    Game.PlayboxState = "OFFENSE";
    // The chance is nearly certain, so a refusal cannot be put down to a poor kick. The try marker
    // is what sets this snap apart.
    KickInputs(0.99, 20, 45, 590, 590, 900);
    ASSERT_FALSE(DecideKick());
    ASSERT_EQ(Game.OffensePlayCall, "");
  }
}

TEST(FourthDownRules, LevelTableByFieldAndDistance) {
  CoachSnap();
  // The levels repeat 0 to 4, so a lookup one column off changes the level by 1 and one row off
  // changes it by 2, modulo 5. Either slip would show.
  for (int i = 0; i <= 48; ++i) OffensePlan().FourthDownTable[i] = static_cast<uint8_t>(i % 5);
  struct Case { int toGoal, toGo, cell; };
  // The expected cells fit seven field rows of seven distance columns, row * 7 + column. For 39
  // yards to goal and 9 to go, row 4 and column 5 give cell 33, whose level is 33 % 5 = 3.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 2, 9}, Case{9, 3, 10}, Case{10, 4, 18},
                        Case{19, 5, 18}, Case{20, 6, 26}, Case{39, 9, 33}, Case{40, 10, 41}, Case{49, 30, 41},
                        Case{50, 0, 42}, Case{99, 12, 48}})
    EXPECT_EQ(FourthDownLevelOf(c.toGoal, c.toGo), c.cell % 5) << c.toGoal << " " << c.toGo;
}

}  // namespace
}  // namespace gv
