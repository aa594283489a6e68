#include "engine/HashMark.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "platform/Dice.h"

namespace gv {

using namespace snap;

namespace {

int RR(int n) { return RandomRoll(n); }

// The positions and codes are read as CodeText: each test against a literal is a length check
// and a compare of known size in place.
int ShiftOf(CodeText position) {
  if (position == "L+") return -2;
  if (position == "L") return -1;
  if (position == "R") return 1;
  if (position == "R+") return 2;
  return 0;
}

std::string PositionOf(int shift) {
  if (shift <= -2) return "L+";
  if (shift == -1) return "L";
  if (shift == 0) return "M";
  if (shift == 1) return "R";
  return "R+";
}

bool ValidSlot(int slot) { return slot >= 1 && slot <= LineupSlotCount; }

CodeText SlotPosition(int slot) { return {ValidSlot(slot) ? std::string_view(Game.SlotEndHash[slot]) : "M"}; }
bool LeftPosition(CodeText p) { return p == "L" || p == "L+"; }
bool RightPosition(CodeText p) { return p == "R" || p == "R+"; }

// The side of the field a slot stands on, for a target in the middle: its own place across
// the field (a slot outside the lineup counts as the middle, which is taken as the right).
std::string MiddleSide(int slot) {
  const double across = ValidSlot(slot) ? Game.SlotAcrossField[slot] : 0;
  return across < 0 ? "L" : "R";
}

// One step toward the side of a run: `first` in 10, or a gain of at least RR(5) + 5, then
// one more when RR(10) < `second` and the gain reaches RR(15) + 15.
int StepsToward(int first, int second) {
  const int gain = Game.YardsGained;
  int steps = 0;
  if (RR(10) <= first || gain >= RR(5) + 5) steps += 1;
  if (RR(10) < second && gain >= RR(15) + 15) steps += 1;
  return steps;
}

int Drift() { return RR(2) - RR(2); }

int RunShift(int s) {
  const CodeText call{Game.OffensePlayCall};
  const GameCode& dir = Game.RunDirection;
  const int gain = Game.YardsGained;
  const int sign = dir == "L" ? -1 : dir == "R" ? 1 : 0;
  if (call == "QBSNEAK") {
    // Halved and rounded toward the left.
    return s >= 0 ? s / 2 : -((-s + 1) / 2);
  }
  if (call == "OFFTACKLE" || call == "TRAP") {
    if (sign != 0) s += sign * StepsToward(3, 2);
    return s;
  }
  if (call == "SWEEP" || call == "JETSWEEP" || call == "STRETCH" || call == "BOOTLEG") {
    if (sign == 0) return s;
    s += sign * StepsToward(9, 4);
    return sign < 0 ? std::min(s, -1) : std::max(s, 1);
  }
  if (call == "REVERSE" || call == "ENDAROUND" || call == "DOUBLEREV" || call == "STATUE")
    return s < 0 ? RR(2) : -RR(2);
  if (call == "PITCH") {
    if (sign == 0) return s;
    s += sign;
    if (gain >= -5 || RR(10) <= 9) s += sign * RR(2);
    if (RR(10) < 6 && gain >= RR(15) + 10) s += sign * RR(2);
    return sign < 0 ? std::min(s, -1) : std::max(s, 1);
  }
  if (gain > RR(10) + 5) s += Drift();
  if (gain > RR(10) + 15) s += Drift();
  return s;
}

int PassShift(int s) {
  const CodeText route{Game.PassRoute};
  if (route == "CROSS" || route == "SLANT") s = 0;
  if (route == "OUT" || route == "FLAT") s += s >= 0 ? 2 : -2;
  if (RR(10) == 1 || Game.YardsGained > Game.PassDepth + RR(20)) s += Drift();
  return s;
}

// A target among the formation's backs (the first lineup slots).
bool TargetIsBack(int slot) {
  const int f = std::clamp(Game.OffenseFormationTableIndex, 1, FormationTableCount);
  return ValidSlot(slot) && slot <= Formations.OffenseFormationBacks[f];
}

// The hash after a caught pass by the route, from the target slot's position; empty when the
// route leaves the shifted position as it is.
std::string CaughtPassHash(int target) {
  const CodeText route{Game.PassRoute};
  const CodeText p = SlotPosition(target);
  const auto outward = [&]() -> std::string {
    if (LeftPosition(p)) return "L+";
    if (RightPosition(p)) return "R+";
    return MiddleSide(target);
  };
  if (route == "SCREEN" || SameCode(Game.OffensePlayCall, "SCREEN")) {
    return TargetIsBack(target) ? MiddleSide(target) : outward();
  }
  if (route == "OUT" || route == "FLAT" || route == "QUICK") return outward();
  if (route == "IN" || route == "SLANT" || route == "CROSS") return p == "L+" ? "L" : p == "R+" ? "R" : "M";
  if (route == "HITCH" || route == "SHOVEL" || route == "SEAM" || route == "ISOLATE") return std::string(p.text);
  return "";
}

}  // namespace

namespace {

// The five positions across the field, from the left sideline.
constexpr std::string_view LateralPositions[] = {"L+", "L", "M", "R", "R+"};

// The position's place in that list. The bounds rise from left to right, so the place is the
// number of bounds the fraction is past; it is counted, not branched on, since the players'
// places across the field follow no pattern. A fraction that is no number is past the two
// left bounds only (it is less than neither), so it stays in the middle.
int LateralPositionIndex(double across) {
  const double f = across + 0.5;
  return static_cast<int>(!(f < 0.25)) + static_cast<int>(!(f < 0.47)) + static_cast<int>(f > 0.53) +
         static_cast<int>(f > 0.75);
}

}  // namespace

const char* LateralPosition(double across) { return LateralPositions[LateralPositionIndex(across)].data(); }

void SetBallHashMark() {
  GameState& g = Game;
  g.NextBallHash = g.BallHash;
  if (g.PassResult == "X") return;
  for (int k = 1; k <= LineupSlotCount; ++k) g.SlotEndHash[k] = LateralPositions[LateralPositionIndex(g.SlotAcrossField[k])];
  const int carrier = g.BallCarrierSlot;
  int s = ShiftOf(SlotPosition(carrier));
  if (g.EndedOutOfBounds == "Y") {
    const CodeText p = SlotPosition(carrier);
    if (LeftPosition(p)) g.NextBallHash = "L+";
    else if (RightPosition(p)) g.NextBallHash = "R+";
    else g.NextBallHash = RR(2) == 1 ? "R+" : "L+";
    return;
  }
  if (IsRun()) s = RunShift(s);
  else if (IsPass()) s = PassShift(s);
  g.NextBallHash = PositionOf(s);
  if (IsPass() && g.PassResult == "C") {
    const std::string caught = CaughtPassHash(carrier);
    if (!caught.empty()) g.NextBallHash = caught;
  }
}

void SetWeatherFootingModifier() {
  const int rain = Game.RainLevel, snow = Game.SnowLevel;
  double m = 0;
  if (rain >= 4) m = -0.9;
  else if (rain == 3) m = -0.6;
  else if (rain >= 1) m = -0.3;
  if (snow >= 4) m = -1.5;
  else if (snow == 3) m = -1.1;
  else if (snow >= 1) m = -0.7;
  Game.FootingModifier = m;
}

}  // namespace gv
