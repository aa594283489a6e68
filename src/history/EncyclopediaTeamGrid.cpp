#include <algorithm>

#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/TeamPassRate.h"

namespace gv {

namespace {

constexpr const char* ReportTexts[EncyclopediaReportCount] = {
    "Rushing",      "Receiving", "Passing",       "Rushing & Receiving",  "Punt Returns",
    "Kick Returns", "Punting",   "Kicking",       "Interceptions",        "Scoring",
    "Defensive Statistics",      "Defensive Rating", "Blocking Rating"};
constexpr const char* TeamReportTexts[EncyclopediaTeamReportCount] = {"General", "Offense", "Defense",
                                                                      "Special", "Rushing", "Passing"};

enum TeamReport { General = 0, Offense, Defense, Special, Rushing, Passing };

double Ratio(double num, double den) { return den > 0 ? num / den : 0.0; }
std::string Tenths(double v) { return Format(v, "#0.0"); }
std::string WholeText(long long v) { return std::to_string(v); }
double Box(const std::string& text) { return Val(text); }

double Bounded(double part) { return std::clamp(part, 0.0, 2.375); }

// The four parts of a passing line, each held within 0 to 2.375.
double RatingParts(double a, double c, double y, double t, double i) {
  const double pa = Bounded((100 * c / a - 30) / 47.5 * 2.375);
  const double pb = Bounded(0.2 * (100 * t / a));
  const double pc = Bounded((9.5 - 100 * i / a) / 9.5 * 2.375);
  const double pd = Bounded((y / a - 3) / 9.5 * 2.375);
  return pa + pb + pc + pd;
}

int Games(const TeamRecord& t) { return t.Wins + t.Losses + t.Ties; }

// The figures one side of a team season shows: the team's own, or its opponents'.
struct SideFigures {
  double Points, RushAtt, RushYds, RushTd, PassAtt, PassCmp, PassYds, PassTd, Ints, Sacks, SackYds, Fumbles,
      Turnovers, FirstDowns, ThirdConv, ThirdAtt;
  double NetPass() const { return PassYds - SackYds; }
};

SideFigures Side(const TeamRecord& t, bool opponents) {
  if (!opponents)
    return {double(t.PointsFor),      double(t.RushAttempts),        double(t.RushYards),
            double(t.RushTouchdowns), double(t.PassAttempts),        double(t.PassCompletions),
            double(t.PassYards),      double(t.PassTouchdowns),      double(t.InterceptionsThrown),
            double(t.TimesSacked),    double(t.SackYardsLost),       double(t.Fumbles),
            double(t.Turnovers),      double(t.FirstDowns),          double(t.ThirdDownConversions),
            double(t.ThirdDownAttempts)};
  return {double(t.PointsAgainst),      double(t.RushAttemptsOpp),        double(t.RushYardsOpp),
          double(t.RushTouchdownsOpp),  double(t.PassAttemptsOpp),        double(t.PassCompletionsOpp),
          double(t.PassYardsOpp),       double(t.PassTouchdownsOpp),      double(t.InterceptionsThrownOpp),
          double(t.TimesSackedOpp),     double(t.SackYardsLostOpp),       double(t.FumblesOpp),
          double(t.TurnoversOpp),       double(t.FirstDownsOpp),          double(t.ThirdDownConversionsOpp),
          double(t.ThirdDownAttemptsOpp)};
}

int ChosenTeamReport() {
  const int i = Encyclopedia.Search.TeamReportIndex;
  return i >= 0 && i < EncyclopediaTeamReportCount ? i : General;
}

// ---- Headings ----

std::vector<std::string> TeamReportHeadings(int report) {
  switch (report) {
    case General: return {"  Coach", "  W", "  L", "  T", " Pct", "  Pts", "  Avg", " Opp", "  Avg"};
    case Rushing: return {"    Att", "  Yds", "  Avg", " Lg", " TD"};
    case Passing: {
      std::vector<std::string> h = {" Cmp", "    Att", " C%", "  Yds", "Yd/A", "Yd/C", " TD", " TD%", " Int", " Int%", "Sack", "  Rate"};
      if (ProgramSettings.PassingColumnOrder == 1) std::swap(h[0], h[1]);
      return h;
    }
    case Offense:
    case Defense:
      return {"  G",  "  Pts", " Avg", " Run", "  Yds", "  Avg", " TD",   "Pass", " Cmp", "   %",  "  Yds", "  Avg", " TD",
              "   %", " Int",  "   %", " Sk",  "   %",  "  Rate", " To", "  FD", "  3%", " R/G", " P/G",  "  Tot", "Play"};
    case Special:
      return {"  G", " KR", "  Yds", "  Avg", " PR", "  Yds", "  Avg", "  PT", "  Yds", "  Avg", "XPM", " XPA", "    %", "FGM", "FGA", "    %"};
    default: return {};
  }
}

void WriteHeadings() {
  EncyclopediaState& e = Encyclopedia;
  GridData& g = e.Grid;
  const bool teams = e.Search.Tab == EncTeamsTab;
  std::vector<std::string> report = teams ? TeamReportHeadings(ChosenTeamReport()) : std::vector<std::string>{};
  g.SetRows(1);
  g.SetCols(4 + static_cast<int>(report.size()));
  for (int c = 0; c < g.Cols(); ++c) g.SetColWidth(c, -1);
  g.FixedRows = 1;
  g.FixedCols = 0;
  g.SetText(0, 0, "");
  g.SetColWidth(0, 0);
  g.SetText(0, 1, "Year");
  g.SetText(0, 2, teams ? TeamReportTexts[ChosenTeamReport()] : ReportTexts[std::clamp(e.Search.ReportIndex, 0, EncyclopediaReportCount - 1)]);
  g.SetColWidth(2, teams ? 1500 : 2100);
  g.SetText(0, 3, "Team");
  for (std::size_t k = 0; k < report.size(); ++k) g.SetText(0, 4 + static_cast<int>(k), report[k]);
  if (teams && ChosenTeamReport() == General) g.SetColWidth(4, 2100);
  if (teams && ChosenTeamReport() == Rushing) g.SetColWidth(7, 0);
}

// ---- Team rows ----

void FillGeneral(GridData& g, int r, const TeamRecord& t) {
  const double games = Games(t);
  g.SetText(r, 4, t.CoachName);
  g.SetText(r, 5, WholeText(t.Wins));
  g.SetText(r, 6, WholeText(t.Losses));
  g.SetText(r, 7, WholeText(t.Ties));
  g.SetText(r, 8, Format(Ratio(t.Wins + 0.5 * t.Ties, games), "#.000"));
  g.SetText(r, 9, WholeText(t.PointsFor));
  g.SetText(r, 10, Tenths(Ratio(t.PointsFor, games)));
  g.SetText(r, 11, WholeText(t.PointsAgainst));
  g.SetText(r, 12, Tenths(Ratio(t.PointsAgainst, games)));
}

void FillRushing(GridData& g, int r, const TeamRecord& t) {
  g.SetText(r, 4, WholeText(t.RushAttempts));
  g.SetText(r, 5, WholeText(t.RushYards));
  g.SetText(r, 6, t.RushAttempts < 1 ? "0.0" : Tenths(Ratio(t.RushYards, t.RushAttempts)));
  g.SetText(r, 8, WholeText(t.RushTouchdowns));
}

void FillPassing(GridData& g, int r, const TeamRecord& t) {
  const double att = t.PassAttempts, cmp = t.PassCompletions;
  const double net = t.PassYards - t.SackYardsLost;
  const bool attemptsFirst = ProgramSettings.PassingColumnOrder == 1;
  g.SetText(r, attemptsFirst ? 5 : 4, WholeText(t.PassCompletions));
  g.SetText(r, attemptsFirst ? 4 : 5, WholeText(t.PassAttempts));
  g.SetText(r, 6, att < 1 ? "0.0" : Tenths(100 * cmp / att));
  g.SetText(r, 7, WholeText(static_cast<long long>(net)));
  g.SetText(r, 8, cmp < 1 ? "0.0" : Tenths(Ratio(net, att)));
  g.SetText(r, 9, cmp < 1 ? "0.0" : Tenths(Ratio(t.PassYards, cmp)));
  g.SetText(r, 10, WholeText(t.PassTouchdowns));
  g.SetText(r, 11, att < 1 ? "0.0" : Tenths(100 * t.PassTouchdowns / att));
  g.SetText(r, 12, WholeText(t.InterceptionsThrown));
  g.SetText(r, 13, att < 1 ? "0.0" : Tenths(100 * t.InterceptionsThrown / att));
  g.SetText(r, 14, WholeText(t.TimesSacked));
  g.SetText(r, 15, Tenths(PassingReportRating(att, cmp, t.PassYards, t.PassTouchdowns, t.InterceptionsThrown)));
}

// "Offense" (own figures) and "Defense" (the opponents').
void FillSide(GridData& g, int r, const TeamRecord& t, bool opponents) {
  const SideFigures s = Side(t, opponents);
  const double games = Games(t);
  const double net = s.NetPass();
  const auto pct = [](double num, double den) { return den < 1 ? std::string("0.0") : Tenths(100 * num / den); };
  int c = 4;
  const auto put = [&](const std::string& text) { g.SetText(r, c++, text); };
  put(WholeText(static_cast<long long>(games)));
  put(WholeText(static_cast<long long>(s.Points)));
  put(Tenths(Ratio(s.Points, games)));
  put(WholeText(static_cast<long long>(s.RushAtt)));
  put(WholeText(static_cast<long long>(s.RushYds)));
  put(Tenths(Ratio(s.RushYds, s.RushAtt)));
  put(WholeText(static_cast<long long>(s.RushTd)));
  put(WholeText(static_cast<long long>(s.PassAtt)));
  put(WholeText(static_cast<long long>(s.PassCmp)));
  put(Tenths(Ratio(100 * s.PassCmp, s.PassAtt)));
  put(WholeText(static_cast<long long>(net)));
  put(Tenths(Ratio(net, s.PassAtt)));
  put(WholeText(static_cast<long long>(s.PassTd)));
  put(pct(s.PassTd, s.PassAtt));
  put(WholeText(static_cast<long long>(s.Ints)));
  put(pct(s.Ints, s.PassAtt));
  put(WholeText(static_cast<long long>(s.Sacks)));
  put(pct(s.Sacks, s.PassAtt + s.Sacks));
  put(Tenths(TeamPassRate(static_cast<int>(s.PassAtt), static_cast<int>(s.PassCmp), static_cast<int>(s.Ints),
                           static_cast<int>(s.PassTd), static_cast<int>(s.PassYds))));
  put(WholeText(static_cast<long long>(s.Turnovers)));
  put(Tenths(Ratio(s.FirstDowns, games)));
  put(pct(s.ThirdConv, s.ThirdAtt));
  put(Tenths(Ratio(s.RushYds, games)));
  put(Tenths(Ratio(net, games)));
  put(Tenths(Ratio(s.RushYds + net, games)));
  const double plays = s.RushAtt + s.PassAtt + s.Sacks;
  put(plays < 1 ? "0.0" : Tenths((s.RushYds + net) / plays));
}

void FillSpecial(GridData& g, int r, const TeamRecord& t) {
  int c = 4;
  const auto put = [&](const std::string& text) { g.SetText(r, c++, text); };
  put(WholeText(Games(t)));
  put(WholeText(t.KickReturns));
  put(WholeText(t.KickReturnYards));
  put(Tenths(Ratio(t.KickReturnYards, t.KickReturns)));
  put(WholeText(t.PuntReturns));
  put(WholeText(t.PuntReturnYards));
  put(Tenths(Ratio(t.PuntReturnYards, t.PuntReturns)));
  put(WholeText(t.Punts));
  put(WholeText(t.PuntYards));
  put(Tenths(Ratio(t.PuntYards, t.Punts)));
  put(WholeText(t.ExtraPointsMade));
  put(WholeText(t.ExtraPointsAttempted));
  put(Tenths(Ratio(100.0 * t.ExtraPointsMade, t.ExtraPointsAttempted)));
  put(WholeText(t.FieldGoalsMade));
  put(WholeText(t.FieldGoalsAttempted));
  put(Tenths(Ratio(100.0 * t.FieldGoalsMade, t.FieldGoalsAttempted)));
}

// The report minimums a team season must meet ("General", "Rushing" and "Passing" have none).
bool MeetsMinimums(const TeamRecord& t, int report) {
  const auto& m = Encyclopedia.Search.Minimums;
  if (report == Offense || report == Defense) {
    const SideFigures s = Side(t, report == Defense);
    return Box(m[MinRushAtt]) <= s.RushAtt && Box(m[MinRushYds]) <= s.RushYds && Box(m[MinPassAtt]) <= s.PassAtt &&
           Box(m[MinPassYds]) <= s.NetPass() && Box(m[MinSacks]) <= s.Sacks && Box(m[MinInts]) <= s.Ints &&
           Box(m[MinFumbles]) <= s.Fumbles;
  }
  if (report == Special)
    return Box(m[MinPuntRet]) <= t.PuntReturns && Box(m[MinKickRet]) <= t.KickReturns && Box(m[MinPunts]) <= t.Punts &&
           Box(m[MinFg]) <= t.FieldGoalsMade;
  return true;
}

bool PassesTeamFilters(const TeamRecord& t, int report) {
  const EncyclopediaSearch& s = Encyclopedia.Search;
  if (!IsEncyclopediaTeamSeason(t) || !MeetsMinimums(t, report)) return false;
  const double first = Box(s.FirstYearText), last = Box(s.LastYearText);
  if (first != 0 && first > t.SeasonYear) return false;
  if (last != 0 && last < t.SeasonYear) return false;
  const std::string name = UCase(RTrim(s.NameText));
  if (!name.empty() && UCase(RTrim(t.LocationName)).rfind(name, 0) != 0) return false;
  bool anyBox = false, matched = false;
  for (int i = 1; i <= 6; ++i) {
    const std::string box = UCase(Trim(s.AbbrevText[i]));
    if (box.empty()) continue;
    anyBox = true;
    if (box == UCase(Trim(t.Abbreviation))) matched = true;
  }
  return !anyBox || matched;
}

// A row equal, column for column from column 1, to an earlier data row is removed again.
void RemoveDuplicateRow(GridData& g, int r) {
  for (int earlier = 1; earlier < r; ++earlier) {
    bool same = true;
    for (int c = 1; c < g.Cols() && same; ++c) same = g.Text(earlier, c) == g.Text(r, c);
    if (same) {
      g.RemoveRow(r);
      return;
    }
  }
}

void SortTeamReport() {
  GridData& g = Encyclopedia.Grid;
  switch (ChosenTeamReport()) {
    case General: g.Sort(1, GridSort::GenericAscending); break;
    case Offense: g.Sort(6, GridSort::GenericDescending); break;
    case Defense: g.Sort(6, GridSort::GenericAscending); break;
    case Special: g.Sort(0, GridSort::GenericDescending); break;
    case Rushing: g.Sort(5, GridSort::GenericDescending); break;
    case Passing: g.Sort(15, GridSort::GenericDescending); break;
    default: break;
  }
}

void NumberRows(GridData& g) {
  for (int r = 1; r < g.Rows(); ++r) g.SetText(r, 0, std::to_string(r));
}

}  // namespace

const char* EncyclopediaReportText(int index) {
  return index >= 0 && index < EncyclopediaReportCount ? ReportTexts[index] : "";
}
const char* EncyclopediaTeamReportText(int index) {
  return index >= 0 && index < EncyclopediaTeamReportCount ? TeamReportTexts[index] : "";
}

double PassingReportRating(double a, double c, double y, double t, double i) {
  if (a == 0) return 0;
  const double value = Int(100 * RatingParts(a, c, y, t, i) / 6 * 10 + 0.5) / 10.0;
  return std::max(0.0, value);
}

bool IsEncyclopediaTeamSeason(const TeamRecord& team) {
  return team.SeasonYear >= 1918 && team.SeasonYear <= 2100 && Games(team) >= 1;
}

void DisplayTeamGrid() {
  EncyclopediaState& e = Encyclopedia;
  // 1.
  if (e.EncyclopediaLoading == 1) return;
  // 2.
  e.MatchesLabelVisible = false;
  e.EncyclopediaTeamRows.clear();
  e.EncyclopediaMatchRecords.clear();
  e.MatchesFromPlayerSearch = false;
  e.TeamSearchStopped = false;
  BusyPointerScope busy;
  League.CurrentStatSet = e.Search.ZlistIndex + 1;
  e.EncyclopediaMatchCount = 0;
  const int report = ChosenTeamReport();
  // 3.
  const std::string path = EncyclopediaFilePath(EncyclopediaTeamSuffix);
  e.EncyclopediaRecordTotal = 0;
  if (!path.empty()) {
    RecordFile file(path, EncyclopediaTeamRecordLength);
    e.EncyclopediaRecordTotal = EncyclopediaTeamCount(file.LengthBytes());
    for (int64_t i = 1; i <= e.EncyclopediaRecordTotal; ++i) {
      TeamRecord t;
      file.ReadRecord(i, t);
      if (!PassesTeamFilters(t, report)) continue;
      if (e.EncyclopediaMatchCount >= EncyclopediaTeamRowLimit) {
        e.EncyclopediaTeamRows.clear();
        e.EncyclopediaMatchRecords.clear();
        e.EncyclopediaMatchCount = 0;
        e.TeamSearchStopped = true;
        e.MatchesLabel = " This search resulted in more than 8000 entries. Please narrow your search. ";
        e.MatchesLabelVisible = true;
        return;
      }
      ++e.EncyclopediaMatchCount;
      e.EncyclopediaMatchRecords.push_back(i);
      e.EncyclopediaTeamRows.push_back(t);
    }
  }
  // 4.
  GridData& g = e.Grid;
  g.SetColWidth(0, 0);
  if (!e.Search.ComboSearch) g.SetRows(1);
  g.SetText(0, 2, TeamReportTexts[report]);
  const bool combo = e.Search.ComboSearch;
  // 5.
  for (int k = 1; k <= e.EncyclopediaMatchCount; ++k) {
    League.CurrentPlayerIndex = k;
    const TeamRecord& t = e.EncyclopediaTeamRows[static_cast<std::size_t>(k - 1)];
    const int r = g.Rows();
    g.SetRows(r + 1);
    g.SetText(r, 0, std::to_string(r));
    g.SetText(r, 1, std::to_string(t.SeasonYear));
    g.SetText(r, 2, t.LocationName);
    g.SetText(r, 3, t.Abbreviation);
    switch (report) {
      case General: FillGeneral(g, r, t); break;
      case Rushing: FillRushing(g, r, t); break;
      case Passing: FillPassing(g, r, t); break;
      case Offense: FillSide(g, r, t, false); break;
      case Defense: FillSide(g, r, t, true); break;
      case Special: FillSpecial(g, r, t); break;
      default: break;
    }
    if (combo) RemoveDuplicateRow(g, r);
  }
}

void DisplayPlayerGrid() {
  EncyclopediaState& e = Encyclopedia;
  EncyclopediaSearch& s = e.Search;
  // 1.
  if (e.EncyclopediaLoading == 1) return;
  // 2.
  e.EncyclopediaFilterGiven = 0;
  for (EncyclopediaMinimum m : {MinRushAtt, MinReceptions, MinPassAtt, MinInts, MinPuntRet, MinKickRet, MinTackles, MinSacks,
                                MinPunts, MinFumbles, MinPoints, MinRushYds, MinRecYds, MinPassYds})
    if (Box(s.Minimums[m]) > 0) e.EncyclopediaFilterGiven = 1;
  for (const std::string* text : {&s.PoText, &s.PdText, &s.PsText, &s.NameText, &s.FirstYearText, &s.LastYearText})
    if (!text->empty()) e.EncyclopediaFilterGiven = 1;
  for (int i = 1; i <= 6; ++i)
    if (!s.AbbrevText[i].empty()) e.EncyclopediaFilterGiven = 1;
  // 3.
  const std::string report = EncyclopediaReportText(s.ReportIndex);
  e.EncyclopediaRowLimit = 15000;
  if (report == "Rushing") e.EncyclopediaRowLimit = 25000;
  else if (report == "Rushing & Receiving" || report == "Defensive Statistics") e.EncyclopediaRowLimit = 10000;
  else if (report == "Interceptions" || report == "Defensive Rating" || report == "Blocking Rating")
    e.EncyclopediaRowLimit = 20000;
  // 4.
  const std::string path = EncyclopediaFilePath("");
  e.EncyclopediaRecordTotal = 0;
  if (!path.empty()) {
    RecordFile file(path, PlayerRecordLength);
    e.EncyclopediaRecordTotal = EncyclopediaGroupCount(file.LengthBytes());
  }
  // 5.
  if (report == "Defensive Statistics" && e.EncyclopediaFilterGiven == 0 && e.EncyclopediaRecordTotal >= 20000) {
    ShowMessage("This search requires one or more filters!", "This search requires one or more filters!");
    return;
  }
  // 6.
  if (report == "Defensive Rating" && Box(s.Minimums[MinDefRating]) < 3) s.Minimums[MinDefRating] = "3";
  if (report == "Blocking Rating" && Box(s.Minimums[MinBlocking]) < 3) s.Minimums[MinBlocking] = "3";
  // 7.
  e.EncyclopediaMatchRecords.clear();
  e.EncyclopediaMatchCount = 0;
  e.EncyclopediaFiltersAdjusted = 0;
  e.MatchesLabel = " Building Report ";
  e.MatchesLabelRed = true;
  e.MatchesLabelVisible = true;
  RunPendingEvents();
  // 8. The season and career displays come with the player reports; until then the grid
  // keeps its headings and no rows.
  e.MatchesFromPlayerSearch = false;
}

void DisplayEncyclopediaGrid() {
  EncyclopediaState& e = Encyclopedia;
  EncyclopediaSearch& s = e.Search;
  const int tab = s.Tab;
  GridData& g = e.Grid;
  const bool dataRows = g.Rows() > 1;
  e.EncyclopediaReportName = UCase(tab == EncPlayersTab ? EncyclopediaReportText(s.ReportIndex)
                                                        : EncyclopediaTeamReportText(ChosenTeamReport()));
  if (tab <= EncTeamsTab) {
    if (s.ComboSearch && !dataRows && e.EncyclopediaRefreshRequested == 0) return;
    if (!(s.ComboSearch && dataRows)) WriteHeadings();
  }
  e.MatchesLabel = " Building Report ";
  e.MatchesLabelRed = true;
  e.MatchesLabelVisible = true;
  e.TeamSearchStopped = false;
  switch (tab) {
    case EncPlayersTab: DisplayPlayerGrid(); break;
    case EncTeamsTab: DisplayTeamGrid(); break;
    case EncTeamRecordsTab: DisplayTeamRecords(); break;
    default: break;  // the player record book and career leaders come with the player reports
  }
  e.ViewPrintEnabled = tab >= EncPlayerRecordsTab || g.Rows() > 1;
  if (tab > EncTeamsTab) {
    e.MatchesLabelRed = false;
    // The player record book and the career leaders have no rows to count yet.
    if (tab != EncTeamRecordsTab) e.MatchesLabelVisible = false;
    return;
  }
  if (!e.TeamSearchStopped) {
    const int rows = g.Rows() - 1;
    std::string words = rows == 0 ? "No Records Found." : rows == 1 ? "1 Record Found." : std::to_string(rows) + " Records Found.";
    if (e.EncyclopediaFiltersAdjusted == 1) words += " (Filters adjusted to fit display.) ";
    e.MatchesLabel = words;
  }
  e.MatchesLabelRed = false;
  e.MatchesLabelVisible = true;
  if (tab == EncTeamsTab) SortTeamReport();
  NumberRows(g);
}

void EncyclopediaGridClick(int row, int col) {
  EncyclopediaState& e = Encyclopedia;
  GridData& g = e.Grid;
  if (row <= 1 && col >= 0 && col < g.Cols()) {
    int order = 1;
    if (col > 0) {
      if (col != e.LastSortedColumn)
        order = col == 1 ? 1 : 2;
      else
        order = e.LastSortOrder == 2 ? 1 : 2;
      e.LastSortOrder = order;
    }
    g.Sort(col, order == 1 ? GridSort::GenericAscending : GridSort::GenericDescending);
    e.LastSortedColumn = col;
  }
  NumberRows(g);
}

}  // namespace gv
