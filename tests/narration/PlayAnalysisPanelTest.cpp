/*
 * Checks the play analysis panel by writing figures directly into the game, punt, league and form
 * objects, calling the panel's functions, and reading back cell text, captions, colours, sizes and
 * paths. The fixture sets up play 1 as an ordinary run call and prepares the grid; Run or Pass
 * then loads a set of chances, and a fill turns them into rows. Grid sizes come from the preparing
 * step, so a form size must be set before it. Values stay in those objects between steps of a
 * test, so a later fill sees whatever an earlier step did not overwrite. Leading spaces in the
 * expected strings count, since cells are compared exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "narration/PlayAnalysisPanel.h"
#include "narration/PlayPresentation.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class PlayAnalysisPanelTest : public ::testing::Test {
 protected:
  // The grid gets its size before the panel is prepared, because column widths and row height are
  // worked out then. The play count and the shown play number are both 1, which is why the tests
  // store their figures at index 1. The calls and the "N" foul describe an ordinary play, so a
  // fill writes rows unless a test changes them.
  void SetUp() override {
    GameForm.At("Grid").Width = 3000;
    GameForm.At("Grid").Height = 2280;
    Game.PlayCount = 1;
    PlayPresentation.ShownPlayNumber = 1;
    Game.PlayOffenseSide[1] = 1;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "SWEEP";
    Game.DefensiveCall = "BASIC";
    Game.PreSnapFoul = "N";
    PreparePlayAnalysisPanel();
  }
  // Column 0 holds a row's label and column 1 its value, both returned with their padding.
  static std::string Label(int row) { return PlayAnalysisPanel.Grid.Text(row, 0); }
  static std::string Value(int row) { return PlayAnalysisPanel.Grid.Text(row, 1); }
  // Looks at both columns of the whole grid, the result row included, so one leftover label or
  // value is enough to make it false.
  static bool GridEmpty() {
    for (int row = 0; row < AnalysisGridRows; ++row)
      if (!Label(row).empty() || !Value(row).empty()) return false;
    return true;
  }
  // Loads a run's figures without filling the grid. It writes kind 1 but leaves PlayCategory
  // alone, relying on the 1 from SetUp; a test that wants another kind must set it after this
  // call.
  void Run() {
    Game.PlayKindCode[1] = 1;
    Game.PlayAnalysisRunAverage[1] = 4.25;
    Game.PlayAnalysisRunMedian[1] = 3;
    Game.PlayAnalysisGainPct[1] = 71;
    Game.PlayAnalysisFirstDownPct[1] = 38;
    Game.PlayAnalysisRunTdPct[1] = 0;
    Game.PlayAnalysisFumblePct[1] = 1.5;
  }
  // Loads a pass's figures and, unlike Run, changes PlayCategory too. The touchdown chance of 12.5
  // is above the completion chance of 10.0 on purpose for the capping test, and the fumble chance
  // replaces the one Run stores in the same field.
  void Pass() {
    Game.PlayKindCode[1] = 2;
    Game.PlayCategory = 2;
    Game.PlayAnalysisAttemptPct[1] = 92.5;
    Game.PlayAnalysisCompletionPct[1] = 10.0;
    Game.PlayAnalysisInterceptionPct[1] = 0;
    Game.PlayAnalysisPassTdPct[1] = 12.5;
    Game.PlayAnalysisRouteDepth[1] = 8;
    Game.PlayAnalysisPassAverage[1] = 6.4;
    Game.PlayAnalysisFumblePct[1] = 0.4;
    Game.PlayAnalysisSackPct[1] = 7.25;
    Game.PlayAnalysisQbRunPct[1] = 3.9;
    Game.PlayAnalysisDumpPct[1] = 12.7;
  }
};

// ---- The analysis grid's rows ----

TEST_F(PlayAnalysisPanelTest, ARunListsItsChancesWithTheTouchdownShownAsUnderOneTenth) {
  Run();
  Game.PlayResultText[1] = "7";
  FillPlayAnalysisPanel();
  const std::string labels[] = {" Average", "  Median", "    Gain", "      FD", "      TD", "  Fumble"};
  // Averages round to one decimal, so 4.25 reads 4.3, while the gain and first down chances have
  // no decimals. A touchdown chance of exactly 0 becomes "<.1%" instead of "0.0%".
  const std::string values[] = {"   4.3", "   3.0", "   71%", "   38%", "  <.1%", "  1.5%"};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(Label(row), labels[row]) << row;
    EXPECT_EQ(Value(row), values[row]) << row;
  }
  // A run fills rows 0 to 5, so row 6 stays blank down to the result in row 10. The one-character
  // result "7" is padded on the left to five characters.
  EXPECT_EQ(Label(6), "");
  EXPECT_EQ(Label(10), "  Result");
  EXPECT_EQ(Value(10), "    7");
  // Just above 0 the chance is written out.
  Game.PlayAnalysisRunTdPct[1] = 2.7;
  FillPlayAnalysisPanel();
  EXPECT_EQ(Value(4), "  2.0%");  // its whole part
}

// A touchdown needs a completion, so 12.5 against a completion chance of 10.0 is cut to 10.0 both
// on screen and in the stored figure.
TEST_F(PlayAnalysisPanelTest, APassKeepsItsTouchdownChanceWithinTheCompletionChance) {
  Pass();
  FillPlayAnalysisPanel();
  const std::string labels[] = {" Attempt", "Complete", "     Int", "      TD", "   Route",
                                " Average", "  Fumble", "   Sack",  "  QB Run", "    Dump"};
  // The cells follow different rules: the sack chance 7.25 rounds to 7.3, the quarterback run
  // chance 3.9 drops to its whole part but keeps a decimal as 3.0, and the dump chance 12.7
  // becomes a bare 12. A fumble chance below 1 loses its leading zero, so 0.4 reads ".4%".
  const std::string values[] = {"  92.5", " 10.0%", " <.1", " 10.0%", "   8.0", "   6.4", "   .4%", "  7.3%", "  3.0%",
                                "   12%"};
  for (int row = 0; row < 10; ++row) {
    EXPECT_EQ(Label(row), labels[row]) << row;
    EXPECT_EQ(Value(row), values[row]) << row;
  }
  EXPECT_DOUBLE_EQ(Game.PlayAnalysisPassTdPct[1], 10.0);  // the stored chance is lowered too
  // A touchdown chance of 0 reads "  <.1"; one at or under the completion chance stands.
  Game.PlayAnalysisPassTdPct[1] = 0;
  Game.PlayAnalysisInterceptionPct[1] = 2.25;
  FillPlayAnalysisPanel();
  EXPECT_EQ(Value(3), "  <.1");
  EXPECT_EQ(Value(2), "  2.3%");
  Game.PlayAnalysisPassTdPct[1] = 10.0;
  FillPlayAnalysisPanel();
  EXPECT_EQ(Value(3), " 10.0%");
}

// The choice between the two forms is made on the unrounded chance. 99.96 rounds to 100.0 yet
// keeps the decimal form without a percent sign, whereas 100 and 100.5 both read "100%", so
// anything above a hundred is held there.
TEST_F(PlayAnalysisPanelTest, TheAttemptChanceReadsOneHundredOnlyFromAWholeHundred) {
  Pass();
  const struct {
    double attempt;
    std::string shown;
  } cases[] = {{99.94, "  99.9"}, {99.96, " 100.0"}, {100, "100%"}, {100.5, "100%"}};
  for (const auto& c : cases) {
    Game.PlayAnalysisAttemptPct[1] = c.attempt;
    FillPlayAnalysisPanel();
    EXPECT_EQ(Value(0), c.shown) << c.attempt;
  }
}

// Kind 3 draws on the punt figures, with PlayboxState deciding whether the fumble and return
// values still appear. Kinds 4 to 6 put their main figure in row 0 and hide the impact grid.
TEST_F(PlayAnalysisPanelTest, KicksShowTheirOwnRows) {
  Game.PlayKindCode[1] = 3;
  Game.PlayboxState = "PUNT";
  Punt.PlayAnalysisPuntDistance[1] = 42.35;
  Punt.PlayAnalysisPuntReturn[1] = 8.5;
  Punt.PlayAnalysisPuntBlockChance[1] = 1.2;
  Game.PlayAnalysisFumblePct[1] = 0.8;
  FillPlayAnalysisPanel();
  EXPECT_EQ(Label(0), "    Punt");
  EXPECT_EQ(Value(0), " 42.4");
  EXPECT_EQ(Value(1), "   .8%");
  EXPECT_EQ(Value(2), "  8.5");
  EXPECT_EQ(Label(3), "   Block");
  EXPECT_EQ(Value(3), "  1.2%");
  // Once the return is decided its fumble and return values are blank.
  Game.PlayboxState = "PUNTRETURN-2";
  // Changing the state to "PUNTRETURN-2" blanks the values in rows 1 and 2, but the labels remain,
  // as do the punt distance and the block chance.
  PreparePlayAnalysisPanel();
  FillPlayAnalysisPanel();
  EXPECT_EQ(Label(1), "  Fumble");
  EXPECT_EQ(Value(1), "");
  EXPECT_EQ(Value(2), "");
  EXPECT_EQ(Value(0), " 42.4");
  EXPECT_EQ(Value(3), "  1.2%");

  const struct {
    int kind;
    std::string label0, value0;
  } kicks[] = {{4, "     FG%", "67.5"}, {5, "    Kick", "61.0"}, {6, "     XP%", "98.0"}};
  Game.PlayAnalysisFieldGoalPct[1] = 67.5;
  Game.PlayAnalysisKickoffDistance[1] = 61;
  Game.PlayAnalysisKickoffReturn[1] = 22.4;
  // This chance is stored as a fraction and shown times a hundred, 0.98 giving "98.0", while the
  // field goal chance is already a percentage, 67.5.
  Game.PlayAnalysisExtraPointChance[1] = 0.98;
  for (const auto& k : kicks) {
    PreparePlayAnalysisPanel();
    Game.PlayKindCode[1] = k.kind;
    FillPlayAnalysisPanel();
    EXPECT_EQ(Label(0), k.label0) << k.kind;
    EXPECT_EQ(Value(0), k.value0) << k.kind;
    EXPECT_FALSE(PlayAnalysisPanel.ImpactGridVisible) << k.kind;
  }
  // The loop ended on kind 6, which has no second value, so row 1 must be blank even though the
  // kickoff before it used that row.
  EXPECT_EQ(Value(1), "");
  PreparePlayAnalysisPanel();
  Game.PlayKindCode[1] = 5;
  FillPlayAnalysisPanel();
  // The .8 is the fumble chance set for the punt at the start of the test; the kickoff reads the
  // same field, with one space less in front.
  EXPECT_EQ(Value(1), "  .8%");
  EXPECT_EQ(Value(2), "22.4");
}

// The odds are given as one in so many and shown as a percentage: 300 gives 100 / 300 = 0.3, and 8
// gives 12.5. The category goes with the row, 1 with row 5 and 2 with row 9, so kind 62 in
// category 2 behaves like a pass here.
TEST_F(PlayAnalysisPanelTest, ABadSnapChanceReplacesTheFumbleRowOfARunAndTheDumpRowOfAPass) {
  const struct {
    int kind, category, row;
    double odds;
    std::string reviewing, value;
  } cases[] = {
      {1, 1, 5, 300, "N", "  0.3"},
      {2, 2, 9, 300, "N", "  0.3"},
      {62, 2, 9, 8, "N", " 12.5"},
      {1, 1, 5, 300, "Y", ""},  // a review leaves the row as it was
      {3, 3, -1, 300, "N", ""},
  };
  for (const auto& c : cases) {
    PreparePlayAnalysisPanel();
    Run();
    // Kind and category are set after Run, which would otherwise put the kind back to 1.
    Game.PlayKindCode[1] = c.kind;
    Game.PlayCategory = c.category;
    Game.BadSnapOdds = c.odds;
    Game.ReviewingPastPlay = c.reviewing;
    FillPlayAnalysisPanel();
    // An empty value means the label must not appear in any row, so the case's row number is not
    // used; that is why -1 can stand there.
    if (c.value.empty()) {
      for (int row = 0; row < AnalysisGridRows; ++row) EXPECT_NE(Label(row), "Bad Snap") << c.kind;
      continue;
    }
    EXPECT_EQ(Label(c.row), "Bad Snap") << c.kind;
    EXPECT_EQ(Value(c.row), c.value) << c.kind;
  }
}

// A timeout or no-play call on either side, or a foul before the snap, keeps the rows from being
// written. With ReviewingPastPlay at "Y" the offence's timeout call no longer empties the grid,
// but a "DEFPRE" foul still does.
TEST_F(PlayAnalysisPanelTest, TimeoutsNoPlaysAndFalseStartsLeaveTheGridEmpty) {
  const struct {
    std::string offense, defense, foul, reviewing;
    bool empty;
  } cases[] = {
      {"TIME-OFFENSE", "BASIC", "N", "N", true}, {"NO-PLAY", "BASIC", "N", "N", true},
      {"SWEEP", "TIME-DEFENSE", "N", "N", true}, {"SWEEP", "BASIC", "OFFPRE", "N", true},
      {"SWEEP", "BASIC", "DEFPRE", "Y", true},   {"TIME-OFFENSE", "BASIC", "N", "Y", false},
      {"SWEEP", "BASIC", "N", "N", false},
  };
  for (const auto& c : cases) {
    PreparePlayAnalysisPanel();
    Run();
    Game.OffensePlayCall = c.offense;
    Game.DefensiveCall = c.defense;
    Game.PreSnapFoul = c.foul;
    Game.ReviewingPastPlay = c.reviewing;
    FillPlayAnalysisPanel();
    EXPECT_EQ(GridEmpty(), c.empty) << c.offense << " " << c.defense << " " << c.foul << " " << c.reviewing;
  }
}

// The fill also changes game state here: the play's kind goes from the 1 set by Run to 7, so code
// that reads the kind afterwards sees the new value.
TEST_F(PlayAnalysisPanelTest, ABadSnapCallEmptiesTheGridAndMarksThePlaysKind) {
  Run();
  Game.OffensePlayCall = "BADSNAP";
  FillPlayAnalysisPanel();
  EXPECT_TRUE(GridEmpty());
  EXPECT_EQ(Game.PlayKindCode[1], 7);
}

// A play of kind 0 has no chances to list, but its result is still written. The impact label and
// grid are hidden on the form as well as in the panel's own flag.
TEST_F(PlayAnalysisPanelTest, KindZeroShowsOnlyTheResultRowAndHidesTheImpactGrid) {
  Game.PlayKindCode[1] = 0;
  Game.PlayResultText[1] = "12345678";
  FillPlayAnalysisPanel();
  for (int row = 0; row < AnalysisResultRow; ++row) EXPECT_EQ(Label(row), "") << row;
  EXPECT_EQ(Value(10), "45678");  // the last five characters
  EXPECT_FALSE(PlayAnalysisPanel.ImpactGridVisible);
  EXPECT_FALSE(GameForm.At("ImpactLabel").Visible);
  EXPECT_FALSE(GameForm.At("ImpactGrid").Visible);
}

// ---- The defence's impact ----

TEST_F(PlayAnalysisPanelTest, TheImpactGridSignsTheDefencesEffect) {
  Run();
  Game.PlayAnalysisAverageDiff[1] = 1.25;
  Game.PlayAnalysisGainDiff[1] = -3.5;
  Game.PlayAnalysisFirstDownDiff[1] = 0;
  Game.PlayAnalysisRunTdDiff[1] = 0.04;  // a run's touchdown value needs more than 0.04
  FillPlayAnalysisPanel();
  const GridData& g = PlayAnalysisPanel.ImpactGrid;
  EXPECT_TRUE(PlayAnalysisPanel.ImpactGridVisible);
  EXPECT_EQ(GameForm.At("ImpactLabel").Caption, "Def Impact");
  const std::string labels[] = {"    Avg", "   Gain", "     FD", "     Td"};
  const std::string values[] = {"  +1.3", "   -4%", "    0%", "   .0%"};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(g.Text(row, 0), labels[row]) << row;
    EXPECT_EQ(g.Text(row, 1), values[row]) << row;
  }
  // 0.05 is just over the limit and rounds up to +.1%, while the 0.04 before it gave an unsigned
  // .0%.
  Game.PlayAnalysisRunTdDiff[1] = 0.05;
  FillPlayAnalysisPanel();
  EXPECT_EQ(PlayAnalysisPanel.ImpactGrid.Text(3, 1), "  +.1%");
  EXPECT_EQ(PlayAnalysisPanel.ImpactGrid.ColWidth(0), PlayAnalysisPanel.Grid.ColWidth(0));
  EXPECT_DOUBLE_EQ(PlayAnalysisPanel.ImpactRowHeight, PlayAnalysisPanel.GridRowHeight);

  // The same impact grid is refilled for a pass without preparing again, so the pass labels must
  // replace the run's. Row 0 turns from the average into the completion chance, and row 4, which
  // the run did not check, holds the sack chance.
  Pass();
  Game.PlayAnalysisCompletionDiff[1] = 4;
  Game.PlayAnalysisSackDiff[1] = -1.5;
  FillPlayAnalysisPanel();
  EXPECT_EQ(PlayAnalysisPanel.ImpactGrid.Text(0, 0), "    Comp");
  EXPECT_EQ(PlayAnalysisPanel.ImpactGrid.Text(0, 1), " +4.0%");
  EXPECT_EQ(PlayAnalysisPanel.ImpactGrid.Text(4, 0), "    Sack");
  EXPECT_EQ(PlayAnalysisPanel.ImpactGrid.Text(4, 1), " -1.5%");
}

// ---- Sizes ----

TEST_F(PlayAnalysisPanelTest, TheGridsColumnsAndRowsFollowItsSize) {
  const struct {
    double width, height;
    int col0, col1;
    double row;
  } cases[] = {{3000, 2280, 1650, 1320, 200}, {1001, 1140, 551, 440, 100}};
  for (const auto& c : cases) {
    GameForm.At("Grid").Width = c.width;
    GameForm.At("Grid").Height = c.height;
    PreparePlayAnalysisPanel();
    EXPECT_EQ(PlayAnalysisPanel.Grid.ColWidth(0), c.col0);
    EXPECT_EQ(PlayAnalysisPanel.Grid.ColWidth(1), c.col1);
    EXPECT_DOUBLE_EQ(PlayAnalysisPanel.GridRowHeight, c.row);
    EXPECT_EQ(PlayAnalysisPanel.Grid.Rows(), AnalysisGridRows);
  }
  EXPECT_TRUE(PlayAnalysisPanel.GridVisible);
  // With AlternateReality at 1, preparing the panel again turns the grid's visible flag off.
  LeagueRules.AlternateReality = 1;
  PreparePlayAnalysisPanel();
  EXPECT_FALSE(PlayAnalysisPanel.GridVisible);
}

// ---- Labels ----

TEST_F(PlayAnalysisPanelTest, TheCallLabelsNameTheFormationsTheKicksCallsOrTheTry) {
  League.SlotTeamNumber[1] = 3;
  League.SlotTeamNumber[2] = 5;
  League.SlotTeam[1].Nickname = "Hawks   ";
  League.SlotTeam[2].Nickname = "Bears";
  League.TeamMiscRecords[3].HomeTextColor = 0x111111;
  League.TeamMiscRecords[3].HomeBackColor = 0x222222;
  League.TeamMiscRecords[3].RoadTextColor = 0x333333;
  League.TeamMiscRecords[5].RoadTextColor = 0x555555;
  Formations.OffenseFormationNames[1] = "Pro Set";
  Formations.OffenseFormationNames[9] = "Wishbone";
  Formations.DefenseFormationNames[4] = "Nickel";
  League.GamePlans[3].OffenseFormationChoices[1] = 9;  // formation 1 is this team's wishbone
  Game.NarrationOffenseSide = 1;
  Game.NarrationDefenseSide = 2;
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 4;
  Game.PlayKindCode[1] = 1;
  ShowPlayCallLabels();
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 1).Caption, "Hawks");
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 1).ForeColor, 0x111111);
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 1).BackColor, 0x222222);
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 2).Caption, "Bears");
  // The offence's formation 1 goes through the team's own choices to 9, giving "Wishbone" and not
  // "Pro Set". The defence's formation 4 is looked up by name directly.
  EXPECT_EQ(GameForm.At("OffenseLabel").Caption, "Wishbone");
  EXPECT_EQ(GameForm.At("DefenseLabel").Caption, "Nickel");
  EXPECT_EQ(GameForm.At("OffenseLabel").ForeColor, 0x333333);
  EXPECT_EQ(GameForm.At("DefenseLabel").ForeColor, 0x555555);

  // For a punt the stored call texts replace the formation names, and the carriage return inside
  // the text is kept as it is.
  Game.PlayKindCode[1] = 3;
  Game.PlayOffenseCallText[1] = "Punt\rNormal";
  Game.PlayDefenseCallText[1] = "Return";
  ShowPlayCallLabels();
  EXPECT_EQ(GameForm.At("OffenseLabel").Caption, "Punt\rNormal");
  EXPECT_EQ(GameForm.At("DefenseLabel").Caption, "Return");

  // For kind 6 the defence label must be emptied, or it would still show "Return" from the punt.
  Game.PlayKindCode[1] = 6;
  ShowPlayCallLabels();
  EXPECT_EQ(GameForm.At("OffenseLabel").Caption, "Extra Point");
  EXPECT_EQ(GameForm.At("DefenseLabel").Caption, "");
}

// Labels 3 and 4 copy their colours from team labels 1 and 2, so those are set before the fill.
// The caption is a space, the last name, then four spaces and the note; a player without a note
// gets no trailing spaces.
TEST_F(PlayAnalysisPanelTest, TheNotesNameTheFeaturedPlayersInTheirTeamsColours) {
  League.PlayerLastNames[1][12] = "Ortiz";
  League.PlayerLastNames[2][40] = "Lund";
  Game.PlayOffenseNotePlayer[1] = 12;
  Game.PlayOffenseNote[1] = "3 for 4";
  Game.PlayDefenseNotePlayer[1] = 40;
  GameForm.At("TeamAnalysisLabel", 1).ForeColor = 7;
  GameForm.At("TeamAnalysisLabel", 2).BackColor = 9;
  Run();
  FillPlayAnalysisPanel();
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 3).Caption, " Ortiz    3 for 4");
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 3).ForeColor, 7);
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 4).Caption, " Lund");
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 4).BackColor, 9);
}

// ---- The film's defence line ----

TEST_F(PlayAnalysisPanelTest, TheFilmLineSumsUpTheDefencesCall) {
  Formations.DefenseFormationNames[3] = "4-3 Basic";
  Game.DefenseFormation = 3;
  League.PlayerLastNames[1][21] = "Ruiz  ";
  League.PlayerLastNames[1][22] = "Cole";
  // The keyed runner appears by this short name with its trailing spaces removed, while the
  // doubled receiver appears by last name.
  League.SlotPlayerIds[1][21].ShortName = "Ruiz, A   ";
  Game.BallCarrierSlot = 2;
  Game.ReceiverCoverageDepth[2] = "TIGHT";
  Game.CoverageType = "MAN";
  const struct {
    int kind;
    std::string call, support, focus, style, depth, state;
    int blitzers, keyed, doubled;
    std::string expected;
  } cases[] = {
      {2, "PASS", "IN", "NORMAL", "NORMAL", "TIGHT", "OFFENSE", 2, 0, 0, "4-3 Basic 'PASS' Bz2 t-man-in"},
      {2, "PASS", "NORMAL", "NORMAL", "NORMAL", "DEEP", "OFFENSE", 0, 0, 22, "4-3 Basic 'PASS' Dbl-Cole d-man"},
      {1, "RUN", "NORMAL", "OUTSIDE", "NORMAL", "LOOSE", "OFFENSE", 0, 21, 0, "4-3 Basic 'RUN'-Ruiz, A l-man line-out"},
      {1, "RUN", "NORMAL", "NORMAL", "NORMAL", "DEEP", "OFFENSE", 0, 21, 22, "4-3 Basic 'RUN'-Ruiz, A d-man"},
      {61, "BASIC", "OUT", "LEFT", "AGGRESSIVE", "NORMAL", "OFFENSE", 1, 21, 22,
       "4-3 Basic 'BASIC' Bz1 Key-Ruiz, A Dbl-Cole   man-out line-L aggressive"},
      {1, "KEY", "NORMAL", "INSIDE", "CONSERVATIVE", "SHORT", "OFFENSE", 0, 21, 0,
       "4-3 Basic 'KEY' s-man line-I conservative"},
      {5, "BASIC", "NORMAL", "RIGHT", "NORMAL", "", "KICKOFF", 0, 0, 0, "Kickoff: onside line-R"},
      {4, "BASIC", "NORMAL", "NORMAL", "NORMAL", "", "FIELDGOAL", 0, 0, 0, "Field Goal Attempt"},
      {3, "BASIC", "NORMAL", "NORMAL", "NORMAL", "", "PUNT", 0, 0, 0, "Punt: return"},
      {6, "BASIC", "NORMAL", "NORMAL", "NORMAL", "", "EXTRAPOINT", 0, 0, 0, "Extra Point"},
  };
  // The presentation writes each play's line over the last one's.
  std::string kept = "an earlier play's line, longer than any of these lines of the film";
  for (const auto& c : cases) {
    Game.PlayKindCode[1] = c.kind;
    Game.DefensiveCall = c.call;
    Game.RunSupport = c.support;
    Game.DefensiveRunFocus = c.focus;
    Game.DefensiveStyle = c.style;
    Game.ReceiverCoverageDepth[2] = c.depth;
    Game.PlayboxState = c.state;
    Game.BlitzerCount = c.blitzers;
    Game.KeyedRunner = c.keyed;
    Game.DoubledReceivers[1] = c.doubled;
    Game.OffensePlayCall = c.kind == 5 ? "ONSIDE" : "SWEEP";
    Game.PuntReturnCall = "RETURN";
    EXPECT_EQ(FilmDefenseLine(), c.expected) << c.kind << " " << c.call;
    // The text is carried from one case to the next, so a short line such as "Field Goal Attempt"
    // also has to clear the end of the longer kickoff line before it.
    WriteFilmDefenseLine(kept);
    EXPECT_EQ(kept, c.expected) << c.kind << " " << c.call;
  }
}

// A call's word in the film line is lowered as LCase lowers it, letters of the Windows
// character set beyond plain ASCII included (the kickoff and punt calls are shown lowered).
TEST_F(PlayAnalysisPanelTest, TheFilmLineLowersACallsEveryLetter) {
  Game.RunSupport = "NORMAL";
  Game.DefensiveRunFocus = "NORMAL";
  Game.DefensiveStyle = "NORMAL";
  const struct {
    int kind;
    std::string state, call, expected;
  } cases[] = {
      {3, "PUNT", "FAIR-CATCH", "Punt: fair-catch"},
      {3, "PUNT", "RETOUR \xC9LAN", "Punt: retour \xE9lan"},
      {5, "KICKOFF", "SQUIB\x8A\x9F", "Kickoff: squib\x9A\xFF"},
  };
  // The kind decides which field receives the call: the return call for a punt, the offence's call
  // for a kickoff.
  for (const auto& c : cases) {
    Game.PlayKindCode[1] = c.kind;
    Game.PlayboxState = c.state;
    (c.kind == 3 ? Game.PuntReturnCall : Game.OffensePlayCall) = c.call;
    EXPECT_EQ(FilmDefenseLine(), c.expected) << c.call;
  }
}

// ---- Photos ----

TEST_F(PlayAnalysisPanelTest, OnlyALargeEnoughPictureFileInThePhotoFolderIsShown) {
  const std::string folder = "C:\\photos\\";
  test::WriteHostFile("photos/big.jpg", std::string(101, 'x'));
  test::WriteHostFile("photos/edge.gif", std::string(100, 'x'));
  test::WriteHostFile("photos/wide.JPEG", std::string(500, 'x'));
  test::WriteHostFile("photos/none_.jpg", std::string(500, 'x'));
  test::WriteHostFile("photos/long_.jpeg", std::string(500, 'x'));
  test::WriteHostFile("photos/pic.png", std::string(500, 'x'));
  // This file lies outside the photo folder and is large enough, so the names that point to it are
  // refused for their form and not for a missing or small file.
  test::WriteHostFile("secret.jpg", std::string(500, 'x'));
  const struct {
    std::string name;
    bool shown;
  } cases[] = {
      {"big.jpg   ", true}, {"edge.gif", false},     {"wide.JPEG", true},     {"none_.jpg", false},
      {"long_.jpeg", false}, {"pic.png", false},     {"missing.jpg", false},  {"", false},
      {"..\\secret.jpg", false}, {"../secret.jpg", false}, {"C:secret.jpg", false},
  };
  for (const auto& c : cases) {
    const std::string path = PlayerPhotoPath(folder, c.name);
    EXPECT_EQ(!path.empty(), c.shown) << c.name;
    if (c.shown) {
      // The returned path uses the name without its trailing spaces, so "big.jpg   " still finds
      // the file.
      EXPECT_EQ(path, folder + RTrim(c.name));
    }
  }
  // A folder given without its closing backslash gets one added.
  EXPECT_EQ(PlayerPhotoPath("C:\\photos", "big.jpg"), "C:\\photos\\big.jpg");
  EXPECT_EQ(PlayerPhotoPath("", "big.jpg"), "");  // no folder: never the drive's root
}

// Only player 12 is given a photo file; player 40 has none, so the second image must be hidden
// with an empty path.
TEST_F(PlayAnalysisPanelTest, EachPhotoStandsAboveItsNoteLabelAndShowsOnlyWithAFile) {
  test::WriteHostFile("photos/ortiz.jpg", std::string(400, 'x'));
  Folders.PlayerPhotoFolder = "C:\\photos\\";
  League.SlotPlayerRatings[1][12].PhotoFile = "ortiz.jpg";
  Game.PlayOffenseNotePlayer[1] = 12;
  Game.PlayDefenseNotePlayer[1] = 40;
  RulesDerived.PhotoHeightToWidth = 1.5;
  FormControl& label3 = GameForm.At("TeamAnalysisLabel", 3);
  label3.Left = 100;
  label3.Top = 2000;
  label3.Width = 1600;
  GameForm.At("TeamAnalysisPlayerImage", 1).Width = 600;
  // These form sizes set the scale of the gaps between photo and label: 11400 of 12000 gives 0.95
  // in height, and twice 16800 gives 2 in width.
  GameWindow.GameFormHeightTwips = 11400;
  GameWindow.GameFormWidthTwips = 16800 * 2;
  Run();
  FillPlayAnalysisPanel();
  const FormControl& image1 = GameForm.At("TeamAnalysisPlayerImage", 1);
  // Height is the width times the ratio, 600 * 1.5 = 900. The bottom edge sits 28.5 above the
  // label's top, at 1971.5, and the right edge sits 40 inside the label's right edge of 100 +
  // 1600, at 1660.
  EXPECT_DOUBLE_EQ(image1.Height, 900);
  EXPECT_DOUBLE_EQ(image1.Top + image1.Height, 2000 - 30 * 0.95);
  EXPECT_DOUBLE_EQ(image1.Left + image1.Width, 1700 - 20 * 2);
  EXPECT_TRUE(image1.Visible);
  EXPECT_EQ(PlayAnalysisPanel.PhotoPaths[1], "C:\\photos\\ortiz.jpg");
  EXPECT_FALSE(GameForm.At("TeamAnalysisPlayerImage", 2).Visible);
  EXPECT_EQ(PlayAnalysisPanel.PhotoPaths[2], "");
}

}  // namespace
}  // namespace gv
