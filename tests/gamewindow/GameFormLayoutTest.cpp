// The game window's proportional layout without a display: the scales, the strip and band, the
// regions of each field view and side, the vertical field's scroll, the panels' inner places
// and what a resize refills.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "session/DisplayState.h"
#include "engine/GameState.h"
#include "gamewindow/GameFormLayout.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "coaching/PlayCallingServices.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "stats/StarPlayerNotes.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Allowance for expected values that are written rounded; places that must match exactly use
// EXPECT_DOUBLE_EQ instead.
constexpr double Near = 0.01;  // twips

class GameFormLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook captures the fixture, so it may run only while that fixture lives. Each test has
    // its own fixture object, and SetUp() installs the hook afresh with a counter at 0.
    PlayCalling.DisplayOffensePlayCallingBox = [this] { ++offenceRefills; };
    Game.PlayboxState = "OFFENSE";
    Game.YardsToGoal = 40;
  }

  // The window loaded and laid out at `width` x `height` twips.
  void LoadAt(double width, double height) {
    // The size goes in before the load, because the layout works from these two fields and takes
    // no size of its own.
    GameWindow.GameFormWidthTwips = width;
    GameWindow.GameFormHeightTwips = height;
    LoadGameForm();
  }
  // Lays out a window that is already loaded, so changes a test makes to its controls or settings
  // between the two calls are there when the layout runs. LoadAt() has to come first.
  void ResizeTo(double width, double height) {
    GameWindow.GameFormWidthTwips = width;
    GameWindow.GameFormHeightTwips = height;
    ResizeGameForm();
  }
  // Returns the live control and not a copy: a reference taken before a resize shows the new place
  // afterwards. Index 0 serves for controls that are not in an array.
  static const FormControl& C(const char* name, int index = 0) { return GameForm.At(name, index); }

  int offenceRefills = 0;
};

TEST_F(GameFormLayout, AtTheDesignSizeTheStripBandAndPanelsTakeTheirDesignMeasures) {
  LoadAt(16800, 11400);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 1);
  // The vertical scale is height / 11400 * 0.95, so even the design height gives 0.95 and not 1.
  // The strip's 742.9 below equals 782 * 0.95, and the panel's 5257.3 equals 5534 * 0.95.
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, 0.95);
  EXPECT_NEAR(C("Picture1").Height, 742.9, Near);
  EXPECT_NEAR(C("OffenseFrame").Height, 5257.3, Near);
  EXPECT_NEAR(C("OffenseFrame").Width, 8317, Near);
  EXPECT_NEAR(C("PbpPicture").Height, 5257.3, Near);
  EXPECT_DOUBLE_EQ(C("PbpPicture").Width, 4116);
  EXPECT_DOUBLE_EQ(C("InfoTab").Width, 4116);
  EXPECT_NEAR(C("OffenseDownAndDistanceLabel").Width, 1330.72, Near);
  EXPECT_NEAR(C("OffLabelPicture").Left, 4370.72, Near);
  const FormControl& left = C("TeamImage", 1);
  const FormControl& right = C("TeamImage", 2);
  EXPECT_NEAR(left.Width, 685.9, Near);
  EXPECT_NEAR(left.Height, 685.9, Near);
  EXPECT_NEAR(left.Left, 28.5, Near);
  EXPECT_NEAR(left.Top, 33.25, Near);
  EXPECT_NEAR(right.Width, 685.9, Near);
  // Measured from the window's right edge to the image's right edge, so the check is on the margin
  // and not on the left place.
  EXPECT_NEAR(16800 - (right.Left + right.Width), 68.25, Near);
  // The fonts are design points times the vertical scale.
  EXPECT_NEAR(C("PlayClockLabel").FontSize, 12 * 0.95, 1e-9);
  EXPECT_NEAR(C("PlayerLabel", 3).FontSize, 10.5 * 0.95, 1e-9);
}

TEST_F(GameFormLayout, HorizontalViewCentresTheFieldAndThePanelWithTheTabsOnTheChosenSide) {
  ProgramSettings.FieldOrientation = 0;
  ProgramSettings.GameScreenOrientation = 0;
  LoadAt(16800, 11400);
  const FormControl& picture = C("FieldPicture");
  EXPECT_NEAR(picture.Width, 13440, Near);
  EXPECT_NEAR(picture.Height, 5333.3, Near);
  // The field is centred: (16800 - 13440) / 2 = 1680. Its top is the strip's height plus 33.25,
  // which is 742.9 + 33.25 = 776.15.
  EXPECT_NEAR(picture.Left, 1680, Near);
  EXPECT_NEAR(picture.Top, 776.15, Near);
  const FormControl& image = C("FieldImage");
  EXPECT_NEAR(image.Left, 1680, Near);
  EXPECT_NEAR(image.Top, 776.15, Near);
  // The window state keeps its own copy of the image's place, which has to follow the control.
  EXPECT_NEAR(GameWindow.FieldImageLeft, 1680, Near);
  EXPECT_NEAR(GameWindow.FieldImageTop, 776.15, Near);
  // Centred as well, (16800 - 8317) / 2 = 4241.5, and standing on the bottom edge: 11400 - 5257.3
  // = 6142.7.
  EXPECT_NEAR(C("OffenseFrame").Left, 4241.5, Near);
  EXPECT_NEAR(C("OffenseFrame").Top, 6142.7, Near);
  // The tabs and the play-by-play keep equal margins at opposite edges: 0.0024179 * 16800 is about
  // 40.62, and 16800 - 4116 - 40.62 = 12643.38.
  EXPECT_NEAR(C("InfoTab").Left, 12643.38, Near);
  EXPECT_NEAR(C("PbpPicture").Left, 0.0024179 * 16800, Near);
  // The other panels take the offence's rectangle.
  EXPECT_DOUBLE_EQ(C("DefenseFrame").Left, C("OffenseFrame").Left);
  EXPECT_DOUBLE_EQ(C("SpecialTeamsFrame").Top, C("OffenseFrame").Top);

  ProgramSettings.GameScreenOrientation = 1;
  // Changing the setting moves nothing by itself; the layout has to run again. On this side the
  // margin is 2 twips at both edges.
  ResizeTo(16800, 11400);
  EXPECT_DOUBLE_EQ(C("InfoTab").Left, 2);
  EXPECT_DOUBLE_EQ(C("PbpPicture").Left, 16800 - 4116 - 2);
  EXPECT_NEAR(C("OffenseFrame").Left, 4241.5, Near) << "the play-calling panel stays centred";
}

TEST_F(GameFormLayout, ScrimmageViewIsAboutThreeTimesAsTallAsWideAndOverflowsTheWindow) {
  ProgramSettings.FieldOrientation = 2;
  LoadAt(16800, 11400);
  const FormControl& picture = C("FieldPicture");
  EXPECT_NEAR(picture.Width, 0.945 * 16800, Near);
  // The width is 0.945 * 16800 = 15876, which makes the height about 47,442 twips, more than four
  // times the window's. The picture therefore has to start above the window and end below it.
  EXPECT_NEAR(picture.Height, picture.Width / 0.3346406112651295, Near);
  EXPECT_LT(picture.Top, 0);
  EXPECT_GT(picture.Top + picture.Height, 11400);
}

// One row of the table below: the settings and game state to lay out with, then the image height
// and top expected, in twips.
struct VerticalCase {
  std::string name;
  uint8_t style;          // 0 scrolling, 1 full field
  std::string state;
  int yardsToGoal;
  double height, top;
};

TEST_F(GameFormLayout, VerticalFieldIsFittedOrScrolledToKeepTheLineOfScrimmageInView) {
  // Height of a field squeezed into the window under the strip: 11400 - 802.33, or about 10,597.7
  // twips.
  const double fitted = 11400 - 1.08 * 742.9;
  // Height at the field's own proportions for half the window's width, about 25,101.6 twips. The
  // factor is the inverse of the ratio used in the scrimmage view. Such a field is taller than the
  // window and has to scroll: at the own 1 its top is about -13,724.6.
  const double ownShape = 8400 * 2.9882804606991313;
  const VerticalCase cases[] = {
      {"full field near the goal", 1, "OFFENSE", 15, fitted, 802.9},
      {"full field far from the goal", 1, "OFFENSE", 16, fitted, 780},
      {"scrolling, kickoff", 0, "KICKOFF", 60, fitted, 802.9},
      {"scrolling, coin toss", 0, "COINTOSS", 60, fitted, 802.9},
      {"scrolling near the goal", 0, "OFFENSE", 10, ownShape, 802.9},
      {"scrolling at the own 1", 0, "OFFENSE", 99, ownShape, 11377 - ownShape},
  };
  ProgramSettings.FieldOrientation = 1;
  for (const VerticalCase& c : cases) {
    ProgramSettings.VerticalFieldStyle = c.style;
    Game.PlayboxState = c.state;
    Game.YardsToGoal = static_cast<int16_t>(c.yardsToGoal);
    // Loaded only after the style, state and yards are set, since the field's height and top
    // follow from them. In full-field style 15 yards to go gives the near top, 802.9, and 16 the
    // far one.
    LoadAt(16800, 11400);
    const FormControl& image = C("FieldImage");
    EXPECT_NEAR(image.Width, 8400, Near) << c.name;
    EXPECT_NEAR(image.Height, c.height, 0.05) << c.name;
    // A rounded top can be half a twip away from the computed one, so this allowance is wider than
    // the one for the height.
    EXPECT_NEAR(image.Top, c.top, 0.6) << c.name;
    // The top is kept in several places, and they all have to hold the same value after a scroll,
    // or whatever reads one of them would be off against the image.
    EXPECT_DOUBLE_EQ(Display.ScratchTop, image.Top) << c.name;
    EXPECT_DOUBLE_EQ(C("FieldPicture").Top, image.Top) << c.name;
    EXPECT_DOUBLE_EQ(GameWindow.FieldImageTop, image.Top) << c.name;
  }
  // The unrounded top of the far case is 779.5; the image takes it rounded.
  Game.PlayboxState = "OFFENSE";
  ProgramSettings.VerticalFieldStyle = 1;
  Game.YardsToGoal = 16;
  LoadAt(16800, 11400);
  EXPECT_DOUBLE_EQ(Display.ScratchTop, 780);
}

TEST_F(GameFormLayout, VerticalViewPutsTheFieldOnOneSideAndThePanelsOnTheOther) {
  ProgramSettings.FieldOrientation = 1;
  ProgramSettings.GameScreenOrientation = 0;
  LoadAt(16800, 11400);
  EXPECT_NEAR(C("FieldImage").Left, 33.6, Near);
  // The panel ends at the window's right edge: 16800 - 8317 = 8483. The play-by-play starts at the
  // panel's left edge and the tabs end at its right edge.
  EXPECT_DOUBLE_EQ(C("OffenseFrame").Left, 8483);
  EXPECT_NEAR(C("OffenseFrame").Top, 11400 - 5257.3 - 20, Near);
  EXPECT_DOUBLE_EQ(C("PbpPicture").Left, 8483);
  EXPECT_DOUBLE_EQ(C("InfoTab").Left, 16800 - 4116);
  EXPECT_NEAR(C("PbpPicture").Top, 802.9, Near);
  EXPECT_NEAR(GameWindow.FieldImageLeft, 33.6, Near);

  ProgramSettings.GameScreenOrientation = 1;
  ResizeTo(16800, 11400);
  // The mirror image of the first side, with the same 33.6 margin: 16800 - 8400 - 33.6 = 8366.4.
  // The panels now start at 0, and the tabs still end at the panel's right edge, 8317.
  EXPECT_NEAR(C("FieldImage").Left, 8366.4, Near);
  EXPECT_DOUBLE_EQ(C("OffenseFrame").Left, 0);
  EXPECT_DOUBLE_EQ(C("PbpPicture").Left, 0);
  EXPECT_DOUBLE_EQ(C("InfoTab").Left, 8317 - 4116);
}

// Every control's place, size, font and visibility.
std::map<std::pair<std::string, int>, std::tuple<double, double, double, double, double, bool>> Snapshot() {
  // Holds values and not references, so a snapshot taken before a resize can be compared with one
  // taken after it. The key is the control's name with its index.
  std::map<std::pair<std::string, int>, std::tuple<double, double, double, double, double, bool>> all;
  for (const auto& [key, c] : GameForm.Controls())
    all[key] = std::make_tuple(c.Left, c.Top, c.Width, c.Height, c.FontSize, c.Visible);
  return all;
}

TEST_F(GameFormLayout, AWindowUnder1000TwipsEitherWayChangesOnlyTheScalesAndTheCard) {
  LoadAt(16800, 11400);
  const auto before = Snapshot();
  // Each case has one side just short of the limit and the other at full size, so either side
  // alone must stop the layout.
  for (const auto& [width, height] : {std::pair{16800.0, 999.0}, std::pair{999.0, 11400.0}}) {
    PlayerBox.CardPanelIndex = 3;
    offenceRefills = 0;
    ResizeTo(width, height);
    EXPECT_EQ(PlayerBox.CardPanelIndex, 0);
    // The scales are still worked out for a window too small to lay out: 999 twips of height gives
    // 999 / 11400 * 0.95 = 0.08325.
    EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, width / 16800);
    EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, height / 11400 * 0.95);
    EXPECT_EQ(Snapshot(), before) << width << " x " << height;
    EXPECT_EQ(offenceRefills, 0);
  }
  // At exactly 1000 twips high the window is laid out.
  ResizeTo(16800, 1000);
  EXPECT_NE(Snapshot(), before);
}

TEST_F(GameFormLayout, ASmallScreenMakesTheOffencePlatoonListUpTo350TwipsTallerLeavingTheBackfieldSetsARow) {
  for (const double high : {14000.0, 20000.0}) {
    // Pixels times 15 twips, as at 96 dots an inch. The large screen comes first, to give the
    // height that the small one is measured against.
    ScreenMetrics.WidthTwips = 1920 * 15;
    ScreenMetrics.HeightTwips = 1080 * 15;
    LoadAt(16800, high);
    const double large = C("OffensePlatoonList").Height;
    ScreenMetrics.WidthTwips = 1024 * 15;
    ScreenMetrics.HeightTwips = 768 * 15;
    ResizeTo(16800, high);
    // The backfield-set list under it keeps at least one row of its font above the kick
    // buttons: where the 350 twips would take that, the platoon list gives up the difference.
    const FormControl& sets = C("SpecialFormationsList");
    // Points times 20 are twips. The 1.45 allows for the line's full height and the 60 for the
    // list's border, so an 8-point font needs 232 + 60 = 292 twips.
    const double oneRow = sets.FontSize * 20 * 1.45 + 60;
    EXPECT_GE(C("FgCommand").Top - sets.Top + 1e-9, oneRow) << high;
    const double taller = C("OffensePlatoonList").Height - large;
    EXPECT_GT(taller, 0) << high;
    EXPECT_LE(taller, 350 + 1e-9) << high;
    // A screen 650 pixels high or less is not a small screen.
    ScreenMetrics.HeightTwips = 650 * 15;
    ResizeTo(16800, high);
    EXPECT_NEAR(C("OffensePlatoonList").Height, large, 1e-9) << high;
  }
}

TEST_F(GameFormLayout, TheDefencePanelSharesTheOffencePanelsPlacesForItsListLabelAndButtons) {
  LoadAt(20000, 13000);
  // Compares exactly, which the buttons pass because both panels use the same measures. For the
  // lists and team labels only left and top are checked, not their size.
  const auto same = [](const FormControl& a, const FormControl& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
  };
  EXPECT_DOUBLE_EQ(C("DefensePlatoonList").Left, C("OffensePlatoonList").Left);
  EXPECT_DOUBLE_EQ(C("DefensePlatoonList").Top, C("OffensePlatoonList").Top);
  EXPECT_DOUBLE_EQ(C("DefPlayCallTeamLabel").Left, C("OffPlayCallTeamLabel").Left);
  EXPECT_DOUBLE_EQ(C("DefPlayCallTeamLabel").Top, C("OffPlayCallTeamLabel").Top);
  EXPECT_TRUE(same(C("DefenseComputerCommand"), C("OffenseComputerCommand")));
  EXPECT_TRUE(same(C("DefenseLineupCommand"), C("OffenseLineupCommand")));
  EXPECT_EQ(C("DefenseComputerCommand").FontSize, C("OffenseComputerCommand").FontSize);
}

TEST_F(GameFormLayout, PlayLabelsScaleWithTheirPanelExceptHiddenOnesOtherThanZeroAndFive) {
  LoadAt(16800, 11400);
  // A hidden label is given a place no layout would choose, so any move would show. The reference
  // stays good through the resize and reads the result.
  FormControl& hidden = GameForm.At("OffLabel", 7);
  hidden.Visible = false;
  hidden.Left = 11;
  hidden.Top = 22;
  hidden.Width = 33;
  hidden.Height = 44;
  // Labels 0 and 5 are hidden here to show that the layout brings them back, whatever state they
  // were in.
  GameForm.At("OffLabel", 0).Visible = false;
  GameForm.At("OffLabel", 5).Visible = false;
  GameForm.At("OffLabel", 8).Visible = true;
  ResizeTo(25200, 17100);
  EXPECT_EQ(std::make_tuple(hidden.Left, hidden.Top, hidden.Width, hidden.Height), std::make_tuple(11.0, 22.0, 33.0, 44.0));
  EXPECT_TRUE(C("OffLabel", 0).Visible);
  EXPECT_TRUE(C("OffLabel", 5).Visible);
  const FormControl& panel = C("OffLabelPicture");
  const auto& design = GameWindow.OffLabelDesignGeometry[8];
  // Labels scale by the panel's size now over its design size, not by the window's scale, so these
  // ratios must be taken after the resize. Fonts follow the vertical ratio.
  const double across = panel.Width / GameWindow.OffLabelPictureDesignWidth;
  const double down = panel.Height / GameWindow.OffLabelPictureDesignHeight;
  EXPECT_NEAR(C("OffLabel", 8).Left, design.Left * across, 1e-9);
  EXPECT_NEAR(C("OffLabel", 8).Width, design.Width * across, 1e-9);
  EXPECT_NEAR(C("OffLabel", 8).Top, design.Top * down, 1e-9);
  EXPECT_NEAR(C("OffLabel", 8).FontSize, design.FontSize * down, 1e-9);
  EXPECT_TRUE(C("OffLabel", 8).FontBold);
  // The play labels stand inside their panel, clear of its bottom row.
  for (int i = 0; i <= 64; ++i) {
    const FormControl& l = C("OffLabel", i);
    // Label 7 still has the odd place it was given above.
    if (i == 7) continue;
    EXPECT_LE(l.Left + l.Width, panel.Width) << i;
    EXPECT_LE(l.Top + l.Height, C("ComboPassLabel").Top) << i;
  }
}

TEST_F(GameFormLayout, TightOptionGoesOutOfSightAndTheOthersToTheirGrid) {
  LoadAt(16800, 11400);
  // Hidden options are passed over by the layout, so all are shown first to have the whole grid
  // placed.
  for (int i = 1; i <= 16; ++i) GameForm.At("OffOption", i).Visible = true;
  ResizeTo(16800, 11400);
  EXPECT_EQ(C("OffOption", 10).Left, -9999);
  EXPECT_EQ(C("OffOption", 10).Top, -9999);
  // Option 2 under 14, option 11 right of 4, option 9's right edge on option 5's.
  EXPECT_DOUBLE_EQ(C("OffOption", 2).Left, C("OffOption", 14).Left);
  EXPECT_GT(C("OffOption", 2).Top, C("OffOption", 14).Top);
  EXPECT_GT(C("OffOption", 11).Left, C("OffOption", 4).Left);
  EXPECT_NEAR(C("OffOption", 9).Left + C("OffOption", 9).Width, C("OffOption", 5).Left + C("OffOption", 5).Width, 1e-9);
  // A hidden option is not moved.
  GameForm.At("OffOption", 10).Visible = false;
  GameForm.At("OffOption", 10).Left = 5;
  // The same option that was sent to -9999 above now keeps the 5 it was given, because it is
  // hidden.
  ResizeTo(16800, 11400);
  EXPECT_EQ(C("OffOption", 10).Left, 5);
}

TEST_F(GameFormLayout, TheHidePanelsButtonsStandInOneRow200TwipsApart) {
  LoadAt(18000, 12000);
  // The order on screen is not the order of the indexes: from left to right they stand as 1, 0, 2.
  const FormControl& recent = C("RecentPBPCommand", 0);
  const FormControl& last = C("RecentPBPCommand", 1);
  const FormControl& box = C("RecentPBPCommand", 2);
  EXPECT_NEAR(recent.Left - (last.Left + last.Width), 200, 1e-9);
  EXPECT_NEAR(box.Left - (recent.Left + recent.Width), 200, 1e-9);
  EXPECT_EQ(last.Top, recent.Top);
  EXPECT_EQ(box.Top, recent.Top);
}

TEST_F(GameFormLayout, TheMatchupNoteAndTheHiddenCheckKeepThePlacesTheLayoutGivesThem) {
  LoadAt(16800, 11400);
  EXPECT_EQ(C("MiscLabel", 13).Caption,
            "Matchups apply when selecting any Man Coverage.\rCoverage depth applies when selcting Custom Man coverage.");
  // The "Dble" check stands far below its own frame, never seen, never ticked by the layout.
  EXPECT_GT(C("AnalysisKeyDoubleCheck").Top, C("AnalysisVsFrame").Height);
  EXPECT_FALSE(C("AnalysisKeyDoubleCheck").Checked);
  // The key-and-double frame's hidden label starts beyond the frame's right edge.
  EXPECT_GT(C("MiscLabel", 19).Left, C("KeyedDoubledFrame").Width);
}

TEST_F(GameFormLayout, AResizeRefillsTheOffencePanelOnlyInTheOffenceState) {
  LoadAt(16800, 11400);
  // Drops any refill made while loading, so that only those of the resizes are counted.
  offenceRefills = 0;
  ResizeTo(24000, 15000);
  EXPECT_EQ(offenceRefills, 1);
  Game.PlayboxState = "DEFENSE";
  ResizeTo(16800, 11400);
  // Still 1: the resize in the defence state left the offence's hook alone.
  EXPECT_EQ(offenceRefills, 1);
}

TEST_F(GameFormLayout, ThePlayByPlayShowsAfterAResizeOnceTheGameIsUnderWay) {
  Game.ResumedGame = "N";
  LoadAt(16800, 11400);
  EXPECT_FALSE(C("PbpPicture").Visible);
  Game.ResumedGame = "Y";
  ResizeTo(16800, 11400);
  EXPECT_TRUE(C("PbpPicture").Visible);
}

// Where a control stands decides what it is drawn over: the grades of the "Line" tab inside
// the tab, those of the inset lineups on the field (inside the tab they would be cut away).
TEST(GameFormParents, TheGradesStandWithTheirLineups) {
  // Runs without the fixture, since the parent is worked out from the name and index alone. The
  // index matters within one name: grades 1 and 2 belong to the tab, 3 and 4 do not.
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"TeamRatingLabel", 1, "InfoTab"}, {"TeamRatingLabel", 2, "InfoTab"}, {"TeamRatingLabel", 3, ""},
      {"TeamRatingLabel", 4, ""},        {"LineupGrid", 1, "InfoTab"},      {"InsetLineupGrid", 2, ""},
  };
  for (const auto& [name, index, parent] : cases) EXPECT_EQ(GameFormParent(name, index), parent) << name << index;
}

}  // namespace
}  // namespace gv
