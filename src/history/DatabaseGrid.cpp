// The database window's grid build: the columns of the chosen report with the optional ones
// around them, one row for every gathered player the window's filters keep, the widths
// scaled to the grid, then the common finish (default order, headings, count).
#include <algorithm>
#include <unordered_set>

#include "history/CorrectionTables.h"
#include "history/DatabaseReports.h"
#include "history/DatabaseWindow.h"
#include "league/Edition.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "history/DatabaseGathering.h"
#include "league/WindowLook.h"
#include "league/SharedScreenState.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Team number that marks a free agent in his identity record. The gathered LeaguePlayerTeam table
// uses 999 for the same player, so the two must not be mixed.
constexpr int FreeAgentTeamNumber = 255;
constexpr int32_t HeadingBackColor = 0;
constexpr int32_t HeadingForeColor = 0xFFFFFF;

// The optional columns before the report's own.
enum class Leading { Year, Position, Uniform, Age, Games };
// One optional column with its heading. BuildDatabaseGrid adds headings from the same list that
// AddRow walks for cells, so the order of the list is the order of the columns and both stay
// aligned.
struct LeadingColumn {
  Leading Kind;
  const char* Heading;
};

// Name of the chosen report, or an empty text when the index lies outside the list, so a window
// with no choice yet never reads past the table.
std::string ReportText(const DatabaseWindowState& w) {
  const auto& reports = DatabaseReportTexts();
  return w.ReportIndex >= 0 && w.ReportIndex < DatabaseReportCount ? reports[static_cast<std::size_t>(w.ReportIndex)]
                                                                  : std::string();
}

// Width of a column in design units, before the build scales it to the grid. Headings are trimmed
// and upper-cased first, so " Contract" finds CONTRACT and gets 900. An empty heading makes a
// narrow gap of 30, and an unlisted one gets 590.
int HeadingWidth(const std::string& heading) {
  const std::string h = UCase(Trim(heading));
  if (h.empty()) return 30;
  if (IsOneOf(h, {"HT", "WT"})) return 500;
  if (h == "COLLEGE") return 2500;
  if (h == "G") return 350;
  if (h == "CONTRACT") return 900;
  if (h == "SPE") return 800;
  if (h == "ROUTE") return 750;
  if (IsOneOf(h, {"FF", "MT", "SK", "STF", "TKL", "BLZ"})) return 500;
  if (h == "LONG") return 530;
  if (h == "TD") return 465;
  if (IsOneOf(h, {"WORK", "DBL", "DUR", "PEN", "KEY", "RATE", "SHO", "BRK"})) return 530;
  return 590;
}

// Reports that can take the extra fumbles column. The key must already be in capitals, as Build
// holds it.
bool FumbleReport(const std::string& key) {
  return IsOneOf(key, {"RUSHING", "RECEIVING", "RUSHING AND RECEIVING", "PASSING", "KICK RETURNS", "PUNT RETURNS",
                       "EXPANDED RUSHING", "EXPANDED RECEIVING", "EXPANDED PASSING"});
}

// Tests one player against the position group, given in capitals. Combined positions count in each
// of their groups: "C-G" passes both C and G, and "LB" passes both ILB and OLB. A group that is
// not listed, including the empty text of an index out of range, admits everyone.
bool AdmittedByGroup(const std::string& group, const PlayerIdentity& id, const PlayerUsage& usage,
                     const std::string& off, const std::string& def, const std::string& spe) {
  if (group == "ALL PLAYERS") return true;
  if (group == "OFFENSIVE PLAYERS") return !off.empty();
  if (group == "OFFENSIVE LINEMEN") return IsOneOf(off, {"G", "T", "C", "G-T", "C-G", "C-T", "OL"});
  if (group == "SKILL PLAYERS") return IsOneOf(off, {"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-WR", "QB-RB", "HB"});
  if (group == "QB") return IsOneOf(off, {"QB", "QB-RB", "QB-WR"});
  if (group == "RB") return IsOneOf(off, {"RB", "QB-RB", "RB-WR", "HB"});
  if (group == "WR") return IsOneOf(off, {"WR", "RB-WR", "QB-WR", "TE-WR"});
  if (group == "TE") return IsOneOf(off, {"TE", "TE-WR", "HB"});
  if (group == "HB") return off == "HB";
  if (group == "G") return IsOneOf(off, {"G", "C-G", "G-T", "OL"});
  if (group == "T") return IsOneOf(off, {"T", "G-T", "C-T", "OL"});
  if (group == "C") return IsOneOf(off, {"C", "C-G", "C-T", "OL"});
  if (group == "DEFENSIVE PLAYERS") return !def.empty();
  if (group == "DEFENSIVE LINEMEN") return IsOneOf(def, {"DE", "DL", "DT", "DE-LB"});
  if (group == "LINEBACKERS") return IsOneOf(def, {"OLB", "LB", "ILB", "DE-LB", "LB-S"});
  if (group == "DEFENSIVE BACKS") return IsOneOf(def, {"CB", "S", "DB", "LB-S"});
  if (group == "DT") return IsOneOf(def, {"DT", "DL"});
  if (group == "DE") return IsOneOf(def, {"DE", "DL", "DE-LB"});
  if (group == "ILB") return IsOneOf(def, {"ILB", "LB"});
  if (group == "OLB") return IsOneOf(def, {"OLB", "LB", "DE-LB"});
  if (group == "CB") return IsOneOf(def, {"CB", "DB"});
  if (group == "S") return IsOneOf(def, {"S", "DB", "LB-S"});
  if (group == "K") return IsOneOf(spe, {"K", "K-P"});
  if (group == "P") return IsOneOf(spe, {"P", "K-P"});
  if (group == "KR") return IsOneOf(spe, {"KR", "RET"});
  if (group == "PR") return IsOneOf(spe, {"PR", "RET"});
  if (group == "LONG SNAPPERS") return id.LongSnapper == 1;
  if (group == "HOLDERS") return id.Holder == 1;
  if (group == "SPECIAL TEAMS") return usage.CoverageRating != 0;
  return true;
}

// A year box's number, when it lies from 1870 to 2100; 0 imposes nothing.
int YearBound(const std::string& text) {
  // Half-typed years impose nothing either: "19" lies below 1870 and gives 0, while "1990" gives
  // 1990.
  const double year = Val(text);
  return year >= 1870 && year <= 2100 ? static_cast<int>(year) : 0;
}

// The first characters of `value` (trimmed) equal the typed text, in any letter case.
bool PrefixMatches(const std::string& typed, const std::string& value) {
  const std::string v = Trim(value);
  if (v.size() < typed.size()) return false;
  return EqualNoCase(v.substr(0, typed.size()), typed);
}

// The corrections every build makes in the gathered tables, listed player or not.
void CorrectTables(long p) {
  DatabasePlayersState& d = DatabasePlayers;
  // Players are numbered from 1 and the tables from 0, so player 1 is entry 0.
  const std::size_t e = static_cast<std::size_t>(p - 1);
  PlayerSeasonStats& real = d.RealStats[e];
  const std::string name = Trim(d.LeaguePlayerIds[e].FullName);
  // Name, season and receptions must all agree, so a namesake or another season of the same man
  // keeps his rating. The clamp keeps the value within a byte: 300 becomes 255 instead of wrapping
  // to 44.
  for (const ReceiverRatingRow& row : Corrections.Receiver2011)
    if (row.FullName == name && real.SeasonYearOffset == row.SeasonYearOffset && real.Receptions == row.Receptions)
      d.LeaguePlayerRatings[e].ReceivingRating = static_cast<uint8_t>(std::clamp(row.ReceivingRating, 0, 255));
  // A season never set stands for the one before the edition year.
  if (real.SeasonYearOffset == 0) real.SeasonYearOffset = static_cast<uint8_t>(EditionYear - 1851);
}

// Joins one player's entries from the parallel tables. Only the statistics line follows the chosen
// set; the real statistics come along in either case, because the season year is read from them.
DatabasePlayerView ViewOf(long p, int set) {
  DatabasePlayersState& d = DatabasePlayers;
  const std::size_t e = static_cast<std::size_t>(p - 1);
  return DatabasePlayerView{p,
                            d.LeaguePlayerIds[e],
                            d.RealStats[e],
                            set == 2 ? d.ReplayStats[e] : d.RealStats[e],
                            d.LeaguePlayerExtraStats[e],
                            d.LeaguePlayerRatings[e],
                            d.LeaguePlayerTraits[e],
                            d.DatabasePlayerUsage[e],
                            set};
}

// What one grid build has settled before the rows are added: report, column positions and
// statistics set. A column of -1 is not shown, and a null report leaves only the fixed and
// optional columns.
struct Build {
  DatabaseWindowState& w;
  std::string key;
  const DatabaseReportDefinition* report;
  std::vector<LeadingColumn> leading;
  int firstReportColumn = 3;
  int fumbleColumn = -1;
  int valueColumn = -1;
  int set = 1;

  // Whether player p passes the window's filters, in their order.
  bool Keeps(DatabasePlayerView& v) const {
    const PlayerIdentity& id = v.Id;
    if (report && report->Listed && !report->Listed(v)) return false;
    if (LeagueRules.HideRealStats == 1 &&
        IsOneOf(key, {"SKILL RATINGS", "BLOCKING RATING", "DEFENSIVE RATING", "ROSTER INFO", "ROSTER"}))
      return false;
    // The team list: "All Teams", n teams, 18 divisions, "Free Agents Only".
    const int i = w.TeamIndex;
    // The list has 20 entries that are not teams. With 32 teams it has 52 entries: 0 is all teams,
    // 1 to 32 the teams, 33 to 50 the divisions and 51 the free agents.
    const int n = static_cast<int>(w.TeamList.size()) - 20;
    bool freeAgentTest = true;
    if (i >= 1 && i <= n) {
      const std::size_t k = static_cast<std::size_t>(i - 1);
      // An entry without a team number behind it keeps nobody, and the bound is tested before the
      // number is read.
      if (k >= w.TeamNumbers.size() || id.TeamNumber != w.TeamNumbers[k]) return false;
    } else if (i >= n + 1 && i <= n + 18) {
      if (DatabaseDivisionOfTeam(id.TeamNumber) != i - n) return false;
      freeAgentTest = false;
    } else if (i >= 1 && i == static_cast<int>(w.TeamList.size()) - 1) {
      if (id.TeamNumber != FreeAgentTeamNumber) return false;
      freeAgentTest = false;
    }
    // Free agents need their check box, except where the division or free agent choice has already
    // settled the matter. Without that exception "Free Agents Only" would list nobody while the
    // box is clear.
    if (freeAgentTest && !w.FreeAgentCheck && id.TeamNumber == FreeAgentTeamNumber) return false;
    if (w.MinIndex >= 1 && report && report->Minimum && !report->Minimum(v, w.MinIndex)) return false;
    const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition),
                      spe = Trim(id.SpecialTeamsPosition);
    // A player without a position on any side is dropped, even under "All Players", and before the
    // snapper and holder groups are tried.
    if (off.empty() && def.empty() && spe.empty()) return false;
    const auto& groups = DatabasePositionTexts();
    const std::string group = w.PositionIndex >= 0 && w.PositionIndex < static_cast<int>(groups.size())
                                  ? UCase(groups[static_cast<std::size_t>(w.PositionIndex)])
                                  : std::string();
    if (!AdmittedByGroup(group, id, v.Usage, off, def, spe)) return false;
    const int season = DatabaseSeasonYear(v.Real);
    const int first = YearBound(w.FirstYearText);
    // Both bounds are inclusive: 1990 and 1995 keep the seasons 1990 to 1995. A bound of 0 is
    // skipped.
    if (first != 0 && first > season) return false;
    const int last = YearBound(w.LastYearText);
    if (last != 0 && last < season) return false;
    if (!Trim(w.SearchText).empty() && !PrefixMatches(w.SearchText, id.FullName)) return false;
    if (!Trim(w.AbbrevText).empty()) {
      const std::size_t e = static_cast<std::size_t>(v.Index - 1);
      if (!PrefixMatches(w.AbbrevText, DatabasePlayers.PlayerTeamAbbreviations[e])) return false;
    }
    // Name and abbreviation match by their first letters, but the college must match whole, apart
    // from case and outer blanks.
    if (!Trim(w.CollegeText).empty() && !EqualNoCase(Trim(v.Usage.College), Trim(w.CollegeText))) return false;
    return true;
  }

  // Appends one player below the rows already there. Row 0 holds the headings, so the old row
  // count is both the new row's index and the number shown in column 0.
  void AddRow(DatabasePlayerView& v) {
    GridData& g = w.Grid;
    const int r = g.Rows();
    g.SetRows(r + 1);
    ++w.DatabaseRowCount;
    w.DatabaseRowPlayers.push_back(v.Index);
    const std::size_t e = static_cast<std::size_t>(v.Index - 1);
    g.SetText(r, 0, std::to_string(r));
    g.SetText(r, 1, PadField(v.Id.FullName, 20));
    g.SetText(r, 2, DatabasePlayers.PlayerTeamAbbreviations[e]);
    int c = 3;
    for (const LeadingColumn& lead : leading) {
      // These widths replace those taken from the headings and are still unscaled, so rows must be
      // added before the build scales the columns.
      g.SetColWidth(c, 500);
      switch (lead.Kind) {
        case Leading::Year: g.SetText(r, c, std::to_string(DatabaseSeasonYear(v.Real))); break;
        case Leading::Position: {
          const std::string off = Trim(v.Id.OffensePosition), def = Trim(v.Id.DefensePosition);
          // The first position that is not blank is shown: offense, then defense, then special
          // teams.
          g.SetText(r, c, "  " + (!off.empty() ? off : !def.empty() ? def : Trim(v.Id.SpecialTeamsPosition)));
          if (key == "BIO INFO") g.SetColWidth(c, 600);
          break;
        }
        case Leading::Uniform: g.SetText(r, c, std::to_string(v.Id.UniformNumber)); break;
        case Leading::Age: g.SetText(r, c, std::to_string(v.Id.Age)); break;
        case Leading::Games: g.SetText(r, c, std::to_string(v.Line.Games)); break;
      }
      ++c;
    }
    if (report) {
      const std::vector<std::string> cells = DatabaseReportCells(*report, v);
      for (std::size_t k = 0; k < cells.size(); ++k) g.SetText(r, firstReportColumn + static_cast<int>(k), cells[k]);
      if (report->SecondColumnWidth > 0) g.SetColWidth(firstReportColumn + 1, report->SecondColumnWidth);
    }
    if (fumbleColumn >= 0) g.SetText(r, fumbleColumn, std::to_string(v.Line.Fumbles));
    if (w.ContractInfoCheck && w.ContractColumn > 0) g.SetText(r, w.ContractColumn, PadField(v.Ratings.Contract, 6));
    if (valueColumn >= 0) {
      g.SetColWidth(valueColumn, 1050);
      std::string value;
      // This salary counts thousands, so 1250 is shown as "1,250,000". Zero gets its own text,
      // without the added thousands. The other setting shows the salary copy as it stands, and any
      // further setting leaves the cell blank.
      if (LeagueRules.SalaryValue == 0) {
        if (v.Id.Salary < 0) v.Id.Salary = 0;
        value = v.Id.Salary == 0 ? std::string("0") : Format(v.Id.Salary, "###,###,###") + ",000";
      } else if (LeagueRules.SalaryValue == 1) {
        value = v.Usage.SalaryCopy == 0 ? std::string("0") : Format(v.Usage.SalaryCopy, "###,###,###");
      }
      g.SetText(r, valueColumn, value);
      // The column after the value is hidden and holds the salary as plain digits, without
      // separators.
      g.SetColWidth(valueColumn + 1, 0);
      g.SetText(r, valueColumn + 1, std::to_string(v.Id.Salary));
    }
    // The last column carries the player's number, which leads from a row back to his entry in the
    // tables. No column may be added behind it.
    g.SetText(r, g.Cols() - 1, std::to_string(v.Index));
  }
};

}  // namespace

// Division from 1 to 18 as the team list counts them, or 0 for a number out of range, which
// matches no list entry. Team 9 is in the second block of eight and gives 4; team 49 gives 7 and
// team 61 gives 8.
int DatabaseDivisionOfTeam(int team) {
  if (team < 1 || team > MaxTeamNumber) return 0;
  // The first 48 numbers hold six divisions of eight in the league's own order; from 49 on
  // every twelve numbers make the next division.
  static constexpr int FirstSix[6] = {1, 4, 2, 5, 3, 6};
  if (team <= 48) return FirstSix[(team - 1) / 8];
  return 7 + (team - 49) / 12;
}

namespace {
// Declared ahead because the two public functions below call it before its definition.
void BuildDatabaseGrid(int argument);
}  // namespace

// Builds the grid unless the view is held. In a combined search it also waits for the refresh
// button, since each build adds to the rows already listed.
void DisplayDatabaseGrid(int argument) {
  const DatabaseWindowState& w = DatabaseWindow;
  if (SharedScreen.DatabaseViewState == DatabaseViewHeld) return;
  if (w.ComboSearchCheck && w.DataBaseRefreshButtonClicked == 0) return;
  BuildDatabaseGrid(argument);
}

// Goes past the checks of DisplayDatabaseGrid. The same flag makes the build stop after the
// headings, so no player is read here.
void ShowFirstDatabaseHeadings() {
  if (DatabaseWindow.SkipDataBase == 1) BuildDatabaseGrid(0);
}

namespace {

// Rebuilds the whole grid: columns first, then rows, then scaled widths. Columns must be complete
// before a row is added, because AddRow writes to stored column positions and to the last column.
void BuildDatabaseGrid(int argument) {
  DatabaseWindowState& w = DatabaseWindow;
  BusyPointerScope busy;

  // A combined search keeps the players now listed. They are copied before the row list is cleared
  // below, and the smaller of count and list size bounds the copy.
  std::vector<long> previous;
  if (w.ComboSearchCheck)
    previous.assign(w.DatabaseRowPlayers.begin(),
                    w.DatabaseRowPlayers.begin() +
                        std::min<long>(w.DatabaseRowCount, static_cast<long>(w.DatabaseRowPlayers.size())));
  w.DatabasePreviousRowPlayers = previous;

  w.GridVisible = false;
  w.RecordsFoundVisible = false;
  w.DatabaseRowPlayers.clear();
  w.DatabaseRowCount = 0;
  GridData& g = w.Grid;
  g = GridData(1, 3);
  g.FixedRows = 1;
  g.FixedCols = 0;

  const std::string reportText = ReportText(w);
  // The members not named here keep their defaults until the columns are known.
  Build b{w, UCase(reportText), FindDatabaseReport(UCase(reportText)), {}};
  const bool bio = b.key == "BIO INFO", roster = b.key == "ROSTER INFO";
  if (w.YearCheck || bio) b.leading.push_back({Leading::Year, "Year"});
  if ((w.PositionCheck && !roster) || bio) b.leading.push_back({Leading::Position, "Pos"});
  if (w.UniformCheck || bio) b.leading.push_back({Leading::Uniform, " Uni"});
  if (w.AgeCheck || bio) b.leading.push_back({Leading::Age, " Age"});
  if (w.GamesCheck && !roster) b.leading.push_back({Leading::Games, "   G"});
  // Appends a column with its heading and returns its index, which is how the fumble, contract and
  // value positions are found.
  const auto add = [&](const std::string& heading) {
    g.SetCols(g.Cols() + 1);
    g.SetText(0, g.Cols() - 1, heading);
    return g.Cols() - 1;
  };
  for (const LeadingColumn& lead : b.leading) add(lead.Heading);
  g.BackColorFixed = HeadingBackColor;
  g.ForeColorFixed = HeadingForeColor;
  g.SetText(0, 1, reportText);
  // Taken before the report's headings are added, so it is the index of the first one. With only
  // Year and Games chosen they take columns 3 and 4, and the report starts at 5.
  b.firstReportColumn = g.Cols();
  if (b.report)
    for (const std::string& heading : DatabaseReportHeadings(*b.report)) add(heading);
  if (w.FumbleCheck && FumbleReport(b.key)) b.fumbleColumn = add(" Fmb");
  // Here 0 means no contract column, as column 0 always belongs to the row number.
  w.ContractColumn = 0;
  if (w.ContractInfoCheck) w.ContractColumn = add(" Contract");
  if (w.ValueCheck) {
    b.valueColumn = add("       Value");
    add("***");
  }
  g.SetColWidth(0, 500);
  g.SetColWidth(1, 2000);
  g.SetColWidth(2, 550);
  for (int c = 3; c < g.Cols(); ++c) g.SetColWidth(c, HeadingWidth(g.Text(0, c)));
  // Added after the width loop, which would otherwise give this hidden column the 30 of an empty
  // heading.
  g.SetColWidth(add(""), 0);

  if (w.SkipDataBase == 1) {
    // Marks the tables as not loaded, so the next LoadDataForDatabaseReports gathers the players
    // again.
    Session.DatabaseDataLoaded = 0;
    DisplayGridContinued(argument);
    return;
  }

  // Any statistics set other than 1 or 2 falls back to 1, for the whole program and not just this
  // build.
  if (League.CurrentStatSet > 2 || League.CurrentStatSet < 1) League.CurrentStatSet = 1;
  b.set = League.CurrentStatSet;
  const std::unordered_set<long> kept(previous.begin(), previous.end());
  const long count = DatabasePlayers.LeaguePlayerCount();
  for (long p = 1; p <= count; ++p) {
    // Runs before the view is made and the filters are tried, so that the season tests and the
    // cells see the corrected values.
    CorrectTables(p);
    DatabasePlayerView v = ViewOf(p, b.set);
    // Players from the previous list stay without being filtered again, so a combined search gives
    // the union of both. Each number is visited once, so nobody is listed twice.
    if (kept.count(p) != 0 || b.Keeps(v)) b.AddRow(v);
  }

  WindowLook.LayoutScaleY = w.WindowHeightTwips / DatabaseGridDesignHeight;
  WindowLook.LayoutScaleX = w.GridWidthTwips / DatabaseGridDesignWidth;
  const double scale = WindowLook.LayoutScaleX;
  // Scales each width once, after the rows have set theirs: 590 at a scale of 1.5 becomes 885, and
  // a hidden column of 0 stays hidden.
  for (int c = 0; c < g.Cols(); ++c) g.SetColWidth(c, static_cast<int>(RoundEven(g.ColWidth(c) * scale)));
  if (b.key == "ROSTER INFO")
    for (int c = 4; c < g.Cols(); ++c)
      if (g.Text(0, c).empty()) g.SetColWidth(c, static_cast<int>(RoundEven(150 * scale)));
  DisplayGridContinued(argument);
}

}  // namespace

}  // namespace gv
