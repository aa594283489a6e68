// The buttons of the play panels ("CPU", "No Play", "PT", the field goal, the play list
// box's "X") and the poor-play warning.
#include "internet/InternetPlay.h"
#include "coaching/SequencerServices.h"
#include "gamewindow/PlayCallingBox.h"
#include "coaching/PlayCallingHelpers.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "coaching/PlayCallingServices.h"
#include "league/LeagueLoad.h"
#include "platform/Services.h"
#include "internet/InternetPlay.h"

namespace gv {

using namespace playbox;

namespace {

// Any answer but No counts as consent, and the raw answer is also left in MessageBoxAnswer.
bool AskYesNo(const std::string& text, const std::string& title) {
  const MsgAnswer answer = ShowMessage(text, title, MsgButtons::YesNo, MsgIcon::Critical);
  LeagueTables.MessageBoxAnswer = static_cast<int>(answer);
  return answer != MsgAnswer::No;
}

// Positive when the offence is behind: 17 for the defence and 14 for the offence gives 3, and a
// tie gives 0.
int Trail() { return snap::DefenseScore() - snap::OffenseScore(); }

// The kicking game's fakes (a fake punt or field goal); a scrimmage "FAKEREVERSE" is a run.
bool IsKickFake(const std::string& call) {
  // rfind with position 0 is a prefix test, so text may follow FAKERUN or FAKEPASS, while FAKE
  // must match whole; that keeps FAKEREVERSE out.
  return call == "FAKE" || call.rfind("FAKERUN", 0) == 0 || call.rfind("FAKEPASS", 0) == 0;
}
bool IsFieldGoalCall(const std::string& call) { return call == "FG" || call == "FIELDGOAL"; }

}  // namespace

void OffenseComputerCommandClick() {
  Game.CpuCallRequested = 1;
  PlayCalling.HideMouseOverBox();
  SetVisible("ComboPassFrame", false);
  GameWindowHooks.HidePlayerCallBox();
  ComputerCall();
  Game.CpuCallRequested = 0;
}

// The user's keys, doubles and blitzers are wiped before ComputerCall, so the computer's choice
// does not start from a half-made human call.
void DefenseComputerCommandClick() {
  Game.CpuCallRequested = 1;
  PlayCalling.HideMouseOverBox();
  SetVisible("MatchupPicture", false);
  Game.KeyedRunner = 0;
  Game.DoubledReceivers.Fill(0);
  Game.BlitzFlags.Fill(0);
  Game.BlitzerCount = 0;
  Game.BlitzListSelected.Fill(0);
  GameForm.At("BlitzList").ListIndex = -1;
  SetVisible("DefenseFrame", false);
  ComputerCall();
  Game.CpuCallRequested = 0;
}

void NoPlayCommandClick() {
  // Answering No returns before OffensePlayCall is touched, so the earlier call stays.
  if (Trail() > 0 && !AskYesNo("Do not call a play? Please confirm.", "No Play Call?")) return;
  Game.OffensePlayCall = "NO-PLAY";
  // The client only sends the call and covers its own box; returning here keeps ProcessPlayCall
  // from running on this side.
  if (InternetClient()) {
    SendOffensePlayCall();
    SetVisible("HidePicture", true);
    GameWindow.HidePictureVisible = true;
    return;
  }
  PlayCalling.ProcessPlayCall();
}

void PuntCommandClick() {
  if (InOvertime() && Trail() > 0) {
    Beep();
    return;
  }
  SetVisible("ComboPassFrame", false);
  GameWindow.CallPickMode = "PLAY";
  PlayCalling.DisplayPuntOptions();
}

void FgCommandClick() {
  if (InternetGame()) {
    ShowInternetTurnStatus();
    if (Game.LocalTurnToAct == "N") return;
  }
  // Three behind is still allowed because a field goal ties the game; four behind is refused.
  if (InOvertime() && Trail() > 3) {
    Beep();
    return;
  }
  SetVisible("ComboPassFrame", false);
  const FormControl* hurry = GameForm.Find("HurryCheck");
  const bool clockRunning = hurry != nullptr && hurry->Enabled;
  const int q = Game.GameQuarter;
  // Asked only while HurryCheck is enabled, in quarter 2 or from quarter 4 on: 20 seconds left
  // asks, 21 does not.
  if (clockRunning && (q == 2 || q > 3) && Game.QuarterSecondsLeft <= 20 &&
      !AskYesNo("You may not have enough time to attempt a Field Goal unless you select Hurry!\r\rAttempt Field Goal?",
                "Attempt Field Goal?"))
    return;
  GameWindow.CallPickMode = "PLAY";
  PlayCalling.DisplayFieldGoalOptions();
}

void XPlayBoxCommandClick() {
  if (Game.PlayboxState == "PUNT") {
    Game.PlayboxState = "OFFENSE";
    RedrawField();
  }
  GameWindowHooks.HidePlayerCallBox();
}

// ---- The poor-play warning ----

bool PoorPlayCallConfirmed() {
  const int off = Game.OffenseSide;
  if (!ValidSide(off) || Game.PoorCallWarningOn[off] == 0 || Game.PlayClockLabelVisible) return true;
  if (Game.CurrentDown != 4) return true;
  const std::string call = Trim(Game.OffensePlayCall);
  // A quick kick is judged as an ordinary play; the punt rule is for the punt unit's kicks.
  const bool unitPunt = call == "PT" || IsOneOf(call, {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH"});
  bool poor = false;
  // A unit punt from 20 yards out is questioned, from 21 it is not. For ordinary plays either
  // condition is enough: with 30 seconds left, 9 yards to go passes and 10 is questioned.
  if (unitPunt)
    poor = Game.YardsToGoal <= 20;
  else if (!IsKickFake(call) && !IsFieldGoalCall(call) && call != "FIELDGOALDEFENSE")
    poor = Game.QuarterSecondsLeft > 30 || Game.YardsToGo > 9;
  if (!poor) return true;
  LeagueTables.MessageBoxAnswer = 6;
  LeagueTables.MessageBoxAnswer = CurrentGameUi().ShowPoorCallWarning();
  // Only 7 drops the call; any other value the window returns lets it stand.
  return LeagueTables.MessageBoxAnswer != 7;
}

std::string ActivatePoorCallWarning() {
  Game.PlayCallBoxOpen = 0;
  return "Are you sure about this play call? " + Game.OffensePlayCall;
}

void AnswerPoorCallWarning(int answer) { LeagueTables.MessageBoxAnswer = answer; }

// Works one way and for the side now on offence: unticking does not turn the warning back on, and
// the other side keeps its own setting.
void PoorCallWarningDontAskAgain(bool ticked) {
  if (ticked && ValidSide(Game.OffenseSide)) Game.PoorCallWarningOn[Game.OffenseSide] = 0;
}

}  // namespace gv
