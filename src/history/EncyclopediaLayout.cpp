/*
 * Works out the place and font size of the encyclopedia window's controls from a table of design
 * positions. ResizeFbEncyclopedia first settles the window size and the two scales, then completes
 * the table with the controls that come in rows, scales every entry and stores the boxes by name
 * in EncyclopediaLayout. The boxes of the team report list and the record grids are derived last,
 * because they are taken from boxes already scaled. The window width also goes into the
 * Encyclopedia state.
 */
#include "history/EncyclopediaLayout.h"

#include <string>
#include <vector>

#include "history/EncyclopediaState.h"
#include "league/SettingsHooks.h"

namespace gv {

// Holds the design size and no controls until ResizeFbEncyclopedia has run.
EncyclopediaLayoutState EncyclopediaLayout;

namespace {

constexpr double DesignFont = 8.25;

// Chooses how a control departs from plain scaling: List keeps its design height, Tab keeps its
// font size, and Text and ShortLabel are made lower.
enum class Kind { Plain, Text, ShortLabel, List, Tab };

// Name is null for controls whose names are supplied by a separate list. Parent is never null; an
// empty text stands for the window itself.
struct DesignControl {
  const char* Name;
  double Left, Top, Width, Height;
  Kind How;
  const char* Parent;
};

// The design, in twips. The frames' controls are placed inside their frame.
std::vector<DesignControl> Design() {
  // The names are the keys of the finished map, and "ReportList" and "EncTab" are looked up again
  // after scaling, so a change of either has to be made there too.
  std::vector<DesignControl> d = {
      {"EncTab", 90, 90, 15720, 6045, Kind::Tab, ""},
      {"Grid", 90, 90, 15720, 5685, Kind::Plain, ""},
      {"MatchesLabel", 7245, 6300, 3800, 300, Kind::ShortLabel, ""},
      {"Frame1", 135, 6660, 8955, 3090, Kind::Plain, ""},
      {"DisplayFrame", 9225, 6660, 1770, 1860, Kind::Plain, ""},
      {"PositionCheck", 150, 270, 1500, 300, Kind::Plain, "DisplayFrame"},
      {"AgeCheck", 150, 660, 1500, 300, Kind::Plain, "DisplayFrame"},
      {"FumbleCheck", 150, 1050, 1500, 300, Kind::Plain, "DisplayFrame"},
      {"DurabilityCheck", 150, 1440, 1500, 300, Kind::Plain, "DisplayFrame"},
      {"OpeningCheck", 9405, 9225, 1700, 300, Kind::ShortLabel, ""},
      {"ViewPrintCommand", 11205, 9270, 1400, 510, Kind::Plain, ""},
      {"OKCommand", 12735, 9270, 1400, 510, Kind::Plain, ""},
      {"SEARCHVIEWCommand", 14310, 9270, 1400, 510, Kind::Plain, ""},
      {"CsvCommand", 9405, 8700, 1200, 400, Kind::Plain, ""},
      {"EncyclopediaListLabel", 11205, 6435, 1450, 300, Kind::Plain, ""},
      {"EncyclopediaList", 12735, 6435, 2985, 315, Kind::List, ""},
      // The longest caption of the column: as wide as the report's, its list beside it.
      {"SeasonsIncludedListLabel", 11205, 6885, 2050, 300, Kind::ShortLabel, ""},
      {"SeasonsIncludedList", 13365, 6885, 2355, 315, Kind::List, ""},
      {"ReportListLabel", 11205, 7335, 2050, 300, Kind::Plain, ""},
      {"ReportList", 13365, 7335, 2355, 315, Kind::List, ""},
      {"ZlistLabel", 11205, 7785, 2050, 300, Kind::Plain, ""},
      {"Zlist", 13365, 7785, 2355, 315, Kind::List, ""},
      {"SeasonCareerListLabel", 11205, 8235, 2050, 300, Kind::ShortLabel, ""},
      {"SeasonCareerList", 13365, 8235, 2355, 315, Kind::List, ""},
      {"MaxRecordListLabel", 11205, 8685, 2050, 300, Kind::Plain, ""},
      {"MaxRecordList", 13365, 8685, 780, 315, Kind::List, ""},
      // The search filter.
      {"NAMETextLabel", 120, 300, 600, 300, Kind::Plain, "Frame1"},
      {"NAMEText", 780, 300, 2400, 300, Kind::Text, "Frame1"},
      {"POTextLabel", 3300, 300, 700, 300, Kind::Plain, "Frame1"},
      {"POText", 4000, 300, 600, 300, Kind::Text, "Frame1"},
      {"PDTextLabel", 4700, 300, 700, 300, Kind::Plain, "Frame1"},
      {"PDText", 5400, 300, 600, 300, Kind::Text, "Frame1"},
      {"PSTextLabel", 6100, 300, 700, 300, Kind::Plain, "Frame1"},
      {"PSText", 6800, 300, 600, 300, Kind::Text, "Frame1"},
      {"ABBREVTextLabel", 120, 700, 600, 300, Kind::Plain, "Frame1"},
      {"FIRSTYEARTextLabel", 4300, 700, 850, 300, Kind::Plain, "Frame1"},
      {"FIRSTYEARText", 5200, 700, 600, 300, Kind::Text, "Frame1"},
      {"LASTYEARTextLabel", 5900, 700, 850, 300, Kind::Plain, "Frame1"},
      {"LASTYEARText", 6800, 700, 600, 300, Kind::Text, "Frame1"},
      {"ComboSearchCheck", 7500, 300, 1400, 300, Kind::ShortLabel, "Frame1"},
      {"CLEARCOMMAND", 7500, 700, 1350, 300, Kind::Plain, "Frame1"},
      {"MinimumsFrame", 120, 1080, 8715, 1900, Kind::Plain, "Frame1"},
  };
  return d;
}

}  // namespace

void ResizeFbEncyclopedia() {
  EncyclopediaLayoutState& l = EncyclopediaLayout;
  l.HeightTwips = 0.9 * ScreenMetrics.HeightTwips;
  // A screen height of 11800 twips gives a height of 10620 and a width of 16000, so both scales
  // are 1.
  l.WidthTwips = l.HeightTwips * EncyclopediaDesignWidth / EncyclopediaDesignHeight;
  // On a narrow screen the proportions would push the window past the screen's edge: it then
  // takes the screen's width and the height that keeps the proportions.
  if (ScreenMetrics.WidthTwips > 0 && l.WidthTwips > ScreenMetrics.WidthTwips) {
    // With a screen width of 12000 the height becomes 12000 * 10620 / 16000 = 7965 and both scales
    // 0.75. A screen width of 0 never gets here, as it would shrink the window to nothing.
    l.WidthTwips = ScreenMetrics.WidthTwips;
    l.HeightTwips = l.WidthTwips * EncyclopediaDesignHeight / EncyclopediaDesignWidth;
  }
  l.ScaleY = l.HeightTwips / EncyclopediaDesignHeight;
  l.ScaleX = l.WidthTwips / EncyclopediaDesignWidth;
  // Adding 0.5 before the cast rounds to the nearest twip, where the cast alone would cut the
  // fraction off.
  Encyclopedia.WindowWidthTwips = static_cast<int32_t>(l.WidthTwips + 0.5);
  l.Controls.clear();
  std::vector<DesignControl> design = Design();
  // The six abbreviation boxes stand 560 apart, from 780 to 3580. Their names are put together at
  // run time and a plain pointer cannot own such a text, so Name stays null.
  for (int k = 1; k <= 6; ++k)
    design.push_back({nullptr, 780.0 + (k - 1) * 560, 700, 500, 300, Kind::Text, "Frame1"});
  static const char* const minimumNames[] = {"RNATTEXT", "RNYDText", "CANOTEXT", "CAYDTEXT", "PAATTEXT", "PAYDText",
                                             "INNOTEXT", "PTNOTEXT", "FMNOTEXT", "PRNOTEXT", "KRNOTEXT", "TKText",
                                             "SKText",   "DEFText",  "BLOCKText", "FGMText", "PointsText"};
  // Has to follow the order in which the unnamed controls are added to the design: the six
  // abbreviation boxes, then a label and its box for each minimum.
  std::vector<std::string> names;
  for (int k = 1; k <= 6; ++k) names.push_back("ABBREVText(" + std::to_string(k) + ")");
  // Six pairs to a row: i = 7 falls in the second column of the second row, at left 60 + 1440 =
  // 1500 and top 280 + 540 = 820. The count 17 has to match minimumNames.
  for (int i = 0; i < 17; ++i) {
    const double left = 60 + (i % 6) * 1440.0, top = 280 + (i / 6) * 540.0;
    design.push_back({nullptr, left, top, 800, 300, Kind::Plain, "MinimumsFrame"});
    design.push_back({nullptr, left + 840, top, 480, 300, Kind::Text, "MinimumsFrame"});
    names.push_back(std::string(minimumNames[i]) + "Label");
    names.push_back(minimumNames[i]);
  }
  std::size_t unnamed = 0;
  for (const DesignControl& c : design) {
    // Only a null Name uses up an entry of names, so named controls may be added to the design
    // without shifting the others.
    const std::string name = c.Name != nullptr ? c.Name : names[unnamed++];
    EncyclopediaBox b;
    b.Parent = c.Parent;
    b.Left = c.Left * l.ScaleX;
    b.Width = c.Width * l.ScaleX;
    b.Top = c.Top * l.ScaleY;
    // Positions stay relative to the parent; the parent's own offset is not added.
    b.Height = c.How == Kind::List ? c.Height : c.Height * l.ScaleY;
    b.FontSize = c.How == Kind::Tab ? DesignFont : DesignFont * l.ScaleY;
    // Applied after scaling: a design height of 300 at scale 1 becomes 249.
    if (c.How == Kind::Text || c.How == Kind::ShortLabel) b.Height *= 0.83;
    l.Controls[name] = b;
  }
  // The team reports' list lies exactly over the player reports' list.
  EncyclopediaBox team = l.Controls["ReportList"];
  l.Controls["TeamReportList"] = team;
  // The record books.
  const EncyclopediaBox& tab = l.Controls["EncTab"];
  for (int i = 0; i < 3; ++i) {
    EncyclopediaBox g;
    g.FontSize = DesignFont * l.ScaleY;
    g.Top = tab.Top + 100 * l.ScaleY;
    g.Width = 0.3 * tab.Width;
    g.Height = tab.Height - 460 * l.ScaleY;
    // Left, centred and right within the tab. At scale 1 the tab runs from 90 to 15810 and a grid
    // is 4716 wide, which puts the grids at 190, 5592 and 10994. The margin of 100 is not scaled.
    g.Left = i == 0 ? tab.Left + 100 : i == 1 ? tab.Left + tab.Width / 2 - g.Width / 2 : tab.Right() - 100 - g.Width;
    l.Controls["RecordGrid(" + std::to_string(i) + ")"] = g;
  }
  // Grid 6 copies grid 3, which the first pass has just filled from grid 0, so the loop has to run
  // upwards.
  for (int i = 3; i <= 6; ++i)
    l.Controls["RecordGrid(" + std::to_string(i) + ")"] = l.Controls["RecordGrid(" + std::to_string(i - 3) + ")"];
}

}  // namespace gv
