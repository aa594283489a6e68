// Whether the snap happens: when the pre-snap check runs, the foul rates and their skips, a
// chosen delay that makes a foul certain and may be declined, the delay-of-game call, the
// drawn foul that replaces the play, encroachment and the bad snap.
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/Penalties.h"
#include "engine/PlayLog.h"
#include "engine/PreSnapFouls.h"
#include "engine/ScrimmagePlay.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Gives every referee window the one button it was built with and counts the windows, so a test
// can choose accept or decline and also prove that the coach was asked exactly once.
class PressingUi : public HeadlessGameUi {
 public:
  explicit PressingUi(RefereeButton b) : button(b) {}
  RefereeButton ShowRefereeWindow() override {
    ++shown;
    return button;
  }
  RefereeButton button;
  int shown = 0;
};

// Two average modern teams (penalty tendency 3, 2020 seasons) with filled lineups, the
// visitor (side 1) on offence at midfield, first and ten in quarter 1, fouls at level 10.
class PreSnapTest : public ::testing::Test {
 protected:
  // gtest runs this before each test, and tests that loop call it again for every case. It starts
  // with a full reset, so nothing a previous case changed can leak into the next; settings a case
  // needs must therefore be written after the call.
  void SetUp() override {
    ResetProgramState();
    SeedRandom(5);
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s);
      League.SlotTeam[s].Abbreviation = s == 1 ? "AVA" : "BRI";
      League.SlotTeam[s].LocationName = s == 1 ? "Avalon" : "Brixton";
      League.SlotTeam[s].SeasonYear = 2020;
      League.SlotTeam[s].TeamType = "P";
      League.SlotTeam[s].PenaltyFrequency = 3;
      Session.CoachType[s] = "C";
      for (int k = 1; k <= LineupSlotCount; ++k) {
        // Lineup slot k is filled by player k on offence and by player 20 + k on defence. Tests
        // rely on this mapping when they change a player to influence a slot: the first defender
        // is player 21, the slot 9 blocker is player 9.
        League.OffenseLineups[s][1][k] = static_cast<int16_t>(k);
        League.DefenseLineups[s][1][k] = static_cast<int16_t>(20 + k);
      }
      for (int p = 1; p <= 40; ++p) {
        League.PlayerLastNames[s][p] = "Player" + std::to_string(p);
        League.SlotPlayerIds[s][p].RunBlockingBase = 5;
      }
    }
    LeagueRules.PenaltyLevel = 10;
    LeagueRules.QuarterMinutes = 15;
    // No shotgun use in 2020 gives the bad snap odds their lowest era factors; the bad snap test
    // overrides this with 62 per cent.
    StartupTables.ShotgunPercentByYear[2020] = 0;
    Game.EarlierTeamSeason = 2020;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = Game.DefenseFormation = 1;
    Game.OffenseFormationTableIndex = Game.FormationTableIndex = 1;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 600;
    Game.GameSecondsLeft = 2700;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 50;
    Game.InstantGame = "Y";
    Game.OffensePlayCall = "DIVE";
    Game.DefensiveCall = "BASIC";
    Game.PlayCategory = 1;
    Game.BallCarrier = 2;
    Game.FootingModifier = 0;
    // The delay-of-game call writes its summary into the current log entry, so one has to exist
    // before the check runs.
    AddPlayLogEntry();
  }
  // Removes the UI a test may have installed, so its scripted button cannot answer for a later
  // test.
  void TearDown() override { SetGameUi(nullptr); }
};

// ---- When the check runs ----

TEST_F(PreSnapTest, CheckSkipsKneelsFumbledPuntsCollegeOvertimeAndTheLastMinuteOfAHalf) {
  // Each row changes as little as possible from the normal snap. The last two rows show the
  // precedence: manual entry and a chosen delay make the check run even where a kneel or the last
  // minute of quarter 4 would have prevented it.
  struct Case {
    const char* what;
    const char* call;
    int quarter, seconds;
    bool college, canceled, manual, takeDelay, runs;
  } cases[] = {
      {"normal snap", "DIVE", 1, 600, false, false, false, false, true},
      {"kneel", "QBKNEEL", 1, 600, false, false, false, false, false},
      {"fumbled punt", "FUMBLEPUNT", 1, 600, false, false, false, false, false},
      {"fumbled punt run", "FUMBLEPUNT-RUN", 1, 600, false, false, false, false, false},
      {"canceled snap", "DIVE", 1, 600, false, true, false, false, false},
      {"college overtime", "DIVE", 5, 600, true, false, false, false, false},
      {"pro overtime", "DIVE", 5, 600, false, false, false, false, true},
      {"59 s in quarter 2", "DIVE", 2, 59, false, false, false, false, false},
      {"60 s in quarter 2", "DIVE", 2, 60, false, false, false, false, true},
      {"59 s in quarter 1", "DIVE", 1, 59, false, false, false, false, true},
      {"59 s in quarter 3", "DIVE", 3, 59, false, false, false, false, true},
      {"manual entry on a kneel", "QBKNEEL", 4, 10, false, false, true, false, true},
      {"chosen delay late", "DIVE", 4, 10, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Game.OffensePlayCall = c.call;
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    LeagueRules.LeagueType = c.college ? "C" : "P";
    Game.PlayCanceled = c.canceled ? 1 : 0;
    ManualEntry.ManualEntryOn = c.manual ? 1 : 0;
    Game.TakeDelayPenalty = c.takeDelay ? 1 : 0;
    EXPECT_EQ(PreSnapCheckRuns(), c.runs) << c.what;
  }
}

// ---- The rates ----

TEST_F(PreSnapTest, AverageModernTeamsAtLevelTenWithTheHomeAndRoadFactors) {
  // The visitor is side 1, so the first pass has the road team on offence: 17 x 1.05 = 17.85 -> 18
  // and 3 x 0.95 = 2.85 -> 3. With the home team on offence the factors swap: 17 x 0.95 = 16.15 ->
  // 16 and 3 x 1.05 = 3.15 -> 3.
  for (int offense : {1, 2}) {
    SetUp();
    Game.OffenseSide = offense;
    Game.DefenseSide = 3 - offense;
    ScriptedDiceScope dice;
    dice->ExpectRoll(15, 15);  // 2020 is not before 1980: no early-era skip roll
    dice->ExpectRoll(20, 20).ExpectRoll(20, 20);
    const PreSnapRates r = ComputePreSnapFoulRates();
    EXPECT_FALSE(r.skipped);
    // 17 and 3 in 1000 before the road team's factor (x 1.05 / 0.95) or the home team's.
    EXPECT_EQ(r.offense, offense == 1 ? 18 : 16) << offense;
    EXPECT_EQ(r.defense, 3) << offense;
  }
}

// The result is rounded after each factor, not once at the end, and the defence figure depends on
// it: 119 x 0.1 x 1.05 in one go is 12.495 and would give 12, while the stepwise 11.9 -> 12 ->
// 12.6 gives 13.
TEST_F(PreSnapTest, TempoBlitzersHardCountAndTendencyRaiseTheRates) {
  LeagueRules.PenaltyLevel = 20;  // x 0.1: the sums show through
  Game.OffenseSide = 2;           // home offence (x 0.95) against a road defence (x 1.05)
  Game.DefenseSide = 1;
  Game.OffenseTempo = 1;          // hurry-up +58, quarter 1 another +40
  Game.NoHuddleOn = "Y";          // +30, and +20 with more than 300 s left
  Game.BlitzerCount = 2;          // +30, and with the hard count +10
  Game.HardCountOn = 1;           // offence +5; defence + 4 linemen, "NORMAL" +15
  Formations.DefenseFormationLinemen[1] = 4;
  League.SlotTeam[2].PenaltyFrequency = 5;  // offence x 1.3
  ScriptedDiceScope dice;
  dice->ExpectRoll(15, 15).ExpectRoll(20, 20).ExpectRoll(20, 20);
  const PreSnapRates r = ComputePreSnapFoulRates();
  // O: 335 + 58 + 40 + 30 + 20 + 5 = 488, x 1.3 = 634.4 -> 634, x 0.1 -> 63.4 -> 63, x 0.95 -> 60
  EXPECT_EQ(r.offense, 60);
  // D: 60 + 30 + 4 + 10 + 15 = 119, x 1 -> 119, x 0.1 -> 11.9 -> 12, x 1.05 -> 12.6 -> 13
  EXPECT_EQ(r.defense, 13);
}

// A "-" letter raises the rate and a "+" lowers it, weighted by the position in the slot. The
// offence gets 15 + 15 - 6 = 24: 359 -> 35.9 -> 36 -> 37.8 -> 38. The defence gets 8: 68 -> 6.8 ->
// 7 -> 6.65 -> 7. Without the letters the results would be 36 and 6, so the test notices if they
// are ignored.
TEST_F(PreSnapTest, DraftTeamsTakeTheirTendencyFromThePlayersLetters) {
  LeagueRules.PenaltyLevel = 20;
  League.SlotTeam[1].TeamType = "D";
  League.SlotTeam[2].TeamType = "D";
  for (int k = 1; k <= LineupSlotCount; ++k) Formations.OffenseSlotPositions[k][1] = "WR";
  Formations.OffenseSlotPositions[7][1] = "T";
  Formations.OffenseSlotPositions[8][1] = "X";  // no weight of its own: the tackle's 10
  League.SlotPlayerIds[1][7].PenaltyLetter = "-";  // +15
  League.SlotPlayerIds[1][8].PenaltyLetter = "-";  // +15
  League.SlotPlayerIds[1][2].PenaltyLetter = "+";  // WR: -6
  Formations.DefenseSlotPositions[1][1] = "DE";
  League.SlotPlayerIds[2][21].PenaltyLetter = "-";  // +7.5 -> 8
  ScriptedDiceScope dice;
  dice->ExpectRoll(15, 15).ExpectRoll(20, 20).ExpectRoll(20, 20);
  const PreSnapRates r = ComputePreSnapFoulRates();
  EXPECT_EQ(r.offense, static_cast<int>(RoundEven(RoundEven((335 + 24) * 0.1) * 1.05)));
  EXPECT_EQ(r.defense, static_cast<int>(RoundEven(RoundEven((60 + 8) * 0.1) * 0.95)));
}

// Every skip has to be decided before the first roll, because the scripted dice of each case
// expect none. The two-point try is the strongest skip: it holds even against a chosen delay,
// which overrides the early-era skip.
TEST_F(PreSnapTest, SkipsDrawNothing) {
  struct Case {
    const char* what;
    void (*set)();
  } cases[] = {
      {"two-point try", [] { Game.TryChoice = "TRYTWO"; }},
      {"two-point try with a chosen delay", [] {
         Game.TryChoice = "TRYTWO";
         Game.TakeDelayPenalty = 1;
       }},
      {"overtime 15:00", [] {
         Game.GameQuarter = 5;
         Game.QuarterSecondsLeft = 900;
       }},
      {"overtime 8:40", [] {
         Game.GameQuarter = 5;
         Game.QuarterSecondsLeft = 520;
       }},
      {"overtime 3:40", [] {
         Game.GameQuarter = 6;
         Game.QuarterSecondsLeft = 220;
       }},
      {"after a measurement", [] {
         Game.YardsToGo = 0;
         Game.PreviousMeasurement = "GOOD";
       }},
  };
  for (const Case& c : cases) {
    // The reset has to come before the case's own setter, or it would wipe what the setter wrote.
    SetUp();
    c.set();
    ScriptedDiceScope dice;  // any draw is a fault
    EXPECT_TRUE(ComputePreSnapFoulRates().skipped) << c.what;
  }
  // Overtime just outside the pauses draws as usual.
  SetUp();
  Game.GameQuarter = 5;
  // The pause rows use 900, 520 and 220 s; 819 s lies between the first two and belongs to neither
  // pause.
  Game.QuarterSecondsLeft = 819;
  ScriptedDiceScope dice;
  dice->ExpectRoll(15, 15).ExpectRoll(20, 20).ExpectRoll(20, 20);
  EXPECT_FALSE(ComputePreSnapFoulRates().skipped);
}

TEST_F(PreSnapTest, EarlyEraGamesSometimesSkipTheDraw) {
  Game.EarlierTeamSeason = 1970;
  {
    ScriptedDiceScope dice;
    // The first roll moves the cut-off year: a 10 puts it at 1975, where the 15 used in the other
    // tests puts it at 1980. Only a season before the cut-off gets the second roll, and there a 1
    // skips the foul draw while a 2 goes on to it.
    dice->ExpectRoll(15, 10).ExpectRoll(5, 1);  // 1970 < 1975 and 1 in 5
    EXPECT_TRUE(ComputePreSnapFoulRates().skipped);
  }
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(15, 10).ExpectRoll(5, 2).ExpectRoll(20, 20).ExpectRoll(20, 20);
    EXPECT_FALSE(ComputePreSnapFoulRates().skipped);
  }
  {
    // A chosen delay is never skipped: the situation rolls are not even made.
    Game.TakeDelayPenalty = 1;
    ScriptedDiceScope dice;
    dice->ExpectRoll(20, 20).ExpectRoll(20, 20);
    EXPECT_FALSE(ComputePreSnapFoulRates().skipped);
  }
}

// At exactly 60 s the pre-snap check still runs, unlike at 59 s, but both rates come out as zero.
// The rolls are made all the same, so the dice sequence does not depend on the clock here.
TEST_F(PreSnapTest, LastMinuteOfAHalfDrawsNoFoulButAChosenDelayIsCertain) {
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 60;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(15, 15).ExpectRoll(20, 20).ExpectRoll(20, 20);
    const PreSnapRates r = ComputePreSnapFoulRates();
    EXPECT_EQ(r.offense + r.defense, 0);
  }
  // With a chosen delay the defence gets a small share for jumping first and the offence gets the
  // rest of the 1000, so one of the two fouls must happen. Trailing by more and a fourth down
  // shrink the defence's share. The fourth row also pins half-to-even rounding: 2.5 becomes 2,
  // where rounding halves up would give 3.
  struct Case {
    const char* style;
    int blitzers, margin, down, defense;
  } cases[] = {
      {"NORMAL", 2, 0, 1, 50},
      {"AGGRESSIVE", 2, 0, 1, 100},
      {"AGGRESSIVE", 0, -8, 1, 18},    // 60 x 0.3
      {"AGGRESSIVE", 0, -15, 4, 2},    // 60 x 0.3 x 0.3 = 5.4 -> 5, x 0.5 = 2.5 -> 2
      {"CONSERVATIVE", 3, -20, 4, 1},  // never below 1
  };
  for (const Case& c : cases) {
    // The loop does not reset the state, so quarter 4 with 60 s left stays in force; each pass
    // writes all the fields that vary.
    Game.TakeDelayPenalty = 1;
    Game.DefensiveStyle = c.style;
    Game.BlitzerCount = c.blitzers;
    Game.ScoreMargin = static_cast<int16_t>(c.margin);
    Game.CurrentDown = c.down;
    ScriptedDiceScope dice;
    dice->ExpectRoll(20, 20).ExpectRoll(20, 20);
    const PreSnapRates r = ComputePreSnapFoulRates();
    EXPECT_EQ(r.defense, c.defense) << c.style << " " << c.margin;
    EXPECT_EQ(r.offense + r.defense, 1000);
  }
}

// The rolls are still made, but the panel's text alone decides the rates. The foul is later drawn
// with a roll of 1000, so a rate of 1000 is certain and 0 is impossible.
TEST_F(PreSnapTest, ManualEntryFoulsComeOnlyFromTheEntryPanel) {
  ManualEntry.ManualEntryOn = 1;
  for (const char* chosen : {"None", "Off Pre-Snap 5", "Def Pre-Snap 5"}) {
    ManualEntry.FoulListText = chosen;
    ScriptedDiceScope dice;
    dice->ExpectRoll(15, 15).ExpectRoll(20, 20).ExpectRoll(20, 20);
    const PreSnapRates r = ComputePreSnapFoulRates();
    EXPECT_EQ(r.offense, std::string(chosen) == "Off Pre-Snap 5" ? 1000 : 0) << chosen;
    EXPECT_EQ(r.defense, std::string(chosen) == "Def Pre-Snap 5" ? 1000 : 0) << chosen;
  }
}

// ---- The whole step ----

TEST_F(PreSnapTest, TwoPointTryNeverDrawsAPreSnapFoulAndAChosenDelayAlwaysDoes) {
  // Runs the whole check with seeded dice instead of scripted ones. A chosen delay counts as drawn
  // whichever side is flagged, since the two shares fill the whole 1000.
  int tryFouls = 0, delayFouls = 0;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SetUp();
    SeedRandom(seed);
    Game.TryChoice = "TRYTWO";
    Game.YardsToGoal = 2;
    // Odd seeds combine the two-point try with a chosen delay, even seeds test the try alone;
    // neither may draw a foul.
    Game.TakeDelayPenalty = seed % 2;
    if (CheckPreSnapFoulsAndBadSnap() == PreSnapOutcome::FoulDrawn) ++tryFouls;
    EXPECT_EQ(Game.PreSnapFoul, "N");

    SetUp();
    SeedRandom(seed);
    Game.TakeDelayPenalty = 1;
    Game.GameQuarter = 4;
    // With 30 s left the check would not run for an ordinary snap, so these fouls also prove that
    // the chosen delay forces it.
    Game.QuarterSecondsLeft = 30;
    if (CheckPreSnapFoulsAndBadSnap() == PreSnapOutcome::FoulDrawn) ++delayFouls;
  }
  EXPECT_EQ(tryFouls, 0);
  EXPECT_EQ(delayFouls, 300);
}

// The starting values are picked so that every effect of the foul shows: tempo and play seconds
// are not zero, the defensive call is not the default, and the margin is worked out anew as 3 - 10
// = -7 from the offence's side. The labels format seconds as minutes: 547 is 9:07 and 125 is 2:05.
TEST_F(PreSnapTest, DrawnFoulReplacesThePlay) {
  // Only a game that is not instant refreshes the scoreboard labels checked at the end.
  Game.InstantGame = "N";
  Game.OffenseTempo = 1;
  Game.PlaySeconds = 6;
  Game.DrivePlays = 4;
  Game.DriveYards = 23;
  Game.DriveSecondsElapsed = 125;
  Game.QuarterSecondsLeft = 547;
  Game.DefensiveCall = "KEY";
  Game.TeamScore[1] = 3;
  Game.TeamScore[2] = 10;
  {
    ScriptedDiceScope dice;
    // Only the rolls up to the foul draw matter here. Whatever is rolled afterwards to work out
    // the foul comes from a seeded generator, which keeps the test repeatable without scripting
    // each of those rolls.
    dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(3));
    dice->ExpectRoll(15, 15).ExpectRoll(20, 20).ExpectRoll(20, 20).ExpectRoll(1000, 1);
    EXPECT_EQ(CheckPreSnapFoulsAndBadSnap(), PreSnapOutcome::FoulDrawn);
  }
  EXPECT_EQ(Game.PreSnapFoul, "OFFPRE");
  EXPECT_EQ(Game.PreSnapFoulPlay, 1);
  EXPECT_EQ(Game.PenaltyOnPlay, "Y");
  EXPECT_EQ(Game.ClockStopped, "Y");
  EXPECT_EQ(Game.OffenseTempo, 0);
  EXPECT_EQ(Game.PlaySeconds, 0);
  EXPECT_EQ(Game.PlayStands, "N");
  EXPECT_EQ(Game.ScoreMargin, -7);
  EXPECT_EQ(Game.DefensiveCall, "BASIC");
  EXPECT_EQ(GameWindow.ScoreboardLabel[3], "9:07");
  EXPECT_EQ(GameWindow.ScoreboardLabel[9], "Drive: 4-23  2:05");
}

// The foul roll is read against the two rates laid end to end: 1 to 18 flags the offence, 19 to 21
// the defence, and anything higher draws nothing. The roll of 20 therefore goes to the defence.
// SetUp leaves the game instant, so the marker text must survive.
TEST_F(PreSnapTest, DrawnFoulOnAnInstantSnapLeavesTheScoreboardAlone) {
  GameWindow.ScoreboardLabel[3] = "old";
  ScriptedDiceScope dice;
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(3));
  dice->ExpectRoll(15, 15).ExpectRoll(20, 20).ExpectRoll(20, 20).ExpectRoll(1000, 20);  // 18 < 20 <= 21
  EXPECT_EQ(CheckPreSnapFoulsAndBadSnap(), PreSnapOutcome::FoulDrawn);
  EXPECT_EQ(Game.PreSnapFoul, "DEFPRE");
  EXPECT_EQ(GameWindow.ScoreboardLabel[3], "old");
}

// The decision depends on where the foul came from. A DELAY call and a chosen delay offer the
// defending coach a real choice, while a drawn false start is enforced even if he presses decline,
// which is why its row expects "A".
TEST_F(PreSnapTest, DelayCallIsEnforcedAndOnlyAChosenDelayCanBeDeclined) {
  struct Case {
    const char* what;
    bool delayCall, takeDelay;
    RefereeButton button;
    const char* decision;
  } cases[] = {
      {"DELAY call, accepted", true, false, RefereeButton::Accept, "A"},
      {"DELAY call, declined", true, false, RefereeButton::Decline, "D"},
      {"chosen delay, declined", false, true, RefereeButton::Decline, "D"},
      {"drawn false start, declined", false, false, RefereeButton::Decline, "A"},
  };
  for (const Case& c : cases) {
    SetUp();
    Game.OffensePlayCall = c.delayCall ? "DELAY" : "DIVE";
    Game.PlayCategory = c.delayCall ? 0 : 1;
    Game.TakeDelayPenalty = c.takeDelay ? 1 : 0;
    // The side offended against is human coached, so that the referee window is shown to somebody.
    Session.CoachType[2] = "H";
    // The test keeps its own shared pointer, so the window count can still be read after the UI
    // has been handed over.
    auto ui = std::make_shared<PressingUi>(c.button);
    SetGameUi(ui);
    // Only the DELAY call goes through the check itself. The other two rows set up an already
    // drawn offensive foul by hand and go straight to enforcement, so their outcome is filled in
    // rather than tested.
    const PreSnapOutcome outcome = c.delayCall ? CheckPreSnapFoulsAndBadSnap() : PreSnapOutcome::FoulDrawn;
    if (!c.delayCall) {
      Game.PenaltyOnPlay = "Y";
      Game.PreSnapFoul = "OFFPRE";
      CheckPlayPenalties();
    }
    EXPECT_EQ(outcome, c.delayCall ? PreSnapOutcome::DelayOfGame : PreSnapOutcome::FoulDrawn) << c.what;
    EXPECT_EQ(ui->shown, 1) << c.what;
    EXPECT_EQ(Game.PlayDecisionCode, c.decision) << c.what;
    const bool enforced = std::string(c.decision) == "A";
    // An accepted foul moves the offence back five yards, from 50 to 55 yards from the goal; a
    // declined one leaves both the spot and the team's penalty count alone.
    EXPECT_EQ(Game.YardsToGoal, enforced ? 55 : 50) << c.what;
    EXPECT_EQ(Game.TeamPenalties[1], enforced ? 1 : 0) << c.what;
    if (c.delayCall) {
      EXPECT_EQ(Game.ClockStopped, "Y");
      EXPECT_EQ(CurrentPlayLogEntry().Summary, "AVA Delay");
      EXPECT_EQ(Game.PenaltyKindText, "Delay Of Game-Offense");
    }
  }
}

// The penalty goes all the way through the scrimmage driver here. Second and 7 becomes second and
// 12: the five yards are added to the distance and the down is replayed.
TEST_F(PreSnapTest, ChosenDelayThroughTheWholeSnapCostsFiveYardsAndNoDown) {
  int delays = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SetUp();
    SeedRandom(seed);
    Game.TakeDelayPenalty = 1;
    Game.DefensiveStyle = "CONSERVATIVE";  // the defence jumps 1 time in 1000
    Game.CurrentDown = 2;
    Game.YardsToGo = 7;
    Game.ClockStopped = "Y";
    RunScrimmagePlay();
    // The defence jumps now and then instead; otherwise the offence takes its delay.
    if (Game.PenaltyKindText != "Delay Of Game-Offense") continue;
    ++delays;
    EXPECT_EQ(Game.YardsToGoal, 55) << seed;
    EXPECT_EQ(Game.CurrentDown, 2) << seed;
    EXPECT_EQ(Game.YardsToGo, 12) << seed;
    EXPECT_EQ(Game.TeamPenalties[1], 1) << seed;
  }
  // At 1 in 1000 for each snap, a jumping defence is allowed for at most one of the 20 seeds;
  // otherwise the offence's delay must be what is called.
  EXPECT_GE(delays, 19);
}

// ---- Encroachment and the bad snap ----

TEST_F(PreSnapTest, EncroachmentFlagsTheDefenceButTheSnapGoesAhead) {
  Game.OffensePlayCall = "QBKNEEL";  // no pre-snap check: only encroachment and the bad snap draw
  Game.FreePlayPending = 1;
  {
    ScriptedDiceScope dice;
    // The odds serve as the number of sides of the bad snap roll: 1 is a bad snap, 2 or more a
    // good one. They are asked for after the game state is set, since they depend on the call, and
    // working them out must not use any roll itself.
    dice->ExpectRoll(ComputeBadSnapOdds(), 2);
    EXPECT_EQ(CheckPreSnapFoulsAndBadSnap(), PreSnapOutcome::SnapGoesAhead);
  }
  EXPECT_EQ(Game.PenaltyOnPlay, "Y");
  EXPECT_EQ(Game.PenaltySideCode, "DEF");
  EXPECT_EQ(Game.PenaltyKindCode, "ENCROACHMENT");
  EXPECT_EQ(Game.PreSnapMovementCalled, 1);

  // The unary plus turns each lambda into a plain function pointer, which gives the braced list a
  // single type. Each entry blocks encroachment on its own: a direct snap, a foul already named,
  // penalties switched off, and manual entry.
  for (auto set : {+[] { Game.DirectSnapSlot = 7; }, +[] { Game.PenaltyKindCode = "FACEMASK"; },
                   +[] { LeagueRules.PenaltyLevel = 0; }, +[] { ManualEntry.ManualEntryOn = 1; }}) {
    SetUp();
    Game.OffensePlayCall = "QBKNEEL";
    Game.FreePlayPending = 1;
    set();
    SeedRandom(9);
    CheckPreSnapFoulsAndBadSnap();
    // Checked as "not encroachment" instead of empty, because one of the cases puts FACEMASK there
    // beforehand.
    EXPECT_NE(Game.PenaltyKindCode, "ENCROACHMENT");
    EXPECT_EQ(Game.PenaltyOnPlay, "N");
  }
}

// The result is the N in "one bad snap in N", so a larger number means a safer snap. Halves round
// to even: 562.5 -> 562 leads to 309, where 563 x 0.55 = 309.65 would give 310.
TEST_F(PreSnapTest, BadSnapOddsByFootingCentreCallAndShotgunEra) {
  // Era factors with no shotgun: q = 0.5, p = 0.05: x 1.25, then x 0.55.
  EXPECT_EQ(ComputeBadSnapOdds(), 309);  // 450 x 1.25 = 562.5 -> 562, x 0.55 = 309.1
  Game.OffensePlayCall = "QBKNEEL";
  EXPECT_EQ(ComputeBadSnapOdds(), 1272);  // 1850 -> 2312 -> 1271.6
  Game.OffensePlayCall = "DIVE";
  Game.FootingModifier = -0.8;
  EXPECT_EQ(ComputeBadSnapOdds(), 103);  // 150 -> 188 -> 103.4
  Game.OffenseTempo = 1;
  // The poor footing from the step before is still in force. In full: 150 x 0.7 x 0.7 = 73.5 ->
  // 74, raised to 120, x 1.25 = 150, x 0.55 = 82.5 -> 82, raised to 100. There are thus two
  // floors, one before the era factors and one after them.
  League.SlotPlayerIds[1][9].RunBlockingBase = 2;
  EXPECT_EQ(ComputeBadSnapOdds(), 100);  // 150 x 0.7 x 0.7 -> 74, at least 120, ... 82: kept at 100
  SetUp();
  League.SlotPlayerIds[1][9].RunBlockingBase = 9;
  StartupTables.ShotgunPercentByYear[2020] = 62;  // p = 0.8, q = 1.25
  Game.ShotgunFormation = "Y";
  // 450 x 1.4 = 630, x (1 - 0.625) = 236.25 -> 236, x 1.3 = 306.8 -> 307
  EXPECT_EQ(ComputeBadSnapOdds(), 307);
  League.SlotTeam[1].SeasonYear = 1900;  // outside the table's years: 2006's share
  StartupTables.ShotgunPercentByYear[2006] = 62;
  EXPECT_EQ(ComputeBadSnapOdds(), 307);
}

TEST_F(PreSnapTest, BadSnapMakesTheQuarterbackOrDirectSnapPlayerRunAFumble) {
  // Zero means no direct snap, and the quarterback, player 6, ends up with the ball; with slot 2
  // named it is player 2. The pass category and the run direction set beforehand must both be
  // replaced, since the play turns into a run without a direction.
  for (int direct : {0, 2}) {
    SetUp();
    Game.OffensePlayCall = "QBKNEEL";
    Game.DirectSnapSlot = direct;
    LeagueRules.PenaltyLevel = 0;
    Game.PlayCategory = 2;
    Game.RunDirection = "L";
    {
      ScriptedDiceScope dice;
      dice->ExpectRoll(ComputeBadSnapOdds(), 1);
      EXPECT_EQ(CheckPreSnapFoulsAndBadSnap(), PreSnapOutcome::SnapGoesAhead);
    }
    EXPECT_EQ(Game.OffensePlayCall, "BADSNAP");
    EXPECT_EQ(Game.FumbleResult, "Y");
    EXPECT_EQ(Game.BallCarrier, direct ? 2 : 6);
    EXPECT_EQ(Game.PlayCategory, 1);
    EXPECT_EQ(Game.RunDirection, "");
  }
  // Manual entry: the panel's foul list is checked (nothing chosen, so even the lowest roll
  // draws no foul) and no bad snap is drawn.
  SetUp();
  Game.OffensePlayCall = "QBKNEEL";
  ManualEntry.ManualEntryOn = 1;
  ScriptedDiceScope dice;
  // Manual entry makes the check run in spite of the kneel, so these four rolls appear here
  // although the cases above needed just the bad snap roll.
  dice->ExpectRoll(15, 15).ExpectRoll(20, 20).ExpectRoll(20, 20).ExpectRoll(1000, 1);
  EXPECT_EQ(CheckPreSnapFoulsAndBadSnap(), PreSnapOutcome::SnapGoesAhead);
  EXPECT_EQ(Game.OffensePlayCall, "QBKNEEL");
}

// The direction is dropped for DIVE and DRAW even though no foul is drawn and the snap is good, so
// the clearing belongs to the normal path too. The script shows the full order of rolls: those for
// the rates, the foul draw, then the bad snap.
TEST_F(PreSnapTest, OnlyDirectionalRunsKeepTheirDirection) {
  for (const char* call : {"SWEEP", "TRAP", "DIVE", "DRAW"}) {
    SetUp();
    Game.OffensePlayCall = call;
    Game.RunDirection = "R";
    LeagueRules.PenaltyLevel = 0;
    ScriptedDiceScope dice;
    dice->ExpectRoll(15, 15).ExpectRoll(20, 20).ExpectRoll(20, 20).ExpectRoll(1000, 1000);
    dice->ExpectRoll(ComputeBadSnapOdds(), 2);
    CheckPreSnapFoulsAndBadSnap();
    const bool keeps = std::string(call) == "SWEEP" || std::string(call) == "TRAP";
    EXPECT_EQ(Game.RunDirection, keeps ? "R" : "") << call;
  }
}

}  // namespace
}  // namespace gv
