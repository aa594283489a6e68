// The route one eligible receiver runs in the play video. The called target runs the called
// route to the pass depth and the player the ball really went to runs the route that was
// played; everyone else is a decoy whose depth class is drawn by his position and who never
// copies a target's route. Only the video's copies of the play's values change.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"

namespace gv {

using namespace video;

namespace {

// Yields the lineup entry for the offence's current side and formation, or 0 when side, formation
// or slot is out of range. Callers rely on 0 meaning nobody: RoutePosition turns it into an empty
// position, and the test for the thrown-to player needs an id above 0 to match.
int RoutePlayer(int s) {
  const int side = Game.OffenseSide, f = Game.OffenseFormation;
  if (side < 1 || side > 2 || f < 1 || f > OffenseFormationCount || !ValidSlot(s)) return 0;
  return League.OffenseLineups[side][f][s];
}

// The position a route is drawn for: halfbacks run as tight ends, the combined positions by
// the slot they line up in.
std::string RoutePosition(int slot) {
  const int p = RoutePlayer(slot);
  if (p < 1 || p > RosterSize || Game.OffenseSide < 1 || Game.OffenseSide > 2) return "";
  const std::string pos = Trim(League.SlotPlayerIds[Game.OffenseSide][p].OffensePosition);
  if (pos == "HB") return "TE";
  // RB-WR counts as a receiver from slot 3 up and as a back in slots 1 and 2, while TE-WR is a
  // tight end in slot 5 alone.
  if (pos == "RB-WR") return slot >= 3 ? "WR" : "RB";
  if (pos == "TE-WR") return slot == 5 ? "TE" : "WR";
  return pos;
}

// The cut-offs are tested in rising order, so each one covers only what the one before let
// through. For a WR, 10 gives SHORT, 11 to 31 LONG, 32 to 75 BOMB and 76 up MEDIUM. An empty or
// other position uses the last row, where 81 and 82 alone give LONG.
std::string DecoyClass(const std::string& pos, int r) {
  if (pos == "RB") return r <= 95 ? "SHORT" : "MEDIUM";
  if (pos == "TE") return r <= 60 ? "SHORT" : r <= 62 ? "LONG" : "MEDIUM";
  if (pos == "WR") return r <= 10 ? "SHORT" : r <= 31 ? "LONG" : r <= 75 ? "BOMB" : "MEDIUM";
  return r <= 60 ? "SHORT" : (r == 81 || r == 82) ? "LONG" : "MEDIUM";
}

// k yards further from the ball's lane on v's side, and k yards toward it.
double Out(double v, double k) { return v <= 0 ? v - k : v + k; }
// Zero counts as the negative side in both helpers, so In(0, 6) is 6 and Out(0, 8) is -8. In may
// pass the ball's lane: In(4, 10) is -6.
double In(double v, double k) { return v <= 0 ? v + k : v - k; }
// Ties go to the even number under the default rounding mode, so 2.5 becomes 2.
double Whole(double v) { return std::nearbyint(v); }
// A lateral held off one sideline: a negative one only from below, the others from above.
double SideBound(double v, double low, double high) { return v < 0 ? std::max(v, low) : std::min(v, high); }

// DecoyClass yields only SHORT, MEDIUM, LONG and BOMB. The other names in these groups reach a
// route through the called or played offence call.
bool IsMediumGroup(const std::string& c) {
  return c == "MEDIUM" || c == "RBPASS" || c == "WRPASS" || c == "SEAM" || c == "ISOLATE";
}
bool IsLongGroup(const std::string& c) { return c == "LONG" || c == "FLEAFLKR"; }
bool IsBombGroup(const std::string& c) { return c == "BOMB" || c == "HAILMARY"; }

// A is the starting lateral in video coordinates and D the depth the shapes scale from. P stores
// one waypoint for the slot and X reads a lateral back, so that the next waypoint can build on it.
struct Route {
  int slot = 0;
  double A = 0, D = 0;
  std::string cls, shape;
  void P(int f, double x, double y) const {
    SetOX(f, slot, x);
    SetOY(f, slot, y);
  }
  double X(int f) const { return OX(f, slot); }
};

// The two linemen of the receiver's side who lead a screen.
void ScreenBlockers(const Route& r) {
  // Slots 7 and 8 lead on the zero or negative side, 10 and 11 on the other, one to each side of
  // the receiver. Each blocker's frame is placed from the receiver's next frame, which keeps him
  // ahead of the ball. The receiver's frames 3 to 5 must therefore be written first.
  const int first = r.A <= 0 ? 7 : 10;
  for (int k = 0; k < 2; ++k) {
    const int l = first + k;
    const double sign = k == 0 ? -1 : 1;
    const double y2 = OY(3, r.slot) + 3 + R(6);
    SetOY(2, l, y2);
    SetOX(2, l, r.X(3) + sign * R(3));
    const double y3 = OY(4, r.slot) + 2 + R(5);
    SetOY(3, l, y3);
    SetOX(3, l, r.X(4) + sign * R(3));
    const double y4 = OY(5, r.slot) + R(3);
    SetOY(4, l, y4);
    SetOX(4, l, r.X(5) + sign * R(3));
  }
}

// Writes the route's frames; false when the class and shape plan nothing.
bool WriteRoute(Route& r, double& last) {
  const double A = r.A, D = r.D, low = Video.LateralLimitLow, high = Video.LateralLimitHigh;
  const std::string& c = r.cls;
  const std::string& sh = r.shape;
  int frames = 0;
  if (c == "SHORT") {
    if (sh == "HITCH" || sh == "QUICK" || sh == "FLY") {
      r.P(2, A, (sh == "FLY" ? 0.4 : 0.5) * D);
      r.P(3, A, D);
      frames = 2, last = A;
    } else if (sh == "FLAT") {
      // A receiver within 7 yards of the ball's lane is first moved out to 8, and a wide one is
      // held to 11. From -3 the laterals run -8, -9, -10.
      double f8 = std::abs(A) > 7 ? A : (A <= 0 ? -8 : 8);
      f8 = std::clamp(f8, -11.0, 11.0);
      r.P(2, f8, D - 3);
      r.P(3, Out(f8, 1), D - 2);
      r.P(4, Out(r.X(3), 1), D);
      frames = 3, last = r.X(4);
    } else if (sh == "SHOVEL") {
      const double x2 = R(3) - R(3);
      r.P(2, x2, D);
      const double x3 = R(3) - R(3);
      r.P(3, x3, D);
      frames = 2, last = r.X(3);
    } else if (sh == "SLANT") {
      // The slant is a straight line from the start to the ball's lane, with the lateral shrinking
      // as the depth grows.
      Video.RouteBreakLateral = A / 2;
      r.P(2, 0.6 * A, 0.3 * D);
      r.P(3, 0.3 * A, 0.6 * D);
      r.P(4, 0, D);
      frames = 3, last = 0;
    } else if (sh == "OUT") {
      r.P(2, A, D - 4);
      // The bound at this frame is a yard tighter than at the next, so the cut can still gain
      // width beside the sideline.
      r.P(3, Whole(SideBound(Out(A, 4), low + 3, high - 3)), D - 2);
      r.P(4, Whole(SideBound(Out(A, 8), low + 2, high - 2)), D);
      frames = 3, last = r.X(4);
    } else if (sh == "CROSS") {
      r.P(2, A, 0.5 * D);
      r.P(3, A, D);
      r.P(4, In(A, 6), D);
      frames = 3, last = r.X(4);
    } else {
      return false;
    }
  } else if (IsMediumGroup(c)) {
    // An empty shape is run as a hitch here, whereas the SHORT group plans nothing for it. The
    // receiver goes two yards past D and comes back: with D at 9 he reaches 11, then settles at 9.
    if (sh == "HITCH" || sh == "QUICK" || sh.empty()) {
      r.P(2, A, 0.5 * D);
      r.P(3, A, D + 2);
      const double x4 = A + R(2) - R(2);
      r.P(4, x4, D);
      frames = 3, last = r.X(4);
    } else if (sh == "FLY") {
      r.P(2, A, 0.33 * D);
      r.P(3, A, 0.66 * D);
      r.P(4, A, D);
      frames = 3, last = A;
    } else if (sh == "OUT") {
      r.P(2, A, 0.5 * D);
      r.P(3, A, D - 1);
      // The break is held to 15 yards either way. From 10 it goes to 13, and the next step would
      // be 18 but stops at 15.
      r.P(4, std::clamp(Whole(Out(A, 3)), -15.0, 15.0), D);
      r.P(5, std::clamp(Whole(Out(A, 8)), -15.0, 15.0), D);
      frames = 4, last = r.X(5);
    } else if (sh == "CROSS") {
      r.P(2, A, 0.5 * D);
      r.P(3, A, D);
      r.P(4, In(A, 5), D);
      r.P(5, In(A, 10), D);
      frames = 4, last = r.X(5);
    } else if (sh == "FADE") {
      // The fade starts at least 9 yards wide, then follows the limit on its own side. Its last
      // depth is counted from the goal line, not from D, so it ends past the goal.
      double f9 = std::abs(A) > 9 ? A : (A <= 0 ? -9 : 9);
      f9 = std::clamp(f9, low, high);
      const double S = f9 < 1 ? low : high;
      r.P(2, f9, D - 3);
      r.P(3, S, D - 2);
      r.P(4, S, Game.YardsToGoal + R(6));
      frames = 3, last = r.X(4);
    } else {
      // Other shapes, SLANT among them, close on the ball's lane in equal quarters: from -12 to
      // -9, -6, -3 and 0.
      r.P(2, 0.75 * A, 0.25 * D);
      r.P(3, 0.5 * A, 0.5 * D);
      r.P(4, 0.25 * A, 0.75 * D);
      r.P(5, 0, D);
      frames = 4, last = 0;
    }
  } else if (IsLongGroup(c)) {
    frames = 5;
    if (sh == "OUT") {
      r.P(2, A, 0.25 * D);
      r.P(3, A, 0.5 * D);
      r.P(4, A, 0.75 * D);
      r.P(5, A, D - 1);
      r.P(6, std::clamp(Whole(Out(A, 8)), -15.0, 15.0), D);
      last = r.X(6);
    } else if (sh == "SLANT" || sh == "SLUGO") {
      const double third = A / 3;
      Video.RouteBreakLateral = third;
      // Blends between the start (k = 1) and a third of it (k = 0), floored. From 12 the third is
      // 4, and the four steps give 11, 10, 8 and 6.
      const auto L = [&](double k) { return Floor(k * (A - third) + third); };
      r.P(2, L(0.9), 0.15 * D);
      r.P(3, L(0.75), 0.3 * D);
      r.P(4, L(0.5), 0.55 * D);
      r.P(5, L(0.25), 0.75 * D);
      r.P(7, third, D);
      last = third;
    } else if (sh == "CROSS") {
      r.P(2, A, 0.33 * D);
      r.P(3, A, 0.66 * D);
      r.P(4, A, D);
      r.P(5, In(A, 6), D);
      r.P(6, In(A, 13), D);
      last = r.X(6);
    } else {
      for (int f = 2; f <= 5; ++f) r.P(f, A, 0.2 * (f - 1) * D);
      r.P(6, A, D);
      last = A;
    }
  } else if (IsBombGroup(c)) {
    frames = 6;
    static constexpr double depth[] = {0.15, 0.32, 0.49, 0.66, 0.83};
    if (sh == "FLY") {
      for (int f = 2; f <= 6; ++f) r.P(f, A, depth[f - 2] * D);
      r.P(7, A, D);
      last = A;
    } else {
      static constexpr double lateral[] = {1, 0.8, 0.6, 0.4, 0.2};
      for (int f = 2; f <= 6; ++f) r.P(f, lateral[f - 2] * A, depth[f - 2] * D);
      r.P(9, 0, D);
      last = 0;
    }
  } else if (c == "SECONDARY") {
    frames = R(2) + 3;
    const double a2 = A + R(3) - R(3);
    Video.RouteLateral = a2;
    r.P(2, a2, 0.3 * D);
    r.P(3, a2, 0.6 * D);
    // The same spot is repeated so that the receiver holds his place in later frames.
    for (int f = 4; f <= 19; ++f) r.P(f, a2, D);
    last = a2;
  } else if (c == "SCREEN") {
    // A receiver near the ball is set 6 yards out before he drifts. From -3 the laterals of frames
    // 3 to 5 are -6, -9 and -11.
    const double s6 = std::clamp(std::abs(A) > 7 ? A : (A <= 0 ? -6.0 : 6.0), -15.0, 15.0);
    r.P(2, A, D - 7);
    r.P(3, std::clamp(s6, -15.0, 15.0), D - 7);
    r.P(4, std::clamp(Out(s6, 3), -15.0, 15.0), D - 4);
    r.P(5, Out(r.X(4), 2), D);
    frames = 4, last = r.X(5);
    ScreenBlockers(r);
  } else {
    return false;
  }
  // Reached only when a route was planned. After a false return RouteFrames and the caller's last
  // lateral keep their earlier values.
  Video.RouteFrames = frames;
  return true;
}

}  // namespace

void PlanReceiverDecoyRoutes(int slot) {
  if (slot < 1 || slot > 5) return;
  Route r;
  r.slot = slot;
  // Frame 0 holds the formation with the opposite lateral sign to the later frames, hence the
  // negation. An unset spot counts as 0.
  r.A = IsSet(OX(0, slot)) ? -OX(0, slot) : 0;
  Video.RouteLateral = r.A;
  Video.ReceiverLastLateral[slot] = r.A;
  const int carrier = Video.Work.BallCarrierSlot;
  Video.CarrierLane = ValidSlot(carrier) && IsSet(OX(0, carrier)) ? -OX(0, carrier) : 0;
  if (Game.OffensePlayCall == "FLEAFLKR" && slot == 1) return;

  const std::string pos = RoutePosition(slot);
  // Class and shape are drawn for targets too and then replaced, so the random draws up to here do
  // not depend on who the target is.
  r.cls = DecoyClass(pos, R(100));
  r.shape = R(5) == 1 ? "SLANT" : "HITCH";
  const bool target = slot == carrier;
  const bool thrownTo = Game.PlayBallCarrier > 0 && RoutePlayer(slot) == Game.PlayBallCarrier;
  if (target) {
    r.cls = Game.OffensePlayCall;
    r.shape = Video.Work.PassRoute;
  }
  // Comes after the target's assignment, so a receiver who is both gets the class of the played
  // call.
  if (thrownTo) r.cls = Game.PlayedOffenseCall;

  // D is a reference, so each assignment changes Video.RouteDepth itself.
  double& D = Video.RouteDepth;
  const std::string& c = r.cls;
  if (c == "SCREEN") {
    D = Video.Work.PassDepth;
  } else if (c == "SHORT" || c == "SECONDARY") {
    if ((pos == "RB" && R(3) < 3) || (pos == "TE" && R(3) == 1)) r.shape = "FLAT";
    // A flat route gets a negative depth, behind the line: a draw of 2 gives -5.
    D = r.shape == "FLAT" ? -R(3) - 3 : R(3) + 2;
  } else if (c == "MEDIUM") {
    D = R(4) + 7;
    if (r.shape == "FADE") D = Game.YardsToGoal + R(5);
  } else if (c == "LONG" || c == "FLEAFLKR") {
    if (R(3) == 1) r.shape = "FLY";
    D = R(6) + 17;
  } else if (c == "BOMB" || c == "HAILMARY") {
    r.shape = R(3) == 1 ? "POST" : "FLY";
    D = R(5) + 30;
  }
  if (target) {
    int32_t& depth = Video.Work.PassDepth;
    // A called depth well past the goal line is pulled back to just beyond it, except on a fade.
    // With 10 yards to go, a depth of 25 and a draw of 3, 13 is below 25, and a draw of 4 then
    // gives 16. The reference makes the shorter depth stay in Video.Work.PassDepth.
    if (Video.Work.PassRoute != "FADE" && Game.YardsToGoal + R(3) < depth) {
      depth = Game.YardsToGoal + R(5) + 2;
      if (R(3) == 1) depth = Game.YardsToGoal + R(8) + 1;
    }
    D = depth;
  }

  // A decoy never runs a target's route: the drawn shape gives way to a hitch.
  if (!target && r.shape == Video.Work.PassRoute) r.shape = "HITCH";
  if (!thrownTo && r.shape == Game.PlayedPassRoute) r.shape = "HITCH";
  // Restores the called shape, which the depth choices above may have changed to FLAT, FLY or
  // POST. The played shape is set after it and wins when both apply.
  if (target) r.shape = Video.Work.PassRoute;
  if (thrownTo) r.shape = Game.PlayedPassRoute;

  r.D = D;
  double last = r.A;
  if (WriteRoute(r, last)) Video.ReceiverLastLateral[slot] = last;

  // Held off the sidelines, tighter when the play ends out of bounds.
  const bool sideline = Game.EndedOutOfBounds == "Y" || Game.SidelineFinish == 1;
  const double low = Video.LateralLimitLow + (sideline ? 2.5 : 4);
  const double high = Video.LateralLimitHigh - (sideline ? 3.5 : 5);
  // VideoFrameCount must already be set, since it decides how many frames are bounded. Frame 0 is
  // left out because it holds the formation, and frames without a lateral stay unset.
  for (int f = 1; f <= std::min(Video.VideoFrameCount - 1, VideoMaxFrames); ++f)
    if (Has(Axis::OX, f, slot)) SetOX(f, slot, SideBound(OX(f, slot), low, high));

  // Saved apart because RouteFrames is overwritten by the next receiver planned.
  if (target) Video.TargetRouteFrames = Video.RouteFrames;
  if (Game.PassResult == "I") Video.PassArrivalFrame = Video.RouteFrames + Video.VideoFrameCount;
}

}  // namespace gv
