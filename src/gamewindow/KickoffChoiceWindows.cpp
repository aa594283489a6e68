/*
 * Runs three windows as plain state: the coin toss, the second half's choice and the defence's
 * answer to a possible audible. An Activate routine fills a window's state, and the click routines
 * change it or close it. For the two choice windows the result lies in Answered and Pressed. In an
 * internet game the host keeps that result: a client's click only sends a message and disables its
 * buttons, and the PeerChoice routines apply such a choice on the host. TurnLightRed marks a
 * choice that belongs to the other computer's user, and the choice buttons then only beep. The
 * audible window instead writes its selections straight into Game and starts the play, or sends
 * them to the host.
 */
#include "gamewindow/KickoffChoiceWindows.h"

#include <algorithm>

#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "gamewindow/DefensePanelEvents.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "coaching/PlayCallingServices.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "internet/InternetPlay.h"

namespace gv {

DefenseAudibleWindowState DefenseAudibleWindow;

namespace {

using snap::OtherSide;
using snap::ValidSide;

bool InternetHost() { return Game.InternetHostActive == "Y"; }
bool InternetClient() { return Game.InternetClientActive == "Y"; }
// The coach type is compared without its trailing blanks, and a side out of range counts as not
// being the computer.
bool Computer(int side) { return ValidSide(side) && RTrim(Session.CoachType[side]) == "C"; }
const TeamMisc* MiscOf(int side) {
  // Null stands for a bad side or a slot whose team number is outside 1..MaxTeamNumber, so callers
  // must test it. Otherwise the pointer leads into League's own records and is not to be freed.
  if (!ValidSide(side)) return nullptr;
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? &League.TeamMiscRecords[team] : nullptr;
}
void Colours(int side, int32_t& fore, int32_t& back) {
  // Without a team record the label falls back to black on white.
  const TeamMisc* m = MiscOf(side);
  fore = m ? static_cast<int32_t>(m->HomeTextColor) : 0;
  back = m ? static_cast<int32_t>(m->HomeBackColor) : 0xFFFFFF;
}
// The light is red while the other computer's user decides for `side`.
bool LightRedFor(int side) {
  // Outside an internet game both halves are false, so the light is never red. With the host on
  // side 2 and the client on side 1, a choice for side 1 is red at the host and open at the
  // client.
  return (InternetHost() && Game.InternetHostTeamSide != side) || (InternetClient() && Game.InternetClientTeamSide != side);
}
// A message kind is sent as a field padded to 20 characters.
void SendKind(const char* kind) { SendToPeer(PadField(kind, 20)); }

// Closes the toss window with an answer. It does not look at the light, so callers must do that
// first where it matters.
void PressCoinToss(CoinTossButton button) {
  CoinTossWindow.Answered = true;
  CoinTossWindow.Pressed = button;
  CoinTossWindow.Visible = false;
}

void HostSendsTossChoice() {
  // Outside the host this does nothing, so the click routines can call it without a test of their
  // own.
  if (!InternetHost()) return;
  CoinTossWindow.Label2 = "Sending coin toss information to client, please wait..";
  // The busy pointer lasts until the function returns, which covers both sends.
  BusyPointerScope busy;
  SendKind("COINFORMHIDE");
  SendPlaybox();
}

}  // namespace

// ---- Coin toss ----

std::string CoinTossWeatherLine() {
  std::string wind = Game.WindText, sky = Game.PrecipitationText;
  // A dome's texts are emptied here, so the sky part stays blank and the wind ends as "No Wind".
  // With 72 degrees, sky "None" and wind "Calm" the line reads 72 and the degree sign, then
  // "Clear" and "No Wind", each set off by five blanks.
  if (wind == "Dome") wind.clear();
  if (sky == "Dome") sky.clear();
  if (UCase(sky) == "NONE") sky = "Clear";
  std::string line = std::to_string(Game.GameTemperature) + "\xB0" + "     " + sky;
  const std::string w = Trim(wind);
  if (w == "Calm" || w == "None" || w == "Dome" || w.empty()) line += "     No Wind";
  else line += "     Wind: " + wind + " mph";
  return Trim(line);
}

std::string CoinTossLogoPath(int side) {
  const TeamMisc* m = MiscOf(side);
  if (m == nullptr) return {};
  const std::string name = Trim(m->LogoImageFile);
  const std::string tail4 = UCase(Right(name, 4));
  const bool picture = tail4 == ".JPG" || tail4 == ".BMP" || tail4 == ".GIF" || tail4 == ".WMF" || UCase(Right(name, 5)) == ".JPEG";
  // A logo name is a file of the logo folder, never a path elsewhere.
  const bool plain = name.find('\\') == std::string::npos && name.find('/') == std::string::npos &&
                     name.find(':') == std::string::npos && name.find("..") == std::string::npos;
  // Six characters is the shortest name accepted, such as "ab.jpg"; "a.jpg" is refused although
  // its ending fits.
  if (!picture || name.size() < 6 || !plain) return {};
  const std::string path = Folders.TeamLogoFolder + name;
  // A file shorter than 50 bytes gives an empty path, just like a refused name.
  return FileLength(path) >= 50 ? path : std::string();
}

void CoinTossActivate() {
  CoinTossWindowState& w = CoinTossWindow;
  w.Visible = true;
  w.WeatherLabel = CoinTossWeatherLine();
  // After the host's deferral message the window is shown with fresh weather only, and the rest of
  // its state is kept.
  if (Trim(CoinTossWindow.InternetMessageKind) == "SERVER-DEFERRED") return;
  GameWindow.CoinTossDone = 1;
  // A second activation must not wipe a choice in progress, so the setup runs once per toss. A
  // client passes this test and is set up each time.
  if (Game.CoinTossStarted == 1 && !InternetClient()) return;
  Game.CoinTossStarted = 1;
  w.Answered = false;
  w.Label2.clear();
  w.TurnLightRed = LightRedFor(Game.CoinTossWinner);
  w.ReceiveEnabled = w.KickEnabled = true;
  w.ContinueEnabled = false;
  w.DeferEnabled = LeagueRules.DeferOption != 0;
  w.DeferVisible = true;
  const int chooser = Game.CoinTossChooser;
  League.CurrentTeamSlot = chooser;
  int shown = chooser;
  w.CoinLabel = snap::Location(chooser) + " won the toss.";
  // A computer chooser leaves the user no choice of its own. If it has deferred, the other side's
  // buttons open and the label, colours and logo follow that side: chooser 1 gives shown 2. If
  // not, it takes the ball and only Continue stays enabled.
  if (Computer(chooser)) {
    if (Game.TossWinnerDeferred == 1) {
      shown = OtherSide(chooser);
      League.CurrentTeamSlot = shown;
      w.CoinLabel = snap::Location(chooser) + " won the toss and elected to defer. " + snap::Location(shown) +
                    " make first half choice.";
      w.ContinueEnabled = false;
      w.ReceiveEnabled = w.KickEnabled = true;
    } else {
      w.CoinLabel = snap::Location(chooser) + " won the toss and will receive.";
      w.ContinueEnabled = true;
      w.ReceiveEnabled = w.KickEnabled = false;
    }
    w.DeferEnabled = false;
  }
  // While the other computer's user chooses, this window's choices cannot act (a press would
  // only beep), and they rest as such.
  if (w.TurnLightRed) w.ReceiveEnabled = w.KickEnabled = w.DeferEnabled = false;
  Colours(shown, w.CoinLabelFore, w.CoinLabelBack);
  w.Caption = snap::Location(1) + " @ " + snap::Location(2);
  w.LogoPath = CoinTossLogoPath(shown);
}

void CoinTossReceiveClick() {
  CoinTossWindowState& w = CoinTossWindow;
  if (w.TurnLightRed) {
    Beep();
    return;
  }
  // The client's window stays unanswered here; its choice takes effect at the host through
  // CoinTossPeerChoice.
  if (InternetClient()) {
    SendKind("CLIENTCOIN-RECEIVE");
    // The answer is sent: no other choice can follow it.
    w.ReceiveEnabled = w.KickEnabled = w.DeferEnabled = false;
    return;
  }
  // The client is told before the window is marked as answered and closed.
  HostSendsTossChoice();
  PressCoinToss(CoinTossButton::Receive);
}

void CoinTossKickClick() {
  CoinTossWindowState& w = CoinTossWindow;
  if (w.TurnLightRed) {
    Beep();
    return;
  }
  // Any answer but Yes returns before something is sent or recorded, so the window stays open with
  // its buttons as they were.
  const std::string question = "Your opponent will have the choice in the 2nd half!";
  // An internet game asks too: a misclick there cannot be taken back either.
  if (w.DeferVisible && ShowMessage(question, "Are you sure?", MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
    return;
  if (LeagueRules.DeferOption == 0 && Game.GameQuarter == 1 &&
      ShowMessage(question, "Are you sure?", MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
    return;
  if (InternetClient()) {
    SendKind("CLIENTCOIN-KICK");
    w.ReceiveEnabled = w.KickEnabled = w.DeferEnabled = false;
    return;
  }
  HostSendsTossChoice();
  PressCoinToss(CoinTossButton::Kick);
}

void CoinTossDeferClick() {
  CoinTossWindowState& w = CoinTossWindow;
  if (w.TurnLightRed) {
    Beep();
    return;
  }
  // The host's first press only shows this notice and sets CoinTossWaitShown; with that set, the
  // next press gets through.
  if (InternetHost() && Game.CoinTossWaitShown == 0) {
    const std::string text = "Please wait for opponent to receive coin toss information!";
    ShowMessage(text, text, MsgButtons::Ok);
    Game.CoinTossWaitShown = 1;
    return;
  }
  w.DeferEnabled = false;
  // The client changes only its own buttons and light. The second-half fields are set for this
  // case by CoinTossPeerChoice on the host.
  if (InternetClient()) {
    SendKind("CLIENTCOIN-DEFER");
    w.ReceiveEnabled = w.KickEnabled = false;
    w.TurnLightRed = true;
    return;
  }
  // From here the choice is the client's, so the host's own buttons close and its light turns red.
  if (InternetHost()) {
    w.DeferVisible = false;
    w.ReceiveEnabled = w.KickEnabled = false;
    w.TurnLightRed = true;
    w.Label2 = "Sending coin toss information to client, please wait..";
    SendKind("SERVER-DEFERRED");
  }
  // The winner keeps the second half's choice; the loser chooses now.
  const int winner = Game.CoinTossWinner, loser = Game.CoinTossLoser;
  // With winner 1 and loser 2, side 1 is stored as the second half's chooser and receiver and side
  // 2 as its kicker, while side 2 becomes the chooser of the toss now.
  Game.TossWinnerDeferred = 1;
  Game.SecondHalfChooser = static_cast<int16_t>(winner);
  Game.SecondHalfReceiver = static_cast<int16_t>(winner);
  Game.SecondHalfKicker = static_cast<int16_t>(loser);
  Game.CoinTossChooser = static_cast<int16_t>(loser);
  League.CurrentTeamSlot = loser;
  // A computer loser decides at once and takes the ball, so the window closes without asking for a
  // first-half choice.
  if (Computer(loser)) {
    const bool red = w.TurnLightRed;
    w.TurnLightRed = false;
    PressCoinToss(CoinTossButton::Receive);
    w.TurnLightRed = red;
    return;
  }
  w.CoinLabel = snap::Location(loser) + " make the 1st half choice.";
  Colours(loser, w.CoinLabelFore, w.CoinLabelBack);
}

// Continue is enabled only when a computer winner takes the ball, so pressing it means Receive.
void CoinTossContinueClick() { PressCoinToss(CoinTossButton::Receive); }

void CoinTossPeerChoice(CoinTossButton button) {
  CoinTossWindowState& w = CoinTossWindow;
  const int client = Game.InternetClientTeamSide;
  // Drops a message that comes too late, twice or out of turn. After a deferral the chooser is the
  // host's side, so a repeated client message fails the last test.
  if (!w.Visible || w.Answered || !InternetHost() || Game.CoinTossChooser != client) return;
  if (button != CoinTossButton::Defer) {
    SendKind("COINFORMHIDE");
    PressCoinToss(button);
    return;
  }
  // The client deferred: the host's user chooses now.
  const int host = Game.InternetHostTeamSide;
  // The right to defer is used up; the host's user can only receive or kick.
  w.DeferEnabled = false;
  w.ReceiveEnabled = w.KickEnabled = true;
  w.TurnLightRed = false;
  w.CoinLabel = snap::Abbreviation(client) + " has deferred. " + snap::Abbreviation(host) + " make choice.";
  Colours(host, w.CoinLabelFore, w.CoinLabelBack);
  // The same bookkeeping as in CoinTossDeferClick, with the client as winner: client 1 and host 2
  // make side 1 the second half's receiver and side 2 its kicker and the present chooser.
  Game.TossWinnerDeferred = 1;
  Game.SecondHalfChooser = static_cast<int16_t>(client);
  Game.SecondHalfReceiver = static_cast<int16_t>(client);
  Game.SecondHalfKicker = static_cast<int16_t>(host);
  Game.CoinTossChooser = static_cast<int16_t>(host);
  League.CurrentTeamSlot = host;
}

// ---- Second half ----

void SecondHalfActivate() {
  SecondHalfWindowState& w = SecondHalfWindow;
  w.Visible = true;
  w.Answered = false;
  // Keep is the value until a button is pressed, so an old answer cannot be read as a new one.
  w.Pressed = SecondHalfButton::Keep;
  w.ReceiveEnabled = w.KickEnabled = true;
  const int chooser = Game.SecondHalfChooser;
  w.TurnLightRed = LightRedFor(chooser);
  // The other computer's user chooses: this window's choices cannot act.
  if (w.TurnLightRed) w.ReceiveEnabled = w.KickEnabled = false;
  League.CurrentTeamSlot = chooser;
  w.Label1 = RTrim(snap::Team(chooser).LocationName) + " make second half choice.";
  Colours(chooser, w.LabelFore, w.LabelBack);
}

void SecondHalfReceiveClick() {
  SecondHalfWindowState& w = SecondHalfWindow;
  if (w.TurnLightRed) {
    Beep();
    return;
  }
  // As in the toss, the client only reports its choice and keeps its window open and unanswered;
  // SecondHalfPeerChoice records it on the host.
  if (InternetClient()) {
    SendKind("CLIENT-2ND-RECEIVE");
    w.ReceiveEnabled = w.KickEnabled = false;
    return;
  }
  if (InternetHost()) SendKind("SECONDHALFHIDE");
  w.Answered = true;
  w.Pressed = SecondHalfButton::Receive;
  w.Visible = false;
}

void SecondHalfKickClick() {
  SecondHalfWindowState& w = SecondHalfWindow;
  if (w.TurnLightRed) {
    Beep();
    return;
  }
  if (InternetClient()) {
    SendKind("CLIENT-2ND-KICK");
    w.ReceiveEnabled = w.KickEnabled = false;
    return;
  }
  const std::string text = "Kickoff? Are you sure?";
  // Declining leaves the window open, and the peer has been told nothing yet.
  if (ShowMessage(text, text, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  if (InternetHost()) SendKind("SECONDHALFHIDE");
  w.Answered = true;
  w.Pressed = SecondHalfButton::Kickoff;
  w.Visible = false;
}

void SecondHalfPeerChoice(SecondHalfButton button) {
  SecondHalfWindowState& w = SecondHalfWindow;
  // Accepts a client's choice once, and only while the host's window is open and the choice is the
  // client's. The Answered test drops repeats.
  if (!w.Visible || w.Answered || !InternetHost() || Game.SecondHalfChooser != Game.InternetClientTeamSide) return;
  SendKind("SECONDHALFHIDE");
  w.Answered = true;
  w.Pressed = button;
  w.Visible = false;
}

// ---- The defence's audible ----

std::vector<std::string> DefenseAudibleCalls(const std::string& call, int backs) {
  // The present call comes first in each list, so selection 0 means no change. The number of backs
  // picks the alternative: BASIC offers PASS against 5 backs but RUN against 3, and GOALLINE loses
  // RUN above 4. An unlisted call is offered alone.
  if (call == "BASIC") return {"BASIC", backs > 4 ? "PASS" : "RUN"};
  if (call == "RUN") return {"RUN", "BASIC", "GOALLINE"};
  if (call == "PASS") return {"PASS", "BASIC", "PREVENT"};
  if (call == "PREVENT") return {"PREVENT", "BASIC", "PASS"};
  if (call == "GOALLINE") {
    if (backs <= 4) return {"GOALLINE", "BASIC", "RUN"};
    return {"GOALLINE", "BASIC"};
  }
  return {call};
}

void DefenseAudibleActivate() {
  DefenseAudibleWindowState& w = DefenseAudibleWindow;
  // A full reset, so that selections and removal marks from an earlier audible cannot be applied
  // to this one.
  w = DefenseAudibleWindowState{};
  w.Visible = true;
  const int def = Game.DefenseSide;
  const std::string t = snap::Location(def);
  w.TeamLabel = " " + t + " change your defense? The offense may have called an audible.";
  Colours(def, w.LabelFore, w.LabelBack);
  w.FrameCaption = t + " Defense";
  w.Label1 = t + " make changes and click CONTINUE.";
  w.SecondsLeft = 15;
  w.TimeCaption = ":15";
  w.TimeBackColor = 0x00FF00;
  w.TimerRunning = true;
  const std::string call = UCase(Game.DefensiveCall);
  w.CallList = DefenseAudibleCalls(call, DefensePanelBacksByTableIndex());
  w.CallSelected = 0;
  const std::string depth = UCase(Game.CoverageDepth);
  w.DepthList = {depth};
  // From NORMAL the two other depths depend on the coverage: ZONE gives NORMAL, SHORT, DEEP and
  // other types NORMAL, TIGHT, LOOSE. From another depth the only way is back, so TIGHT gives
  // TIGHT, NORMAL.
  if (depth == "NORMAL") {
    if (Game.CoverageType == "ZONE") w.DepthList.insert(w.DepthList.end(), {"SHORT", "DEEP"});
    else w.DepthList.insert(w.DepthList.end(), {"TIGHT", "LOOSE"});
  } else {
    w.DepthList.push_back("NORMAL");
  }
  w.DepthSelected = 0;
  // A removal is offered only when there is something to remove: a blitzer, a doubled receiver or
  // a keyed runner.
  w.RemoveBlitzEnabled = Game.BlitzerCount > 0;
  bool doubles = false;
  for (int k = 1; k <= 5; ++k) doubles = doubles || Game.DoubledReceivers[k] != 0;
  w.RemoveDoublesEnabled = doubles;
  w.RemoveKeyEnabled = Game.KeyedRunner != 0;
  w.TimeVisible = LeagueRules.AudibleTimer != 0;
}

void DefenseAudibleTimerTick() {
  DefenseAudibleWindowState& w = DefenseAudibleWindow;
  if (!w.Visible || !w.TimerRunning) return;
  // Outside a running session, after the game's end or in an instant game the countdown holds its
  // value, and TimerRunning is left set.
  if (Session.GameSessionActive != "Y" || Game.GameOver == "Y" || Game.InstantGame == "Y") return;
  if (LeagueRules.AudibleTimer == 0) {
    w.TimeVisible = false;
    return;
  }
  w.TimeVisible = true;
  // The first tick turns :15 into :14. At 6 the background is still green, at 5 the caption is :05
  // and the background red.
  --w.SecondsLeft;
  const int shown = std::max(0, w.SecondsLeft);
  w.TimeCaption = std::string(":") + (shown < 10 ? "0" : "") + std::to_string(shown);
  w.TimeBackColor = w.SecondsLeft > 5 ? 0x00FF00 : 0x0000FF;
  // Running out of time counts as pressing Continue, so whatever is selected at that moment is
  // applied. That call also stops the timer, so it fires once.
  if (w.SecondsLeft <= 0) DefenseAudibleContinueClick();
}

void DefenseAudibleContinueClick() {
  DefenseAudibleWindowState& w = DefenseAudibleWindow;
  if (!w.Visible) return;
  // A selection outside the list leaves the present call as it was; the depth below is treated the
  // same way.
  if (w.CallSelected >= 0 && w.CallSelected < static_cast<int>(w.CallList.size()))
    Game.DefensiveCall = UCase(w.CallList[w.CallSelected]);
  if (w.DepthSelected >= 0 && w.DepthSelected < static_cast<int>(w.DepthList.size()))
    Game.CoverageDepth = UCase(w.DepthList[w.DepthSelected]);
  // The players' flags and the count must be cleared together, since the window's own setup judges
  // by the count alone.
  if (w.RemoveBlitz) {
    for (int p = 1; p <= RosterSize; ++p) Game.BlitzFlags[p] = 0;
    Game.BlitzerCount = 0;
  }
  if (w.RemoveDoubles) {
    for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
    Game.DoubledReceiverCount = 0;
  }
  if (w.RemoveKey) Game.KeyedRunner = 0;
  Game.PlayAnalysisActive = 0;
  // Stopped and closed before the play runs, so that a tick or a second Continue arriving
  // meanwhile returns at once.
  w.TimerRunning = false;
  w.Visible = false;
  // The client sends its defence first and then the message that the audible is settled; it does
  // not run the play itself.
  if (InternetClient()) {
    SendDefensePlayCall();
    SendToPeer(PadField("CLIENT-DEFENSE-AUD", 20));
    return;
  }
  Sequencer.RunScrimmagePlay();
  // The audible's fields are cleared only after the play has run, so they keep their values during
  // it.
  Game.AudibleOptionOn = 0;
  Game.AudibleCalled = 0;
  Game.AudibleChance = 0;
  Engine.SetPlaybox();
}

void DefenseAudibleTimeoutClick() {
  DefenseAudibleWindowState& w = DefenseAudibleWindow;
  if (!w.Visible) return;
  const int def = Game.DefenseSide;
  // The side indexes the timeout arrays below, so a bad one must stop here.
  if (!ValidSide(def)) return;
  const std::string t = snap::Location(def);
  if (Game.TimeoutJustCalled[def] == 1) {
    const std::string text = "You may not call back-to-back timeouts!";
    ShowMessage(text, text, MsgButtons::Ok);
    return;
  }
  if (Game.TimeoutsLeft[def] <= 0) {
    ShowMessage("No timeouts remaining for " + t, "No timeouts remaining!", MsgButtons::Ok);
    return;
  }
  const std::string question = t + " call timeout(" + std::to_string(Game.TimeoutsLeft[def]) + " left)?";
  const MsgAnswer answer = ShowMessage(question, "Timeout?", MsgButtons::YesNo, MsgIcon::Question);
  // The answer is kept in the window's state whether it is Yes or No. A No leaves the window open
  // and its countdown running.
  w.MessageBoxAnswer = static_cast<int32_t>(answer);
  if (answer != MsgAnswer::Yes) return;
  // The defence's timeout, as its panel's button takes it; the window's lists stay unapplied.
  w.TimerRunning = false;
  w.Visible = false;
  // The timeout travels in the field of the defensive call and replaces the call that stood there.
  // TimeoutsLeft is not lowered in this routine.
  Game.DefensiveCall = "TIME-DEFENSE";
  Game.TimeoutClockPause = 1;
  // Marks this side's timeout as just called, which makes the test above refuse another one while
  // the mark stands.
  Game.TimeoutJustCalled[def] = 1;
  Game.NoHuddleOn = "N";
  Game.PlayClockSeconds = 999;
  if (InternetClient()) {
    SendDefensePlayCall();
    return;
  }
  PlayCalling.ProcessPlayCall();
  // Set after the call is processed and before SetPlaybox, so the play box is set up for the
  // offence whatever state the processing left.
  Game.PlayboxState = "OFFENSE";
  Engine.SetPlaybox();
}

}  // namespace gv
