#pragma once
// What the default-plan builders share: the plan and players of the team in the current
// slot, the era's run share and the guard that keeps the game-situation keys.
#include <cstdint>

#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/LeagueState.h"

namespace gv::plans {

// The plan of the team in CurrentTeamSlot; null when the slot holds no team.
TeamGamePlan* SlotPlan();

// Whether roster slot p of the current slot belongs to the slot's team.
bool OwnPlayer(int p);

// The era's share of rushing plays (0..1) for a year: rushes over rushes, passes and sacks.
// 0 when the era table has no plays for the year.
double EraRunShare(int year);

// A year of the era table: the year itself, or 2016 outside first..last.
inline int EraYearOr2016(int year, int first, int last) { return year < first || year > last ? 2016 : year; }

// Saves the five game-situation keys and puts them back when it goes out of scope.
class SituationKeysScope {
 public:
  SituationKeysScope();
  ~SituationKeysScope();
  SituationKeysScope(const SituationKeysScope&) = delete;
  SituationKeysScope& operator=(const SituationKeysScope&) = delete;
  // Puts the keys back now (the destructor does it again, harmlessly).
  void Restore();

 private:
  int32_t down_, toGo_, zone_, time_, score_;
};

}  // namespace gv::plans
