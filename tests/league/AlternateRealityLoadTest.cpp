/*
 * Checks which alternate-reality records survive a team load. The fixture saves team 2 with marked
 * records for two players and blanks them in memory; each test then reloads the team and looks for
 * the marks, with the rule on or off.
 */
#include <gtest/gtest.h>

#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class AlternateRealityLoad : public test::LeagueFixture {
 protected:
  // Team 2's first two players: one without a replay game, one with; both stored with a
  // record whose never-drawn spare percentage is 77.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    SeedRandom(19);
    test::LoadTeamInto(2, 1);
    for (int p = 1; p <= RosterSize && (fresh == 0 || played == 0); ++p) {
      // The first match goes to fresh and the next to played, and the loop stops once both are
      // set.
      if (League.SlotPlayerIds[1][p].TeamNumber != 2) continue;
      (fresh == 0 ? fresh : played) = p;
    }
    // Since fresh is filled first, a nonzero played proves both were found; a failure here also
    // keeps the test body from running.
    ASSERT_NE(played, 0);
    League.SlotPlayerStats[ReplayStatSet][1][fresh].Games = 0;
    League.SlotPlayerStats[ReplayStatSet][1][played].Games = 1;
    for (int p : {fresh, played}) {
      AlternateRecord& r = League.AlternateRealityRatings[1][p];
      r.SparePercent1 = 77;
      r.Games = 5;
    }
    LeagueRules.AlternateReality = 1;
    test::SaveTeamFrom(2, 1);
    // Cleared after the save, so a 77 or 5 seen later can only have come from the load.
    for (int p : {fresh, played}) League.AlternateRealityRatings[1][p] = AlternateRecord{};
  }
  int fresh = 0;
  int played = 0;
};

TEST_F(AlternateRealityLoad, WithTheRuleOnOnlyAPlayerWithoutReplayGamesIsDrawnAnew) {
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.AlternateRealityRatings[1][played].SparePercent1, 77);
  EXPECT_EQ(League.AlternateRealityRatings[1][played].Games, 5);
  // 100 instead of the stored 77 shows that the saved record was replaced.
  EXPECT_EQ(League.AlternateRealityRatings[1][fresh].SparePercent1, 100);
  EXPECT_GE(League.AlternateRealityRatings[1][fresh].Games, 3);
}

TEST_F(AlternateRealityLoad, WithTheRuleOffTheStoredRecordsAreReadAndNothingIsBuilt) {
  LeagueRules.AlternateReality = 0;
  test::LoadTeamInto(2, 1);
  // Even fresh, with zero replay games, keeps its stored 77 and 5 here.
  for (int p : {fresh, played}) {
    EXPECT_EQ(League.AlternateRealityRatings[1][p].SparePercent1, 77) << p;
    EXPECT_EQ(League.AlternateRealityRatings[1][p].Games, 5) << p;
  }
}

}  // namespace
}  // namespace gv
