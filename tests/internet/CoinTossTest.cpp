// The coin toss of an internet game, with two real programs on 127.0.0.1 (each its own process
// with its windows offscreen), the host's dice seeded: whichever user wins the toss, each answer
// he can give through the toss window (receive, kick, or defer and the other user's answer
// after it) is taken on both programs, neither user is shown a box he cannot reach, and the
// game goes on to the kickoff and its first snap with the sides the answer gave; in a new game,
// and in one its host left at the toss and resumed with a caller.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

// The caller coaches the visitors, the host's user the home side.
constexpr int ClientSide = 1, HostSide = 2;

struct TossCase {
  const char* name;
  // The host's dice: with them the side below wins the toss.
  const char* seed;
  int winner;
  // Each user's answer when the toss is his to answer (his own, or after the other's deferral).
  const char* hostAnswer;
  const char* clientAnswer;
  // The side that receives the opening kickoff.
  int receiver;
  // The side that receives the second half's kickoff; 0 where the toss winner deferred (he
  // makes that choice at the half).
  int secondHalfReceiver;
};

void PrintTo(const TossCase& c, std::ostream* os) { *os << c.name; }

class CoinTossTest : public ::testing::TestWithParam<TossCase> {
 protected:
  void SetUp() override {
    root = test::DriveC() / "toss";
    fs::create_directories(root);
    const TossCase& c = GetParam();
    const std::string resources = test::BuiltResourcesFolder().string();
    host = peer::Start({"window-host", (root / "port").string(), resources, "300", "2", "300"}, root / "host",
                       root / "host.txt",
                       {"GRIDVANE_PEER_QUARTER_MINUTES=1", "GRIDVANE_PEER_DEFER_RULE=1", std::string("GRIDVANE_PEER_SEED=") + c.seed,
                        std::string("GRIDVANE_PEER_TOSS=") + c.hostAnswer});
    ASSERT_GT(host.pid, 0);
    const std::string port = peer::ReadPort(root / "port", 60s);
    ASSERT_FALSE(port.empty()) << peer::Output(host);
    client = peer::Start({"window-client-play", port, "Remote", resources, "300"}, root / "client", root / "client.txt",
                         {"GRIDVANE_PEER_BOX_PRESS_MS=300", std::string("GRIDVANE_PEER_TOSS=") + c.clientAnswer});
    ASSERT_GT(client.pid, 0);
  }
  void TearDown() override {
    peer::Stop(host);
    peer::Stop(client);
  }

  fs::path root;
  peer::Process host, client;
};

// The first "toss ..." line of a program: the toss window as it first showed it.
std::string FirstTossLine(const peer::Process& p) {
  for (const std::string& l : peer::Lines(p))
    if (l.rfind("toss ", 0) == 0) return l;
  return {};
}

// Whether a "toss ..." line of the program holds `text`.
bool TossWindowSaid(const peer::Process& p, const std::string& text) {
  for (const std::string& l : peer::Lines(p))
    if (l.rfind("toss ", 0) == 0 && l.find(text) != std::string::npos) return true;
  return false;
}

// Each choice a toss or second-half window shows ("[caption ...]") is drawn resting: shown
// off, and not drawn as a button able to act.
void ExpectChoicesResting(const std::string& seen) {
  int choices = 0;
  for (std::size_t at = seen.find('['); at != std::string::npos; at = seen.find('[', at + 1)) {
    const std::string choice = seen.substr(at, seen.find(']', at) + 1 - at);
    ++choices;
    EXPECT_TRUE(choice.ends_with(" off]")) << choice << " in " << seen;
  }
  EXPECT_GE(choices, 2) << seen;
}

TEST_P(CoinTossTest, EachAnswerOfEitherWinnerPlaysOnToTheFirstSnap) {
  const TossCase& c = GetParam();
  for (peer::Process* p : {&host, &client}) {
    ASSERT_GE(peer::WaitForLine(*p, "shown COINTOSS", 180s), 0) << peer::Output(*p);
  }
  // Whose toss it is: the winner's window is on a green light, the other's on a red one.
  for (peer::Process* p : {&host, &client}) ASSERT_GE(peer::WaitForLine(*p, "toss ", 30s, 0, true), 0) << peer::Output(*p);
  const std::string hostToss = FirstTossLine(host), clientToss = FirstTossLine(client);
  EXPECT_TRUE(hostToss.ends_with(c.winner == HostSide ? "light green" : "light red")) << hostToss;
  EXPECT_TRUE(clientToss.ends_with(c.winner == ClientSide ? "light green" : "light red")) << clientToss;
  ASSERT_FALSE(HasFailure()) << "the seed no longer gives the toss to the side this case is for";
  // The user on the red light cannot answer, and his window shows it: each of its choices is
  // drawn resting (its pixels are not those of the button able to act). The winner's are ready.
  ExpectChoicesResting(c.winner == HostSide ? clientToss : hostToss);
  const std::string& choosing = c.winner == HostSide ? hostToss : clientToss;
  for (const char* ready : {"[Receive 1st Half]", "[Kick 1st Half]", "[Defer To 2nd Half]"})
    EXPECT_NE(choosing.find(ready), std::string::npos) << ready << " in " << choosing;

  // Both toss windows close on the answer, and both programs reach the kickoff with its sides.
  for (peer::Process* p : {&host, &client}) {
    EXPECT_GE(peer::WaitForLine(*p, "hidden COINTOSS", 60s), 0) << peer::Output(*p);
    EXPECT_GE(peer::WaitForLine(*p, "playbox KICKOFF", 30s), 0) << peer::Output(*p);
  }
  ASSERT_FALSE(HasFailure()) << "host:\n" << peer::Output(host) << "\nclient:\n" << peer::Output(client);
  const std::string sides = "kickoff receiver " + std::to_string(c.receiver) + " second half ";
  ASSERT_GE(peer::WaitForLine(host, sides, 30s, 0, true), 0) << peer::Output(host);
  if (c.secondHalfReceiver != 0)
    EXPECT_EQ(peer::LastValue(host, "kickoff"), sides.substr(8) + std::to_string(c.secondHalfReceiver));
  EXPECT_GE(peer::WaitForLine(client, sides, 30s, 0, true), 0) << peer::Output(client);

  // After a deferral the other user's window told him it is his choice now.
  if (c.secondHalfReceiver == 0) {
    const peer::Process& loser = c.winner == HostSide ? client : host;
    EXPECT_TRUE(TossWindowSaid(loser, " deferred. ") && TossWindowSaid(loser, " make choice.")) << peer::Output(loser);
  }

  // The kickoff is played and the first snap called: each program gives its user a call, or
  // waits on the other's.
  for (peer::Process* p : {&host, &client}) {
    const int kickoff = peer::WaitForLine(*p, "playbox KICKOFF", 0s);
    int snap = -1;
    for (const char* state : {"playbox OFFENSE", "playbox DEFENSE"})
      if (const int at = peer::WaitForLine(*p, state, snap < 0 ? 120s : 0s, kickoff); at >= 0 && (snap < 0 || at < snap))
        snap = at;
    EXPECT_GE(snap, 0) << peer::Output(*p);
  }
  // Nothing either program was sent was turned away, and no box was shown where its user could
  // not reach it.
  for (peer::Process* p : {&host, &client}) {
    EXPECT_EQ(peer::WaitForLine(*p, "box Internet Game: A message from your opponent was ignored", 0s, 0, true), -1)
        << peer::Output(*p);
    EXPECT_EQ(peer::WaitForLine(*p, "boxunder ", 0s, 0, true), -1) << peer::Output(*p);
    EXPECT_TRUE(peer::Alive(*p)) << peer::Output(*p);
  }
}

// The league lets a winner defer. "Kick 1st Half" asks whether he is sure, and he answers Yes.
// After a deferral the other user answers.
INSTANTIATE_TEST_SUITE_P(
    WinnersAndAnswers, CoinTossTest,
    ::testing::Values(TossCase{"ClientReceives", "20261218", ClientSide, "RECEIVE", "RECEIVE", ClientSide, HostSide},
                      TossCase{"ClientKicks", "20261218", ClientSide, "RECEIVE", "KICK", HostSide, ClientSide},
                      TossCase{"ClientDefersAndTheHostReceives", "20261218", ClientSide, "RECEIVE", "DEFER", HostSide, 0},
                      TossCase{"HostReceives", "5", HostSide, "RECEIVE", "RECEIVE", HostSide, ClientSide},
                      TossCase{"HostKicks", "5", HostSide, "KICK", "RECEIVE", ClientSide, HostSide},
                      TossCase{"HostDefersAndTheClientKicks", "5", HostSide, "DEFER", "KICK", HostSide, 0}),
    [](const ::testing::TestParamInfo<TossCase>& info) { return std::string(info.param.name); });

// A game left at its coin toss and resumed: the host's user closes his game window as the toss
// waits on him (the game is saved as it stands), then resumes it with a caller. Whoever wins
// that toss, the answer plays on in the resumed game as in a new one.
struct ResumedTossCase {
  const char* name;
  const char* seed;  // the resuming host's dice
  int winner;
  const char* hostAnswer;
  const char* clientAnswer;
  int receiver;
};

void PrintTo(const ResumedTossCase& c, std::ostream* os) { *os << c.name; }

class ResumedCoinTossTest : public ::testing::TestWithParam<ResumedTossCase> {
 protected:
  void TearDown() override {
    peer::Stop(host);
    peer::Stop(client);
  }
  // The game saved at its toss, on the host's drive.
  void LeaveTheGameAtItsToss() {
    const std::string resources = test::BuiltResourcesFolder().string();
    host = peer::Start({"window-host", (root / "port").string(), resources, "300", "2", "200"}, root / "host",
                       root / "host.txt",
                       {"GRIDVANE_PEER_QUARTER_MINUTES=1", "GRIDVANE_PEER_DEFER_RULE=1", "GRIDVANE_PEER_HOLD_TOSS=1"});
    ASSERT_GT(host.pid, 0);
    const std::string port = peer::ReadPort(root / "port", 60s);
    ASSERT_FALSE(port.empty()) << peer::Output(host);
    client = peer::Start({"window-client-play", port, "Remote", resources, "200"}, root / "client", root / "client.txt",
                         {"GRIDVANE_PEER_BOX_PRESS_MS=300"});
    ASSERT_GT(client.pid, 0);
    ASSERT_GE(peer::WaitForLine(host, "buttons [Coin Toss]", 180s), 0) << peer::Output(host);
    ASSERT_GE(peer::WaitForLine(host, "playbox COINTOSS", 0s), 0) << peer::Output(host);
    std::ofstream(root / "host" / "press") << "GAMEFORM close\n";
    ASSERT_GE(peer::WaitForLine(host, "hidden GAMEFORM", 60s), 0) << peer::Output(host);
    peer::Stop(host);
    peer::Stop(client);
    fs::remove(root / "port");
  }

  fs::path root;
  peer::Process host, client;
};

TEST_P(ResumedCoinTossTest, EachAnswerOfEitherWinnerPlaysOnToTheFirstSnap) {
  const ResumedTossCase& c = GetParam();
  root = test::DriveC() / "resumed-toss";
  fs::create_directories(root);
  ASSERT_NO_FATAL_FAILURE(LeaveTheGameAtItsToss());
  const std::string resources = test::BuiltResourcesFolder().string();
  host = peer::Start({"window-host", (root / "port").string(), resources, "300", "2", "200"}, root / "host",
                     root / "host2.txt",
                     {"GRIDVANE_PEER_RESUME= Current.HAL", std::string("GRIDVANE_PEER_SEED=") + c.seed,
                      std::string("GRIDVANE_PEER_TOSS=") + c.hostAnswer});
  ASSERT_GT(host.pid, 0);
  const std::string port = peer::ReadPort(root / "port", 60s);
  ASSERT_FALSE(port.empty()) << peer::Output(host);
  client = peer::Start({"window-client-play", port, "Remote", resources, "200"}, root / "client2", root / "client2.txt",
                       {"GRIDVANE_PEER_BOX_PRESS_MS=300", std::string("GRIDVANE_PEER_TOSS=") + c.clientAnswer});
  ASSERT_GT(client.pid, 0);
  ASSERT_GE(peer::WaitForLine(host, "resume ", 120s, 0, true), 0) << peer::Output(host);
  for (peer::Process* p : {&host, &client})
    ASSERT_GE(peer::WaitForLine(*p, "toss ", 90s, 0, true), 0) << "host:\n" << peer::Output(host) << "\nclient:\n"
                                                                << peer::Output(client);
  const std::string hostToss = FirstTossLine(host), clientToss = FirstTossLine(client);
  EXPECT_TRUE(hostToss.ends_with(c.winner == HostSide ? "light green" : "light red")) << hostToss;
  EXPECT_TRUE(clientToss.ends_with(c.winner == ClientSide ? "light green" : "light red")) << clientToss;
  ASSERT_FALSE(HasFailure()) << "the seed no longer gives the toss to the side this case is for";
  // The user on the red light cannot answer, and his window shows it: each of its choices is
  // drawn resting (its pixels are not those of the button able to act). The winner's are ready.
  ExpectChoicesResting(c.winner == HostSide ? clientToss : hostToss);
  const std::string& choosing = c.winner == HostSide ? hostToss : clientToss;
  for (const char* ready : {"[Receive 1st Half]", "[Kick 1st Half]", "[Defer To 2nd Half]"})
    EXPECT_NE(choosing.find(ready), std::string::npos) << ready << " in " << choosing;
  for (peer::Process* p : {&host, &client}) {
    EXPECT_GE(peer::WaitForLine(*p, "hidden COINTOSS", 60s), 0) << peer::Output(*p);
    EXPECT_GE(peer::WaitForLine(*p, "kickoff receiver " + std::to_string(c.receiver) + " ", 30s, 0, true), 0)
        << peer::Output(*p);
  }
  for (peer::Process* p : {&host, &client}) {
    const int kickoff = peer::WaitForLine(*p, "playbox KICKOFF", 0s);
    int snap = -1;
    for (const char* state : {"playbox OFFENSE", "playbox DEFENSE"})
      if (const int at = peer::WaitForLine(*p, state, snap < 0 ? 120s : 0s, kickoff); at >= 0 && (snap < 0 || at < snap))
        snap = at;
    EXPECT_GE(snap, 0) << peer::Output(*p);
    EXPECT_EQ(peer::WaitForLine(*p, "box Internet Game: A message from your opponent was ignored", 0s, 0, true), -1)
        << peer::Output(*p);
    EXPECT_EQ(peer::WaitForLine(*p, "boxunder ", 0s, 0, true), -1) << peer::Output(*p);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WinnersAndAnswers, ResumedCoinTossTest,
    ::testing::Values(ResumedTossCase{"ClientReceives", "1", ClientSide, "RECEIVE", "RECEIVE", ClientSide},
                      ResumedTossCase{"ClientKicks", "1", ClientSide, "RECEIVE", "KICK", HostSide},
                      ResumedTossCase{"ClientDefersAndTheHostReceives", "1", ClientSide, "RECEIVE", "DEFER", HostSide},
                      ResumedTossCase{"HostReceives", "5", HostSide, "RECEIVE", "RECEIVE", HostSide},
                      ResumedTossCase{"HostKicks", "5", HostSide, "KICK", "RECEIVE", ClientSide},
                      ResumedTossCase{"HostDefersAndTheClientKicks", "5", HostSide, "DEFER", "KICK", HostSide}),
    [](const ::testing::TestParamInfo<ResumedTossCase>& info) { return std::string(info.param.name); });

// The second half's choice, through both programs' windows: the toss loser chooses at the half,
// or the toss winner who deferred; whichever user that is, each answer ("Receive" or
// "Kickoff", and Yes to the host's "Are you sure?") gives the second half's kickoff to the side
// it names, and the game goes on to the third quarter's first snap.
struct HalfCase {
  const char* name;
  const char* seed;  // with it the side below wins the toss
  int winner;
  const char* hostToss;
  const char* clientToss;
  int chooser;  // the side that chooses at the half
  const char* hostHalf;
  const char* clientHalf;
  int receiver;  // the side that receives the second half's kickoff
};

void PrintTo(const HalfCase& c, std::ostream* os) { *os << c.name; }

class SecondHalfChoiceTest : public ::testing::TestWithParam<HalfCase> {
 protected:
  void SetUp() override {
    root = test::DriveC() / "half";
    fs::create_directories(root);
    const HalfCase& c = GetParam();
    const std::string resources = test::BuiltResourcesFolder().string();
    host = peer::Start({"window-host", (root / "port").string(), resources, "300", "2", "300"}, root / "host",
                       root / "host.txt",
                       {"GRIDVANE_PEER_QUARTER_MINUTES=1", "GRIDVANE_PEER_DEFER_RULE=1",
                        std::string("GRIDVANE_PEER_SEED=") + c.seed, std::string("GRIDVANE_PEER_TOSS=") + c.hostToss,
                        std::string("GRIDVANE_PEER_HALF=") + c.hostHalf});
    ASSERT_GT(host.pid, 0);
    const std::string port = peer::ReadPort(root / "port", 60s);
    ASSERT_FALSE(port.empty()) << peer::Output(host);
    client = peer::Start({"window-client-play", port, "Remote", resources, "300"}, root / "client", root / "client.txt",
                         {"GRIDVANE_PEER_BOX_PRESS_MS=300", std::string("GRIDVANE_PEER_TOSS=") + c.clientToss,
                          std::string("GRIDVANE_PEER_HALF=") + c.clientHalf});
    ASSERT_GT(client.pid, 0);
  }
  void TearDown() override {
    peer::Stop(host);
    peer::Stop(client);
  }

  fs::path root;
  peer::Process host, client;
};

TEST_P(SecondHalfChoiceTest, EachAnswerOfEitherChooserPlaysOnToTheThirdQuartersFirstSnap) {
  const HalfCase& c = GetParam();
  for (peer::Process* p : {&host, &client})
    ASSERT_GE(peer::WaitForLine(*p, "toss ", 180s, 0, true), 0) << peer::Output(*p);
  EXPECT_TRUE(FirstTossLine(c.winner == HostSide ? host : client).ends_with("light green"));
  ASSERT_FALSE(HasFailure()) << "the seed no longer gives the toss to the side this case is for";
  // The half: the chooser's window is on a green light; the other user's, while he sees it, on
  // a red one.
  peer::Process& chooser = c.chooser == HostSide ? host : client;
  peer::Process& other = c.chooser == HostSide ? client : host;
  const int half = peer::WaitForLine(chooser, "quarter 3", 240s);
  ASSERT_GE(half, 0) << "host:\n" << peer::Output(host) << "\nclient:\n" << peer::Output(client);
  const int window = peer::WaitForLine(chooser, "secondhalf ", 60s, 0, true);
  ASSERT_GE(window, 0) << peer::Output(chooser);
  const std::string seen = peer::Lines(chooser)[static_cast<std::size_t>(window)];
  EXPECT_TRUE(seen.ends_with("make second half choice. [Receive] [Kickoff] light green")) << seen;
  for (const std::string& l : peer::Lines(other))
    if (l.rfind("secondhalf ", 0) == 0) {
      EXPECT_TRUE(l.ends_with("light red")) << l;
      ExpectChoicesResting(l);
    }
  // Both programs reach the third quarter's kickoff with the sides the answer gave, its window
  // closed on both, and the first snap after it is called (or waited on).
  const std::string sides = "halfkickoff receiver " + std::to_string(c.receiver);
  for (peer::Process* p : {&host, &client}) {
    const int kickoff = peer::WaitForLine(*p, "halfkickoff receiver ", 120s, 0, true);
    ASSERT_GE(kickoff, 0) << peer::Output(*p);
    EXPECT_EQ(peer::Lines(*p)[static_cast<std::size_t>(kickoff)], sides) << peer::Output(*p);
    int snap = -1;
    for (const char* state : {"playbox OFFENSE", "playbox DEFENSE"})
      if (const int at = peer::WaitForLine(*p, state, snap < 0 ? 120s : 0s, kickoff); at >= 0 && (snap < 0 || at < snap))
        snap = at;
    EXPECT_GE(snap, 0) << peer::Output(*p);
    EXPECT_NE(peer::LastValue(*p, "modal").rfind("SECONDHALF", 0), 0u) << peer::Output(*p);
    EXPECT_EQ(peer::WaitForLine(*p, "box Internet Game: A message from your opponent was ignored", 0s, 0, true), -1)
        << peer::Output(*p);
    EXPECT_EQ(peer::WaitForLine(*p, "boxunder ", 0s, 0, true), -1) << peer::Output(*p);
    EXPECT_TRUE(peer::Alive(*p)) << peer::Output(*p);
  }
}

// Without a deferral the toss loser chooses at the half; after one, the toss winner who deferred.
INSTANTIATE_TEST_SUITE_P(
    LosersAndDeferrers, SecondHalfChoiceTest,
    ::testing::Values(
        HalfCase{"HostLostTheTossAndReceives", "20261218", ClientSide, "RECEIVE",
                 "RECEIVE", HostSide, "RECEIVE", "RECEIVE", HostSide},
        HalfCase{"HostLostTheTossAndKicks", "20261218", ClientSide, "RECEIVE",
                 "RECEIVE", HostSide, "KICK", "RECEIVE", ClientSide},
        HalfCase{"ClientLostTheTossAndReceives", "5", HostSide, "RECEIVE",
                 "RECEIVE", ClientSide, "RECEIVE", "RECEIVE", ClientSide},
        HalfCase{"ClientLostTheTossAndKicks", "5", HostSide, "RECEIVE",
                 "RECEIVE", ClientSide, "RECEIVE", "KICK", HostSide},
        HalfCase{"ClientDeferredAndKicks", "20261218", ClientSide, "RECEIVE",
                 "DEFER", ClientSide, "RECEIVE", "KICK", HostSide},
        HalfCase{"HostDeferredAndReceives", "5", HostSide, "DEFER",
                 "KICK", HostSide, "RECEIVE", "RECEIVE", HostSide}),
    [](const ::testing::TestParamInfo<HalfCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gv
