/*
 * Checks the geometry and hover colours of the main window by running the layout functions on
 * made-up window and screen sizes in twips, then reading back what they stored in the globals
 * MainLayout and WindowLook. A typical test builds a frame, passes it to ResizeMainMenu and
 * compares the named boxes in MainLayout.Controls with worked-out positions. The input also comes
 * from globals: ScreenMetrics for the screen, Session and Game for the flags that block layout and
 * hover. The load-time sizing functions read the screen ratio that an earlier layout left in
 * WindowLook and overwrite its scales, so the order of calls inside a test matters. Several tests
 * count on starting from the start values, for example with no layout done yet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "league/WindowLook.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Returns the stored box itself, not a copy. A missing name throws, so the test fails with the
// control's name in the message instead of reading past the end of the map. The box's measures are
// optional values: dereferencing one that the layout did not set is undefined, so a test that
// expects an unset measure must ask has_value().
const ControlBox& At(const std::string& name) {
  const auto found = MainLayout.Controls.find(name);
  if (found == MainLayout.Controls.end()) throw std::runtime_error("no control " + name);
  return found->second;
}
const ControlBox& Button(int i) { return At(ArrayControlName("MainCommand", i)); }

// A plain window: both state flags are off and the outer size keeps its default. Tests that need a
// maximised or minimised window, or a known outer size, set those fields afterwards.
MainWindowFrame Frame(double width, double height) { return MainWindowFrame{width, height, false, false}; }

// The window of 29,700 x 18,000 twips: twice the design size.
TEST(MainLayout, ADoubleSizedWindowScalesEveryControlByTwo) {
  // ASSERT rather than EXPECT, because a refused layout may leave the map without the controls
  // read below.
  ASSERT_TRUE(ResizeMainMenu(Frame(29700, 18000)));
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 2);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, 2);
  // The font size is cut to a whole number after adding a half: 7 x 2 + 0.5 = 14.5 gives 14.
  EXPECT_DOUBLE_EQ(MainLayout.MainCommandFontSize, 14);
  for (int i = 0; i < MainCommandCount; ++i) EXPECT_DOUBLE_EQ(*Button(i).FontSize, 14) << i;

  EXPECT_NEAR(*Button(0).Width, 1515.7, 0.05);  // "Play"
  EXPECT_DOUBLE_EQ(*Button(0).Left, 126);       // 0.007 x height
  EXPECT_DOUBLE_EQ(*Button(0).Top, 63);
  EXPECT_NEAR(Button(16).Right(), 29594.6, 0.05);  // "Exit"

  // The two panels share the width left after margins of 230 x scale: (29700 - 460) / 2 = 14620.
  // Across the window that makes 200 + 14620 + 100 + 14620, with 160 left at the right edge.
  EXPECT_DOUBLE_EQ(*At("Picture1").Left, 200);
  EXPECT_DOUBLE_EQ(*At("Picture1").Width, 14620);
  EXPECT_DOUBLE_EQ(*At("Picture2").Left, 14920);
  EXPECT_DOUBLE_EQ(*At("Picture2").Width, 14620);
  EXPECT_DOUBLE_EQ(*At("Picture2").Top, *At("Picture1").Top);
  EXPECT_DOUBLE_EQ(*At("Picture1").Height, 0.808 * 18000);

  const ControlBox& year = At("YearLabel");
  EXPECT_DOUBLE_EQ(*year.Width, 3546);
  EXPECT_DOUBLE_EQ(*year.Height, 640);
  EXPECT_DOUBLE_EQ(*year.Top, 17232);
  EXPECT_DOUBLE_EQ(*year.FontSize, 22);
  // The label stops short of the right panel's edge by 5% of its own width, 177.3 twips here:
  // 29540 - 177.3 = 29362.7. The tolerance absorbs rounding in the sums.
  EXPECT_NEAR(year.Right(), At("Picture2").Right() - 0.05 * 3546, 1e-9);
}

TEST(MainLayout, SeventeenButtonsInOneRowWithoutOverlapInTheirCaptionOrder) {
  // Twice the design size, the design size itself, and a window far below the smallest scale.
  for (const auto& [width, height] : std::vector<std::pair<double, double>>{{29700, 18000}, {14850, 9000}, {100, 100}}) {
    ASSERT_TRUE(ResizeMainMenu(Frame(width, height)));
    for (int i = 1; i < MainCommandCount; ++i) {
      EXPECT_DOUBLE_EQ(*Button(i).Top, *Button(0).Top);
      // Strictly greater, so neighbours may not even touch. Since Right() is left plus width, a
      // wider caption factor on one button has to push the following ones along.
      EXPECT_GT(*Button(i).Left, Button(i - 1).Right()) << width << " button " << i;
      EXPECT_EQ(Button(i).Visible, std::optional<bool>(true));
    }
    // Button 0 is shown or hidden by the start-up and the commands, not by the layout.
    EXPECT_FALSE(Button(0).Visible.has_value());
    // At a width of 100 the scale is held at 0.3, which alone would suit a window of 4455 twips.
    // The row still has to fit in 100, so button positions cannot rest on the floored scale.
    EXPECT_LE(Button(16).Right(), width);
  }
}

// The factor depends on the caption's text, not on its length: "Team Stats" and "Exhibition" both
// have ten characters but get 1.2 and 1. Changing a caption can therefore change its button's
// width and shift the rest of the row.
TEST(MainLayout, ButtonWidthFactorsFollowTheCaption) {
  struct Case {
    const char* caption;
    double factor;
  };
  for (const Case& c : std::vector<Case>{{"Play", 0.9},        {"Legacy", 0.9},       {"Rules", 0.9},
                                         {"Encyclopedia", 1.2}, {"Reset Tools", 1.2},  {"Team Stats", 1.2},
                                         {"Coach/GM", 1.25},    {"Coach/GM Tools", 1.25}, {"Exit", 0.75},
                                         {"Draft", 1},          {"Exhibition", 1}})
    EXPECT_DOUBLE_EQ(MainCommandWidthFactor(c.caption), c.factor) << c.caption;
}

TEST(MainLayout, TheDesignSizeGivesScalesOne) {
  // 14850 x 9000 twips is the size the scales are measured against: each scale is the window's
  // side divided by the design side, before the lower limit applies.
  ASSERT_TRUE(ResizeMainMenu(Frame(14850, 9000)));
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 1);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, 1);
  EXPECT_DOUBLE_EQ(MainLayout.MainCommandFontSize, 7);
  EXPECT_DOUBLE_EQ(*At("Picture1").Left, 100);
  // (14850 - 230) / 2 = 7310.
  EXPECT_DOUBLE_EQ(*At("Picture1").Width, 7310);
  EXPECT_DOUBLE_EQ(*At("Picture2").Width, 7310);
  EXPECT_DOUBLE_EQ(MainLayout.GridFontSize, 8);
  EXPECT_DOUBLE_EQ(*At("MessageLabel").FontSize, 9);
  EXPECT_DOUBLE_EQ(*At("CurrentLabel").FontSize, 8);
  EXPECT_DOUBLE_EQ(*At("CurrentLabel").Height, 224);
}

TEST(MainLayout, ATinyWindowKeepsTheSmallestScalesFontsAndPanels) {
  // 100 / 14850 is about 0.007, so both scales are raised to the floor of 0.3. The fonts then
  // follow that floor, and they do not share one rounding rule: the button font is cut after
  // adding a half, the message font is rounded.
  ASSERT_TRUE(ResizeMainMenu(Frame(100, 100)));
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 0.3);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, 0.3);
  EXPECT_DOUBLE_EQ(MainLayout.MainCommandFontSize, 2);  // 7 x 0.3 + 0.5 = 2.6
  EXPECT_DOUBLE_EQ(MainLayout.GridFontSize, 2);         // 8 x 0.3 = 2.4
  EXPECT_DOUBLE_EQ(*At("MessageLabel").FontSize, 3);    // 9 x 0.3 = 2.7, rounded
  // Without their own minimum the panels would be (100 - 69) / 2 = 15.5 wide and 80.8 high; both
  // are raised to 100.
  for (const char* panel : {"Picture1", "Picture2"}) {
    EXPECT_DOUBLE_EQ(*At(panel).Width, 100) << panel;
    EXPECT_DOUBLE_EQ(*At(panel).Height, 100) << panel;
  }
  // Just above the floor on one side: that side's panel measure follows the window.
  ASSERT_TRUE(ResizeMainMenu(Frame(400, 130)));
  // (400 - 69) / 2 = 165.5, and below 0.808 x 130 = 105.04. Both are just over the minimum of 100
  // while the scales still sit at 0.3, so the panel minimum and the scale floor work
  // independently.
  EXPECT_DOUBLE_EQ(*At("Picture1").Width, (400 - 230 * 0.3) / 2);
  EXPECT_DOUBLE_EQ(*At("Picture1").Height, 0.808 * 130);
}

TEST(MainLayout, ScreenMeasuresComeFromTheScreenOrAMaximisedWindow) {
  // Pixels are twips divided by 15, so the screen is written here as pixels x 15.
  ScreenMetrics.WidthTwips = 1920 * 15;
  ScreenMetrics.HeightTwips = 1080 * 15;
  ASSERT_TRUE(ResizeMainMenu(Frame(29700, 18000)));
  EXPECT_EQ(WindowLook.ScreenPixelWidth, 1920);
  EXPECT_EQ(WindowLook.ScreenPixelHeight, 1080);
  EXPECT_DOUBLE_EQ(WindowLook.ScreenAspectRatio, 1920.0 / 1080);

  MainWindowFrame maximised = Frame(29700, 18000);
  // When maximised, the window's own size replaces ScreenMetrics: 29700 / 15 = 1980 and 18000 / 15
  // = 1200, a ratio of 1.65. The scales come from the drawing area in both cases and stay at 2.
  maximised.Maximised = true;
  ASSERT_TRUE(ResizeMainMenu(maximised));
  EXPECT_EQ(WindowLook.ScreenPixelWidth, 1980);
  EXPECT_EQ(WindowLook.ScreenPixelHeight, 1200);
  EXPECT_DOUBLE_EQ(WindowLook.ScreenAspectRatio, 1.65);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 2);

  // The outer size counts when it is known: the drawing area is smaller by the menu bar.
  maximised.OuterWidthTwips = 29700;
  // 18600 / 15 = 1240 pixels, 40 more than the drawing area gives.
  maximised.OuterHeightTwips = 18600;
  ASSERT_TRUE(ResizeMainMenu(maximised));
  EXPECT_EQ(WindowLook.ScreenPixelHeight, 1240);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, 2);  // the controls still fill the drawing area

  // An outer height of 0 counts as unknown, so the drawing area's height is used again. This
  // brings the ratio back to 1.65, the value the refused layout below must leave untouched.
  maximised.OuterHeightTwips = 0;
  ASSERT_TRUE(ResizeMainMenu(maximised));

  // A maximised window with no height: the layout stops before dividing by it.
  MainWindowFrame flat = Frame(29700, 0);
  flat.Maximised = true;
  EXPECT_FALSE(ResizeMainMenu(flat));
  EXPECT_DOUBLE_EQ(WindowLook.ScreenAspectRatio, 1.65);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 2);
  // A screen of no width gives a ratio of 0: the layout stops too.
  ScreenMetrics.WidthTwips = 0;
  // This frame would give a scale of 1, so a scale that is still 2 shows that the layout stopped
  // before storing anything from it.
  EXPECT_FALSE(ResizeMainMenu(Frame(14850, 9000)));
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 2);
}

TEST(MainLayout, NothingChangesDuringAGameSessionAnInternetClientRunOrWhileMinimised) {
  ASSERT_TRUE(ResizeMainMenu(Frame(29700, 18000)));
  // A copy, not a reference: it has to keep the old boxes for comparison after the refused calls.
  const auto before = MainLayout.Controls;
  const auto screenWidth = WindowLook.ScreenPixelWidth;
  struct Case {
    const char* what;
    std::function<void(const char*)> set;
    bool minimised;
  };
  for (const Case& c : std::vector<Case>{{"game session", [](const char* v) { Session.GameSessionActive = v; }, false},
                                         {"internet client", [](const char* v) { Game.InternetClientActive = v; }, false},
                                         {"minimised", nullptr, true}}) {
    // The minimised case has no setter, because its condition travels in the frame and not in a
    // global flag. An empty std::function must not be called, hence the test.
    if (c.set) c.set("Y");
    MainWindowFrame frame = Frame(14850, 9000);
    frame.Minimised = c.minimised;
    // Maximised, so that a layout that wrongly ran would also set the screen width, to 14850 / 15
    // = 990 pixels. Without this the screen check below could pass unnoticed, since the plain path
    // reads the unchanged ScreenMetrics.
    frame.Maximised = true;
    EXPECT_FALSE(ResizeMainMenu(frame)) << c.what;
    EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 2) << c.what;
    EXPECT_DOUBLE_EQ(MainLayout.MainCommandFontSize, 14) << c.what;
    EXPECT_EQ(WindowLook.ScreenPixelWidth, screenWidth) << c.what;
    EXPECT_DOUBLE_EQ(*MainLayout.Controls.at("Picture1").Width, *before.at("Picture1").Width) << c.what;
    // Each flag is switched off again so that the next case is blocked by its own condition alone
    // and the last resize can succeed.
    if (c.set) c.set("N");
  }
  EXPECT_TRUE(ResizeMainMenu(Frame(14850, 9000)));
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 1);
}

TEST(MainLayout, FooterAndPanelControlsSitWhereTheirNeighboursSay) {
  ASSERT_TRUE(ResizeMainMenu(Frame(29700, 18000)));
  const ControlBox &p1 = At("Picture1"), &p2 = At("Picture2"), &year = At("YearLabel");
  const ControlBox &yearShape = At("YearLabelShape"), &mode = At("SeasonModeLabel");
  const ControlBox& modeShape = At("SeasonModeLabelShape");
  // The edition frame is centred on its label.
  EXPECT_NEAR(*yearShape.Left + *yearShape.Width / 2, *year.Left + *year.Width / 2, 1e-9);
  EXPECT_NEAR(*yearShape.Top + *yearShape.Height / 2, *year.Top + *year.Height / 2, 1e-9);
  // The season-mode frame: the edition frame's size at the left panel's left.
  EXPECT_DOUBLE_EQ(*modeShape.Left, *p1.Left);
  EXPECT_DOUBLE_EQ(*modeShape.Top, *yearShape.Top);
  EXPECT_DOUBLE_EQ(*modeShape.Width, *yearShape.Width);
  EXPECT_NEAR(*mode.Left + *mode.Width / 2, *modeShape.Left + *modeShape.Width / 2, 1e-9);
  EXPECT_DOUBLE_EQ(*mode.Top, *year.Top);
  EXPECT_DOUBLE_EQ(*mode.FontSize, *year.FontSize);

  const ControlBox& alternate = At("AlternateRealityModeLabel");
  EXPECT_DOUBLE_EQ(*alternate.Left, *mode.Left);
  EXPECT_DOUBLE_EQ(*alternate.Top, *mode.Top - *mode.Height - 160);
  EXPECT_DOUBLE_EQ(*alternate.Width, 4400);
  const ControlBox& hideReal = At("HideRealStatsLabel");
  EXPECT_DOUBLE_EQ(*hideReal.Left, *modeShape.Left + 1.1 * *modeShape.Width);
  EXPECT_NEAR(*hideReal.Top + *hideReal.Height / 2, *mode.Top + *mode.Height / 2, 1e-9);

  const ControlBox& folder = At("LeagueFolderLabel");
  EXPECT_FALSE(folder.Left.has_value());  // the news painter places it
  // 17.6: unlike the button font, this size is kept with its fraction.
  EXPECT_DOUBLE_EQ(*folder.FontSize, 0.8 * 22);
  EXPECT_EQ(folder.Visible, std::optional<bool>(false));

  const ControlBox& image = At("GridvaneImage");
  EXPECT_DOUBLE_EQ(*image.Height, 1600);
  EXPECT_DOUBLE_EQ(*image.Width, 5920);
  // Centred in the window: (29700 - 5920) / 2 = 11890 on each side.
  EXPECT_DOUBLE_EQ(*image.Left, (29700 - 5920) / 2.0);
  EXPECT_DOUBLE_EQ(image.Bottom(), 18000 - 120);

  // The opening-season picture: hidden, under the right panel and right-aligned with it.
  const ControlBox& opening = At("OpeningPicture");
  EXPECT_EQ(opening.Visible, std::optional<bool>(false));
  EXPECT_DOUBLE_EQ(opening.Right(), p2.Right());
  EXPECT_DOUBLE_EQ(*opening.Top, p2.Bottom() + 100);
  EXPECT_EQ(At("OpeningSeasonList").Parent, "OpeningPicture");
  EXPECT_DOUBLE_EQ(*At("OpeningSeasonList").Left, At("OpeningSeasonsLabel").Right() + 60);
  EXPECT_DOUBLE_EQ(*At("OpeningSeasonList").Width, 0.75 * 5600);

  // Inside the panels.
  const ControlBox& scroll = At("StandingsScroll");
  EXPECT_EQ(scroll.Parent, "Picture1");
  EXPECT_DOUBLE_EQ(*scroll.Width, 0.7 * 14620);
  EXPECT_DOUBLE_EQ(*scroll.Left + *scroll.Width / 2, 14620 / 2.0);
  EXPECT_DOUBLE_EQ(scroll.Bottom(), *p1.Height - 50);
  const ControlBox& chooser = At("LeaderPictureList");
  EXPECT_EQ(chooser.Parent, "Picture2");
  EXPECT_DOUBLE_EQ(chooser.Right(), *p2.Width - 50);
  EXPECT_DOUBLE_EQ(chooser.Bottom(), *p2.Height - 50);
  EXPECT_DOUBLE_EQ(*chooser.FontSize, 16);
  const ControlBox& brackets = At("PlayoffBracketsCommand");
  EXPECT_EQ(brackets.Parent, "Picture1");
  EXPECT_DOUBLE_EQ(brackets.Right(), 14620 - 200);
  EXPECT_DOUBLE_EQ(*brackets.Top, 200);

  // The recent-league label touches the list under it; both right-aligned with the panel.
  const ControlBox &recentLabel = At("RecentLeaguesLabel"), &recent = At("RecentList");
  EXPECT_DOUBLE_EQ(recentLabel.Bottom(), *recent.Top);
  // The list starts 470 twips below the right panel, which leaves the room its label fills.
  EXPECT_DOUBLE_EQ(*recent.Top, p2.Bottom() + 20 + 440 + 10);
  EXPECT_DOUBLE_EQ(recent.Right(), p2.Right());
  EXPECT_DOUBLE_EQ(*recent.Width, *yearShape.Width);

  // The message line and the league line share a top under the buttons.
  EXPECT_DOUBLE_EQ(*At("MessageLabel").Top, *At("CurrentLabel").Top);
  EXPECT_DOUBLE_EQ(*At("CurrentLabel").Top, Button(0).Bottom() + 100);
  EXPECT_DOUBLE_EQ(*p1.Top, At("CurrentLabel").Bottom() + 100);
}

TEST(MainLayout, HoverHighlightsOneButtonAndTheBackgroundResetsWithBlackText) {
  ASSERT_TRUE(ResizeMainMenu(Frame(29700, 18000)));
  // A reference, so every later check sees the colours as the hover calls have left them.
  const auto& looks = MainLayout.MainCommandLook;
  EXPECT_FALSE(HoverMainBackground());  // nothing white yet: nothing changes
  EXPECT_EQ(looks[0].TextColor, WhiteColor);

  // One call repaints the whole row: the hovered button swaps the two colours and the others get
  // the normal pair. That is why moving to button 3 below also clears button 16 without a
  // background call in between.
  EXPECT_TRUE(HoverMainCommand(16));  // "Exit"
  for (int i = 0; i < MainCommandCount; ++i) {
    const MainButtonLook& look = looks[static_cast<size_t>(i)];
    EXPECT_EQ(look.BackColor, i == 16 ? WhiteColor : RgbColor(0, 64, 0)) << i;
    EXPECT_EQ(look.TextColor, i == 16 ? RgbColor(0, 64, 0) : WhiteColor) << i;
  }
  // The return value tells whether anything was repainted, so repeated mouse moves over one button
  // report no change.
  EXPECT_FALSE(HoverMainCommand(16));  // already white
  EXPECT_TRUE(HoverMainCommand(3));
  EXPECT_EQ(looks[16].BackColor, RgbColor(0, 64, 0));
  EXPECT_EQ(looks[3].BackColor, WhiteColor);

  // A deliberately wrong size: the background reset has to write the layout's button font, 14,
  // back into every look as well as the colours.
  MainLayout.MainCommandLook[5].FontSize = 30;
  EXPECT_TRUE(HoverMainBackground());
  for (const MainButtonLook& look : looks) {
    EXPECT_EQ(look.BackColor, RgbColor(0, 64, 0));
    EXPECT_EQ(look.TextColor, BlackColor);
    EXPECT_DOUBLE_EQ(look.FontSize, 14);
  }
  // Valid indexes run from 0 to 16; one below and one past the end are refused instead of reaching
  // outside the array.
  EXPECT_FALSE(HoverMainCommand(-1));
  EXPECT_FALSE(HoverMainCommand(17));
}

TEST(MainLayout, HoverDoesNothingDuringAGameSessionOrEitherInternetRole) {
  const std::function<void(const char*)> setters[] = {[](const char* v) { Session.GameSessionActive = v; },
                                           [](const char* v) { Game.InternetHostActive = v; },
                                           [](const char* v) { Game.InternetClientActive = v; }};
  for (const auto& set : setters) {
    // The setters only switch flags on. The reset clears the flag of the previous round, so each
    // round tests a single one, and also restores the button colours.
    ResetProgramState();
    set("Y");
    EXPECT_FALSE(HoverMainCommand(2));
    EXPECT_EQ(MainLayout.MainCommandLook[2].BackColor, MainCommandDesignBackColor);
  }
}

TEST(MainLayout, SplashPanelIsCentredOnTheScreenWithTheLogoInItsMiddle) {
  ScreenMetrics.WidthTwips = 1100 * 15;
  ScreenMetrics.HeightTwips = 1000 * 15;
  // Works from ScreenMetrics alone, with no ResizeMainMenu before it, and stores its boxes in a
  // map separate from the main window's controls.
  LayoutSplashPanel();
  const auto& s = MainLayout.Splash;
  const ControlBox& panel = s.at("SplashPicture");
  // 0.8 of the screen's 16500 twips. The height keeps the proportion 481 to 1100, giving 5772, and
  // the left is (16500 - 13200) / 2 = 1650.
  EXPECT_DOUBLE_EQ(*panel.Width, 13200);
  EXPECT_DOUBLE_EQ(*panel.Height, 13200.0 * 481 / 1100);
  EXPECT_DOUBLE_EQ(*panel.Left, 1650);
  // The panel's middle lies at 45% of the screen's height, 6750 twips, which is a little above the
  // true centre.
  EXPECT_DOUBLE_EQ(*panel.Top + *panel.Height / 2, 0.45 * 15000);
  EXPECT_EQ(panel.Visible, std::optional<bool>(true));

  const ControlBox& football = s.at("SplashFootballImage");
  EXPECT_DOUBLE_EQ(*football.Left, 0);
  EXPECT_DOUBLE_EQ(*football.Width, *panel.Width);
  EXPECT_DOUBLE_EQ(*football.Height, *panel.Height);

  const ControlBox &logo = s.at("SplashTVMImage"), &frame = s.at("MainMenuShape(0)");
  // Half the panel's width. The logo and its frame are placed inside the panel, so the left is
  // (13200 - 6600) / 2 = 3300 with no screen offset added.
  EXPECT_DOUBLE_EQ(*logo.Width, 6600);
  EXPECT_DOUBLE_EQ(*logo.Height, 1760);
  EXPECT_DOUBLE_EQ(*logo.Left, 3300);
  EXPECT_DOUBLE_EQ(*logo.Top + 880, *panel.Height / 2);
  EXPECT_DOUBLE_EQ(*frame.Width, 1.06 * 6600);
  EXPECT_DOUBLE_EQ(*frame.Height, 1.1 * 1760);
  // The frame is 6% wider and 10% higher than the logo and shares its centre, so half of each
  // excess lies on each side: 0.03 x 6600 = 198 and 0.05 x 1760 = 88.
  EXPECT_DOUBLE_EQ(*frame.Left, 3300 - 198);
  EXPECT_DOUBLE_EQ(*frame.Top, *logo.Top - 88);

  const ControlBox& loading = s.at("SplashLoadingLabel");
  EXPECT_EQ(MainLayout.SplashLoadingCaption, " 2026 ");
  EXPECT_DOUBLE_EQ(*loading.FontSize, *panel.Height / 5510 * 17);
  EXPECT_DOUBLE_EQ(loading.Right(), frame.Right());
  EXPECT_DOUBLE_EQ(*loading.Top, frame.Bottom() + 60);
}

TEST(MainLayout, LoadTimeSizingTakesTheSmallerOfCapAndRatioTimesFactor) {
  ScreenMetrics.WidthTwips = 1920 * 15;
  ScreenMetrics.HeightTwips = 1080 * 15;
  // Needed for its side effect: it stores the screen ratio that SizeWindowAtLoad divides by.
  ASSERT_TRUE(ResizeMainMenu(Frame(14850, 9000)));  // ratio 16:9
  // Design 12000 x 9000 (4:3): 4/3 / (16/9) x 0.9 = 0.675, under a cap of 0.8.
  WindowSizing s = SizeWindowAtLoad(12000, 9000, 0.9, 0.8);
  EXPECT_NEAR(s.Width, 28800 * 0.675, 1e-6);
  // The height comes from the width through the design's own proportion, 9000 / 12000: 19440 wide
  // gives 14580 high.
  EXPECT_NEAR(s.Height, s.Width * 0.75, 1e-6);
  EXPECT_NEAR(s.ScaleX, s.Width / 12000, 1e-12);
  EXPECT_NEAR(s.ScaleY, s.Height / 9000, 1e-12);
  // The sizing also publishes its scales globally, replacing those of the main window's layout.
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, s.ScaleX);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, s.ScaleY);
  // The cap wins when it is the smaller.
  s = SizeWindowAtLoad(12000, 9000, 0.9, 0.5);
  EXPECT_NEAR(s.Width, 14400, 1e-6);
  EXPECT_NEAR(s.Height, 10800, 1e-6);
  // A design with no size keeps its size and scale 1.
  s = SizeWindowAtLoad(0, 9000, 1, 1);
  EXPECT_DOUBLE_EQ(s.ScaleX, 1);
  EXPECT_DOUBLE_EQ(s.Width, 0);
}

TEST(MainLayout, LoadTimeSizingBeforeAnyLayoutUsesTheScreensOwnRatio) {
  ScreenMetrics.WidthTwips = 1600 * 15;
  ScreenMetrics.HeightTwips = 1200 * 15;  // 4:3
  // 4/3 / (4/3) x 0.9: 0.9 of the screen's width, a window shorter than the screen.
  const WindowSizing s = SizeWindowAtLoad(12000, 9000, 0.9, 2);
  EXPECT_NEAR(s.Width, 21600, 1e-6);
  EXPECT_NEAR(s.ScaleY, 1.8, 1e-12);
}

TEST(MainLayout, LoadTimeSizingLeavesRoomForTheFrameAndAMenuBarOnTheScreen) {
  // A 1600 x 1000 screen: a window may be at most 1000 - 40 pixels (14,400 twips) high, and
  // one with a menu bar of 24 pixels above its area at most 936 (14,040 twips).
  ScreenMetrics.WidthTwips = 1600 * 15;
  ScreenMetrics.HeightTwips = 1000 * 15;
  ASSERT_TRUE(ResizeMainMenu(Frame(24000, 15000)));
  // A ratio of about 1.4, narrower than the screen's 1.6, so height is the side that runs out
  // first.
  const double designWidth = 18150, designHeight = 12960;
  struct Case {
    double factor;
    double menuBar;  // twips; 0: no menu bar of its own
    double height;
  };
  // The factor makes the height factor x the screen's height; the room left caps it.
  const Case cases[] = {{0.93, 0, 0.93 * 15000}, {0.96, 0, 14400}, {0.97, 0, 14400}, {1.0, 0, 14400},
                        {0.93, 360, 0.93 * 15000}, {0.936, 360, 14040}, {0.94, 360, 14040}, {1.0, 360, 14040}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.factor << " " << c.menuBar);
    const WindowSizing s = c.menuBar == 0 ? SizeWindowAtLoad(designWidth, designHeight, c.factor, 1)
                                          : SizeWindowWithMenuBarAtLoad(designWidth, designHeight, c.factor, 1, c.menuBar);
    EXPECT_NEAR(s.Height, c.height, 1e-6);
    // Cutting the height must shrink the width with it; otherwise the two scales would differ and
    // the contents would be distorted.
    EXPECT_NEAR(s.Width / s.Height, designWidth / designHeight, 1e-9);
    EXPECT_NEAR(s.ScaleY, s.Height / designHeight, 1e-12);
    EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, s.Width / designWidth);
    EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, s.Height / designHeight);
    EXPECT_LE(s.Width, 24000);
  }
}

TEST(MainLayout, SplashAndLeagueLabelClicksOpenTheirWindowsThenActivate) {
  int activations = 0, setups = 0;
  MainWindowHooks.Activate = [&] { ++activations; };
  // The request is still recorded under "SETUPFORM", as the list at the end shows; only the
  // opening and the activation are skipped.
  ClickCurrentLeagueLabel();  // nothing registered: nothing opens, no activation
  EXPECT_EQ(activations, 0);
  // Registered under one name only, so the single activation counted below can come only from the
  // splash label's click.
  RegisterWindow("GAMESETUP", {[&] { ++setups; }, nullptr});
  ClickSplashHiddenLabel();
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"SETUPFORM", "GAMESETUP"}));
}

TEST(MainLayout, ResetReturnsTheDesignStartValues) {
  ASSERT_TRUE(ResizeMainMenu(Frame(29700, 18000)));
  HoverMainCommand(1);
  ResetProgramState();
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 1);
  // Zero is the state before any layout has measured the screen.
  EXPECT_EQ(WindowLook.ScreenPixelWidth, 0);
  // The reset empties the map, so a ControlBox reference obtained from At before it must not be
  // used afterwards.
  EXPECT_TRUE(MainLayout.Controls.empty());
  EXPECT_EQ(MainLayout.MainCommandLook[1].BackColor, MainCommandDesignBackColor);
}

}  // namespace
}  // namespace gv
