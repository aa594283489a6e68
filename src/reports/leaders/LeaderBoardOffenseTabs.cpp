// The Passing, Rushing and Receiving tabs: a main grid of up to 100 players under a row of
// pictures, and two stacked columns of small single-statistic grids at the right.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/leaders/LeaderBoardDisplay.h"
#include "reports/leaders/LeaderBoardState.h"

namespace gv::boards {

namespace {

// Describes the three offense tabs as tables and draws the one on show from them. DisplayTabGrids
// hides the pictures, fills the main grid, sets the picture row from the players found and then
// works through the small grids. Each step hands its wishes to FillGrid in the shared Fill*
// fields, so whatever a previous grid set must be overwritten before the next fill. The small
// grids are handled in ascending number, because each takes its place from the one two numbers
// before it.
struct OffenseTab {
  const char* caption;
  int mainSort;
  std::vector<int> mainColumns;
  bool mainPassQualifier;
  double pictureFactor;  // most pictures: the whole part of this x PhotoHeightToWidth
  double share2, share3;  // left edges of small grids 2 and 3, shares of W
  std::vector<int> smallSorts;  // sort columns of small grids 2, 3, ...
};

// Both ends of a span are included. {{1, 1}, {51, 56}, {58, 65}} gives 1, 51 to 56 and 58 to 65,
// 15 columns without 57.
std::vector<int> Range(std::initializer_list<std::pair<int, int>> spans) {
  std::vector<int> out;
  for (const auto& [from, to] : spans)
    for (int c = from; c <= to; ++c) out.push_back(c);
  return out;
}

// The tables are built once and live on, so the returned reference stays valid. The place of a
// number in smallSorts decides its grid: the first goes to grid 2, the next to 3. A caption that
// matches neither name gets the passing table.
const OffenseTab& TabFor(const std::string& caption) {
  static const OffenseTab passing{"Passing", 65, Range({{1, 1}, {51, 56}, {58, 65}}), true, 8, 0.575, 0.785,
                                  {51, 52, 54, 53, 55, 60, 66, 61, 62, 63, 56, 57, 58, 59, 64}};
  static const OffenseTab rushing{"Rushing", 12, Range({{1, 1}, {11, 22}}), false, 7, 0.57, 0.78,
                                  {11, 20, 13, 19, 21, 22, 14, 15, 16, 17, 18, 23, 24}};
  static const OffenseTab receiving{"Receiving", 32, Range({{1, 1}, {32, 44}}), false, 7, 0.57, 0.78,
                                    {36, 42, 37, 41, 43, 44, 33, 34, 38, 39, 35, 45, 40, 47, 46}};
  if (EqualNoCase(caption, "Rushing")) return rushing;
  if (EqualNoCase(caption, "Receiving")) return receiving;
  return passing;
}

// Both grids of a pair get the same rows, so the two columns stay level. Rushing has two small
// grids fewer and makes up for it with more rows: headers included, its left column is 8 + 6 + 5 x
// 4 = 34 rows high, as is that of Passing with 6 + 7 x 4.
int SmallVisibleRows(const std::string& tab, int grid) {
  if (tab == "Rushing") return grid <= 3 ? 7 : grid <= 5 ? 5 : 3;
  return grid <= 3 ? 5 : 3;
}

void SetSmallQualifiers(const std::string& tab, int sortColumn) {
  LeaderBoardState& b = LeaderBoard;
  // Cleared first, or the flags of the previous small grid would filter this one too. Where two
  // are set, a player must meet both.
  b.FillNeedGameQualifier = b.FillNeedRushQualifier = b.FillNeedCatchQualifier = b.FillNeedPassQualifier = 0;
  if (tab == "Passing") {
    b.FillNeedPassQualifier = 1;
  } else if (tab == "Rushing") {
    if (IsOneOf(std::to_string(sortColumn), {"13", "14", "23", "24"})) b.FillNeedRushQualifier = b.FillNeedGameQualifier = 1;
    if (sortColumn == 21 || sortColumn == 22) b.FillNeedGameQualifier = 1;
  } else {
    if (IsOneOf(std::to_string(sortColumn), {"37", "45", "46", "47"})) b.FillNeedCatchQualifier = b.FillNeedGameQualifier = 1;
    // Column 43 needs no entry, since FillGrid asks for the game flag on its own for 21, 22, 43
    // and 44.
    if (sortColumn == 44) b.FillNeedGameQualifier = 1;
  }
}

std::string TitlePrefix(const std::string& tab, int sortColumn) {
  if (tab == "Passing") return "Passing - ";
  if (tab == "Rushing") return "Rushing - ";
  return IsOneOf(std::to_string(sortColumn), {"43", "44", "45"}) ? "Rec - " : "Receiving - ";
}

}  // namespace

void DisplayTabGrids() {
  LeaderBoardState& b = LeaderBoard;
  for (int k = 1; k <= LeaderDataColumnsWanted; ++k) b.FillColumnWanted[k] = 0;
  // Comes before the check of the tab, so the pictures are hidden on the other tabs too. Called
  // after their pictures are placed, it would remove them.
  for (int s = 1; s <= LeaderPictureSlots; ++s)
    for (const char* name : {"GridLeaderImage", "LeaderLabel", "TeamLabel", "LeaderShape"}) b.Form.At(name, s).Visible = false;
  const std::string& shown = b.LeaderBoardTab;
  if (!IsOneOf(UCase(shown), {"PASSING", "RUSHING", "RECEIVING"})) return;
  const OffenseTab& tab = TabFor(shown);
  // The table's spelling is used from here on, because the helpers compare it exactly while the
  // shown tab may differ in case.
  const std::string name = tab.caption;
  const int set = std::clamp(League.CurrentStatSet, 1, 2);
  if (b.OffGrid[set].Rows() <= 1) return;

  // Main grid.
  b.Grid[1].SetText(0, 1, name);
  b.FillDataKind = "OFFENSE";
  b.FillGridNumber = 1;
  b.FillSortOrder = 2;
  b.FillMaxRows = 100;
  b.FillVisibleRows = 25;
  b.FillNeedGameQualifier = b.FillNeedRushQualifier = b.FillNeedCatchQualifier = 0;
  b.FillNeedPassQualifier = tab.mainPassQualifier ? 1 : 0;
  b.FillSortColumn = tab.mainSort;
  for (int c : tab.mainColumns) b.FillColumnWanted[c] = 1;
  FillGrid();
  FormControl& grid1 = b.Form.At("Grid", 1);
  grid1.Left = b.LeftMargin;
  grid1.Top = RoundEven(b.TopMargin + 2.1 * LeaderLabelHeight() + PictureHeight());

  // Pictures over it.
  const double ratio = b.PhotoHeightToWidth > 0 ? b.PhotoHeightToWidth : 1.4;
  // The tiny addition keeps a product that falls just short of a whole number through rounding
  // from losing a picture. With the default ratio 1.4, Passing gets 8 x 1.4 = 11.2, so 11, and the
  // other two 9.8, so 9.
  const int most = static_cast<int>(std::floor(tab.pictureFactor * ratio + 1e-9));
  PlacePictureRow(1, std::min(most, LeaderPictureSlots), b.LeftMargin, 1);

  // Small grids.
  const double W = b.FrameWidth, H = b.FrameHeight;
  for (std::size_t i = 0; i < tab.smallSorts.size(); ++i) {
    const int g = static_cast<int>(i) + 2;
    const int sortColumn = tab.smallSorts[i];
    FormControl& place = b.Form.At("Grid", g);
    if (g == 2) place.Left = RoundEven(tab.share2 * W);
    else if (g == 3) place.Left = RoundEven(tab.share3 * W);
    else place.Left = b.Form.At("Grid", g % 2 == 1 ? 3 : 2).Left;
    if (g <= 3) {
      place.Top = b.TopMargin;
    } else {
      const FormControl& above = b.Form.At("Grid", g - 2);
      // Needs the height FillGrid gave the grid above, so that grid must be filled already. At H =
      // 8700 the gap is 87 twips.
      place.Top = RoundEven(above.Top + above.Height + 0.01 * H);
    }
    SetSmallQualifiers(name, sortColumn);
    b.Grid[g].SetText(0, 1, TitlePrefix(name, sortColumn) + Trim(b.OffGrid[set].Text(0, sortColumn)));
    b.FillSortColumn = sortColumn;
    // Column 61 ranks the smallest value first, matching FillGrid, which keeps zeros for that
    // column alone.
    b.FillSortOrder = sortColumn == 61 ? 1 : 2;
    b.FillMaxRows = 50;
    b.FillVisibleRows = SmallVisibleRows(name, g);
    // Without this the columns of the main grid and of earlier small grids would show up here, and
    // SizeGrids would no longer see a grid of four columns.
    for (int k = 1; k <= LeaderDataColumnsWanted; ++k) b.FillColumnWanted[k] = 0;
    b.FillColumnWanted[sortColumn] = 1;
    b.FillGridNumber = g;
    FillGrid();
  }
}

}  // namespace gv::boards
