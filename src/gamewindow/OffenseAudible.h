#pragma once
// The offence's audible window (FbAudible) as plain data and rules: what the quarterback
// reads of the defence, the new plays offered to each of the six skill players, the
// countdown, and the three ways out (a new play, the original call, a timeout). The window
// shows AudibleWindow and passes the user's clicks to these routines; it hides itself once
// AudibleWindow.Visible is false.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

struct AudibleWindowState {
  int32_t AudibleSecondsLeft = 999;  // the countdown; 999 until the window is first set up
  bool Visible = false;              // shown; CloseFbAudible clears it
  bool Continued = false;            // this showing has continued: later clicks do nothing
  std::string Caption;               // "<first> <last> Audible?"
  std::string OriginalPlay;          // "Original Play: <code>-<last name>"
  std::string DefenseText;           // lines separated by a carriage return
  std::string TeamLabel, ClickToCallLabel, QbLabel;
  int32_t OffenseBack = 0, OffenseFore = 0, DefenseBack = 0, DefenseFore = 0;
  OneBased<std::string, 6> PlayerLabels;  // "<position>" CR "<short name>"
  OneBased<std::vector<std::string>, 6> Lists;
  OneBased<int32_t, 6> ListIndex;         // the chosen item of each list, -1 none
  std::string TimeoutCaption = "Timeout";
  bool TimeoutEnabled = true;
  std::string TimeCaption = ":15";
  int32_t TimeBackColor = 0x00FF00;
  bool TimeVisible = true;
  std::string QbPhoto;       // the quarterback's photo ("" the generic picture)
  std::string TeamImage;     // the offence's logo as the game window shows it
  AudibleWindowState();
};
extern AudibleWindowState AudibleWindow;

// The countdown's colours: green above 5 seconds, red at 5 or less.
inline constexpr int32_t AudibleTimeGreen = 0x00FF00;
inline constexpr int32_t AudibleTimeRed = 0x0000FF;

// The position label of lineup slot 1..6 in the audible window ("RB-Wide", "QB-Wide" ...).
std::string AudiblePositionLabel(int slot);
// The new plays offered to a position label.
std::vector<std::string> AudibleItems(const std::string& position);
// The quarterback's coverage read of the defence: the lines of DefenseLabel. Its draws are
// the display's (PresentationRoll): the read tells nothing of the real coverage.
std::string AudibleDefenseRead();

// The window's activation: fills it, plays the alert and starts the countdown at 15.
void SetAudibleBox();
// One second of the countdown (only with the league's audible timer on); at 0 the original
// call goes on.
void AudibleTimerTick();
// A click in list i clears the choice of the five others.
void AudibleListClick(int i);
// A double click on item `row` of list i: the new play is called and the snap goes on.
void AudibleListDoubleClick(int i, int row);
// Goes on with the current call (the countdown, a new play, the Continue button).
void AudibleContinueCommandClicked();
// "Continue With Original Play Call..": the snap goes on with the call as it was made.
void AudibleContinueButtonClick();
// "Timeout (<n> left)": the offence calls time instead of snapping.
void AudibleTimeoutCommandClick();
// Stops the countdown and hides the window.
void CloseFbAudible();

}  // namespace gv
