// The Players tab's career view: one row per career of the table the team boxes choose.
#include <algorithm>
#include <array>

#include "history/EncyclopediaCareers.h"
#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaState.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The typed name is a starts-with test that ignores case and outer blanks, tried on the full name
// and then on the short name. The box "smi" finds a career whose short name begins "SMI", but not
// one with those letters further in. A blank box lets every career through.
bool CareerNameMatches(const CareerRecord& r) {
  const std::string name = UCase(Trim(Encyclopedia.Search.NameText));
  if (name.empty()) return true;
  return UCase(Trim(r.FullName)).rfind(name, 0) == 0 || UCase(Trim(r.ShortName)).rfind(name, 0) == 0;
}

// The six team boxes are alternatives: one equal abbreviation is enough. The career fails only
// when at least one box is filled and none of them matches, so six blank boxes filter nothing.
bool CareerTeamMatches(const CareerRecord& r) {
  const EncyclopediaSearch& f = Encyclopedia.Search;
  bool anyTeam = false;
  for (int i = 1; i <= 6; ++i) {
    const std::string box = UCase(Trim(f.AbbrevText[i]));
    if (box.empty()) continue;
    anyTeam = true;
    if (box == UCase(Trim(r.TeamAbbreviation))) return true;
  }
  return !anyTeam;
}

// Position boxes compare after trimming both ends of the box.
bool CareerPositionMatches(const std::string& box, const std::string& code) {
  const std::string wanted = UCase(Trim(box));
  return wanted.empty() || wanted == UCase(Trim(code));
}

// The search filter on a career: the minimums and the position boxes. Names and teams were
// tested before; the career carries no season year, so the year boxes do not apply.
bool CareerPassesFilter(const CareerRecord& r, const CareerStatSums& s) {
  const EncyclopediaSearch& f = Encyclopedia.Search;
  if (!MeetsMinimumBoxes(s)) return false;
  return CareerPositionMatches(f.PoText, r.OffensePosition) && CareerPositionMatches(f.PdText, r.DefensePosition) &&
         CareerPositionMatches(f.PsText, r.SpecialTeamsPosition);
}

// Throws away the matches collected so far, so the count and the list stay in step at zero. The
// scan calls it before any row is built, so the grid keeps what it showed.
void StopOverLimit() {
  EncyclopediaState& e = Encyclopedia;
  e.EncyclopediaMatchCount = 0;
  e.EncyclopediaMatchRecords.clear();
  e.MatchesLabel = " Over 10,000 Records Found! ";
  e.MatchesLabelRed = false;
  ShowMessage("Over 10,000 Records Found!\n\nPlease Refine Your Search.", "Over 10,000 Records Found!");
}

}  // namespace

// Works in two steps: the scan collects the numbers of matching careers, then the rows are built
// from that list. A search over the limit can therefore stop before the grid is changed.
void DisplayPlayerCareer() {
  EncyclopediaState& e = Encyclopedia;
  EncyclopediaSearch& f = e.Search;
  e.MatchesFromPlayerSearch = false;
  e.EncyclopediaMatchCount = 0;
  e.EncyclopediaMatchRecords.clear();
  // This call sets CareerPass and CareerFileKind from the team boxes, so both are read only after
  // it. When it fails, the old matches are already cleared and the grid is untouched.
  if (!LoadCareerData()) return;
  const int pass = e.CareerPass;
  const bool perTeam = e.CareerFileKind == "ABBREV";
  const std::string report = e.EncyclopediaReportName;
  // List index 0 gives set 1 (real) and index 1 gives set 2 (replay). The clamp turns an index of
  // -1, which would give 0, into set 1.
  const int set = std::clamp(f.ZlistIndex + 1, 1, 2);
  League.CurrentStatSet = set;
  const std::vector<CareerRecord>& careers = Careers.CareerRecords[pass];
  const int count = std::min<int>(Careers.CareerRecordCount[pass], static_cast<int>(careers.size()));

  // The scan.
  for (int i = 1; i <= count; ++i) {
    const CareerRecord& r = careers[static_cast<std::size_t>(i - 1)];
    if (!CareerNameMatches(r)) continue;
    if (Trim(r.OffensePosition).empty() && Trim(r.DefensePosition).empty() && Trim(r.SpecialTeamsPosition).empty())
      continue;
    // The team test runs only on the per-team table, because the all-teams table is built with
    // blank abbreviations.
    if (perTeam && !CareerTeamMatches(r)) continue;
    const CareerStatSums& s = r.Sums[set];
    if (!CareerQualifiesForReport(report, s, r)) continue;
    if (e.EncyclopediaFilterGiven == 1 && !CareerPassesFilter(r, s)) continue;
    // Tested before the career is added, so a search with exactly the limit passes and the next
    // match stops it.
    if (e.EncyclopediaMatchCount >= EncyclopediaSeasonLimit) {
      StopOverLimit();
      return;
    }
    e.MatchesLabel = " Please wait, loading career data.. ";
    e.MatchesLabelRed = true;
    ++e.EncyclopediaMatchCount;
    // Record numbers start at 1, so the row loop subtracts 1 to index the vector.
    e.EncyclopediaMatchRecords.push_back(i);
  }

  // The rows.
  GridData& grid = e.Grid;
  grid.SetColWidth(0, 0);
  grid.SetColWidth(1, 0);
  if (!perTeam) grid.SetColWidth(3, 0);
  // A combined search keeps the rows of earlier searches and appends to them; any other search
  // cuts the grid back to its heading row.
  if (!f.ComboSearch) grid.SetRows(1);
  grid.SetText(0, 2, EncyclopediaReportText(f.ReportIndex));
  static const std::array<const char*, 6> fumbleReports = {"RUSHING & RECEIVING", "PASSING", "RUSHING",
                                                           "RECEIVING", "PUNT RETURNS", "KICK RETURNS"};
  const bool fumbles =
      f.FumbleCheck && std::find(fumbleReports.begin(), fumbleReports.end(), report) != fumbleReports.end();
  constexpr int base = 3;
  for (int k = 1; k <= e.EncyclopediaMatchCount; ++k) {
    const CareerRecord& r = careers[static_cast<std::size_t>(e.EncyclopediaMatchRecords[static_cast<std::size_t>(k - 1)] - 1)];
    const CareerStatSums& s = r.Sums[set];
    // A long career of short runs only is a lineman's or a fullback's line, not a runner's.
    if (report == "RUSHING" && s.RushAttempts >= 1000 && s.RushLong <= 10) continue;
    // The row number is taken from the grid each time, so a career skipped above leaves no gap.
    // With only the heading present, Rows() is 1 and the first career goes into row 1.
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    grid.SetText(row, 0, std::to_string(row));
    grid.SetText(row, 2, PadField(r.FullName, 20));
    grid.SetText(row, 3, PadField(r.TeamAbbreviation, 3));
    const std::vector<std::string> cells = CareerReportCells(report, s);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // The first report cell lands in column 4, after the number, name and team columns. Cells
      // beyond the grid's last column are dropped.
      const int col = base + 1 + static_cast<int>(c);
      if (col < grid.Cols()) grid.SetText(row, col, cells[c]);
    }
    if (fumbles && f.FumbleColumn > 0 && f.FumbleColumn < grid.Cols())
      grid.SetText(row, f.FumbleColumn, std::to_string(s.Fumbles));
    if (f.ComboSearch) RemoveRepeatedGridRow(grid, row);
  }
  e.MatchesLabel = " Career Data ";
  e.MatchesLabelRed = false;
}

}  // namespace gv
