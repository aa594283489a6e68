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

}  // namespace
}  // namespace gv
