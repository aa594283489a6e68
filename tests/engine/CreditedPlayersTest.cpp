#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "engine/formulas/CreditedPlayers.h"
#include "engine/formulas/FormulaState.h"
#include "league/PreferredSides.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int OffSide = 1, DefSide = 2;
constexpr int OffTeam = 11, DefTeam = 22;

// Two full lineups of formation 1: lineup slot k holds roster slot k on both sides, each
// player at the position of his slot's label; the bench (12..40) are defensive backs.
class CreditedPlayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    League.SlotTeamNumber[OffSide] = OffTeam;
    League.SlotTeamNumber[DefSide] = DefTeam;
    League.SlotTeam[OffSide].SeasonYear = 1950;
    League.SlotTeam[DefSide].SeasonYear = 1950;
    Game.OffenseSide = OffSide;
    Game.DefenseSide = DefSide;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.InstantGame = "Y";
    Game.CoverageType = "ZONE";
    for (int side : {OffSide, DefSide}) {
      for (int p = 1; p <= 40; ++p) {
        PlayerIdentity& id = League.SlotPlayerIds[side][p];
        id.TeamNumber = static_cast<uint8_t>(side == OffSide ? OffTeam : DefTeam);
        League.PlayerLastNames[side][p] = "Player" + std::to_string(side * 100 + p);
        League.FatigueMeter[side][p] = 100;
        League.SlotPlayerRatings[side][p].OverallDefense = 6;
        League.SlotPlayerStats[1][side][p].Games = 12;
        League.SlotPlayerStats[1][side][p].SeasonYearOffset = 140;
      }
      for (int k = 1; k <= LineupSlotCount; ++k) {
        League.OffenseLineups[side][1][k] = static_cast<uint8_t>(k);
        League.DefenseLineups[side][1][k] = static_cast<uint8_t>(k);
        League.SlotPlayerIds[side][k].OffensePosition = Formations.OffenseSlotPositions[k][1];
        League.SlotPlayerIds[side][k].DefensePosition = Formations.DefenseSlotPositions[k][1];
      }
    }
  }
  static PlayerSeasonStats& Real(int side, int p) { return League.SlotPlayerStats[1][side][p]; }
  static int DefenseSlotLabelled(const std::string& label) {
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (Formations.DefenseSlotPositions[k][1] == label) return k;
    return 0;
  }
  static int OffenseSlotLabelled(const std::string& label) {
    for (int k = 1; k <= 5; ++k)
      if (Formations.OffenseSlotPositions[k][1] == label) return k;
    return 0;
  }
};

TEST_F(CreditedPlayersTest, RunningTotalsAboveTheCapAreRescaledAndARollAtTheTotalChoosesNobody) {
  OneBased<double, 11> w;
  w[2] = 40000;
  w[5] = 24000;
  struct Case {
    int roll, slot;
  };
  for (const Case& c : {Case{1, 2}, Case{19999, 2}, Case{20000, 5}, Case{31999, 5}, Case{32000, 0}}) {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(32000, c.roll);
    EXPECT_EQ(DrawSlotByRunningTotals(w, 32000), c.slot) << c.roll;
  }
  // Below the cap the totals stand; no weight at all draws nothing.
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(64000, 40000);
    EXPECT_EQ(DrawSlotByRunningTotals(w, 0), 5);
  }
  test::ScriptedDiceScope dice;
  EXPECT_EQ(DrawSlotByRunningTotals(OneBased<double, 11>{}, 32000), 0);
}

// A completed pass to the receiver in offensive slot 2 covered by the defender in slot 8.
class CompletionTacklerTest : public CreditedPlayersTest {
 protected:
  void SetUp() override {
    CreditedPlayersTest::SetUp();
    Game.PlayCategory = 2;
    Game.PassResult = "C";
    Game.OffensePlayCall = "SHORT";
    Game.PassDepth = 10;
    Game.BallCarrier = 2;
    Game.BallCarrierSlot = 2;
    Game.CoveringDefender[2] = Cover;
    // He blitzed, so the weighted draw never takes him: only the covering rule can.
    Game.BlitzFlags[Cover] = 1;
  }
  static constexpr int Cover = 8;
};

TEST_F(CompletionTacklerTest, CoveringDefenderTacklesAShortCompletion) {
  struct Case {
    int gain, roll5, roll100, roll3;  // roll3 0: not drawn
  };
  // At most depth + 3 + RR(5), unless RR(100) > 95 and the gain passes depth + RR(3).
  for (const Case& c : {Case{14, 1, 50, 0}, Case{13, 1, 96, 3}, Case{18, 5, 95, 0}, Case{11, 2, 100, 1}}) {
    Game.YardsGained = static_cast<int16_t>(c.gain);
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(5, c.roll5).ExpectRoll(100, c.roll100);
    if (c.roll3) dice->ExpectRoll(3, c.roll3);
    EXPECT_EQ(FindTackler(Game.OffensePlayCall), Cover) << c.gain;
    EXPECT_EQ(Game.TacklerName, "Player208");
  }
}

TEST_F(CompletionTacklerTest, ALongerGainEscapesTheCoveringDefender) {
  struct Case {
    int gain, roll5, roll100, roll3;  // roll100 0: not drawn
  };
  for (const Case& c : {Case{14, 1, 96, 3}, Case{15, 1, 0, 0}, Case{19, 5, 0, 0}}) {
    Game.YardsGained = static_cast<int16_t>(c.gain);
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(5, c.roll5);
    if (c.roll100) dice->ExpectRoll(100, c.roll100).ExpectRoll(3, c.roll3);
    dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(c.gain));
    EXPECT_NE(FindTackler(Game.OffensePlayCall), Cover) << c.gain;
  }
}

TEST_F(CompletionTacklerTest, ABlitzerIsNeverTheWeightedDrawTacklerOfACompletion) {
  SeedRandom(11);
  for (int i = 0; i < 400; ++i) {
    Game.YardsGained = static_cast<int16_t>(25 + i % 10);  // beyond the covering rule's reach
    const int tackler = FindTackler(Game.OffensePlayCall);
    EXPECT_NE(tackler, Cover);
  }
}

TEST_F(CompletionTacklerTest, PursuersAreShownOnlyAndTakeNothingFromTheGameDice) {
  Game.YardsGained = 30;
  SeedRandom(5);
  const int instant = FindTackler(Game.OffensePlayCall);
  const int afterInstant = RandomRoll(1000000);
  EXPECT_EQ(Game.PursuitDefender1, 0);
  EXPECT_EQ(Game.PursuitDefender4, 0);
  Game.InstantGame = "N";
  SeedRandom(5);
  SeedPresentation(9);
  const int shown = FindTackler(Game.OffensePlayCall);
  EXPECT_EQ(shown, instant);
  EXPECT_EQ(RandomRoll(1000000), afterInstant);
  for (int p : {Game.PursuitDefender1, Game.PursuitDefender2, Game.PursuitDefender3, Game.PursuitDefender4}) {
    EXPECT_GE(p, 1);
    EXPECT_LE(p, 11);
  }
}

TEST_F(CreditedPlayersTest, KickPlaysMarkThePursuersAndAPuntIsTackledByThePuntingTeam) {
  Game.PlayCategory = 3;
  Game.YardsGained = 8;
  SeedRandom(3);
  for (int i = 0; i < 200; ++i) {
    Game.InstantGame = i % 2 ? "Y" : "N";
    const int tackler = FindTackler("PUNTDEEP");
    ASSERT_GE(tackler, 1);
    EXPECT_EQ(League.SlotPlayerIds[OffSide][tackler].TeamNumber, OffTeam);
    EXPECT_EQ(Game.TacklerName, League.PlayerLastNames[OffSide][tackler]);
    EXPECT_EQ(Game.PursuitDefender1, i % 2 ? 0 : 999);
    EXPECT_EQ(Game.PursuitDefender4, i % 2 ? 0 : 999);
    EXPECT_EQ(Game.AssistTacklerSlot, 1);
  }
}

TEST_F(CreditedPlayersTest, OrdinaryBlockersLeaveAboutAThirdOfSacksAndMostBadRunsUncharged) {
  for (int k = 1; k <= LineupSlotCount; ++k) {
    League.SlotPlayerRatings[OffSide][k].PassBlocking = static_cast<uint8_t>(6 + k % 3);
    League.SlotPlayerRatings[OffSide][k].RunBlocking = static_cast<uint8_t>(6 + k % 3);
  }
  Game.SackerSlot = 1;
  Game.BallCarrier = 6;
  Game.OffensePlayCall = "SWEEP";
  Game.RunDirection = "R";
  SeedRandom(21);
  int noSack = 0, noBadRun = 0;
  constexpr int N = 10000;
  for (int i = 0; i < N; ++i) {
    PickPassPlayBlocker();
    if (Game.SackAllowedBlocker == 0) ++noSack;
    PickBadRunBlocker();
    if (Game.BadRunBlocker == 0) ++noBadRun;
  }
  EXPECT_GE(noSack, N * 33 / 100);
  EXPECT_LE(noSack, N * 40 / 100);
  EXPECT_GE(noBadRun, N * 57 / 100);
  EXPECT_LE(noBadRun, N * 64 / 100);
}

TEST_F(CreditedPlayersTest, TheSackersLaneChargesTheLinemanAcrossFromHim) {
  for (int k = 1; k <= LineupSlotCount; ++k) League.SlotPlayerRatings[OffSide][k].PassBlocking = 7;
  SeedRandom(17);
  struct Case {
    int sackerSlot, blamed;
  };
  for (const Case& c : {Case{1, 7}, Case{2, 11}, Case{3, 10}, Case{4, 8}}) {
    Game.SackerSlot = c.sackerSlot;  // roster slot k stands in lineup slot k
    OneBased<int, 11> charged;
    for (int i = 0; i < 3000; ++i) {
      PickPassPlayBlocker();
      if (Game.SackAllowedBlocker != 0) ++charged[Game.SackAllowedBlocker];
    }
    for (int k = 7; k <= 11; ++k)
      if (k != c.blamed) { EXPECT_GT(charged[c.blamed], 2 * charged[k]) << c.sackerSlot << " " << k; }
  }
}

TEST_F(CreditedPlayersTest, ABackWhoCarriedTheBallIsNeverChargedOrCredited) {
  const int rb = OffenseSlotLabelled("RB");
  ASSERT_GT(rb, 0);
  Game.BallCarrier = rb;
  Game.OffensePlayCall = "DIVE";
  SeedRandom(4);
  for (int i = 0; i < 2000; ++i) {
    PickPassPlayBlocker();
    PickBigHoleBlocker();
    PickBadRunBlocker();
    EXPECT_NE(Game.SackAllowedBlocker, rb);
    EXPECT_NE(Game.BigHoleBlocker, rb);
    EXPECT_NE(Game.BadRunBlocker, rb);
  }
}

TEST_F(CreditedPlayersTest, WithoutBlittersOnlyLinemenSackAndHomeNicknamesAreUsedAFifthOfTheTime) {
  const int linemen = Formations.DefenseFormationLinemen[1];
  League.PlayerNicknames[DefSide][1] = "The Wall";
  for (int k = 1; k <= LineupSlotCount; ++k) Real(DefSide, k).Sacks = static_cast<uint8_t>(k <= linemen ? 0 : 12);
  Real(DefSide, 1).Sacks = 8;
  SeedRandom(8);
  int byNick = 0, byOne = 0;
  for (int i = 0; i < 3000; ++i) {
    FindSacker();
    ASSERT_GE(Game.SackerSlot, 1);
    EXPECT_LE(Game.SackerSlot, linemen);
    EXPECT_EQ(Game.TippedPassDefender, Game.SackerSlot);
    if (Game.SackerSlot == 1) {
      ++byOne;
      EXPECT_EQ(Game.PlayerNicknameText, "The Wall");
      if (Game.SackerName == "The Wall") ++byNick;
    }
  }
  ASSERT_GT(byOne, 300);
  EXPECT_GT(byNick, byOne * 12 / 100);
  EXPECT_LT(byNick, byOne * 28 / 100);
}

TEST_F(CreditedPlayersTest, TheHurrierIsAlwaysNamedAndTheSecondRusherOnlyInAShownGame) {
  SeedRandom(2);
  for (int i = 0; i < 200; ++i) {
    Game.SecondRusherSlot = 0;
    Game.InstantGame = i % 2 ? "Y" : "N";
    PickPassRushers();
    EXPECT_GE(Game.HurrierSlot, 1);
    EXPECT_LE(Game.HurrierSlot, Formations.DefenseFormationLinemen[1]);
    if (i % 2) {
      EXPECT_EQ(Game.SecondRusherSlot, 0);
    } else {
      EXPECT_GE(Game.SecondRusherSlot, 1);
      EXPECT_NE(Game.SecondRusherSlot, Game.HurrierSlot);
    }
  }
}

TEST_F(CreditedPlayersTest, TheInterceptorIsAlwaysAPlayerOfTheLineup) {
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "LONG";
  Game.PassDepth = 20;
  Game.PassAirYards = 22;
  Game.BallCarrier = 2;
  Session.GameType = "L";
  SeedRandom(6);
  for (int i = 0; i < 100; ++i) {
    Game.CoveringDefender[2] = static_cast<int16_t>(i % 2 ? 9 : 0);
    FindInterceptor();
    EXPECT_GE(Game.InterceptorSlot, 1);
    EXPECT_LE(Game.InterceptorSlot, 11);
  }
}

TEST_F(CreditedPlayersTest, TheDeflectorIsOnTheFieldOrNobody) {
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "MEDIUM";
  Game.PassDepth = 12;
  Game.BallCarrier = 2;
  Game.CoveringDefender[2] = 9;
  SeedRandom(12);
  for (int i = 0; i < 300; ++i) {
    FindPassDeflector();
    if (Game.DeflectorSlot == 0) {
      EXPECT_EQ(Game.PassDefenderSlot, 0);
    } else {
      EXPECT_EQ(League.DefenseLineups[DefSide][1][Game.PassDefenderSlot], Game.DeflectorSlot);
    }
  }
}

TEST_F(CreditedPlayersTest, ADeflectorDrawThatExitsEmptyLeavesBothSlotsZero) {
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "MEDIUM";
  Game.BallCarrier = 2;
  Game.PassDefenderSlot = 5;
  Game.DeflectorSlot = 5;
  // No covering defender: straight to the trials. Slot 1's end weighs far below the roll
  // of 1,500, and the 1-in-1,000 exit ends the draw.
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(11, 1).ExpectRoll(10, 10).ExpectRoll(1500, 1500).ExpectRoll(1000, 1);
  FindPassDeflector();
  EXPECT_EQ(Game.DeflectorSlot, 0);
  EXPECT_EQ(Game.PassDefenderSlot, 0);
}

// A trial's defender who covers a wide receiver weighs nothing; one covering a tight end
// weighs nothing on nine draws of ten. Each case's first trial falls on that defender; a
// second trial, when the first finds nobody, falls on the lineman of slot 1.
TEST_F(CreditedPlayersTest, ADeflectorTrialPassesOverTheManOfAWideReceiverAndMostlyOfATightEnd) {
  const int wide = OffenseSlotLabelled("WR"), tight = OffenseSlotLabelled("TE");
  ASSERT_NE(wide, 0);
  ASSERT_NE(tight, 0);
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "MEDIUM";
  Game.OffenseFormationTableIndex = 1;
  Game.BallCarrier = 0;  // no target: no covering defender's own draw
  League.SlotPlayerIds[DefSide][1].DefensePosition = "DE";
  League.SlotPlayerRatings[DefSide][1].PassDefense = 5;
  League.SlotPlayerIds[DefSide][9].DefensePosition = "CB";
  struct Case {
    const char* what;
    int covered;    // the offensive slot the defender of slot 9 covers
    int tightDraw;  // the tight end's draw of 10 (0: none drawn)
    int deflector;
  };
  for (const Case& c : {Case{"wide receiver", wide, 0, 1}, Case{"tight end, nine in ten", tight, 9, 1},
                        Case{"tight end, the tenth", tight, 10, 9}}) {
    for (int p = 1; p <= 40; ++p) Game.CoveringDefender[p] = 0;
    Game.CoveringDefender[c.covered] = 9;
    Game.DeflectorSlot = 0;
    Game.InterceptorSlot = 0;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(11, 9);
    if (c.tightDraw != 0) dice->ExpectRoll(10, c.tightDraw);
    dice->ExpectRoll(10, 10).ExpectRoll(1500, 1).ExpectRoll(1000, 2);
    if (c.deflector == 9) {
      dice->ExpectRoll(10, 2);  // a defensive back off his man keeps the deflection
    } else {
      dice->ExpectRoll(11, 1).ExpectRoll(10, 10).ExpectRoll(1500, 1).ExpectRoll(1000, 2);
    }
    FindPassDeflector();
    EXPECT_EQ(Game.DeflectorSlot, c.deflector) << c.what;
    EXPECT_EQ(Game.PassDefenderSlot, c.deflector) << c.what;
  }
}

// The trials of one draw keep each slot's weight once worked out; the weight kept is that of
// the trial's own draws. A defensive end with a thin deflection record (2 in 12 games) weighs
// (60 + 2 / 12.1 x 50) x 0.15 x 0.5 = 5.12 in zone coverage on a medium pass, a tenth of that
// when his record is cut (a draw of 3 above his 2 deflections). The same end is drawn twice
// in a row, cut and not cut in either order; a weight kept without regard to the cut would
// choose wrongly on the second trial.
TEST_F(CreditedPlayersTest, ADeflectorTrialWeighsTheSameDefenderByThatTrialsOwnDraws) {
  const int end = DefenseSlotLabelled("DE");
  ASSERT_NE(end, 0);
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "MEDIUM";
  Game.BallCarrier = 2;  // covered by nobody: straight to the trials
  League.SlotPlayerRatings[DefSide][end].PassDefense = 5;
  Real(DefSide, end).PassesDeflected = 2;
  struct Case {
    const char* what;
    int firstCut, firstRoll;    // the record draw of 3 and the roll of 1,500 of the first trial
    int secondCut, secondRoll;  // and of the second
    int deflector;              // 0: the second trial finds nobody and the draw exits
  };
  for (const Case& c : {Case{"cut, then whole", 3, 5, 1, 5, end}, Case{"whole, then cut", 2, 6, 3, 1, 0},
                        Case{"whole twice", 1, 6, 2, 5, end}, Case{"cut twice", 3, 1, 3, 1, 0}}) {
    Game.DeflectorSlot = 0;
    Game.InterceptorSlot = 0;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(11, end).ExpectRoll(3, c.firstCut).ExpectRoll(10, 10).ExpectRoll(1500, c.firstRoll);
    dice->ExpectRoll(1000, 2);
    dice->ExpectRoll(11, end).ExpectRoll(3, c.secondCut).ExpectRoll(10, 10).ExpectRoll(1500, c.secondRoll);
    dice->ExpectRoll(1000, c.deflector == 0 ? 1 : 2);
    FindPassDeflector();
    EXPECT_EQ(Game.DeflectorSlot, c.deflector) << c.what;
    EXPECT_EQ(Game.PassDefenderSlot, c.deflector) << c.what;
  }
}

// ---- Historical preferred sides ----

class PreferredSidesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteHostFile(".gridvane/Historical Sides.txt",
                        "\"Stone,Abel\",\"D\",1\r\n\"Marsh,Ben\",\"O\",2\r\n\"Quill, Cal\",\"D\",2\r\n");
    League.CurrentTeamSlot = 1;
    League.CurrentPlayerIndex = 4;
  }
  void Name(const std::string& last, const std::string& first) {
    League.PlayerLastNames[1][4] = last;
    League.PlayerFirstNames[1][4] = first;
  }
  PlayerIdentity& Id() { return League.SlotPlayerIds[1][4]; }
  PlayerUsage& Usage() { return League.SlotPlayerUsage[1][4]; }
};

TEST_F(PreferredSidesTest, ListedSidesAreWrittenWhereThePlayerHasAPosition) {
  struct Case {
    const char *last, *first, *off, *def;
    int offBefore, defBefore, offAfter, defAfter;
  };
  for (const Case& c : {
           Case{"Stone", "Abel", "", "DE", 2, 0, 2, 1},     // no offensive code: his side stays
           Case{"Stone", "Abel", "TE", "DE", 2, 0, 0, 1},   // an offensive code: unlisted, 0
           Case{"Marsh", "Ben", "T", "", 0, 1, 2, 1},
           Case{"Nobody", "Here", "G", "LB", 1, 1, 0, 0},  // unlisted: earlier sides cleared
           Case{"Quill", "Cal", "", "CB", 0, 1, 0, 0},      // a key with a blank never matches
       }) {
    Name(c.last, c.first);
    Id().OffensePosition = c.off;
    Id().DefensePosition = c.def;
    Usage().OffensePreferredSide = static_cast<uint8_t>(c.offBefore);
    Usage().DefensePreferredSide = static_cast<uint8_t>(c.defBefore);
    ApplyHistoricalPlayerSides();
    EXPECT_EQ(Usage().OffensePreferredSide, c.offAfter) << c.last << " " << c.off;
    EXPECT_EQ(Usage().DefensePreferredSide, c.defAfter) << c.last << " " << c.def;
  }
}

TEST_F(PreferredSidesTest, AMissingListIsEmpty) {
  std::filesystem::remove(test::DriveC() / ".gridvane" / "Historical Sides.txt");
  Name("Stone", "Abel");
  Id().DefensePosition = "DE";
  Usage().DefensePreferredSide = 2;
  ApplyHistoricalPlayerSides();
  EXPECT_EQ(Usage().DefensePreferredSide, 0);
}

}  // namespace
}  // namespace gv
