/*
 * Draws the horizontal field through DrawHorizontalField and checks where the ball, goal posts,
 * lane, markers and planned frames end up. Each test sets the global game, league, rules and form
 * state, calls the drawing, and reads the results back from GameForm and Display. The fixture
 * prepares a complete ordinary snap, so a test changes just the values its rule depends on. Some
 * tests draw more than once, because marker sizes and the lineup gap flag carry over from one
 * drawing to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "session/DisplayState.h"
#include "display/field/HorizontalField.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "engine/lineups/LineupWork.h"
#include "support/FormationLookup.h"

namespace gv {
namespace {

using test::DefenseTableWith;
using test::OffenseTableWith;

// The ball is 1.45 x 0.012 of the window height wide on the horizontal field: this window
// makes it 200 twips wide.
constexpr double WindowFor200TwipBall = 200 / (1.45 * 0.012);

class HorizontalFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameWindow.GameFormShown = true;
    GameWindow.GameFormHeightTwips = WindowFor200TwipBall;
    GameWindow.GameFormWidthTwips = 16800;
    ProgramSettings.FieldOrientation = 0;
    ProgramSettings.HorizontalPlayerDisplay = 1;
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.YardsToGoal = 60;
    Game.BallHash = "M";
    Game.CoverageType = "ZONE";
    // The formation is looked up by its makeup rather than by a fixed number. Zero means no table
    // matched, and the fatal assertion then keeps the test body from running with an unusable
    // formation.
    formation_ = OffenseTableWith(2, 2, 1);
    ASSERT_NE(formation_, 0);
    Game.OffenseFormation = formation_;
    Game.DefenseFormation = 3;
    // Both sides get an offensive and a defensive lineup in every formation, so a test can swap
    // OffenseSide and DefenseSide without refilling anything. Offensive slots hold players 1 to 11
    // and defensive slots 21 to 31, none of them zero, which would count as an empty slot.
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      League.SlotTeam[side].SeasonYear = 2020;
      for (int f = 1; f <= OffenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.OffenseLineups[side][f][s] = static_cast<uint8_t>(s);
      for (int f = 1; f <= DefenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.DefenseLineups[side][f][s] = static_cast<uint8_t>(20 + s);
    }
    // With 12000 twips for 120 yards, end zones included, a yard is 100 twips. The expected
    // positions below rest on this scale.
    FormControl& image = GameForm.At("FieldImage");
    image.Left = 0;
    image.Top = 0;
    image.Width = 12000;
    image.Height = 5000;
    FormControl& picture = GameForm.At("FieldPicture");
    picture.Width = 12000;
    picture.Height = 5000;
    for (int i = 0; i <= 11; ++i)
      for (const char* n : {"OLab", "DLab", "OShape", "DShape"}) {
        GameForm.At(n, i).Width = 300;
        GameForm.At(n, i).Height = 300;
      }
    GameForm.At("GoalPostLeft").Width = 60;
    GameForm.At("GoalPostRight").Width = 60;
  }
  int formation_ = 0;
};

TEST_F(HorizontalFieldTest, TheBallStandsOnItsSpotForEitherSide) {
  Game.YardsToGoal = 99;
  DrawHorizontalField();
  // Side 1 on its own 1-yard line is 11 yards from the left edge, at 1100. The ball's nose is on
  // the spot and its 200 twips reach back from there, so Left is 900. Side 2 attacks the other
  // way: its spot is 12000 - 1100 = 10900, and the nose is then the left edge itself.
  EXPECT_NEAR(GameForm.At("Fball").Left, 900, 1e-6);
  EXPECT_NEAR(GameForm.At("Fball").Width, 200, 1e-6);
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  DrawHorizontalField();
  EXPECT_NEAR(GameForm.At("Fball").Left, 10900, 1e-6);
}

TEST_F(HorizontalFieldTest, TheLongestCaptionFollowsTheMarkerWidthAndSize) {
  struct Case {
    double width;
    int setting;
    int longest;
  } cases[] = {{650, 4, 15}, {390, 8, 9}, {1300, 0, 28}};
  for (const Case& c : cases) {
    GameForm.At("OLab", 1).Width = c.width;
    ProgramSettings.MarkerSizeSettingVertical = static_cast<uint8_t>(c.setting);
    // An instant game ends the drawing before the markers are placed, but the caption length has
    // been worked out by then.
    Game.InstantGame = "Y";
    DrawHorizontalField();
    EXPECT_EQ(Display.MaxCaptionLength, c.longest) << c.width << " " << c.setting;
  }
}

TEST_F(HorizontalFieldTest, GoalPostsStandOnTheGoalOrEndLinesAndHideOnTheCloseUp) {
  struct Case {
    const char* where;
    double left, right;
  } cases[] = {{"GOALLINE", 940, 11000}, {"ENDLINE", 15, 11940}};
  // The posts are 60 wide. On the goal lines the left post ends at 1000 and so starts at 940,
  // while the right one starts at 11000. On the end lines the right post ends at the image's edge,
  // 12000 - 60 = 11940.
  for (const Case& c : cases) {
    LeagueRules.GoalpostLocation = c.where;
    DrawHorizontalField();
    EXPECT_DOUBLE_EQ(GameForm.At("GoalPostLeft").Left, c.left) << c.where;
    EXPECT_DOUBLE_EQ(GameForm.At("GoalPostRight").Left, c.right) << c.where;
    EXPECT_TRUE(GameForm.At("GoalPostLeft").Visible);
  }
  ProgramSettings.FieldOrientation = 2;
  DrawHorizontalField();
  EXPECT_FALSE(GameForm.At("GoalPostLeft").Visible);
  EXPECT_FALSE(GameForm.At("GoalPostRight").Visible);
}

TEST_F(HorizontalFieldTest, TheBallsLaneFollowsTheSettledHashMark) {
  LeagueRules.Hashmarks = 1;
  LeagueRules.RulesYear = 1925;
  Game.BallHash = "R+";
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  // The picture is made taller than the image, 6000 against 5000, to show which height the lane is
  // measured on: the 1925 lane uses the picture, the later ones the image.
  GameForm.At("FieldPicture").Height = 6000;
  DrawHorizontalField();
  EXPECT_DOUBLE_EQ(Display.BallLanePosition, 0.24 * 6000);
  LeagueRules.RulesYear = 1960;
  DrawHorizontalField();
  EXPECT_DOUBLE_EQ(Display.BallLanePosition, 0.41897240344821357 * 5000) << "R+ drawn as R";
  // Without hash marks the ball goes to the middle of the image, 5000 / 2, whatever BallHash says.
  LeagueRules.Hashmarks = 0;
  DrawHorizontalField();
  EXPECT_DOUBLE_EQ(Display.BallLanePosition, 2500);
  EXPECT_EQ(Game.BallHash, "R+") << "the game keeps its own hash mark";
}

TEST_F(HorizontalFieldTest, ADrawnSnapPlansFramesTwoToThirtyAndLeavesTheOthers) {
  // Seven is a marker value in every frame, so an untouched frame can be told from one the drawing
  // reset to -99.
  for (auto* frames : {&Display.VideoOffenseX, &Display.VideoOffenseY, &Display.VideoDefenseX, &Display.VideoDefenseY})
    for (int f = 0; f <= 50; ++f)
      for (int s = 0; s <= 11; ++s) (*frames)[f][s] = 7;
  DrawHorizontalField();
  for (auto* frames : {&Display.VideoOffenseX, &Display.VideoOffenseY, &Display.VideoDefenseX, &Display.VideoDefenseY}) {
    // Frame 1 and the frames from 31 on must keep their 7. Only the range 2 to 30 belongs to the
    // planning done here.
    for (int s = 1; s <= 11; ++s) {
      EXPECT_EQ((*frames)[1][s], 7);
      for (int f = 2; f <= 30; ++f) ASSERT_EQ((*frames)[f][s], -99) << f << " " << s;
      EXPECT_EQ((*frames)[31][s], 7);
      EXPECT_EQ((*frames)[50][s], 7);
    }
  }
  EXPECT_DOUBLE_EQ(Display.VideoOffenseY[0][6], -2.7) << "frame 0 holds the alignment";
  EXPECT_DOUBLE_EQ(Display.VideoOffenseX[0][7], 6.4);
}

TEST_F(HorizontalFieldTest, AnInstantGameStopsBeforeTheMarkers) {
  // Frame 5 lies in the range a full drawing resets to -99, so a surviving 7 proves the drawing
  // stopped early.
  Display.VideoOffenseX[5][3] = 7;
  GameForm.At("OLab", 3).Left = 1234;
  Game.InstantGame = "Y";
  DrawHorizontalField();
  EXPECT_EQ(Display.VideoOffenseX[5][3], 7);
  EXPECT_EQ(GameForm.At("OLab", 3).Left, 1234);
}

TEST_F(HorizontalFieldTest, MarkersStandInsideTheFieldWithTheirCaptions) {
  LeagueRules.Hashmarks = 1;
  LeagueRules.RulesYear = 1925;
  // Under the 1925 rules the plus marks are not reduced to plain ones, so the formation is drawn
  // well off the middle, where the edge limits matter.
  Game.BallHash = "L+";
  DrawHorizontalField();
  const FormControl& image = GameForm.At("FieldImage");
  for (int s = 1; s <= 11; ++s) {
    for (const char* n : {"OLab", "DLab"}) {
      const FormControl& label = GameForm.At(n, s);
      EXPECT_TRUE(label.Visible) << n << s;
      // For this image the limits are 300 to 11700 for Left and 150 to 4550 for Top.
      EXPECT_GE(label.Left, image.Left + 300) << n << s;
      EXPECT_LE(label.Left, image.Left + image.Width - 300) << n << s;
      EXPECT_GE(label.Top, image.Top + 150) << n << s;
      EXPECT_LE(label.Top, image.Top + image.Height - 450) << n << s;
    }
    EXPECT_EQ(GameForm.At("OLab", s).Caption, Display.OffenseMarkerTexts[s]);
    EXPECT_EQ(GameForm.At("DLab", s).Caption, Display.DefenseMarkerTexts[s]);
  }
  EXPECT_EQ(GameForm.At("OLab", 6).Caption, "Q");
  // Side 1 attacks to the right: its quarterback stands behind (left of) the centre.
  EXPECT_LT(GameForm.At("OLab", 6).Left, GameForm.At("OLab", 9).Left);
}

TEST_F(HorizontalFieldTest, TheVictoryFormationKneelsWithTheBacksBesideTheQuarterback) {
  Game.OffensePlayCall = "QBKNEEL";
  DrawHorizontalField();  // the first drawing sizes the markers
  DrawHorizontalField();
  const FormControl& quarterback = GameForm.At("OLab", 6);
  const FormControl& centre = GameForm.At("OLab", 9);
  const FormControl& back1 = GameForm.At("OLab", 1);
  const FormControl& back2 = GameForm.At("OLab", 2);
  const FormControl& receiver = GameForm.At("OLab", 3);
  // Side 1 attacks to the right, so a smaller Left is deeper. The backs are level with each other,
  // two marker heights above and below the quarterback, and the receiver is 13 yards (1300 twips)
  // behind the centre.
  EXPECT_DOUBLE_EQ(back1.Left, quarterback.Left - 200);
  EXPECT_DOUBLE_EQ(back2.Left, quarterback.Left - 200);
  EXPECT_DOUBLE_EQ(back1.Top, quarterback.Top - 2 * back1.Height);
  EXPECT_DOUBLE_EQ(back2.Top, quarterback.Top + 2 * back2.Height);
  EXPECT_DOUBLE_EQ(receiver.Left, centre.Left - 1300);
  EXPECT_DOUBLE_EQ(receiver.Top, quarterback.Top);
}

TEST_F(HorizontalFieldTest, AnEmptyLineupSlotHidesItsMarkerAndTheRestIsDrawn) {
  // Roster slot 0 means nobody is in the lineup slot. The second drawing, with the slot filled
  // again, shows that the gap flag is worked out anew each time and that the hidden marker comes
  // back.
  League.OffenseLineups[1][formation_][4] = 0;
  DrawHorizontalField();
  EXPECT_TRUE(Display.LineupGapThisSnap);
  EXPECT_FALSE(GameForm.At("OLab", 4).Visible);
  EXPECT_FALSE(GameForm.At("OShape", 4).Visible);
  EXPECT_TRUE(GameForm.At("OLab", 5).Visible);
  EXPECT_TRUE(GameForm.At("DLab", 1).Visible);
  League.OffenseLineups[1][formation_][4] = 4;
  DrawHorizontalField();
  EXPECT_FALSE(Display.LineupGapThisSnap);
  EXPECT_TRUE(GameForm.At("OLab", 4).Visible);
}

// A drawing reads the game and never writes it: the calls, the formation entries and the
// rating routines' working values are as they were.
TEST_F(HorizontalFieldTest, DrawingChangesNoGameValue) {
  Game.OffensePlayCall = "PUSH";
  Game.ShotgunFormation = "Y";
  Game.PistolFormation = 1;
  Game.BackfieldSet = 2;
  Game.BallHash = "R+";
  LeagueRules.Hashmarks = 1;
  LeagueRules.RulesYear = 2000;
  // These indexes differ from the formations being drawn, so a drawing that borrowed them without
  // restoring them would be noticed.
  Game.OffenseFormationTableIndex = 9;
  Game.FormationTableIndex = 8;
  League.CurrentTeamSlot = 2;
  League.CurrentPlayerIndex = 17;
  Lineup.CurrentLineupSlot = 5;
  DrawHorizontalField();
  EXPECT_EQ(Game.ShotgunFormation, "Y");
  EXPECT_EQ(Game.PistolFormation, 1);
  EXPECT_EQ(Game.BackfieldSet, 2);
  EXPECT_EQ(Game.BallHash, "R+");
  EXPECT_EQ(Game.OffenseFormationTableIndex, 9);
  EXPECT_EQ(Game.FormationTableIndex, 8);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentPlayerIndex, 17);
  EXPECT_EQ(Lineup.CurrentLineupSlot, 5);
}

}  // namespace
}  // namespace gv
