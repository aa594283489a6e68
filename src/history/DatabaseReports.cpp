/*
 * A table of report definitions turns a gathered player into one row of text cells for the
 * database window. BuildDefinitions pairs each report's headings with three plain functions: one
 * says whether the player is listed, an optional one tests a minimum, and one builds the cells.
 * FindDatabaseReport picks a definition by key, and DatabaseReportHeadings and DatabaseReportCells
 * apply the passing column order to both sides alike. Headings and cells are matched by position
 * alone, so a column must be added at the same place in both. The rest derives rating figures from
 * the real season, the era tables and the league state, and the 2017 coverage correction writes
 * into the player's gathered record.
 */
#include "history/DatabaseReports.h"

#include <algorithm>
#include <cmath>

#include "league/EraTable.h"
#include "history/CorrectionTables.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "roster/RosterTabs.h"

namespace gv {

namespace {

using Cells = std::vector<std::string>;
using View = DatabasePlayerView;

std::string N(long long n) { return std::to_string(n); }

// a / b in the pattern, 0 (in the pattern) when the guard holds.
std::string Ratio(double a, double b, bool guard, const char* pattern) { return Format(guard ? 0.0 : a / b, pattern); }
// Scales by 100.0 before dividing, so 3 of 4 gives 75.0; a true guard skips the division in Ratio
// and formats 0.
std::string Percent(double a, double b, bool guard) { return Ratio(100.0 * a, b, guard, "##0.0"); }

// Touchdown passes are left out, because these are the touchdowns the player scored himself.
// Points, the SCORING cells and that report's listing test share this sum.
int TouchdownsScored(const PlayerSeasonStats& s) {
  return s.RushTouchdowns + s.ReceivingTouchdowns + s.InterceptionTouchdowns + s.FumbleTouchdowns +
         s.KickReturnTouchdowns + s.PuntReturnTouchdowns;
}

// Two field goals, three extra points and one touchdown give 6 + 3 + 6 = 15.
int Points(const PlayerSeasonStats& s) {
  return 3 * s.FieldGoalsMade + s.ExtraPointsMade + 2 * s.TwoPointConversions + 2 * s.Safeties + 6 * TouchdownsScored(s);
}

// ---- Qualifiers ----

double PassingPerGame(int year) { return year <= 1975 ? 10 : year <= 1977 ? 12 : 14; }

// The bar moves with the games: 16 games at 6.25 a game ask for 100. With 0 games the bar is 0, so
// even a count of 0 qualifies.
bool Qualifies(const View& v, double count, double perGame) {
  return count >= static_cast<double>(DatabaseQualifierGames(v)) * perGame;
}

// ---- Statistics reports: the cells ----

Cells RushingCells(View& v) {
  const auto& s = v.Line;
  // Ratio takes doubles, so the whole-number yards and attempts are not cut by integer division.
  return {N(s.RushAttempts), N(s.RushYards), Ratio(s.RushYards, s.RushAttempts, s.RushAttempts < 1, "#0.0"),
          N(s.RushLong), N(s.RushTouchdowns)};
}

// EXPANDED RUSHING lists players without a carry too, so here the guard on the average really is
// reached.
Cells ExpandedRushingCells(View& v) {
  const auto& s = v.Line;
  return {N(s.RushAttempts),   N(s.RushYards), Ratio(s.RushYards, s.RushAttempts, s.RushAttempts < 1, "#0.0"),
          N(s.Rushes10Plus),   N(s.RushFirstDowns), N(s.RushLong), N(s.RushTouchdowns)};
}

Cells ReceivingCells(View& v) {
  const auto& s = v.Line;
  return {N(s.Receptions), N(s.Drops), N(s.ReceivingYards),
          Ratio(s.ReceivingYards, s.Receptions, s.Receptions == 0, "##0.0"), N(s.ReceivingLong),
          N(s.ReceivingTouchdowns)};
}

// Targets, yards after catch, 25+ catches and first downs are woven in between the plain receiving
// columns, so this list cannot be built by appending to ReceivingCells.
Cells ExpandedReceivingCells(View& v) {
  const auto& s = v.Line;
  return {N(s.Receptions),       N(s.Drops),          N(s.ReceivingTargets),
          N(s.YardsAfterCatch),  N(s.ReceivingYards), Ratio(s.ReceivingYards, s.Receptions, s.Receptions == 0, "##0.0"),
          N(s.Receptions25Plus), N(s.ReceivingFirstDowns), N(s.ReceivingLong),
          N(s.ReceivingTouchdowns)};
}

Cells RushingAndReceivingCells(View& v) {
  const auto& s = v.Line;
  return {N(s.RushAttempts),
          N(s.RushYards),
          Ratio(s.RushYards, s.RushAttempts, s.RushAttempts < 1, "##0.0"),
          N(s.RushLong),
          N(s.RushTouchdowns),
          N(s.Receptions),
          N(s.Drops),
          N(s.ReceivingYards),
          Ratio(s.ReceivingYards, s.Receptions, s.Receptions == 0, "##0.0"),
          N(s.ReceivingLong),
          N(s.ReceivingTouchdowns),
          N(s.RushYards + s.ReceivingYards)};
}

// Gives 12 cells, or 15 when expanded. The three extra ones go in between the yard averages and
// the interceptions, where expandedPassingHeadings has them.
Cells PassingCells(View& v, bool expanded) {
  const auto& s = v.Line;
  const double a = s.PassAttempts, c = s.PassCompletions;
  // Completions stand before attempts here whatever the setting says; DatabaseReportCells changes
  // them round afterwards, so the order must not be switched here as well.
  Cells cells = {N(s.PassCompletions), N(s.PassAttempts), Percent(c, a, a < 1), N(s.PassYards),
                 Ratio(s.PassYards, a, c < 1, "#0.0"), Ratio(s.PassYards, c, c < 1, "#0.0")};
  if (expanded) {
    cells.push_back(N(s.PassLong));
    cells.push_back(N(s.BadPasses));
    cells.push_back(N(s.Passes25Plus));
  }
  // The formula follows the player's team and not the chosen statistics set, so "Real" and
  // "Replay" lines of one player are rated the same way.
  const double rating = DatabasePasserRating(s, DatabaseCollegePasser(v.Id));
  for (const std::string& cell : {N(s.PassInterceptions), Percent(s.PassInterceptions, a, a < 1), N(s.PassTouchdowns),
                                  Percent(s.PassTouchdowns, a, a < 1), N(s.TimesSacked), Format(rating, "##0.0")})
    cells.push_back(cell);
  return cells;
}

Cells KickReturnCells(View& v) {
  const auto& s = v.Line;
  return {N(s.KickReturns), N(s.KickReturnYards),
          Ratio(s.KickReturnYards, s.KickReturns, s.KickReturns == 0, "##0.0"), N(s.KickReturnLong),
          N(s.KickReturnTouchdowns)};
}

// Fair catches have their own cell and do not enter the average, which divides by returns only.
Cells PuntReturnCells(View& v) {
  const auto& s = v.Line;
  return {N(s.PuntReturns),   N(s.FairCatches), N(s.PuntReturnYards),
          Ratio(s.PuntReturnYards, s.PuntReturns, s.PuntReturns < 1, "##0.0"),
          N(s.PuntReturnLong), N(s.PuntReturnTouchdowns)};
}

Cells InterceptionCells(View& v) {
  const auto& s = v.Line;
  return {N(s.Interceptions), N(s.InterceptionYards),
          Ratio(s.InterceptionYards, s.Interceptions, s.Interceptions == 0, "##0.0"), N(s.InterceptionLong),
          N(s.InterceptionTouchdowns)};
}

Cells PuntingCells(View& v) {
  const auto& s = v.Line;
  // Net yards take off the return yards and 20 for each touchback: 10 punts for 450 yards with 60
  // returned and 2 touchbacks leave 450 - 60 - 40 = 350, shown as 35.0 a punt.
  const double net = static_cast<double>(s.PuntYards) - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks;
  return {N(s.Punts),
          N(s.PuntYards),
          N(s.PuntLong),
          Ratio(s.PuntYards, s.Punts, s.Punts == 0, "##0.0"),
          N(s.PuntTouchbacks),
          N(s.PuntsInside20),
          N(s.PuntsBlocked),
          N(s.PuntReturnsAllowed),
          N(s.PuntReturnYardsAllowed),
          Ratio(net, s.Punts, s.Punts == 0, "#0.0")};
}

Cells KickingCells(View& v) {
  const auto& s = v.Line;
  // Only kicked points count here, unlike Points, which adds touchdowns, conversions and safeties.
  return {N(3 * s.FieldGoalsMade + s.ExtraPointsMade),
          N(s.FieldGoalsMade),
          N(s.FieldGoalsAttempted),
          Percent(s.FieldGoalsMade, s.FieldGoalsAttempted, s.FieldGoalsAttempted == 0),
          N(s.ExtraPointsMade),
          N(s.ExtraPointsAttempted),
          Percent(s.ExtraPointsMade, s.ExtraPointsAttempted, s.ExtraPointsAttempted == 0),
          N(s.FieldGoalLong),
          N(s.FieldGoalsMade40s),
          N(s.FieldGoalsAttempted40s),
          Percent(s.FieldGoalsMade40s, s.FieldGoalsAttempted40s, s.FieldGoalsAttempted40s == 0),
          N(s.FieldGoalsMade50Plus),
          N(s.FieldGoalsAttempted50Plus),
          Percent(s.FieldGoalsMade50Plus, s.FieldGoalsAttempted50Plus, s.FieldGoalsAttempted50Plus == 0)};
}

Cells ScoringCells(View& v) {
  const auto& s = v.Line;
  return {N(Points(s)),          N(s.FieldGoalsMade),        N(s.ExtraPointsMade),      N(s.TwoPointConversions),
          N(TouchdownsScored(s)), N(s.RushTouchdowns),       N(s.ReceivingTouchdowns),  N(s.InterceptionTouchdowns),
          N(s.PuntReturnTouchdowns), N(s.KickReturnTouchdowns), N(s.FumbleTouchdowns), N(s.Safeties)};
}

// The first five cells repeat InterceptionCells in the same order, so a change to one usually
// belongs in the other.
Cells DefensiveStatisticsCells(View& v) {
  const auto& s = v.Line;
  return {N(s.Interceptions),
          N(s.InterceptionYards),
          Ratio(s.InterceptionYards, s.Interceptions, s.Interceptions == 0, "##0.0"),
          N(s.InterceptionLong),
          N(s.InterceptionTouchdowns),
          N(s.Tackles),
          N(s.Sacks),
          N(s.SackYards),
          N(s.Hurries),
          N(s.Stuffs),
          N(s.StuffYards),
          N(s.PassesDeflected),
          N(s.ForcedFumbles),
          N(s.FumblesRecovered)};
}

Cells SackCells(View& v) { return {N(v.Line.Sacks)}; }
Cells TackleCells(View& v) { return {N(v.Line.Tackles), N(v.Line.Sacks), N(v.Line.Stuffs)}; }

// The counts of the league's season exist only there: under "Real" their cells stay empty.
Cells ExpandedDefenseCells(View& v) {
  const auto& s = v.Line;
  const bool league = v.StatSet == 2;
  const auto& t = v.Traits;
  // The text is built before this blanks it, so the percentages below still need their zero guards
  // under "Real". Blanking and not dropping a cell keeps the later columns under their headings.
  const auto only = [league](const std::string& text) { return league ? text : std::string(); };
  return {only(N(t.PlaysOnDefense[0])),
          N(s.Tackles),
          N(s.Sacks),
          N(s.SackYards),
          N(s.Stuffs),
          N(s.StuffYards),
          N(s.PassesDeflected),
          N(s.Hurries),
          N(s.ForcedFumbles),
          N(s.FumblesRecovered),
          only(N(t.MissedTackles[0])),
          only(N(t.Blitzes[0])),
          only(Percent(t.Blitzes[0], t.PlaysOnDefense[0], t.PlaysOnDefense[0] == 0)),
          only(N(t.DefenseCountB[0])),
          only(N(t.DefenseCountC[0])),
          only(Percent(t.DefenseCountC[0], t.DefenseCountB[0], t.DefenseCountB[0] == 0))};
}

Cells BlockingStatisticsCells(View& v) {
  // These counts are shown for the replay set only; the blank cells keep one entry for each
  // heading.
  if (v.StatSet != 2) return {"", "", ""};
  return {N(v.Extra.BigHoles), N(v.Extra.SacksAllowed), N(v.Extra.BadRuns)};
}

Cells PenaltyCells(View& v) {
  if (v.StatSet != 2) return {"", ""};
  return {N(v.Extra.Penalties), N(v.Extra.PenaltyYards)};
}

// ---- Ratings and biography reports ----

std::string PenaltyLong(const PlayerIdentity& id) { return "   " + Left(id.PenaltyLetter, 1); }
// One leading blank in place of three, for the narrower penalty column of SKILL RATINGS.
std::string PenaltyShort(const PlayerIdentity& id) { return " " + Left(id.PenaltyLetter, 1); }

Cells DefensiveRatingCells(View& v) {
  const auto& r = v.Ratings;
  return {TenPlus(r.OverallDefense), TenPlus(r.RunDefense), TenPlus(r.PassDefense), N(r.PassRush),
          PenaltyLong(v.Id),         DurabilityText(v.Traits)};
}

Cells BlockingRatingCells(View& v) {
  const auto& r = v.Ratings;
  Cells cells = {TenPlus(BlockingAverage(r)), TenPlus(r.RunBlocking), TenPlus(r.PassBlocking), PenaltyLong(v.Id),
                 DurabilityText(v.Traits)};
  // Blanks the total, run, pass and penalty cells and leaves durability. The cells are emptied,
  // not removed, so durability stays in the fifth column.
  if (LeagueRules.HideRealStats == 1)
    for (int k = 0; k < 4; ++k) cells[static_cast<std::size_t>(k)].clear();
  return cells;
}

std::string RouteCode(int range) {
  // The clamp keeps the index within entries 1 to 5 of the code table, whatever range is passed.
  const std::string& code = StartupTables.RouteRangeCodes[std::clamp(range, 1, 5)];
  return " " + code;
}

Cells SkillRatingsCells(View& v) {
  // Reads the real season and not Line, so the season figures of this report are the same under
  // either statistics set.
  const auto& s = v.Real;
  // Computed once for the row; five of the cells below read from it.
  const SkillFigures f = ComputeSkillFigures(v.Id, s, v.Ratings);
  return {N(s.RushAttempts),
          Ratio(s.RushYards, s.RushAttempts, s.RushAttempts < 1, "#0.0"),
          "   " + Left(v.Id.RushingStyle, 1),
          N(v.Traits.ShortYardage),
          N(v.Traits.Breakaway),
          Format(f.RushKey, "#0.0"),
          f.Workload > 0 ? Format(f.Workload, "#.0") : std::string(),
          N(s.Receptions),
          Ratio(s.ReceivingYards, s.Receptions, s.Receptions == 0, "#0.0"),
          TenPlus(v.Ratings.ReceivingRating),
          RouteCode(f.RouteRange),
          Format(f.AfterCatch, "#0"),
          Format(f.DoubleCoverage, "#0"),
          DurabilityText(v.Traits),
          PenaltyShort(v.Id)};
}

Cells RosterInfoCells(View& v) {
  const auto& r = v.Ratings;
  // This call can write a corrected coverage rating into the player's record, which is why the
  // cell functions take a view that is not const.
  const std::string special = SpecialTeamsText(v);
  // The two empty cells are spacers and stand under the two empty headings of ROSTER INFO.
  return {N(v.Line.Games),
          PadField(v.Id.OffensePosition, 5),
          PadField(v.Id.DefensePosition, 5),
          special,
          "",
          TenPlus(r.OverallDefense),
          N(r.RunDefense),
          N(r.PassDefense),
          N(r.PassRush),
          "",
          TenPlus(r.ReceivingRating),
          TenPlus(BlockingAverage(r)),
          TenPlus(r.RunBlocking),
          TenPlus(r.PassBlocking),
          DurabilityText(v.Traits),
          PenaltyLong(v.Id)};
}

Cells BioInfoCells(View& v) {
  const auto& u = v.Usage;
  // Height is joined as feet and inches, so 6 and 2 read "6-2".
  return {N(u.HeightFeet) + "-" + N(u.HeightInches), N(u.Weight), " " + PadField(v.Ratings.OriginalTeam, 3),
          PadField(u.College, 30)};
}

// ---- The table ----

std::vector<DatabaseReportDefinition> BuildDefinitions() {
  using D = DatabaseReportDefinition;
  // The definitions hold plain function pointers, so the lambdas below must capture nothing. A
  // test that needs outside data has to reach it through the view or a global.
  std::vector<D> d;
  // Entry 1 is the qualifier by games; from entry 2 on the bar is a fixed count in steps of 50: k
  // = 2 asks for 50 carries, k = 3 for 100.
  const auto rushingMin = [](const View& v, int k) {
    return k == 1 ? Qualifies(v, v.Line.RushAttempts, 6.25) : v.Line.RushAttempts >= 50 * (k - 1);
  };
  // Over 16 games the qualifier asks for 1.875 * 16 = 30 catches. The fixed entries rise by 10, so
  // k = 4 asks for 30 as well.
  const auto receivingMin = [](const View& v, int k) {
    return k == 1 ? Qualifies(v, v.Line.Receptions, 1.875) : v.Line.Receptions >= 10 * (k - 1);
  };
  // The attempts per game depend on the real season's year even when replay statistics are tested.
  // A 1976 season over 14 games needs 12 * 14 = 168 attempts.
  const auto passingMin = [](const View& v, int k) {
    return k == 1 ? Qualifies(v, v.Line.PassAttempts, PassingPerGame(DatabaseSeasonYear(v.Real)))
                  : v.Line.PassAttempts >= 50 * (k - 1);
  };
  // Used by reports that show a row for every gathered player, even one with nothing but zeros or
  // blanks.
  const auto always = [](const View&) { return true; };
  // Must match the cells of PassingCells one for one. DatabaseReportCells evens out the count, but
  // it cannot notice a shifted column.
  const std::vector<std::string> passingHeadings = {" Cmp", "    Att", "   C%", " Yds", "Yd/A", "Yd/C",
                                                    "    Int", "  Int%", "  TD", " TD%", " Sack", "Rate"};
  const std::vector<std::string> expandedPassingHeadings = {" Cmp",    " Att",   "   C%", " Yds",  "Yd/A",
                                                            "Yd/C",    "Long",   "  Bad", "   25+", "    Int",
                                                            "  Int%",  "  TD",   " TD%",  " Sack", "Rate"};

  // More than 999 attempts keep a player out of this list, while EXPANDED RUSHING, which has no
  // such test, still shows him.
  d.push_back(D{"RUSHING", {"   Att", "  Yds", "  Avg", "Long", "  TD"}, false, 0,
                [](const View& v) { return v.Line.RushAttempts != 0 && v.Line.RushAttempts <= 999; }, rushingMin,
                RushingCells});
  d.push_back(D{"RECEIVING", {"  Rec", " Drop", "  Yds", "  Avg", "Long", "  TD"}, false, 0,
                [](const View& v) { return v.Line.Receptions != 0; }, receivingMin, ReceivingCells});
  // One of the two reports that take part in the passing column order; the flag and the second
  // column's width of 650 are repeated for EXPANDED PASSING.
  d.push_back(D{"PASSING", passingHeadings, true, 650, [](const View& v) { return v.Line.PassAttempts != 0; },
                passingMin, [](View& v) { return PassingCells(v, false); }});
  // A carry or a catch is enough to be listed. The last column is rushing and receiving yards
  // together.
  d.push_back(D{"RUSHING AND RECEIVING",
                {"   Att", "  Yds", "  Avg", "Long", "  TD", "  Rec", " Drop", "  Yds", "  Avg", "Long", "  TD", "   Tot"},
                false, 0, [](const View& v) { return v.Line.RushAttempts + v.Line.Receptions != 0; }, nullptr,
                RushingAndReceivingCells});
  d.push_back(D{"PUNT RETURNS", {"    No", "    FC", "  Yds", "  Avg", "Long", "  TD"}, false, 0,
                [](const View& v) { return v.Line.PuntReturns != 0; },
                [](const View& v, int k) {
                  // Over 16 games the qualifier asks for 1.25 * 16 = 20 returns, while entry 2
                  // asks for a flat 10.
                  return k == 1 ? Qualifies(v, v.Line.PuntReturns, 1.25) : v.Line.PuntReturns >= 10 * (k - 1);
                },
                PuntReturnCells});
  d.push_back(D{"KICK RETURNS", {"    No", "  Yds", "   Avg", "Long", "  TD"}, false, 0,
                [](const View& v) { return v.Line.KickReturns != 0; },
                [](const View& v, int k) {
                  return k == 1 ? Qualifies(v, v.Line.KickReturns, 1.25) : v.Line.KickReturns >= 10 * (k - 1);
                },
                KickReturnCells});
  d.push_back(D{"PUNTING",
                {"   Pts", "  Yds", "Long", "   Avg", "    Tb", "    20", "   Blk", "   Ret", "  Yds", "  Net"}, false, 0,
                [](const View& v) { return v.Line.Punts != 0; },
                [](const View& v, int k) { return k == 1 ? Qualifies(v, v.Line.Punts, 1) : v.Line.Punts >= 10 * (k - 1); },
                PuntingCells});
  d.push_back(D{"KICKING",
                {"   Pts", " FGM", " FGA", " FG%", " XPM", " XPA", " XP%", "Long", "    40", "Att40", " 40%", "    50",
                 "Att50", "  50%"},
                false, 0, [](const View& v) { return v.Line.FieldGoalsAttempted + v.Line.ExtraPointsAttempted != 0; },
                [](const View& v, int k) {
                  // The steps here are 5 * k with no shift, so entry 2 asks for 10 attempts. Extra
                  // points can get a kicker listed but do not help him over a minimum.
                  return k == 1 ? Qualifies(v, v.Line.FieldGoalsAttempted, 1) : v.Line.FieldGoalsAttempted >= 5 * k;
                },
                KickingCells});
  // There is no games qualifier here: entry k simply means k interceptions.
  d.push_back(D{"INTERCEPTIONS", {"    Int", "  Yds", "   Avg", "Long", "  TD"}, false, 0,
                [](const View& v) { return v.Line.Interceptions != 0; },
                [](const View& v, int k) { return v.Line.Interceptions >= k; }, InterceptionCells});
  d.push_back(D{"SACKS", {"  Sk"}, false, 0, [](const View& v) { return v.Line.Sacks != 0; }, nullptr, SackCells});
  d.push_back(D{"TACKLES", {"  Tkl", "  Sk", "  Stf"}, false, 0, [](const View& v) { return v.Line.Tackles != 0; },
                nullptr, TackleCells});
  d.push_back(D{"SCORING",
                {"   Pts", "    FG", "    XP", "   Two", "  TD", "  Run", "  Rec", "   Int", " PRet", " KRet", "    F",
                 " Sfty"},
                false, 0,
                [](const View& v) {
                  const auto& s = v.Line;
                  // Adds up scoring plays and not points, which is enough to tell whether there is
                  // anything to show.
                  return s.FieldGoalsMade + s.ExtraPointsMade + s.TwoPointConversions + s.Safeties +
                             TouchdownsScored(s) !=
                         0;
                },
                [](const View& v, int k) { return Points(v.Line) >= 10 * k; }, ScoringCells});
  d.push_back(D{"DEFENSIVE STATISTICS",
                {"    Int", "  Yds", "   Avg", "Long", "  TD", "  Tkl", "  Sk", "  Yds", "   Hur", "  Stf", "  Yds",
                 "  Def", "   FF", " Frec"},
                false, 0,
                [](const View& v) {
                  const auto& s = v.Line;
                  // Forced and recovered fumbles have cells but do not get a player listed by
                  // themselves.
                  return s.Interceptions + s.Tackles + s.Sacks + s.Stuffs + s.PassesDeflected + s.Hurries != 0;
                },
                nullptr, DefensiveStatisticsCells});
  d.push_back(D{"DEFENSIVE RATING", {"    Tot", "  Run", "Pass", "Rush", " Pen", " Dur"}, false, 0,
                [](const View& v) { return v.Ratings.RunDefense + v.Ratings.PassRush + v.Ratings.PassDefense != 0; },
                [](const View& v, int k) { return v.Ratings.OverallDefense >= k; }, DefensiveRatingCells});
  // The minimum uses the exact average: run 5 and pass 6 make 5.5 and miss entry 6, although
  // BlockingAverage rounds the same pair to 6.
  d.push_back(D{"BLOCKING RATING", {"    Tot", "  Run", "Pass", " Pen", " Dur"}, false, 0,
                [](const View& v) { return v.Ratings.RunBlocking + v.Ratings.PassBlocking != 0; },
                [](const View& v, int k) { return (v.Ratings.RunBlocking + v.Ratings.PassBlocking) / 2.0 >= k; },
                BlockingRatingCells});
  d.push_back(D{"SKILL RATINGS",
                {"Rush", "  Avg", "Style", " Sho", " Brk", " Key", "Work", " Rec", "  Avg", "Rate", "Route", " RAC",
                 "  Dbl", " Dur", " Pen"},
                false, 0, always, nullptr, SkillRatingsCells});
  d.push_back(D{"ROSTER INFO",
                {" G", "Off", "Def", "Spe", "", "   Def", "  Run", " Pass", "Rush", "", "  Rec", "   Blk", "  Run",
                 " Pass", " Dur", " Pen"},
                false, 0, always, nullptr, RosterInfoCells});
  // Everyone is listed, so only a chosen minimum narrows this report; it is the same test as for
  // RUSHING.
  d.push_back(D{"EXPANDED RUSHING", {"   Att", "  Yds", "   Avg", "  10+", "   FD", "Long", "  TD"}, false, 0, always,
                rushingMin, ExpandedRushingCells});
  d.push_back(D{"EXPANDED RECEIVING",
                {"  Rec", " Drop", "   Att", " RAC", "  Yds", "  Avg", "  25+", "   FD", "Long", "  TD"}, false, 0,
                always, receivingMin, ExpandedReceivingCells});
  d.push_back(D{"EXPANDED PASSING", expandedPassingHeadings, true, 650, always, passingMin,
                [](View& v) { return PassingCells(v, true); }});
  d.push_back(D{"EXPANDED DEFENSE",
                {"  Ply", "  Tkl", "  Sk", "  Yds", "   Stf", " Yds", "  Def", "   Hur", "  FF", " Frec", "  MT", " Blz",
                 "Blz%", "  Att", " Cmp", "  C%"},
                false, 0, always, nullptr, ExpandedDefenseCells});
  d.push_back(D{"BLOCKING STATISTICS", {"Holes", "Sack", "  Bad"}, false, 0, always, nullptr, BlockingStatisticsCells});
  d.push_back(D{"PENALTIES", {"  Pen", "  Yds"}, false, 0, always, nullptr, PenaltyCells});
  d.push_back(D{"BIO INFO", {"  Ht", " Wt", "Real", "College"}, false, 0, always, nullptr, BioInfoCells});
  return d;
}

// Headings and cells both ask this one test, so they change places together and a number cannot
// end up under the other's heading.
bool AttemptsFirst(const DatabaseReportDefinition& report) {
  return report.AttemptsFirstWithColumnOrder && ProgramSettings.PassingColumnOrder == 1;
}

// ---- Skill figure pieces ----

double EraBaseFactor(int seasonYear) {
  // The year is mapped first, so that a season outside the covered range reads the fallback year.
  const int year = SkillRushEraYear(seasonYear);
  const double rushes = EraValue(Era.EraRushAttempts, 1, year);
  const double passes = EraValue(Era.EraPassAttempts, 1, year);
  // An era table without the year (never loaded) reads as a neutral league.
  const double base = passes > 0 ? rushes / passes / 0.7904411764705882 : 1.0;
  // Rushes equal to passes give a base of 1 / 0.7904 = 1.265 and a factor of about 1.326. The max
  // keeps a negative base out of pow, and a result of 0 becomes 1 because RushKey divides by this
  // factor.
  const double s = std::pow(std::max(base, 0.0), 1.2);
  return s > 0 ? s : 1.0;
}

double RushKey(double rpg, double s, const std::string& position) {
  // More carries a game and a larger era factor both raise the key. A back with 20 carries a game
  // and a factor of 1 gets 20/30 - 2 = -1.33, inside the RB limits.
  double k = rpg / 30 - 2 / s;
  if (position == "RB" || position == "QB-RB")
    k = std::clamp(k, -3.0, -0.5);
  else if (position == "QB")
    k = std::clamp(k, -5.0, -2.5);
  else if (position == "RB-WR")
    k = std::clamp(k, -5.0, -2.0);
  else
    k = std::clamp(k, -7.0, -5.0);
  struct Cap {
    double key, carries;
  };
  // The caps run from mildest to strictest and only lower the key. A back with 7 carries a game
  // starts at -1.77 and stops at -2; with 1 carry he falls step by step to -4, below the RB floor
  // set above. Positions held to -5 or less are not touched.
  for (const Cap c : {Cap{-1.5, 10}, Cap{-2, 8}, Cap{-2.5, 6}, Cap{-3, 4}, Cap{-3.5, 3}, Cap{-4, 2}})
    if (k > c.key && rpg < c.carries) k = c.key;
  return k;
}

int DoubleCoverage(const PlayerSeasonStats& s, const PlayerRatings& r) {
  // The added 1.0 keeps a player without catches from dividing by zero. Rating 8 with 900 yards on
  // 60 catches gives 3 - 25 + 5.9 = -16.1.
  double d = (r.ReceivingRating - 6) * 1.5 - 25 + 0.4 * s.ReceivingYards / (s.Receptions + 1.0);
  // A receiver without a rating gets -25 whatever his yards are.
  if (r.ReceivingRating == 0) d = -25;
  // The upper limit: rating 10 with the same 900 yards would reach -13.1 and is held at -15.
  if (d > -15) d = -15;
  return static_cast<int>(Int(d));
}

int AfterCatch(const PlayerSeasonStats& s, const PlayerRatings& r, const std::string& position, double e) {
  // The yards a catch expected of the position, as a share of the era's average. It stays 0 for
  // positions not named below; they skip the formula and get 1 if they have a catch, else 0.
  double x = 0;
  if (position == "RB")
    x = 0.7 * e;
  else if (position == "RB-WR" || position == "QB-WR")
    x = 0.9 * e;
  else if (position == "WR")
    x = 1.1 * e;
  else if (position == "TE" || position == "HB" || position == "TE-WR")
    x = 0.95 * e;
  long long rating = 0;
  if (x > 0) {
    // The floor of 3 keeps the base of pow positive even with negative yards. A WR in an era of 12
    // yards has x = 13.2; 900 yards on 60 catches give y = 14.75 and a rating of 6.46, rounded to
    // 6.
    const double y = std::max(3.0, s.ReceivingYards / (s.Receptions + 1.0));
    rating = RoundEven(std::pow(y / x, 2.3) * 5);
  }
  if (rating < 1 && s.Receptions > 0) rating = 1;
  if (rating > 10) rating = 10;
  // A receiving rating below 4 holds the result to 9 at most.
  if (r.ReceivingRating < 4 && rating > 8) rating = 9;
  // Comes after the other limits so that a player without catches ends at 0, although the floor of
  // 3 yards may have given him a small rating.
  if (s.Receptions == 0) rating = 0;
  if (rating < 0) rating = 0;
  return static_cast<int>(rating);
}

int RouteRange(const PlayerSeasonStats& s, const std::string& p, double e) {
  // The yards a catch that count as par: half a yard below the era's average, but never under 9.
  const double target = std::max(9.0, e - 0.5);
  const int catches = s.Receptions;
  // Half of the longest catch is taken off, so one long play does not carry the average: 900 yards
  // on 60 catches with a long of 60 count as 870 / 60 = 14.5.
  const double y2 = catches > 0 ? (s.ReceivingYards - 0.5 * s.ReceivingLong) / catches : 0.0;
  // The touchdown rate counts only from 10 catches on, since a few catches could make it very
  // high.
  const double t = catches > 9 ? static_cast<double>(s.ReceivingTouchdowns) / catches : 0.0;
  const double q = y2 / target;
  const int longest = s.ReceivingLong;
  // The first grade comes from q alone, helped by touchdowns and a long catch. With an era of 12
  // the par is 11.5, so 14.5 yards give q = 1.26 and grade 4; grade 5 needs q of at least 1.3, a
  // good touchdown rate and a catch of 50 or more.
  int g = 1;
  if (q >= 1.2) {
    g = 4;
    if (longest > 49 && ((q >= 1.3 && t > 0.1) || (q >= 1.4 && t > 0.05))) g = 5;
  } else if (q >= 1.0) {
    g = 3;
    if (q >= 1.05 && t > 0.05 && s.ReceivingTouchdowns > 4 && longest > 49) g = 4;
  } else if (q >= 0.8) {
    g = 2;
  }
  const bool endsWr = EndsWith(p, "WR");
  if (p == "RB" || p == "QB-RB") {
    // Backs are limited by their catches: under 40 they get 3 at most, under 10 they get 2, under
    // 5 they get 1.
    if (g > 3 && (catches < 40 || q < 1)) g = 3;
    if (g >= 2 && catches < 10) g = 2;
    if (g >= 1 && catches < 5) g = 1;
  } else if ((p == "WR" || p == "TE-WR") && g < 2) {
    g = 2;
  }
  // Applies to mixed positions such as RB-WR too, so a q of 0.9 is lifted from 2 to 3 there.
  if (g < 3 && endsWr && (q > 0.85 || longest > 29)) g = 3;
  if (p == "TE" || p == "WR" || p == "TE-WR") {
    // Ends start from 3 whatever their average is; the limits at the end can still pull them down.
    if (g < 3) g = 3;
    if (g < 4 && endsWr && y2 > target * 1.1 && longest > 39) g = 4;
  } else if (p == "RB" || p == "HB" || p == "RB-WR") {
    // More than 10 yards after each catch mean the gain came from running, not from the depth of
    // the route, so the range is held to 3. The 0.1 avoids a division by zero.
    if (s.YardsAfterCatch / (catches + 0.1) > 10 && g > 3) g = 3;
  }
  // The limits by longest catch stand last so that they overrule the floors above: a WR lifted to
  // 3 with a long of 20 and q of 0.9 ends at 2.
  if (g > 3 && longest < 35 && q < 1.2) g = 3;
  if (g > 2 && longest < 25 && q < 1.1) g = 2;
  if (g > 4 && longest < 50) g = 4;
  return std::clamp(g, 1, 5);
}

}  // namespace

const std::vector<DatabaseReportDefinition>& DatabaseReportDefinitions() {
  // Built at the first call and never changed after that, so references and pointers into the
  // table stay valid for the rest of the run.
  static const std::vector<DatabaseReportDefinition> table = BuildDefinitions();
  return table;
}

const DatabaseReportDefinition* FindDatabaseReport(const std::string& reportKey) {
  // Compares the text exactly, so the caller must pass the key in upper case; "Rushing" finds
  // nothing.
  for (const DatabaseReportDefinition& d : DatabaseReportDefinitions())
    if (reportKey == d.Key) return &d;
  return nullptr;
}

std::vector<std::string> DatabaseReportHeadings(const DatabaseReportDefinition& report) {
  // Works on a copy, because the shared table must keep its headings in the order of PassingCells.
  std::vector<std::string> h = report.Headings;
  if (AttemptsFirst(report) && h.size() >= 2) std::swap(h[0], h[1]);
  return h;
}

std::vector<std::string> DatabaseReportCells(const DatabaseReportDefinition& report, DatabasePlayerView& player) {
  std::vector<std::string> cells = report.Cells ? report.Cells(player) : std::vector<std::string>{};
  // Forces one cell for each heading: missing cells become blanks and surplus ones are cut off. A
  // definition without a cell function thus gives a blank row.
  cells.resize(report.Headings.size());
  if (AttemptsFirst(report) && cells.size() >= 2) std::swap(cells[0], cells[1]);
  return cells;
}

// An offset of 127 is the 1977 season.
int DatabaseSeasonYear(const PlayerSeasonStats& real) { return real.SeasonYearOffset + 1850; }

int DatabaseQualifierGames(const DatabasePlayerView& player) {
  if (player.StatSet == 1) return EraValueNearest(Era.EraGamesPerSeason, 1, DatabaseSeasonYear(player.Real));
  // Under "Replay" the games are those played so far, so the qualifier grows with the season: a
  // 3-1 team stands at 4 games, or 56 passes at 14 a game.
  const int team = player.Id.TeamNumber;
  if (team < 1 || team > MaxTeamNumber) return 0;
  const TeamRecord& t = League.LeagueTeams[team];
  return t.Wins + t.Losses + t.Ties;
}

double DatabasePasserRating(const PlayerSeasonStats& line, bool college) {
  if (college) {
    // The efficiency divides by at least one attempt, and is not taken to tenths first.
    const double a = std::max<double>(1, line.PassAttempts);
    // 12 of 20 for 200 yards with 2 touchdowns and 1 interception give (1680 + 660 + 1200 - 200) /
    // 20 = 167.0.
    return (8.4 * line.PassYards + 330.0 * line.PassTouchdowns + 100.0 * line.PassCompletions -
            200.0 * line.PassInterceptions) /
           a;
  }
  return PasserRatingOfLine(line.PassAttempts, line.PassCompletions, line.PassYards, line.PassTouchdowns,
                            line.PassInterceptions, false);
}

bool DatabaseCollegePasser(const PlayerIdentity& id) {
  const int team = id.TeamNumber;
  if (team >= 1 && team <= MaxTeamNumber) return Trim(League.LeagueTeams[team].TeamType) == "C";
  const int slot = League.CurrentTeamSlot;
  // With no valid current slot either, a free agent is not taken as a college passer and the other
  // formula applies.
  if (slot < 1 || slot > TeamSlotCount) return false;
  return Trim(League.SlotTeam[slot].TeamType) == "C";
}

std::string DurabilityText(const PlayerTraits& traits) {
  // The trend is stored as a character code; 'e' and 'c' are the two that show a sign. Durability
  // 7 with 'e' reads "7+ ".
  const char trend = static_cast<char>(traits.DurabilityTrend);
  return std::to_string(traits.Durability) + (trend == 'e' ? "+" : trend == 'c' ? "-" : " ") + " ";
}

// Dividing by 2.0 keeps the half for RoundEven: 5 and 6 give 6, and 6 and 7 also give 6.
int BlockingAverage(const PlayerRatings& ratings) {
  return static_cast<int>(RoundEven((ratings.RunBlocking + ratings.PassBlocking) / 2.0));
}

void ApplyDatabaseCoverage2017(DatabasePlayerView& player) {
  if (DatabaseSeasonYear(player.Real) != 2017) return;
  const std::string name = Trim(player.Id.FullName);
  // The loop does not stop at a match, so the last fitting row wins. The rating is set and not
  // added, so a second call for the same player changes nothing.
  for (const CoverageListRow& row : Corrections.Coverage2017) {
    if (row.FullName != name) continue;
    // A row marked for safeties skips a player of the same name at another position.
    if (row.SafetiesOnly && Trim(player.Id.DefensePosition) != "S") continue;
    // The clamp makes the rating fit the one-byte field without wrapping round.
    player.Usage.CoverageRating = static_cast<uint8_t>(std::clamp(row.Rating, 0, 255));
  }
}

std::string SpecialTeamsText(DatabasePlayerView& player) {
  std::string flags;
  if (player.Id.LongSnapper == 1) flags = "LS";
  if (player.Id.Holder == 1) flags += " HLD";
  // Must run before the rating is read below, or a corrected player's first row would show his old
  // value.
  ApplyDatabaseCoverage2017(player);
  if (player.Usage.CoverageRating != 0)
    flags = Trim(Trim(flags) + " ST-" + std::to_string(player.Usage.CoverageRating));
  // The trims remove the blanks left by missing parts: a holder with nothing else reads "HLD", a
  // long snapper with coverage 5 reads "LS ST-5".
  return Trim(Trim(player.Id.SpecialTeamsPosition) + " " + Trim(flags));
}

// Both limits are kept as they are: 1920 stays 1920, while 1919 becomes 2011.
int SkillRushEraYear(int seasonYear) { return seasonYear < 1920 || seasonYear > 2050 ? 2011 : seasonYear; }
int SkillCatchEraYear(int seasonYear) { return seasonYear < 1920 || seasonYear > 2050 ? 2008 : seasonYear; }

SkillFigures ComputeSkillFigures(const PlayerIdentity& id, const PlayerSeasonStats& real, const PlayerRatings& ratings) {
  SkillFigures f;
  // Trimmed once here because the helpers compare the position with exact codes, and a padded "RB"
  // would match none of them.
  const std::string p = Trim(id.OffensePosition);
  const int year = DatabaseSeasonYear(real);
  const double rpg = real.Games > 0 ? static_cast<double>(real.RushAttempts) / real.Games : 0.0;
  const double s = EraBaseFactor(year);
  // Starts at 0.1 for 10 carries a game, so 0 remains free to mean that none is shown. With a
  // factor of 1, 20 carries give 10/40 + 0.1 = 0.35.
  f.Workload = rpg >= 10 ? ((rpg - 10) / 40) * std::pow(s, 1.2) + 0.1 : 0.0;
  f.RushKey = RushKey(rpg, s, p);
  f.DoubleCoverage = DoubleCoverage(real, ratings);
  // The receiving figures have their own fallback year, so this lookup must not reuse the rushing
  // one.
  const double e = EraValue(Era.EraYardsPerCompletion, 1, SkillCatchEraYear(year));
  f.AfterCatch = AfterCatch(real, ratings, p, e);
  f.RouteRange = RouteRange(real, p, e);
  return f;
}

}  // namespace gv
