// The Players tab's season view: one row per kept season of the player file.
#include <algorithm>
#include <array>

#include "history/EncyclopediaCareers.h"
#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaGrids.h"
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

double Box(const std::string& text) { return Val(text); }
std::string Whole(long long v) { return std::to_string(v); }
std::string Tenths(double v) { return Format(v, "#0.0"); }
// A ratio in tenths, "0.0" when the count below it is under 1.
std::string TenthsOf(double num, double den, double guard) { return guard < 1 ? "0.0" : Tenths(num / den); }
std::string TenPlus(long long v) { return v > 10 ? "10+" : Whole(v); }

template <class Line>
long long SeasonPoints(const Line& s) {
  return 6LL * (s.RushTouchdowns + s.ReceivingTouchdowns + s.InterceptionTouchdowns + s.FumbleTouchdowns +
              s.KickReturnTouchdowns + s.PuntReturnTouchdowns) +
         3 * s.FieldGoalsMade + s.ExtraPointsMade + 2 * s.Safeties + 2 * s.TwoPointConversions;
}

template <class Line>
long long SeasonTouchdowns(const Line& s) {
  return 0LL + s.RushTouchdowns + s.ReceivingTouchdowns + s.InterceptionTouchdowns + s.FumbleTouchdowns +
         s.KickReturnTouchdowns + s.PuntReturnTouchdowns;
}

std::string Upper(const std::string& s) { return UCase(RTrim(s)); }

bool PositionBoxMatches(const std::string& box, const std::string& code) {
  if (Trim(box).empty()) return true;
  return UCase(RTrim(box)) == UCase(RTrim(code));
}

bool PassesSearchFilter(const EncyclopediaGroup& g, const PlayerSeasonStats& s) {
  const EncyclopediaSearch& f = Encyclopedia.Search;
  const auto& m = f.Minimums;
  const auto over = [&](EncyclopediaMinimum box, double stat) { return Box(m[box]) > stat; };
  const auto overGiven = [&](EncyclopediaMinimum box, double stat) {
    return !Trim(m[box]).empty() && Box(m[box]) > stat;
  };
  if (over(MinRushAtt, s.RushAttempts) || over(MinReceptions, s.Receptions) || over(MinPassAtt, s.PassAttempts) ||
      over(MinInts, s.Interceptions) || over(MinPuntRet, s.PuntReturns) || over(MinKickRet, s.KickReturns) ||
      over(MinTackles, s.Tackles) || over(MinSacks, s.Sacks) || over(MinPunts, s.Punts) ||
      over(MinFumbles, s.Fumbles) || over(MinPoints, SeasonPoints(s)) || overGiven(MinRushYds, s.RushYards) ||
      overGiven(MinRecYds, s.ReceivingYards) || overGiven(MinPassYds, s.PassYards) ||
      over(MinFg, s.FieldGoalsMade))
    return false;
  if (g.Ratings.OverallDefense < Box(m[MinDefRating])) return false;
  if (g.Ratings.RunBlocking + g.Ratings.PassBlocking < 2 * Box(m[MinBlocking])) return false;
  const int year = g.Season();
  const double first = Box(f.FirstYearText), last = Box(f.LastYearText);
  if (first != 0 && year < first) return false;
  if (last != 0 && year > last) return false;
  const std::string name = UCase(Trim(f.NameText));
  if (!name.empty() && Upper(g.Id.FullName).rfind(name, 0) != 0 && Upper(g.Id.ShortName).rfind(name, 0) != 0)
    return false;
  if (!PositionBoxMatches(f.PoText, g.Id.OffensePosition) || !PositionBoxMatches(f.PdText, g.Id.DefensePosition) ||
      !PositionBoxMatches(f.PsText, g.Id.SpecialTeamsPosition))
    return false;
  bool anyTeam = false, teamMatched = false;
  for (int i = 1; i <= 6; ++i) {
    const std::string box = UCase(Trim(f.AbbrevText[i]));
    if (box.empty()) continue;
    anyTeam = true;
    if (box == UCase(Trim(g.Ratings.TeamAbbreviation))) teamMatched = true;
  }
  return !anyTeam || teamMatched;
}

}  // namespace

int EncyclopediaOverallDefense(const PlayerRatings& r) {
  double p = r.PassDefense;
  if (p < 0.45 * r.PassRush) p = 0.45 * r.PassRush;
  int rating = static_cast<int>(Int(0.85 * r.RunDefense + p + 0.5));
  if (rating < r.RunDefense) rating = r.RunDefense;
  if (rating < r.PassDefense) rating = r.PassDefense;
  return rating;
}

namespace {

// Whether a line (a season's or a career's sums) has figures for the report; the rating
// reports read the season's ratings and have no career form.
template <class Line>
bool LineQualifies(const std::string& report, const Line& s, const std::string& defensePosition,
                   const std::string& offensePosition, const PlayerRatings* r) {
  const EncyclopediaSearch& f = Encyclopedia.Search;
  if (report == "RUSHING") return s.RushAttempts != 0;
  if (report == "RECEIVING") return s.Receptions != 0;
  if (report == "RUSHING & RECEIVING") return s.RushAttempts != 0 || s.Receptions != 0;
  if (report == "PASSING") return s.PassAttempts != 0;
  if (report == "KICK RETURNS") return s.KickReturns != 0;
  if (report == "PUNT RETURNS") return s.PuntReturns != 0;
  if (report == "PUNTING") return s.Punts != 0;
  if (report == "KICKING") return s.FieldGoalsAttempted != 0 || s.ExtraPointsAttempted != 0;
  if (report == "INTERCEPTIONS") return s.Interceptions != 0;
  if (report == "SCORING")
    return s.RushTouchdowns != 0 || s.ReceivingTouchdowns != 0 || s.InterceptionTouchdowns != 0 ||
           s.FumbleTouchdowns != 0 || s.KickReturnTouchdowns != 0 || s.PuntReturnTouchdowns != 0 ||
           s.ExtraPointsMade != 0 || s.FieldGoalsMade != 0 || s.TwoPointConversions != 0 || s.Safeties != 0;
  if (report == "DEFENSIVE STATISTICS") {
    const bool play = s.Interceptions != 0 || s.Sacks != 0 || s.Tackles != 0 || s.PassesDeflected != 0 || s.Hurries != 0;
    if (!play && s.FumblesRecovered == 0) return false;
    return !(Trim(defensePosition).empty() && !play);
  }
  if (r == nullptr) return report != "DEFENSIVE RATING" && report != "BLOCKING RATING";
  if (report == "DEFENSIVE RATING")
    return !Trim(defensePosition).empty() && !(Box(f.Minimums[MinDefRating]) > r->OverallDefense);
  if (report == "BLOCKING RATING")
    return !Trim(offensePosition).empty() && !(2 * Box(f.Minimums[MinBlocking]) > r->RunBlocking + r->PassBlocking);
  return true;
}

}  // namespace

bool QualifiesForReport(const std::string& report, const PlayerSeasonStats& s, const PlayerIdentity& id,
                        const PlayerRatings& r) {
  return LineQualifies(report, s, id.DefensePosition, id.OffensePosition, &r);
}

bool CareerQualifiesForReport(const std::string& report, const CareerStatSums& sums, const CareerRecord& career) {
  return LineQualifies(report, sums, career.DefensePosition, career.OffensePosition, nullptr);
}

namespace {

// The report's cells for a line; the rating reports read and rewrite the season's ratings.
template <class Line>
std::vector<std::string> LineReportCells(const std::string& report, const Line& s, PlayerRatings* ratings) {
  std::vector<std::string> c;
  const auto rushing = [&] {
    c.push_back(Whole(s.RushAttempts));
    c.push_back(Whole(s.RushYards));
    c.push_back(TenthsOf(s.RushYards, s.RushAttempts, s.RushAttempts));
    c.push_back(Whole(s.RushLong));
    c.push_back(Whole(s.RushTouchdowns));
  };
  const auto receiving = [&] {
    c.push_back(Whole(s.Receptions));
    c.push_back(Whole(s.Drops));
    c.push_back(Whole(s.ReceivingYards));
    c.push_back(TenthsOf(s.ReceivingYards, s.Receptions, s.Receptions));
    c.push_back(Whole(s.ReceivingLong));
    c.push_back(Whole(s.ReceivingTouchdowns));
  };
  if (report == "RUSHING") {
    rushing();
  } else if (report == "RECEIVING") {
    receiving();
  } else if (report == "RUSHING & RECEIVING") {
    rushing();
    receiving();
    c.push_back(Whole(static_cast<long long>(s.ReceivingYards) + s.RushYards));
  } else if (report == "PASSING") {
    const double a = s.PassAttempts, cmp = s.PassCompletions;
    const int order = ProgramSettings.PassingColumnOrder;
    if (order == 0) {
      c.push_back(Whole(s.PassCompletions));
      c.push_back(Whole(s.PassAttempts));
    } else if (order == 1) {
      c.push_back(Whole(s.PassAttempts));
      c.push_back(Whole(s.PassCompletions));
    } else {
      c.push_back("");
      c.push_back("");
    }
    c.push_back(TenthsOf(100 * cmp, a, a));
    c.push_back(Whole(s.PassYards));
    c.push_back(TenthsOf(s.PassYards, a, cmp));
    c.push_back(TenthsOf(s.PassYards, cmp, cmp));
    c.push_back(Whole(s.PassTouchdowns));
    c.push_back(TenthsOf(100.0 * s.PassTouchdowns, a, a));
    c.push_back(Whole(s.PassInterceptions));
    c.push_back(TenthsOf(100.0 * s.PassInterceptions, a, a));
    c.push_back(Whole(s.TimesSacked));
    c.push_back(Tenths(PasserRatingOfLine(a, cmp, s.PassYards, s.PassTouchdowns, s.PassInterceptions, false)));
  } else if (report == "PUNT RETURNS") {
    c = {Whole(s.PuntReturns), Whole(s.FairCatches), Whole(s.PuntReturnYards),
         TenthsOf(s.PuntReturnYards, s.PuntReturns, s.PuntReturns), Whole(s.PuntReturnLong),
         Whole(s.PuntReturnTouchdowns)};
  } else if (report == "KICK RETURNS") {
    c = {Whole(s.KickReturns), Whole(s.KickReturnYards), TenthsOf(s.KickReturnYards, s.KickReturns, s.KickReturns),
         Whole(s.KickReturnLong), Whole(s.KickReturnTouchdowns)};
  } else if (report == "INTERCEPTIONS") {
    c = {Whole(s.Interceptions), Whole(s.InterceptionYards),
         TenthsOf(s.InterceptionYards, s.Interceptions, s.Interceptions), Whole(s.InterceptionLong),
         Whole(s.InterceptionTouchdowns)};
  } else if (report == "PUNTING") {
    c = {Whole(s.Punts),          Whole(s.PuntYards),    Whole(s.PuntLong),
         TenthsOf(s.PuntYards, s.Punts, s.Punts),       Whole(s.PuntTouchbacks),
         Whole(s.PuntsInside20),  Whole(s.PuntsBlocked), Whole(s.PuntReturnsAllowed),
         Whole(s.PuntReturnYardsAllowed),
         TenthsOf(static_cast<double>(s.PuntYards) - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks, s.Punts,
                  s.Punts)};
  } else if (report == "KICKING") {
    c = {Whole(3 * s.FieldGoalsMade + s.ExtraPointsMade),
         Whole(s.FieldGoalsAttempted),
         Whole(s.FieldGoalsMade),
         TenthsOf(100.0 * s.FieldGoalsMade, s.FieldGoalsAttempted, s.FieldGoalsAttempted),
         Whole(s.ExtraPointsAttempted),
         Whole(s.ExtraPointsMade),
         TenthsOf(100.0 * s.ExtraPointsMade, s.ExtraPointsAttempted, s.ExtraPointsAttempted),
         Whole(s.FieldGoalLong),
         Whole(s.FieldGoalsAttempted40s),
         Whole(s.FieldGoalsMade40s),
         TenthsOf(100.0 * s.FieldGoalsMade40s, s.FieldGoalsAttempted40s, s.FieldGoalsAttempted40s),
         Whole(s.FieldGoalsAttempted50Plus),
         Whole(s.FieldGoalsMade50Plus),
         TenthsOf(100.0 * s.FieldGoalsMade50Plus, s.FieldGoalsAttempted50Plus, s.FieldGoalsAttempted50Plus)};
  } else if (report == "SCORING") {
    c = {Whole(SeasonPoints(s)),         Whole(s.FieldGoalsMade),      Whole(s.ExtraPointsMade),
         Whole(s.TwoPointConversions),   Whole(SeasonTouchdowns(s)),   Whole(s.RushTouchdowns),
         Whole(s.ReceivingTouchdowns),   Whole(s.InterceptionTouchdowns), Whole(s.PuntReturnTouchdowns),
         Whole(s.KickReturnTouchdowns),  Whole(s.FumbleTouchdowns),    Whole(s.Safeties)};
  } else if (report == "DEFENSIVE STATISTICS") {
    c = {Whole(s.Tackles),    Whole(s.Sacks), Whole(s.SackYards),
         Whole(s.Stuffs),     Whole(s.StuffYards),              Whole(s.PassesDeflected),
         Whole(s.Hurries),    Whole(s.ForcedFumbles),           Whole(s.FumblesRecovered)};
  } else if (ratings == nullptr) {
    // The rating reports have no career form.
  } else if (report == "DEFENSIVE RATING") {
    PlayerRatings& r = *ratings;
    const int total = EncyclopediaOverallDefense(r);
    r.OverallDefense = static_cast<uint8_t>(std::clamp(total, 0, 255));
    c = {TenPlus(r.OverallDefense), TenPlus(r.RunDefense), TenPlus(r.PassDefense), TenPlus(r.PassRush)};
  } else if (report == "BLOCKING RATING") {
    const PlayerRatings& r = *ratings;
    const int sum = r.PassBlocking + r.RunBlocking;
    const std::string total = sum > 20 ? std::string("10+") : sum % 2 == 0 ? Whole(sum / 2) : Whole(sum / 2) + ".5";
    c = {total, TenPlus(r.RunBlocking), TenPlus(r.PassBlocking)};
  }
  return c;
}

}  // namespace

std::vector<std::string> PlayerSeasonReportCells(const std::string& report, const PlayerSeasonStats& s,
                                                 PlayerRatings& r) {
  return LineReportCells(report, s, &r);
}

std::vector<std::string> CareerReportCells(const std::string& report, const CareerStatSums& sums) {
  return LineReportCells(report, sums, nullptr);
}

void RemoveRepeatedGridRow(GridData& g, int r) {
  for (int earlier = 1; earlier < r; ++earlier) {
    bool same = true;
    for (int c = 1; c < g.Cols() && same; ++c) same = g.Text(earlier, c) == g.Text(r, c);
    if (same) {
      g.RemoveRow(r);
      return;
    }
  }
}

void DisplayPlayerSingleSeason() {
  EncyclopediaState& e = Encyclopedia;
  EncyclopediaSearch& f = e.Search;
  const std::string report = e.EncyclopediaReportName;
  int set = std::clamp(f.ZlistIndex + 1, 1, 2);
  League.CurrentStatSet = set;
  e.EncyclopediaMatchCount = 0;
  e.EncyclopediaMatchRecords.clear();
  e.LeaguePlayerIds.clear();
  for (auto& v : e.LeaguePlayerStats) v.clear();
  e.LeaguePlayerRatings.clear();
  e.NewsPlayerTraits.clear();
  e.PlayerTeamAbbreviations.clear();
  e.MatchesFromPlayerSearch = false;

  const std::string path = EncyclopediaFilePath("");
  e.EncyclopediaRecordTotal = 0;
  if (!path.empty()) {
    RecordFile file(path, PlayerRecordLength);
    if (!file.IsOpen()) {
      ShowMessage("The encyclopedia's player file could not be read" + WhyNotRead(path) + ":\n" + path, "Encyclopedia");
      return;
    }
    e.EncyclopediaRecordTotal = EncyclopediaGroupCount(file.LengthBytes());
    for (int64_t n = 1; n <= e.EncyclopediaRecordTotal; ++n) {
      EncyclopediaGroup g;
      ReadEncyclopediaGroup(file, n, g);
      const PlayerIdentity stored = g.Id;
      EncyclopediaNameCorrection(g);
      if (Trim(g.Id.OffensePosition).empty() && Trim(g.Id.DefensePosition).empty() &&
          Trim(g.Id.SpecialTeamsPosition).empty())
        continue;
      const PlayerSeasonStats& s = set == 1 ? g.Real : g.Replay;
      if (!QualifiesForReport(report, s, g.Id, g.Ratings)) continue;
      if (e.EncyclopediaFilterGiven == 1 && !PassesSearchFilter(g, s)) continue;
      if (e.EncyclopediaMatchCount >= EncyclopediaSeasonLimit) {
        e.EncyclopediaMatchCount = 0;
        e.EncyclopediaMatchRecords.clear();
        e.LeaguePlayerIds.clear();
        for (auto& v : e.LeaguePlayerStats) v.clear();
        e.LeaguePlayerRatings.clear();
        e.NewsPlayerTraits.clear();
        e.PlayerTeamAbbreviations.clear();
        e.MatchesLabel = " Over 10,000 Records Found! ";
        e.MatchesLabelRed = false;
        ShowMessage("Over 10,000 Records Found!\n\nPlease Refine Your Search.", "Over 10,000 Records Found!");
        return;
      }
      ++e.EncyclopediaMatchCount;
      e.EncyclopediaMatchRecords.push_back(n);
      e.LeaguePlayerIds.push_back(stored);
      e.LeaguePlayerStats[0].push_back(g.Real);
      e.LeaguePlayerStats[1].push_back(g.Replay);
      e.LeaguePlayerRatings.push_back(g.Ratings);
      e.NewsPlayerTraits.push_back(g.Traits);
      e.PlayerTeamAbbreviations.push_back(" " + PadField(g.Ratings.TeamAbbreviation, 3));
    }
  }

  GridData& grid = e.Grid;
  grid.SetColWidth(0, 0);
  if (!f.ComboSearch) grid.SetRows(1);
  // "Delete Found Records" may act only while every row shown comes from this search.
  const bool onlyThisSearch = grid.Rows() == 1;
  grid.SetText(0, 2, EncyclopediaReportText(f.ReportIndex));
  static const std::array<const char*, 6> fumbleReports = {"RUSHING & RECEIVING", "PASSING", "RUSHING",
                                                           "RECEIVING", "PUNT RETURNS", "KICK RETURNS"};
  const bool fumbles = f.FumbleCheck && std::find(fumbleReports.begin(), fumbleReports.end(), report) != fumbleReports.end();
  for (int k = 1; k <= e.EncyclopediaMatchCount; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    const PlayerIdentity& id = e.LeaguePlayerIds[i];
    const int r = grid.Rows();
    grid.SetRows(r + 1);
    grid.SetText(r, 0, Whole(r));
    grid.SetText(r, 1, Whole(e.LeaguePlayerStats[0][i].SeasonYearOffset + 1850));
    grid.SetText(r, 2, PadField(id.FullName, 20));
    grid.SetText(r, 3, e.PlayerTeamAbbreviations[i]);
    int base = 3;
    if (f.PositionColumn > 0) ++base;
    if (f.AgeColumn > 0) ++base;
    if (f.PositionColumn > 0) {
      std::string pos;
      for (const std::string* code : {&id.OffensePosition, &id.DefensePosition, &id.SpecialTeamsPosition}) {
        const std::string t = Trim(*code);
        if (t.empty()) continue;
        pos += (pos.empty() ? "" : " ") + t;
      }
      grid.SetText(r, f.PositionColumn, pos);
    }
    if (f.AgeColumn > 0) grid.SetText(r, f.AgeColumn, Whole(id.Age));
    set = std::max(1, f.ZlistIndex + 1);
    League.CurrentStatSet = set;
    const PlayerSeasonStats& s = e.LeaguePlayerStats[static_cast<std::size_t>(std::min(set, 2) - 1)][i];
    const std::vector<std::string> cells = PlayerSeasonReportCells(report, s, e.LeaguePlayerRatings[i]);
    for (std::size_t c = 0; c < cells.size(); ++c)
      if (base + 1 + static_cast<int>(c) < grid.Cols()) grid.SetText(r, base + 1 + static_cast<int>(c), cells[c]);
    if (fumbles && f.FumbleColumn > 0) grid.SetText(r, f.FumbleColumn, Whole(s.Fumbles));
    const int durability = e.NewsPlayerTraits[i].Durability;
    if (f.DurabilityCheck && f.DurabilityColumn > 0 && durability >= 1 && durability <= 10)
      grid.SetText(r, f.DurabilityColumn, Whole(durability));
    if (f.ComboSearch) RemoveRepeatedGridRow(grid, r);
  }
  e.MatchesFromPlayerSearch = onlyThisSearch;
}

}  // namespace gv
