// The game's messages through the real sockets' receive passes: the host takes a client's
// call only on the client's open turn and then runs the step itself; the client applies what
// the host sends and opens its decision windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CoinToss.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PlayLog.h"
#include "gamewindow/GameOfficials.h"
#include "gamewindow/InternetLink.h"
#include "gamewindow/KickoffChoiceWindows.h"
#include "gamewindow/ReplayChallenge.h"
#include "internet/GameMessages.h"
#include "internet/GameSetupTransfer.h"
#include "internet/InternetSession.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameLaunch.h"
#include "mainwindow/GameWeather.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/WindowOpener.h"
#include "narration/PlayPresentation.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/GameDone.h"
#include "support/LeagueFixture.h"
#include "support/SnapFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string Message(const std::string& kind, int length, const std::string& body = "") {
  std::string m = PadField(kind, 20) + body;
  m.resize(static_cast<std::size_t>(length), ' ');
  return m;
}

std::vector<std::string> Kinds(const FakePeerSocket& sock) {
  std::vector<std::string> kinds;
  for (const std::string& m : sock.sent) kinds.push_back(RTrim(m.substr(0, 20)));
  return kinds;
}

int LogCount(const std::string& entry) {
  const auto& log = HeadlessUi()->log;
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// ---- Host ----

class HostMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    UseHeadlessServices();
    SetGameUi(nullptr);
    ShowHostWindow();
    sock = HeadlessPeers()->Last();
    sock->Call();
    HostAccept();
    sock->sent.clear();
    Session.CoachType[1] = Session.CoachType[2] = "H";
    Session.GameSessionActive = "Y";
    Game.InternetSetupDone = "Y";
    Game.InternetClientTeamSide = 1;
    Game.InternetHostTeamSide = 2;
    Game.InstantGame = "N";
  }
  // The state a refused message must leave untouched.
  struct Snapshot {
    std::string state;
    int16_t down, toGo, toGoal;
    int plays;
    std::size_t sent;
    int nextRoll;
  };
  Snapshot Take() {
    return {Game.PlayboxState, Game.CurrentDown, Game.YardsToGo, Game.YardsToGoal, Game.PlayCount, sock->sent.size(), 0};
  }
  void ExpectRefused(const std::string& kind, const Snapshot& before) {
    EXPECT_EQ(Game.PlayboxState, before.state) << kind;
    EXPECT_EQ(Game.CurrentDown, before.down) << kind;
    EXPECT_EQ(Game.YardsToGo, before.toGo) << kind;
    EXPECT_EQ(Game.YardsToGoal, before.toGoal) << kind;
    EXPECT_EQ(Game.PlayCount, before.plays) << kind;
    EXPECT_EQ(sock->sent.size(), before.sent) << kind;
    EXPECT_EQ(LogCount("SetFbPlayCallingBox"), 0) << kind;
    ASSERT_FALSE(InternetSession.Notes.empty()) << kind;
    EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: " + kind);
  }
  // Counts the plays shown, with the category of each, and shows them as before.
  void WatchPlays() {
    shown.clear();
    Engine.ShowPlayByPlay = [this, real = Engine.ShowPlayByPlay] {
      shown.push_back(Game.PlayCategory);
      if (real) real();
    };
  }
  FakePeerSocket* sock = nullptr;
  std::vector<int> shown;
};

TEST_F(HostMessagesTest, RosterReadyInTheClientsStartStateMovesTheStartOn) {
  Game.PlayboxState = "GAMESTART-1";
  sock->Receive(Message("CLIENT-ROSTER-READY", 20));
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-2");
  EXPECT_EQ(LogCount("SetFbPlayCallingBox"), 1);
}

TEST_F(HostMessagesTest, ADefensiveCallAgainstAnOffenceWithoutAudiblesRunsThePlayWhateverTheDraw) {
  for (const uint32_t seed : {1u, 7u, 4242u}) {
    SetUp();
    SeedRandom(seed);
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Game.AudiblesLeft[2] = 0;
    Game.AudibleOptionOn = 1;
    Game.FreePlayPending = 1;
    Game.OffensePlayCall = "DIVE";
    Game.PlayCategory = 1;
    Game.BallCarrier = 2;
    Game.PasserSlot = 6;
    AddPlayLogEntry();
    Game.DefensiveCall = "BASIC";
    Game.PlayboxState = "DEFENSE";
    WatchPlays();
    sock->Receive(Message("DEFENSE", 1649));
    EXPECT_EQ(shown, std::vector<int>{1}) << seed;
    EXPECT_NE(Game.PlayboxState, "OFFENSE-AUDIBLE") << seed;
  }
  // A quick punt is punted.
  SetUp();
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.OffensePlayCall = "PUNTQUICK";
  Game.DefensiveCall = "BASIC";
  Game.PlayboxState = "DEFENSE";
  WatchPlays();
  sock->Receive(Message("DEFENSE", 1649));
  EXPECT_EQ(shown, std::vector<int>{3});
}

// Records the play-box state each time the game window is asked for the human side's call.
class StateRecordingUi final : public HeadlessGameUi {
 public:
  void SetFbPlayCallingBox() override {
    states.push_back(Game.PlayboxState);
    HeadlessGameUi::SetFbPlayCallingBox();
  }
  std::vector<std::string> states;
};

TEST_F(HostMessagesTest, AFreePlayOffersTheOffenceItsAudibleUnlessTheSnapIsDirect) {
  for (const int directSnap : {0, 3}) {
    SetUp();
    auto ui = std::make_shared<StateRecordingUi>();
    SetGameUi(ui);
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Game.AudiblesLeft[2] = 2;
    Game.FreePlayPending = 1;
    Game.DirectSnapSlot = directSnap;
    Game.OffensePlayCall = "DIVE";
    Game.PlayCategory = 1;
    Game.BallCarrier = 2;
    Game.PasserSlot = 6;
    AddPlayLogEntry();
    Game.DefensiveCall = "BASIC";
    Game.PlayboxState = "DEFENSE";
    WatchPlays();
    sock->Receive(Message("DEFENSE", 1649));
    if (directSnap == 0) {
      ASSERT_FALSE(ui->states.empty());
      EXPECT_EQ(ui->states.front(), "OFFENSE-AUDIBLE");
    } else {
      EXPECT_EQ(shown, std::vector<int>{1});
      EXPECT_TRUE(std::find(ui->states.begin(), ui->states.end(), "OFFENSE-AUDIBLE") == ui->states.end());
    }
  }
}

TEST_F(HostMessagesTest, TheClientsExtraPointIsKickedThenTheScoreboardFollowsTheNextStep) {
  auto ui = std::make_shared<StateRecordingUi>();
  SetGameUi(ui);
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayboxState = "EXTRAPOINT";
  Game.YardsToGoal = 2;
  const int attempts = Game.TeamExtraPointAttempts[1];
  struct AtScoreboard {
    int down = 0, toGo = 0;
    std::size_t boxesBefore = 0;
  };
  std::vector<AtScoreboard> boards;
  Engine.SendScoreboard = [&] {
    boards.push_back({Game.CurrentDown, Game.YardsToGo, ui->states.size()});
  };
  sock->Receive(Message("EXTRAPOINT", 99));
  ASSERT_EQ(boards.size(), 1u);
  // The one-point kick was tried (a two-point try counts no kick).
  EXPECT_EQ(Game.TeamExtraPointAttempts[1], attempts + 1);
  EXPECT_EQ(boards[0].down, 1);
  EXPECT_EQ(boards[0].toGo, 10);
  ASSERT_FALSE(ui->states.empty());
  EXPECT_EQ(ui->states.front(), "KICKOFF");
  EXPECT_EQ(boards[0].boxesBefore, ui->states.size());
}

TEST_F(HostMessagesTest, ACallOutsideTheClientsOpenTurnChangesNothing) {
  struct Case {
    const char* what;
    std::string message;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"offence of the host", Message("OFFENSE", 451),
       [] {
         Game.PlayboxState = "OFFENSE";
         Game.OffenseSide = 2;
         Game.DefenseSide = 1;
       }},
      {"penalty the host decides", Message("PENALTY", 35, "A"),
       [] {
         RefereeWindow.Visible = true;
         Game.PenaltyDecisionSide = 2;
         Game.PlayboxState = "OFFENSE";
       }},
      {"roster ready in the host's start state", Message("CLIENT-ROSTER-READY", 20),
       [] { Game.PlayboxState = "GAMESTART-2"; }},
      {"a call during the play's presentation", Message("OFFENSE", 451),
       [] {
         Game.PlayboxState = "OFFENSE";
         PlayPresentation.Presenting = true;
       }},
      {"a call before the set-up is done", Message("OFFENSE", 451),
       [] {
         Game.PlayboxState = "OFFENSE";
         Game.InternetSetupDone = "N";
       }},
      {"a kick call of another state", Message("PUNT", 99), [] { Game.PlayboxState = "OFFENSE"; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.arrange();
    SeedRandom(99);
    const int expectedRoll = RandomRoll(1000);
    SeedRandom(99);
    const Snapshot before = Take();
    sock->Receive(c.message);
    SCOPED_TRACE(c.what);
    ExpectRefused(RTrim(c.message.substr(0, 20)), before);
    EXPECT_EQ(RandomRoll(1000), expectedRoll);
    PlayPresentation.Presenting = false;
  }
}

}  // namespace
}  // namespace gv
