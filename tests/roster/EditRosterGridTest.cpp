// The edit-roster grid, headless: what each kind shows, the ranges and row limits its save
// keeps, the ratings' position tables and defaults, the derived defensive ratings, the text
// box's moves, and the refusals of the roster window's entries.
#include <gtest/gtest.h>

#include <string>

#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "roster/EditRosterGrid.h"
#include "roster/RosterWindow.h"
#include "RosterFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class EditRosterGridTest : public test::RosterFixture {
 protected:
  void SetUp() override {
    RosterFixture::SetUp();
    ResetLineups();
    AddPlayer(4, "QB");
    AddPlayer(9, "RB", "", "KR");
    AddPlayer(12, "", "CB");
    for (int p : {4, 9, 12}) Id(p).ShortName = "Short" + std::to_string(p) + "   ";
    RosterWindow.Grid = GridData(1, 6);
    for (int p : {4, 9, 12}) RosterWindow.Grid.AddItem(std::to_string(p) + "\t\t\t\t\t");
  }
  static void Open(const char* kind) {
    EditRoster.EditGridKind = kind;
    EditGridDisplayGrid();
  }
  static void Type(int row, int col, const std::string& text) { EditRoster.EDITGrid.SetText(row, col, text); }
  static const std::string& Cell(int row, int col) { return EditRoster.EDITGrid.Text(row, col); }
  static PlayerSeasonStats& Real(int p) { return League.SlotPlayerStats[RealStatSet][Slot][p]; }
};

TEST_F(EditRosterGridTest, ReturnsShowOneRowPerRosterRowWithTheirRules) {
  Real(9).KickReturns = 12;
  Real(9).KickReturnYards = -4;  // shown only when positive
  Real(9).KickReturnLong = 0;
  Open("RETURNS");
  const GridData& g = EditRoster.EDITGrid;
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cols(), 10);
  EXPECT_EQ(Cell(0, 1), "Kick Ret");
  EXPECT_EQ(Cell(0, 9), "TD");
  EXPECT_EQ(g.ColWidth(1), 575);
  EXPECT_EQ(Cell(2, 0), "Short9   ");
  EXPECT_EQ(Cell(2, 1), "12");
  EXPECT_EQ(Cell(2, 2), "");
  // A save of the blank cell keeps the stored negative value.
  EditGridSaveStats();
  EXPECT_EQ(Real(9).KickReturnYards, -4);
  Type(2, 1, "15");
  Type(2, 4, "16");  // touchdowns above the returns: ignored
  EditGridSaveStats();
  EXPECT_EQ(Real(9).KickReturns, 15);
  EXPECT_EQ(Real(9).KickReturnTouchdowns, 0);
}

TEST_F(EditRosterGridTest, PassingLimitsFollowTheSameRow) {
  Open("PASSING");
  struct Case {
    const char *att, *comp, *td;
    int wantComp, wantTd;
  };
  const Case cases[] = {
      {"30", "20", "3", 20, 3},
      {"30", "31", "3", 20, 3},   // completions above attempts: kept as they were
      {"30", "2", "3", 2, 3},  // touchdowns above completions: kept as they were
      {"30", "25", "25", 25, 25},
      {"40.5", "", "", 0, 0},  // blank cells save 0; 40.5 rounds to the even 40
  };
  for (const Case& c : cases) {
    Type(1, 1, c.att);
    Type(1, 2, c.comp);
    Type(1, 4, c.td);
    EditGridSaveStats();
    EXPECT_EQ(Real(4).PassCompletions, c.wantComp) << c.att << " " << c.comp << " " << c.td;
    EXPECT_EQ(Real(4).PassTouchdowns, c.wantTd) << c.att << " " << c.comp << " " << c.td;
  }
  EXPECT_EQ(Real(4).PassAttempts, 40);
}

TEST_F(EditRosterGridTest, KickingCountsStayWithinThePunts) {
  Open("KICKING");
  Type(1, 10, "50");  // punts
  for (int c = 13; c <= 16; ++c) Type(1, c, "51");
  EditGridSaveStats();
  EXPECT_EQ(Real(4).Punts, 50);
  EXPECT_EQ(Real(4).PuntsBlocked, 0);
  EXPECT_EQ(Real(4).PuntTouchbacks, 0);
  EXPECT_EQ(Real(4).PuntsInside20, 0);
  EXPECT_EQ(Real(4).PuntReturnsAllowed, 0);
  Type(1, 3, "20");
  Type(1, 4, "21");  // made above attempted
  EditGridSaveStats();
  EXPECT_EQ(Real(4).FieldGoalsAttempted, 20);
  EXPECT_EQ(Real(4).FieldGoalsMade, 0);
}

TEST_F(EditRosterGridTest, RatingsFollowThePositionTables) {
  Open("RATINGS");
  // Row 3 is the cornerback: the sum above 25 changes nothing.
  Ratings(12).RunDefense = 0;
  Ratings(12).PassDefense = 6;
  Ratings(12).PassRush = 2;
  Type(3, 4, "9");
  Type(3, 5, "9");
  Type(3, 6, "9");
  EditGridSaveStats();
  EXPECT_EQ(Ratings(12).PassDefense, 6);
  Type(3, 4, "0");
  Type(3, 5, "9");
  Type(3, 6, "5");
  EditGridSaveStats();
  EXPECT_EQ(Ratings(12).RunDefense, 0);
  EXPECT_EQ(Ratings(12).PassDefense, 9);
  EXPECT_EQ(Ratings(12).PassRush, 5);
  EXPECT_EQ(Id(12).PassDefenseBase, 9);
  // The overall: max(9, 0.45 x 5) + 0.85 x 0 + 0.5, whole part 9.
  EXPECT_EQ(Ratings(12).OverallDefense, 9);
  // A quarterback's blocking is 0 whatever the cells hold.
  Ratings(4).RunBlocking = 5;
  Type(1, 2, "5");
  Type(1, 3, "5");
  EditGridSaveStats();
  EXPECT_EQ(Ratings(4).RunBlocking, 0);
  EXPECT_EQ(Ratings(4).PassBlocking, 0);
}

TEST_F(EditRosterGridTest, DurabilityAndRatingDefaults) {
  Open("RATINGS");
  struct Case {
    const char* text;
    int durability, grade;
    char trend;
  };
  Traits(9).Durability = 3;
  Id(9).DurabilityFivePoint = 2;
  const Case cases[] = {{"7-", 7, 4, 'c'}, {"7", 7, 4, 'd'}, {"11", 7, 4, 'd'}, {"4+", 4, 2, 'e'}};
  for (const Case& c : cases) {
    Type(2, 1, c.text);
    EditGridSaveStats();
    EXPECT_EQ(Traits(9).Durability, c.durability) << c.text;
    EXPECT_EQ(Id(9).DurabilityFivePoint, c.grade) << c.text;
    EXPECT_EQ(Traits(9).DurabilityTrend, c.trend) << c.text;
  }
  // Blank short yardage: a running back 6 and 3, anyone else 1 and 1.
  Type(1, 8, "");
  Type(2, 8, "");
  EditGridSaveStats();
  EXPECT_EQ(Traits(9).ShortYardage, 6);
  EXPECT_EQ(Id(9).ShortYardageFivePoint, 3);
  EXPECT_EQ(Traits(4).ShortYardage, 1);
  EXPECT_EQ(Id(4).ShortYardageFivePoint, 1);
}

TEST_F(EditRosterGridTest, GeneralTextsAndMarks) {
  Open("GENERAL");
  EXPECT_EQ(EditRoster.EDITGrid.Cols(), 16);
  EXPECT_EQ(EditRoster.EDITGrid.ColWidth(1), 1600);
  EXPECT_EQ(EditRoster.EDITGrid.ColWidth(8), 450);
  Type(2, 13, "y");
  Type(2, 4, "XX");  // not a position code: kept
  Type(2, 2, "AVeryLongShortName");
  EditGridSaveStats();
  EXPECT_EQ(Id(9).LongSnapper, 1);
  EXPECT_EQ(Id(9).OffensePosition, "RB");
  EXPECT_EQ(Id(9).ShortName, "AVeryLongS");
  Type(2, 13, "n");
  EditGridSaveStats();
  EXPECT_EQ(Id(9).LongSnapper, 0);
  // A player without a defensive position loses his defensive ratings at every save.
  Ratings(9).RunDefense = 4;
  EditGridSaveStats();
  EXPECT_EQ(Ratings(9).RunDefense, 0);
  EXPECT_EQ(Id(9).RunDefenseBase, 0);
}

TEST_F(EditRosterGridTest, EnterWalksTheCellsAndTheBoxCoversTheCell) {
  Open("RETURNS");
  EditGridCellClick(3, 9);
  EXPECT_TRUE(EditRoster.TextVisible);
  EXPECT_EQ(EditRoster.TextMaxLength, 4);
  EXPECT_EQ(EditRoster.TextWidth, EditRoster.EDITGrid.ColWidth(9));
  EditGridEnter();  // last column of the last row: column 1 of the same row
  EXPECT_EQ(EditRoster.Row, 3);
  EXPECT_EQ(EditRoster.Col, 1);
  EditGridEnter();
  EXPECT_EQ(EditRoster.Col, 2);
  EditGridCellClick(1, 9);
  EditGridEnter();
  EXPECT_EQ(EditRoster.Row, 2);
  EXPECT_EQ(EditRoster.Col, 1);
  EditGridTextChange(" 7 ");
  EXPECT_EQ(Cell(2, 1), "7");
}

TEST_F(EditRosterGridTest, TabChangeSavesTheKindShownAndCancelDropsOnlyTheTab) {
  EditRoster.EditGridKind = "RETURNS";
  EditGridActivate();
  EXPECT_EQ(EditRoster.EditLabel, " Edit-RETURNS ");
  Type(2, 1, "8");
  EditGridTabClick(EditGridKindTab("OFFENSE"));
  EXPECT_EQ(Real(9).KickReturns, 8);
  EXPECT_EQ(EditRoster.EditLabel, " Edit-OFFENSE ");
  Type(2, 1, "30");
  EditGridCancelCommand();
  EXPECT_EQ(Real(9).RushAttempts, 0);
  EXPECT_EQ(Real(9).KickReturns, 8);
  EXPECT_TRUE(EditRoster.Hidden);
}

TEST_F(EditRosterGridTest, HiddenRealStatsRefuseGeneralAndRatingsOnly) {
  test::Messages().log.clear();
  LeagueRules.HideRealStats = 1;
  ClearOpenedWindowRequests();
  for (const char* kind : {"GENERAL", "RATINGS"}) {
    RosterEditGridCommand(kind);
    EXPECT_EQ(test::Messages().log.back().text, "Not Available When Hiding Stats!");
  }
  EXPECT_TRUE(OpenedWindowRequests().empty());
  RosterEditGridCommand("RETURNS");
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "FBEDITGRID");
  EXPECT_EQ(EditRoster.EditGridKind, "RETURNS");
}

}  // namespace
}  // namespace gv
