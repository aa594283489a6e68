/*
 * Builds the snapshot panels as data: labels, frames and pictures go into the fixed pools of
 * SnapshotPanel, while the running counters sit in MainScreen. Positions come from the last label
 * placed, so the order of calls makes the layout. A row is opened first, its value labels follow,
 * and the finishing call then reaches back over the last EntryLabelCount labels to link and colour
 * them and to give row 1 its picture. Running out of labels, frames or picture slots sets
 * PoolFull, after which Place adds no more labels.
 */
#include "mainwindow/SnapshotDrawing.h"

#include <cmath>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/SharedScreenState.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"

namespace gv {

namespace {

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
double Nearest(double x) { return std::floor(x + 0.5); }

bool InTeamRange(int t) { return t >= 1 && t <= MaxTeamNumber; }

// Gives null for a negative index or one past the end, so callers can substitute a blank. The
// pointer leads into the vector itself and holds only until that is resized.
template <class T>
const T* At(const std::vector<T>& v, long i) {
  return i >= 0 && i < static_cast<long>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

// G is kept as a reference, so the geometry must outlive this object. The pool counters are left
// as they stand.
SnapshotDrawing::SnapshotDrawing(const SnapshotGeometry& g) : G(g), W(g.Width), H(g.Height) {}

bool SnapshotDrawing::Full() const { return SnapshotPanel.PoolFull; }

int SnapshotDrawing::Count() const { return MainScreen.LeaderLabelCount; }

SnapshotLabel& SnapshotDrawing::Label(int i) {
  // Index 0 lands here too, which is what Last() asks for before a label is placed. The scratch
  // label is cleared on each such call, so what was written to it is lost.
  if (i < 1 || i > SnapshotLabelPool) {
    scratch_ = SnapshotLabel{};
    return scratch_;
  }
  return SnapshotPanel.Labels[static_cast<std::size_t>(i)];
}

int SnapshotDrawing::Place(const std::string& caption, double left, double top, double width, int alignment) {
  // PoolFull is not cleared here, so after one refusal later labels are refused as well.
  if (SnapshotPanel.PoolFull || MainScreen.LeaderLabelCount >= SnapshotLabelPool) {
    SnapshotPanel.PoolFull = true;
    return 0;
  }
  const int i = ++MainScreen.LeaderLabelCount;
  SnapshotLabel& l = Label(i);
  l.Caption = caption;
  l.Left = left;
  l.Top = top;
  l.Width = width;
  l.Height = G.LabelHeight;
  l.Alignment = alignment;
  l.Section = section_;
  SnapshotPanel.LabelCount = i;
  return i;
}

int SnapshotDrawing::PlaceRight(const std::string& caption, double width, int alignment, double overlap) {
  const SnapshotLabel& previous = Last();
  // The sums are taken before Place moves the count on, so they still refer to the older label:
  // left 100, width 40 and overlap 1 put the new one at 139.
  return Place(caption, previous.Left + previous.Width - overlap, previous.Top, width, alignment);
}

int SnapshotDrawing::PlaceRight(const std::string& caption, double width, int alignment) {
  return PlaceRight(caption, width, alignment, MainScreen.LabelOverlap);
}

int SnapshotDrawing::Heading(const std::string& caption, double left, double top, double width, int alignment) {
  const int i = Place(caption, left, top, width, alignment);
  if (i > 0) {
    SnapshotLabel& l = Label(i);
    l.BackColor = SnapshotBlack;
    l.ForeColor = SnapshotWhite;
    l.Bold = true;
  }
  return i;
}

int SnapshotDrawing::HeadingRight(const std::string& caption, double width, int alignment) {
  const SnapshotLabel& previous = Last();
  return Heading(caption, previous.Left + previous.Width - MainScreen.LabelOverlap, previous.Top, width, alignment);
}

void SnapshotDrawing::SetLeaderBorderSTART() {
  if (MainScreen.LeaderBorderCount >= SnapshotFramePool) {
    SnapshotPanel.PoolFull = true;
    return;
  }
  const int n = ++MainScreen.LeaderBorderCount;
  SnapshotFrame& f = SnapshotPanel.Frames[static_cast<std::size_t>(n)];
  // The corner is that of the last label, so this call must directly follow the section's heading.
  f.Left = Last().Left;
  f.Top = Last().Top;
}

void SnapshotDrawing::SetLeaderBorderSTOP() {
  const int n = MainScreen.LeaderBorderCount;
  if (n < 1 || n > SnapshotFramePool) return;
  SnapshotFrame& f = SnapshotPanel.Frames[static_cast<std::size_t>(n)];
  const SnapshotLabel& l = Last();
  // Measured to the far corner of the last label, so it belongs after the final row: a frame from
  // 10 and a label at 200 that is 30 wide give 220.
  f.Width = l.Left + l.Width - f.Left;
  f.Height = l.Top + l.Height - f.Top;
  f.Visible = true;
}

int SnapshotDrawing::PlaceRowStart(const std::string& caption, double width, int alignment) {
  const SnapshotLabel& previous = Last();
  // A label at 100 that is 20 high, with overlap 1, starts the next row at 119; as row 1 it moves
  // on to 121 when label 1 is 20 high. PanelRowNumber must therefore be set beforehand.
  double top = Nearest(previous.Top + previous.Height - MainScreen.LabelOverlap);
  // A small gap under the column headings.
  if (MainScreen.PanelRowNumber == 1) top = Nearest(top + 0.1 * Label(1).Height);
  return Place(caption, ScratchLeft, top, width, alignment);
}

// Places three labels, which the caller must include in EntryLabelCount. A player number outside
// the lists still gets his row, with a blank surname and FA.
void SnapshotDrawing::DisplayOpeningSnapShotPlayerAndTeam(long player) {
  const double p1w = G.StandingsWidth;
  PlaceRowStart(std::to_string(MainScreen.PanelRowNumber), static_cast<double>(Int(p1w * 0.025)), SnapshotRight);
  const std::string* surname = At(MainScreenTables.LeaguePlayerListNames, player);
  PlaceRight("     " + Left(surname ? *surname : std::string(), 14), static_cast<double>(Int(p1w * 0.187)),
             SnapshotLeft);
  const int team = SnapshotPlayerTeam(player);
  const std::string code = InTeamRange(team) ? PadField(MainScreenTables.TeamRecordCache[team].Abbreviation, 3) + " "
                                             : std::string(" FA ");
  PlaceRight(code, static_cast<double>(Int(p1w * 0.044)), SnapshotLeft);
}

// Places two labels, one fewer than a player row, and the caller's EntryLabelCount has to reflect
// that.
void SnapshotDrawing::DisplayOpeningSnapshotTeamOnly(int team) {
  const double p1w = G.StandingsWidth;
  PlaceRowStart(" " + std::to_string(MainScreen.PanelRowNumber), static_cast<double>(Int(p1w * 0.033)), SnapshotRight);
  const std::string city = InTeamRange(team) ? Trim(League.TeamCityNames[team]) : std::string();
  PlaceRight("      " + city + " ", static_cast<double>(Int(p1w * 0.217)), SnapshotLeft);
}

void SnapshotDrawing::ColourRow(int team) {
  if (!InTeamRange(team)) return;
  // Two separate reasons to highlight: the leader's row when the setting asks for it, and a
  // favorite team in whatever row it stands.
  const bool highlight = (ProgramSettings.HighlightPlayerLeaders == 1 && MainScreen.PanelRowNumber == 1) ||
                         LeagueRules.FavoriteTeams[team] != 0;
  const TeamMisc& misc = MainScreen.TeamMiscCache[team];
  const int count = MainScreen.EntryLabelCount;
  // With 50 labels placed and 18 in the row, this covers 33 to 50.
  for (int i = Count() - count + 1; i <= Count(); ++i) {
    if (i < 1) continue;
    SnapshotLabel& l = Label(i);
    if (highlight) {
      // Keeps the low 24 bits of the stored number, so a set top byte cannot reach the colour.
      l.BackColor = static_cast<uint32_t>(misc.HomeBackColor) & 0xFFFFFF;
      l.ForeColor = static_cast<uint32_t>(misc.HomeTextColor) & 0xFFFFFF;
      l.Bold = true;
    } else {
      l.BackColor = SnapshotWhite;
      l.ForeColor = SnapshotBlack;
    }
  }
}

void SnapshotDrawing::DisplaySnapShotImageAndColor(long player) {
  MainScreenState& m = MainScreen;
  // A count of zero falls back to place, surname, team and one value.
  if (m.EntryLabelCount == 0) m.EntryLabelCount = 4;
  for (int i = Count() - m.EntryLabelCount + 1; i <= Count(); ++i) {
    if (i < 1) continue;
    m.LabelLinkKind[static_cast<std::size_t>(i)] = 2;
    m.LabelLinkTarget[static_cast<std::size_t>(i)] = player;
  }
  // Works back over EntryLabelCount labels, so it must run before the count returns to 4 below.
  ColourRow(SnapshotPlayerTeam(player));
  const int slot = m.LeaderImageIndex;
  if (m.PanelRowNumber == 1 && slot > SnapshotPictureLast) SnapshotPanel.PoolFull = true;
  if (m.PanelRowNumber != 1 || slot < 0 || slot > SnapshotPictureLast) {
    m.EntryLabelCount = 4;
    return;
  }
  SnapshotPicture& picture = SnapshotPanel.Pictures[static_cast<std::size_t>(slot)];
  // Clears the slot first, so nothing of an earlier picture stays when the player number is zero
  // or negative.
  picture = SnapshotPicture{};
  if (player > 0) {
    const std::string* given = At(m.LeaguePlayerGivenNames, player);
    const std::string* surname = At(MainScreenTables.LeaguePlayerListNames, player);
    picture.ToolTip = " " + Trim(given ? *given : std::string()) + " " + Trim(surname ? *surname : std::string()) + " ";
    const double unit = Label(1).Height;
    picture.Height = 2.45 * unit;
    // Without a usable ratio 1.4 applies: with labels 20 high the picture is 49 high and 35 wide.
    const double shape = RulesDerived.PhotoHeightToWidth > 0 ? RulesDerived.PhotoHeightToWidth : 1.4;
    picture.Width = picture.Height / shape;
    const SnapshotLabel& first = Label(Count() - m.EntryLabelCount + 1);
    picture.Left = first.Left - static_cast<double>(Int(W * 0.008));
    // Lines up the bottom edges of picture and row, so the extra height rises over the headings.
    picture.Top = first.Top + unit - picture.Height;
    const std::string* stored = At(m.LeaguePlayerPhotoFiles, player);
    if (stored && SnapshotPictureNameAccepted(*stored))
      picture.File = SnapshotPictureFile(Folders.PlayerPhotoFolder, Trim(*stored), 20);
    const PlayerIdentity* id = At(MainScreenTables.LeaguePlayerIds, player);
    const PlayerSeasonStats* real = At(m.LeaguePlayerRealStats, player);
    // The role needs both the identity and the real-life figures; if either is absent, the generic
    // image is named.
    picture.StockName = StockRoleImageName(id && real ? SnapshotRoleClass(*id, *real) : std::string("GENERIC"));
    picture.StockWhenFileFails = ProgramSettings.DisplayGeneric == 1;
    picture.Visible = !picture.File.empty() || picture.StockWhenFileFails;
    // The picture covers the row's place; its number is not left unreadable under it.
    if (picture.Visible) Label(Count() - m.EntryLabelCount + 1).Caption.clear();
  }
  m.EntryLabelCount = 4;
}

void SnapshotDrawing::DisplayOpeningTeamLogo(int team) {
  MainScreenState& m = MainScreen;
  // EntryLabelCount is neither defaulted nor reset here as it is for players, so the caller must
  // have set it.
  for (int i = Count() - m.EntryLabelCount + 1; i <= Count(); ++i) {
    if (i < 1) continue;
    m.LabelLinkKind[static_cast<std::size_t>(i)] = 1;
    m.LabelLinkTarget[static_cast<std::size_t>(i)] = team;
  }
  ColourRow(team);
  const int slot = m.LeaderImageIndex;
  if (m.PanelRowNumber == 1 && slot > SnapshotPictureLast) SnapshotPanel.PoolFull = true;
  if (!InTeamRange(team) || m.PanelRowNumber != 1 || slot < 0 || slot > SnapshotPictureLast) return;
  SnapshotPicture& picture = SnapshotPanel.Pictures[static_cast<std::size_t>(slot)];
  picture = SnapshotPicture{};
  const double unit = Label(1).Height;
  picture.Height = 2.2 * unit;
  picture.Width = picture.Height;
  const SnapshotLabel& first = Label(Count() - m.EntryLabelCount + 1);
  picture.Left = first.Left - static_cast<double>(Int(W * 0.005));
  picture.Top = first.Top + unit - picture.Height;
  const std::string& stored = m.TeamMiscCache[team].LogoImageFile;
  if (SnapshotPictureNameAccepted(stored)) picture.File = SnapshotPictureFile(Folders.TeamLogoFolder, Trim(stored), 20);
  // There is no stock image for a team: without an accepted file name the logo stays hidden and
  // the place number stays readable.
  picture.Visible = !picture.File.empty();
  // The logo covers the row's place; its number is not left unreadable under it.
  if (picture.Visible) Label(Count() - m.EntryLabelCount + 1).Caption.clear();
}

void SnapshotSortGrid(GridData& grid, int col, bool descending) {
  // Row 0 holds the titles (or nothing) and keeps its place.
  const int fixed = grid.FixedRows;
  // One fixed row for the length of the sort keeps the titles out of it; the grid's own setting
  // returns right after.
  grid.FixedRows = 1;
  grid.Sort(col, descending ? GridSort::GenericDescending : GridSort::GenericAscending);
  grid.FixedRows = fixed;
  if (descending || col < 0 || col >= grid.Cols()) return;
  // An empty cell is no figure: it goes after every figure in an ascending sort too, in the
  // order the rows had.
  int lead = 0;
  while (1 + lead < grid.Rows() && Trim(grid.Text(1 + lead, col)).empty()) ++lead;
  // With no blank cell, or nothing but blanks, there is nothing to move.
  if (lead == 0 || 1 + lead == grid.Rows()) return;
  std::vector<std::vector<std::string>> empty;
  for (int i = 0; i < lead; ++i) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.Text(1, c));
    empty.push_back(std::move(cells));
    // Removing row 1 brings the next blank row up into its place, which is why the loop reads row
    // 1 each time. Cells "", "", 2.1, 3.0 end as 2.1, 3.0, "", "".
    grid.RemoveRow(1);
  }
  for (const auto& cells : empty) {
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    for (int c = 0; c < grid.Cols(); ++c) grid.SetText(row, c, cells[static_cast<std::size_t>(c)]);
  }
}

std::string SnapshotSigned(long long value) { return Str(value); }

std::string SnapshotRatio(double a, double b, const char* pattern) { return Format(b == 0 ? 0 : a / b, pattern); }

// Gives 0 also for a player without an identity record or with a team number out of range.
int SnapshotPlayerTeam(long player) {
  const PlayerIdentity* id = At(MainScreenTables.LeaguePlayerIds, player);
  if (!id) return 0;
  const int t = id->TeamNumber;
  return InTeamRange(t) ? t : 0;
}

}  // namespace gv
