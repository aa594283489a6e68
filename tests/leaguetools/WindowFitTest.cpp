#include <gtest/gtest.h>

#include <algorithm>

#include "leaguetools/WindowFit.h"
#include "mainwindow/MainLayout.h"
#include "league/SettingsHooks.h"

namespace gv {
namespace {

TEST(WindowFit, TheWidthIsTheSmallerOfTheCapAndTheShapeRule) {
  const struct {
    int width, height;  // screen pixels
    double k, cap;
    double expectedShare;  // of the screen's width
  } cases[] = {
      {1920, 1080, 0.95, 0.95, 0.95 * 1.5 / (1920.0 / 1080)},  // wide screen: the shape rule
      {1024, 768, 0.95, 0.95, 0.95},                            // 4:3: the rule gives 1.07, the cap holds
      {1200, 800, 0.95, 0.95, 0.95},                            // the rule gives exactly 0.95
      {1200, 800, 0.9, 0.95, 0.9},
      {1024, 768, 1.0, 0.8, 0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " k " << c.k);
    ScreenMetrics.WidthTwips = c.width * 15;
    ScreenMetrics.HeightTwips = c.height * 15;
    WindowLook.ScreenAspectRatio = static_cast<double>(c.width) / c.height;
    const WindowSizing s = FitWindowToScreen(9000, 6000, c.k, c.cap);
    EXPECT_NEAR(s.Width, c.width * 15 * c.expectedShare, 1e-6);
    EXPECT_NEAR(s.Width / s.Height, 1.5, 1e-9);  // the design shape is kept
    EXPECT_NEAR(s.ScaleX, s.Width / 9000, 1e-12);
    EXPECT_NEAR(s.ScaleY, s.Height / 6000, 1e-12);
  }
}

TEST(WindowFit, EveryControlFollowsTheFactorsFontsByTheHeight) {
  ControlModel form;
  FormControl& a = form.At("A");
  a.Left = 100;
  a.Top = 200;
  a.Width = 300;
  a.Height = 400;
  form.At("B", 2).FontSize = 12;
  ScaleControls(form, WindowSizing{0, 0, 2, 0.5}, 8);
  EXPECT_DOUBLE_EQ(a.Left, 200);
  EXPECT_DOUBLE_EQ(a.Width, 600);
  EXPECT_DOUBLE_EQ(a.Top, 100);
  EXPECT_DOUBLE_EQ(a.Height, 200);
  EXPECT_DOUBLE_EQ(a.FontSize, 4);  // the design font, by the height factor
  EXPECT_DOUBLE_EQ(form.At("B", 2).FontSize, 6);
}

}  // namespace
}  // namespace gv
