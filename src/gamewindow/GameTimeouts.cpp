/*
 * Takes a timeout from the button press to the play sequencer, and supplies the two timeout
 * windows with their texts, colours and answers. A press is first checked for state, side and
 * timeouts left, then confirmed by the user, and only then recorded in Game as a call. The
 * internet client sends that call to the host and waits under a cover; otherwise ProcessPlayCall
 * handles it here and the sequencer goes on in "OFFENSE". The windows hand their answers back
 * through Game.TimeoutRunoffSeconds and Game.DefenseTimeoutWanted.
 */
#include "gamewindow/GameTimeouts.h"

#include <algorithm>
#include <cstdio>

#include "coaching/SequencerServices.h"
#include "engine/PlayClock.h"
#include "engine/EngineHooks.h"
#include "coaching/PlayCallingHelpers.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "coaching/PlayCallingServices.h"
#include "league/LeagueLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "internet/InternetPlay.h"

namespace gv {

using namespace playbox;

namespace {

// Gives 0 for a side that is not valid; the two helpers below take that as no team and return an
// empty name or a blank record.
int SideTeam(int side) { return ValidSide(side) ? League.SlotTeamNumber[side] : 0; }

std::string DisplayName(int side) {
  const int team = SideTeam(side);
  return team >= 1 && team <= MaxTeamNumber ? RTrim(LeagueTables.TeamNameList[team]) : "";
}

const TeamMisc& Colours(int side) {
  // Static because the function returns a reference, which must outlive the call.
  static const TeamMisc none{};
  const int team = SideTeam(side);
  return team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team] : none;
}

// An internet user calls time only for the side he coaches.
bool MayCallFor(int side) { return !InternetGame() || LocalSide() == side; }

// Back-to-back and none-left requests are refused with an OK message; true when refused.
bool TimeoutRefused(int side) {
  if (Game.TimeoutJustCalled[side] == 1) {
    ShowMessage("You may not call back-to-back timeouts!", "You may not call back-to-back timeouts!");
    return true;
  }
  if (Game.TimeoutsLeft[side] <= 0) {
    ShowMessage("No timeouts remaining for " + DisplayName(side), "No timeouts remaining!");
    return true;
  }
  return false;
}

// The label and the flag in Game change together: the menu gate reads the flag, so a hidden clock
// no longer blocks a menu in its last seconds.
void HideClocksForTimeout() {
  Game.TimeoutCalledThisSnap = "Y";
  if (PlayCalling.HideMouseOverBox) PlayCalling.HideMouseOverBox();
  GameForm.At("PlayClockLabel").Visible = false;
  Game.PlayClockLabelVisible = false;
}

void ShowCover() {
  SetVisible("HidePicture", true);
  GameWindow.HidePictureVisible = true;
}

void OffenseTimeout() {
  if (GameWindowHooks.HidePlayerCallBox) GameWindowHooks.HidePlayerCallBox();
  const std::string state = Game.PlayboxState;
  if (state != "OFFENSE" && state != "DEFENSE") return;
  const int side = state == "OFFENSE" ? Game.OffenseSide : Game.DefenseSide;
  if (!ValidSide(side) || !MayCallFor(side) || TimeoutRefused(side)) return;
  // Asked only after every refusal, and before anything is marked as called: a cancel (-99) leaves
  // here with no timeout recorded.
  const int runoff = CurrentGameUi().ShowTimeoutRunoff();
  Game.TimeoutRunoffSeconds = runoff;
  if (runoff == -99) return;
  Game.TimeoutJustCalled[side] = 1;
  Game.TimeoutClockPause = 1;
  Game.OffensePlayCall = "TIME-OFFENSE";
  HideClocksForTimeout();
  // The client stops here: the host works the call out, so the client neither processes it nor
  // moves the state on.
  if (InternetClient()) {
    SetVisible("ClockRunningTimeoutCommand", false);
    GameForm.At("OffenseTimeoutCommand").Enabled = false;
    ShowCover();
    SendOffensePlayCall();
    return;
  }
  PlayCalling.ProcessPlayCall();
  Game.NoHuddleOn = "N";
  RefreshGameScreen();
  Game.PlayClockSeconds = 999;
  Game.PlayboxState = "OFFENSE";
  Engine.SetPlaybox();
}

void DefenseTimeout() {
  const std::string state = Game.PlayboxState;
  if (!IsOneOf(state, {"OFFENSE", "DEFENSE", "PUNTRETURN", "FIELDGOALRETURN"})) return;
  const int side = state == "OFFENSE" ? Game.OffenseSide : Game.DefenseSide;
  if (!ValidSide(side) || !MayCallFor(side) || TimeoutRefused(side)) return;
  const std::string question =
      DisplayName(side) + " call timeout(" + std::to_string(Game.TimeoutsLeft[side]) + " left)?";
  // Nothing has been changed up to this point, so any answer but Yes leaves the play as it was.
  if (ShowMessage(question, "Timeout?", MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return;
  HideClocksForTimeout();
  Game.DefensiveCall = "TIME-DEFENSE";
  Game.TimeoutClockPause = 1;
  Game.TimeoutJustCalled[side] = 1;
  Game.NoHuddleOn = "N";
  RefreshGameScreen();
  Game.PlayClockSeconds = 999;
  if (InternetClient()) {
    SendDefensePlayCall();
    ShowCover();
    return;
  }
  PlayCalling.ProcessPlayCall();
  // The state is set before the sequencer runs, so that it resumes with the offence calling again.
  Game.PlayboxState = "OFFENSE";
  Engine.SetPlaybox();
}

}  // namespace

void OffenseTimeoutCommandClick() { OffenseTimeout(); }

void DefenseTimeoutCommandClick() { DefenseTimeout(); }

void ClockRunningTimeoutCommandClick() {
  const std::string state = Game.PlayboxState;
  if (state == "OFFENSE") {
    OffenseTimeout();
  } else if (IsOneOf(state, {"DEFENSE", "PUNTRETURN", "FIELDGOALRETURN"})) {
    DefenseTimeout();
  }
}

// ---- The run-off window ----

std::vector<std::string> TimeoutRunoffRows() {
  const int left = Game.QuarterSecondsLeft;
  // One second at least stays on the clock: with 20 left and a run-off of 30 the rows go from "
  // 0:20" to " 0:01". With no time left the limit is -1 and the list is empty.
  int most = std::min(static_cast<int>(Game.PreSnapRunoff[3]), left - 1);
  const int q = Game.GameQuarter;
  const bool secondHalfOfAPair = q >= 2 && q <= 12 && q % 2 == 0;
  // This limit takes the place of the one above. With 130 seconds left it is 10, giving eleven
  // rows from " 2:10" to " 2:00"; with exactly 120 left only " 2:00" is offered.
  if (secondHalfOfAPair && left >= 120 && LeagueRules.HighSchool == 0 && LeagueRules.LeagueType != "C")
    most = std::min(left - 120, 35);
  std::vector<std::string> rows;
  // A row's index is the number of seconds run off, which is why TimeoutRunoffListClick can store
  // the row as it is.
  for (int r = 0; r <= most; ++r) {
    const int t = left - r;
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, "%02d", t % 60);
    rows.push_back(" " + std::to_string(t / 60) + ":" + seconds);
  }
  return rows;
}

TimeoutMsgboxView ActivateTimeoutMsgbox() {
  TimeoutMsgboxView view;
  view.Rows = TimeoutRunoffRows();
  const int off = Game.OffenseSide;
  view.TeamLabel = snap::Location(off);
  view.BackColor = Colours(off).HomeBackColor;
  view.ForeColor = Colours(off).HomeTextColor;
  return view;
}

// A negative row counts as 0, so it can never pass for the cancel value -99.
void TimeoutRunoffListClick(int row) { Game.TimeoutRunoffSeconds = std::max(0, row); }
void TimeoutCallNowClick() { Game.TimeoutRunoffSeconds = 0; }
void TimeoutCancelClick() { Game.TimeoutRunoffSeconds = -99; }

// ---- The defence's question ----

DefenseTimeoutQuestionView ActivateDefenseTimeoutQuestion() {
  DefenseTimeoutQuestionView view;
  const int def = Game.DefenseSide;
  view.Clock = ShownGameClock();
  const int left = ValidSide(def) ? Game.TimeoutsLeft[def] : 0;
  view.Question = snap::Location(def) + " Call Timeout?\r(" + std::to_string(left) + " left)";
  view.BackColor = Colours(def).HomeBackColor;
  view.ForeColor = Colours(def).HomeTextColor;
  // In an internet game only the computer coaching the defence may answer; the other just sees the
  // question.
  view.ButtonsEnabled = !(InternetGame() && LocalSide() != def);
  if (ValidSide(def)) {
    if (const FormControl* image = GameForm.Find("TeamImage", def)) {
      view.TeamImage = image->Picture;
      view.TeamImageVisible = image->Visible;
    }
  }
  return view;
}

// The client's window stays open, as the host decides. A host that answers here tells the client
// to close its question.
bool AnswerDefenseTimeoutQuestion(bool timeout) {
  Game.DefenseTimeoutWanted = timeout ? "Y" : "N";
  if (InternetClient()) {
    SendToPeer(std::string("DEFENSE-TIMEOUT     ") + (timeout ? "Y" : "N"));
    return false;
  }
  if (InternetHost()) SendToPeer("CLOSE-DEFENSE-TIME  ");
  return true;
}

bool ReceivePeerDefenseTimeout(const std::string& message) {
  // The length is checked first because the answer is read at index 20, just behind the padded
  // kind. Any letter other than Y counts as no.
  if (!InternetHost() || message.size() < 21 || message.compare(0, 20, "DEFENSE-TIMEOUT     ") != 0) return false;
  // Only the question the host put to the client's defence takes the client's answer.
  if (Game.PlayboxState != "DEFENSE-TIME-OPTION" || Game.DefenseSide != Game.InternetClientTeamSide ||
      !WindowVisible("FBDefenseTimeoutQuestion"))
    return false;
  Game.DefenseTimeoutWanted = message[20] == 'Y' ? "Y" : "N";
  return true;
}

}  // namespace gv
