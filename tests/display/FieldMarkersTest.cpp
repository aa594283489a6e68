// The field's dressing: the down markers' texts, colours and widths, the first-down line
// with its perspective corrections, the field-goal range band by kicker, posts, quarter zone
// and chance, on both fields; and the corner toggles.
#include <gtest/gtest.h>

#include <string>

#include "display/FieldMarkers.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The tests here start from the state SetUp builds, change the few values they are about, call a
// display function and check its result, mostly by reading controls back through C. The functions
// take their input from shared globals such as Game, League, ProgramSettings and GameForm, so a
// value set for one call still holds for the next call in the same test.
class FieldDressing : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.ResumedGame = "Y";
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 60;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 900;
    // At -99 the range band stays hidden, so a test that wants the band has to set the chance to 0
    // first.
    Game.FieldGoalChance = -99;
    League.SlotTeamNumber[1] = 5;
    League.SlotTeamNumber[2] = 6;
    League.TeamMiscRecords[5].HomeBackColor = 0x123456;
    League.TeamMiscRecords[5].HomeTextColor = 0x654321;
    League.FieldGoalKicker[1] = 9;
    League.FieldGoalKicker[2] = 9;
    League.SlotPlayerStats[1][1][9].FieldGoalLong = 38;
    League.SlotPlayerStats[1][2][9].FieldGoalLong = 38;
    LeagueRules.GoalpostLocation = "ENDLINE";
    GameWindow.FieldImageLeft = 500;
    GameWindow.FieldImageTop = 100;
    FormControl& image = GameForm.At("FieldImage");
    // The 12000 width covers 100 yards plus two end zones, so a yard is 100 units and an end zone
    // 1000. Left and Top repeat the values given to GameWindow above, and the horizontal
    // expectations add that 500.
    image.Left = 500;
    image.Top = 100;
    image.Width = 12000;
    image.Height = 6000;
    FormControl& ball = GameForm.At("Fball");
    ball.Left = 6000;
    ball.Width = 200;
    GameForm.At("FgCommand").Enabled = false;
  }
  // Returns the live control and not a copy, so a reference taken before a second display call
  // shows what that call changed.
  static const FormControl& C(const char* name, int index = 0) { return GameForm.At(name, index); }
};

TEST_F(FieldDressing, DownMarkerTextsWithAndWithoutTeamColours) {
  struct Case {
    // With setting 1 the text carries the ordinal and the distance between two spaces, and a
    // distance of 0 reads "Inches". With setting 0 it is the bare down number, whatever the
    // distance.
    int setting, down, toGo;
    const char* text;
  } cases[] = {{1, 4, 12, " 4th-12 "}, {1, 3, 7, " 3rd-7 "},  {1, 2, 0, " 2nd-Inches "}, {1, 1, 10, " 1st-10 "},
               {0, 4, 12, "4"},        {0, 2, 0, "2"},         {1, 5, 3, " 5th-3 "}};
  for (const Case& c : cases) {
    ProgramSettings.IncludeTogoOnFirstDownMarker = static_cast<uint8_t>(c.setting);
    Game.CurrentDown = c.down;
    Game.YardsToGo = c.toGo;
    EXPECT_EQ(DownMarkerText(), c.text) << c.down << "-" << c.toGo;
  }
}

TEST_F(FieldDressing, HorizontalMarkerColoursWidthAndPlace) {
  ProgramSettings.IncludeTogoOnFirstDownMarker = 1;
  Game.CurrentDown = 4;
  Game.YardsToGo = 12;
  DisplayDownAndDistanceMarkers();
  const FormControl& m = C("DownMarker", 1);
  EXPECT_EQ(m.Caption, " 4th-12 ");
  EXPECT_EQ(m.BackColor, 0x123456);
  EXPECT_EQ(m.ForeColor, 0x654321);
  // This comes to 12000 * 0.055 * 1.3 = 858. The ball's centre is 6000 + 200 / 2 = 6100, which
  // puts the marker's left edge at 5671.
  EXPECT_NEAR(m.Width, 12000 * (0.02 + 0.007 * 5) * 1.3, 1e-9);
  EXPECT_NEAR(m.Left + m.Width / 2, 6100, 1e-9) << "centred on the ball";
  EXPECT_TRUE(m.Visible);
  EXPECT_FALSE(C("DownMarker", 0).Visible);

  // Without the distance the marker also drops the team's colours for a fixed pair, and its width
  // shrinks to 240, which is 2 percent of the field.
  ProgramSettings.IncludeTogoOnFirstDownMarker = 0;
  DisplayDownAndDistanceMarkers();
  EXPECT_EQ(m.Caption, "4");
  EXPECT_EQ(m.BackColor, 0x0080FF);
  EXPECT_EQ(m.ForeColor, 0);
  EXPECT_DOUBLE_EQ(m.Width, 240);
}

TEST_F(FieldDressing, FirstDownLineWithPerspectiveCorrections) {
  struct Case {
    // Side 1 attacks the right end and side 2 the left. For side 1 with 30 to goal and 10 to go
    // the line belongs 20 yards out, at 12000 - 1000 - 2000 = 9000; for side 2 with 95 and 10 it
    // is 1000 + 8500 = 9500. The cut of 10 comes off first, and the outer thirds are judged on
    // what is left, so 4000 becomes 3990 and then 3972.
    int side, toGoal, toGo;
    double x;  // from the field's left edge
  } cases[] = {
      {2, 95, 10, 9512},         // beyond two thirds: -10 + 22
      {1, 30, 10, 9000 - 10 + 22},
      {1, 40, 10, 8000 - 10},    // two thirds exactly before the cut: no correction
      {1, 80, 10, 4000 - 10 - 18},  // one third before the cut lies below it after
      {2, 20, 10, 2000 - 10 - 18},
  };
  for (const Case& c : cases) {
    Game.OffenseSide = c.side;
    Game.YardsToGoal = c.toGoal;
    Game.YardsToGo = c.toGo;
    // Hidden again before each case, so that a line left over from the case before cannot satisfy
    // the visibility check.
    GameForm.At("FirstDownLine").Visible = false;
    DisplayDownAndDistanceMarkers();
    EXPECT_NEAR(C("FirstDownLine").Left, 500 + c.x, 1e-9) << c.side << " " << c.toGoal;
    EXPECT_TRUE(C("FirstDownLine").Visible);
  }
}

TEST_F(FieldDressing, GoalToGoHidesBothLines) {
  for (int view : {0, 1}) {
    ProgramSettings.FieldOrientation = static_cast<uint8_t>(view);
    // Equal values put the first-down spot on the goal line itself. Both lines are switched on by
    // hand below, which proves that the call hides them in either view.
    Game.YardsToGoal = 8;
    Game.YardsToGo = 8;
    GameForm.At("FirstDownLine").Visible = true;
    GameForm.At("VerticalFirstDownLine").Visible = true;
    DisplayDownAndDistanceMarkers();
    EXPECT_FALSE(C("FirstDownLine").Visible) << view;
    EXPECT_FALSE(C("VerticalFirstDownLine").Visible) << view;
  }
}

TEST_F(FieldDressing, HorizontalRangeBandByKickerAndPosts) {
  Game.FieldGoalChance = 0;
  ProgramSettings.FieldGoalRangeZone[1] = 16;
  struct Case {
    int side;
    const char* posts;
    // Posts on the goal line stand ten yards nearer the kicker, so the band moves 1000 units away
    // from the attacked goal: 9250 to 8250 for side 1, 3250 to 4250 for side 2.
    double left;
  } cases[] = {{1, "ENDLINE", 9250}, {2, "ENDLINE", 3250}, {1, "GOALLINE", 8250}, {2, "GOALLINE", 4250}};
  for (const Case& c : cases) {
    Game.OffenseSide = c.side;
    LeagueRules.GoalpostLocation = c.posts;
    DisplayDownAndDistanceMarkers();
    const FormControl& band = C("FieldGoalRangeShape");
    EXPECT_NEAR(band.Left, 500 + c.left, 1e-9) << c.side << c.posts;
    EXPECT_TRUE(band.Visible);
    EXPECT_DOUBLE_EQ(band.Width, 300);
    EXPECT_DOUBLE_EQ(band.Height, 0.96 * 6000);
  }
}

TEST_F(FieldDressing, RangeBandShowsOnlyInItsZoneWithNoChanceAndNoKickButton) {
  // A zone of 2 opens the band when less than three minutes remain, so 179 seconds shows it and
  // 180 does not.
  ProgramSettings.FieldGoalRangeZone[3] = 2;
  Game.GameQuarter = 3;
  struct Case {
    int seconds;
    double chance;
    bool fgEnabled;
    const char* state;
    bool shown;
  } cases[] = {
      {179, 0, false, "OFFENSE", true},   {180, 0, false, "OFFENSE", false}, {179, -99, false, "OFFENSE", false},
      {179, 0.2, false, "OFFENSE", false}, {179, 0, true, "OFFENSE", false}, {179, 0, false, "DEFENSE", true},
      {179, 0, false, "PUNT", false},
  };
  for (const Case& c : cases) {
    Game.QuarterSecondsLeft = c.seconds;
    Game.FieldGoalChance = c.chance;
    Game.PlayboxState = c.state;
    GameForm.At("FgCommand").Enabled = c.fgEnabled;
    DisplayDownAndDistanceMarkers();
    EXPECT_EQ(C("FieldGoalRangeShape").Visible, c.shown) << c.seconds << " " << c.chance << " " << c.state;
  }
}

TEST_F(FieldDressing, ZoneNeverAlwaysAndOvertime) {
  Game.FieldGoalChance = 0;
  struct Case {
    // A zone of n covers the last n + 1 minutes: 5 gives 359 seconds but not 360. Zone 0 shows
    // nothing even with 10 seconds left, and 16 covers a full quarter of 900.
    int quarter, zone, seconds;
    bool shown;
  } cases[] = {{1, 0, 10, false}, {1, 16, 900, true}, {2, 5, 359, true}, {2, 5, 360, false},
               {5, 1, 119, true},  {5, 1, 120, false}};
  for (const Case& c : cases) {
    // The other quarters are cleared so that a band can only come from the entry set next.
    // Overtime has no entry of its own: quarter 5 reads entry 4.
    ProgramSettings.FieldGoalRangeZone = {};
    ProgramSettings.FieldGoalRangeZone[std::min(c.quarter, 4)] = static_cast<uint8_t>(c.zone);
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    DisplayDownAndDistanceMarkers();
    EXPECT_EQ(C("FieldGoalRangeShape").Visible, c.shown) << c.quarter << " " << c.zone << " " << c.seconds;
  }
}

TEST_F(FieldDressing, VerticalBandLineAndMarkers) {
  ProgramSettings.FieldOrientation = 1;
  FormControl& image = GameForm.At("FieldImage");
  image.Top = 0;
  image.Left = 0;
  image.Width = 6000;
  // Upright, 120 yards over 24000 units make 200 units a yard.
  image.Height = 24000;
  FormControl& ball = GameForm.At("OldFB");
  ball.Top = 15000;
  ball.Height = 300;
  Game.FieldGoalChance = 0;
  ProgramSettings.FieldGoalRangeZone[1] = 16;
  Game.CurrentDown = 3;
  DisplayDownAndDistanceMarkers();
  EXPECT_DOUBLE_EQ(C("FieldGoalRangeShape").Top, 5700);
  EXPECT_DOUBLE_EQ(C("FieldGoalRangeShape").Left, 100);
  const FormControl& line = C("VerticalFirstDownLine");
  // Ten yards up from the ball's top is 15000 - 2000 = 13000, and the line is expected 24 units
  // below that.
  EXPECT_DOUBLE_EQ(line.Top, 13024);
  EXPECT_DOUBLE_EQ(line.Height, 6);
  EXPECT_TRUE(line.Visible);
  EXPECT_EQ(C("DownMarker", 0).Caption, "3");
  EXPECT_DOUBLE_EQ(C("DownMarker", 0).Width, 210);
  // The upright view shows two markers of 210 each, and this one ends flush with the field's right
  // edge.
  EXPECT_DOUBLE_EQ(C("DownMarker", 1).Left, 6000 - 210);
  LeagueRules.GoalpostLocation = "GOALLINE";
  DisplayDownAndDistanceMarkers();
  // The same ten-yard shift as in the horizontal view, here 2000 units down.
  EXPECT_DOUBLE_EQ(C("FieldGoalRangeShape").Top, 7700);
  // A kickoff has no down to show, so the line and marker that the calls above made visible must
  // go.
  Game.PlayboxState = "KICKOFF";
  DisplayDownAndDistanceMarkers();
  EXPECT_FALSE(C("VerticalFirstDownLine").Visible);
  EXPECT_FALSE(C("DownMarker", 0).Visible);
}

TEST_F(FieldDressing, BeforeTheGameOnlyHidesTheLivePanels) {
  Game.ResumedGame = "N";
  GameForm.At("FieldGoalRangeShape").Visible = true;
  GameForm.At("FirstDownLabel").Visible = true;
  // The old caption survives only if the call leaves before it reaches the marker texts.
  GameForm.At("DownMarker", 1).Caption = "old";
  DisplayDownAndDistanceMarkers();
  EXPECT_FALSE(C("FieldGoalRangeShape").Visible);
  EXPECT_FALSE(C("FirstDownLabel").Visible);
  EXPECT_FALSE(C("LiveGameStatsPicture", 1).Visible);
  EXPECT_EQ(C("DownMarker", 1).Caption, "old");
}

TEST_F(FieldDressing, TogglesByViewAndSetting) {
  GameForm.At("ScoreboardLabel", 1).FontSize = 10;
  GameWindow.GameFormWidthTwips = 16800;
  ProgramSettings.DisplayFieldOptionButtons = 0;
  // Switched on by hand, so the check after the call proves that the setting turns all four off.
  for (int i = 27; i <= 30; ++i) GameForm.At("ExtraLabel", i).Visible = true;
  SetFieldToggleTips();
  for (int i = 27; i <= 30; ++i) EXPECT_FALSE(C("ExtraLabel", i).Visible) << i;

  ProgramSettings.DisplayFieldOptionButtons = 1;
  ProgramSettings.FieldOrientation = 0;
  SetFieldToggleTips();
  EXPECT_EQ(C("ExtraLabel", 28).Caption, " H ");
  EXPECT_EQ(C("ExtraLabel", 30).Caption, " S ");
  EXPECT_DOUBLE_EQ(C("ExtraLabel", 29).FontSize, 7);
  EXPECT_EQ(C("ExtraLabel", 29).BackColor, 0xDAEEF5);
  EXPECT_EQ(C("ExtraLabel", 28).ToolTip, " Toggle Horizontal\\Scrimmage Display ");
  const double w = C("ExtraLabel", 30).Width;
  // Placed from the form's right edge, which leaves a margin of a tenth of the label's width.
  EXPECT_DOUBLE_EQ(C("ExtraLabel", 30).Left, 16800 - 1.1 * w);
  EXPECT_FALSE(C("ExtraLabel", 27).Visible);

  ProgramSettings.FieldOrientation = 1;
  SetFieldToggleTips();
  EXPECT_TRUE(C("ExtraLabel", 27).Visible);
  EXPECT_EQ(C("ExtraLabel", 27).Caption, " +/- ");
  EXPECT_DOUBLE_EQ(C("ExtraLabel", 27).Top, C("ExtraLabel", 28).Top);
  // The factor 1.5 leaves a gap of half this label's width between it and label 28. Label 27
  // appears in the upright view only.
  EXPECT_DOUBLE_EQ(C("ExtraLabel", 27).Left, C("ExtraLabel", 28).Left - 1.5 * C("ExtraLabel", 27).Width);
}

}  // namespace
}  // namespace gv
