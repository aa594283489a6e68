// The end of a play with a lost ball: the recoverer goes to the ball, runs it back, and up
// to two players of the other side chase him. The play's planner has already left the frame
// the ball comes loose; these planners add the recovery and return frames.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/video/VideoInternal.h"
#include "engine/GameState.h"

namespace gv {

using namespace video;

namespace {

// Adds the recovery and the return to a video whose last frame is the loose ball. One planner
// serves both sides: the defense flag picks which axes belong to the recoverer and which to his
// chasers. It brings him to the ball, appends frames for the return, fills his gaps and then
// derives the chasers from his finished path. It changes the shared frame count, ball holder and,
// for some plays, the pass route, so it has to run after the play's own planner.
struct Pair {
  double a, b;
};

bool InGroup(const std::string& r, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (r == n) return true;
  return false;
}

// The recoverer's last two laterals, by the route group and the carrier's alignment.
bool ApproachPair(bool defense, const std::string& route, double J, Pair& p) {
  const bool wide = InGroup(route, {"OUT", "FLAT", "SCREEN", "FLY"});
  const bool inside = InGroup(route, {"HITCH", "CROSS", "POST", "SEAM", "ISOLATE"});
  // An empty or unlisted route leaves p untouched, and the recoverer keeps the lateral he already
  // has.
  if (!wide && !inside) return false;
  auto r3 = [] { return static_cast<double>(R(3)); };
  auto r5 = [] { return static_cast<double>(R(5)); };
  double a = 0, b = 0;
  // The result lies on the other side of the middle from the carrier's alignment J. For a defender
  // on a wide route, J of 6 with draws of 2 and 3 gives -7 and then -11.
  if (defense && wide) {
    if (J >= 5) a = -5 - r3(), b = -8 - r3();
    else if (J >= 0) a = -6 - r3(), b = -8 - r3();
    else if (J > -5) a = r3() + 6, b = r3() + 8;
    else a = r3() + 5, b = r3() + 8;
  } else if (defense) {
    if (J >= 10) a = -5 - r3(), b = -8 - r3();
    else if (J >= 5) a = -3 - r3(), b = -3 - r3();
    else if (J >= 0) a = -r3(), b = -r3();
    else if (J > -5) a = r3(), b = r3();
    else if (J > -10) a = r3() + 3, b = r3() + 3;
    else a = r3() + 5, b = r3() + 8;
  } else if (wide) {
    if (J >= 5) a = -7 - r5(), b = -11 - r5();
    else if (J >= 0) a = -6 - r5(), b = -11 - r5();
    else if (J > -5) a = r5() + 6, b = r5() + 11;
    else a = r5() + 7, b = r5() + 11;
  } else {
    if (J >= 10) a = -9 - r5(), b = -11 - r5();
    else if (J >= 5) a = -3 - r5(), b = -3 - r5();
    else if (J >= 0) a = -r5(), b = -r3();
    else if (J > -5) a = r5(), b = r5();
    else if (J > -10) a = r5() + 3, b = r5() + 3;
    else a = r5() + 9, b = r5() + 11;
  }
  p = {a, b};
  return true;
}

void PlanFumbleRecovery(bool defense) {
  const int Rs = FieldSlotOrNone(Video.FumbleRecovererFieldSlot);
  if (Rs == 0) return;
  VideoWorkingValues& w = Video.Work;
  const int category = Game.PlayCategory;
  const bool kick = category >= 3 && category <= 5;
  int C = w.BallCarrierSlot;
  // On kicks the defense follows slot 6, whatever carrier was stored.
  if (defense && kick) C = 6;
  // Clears the shared route, not a copy, so the lookup below finds none and later readers see it
  // empty too.
  if (defense && (kick || category == 1)) w.PassRoute.clear();
  if (C < 1 || C > 11) C = 1;
  const std::string route = defense ? w.PassRoute : (category == 2 || category == 62 ? w.PassRoute : "");
  const Axis RX = defense ? Axis::DX : Axis::OX, RY = defense ? Axis::DY : Axis::OY;
  const Axis KX = defense ? Axis::OX : Axis::DX, KY = defense ? Axis::OY : Axis::DY;
  // At least two frames are assumed, because the approach writes to the last frame and the one
  // before it.
  int n = std::clamp(Video.VideoFrameCount, 2, VideoMaxFrames);
  const int Q = std::max(0, Game.FumbleReturnYards);

  // To the ball.
  if (defense) {
    // A defender takes the carrier's final spot; an offensive recoverer takes the yards gained as
    // depth and a lateral a little off the carrier's.
    if (Has(Axis::OY, n, C)) Set(RY, n, Rs, OY(n, C));
    Set(RX, n, Rs, OX(n, C));
  } else {
    Set(RY, n, Rs, Game.YardsGained);
    for (int f : {n - 1, n})
      if (f >= 2 && Has(Axis::OX, f, C)) {
        const double x = OX(f, C) + R(3) - R(3);
        Set(RX, f, Rs, x);
      }
  }
  // If the final lateral is still unknown, the latest earlier one is used. The loop ends as soon
  // as it is set.
  for (int f = n - 2; f >= std::max(2, n - (defense ? 12 : 11)) && !Has(RX, n, Rs); --f)
    if (Has(RX, f, Rs)) Set(RX, n, Rs, Get(RX, f, Rs));
  Pair p{};
  const double J = IsSet(OX(0, C)) ? OX(0, C) : 0;
  // A known route overrides the laterals found above.
  if (ApproachPair(defense, route, J, p)) {
    if (n - 1 >= 2) Set(RX, n - 1, Rs, p.a);
    Set(RX, n, Rs, p.b);
  }
  SetHolder(n, Rs);

  // The return.
  const int added = Q / 7 + 1;
  int left = Q;
  for (int i = 0; i < added && n < VideoMaxFrames; ++i) {
    const int step = std::min(7, left);
    left -= step;
    ++n;
    SetHolder(n, Rs);
    // The defense runs toward smaller depths, the offense toward larger ones.
    Set(RY, n, Rs, Get(RY, n - 1, Rs) + (defense ? -step : step));
  }
  Video.VideoFrameCount = n;
  // Frame 2 needs a value first, because the loop below copies forward from it.
  if (!Has(RX, 2, Rs)) Set(RX, 2, Rs, defense ? DX(0, Rs) : -OX(0, Rs));
  for (int f = 3; f <= n; ++f)
    if (!Has(RX, f, Rs)) Set(RX, f, Rs, Get(RX, f - 1, Rs));
  const bool touchdown = Game.TouchdownScored == "Y";
  if (defense) Set(RY, n, Rs, touchdown ? Get(RY, n, Rs) - R(7) : Get(RY, n, Rs) + 3);
  else Set(RY, n, Rs, Get(RY, n, Rs) + 3);
  // Nobody is drawn chasing a scorer.
  if (touchdown) return;

  // The chasers.
  int K1 = std::abs(Game.PassAirYards - Game.InterceptionReturnYards) <= 5 ? R(11) : 0;
  if (w.PassDepth > 20) K1 = 0;
  if (defense && (category > 2 || R(10) < Game.YardsGained)) K1 = 0;
  const int g = Game.YardsGained - Q;
  // The end spot picks the group: 11 or more takes slots above 6, under -20 the first five. The
  // next two tests often replace the choice with the carrier himself.
  int K2 = g >= 11 ? R(5) + 6 : g < -20 ? R(5) : R(11);
  if (R(3) < 3) K2 = C;
  if (Game.InterceptionReturnYards < R(5) + 3) K2 = C;
  for (int K : {K1, K2}) {
    if (!ValidSlot(K)) continue;
    for (int j = 9; j >= 1; --j) {
      // Only frames within the return are written. With three added frames the chaser gets n-3 and
      // n-2, each halfway between two of the recoverer's positions and so half a step behind, then
      // meets him at n.
      if (added <= j) continue;
      const int f = n - j - 1;
      if (f - 1 < 2) continue;
      Set(KX, f, K, (Get(RX, f, Rs) + Get(RX, f - 1, Rs)) / 2);
      Set(KY, f, K, (Get(RY, f, Rs) + Get(RY, f - 1, Rs)) / 2);
    }
    Set(KX, n, K, Get(RX, n, Rs));
    Set(KY, n, K, Get(RY, n, Rs));
  }
}

}  // namespace

void PlanDefenseFumbleRecoveryPaths() { PlanFumbleRecovery(true); }
void PlanOffenseFumbleRecoveryPaths() { PlanFumbleRecovery(false); }

}  // namespace gv
