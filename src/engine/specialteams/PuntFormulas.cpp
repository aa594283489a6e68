/*
 * Turns a punter's and a returner's averages into the length of one punt and the yards of its
 * return, and rates the chance of a block. The distance has to be settled first, because the
 * return measures its way to the goal line from Game.KickDistance. Both yardage formulas adjust
 * the average they are given by reference, note the expected value for the analysis, and then draw
 * the actual result around it with dice. They also write to the shared Game, League and Formulas
 * state, so a second call for the same play is not free of effects. The block formulas depend on
 * their arguments alone.
 */
#include "engine/specialteams/PuntFormulas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/formulas/FormulaState.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameWindowState.h"
#include "league/Edition.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

PuntState Punt;

namespace {

bool OneIn(int32_t n) { return RandomRoll(n) == 1; }
// Seasons are stored as an offset: 115 means 1965, and an empty line with offset 0 reads as 1850.
int RealYear(const PlayerSeasonStats& real) { return real.SeasonYearOffset + 1850; }
// Accepts one index past MaxPlaysPerGame because the callers pass PlayCount + 1; outside the range
// they skip the analysis entry.
bool PlayIndexKept(int i) { return i >= 1 && i <= MaxPlaysPerGame + 1; }
// No player (0) and an unset league both count as league 1; anything above 2 is treated as 2.
int EraLeagueOf(int side, int p) {
  const int l = p == 0 ? 0 : League.SlotPlayerIds[side][p].EraLeague;
  return l == 0 ? 1 : std::min(l, 2);
}
// The season-usage level k (1..3) as a ratio of used to real.
double UsageLevel(int k) { return (3.0 * LeagueRules.SeasonUsageLevels[k] + 100) / 100.0; }
// The pace is a divisor in the usage ratios, so the floor of 1 also keeps an unset 0 from dividing
// by zero.
double Pace(int side) {
  const double pace = League.UsagePaceFactor[side];
  return pace < 1 ? 1 : pace;  // a pace below 1 is not set for the game yet
}
bool CarriesOverRegularSeason() {
  return LeagueRules.PlayoffModule == 1 && LeagueRules.CarryOverUsageToPlayoffs != 0;
}
// Null for a team number outside the table; the callers then leave the regular-season counts out.
const TeamGamePlan* PlanOf(int side) {
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? &League.GamePlans[team] : nullptr;
}

}  // namespace

// A year before 1900 means no usable season and becomes the year before the edition's. The clamp
// then applies to both cases, so 1905 becomes 1919.
int PuntEraYear(int realYear) {
  const int year = realYear < 1900 ? EditionYear - 1 : realYear;
  return std::clamp(year, 1919, 2100);
}

// b comes in as the punter's average and leaves as the adjusted expectation, including calibration
// and roll. The drawn distance is kept apart in d and returned as whole yards from 0 to the yards
// to goal.
int ComputePuntDistance(double& b) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  const int kick = OffSide(), rec = DefSide();
  const std::string& call = G.OffensePlayCall;
  const bool freeKick = G.SafetyScored == "Y";

  // A kicking side without a punter gets its special teams filled first.
  if (League.Punter[kick] == 0) {
    // The autofill is given its team through the shared CurrentTeamSlot, so the slot is switched
    // for the call and put back. The punter is read only after this, since the fill may have just
    // named him.
    const int keep = League.CurrentTeamSlot;
    League.CurrentTeamSlot = kick;
    AutofillSpecialTeams();
    League.CurrentTeamSlot = keep;
  }
  const int punter = InRoster(League.Punter[kick]);
  const PlayerSeasonStats& real = LineOf(RealStatSet, kick, punter);
  // Measured against the era the game is played in.
  F.EraYear = PuntEraYear(RealYear(real));
  F.EraLeague = EraLeagueOf(kick, punter);
  // Keeps the punter's margin over his own era: 44 yards in an era of 40, played against an era of
  // 42, gives 46.
  b = b - EraValue(Era.EraPuntAverage, F.EraLeague, F.EraYear) + G.DefenseEraPuntAverage;
  // The free kick, one season's rule, a floor.
  if (freeKick) b += 13;
  if (League.SlotTeam[kick].SeasonYear == 1965) b += 3.6;
  b = std::max(b, 20.0);
  // Wind.
  std::string wind = G.WindDirection;
  // Only the local copy becomes "X". The spread further down reads G.WindDirection itself, so a
  // cross wind does not change those tests.
  if (G.CrossWind == 1 && SessionActive()) wind = "X";
  if (wind == "X") b -= 0.35 * G.WindSpeed;
  else if (wind == "+") b += 0.7 * G.WindSpeed;
  else if (wind == "-") b -= 0.7 * G.WindSpeed;
  // Cold.
  if (G.GameTemperature < RandomRoll(20) + 10) b *= 0.9;
  // The first cut is certain at 10 degrees or below and impossible from 30 up. This second one
  // needs still deeper cold; together they leave 81 percent, so 40 yards become 32.4.
  if (G.GameTemperature < RandomRoll(20) && OneIn(3)) b *= 0.9;
  // The kind of punt.
  if (call == "PUNTDEEP") {
    b += 3;
  } else if (call == "PUNTSIDELINE") {
    b -= 7.5;
    // The second test sees the result of the first. 56 may drop to 44, which is then too short for
    // another cut, while 70 can fall to 56 and again to 44.
    if (OneIn(2) && b > RandomRoll(10) + 40) b = static_cast<double>(Int(0.8 * b));
    if (OneIn(2) && b > RandomRoll(10) + 50) b = static_cast<double>(Int(0.8 * b));
  } else if (call == "PUNTPOOCH") {
    b -= 12;
  } else if (call == "PUNTQUICK") {
    const double m = b;
    // m keeps the value before the quick kick's cut, so the early-era bonus can never reach a
    // normal punt: from 40, an early down gives 36, the bonus 46, and the cap 39. The era is
    // judged by the receiving team's punter.
    b = G.CurrentDown == 4 ? m - 12 : m - 4;
    const int otherPunter = InRoster(League.Punter[rec]);
    if (RealYear(LineOf(RealStatSet, rec, otherPunter)) < 1940 && G.CurrentDown < 4) b += 10;
    b = std::max(std::min(b, m - 1), 20.0);
  }
  // A punter past his real season's punts tires.
  const int usageCap = LeagueRules.PuntingSeasonUsage;
  // A cap of 0 checks every punter; a cap of 3 checks just those with fewer than 30 real punts.
  if (LeagueRules.KickersPuntersUsage != 0 && (usageCap == 0 || real.Punts < 10 * usageCap)) {
    double used = LineOf(ReplayStatSet, kick, punter).Punts + LineOf(GameStatSet, kick, punter).Punts;
    const TeamGamePlan* plan = PlanOf(kick);
    if (CarriesOverRegularSeason() && plan != nullptr && punter != 0) used += plan->RegularSeasonPunts[punter];
    // The added 1 avoids a division by zero for a punter without real punts. With 49 real punts,
    // 60 used and pace 1 the ratio is 1.2. The bands are tested from the heaviest down, so one cut
    // applies at most.
    const double ratio = used / ((real.Punts + 1) * Pace(kick));
    if (ratio > UsageLevel(3)) b *= 0.8;
    else if (ratio > UsageLevel(2)) b *= 0.84;
    else if (ratio > 0.9 * UsageLevel(1)) b *= 0.92;
  }
  // One season's punters all kick alike.
  if (RealYear(real) == 1935) b = 38;
  // The expected distance for the analysis.
  Punt.ExpectedPuntDistance = b;
  // The entry belongs to the play after the last counted one. The value is stored before
  // calibration, roll and spread, so it is an expectation and not the drawn distance.
  const int play = G.PlayCount + 1;
  if (PlayIndexKept(play)) {
    G.PlayKindCode[play] = 3;
    Punt.PlayAnalysisPuntDistance[play] = b;
  }
  // The replay's calibration.
  if (b > 25) b += G.ReplayPuntDistanceAdjust;
  // A punt left to roll.
  Game.PuntBouncedBack = "N";
  // Normally the roll adds 4 to 8 yards; one time in fifteen the ball comes back 1 to 15 instead.
  if (G.PuntReturnCall == "LETROLL") {
    if (OneIn(15)) {
      b -= RandomRoll(15);
      Game.PuntBouncedBack = "Y";
    } else {
      b += 3 + RandomRoll(5);
    }
  }
  // The spread.
  const double X = static_cast<double>(Int(b + Rnd()));
  double d;
  // Rolls 1 to 5 are rare cases of one percent each. The other 95 percent take away and add back 1
  // to 7 yards, which stays within 6 of X and centres on it.
  const int32_t spread = RandomRoll(100);
  if (spread == 1) {
    d = X + RandomRoll(61);
    if (G.WindDirection == "-" && G.WindSpeed >= RandomRoll(10)) d -= RandomRoll(20);
    // Keeps the rare very long punt in character: a sideline punt ends at 60 at most, a pooch punt
    // at 55.
    if (call == "PUNTSIDELINE" && d > RandomRoll(10) + 50) d = RandomRoll(10) + 50;
    if (call == "PUNTPOOCH" && d > RandomRoll(15) + 40) d = RandomRoll(15) + 40;
  } else if (spread == 2) {
    d = X - RandomRoll(21);
    if (G.WindDirection == "+" && G.WindSpeed >= RandomRoll(10)) d += RandomRoll(20);
  } else if (spread == 3) {
    d = X - RandomRoll(10);
    d -= RandomRoll(10);
  } else if (spread == 4) {
    d = X + RandomRoll(10);
    d += RandomRoll(10);
  } else if (spread == 5) {
    d = X - RandomRoll(12);
    d += RandomRoll(12);
  } else {
    d = X - RandomRoll(7);
    d += RandomRoll(7);
    if (OneIn(5)) {
      double e = d + 5 * Rnd();
      e -= 5 * Rnd();
      d = static_cast<double>(RoundEven(e));
    }
  }
  // A sideline punt that shanks; the free kick's floor.
  if (call == "PUNTSIDELINE" && OneIn(10)) d -= 10;
  // Must follow the sideline shank, which could otherwise pull a free kick below 10.
  if (freeKick) d = std::max(d, 10.0);
  // Punters who aim to stay out of the end zone.
  const int ytg = G.YardsToGoal;
  // Concerns punts that would pass the goal line. With 50 to go, a saved punt comes down 43 to 49
  // yards out; a sideline punt is saved 7 times in 10, a deep one 4 in 10.
  if (d > RandomRoll(15) + 30 && d > ytg) {
    if (call == "PUNTSIDELINE") {
      if (RandomRoll(10) <= 7) d = ytg - RandomRoll(7);
    } else if (call == "PUNTDEEP" && ytg > 44) {
      if (RandomRoll(10) < 5) d = ytg - RandomRoll(7);
    }
  }
  // A deep punt from close in always reaches the goal line.
  if (call == "PUNTDEEP" && ytg < 30) d = ytg;
  // Manual entry.
  if (ManualEntryOn()) d = Punt.ManualEntryPuntResult == "TB" ? ytg : static_cast<double>(RoundEven(Val(ManualEntry.METext[8])));
  // Inside the field.
  const int out = static_cast<int>(std::clamp(d, 0.0, static_cast<double>(std::max(ytg, 0))));
  // The result is left in the shared scratch field as well as returned. A value equal to the yards
  // to goal means the punt reached the goal line: 58 yards with 50 to go gives 50.
  League.ScratchYardage = out;
  return out;
}

// Only a must hold a value on entry, the returner's average; n, t and L are overwritten. They form
// a lottery: t chances in n of a long return of about L yards, otherwise an ordinary one.
// Game.PuntReturner, Game.KickDistance and Punt.KickingPlayer must be set before the call.
int ComputePuntReturnYards(double& a, double& n, double& t, double& L) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  const int kick = OffSide(), rec = DefSide();
  const std::string& call = G.OffensePlayCall;
  const bool freeKick = G.SafetyScored == "Y";
  // The returner carries the ball.
  const int p = InRoster(Game.PuntReturner);
  G.BallCarrier = p;
  const PlayerSeasonStats& s1 = LineOf(RealStatSet, rec, p);
  const PlayerSeasonStats& s2 = LineOf(ReplayStatSet, rec, p);
  const PlayerSeasonStats& s3 = LineOf(GameStatSet, rec, p);
  const int realReturns = s1.PuntReturns, realTds = s1.PuntReturnTouchdowns;
  const int year = RealYear(s1);

  // Alternate reality; the scale.
  if (LeagueRules.AlternateReality == 1 && p != 0) a *= League.AlternateRealityRatings[rec][p].PuntReturnPercent / 100.0;
  a *= 0.95;
  // The count, the long-return weight and length from the real line.
  n = 10.0 * realReturns;
  t = 10.0 * realTds + 1;
  L = s1.PuntReturnLong;
  if (s1.PuntReturnLong > RandomRoll(30) + 50) t *= 1.1;
  // Not final: t is raised to at least 1 again once the call and the kind of punt have been
  // applied.
  if (s1.PuntReturnLong <= 39) t = 0;
  if (realTds > 0) L = 99;
  // The coverage unit.
  if (LeagueRules.SpecialTeamsCoverage != 0) {
    // A rating of 3 changes nothing, since the first bound never exceeds 3 and the second never
    // falls below it.
    const int c = League.SpecialTeamsCoverage[kick];
    if (c < 1 + 2 * Rnd()) t *= 1.3;
    else if (c > 3 + 2 * Rnd()) t *= 0.7;
  }
  // A returner who scores often returns longer.
  if (realTds > 0 && realReturns > 0) {
    const double r = static_cast<double>(realTds) / realReturns;
    if (r >= 0.06) a += 1;
    else if (r >= 0.03) a += 0.7;
    else if (r >= 0.01) a += 0.5;
  }
  // The free kick.
  if (freeKick) a += 10;
  // Measured against the era the game is played in.
  F.EraYear = PuntEraYear(year);
  F.EraLeague = p != 0 && League.SlotPlayerIds[rec][p].EraLeague != 0 ? League.SlotPlayerIds[rec][p].EraLeague : 1;
  const double E = EraValue(Era.EraPuntReturnAverage, F.EraLeague, F.EraYear);
  const double D = G.DefenseEraPuntReturnAverage;
  // Settings 2 to 11 stand for years ten apart: 5 gives 10 * 5 + 1915 = 1965. A setting outside 1
  // to 11 takes the middle of the two eras.
  const int era = LeagueRules.GameEra;
  double B;
  if (era == 1) B = 8;
  else if (era >= 2 && era <= 11) B = EraValue(Era.EraPuntReturnAverage, 1, 10 * era + 1915);
  else B = (E + D) / 2;
  // With E, D and B equal the average is unchanged. With E 8, D 10 and no set era, B is 9 and an
  // average of 10 becomes 13.
  a = B + (a - E + D) - E;
  // No real long: one from the average.
  if (L <= 0) {
    // Stretches the era-adjusted average into a plausible long: 12 gives 18, 24 gives 60, and 10
    // or less stays as it is.
    double M = a;
    if (a > 30) M = 3 * a;
    else if (a > 20) M = 2.5 * a;
    else if (a > 10) M = 1.5 * a;
    L = std::min(M, 105.0);
    if (t < 1 && L > 90) t = 1;
    if (League.SlotTeam[kick].SeasonYear <= 1928) a += 3;
  }
  // Few real returns.
  if (realReturns == 0) a = 3;
  else if (realReturns < 4) a = std::min(a, 8.0);
  // Season usage of the returner.
  const int usageCap = LeagueRules.PuntReturnSeasonUsage;
  if (LeagueRules.KickPuntReturners != 0 && (usageCap == 0 || realReturns < 5 * usageCap)) {
    // Written back to League, so whatever reads the factor afterwards finds 1 too.
    if (League.UsagePaceFactor[rec] == 0) League.UsagePaceFactor[rec] = 1;
    double used = s2.PuntReturns + s3.PuntReturns;
    const TeamGamePlan* plan = PlanOf(rec);
    if (CarriesOverRegularSeason() && plan != nullptr && p != 0) used += plan->RegularSeasonPuntReturns[p];
    const double ratio = used / ((realReturns + 1) * Pace(rec));
    // A factor left at 0 means no band was reached, and average and weight stay untouched.
    double factor = 0, cap = 0, weight = 1;
    if (ratio > UsageLevel(3)) factor = 0.4, cap = 5, weight = 0.1;
    else if (ratio > UsageLevel(2)) factor = 0.6, cap = 6, weight = 0.4;
    else if (ratio > UsageLevel(1)) factor = 0.8, cap = 7, weight = 0.7;
    if (factor > 0) {
      a *= factor;
      // The fewer real returns, the likelier the cap; from 50 real returns on it cannot apply.
      if (realReturns < RandomRoll(50)) a = std::min(a, cap);
      t *= weight;
    }
    const int replayAndGame = s2.PuntReturns + s3.PuntReturns;
    if (replayAndGame > 1.25 * realReturns) {
      L *= Rnd();
      if (RandomRoll(10) < 10) t *= 0.5;
    }
    // A returner without real returns passes both tests on his very first one, as 0 is below any
    // roll and 0 >= 0. His average of 3 is halved to 1.5, and the floor below does not lift it.
    if (s2.PuntReturns < RandomRoll(10) && replayAndGame >= realReturns) {
      a = std::min(0.5 * a, 3.0);
      t = 1;
      L = L * Rnd() * Rnd();
    }
  }
  // A floor; watching for the fake.
  if (realReturns > 0) a = std::max(a, 3.0);
  // Replaces the call in the game state itself, so the branches below see it through their
  // reference.
  if (G.WatchFakePunt == "Y") G.PuntReturnCall = "WATCHFAKES";
  // The return call.
  const std::string& returnCall = G.PuntReturnCall;
  if (returnCall == "RETURN") {
    a *= 1.05;
    t *= 1.05;
  } else if (returnCall == "BLOCK" || returnCall == "WATCHFAKES") {
    a *= 0.3;
    L *= Rnd();
    t *= 0.3;
  }
  // The kind of punt.
  if (call == "PUNTDEEP") {
    t *= 1.2;
  } else if (call == "PUNTSIDELINE") {
    a -= 3.7;
    t *= 0.3;
    L *= Rnd();
  } else if (call == "PUNTPOOCH") {
    a -= 5.5;
    t *= 0.1;
    L *= Rnd();
  } else if (call == "PUNTQUICK") {
    a -= 6;
    t *= 0.5;
    L *= Rnd();
    // A formation out of range falls back to 1, which keeps the lineup index valid.
    const int formation = G.OffenseFormation >= 1 && G.OffenseFormation <= OffenseFormationCount ? G.OffenseFormation : 1;
    const int qk = InRoster(League.OffenseLineups[kick][formation][G.BackfieldSet == 17 ? 1 : 6]);
    if (qk != 0) {
      const PlayerIdentity& id = League.SlotPlayerIds[kick][qk];
      const std::string& pos = id.OffensePosition;
      // The bonus is for a listed punter whose offence position is none of these four; it lifts
      // the average by 4 and to at least 6.
      if ((id.SpecialTeamsPosition == "P" || id.SpecialTeamsPosition == "P-K") && pos != "QB" && pos != "QB-RB" &&
          pos != "ALL" && pos != "QB-WR")
        a = std::max(a + 4, 6.0);
    }
    if (LineOf(RealStatSet, kick, InRoster(Punt.KickingPlayer)).Punts <= RandomRoll(2) && a < 5) a = 5;
  }
  // The long return cannot pass the kicking team's goal line.
  const double m = static_cast<double>(G.KickDistance) - G.YardsToGoal + 100;
  L += 7 * Rnd();
  L -= 7 * Rnd();
  L = std::min(L, m);
  t = std::max(t, 1.0);
  // Coverage at the decision point; the safe return.
  if (G.PuntCoverageBonus == -3) a = 0.5 * a - 3;
  else if (G.PuntCoverageBonus == -2) a = 0.7 * a - 2;
  else if (G.PuntCoverageBonus == -1) a = 0.9 * a - 1;
  if (G.SafeReturnCall == 1) {
    a = std::min(a * 0.75, 8.0);
    t *= 0.2;
  }
  // The analysis value.
  const int play = G.PlayCount + 1;
  // Stored with every call and coverage adjustment in, but before the calibration and the season's
  // pace.
  if (PlayIndexKept(play)) {
    G.PlayKindCode[play] = 3;
    Punt.PlayAnalysisPuntReturn[play] = a;
  }
  // The long-return weight against this season's pace.
  t = std::min(t, 0.1 * n);
  // From here the season so far steers the odds: a returner ahead of his real count has n doubled,
  // which halves the chance of a long return.
  if (s2.PuntReturns > realReturns * (1 + 0.3 * Rnd())) {
    n *= 2;
    if (s2.PuntReturnTouchdowns >= realTds) t = 1;
  }
  if (RandomRoll(10) < 9 && s2.PuntReturnTouchdowns + s3.PuntReturnTouchdowns >= realTds) t = 0;
  // Holds the long chance near 15 percent when n is tiny: t 1 with n 0 makes n 7.
  if (t > 0.15 * n) n = static_cast<double>(Int(t / 0.15 + 0.5));
  // One touchdown return in this game triples n, two make it nine times as large, so a further one
  // becomes rare.
  if (s3.PuntReturnTouchdowns > 0) n *= 3;
  if (s3.PuntReturnTouchdowns > 1) n *= 3;
  if (s3.PuntReturnTouchdowns >= RandomRoll(2) && RandomRoll(3) < 3) t = 0;
  // Calibration, and the average of the ordinary returns.
  if (a > 3) a += G.ReplayPuntReturnAdjust;
  // Guarantees a divisor of at least 1 in the next step.
  if (n - t < 1) n = t + 1;
  // Solves for the ordinary return that keeps the overall average at a once the long ones are
  // counted. With n 300, a 10, t 21 and L 99 it is (3000 - 2079) / 279, about 3.3 yards.
  double x = (n * a - t * L) / (n - t);
  // Early football's returner without a real line.
  if (year <= 1943 && realReturns == 0) {
    a = 8;
    t = RandomRoll(2) - 1;
    n = 30;
    L = t == 1 ? 99 : 30;
    x = (n * a - t * L) / (n - t);
  }
  // Replay calibration of the average (it moves only the breakaway chance).
  if (era == 0 && s2.PuntReturns > 0.3 * realReturns && realReturns > 4 && s1.PuntReturnYards > 24 &&
      s2.PuntReturns > 0) {
    // The conditions above keep both divisors from being zero. Replay 10.0 against real 8.0 gives
    // q 1.25, always past the random margin, so a drops by 1.
    const double q = (static_cast<double>(s2.PuntReturnYards) / s2.PuntReturns) /
                     (static_cast<double>(s1.PuntReturnYards) / realReturns);
    if (q > 1 + 0.1 * Rnd()) a -= 1;
    else if (q < 1 - 0.1 * Rnd()) a += 1;
  }
  // Ordinary or long return.
  t = std::min(t, 0.1 * n);
  // A roll above t means an ordinary return. With n 300 and t 21, rolls 1 to 21 give the long one;
  // with t 0 none can.
  const int32_t draws = static_cast<int32_t>(std::max<long long>(RoundEven(n), 1));
  if (static_cast<double>(RoundEven(t)) < RandomRoll(draws)) {
    // A long of 30 gives s 46. Two percent of returns gain up to s, twenty percent lose up to a
    // tenth of it, and the rest vary by up to 10 or 6 yards either way.
    double s = 1.2 * L + 10;
    if (realTds > 0) s = std::min(s, 50.0);
    s = std::max(s, 20.0);
    const int32_t roll = RandomRoll(100);
    if (roll <= 2) {
      x += s * Rnd();
    } else if (roll <= 22) {
      x -= s * Rnd() / 10;
    } else if (roll >= 61 && roll <= 75) {
      x += 10 * Rnd();
      x -= 10 * Rnd();
    } else {
      x += 6 * Rnd();
      x -= 6 * Rnd();
    }
    if (x >= 0 && x <= 5 && OneIn(5)) {
      x += 7 * Rnd();
      x -= 7 * Rnd();
    }
    if (OneIn(50)) {
      if (OneIn(2)) x += 20 * Rnd();
      else x -= 2 * Rnd();
    }
  } else if (realTds > 0) {
    // 99 is meant to be cut to the distance left, which makes it a touchdown.
    x = OneIn(5) ? 99 * Rnd() : 99;
  } else {
    x = L;
  }
  // The safe return goes down; a returner without a real line is held short.
  if (x > 5 && G.SafeReturnCall == 1 && RandomRoll(10) < 10) x = RandomRoll(8);
  if (year >= 1944 && realReturns == 0 && x > 10) x = RandomRoll(10) + 10;
  // A returner with no real touchdowns may still break one.
  if (realTds == 0) {
    // c counts chances in 750: with all three signs of speed it is 3, or 1 in 250, before the punt
    // and footing raise it. The 110 yards exceed the field, so the goal line limit turns them into
    // a score.
    double c = 0;
    if (a > 3 + 10 * Rnd()) c += 1;
    if (s1.KickReturns >= RandomRoll(20) + 10 || s1.PuntReturns >= RandomRoll(20) + 10) c += 1;
    if (s1.RushLong > RandomRoll(40) + 40 || s1.ReceivingLong > RandomRoll(40) + 40 ||
        s1.InterceptionLong > RandomRoll(40) + 40)
      c += 1;
    if (call == "PUNTDEEP") c = static_cast<double>(RoundEven(1.5 * c));
    else if (call == "PUNTSIDELINE") c = static_cast<double>(RoundEven(1.2 * c));
    if (G.FootingModifier < -0.2 * Rnd()) c = static_cast<double>(RoundEven(1.5 * c));
    if (s1.KickReturns + s1.PuntReturns + s1.Receptions + s1.RushAttempts <= 1 || G.SafeReturnCall == 1) c = 0;
    if (c >= RandomRoll(750)) x = OneIn(3) ? 110 : RandomRoll(80) + 20;
  }
  // Losses.
  if (x < -7) x = -7;
  // Softens losses in two independent steps: -6 may become -3, and that may then end between -2
  // and 2.
  if (RandomRoll(2) < 2 && x < -3) x = -3;
  if (RandomRoll(2) < 2 && x < 0) x += RandomRoll(5);
  // Manual entry.
  if (ManualEntryOn()) x = Punt.ManualEntryPuntResult == "TB" ? 0 : Val(ManualEntry.METext[9]);
  // The kicking team's goal line.
  if (x >= m) x = m;
  // m is the way from the catch to the kicking team's goal line: a 40-yard punt with 70 to go
  // leaves 70. With m 98 a loss of 3 would end behind the returner's own goal line, so it becomes
  // a gain of 1.
  if (m - x > 99) x = 1;
  if (x >= m) G.TouchdownScored = "Y";
  if (G.TouchdownScored == "Y" && RandomRoll(10) < 10) G.BreakawayPlay = 1;
  // A punt too short to field is not returned.
  if (!ManualEntryOn() && G.KickDistance <= RandomRoll(7) + 18) return 0;
  return static_cast<int>(Int(x + 0.5));
}

}  // namespace gv

namespace gv {

namespace {

// Blocks per thousand punts; the added 15 damps small samples and avoids a zero divisor. One block
// in 60 punts gives 13, and with scale 1.35 then 19. The result is at least 1 even without any
// block, and the cap of 30 needs 30 real punts.
long long BlockBase(int realPunts, int realBlocked, double scale) {
  long long c = RoundEven(static_cast<double>(realBlocked) / (realPunts + 15) * 1000);
  c = RoundEven(scale * static_cast<double>(c) + 1);
  if (realPunts > 29) c = std::min(c, 30LL);
  return c;
}

}  // namespace

int PuntBlockChance(int realPunts, int realBlocked, int yardsToGoal, const std::string& returnCall, int kickBlockers) {
  long long c = BlockBase(realPunts, realBlocked, 1.35);
  const double cd = static_cast<double>(c);
  if (yardsToGoal == 99) c = RoundEven(1.2 * cd + 1);
  else if (yardsToGoal == 97) c = RoundEven(1.15 * cd + 1);
  else if (yardsToGoal == 96) c = RoundEven(1.1 * cd + 1);
  else if (yardsToGoal == 95) c = RoundEven(1.05 * cd);
  // The cap comes before the return call, so a block call can still reach 100 and kick blockers
  // push it higher. A base of 19 becomes 6 without the call and 38 with it; two blockers then make
  // 46.
  c = std::min(c, 50LL);
  if (returnCall != "BLOCK") c = RoundEven(0.3 * static_cast<double>(c));
  else c = 2 * c;
  if (kickBlockers >= 1) c = RoundEven((1 + 0.1 * kickBlockers) * static_cast<double>(c));
  return static_cast<int>(c);
}

// Rates the punter alone, without return call, blockers or the cap of 50. One block in 60 punts
// gives 18, or 22 with 99 yards to goal.
int PuntBlockEstimate(int realPunts, int realBlocked, int yardsToGoal) {
  long long c = BlockBase(realPunts, realBlocked, 1.3);
  const double cd = static_cast<double>(c);
  if (yardsToGoal == 99) c = RoundEven(1.2 * cd);
  else if (yardsToGoal == 97) c = RoundEven(1.15 * cd);
  else if (yardsToGoal == 96) c = RoundEven(1.1 * cd);
  else if (yardsToGoal == 95) c = RoundEven(1.05 * cd);
  return static_cast<int>(c);
}

}  // namespace gv
