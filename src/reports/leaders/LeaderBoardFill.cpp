// Filling, placing and sizing the leader grids, and the leader pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/leaders/LeaderBoardDisplay.h"
#include "reports/leaders/LeaderBoardState.h"

namespace gv::boards {

namespace {

// Ranks players from the season's data grids into the leader grids and sets their pictures around
// them. A tab routine puts its wishes into the shared Fill* fields, and FillGrid sorts the chosen
// data grid, copies the qualifying players and notes in BoardRowPlayer which player stands in
// which row. The picture routines read that list, so they have to run after the fill of their grid
// and before the next fill changes FillDataKind. Slot and player reach DisplayLeaderImage through
// ImageSlot and ImagePlayer, not as arguments. SizeGrids works from the header texts and row
// counts, so it belongs after the fills.
LeaderBoardState& B() { return LeaderBoard; }
double W() { return B().FrameWidth; }
double H() { return B().FrameHeight; }
double Twips(double x) { return static_cast<double>(RoundEven(x)); }

// Picks the data grid by kind and statistic set. A set outside 1..2 is pulled to the nearer end,
// and a kind that matches none of the three names gets the offense grid.
GridData& DataGrid(const std::string& kind, int set) {
  LeaderBoardState& b = B();
  set = std::clamp(set, 1, 2);
  if (kind == "DEFENSE") return b.DefGrid[set];
  if (kind == "SPECIAL") return b.SpeGrid[set];
  if (kind == "MISC") return b.MiscGrid[set];
  return b.OffGrid[set];
}

// Player numbers start at 1 and index BoardPlayerShown directly. A number beyond the list counts
// as not shown, which is what keeps a stray value in a data row from indexing outside it.
bool Shown(int p) {
  const auto& shown = B().BoardPlayerShown;
  return p >= 1 && p < static_cast<int>(shown.size()) && shown[static_cast<std::size_t>(p)] == 1;
}

// Clears what one fill could leave to the next: wanted columns, qualifiers, order (2 is
// descending) and row limit. Grid number, data kind, sort column and visible rows are not reset,
// so the caller has to set all four before FillGrid.
void ResetFillSettings() {
  LeaderBoardState& b = B();
  for (int k = 1; k <= LeaderDataColumnsWanted; ++k) b.FillColumnWanted[k] = 0;
  b.FillNeedGameQualifier = b.FillNeedRushQualifier = b.FillNeedCatchQualifier = b.FillNeedPassQualifier = 0;
  b.FillSortOrder = 2;
  b.FillMaxRows = 100;
}

// The title lives in header cell (0, 1). FillGrid reads it from there before it rebuilds the grid,
// so it must be set ahead of the fill.
void SetTitle(int grid, const std::string& title) { B().Grid[grid].SetText(0, 1, title); }

void MoveGrid(int grid, double left, double top) {
  FormControl& c = B().Form.At("Grid", grid);
  c.Left = Twips(left);
  c.Top = Twips(top);
}

// The top of a large grid under its picture row (also its place when no picture is shown).
double TopUnderPictures() {
  return B().TopMargin + LeaderLabelHeight() + PictureHeight() + 1.1 * LeaderLabelHeight();
}

// One entry of a tab's table of main grids. The pictures take the slots firstSlot to firstSlot +
// pictures - 1, so the ranges of one tab's entries must not overlap.
struct LargeGrid {
  int grid;
  const char* title;
  const char* kind;
  int sortColumn;
  std::vector<int> columns;
  bool passQualifier;
  int pictures;
  double leftShare;  // of W; below 0: the left margin
  int firstSlot;
  int visibleRows;
};

void ShowLargeGrid(const LargeGrid& g) {
  LeaderBoardState& b = B();
  SetTitle(g.grid, g.title);
  ResetFillSettings();
  b.FillGridNumber = g.grid;
  b.FillDataKind = g.kind;
  b.FillSortColumn = g.sortColumn;
  // This only marks columns. FillGrid appends them in ascending data column order, so the order of
  // the numbers in a table has no effect on the display.
  for (int c : g.columns) b.FillColumnWanted[c] = 1;
  b.FillNeedPassQualifier = g.passQualifier ? 1 : 0;
  b.FillVisibleRows = g.visibleRows;
  FillGrid();
  const double x0 = g.leftShare < 0 ? b.LeftMargin : g.leftShare * W();
  // Placed first for the case of an empty grid: PlacePictureRow moves the grid again only once it
  // has set a first picture.
  MoveGrid(g.grid, x0, TopUnderPictures());
  PlacePictureRow(g.grid, g.pictures, x0, g.firstSlot);
}

struct SmallGrid {
  int grid;
  const char* title;
  const char* kind;
  int sortColumn;
  double x;  // share of W, added to the left margin when fromMargin
  bool fromMargin;
  double y;  // share of H; below 0: the top margin
};

// Fills a single-statistic grid; false when it received no player (it stays hidden).
bool FillSmallGrid(int grid, const char* title, const char* kind, int sortColumn, int visibleRows) {
  LeaderBoardState& b = B();
  SetTitle(grid, title);
  ResetFillSettings();
  b.FillGridNumber = grid;
  b.FillDataKind = kind;
  b.FillSortColumn = sortColumn;
  b.FillColumnWanted[sortColumn] = 1;
  b.FillVisibleRows = visibleRows;
  FillGrid();
  // Row 0 is the header, so one row means that no player qualified.
  return b.Grid[grid].Rows() > 1;
}

void ShowSmallGridAt(const SmallGrid& g, int visibleRows) {
  if (!FillSmallGrid(g.grid, g.title, g.kind, g.sortColumn, visibleRows)) return;
  const double left = (g.fromMargin ? B().LeftMargin : 0) + g.x * W();
  const double top = g.y < 0 ? B().TopMargin : g.y * H();
  MoveGrid(g.grid, left, top);
}

// Returns the highest visible slot, not the number of visible ones: with slots 1 to 4 and 9
// showing it gives 9. Slots still visible from an earlier display count too, so they need hiding
// before a tab is drawn. With none visible the result is 0.
int LastUsedSlot() {
  int last = 0;
  for (int s = 1; s <= LeaderPictureSlots; ++s)
    if (B().Form.At("GridLeaderImage", s).Visible) last = s;
  return last;
}

}  // namespace

// ---- The fill ----

void FillGrid() {
  LeaderBoardState& b = B();
  const int g = std::clamp(b.FillGridNumber, 1, LeaderGridCount);
  GridData& G = b.Grid[g];
  const std::string title = G.Text(0, 1);
  b.Form.At("Grid", g).Visible = false;
  // The new grid holds just the header row and the fixed columns 0 to 2 for rank, name and team.
  // Rows and statistic columns of the former fill are gone after this.
  G = GridData(1, 3);
  G.SetText(0, 1, title);
  std::vector<int>& source = b.FillSourceColumn[g];
  // Runs parallel to the grid's columns, with three zeros for the fixed ones, so source[c] is the
  // data column behind grid column c. With 11 and 12 wanted, source becomes {0, 0, 0, 11, 12}.
  source.assign(3, 0);
  GridData& D = DataGrid(b.FillDataKind, League.CurrentStatSet);
  for (int k = 1; k <= LeaderDataColumnsWanted; ++k) {
    if (b.FillColumnWanted[k] != 1) continue;
    const int c = G.Cols();
    G.SetCols(c + 1);
    G.SetText(0, c, D.Text(0, k));
    source.push_back(k);
  }
  // Every fill ranks from the scan order, so equal values keep team and roster order
  // whatever an earlier fill left.
  D.Sort(0, GridSort::GenericAscending);
  // D is a reference to the shared data grid, so both sorts reorder that grid itself and not a
  // copy. Order 1 is ascending; other values sort descending.
  D.Sort(b.FillSortColumn, b.FillSortOrder == 1 ? GridSort::GenericAscending : GridSort::GenericDescending);
  std::vector<int>& rowPlayer = b.BoardRowPlayer[g];
  // The leading 0 stands for the header row and keeps rowPlayer[r] in step with grid row r.
  rowPlayer.assign(1, 0);
  const std::string& kind = b.FillDataKind;
  // These offense columns need the flag in data column 2 even when the caller did not ask for it.
  // The result is read only in the OFFENSE branch, so defense column 21 is not touched by it.
  const bool perGame = IsOneOf(std::to_string(b.FillSortColumn), {"21", "22", "43", "44", "67"});
  auto flag = [&](int row, int col) { return Trim(D.Text(row, col)) == "1"; };
  const bool mvpTab = UCase(b.LeaderBoardTab) == "MVP";
  for (int row = 1; row < D.Rows(); ++row) {
    // The header is not counted, and neither are rows that a filter dropped: a limit of 50 means
    // 50 listed players, however many data rows are passed over on the way.
    if (G.Rows() - 1 >= b.FillMaxRows) break;
    const double value = Val(D.Text(row, b.FillSortColumn));
    if (kind == "OFFENSE") {
      // A zero normally means nothing to rank. Column 61 is the exception, where zero stays in;
      // the offense tabs rank that column ascending, so its zeros come first. Negative values are
      // kept for offense.
      if (value == 0 && b.FillSortColumn != 61) continue;
      if ((b.FillNeedGameQualifier == 1 || perGame) && !flag(row, 2)) continue;
      if (b.FillNeedRushQualifier == 1 && !flag(row, 3)) continue;
      if (b.FillNeedCatchQualifier == 1 && !flag(row, 4)) continue;
      if (b.FillNeedPassQualifier == 1 && !flag(row, 5)) continue;
    } else if (kind == "DEFENSE" || kind == "SPECIAL") {
      // Stricter than the offense test: negative values and fractions below 1 fall out as well, so
      // 0.5 is dropped and 1 stays.
      if (value < 1) continue;
    } else if (value == 0) {
      continue;
    }
    // Data column 0 holds the player number, which also indexes Board and is what the first sort
    // above orders by.
    const int p = static_cast<int>(Val(D.Text(row, 0)));
    if (!Shown(p)) continue;
    const BoardEntry& e = b.Board[static_cast<std::size_t>(p)];
    // The row count before growing is both the new row's index and its rank, so the first player
    // gets 1. Equal values do not share a rank; they get consecutive ones.
    const int out = G.Rows();
    G.SetRows(out + 1);
    G.SetText(out, 0, std::to_string(out));
    std::string name = e.BoardPlayerName;
    // On the MVP tab the grid number decides which position is appended: grid 1 offense, grid 2
    // defense, the others special teams. SizeGrids gives the name column more width there.
    if (mvpTab) {
      const std::string& position = g == 1 ? e.BoardOffensePosition
                                    : g == 2 ? e.BoardDefensePosition
                                             : e.BoardSpecialPosition;
      name += " - " + position;
    }
    G.SetText(out, 1, name);
    G.SetText(out, 2, e.BoardTeamAbbrev);
    for (int c = 3; c < G.Cols(); ++c) G.SetText(out, c, D.Text(row, source[static_cast<std::size_t>(c)]));
    rowPlayer.push_back(p);
  }
  // One row is added for the header, so 10 visible rows take 11 row heights. The height depends on
  // the rows asked for, not on the players found, which keeps stacked grids in place when a list
  // is short.
  b.Form.At("Grid", g).Height = LeaderRowHeight() * (b.FillVisibleRows + 1);
}

// ---- The tabs ----

void DisplaySnapShotGrids() {
  // The large grids come first because their pictures have fixed slots, 1 to 4, 5 to 8 and 9 to
  // 12. The side pictures then take the slot after the last visible one.
  for (const LargeGrid& g : {LargeGrid{1, "Passing", "OFFENSE", 65, {51, 52, 54, 56, 60, 62, 65}, true, 4, -1, 1, 10},
                             LargeGrid{2, "Rushing", "OFFENSE", 12, {11, 12, 13, 19, 20}, false, 4, 0.38, 5, 10},
                             LargeGrid{3, "Receiving", "OFFENSE", 32, {32, 36, 37, 41, 42}, false, 4, 0.69, 9, 10}})
    ShowLargeGrid(g);
  struct Side {
    int grid;
    const char* title;
    const char* kind;
    int sortColumn;
    double b, r;
  };
  static const Side sides[] = {{4, "Total Yards", "OFFENSE", 8, 0.04, 0.45},
                               {5, "Pts - Kickers", "SPECIAL", 60, 0.04, 0.62},
                               {6, "Pts - Non-Kick", "SPECIAL", 75, 0.04, 0.79},
                               {7, "Interceptions", "DEFENSE", 21, 0.365, 0.45},
                               {8, "Sacks", "DEFENSE", 12, 0.365, 0.62},
                               {9, "Tackles", "DEFENSE", 11, 0.365, 0.79},
                               {10, "Kick Returns", "SPECIAL", 13, 0.69, 0.45},
                               {11, "Punt Returns", "SPECIAL", 21, 0.69, 0.62},
                               {12, "Punting", "SPECIAL", 54, 0.69, 0.79}};
  for (const Side& s : sides)
    if (FillSmallGrid(s.grid, s.title, s.kind, s.sortColumn, 5)) PlaceSidePicture(s.grid, s.b, s.r);
}

void DisplayDefenseGrids() {
  for (const LargeGrid& g : {LargeGrid{1, "Interceptions", "DEFENSE", 21, {1, 21, 22, 23, 24, 25}, false, 4, -1, 1, 10},
                             LargeGrid{2, "Sacks", "DEFENSE", 12, {1, 12}, false, 4, 0.38, 5, 10},
                             LargeGrid{3, "Tackles", "DEFENSE", 11, {1, 11}, false, 4, 0.69, 9, 10}})
    ShowLargeGrid(g);
  // Four columns of three grids at heights 0.45, 0.62 and 0.79 of H. Grid numbers do not run
  // strictly downwards: grid 6 stands above grid 5.
  static const SmallGrid smalls[] = {
      {4, "Int Return Yds", "DEFENSE", 22, 0.022, false, 0.45},  {5, "Int Return Lg", "DEFENSE", 24, 0.022, false, 0.79},
      {6, "Int Return TDs", "DEFENSE", 25, 0.022, false, 0.62},  {7, "Sack Yards", "DEFENSE", 13, 0.272, false, 0.45},
      {8, "Hurries", "DEFENSE", 17, 0.272, false, 0.62},         {9, "Deflections", "DEFENSE", 16, 0.272, false, 0.79},
      {10, "Stuffs", "DEFENSE", 14, 0.522, false, 0.45},         {11, "Stuff Yards", "DEFENSE", 15, 0.522, false, 0.62},
      {12, "Forced Fumbles", "DEFENSE", 33, 0.522, false, 0.79}, {13, "Tackles/G", "DEFENSE", 31, 0.772, false, 0.45},
      {14, "Fmbl Recoveries", "DEFENSE", 32, 0.772, false, 0.62}, {15, "Blocked Kicks", "DEFENSE", 35, 0.772, false, 0.79}};
  for (const SmallGrid& s : smalls) ShowSmallGridAt(s, 5);
}

void DisplayReturnsGrid() {
  for (const LargeGrid& g : {LargeGrid{1, "Kick Returns", "SPECIAL", 13, {1, 11, 12, 13, 14, 15}, false, 4, -1, 1, 10},
                             LargeGrid{2, "Punt Returns", "SPECIAL", 21, {1, 18, 19, 20, 21, 22, 23}, false, 4, 0.51, 5, 10}})
    ShowLargeGrid(g);
  // The left half adds the left margin so that it lines up with large grid 1, while the right half
  // starts at 0.51 of W, the same edge as large grid 2. The small grids begin at number 4; number
  // 3 is not used on this tab.
  static const SmallGrid smalls[] = {
      {4, "Kick Returns", "SPECIAL", 11, 0, true, 0.45},        {5, "Kick Return Yds", "SPECIAL", 12, 0, true, 0.79},
      {6, "Kick Return Avg", "SPECIAL", 13, 0, true, 0.62},     {7, "Kick Return Lg", "SPECIAL", 14, 0.22, true, 0.45},
      {8, "Kick Return TDs", "SPECIAL", 15, 0.22, true, 0.62},  {9, "Total Return Yds", "SPECIAL", 25, 0.22, true, 0.79},
      {10, "Punt Returns", "SPECIAL", 18, 0.51, false, 0.45},   {11, "Punt Return Yds", "SPECIAL", 20, 0.51, false, 0.62},
      {12, "Punt Return Avg", "SPECIAL", 21, 0.51, false, 0.79}, {13, "Punt Return Lg", "SPECIAL", 22, 0.73, false, 0.45},
      {14, "Punt Return TDs", "SPECIAL", 23, 0.73, false, 0.62}};
  for (const SmallGrid& s : smalls) ShowSmallGridAt(s, 5);
}

void DisplayKickPuntGrids() {
  // Six pictures for each grid, so kicking takes slots 1 to 6 and punting starts at 7.
  for (const LargeGrid& g :
       {LargeGrid{1, "Kicking", "SPECIAL", 41, {1, 30, 31, 32, 33, 34, 35, 36, 37, 39, 41}, false, 6, -1, 1, 10},
        LargeGrid{2, "Punting", "SPECIAL", 54, {1, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}, false, 6, 0.51, 7, 10}})
    ShowLargeGrid(g);
  static const SmallGrid smalls[] = {
      {4, "FGM", "SPECIAL", 34, 0, true, 0.45},      {5, "FGA", "SPECIAL", 33, 0, true, 0.62},
      {6, "FG%", "SPECIAL", 35, 0, true, 0.79},      {7, "FG 40+", "SPECIAL", 37, 0.22, true, 0.45},
      {8, "FG 50+", "SPECIAL", 39, 0.22, true, 0.62}, {9, "FG Long", "SPECIAL", 36, 0.22, true, 0.79},
      {10, "Punts", "SPECIAL", 45, 0.51, false, 0.45}, {11, "Punt Yds", "SPECIAL", 46, 0.51, false, 0.62},
      {12, "Punts Blocked", "SPECIAL", 49, 0.51, false, 0.79}, {13, "Punting Net", "SPECIAL", 53, 0.73, false, 0.45},
      {14, "Punt Lg", "SPECIAL", 47, 0.73, false, 0.62}};
  for (const SmallGrid& s : smalls) ShowSmallGridAt(s, 5);
}

void DisplayScoringGrids() {
  // The picture counts differ, and the first slots follow from them: 6 from slot 1, 3 from slot 7
  // and 3 from slot 10. Grid 3 wants two columns and so has five in all, enough to keep its last
  // header in SizeGrids.
  for (const LargeGrid& g :
       {LargeGrid{1, "Scoring", "SPECIAL", 75, {1, 65, 66, 67, 68, 69, 70, 73, 74, 75}, false, 6, -1, 1, 30},
        LargeGrid{2, "Scoring - Kick", "SPECIAL", 41, {1, 31, 34, 41}, false, 3, 0.45, 7, 30},
        LargeGrid{3, "Scoring - TOT", "SPECIAL", 77, {1, 77}, false, 3, 0.74, 10, 30}})
    ShowLargeGrid(g);
}

void DisplayMvpGrid() {
  for (const LargeGrid& g : {LargeGrid{1, "Offensive MVP", "OFFENSE", 70, {9, 10, 31, 50, 70}, false, 4, -1, 1, 30},
                             LargeGrid{2, "Defensive MVP", "DEFENSE", 40, {11, 12, 21, 33, 40}, false, 4, 0.35, 5, 30},
                             LargeGrid{3, "Special MVP", "SPECIAL", 76, {25, 26, 31, 34, 76}, false, 4, 0.655, 9, 30}})
    ShowLargeGrid(g);
}

void DisplayMiscGrids() {
  static const SmallGrid grids[] = {
      {1, "Fumbles", "OFFENSE", 7, 0.05, false, -1},       {2, "Safeties", "SPECIAL", 73, 0.05, false, 0.6},
      {3, "Two-Pointers", "SPECIAL", 74, 0.05, false, 0.3}, {4, "Penalties", "MISC", 7, 0.28, false, -1},
      {5, "Penalty Yards", "MISC", 8, 0.28, false, 0.3},    {6, "Big Holes", "MISC", 4, 0.51, false, -1},
      {7, "Bad Runs", "MISC", 5, 0.51, false, 0.3},         {8, "Sacks Allowed", "MISC", 6, 0.51, false, 0.6},
      {9, "Game MVP", "MISC", 9, 0.74, false, -1}};
  // These grids have no pictures, so a negative y can put the top ones right at the top margin.
  // Grid 9 stands alone in its column and gets 35 rows where the others get 10.
  for (const SmallGrid& g : grids) ShowSmallGridAt(g, g.grid == 9 ? 35 : 10);
}

// ---- Sizing ----

namespace {

// Gives a column's width as a share of W, found by its header without regard to case or outer
// blanks. A header not listed gets 0.023; at W = 16560 that is 380.88, rounded to 381 twips, while
// YDS gets 596.
double ColumnShare(const std::string& header) {
  const std::string h = UCase(Trim(header));
  if (h == "G") return 0.027;
  if (IsOneOf(h, {"TD-RUN", "TD-REC", "TD-KR", "TD-PR", "TD-INT", "TD-FM"})) return 0.043;
  if (h == "RET-YDS") return 0.045;
  if (IsOneOf(h, {"PTS", "ATT"})) return 0.028;
  if (h == "MVP") return 0.035;
  if (IsOneOf(h, {"FGA", "FGM", "XPA", "XPM", "RET"})) return 0.032;
  if (IsOneOf(h, {"FG%", "XP%"})) return 0.03;
  if (IsOneOf(h, {"NET", "GROSS", "RATE", "GAIN"})) return 0.035;
  if (IsOneOf(h, {"Y/C", "Y/A"})) return 0.031;
  if (IsOneOf(h, {"ATT/G", "YDS/G", "REC/G"})) return 0.045;
  if (h == "YDS") return 0.036;
  if (IsOneOf(h, {"CMP", "C%", "TD%", "I%"})) return 0.03;
  if (IsOneOf(h, {"10", "25", "50", "SF", "FF"})) return 0.019;
  if (IsOneOf(h, {"AVG", "RAC"})) return 0.027;
  if (IsOneOf(h, {"REC", "PASS", "RUSH"})) return 0.035;
  return 0.023;
}

}  // namespace

void SizeGrids() {
  LeaderBoardState& b = B();
  FormControl& mainLabel = b.Form.At("MainLeaderLabel");
  // Hidden first, since only a filled grid 1 on one of the three offense tabs turns it on again;
  // otherwise it would linger after a change of tab.
  mainLabel.Visible = false;
  const bool mvp = UCase(b.LeaderBoardTab) == "MVP";
  for (int g = 1; g <= LeaderTabGridCount; ++g) {
    GridData& G = b.Grid[g];
    if (G.Rows() <= 1) continue;
    double total = 0;
    for (int c = 0; c < G.Cols(); ++c) {
      double share = c == 0 ? 0.022 : c == 1 ? (mvp ? 0.105 : 0.09) : c == 2 ? 0.03 : ColumnShare(G.Text(0, c));
      // A grid of four columns shows one statistic, which its title already names, so the header
      // is blanked and the column gets a fixed width. At W = 16560 the columns are 364, 1490, 497
      // and 662 twips wide.
      if (G.Cols() < 5 && c == G.Cols() - 1) {
        G.SetText(0, c, "");
        share = 0.04;
      }
      const double width = Twips(share * W());
      G.SetColWidth(c, static_cast<int>(width));
      total += width;
    }
    FormControl& place = b.Form.At("Grid", g);
    // The extra 0.0176 of W is room beyond the columns. With the four widths above, 3013 in sum,
    // and 291 extra, the grid is 3304 twips wide.
    place.Width = Twips(0.0176 * W()) + total;
    const std::string& caption = b.TabCaptions[static_cast<std::size_t>(std::clamp(b.ShownTab, 0, LeaderTabCount - 1))];
    if (g == 1 && IsOneOf(caption, {"Passing", "Rushing", "Receiving"})) {
      mainLabel.Height = LeaderLabelHeight();
      // Replaces the height from FillGrid: the grid now reaches down to three label heights above
      // the frame's bottom. The label starts 0.2 of a label height below it and is one high, which
      // leaves 1.8 free underneath.
      place.Height = H() - place.Top - 2 * LeaderLabelHeight() - mainLabel.Height;
      mainLabel.Width = place.Width;
      mainLabel.Left = place.Left;
      mainLabel.Top = Twips(place.Top + place.Height + 0.2 * LeaderLabelHeight());
      mainLabel.Caption = caption;
      mainLabel.Visible = true;
    }
  }
}

// ---- Pictures ----

std::string StockPictureFor(const std::string& c) {
  if (c == "QB") return "QbImage";
  if (IsOneOf(c, {"QB-RUN", "QB-WR"})) return "RunningQbImage";
  if (IsOneOf(c, {"RB", "RB-WR", "QB-RB"})) return "RbImage";
  if (IsOneOf(c, {"WR", "TE", "TE-WR", "HB"})) return "WrImage";
  if (IsOneOf(c, {"OL", "C", "G", "T", "C-G", "C-T", "G-T"})) return "OLImage";
  if (IsOneOf(c, {"DL", "DE", "DT"})) return "DlImage";
  if (IsOneOf(c, {"LB", "OLB", "ILB", "DE-LB", "LB-S"})) return "LbImage";
  if (IsOneOf(c, {"DB", "CB", "S"})) return "DbImage";
  if (IsOneOf(c, {"K", "K-P"})) return "KickerImage";
  if (c == "P") return "PunterImage";
  if (IsOneOf(c, {"RET", "ALL", "PR", "KR"})) return "RbImage";
  return "GenericImage";
}

namespace {

// Uses the kind left by the latest fill, so a player listed under two kinds can get a different
// stock picture in each. For other kinds, such as MISC, the first position that is not empty
// counts, in the order offense, defense, special.
std::string PositionForPicture(const BoardEntry& e) {
  const std::string& kind = B().FillDataKind;
  if (kind == "OFFENSE") return e.BoardOffensePosition;
  if (kind == "DEFENSE") return e.BoardDefensePosition;
  if (kind == "SPECIAL") return e.BoardSpecialPosition;
  if (!e.BoardOffensePosition.empty()) return e.BoardOffensePosition;
  if (!e.BoardDefensePosition.empty()) return e.BoardDefensePosition;
  return e.BoardSpecialPosition;
}

// The photo file's path when the player has a usable photo, else "". A name that could
// reach outside the photo folder is no photo.
std::string UsablePhoto(const std::string& f) {
  if (f.empty() || f.find_first_of("\\/:") != std::string::npos || f.find("..") != std::string::npos) return "";
  const long n = static_cast<long>(f.size());
  // Counts from the end, 1 being the last character. Names too short give a null character instead
  // of an index below zero.
  auto at = [&](long fromEnd) { return n >= fromEnd ? f[static_cast<std::size_t>(n - fromEnd)] : '\0'; };
  // An underscore right before the extension marks a name that is not used as a photo. In
  // smith_.jpg the fourth character from the end is the dot and the fifth the underscore; the
  // other pair handles a four-letter extension as in smith_.jpeg.
  if ((at(5) == '.' && at(6) == '_') || (at(4) == '.' && at(5) == '_')) return "";
  const std::string ending = UCase(Right(f, 4));
  // Right takes four characters, so .jpeg arrives as JPEG without its dot.
  if (!IsOneOf(ending, {".BMP", ".JPG", "JPEG", ".GIF"})) return "";
  // The name is appended directly, so the folder has to end with a separator.
  const std::string path = Folders.PlayerPhotoFolder + f;
  if (!FileExists(path) || FileLength(path) <= 100) return "";
  return path;
}

}  // namespace

void DisplayLeaderColors() {
  LeaderBoardState& b = B();
  const int s = b.ImageSlot, p = b.ImagePlayer;
  FormControl& name = b.Form.At("LeaderLabel", s);
  FormControl& team = b.Form.At("TeamLabel", s);
  FormControl& frame = b.Form.At("LeaderShape", s);
  const FormControl& pic = b.Form.At("GridLeaderImage", s);
  // Without a valid player the slot gets black on white and a black frame; captions and visibility
  // stay as they were.
  if (p < 1 || p > b.LeaderBoardCount) {
    name.ForeColor = team.ForeColor = 0;
    name.BackColor = team.BackColor = 0xFFFFFF;
    frame.BorderColor = 0;
    return;
  }
  const BoardEntry& e = b.Board[static_cast<std::size_t>(p)];
  name.Caption = e.BoardPlayerName;
  name.ForeColor = e.BoardTextColor;
  name.BackColor = e.BoardBackColor;
  name.Visible = true;
  team.Width = pic.Width;
  team.Caption = e.BoardTeamAbbrev;
  team.ForeColor = e.BoardTextColor;
  team.BackColor = e.BoardBackColor;
  team.Visible = true;
  frame.BorderColor = e.BoardBackColor;
}

void DisplayLeaderImage() {
  LeaderBoardState& b = B();
  // While a report is being built no picture is loaded or shown. The placing routines still run on
  // and move their grids.
  if (b.BuildingReport == 1) return;
  const int s = b.ImageSlot, p = b.ImagePlayer;
  if (s < 1 || s > LeaderPictureSlots) return;
  SetPlayerPhotoFolder();
  FormControl& pic = b.Form.At("GridLeaderImage", s);
  FormControl& name = b.Form.At("LeaderLabel", s);
  FormControl& team = b.Form.At("TeamLabel", s);
  FormControl& frame = b.Form.At("LeaderShape", s);
  if (p < 1 || p > b.LeaderBoardCount) {
    pic.Visible = name.Visible = team.Visible = frame.Visible = false;
    return;
  }
  const BoardEntry& e = b.Board[static_cast<std::size_t>(p)];
  pic.Visible = true;
  // A size already set is kept; only an unset one gets the standard measure. The labels and the
  // frame below take theirs from the picture.
  if (pic.Width <= 0) pic.Width = PictureWidth();
  if (pic.Height <= 0) pic.Height = PictureHeight();
  name.Width = pic.Width;
  name.Height = team.Height = LeaderLabelHeight();
  // Names of up to 9 characters use the normal font; from 10 on the narrow one helps them fit the
  // picture's width.
  name.FontName = e.BoardPlayerName.size() < 10 ? "Arial" : "Arial Narrow";
  DisplayLeaderColors();
  name.Caption = e.BoardPlayerName;
  name.Visible = true;
  team.Width = pic.Width;
  team.Caption = e.BoardTeamAbbrev;
  team.Visible = true;
  frame.Height = pic.Height;
  frame.Width = pic.Width;
  frame.Visible = true;
  // The frame covers exactly the picture's area, so it has to lie in front for its border to be
  // seen.
  b.Form.BringToFront("LeaderShape", s);
  pic.ToolTip = " " + e.BoardPlayerName + " ";
  const std::string photo = UsablePhoto(e.BoardPhotoFile);
  pic.Picture = photo;
  // Exactly one of the two is set: a photo path with an empty stock name, or an empty path with
  // the stock picture's name.
  b.StockImage[s] = photo.empty() ? StockPictureFor(PositionForPicture(e)) : "";
  pic.Visible = true;
}

namespace {

// Stacks name, picture and team label, each top derived from the one above. The heights must be
// set by then, which is why DisplayLeaderImage is called before it.
void PlaceSlot(int s, double x, double top) {
  FormControl& name = B().Form.At("LeaderLabel", s);
  FormControl& pic = B().Form.At("GridLeaderImage", s);
  FormControl& team = B().Form.At("TeamLabel", s);
  FormControl& frame = B().Form.At("LeaderShape", s);
  name.Left = pic.Left = team.Left = frame.Left = x;
  name.Top = top;
  pic.Top = name.Top + name.Height;
  team.Top = pic.Top + pic.Height;
  frame.Top = pic.Top;
}

}  // namespace

void PlacePictureRow(int grid, int count, double x0, int firstSlot) {
  LeaderBoardState& b = B();
  b.ImagesPerGrid = count;
  b.ImagesPlaced = 0;
  // The grid's listed players in rank order; a row the fill left out gets no picture.
  const std::vector<int>& rows = b.BoardRowPlayer[grid];
  // Row 0 is the header, so the players start at 1. A list shorter than count gives fewer
  // pictures, and the remaining slots of the range are left as they are.
  for (std::size_t r = 1; r < rows.size() && b.ImagesPlaced < count; ++r) {
    const int k = ++b.ImagesPlaced;
    b.ImageSlot = firstSlot + k - 1;
    b.ImagePlayer = rows[r];
    DisplayLeaderImage();
    // Each picture is one picture width plus 0.004 of W further right; at W = 16560 the gap is
    // about 66 twips.
    const double x = Twips(x0 + (k - 1) * (PictureWidth() + 0.004 * W()));
    PlaceSlot(b.ImageSlot, x, b.TopMargin);
    if (k == 1) {
      const FormControl& team = b.Form.At("TeamLabel", b.ImageSlot);
      MoveGrid(grid, team.Left, team.Top + 1.1 * LeaderLabelHeight());
    }
  }
}

void PlaceSidePicture(int grid, double bShare, double rShare) {
  LeaderBoardState& b = B();
  const std::vector<int>& rows = b.BoardRowPlayer[grid];
  if (rows.size() < 2) return;
  // Must be read before DisplayLeaderImage makes the new slot visible. When the slots are used up,
  // the last one is reused and its picture replaced.
  b.ImageSlot = std::min(LastUsedSlot() + 1, LeaderPictureSlots);
  b.ImagePlayer = rows[1];
  DisplayLeaderImage();
  PlaceSlot(b.ImageSlot, Twips(bShare * W()), Twips(rShare * H()));
  const FormControl& name = b.Form.At("LeaderLabel", b.ImageSlot);
  // The label may still have no width when DisplayLeaderImage returned early, as during a report;
  // the standard width then keeps the grid clear of the picture's place.
  const double width = name.Width > 0 ? name.Width : PictureWidth();
  MoveGrid(grid, name.Left + 1.01 * width, name.Top);
}

}  // namespace gv::boards
