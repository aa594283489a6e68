// The player record book (best single seasons) and the career leaders (best careers): the
// 72 categories, their leader lists, the walk that decides which categories a line is ranked
// in, and the display of the lists in the record grids. A season line and a career block
// carry the same statistic names, so one set of templates serves both.
#include <algorithm>
#include <array>
#include <cmath>

#include "league/EraTable.h"
#include "history/EncyclopediaCareers.h"
#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaLayout.h"
#include "history/EncyclopediaState.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int LastCategory = 188;

struct PlayerCategory {
  const char* Name = nullptr;
  // A rate category is ranked only when its count reaches MinPerGame x G.
  int MinPerGame = 0;
  // Never ranked on the real statistics set (the real seasons do not record it).
  bool ReplayOnly = false;
};

// The category table by number; numbers without a name name no category.
const std::array<PlayerCategory, LastCategory + 1>& Categories() {
  static const std::array<PlayerCategory, LastCategory + 1> table = [] {
    std::array<PlayerCategory, LastCategory + 1> t{};
    const auto set = [&t](int n, const char* name, int min = 0, bool replayOnly = false) { t[n] = {name, min, replayOnly}; };
    set(1, "Rushing - Attempts");
    set(2, "Rushing - Yards");
    set(3, "Rushing - Average", 10);
    set(4, "Rushing - 10+", 0, true);
    set(5, "Rushing - First Downs", 0, true);
    set(6, "Rushing - Long");
    set(7, "Rushing - Touchdowns");
    set(11, "Receiving - Catches");
    set(12, "Receiving - Drops");
    set(13, "Receiving - Targets", 0, true);
    set(14, "Receiving - RAC", 0, true);
    set(15, "Receiving - Yards");
    set(16, "Receiving - Average", 2);
    set(17, "Receiving - 25+", 0, true);
    set(18, "Receiving - First Downs", 0, true);
    set(19, "Receiving - Long");
    set(20, "Receiving - Touchdowns");
    set(21, "Passing - Attempts");
    set(22, "Passing - Completions");
    set(23, "Passing - Completion%", 15);
    set(24, "Passing - Yards");
    set(25, "Passing - Average/Att", 15);
    set(26, "Passing - Average/Comp", 15);
    set(27, "Passing - Long");
    set(28, "Passing - Bad Passes", 0, true);
    set(29, "Passing - 25+", 0, true);
    set(30, "Passing - Interceptions");
    set(31, "Passing - Interception%", 15);
    set(32, "Passing - Touchdowns");
    set(33, "Passing - Touchdown%", 15);
    set(34, "Passing - Times Sacked");
    set(35, "Passing - Rating", 15);
    set(50, "Total Offense");
    set(51, "Total Touchdowns");
    set(52, "Fumbles");
    set(101, "Tackles");
    set(102, "Sacks");
    set(103, "Hurries");
    set(104, "Stuffs");
    set(105, "Deflections");
    set(106, "Forced Fumbles");
    set(107, "Fumble Recoveries");
    set(108, "Fumble TD Returns");
    set(111, "Interceptions");
    set(112, "Interceptions - Return Yards");
    set(113, "Interceptions - Return Average", 3);
    set(114, "Interceptions - Return Long");
    set(115, "Interceptions - Return TDs");
    set(151, "Scoring - Kickers");
    set(152, "Scoring - Total");
    set(161, "Kick Returns - Attempts");
    set(162, "Kick Returns - Yards");
    set(163, "Kick Returns - Average", 1);
    set(164, "Kick Returns - Long");
    set(165, "Kick Returns - Touchdowns");
    set(166, "Punt Returns - Attempts");
    set(167, "Punt Returns - Yards");
    set(168, "Punt Returns - Average", 1);
    set(169, "Punt Returns - Long");
    set(170, "Punt Returns - Touchdowns");
    set(175, "Field Goals - Attempted");
    set(176, "Field Goals - Made");
    set(177, "Field Goals - FG%", 1);
    set(178, "Field Goals - Long");
    set(181, "Extra Points - Attempted");
    set(182, "Extra Points - Made");
    set(183, "Extra Points - XP%");
    set(184, "Punts - Attempts");
    set(185, "Punts - Yards");
    set(186, "Punts - Average", 2);
    set(187, "Punts - Blocked");
    set(188, "Punts - Long");
    return t;
  }();
  return table;
}

// The count a rate category's minimum is measured on.
template <class Line>
double MinimumCount(int n, const Line& s) {
  switch (n) {
    case 3: return s.RushAttempts;
    case 16: return s.Receptions;
    case 23: case 25: case 26: case 31: case 33: case 35: return s.PassAttempts;
    case 113: return s.Interceptions;
    case 163: return s.KickReturns;
    case 168: return s.PuntReturns;
    case 177: return s.FieldGoalsAttempted;
    case 186: return s.Punts;
    default: return 0;
  }
}

// A category's value for a line; false when the category gives the line no value (the
// extra-point percentage, and an average per completion without completions).
template <class Line>
bool CategoryValue(int n, const Line& s, double& v) {
  const auto ratio = [](double num, double den) { return num / den; };
  switch (n) {
    case 1: v = s.RushAttempts; return true;
    case 2: v = s.RushYards; return true;
    case 3: v = ratio(s.RushYards, s.RushAttempts); return true;
    case 4: v = s.Rushes10Plus; return true;
    case 5: v = s.RushFirstDowns; return true;
    case 6: v = s.RushLong; return true;
    case 7: v = s.RushTouchdowns; return true;
    case 11: v = s.Receptions; return true;
    case 12: v = s.Drops; return true;
    case 13: v = s.ReceivingTargets; return true;
    case 14: v = s.YardsAfterCatch; return true;
    case 15: v = s.ReceivingYards; return true;
    case 16: v = ratio(s.ReceivingYards, s.Receptions); return true;
    case 17: v = s.Receptions25Plus; return true;
    case 18: v = s.ReceivingFirstDowns; return true;
    case 19: v = s.ReceivingLong; return true;
    case 20: v = s.ReceivingTouchdowns; return true;
    case 21: v = s.PassAttempts; return true;
    case 22: v = s.PassCompletions; return true;
    case 23: v = 100.0 * s.PassCompletions / s.PassAttempts; return true;
    case 24: v = s.PassYards; return true;
    case 25: v = ratio(s.PassYards, s.PassAttempts); return true;
    case 26:
      // A passer without completions has no yards per completion to rank.
      if (s.PassCompletions == 0) return false;
      v = ratio(s.PassYards, s.PassCompletions);
      return true;
    case 27: v = s.PassLong; return true;
    case 28: v = s.BadPasses; return true;
    case 29: v = s.Passes25Plus; return true;
    case 30: v = s.PassInterceptions; return true;
    // The list ranks the complement, so the lowest percentage comes first.
    case 31: v = 100.0 - 100.0 * s.PassInterceptions / s.PassAttempts; return true;
    case 32: v = s.PassTouchdowns; return true;
    case 33: v = 100.0 * s.PassTouchdowns / s.PassAttempts; return true;
    case 34: v = s.TimesSacked; return true;
    case 35:
      v = PasserRatingOfLine(s.PassAttempts, s.PassCompletions, s.PassYards, s.PassTouchdowns, s.PassInterceptions, false);
      return true;
    case 50: v = static_cast<double>(s.RushYards) + s.ReceivingYards; return true;
    case 51:
      v = static_cast<double>(s.RushTouchdowns) + s.ReceivingTouchdowns + s.FumbleTouchdowns + s.KickReturnTouchdowns +
          s.PuntReturnTouchdowns + s.InterceptionTouchdowns;
      return true;
    case 52: v = s.Fumbles; return true;
    case 101: v = s.Tackles; return true;
    case 102: v = s.Sacks; return true;
    case 103: v = s.Hurries; return true;
    case 104: v = s.Stuffs; return true;
    case 105: v = s.PassesDeflected; return true;
    case 106: v = s.ForcedFumbles; return true;
    case 107: v = s.FumblesRecovered; return true;
    case 108: v = s.FumbleTouchdowns; return true;
    case 111: v = s.Interceptions; return true;
    case 112: v = s.InterceptionYards; return true;
    case 113: v = ratio(s.InterceptionYards, s.Interceptions); return true;
    case 114: v = std::min<double>(s.InterceptionLong, 109); return true;
    case 115: v = s.InterceptionTouchdowns; return true;
    case 151: v = 3.0 * s.FieldGoalsMade + s.ExtraPointsMade; return true;
    case 152:
      v = 3.0 * s.FieldGoalsMade + s.ExtraPointsMade +
          6.0 * (static_cast<double>(s.RushTouchdowns) + s.ReceivingTouchdowns + s.InterceptionTouchdowns +
                 s.FumbleTouchdowns + s.KickReturnTouchdowns + s.PuntReturnTouchdowns) +
          2.0 * s.TwoPointConversions + 2.0 * s.Safeties;
      return true;
    case 161: v = s.KickReturns; return true;
    case 162: v = s.KickReturnYards; return true;
    case 163: v = ratio(s.KickReturnYards, s.KickReturns); return true;
    case 164: v = s.KickReturnLong; return true;
    case 165: v = s.KickReturnTouchdowns; return true;
    case 166: v = s.PuntReturns; return true;
    case 167: v = s.PuntReturnYards; return true;
    case 168: {
      const double average = ratio(s.PuntReturnYards, s.PuntReturns);
      v = average > 100 ? 0 : average;
      return true;
    }
    case 169: v = s.PuntReturnLong; return true;
    case 170: v = s.PuntReturnTouchdowns; return true;
    case 175: v = s.FieldGoalsAttempted; return true;
    case 176: v = s.FieldGoalsMade; return true;
    case 177: v = 100.0 * s.FieldGoalsMade / s.FieldGoalsAttempted; return true;
    case 178: v = s.FieldGoalLong; return true;
    case 181: v = s.ExtraPointsAttempted; return true;
    case 182: v = s.ExtraPointsMade; return true;
    case 184: v = s.Punts; return true;
    case 185: v = s.PuntYards; return true;
    case 186: v = ratio(s.PuntYards, s.Punts); return true;
    case 187: v = s.PuntsBlocked; return true;
    case 188: v = s.PuntLong; return true;
    default: return false;
  }
}

// The texts an accepted line leaves in a list entry (columns 1 to 3; 0 is the value).
struct EntryTexts {
  std::string Name, Team, Year;
};

std::string PlainWhole(double v) {
  if (v == std::floor(v) && std::fabs(v) < 9.0e15) return std::to_string(static_cast<long long>(v));
  return Trim(Str(v));
}

// Ranks a value in list n: a value at least that of the last entry takes the last place and
// moves up past every smaller value, so of lines tied for the last place the one read last
// stays.
void RankValue(GridData& list, int n, double v, const EntryTexts& texts) {
  const int last = list.Rows() - 1;
  if (last < 0) return;
  if (!(v >= Val(list.Text(last, 0)))) return;
  const std::string text = Categories()[static_cast<std::size_t>(n)].MinPerGame > 0 ? Format(v, "##0.0") : PlainWhole(v);
  list.SetText(last, 0, text);
  list.SetText(last, 1, texts.Name);
  list.SetText(last, 2, texts.Team);
  list.SetText(last, 3, texts.Year);
  const double shown = Val(text);
  for (int r = last; r > 0 && Val(list.Text(r - 1, 0)) < shown; --r)
    for (int c = 0; c < 4; ++c) {
      std::string above = list.Text(r - 1, c);
      list.SetText(r - 1, c, list.Text(r, c));
      list.SetText(r, c, above);
    }
}

// Whether a line is minor: too little of everything to lead any category of a large file.
template <class Line>
bool IsMinorLine(const Line& s) {
  return s.RushAttempts <= 49 && s.RushYards <= 199 && s.RushTouchdowns <= 2 && s.RushLong <= 49 && s.Receptions <= 19 &&
         s.ReceivingYards <= 199 && s.ReceivingTouchdowns <= 2 && s.ReceivingLong <= 49 && s.PassAttempts <= 99 &&
         s.PassYards <= 499 && s.PassTouchdowns <= 4 && s.PassLong <= 49 && s.TimesSacked <= 9 && s.KickReturns <= 9 &&
         s.KickReturnLong <= 49 && s.KickReturnTouchdowns == 0 && s.PuntReturns <= 9 && s.PuntReturnLong <= 49 &&
         s.PuntReturnTouchdowns == 0 && s.Tackles <= 19 && s.Sacks <= 4 && s.Interceptions <= 2 &&
         s.FieldGoalsAttempted == 0 && s.ExtraPointsAttempted == 0 && s.FieldGoalLong <= 49;
}

// Walks the categories a line reaches and ranks it in each; the jumps pass over whole groups
// the line has no part in.
template <class Line>
void WalkCategories(const Line& s, int games, bool realSet, const EntryTexts& texts) {
  EncyclopediaState& e = Encyclopedia;
  int c = 1;
  if (s.RushAttempts == 0 && s.Receptions == 0 && s.PassAttempts == 0 && s.Fumbles == 0) {
    c = 101;
    if (s.Tackles == 0 && s.Sacks == 0 && s.ForcedFumbles == 0 && s.FumblesRecovered == 0 && s.Interceptions == 0) c = 151;
  }
  for (; c <= LastCategory; ++c) {
    if (c == 130 && s.Punts == 0 && s.PuntReturns == 0 && s.KickReturns == 0 && s.FieldGoalsAttempted == 0 &&
        s.ExtraPointsAttempted == 0)
      c = 188;
    if (c >= 175 && s.FieldGoalsAttempted == 0 && s.ExtraPointsAttempted == 0 && s.Punts == 0) c = 188;
    if (c == 1 && s.RushAttempts == 0) c = 11;
    if (c == 11 && s.Receptions == 0) c = 21;
    if (c == 21 && s.PassAttempts == 0) c = 50;
    if (c == 36) c = 50;
    if (c == 53) c = 101;
    if (c == 130) c = 151;
    const PlayerCategory& category = Categories()[static_cast<std::size_t>(c)];
    if (category.Name == nullptr || (category.ReplayOnly && realSet)) continue;
    if (category.MinPerGame > 0 && MinimumCount(c, s) < static_cast<double>(category.MinPerGame) * games) continue;
    double v = 0;
    if (!CategoryValue(c, s, v)) continue;
    RankValue(e.HiddenGrid[c], c, v, texts);
  }
}

void ResetLeaderLists() {
  const int keep = std::clamp<int>(ProgramSettings.EncyclopediaMaxRecord, 1, 20);
  for (GridData& list : Encyclopedia.HiddenGrid) {
    list = GridData(keep, 4);
    list.FixedRows = 0;
    list.FixedCols = 0;
  }
}

// A record grid's width in twips, as the window's layout placed it.
double RecordGridWidth(int index) {
  const auto it = EncyclopediaLayout.Controls.find("RecordGrid(" + std::to_string(index) + ")");
  if (it != EncyclopediaLayout.Controls.end() && it->second.Width > 0) return it->second.Width;
  return 0.3 * 15720;
}

void PrepareGrid(int index, const char* heading) {
  GridData& g = Encyclopedia.RecordGrid[index];
  g.SetCols(5);
  g.SetRows(1);
  g.Clear();
  g.FixedRows = 1;
  g.FixedCols = 0;
  const double width = RecordGridWidth(index);
  const double shares[5] = {0.12, 0.57, 0.11, 0.12, 0.5};
  for (int c = 0; c < 5; ++c) g.SetColWidth(c, static_cast<int>(RoundEven(shares[c] * width)));
  g.SetText(0, 1, heading);
}

// Shows the lists of categories first..last (by number) in a record grid: each category with
// a best value above 0 gets a heading row, a blank row before it when another category is
// above, and one row per entry above 0.
void ShowLists(GridData& g, int first, int last) {
  const EncyclopediaState& e = Encyclopedia;
  for (int c = first; c <= last; ++c) {
    const PlayerCategory& category = Categories()[static_cast<std::size_t>(c)];
    if (category.Name == nullptr) continue;
    const GridData& list = e.HiddenGrid[c];
    if (list.Rows() < 1 || !(Val(list.Text(0, 0)) > 0)) continue;
    g.SetRows(g.Rows() + 1);
    if (g.Rows() > 2) g.SetRows(g.Rows() + 1);
    const int h = g.Rows() - 1;
    g.SetText(h, 0, "----");
    g.SetText(h, 1, std::string(category.Name) + " ");
    g.SetText(h, 2, std::string(99, '-'));
    g.SetText(h, 3, std::string(99, '-'));
    for (int k = 0; k < list.Rows(); ++k) {
      const double v = Val(list.Text(k, 0));
      if (!(v > 0)) continue;
      const int r = g.Rows();
      g.SetRows(r + 1);
      for (int col = 0; col < 4; ++col) g.SetText(r, col, list.Text(k, col));
      if (c == 31) g.SetText(r, 0, Format(std::fabs(100 - v), "##0.0"));
    }
  }
}

void StartBuilding() {
  EncyclopediaState& e = Encyclopedia;
  e.MatchesLabelRed = true;
  e.MatchesLabelVisible = true;
  e.MatchesLabel = " Please wait, building record book.. ";
  League.CurrentStatSet = std::clamp(e.Search.ZlistIndex + 1, 1, 2);
}

void FinishBuilding() {
  EncyclopediaState& e = Encyclopedia;
  e.ViewPrintEnabled = true;
  e.MatchesLabelRed = false;
  e.MatchesLabelVisible = true;
  e.MatchesLabel = " Record Book ";
}

bool PositionBoxMatches(const std::string& box, const std::string& code) {
  if (Trim(box).empty()) return true;
  return UCase(RTrim(box)) == UCase(RTrim(code));
}

// The minimum boxes of the search filter, on one line (season or career block).
template <class Line>
bool MinimumBoxesMet(const Line& s) {
  const auto& m = Encyclopedia.Search.Minimums;
  const auto over = [&](EncyclopediaMinimum box, double stat) { return Val(m[box]) > stat; };
  const auto overGiven = [&](EncyclopediaMinimum box, double stat) { return !Trim(m[box]).empty() && Val(m[box]) > stat; };
  const double points = 6.0 * (static_cast<double>(s.RushTouchdowns) + s.ReceivingTouchdowns + s.InterceptionTouchdowns +
                               s.FumbleTouchdowns + s.KickReturnTouchdowns + s.PuntReturnTouchdowns) +
                        3.0 * s.FieldGoalsMade + s.ExtraPointsMade + 2.0 * s.Safeties + 2.0 * s.TwoPointConversions;
  return !(over(MinRushAtt, s.RushAttempts) || over(MinReceptions, s.Receptions) || over(MinPassAtt, s.PassAttempts) ||
           over(MinInts, s.Interceptions) || over(MinPuntRet, s.PuntReturns) || over(MinKickRet, s.KickReturns) ||
           over(MinTackles, s.Tackles) || over(MinSacks, s.Sacks) || over(MinPunts, s.Punts) ||
           over(MinFumbles, s.Fumbles) || over(MinPoints, points) || overGiven(MinRushYds, s.RushYards) ||
           overGiven(MinRecYds, s.ReceivingYards) || overGiven(MinPassYds, s.PassYards) ||
           over(MinFg, s.FieldGoalsMade));
}

bool NameBoxMatches(const std::string& fullName, const std::string& shortName) {
  const std::string name = UCase(RTrim(Encyclopedia.Search.NameText));
  if (name.empty()) return true;
  return UCase(RTrim(fullName)).rfind(name, 0) == 0 || UCase(RTrim(shortName)).rfind(name, 0) == 0;
}

bool PositionBoxesMatch(const std::string& offense, const std::string& defense, const std::string& special) {
  const EncyclopediaSearch& f = Encyclopedia.Search;
  return PositionBoxMatches(f.PoText, offense) && PositionBoxMatches(f.PdText, defense) &&
         PositionBoxMatches(f.PsText, special);
}

// The search filter on one player season of the record book.
bool SeasonPassesFilter(const EncyclopediaGroup& g, const PlayerSeasonStats& s, int year) {
  const EncyclopediaSearch& f = Encyclopedia.Search;
  if (!MinimumBoxesMet(s)) return false;
  if (EncyclopediaOverallDefense(g.Ratings) < Val(f.Minimums[MinDefRating])) return false;
  if (g.Ratings.RunBlocking + g.Ratings.PassBlocking < 2 * Val(f.Minimums[MinBlocking])) return false;
  const double first = Val(f.FirstYearText), last = Val(f.LastYearText);
  if (first != 0 && year < first) return false;
  if (last != 0 && year > last) return false;
  if (!NameBoxMatches(g.Id.FullName, g.Id.ShortName)) return false;
  if (!PositionBoxesMatch(g.Id.OffensePosition, g.Id.DefensePosition, g.Id.SpecialTeamsPosition)) return false;
  bool anyTeam = false, matched = false;
  for (int i = 1; i <= 6; ++i) {
    const std::string box = UCase(Trim(f.AbbrevText[i]));
    if (box.empty()) continue;
    anyTeam = true;
    if (box == UCase(Trim(g.Ratings.TeamAbbreviation))) matched = true;
  }
  return !anyTeam || matched;
}

bool AllPositionsBlank(const std::string& a, const std::string& b, const std::string& c) {
  return RTrim(a).empty() && RTrim(b).empty() && RTrim(c).empty();
}

}  // namespace

bool MeetsMinimumBoxes(const PlayerSeasonStats& line) { return MinimumBoxesMet(line); }
bool MeetsMinimumBoxes(const CareerStatSums& sums) { return MinimumBoxesMet(sums); }

const char* PlayerRecordCategoryName(int n) {
  if (n < 1 || n > LastCategory) return "";
  const char* name = Categories()[static_cast<std::size_t>(n)].Name;
  return name != nullptr ? name : "";
}

int RecordBookGames(int year) { return std::max(10, static_cast<int>(EraValue(Era.EraGamesPerSeason, 1, year))); }

void DisplayPlayerRecords() {
  EncyclopediaState& e = Encyclopedia;
  BusyPointerScope busy;
  // 1-2.
  StartBuilding();
  const int set = League.CurrentStatSet;
  // 3-4.
  ResetLeaderLists();
  const bool filterOn = EncyclopediaSearchFilterOn();
  // 5-6.
  const std::string path = EncyclopediaFilePath("");
  if (!path.empty()) {
    RecordFile file(path, PlayerRecordLength);
    if (!file.IsOpen()) {
      ShowMessage("The encyclopedia's player file could not be read" + WhyNotRead(path) + ":\n" + path, "Encyclopedia");
      e.MatchesLabelRed = false;
      e.MatchesLabel.clear();
      return;
    }
    const int64_t groups = EncyclopediaGroupCount(file.LengthBytes());
    const bool shortcut = !filterOn && groups >= RecordBookMinorShortcut;
    for (int64_t n = 1; n <= groups; ++n) {
      EncyclopediaGroup g;
      ReadEncyclopediaGroup(file, n, g);
      if (Trim(g.Id.FullName).empty() || g.Id.TeamNumber == 0) continue;
      if (AllPositionsBlank(g.Id.OffensePosition, g.Id.DefensePosition, g.Id.SpecialTeamsPosition)) continue;
      if (g.Real.SeasonYearOffset < 68 || g.Real.SeasonYearOffset > 250) continue;
      const int year = g.Real.SeasonYearOffset + 1850;
      const int games = RecordBookGames(year);
      const PlayerSeasonStats& s = set == RealStatSet ? g.Real : g.Replay;
      if (s.Games == 0) continue;
      if (shortcut && IsMinorLine(s)) continue;
      if (filterOn && !SeasonPassesFilter(g, s, year)) continue;
      WalkCategories(s, games, set == RealStatSet,
                     EntryTexts{PadField(g.Id.FullName, 20) + " ", PadField(g.Ratings.TeamAbbreviation, 3), std::to_string(year)});
    }
  }
  // 7.
  const char* headings[] = {"Offense", "Defense", "Special"};
  for (int i = 0; i < 3; ++i) PrepareGrid(i, headings[i]);
  ShowLists(e.RecordGrid[0], 1, 100);
  ShowLists(e.RecordGrid[1], 101, 150);
  ShowLists(e.RecordGrid[2], 151, LastCategory);
  FinishBuilding();
}

void DisplayCareerLeaders() {
  EncyclopediaState& e = Encyclopedia;
  EncyclopediaSearch& f = e.Search;
  // 1.
  if (!LoadCareerData()) return;
  // 2.
  BusyPointerScope busy;
  const int pass = e.CareerPass;
  const bool perTeam = e.CareerFileKind == "ABBREV";
  // 3.
  StartBuilding();
  const int set = League.CurrentStatSet;
  // 4.
  ResetLeaderLists();
  const bool filterOn = EncyclopediaSearchFilterOn();
  // 5.
  const std::vector<CareerRecord>& careers = Careers.CareerRecords[pass];
  const int count = std::min<int>(Careers.CareerRecordCount[pass], static_cast<int>(careers.size()));
  const bool shortcut = !filterOn && count >= RecordBookMinorShortcut;
  for (int i = 1; i <= count; ++i) {
    const CareerRecord& r = careers[static_cast<std::size_t>(i - 1)];
    if (Trim(r.FullName).empty()) continue;
    if (AllPositionsBlank(r.OffensePosition, r.DefensePosition, r.SpecialTeamsPosition)) continue;
    if (perTeam) {
      const std::string team = UCase(Trim(r.TeamAbbreviation));
      bool matched = false;
      for (int k = 1; k <= 6; ++k) {
        const std::string box = UCase(Trim(f.AbbrevText[k]));
        if (!box.empty() && box == team) matched = true;
      }
      if (!matched) continue;
    }
    const CareerStatSums& s = r.Sums[set];
    if (s.Games == 0) continue;
    if (shortcut && IsMinorLine(s)) continue;
    if (filterOn && (!MinimumBoxesMet(s) || !NameBoxMatches(r.FullName, r.ShortName) ||
                     !PositionBoxesMatch(r.OffensePosition, r.DefensePosition, r.SpecialTeamsPosition)))
      continue;
    WalkCategories(s, 10, set == RealStatSet, EntryTexts{PadField(r.FullName, 20) + " ", "", ""});
  }
  // 6.
  PrepareGrid(6, "Career Leaders");
  if (!Trim(f.AbbrevText[1]).empty()) e.RecordGrid[6].SetText(0, 2, f.AbbrevText[1]);
  ShowLists(e.RecordGrid[6], 1, LastCategory);
  // 7.
  FinishBuilding();
}

}  // namespace gv
