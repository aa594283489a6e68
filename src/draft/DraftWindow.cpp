// The draft window's pool grid: which pool players a view lists, their keys, sorts and lines.
#include "draft/DraftWindow.h"

#include <algorithm>
#include <utility>

#include "draft/DraftEligibility.h"
#include "draft/DraftSettings.h"
#include "league/EraTable.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

// The one state of the window, shared by the routines below. The control routines store a choice
// or a text here, and SortAgents reads them back and replaces the list, the grid and the labels.
DraftWindowState DraftWindow;

namespace {

// A season year is stored as its distance from 1850, so an offset of 154 reads as 2004.
constexpr int SeasonYearBase = 1850;
constexpr int LargestPoolSalary = 32000;
constexpr double PasserRatingFactor = 16.666;
constexpr double LeastEraYardsPerCompletion = 9;
constexpr int DraftOpeningScreen = 5;

const char* const RouteRangeCodes[] = {"S", "SM", "SML", "SMLB", "SMLB+"};

int SeasonYear(int k) { return AgentPool.AgentSeasonStats[RealStatSet][k].SeasonYearOffset + SeasonYearBase; }

// Real-season line, identity, ratings, traits and usage of pool player k.
const PlayerSeasonStats& Real(int k) { return AgentPool.AgentSeasonStats[RealStatSet][k]; }
const PlayerIdentity& Id(int k) { return AgentPool.AgentIdentities[k]; }
const PlayerRatings& Rat(int k) { return AgentPool.AgentRatings[k]; }

// N(w, p): a number in a picture, right-aligned in w.
std::string N(int w, double x, const char* picture) { return RightJustify(Format(x, picture), w); }
std::string Digits(long long n) { return std::to_string(n); }
// Keeps to four characters: 7 gives "   7", 10 gives "  10" and 11 or more gives " 10+".
std::string R4(int x) { return x > 10 ? " 10+" : RightJustify(Digits(x), 4); }
std::string Rec3(int x) {
  if (x < 10) return RightJustify(Digits(x), 3);
  return x == 10 ? " 10" : "10+";
}
// The number takes w characters and the trend mark always two more, blank when the trend is
// neither 'c' nor 'e', so the columns that follow stay in line.
std::string D(int k, int w) {
  const PlayerTraits& t = AgentPool.AgentTraits[k];
  std::string mark = "  ";
  if (t.DurabilityTrend == 'c') mark = "- ";
  else if (t.DurabilityTrend == 'e') mark = "+ ";
  return RightJustify(Digits(t.Durability), w) + mark;
}
// A zero divisor gives 0, so a player without attempts shows zeros instead of a division error.
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

std::string SpecialTeamsText(int k) {
  const std::string code = Trim(Id(k).SpecialTeamsPosition);
  const int coverage = AgentPool.AgentUsage[k].CoverageRating;
  if (coverage == 0) return code;
  return Trim(code + " ST" + Digits(coverage));
}

// Codes are compared whole, so a combined code must be named in each view it belongs to: "C-G" is
// listed under both 5 and 6. View 21 has no case and takes every player.
bool InView(int v, int k) {
  const std::string off = Trim(Id(k).OffensePosition);
  const std::string def = Trim(Id(k).DefensePosition);
  const std::string st = SpecialTeamsText(k);
  switch (v) {
    case 1: return IsOneOf(off, {"QB", "QB-RB", "QB-WR"});
    case 2: return IsOneOf(off, {"RB", "QB-RB", "RB-WR", "HB"});
    case 3: return IsOneOf(off, {"WR", "TE-WR", "RB-WR"});
    case 4: return IsOneOf(off, {"TE", "TE-WR", "HB"});
    case 5: return IsOneOf(off, {"C", "C-G", "C-T", "OL"});
    case 6: return IsOneOf(off, {"G", "C-G", "G-T", "OL"});
    case 7: return IsOneOf(off, {"T", "G-T", "C-T", "OL"});
    case 8: return IsOneOf(def, {"DT", "DL"});
    case 9: return IsOneOf(def, {"DE", "DL", "DE-LB"});
    case 10: return IsOneOf(def, {"ILB", "LB", "LB-S"});
    case 11: return IsOneOf(def, {"OLB", "LB", "DE-LB", "LB-S"});
    case 12: return IsOneOf(def, {"CB", "DB"});
    case 13: return IsOneOf(def, {"S", "DB", "LB-S"});
    case 14: return IsOneOf(st, {"KR", "RET", "ALL"});
    case 15: return IsOneOf(st, {"PR", "RET", "ALL"});
    case 16: return IsOneOf(st, {"K", "K-P", "ALL"});
    case 17: return IsOneOf(st, {"P", "K-P", "ALL"});
    case 18: return Id(k).LongSnapper == 1;
    case 19: return Id(k).Holder == 1;
    case 20: return AgentPool.AgentUsage[k].CoverageRating != 0;
    default: return true;
  }
}

// Whether two available pool entries are the same player entered twice.
bool SamePoolPlayer(int i, int k) {
  // Both entries must still be available. An entry that SortAgents has marked gone therefore never
  // counts as a duplicate again.
  const PlayerIdentity& a = Id(i);
  const PlayerIdentity& b = Id(k);
  if (a.TeamNumber != AvailableAgentTeam || b.TeamNumber != AvailableAgentTeam) return false;
  const PlayerSeasonStats& x = Real(i);
  const PlayerSeasonStats& y = Real(k);
  return a.FullName == b.FullName && a.Age == b.Age && a.OffensePosition == b.OffensePosition &&
         a.DefensePosition == b.DefensePosition && a.SpecialTeamsPosition == b.SpecialTeamsPosition &&
         x.Games == y.Games && x.Tackles == y.Tackles && x.RushAttempts == y.RushAttempts &&
         x.Receptions == y.Receptions;
}

// Overall defense is rebuilt from its parts on every build, so a stored value does not survive.
// With run 6, pass 4 and rush 10 it is 5.1 + 4.5 + 0.5 = 10.1, cut to 10. It is never less than
// the run or the pass rating before it is stored.
void RepairDerivedValues(int k) {
  PlayerRatings& r = AgentPool.AgentRatings[k];
  PlayerIdentity& id = AgentPool.AgentIdentities[k];
  long long overall = Int(0.85 * r.RunDefense + std::max<double>(r.PassDefense, 0.45 * r.PassRush) + 0.5);
  overall = std::max<long long>({overall, r.RunDefense, r.PassDefense});
  r.OverallDefense = ToByte(overall);
  // Runs after the overall value is stored, because it has to clear that value as well for a
  // player with no defensive position.
  if (Trim(id.DefensePosition).empty()) {
    r.RunDefense = r.PassDefense = r.PassRush = r.OverallDefense = 0;
    id.RunDefenseBase = 0;
  }
  PlayerSeasonStats& real = AgentPool.AgentSeasonStats[RealStatSet][k];
  // An offset of 0 means that no year is held; the player then gets the year before EditionYear.
  // Left at 0 he would read as 1850, and any first-year limit would drop him.
  if (real.SeasonYearOffset == 0) real.SeasonYearOffset = static_cast<uint8_t>(EditionYear - 1851);
}

// An empty filter lets everyone through. Only the value is trimmed here, so the caller must trim
// the filter first.
bool PrefixNoCase(const std::string& filter, const std::string& value) {
  return filter.empty() || StartsWithNoCase(Trim(value), filter);
}

// The year of a year box, 0 when it holds none from 1920 to 2100.
int YearBound(const std::string& text) {
  // Anything out of range counts as no limit, so a half-typed "19" does not empty the grid.
  const double v = Val(text);
  return v >= 1920 && v <= 2100 ? static_cast<int>(v) : 0;
}

// All tests must pass, and the cheapest way out is the first failure. Both year limits are
// inclusive: 1980 and 1985 keep the seasons 1980 to 1985.
bool PassesFilters(int k) {
  DraftWindowState& W = DraftWindow;
  if (!DraftEligible(Id(k), Real(k))) return false;
  // The trimmed texts are written back into their boxes; that is no new change of the filter.
  W.OriginalTeamText = Trim(W.OriginalTeamText);
  if (!PrefixNoCase(W.OriginalTeamText, Rat(k).OriginalTeam)) return false;
  W.CollegeText = Trim(W.CollegeText);
  if (!PrefixNoCase(W.CollegeText, AgentPool.AgentUsage[k].College)) return false;
  const int year = SeasonYear(k);
  const int first = YearBound(W.FirstYearText);
  if (first != 0 && first > year) return false;
  const int last = YearBound(W.LastYearText);
  if (last != 0 && last < year) return false;
  W.SearchText = Trim(W.SearchText);
  // The search text must begin the full name; text from the middle of a name finds nobody.
  return PrefixNoCase(W.SearchText, Id(k).FullName);
}

bool Contains(const std::vector<int>& list, int k) { return std::find(list.begin(), list.end(), k) != list.end(); }

// Sorts the rows in place, and a key other than 1 to 4 leaves them in pool order. Equal rows do
// not keep their pool order: ratings A 5, B 5, C 3 end as B, A, C. Another sorting method could
// therefore change the order of ties.
void SortPoolList(std::vector<PoolListRow>& rows, int sortKey) {
  const std::size_t n = rows.size();
  auto swapRows = [&rows](std::size_t i, std::size_t j) { std::swap(rows[i], rows[j]); };
  switch (sortKey) {
    case 1:
      // Ascending by plain string comparison, so capitals sort before small letters. The inner
      // loop runs from the end down to i, which keeps the unsigned index from passing below zero.
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = n; j-- > i;)
          if (rows[i].Name > rows[j].Name) swapRows(i, j);
      break;
    case 2:
    case 3:
      // Highest first. The inner loop must start at 0, not at i + 1: the first pass brings the
      // lowest value to the front, and each later pass inserts row i among the rows before it.
      // Keys 5, 9, 3 become 3, 9, 5, then 9, 3, 5, then 9, 5, 3.
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
          const long long a = sortKey == 2 ? rows[j].Key : rows[j].Salary;
          const long long b = sortKey == 2 ? rows[i].Key : rows[i].Salary;
          if (a < b) swapRows(i, j);
        }
      break;
    case 4:
      // The same loops with the comparison turned round, so the youngest come first.
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
          if (rows[i].Age < rows[j].Age) swapRows(i, j);
      break;
    default:
      break;
  }
}

// The per-row repairs of the grid build, in the pool table.
void RepairListedPlayer(int k) {
  PlayerIdentity& id = AgentPool.AgentIdentities[k];
  PlayerTraits& traits = AgentPool.AgentTraits[k];
  PlayerRatings& ratings = AgentPool.AgentRatings[k];
  const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition);
  const std::string st = Trim(id.SpecialTeamsPosition);
  // Changing trend 'c' to 'd' takes away the "- " mark that D would print, but only for players
  // with no other kind of position. That is why this must run before the grid line is made.
  const bool pureQuarterback = Left(off, 2) == "QB" && def.empty() && st.empty();
  const bool pureKicker = (Left(st, 1) == "P" || Left(st, 1) == "K") && off.empty() && def.empty();
  if (traits.DurabilityTrend == 'c' && (pureQuarterback || pureKicker)) traits.DurabilityTrend = 'd';
  if (UCase(Trim(ratings.OriginalTeam)) == "XX") ratings.OriginalTeam.clear();
  if (Trim(ratings.OriginalTeam) == "GB") {
    // Names are matched exactly after trimming the player's own. With an empty list no "GB" code
    // is touched.
    const std::vector<std::string>& names = DraftWindow.BlankedGreenBayNames;
    if (std::find(names.begin(), names.end(), Trim(id.FullName)) != names.end()) ratings.OriginalTeam.clear();
  }
}

}  // namespace

// The place in this list plus 1 is the view number that InView, PoolViewKey, PoolViewHeading and
// PoolViewColumns switch on. A view moved or added here must be moved or added in all of them, and
// PoolViewCount must agree.
const std::vector<std::string>& PoolViewNames() {
  static const std::vector<std::string> names = {
      "Quarterbacks",      "Running Backs",  "Wide Receivers",     "Tight Ends",          "Centers",
      "Guards",            "Tackles",        "Defensive Tackles",  "Defensive Ends",      "Inside Linebackers",
      "Outside Linebackers", "Cornerbacks",  "Safeties",           "Kick Returners",      "Punt Returners",
      "Kickers",           "Punters",        "Long Snappers",      "Holders",             "Special Teams",
      "All Players"};
  return names;
}

// The place plus 1 is the sort key of SortPoolList.
const std::vector<std::string>& PoolSortNames() {
  static const std::vector<std::string> names = {"Alphabetical", "Rating", "Salary", "Age"};
  return names;
}

// For 20 of 30 passes, 250 yards, 2 touchdowns and 1 interception the parts are 1.833, 1.333,
// 1.542 and 1.333. Their sum 6.042 times 16.666 is 100.69, shown as 100.7. No part exceeds 2.375,
// so the most possible is 158.3.
double PoolPasserRating(const PlayerSeasonStats& s) {
  const double A = s.PassAttempts;
  if (A == 0) return 0;
  // This part has no lower limit: below 30 percent completions it is negative and lowers the sum.
  // The last line keeps the result from falling under 0.
  const double a = std::min(2.375, (100.0 * s.PassCompletions / A - 30) / 20);
  const double b = std::min(2.375, 20.0 * s.PassTouchdowns / A);
  const double c = std::max(0.0, 2.375 - 25.0 * s.PassInterceptions / A);
  const double d = std::clamp((s.PassYards / A - 3) * 0.25, 0.0, 2.375);
  const double rating = static_cast<double>(Int((a + b + c + d) * PasserRatingFactor * 10 + 0.5)) / 10;
  return std::max(0.0, rating);
}

// Rates the yards per catch against the era, then adjusts by position and long gain. A "WR" in
// view 3 with 50 catches, 800 yards, a long of 60, 6 touchdowns and e = 12 has g = (800 - 30) / 50
// = 15.4 and q = 1.28. That gives 4, and no later step changes it.
int PoolRouteIndex(const PlayerSeasonStats& s, const std::string& offenseCode, int view, double e) {
  // Keeps the divisor of q well above zero and stops a low era figure from inflating the ratio.
  e = std::max(e, LeastEraYardsPerCompletion);
  const double rec = s.Receptions;
  const double L = s.ReceivingLong;
  const double td = s.ReceivingTouchdowns;
  // View 3 takes half of the longest catch off the yards, so one long play counts for less in the
  // average.
  const double g = rec == 0 ? 0 : (view == 3 ? (s.ReceivingYards - L / 2) / rec : s.ReceivingYards / rec);
  const double q = g / e;
  // The touchdown rate counts only from 10 catches on; below that it is 0 and cannot lift the
  // index.
  const double t = rec > 9 ? td / rec : 0;
  const std::string& P = offenseCode;
  int R = 1;
  if (q >= 1.2) {
    R = 4;
    if ((q >= 1.3 && t > 0.1 && L > 49) || (q >= 1.4 && t > 0.05 && L > 49)) R = 5;
  } else if (q >= 1) {
    R = 3;
    if (q >= 1.05 && t > 0.05 && td > 4 && L > 49) R = 4;
  } else if (q >= 0.8) {
    R = 2;
  }
  if (P == "RB" || P == "QB-RB") {
    // The limits tighten in turn as the catches get fewer. A back with 8 catches and q = 1.3
    // starts at 4, drops to 3 and then to 2.
    if (R > 3 && (rec < 40 || q < 1)) R = 3;
    if (R >= 2 && rec < 10) R = 2;
    if (R >= 1 && rec < 5) R = 1;
  } else if ((P == "WR" || P == "TE-WR") && R < 2) {
    R = 2;
  }
  // Goes by the ending, so "RB-WR" and "QB-WR", which the branches above pass by, are raised here
  // too.
  if (EndsWith(P, "WR") && R < 3 && (q > 0.85 || L > 29)) R = 3;
  if (view == 3) {
    if (IsOneOf(P, {"RB", "HB", "RB-WR"})) {
      // The added 0.1 keeps the division valid when there are no catches.
      if (s.YardsAfterCatch / (rec + 0.1) > 10 && R > 3) R = 3;
    } else if (IsOneOf(P, {"TE", "WR", "TE-WR"})) {
      if (R < 3) R = 3;
      if (EndsWith(P, "WR") && R < 4 && g > 1.1 * e && L > 39) R = 4;
    }
  }
  // These limits come last so that a short longest catch overrides every raise above. A "WR" with
  // no catches in view 3 goes from 1 to 2 to 3 and is brought back to 2 here.
  if (L < 35 && q < 1.2 && R > 3) R = 3;
  if (L < 25 && q < 1.1 && R > 2) R = 2;
  if (L < 50 && R > 4) R = 4;
  // PoolViewColumns uses the result minus 1 as an index into the five route codes, so it must stay
  // within 1 to 5.
  return std::clamp(R, 1, 5);
}

// Larger is better in every view. The fixed additions put regular players ahead of those with few
// tries, whatever the averages.
long long PoolViewKey(int v, int k) {
  const PlayerSeasonStats& s = Real(k);
  const PlayerRatings& r = Rat(k);
  switch (v) {
    // A rating gives at most 190 here, so the 200 places anyone with more than 200 attempts above
    // everyone else. A regular rated 95 gets 114 + 200 = 314.
    case 1: return RoundEven(PoolPasserRating(s) * 1.2) + (s.PassAttempts > 200 ? 200 : 0);
    case 2: return s.RushYards;
    case 3:
    case 4: return s.Receptions;
    case 5:
    case 6:
    case 7: return r.RunBlocking + r.PassBlocking;
    case 8: case 9: case 10: case 11: case 12: case 13: return r.OverallDefense;
    // The extra 1 avoids a division by zero and also holds down tiny samples: one return for 60
    // yards counts 30, while 30 returns for 750 yards count 24 + 110 = 134.
    case 14: return RoundEven(s.KickReturnYards / (s.KickReturns + 1.0)) + (s.KickReturns > 16 ? 110 : 0);
    case 15: return RoundEven(s.PuntReturnYards / (s.PuntReturns + 1.0)) + (s.PuntReturns > 16 ? 110 : 0);
    case 16:
      // One goal from one try counts 50, while 25 from 30 count 81 + 200 = 281.
      return RoundEven(s.FieldGoalsMade / (s.FieldGoalsAttempted + 1.0) * 100) + (s.FieldGoalsAttempted > 20 ? 200 : 0);
    case 18:
    case 19: return s.Games;
    case 20: return AgentPool.AgentUsage[k].CoverageRating;
    // View 17 and view 21 both come here; a player without punts gets 0.
    default: return RoundEven(s.PuntYards / (s.Punts + 1.0)) + (s.Punts > 30 ? 110 : 0);
  }
}

// The headings are spaced by hand to stand over the fields of PoolViewColumns. A width changed in
// one must be changed in the other.
std::string PoolViewHeading(int v) {
  switch (v) {
    case 1: return "Att   C%  Int%  TD% Y/C  SK%  Rate  F  Dur   ";
    case 2: return "Att  Yds  Ave Lg TD    Rec  No  Yds   Bk   F Dur";
    case 3: return " Rec  Route  No  Yds  Ave Lg TD     Run     F Dur";
    case 4: return " Rec  Route  No  Yds  Ave Lg TD     Run    Bk F Dur";
    case 5: case 6: case 7: return "       Run  Pass  Dur";
    case 8: case 9: case 10: case 11: case 12: case 13: return "      Tot  Run Pass Rush   Int Sacks   Dur";
    case 14: return "       No Yards Lg TD  Ave  F     Dur";
    case 15: return "       No  Fc Yards Lg TD  Ave  F     Dur";
    case 16: return "       FGA  FG%  Lg XPA  XP%     Dur";
    case 17: return "       No Bk Lg Gross   Net    Dur ";
    default: return Space(21) + "    Dur";
  }
}

// Builds fixed-width text, not separate cells, so every field must keep its width even when its
// value is zero.
std::string PoolViewColumns(int v, int k) {
  const PlayerSeasonStats& s = Real(k);
  const PlayerRatings& r = Rat(k);
  const PlayerIdentity& id = Id(k);
  std::string o;
  switch (v) {
    case 1: {
      const double A = s.PassAttempts;
      o += N(3, A, "##0");
      o += N(5, Ratio(100.0 * s.PassCompletions, A), "##0.0");
      o += N(5, Ratio(100.0 * s.PassInterceptions, A), "##0.0");
      o += N(5, Ratio(100.0 * s.PassTouchdowns, A), "##0.0");
      o += N(5, Ratio(s.PassYards, s.PassCompletions), "##0.0");
      o += N(5, Ratio(s.TimesSacked, A) * 100, "##0.0");
      o += N(6, PoolPasserRating(s), "##0.0");
      o += " " + N(2, s.Fumbles, "#0") + "  " + D(k, 2) + "   ";
      return o;
    }
    case 2:
      o += N(3, s.RushAttempts, "##0") + N(5, s.RushYards, "###0") + N(5, Ratio(s.RushYards, s.RushAttempts), "#0.0");
      o += N(3, s.RushLong, "#0") + N(3, s.RushTouchdowns, "#0") + "   " + Rec3(r.ReceivingRating) + " ";
      o += N(4, s.Receptions, "##0") + N(5, Ratio(s.ReceivingYards, s.Receptions), "#0.0") + "    ";
      o += r.RunBlocking <= 10 ? Digits(r.RunBlocking) : "10+";
      o += "  " + N(2, s.Fumbles, "#0") + " " + D(k, 2);
      return o;
    case 3:
    case 4: {
      // The era figure is that of the player's own season, so receivers of different decades are
      // each measured against their own time.
      const double e = EraValue(Era.EraYardsPerCompletion, 1, SeasonYear(k));
      const int route = PoolRouteIndex(s, Trim(id.OffensePosition), v, e);
      o += " " + Rec3(r.ReceivingRating) + "  " + RightJustify(RouteRangeCodes[route - 1], 5) + " ";
      o += N(3, s.Receptions, "##0") + N(5, s.ReceivingYards, "###0") + N(5, Ratio(s.ReceivingYards, s.Receptions), "#0.0");
      o += N(3, s.ReceivingLong, "#0") + N(3, s.ReceivingTouchdowns, "#0") + " ";
      o += N(4, s.RushAttempts, "##0") + N(5, Ratio(s.RushYards, s.RushAttempts), "#0.0");
      if (v == 3) o += "  " + N(2, s.Fumbles, "#0") + " " + D(k, 2);
      else o += "  " + Str(static_cast<long long>(r.RunBlocking)) + N(2, s.Fumbles, "#0") + " " + D(k, 2);
      return o;
    }
    case 5: case 6: case 7:
      return PadField(id.OffensePosition, 5) + " " + R4(r.RunBlocking) + "  " + R4(r.PassBlocking) + "  " + D(k, 2);
    case 8: case 9: case 10: case 11: case 12: case 13:
      o += PadField(id.DefensePosition, 5) + R4(r.OverallDefense) + R4(r.RunDefense) + " " + R4(r.PassDefense) + " ";
      o += R4(r.PassRush) + "   " + N(3, s.Interceptions, "#0") + "   " + N(3, s.Sacks, "#0") + "   " + D(k, 3);
      return o;
    case 14:
      o += PadField(id.SpecialTeamsPosition, 5) + N(4, s.KickReturns, "##0") + N(5, s.KickReturnYards, "###0");
      o += N(4, s.KickReturnLong, "##0") + N(2, s.KickReturnTouchdowns, "0");
      o += N(6, Ratio(s.KickReturnYards, s.KickReturns), "##0.0") + " " + N(2, s.Fumbles, "#0") + " " + "   " + D(k, 3);
      return o;
    case 15:
      o += PadField(id.SpecialTeamsPosition, 5) + N(4, s.PuntReturns, "##0") + N(4, s.FairCatches, "#0");
      o += N(5, s.PuntReturnYards, "###0") + N(4, s.PuntReturnLong, "##0") + N(2, s.PuntReturnTouchdowns, "0");
      o += N(6, Ratio(s.PuntReturnYards, s.PuntReturns), "##0.0") + " " + N(2, s.Fumbles, "#0") + " " + "   " + D(k, 3);
      return o;
    case 16:
      o += PadField(id.SpecialTeamsPosition, 5) + N(4, s.FieldGoalsAttempted, "##0");
      o += N(6, Ratio(100.0 * s.FieldGoalsMade, s.FieldGoalsAttempted), "##0.0") + N(4, s.FieldGoalLong, "##0");
      o += N(4, s.ExtraPointsAttempted, "##0") + N(6, Ratio(100.0 * s.ExtraPointsMade, s.ExtraPointsAttempted), "##0.0");
      o += "   " + D(k, 3);
      return o;
    case 17: {
      // Net takes off the return yards and 20 yards for each touchback. With 40 punts, 1700 yards,
      // 300 returned and 5 touchbacks it is 1300 / 40 = 32.5.
      const double net = Ratio(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks, s.Punts);
      o += PadField(id.SpecialTeamsPosition, 5) + N(4, s.Punts, "##0") + N(2, s.PuntsBlocked, "0") + " ";
      o += N(3, s.PuntLong, "#0") + N(5, Ratio(s.PuntYards, s.Punts), "##0.0") + " " + N(6, net, "##0.0") + " ";
      o += "   " + D(k, 3);
      return o;
    }
    default: {
      // Views 18 to 21 show the positions in place of statistics. Without a coverage rating, four
      // blanks hold its place.
      const int coverage = AgentPool.AgentUsage[k].CoverageRating;
      o += PadField(id.OffensePosition, 5) + " " + PadField(id.DefensePosition, 5) + " ";
      o += PadField(id.SpecialTeamsPosition, 5) + "   " + (coverage != 0 ? "ST-" + Digits(coverage) : Space(4));
      o += D(k, 3);
      return o;
    }
  }
}

std::string PoolGridLine(int v, int k) {
  const PlayerIdentity& id = Id(k);
  std::string marks = id.Holder == 1 ? "H" : "";
  if (id.LongSnapper == 1) marks += "LS";
  std::string line = PadField(Left(id.FullName, 17), 17) + " " + PadField(Rat(k).OriginalTeam, 3) + "   ";
  line += RightJustify(Digits(id.Age), 2) + " " + PadField(marks, 4);
  line += PoolViewColumns(v, k);
  // A pool number beyond the salary table shows 0, so a line can be made before any grid build has
  // sized the table.
  const long long salary = DraftWindow.PoolSalaryValues.Size() >= k ? DraftWindow.PoolSalaryValues[k] : 0;
  line += "  " + PadField(AgentPool.AgentUsage[k].College, 30) + " " + RightJustify(Format(static_cast<double>(salary), "###,###,##0"), 11);
  return line;
}

// Goes through the pool once to repair, filter and collect, then sorts the rows and writes the
// grid from them. It also changes the pool tables themselves, so it is more than a redraw.
void SortAgents() {
  if (Session.DraftFormLoading == 1) return;
  BusyPointerScope hourglass;
  DraftWindowState& W = DraftWindow;
  const int count = LeagueTables.AgentCount;
  // Bounds the loop by the identity table as well as by the count, so a count that is too high
  // cannot run past the table.
  const int poolSize = std::min(count, AgentPool.AgentIdentities.Size());
  const int v = std::clamp(static_cast<int>(DraftFields::PoolPositionFilter()) + 1, 1, PoolViewCount);
  W.PoolList.clear();
  W.PoolRowCount = 0;
  W.PoolRowAgents.Resize(poolSize);
  if (W.PoolSalaryValues.Size() != poolSize) W.PoolSalaryValues.Resize(poolSize);
  // Under Combo Search the matches of the last build are kept and those of the new filter are
  // added: "Smith" followed by "Jones" lists both. The copy must be taken before ComboMatches is
  // cleared.
  if (W.ComboSearchCheck) W.ComboKeptMatches = W.ComboMatches;
  else W.ComboKeptMatches.clear();
  W.ComboMatches.clear();

  for (int k = 1; k <= poolSize; ++k) {
    // Each player is compared with all those before him, close to 500,000 pairs for 999 players,
    // which is why large pools skip this. Player 1 has nobody before him.
    if (count < DuplicateCheckLimit && k >= 2) {
      bool duplicate = false;
      for (int i = 1; i < k && !duplicate; ++i) {
        if (!SamePoolPlayer(i, k)) continue;
        AgentPool.AgentIdentities[i].TeamNumber = GoneAgentTeam;
        duplicate = true;
      }
      if (duplicate) continue;
    }
    // Must come before the filters and the key, which read the season year and the defense rating
    // it sets.
    RepairDerivedValues(k);
    // A kept match skips PassesFilters altogether, the eligibility test included.
    if (!Contains(W.ComboKeptMatches, k) && !PassesFilters(k)) continue;
    PlayerIdentity& id = AgentPool.AgentIdentities[k];
    if (id.TeamNumber == AvailableAgentTeam) {
      // A salary outside 0 to 32000 is set to 0 in the pool table itself, not just in the display.
      if (id.Salary > LargestPoolSalary || id.Salary < 0) id.Salary = 0;
      // SalaryCopy is used as it stands, while Salary is multiplied by 1000: 750 shows as 750,000.
      W.PoolSalaryValues[k] = LeagueRules.SalaryValue == 1 ? AgentPool.AgentUsage[k].SalaryCopy
                                                            : static_cast<long long>(id.Salary) * 1000;
      // A player with no position at all is left out of every view, "All Players" too, and is not
      // remembered as a match.
      if (RTrim(id.OffensePosition).empty() && RTrim(id.DefensePosition).empty() &&
          RTrim(id.SpecialTeamsPosition).empty())
        continue;
      if (InView(v, k)) W.PoolList.push_back({PoolViewKey(v, k), RTrim(id.FullName), W.PoolSalaryValues[k], id.Age, k});
    }
    // Reached even when the player is not in the current view, so the matches can hold more
    // players than the grid shows.
    W.ComboMatches.push_back(k);
  }
  SortPoolList(W.PoolList, W.PoolSortKey);
  W.PoolRowCount = static_cast<int>(W.PoolList.size());

  GridData& g = W.Grid;
  // Starts from a fresh grid whose row 0 is the heading. The first added line is therefore row 1,
  // in step with PoolRowAgents.
  g = GridData(1, 1);
  g.FixedRows = 1;
  g.FixedCols = 0;
  g.BackColorFixed = W.GridHeaderBack;
  g.ForeColorFixed = W.GridHeaderFore;
  for (int r = 1; r <= W.PoolRowCount; ++r) {
    const int k = W.PoolList[static_cast<std::size_t>(r - 1)].Index;
    W.PoolRowAgents[r] = k;
    // Must precede PoolGridLine, which prints the trend mark and the team code that this may
    // change.
    RepairListedPlayer(k);
    g.AddItem(PoolGridLine(v, k));
  }
  const std::string& viewName = PoolViewNames()[static_cast<std::size_t>(v - 1)];
  g.SetText(0, 0, PadField(Left(viewName, 18), 18) + "     Age  " + "   " + PoolViewHeading(v) +
                      "   College                        " + "     Salary");
  W.AvailableLabel = Digits(W.PoolRowCount) + " " + viewName + " available";
  // The chosen player stays chosen on his new row; one no longer listed is no choice at all,
  // so neither a highlight nor his name stays behind.
  g.Row = 0;
  if (const int chosen = DraftRun.SelectedPlayerSlot; chosen > 0) {
    for (int r = 1; r <= W.PoolRowCount && g.Row == 0; ++r)
      if (W.PoolRowAgents[r] == chosen) g.Row = r;
    if (g.Row == 0) {
      DraftRun.SelectedPlayerSlot = 0;
      W.PlayerFrameCaption.clear();
      W.PositionLabel.clear();
    }
  }
  // Counted at the very end, so a call turned away while the form is loading does not count.
  ++W.GridBuilds;
}

// ---- The pool grid's controls ----

void DraftChooseView(int listIndex) {
  if (listIndex < 0 || listIndex >= PoolViewCount) return;
  // A new view starts the search afresh; otherwise Combo Search would carry the old matches over
  // into it.
  DraftWindow.ComboMatches.clear();
  DraftWindow.ComboKeptMatches.clear();
  DraftFields::PoolPositionFilter() = static_cast<uint8_t>(listIndex);
  SortAgents();
}

void DraftChooseSort(int listIndex) {
  if (listIndex < 0 || listIndex >= PoolSortCount) return;
  DraftWindow.ComboMatches.clear();
  DraftWindow.ComboKeptMatches.clear();
  DraftWindow.PoolSortKey = listIndex + 1;
  SortAgents();
}

void DraftFilterChanged(PoolFilter box, const std::string& text) {
  DraftWindowState& W = DraftWindow;
  switch (box) {
    case PoolFilter::Search: W.SearchText = text; break;
    case PoolFilter::RealTeam: W.OriginalTeamText = text; break;
    case PoolFilter::College: W.CollegeText = text; break;
    case PoolFilter::FirstYear: W.FirstYearText = text; break;
    case PoolFilter::LastYear: W.LastYearText = text; break;
  }
  // The text is stored in either case. Under Combo Search it takes effect at the next build, for
  // example from DraftRefresh.
  if (!W.ComboSearchCheck) SortAgents();
}

// Without Combo Search each of the five calls rebuilds the grid, and the last build sees all boxes
// empty. With it no build is made, and the grid stays as it was until the next one.
void DraftClearFilter() {
  DraftFilterChanged(PoolFilter::Search, "");
  DraftFilterChanged(PoolFilter::College, "");
  DraftFilterChanged(PoolFilter::RealTeam, "");
  DraftFilterChanged(PoolFilter::FirstYear, "");
  DraftFilterChanged(PoolFilter::LastYear, "");
}

void DraftRefresh() { SortAgents(); }

// Only records the tick; the grid is not rebuilt until something else asks for it.
void DraftComboSearchClick(bool checked) { DraftWindow.ComboSearchCheck = checked; }

void DraftOpeningCheckClick(bool checked) {
  DraftWindow.OpeningCheck = checked;
  // Settings are saved only when the value really changes. Unticking resets the opening screen
  // only if it is this one, so another choice is left alone.
  if (checked && ProgramSettings.OpeningScreen != DraftOpeningScreen) {
    ProgramSettings.OpeningScreen = DraftOpeningScreen;
    SaveProgramSettings();
  } else if (!checked && ProgramSettings.OpeningScreen == DraftOpeningScreen) {
    ProgramSettings.OpeningScreen = 0;
    SaveProgramSettings();
  }
}

void DraftSetEligibility() {
  OpenWindowByName("FbDraftEligibility");
  // PassesFilters asks DraftEligible about the players, so the list has to be built again.
  SortAgents();
}

}  // namespace gv
