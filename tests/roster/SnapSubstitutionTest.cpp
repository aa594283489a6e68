#include <algorithm>

#include "session/GameWindowState.h"
#include "roster/RosterFixture.h"

namespace gv::test {
namespace {

class Substitution : public RosterFixture {
 protected:
  void SetUp() override {
    RosterFixture::SetUp();
    StartGame();
    Game.ResumedGame = "Y";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 800;
    Game.DrivePlays = 3;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 60;
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    // The defence is the same team in slot 2 for the defensive cases.
    League.SlotTeamNumber[2] = Team;
  }

  // A player who plays every situation, in slot k of the side's lineup of formation 1.
  static void Put(int side, bool offense, int p, int k, const std::string& code) {
    PlayerIdentity& id = League.SlotPlayerIds[side][p];
    id.TeamNumber = Team;
    (offense ? id.OffensePosition : id.DefensePosition) = code;
    PlayerUsage& usage = League.SlotPlayerUsage[side][p];
    usage.FirstGameAvailable = 1;
    usage.LastGameAvailable = 99;
    usage.OffenseSlotFlags.Fill(1);
    usage.DefenseSlotFlags.Fill(1);
    if (offense) League.OffenseLineups[side][1][k] = static_cast<uint8_t>(p);
    else League.DefenseLineups[side][1][k] = static_cast<uint8_t>(p);
  }

  // Fresh players of every situation in the other slots of formation 1 of both sides, so a
  // refill has only the emptied slot to fill there.
  static void FillOtherSlots() {
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= LineupSlotCount; ++k) {
        if (League.OffenseLineups[side][1][k] == 0) Put(side, true, 80 + k, k, "OL");
        if (League.DefenseLineups[side][1][k] == 0) Put(side, false, 80 + k, k, "DB");
      }
  }

  // Whether the last substitution emptied a slot (the field is redrawn only then).
  static bool SomeonePulled() {
    const auto& log = HeadlessUi()->log;
    return std::find(log.begin(), log.end(), "RedrawField") != log.end();
  }
  static bool RunOffense() {
    FillOtherSlots();
    HeadlessUi()->log.clear();
    Game.PlayboxState = "OFFENSE";
    SubstituteOffenseForSnap();
    return SomeonePulled();
  }
  static bool RunDefense() {
    FillOtherSlots();
    HeadlessUi()->log.clear();
    Game.PlayboxState = "DEFENSE";
    SubstituteDefenseForSnap();
    return SomeonePulled();
  }
};

TEST_F(Substitution, AHumanOffenceRestsATiredPlayerBelowEighty) {
  Put(1, true, 6, QuarterbackLineupSlot, "QB");
  Usage(6).RestWhenTired = 1;
  for (double meter : {79.9, 80.0}) {
    League.FatigueMeter[1][6] = meter;
    EXPECT_EQ(RunOffense(), meter < 80) << meter;
    League.OffenseLineups[1][1][QuarterbackLineupSlot] = 6;
  }
}

struct ThresholdCase {
  int Quarter, Seconds, DrivePlays;
  double Threshold;
};

class ComputerThreshold : public Substitution, public testing::WithParamInterface<ThresholdCase> {};

TEST_P(ComputerThreshold, AComputerOffenceRestsByTheClockAndTheDrive) {
  const ThresholdCase& c = GetParam();
  Session.CoachType[1] = "C";
  Game.GameQuarter = c.Quarter;
  Game.QuarterSecondsLeft = c.Seconds;
  Game.DrivePlays = static_cast<int16_t>(c.DrivePlays);
  Put(1, true, 6, QuarterbackLineupSlot, "QB");
  Usage(6).RestWhenTired = 1;
  League.FatigueMeter[1][6] = c.Threshold - 0.1;
  EXPECT_TRUE(RunOffense());
  League.OffenseLineups[1][1][QuarterbackLineupSlot] = 6;
  League.FatigueMeter[1][6] = c.Threshold;
  EXPECT_FALSE(RunOffense());
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerThreshold,
                         testing::Values(ThresholdCase{1, 800, 0, 84}, ThresholdCase{2, 300, 0, 82},
                                         ThresholdCase{2, 20, 4, 76}, ThresholdCase{4, 500, 0, 80},
                                         ThresholdCase{2, 120, 0, 80}, ThresholdCase{3, 75, 2, 78},
                                         ThresholdCase{3, 45, 2, 77}, ThresholdCase{3, 45, 0, 84}));

TEST_F(Substitution, AFillInMakesWayForARestedRegularOnDefenceAtAMeterOfNinetyNineAndAHalf) {
  // Player 5 stands in slot 10 without a home slot; player 9's home slot there is 10.
  Put(1, true, 5, 3, "WR");
  League.SlotPlayerIds[1][9].TeamNumber = Team;
  League.DepthCharts[1][9][1] = 3;
  Put(2, false, 5, 10, "S");
  League.SlotPlayerIds[2][9].TeamNumber = Team;
  League.DefenseDepthCharts[2][9][1] = 10;
  League.FatigueMeter[1][9] = 99.5;
  League.FatigueMeter[2][9] = 99.5;
  EXPECT_FALSE(RunOffense());
  EXPECT_TRUE(RunDefense());
  League.FatigueMeter[1][9] = 99.6;
  EXPECT_TRUE(RunOffense());
}

// A fill-in answers to the first player at home in his slot only, and the home slots are read
// afresh at every snap.
TEST_F(Substitution, AFillInAnswersToTheFirstRegularOfHisSlotAsOfEachSnap) {
  Put(1, true, 5, 3, "WR");  // fill-ins without a home slot
  Put(1, true, 6, 4, "WR");
  struct Regular {
    int p, home;
    double meter;
  } regulars[] = {{9, 3, 90}, {12, 3, 100}, {10, 4, 100}};
  for (const Regular& r : regulars) {
    League.SlotPlayerIds[1][r.p].TeamNumber = Team;
    League.SlotPlayerIds[1][r.p].OffensePosition = "WR";
    Usage(r.p).OffenseSlotFlags.Fill(1);
    Traits(r.p).WrDepth() = 9;
    League.DepthCharts[1][r.p][1] = static_cast<uint8_t>(r.home);
    League.FatigueMeter[1][r.p] = r.meter;
  }
  // Slot 3's first regular (9) is tired, so its fill-in stays although a later one is rested;
  // slot 4's regular is rested and takes his slot back.
  EXPECT_TRUE(RunOffense());
  EXPECT_EQ(League.OffenseLineups[1][1][3], 5);
  EXPECT_EQ(League.OffenseLineups[1][1][4], 10);
  League.FatigueMeter[1][9] = 100;
  EXPECT_TRUE(RunOffense());
  EXPECT_EQ(League.OffenseLineups[1][1][3], 9);
  EXPECT_EQ(League.OffenseLineups[1][1][4], 10);
}

TEST_F(Substitution, NoSubstitutionInHurryUpNoHuddleOrAfterAQuickSubstitution) {
  Put(1, true, 6, QuarterbackLineupSlot, "QB");
  Put(2, false, 6, 1, "DE");
  League.SlotPlayerUsage[1][6].RestWhenTired = 1;
  League.SlotPlayerUsage[2][6].RestWhenTired = 1;
  League.FatigueMeter[1][6] = 50;
  League.FatigueMeter[2][6] = 50;
  struct Skip {
    const char* Name;
    void (*Set)();
  };
  const Skip skips[] = {{"HurryUp", [] { Game.OffenseTempo = 1; }},
                        {"NoHuddle", [] { Game.NoHuddleOn = "Y"; }},
                        {"QuickSubs", [] { Game.QuickSubsOpened = 1; }}};
  for (const Skip& skip : skips) {
    Game.OffenseTempo = 0;
    Game.NoHuddleOn = "N";
    Game.QuickSubsOpened = 0;
    skip.Set();
    EXPECT_FALSE(RunOffense()) << skip.Name;
    EXPECT_FALSE(RunDefense()) << skip.Name;
  }
  Game.QuickSubsOpened = 0;
  EXPECT_TRUE(RunOffense());
  EXPECT_TRUE(RunDefense());
}

TEST_F(Substitution, OnlyTheSideAboutToCallSubstitutes) {
  Put(1, true, 6, QuarterbackLineupSlot, "QB");
  Usage(6).RestWhenTired = 1;
  League.FatigueMeter[1][6] = 50;
  Game.PlayboxState = "DEFENSE";
  SubstituteOffenseForSnap();
  EXPECT_EQ(League.OffenseLineups[1][1][QuarterbackLineupSlot], 6);
}

TEST_F(Substitution, APlayerInTwoSlotsLeavesTheEarlierOne) {
  Put(1, true, 4, 2, "RB");
  Put(1, true, 4, 9, "C");
  EXPECT_TRUE(RunOffense());
  EXPECT_EQ(League.OffenseLineups[1][1][9], 4);
  EXPECT_NE(League.OffenseLineups[1][1][2], 4);
}

TEST_F(Substitution, APlayerInThreeSlotsKeepsOnlyTheLastOne) {
  Put(1, true, 4, 2, "RB");
  Put(1, true, 4, 7, "T");
  Put(1, true, 4, 9, "C");
  Put(1, true, 5, 8, "G");
  EXPECT_TRUE(RunOffense());
  EXPECT_EQ(League.OffenseLineups[1][1][9], 4);
  EXPECT_NE(League.OffenseLineups[1][1][2], 4);
  EXPECT_NE(League.OffenseLineups[1][1][7], 4);
  EXPECT_EQ(League.OffenseLineups[1][1][8], 5);
}

TEST_F(Substitution, TheRefillPlacesASubstituteWithoutRecordingAHomeSlot) {
  Put(1, true, 6, QuarterbackLineupSlot, "QB");
  League.DepthCharts[1][6][1] = QuarterbackLineupSlot;
  Usage(6).RestWhenTired = 1;
  League.FatigueMeter[1][6] = 70;
  AddPlayer(8, "QB");
  Usage(8).OffenseSlotFlags.Fill(1);
  EXPECT_TRUE(RunOffense());
  EXPECT_EQ(League.OffenseLineups[1][1][QuarterbackLineupSlot], 8);
  for (int f = 1; f <= OffenseFormationCount; ++f) EXPECT_EQ(League.DepthCharts[1][8][f], 0) << f;
  EXPECT_EQ(League.DepthCharts[1][6][1], QuarterbackLineupSlot);  // the regular keeps his
  EXPECT_EQ(Lineup.SnapSubstitutionActive, 0);
}

TEST_F(Substitution, ManualEntryPullsNobodyForTheSituation) {
  Put(1, true, 6, QuarterbackLineupSlot, "QB");
  Usage(6).OffenseSlotFlags.Fill(0);
  EXPECT_TRUE(RunOffense());
  League.OffenseLineups[1][1][QuarterbackLineupSlot] = 6;
  ManualEntry.ManualEntryOn = 1;
  EXPECT_FALSE(RunOffense());
}

TEST_F(Substitution, APlayerWhoAsksToBePulledOutOfPositionIsPulled) {
  Put(1, true, 6, 7, "QB");  // a quarterback at tackle
  EXPECT_FALSE(RunOffense());
  Usage(6).PullWhenOutOfPosition = 1;
  EXPECT_TRUE(RunOffense());
}

TEST_F(Substitution, AnInstantGameRedrawsNothing) {
  Game.InstantGame = "Y";
  Put(1, true, 6, QuarterbackLineupSlot, "QB");
  Usage(6).RestWhenTired = 1;
  League.FatigueMeter[1][6] = 50;
  EXPECT_FALSE(RunOffense());
  EXPECT_EQ(League.OffenseLineups[1][1][QuarterbackLineupSlot], 6);  // refilled with him
}

// The position check of the walk leaves, once the walk ends, the working code of the last
// player it checked, read from his record without its blanks.
TEST_F(Substitution, TheWalkLeavesTheLastCheckedPlayersCodeAsTheWorkingCode) {
  struct Case {
    bool offense;
    const char* code;
    const char* workingCode;
  } cases[] = {{true, " T ", "T"}, {false, "S  ", "S"}};
  for (const Case& c : cases) {
    Put(c.offense ? 1 : 2, c.offense, 5, LineupSlotCount, c.code);
    Lineup.PlayerOffensePosition = "x";
    Lineup.PlayerDefensePosition = "x";
    EXPECT_FALSE(c.offense ? RunOffense() : RunDefense()) << c.code;
    EXPECT_EQ(c.offense ? Lineup.PlayerOffensePosition : Lineup.PlayerDefensePosition, c.workingCode);
    EXPECT_EQ(c.offense ? Lineup.PlayerDefensePosition : Lineup.PlayerOffensePosition, "x") << c.code;
  }
}

// The walk leaves the position check's answer for the last player it checked, in or out of
// position, whatever it found for the players before him; only a player who asks to be pulled
// out of position is pulled for it.
TEST_F(Substitution, TheWalkLeavesTheLastCheckedPlayersAnswer) {
  struct Case {
    bool offense;
    const char* lastCode;  // of the player in slot 11 (a tackle; a safety on defence)
    const char* earlierCode;  // of the player in slot 7 (a tackle; a linebacker on defence)
    const char* answer;
  } cases[] = {
      {true, "QB", "T", "N"}, {true, "T", "QB", "Y"}, {true, "OL", "WR", "Y"},
      {false, "DE", "OLB", "N"}, {false, "S", "CB", "Y"}, {false, "DB", "DT", "Y"},
  };
  for (const Case& c : cases) {
    const int side = c.offense ? 1 : 2;
    for (int k = 1; k <= LineupSlotCount; ++k) {
      League.OffenseLineups[side][1][k] = 0;
      League.DefenseLineups[side][1][k] = 0;
    }
    for (int p : {5, 6}) {
      League.SlotPlayerIds[side][p] = PlayerIdentity{};
      League.SlotPlayerUsage[side][p] = PlayerUsage{};
      League.FatigueMeter[side][p] = League.FatigueMeterStart[side][p] = 100;
    }
    Put(side, c.offense, 5, LineupSlotCount, c.lastCode);
    Put(side, c.offense, 6, 7, c.earlierCode);
    Lineup.PlayingOwnPosition = "x";
    Game.OffenseFormationTableIndex = 0;
    EXPECT_FALSE(c.offense ? RunOffense() : RunDefense()) << c.lastCode;
    EXPECT_EQ(Lineup.PlayingOwnPosition, c.answer) << c.lastCode;
    if (c.offense) EXPECT_EQ(Game.OffenseFormationTableIndex, 1) << c.lastCode;
  }
}

}  // namespace
}  // namespace gv::test
