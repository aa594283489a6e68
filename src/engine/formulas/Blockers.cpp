/*
 * Picks the blocker a play blames or credits by giving lineup slots 1..11 a weight and drawing
 * one. Sacks use repeated random trials; runs share one weighting routine for good and bad results
 * and draw by running totals. The weights come from the slot's formation label, the player's
 * blocking rating and where the play or the rusher went. Results are roster slots left in Game,
 * and a final roll may clear a charge to 0.
 */
#include <algorithm>

#include "engine/formulas/ChooserCommon.h"
#include "engine/formulas/CreditedPlayers.h"

namespace gv {

using namespace choose;

namespace {

constexpr int SackTrialLimit = 10000;

// The label itself, read for tests against literals (no copy, each test in place).
CodeText OffenseLabel(int k) {
  const int f = Game.OffenseFormation;
  return {f >= 1 && f <= FormationTableCount && k >= 1 && k <= LineupSlotCount
              ? std::string_view(Formations.OffenseSlotPositions[k][f])
              : std::string_view()};
}

bool ReceiverCode(int side, int p) { return In(TrimView(IdOf(side, p).OffensePosition), {"WR", "RB-WR", "TE-WR"}); }

// How much more a lineman is to blame by the defensive slot the sacker came from
// [sacker slot 1..4][offensive slot 7..11].
constexpr double SackerLaneFactor[4][5] = {
    {3, 0.5, 0.1, 0.1, 0.1},
    {0.1, 0.1, 0.1, 0.3, 3},
    {0.2, 0.1, 0.3, 3, 1},
    {1, 3, 0.3, 0.1, 0.2},
};

struct LineFactors {
  double f[5];
};

// The run's call and direction put the linemen at the point of attack [slot 7..11].
bool RunLaneFactors(LineFactors& out) {
  const CodeText call{Game.OffensePlayCall};
  const bool right = Game.RunDirection == "R", left = Game.RunDirection == "L";
  if (call == "DIVE" || call == "DRAW") {
    out = {{0.4, 1, 1.5, 1.5, 0.4}};
  } else if (call == "SWEEP" && right) {
    out = {{0.1, 1, 0.5, 1.5, 3}};
  } else if (call == "SWEEP" && left) {
    out = {{3, 1.5, 0.5, 1, 0.1}};
  } else if (call == "PITCH" && right) {
    out = {{0.1, 0.2, 0.5, 1.5, 3}};
  } else if (call == "PITCH" && left) {
    out = {{3, 1.5, 0.5, 0.2, 0.1}};
  } else if (call == "TRAP" && right) {
    out = {{0.2, 0.3, 1, 1.5, 1}};
  } else if (call == "TRAP" && left) {
    out = {{1, 1.5, 1, 0.3, 0.2}};
  } else if (call == "OFFTACKLE" && right) {
    out = {{0.1, 0.1, 0.3, 1.5, 3}};
  } else if (call == "OFFTACKLE" && left) {
    out = {{3, 1.5, 0.3, 0.1, 0.1}};
  } else {
    return false;
  }
  return true;
}

int RunBlocker(bool bigHole) {
  const int off = Game.OffenseSide;
  OneBased<double, 11> weights;
  LineFactors lanes{};
  // Without a matching call and direction lanes stays all zero, so haveLanes must guard the
  // multiplication, or the linemen in slots 7..11 would lose their weight.
  const bool haveLanes = RunLaneFactors(lanes);
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = snap::OffenseSlotPlayer(k);
    weights[k] = 0;
    if (p == 0) continue;
    const CodeText label = OffenseLabel(k);
    const int rb = RatingsOf(off, p).RunBlocking;
    double w = 0;
    if (label == "RB" || label == "TE") {
      if (p != Game.BallCarrier) w = bigHole ? rb * (label == "RB" ? 10 : 5) : 12 - rb;
    } else if (label != "QB" && label != "WR") {
      // With rating 5 a lineman weighs (5 - 2) * 15 = 45 for a big hole and 120 - 50 = 70 for a
      // bad run; a lane factor of 3 makes that 135 or 210.
      w = bigHole ? (rb > 2 ? rb - 2 : rb) * 15 : 120 - rb * 10;
      if (haveLanes && k >= 7) w *= lanes.f[k - 7];
    }
    if (ReceiverCode(off, p)) w = 0;
    if (bigHole) {
      // This comes after the receiver reset, so a filled slot from 7 up keeps at least a small
      // chance of the credit.
      if (k >= 7) w += 3;
    } else if (rb >= 6 + RandomRoll(5)) {
      w *= 0.5;
    }
    weights[k] = w;
  }
  const int k = DrawSlotByRunningTotals(weights, 0);
  return k == 0 ? 0 : snap::OffenseSlotPlayer(k);
}

}  // namespace

void PickPassPlayBlocker() {
  const int off = Game.OffenseSide;
  Game.SackAllowedBlocker = 0;
  int sackerSlot = 0;
  for (int k = 1; k <= LineupSlotCount && sackerSlot == 0; ++k)
    if (Game.SackerSlot != 0 && snap::DefenseSlotPlayer(k) == Game.SackerSlot) sackerSlot = k;
  OneBased<double, 11> weights;
  bool any = false;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = snap::OffenseSlotPlayer(k);
    weights[k] = 0;
    if (p == 0) continue;
    const CodeText label = OffenseLabel(k);
    const int pb = RatingsOf(off, p).PassBlocking;
    double w = 0;
    if (label == "RB" || label == "TE") {
      w = p == Game.BallCarrier ? 0 : (13 - pb) * 0.25;
    } else if (label != "QB" && label != "WR") {
      w = 130 - pb * 10;
      if (k >= 7) {
        if (k == 9) w *= 0.5;
        // With the sacker in defensive slot 1 and pass blocking 6, slot 7 weighs 70 * 3 = 210 and
        // slot 9 weighs 70 * 0.5 * 0.1 = 3.5.
        if (sackerSlot >= 1 && sackerSlot <= 4) w *= SackerLaneFactor[sackerSlot - 1][k - 7];
      }
    }
    if (ReceiverCode(off, p)) {
      w = 0;
    } else {
      if (pb >= 6 + RandomRoll(5)) w *= 0.5;
      if (League.FatigueMeter[off][p] < 79.5) w *= 2;
    }
    weights[k] = w;
    if (w > 0) any = true;
  }
  // Trials: a slot is charged in proportion to its weight up to 500.
  if (any) {
    for (int trial = 1; trial <= SackTrialLimit; ++trial) {
      const int k = RandomRoll(11);
      const int r = RandomRoll(500);
      if (weights[k] <= 0) continue;
      // One in a thousand trials that hit a weighted slot gives up with nobody charged. Together
      // with the trial limit this ends the loop when the weights are too small to match, as a
      // weight below 1 never reaches the lowest roll.
      if (RandomRoll(1000) == 1) break;
      if (weights[k] >= r) {
        Game.SackAllowedBlocker = snap::OffenseSlotPlayer(k);
        break;
      }
    }
  }
  if (RandomRoll(100) <= 35) Game.SackAllowedBlocker = 0;
}

void PickBigHoleBlocker() { Game.BigHoleBlocker = RunBlocker(true); }

void PickBadRunBlocker() {
  Game.BadRunBlocker = RunBlocker(false);
  if (RandomRoll(100) <= 60) Game.BadRunBlocker = 0;
}

}  // namespace gv
