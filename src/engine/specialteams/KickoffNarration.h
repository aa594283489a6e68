#pragma once
// The kickoff's own lines: the kick, where it lands and who fields it, the end-zone
// decision, onside kicks, the two-minute warning and a safety, each chosen among fixed
// variants with RandomRoll(10) and written to the play's narration lines. The play-by-play
// builder tells the run-back afterwards.
//
// Yard numbers: `depth` is how deep in the end zone the ball was caught (catch spot - 100),
// `yardLine` the receiving team's yard line of the catch (100 - catch spot).
#include <string>

namespace gv {

// ---- Phrase pickers (each returns its text) ----
std::string PickLineDriveKickPhrase();
std::string PickSidelineKickPhrase();
std::string PickVeryDeepKickPhrase();
std::string PickHighKickPhrase();
std::string PickLowKickPhrase();
std::string PickDeepKickPhrase();
// "it bounces at the N": where the ball first hits the ground, never nearer the receiving
// goal line than the 5.
std::string DescribeKickoffBounce();

// ---- Line codes ----
// Every line code 1..capacity becomes 1 (a line about the kicking team).
void MarkAllLinesKickingTeam();
// Codes after the current line (or from it on, with fromCurrent) become 0 (plain lines).
void MarkLinesPlainAfterCurrent(bool fromCurrent = false);

// ---- The steps of the kick, in the order the play tells them ----
void TellWatchForOnside();
void TellKick(const std::string& kicker);
void TellSquib();
void TellPause();  // ".." before a deep or angle kick (not in short play-by-play)
void TellOutOfBounds();
void TellKickingAway(const std::string& returner1);
void TellEndZoneCatch(const std::string& returner, int depth);
// Replaces the last line with the bounce; may add "it rolls into the end zone" (true then).
bool TellRollIntoEndZone(const std::string& returner, int depth);
void TellAskReturn();
void TellDownIt(bool highSchool);
void TellBringOut(int catchSpot);
void TellGoalLineCatch(const std::string& returner);
void TellShortKick(bool bounced, int returnYards);
void TellFieldCatch(const std::string& returner, int yardLine, bool bounced);
void TellRunningCatch(const std::string& returner, int yardLine);
// The muff line pair when the draws call for it; true when told.
bool TellMuff(int realFumbles);
// A squib that rolls to the returner (true when told: the ball bounced).
bool TellSquibRoll(const std::string& returner, int yardLine, int catchSpot);
void TellPitch(const std::string& returner);
void TellThroughEndZone();
// The onside kick's two opening texts, drawn before the recovery is decided.
struct OnsideTexts {
  std::string Opening;
  std::string Scramble;
};
OnsideTexts DrawOnsideTexts(bool watched);
void TellOnsideReceivingRecovery(const OnsideTexts& texts, int kickLength, const std::string& kicker,
                                 const std::string& recoverer);
void TellOnsideKickingRecovery(const OnsideTexts& texts, const std::string& recoverer,
                               const std::string& kickingLocation);
void TellTwoMinuteWarning();
void TellSafety(const std::string& tacklerShortName);

}  // namespace gv
