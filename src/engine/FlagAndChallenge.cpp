/*
 * Places the flag marker within a play's narration and records how a challenge or booth review
 * ended. Both work on the shared Game and Narration state.
 */
#include "engine/FlagAndChallenge.h"

#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/PlayLines.h"
#include "engine/PlayLog.h"
#include "engine/SnapHelpers.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace snap;

namespace {

int RR(int n) { return RandomRoll(n); }

bool IsBigPlay() {
  const bool touchdown = Game.TouchdownScored == "Y";
  const int gain = Game.YardsGained;
  // Dice are drawn only until a test succeeds, so reordering the tests changes the random sequence
  // of the rest of the game.
  if (RR(3) == 1) return true;
  if (touchdown && RR(2) == 1) return true;
  if (touchdown && gain > RR(30) + 20 && RR(2) == 1) return true;
  if (gain > RR(30) + 30 && RR(2) == 1) return true;
  if (-gain >= RR(3) && RR(2) == 1) return true;
  if (Game.PassResult == "K" && RR(2) == 1) return true;
  if (Game.PassResult == "X" && Game.ContestedCatch == 1 && Game.PassDepth >= RR(20) + 20 && RR(2) == 1) return true;
  return false;
}

// Clamped before narrowing to 16 bits; a negative line becomes 0, which means no marker.
void SetFlagLine(int line) { Narration.FlagNarrationLine = static_cast<int16_t>(std::clamp(line, 0, 32767)); }

std::string Points(int side) { return std::to_string(Score(side)); }

}  // namespace

void MarkBigPlayAndFlagLine() {
  if ((IsRun() || IsPass()) && IsBigPlay()) Game.BigPlayMark = 1;

  const int count = Narration.NarrationLineCount;
  PlaceFlagLineNearEnd(RandomRoll);
  if (Game.BigPlayMark == 1) SetFlagLine(count);

  const std::string kind = Trim(Game.PenaltyKindCode);
  if (kind == "ENCROACHMENT") SetFlagLine(std::max(1, Narration.PlayStartLine - 1));
  else if (kind == "INTENTIONAL GROUNDING" || kind == "INTERFERENCE") SetFlagLine(0);
  else if (kind == "FACEMASK TACKLE") SetFlagLine(Game.FacemaskLineIndex);

  if (Game.PenaltyOnPlay == "N" || !Game.TryChoice.empty()) SetFlagLine(0);
}

void PlaceFlagLineNearEnd(int32_t (*roll)(int32_t)) {
  if (Narration.FlagNarrationLine != 0) return;
  int line = Narration.NarrationLineCount - roll(5);
  if (line <= 2) line = roll(3) + 1;
  SetFlagLine(line);
}

void RecordChallengeOutcome() {
  Game.StatCheckChallengeCount += 1;
  const std::string outcome = Game.ChallengeOutcome;
  const bool won = outcome == "WON";
  // Other outcomes have been counted above but change nothing else.
  if (!won && outcome != "LOST") return;
  if (Game.TouchdownScored == "Y")
    Game.DriveResultText = "Touchdown, " + Abbreviation(1) + " " + Points(1) + " " + Abbreviation(2) + " " + Points(2);
  const bool booth = Game.BoothReview == "Y";
  // The drive text is already set at this point; a lost booth review skips only the log and the
  // narration.
  if (!won && booth) return;

  AddPlayLogEntry();
  BoxTextLine& entry = CurrentPlayLogEntry();
  entry.OffenseCall.clear();
  entry.DefenseCall.clear();
  entry.Personnel.clear();
  entry.Front.clear();

  if (won && booth) {
    entry.Summary = PadField(OffenseTeam().Abbreviation, 3) + " Booth Reverses Call";
    AddNarrationLine("Replay Booth Reverses Call", 0);
    return;
  }
  const int challenger = Game.ChallengingSide;
  const std::string text = won ? " Wins Challenge" : " Loses Challenge";
  // With side 1 on offense and side 2 challenging, a win puts side 1 in the leading column and a
  // loss side 2; the text after it names side 2 both times.
  const int teamA = won ? Game.OffenseSide : challenger;
  entry.Summary = PadField(Team(teamA).Abbreviation, 3) + " " + Abbreviation(challenger) + text;
  AddNarrationLine(Location(challenger) + text, 0);
}

}  // namespace gv
