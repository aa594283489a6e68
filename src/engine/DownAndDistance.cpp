/*
 * Turns a finished play into the next down, distance, spot and possession, and can settle a close
 * first down by a narrated measurement. The measurement leaves its verdict in
 * Game.MeasurementResult, which the update reads, so it has to come first. The update counts
 * third- and fourth-down tries, books an interception, then a fumble or the plain gain, then a new
 * first down or a failed fourth down, and credits the first-down statistics near the end. The
 * helpers work on the shared Game state, so order matters: a possession is counted before the
 * sides swap, and the spot is set before FirstAndTen.
 */
#include "engine/DownAndDistance.h"

#include <algorithm>
#include <cstdlib>

#include "session/GameScreen.h"
#include "engine/PlayClock.h"
#include "engine/PlayLines.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "session/GameWindowState.h"
#include "engine/lineups/Lineups.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;

namespace {

bool CollegeStyleOvertimeNow() { return CollegeOrHighSchool() && Game.GameQuarter >= 5; }

// (a) First and ten (goal to go inside the 10).
void FirstAndTen() {
  // Needs the new YardsToGoal in place already: at 7 yards from the goal this gives first and 7,
  // at 35 first and 10.
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  if (Game.YardsToGoal < 10) Game.YardsToGo = Game.YardsToGoal;
}

// The new offence faces the other way, so its left is the old right. An unknown hash gives an
// empty string, which MirrorBallHash takes as "leave BallHash alone".
std::string MirrorHash(const std::string& hash) {
  if (hash == "L+") return "R+";
  if (hash == "L") return "R";
  if (hash == "R") return "L";
  if (hash == "R+") return "L+";
  return "";
}

void MirrorBallHash() {
  if (LeagueRules.Hashmarks == 0) return;
  const std::string mirrored = MirrorHash(Game.NextBallHash);
  if (!mirrored.empty()) Game.BallHash = mirrored;
}

// Exchanges the side numbers only; the caller has to turn YardsToGoal round itself.
void SwapSides() { std::swap(Game.OffenseSide, Game.DefenseSide); }

// In college-style overtime with equal possession counts the side that went second in a
// period goes first in the next.
void CollegeOvertimeSwapBack() {
  // The possession just ended must be counted already. With counts 1 and 0 the swap stands; at 1
  // and 1 it is undone, so the side that has just had the ball keeps it and opens the next period.
  if (CollegeStyleOvertimeNow() && Game.OvertimePossessionCount[1] == Game.OvertimePossessionCount[2]) SwapSides();
}

// (b) Change of sides.
void ChangeSides() {
  SwapSides();
  MirrorBallHash();
  CollegeOvertimeSwapBack();
}

// (c) College and high-school overtime restarts.
void OvertimeRestart() {
  // Overwrites the spot, so it runs after the normal change of possession has been worked out. The
  // 25-yard college restart leaves down and distance as the caller set them.
  if (Game.GameQuarter < 5) return;
  if (CollegeRules()) {
    Game.YardsToGoal = 25;
    Game.PlayboxState = "OFFENSE";
    // Both counts above 1 means two possessions each are over. Starting on fourth down gives a
    // single play: if it fails, the down passes 4 and possession changes.
    if (LeagueRules.RulesYear >= 2024 && Game.OvertimePossessionCount[1] > 1 && Game.OvertimePossessionCount[2] > 1) {
      Game.CurrentDown = 4;
      Game.YardsToGo = 3;
      Game.YardsToGoal = 3;
    }
  }
  if (LeagueRules.HighSchool != 0) {
    Game.PlayboxState = "OFFENSE";
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 10;
  }
}

// (d) An overtime possession ends.
void OvertimePossessionEnds() {
  // Counts for the side still in OffenseSide, so it must run before SwapSides. The tempo reset
  // below applies in every quarter, not just in overtime.
  if (CollegeStyleOvertimeNow() && ValidSide(Game.OffenseSide)) {
    Game.OvertimePossessionCount[Game.OffenseSide] += 1;
    Game.DrivePlays = 0;
    Game.DriveSecondsElapsed = 0;
    Game.DriveYards = 0;
  }
  Game.OffenseTempo = 0;
  Game.SavedOffenseTempo = 0;
}

// (e) The coverage of the side on defence now.
void ResetCoverage() {
  // An unset side, or any text other than exactly MAN or ZONE, falls back to MAN.
  const std::string c = ValidSide(Game.DefenseSide) ? Game.SideCoverageType[Game.DefenseSide] : "";
  Game.CoverageType = c == "MAN" || c == "ZONE" ? c : "MAN";
}

bool PenaltyEnforced() { return Game.PenaltyEnforced == "Y"; }
bool Touchdown() { return Game.TouchdownScored == "Y"; }

// Penalty yards are positive in the offence's favour. An enforced penalty of -10 without loss of
// down replays the down, so it is no attempt; with loss of down it is one.
bool AttemptCounts() {
  return !PenaltyEnforced() || Game.PenaltyLossOfDown == "Y" || Game.PenaltyYards >= 0;
}

// Compares with the distance before the play, so it must run before YardsToGo is reduced. On third
// and 4 a gain of 5 converts, while a gain of exactly 4 needs a good or automatic measurement, a
// touchdown or a sufficient penalty.
bool Converted() {
  const bool short_ = Game.YardsToGo >= Game.YardsGained && Game.MeasurementResult != "GOOD" &&
                      Game.MeasurementResult != "AUTOMATIC" && !Touchdown() &&
                      (!PenaltyEnforced() || (Game.PenaltyYards < Game.YardsToGo && Game.PenaltyAutoFirstDown != "Y"));
  return !short_;
}

TeamMisc* OffenseMisc() {
  if (!ValidSide(Game.OffenseSide)) return nullptr;
  const int team = League.SlotTeamNumber[Game.OffenseSide];
  return team >= 1 && team <= MaxTeamNumber ? &League.TeamMiscRecords[team] : nullptr;
}

void CountFourthDownMade() {
  Game.FourthDownConversions[Game.OffenseSide] += 1;
  if (TeamMisc* m = OffenseMisc()) m->FourthDownsMade[1] += 1;
}

// Keeps the first 44 characters of the current drive line and rewrites the clock and result fields
// behind them. With no valid line number only DriveResultText changes.
void DriveLineTurnover() {
  Game.DriveResultText = "Turnover on downs";
  const int n = Game.DriveLineCount;
  if (n >= 1 && n <= MaxDriveLines) {
    std::string& line = Game.DriveLines[n];
    line = PadField(Left(line, 44), 44) + " " + PadField(Game.DriveClockText, 7) + " " + PadField(Game.DriveResultText, 35);
  }
}

void Redraw() {
  CurrentGameScreen().RedrawField();
  CurrentGameScreen().RefreshGameScreen();
}

}  // namespace

void UpdateDownAndDistance() {
  GameState& g = Game;
  if (g.CurrentDown > 4) g.CurrentDown = 4;
  // While NowPlayingView is set, a second call for the same play stops here, so yards and tries
  // are not booked twice.
  if (g.DownDistanceApplied == 1 && NowPlaying.NowPlayingView) return;
  g.DownDistanceApplied = 1;
  // No down was played in these cases, so down, distance and spot stay as they are.
  if (g.PlayCanceled == 1 || g.ClockEventStoppedPlay == 1 || SameCode(g.OffensePlayCall, "TIME-OFFENSE") ||
      SameCode(g.OffensePlayCall, "NO-PLAY") || g.DefensiveCall == "TIME-DEFENSE")
    return;
  if (g.PreSnapFoul == "OFFPRE" || g.PreSnapFoul == "DEFPRE" || g.PreSnapFoul == "DELAY" || g.OffsettingPenalties == "Y")
    return;
  if (!ValidSide(g.DefenseSide)) return;

  const bool intercepted = g.PassResult == "I";
  // With the gain at zero, the move worked out further down leaves the spot alone unless a penalty
  // shifts it.
  if (g.PassResult == "X" || intercepted) g.YardsGained = 0;
  g.OffenseSide = static_cast<uint16_t>(OtherSide(g.DefenseSide));
  if (Touchdown() && !intercepted && g.FumbleResult == "N") g.FirstDownGained = "Y";
  // Down and offence as they were at the snap. Both may change below, yet tries and first downs
  // belong to these values.
  const int d0 = g.CurrentDown;
  const int off = g.OffenseSide;

  // Remember what is counted here, so that the measured first down further on does not count the
  // same conversion again.
  bool thirdConverted = false, fourthConverted = false;
  if (d0 == 3 && AttemptCounts() && g.OffsettingPenalties != "Y") {
    g.ThirdDownAttempts[off] += 1;
    if (Converted()) {
      g.ThirdDownConversions[off] += 1;
      thirdConverted = true;
    }
  }
  // Only a run or pass is a fourth-down try; the third-down count above has no such test.
  if (d0 == 4 && (IsRun() || IsPass()) && AttemptCounts()) {
    g.FourthDownAttempts[off] += 1;
    if (Converted()) {
      CountFourthDownMade();
      fourthConverted = true;
    }
  }

  if (intercepted) {
    MirrorBallHash();
    OvertimePossessionEnds();
    g.ClockStopped = "Y";
    g.FieldRedrawPending = "Y";
    // The intercepting side's coverage: it is on defence until the sides change below.
    const std::string c = g.SideCoverageType[off];
    g.CoverageType = SameCode(c, "MAN") || SameCode(c, "ZONE") ? c : "MAN";
    // The spot as the intercepting side sees it. From 60 yards out, 20 air yards and a 10-yard
    // return give 20 - 60 - 10 + 100 = 50 to go to the goal. A result above 99 lies in their own
    // end zone and becomes 80, a touchback.
    int spot = g.PassAirYards - g.YardsToGoal - g.InterceptionReturnYards + 100;
    if (spot < 0) spot = 0;
    if (spot > 99) spot = 80;
    g.YardsToGoal = ToInt16(static_cast<long long>(spot));
    FirstAndTen();
    SwapSides();
    CollegeOvertimeSwapBack();
    SelectPlayFormations();
    g.DrivePlays = 0;
    g.DriveSecondsElapsed = 0;
    g.DriveYards = 0;
    g.OffenseTempo = 0;
    g.SavedOffenseTempo = 0;
    g.PossessionChanged = "Y";
    OvertimeRestart();
  }

  const bool interceptedThenFumbled = intercepted && g.FumbleResult != "N";
  if (!interceptedThenFumbled) {
    // An incomplete pass cannot be fumbled; clearing the code sends the play down the plain-gain
    // branch.
    if (g.PassResult == "X") g.FumbleResult = "N";
    if (g.FumbleResult == "D") {
      OvertimePossessionEnds();
      g.ClockStopped = "Y";
      g.FieldRedrawPending = "Y";
      ResetCoverage();
      // Turned to the recovering side's view: from 60 yards out, a gain of 5 and a 15-yard fumble
      // return give 5 - 60 - 15 + 100 = 30. Below 0 the return crossed the goal line and is marked
      // as a touchdown.
      int spot = g.YardsGained + g.KickDistance - g.YardsToGoal - g.FumbleReturnYards - g.KickReturnYards -
                 g.PenaltyYards + 100;
      if (spot > 99) spot = 80;
      if (spot < 0) {
        spot = 0;
        g.TouchdownScored = "Y";
      }
      g.YardsToGoal = ToInt16(static_cast<long long>(spot));
      g.YardsToGo = 10;
      g.CurrentDown = 1;
      g.BackfieldSet = 0;
      // A return for a touchdown has already handed the ball to the scoring side (the
      // booking of the score exchanges the sides); either way the new offence and defence
      // get their own formations.
      if (!Touchdown()) ChangeSides();
      SelectPlayFormations();
      g.DrivePlays = 0;
      g.DriveSecondsElapsed = 0;
      g.DriveYards = 0;
      g.PossessionChanged = "Y";
      OvertimeRestart();
    } else if (g.FumbleResult == "N") {
      // Second and 8 at the 40 with a gain of 5 becomes 3 to go at the 35. A negative move
      // lengthens both distances.
      const int move = g.YardsGained + g.PenaltyYards;
      g.YardsToGoal = ToInt16(static_cast<long long>(g.YardsToGoal - move));
      g.YardsToGo = ToInt16(static_cast<long long>(g.YardsToGo - move));
      // An enforced penalty without loss of down replays the same down.
      if (!PenaltyEnforced() || g.PenaltyLossOfDown == "Y") g.CurrentDown += 1;
      // The interceptors' first down was set above and has just been raised by the line before;
      // put it back to 1.
      if (intercepted) g.CurrentDown = 1;
    } else if (g.FumbleResult == "O") {
      g.FieldRedrawPending = "Y";
      // The offence kept the ball, so fumble return yards count as its own gain here. A positive
      // kick distance means a kick was involved, which earns a fresh first down.
      g.YardsToGoal = ToInt16(static_cast<long long>(std::max(
          0, g.YardsToGoal + g.KickReturnYards - g.YardsGained - g.FumbleReturnYards - g.KickDistance - g.PenaltyYards)));
      g.YardsToGo = ToInt16(static_cast<long long>(g.YardsToGo - g.YardsGained - g.FumbleReturnYards - g.PenaltyYards));
      g.CurrentDown += 1;
      if (g.KickDistance > 0) {
        g.YardsToGo = 10;
        g.CurrentDown = 1;
      }
    }
  } else {
    g.CurrentDown = 1;
    g.FieldRedrawPending = "Y";
    if (g.FumbleResult == "O") {
      SwapSides();
      // The interceptors' spot seen from the passing side: 70 yards to go becomes 30. The distance
      // is settled by FirstAndTen at the end, once the spot is clamped.
      g.YardsToGoal = ToInt16(static_cast<long long>(100 - g.YardsToGoal));
      CollegeOvertimeSwapBack();
      // The passing side has the ball back: the formations chosen for the interceptors no
      // longer fit.
      SelectPlayFormations();
    }
  }

  // First down.
  if (g.FumblePossessionSwitched == "Y") {
    g.CurrentDown = 1;
    g.YardsToGo = 10;
  } else if (g.YardsToGo < 0) {
    g.CurrentDown = 1;
    g.YardsToGo = 10;
    g.FirstDownGained = "Y";
  } else if (g.YardsToGo == 0) {
    g.FieldRedrawPending = "Y";
    const bool measuredGood = g.MeasurementResult == "GOOD" || g.MeasurementResult == "AUTOMATIC";
    if (PenaltyEnforced()) {
      g.CurrentDown = 1;
      g.YardsToGo = 10;
      g.FirstDownGained = "Y";
    } else if (g.PassResult != "X" && measuredGood && !Touchdown()) {
      g.CurrentDown = 1;
      g.YardsToGo = 10;
      g.FirstDownGained = "Y";
      // The measured conversion counts at every speed, so instant and shown games tally alike.
      if (d0 == 3 && !thirdConverted) g.ThirdDownConversions[off] += 1;
      if (d0 == 4 && (IsRun() || IsPass()) && !fourthConverted) CountFourthDownMade();
    }
  }

  if (g.PenaltyAutoFirstDown == "Y") {
    if (g.YardsToGo > 0) g.FirstDownGained = "Y";
    g.CurrentDown = 1;
    g.YardsToGo = 10;
  }
  // The branches above write a plain 10, so goal to go is restored here: 10 to go at the 6 becomes
  // 6.
  if (g.YardsToGo > g.YardsToGoal) g.YardsToGo = g.YardsToGoal;

  // A down of 5 means the fourth-down play fell short. The possession is counted before
  // ChangeSides, because the overtime swap-back compares the counts.
  if (g.CurrentDown >= 5 && !Touchdown()) {
    const int offense = g.OffenseSide;
    g.ClockStopped = "Y";
    if (g.GameQuarter >= 5) g.SidePossessedInOvertime[offense] = 1;
    if (CollegeStyleOvertimeNow()) {
      g.OvertimePossessionCount[offense] += 1;
      g.DrivePlays = 0;
      g.DriveSecondsElapsed = 0;
      g.DriveYards = 0;
    }
    if (g.SafetyScored != "Y") {
      ChangeSides();
      g.BackfieldSet = 0;
      DriveLineTurnover();
      g.DrivePlays = 0;
      g.DriveSecondsElapsed = 0;
      g.DriveYards = 0;
    }
    g.OffenseTempo = 0;
    g.SavedOffenseTempo = 0;
    g.FieldRedrawPending = "Y";
    g.PossessionChanged = "Y";
    ResetCoverage();
    SelectPlayFormations();
    // The spot turned round (a fourth-down pass into the end zone before 1975 is a touchback).
    const int oldSpot = g.YardsToGoal;
    // The old spot is kept for the touchback test: before 1975 an incomplete fourth-down pass
    // thrown 20 deep from the 15 puts the new offence at 80 instead of 85.
    g.YardsToGoal = ToInt16(static_cast<long long>(std::abs(100 - oldSpot)));
    if (LeagueRules.RulesYear < 1975 && IsPass() && g.PassResult == "X" && g.PassDepth >= oldSpot) g.YardsToGoal = 80;
    FirstAndTen();
    if (g.YardsToGoal < 0) g.YardsToGoal = 0;
    OvertimeRestart();
  }

  if (Touchdown() && !intercepted && g.FumbleResult == "N") g.FirstDownGained = "Y";
  // A lost fumble earns no first down, even where a step above, such as an automatic first down,
  // has flagged one.
  if (g.FumbleResult == "D") g.FirstDownGained = "N";

  // Credited to the side that snapped the ball, as OffenseSide may name the other one by now. With
  // a penalty on the play only the team gets the credit, not the carrier.
  if (g.FirstDownGained == "Y" && ValidSide(off)) {
    g.TeamFirstDowns[off] += 1;
    TeamMisc* misc = nullptr;
    const int team = League.SlotTeamNumber[off];
    if (team >= 1 && team <= MaxTeamNumber) misc = &League.TeamMiscRecords[team];
    const int carrier = g.BallCarrier;
    if (g.PenaltyOnPlay != "Y") {
      if (IsRun()) {
        if (ValidRosterSlot(carrier)) League.SlotPlayerStats[GameStatSet][off][carrier].RushFirstDowns += 1;
        if (misc) misc->FirstDownsRushing[1] += 1;
      } else if (IsPass()) {
        if (g.PassResult == "C" && ValidRosterSlot(carrier))
          League.SlotPlayerStats[GameStatSet][off][carrier].ReceivingFirstDowns += 1;
        if (misc) misc->FirstDownsPassing[1] += 1;
      }
    } else if (misc) {
      misc->FirstDownsPenalty[1] += 1;
    }
  }

  if (Touchdown()) g.FieldRedrawPending = "Y";
  Redraw();

  // Final bounds for the next snap. The first and ten after an interception and fumble waits for
  // the clamped spot, so that goal to go comes out right.
  g.OffenseSide = static_cast<uint16_t>(OtherSide(g.DefenseSide));
  g.YardsToGoal = std::clamp<int16_t>(g.YardsToGoal, 0, 99);
  if (interceptedThenFumbled) FirstAndTen();
  if (g.YardsToGo < 0) g.YardsToGo = 0;
  if (g.CurrentDown > 4) g.CurrentDown = 4;
}

// Plays without a close call return early and leave MeasurementResult untouched. Otherwise the
// dice choose between an automatic first down and a measurement that ends GOOD or SHORT.
void NarrateFirstDownMeasurement() {
  GameState& g = Game;
  if (g.OffensePlayCall == "QBKNEEL" || Touchdown() || g.PreSnapFoul == "OFFPRE" || g.PreSnapFoul == "DEFPRE" ||
      g.TryChoice == "TRYTWO" || g.FumbleResult == "O" || g.FumbleResult == "D" || g.YardsGained >= g.YardsToGoal ||
      g.PassResult == "X" || g.PassResult == "I")
    return;
  // Beyond 11 narration lines the measurement is skipped without drawing this roll, which keeps a
  // long narration from growing by several more lines.
  if (Narration.NarrationLineCount > 11 || RandomRoll(3) == 1) {
    const int roll = RandomRoll(10);
    std::string line = roll <= 2 ? Trim(Phrase(153)) : "first down";
    if (g.YardsGained == 0) {
      const int r = RandomRoll(10);
      line = r <= 2 ? "but just enough" : r <= 4 ? "but he got the first down" : r == 5 ? "but he got to the sticks"
                                                                                    : "but enough for a first down";
    }
    AddNarrationLine(line, 0);
    g.MeasurementResult = "AUTOMATIC";
  } else {
    const int roll = RandomRoll(10);
    AddNarrationLine(roll <= 2 ? "near the first down " : roll <= 4 ? "close to a first down" : "close to the first down marker", 0);
    // When the roll misses, the phrase already held in the game state is narrated.
    if (RandomRoll(3) < 3) g.MeasurementCallPhrase = "here come the sticks";
    AddNarrationLine(g.MeasurementCallPhrase, 0);
    const bool homeBall = g.OffenseSide == 2;
    if (RandomRoll(2) == 1) {
      const int line = AddNarrationLine(Trim(Phrase(159)), 0);
      g.MeasurementResult = "SHORT";
      if (homeBall) {
        Narration.NarrationLineCrowdCue[line] = 70;
        Narration.NarrationLineVolume[line] = 0.1 + 0.2 * Rnd();
      }
    } else {
      // The second roll can replace the first phrase; if both miss, the phrase already stored is
      // used.
      if (RandomRoll(3) < 3) g.MeasurementResultPhrase = "he got it";
      if (RandomRoll(2) == 1) g.MeasurementResultPhrase = "first down!";
      const int line = AddNarrationLine(g.MeasurementResultPhrase, 0);
      g.MeasurementResult = "GOOD";
      if (homeBall) {
        Narration.NarrationLineCrowdCue[line] = 60;
        Narration.NarrationLineVolume[line] = 0.2 + 0.2 * Rnd();
      }
    }
  }
  // The user's entry overrides the dice, the automatic result included: an unchecked box turns
  // AUTOMATIC into SHORT, although the narrated lines stay.
  if (ManualEntryOn() && ManualEntry.MeasurementCheckVisible)
    g.MeasurementResult = ManualEntry.MeasurementChecked ? "GOOD" : "SHORT";
}

}  // namespace gv
