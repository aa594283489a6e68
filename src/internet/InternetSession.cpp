#include "internet/InternetSession.h"

#include <algorithm>
#include <chrono>

#include "display/MediaNames.h"
#include "engine/GameSetupState.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "session/GameScreen.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "engine/formulas/FormulaServices.h"
#include "internet/GameMessages.h"
#include "internet/GameSetupTransfer.h"
#include "internet/InternetPlay.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/WebPages.h"

namespace gv {

InternetSessionState InternetSession;

void InternetMessageHandlers::HostMessage(const std::string& kind, const std::string& message) {
  HandleHostDataArrival(kind, message);
}
void InternetMessageHandlers::ClientMessage(const std::string& kind, const std::string& message) {
  HandleClientDataArrival(kind, message);
}

namespace {

constexpr const char* NotConnectedMessage =
    "You are either not connected to the internet or your firewall is blocking game access!";
constexpr int32_t Black = 0x000000;

InternetSessionState& S() { return InternetSession; }

int64_t Now() {
  if (S().Clock) return S().Clock();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SetMenu(const std::string& control, bool enabled) { SharedScreen.MenuEnabled[control] = enabled; }

void ClearFlagsAndSides() {
  Game.InternetHostActive = "N";
  Game.InternetClientActive = "N";
  Game.InternetHostTeamSide = 0;
  Game.InternetClientTeamSide = 0;
}

bool Connected(const std::unique_ptr<PeerSocket>& sock) {
  return sock && sock->State() == PeerSocketState::Connected;
}

PeerSocket& NewSocket(std::unique_ptr<PeerSocket>& slot) {
  if (!slot) slot = Services().peer->NewSocket();
  return *slot;
}

void HideCover() {
  GameWindow.HidePictureVisible = false;
  if (FormControl* cover = GameForm.Find("HidePicture")) cover->Visible = false;
}

// ---- The session's own messages ----

bool HandleVersionMessages(const std::string& kind, const std::string& message) {
  if (kind == "REQUEST-EXE-DATE") {
    SendInternetMessage(VersionAnswerMessage(LocalVersionText()));
    return true;
  }
  if (kind == "OPPONENT-EXE-DATE") {
    const std::string theirs = Trim(ReadMessage<VersionMessage>(message).VersionText);
    if (S().VersionCheckPending) {
      // The check made when the call was accepted: the user hears of it only when the two
      // programs differ.
      S().VersionCheckPending = false;
      const std::string mine = Trim(LocalVersionText());
      if (theirs != mine) {
        KeepSessionNote(VersionMismatchMessage(mine, theirs));
        Services().messages->Note(VersionMismatchMessage(mine, theirs), VersionMismatchTitle);
      }
      return true;
    }
    // Shown without waiting: the socket goes on reading under it.
    Services().messages->Note("Your Game File: " + Trim(LocalVersionText()) + "\r\r" + "Your Opponent: " + theirs,
                              "Verify Game File Date");
    return true;
  }
  return false;
}

void ResetHostWindow() {
  S().CallerAccepted = false;
  S().InternetOpponentName.clear();
  S().Host.AcceptEnabled = false;
  S().Host.DeclineEnabled = false;
  S().Host.MessageLabel.clear();
  if (S().Host.Loaded) S().Host.Caption = "Waiting For Incoming Call...";
  S().RefreshHostWindow();
}

void ResetClientWindow() {
  S().CallAccepted = false;
  S().ClientLeftGame = false;
  S().ClientConnected = false;
  S().Client.ConnectEnabled = true;
  S().Client.MessageLabel.clear();
  S().RefreshClientWindow();
}

// A caller that was not accepted sent something beyond the name exchange: it is turned away
// and the host waits for the next call. Nothing else changes; the note is kept for the record.
void RefuseCaller(const std::string& kind) {
  KeepSessionNote("A caller was turned away: it sent " + RTrim(kind) + " before it was accepted.");
  if (S().ServerSock) S().ServerSock->Close();
  ResetHostWindow();
}

// Only the name exchange is taken from a peer that was not let in.
bool AllowedBeforeAccept(PeerSide side, const std::string& kind) {
  if (side == PeerSide::Host) return S().CallerAccepted || Game.InternetHostActive == "Y" || kind == "HERE IS MY NAME";
  return S().CallAccepted || Game.InternetClientActive == "Y" || kind == "ID-REQUEST" || kind == "CALLACCEPTED" ||
         kind == "DECLINED";
}

// Returns false when the rest of the waiting data must not be handled in this pass.
bool HandleHostMessage(const std::string& kind, const std::string& message) {
  if (kind == "HERE IS MY NAME") {
    // The caller has given its name: it waits for the user now, for as long as he takes.
    if (S().ServerSock) S().ServerSock->SetDeadline(0);
    const std::string name = Trim(ReadMessage<NameMessage>(message).ScreenName);
    S().Host.AcceptEnabled = true;
    S().Host.DeclineEnabled = true;
    S().Host.MessageLabel = " '" + name + "' would like to join a game session. ";
    S().InternetOpponentName = name;
    S().Host.Visible = true;
    OpenWindowByName("FbInternetHost");
    S().RefreshHostWindow();
  } else if (kind == "GAMEREADY") {
    // Only a session this host accepted has a game to be ready for.
    if (Game.InternetHostActive == "Y") Game.InternetSetupDone = "Y";
    else NoteIgnoredMessage(kind);
  } else if (!HandleVersionMessages(kind, message)) {
    const auto handlers = S().Handlers;
    handlers->HostMessage(kind, message);
  }
  return true;
}

bool HandleClientMessage(const std::string& kind, const std::string& message) {
  if (kind == "ID-REQUEST") {
    S().ClientNameAsked = true;
    SendOnClientSocket(HereIsMyNameMessage(ProgramSettings.InternetScreenName));
  } else if (kind == "CALLACCEPTED") {
    PlaySessionSound("grv cheer 3.wav");
    Game.InternetClientActive = "Y";
    Game.InternetHostActive = "N";
    Game.InternetHostTeamSide = 0;
    Game.InternetClientTeamSide = 0;
    Session.GameSessionActive = "Y";
    SetMenu("InternetChat", true);
    SharedScreen.MessageLabelCaption = " Internet Remote ";
    SharedScreen.MessageLabelVisible = true;
    for (const char* menu : {"JoinGameSession", "HostGameSession", "PlayMenu", "OrganizeMenu", "SetupMenu",
                             "DraftMenu", "ExportMenu", "ImportMenu", "ReportsMenu", "UtilitiesMenu"})
      SetMenu(menu, false);
    // A session takes no main button: each is drawn off until it ends.
    for (bool& on : SharedScreen.MainCommandEnabled) on = false;
    S().CallAccepted = true;
    S().ClientLeftGame = false;
    ApplyInternetSessionMenus();
    S().Client.Visible = false;
    S().RefreshClientWindow();
    MainWindowHooks.PaintNews();
    // The host's program is asked its version before it sends any game.
    S().VersionCheckPending = true;
    SendOnClientSocket(KindOnlyMessage("REQUEST-EXE-DATE"));
  } else if (kind == "DECLINED") {
    // A host that never asked the name turned the call away unheard: nobody declined it.
    const bool declined = S().ClientNameAsked;
    S().Client.ConnectEnabled = true;
    S().Client.IPText.clear();
    ClearFlagsAndSides();
    if (S().ClientSock) S().ClientSock->Close();
    ResetClientWindow();
    S().Client.Visible = false;
    S().RefreshClientWindow();
    if (declined)
      Services().messages->Note("Call declined!", "Call declined!");
    else
      Services().messages->Note(HostBusyMessage, HostBusyTitle);
    return false;
  } else if (!HandleVersionMessages(kind, message)) {
    const auto handlers = S().Handlers;
    handlers->ClientMessage(kind, message);
  }
  return true;
}

}  // namespace

// ---- Sending ----

void SendOnHostSocket(const std::string& message) {
  if (Connected(S().ServerSock)) S().ServerSock->SendData(message);
}

void SendOnClientSocket(const std::string& message) {
  if (Connected(S().ClientSock)) S().ClientSock->SendData(message);
}

void SendInternetMessage(const std::string& message) {
  if (Game.InternetHostActive == "Y")
    SendOnHostSocket(message);
  else if (Connected(S().ClientSock))
    SendOnClientSocket(message);
  else
    SendOnHostSocket(message);
}

void SendOverSessionSocket(const std::string& route, const std::string& text) {
  if (route == ChatRoute) {
    Game.ChatPendingText = Trim(text);
    for (const std::string& piece : ChatPieces(Game.ChatPendingText)) SendInternetMessage(ChatLineMessage(piece));
    Game.ChatPendingText.clear();
  } else if (route == HostSocketRoute) {
    SendOnHostSocket(text);
  } else {
    SendOnClientSocket(text);
  }
}

bool PeerConnectionOpen() {
  if (Game.InternetHostActive == "Y") return Connected(S().ServerSock);
  if (Game.InternetClientActive == "Y") return Connected(S().ClientSock);
  return Connected(S().ServerSock) || Connected(S().ClientSock);
}

// ---- Receiving ----

void KeepSessionNote(const std::string& note) {
  if (S().Notes.size() >= 100) S().Notes.erase(S().Notes.begin());
  S().Notes.push_back(note);
}

void ShowSessionNote(const std::string& note) {
  KeepSessionNote(note);
  Services().messages->Note(note, "Internet Game");
}

void NoteIgnoredMessage(const std::string& kind) {
  const std::string note = "A message from your opponent was ignored: " + RTrim(kind);
  // After the caller left the game, the host's messages of it still on their way are expected:
  // his user is told once, of the session's end, not of each of them.
  if (S().ClientLeftGame) return KeepSessionNote(note);
  ShowSessionNote(note);
}

void ReceivePass(PeerSide side) {
  PeerSocket* sock = (side == PeerSide::Host ? S().ServerSock : S().ClientSock).get();
  if (sock == nullptr) return;
  ++S().ReceiveDepth;
  struct DepthGuard {
    ~DepthGuard() { --InternetSession.ReceiveDepth; }
  } guard;
  for (;;) {
    S().InternetPeekBuffer = sock->PeekData();
    Game.InternetPendingLength = static_cast<int32_t>(S().InternetPeekBuffer.size());
    if (Game.InternetPendingLength == 0) return;
    // The kind itself is not complete yet: wait for the rest.
    if (Game.InternetPendingLength < MessageKindLength) return;
    S().InternetMessageKind = S().InternetPeekBuffer.substr(0, MessageKindLength);
    const std::string kind = RTrim(S().InternetMessageKind);
    if (!AllowedBeforeAccept(side, kind)) {
      sock->GetData(S().InternetPeekBuffer.size());
      S().InternetPeekBuffer.clear();
      if (side == PeerSide::Host) {
        RefuseCaller(kind);
      } else {
        EndInternetPlay(InternetEnd::PeerLost, "A message from your opponent was ignored: " + kind);
      }
      return;
    }
    S().InternetExpectedLength = KnownMessageLength(side, kind);
    if (S().InternetExpectedLength == 0) {
      // A kind without a length leaves no way to find the next message: the stream is lost.
      sock->GetData(S().InternetPeekBuffer.size());
      S().InternetPeekBuffer.clear();
      EndInternetPlay(InternetEnd::PeerLost, "A message from your opponent was ignored: " + kind);
      return;
    }
    if (Game.InternetPendingLength < S().InternetExpectedLength) {
      if (side == PeerSide::Client && kind == "GAME-COMING") {
        SharedScreen.MessageLabelCaption = " Loading Game Information.. ";
        SharedScreen.MessageLabelVisible = true;
      }
      return;
    }
    Game.InternetMessage = sock->GetData(static_cast<std::size_t>(S().InternetExpectedLength));
    // The handler may let events run (and so nested passes): it works on its own copy.
    const std::string message = Game.InternetMessage;
    const bool goOn = side == PeerSide::Host ? HandleHostMessage(kind, message) : HandleClientMessage(kind, message);
    // A window the message answered or hid closes now, even one whose modal loop is further
    // up this stack.
    CurrentGameUi().FollowPeerDecisions();
    if (!goOn) return;
    // A handler may have ended the session and dropped the socket.
    PeerSocket* now = (side == PeerSide::Host ? S().ServerSock : S().ClientSock).get();
    if (now != sock || sock->State() != PeerSocketState::Connected) return;
  }
}

bool WaitForPeer(const std::function<bool()>& condition, int limitMs) {
  ++S().WaitDepth;
  struct WaitGuard {
    ~WaitGuard() { --InternetSession.WaitDepth; }
  } guard;
  const int64_t start = Now();
  const PeerSide side = Game.InternetHostActive == "Y" ? PeerSide::Host : PeerSide::Client;
  for (;;) {
    if (condition()) return true;
    RunPendingEvents();
    ReceivePass(side);
    if (condition()) return true;
    if (!PeerConnectionOpen()) return false;
    if (Now() - start >= limitMs) return false;
    Pause(20);
  }
}

// ---- Host ----

void LoadHostWindow() {
  if (S().Host.Loaded) return;
  S().Host.Loaded = true;
  S().Host.Caption = "Waiting For Incoming Call...";
  S().Host.AcceptEnabled = false;
  S().Host.DeclineEnabled = false;
  S().Host.MessageLabel.clear();
  PeerSocket& sock = NewSocket(S().ServerSock);
  sock.ConnectionRequest = [] { HostConnectionRequest(); };
  sock.DataArrival = [] { ReceivePass(PeerSide::Host); };
  sock.Closed = [] { HostSocketClosed(); };
  sock.SendComplete = [] { HostSendCompleted(); };
  if (!sock.Listen(S().ListenPort, S().ListenAddress)) ShowMessage(NotConnectedMessage, NotConnectedMessage);
  S().RefreshHostWindow();
}

void ShowHostWindow() {
  LoadHostWindow();
  S().Host.Visible = true;
  OpenWindowByName("FbInternetHost");
  S().RefreshHostWindow();
}

namespace {
bool HostBusy() {
  // A caller already holds the line (named and waiting for the user, or still to give its
  // name), a session is on, or a game is played here: a new call would push one of them out
  // or open the call's question over the game.
  return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y" || Connected(S().ServerSock) ||
         WindowVisible("GAMEFORM");
}
}  // namespace

void HostConnectionRequest() {
  PeerSocket* sock = S().ServerSock.get();
  if (sock == nullptr) return;
  // The newcomer is told at once that the host cannot take it; whoever holds the line is
  // not touched.
  if (HostBusy()) {
    sock->Refuse(KindOnlyMessage("DECLINED"));
    return;
  }
  PlaySessionSound("grv knock.wav");
  if (!sock->Accept()) return;
  // A new caller: nobody is let in until the user accepts it, and one that does not give its
  // name in time is let go, so it cannot hold the line.
  ResetHostWindow();
  sock->SetDeadline(CallerNameWaitMs);
  SendOnHostSocket(KindOnlyMessage("ID-REQUEST"));
}

void HostAccept() {
  // The caller may have gone while the question was shown.
  if (!Connected(S().ServerSock)) {
    ResetHostWindow();
    return;
  }
  Game.InternetHostActive = "Y";
  Game.InternetClientActive = "N";
  Game.InternetHostTeamSide = 0;
  Game.InternetClientTeamSide = 0;
  SharedScreen.MessageLabelCaption = " Internet Host ";
  SharedScreen.MessageLabelVisible = true;
  SetMenu("JoinGameSession", false);
  SetMenu("HostGameSession", false);
  SetMenu("InternetChat", true);
  S().Host.AcceptEnabled = false;
  S().Host.DeclineEnabled = false;
  S().CallerAccepted = true;
  ApplyInternetSessionMenus();
  SendOnHostSocket(KindOnlyMessage("CALLACCEPTED"));
  // The caller's program is asked its version before any game is sent to it.
  S().VersionCheckPending = true;
  SendOnHostSocket(KindOnlyMessage("REQUEST-EXE-DATE"));
  S().Host.Visible = false;
  S().RefreshHostWindow();
  MainWindowHooks.PaintNews();
}

void HostDecline() {
  S().InternetOpponentName.clear();
  S().Host.AcceptEnabled = false;
  S().Host.DeclineEnabled = false;
  S().Host.MessageLabel.clear();
  SendOnHostSocket(KindOnlyMessage("DECLINED"));
  // The line is free for the next caller (the answer still goes out first): a caller that
  // stayed on after being declined would keep every other one out.
  if (S().ServerSock) S().ServerSock->Close();
  S().Host.Visible = false;
  S().RefreshHostWindow();
}

void HostSocketClosed() {
  if (S().CallerAccepted || Game.InternetHostActive == "Y") {
    EndInternetPlay(InternetEnd::PeerLost);
    return;
  }
  // A caller that was never let in went away: the host waits for the next one, and its user
  // sees that the caller he was asked about is gone.
  const std::string name = S().InternetOpponentName;
  if (S().ServerSock) S().ServerSock->Close();
  ResetHostWindow();
  if (!name.empty()) {
    S().Host.MessageLabel = " '" + name + "' hung up. ";
    S().RefreshHostWindow();
  }
}

bool HostListening() { return S().Host.Loaded && S().ServerSock && S().ServerSock->Listening(); }

void StopHosting() {
  if (S().ServerSock) {
    S().ServerSock->StopListening();
    S().ServerSock->Close();
  }
  // "Host Game Session" loads the window again and so listens again.
  S().Host.Loaded = false;
  S().CallerAccepted = false;
  S().InternetOpponentName.clear();
  S().Host.AcceptEnabled = false;
  S().Host.DeclineEnabled = false;
  S().Host.MessageLabel.clear();
  S().Host.Visible = false;
  S().RefreshHostWindow();
}

void HostWindowClosed() {
  // A caller still waiting for the answer is told it was declined.
  if (Game.InternetHostActive != "Y" && !S().CallerAccepted && Connected(S().ServerSock) &&
      !S().InternetOpponentName.empty())
    SendOnHostSocket(KindOnlyMessage("DECLINED"));
  // A session already accepted goes on; only the waiting for calls ends.
  if (Game.InternetHostActive == "Y" || S().CallerAccepted) {
    if (S().ServerSock) S().ServerSock->StopListening();
    S().Host.Visible = false;
    return;
  }
  StopHosting();
}

// ---- Client ----

void ActivateClientWindow() {
  S().Client.Visible = true;
  S().Client.MyScreenText = Trim(ProgramSettings.InternetScreenName);
  LoadAddressBook();
  S().Client.IPlist.clear();
  const AddressBookRecord& book = AddressBooks.LeagueAddressBook;
  for (int m = 1; m <= 50; ++m) {
    const std::string address = Trim(book.IPText[m]);
    if (address.empty()) continue;
    S().Client.IPlist.push_back(PadField(address, 20) + " " + Trim(book.MemberText[m]));
  }
  S().RefreshClientWindow();
  if (UCase(Trim(ProgramSettings.InternetScreenName)) == "MYNAME" && ProgramSettings.ScreenNameReminderMarker != 44) {
    ProgramSettings.ScreenNameReminderMarker = 44;
    SaveProgramSettings();
    if (ShowMessage("To change your screen name (MyName) go to the setup sceen.", "Change Your Screen Name?",
                    MsgButtons::YesNo) == MsgAnswer::Yes) {
      ChooseSetupTab(4);
      OpenWindowByName("GAMESETUP");
    } else {
      // The user stays with the call he was placing: its window comes back in front.
      S().RaiseClientWindow();
    }
  }
}

void ShowClientWindow() {
  OpenWindowByName("FbInternetClient");
  ActivateClientWindow();
}

void ClientAddressChosen(int index) {
  if (index < 0 || index >= static_cast<int>(S().Client.IPlist.size())) return;
  S().Client.IPText = Trim(S().Client.IPlist[static_cast<std::size_t>(index)].substr(0, 20));
  S().RefreshClientWindow();
}

void ClientScreenNameChanged(const std::string& text) {
  S().Client.MyScreenText = text;
  ProgramSettings.InternetScreenName = Trim(text).substr(0, 25);
}

void ClientConnect() {
  ClientScreenNameChanged(S().Client.MyScreenText);
  if (Trim(S().Client.MyScreenText).empty()) {
    ShowMessage("You must enter a screen name!", "You must enter a screen name!");
    return;
  }
  GameWindow.CoinTossDone = 0;
  const std::string address = UCase(Trim(S().Client.IPText));
  if (address.size() < 3) {
    ShowMessage("Please enter a valid IP address!", "Please enter a valid IP address!");
    return;
  }
  S().ClientNameAsked = false;
  PeerSocket& sock = NewSocket(S().ClientSock);
  sock.DataArrival = [] { ReceivePass(PeerSide::Client); };
  sock.Connected = [] { ClientSocketConnected(); };
  sock.Closed = [] { ClientSocketClosed(); };
  sock.SendComplete = [] {};
  sock.Close();
  const bool started = sock.Connect(address, S().CallPort);
  S().Client.ConnectEnabled = false;
  S().Client.MessageLabel = " Locating host computer... ";
  S().RefreshClientWindow();
  PlaySessionSound("dial.wav");
  if (!started) {
    S().Client.ConnectEnabled = true;
    S().Client.MessageLabel.clear();
    S().RefreshClientWindow();
    ShowMessage(NotConnectedMessage, NotConnectedMessage);
  }
}

void ClientCancel() {
  if (S().ClientSock) S().ClientSock->Close();
  ClearFlagsAndSides();
  S().Client.ConnectEnabled = true;
  S().Client.MessageLabel.clear();
  S().Client.Visible = false;
  S().RefreshClientWindow();
}

void ClientSocketConnected() { S().ClientConnected = true; }

void ClientSocketClosed() {
  if (!S().ClientConnected && !S().CallAccepted) {
    // The call was never answered.
    ClearFlagsAndSides();
    if (S().ClientSock) S().ClientSock->Close();
    ResetClientWindow();
    Services().messages->Note(NotConnectedMessage, NotConnectedMessage);
    return;
  }
  EndInternetPlay(InternetEnd::PeerLost);
}

// ---- The team choice ----

void ActivateCallWindow() {
  S().Call.Visible = true;
  if (FormControl* shape = GameForm.Find("MessageShape")) {
    shape->BackColor = 0x0000FF;
    shape->Visible = true;
  }
  Game.PlayClockInUse = "N";
  Game.PlayClockSeconds = 9999;
  if (FormControl* clock = GameForm.Find("PlayClockLabel")) clock->Visible = false;
  S().Call.Command1 = "Internet Opponent will coach " + RTrim(League.SlotTeam[1].LocationName);
  S().Call.Command2 = "Internet Opponent will coach " + RTrim(League.SlotTeam[2].LocationName);
  S().RefreshCallWindow();
}

void CallWindowChooseSide(int clientSide) {
  // The session ended while the choice was shown: nobody is there to coach the side, and the
  // launch goes with the session, as when the window closed at its end.
  if (Game.InternetHostActive != "Y") {
    Game.InternetSetupDone = "Y";
    Game.GameSetupCancelled = 1;
    S().Call.Visible = false;
    S().RefreshCallWindow();
    return;
  }
  Game.InternetHostActive = "Y";
  Game.InternetClientTeamSide = clientSide;
  Game.InternetHostTeamSide = clientSide == 1 ? 2 : 1;
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  InternetOpponentChosen();
}

void CallWindowDecline() {
  Game.InternetSetupDone = "Y";
  ClearFlagsAndSides();
  S().Call.Visible = false;
  S().RefreshCallWindow();
}

bool CallWindowClosed() {
  if (!S().Call.Visible) return true;
  // Once the session is gone the window only takes the launch with it.
  if (Game.InternetHostActive != "Y") {
    Game.InternetSetupDone = "Y";
    Game.GameSetupCancelled = 1;
    S().Call.Visible = false;
    S().RefreshCallWindow();
    return true;
  }
  // The window holds the program while it is open: closing it is this user's one way out of
  // the session, so it is the main window's disconnect, asked the same way; the launch goes
  // with the session.
  if (ShowMessage("Disconnect from the internet?", "Disconnect from the internet?", MsgButtons::YesNo,
                  MsgIcon::Critical) != MsgAnswer::Yes)
    return false;
  // The caller may have left while the question was up: that ending has told the user.
  if (S().Call.Visible && Game.InternetHostActive == "Y") EndInternetPlay(InternetEnd::LocalDisconnect);
  return true;
}

void InternetOpponentChosen() {
  {
    BusyPointerScope busy;
    // The users hear of two different versions before the game goes.
    if (S().VersionCheckPending) WaitForPeer([] { return !InternetSession.VersionCheckPending; }, 5000);
    SendGameComing();
    SendFatigueMeter();
    SendScoutData();
  }
  S().Call.Visible = false;
  S().RefreshCallWindow();
}

// ---- Main window ----

void InternetDisconnectCommand() {
  const bool session = Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y";
  // A call placed and not answered yet, or a port listened on: ending them is a disconnect too.
  const bool calling = !session && S().ClientSock && S().ClientSock->State() != PeerSocketState::Closed;
  const bool hosting = !session && HostListening();
  if (calling || hosting) {
    if (ShowMessage("Disconnect from the internet?", "Disconnect from the internet?", MsgButtons::YesNo,
                    MsgIcon::Critical) != MsgAnswer::Yes)
      return;
    if (calling) ClientCancel();
    if (hosting) HostWindowClosed();
    ApplyInternetSessionMenus();
    MainWindowHooks.PaintNews();
    return;
  }
  if (!session) {
    ShowMessage("You are not connected to an internet opponent!", "You are not connected to an internet opponent!");
    return;
  }
  if (ShowMessage("Disconnect from the internet?", "Disconnect from the internet?", MsgButtons::YesNo,
                  MsgIcon::Critical) != MsgAnswer::Yes)
    return;
  EndInternetPlay(InternetEnd::LocalDisconnect);
}

void OpenPortCommand() {
  int answer = FirewallNotNeeded;
  {
    BusyPointerScope busy;
    answer = Services().firewall->OpenPort("Gridvane Football", InternetPort);
  }
  if (answer == FirewallDone) {
    ShowMessage("Port 32019 Has Been Opened!", "Port 32019 Has Been Opened!");
  } else if (answer == FirewallNotNeeded) {
    ShowMessage("This computer's firewall needs no rule from the program: nothing was changed. If a firewall "
                "of your own blocks TCP port 32019, open that port in it.",
                "Port 32019");
  } else {
    ShowMessage("Adding the port failed. Error Number: " + std::to_string(answer),
                "Adding the port failed. Error Number: " + std::to_string(answer));
  }
  MainWindowHooks.PaintNews();
}

namespace {
// The outside pages of the internet menu.
constexpr const char* PublicAddressPage = "https://tolvenmark.example/my-ip-address";
constexpr const char* AddressHelpPage = "https://tolvenmark.example/internet-help";
constexpr const char* PortForwardingPage = "https://tolvenmark.example/port-forwarding";
}  // namespace

std::string LocalAddressesMessage(const std::vector<std::string>& addresses) {
  std::string text;
  if (addresses.empty()) {
    text = "This computer has no network address a caller could reach: it is not connected to a network.";
  } else if (addresses.size() == 1) {
    text = "Your current IP address is " + addresses.front();
  } else {
    text = "Your current IP addresses are:";
    for (const std::string& a : addresses) text += "\r" + a;
  }
  return text + "\r\rBehind a router the internet sees another address: to see it, open this address in a "
                "web browser:\r\r" + PublicAddressPage;
}

void FindMyIpAddressCommand() {
  bool opened = false;
  {
    BusyPointerScope busy;
    opened = Services().desktop->Open(PublicAddressPage);
  }
  MainWindowHooks.PaintNews();
  // Without a browser the addresses of this computer's own network connections are told.
  if (!opened) ShowMessage(LocalAddressesMessage(Services().peer->LocalAddresses()), "Current IP Address");
}

void InternetHelpCommand() {
  OpenWebPageOrSayWhere(AddressHelpPage, "Internet Help");
  MainWindowHooks.PaintNews();
}

void ForwardPortCommand() {
  OpenWebPageOrSayWhere(PortForwardingPage, "Forward Port 32019 - Router");
  MainWindowHooks.PaintNews();
}

void ApplyInternetSessionMenus() {
  const bool session = Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y";
  // A session is ended from the main window whenever no game window is open (that one has a
  // disconnect of its own), whichever side this computer is and whatever else the session
  // holds.
  SetMenu("InternetDisconnect", !WindowVisible("GAMEFORM"));
  // No second session while one is on or a game is played here.
  const bool free = !session && Session.GameSessionActive != "Y";
  SetMenu("HostGameSession", free);
  SetMenu("JoinGameSession", free);
}

void InternetChatCommand() {
  if (Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y")
    OpenWindowByName("FbInternetChat");
  else
    Beep();
}

void LiveGameReportsCommand() {
  ProgramSettings.InternetReceiveLiveScoreUpdates = 1;
}

// ---- Ending ----

void EndInternetPlay(InternetEnd how, const std::string& what) {
  const bool wasHost = Game.InternetHostActive == "Y";
  const bool wasClient = Game.InternetClientActive == "Y" || S().CallAccepted;
  const bool clientGame = S().ClientGameOpen;
  // The host's user is setting up a game already sent to the client (its team chosen, no game
  // window yet): the game was the session's, and goes with it.
  const bool launchSent = wasHost && Game.InternetClientTeamSide != 0 && !WindowVisible("GAMEFORM");
  if (!what.empty()) KeepSessionNote(what);
  ClearFlagsAndSides();
  Game.LocalTurnToAct = "Y";
  if (FormControl* shape = GameForm.Find("MessageShape")) shape->BackColor = Black;
  HideCover();
  if (wasHost && how == InternetEnd::PeerLost) {
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
  }
  S().VersionCheckPending = false;
  // Nothing more may reach the peer: the connection closes (the peer sees its close event),
  // and a host stops listening: the next session is hosted anew from the menu.
  if (S().ClientSock) S().ClientSock->Close();
  ResetClientWindow();
  if (wasHost || S().Host.Loaded) StopHosting();
  else if (S().ServerSock) S().ServerSock->Close();
  ResetHostWindow();
  // The team choice of a game being launched closes, and the launch with it: nothing of that
  // game was played, and the user is back where he launched it.
  if (S().Call.Visible) {
    Game.InternetSetupDone = "Y";
    Game.GameSetupCancelled = 1;
    S().Call.Visible = false;
    S().RefreshCallWindow();
  }
  if (launchSent && WindowVisible("GAMESETUP")) {
    Game.GameSetupCancelled = 1;
    S().CancelGameSetupWindow();
  }
  // Every menu and main button the session held comes back; a game still played here keeps
  // the ones its own window holds.
  if (WindowVisible("FbInternetChat")) S().HideChatWindow();
  if (wasClient) Session.GameSessionActive = "N";
  SetMenu("InternetChat", false);
  for (const char* menu : {"PlayMenu", "OrganizeMenu"}) SetMenu(menu, true);
  ApplyInternetSessionMenus();
  if (!(Session.GameSessionActive == "Y" && WindowVisible("GAMEFORM"))) {
    for (const char* menu : {"SetupMenu", "DraftMenu", "ExportMenu", "ImportMenu", "ReportsMenu", "UtilitiesMenu"})
      SetMenu(menu, true);
    for (bool& on : SharedScreen.MainCommandEnabled) on = true;
  }
  if (IsOneOf(SharedScreen.MessageLabelCaption, {" Internet Host ", " Internet Remote ", " Loading Game Information.. "})) {
    SharedScreen.MessageLabelCaption.clear();
    SharedScreen.MessageLabelVisible = false;
  }
  if (wasClient) {
    // What the host's final box said belongs to its game alone.
    Game.PeerFinalQuarter = 0;
    Game.PeerBoxShowsRecords.clear();
    Game.PeerBoxHeaderLines.clear();
    Game.PeerPostingNote.clear();
    // The host's game goes with the session.
    if (clientGame) {
      S().ClientGameOpen = false;
      Game.InternetSetupDone = "N";
      CurrentGameUi().CloseDecisionWindows();
      CurrentGameUi().CloseFinishedGame();
      LoadLeague();
    }
  }
  MainWindowHooks.PaintNews();
  // The user is told before he is handed what his opponent was to decide: taking it over may
  // open a window that waits for him.
  Services().messages->Note(what.empty() ? std::string(DisconnectedMessage) : what + "\r\r" + DisconnectedMessage,
                            "Disconnected!");
  // A decision the client was to make is this computer's now: its windows take presses.
  if (wasHost && !wasClient) CurrentGameScreen().TakeOverPeerDecisions();
}

void EndForBadMessage(const std::string& kind) {
  EndInternetPlay(InternetEnd::PeerLost, "A message from your opponent was ignored: " + RTrim(kind));
}

std::string LocalVersionText() { return ProgramVersionLabel(); }

std::string VersionMismatchMessage(const std::string& mine, const std::string& theirs) {
  return "Your opponent's program is another version than yours: a game between them may not be played "
         "alike on both computers.\r\rYour Game File: " + mine + "\r\rYour Opponent: " + theirs;
}

void PlaySessionSound(const std::string& wavName) {
  bool known = false;
  for (const char* name : EffectWavNames) known = known || wavName == name;
  if (!known) return;
  if (const auto host = MapPath(Folders.SoundFolder + wavName)) Services().sound->PlayWave(host->string(), false);
}

std::string PeerCode(std::string_view text) {
  std::string code = Trim(text);
  if (code.size() > GameCode::Capacity) code.clear();
  return code;
}

bool KnownPlayboxState(std::string_view state) {
  static constexpr std::string_view known[] = {
      "OFFENSE",    "OFFENSE-AUDIBLE", "EXTRAPOINTOFFENSE", "DEFENSE",         "EXTRAPOINTDEFENSE", "FIELDGOAL",
      "FIELDGOALDEFENSE", "FIELDGOALRETURN", "PUNTRETURN", "PUNTRETURN-2", "PUNT",            "EXTRAPOINT",
      "KICKOFF",    "KICKRETURN",      "KICKRETURN-2",      "GAMESTART-1",     "GAMESTART-2",       "COINTOSS"};
  return std::find(std::begin(known), std::end(known), state) != std::end(known);
}

}  // namespace gv
