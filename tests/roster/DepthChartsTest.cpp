#include "roster/RosterFixture.h"

namespace gv::test {
namespace {

class DepthCharts : public RosterFixture {
 protected:
  static void Season(int p, int games, int rushes, int passes, int catches, int year = 2000) {
    Real(p).Games = static_cast<uint8_t>(games);
    Real(p).RushAttempts = static_cast<int16_t>(rushes);
    Real(p).PassAttempts = static_cast<int16_t>(passes);
    Real(p).Receptions = static_cast<uint8_t>(catches);
    Real(p).SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  }
};

TEST_F(DepthCharts, OnlyTheBestTenQuarterbacksAreRanked) {
  for (int p = 1; p <= 12; ++p) {
    AddPlayer(p, "QB");
    Season(p, 10, 0, 130 - 10 * p, 0);  // fewer passes the later the roster slot
  }
  GenerateDefaultDepthCharts();
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(Traits(p).QbDepth(), 11 - p) << p;
  EXPECT_EQ(Traits(11).QbDepth(), 0);
  EXPECT_EQ(Traits(12).QbDepth(), 0);
  EXPECT_EQ(League.CurrentStatSet, RealStatSet);
}

struct LineCase {
  const char* Specialist;
  uint8_t& (PlayerTraits::*Chart)();
};

TEST_F(DepthCharts, AGenericLinemanRanksBelowASpecialistOfEqualBlocking) {
  const LineCase cases[] = {{"T", &PlayerTraits::TackleDepth}, {"G", &PlayerTraits::GuardDepth},
                            {"C", &PlayerTraits::CenterDepth}};
  for (const LineCase& c : cases) {
    ResetLineups();
    AddPlayer(1, "OL");  // first in the roster, so a tie would keep him first
    AddPlayer(2, c.Specialist);
    for (int p : {1, 2}) {
      Season(p, 16, 0, 0, 0);
      Ratings(p).RunBlocking = 6;
      Ratings(p).PassBlocking = 5;
    }
    GenerateDefaultDepthCharts();
    EXPECT_EQ((Traits(2).*c.Chart)(), 10) << c.Specialist;
    EXPECT_EQ((Traits(1).*c.Chart)(), 9) << c.Specialist;
  }
}

TEST_F(DepthCharts, APlayerWithoutRealGamesKeepsOnlyHisQuarterbackRank) {
  AddPlayer(1, "RB");
  Season(1, 0, 50, 0, 5);
  AddPlayer(2, "QB-RB");
  Season(2, 0, 20, 300, 0);
  AddPlayer(3, "RB");  // a back with games, ranked behind the others' gap
  Season(3, 10, 1, 0, 0);
  GenerateDefaultDepthCharts();
  EXPECT_EQ(Traits(1).RbDepth(), 0);
  EXPECT_EQ(Traits(1).BlockingBackDepth(), 0);
  EXPECT_EQ(Traits(2).QbDepth(), 10);
  EXPECT_EQ(Traits(2).RbDepth(), 0);
  EXPECT_GT(Traits(3).RbDepth(), 0);
}

TEST_F(DepthCharts, AnEarlyTailbackIsRankedAsARunner) {
  // Durability below 10 and no catches: 150 rushes, 40 passes value 450 x 0.5 = 225; 80
  // rushes, 90 passes value 240.
  AddPlayer(1, "QB-RB");
  Season(1, 10, 150, 40, 0, 1930);
  AddPlayer(2, "QB-RB");
  Season(2, 10, 80, 90, 0, 1930);
  GenerateDefaultDepthCharts();
  EXPECT_EQ(Traits(1).QbDepth(), 9);
  EXPECT_EQ(Traits(2).QbDepth(), 10);
}

TEST_F(DepthCharts, TheExchangeSortRoundsTheValueItMovesDown) {
  // Receivers valued 7.333, 7.667 and 7.167 in roster order: after the first exchange the
  // first one carries 7 and falls behind the third.
  for (int p = 1; p <= 3; ++p) AddPlayer(p, "QB-WR");
  Season(1, 10, 22, 0, 10);
  Season(2, 10, 23, 0, 10);
  Season(3, 10, 14, 0, 0);
  Ratings(3).ReceivingRating = 1;  // 1 x 10 x 0.25 + 14 / 3
  GenerateDefaultDepthCharts();
  EXPECT_EQ(Traits(1).WrDepth(), 8);
  EXPECT_EQ(Traits(2).WrDepth(), 10);
  EXPECT_EQ(Traits(3).WrDepth(), 9);
}

TEST_F(DepthCharts, OnlyTheTeamsPlayersAreChartedAndEverythingElseIsClearedFirst) {
  AddPlayer(1, "", "CB");
  Season(1, 12, 0, 0, 0);
  AddPlayer(2, "", "S");
  Season(2, 12, 0, 0, 0);
  Id(2).TeamNumber = 8;  // another club's player in the slot
  Traits(2).SafetyDepth() = 7;
  Traits(1).QbDepth() = 4;
  GenerateDefaultDepthCharts();
  EXPECT_EQ(Traits(1).CbDepth(), 10);
  EXPECT_EQ(Traits(1).QbDepth(), 0);
  EXPECT_EQ(Traits(2).SafetyDepth(), 0);
  ClearDepthCharts();
  EXPECT_EQ(Traits(1).CbDepth(), 0);
}

}  // namespace
}  // namespace gv::test
