// The player markers: their sizes by view, window height and settings, the weighed "Player
// Size" shapes, the team colours by scheme and by the kick states, the statistics labels'
// colours, and the "Stat" tab's lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include <utility>

#include "session/DisplayState.h"
#include "display/PlayerMarkers.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Fixture for the marker tests. SetUp puts one known game into the shared globals; a test then
// changes what it needs, calls SetupPlayerMarkers or SetFieldStatLabelColors, and reads the result
// back from Display, Game and the controls in GameForm. Side 1 has the ball and side 2 defends.
class Markers : public ::testing::Test {
 protected:
  void SetUp() override {
    GameWindow.GameFormShown = true;
    // 11175 is the height at which the window scale is exactly 1, so tests that leave it alone see
    // unscaled sizes.
    GameWindow.GameFormHeightTwips = 11175;
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    // Team numbers differ from side numbers, so an index by side where a team is meant picks up
    // the wrong record.
    League.SlotTeamNumber[1] = 5;
    League.SlotTeamNumber[2] = 6;
    // The two size settings differ on purpose: a factor built from 9 shows that the horizontal
    // setting was used, one built from 8 the vertical.
    ProgramSettings.MarkerSizeSetting = 9;
    ProgramSettings.MarkerSizeSettingVertical = 8;
    ProgramSettings.PlayerIconSize = 2;
    FormControl& field = GameForm.At("FieldImage");
    field.Width = 15480;
    field.Height = 5000;
  }
  // Lineup slot `slot` of side `side`'s unit holds roster slot `p` weighing `pounds`.
  static void Weigh(bool offense, int side, int slot, int p, int pounds) {
    // The middle index is the formation and must match the 1 that SetUp puts in OffenseFormation
    // and DefenseFormation, or the weight would belong to a player who is not lined up. The casts
    // limit `p` to 255 and `pounds` to the int16_t range.
    if (offense) {
      League.OffenseLineups[side][1][slot] = static_cast<uint8_t>(p);
    } else {
      League.DefenseLineups[side][1][slot] = static_cast<uint8_t>(p);
    }
    League.SlotPlayerUsage[side][p].Weight = static_cast<int16_t>(pounds);
  }
};

TEST_F(Markers, VerticalSizesScaleWithATallWindow) {
  ProgramSettings.FieldOrientation = 1;
  GameWindow.GameFormHeightTwips = 13000;
  SetupPlayerMarkers();
  EXPECT_NEAR(Display.MarkerWidth, 1086.8, 1e-9);
  // 13000 / 11175 is about 1.1633, so the scale is (3 + 1.1633) / 4 = 1.0408, the factor 8 *
  // 1.0408 = 8.327, and 32 times that gives 266.45.
  EXPECT_NEAR(Display.MarkerSize, 266.45, 0.01);
  EXPECT_EQ(GameForm.At("OShape", 3).Shape, 0) << "rectangles on the vertical field";
  EXPECT_NEAR(GameForm.At("OLab", 3).FontSize, 8 * (3 + 13000 / 11175.0) / 4, 1e-9);
}

TEST_F(Markers, WindowScaleNeverFallsBelowOne) {
  // At, below and above the design height that gives a scale of 1.
  struct Case {
    // Only a quarter of the extra height counts: 15645 is 1.4 times the design height, yet the
    // scale is (3 + 1.4) / 4 = 1.1. For 9000 the same formula would give about 0.95, which is held
    // at 1.
    double height, scale;
  } cases[] = {{11175, 1.0}, {9000, 1.0}, {15645, (3 + 15645 / 11175.0) / 4}};
  ProgramSettings.FieldOrientation = 1;
  for (const Case& c : cases) {
    GameWindow.GameFormHeightTwips = c.height;
    SetupPlayerMarkers();
    EXPECT_NEAR(Display.MarkerSizeFactor, 8 * c.scale, 1e-9) << c.height;
  }
}

TEST_F(Markers, HorizontalInitialsAreTallerCircles) {
  ProgramSettings.FieldOrientation = 0;
  ProgramSettings.PlayerIconSize = 4;
  ProgramSettings.HorizontalPlayerDisplay = 3;
  // 0.8 of the fixture's field width of 15480.
  GameForm.At("FieldImage").Width = 12384;
  SetupPlayerMarkers();
  EXPECT_NEAR(Display.MarkerWidth, 265, 1e-9);
  EXPECT_NEAR(Display.MarkerSize, 267.3, 1e-9);
  const FormControl& shape = GameForm.At("DShape", 4);
  EXPECT_EQ(shape.Shape, 3);
  EXPECT_NEAR(shape.Width, 1.25 * 265, 1e-9);
  EXPECT_DOUBLE_EQ(shape.Width, shape.Height);
  // The marker's own height comes off the field height before the division: 1.01 * 4732.7 / 39 is
  // about 122.56.
  EXPECT_NEAR(Display.LateralYardHeight, 1.01 * (5000 - 267.3) / 39, 1e-9);
}

TEST_F(Markers, ScrimmageUsesTheHorizontalSettingPlusTwoLessOne) {
  ProgramSettings.FieldOrientation = 2;
  SetupPlayerMarkers();
  // 9 + 2 - 1 = 10, from the horizontal setting; the vertical 8 would not give this.
  EXPECT_DOUBLE_EQ(Display.MarkerSizeFactor, 10);
  EXPECT_DOUBLE_EQ(Display.MarkerWidth, 1100 * 1.7);
  EXPECT_DOUBLE_EQ(Display.MarkerSize, 0.96 * 32 * 10);
}

// Between the limits the width factor grows by 0.001 for each pound over 220: 300 lb gives 1.33 +
// 0.080 = 1.41. Outside them, or outside the calling states, it stays at 1.33.
TEST_F(Markers, HorizontalPlayerSizeWeighsEachPlayerInCallingStatesOnly) {
  ProgramSettings.FieldOrientation = 0;
  ProgramSettings.PlayerIconSizeHorizontal = 1;
  ProgramSettings.MarkerSizeSetting = 11;
  // 300 lb counts; 220 and 500 are the limits that do not; 221 and 499 just inside.
  struct Case {
    int pounds;
    double g;
  } cases[] = {{300, 1.41}, {220, 1.33}, {221, 1.331}, {499, 1.33 + 0.279}, {500, 1.33}};
  for (const Case& c : cases) {
    // Each case overwrites the same roster slot, and both states are then drawn with that weight,
    // so only PlayboxState can explain a difference between the two widths.
    Weigh(true, 1, 2, 30, c.pounds);
    Game.PlayboxState = "OFFENSE";
    SetupPlayerMarkers();
    EXPECT_NEAR(GameForm.At("OShape", 2).Width, c.g * Display.MarkerWidth, 1e-9) << c.pounds;
    Game.PlayboxState = "PUNT";
    SetupPlayerMarkers();
    EXPECT_NEAR(GameForm.At("OShape", 2).Width, 1.33 * Display.MarkerWidth, 1e-9) << "outside the calls";
  }
}

TEST_F(Markers, VerticalPlayerSizeStretchesTheShapeByWeight) {
  ProgramSettings.FieldOrientation = 1;
  ProgramSettings.PlayerIconSizeVertical = 1;
  Game.PlayboxState = "DEFENSE";
  Weigh(false, 2, 5, 40, 320);
  Weigh(false, 2, 6, 41, 500);
  SetupPlayerMarkers();
  // (320 / 220)^0.7 is about 1.30, so this shape is some 1.37 times MarkerSize high. The 500 lb
  // player falls outside the limits and keeps the plain 1.05.
  EXPECT_NEAR(GameForm.At("DShape", 5).Height, 1.05 * Display.MarkerSize * std::pow(320 / 220.0, 0.7), 1e-9);
  EXPECT_NEAR(GameForm.At("DShape", 6).Height, 1.05 * Display.MarkerSize, 1e-9);
  EXPECT_DOUBLE_EQ(GameForm.At("DLab", 5).Height, Display.MarkerSize) << "the label keeps its size";
}

// Each condition is tried alone, and the last call clears both to show that nothing else held the
// drawing back. The checks rely on globals that start out empty: a MarkerWidth or an OShape left
// by an earlier test would fail them.
TEST_F(Markers, HiddenWindowOrARunningKickoffChangesNothing) {
  GameWindow.GameFormShown = false;
  SetupPlayerMarkers();
  EXPECT_EQ(Display.MarkerWidth, 0);
  EXPECT_FALSE(GameForm.Has("OShape", 1));
  GameWindow.GameFormShown = true;
  Game.PlayerLabelsSuspended = 1;
  SetupPlayerMarkers();
  EXPECT_FALSE(GameForm.Has("OShape", 1));
  Game.PlayerLabelsSuspended = 0;
  SetupPlayerMarkers();
  EXPECT_TRUE(GameForm.Has("OShape", 1));
}

TEST_F(Markers, ShapesAreCentredOnTheirLabels) {
  // The reference is read again after the call, so GameForm must not move its controls when others
  // are added.
  FormControl& label = GameForm.At("OLab", 7);
  label.Left = 1000;
  label.Top = 2000;
  SetupPlayerMarkers();
  const FormControl& shape = GameForm.At("OShape", 7);
  EXPECT_NEAR(shape.Left + shape.Width / 2, label.Left + label.Width / 2, 1e-9);
  EXPECT_NEAR(shape.Top + shape.Height / 2, label.Top + label.Height / 2, 1e-9);
}

// Side 1 wears team 5's road colours (scheme 1) and side 2 team 6's home colours (scheme 2). The
// scheme is also the index of the outline colour in TeamColorsCopy.
TEST_F(Markers, ColoursFollowTheSchemeOfEachSide) {
  TeamMisc& road = League.TeamMiscRecords[5];
  road.RoadBackColor = 0x111111;
  road.RoadTextColor = 0xDDDDDD;
  road.HomeTextColor = 0x333333;
  League.GamePlans[5].TeamColorsCopy[1] = 0xFFFFFF;  // white outline on a road uniform
  TeamMisc& home = League.TeamMiscRecords[6];
  home.HomeBackColor = 0x444444;
  home.HomeTextColor = 0x555555;
  League.GamePlans[6].TeamColorsCopy[2] = 0x666666;
  League.GamePlans[6].AltBackColor = 0x777777;
  League.GamePlans[6].AltTextColor = 0x111111;
  League.GamePlans[6].TeamColorsCopy[3] = 0x999999;

  GameForm.At("OLab", 1).BackColor = 0x000000;  // a black label: the white outline gives way
  GameForm.At("OLab", 2).BackColor = -1;
  SetupPlayerMarkers();
  EXPECT_EQ(Game.SideColorScheme[1], 1);
  EXPECT_EQ(Game.SideColorScheme[2], 2);
  EXPECT_EQ(GameForm.At("OShape", 1).BackColor, 0x111111);
  EXPECT_EQ(GameForm.At("OLab", 1).ForeColor, 0xDDDDDD);
  // Over the black label the outline falls back to the team's HomeTextColor; slot 2, whose label
  // is not black, keeps the white one.
  EXPECT_EQ(GameForm.At("OShape", 1).BorderColor, 0x333333);
  EXPECT_EQ(GameForm.At("OShape", 2).BorderColor, 0xFFFFFF);
  EXPECT_EQ(GameForm.At("DShape", 1).BackColor, 0x444444);
  EXPECT_EQ(GameForm.At("DShape", 1).BorderColor, 0x666666);
  EXPECT_EQ(GameForm.At("DShape", 1).BorderWidth, 2);
  // A text colour too near its uniform's (grey on a darker grey) is drawn in white.
  EXPECT_EQ(GameForm.At("DLab", 1).ForeColor, 0xFFFFFF);

  // A scheme of 3 set beforehand survives the call and selects the alternate colours. Their text,
  // 0x111111 on 0x777777, is far enough apart to be kept.
  Game.SideColorScheme[2] = 3;
  SetupPlayerMarkers();
  EXPECT_EQ(GameForm.At("DShape", 1).BackColor, 0x777777);
  EXPECT_EQ(GameForm.At("DLab", 1).ForeColor, 0x111111);
  EXPECT_EQ(GameForm.At("DShape", 1).BorderColor, 0x999999);
}

TEST_F(Markers, VerticalKickoffSwapsTheUniformsButNotTheFonts) {
  League.TeamMiscRecords[5].RoadBackColor = 0x010101;
  League.TeamMiscRecords[6].HomeBackColor = 0x020202;
  League.GamePlans[5].UseTeamFontForPlayerIcons = 1;
  // The stored name is padded with blanks, which must be gone by the time it reaches the label.
  League.GamePlans[5].TeamFontName = "Courier New         ";
  ProgramSettings.FieldOrientation = 1;
  Game.PlayboxState = "KICKOFF";
  SetupPlayerMarkers();
  EXPECT_EQ(GameForm.At("OShape", 1).BackColor, 0x020202);
  EXPECT_EQ(GameForm.At("DShape", 1).BackColor, 0x010101);
  EXPECT_EQ(GameForm.At("OLab", 1).FontName, "Courier New");
  // PlayboxState is still "KICKOFF", so the orientation alone undoes the swap.
  ProgramSettings.FieldOrientation = 0;
  SetupPlayerMarkers();
  EXPECT_EQ(GameForm.At("OShape", 1).BackColor, 0x010101);
}

TEST_F(Markers, StatisticsLabelColoursBySchemeAndHiddenNearTheGoal) {
  struct Case {
    // Colours are stored with red in the lowest byte, so 0x00FFFF is yellow and 0x0000FF red.
    // Scheme 4 takes the back colour of DLab 1, and the unlisted 7 falls back to black like 0.
    int scheme;
    int32_t defence;  // the colour of Dstat with the home side on defence
  } cases[] = {{0, 0x000000}, {1, 0xFFFFFF}, {2, 0x00FFFF}, {3, 0x0000FF}, {4, 0x00EEFF}, {7, 0x000000}};
  GameForm.At("DLab", 1).BackColor = 0x00EEFF;
  for (const Case& c : cases) {
    ProgramSettings.StatLabelColorScheme = static_cast<uint8_t>(c.scheme);
    SetFieldStatLabelColors();
    EXPECT_EQ(GameForm.At("Dstat", 11).ForeColor, c.defence) << c.scheme;
  }
  // A team colour that does not stand out from the grass (a dark green, a navy, a gold close to
  // the grass's lightness) is drawn white instead; one that stands out is kept.
  ProgramSettings.StatLabelColorScheme = 4;
  for (const auto& [team, drawn] : std::vector<std::pair<int32_t, int32_t>>{
           {0x004000, 0xFFFFFF}, {0x800000, 0xFFFFFF}, {0x00ABCD, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF}, {0x000000, 0x000000}}) {
    GameForm.At("DLab", 1).BackColor = team;
    SetFieldStatLabelColors();
    EXPECT_EQ(GameForm.At("Dstat", 11).ForeColor, drawn) << std::hex << team;
  }
  for (int ytg : {94, 95}) {
    Game.YardsToGoal = ytg;
    // Set again on each pass, so that 94 shows the label being left alone and 95 shows it being
    // hidden.
    GameForm.At("Ostat", 3).Visible = true;
    SetFieldStatLabelColors();
    EXPECT_EQ(GameForm.At("Ostat", 3).Visible, ytg == 94) << ytg;
  }
}

class StatLines : public Markers {
 protected:
  void SetUp() override {
    // The override replaces the fixture's SetUp, so the base must be called for the sides and
    // formations to be set.
    Markers::SetUp();
    // Indexed by slot and then formation, the reverse of the lineup tables' last two indexes.
    Formations.OffenseSlotPositions[1][1] = "WR";
    Formations.OffenseSlotPositions[6][1] = "QB";
    League.SlotTeam[1].LocationName = "2002 Boston    ";
    League.SlotTeam[2].LocationName = "New York       ";
  }
  static void Put(int slot, int p, const std::string& name) {
    League.OffenseLineups[1][1][slot] = static_cast<uint8_t>(p);
    League.PlayerLastNames[1][p] = name;
  }
  // Returns the live record of side 1's player, so a test's assignments go straight into the
  // statistics that are displayed.
  static PlayerSeasonStats& Stats(int p) { return League.SlotPlayerStats[GameStatSet][1][p]; }
  static std::string Line(int n) {
    const std::string& text = GameForm.At("ScreenTabStatsPicture", 1).Caption;
    size_t start = 0;
    for (int i = 0; i < n; ++i) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
  }
};

TEST_F(StatLines, ReceiverQuarterbackAndHeading) {
  Put(1, 10, "Jones");
  Stats(10).Receptions = 5;
  Stats(10).ReceivingYards = 102;
  Put(6, 11, "Smith");
  Stats(11).PassCompletions = 12;
  Stats(11).PassAttempts = 20;
  Stats(11).PassYards = 150;
  Stats(11).PassInterceptions = 1;
  Stats(11).PassTouchdowns = 2;
  DisplayPlayerStatLines();
  // The leading year and the trailing blanks are dropped, while the blank inside "New York" stays.
  EXPECT_EQ(GameForm.At("ScreenTabTeamLabel", 1).Caption, "Boston");
  EXPECT_EQ(GameForm.At("ScreenTabTeamLabel", 2).Caption, "New York");
  EXPECT_EQ(Line(0), "                  Rush   Rec");
  EXPECT_EQ(Line(1), " WR Jones                5/102");
  EXPECT_EQ(Line(6), "") << "an empty line before the quarterback";
  EXPECT_EQ(Line(7), " QB Smith         12/20/150  1 Int 2 TD");
  EXPECT_TRUE(GameForm.At("ScreenTabStatsPicture", 1).FixedPitch);
}

TEST_F(StatLines, RushingColumnAndAPasserWithoutAttempts) {
  Put(1, 10, "Brown");
  Stats(10).RushAttempts = 12;
  Stats(10).RushYards = -4;
  Put(6, 11, "Smith");
  DisplayPlayerStatLines();
  // Without receptions the second column is blank padding, not 0/0, and negative yards keep their
  // sign.
  EXPECT_EQ(Line(1), " WR Brown        12/-4        ");
  // With no attempts the row ends after the padded name.
  EXPECT_EQ(Line(7), " QB Smith        ");
}

}  // namespace
}  // namespace gv
