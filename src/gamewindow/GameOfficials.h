#pragma once
// The referee's decision window ("Flag On The Play!") as plain data and rules: what it shows
// of the foul, the announcements it plays, and the answer of the side that may accept or
// decline. The window (REFEREE) shows RefereeWindow and passes the user's presses here; it
// hides itself once RefereeWindow.Visible is false. The announcements and the crowd's
// reaction draw only the display's dice, so a game shown plays as the same game instant.
#include <cstdint>
#include <string>

#include "session/DecisionWindows.h"

namespace gv {

// ---- Texts ----
// "Down: d  To Go: t  Ball On: b  Play Gain: g".
std::string RefereeSituationText();
// The yardage line: " 5 yards  (Spot foul at 12) plus loss of down" ...
std::string RefereeYardageText();
// The signal bank picture for a foul kind ("ImageHolding" ...; "" none).
std::string RefereeSignalPicture(const std::string& kindText, const std::string& foulText);
// The foul's name without its team suffix, by the foul's category ("" when too short).
std::string RefereeFoulBaseName();
// The announcer's call for a base name ("Holding2" ...; "" none). Draws the display's dice.
std::string RefereeFoulCall(const std::string& baseName);
// The crowd's volume for the foul (draws the display's dice once).
int RefereeCrowdVolume();

// ---- The window ----
// Every showing: fills the texts, the options and the buttons, plays the announcements and
// reveals the foul; a computer-only game then presses Accept by itself.
void RefereeActivate();
// The entitled side's answers: Accept (also the timer, "A" and the automatic press) and
// Decline (also "D"). Each hides the window.
void RefereeAccept();
void RefereeDecline();
// A key of the window ("A", "D", or any key for a waiting internet client).
void RefereeKeyPress(char key);
// The 1500 ms timer: presses Accept in a computer-only game.
void RefereeTimerTick();
// The internet peer's answer: counted only while the window waits for the peer's side.
void RefereeIntAccept();
void RefereeIntDecline();
// The close box: refused; a waiting internet client dismisses the window.
void RefereeQueryUnload();
// This user may answer (the decision side is this computer's, or no internet game).
bool RefereeLocalMayDecide();

// ---- Clips ----
// Plays `file` (in the sound folder) on `player` at `volume` and lets events run until it
// ends, fails, or 15 seconds have passed.
void GameOfficialsPlayAndWait(const char* player, const std::string& file, int volume);

}  // namespace gv
