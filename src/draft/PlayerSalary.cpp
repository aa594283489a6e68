/*
 * Prices one player from his season line, ratings and position codes, and stores the result as his
 * salary. SetPlayerSalary picks the current player out of the league state; SetPlayerSalaryOf does
 * the work on a bundle of references, so what it changes lands in the player's own records.
 * Offense and defense are valued separately and added, special teams then rework that sum, and
 * factors for penalties, two-way play and durability multiply it before minimums are applied. Era
 * averages make seasons comparable. Along the way the era, the position codes and the passer
 * rating are left in shared state.
 */
#include "draft/PlayerSalary.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "league/EraTable.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

SalaryState Salaries;

namespace {

// The era table holds non-zero averages for every season it covers; an empty table (not yet
// loaded) must not turn a salary into a division by zero, so a zero divisor gives 0.
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

struct EraKey {
  long Year = 2006;
  long League = 1;
  double Scale = 1;  // brings counting statistics to a 16-game season
};

// The year is brought into range before it indexes the era tables: an offset of 0 gives 1850,
// which becomes 2006. League 2 falls back to 1 when it has no average for that year. A 12-game
// season gets scale 16 / 12 = 1.33, and one without a game count gets 1.
EraKey SeasonEra(const SalaryPlayer& pl) {
  EraKey k;
  k.Year = pl.Real.SeasonYearOffset + 1850L;
  if (k.Year < 1919 || k.Year > 2100) k.Year = 2006;
  k.League = pl.Id.EraLeague == 2 ? 2 : 1;
  if (Era.EraAverageA[k.League][k.Year] == 0) k.League = 1;
  const int32_t games = Era.EraGamesPerSeason[k.League][k.Year];
  k.Scale = games > 0 ? 16.0 / games : 1.0;
  return k;
}

uint8_t DerivedDefense(const PlayerRatings& r) {
  double p = r.PassDefense;
  if (0.45 * r.PassRush > p) p = 0.45 * r.PassRush;
  long long d = Fix(0.85 * r.RunDefense + p + 0.5);
  if (d < r.RunDefense) d = r.RunDefense;
  if (d < r.PassDefense) d = r.PassDefense;
  return ToByte(d);
}

// A combined quarterback code is valued as the role his season shows.
std::string WorkingOffenseCode(const std::string& code, const PlayerSeasonStats& s) {
  if (code == "QB-RB") return s.RushAttempts < s.PassAttempts ? "QB" : "RB";
  if (code == "QB-WR") return s.Receptions < s.PassAttempts ? "QB" : "WR";
  return code;
}

double PassingValue(const SalaryPlayer& pl, const EraKey& k) {
  const PlayerSeasonStats& s = pl.Real;
  double r = PasserRatingOfLine(s.PassAttempts, s.PassCompletions, s.PassYards, s.PassTouchdowns,
                                s.PassInterceptions, pl.CollegeTeam);
  PlayerSummary.ComputedStatValue = r;
  // Each year before 2008 adds 0.1, so a rating of 80 in 1978 becomes 83 and is then multiplied by
  // exactly 1. The stored ComputedStatValue keeps the rating without this.
  if (k.Year <= 2008) r += (2008 - k.Year) * 0.1;
  r *= std::clamp(r / 83.0, 0.8, 1.1);
  const double a = s.PassAttempts * k.Scale;
  // The weight rises in steps with attempts per 16 games: 240 attempts in a 12-game season count
  // as 320 and weigh 40. At 200 or fewer it is the unscaled attempts over 7, so 140 weigh 20.
  double w;
  if (a > 500) w = 65;
  else if (a > 450) w = 60;
  else if (a > 400) w = 55;
  else if (a > 350) w = 45;
  else if (a > 300) w = 40;
  else if (a > 250) w = 35;
  else if (a > 200) w = 30;
  else w = s.PassAttempts / 7.0;
  const double q = Ratio(900, Era.EraCompletionPercent[k.League][k.Year] * Era.EraYardsPerCompletion[k.League][k.Year]);
  return q * r * w;
}

double QuarterbackValue(const SalaryPlayer& pl, const EraKey& k) {
  const PlayerSeasonStats& s = pl.Real;
  double v = PassingValue(pl, k);
  if (s.PassTouchdowns * k.Scale > 15) v += 7 * (s.PassTouchdowns * k.Scale - 15);
  v += s.PassAttempts / 3.0 * k.Scale;
  return v;
}

// Linemen, blocking backs and every code not valued by its passing, running or catching.
double BlockerValue(const SalaryPlayer& pl) {
  PlayerRatings& r = pl.Ratings;
  // The zeroing changes the player's stored ratings, not copies. The two base ratings are cleaned
  // here as well, though they play no part in the value.
  for (uint8_t* rating : {&r.PassBlocking, &r.RunBlocking, &pl.Id.PassBlockingBase, &pl.Id.RunBlockingBase})
    if (*rating > 13) *rating = 0;
  const double b = (r.RunBlocking + r.PassBlocking) / 2.0;
  // An average of 9 gives 4500 + 250 + 150 = 4900. Below 3 the value is negative, which the
  // minimums in SetPlayerSalaryOf later lift.
  double v = 750 * (b - 3);
  if (b >= 7) v += 100 * (b - 6.5);
  if (b >= 9) v += 150 * (b - 8);
  return v;
}

double RunnerReceiverValue(const SalaryPlayer& pl, const EraKey& k, const std::string& code) {
  const PlayerSeasonStats& s = pl.Real;
  const double sc = k.Scale;
  const double e = Ratio(5, Era.EraAverageA[k.League][k.Year]);
  const double m = Ratio(1080, Era.EraCompletionPercent[k.League][k.Year] * Era.EraYardsPerCompletion[k.League][k.Year]);
  double v;
  // "RB-WR" takes this branch too, while "HB" goes to the other. With an era average of 4, `e` is
  // 1.25 and 1000 rushing yards are worth 2475 here but 1750 there.
  if (Left(code, 2) == "RB")
    v = s.RushYards * (1 + e) / 2 * 2 * 1.1 + s.ReceivingYards * m * 2 * 0.7;
  else
    v = s.RushYards * e * 2 * 0.7 + s.ReceivingYards * m * 2 * 1.1;
  const double t = s.RushYards / (s.RushAttempts + 0.1) * e;
  const double c = s.RushAttempts / (s.Games + 0.1);
  // Carries beyond 5 a game pay only above 3 era-adjusted yards each: 15 carries at 4 yards add
  // 700, at 2.5 yards they take away 350.
  if (c >= 5) v += (c - 5) * 7 * (10 * t - 30);
  if (s.RushTouchdowns * sc > 5) v += 7 * (s.RushTouchdowns * sc - 5);
  if (s.ReceivingTouchdowns * sc > 5) v += 8 * (s.ReceivingTouchdowns * sc - 5);
  if (s.Receptions * sc > 60) v += 12 * (s.Receptions * sc - 60);
  const double g = s.ReceivingYards / (s.Receptions + 0.1);
  // Dividing by `sc` cancels the multiplication in the return, leaving this bonus unscaled.
  if (g >= 14) v += 5 * (g - 14) * s.Receptions / sc;
  if (s.PassCompletions > 0) v += PassingValue(pl, k);
  return v * sc + 125.0 * pl.Ratings.RunBlocking - 125;
}

double DefenseValue(const SalaryPlayer& pl, const EraKey& k, double d) {
  const PlayerSeasonStats& s = pl.Real;
  // The steps add up: a rating of 9 gives 3000 + 1460 + 250 + 150 = 4860 before sacks and
  // interceptions.
  double v = 500 * d - 1500;
  if (d > 5) v += 365 * d - 1825;
  if (d > 6) v += 100 * (d - 6.5);
  if (d > 8) v += 150 * d - 1200;
  v += s.Sacks * 15 * Ratio(6.5, Era.EraSackPercent[k.League][k.Year]) * k.Scale;
  v += s.Interceptions * 25 * Ratio(3, Era.EraInterceptionPercent[k.League][k.Year]) * k.Scale;
  v += s.InterceptionLong / 2.0;
  return v;
}

// Returns, kicking and punting; the season scale then applies to the whole value so far.
double AddSpecialTeamsValue(double v, const SalaryPlayer& pl, const EraKey& k) {
  const PlayerSeasonStats& s = pl.Real;
  const double sc = k.Scale;
  if (s.PuntReturns > 0) {
    const double h = s.PuntReturnYards / (s.PuntReturns + 1.0);
    // The average is measured against 8 yards and capped at double. 29 returns for 300 yards
    // average 10 with the added 1, so f is 1.25 and they bring 150 before scaling.
    const double f = std::min(h / 8, 2.0);
    v += s.PuntReturnYards / 2.5 * f * sc;
  }
  if (s.KickReturns > 0) {
    const double h = s.KickReturnYards / (s.KickReturns + 1.0);
    const double f = std::min(h / 20, 2.0);
    v += s.KickReturnYards / 2.5 * f * sc;
  }
  v += 750.0 * s.PuntReturnTouchdowns * sc + 750.0 * s.KickReturnTouchdowns * sc;
  int n = s.PuntReturnTouchdowns + s.KickReturnTouchdowns;
  if (s.KickReturnTouchdowns == 0 && s.KickReturnYards >= 70) ++n;
  if (v < 750.0 * n) v = 750.0 * n;
  const double kick = s.FieldGoalsMade / (s.FieldGoalsAttempted + 1.0);
  // Accuracy counts squared: 24 of 29 gives 0.8, so 14 × 0.64 × 75 = 672.
  if (s.FieldGoalsMade > 10) v += (s.FieldGoalsMade - 10) * kick * kick * 75;
  if (s.ExtraPointsMade > 20 && s.ExtraPointsAttempted != 0)
    v += double(s.ExtraPointsMade) / s.ExtraPointsAttempted * 200;
  v *= sc;
  if (s.FieldGoalLong > 49) v += 20.0 * s.FieldGoalLong - 980;
  if (s.FieldGoalLong > 54) v += 10.0 * s.FieldGoalLong - 540;
  const double u = (s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks) / (s.Punts + 0.1);
  v += 5 * u;
  // The test for more than 40 also keeps the base of the fractional power positive; a negative one
  // would give NaN. A net average of 45 adds about 284.
  if (s.Punts * sc > 32 && u > 40) v += 35 * std::pow(u - 40, 1.3);
  v += s.Punts;
  return v;
}

double PenaltyFactor(const SalaryPlayer& pl, const std::string& off, const std::string& def,
                     const std::string& special) {
  const std::string letter = Trim(pl.Id.PenaltyLetter);
  if (letter.empty()) return 1;
  if (IsOneOf(special, {"K", "P", "K-P"})) return 1;
  // Any letter other than "-" raises the value. The offense code decides the size, and the defense
  // code counts only when there is none: a "G" with "-" gets 0.93.
  const double sign = letter == "-" ? -1 : 1;
  if (off.empty()) return def.empty() ? 1 : 1 + 0.05 * sign;
  if (IsOneOf(off, {"G", "C-G"})) return 1 + 0.07 * sign;
  if (IsOneOf(off, {"T", "G-T", "C-G-T", "C-T", "OL"})) return 1 + 0.09 * sign;
  if (off == "WR") return 1 + 0.05 * sign;
  return 1 + 0.03 * sign;
}

double TwoWayFactor(const SalaryPlayer& pl, long year) {
  double f = 1;
  if (year <= 1943) f *= 0.6;
  else if (year <= 1945) f *= 0.7;
  else if (year <= 1947) f *= 0.8;
  else if (year <= 1949) f *= 0.9;
  const int d = pl.Ratings.OverallDefense;
  if (d > 4 && (pl.Real.RushAttempts > 99 || pl.Real.PassAttempts > 99)) f *= 0.9;
  // The cuts stack while both ratings exceed n: defense 7 with run blocking 6 passes at 4 and 5,
  // giving 0.81.
  for (int n = 4; n <= 6; ++n)
    if (d > n && pl.Ratings.RunBlocking > n) f *= 0.9;
  return f;
}

double DurabilityFactor(int durability) {
  // Durability 7 is neutral at 17 / 17. The low grades are cut again: 1 gives 11 / 17 × 0.5, about
  // 0.32.
  double f = (durability + 10) / 17.0;
  switch (durability) {
    case 1: f *= 0.5; break;
    case 2: f *= 0.65; break;
    case 3: f *= 0.8; break;
    case 4: f *= 0.9; break;
    default: break;
  }
  return f;
}

}  // namespace

void SetPlayerSalaryOf(const SalaryPlayer& pl) {
  const PlayerSeasonStats& s = pl.Real;
  // Has to come first, as both DefenseValue and TwoWayFactor read OverallDefense.
  pl.Ratings.OverallDefense = DerivedDefense(pl.Ratings);

  const EraKey k = SeasonEra(pl);
  Formulas.EraYear = static_cast<int32_t>(k.Year);
  Formulas.EraLeague = static_cast<int32_t>(k.League);

  const std::string off = WorkingOffenseCode(Trim(pl.Id.OffensePosition), s);
  const std::string def = Trim(pl.Id.DefensePosition);
  const std::string special = Trim(pl.Id.SpecialTeamsPosition);
  Lineup.PlayerOffensePosition = off;
  Lineup.PlayerDefensePosition = def;
  Lineup.PlayerSpecialPosition = special;

  double v = 0;
  if (!off.empty()) {
    if (off == "QB")
      v = QuarterbackValue(pl, k);
    else if (IsOneOf(off, {"RB-WR", "RB", "WR", "TE", "TE-WR", "HB", "QB-WR"}))
      v = RunnerReceiverValue(pl, k, off);
    else
      v += BlockerValue(pl);
  }
  if (!def.empty()) v += DefenseValue(pl, k, pl.Ratings.OverallDefense);
  // Assigned, not added: the function takes the offense and defense sum in and applies the season
  // scale to it as well.
  if (!special.empty()) v = AddSpecialTeamsValue(v, pl, k);

  v += -s.Fumbles * 10 * k.Scale + s.FumblesRecovered * 15 * k.Scale;
  v *= PenaltyFactor(pl, off, def, special);
  if (k.Year == 1982) v *= 0.7;
  if (k.Year == 1987) v *= 0.9;
  if (!off.empty() && !def.empty()) v *= TwoWayFactor(pl, k.Year);
  if (k.Year < 1953 && s.RushAttempts > 99) v *= 0.9;
  v *= DurabilityFactor(pl.Traits.Durability);

  // The minimums follow the factors, so neither a penalty nor poor durability can push a salary
  // below them. A 60-yard field goal guarantees 1500, and nobody falls under 500.
  v = std::max(v, 500.0 + 100.0 * pl.Usage.CoverageRating);
  v = std::max(v, 500 + 100.0 * (s.PuntReturnTouchdowns + s.KickReturnTouchdowns) * k.Scale);
  if (s.FieldGoalLong > 54) v = std::max(v, 100.0 * s.FieldGoalLong - 4500);
  v = std::max(v, 500.0);

  Salaries.ComputedSalary = v;
  // The whole part; a worth beyond the field's range keeps the field's largest value.
  pl.Id.Salary = v >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(Fix(v));
}

void SetPlayerSalary() {
  LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  // An index out of range returns silently, leaving the salary and CurrentStatSet as they were.
  if (slot < 1 || slot > TeamSlotCount || p < 1 || p > RosterSize) return;
  L.CurrentStatSet = RealStatSet;
  SetPlayerSalaryOf({L.SlotPlayerIds[slot][p], L.SlotPlayerStats[RealStatSet][slot][p], L.SlotPlayerRatings[slot][p],
                     L.SlotPlayerTraits[slot][p], L.SlotPlayerUsage[slot][p],
                     Trim(L.SlotTeam[slot].TeamType) == "C"});
}

}  // namespace gv
