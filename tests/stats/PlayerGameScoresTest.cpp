// Player game scores, the three best players of each side, the star and the game MVP.
#include "stats/PlayerGameScores.h"

#include <gtest/gtest.h>

#include <vector>

#include "EndOfGameFixture.h"
#include "stats/FinishGame.h"

namespace gv {
namespace {

class GameScores : public test::EndOfGameSlots {
 protected:
  // The score of slot p of side s with the era multiplier drawn as 1 + 0.3u (a modern team).
  static double ScoreWith(int s, int p, double u = 0) {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(10, 10).ExpectUniform(u);
    League.CurrentTeamSlot = s;
    League.CurrentPlayerIndex = p;
    return ComputePlayerGameScore();
  }
};

TEST_F(GameScores, FiguresAddTheirWeights) {
  struct Case {
    const char* name;
    void (*set)(PlayerSeasonStats&, PlayerExtraStats&);
    double score;
  };
  const Case cases[] = {
      {"no figures", [](PlayerSeasonStats&, PlayerExtraStats&) {}, 10},
      {"2 sacks, 1 interception and 1 forced fumble (with the 25 for all three)",
       [](PlayerSeasonStats& g, PlayerExtraStats&) {
         g.Sacks = 2;
         g.Interceptions = 1;
         g.ForcedFumbles = 1;
       },
       55},
      {"sacks and interceptions without a forced fumble",
       [](PlayerSeasonStats& g, PlayerExtraStats&) {
         g.Sacks = 2;
         g.Interceptions = 1;
       },
       25},
      {"four fumbles", [](PlayerSeasonStats& g, PlayerExtraStats&) { g.Fumbles = 4; }, -2},
      {"100 rushing, 120 receiving and 220 passing yards",
       [](PlayerSeasonStats& g, PlayerExtraStats&) {
         g.RushYards = 100;
         g.ReceivingYards = 120;
         g.PassYards = 220;
       },
       40},
      {"touchdowns of every kind",
       [](PlayerSeasonStats& g, PlayerExtraStats&) {
         g.PassTouchdowns = 1;
         g.RushTouchdowns = 1;
         g.ReceivingTouchdowns = 1;
         g.PuntReturnTouchdowns = 1;
         g.KickReturnTouchdowns = 1;
         g.InterceptionTouchdowns = 1;
         g.FumbleTouchdowns = 1;
       },
       10 + 3 + 4 + 4 + 3 + 3 + 5 + 5},
      {"returns, a field goal from 50 and an interception thrown",
       [](PlayerSeasonStats& g, PlayerExtraStats&) {
         g.PuntReturnYards = 30;
         g.KickReturnYards = 40;
         g.FieldGoalsMade = 2;
         g.FieldGoalsMade50Plus = 1;
         g.PassInterceptions = 1;
       },
       10 + 2 + 2 + 4 + 3 - 3},
      {"tackles, passes defensed, stuffs and recoveries",
       [](PlayerSeasonStats& g, PlayerExtraStats&) {
         g.Tackles = 6;
         g.PassesDeflected = 5;
         g.Stuffs = 2;
         g.FumblesRecovered = 1;
       },
       10 + 3 + 4 + 2 + 2},
      {"one blocked kick", [](PlayerSeasonStats&, PlayerExtraStats& x) { x.ExtraCountC = 1; }, 20},
      {"two blocked kicks earn 25 more", [](PlayerSeasonStats&, PlayerExtraStats& x) { x.ExtraCountC = 2; }, 55},
  };
  for (const Case& c : cases) {
    PlayerSeasonStats& g = Player(1, 5, "Brown");
    PlayerExtraStats& x = League.SlotPlayerExtraStats[3][1][5];
    x = PlayerExtraStats{};
    c.set(g, x);
    EXPECT_NEAR(ScoreWith(1, 5), c.score, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(EndOfGame.PlayerGameScore, ScoreWith(1, 5)) << c.name;
  }
}

TEST_F(GameScores, OlderSeasonsWeighYardsAndTouchdownsMore) {
  PlayerSeasonStats& g = Player(2, 3, "Old");
  g.RushTouchdowns = 1;  // 4b
  g.PassInterceptions = 1;  // -3/b
  struct Case {
    int year;
    std::vector<int> rolls;  // the era rolls, until one holds
    double u;
    double b;
  };
  const Case cases[] = {
      {1998, {10}, 0.5, 1.15},          // above 1980 + r for every roll
      {1981, {1, 1}, 0.0, 1.2},         // 1981 > 1981 fails: the next era tries its own roll
      {1945, {1, 1, 1, 1, 4}, 0.5, 2.15},
      {1945, {1, 1, 1, 1, 5}, -1, 1.0},  // no era holds: exactly 1, no uniform drawn
  };
  for (const Case& c : cases) {
    League.SlotTeam[2].SeasonYear = static_cast<int16_t>(c.year);
    test::ScriptedDiceScope dice;
    for (int r : c.rolls) dice->ExpectRoll(10, r);
    if (c.u >= 0) dice->ExpectUniform(c.u);
    League.CurrentTeamSlot = 2;
    League.CurrentPlayerIndex = 3;
    EXPECT_NEAR(ComputePlayerGameScore(), 10 + 4 * c.b - 3 / c.b, 1e-9) << c.year << " " << c.rolls.size();
  }
}

// Scores that do not depend on the era: tackles 0.5 each, sacks 4, fumbles -3.
TEST_F(GameScores, EachSidesThreeBestAndTheStar) {
  Player(1, 1, "Fumbler").Fumbles = 4;          // -2: never picked
  Player(1, 2, "Idle");                         // 10
  Player(1, 7, "Tackler").Tackles = 8;          // 14
  Player(1, 9, "Rusher").Sacks = 1;             // 14: the lower slot won the tie
  Player(2, 4, "Stopper").Tackles = 8;          // 14
  Player(2, 5, "Star").Tackles = 10;            // 15
  Player(2, 6, "Pair").Tackles = 10;            // 15, a later slot
  League.SlotPlayerIds[2][90].TeamNumber = 12;  // not the home team's
  League.SlotPlayerStats[3][2][90].Tackles = 40;
  ChooseTopPlayers();
  const auto& top = EndOfGame.GameTopPlayers;
  EXPECT_EQ(top[1][1], 7);
  EXPECT_EQ(top[1][2], 9);
  EXPECT_EQ(top[1][3], 2) << "a player with no figures when nobody scores higher";
  EXPECT_EQ(top[2][1], 5);
  EXPECT_EQ(top[2][2], 6);
  EXPECT_EQ(top[2][3], 4);
  EXPECT_EQ(EndOfGame.GameStarSide, 2);
  EXPECT_EQ(EndOfGame.GameStarPlayer, 5);
  EXPECT_DOUBLE_EQ(EndOfGame.GameStarScore, 15);

  // A side of one player below 0 has no best player; the visitor keeps a tie for the star.
  League.SlotPlayerIds[2][5].TeamNumber = 0;
  League.SlotPlayerIds[2][6].TeamNumber = 0;
  League.SlotPlayerIds[2][4].TeamNumber = 0;
  Player(2, 8, "Sloppy").Fumbles = 5;
  ChooseTopPlayers();
  EXPECT_EQ(top[2][1], 0);
  EXPECT_EQ(top[1][1], 7);
  EXPECT_EQ(EndOfGame.GameStarSide, 1);
  EXPECT_EQ(EndOfGame.GameStarPlayer, 7);
  Player(2, 4, "Stopper").Tackles = 8;  // 14, level with the visitor's best
  ChooseTopPlayers();
  EXPECT_EQ(top[2][1], 4);
  EXPECT_EQ(EndOfGame.GameStarSide, 1) << "the visitor keeps a tie";
}

TEST_F(GameScores, TheMvpComesFromTheWinnersAndIsCountedOnce) {
  Player(1, 3, "Visitor").Tackles = 30;
  Player(2, 2, "Early").Tackles = 10;
  Player(2, 8, "Later").Tackles = 10;  // equal: the later slot takes over
  Player(2, 9, "Bench").Tackles = 20;
  League.SlotPlayerStats[3][2][9].Games = 0;  // did not take part
  Game.TeamScore[1] = 10;
  Game.TeamScore[2] = 17;
  League.SlotPlayerExtraStats[2][2][8].MvpAwards = 4;
  ChooseGameMvp();
  EXPECT_EQ(Game.GameMvpName, "Later");
  EXPECT_DOUBLE_EQ(EndOfGame.GameMvpScore, 15);
  EXPECT_EQ(League.SlotPlayerExtraStats[2][2][8].MvpAwards, 5);
  EXPECT_EQ(League.SlotPlayerExtraStats[3][2][8].MvpAwards, 1);

  // At 100 in either set he is not counted again.
  for (int set : {2, 3}) {
    League.SlotPlayerExtraStats[2][2][8].MvpAwards = 7;
    League.SlotPlayerExtraStats[3][2][8].MvpAwards = 0;
    League.SlotPlayerExtraStats[set][2][8].MvpAwards = 100;
    ChooseGameMvp();
    EXPECT_EQ(League.SlotPlayerExtraStats[2][2][8].MvpAwards, set == 2 ? 100 : 7) << set;
    EXPECT_EQ(League.SlotPlayerExtraStats[3][2][8].MvpAwards, set == 3 ? 100 : 0) << set;
  }

  // A tie goes to the visitor.
  Game.TeamScore[2] = 10;
  ChooseGameMvp();
  EXPECT_EQ(Game.GameMvpName, "Visitor");
}

TEST_F(GameScores, NoMvpWhenNobodyOfTheWinnersScores) {
  Player(1, 3, "Butter").Fumbles = 5;  // -5
  Game.GameMvpName = "Old";
  League.SlotPlayerExtraStats[3][1][3].MvpAwards = 0;
  ChooseGameMvp();
  EXPECT_EQ(Game.GameMvpName, " ");
  EXPECT_DOUBLE_EQ(EndOfGame.GameMvpScore, 0);
  EXPECT_EQ(League.SlotPlayerExtraStats[3][1][3].MvpAwards, 0);
}

}  // namespace
}  // namespace gv
