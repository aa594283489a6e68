/*
 * Fills stat lines and position texts in the global League, runs ComputePasserRating or
 * ClassifyPlayerRole, and checks what they leave in PlayerSummary. Neither call takes an argument:
 * each finds its player through the current slot, player index and stat set, so a test points
 * League at the player before calling. The rating follows the current set, while the season year
 * and the role come from the real-life line whichever set is current. Several tests therefore put
 * different numbers into the sets, so that a read from the wrong one changes the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/EraTable.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int kSlot = 2;
constexpr int kPlayer = 17;

// Returns a reference into League itself, so what a test writes through it is what the tested call
// reads. The set is the first index, then the slot, then the player.
PlayerSeasonStats& Line(int set) { return League.SlotPlayerStats[set][kSlot][kPlayer]; }

void PointAtPlayer(int set) {
  League.CurrentTeamSlot = kSlot;
  League.CurrentPlayerIndex = kPlayer;
  League.CurrentStatSet = set;
}

// Attempts, completions and yards narrow to 16 signed bits, touchdowns and interceptions to 8
// unsigned bits. A case must keep the last two within 0 to 255, or the stored line would differ
// from the one written in the table.
void SetPassing(PlayerSeasonStats& line, int attempts, int completions, int yards, int touchdowns, int interceptions) {
  line.PassAttempts = static_cast<int16_t>(attempts);
  line.PassCompletions = static_cast<int16_t>(completions);
  line.PassYards = static_cast<int16_t>(yards);
  line.PassTouchdowns = static_cast<uint8_t>(touchdowns);
  line.PassInterceptions = static_cast<uint8_t>(interceptions);
}

// ---- passer rating ----

struct RatingCase {
  const char* Label;
  const char* TeamType;
  int Attempts, Completions, Yards, Touchdowns, Interceptions;
  // Compared within 1e-9, so a pro value must be given already rounded to tenths, while a college
  // value is written as its unrounded quotient.
  double Expected;
};

class PasserRatingFormula : public ::testing::TestWithParam<RatingCase> {};

TEST_P(PasserRatingFormula, RatesTheLineOfTheCurrentSet) {
  const RatingCase& c = GetParam();
  League.SlotTeam[kSlot].TeamType = c.TeamType;
  // The real-life line differs, so a rating taken from the wrong set shows.
  SetPassing(Line(RealStatSet), 300, 150, 1500, 5, 20);
  // By the pro formula the real-life line would give 100 x (1 + 0.5 + 0.3333 + 0.7083) / 6,
  // rounded to 42.4, which no case here expects.
  SetPassing(Line(ReplayStatSet), c.Attempts, c.Completions, c.Yards, c.Touchdowns, c.Interceptions);
  PointAtPlayer(ReplayStatSet);

  ComputePasserRating();

  EXPECT_NEAR(PlayerSummary.PasserRating, c.Expected, 1e-9) << c.Label;
  EXPECT_EQ(PlayerSummary.ComputedStatValue, PlayerSummary.PasserRating) << c.Label;
  // Season offset 0 is no real season, so no era adjustment.
  EXPECT_EQ(PlayerSummary.EraPasserRating, PlayerSummary.PasserRating) << c.Label;
}

// The tests are named by index because GoogleTest accepts only letters, digits and underscores in
// a parameter name, and the labels contain blanks. The label appears in the failure message
// instead.
INSTANTIATE_TEST_SUITE_P(
    Lines, PasserRatingFormula,
    ::testing::Values(
        // a = 1.8333, b = 1.3333, c = 1.5417, d = 1.3333.
        RatingCase{"typical game", "P", 30, 20, 250, 2, 1, 100.7},
        // Every part at its limit of 2.375: the highest rating.
        RatingCase{"perfect game", "P", 10, 10, 158, 2, 0, 158.3},
        RatingCase{"parts above the limit stay at it", "P", 4, 4, 200, 4, 0, 158.3},
        RatingCase{"every part below zero rates 0", "P", 10, 1, 0, 0, 5, 0.0},
        RatingCase{"no attempts", "P", 0, 0, 0, 0, 0, 0.0},
        // 100 x (1.5 + 0 + 2.375 + 0.5) / 6 = 72.916...: tenths.
        RatingCase{"rounded to tenths", "P", 10, 6, 50, 0, 0, 72.9},
        // (8.4 x 250 + 330 x 2 + 100 x 20 - 200 x 1) / 30, not rounded.
        RatingCase{"college formula", "C", 30, 20, 250, 2, 1, 4560.0 / 30},
        RatingCase{"college formula keeps every decimal", "C", 15, 10, 100, 1, 0, 2170.0 / 15},
        RatingCase{"college passer without attempts", "C", 0, 0, 0, 0, 0, 0.0},
        RatingCase{"a draft team rates like a pro team", "D", 30, 20, 250, 2, 1, 100.7}),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return "Case" + std::to_string(info.index); });

struct SeasonCase {
  int Season;
  int EraGames;
  double Factor;
};

class PasserRatingSeason : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(PasserRatingSeason, AdjustsForShorterEras) {
  const SeasonCase& c = GetParam();
  League.SlotTeam[kSlot].TeamType = "P";
  // The season itself is the index here, not its offset, so the check keeps the write inside the
  // table.
  if (c.Season >= 0 && c.Season <= EraLastYear) Era.EraGamesPerSeason[1][c.Season] = c.EraGames;
  // The year is stored in one byte as years since 1850, so 1990 becomes 140. It goes on the
  // real-life line although the game line is the one being rated.
  Line(RealStatSet).SeasonYearOffset = static_cast<uint8_t>(c.Season - 1850);
  SetPassing(Line(GameStatSet), 30, 20, 250, 2, 1);
  PointAtPlayer(GameStatSet);

  ComputePasserRating();

  EXPECT_NEAR(PlayerSummary.PasserRating, 100.7, 1e-9);
  // The factor multiplies the rating after that was rounded to tenths, and the product is not
  // rounded again: 100.7 x 1.077 gives 108.4539 for 1990.
  EXPECT_NEAR(PlayerSummary.EraPasserRating, 100.7 * c.Factor, 1e-9) << c.Season;
}

// The factors fit 1 + 0.007 x (2001 - season), held at 1.3: 1959 gives 1.294, while 1958 would
// give 1.301 and stays at 1.3. For 1950, ten era games still bring the adjustment and nine do not;
// 1919 gets none even with twelve.
INSTANTIATE_TEST_SUITE_P(Seasons, PasserRatingSeason,
                         ::testing::Values(SeasonCase{2010, 16, 1.0}, SeasonCase{2000, 16, 1.007},
                                           SeasonCase{1990, 16, 1.077}, SeasonCase{1959, 12, 1.294},
                                           SeasonCase{1958, 12, 1.3}, SeasonCase{1950, 12, 1.3},
                                           SeasonCase{1950, 10, 1.3}, SeasonCase{1950, 9, 1.0},
                                           SeasonCase{1919, 12, 1.0}, SeasonCase{1920, 12, 1.3}));

// ---- role classification ----

struct RoleCase {
  const char* Offense;
  const char* Defense;
  const char* Kicking;
  int Rushes, Catches, Passes, Tackles, Interceptions;
  const char* Expected;
  // These stand after Expected with defaults, so that only the K-P rows have to name them.
  int ExtraPoints = 0, FieldGoals = 0, Punts = 0;
};

class PlayerRoles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(PlayerRoles, ClassesByPositionAndRealSeason) {
  const RoleCase& c = GetParam();
  PlayerIdentity& id = League.SlotPlayerIds[kSlot][kPlayer];
  id.OffensePosition = c.Offense;
  id.DefensePosition = c.Defense;
  id.SpecialTeamsPosition = c.Kicking;
  PlayerSeasonStats& real = Line(RealStatSet);
  real.RushAttempts = static_cast<int16_t>(c.Rushes);
  real.Receptions = static_cast<uint8_t>(c.Catches);
  real.PassAttempts = static_cast<int16_t>(c.Passes);
  real.Tackles = static_cast<uint8_t>(c.Tackles);
  real.Interceptions = static_cast<uint8_t>(c.Interceptions);
  real.ExtraPointsAttempted = static_cast<uint8_t>(c.ExtraPoints);
  real.FieldGoalsAttempted = static_cast<uint8_t>(c.FieldGoals);
  real.Punts = static_cast<uint8_t>(c.Punts);
  // The replay line is not the one the class is taken from.
  Line(ReplayStatSet).Tackles = 50;
  // If the replay line were read, its 50 tackles would turn the guard with two real tackles from
  // OL into DL.
  Line(ReplayStatSet).RushAttempts = 300;
  PointAtPlayer(ReplayStatSet);

  ClassifyPlayerRole();

  EXPECT_EQ(PlayerSummary.PlayerRoleClass, c.Expected)
      << "'" << c.Offense << "' / '" << c.Defense << "' / '" << c.Kicking << "'";
}

// Neighbouring rows sit on both sides of a limit, so changing a threshold should break one of
// them. With 20 extra points and 10 field goals tried, 60 punts still give K and 61 give P. Equal
// rushes and catches make an RB-WR an RB but an HB a WR.
INSTANTIATE_TEST_SUITE_P(
    Positions, PlayerRoles,
    ::testing::Values(
        // Two-way linemen go by where they made their plays.
        RoleCase{"G", "DT", "", 0, 0, 0, 6, 0, "DL"}, RoleCase{"G", "DT", "", 0, 0, 0, 2, 0, "OL"},
        RoleCase{"T", "LB", "", 0, 0, 0, 3, 2, "LB"}, RoleCase{"T", "LB", "", 0, 0, 0, 3, 1, "OL"},
        // Two-way skill players are dropped only with almost no touches.
        RoleCase{"RB", "CB", "", 2, 1, 0, 3, 0, "DB"}, RoleCase{"RB", "CB", "", 3, 2, 0, 3, 0, "RB"},
        RoleCase{"RB", "CB", "", 2, 1, 0, 2, 0, "RB"}, RoleCase{"QB-WR", "S", "", 0, 0, 0, 10, 0, "QB-RUN"},
        RoleCase{"TE-WR", "DE", "", 0, 0, 0, 2, 1, "DL"},
        // Quarterbacks.
        RoleCase{"QB", "", "", 20, 0, 150, 0, 0, "QB-RUN"}, RoleCase{"QB", "", "", 19, 0, 100, 0, 0, "QB"},
        RoleCase{"QB", "", "", 30, 0, 400, 0, 0, "QB"}, RoleCase{"QB-RB", "", "", 50, 0, 100, 0, 0, "RB"},
        RoleCase{"QB-RB", "", "", 30, 0, 100, 0, 0, "QB-RUN"}, RoleCase{"QB-RB", "", "", 20, 0, 100, 0, 0, "QB"},
        // Backs and receivers.
        RoleCase{"RB", "", "", 0, 40, 0, 0, 0, "RB"}, RoleCase{"WR", "", "", 0, 0, 0, 0, 0, "WR"},
        RoleCase{"TE", "", "", 0, 0, 0, 0, 0, "WR"}, RoleCase{"TE-WR", "", "", 0, 0, 0, 0, 0, "WR"},
        RoleCase{"RB-WR", "", "", 10, 10, 0, 0, 0, "RB"}, RoleCase{"RB-WR", "", "", 5, 10, 0, 0, 0, "WR"},
        RoleCase{"HB", "", "", 10, 10, 0, 0, 0, "WR"}, RoleCase{"HB", "", "", 10, 5, 0, 0, 0, "RB"},
        RoleCase{"C", "", "", 0, 0, 0, 0, 0, "OL"}, RoleCase{"QB ", "", "", 0, 0, 0, 0, 0, "QB"},
        // Defenders.
        RoleCase{"", "DE", "", 0, 0, 0, 0, 0, "DL"}, RoleCase{"", "DL", "", 0, 0, 0, 0, 0, "DL"},
        RoleCase{"", "DE-LB", "", 0, 0, 0, 0, 0, "LB"}, RoleCase{"", "ILB", "", 0, 0, 0, 0, 0, "LB"},
        RoleCase{"", "OLB", "", 0, 0, 0, 0, 0, "LB"}, RoleCase{"", "CB", "", 0, 0, 0, 0, 0, "DB"},
        RoleCase{"", "NT", "", 0, 0, 0, 0, 0, "DB"},
        // Kickers and the rest.
        RoleCase{"", "", "P", 0, 0, 0, 0, 0, "P"}, RoleCase{"", "", "K", 0, 0, 0, 0, 0, "K"},
        RoleCase{"", "", "K-P", 0, 0, 0, 0, 0, "K", 20, 10, 60}, RoleCase{"", "", "K-P", 0, 0, 0, 0, 0, "P", 20, 10, 61},
        RoleCase{"", "", "KR", 0, 0, 0, 0, 0, "GENERIC"}, RoleCase{"", "", "", 0, 0, 0, 0, 0, "GENERIC"}),
    [](const ::testing::TestParamInfo<RoleCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace gv
