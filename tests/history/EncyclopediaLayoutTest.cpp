// The encyclopedia window's layout at load, in twips.
#include <gtest/gtest.h>

#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaLayout.h"
#include "history/EncyclopediaState.h"
#include "league/SettingsHooks.h"

namespace gv {
namespace {

// Looks a control up by name. A missing name records a failure that shows the name but does not
// stop the test. The shared empty box returned then keeps the reference valid for the caller.
const EncyclopediaBox& Box(const std::string& name) {
  auto it = EncyclopediaLayout.Controls.find(name);
  EXPECT_NE(it, EncyclopediaLayout.Controls.end()) << name;
  static const EncyclopediaBox none;
  return it == EncyclopediaLayout.Controls.end() ? none : it->second;
}

// Strict comparisons let boxes that merely touch pass: one ending at 100 and its neighbour
// starting at 100 do not overlap.
bool Overlap(const EncyclopediaBox& a, const EncyclopediaBox& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

TEST(EncyclopediaLayout, WindowScalesToNineTenthsOfTheScreenHeight) {
  struct Case { int w, h; double height, width; };
  // The expected sizes come from 15 twips to a pixel: 1080 pixels are 16200 twips, nine tenths of
  // which is 14580. At 1024 x 768 the same rule gives a height of 10368 and a width of about
  // 15620, wider than the 15360 available, so the width is held there and the height recomputed to
  // 10195.2.
  for (const Case& c : {Case{1920, 1080, 14580, 14580 * 16000.0 / 10620}, Case{1600, 900, 12150, 12150 * 16000.0 / 10620},
                        // A 4:3 screen: the width stops at the screen's, the height keeps the proportions.
                        Case{1024, 768, 15360 * 10620.0 / 16000, 15360}}) {
    ScreenMetrics.WidthTwips = c.w * 15;
    ScreenMetrics.HeightTwips = c.h * 15;
    ResizeFbEncyclopedia();
    EXPECT_NEAR(EncyclopediaLayout.HeightTwips, c.height, 1e-6);
    EXPECT_NEAR(EncyclopediaLayout.WidthTwips, c.width, 1e-6);
    // The state keeps the width as a whole number of twips, rounded to the nearest, while the
    // layout keeps the fraction: 21966.1 becomes 21966. The column scale below is computed from
    // the rounded value.
    EXPECT_EQ(Encyclopedia.WindowWidthTwips, static_cast<int>(c.width + 0.5));
    const double sx = c.width / 16000, sy = c.height / 10620;
    EXPECT_NEAR(Box("EncTab").Width, 15720 * sx, 1e-6);
    EXPECT_NEAR(Box("EncTab").Height, 6045 * sy, 1e-6);
    EXPECT_NEAR(Box("EncTab").FontSize, 8.25, 1e-9);           // the tab keeps its font
    EXPECT_NEAR(Box("Frame1").FontSize, 8.25 * sy, 1e-9);
    EXPECT_NEAR(Box("NAMEText").Height, 300 * sy * 0.83, 1e-6);  // text boxes: 0.83
    EXPECT_NEAR(Box("MatchesLabel").Height, 300 * sy * 0.83, 1e-6);
    EXPECT_NEAR(Box("ReportListLabel").Height, 300 * sy, 1e-6);
    EXPECT_DOUBLE_EQ(Box("ReportList").Height, 315);             // lists keep their height
    EXPECT_NEAR(Box("SEARCHVIEWCommand").Left, 14310 * sx, 1e-6);
  }
  // The grid's columns follow the window's width.
  EXPECT_NEAR(EncyclopediaColumnScale(), Encyclopedia.WindowWidthTwips / 12750.0, 1e-12);
}

TEST(EncyclopediaLayout, GridsSitOnTheTabControl) {
  ScreenMetrics.WidthTwips = 1920 * 15;
  ScreenMetrics.HeightTwips = 1080 * 15;
  ResizeFbEncyclopedia();
  const EncyclopediaBox& tab = Box("EncTab");
  EXPECT_DOUBLE_EQ(Box("Grid").Left, tab.Left);
  EXPECT_DOUBLE_EQ(Box("Grid").Top, tab.Top);
  EXPECT_DOUBLE_EQ(Box("Grid").Width, tab.Width);
  // The main grid shares the tab control's corner and width but must end above its bottom edge.
  EXPECT_LT(Box("Grid").Bottom(), tab.Bottom());
  const EncyclopediaBox& team = Box("TeamReportList");
  const EncyclopediaBox& report = Box("ReportList");
  EXPECT_EQ(std::tie(team.Left, team.Top, team.Width, team.FontSize),
            std::tie(report.Left, report.Top, report.Width, report.FontSize));
  const EncyclopediaBox& g0 = Box("RecordGrid(0)");
  const EncyclopediaBox& g1 = Box("RecordGrid(1)");
  const EncyclopediaBox& g2 = Box("RecordGrid(2)");
  // Three grids of 0.3 of the tab's width stand side by side: the left and right ones 100 twips in
  // from the edges, the second centred. That side margin is not scaled, whereas the top margin is
  // multiplied by ScaleY.
  EXPECT_NEAR(g0.Width, 0.3 * tab.Width, 1e-6);
  EXPECT_NEAR(g0.Left, tab.Left + 100, 1e-6);
  EXPECT_NEAR(g1.Left + g1.Width / 2, tab.Left + tab.Width / 2, 1e-6);
  EXPECT_NEAR(g2.Right(), tab.Right() - 100, 1e-6);
  EXPECT_NEAR(g0.Top, tab.Top + 100 * EncyclopediaLayout.ScaleY, 1e-6);
  // Grids 3 to 6 take the places of those three numbers lower. Grid 6 matches grid 3, which
  // matches grid 0, so all three share the left place. Heights are not compared.
  for (int i = 3; i <= 6; ++i) {
    const EncyclopediaBox& a = Box("RecordGrid(" + std::to_string(i) + ")");
    const EncyclopediaBox& b = Box("RecordGrid(" + std::to_string(i - 3) + ")");
    EXPECT_EQ(std::tie(a.Left, a.Top, a.Width, a.FontSize), std::tie(b.Left, b.Top, b.Width, b.FontSize)) << i;
  }
  EXPECT_FALSE(Overlap(g0, g1));
  EXPECT_FALSE(Overlap(g1, g2));
}

TEST(EncyclopediaLayout, NoTwoControlsOfOneParentOverlap) {
  ScreenMetrics.WidthTwips = 1920 * 15;
  ScreenMetrics.HeightTwips = 1080 * 15;
  ResizeFbEncyclopedia();
  // These controls share the tab's area on purpose, so the overlap check has to leave them out.
  const auto onTab = [](const std::string& n) {
    return n == "EncTab" || n == "Grid" || n.rfind("RecordGrid(", 0) == 0 || n == "TeamReportList";
  };
  for (const auto& [a, boxA] : EncyclopediaLayout.Controls)
    for (const auto& [b, boxB] : EncyclopediaLayout.Controls) {
      // Skipping a >= b takes each pair once and never compares a control with itself. Positions
      // are relative to the parent, so boxes of different parents cannot be compared.
      if (a >= b || boxA.Parent != boxB.Parent || onTab(a) || onTab(b)) continue;
      EXPECT_FALSE(Overlap(boxA, boxB)) << a << " and " << b;
    }
  // Every framed control lies inside its frame.
  for (const auto& [name, box] : EncyclopediaLayout.Controls) {
    if (box.Parent.empty()) continue;
    const EncyclopediaBox& frame = Box(box.Parent);
    // A framed control is measured from its frame's own corner, so its right edge is held against
    // the frame's width and not against the frame's Right().
    EXPECT_LE(box.Right(), frame.Width) << name;
    EXPECT_LE(box.Bottom(), frame.Height) << name;
  }
}

}  // namespace
}  // namespace gv
