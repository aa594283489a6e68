// What the posting of a finished game makes of the summaries and scores: the schedule entry's
// texts, the summary record, the best players, the MVP and the big games.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EndOfGameFixture.h"
#include "engine/EngineHooks.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"
#include "stats/FinishGame.h"

namespace gv {
namespace {

// Puts the slots into the state of a finished game, fourth quarter and over, so the tests can call
// the posting code without playing one.
class PostedSummary : public test::EndOfGameSlots {
 protected:
  void SetUp() override {
    EndOfGameSlots::SetUp();
    Game.GameOver = "Y";
    Game.GameQuarter = 4;
    // The hook only reports success, so these tests need no box score file.
    Engine.WriteBoxScoreFile = [] { return true; };
  }
};

TEST_F(PostedSummary, TheScheduleTextsTellTheGameBeforeTheInjuredHeal) {
  Game.ScheduledGame = "Y";
  Game.SelectedScheduleGame = 2;
  PlayerSeasonStats& receiver = Player(1, 1, "Lind", "WR");
  receiver.Games = 0;  // sat out: he is treated after the game
  receiver.GamesOut = 7;
  League.SlotPlayerIds[1][1].CurrentInjury = 7;
  PlayerSeasonStats& runner = Player(2, 4, "Okafor", "RB");
  runner.RushAttempts = 18;
  runner.RushYards = 97;
  PlayerSeasonStats& smith = Player(1, 30, "Smith", "", "CB");
  smith.Interceptions = 2;
  smith.ForcedFumbles = 1;
  smith.Tackles = 1;
  {
    // The script holds for this block only and lists the rolls in the order they are drawn, each
    // as its size, then its result.
    test::ScriptedDiceScope dice;
    // Slot 1 of the visitor heals two games; every other slot is not treated.
    dice->ExpectRoll(5, 1).ExpectRoll(5, 1).ExpectRoll(2, 1);
    dice->ExpectRoll(3, 1).ExpectRoll(5, 1).ExpectRoll(5, 2).ExpectRoll(7, 7);
    // Visitor before home, slots ascending; side 1 starts at slot 2 because slot 1's rolls are
    // scripted above.
    for (int s = 1; s <= 2; ++s)
      for (int p = (s == 1 ? 2 : 1); p <= RosterSize; ++p) dice->ExpectRoll(5, 2).ExpectRoll(5, 1);
    std::string notWritten;
    PostScheduleEntry(1, notWritten);
    EXPECT_TRUE(notWritten.empty()) << notWritten;
  }
  EXPECT_EQ(League.SlotPlayerIds[1][1].CurrentInjury, 5) << "he healed";
  const std::string sked = test::ReadHostFile("League/SKED").substr(350);
  EXPECT_EQ(RTrim(sked.substr(13, 40)), "Okafor 18-97");
  // Spans two 40-column texts. The explicit length 2 keeps the zero byte in the set, so blank and
  // zero padding both pass.
  EXPECT_EQ(sked.substr(53, 80).find_first_not_of(std::string(" \0", 2)), std::string::npos)
      << "no receiver or passer gained";
  // The text shows one game fewer than the injury count: 7 before the healing gives 6, while the
  // summary record, built from the healed 5, gives 4.
  EXPECT_EQ(RTrim(sked.substr(173, 40)), "Lind,K out 6");
  const std::string sked2 = test::ReadHostFile("League/SKED2").substr(10000);
  EXPECT_EQ(static_cast<uint8_t>(sked2[0]), 99);
  // A figure of one is named without its count, hence "2-Int" but plain "FF" and "Tk".
  EXPECT_EQ(RTrim(sked2.substr(5664, 100)), " ELM: Smith 2-Int FF Tk");
  EXPECT_EQ(RTrim(sked2.substr(5064 + 800, 100)), " ELM: Lind 4") << "the summary record is built after the healing";
}

TEST_F(PostedSummary, AnExhibitionGetsItsBestPlayersAndMvpButNoBigGames) {
  Session.GameType = "E";
  Game.TeamScore[1] = 3;
  Game.TeamScore[2] = 24;
  PlayerSeasonStats& runner = Player(2, 4, "Okafor", "RB");
  runner.RushAttempts = 21;
  runner.RushYards = 143;
  runner.RushTouchdowns = 1;
  // Six tackles score 10 + 6 * 0.5 = 13; Okafor's touchdown alone brings him to at least 14, so
  // unscripted era rolls cannot change the star.
  Player(1, 9, "Stone", "", "LB").Tackles = 6;
  FinishGame();
  EXPECT_EQ(EndOfGame.GameTopPlayers[2][1], 4);
  EXPECT_EQ(EndOfGame.GameTopPlayers[1][1], 9);
  EXPECT_EQ(EndOfGame.GameStarSide, 2);
  EXPECT_EQ(EndOfGame.GameStarPlayer, 4);
  EXPECT_EQ(Game.GameMvpName, "Okafor");
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "League" / "BIGGAME"));
}

}  // namespace
}  // namespace gv
