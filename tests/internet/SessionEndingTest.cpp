// Ending an internet session, and what each user is told, with two real programs on
// 127.0.0.1 (each its own process with its windows offscreen) or one program against a peer in
// the test: a host alone stops hosting, a call waiting for Accept is ended from either side,
// a caller that leaves during the host's team choice takes the launch with it, a second caller
// is told the host is busy, and programs of two versions are told so at once. Once the host's
// user launches a game, either user ends the session at the team choice, while the game is on
// its way, at its set-up, mid-game and after it: each is told once, no window of the session
// is left, and both can start a new session.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "internet/InternetCatalogue.h"
#include "internet/InternetSession.h"
#include "internet/PeerProcess.h"
#include "support/BuildFolders.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace std::chrono_literals;
namespace peer = test::peer;
namespace fs = std::filesystem;

const std::vector<std::string> WithMainWindow = {"GRIDVANE_PEER_MAIN_WINDOW=1", "GRIDVANE_PEER_BOX_PRESS_MS=200"};

void Press(const fs::path& drive, const std::string& what) { std::ofstream(drive / "press") << what << "\n"; }

int LineCount(const peer::Process& p) { return static_cast<int>(peer::Lines(p).size()); }

int Times(const peer::Process& p, const std::string& line) {
  int n = 0;
  for (const std::string& l : peer::Lines(p)) n += l == line ? 1 : 0;
  return n;
}

// Whether the output holds, after line `from`, a host-window label ending with `end`.
bool SeesLine(const peer::Process& p, const std::string& end, std::chrono::seconds limit, int from) {
  const auto stop = peer::Clock::now() + limit;
  for (;;) {
    const std::vector<std::string> lines = peer::Lines(p);
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
      const std::string& l = lines[static_cast<std::size_t>(i)];
      if (l.rfind("label ", 0) == 0 && l.size() >= end.size() && l.compare(l.size() - end.size(), end.size(), end) == 0)
        return true;
    }
    if (peer::Clock::now() >= stop) return false;
    std::this_thread::sleep_for(20ms);
  }
}

// Whether anything at all listens on the port.
bool Answers(int port) {
  peer::Raw raw;
  return raw.Connect(port);
}

// The port the host listens on after line `from` ("listening 41234"), 0 at the limit.
int ListeningPort(const peer::Process& p, int from, std::chrono::seconds limit) {
  const auto end = peer::Clock::now() + limit;
  for (;;) {
    const std::vector<std::string> lines = peer::Lines(p);
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
      const std::string& l = lines[static_cast<std::size_t>(i)];
      if (l.rfind("listening ", 0) == 0 && l != "listening no") return std::atoi(l.substr(10).c_str());
    }
    if (peer::Clock::now() >= end) return 0;
    std::this_thread::sleep_for(20ms);
  }
}

// Whether the watcher's value of `what` is `value` within the limit.
bool Becomes(const peer::Process& p, const std::string& what, const std::string& value, std::chrono::seconds limit) {
  for (const auto end = peer::Clock::now() + limit; peer::LastValue(p, what) != value;) {
    if (peer::Clock::now() >= end) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// The host's user hosts again from his main window: it listens, and a caller is asked its name.
void ExpectTheHostCanHostAgain(const peer::Process& host, const fs::path& drive) {
  const int from = LineCount(host);
  Press(drive, "MAINMENU HostGameSession");
  const int port = ListeningPort(host, from, 20s);
  ASSERT_GT(port, 0) << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(host, "shown FbInternetHost", 10s, from), 0) << peer::Output(host);
  peer::Raw caller;
  ASSERT_TRUE(caller.Connect(port));
  EXPECT_EQ(caller.Read(20, 10s), KindOnlyMessage("ID-REQUEST"));
}

// The caller's user joins again from his main window: the client window offers Connect.
void ExpectTheCallerCanJoinAgain(const peer::Process& client, const fs::path& drive) {
  const int from = LineCount(client);
  Press(drive, "MAINMENU JoinGameSession");
  EXPECT_GE(peer::WaitForLine(client, "press MAINMENU JoinGameSession", 10s, from), 0) << peer::Output(client);
  EXPECT_GE(peer::WaitForLine(client, "shown FbInternetClient", 10s, from), 0) << peer::Output(client);
  EXPECT_EQ(peer::LastValue(client, "connect"), "on") << peer::Output(client);
}

// A host with no caller stops hosting through Internet > Disconnect, or by closing the host
// window: the port closes, the user is not told he has no opponent, and he can host again.
TEST(HostAloneTest, DisconnectOrClosingTheHostWindowStopsHostingAndTheUserCanHostAgain) {
  const std::string resources = test::BuiltResourcesFolder().string();
  for (const std::string how : {"MAINMENU InternetDisconnect", "FbInternetHost close"}) {
    SCOPED_TRACE(how);
    const fs::path root = test::DriveC() / (how[0] == 'M' ? "alone-menu" : "alone-close");
    fs::create_directories(root);
    peer::Process host = peer::Start({"window-host", (root / "port").string(), resources, "200", "0", "90"},
                                     root / "host", root / "host.txt", WithMainWindow);
    ASSERT_GT(host.pid, 0);
    const int port = std::atoi(peer::ReadPort(root / "port", 60s).c_str());
    ASSERT_GT(port, 0) << peer::Output(host);
    ASSERT_GE(peer::WaitForLine(host, "mainmenu ", 60s, 0, true), 0) << peer::Output(host);
    const int from = LineCount(host);
    Press(root / "host", how);
    ASSERT_GE(peer::WaitForLine(host, "press " + how, 10s, from), 0) << peer::Output(host);
    EXPECT_GE(peer::WaitForLine(host, "listening no", 10s, from), 0) << peer::Output(host);
    EXPECT_GE(peer::WaitForLine(host, "hidden FbInternetHost", 10s, from), 0) << peer::Output(host);
    EXPECT_FALSE(Answers(port)) << "the host's port still listens";
    EXPECT_EQ(peer::WaitForLine(host, "box You are not connected", 1s, from, true), -1) << peer::Output(host);
    EXPECT_EQ(peer::WaitForLine(host, "shown FbInternetHost", 0s, from), -1) << peer::Output(host);
    ExpectTheHostCanHostAgain(host, root / "host");
    EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
    peer::Stop(host);
  }
}

// A caller waits for the host's Accept and either user ends the call from his main window:
// the other is told once what happened, nobody is told he has no opponent, and both can start
// a new session.
TEST(CallWaitingTest, EitherUserEndsItFromTheMainWindowAndTheOtherIsToldWhatHappened) {
  const std::string resources = test::BuiltResourcesFolder().string();
  for (const bool clientEnds : {true, false}) {
    SCOPED_TRACE(clientEnds ? "the caller ends it" : "the host ends it");
    const fs::path root = test::DriveC() / (clientEnds ? "waiting-client-ends" : "waiting-host-ends");
    fs::create_directories(root);
    peer::Process host = peer::Start({"window-host", (root / "port").string(), resources, "200", "0", "90"},
                                     root / "host", root / "host.txt", WithMainWindow);
    ASSERT_GT(host.pid, 0);
    const std::string port = peer::ReadPort(root / "port", 60s);
    ASSERT_FALSE(port.empty()) << peer::Output(host);
    peer::Process client = peer::Start({"window-client", port, "Caller", resources, "90"}, root / "client",
                                       root / "client.txt", WithMainWindow);
    ASSERT_GT(client.pid, 0);
    ASSERT_GE(peer::WaitForLine(host, "accept on", 60s), 0) << peer::Output(host) << peer::Output(client);
    ASSERT_GE(peer::WaitForLine(client, "mainmenu ", 30s, 0, true), 0) << peer::Output(client);
    const int hostFrom = LineCount(host), clientFrom = LineCount(client);
    Press(root / (clientEnds ? "client" : "host"), "MAINMENU InternetDisconnect");
    peer::Process& ender = clientEnds ? client : host;
    EXPECT_GE(peer::WaitForLine(ender, "box Disconnect from the internet?: Disconnect from the internet?", 10s,
                                clientEnds ? clientFrom : hostFrom),
              0)
        << peer::Output(ender);
    if (clientEnds) {
      // The host's user sees that the caller he was asked about is gone; he goes on hosting.
      EXPECT_TRUE(SeesLine(host, " hung up. ", 20s, hostFrom)) << peer::Output(host);
      EXPECT_EQ(peer::LastValue(host, "accept"), "off") << peer::Output(host);
      EXPECT_NE(peer::LastValue(host, "listening"), "no") << peer::Output(host);
      EXPECT_GE(peer::WaitForLine(client, "hidden FbInternetClient", 10s, clientFrom), 0) << peer::Output(client);
    } else {
      // The caller is told his call was declined; the host no longer listens.
      EXPECT_GE(peer::WaitForLine(client, "box Call declined!: Call declined!", 20s, clientFrom), 0)
          << peer::Output(client);
      EXPECT_GE(peer::WaitForLine(host, "listening no", 10s, hostFrom), 0) << peer::Output(host);
      EXPECT_GE(peer::WaitForLine(host, "hidden FbInternetHost", 10s, hostFrom), 0) << peer::Output(host);
    }
    for (peer::Process* p : {&host, &client}) {
      EXPECT_EQ(peer::WaitForLine(*p, "box You are not connected", 1s, 0, true), -1) << peer::Output(*p);
      EXPECT_EQ(peer::WaitForLine(*p, "box Disconnected!", 0s, 0, true), -1) << peer::Output(*p);
    }
    EXPECT_LE(Times(client, "box Call declined!: Call declined!"), 1) << peer::Output(client);
    if (!clientEnds) ExpectTheHostCanHostAgain(host, root / "host");
    ExpectTheCallerCanJoinAgain(client, root / "client");
    EXPECT_TRUE(peer::Alive(host) && peer::Alive(client));
    peer::Stop(host);
    peer::Stop(client);
  }
}

// The host's user launches a league game with his caller and the team choice is up: a second
// caller is told the host is busy (nobody declined him); then the caller ends the session from
// his main window. The host is told once, the team choice closes and the launch with it (no
// Game Setup, no game window), the port closes, and both can start a new session.
TEST(TeamChoiceTest, ACallerWhoLeavesTakesTheLaunchWithItAndASecondCallerHearsTheHostIsBusy) {
  const std::string resources = test::BuiltResourcesFolder().string();
  const fs::path root = test::DriveC() / "team-choice";
  fs::create_directories(root);
  std::vector<std::string> hostSettings = WithMainWindow;
  hostSettings.push_back("GRIDVANE_PEER_LEAVE=FBINTERNETCALL");
  peer::Process host = peer::Start({"window-host", (root / "port").string(), resources, "200", "2", "150"},
                                   root / "host", root / "host.txt", hostSettings);
  ASSERT_GT(host.pid, 0);
  const std::string port = peer::ReadPort(root / "port", 60s);
  ASSERT_FALSE(port.empty()) << peer::Output(host);
  peer::Process client = peer::Start({"window-client", port, "Caller", resources, "150"}, root / "client",
                                     root / "client.txt", WithMainWindow);
  ASSERT_GT(client.pid, 0);
  ASSERT_GE(peer::WaitForLine(host, "shown FBINTERNETCALL", 90s), 0) << peer::Output(host) << peer::Output(client);
  ASSERT_GE(peer::WaitForLine(client, "client Y", 10s), 0) << peer::Output(client);

  peer::Process second = peer::Start({"window-client", port, "Second", resources, "60"}, root / "second",
                                     root / "second.txt");
  ASSERT_GT(second.pid, 0);
  EXPECT_GE(peer::WaitForLine(second, "box Host Busy: ", 60s, 0, true), 0) << peer::Output(second);
  EXPECT_EQ(peer::WaitForLine(second, "box Call declined!", 0s, 0, true), -1) << peer::Output(second);
  peer::Stop(second);

  const int hostFrom = LineCount(host);
  Press(root / "client", "MAINMENU InternetDisconnect");
  EXPECT_GE(peer::WaitForLine(client, "client N", 20s), 0) << peer::Output(client);
  const std::string told = "box Disconnected!: You Are No Longer Connected To Your Opponent!";
  EXPECT_GE(peer::WaitForLine(host, told, 20s, hostFrom), 0) << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(host, "hidden FBINTERNETCALL", 10s, hostFrom), 0) << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(host, "host N", 10s, hostFrom), 0) << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(host, "listening no", 10s, hostFrom), 0) << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(host, "modal none", 10s, hostFrom), 0) << peer::Output(host);
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(peer::WaitForLine(host, "shown GAMESETUP", 0s, hostFrom), -1) << peer::Output(host);
  EXPECT_EQ(peer::WaitForLine(host, "shown GAMEFORM", 0s), -1) << peer::Output(host);
  EXPECT_EQ(Times(host, told), 1) << peer::Output(host);
  // The user who left is told once too.
  EXPECT_EQ(Times(client, told), 1) << peer::Output(client);
  ExpectTheHostCanHostAgain(host, root / "host");
  ExpectTheCallerCanJoinAgain(client, root / "client");
  EXPECT_TRUE(peer::Alive(host) && peer::Alive(client));
  peer::Stop(host);
  peer::Stop(client);
}

// ---- A session ended once the host's user has launched a game with his caller ----

const std::string Told = "box Disconnected!: You Are No Longer Connected To Your Opponent!";
const std::string IgnoredNote = "box Internet Game: A message from your opponent was ignored";

// A host and a caller, each a program at its main window, in a session in which the host's
// user launches the first of his upcoming games; he leaves the window `leave` as it is. With
// `clientPlays` the caller's user plays the game as the host's does.
struct LaunchedSession {
  LaunchedSession(const std::string& name, const std::string& leave, bool clientPlays,
                  const std::vector<std::string>& more = {}) {
    const std::string resources = test::BuiltResourcesFolder().string();
    root = test::DriveC() / name;
    fs::create_directories(root);
    std::vector<std::string> hostSettings = WithMainWindow;
    if (!leave.empty()) hostSettings.push_back("GRIDVANE_PEER_LEAVE=" + leave);
    hostSettings.insert(hostSettings.end(), more.begin(), more.end());
    host = peer::Start({"window-host", (root / "port").string(), resources, "200", "2", "600"}, root / "host",
                       root / "host.txt", hostSettings);
    port = peer::ReadPort(root / "port", 60s);
    client = peer::Start({clientPlays ? "window-client-play" : "window-client", port, "Caller", resources, "600"},
                         root / "client", root / "client.txt", WithMainWindow);
  }
  // The host started by the test; the caller is started by it too, later.
  LaunchedSession(const fs::path& folder, peer::Process started) : root(folder), host(started) {}
  ~LaunchedSession() {
    peer::Stop(host);
    peer::Stop(client);
  }
  peer::Process& Side(bool clientSide) { return clientSide ? client : host; }
  fs::path Drive(bool clientSide) const { return root / (clientSide ? "client" : "host"); }

  // The user of one side ends the session with `command`; the other side sees it end. Each
  // user is told once, no window of the session is left on either side, the host no longer
  // listens, and the client has no game of the host's. The host's own game window stays when
  // `hostGameGoesOn`. The host's user is back at the window `hostBackAt` (his main window when
  // "none"), the one he launched the game from.
  void EndAndExpectBothToldOnce(bool clientEnds, const std::string& command, bool hostGameGoesOn,
                                const std::string& hostBackAt = "none") {
    const int hostFrom = LineCount(host), clientFrom = LineCount(client);
    Press(Drive(clientEnds), command);
    ASSERT_GE(peer::WaitForLine(Side(clientEnds), "press " + command, 10s, clientEnds ? clientFrom : hostFrom), 0)
        << peer::Output(Side(clientEnds));
    EXPECT_EQ(peer::WaitForLine(Side(clientEnds), "press " + command + " off", 0s), -1) << peer::Output(Side(clientEnds));
    EXPECT_GE(peer::WaitForLine(host, Told, 20s, hostFrom), 0) << peer::Output(host);
    EXPECT_GE(peer::WaitForLine(client, Told, 20s, clientFrom), 0) << peer::Output(client);
    EXPECT_TRUE(Becomes(host, "host", "N", 10s)) << peer::Output(host);
    EXPECT_TRUE(Becomes(client, "client", "N", 10s)) << peer::Output(client);
    EXPECT_TRUE(Becomes(client, "session", "N", 10s)) << peer::Output(client);
    // Every box answered.
    for (peer::Process* p : {&host, &client}) Becomes(*p, "modal", p == &host ? hostBackAt : "none", 20s);
    std::this_thread::sleep_for(2s);
    for (peer::Process* p : {&host, &client}) {
      EXPECT_EQ(Times(*p, Told), 1 + (p == &host ? hostToldBefore : 0)) << peer::Output(*p);
      // A game that goes on puts up windows of its own at any moment (the referee's for a
      // flag, say), which its user answers as he answers every box: each is gone in its turn.
      if (p == &host && hostGameGoesOn)
        EXPECT_TRUE(Becomes(*p, "modal", hostBackAt, 20s)) << peer::Output(*p);
      else
        EXPECT_EQ(peer::LastValue(*p, "modal"), p == &host ? hostBackAt : "none") << peer::Output(*p);
      EXPECT_EQ(peer::WaitForLine(*p, "box You are not connected", 0s, 0, true), -1) << peer::Output(*p);
      // What the other side still sent of the game before the connection closed is no news.
      EXPECT_EQ(peer::WaitForLine(*p, IgnoredNote, 0s, 0, true), -1) << peer::Output(*p);
    }
    EXPECT_EQ(peer::LastValue(host, "listening"), "no") << peer::Output(host);
    EXPECT_FALSE(Answers(std::atoi(port.c_str()))) << "the host's port still listens";
    for (const char* window : {"FBINTERNETCALL", "GAMESETUP", "FbInternetHost", "FbInternetChat"})
      EXPECT_EQ(ShownAtTheEnd(host, window), false) << window << "\n" << peer::Output(host);
    EXPECT_EQ(ShownAtTheEnd(host, "GAMEFORM"), hostGameGoesOn) << peer::Output(host);
    for (const char* window : {"GAMEFORM", "FbInternetClient", "FbInternetChat", "GAMESETUP"})
      EXPECT_EQ(ShownAtTheEnd(client, window), false) << window << "\n" << peer::Output(client);
  }

  // Whether the window is shown at the end of the output.
  static bool ShownAtTheEnd(const peer::Process& p, const std::string& window) {
    bool shown = false;
    for (const std::string& l : peer::Lines(p)) {
      if (l == "shown " + window) shown = true;
      if (l == "hidden " + window) shown = false;
    }
    return shown;
  }

  fs::path root;
  std::string port;
  peer::Process host, client;
  // How often the host's user was told of an earlier session's end.
  int hostToldBefore = 0;
};

// The host's user closes the team choice with its close button: that ends the session (he has
// no other way out of it). Both users are told once, no game is launched, and both can start
// a new session.
TEST(TeamChoiceTest, TheHostsUserWhoClosesItEndsTheSessionAndLaunchesNothing) {
  LaunchedSession s("team-choice-host", "FBINTERNETCALL", false);
  ASSERT_GT(s.host.pid, 0);
  ASSERT_GE(peer::WaitForLine(s.host, "shown FBINTERNETCALL", 90s), 0) << peer::Output(s.host) << peer::Output(s.client);
  ASSERT_GE(peer::WaitForLine(s.client, "client Y", 10s), 0) << peer::Output(s.client);
  const int hostFrom = LineCount(s.host);
  ASSERT_NO_FATAL_FAILURE(s.EndAndExpectBothToldOnce(false, "FBINTERNETCALL close", false));
  EXPECT_EQ(peer::WaitForLine(s.host, "shown GAMESETUP", 0s, hostFrom), -1) << peer::Output(s.host);
  EXPECT_EQ(peer::WaitForLine(s.host, "shown GAMEFORM", 0s), -1) << peer::Output(s.host);
  EXPECT_EQ(peer::WaitForLine(s.client, "shown GAMEFORM", 0s), -1) << peer::Output(s.client);
  ExpectTheHostCanHostAgain(s.host, s.Drive(false));
  ExpectTheCallerCanJoinAgain(s.client, s.Drive(true));
  EXPECT_TRUE(peer::Alive(s.host) && peer::Alive(s.client));
}

// The host's user has chosen the caller's team and the game's set-up window is open; the
// caller's program shows the host's game window. The caller leaves through the game window's
// Internet > Disconnect, or the host's user cancels the set-up: either way the session ends,
// neither is left with the game, and both can start a new session.
TEST(GameSetupTest, EitherUserEndsItAndNeitherIsLeftWithTheGame) {
  for (const bool clientEnds : {true, false}) {
    SCOPED_TRACE(clientEnds ? "the caller ends it" : "the host ends it");
    LaunchedSession s(clientEnds ? "setup-client-ends" : "setup-host-ends", "GAMESETUP", false);
    ASSERT_GT(s.host.pid, 0);
    ASSERT_GE(peer::WaitForLine(s.host, "shown GAMESETUP", 90s), 0) << peer::Output(s.host) << peer::Output(s.client);
    ASSERT_GE(peer::WaitForLine(s.client, "shown GAMEFORM", 30s), 0) << peer::Output(s.client);
    std::this_thread::sleep_for(1s);
    ASSERT_NO_FATAL_FAILURE(
        s.EndAndExpectBothToldOnce(clientEnds, clientEnds ? "GAMEMENU Disconnect" : "GAMESETUP Command1", false));
    EXPECT_EQ(peer::WaitForLine(s.host, "shown GAMEFORM", 0s), -1) << peer::Output(s.host);
    ExpectTheHostCanHostAgain(s.host, s.Drive(false));
    ExpectTheCallerCanJoinAgain(s.client, s.Drive(true));
    EXPECT_TRUE(peer::Alive(s.host) && peer::Alive(s.client));
  }
}

// Both users are in the game at its kickoff and one leaves, through the game window's
// Internet > Disconnect or by closing his game window: the client's game window closes (the
// game was the host's), each user is told once, and the caller can join again. After the
// disconnect the host's user plays on alone; after he closed his game window he can host again.
TEST(MidGameTest, EitherUserLeavesThroughTheGameWindowAndTheHostPlaysOnAlone) {
  struct Case {
    bool clientEnds;
    const char* command;
  };
  for (const Case c : {Case{true, "GAMEMENU Disconnect"}, Case{false, "GAMEMENU Disconnect"},
                       Case{true, "GAMEFORM close"}, Case{false, "GAMEFORM close"}}) {
    const bool closes = std::string(c.command) == "GAMEFORM close";
    SCOPED_TRACE(std::string(c.clientEnds ? "the caller: " : "the host: ") + c.command);
    LaunchedSession s(std::string("mid-") + (c.clientEnds ? "client" : "host") + (closes ? "-closes" : "-disconnects"),
                      "", true);
    ASSERT_GT(s.host.pid, 0);
    for (peer::Process* p : {&s.host, &s.client})
      ASSERT_GE(peer::WaitForLine(*p, "playbox KICKOFF", 150s), 0) << peer::Output(*p);
    const bool hostGameGoesOn = !(closes && !c.clientEnds);
    ASSERT_NO_FATAL_FAILURE(s.EndAndExpectBothToldOnce(c.clientEnds, c.command, hostGameGoesOn));
    if (!hostGameGoesOn) ExpectTheHostCanHostAgain(s.host, s.Drive(false));
    ExpectTheCallerCanJoinAgain(s.client, s.Drive(true));
    EXPECT_TRUE(peer::Alive(s.host) && peer::Alive(s.client));
  }
}

// The host's user launches the first game of the scheduled-games window with his caller
// (its "Play") and the team choice is up; the caller ends the session from his main window.
// The launch goes with the session: no Game Setup, no game window, the host's user is back at
// the scheduled-games window, each is told once, and once he has closed that window both can
// start a new session.
TEST(TeamChoiceTest, ACallerWhoLeavesTakesTheScheduledGamesWindowsLaunchWithIt) {
  LaunchedSession s("sked-team-choice", "FBINTERNETCALL,AUTOPLAYSKED", false, {"GRIDVANE_PEER_NO_LAUNCH=1"});
  ASSERT_GT(s.host.pid, 0);
  ASSERT_TRUE(Becomes(s.host, "host", "Y", 90s)) << peer::Output(s.host) << peer::Output(s.client);
  ASSERT_GE(peer::WaitForLine(s.client, "client Y", 10s), 0) << peer::Output(s.client);
  Press(s.Drive(false), "MAINMENU AUTOPLAYGAME");
  ASSERT_GE(peer::WaitForLine(s.host, "shown AUTOPLAYSKED", 30s), 0) << peer::Output(s.host);
  std::this_thread::sleep_for(1s);
  Press(s.Drive(false), "AUTOPLAYSKED GamePlayCommand_0");
  ASSERT_GE(peer::WaitForLine(s.host, "press AUTOPLAYSKED GamePlayCommand_0", 10s), 0) << peer::Output(s.host);
  ASSERT_GE(peer::WaitForLine(s.host, "shown FBINTERNETCALL", 30s), 0) << peer::Output(s.host);
  const int hostFrom = LineCount(s.host);
  ASSERT_NO_FATAL_FAILURE(s.EndAndExpectBothToldOnce(true, "MAINMENU InternetDisconnect", false, "AUTOPLAYSKED/gv::AUTOPLAYSKED"));
  EXPECT_EQ(peer::WaitForLine(s.host, "shown GAMESETUP", 0s, hostFrom), -1) << peer::Output(s.host);
  EXPECT_EQ(peer::WaitForLine(s.host, "shown GAMEFORM", 0s), -1) << peer::Output(s.host);
  EXPECT_EQ(peer::WaitForLine(s.client, "shown GAMEFORM", 0s), -1) << peer::Output(s.client);
  const int closeFrom = LineCount(s.host);
  Press(s.Drive(false), "AUTOPLAYSKED close");
  EXPECT_GE(peer::WaitForLine(s.host, "hidden AUTOPLAYSKED", 10s, closeFrom), 0) << peer::Output(s.host);
  EXPECT_TRUE(Becomes(s.host, "modal", "none", 10s)) << peer::Output(s.host);
  ExpectTheHostCanHostAgain(s.host, s.Drive(false));
  ExpectTheCallerCanJoinAgain(s.client, s.Drive(true));
  EXPECT_TRUE(peer::Alive(s.host) && peer::Alive(s.client));
}

// The host's user left an internet game mid-way (he closed his game window, which ends the
// session) and resumes its saved copy with a new caller through Play > Resume Game. The caller
// leaves at the resumed game's team choice (from his main window), or once he coaches his side
// again (through his game window). The game is the host's and was under way: it goes on on the
// host, both sides his user's to call, as a hosted game does whenever the opponent leaves; the
// team choice closes, the caller has no game, each is told once, and the caller can join again.
// The resumed game's first snap is the caller's offence: his audible is offered and answered,
// then the host's defence's. The caller may leave while the host's user still reads that window:
// the caller's audible is his own call now and is not asked again, and the host's user, told
// at once, runs the play from his window.
enum class Leaves { AtTeamChoice, MidGame, DuringTheHostsDefenceAudible };
void LeaveAResumedGame(Leaves when) {
  const bool atTeamChoice = when == Leaves::AtTeamChoice;
  const bool duringAudible = when == Leaves::DuringTheHostsDefenceAudible;
  // The resumed game's dice are its own, seeded as the host's user picks it: what the game
  // before it drew while it was being left (a call of the caller's that came in or not before
  // the host's user answered "End The Game In Progress?") is the machine's speed. With them
  // the caller's offence is offered an audible at the resumed game's first snap.
  LaunchedSession s(atTeamChoice    ? "resumed-choice-client-leaves"
                    : duringAudible ? "resumed-audible-client-leaves"
                                    : "resumed-client-leaves",
                    duringAudible ? "RESUMECHOICES,FBINTERNETCALL,FbAudibleDefense" : "RESUMECHOICES,FBINTERNETCALL",
                    true, {"GRIDVANE_PEER_RESUME_SEED=2"});
  ASSERT_GT(s.host.pid, 0);
  ASSERT_GE(peer::WaitForLine(s.host, "shown FBINTERNETCALL", 90s), 0) << peer::Output(s.host) << peer::Output(s.client);
  Press(s.Drive(false), "FBINTERNETCALL Command1");
  // A few plays after the kickoff (the fourth situation of the first quarter): the game has
  // its saved copies.
  int situation = -1;
  for (int k = 0; k < 4; ++k) {
    situation = peer::WaitForLine(s.host, "situation Q1 ", 240s, situation + 1, true);
    ASSERT_GE(situation, 0) << peer::Output(s.host) << peer::Output(s.client);
  }
  ASSERT_NO_FATAL_FAILURE(s.EndAndExpectBothToldOnce(false, "GAMEFORM close", false));
  s.hostToldBefore = 1;
  // A new session with a new caller, who plays as the first did.
  peer::Stop(s.client);
  Press(s.Drive(false), "MAINMENU HostGameSession");
  ASSERT_TRUE(Becomes(s.host, "listening", s.port, 20s)) << peer::Output(s.host);
  s.client = peer::Start({"window-client-play", s.port, "Caller", test::BuiltResourcesFolder().string(), "600"},
                         s.root / "client", s.root / "client2.txt", WithMainWindow);
  ASSERT_TRUE(Becomes(s.host, "host", "Y", 60s)) << peer::Output(s.host) << peer::Output(s.client);
  ASSERT_TRUE(Becomes(s.client, "client", "Y", 20s)) << peer::Output(s.client);
  Press(s.Drive(false), "MAINMENU RESUMEmenu");
  ASSERT_TRUE(Becomes(s.host, "modal", "RESUMECHOICES/gv::RESUMECHOICES", 20s)) << peer::Output(s.host);
  std::this_thread::sleep_for(1s);
  const int resumed = LineCount(s.host);
  Press(s.Drive(false), "RESUMECHOICES File1 Current.HAL");
  ASSERT_GE(peer::WaitForLine(s.host, "press RESUMECHOICES File1 ", 10s, resumed, true), 0) << peer::Output(s.host);
  ASSERT_GE(peer::WaitForLine(s.host, "shown FBINTERNETCALL", 30s, resumed), 0) << peer::Output(s.host);
  std::this_thread::sleep_for(1s);
  int ended = 0;
  if (atTeamChoice) {
    ended = LineCount(s.host);
    ASSERT_NO_FATAL_FAILURE(s.EndAndExpectBothToldOnce(true, "MAINMENU InternetDisconnect", true));
    EXPECT_EQ(peer::WaitForLine(s.client, "shown GAMEFORM", 0s), -1) << peer::Output(s.client);
  } else if (duringAudible) {
    Press(s.Drive(false), "FBINTERNETCALL Command1");
    // Whenever the caller's offence is offered an audible the host's defence is too: the
    // caller leaves at the first such window of the resumed game.
    ASSERT_GE(peer::WaitForLine(s.host, "shown FbAudibleDefense", 360s, resumed), 0)
        << peer::Output(s.host) << peer::Output(s.client);
    ended = LineCount(s.host);
    ASSERT_NO_FATAL_FAILURE(
        s.EndAndExpectBothToldOnce(true, "GAMEMENU Disconnect", true, "FbAudibleDefense/gv::FbAudibleDefense"));
    EXPECT_EQ(peer::WaitForLine(s.host, "shown FbAudible", 0s, ended), -1) << peer::Output(s.host);
    // He continues (unless the window's countdown ran out first): the play runs.
    Press(s.Drive(false), "FbAudibleDefense AudibleContinueCommand");
    EXPECT_GE(peer::WaitForLine(s.host, "hidden FbAudibleDefense", 20s, ended), 0) << peer::Output(s.host);
    EXPECT_GE(peer::WaitForLine(s.host, "pbp ", 30s, ended, true), 0) << "the play ran\n" << peer::Output(s.host);
    EXPECT_TRUE(Becomes(s.host, "modal", "none", 20s)) << peer::Output(s.host);
  } else {
    Press(s.Drive(false), "FBINTERNETCALL Command1");
    ASSERT_GE(peer::WaitForLine(s.client, "shown GAMEFORM", 60s), 0) << peer::Output(s.client);
    ASSERT_GE(peer::WaitForLine(s.host, "shown GAMEFORM", 30s, resumed), 0) << peer::Output(s.host);
    // The caller has called a play of the resumed game.
    ASSERT_GE(peer::WaitForLine(s.client, "click GAMEFORM ", 60s, 0, true), 0) << peer::Output(s.client);
    ended = LineCount(s.host);
    ASSERT_NO_FATAL_FAILURE(s.EndAndExpectBothToldOnce(true, "GAMEMENU Disconnect", true));
  }
  // The host's game waits on his user's call, whichever side has the ball.
  EXPECT_TRUE(Becomes(s.host, "turn", "Y", 20s)) << peer::Output(s.host);
  EXPECT_GE(peer::WaitForLine(s.host, "callbox ", 30s, ended, true), 0) << peer::Output(s.host);
  EXPECT_TRUE(Becomes(s.host, "waits", "-", 10s)) << peer::Output(s.host);
  ExpectTheCallerCanJoinAgain(s.client, s.Drive(true));
  EXPECT_TRUE(peer::Alive(s.host) && peer::Alive(s.client));
}

TEST(ResumedGameTest, TheCallerLeavesAtItsTeamChoiceAndTheHostPlaysItOnAlone) { LeaveAResumedGame(Leaves::AtTeamChoice); }
TEST(ResumedGameTest, TheCallerLeavesMidGameAndTheHostPlaysItOnAlone) { LeaveAResumedGame(Leaves::MidGame); }
TEST(ResumedGameTest, TheCallerLeavesWhileTheHostsDefenceReadsItsAudibleAndTheHostPlaysOn) {
  LeaveAResumedGame(Leaves::DuringTheHostsDefenceAudible);
}

// A slow line between the two programs: the caller calls the line's port and the line
// calls the host. Everything goes through at once, except the game the host sends: of it the
// line passes its first bytes only and holds the rest, so the caller is still loading it. When
// either side closes, the line passes what it holds on to the other, as a network would, and
// closes that side too.
class SlowLine {
 public:
  explicit SlowLine(int hostPort) : hostPort_(hostPort) {}
  ~SlowLine() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : {caller_, host_})
      if (fd >= 0) close(fd);
  }
  int Port() const { return listener_.Port(); }
  // Once the game's first bytes went through and the rest is held.
  bool Holding() const { return holding_; }
  void Start() {
    thread_ = std::thread([this] { Run(); });
  }

 private:
  void Run() {
    for (const auto end = peer::Clock::now() + 120s; !stop_ && caller_ < 0 && peer::Clock::now() < end;)
      caller_ = listener_.AcceptFd(100ms);
    if (caller_ < 0) return;
    host_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(hostPort_));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(host_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
    std::string toCaller;  // what the host sent, not passed yet
    bool game = false;
    std::size_t budget = 0;  // of the game, the bytes still to pass
    while (!stop_) {
      pollfd p[2] = {{caller_, POLLIN, 0}, {host_, POLLIN, 0}};
      if (poll(p, 2, 100) <= 0) continue;
      char buf[65536];
      if (p[0].revents != 0) {
        const ssize_t n = recv(caller_, buf, sizeof buf, 0);
        if (n <= 0) return Close(host_, "");
        Send(host_, std::string(buf, static_cast<std::size_t>(n)));
      }
      if (p[1].revents != 0) {
        const ssize_t n = recv(host_, buf, sizeof buf, 0);
        if (n <= 0) return Close(caller_, toCaller);
        toCaller.append(buf, static_cast<std::size_t>(n));
        // Before the game everything passes; of the game its first 2,000 bytes.
        if (!game) {
          const std::size_t at = toCaller.find("GAME-COMING");
          game = at != std::string::npos;
          budget = game ? at + 2000 : toCaller.size();
        }
        const std::size_t pass = std::min(toCaller.size(), budget);
        Send(caller_, toCaller.substr(0, pass));
        toCaller.erase(0, pass);
        budget -= pass;
        if (game && !toCaller.empty()) holding_ = true;
      }
    }
  }
  static void Send(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  void Close(int& fd, const std::string& held) {
    Send(fd, held);
    shutdown(fd, SHUT_WR);
  }

  int hostPort_;
  peer::RawListener listener_;
  int caller_ = -1, host_ = -1;
  std::atomic<bool> stop_{false}, holding_{false};
  std::thread thread_;
};

// The host's user has chosen the caller's team and the game is on its way to the caller over a
// slow line: the caller's program is still loading it and the host's set-up window is open.
// The caller leaves from his main window, or the host's user cancels the set-up: the session
// ends, neither is left with the game, and both can start a new session.
TEST(SetupTransferTest, EitherUserEndsItWhileTheGameIsOnItsWayAndNeitherIsLeftWithIt) {
  const std::string resources = test::BuiltResourcesFolder().string();
  for (const bool clientEnds : {true, false}) {
    SCOPED_TRACE(clientEnds ? "the caller ends it" : "the host ends it");
    const fs::path root = test::DriveC() / (clientEnds ? "transfer-client-ends" : "transfer-host-ends");
    fs::create_directories(root);
    std::vector<std::string> hostSettings = WithMainWindow;
    hostSettings.push_back("GRIDVANE_PEER_LEAVE=GAMESETUP");
    LaunchedSession s(root, peer::Start({"window-host", (root / "port").string(), resources, "200", "2", "240"},
                                        root / "host", root / "host.txt", hostSettings));
    ASSERT_GT(s.host.pid, 0);
    s.port = peer::ReadPort(root / "port", 60s);
    SlowLine line(std::atoi(s.port.c_str()));
    line.Start();
    s.client = peer::Start({"window-client", std::to_string(line.Port()), "Caller", resources, "240"}, root / "client",
                           root / "client.txt", WithMainWindow);
    ASSERT_GE(peer::WaitForLine(s.host, "shown GAMESETUP", 90s), 0) << peer::Output(s.host) << peer::Output(s.client);
    for (const auto end = peer::Clock::now() + 20s; !line.Holding() && peer::Clock::now() < end;)
      std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(line.Holding()) << peer::Output(s.host) << peer::Output(s.client);
    std::this_thread::sleep_for(1s);
    // The caller has no game window yet: the game has not come whole.
    ASSERT_EQ(peer::WaitForLine(s.client, "shown GAMEFORM", 0s), -1) << peer::Output(s.client);
    ASSERT_NO_FATAL_FAILURE(
        s.EndAndExpectBothToldOnce(clientEnds, clientEnds ? "MAINMENU InternetDisconnect" : "GAMESETUP Command1", false));
    EXPECT_EQ(peer::WaitForLine(s.host, "shown GAMEFORM", 0s), -1) << peer::Output(s.host);
    ExpectTheHostCanHostAgain(s.host, s.Drive(false));
    ExpectTheCallerCanJoinAgain(s.client, s.Drive(true));
    EXPECT_TRUE(peer::Alive(s.host) && peer::Alive(s.client));
  }
}

// The game has ended on both sides (quarters of one minute) and each user has closed his
// game-over window; one of them ends the session from his main window. Each is told once, no
// window of the session or of the game is left, and both can start a new session.
void EndTheSessionAfterTheGame(bool clientEnds) {
  LaunchedSession s(clientEnds ? "over-client-ends" : "over-host-ends", "", true, {"GRIDVANE_PEER_QUARTER_MINUTES=1"});
  ASSERT_GT(s.host.pid, 0);
  const int done = peer::WaitForLine(s.host, "playbox GAMEDONE", 480s);
  ASSERT_GE(done, 0) << peer::Output(s.host) << peer::Output(s.client);
  // Each user has been through his game-over windows and is back at his main window.
  ASSERT_GE(peer::WaitForLine(s.client, "shown GAMEDONEFORM", 60s), 0) << peer::Output(s.client);
  for (peer::Process* p : {&s.host, &s.client}) {
    ASSERT_GE(peer::WaitForLine(*p, "hidden GAMEFORM", 60s, p == &s.host ? done : 0), 0) << peer::Output(*p);
    Becomes(*p, "modal", "none", 60s);
  }
  std::this_thread::sleep_for(2s);
  for (peer::Process* p : {&s.host, &s.client}) ASSERT_EQ(peer::LastValue(*p, "modal"), "none") << peer::Output(*p);
  EXPECT_EQ(peer::LastValue(s.host, "host"), "Y") << peer::Output(s.host);
  EXPECT_EQ(peer::LastValue(s.client, "client"), "Y") << peer::Output(s.client);
  ASSERT_NO_FATAL_FAILURE(s.EndAndExpectBothToldOnce(clientEnds, "MAINMENU InternetDisconnect", false));
  ExpectTheHostCanHostAgain(s.host, s.Drive(false));
  ExpectTheCallerCanJoinAgain(s.client, s.Drive(true));
  EXPECT_TRUE(peer::Alive(s.host) && peer::Alive(s.client));
}

TEST(GameOverTest, TheCallerEndsTheSessionAfterTheGameAndBothCanStartAgain) { EndTheSessionAfterTheGame(true); }
TEST(GameOverTest, TheHostEndsTheSessionAfterTheGameAndBothCanStartAgain) { EndTheSessionAfterTheGame(false); }

// A user still named "MyName" opens the Join window and answers No to the reminder: the Join
// window is in front again, not the main window, and no set-up window opens.
TEST(ScreenNameReminderTest, AfterNoTheJoinWindowIsInFront) {
  const fs::path root = test::DriveC() / "reminder";
  fs::create_directories(root);
  peer::RawListener listener;
  std::vector<std::string> settings = WithMainWindow;
  settings.push_back("GRIDVANE_PEER_BOX_NO=Change Your Screen Name?");
  peer::Process client = peer::Start({"window-client", std::to_string(listener.Port()), "MyName",
                                      test::BuiltResourcesFolder().string(), "60"},
                                     root / "client", root / "client.txt", settings);
  ASSERT_GT(client.pid, 0);
  const int box = peer::WaitForLine(client, "box Change Your Screen Name?: ", 60s, 0, true);
  ASSERT_GE(box, 0) << peer::Output(client);
  ASSERT_GE(peer::WaitForLine(client, "modal none", 10s, box), 0) << peer::Output(client);
  EXPECT_GE(peer::WaitForLine(client, "front FbInternetClient", 10s, box), 0) << peer::Output(client);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(peer::LastValue(client, "front"), "FbInternetClient") << peer::Output(client);
  EXPECT_EQ(peer::WaitForLine(client, "shown GAMESETUP", 0s), -1) << peer::Output(client);
  peer::Stop(client);
}

// ---- Two versions ----

const std::string OldVersion = "Version 1.0 (2019-01-01)";

std::string VersionAnswer(const std::string& text) { return VersionAnswerMessage(text); }

// A caller of another version is let in: the host's user is warned at once, before any game;
// a caller of the same version brings no box.
TEST(VersionCheckTest, TheHostIsWarnedOfACallerOfAnotherVersionAtOnce) {
  const std::string resources = test::BuiltResourcesFolder().string();
  for (const bool other : {true, false}) {
    SCOPED_TRACE(other ? "another version" : "the same version");
    const fs::path root = test::DriveC() / (other ? "version-other" : "version-same");
    fs::create_directories(root);
    peer::Process host = peer::Start({"window-host", (root / "port").string(), resources, "200", "1", "60"},
                                     root / "host", root / "host.txt");
    ASSERT_GT(host.pid, 0);
    const int port = std::atoi(peer::ReadPort(root / "port", 60s).c_str());
    ASSERT_GT(port, 0) << peer::Output(host);
    peer::Raw caller;
    ASSERT_TRUE(caller.Connect(port));
    ASSERT_EQ(caller.Read(20, 10s), KindOnlyMessage("ID-REQUEST"));
    ASSERT_TRUE(caller.Send(HereIsMyNameMessage("Oldtimer")));
    EXPECT_EQ(caller.Read(40, 20s), KindOnlyMessage("CALLACCEPTED") + KindOnlyMessage("REQUEST-EXE-DATE"))
        << peer::Output(host);
    ASSERT_TRUE(caller.Send(VersionAnswer(other ? OldVersion : LocalVersionText())));
    const int box = peer::WaitForLine(host, "box Different Program Versions: ", other ? 20s : 2s, 0, true);
    if (other) {
      ASSERT_GE(box, 0) << peer::Output(host);
      const std::string line = peer::Lines(host)[static_cast<std::size_t>(box)];
      EXPECT_NE(line.find(OldVersion), std::string::npos) << line;
      EXPECT_NE(line.find(Trim(LocalVersionText())), std::string::npos) << line;
    } else {
      EXPECT_EQ(box, -1) << peer::Output(host);
    }
    EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
    peer::Stop(host);
  }
}

// A host of another version accepts the call: the caller's user is told at once.
TEST(VersionCheckTest, ACallerIsToldOfAHostOfAnotherVersionAtOnce) {
  const fs::path root = test::DriveC() / "version-host";
  fs::create_directories(root);
  peer::RawListener listener;
  peer::Process client = peer::Start({"window-client", std::to_string(listener.Port()), "Caller",
                                      test::BuiltResourcesFolder().string(), "60"},
                                     root / "client", root / "client.txt");
  ASSERT_GT(client.pid, 0);
  peer::Raw host = listener.Accept(60s);
  ASSERT_TRUE(host.Send(KindOnlyMessage("ID-REQUEST")));
  ASSERT_EQ(host.Read(45, 20s), HereIsMyNameMessage("Caller")) << peer::Output(client);
  ASSERT_TRUE(host.Send(KindOnlyMessage("CALLACCEPTED")));
  EXPECT_EQ(host.Read(20, 20s), KindOnlyMessage("REQUEST-EXE-DATE")) << peer::Output(client);
  ASSERT_TRUE(host.Send(VersionAnswer(OldVersion)));
  const int box = peer::WaitForLine(client, "box Different Program Versions: ", 20s, 0, true);
  ASSERT_GE(box, 0) << peer::Output(client);
  EXPECT_NE(peer::Lines(client)[static_cast<std::size_t>(box)].find(OldVersion), std::string::npos);
  EXPECT_EQ(peer::LastValue(client, "client"), "Y") << peer::Output(client);
  peer::Stop(client);
}

}  // namespace
}  // namespace gv
