/*
 * Completes a person's call and moves the game on. ProcessPlayCall picks one handler by the
 * play-box state, and the kicking-game handlers turn the pressed button into a call code in the
 * shared Game state. On an internet client a completed kicking or defensive call goes to the host
 * and the handler returns without running the play. Otherwise the handler moves the state to the
 * other side's decision or, once both calls are in, has the Sequencer run the play.
 * Engine.SetPlaybox comes last, after the new state is in place.
 */
#include "coaching/HumanPlayCall.h"

#include <string>

#include "coaching/KickingCalls.h"
#include "coaching/SequencerServices.h"
#include "session/GameScreen.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "coaching/PlayCallingHelpers.h"
#include "session/InternetLink.h"
#include "coaching/PlayCallingServices.h"
#include "league/LeagueRules.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/PlayStatsState.h"
#include "session/PeerMessages.h"

namespace gv {

using namespace playbox;

namespace {

bool CollegeLeague() { return LeagueRules.LeagueType == "C"; }
bool HighSchoolRules() { return LeagueRules.HighSchool != 0; }

// Also places the ball for a two-point try, with 2 and 2, and resets it to 10 and 100 after a
// kicked try.
void FirstDown(int yardsToGo, int yardsToGoal) {
  Game.CurrentDown = 1;
  Game.YardsToGo = static_cast<int16_t>(yardsToGo);
  Game.YardsToGoal = static_cast<int16_t>(yardsToGoal);
}

// After a try: the kickoff, or in college or high-school overtime the next possession at a
// fixed spot (the high-school spot wins when both rules apply).
void KickoffOrOvertimePossession() {
  // Set first, so it stands in regulation and in an overtime played under neither college nor
  // high-school rules.
  Game.PlayboxState = "KICKOFF";
  if (!InOvertime()) return;
  if (CollegeLeague()) {
    Game.PlayboxState = "OFFENSE";
    FirstDown(10, 25);
  }
  if (HighSchoolRules()) {
    Game.PlayboxState = "OFFENSE";
    FirstDown(10, 10);
  }
}

// Clears the defence's extras before a snap the defence did not call (a timeout).
void ClearDefenseExtras() {
  Game.BlitzerCount = 0;
  Game.KeyedRunner = 0;
  Game.DoubledReceivers.Fill(0);
  Game.BlitzFlags.Fill(0);
}

// A defensive timeout called instead of a kicking-game call.
void DefenseTimeoutSnap() {
  // The timeout goes through the scrimmage routine while DefensiveCall still holds its code. The
  // code is cleared afterwards so that the next snap is not taken for another timeout, and the
  // offence gets to call again.
  ClearDefenseExtras();
  Sequencer.RunScrimmagePlay();
  Game.PlayboxState = "OFFENSE";
  Game.DefensiveCall.clear();
  Engine.SetPlaybox();
}

bool DefenseTimeoutCalled() { return Trim(Game.DefensiveCall) == "TIME-DEFENSE"; }

// ---- Entry ----

void ShowInternetCover() {
  SetVisible("HidePicture", true);
  GameWindow.HidePictureVisible = true;
  PlayCalling.DisplayRecentPlaysPanel();
  const GameCode& state = Game.PlayboxState;
  // The label depends on the state as it was before the call is handled, so the cover has to go up
  // before a handler moves PlayboxState on.
  const bool viewingResult =
      InternetClient() && (state == "DEFENSE" || state == "FIELDGOALRETURN" || state == "PUNTRETURN" ||
                           state == "PUNTRETURN-2" || state == "KICKRETURN" || state == "KICKRETURN-2" ||
                           state == "EXTRAPOINTDEFENSE");
  FormControl& label = GameForm.At("HideLabel");
  label.Caption =
      viewingResult ? " Your opponent is viewing the play result.. " : " Your opponent is calling a play.. ";
  label.Left = 45;
  label.Top = 45;
  label.Visible = true;
}

// ---- States ----

void FieldGoalCall() {
  // Choice 5 gives the kick up and returns to the normal offensive call; a client does this
  // locally and sends nothing. A choice outside 1 to 5 keeps the call already recorded and still
  // goes on to the defence.
  const int choice = Game.SpecialTeamsChoice;
  switch (choice) {
    case 1: Game.OffensePlayCall = "FIELDGOAL"; break;
    case 2: Game.OffensePlayCall = "FAKERUN-HOLDER"; break;
    case 3: Game.OffensePlayCall = "FAKERUN-KICKER"; break;
    case 4: Game.OffensePlayCall = "FAKEPASS-HOLDER"; break;
    default: break;
  }
  if (InternetClient() && choice >= 1 && choice <= 4) {
    Game.PlayboxState = "FIELDGOAL";
    CurrentPeerMessages().SendSpecialTeamsPlayCall();
    return;
  }
  Game.PlayboxState = choice == 5 ? "OFFENSE" : "FIELDGOALRETURN";
  Engine.SetPlaybox();
}

// A timeout the defence has called replaces the pressed button. The client sends its call before
// the timeout is acted on, so the timeout snap is not run there. The three fakes are ordinary
// scrimmage plays with the holder or the kicker; every other call runs the field goal routine.
void FieldGoalDefenseCall() {
  switch (Game.SpecialTeamsChoice) {
    case 1: Game.KickDefenseCall = "BLOCK"; break;
    case 2: Game.KickDefenseCall = "WATCHFAKES"; break;
    default: break;
  }
  if (DefenseTimeoutCalled()) Game.KickDefenseCall = "TIME-DEFENSE";
  if (InternetClient()) {
    CurrentPeerMessages().SendSpecialTeamsPlayCall();
    return;
  }
  if (Game.KickDefenseCall == "TIME-DEFENSE") return DefenseTimeoutSnap();
  const std::string call = Trim(Game.OffensePlayCall);
  if (call == "FAKEPASS-HOLDER" || call == "FAKERUN-KICKER" || call == "FAKERUN-HOLDER")
    Sequencer.RunScrimmagePlay();
  else
    Sequencer.RunFieldGoalPlay();
  Engine.SetPlaybox();
}

// Choices 1 to 5 are punts and fakes, and a client sends them to the host. Choice 6 goes back to
// the normal offensive call on either machine. Fakes pass through PUNTRETURN like real punts, so
// the returning side still makes its choice.
void PuntCall() {
  const int choice = Game.SpecialTeamsChoice;
  switch (choice) {
    case 1: Game.OffensePlayCall = "PUNTDEEP"; break;
    case 2: Game.OffensePlayCall = "PUNTSIDELINE"; break;
    case 3: Game.OffensePlayCall = "PUNTPOOCH"; break;
    case 4: Game.OffensePlayCall = "FAKERUN"; break;
    case 5: Game.OffensePlayCall = "FAKEPASS"; break;
    default: break;
  }
  if (InternetClient() && choice >= 1 && choice <= 5) {
    CurrentPeerMessages().SendSpecialTeamsPlayCall();
    return;
  }
  Game.PlayboxState = choice == 6 ? "OFFENSE" : "PUNTRETURN";
  Engine.SetPlaybox();
}

// The two states number their buttons differently: choice 2 is BLOCK before the fake stage and
// FAIRCATCH after it, and the safe return moves from 5 to 4. A changed button order has to be
// matched in the right switch. A defensive timeout is honoured in the first layout alone.
void PuntReturnCall(bool afterFake) {
  const int choice = Game.SpecialTeamsChoice;
  if (!afterFake) {
    switch (choice) {
      case 1: Game.PuntReturnCall = "RETURN"; break;
      case 2: Game.PuntReturnCall = "BLOCK"; break;
      case 3: Game.PuntReturnCall = "LETROLL"; break;
      case 4: Game.PuntReturnCall = "FAIRCATCH"; break;
      case 5:
        Game.PuntReturnCall = "RETURN";
        Game.SafeReturnCall = 1;
        break;
      case 6:
        Game.PuntReturnCall = "RETURN";
        Game.WatchFakePunt = "Y";
        break;
      default: break;
    }
    if (DefenseTimeoutCalled()) Game.PuntReturnCall = "TIME-DEFENSE";
  } else {
    switch (choice) {
      case 1: Game.PuntReturnCall = "RETURN"; break;
      case 2: Game.PuntReturnCall = "FAIRCATCH"; break;
      case 3: Game.PuntReturnCall = "LETROLL"; break;
      case 4:
        Game.PuntReturnCall = "RETURN";
        Game.SafeReturnCall = 1;
        break;
      default: break;
    }
  }
  if (InternetClient()) {
    CurrentPeerMessages().SendSpecialTeamsPlayCall();
    return;
  }
  if (!afterFake && Game.PuntReturnCall == "TIME-DEFENSE") return DefenseTimeoutSnap();
  Sequencer.RunPuntPlay();
  Engine.SetPlaybox();
}

// An answer other than No counts as yes. Yes sets up a first down two yards out in
// EXTRAPOINTOFFENSE; OffenseCall then moves that to EXTRAPOINTDEFENSE, and DefenseCall runs the
// try.
void AskTryForTwo() {
  const MsgAnswer answer = ShowMessage("Try for two?", "Try for two?", MsgButtons::YesNo, MsgIcon::Question);
  if (answer == MsgAnswer::No) {
    Game.PlayboxState = "EXTRAPOINT";
    RefreshGameScreen();
    Engine.SetPlaybox();
    return;
  }
  Game.TryChoice = "TRYTWO";
  Game.PlayboxState = "EXTRAPOINTOFFENSE";
  FirstDown(2, 2);
  RefreshGameScreen();
  Engine.SetPlaybox();
}

void TryCall() {
  int choice = Game.SpecialTeamsChoice;
  // From a side's third overtime possession under college or high-school rules the kick is no
  // longer open: with a count of 3, pressing choice 1 still leads to the two-point question.
  // ValidSide comes before the count because the side is used as its index.
  if (InOvertime() && (CollegeLeague() || HighSchoolRules()) && ValidSide(Game.OffenseSide) &&
      Game.OvertimePossessionCount[Game.OffenseSide] > 2)
    choice = 2;
  if (choice == 1) {
    if (InternetClient()) {
      // The client's kick is the host's to run: it goes over as an EXTRAPOINT kicking call.
      std::string message = CurrentPeerMessages().BuildKickCallMessage();
      // Overwrites exactly the first 20 characters with a field of the same width, so that the
      // rest of the message keeps its positions.
      message.replace(0, 20, PadField("EXTRAPOINT", 20));
      SendToPeer(message);
      return;
    }
    Game.TryChoice = "TRYONE";
    Sequencer.RunExtraPointPlay();
    // Has to come before the next call, which puts the ball on the 25 or the 10 in overtime. In
    // the other order this reset would wipe out that spot.
    FirstDown(10, 100);
    KickoffOrOvertimePossession();
    Engine.SetPlaybox();
  } else if (choice == 2) {
    AskTryForTwo();
  }
}

// The kickoff line the 4th-and-15 option starts from, as yards to the goal.
int FourthAndFifteenSpot() {
  // The distance runs to the far goal line, so a kickoff from the 35 leaves 65 yards; lines not
  // listed follow the same subtraction.
  switch (LeagueRules.KickoffLine) {
    case 30: return 70;
    case 35: return 65;
    case 40: return 60;
    default: return 100 - LeagueRules.KickoffLine;
  }
}

// The defaults are written first, so an unknown choice, or a short kick while its league option is
// off, ends as a plain deep kick. Choices 1 and 2 share the code KICKDEEP and differ in
// KickoffToGoalLine.
void KickoffCall() {
  Game.WatchOnsideKick = "N";
  Game.KickoffToGoalLine = 0;
  Game.OffensePlayCall = "KICKDEEP";
  const bool shortKicks = LeagueRules.KickoffOptionTo5or10 != 0;
  switch (Game.SpecialTeamsChoice) {
    case 1: Game.OffensePlayCall = "KICKDEEP"; break;
    case 2:
      Game.OffensePlayCall = "KICKDEEP";
      Game.KickoffToGoalLine = 1;
      break;
    case 3:
      if (shortKicks) Game.OffensePlayCall = "KICK-5";
      break;
    case 4:
      if (shortKicks) Game.OffensePlayCall = "KICK-10";
      break;
    case 5: Game.OffensePlayCall = "KICKANGLE"; break;
    case 6: Game.OffensePlayCall = "KICKSQUIB"; break;
    case 7: Game.OffensePlayCall = "KICKONSIDE"; break;
    case 8: Game.OffensePlayCall = "4THAND15"; break;
    default: break;
  }
  // The client leaves before the sides are swapped below, so its own sides, down and spot stay as
  // they are after sending.
  if (InternetClient()) {
    CurrentPeerMessages().SendSpecialTeamsPlayCall();
    return;
  }
  if (Game.OffensePlayCall == "4THAND15") {
    // The kicking side keeps the ball at fourth and 15 from its own kickoff line.
    const int kicking = Game.DefenseSide;
    // On a kickoff the receiving side is held as the offence. The kicking side was saved above
    // because this line overwrites it.
    Game.DefenseSide = Game.OffenseSide;
    Game.OffenseSide = static_cast<uint16_t>(kicking);
    Game.PlayboxState = "OFFENSE";
    Game.CurrentDown = 4;
    Game.YardsToGo = 15;
    Game.YardsToGoal = static_cast<int16_t>(FourthAndFifteenSpot());
  } else {
    Game.PlayboxState = "KICKRETURN";
  }
  Engine.SetPlaybox();
}

// The receiving side's kickoff choice: a client sends it to the host; here the kickoff runs.
void SendOrRunKickoff() {
  if (InternetClient()) {
    CurrentPeerMessages().SendSpecialTeamsPlayCall();
    Game.TryChoice.clear();
    return;
  }
  Sequencer.RunKickoffPlay();
  Engine.SetPlaybox();
}

// Choice 1 needs no case, since a normal return is what is left when neither flag is raised. The
// onside watch is reset first so that a Y from an earlier kickoff does not carry over.
void KickReturnCall() {
  Game.WatchOnsideKick = "N";
  switch (Game.SpecialTeamsChoice) {
    case 2: Game.SafeReturnCall = 1; break;
    case 3: Game.WatchOnsideKick = "Y"; break;
    default: break;
  }
  SendOrRunKickoff();
}

// Choices 1 and 2 both record R; the safe return differs by its flag alone. The decision is
// cleared first, so a choice outside 1 to 3 leaves it empty instead of repeating the last one.
void KickReturnDecisionCall() {
  Game.KickReturnDecision.clear();
  switch (Game.SpecialTeamsChoice) {
    case 1: Game.KickReturnDecision = "R"; break;
    case 2:
      Game.KickReturnDecision = "R";
      Game.SafeReturnCall = 1;
      break;
    case 3: Game.KickReturnDecision = "D"; break;
    default: break;
  }
  SendOrRunKickoff();
}

// A timeout needs no answer from the defence, so it runs at once with the defence's call and
// extras emptied. For other calls nothing is run here: the state passes to the defence, and
// DefenseCall runs the play.
void OffenseCall() {
  if (Trim(Game.OffensePlayCall) == "TIME-OFFENSE") {
    Game.DefensiveCall.clear();
    ClearDefenseExtras();
    Sequencer.RunScrimmagePlay();
  } else {
    Game.PlayboxState = Game.PlayboxState == "EXTRAPOINTOFFENSE" ? "EXTRAPOINTDEFENSE" : "DEFENSE";
  }
  Engine.SetPlaybox();
}

// Runs the play once the defence has answered. The quick punt is tested first because the offence
// calls it from a normal formation, so it arrives in a defence state and not in PUNTRETURN.
void DefenseCall() {
  if (Trim(Game.OffensePlayCall) == "PUNTQUICK") {
    Sequencer.RunPuntPlay();
  } else if (Game.PlayboxState == "EXTRAPOINTDEFENSE") {
    // Has to be set before the call is sent or the try is run. The client clears it again after
    // sending, as it does not run the try itself.
    Game.TryChoice = "TRYTWO";
    if (InternetClient()) {
      CurrentPeerMessages().SendDefensePlayCall();
      Game.TryChoice.clear();
      return;
    }
    Sequencer.RunExtraPointPlay();
    KickoffOrOvertimePossession();
  } else {
    if (InternetClient()) {
      CurrentPeerMessages().SendDefensePlayCall();
      return;
    }
    // When an audible is due, the snap is held back and the offence gets another turn.
    // OffenseAudibleOffered makes the same decision answer no while it is set, so the offer does
    // not repeat after the defence's next answer.
    if (DecideAudibleAfterHumanDefense()) {
      Game.OffenseAudibleOffered = 1;
      Game.PlayboxState = "OFFENSE-AUDIBLE";
    } else {
      Game.FieldExpandedForVideo = 0;
      Sequencer.RunScrimmagePlay();
      ResetPlayState();
    }
  }
  Engine.SetPlaybox();
}

// The internet cover is up: the window's control when the window has been built, else the
// core's copy.
bool InternetCoverShown() {
  if (const FormControl* cover = GameForm.Find("HidePicture")) return cover->Visible;
  return GameWindow.HidePictureVisible;
}

}  // namespace

void ProcessPlayCall() {
  // Nor while the last play's replay holds the screen: its pauses let clicks and timers run.
  if (Game.VideoRunning == 1 || CurrentGameScreen().ReplayPlayVideoRunning() || InternetCoverShown()) return;
  Game.PlayAnalysisActive = 0;
  for (const char* frame : {"OffenseFrame", "DefenseFrame", "SpecialTeamsFrame", "ClockRunningTimeoutCommand"})
    SetVisible(frame, false);
  // The cover also acts as a lock: once it is up, the test at the top turns further calls away
  // until it is taken down.
  if (InternetGame()) ShowInternetCover();

  // One handler runs per call, even if it changes the state. A punt call that moves PUNT to
  // PUNTRETURN waits there for the next call. A state not listed here, such as OFFENSE-AUDIBLE,
  // gets no handler.
  const std::string state = Game.PlayboxState;
  if (state == "COINTOSS") {
    Sequencer.TossCoin();
    Sequencer.ResolveCoinTossChoice();
    Game.PlayboxState = "KICKOFF";
  } else if (state == "GAMESTART-1" || state == "GAMESTART-2") {
    SetVisible("SpecialTeamsFrame", true);
  } else if (state == "FIELDGOAL") {
    FieldGoalCall();
  } else if (state == "FIELDGOALRETURN") {
    FieldGoalDefenseCall();
  } else if (state == "PUNT") {
    PuntCall();
  } else if (state == "PUNTRETURN") {
    PuntReturnCall(false);
  } else if (state == "PUNTRETURN-2") {
    PuntReturnCall(true);
  } else if (state == "EXTRAPOINT") {
    TryCall();
  } else if (state == "KICKOFF") {
    KickoffCall();
  } else if (state == "KICKRETURN") {
    KickReturnCall();
  } else if (state == "KICKRETURN-2") {
    KickReturnDecisionCall();
  } else if (state == "OFFENSE" || state == "EXTRAPOINTOFFENSE") {
    OffenseCall();
  } else if (state == "DEFENSE" || state == "EXTRAPOINTDEFENSE" || state == "DEFENSE-AUDIBLE") {
    DefenseCall();
  }
}

}  // namespace gv
