/*
 * Draws the yards lost on a sack and the length of an interception return from dice weighted by
 * real-season records and the state in Game. Both entry points look up their player with the small
 * helpers, shape a number through ordered adjustments, let manual entry replace it, and only then
 * fit it to the field and set the scoring flag. Rolls sit inside short-circuited conditions, so
 * reordering operands or steps changes which dice are consumed as well as the odds.
 */
#include "engine/formulas/SackAndReturn.h"
#include "engine/formulas/FormulaSides.h"

#include <algorithm>

#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

namespace {

bool OneIn(int32_t n) { return RandomRoll(n) == 1; }

// An empty slot or out-of-range player yields an all-zero record, so callers need no check;
// SeasonYear then gives 1850 and the oldest-era rules apply.
const PlayerSeasonStats& Line(int set, int side, int player) {
  static const PlayerSeasonStats none{};
  if (player < 1 || player > RosterSize) return none;
  return League.SlotPlayerStats[set][side][player];
}

int SeasonYear(const PlayerSeasonStats& real) { return real.SeasonYearOffset + 1850; }

int OffenseQuarterback() {
  const int f = Game.OffenseFormation;
  if (f < 1 || f > OffenseFormationCount) return 0;
  return League.OffenseLineups[OffSide()][f][QuarterbackLineupSlot];
}

// The label of the returner's slot in the defence's formation; empty when he holds none.
std::string ReturnerSlotLabel(int returner) {
  const int f = Game.DefenseFormation;
  if (f < 1 || f > DefenseFormationCount || f > FormationTableCount || returner == 0) return "";
  std::string label;
  for (int i = 1; i <= 11; ++i) {
    // The loop does not stop at a match, so a player listed in two slots gets the label of the
    // higher one.
    if (League.DefenseLineups[DefSide()][f][i] == returner) label = Formations.DefenseSlotPositions[i][f];
  }
  return label;
}

enum class ReturnerKind { Lineman, Linebacker, DefensiveBack, Other };

// Unknown and empty labels become Other, which later shares the backs' 8-yard floor but none of
// their touchdown bonuses.
ReturnerKind KindOf(const std::string& label) {
  if (label == "DL" || label == "DE" || label == "DT") return ReturnerKind::Lineman;
  if (label == "LB" || label == "OLB" || label == "ILB") return ReturnerKind::Linebacker;
  if (label == "DB" || label == "S" || label == "CB") return ReturnerKind::DefensiveBack;
  return ReturnerKind::Other;
}

}  // namespace

int16_t ComputeSackYards(const std::string&) {
  GameState& G = Game;
  const std::string& call = G.OffensePlayCall;
  long long S;
  if (call == "SHORT") {
    S = -RandomRoll(4) - RandomRoll(4);
  } else if (call == "LONG" || call == "BOMB" || call == "SCREEN") {
    S = -RandomRoll(7) - RandomRoll(7);
    if (OneIn(100)) S = -RandomRoll(15) - RandomRoll(15);
  } else {
    S = -RandomRoll(6) - RandomRoll(6);
  }
  // Modern quarterbacks throw the ball away more; old ones hold it longer.
  League.CurrentStatSet = RealStatSet;
  League.CurrentPlayerIndex = OffenseQuarterback();
  const int year = SeasonYear(Line(RealStatSet, OffSide(), League.CurrentPlayerIndex));
  // Half of all sacks get an era shift. The rolled thresholds blend the eras: 2000 and later
  // always gains the yard, 1971 and earlier always loses one more, and years between depend on the
  // roll.
  if (OneIn(2)) {
    if (year >= RandomRoll(10) + 1990) S += 1;
    if (RandomRoll(20) + 1970 >= year) S -= 1;
  }
  if (OneIn(3)) S += RandomRoll(3) - RandomRoll(3);
  // The shifts above can lift a short loss to zero or more (-2 + 1 + 2 = 1), so the result is held
  // to a loss.
  S = std::min(S, -1LL);
  const long long ytg = G.YardsToGoal;
  // With 95 yards to goal and S = -6 the spot would be 101, so in 7 of 10 cases S becomes -4 and
  // the ball rests 99 yards from the goal.
  if (ytg <= 96 && ytg - S >= 100 && RandomRoll(10) <= 7) S = ytg - 99;
  // Typed yards enter before the safety test, so they too are cut at the goal line.
  if (ManualEntryOn()) S = ManualEntry.ManualYardsGained;
  if (ytg - S >= 100) {
    S = ytg - 100;
    G.SafetyScored = "Y";
  }
  if (ManualEntryOn() && G.SafetyScored == "Y" &&
      (G.FumbleResult == "Y" || G.FumbleResult == "O" || G.FumbleResult == "D"))
    G.SafetyScored = "N";
  return ToInt16(S);
}

double ComputeInterceptionReturnYards(double& A) {
  GameState& G = Game;
  const int def = DefSide();
  const int returner = G.InterceptorSlot >= 1 && G.InterceptorSlot <= RosterSize ? G.InterceptorSlot : 0;
  League.CurrentPlayerIndex = returner;
  League.CurrentTeamSlot = def;
  Lineup.PlayerDefensePosition = ReturnerSlotLabel(returner);
  const ReturnerKind kind = KindOf(Lineup.PlayerDefensePosition);
  const bool back = kind == ReturnerKind::DefensiveBack, backer = kind == ReturnerKind::Linebacker;

  const PlayerSeasonStats& s1 = Line(RealStatSet, def, returner);
  const PlayerSeasonStats& s2 = Line(ReplayStatSet, def, returner);
  const PlayerSeasonStats& s3 = Line(GameStatSet, def, returner);
  const double I1 = s1.Interceptions, I2 = s2.Interceptions, I3 = s3.Interceptions;
  const double T1 = s1.InterceptionTouchdowns, T2 = s2.InterceptionTouchdowns, T3 = s3.InterceptionTouchdowns;
  const double Lg = s1.InterceptionLong;
  // Divisor for the per-interception rates; 1 stands in for zero interceptions to avoid dividing
  // by zero.
  double K = I1 == 0 ? 1 : I1;
  const int year = SeasonYear(s1);
  const double ytg = G.YardsToGoal;
  // Yards from the catch to the returner's goal: 60 to go and a 20-yard pass give 20 - 60 + 100 =
  // 60.
  const double RTD = G.PassAirYards - ytg + 100;

  // 1. The returner's average by his place on the field.
  A = A * 0.8 + G.ReplayInterceptionReturnAdjust;
  G.TouchdownScored = "N";
  if (kind == ReturnerKind::Lineman) A = std::min(A, 5.0);
  else if (backer) A = std::max(A, 3.0);
  else A = std::max(A, 8.0);

  // 2. The touchdown chance T, in percent.
  double T = T1 / K * 100 * 1.3;
  if (year >= 2000) {
    A = A * 1.1 + 1;
    T *= 2.2;
    if (backer) {
      A *= 1.85;
      T = 2.5 * T + 2;
    }
  }
  if (year >= 2020) T *= 1.3;
  // Once replay and current-game touchdowns reach the real total, the chance shrinks, which pulls
  // the replay toward the real season. It also holds for 0 against 0.
  if (T2 + T3 >= T1) {
    T *= 0.7;
    if (RandomRoll(30) + 1970 >= year) T *= 0.7;
  }
  if (T1 == 0 && RandomRoll(10) < 9 && RTD > RandomRoll(20) + 20) T *= 0.6;
  if (T1 == 0 && Lg + RandomRoll(20) + 30 >= RTD) T += 5;
  if (RTD > Lg + RandomRoll(20) + 10) T *= 0.3;
  if (year <= 1935) {
    // Early football: returns were a scramble of laterals and loose balls.
    double k = 1;
    if (back) {
      k = RandomRoll(10);
      A = RandomRoll(25);
    } else if (backer) {
      k = RandomRoll(4);
      A = RandomRoll(20);
    }
    if (OneIn(10) && k >= RandomRoll(3)) T = 1;
    if (OneIn(10) && T == 1 && k >= RandomRoll(5) + 2) T += 1;
    if (T >= 1) A += 20;
    // From here K is the rolled factor instead of real interceptions; it still feeds the (I2 + I3)
    // / K test below.
    K = k;
  }
  if (RTD <= RandomRoll(20) + 10) T *= 25;
  else if (RTD <= RandomRoll(20) + 20) T *= 12;
  else if (RTD > 70) T *= 0.3;
  else if (RTD > RandomRoll(20) + 50) T *= 0.6;
  const std::string& call = G.OffensePlayCall;
  const std::string& route = G.PassRoute;
  if (route == "OUT" && (call == "SHORT" || (call == "MEDIUM" && OneIn(2))) && back) T *= 1.5;
  if (route == "QUICK" && call == "SHORT" && ytg < RandomRoll(79) + 20 && back) T *= 2;
  if (T1 == 0 && RTD > Lg + RandomRoll(10) + 10 && RandomRoll(10) < 9) T = 0;
  // Beyond the real long return by more than 20 yards, this clears the chance 8 times in 10. A
  // returner without a real touchdown has already faced the same test above, so about 4 percent of
  // his chances survive both.
  if (RTD > Lg + RandomRoll(10) + 10 && RandomRoll(10) < 9) T = 0;
  if (T1 == 0 && A < RandomRoll(10) + 10 && RTD > RandomRoll(20) + 20 && T > 5) T = 5;
  if (T1 == 0 && I1 >= RandomRoll(10) && A < RandomRoll(10) + 10 && T > 10) T = 10;
  if (T2 == 0 && T1 > 0 && (I2 + I3) / K > Rnd() + 0.3) T *= 2;
  if (RandomRoll(5) < 5 && T1 < T2 + T3) T *= 0.1;
  if (RTD > Lg + 20 + 20 * Rnd()) T *= 0.5;
  T *= 2.7;
  if (year < 1990) T *= 0.5;
  // Keeps a touchdown possible after the chance was cleared, so this must follow the zeroing
  // steps.
  if (T == 0 && OneIn(100)) T = 1;
  T = std::min(T, 50.0);
  if (RTD > RandomRoll(20) + 50) T = std::min(T, 10.0);
  else if (RTD > RandomRoll(25) + 40) T = std::min(T, 20.0);
  else if (RTD > RandomRoll(30) + 30) T = std::min(T, 30.0);

  // 3. The return.
  const int32_t a = RandomRoll(100);
  // One roll picks among three outcomes. With Tw = 10, 1 to 10 scores, 11 to 20 draws evenly over
  // the distance to the goal, and above 20 is an ordinary return.
  const double Tw = static_cast<double>(RoundEven(T));
  double R;
  if (Tw >= a) {
    R = 110;  // all the way
  } else if (2 * Tw < a) {
    // Solves for the ordinary mean that leaves the overall average near A, after scores worth RTD
    // and even draws worth about RTD / 2. A = 12, RTD = 60, Tw = 4 gives (1200 - 360) / 92, about
    // 9.1. The divisor stays positive because 2 * Tw is below a roll of at most 100.
    const double m = (100 * A - 1.5 * RTD * Tw) / (100 - 2 * Tw);
    double b, c = 21;
    if (m > 10) {
      b = 4 * m + 1;
    } else if (m > RandomRoll(5)) {
      b = 3 * m + 1;
      c = 36;
    } else {
      b = 2 * m + 1;
      c = 51;
    }
    R = RandomRoll(static_cast<int32_t>(std::clamp<long long>(RoundEven(b), -32000, 32000)));
    // Strict comparison: c of 21, 36 or 51 means 20, 35 or 50 percent of returns gain nothing,
    // more often for weaker means.
    if (RandomRoll(100) < c) R = 0;
    if (R == 1 && OneIn(2)) R = 0;
    // Half of the longer returns are stretched and then held to the real long; the other half may
    // exceed it.
    if (R > 10 && Lg > 10 && OneIn(2)) {
      R += RandomRoll(5);
      if (R > Lg) {
        R = Lg - RandomRoll(5);
        if (OneIn(2) && (OneIn(3) || Lg < RandomRoll(20) + 20)) R = Lg;
      }
    }
    // An ordinary return must not score, so one that reaches the goal is redrawn short of it. The
    // redraw can fall below zero, which the floor further down catches.
    if (R >= RTD) R = Rnd() * RTD - 1;
  } else {
    R = RandomRoll(static_cast<int32_t>(std::clamp(RTD, -32000.0, 32000.0)));
  }
  // 4. Caught in the end zone: usually downed there.
  if (G.PassAirYards >= ytg && RandomRoll(10) < 8) R = 0;
  R = std::max(R, 0.0);
  // 5. A long return near the goal line often finds the last step.
  if (R > RandomRoll(15) + 25 && RTD - R < RandomRoll(7) + 6) {
    // The era roll makes this 1 in 4 for defences up to 1980 and 1 in 2 from 2000 on.
    const int defenceYear = League.SlotTeam[def].SeasonYear;
    if (defenceYear < RandomRoll(20) + 1980 ? OneIn(4) : OneIn(2)) R = 110;
  }
  if (ManualEntryOn()) R = ManualEntry.ManualYardsGained;
  R = static_cast<double>(Int(R + 0.5));
  // The 110 used as a scoring mark is cut to the true distance here, and typed yards can score the
  // same way.
  if (R >= RTD) {
    R = RTD;
    G.TouchdownScored = "Y";
  }
  // Before the half or the end of the game the interceptor just goes down.
  if ((G.GameQuarter == 2 || G.GameQuarter > 3) && !ManualEntryOn() && G.QuarterSecondsLeft < 30) {
    // Must follow the touchdown test, since it also withdraws a score just awarded.
    R = 0;
    G.TouchdownScored = "N";
  }
  return R;
}

}  // namespace gv
