#pragma once
// The short texts that summarise a game while it is played: the box score's highlight
// lines, the 25-character summary of each play in the play log, one line per drive and one
// line per score. Each highlight, drive and scoring line keeps the film record number of its
// play so the film viewer can jump to it.
#include <string>

namespace gv {

// "<quarter><clock right-aligned in 6>" left-aligned in 8, plus a blank: "5  3:05  ".
std::string MakePlayTimeText(int quarter, int quarterSecondsLeft);
// Sets Game.PlayTimeText from the quarter and the quarter clock.
void SetPlayTimeText();

// Adds a highlight line when the play meets one of the user's highlight settings (the caller
// skips touchdowns and safeties). The 51st and later highlights overwrite line 50.
void WriteHighlightLine();

// Writes the play's summary into the current play-log entry (runs and passes; other plays
// keep the entry's text), cut to 25 characters.
void WritePlaySummary();
// Adds "/Pen <yards>(<name>)" to the summary when a penalty was added to the play.
void AppendPenaltyToPlaySummary();

// The drive line of the current drive: opened on the drive's first play (the 51st and later
// drives overwrite line 50), rebuilt on every play, and closed with the drive's clock and
// result whenever DriveResultText is set.
void RebuildDriveLine();
// Closes the current drive line with DriveClockText and DriveResultText.
void CloseDriveLine();

// Opens the next scoring line with `text` (the first score of a game is line 2) and
// returns its number.
int OpenScoringLine(const std::string& text);
// The scoring texts.
std::string RushingTouchdownText(int side, const std::string& runner, int yards);
std::string PassingTouchdownText(int side, const std::string& passer, int yards, const std::string& receiver);
std::string InterceptionReturnText(int side, const std::string& returner, int returnYards);
std::string FumbleReturnText(int side, const std::string& scorer, int returnYards);
// "<visitors right-aligned in 2>-<home>".
std::string ScoreText();
// The safety's line: PlayTimeText, the scoring side, " Safety ", the defender, cut or padded
// to 82 characters, a blank and the score.
void WriteSafetyLine(int scoringSide, const std::string& defender);

}  // namespace gv
