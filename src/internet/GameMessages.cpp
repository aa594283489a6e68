/*
 * Routes the messages of an internet game by their kind: one receiver serves the hosting side, the
 * other the client. On the host a message passes the active and set-up flags, then counts either
 * as the answer to an open window or as a call. A call must fit the play-box state and the
 * client's side; its data is copied into the game state, a play routine may run, and the play box
 * moves to the next state. On the client the message data goes into the shared Game, League and
 * window states, and decision windows open. Host steps are counted so that a nested call is
 * refused, and client messages can queue while the play video runs.
 */
#include "internet/GameMessages.h"

#include <cstdlib>
#include <utility>

#include "coaching/DefenseCoach.h"
#include "coaching/KickingCalls.h"
#include "coaching/SnapSequencer.h"
#include "session/DisplayState.h"
#include "display/GameScreenRefresh.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/ScrimmagePlay.h"
#include "engine/SnapHelpers.h"
#include "engine/specialteams/ExtraPointPlay.h"
#include "engine/specialteams/FieldGoalPlay.h"
#include "engine/specialteams/KickoffPlay.h"
#include "engine/specialteams/PuntPlay.h"
#include "engine/CoverageMatchups.h"
#include "session/GameFormModel.h"
#include "session/DecisionWindows.h"
#include "session/GameScreen.h"
#include "session/InternetLink.h"
#include "internet/Chat.h"
#include "internet/GameSetupTransfer.h"
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "internet/LineupMessage.h"
#include "internet/PlayByPlayMessage.h"
#include "internet/PlayUpdates.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "narration/NarrationLines.h"
#include "narration/PlayPresentation.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/GameDone.h"
#include "stats/StarPlayerNotes.h"

namespace gv {

namespace {

GameState& G() { return Game; }

// ---- Guards ----

// Steps of the game the host's receiver is running itself (a play, the sequencer): a nested
// pass during them takes no call.
int g_hostStepDepth = 0;
// Counts one step for as long as the object lives, so early returns and exceptions take the count
// back too. A counter lets steps nest: with two open, the end of the inner one leaves 1 and
// HostBusy still answers true. Copying is deleted because a copy would count down at its end
// without ever having counted up.
struct HostStep {
  HostStep() { ++g_hostStepDepth; }
  ~HostStep() { --g_hostStepDepth; }
  HostStep(const HostStep&) = delete;
  HostStep& operator=(const HostStep&) = delete;
};

// A play, its presentation or a wait for the peer is under way at the host.
bool HostBusy() {
  return g_hostStepDepth > 0 || InternetSession.WaitDepth > 0 || PlayPresentation.Presenting;
}

// The game-over window of the client is open (a nested GAMEDONE opens no second one).
bool g_gameDoneShowing = false;

// Set while ReleaseHeldPeerMessages empties the queue, so that a nested call returns at once
// instead of taking messages away from the outer loop.
bool g_releasing = false;

// Returns void on purpose of use: a void handler can write "return Drop(kind);" and leave in one
// statement.
void Drop(const std::string& kind) { NoteIgnoredMessage(kind); }

// A number written as text at `at` over `width` characters (blanks around it allowed);
// `ok` false when it is not a whole number.
int NumberAt(const std::string& m, std::size_t at, std::size_t width, bool& ok) {
  ok = false;
  // The length is tested before the text is cut, so a message that ends inside the field gives 0
  // with `ok` still false.
  if (m.size() < at + width) return 0;
  // Blanks go before the digit test: " 45" reads as 45, while "-5", "4.5" and "4 5" fail. A result
  // is therefore never negative, and callers that accept 0 need to test only the upper end.
  const std::string t = Trim(m.substr(at, width));
  if (t.empty()) return 0;
  for (char c : t)
    if (c < '0' || c > '9') return 0;
  ok = true;
  return std::atoi(t.c_str());
}

// The lower bound matters: ActingSideOf gives 0 for a state without an acting side, and that must
// not match a client side that is itself still 0.
bool ClientSide(int side) { return side >= 1 && side == G().InternetClientTeamSide; }
bool ClientsTurn() { return ClientSide(ActingSideOf(G().PlayboxState)); }

void Sound() {
  if (ProgramSettings.InternetPlayCalledSound != 0) PlaySessionSound("GRV Notification.wav");
}

void RefreshAndRedraw() {
  CurrentGameUi().RedrawField();
  RefreshGameScreen();
}

// ---- Host: the calls ----

bool OffenseCallOpen() {
  // EXTRAPOINT is in the list because the offence may answer the kick decision with a two-point
  // call; HostOffenseCall then changes the state.
  const std::string& s = G().PlayboxState;
  return IsOneOf(s, {"OFFENSE", "OFFENSE-AUDIBLE", "EXTRAPOINTOFFENSE", "EXTRAPOINT"}) && ClientSide(G().OffenseSide);
}

void HostOffenseCall(const std::string& kind, const std::string& m) {
  GameState& g = G();
  // The copy touches neither the play box nor the spot, so a call out of range is dropped
  // before anything changes.
  if (!CopyPeerCall(kind, m)) return Drop(kind);
  HostStep step;
  // An EXTRAPOINTOFFENSE call that arrives in state EXTRAPOINT turns the kick into a two-point try
  // with 2 yards to the goal.
  if (kind == "EXTRAPOINTOFFENSE" || g.PlayboxState == "EXTRAPOINT" || g.PlayboxState == "EXTRAPOINTOFFENSE") {
    g.PlayboxState = "EXTRAPOINTOFFENSE";
    g.YardsToGoal = 2;
    RefreshAndRedraw();
  }
  RefreshAndRedraw();
  // Read before the state is overwritten with the kind: an audible comes in under an ordinary kind
  // such as OFFENSE, and only the play box tells the two apart.
  const bool audible = g.PlayboxState == "OFFENSE-AUDIBLE";
  if (!audible) {
    g.PlayboxState = kind;
    Sound();
  }
  if (g.PlayboxState == "OFFENSE") {
    g.DefenseCallStarted = 0;
    // A call by the offence runs no play yet; it hands the turn to the other side. A field goal
    // call goes to FIELDGOALRETURN, any other call to DEFENSE.
    if (g.OffensePlayCall == "FG" || g.OffensePlayCall == "FIELDGOAL") {
      g.PlayboxState = "FIELDGOALRETURN";
    } else {
      g.TryChoice.clear();
      g.PlayboxState = "DEFENSE";
    }
    SetPlaybox();
  } else if (g.PlayboxState == "EXTRAPOINTOFFENSE") {
    g.TryChoice = "TRYTWO";
    g.PlayboxState = "EXTRAPOINTDEFENSE";
    SetPlaybox();
  } else if (g.PlayboxState == "OFFENSE-AUDIBLE") {
    if (g.DefenseAudiblePending == 1) {
      g.DefenseAudiblePending = 0;
      OpenWindowByName("FbAudibleDefense");
    }
    // With defensive audibles switched off the play runs at once. With them on, this function
    // leaves the play box at OFFENSE-AUDIBLE and runs nothing.
    if (LeagueRules.DefensiveAudibles == 0) {
      RunScrimmagePlay();
      SetPlaybox();
    }
  }
}

bool DefenseCallOpen() {
  GameState& g = G();
  // The client's defensive audible while the host waits for it.
  if (g.WaitingForDefenseAudible == 1) return ClientSide(g.DefenseSide);
  return IsOneOf(g.PlayboxState, {"DEFENSE", "EXTRAPOINTDEFENSE"}) && ClientSide(g.DefenseSide);
}

// Copies the client's defence and then settles whether the offence gets an audible before the
// snap. It ends in one of three ways: back to a wait for the defensive audible, at OFFENSE-AUDIBLE
// with no play run, or on through the play branch and SetPlaybox.
void HostDefenseCall(const std::string& kind, const std::string& m) {
  GameState& g = G();
  if (!CopyPeerCall(kind, m)) return Drop(kind);
  HostStep step;
  g.PlayboxState = kind;
  AssignCoverageMatchups();
  // The size must be at least 432 for index 431 to exist; a shorter message leaves the blitzers as
  // they are. A byte of 1 has the computer choose blitzers only when BlitzerCount is 0.
  if (g.BlitzerCount == 0 && m.size() > 431 && static_cast<uint8_t>(m[431]) == 1) ChooseComputerBlitzers();
  CurrentGameUi().RedrawField();
  // The waiting flag stays set and no play runs here. The message that follows runs it, so going
  // on would play the same down twice.
  if (g.WaitingForDefenseAudible == 1) return;  // CLIENT-DEFENSE-AUD follows

  const int off = g.OffenseSide;
  // The side is checked first because it indexes AudiblesLeft; an invalid side counts as having no
  // audibles.
  const bool audiblesLeft = snap::ValidSide(off) && g.AudiblesLeft[off] > 0;
  if ((g.PlayboxState == "DEFENSE" && g.AudibleCalled == 0 && audiblesLeft) || g.AudibleCalled == 1) {
    ComputeAudibleChance();
    // A computed chance of 30 with motion becomes 55, and a roll of 55 or less then calls the
    // audible. A chance of 0 gets no motion bonus, and a pending free play sets 100 whatever was
    // computed.
    if (g.MotionCalled == "Y" && g.AudibleChance > 0) g.AudibleChance += 25;
    if (g.FreePlayPending == 1) g.AudibleChance = 100;
    g.AudibleCalled = g.AudibleOptionOn == 1 ? 1 : 0;
    if (!audiblesLeft) {
      g.AudibleCalled = 0;
      g.AudibleChance = 0;
    }
    if (g.AudibleChance >= RandomRoll(100)) g.AudibleCalled = 1;
  }
  // Comes after the roll because it overrides it: either condition cancels the audible, and the
  // code goes on to the play branch.
  if (g.DirectSnapSlot > 0 || g.OffenseAudibleOffered == 1) g.AudibleCalled = 0;
  if (g.AudibleCalled == 1) {
    g.PlayboxState = "OFFENSE-AUDIBLE";
  } else {
    if (g.PlayboxState != "EXTRAPOINTDEFENSE") g.PlayboxState = "DEFENSE";
    if (g.PlayboxState == "DEFENSE") {
      g.TryChoice.clear();
      // PUNTQUICK is tested first and goes to the punt whatever the defence called. For other
      // calls a blank defensive call runs no play, and the play box stays at DEFENSE.
      if (g.OffensePlayCall == "PUNTQUICK")
        RunPuntPlay();
      else if (!Trim(g.DefensiveCall).empty())
        RunScrimmagePlay();
    } else {
      g.TryChoice = "TRYTWO";
      if (!Trim(g.DefensiveCall).empty()) RunExtraPointPlay();
      ResetPlayState();
      g.PlayboxState = "KICKOFF";
    }
  }
  SetPlaybox();
}

void HostKickCall(const std::string& kind, const std::string& m) {
  GameState& g = G();
  HostStep step;
  // The one-point try uses nothing from the message but its kind, so it is handled before the
  // copy. Afterwards the spot is reset to first down, 10 to go and 100 yards to the goal, and a
  // kickoff is next.
  if (kind == "EXTRAPOINT") {
    g.TryChoice = "TRYONE";
    RunExtraPointPlay();
    g.CurrentDown = 1;
    g.YardsToGoal = 100;
    g.YardsToGo = 10;
    g.PlayboxState = "KICKOFF";
    ResetPlayState();
    SetPlaybox();
    SendScoreboard();
    return;
  }
  if (!CopyPeerCall(kind, m)) return Drop(kind);
  // The kicking side's call only passes the turn on; the play runs when the return call arrives.
  // KICKOFF leads to KICKRETURN, PUNT to PUNTRETURN and FIELDGOAL to FIELDGOALRETURN, and each of
  // those answers starts a play routine.
  if (kind == "KICKOFF") {
    // The fourth-and-15 choice is set up by the copy itself.
    if (g.OffensePlayCall != "4THAND15") g.PlayboxState = "KICKRETURN";
  } else if (kind == "KICKRETURN" || kind == "KICKRETURN-2") {
    RunKickoffPlay();
  } else if (kind == "PUNT") {
    Sound();
    g.PlayboxState = "PUNTRETURN";
    CurrentGameUi().RedrawField();
  } else if (kind == "PUNTRETURN" || kind == "PUNTRETURN-2") {
    RunPuntPlay();
  } else if (kind == "FIELDGOAL") {
    Sound();
    g.PlayboxState = "FIELDGOALRETURN";
  } else if (kind == "FIELDGOALRETURN") {
    // A fake is a run or a pass from the kicking formation, so it goes through the scrimmage play
    // and not through the kick.
    if (IsOneOf(g.OffensePlayCall, {"FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER"}))
      RunScrimmagePlay();
    else
      RunFieldGoalPlay();
  }
  SetPlaybox();
}

bool IsKickKind(const std::string& kind) {
  return IsOneOf(kind, {"EXTRAPOINT", "PUNT", "PUNTRETURN", "PUNTRETURN-2", "FIELDGOAL", "FIELDGOALRETURN", "KICKOFF",
                        "KICKRETURN", "KICKRETURN-2"});
}

// Lists the kinds that may reach the lower part of HandleHostDataArrival. A new call must be added
// here as well as to the branches there, or it is dropped before they see it.
bool IsCall(const std::string& kind) {
  return IsKickKind(kind) || IsOneOf(kind, {"OFFENSE", "EXTRAPOINTOFFENSE", "DEFENSE", "EXTRAPOINTDEFENSE", "TIMEOUT",
                                            "RESET-KICKOFF", "RESET-OFFENSE", "CLIENT-ROSTER-READY"});
}

void HostPenalty(const std::string& m) {
  GameState& g = G();
  RefereeWindowState& w = RefereeWindow;
  // Bytes 20, 21 and 22 are read below, hence the minimum of 23. The window must still be open and
  // undecided, and the choice must be the client's.
  if (!w.Visible || w.Decided || !ClientSide(g.PenaltyDecisionSide) || m.size() < 23) {
    Drop("PENALTY");
    return;
  }
  const int kickoffChoice = static_cast<uint8_t>(m[21]);
  const int puntOption = static_cast<uint8_t>(m[22]);
  if (kickoffChoice > 2 || puntOption > 2) {
    Drop("PENALTY");
    return;
  }
  g.KickoffAssessChoice = kickoffChoice;
  g.PuntPenaltyOption = puntOption;
  // Each category reads its own choice: in category 3 a punt option of 2 selects 2 even when the
  // kickoff choice is 1; in category 4 the kickoff choice counts. The selection is set before the
  // accept or decline routine is called.
  if (g.PlayCategory == 3 || g.PlayCategory == 4) {
    const int option = g.PlayCategory == 3 ? puntOption : kickoffChoice;
    w.OptionSelected = option == 1 || option == 2 ? option : 0;
  }
  if (m[20] == 'A')
    CurrentGameScreen().RefereeIntAccept();
  else
    CurrentGameScreen().RefereeIntDecline();
  w.Visible = false;
}

}  // namespace

// Calls from the client are checked against this answer. On a kickoff the kicking team is the
// defence side, so KICKOFF names DefenseSide and KICKRETURN names OffenseSide. A state that is not
// listed gives 0, and ClientsTurn is then false.
int ActingSideOf(const std::string& s) {
  if (IsOneOf(s, {"OFFENSE", "OFFENSE-AUDIBLE", "EXTRAPOINTOFFENSE", "EXTRAPOINT", "FIELDGOAL", "PUNT", "KICKRETURN",
                  "KICKRETURN-2"}))
    return G().OffenseSide;
  if (IsOneOf(s, {"DEFENSE", "EXTRAPOINTDEFENSE", "FIELDGOALDEFENSE", "FIELDGOALRETURN", "PUNTRETURN", "PUNTRETURN-2",
                  "KICKOFF"}))
    return G().DefenseSide;
  if (s == "GAMESTART-1") return 1;
  if (s == "GAMESTART-2") return 2;
  return 0;
}

// The tests are ordered by what the host may be doing. Chat needs no finished set-up.
// Acknowledgements and window answers are taken even while the host is busy, since a running step
// may be waiting for them. Calls come last and need both a free host and the client's turn.
void HandleHostDataArrival(const std::string& kind, const std::string& m) {
  GameState& g = G();
  if (g.InternetHostActive != "Y") return Drop(kind);
  if (kind == "CHAT") {
    const std::string text = RTrim(ReadMessage<ChatMessage>(m).Text);
    // The client's farewell ends internet play here; what else waits stays unread.
    if (text.rfind("Your opponent has disconnected!", 0) == 0) EndInternetPlay(InternetEnd::PeerLost);
    ReceiveChatLine(text);
    return;
  }
  if (g.InternetSetupDone != "Y") return Drop(kind);

  // Acknowledgements and the lineup are taken at any time.
  if (kind == "CLIENT-RECEIVED-PBP") {
    PlayPresentation.PeerReceivedPlayByPlay = 1;
    return;
  }
  if (kind == "CLIENT-VIEWED-PBP") {
    PlayPresentation.PeerViewedPlayByPlay = 1;
    return;
  }
  if (kind == "LINEUP") {
    ReceiveLineup(m);
    return;
  }
  // The host builds no star-player spotlight, so the client's "done" changes nothing.
  if (kind == "CLIENT-DONE-STARPLAY") return;

  // ---- The open decision's answer ----
  if (kind == "CLIENTCOIN-RECEIVE" || kind == "CLIENTCOIN-KICK" || kind == "CLIENTCOIN-DEFER") {
    // The toss window open on the client's choice is what counts: whether the game is under
    // way (a new game's first snap has run by the time the answer comes, and a resumed game is
    // under way from its start) or which quarter it is says nothing about the toss.
    const CoinTossWindowState& w = CoinTossWindow;
    // The answer counts only while the window is open and undecided and the choice is the
    // client's. Answered keeps a repeated message from choosing twice.
    if (!w.Visible || w.Answered || !ClientSide(g.CoinTossChooser)) return Drop(kind);
    CurrentGameScreen().CoinTossPeerChoice(kind == "CLIENTCOIN-RECEIVE" ? CoinTossButton::Receive
                       : kind == "CLIENTCOIN-KICK"  ? CoinTossButton::Kick
                                                    : CoinTossButton::Defer);
    return;
  }
  if (kind == "CLIENT-2ND-KICK" || kind == "CLIENT-2ND-RECEIVE") {
    const SecondHalfWindowState& w = SecondHalfWindow;
    if (!w.Visible || w.Answered || !ClientSide(g.SecondHalfChooser)) return Drop(kind);
    CurrentGameScreen().SecondHalfPeerChoice(kind == "CLIENT-2ND-KICK" ? SecondHalfButton::Kickoff : SecondHalfButton::Receive);
    return;
  }
  if (kind == "DEFENSE-TIMEOUT") {
    if (!CurrentGameScreen().ReceivePeerDefenseTimeout(m)) return Drop(kind);
    // The client's answer decides: the host's own question closes, and so does the client's.
    CurrentGameUi().CloseDefenseTimeoutQuestion();
    SendToPeer(PadField("CLOSE-DEFENSE-TIME", 20));
    return;
  }
  if (kind == "PENALTY") return HostPenalty(m);
  if (kind == "CHALLENGE-YES" || kind == "CHALLENGE-CANCEL") {
    const ChallengeWindowState& w = ChallengeWindow;
    if (!w.Visible || w.Settled || !ClientSide(g.ChallengingSide)) return Drop(kind);
    if (kind == "CHALLENGE-YES")
      CurrentGameScreen().ChallengePeerChallenge();
    else
      CurrentGameScreen().ChallengePeerCancel();
    return;
  }
  if (kind == "CLIENT-DEFENSE-AUD") {
    if (g.WaitingForDefenseAudible != 1 || !ClientSide(g.DefenseSide)) return Drop(kind);
    HostStep step;
    // Cleared before the play runs, so a second copy of this message arriving during the play
    // fails the test above.
    g.WaitingForDefenseAudible = 0;
    RunScrimmagePlay();
    g.AudibleOptionOn = 0;
    g.AudibleCalled = 0;
    g.AudibleChance = 0;
    SetPlaybox();
    return;
  }

  // ---- Calls: only on the client's turn, and not while the host is running a step ----
  if (!IsCall(kind)) return Drop(kind);
  // A host that waits for the defensive audible can itself count as busy. This one kind of answer
  // must pass HostBusy, or the wait would never get the defence it needs.
  const bool audibleAnswer = g.WaitingForDefenseAudible == 1 && (kind == "DEFENSE" || kind == "EXTRAPOINTDEFENSE");
  if (HostBusy() && !audibleAnswer) return Drop(kind);
  if (kind == "CLIENT-ROSTER-READY") {
    // Counted only in the client's own start state.
    if (!IsOneOf(g.PlayboxState, {"GAMESTART-1", "GAMESTART-2"}) || !ClientsTurn()) return Drop(kind);
    HostStep step;
    // ClientsTurn ties each start state to its side: a client on side 1 moves GAMESTART-1 to
    // GAMESTART-2, and a client on side 2 moves GAMESTART-2 to COINTOSS.
    g.PlayboxState = g.PlayboxState == "GAMESTART-1" ? "GAMESTART-2" : "COINTOSS";
    SetPlaybox();
    return;
  }
  if (kind == "OFFENSE" || kind == "EXTRAPOINTOFFENSE") {
    if (!OffenseCallOpen()) return Drop(kind);
    return HostOffenseCall(kind, m);
  }
  if (kind == "DEFENSE" || kind == "EXTRAPOINTDEFENSE") {
    if (!DefenseCallOpen()) return Drop(kind);
    return HostDefenseCall(kind, m);
  }
  if (IsKickKind(kind)) {
    // The offence turns its call into a punt or a field goal in its own window: the host still
    // waits for the offence's call then.
    const bool kickForOffense = (kind == "PUNT" || kind == "FIELDGOAL") && g.PlayboxState == "OFFENSE";
    // A kick call must match the play box exactly, so a PUNTRETURN is refused while the box still
    // says PUNT. The one exception needs the state OFFENSE itself; OFFENSE-AUDIBLE does not
    // qualify.
    if ((kind != g.PlayboxState && !kickForOffense) || !ClientsTurn()) return Drop(kind);
    return HostKickCall(kind, m);
  }
  if (!ClientsTurn()) return Drop(kind);
  if (kind == "TIMEOUT") {
    // ClientsTurn can also be true for a client on defence. The timeout puts the play box back to
    // OFFENSE, so the client must be the offence.
    if (!ClientSide(g.OffenseSide)) return Drop(kind);
    HostStep step;
    CopyPeerCall(kind, m);
    g.PlayboxState = "OFFENSE";
    SetPlaybox();
  } else if (kind == "RESET-KICKOFF") {
    HostStep step;
    g.PlayboxState = "KICKOFF";
    SetPlaybox();
  } else if (kind == "RESET-OFFENSE") {
    OpenWindowByName("FbChangePuntStrategyForm");
  }
}

// ---- Client ----

namespace {

void ShowGameOver() {
  SaveProgramSettings();
  CurrentGameUi().CloseFinishedGame();
  if (Display.SecondWindowShown == 1) {
    if (DisplayHooks.ServeSecondWindow) DisplayHooks.ServeSecondWindow(false);
    Display.SecondWindowShown = 0;
  }
  // A repeated call still closes the second window above; only the game-over form is held back, by
  // the flag and by the visible window.
  if (g_gameDoneShowing || WindowVisible("GAMEDONEFORM")) return;
  g_gameDoneShowing = true;
  CurrentGameDoneWindows().ShowGameDoneForm();
  g_gameDoneShowing = false;
}

void ClientGameDone() {
  GameState& g = G();
  if (g.InternetSetupDone != "Y" || g_gameDoneShowing) return Drop("GAMEDONE");
  // Cleared before any window opens: messages that need a running game, a second GAMEDONE among
  // them, are then dropped while the user reads.
  g.InternetSetupDone = "N";
  InternetSession.ClientGameOpen = false;
  // A game the host's league does not hold is no game of any record: the user hears it with
  // the host's own words before he reads the box.
  if (!g.PeerPostingNote.empty())
    ShowMessage("Your opponent's league did not post this game: it counts in no record.\r\r" + g.PeerPostingNote,
                "End of game", MsgButtons::Ok, MsgIcon::Exclamation);
  ShowGameOver();
  // The peer's data is emptied and the league loaded only after the game-over call has returned,
  // so that window still finds the finished game.
  g.PeerBoxShowsRecords.clear();
  g.PeerBoxHeaderLines.clear();
  g.PeerPostingNote.clear();
  g.PeerFinalQuarter = 0;
  // The client's tables held the host's teams: its own league comes back.
  Session.GameSessionActive = "N";
  LoadLeague();
}

void ClientGameComing(const std::string& m) {
  GameState& g = G();
  // The 20-character kind is cut off here; IntGameSetup puts it back in front. When that function
  // refuses the body, the game window stays closed and the flags below keep their values.
  g.InternetMessage = m.substr(20);
  if (!IntGameSetup(g.InternetMessage)) return;
  InternetSession.ClientGameOpen = true;
  // The host's game is under way, whatever game this program ended last: a local game over
  // before the call would keep the field's picture from loading, and have the game window
  // close without asking (and without telling the host) as from a finished game.
  g.GameOver = "N";
  g.PeerFinalQuarter = 0;
  g.PeerBoxShowsRecords.clear();
  g.PeerBoxHeaderLines.clear();
  g.PeerPostingNote.clear();
  g.ResumedGame = "Y";
  g.GameAbandoned = 0;
  OpenWindowByName("GAMEFORM");
  RefreshGameScreen();
  InternetSession.Client.Visible = false;
  InternetSession.RefreshClientWindow();
  SharedScreen.MessageLabelCaption = " Internet Remote ";
  SharedScreen.MessageLabelVisible = true;
}

void ClientSpecialInjury(const std::string& m) {
  bool slotOk = false, sideOk = false;
  const int slot = NumberAt(m, 20, 3, slotOk);
  const int side = NumberAt(m, 23, 1, sideOk);
  // Both numbers index the tables below, so 0 is refused too. The slot takes three characters and
  // the side one: " 122" means slot 12 of side 2.
  if (!slotOk || !sideOk || slot < 1 || slot > RosterSize || side < 1 || side > 2) return Drop("SPECIAL-INJURY");
  GameState& g = G();
  g.InjuredSlot = slot;
  g.InjuredSide = side;
  League.SlotPlayerStats[GameStatSet][side][slot].GamesOut = 1;
  League.SlotPlayerStats[ReplayStatSet][side][slot].GamesOut = 1;
  League.SlotPlayerIds[side][slot].CurrentInjury = 1;
  g.ScratchIndex = slot;
  League.CurrentPlayerIndex = slot;
  League.CurrentTeamSlot = side;
}

void ClientStarPlayer(const std::string& m) {
  bool indexOk = false, sideOk = false;
  const int index = NumberAt(m, 20, 2, indexOk);
  const int side = NumberAt(m, 22, 2, sideOk);
  // The side takes two characters here, unlike in the injury message: "07 2" means index 7 of side
  // 2.
  if (!indexOk || !sideOk || index < 1 || index > RosterSize || side < 1 || side > 2) return Drop("STAR-PLAYER-DATA");
  G().StarPlayerIndex = index;
  G().StarPlayerSide = side;
  G().StarPlayerNote = Trim(m.substr(m.size() - 100));
  ShowStarPlayerPanel();
}

void ClientCoinTossForm(const std::string& m) {
  bool winnerOk = false, chooserOk = false;
  int winner = NumberAt(m, 20, 1, winnerOk);
  int chooser = NumberAt(m, 21, 1, chooserOk);
  if (!winnerOk || !chooserOk || winner > 2 || chooser > 2) return Drop("COINTOSSFORM");
  GameState& g = G();
  // A 0 in either digit means no usable choice, and both fields then fall to the client's side.
  // With the digits "02" and a client on side 1, winner and chooser both become 1.
  if (winner < 1 || chooser < 1) winner = chooser = g.InternetClientTeamSide;
  g.CoinTossWinner = static_cast<int16_t>(winner);
  g.CoinTossChooser = chooser;
  League.CurrentTeamSlot = chooser;
  LeagueRules.DeferOption = static_cast<uint8_t>(m.size() > 71 && m[71] == '1' ? 1 : 0);
  CoinTossWindow.ReceiveEnabled = CoinTossWindow.KickEnabled = true;
  SecondHalfWindow.ReceiveEnabled = SecondHalfWindow.KickEnabled = true;
  CoinTossWindow.InternetMessageKind = "COINTOSSFORM";
  CurrentGameUi().ShowCoinToss();
}

void ClientServerDeferred() {
  CoinTossWindowState& w = CoinTossWindow;
  const int host = G().InternetHostTeamSide, client = G().InternetClientTeamSide;
  if (!snap::ValidSide(host) || !snap::ValidSide(client)) return Drop("SERVER-DEFERRED");
  w.InternetMessageKind = "SERVER-DEFERRED";
  w.ReceiveEnabled = w.KickEnabled = true;
  w.DeferEnabled = false;
  w.TurnLightRed = false;
  w.CoinLabel = snap::Abbreviation(host) + " deferred. " + snap::Abbreviation(client) + " make choice.";
  const int team = League.SlotTeamNumber[client];
  if (team >= 1 && team <= MaxTeamNumber) {
    w.CoinLabelFore = League.TeamMiscRecords[team].HomeTextColor;
    w.CoinLabelBack = League.TeamMiscRecords[team].HomeBackColor;
  }
}

void ClientSecondHalf(const std::string& m) {
  bool ok = false;
  const int chooser = NumberAt(m, 21, 1, ok);
  if (!ok || chooser < 1 || chooser > 2) return Drop("SECONDHALF");
  G().SecondHalfChooser = static_cast<int16_t>(chooser);
  CurrentGameUi().ShowSecondHalfChoice();
}

void ClientDisplayChallenge(const std::string& m) {
  bool chanceOk = false, sideOk = false;
  const int chance = NumberAt(m, 220, 3, chanceOk);
  const int side = NumberAt(m, 223, 1, sideOk);
  if (!chanceOk || !sideOk || chance > 100 || side < 1 || side > 2) return Drop("DISPLAY-CHALLENGE");
  GameState& g = G();
  ChallengeWindow.Label = RTrim(m.substr(20, 200));
  g.ChallengeSuccessChance = chance;
  g.ChallengingSide = side;
  // The side read at 223 proves a length of at least 224, so this cut cannot start past the end;
  // at exactly 224 it gives an empty text.
  g.BoothReview = m.substr(224, 1);
  ChallengeWindow.Visible = true;
  ChallengeWindow.Settled = false;
  OpenWindowByName("FBReplayChallenge");
  RefreshGameScreen();
}

void ClientChallengeResults(const std::string& m) {
  ChallengeWindowState& w = ChallengeWindow;
  w.Label = Trim(m.substr(20, 150));
  w.LabelBoldRed = true;
  w.CancelEnabled = w.ChallengeEnabled = false;
  w.Visible = false;
  w.Settled = true;
}

// Only these two kinds start a hold. Once one is queued, HandleClientDataArrival holds every later
// kind as well while the video runs, which keeps the order.
bool HeldByVideo(const std::string& kind) { return kind == "DISPLAY-CHALLENGE" || kind == "CHALLENGE-RESULTS"; }

void ClientMessage(const std::string& kind, const std::string& m) {
  GameState& g = G();
  if (kind == "CHAT") return ReceiveChatLine(ReadMessage<ChatMessage>(m).Text);
  // Only a host that accepted this client sends it a game.
  if (g.InternetClientActive != "Y") return Drop(kind);
  if (kind == "GAME-COMING") return ClientGameComing(m);
  // A scheduled game's weather may come ahead of the game itself.
  if (kind == "WEATHER" && g.InternetSetupDone != "Y") return (void)CheckEarlyWeather(m);
  // The rest belongs to a game the host has sent.
  if (g.InternetSetupDone != "Y") return Drop(kind);
  if (kind == "GAMEDONE") return ClientGameDone();
  if (kind == "FINAL-BOX") return (void)IntFinalBox(m);
  if (kind == "UPDATE-LINES") return (void)IntUpdateLines(m);
  if (kind == "METER") {
    ReceiveFatigueMeter(m);
  } else if (kind == "SCOUT") {
    ReceiveScoutData(m);
  } else if (kind == "WEATHER") {
    ReceiveWeather(m);
  } else if (kind == "PLAYBOX") {
    IntSetPlaybox(m);
  } else if (kind == "PLAYBYPLAY") {
    // Emptied first, so a short narration leaves no lines of the previous play behind it.
    for (auto& line : Narration.NarrationLines) line.clear();
    IntGetPBP(m);
  } else if (kind == "SCOREBOARD") {
    INTScoreboardUpdate(m);
  } else if (kind == "UPDATE") {
    IntUpdateStats(m);
  } else if (kind == "UPDATESPECIAL") {
    IntUpdateSpecial(m);
  } else if (kind == "LINEUP") {
    ReceiveLineup(m);
  } else if (kind == "REFEREE") {
    IntReferee(m);
  } else if (kind == "PENALTY") {
    RefereeWindow.Visible = false;
  } else if (kind == "SPECIAL-INJURY") {
    ClientSpecialInjury(m);
  } else if (kind == "STAR-PLAYER-DATA") {
    ClientStarPlayer(m);
  } else if (kind == "DEFENSE-AUDIBLE") {
    if (Session.GameSessionActive == "Y") OpenWindowByName("FbAudibleDefense");
  } else if (kind == "DEFENSE-TIME-OPTION") {
    bool ok = false;
    const int def = NumberAt(m, 20, 1, ok);
    if (!ok || def < 1 || def > 2) return Drop(kind);
    g.DefenseSide = static_cast<uint16_t>(def);
    CurrentGameUi().ShowDefenseTimeoutQuestion();
  } else if (kind == "CLOSE-DEFENSE-TIME") {
    CurrentGameUi().CloseDefenseTimeoutQuestion();
  } else if (kind == "RESET-OFFENSE") {
    OpenWindowByName("FbChangePuntStrategyForm");
  } else if (kind == "COINTOSSFORM") {
    ClientCoinTossForm(m);
  } else if (kind == "SERVER-DEFERRED") {
    ClientServerDeferred();
  } else if (kind == "COINFORMHIDE") {
    CoinTossWindow.Visible = false;
  } else if (kind == "SECONDHALF") {
    ClientSecondHalf(m);
  } else if (kind == "SECONDHALFHIDE") {
    SecondHalfWindow.Visible = false;
  } else if (kind == "DISPLAY-CHALLENGE") {
    ClientDisplayChallenge(m);
  } else if (kind == "CHALLENGE-RESULTS") {
    ClientChallengeResults(m);
  } else if (kind == "REPLAY-NO-CHALLENGE") {
    ChallengeWindow.Visible = false;
    ChallengeWindow.Settled = true;
  } else {
    Drop(kind);
  }
}

}  // namespace

void ReleaseHeldPeerMessages() {
  if (g_releasing) return;
  g_releasing = true;
  // The video is tested again before each message: if it starts while the queue is being worked
  // off, the rest stays held.
  while (!InternetSession.HeldMessages.empty() && Game.VideoRunning != 1) {
    auto [kind, message] = std::move(InternetSession.HeldMessages.front());
    // Taken out of the queue before it is handled, so whatever the handler does to the queue
    // cannot touch the message in hand.
    InternetSession.HeldMessages.pop_front();
    ClientMessage(kind, message);
  }
  g_releasing = false;
}

void HandleClientDataArrival(const std::string& kind, const std::string& m) {
  // While the video runs a challenge message waits, and so does everything behind it.
  if (Game.VideoRunning == 1 && (HeldByVideo(kind) || !InternetSession.HeldMessages.empty())) {
    InternetSession.HeldMessages.emplace_back(kind, m);
    return;
  }
  // Held messages are older than the one that has just arrived, so they are released before it is
  // handled.
  ReleaseHeldPeerMessages();
  ClientMessage(kind, m);
}

}  // namespace gv
