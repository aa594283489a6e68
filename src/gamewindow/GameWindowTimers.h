#pragma once
// The game window's timers as plain routines: the play clock's tick, the spectator step of a
// computer-only game with its pause button, the blink of the "Clock Running" label and the
// crowd's level. The window drives them with its timers; tests call them directly.
#include <cstdint>
#include <string>

namespace gv {

// The background of "Clock Running" while the game clock runs (green, 0xBBGGRR).
inline constexpr int32_t ClockRunningGreen = 0x00FF00;

// " :06 ": a blank, ":", the seconds as two digits and a blank.
std::string PlayClockCaption(int seconds);

// One second of the play clock (PlayClockLabel); at 0 it calls the waiting side's play.
void PlayClockTick();

// One step of a computer-only game while its spectator button reads "Pause".
void SpectatorTick();
// The spectator button: "Pause" hands both sides to the user, "Continue" back to the
// computer with one step at once.
void SpectatorPauseCommand();
// Whether a computer-only game stands still until the user clicks the spectator button's
// "Continue": from the kickoff after the coin toss, or after a pause, with no window over the
// game. The window makes the button its focused default then, so the wait is in sight and
// Enter moves the game on.
bool SpectatorWaitsForUser();
// Whether the spectator's "Pause" holds a computer-only game: its panel reads "Continue" with
// both sides handed to the user for the hold.
bool SpectatorPauseHolds();
// The "Game Setup" window opened over a game the spectator's "Pause" holds: it is shown the
// game's coaches (the computer's), and the game stays held for "Continue" after it.
void OpenSetupOverSpectatorPause();

// One tick of the "Clock Running" blink; returns the next interval in ms (0: unchanged).
int ClockRunningTick();

// The crowd's level factor from the score and the clock (0.7 quiet).
double CrowdLevelFactor();

// One tick of the crowd ambience: the crowd's loudness from CrowdLevelFactor, an occasional
// home-crowd rally while the visitors have the ball, and the cross-fade that loops the crowd
// sound on the two background players (GameWindow.AmbienceCarrier carries it). Its draws are
// the display's (PresentationRoll).
void AmbienceTick();

}  // namespace gv
