// The statistics lines of the player window's statistics tab: what each row of each grid shows.
#include <gtest/gtest.h>

#include "league/PasserRating.h"
#include "program/ProgramState.h"
#include "platform/Numbers.h"
#include "players/CareerRecords.h"
#include "players/StatGrids.h"
#include "StatGridsFixture.h"

namespace gv::test {
namespace {

// Row numbers within a grid, as passed to Cell and RowEmpty. Row 0 holds the title and headers, so
// the lines of statistics start at 1, and a line's label sits in its column 0.
constexpr int R = 1;  // Real row
constexpr int P = 2;  // Replay row
constexpr int G = 3;  // Game row
constexpr int C = 4;  // Career row

using StatLines = StatGridsFixture;

// Two sacks alone are enough to fill the Replay passing row. With no attempts and no completions
// the percentages and the average have a zero divisor, and they must then read 0.0 rather than
// stay blank.
TEST_F(StatLines, ASackedPasserWithoutAttemptsHasAFilledReplayPassingRow) {
  Replay().TimesSacked = 2;
  const StatGridsResult r = Build();
  EXPECT_EQ(Cell(r, PassingGrid, P, Col(r, PassingGrid, "C%")), "0.0");
  EXPECT_EQ(Cell(r, PassingGrid, P, Col(r, PassingGrid, "I%")), "0.0");
  EXPECT_EQ(Cell(r, PassingGrid, P, Col(r, PassingGrid, "TD%")), "0.0");
  EXPECT_EQ(Cell(r, PassingGrid, P, Col(r, PassingGrid, "Avg")), "0.0");
  EXPECT_EQ(Cell(r, PassingGrid, P, Col(r, PassingGrid, "Sk")), "2");
  EXPECT_EQ(Cell(r, PassingGrid, P, Col(r, PassingGrid, "Rate")), "0.0");
  // The zero-rule columns need attempts on the Replay row.
  EXPECT_EQ(Cell(r, PassingGrid, P, Col(r, PassingGrid, "Bad")), "");
  EXPECT_TRUE(RowEmpty(r, PassingGrid, R));
}

TEST_F(StatLines, PassingRowShowsPercentagesAndTheLinesPasserRating) {
  // Both lines get the same numbers, so a difference between the two rows can only come from the
  // rules of the row.
  for (PlayerSeasonStats* l : {&Real(), &Replay()}) {
    l->PassAttempts = 400;
    l->PassCompletions = 260;
    l->PassYards = 3200;
    l->PassTouchdowns = 24;
    l->PassInterceptions = 10;
    l->PassLong = 71;
  }
  const StatGridsResult r = Build();
  for (int row : {R, P}) {
    EXPECT_EQ(Cell(r, PassingGrid, row, Col(r, PassingGrid, "Comp")), "260");
    EXPECT_EQ(Cell(r, PassingGrid, row, Col(r, PassingGrid, "C%")), "65.0");
    // The average is per completion, not per attempt: 3200 / 260 = 12.3, whereas 3200 / 400 would
    // give 8.0.
    EXPECT_EQ(Cell(r, PassingGrid, row, Col(r, PassingGrid, "Avg")), "12.3");
    EXPECT_EQ(Cell(r, PassingGrid, row, Col(r, PassingGrid, "I%")), "2.5");
    EXPECT_EQ(Cell(r, PassingGrid, row, Col(r, PassingGrid, "TD%")), "6.0");
    // The four rating parts are 1.75 for completions, 1.25 for yards, 1.2 for touchdowns and 1.75
    // for interceptions. Their sum 5.95, divided by 6 and times 100, is 99.17, shown as 99.2.
    EXPECT_EQ(Cell(r, PassingGrid, row, Col(r, PassingGrid, "Rate")), "99.2");
  }
  // The Real row shows no zero-rule zero; the Replay row does once he has attempts.
  EXPECT_EQ(Cell(r, PassingGrid, R, Col(r, PassingGrid, "25+")), "");
  EXPECT_EQ(Cell(r, PassingGrid, P, Col(r, PassingGrid, "25+")), "0");
}

// Gain is the share of rushes that were not without gain: (8 - 2) / 8 = 75.0. The Replay row shows
// it in both cases, while the Real row depends on its season.
TEST_F(StatLines, RushingZeroRuleAndGainColumnFollowTheRowAndTheSeason) {
  for (PlayerSeasonStats* l : {&Real(), &Replay()}) {
    l->RushAttempts = 8;
    l->RushYards = 30;
    l->BadRuns = 2;  // rushes without gain
  }
  struct Case {
    int seasonOffset;
    const char* realGain;
  };
  // The offset counts years from 1850, so 170 is 2020 and 171 is 2021. The Real row leaves Gain
  // blank for the former and fills it for the latter, although BadRuns is 2 both times.
  for (const Case& c : {Case{170, ""}, Case{171, "75.0"}}) {
    Real().SeasonYearOffset = static_cast<uint8_t>(c.seasonOffset);
    const StatGridsResult r = Build();
    const int tenPlus = Col(r, RushingGrid, "10+");
    EXPECT_EQ(Cell(r, RushingGrid, P, tenPlus), "0");
    EXPECT_EQ(Cell(r, RushingGrid, R, tenPlus), "");
    EXPECT_EQ(Cell(r, RushingGrid, P, Col(r, RushingGrid, "FD")), "0");
    EXPECT_EQ(Cell(r, RushingGrid, P, Col(r, RushingGrid, "Gain")), "75.0");
    EXPECT_EQ(Cell(r, RushingGrid, R, Col(r, RushingGrid, "Gain")), c.realGain) << c.seasonOffset;
    // 30 / 8 is 3.75, which shows as 3.8.
    EXPECT_EQ(Cell(r, RushingGrid, R, Col(r, RushingGrid, "Avg")), "3.8");
  }
}

// Yards without an attempt still fill the row, even when they are negative, so the test for an
// empty line must compare with zero and not ask for a positive number. With no attempts Avg reads
// 0.0 but Gain stays blank.
TEST_F(StatLines, RushingRowNeedsAttemptsOrYards) {
  Replay().RushYards = -3;  // a lost fumble return credited as a rush, say
  const StatGridsResult r = Build();
  EXPECT_EQ(Cell(r, RushingGrid, P, Col(r, RushingGrid, "Att")), "0");
  EXPECT_EQ(Cell(r, RushingGrid, P, Col(r, RushingGrid, "Yds")), "-3");
  EXPECT_EQ(Cell(r, RushingGrid, P, Col(r, RushingGrid, "Avg")), "0.0");
  EXPECT_EQ(Cell(r, RushingGrid, P, Col(r, RushingGrid, "Gain")), "");
  EXPECT_TRUE(RowEmpty(r, RushingGrid, R));
}

TEST_F(StatLines, PuntingNetAndGrossAverages) {
  Replay().Punts = 35;
  Replay().PuntYards = 1700;
  Replay().PuntTouchbacks = 4;
  Replay().PuntReturnYardsAllowed = 150;
  Real().PuntsBlocked = 1;  // a blocked punt alone fills the row, with no averages to take
  const StatGridsResult r = Build();
  // Net takes the return yards and 20 yards for each touchback off the total: (1700 - 150 - 4 *
  // 20) / 35 = 1470 / 35 = 42.0. Gross is simply 1700 / 35 = 48.6.
  EXPECT_EQ(Cell(r, PuntingGrid, P, Col(r, PuntingGrid, "Net")), "42.0");
  EXPECT_EQ(Cell(r, PuntingGrid, P, Col(r, PuntingGrid, "Gross")), "48.6");
  EXPECT_EQ(Cell(r, PuntingGrid, R, Col(r, PuntingGrid, "Net")), "0.0");
  EXPECT_EQ(Cell(r, PuntingGrid, R, Col(r, PuntingGrid, "BK")), "1");
}

// The kick distances come from the traits, whose element 0 belongs to the Replay line, so Avg/A
// and Avg/G stay blank on the Real row. Points need only the made kicks of the line itself, so
// both rows show 3 * 8 + 30 = 54.
TEST_F(StatLines, KickingAveragesAndPointsOnTheReplayRowOnly) {
  for (PlayerSeasonStats* l : {&Real(), &Replay()}) {
    l->FieldGoalsAttempted = 10;
    l->FieldGoalsMade = 8;
    l->ExtraPointsAttempted = 31;
    l->ExtraPointsMade = 30;
    l->FieldGoalsAttempted50Plus = 2;
    l->FieldGoalsMade50Plus = 1;
  }
  Traits().FieldGoalAttemptYards[0] = 380;
  Traits().FieldGoalMadeYards[0] = 296;
  const StatGridsResult r = Build();
  // 380 yards over 10 attempts give 38.0. The next average divides the 296 made yards by the 8
  // made kicks, not by the attempts, which gives 37.0.
  EXPECT_EQ(Cell(r, KickingGrid, P, Col(r, KickingGrid, "Avg/A")), "38.0");
  EXPECT_EQ(Cell(r, KickingGrid, P, Col(r, KickingGrid, "Avg/G")), "37.0");
  EXPECT_EQ(Cell(r, KickingGrid, P, Col(r, KickingGrid, "Pts")), "54");
  EXPECT_EQ(Cell(r, KickingGrid, P, Col(r, KickingGrid, "FG%")), "80.0");
  // No attempt was recorded in this range, so the cell is blank, not 0.0. The 50+ range has 1 made
  // of 2 and shows 50.0.
  EXPECT_EQ(Cell(r, KickingGrid, P, Col(r, KickingGrid, "40+")), "");
  EXPECT_EQ(Cell(r, KickingGrid, P, Col(r, KickingGrid, "50+")), "50.0");
  EXPECT_EQ(Cell(r, KickingGrid, R, Col(r, KickingGrid, "Avg/A")), "");
  EXPECT_EQ(Cell(r, KickingGrid, R, Col(r, KickingGrid, "Avg/G")), "");
  EXPECT_EQ(Cell(r, KickingGrid, R, Col(r, KickingGrid, "Pts")), "54");
  EXPECT_EQ(Cell(r, KickingGrid, R, Col(r, KickingGrid, "Lg")), "");  // no long kick recorded
}

// Kickoffs fill the Replay kicking row on their own, with no field goal or extra point tried. In
// the trait arrays element 0 is the Replay line and element 1 the running game.
TEST_F(StatLines, ReplayKickoffsShowWithoutKicksFromScrimmage) {
  Traits().KickCountC[0] = 40;    // kickoffs
  Traits().KickCountD[0] = 22;    // touchbacks
  Traits().KickCounterE[0] = 1010;  // start total
  Traits().KickCountF[0] = 0;     // no returns
  Traits().KickCountC[1] = 5;     // the game's kickoffs are not shown
  // The session has to be on here. Otherwise the Game row would be empty for that reason alone,
  // and the last check would say nothing about the game's kickoffs.
  Session.GameSessionActive = "Y";
  const StatGridsResult r = Build();
  EXPECT_EQ(Cell(r, KickingGrid, P, Col(r, KickingGrid, "KO")), "40");
  // 1010 / 40 is exactly 25.25, and the half rounds up to 25.3. Rounding halves to the even digit
  // would give 25.2.
  EXPECT_EQ(Cell(r, KickingGrid, P, Col(r, KickingGrid, "Start")), "25.3");
  EXPECT_EQ(Cell(r, KickingGrid, P, 17), "");  // no returns, no return average
  EXPECT_EQ(Cell(r, KickingGrid, P, Col(r, KickingGrid, "XPM")), "");
  EXPECT_TRUE(RowEmpty(r, KickingGrid, G));
}

// The columns read here are 1 games, 2 starts, 3 plays on offense, 4 those plays per game and 5
// plays on defense. The Real row takes its starts from the player's Id and its plays from Usage,
// the Replay row takes both from the traits.
TEST_F(StatLines, GamesGridTakesRealUsageAndReplayStartsAndPlays) {
  Real().Games = 16;
  Id().GamesStarted = 12;
  Usage().OffensivePlays = 600;
  Replay().Games = 4;
  Traits().StartsOnOffense[0] = 3;
  Traits().StartsOnDefense[0] = 1;
  Traits().PlaysOnOffense[0] = 130;
  Replay().Tackles = 0;
  const StatGridsResult r = Build();
  EXPECT_EQ(Cell(r, GamesGrid, R, 1), "16");
  EXPECT_EQ(Cell(r, GamesGrid, R, 2), "12");
  EXPECT_EQ(Cell(r, GamesGrid, R, 3), "600");
  // 600 plays / 16 games = 37.5. The Replay row divides its own 130 plays by its own 4 games,
  // which gives 32.5.
  EXPECT_EQ(Cell(r, GamesGrid, R, 4), "37.5");
  EXPECT_EQ(Cell(r, GamesGrid, R, 5), "");
  // Three starts on offense and one on defense show as 3, so the two counts are not added up.
  EXPECT_EQ(Cell(r, GamesGrid, P, 2), "3");
  EXPECT_EQ(Cell(r, GamesGrid, P, 4), "32.5");
  EXPECT_EQ(Cell(r, GamesGrid, G, 1), "");  // no game on
}

// Columns are addressed by number here. On the Replay row, missed tackles (7), blitzes (8), their
// share of plays (9) and the coverage columns (11 to 13) come from element 0 of the traits, while
// tackles and interceptions come from the line.
TEST_F(StatLines, DefenseRowsWithBlitzesCoverageAndInterceptions) {
  Replay().Tackles = 40;
  Replay().Interceptions = 2;
  Replay().InterceptionYards = 45;
  Replay().InterceptionLong = 30;
  Traits().Blitzes[0] = 12;
  Traits().PlaysOnDefense[0] = 0;  // no plays counted: the share reads .0
  Traits().DefenseCountB[0] = 20;  // coverage targets
  Traits().DefenseCountC[0] = 9;   // completions allowed
  Traits().MissedTackles[0] = 3;
  Real().Tackles = 50;
  Traits().MissedTackles[1] = 9;  // the Real row has no trait columns
  const StatGridsResult r = Build();
  EXPECT_EQ(Cell(r, DefenseGrid, P, 1), "40");
  EXPECT_EQ(Cell(r, DefenseGrid, P, 2), "");
  EXPECT_EQ(Cell(r, DefenseGrid, P, 7), "3");
  EXPECT_EQ(Cell(r, DefenseGrid, P, 8), "12");
  EXPECT_EQ(Cell(r, DefenseGrid, P, 9), ".0");
  EXPECT_EQ(Cell(r, DefenseGrid, P, 11), "20");
  EXPECT_EQ(Cell(r, DefenseGrid, P, 12), "9");
  // 9 completions on 20 targets are 45.0 percent. Column 17 below is 45 return yards over 2
  // interceptions, 22.5.
  EXPECT_EQ(Cell(r, DefenseGrid, P, 13), "45.0");
  EXPECT_EQ(Cell(r, DefenseGrid, P, 15), "2");
  EXPECT_EQ(Cell(r, DefenseGrid, P, 17), "22.5");
  EXPECT_EQ(Cell(r, DefenseGrid, R, 1), "50");
  EXPECT_EQ(Cell(r, DefenseGrid, R, 7), "");
  EXPECT_EQ(Cell(r, DefenseGrid, R, 15), "");
  EXPECT_EQ(Cell(r, DefenseGrid, R, 16), "");
}

// The game line already has numbers before the first build, so the session flag is the only thing
// that differs between the two results.
TEST_F(StatLines, GameRowsOnlyWhileAGameIsOn) {
  Game().RushAttempts = 5;
  Game().RushYards = 20;
  EXPECT_TRUE(RowEmpty(Build(), RushingGrid, G));
  Session.GameSessionActive = "Y";
  const StatGridsResult r = Build();
  EXPECT_EQ(Cell(r, RushingGrid, G, 1), "5");
  EXPECT_EQ(Cell(r, RushingGrid, G, Col(r, RushingGrid, "10+")), "");  // zero rule: not the Replay row
  EXPECT_EQ(Cell(r, RushingGrid, G, Col(r, RushingGrid, "Gain")), "");  // real season before 2021
}

// All three lines get numbers for nine grids, so an empty Real row can only be the work of
// HideRealStats. The Replay and Game rows are checked beside it to prove that the flag stays off
// them.
TEST_F(StatLines, HideRealStatsEmptiesEveryRealRowButTheGamesColumn) {
  Session.GameSessionActive = "Y";
  for (int set = 1; set <= 3; ++set) {
    PlayerSeasonStats& l = Line(set);
    l.Games = 10;
    l.RushAttempts = 20;
    l.RushYards = 80;
    l.Receptions = 5;
    l.ReceivingYards = 50;
    l.PassAttempts = 10;
    l.PassCompletions = 6;
    l.KickReturns = 2;
    l.PuntReturns = 2;
    l.Punts = 3;
    l.PuntYards = 120;
    l.FieldGoalsAttempted = 2;
    l.Tackles = 4;
    l.Fumbles = 1;
  }
  // Starts and plays must be filled too. Without them columns 2 and 3 of the Games grid could be
  // blank even with the real statistics shown.
  Id().GamesStarted = 10;
  Usage().OffensivePlays = 300;
  StatGridsInput in = Input();
  in.HideRealStats = true;
  const StatGridsResult r = BuildStatGrids(in);
  for (int g : {RushingGrid, ReceivingGrid, PassingGrid, KickReturnGrid, PuntReturnGrid, PuntingGrid, KickingGrid,
                DefenseGrid, FumblesGrid}) {
    EXPECT_TRUE(RowEmpty(r, g, R)) << g;
    EXPECT_FALSE(RowEmpty(r, g, P)) << g;
    EXPECT_FALSE(RowEmpty(r, g, G)) << g;
  }
  // The number of games is the one real figure that survives hiding. The remaining columns, 2 to
  // 6, go blank.
  EXPECT_EQ(Cell(r, GamesGrid, R, 1), "10");
  for (int c = 2; c < 7; ++c) EXPECT_EQ(Cell(r, GamesGrid, R, c), "") << c;
  EXPECT_EQ(Cell(r, GamesGrid, P, 1), "10");
  EXPECT_FALSE(r.Places[UsageGrid].Visible);
  EXPECT_TRUE(r.RealStatControlsChanged);
  EXPECT_FALSE(r.RealStatControlsVisible);

  // Same player and same statistics with only the flag turned back: the usage grid, the controls
  // and the 300 plays have to reappear.
  in.HideRealStats = false;
  const StatGridsResult shown = BuildStatGrids(in);
  EXPECT_TRUE(shown.Places[UsageGrid].Visible);
  EXPECT_TRUE(shown.RealStatControlsVisible);
  EXPECT_EQ(Cell(shown, GamesGrid, R, 3), "300");
}

// Building the grids must leave shared program state alone, because a running game depends on the
// current slot, player and statistic set. The odd numbers planted below make a stray write
// visible.
TEST_F(StatLines, ShowingAPlayerMidGameChangesNoSharedValueOrRecord) {
  Session.GameSessionActive = "Y";
  Replay().PassAttempts = 30;
  Replay().PassCompletions = 20;
  Game().PassAttempts = 10;
  Game().PassCompletions = 5;
  League.CurrentTeamSlot = 2;
  League.CurrentPlayerIndex = 3;
  League.CurrentStatSet = GameStatSet;
  League.CurrentTeamNumber = 44;
  PlayerSummary.ComputedStatValue = 77.7;
  PlayerSummary.PasserRating = 66.6;
  // This is a copy, not a reference. A reference would follow a change of the slot, and the
  // comparisons at the end could not fail.
  const PlayerSeasonStats before = Game();
  const StatGridsResult r = Build();
  // A filled cell in the Game row proves that the build did its work, so the unchanged values
  // below are not the result of an early return.
  EXPECT_FALSE(Cell(r, PassingGrid, G, 15).empty());
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentPlayerIndex, 3);
  EXPECT_EQ(League.CurrentStatSet, GameStatSet);
  EXPECT_EQ(League.CurrentTeamNumber, 44);
  EXPECT_DOUBLE_EQ(PlayerSummary.ComputedStatValue, 77.7);
  EXPECT_DOUBLE_EQ(PlayerSummary.PasserRating, 66.6);
  EXPECT_EQ(Game().PassAttempts, before.PassAttempts);
  EXPECT_EQ(Game().PassCompletions, before.PassCompletions);
}

// RowEmpty has to disregard column 0, since the rows count as empty here although their labels are
// present.
TEST_F(StatLines, AnEmptyPlayerShowsTitlesHeadersAndRowLabelsOnly) {
  const StatGridsResult r = Build();
  for (int g : {RushingGrid, ReceivingGrid, PassingGrid, KickReturnGrid, PuntReturnGrid, PuntingGrid, KickingGrid,
                DefenseGrid, FumblesGrid, GamesGrid}) {
    EXPECT_FALSE(Cell(r, g, 0, 0).empty());
    EXPECT_EQ(Cell(r, g, R, 0), "Real");
    EXPECT_EQ(Cell(r, g, P, 0), "Replay");
    EXPECT_EQ(Cell(r, g, G, 0), "Game");
    for (int row = 1; row <= 3; ++row) EXPECT_TRUE(RowEmpty(r, g, row)) << g << " " << row;
  }
  // This grid has no Real, Replay and Game rows. Its values stand in column 1 of eight rows,
  // starting at row 0.
  for (int row = 0; row < 8; ++row) EXPECT_EQ(Cell(r, ReplayExtrasGrid, row, 1), "");
}

// ---- The Career row ----

class CareerLines : public StatGridsFixture {
 protected:
  // Prepares a record of earlier Replay totals and a current Replay line. The Career row adds the
  // two, so each expected number below is a sum such as 92 + 8 = 100 rushes, except for the longs,
  // where the larger one wins.
  void SetUp() override {
    StatGridsFixture::SetUp();
    CareerStatSums& s = career.Sums[CareerReplaySums];
    s.Games = 30;
    s.RushAttempts = 92;
    s.RushYards = 400;
    s.RushLong = 55;
    s.Rushes10Plus = 7;
    s.PassAttempts = 300;
    s.PassCompletions = 180;
    s.PassYards = 2100;
    s.PassTouchdowns = 15;
    s.PassInterceptions = 9;
    s.PassLong = 40;
    s.Tackles = 3;
    s.FieldGoalsAttempted = 0;
    career.RunsWithoutGainTotal[CareerReplaySums] = 8;
    career.Rushes25PlusTotal[CareerReplaySums] = 2;
    // Starts are indexed by CareerReplayElement, while the sums and the rush totals above use
    // CareerReplaySums. Keep the two constants apart when adding totals.
    career.StartsOnOffenseTotal[CareerReplayElement] = 20;
    // These three totals are set, but TraitTotalsMarker is left alone on purpose: the Defense grid
    // shows them only once a test sets the marker.
    career.MissedTacklesTotal = 4;
    career.BlitzesTotal = 6;
    career.PlaysOnDefenseTotal = 100;
    Replay().Games = 10;
    Replay().RushAttempts = 8;
    Replay().RushYards = 60;
    Replay().RushLong = 70;
    Replay().BadRuns = 2;
    Replay().Rushes25Plus = 1;
    Replay().PassAttempts = 100;
    Replay().PassCompletions = 60;
    Replay().PassYards = 700;
    Replay().PassTouchdowns = 5;
    Replay().PassInterceptions = 1;
    Replay().PassLong = 35;
    Replay().Tackles = 2;
    Traits().StartsOnOffense[0] = 9;
    Traits().Blitzes[0] = 4;
  }
  // Hands over the address of the fixture's record, so a test can change career between two calls
  // and see the change in the next result.
  StatGridsResult BuildWithCareer() {
    StatGridsInput in = Input();
    in.Career = &career;
    return BuildStatGrids(in);
  }
  CareerRecord career;
};

TEST_F(CareerLines, CareerRowAddsTheRecordsReplayTotalsToTheReplayLine) {
  const StatGridsResult r = BuildWithCareer();
  EXPECT_EQ(Cell(r, RushingGrid, C, 0), "Career");
  EXPECT_EQ(Cell(r, RushingGrid, C, 1), "100");
  EXPECT_EQ(Cell(r, RushingGrid, C, 2), "460");
  // Ratios are worked out afresh from the sums: 460 / 100 = 4.6. Averaging the two lines' own
  // averages, about 4.3 and 7.5, would be wrong. Gain follows the same way from 8 + 2 rushes
  // without gain out of 100, which leaves 90.0.
  EXPECT_EQ(Cell(r, RushingGrid, C, Col(r, RushingGrid, "Avg")), "4.6");
  EXPECT_EQ(Cell(r, RushingGrid, C, Col(r, RushingGrid, "Gain")), "90.0");
  EXPECT_EQ(Cell(r, RushingGrid, C, Col(r, RushingGrid, "10+")), "7");
  EXPECT_EQ(Cell(r, RushingGrid, C, Col(r, RushingGrid, "25+")), "3");
  EXPECT_EQ(Cell(r, RushingGrid, C, Col(r, RushingGrid, "Lg")), "70");  // the larger long
  EXPECT_EQ(Cell(r, PassingGrid, C, Col(r, PassingGrid, "Att")), "400");
  EXPECT_EQ(Cell(r, PassingGrid, C, Col(r, PassingGrid, "C%")), "60.0");
  EXPECT_EQ(Cell(r, PassingGrid, C, Col(r, PassingGrid, "Lg")), "40");
  // The arguments are the summed totals: 300 + 100 attempts, 180 + 60 completions, 2100 + 700
  // yards, 15 + 5 touchdowns and 9 + 1 interceptions. The rating comes to 87.5.
  EXPECT_EQ(Cell(r, PassingGrid, C, Col(r, PassingGrid, "Rate")),
            Format(CareerPasserRating(400, 240, 2800, 20, 10), "##0.0"));
  EXPECT_EQ(Cell(r, GamesGrid, C, 1), "40");
  EXPECT_EQ(Cell(r, GamesGrid, C, 2), "29");
  EXPECT_EQ(Cell(r, GamesGrid, C, 3), "");
  // No career receiving, returns or kicking: those Career rows stay empty.
  for (int g : {ReceivingGrid, KickReturnGrid, PuntReturnGrid, PuntingGrid, KickingGrid, FumblesGrid})
    EXPECT_TRUE(RowEmpty(r, g, C)) << g;
}

TEST_F(CareerLines, HiddenRealStatsLeaveTheCareerRowsFilled) {
  // Gives the Real row something to hide. The career total still reads 100 and not 150, so real
  // rushes are no part of it.
  Real().RushAttempts = 50;
  StatGridsInput in = Input();
  in.Career = &career;
  in.HideRealStats = true;
  const StatGridsResult r = BuildStatGrids(in);
  EXPECT_TRUE(RowEmpty(r, RushingGrid, R));
  EXPECT_EQ(Cell(r, RushingGrid, C, 1), "100");
  EXPECT_EQ(Cell(r, PassingGrid, C, 2), "400");
  EXPECT_EQ(Cell(r, DefenseGrid, C, 1), "5");
}

// Tackles come from the ordinary sums and show either way. Columns 7 to 13 rest on the trait
// totals, which count only when the record carries the mark, so an unmarked record leaves them
// blank although its totals are not zero.
TEST_F(CareerLines, DefensiveCareerColumnsNeedTheMarkedRecord) {
  StatGridsResult r = BuildWithCareer();
  EXPECT_EQ(Cell(r, DefenseGrid, C, 1), "5");
  for (int c = 7; c <= 13; ++c) EXPECT_EQ(Cell(r, DefenseGrid, C, c), "") << c;
  career.TraitTotalsMarker = CareerTraitTotalsMark;
  r = BuildWithCareer();
  EXPECT_EQ(Cell(r, DefenseGrid, C, 7), "4");
  EXPECT_EQ(Cell(r, DefenseGrid, C, 8), "10");
  // 6 + 4 = 10 blitzes on the 100 plays of the record make 10.0 percent.
  EXPECT_EQ(Cell(r, DefenseGrid, C, 9), "10.0");
  EXPECT_EQ(Cell(r, DefenseGrid, C, 11), "");  // no coverage targets
}

TEST_F(CareerLines, CareerKickingUsesTheRecordsDistanceAndKickoffTotals) {
  CareerStatSums& s = career.Sums[CareerReplaySums];
  s.FieldGoalsAttempted = 20;
  s.FieldGoalsMade = 15;
  s.FieldGoalLong = 52;
  career.FieldGoalAttemptYardsTotal[CareerReplayElement] = 700;
  career.FieldGoalMadeYardsTotal[CareerReplayElement] = 500;
  career.KickoffsTotal[CareerReplayElement] = 60;
  career.KickoffStartTotal[CareerReplayElement] = 1500;
  Replay().FieldGoalsAttempted = 10;
  Replay().FieldGoalsMade = 8;
  Replay().FieldGoalLong = 48;
  Traits().FieldGoalAttemptYards[0] = 380;
  Traits().FieldGoalMadeYards[0] = 296;
  const StatGridsResult r = BuildWithCareer();
  EXPECT_EQ(Cell(r, KickingGrid, C, Col(r, KickingGrid, "FGA")), "30");
  EXPECT_EQ(Cell(r, KickingGrid, C, Col(r, KickingGrid, "Avg/A")), "36.0");
  // Made yards over made kicks: (500 + 296) / (15 + 8) = 796 / 23 = 34.6. The attempts work alike,
  // (700 + 380) / 30 = 36.0.
  EXPECT_EQ(Cell(r, KickingGrid, C, Col(r, KickingGrid, "Avg/G")), "34.6");
  EXPECT_EQ(Cell(r, KickingGrid, C, Col(r, KickingGrid, "Lg")), "52");
  // 23 field goals at 3 points each, with no extra points in either part.
  EXPECT_EQ(Cell(r, KickingGrid, C, Col(r, KickingGrid, "Pts")), "69");
  EXPECT_EQ(Cell(r, KickingGrid, C, Col(r, KickingGrid, "XPM")), "");
  EXPECT_EQ(Cell(r, KickingGrid, C, Col(r, KickingGrid, "KO")), "60");
  EXPECT_EQ(Cell(r, KickingGrid, C, Col(r, KickingGrid, "Start")), "25.0");
  EXPECT_EQ(Cell(r, KickingGrid, C, 17), "");
}

// The exact comparisons show that the function itself rounds to one decimal, not just the display.
// No attempts must give 0 instead of a division by zero. Each of the four parts is held between 0
// and 2.375, so the ceiling is 4 * 2.375 / 6 * 100 = 158.3.
TEST(CareerPasserRatingFormula, ScaleLimitsAndRounding) {
  EXPECT_DOUBLE_EQ(CareerPasserRating(0, 0, 0, 0, 0), 0);
  EXPECT_DOUBLE_EQ(CareerPasserRating(100, 100, 2000, 30, 0), 158.3);  // every part at its ceiling
  EXPECT_DOUBLE_EQ(CareerPasserRating(100, 10, 100, 0, 20), 0);        // every part at its floor
  // 65% completions, 8.0 a pass, 6% touchdowns, 2.5% interceptions.
  EXPECT_DOUBLE_EQ(CareerPasserRating(400, 260, 3200, 24, 10), 99.2);
}

// ---- The data correction ----

TEST_F(StatLines, TheDataCorrectionChangesTheShownLineButNeverTheSlot) {
  // The entry applies to season 2018, which is offset 168 on the Real line. A player whose college
  // matches gets 5 games and 32 plays, the other one 16 games and 955 plays.
  const StatLineCorrection fix{"Quarry,Tobin", "Eastfield State", 2018, 16, 955, 900, 5, 0, 32};
  Real().SeasonYearOffset = 168;
  Real().Games = 12;
  Id().GamesStarted = 9;
  Usage().DefensivePlays = 940;
  Usage().College = "Eastfield State";
  StatGridsInput in = Input();
  // The span only points at the local entry, so fix must live as long as in is used.
  in.Corrections = std::span<const StatLineCorrection>(&fix, 1);

  StatGridsResult r = BuildStatGrids(in);
  EXPECT_EQ(Cell(r, GamesGrid, R, 1), "5");
  EXPECT_EQ(Cell(r, GamesGrid, R, 2), "");  // no starts once corrected
  EXPECT_EQ(Cell(r, GamesGrid, R, 5), "32");
  // The slots still hold what was read. If the correction were written back, the later builds in
  // this test would start from altered numbers.
  EXPECT_EQ(Real().Games, 12);
  EXPECT_EQ(Id().GamesStarted, 9);
  EXPECT_EQ(Usage().DefensivePlays, 940);

  // The input is not taken again, yet the next result follows this edit, because the build reads
  // the player's slots when it is called.
  Usage().College = "Northport";  // the other player of that name
  r = BuildStatGrids(in);
  EXPECT_EQ(Cell(r, GamesGrid, R, 1), "16");
  // This player keeps his 9 starts, unlike the one above, whose starts go blank.
  EXPECT_EQ(Cell(r, GamesGrid, R, 2), "9");
  EXPECT_EQ(Cell(r, GamesGrid, R, 5), "955");

  Real().SeasonYearOffset = 169;  // another season: as read
  r = BuildStatGrids(in);
  EXPECT_EQ(Cell(r, GamesGrid, R, 1), "12");
  EXPECT_EQ(Cell(r, GamesGrid, R, 5), "940");

  // The built-in list has no entries, so adding one means changing this check as well.
  EXPECT_TRUE(ShippedStatLineCorrections().empty());
}

// ---- The career tables ----

TEST(CareerTables, RecordsAreFoundByPassAndIndexWithinTheCountAndResetWithTheProgram) {
  // There is no fixture here, so the test clears the shared tables itself before it relies on them
  // being empty.
  ResetProgramState();
  EXPECT_EQ(CareerRecordAt(CareerLeaguePass, 1), nullptr);
  // Record numbers start at 1, the vector at 0: record 2 is element 1. Growing the vector is not
  // enough, as CareerRecordCount must be set too before a record can be found.
  Careers.CareerRecords[CareerLeaguePass].resize(2);
  Careers.CareerRecords[CareerLeaguePass][1].FullName = "Second";
  Careers.CareerRecordCount[CareerLeaguePass] = 2;
  // Set to a value other than 0 so that the reset at the end has something to clear.
  Careers.CareerRecordIndex = 2;
  ASSERT_NE(CareerRecordAt(CareerLeaguePass, 2), nullptr);
  EXPECT_EQ(CareerRecordAt(CareerLeaguePass, 2)->FullName, "Second");
  EXPECT_EQ(CareerRecordAt(CareerLeaguePass, 3), nullptr);
  EXPECT_EQ(CareerRecordAt(CareerLeaguePass, 0), nullptr);
  EXPECT_EQ(CareerRecordAt(1, 1), nullptr);
  EXPECT_EQ(CareerRecordAt(3, 1), nullptr);
  Careers.CareerRecordCount[CareerLeaguePass] = 1;  // the count rules over the table's size
  EXPECT_EQ(CareerRecordAt(CareerLeaguePass, 2), nullptr);
  ResetProgramState();
  EXPECT_TRUE(Careers.CareerRecords[CareerLeaguePass].empty());
  EXPECT_EQ(Careers.CareerRecordIndex, 0);
}

}  // namespace
}  // namespace gv::test
