#pragma once
// Internet play's session: the host's socket that listens for and answers a call, the client's
// socket that places one, the exchange of screen names, accepting or declining, choosing the
// team the remote user coaches, and every way a session ends. The session flags themselves
// live in GameState (InternetHostActive, InternetClientActive, the team sides, LocalTurnToAct,
// InternetSetupDone); the windows FbInternetHost, FbInternetClient and FBINTERNETCALL are
// views of the control values kept here.
#include <cstdint>
#include <deque>
#include <utility>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "internet/InternetCatalogue.h"
#include "platform/Seams.h"
#include "platform/Sockets.h"

namespace gv {

// What the game does with the kinds this session does not handle itself: the game's
// messages on the host and on the client. The default is the game's own receivers
// (internet/GameMessages.h); tests may record them instead.
class InternetMessageHandlers {
 public:
  virtual ~InternetMessageHandlers() = default;
  // `message` is the whole message, already taken out of the socket.
  virtual void HostMessage(const std::string& kind, const std::string& message);
  virtual void ClientMessage(const std::string& kind, const std::string& message);
};

// The control values of the host window.
struct HostWindowValues {
  bool Loaded = false;  // loaded once: listening started then
  bool Visible = false;
  std::string Caption;
  bool AcceptEnabled = false;
  bool DeclineEnabled = false;
  std::string MessageLabel;
};

// The control values of the client window.
struct ClientWindowValues {
  bool Visible = false;
  std::string MyScreenText;
  std::vector<std::string> IPlist;  // address-book lines: address in 20, a blank, the name
  std::string IPText;
  bool ConnectEnabled = true;
  std::string MessageLabel;
};

// The control values of the team choice shown when a hosted game is launched.
struct CallWindowValues {
  bool Visible = false;
  std::string Command1;  // "Internet Opponent will coach " + the visitors' location
  std::string Command2;  // the same with the home team's
};

struct InternetSessionState {
  std::unique_ptr<PeerSocket> ServerSock;
  std::unique_ptr<PeerSocket> ClientSock;
  // Where the host listens: every address of this computer unless set (tests use 127.0.0.1),
  // and the port (0: one the system chooses).
  std::string ListenAddress;
  int ListenPort = InternetPort;
  // The port the client calls.
  int CallPort = InternetPort;

  // ---- Receive state, shared by both receivers (the message and pending length are Game's) ----
  std::string InternetPeekBuffer;
  std::string InternetMessageKind;
  int32_t InternetExpectedLength = 0;
  int ReceiveDepth = 0;  // receive passes running, nested ones included
  int WaitDepth = 0;     // waits for the peer running (WaitForPeer), nested ones included
  // The client's messages held back while the play video runs: (kind, message), oldest first.
  std::deque<std::pair<std::string, std::string>> HeldMessages;

  std::string InternetOpponentName;
  HostWindowValues Host;
  ClientWindowValues Client;
  CallWindowValues Call;

  // The notes shown without stopping the game (ignored messages, a dropped stream).
  std::vector<std::string> Notes;

  // Milliseconds of a clock that only moves forward; tests script it.
  std::function<int64_t()> Clock;

  // Whether the connection's peer was let in: the host accepted this caller (HostAccept), the
  // client's call was accepted (CALLACCEPTED). Before that only the name exchange is taken.
  bool CallerAccepted = false;
  bool CallAccepted = false;
  // The client's call reached the host (the Connected event came).
  bool ClientConnected = false;
  // The client shows a game the host sent (GAME-COMING applied, no GAMEDONE yet): its tables
  // hold the host's teams.
  bool ClientGameOpen = false;
  // The caller's user closed the host's game window (the game went on at the host): what the
  // host still sends of that game before its ending closes the connection is of no game here.
  bool ClientLeftGame = false;
  // The host asked this caller's name (ID-REQUEST came): only a host that took the call asks,
  // so a DECLINED before it is a host that could not take any call, not a user who declined.
  bool ClientNameAsked = false;
  // The versions are compared once a call is accepted, on each side, before any game is sent:
  // the other side's version was asked and its answer has not come yet.
  bool VersionCheckPending = false;

  // ---- Seams ----
  // The game's messages beyond the session's own.
  std::shared_ptr<InternetMessageHandlers> Handlers = std::make_shared<InternetMessageHandlers>();
  // The chat window hides.
  std::function<void()> HideChatWindow = [] {};
  // The windows redraw themselves from the values above.
  std::function<void()> RefreshHostWindow = [] {};
  std::function<void()> RefreshClientWindow = [] {};
  std::function<void()> RefreshCallWindow = [] {};
  // The client window comes to the front (after a box shown over it).
  std::function<void()> RaiseClientWindow = [] {};
  // The game's set-up window, open over a launch, is cancelled as its Cancel button does.
  std::function<void()> CancelGameSetupWindow = [] {};
};
extern InternetSessionState InternetSession;

// ---- Waits (milliseconds) ----
inline constexpr int AcknowledgementWaitMs = 60 * 1000;
inline constexpr int PersonWaitMs = 5 * 60 * 1000;
// A caller gives its name at once when asked; one that has not within this time is let go.
inline constexpr int CallerNameWaitMs = 10 * 1000;

// ---- Sending ----
// Hands a whole message to the socket of the session flags: the host's while
// InternetHostActive is "Y", else the client's. Nothing is sent without a connection.
void SendInternetMessage(const std::string& message);
// Sends on the host's socket, or the client's.
void SendOnHostSocket(const std::string& message);
void SendOnClientSocket(const std::string& message);
// The connection of this program's active side is open.
// A code a peer sent (a play box step, a penalty kind), trimmed. One longer than any code the
// program writes is no code at all: empty, never cut to something that may mean another.
std::string PeerCode(std::string_view text);
// Whether `state` is a play box step a host sends.
bool KnownPlayboxState(std::string_view state);

bool PeerConnectionOpen();

// ---- Receiving ----
// One receive pass of the side: every whole message waiting is taken and handled in order;
// an incomplete one (or fewer than 20 characters) stays waiting; an unknown kind discards
// everything waiting, tells the user and ends internet play.
void ReceivePass(PeerSide side);
// Lets events run, then runs a receive pass of the active side, until `condition` holds, the
// connection closes or `limitMs` pass on the session clock. True when the condition held.
bool WaitForPeer(const std::function<bool()>& condition, int limitMs);
// Writes a message of the route (session/InternetLink.h) to the session's socket: chat lines
// as CHAT messages; nothing leaves without a connection.
void SendOverSessionSocket(const std::string& route, const std::string& text);
// Tells the user something about the session without stopping the game (kept in Notes).
void ShowSessionNote(const std::string& note);
// The note kept in Notes only: the user is told in the message that follows.
void KeepSessionNote(const std::string& note);
// Tells the user, without stopping, that a message was dropped: "A message from your
// opponent was ignored: " + kind (kept in Notes alone once the caller has left the game).
void NoteIgnoredMessage(const std::string& kind);

// ---- Host ----
// "Host Game Session": the host window, loaded (listening) at its first showing.
void ShowHostWindow();
// The host window's load (the first showing): caption, buttons, listening.
void LoadHostWindow();
// A call comes in on the host's socket. While a caller holds the line, a session is on or a
// game is played here, the call is turned away at once with DECLINED.
void HostConnectionRequest();
void HostAccept();   // "Accept Call"
void HostDecline();  // "Decline Call"
// The client closed the connection.
void HostSocketClosed();
// The host window is closed by its user: a caller waiting for an answer is declined and the
// port is no longer listened on; "Host Game Session" listens again.
void HostWindowClosed();
// This computer stops hosting: the port closes and no call reaches it any more.
void StopHosting();
// This computer listens for calls (the host window loaded and its port open).
bool HostListening();

// ---- Client ----
// "Join Game Session": the client window, activated.
void ShowClientWindow();
// The client window's activation: screen name, address list, the one-time reminder.
void ActivateClientWindow();
void ClientAddressChosen(int index);         // a line of IPlist chosen (0-based)
void ClientScreenNameChanged(const std::string& text);
void ClientConnect();                        // "Connect"
void ClientCancel();                         // "Cancel"
void ClientSocketConnected();
void ClientSocketClosed();

// ---- The team choice of a hosted game (FBINTERNETCALL) ----
void ActivateCallWindow();
// The remote user coaches side 1 (Command1) or side 2 (Command2).
void CallWindowChooseSide(int clientSide);
void CallWindowDecline();
// The window closed by its user (its close button): asked "Disconnect from the internet?",
// Yes ends the session and the launch with it; No keeps the window open. False when it stays.
bool CallWindowClosed();
// Sends the game to the client: GAME-COMING, METER, SCOUT.
void InternetOpponentChosen();

// ---- Main window ----
void InternetDisconnectCommand();  // "Disconnect From Internet Opponent"
void OpenPortCommand();            // "Open Windows Firewall Port 32019"
void FindMyIpAddressCommand();     // "Find My IP Address"
// What "Find My IP Address" tells without a browser: this computer's addresses (or that it
// has none), and the page that shows the address the internet sees.
std::string LocalAddressesMessage(const std::vector<std::string>& addresses);
void InternetHelpCommand();        // "Internet Help"
void ForwardPortCommand();         // "Forward Port 32019 - Router"
void InternetChatCommand();        // "Chat"
// The internet menu's session items as the session stands: "Disconnect From Internet
// Opponent" whenever no game window is open, "Host Game Session" and "Join Game Session" while
// there is neither a session nor a game. The main window applies them
// after its game-session lock, at every activation.
void ApplyInternetSessionMenus();
void LiveGameReportsCommand();     // "Live Game Reports"

// ---- Ending ----
enum class InternetEnd {
  LocalDisconnect,  // this user left: the game goes on here
  PeerLost,         // the peer went silent, closed or sent what cannot be read
};
// Ends internet play on this computer: both flags "N", both sides 0, this user's turn, the
// cover and the chat menu off, the connection closed (nothing more reaches the peer; a host
// goes on listening), the host and client windows back to their waiting state, every menu
// and main button back, and the user told in one message: `what` happened (when given) and
// "You Are No Longer Connected To Your Opponent!". A host that lost its client hands both
// sides to this computer's coach and plays on. A client closes the decision windows and the
// game window of the host's game, posts nothing and reloads its league.
void EndInternetPlay(InternetEnd how, const std::string& what = "");
// The message of every ending.
inline constexpr const char* DisconnectedMessage = "You Are No Longer Connected To Your Opponent!";
// What a caller is told when the host could not take any call (a session or a game on there).
inline constexpr const char* HostBusyMessage =
    "The host cannot take a call now: another caller or a game holds the line. Try again later.";
inline constexpr const char* HostBusyTitle = "Host Busy";
// What each side is told when the two programs are of different versions.
std::string VersionMismatchMessage(const std::string& mine, const std::string& theirs);
inline constexpr const char* VersionMismatchTitle = "Different Program Versions";
// A peer's message that does not hold what the game can take: the session ends, telling the
// user which message it was; nothing of it is taken.
void EndForBadMessage(const std::string& kind);

// The version text this program sends ("Version: ...").
std::string LocalVersionText();
// A session sound from the sound folder, without waiting; silent when the file is missing.
void PlaySessionSound(const std::string& wavName);

}  // namespace gv
