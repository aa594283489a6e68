#include <type_traits>
#include <vector>

#include "coaching/GameSituation.h"
#include "roster/RosterFixture.h"

namespace gv::test {
namespace {

class Fills : public RosterFixture {
 protected:
  // Fills every slot of formation f but k with players who are not on the team.
  static void FillAllBut(int f, int k) {
    for (int j = 1; j <= LineupSlotCount; ++j)
      if (j != k) OffenseAt(f, j) = static_cast<uint8_t>(80 + j);
  }
  // A runner with a real season, ranked on the running-back chart.
  static void AddBack(int p, int depth) {
    AddPlayer(p, "RB");
    Traits(p).RbDepth() = static_cast<uint8_t>(depth);
    Real(p).RushAttempts = 100;
    Real(p).Games = 10;
  }
  static void AddReceiver(int p, int depth) {
    AddPlayer(p, "WR");
    Traits(p).WrDepth() = static_cast<uint8_t>(depth);
    Real(p).Receptions = 40;
    Real(p).Games = 10;
  }  // For the returner fills: a player off the team holds every other kicking-team role, so the
  // fills draw for the returners only.
  static constexpr int OffTeam = 99;
  static PlayerSeasonStats& Stats(int set, int p) { return League.SlotPlayerStats[set][Slot][p]; }
  static void HoldOtherRoles() {
    League.LongSnapperPlayer[Slot] = League.HolderPlayer[Slot] = League.FieldGoalKicker[Slot] = OffTeam;
    League.Punter[Slot] = OffTeam;
    League.KickoffKicker[Slot] = League.ExtraPointKicker[Slot] = OffTeam;
    for (int k = 1; k <= 3; ++k) League.SpecialTeamsGunners[Slot][k] = OffTeam;
  }
  static void ClearStats() {
    for (int p = 1; p <= RosterSize; ++p)
      for (int set : {RealStatSet, ReplayStatSet}) Stats(set, p) = PlayerSeasonStats{};
  }
};

TEST_F(Fills, OfTwoEqualCandidatesTheLowerRosterSlotIsPlaced) {
  AddPlayer(5, "QB");
  AddPlayer(3, "QB");
  FillAllBut(1, QuarterbackLineupSlot);
  AutofillOffenseLineups();
  EXPECT_EQ(OffenseAt(1, QuarterbackLineupSlot), 3);
  EXPECT_EQ(OffenseHome(3, 1), QuarterbackLineupSlot);  // the placement is his home slot now
}

TEST_F(Fills, OfTwoEqualPuntReturnersTheHigherRosterSlotIsPlaced) {
  for (int p : {3, 5}) {
    AddPlayer(p, "WR", "", "PR");
    Real(p).PuntReturns = 20;
    Real(p).PuntReturnYards = 180;
  }
  AutofillSpecialTeams();
  EXPECT_EQ(League.PuntReturner1[Slot], 5);
  EXPECT_EQ(League.PuntReturner2[Slot], 3);
  EXPECT_EQ(Id(5).PuntReturnerRole, 1);
  EXPECT_EQ(Traits(3).SecondPuntReturnerRole, 1);
}

TEST_F(Fills, APlayerWithAHomeSlotIsNeverPlacedInAnotherSlotOfThatFormation) {
  AddPlayer(2, "WR");
  AddPlayer(9, "WR");
  Traits(9).WrDepth() = 10;  // the best receiver by far
  OffenseHome(9, 4) = 3;
  OffenseAt(4, 3) = 2;  // his home slot is taken
  AutofillOffenseLineups();
  EXPECT_FALSE(InOffenseFormation(4, 9));
  EXPECT_TRUE(InOffenseFormation(5, 9));  // other formations still take him
}

TEST_F(Fills, AFilledSlotIsNeverChanged) {
  AddBack(1, 10);
  AddPlayer(2, "QB");
  OffenseAt(1, 1) = 2;  // a quarterback where the back belongs
  AutofillOffenseLineups();
  EXPECT_EQ(OffenseAt(1, 1), 2);
  EXPECT_EQ(OffenseAt(1, 2), 1);
}

TEST_F(Fills, AnInactivePlayerIsNeverPlacedInOrOutOfAGame) {
  for (bool inGame : {false, true}) {
    ResetLineups();
    if (inGame) StartGame();
    AddPlayer(4, "QB", "S", "K");
    Id(4).Active = 99;
    AutofillOffenseLineups();
    AutofillDefenseLineups();
    AutofillSpecialTeams();
    for (int f = 1; f <= OffenseFormationCount; ++f) EXPECT_FALSE(InOffenseFormation(f, 4)) << inGame;
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) EXPECT_EQ(DefenseAt(f, k), 0) << inGame;
    EXPECT_EQ(League.FieldGoalKicker[Slot], 0) << inGame;
  }
}

TEST_F(Fills, TheBlowoutFormationPlaysTheBackupAheadOfTheStarter) {
  AddBack(1, 10);
  AddBack(2, 9);
  AddReceiver(3, 10);  // starter
  AddReceiver(4, 9);   // backup
  AutofillOffenseLineups();
  // Formation 1 lines up RB RB WR WR TE: the starter takes the first receiver slot...
  EXPECT_EQ(OffenseAt(1, 3), 3);
  // ...the blowout formation 13 has the same slots but plays the backup first.
  EXPECT_EQ(OffenseAt(13, 3), 4);
  EXPECT_EQ(OffenseAt(13, 4), 3);
}

TEST_F(Fills, AnEmergencyOnlyPlayerFillsAnOffensiveSlotOnlyWhenNobodyElseCan) {
  StartGame();
  AddPlayer(2, "QB");
  Traits(2).QbDepth() = 10;
  Usage(2).OnlyPlayInEmergencies = 1;
  AddPlayer(6, "QB");  // no rank, but not kept for emergencies
  FillAllBut(1, QuarterbackLineupSlot);
  AutofillOffenseLineups();
  EXPECT_EQ(OffenseAt(1, QuarterbackLineupSlot), 6);

  ResetLineups();
  StartGame();
  AddPlayer(2, "QB");
  Usage(2).OnlyPlayInEmergencies = 1;
  FillAllBut(1, QuarterbackLineupSlot);
  AutofillOffenseLineups();
  EXPECT_EQ(OffenseAt(1, QuarterbackLineupSlot), 2);
}

TEST_F(Fills, AKickerAndPunterTakesAllThreeKickingRoles) {
  AddPlayer(4, "", "", "K-P");
  Real(4).FieldGoalsAttempted = 30;
  Real(4).Punts = 60;
  AddPlayer(7, "QB");
  AddPlayer(8, "RB");
  AutofillSpecialTeams();
  EXPECT_EQ(League.FieldGoalKicker[Slot], 4);
  EXPECT_EQ(League.KickoffKicker[Slot], 4);
  EXPECT_EQ(League.Punter[Slot], 4);
  EXPECT_EQ(Id(4).PlaceKickerRole, 1);
  EXPECT_EQ(Id(4).KickoffRole, 1);
  EXPECT_EQ(Id(4).PunterRole, 1);
}

TEST_F(Fills, InAGameTheRolesAreFilledButNoRoleMarkChanges) {
  StartGame();
  AddPlayer(4, "", "", "K-P");
  AddPlayer(5, "WR", "CB", "KR");
  Usage(5).CoverageRating = 9;
  AutofillSpecialTeams();
  EXPECT_EQ(League.Punter[Slot], 4);
  EXPECT_EQ(Id(4).PunterRole, 0);
  EXPECT_EQ(Id(5).KickReturnerRole, 0);
  EXPECT_EQ(Usage(5).GunnerNumber, 0);
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][1], 5);
}

TEST_F(Fills, InAGameTheSecondPuntReturnerMovesUpAndOnlyHisPlaceIsSearched) {
  StartGame();
  AddPlayer(3, "WR", "", "PR");
  AddPlayer(5, "WR", "", "PR");
  Real(3).PuntReturns = 30;  // the better returner by far
  League.PuntReturner2[Slot] = 5;
  AutofillSpecialTeams();
  EXPECT_EQ(League.PuntReturner1[Slot], 5);
  EXPECT_EQ(League.PuntReturner2[Slot], 3);
}

TEST_F(Fills, TheCoverageUnitNumbersItsGunnersAndSparesTheBaseFormationsStarters) {
  AddPlayer(2, "WR", "CB");
  AddPlayer(3, "WR", "CB");
  AddPlayer(4, "WR", "CB");
  AddPlayer(5, "WR", "CB");
  // Every candidate scores 160 before his coverage rating is added.
  Usage(2).CoverageRating = 4;
  Ratings(2).OffenseFormationPositions[1] = 3;  // a starter: 160 is cut to 16
  Ratings(2).DefenseFormationPositions[2] = 8;  // and to 2
  Usage(4).CoverageRating = 3;
  Usage(5).CoverageRating = 4;
  AutofillCoverageUnit();
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][1], 5);  // 4160
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][2], 2);  // 4002
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][3], 4);
  EXPECT_EQ(Usage(5).GunnerNumber, 1);
  EXPECT_EQ(Usage(4).GunnerNumber, 3);
}

TEST_F(Fills, ClearLineupsEmptiesLineupsHomeSlotsAndMarksButKeepsGunnerNumbers) {
  AddPlayer(4, "QB", "S", "K");
  OffenseAt(2, 6) = 4;
  DefenseAt(16, 10) = 4;
  OffenseHome(4, 13) = 6;
  DefenseHome(4, 16) = 10;
  Ratings(4).OffenseFormationPositions[12] = 6;
  Ratings(4).OffenseFormation13Position = 6;
  Ratings(4).DefenseFormation16Position = 10;
  Id(4).PlaceKickerRole = 1;
  Id(4).KickReturnerRole = 2;
  Usage(4).ExtraPointKickerRole = 1;
  Usage(4).GunnerNumber = 2;
  League.FieldGoalKicker[Slot] = 4;
  League.SpecialTeamsGunners[Slot][2] = 4;
  ClearLineups();
  EXPECT_EQ(OffenseAt(2, 6), 0);
  EXPECT_EQ(DefenseAt(16, 10), 0);
  EXPECT_EQ(OffenseHome(4, 13), 0);
  EXPECT_EQ(DefenseHome(4, 16), 0);
  EXPECT_EQ(Ratings(4).OffenseFormationPositions[12], 0);
  EXPECT_EQ(Ratings(4).OffenseFormation13Position, 0);
  EXPECT_EQ(Ratings(4).DefenseFormation16Position, 0);
  EXPECT_EQ(Id(4).PlaceKickerRole, 0);
  EXPECT_EQ(Id(4).KickReturnerRole, 0);
  EXPECT_EQ(Usage(4).ExtraPointKickerRole, 0);
  EXPECT_EQ(League.FieldGoalKicker[Slot], 0);
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][2], 0);
  EXPECT_EQ(Usage(4).GunnerNumber, 2);
}

TEST_F(Fills, TheTeamFillOutsideAGameEndsRestAndRatesTheUnits) {
  AddPlayer(4, "T");
  Ratings(4).RunBlocking = 6;
  League.RestPlaysLeft[Slot][4] = 3;
  AutofillTeamLineups();
  EXPECT_EQ(League.RestPlaysLeft[Slot][4], 0);
  EXPECT_TRUE(InOffenseFormation(1, 4));
  EXPECT_GT(League.OffFormationRunBlock[Slot][1], 0);
}

// A player's energy counts only in a game under way, and only as the fatigue model keeps it
// for the game's two sides: outside a game, before the kickoff and in any other team slot
// every player is fresh, whatever a meter holds (a finished game's last value, or 0 where the
// model keeps none). The better end, who rests when tired, is worn out by his meter here.
TEST_F(Fills, EnergyCountsOnlyInAGameUnderWayAndOtherwiseEveryPlayerIsFresh) {
  struct Case {
    const char* what;
    bool inGame, underWay;
    int placed;
  } cases[] = {
      {"outside a game", false, false, 1},
      {"in a game before the kickoff", true, false, 1},
      {"in a game under way", true, true, 2},
  };
  for (const Case& c : cases) {
    ResetLineups();
    for (int p : {1, 2}) {
      AddPlayer(p, "", "DE");
      Usage(p) = PlayerUsage{};
      Usage(p).FirstGameAvailable = 1;
      Usage(p).LastGameAvailable = 99;
      Usage(p).DefenseSlotFlags[3] = 1;
      Usage(p).RestWhenTired = 1;
    }
    Traits(1).DeDepth() = 5;
    League.FatigueMeter[Slot][1] = League.FatigueMeterStart[Slot][1] = 0;
    League.FatigueMeter[Slot][2] = League.FatigueMeterStart[Slot][2] = 100;
    Game.BlowoutFlag = "N";
    Game.CrunchTime = 0;
    Game.SituationLevel = 3;
    if (c.inGame) StartGame();
    Game.ResumedGame = c.underWay ? "Y" : "N";
    AutofillDefenseLineups();
    EXPECT_EQ(DefenseAt(1, 1), c.placed) << c.what;
    // The slots the model keeps no meters for read fresh in a game under way too.
    for (int s : {3, 4}) {
      League.FatigueMeter[s][1] = League.FatigueMeterStart[s][1] = 0;
      EXPECT_EQ(FatigueMeterOf(s, 1), 100) << c.what << ", slot " << s;
      EXPECT_EQ(FatigueMeterStartOf(s, 1), 100) << c.what << ", slot " << s;
    }
    Game.ResumedGame = "N";
  }
  for (int p : {1, 2}) League.FatigueMeter[Slot][p] = League.FatigueMeterStart[Slot][p] = 100;
  ResetLineups();
}

TEST_F(Fills, ADefenderPlaysHisOwnPositionAheadOfABetterRatedStranger) {
  AddPlayer(2, "", "DE");
  AddPlayer(3, "G", "");
  Ratings(3).OverallDefense = 9;
  Ratings(3).RunDefense = 9;
  AutofillDefenseLineups();
  EXPECT_EQ(DefenseAt(1, 1), 2);
  EXPECT_EQ(DefenseHome(2, 1), 1);
}

TEST_F(Fills, TheStartingQuarterbackChartPutsTheNamedStarterAtQuarterback) {
  struct Case {
    int GamesPlayed, ChartGame;
  };
  for (const Case& c : {Case{4, 5}, Case{30, 20}}) {  // past game 20 the last entry holds
    ResetLineups();
    StartGame("L");
    League.SlotTeam[Slot].Wins = static_cast<uint8_t>(c.GamesPlayed);
    TeamGamePlan& plan = League.GamePlans[Team];
    plan.UseStartingQuarterback = 1;
    plan.StartingQuarterbacks.Fill(0);
    plan.StartingQuarterbacks[c.ChartGame] = 7;
    AddPlayer(2, "QB");
    Traits(2).QbDepth() = 10;
    AddPlayer(7, "QB");
    Traits(7).QbDepth() = 3;
    FillAllBut(1, QuarterbackLineupSlot);
    AutofillOffenseLineups();
    EXPECT_EQ(OffenseAt(1, QuarterbackLineupSlot), 7) << c.GamesPlayed;
  }
}

TEST_F(Fills, InAGameARunningReceiverMovesIntoTheEmptyFirstBackSlot) {
  StartGame();
  AddPlayer(4, "RB-WR");
  Real(4).RushAttempts = 60;
  Real(4).Receptions = 30;
  Traits(4).RbDepth() = 5;
  for (int k = 2; k <= LineupSlotCount; ++k) OffenseAt(1, k) = static_cast<uint8_t>(80 + k);
  OffenseAt(1, 3) = 4;  // he lines up at receiver
  AutofillOffenseLineups();
  EXPECT_EQ(OffenseAt(1, 1), 4);
  EXPECT_EQ(OffenseHome(4, 1), 1);
  EXPECT_NE(OffenseAt(1, 3), 4);
}

TEST_F(Fills, AComputerDefenceInAGamePutsTheBetterCoverManInTheLaterSafetySlot) {
  StartGame();
  Session.CoachType[1] = "C";
  Game.DefenseSide = 1;
  AddPlayer(10, "", "S");
  AddPlayer(11, "", "S");
  Ratings(10).PassDefense = 9;
  Ratings(11).PassDefense = 3;
  for (int k = 1; k <= 9; ++k) DefenseAt(1, k) = static_cast<uint8_t>(80 + k);
  DefenseAt(1, 10) = 10;
  DefenseAt(1, 11) = 11;
  DefenseHome(10, 1) = 10;
  DefenseHome(11, 1) = 11;
  AutofillDefenseLineups();
  EXPECT_EQ(DefenseAt(1, 10), 11);
  EXPECT_EQ(DefenseAt(1, 11), 10);
  EXPECT_EQ(DefenseHome(10, 1), 11);
  EXPECT_EQ(DefenseHome(11, 1), 10);
}

TEST_F(Fills, TheBlowoutDefencePlaysItsBackupsFirstInOrOutOfAGame) {
  AddPlayer(1, "", "DE");
  Traits(1).DeDepth() = 10;
  AddPlayer(2, "", "DE");
  Traits(2).DeDepth() = 9;
  AutofillDefenseLineups();
  EXPECT_EQ(DefenseAt(1, 1), 1);   // the base defence starts the starter
  EXPECT_EQ(DefenseAt(16, 1), 2);  // the blowout defence the backup
}

// A fill reads each player's availability and codes once, but every fill reads them afresh:
// what changes between two fills (here between two kicks of a game) is seen by the next.
TEST_F(Fills, EachFillReadsThePlayersAvailabilityAndCodesAfresh) {
  struct Case {
    const char* change;
    void (*apply)();
  } cases[] = {
      {"injured", [] { Id(4).CurrentInjury = 2; }},
      {"inactive", [] { Id(4).Active = 99; }},
      {"resting", [] { League.RestPlaysLeft[Slot][4] = 3; }},
      {"ejected", [] { Game.PlayerEjected[Slot][4] = 1; }},
      {"recoded", [] { Id(4).SpecialTeamsPosition = "KR"; }},
  };
  for (const Case& c : cases) {
    ResetLineups();
    Game.PlayerEjected[Slot].Fill(0);
    League.RestPlaysLeft[Slot].Fill(0);
    StartGame();
    AddPlayer(4, "", "", "K");
    AddPlayer(6, "", "", "K");
    Real(4).FieldGoalsAttempted = 30;
    Real(6).FieldGoalsAttempted = 10;
    AutofillSpecialTeams();
    EXPECT_EQ(League.FieldGoalKicker[Slot], 4) << c.change;
    c.apply();
    League.FieldGoalKicker[Slot] = 0;
    AutofillSpecialTeams();
    EXPECT_EQ(League.FieldGoalKicker[Slot], 6) << c.change;
  }
}

// The blowout and crunch-time marks are read once a fill, afresh for each.
TEST_F(Fills, EachFillReadsTheGameSituationAfresh) {
  StartGame();
  AddPlayer(1, "", "DE");
  Traits(1).DeDepth() = 10;
  AddPlayer(2, "", "DE");
  Traits(2).DeDepth() = 9;
  for (int p : {1, 2}) Usage(p).Blowout = 1;
  Game.BlowoutFlag = "N";
  AutofillDefenseLineups();
  EXPECT_EQ(DefenseAt(1, 1), 1);  // the starter
  ClearLineups();
  for (int p : {1, 2}) League.DefenseDepthCharts[Slot][p].Fill(0);
  Game.BlowoutFlag = "Y";
  AutofillDefenseLineups();
  EXPECT_EQ(DefenseAt(1, 1), 2);  // a blowout in the game plays the backup first
  Game.BlowoutFlag = "N";
}

// Each part of a defender's score, at the one empty slot of the team's lineups: two defenders
// alike but for one thing, the second favoured by it (the lower roster slot wins a tie). The
// cases walk the slot's label (specific, generic), its unit, its side and edge, the number of
// backs, and what he brings: depth values, ratings, figures, codes, usage marks and energy.
TEST_F(Fills, EachPartOfADefendersScoreDecidesBetweenTwoOtherwiseAlike) {
  struct Case {
    const char* what;
    // The empty slot. Formation 1: 4-3, DE DE DT DT OLB ILB OLB CB CB S S; 3: 5-2, DL at 5;
    // 7: 2-4 with five backs, CB at 7; 14: 6-2 with three backs, CB at 9.
    int f, k;
    const char* code1;
    const char* code2;
    bool live;        // a game under way
    void (*apply)();  // the difference
  } cases[] = {
      {"specific depth", 1, 3, "DT", "DT", false, [] { Traits(2).DtDepth() = 4; }},
      {"generic label's first depth", 3, 5, "DL", "DL", false, [] { Traits(2).DtDepth() = 4; }},
      {"generic label's second depth", 3, 5, "DL", "DL", false, [] {
         Traits(1).DtDepth() = 3;
         Traits(2).DeDepth() = 4;
       }},
      {"own position", 1, 6, "", "ILB", false, [] {}},
      {"four backs: overall grade", 1, 8, "CB", "CB", false, [] {
         Ratings(1).RunDefense = 4;
         Ratings(2).OverallDefense = 9;
       }},
      {"three backs: run defence", 14, 9, "CB", "CB", false, [] {
         Ratings(1).OverallDefense = 9;
         Ratings(2).RunDefense = 4;
       }},
      {"five backs: pass rush", 7, 7, "CB", "CB", false, [] {
         Ratings(1).RunDefense = 4;
         Ratings(2).PassRush = 2;
       }},
      {"four backs: tackles", 1, 8, "CB", "CB", false, [] { Real(2).Tackles = 30; }},
      {"five backs: interceptions", 7, 7, "CB", "CB", false, [] { Real(2).Interceptions = 1; }},
      {"line fit: a blocker", 1, 1, "DE", "DE", false, [] { Id(2).OffensePosition = "G"; }},
      {"line fit: a lineman's code", 3, 5, "DE-LB", "DT", false, [] {}},
      {"linebacker fit: a back", 1, 6, "ILB", "ILB", false, [] { Id(2).OffensePosition = "RB"; }},
      {"back fit: a receiver", 1, 8, "CB", "CB", false, [] { Id(2).OffensePosition = "WR"; }},
      {"back fit: pass defence", 1, 8, "CB", "CB", false, [] { Ratings(2).PassDefense = 1; }},
      {"side of the line", 1, 1, "DE", "DE", false, [] {
         Usage(1).DefensePreferredSide = 1;
         Usage(2).DefensePreferredSide = 2;
       }},
      {"generic code at the edge", 1, 1, "DL", "DE", false, [] {}},
      {"real games", 1, 1, "DE", "DE", false, [] { Real(2).Games = 1; }},
      {"emergencies only", 1, 1, "DE", "DE", true, [] {
         Traits(1).DeDepth() = 5;
         Usage(1).OnlyPlayInEmergencies = 1;
       }},
      {"home slot of a fresh regular", 1, 1, "DE", "DE", true, [] {
         Ratings(1).OverallDefense = 9;
         DefenseHome(2, 1) = 1;
       }},
      {"tired since the kickoff", 1, 1, "DE", "DE", true, [] {
         Traits(1).DeDepth() = 5;
         League.FatigueMeter[Slot][1] = 90;
       }},
      {"rests when tired", 1, 1, "DE", "DE", true, [] {
         Traits(1).DeDepth() = 5;
         League.FatigueMeter[Slot][1] = 79;
         League.FatigueMeterStart[Slot][1] = 79;
         Usage(1).RestWhenTired = 1;
       }},
      {"crunch time", 1, 1, "DE", "DE", true, [] {
         Game.CrunchTime = 1;
         Traits(1).DeDepth() = 5;
         Usage(2).CrunchTime = 1;
       }},
  };
  for (const Case& c : cases) {
    ResetLineups();
    Game.PlayerEjected[Slot].Fill(0);
    League.RestPlaysLeft[Slot].Fill(0);
    for (int p : {1, 2}) {
      Traits(p) = PlayerTraits{};
      Ratings(p) = PlayerRatings{};
      Usage(p) = PlayerUsage{};
      Real(p) = PlayerSeasonStats{};
      League.FatigueMeter[Slot][p] = League.FatigueMeterStart[Slot][p] = 100;
    }
    AddPlayer(1, "", c.code1);
    AddPlayer(2, "", c.code2);
    Game.BlowoutFlag = "N";
    Game.CrunchTime = 0;
    Game.SituationLevel = 3;
    if (c.live) {
      StartGame();
      Game.ResumedGame = "Y";
      for (int p : {1, 2}) Usage(p).DefenseSlotFlags[3] = 1;
    }
    // Only the case's slot is empty: players off the team stand in every other one.
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) DefenseAt(f, k) = static_cast<uint8_t>(80 + k);
    DefenseAt(c.f, c.k) = 0;
    c.apply();
    AutofillDefenseLineups();
    EXPECT_EQ(DefenseAt(c.f, c.k), 2) << c.what;
    Game.ResumedGame = "N";
    Game.CrunchTime = 0;
  }
  for (int p : {1, 2}) League.FatigueMeter[Slot][p] = League.FatigueMeterStart[Slot][p] = 100;
  ResetLineups();
}

// Each part of an offensive player's score, at the one empty slot of the team's lineups, as
// for the defenders above: the second of two players alike but for one thing is favoured by it.
TEST_F(Fills, EachPartOfAnOffensivePlayersScoreDecidesBetweenTwoOtherwiseAlike) {
  struct Case {
    const char* what;
    // The empty slot. Formation 1: RB RB WR WR TE QB T G C G T; 6: RB and four receivers.
    int f, k;
    const char* code1;
    const char* code2;
    bool live;        // a game under way
    void (*apply)();  // the difference
  } cases[] = {
      {"quarterback depth", 1, 6, "QB", "QB", false, [] { Traits(2).QbDepth() = 1; }},
      {"guard depth", 1, 8, "G", "G", false, [] { Traits(2).GuardDepth() = 3; }},
      {"blocking", 1, 9, "C", "C", false, [] { Ratings(2).PassBlocking = 1; }},
      {"line fit: run defence", 1, 7, "T", "T", false, [] { Ratings(2).RunDefense = 1; }},
      {"line fit: pass rush", 1, 7, "T", "T", false, [] { Ratings(2).PassRush = 1; }},
      {"rush figure", 1, 1, "RB", "RB", false, [] {
         Real(1).RushAttempts = Real(2).RushAttempts = 300;
         Real(1).Games = 12;
       }},
      {"receiving figure of a back among four receivers", 6, 1, "RB", "RB", false, [] {
         Traits(1).RbDepth() = Traits(2).RbDepth() = 1;
         Ratings(2).ReceivingRating = 3;
       }},
      {"receiver depth", 1, 3, "WR", "WR", false, [] { Traits(2).WrDepth() = 2; }},
      {"tight end blocking", 1, 5, "TE", "TE", false, [] { Ratings(2).RunBlocking = 1; }},
      {"pass defence", 1, 3, "WR", "WR", false, [] { Ratings(2).PassDefense = 1; }},
      {"side of the line", 1, 7, "T", "T", false, [] {
         Usage(1).OffensePreferredSide = 2;
         Usage(2).OffensePreferredSide = 1;
       }},
      {"real games", 1, 7, "T", "T", false, [] { Real(2).Games = 1; }},
      {"emergencies only", 1, 8, "G", "G", true, [] {
         Traits(1).GuardDepth() = 5;
         Usage(1).OnlyPlayInEmergencies = 1;
       }},
      {"home slot of a fresh regular", 1, 8, "G", "G", true, [] {
         Ratings(1).RunBlocking = 9;
         OffenseHome(2, 1) = 8;
       }},
      {"tired since the kickoff", 1, 8, "G", "G", true, [] {
         Traits(1).GuardDepth() = 5;
         League.FatigueMeter[Slot][1] = 90;
       }},
      {"rests when tired", 1, 8, "G", "G", true, [] {
         Traits(1).GuardDepth() = 5;
         League.FatigueMeter[Slot][1] = 79;
         League.FatigueMeterStart[Slot][1] = 79;
         Usage(1).RestWhenTired = 1;
       }},
      {"crunch time", 1, 8, "G", "G", true, [] {
         Game.CrunchTime = 1;
         Traits(1).GuardDepth() = 5;
         Usage(2).CrunchTime = 1;
       }},
  };
  for (const Case& c : cases) {
    ResetLineups();
    Game.PlayerEjected[Slot].Fill(0);
    League.RestPlaysLeft[Slot].Fill(0);
    for (int p : {1, 2}) {
      Traits(p) = PlayerTraits{};
      Ratings(p) = PlayerRatings{};
      Usage(p) = PlayerUsage{};
      Real(p) = PlayerSeasonStats{};
      League.FatigueMeter[Slot][p] = League.FatigueMeterStart[Slot][p] = 100;
    }
    AddPlayer(1, c.code1);
    AddPlayer(2, c.code2);
    Game.BlowoutFlag = "N";
    Game.CrunchTime = 0;
    Game.SituationLevel = 3;
    if (c.live) {
      StartGame();
      Game.ResumedGame = "Y";
      for (int p : {1, 2}) Usage(p).OffenseSlotFlags[3] = 1;
    }
    // Only the case's slot is empty: players off the team stand in every other one.
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) OffenseAt(f, k) = static_cast<uint8_t>(80 + k);
    OffenseAt(c.f, c.k) = 0;
    c.apply();
    AutofillOffenseLineups();
    EXPECT_EQ(OffenseAt(c.f, c.k), 2) << c.what;
    Game.ResumedGame = "N";
    Game.CrunchTime = 0;
  }
  for (int p : {1, 2}) League.FatigueMeter[Slot][p] = League.FatigueMeterStart[Slot][p] = 100;
  ResetLineups();
}

// What the defensive fill reads of each candidate (his codes, his tackles, his emergency mark)
// is read once a fill, afresh for each: two ends alike but for their tackles, the better one
// placed first, until a change to him between two fills.
TEST_F(Fills, EachDefensiveFillReadsItsCandidatesAfresh) {
  struct Case {
    const char* change;
    void (*apply)();
  } cases[] = {
      {"recoded", [] { Id(1).DefensePosition = "CB"; }},
      {"fewer tackles", [] { Real(1).Tackles = 0; }},
      {"emergencies only", [] { Usage(1).OnlyPlayInEmergencies = 1; }},
  };
  for (const Case& c : cases) {
    ResetLineups();
    StartGame();
    AddPlayer(1, "", "DE");
    AddPlayer(2, "", "DE");
    Real(1).Tackles = 200;
    Real(2).Tackles = 100;
    Usage(1).OnlyPlayInEmergencies = 0;
    AutofillDefenseLineups();
    EXPECT_EQ(DefenseAt(1, 1), 1) << c.change;
    ClearLineups();
    for (int p : {1, 2}) League.DefenseDepthCharts[Slot][p].Fill(0);
    c.apply();
    AutofillDefenseLineups();
    EXPECT_EQ(DefenseAt(1, 1), 2) << c.change;
  }
  for (int p : {1, 2}) Real(p).Tackles = 0;
  Usage(1).OnlyPlayInEmergencies = 0;
}

// Whether a game is on decides whether the "Only Play In Emergencies" mark counts; each
// kicking-team fill asks it afresh, however the fill before answered.
TEST_F(Fills, EachKickingTeamFillAsksAfreshWhetherAGameIsOn) {
  ResetLineups();
  AddPlayer(4, "", "", "K");
  AddPlayer(6, "", "", "K");
  Real(4).FieldGoalsAttempted = 30;
  Real(6).FieldGoalsAttempted = 10;
  Usage(4).OnlyPlayInEmergencies = 1;
  struct Step {
    bool inGame;
    int kicker;
  } steps[] = {{false, 4}, {true, 6}, {false, 4}};
  for (const Step& step : steps) {
    if (step.inGame) StartGame();
    else Session.GameSessionActive = "N";
    League.FieldGoalKicker[Slot] = 0;
    AutofillSpecialTeams();
    EXPECT_EQ(League.FieldGoalKicker[Slot], step.kicker) << step.inGame;
  }
  Usage(4).OnlyPlayInEmergencies = 0;
  for (int p : {4, 6}) Real(p).FieldGoalsAttempted = 0;
}

// The returner fills work out each player's score that draws no dice once for all the places
// of one fill. Filling every place in one go must place the same players and draw the same
// dice as filling one place a fill: outside a game, in a league game for a computer or a human
// coach (whose scores differ in what they draw), and in an exhibition. Some players tie, some
// play only in emergencies, some return with no real returns.
TEST_F(Fills, TheReturnerPlacesFilledInOneGoMatchThemFilledOneAtATime) {
  static const char* const offense[] = {"RB", "WR", "QB", "TE", "RB-WR", "", "G", "WR"};
  static const char* const special[] = {"KR", "PR", "KR-PR", "RET", "ALL", "", "K", "", "PR", "KR", "P"};
  auto buildTeam = [this] {
    ResetLineups();
    ClearStats();
    for (int p = 1; p <= 40; ++p) {
      AddPlayer(p, offense[p % 8], "", special[p * 3 % 11]);
      PlayerSeasonStats& real = Stats(RealStatSet, p);
      PlayerSeasonStats& replay = Stats(ReplayStatSet, p);
      real.Games = p % 13;
      real.KickReturns = p % 6 == 0 ? 0 : p % 4 * 7;
      real.KickReturnYards = real.KickReturns * (p % 5 + 18);
      real.PuntReturns = p % 5 == 0 ? 0 : p % 3 * 6;
      real.PuntReturnYards = real.PuntReturns * (p % 7 + 5);
      replay.Games = p % 4;
      replay.KickReturns = p % 3 * 2;
      replay.PuntReturns = p % 5;
      Usage(p).OnlyPlayInEmergencies = p % 9 == 4 ? 1 : 0;
    }
    HoldOtherRoles();
  };
  struct Situation {
    bool inGame;
    const char* gameType;
    const char* coach;
  } situations[] = {{false, "L", "C"}, {true, "L", "C"}, {true, "L", "H"}, {true, "E", "C"}};
  const std::string coachBefore = Session.CoachType[Slot];
  for (const Situation& at : situations) {
    const std::string where = std::string(at.inGame ? "game " : "no game ") + at.gameType + at.coach;
    Session.CoachType[Slot] = at.coach;
    auto begin = [&] {
      buildTeam();
      if (at.inGame) StartGame(at.gameType);
      SeedRandom(57);
    };
    auto& kick = League.KickReturners[Slot];

    begin();
    AutofillSpecialTeams();
    const int together[] = {League.PuntReturner1[Slot], League.PuntReturner2[Slot], kick[1], kick[2], kick[3]};
    const int togetherNext = RandomRoll(1000000);

    begin();
    // In a game the second punt returner moves up to an empty first place, so there both are
    // filled in one fill as above.
    if (!at.inGame) {
      for (int k = 1; k <= 3; ++k) kick[k] = OffTeam;
      League.PuntReturner2[Slot] = OffTeam;
      AutofillSpecialTeams();
      League.PuntReturner2[Slot] = 0;
    }
    // Places held by players off the team leave one empty place a fill, and in a game the
    // closing up moves the empty place to the end.
    int chosen[3] = {};
    for (int k = 1; k <= 3; ++k) {
      for (int j = 1; j <= 3; ++j) kick[j] = static_cast<uint8_t>(j < k ? chosen[j - 1] : OffTeam - j);
      kick[k] = 0;
      AutofillSpecialTeams();
      chosen[k - 1] = kick[at.inGame ? 3 : k];
    }
    const int oneByOne[] = {League.PuntReturner1[Slot], League.PuntReturner2[Slot], chosen[0], chosen[1], chosen[2]};
    EXPECT_EQ(RandomRoll(1000000), togetherNext) << where;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(together[i], oneByOne[i]) << where << " place " << i;
      EXPECT_NE(together[i], 0) << where << " place " << i;
    }
  }
  Session.CoachType[Slot] = coachBefore;
  ClearStats();
  ResetLineups();
}

// In a league game the first punt returner's pace draws nothing for a player with under two
// games this season, but the second place weighs the same player's pace afresh and draws for
// it: the first place's score is not taken for the second.
TEST_F(Fills, TheSecondPuntReturnerDrawsForAPaceTheFirstDidNotDrawFor) {
  ResetLineups();
  ClearStats();
  AddPlayer(3, "", "", "PR");
  AddPlayer(5, "", "", "PR");
  for (int p : {3, 5}) {
    Stats(RealStatSet, p).PuntReturns = 10;
    Stats(RealStatSet, p).Games = 10;
  }
  HoldOtherRoles();
  for (int k = 1; k <= 3; ++k) League.KickReturners[Slot][k] = OffTeam;
  StartGame("L");
  SeedRandom(8);
  Rnd();  // the second place's one draw: his replay games (0) fall short of u times 10
  const int expectedNext = RandomRoll(1000000);

  SeedRandom(8);
  AutofillSpecialTeams();
  EXPECT_EQ(League.PuntReturner1[Slot], 5);  // a tie goes to the later roster slot
  EXPECT_EQ(League.PuntReturner2[Slot], 3);
  EXPECT_EQ(RandomRoll(1000000), expectedNext);
  ClearStats();
  ResetLineups();
}

// What a team fill leaves: the lineups and home slots, the kicking-team roles, the unit
// ratings and the next draw of the dice.
struct TeamFillOutcome {
  std::decay_t<decltype(League.OffenseLineups[1])> offense;
  std::decay_t<decltype(League.DefenseLineups[1])> defense;
  std::decay_t<decltype(League.DepthCharts[1])> offenseHomes;
  std::decay_t<decltype(League.DefenseDepthCharts[1])> defenseHomes;
  int roles[9];
  OneBased<uint8_t, 3> kickReturners;
  OneBased<int32_t, 3> gunners;
  OneBased<int16_t, OffenseFormationCount> runBlock, passBlock;
  OneBased<double, DefenseFormationCount> runDefense, passRush;
  int nextDraw;

  static TeamFillOutcome Read(int s) {
    return {League.OffenseLineups[s], League.DefenseLineups[s], League.DepthCharts[s], League.DefenseDepthCharts[s],
            {League.LongSnapperPlayer[s], League.HolderPlayer[s], League.FieldGoalKicker[s], League.KickoffKicker[s],
             League.Punter[s], League.PuntReturner1[s], League.PuntReturner2[s], League.ExtraPointKicker[s], 0},
            League.KickReturners[s], League.SpecialTeamsGunners[s], League.OffFormationRunBlock[s],
            League.OffFormationPassBlock[s], League.DefFormationRunDefense[s], League.DefFormationPassRush[s],
            RandomRoll(1000000)};
  }
};

// The team fill reads the roster once for its three fills: it places the same players, rates
// the same units and draws the same dice as the three fills run one by one, in a game (where
// players without a code and returners draw dice) or outside one. A few players of the roster
// are inactive, injured or resting, and the fill must not place those it leaves out.
TEST_F(Fills, TheTeamFillPlacesAndDrawsAsItsThreeFillsOneByOne) {
  static const char* const offense[] = {"QB", "RB", "WR", "TE", "C", "G", "T", "RB-WR", "", "OL", "TE-WR", "HB"};
  static const char* const defense[] = {"DE", "DT", "OLB", "ILB", "CB", "S", "", "DL", "LB", "DB", "DE-LB", "LB-S"};
  static const char* const special[] = {"", "K", "P", "KR", "PR", "", "KR-PR", "RET", "ALL", "K-P", "", ""};
  auto buildTeam = [this] {
    ResetLineups();
    League.RestPlaysLeft[Slot].Fill(0);
    Game.TeamScore.Fill(0);
    Game.BlowoutFlag = "N";
    for (int p = 1; p <= 44; ++p) {
      AddPlayer(p, offense[p % 12], defense[p * 5 % 12], special[p * 7 % 12]);
      Real(p).Games = p % 9;
      Real(p).RushAttempts = p * 13 % 150;
      Real(p).Receptions = p * 7 % 60;
      Real(p).Tackles = p * 11 % 90;
      Real(p).KickReturns = p % 5 * 4;
      Real(p).PuntReturns = p % 4 * 5;
      Real(p).FieldGoalsAttempted = p % 7 == 1 ? 20 : 0;
      Ratings(p).RunBlocking = static_cast<uint8_t>(p % 8);
      Ratings(p).PassBlocking = static_cast<uint8_t>(p * 3 % 8);
      Ratings(p).RunDefense = static_cast<uint8_t>(p * 5 % 9);
      Ratings(p).PassDefense = static_cast<uint8_t>(p * 2 % 9);
      Ratings(p).PassRush = static_cast<uint8_t>(p % 6);
      Ratings(p).OverallDefense = static_cast<uint8_t>(p * 7 % 10);
    }
    Id(40).Active = 99;
    Id(41).CurrentInjury = 2;
    League.RestPlaysLeft[Slot][42] = 4;
  };
  for (const bool inGame : {false, true}) {
    buildTeam();
    if (inGame) StartGame("L");
    SeedRandom(91);
    AutofillTeamLineups();
    const TeamFillOutcome together = TeamFillOutcome::Read(Slot);

    buildTeam();
    if (inGame) StartGame("L");
    SeedRandom(91);
    // What the team fill does before its fills: in a game it reads the situation, outside one
    // it ends every rest.
    if (inGame) SetGameSituation();
    else League.RestPlaysLeft[Slot].Fill(0);
    League.CurrentTeamSlot = Slot;
    AutofillOffenseLineups();
    AutofillDefenseLineups();
    AutofillSpecialTeams();
    ComputeLineupUnitRatings();
    const TeamFillOutcome oneByOne = TeamFillOutcome::Read(Slot);

    EXPECT_TRUE(together.offense == oneByOne.offense) << inGame;
    EXPECT_TRUE(together.defense == oneByOne.defense) << inGame;
    EXPECT_TRUE(together.offenseHomes == oneByOne.offenseHomes) << inGame;
    EXPECT_TRUE(together.defenseHomes == oneByOne.defenseHomes) << inGame;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(together.roles[i], oneByOne.roles[i]) << inGame << " role " << i;
    EXPECT_TRUE(together.kickReturners == oneByOne.kickReturners) << inGame;
    EXPECT_TRUE(together.gunners == oneByOne.gunners) << inGame;
    EXPECT_TRUE(together.runBlock == oneByOne.runBlock) << inGame;
    EXPECT_TRUE(together.passBlock == oneByOne.passBlock) << inGame;
    EXPECT_TRUE(together.runDefense == oneByOne.runDefense) << inGame;
    EXPECT_TRUE(together.passRush == oneByOne.passRush) << inGame;
    EXPECT_EQ(together.nextDraw, oneByOne.nextDraw) << inGame;
    // The fill placed players, and none of those out of it (outside a game only the inactive
    // one: an injury counts in a game only, and the team fill ends every rest outside one).
    EXPECT_NE(together.offense[1][QuarterbackLineupSlot], 0) << inGame;
    const std::vector<int> outOfFill = inGame ? std::vector<int>{40, 41, 42} : std::vector<int>{40};
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k)
        for (int out : outOfFill) {
          if (f <= OffenseFormationCount) EXPECT_NE(together.offense[f][k], out) << inGame;
          EXPECT_NE(together.defense[f][k], out) << inGame;
        }
  }
  Session.GameSessionActive = "N";
  ResetLineups();
}

}  // namespace
}  // namespace gv::test
