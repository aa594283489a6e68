#pragma once
// Timeouts called by a human side on the game window: the offence's "TO(n)" button with its
// run-off window ("Timeout Options"), the defence's "Timeout" button with its question, the
// "Timeout" beside the play-by-play box, and the defence's timeout question before the
// offence calls ("Defense Call Timeout?"). A called timeout goes through ProcessPlayCall as
// the call "TIME-OFFENSE" or "TIME-DEFENSE"; then the offence calls again. The windows only
// show what these routines return and pass the user's answer back.
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

// ---- The game window's buttons ----
void OffenseTimeoutCommandClick();
void DefenseTimeoutCommandClick();
// Acts as the offence's button in "OFFENSE", as the defence's in "DEFENSE", "PUNTRETURN" and
// "FIELDGOALRETURN"; nothing in any other state.
void ClockRunningTimeoutCommandClick();

// ---- The run-off window ("Timeout Options") ----
// The clock times the offence may call time at, first "now": R = 0..N seconds run off,
// each " m:ss". N is the slowest tempo's pre-snap run-off, at most the quarter's seconds
// less one; late in the second or fourth quarter (and even overtime periods) of a pro
// league the run-off stops at the two-minute mark (at most 35 seconds).
std::vector<std::string> TimeoutRunoffRows();
struct TimeoutMsgboxView {
  std::string TeamLabel;  // the offence's location
  int32_t BackColor = 0, ForeColor = 0;
  std::vector<std::string> Rows;
};
// The window's activation.
TimeoutMsgboxView ActivateTimeoutMsgbox();
// The answers; the window hides after each.
void TimeoutRunoffListClick(int row);  // run off `row` seconds first
void TimeoutCallNowClick();            // 0
void TimeoutCancelClick();             // -99: no timeout

// ---- The defence's timeout question ("Defense Call Timeout?") ----
struct DefenseTimeoutQuestionView {
  std::string Clock;     // the scoreboard's clock
  std::string Question;  // "<location> Call Timeout?" CR "(<n> left)"
  int32_t BackColor = 0, ForeColor = 0;
  bool ButtonsEnabled = true;
  std::string TeamImage;  // the defence's logo on the game window ("" none)
  bool TeamImageVisible = false;
};
DefenseTimeoutQuestionView ActivateDefenseTimeoutQuestion();
// "Timeout" (true) or "No": keeps the answer in DefenseTimeoutWanted. Returns whether the
// window hides now (the internet client waits for the host's reply instead).
bool AnswerDefenseTimeoutQuestion(bool timeout);
// The host's handling of the client's "DEFENSE-TIMEOUT" answer ("Y" or "N" after the 20
// characters of the kind): it counts only while the host asks the client's defence; returns
// whether it counted (the question window then closes).
bool ReceivePeerDefenseTimeout(const std::string& message);

}  // namespace gv
