// The usage-penalty tabs of the roster grid: the penalty texts of each stage, the season and
// rating exemptions, the pace column, the trick-run check and what drawing leaves set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainLayout.h"
#include "platform/Services.h"
#include "roster/RosterTabs.h"
#include "roster/RosterWindow.h"
#include "roster/UsagePenaltyText.h"
#include "RosterGridFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The tests check the usage penalties at two levels. The first group calls UsagePenaltyText and
// UsagePace directly with chosen triggers and counts. The second lists players, sets their real
// and replay statistics, draws a tab with Show and reads the cells back. Drawing also writes to
// Formulas and League, so several tests check what is left there, which depends on whether a game
// is running.
constexpr std::array<const char*, 3> CatchAfterOne = {", mild after 1", ", mod after 1", ", major after 1"};

class RosterUsageViewsTest : public test::RosterGridFixture {
 protected:
  void SetUp() override {
    RosterGridFixture::SetUp();
    Formulas = FormulaState{};
    // Season usage must be on, because with this and game fatigue both off the penalty text is
    // just "n/a".
    LeagueRules.SeasonUsage = 1;
    // The pace column projects over this many games.
    LeagueRules.SeasonLength = 16;
  }
  void TearDown() override {
    ResetProgramState();
    // Formulas is reset separately from the program state, so that triggers and levels do not leak
    // into later tests.
    Formulas = FormulaState{};
  }
  static void Add(int p, const std::string& offense, const std::string& special = "") {
    AddListed(p, offense, "", special);
  }
  // Returns a reference, so tests write straight into the slot's replay statistics. Real and
  // Replay are the two sides that the penalties compare.
  static PlayerSeasonStats& Replay(int p) { return League.SlotPlayerStats[ReplayStatSet][Slot][p]; }
};

// ---- Texts ----

struct TextCase {
  // t1 to t3 are the triggers for mild, mod and major. real and replay are the two counts, and
  // rule is the multiple used for the season exemption.
  int t1, t2, t3, real, replay, rule;
  bool exempt;
  const char* text;
  // The expected stage: 0 for none, 1 to 3 for mild, mod and major, and -1 for exempt.
  int stage;
};

TEST_F(RosterUsageViewsTest, PenaltyTextsByStage) {
  // A negative trigger has been passed, so {-1, 7, 30} is stage 1 and the text names the next
  // trigger, 7. A trigger of 0 is worded as 1, and 999 means there is none to name. With no real
  // catches the text warns of major after 1, whatever the later triggers say.
  const TextCase cases[] = {
      {12, 20, 30, 40, 5, 0, false, "None, mild after 12", 0},
      {1, 20, 30, 40, 5, 0, false, "None, mild after 1", 0},
      {0, 20, 30, 40, 5, 0, false, "None, mild after 1", 0},
      {2, 20, 30, 40, 5, 0, false, "None, mild after 2", 0},
      {999, 999, 999, 40, 5, 0, false, "None", 0},
      {-1, 7, 30, 40, 5, 0, false, "*Mild, mod after 7*", 1},
      {-1, 1, 30, 40, 5, 0, false, "*Mild, mod after 1*", 1},
      {-1, -2, 4, 40, 5, 0, false, "*Mod, major after 4*", 2},
      {-1, -2, -3, 40, 5, 0, false, "*Major*", 3},
      {-1, 7, 30, 0, 5, 0, false, "*Mild, major after 1*", 1},  // no real catches
      {5, 7, 30, 0, 5, 0, false, "None, major after 1", 0},
      {-1, -2, -3, 30, 5, 3, false, "Exempt", -1},  // 30 >= 3 x 10
      {-1, -2, -3, 29, 5, 3, false, "*Major*", 3},
      {-1, -2, -3, 40, 5, 0, true, "Exempt", -1},
  };
  for (const TextCase& c : cases) {
    UsageTriggerList t;
    // Triggers are numbered by stage, so element 1 is mild.
    t[1] = c.t1, t[2] = c.t2, t[3] = c.t3;
    // 99 is not a possible stage, so a call that fails to set it shows up.
    int stage = 99;
    // The fourth value is multiplied by the rule: 3 x 10 = 30 real catches are enough for
    // exemption and 29 are not. A rule of 0 exempts nobody, even at 40.
    const UsageKindText kind{c.real, c.replay, c.rule, 10, CatchAfterOne};
    EXPECT_EQ(UsagePenaltyText(t, kind, c.exempt, stage), c.text) << c.t1 << " " << c.real;
    EXPECT_EQ(stage, c.stage) << c.text;
    if (c.exempt) {
      // The exempt flag also overwrites the caller's triggers, here -1 and -3, with 999, so later
      // use of the list finds no penalty.
      EXPECT_EQ(t[1], 999);
      EXPECT_EQ(t[3], 999);
    }
  }
}

TEST_F(RosterUsageViewsTest, RulesOffAndAlternateRealityTexts) {
  UsageTriggerList t;
  t[1] = 5, t[2] = 6, t[3] = 7;
  int stage = 0;
  const UsageKindText kind{10, 2, 0, 10, CatchAfterOne};
  LeagueRules.SeasonUsage = 0;
  LeagueRules.GameFatigue = 0;
  EXPECT_EQ(UsagePenaltyText(t, kind, false, stage), "n/a");
  // Game fatigue alone is enough to bring the texts back; season usage is still off.
  LeagueRules.GameFatigue = 1;
  EXPECT_EQ(UsagePenaltyText(t, kind, false, stage), "None, mild after 5");
  LeagueRules.AlternateReality = 1;
  // Alternate reality overrides the other rules, and its text has a backslash where the earlier
  // one has a slash.
  EXPECT_EQ(UsagePenaltyText(t, kind, false, stage), "n\\a");
}

TEST_F(RosterUsageViewsTest, KickingKindsWithoutCountsHaveNoText) {
  UsageTriggerList t;
  t[1] = 5, t[2] = 6, t[3] = 7;
  int stage = 0;
  // The last value marks a kicking kind. With both counts zero it gives no text, whereas a single
  // replay use brings the warning back.
  UsageKindText kind{0, 0, 0, 5, CatchAfterOne, true};
  EXPECT_EQ(UsagePenaltyText(t, kind, false, stage), "");
  kind.Replay = 1;
  EXPECT_EQ(UsagePenaltyText(t, kind, false, stage), "None, major after 1");
}

TEST_F(RosterUsageViewsTest, PaceProjectsTheReplayOverTheSeason) {
  // 30 in 4 games is 7.5 a game, or 120 over 16 games, which is 60% of 200.
  EXPECT_EQ(UsagePace(16, 4, 200, 30), "60% ");
  // The longer of 2 and 4 is used, so 30 is not scaled down: 30 of 200 is 15%.
  EXPECT_EQ(UsagePace(2, 4, 200, 30), "15% ");  // the games played count when more
  // A zero for games, real or replay gives no text, which also avoids dividing by zero.
  EXPECT_EQ(UsagePace(16, 0, 200, 30), "");
  EXPECT_EQ(UsagePace(16, 4, 0, 30), "");
  EXPECT_EQ(UsagePace(16, 4, 200, 0), "");
}

// ---- The tabs ----

TEST_F(RosterUsageViewsTest, SeasonRuleExemptsAHeavyRealCarrier) {
  Add(1, "RB");
  Real(1).RushAttempts = 300;
  Real(1).Games = 16;
  Replay(1).RushAttempts = 30;
  // Three wins and a loss give the 4 games played that the pace divides by; drawing stores that
  // total for the slot.
  League.SlotTeam[Slot].Wins = 3;
  League.SlotTeam[Slot].Losses = 1;
  LeagueRules.RushingSeasonUsage = 3;
  Show("Usage-O");
  ASSERT_EQ(G().Cols(), 18);
  EXPECT_EQ(G().Text(0, 6), "Rush Penalties");
  // Columns 6 to 9 hold the rushing penalty, the real count, the replay count and the pace.
  // Exemption changes only the text; the numbers still appear.
  EXPECT_EQ(Cell(1, 6), "Exempt");
  EXPECT_EQ(Cell(1, 7), "300");
  EXPECT_EQ(Cell(1, 8), "30");
  EXPECT_EQ(Cell(1, 9), "40% ");  // 100 x 16 x 7.5 / 300
  EXPECT_EQ(League.SlotTeamGamesPlayed[Slot], 4);
  EXPECT_EQ(Cell(1, 1), "5300");
}

TEST_F(RosterUsageViewsTest, PaceOfTheExample) {
  Add(1, "RB");
  Real(1).RushAttempts = 200;
  Real(1).Games = 16;
  Replay(1).RushAttempts = 30;
  League.SlotTeam[Slot].Wins = 4;
  Show("Usage-O");
  // The same numbers as the direct call to UsagePace, now taken from the listed player and the
  // team's four wins.
  EXPECT_EQ(Cell(1, 9), "60% ");
}

TEST_F(RosterUsageViewsTest, ReceiverCarryingMoreThanHisRealRateDrawsTheTrickRunPenalty) {
  Add(1, "WR");
  Real(1).RushAttempts = 5;
  Real(1).Games = 16;
  // 3 carries in 4 games is 0.75 a game, against 5 in 16, about 0.31, in the real season.
  Replay(1).RushAttempts = 3;
  Replay(1).Games = 4;
  Show("Usage-O");
  EXPECT_EQ(Cell(1, 6), "Trick Run Penalty!");
  EXPECT_EQ(Formulas.TrickPlayOveruseLevel, 2);
  EXPECT_NEAR(Formulas.RealReplayPerGame[2], 0.6, 1e-9);
  // A running back is not judged.
  Id(1).OffensePosition = "RB";
  Show("Usage-O");
  EXPECT_NE(Cell(1, 6), "Trick Run Penalty!");
  // Redrawing must clear the level left by the first drawing, or the back would inherit the
  // receiver's penalty.
  EXPECT_EQ(Formulas.TrickPlayOveruseLevel, 0);
}

TEST_F(RosterUsageViewsTest, InAGameDrawingPutsTheUsageStateBack) {
  Add(1, "WR");
  Real(1).RushAttempts = 5;
  Real(1).Games = 16;
  Replay(1).RushAttempts = 3;
  Replay(1).Games = 4;
  League.SlotTeam[Slot].Wins = 4;
  // Markers that differ from what drawing works out, such as 4 games from the four wins. They must
  // survive because the running game relies on this state.
  Formulas.TrickPlayOveruseLevel = 1;
  League.SlotTeamGamesPlayed[Slot] = 9;
  StartGame("L");
  Show("Usage-O");
  EXPECT_EQ(Cell(1, 6), "Trick Run Penalty!");
  EXPECT_EQ(Formulas.TrickPlayOveruseLevel, 1);
  EXPECT_EQ(League.SlotTeamGamesPlayed[Slot], 9);
}

TEST_F(RosterUsageViewsTest, HiddenRealStatisticsLeaveUsageOWithoutRows) {
  Add(1, "RB");
  Add(2, "", "KR");
  LeagueRules.HideRealStats = 1;
  Show("Usage-O");
  // Only the heading row is left, and its texts are still drawn. The special teams tab keeps its
  // players under the same rule.
  EXPECT_EQ(G().Rows(), 1);
  EXPECT_EQ(G().Text(0, 10), "Rec Penalties");
  Show("Usage-S");
  EXPECT_GT(RowOf(2), 0);
}

TEST_F(RosterUsageViewsTest, UsageSListsSpecialTeamsPlayers) {
  Add(1, "QB");
  Id(1).DefensePosition = "CB";
  Add(2, "", "KR");
  Add(3, "", "P");
  Real(3).Punts = 70;
  Replay(3).Punts = 10;
  Show("Usage-S");
  ASSERT_EQ(G().Cols(), 18);
  // A quarterback who also plays cornerback has no special teams position, so he gets no row.
  EXPECT_EQ(RowOf(1), -1);
  EXPECT_EQ(Cell(2, 6), "");  // no returns at all
  EXPECT_EQ(Cell(3, 6), "");
  // The punter's penalty, real count and replay count are in columns 12 to 14; his return column
  // stays blank.
  EXPECT_NE(Cell(3, 12), "");
  EXPECT_EQ(Cell(3, 13), "70");
  EXPECT_EQ(Cell(3, 14), "10");
  EXPECT_EQ(Cell(3, 1), "3070");
}

TEST_F(RosterUsageViewsTest, RatingExemptionClearsTheLevelsOutsideAGameOnly) {
  Add(1, "QB");
  Real(1).PassAttempts = 300;
  Real(1).PassCompletions = 150;
  Real(1).PassYards = 1800;
  Real(1).Games = 16;
  LeagueRules.ExemptPasserRating = 200;  // every passer rates below it
  // A level left from earlier use. The exemption shows in both drawings, but only the one outside
  // a game may clear it.
  League.PasserUsageLevel[Slot][1] = 2;
  StartGame("L");
  Show("Usage-O");
  EXPECT_EQ(Cell(1, 14), "Exempt");
  EXPECT_EQ(Cell(1, 15), "300");
  EXPECT_EQ(League.PasserUsageLevel[Slot][1], 2);
  // Leaves the game state, so the player has to be listed again; his real statistics still apply.
  ResetLineups();
  Add(1, "QB");
  Show("Usage-O");
  EXPECT_EQ(Cell(1, 14), "Exempt");
  EXPECT_EQ(League.PasserUsageLevel[Slot][1], 0);
  EXPECT_EQ(Formulas.PriorUsageLevel, 0);
  // Outside a game the exemption also leaves its marks in Formulas: a trigger of 999 and a stage
  // of -1.
  EXPECT_EQ(Formulas.PassUsageTriggers[1], 999);
  EXPECT_EQ(Formulas.UsagePenaltyStage, -1);
}

}  // namespace
}  // namespace gv
