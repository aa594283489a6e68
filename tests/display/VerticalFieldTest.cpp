/*
 * Draws the upright field with DrawVerticalField and reads the result back from the controls in
 * GameForm and from Display.BallLanePosition. The drawing takes its input from global state, so
 * SetUp writes a plain midfield play into those globals before each test, and a test then changes
 * only the few fields it is about. Positions are compared with values worked out from the field
 * image's own Left, Top, Width and Height. Some tests draw more than once, because a marker's
 * place depends on its size and on where it already stands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "session/DisplayState.h"
#include "display/field/VerticalField.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/CoachLoadServices.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "support/FormationLookup.h"

namespace gv {
namespace {

using test::OffenseTableWith;

class VerticalFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameWindow.GameFormShown = true;
    GameWindow.GameFormHeightTwips = 11400;
    GameWindow.GameFormWidthTwips = 16800;
    ProgramSettings.FieldOrientation = 1;
    ProgramSettings.VerticalFieldStyle = 1;
    ProgramSettings.DisplayVerticalEndZone = 1;
    ProgramSettings.OffensiveStatsOnField = 1;
    ProgramSettings.DefensiveStatsOnField = 1;
    LeagueRules.Hashmarks = 0;
    LeagueRules.RulesYear = 1990;
    LeagueRules.HideRealStats = 0;
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.YardsToGoal = 50;
    Game.BallHash = "M";
    Game.TryChoice = "";
    Game.OffensePlayCall = "";
    Game.CoverageType = "ZONE";
    Game.StrongSide = "R";
    Game.DirectSnapSlot = 0;
    Game.FreeSafetyFormationSlot = 0;
    formation_ = OffenseTableWith(2, 2, 1);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to index the
    // line-ups with formation 0.
    ASSERT_NE(formation_, 0);
    Game.OffenseFormation = formation_;
    Game.DefenseFormation = 3;
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      League.SlotTeam[side].SeasonYear = 2020;
      League.SlotTeam[side].Nickname = side == 2 ? "Hawks" : "Bears";
      for (int p = 1; p <= 40; ++p) League.PlayerLastNames[side][p] = "Name" + std::to_string(p);
      // Offensive slot s holds player s and defensive slot s holds player 20 + s, in every
      // formation. A label number therefore leads straight to a player: OLab 4 is player 4 and
      // DLab 9 is player 29.
      for (int f = 1; f <= OffenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.OffenseLineups[side][f][s] = static_cast<uint8_t>(s);
      for (int f = 1; f <= DefenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.DefenseLineups[side][f][s] = static_cast<uint8_t>(20 + s);
    }
    // Left 1000 and Width 6000 are the figures behind the lane checks: the middle of the image is
    // at 1000 + 3000. Top and Height are not set here, so tests read them from the control.
    FormControl& image = GameForm.At("FieldImage");
    image.Left = 1000;
    image.Width = 6000;
    GameForm.At("FieldPicture").Width = 6000;
    GameForm.At("PbpPicture").Top = 6000;
    for (int i = 1; i <= 11; ++i)
      for (const char* n : {"OLab", "DLab"}) {
        GameForm.At(n, i).Width = 700;
        GameForm.At(n, i).Height = 250;
        GameForm.At(n, i).FontName = "";
      }
    GameForm.At("OldFB").Height = 150;
    GameForm.At("OldFB").Width = 100;
    // This hook is global and would outlive the test that installs it, so it is cleared before
    // every test.
    FbGenericFootballImages.FontKnown = nullptr;
    ProgramSettings.MarkerSizeSettingVertical = 0;
    League.GamePlans[1].TeamFontName = "";
    League.GamePlans[2].TeamFontName = "";
  }
  const FormControl& Image() { return GameForm.At("FieldImage"); }
  int formation_ = 0;
};

TEST_F(VerticalFieldTest, BallLaneByHashRuleAndRulesYear) {
  DrawVerticalField();
  EXPECT_DOUBLE_EQ(Display.BallLanePosition, 1000 + 3000 + 20);
  LeagueRules.Hashmarks = 1;
  Game.BallHash = "L+";
  LeagueRules.RulesYear = 1931;
  DrawVerticalField();
  // With the hash rule on, the lane is a share of the width: 0.345 of 6000 is 2070, which gives
  // 3090 for 1931. The next year's share of 0.41 gives 2460, so 3480.
  EXPECT_DOUBLE_EQ(Display.BallLanePosition, 1000 + std::floor(0.345 * 6000) + 20);
  LeagueRules.RulesYear = 1932;
  DrawVerticalField();
  EXPECT_DOUBLE_EQ(Display.BallLanePosition, 1000 + std::floor(0.41 * 6000) + 20);
  // The hash rule and the "L+" hash are still set here, yet a kickoff goes back to the middle
  // lane.
  Game.PlayboxState = "KICKOFF";
  DrawVerticalField();
  EXPECT_DOUBLE_EQ(Display.BallLanePosition, 1000 + 3000 + 20);
}

TEST_F(VerticalFieldTest, PreGameStatesHideTheMarkersAndDrawNothingMore) {
  for (const char* state : {"", "GAMESTART-1", "COINTOSS"}) {
    for (int i = 1; i <= 11; ++i)
      for (const char* n : {"OLab", "DLab", "OShape", "DShape"}) GameForm.At(n, i).Visible = true;
    // The position 12345 and the caption "keep" are marks that a full drawing would overwrite.
    // Finding them intact shows that the drawing stopped after hiding the markers.
    GameForm.At("OldFB").Top = 12345;
    GameForm.At("OLab", 1).Caption = "keep";
    Game.PlayboxState = state;
    DrawVerticalField();
    for (int i = 1; i <= 11; ++i)
      for (const char* n : {"OLab", "DLab", "OShape", "DShape"}) EXPECT_FALSE(GameForm.At(n, i).Visible) << state;
    EXPECT_EQ(GameForm.At("OldFB").Top, 12345) << state;
    EXPECT_EQ(GameForm.At("OLab", 1).Caption, "keep") << state;
  }
}

TEST_F(VerticalFieldTest, LineOfScrimmageAtMidfield) {
  DrawVerticalField();
  // Fifty yards to go plus a ten-yard end zone is 60 of the image's 120 yards, hence the factor
  // 0.5.
  const double line = std::floor(Image().Top + 0.5 * Image().Height + 120);
  EXPECT_DOUBLE_EQ(GameForm.At("OldFB").Top, line - 150 + 120);
  EXPECT_DOUBLE_EQ(GameForm.At("OldFB").Left, 4020);
}

TEST_F(VerticalFieldTest, TwoPointTryIsDrawnAtTheTwoWithoutChangingTheGame) {
  Game.PlayboxState = "EXTRAPOINT";
  Game.TryChoice = "TRYTWO";
  Game.YardsToGoal = 3;
  DrawVerticalField();
  EXPECT_EQ(Game.YardsToGoal, 3);
  // The two-yard line plus the end zone is 12 of 120 yards. Using the stored YardsToGoal of 3
  // would give 13 and put the ball lower.
  const double line = std::floor(Image().Top + 12.0 / 120 * Image().Height + 120);
  EXPECT_DOUBLE_EQ(GameForm.At("OldFB").Top, line - 150 + 120);
}

TEST_F(VerticalFieldTest, AMarkerMovesOnlyWhenMoreThanTwentyTwipsOff) {
  DrawVerticalField();  // the first drawing sizes the markers
  DrawVerticalField();
  FormControl& guard = GameForm.At("OLab", 7);
  const double left = guard.Left, top = guard.Top;
  // Exactly 20 twips off is still within the tolerance, so the marker stays where it was pushed.
  guard.Left = left + 20;
  DrawVerticalField();
  EXPECT_DOUBLE_EQ(guard.Left, left + 20);
  // Now only Top is beyond the limit, while Left is still 20 off. Both come back, so one axis out
  // of tolerance moves the marker on both.
  guard.Top = top - 21;
  DrawVerticalField();
  EXPECT_DOUBLE_EQ(guard.Left, left);
  EXPECT_DOUBLE_EQ(guard.Top, top);
}

TEST_F(VerticalFieldTest, MarkersStayInsideTheSideMarginsAndStatsOffTheirMarkers) {
  League.SlotPlayerStats[GameStatSet][1][4].Receptions = 2;
  League.SlotPlayerStats[GameStatSet][2][29].Tackles = 3;
  for (const char* state : {"OFFENSE", "KICKOFF", "PUNT", "FIELDGOAL"}) {
    Game.PlayboxState = state;
    DrawVerticalField();
    DrawVerticalField();
    // The margin is 2.5 percent of the width on each side: 150 twips, so markers must lie between
    // 1150 and 6850. The half twip in the checks allows for rounding.
    const double lo = Image().Left + 0.025 * Image().Width;
    const double hi = Image().Left + Image().Width - 0.025 * Image().Width;
    for (int i = 1; i <= 11; ++i)
      for (const char* n : {"OLab", "DLab"}) {
        const FormControl& m = GameForm.At(n, i);
        EXPECT_GE(m.Left, lo - 0.5) << state << n << i;
        EXPECT_LE(m.Left + m.Width, hi + 0.5) << state << n << i;
      }
  }
  Game.PlayboxState = "OFFENSE";
  DrawVerticalField();
  for (int i = 1; i <= 6; ++i) {
    const FormControl& m = GameForm.At("OLab", i);
    EXPECT_GE(GameForm.At("Ostat", i).Top, m.Top + m.Height - 0.5);
  }
  EXPECT_EQ(GameForm.At("Ostat", 4).Caption, "2/0 yds");
  const FormControl& d = GameForm.At("DLab", 9);
  // A defender's statistics stand above his marker, where the offence's stand below. The marker's
  // own height is used as the room the line needs.
  EXPECT_LE(GameForm.At("Dstat", 9).Top + d.Height, d.Top + 0.5);
  EXPECT_EQ(GameForm.At("Dstat", 9).Caption, "3-Tk");
}

TEST_F(VerticalFieldTest, EndZonesCarryTheHomeNickname) {
  DrawVerticalField();
  for (int i : {1, 2}) {
    const FormControl& z = GameForm.At("EndZoneLabel", i);
    EXPECT_TRUE(z.Visible);
    EXPECT_EQ(z.Caption, "Hawks");
  }
  // Each end zone is a twelfth of the image, 10 of 120 yards, so the first label must end in the
  // top twelfth and the second start in the bottom one, give or take the small slack.
  EXPECT_LT(GameForm.At("EndZoneLabel", 1).Top + GameForm.At("EndZoneLabel", 1).Height,
            Image().Top + Image().Height / 12 + 1);
  EXPECT_GT(GameForm.At("EndZoneLabel", 2).Top, Image().Top + Image().Height * 11 / 12 - 51);
  ProgramSettings.DisplayVerticalEndZone = 0;
  DrawVerticalField();
  EXPECT_FALSE(GameForm.At("EndZoneLabel", 1).Visible);
}

TEST_F(VerticalFieldTest, KickStatesUseRoleCaptions) {
  Game.PlayboxState = "PUNT";
  League.Punter[1] = 9;
  League.PlayerLastNames[1][9] = "Abcdefghijkl";
  ProgramSettings.MarkerSizeSettingVertical = 9;
  DrawVerticalField();
  // If twelve letters fitted, the shortened caption expected next would prove nothing, so the
  // limit is checked first.
  ASSERT_LT(Display.MaxCaptionLength, 12);
  EXPECT_EQ(GameForm.At("OLab", 1).Caption, "Abcdefghi..");
  EXPECT_EQ(GameForm.At("OLab", 2).Caption, "Gunner");
  EXPECT_EQ(GameForm.At("DLab", 3).Caption, "Defense");
  // No statistics lines for the units on a punt.
  for (int i = 1; i <= 11; ++i) EXPECT_FALSE(GameForm.At("Dstat", i).Visible) << i;
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(GameForm.At("Ostat", i).Visible) << i;
}

TEST_F(VerticalFieldTest, AnEmptyLineupSlotHidesOnlyItsMarker) {
  // A line-up entry of 0 means no player in that slot.
  League.OffenseLineups[1][formation_][3] = 0;
  DrawVerticalField();
  EXPECT_FALSE(GameForm.At("OLab", 3).Visible);
  EXPECT_FALSE(GameForm.At("Ostat", 3).Visible);
  EXPECT_TRUE(GameForm.At("OLab", 4).Visible);
  EXPECT_TRUE(GameForm.At("DLab", 11).Visible);
}

TEST_F(VerticalFieldTest, AnUnknownTeamFontEndsTheFontLoopOnly) {
  League.GamePlans[1].TeamFontName = "Nope";
  FbGenericFootballImages.FontKnown = [](const std::string& f) { return f != "Nope"; };
  GameForm.At("OLab", 1).FontName = "Old";
  DrawVerticalField();
  // The rejected font leaves the old name on the label, and the last marker being visible shows
  // that the rest of the drawing still ran.
  EXPECT_EQ(GameForm.At("OLab", 1).FontName, "Old");
  EXPECT_TRUE(GameForm.At("OLab", 11).Visible);
  FbGenericFootballImages.FontKnown = nullptr;
}

}  // namespace
}  // namespace gv
