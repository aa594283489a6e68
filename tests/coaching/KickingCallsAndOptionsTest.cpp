// The computer's kicking-game calls (kickoffs, punts, fakes, punt returns, the try), the
// audible chance and decision, and the computer offence's special plays and snap options.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "coaching/ComputerOffense.h"
#include "coaching/KickingCalls.h"
#include "coaching/OffenseStages.h"
#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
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

// Checks the computer coach's kicking-game decisions, its audibles and its late special plays by
// setting up the shared game, league and session globals, calling one decision function and
// reading the call it left there. The tests start from the same two-team fourth-down situation and
// change the fields that matter to them. Randomness is handled in two ways: seeded loops check
// that a call holds for every seed or falls within a count band, while scripted dice fix the exact
// rolls and their order. State set early in a test carries into its later steps, so the order of
// the assignments matters.
constexpr int TeamA = 5, TeamB = 6;

// Returns a reference into the real-season stat set, so an assignment through it changes the
// league data the calls read. The side is 1 or 2, and the player is the same number that the
// returner, punter and ball carrier fields hold.
PlayerSeasonStats& Real(int side, int p) { return League.SlotPlayerStats[RealStatSet][side][p]; }
// Plans are stored by team number, not by side, so this works only while slots 1 and 2 hold TeamA
// and TeamB. A side other than 1 gives TeamB's plan.
TeamGamePlan& PlanOf(int side) { return League.GamePlans[side == 1 ? TeamA : TeamB]; }

// Two computer pro sides of 2000; side 1 has the ball (or receives a kickoff).
void TwoComputerSides() {
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // These two numbers must agree with the mapping in PlanOf; otherwise a test would edit a plan
  // that neither side uses.
  League.SlotTeamNumber[1] = TeamA;
  League.SlotTeamNumber[2] = TeamB;
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeam[s].SeasonYear = 2000;
    League.SlotTeam[s].TeamType = "P";
    Session.CoachType[s] = "C";
    Game.TimeoutsLeft[s] = 3;
  }
  // An ordinary early moment, fourth and 10 with 600 seconds left in the first quarter. Tests of
  // late-game behaviour must override the quarter and clock themselves.
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 600;
  Game.CurrentDown = 4;
  Game.YardsToGo = 10;
}

// Side 1 comes first whoever is kicking. On kickoffs side 2 kicks, so Score(20, 10) means the
// kicker trails by ten. The casts match the 16-bit score fields.
void Score(int side1, int side2) {
  Game.TeamScore[1] = static_cast<int16_t>(side1);
  Game.TeamScore[2] = static_cast<int16_t>(side2);
}

// ---- Kickoffs ----

TEST(KickoffCall, SetUpZonesAllowOnlyDeepOrShortKicks) {
  TwoComputerSides();
  LeagueRules.UseKickoffSetupZones = 1;
  // A high onside level and a returner with 3 touchdowns in 40 returns would both tempt the kicker
  // away from a plain kick, so the zones are what rule those calls out.
  PlanOf(2).OnsideKick = 4;
  League.KickReturners[1][1] = 20;
  Real(1, 20).KickReturns = 40;
  Real(1, 20).KickReturnYards = 1000;
  Real(1, 20).KickReturnTouchdowns = 3;
  std::set<std::string> calls;
  // The seed keeps counting through both sweeps, so no draw is repeated. The first sweep makes 3 x
  // 5 x 6 x 8 = 720 draws and the second 3 x 3 x 40 = 360 more.
  uint64_t seed = 0;
  for (int quarter : {1, 2, 4})
    for (int seconds : {5, 25, 100, 170, 600})
      for (int margin : {-21, -9, -3, 0, 4, 12}) {
        Game.GameQuarter = quarter;
        Game.QuarterSecondsLeft = seconds;
        Score(14, 14 + margin);  // side 2 kicks: its margin is -margin
        for (int k = 0; k < 8; ++k) {
          SeedRandom(++seed);
          ChooseComputerKickoffCall();
          ASSERT_TRUE(Game.OffensePlayCall == "KICKDEEP" || Game.OffensePlayCall == "KICK-10")
              << Game.OffensePlayCall << " q" << quarter << " s" << seconds << " m" << margin;
          ASSERT_EQ(Game.PlayboxState, "KICKRETURN");
          calls.insert(Game.OffensePlayCall);
        }
      }
  // The assertion in the loop would also pass if one call came up every time; a set of two shows
  // that both the deep and the short kick are really used.
  EXPECT_EQ(calls.size(), 2u);
  // Without the zones the same kicking team tries everything.
  LeagueRules.UseKickoffSetupZones = 0;
  calls.clear();
  for (int quarter : {1, 2, 4})
    for (int seconds : {5, 25, 100}) {
      Game.GameQuarter = quarter;
      Game.QuarterSecondsLeft = seconds;
      // The kicking side 2 trails by ten throughout this sweep, in the first and second quarters
      // as well as the fourth.
      Score(14, 4);
      for (int k = 0; k < 40; ++k) {
        SeedRandom(++seed);
        ChooseComputerKickoffCall();
        calls.insert(Game.OffensePlayCall);
      }
    }
  // On a set, count gives 0 or 1, so each of the three calls must have come up at least once in
  // the 360 draws.
  EXPECT_TRUE(calls.count("KICKONSIDE") && calls.count("KICKANGLE") && calls.count("KICKSQUIB"));
}

TEST(KickoffCall, TrailingByTenLateWithoutTimeoutsKicksOnside) {
  TwoComputerSides();
  // Slot 2 is the kicking side; it is the kicker's own lack of timeouts that counts here.
  Game.TimeoutsLeft[2] = 0;
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 120;
  Score(20, 10);
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    SeedRandom(seed);
    ChooseComputerKickoffCall();
    ASSERT_EQ(Game.OffensePlayCall, "KICKONSIDE") << seed;
    // The margin is stored from the kicker's view: side 2's 10 less side 1's 20 gives -10.
    ASSERT_EQ(Game.ScoreMargin, -10);
  }
}

TEST(KickoffCall, DangerousReturnerDrawsAngleKicksSixTimesInTen) {
  TwoComputerSides();
  League.KickReturners[1][1] = 20;
  Real(1, 20).KickReturns = 40;
  Real(1, 20).KickReturnTouchdowns = 3;  // 0.075 a return
  int angles = 0;
  for (uint64_t seed = 1; seed <= 2000; ++seed) {
    SeedRandom(seed);
    ChooseComputerKickoffCall();
    ASSERT_TRUE(Game.OffensePlayCall == "KICKANGLE" || Game.OffensePlayCall == "KICKDEEP");
    ASSERT_EQ(Game.KickoffToGoalLine, 0);  // a 2000 team never kicks to the goal line
    // The comparison adds 1 for an angle kick and 0 for a deep one.
    angles += Game.OffensePlayCall == "KICKANGLE";
  }
  // Six in ten of 2000 is 1200. The standard deviation is about 22 kicks, so a band of 100 either
  // way leaves ample room for chance yet would catch a rate of five or seven in ten.
  EXPECT_GT(angles, 1100);
  EXPECT_LT(angles, 1300);
}

TEST(OnsideWatch, OnlyWhenTheKickerTrailsLate) {
  TwoComputerSides();
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 100;
  Score(10, 20);  // the kicking side 2 leads
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    SeedRandom(seed);
    ChooseComputerOnsideWatch();
    ASSERT_EQ(Game.WatchOnsideKick, "N");
  }
  // Quarter and clock stay as they were and only the score is turned round, so the switch from N
  // to Y comes from the kicker now trailing.
  Score(20, 10);
  SeedRandom(1);
  ChooseComputerOnsideWatch();
  EXPECT_EQ(Game.WatchOnsideKick, "Y");
}

// ---- Punts ----

TEST(PuntCall, SidelineFromMidfieldDeepFromFarther) {
  TwoComputerSides();
  // The cases lie on both sides of the change: 50 yards to goal still goes to the sideline and 56
  // goes deep, in the first quarter and the third alike.
  struct Case { int toGoal, quarter; const char* call; };
  for (const Case& c : {Case{45, 1, "PUNTSIDELINE"}, Case{50, 3, "PUNTSIDELINE"}, Case{56, 1, "PUNTDEEP"},
                        Case{56, 3, "PUNTDEEP"}, Case{80, 2, "PUNTDEEP"}})
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      SeedRandom(seed);
      Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
      Game.GameQuarter = c.quarter;
      ChooseComputerPuntCall();
      ASSERT_EQ(Game.OffensePlayCall, c.call) << c.toGoal << " " << seed;
      ASSERT_EQ(Game.PlayboxState, "PUNTRETURN");
    }
  // A narrow fourth-quarter lead kicks to the sideline from anywhere.
  Game.GameQuarter = 4;
  // A lead of 17 to 14 with 170 seconds left. At 80 yards the table above expects a deep punt, so
  // the late narrow lead is what turns this one to the sideline.
  Game.QuarterSecondsLeft = 170;
  Game.YardsToGoal = 80;
  Score(17, 14);
  SeedRandom(3);
  ChooseComputerPuntCall();
  EXPECT_EQ(Game.OffensePlayCall, "PUNTSIDELINE");
}

TEST(PuntReturnCall, BlockTriedOnlyDeepInTheKickersEndWithoutTheSetting) {
  TwoComputerSides();
  // Side 2 receives the punt, so its plan is the one that decides on blocks. At 0 the plan asks
  // for none, which leaves only those tried because of field position.
  PlanOf(2).BlockPunts = 0;
  int blocksBelow = 0, blocksAt = 0;
  uint64_t seed = 0;
  for (int y = 60; y <= 99; ++y)
    for (int k = 0; k < 100; ++k) {
      SeedRandom(++seed);
      Game.YardsToGoal = static_cast<int16_t>(y);
      ChooseComputerPuntReturnCall();
      ASSERT_EQ(Game.WatchFakePunt, "N");
      // The conditional picks which counter to raise. Yards 60 to 91 give 3200 draws for the first
      // and 92 to 99 give 800 for the second; 92 to goal is the kicker's own 8-yard line.
      if (Game.PuntReturnCall == "BLOCK") (y < 92 ? blocksBelow : blocksAt) += 1;
    }
  EXPECT_EQ(blocksBelow, 0);
  // The expected count is 80 with a standard deviation of about 8.5, so both limits lie more than
  // four deviations away.
  EXPECT_GT(blocksAt, 40);   // about one in ten of 800
  EXPECT_LT(blocksAt, 130);
  // Short punts are let roll.
  Game.YardsToGoal = 35;
  SeedRandom(1);
  ChooseComputerPuntReturnCall();
  EXPECT_EQ(Game.PuntReturnCall, "LETROLL");
}

TEST(FakePunt, PunterWithoutRunsOrPassesNeverFakes) {
  TwoComputerSides();
  League.Punter[1] = 25;
  // Trailing by seven on fourth and 2 at midfield. The same situation yields fakes once the punter
  // has rushing figures, so his empty record is what prevents them in this first loop.
  Score(0, 7);
  Game.GameQuarter = 2;
  Game.YardsToGo = 2;
  Game.YardsToGoal = 50;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    ChooseComputerFakePuntCall();
    ASSERT_TRUE(Game.OffensePlayCall == "PUNTDEEP" || Game.OffensePlayCall == "PUNTSIDELINE") << seed;
  }
  // A punter who ran well in his real season, not yet in the replay, sometimes runs.
  Real(1, 25).RushAttempts = 6;
  // Six runs for 60 yards are ten yards a carry. No passing figures are entered, which is why the
  // loop below must never see a fake pass.
  Real(1, 25).RushYards = 60;
  int fakes = 0;
  for (uint64_t seed = 1; seed <= 2000; ++seed) {
    SeedRandom(seed);
    ChooseComputerFakePuntCall();
    fakes += Game.OffensePlayCall == "FAKERUN";
    ASSERT_NE(Game.OffensePlayCall, "FAKEPASS");
  }
  EXPECT_GT(fakes, 0);
}

// ---- Return set-ups ----

TEST(ReturnSetup, HumanKeepsDraftTeamKeepsKickReturners) {
  TwoComputerSides();
  League.KickReturners[1][1] = 20;
  Session.CoachType[1] = "H";
  ChooseComputerKickReturnSetup();
  EXPECT_EQ(League.KickReturners[1][1], 20);
  Session.CoachType[1] = "C";
  // The coach is the computer again, so this time the team's kind alone must protect the
  // returners.
  League.SlotTeam[1].TeamType = "D";
  ChooseComputerKickReturnSetup();
  EXPECT_EQ(League.KickReturners[1][1], 20);
  // Still 0 after both the human and the draft call, so neither of them reported a new line-up.
  EXPECT_EQ(Game.KickReturnLineupChanged, 0);
  League.SlotTeam[1].TeamType = "P";
  ChooseComputerKickReturnSetup();
  EXPECT_EQ(Game.KickReturnLineupChanged, 1);
  // Punt returners: a human receiving side draws nothing and keeps them.
  League.PuntReturner1[2] = 21;
  Session.CoachType[2] = "H";
  {
    // A scope without any expected roll stands for no draw at all. It is closed before the seeded
    // call below, which does need random numbers.
    ScriptedDiceScope dice;
    ChooseComputerPuntReturnSetup();
  }
  EXPECT_EQ(League.PuntReturner1[2], 21);
  Session.CoachType[2] = "C";
  SeedRandom(4);
  ChooseComputerPuntReturnSetup();
  EXPECT_EQ(Game.PuntReturnLineupChanged, 1);
}

// ---- Try ----

TEST(TryChoice, KicksWithoutTheTwoPointRuleOutsideOvertime) {
  TwoComputerSides();
  LeagueRules.TwoPointConversion = 0;
  for (int quarter = 1; quarter <= 4; ++quarter)
    for (int seconds : {30, 200, 700})
      for (int margin = -20; margin <= 20; ++margin) {
        Game.GameQuarter = quarter;
        Game.QuarterSecondsLeft = seconds;
        // Side 2 stays on 20, so the lowest margin of -20 gives side 1 a score of 0 and never a
        // negative one.
        Score(20 + margin, 20);
        // Even the smallest sum, 1000 + 30 - 20 + 50 = 1060, is positive, so the cast is harmless,
        // and each combination gets its own seed.
        SeedRandom(static_cast<uint64_t>(quarter * 1000 + seconds + margin + 50));
        ChooseComputerTryChoice();
        ASSERT_EQ(Game.SpecialTeamsChoice, 1) << quarter << " " << margin;
      }
}

TEST(TryChoice, TwoWhenTrailingByTwoLate) {
  TwoComputerSides();
  LeagueRules.TwoPointConversion = 1;
  // The margin is side 1's before the try. At -2 a two-point try can tie, and at -18 it leaves 16,
  // which is two touchdowns with two points each. In the second quarter -2 still kicks.
  struct Case { int quarter, seconds, margin, choice; };
  for (const Case& c : {Case{3, 400, -2, 2}, Case{4, 600, -2, 2}, Case{4, 120, -2, 2}, Case{2, 120, -2, 1},
                        Case{4, 600, 1, 1}, Case{4, 120, 0, 1}, Case{4, 120, -18, 2}, Case{3, 400, -4, 1}})
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      SeedRandom(seed);
      Game.GameQuarter = c.quarter;
      Game.QuarterSecondsLeft = c.seconds;
      Score(20 + c.margin, 20);
      ChooseComputerTryChoice();
      ASSERT_EQ(Game.SpecialTeamsChoice, c.choice) << c.quarter << " " << c.seconds << " " << c.margin;
      // The text and the number describe the same decision and must be kept in step: 2 with
      // TRYTWO, 1 with TRYONE.
      ASSERT_EQ(Game.TryChoice, c.choice == 2 ? "TRYTWO" : "TRYONE");
    }
  // College overtime from the third possession on (the second under rules of 2021 on).
  LeagueRules.LeagueType = "C";
  LeagueRules.RulesYear = 2019;
  Game.GameQuarter = 6;
  Score(27, 20);
  Game.OvertimePossessionCount[1] = 2;
  ChooseComputerTryChoice();
  EXPECT_EQ(Game.SpecialTeamsChoice, 1);
  // Only the rules year changes between the two calls. With a possession count of 2, the 2019
  // rules still allow the kick and those of 2021 call for two.
  LeagueRules.RulesYear = 2021;
  ChooseComputerTryChoice();
  EXPECT_EQ(Game.SpecialTeamsChoice, 2);
}

TEST(TryChoice, ComputerExtraPointLeadsToTheKickoff) {
  TwoComputerSides();
  ProgramSettings.ComputerGameSpeed = "REGULAR";
  LeagueRules.TwoPointConversion = 0;
  LeagueRules.KickoffLine = 25;
  LeagueRules.QuarterMinutes = 15;
  Session.GameSessionActive = "Y";
  Game.KickoffPenaltyYards = 0;
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 300;
  Score(13, 7);
  Game.PlayboxState = "EXTRAPOINT";
  Game.SpectatorPaused = "N";
  int extraPoints = 0;
  // Takes the place of the play itself, so it has to add the point that a good kick would score,
  // making 13 into 14. The counter shows how often the sequencer asked for the play.
  Sequencer.RunExtraPointPlay = [&] {
    ++extraPoints;
    Game.TeamScore[1] += 1;
  };
  // One call must carry the game from EXTRAPOINT through the choice and the play to the KICKOFF
  // state.
  SetPlaybox();
  EXPECT_EQ(extraPoints, 1);
  EXPECT_EQ(Game.TryChoice, "TRYONE");
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 10);
  // The ball is spotted on the kickoff line with no penalty yards: 100 - 25 = 75 yards to goal.
  EXPECT_EQ(Game.YardsToGoal, 75);
}

// ---- Audibles ----

TEST(AudibleChance, TermsAndOverrides) {
  TwoComputerSides();
  LeagueRules.Audibles = 2;
  Game.DefenseFormation = 1;  // four linemen, four backs
  Game.OffenseFormation = 3;  // two receivers
  Game.YardsToGoal = 50;
  Game.YardsToGo = 10;
  Game.CoverageDepth = "DEEP";
  Game.ShownCoverageDepth = 2;
  ComputeAudibleChance();
  EXPECT_EQ(Game.AudibleChance, 70);
  // Shown as called: the depth bonuses (three thresholds, one line) and no contradiction.
  Game.ShownCoverageDepth = 3;
  ComputeAudibleChance();
  // Only the shown depth has changed, from 2 to 3, and the chance falls from 70 to 20. A shown
  // depth that contradicts the called DEEP is therefore worth 50 here.
  EXPECT_EQ(Game.AudibleChance, 5 + 15);
  // A shown blitz reads 100 even against the no-huddle; some calls can never audible.
  Game.BlitzDisguiseOption = 2;
  Game.NoHuddleOn = "Y";
  ComputeAudibleChance();
  EXPECT_EQ(Game.AudibleChance, 100);
  // The shown blitz is still set and gave 100 just above, so the 0 proves that these calls
  // override it.
  for (const char* call : {"DELAY", "NO-PLAY", "SPIKE"}) {
    Game.OffensePlayCall = call;
    ComputeAudibleChance();
    EXPECT_EQ(Game.AudibleChance, 0) << call;
  }
  // No audibles in the league: nothing.
  Game.OffensePlayCall = "DIVE";
  Game.BlitzDisguiseOption = 0;
  Game.NoHuddleOn = "N";
  LeagueRules.Audibles = 0;
  ComputeAudibleChance();
  EXPECT_EQ(Game.AudibleChance, 0);
}

TEST(AudibleDecision, ComputerOffenceNeverAudiblesHumanOneMay) {
  TwoComputerSides();
  LeagueRules.Audibles = 2;
  Game.AudiblesLeft[1] = 2;
  Game.OffensePlayCall = "DIVE";
  Game.BlitzDisguiseOption = 2;  // a chance of 100
  {
    ScriptedDiceScope dice;
    // The arguments are the size of the die and the number it gives. The roll is expected even
    // though a computer offence never audibles, so it is drawn before the answer is refused.
    dice->ExpectRoll(100, 1);
    EXPECT_FALSE(DecideAudibleAfterComputerDefense());
  }
  Session.CoachType[1] = "H";
  {
    ScriptedDiceScope dice;
    // The highest roll still succeeds at a chance of 100, so a roll equal to the chance counts as
    // a success.
    dice->ExpectRoll(100, 100);
    EXPECT_TRUE(DecideAudibleAfterComputerDefense());
    EXPECT_EQ(Game.AudibleChance, 100);
  }
  // No audibles left: no draw, no audible.
  Game.AudiblesLeft[1] = 0;
  {
    ScriptedDiceScope dice;
    EXPECT_FALSE(DecideAudibleAfterComputerDefense());
  }
}

// The coach kinds, team kinds, calls and depths are stored with blanks around them; each is
// read as its bare word.
TEST(StoredTexts, BlanksAroundTheKindsAndCallsChangeNothing) {
  TwoComputerSides();
  LeagueRules.Audibles = 2;
  Game.AudiblesLeft[1] = 2;
  Game.OffensePlayCall = "DIVE  ";
  Game.BlitzDisguiseOption = 2;  // a chance of 100
  Session.CoachType[1] = "C   ";
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 1);
    EXPECT_FALSE(DecideAudibleAfterComputerDefense());
  }
  Session.CoachType[1] = "H ";
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 100);
    EXPECT_TRUE(DecideAudibleAfterComputerDefense());
  }
  // A spike with blanks is still a spike: it never audibles and turns the option off.
  Game.OffensePlayCall = " SPIKE ";
  // Set to 1 beforehand so that the 0 checked below can only come from the call.
  Game.AudibleOptionOn = 1;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 100);
    EXPECT_FALSE(DecideAudibleAfterComputerDefense());
  }
  EXPECT_EQ(Game.AudibleOptionOn, 0);
  // The chance reads the depth, the defence's call and the offence's call without blanks.
  Game.BlitzDisguiseOption = 0;
  Game.DefenseFormation = 1;
  Game.OffenseFormation = 3;
  Game.YardsToGoal = 50;
  Game.YardsToGo = 10;
  Game.OffensePlayCall = "DIVE ";
  Game.CoverageDepth = "DEEP  ";
  // The same figures as in the audible chance test, so the padded texts must give the same 70.
  Game.ShownCoverageDepth = 2;
  Game.DefensiveCall = "BASIC";
  ComputeAudibleChance();
  EXPECT_EQ(Game.AudibleChance, 70);
  Game.DefensiveCall = " GOALLINE ";
  ComputeAudibleChance();
  EXPECT_EQ(Game.AudibleChance, 100);
  // The padded GOALLINE call is still in place and gave 100, so the kneel has to override it.
  Game.OffensePlayCall = " QBKNEEL";
  ComputeAudibleChance();
  EXPECT_EQ(Game.AudibleChance, 0);
  // A draft team with blanks around its kind keeps its kick returners.
  Session.CoachType[1] = "C  ";
  League.SlotTeam[1].TeamType = " D ";
  League.KickReturners[1][1] = 20;
  Game.KickReturnLineupChanged = 0;
  ChooseComputerKickReturnSetup();
  EXPECT_EQ(League.KickReturners[1][1], 20);
  EXPECT_EQ(Game.KickReturnLineupChanged, 0);
}

TEST(AudibleDecision, HumanDefenceMayDrawAnOffside) {
  TwoComputerSides();
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  LeagueRules.Audibles = 2;
  LeagueRules.PenaltyLevel = 1;
  Game.AudiblesLeft[1] = 1;
  Game.CurrentDown = 2;
  Game.OffensePlayCall = "SHORT";
  {
    // The offside draw comes first; a jumping defence makes the audible certain.
    ScriptedDiceScope dice;
    // The script is ordered: the 1 on the 150-sided roll is the offside, then comes the audible
    // roll. That second roll of 100 would miss any lower chance, so it shows that the offside made
    // the audible certain.
    dice->ExpectRoll(150, 1).ExpectRoll(100, 100);
    EXPECT_TRUE(DecideAudibleAfterHumanDefense());
    EXPECT_EQ(Game.FreePlayPending, 1);
  }
  // The same on fourth down: no offside, a chance of 5 missed.
  Game.FreePlayPending = 0;
  // The first decision ended in an audible and a free play, so both marks are cleared before the
  // second.
  Game.AudibleCalled = 0;
  Game.CurrentDown = 4;
  {
    ScriptedDiceScope dice;
    // The 150-sided roll is still drawn on fourth down, but its 1 no longer gives an offside. The
    // 6 is the smallest roll that misses a chance of 5.
    dice->ExpectRoll(150, 1).ExpectRoll(100, 6);
    EXPECT_FALSE(DecideAudibleAfterHumanDefense());
    EXPECT_EQ(Game.FreePlayPending, 0);
    EXPECT_EQ(Game.AudibleChance, 5);
  }
  // A kneel never audibles.
  Game.OffensePlayCall = "QBKNEEL";
  Game.AudibleOptionOn = 1;
  {
    ScriptedDiceScope dice;
    // The 2 avoids the offside and the 1 is the best possible audible roll, so only the kneel can
    // explain the refusal.
    dice->ExpectRoll(150, 2).ExpectRoll(100, 1);
    EXPECT_FALSE(DecideAudibleAfterHumanDefense());
  }
}

// ---- Snap options and special plays ----

void OptionsSnap() {
  TwoComputerSides();
  // Both tables are filled before any snap option is chosen. The rest describes a calm first and
  // 10, far from the end of the half.
  LoadLeagueEraTable();
  BuildShotgunPercentByYear();
  LeagueRules.AllowShotgun = 1;
  LeagueRules.AllowPistol = 1;
  Game.OffenseFormation = 3;
  // Kept equal to the offence formation; a test that changes one must change the other as well.
  Game.FormationTableIndex = 3;
  Game.PlanDown = 1;
  Game.ToGoBucket = 5;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 60;
  Game.GameSecondsLeft = 900;
  Game.SecondsLeftInHalf = 900;
  Game.ClockAtSnap = 800;
  Game.TeamRunPercent[1] = 45;
  Game.GamePlanPercent = 45;
}

TEST(SnapOptions, ShotgunAlwaysAtLevelFiveWhereAllowed) {
  OptionsSnap();
  League.SlotTeam[1].SeasonYear = 1990;
  // Every one of the 28 entries gets the same level, so it does not matter which one the situation
  // selects.
  for (int c = 0; c < 28; ++c) {
    PlanOf(1).ShotgunOption[c] = 5;
    PlanOf(1).PistolOption[c] = 0;
  }
  Score(10, 10);
  for (const char* call : {"SHORT", "MEDIUM", "LONG", "BOMB", "SCREEN"})
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      SeedRandom(seed);
      Game.OffensePlayCall = call;
      Game.PlayCategory = 2;
      // Reset on each pass, or a shotgun chosen for the previous seed could make this one pass.
      Game.ShotgunFormation = "N";
      Game.BackfieldSet = 0;
      ChooseShotgunAndPistol();
      FinishSnapOptions();
      ASSERT_EQ(Game.ShotgunFormation, "Y") << call << " " << seed;
      ASSERT_EQ(Game.PistolFormation, 0);
    }
  LeagueRules.AllowShotgun = 0;
  SeedRandom(1);
  Game.OffensePlayCall = "SHORT";
  ChooseShotgunAndPistol();
  // The loop above left the field at Y, so an N shows that the choice itself writes it when the
  // league bars the shotgun.
  EXPECT_EQ(Game.ShotgunFormation, "N");
}

TEST(SnapOptions, SingleWingAlwaysInTheShotgun) {
  OptionsSnap();
  // The league forbids the shotgun here, yet the backfield set alone must still put the
  // quarterback in it.
  LeagueRules.AllowShotgun = 0;
  Game.BackfieldSet = 17;
  Game.ShotgunFormation = "N";
  SeedRandom(2);
  FinishSnapOptions();
  EXPECT_EQ(Game.ShotgunFormation, "Y");
  EXPECT_EQ(Game.FieldRedrawPending, "Y");
}

TEST(SnapOptions, NoHardCountWhenTheScoresDifferByMoreThanFifteen) {
  OptionsSnap();
  for (int c = 0; c < 28; ++c) PlanOf(1).HardCountOption[c] = 4;
  Game.OffensePlayCall = "DIVE";
  Game.PlayCategory = 1;
  // The limit itself is covered: a lead of 15 still allows hard counts and 16 does not.
  for (int diff : {15, 16, 30}) {
    Score(10 + diff, 10);
    int hardCounts = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      SeedRandom(seed);
      FinishSnapOptions();
      hardCounts += Game.HardCountOn;
    }
    // At 40 in 100 about 80 of the 200 snaps should have one, so a floor of 40 leaves wide room
    // for chance.
    if (diff > 15) EXPECT_EQ(hardCounts, 0) << diff;
    else EXPECT_GT(hardCounts, 40) << diff;  // level 4: 40 in 100
  }
}

TEST(SpecialPlays, PushOnlyFromTheRuleAndSeason) {
  OptionsSnap();
  LeagueRules.AllowPushPlay = 1;
  Game.OffenseFormation = 9;  // two receivers
  Game.FormationTableIndex = 9;
  Game.BallCarrier = 30;
  // A strong runner: 120 carries in 16 games is 7.5 a game, at 7.5 yards each. The season is then
  // the only thing holding the push back in 2021.
  Real(1, 30).Games = 16;
  Real(1, 30).RushAttempts = 120;
  Real(1, 30).RushYards = 900;
  League.SlotTeam[1].SeasonYear = 2021;
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    Game.OffensePlayCall = "QBSNEAK";
    // No roll is expected, so the 2021 season must be turned away before any dice are used.
    ScriptedDiceScope dice;
    ChoosePushPlay();
    ASSERT_EQ(Game.OffensePlayCall, "QBSNEAK");
  }
  League.SlotTeam[1].SeasonYear = 2022;
  int pushes = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall = "QBSNEAK";
    ChoosePushPlay();
    pushes += Game.OffensePlayCall == "PUSH";
  }
  EXPECT_GT(pushes, 0);
  // The favoured quarterback of the configuration (empty: never).
  Real(1, 30).RushAttempts = 0;
  // With the carries set to 0 his rushing record no longer speaks for the push, so the matching
  // last name has to bring it about.
  League.PlayerLastNames[1][30] = "Keller";
  OffenseCoachConfig.PushPlayQuarterbackLastName = "Keller";
  pushes = 0;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall = "QBSNEAK";
    ChoosePushPlay();
    pushes += Game.OffensePlayCall == "PUSH";
  }
  EXPECT_GT(pushes, 50);
  // The configuration is shared, so the name is removed again. Only non-fatal checks come before
  // this line, so it runs even when they fail.
  OffenseCoachConfig.PushPlayQuarterbackLastName.clear();
}

TEST(SpecialPlays, HailMaryOnlyFromFortyOneToSixty) {
  OptionsSnap();
  // Four points behind, so a field goal would still leave the offence one short.
  Score(10, 14);
  Game.GameQuarter = 4;
  Game.ClockAtSnap = 5;
  for (int toGoal : {35, 40, 41, 50, 60, 61, 75}) {
    Game.YardsToGoal = static_cast<int16_t>(toGoal);
    // Set again for each distance, because a pass that gave HAILMARY would otherwise carry into
    // the next.
    Game.OffensePlayCall = "LONG";
    Game.PlayCategory = 2;
    ScriptedDiceScope dice;
    ChooseOptionRunsAndHailMary();
    // Checks both edges in a single comparison: 40 and 61 must keep the long pass, 41 and 60 must
    // change it.
    EXPECT_EQ(Game.OffensePlayCall == "HAILMARY", toGoal >= 41 && toGoal <= 60) << toGoal;
  }
  // Leading, or with time left, no Hail Mary.
  Game.YardsToGoal = 50;
  // The score is still 10 to 14 and the distance 50, so twelve seconds instead of five is what
  // rules the Hail Mary out.
  Game.ClockAtSnap = 12;
  Game.OffensePlayCall = "LONG";
  ChooseOptionRunsAndHailMary();
  EXPECT_EQ(Game.OffensePlayCall, "LONG");
}

TEST(SpecialPlays, SeamOrIsolationFollowsTheDefencesCoverage) {
  OptionsSnap();
  Game.YardsToGo = 5;
  Game.GameDefenseScoutingCount[2] = 10;
  // Nine of the ten logged plays carry code 5 and one carries code 2, a man share of 9 / 10 = 0.9.
  // The log is filled from index 1.
  for (int i = 1; i <= 10; ++i) Game.GameDefenseScouting[2][i].Codes[5] = static_cast<uint8_t>(i <= 9 ? 5 : 2);
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall = "ISOLATE";
    ChooseSeamAndIsolationPasses();
    ASSERT_EQ(Game.OffensePlayCall, "ISOLATE") << seed;  // 0.9 man is never below 0.75
  }
  int isolates = 0;
  // Against zone coverage a seam may become an isolation; fewer than five logged plays
  // leave the drawn call.
  for (int i = 1; i <= 10; ++i) Game.GameDefenseScouting[2][i].Codes[5] = 2;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall = "SEAM";
    ChooseSeamAndIsolationPasses();
    isolates += Game.OffensePlayCall == "ISOLATE";
  }
  EXPECT_GT(isolates, 20);
  // All ten entries stay filled; the count alone decides how many are considered, and four are too
  // few.
  Game.GameDefenseScoutingCount[2] = 4;
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    SeedRandom(seed);
    Game.OffensePlayCall = "SEAM";
    ChooseSeamAndIsolationPasses();
    ASSERT_EQ(Game.OffensePlayCall, "SEAM");
  }
}

TEST(SpecialPlays, CategoryOfTheFinalCall) {
  OptionsSnap();
  struct Case { const char* call; int category; };
  for (const Case& c : {Case{"QBSNEAK", 1}, Case{"PUSH", 1}, Case{"DRAW", 1}, Case{"SEAM", 2}, Case{"ISOLATE", 2},
                        Case{"RBPASS", 2}, Case{"SHORT", 2}}) {
    Game.OffensePlayCall = c.call;
    // Reads the call and sets the category from it, 1 for runs and 2 for passes. The draw belongs
    // with the runs and RBPASS with the passes.
    SetCategoryOfCall();
    EXPECT_EQ(Game.PlayCategory, c.category) << c.call;
  }
}

}  // namespace
}  // namespace gv
