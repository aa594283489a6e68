/*
 * Runs the encyclopedia window's searches and lays their results out in one text grid, with row 0
 * for headings and report figures from column 4 on. A redraw names the report, builds its columns,
 * runs the search of the chosen tab, then writes the match label, sorts and numbers the rows. Team
 * seasons are read from the file one by one, filtered, kept in memory and written out by the fill
 * routine of their report, while player searches are only prepared here. Headings, fill routines,
 * sort columns and widths all rely on the same column positions, so a column added to one must be
 * added to the others. The steps share the global encyclopedia state, and the upper-case report
 * name set at the start steers the later ones.
 */
#include <algorithm>

#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "league/TeamPassRate.h"

namespace gv {

namespace {

// The order is that of the window's report list, since ReportIndex picks the entry.
// DisplayPlayerGrid compares these words as spelled here, while the headings and the sort compare
// them in upper case, so a renamed entry must be changed in those places too.
constexpr const char* ReportTexts[EncyclopediaReportCount] = {
    "Rushing",      "Receiving", "Passing",       "Rushing & Receiving",  "Punt Returns",
    "Kick Returns", "Punting",   "Kicking",       "Interceptions",        "Scoring",
    "Defensive Statistics",      "Defensive Rating", "Blocking Rating"};
constexpr const char* TeamReportTexts[EncyclopediaTeamReportCount] = {"General", "Offense", "Defense",
                                                                      "Special", "Rushing", "Passing"};

// The values are positions in TeamReportTexts, so the two must keep the same order.
enum TeamReport { General = 0, Offense, Defense, Special, Rushing, Passing };

// A zero denominator gives 0.0 instead of a division by zero, which lets averages be asked for
// without a check first.
double Ratio(double num, double den) { return den > 0 ? num / den : 0.0; }
std::string Tenths(double v) { return Format(v, "#0.0"); }
std::string WholeText(long long v) { return std::to_string(v); }
double Box(const std::string& text) { return Val(text); }

// The cap of 2.375 limits the four parts to 9.5 together, so the finished rating can't exceed 100
// * 9.5 / 6, shown as 158.3.
double Bounded(double part) { return std::clamp(part, 0.0, 2.375); }

// The four parts of a passing line, each held within 0 to 2.375.
double RatingParts(double a, double c, double y, double t, double i) {
  // Divides by the attempts, so the caller must rule out a = 0. For 20 of 30 for 250 yards, 2
  // touchdowns and 1 interception the parts are about 1.833, 1.333, 1.542 and 1.333, in all 6.042.
  const double pa = Bounded((100 * c / a - 30) / 47.5 * 2.375);
  const double pb = Bounded(0.2 * (100 * t / a));
  const double pc = Bounded((9.5 - 100 * i / a) / 9.5 * 2.375);
  const double pd = Bounded((y / a - 3) / 9.5 * 2.375);
  return pa + pb + pc + pd;
}

// Ties count as games, so the per-game averages divide by them too.
int Games(const TeamRecord& t) { return t.Wins + t.Losses + t.Ties; }

// The figures one side of a team season shows: the team's own, or its opponents'.
struct SideFigures {
  // Side fills these by position, and since they are all doubles the compiler can't notice a swap.
  // A field added or moved here must move in both lists there.
  double Points, RushAtt, RushYds, RushTd, PassAtt, PassCmp, PassYds, PassTd, Ints, Sacks, SackYds, Fumbles,
      Turnovers, FirstDowns, ThirdConv, ThirdAtt;
  double NetPass() const { return PassYds - SackYds; }
};

// Both lists follow the field order of SideFigures. The opponents' list lets "Defense" use the
// same layout and the same minimum checks as "Offense".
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

// An index outside the list, such as -1 for no choice, falls back to "General", so the result can
// index TeamReportTexts without a further check.
int ChosenTeamReport() {
  const int i = Encyclopedia.Search.TeamReportIndex;
  return i >= 0 && i < EncyclopediaTeamReportCount ? i : General;
}

// ---- Headings ----

bool IsFumbleReport(const std::string& key) {
  // The keys are in upper case because the report name is stored that way. These are the reports
  // that can get the extra fumble column.
  return key == "RUSHING" || key == "RECEIVING" || key == "PASSING" || key == "RUSHING & RECEIVING" ||
         key == "PUNT RETURNS" || key == "KICK RETURNS";
}

// Lays out the grid for the current report: blank base columns, the optional columns of the
// Players tab, the report's headings and the widths. False when the report has no form in the
// view chosen (the grid is left with its four blank columns).
bool SetUpGridColumns() {
  EncyclopediaState& e = Encyclopedia;
  EncyclopediaSearch& s = e.Search;
  GridData& g = e.Grid;
  const bool players = s.Tab == EncPlayersTab;
  const bool season = s.SeasonCareerIndex == 0;
  const double scale = EncyclopediaColumnScale();
  g.SetRows(1);
  g.SetCols(4);
  g.Clear();
  for (int c = 0; c < g.Cols(); ++c) g.SetColWidth(c, -1);
  g.FixedRows = 1;
  g.FixedCols = 0;
  // Column 0 holds the row number written by NumberRows. It has no width, so the number is kept in
  // the grid without being shown.
  g.SetColWidth(0, 0);
  const std::string& key = e.EncyclopediaReportName;
  // Cleared before any return, because a position left from an earlier layout would make
  // EncyclopediaSortColumn shift its column for "Pos" or "Age" when they aren't there.
  s.PositionColumn = s.AgeColumn = s.FumbleColumn = s.DurabilityColumn = 0;
  // The two ratings have no career form. The caller then skips the search, and the one heading row
  // left leads to the "No Records Found." label.
  if (players && !season && (key == "DEFENSIVE RATING" || key == "BLOCKING RATING")) return false;
  std::vector<std::string> headings = EncyclopediaReportHeadings(key);
  if (players) {
    std::vector<std::string> front;
    if (season && s.PositionCheck) {
      s.PositionColumn = 4;
      front.push_back("Pos");
    }
    if (season && s.AgeCheck) {
      // "Age" follows "Pos" when both are shown: with both ticked they take columns 4 and 5, and
      // with "Age" alone it takes column 4.
      s.AgeColumn = 4 + static_cast<int>(front.size());
      front.push_back("Age");
    }
    headings.insert(headings.begin(), front.begin(), front.end());
    if (s.FumbleCheck && IsFumbleReport(key)) {
      headings.push_back("   F");
      // The size already includes the new heading and those put in front, so 3 plus the size is
      // its column. "Rushing" has 5 headings; with "F" there are 6, which puts "F" in column 9.
      s.FumbleColumn = 3 + static_cast<int>(headings.size());
    }
    if (season && s.DurabilityCheck) {
      headings.push_back(" Dur");
      s.DurabilityColumn = 3 + static_cast<int>(headings.size());
    }
  }
  // The grid is widened before the headings are written, so that each has a column to go to.
  g.SetCols(4 + static_cast<int>(headings.size()));
  for (std::size_t k = 0; k < headings.size(); ++k) g.SetText(0, 4 + static_cast<int>(k), headings[k]);
  g.SetColWidth(1, 750);
  if (players) g.SetColWidth(2, 2100);
  else if (s.Tab == EncTeamsTab) g.SetColWidth(2, 1500);
  // From here on the widths follow the window; those of columns 0 to 2 are fixed numbers.
  g.SetColWidth(3, static_cast<int>(RoundEven(430 * scale)));
  for (int c = 4; c < g.Cols(); ++c) g.SetColWidth(c, EncyclopediaColumnWidth(g.Text(0, c), scale));
  // The team report shares the headings of the player report "Rushing", whose column 7 is "Lg".
  // FillRushing writes nothing there, so the column is hidden.
  if (s.Tab == EncTeamsTab && ChosenTeamReport() == Rushing) g.SetColWidth(7, 0);
  return true;
}

// ---- Team rows ----

void FillGeneral(GridData& g, int r, const TeamRecord& t) {
  const double games = Games(t);
  g.SetText(r, 4, t.CoachName);
  g.SetText(r, 5, WholeText(t.Wins));
  g.SetText(r, 6, WholeText(t.Losses));
  g.SetText(r, 7, WholeText(t.Ties));
  // A tie counts as half a win: 10 wins, 5 losses and 1 tie give 10.5 / 16, shown as .656.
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
  // EncyclopediaReportHeadings swaps its first two headings on the same setting. Both must test it
  // alike, or attempts would stand under "Cmp".
  const bool attemptsFirst = ProgramSettings.PassingColumnOrder == 1;
  g.SetText(r, attemptsFirst ? 5 : 4, WholeText(t.PassCompletions));
  g.SetText(r, attemptsFirst ? 4 : 5, WholeText(t.PassAttempts));
  g.SetText(r, 6, att < 1 ? "0.0" : Tenths(100 * cmp / att));
  g.SetText(r, 7, WholeText(static_cast<long long>(net)));
  // Yards per attempt uses the net yards, after sacks, while yards per completion below and the
  // rating use the gross passing yards.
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
  // Each put moves one column to the right, so the calls must stay in the order of the "OFFENSE"
  // headings: 26 of them, in columns 4 to 29. A put left out would shift all later figures under
  // the wrong heading.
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
  // The share is of pass plays, so sacks are added to the attempts: 3 sacks with 27 attempts give
  // 3 / 30, shown as 10.0.
  put(pct(s.Sacks, s.PassAtt + s.Sacks));
  put(Tenths(TeamPassRate(static_cast<int>(s.PassAtt), static_cast<int>(s.PassCmp), static_cast<int>(s.Ints),
                           static_cast<int>(s.PassTd), static_cast<int>(s.PassYds))));
  put(WholeText(static_cast<long long>(s.Turnovers)));
  put(Tenths(Ratio(s.FirstDowns, games)));
  put(pct(s.ThirdConv, s.ThirdAtt));
  put(Tenths(Ratio(s.RushYds, games)));
  put(Tenths(Ratio(net, games)));
  put(Tenths(Ratio(s.RushYds + net, games)));
  // Sacks count as plays because their lost yards are already taken from the net passing yards.
  // 120 rushing and 180 net passing yards on 30 rushes, 27 passes and 3 sacks give 300 / 60, shown
  // as 5.0.
  const double plays = s.RushAtt + s.PassAtt + s.Sacks;
  put(plays < 1 ? "0.0" : Tenths((s.RushYds + net) / plays));
}

void FillSpecial(GridData& g, int r, const TeamRecord& t) {
  // The puts must follow the 16 "SPECIAL" headings one for one, in columns 4 to 19.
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
    // For "Defense" the boxes are held against the opponents' figures. The passing yards box is
    // compared with the net yards, the figure the grid shows, and a value equal to its minimum
    // passes.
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
  // A year of 0 leaves that end of the range open, and both ends are inclusive: 1990 to 1992 keeps
  // three seasons.
  const double first = Box(s.FirstYearText), last = Box(s.LastYearText);
  if (first != 0 && first > t.SeasonYear) return false;
  if (last != 0 && last < t.SeasonYear) return false;
  // The name is matched from its start without regard to case, so "new" finds both "New York" and
  // "New England". Spaces at the front of the typed name are kept and count in the match.
  const std::string name = UCase(RTrim(s.NameText));
  if (!name.empty() && UCase(RTrim(t.LocationName)).rfind(name, 0) != 0) return false;
  // One matching box out of the six is enough, and with no box filled every team passes. Unlike
  // the name, an abbreviation must match as a whole.
  bool anyBox = false, matched = false;
  for (int i = 1; i <= 6; ++i) {
    const std::string box = UCase(Trim(s.AbbrevText[i]));
    if (box.empty()) continue;
    anyBox = true;
    if (box == UCase(Trim(t.Abbreviation))) matched = true;
  }
  return !anyBox || matched;
}

void SortReport() {
  GridSort order = GridSort::GenericDescending;
  // Gives -1 for a report without a sort column, and the test below then leaves the rows as they
  // are. It also covers a grid with just the four base columns, where a report column would lie
  // outside.
  const int col = EncyclopediaSortColumn(order);
  if (col >= 0 && col < Encyclopedia.Grid.Cols()) Encyclopedia.Grid.Sort(col, order);
}

// Starts at row 1 because row 0 holds the headings. It has to run after a sort, which carries the
// old numbers along with their rows.
void NumberRows(GridData& g) {
  for (int r = 1; r < g.Rows(); ++r) g.SetText(r, 0, std::to_string(r));
}

}  // namespace

// Entry k goes to column 4 + k, or further right when "Pos" or "Age" stand in front. The keys are
// upper case, and an unknown key gives an empty list, leaving the base columns alone.
std::vector<std::string> EncyclopediaReportHeadings(const std::string& key) {
  if (key == "RUSHING") return {"    Att", "  Yds", "  Avg", " Lg", " TD"};
  if (key == "RECEIVING") return {" Rec", "Drop", "  Yds", "  Avg", " Lg", " TD"};
  if (key == "PASSING") {
    std::vector<std::string> h = {" Cmp", "    Att", " C%", "  Yds", "Yd/A", "Yd/C", " TD", " TD%", " Int", " Int%", "Sack", "  Rate"};
    if (ProgramSettings.PassingColumnOrder == 1) std::swap(h[0], h[1]);
    return h;
  }
  if (key == "RUSHING & RECEIVING")
    return {"    Att", "  Yds", "  Avg", " Lg", " TD", " Rec", "Drop", "  Yds", "  Avg", " Lg", " TD", "   Tot"};
  if (key == "PUNT RETURNS") return {" No", " FC", "  Yds", "  Avg", " Lg", " TD"};
  if (key == "KICK RETURNS") return {" No", "  Yds", "  Avg", " Lg", " TD"};
  if (key == "PUNTING") return {"   Pts", "  Yds", " Lg", "  Avg", " Tb", " 20", "Blk", " Ret", "  Yds", "  Net"};
  if (key == "KICKING")
    return {" Pts", " FGA", " FGM", " FG%", " XPA", " XPM", " XP%", " Lg", " 40A", " 40M", " 40%", " 50A", " 50M", " 50%"};
  if (key == "INTERCEPTIONS") return {" Int", "  Yds", "  Avg", " Lg", " TD"};
  if (key == "SCORING") return {"  Pts", " FG", " XP", " Two", " TD", " Run", " Rec", " Int", "PRet", "KRet", "Fmb", " Sfty"};
  if (key == "DEFENSIVE STATISTICS") return {" Tkl", "Sack", "Yds", " Stf", "  Yds", "Defl", " Hry", " FF", "Frec"};
  if (key == "DEFENSIVE RATING") return {" Tot", " Run", "Pass", "Sack"};
  if (key == "BLOCKING RATING") return {"  Tot", " Run", "Pass"};
  if (key == "GENERAL") return {"  Coach", "  W", "  L", "  T", " Pct", "  Pts", "  Avg", " Opp", "  Avg"};
  if (key == "OFFENSE" || key == "DEFENSE")
    return {"  G",  "  Pts", " Avg", " Run", "  Yds", "  Avg", " TD",   "Pass", " Cmp", "   %",  "  Yds", "  Avg", " TD",
            "   %", " Int",  "   %", " Sk",  "   %",  "  Rate", " To", "  FD", "  3%", " R/G", " P/G",  "  Tot", "Play"};
  if (key == "SPECIAL")
    return {"  G", " KR", "  Yds", "  Avg", " PR", "  Yds", "  Avg", "  PT", "  Yds", "  Avg", "XPM", " XPA", "    %", "FGM", "FGA", "    %"};
  return {};
}

int EncyclopediaSortColumn(GridSort& order) {
  const EncyclopediaState& e = Encyclopedia;
  GridData& g = Encyclopedia.Grid;
  const std::string& key = e.EncyclopediaReportName;
  // "Pos" and "Age" stand before the report's own columns and push them right by one each.
  // "Rushing" sorts by yards in column 5, or in column 7 when both are shown.
  const int k = (e.Search.PositionColumn > 0 ? 1 : 0) + (e.Search.AgeColumn > 0 ? 1 : 0);
  int col = -1;
  order = GridSort::GenericDescending;
  if (key == "GENERAL") {
    col = 1;
    order = GridSort::GenericAscending;
  } else if (key == "OFFENSE") {
    col = 6;
  } else if (key == "DEFENSE") {
    // Column 6 holds the points per game, here the opponents', so ascending order puts the team
    // that allowed the fewest first.
    col = 6;
    order = GridSort::GenericAscending;
  } else if (key == "SPECIAL") {
    col = 0;
  } else if (key == "RUSHING") {
    col = 5 + k;
  } else if (key == "RECEIVING") {
    col = 4 + k;
  } else if (key == "PASSING") {
    col = 15 + k;
  } else if (key == "PUNT RETURNS") {
    col = 7 + k;
  } else if (key == "KICK RETURNS") {
    col = 6 + k;
  } else if (key == "RUSHING & RECEIVING" || key == "PUNTING") {
    col = g.Cols() - 1;
  } else if (key == "KICKING" || key == "SCORING" || key == "INTERCEPTIONS" || key == "DEFENSIVE STATISTICS" ||
             key == "DEFENSIVE RATING" || key == "BLOCKING RATING") {
    col = 4 + k;
  }
  return col;
}

// A window 12750 twips wide has scale 1; the default 16000 gives about 1.25.
double EncyclopediaColumnScale() { return Encyclopedia.WindowWidthTwips / 12750.0; }

int EncyclopediaColumnWidth(const std::string& heading, double scale) {
  // The headings carry leading spaces, so they are trimmed before the comparisons.
  const std::string h = UCase(Trim(heading));
  // Rounded here and again after the factor. At the default width 430 becomes 540, and "TD" with
  // factor 0.7 gets 378. A heading in none of the lists keeps factor 1.
  const double unit = static_cast<double>(RoundEven((h == "RATE" ? 473 : 430) * scale));
  double factor = 1;
  const auto in = [&](std::initializer_list<const char*> keys) {
    for (const char* k : keys)
      if (h == k) return true;
    return false;
  };
  if (in({"G", "W", "L", "T", "F", "AGE"})) factor = 0.72;
  else if (in({"KR", "PR", "PT", "DUR"})) factor = 0.85;
  else if (in({"XPA", "XPM", "FGA", "FGM", "AVG"})) factor = 0.95;
  else if (in({"TD", "SK", "INT", "TO", "LG", "NO", "FC", "TB", "20", "BLK", "FF"})) factor = 0.7;
  else if (in({"R/G", "P/G", "TOT"})) factor = 1.05;
  else if (h == "POS") factor = 1.4;
  return static_cast<int>(RoundEven(unit * factor));
}

// An index outside the list gives an empty text instead of a read past the array, so -1 for no
// choice can be passed in.
const char* EncyclopediaReportText(int index) {
  return index >= 0 && index < EncyclopediaReportCount ? ReportTexts[index] : "";
}
const char* EncyclopediaTeamReportText(int index) {
  return index >= 0 && index < EncyclopediaTeamReportCount ? TeamReportTexts[index] : "";
}

double PassingReportRating(double a, double c, double y, double t, double i) {
  // Must come before the parts are worked out, since they divide by the attempts.
  if (a == 0) return 0;
  // Adding 0.5 before the cut rounds to one decimal: parts of 6.042 give about 1006.9, then 1007
  // and a rating of 100.7.
  const double value = Int(100 * RatingParts(a, c, y, t, i) / 6 * 10 + 0.5) / 10.0;
  return std::max(0.0, value);
}

bool IsEncyclopediaTeamSeason(const TeamRecord& team) {
  // A record without a single game or with a year out of range isn't taken as a season, and the
  // team search passes over it whatever the filters say.
  return team.SeasonYear >= 1918 && team.SeasonYear <= 2100 && Games(team) >= 1;
}

void DisplayTeamGrid() {
  EncyclopediaState& e = Encyclopedia;
  // 1.
  if (e.EncyclopediaLoading == 1) return;
  // 2.
  e.MatchesLabelVisible = false;
  // The rows, their record numbers and the count describe the same matches and are emptied and
  // filled together. Element k - 1 of both lists belongs to match k.
  e.EncyclopediaTeamRows.clear();
  e.EncyclopediaMatchRecords.clear();
  e.MatchesFromPlayerSearch = false;
  e.TeamSearchStopped = false;
  BusyPointerScope busy;
  // The list index starts at 0 and the stat sets at 1, so "Real" is set 1 and "Replay" set 2.
  League.CurrentStatSet = e.Search.ZlistIndex + 1;
  e.EncyclopediaMatchCount = 0;
  const int report = ChosenTeamReport();
  // 3.
  const std::string path = EncyclopediaFilePath(EncyclopediaTeamSuffix);
  // Stays 0 when there is no path. The search then finds nothing, but the grid is still prepared
  // below.
  e.EncyclopediaRecordTotal = 0;
  if (!path.empty()) {
    RecordFile file(path, EncyclopediaTeamRecordLength);
    e.EncyclopediaRecordTotal = EncyclopediaTeamCount(file.LengthBytes());
    for (int64_t i = 1; i <= e.EncyclopediaRecordTotal; ++i) {
      TeamRecord t;
      file.ReadRecord(i, t);
      if (!PassesTeamFilters(t, report)) continue;
      // Tested after the filters and before the match is stored, so 7999 matches are still shown
      // and the next one drops them all. The flag tells DisplayEncyclopediaGrid to keep this label
      // instead of writing a count.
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
  // Combo Search keeps the rows of earlier searches and adds to them; otherwise only the heading
  // row stays.
  if (!e.Search.ComboSearch) g.SetRows(1);
  g.SetText(0, 2, TeamReportTexts[report]);
  const bool combo = e.Search.ComboSearch;
  // 5.
  for (int k = 1; k <= e.EncyclopediaMatchCount; ++k) {
    League.CurrentPlayerIndex = k;
    const TeamRecord& t = e.EncyclopediaTeamRows[static_cast<std::size_t>(k - 1)];
    // The next free row is taken from the grid, not from k, because a combined search starts below
    // rows already there. It is read afresh on each pass, so it stays right if the previous row
    // was removed as a repeat.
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
    // Called once the row is complete, so that it is compared with all its figures in place.
    if (combo) RemoveRepeatedGridRow(g, r);
  }
}

void DisplayPlayerGrid() {
  EncyclopediaState& e = Encyclopedia;
  EncyclopediaSearch& s = e.Search;
  // 1.
  if (e.EncyclopediaLoading == 1) return;
  // 2.
  e.EncyclopediaFilterGiven = EncyclopediaSearchFilterOn() ? 1 : 0;
  // 3.
  const std::string report = EncyclopediaReportText(s.ReportIndex);
  // The limit depends on the report: "Rushing" gets the highest, and reports not named below keep
  // this one.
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
    // The refusal comes before step 7, so the match records and count of the last search are still
    // in place.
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
  // The label is set first, so the window has a chance to draw it before the search begins.
  RunPendingEvents();
  // 8.
  e.MatchesFromPlayerSearch = false;
  if (s.SeasonCareerIndex == 0)
    DisplayPlayerSingleSeason();
  else
    DisplayPlayerCareer();
}

bool EncyclopediaSearchFilterOn() {
  const EncyclopediaSearch& s = Encyclopedia.Search;
  // "Def Rating", "Blocking" and "FG" aren't in this list: a value in those alone doesn't count as
  // a filter. The first two can therefore be raised by DisplayPlayerGrid without changing the
  // answer.
  for (EncyclopediaMinimum m : {MinRushAtt, MinReceptions, MinPassAtt, MinInts, MinPuntRet, MinKickRet, MinTackles, MinSacks,
                                MinPunts, MinFumbles, MinPoints, MinRushYds, MinRecYds, MinPassYds})
    if (Box(s.Minimums[m]) > 0) return true;
  // The text boxes count as soon as they hold a character, even a space or a year of 0, whereas a
  // minimum must be above 0.
  for (const std::string* text : {&s.PoText, &s.PdText, &s.PsText, &s.NameText, &s.FirstYearText, &s.LastYearText})
    if (!text->empty()) return true;
  for (int i = 1; i <= 6; ++i)
    if (!s.AbbrevText[i].empty()) return true;
  return false;
}

void DisplayEncyclopediaGrid() {
  EncyclopediaState& e = Encyclopedia;
  EncyclopediaSearch& s = e.Search;
  const int tab = s.Tab;
  GridData& g = e.Grid;
  // Taken before SetUpGridColumns, which cuts the grid back to its heading row.
  const bool dataRows = g.Rows() > 1;
  bool reportHasForm = true;
  if (tab <= EncTeamsTab) {
    // Combo Search adds to the rows shown with the columns of the search that built them.
    if (!(s.ComboSearch && dataRows)) {
      // With no rows to add to, a combined search starts only when a refresh was asked for.
      // Returning here leaves the label and the grid untouched.
      if (s.ComboSearch && e.EncyclopediaRefreshRequested != 1) return;
      e.EncyclopediaReportName = UCase(tab == EncPlayersTab ? EncyclopediaReportText(s.ReportIndex)
                                                            : Trim(EncyclopediaTeamReportText(ChosenTeamReport())));
      reportHasForm = SetUpGridColumns();
    }
  } else {
    e.EncyclopediaReportName = UCase(Trim(EncyclopediaTeamReportText(ChosenTeamReport())));
  }
  e.MatchesLabel = " Building Report ";
  e.MatchesLabelRed = true;
  e.MatchesLabelVisible = true;
  // Only the team search sets this flag, so it is cleared for the other tabs too. Left set, it
  // would keep the count out of the label after a later player search.
  e.TeamSearchStopped = false;
  if (reportHasForm) {
    switch (tab) {
      case EncPlayersTab: DisplayPlayerGrid(); break;
      case EncTeamsTab: DisplayTeamGrid(); break;
      case EncPlayerRecordsTab: DisplayPlayerRecords(); break;
      case EncTeamRecordsTab: DisplayTeamRecords(); break;
      case EncCareerLeadersTab: DisplayCareerLeaders(); break;
      default: break;
    }
  }
  e.ViewPrintEnabled = tab >= EncPlayerRecordsTab || g.Rows() > 1;
  // The record tabs don't fill the main grid, so they leave before the count, the sort and the
  // numbering.
  if (tab > EncTeamsTab) {
    e.MatchesLabelRed = false;
    e.MatchesLabelVisible = true;
    e.MatchesLabel = " Record Book ";
    return;
  }
  if (!e.TeamSearchStopped) {
    // The heading row isn't a record. In a combined search the count covers all rows in the grid,
    // not just those added last.
    const int rows = g.Rows() - 1;
    const std::string words =
        rows == 0 ? "No Records Found." : rows == 1 ? "1 Record Found." : std::to_string(rows) + " Records Found.";
    e.MatchesLabel = "  " + words + "  ";
  }
  e.MatchesLabelRed = false;
  e.MatchesLabelVisible = true;
  // Sorting comes before numbering, so that the numbers run from 1 down in the order shown.
  SortReport();
  NumberRows(g);
}

void EncyclopediaGridClick(int row, int col) {
  EncyclopediaState& e = Encyclopedia;
  GridData& g = e.Grid;
  // Rows 0 and 1 sort by the column clicked; a click from row 2 down selects the cell.
  if (row <= 1 && col >= 0 && col < g.Cols()) {
    int order = 1;
    if (col > 0) {
      // The first click on a column sorts it descending, or ascending for the year in column 1,
      // and a repeated click turns the order round: column 5 goes 2, 1, 2. Column 0 is sorted
      // ascending each time and leaves LastSortOrder alone.
      if (col != e.LastSortedColumn)
        order = col == 1 ? 1 : 2;
      else
        order = e.LastSortOrder == 2 ? 1 : 2;
      e.LastSortOrder = order;
    }
    g.Sort(col, order == 1 ? GridSort::GenericAscending : GridSort::GenericDescending);
    e.LastSortedColumn = col;
    // The rows moved: no row is left highlighted for one that is no longer there.
    g.Row = 0;
  } else if (row < g.Rows() && col >= 0 && col < g.Cols()) {
    // The row clicked is the grid's current row: the redraw highlights it.
    g.Row = row;
    g.Col = col;
  }
  NumberRows(g);
}

}  // namespace gv
