// Whole computer games between two fixture teams: the real coaches, play routines, coverage
// match-ups and headless narration, from the opening kickoff to the end of the game. The end
// of the game is posted through its least interface (a count and the finished mark), so a
// game is known to be finished exactly once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "engine/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "league/DataTree.h"
#include "league/Lineups.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "roster/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A game that needs more play routines than this is taken to hang.
constexpr int MaxPlayRoutines = 500;
// SetPlaybox calls of a spectator game (one step each) before it is taken to hang.
constexpr int MaxSpectatorCalls = 5000;

struct GameResult {
  int visitorScore = 0, homeScore = 0;
  int quarter = 0;
  int snaps = 0;     // scrimmage play routines
  int routines = 0;  // every play routine: scrimmage, kickoff, punt, field goal, try
  int finished = 0;  // FinishGame calls
  bool overBound = false;
  std::string state, gameOver;

  bool operator==(const GameResult& o) const {
    return visitorScore == o.visitorScore && homeScore == o.homeScore && snaps == o.snaps &&
           routines == o.routines && quarter == o.quarter;
  }
};

std::string Describe(const GameResult& r) {
  return "state " + r.state + " over " + r.gameOver + " quarter " + std::to_string(r.quarter) + " score " +
         std::to_string(r.visitorScore) + "-" + std::to_string(r.homeScore) + " snaps " + std::to_string(r.snaps) +
         " routines " + std::to_string(r.routines) + " finished " + std::to_string(r.finished);
}

// Plays whole games between fixture teams 1 (visitors) and 2 (home). The league is written
// once; each game starts from a clean program state with both teams loaded afresh.
class WholeComputerGame : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteFixtureLeague(2); }

  // Clean state, both teams loaded, both coaches the computer, the game prepared from `seed`.
  void StartGame(uint64_t seed, const char* speed) {
    ResetProgramState();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeagueEraTable();
    ASSERT_TRUE(LoadLeagueRules());
    // As the game set-up does: each team loaded, its lineups built and filled.
    for (int side = 1; side <= 2; ++side) {
      test::LoadTeamInto(side, side);
      BuildTeamLineups();
      AutofillTeamLineups();
    }
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    Session.GameSessionActive = "Y";
    ProgramSettings.ComputerGameSpeed = speed;
    result_ = GameResult{};
    CountPlayRoutines();
    Sequencer.FinishGame = [this] {
      ++result_.finished;
      Game.GameFinished = "Y";
    };
    SeedRandom(seed);
    PrepareGameTeams();
  }

  // Every play routine is counted; past the bound the game is ended so a hang fails the test
  // instead of running on.
  void CountPlayRoutines() {
    auto counted = [this](std::function<void()>& routine, bool snap) {
      routine = [this, real = routine, snap] {
        if (++result_.routines > MaxPlayRoutines) {
          result_.overBound = true;
          Game.GameOver = "Y";
          return;
        }
        if (snap) ++result_.snaps;
        real();
      };
    };
    counted(Sequencer.RunScrimmagePlay, true);
    counted(Sequencer.RunKickoffPlay, false);
    counted(Sequencer.RunPuntPlay, false);
    counted(Sequencer.RunFieldGoalPlay, false);
    counted(Sequencer.RunExtraPointPlay, false);
  }

  GameResult Finish() {
    result_.visitorScore = Game.TeamScore[1];
    result_.homeScore = Game.TeamScore[2];
    result_.quarter = Game.GameQuarter;
    result_.state = Game.PlayboxState;
    result_.gameOver = Game.GameOver;
    return result_;
  }

  GameResult PlayInstantGame(uint64_t seed) {
    StartGame(seed, "INSTANT");
    SetPlaybox();
    return Finish();
  }

  GameResult result_;
};

void ExpectPlayedToTheEnd(const GameResult& r, uint64_t seed) {
  EXPECT_EQ(r.state, "GAMEDONE") << "seed " << seed << ": " << Describe(r);
  EXPECT_EQ(r.gameOver, "Y") << "seed " << seed;
  EXPECT_EQ(r.finished, 1) << "seed " << seed;
  EXPECT_GE(r.quarter, 4) << "seed " << seed;
  EXPECT_GE(r.visitorScore, 0) << "seed " << seed;
  EXPECT_GE(r.homeScore, 0) << "seed " << seed;
  EXPECT_FALSE(r.overBound) << "seed " << seed << ": " << Describe(r);
  EXPECT_GT(r.snaps, 60) << "seed " << seed << ": " << Describe(r);
}

TEST_F(WholeComputerGame, EverySeedPlaysFromTheKickoffToTheEndInOneCall) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    const GameResult r = PlayInstantGame(seed);
    ExpectPlayedToTheEnd(r, seed);
    // The game has ended: a further call neither plays nor posts it again.
    SetPlaybox();
    EXPECT_EQ(Game.PlayboxState, "GAMEDONE");
    EXPECT_EQ(result_.finished, 1) << "seed " << seed;
    EXPECT_EQ(result_.routines, r.routines) << "seed " << seed;
    if (HasFailure()) break;
  }
}

TEST_F(WholeComputerGame, OneSeedGivesTheSameGameTwice) {
  const GameResult first = PlayInstantGame(7);
  const GameResult second = PlayInstantGame(7);
  ExpectPlayedToTheEnd(first, 7);
  EXPECT_EQ(first, second) << Describe(first) << " / " << Describe(second);
}

// The game window of a spectator: after the sequencer hands over at the pre-game roster
// states and the coin toss, it presses "Ready!" or "Coin Toss" as a user would.
class PressingUi final : public HeadlessGameUi {
 public:
  int presses = 0;
  void SetFbPlayCallingBox() override {
    HeadlessGameUi::SetFbPlayCallingBox();
    pending_ = Game.PlayboxState;
  }
  // The click comes after the sequencer has returned to the event loop.
  void PressPendingButton() {
    const std::string state = pending_;
    pending_.clear();
    if (state == "GAMESTART-1") {
      ++presses;
      Game.PlayboxState = "GAMESTART-2";
      Game.OffenseSide = 2;
      Game.DefenseSide = 1;
      SetPlaybox();
    } else if (state == "GAMESTART-2") {
      ++presses;
      Game.PlayboxState = "COINTOSS";
      SetPlaybox();
    } else if (state == "COINTOSS") {
      ++presses;
      Sequencer.TossCoin();
      Sequencer.ResolveCoinTossChoice();
      Game.PlayboxState = "KICKOFF";
      RedrawField();
      SetPlaybox();
    }
  }

 private:
  std::string pending_;
};

TEST_F(WholeComputerGame, SpectatorGamePlaysTheSameGameStepByStep) {
  const GameResult instant = PlayInstantGame(11);
  ExpectPlayedToTheEnd(instant, 11);

  StartGame(11, "REGULAR");
  auto ui = std::make_shared<PressingUi>();
  SetGameUi(ui);
  int calls = 0;
  while (Game.PlayboxState != "GAMEDONE" && calls < MaxSpectatorCalls) {
    ++calls;
    Game.SpectatorPaused = "N";  // the spectator timer's tick
    SetPlaybox();
    ui->PressPendingButton();
  }
  const GameResult shown = Finish();
  SetGameUi(nullptr);
  ExpectPlayedToTheEnd(shown, 11);
  EXPECT_EQ(ui->presses, 3);  // "Ready!" for each side, then "Coin Toss"
  EXPECT_GT(calls, shown.routines);  // one step a call
  EXPECT_EQ(instant, shown) << Describe(instant) << " / " << Describe(shown);
}

}  // namespace
}  // namespace gv
