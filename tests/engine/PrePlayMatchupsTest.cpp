// The pre-play match-up sums, the baseline defence of the analysis line and its restore, and
// the play-call panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/PrePlayMatchups.h"
#include "engine/SnapResolution.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/GameRatings.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupWork.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;
using test::ScriptedPresentationDiceScope;

constexpr int Off = 1, Def = 2;

// Two teams on the field: the offence in formation 1 (roster slots 1..11), the defence in
// formation 1 (roster slots 21..31) with four linemen, three linebackers and four backs.
class Matchups : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Game.OffenseSide = Off;
    Game.DefenseSide = Def;
    League.SlotTeamNumber[Off] = 1;
    League.SlotTeamNumber[Def] = 2;
    League.SlotTeam[Def].SeasonYear = 1985;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.OffensePlayCall = "SHORT";
    Game.PlayCategory = 2;
    Game.DefensiveCall = "BASIC";
    Game.CoverageType = "ZONE";
    Game.CoverageDepth = "NORMAL";
    const char* offense[] = {"", "RB", "RB", "WR", "TE", "WR", "QB", "T", "G", "C", "G", "T"};
    const char* defense[] = {"", "DE", "DT", "DT", "DE", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    const char* own[] = {"", "DE", "DT", "DT", "DE", "LB", "LB", "LB", "CB", "CB", "S", "S"};
    Formations.OffenseFormationBacks[1] = 2;
    Formations.DefenseFormationLinemen[1] = 4;
    Formations.DefenseFormationLinebackers[1] = 3;
    Formations.DefenseFormationBacks[1] = 4;
    for (int k = 1; k <= LineupSlotCount; ++k) {
      Formations.OffenseSlotPositions[k][1] = offense[k];
      Formations.DefenseSlotPositions[k][1] = defense[k];
      League.OffenseLineups[Off][1][k] = static_cast<uint8_t>(k);
      League.SlotPlayerIds[Off][k].TeamNumber = 1;
      League.SlotPlayerIds[Off][k].OffensePosition = offense[k];
      League.SlotPlayerRatings[Off][k].RunBlocking = 5;
      League.SlotPlayerRatings[Off][k].PassBlocking = 5;
      const int d = 20 + k;
      League.DefenseLineups[Def][1][k] = static_cast<uint8_t>(d);
      League.SlotPlayerIds[Def][d].TeamNumber = 2;
      League.SlotPlayerIds[Def][d].DefensePosition = own[k];
      League.SlotPlayerRatings[Def][d].RunDefense = 5;
      League.SlotPlayerRatings[Def][d].PassDefense = 5;
      League.SlotPlayerRatings[Def][d].PassRush = 5;
      League.FatigueMeter[Def][d] = 100;
    }
    Game.BallCarrier = 3;
  }

  static void Setup(int passDepthRoll = 2) {
    ScriptedDiceScope dice;
    dice->ExpectRoll(3, passDepthRoll);
    SetupPrePlayMatchups();
  }
};

TEST(MatchupTables, DefenseEraPassFactorBySeason) {
  struct Case { int year; double factor; };
  for (const Case& c : {Case{1920, 1.5}, Case{1959, 1.5}, Case{1960, 1.6}, Case{1965, 2.1}, Case{1979, 3.5},
                        Case{1980, 4.2}, Case{2020, 4.2}})
    EXPECT_NEAR(DefenseEraPassFactorFor(c.year), c.factor, 1e-9) << c.year;
}

TEST(MatchupTables, PassDepthFifthsByCall) {
  EXPECT_EQ(PassDepthFifthsFor("SCREEN"), 2);
  EXPECT_EQ(PassDepthFifthsFor("SHORT"), 3);
  EXPECT_EQ(PassDepthFifthsFor("LONG"), 7);
  EXPECT_EQ(PassDepthFifthsFor("BOMB"), 8);
  EXPECT_EQ(PassDepthFifthsFor("MEDIUM"), 5);
  EXPECT_EQ(PassDepthFifthsFor("DIVE"), 5);
}

TEST_F(Matchups, NoBlitzersGiveFullCoverageShare) {
  Setup();
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.LinebackerBlitzers + Game.InsideLinebackerBlitzers + Game.OutsideLinebackerBlitzers + Game.OtherBlitzers, 0);
  EXPECT_DOUBLE_EQ(Game.CoverageShare, 1.0);
  EXPECT_DOUBLE_EQ(Game.SecondaryCoverageRatio, 1.0);
  EXPECT_EQ(Game.PassDepthFifths, 3);
  EXPECT_DOUBLE_EQ(Game.DefenseEraPassFactor, 4.2);
  EXPECT_EQ(League.CurrentTeamSlot, Off);
}

TEST_F(Matchups, BlitzersAreCountedBySlotLabel) {
  Game.BlitzFlags[25] = 1;  // OLB
  Game.BlitzFlags[26] = 1;  // ILB
  Game.BlitzFlags[30] = 1;  // S
  Game.BlitzerCount = 3;
  Setup();
  EXPECT_EQ(Game.LinebackerBlitzers, 2);
  EXPECT_EQ(Game.OutsideLinebackerBlitzers, 1);
  EXPECT_EQ(Game.InsideLinebackerBlitzers, 1);
  EXPECT_EQ(Game.OtherBlitzers, 1);
  EXPECT_EQ(Game.BlitzerCount, 3);
  EXPECT_EQ(Game.SafetyBlitz, "Y");
  EXPECT_EQ(Game.CornerBlitz, "N");
  EXPECT_DOUBLE_EQ(Game.CoverageShare, (4.0 + 3 - 3 + 1) / (4 + 3 + 1));
  EXPECT_DOUBLE_EQ(Game.SecondaryCoverageRatio, 5.0 / 4.0);
}

// The defence's slot labels are read once a set-up, but a rating that moves the defence onto
// another formation table makes the later slots read that table's labels.
TEST_F(Matchups, DefenderLabelsFollowATableChangedByARating) {
  const char* second[] = {"", "DE", "DT", "DT", "DE", "CB", "ILB", "OLB", "CB", "CB", "S", "S"};
  for (int k = 1; k <= LineupSlotCount; ++k) Formations.DefenseSlotPositions[k][2] = second[k];
  Game.BlitzFlags[25] = 1;  // slot 5: OLB in table 1, CB in table 2
  Game.BlitzerCount = 1;
  struct RestoreHooks {
    ~RestoreHooks() { LineupHooks = LineupHookTable(); }
  } restore;
  for (const bool moves : {false, true}) {
    LineupHooks.CalculateDefenderGameRatings = [moves] {
      Lineup.CurrentRunRating = Lineup.CurrentPassRating = Lineup.CurrentPassRushRating = 3;
      Lineup.CurrentOverallGrade = 3;
      if (moves) Game.FormationTableIndex = 2;
    };
    Setup();
    // Counted before any rating: the table-1 label.
    EXPECT_EQ(Game.OutsideLinebackerBlitzers, 1) << moves;
    EXPECT_EQ(Game.OtherBlitzers, 0) << moves;
    // Judged after the ratings: the label of the table in use then.
    EXPECT_EQ(Game.CornerBlitz, moves ? "Y" : "N") << moves;
  }
}

TEST_F(Matchups, SecondaryRatingCountsFreeBacksAndStopsAtTwelve) {
  Setup();
  EXPECT_EQ(Game.SecondaryCoverageRating, 12);  // four free backs rated 5

  // Every back in man coverage on a receiver: nobody is free.
  Game.CoverageType = "MAN";
  for (int k = 1; k <= 4; ++k) Game.CoveringDefender[k + 1] = static_cast<int16_t>(27 + k);
  Setup();
  EXPECT_EQ(Game.SecondaryCoverageRating, 0);

  // One back free, rated 5.
  Game.CoveringDefender[5] = 0;
  Setup();
  EXPECT_EQ(Game.SecondaryCoverageRating, 5);
}

TEST_F(Matchups, CallsForceTheirCoverage) {
  struct Case { const char* call; const char* type; const char* depth; const char* typeAfter; const char* depthAfter; };
  for (const Case& c : {Case{"PREVENT", "MAN", "TIGHT", "ZONE", "DEEP"}, Case{"GOALLINE", "MAN", "DEEP", "MAN", "TIGHT"},
                        Case{"GOALLINE", "ZONE", "LOOSE", "ZONE", "SHORT"}, Case{"BASIC", "MAN", "LOOSE", "MAN", "LOOSE"}}) {
    Game.DefensiveCall = c.call;
    Game.CoverageType = c.type;
    Game.CoverageDepth = c.depth;
    Setup();
    EXPECT_EQ(Game.CoverageType, c.typeAfter) << c.call;
    EXPECT_EQ(Game.CoverageDepth, c.depthAfter) << c.call;
  }
}

TEST_F(Matchups, EraAveragesOverTheDefendersAndZeroForAnEmptyRoster) {
  Era.EraCompletionPercent[1][1985] = 55;
  Era.EraCompletionPercent[2][1985] = 45;
  for (int d = 21; d <= 31; ++d) League.SlotPlayerStats[RealStatSet][Def][d].SeasonYearOffset = 1985 - 1850;
  League.SlotPlayerIds[Def][21].EraLeague = 2;
  Setup();
  EXPECT_NEAR(Game.DefenseEraCompletionPercent, (10 * 55.0 + 45) / 11, 1e-9);

  for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[Def][p].TeamNumber = 0;
  Setup();
  EXPECT_DOUBLE_EQ(Game.DefenseEraCompletionPercent, 0);
  EXPECT_DOUBLE_EQ(Game.DefenseEraYardsPerCarry, 0);
}

// The defenders' eras are read player by player: a roster mixing seasons and leagues in any
// order averages each player's own era value, and a table changed between two plays is seen.
TEST_F(Matchups, EraAveragesFollowEachDefendersSeasonAndLeague) {
  Era.EraAverageA[1][1985] = 4;
  Era.EraAverageA[1][1960] = 3;
  Era.EraAverageA[2][1960] = 6;
  Era.EraSackPercent[1][1985] = 8;
  Era.EraSackPercent[1][1960] = 5;
  Era.EraSackPercent[2][1960] = 2;
  struct Case {
    const char* what;
    int seasons[11];  // season year of defenders 21..31
    int leagues[11];
    double yardsPerCarry, sackPercent;
  };
  const Case cases[] = {
      {"one season", {1985, 1985, 1985, 1985, 1985, 1985, 1985, 1985, 1985, 1985, 1985},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 4, 8},
      {"seasons alternating", {1985, 1960, 1985, 1960, 1985, 1960, 1985, 1960, 1985, 1960, 1985},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, (6 * 4.0 + 5 * 3) / 11, (6 * 8.0 + 5 * 5) / 11},
      {"same season, leagues changing", {1960, 1960, 1960, 1960, 1960, 1960, 1960, 1960, 1960, 1960, 1960},
       {1, 2, 2, 1, 1, 1, 2, 1, 1, 1, 2}, (7 * 3.0 + 4 * 6) / 11, (7 * 5.0 + 4 * 2) / 11},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 11; ++i) {
      League.SlotPlayerStats[RealStatSet][Def][21 + i].SeasonYearOffset = static_cast<uint8_t>(c.seasons[i] - 1850);
      League.SlotPlayerIds[Def][21 + i].EraLeague = static_cast<uint8_t>(c.leagues[i]);
    }
    Setup();
    EXPECT_NEAR(Game.DefenseEraYardsPerCarry, c.yardsPerCarry, 1e-9) << c.what;
    EXPECT_NEAR(Game.DefenseEraSackPercent, c.sackPercent, 1e-9) << c.what;
  }
  // The next play reads the table as it is now.
  Era.EraAverageA[1][1960] = 5;
  Setup();
  EXPECT_NEAR(Game.DefenseEraYardsPerCarry, (7 * 5.0 + 4 * 6) / 11, 1e-9);
}

// The run blocking of the called formation, each slot rated on its own by the blocker rating.
double FreshRunRating(int p, int k, int f) {
  League.CurrentTeamSlot = Off;
  League.CurrentPlayerIndex = p;
  Lineup.CurrentLineupSlot = k;
  Lineup.LineupFormationShown = f;
  Lineup.FormationLoopIndex = f;
  CalculateBlockerGameRatings();
  return Lineup.CurrentRunRating;
}

// The backs' slots are rated for the backs' sums and again for the blockers' sums: both sums
// are those of every slot rated afresh in the called formation, never the standard formation's
// answer, with backs tired or out of position; and the working values left behind are those
// of the last slot rated.
TEST_F(Matchups, BlockingSumsRateTheCalledFormationsSlots) {
  const char* labels[] = {"", "RB", "RB", "WR", "TE", "WR", "QB", "T", "G", "C", "G", "T"};
  const char* codes[] = {"", "G", "RB", "WR", "WR", "TE"};
  const int runBlocking[] = {0, 7, 8, 9, 6, 4};
  struct Case {
    const char* what;
    int formation;
    int lastSlot;  // slots after it are empty
  };
  for (const Case& c : {Case{"a full called formation", 2, 11}, Case{"only four backs' slots filled", 3, 4},
                        Case{"only the five backs' slots filled", 4, 5}, Case{"the standard formation called", 1, 11}}) {
    const int f = c.formation;
    Formations.OffenseFormationBacks[f] = 2;
    for (int k = 1; k <= LineupSlotCount; ++k) {
      Formations.OffenseSlotPositions[k][f] = labels[k];
      int p = k <= 5 ? 11 + k : k;
      if (k > c.lastSlot) p = 0;
      League.OffenseLineups[Off][f][k] = static_cast<uint8_t>(p);
    }
    for (int k = 1; k <= 5; ++k) {
      League.SlotPlayerIds[Off][11 + k].TeamNumber = 1;
      League.SlotPlayerIds[Off][11 + k].OffensePosition = codes[k];
      League.SlotPlayerRatings[Off][11 + k].RunBlocking = static_cast<uint8_t>(runBlocking[k]);
      League.SlotPlayerRatings[Off][11 + k].PassBlocking = 3;
    }
    League.RestPlaysLeft[Off][13] = 4;  // tired
    Game.OffenseFormation = f;
    Game.BackfieldSet = 0;

    double backs = 0, blockers = 0;
    for (int k = 1; k <= c.lastSlot; ++k) {
      const int p = League.OffenseLineups[Off][f][k];
      const double run = FreshRunRating(p, k, f);
      if (k <= 5) backs += std::max(run, 0.0);
      if (p != Game.BallCarrier && k != 6) blockers += std::max(run, 0.0);
    }
    const std::string lastCode = Lineup.PlayerOffensePosition;
    ASSERT_GT(backs, 0) << c.what;

    Setup();
    EXPECT_DOUBLE_EQ(Game.BacksRunBlockPoints, backs) << c.what;
    EXPECT_DOUBLE_EQ(Game.OffenseRunBlockPoints, blockers) << c.what;
    EXPECT_EQ(Lineup.PlayerOffensePosition, lastCode) << c.what;
    EXPECT_EQ(Lineup.FormationLoopIndex, f) << c.what;
  }
}

// A back split wide blocks for nobody and a tight end split wide a third (rounded down) on
// runs and nobody on passes; only a set flag with a player named moves him wide.
TEST_F(Matchups, SplitWideBacksAndTightEndsCutTheBlockingSums) {
  struct RestoreHooks {
    ~RestoreHooks() { LineupHooks = LineupHookTable(); }
  } restore;
  LineupHooks.CalculateBlockerGameRatings = [] {
    Lineup.CurrentRunRating = 6;
    Lineup.PlayingOwnPosition = "Y";
  };
  struct Case {
    const char* what;
    void (*wide)();
    double backsRun, backsPass, run, pass;
  };
  // Slots 1..11 hold players 1..11, each blocking 6 on runs (the rating) and 5 on passes; the
  // ball carrier (player 3) and the passer's slot 6 add nothing to the blockers' sums.
  const Case cases[] = {
      {"nobody wide", [] {}, 30, 25, 54, 45},
      {"the first back wide", [] { Game.RbWideFlags[1] = 1; Game.RbWidePlayers[1] = 1; }, 24, 20, 48, 40},
      {"the tight end wide", [] { Game.TeWideFlags[2] = 1; Game.TeWidePlayers[2] = 4; }, 24 + 1, 20 + 1, 48 + 1, 40},
      {"both wide", [] {
         Game.RbWideFlags[3] = 1;
         Game.RbWidePlayers[3] = 2;
         Game.TeWideFlags[1] = 1;
         Game.TeWidePlayers[1] = 4;
       }, 18 + 1, 15 + 1, 42 + 1, 35},
      {"a player named without his flag", [] { Game.RbWideFlags[1] = 0; Game.RbWidePlayers[1] = 1; }, 30, 25, 54, 45},
      {"a flag without a player", [] { Game.TeWideFlags[3] = 1; Game.TeWidePlayers[3] = 0; }, 30, 25, 54, 45},
  };
  for (const Case& c : cases) {
    Game.RbWideFlags.Fill(0);
    Game.RbWidePlayers.Fill(0);
    Game.TeWideFlags.Fill(0);
    Game.TeWidePlayers.Fill(0);
    c.wide();
    Setup();
    EXPECT_DOUBLE_EQ(Game.BacksRunBlockPoints, c.backsRun) << c.what;
    EXPECT_DOUBLE_EQ(Game.BacksPassBlockPoints, c.backsPass) << c.what;
    EXPECT_DOUBLE_EQ(Game.OffenseRunBlockPoints, c.run) << c.what;
    EXPECT_DOUBLE_EQ(Game.OffensePassBlockPoints, c.pass) << c.what;
  }
}

TEST_F(Matchups, PassDepthIsTheTargetDepthMovedByOneDraw) {
  Formulas.PassTargetDepth = 12.4;
  Setup(1);
  EXPECT_EQ(Game.PassDepth, 12);  // 12.4 + 1 - 1 rounds to 12
  Setup(3);
  EXPECT_EQ(Game.PassDepth, 10);
}

TEST_F(Matchups, BaselineRunPutsTheRealCallBackWithoutAGameDraw) {
  Game.DefenseFormation = 1;
  Game.DefensiveCall = "PASS";
  Game.CoverageType = "MAN";
  Game.CoverageDepth = "TIGHT";
  Game.DefensiveRunFocus = "INSIDE";
  Game.DefensiveStyle = "AGGRESSIVE";
  Game.QbSpy[Def] = 26;
  Game.BlitzFlags[25] = 1;
  Game.BlitzerCount = 1;
  Game.KeyedRunner = 1;
  Game.DoubledReceivers[1] = 3;
  Game.CoveringDefender[3] = 28;
  Game.LinebackerSwapFlags[Def][1] = 1;
  Formulas.PassTargetDepth = 15;
  Setup(1);
  const GameState before = Game;
  ASSERT_EQ(before.PassDepth, 15);

  ScriptedDiceScope gameDice;  // no game draw at all
  ScriptedPresentationDiceScope displayDice;  // the baseline's draws come from the display's dice
  displayDice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(3));
  {
    DrawFromPresentationScope shown;
    SaveDefenseCallForBaseline();
    SetBaselineDefenseForAnalysis();
    EXPECT_EQ(Game.DefensiveCall, "BASIC");
    EXPECT_EQ(Game.BlitzerCount, 0);
    EXPECT_EQ(Game.QbSpy[Def], 0);
    EXPECT_EQ(Game.DoubledReceivers[1], 0);
    RestoreDefenseCallAfterAnalysis();
  }
  EXPECT_EQ(Game.DefensiveCall, "PASS");
  EXPECT_EQ(Game.CoverageType, "MAN");
  EXPECT_EQ(Game.CoverageDepth, "TIGHT");
  EXPECT_EQ(Game.DefensiveRunFocus, "INSIDE");
  EXPECT_EQ(Game.DefensiveStyle, "AGGRESSIVE");
  EXPECT_EQ(Game.QbSpy[Def], 26);
  EXPECT_EQ(Game.BlitzFlags[25], 1);
  EXPECT_EQ(Game.BlitzerCount, 1);
  EXPECT_EQ(Game.KeyedRunner, 1);
  EXPECT_EQ(Game.DoubledReceivers[1], 3);
  EXPECT_EQ(Game.CoveringDefender[3], 28);
  EXPECT_EQ(Game.LinebackerSwapFlags[Def][1], 1);
  EXPECT_EQ(Game.PassDepth, before.PassDepth);
  EXPECT_DOUBLE_EQ(Game.DefenseSackPoints, before.DefenseSackPoints);
  EXPECT_DOUBLE_EQ(Game.DefensePassPoints, before.DefensePassPoints);
  EXPECT_DOUBLE_EQ(Game.OffensePassBlockPoints, before.OffensePassBlockPoints);
  EXPECT_DOUBLE_EQ(Game.CoverageShare, before.CoverageShare);
  EXPECT_EQ(Game.LinebackerBlitzers, before.LinebackerBlitzers);
}

TEST_F(Matchups, DefencePanelListsTheSpyCandidates) {
  Game.PlayboxState = "DEFENSE";
  Game.CoverageType = "ZONE";
  Game.CoverageDepth = "DEEP";
  Game.FormationTableIndex = 1;
  Game.QbSpy[Def] = 26;
  League.PlayerShortNames[Def][25] = "Able,A";
  League.PlayerShortNames[Def][26] = "Baker,B";
  PreparePlayCallPanels();
  const auto& panels = Game.PlayCallPanels;
  EXPECT_EQ(panels.CoverageRow, 4);
  EXPECT_EQ(Game.CoverageDepth, "NORMAL");
  EXPECT_EQ(panels.FirstBlitzListSlot, 5);
  ASSERT_EQ(panels.QbSpyList.size(), 4u);  // "None" and the three linebackers
  EXPECT_EQ(panels.QbSpyList[0], "None");
  EXPECT_EQ(panels.QbSpyList[1], "LB Able,A");
  EXPECT_EQ(panels.QbSpySelected, 2);
}

TEST_F(Matchups, OffencePanelKeepsNoHuddleOnlyDuringARunningDrive) {
  Game.PlayboxState = "OFFENSE";
  Game.NoHuddleOn = "Y";
  Game.DrivePlays = 3;
  Game.ClockStopped = "N";
  Game.RbWideFlags[1] = 1;
  Game.RbWidePlayers[1] = 2;
  PreparePlayCallPanels();
  int on = 0;
  for (const auto& option : Game.PlayCallPanels.OffenseOptions) on += option.On ? option.Index : 0;
  EXPECT_EQ(on, 14);
  EXPECT_EQ(Game.RbWideFlags[1], 0);
  EXPECT_EQ(Game.RbWidePlayers[1], 0);
  Game.ClockStopped = "Y";
  PreparePlayCallPanels();
  for (const auto& option : Game.PlayCallPanels.OffenseOptions) EXPECT_FALSE(option.On) << option.Caption;
}

}  // namespace
}  // namespace gv
