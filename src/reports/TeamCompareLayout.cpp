// The team comparison window's places: the design (17970 x 10725 twips) scaled to the screen.
#include <algorithm>

#include "reports/TeamCompare.h"

namespace gv {

namespace {

constexpr double DesignWidth = 17970;
constexpr double DesignHeight = 10725;
constexpr double DesignProportion = DesignWidth / DesignHeight;
// One grid row in design twips (an 8-point face), and the League line's extra 20 twips.
constexpr double DesignRowHeight = 255;

struct Place {
  const char* name;
  const char* container;  // "" the window
  double left, top, width, height;
  const char* caption;
};

// Places relative to their container. The offence and defence frames stack; special teams,
// the division choice and the report controls share the bottom band.
constexpr Place Design[] = {
    {"Frame3", "", 120, 60, 17610, 3700, "Offense"},
    {"Frame4", "", 120, 3820, 17610, 3700, "Defense"},
    {"Frame5", "", 120, 7580, 10800, 3000, "Special"},
    {"DivisionFrame", "", 11040, 7580, 3000, 3000, "Divisions"},
    {"Frame2", "", 14160, 7580, 3570, 2400, "View\\Print Report"},
    {"CHARTLABEL", "", 14160, 10050, 1700, 300, "Offense"},
    {"PlayoffModuleLabel", "", 14160, 10380, 1700, 260, " Playoffs "},
    {"Command3", "", 15980, 10080, 1750, 500, "Exit"},
    {"OFFLabel", "Frame3", 2035, 2760, 4200, 240, ""},
    {"OFFList", "Frame3", 135, 3000, 17310, 620, ""},
    {"DEFLabel", "Frame4", 2035, 2760, 4200, 240, ""},
    {"DEFList", "Frame4", 135, 3000, 17310, 620, ""},
    {"DivisionList", "DivisionFrame", 100, 250, 2800, 2150, ""},
    {"SelectAllDivisionsCommand", "DivisionFrame", 100, 2480, 1350, 420, "Select All"},
    {"ClearAllDivisionsCommand", "DivisionFrame", 1550, 2480, 1350, 420, "Clear All"},
    {"Frame1", "Frame2", 100, 250, 1500, 1100, ""},
    {"Option1", "Frame1", 100, 120, 1300, 280, "Offense"},
    {"Option2", "Frame1", 100, 420, 1300, 280, "Defense"},
    {"Option3", "Frame1", 100, 720, 1300, 280, "Special"},
    {"Label5", "Frame2", 1700, 300, 1100, 260, "Main Leader"},
    {"MAINTEXT", "Frame2", 2850, 270, 600, 320, ""},
    {"Label6", "Frame2", 1700, 700, 1100, 260, "Secondary"},
    {"OPTIONTEXT", "Frame2", 2850, 670, 600, 320, ""},
    {"VIEWCOMMAND", "Frame2", 100, 1500, 3370, 500, "View/Print Report"},
};

}  // namespace

void TeamCompareLoad(double screenWidthTwips, double screenHeightTwips, double aspectRatio, int screenPixelHeight) {
  TeamCompareState& s = TeamCompare;
  double f = aspectRatio < 1.4 ? 0.7 : aspectRatio < 1.6 ? 0.75 : 0.9;
  if (screenPixelHeight < 800) f += 0.1;
  double height = screenHeightTwips * f;
  double width = height * DesignProportion;
  // A window wider than the screen would hide its right edge: it is narrowed to fit.
  if (screenWidthTwips > 0 && width > screenWidthTwips) {
    width = screenWidthTwips;
    height = width / DesignProportion;
  }
  if (width <= 0 || height <= 0) {
    width = DesignWidth;
    height = DesignHeight;
  }
  s.LayoutScaleX = width / DesignWidth;
  s.LayoutScaleY = height / DesignHeight;
  const double sx = s.LayoutScaleX, sy = s.LayoutScaleY;

  s.Form.Clear();
  for (const Place& p : Design) {
    FormControl& c = s.Form.At(p.name);
    c.Left = p.left * sx;
    c.Top = p.top * sy;
    c.Width = p.width * sx;
    c.Height = p.height * sy;
    c.Caption = p.caption;
    c.FontName = "Arial";
    c.FontSize = 8 * sy;
    c.ToolTip = p.container;  // the container's name, for the window to parent the control
  }
  s.Form.At("DivisionFrame").FontSize = 8;
  s.Form.At("Frame2").FontSize = 8;
  s.Form.At("DivisionList").FontSize = 9 * sy;
  for (const char* list : {"OFFList", "DEFList", "OFFLabel", "DEFLabel"}) {
    s.Form.At(list).FontName = "Courier New";
    s.Form.At(list).FixedPitch = true;
  }

  // The grids: the offence grid fills its frame less 300 twips; the defence grid takes its
  // place in its own frame; the special-teams grid keeps its own width.
  const FormControl& frame3 = s.Form.At("Frame3");
  const double gridLeft = 135 * sx, gridTop = 270 * sy, gridHeight = 2200 * sy;
  const double rowHeight = DesignRowHeight * sy;
  auto grid = [&](const char* name, const char* container, double width) {
    FormControl& g = s.Form.At(name);
    g.Left = gridLeft;
    g.Top = gridTop;
    g.Width = width;
    g.Height = gridHeight;
    g.ToolTip = container;
  };
  grid("OffGrid", "Frame3", frame3.Width - 300);
  grid("DefGrid", "Frame4", frame3.Width - 300);
  grid("SpeGrid", "Frame5", 10500 * sx);
  // The League lines stand at the foot of their grids, a tenth of their height over it.
  auto leagueLine = [&](const char* name, const char* container, const char* over, double height) {
    const FormControl& g = s.Form.At(over);
    FormControl& line = s.Form.At(name);
    line.Left = g.Left;
    line.Width = s.Form.At("OffGrid").Width;
    line.Height = height;
    line.ToolTip = container;
    line.ZOrder = 1;
  };
  const double offLineHeight = rowHeight + 20;
  const double lineTop = gridTop + gridHeight - offLineHeight / 10;
  leagueLine("OffHeaderGrid", "Frame3", "OffGrid", offLineHeight);
  leagueLine("DefHeaderGrid", "Frame4", "DefGrid", rowHeight);
  leagueLine("SpeHeaderGrid", "Frame5", "SpeGrid", rowHeight);
  for (const char* name : {"OffHeaderGrid", "DefHeaderGrid", "SpeHeaderGrid"}) s.Form.At(name).Top = lineTop;
  s.Form.At("SpeHeaderGrid").Width = s.Form.At("SpeGrid").Width;

  s.WindowWidth = frame3.Width + 3 * frame3.Left;
  s.WindowHeight = height;
  s.SuppressReload = 1;
}

}  // namespace gv
