/*
 * Charges a timeout to a side and brings clock, narration, play log and fatigue into line with it.
 * The two routines before the snap first run seconds off the clock, then stop it, spend the
 * timeout and write the text. After a play, OfferDefenseTimeoutOption decides whether the defence
 * may choose, and for a computer coach goes straight on to TakeDefenseTimeoutAfterPlay. The
 * timeout has to be spent before the text is made, because TimeoutText prints the count as it
 * stands.
 */
#include "engine/Timeouts.h"

#include <algorithm>

#include "coaching/DefenseCoach.h"
#include "session/GameScreen.h"
#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PlayLines.h"
#include "engine/PlayLog.h"
#include "engine/SnapHelpers.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

using namespace snap;

namespace {

int PlayIndex() { return std::clamp(Game.PlayCount + 1, 1, MaxPlaysPerGame + 1); }

void UseTimeout(int side) {
  if (!ValidSide(side)) return;
  Game.TimeoutsLeft[side] = std::max(0, Game.TimeoutsLeft[side] - 1);
  Game.TimeoutJustCalled[side] = 1;
}

// The flag is up only for this one call. Left at 1, the fatigue update of the next ordinary play
// would still find it set.
void RestBreak() {
  Game.FatigueBreakUpdate = 1;
  Engine.UpdateFatigueMeters();
  Game.FatigueBreakUpdate = 0;
}

// Runs PlaySeconds (cut to the clock) off the quarter, charged to the offence and the drive.
void RunOff(double seconds) {
  // With 5 seconds left, a request for 12 runs off 5; a negative request runs off none. The same
  // cut figure feeds possession, drive and clock, so the three agree.
  Game.PlaySeconds = std::min(std::max(0.0, seconds), static_cast<double>(Game.QuarterSecondsLeft));
  Game.PlayStartClock = Game.QuarterSecondsLeft;
  const int off = Game.OffenseSide;
  if (ValidSide(off)) {
    const int team = League.SlotTeamNumber[off];
    if (team >= 1 && team <= MaxTeamNumber) League.TeamMiscRecords[team].TimeOfPossession[1] += Game.PlaySeconds;
  }
  Game.DriveSecondsElapsed = ToInt16(Game.DriveSecondsElapsed + Game.PlaySeconds);
  Game.QuarterSecondsLeft = std::max(0, ToInt32(Game.QuarterSecondsLeft - Game.PlaySeconds));
}

void RecordPlayListEntry() {
  Game.PlayOffenseSide[PlayIndex()] = Game.OffenseSide;
  Game.PlayKindCode[PlayIndex()] = Game.PlayCategory;
  Engine.RecordPlayFormationNames();
}

// Opens the clock event's log entry with the personnel and front blanked.
BoxTextLine& LogClockEvent() {
  AddPlayLogEntry();
  BoxTextLine& entry = CurrentPlayLogEntry();
  entry.Personnel.clear();
  entry.Front.clear();
  return entry;
}

std::string DefenseTimeoutSummary() {
  return PadField(OffenseTeam().Abbreviation, 3) + " " + Abbreviation(Game.DefenseSide) + " Timeout";
}

// Keeps `kept` as the current line of this play for its review and, shown, puts `text` on
// that line's label.
void ShowTimeoutOnLabel(const std::string& kept, const std::string& text) {
  const int line = std::max<int>(1, Narration.NarrationLineCount);
  Game.NarrationHistory.Keep({PlayIndex(), line}, kept);
  if (!Instant()) CurrentGameUi().ShowTimeoutLabel(line, text + " ");
}

}  // namespace

std::string TimeoutText(int side) {
  const int left = ValidSide(side) ? Game.TimeoutsLeft[side] : 0;
  return Location(side) + " calls time," + std::to_string(left) + " remaining";
}

void TakeDefenseTimeoutBeforeSnap() {
  const int def = Game.DefenseSide;
  int runoff = Game.PlayerNotReady == 1 ? RandomRoll(10) : 0;
  const int left = Game.QuarterSecondsLeft;
  // With 5 seconds left and a roll of 8, 4 run off and 1 remains. With 125 left and a roll of 9, 4
  // run off and the clock stops at 121, short of the two-minute mark. A clock already at 0 would
  // give -1, which the next step lifts to 0.
  if (left <= 120) {
    if (runoff >= left) runoff = left - 1;
  } else {
    runoff = std::min(runoff, left - 121);
  }
  runoff = std::max(0, runoff);
  Game.TimeoutRunoffSeconds = runoff;
  RunOff(runoff);

  Game.OffenseTempo = 0;
  Game.ClockStopped = "Y";
  UseTimeout(def);
  Game.NoHuddleOn = "N";

  RestartNarration();
  AddNarrationLine(TimeoutText(def), 1);

  RecordPlayListEntry();
  LogClockEvent().Summary = DefenseTimeoutSummary();

  Game.PlayboxState = "OFFENSE";
  Game.PlayCanceled = 0;
  RestBreak();
}

void TakeOffenseTimeoutBeforeSnap() {
  const int off = Game.OffenseSide;
  RunOff(Game.TimeoutRunoffSeconds);

  Game.OffenseTempo = 0;
  Game.ClockStopped = "Y";
  UseTimeout(off);
  Game.NoHuddleOn = "N";

  std::string text = TimeoutText(off);
  // Reads the clock after the run-off, so the text names the seconds that remain.
  if (Game.QuarterSecondsLeft < 10 && Game.TimeoutRunoffSeconds != 0)
    text = Abbreviation(off) + " calls time with" + Str(static_cast<long long>(Game.QuarterSecondsLeft)) +
           " seconds remaining";

  // Coach type C is the computer. Its text replaces the current narration line, or becomes the
  // first line when there is none to rewrite.
  if (ValidSide(off) && RTrim(Session.CoachType[off]) != "C") {
    RestartNarration();
    AddNarrationLine(text, 0);
    RecordPlayListEntry();
    LogClockEvent();
  } else {
    if (Narration.NarrationLineCount < 1) AddNarrationLine(text, 0);
    else RewriteNarrationLine(text);
    ShowTimeoutOnLabel(text, text);
  }

  Game.PlayboxState = "OFFENSE";
  Game.PlayCanceled = 0;
  RestBreak();
}

void OfferDefenseTimeoutOption() {
  const int def = Game.DefenseSide;
  if (!ValidSide(def)) return;
  if (Game.PlayboxState != "OFFENSE" || Game.InjuryTimeout != 0 || Game.ClockStopped == "Y" ||
      Game.TimeoutsLeft[def] <= 0)
    return;
  const int q = Game.GameQuarter;
  // Under 180 seconds in the second period, or from the fourth on, the choice is offered without
  // further conditions; at other times TimeoutWanted must be Y.
  const bool lateInHalf = Game.QuarterSecondsLeft < 180 && (q == 2 || q >= 4);
  if (!lateInHalf && Game.TimeoutWanted[def] != "Y") return;

  // For a human coach this state stays set while the play box waits for the answer; the computer
  // branch puts OFFENSE back itself.
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  if (RTrim(Session.CoachType[def]) == "C") {
    DecideComputerDefenseTimeout();
    if (Game.DefenseTimeoutWanted == "Y") TakeDefenseTimeoutAfterPlay();
    Game.PlayboxState = "OFFENSE";
    // The computer has decided: the sequencer that ran this play goes on with the game once
    // the play is wrapped up. Continuing it from here would start the next play before this
    // one's per-play values are reset, and an instant game would play its rest nested here.
    return;
  }
  Engine.SetPlaybox();
}

void TakeDefenseTimeoutAfterPlay() {
  const int def = Game.DefenseSide;
  Game.ClockStopped = "Y";
  UseTimeout(def);
  Game.TimeoutClockPause = 1;
  Game.NoHuddleOn = "N";
  Game.OffenseTempo = 0;
  Game.PlayClockSeconds = 999;

  const std::string text = TimeoutText(def);
  // The history keeps the play's own line while the label shows the timeout, so the narration is
  // not overwritten.
  ShowTimeoutOnLabel(CurrentLineText(), text);

  LogClockEvent().Summary = DefenseTimeoutSummary();

  // Skipped when there is no film record. Period and scores are clamped because they are stored in
  // one byte, where 260 would wrap round to 4.
  if (FilmPlayRecord* film = CurrentFilmRecord()) {
    film->Quarter = static_cast<uint8_t>(std::clamp(Game.GameQuarter, 0, 255));
    film->QuarterSecondsLeft = ToInt16(static_cast<long long>(Game.QuarterSecondsLeft));
    for (int side = 1; side <= GameSideCount; ++side)
      film->Scores[side] = static_cast<uint8_t>(std::clamp(Game.TeamScore[side], 0, 255));
    film->Down = 1;
    film->YardsToGo = 10;
    film->LineCount = 1;
    film->Lines[1] = text;
  }

  RestBreak();
  CurrentGameScreen().RefreshGameScreen();
}

}  // namespace gv
