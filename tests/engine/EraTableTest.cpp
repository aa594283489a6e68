/*
 * Checks the in-memory table of league season averages in two layers: the built-in rows that list
 * the source figures, and the Era arrays that a load derives from them by rounding, filling gaps
 * and extending years. The EraTableTest cases read and sometimes overwrite the one global Era, so
 * their fixture reloads it first, and several of them prove that a reload undoes earlier writes.
 * The EraRows cases need no load, because they read the rows directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class EraTableTest : public ::testing::Test {
 protected:
  // Era outlives each test and some tests write to it, so the load here is what gives every test
  // the same starting table.
  void SetUp() override { LoadLeagueEraTable(); }
};

TEST_F(EraTableTest, CheckValuesOfTheDerivedColumns) {
  // plays < 0: not checked.
  struct Case { long league; long year; int32_t scaled; double plays; };
  // The expected plays agree with rushes, passes and rounded sacks over games. For 2025 that is
  // (456 + 545 + 40) / 17 = 61.2353, where 40 is 7.4 percent of 545. In 1987 league 2 holds (471 +
  // 482 + 42) / 12 = 82.9167, while league 1 holds 62 for the same season.
  const Case cases[] = {
      {1, 1932, 9, 45.6667}, {1, 2025, 46, 61.2353}, {1, 1982, 22, -1}, {2, 1982, 22, -1},
      {2, 1960, 35, 66.1429}, {1, 1987, 49, 62.0},   {2, 1987, 49, 82.9167},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Era.EraCompletionsPerGameScaled[c.league][c.year], c.scaled) << c.league << " " << c.year;
    if (c.plays >= 0) {
      EXPECT_NEAR(Era.EraPlaysPerGame[c.league][c.year], c.plays, 5e-5) << c.league << " " << c.year;
    }
  }
}

TEST_F(EraTableTest, NineteenNineteenCompoundsTheEarlyFactor) {
  // The 1932 average of 3.3 grows by 7 percent for each of the thirteen years back to 1919: 3.3 x
  // 1.07^13 = 7.9525.
  EXPECT_NEAR(Era.EraAverageA[1][1919], 7.9525, 5e-5);
  EXPECT_EQ(Era.EraPassAttempts[1][1919], 54);
  // Rounded at each of the thirteen steps, not once at the end.
  const int32_t steps[] = {122, 114, 107, 100, 93, 87, 81, 76, 71, 66, 62, 58, 54};
  // Index 0 is 1931 and index 12 is 1919, each the next year's count divided by 1.07 and rounded:
  // 131 gives 122, then 114, then 107. The 1919 value alone cannot prove the stepwise rounding,
  // since 54 comes out either way. 1925 can: unrounded steps would give 81.58, hence 82, not 81.
  for (int k = 0; k < 13; ++k) EXPECT_EQ(Era.EraPassAttempts[1][1931 - k], steps[k]) << 1931 - k;
  EXPECT_EQ(Era.EraGamesPerSeason[1][1919], 12);
}

TEST_F(EraTableTest, BackwardFillTakesTheFirstFigureAfterARunOfZeros) {
  // League 1 has no sack figure in its rows until 1949, so that season's 9.2 is carried back over
  // every earlier year, including those before the first row of 1932.
  for (long y = 1919; y <= 1948; ++y) EXPECT_DOUBLE_EQ(Era.EraSackPercent[1][y], 9.2) << y;
  for (long y = 1919; y <= 1939; ++y) EXPECT_DOUBLE_EQ(Era.EraPuntAverage[1][y], 40) << y;
  for (long y = 1919; y <= 1937; ++y) EXPECT_DOUBLE_EQ(Era.EraFieldGoalPercent[1][y], 0.4) << y;
  // A lone missing return average takes the next season's.
  EXPECT_DOUBLE_EQ(Era.EraPuntReturnAverage[1][1933], Era.EraPuntReturnAverage[1][1934]);
  // Both return averages are missing in isolated seasons, so the fill must also work in the middle
  // of the table and not just at its start.
  EXPECT_DOUBLE_EQ(Era.EraKickoffReturnAverage[1][1943], Era.EraKickoffReturnAverage[1][1944]);
}

TEST_F(EraTableTest, LaterYearsCarryTheLastSeason) {
  // The last row is 2025. Its attempts are stored as whole numbers, so 456.3 rushes become 456,
  // while averages and percentages keep their decimals.
  for (long league : {1L, 2L}) {
    EXPECT_EQ(Era.EraGamesPerSeason[league][2030], 17);
    EXPECT_DOUBLE_EQ(Era.EraAverageA[league][2030], 4.4);
    EXPECT_EQ(Era.EraRushAttempts[league][2030], 456);
    EXPECT_EQ(Era.EraPassAttempts[league][2030], 545);
    EXPECT_DOUBLE_EQ(Era.EraFieldGoalPercent[league][2030], 0.856);
    EXPECT_EQ(Era.EraCompletionsPerGameScaled[league][2030], 46);
    EXPECT_NEAR(Era.EraPlaysPerGame[league][2030], 61.2353, 5e-5);
  }
  // The carried years end at a different point for each league: 2300 is the last filled year of
  // league 1 and 2100 that of league 2. The year after each reads zero.
  EXPECT_EQ(Era.EraGamesPerSeason[1][2300], 17);
  EXPECT_EQ(Era.EraGamesPerSeason[1][2301], 0);
  EXPECT_EQ(Era.EraGamesPerSeason[2][2100], 17);
  EXPECT_EQ(Era.EraGamesPerSeason[2][2101], 0);
}

TEST_F(EraTableTest, YearsBeforeTheTableAndLeagueTwoAfterItReadZero) {
  for (long league : {1L, 2L}) {
    // 1918 is the year just before the first filled one, so it catches a backward fill that runs
    // one step too far.
    for (long year : {1918L, 1900L, 0L}) {
      EXPECT_EQ(Era.EraGamesPerSeason[league][year], 0);
      EXPECT_EQ(Era.EraPassAttempts[league][year], 0);
      EXPECT_EQ(Era.EraRushAttempts[league][year], 0);
      EXPECT_EQ(Era.EraAverageA[league][year], 0);
      EXPECT_EQ(Era.EraSackPercent[league][year], 0);
      EXPECT_EQ(Era.EraCompletionsPerGameScaled[league][year], 0);
      EXPECT_EQ(Era.EraPlaysPerGame[league][year], 0);
    }
  }
  EXPECT_EQ(Era.EraAverageA[2][2101], 0);
  EXPECT_EQ(Era.EraPlaysPerGame[2][2101], 0);
}

TEST_F(EraTableTest, LeagueTwoIn2021HasOnlyItsGames) {
  EXPECT_EQ(Era.EraGamesPerSeason[2][2021], 17);
  // Pointers let one loop cover all the real-valued arrays. A new real-valued array has to be
  // added here by hand to be checked.
  const EraRealTable* reals[] = {&Era.EraAverageA, &Era.EraCompletionPercent, &Era.EraInterceptionPercent,
                                 &Era.EraYardsPerCompletion, &Era.EraSackPercent, &Era.EraPuntReturnAverage,
                                 &Era.EraKickoffReturnAverage, &Era.EraPuntAverage, &Era.EraFieldGoalPercent,
                                 &Era.EraPlaysPerGame};
  for (const EraRealTable* t : reals) EXPECT_EQ((*t)[2][2021], 0);
  EXPECT_EQ(Era.EraRushAttempts[2][2021], 0);
  EXPECT_EQ(Era.EraPassAttempts[2][2021], 0);
  EXPECT_EQ(Era.EraCompletionsPerGameScaled[2][2021], 0);
  // League 1 of 2021 keeps its row.
  EXPECT_EQ(Era.EraRushAttempts[1][2021], 453);
  EXPECT_EQ(Era.EraPassAttempts[1][2021], 585);
}

TEST_F(EraTableTest, LeagueTwoKeepsItsOwnSeasonsAndCopiesTheRest) {
  EXPECT_EQ(Era.EraGamesPerSeason[2][1946], 14);
  EXPECT_DOUBLE_EQ(Era.EraCompletionPercent[2][1946], 48.4);
  // The league 2 rows of 1946 to 1949 hold no sack figure either, but their gap is filled with 8,
  // not with the 9.2 that league 1 gets for the same years.
  EXPECT_DOUBLE_EQ(Era.EraSackPercent[2][1946], 8);
  EXPECT_DOUBLE_EQ(Era.EraSackPercent[2][1949], 8);
  EXPECT_DOUBLE_EQ(Era.EraSackPercent[1][1946], 9.2);
  EXPECT_DOUBLE_EQ(Era.EraAverageA[2][1960], 3.2);
  // 1950, 1959 and 1970 border the spans where league 2 has its own rows, so a copy that starts or
  // stops a year off shows up here. 1919 and 2100 are the ends of the copied range.
  for (long y : {1950L, 1959L, 1970L, 1919L, 2100L}) {
    EXPECT_EQ(Era.EraGamesPerSeason[2][y], Era.EraGamesPerSeason[1][y]) << y;
    EXPECT_EQ(Era.EraAverageA[2][y], Era.EraAverageA[1][y]) << y;
    EXPECT_EQ(Era.EraPassAttempts[2][y], Era.EraPassAttempts[1][y]) << y;
    EXPECT_EQ(Era.EraFieldGoalPercent[2][y], Era.EraFieldGoalPercent[1][y]) << y;
  }
}

TEST_F(EraTableTest, BuildingAgainGivesTheSameTable) {
  Era.EraCompletionsPerGameScaled[1][1990] = 40;
  // No row or fill reaches 1800, so only clearing the cell can remove this value. Recomputing the
  // filled years would leave it in place.
  Era.EraAverageA[1][1800] = 5;
  LoadLeagueEraTable();
  EXPECT_NE(Era.EraCompletionsPerGameScaled[1][1990], 40);
  EXPECT_EQ(Era.EraAverageA[1][1800], 0);
  EXPECT_EQ(Era.EraCompletionsPerGameScaled[1][1932], 9);
}

// The table is made once and copied in at every load, over whatever the cells hold then: a
// cell written anywhere since (any array, any league, any year) must not outlive the load.
TEST_F(EraTableTest, ALoadOverAWrittenTableGivesTheFirstLoadsTable) {
  // Pointers to members let the same loops address an array in both the live table and the saved
  // copy.
  const std::vector<EraWholeTable EraTableState::*> wholeArrays = {
      &EraTableState::EraGamesPerSeason, &EraTableState::EraRushAttempts, &EraTableState::EraPassAttempts,
      &EraTableState::EraCompletionsPerGameScaled};
  const std::vector<EraRealTable EraTableState::*> realArrays = {
      &EraTableState::EraAverageA,          &EraTableState::EraCompletionPercent,
      &EraTableState::EraInterceptionPercent, &EraTableState::EraYardsPerCompletion,
      &EraTableState::EraSackPercent,       &EraTableState::EraPuntReturnAverage,
      &EraTableState::EraKickoffReturnAverage, &EraTableState::EraPuntAverage,
      &EraTableState::EraFieldGoalPercent,  &EraTableState::EraPlaysPerGame};
  struct Cell {
    long league;
    long year;
  };
  // The cells include the unused league 0, years on both sides of the filled ranges and the last
  // year of the array, so a load that restores only the filled part fails.
  const Cell written[] = {{0, 0}, {0, 1950}, {1, 0}, {1, 1899}, {1, 1919}, {1, 2025},
                          {1, 2300}, {1, 2301}, {2, 1900}, {2, 2100}, {2, 2101}, {2, EraLastYear}};

  // The fixture has just loaded the table, so this copy is the reference. It must be taken before
  // the writes below.
  const auto first = std::make_unique<EraTableState>(Era);
  for (const Cell& c : written) {
    for (const auto array : wholeArrays) (Era.*array)[c.league][c.year] = 99;
    // -0.0 equals zero, but a cleared cell holds +0.0.
    for (const auto array : realArrays) (Era.*array)[c.league][c.year] = c.year % 2 == 0 ? -0.0 : 99.5;
  }
  LoadLeagueEraTable();
  for (long league = EraFirstLeague; league <= EraLastLeague; ++league) {
    for (long y = 0; y <= EraLastYear; ++y) {
      for (const auto array : wholeArrays)
        ASSERT_EQ((Era.*array)[league][y], ((*first).*array)[league][y]) << league << " " << y;
      for (const auto array : realArrays) {
        // The equality check alone would accept a leftover -0.0 in a cleared cell, so the sign bit
        // is compared as well.
        const double now = (Era.*array)[league][y], was = ((*first).*array)[league][y];
        ASSERT_EQ(now, was) << league << " " << y;
        ASSERT_EQ(std::signbit(now), std::signbit(was)) << league << " " << y;
      }
    }
  }
}

// A load copies, row by row, only the years reached on either side since the last copy: rows
// reached whole (a fill, a range-for), a table given back as new, and a table built anew must
// all come out as the first load's table, cell for cell.
TEST_F(EraTableTest, ALoadGivesTheFirstLoadsTableWhicheverWayTheRowsWereReached) {
  const auto first = std::make_unique<EraTableState>(Era);
  // Compares only three arrays, which are the ones the cases below change. A case that touches
  // another array needs that array added here, or its change goes unseen.
  auto sameAsFirst = [&] {
    const EraTableState& now = Era;
    for (long league = EraFirstLeague; league <= EraLastLeague; ++league)
      for (long y = 0; y <= EraLastYear; ++y)
        if (now.EraGamesPerSeason[league][y] != first->EraGamesPerSeason[league][y] ||
            now.EraPlaysPerGame[league][y] != first->EraPlaysPerGame[league][y] ||
            std::signbit(now.EraAverageA[league][y]) != std::signbit(first->EraAverageA[league][y]) ||
            now.EraAverageA[league][y] != first->EraAverageA[league][y])
          return false;
    return true;
  };
  struct Case {
    const char* name;
    void (*change)();
  };
  // The lambdas capture nothing, which lets them convert to plain function pointers; they reach
  // Era because it is global.
  const Case cases[] = {
      {"rows filled", [] { for (long l = EraFirstLeague; l <= EraLastLeague; ++l) Era.EraAverageA[l].Fill(-0.0); }},
      {"a range-for over a row", [] { for (int32_t& g : Era.EraGamesPerSeason[0]) g = 12; }},
      {"the table given back as new", [] { Era = EraTableState{}; }},
      {"the table given back as new, then one cell written",
       [] {
         // Replacing the whole table and then writing one cell combines both kinds of change, so
         // the load must not settle for restoring that cell alone.
         Era = EraTableState{};
         Era.EraPlaysPerGame[2][EraLastYear] = 1;
       }},
  };
  for (const Case& c : cases) {
    c.change();
    // Guards against an empty pass: if the change were invisible to the comparison, the check
    // after the load would succeed without proving anything.
    ASSERT_FALSE(sameAsFirst()) << c.name << ": the check does not see the change";
    LoadLeagueEraTable();
    EXPECT_TRUE(sameAsFirst()) << c.name;
  }
}

TEST_F(EraTableTest, LookupsStayInsideTheTable) {
  EXPECT_DOUBLE_EQ(EraValue(Era.EraAverageA, 0, 2025), 4.4);  // league 0 counts as 1
  EXPECT_EQ(EraValue(Era.EraGamesPerSeason, 2, 1946), 14);
  // A league outside the table, or a year below or beyond it, yields zero instead of indexing past
  // the arrays. Only league 0 is redirected.
  EXPECT_EQ(EraValue(Era.EraAverageA, 3, 2025), 0);
  EXPECT_EQ(EraValue(Era.EraAverageA, -1, 2025), 0);
  EXPECT_EQ(EraValue(Era.EraAverageA, 1, -5), 0);
  EXPECT_EQ(EraValue(Era.EraPassAttempts, 1, 2501), 0);
  EXPECT_EQ(EraValue(Era.EraPassAttempts, 1, 100000), 0);
}

TEST_F(EraTableTest, BuildWritesNoFile) {
  // The fixture's load has already run, so an empty drive folder shows that building the table
  // left nothing on disk.
  EXPECT_TRUE(std::filesystem::is_empty(test::DriveC()));
}

// The built-in rows: one per league and season as listed, with 0 in exactly the cells whose
// figure the league did not keep.
TEST(EraRows, OneRowPerLeagueSeasonWithZeroOnlyWhereNoFigureWasKept) {
  const auto rows = BuiltInEraRows();
  // 94 NFL seasons, 4 of the AAFC and 10 of the AFL make 108. With the uniqueness and year range
  // checks below, this count also proves that no season is missing.
  ASSERT_EQ(rows.size(), 108u);
  std::set<std::pair<std::string, int>> seen;
  int previousYear = 0;
  for (const BuiltInEraRow& r : rows) {
    const std::string code = r.Code;
    EXPECT_TRUE(seen.insert({code, r.Year}).second) << code << r.Year;
    EXPECT_GE(r.Year, previousYear);
    previousYear = r.Year;
    if (code == "NFL") {
      EXPECT_TRUE(r.Year >= 1932 && r.Year <= 2025) << r.Year;
    } else if (code == "AAFC") {
      EXPECT_TRUE(r.Year >= 1946 && r.Year <= 1949) << r.Year;
    } else {
      EXPECT_EQ(code, "AFL");
      EXPECT_TRUE(r.Year >= 1960 && r.Year <= 1969) << r.Year;
    }
    for (int col = 1; col <= 12; ++col) {
      bool zero = false;
      if (code == "NFL") {
        zero = (col == 8 && r.Year <= 1948) ||
               ((col == 9 || col == 10) && (r.Year == 1933 || r.Year == 1935 || r.Year == 1940 || r.Year == 1943)) ||
               (col == 11 && r.Year <= 1939) || (col == 12 && r.Year <= 1937);
      } else if (code == "AAFC") {
        zero = col == 8;
      }
      // Works in both directions: a zero where a figure was kept fails, and so does a figure where
      // a gap is expected. The load treats zero as missing, so a stray zero would be filled over.
      EXPECT_EQ(r.Columns[col - 1] == 0, zero) << code << " " << r.Year << " column " << col;
    }
  }
  // Where a year has two leagues, the league-2 row comes first.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // Comparing neighbours is enough because the years never decrease, which puts two rows of the
    // same year next to each other.
    if (rows[i].Year == rows[i - 1].Year) {
      EXPECT_NE(std::string(rows[i - 1].Code), "NFL");
      EXPECT_EQ(std::string(rows[i].Code), "NFL");
    }
  }
  EXPECT_EQ(seen.size(), 108u);
}

TEST(EraRows, TheKnownSeasonsAreAsPublished) {
  struct Known { int year; const char* code; double c[12]; };
  // These are the source figures before any rounding: 2021 lists 452.9 rushes and 584.8 passes,
  // which the loaded table holds as 453 and 585.
  const Known known[] = {
      {1932, "NFL", {12, 3.3, 405, 35.6, 9.4, 14.1, 131, 0, 9.3, 22.5, 0, 0}},
      {1946, "AAFC", {14, 3.4, 493, 48.4, 8.3, 13.9, 282, 0, 13.3, 22.4, 40.6, 0.46}},
      {1946, "NFL", {11, 3.3, 416, 44.8, 9, 15, 234, 0, 11.8, 21.1, 41, 0.45}},
      {1949, "NFL", {12, 3.9, 464, 56.6, 7.5, 14, 328, 9.2, 11.9, 21.8, 40.5, 0.43}},
      {1960, "AFL", {14, 3.2, 424, 48.5, 5.9, 13.6, 462, 8.7, 8.9, 23.2, 37.9, 0.44}},
      {1982, "NFL", {9, 3.8, 277, 56.4, 4.4, 12.4, 283, 9.9, 8.1, 20.1, 40.6, 0.69}},
      {1987, "NFL", {12, 3.9, 471, 54.8, 4, 12.7, 482, 8.7, 8.8, 19.4, 39.2, 0.71}},
      {2021, "NFL", {17, 4.3, 452.9, 64.8, 2.4, 11, 584.8, 6.7, 8.8, 22.2, 45.6, 0.85}},
      {2025, "NFL", {17, 4.4, 456.3, 64.3, 2.2, 10.9, 545, 7.4, 10.2, 25.9, 47.1, 0.856}},
  };
  for (const Known& k : known) {
    // Without this flag a missing season would pass unnoticed, since the column checks run only
    // for a matching row.
    bool found = false;
    for (const BuiltInEraRow& r : BuiltInEraRows()) {
      if (r.Year != k.year || std::string(r.Code) != k.code) continue;
      found = true;
      // Exact equality is sound here because both sides are stored decimal constants with no
      // arithmetic between them.
      for (int c = 0; c < 12; ++c) EXPECT_EQ(r.Columns[c], k.c[c]) << k.code << " " << k.year << " column " << c + 1;
    }
    EXPECT_TRUE(found) << k.code << " " << k.year;
  }
}

}  // namespace
}  // namespace gv
