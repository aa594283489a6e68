// The computer general manager: the need scores of a team and the pool player it chooses.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "draft/AgentPool.h"
#include "draft/DraftChoice.h"
#include "draft/DraftSettings.h"
#include "engine/lineups/GameDayRoster.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Team = 1;
constexpr int Slot = 1;

// Rolls come up 1; uniform draws come from the test's list, and a draw past its end fails.
class OnesAndUniforms final : public DiceSource {
 public:
  std::deque<double> uniforms;
  int rolls = 0;
  double Uniform() override {
    if (uniforms.empty()) {
      ADD_FAILURE() << "an unexpected uniform draw";
      return 0;
    }
    const double u = uniforms.front();
    uniforms.pop_front();
    return u;
  }
  int32_t Roll(int32_t) override {
    ++rolls;
    return 1;
  }
};

class DraftChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dice_ = std::make_shared<OnesAndUniforms>();
    SetDiceSource(dice_);
    DraftRun.DraftPickTeam = Team;
    League.CurrentTeamSlot = Slot;
    League.TeamMiscRecords[Team].DraftPriorities.Fill(5);
  }
  void TearDown() override { SetDiceSource(nullptr); }

  static void AddPlayer(int p, const char* off, const char* def, const char* sp) {
    PlayerIdentity& id = League.SlotPlayerIds[Slot][p];
    id.TeamNumber = Team;
    id.OffensePosition = off;
    id.DefensePosition = def;
    id.SpecialTeamsPosition = sp;
  }
  static void SizePool(int n) {
    LeagueTables.AgentCount = n;
    AgentPool.AgentIdentities.Resize(n);
    AgentPool.AgentSeasonStats[1].Resize(n);
    AgentPool.AgentSeasonStats[2].Resize(n);
    AgentPool.AgentRatings.Resize(n);
    AgentPool.AgentTraits.Resize(n);
    AgentPool.AgentUsage.Resize(n);
    AgentPool.AgentOffenseValue.Resize(n);
    AgentPool.AgentDefenseValue.Resize(n);
    AgentPool.AgentSpecialValue.Resize(n);
  }
  static void PoolQuarterback(int k, int age, double value) {
    PlayerIdentity& id = AgentPool.AgentIdentities[k];
    id.TeamNumber = AvailableAgentTeam;
    id.OffensePosition = "QB";
    id.Age = static_cast<uint8_t>(age);
    AgentPool.AgentSeasonStats[1][k].SeasonYearOffset = 2006 - 1850;
    AgentPool.AgentOffenseValue[k] = value;
  }

  std::shared_ptr<OnesAndUniforms> dice_;
};

TEST_F(DraftChoiceTest, ADefensiveTacklesRatingCountsTenTimesADefensiveEndsAgainstTheNeed) {
  AddPlayer(1, "", "DT", "");
  League.SlotPlayerRatings[Slot][1].OverallDefense = 7;
  AddPlayer(2, "", "DE", "");
  League.SlotPlayerRatings[Slot][2].OverallDefense = 7;
  TeamNeed();
  EXPECT_EQ(DraftNeed(NeedGroup::DT), -2);
  EXPECT_EQ(DraftNeed(NeedGroup::DE), 2);
  EXPECT_EQ(DraftRun.DraftTeamRosterCount, 2);
  // Untouched groups keep their start, the kicking needs are halved for a small roster.
  EXPECT_EQ(DraftNeed(NeedGroup::S), 2);
  EXPECT_EQ(DraftNeed(NeedGroup::KR), 1);
  EXPECT_EQ(DraftNeed(NeedGroup::K), 0);
}

TEST_F(DraftChoiceTest, TheRosterRulesDrawOnlyTheDiceTheirTestsReach) {
  // An empty roster: each rule's first draw is made, and no draw behind a test that failed.
  // Rules 1, 3, 4, 5, 6, 7, 9, 10, the four bands of rule 12 and the pool comparison.
  TeamNeed();
  EXPECT_EQ(dice_->rolls, 13);
}

TEST_F(DraftChoiceTest, TwoQuarterbacksWith450PassesLeaveNoQuarterbackNeed) {
  for (int p = 1; p <= 2; ++p) {
    AddPlayer(p, "QB", "", "");
    League.SlotPlayerStats[RealStatSet][Slot][p].PassAttempts = 225;
  }
  for (int p = 3; p <= 40; ++p) AddPlayer(p, "WR", "", "");
  TeamNeed();
  EXPECT_EQ(DraftNeed(NeedGroup::QB), 0);
}

TEST_F(DraftChoiceTest, APoolOutsideTheEligibilityBoundsGivesNoChoice) {
  SizePool(3);
  for (int k = 1; k <= 3; ++k) PoolQuarterback(k, 30 + k, 5000);
  LeagueRules.DraftAgeMinimum = 21;
  LeagueRules.DraftAgeMaximum = 25;
  FindFreeAgent();
  EXPECT_EQ(DraftRun.ChosenAgentIndex, 0);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  // Inside the bounds the same pool is chosen from.
  LeagueRules.DraftAgeMaximum = 40;
  dice_->uniforms.assign(3 * 8, 0.0);
  FindFreeAgent();
  EXPECT_NE(DraftRun.ChosenAgentIndex, 0);
}

TEST_F(DraftChoiceTest, ALaterPlayerWithTheSameScoreWinsOnlyWhenTheRoundedDrawsFallBelowIt) {
  // Two identical quarterbacks of 26 with a draft value of 5000 (no noise): offence 5000 x
  // need 2 x age factor 0.8 = 8000; defence and special teams score a rounded uniform each.
  struct Case {
    double u1, u2;
    int chosen;
  } cases[] = {{0.0, 0.6, 2}, {0.0, 0.5, 1}, {0.2, 0.3, 1}, {0.1, 0.9, 2}, {0.9, 0.1, 1}};
  for (const Case& c : cases) {
    SizePool(2);
    PoolQuarterback(1, 26, 5000);
    PoolQuarterback(2, 26, 5000);
    League.CurrentTeamNumber = 0;
    // Player 1: the defence and special-teams floors, then two draws for each of s, d, o.
    // Player 2: the same, with the draws of its offence score last.
    dice_->uniforms = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, c.u1, c.u2};
    FindFreeAgent();
    EXPECT_TRUE(dice_->uniforms.empty());
    EXPECT_EQ(DraftRun.BestCandidateScore, 8000);
    EXPECT_EQ(DraftRun.ChosenAgentIndex, c.chosen) << c.u1 << " " << c.u2;
  }
}

TEST_F(DraftChoiceTest, AgeDrawsStopAtTheFirstMatchAndAllSixProvenPlayerDrawsAreMade) {
  // Every roll comes up 1. The empty roster's needs take 13 rolls; each candidate then draws
  // its two-group position, the age tests up to the first that holds, and six proven-player
  // tests.
  struct Case {
    int age;
    const char* code;
    int rolls;
  } cases[] = {{40, "QB", 13 + 1 + 6}, {33, "QB", 13 + 2 + 6}, {23, "QB", 13 + 3 + 6},
               {26, "QB", 13 + 4 + 6}, {26, "QB-RB", 13 + 1 + 4 + 6}, {26, "OL", 13 + 2 + 4 + 6}};
  for (const Case& c : cases) {
    SizePool(1);
    PoolQuarterback(1, c.age, 5000);
    AgentPool.AgentIdentities[1].OffensePosition = c.code;
    dice_->rolls = 0;
    dice_->uniforms.assign(8, 0.0);
    FindFreeAgent();
    EXPECT_EQ(dice_->rolls, c.rolls) << c.age << " " << c.code;
    EXPECT_TRUE(dice_->uniforms.empty()) << c.age << " " << c.code;
    EXPECT_EQ(DraftRun.ChosenAgentIndex, 1);
  }
}

TEST_F(DraftChoiceTest, AQuarterbackWithFewerThanSixPassesTakesNothingOffTheNeed) {
  SetDiceSource(std::make_shared<test::HighestRolls>());
  AddPlayer(1, "QB", "", "");
  PlayerSeasonStats& starter = League.SlotPlayerStats[RealStatSet][Slot][1];
  starter.PassAttempts = 197;
  starter.PassCompletions = 150;
  starter.PassYards = 2000;
  starter.PassTouchdowns = 20;
  starter.PassInterceptions = 2;
  AddPlayer(2, "QB", "", "");
  League.SlotPlayerStats[RealStatSet][Slot][2].PassAttempts = 3;
  // The starter's rating of about 137 counts 0.65 of itself: 2 - 0.89 leaves 1; the backup's
  // three passes lower nothing (the starter's score again would have left 0).
  TeamNeed();
  EXPECT_EQ(DraftNeed(NeedGroup::QB), 1);
}

TEST_F(DraftChoiceTest, WithoutAKickerTheKickingNeedClimbsForEachNonKickerAndFallsAtAKicker) {
  // A team of 35 receivers and no kicker. The same dice give the same needs at each run, so
  // the run with one non-kicker shows the climb and the run that adds a kicker the fall.
  auto run = [&](bool withKicker) {
    SizePool(withKicker ? 2 : 1);
    PoolQuarterback(1, 26, 5000);
    if (withKicker) {
      PlayerIdentity& k = AgentPool.AgentIdentities[2];
      k.TeamNumber = AvailableAgentTeam;
      k.SpecialTeamsPosition = "K";
      k.Age = 26;
      AgentPool.AgentSeasonStats[1][2].SeasonYearOffset = 2006 - 1850;
      AgentPool.AgentSeasonStats[1][2].FieldGoalsAttempted = 20;
    }
    League.CurrentTeamNumber = Team;
    dice_->uniforms.assign(withKicker ? 8 + 10 : 8, 0.0);
    FindFreeAgent();
    EXPECT_TRUE(dice_->uniforms.empty());
    return DraftNeed(NeedGroup::K);
  };
  // The roster window shows the team in slot 1, so the choice works on it there.
  for (int p = 1; p <= 35; ++p) AddPlayer(p, "WR", "", "");
  RegisterWindow("ROSTERFORM", {[] {}, [] { return true; }});
  const int32_t afterOne = run(false);
  EXPECT_GE(afterOne, 10000);
  const int32_t afterKicker = run(true);
  EXPECT_EQ(afterKicker, RoundEven(afterOne * 0.1 + 1));
  ClearRegisteredWindows();
}

}  // namespace
}  // namespace gv
