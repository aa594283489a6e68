/*
 * Checks how a player's usage targets and coach flags are worked out from his season line,
 * position and ratings. One fixture places a single player on the plan team and makes him the
 * current player, because SetPlayerUsageTargets and SetPlayerCoachSettings take no arguments and
 * find him through the shared League state. A test adds him with a position, fills his statistics
 * and ratings, makes the call, then reads the result from his ratings or his usage record. The
 * position must be in place before the call, since the rules branch on it. Tables of cases probe
 * both sides of the limits.
 */
#include <gtest/gtest.h>

#include <string>

#include "roster/PlanTeamFixture.h"
#include "league/PlayerCoachSettings.h"

namespace gv {
namespace {

constexpr int kPlayer = 12;

class PlayerCoachSettings : public test::PlanTeamTest {
 protected:
  // The base SetUp runs first and prepares the plan team; the index set after it has to be the
  // same kPlayer that the accessors below use, or the calls would work on one player and the
  // checks read another.
  void SetUp() override {
    PlanTeamTest::SetUp();
    League.CurrentPlayerIndex = kPlayer;
    // This season length is what the 12.8-game limit in the always-active test is taken from;
    // another number here would move the line between its 12-game and 13-game cases.
    Era.EraGamesPerSeason[1][1990] = 16;
  }
  static PlayerSeasonStats& Real() { return League.SlotPlayerStats[1][test::kPlanSlot][kPlayer]; }
  static PlayerRatings& Rating() { return Ratings(kPlayer); }
  static PlayerUsage& Usage() { return League.SlotPlayerUsage[test::kPlanSlot][kPlayer]; }
  // The returned season line is the live one in League, so a test can go on filling it after the
  // player has been added.
  static PlayerSeasonStats& Add(const std::string& offense, const std::string& defense = "") {
    return AddPlayer(kPlayer, offense, defense);
  }
};

// ---- usage targets -----------------------------------------------------------------------

struct TargetCase {
  const char* Name;
  const char* Type;
  const char* Position;
  // The real season that goes in; the line after it holds the totals and per-game numbers expected
  // to come out.
  int Games, Rushes, RushYards, Catches, Passes;
  int RushTarget, RushPerGame, CatchTarget, CatchPerGame;
};

class UsageTargets : public PlayerCoachSettings, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(UsageTargets, FollowTheRealSeason) {
  const TargetCase& c = GetParam();
  Team().TeamType = c.Type;
  PlayerSeasonStats& real = Add(c.Position);
  real.Games = static_cast<uint8_t>(c.Games);
  real.RushAttempts = static_cast<int16_t>(c.Rushes);
  real.RushYards = static_cast<int16_t>(c.RushYards);
  real.Receptions = static_cast<uint8_t>(c.Catches);
  real.PassAttempts = static_cast<int16_t>(c.Passes);
  // Team type, position and statistics must all be stored by now, because the targets are computed
  // from them in this one call.
  SetPlayerUsageTargets();
  EXPECT_EQ(Rating().RushAttemptsBase, c.RushTarget);
  EXPECT_EQ(Rating().RushAttemptsPerGame, c.RushPerGame);
  EXPECT_EQ(Rating().ReceptionsBase, c.CatchTarget);
  EXPECT_EQ(Rating().ReceptionsPerGame, c.CatchPerGame);
  // Pass attempts are carried over unchanged: the college quarterback whose 100 rushes shrink to
  // 20 still has his 300 passes.
  EXPECT_EQ(Rating().PassAttemptsBase, c.Passes);
  EXPECT_EQ(Rating().UsageRateMarker, 22);
}

// Per-game numbers are the target divided by the games, with a half rounded up: 5 rushes in 10
// games give 1, and 45 catches in 10 games give 5. Yards a carry divide by one more than the
// rushes, so 400 yards on 99 rushes is exactly 4 and keeps all 99, while 50 yards on 100 leaves 5.
// The cut applies to the college quarterback; the professional one and the college runner keep
// 100.
INSTANTIATE_TEST_SUITE_P(
    Players, UsageTargets,
    ::testing::Values(
        // 150 yards on 100 rushes: 1.49 a carry keeps a fifth of the rushes.
        TargetCase{"CollegeScramblingQuarterback", "C", "QB", 10, 100, 150, 0, 300, 20, 2, 0, 0},
        TargetCase{"ProQuarterbackKeepsHisRushes", "P", "QB", 10, 100, 150, 0, 300, 100, 10, 0, 0},
        TargetCase{"CollegeQuarterbackUnderAYard", "C", "QB", 10, 100, 50, 0, 0, 5, 1, 0, 0},
        TargetCase{"CollegeQuarterbackAtFourAYard", "C", "QB", 10, 99, 400, 0, 0, 99, 10, 0, 0},
        TargetCase{"CollegeRunnerKeepsHisRushes", "C", "RB", 10, 100, 150, 0, 0, 100, 10, 0, 0},
        TargetCase{"NoGamesCountsAsOne", "P", "WR", 0, 3, 10, 45, 0, 3, 3, 45, 45},
        TargetCase{"HalfAGameRoundsUp", "P", "WR", 10, 0, 0, 45, 0, 0, 0, 45, 5}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- coach settings ----------------------------------------------------------------------

TEST_F(PlayerCoachSettings, MarkerAndFixedSettingsForEveryPlayer) {
  Add("", "");  // no position at all
  // These start at the opposite of what is expected, so the zeros checked below prove that the
  // call cleared them.
  Usage().OnlyPlayInEmergencies = 1;
  Usage().OffenseSlotFlags.Fill(1);
  Usage().DefenseSlotFlags.Fill(1);
  SetPlayerCoachSettings();
  // The marker is checked in the encoded record, so a change of the record layout that moves this
  // byte fails here too.
  const auto b = EncodeRecord(Usage());
  EXPECT_EQ(b[99], 77);
  EXPECT_EQ(Usage().RestWhenTired, 1);
  EXPECT_EQ(Usage().OnlyPlayInEmergencies, 0);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Usage().OffenseSlotFlags[i], 0);
    EXPECT_EQ(Usage().DefenseSlotFlags[i], 0);
  }
  EXPECT_EQ(Usage().LimitAutoBlitzing, 0);  // no defensive position
}

// Three ratings go in; the spy level and the two limits come out.
struct DefenderCase {
  const char* Position;
  int RunDefense, PassDefense, PassRush;
  int Spy, LimitBlitz, LimitCoverage;
};

// For the linebackers run defense 3, 2 and 1 gives spy level 2, 1 and 0, and 9 stops at 3; an end
// with run defense 3 gets 0. Blitzing is limited in the cases without any pass rush. Coverage is
// limited when the rush is well ahead of pass defense: 3 against 1 and 5 against 2 set it, 3
// against 2 does not.
TEST_F(PlayerCoachSettings, DefendersGetSpyLevelAndLimitsFromTheirRatings) {
  const DefenderCase cases[] = {
      {"LB", 3, 1, 0, 2, 1, 0},  {"LB", 2, 1, 1, 1, 0, 0},  {"OLB", 9, 0, 0, 3, 1, 0}, {"ILB", 1, 1, 0, 0, 1, 0},
      {"DE-LB", 4, 3, 1, 0, 0, 0}, {"DE", 3, 1, 0, 0, 1, 0}, {"CB", 1, 1, 3, 0, 0, 1}, {"S", 1, 2, 3, 0, 0, 0},
      {"DT", 1, 2, 5, 0, 0, 1},
  };
  for (const DefenderCase& c : cases) {
    Add("", c.Position);
    Rating().RunDefense = static_cast<uint8_t>(c.RunDefense);
    Rating().PassDefense = static_cast<uint8_t>(c.PassDefense);
    Rating().PassRush = static_cast<uint8_t>(c.PassRush);
    SetPlayerCoachSettings();
    const std::string label = std::string(c.Position) + " " + std::to_string(c.RunDefense) + "/" +
                              std::to_string(c.PassDefense) + "/" + std::to_string(c.PassRush);
    EXPECT_EQ(Usage().QbSpy, c.Spy) << label;
    EXPECT_EQ(Usage().LimitAutoBlitzing, c.LimitBlitz) << label;
    EXPECT_EQ(Usage().LimitUseInCoverage, c.LimitCoverage) << label;
    // With a defensive position and no offensive one, the defensive slots are switched on and the
    // offensive slots stay off.
    EXPECT_EQ(Usage().DefenseSlotFlags[3], 1) << label;
    EXPECT_EQ(Usage().OffenseSlotFlags[3], 0) << label;
  }
}

// One valid side protects the pair: a defensive 1 keeps the offensive 5 beside it, and an
// offensive 2 keeps the defensive 9. With 5 and 3 neither is a side, so both become 0.
TEST_F(PlayerCoachSettings, PreferredSidesAreClearedOnlyWhenNeitherNamesASide) {
  struct Case {
    int Offense, Defense, OffenseAfter, DefenseAfter;
  };
  for (const Case& c : {Case{5, 1, 5, 1}, Case{5, 3, 0, 0}, Case{2, 9, 2, 9}, Case{0, 0, 0, 0}, Case{3, 0, 0, 0}}) {
    Add("WR");
    Usage().OffensePreferredSide = static_cast<uint8_t>(c.Offense);
    Usage().DefensePreferredSide = static_cast<uint8_t>(c.Defense);
    SetPlayerCoachSettings();
    EXPECT_EQ(Usage().OffensePreferredSide, c.OffenseAfter) << c.Offense << "/" << c.Defense;
    EXPECT_EQ(Usage().DefensePreferredSide, c.DefenseAfter) << c.Offense << "/" << c.Defense;
  }
}

// One reason is enough. The limits are inclusive: 50 passes, 50 rushes, 30 catches, or a 5 in
// overall defense or run blocking.
TEST_F(PlayerCoachSettings, AlwaysActiveWhenHealthyForARegularOrAMainContributor) {
  struct Case {
    const char* Name;
    int Games, Passes, Rushes, Catches, Overall, RunBlocking, Active;
  };
  // 0.8 of the era's 16 games is 12.8.
  const Case cases[] = {
      {"13 games", 13, 0, 0, 0, 0, 0, 1}, {"12 games", 12, 0, 0, 0, 0, 0, 0}, {"50 passes", 1, 50, 0, 0, 0, 0, 1},
      {"49 passes", 1, 49, 0, 0, 0, 0, 0}, {"50 rushes", 1, 0, 50, 0, 0, 0, 1}, {"30 catches", 1, 0, 0, 30, 0, 0, 1},
      {"29 catches", 1, 0, 0, 29, 0, 0, 0}, {"defence 5", 1, 0, 0, 0, 5, 0, 1}, {"blocking 5", 1, 0, 0, 0, 0, 5, 1},
      {"blocking 4", 1, 0, 0, 0, 0, 4, 0},
  };
  for (const Case& c : cases) {
    // The same player serves every round, so each input is written again, zeros included; a value
    // left from the case before could set the flag by itself.
    PlayerSeasonStats& real = Add("RB");
    real.Games = static_cast<uint8_t>(c.Games);
    real.PassAttempts = static_cast<int16_t>(c.Passes);
    real.RushAttempts = static_cast<int16_t>(c.Rushes);
    real.Receptions = static_cast<uint8_t>(c.Catches);
    Rating().OverallDefense = static_cast<uint8_t>(c.Overall);
    Rating().RunBlocking = static_cast<uint8_t>(c.RunBlocking);
    SetPlayerCoachSettings();
    EXPECT_EQ(Usage().FullSeasonFlag, c.Active) << c.Name;
  }
}

struct BackCase {
  const char* Name;
  const char* Position;
  int Year, Rating, Catches, CatchYards, Rushes;
  int SplitWide, PassBlock;
};

class BackSettings : public PlayerCoachSettings, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackSettings, SplitWideAndPassBlockFollowCatchingAndEra) {
  const BackCase& c = GetParam();
  PlayerSeasonStats& real = Add(c.Position);
  // The season is stored as years since 1850 in one byte, so 1975 becomes 125.
  real.SeasonYearOffset = static_cast<uint8_t>(c.Year - 1850);
  real.Receptions = static_cast<uint8_t>(c.Catches);
  real.ReceivingYards = static_cast<int16_t>(c.CatchYards);
  real.RushAttempts = static_cast<int16_t>(c.Rushes);
  Rating().ReceivingRating = static_cast<uint8_t>(c.Rating);
  // Starting from 3 lets the tight end cases, which expect 0 and 0, show that old values are
  // cleared.
  Usage().RbTeSplitWide = 3;
  Usage().RbTePassBlock = 3;
  SetPlayerCoachSettings();
  EXPECT_EQ(Usage().RbTeSplitWide, c.SplitWide);
  EXPECT_EQ(Usage().RbTePassBlock, c.PassBlock);
}

// The same catcher gets level 2 in 2005, 1 in 1985 and 0 in 1975. A good rating alone or long
// catches alone give level 1. Pass blocking is 2 for a catching rating of 1 and drops to 1 from a
// rating of 3. A halfback with 20 catches counts as a back with 100 rushes but as a tight end with
// 20, and then both settings are 0.
INSTANTIATE_TEST_SUITE_P(
    Backs, BackSettings,
    ::testing::Values(
        // Rating 8 and 10 yards a catch: level 2, one less before 2000 and before 1980.
        BackCase{"Back1975", "RB", 1975, 8, 20, 202, 100, 0, 1}, BackCase{"Back1985", "RB", 1985, 8, 20, 202, 100, 1, 1},
        BackCase{"Back2005", "RB", 2005, 8, 20, 202, 100, 2, 1}, BackCase{"Back1955", "RB", 1955, 9, 20, 302, 100, 0, 1},
        BackCase{"Receiver2005", "RB-WR", 2005, 6, 20, 302, 100, 3, 1},
        BackCase{"PoorCatcher", "RB", 2005, 1, 10, 51, 100, 0, 2},
        BackCase{"LongCatchesOnly", "RB", 2005, 1, 10, 102, 100, 1, 2},
        BackCase{"RatedCatcherOnly", "RB-RB", 2005, 7, 10, 51, 100, 1, 1},
        BackCase{"DeepCatcherRatedThree", "RB", 2005, 3, 10, 111, 100, 1, 1},
        BackCase{"RunningHalfback", "HB", 2005, 8, 20, 202, 100, 2, 1},
        BackCase{"CatchingHalfbackIsATightEnd", "HB", 2005, 8, 20, 202, 20, 0, 0},
        BackCase{"TightEnd", "TE", 2005, 8, 20, 202, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gv
