#pragma once
// The game set-up window GAMESETUP without its display: what every activation sets, the
// coach and zoom choices, "Ok" (which starts a new game or applies changes to one under
// way, and with no game only saves the preferences) and "Cancel". The window draws from
// GameSetup and the game state and calls these when the user acts.
#include <string>

namespace gv {

// The zoom list: its entries and the code "Ok" stores for entry `entry` (-1 none).
inline constexpr const char* ZoomEntries[20] = {"None",
                                                "Finish Current Drive",
                                                "1st Quarter - 6 Minutes",
                                                "1st Quarter - End",
                                                "2nd Quarter - 6 Minutes",
                                                "2nd Quarter - 3 Minutes",
                                                "2nd Quarter - 2 Minutes",
                                                "2nd Quarter - 1 Minute",
                                                "Half",
                                                "3rd Quarter - 6 Minutes",
                                                "3rd Quarter - End",
                                                "4th Quarter - 6 Minutes",
                                                "4th Quarter - 3 Minutes",
                                                "4th Quarter - 2 Minutes",
                                                "4th Quarter - 1 Minute",
                                                "Inside 50",
                                                "Red Zone",
                                                "Inside 10",
                                                "3rd Down",
                                                "4th Down"};
// The time marks are seconds left in the game, scaled to the league's quarter length
// (quarterMinutes x 60 a quarter); "DRIVE-" with the side on offense; "N" for none.
std::string ZoomCode(int entry, int quarterMinutes, int offenseSide);

// The point-spread caption ("Line: Aville by 3", "Line: Even").
std::string PointSpreadCaption();
// A coach frame's caption: the club's location, after its season year unless the location
// begins with a number.
std::string CoachFrameCaption(int side);

// Every showing of the window (nothing beyond the picture while the highlight settings
// window is on its way back).
void ActivateGameSetup();
// A coach option: `computer` true for "Computer". Unticks both "Computer Coach Both ..."
// checks; they stay enabled only while both coaches are human.
void ChooseCoachOption(int side, bool computer);
// Ticks (or unticks) "Computer Coach Both Offenses" (offense true) or "... Defenses": at
// most one is ticked.
void TickBothCheck(bool offense, bool ticked);
// The game-type options (only shown, never chosen by the user).
void ChooseGameTypeOption(bool league);
// "Ok": the controls are stored and the settings saved when the user changed any of them
// since the window showed them (a showing left without a change writes nothing).
void GameSetupOk();
// The close box: the choices written at once are saved, then every step of "Ok".
void GameSetupClose();
// "Cancel" (and Esc).
void GameSetupCancel();
// "Custom Sounds": the controls are copied into the settings, the window opens, and this
// window is activated afresh from the stored settings when it closes.
void OpenCustomSounds();
// "Highlight Settings": the choices made here survive the trip to that window.
void OpenHighlightSettings();
// Clicking a tab: ChooseSetupTab (engine/GameSetupState.h).
// Choosing a drive in the "Misc" tab's drive list: it becomes the data drive, written to the
// drive file and read back; the data folders are made on it and the recent-league list is
// written to its data tree. Refused during a game.
void ChooseSetupDataDrive(const std::string& drive);

}  // namespace gv
