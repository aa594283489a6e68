#include "gamewindow/PlayCallingBox.h"

#include <algorithm>

#include "coaching/DefenseCoach.h"
#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/PlayLog.h"
#include "gamewindow/OffenseAudible.h"
#include "coaching/PlayCallingHelpers.h"
#include "coaching/PlayCallingServices.h"
#include "internet/InternetSession.h"
#include "league/LeagueRules.h"
#include "platform/WindowOpener.h"
#include "narration/NarrationLines.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "internet/InternetPlay.h"

namespace gv {

using namespace playbox;

namespace {

// ---- The defence's timeout option ----

void AskHumanDefenseForTimeout(int def) {
  if (InternetHost()) SendToPeer("DEFENSE-TIME-OPTION " + std::to_string(def));
  if (Session.ComputerCoachesBothDefenses == "Y") {
    Game.DefenseTimeoutWanted = "N";
    DecideComputerDefenseTimeout();
    Game.DefenseTimeoutWanted = Game.TimeoutWanted[def];
    return;
  }
  if (WindowVisible("FBDefenseTimeoutQuestion")) return;
  // Only this question's answer may take the timeout: an answer left from an earlier snap,
  // or a window closed without one, takes none.
  Game.DefenseTimeoutWanted = CurrentGameUi().ShowDefenseTimeoutQuestion() ? "Y" : "N";
}

// The narration line of the timeout: kept with the play for its review and, shown, painted
// at once on its play-by-play label.
void ShowDefenseTimeoutLine(const std::string& text) {
  if (Narration.NarrationLineCount < 1) Narration.NarrationLineCount = 1;
  const int line = std::min<int>(Narration.NarrationLineCount, NarrationLineCapacity);
  Narration.NarrationLines[line] = text;
  Game.NarrationHistory.Keep({Game.PlayCount, line}, text);
  if (!Shown()) return;
  FormControl& label = GameForm.At("PbpLabel", line);
  label.Caption = text + " ";
  label.ForeColor = 0xFFFFFF;
  label.BackColor = 0x000000;
  label.Visible = true;
  CurrentGameUi().ShowTimeoutLabel(line, text + " ");
}

void TakeDefenseTimeoutAtTheBox(int def) {
  Game.ClockStopped = "Y";
  Game.TimeoutsLeft[def] -= 1;
  Game.FatigueBreakUpdate = 1;
  Engine.UpdateFatigueMeters();
  Game.FatigueBreakUpdate = 0;
  Game.TimeoutClockPause = 1;
  Game.TimeoutJustCalled[def] = 1;
  Game.NoHuddleOn = "N";
  Game.OffenseTempo = 0;
  Game.PlayClockSeconds = 999;

  ShowDefenseTimeoutLine(" " + snap::Location(def) + " calls time," +
                         std::to_string(Game.TimeoutsLeft[def]) + " remaining");

  AddPlayLogEntry();
  BoxTextLine& entry = CurrentPlayLogEntry();
  entry.Personnel.clear();
  entry.Front.clear();
  entry.Summary = PadField(snap::OffenseTeam().Abbreviation, 3) + " " + snap::Abbreviation(def) + " Timeout";
  RefreshGameScreen();
}

// Returns false when this program shows nothing for the option (the internet client: the
// host drives the question).
bool DefenseTimeoutOption() {
  const int def = Game.DefenseSide;
  if (Coach(def, "H")) {
    if (InternetClient()) return false;
    AskHumanDefenseForTimeout(def);
  }
  // A side with no timeout left cannot be charged one; the offence's box follows anyway.
  if (Game.DefenseTimeoutWanted == "Y" && ValidSide(def) && Game.TimeoutsLeft[def] > 0)
    TakeDefenseTimeoutAtTheBox(def);
  Game.PlayboxState = "OFFENSE";
  return true;
}

// ---- The offence's audible ----

void WaitForClientDefenseAudible() {
  SendToPeer("DEFENSE-AUDIBLE     ");
  Game.PlayboxState = "DEFENSE";
  Game.WaitingForDefenseAudible = 1;
  // The client's answer clears the mark (its calls are taken while the wait lets events run);
  // a lost connection or five minutes end the wait, and the defence keeps its call.
  WaitForPeer([] { return Game.WaitingForDefenseAudible != 1 || !InternetHost(); }, PersonWaitMs);
  Game.WaitingForDefenseAudible = 0;
  Game.AudibleOptionOn = 0;
  Game.AudibleCalled = 0;
  Game.AudibleChance = 0;
  Engine.SetPlaybox();
}

void OffenseAudible() {
  // The defence's audible window comes only once the offence's audible is answered, and it runs
  // the play: the offence's is not offered again. A host who takes over his caller's decisions
  // while his own defence's window is up would otherwise be asked the caller's audible a second
  // time, in a window the play then leaves behind.
  if (WindowVisible("FbAudibleDefense")) return;
  const int off = Game.OffenseSide;
  const bool offered = !Coach(off, "C") && !(InternetGame() && LocalSide() != off);
  const bool defensiveAudibles = LeagueRules.DefensiveAudibles != 0;
  if (defensiveAudibles && InternetHost() && Game.InternetHostTeamSide == Game.DefenseSide)
    Game.DefenseAudiblePending = 1;
  if (offered) {
    Game.OffenseAudibleOffered = 1;
    // Without a window the original call stands and the snap goes on.
    if (Session.GameSessionActive == "Y" && !CurrentGameUi().ShowOffenseAudible()) {
      AudibleWindow.Continued = false;
      AudibleContinueCommandClicked();
    }
    if (InternetHost() && Game.InternetHostTeamSide == off && defensiveAudibles) WaitForClientDefenseAudible();
    return;
  }
  SetVisible("HidePicture", true);
  GameWindow.HidePictureVisible = true;
}

// ---- The defence's panel ----

void PresetDefenseFormationForDrive() {
  const int def = Game.DefenseSide, off = Game.OffenseSide;
  if (!ValidSide(def)) return;
  const TeamGamePlan& plan = SideGamePlan(def);
  Game.DefenseFormation = plan.BaseDefenseFormation;
  if (plan.ApplyOverrideToHumanCoach != 0) {
    const int index = ValidSide(off) ? PlannedFormation(Game.OffenseFormation, off, true) : Game.OffenseFormation;
    Game.OffenseFormationTableIndex = index;
    if (index >= 1 && index <= 13) {
      const int over = plan.FormationOverrides[index];
      if (over >= 1 && over <= 15) Game.DefenseFormation = over;
    }
  }
  League.CurrentTeamSlot = def;
  Sequencer.SubstituteDefenseForSnap();
}

void DefensePanel() {
  if (Game.DrivePlays == 0) PresetDefenseFormationForDrive();
  PlayCalling.DisplayDefensePlayCallingBox();
  if (InternetGame() && LocalSide() == Game.OffenseSide) SetVisible("DefenseFrame", false);
}

// ---- After the panel ----

// A panel is offered only for a call the user can make: the waiting user of an internet game sees
// the cover alone (a calling panel built now is the other side's), and a game that is done has
// nothing left to call.
void ShowTurnToCall() {
  if (InternetGame()) ShowInternetTurnStatus();
  if ((InternetGame() && Game.LocalTurnToAct == "N") || Game.PlayboxState == "GAMEDONE")
    for (const char* frame : {"OffenseFrame", "DefenseFrame", "SpecialTeamsFrame"}) SetVisible(frame, false);
}

void WarnOfFakePunter() {
  if (!Coach(1, "H") || !Coach(2, "H") || !Shown() || Game.PlayboxState != "PUNTRETURN") return;
  const int off = Game.OffenseSide;
  if (!ValidSide(off)) return;
  const int punter = League.Punter[off];
  if (!snap::ValidRosterSlot(punter) || snap::RealLine(off, punter).Punts != 0) return;
  ShowMessage(League.PlayerFirstNames[off][punter] + " " + League.PlayerLastNames[off][punter] +
                  " may be a fake punter!",
              "Warning: Possible Fake Punter!", MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

void SetFbPlayCallingBox() {
  // Two passes at most: the defence's timeout option hands over to the offence's box.
  for (int pass = 0; pass < 2; ++pass) {
    const std::string state = Game.PlayboxState;
    if (Game.WaitingForDefenseAudible == 1 || state == "DEFENSE-AUDIBLE") return;
    SetVisible("OffenseFrame", false);
    SetVisible("DefenseFrame", false);
    if (!IsOneOf(state, {"GAMESTART-1", "GAMESTART-2", "COINTOSS"})) SetVisible("SpecialTeamsFrame", false);

    if (state == "DEFENSE-TIME-OPTION") {
      if (!DefenseTimeoutOption()) return;
      continue;
    }
    if (state == "OFFENSE-AUDIBLE") {
      OffenseAudible();
      return;
    }
    if (state == "OFFENSE" || state == "EXTRAPOINTOFFENSE") {
      PlayCalling.DisplayOffensePlayCallingBox();
      SetVisible("OffenseFrame", Coach(Game.OffenseSide, "H"));
    } else if (state == "DEFENSE" || state == "EXTRAPOINTDEFENSE") {
      DefensePanel();
    } else {
      ShowSpecialTeamsPanel();
    }
    ShowTurnToCall();
    WarnOfFakePunter();
    return;
  }
}

}  // namespace gv
