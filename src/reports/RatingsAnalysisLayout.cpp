// The team ratings analysis window's size and control places: fitted to the screen once,
// when the window loads.
#include <algorithm>

#include "league/SettingsHooks.h"
#include "league/WindowLook.h"
#include "reports/RatingsAnalysis.h"

namespace gv::ratingsanalysis {

namespace {

struct Placement {
  const char* name;
  double left, top, width, height;  // design twips
};

// The tab control holds the formation tabs and the grid of each side; the button stands
// under it.
constexpr Placement Design[] = {
    {"OffenseDefenseTab", 100, 120, 14800, 7500},
    {"OFFtab", 200, 560, 14600, 700},
    {"OFFgrid", 200, 1340, 14600, 6160},
    {"DEFtab", 200, 560, 14600, 700},
    {"DEFgrid", 200, 1340, 14600, 6160},
    {"Command1", 6900, 7800, 1200, 450},
};

constexpr double DesignFontPoints = 8.25;

}  // namespace

void FitWindow() {
  RatingsAnalysisState& a = RatingsAnalysis;
  double screenRatio = WindowLook.ScreenAspectRatio;
  if (screenRatio <= 0 && ScreenMetrics.HeightTwips > 0)
    screenRatio = static_cast<double>(ScreenMetrics.WidthTwips) / ScreenMetrics.HeightTwips;
  const double formRatio = DesignWidth / DesignHeight;
  if (screenRatio <= 0) screenRatio = formRatio;
  a.WindowWidth = ScreenMetrics.WidthTwips * std::min(0.95, 0.95 * formRatio / screenRatio);
  a.WindowHeight = a.WindowWidth / formRatio;
  a.LayoutScaleX = a.WindowWidth / DesignWidth;
  a.LayoutScaleY = a.WindowHeight / DesignHeight;
  WindowLook.LayoutScaleX = a.LayoutScaleX;
  WindowLook.LayoutScaleY = a.LayoutScaleY;
  const double sx = a.LayoutScaleX, sy = a.LayoutScaleY;
  for (const Placement& p : Design) {
    FormControl& c = a.Form.At(p.name);
    c.Left = p.left * sx;
    c.Top = p.top * sy;
    c.Width = p.width * sx;
    c.Height = p.height * sy;
  }
  // The defensive tab row keeps its design left edge; the defensive grid's left edge is the
  // design's 200 twips scaled.
  a.Form.At("DEFtab").Left = 200;
  a.Form.At("DEFgrid").Left = 200 * sx;
  FormControl& ok = a.Form.At("Command1");
  ok.Caption = "Ok";
  ok.FontSize = DesignFontPoints * sy;
  a.Form.At("OffenseDefenseTab").Items = {"Offense", "Defense"};
}

void Load() {
  FitWindow();
  RatingsAnalysis.Loaded = true;
}

}  // namespace gv::ratingsanalysis
