#include "roster/RosterFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/formulas/GameRatings.h"

namespace gv::test {
namespace {

// The unit figures of every formation and the working values a rating pass leaves.
struct UnitTotals {
  std::vector<double> figures;
  std::string offenseCode, defenseCode, ownPosition;
  double run = 0, pass = 0, rush = 0, grade = 0;
  int tableEntry = 0, teamNumber = 0, player = 0;
  bool operator==(const UnitTotals&) const = default;
};

class UnitRatings : public RosterFixture {
 protected:
  // Rates the units and reads back the figures and what the passes left.
  static UnitTotals RateUnits() {
    ComputeLineupUnitRatings();
    UnitTotals t;
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (const auto* figure : {&League.OffFormationRunBlock, &League.OffFormationPassBlock, &League.OffFormationLeftRunBlock,
                                 &League.OffFormationRightRunBlock, &League.OffFormationInsideRunBlock})
        t.figures.push_back((*figure)[Slot][f]);
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (const auto* figure :
           {&League.DefFormationRunDefense, &League.DefFormationPassDefense, &League.DefFormationPassRush,
            &League.DefFormationVsLeftRun, &League.DefFormationVsRightRun, &League.DefFormationVsInsideRun,
            &League.DefFormationTotal, &League.DefFormationShortCoverage, &League.DefFormationMediumCoverage,
            &League.DefFormationDeepCoverage})
        t.figures.push_back((*figure)[Slot][f]);
    t.offenseCode = Lineup.PlayerOffensePosition;
    t.defenseCode = Lineup.PlayerDefensePosition;
    t.ownPosition = Lineup.PlayingOwnPosition;
    t.run = Lineup.CurrentRunRating;
    t.pass = Lineup.CurrentPassRating;
    t.rush = Lineup.CurrentPassRushRating;
    t.grade = Lineup.CurrentOverallGrade;
    t.tableEntry = Game.OffenseFormationTableIndex;
    t.teamNumber = League.CurrentTeamNumber;
    t.player = League.CurrentPlayerIndex;
    return t;
  }
  // The passes with the program's own ratings, and with ratings that call them at every slot.
  static void ExpectRatedAsIfEverySlotAsked(const std::string& what) {
    LineupHooks = LineupHookTable();
    League.CurrentTeamNumber = Team;
    const UnitTotals once = RateUnits();
    LineupHooks.CalculateBlockerGameRatings = [] { CalculateBlockerGameRatings(); };
    LineupHooks.CalculateDefenderGameRatings = [] { CalculateDefenderGameRatings(); };
    League.CurrentTeamNumber = Team;
    const UnitTotals everySlot = RateUnits();
    EXPECT_TRUE(once == everySlot) << what;
    EXPECT_NE(once.figures, std::vector<double>(once.figures.size(), 0)) << what;
  }

  // Scripts each player's game ratings (run, pass) by roster slot.
  void ScriptBlockers(std::function<double(int)> run) {
    LineupHooks.CalculateBlockerGameRatings = [run] {
      Lineup.CurrentRunRating = run(League.CurrentPlayerIndex);
      Lineup.CurrentPassRating = run(League.CurrentPlayerIndex);
    };
  }
};

TEST_F(UnitRatings, TheLineSplitsItsRunBlockingBySideAndRoundsEachAddition) {
  // Game run blocking 0, 0, 4, 0, 4 in slots 7 to 11; slots 1-5 empty.
  for (int k = 7; k <= 11; ++k) {
    AddPlayer(k, "T");
    OffenseAt(1, k) = static_cast<uint8_t>(k);
  }
  ScriptBlockers([](int p) { return p == 9 || p == 11 ? 4.0 : 0.0; });
  ComputeLineupUnitRatings();
  EXPECT_EQ(League.OffFormationRunBlock[Slot][1], 8);
  EXPECT_EQ(League.OffFormationPassBlock[Slot][1], 8);
  EXPECT_EQ(League.OffFormationInsideRunBlock[Slot][1], 1);  // 2.4 -> 2, then 2 - 0.84 -> 1
  EXPECT_EQ(League.OffFormationLeftRunBlock[Slot][1], -4);   // -1.2 -> -1, then -1 - 3.2 -> -4
  EXPECT_EQ(League.OffFormationRightRunBlock[Slot][1], 3);   // -1.2 -> -1, then -1 + 4.04 -> 3
}

// Each addition is held within the 16-bit field before the next is made, so a side that runs
// past an end and comes back ends elsewhere than the plain sum would.
TEST_F(UnitRatings, EachAdditionToALineFigureIsHeldWithinItsField) {
  for (int k = 7; k <= 11; ++k) {
    AddPlayer(k, "T");
    OffenseAt(1, k) = static_cast<uint8_t>(k);
  }
  ScriptBlockers([](int) { return 40000.0; });
  ComputeLineupUnitRatings();
  EXPECT_EQ(League.OffFormationRunBlock[Slot][1], 32767);
  EXPECT_EQ(League.OffFormationPassBlock[Slot][1], 32767);
  EXPECT_EQ(League.OffFormationLeftRunBlock[Slot][1], -31233);  // 40400 held at 32767, ... - 32000
  EXPECT_EQ(League.OffFormationRightRunBlock[Slot][1], 27632);  // -32000, held at -32768, ... + 40400
  EXPECT_EQ(League.OffFormationInsideRunBlock[Slot][1], 7200);
}

TEST_F(UnitRatings, ANegativeGameRatingAddsNothingAndAnEmptySlotIsNotRated) {
  AddPlayer(7, "T");
  AddPlayer(2, "RB");
  OffenseAt(1, 7) = 7;
  OffenseAt(1, 1) = 2;
  int ratedEmpty = 0;
  LineupHooks.CalculateBlockerGameRatings = [&] {
    if (League.CurrentPlayerIndex == 0) ++ratedEmpty;
    Lineup.CurrentRunRating = League.CurrentPlayerIndex == 7 ? -5 : 3;
    Lineup.CurrentPassRating = -2;
  };
  ComputeLineupUnitRatings();
  EXPECT_EQ(ratedEmpty, 0);
  EXPECT_EQ(League.OffFormationRunBlock[Slot][1], 3);  // the back's 3; the tackle's -5 counts 0
  EXPECT_EQ(League.OffFormationPassBlock[Slot][1], 0);
  EXPECT_EQ(League.OffFormationLeftRunBlock[Slot][1], 0);
}

TEST_F(UnitRatings, AQuarterbackCountsWithTheBacksOnlyInTheSeventhBackfieldSetOfAPlanThatUsesIt) {
  AddPlayer(6, "QB");
  OffenseAt(1, QuarterbackLineupSlot) = 6;
  ScriptBlockers([](int) { return 5.0; });
  struct Case {
    int PlanFlag, Set, Expected;
  };
  for (const Case& c : {Case{1, 7, 5}, Case{1, 0, 0}, Case{0, 7, 0}}) {
    League.GamePlans[Team].QbSlotIsBack = static_cast<uint8_t>(c.PlanFlag);
    Game.BackfieldSet = c.Set;
    ComputeLineupUnitRatings();
    EXPECT_EQ(League.OffFormationRunBlock[Slot][1], c.Expected) << c.PlanFlag << " " << c.Set;
  }
}

TEST_F(UnitRatings, TwoSafetiesOfTheBaseDefenceSetTheCoverageAtThreeDepthsClampedToTen) {
  for (int k = 1; k <= 11; ++k) {
    AddPlayer(k, "", "DB");
    DefenseAt(1, k) = static_cast<uint8_t>(k);
  }
  Ratings(10).PassDefense = 8;  // slots 10 and 11 of "4-3 Basic" are the safeties
  Ratings(11).PassDefense = 8;
  ComputeLineupUnitRatings();
  EXPECT_NEAR(League.DefFormationShortCoverage[Slot][1], -4.8, 1e-9);
  EXPECT_NEAR(League.DefFormationMediumCoverage[Slot][1], -1.6, 1e-9);
  EXPECT_EQ(League.DefFormationDeepCoverage[Slot][1], 10);  // 12.8 clamped
  EXPECT_EQ(League.DefFormationPassDefense[Slot][1], 16);
  EXPECT_EQ(League.DefFormationTotal[Slot][1], 16);
}

TEST_F(UnitRatings, TheFrontWeighsItsRunDefenceByLineSlot) {
  // "4-3 Basic": DE DE DT DT OLB; the fifth slot's weights belong to a four-man line. Each
  // player is at his own position, so his game rating is his stored one.
  for (int k = 1; k <= 5; ++k) {
    AddPlayer(k, "", k == 5 ? "OLB" : "DL");
    DefenseAt(1, k) = static_cast<uint8_t>(k);
    Ratings(k).RunDefense = 2;
  }
  ComputeLineupUnitRatings();
  // left: -2 + 3 - 3 + 1 + 1; right: 3 - 2 + 1 - 3 - 3; inside: -1 - 1 + 2 + 2 + 2
  EXPECT_DOUBLE_EQ(League.DefFormationVsLeftRun[Slot][1], 0);
  EXPECT_DOUBLE_EQ(League.DefFormationVsRightRun[Slot][1], -4);
  EXPECT_DOUBLE_EQ(League.DefFormationVsInsideRun[Slot][1], 4);
  EXPECT_DOUBLE_EQ(League.DefFormationRunDefense[Slot][1], 10);
}

TEST_F(UnitRatings, TheCoverageUnitIsNamedByItsGunnersWithAnEmptyNameForAnEmptyPlace) {
  AddPlayer(3, "WR");
  AddPlayer(8, "WR");
  League.PlayerLastNames[Slot][3] = "Hale";
  League.PlayerLastNames[Slot][8] = "Ross";
  Usage(3).CoverageRating = 4;
  Usage(8).CoverageRating = 2;
  League.SpecialTeamsGunners[Slot][1] = 3;
  League.SpecialTeamsGunners[Slot][3] = 8;
  ComputeLineupUnitRatings();
  EXPECT_EQ(League.SpecialTeamsCoverageNames[Slot], "Hale--Ross");
  EXPECT_EQ(League.SpecialTeamsCoverage[Slot], 6);
}

TEST_F(UnitRatings, NothingIsRatedForATeamNumberOutsideTheLeague) {
  AddPlayer(7, "T");
  OffenseAt(1, 7) = 7;
  Ratings(7).RunBlocking = 5;
  for (int team : {0, 193}) {
    League.CurrentTeamNumber = team;
    ComputeLineupUnitRatings();
    EXPECT_EQ(League.OffFormationRunBlock[Slot][1], 0) << team;
  }
}

// The program's own blocker rating is worked out once a pass for each player and label; the
// pass must come out as if every slot had asked it: the same figures for players in and out
// of position, tired or not, under a flex choice and a triple-tight-end set, and the same
// working values at the end.
TEST_F(UnitRatings, EachBlockerIsRatedAsIfEverySlotAskedTheRating) {
  const char* line[] = {"T", "G", "C", "G", "T"};
  for (int k = 7; k <= 11; ++k) {
    AddPlayer(k, line[k - 7]);
    Ratings(k).RunBlocking = static_cast<uint8_t>(k - 2);
    Ratings(k).PassBlocking = static_cast<uint8_t>(13 - k);
  }
  AddPlayer(1, "RB");
  AddPlayer(2, "WR");
  AddPlayer(3, "TE");
  AddPlayer(12, "TE");
  AddPlayer(13, "RB-WR");
  AddPlayer(14, "HB");
  AddPlayer(15, "QB");
  for (int p : {1, 2, 3, 12, 13, 14, 15}) {
    Ratings(p).RunBlocking = static_cast<uint8_t>(p % 7 + 2);
    Ratings(p).PassBlocking = static_cast<uint8_t>(p % 5 + 1);
  }
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    for (int k = 7; k <= 11; ++k) OffenseAt(f, k) = static_cast<uint8_t>(k);
    if (f >= 3 && f <= 5) OffenseAt(f, 8) = 12;  // a tight end at guard
    OffenseAt(f, 1) = 1;
    OffenseAt(f, 2) = 2;
    OffenseAt(f, 3) = 13;
    OffenseAt(f, 4) = 3;
    OffenseAt(f, 5) = 14;
    OffenseAt(f, QuarterbackLineupSlot) = 15;
  }
  League.GamePlans[Team].OffenseFormationChoices[1] = 11;  // the triple-tight-end set
  League.GamePlans[Team].OffenseFormationChoices[2] = 20;  // beyond the tables: its own
  League.RestPlaysLeft[Slot][9] = 2;
  League.RestPlaysLeft[Slot][2] = 1;
  // A number beyond the roster in the last slot rated: the rating passes over it unchanged.
  struct Case {
    int penalty, qbSlotIsBack, backfieldSet;
    bool strayLast;
  } cases[] = {{0, 0, 0, false}, {1, 0, 0, false}, {0, 1, 7, false}, {1, 1, 7, false}, {0, 0, 0, true}, {1, 0, 0, true}};
  for (const Case& c : cases) {
    OffenseAt(OffenseFormationCount, 5) = c.strayLast ? 200 : 14;
    LeagueRules.OutOfPositionPenalty = static_cast<uint8_t>(c.penalty);
    League.GamePlans[Team].QbSlotIsBack = static_cast<uint8_t>(c.qbSlotIsBack);
    Game.BackfieldSet = c.backfieldSet;
    ExpectRatedAsIfEverySlotAsked(std::to_string(c.penalty) + " " + std::to_string(c.qbSlotIsBack) + " " +
                                  std::to_string(c.strayLast));
  }
}

// The same for the defenders: linemen, linebackers and backs in and out of position, tired or
// not, under flex choices, in five-man lines with and without a middle guard, against a pass
// call and a run call.
TEST_F(UnitRatings, EachDefenderIsRatedAsIfEverySlotAskedTheRating) {
  const char* codes[] = {"DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = 20 + k;
    AddPlayer(p, "", codes[k - 1]);
    Ratings(p).RunDefense = static_cast<uint8_t>(k % 6 + 1);
    Ratings(p).PassDefense = static_cast<uint8_t>(k % 4 + 2);
    Ratings(p).PassRush = static_cast<uint8_t>(k % 5);
    Ratings(p).OverallDefense = static_cast<uint8_t>(k % 3 + 4);
    for (int f = 1; f <= DefenseFormationCount; ++f) DefenseAt(f, k) = static_cast<uint8_t>(p);
  }
  AddPlayer(40, "", "LB");
  AddPlayer(41, "", "DB");
  Ratings(40).RunDefense = 5;
  Ratings(40).PassRush = 3;
  Ratings(41).PassDefense = 6;
  for (int f = 3; f <= 8; ++f) DefenseAt(f, 3) = 40;  // a linebacker in the third front slot
  for (int f = 6; f <= 12; ++f) DefenseAt(f, 11) = 41;
  DefenseAt(12, 3) = 24;  // the tackles of one five-man line change places
  DefenseAt(12, 4) = 23;
  League.GamePlans[Team].DefenseFormationChoices[1] = 3;   // the five-man line
  League.GamePlans[Team].DefenseFormationChoices[2] = 14;
  League.RestPlaysLeft[Slot][24] = 2;
  struct Case {
    int penalty, middleGuard, year;
    const char* session;
    const char* call;
  } cases[] = {{0, 0, 2000, "N", "BASIC"}, {1, 1, 1955, "Y", "PASS"}, {0, 1, 1955, "Y", "RUN"}, {1, 0, 1955, "Y", "PREVENT"},
               {0, 1, 2000, "Y", "PASS"}};
  for (const Case& c : cases) {
    LeagueRules.OutOfPositionPenalty = static_cast<uint8_t>(c.penalty);
    League.GamePlans[Team].MiddleGuard = static_cast<uint8_t>(c.middleGuard);
    League.SlotTeam[Slot].SeasonYear = static_cast<decltype(League.SlotTeam[Slot].SeasonYear)>(c.year);
    Session.GameSessionActive = c.session;
    Game.DefensiveCall = c.call;
    ExpectRatedAsIfEverySlotAsked(std::string(c.call) + " " + std::to_string(c.penalty));
  }
  Session.GameSessionActive = "N";
}

// What a pass works out once is forgotten when it ends: the next pass rates a player who has
// since begun to rest (or has recovered) afresh.
TEST_F(UnitRatings, EachPassRatesTheBlockersAfresh) {
  for (int k = 7; k <= 11; ++k) {
    AddPlayer(k, k == 9 ? "C" : k == 8 || k == 10 ? "G" : "T");
    Ratings(k).RunBlocking = 6;
    Ratings(k).PassBlocking = 6;
    for (int f = 1; f <= OffenseFormationCount; ++f) OffenseAt(f, k) = static_cast<uint8_t>(k);
  }
  struct Step {
    int rest, run;
  } steps[] = {{0, 30}, {3, 28}, {0, 30}};  // a tired tackle blocks Int(0.8 * 6) = 4
  for (const Step& step : steps) {
    League.RestPlaysLeft[Slot][7] = static_cast<int16_t>(step.rest);
    ComputeLineupUnitRatings();
    for (int f : {1, 13}) EXPECT_EQ(League.OffFormationRunBlock[Slot][f], step.run) << step.rest << " " << f;
  }
}


// A team is rated again after every refill of its lineups, and a formation whose inputs are
// all as at its last rating takes the figures it had then. Every step below changes something
// a rating reads (or nothing) and rates again; the figures and the working values left must
// be those of ratings that ask at every slot and keep nothing, step by step.
class KeptUnitFigures : public UnitRatings {
 protected:
  void SetUp() override {
    UnitRatings::SetUp();
    savedFormations_ = Formations;
  }
  void TearDown() override {
    Formations = savedFormations_;
    LineupHooks = LineupHookTable();
    Lineup.PlayerWindowVisible = false;
    Lineup.PlayingTiredCheck = false;
    Lineup.UseAlternateRealityRatings = 0;
    Session.GameSessionActive = "N";
    UnitRatings::TearDown();
  }

  // Both units of every formation, with a tight end at guard in a few, a five-man line under
  // the first flex choice and a middle-guard team.
  static void BuildTeam() {
    const char* line[] = {"T", "G", "C", "G", "T"};
    for (int k = 7; k <= 11; ++k) {
      AddPlayer(k, line[k - 7]);
      Ratings(k) = PlayerRatings{};
      Ratings(k).RunBlocking = static_cast<uint8_t>(k - 2);
      Ratings(k).PassBlocking = static_cast<uint8_t>(13 - k);
      League.RestPlaysLeft[Slot][k] = 0;
    }
    const std::pair<int, const char*> backs[] = {{1, "RB"}, {2, "WR"}, {3, "TE"}, {12, "TE"}, {13, "RB-WR"}, {14, "HB"}, {15, "QB"}};
    for (const auto& [p, code] : backs) {
      AddPlayer(p, code);
      Ratings(p) = PlayerRatings{};
      Ratings(p).RunBlocking = static_cast<uint8_t>(p % 7 + 2);
      Ratings(p).PassBlocking = static_cast<uint8_t>(p % 5 + 1);
      League.RestPlaysLeft[Slot][p] = 0;
    }
    for (int f = 1; f <= OffenseFormationCount; ++f) {
      for (int k = 7; k <= 11; ++k) OffenseAt(f, k) = static_cast<uint8_t>(k);
      if (f >= 3 && f <= 5) OffenseAt(f, 8) = 12;
      OffenseAt(f, 1) = 1;
      OffenseAt(f, 2) = 2;
      OffenseAt(f, 3) = 13;
      OffenseAt(f, 4) = 3;
      OffenseAt(f, 5) = 14;
      OffenseAt(f, QuarterbackLineupSlot) = 15;
    }
    const char* codes[] = {"DE", "DE", "DT", "DT", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (int k = 1; k <= LineupSlotCount; ++k) {
      const int p = 20 + k;
      AddPlayer(p, "", codes[k - 1]);
      Ratings(p) = PlayerRatings{};
      Ratings(p).RunDefense = static_cast<uint8_t>(k % 6 + 1);
      Ratings(p).PassDefense = static_cast<uint8_t>(k % 4 + 2);
      Ratings(p).PassRush = static_cast<uint8_t>(k % 5);
      Ratings(p).OverallDefense = static_cast<uint8_t>(k % 3 + 4);
      League.AlternateRealityRatings[Slot][p] = AlternateRecord{};
      League.RestPlaysLeft[Slot][p] = 0;
      for (int f = 1; f <= DefenseFormationCount; ++f) DefenseAt(f, k) = static_cast<uint8_t>(p);
    }
    AddPlayer(40, "", "LB");
    AddPlayer(41, "", "DB");
    Ratings(40) = PlayerRatings{};
    Ratings(41) = PlayerRatings{};
    Ratings(40).RunDefense = 5;
    Ratings(40).PassRush = 3;
    Ratings(41).PassDefense = 6;
    for (int f = 3; f <= 8; ++f) DefenseAt(f, 3) = 40;
    for (int f = 6; f <= 12; ++f) DefenseAt(f, 11) = 41;
    TeamGamePlan& plan = League.GamePlans[Team];
    plan.OffenseFormationChoices[1] = 11;
    plan.OffenseFormationChoices[2] = 20;
    plan.DefenseFormationChoices[1] = 3;
    plan.DefenseFormationChoices[2] = 14;
    plan.MiddleGuard = 1;
    plan.QbSlotIsBack = 0;
    Game.BackfieldSet = 0;
    League.SlotTeam[Slot].SeasonYear = 1955;
    LeagueRules.OutOfPositionPenalty = 0;
    Session.GameSessionActive = "Y";
    Game.DefensiveCall = "RUN";
    Lineup.PlayerWindowVisible = false;
    Lineup.PlayingTiredCheck = false;
    Lineup.UseAlternateRealityRatings = 0;
  }

  struct Step {
    const char* what;
    std::function<void()> change;
  };

  // The team built afresh, then each step's change and a rating, with the hooks as they are.
  static std::vector<UnitTotals> RateThrough(const std::vector<Step>& steps) {
    BuildTeam();
    std::vector<UnitTotals> totals;
    for (const Step& step : steps) {
      step.change();
      League.CurrentTeamNumber = Team;
      totals.push_back(RateUnits());
    }
    return totals;
  }

  static void ExpectKeptFiguresAsFresh(const std::vector<Step>& steps, const FormationTableState& tables) {
    Formations = tables;
    LineupHooks.CalculateBlockerGameRatings = [] { CalculateBlockerGameRatings(); };
    LineupHooks.CalculateDefenderGameRatings = [] { CalculateDefenderGameRatings(); };
    const std::vector<UnitTotals> fresh = RateThrough(steps);
    Formations = tables;
    LineupHooks = LineupHookTable();
    const std::vector<UnitTotals> kept = RateThrough(steps);
    ASSERT_EQ(kept.size(), fresh.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(kept[i] == fresh[i]) << steps[i].what;
  }

  FormationTableState savedFormations_;
};

TEST_F(KeptUnitFigures, EveryChangeARatingReadsIsRatedAfresh) {
  const std::vector<Step> steps = {
      {"first rating", [] {}},
      {"nothing changed", [] {}},
      {"a tight end leaves a guard slot of one formation", [] { OffenseAt(4, 8) = 0; }},
      {"and comes back", [] { OffenseAt(4, 8) = 12; }},
      {"a tackle starts to rest", [] { League.RestPlaysLeft[Slot][7] = 3; }},
      {"and is rested", [] { League.RestPlaysLeft[Slot][7] = 0; }},
      {"a guard's run blocking", [] { Ratings(8).RunBlocking = 9; }},
      {"a guard's code", [] { Id(10).OffensePosition = "TE  "; }},
      {"a tackle's code, padded", [] { Id(23).DefensePosition = " S "; }},
      {"a linebacker's pass rush", [] { Ratings(26).PassRush = 7; }},
      {"the call turns to a pass", [] { Game.DefensiveCall = "PASS"; }},
      {"and to a prevent", [] { Game.DefensiveCall = "PREVENT"; }},
      {"the out-of-position rule", [] { LeagueRules.OutOfPositionPenalty = 1; }},
      {"the offensive flex choice", [] { League.GamePlans[Team].OffenseFormationChoices[1] = 5; }},
      {"the defensive flex choice", [] { League.GamePlans[Team].DefenseFormationChoices[2] = 7; }},
      {"the middle guard given up", [] { League.GamePlans[Team].MiddleGuard = 0; }},
      {"and taken up again by a later team", [] {
         League.GamePlans[Team].MiddleGuard = 1;
         League.SlotTeam[Slot].SeasonYear = 1970;
       }},
      {"alternate-reality figures", [] {
         Lineup.UseAlternateRealityRatings = 1;
         League.AlternateRealityRatings[Slot][25].RunDefense = 9;
       }},
      {"an alternate figure changes", [] { League.AlternateRealityRatings[Slot][22].PassDefense = 8; }},
      {"the player window with its tired check", [] {
         Lineup.PlayerWindowVisible = true;
         Lineup.PlayingTiredCheck = true;
       }},
      {"the window closed", [] {
         Lineup.PlayerWindowVisible = false;
         Lineup.PlayingTiredCheck = false;
       }},
      {"the single-wing back", [] {
         League.GamePlans[Team].QbSlotIsBack = 1;
         Game.BackfieldSet = 7;
       }},
      {"a slot label of the tables", [] { Formations.DefenseSlotPositions[10][9] = "CB"; }},
      {"a line count of the tables", [] { Formations.DefenseFormationLinemen[9] = 5; }},
      {"an offensive label", [] { Formations.OffenseSlotPositions[8][13] = "TE"; }},
      // A formation emptied keeps nothing: a player of it changes while it is empty.
      {"formation 13 emptied", [] {
         for (int k = 1; k <= LineupSlotCount; ++k) OffenseAt(13, k) = 0;
       }},
      {"a tackle of it changes", [] { Ratings(11).PassBlocking = 1; }},
      {"formation 13 filled again with the same players", [] {
         for (int k = 7; k <= 11; ++k) OffenseAt(13, k) = static_cast<uint8_t>(k);
         const int backs[] = {1, 2, 13, 3, 14, 15};
         for (int k = 1; k <= QuarterbackLineupSlot; ++k) OffenseAt(13, k) = static_cast<uint8_t>(backs[k - 1]);
       }},
      {"a number beyond the roster in the last formation", [] { OffenseAt(OffenseFormationCount, 5) = 200; }},
      {"and gone again", [] { OffenseAt(OffenseFormationCount, 5) = 14; }},
      {"only an early formation changes", [] { DefenseAt(2, 5) = 40; }},
      {"another team in the slot", [] { League.SlotTeamNumber[Slot] = Team + 1; }},
      {"and back", [] { League.SlotTeamNumber[Slot] = Team; }},
  };
  ExpectKeptFiguresAsFresh(steps, savedFormations_);
}

// A rating a test puts in place of the program's own keeps nothing, and the program's own
// next rating works every formation out again.
TEST_F(KeptUnitFigures, ARatingPutInPlaceKeepsNothing) {
  BuildTeam();
  League.CurrentTeamNumber = Team;
  const UnitTotals own = RateUnits();
  ScriptBlockers([](int p) { return p * 3.0; });
  LineupHooks.CalculateDefenderGameRatings = [] {
    Lineup.CurrentRunRating = 1;
    Lineup.CurrentPassRating = 1;
    Lineup.CurrentPassRushRating = 1;
  };
  League.CurrentTeamNumber = Team;
  const UnitTotals scripted = RateUnits();
  EXPECT_FALSE(scripted == own);
  LineupHooks = LineupHookTable();
  League.CurrentTeamNumber = Team;
  EXPECT_TRUE(RateUnits() == own);
}

}  // namespace
}  // namespace gv::test
