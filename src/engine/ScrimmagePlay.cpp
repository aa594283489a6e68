/*
 * Takes one called play through timeouts, the pre-snap clock and fouls to the outcome of the snap,
 * and then into the closing phase. Each step returns a Next value: Continue goes on to the
 * following step, and the others end the sequence and tell where the closing phase is entered, if
 * at all. The steps pass their results through the shared Game, League and Narration state, so
 * their order matters: tempo, clock and run-off tables set by one are read by the next. A clock
 * event that replaces the snap writes its own narration and play-log entry before it leaves.
 */
#include "engine/ScrimmagePlay.h"

#include <algorithm>

#include "session/GameScreen.h"
#include "coaching/SnapOptionsSettle.h"
#include "engine/ClosingPhase.h"
#include "engine/EngineHooks.h"
#include "engine/PlayLines.h"
#include "narration/NarrationLines.h"
#include "narration/PlayNarration.h"
#include "engine/GameState.h"
#include "engine/PlayLabels.h"
#include "engine/PlayLog.h"
#include "engine/PreSnapFouls.h"
#include "engine/SnapResolution.h"
#include "engine/Timeouts.h"
#include "engine/formulas/SnapCalls.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "session/GameWindowState.h"

namespace gv {

namespace {

// Where the routine goes after a step.
enum class Next {
  Continue,
  Return,                 // leave the routine
  ClosingStart,           // the closing phase at its start
  ClosingClockAndPenalty, // the closing phase at its clock-and-penalty step
  ClosingNextState,       // the closing phase at its next-state step
};

bool ValidSide(int side) { return side >= 1 && side <= SideCount; }

const TeamRecord& SideTeam(int side) { return League.SlotTeam[side]; }
std::string OffenseLocation() { return Trim(SideTeam(Game.OffenseSide).LocationName); }
std::string Abbreviation(int side) { return PadField(SideTeam(side).Abbreviation, 3); }

// ---- Shared pieces of the clock events ----

void FatigueBreak() {
  // The flag is up only for the length of this call. Timeouts and the two-minute warning come
  // through here.
  Game.FatigueBreakUpdate = 1;
  Engine.UpdateFatigueMeters();
  Game.FatigueBreakUpdate = 0;
}

// Adds the seconds just run off to the offence's time of possession and to the drive.
void ChargeRunoff() {
  const int team = League.SlotTeamNumber[Game.OffenseSide];
  // The team number is checked because it indexes the records; the drive is charged even when it
  // fails.
  if (team >= 1 && team <= MaxTeamNumber)
    League.TeamMiscRecords[team].TimeOfPossession[1] += Game.PlaySeconds;
  Game.DriveSecondsElapsed = ToInt16(Game.DriveSecondsElapsed + Game.PlaySeconds);
}

// Runs PlaySeconds (cut to the clock) off the quarter and charges them.
void RunOffClock() {
  // The start clock is taken before the run-off, and the seconds are cut before they are charged:
  // a run-off of 25 with 10 seconds left charges 10 to possession and drive and leaves 0.
  Game.PlayStartClock = Game.QuarterSecondsLeft;
  Game.PlaySeconds = std::min(Game.PlaySeconds, static_cast<double>(Game.QuarterSecondsLeft));
  ChargeRunoff();
  Game.QuarterSecondsLeft = std::max(0, ToInt32(Game.QuarterSecondsLeft - Game.PlaySeconds));
}

// PlayCount holds the plays before this one, so a count of 0 gives index 1. Past the limit,
// further plays share the last slot.
int CurrentPlayIndex() { return std::clamp(Game.PlayCount + 1, 1, MaxPlaysPerGame + 1); }

void RecordAnalysisEntries() {
  Game.PlayOffenseSide[CurrentPlayIndex()] = Game.OffenseSide;
  Game.PlayKindCode[CurrentPlayIndex()] = Game.PlayCategory;
  Engine.RecordPlayFormationNames();
}

// Used when a two-minute warning has already taken its seconds, so that no pre-snap time is left
// in the tables for this play.
void ClearRunoffTables() {
  Game.PreSnapRunoff.Fill(0);
  Game.PreSnapRunoffMax.Fill(0);
  Game.PreSnapRunoffMin.Fill(0);
}

bool TwoMinuteRuleOn() { return LeagueRules.TwoMinuteWarning != 0; }

// The tempo indexes the run-off table, so it is held within the table's range.
int Tempo() { return std::clamp(Game.OffenseTempo, 0, LastTempo); }

// The blank test stands apart from the value test because a typed 0 is a valid play time.
bool TypedPlayTime() {
  return ManualEntryOn() && !Trim(Game.ManualPlayTimeText).empty() &&
         Val(Game.ManualPlayTimeText) >= 0;
}

// ---- Steps 1 to 15 ----

void MarkParticipation() {
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  // Games is set to 1, not counted up, so repeating this on each play still gives a player one
  // game. Lineup entries outside the roster are passed over.
  auto& games = League.SlotPlayerStats[GameStatSet];
  for (int k = 1; k <= LineupSlotCount; ++k) {
    if (OneBased<int, OffenseFormationCount>::Contains(Game.OffenseFormation)) {
      const int p = League.OffenseLineups[off][Game.OffenseFormation][k];
      if (p >= 1 && p <= RosterSize) games[off][p].Games = 1;
    }
    if (OneBased<int, DefenseFormationCount>::Contains(Game.DefenseFormation)) {
      const int p = League.DefenseLineups[def][Game.DefenseFormation][k];
      if (p >= 1 && p <= RosterSize) games[def][p].Games = 1;
    }
  }
  // The carrier and the passer are marked even if the formation's lineup does not list them.
  for (int p : {Game.BallCarrier, Game.PasserSlot})
    if (p >= 1 && p <= RosterSize) games[off][p].Games = 1;
}

// Return here leaves the whole routine, closing phase included. It can happen only for the two
// drive targets, once the zoom check reports that its goal is reached.
Next CheckDriveZoom() {
  const std::string target = UCase(Game.ZoomTarget);
  if (target != "DRIVE-1" && target != "DRIVE-2") return Next::Continue;
  Engine.CheckZoomComplete();
  return Game.ZoomReached == 1 ? Next::Return : Next::Continue;
}

// The typed time replaces the pre-snap run-off: the zeroed table gives 0 seconds later, and
// PreSnapRunoff waives its one-second minimum for the same condition.
void ApplyTypedPlayTime() {
  if (TypedPlayTime()) Game.PreSnapRunoff.Fill(0);
}

void PrepareField() {
  // Cleared before the screen call, because the flag is read afterwards to decide whether the
  // field still needs a redraw. An instant game skips both the drawing and the pause.
  Game.FieldExpandedForVideo = 0;
  if (Game.InstantGame == "Y") return;
  CurrentGameScreen().ExpandShownFieldForVideo();
  if (Game.FieldExpandedForVideo != 1) CurrentGameScreen().RedrawField();
  Pause(250);
}

void RememberFormations() {
  // This call drops any shotgun, pistol or backfield set chosen before it.
  if (Game.OffensePlayCall == "PUSH") {
    Game.ShotgunFormation = "N";
    Game.PistolFormation = 0;
    Game.BackfieldSet = 0;
  }
  // Only the first play of a drive is remembered, and only formations numbered below 3; otherwise
  // the side keeps its earlier entry.
  if (Game.DrivePlays == 0 && Game.OffenseFormation < 3)
    Game.LastOffenseFormation[Game.OffenseSide] = Game.OffenseFormation;
  if (Game.DrivePlays == 0 && Game.DefenseFormation < 3)
    Game.LastDefenseFormation[Game.DefenseSide] = Game.DefenseFormation;
}

void SetFormationTableIndices() {
  SetPlannedFormationTables();
}

// The defence's call is tested first, so it wins when both sides have asked for time. An offence
// with coach type "C" keeps its summary with "/TO" added and enters the closing phase at the
// clock-and-penalty step; any other gets a summary of its own and enters at the start.
Next CalledTimeouts() {
  if (Game.DefensiveCall == "TIME-DEFENSE") {
    Engine.TakeDefenseTimeoutBeforeSnap();
    return Next::ClosingStart;
  }
  if (!SameCode(Game.OffensePlayCall, "TIME-OFFENSE")) return Next::Continue;
  Engine.TakeOffenseTimeoutBeforeSnap();
  BoxTextLine& entry = CurrentPlayLogEntry();
  if (RTrim(Session.CoachType[Game.OffenseSide]) == "C") {
    entry.Summary = Trim(entry.Summary) + "/TO";
    return Next::ClosingClockAndPenalty;
  }
  entry.Summary = Abbreviation(Game.OffenseSide) + " " + Trim(SideTeam(Game.OffenseSide).Abbreviation) + " Timeout";
  return Next::ClosingStart;
}

// "NO-PLAY": the offence lets the clock run to the two-minute warning or the period's end.
void NoPlayClockEvent() {
  const int start = Game.QuarterSecondsLeft;
  // At 120 seconds or less the whole clock goes: 95 left gives 95 play seconds and ends the
  // period. Above that, with the warning rule on, 150 left gives 30 play seconds and stops at 120.
  if (start < 121) {
    Game.PlaySeconds = start;
    Game.QuarterSecondsLeft = 0;
    Game.ClockStopped = "Y";
    Game.ClockEventText = "End Of Quarter";
  } else if (TwoMinuteRuleOn()) {
    Game.PlaySeconds = start - 120;
    Game.QuarterSecondsLeft = 120;
    Game.ClockStopped = "Y";
    ClearRunoffTables();
    Game.ClockEventText = "Two Minute Warning";
  }
  // The clock has already been moved, so only the charging half of RunOffClock is used, and the
  // start clock is the time after the run-off.
  Game.PlayStartClock = Game.QuarterSecondsLeft;
  ChargeRunoff();

  // Settings made for a snap are reset, since none follows.
  Game.OffenseTempo = 0;
  Game.KeyedRunner = 0;
  Game.DoubledReceivers.Fill(0);
  Game.BlitzerCount = 0;
  Game.DefensiveRunFocus = "NORMAL";
  RecordAnalysisEntries();

  RestartNarration();
  SetNarrationLine(1, "", 0);
  const std::string team = OffenseLocation();
  // A start at exactly 120 has already gone to 0 above, so 120 here means that the warning was
  // reached.
  if (Game.QuarterSecondsLeft == 120) {
    FatigueBreak();
    if (RandomRoll(10) >= 4) {
      SetNarrationLine(1, team + " won't run a play", 0);
      SetNarrationLine(2, "two minute warning", 0);
      Narration.SynopsisNotes += " , two minute warning";
    } else {
      SetNarrationLine(1, "they'll wait for the two minute warning", 0);
    }
  } else {
    const int roll = RandomRoll(10);
    SetNarrationLine(1, team + (roll <= 3 ? " will let the clock run out" : " won't run a play"), 0);
    // In quarter 2 this replaces the line just set, whatever the roll was.
    if (Game.GameQuarter == 2) SetNarrationLine(1, team + " will let the half end", 0);
  }

  AddPlayLogEntry();
  BoxTextLine& entry = CurrentPlayLogEntry();
  entry.OffenseCall = "No Play";
  entry.Summary = Abbreviation(Game.OffenseSide) + " " +
                  (Game.QuarterSecondsLeft > 0 ? "Two Minute Warning" : "End Quarter");
  entry.Personnel.clear();
  entry.Front.clear();
}

// The tests that keep a coach from a timeout before the snap, shared by both sides.
bool LateOrEarlyInHalf() {
  // Despite the name, only the late side is tested: fewer than 180 seconds left in quarter 2, in
  // quarter 4 or in overtime. Quarters 1 and 3 never qualify.
  const int q = Game.GameQuarter, left = Game.QuarterSecondsLeft;
  return (q >= 4 && left < 180) || (q == 2 && left < 180);
}

// Holds teams of older seasons back from these timeouts. Each year is set against 1960 plus a
// roll: a 1985 team passes on a 24 (1984) and fails on a 25 (1985). Both teams must pass, and the
// second is rolled for only if the first did. A first roll of 9 or more skips the test, as does an
// audible when the offence asks.
bool SeasonTooEarlyForTimeouts(bool offense) {
  const int offYear = SideTeam(Game.OffenseSide).SeasonYear;
  const int defYear = SideTeam(Game.DefenseSide).SeasonYear;
  if (offense) {
    if (Game.AudibleCalled != 0 || RandomRoll(10) >= 9) return false;
    const bool bothModern = RandomRoll(40) + 1960 < offYear && RandomRoll(40) + 1960 < defYear;
    return !bothModern;
  }
  if (RandomRoll(10) >= 9) return false;
  return RandomRoll(40) + 1960 >= offYear || RandomRoll(40) + 1960 >= defYear;
}

// Several tests roll dice, and the first refusal ends the list, so the order decides how many
// draws are used; moving a test changes the rolls that follow. The defence has its own order, with
// the timeouts left tested before the season.
bool OffenseRefusesTimeout() {
  const int off = Game.OffenseSide;
  if (SeasonTooEarlyForTimeouts(true)) return true;
  if (Game.TimeoutsLeft[off] <= 0 || Game.CurrentDown == 4) return true;
  if (LateOrEarlyInHalf()) return true;
  // From quarter 3 on, only a 4 on this roll lets the offence go on to the remaining tests.
  if (Game.GameQuarter >= 3 && RandomRoll(4) < 4) return true;
  if (Game.GameQuarter == 1 && Game.QuarterSecondsLeft > 600) return true;
  if (Game.OffensePlayCall == "QBKNEEL" || Game.OffensePlayCall.rfind("FAKE", 0) == 0) return true;
  // The 60-second limit matters in quarters 1 and 3; in the others LateOrEarlyInHalf has already
  // refused below 180.
  return Game.TimeoutJustCalled[off] == 1 || Game.OffenseTempo == 3 || Game.ClockStopped == "Y" ||
         Game.QuarterSecondsLeft < 60;
}

bool DefenseRefusesTimeout() {
  const int def = Game.DefenseSide;
  if (Game.TimeoutsLeft[def] <= 0) return true;
  if (SeasonTooEarlyForTimeouts(false)) return true;
  if (Game.CurrentDown == 4) return true;
  if (Game.GameQuarter == 1 && Game.QuarterSecondsLeft > 600) return true;
  if (LateOrEarlyInHalf()) return true;
  if (Game.GameQuarter >= 3 && RandomRoll(4) < 4) return true;
  return Game.TimeoutJustCalled[def] == 1 || Game.ClockStopped == "Y" || Game.QuarterSecondsLeft < 60;
}

// Lineup slot 6 supplies the name. A formation without a lineup or an unfilled slot gives an empty
// text.
std::string QuarterbackLastName() {
  const int off = Game.OffenseSide;
  if (!OneBased<int, OffenseFormationCount>::Contains(Game.OffenseFormation)) return "";
  const int qb = League.OffenseLineups[off][Game.OffenseFormation][6];
  return qb >= 1 && qb <= RosterSize ? Trim(League.PlayerLastNames[off][qb]) : "";
}

void OffenseTakesTimeout() {
  const int off = Game.OffenseSide;
  Game.NoSnapPlay = 1;
  // The tempo picks the run-off, so this must come before the tempo is reset below.
  Game.PlaySeconds = Game.PreSnapRunoff[Tempo()];
  RunOffClock();
  RecordAnalysisEntries();
  Game.TimeoutsLeft[off] -= 1;
  Game.OffenseTempo = 0;
  Game.NoHuddleOn = "N";
  Game.TimeoutJustCalled[off] = 1;

  RestartNarration();
  DescribePreSnap();
  const std::string q = QuarterbackLastName();
  const int roll = RandomRoll(10);
  std::string line = roll <= 3 ? q + " is forced to call time"
                   : roll <= 5 ? "time called by " + q
                   : roll <= 7 ? q + " calls a timeout"
                               : q + " takes a timeout";
  AddNarrationLine(line, 0);
  // With such a backfield set the team's line overwrites the quarterback's line just added;
  // otherwise one roll in three adds a reason after it.
  if (Game.BackfieldSet > 3) {
    SetNarrationLine(Narration.NarrationLineCount, OffenseLocation() + " is forced to call time", 0);
  } else if (RandomRoll(3) == 1) {
    AddNarrationLine(q + " saw something he didn't like", 0);
  }

  AddPlayLogEntry();
  CurrentPlayLogEntry().Summary = Abbreviation(off) + " " + Trim(SideTeam(off).Abbreviation) + " Timeout";
  Game.OffensePlayCall = "TIME-OFFENSE";
  Game.OffenseTempo = 0;
  Game.ClockStopped = "Y";
  FatigueBreak();
}

void DefenseTakesTimeout() {
  const int def = Game.DefenseSide;
  Game.DefensiveCall = "TIME-DEFENSE";
  Game.ClockStopped = "Y";
  Game.NoSnapPlay = 1;
  // The defence stops the clock somewhere within the planned run-off: 12.6 seconds are cut to 12
  // and a roll up to 12 is used. A run-off below 1 still rolls on 1, so the roll never gets a zero
  // range. The tempo must be read before its reset below.
  const int whole = static_cast<int>(Int(Game.PreSnapRunoff[Tempo()]));
  Game.PlaySeconds = RandomRoll(whole > 0 ? whole : 1);
  RunOffClock();
  Game.OffenseTempo = 0;
  RecordAnalysisEntries();
  Game.TimeoutsLeft[def] -= 1;
  Game.NoHuddleOn = "N";
  Game.TimeoutJustCalled[def] = 1;

  RestartNarration();
  DescribePreSnap();
  AddNarrationLine(TimeoutText(def), 1);

  AddPlayLogEntry();
  CurrentPlayLogEntry().Summary =
      Abbreviation(Game.OffenseSide) + " " + Trim(SideTeam(def).Abbreviation) + " Timeout";
  Game.PlayboxState = "OFFENSE";
  FatigueBreak();
}

Next ComputerTimeouts() {
  if (ManualEntryOn()) return Next::Continue;
  // The refusal tests, with their own dice, run only when the first roll comes up 1: one chance in
  // 100, or in 50 after an audible. The defence is asked only if the offence takes no timeout.
  const bool offenseWants = RandomRoll(Game.AudibleCalled == 1 ? 50 : 100) == 1 && !OffenseRefusesTimeout();
  if (offenseWants) {
    OffenseTakesTimeout();
    return Next::ClosingStart;
  }
  const bool defenseWants = RandomRoll(100) == 1 && !DefenseRefusesTimeout();
  if (defenseWants) {
    DefenseTakesTimeout();
    return Next::ClosingStart;
  }
  return Next::Continue;
}

// Quarters 5 to 7 are overtime periods; from the eighth period on there is no warning.
bool WarningQuarter(int q) { return q == 2 || q == 4 || q == 5 || q == 6 || q == 7; }

// Expects the clock already set to 120 and the seconds charged, as PreSnapRunoff does; it only
// stops the clock, narrates and logs.
void TwoMinuteWarningBeforeSnap() {
  Game.NoSnapPlay = 1;
  Game.ClockEventStoppedPlay = 1;
  Game.ClockStopped = "Y";
  Game.OffenseTempo = 0;
  RecordAnalysisEntries();
  RestartNarration();
  SetNarrationLine(1, OffenseLocation() + " won't get a play off", Game.OffenseSide + 100);
  Game.NoPlayClockEvent = 1;
  ClearRunoffTables();
  SetNarrationLine(2, "Two Minute Warning", 99);
  // The note is added only while the synopsis notes are shorter than 15 characters.
  if (Narration.SynopsisNotes.size() < 15) Narration.SynopsisNotes += " , two minute warning";
  AddPlayLogEntry();
  BoxTextLine& entry = CurrentPlayLogEntry();
  entry.Summary = Abbreviation(Game.OffenseSide) + " Two Minute Warning";
  entry.Personnel.clear();
  entry.Front.clear();
  FatigueBreak();
}

void QuarterEndsBeforeSnap() {
  Game.ClockEventText = "End Of The Quarter";
  Game.ClockEventStoppedPlay = 1;
  Game.NoSnapPlay = 1;
  RecordAnalysisEntries();
  RestartNarration();
  if (Game.OffenseTempo == 1) DescribeHurryUp();
  const std::string team = OffenseLocation();
  const char* verb = Game.OffenseTempo == 1 ? " can't get a play off"
                   : Game.OffenseTempo == 3 ? " won't run a play"
                                            : " won't get a play off";
  AddNarrationLine(team + verb, Game.OffenseSide + 100);
  Game.NoPlayClockEvent = 1;
  // Only a fourth quarter with uneven scores is announced as the end of the game; a tied one, like
  // any overtime period, reads as the end of the quarter.
  const bool gameOver = Game.GameQuarter == 4 && Game.TeamScore[1] != Game.TeamScore[2];
  std::string endLine = "end of the quarter";
  if (Game.GameQuarter == 2) endLine = "end of the half";
  if (gameOver) endLine = "Game Over";
  AddNarrationLine(endLine, 99);

  AddPlayLogEntry();
  BoxTextLine& entry = CurrentPlayLogEntry();
  entry.Summary = Abbreviation(Game.OffenseSide) + " " + (gameOver ? "Game Over" : "End Quarter");
  AddPeriodEndNote();
  entry.Personnel.clear();
  entry.Front.clear();
  if (Game.InstantGame != "Y") AppendScoreLine();
}

Next PreSnapRunoff() {
  // A stopped clock loses no time before the snap, so neither the warning nor the end of the
  // quarter can come up here.
  if (Game.ClockStopped == "Y") return Next::Continue;
  Game.ClockBeforePlay = Game.PlayStartClock = Game.QuarterSecondsLeft;
  Game.PlaySeconds = Game.PreSnapRunoff[Tempo()];
  if (Game.PlaySeconds >= Game.QuarterSecondsLeft) Game.PlaySeconds = Game.QuarterSecondsLeft;
  // The one-second minimum never runs the clock below zero.
  if (!TypedPlayTime() && Game.PlaySeconds < 1)
    Game.PlaySeconds = std::min(1, Game.QuarterSecondsLeft);
  const int left = Game.QuarterSecondsLeft;
  // The warning cuts the run-off short: 140 left with 25 to run would pass 120, so 20 are charged
  // and the clock stops at 120. Since more than 120 must be left, the next run-off from 120 does
  // not bring the warning again.
  if (TwoMinuteRuleOn() && WarningQuarter(Game.GameQuarter) && Game.PlaySeconds > 0 && left > 120 &&
      left - Game.PlaySeconds <= 120) {
    Game.PlaySeconds = left - 120;
    Game.TwoMinuteWarningBeforeSnap = 1;
    Game.ClockEventText = "Two Minute Warning";
  }
  Game.QuarterSecondsLeft = std::max(0, ToInt32(left - Game.PlaySeconds));
  // The play now starts at the clock after the run-off, in place of the time stored above.
  Game.PlayStartClock = Game.QuarterSecondsLeft;
  ChargeRunoff();

  if (Game.TwoMinuteWarningBeforeSnap == 1) {
    TwoMinuteWarningBeforeSnap();
    return Next::ClosingStart;
  }
  // Reached when the run-off used up all that was left; the snap is dropped and the period end is
  // narrated in its place.
  if (Game.QuarterSecondsLeft == 0) {
    QuarterEndsBeforeSnap();
    return Next::ClosingStart;
  }
  return Next::Continue;
}

// ---- Steps 17 to 21: labels, fouls, the formulas, injuries and the narration ----

// Play labels, the play-log entry of the snap, scouting entries and tendency tallies.
Next LabelAndLogPlay() {
  DescribeSnapForLogs();
  return Next::Continue;
}
// Pre-snap fouls and bad snaps (a delay of game goes to the next-state step, a pre-snap foul
// to the closing phase's start).
Next PreSnapFoulsAndBadSnaps() {
  switch (CheckPreSnapFoulsAndBadSnap()) {
    case PreSnapOutcome::DelayOfGame:
      return Next::ClosingNextState;
    case PreSnapOutcome::FoulDrawn:
      return Next::ClosingStart;
    case PreSnapOutcome::SnapGoesAhead:
      break;
  }
  return Next::Continue;
}
// The outcome formulas with the pass detail flags.
Next ResolveOutcome() {
  ResolveSnapOutcome();
  return Next::Continue;
}
// Penalty flag, narration, fumble, injuries, canceled play, fight and play time.
Next AfterTheSnap() {
  RunAfterTheSnap();
  return Next::Continue;
}

// The closing phase from the entry point a step asked for; each runs to the end of the phase.
void RunClosingPhase(Next from) {
  // Continue is treated like ClosingStart, and Return runs no closing phase at all.
  switch (from) {
    case Next::Continue:
    case Next::ClosingStart:
      RunClosingFromStart();
      break;
    case Next::ClosingClockAndPenalty:
      RunClosingFromClockAndPenalty();
      break;
    case Next::ClosingNextState:
      RunClosingFromNextState();
      break;
    case Next::Return:
      break;
  }
}

Next PlayTheSnap() {
  // Both of these exits come before anything is changed, and neither runs the closing phase.
  if (Game.WaitingForDefenseAudible == 1) return Next::Return;
  if (!ValidSide(Game.OffenseSide) || !ValidSide(Game.DefenseSide)) return Next::Return;
  MarkParticipation();
  if (CheckDriveZoom() == Next::Return) return Next::Return;
  // Has to come before the timeouts and the pre-snap run-off, which read the table it clears.
  ApplyTypedPlayTime();
  if (Game.OffensePlayCall == "DELAY") Game.PlayCategory = 0;
  PrepareField();
  RememberFormations();
  SetFormationTableIndices();
  Engine.PrepareScrimmageSnap();
  // Timeouts already called come before the computer's own, and both come before the run-off: a
  // timeout charges its own time and leaves, so the same seconds are not taken twice.
  if (Next n = CalledTimeouts(); n != Next::Continue) return n;
  if (Game.OffensePlayCall == "NO-PLAY") {
    NoPlayClockEvent();
    return Next::ClosingStart;
  }
  if (Next n = ComputerTimeouts(); n != Next::Continue) return n;
  if (Next n = PreSnapRunoff(); n != Next::Continue) return n;
  // A play call that cannot be set up leaves without the closing phase, although the pre-snap time
  // has already been charged.
  if (!SetUpPlayCall()) return Next::Return;
  // The stages run in this order until one asks for an exit; a foul before the snap thus keeps the
  // outcome formulas from running.
  for (auto stage : {LabelAndLogPlay, PreSnapFoulsAndBadSnaps, ResolveOutcome, AfterTheSnap})
    if (Next n = stage(); n != Next::Continue) return n;
  return Next::ClosingStart;
}

}  // namespace

void RunScrimmagePlay() {
  // The options are settled first, since the steps of the snap read them from the shared state.
  SettleSnapOptions();
  RunClosingPhase(PlayTheSnap());
}

}  // namespace gv
