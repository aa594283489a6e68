/*
 * Checks the horizontal field drawing, from the small functions that build player captions and
 * statistics texts to the whole picture. The text functions are called directly with plain values.
 * The drawing tests set up a complete scrimmage in the global game, league and form state, call
 * DrawHorizontalField and read the positions, captions and visibility it leaves on the form's
 * controls. They also pin down what drawing must not do: show a field goal chance to the wrong
 * player, draw over the video's field, or disturb the kick values and the random sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "session/DisplayState.h"
#include "display/field/HorizontalField.h"
#include "display/field/ScrimmageView.h"
#include "engine/GameState.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/FormationLookup.h"

namespace gv {
namespace {

TEST(ScrimmageViewCaptions, LongNamesAreCutAndLoseTheirLabel) {
  EXPECT_EQ(ScrimmageOffenseCaption("WR", "Abcdefghijklmnop", "8", 12), "Abcdefghij..8");
  // The limit applies to name, space and rating without the position label. "Abcdefghij 8" is
  // exactly 12, so the label stays although the whole caption is longer.
  EXPECT_EQ(ScrimmageOffenseCaption("WR", "Abcdefghij", "8", 12), "WR Abcdefghij 8");
  // One character over the limit is still written whole; two over are cut.
  EXPECT_EQ(ScrimmageOffenseCaption("WR", "Abcdefghijk", "8", 12), "Abcdefghijk 8");
  // Name and rating would take 14, so the name is cut to 10 letters and two dots replace the
  // space.
  EXPECT_EQ(ScrimmageOffenseCaption("WR", "Abcdefghijkl", "8", 12), "Abcdefghij..8");
  // An empty rating adds no trailing space.
  EXPECT_EQ(ScrimmageOffenseCaption("QB", "Smith", "", 12), "QB Smith");
}

TEST(ScrimmageViewCaptions, GuardRatingIsTheBlockingMean) {
  // (8 + 7) / 2 = 7.5. With the flag set, the same two ratings give 6.
  EXPECT_EQ(ScrimmageOffenseCaption("G", "Jones", ScrimmageBlockerRating(8, 7, false), 12), "G Jones 7.5");
  EXPECT_EQ(ScrimmageOffenseCaption("G", "Jones", ScrimmageBlockerRating(8, 7, true), 12), "G Jones 6");
  // A whole mean is written without a decimal.
  EXPECT_EQ(ScrimmageBlockerRating(14, 12, false), "13");
}

TEST(ScrimmageViewCaptions, QuarterbackLineHasCompletionsFirst) {
  // The arguments take attempts before completions, 20 then 12, but the text prints completions
  // first.
  EXPECT_EQ(ScrimmageOffenseStatText("QB", 20, 12, 150, 0, 0, 0, 0), "12/20/150 yds");
  EXPECT_EQ(ScrimmageOffenseStatText("QB", 0, 0, 0, 0, 0, 0, 0), "");
  // The position decides which figures are read: passing for QB, rushing for RB and receiving for
  // WR.
  EXPECT_EQ(ScrimmageOffenseStatText("RB", 0, 0, 0, 7, 33, 0, 0), "7/33 yds");
  EXPECT_EQ(ScrimmageOffenseStatText("WR", 0, 0, 0, 0, 0, 3, 41), "3/41 yds");
}

class ScrimmageViewTest : public ::testing::Test {
 protected:
  // Both coaches are human and neither side is played over the internet, so tests about who may
  // see a figure change just one of these at a time.
  void SetUp() override {
    GameWindow.GameFormShown = true;
    GameWindow.GameFormHeightTwips = 11400;
    GameWindow.GameFormWidthTwips = 16800;
    ProgramSettings.FieldOrientation = 2;
    ProgramSettings.HorizontalPlayerDisplay = 1;
    LeagueRules.HideRealStats = 0;
    LeagueRules.AlternateReality = 0;
    Game.InstantGame = "N";
    Game.FieldExpandedForVideo = 0;
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.YardsToGoal = 60;
    Game.BallHash = "M";
    Game.CoverageType = "ZONE";
    Game.InternetHostTeamSide = 0;
    Game.InternetClientTeamSide = 0;
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    formation_ = test::OffenseTableWith(2, 2, 1);
    // Formation 0 means that no match was found; stopping here keeps the lineups and draws below
    // from using it.
    ASSERT_NE(formation_, 0);
    Game.OffenseFormation = formation_;
    Game.DefenseFormation = 3;
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      League.SlotTeam[side].SeasonYear = 2020;
      // Names carry the player number, and the lineups map slot s to player s on offence and 20 +
      // s on defence. A test can therefore tell from a slot who stands there: defence slot 1 is
      // player 21.
      for (int p = 1; p <= 40; ++p) League.PlayerLastNames[side][p] = "Name" + std::to_string(p);
      for (int f = 1; f <= OffenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.OffenseLineups[side][f][s] = static_cast<uint8_t>(s);
      for (int f = 1; f <= DefenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.DefenseLineups[side][f][s] = static_cast<uint8_t>(20 + s);
    }
    FormControl& image = GameForm.At("FieldImage");
    image.Left = 500;
    image.Width = 15000;
    // The constant is width over height, so a width of 15000 gives a height of about 44824.
    image.Height = 15000 / 0.3346406112651295;
    GameForm.At("FieldPicture").Width = image.Width;
    GameForm.At("FieldPicture").Height = image.Height;
    GameForm.At("Picture1").Height = 1500;
    GameForm.At("PbpPicture").Top = 9000;
    GameForm.At("OffenseFrame").Top = 9500;
    for (int i = 0; i <= 11; ++i)
      for (const char* n : {"OLab", "DLab", "OShape", "DShape"}) {
        GameForm.At(n, i).Width = 1200;
        GameForm.At(n, i).Height = 250;
      }
  }
  int formation_ = 0;
};

TEST_F(ScrimmageViewTest, RulerStripesStackFromTheFrameTop) {
  DrawHorizontalField();
  const FormControl& frame = GameForm.At("AccentShape", 0);
  ASSERT_GT(frame.Height, 0);
  // Each stripe must begin where the one before it ended. The expected top is taken from the drawn
  // stripe, so rounding errors do not add up over the twelve.
  double expectedTop = frame.Top;
  for (int i = 1; i <= 12; ++i) {
    const FormControl& stripe = GameForm.At("AccentShape", i);
    EXPECT_NEAR(stripe.Top, expectedTop, 1e-6) << i;
    EXPECT_NEAR(stripe.Height, frame.Height / 12, 1e-6) << i;
    EXPECT_TRUE(stripe.Visible) << i;
    expectedTop = stripe.Top + stripe.Height;
  }
  const char* marks[] = {"G", "10", "20", "30", "40", "50", "40", "30", "20", "10", "G"};
  // The marks belong to stripes 2 to 12 and go to labels 12 to 22; stripe 1 lies before the first
  // goal line.
  for (int i = 2; i <= 12; ++i) EXPECT_EQ(GameForm.At("ExtraLabel", i + 10).Caption, marks[i - 2]) << i;
}

TEST_F(ScrimmageViewTest, BallLocatorMarksTheSpot) {
  // The ten stripes from number 2 on cover 100 yards, 10 yards each. A spot of 50 therefore lies
  // five stripe heights below the top of stripe 2, rounded to a whole unit.
  for (int spot : {2, 50, 99}) {
    Game.YardsToGoal = spot;
    DrawHorizontalField();
    const double stripeHeight = GameForm.At("AccentShape", 2).Height;
    EXPECT_DOUBLE_EQ(GameForm.At("AccentShape", 21).Top,
                     std::nearbyint(GameForm.At("AccentShape", 2).Top + spot / 100.0 * stripeHeight * 10))
        << spot;
  }
}

TEST_F(ScrimmageViewTest, NothingIsDrawnWhileTheFieldIsExpandedForTheVideo) {
  Game.FieldExpandedForVideo = 1;
  // Marker values: any drawing would replace them.
  GameForm.At("AccentShape", 21).Top = 4321;
  GameForm.At("OLab", 1).Caption = "keep";
  DrawHorizontalField();
  EXPECT_EQ(GameForm.At("AccentShape", 21).Top, 4321);
  EXPECT_EQ(GameForm.At("OLab", 1).Caption, "keep");
}

TEST_F(ScrimmageViewTest, FieldGoalFigureOnlyForAHumanOffenceAgainstNoInternetDefence) {
  Game.PlayboxState = "FIELDGOAL";
  League.FieldGoalKicker[1] = 7;
  League.PlayerLastNames[1][7] = "Kicker";
  // A fraction, shown as a percentage with one decimal: 0.4537 becomes 45.4.
  Game.FieldGoalChance = 0.4537;
  DrawHorizontalField();
  EXPECT_EQ(GameForm.At("OLab", 6).Caption, "Kicker  45.4");
  Session.CoachType[1] = "C";
  DrawHorizontalField();
  EXPECT_EQ(GameForm.At("OLab", 6).Caption, "Kicker");
  // The human coach is restored first, so that only the internet defence on side 2 can hide the
  // figure in the last check.
  Session.CoachType[1] = "H";
  Game.InternetClientTeamSide = 2;
  DrawHorizontalField();
  EXPECT_EQ(GameForm.At("OLab", 6).Caption, "Kicker");
}

TEST_F(ScrimmageViewTest, ADrawnPuntLeavesTheGameAsFound) {
  Game.PlayboxState = "PUNT";
  Game.OffensePlayCall = "PUNTDEEP";
  League.Punter[1] = 9;
  League.PlayerLastNames[1][9] = "Punter";
  Game.KickDistance = 17;
  Punt.ExpectedPuntDistance = 12.5;
  // The roll after the draw must equal the first roll from the same seed. This fails if drawing
  // the punt uses up random numbers without restoring the generator.
  SeedRandom(77);
  DrawHorizontalField();
  EXPECT_EQ(Game.KickDistance, 17);
  EXPECT_DOUBLE_EQ(Punt.ExpectedPuntDistance, 12.5);
  const int32_t after = RandomRoll(1000000);
  SeedRandom(77);
  EXPECT_EQ(after, RandomRoll(1000000));
  // Only the start is compared. The two spaces after the name show that a figure follows, whatever
  // its value.
  EXPECT_EQ(GameForm.At("OLab", 6).Caption.rfind("Punter  ", 0), 0u) << GameForm.At("OLab", 6).Caption;
}

TEST_F(ScrimmageViewTest, StatLinesInTheScrimmageStates) {
  // Slot 6 is the quarterback's place in the lineup, and label 6 shows the same slot.
  const int qb = League.OffenseLineups[1][formation_][6];
  League.SlotPlayerStats[GameStatSet][1][qb].PassAttempts = 20;
  League.SlotPlayerStats[GameStatSet][1][qb].PassCompletions = 12;
  League.SlotPlayerStats[GameStatSet][1][qb].PassYards = 150;
  ProgramSettings.DefensiveStatsOnField = 1;
  Game.PlayCategory = 1;
  // Player 21 stands in defence slot 1, so his tackles appear on Dstat 1.
  League.SlotPlayerStats[GameStatSet][2][21].Tackles = 3;
  DrawHorizontalField();
  EXPECT_EQ(GameForm.At("Ostat", 6).Caption, "12/20/150 yds");
  EXPECT_TRUE(GameForm.At("Ostat", 6).Visible);
  EXPECT_EQ(GameForm.At("Dstat", 1).Caption, "3-Tk");
  // A smaller Top is higher on the form, so the statistic sits above the player's label.
  EXPECT_LT(GameForm.At("Dstat", 1).Top, GameForm.At("DLab", 1).Top);
  Game.PlayboxState = "PUNT";
  DrawHorizontalField();
  EXPECT_FALSE(GameForm.At("Ostat", 6).Visible);
  EXPECT_FALSE(GameForm.At("Dstat", 1).Visible);
}

}  // namespace
}  // namespace gv
