// Whether the ball carrier went out of bounds, decided before the narration is built.
#include <algorithm>

#include "engine/PlayClock.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "session/GameWindowState.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"

namespace gv {

using namespace snap;

namespace {

int RR(int n) { return RandomRoll(n); }
[[gnu::always_inline]] inline bool CallIs(std::string_view call) { return SameCode(Game.OffensePlayCall, call); }
[[gnu::always_inline]] inline bool RouteIs(std::string_view route) { return SameCode(Game.PassRoute, route); }
bool HeadOutOn() { return Game.HeadOutOfBounds == "Y"; }
bool AfterSecondPeriod() { return Game.GameQuarter > 2; }
bool OffenseTrails() { return AfterSecondPeriod() && OffenseScore() < DefenseScore(); }
bool OffenseLeads() { return AfterSecondPeriod() && OffenseScore() > DefenseScore(); }

bool CallEndsWith(std::string_view tail) { return std::string_view(Game.OffensePlayCall).ends_with(tail); }

// The chance in percent that the play ends out of bounds.
double OutOfBoundsChance() {
  const GameState& g = Game;
  const int gain = g.YardsGained;
  double p = 0;
  if (IsPass() && g.PassResult == "C") {
    if (RouteIs("OUT")) {
      p = 70;
      if (g.RunSupport == "IN" && RR(2) == 1) p *= 1.2;
      if (OffenseTrails() && RR(2) == 1) p *= 1.2;
      // The cap comes before the HeadOutOfBounds boosts: 70 raised twice by 1.2 makes 100.8 and is
      // cut to 85, while two boosts of 1.5 can still lift that to 191.25, which the return then
      // cuts to 99.
      p = std::min(p, 85.0);
      if (HeadOutOn()) {
        if (RR(10) <= 7) p *= 1.5;
        if (g.PassDepth + RR(10) < gain && RR(10) < 8) p *= 1.5;
      }
    } else if (RouteIs("FLY") || RouteIs("FLAT")) {
      p = 20;
      if (HeadOutOn()) {
        p *= 2;
        if (g.PassDepth + RR(10) < gain && RR(10) < 8) p *= 2;
      }
    }
  }
  if (CallIs("PITCH") || CallIs("REVERSE") || CallIs("DOUBLEREV") || CallIs("QBRUN") || CallIs("SWEEP") ||
      CallIs("STRETCH") || CallIs("QUICK")) {
    const bool goodGain = gain >= RR(10) || RR(5) == 1;
    if (goodGain) p = 15;
    // Where nothing above has set p it is still 0 without a good gain, so these factors change
    // nothing; with one, 15 can grow to 22.5 and then to 33.75.
    if (OffenseTrails() && goodGain && RR(3) == 1) p *= 1.5;
    if (HeadOutOn() && RR(10) < 7 && (RR(3) == 1 || RR(7) < gain)) p *= 1.5;
    if (g.RunSupport == "OUT" && RR(3) == 1 && (gain < RR(10) || RR(5) == 1)) p = 0;
  }
  // From here on a test that succeeds replaces p instead of scaling it, so the order of the tests
  // decides which chance stands.
  if (IsRun()) {
    if (gain > RR(20) + 30 && gain > g.PassDepth + RR(10)) p = 20;
    if (HeadOutOn() && RR(2) == 1 && gain > RR(10) + 10 && gain > g.PassDepth + RR(5)) p = 50;
  } else if (IsPass()) {
    if (HeadOutOn() && RR(2) == 1 && gain > RR(20) + 10) p = 50;
    if (HeadOutOn() && RR(2) == 1 && gain > g.PassDepth + RR(10) + 5) p = 5;
  }
  if (OffenseLeads() && RR(2) == 1 && !HeadOutOn()) p = 0;
  if (CallIs("DIVE") && gain < RR(30) + 20) p = 0;
  if (CallIs("TRAP") && gain < RR(30) + 20 && RR(3) < 3) p = 0;
  if (g.StayIn == 1 && RR(10) < 10) p = 0;
  return std::min(p, 99.0);
}

}  // namespace

void DecideOutOfBounds() {
  GameState& g = Game;
  g.EndedOutOfBounds = "N";
  g.SidelineFinish = 0;
  double p = OutOfBoundsChance();
  if (RR(100) <= p) g.EndedOutOfBounds = "Y";

  const int gain = g.YardsGained;
  // Clears the chance as well as the flag, so the sideline roll further down cannot succeed
  // either. The places that set only the flag to "N" leave p alone, and such a play may still
  // finish near the sideline.
  const auto stayIn = [&] {
    g.EndedOutOfBounds = "N";
    p = 0;
  };
  if (gain >= g.YardsToGoal && g.FumbleResult == "N") g.EndedOutOfBounds = "N";
  if (IsRun() && (CallEndsWith("DRAW") || CallIs("DIVE") || CallIs("TRAP")) && gain < RR(5) + 10) stayIn();
  // A pass on the other routes must run well past its depth to get out: at depth 8 with a roll of
  // 4 on a FLY, a gain under 19 stays in.
  if (IsPass() && !(RouteIs("OUT") || RouteIs("FLAT") || RouteIs("SCREEN") || RouteIs("QUICK")) &&
      gain < g.PassDepth + RR(7) + (RouteIs("IN") || RouteIs("SLANT") ? 10 : 7))
    stayIn();
  if (g.SafetyScored == "Y" || CallIs("QBKNEEL") || g.TouchdownScored == "Y") {
    g.EndedOutOfBounds = "N";
    g.FumbleResult = "N";
  }
  if (g.FumbleResult != "N") g.EndedOutOfBounds = "N";
  if (g.RunSupport == "OUT") {
    if (RR(3) == 1) g.EndedOutOfBounds = "N";
    if (g.EndedOutOfBounds == "Y" && gain < RR(6) && RR(10) < 9) g.EndedOutOfBounds = "N";
    if (g.EndedOutOfBounds == "Y" && gain <= RR(30) + 30 && RR(10) < 8) g.EndedOutOfBounds = "N";
  }
  if (Narration.NarrationLineCount <= RR(2) + 3) {
    if ((IsRun() && !CallIs("SWEEP") && !CallIs("PITCH")) ||
        (IsPass() && !RouteIs("OUT") && !RouteIs("SCREEN") && !RouteIs("FLAT")))
      g.EndedOutOfBounds = "N";
  }
  // A play kept in bounds gets a second roll against the same chance, which is why p outlives the
  // first roll.
  if (g.EndedOutOfBounds == "N" && RR(100) <= p) g.SidelineFinish = 1;
  // Manual entry has the last word over the rolls: index 1 forces the play in bounds and 2 forces
  // it out, while other values leave the rolled result.
  if (ManualEntryOn()) {
    if (ManualEntry.OutOfBoundsListIndex == 1) {
      g.EndedOutOfBounds = "N";
      g.SidelineFinish = 0;
    } else if (ManualEntry.OutOfBoundsListIndex == 2) {
      g.EndedOutOfBounds = "Y";
    }
  }
}

}  // namespace gv
