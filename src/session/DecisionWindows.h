#pragma once
// The decision windows of a game as plain data: the referee's window, the coin toss, the
// second-half choice and the replay challenge. Each window shows its state and hides itself
// once Visible is false; the game window's logic (gamewindow/GameOfficials.h,
// KickoffChoiceWindows.h, ReplayChallenge.h) runs their presses, and the internet play reads
// and sets them when the peer answers or the choice moves to the other computer.
#include <cstdint>
#include <string>

#include "engine/GameUi.h"

namespace gv {

// The referee's window ("Flag On The Play!").
struct RefereeWindowState {
  bool Visible = false;     // shown; a decision hides it
  bool Decided = false;     // this showing has its answer: later presses do nothing
  int32_t Answer = 0;       // 1 Accept was pressed, 2 Decline, 0 none (dismissed)
  std::string Caption = "Flag On The Play!";
  std::string Label2, Label3, Label4, SpecialLabel;
  bool Label3Visible = false, Label4Visible = false, SpecialLabelVisible = false;
  std::string EjectedText;  // "EJECTED!" and/or "SUSPENDED!" (lines split by CR)
  bool EjectedVisible = false;
  bool SafetyVisible = false;           // "Safety!"
  bool KickoffNoteVisible = false;      // "This Penalty Will Be Assessed On The Kickoff."
  bool PressAnyKeyVisible = false;      // "Press any key to continue.."
  std::string AcceptCaption = "Accept", DeclineCaption = "Decline";
  bool AcceptVisible = true, DeclineVisible = true;
  bool AcceptCentred = false, DeclineCentred = false;  // the lone "Ok" stands under the note
  bool OptionFrameVisible = false;                     // "Accept Penalty And:"
  std::string Option1Caption = "Re-Kick", Option2Caption = "Assess On Next Play";
  int32_t OptionSelected = 0;  // 0 none, 1, 2
  std::string SignalPicture;   // the signal bank's picture name ("" none)
  bool SignalVisible = false;
  std::string PenaltyPhoto;    // a photo path, or a stock picture name ("DbImage" ...), "" none
  bool PenaltyPhotoVisible = false;
  bool TurnLightVisible = false;
  bool TurnLightRed = false;
  bool TimerEnabled = false;
};
extern RefereeWindowState RefereeWindow;

// The coin-toss window.
struct CoinTossWindowState {
  bool Visible = false;
  std::string Caption = "Gridvane! ZO Daredizo Coin Toss";
  std::string CoinLabel, Label2, WeatherLabel;
  int32_t CoinLabelFore = 0, CoinLabelBack = 0;
  bool ReceiveEnabled = true, KickEnabled = true, DeferEnabled = false, ContinueEnabled = false;
  bool DeferVisible = true;
  bool TurnLightRed = false;
  std::string LogoPath;  // "" hides the logo
  bool Answered = false;
  CoinTossButton Pressed = CoinTossButton::Receive;
  // The kind of the last internet message taken ("SERVER-DEFERRED" keeps the client's screen).
  std::string InternetMessageKind;
};
extern CoinTossWindowState CoinTossWindow;

// The second-half choice window.
struct SecondHalfWindowState {
  bool Visible = false;
  std::string Caption = "Second Half Choice";
  std::string Label1;
  int32_t LabelFore = 0, LabelBack = 0;
  bool ReceiveEnabled = true, KickEnabled = true;
  bool TurnLightRed = false;
  bool Answered = false;
  SecondHalfButton Pressed = SecondHalfButton::Keep;
};
extern SecondHalfWindowState SecondHalfWindow;

// The replay-challenge window.
struct ChallengeWindowState {
  bool Visible = false;
  std::string Caption;
  std::string Label;             // the question, then the result
  bool LabelBoldRed = false;
  std::string PercentLabel;      // "33%"
  bool ChallengeEnabled = true, CancelEnabled = true;
  bool TurnLightRed = false;
  bool Settled = false;          // the outcome of this showing was applied (or cancelled)
  bool Cancelled = false;
};
extern ChallengeWindowState ChallengeWindow;

}  // namespace gv
