// The program on one side of a real connection (its own process, its own windows offscreen,
// Qt's sockets) against a peer in the test that sends what it likes: a stranger before Accept,
// garbage, an oversized message, silence, a close in the middle of a box, and a host whose
// decision windows open and close around the client's. The program stays up, lets nobody in
// before Accept, says what happened where it matters, and keeps reading its socket.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "engine/CoinToss.h"
#include "engine/GameState.h"
#include "session/InternetLink.h"
#include "internet/GameSetupTransfer.h"
#include "internet/InternetCatalogue.h"
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "internet/PeerProcess.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "narration/NarrationLines.h"
#include "internet/PlayByPlayMessage.h"
#include "internet/PlayUpdates.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "stats/GameFilm.h"
#include "support/BuildFolders.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace std::chrono_literals;
namespace peer = test::peer;
namespace fs = std::filesystem;

// ---- The host against strangers ----

class HostAgainstStrangers : public ::testing::Test {
 protected:
  void SetUp() override {
    root = test::DriveC() / "strangers";
    fs::create_directories(root);
    // The user answers each box after 300 ms.
    host = peer::Start({"window-host", (root / "port").string(), test::BuiltResourcesFolder().string(), "300", "0",
                        "120"},
                       root / "host", root / "host.txt");
    ASSERT_GT(host.pid, 0);
    const std::string text = peer::ReadPort(root / "port", 60s);
    ASSERT_FALSE(text.empty()) << peer::Output(host);
    port = std::stoi(text);
    ASSERT_GE(peer::WaitForLine(host, "accept off", 30s), 0) << peer::Output(host);
  }
  void TearDown() override { peer::Stop(host); }

  // A caller that has been asked for its name.
  peer::Raw Call() {
    peer::Raw raw;
    EXPECT_TRUE(raw.Connect(port));
    EXPECT_EQ(raw.Read(20, 10s), KindOnlyMessage("ID-REQUEST")) << peer::Output(host);
    return raw;
  }
  // A caller that gives its name is offered to the user: the host is not jammed.
  void ExpectNextCallerOffered(const std::string& name) {
    const int from = static_cast<int>(peer::Lines(host).size());
    peer::Raw raw = Call();
    ASSERT_TRUE(raw.Send(HereIsMyNameMessage(name)));
    EXPECT_GE(peer::WaitForLine(host, "accept on", 15s, from), 0) << peer::Output(host);
    EXPECT_GE(peer::WaitForLine(host, "label plain  '" + name + "' would like to join a game session. ", 5s, from), 0)
        << peer::Output(host);
  }
  bool AnyBox() {
    for (const std::string& l : peer::Lines(host))
      if (l.rfind("box ", 0) == 0) return true;
    return false;
  }

  fs::path root;
  peer::Process host;
  int port = 0;
};

TEST_F(HostAgainstStrangers, BeforeAcceptAVersionRequestIsNotAnsweredAndTheCallerIsTurnedAway) {
  peer::Raw raw = Call();
  ASSERT_TRUE(raw.Send(KindOnlyMessage("REQUEST-EXE-DATE")));
  std::string got;
  EXPECT_TRUE(raw.ReadUntilClosed(10s, &got)) << peer::Output(host);
  EXPECT_EQ(got.find("OPPONENT-EXE-DATE"), std::string::npos) << got;
  EXPECT_FALSE(AnyBox()) << peer::Output(host);
  ExpectNextCallerOffered("Next");
}

TEST_F(HostAgainstStrangers, AVersionBoxThatACallerClosesUnderCannotBringTheHostDown) {
  // Before Accept: no box at all. The caller closes at once; the user would have pressed OK
  // 300 ms later.
  {
    peer::Raw raw = Call();
    ASSERT_TRUE(raw.Send(VersionAnswerMessage("Version: 1-1-2000")));
  }
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  EXPECT_FALSE(AnyBox()) << peer::Output(host);
  // Named, then the same with the name first: still no box before Accept.
  {
    peer::Raw raw = Call();
    ASSERT_TRUE(raw.Send(HereIsMyNameMessage("Quick") + VersionAnswerMessage("Version: 1-1-2000")));
  }
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  EXPECT_FALSE(AnyBox()) << peer::Output(host);
  EXPECT_EQ(peer::LastValue(host, "accept"), "off") << peer::Output(host);
  ExpectNextCallerOffered("Next");
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
}

TEST_F(HostAgainstStrangers, ACallerDroppedForAnOversizedMessageLeavesNoAcceptToPress) {
  struct Case {
    const char* what;
    std::string after;  // what follows the caller's name
  };
  const Case cases[] = {
      {"100 KB of garbage", std::string(100000, '\xA7')},
      {"a game message before Accept", PadField("OFFENSE", 20) + std::string(2000, 'O')},
      {"a chat line before Accept", PadField("CHAT", 20) + std::string(100, 'c')},
  };
  for (const Case& c : cases) {
    const int from = static_cast<int>(peer::Lines(host).size());
    peer::Raw raw = Call();
    ASSERT_TRUE(raw.Send(HereIsMyNameMessage("Over")));
    ASSERT_GE(peer::WaitForLine(host, "accept on", 15s, from), 0) << c.what << peer::Output(host);
    raw.Send(c.after);
    EXPECT_TRUE(raw.ReadUntilClosed(10s)) << c.what << peer::Output(host);
    EXPECT_GE(peer::WaitForLine(host, "accept off", 10s, from), 0) << c.what << peer::Output(host);
    EXPECT_EQ(peer::LastValue(host, "host"), "N") << c.what;
    EXPECT_FALSE(AnyBox()) << c.what << peer::Output(host);
  }
  ExpectNextCallerOffered("Next");
}

// A caller asked for its name that never gives it holds the line only until the name's time
// limit; then the host lets it go and offers the next caller.
TEST_F(HostAgainstStrangers, ACallerThatNeverSpeaksIsLetGoAtTheNamesTimeLimitAndJamsNothing) {
  peer::Raw silent = Call();
  const auto called = peer::Clock::now();
  std::this_thread::sleep_for(2s);
  EXPECT_EQ(peer::LastValue(host, "accept"), "off");
  EXPECT_TRUE(silent.ReadUntilClosed(std::chrono::milliseconds(CallerNameWaitMs) + 15s)) << peer::Output(host);
  EXPECT_GE(peer::Clock::now() - called, std::chrono::milliseconds(CallerNameWaitMs) - 1s);
  ExpectNextCallerOffered("Next");
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  EXPECT_FALSE(AnyBox()) << peer::Output(host);
}

// A stranger's call is turned away at once with DECLINED.
void ExpectTurnedAwayBusy(peer::Raw& stranger, const peer::Process& host) {
  std::string got;
  EXPECT_TRUE(stranger.ReadUntilClosed(10s, &got)) << peer::Output(host);
  EXPECT_EQ(got, KindOnlyMessage("DECLINED")) << peer::Output(host);
}

// A real caller waits for the host's user to press Accept. Strangers call meanwhile: some
// close at once, some stay on without a word, one calls every half second. None of them
// reaches the waiting caller or the host window's question; each is told DECLINED at once.
// The user then accepts the caller, and the two go on in their session.
TEST_F(HostAgainstStrangers, ACallerWaitingForAcceptIsNeverPushedOutByStrangers) {
  peer::Process caller = peer::Start({"window-client", std::to_string(port), "Real", test::BuiltResourcesFolder().string(),
                                      "120"},
                                     root / "caller", root / "caller.txt");
  ASSERT_GT(caller.pid, 0);
  const std::string question = "label plain  'Real' would like to join a game session. ";
  ASSERT_GE(peer::WaitForLine(host, question, 60s), 0) << peer::Output(host) << peer::Output(caller);
  ASSERT_GE(peer::WaitForLine(host, "accept on", 10s), 0) << peer::Output(host);
  const int waiting = static_cast<int>(peer::Lines(host).size());

  // Strangers that close at once.
  for (int k = 0; k < 5; ++k) {
    peer::Raw gone;
    ASSERT_TRUE(gone.Connect(port));
  }
  // Strangers that stay on and say nothing: turned away, not held.
  std::vector<peer::Raw> silent(3);
  for (peer::Raw& s : silent) ASSERT_TRUE(s.Connect(port));
  for (peer::Raw& s : silent) ExpectTurnedAwayBusy(s, host);
  // A stranger that calls every half second for ten seconds.
  for (int k = 0; k < 20; ++k) {
    peer::Raw again;
    ASSERT_TRUE(again.Connect(port));
    ExpectTurnedAwayBusy(again, host);
    std::this_thread::sleep_for(500ms);
  }
  // Past the time a caller has to give its name: the named caller still waits.
  EXPECT_EQ(peer::LastValue(host, "accept"), "on") << peer::Output(host);
  EXPECT_EQ(peer::LastValue(host, "label"), question.substr(6)) << peer::Output(host);
  EXPECT_EQ(peer::WaitForLine(host, "accept off", 0s, waiting), -1) << peer::Output(host);
  EXPECT_EQ(peer::WaitForLine(caller, "box ", 0s, 0, true), -1) << peer::Output(caller);
  EXPECT_EQ(peer::LastValue(caller, "connect"), "off") << peer::Output(caller);

  // The user accepts the caller: both are in the session, and the caller was told nothing else.
  std::ofstream(root / "host" / "press") << "FbInternetHost ACCEPTCommand\n";
  EXPECT_GE(peer::WaitForLine(host, "press FbInternetHost ACCEPTCommand", 10s, waiting), 0) << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(host, "host Y", 20s, waiting), 0) << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(caller, "client Y", 20s), 0) << peer::Output(caller);
  // The session holds: a moment later both are still in it.
  std::this_thread::sleep_for(2s);
  EXPECT_EQ(peer::LastValue(host, "host"), "Y") << peer::Output(host);
  EXPECT_EQ(peer::LastValue(caller, "client"), "Y") << peer::Output(caller);
  EXPECT_EQ(peer::WaitForLine(caller, "box ", 0s, 0, true), -1) << peer::Output(caller);
  // A stranger during the session is turned away the same way.
  peer::Raw late;
  ASSERT_TRUE(late.Connect(port));
  ExpectTurnedAwayBusy(late, host);
  EXPECT_EQ(peer::LastValue(caller, "client"), "Y") << peer::Output(caller);
  EXPECT_TRUE(peer::Alive(host) && peer::Alive(caller));
  peer::Stop(caller);
}

TEST_F(HostAgainstStrangers, TheCallersNameIsShownAsWrittenNeverAsMarkup) {
  peer::Raw raw = Call();
  ASSERT_TRUE(raw.Send(HereIsMyNameMessage("<h1>Over</h1>")));
  EXPECT_GE(peer::WaitForLine(host, "label plain  '<h1>Over</h1>' would like to join a game session. ", 15s), 0)
      << peer::Output(host);
}

TEST(AcceptedCallerTest, AVersionBoxOpenWhenTheCallerLeavesIsAnsweredAndTheHostHostsAgain) {
  const fs::path root = test::DriveC() / "accepted";
  fs::create_directories(root);
  // The host's user presses Accept, and answers each box 2 s after it shows: the caller has
  // long gone by then.
  peer::Process host = peer::Start({"window-host", (root / "port").string(), test::BuiltResourcesFolder().string(),
                                    "2000", "1", "120"},
                                   root / "host", root / "host.txt", {"GRIDVANE_PEER_MAIN_WINDOW=1"});
  ASSERT_GT(host.pid, 0);
  const std::string text = peer::ReadPort(root / "port", 60s);
  ASSERT_FALSE(text.empty()) << peer::Output(host);
  const int port = std::stoi(text);
  for (int round = 1; round <= 2; ++round) {
    const int from = static_cast<int>(peer::Lines(host).size());
    if (round == 2) {
      // The ended session stopped the hosting: the user hosts again from his main window.
      std::ofstream(root / "host" / "press") << "MAINMENU HostGameSession\n";
      ASSERT_GE(peer::WaitForLine(host, "listening " + text, 20s, from), 0) << peer::Output(host);
    }
    {
      peer::Raw raw;
      ASSERT_TRUE(raw.Connect(port));
      ASSERT_EQ(raw.Read(20, 10s), KindOnlyMessage("ID-REQUEST")) << peer::Output(host);
      ASSERT_TRUE(raw.Send(HereIsMyNameMessage("Caller")));
      ASSERT_EQ(raw.Read(40, 20s), KindOnlyMessage("CALLACCEPTED") + KindOnlyMessage("REQUEST-EXE-DATE"))
          << peer::Output(host);
      // Accepted: the version is answered, and the caller's own version, another, is shown.
      ASSERT_TRUE(raw.Send(KindOnlyMessage("REQUEST-EXE-DATE") + VersionAnswerMessage("Version: 1-1-2000")));
      const std::string answer = raw.Read(70, 10s);
      EXPECT_EQ(RTrim(answer.substr(0, 20)), "OPPONENT-EXE-DATE") << peer::Output(host);
      ASSERT_GE(peer::WaitForLine(host, "box Different Program Versions: ", 10s, from, true), 0) << peer::Output(host);
    }
    // The caller has closed with the box open.
    EXPECT_GE(peer::WaitForLine(host, "box Disconnected!: You Are No Longer Connected To Your Opponent!", 20s, from), 0)
        << peer::Output(host);
    EXPECT_GE(peer::WaitForLine(host, "host N", 10s, from), 0) << peer::Output(host);
    std::this_thread::sleep_for(2500ms);  // both boxes answered
    EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
    EXPECT_EQ(peer::LastValue(host, "accept"), "off");
  }
  peer::Stop(host);
}

// ---- The client against a host that opens and closes its decision windows ----

class ClientAgainstAHost : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    root = test::DriveC() / "remote";
    fs::create_directories(root);
    client = peer::Start({"window-client", std::to_string(listener.Port()), "Remote",
                          test::BuiltResourcesFolder().string(), "150"},
                         root / "client", root / "client.txt", clientSettings);
    ASSERT_GT(client.pid, 0);
    host = listener.Accept(60s);
    ASSERT_TRUE(host.Send(KindOnlyMessage("ID-REQUEST")));
    const std::string name = host.Read(45, 30s);
    ASSERT_EQ(RTrim(name.substr(0, 20)), "HERE IS MY NAME") << peer::Output(client);
    ASSERT_TRUE(host.Send(KindOnlyMessage("CALLACCEPTED")));
    ASSERT_GE(peer::WaitForLine(client, "client Y", 20s), 0) << peer::Output(client);
    // The client asks the host's version at once: the same as its own.
    ASSERT_EQ(host.Read(20, 20s), KindOnlyMessage("REQUEST-EXE-DATE")) << peer::Output(client);
    ASSERT_TRUE(host.Send(VersionAnswerMessage(LocalVersionText())));
  }
  void TearDown() override { peer::Stop(client); }

  // The host's game, as the host builds it: the client coaches the visitors.
  void SendGame() {
    Game.InternetHostActive = "Y";
    Game.InternetHostTeamSide = 2;
    Game.InternetClientTeamSide = 1;
    Game.PlayboxState = "GAMESTART-1";
    Game.GameQuarter = 1;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    ASSERT_TRUE(host.Send(BuildGameComingMessage() + BuildFatigueMeterMessage() + BuildScoutMessage()));
    // GAMEREADY comes once the client has taken the game.
    const std::string ready = host.Read(20, 60s);
    ASSERT_EQ(ready, KindOnlyMessage("GAMEREADY")) << peer::Output(client);
    ASSERT_GE(peer::WaitForLine(client, "shown GAMEFORM", 30s), 0) << peer::Output(client);
  }

  std::vector<std::string> clientSettings;
  peer::RawListener listener;
  peer::Raw host;
  peer::Process client;
  fs::path root;
};

TEST_F(ClientAgainstAHost, EachDecisionWindowTheHostOpensItsNextMessageClosesAndTheNextStepIsRead) {
  ASSERT_NO_FATAL_FAILURE(SendGame());
  // The host's side won the toss and chooses: the client's window waits with its light red.
  Game.CoinTossWinner = 2;
  Game.CoinTossChooser = 2;
  LeagueRules.DeferOption = 0;
  struct Case {
    const char* window;
    std::string opens, closes;
  };
  const Case cases[] = {
      {"COINTOSS", CoinTossFormMessage(), KindOnlyMessage("COINFORMHIDE")},
      {"SECONDHALF", PadField("SECONDHALF", 20) + "22" + PadField("Second Half Choice", 50),
       KindOnlyMessage("SECONDHALFHIDE")},
      {"FBDefenseTimeoutQuestion", PadField("DEFENSE-TIME-OPTION", 20) + "1", KindOnlyMessage("CLOSE-DEFENSE-TIME")},
      {"FBReplayChallenge", PadField("DISPLAY-CHALLENGE", 20) + PadField("The ruling on the field stands?", 200) + "0402N",
       KindOnlyMessage("REPLAY-NO-CHALLENGE")},
  };
  for (const Case& c : cases) {
    const int from = static_cast<int>(peer::Lines(client).size());
    ASSERT_TRUE(host.Send(c.opens)) << c.window;
    const int shown = peer::WaitForLine(client, std::string("shown ") + c.window, 30s, from);
    ASSERT_GE(shown, 0) << c.window << peer::Output(client);
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(host.Send(c.closes)) << c.window;
    EXPECT_GE(peer::WaitForLine(client, std::string("hidden ") + c.window, 20s, shown), 0)
        << c.window << peer::Output(client);
  }
  // The step after them is read too.
  Game.PlayboxState = "KICKOFF";
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  ASSERT_TRUE(host.Send(BuildPlayboxMessage()));
  EXPECT_GE(peer::WaitForLine(client, "playbox KICKOFF", 20s), 0) << peer::Output(client);
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
}

// The host's user answers at once: the message that opens the client's window and the one that
// closes it come in one piece. The window opens and closes all the same, and the step after
// it is read; nothing waits for another message to come.
TEST_F(ClientAgainstAHost, EachDecisionWindowClosedByTheMessageThatCameWithItsOpeningCloses) {
  ASSERT_NO_FATAL_FAILURE(SendGame());
  Game.CoinTossWinner = 2;
  Game.CoinTossChooser = 2;
  LeagueRules.DeferOption = 0;
  struct Case {
    const char* window;
    std::string opens, closes;
  };
  const Case cases[] = {
      {"COINTOSS", CoinTossFormMessage(), KindOnlyMessage("COINFORMHIDE")},
      {"SECONDHALF", PadField("SECONDHALF", 20) + "22" + PadField("Second Half Choice", 50),
       KindOnlyMessage("SECONDHALFHIDE")},
      {"FBDefenseTimeoutQuestion", PadField("DEFENSE-TIME-OPTION", 20) + "1", KindOnlyMessage("CLOSE-DEFENSE-TIME")},
      {"FBReplayChallenge", PadField("DISPLAY-CHALLENGE", 20) + PadField("The ruling on the field stands?", 200) + "0402N",
       KindOnlyMessage("REPLAY-NO-CHALLENGE")},
  };
  for (const Case& c : cases) {
    const int from = static_cast<int>(peer::Lines(client).size());
    ASSERT_TRUE(host.Send(c.opens + c.closes)) << c.window;
    // The window may be gone before the user could see it; once it is shown it is hidden
    // again, and nothing is left holding the program.
    const auto open = [&] {
      int times = 0;
      const std::vector<std::string> lines = peer::Lines(client);
      for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i)
        times += lines[i] == std::string("shown ") + c.window ? 1 : lines[i] == std::string("hidden ") + c.window ? -1 : 0;
      return times != 0 || peer::LastValue(client, "modal") != "none";
    };
    std::this_thread::sleep_for(1500ms);
    for (const auto end = peer::Clock::now() + 20s; open() && peer::Clock::now() < end;) std::this_thread::sleep_for(50ms);
    ASSERT_FALSE(open()) << c.window << "\n" << peer::Output(client);
  }
  Game.PlayboxState = "KICKOFF";
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  ASSERT_TRUE(host.Send(BuildPlayboxMessage()));
  EXPECT_GE(peer::WaitForLine(client, "playbox KICKOFF", 20s), 0) << peer::Output(client);
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
}

// The client holds its window while it shows the host's play; the host's next step, here its
// own kickoff come down in the end zone for the client's return team to decide, lets the user
// click again.
TEST_F(ClientAgainstAHost, AfterShowingThePlayTheClientsReturnTeamDecidesAKickCaughtInTheEndZone) {
  ASSERT_NO_FATAL_FAILURE(SendGame());
  Game.OffenseSide = 1;  // the client's visitors receive
  Game.DefenseSide = 2;
  Game.PlayboxState = "KICKRETURN-2";
  Game.PlayCategory = 5;
  Game.YardsToGoal = 101;
  ResetNarrationLines();
  OpenNarrationLine("The kick is deep.");
  OpenNarrationLine("Caught one yard deep in the end zone, return it?");
  Narration.NarrationFirstLine = 1;
  const int from = static_cast<int>(peer::Lines(client).size());
  ASSERT_TRUE(host.Send(BuildPlayByPlayMessage()));
  ASSERT_EQ(host.Read(20, 30s), KindOnlyMessage("CLIENT-RECEIVED-PBP")) << peer::Output(client);
  ASSERT_EQ(host.Read(20, 60s), KindOnlyMessage("CLIENT-VIEWED-PBP")) << peer::Output(client);
  ASSERT_TRUE(host.Send(BuildPlayboxMessage()));
  EXPECT_GE(peer::WaitForLine(client, "buttons [Return][Return - Safe][Down It (1 yard deep)]", 20s, from), 0)
      << peer::Output(client);
  EXPECT_EQ(peer::LastValue(client, "turn"), "Y");
}

TEST_F(ClientAgainstAHost, GameDoneClosesTheHostsGameOnTheClientAndShowsTheGameOver) {
  ASSERT_NO_FATAL_FAILURE(SendGame());
  const int from = static_cast<int>(peer::Lines(client).size());
  ASSERT_TRUE(host.Send(KindOnlyMessage("GAMEDONE")));
  EXPECT_GE(peer::WaitForLine(client, "hidden GAMEFORM", 20s, from), 0) << peer::Output(client);
  EXPECT_GE(peer::WaitForLine(client, "shown GAMEDONEFORM", 20s, from), 0) << peer::Output(client);
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
}

TEST_F(ClientAgainstAHost, AHostThatGoesMidGameIsToldAndTheClientIsBackAtItsMainWindow) {
  ASSERT_NO_FATAL_FAILURE(SendGame());
  Game.CoinTossWinner = 2;
  Game.CoinTossChooser = 2;
  ASSERT_TRUE(host.Send(CoinTossFormMessage()));
  const int shown = peer::WaitForLine(client, "shown COINTOSS", 30s);
  ASSERT_GE(shown, 0) << peer::Output(client);
  // The host vanishes with the client's coin-toss window open.
  host.Close();
  EXPECT_GE(peer::WaitForLine(client, "box Disconnected!: You Are No Longer Connected To Your Opponent!", 20s, shown), 0)
      << peer::Output(client);
  EXPECT_GE(peer::WaitForLine(client, "hidden COINTOSS", 10s, shown), 0) << peer::Output(client);
  EXPECT_GE(peer::WaitForLine(client, "hidden GAMEFORM", 10s, shown), 0) << peer::Output(client);
  EXPECT_GE(peer::WaitForLine(client, "client N", 10s, shown), 0) << peer::Output(client);
  EXPECT_GE(peer::WaitForLine(client, "session N", 10s, shown), 0) << peer::Output(client);
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
}

// The caller's user closes the host's game window mid-game and answers "End The Game In
// Progress?" with Yes; his program tells the host he left. What the host still sends of that
// game before its ending closes the connection (a play's scoreboard and play-by-play already on
// their way) is of no game here: the user is told once, that the session ended, and not of
// each message that came after he left.
class ClientThatLeavesTheHostsGame : public ClientAgainstAHost {
 protected:
  ClientThatLeavesTheHostsGame() { clientSettings = {"GRIDVANE_PEER_BOX_PRESS_MS=200"}; }
};

TEST_F(ClientThatLeavesTheHostsGame, WhatTheHostStillSendsOfTheGameIsNotToldAndTheEndIsToldOnce) {
  ASSERT_NO_FATAL_FAILURE(SendGame());
  const int from = static_cast<int>(peer::Lines(client).size());
  std::ofstream(root / "client" / "press") << "GAMEFORM close\n";
  ASSERT_GE(peer::WaitForLine(client, "box End The Game In Progress?: ", 20s, from, true), 0) << peer::Output(client);
  ASSERT_GE(peer::WaitForLine(client, "hidden GAMEFORM", 20s, from), 0) << peer::Output(client);
  // He has left the game; the host's play of it comes all the same.
  ASSERT_GE(peer::WaitForLine(client, "client N", 20s, from), 0) << peer::Output(client);
  ASSERT_TRUE(host.Send(BuildScoreboardMessage() + BuildPlayByPlayMessage()));
  std::this_thread::sleep_for(1s);
  host.Close();
  const std::string told = "box Disconnected!: You Are No Longer Connected To Your Opponent!";
  ASSERT_GE(peer::WaitForLine(client, told, 20s, from), 0) << peer::Output(client);
  std::this_thread::sleep_for(1s);
  int boxes = 0;
  const std::vector<std::string> lines = peer::Lines(client);
  for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i)
    if (lines[i].rfind("box ", 0) == 0 && lines[i].rfind("box End The Game In Progress?", 0) != 0) ++boxes;
  EXPECT_EQ(boxes, 1) << "the user is told once, that the session ended\n" << peer::Output(client);
  EXPECT_EQ(peer::WaitForLine(client, "box Internet Game: A message from your opponent was ignored", 0s, from, true), -1)
      << peer::Output(client);
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
}

// A scheduled game's launch sets its weather, and sends it, before the team choice sends the
// game itself: the client lets it pass without a word, and the game comes.
TEST_F(ClientAgainstAHost, AScheduledGamesWeatherAheadOfTheGameIsNoFaultAndTheGameComes) {
  Game.InternetHostActive = "Y";
  Game.GameTemperature = 41;
  Game.WindText = "NW 12";
  Game.PrecipitationText = "Light Rain";
  Game.RainLevel = 1;
  Game.WindSpeed = 12;
  ASSERT_TRUE(host.Send(BuildWeatherMessage()));
  ASSERT_NO_FATAL_FAILURE(SendGame());
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(peer::WaitForLine(client, "box ", 0s, 0, true), -1) << peer::Output(client);
  EXPECT_EQ(peer::LastValue(client, "client"), "Y") << peer::Output(client);
}

TEST_F(ClientAgainstAHost, GarbageForAWeatherMessageAheadOfTheGameEndsTheSession) {
  ASSERT_TRUE(host.Send(PadField("WEATHER", 20) + std::string(424, '\x07')));
  EXPECT_GE(peer::WaitForLine(client,
                              "box Disconnected!: A message from your opponent was ignored: WEATHER||You Are No Longer "
                              "Connected To Your Opponent!",
                              20s),
            0)
      << peer::Output(client);
  EXPECT_TRUE(host.ReadUntilClosed(10s)) << peer::Output(client);
  EXPECT_EQ(peer::LastValue(client, "client"), "N");
}

TEST_F(ClientAgainstAHost, GarbageForAWeatherMessageEndsTheSessionAndIsNotTaken) {
  ASSERT_NO_FATAL_FAILURE(SendGame());
  const int from = static_cast<int>(peer::Lines(client).size());
  // WEATHER's kind, then 100 KB of bytes no weather holds.
  ASSERT_TRUE(host.Send(PadField("WEATHER", 20) + std::string(100000, '\x07')));
  EXPECT_GE(peer::WaitForLine(client,
                              "box Disconnected!: A message from your opponent was ignored: WEATHER||You Are No Longer "
                              "Connected To Your Opponent!",
                              20s, from),
            0)
      << peer::Output(client);
  EXPECT_TRUE(host.ReadUntilClosed(10s)) << peer::Output(client);
  EXPECT_GE(peer::WaitForLine(client, "hidden GAMEFORM", 10s, from), 0) << peer::Output(client);
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
}

TEST(ClientAloneTest, ACallNobodyAnswersIsToldAndTheClientWindowTakesTheNextCall) {
  const fs::path root = test::DriveC() / "unanswered";
  fs::create_directories(root);
  int port = 0;
  {
    peer::RawListener gone;  // a port that was free a moment ago and is closed now
    port = gone.Port();
  }
  peer::Process client = peer::Start({"window-client", std::to_string(port), "Lonely",
                                      test::BuiltResourcesFolder().string(), "60"},
                                     root / "client", root / "client.txt");
  ASSERT_GT(client.pid, 0);
  EXPECT_GE(peer::WaitForLine(client,
                              "box You are either not connected to the internet or your firewall is blocking game "
                              "access!: You are either not connected to the internet or your firewall is blocking "
                              "game access!",
                              60s),
            0)
      << peer::Output(client);
  EXPECT_GE(peer::WaitForLine(client, "connect on", 10s), 0) << peer::Output(client);
  EXPECT_EQ(peer::LastValue(client, "connect"), "on");
  EXPECT_EQ(peer::LastValue(client, "client"), "N");
  EXPECT_EQ(peer::LastValue(client, "menus"), "all");
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
  peer::Stop(client);
}

// ---- Two programs: a session that ends because one of them is killed ----

// Every file under `folder` with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(e.path(), folder).string()] = bytes.str();
  }
  return files;
}

// The names of the files that differ between two readings of a folder, for a failure message.
std::string FilesThatDiffer(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (auto it = b.find(name); it == b.end() || it->second != bytes) names += " " + name;
  for (const auto& [name, bytes] : b)
    if (a.count(name) == 0) names += " " + name + "(new)";
  return names;
}

TEST(TwoProgramsTest, AKilledClientIsToldOnTheHostWhichHostsAgainAndAKilledHostIsToldOnTheClient) {
  const fs::path root = test::DriveC() / "killed";
  fs::create_directories(root);
  const std::string resources = test::BuiltResourcesFolder().string();
  // The host's user presses Accept and answers each box after 300 ms.
  peer::Process host = peer::Start({"window-host", (root / "port").string(), resources, "300", "1", "150"},
                                   root / "host", root / "host.txt", {"GRIDVANE_PEER_MAIN_WINDOW=1"});
  ASSERT_GT(host.pid, 0);
  const std::string port = peer::ReadPort(root / "port", 60s);
  ASSERT_FALSE(port.empty()) << peer::Output(host);

  peer::Process first = peer::Start({"window-client", port, "First", resources, "150"}, root / "first", root / "first.txt");
  ASSERT_GE(peer::WaitForLine(host, "host Y", 60s), 0) << peer::Output(host) << peer::Output(first);
  ASSERT_GE(peer::WaitForLine(first, "client Y", 30s), 0) << peer::Output(first);
  EXPECT_GE(peer::WaitForLine(first, "menus held", 10s), 0) << peer::Output(first);
  // Give the host's start-up writes time to end, then nothing may change on its drive.
  std::this_thread::sleep_for(500ms);
  const auto before = FilesUnder(root / "host");

  const int from = static_cast<int>(peer::Lines(host).size());
  peer::Stop(first);
  EXPECT_GE(peer::WaitForLine(host, "box Disconnected!: You Are No Longer Connected To Your Opponent!", 30s, from), 0)
      << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(host, "host N", 10s, from), 0) << peer::Output(host);
  EXPECT_EQ(peer::LastValue(host, "accept"), "off");
  EXPECT_EQ(peer::LastValue(host, "menus"), "all");
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  EXPECT_TRUE(FilesUnder(root / "host") == before) << "the host's files changed";

  // The session took the hosting with it; the user hosts again from his main window: the next
  // caller is let in, and then the host is killed.
  EXPECT_EQ(peer::LastValue(host, "listening"), "no") << peer::Output(host);
  std::ofstream(root / "host" / "press") << "MAINMENU HostGameSession\n";
  ASSERT_GE(peer::WaitForLine(host, "listening " + port, 20s, from), 0) << peer::Output(host);
  peer::Process second =
      peer::Start({"window-client", port, "Second", resources, "150"}, root / "second", root / "second.txt");
  ASSERT_GE(peer::WaitForLine(host, "host Y", 60s, from), 0) << peer::Output(host) << peer::Output(second);
  ASSERT_GE(peer::WaitForLine(second, "client Y", 30s), 0) << peer::Output(second);
  const int joined = static_cast<int>(peer::Lines(second).size());
  peer::Stop(host);
  EXPECT_GE(peer::WaitForLine(second, "box Disconnected!: You Are No Longer Connected To Your Opponent!", 30s, joined), 0)
      << peer::Output(second);
  EXPECT_GE(peer::WaitForLine(second, "client N", 10s, joined), 0) << peer::Output(second);
  EXPECT_GE(peer::WaitForLine(second, "session N", 10s, joined), 0) << peer::Output(second);
  EXPECT_GE(peer::WaitForLine(second, "menus all", 10s, joined), 0) << peer::Output(second);
  EXPECT_TRUE(peer::Alive(second)) << peer::Output(second);
  peer::Stop(second);
}

// ---- The internet menu's pages and addresses on a computer without a browser ----

// This computer's addresses a caller could use, as the system lists them: those of interfaces
// that are up, without loopback and link-local ones.
std::set<std::string> ReachableAddresses() {
  std::set<std::string> found;
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return found;
  for (ifaddrs* i = all; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || (i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_RUNNING) == 0 ||
        (i->ifa_flags & IFF_LOOPBACK) != 0)
      continue;
    char text[INET6_ADDRSTRLEN] = {};
    if (i->ifa_addr->sa_family == AF_INET) {
      const in_addr a = reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr;
      const uint32_t host = ntohl(a.s_addr);
      if ((host >> 24) == 127 || (host >> 16) == 0xA9FE) continue;
      inet_ntop(AF_INET, &a, text, sizeof text);
    } else if (i->ifa_addr->sa_family == AF_INET6) {
      const in6_addr a = reinterpret_cast<sockaddr_in6*>(i->ifa_addr)->sin6_addr;
      if (IN6_IS_ADDR_LOOPBACK(&a) || IN6_IS_ADDR_LINKLOCAL(&a)) continue;
      inet_ntop(AF_INET6, &a, text, sizeof text);
    } else {
      continue;
    }
    found.insert(text);
  }
  freeifaddrs(all);
  return found;
}

class InternetMenuWithoutABrowser : public ::testing::Test {
 protected:
  // The program at its main window, on a computer where no web browser can be found.
  peer::Process StartProgram(const std::string& name, bool privateNetwork) {
    root = test::DriveC() / name;
    fs::create_directories(root / "nothing");
    std::vector<std::string> settings = {"GRIDVANE_PEER_MAIN_WINDOW=1", "PATH=" + (root / "nothing").string(), "BROWSER="};
    if (privateNetwork) settings.push_back("GRIDVANE_PEER_PRIVATE_NETWORK=1");
    peer::Process p = peer::Start({"window-main", test::BuiltResourcesFolder().string(), "300", "120"}, root / "program",
                                  root / "program.txt", settings);
    EXPECT_GE(peer::WaitForLine(p, "mainmenu ", 60s, 0, true), 0) << peer::Output(p);
    return p;
  }
  // The user chooses the internet menu's item; the box it shows ("TITLE: TEXT").
  std::string Choose(peer::Process& p, const std::string& item) {
    const int from = static_cast<int>(peer::Lines(p).size());
    std::ofstream(root / "program" / "press") << "MAINMENU " << item << "\n";
    EXPECT_GE(peer::WaitForLine(p, "press MAINMENU " + item, 10s, from), 0) << peer::Output(p);
    const int box = peer::WaitForLine(p, "box ", 20s, from, true);
    if (box < 0) return "";
    const std::string line = peer::Lines(p)[static_cast<std::size_t>(box)];
    std::this_thread::sleep_for(1s);  // answered
    return line.substr(4);
  }
  void TearDown() override { peer::Stop(program); }

  fs::path root;
  peer::Process program;
};

TEST_F(InternetMenuWithoutABrowser, EachPageItemSaysWhichAddressToOpenUnderItsOwnName) {
  program = StartProgram("no-browser", false);
  const struct {
    const char* item;
    const char* title;
  } items[] = {{"InternetHelp", "Internet Help"},
               {"ForwardPort32019", "Forward Port 32019 - Router"},
               {"CheckForGameUpdates", "Service Updates"}};
  for (const auto& c : items) {
    const std::string box = Choose(program, c.item);
    ASSERT_EQ(box.rfind(std::string(c.title) + ": ", 0), 0u) << c.item << ": " << box;
    // The address itself, on a line of its own at the end, ready to be typed into a browser.
    const std::string address = box.substr(box.rfind('|') + 1);
    EXPECT_EQ(address.rfind("https://", 0), 0u) << c.item << ": " << box;
    EXPECT_EQ(address.find(' '), std::string::npos) << box;
    EXPECT_NE(box.find("open this address in a web browser"), std::string::npos) << box;
  }
  EXPECT_TRUE(peer::Alive(program)) << peer::Output(program);
}

// The addresses "Find My IP Address" tells: the box's lines before the page's.
std::set<std::string> ToldAddresses(const std::string& box) {
  std::set<std::string> told;
  const std::string text = box.substr(box.find(": ") + 2);
  const std::string first = text.substr(0, text.find("||"));
  const std::string one = "Your current IP address is ";
  if (first.rfind(one, 0) == 0) {
    told.insert(first.substr(one.size()));
  } else if (first.rfind("Your current IP addresses are:", 0) == 0) {
    std::stringstream lines(first.substr(first.find('|') + 1));
    for (std::string a; std::getline(lines, a, '|');) told.insert(a);
  }
  return told;
}

TEST_F(InternetMenuWithoutABrowser, FindMyIpAddressTellsThisComputersOwnAddressesNeverTheLoopback) {
  program = StartProgram("my-address", false);
  const std::string box = Choose(program, "InternetHelpmenu");
  ASSERT_EQ(box.rfind("Current IP Address: ", 0), 0u) << box;
  EXPECT_EQ(box.find("127.0.0.1"), std::string::npos) << box;
  const std::set<std::string> expected = ReachableAddresses();
  if (expected.empty())
    EXPECT_NE(box.find("no network address"), std::string::npos) << box;
  else
    EXPECT_EQ(ToldAddresses(box), expected) << box;
  // The page that shows the address the internet sees, for the user's browser.
  EXPECT_NE(box.find("https://"), std::string::npos) << box;
}

TEST_F(InternetMenuWithoutABrowser, FindMyIpAddressOnAComputerWithoutANetworkSaysItHasNone) {
  program = StartProgram("no-network", true);
  ASSERT_EQ(peer::WaitForLine(program, "no private network", 0s), -1) << "a network of its own cannot be made here";
  const std::string box = Choose(program, "InternetHelpmenu");
  EXPECT_EQ(box.rfind("Current IP Address: This computer has no network address a caller could reach", 0), 0u) << box;
  EXPECT_EQ(box.find("127.0.0.1"), std::string::npos) << box;
}

// ---- Two programs: either user ends the session from his main window ----

// Each side's user ends a session before any game, through Internet > "Disconnect From
// Internet Opponent" of his main window: the item is offered to him, the other user is told
// once, and both main windows offer every menu, item and button they offered before the call.
TEST(SessionFromTheMainWindowTest, EitherUserEndsItAndBothMainWindowsAreAsBeforeTheCall) {
  const std::string resources = test::BuiltResourcesFolder().string();
  const std::vector<std::string> withMainWindow = {"GRIDVANE_PEER_MAIN_WINDOW=1", "GRIDVANE_PEER_BOX_PRESS_MS=300"};
  for (const bool clientEnds : {true, false}) {
    SCOPED_TRACE(clientEnds ? "the client's user ends it" : "the host's user ends it");
    const fs::path root = test::DriveC() / (clientEnds ? "client-ends" : "host-ends");
    fs::create_directories(root);
    peer::Process host = peer::Start({"window-host", (root / "port").string(), resources, "300", "0", "150"},
                                     root / "host", root / "host.txt", withMainWindow);
    ASSERT_GT(host.pid, 0);
    const std::string port = peer::ReadPort(root / "port", 60s);
    ASSERT_FALSE(port.empty()) << peer::Output(host);
    ASSERT_GE(peer::WaitForLine(host, "mainmenu ", 60s, 0, true), 0) << peer::Output(host);
    std::this_thread::sleep_for(1s);
    const std::string hostBefore = peer::LastValue(host, "mainmenu");
    peer::Process client =
        peer::Start({"window-client", port, "Caller", resources, "150"}, root / "client", root / "client.txt", withMainWindow);
    ASSERT_GT(client.pid, 0);
    ASSERT_GE(peer::WaitForLine(host, "accept on", 60s), 0) << peer::Output(host) << peer::Output(client);
    // The caller's main window before the call is accepted.
    const std::string clientBefore = peer::LastValue(client, "mainmenu");
    std::ofstream(root / "host" / "press") << "FbInternetHost ACCEPTCommand\n";
    ASSERT_GE(peer::WaitForLine(host, "host Y", 30s), 0) << peer::Output(host);
    ASSERT_GE(peer::WaitForLine(client, "client Y", 30s), 0) << peer::Output(client);
    // Each user goes back to his main window.
    for (const char* drive : {"host", "client"}) std::ofstream(root / drive / "press") << "MAINMENU -\n";
    ASSERT_GE(peer::WaitForLine(host, "press MAINMENU -", 10s), 0) << peer::Output(host);
    ASSERT_GE(peer::WaitForLine(client, "press MAINMENU -", 10s), 0) << peer::Output(client);
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(peer::LastValue(client, "item JoinGameSession"), "off") << peer::Output(client);
    EXPECT_EQ(peer::LastValue(host, "item HostGameSession"), "off") << peer::Output(host);

    peer::Process& ender = clientEnds ? client : host;
    peer::Process& other = clientEnds ? host : client;
    const fs::path enderDrive = root / (clientEnds ? "client" : "host");
    EXPECT_EQ(peer::LastValue(ender, "item InternetDisconnect"), "on") << peer::Output(ender);
    const int enderFrom = static_cast<int>(peer::Lines(ender).size());
    const int otherFrom = static_cast<int>(peer::Lines(other).size());
    std::ofstream(enderDrive / "press") << "MAINMENU InternetDisconnect\n";
    ASSERT_GE(peer::WaitForLine(ender, "press MAINMENU InternetDisconnect", 10s, enderFrom), 0) << peer::Output(ender);
    EXPECT_GE(peer::WaitForLine(ender, "box Disconnect from the internet?: Disconnect from the internet?", 10s, enderFrom), 0)
        << peer::Output(ender);
    const std::string told = "box Disconnected!: You Are No Longer Connected To Your Opponent!";
    EXPECT_GE(peer::WaitForLine(other, told, 20s, otherFrom), 0) << peer::Output(other);
    EXPECT_GE(peer::WaitForLine(host, "host N", 20s), 0) << peer::Output(host);
    EXPECT_GE(peer::WaitForLine(client, "client N", 20s), 0) << peer::Output(client);
    EXPECT_GE(peer::WaitForLine(client, "session N", 20s), 0) << peer::Output(client);
    // Every box answered; each user back at his main window.
    std::this_thread::sleep_for(3s);
    for (const char* drive : {"host", "client"}) std::ofstream(root / drive / "press") << "MAINMENU -\n";
    std::this_thread::sleep_for(2s);
    // The other user was told once.
    int times = 0;
    for (const std::string& l : peer::Lines(other)) times += l == told ? 1 : 0;
    EXPECT_EQ(times, 1) << peer::Output(other);
    EXPECT_EQ(peer::LastValue(host, "mainmenu"), hostBefore) << peer::Output(host);
    EXPECT_EQ(peer::LastValue(client, "mainmenu"), clientBefore) << peer::Output(client);
    for (peer::Process* p : {&host, &client}) {
      EXPECT_EQ(peer::LastValue(*p, "item HostGameSession"), "on") << peer::Output(*p);
      EXPECT_EQ(peer::LastValue(*p, "item JoinGameSession"), "on") << peer::Output(*p);
      EXPECT_TRUE(peer::Alive(*p)) << peer::Output(*p);
    }
    peer::Stop(host);
    peer::Stop(client);
  }
}

// ---- Two programs in a hosted game ----

// The game the host saves as its third quarter starts, the quarter's clock full (quarters of one
// minute): the name of the saved game ends so.
constexpr const char* ThirdQuarterStart = " 3-100.HAL";
// Where the test entry that plays the first half leaves the host's drive, saved game and all,
// for the cases that start from it: under the build folder, made again by each test run.
fs::path HalfTimeFolder() { return test::BuildFolder() / "internet-half-time"; }

// A host and a client, each a program with its windows, through the call, the host's team
// choice, set-up and game window, both users' "Ready!", the coin toss (each user presses
// "Receive 1st Half" on his green light; the other waits on his red one) and on to the kickoff.
class HostedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    root = test::DriveC() / "hosted";
    fs::create_directories(root);
    const std::string resources = test::BuiltResourcesFolder().string();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The tests that only need the game in its second half start from the game the host saved
    // as the third quarter started, in a copy of that host's drive: the host's user resumes it
    // with his caller, who joins it there.
    std::vector<std::string> settings;
    if (test.find("InTheSecondHalf") != std::string::npos) {
      const fs::path saved = HalfTimeFolder() / "host";
      ASSERT_TRUE(fs::is_directory(saved)) << "no game saved at half-time in " << saved
                                           << ": the test entry HostedGame.TheHostSavesTheGameAsItsThirdQuarterStarts "
                                              "makes it";
      fs::copy(saved, root / "host", fs::copy_options::recursive);
      settings = {std::string("GRIDVANE_PEER_RESUME=") + ThirdQuarterStart};
    } else {
      // The game played to its third quarter plays quarters of one minute: the same plays,
      // windows and halftime, with fewer snaps before it.
      // The game that goes to overtime plays them too, with dice of its own (below).
      const bool overtime = test.find("Overtime") != std::string::npos;
      const bool firstHalf = test.find("ThirdQuarter") != std::string::npos || test.find("RunningFigures") != std::string::npos;
      const std::string minutes = firstHalf || overtime ? "1" : "3";
      // The users of the test on audibles change their defence's call in its audible window.
      const std::string defenseAudible = test.find("Audible") != std::string::npos ? "1" : "0";
      // In the overtime game the host's user plays the overtime and both read the box at the end.
      const std::string endOfGame = overtime ? "1" : "0";
      settings = {"GRIDVANE_PEER_QUARTER_MINUTES=" + minutes, "GRIDVANE_PEER_DEFENSE_AUDIBLE=" + defenseAudible,
                  "GRIDVANE_PEER_OVERTIME=" + endOfGame, "GRIDVANE_PEER_VIEW_BOX=" + endOfGame};
      // The overtime game's dice are its own: with them its 60 minutes end tied and the
      // overtime is won. So are the whole game's: with them each team scores, a flag is
      // declined, an audible's pass reaches its new receiver, a timeout is called and a
      // touchdown run by a scrambling passer is followed by the kicked try.
      // The tied game's dice end both its 60 minutes and its overtime without a winner.
      if (overtime) settings.push_back(test.find("Tied") != std::string::npos ? "GRIDVANE_PEER_SEED=14" : "GRIDVANE_PEER_SEED=3");
      if (test.find("IsPlayedToTheEnd") != std::string::npos) settings.push_back("GRIDVANE_PEER_SEED=13");
      this->endOfGame = endOfGame;
    }
    // The games whose boxes are compared are played with the two programs' clocks a day apart:
    // the host's a day behind the client's whatever the hour.
    std::vector<std::string> clientSettings = {"GRIDVANE_PEER_VIEW_BOX=" + endOfGame};
    if (endOfGame == "1") {
      settings.push_back("TZ=Pacific/Pago_Pago");
      clientSettings.push_back("TZ=Pacific/Kiritimati");
    }
    // The host's drive on a disk of its own, which the test fills when the game is to be posted.
    if (test.find("DiskFills") != std::string::npos) {
      fs::create_directories(root / "host");
      ASSERT_TRUE(disk.Mount(root / "host", int64_t{1} << 30)) << disk.problem;
      // The client's user answers his boxes as the host's does.
      clientSettings.push_back("GRIDVANE_PEER_BOX_PRESS_MS=1500");
    }
    host = peer::Start({"window-host", (root / "port").string(), resources, "1500", "2", "600"}, root / "host",
                       root / "host.txt", settings);
    ASSERT_GT(host.pid, 0);
    const std::string port = peer::ReadPort(root / "port", 60s);
    ASSERT_FALSE(port.empty()) << peer::Output(host);
    client = peer::Start({"window-client-play", port, "Remote", resources, "600"}, root / "client", root / "client.txt",
                         clientSettings);
    this->port = port;
    ASSERT_GT(client.pid, 0);
  }
  void TearDown() override {
    peer::Stop(host);
    peer::Stop(client);
  }
  void ExpectBoth(const std::string& line, std::chrono::seconds limit) {
    EXPECT_GE(peer::WaitForLine(host, line, limit), 0) << line << "\nhost:\n" << peer::Output(host);
    EXPECT_GE(peer::WaitForLine(client, line, limit), 0) << line << "\nclient:\n" << peer::Output(client);
  }
  void PlayToTheKickoff() {
    ExpectBoth("shown GAMEFORM", 120s);
    ExpectBoth("shown COINTOSS", 60s);
    ExpectBoth("hidden COINTOSS", 30s);
    ExpectBoth("playbox KICKOFF", 30s);
    ASSERT_FALSE(HasFailure());
  }

  // The first line after line `from` that gives the user a play to call ("callbox" with the
  // box's header), or -1 at the limit.
  static int WaitForACallBox(const peer::Process& p, int from, std::chrono::milliseconds limit) {
    const auto end = peer::Clock::now() + limit;
    for (int at = from;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - peer::Clock::now());
      at = peer::WaitForLine(p, "callbox ", std::max(left, std::chrono::milliseconds(0)), at + 1, true);
      if (at < 0) return -1;
      if (peer::Lines(p)[static_cast<std::size_t>(at)] != "callbox none") return at;
    }
  }

  // Both programs showed the game at the user's fastest showing, set before its set-up: no
  // line of the play-by-play was held longer than the tenth of a second its sound takes.
  void ExpectTheFastestShowing() {
    for (peer::Process* p : {&host, &client})
      for (const std::string& l : peer::Lines(*p))
        if (l.rfind("linepause ", 0) == 0) EXPECT_LE(std::atoi(l.c_str() + 10), 100) << l;
  }

  // The host's user resumes the game saved as its third quarter started, lets his caller coach
  // the visitors as in the first half, and both play on until each has seen three downs of the
  // second half and has been given a play to call in it.
  void ResumeIntoTheSecondHalf() {
    ASSERT_GE(peer::WaitForLine(host, "resume ", 120s, 0, true), 0) << peer::Output(host);
    EXPECT_TRUE(peer::LastValue(host, "resume").ends_with(ThirdQuarterStart)) << peer::Output(host);
    ExpectBoth("shown GAMEFORM", 120s);
    for (peer::Process* p : {&host, &client}) {
      const int shown = peer::WaitForLine(*p, "shown GAMEFORM", 0s);
      int at = shown;
      for (int k = 0; k < 3 && at >= 0; ++k) at = peer::WaitForLine(*p, "situation Q3 ", 120s, at + 1, true);
      ASSERT_GE(at, 0) << peer::Output(*p);
      ASSERT_GE(WaitForACallBox(*p, shown, 120s), 0) << peer::Output(*p);
      // The game went on from the third quarter: neither program showed an earlier one.
      EXPECT_EQ(peer::LastValue(*p, "quarter"), "3") << peer::Output(*p);
      for (const char* earlier : {"situation Q1 ", "situation Q2 "})
        EXPECT_EQ(peer::WaitForLine(*p, earlier, 0s, shown, true), -1) << peer::Output(*p);
    }
    ExpectTheFastestShowing();
  }

  // The client's program halts where it is; the host goes on until it waits for the client,
  // and its files settle. The host's files then.
  std::map<std::string, std::string> HaltTheClientAndLetTheHostsFilesSettle() {
    kill(client.pid, SIGSTOP);
    auto before = FilesUnder(root / "host");
    for (int k = 0; k < 30; ++k) {
      std::this_thread::sleep_for(1s);
      auto now = FilesUnder(root / "host");
      if (now == before) break;
      before = std::move(now);
    }
    return before;
  }

  // The host's program killed: the client says so, closes the game window and is back at its
  // main window with every menu and button.
  void KillTheHostAndExpectTheClientBackAtItsMainWindow() {
    const int from = static_cast<int>(peer::Lines(client).size());
    peer::Stop(host);
    EXPECT_GE(peer::WaitForLine(client, "box Disconnected!: You Are No Longer Connected To Your Opponent!", 30s, from), 0)
        << peer::Output(client);
    EXPECT_GE(peer::WaitForLine(client, "hidden GAMEFORM", 10s, from), 0) << peer::Output(client);
    EXPECT_GE(peer::WaitForLine(client, "client N", 10s, from), 0) << peer::Output(client);
    EXPECT_GE(peer::WaitForLine(client, "session N", 10s, from), 0) << peer::Output(client);
    EXPECT_GE(peer::WaitForLine(client, "menus all", 10s, from), 0) << peer::Output(client);
    EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
  }

  // A caller while the host's game window is still open, after its client was lost: the host
  // stopped listening with the session, so the call reaches nothing (the caller is told it
  // found no host, never that somebody declined it), and no call box opens over the game.
  void ExpectTheNextCallerTurnedAwayOverTheGame(int from) {
    ASSERT_EQ(peer::WaitForLine(host, "hidden GAMEFORM", 0s, from), -1) << "the host's game window closed";
    peer::Process next = peer::Start({"window-client", port, "Next", test::BuiltResourcesFolder().string(), "120"},
                                     root / "next", root / "next.txt");
    EXPECT_GE(peer::WaitForLine(next, "box You are either not connected to the internet or your firewall is blocking game access!: ", 60s, 0, true), 0) << peer::Output(next);
    EXPECT_EQ(peer::WaitForLine(next, "box Call declined!", 0s, 0, true), -1) << peer::Output(next);
    EXPECT_EQ(peer::LastValue(host, "listening"), "no") << peer::Output(host);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(peer::WaitForLine(host, "shown FbInternetHost", 0s, from), -1) << peer::Output(host);
    EXPECT_EQ(peer::WaitForLine(host, "accept on", 0s, from), -1) << peer::Output(host);
    EXPECT_EQ(peer::LastValue(host, "host"), "N") << peer::Output(host);
    EXPECT_EQ(peer::LastValue(next, "client"), "N") << peer::Output(next);
    EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
    peer::Stop(next);
  }

  // The client's program halted while the host waits on its user's call and nothing of his is
  // under way: the host is at rest, its files written for the plays before, and nothing the
  // client sent can still reach it. The index of the host's line "waits peer" it stopped at.
  int HaltTheClientWhileTheHostWaitsOnItsCall(int from) {
    // The last line of the client's box up for his call, once his turn came; -1 before.
    const auto boxUp = [this] {
      const std::vector<std::string> lines = peer::Lines(client);
      int turn = -1, box = -1;
      for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string& l = lines[static_cast<std::size_t>(i)];
        if (l.rfind("turn ", 0) == 0) turn = l == "turn Y" ? i : -1;
        if (l.rfind("callbox ", 0) == 0) box = l == "callbox none" ? -1 : i;
      }
      return turn >= 0 && box > turn ? box : -1;
    };
    for (int at = from;;) {
      at = peer::WaitForLine(host, "waits peer", 300s, at + 1);
      if (at < 0) return -1;
      int box = -1;
      for (const auto end = peer::Clock::now() + 30s; box < 0 && peer::Clock::now() < end;) {
        box = boxUp();
        if (box < 0) std::this_thread::sleep_for(10ms);
      }
      kill(client.pid, SIGSTOP);
      int status = 0;
      if (waitpid(client.pid, &status, WUNTRACED) != client.pid || !WIFSTOPPED(status)) return -1;
      // The client's user has not called from that box (a click is told before it is sent).
      if (box >= 0 && boxUp() == box && peer::LastValue(host, "waits") == "peer") {
        bool called = false;
        const std::vector<std::string> lines = peer::Lines(client);
        for (int i = box + 1; i < static_cast<int>(lines.size()); ++i)
          called = called || lines[static_cast<std::size_t>(i)].rfind("click ", 0) == 0;
        if (!called) return at;
      }
      kill(client.pid, SIGCONT);
    }
  }

  // While it lives, a program whose user has an audible window up runs as on a machine far
  // busier than the test's cores: stopped for 975 ms of every second until the window is
  // gone. The window's countdown keeps running in the program's own time.
  class SlowWhileAudible {
   public:
    explicit SlowWhileAudible(std::vector<peer::Process*> programs)
        : programs_(std::move(programs)), thread_([this] { Run(); }) {}
    ~SlowWhileAudible() {
      done_ = true;
      thread_.join();
    }
    SlowWhileAudible(const SlowWhileAudible&) = delete;
    SlowWhileAudible& operator=(const SlowWhileAudible&) = delete;

   private:
    static bool AudibleUp(const peer::Process& p) {
      bool up = false;
      for (const std::string& l : peer::Lines(p)) {
        if (l == "shown FbAudible" || l == "shown FbAudibleDefense") up = true;
        if (l == "hidden FbAudible" || l == "hidden FbAudibleDefense") up = false;
      }
      return up;
    }
    void Run() {
      while (!done_) {
        std::vector<pid_t> held;
        for (const peer::Process* p : programs_)
          if (p->pid > 0 && AudibleUp(*p) && kill(p->pid, SIGSTOP) == 0) held.push_back(p->pid);
        if (held.empty()) {
          std::this_thread::sleep_for(50ms);
          continue;
        }
        std::this_thread::sleep_for(975ms);
        for (const pid_t pid : held) kill(pid, SIGCONT);
        std::this_thread::sleep_for(25ms);
      }
    }

    std::vector<peer::Process*> programs_;
    std::atomic<bool> done_{false};
    std::thread thread_;
  };

  fs::path root;
  std::string port;
  std::string endOfGame = "0";
  // Declared before the programs: they are stopped before it is unmounted.
  test::SmallDisk disk;
  peer::Process host, client;
};

// The cover's "Last Play", "Plays" and "Box" were drawn over no control of a calling panel at
// any time (the watcher's "overlap" lines, each time the buttons showed).
void ExpectTheCoverButtonsOverNoCallingPanel(const peer::Process& p) {
  EXPECT_GE(peer::WaitForLine(p, "coverbuttons [", 0s, 0, true), 0) << "the buttons never showed\n" << peer::Output(p);
  const int over = peer::WaitForLine(p, "overlap [", 0s, 0, true);
  EXPECT_EQ(over, -1) << (over >= 0 ? peer::Lines(p)[static_cast<std::size_t>(over)] : "") << "\n" << peer::Output(p);
}

// Each time the game waited on the user's call, the play-calling box's header told the clock
// the scoreboard showed beside it and the same down and distance ("5:17 | 3rd-4" beside
// "5:17" and "3rd-4"; the scoreboard says "goal" or "inches" for a distance the box counts).
// The number of calls seen.
int ExpectEachCallBoxToTellTheScoreboard(const peer::Process& p, int from = 0) {
  int calls = 0;
  const std::vector<std::string> lines = peer::Lines(p);
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    const std::string& l = lines[static_cast<std::size_t>(i)];
    if (l.rfind("callbox ", 0) != 0 || l == "callbox none") continue;
    ++calls;
    // "callbox 5:17 | 3rd-4 scoreboard 5:17 3rd-4"
    std::stringstream words(l.substr(8));
    std::string boxClock, bar, boxDown, word, clock, down;
    words >> boxClock >> bar >> boxDown >> word >> clock >> down;
    EXPECT_EQ(word, "scoreboard") << l;
    EXPECT_EQ(boxClock, clock) << l;
    const std::string distance = down.substr(down.find('-') + 1);
    if (distance == "goal" || distance == "inches")
      EXPECT_EQ(boxDown.substr(0, 4), down.substr(0, 4)) << l;
    else
      EXPECT_EQ(boxDown, down) << l;
  }
  return calls;
}

TEST_F(HostedGame, GoesFromTheCallThroughBothUsersCoinTossWindowsToTheKickoff) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
}

// The client is killed on the first drive while the host waits on its call: the host is told,
// its user now calls for both sides from a play-calling box that tells the scoreboard's clock
// and down, and no file of the host changed.
TEST_F(HostedGame, AClientKilledMidGameIsToldOnTheHostWhichChangesNoFile) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  const int kickoff = peer::WaitForLine(host, "playbox KICKOFF", 0s);
  ASSERT_GE(HaltTheClientWhileTheHostWaitsOnItsCall(kickoff), 0) << peer::Output(host) << peer::Output(client);
  // The host's user waits behind the cover: its buttons are drawn over no calling panel.
  ExpectTheCoverButtonsOverNoCallingPanel(host);
  const auto before = FilesUnder(root / "host");
  const int from = static_cast<int>(peer::Lines(host).size());
  peer::Stop(client);
  EXPECT_GE(peer::WaitForLine(host, "box Disconnected!: You Are No Longer Connected To Your Opponent!", 30s, from), 0)
      << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(host, "host N", 10s, from), 0) << peer::Output(host);
  // The box answered, the host waits on its own user's call.
  EXPECT_GE(peer::WaitForLine(host, "callbox ", 30s, from, true), 0) << peer::Output(host);
  EXPECT_NE(peer::LastValue(host, "callbox"), "none") << peer::Output(host);
  EXPECT_EQ(ExpectEachCallBoxToTellTheScoreboard(host, from), 1) << peer::Output(host);
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  const auto after = FilesUnder(root / "host");
  EXPECT_TRUE(after == before) << "the host's files changed:" << FilesThatDiffer(before, after);
  ExpectTheNextCallerTurnedAwayOverTheGame(from);
}

TEST_F(HostedGame, AHostKilledMidGameIsToldOnTheClientWhichIsBackAtItsMainWindow) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  KillTheHostAndExpectTheClientBackAtItsMainWindow();
}

// The first half of a hosted game, played through both users' windows as the whole game is:
// the host saves the game as its third quarter starts, and its drive is kept for the cases
// that go on from there.
TEST_F(HostedGame, TheHostSavesTheGameAsItsThirdQuarterStarts) {
  std::error_code gone;
  fs::remove_all(HalfTimeFolder(), gone);
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  // On past halftime until the host has saved the game before the third quarter's first snap.
  for (peer::Process* p : {&host, &client}) ASSERT_GE(peer::WaitForLine(*p, "quarter 3", 300s), 0) << peer::Output(*p);
  const auto savedNow = [this] {
    for (const auto& e : fs::recursive_directory_iterator(root / "host"))
      if (e.path().filename().string().ends_with(ThirdQuarterStart)) return true;
    return false;
  };
  for (const auto end = peer::Clock::now() + 120s; !savedNow() && peer::Clock::now() < end;)
    std::this_thread::sleep_for(20ms);
  ExpectTheFastestShowing();
  // Each box the users were given to call from told the scoreboard's clock and down, and the
  // cover's buttons were drawn over no calling panel.
  EXPECT_GE(ExpectEachCallBoxToTellTheScoreboard(host), 1) << peer::Output(host);
  EXPECT_GE(ExpectEachCallBoxToTellTheScoreboard(client), 1) << peer::Output(client);
  ExpectTheCoverButtonsOverNoCallingPanel(host);
  ExpectTheCoverButtonsOverNoCallingPanel(client);
  const std::map<std::string, std::string> files = HaltTheClientAndLetTheHostsFilesSettle();
  // The saved game of the third quarter's start, with its film.
  std::vector<std::string> saved;
  for (const auto& [name, bytes] : files)
    if (name.size() > std::strlen(ThirdQuarterStart) && name.ends_with(ThirdQuarterStart)) saved.push_back(name);
  ASSERT_EQ(saved.size(), 1u) << FilesThatDiffer({}, files);
  const std::string film = saved[0].substr(0, saved[0].size() - 3) + "HA2";
  EXPECT_TRUE(files.count(film)) << film << "\n" << FilesThatDiffer({}, files);
  ASSERT_FALSE(HasFailure());
  peer::Stop(host);
  peer::Stop(client);
  // Whole or not at all: the cases find the drive only once it is all there. The program
  // folder's files as they were shipped are left out: the program puts them there as it starts.
  const fs::path part = HalfTimeFolder().string() + ".part";
  fs::remove_all(part, gone);
  const fs::path programFolder = root / "host" / ".gridvane";
  for (const auto& [name, bytes] : files) {
    const fs::path from = root / "host" / name;
    if (fs::relative(from, programFolder).begin()->string() != "..") {
      std::ifstream in(test::BuiltResourcesFolder() / fs::relative(from, programFolder), std::ios::binary);
      std::stringstream shipped;
      shipped << in.rdbuf();
      if (in && shipped.str() == bytes) continue;
    }
    fs::create_directories((part / "host" / name).parent_path());
    std::ofstream(part / "host" / name, std::ios::binary) << bytes;
  }
  fs::rename(part, HalfTimeFolder());
}

TEST_F(HostedGame, AClientKilledInTheSecondHalfIsToldOnTheHostWhichChangesNoFileAndTurnsTheNextCallerAway) {
  ASSERT_NO_FATAL_FAILURE(ResumeIntoTheSecondHalf());
  const auto before = HaltTheClientAndLetTheHostsFilesSettle();
  const int from = static_cast<int>(peer::Lines(host).size());
  peer::Stop(client);
  EXPECT_GE(peer::WaitForLine(host, "box Disconnected!: You Are No Longer Connected To Your Opponent!", 30s, from), 0)
      << peer::Output(host);
  EXPECT_GE(peer::WaitForLine(host, "host N", 10s, from), 0) << peer::Output(host);
  std::this_thread::sleep_for(3s);  // the box answered
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  // Each box the host's user was given to call from told the scoreboard's clock and down, the
  // one after the kill too.
  EXPECT_GE(ExpectEachCallBoxToTellTheScoreboard(host), 1) << peer::Output(host);
  EXPECT_GE(ExpectEachCallBoxToTellTheScoreboard(client), 1) << peer::Output(client);
  ExpectTheCoverButtonsOverNoCallingPanel(host);
  ExpectTheCoverButtonsOverNoCallingPanel(client);
  const auto after = FilesUnder(root / "host");
  for (const auto& [name, bytes] : after)
    EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << name << " written after the client was gone";
  EXPECT_EQ(after.size(), before.size());
  // The host's game window is still open: the next caller is turned away.
  ExpectTheNextCallerTurnedAwayOverTheGame(from);
}

TEST_F(HostedGame, AHostKilledInTheSecondHalfIsToldOnTheClientWhichIsBackAtItsMainWindow) {
  ASSERT_NO_FATAL_FAILURE(ResumeIntoTheSecondHalf());
  KillTheHostAndExpectTheClientBackAtItsMainWindow();
}

// The header over each play (the defence's call) is the same for both users: for each
// play-by-play line both showed once, the header shown above it then. The number of lines
// compared.
std::size_t ExpectTheSameHeaders(const peer::Process& host, const peer::Process& client) {
  // Each play-by-play line seen once, with the header above it.
  const auto headers = [](const peer::Process& p) {
    std::map<std::string, std::string> at;
    std::map<std::string, int> times;
    std::string header;
    for (const std::string& l : peer::Lines(p)) {
      if (l.rfind("header ", 0) == 0 && l != "header Please wait..") header = l.substr(7);
      if (l.rfind("pbp ", 0) != 0) continue;
      at[l] = header;
      ++times[l];
    }
    for (const auto& [line, n] : times)
      if (n > 1) at.erase(line);
    return at;
  };
  const std::map<std::string, std::string> hostHeaders = headers(host), clientHeaders = headers(client);
  std::size_t compared = 0;
  for (const auto& [line, header] : hostHeaders) {
    const auto other = clientHeaders.find(line);
    if (other == clientHeaders.end()) continue;
    ++compared;
    EXPECT_EQ(header, other->second) << "above " << line;
  }
  return compared;
}

// Each offensive audible window `p` reported ("audible Original Play: ... to ..."): its label is
// "Original Play: ", the code of the play the user last picked from the play lists (for the
// plays the user picks, "Long", "Medium", "Dive" and the like, the caption in capitals), "-"
// and the last name of the player he gave it to. The number of windows checked.
std::size_t ExpectTheAudibleWindowToNameTheCallMade(const peer::Process& p) {
  std::string play, carrier;
  std::size_t checked = 0;
  for (const std::string& l : peer::Lines(p)) {
    if (l.rfind("click GAMEFORM PlayCallList(", 0) == 0) {
      play = l.substr(l.find(") ") + 2);
      for (char& c : play) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (l.rfind("click GAMEFORM PlayList ", 0) == 0) {
      std::stringstream row(l.substr(24));
      std::string slot;
      row >> slot >> carrier;
    }
    const std::string audible = "audible Original Play: ";
    if (l.rfind(audible, 0) != 0) continue;
    ++checked;
    EXPECT_EQ(l.substr(8, l.find(" to ") - 8), "Original Play: " + play + "-" + carrier) << l;
  }
  return checked;
}

// The caller's offence changes its call in the audible window and the host's defence answers
// with an audible of its own that changes its cover depth: on the plays up to a few snaps
// after it, both users read the same calls above each play.
TEST_F(HostedGame, BothUsersReadTheSameCallsAboveEachPlayAudiblesIncluded) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  ASSERT_GE(peer::WaitForLine(client, "audible ", 300s, 0, true), 0) << peer::Output(client);
  const int audible = peer::WaitForLine(host, "defense audible ", 120s, 0, true);
  ASSERT_GE(audible, 0) << peer::Output(host);
  // Three more snaps seen by the client.
  int at = peer::WaitForLine(client, "click FbAudibleDefense", 0s, 0, true);
  at = std::max(at, peer::WaitForLine(client, "hidden FbAudible", 60s, 0));
  for (int k = 0; k < 3 && at >= 0; ++k) at = peer::WaitForLine(client, "situation Q", 120s, at + 1, true);
  ASSERT_GE(at, 0) << peer::Output(client);
  std::this_thread::sleep_for(1s);
  EXPECT_GE(ExpectTheSameHeaders(host, client), 5u) << "host:\n" << peer::Output(host) << "\nclient:\n"
                                                          << peer::Output(client);
  // Each user's audible window names the call he made: the play he picked, as its code, and the
  // player he gave it to, as the host's does.
  ExpectTheAudibleWindowToNameTheCallMade(host);
  EXPECT_GE(ExpectTheAudibleWindowToNameTheCallMade(client), 1u) << peer::Output(client);
}

// The box score a user read at the end of the game (the watcher's "boxgrid" and "boxline"
// lines up to "boxend"), in order, each without its prefix.
std::vector<std::string> BoxRead(const peer::Process& p) {
  std::vector<std::string> box;
  for (const std::string& l : peer::Lines(p)) {
    if (l == "boxend") break;
    if (l.rfind("boxgrid ", 0) == 0) box.push_back("grid " + l.substr(8));
    if (l.rfind("boxline ", 0) == 0) box.push_back(l.substr(8));
  }
  return box;
}

// The block of a box that starts with the line holding `title` (the line score's "Tot", a
// summary's heading) and runs to the first blank line after it.
std::vector<std::string> BoxBlock(const std::vector<std::string>& box, const std::string& title) {
  std::vector<std::string> block;
  for (const std::string& line : box) {
    if (block.empty() && (line.rfind("grid ", 0) == 0 || line.find(title) == std::string::npos)) continue;
    if (!block.empty() && Trim(line).empty()) break;
    block.push_back(RTrim(line));
  }
  return block;
}

// The client's box is the host's in every line: the heading (its date, the MVP or none), the
// line score with the teams' records, the scoring and drive summaries, the teams' figures and
// the injury notes, every player's line of either team and the play log below them. The
// heading's date is the host's.
void ExpectTheSameBox(const peer::Process& host, const peer::Process& client) {
  const std::vector<std::string> hostBox = BoxRead(host), clientBox = BoxRead(client);
  ASSERT_GE(hostBox.size(), 10u) << peer::Output(host);
  // The players' lines are there, below the header.
  EXPECT_NE(std::find_if(hostBox.begin(), hostBox.end(),
                         [](const std::string& l) { return l.rfind("Passing ", 0) == 0; }),
            hostBox.end());
  EXPECT_GE(hostBox.size(), 40u);
  int differ = 0;
  for (std::size_t i = 0; i < std::max(hostBox.size(), clientBox.size()) && differ < 40; ++i) {
    const std::string h = i < hostBox.size() ? RTrim(hostBox[i]) : "(none)";
    const std::string c = i < clientBox.size() ? RTrim(clientBox[i]) : "(none)";
    if (h == c) continue;
    ++differ;
    ADD_FAILURE() << "line " << i + 1 << " of the box\n host:   " << h << "\n client: " << c;
  }
  EXPECT_EQ(clientBox.size(), hostBox.size());
}

// The game of one-minute quarters seeded for it ends its 60 minutes tied; the host's user plays
// the overtime, which one side wins. At Game Over each user reads the box score: the
// client's is the host's, line for line: the line score with every period, overtime included,
// adding up to the total, the scoring summary and every drive of the drive summary.
TEST_F(HostedGame, WonInOvertimeTheClientReadsTheHostsBox) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  ExpectBoth("quarter 5", 420s);
  ASSERT_FALSE(HasFailure());
  for (peer::Process* p : {&host, &client}) ASSERT_GE(peer::WaitForLine(*p, "boxend", 180s), 0) << peer::Output(*p);
  const std::vector<std::string> hostBox = BoxRead(host), clientBox = BoxRead(client);
  const std::string shown = peer::LastValue(host, "score");
  EXPECT_EQ(peer::LastValue(client, "score"), shown);
  const int visitor = std::atoi(shown.c_str()), home = std::atoi(shown.substr(shown.find('-') + 1).c_str());
  EXPECT_NE(visitor, home) << "the overtime decided the game";
  for (const char* title : {"Tot", "Scoring Summary", "Drive Summary"}) {
    SCOPED_TRACE(title);
    const std::vector<std::string> hostBlock = BoxBlock(hostBox, title), clientBlock = BoxBlock(clientBox, title);
    ASSERT_FALSE(hostBlock.empty()) << peer::Output(host);
    for (std::size_t i = 0; i < std::max(hostBlock.size(), clientBlock.size()); ++i)
      EXPECT_EQ(i < clientBlock.size() ? clientBlock[i] : "(none)", i < hostBlock.size() ? hostBlock[i] : "(none)")
          << "line " << i + 1;
  }
  // The host's line score: five periods, each side's adding up to its total.
  const std::vector<std::string> lineScore = BoxBlock(hostBox, "Tot");
  for (const std::string& line : lineScore) std::fprintf(stderr, "the overtime game's line score: %s\n", line.c_str());
  ASSERT_EQ(lineScore.size(), 3u);
  EXPECT_NE(lineScore[0].find("   5"), std::string::npos) << lineScore[0];
  for (int side = 1; side <= 2; ++side) {
    std::stringstream row(lineScore[static_cast<std::size_t>(side)].substr(31));
    std::vector<int> n;
    for (int v; row >> v;) n.push_back(v);
    ASSERT_EQ(n.size(), 6u) << lineScore[static_cast<std::size_t>(side)];
    EXPECT_EQ(n[0] + n[1] + n[2] + n[3] + n[4], n[5]) << lineScore[static_cast<std::size_t>(side)];
    EXPECT_EQ(n[5], side == 1 ? visitor : home);
  }
  EXPECT_GE(BoxBlock(hostBox, "Drive Summary").size(), 5u) << "the drives are listed";
  // The grids of the report windows show the same periods.
  std::vector<std::string> hostGrid, clientGrid;
  for (const std::string& l : hostBox)
    if (l.rfind("grid ", 0) == 0) hostGrid.push_back(l);
  for (const std::string& l : clientBox)
    if (l.rfind("grid ", 0) == 0) clientGrid.push_back(l);
  EXPECT_EQ(clientGrid, hostGrid);
  // With the client's clock a day ahead of the host's, its box is the host's in every line.
  ExpectTheSameBox(host, client);
}

// The game of one-minute quarters seeded for it ends its 60 minutes tied, and its overtime,
// which the host's user plays, ends tied too. At Game Over each user reads the box score: with
// the client's clock a day ahead of the host's, the client's is the host's in every line (the
// heading's date and MVP, the line score's periods and records, every summary and player's
// line), and its line score's grid shows the periods the printed line score shows.
TEST_F(HostedGame, TiedAfterOvertimeTheClientReadsTheHostsBox) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  ExpectBoth("quarter 5", 420s);
  ASSERT_FALSE(HasFailure());
  for (peer::Process* p : {&host, &client}) ASSERT_GE(peer::WaitForLine(*p, "boxend", 180s), 0) << peer::Output(*p);
  const std::vector<std::string> hostBox = BoxRead(host), clientBox = BoxRead(client);
  const std::string shown = peer::LastValue(host, "score");
  EXPECT_EQ(peer::LastValue(client, "score"), shown);
  const int visitor = std::atoi(shown.c_str()), home = std::atoi(shown.substr(shown.find('-') + 1).c_str());
  ASSERT_EQ(visitor, home) << "the seed no longer ties the game after its overtime";
  // The heading: the host's date, and the MVP named as the host names him (or by neither).
  ASSERT_FALSE(hostBox.empty());
  std::string hostHeading, clientHeading;
  for (const std::string& l : hostBox)
    if (hostHeading.empty() && l.rfind("grid ", 0) != 0) hostHeading = RTrim(l);
  for (const std::string& l : clientBox)
    if (clientHeading.empty() && l.rfind("grid ", 0) != 0) clientHeading = RTrim(l);
  EXPECT_EQ(clientHeading, hostHeading);
  EXPECT_EQ(clientHeading.find("MVP:") != std::string::npos, hostHeading.find("MVP:") != std::string::npos);
  // The line score: each side's periods add up to its total, and each team's record counts the
  // tie; the grid above it shows the same periods and a final column.
  const std::vector<std::string> lineScore = BoxBlock(hostBox, "Tot");
  ASSERT_EQ(lineScore.size(), 3u) << peer::Output(host);
  std::stringstream heads(lineScore[0]);
  std::vector<std::string> periods;
  for (std::string w; heads >> w;) periods.push_back(w);
  ASSERT_GE(periods.size(), 5u) << lineScore[0];
  EXPECT_EQ(periods.back(), "Tot");
  periods.pop_back();
  for (int side = 1; side <= 2; ++side) {
    const std::string& row = lineScore[static_cast<std::size_t>(side)];
    EXPECT_NE(row.find("-1)"), std::string::npos) << "the tie counted in the record: " << row;
    std::stringstream figures(row.substr(31));
    std::vector<int> n;
    for (int v; figures >> v;) n.push_back(v);
    ASSERT_EQ(n.size(), periods.size() + 1) << row;
    int sum = 0;
    for (std::size_t q = 0; q + 1 < n.size(); ++q) sum += n[q];
    EXPECT_EQ(sum, n.back()) << row;
    EXPECT_EQ(n.back(), visitor);
  }
  std::vector<std::string> hostGrid, clientGrid;
  for (const std::string& l : hostBox)
    if (l.rfind("grid ", 0) == 0) hostGrid.push_back(l);
  for (const std::string& l : clientBox)
    if (l.rfind("grid ", 0) == 0) clientGrid.push_back(l);
  ASSERT_FALSE(hostGrid.empty()) << peer::Output(host);
  std::string gridHeads;
  for (const std::string& p : periods) gridHeads += " | " + p;
  EXPECT_EQ(hostGrid[0], "grid " + gridHeads + " | F");
  EXPECT_EQ(clientGrid, hostGrid);
  ExpectTheSameBox(host, client);
}

// The host's disk fills as the game's 60 minutes end tied: the overtime is played on (its saved
// copies are not written, and the host's user is told so), and at its end the host's user is
// told the game could not be posted and the league was left as it was. The client's user is
// told too, with the host's words, and his box counts the game in neither team's record.
TEST_F(HostedGame, WonInOvertimeWhenTheHostsDiskFillsTheClientIsToldAndItsBoxCountsNoGame) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  const int asked = peer::WaitForLine(host, "quarter 5", 420s);
  ASSERT_GE(asked, 0) << peer::Output(host);
  ASSERT_TRUE(disk.LeaveFree(0)) << disk.problem;
  const std::string notPosted = "box End of game: The game could not be posted: ";
  const int told = peer::WaitForLine(host, notPosted, 300s, asked, true);
  ASSERT_GE(told, 0) << peer::Output(host);
  const std::string hostWords = peer::Lines(host)[static_cast<std::size_t>(told)].substr(std::strlen("box End of game: "));
  EXPECT_NE(hostWords.find("The league was left as it was before the game."), std::string::npos) << hostWords;
  // The client's user hears it, in the host's words.
  const int clientTold = peer::WaitForLine(client, "box End of game: Your opponent's league did not post this game", 60s, 0, true);
  ASSERT_GE(clientTold, 0) << peer::Output(client);
  EXPECT_NE(peer::Lines(client)[static_cast<std::size_t>(clientTold)].find(hostWords), std::string::npos)
      << peer::Output(client);
  // His box counts the game in no record: the teams had played no game before it.
  ASSERT_GE(peer::WaitForLine(client, "boxend", 120s), 0) << peer::Output(client);
  const std::vector<std::string> lineScore = BoxBlock(BoxRead(client), "Tot");
  ASSERT_EQ(lineScore.size(), 3u) << peer::Output(client);
  for (int side = 1; side <= 2; ++side)
    EXPECT_NE(lineScore[static_cast<std::size_t>(side)].find(" (0-0) "), std::string::npos) << lineScore[side];
  EXPECT_TRUE(peer::Alive(host)) << peer::Output(host);
  EXPECT_TRUE(peer::Alive(client)) << peer::Output(client);
}

// Between plays each user reads the game's figures (the players' lines of the statistics panel
// and reports): after every play, the client's figures of every player are the host's, the
// lines the play's update names and those it does not (the blockers, the assisting tacklers,
// the defender who tipped the pass); the passes defended by each defender follow the host's
// play by play. A first half of one-minute quarters.
TEST_F(HostedGame, AfterEachPlayTheClientsRunningFiguresAreTheHosts) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  ExpectBoth("quarter 3", 300s);
  ASSERT_FALSE(HasFailure());
  // The figures each program held while the client's user had a call to make: on the host
  // while it waited on him ("waits peer" to "waits -"), on the client while his call box was
  // up; the last printed in each such stretch, a stretch that held the same as the one before
  // counted once.
  const auto figuresAtTheClientsCalls = [](const peer::Process& p, const std::string& opens, const std::string& closes,
                                           bool prefix) {
    std::vector<std::string> seen;
    std::string figures;
    bool open = false;
    for (const std::string& l : peer::Lines(p)) {
      if (l.rfind("figures ", 0) == 0) figures = l.substr(l.find_last_of(' ') + 1);
      if (!open && (prefix ? l.rfind(opens, 0) == 0 && l != closes : l == opens)) open = true;
      if (open && l == closes) {
        open = false;
        if (seen.empty() || seen.back() != figures) seen.push_back(figures);
      }
    }
    return seen;
  };
  const std::vector<std::string> hostFigures = figuresAtTheClientsCalls(host, "waits peer", "waits -", false);
  const std::vector<std::string> clientFigures = figuresAtTheClientsCalls(client, "callbox ", "callbox none", true);
  EXPECT_GE(clientFigures.size(), 5u) << peer::Output(client);
  EXPECT_EQ(clientFigures, hostFigures) << "host:\n" << peer::Output(host) << "\nclient:\n" << peer::Output(client);
  // The passes defended, as they grew on each program.
  const auto deflections = [](const peer::Process& p) {
    std::vector<std::string> seen;
    for (const std::string& l : peer::Lines(p))
      if (l.rfind("deflections ", 0) == 0 && l != "deflections none") seen.push_back(l);
    return seen;
  };
  EXPECT_EQ(deflections(client), deflections(host));
}

// ---- What the host's league posted ----

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

template <class R>
R RecordAt(const std::string& bytes, int record) {
  std::vector<uint8_t> raw(R::RecordLength, 0);
  const std::size_t at = static_cast<std::size_t>(record - 1) * R::RecordLength;
  for (std::size_t i = 0; i < raw.size() && at + i < bytes.size(); ++i) raw[i] = static_cast<uint8_t>(bytes[at + i]);
  R r;
  DecodeRecord(raw.data(), r);
  return r;
}

// The running score "v-h" a box score's scoring line ends with.
std::pair<int, int> RunningScore(const std::string& line) {
  const std::string t = Trim(line);
  const std::string last = t.substr(t.find_last_of(' ') + 1);
  const auto dash = last.find('-');
  if (dash == std::string::npos) return {-1, -1};
  return {std::atoi(last.substr(0, dash).c_str()), std::atoi(last.substr(dash + 1).c_str())};
}

// The lines of `p` from `from` on that start with `prefix`, up to the first that starts with
// `until` (not included).
std::vector<std::string> LinesAfter(const peer::Process& p, int from, const std::string& prefix,
                                    const std::string& until) {
  std::vector<std::string> got;
  const std::vector<std::string> lines = peer::Lines(p);
  for (int i = from + 1; i < static_cast<int>(lines.size()); ++i) {
    const std::string& l = lines[static_cast<std::size_t>(i)];
    if (l.rfind(until, 0) == 0) break;
    if (l.rfind(prefix, 0) == 0) got.push_back(l);
  }
  return got;
}

// The first line of each kicked try that follows a touchdown scored by a passer who scrambled
// ("... scrambling", "Touchdown ..."), as `p` showed it. A play's lines are those shown under
// its header: the watcher's other lines (the play box, the score, the cover's buttons) fall
// among them wherever it looked while the play was told, which the machine's speed decides.
std::vector<std::string> TriesAfterAScrambledTouchdown(const peer::Process& p) {
  std::vector<std::string> tries;
  std::vector<std::string> play, last;
  const auto has = [](const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  for (const std::string& l : peer::Lines(p)) {
    // The header of the next play ("Please wait.." is the cover's, over no play).
    if (l.rfind("header ", 0) == 0 && l != "header Please wait..") {
      if (!play.empty()) last = std::move(play);
      play.clear();
      continue;
    }
    if (l.rfind("pbp ", 0) != 0) continue;
    if (play.empty() && l.find("will try the point after") != std::string::npos && has(last, "scrambling") &&
        has(last, "Touchdown"))
      tries.push_back(l);
    play.push_back(l);
  }
  return tries;
}

// The whole game through both users' windows: the host's user plays the week's first league
// game of the schedule with the caller; calls on both sides, a penalty its user declines, an
// audible that changes the play, a timeout, halftime's choice and the end of the game. Both
// show the same score, and the league posted the game as it was played. Each user's program
// runs slowly whenever his audible window is up: the game played is the same however fast
// either program runs.
TEST_F(HostedGame, IsPlayedToTheEndThroughBothUsersWindowsAndTheHostsLeagueAddsUp) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheKickoff());
  {
    const SlowWhileAudible slow({&host, &client});
    ASSERT_GE(peer::WaitForLine(host, "playbox GAMEDONE", 420s), 0) << "host:\n"
                                                                    << peer::Output(host) << "\nclient:\n"
                                                                    << peer::Output(client);
  }
  EXPECT_GE(peer::WaitForLine(client, "shown GAMEDONEFORM", 60s), 0) << peer::Output(client);
  const std::string shown = peer::LastValue(host, "score");
  EXPECT_EQ(peer::LastValue(client, "score"), shown);
  EXPECT_EQ(peer::LastValue(client, "quarter"), "4");
  const auto seen = [](const peer::Process& p, const std::string& line) { return peer::WaitForLine(p, line, 0s) >= 0; };
  EXPECT_TRUE(seen(host, "shown REFEREE") && seen(client, "shown REFEREE"));
  EXPECT_TRUE(seen(host, "shown SECONDHALF") || seen(client, "shown SECONDHALF"));
  EXPECT_TRUE(seen(host, "shown FbAudible") || seen(client, "shown FbAudible"));
  EXPECT_TRUE(seen(client, "click GAMEFORM OffenseTimeoutCommand") || seen(host, "click GAMEFORM OffenseTimeoutCommand"));
  // The session held to the end.
  const int joined = peer::WaitForLine(host, "host Y", 0s);
  const int done = peer::WaitForLine(host, "playbox GAMEDONE", 0s);
  const int dropped = peer::WaitForLine(host, "host N", 0s, joined);
  EXPECT_TRUE(dropped < 0 || dropped > done) << peer::Output(host);
  EXPECT_EQ(peer::WaitForLine(client, "box ", 0s, 0, true), -1) << peer::Output(client);
  EXPECT_TRUE(peer::Alive(host) && peer::Alive(client));
  // At every call of either user the box told the scoreboard's clock and down.
  EXPECT_GE(ExpectEachCallBoxToTellTheScoreboard(host), 10) << peer::Output(host);
  EXPECT_GE(ExpectEachCallBoxToTellTheScoreboard(client), 10) << peer::Output(client);

  // The penalty: the user it belongs to saw both choices with the light on his side and
  // declined; the other user saw the same flag waiting on his opponent; both then show the
  // down the declined penalty leaves.
  {
    peer::Process* chooser = seen(host, "click REFEREE DECLINE") ? &host : &client;
    peer::Process* other = chooser == &host ? &client : &host;
    const int click = peer::WaitForLine(*chooser, "click REFEREE DECLINE", 0s);
    ASSERT_GE(click, 0) << "no penalty was declined\nhost:\n" << peer::Output(host) << "\nclient:\n" << peer::Output(client);
    std::string flag;
    const std::vector<std::string> lines = peer::Lines(*chooser);
    for (int i = 0; i < click; ++i)
      if (lines[static_cast<std::size_t>(i)].rfind("referee ", 0) == 0) flag = lines[static_cast<std::size_t>(i)];
    ASSERT_NE(flag.find("[&Accept][&Decline] light green"), std::string::npos) << flag;
    const std::string foul = flag.substr(0, flag.find("[&Accept]"));
    const int otherFlag = peer::WaitForLine(*other, foul + "[&Accept][&Decline] light red", 0s);
    EXPECT_GE(otherFlag, 0) << foul << "\n" << peer::Output(*other);
    const std::vector<std::string> after = LinesAfter(*chooser, click, "situation ", "\x01");
    const std::vector<std::string> afterOther = LinesAfter(*other, otherFlag, "situation ", "\x01");
    ASSERT_FALSE(after.empty());
    ASSERT_FALSE(afterOther.empty());
    EXPECT_EQ(after.front(), afterOther.front()) << "both show the down the choice left";
    // Declined: the play's own gain stands ("Down: 2  To Go: 11 ... Play Gain: 2" gives 3rd and 9).
    const auto number = [&](const std::string& key) { return std::atoi(flag.substr(flag.find(key) + key.size()).c_str()); };
    const int down = number("Down: "), toGo = number("To Go: "), gain = number("Play Gain: ");
    if (gain < toGo && down < 4)
      EXPECT_NE(after.front().find(" down " + std::to_string(down + 1) + " to go " + std::to_string(toGo - gain) + " "),
                std::string::npos)
          << flag << " -> " << after.front();
  }

  // Each audible: the offence's user changed the call to a pass to another player, and both
  // sides show the play that was run; a pass that was thrown names the new receiver.
  int audibles = 0, thrown = 0;
  for (peer::Process* caller : {&host, &client}) {
    peer::Process* other = caller == &host ? &client : &host;
    const std::vector<std::string> lines = peer::Lines(*caller);
    for (int audible = 0; audible < static_cast<int>(lines.size()); ++audible) {
      // "audible Original Play: DIVE-Sandifer to Short-Quick for WR Abernathy"
      const std::string& said = lines[static_cast<std::size_t>(audible)];
      if (said.rfind("audible ", 0) != 0) continue;
      ++audibles;
      const std::string original = said.substr(said.find('-') + 1, said.find(" to ") - said.find('-') - 1);
      const std::string receiver = said.substr(said.find_last_of(' ') + 1);
      EXPECT_NE(original, receiver) << said;
      // The play run next, as the caller's window tells it, up to the down it leaves.
      const std::vector<std::string> play = LinesAfter(*caller, audible, "pbp ", "situation ");
      EXPECT_FALSE(play.empty()) << said << "\n" << peer::Output(*caller);
      for (const std::string& l : play) {
        EXPECT_GE(peer::WaitForLine(*other, l, 0s), 0) << said << ": " << l << "\n" << peer::Output(*other);
        if (l.find(receiver) != std::string::npos && l.find(original) == std::string::npos) ++thrown;
      }
    }
  }
  EXPECT_GE(audibles, 1) << "no audible\nhost:\n" << peer::Output(host) << "\nclient:\n" << peer::Output(client);

  // Both users read the same calls above every play, audibles included, and the kicked try
  // after a scrambled touchdown is headed as a try on both.
  EXPECT_GE(ExpectTheSameHeaders(host, client), 10u);
  EXPECT_FALSE(TriesAfterAScrambledTouchdown(host).empty()) << "no try after a scrambled touchdown\n" << peer::Output(host);
  for (const std::string& l : TriesAfterAScrambledTouchdown(host))
    EXPECT_GE(peer::WaitForLine(client, l, 0s), 0) << l << "\n" << peer::Output(client);

  // Whenever a user waited for the other's call he saw the waiting cover alone, never the
  // other side's calling panel with it.
  for (peer::Process* p : {&host, &client}) {
    EXPECT_GE(peer::WaitForLine(*p, "waiting cover", 0s), 0) << peer::Output(*p);
    EXPECT_EQ(peer::WaitForLine(*p, "waiting cover and", 0s, 0, true), -1) << peer::Output(*p);
    ExpectTheCoverButtonsOverNoCallingPanel(*p);
  }
  EXPECT_GE(thrown, 1) << "no audible's pass reached its new receiver";

  // What the host's league posted: the game's schedule entry played with the score both
  // windows showed, its two lines in SCORES, its box score with that score, scoring lines
  // that add up to it and points for both teams; and the league check finds nothing amiss.
  Folders.LeagueFolder = "C:\\hosted\\host\\tolvenmark-data\\football\\Seasons\\Demo League\\";
  const fs::path league = root / "host" / "tolvenmark-data" / "football" / "Seasons" / "Demo League";
  LoadSchedule();
  int played = 0;
  ScheduleGame game;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
    if (Schedule.ScheduleGames[i].Status == "P") {
      ++played;
      game = Schedule.ScheduleGames[i];
    }
  ASSERT_EQ(played, 1) << "one game of the schedule played";
  EXPECT_EQ(Trim(game.FinalScore), shown);
  const int visitor = std::atoi(shown.c_str()), home = std::atoi(shown.substr(shown.find('-') + 1).c_str());
  const std::string scores = FileBytes(league / "SCORES");
  ASSERT_EQ(scores.size(), 2u * ScoreRecord::RecordLength);
  for (int r = 1; r <= 2; ++r) {
    const auto line = RecordAt<ScoreRecord>(scores, r);
    const bool visitors = line.TeamNumber == game.VisitorTeam;
    EXPECT_EQ(line.TeamNumber, visitors ? game.VisitorTeam : game.HomeTeam);
    EXPECT_EQ(line.Points, visitors ? visitor : home);
    EXPECT_EQ(line.OpponentPoints, visitors ? home : visitor);
  }
  const fs::path boxFile = league / ("BOX" + std::to_string(game.BoxNumber) + ".BOX");
  ASSERT_TRUE(fs::exists(boxFile)) << boxFile;
  const std::string box = FileBytes(boxFile);
  EXPECT_EQ(RecordAt<BoxTeamStateRecord>(box, 2).TeamScore, visitor);
  EXPECT_EQ(RecordAt<BoxTeamStateRecord>(box, 3).TeamScore, home);
  const int count = RecordAt<BoxExtraStateRecord>(box, 4).ScoringLineCount;
  std::pair<int, int> before{0, 0};
  std::set<int> scorers;
  int scoringPlays = 0;
  for (int n = 1; n <= count; ++n) {
    const std::string line = Trim(box.substr(static_cast<std::size_t>(4 + n - 1) * 100, 100));
    if (line.empty()) continue;  // a blank line holds no play
    ++scoringPlays;
    const auto now = RunningScore(line);
    const int v = now.first - before.first, h = now.second - before.second;
    // Each scoring play gives one team 2, 3, 6, 7 or 8 points.
    EXPECT_TRUE((v == 0) != (h == 0)) << line;
    EXPECT_TRUE(std::set<int>({2, 3, 6, 7, 8}).count(v + h)) << line;
    scorers.insert(v > 0 ? 1 : 2);
    before = now;
  }
  EXPECT_GE(scoringPlays, 2);
  EXPECT_EQ(before, std::make_pair(visitor, home)) << "the scoring plays add up to the score";
  EXPECT_EQ(scorers.size(), 2u) << "both teams scored: " << shown;
  peer::Process check = peer::StartProgram(test::BuildFolder() / "gridvane_check", {league.string()}, root / "check.txt");
  EXPECT_EQ(peer::Finish(check, 120s), 0) << peer::Output(check);
  EXPECT_NE(peer::Output(check).find("1 games in SCORES, 1 box scores and 4 teams checked: 0 differences"),
            std::string::npos)
      << peer::Output(check);
}

}  // namespace
}  // namespace gv
