// A snap from the resolution to the next play-box state: shown and instant games alike, the
// baseline estimate of the analysis box, the pass detail flags, the second target, the flag
// of the play, the out-of-bounds decision, fights, canceled snaps, the two-minute warning
// during a play and the free kick after a safety.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "session/DisplayState.h"
#include "engine/AfterSnapFouls.h"
#include "engine/ClosingPhase.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PassDetail.h"
#include "engine/PlayClock.h"
#include "engine/PlayLog.h"
#include "engine/ScrimmagePlay.h"
#include "engine/SnapResolution.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/RunFormula.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"
#include "support/SnapFixture.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;
using test::ScriptedPresentationDiceScope;

// Two computer-coached teams with filled lineups (offence players 1..11 in formation 1,
// defence players 21..31), a first down at midfield in quarter 1, the clock stopped.
void Snap() {
  // The fixture goes first so that what it sets up cannot overwrite the play's own values. Player
  // 2 carries and player 6 is the passer, the same 6 that the pass tests hand to the pass
  // functions. The log entry comes last; tests that read CurrentPlayLogEntry() rely on it.
  test::SetUpMidfieldSnap();
  Game.OffensePlayCall = "DIVE";
  Game.PlayCategory = 1;
  Game.BallCarrier = 2;
  Game.PasserSlot = 6;
  AddPlayLogEntry();
}

// ---- Shown and instant games play alike ----

struct PlayEnd {
  // PlayOnce fills these fields by position from a braced list, and the first seven are all ints.
  // Reordering them here without reordering that list would still compile and would compare the
  // wrong values.
  int quarterSeconds, down, toGo, toGoal, offense, logCount, lines;
  std::string playbox, summary;
  double nextDraw;
};

// Plays one snap from a fresh setup and returns what it left behind. Both generators are seeded
// after Snap(), so draws made during the setup cannot shift the play's own dice, and two calls
// that differ only in the instant flag start from the same place.
PlayEnd PlayOnce(const char* call, int category, bool instant, uint64_t seed) {
  Snap();
  Game.OffensePlayCall = call;
  Game.PlayCategory = category;
  Game.InstantGame = instant ? "Y" : "N";
  SeedRandom(seed);
  // The display has a generator of its own with a seed derived from the game's: seed 3 gives 3 * 7
  // + 1 = 22. Extra display draws in a shown game therefore leave the game's sequence alone.
  SeedPresentation(seed * 7 + 1);
  RunScrimmagePlay();
  // A braced list is evaluated from left to right, so the Rnd() at its end is drawn after the
  // state has been read. It serves as a fingerprint of how far the game generator has advanced.
  return {Game.QuarterSecondsLeft, Game.CurrentDown, Game.YardsToGo, Game.YardsToGoal, Game.OffenseSide,
          Game.PlayLogCount, Narration.NarrationLineCount, Game.PlayboxState, CurrentPlayLogEntry().Summary, Rnd()};
}

// Plays each of four calls with 15 seeds, once instant and once shown. A display step that drew
// from the game's dice, or a game step skipped at instant speed, would show up as a differing
// field or a differing next draw.
TEST(ShownAndInstant, OneSeedSameGameDiceAndSameValues) {
  for (const char* call : {"DIVE", "SWEEP", "SHORT", "LONG"}) {
    // The call is wrapped in std::string because comparing two const char pointers would compare
    // addresses, not text. Runs get category 1 and passes category 2.
    const int category = std::string(call) == "DIVE" || std::string(call) == "SWEEP" ? 1 : 2;
    for (uint64_t seed = 1; seed <= 15; ++seed) {
      const PlayEnd instant = PlayOnce(call, category, true, seed);
      const PlayEnd shown = PlayOnce(call, category, false, seed);
      const std::string where = std::string(call) + " seed " + std::to_string(seed);
      EXPECT_EQ(shown.quarterSeconds, instant.quarterSeconds) << where;
      EXPECT_EQ(shown.down, instant.down) << where;
      EXPECT_EQ(shown.toGo, instant.toGo) << where;
      EXPECT_EQ(shown.toGoal, instant.toGoal) << where;
      EXPECT_EQ(shown.offense, instant.offense) << where;
      EXPECT_EQ(shown.playbox, instant.playbox) << where;
      EXPECT_EQ(shown.logCount, instant.logCount) << where;
      EXPECT_EQ(shown.summary, instant.summary) << where;
      EXPECT_EQ(shown.lines, instant.lines) << where;
      // The same number of game draws were made: the generator stands at the same place.
      EXPECT_DOUBLE_EQ(shown.nextDraw, instant.nextDraw) << where;
    }
  }
}

// The baseline estimate takes the display's dice and leaves the game as found, even when the
// baseline defence is not put back by its owner.
TEST(BaselineEstimate, DisplayDiceOnlyAndGameValuesAsFound) {
  // Stands in for the pass formula and tells the two evaluations apart by PlayAnalysisActive. The
  // baseline estimate rolls a 9-sided die and writes 40 percent and 6 yards; the real pass writes
  // 55 percent and 7.5 yards without a draw. The index is PlayCount + 1, which is the entry 1
  // checked below.
  const auto passFormula = [](double, double, double, double, double, const std::string&) {
    const int n = Game.PlayCount + 1;
    if (Game.PlayAnalysisActive == 1) {
      RandomRoll(9);
      Game.PlayAnalysisCompletionPct[n] = 40;
      Game.PassAverageGain = 6;
    } else {
      Game.PlayAnalysisCompletionPct[n] = 55;
      Game.PlayAnalysisPassAverage[n] = 7.5;
    }
    return std::string("K");
  };
  // Filled by the instant pass of the loop and compared in the shown one, so false has to stay
  // first in the loop's list.
  double instantNext = 0;
  for (bool shown : {false, true}) {
    Snap();
    Game.OffensePlayCall = "MEDIUM";
    Game.PlayCategory = 2;
    Game.InstantGame = shown ? "N" : "Y";
    Engine.ComputePassResult = passFormula;
    // The baseline hook changes the call and the spot, and the restore hook below does nothing.
    // The checks for BASIC and 50 yards hold only if ResolveSnapOutcome itself saves and puts back
    // the game's values around the estimate.
    Engine.SetBaselineDefenseForAnalysis = [] {
      Game.DefensiveCall = "BASELINE";
      Game.YardsToGoal = 99;
    };
    Engine.RestoreDefenseCallAfterAnalysis = [] {};
    SeedRandom(11);
    {
      // The estimate's roll of 9 is scripted on the presentation dice, so it has to be drawn there
      // and not from the game generator seeded above. The instant pass scripts nothing, as no
      // estimate is made.
      ScriptedPresentationDiceScope display;
      if (shown) display->ExpectRoll(9, 4);
      ResolveSnapOutcome();
    }
    EXPECT_EQ(Game.DefensiveCall, "BASIC");
    EXPECT_EQ(Game.YardsToGoal, 50);
    EXPECT_EQ(Game.PassResult, "K");
    // The differences are real minus baseline: 55 - 40 = 15 points of completion and 7.5 - 6 = 1.5
    // yards. An instant game makes no estimate and leaves both at 0.
    EXPECT_DOUBLE_EQ(Game.PlayAnalysisCompletionDiff[1], shown ? 15 : 0);
    EXPECT_DOUBLE_EQ(Game.PlayAnalysisPassAverageDiff[1], shown ? 1.5 : 0);
    const double next = Rnd();
    if (!shown) instantNext = next;
    else EXPECT_DOUBLE_EQ(next, instantNext);
  }
}

// ---- Pass detail flags ----

TEST(PassFlags, DropsAreCleanTipsNeverOnASecondThrow) {
  // The seed also picks the setup: a multiple of 3 makes it a second throw, and seed % 4 gives the
  // receiver 0 to 3 drops. Seed 6, for example, is a second throw to a receiver with 2 drops. The
  // pattern repeats after 12 seeds, so 300 seeds cover each pairing 25 times.
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    Snap();
    Game.PlayCategory = 2;
    Game.OffensePlayCall = seed % 3 == 0 ? "SECONDARY" : "SHORT";
    Game.PassRoute = "CURL";
    League.SlotPlayerStats[RealStatSet][1][2].Drops = static_cast<uint8_t>(seed % 4);
    Game.PassResult = "X";
    // A fixed deflector replaces the search for one, so a tipped pass has a defender to name.
    Engine.FindPassDeflector = [] { Game.DeflectorSlot = 22; };
    SeedRandom(seed);
    // The incompletion's flags are set first and finished second. The checks look at the state
    // after both, since the rules on drops and second throws have to hold for the final flags.
    SetIncompletionPassFlags(6);
    FinishPassFlags(6);
    if (Game.PassDropped == "Y") {
      EXPECT_EQ(Game.BadThrow, "N") << seed;
      EXPECT_EQ(Game.ContestedCatch, 0) << seed;
    }
    if (Game.OffensePlayCall == "SECONDARY") {
      EXPECT_EQ(Game.TippedPass, "N") << seed;
      EXPECT_EQ(Game.BadThrow, "N") << seed;
    }
  }
}

// Each play enters as a six-yard completion under pressure. FinishPassFlags has to clear the
// pressure on a quick route, and it may still turn the catch into a batted ball. In that case the
// result, the tip flag and the yards must change together: X, Y and 0.
TEST(PassFlags, QuickRouteEndsWithoutPressureAndBattedCompletionsOnly) {
  int batted = 0;
  for (uint64_t seed = 1; seed <= 600; ++seed) {
    Snap();
    Game.PlayCategory = 2;
    Game.OffensePlayCall = "SHORT";
    Game.PassRoute = "QUICK";
    Game.PassDepth = 5;
    Game.YardsGained = 6;
    Game.PassResult = "C";
    Game.QbPressured = "Y";
    League.SlotPlayerStats[RealStatSet][1][6].RushAttempts = 0;
    // A defensive line of heavy pass deflectors.
    for (int p = 21; p <= 31; ++p) League.SlotPlayerStats[RealStatSet][2][p].PassesDeflected = 40;
    // No fumble can come out of the completion, so a changed result can only be the batted ball.
    Engine.RollFumble = [](double, double, double, double, double, double) { return std::string("N"); };
    SeedRandom(seed);
    FinishPassFlags(6);
    EXPECT_EQ(Game.QbPressured, "N") << seed;
    if (Game.PassResult == "X") {
      ++batted;
      EXPECT_EQ(Game.TippedPass, "Y") << seed;
      EXPECT_EQ(Game.YardsGained, 0) << seed;
    } else {
      EXPECT_EQ(Game.PassResult, "C") << seed;
    }
  }
  // Four linemen at 1 in 150 (and more for the best) over 600 plays.
  EXPECT_GT(batted, 5);
  // At the base odds, 4 * 600 / 150 gives about 16 batted balls. The bounds of 5 and 100 leave
  // room for the better linemen's higher odds and for chance, while a rule that hardly fired or
  // fired on a large share of plays would fail.
  EXPECT_LT(batted, 100);
}

// ---- The second target ----

TEST(SecondaryReceiver, NeverTheFirstTargetOrThePasser) {
  // Collects the different players picked over all seeds, so that a pick stuck on one receiver is
  // caught as well as a forbidden one.
  std::set<int> picked;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Snap();
    Game.PlayCategory = 2;
    Game.OffensePlayCall = "MEDIUM";
    Game.BallCarrier = 3;
    SeedRandom(seed);
    PickSecondaryReceiver(6);
    // The pick can also turn the play into an ODDPASS. The checks below describe an ordinary
    // second throw and do not apply to it.
    if (Game.OffensePlayCall == "ODDPASS") continue;
    EXPECT_EQ(Game.OffensePlayCall, "SECONDARY");
    EXPECT_NE(Game.SecondaryReceiver, 3) << seed;
    EXPECT_NE(Game.SecondaryReceiver, 6) << seed;
    // The second target also becomes the ball carrier. Code that runs later and needs the first
    // target cannot get it from BallCarrier any more.
    EXPECT_EQ(Game.BallCarrier, Game.SecondaryReceiver);
    picked.insert(Game.SecondaryReceiver);
  }
  EXPECT_GE(picked.size(), 3u);
  // Reads the entry of the last seed played. The second throw is marked in the log by adding to
  // the call's text, so only the last four characters are compared. The text must be at least four
  // long, as substr throws when its start lies past the end.
  EXPECT_EQ(CurrentPlayLogEntry().OffenseCall.substr(CurrentPlayLogEntry().OffenseCall.size() - 4), "/sec");
}

// With no weight to draw from, the pick falls back to a fixed position: 1, or 2 when position 1
// was the first target. The two cases cover both branches: first target 1 gives 2, first target 3
// gives 1.
TEST(SecondaryReceiver, EveryWeightZeroGoesToPositionTwoWhenOneIsTheTarget) {
  struct Case { int firstTarget, expected; };
  for (const Case& c : {Case{1, 2}, Case{3, 1}}) {
    Snap();
    Game.PlayCategory = 2;
    Game.BallCarrier = c.firstTarget;
    Game.ComboPassOn = 1;
    // Together with ComboPassOn, this value on all five receivers takes away every weight, which
    // is what forces the fallback.
    for (int k = 1; k <= 5; ++k) Game.ComboPassRoutes[k] = 2;
    Game.DirectSnapSlot = 6;
    // A fixed incompletion keeps the real pass formula, and the dice it would need, out of the
    // test.
    Engine.ComputePassResult = [](double, double, double, double, double, const std::string&) { return std::string("X"); };
    ScriptedDiceScope dice;
    // Nothing is scripted here, so every draw is answered by a generator seeded with 3. The
    // fallback must give the same player whatever the dice say.
    dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(3));
    PickSecondaryReceiver(6);
    EXPECT_EQ(Game.SecondaryReceiver, c.expected) << c.firstTarget;
  }
}

// ---- The flag of the play ----

TEST(PlayFlag, PenaltyLevelZeroNeverFlags) {
  // Sets up a play that invites fouls of several kinds: a deep pass thrown away in tight coverage,
  // a passer hit, a named hurrier and a facemask line. Level 0 has to silence them all. Both
  // functions run, because the second can raise a flag that the first did not.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Snap();
    LeagueRules.PenaltyLevel = 0;
    Game.PlayCategory = 2;
    Game.OffensePlayCall = "BOMB";
    Game.PassResult = "X";
    Game.PassThrownAway = 1;
    Game.PassDepth = 20;
    Game.TightCoverage = 1;
    Game.PasserHit = 1;
    Game.HurrierName = "Player25";
    Game.FacemaskLineIndex = 2;
    SeedRandom(seed);
    DecidePlayFlag();
    DecideRevealedFoulsAndFlagSide();
    EXPECT_EQ(Game.PenaltyOnPlay, "N") << seed;
    EXPECT_EQ(Game.PenaltyKindCode, "") << seed;
  }
}

TEST(PlayFlag, RevealedFoulsAndTheSideOfTheFlag) {
  Snap();
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "MEDIUM";
  Game.PassResult = "C";
  Game.YardsGained = 4;
  Game.TightCoverage = 1;
  Game.PenaltyOnPlay = "N";
  // The odds are cumulative: 20 for the offence and 40 for both sides together, so the defence's
  // share is 21 to 40. The scripted side roll of 5 falls to the offence and the 30 further below
  // falls to the defence.
  Game.OffensePenaltyOdds = 20;
  Game.DefensePenaltyOdds = 40;
  // The hook supplies the narration line of the flag, which a foul revealed at this stage does not
  // have yet.
  Engine.MarkBigPlayAndFlagLine = [] { Narration.FlagNarrationLine = 7; };
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 10);         // interference in tight coverage
    dice->ExpectRoll(3, 1);            // the second pass keeps it:
    dice->ExpectRoll(99, 50);          //   a short gain
    dice->ExpectRoll(30, 2);           //   no offsetting flags
    dice->ExpectRoll(40, 5);           // the side drawn: the offence, overridden
    DecideRevealedFoulsAndFlagSide();
  }
  EXPECT_EQ(Game.PenaltyOnPlay, "Y");
  EXPECT_EQ(Game.PenaltyKindCode, "INTERFERENCE");
  // Interference in coverage is the defence's foul, so the kind of foul decides the side although
  // the roll of 5 pointed to the offence.
  EXPECT_EQ(Game.PreSnapFoul, "DEF");

  // After a change of possession the flag is dropped.
  Snap();
  Game.PlayCategory = 1;
  Game.PenaltyOnPlay = "Y";
  // A flag is already down when possession has changed and penalties are no longer allowed. The
  // function has to take back both the flag and its narration line, which starts at 3; a line left
  // behind would point to a flag that no longer exists.
  Game.PenaltyAllowed = 0;
  Game.YardsGained = 3;
  Game.OffensePenaltyOdds = 20;
  Game.DefensePenaltyOdds = 40;
  Narration.FlagNarrationLine = 3;
  {
    ScriptedDiceScope dice;
    // The rolls for keeping the flag, for offsetting flags and for the side are still drawn before
    // the flag is dropped. Dropping it earlier would change the number of game draws.
    dice->ExpectRoll(3, 3).ExpectRoll(30, 2).ExpectRoll(40, 30);
    DecideRevealedFoulsAndFlagSide();
  }
  EXPECT_EQ(Game.PenaltyOnPlay, "N");
  EXPECT_EQ(Narration.FlagNarrationLine, 0);
}

// ---- Out of bounds ----

TEST(OutOfBounds, KneelsAndTouchdownsStayInBounds) {
  // A kneel that loses a yard, and two touchdowns of different length. These are plays that end in
  // bounds by rule, whatever the other flags say.
  struct Case { const char* call; const char* touchdown; int gain; };
  for (const Case& c : {Case{"QBKNEEL", "N", -1}, Case{"SWEEP", "Y", 50}, Case{"PITCH", "Y", 12}}) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      Snap();
      Game.OffensePlayCall = c.call;
      Game.TouchdownScored = c.touchdown;
      Game.YardsGained = c.gain;
      // Both flags enter as Y, the state most likely to send the play out of bounds. The fumble
      // has to come back as N, which shows that DecideOutOfBounds clears it on these plays and
      // does not merely leave it alone.
      Game.HeadOutOfBounds = "Y";
      Game.FumbleResult = "Y";
      SeedRandom(seed);
      DecideOutOfBounds();
      EXPECT_EQ(Game.EndedOutOfBounds, "N") << c.call << " " << seed;
      EXPECT_EQ(Game.FumbleResult, "N") << c.call;
    }
  }
}

// An out route with the runner heading for the sideline is drawn 200 times. More than 120 must end
// out of bounds, which is over 60 percent; the rest may stay in, so the test counts and does not
// check single seeds.
TEST(OutOfBounds, OutRoutesWithHeadOutOfBoundsOftenGoOut) {
  int out = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Snap();
    Game.PlayCategory = 2;
    Game.OffensePlayCall = "SHORT";
    Game.PassRoute = "OUT";
    Game.PassResult = "C";
    Game.PassDepth = 8;
    Game.YardsGained = 9;
    Game.HeadOutOfBounds = "Y";
    Narration.NarrationLineCount = 8;
    SeedRandom(seed);
    DecideOutOfBounds();
    if (Game.EndedOutOfBounds == "Y") ++out;
  }
  EXPECT_GT(out, 120);
}

// ---- Fights ----

TEST(Fight, NeverAnEmptyPositionAndNoneWithoutPlayers) {
  // Tries each penalty letter with one man on the field, then a lineup with nobody in it.
  struct Case { const char* letter; bool anyone; };
  for (const Case& c : {Case{"+", true}, Case{"-", true}, Case{"", true}, Case{"-", false}}) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      Snap();
      for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= LineupSlotCount; ++k) {
          // Empties both sides' lineups, so player 24 in defence slot 4 is the only man who can be
          // picked. In the last case he still has his record and his letter but no slot, and must
          // not be found. The answer is then player 0 of side 0, and the search has to end without
          // a candidate.
          League.OffenseLineups[s][1][k] = 0;
          League.DefenseLineups[s][1][k] = 0;
        }
      if (c.anyone) League.DefenseLineups[2][1][4] = 24;
      League.SlotPlayerIds[2][24].PenaltyLetter = c.letter;
      SeedRandom(seed);
      PickFightParticipant();
      EXPECT_EQ(Game.FightPlayer, c.anyone ? 24 : 0) << c.letter << " seed " << seed;
      EXPECT_EQ(Game.FightSide, c.anyone ? 2 : 0);
    }
  }
}

TEST(Fight, NotOnFourthDownNorInOvertimeAndOtherwiseAFlagOnTheFighter) {
  // Second quarter on fourth down and first down in quarter 5 both rule a fight out. The third
  // case differs from the first only in the down, and it is the one that fights.
  struct Case { int quarter, down; bool fight; };
  for (const Case& c : {Case{2, 4, false}, Case{5, 1, false}, Case{2, 2, true}}) {
    Snap();
    LeagueRules.Ejections = 1;
    Game.GameQuarter = c.quarter;
    Game.CurrentDown = c.down;
    Game.YardsGained = 2;
    Game.FumbleResult = "N";
    League.SlotPlayerIds[2][23].PenaltyLetter = "-";
    int ejectionRolls = 0;
    Engine.RollFightEjections = [&] { ++ejectionRolls; };
    {
      ScriptedDiceScope dice;  // nothing drawn when a fight cannot start
      // The roll of 1 in 1000 starts the fight. The last roll, 3 of 11, points to the third
      // position, which in a defence of players 21 to 31 is player 23. The other two cases script
      // nothing, because the down and the quarter are checked before the dice are touched.
      if (c.fight) dice->ExpectRoll(1000, 1).ExpectRoll(4, 2).ExpectRoll(4, 2).ExpectRoll(11, 3);
      RollPlayFight();
    }
    EXPECT_EQ(Game.FightFoulOnPlay, c.fight ? 1 : 0) << c.quarter << " " << c.down;
    EXPECT_EQ(ejectionRolls, c.fight ? 1 : 0);
    if (c.fight) {
      EXPECT_EQ(Game.FightSide, 2);
      EXPECT_EQ(Game.FightPlayer, 23);
    }
  }
}

// ---- Canceled snaps and the two-minute warning during a play ----

TEST(CanceledSnap, ReplaysTheDownWithTheSameDistance) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Snap();
    Game.CurrentDown = 3;
    Game.YardsToGo = 4;
    Game.YardsToGoal = 37;
    Game.OffensePlayCall = "SWEEP";
    // Replaces the whole preparation, so each seed gives a canceled snap without waiting for the
    // rare roll.
    Engine.PrepareScrimmageSnap = [] { Game.PlayCanceled = 1; };
    // The codes as the play-by-play gets them (the per-play reset clears them after).
    auto codes = std::make_shared<decltype(Narration.NarrationLineCodes)>();
    // The lambda holds its own share of the copied codes, so the hook stays valid for as long as
    // it is installed, even past this pass of the loop.
    Engine.ShowPlayByPlay = [codes] { *codes = Narration.NarrationLineCodes; };
    SeedRandom(seed);
    RunScrimmagePlay();
    EXPECT_EQ(Game.CurrentDown, 3) << seed;
    EXPECT_EQ(Game.YardsToGo, 4);
    EXPECT_EQ(Game.YardsToGoal, 37);
    EXPECT_EQ(Game.OffenseSide, 1);
    const int last = Narration.NarrationLineCount;
    // The down in the sentence comes from CurrentDown, 3 here. This is the last line of the play,
    // and both it and the line before it carry code 99.
    EXPECT_EQ(Narration.NarrationLines[last], "they'll replay 3rd down");
    EXPECT_EQ((*codes)[last], 99);
    EXPECT_EQ((*codes)[last - 1], 99);
    bool whistle = false;
    // The whistle has two wordings and the seed decides which one is used, so either counts. The
    // last line is left out because it is the replay sentence.
    for (int i = 1; i < last; ++i)
      if (Narration.NarrationLines[i] == "the whistle blew before the play!" ||
          Narration.NarrationLines[i] == "the whistle had blown the play dead!")
        whistle = true;
    EXPECT_TRUE(whistle) << seed;
    EXPECT_EQ(Game.PlayLog[Game.PlayLogCount].Summary, "AVA Canceled Play");
  }
}

TEST(TwoMinuteWarning, DuringALongRunLateInTheFourth) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Snap();
    Game.GameQuarter = 4;
    // Five seconds above the two-minute mark of 120, so a play that lasts longer than 5 seconds
    // crosses it. The gain of 75 yards is preset and only the part after the snap is run, which
    // makes the long run certain.
    Game.QuarterSecondsLeft = 125;
    Game.YardsToGoal = 90;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "SWEEP";
    Game.YardsGained = 75;
    SeedRandom(seed);
    RunAfterTheSnap();
    // Checks the condition the rest depends on: only a play of more than 5 seconds can reach the
    // warning from 125.
    EXPECT_GT(Game.PlaySeconds, 5) << seed;
    EXPECT_EQ(Game.TwoMinuteWarningInPlay, 1) << seed;
    EXPECT_EQ(Game.OffenseTempo, 0);
    bool found = false;
    for (int i = 1; i <= Narration.NarrationLineCount; ++i)
      if (Narration.NarrationLines[i] == "Two Minute Warning" && Narration.NarrationLineCodes[i] == 99) found = true;
    EXPECT_TRUE(found) << seed;
  }
  // Off with the rule off.
  Snap();
  // The same run from the same clock with the rule switched off, so the rule is the only thing
  // that can keep the flag at 0.
  LeagueRules.TwoMinuteWarning = 0;
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 125;
  Game.YardsToGoal = 90;
  Game.OffensePlayCall = "SWEEP";
  Game.YardsGained = 75;
  SeedRandom(1);
  RunAfterTheSnap();
  EXPECT_EQ(Game.TwoMinuteWarningInPlay, 0);
}

// ---- A full quarter on the clock later in overtime ----

// The overtime's kickoff belongs to the play that ended regulation. A clock that later reads
// a full regulation quarter is no new period: the offence keeps its drive and every second
// of possession is a second the clock ran.
TEST(OvertimeClock, AFullQuarterOnTheClockLaterInOvertimeKeepsTheDriveAndThePossessionAddsUp) {
  struct Case {
    const char* what;
    int quarterMinutes, overtimeMinutes, secondsLeft;
    const char* call;
    bool clockRunning;
    int leftAfter;
  };
  // In all three cases the clock ends at exactly one regulation quarter: 2 * 60 = 120 or 15 * 60 =
  // 900. The first would run off up to 30 seconds from 131 and reach 101, but the warning stops it
  // at 120. The last one leaves the clock where it was.
  for (const Case& c : {Case{"the run-off reaches the two-minute warning", 2, 10, 131, "DIVE", true, 120},
                        Case{"the offence lets the clock run to the two-minute warning", 2, 10, 400, "NO-PLAY", true,
                             120},
                        Case{"a timeout at the first snap after the overtime's touchback", 15, 15, 900, "TIME-OFFENSE",
                             false, 900}}) {
    SCOPED_TRACE(c.what);
    Snap();
    LeagueRules.QuarterMinutes = c.quarterMinutes;
    LeagueRules.OvertimeLength = c.overtimeMinutes;
    LeagueRules.ProOvertime = 2;
    Game.GameQuarter = 5;
    Game.OvertimeGame = "Y";
    Game.TeamScore[1] = Game.TeamScore[2] = 7;
    Game.QuarterSecondsLeft = c.secondsLeft;
    // The play's elapsed time is measured from this value, so it has to match the seconds left
    // before the snap.
    Game.ClockBeforePlay = c.secondsLeft;
    Game.ClockStopped = c.clockRunning ? "N" : "Y";
    Game.PreSnapRunoff[0] = 30;
    Game.OffensePlayCall = c.call;
    Game.YardsToGoal = 60;
    // Both sides start at zero so that the sum at the end holds the seconds of these two plays and
    // nothing else.
    for (int s = 1; s <= 2; ++s) League.TeamMiscRecords[s].TimeOfPossession[1] = 0;
    SeedRandom(3);
    RunScrimmagePlay();
    // An ASSERT, because the checks below mean nothing unless the clock really reads a full
    // quarter. They then show that no kickoff was set up and that side 1 still has first and 10 at
    // the same spot.
    ASSERT_EQ(Game.QuarterSecondsLeft, c.leftAfter);
    EXPECT_EQ(Game.PlayboxState, "OFFENSE");
    EXPECT_EQ(Game.OffenseSide, 1);
    EXPECT_EQ(Game.CurrentDown, 1);
    EXPECT_EQ(Game.YardsToGo, 10);
    EXPECT_EQ(Game.YardsToGoal, 60);
    EXPECT_NE(Game.GameOver, "Y");

    // The drive goes on with the next snap.
    Game.OffensePlayCall = "DIVE";
    Game.PlayCategory = 1;
    Game.BallCarrier = 2;
    RunScrimmagePlay();
    EXPECT_LT(Game.QuarterSecondsLeft, c.leftAfter);
    // Both sides are added because the second snap may change possession. If the first case ends
    // with 100 seconds left, the two must add up to 131 - 100 = 31, pre-snap run-off included.
    EXPECT_DOUBLE_EQ(League.TeamMiscRecords[1].TimeOfPossession[1] + League.TeamMiscRecords[2].TimeOfPossession[1],
                     c.secondsLeft - Game.QuarterSecondsLeft);
  }
}

// The play that ends regulation tied still opens the overtime with its kickoff, whatever the
// quarter's length.
TEST(OvertimeClock, ThePlayThatEndsRegulationTiedOpensTheOvertimeWithAKickoff) {
  // The overtime lasts 10 minutes here, so the lengths tried are shorter than, equal to and longer
  // than it. The clock must be set to 10 * 60 = 600 each time, taken from the overtime's length
  // and not the quarter's.
  for (const int quarterMinutes : {2, 10, 15}) {
    SCOPED_TRACE(quarterMinutes);
    Snap();
    LeagueRules.QuarterMinutes = quarterMinutes;
    LeagueRules.OvertimeLength = 10;
    LeagueRules.PlayOvertime = 1;
    Game.GameQuarter = 4;
    Game.TeamScore[1] = Game.TeamScore[2] = 7;
    Game.QuarterSecondsLeft = 20;
    Game.ClockBeforePlay = 20;
    Game.ClockStopped = "N";
    // With the clock running, a run-off of 25 uses up the 20 seconds left, so this one call has to
    // end the fourth quarter and open the fifth.
    Game.PreSnapRunoff[0] = 25;
    SeedRandom(5);
    RunScrimmagePlay();
    EXPECT_EQ(Game.GameQuarter, 5);
    EXPECT_EQ(Game.QuarterSecondsLeft, 600);
    EXPECT_EQ(Game.OvertimeGame, "Y");
    EXPECT_EQ(Game.PlayboxState, "KICKOFF");
    EXPECT_EQ(Game.YardsToGoal, 65);
  }
}

// ---- The free kick after a safety ----

TEST(SafetyNextState, FreeKickFromTheTwentyOrTheEndOfOvertime) {
  Snap();
  Game.TeamScore[1] = 2;
  Game.TeamScore[2] = 0;
  Game.SafetyScored = "Y";
  Game.DriveLineCount = 1;
  Game.DriveStartQuarter = 1;
  Game.DriveStartSpot = "BRI 5";
  Game.QuarterSecondsLeft = 400;
  // A marker for the per-play reset: it is gone when the reset has run and still there when it was
  // skipped.
  Game.PassResult = "K";
  RunClosingFromNextState();
  // 80 yards to go is the kicking side's own 20. The free kick uses the PUNT state of the play
  // box, not KICKOFF.
  EXPECT_EQ(Game.YardsToGoal, 80);
  EXPECT_EQ(Game.PlayboxState, "PUNT");
  EXPECT_EQ(Game.DriveResultText, "Safety, AVA 2 BRI 0");
  EXPECT_NE(Game.DriveLines[1].find("Safety, AVA 2 BRI 0"), std::string::npos);
  EXPECT_EQ(Game.PassResult, "");  // the play's values were reset for the next snap

  // The same safety in overtime ends the game. The closing stops before the reset and before a
  // kick is set up, so the marker and the OFFENSE state both remain.
  Snap();
  Game.GameQuarter = 5;
  Game.TeamScore[1] = 2;
  Game.SafetyScored = "Y";
  Game.PassResult = "K";
  RunClosingFromNextState();
  EXPECT_EQ(Game.GameOver, "Y");
  EXPECT_EQ(Game.PassResult, "K");  // no per-play reset
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// ---- The run's analysis differences ----

TEST(RunAnalysis, InstantWritesNoDifferenceShownWritesRealMinusBaseline) {
  // A baseline defence that gives up a yard and a half more a carry than the real one.
  const auto baselineDefence = [] {
    // Adds to the yards per carry and does not set it, so a second call without a fresh Snap()
    // would count the 1.5 twice. The changed spot is a trap: ResolveSnapOutcome has to put the 50
    // back.
    Game.DefenseEraYardsPerCarry += 1.5;
    Game.YardsToGoal = 4;
  };
  // The baseline's average gain, estimated the way the analysis box does it.
  Snap();
  Game.OffensePlayCall = "SWEEP";
  baselineDefence();
  Game.PlayAnalysisActive = 1;
  {
    // An empty script around the direct call: the estimate is expected to need no game dice.
    ScriptedDiceScope none;
    // The first argument is 900 / 200 = 4.5. It has to match what ResolveSnapOutcome passes for
    // the fixture's runner, or the differences below would not agree with this baseline.
    ComputeRunYards(900.0 / 200, 50);
  }
  // Kept in locals because the next run computed overwrites the values in Formulas.
  const double baseline = Formulas.LastRunAverageGain;
  const double baseFirstDown = Formulas.RunFirstDownPercent;

  for (bool shown : {false, true}) {
    Snap();
    Game.OffensePlayCall = "SWEEP";
    Game.InstantGame = shown ? "N" : "Y";
    int baselineRuns = 0;
    Engine.SetBaselineDefenseForAnalysis = [&] {
      ++baselineRuns;
      baselineDefence();
    };
    SeedRandom(4);
    ResolveSnapOutcome();
    EXPECT_EQ(baselineRuns, shown ? 1 : 0);
    EXPECT_EQ(Game.YardsToGoal, 50);
    // After ResolveSnapOutcome, Formulas has to hold the real run's figures again and not the
    // estimate's, so that subtracting the saved baseline gives the difference the game stored.
    const double expected = shown ? Formulas.LastRunAverageGain - baseline : 0;
    EXPECT_DOUBLE_EQ(Game.PlayAnalysisAverageDiff[1], expected) << shown;
    EXPECT_DOUBLE_EQ(Game.PlayAnalysisFirstDownDiff[1], shown ? Formulas.RunFirstDownPercent - baseFirstDown : 0);
  }
}

TEST(Interception, HailMaryCaughtDownfieldAndNeverDeepInTheEndZone) {
  for (int toGoal : {30, 40, 60, 80, 99})
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      Snap();
      Game.PlayCategory = 2;
      Game.OffensePlayCall = "HAILMARY";
      Game.YardsToGoal = static_cast<int16_t>(toGoal);
      Engine.ComputePassResult = [](double, double, double, double, double, const std::string&) { return std::string("I"); };
      SeedRandom(seed);
      ResolveSnapOutcome();
      // A catch may be at most 6 yards deep in the end zone. One short of the goal line must have
      // travelled 35 to 65 yards. From 40 out that allows 35 to 40 in the field or 41 to 46 in the
      // end zone; from 30 out only 31 to 36 is left, all in the end zone.
      EXPECT_LE(Game.PassAirYards, toGoal + 6) << toGoal << " " << seed;
      if (Game.PassAirYards <= toGoal) {
        EXPECT_GE(Game.PassAirYards, 35) << toGoal << " " << seed;
        EXPECT_LE(Game.PassAirYards, 65) << toGoal << " " << seed;
      }
    }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The foul rates, rounded to whole numbers at each stored product: a visiting offence and a
// home defence of an ordinary penalty tendency in 1995.
TEST(FoulRates, RunAndLongPassWithTheCoveringDefendersLetter) {
  // The total is the offence's odds plus the defence's. On the long pass the offence stays at 31,
  // and the defender's letter moves the defence's part: 23 for a plus, 26 for none and 29 for a
  // minus.
  struct Case { int category; const char* call; const char* letter; int offense, total; };
  for (const Case& c : {Case{1, "DIVE", "", 25, 32}, Case{2, "LONG", "+", 31, 54}, Case{2, "LONG", "", 31, 57},
                        Case{2, "LONG", "-", 31, 60}}) {
    // Tests both sides of the limit. A flag needs a roll below the total, so on the run 31 of 1000
    // is a foul and 32 is not.
    for (int roll : {c.total - 1, c.total}) {
      Snap();
      Game.PlayCategory = c.category;
      Game.OffensePlayCall = c.call;
      Game.PassDepth = 20;
      Game.BallCarrier = 3;
      // Ties the target, player 3, to defender 30, whose letter is the one that has to count.
      Game.CoveringDefender[3] = 30;
      League.SlotPlayerIds[2][30].PenaltyLetter = c.letter;
      League.SlotPlayerRatings[2][30].PassDefense = 9;
      const bool flag = roll < c.total;
      {
        ScriptedDiceScope dice;
        dice->ExpectRoll(20, 1);  // the era: no older-season bonus
        // Only a pass draws these four rolls, and they come between the era roll and the foul
        // roll. A script must list the draws in the order the code makes them.
        if (c.category == 2) dice->ExpectRoll(10, 1).ExpectRoll(8, 1).ExpectRoll(10, 1).ExpectRoll(2, 1);
        dice->ExpectRoll(1000, roll);
        if (flag) {
          dice->ExpectRoll(3, 2).ExpectRoll(10, 9);                   // a close game, no long gain
          dice->ExpectRoll(2, 2).ExpectRoll(2, 2).ExpectRoll(2, 2);   // the distance tests
          dice->ExpectRoll(30, 2);                                    // no offsetting flags
        }
        DecidePlayFlag();
      }
      EXPECT_DOUBLE_EQ(Game.OffensePenaltyOdds, c.offense) << c.call << c.letter;
      EXPECT_DOUBLE_EQ(Game.DefensePenaltyOdds, c.total) << c.call << c.letter;
      EXPECT_EQ(Game.PenaltyOnPlay, flag ? "Y" : "N") << c.call << c.letter << roll;
    }
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// ---- The replay review ----

class FixedVerdictUi : public HeadlessGameUi {
 public:
  // A window without a screen that records being opened and returns the verdict given to it, so a
  // test can see both that the question was asked and that its answer was used.
  explicit FixedVerdictUi(ReplayVerdict v) : verdict(v) {}
  ReplayVerdict ShowReplayChallenge() override {
    log.push_back("ShowReplayChallenge");
    return verdict;
  }
  ReplayVerdict verdict;
};

TEST(ReplayReview, WindowForAHumanCoachOneRollForTwoComputers) {
  // A roll of 0 means that no dice are expected, because the verdict comes from the window. For
  // computers the chance of 60 is inclusive: a roll of 60 wins and 61 loses. The last case carries
  // a Won verdict and still has to lose, which shows that the window's verdict is not used.
  struct Case { const char* challenger; ReplayVerdict verdict; int roll; const char* outcome; };
  for (const Case& c : {Case{"H", ReplayVerdict::Won, 0, "WON"}, Case{"H", ReplayVerdict::Lost, 0, "LOST"},
                        Case{"C", ReplayVerdict::Won, 60, "WON"}, Case{"C", ReplayVerdict::Won, 61, "LOST"}}) {
    Snap();
    Session.CoachType[2] = c.challenger;  // the defence challenges
    LeagueRules.ReplayChallenges = 1;
    Game.PlayCategory = 2;
    Game.OffensePlayCall = "MEDIUM";
    Game.PassResult = "X";
    Game.FumbleResult = "N";
    Game.ChallengeSuccessChance = 60;
    Engine.SetChallengeableCall = [] {
      Game.ChallengeableCall = "CATCH-NOT-DROPPED";
      Game.ChallengingSide = 2;
    };
    auto ui = std::make_shared<FixedVerdictUi>(c.verdict);
    SetGameUi(ui);
    std::string outcome = "none";
    std::string clock;
    // The outcome and the clock are copied inside the hook, since the closing runs on after it and
    // resets the play's values.
    Engine.RecordChallengeOutcome = [&] {
      outcome = Game.ChallengeOutcome;
      clock = Game.ClockStopped;
    };
    {
      ScriptedDiceScope dice;
      if (c.roll != 0) {
        dice->ExpectRoll(15, 1).ExpectRoll(10, 9);  // the computer challenges
        dice->ExpectRoll(100, c.roll);              // and one roll settles it
      }
      RunClosingFromClockAndPenalty();
    }
    EXPECT_EQ(ui->log.empty(), c.roll != 0) << c.challenger;
    EXPECT_EQ(outcome, c.outcome) << c.challenger << c.roll;
    EXPECT_EQ(clock, "Y");
    // Takes this test's window out again, so that later cases and tests do not run with it.
    SetGameUi(nullptr);
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// ---- Who took part ----

TEST(Participation, PlayersOnTheFieldAndBlitzersCountedOnceAPlay) {
  // A run and a pass count. A pre-snap foul, a BK kick result and category 3 do not, as the zero
  // in each row shows.
  struct Case { int category; const char* foul; const char* kick; int counted; };
  for (const Case& c : {Case{1, "N", "", 1}, Case{2, "N", "", 1}, Case{1, "OFFPRE", "", 0}, Case{1, "N", "BK", 0},
                        Case{3, "N", "", 0}}) {
    Snap();
    Game.PlayCategory = c.category;
    Game.PreSnapFoul = c.foul;
    Game.KickResultCode = c.kick;
    Game.BlitzFlags[25] = 1;
    // His own snaps still count, but his team's plays do not, since team 9 holds neither slot. The
    // two counters therefore have to be kept apart.
    League.SlotPlayerIds[2][26].TeamNumber = 9;  // a player of a team not in a slot
    CountPlayParticipation();
    EXPECT_EQ(League.SlotPlayerTraits[1][4].PlaysOnOffense[1], c.counted) << c.category << c.foul;
    EXPECT_EQ(League.SlotPlayerTraits[1][4].TeamOffensePlays[1], c.counted);
    EXPECT_EQ(League.SlotPlayerTraits[2][22].PlaysOnDefense[1], c.counted);
    EXPECT_EQ(League.SlotPlayerTraits[2][26].PlaysOnDefense[1], c.counted);
    EXPECT_EQ(League.SlotPlayerTraits[2][26].TeamDefensePlays[1], 0);
    EXPECT_EQ(League.SlotPlayerTraits[2][25].Blitzes[1], c.counted);
    EXPECT_EQ(Game.PlayerBlitzCount[2][25], c.counted);
    EXPECT_EQ(Game.PlayerBlitzCount[2][24], 0);
    EXPECT_EQ(League.SlotPlayerTraits[1][12].PlaysOnOffense[1], 0);  // on the bench
  }
}

// A team play is one for a player of either slot's team; a player of no team (0) never has one,
// even when a slot holds no team either.
TEST(Participation, TeamPlaysCountForEitherSlotsTeamOnly) {
  const struct {
    // The rows with player team 0 are the delicate ones. In 0, 6, 0 and 5, 0, 0 the player's
    // number equals that of an empty slot, so a bare comparison would count a play for him.
    int firstTeam, secondTeam, playerTeam, counted;
  } cases[] = {{5, 6, 5, 1}, {5, 6, 6, 1}, {5, 6, 7, 0}, {5, 6, 0, 0}, {0, 6, 0, 0}, {5, 0, 0, 0}, {0, 0, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstTeam) + " " + std::to_string(c.secondTeam) + " " +
                 std::to_string(c.playerTeam));
    Snap();
    Game.PlayCategory = 1;
    Game.PreSnapFoul = "N";
    Game.KickResultCode = "";
    League.SlotTeamNumber[1] = static_cast<int16_t>(c.firstTeam);
    League.SlotTeamNumber[2] = static_cast<int16_t>(c.secondTeam);
    League.SlotPlayerIds[1][4].TeamNumber = static_cast<uint8_t>(c.playerTeam);
    League.SlotPlayerIds[2][22].TeamNumber = static_cast<uint8_t>(c.playerTeam);
    // Compares before and after, so the result does not depend on what the counters held when the
    // row began.
    const int offenseBefore = League.SlotPlayerTraits[1][4].TeamOffensePlays[1];
    const int defenseBefore = League.SlotPlayerTraits[2][22].TeamDefensePlays[1];
    CountPlayParticipation();
    EXPECT_EQ(League.SlotPlayerTraits[1][4].TeamOffensePlays[1] - offenseBefore, c.counted);
    EXPECT_EQ(League.SlotPlayerTraits[2][22].TeamDefensePlays[1] - defenseBefore, c.counted);
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST(SecondaryReceiver, AnEmptyFallbackPositionIsNeverTheTarget) {
  Snap();
  Game.PlayCategory = 2;
  Game.BallCarrier = 1;
  Game.ComboPassOn = 1;
  for (int k = 1; k <= 5; ++k) Game.ComboPassRoutes[k] = 2;
  Game.DirectSnapSlot = 6;
  // With first target 1 the fallback would be position 2. As that slot holds nobody, the pick has
  // to move on to the next filled one, position 3.
  League.OffenseLineups[1][1][2] = 0;  // position 2, the fallback, is empty
  SeedRandom(3);
  PickSecondaryReceiver(6);
  EXPECT_EQ(Game.SecondaryReceiver, 3);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// ---- A returned player ----

// The match-ups rebuilt after a returned player is announced are read by the next snap's
// coaches, so they are rebuilt at every speed; only the field waits for a shown game.
TEST(ReturnedPlayer, MatchupsAreRebuiltAtEverySpeedTheFieldOnlyWhenShown) {
  for (const char* instant : {"Y", "N"}) {
    Snap();
    Game.InstantGame = instant;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "DIVE";
    Game.YardsGained = 3;
    Game.PlayerReturnAnnounced = 1;
    int assigned = 0, redrawn = 0;
    Engine.AssignCoverageMatchups = [&] { ++assigned; };
    // The window is up: only the game's speed decides whether the field is drawn (the
    // screen's refresh reads the speed from the coaches and the setting).
    GameWindow.GameFormShown = true;
    Session.GameSessionActive = "Y";
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    ProgramSettings.ComputerGameSpeed = std::string(instant) == "Y" ? "INSTANT" : "REGULAR";
    // Both orientations feed one counter, so the test does not depend on which way the field is
    // drawn. The instant game must leave it at 0; the shown game may draw more than once.
    DisplayHooks.DrawHorizontalField = [&] { ++redrawn; };
    DisplayHooks.DrawVerticalField = [&] { ++redrawn; };
    SeedRandom(3);
    RunClosingFromClockAndPenalty();
    EXPECT_EQ(assigned, 1) << "instant " << instant;
    EXPECT_EQ(redrawn >= 1, std::string(instant) == "N") << "instant " << instant;
  }
}

}  // namespace
}  // namespace gv
