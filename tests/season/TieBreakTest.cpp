// The wild-card and seed tie-break procedures on tables set up by hand.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "season/Standings.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class WildCardTie : public ::testing::Test {
 protected:
  // Teams 1 and 2 (division 1, places 2 and 3), 17 (division 2, place 2), all at one key,
  // tied for wild-card place 1 of conference 1.
  void SetUp() override {
    for (int t : {1, 2, 3, 17, 18}) {
      League.TeamCityNames[t] = "Team";
      LeagueTables.TeamDivision[t] = DivisionOfTeamNumber(t);
      Standings.TeamConference[t] = ConferenceOfTeamNumber(t);
      Standings.StandingsKey[t] = 60000;
    }
    Standings.StandingsKey[3] = Standings.StandingsKey[18] = 90000;
    Standings.DivisionStandings[1][1] = 3;
    Standings.DivisionStandings[1][2] = 18;
    Standings.DivisionPlace[1] = 2;
    Standings.DivisionPlace[2] = 3;
    Standings.DivisionPlace[17] = 2;
    for (int t = 1; t <= MaxTeamNumber; ++t) Standings.PlacedFlag[t] = (t == 1 || t == 2 || t == 17) ? 0 : 1;
    Standings.TiedKey = 60000;
    Standings.TieTarget = TieTable::WildCard;
    Standings.TiePlace = 1;
    Standings.TieConference = 1;
  }
  static int Step(int step, bool (*procedure)()) {
    Standings.TieBreakStep = step;
    return procedure() ? Standings.WildCardSeeds[1][1] : 0;
  }
};

TEST_F(WildCardTie, ATeamThatBeatBothOthersTakesThePlace) {
  Standings.HeadToHeadWins[1][17] = 1;  // 17 beat 1
  Standings.HeadToHeadWins[2][17] = 1;  // and 2
  EXPECT_EQ(Step(1, BreakWildCardGroupTie), 17);
  EXPECT_EQ(Standings.PlacedFlag[17], 1);
}

TEST_F(WildCardTie, InACircleTheConferenceRecordDecidesAndTheTeamBehindInItsDivisionCountsNothing) {
  Standings.HeadToHeadWins[1][17] = 1;
  Standings.HeadToHeadWins[17][2] = 1;
  Standings.HeadToHeadWins[2][1] = 1;
  EXPECT_EQ(Step(1, BreakWildCardGroupTie), 0) << "nobody swept the others";
  // 2 lost its series to 1 and sits behind 1 in the division; 17 lost to 1: both count 0.
  Standings.ConferenceKey[1] = 5000;
  Standings.ConferenceKey[2] = 9000;
  Standings.ConferenceKey[17] = 9000;
  EXPECT_EQ(Step(2, BreakWildCardGroupTie), 0) << "in a circle every team lost a series: every f is 0";
  Standings.HeadToHeadWins[1][17] = 0;
  Standings.HeadToHeadWins[2][1] = 0;
  // Now 1 lost no series; 17 lost to 2, and 2 stands behind 1 in their division.
  EXPECT_EQ(Step(2, BreakWildCardGroupTie), 1);
}

TEST_F(WildCardTie, PairWithFewerThanFourCommonGamesSkipsCommonGames) {
  Standings.PlacedFlag[2] = 1;
  // Three games each against team 3, which played both.
  for (int n = 0; n < 3; ++n)
    for (int t : {1, 17}) {
      ScoreRecord r;
      r.TeamNumber = static_cast<uint8_t>(t);
      r.OpponentNumber = 3;
      r.Points = t == 1 ? 20 : 10;
      r.OpponentPoints = 14;
      Standings.RankingScores.push_back(r);
    }
  EXPECT_EQ(Step(3, BreakWildCardPairTie), 0);
  Standings.StrengthOfVictory[17] = 0.6;
  EXPECT_EQ(Step(4, BreakWildCardPairTie), 17);
}

TEST_F(WildCardTie, EveryListEndsWithTheHighestTeamNumber) {
  for (auto procedure : {BreakWildCardGroupTie, BreakWildCardPairTie}) {
    for (int t : {1, 2, 17}) Standings.PlacedFlag[t] = 0;
    if (procedure == BreakWildCardPairTie) Standings.PlacedFlag[2] = 1;
    Standings.WildCardSeeds[1][1] = 0;
    const int last = procedure == BreakWildCardGroupTie ? 9 : 10;
    EXPECT_EQ(Step(last, procedure), 17);
    // A step past the list's end is still its last resort, among the teams left.
    EXPECT_EQ(Step(last + 5, procedure), procedure == BreakWildCardGroupTie ? 2 : 1);
  }
}

// Teams 1 and 2 of division 1 alone tied for a wild card.
class WildCardDivisionPair : public WildCardTie {
 protected:
  void SetUp() override {
    WildCardTie::SetUp();
    Standings.PlacedFlag[17] = 1;
    Standings.RankingScores.clear();
  }
};

TEST_F(WildCardDivisionPair, EqualAtEveryStepTheHigherTeamNumberTakesTheSeedAtStepTwelve) {
  EXPECT_EQ(TieBreakStepCount(TieProcedure::WildCardDivisionPair), 12);
  for (int step = 1; step <= 11; ++step) EXPECT_EQ(Step(step, BreakWildCardDivisionPairTie), 0) << "step " << step;
  EXPECT_EQ(Step(12, BreakWildCardDivisionPairTie), 2);
  EXPECT_EQ(Standings.PlacedFlag[2], 1);
  EXPECT_EQ(Standings.PlacedFlag[1], 0);
}

TEST_F(WildCardDivisionPair, HeadToHeadCountsOnlyTheTiedTeams) {
  Standings.HeadToHeadWins[2][1] = 1;   // 1 beat 2 once
  Standings.HeadToHeadWins[2][17] = 2;  // 17, not in the tie, beat 2 twice
  Standings.HeadToHeadWins[1][40] = 3;  // a number not in use
  EXPECT_EQ(Step(1, BreakWildCardDivisionPairTie), 1);
}

TEST_F(WildCardDivisionPair, EachStepReadsItsOwnMeasure) {
  struct Case {
    int step;
    std::function<void()> set;
    int seeded;
  };
  const std::vector<Case> cases = {
      {2, [] { Standings.DivisionKey[2] = 7000; }, 2},
      {4, [] { Standings.ConferenceKey[1] = 7000; }, 1},
      {5, [] { Standings.StrengthOfVictory[2] = 0.7; }, 2},
      {6, [] { Standings.StrengthOfSchedule[1] = 0.7; }, 1},
      {8, [] { Standings.PointsRank[2] = 1, Standings.PointsRank[1] = 2; }, 2},
      {9, [] { Standings.DivisionKey[2] = 7000; }, 0},
      {10, [] { Standings.RankingTeams[1].PointsFor = 30; }, 1},
      {11, [] { Standings.RankingTeams[2].PassYards = 300; }, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int t : {1, 2}) {
      Standings.DivisionKey[t] = Standings.ConferenceKey[t] = 5000;
      Standings.StrengthOfVictory[t] = Standings.StrengthOfSchedule[t] = 0.5;
      Standings.PointsRank[t] = Standings.PointsAllowedRank[t] = 1;
      Standings.RankingTeams[t] = TeamRecord{};
      Standings.HeadToHeadWins[t].Fill(0);
    }
    Standings.WildCardSeeds[1][1] = 0;
    c.set();
    EXPECT_EQ(Step(c.step, BreakWildCardDivisionPairTie), c.seeded) << "step " << c.step;
  }
}

TEST_F(WildCardDivisionPair, CommonGamesCountTheMeetingsOfTheTwoWithoutAMinimum) {
  // 1 beat 2 once and 2 beat 1 once: common opponents of each other; 1 also beat 3, which 2 never met.
  auto game = [](int t, int o, int p, int q) {
    ScoreRecord r;
    r.TeamNumber = static_cast<uint8_t>(t);
    r.OpponentNumber = static_cast<uint8_t>(o);
    r.Points = static_cast<uint8_t>(p);
    r.OpponentPoints = static_cast<uint8_t>(q);
    Standings.RankingScores.push_back(r);
  };
  game(1, 2, 10, 7);
  game(2, 1, 7, 10);
  game(2, 1, 14, 3);
  game(1, 2, 3, 14);
  game(1, 3, 21, 0);
  EXPECT_EQ(Step(3, BreakWildCardDivisionPairTie), 0) << "1-1 each among the common opponents";
  game(2, 18, 9, 3);
  game(1, 18, 3, 9);
  EXPECT_EQ(Step(3, BreakWildCardDivisionPairTie), 2);
}

}  // namespace
}  // namespace gv
