#pragma once
// The manual-entry panel of the game window: the user types each play's result into it and
// the ordinary play routines then run the play from those entries.
//
// The panel's six control arrays (MECommand, MECombo, MEList, MECheck, METext, MELabel,
// elements 0 to 40) are controls of the game window's control model (GameForm), children of
// MEPicture; the routines here build, read and change them, and the window only paints them
// and hands the user's actions to the element handlers. A selection, check or text that the
// program sets through the Set... calls below raises the element's handler exactly when the
// value changes (a handler that writes its own element runs again for the new value), as the
// user's own input does; nothing relies on a Qt signal for that.
//
// The shared values behind the panel (ManualEntryPlayerSlots, ManualEntryFontSize,
// ManualPenaltyChoice ...) live in ManualEntryState (session/GameWindowState.h), whose
// engine-facing fields are refreshed from the panel before every play routine runs
// (PublishManualEntryPanel).
#include <string>

#include "platform/ControlModel.h"

namespace gv {

// ---- The elements ----
FormControl& MECommand(int i);
FormControl& MECombo(int i);
FormControl& MEList(int i);
FormControl& MECheck(int i);
FormControl& METext(int i);
FormControl& MELabel(int i);
FormControl& MEPicture();

// Pure colours of the model (0xBBGGRR).
inline constexpr int32_t MERed = 0x0000FF;
inline constexpr int32_t MEGreen = 0x00FF00;
inline constexpr int32_t MEWhite = 0xFFFFFF;
inline constexpr int32_t MEBlack = 0x000000;
inline constexpr int32_t MEYellow = 0x00FFFF;
inline constexpr int32_t MELightYellow = 0xC0FFFF;  // red 255, green 255, blue 192

// The text a list shows for its chosen item ("" with none chosen), and a combo's text.
std::string MEListText(int i);
std::string MEComboText(int i);
// The number a text starts with (0 when none).
double MEValue(const std::string& text);

// ---- Changes that raise the element's handler when the value changes ----
void SetMEListIndex(int i, int index);
void SetMEComboIndex(int i, int index);
void SetMEText(int i, const std::string& text);
// The user clicks a check box: its check mark flips and MECheck_Click runs.
void ClickMECheck(int i);

// ---- The element handlers (by index) ----
void MECommand_Click(int index);
void MEList_Click(int index);
void MECombo_Click(int index);
void METext_Change(int index);
void MECheck_Click(int index);

// ---- The panel's routines ----
// Rebuilds the panel for the situation on the field (also the "R" button).
void ResetManualEntryBox();
// Clears elements 0 to 33 and lays out "GO", "R", "X", "E".
void ClearManualEntryBox();
void BuildManualTimeoutSection();
void BuildManualFumbleSection();
void FillManualAnyPlayerList();
void BuildManualPreGameSection();
void BuildManualKickoffSection();
void BuildManualOnsideRecoverySection();
void BuildManualExtraPointSection();
void BuildManualOffenseSection();
void BuildManualResultSection();
void BuildManualPassSection();
void FillManualPlayerLists();
void BuildManualDefenseSection();
void BuildManualPuntSection();
void SelectManualBlockedKick();
void BuildManualPenaltySection();
void FillManualPenaltyPlayerList();
// Re-checks the entries and colours "GO" green when they describe a whole play.
void UpdateManualEntryReadiness();
// Runs the entered play (the handler of a green "GO").
void RunManualEntryPlay();
// Replaces the play's narration lines with the account of what was entered.
void BuildManualEntryPlayText();

// Copies what the play routines read of the panel into ManualEntryState and the game state.
void PublishManualEntryPanel();

// Sets the mode from the options menu's item 6 as the user chose it: on turns both coaches
// human; then the game screen is set up again and the sequencer runs.
void ToggleManualEntryMode();

}  // namespace gv
