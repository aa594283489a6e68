// The units' school grades (the scale's steps, the offence's line sums, the defence's halves
// to even) and the usage meters' cells (stars, what is left, the league's exemptions).
#include <gtest/gtest.h>

#include <string>

#include "session/SidePanels.h"
#include "display/SidePanelsGrades.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "engine/lineups/LineupWork.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A step includes its lower bound, so 8 is an A and 7.99 an A-. The A runs a whole point, from 8
// up to 9, while the steps from A- down to D- are half a point wide. Values beyond the ends are
// still graded: 12 gives A+ and -1 gives F.
TEST(TeamGradeLetter, EachStepStartsAtItsBound) {
  const struct {
    double value;
    const char* grade;
  } cases[] = {{9, "A+"},  {12, "A+"},  {8.99, "A"}, {8, "A"},   {7.99, "A-"}, {7.5, "A-"}, {7, "B+"},
               {6.5, "B"}, {6, "B-"},   {5.5, "C+"}, {5, "C"},   {4.5, "C-"},  {4, "D+"},  {3.5, "D"},
               {3, "D-"},  {2.999, "F"}, {2.99, "F"}, {-1, "F"}};
  for (const auto& c : cases) EXPECT_EQ(TeamGradeLetter(c.value), c.grade) << c.value;
}

// Sets up one offence (side 1, formation 3) against one defence (side 2, formation 4). Both rating
// hooks are replaced by ones that write fixed numbers into the shared Lineup record, so each total
// in a caption can be worked out by hand.
class Grades : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 4;
    // Four linemen and three linebackers leave four of the eleven as backs, the number the pass
    // sums below rest on.
    Formations.DefenseFormationLinemen[4] = 4;
    Formations.DefenseFormationLinebackers[4] = 3;
    for (int slot = 1; slot <= LineupSlotCount; ++slot) {
      League.OffenseLineups[1][3][slot] = static_cast<uint8_t>(slot);
      // Defenders are players 21 to 31, away from the slot numbers, so a rating looked up by slot
      // instead of by player would come from another row.
      League.DefenseLineups[2][4][slot] = static_cast<uint8_t>(20 + slot);
      League.SlotPlayerRatings[2][20 + slot].PassRush = 5;
    }
    // The hook returns nothing: the display reads its result from Lineup after the call, so a
    // replacement must fill the same fields.
    LineupHooks.CalculateBlockerGameRatings = [] {
      Lineup.CurrentRunRating = 7.6;
      Lineup.CurrentPassRating = 8.2;
    };
    LineupHooks.CalculateDefenderGameRatings = [] {
      Lineup.CurrentRunRating = 5.5;
      Lineup.CurrentPassRating = 6.5;
      Lineup.CurrentPassRushRating = 3.4;
      Lineup.CurrentOverallGrade = 6.5;
    };
  }
  // The hook table is global. Without the default table put back, later tests in the same program
  // would still get these fixed ratings.
  void TearDown() override { LineupHooks = LineupHookTable(); }
};

// Each blocker's rating loses its fraction before it is summed: 7.6 counts as 7, giving 5 x 7 = 35
// for the line and 11 x 7 = 77 for the unit, and 8.2 counts as 8, giving 40 and 88. The letter is
// not TeamGradeLetter of that rating, since 7 would be a B+ there and the run shows a C.
TEST_F(Grades, OffenceLineIsSummedOverTheLineAndTheWholeUnit) {
  DisplayTeamGrades();
  // The whole caption is compared, so the two spaces at each end of a line and the carriage return
  // between the lines are part of the format.
  const std::string offence = "  Run: 35-77 C  \r  Pass: 40-88 A+  ";
  EXPECT_EQ(GameForm.At("TeamRatingLabel", 1).Caption, offence);
  EXPECT_EQ(GameForm.At("TeamRatingLabel", 4).Caption, offence);
  EXPECT_EQ(GameForm.At("TeamRatingLabel", 4).BackColor, 0xFFFFFF);
}

TEST_F(Grades, DefenceUnitsHalvesGoToEven) {
  // Player 42 is in neither lineup, so an index left over from the walk through the units cannot
  // pass for the restored one.
  League.CurrentPlayerIndex = 42;
  DisplayTeamGrades();
  // Run: Int(11 x 5.5) = 60; sack: Int(4 x 3.4) = 13, Int(11 x 3.4) = 37; pass: the four
  // backs' 26 and, by halves to even, 7 x 6 = 42; overall: 11 x 6 = 66.
  const std::string defence = "  Run: 60 A+  \r  Sack: 13-37 A+  \r  Pass: 26-42 A-  \r\r  Overall: 66 B-  ";
  EXPECT_EQ(GameForm.At("TeamRatingLabel", 2).Caption, defence);
  EXPECT_EQ(GameForm.At("TeamRatingLabel", 3).Caption, defence);
  // The overall 6.5 goes to the even 6, which stays in this shared field after the call and
  // matches the B- in the caption.
  EXPECT_DOUBLE_EQ(Game.ComputedStatValue, 6.0);
  EXPECT_EQ(League.CurrentPlayerIndex, 42) << "the working player is given back";
}

// A pass rush of 0 moves a lineman into the first pass figure: five covers at 6.5 make 32.5, shown
// as 32 instead of 26. The second figure stays at 42.
TEST_F(Grades, DefenderWithoutPassRushCountsAsACover) {
  // Player 21 stands in slot 1, within the four linemen.
  League.SlotPlayerRatings[2][21].PassRush = 0;  // a lineman who only drops into coverage
  DisplayTeamGrades();
  // The grade letter is left out of the search; on a miss the full caption is printed.
  EXPECT_NE(GameForm.At("TeamRatingLabel", 2).Caption.find("  Pass: 32-42 "), std::string::npos)
      << GameForm.At("TeamRatingLabel", 2).Caption;
}

// A level above 0 prints that many stars and the three thresholds no longer matter. At level 0 the
// first threshold that is not negative is the one shown, raised to 1 if it is 0: -2, 4, 10 gives
// Ok-4 and 0, 5, 9 gives Ok-1. When that threshold is 999, or all three are negative, the text is
// a plain Ok.
TEST(UsageMeterCell, StarsOrWhatIsLeftBeforeTheNextLevel) {
  const struct {
    int level, t1, t2, t3;
    const char* text;
  } cases[] = {
      {0, -2, 4, 10, "Ok-4"},  {0, -1, -1, -1, "Ok"}, {3, 5, 6, 7, "***"},      {2, 5, 6, 7, "**"},
      {0, 999, 999, 999, "Ok"}, {0, 0, 5, 9, "Ok-1"},  {0, 1, 5, 9, "Ok-1"},    {0, 2, 5, 9, "Ok-2"},
      {0, 7, 8, 9, "Ok-7"},     {0, -3, -1, 999, "Ok"}, {0, -3, -1, 2, "Ok-2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UsageMeterCell(c.level, c.t1, c.t2, c.t3), c.text) << c.level << " " << c.t1 << " " << c.t2 << " " << c.t3;
  }
}

// Gives both sides the same six players in slots 1 to 6 of formation 3, so row n of a grid belongs
// to player n. Columns 1 to 3 are runs, receptions and passes.
class UsageMeters : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 3;
    LeagueRules.SeasonUsage = 1;
    // The padding is deliberate: the grid heading is expected without it.
    League.SlotTeam[1].LocationName = "Dallas         ";
    // The slot comes first and the formation second, the reverse of the lineup arrays.
    Formations.OffenseSlotPositions[2][3] = "WR";
    for (int side = 1; side <= 2; ++side) {
      // The sizes give round results: 900 and 360 are 45 and 18 percent of the width, and 1400
      // over seven rows (the heading and six players) is 200.
      GameForm.At("UsageGrid", side).Width = 2000;
      GameForm.At("UsageGrid", side).Height = 1400;
      for (int slot = 1; slot <= 6; ++slot) League.OffenseLineups[side][3][slot] = static_cast<uint8_t>(slot);
    }
    League.PlayerLastNames[1][2] = "Okafor";
  }
  static std::string Cell(int side, int row, int col) { return SidePanels.UsageGrids[side].Data.Text(row, col); }
};

TEST_F(UsageMeters, HeadingsNamesAndPositions) {
  DisplayUsageMeters();
  EXPECT_EQ(Cell(1, 0, 0), "Dallas");
  EXPECT_EQ(Cell(1, 0, 1), "Run");
  EXPECT_EQ(Cell(1, 0, 2), "Rec");
  EXPECT_EQ(Cell(1, 0, 3), "Pass");
  EXPECT_EQ(Cell(1, 2, 0), "Okafor WR");
  // One name column and three figure columns take 900 + 3 x 360 = 1980 of the 2000.
  EXPECT_EQ(SidePanels.UsageGrids[1].Data.ColWidth(0), 900);
  EXPECT_EQ(SidePanels.UsageGrids[1].Data.ColWidth(1), 360);
  EXPECT_DOUBLE_EQ(SidePanels.UsageGrids[1].Look.RowHeight, 200);
}

// With no real carries to measure against, two carries in the game already give the top level of
// three stars, while a player without carries in either set still has one left.
TEST_F(UsageMeters, PlayersUnusedInTheRealSeason) {
  League.SlotPlayerStats[GameStatSet][1][2].RushAttempts = 2;
  DisplayUsageMeters();
  EXPECT_EQ(Cell(1, 2, 1), "***") << "carries now, none in the real season";
  EXPECT_EQ(Cell(1, 3, 1), "Ok-1") << "no carries anywhere";
  EXPECT_EQ(Cell(1, 3, 2), "Ok-1");
  EXPECT_EQ(Cell(1, 3, 3), "Ok-1");
}

// The exemption includes its limit: 100 catches in the real season give a plain Ok, 99 do not.
TEST_F(UsageMeters, SeasonExemptionAtTheLimitAndBothSides) {
  // The limit of 100 tested here goes with the rule value 2.
  LeagueRules.ReceivingSeasonUsage = 2;
  const struct {
    int catches;
    bool exempt;
  } cases[] = {{99, false}, {100, true}, {101, true}};
  for (const auto& c : cases) {
    // The real season's set is filled, not the game's, because the exemption depends on real
    // catches. The cast to a byte loses nothing up to 255.
    League.SlotPlayerStats[RealStatSet][1][2].Receptions = static_cast<uint8_t>(c.catches);
    DisplayUsageMeters();
    if (c.exempt) {
      EXPECT_EQ(Cell(1, 2, 2), "Ok") << c.catches;
    } else {
      EXPECT_NE(Cell(1, 2, 2), "Ok") << c.catches;
    }
  }
}

// The two carries that give three stars under the usage rule count for nothing once both
// SeasonUsage and GameFatigue are 0.
TEST_F(UsageMeters, RulesOffOrAlternateReality) {
  League.SlotPlayerStats[GameStatSet][1][2].RushAttempts = 2;
  LeagueRules.SeasonUsage = 0;
  LeagueRules.GameFatigue = 0;
  DisplayUsageMeters();
  EXPECT_EQ(Cell(1, 2, 1), "Ok");
  // This rule replaces the figures on both sides whatever the usage rules say. The names and
  // headings in row 0 and column 0 are outside the loops.
  LeagueRules.AlternateReality = 1;
  DisplayUsageMeters();
  for (int side = 1; side <= 2; ++side) {
    for (int row = 1; row <= 6; ++row) {
      for (int col = 1; col <= 3; ++col) EXPECT_EQ(Cell(side, row, col), "n\\a") << side << row << col;
    }
  }
}

// The same call also decides whether the line-up grids and rating labels show, depending on the
// chosen tab.
TEST_F(UsageMeters, NothingBeforeTheKickoffAndLineTabOnly) {
  Game.PlayboxState = "COINTOSS";
  DisplayUsageMeters();
  // A single row means that no player rows were laid out.
  EXPECT_EQ(SidePanels.UsageGrids[1].Data.Rows(), 1);
  Game.PlayboxState = "OFFENSE";
  GameForm.At("InfoTab").ListIndex = 4;
  DisplayUsageMeters();
  EXPECT_FALSE(GameForm.At("LineupGrid", 1).Visible);
  EXPECT_FALSE(GameForm.At("TeamRatingLabel", 2).Visible);
  // Going back to tab 1 shows that the hiding is undone by the next call.
  GameForm.At("InfoTab").ListIndex = 1;
  DisplayUsageMeters();
  EXPECT_TRUE(GameForm.At("LineupGrid", 2).Visible);
}

}  // namespace
}  // namespace gv
