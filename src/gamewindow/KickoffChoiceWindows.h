#pragma once
// The coin-toss window (COINTOSS), the second-half choice window (SECONDHALF) and the
// defence's audible window (FbAudibleDefense) as plain data and rules. Each window shows its
// state and passes the user's presses here; it hides itself once Visible is false. The
// windows answer the questions the game asks (engine/GameUi.h): the button pressed is the
// answer, and the game applies it. Texts are kept as the program keeps its texts (one byte
// a character); the windows convert them for display.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameUi.h"
#include "session/DecisionWindows.h"

namespace gv {

// ---- Coin toss ----
// The weather line: temperature, the degree mark (byte 176), the sky and the wind. "Dome"
// texts are cleared on a copy; the game's texts are left as they are.
std::string CoinTossWeatherLine();
// A team's logo file for the toss window ("" when its name or file does not qualify).
std::string CoinTossLogoPath(int side);
void CoinTossActivate();
void CoinTossReceiveClick();
void CoinTossKickClick();
void CoinTossDeferClick();
void CoinTossContinueClick();
// The internet client's choice on the host ("CLIENTCOIN-RECEIVE", "-KICK", "-DEFER"): counted
// only while the host's window waits for the client's side to choose.
void CoinTossPeerChoice(CoinTossButton button);

// ---- Second half ----
void SecondHalfActivate();
void SecondHalfReceiveClick();
void SecondHalfKickClick();
// The client's second-half choice on the host, counted only from the chooser's side.
void SecondHalfPeerChoice(SecondHalfButton button);

// ---- The defence's audible ----
struct DefenseAudibleWindowState {
  bool Visible = false;
  std::string Caption = "Defensive Audible?";
  std::string TeamLabel, Label1, FrameCaption;
  int32_t LabelFore = 0, LabelBack = 0;
  std::vector<std::string> CallList, DepthList;  // DefenseList(0) and DefenseList(1)
  int32_t CallSelected = 0, DepthSelected = 0;
  bool RemoveBlitz = false, RemoveDoubles = false, RemoveKey = false;  // the checks
  bool RemoveBlitzEnabled = false, RemoveDoublesEnabled = false, RemoveKeyEnabled = false;
  int32_t SecondsLeft = 15;
  std::string TimeCaption = ":15";
  int32_t TimeBackColor = 0x00FF00;
  bool TimeVisible = true;
  bool TimerRunning = false;
  int32_t MessageBoxAnswer = 0;  // the timeout question's answer (6 yes, 7 no)
};
extern DefenseAudibleWindowState DefenseAudibleWindow;

// The calls a defensive call may change to (the current call first).
std::vector<std::string> DefenseAudibleCalls(const std::string& call, int backs);
void DefenseAudibleActivate();
// One second of the countdown; at 0 the window continues by itself.
void DefenseAudibleTimerTick();
// Applies the window's choices and lets the snap go on.
void DefenseAudibleContinueClick();
// The timeout button: a Yes takes the defence's timeout and ends the window, its choices
// unapplied.
void DefenseAudibleTimeoutClick();

}  // namespace gv
