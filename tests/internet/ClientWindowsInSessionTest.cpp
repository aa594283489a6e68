// The caller's program while the host's game is on its way and starts, two real programs on
// 127.0.0.1 (each its own process with its windows offscreen): a control that cannot act in
// the session is not offered as one that can. The caller's main-window buttons are drawn
// disabled, and his game window shows no calling panel before the opening kickoff.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "internet/PeerProcess.h"
#include "support/BuildFolders.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace std::chrono_literals;
namespace peer = test::peer;
namespace fs = std::filesystem;

// The main buttons, 0 ("Play") to 16 ("Exit").
constexpr int MainButtons = 17;

TEST(ClientWindowsInSession, TheMainButtonsAreOffAndNoCallingPanelShowsBeforeTheKickoff) {
  const fs::path root = test::DriveC() / "client-windows";
  fs::create_directories(root);
  const std::string resources = test::BuiltResourcesFolder().string();
  peer::Process host = peer::Start({"window-host", (root / "port").string(), resources, "300", "2", "240"},
                                   root / "host", root / "host.txt", {"GRIDVANE_PEER_QUARTER_MINUTES=1"});
  ASSERT_GT(host.pid, 0);
  const std::string port = peer::ReadPort(root / "port", 60s);
  ASSERT_FALSE(port.empty()) << peer::Output(host);
  peer::Process client = peer::Start({"window-client-play", port, "Remote", resources, "240"}, root / "client",
                                     root / "client.txt", {"GRIDVANE_PEER_MAIN_WINDOW=1", "GRIDVANE_PEER_BOX_PRESS_MS=300"});
  ASSERT_GT(client.pid, 0);
  ASSERT_GE(peer::WaitForLine(client, "mainmenu ", 60s, 0, true), 0) << peer::Output(client);
  // Before the call every main button is there to press.
  const std::string before = peer::LastValue(client, "mainmenu");
  EXPECT_EQ(before.find("MainCommand("), std::string::npos) << before;

  // The call accepted, the game on its way: the caller's main buttons are off.
  const int accepted = peer::WaitForLine(client, "client Y", 60s);
  ASSERT_GE(accepted, 0) << peer::Output(client);
  ASSERT_GE(peer::WaitForLine(client, "shown GAMEFORM", 120s), 0) << peer::Output(client);
  ASSERT_GE(peer::WaitForLine(client, "playbox KICKOFF", 120s), 0) << peer::Output(client);
  // The main window's buttons, as drawn at each moment of the session after the call.
  bool seen = false;
  const std::vector<std::string> lines = peer::Lines(client);
  for (int i = accepted; i < static_cast<int>(lines.size()); ++i) {
    const std::string& l = lines[static_cast<std::size_t>(i)];
    if (l.rfind("mainmenu ", 0) != 0) continue;
    seen = true;
    for (int b = 0; b < MainButtons; ++b)
      EXPECT_NE(l.find("MainCommand(" + std::to_string(b) + ")"), std::string::npos) << "button " << b << " on: " << l;
  }
  const std::string during = peer::LastValue(client, "mainmenu");
  for (int b = 0; b < MainButtons; ++b)
    EXPECT_NE(during.find("MainCommand(" + std::to_string(b) + ")"), std::string::npos) << "button " << b << ": " << during;
  EXPECT_TRUE(seen || during != before) << peer::Output(client);

  // Before the opening kickoff the caller's game window offers no offence or defence panel:
  // there is nothing to call until the kickoff.
  std::string state;
  for (const std::string& l : lines) {
    if (l.rfind("playbox ", 0) == 0) state = l.substr(8);
    if (state == "KICKOFF") break;
    if (l.rfind("panels ", 0) == 0)
      EXPECT_TRUE(l.find("OffenseFrame") == std::string::npos && l.find("DefenseFrame") == std::string::npos)
          << l << " at " << (state.empty() ? "the game's start" : state);
  }
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  peer::Stop(host);
  peer::Stop(client);
}

// Game Setup of an internet game, as the host's user sets it up: "Computer Coach Both Offenses"
// and "... Both Defenses" are off and unticked, and say why (each user calls his own side's
// plays), so a user who would tick one cannot; through the first snaps each user is given his
// own side's calls to make, the offence's among them.
TEST(GameSetupInAnInternetGame, TheBothSidesCoachingChecksAreOffWithTheirReasonAndEachUserCallsHisSide) {
  const fs::path root = test::DriveC() / "setup-checks";
  fs::create_directories(root);
  const std::string resources = test::BuiltResourcesFolder().string();
  const std::string wants = "GRIDVANE_PEER_COMPUTER_OFFENSES=1";
  peer::Process host = peer::Start({"window-host", (root / "port").string(), resources, "300", "2", "240"},
                                   root / "host", root / "host.txt", {"GRIDVANE_PEER_QUARTER_MINUTES=1", wants});
  ASSERT_GT(host.pid, 0);
  const std::string port = peer::ReadPort(root / "port", 60s);
  ASSERT_FALSE(port.empty()) << peer::Output(host);
  peer::Process client = peer::Start({"window-client-play", port, "Remote", resources, "240"}, root / "client",
                                     root / "client.txt", {"GRIDVANE_PEER_BOX_PRESS_MS=300", wants});
  ASSERT_GT(client.pid, 0);
  const std::string off =
      "[Computer Coach Both Offenses off unticked][Computer Coach Both Defenses off unticked] tip In an internet game "
      "each user calls his own side's plays: the computer coaches no side for both users.";
  ASSERT_GE(peer::WaitForLine(host, "shown GAMESETUP", 120s), 0) << peer::Output(host);
  // Each user's calls: a few snaps after the kickoff, each has been given an offence's call.
  for (peer::Process* p : {&host, &client}) {
    int at = peer::WaitForLine(*p, "playbox KICKOFF", 180s);
    ASSERT_GE(at, 0) << peer::Output(*p);
    for (int k = 0; k < 3 && at >= 0; ++k) at = peer::WaitForLine(*p, "situation Q1 ", 120s, at + 1, true);
    EXPECT_GE(at, 0) << peer::Output(*p);
  }
  // The host's user sets the game up: he found the checks off, with their reason, and could
  // not tick one.
  EXPECT_GE(peer::WaitForLine(host, "setupchecks " + off, 0s), 0) << peer::Output(host);
  for (peer::Process* p : {&host, &client})
    EXPECT_EQ(peer::WaitForLine(*p, "click GAMESETUP BothOffenseCheck", 0s), -1) << peer::Output(*p);
  // The offence on the field was called by its user, on his turn (the computer coached it for
  // nobody).
  bool offenceCalled = false;
  for (peer::Process* p : {&host, &client}) {
    std::string state, turn;
    for (const std::string& l : peer::Lines(*p)) {
      if (l.rfind("playbox ", 0) == 0) state = l.substr(8);
      if (l.rfind("turn ", 0) == 0) turn = l.substr(5);
      offenceCalled = offenceCalled || (state == "OFFENSE" && turn == "Y" && l.rfind("click GAMEFORM PlayCallList(", 0) == 0);
    }
  }
  EXPECT_TRUE(offenceCalled) << "host:\n" << peer::Output(host) << "\nclient:\n" << peer::Output(client);
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
  peer::Stop(host);
  peer::Stop(client);
}

}  // namespace
}  // namespace gv
