// Ending an internet session, and what each user is told, with two real programs on
// 127.0.0.1 (each its own process with its windows offscreen) or one program against a peer in
// the test: a host alone stops hosting, a call waiting for Accept is ended from either side,
// a caller that leaves during the host's team choice takes the launch with it, a second caller
// is told the host is busy, and programs of two versions are told so at once.
#include <gtest/gtest.h>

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
