#pragma once
// The play-calling box between two snaps: which panel the side that must act sees, the
// kicking-game panel's choices, the computer's call for one snap, the buttons of the play
// panels and the poor-play warning. The routines write the game window's controls
// (GameForm) and keep the kicking buttons the snap sequencer reads (GameWindow.SpecialCommand)
// in step with them.
#include <string>

namespace gv {

// Shows the box the current play-box state needs: the defence's timeout option (taken here
// when wanted, then the offence's box), the offence's audible, the offensive or defensive
// panel, or the kicking-game panel with its title, return team and extra buttons.
void SetFbPlayCallingBox();
// Submits the kicking-game panel's choice (SpecialTeamsChoice) or the defence's call: the
// coin toss, the game-day roster choices and "Ready!", or the call through ProcessPlayCall.
// Ignored while the window is busy or while the internet opponent acts.
void FbPlayCallingBoxCommand();
// Lets the computer coach call this one snap for the human side and continues the game.
void ComputerCall();

// ---- Buttons of the play panels ----
void OffenseComputerCommandClick();  // offence "CPU"
void DefenseComputerCommandClick();  // defence "CPU"
void NoPlayCommandClick();           // "No Play": asks first when the offence trails
void PuntCommandClick();             // "PT": refused with a beep in overtime when trailing
void FgCommandClick();               // field goal: refused in overtime when trailing by more than 3
void XPlayBoxCommandClick();         // "X" of the play list box

// ---- Pieces the box is made of ----
// The kicking-game button number an offence's special-teams choice n is sent as.
int RenumberedSpecialTeamsChoice(int n);
// A kickoff returner's line of the return team: "  Deep - " (first) or " Short - ", the
// last name in 12 characters, the return average and the longest return or touchdowns.
std::string KickReturnerLine(int returner, const std::string& lastName, int returns, int yards, int longest,
                             int touchdowns);
// "<location>: <n> Players (Max <limit>)" for a side's game-day roster, after counting it.
std::string GameDayRosterTitle(int side);
// Whether a poor play call stands: on fourth down, for a play other than a punt, a fake or a
// field goal with more than 30 seconds left or more than 9 yards to go, and for a punt
// inside the opponent's 21, the offence is asked (unless it said not to ask again, or while
// the play clock is shown). False when the call is to be dropped.
bool PoorPlayCallConfirmed();

// ---- The poor-play warning window ("Poor Play Choice?") ----
// Its activation: PlayCallBoxOpen 0; returns the question about OffensePlayCall.
std::string ActivatePoorCallWarning();
// "Yes, Call This Play" (6) and "No! Do Not Call This Play" (7): the answer is kept in
// MessageBoxAnswer.
void AnswerPoorCallWarning(int answer);
// "Don't ask me again this game." ticked: the offence is not warned again this game.
void PoorCallWarningDontAskAgain(bool ticked);

}  // namespace gv

namespace gv::playbox {

// The kicking-game button k on the window, and the sequencer's copy, written together.
void SetSpecialCommandCaption(int k, const std::string& caption);
void SetSpecialCommandVisible(int k, bool visible);
// Copies the buttons the sequencer set up into the window's controls.
void CopySpecialCommandsToForm();
// The title of the kicking-game panel, on the window and in the sequencer's copy.
void SetSpecialTeamsTitle(const std::string& title);

// Rebuilds the kicking-game panel for the current state (the box's last step).
void ShowSpecialTeamsPanel();

}  // namespace gv::playbox
