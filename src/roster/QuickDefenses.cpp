// The default set of the 20 quick defences a human coach picks with one click.
#include <cstdint>
#include <array>

#include "league/CoachFiles.h"
#include "roster/GamePlanBuilding.h"
#include "roster/GamePlanDefaults.h"

namespace gv {

namespace {

// Both the length of the default table and the stride of the flat blitzer array written in
// SetDefaultQuickDefenses, so a change moves each blitzer flag to another index.
inline constexpr int QuickDefenseCount = 20;
[[maybe_unused]] inline constexpr int QuickDefenseBlitzerCount = 9;

// Coverage numbers of a quick defence.
enum QuickCoverage : uint8_t { ManCover = 0, TightMan = 1, LooseMan = 2, ZoneCover = 3, ShortZone = 4, DeepZone = 5 };

struct QuickDefenseDefault {
  const char* Name;
  uint8_t Formation, Coverage;
  bool KeyRunner, DoubleOne, DoubleTwo;
  std::array<int, 3> Blitzers;  // blitzer numbers 1..9, 0 for none
  uint8_t Line;  // 0 normal, 1 inside, 2 outside
};

// The position in the table is the quick defence's number less one. An empty blitzer list is three
// zeros, and shorter lists are filled up with zeros, which the setter skips.
constexpr QuickDefenseDefault QuickDefenseDefaults[QuickDefenseCount] = {
    {"3-3 Double-1 Tight", 4, TightMan, false, true, false, {}, 0},
    {"3-3 Double-1 Loose", 4, LooseMan, false, true, false, {}, 0},
    {"3-3 Double-1 Blitz-1", 4, ManCover, false, true, false, {1}, 0},
    {"3-3 Double-2 Tight", 4, TightMan, false, true, true, {}, 0},
    {"3-2 Double-2 Loose", 8, LooseMan, false, true, true, {}, 0},
    {"3-3 Double-1 Blitz-2", 4, ManCover, false, true, false, {1, 3}, 0},
    {"4-1 Double-2", 9, ManCover, false, true, true, {}, 0},
    {"3-1 Double-2 Blitz-1", 10, ManCover, false, true, true, {1}, 0},
    {"4-3 Blitz-3", 1, ManCover, false, false, false, {1, 2, 3}, 0},
    {"2-4 Blitz-2", 7, ManCover, false, false, false, {1, 4}, 0},
    {"3-3 Short Zone", 4, ShortZone, false, false, false, {}, 0},
    {"3-3 Deep Zone", 4, DeepZone, false, false, false, {}, 0},
    {"4-3 Run Key", 1, ManCover, true, false, false, {}, 0},
    {"5-3 Run Key", 12, ManCover, true, false, false, {}, 0},
    {"5-4 Run Key", 13, ManCover, true, false, false, {}, 0},
    {"6-2 Run Key", 14, ManCover, true, false, false, {}, 0},
    {"7-1 Run Key", 15, ManCover, true, false, false, {}, 0},
    {"5-3 Run Tight", 12, TightMan, true, false, false, {}, 0},
    {"4-3 Run Inside", 1, ManCover, true, false, false, {}, 1},
    {"4-3 Run Outside", 1, ManCover, true, false, false, {}, 2},
};

}  // namespace

// Replaces all 20 entries of the plan that SlotPlan returns. Without a plan it returns before
// anything is written.
void SetDefaultQuickDefenses() {
  TeamGamePlan* plan = plans::SlotPlan();
  if (plan == nullptr) return;
  // The loop below only writes ones, so blitzers chosen earlier would stay switched on without
  // this clearing.
  plan->QuickDefenseBlitzers.Fill(0);
  for (int q = 1; q <= QuickDefenseCount; ++q) {
    // The named plan fields are indexed from 1 and the table from 0.
    const QuickDefenseDefault& d = QuickDefenseDefaults[q - 1];
    plan->QuickDefenseNames[q] = d.Name;
    plan->QuickDefenseFormation[q] = d.Formation;
    plan->QuickDefenseCoverage[q] = d.Coverage;
    plan->QuickDefenseKeyRunner[q] = d.KeyRunner ? 1 : 0;
    plan->QuickDefenseDoubleOne[q] = d.DoubleOne ? 1 : 0;
    plan->QuickDefenseDoubleTwo[q] = d.DoubleTwo ? 1 : 0;
    plan->QuickDefenseRunSupport[q] = 0;
    plan->QuickDefenseLine[q] = d.Line;
    for (int k : d.Blitzers) {
      // The flags lie blitzer by blitzer, 20 quick defences to a block, counted from 0. "2-4
      // Blitz-2" is q = 10 with blitzers 1 and 4, which sets entries 0 * 20 + 9 = 9 and 3 * 20 + 9
      // = 69.
      if (k > 0) plan->QuickDefenseBlitzers[(k - 1) * QuickDefenseCount + (q - 1)] = 1;
    }
  }
}

}  // namespace gv
