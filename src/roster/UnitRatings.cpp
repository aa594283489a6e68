// The unit ratings of a team's lineups: blocking by formation, defence by formation, and the
// coverage unit.
#include <algorithm>

#include "league/Formations.h"
#include "roster/FillRoster.h"
#include "roster/LineupHelpers.h"
#include "roster/LineupServices.h"
#include "roster/LineupWork.h"
#include "platform/Texts.h"

namespace gv {

using namespace lineup;

namespace {

struct Weights {
  double Left, Right, Inside;
};

// How a lineman's run blocking leans toward each side, by line slot 7..11.
constexpr Weights LineWeights[] = {
    {1.01, -0.8, -0.21}, {0.5, -0.5, 0}, {-0.3, -0.3, 0.6}, {-0.5, 0.5, 0}, {-0.8, 1.01, -0.21}};

// A 16-bit figure plus a weighted rating, rounded at each addition (the sum is already whole
// when it is stored, so only the clamp to the field is left).
void AddRounded(int16_t& figure, double amount) { figure = ToInt16(RoundEven(figure + amount)); }

// The run-side weights of a defensive front slot by the number of linemen; false when the
// slot adds nothing.
bool FrontWeights(int k, int linemen, Weights& w) {
  switch (k) {
    case 1: w = {-1, 1.5, -0.5}; return true;
    case 2: w = {1.5, -1, -0.5}; return true;
    case 3:
      if (linemen == 3 || linemen == 5) { w = {-0.5, -0.5, 1}; return true; }
      if (linemen == 4) { w = {-1.5, 0.5, 1}; return true; }
      return false;
    case 4:
      if (linemen == 3) { w = {-1, 1.5, -0.5}; return true; }
      if (linemen == 4) { w = {0.5, -1.5, 1}; return true; }
      return false;
    case 5:
      if (linemen == 4) { w = {0.5, -1.5, 1}; return true; }
      return false;
    default: return false;
  }
}

// The blocker's game ratings at slot k of formation f (negative ratings count as 0).
void BlockerRatings(int p, int f, int k, int table) {
  League.CurrentPlayerIndex = p;
  Lineup.LineupFormationShown = f;
  Lineup.CurrentLineupSlot = k;
  Lineup.FormationLoopIndex = f;
  Game.FormationTableIndex = table;
  LineupHooks.CalculateBlockerGameRatings();
  Lineup.CurrentRunRating = std::max(0.0, Lineup.CurrentRunRating);
  Lineup.CurrentPassRating = std::max(0.0, Lineup.CurrentPassRating);
}

void RateOffense(int s, const TeamGamePlan& plan) {
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    int16_t run = 0, pass = 0, left = 0, right = 0, inside = 0;
    const int table = OffensePersonnelOf(plan, f);
    for (int k = 7; k <= LineupSlotCount; ++k) {
      const int p = League.OffenseLineups[s][f][k];
      if (p == 0) continue;
      BlockerRatings(p, f, k, table);
      const double r = Lineup.CurrentRunRating;
      AddRounded(run, r);
      AddRounded(pass, Lineup.CurrentPassRating);
      const Weights& w = LineWeights[k - 7];
      AddRounded(left, r * w.Left);
      AddRounded(right, r * w.Right);
      AddRounded(inside, r * w.Inside);
    }
    // Backs and receivers add their run blocking; a single-wing quarterback counts with them.
    const int lastBack = plan.QbSlotIsBack == 1 && Game.BackfieldSet == 7 ? QuarterbackLineupSlot : 5;
    for (int k = 1; k <= lastBack; ++k) {
      const int p = League.OffenseLineups[s][f][k];
      if (p == 0) continue;
      BlockerRatings(p, f, k, table);
      AddRounded(run, Lineup.CurrentRunRating);
    }
    League.OffFormationRunBlock[s][f] = run;
    League.OffFormationPassBlock[s][f] = pass;
    League.OffFormationLeftRunBlock[s][f] = left;
    League.OffFormationRightRunBlock[s][f] = right;
    League.OffFormationInsideRunBlock[s][f] = inside;
  }
}

void RateDefense(int s, const TeamGamePlan& plan) {
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    double run = 0, pass = 0, rush = 0, left = 0, right = 0, inside = 0, shortCover = 0, medium = 0, deep = 0;
    const int table = DefensePersonnelOf(plan, f);
    for (int k = 1; k <= LineupSlotCount; ++k) {
      const int p = League.DefenseLineups[s][f][k];
      if (p == 0) continue;
      League.CurrentPlayerIndex = p;
      Lineup.CurrentLineupSlot = k;
      Lineup.LineupFormationShown = f;
      Game.FormationTableIndex = table;
      LineupHooks.CalculateDefenderGameRatings();
      const double r = Lineup.CurrentRunRating;
      run += r;
      pass += Lineup.CurrentPassRating;
      rush += Lineup.CurrentPassRushRating;
      constexpr auto P = PackedPositionCode;
      const uint64_t label = P(Formations.DefenseSlotPositions[k][table]);
      Weights w{};
      if (PackedCodeIsOneOf(label, {P("DT"), P("DE"), P("OLB"), P("DL")}) &&
          FrontWeights(k, Formations.DefenseFormationLinemen[table], w)) {
        left += r * w.Left;
        right += r * w.Right;
        inside += r * w.Inside;
      }
      const double c = Ratings(s, p).PassDefense;
      if (label == P("S")) {
        shortCover += -0.3 * c; medium += -0.1 * c; deep += 0.8 * c;
      } else if (label == P("CB")) {
        shortCover += 0.1 * c; medium += 0.3 * c; deep += -0.3 * c;
      } else if (PackedCodeIsOneOf(label, {P("LB"), P("ILB"), P("OLB")})) {
        shortCover += 0.3 * c; medium += 0.1 * c; deep += -0.8 * c;
      }
    }
    League.DefFormationRunDefense[s][f] = run;
    League.DefFormationPassDefense[s][f] = pass;
    League.DefFormationPassRush[s][f] = rush;
    League.DefFormationVsLeftRun[s][f] = left;
    League.DefFormationVsRightRun[s][f] = right;
    League.DefFormationVsInsideRun[s][f] = inside;
    League.DefFormationTotal[s][f] = run + pass + rush;
    League.DefFormationShortCoverage[s][f] = std::clamp(shortCover, -10.0, 10.0);
    League.DefFormationMediumCoverage[s][f] = std::clamp(medium, -10.0, 10.0);
    League.DefFormationDeepCoverage[s][f] = std::clamp(deep, -10.0, 10.0);
  }
}

void RateCoverageUnit(int s) {
  int32_t coverage = 0;
  std::string names;
  for (int k = 1; k <= 3; ++k) {
    const int p = League.SpecialTeamsGunners[s][k];
    if (k > 1) names += "-";
    if (p < 1 || p > RosterSize) continue;
    coverage += Usage(s, p).CoverageRating;
    names += Trim(League.PlayerLastNames[s][p]);
  }
  League.SpecialTeamsCoverage[s] = coverage;
  League.SpecialTeamsCoverageNames[s] = names;
}

}  // namespace

void ComputeLineupUnitRatings() {
  const int s = League.CurrentTeamSlot;
  const int team = League.CurrentTeamNumber;
  if (team < 1 || team > MaxTeamNumber || s < 1 || s > TeamSlotCount) return;
  const TeamGamePlan& plan = PlanOfTeam(team);
  RateCoverageUnit(s);
  RateOffense(s, plan);
  RateDefense(s, plan);
  if (Game.DefenseSide == 0) Game.DefenseSide = 1;
}

}  // namespace gv
