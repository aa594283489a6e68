// Whole computer games between two fixture teams: the real coaches, play routines, coverage
// match-ups and headless narration, from the opening kickoff to the end of the game. The end
// of the game is posted through its least interface (a count and the finished mark), so a
// game is known to be finished exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "display/sideviews/DualMonitor.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "league/DataTree.h"
#include "engine/lineups/Lineups.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/RecordCodec.h"
#include "engine/lineups/LineupServices.h"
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
  std::string state, gameOver, instant;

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

// The game's dice of one game, passing every draw through and keeping it in order: a roll as
// its range and value, a uniform real as range 0 and its value.
class RecordingDice final : public DiceSource {
 public:
  explicit RecordingDice(uint64_t seed) : generator_(seed) {}
  double Uniform() override {
    const double u = generator_.Uniform();
    draws.emplace_back(0, u);
    return u;
  }
  int32_t Roll(int32_t n) override {
    const int32_t v = generator_.Roll(n);
    draws.emplace_back(n, v);
    return v;
  }
  std::vector<std::pair<int32_t, double>> draws;

 private:
  GeneratorDice generator_;
};

// Plays whole games between fixture teams 1 (visitors) and 2 (home). The league is written
// once; each game starts from a clean program state with both teams loaded afresh.
class WholeComputerGame : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteFixtureLeague(2); }

  // Clean state, both teams loaded, both coaches the computer, the game prepared from `seed`.
  void StartGame(uint64_t seed, const char* speed) {
    ResetProgramState();
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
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
    if (recordDraws_) {
      // The same generator from the same seed, with every draw kept.
      recorded_ = std::make_shared<RecordingDice>(seed);
      SetDiceSource(recorded_);
    }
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
    result_.instant = Game.InstantGame;
    return result_;
  }

  GameResult PlayInstantGame(uint64_t seed) {
    StartGame(seed, "INSTANT");
    SetPlaybox();
    return Finish();
  }

  GameResult result_;
  bool recordDraws_ = false;
  std::shared_ptr<RecordingDice> recorded_;
};

void ExpectPlayedToTheEnd(const GameResult& r, uint64_t seed) {
  EXPECT_EQ(r.state, "GAMEDONE") << "seed " << seed << ": " << Describe(r);
  EXPECT_EQ(r.gameOver, "Y") << "seed " << seed;
  EXPECT_EQ(r.finished, 1) << "seed " << seed;
  // A finished game is no longer instant, also when a kick that never got off played the last
  // snaps in a pass of its own: a flag left on keeps the main page from showing the results.
  EXPECT_EQ(r.instant, "N") << "seed " << seed;
  EXPECT_GE(r.quarter, 4) << "seed " << seed;
  EXPECT_GE(r.visitorScore, 0) << "seed " << seed;
  EXPECT_GE(r.homeScore, 0) << "seed " << seed;
  EXPECT_FALSE(r.overBound) << "seed " << seed << ": " << Describe(r);
  EXPECT_GT(r.snaps, 60) << "seed " << seed << ": " << Describe(r);
}

// Seeds 1 to 200, in four runs of fifty, so the runs can go to different shards of the program.
constexpr uint64_t SeedsPerRun = 50;
class WholeComputerGameSeeds : public WholeComputerGame, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(WholeComputerGameSeeds, EverySeedPlaysFromTheKickoffToTheEndInOneCall) {
  for (uint64_t seed = GetParam(); seed < GetParam() + SeedsPerRun; ++seed) {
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
INSTANTIATE_TEST_SUITE_P(Seeds, WholeComputerGameSeeds, ::testing::Values(1, 51, 101, 151),
                         [](const ::testing::TestParamInfo<uint64_t>& info) {
                           return "From" + std::to_string(info.param);
                         });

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

// Both teams' statistics lines of the game just played, as the record bytes.
std::vector<uint8_t> GameStatisticsBytes() {
  std::vector<uint8_t> bytes;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= RosterSize; ++p) {
      const std::vector<uint8_t> line = EncodeRecord(League.SlotPlayerStats[GameStatSet][side][p]);
      bytes.insert(bytes.end(), line.begin(), line.end());
    }
  return bytes;
}

std::string DrawText(const std::vector<std::pair<int32_t, double>>& draws, std::size_t i) {
  if (i >= draws.size()) return "none (" + std::to_string(draws.size()) + " draws in all)";
  const auto& [n, v] = draws[i];
  return n == 0 ? "Rnd() = " + std::to_string(v)
                : "RandomRoll(" + std::to_string(n) + ") = " + std::to_string(static_cast<int32_t>(v));
}

// A value the game uses that only display code sets (a redraw after a returned player, the
// pass estimate of the analysis line, a kick play's flag marker) shows up as a draw taken with
// another range, or skipped, in one of the two games. Seeds in which such faults were seen.
TEST_F(WholeComputerGame, ShownGamesDrawTheGameDiceExactlyAsInstantGames) {
  recordDraws_ = true;
  for (const uint64_t seed : {2, 6, 9, 11, 12, 21, 23, 31, 39, 44}) {
    const GameResult instant = PlayInstantGame(seed);
    const std::vector<std::pair<int32_t, double>> instantDraws = std::move(recorded_->draws);
    const std::vector<uint8_t> instantStats = GameStatisticsBytes();
    SetDiceSource(nullptr);

    StartGame(seed, "REGULAR");
    auto ui = std::make_shared<PressingUi>();
    SetGameUi(ui);
    for (int calls = 0; Game.PlayboxState != "GAMEDONE" && calls < MaxSpectatorCalls; ++calls) {
      Game.SpectatorPaused = "N";
      SetPlaybox();
      ui->PressPendingButton();
    }
    const GameResult shown = Finish();
    SetGameUi(nullptr);
    SetDiceSource(nullptr);
    const std::vector<std::pair<int32_t, double>>& shownDraws = recorded_->draws;

    ExpectPlayedToTheEnd(shown, seed);
    std::size_t first = 0;
    while (first < instantDraws.size() && first < shownDraws.size() && instantDraws[first] == shownDraws[first]) ++first;
    EXPECT_TRUE(first == instantDraws.size() && first == shownDraws.size())
        << "seed " << seed << ": draw " << first << " instant " << DrawText(instantDraws, first) << ", shown "
        << DrawText(shownDraws, first);
    EXPECT_EQ(instant, shown) << "seed " << seed << ": " << Describe(instant) << " / " << Describe(shown);
    EXPECT_TRUE(instantStats == GameStatisticsBytes()) << "seed " << seed << ": the game statistics differ";
    if (HasFailure()) break;
  }
}

// The second-monitor window refreshed with every screen refresh of a shown game: its box
// score writers work on copies, so the game and its statistics come out as an instant game's.
class SecondMonitorUi final : public HeadlessGameUi {
 public:
  void RefreshGameScreen() override {
    HeadlessGameUi::RefreshGameScreen();
    if (Game.PlayboxState != "GAMEDONE") {
      DualDisplay();
      ++refreshes;
    }
  }
  int refreshes = 0;
};

TEST_F(WholeComputerGame, AShownGameWithTheSecondMonitorPlaysAsAnInstantOne) {
  for (const uint64_t seed : {6, 23}) {
    const GameResult instant = PlayInstantGame(seed);
    const std::vector<uint8_t> instantStats = GameStatisticsBytes();
    StartGame(seed, "REGULAR");
    auto ui = std::make_shared<SecondMonitorUi>();
    SetGameUi(ui);
    auto pressing = std::make_shared<PressingUi>();
    for (int calls = 0; Game.PlayboxState != "GAMEDONE" && calls < MaxSpectatorCalls; ++calls) {
      Game.SpectatorPaused = "N";
      SetPlaybox();
      // The pre-game buttons, pressed as a spectator would.
      if (Game.PlayboxState == "GAMESTART-1" || Game.PlayboxState == "GAMESTART-2" || Game.PlayboxState == "COINTOSS") {
        SetGameUi(pressing);
        pressing->SetFbPlayCallingBox();
        pressing->PressPendingButton();
        SetGameUi(ui);
      }
    }
    const GameResult shown = Finish();
    SetGameUi(nullptr);
    ExpectPlayedToTheEnd(shown, seed);
    EXPECT_GT(ui->refreshes, 0);
    EXPECT_EQ(instant, shown) << "seed " << seed << ": " << Describe(instant) << " / " << Describe(shown);
    EXPECT_TRUE(instantStats == GameStatisticsBytes()) << "seed " << seed;
  }
}

// With the league's "Game Fatigue Meter" rule on, the meters of the players on the field fall
// snap by snap (the fastest for players of weak in-game durability, as here). A player whose
// usage says to rest when tired is taken out once his meter is below the rest threshold (80,
// a few points either way by the clock) and a fresher player put in; he comes back once
// rested. Counted just before each scrimmage snap: the players lined up whose meter is below
// 75, under every threshold. Lineups that never rest anyone keep the tired on the field snap
// after snap (about one player lined up in thirty in these games, some down to a meter of 20).
TEST_F(WholeComputerGame, WithTheFatigueMeterOnTiredPlayersWhoRestWhenTiredSitOut) {
  for (const uint64_t seed : {1, 5, 6}) {
    StartGame(seed, "INSTANT");
    LeagueRules.GameFatigueMeter = 1;
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= RosterSize; ++p) {
        League.SlotPlayerUsage[side][p].RestWhenTired = 1;
        League.SlotPlayerTraits[side][p].DurabilityTrend = 'c';
      }
    int linedUp = 0, tiredLinedUp = 0;
    double lowest = 100;
    Sequencer.RunScrimmagePlay = [&, real = Sequencer.RunScrimmagePlay] {
      for (const bool offense : {true, false}) {
        const int side = offense ? Game.OffenseSide : Game.DefenseSide;
        const int f = offense ? Game.OffenseFormation : Game.DefenseFormation;
        if ((side != 1 && side != 2) || f < 1) continue;
        for (int k = 1; k <= LineupSlotCount; ++k) {
          const int p = offense ? League.OffenseLineups[side][f][k] : League.DefenseLineups[side][f][k];
          if (p < 1 || p > RosterSize) continue;
          ++linedUp;
          if (League.FatigueMeter[side][p] < 75) ++tiredLinedUp;
        }
      }
      for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= RosterSize; ++p) lowest = std::min(lowest, League.FatigueMeter[side][p]);
      real();
    };
    SetPlaybox();
    const GameResult r = Finish();
    ExpectPlayedToTheEnd(r, seed);
    // The players did get tired enough to be rested ...
    EXPECT_LT(lowest, 80) << "seed " << seed;
    // ... and were: hardly ever is a tired one lined up.
    EXPECT_GT(linedUp, 2000) << "seed " << seed;
    EXPECT_LE(tiredLinedUp * 100, linedUp) << "seed " << seed << ": " << tiredLinedUp << " of " << linedUp
                                           << " lined up were tired";
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace gv
