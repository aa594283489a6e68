/*
 * Finds the current team's plan and players, works out how run-heavy an era was, and holds the
 * game-situation keys while a builder changes them. Lookups go through CurrentTeamSlot, so the
 * slot must be set first.
 */
#include "roster/GamePlanBuilding.h"

#include "league/EraTable.h"

namespace gv::plans {

TeamGamePlan* SlotPlan() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return nullptr;
  const int t = League.SlotTeamNumber[s];
  if (t < 1 || t > ImportGamePlanEntry) return nullptr;
  return &League.GamePlans[t];
}

// Unlike SlotPlan this checks no range, so the slot and p must already be valid.
bool OwnPlayer(int p) {
  const int s = League.CurrentTeamSlot;
  return League.SlotPlayerIds[s][p].TeamNumber == League.SlotTeamNumber[s];
}

double EraRunShare(int year) {
  const double rushes = EraValue(Era.EraRushAttempts, 1, year);
  const double passes = EraValue(Era.EraPassAttempts, 1, year);
  const double sackPercent = EraValue(Era.EraSackPercent, 1, year);
  // Sacks are a percentage of passes: 28 rushes, 40 passes and 5 percent give 28 + 40 + 2 = 70
  // plays, a share of 0.4.
  const double plays = rushes + passes + passes * sackPercent / 100;
  return plays > 0 ? rushes / plays : 0;
}

SituationKeysScope::SituationKeysScope()
    : down_(Game.PlanDown),
      toGo_(Game.ToGoBucket),
      zone_(Game.FieldZone),
      time_(Game.TimeBucket),
      score_(Game.ScoreBucket) {}

SituationKeysScope::~SituationKeysScope() { Restore(); }

void SituationKeysScope::Restore() {
  Game.PlanDown = down_;
  Game.ToGoBucket = toGo_;
  Game.FieldZone = zone_;
  Game.TimeBucket = time_;
  Game.ScoreBucket = score_;
}

}  // namespace gv::plans
