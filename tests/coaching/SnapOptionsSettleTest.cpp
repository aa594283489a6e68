/*
 * Checks that SettleSnapOptions brings the snap options in Game to a settled form and works out
 * where each slot stands across the field. The fixture fills the shared Game, LeagueRules and
 * League state first; each test then picks the sides and a formation table, settles, and reads the
 * results back from Game.
 */
#include <gtest/gtest.h>

#include <string>

#include "coaching/SnapOptionsSettle.h"
#include "engine/GameState.h"
#include "engine/HashMark.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "support/FormationLookup.h"

namespace gv {
namespace {

using test::OffenseTableWith;

class SettleSnapOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.PlayboxState = "OFFENSE";
    Game.BallHash = "M";
    Game.StrongSide = "R";
    LeagueRules.Hashmarks = 1;
    // Later than 1931, so a ball spotted at R+ is expected to settle to R.
    LeagueRules.RulesYear = 1960;
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      // Sides, formations and slots count from 1, and each slot holds its own number, so both
      // sides start with the same full lineups.
      for (int f = 1; f <= OffenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.OffenseLineups[side][f][s] = static_cast<uint8_t>(s);
    }
  }
  static std::string Place(int slot) { return LateralPosition(Game.SlotAcrossField[slot]); }
};

TEST_F(SettleSnapOptionsTest, TheCallsAreWrittenInTheirSettledForm) {
  Game.OffensePlayCall = "PUSH";
  Game.ShotgunFormation = "Y";
  Game.PistolFormation = 1;
  Game.BackfieldSet = 3;
  Game.BallHash = "R+";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = OffenseTableWith(2, 2, 1);
  SettleSnapOptions();
  EXPECT_EQ(Game.ShotgunFormation, "N");
  EXPECT_EQ(Game.PistolFormation, 0);
  EXPECT_EQ(Game.BackfieldSet, 0);
  EXPECT_EQ(Game.BallHash, "R") << "beyond the hash only under the rules of 1931 and earlier";
  // Settling twice changes nothing more.
  SettleSnapOptions();
  EXPECT_EQ(Game.BallHash, "R");
  // The hash still stands at R here, so the M expected next shows that a kickoff recentres the
  // ball.
  Game.PlayboxState = "KICKOFF";
  SettleSnapOptions();
  EXPECT_EQ(Game.BallHash, "M");
  for (int s = 1; s <= 11; ++s) EXPECT_EQ(Game.SlotAcrossField[s], 0) << "kicks leave every slot in the middle";
}

// One receiver at X 13.6 stands beyond the offence's left hash, the split backs at X 3 and -3
// on the left and right hashes; for either side, since each side's left is its own.
TEST_F(SettleSnapOptionsTest, SlotPlacesComeFromTheAlignment) {
  const int table = OffenseTableWith(2, 1, 2);
  // Stops the test at once if the lookup gives 0, before that number is used as a formation.
  ASSERT_NE(table, 0);
  for (int side = 1; side <= 2; ++side) {
    Game.OffenseSide = static_cast<uint16_t>(side);
    // Gives the other side: 2 for side 1 and 1 for side 2.
    Game.DefenseSide = static_cast<uint16_t>(3 - side);
    Game.OffenseFormation = table;
    SettleSnapOptions();
    EXPECT_EQ(Place(3), "L+") << "side " << side;
    EXPECT_EQ(Place(1), "L") << "side " << side;
    EXPECT_EQ(Place(2), "R") << "side " << side;
    EXPECT_EQ(Place(6), "M") << "side " << side;
  }
}

}  // namespace
}  // namespace gv
