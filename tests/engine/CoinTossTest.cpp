// The opening coin toss: the message to an internet client, the computer winner's choice and
// the human side's window.
#include <gtest/gtest.h>

#include <memory>

#include "engine/CoinToss.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Has to be the first call in a test, because it resets the program state and would wipe earlier
// settings. It also puts the headless interface back, whose log the tests read. Slot 1 is the
// visitor and slot 2 the home team; "H" is a human coach and "C" a computer.
void Teams(const char* visitorCoach, const char* homeCoach) {
  ResetProgramState();
  SetGameUi(nullptr);
  League.SlotTeam[1].LocationName = "Avalon";
  League.SlotTeam[2].LocationName = "Brixton";
  Session.CoachType[1] = visitorCoach;
  Session.CoachType[2] = homeCoach;
}

TEST(CoinToss, TheFormMessageIsSeventyTwoCharactersInItsFields) {
  Teams("H", "H");
  LeagueRules.DeferOption = 1;
  Game.CoinTossWinner = 2;
  Game.CoinTossChooser = 2;
  const std::string m = CoinTossFormMessage();
  // The fields are 20 + 1 + 1 + 49 + 1 = 72 characters wide. The team names take 16 of their 49
  // and spaces fill the other 33, so the last flag stays at position 71.
  ASSERT_EQ(m.size(), 72u);
  EXPECT_EQ(m.substr(0, 20), "COINTOSSFORM        ");
  EXPECT_EQ(m.substr(20, 1), "2");
  EXPECT_EQ(m.substr(21, 1), "2");
  EXPECT_EQ(m.substr(22, 49), "Avalon @ Brixton" + std::string(33, ' '));
  EXPECT_EQ(m.substr(71, 1), "1");
  LeagueRules.DeferOption = 0;
  EXPECT_EQ(CoinTossFormMessage().substr(71, 1), "0");
}

TEST(CoinToss, TheWinnerReceivesAndTheLoserChoosesAtTheHalf) {
  Teams("C", "C");
  ScriptedDiceScope dice;
  // A two-sided roll whose result is the winning slot.
  dice->ExpectRoll(2, 2);
  TossCoin();
  EXPECT_EQ(Game.CoinTossWinner, 2);
  EXPECT_EQ(Game.CoinTossLoser, 1);
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);
  EXPECT_EQ(Game.SecondHalfChooser, 1);
  // The loser chooses for the second half and is set to receive then, so the winner, who starts on
  // offence, kicks.
  EXPECT_EQ(Game.SecondHalfReceiver, 1);
  EXPECT_EQ(Game.SecondHalfKicker, 2);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
}

TEST(CoinToss, TwoComputerCoachesWithoutWindAskNothingAndTheWinnerReceives) {
  Teams("C", "C");
  LeagueRules.DeferOption = 1;
  {
    // The script covers just the toss and two wind rolls. Even with the deferral rule on, no
    // deferral roll is expected between two computers.
    ScriptedDiceScope dice;
    dice->ExpectRoll(2, 1);
    dice->ExpectRoll(3, 1);  // the wind tests: no wind reaches neither
    dice->ExpectRoll(3, 1);
    TossCoin();
    ResolveCoinTossChoice();
  }
  EXPECT_TRUE(HeadlessUi()->log.empty());
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.SecondHalfChooser, 2);
  EXPECT_EQ(Game.SecondHalfReceiver, 2);
  EXPECT_EQ(Game.TossWinnerDeferred, 0);
}

TEST(CoinToss, AComputerWinnerDefersSixTimesInTenAgainstAHumanOnlyWithTheRule) {
  for (int rule : {1, 0}) {
    Teams("C", "H");
    LeagueRules.DeferOption = static_cast<uint8_t>(rule);
    Game.CoinTossWinner = 1;
    // The winner is set directly, without TossCoin, so the deferral is the only thing repeated.
    // Restoring the copy keeps one round's result out of the next.
    const GameState beforeToss = Game;  // each toss starts from the same game
    SeedRandom(77 + rule);
    int deferred = 0;
    for (int i = 0; i < 10000; ++i) {
      Game = beforeToss;
      ResolveCoinTossChoice();
      deferred += Game.TossWinnerDeferred;
    }
    if (rule == 1) {
      // At 6 in 10, about 6000 deferrals are expected with a standard deviation near 49, so 300
      // either way leaves a wide margin.
      EXPECT_GE(deferred, 5700);
      EXPECT_LE(deferred, 6300);
    } else {
      EXPECT_EQ(deferred, 0);
    }
  }
}

TEST(CoinToss, AfterADeferralTheHumanLoserPicksTheFirstHalfAndTheWinnerReceivesLater) {
  Teams("C", "H");
  LeagueRules.DeferOption = 1;
  Game.CoinTossWinner = 1;
  {
    ScriptedDiceScope dice;
    // A 3 out of 10 falls among the rolls that defer.
    dice->ExpectRoll(10, 3);
    ResolveCoinTossChoice();
  }
  ASSERT_EQ(HeadlessUi()->log, std::vector<std::string>{"ShowCoinToss"});
  EXPECT_EQ(Game.OffenseSide, 2);  // the human answered "Receive 1st Half"
  EXPECT_EQ(Game.SecondHalfReceiver, 1);
  EXPECT_EQ(Game.SecondHalfChooser, 1);
}

// Stands in for the window and answers with a fixed button. It does not write to the headless log.
class PressingUi : public HeadlessGameUi {
 public:
  explicit PressingUi(CoinTossButton b) : button(b) {}
  CoinTossButton ShowCoinToss() override { return button; }
  CoinTossButton button;
};

TEST(CoinToss, AHumanWinnersButtonSetsBothHalves) {
  const struct {
    CoinTossButton button;
    // Kick and Defer lead to the same sides in both halves; only the deferred flag tells them
    // apart.
    int offense, secondReceiver, deferred;
  } cases[] = {{CoinTossButton::Receive, 2, 1, 0}, {CoinTossButton::Kick, 1, 2, 0}, {CoinTossButton::Defer, 1, 2, 1}};
  for (const auto& c : cases) {
    Teams("C", "H");
    SetGameUi(std::make_shared<PressingUi>(c.button));
    Game.CoinTossWinner = 2;
    // With the internet host active, the form message is stored too, which the length check below
    // relies on.
    Game.InternetHostActive = "Y";
    ScriptedDiceScope dice;
    ResolveCoinTossChoice();
    EXPECT_EQ(Game.OffenseSide, c.offense);
    EXPECT_EQ(Game.SecondHalfReceiver, c.secondReceiver);
    EXPECT_EQ(Game.TossWinnerDeferred, c.deferred);
    EXPECT_EQ(Game.CoinTossFormText.size(), 72u);
  }
  // Removes the last PressingUi, which would otherwise remain in place for later tests.
  SetGameUi(nullptr);
}

TEST(CoinToss, NothingHappensRightAfterJoiningAnAutoplayGame) {
  Teams("H", "H");
  Game.CoinTossWinner = 1;
  Game.JoinedAutoplayGame = 1;
  // Side 2 on offence does not match winner 1 receiving, so a choice resolved by mistake with
  // "receive" would show as a 1 here.
  Game.OffenseSide = 2;
  ResolveCoinTossChoice();
  EXPECT_TRUE(HeadlessUi()->log.empty());
  EXPECT_EQ(Game.OffenseSide, 2);
}

}  // namespace
}  // namespace gv
