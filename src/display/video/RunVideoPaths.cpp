// PlanRunPlayVideoPaths: the offence's paths of a run's video (the exchange, the carrier's
// lane, waypoints and finish, the blocking), then the defence's planner. It draws the result
// the engine decided; it changes none of it.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"

namespace gv {

using namespace video;

namespace {

// Working values handed from step to step. C is the carrier's slot, H the slot that hands him the
// ball, L the lateral of his lane and F the frame in which he reaches it. G is the gain and T the
// distance to the goal. The sizes u, bw and bh are in yards, and k widens the approach on plays
// that end at the sideline.
struct RunPlan {
  std::string call, dir;
  double G = 0, T = 0, u = 0, bw = 0, bh = 0, k = 1;
  int C = 0, H = 6, backs = 0;
  double L = 0;
  int F = 3;
  bool shotgun = false;
  bool insideCut = false;
  // A and D read the formation spot with unset as 0. A keeps the formation's sign, so the matching
  // video lateral is -A.
  double A(int s) const { return IsSet(OX(0, s)) ? OX(0, s) : 0; }
  double D(int s) const { return IsSet(OY(0, s)) ? OY(0, s) : 0; }
};

// Gives an empty string for a bad table index or slot, which matches none of the labels Blocking
// tests.
std::string Label(int slot) {
  const int f = Video.Work.OffenseFormationTableIndex;
  if (f < 0 || f > FormationTableCount || !ValidSlot(slot)) return "";
  std::string s = Formations.OffenseSlotPositions[slot][f];
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The length test must come first, because the unsigned subtraction would wrap for a tail longer
  // than the text.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Screen tops grow downward, so the larger Top is the lower marker. Equal tops give false in both
// directions, which Exchange reads as SAME.
bool ScreenLower(int a, int b) { return OLab(a).Top > OLab(b).Top; }

// Later tests override earlier ones: the gain raises the value to 2 or 3, a one-in-seven roll
// replaces it with a fresh draw, and a runner in the open field forces 3. Lane and Blocking scale
// their offsets by the result.
void LanePressure(const RunPlan& p) {
  int P = 1;
  if (p.G >= R(7) + 1) P = 2;
  if (p.G >= R(9) + 3) P = 3;
  if (R(7) == 1) P = R(3);
  if (Game.RunnerInOpenField == "Y") P = 3;
  Video.LanePressure = P;
}

void SetUpPlan(RunPlan& p) {
  Video.FakeReverseSlot = 0;
  Video.SecondHandlerSlot = 0;
  // Label and the count of backs both read this index, so it has to be set before either is used.
  Video.Work.OffenseFormationTableIndex = PlannedFormation(Game.OffenseFormation, Game.OffenseSide, true);
  Display.FieldDirection = Game.OffenseSide == 1 ? -1 : 1;
  // Cleared before SetHolders and SetKeyFrame write to them, so nothing from an earlier play
  // remains.
  Video.VideoKeyFrame = {};
  Video.VideoBallHolder = {};
  const double width = FieldImage().Width > 0 ? FieldImage().Width : 1;
  // Turns pixels into yards, with the image's width standing for 120. A 20-pixel marker on a
  // 1200-pixel image is 2 yards wide. Heights are divided by the width as well, so both axes share
  // one scale, and the fallback width of 1 avoids a division by zero.
  p.u = 120 * Display.MarkerWidth / width;
  p.bw = Ball().Width / width * 120;
  p.bh = Ball().Height / width * 120;
  for (int s = 1; s <= 11; ++s) {
    SetOX(2, s, -p.A(s));
    SetOY(2, s, p.D(s));
  }
  // When the carrier is not found among the field slots, the slot already stored is kept. The fake
  // runs then force their own slot, and an invalid one falls back to 6.
  const int found = OffenseFieldSlotOf(Game.BallCarrier);
  if (found > 0) Video.Work.BallCarrierSlot = found;
  if (p.call == "FAKERUN" || p.call == "FAKERUN-KICKER") Video.Work.BallCarrierSlot = 6;
  if (p.call == "FAKERUN-HOLDER") Video.Work.BallCarrierSlot = 1;
  p.C = ValidSlot(Video.Work.BallCarrierSlot) ? Video.Work.BallCarrierSlot : 6;
  // The line drifts away from the run: toward positive laterals on a left run, whose lanes are
  // negative. Without a direction no frame 3 lateral is set here, and the averaging in Blocking
  // depends on that difference.
  for (int s = 7; s <= 11; ++s) {
    if (p.dir == "L") {
      SetOX(2, s, 0.1 - p.A(s) + 0.2 * U());
      SetOX(3, s, OX(2, s) + U());
    } else if (p.dir == "R") {
      SetOX(2, s, -p.A(s) - 0.1 - 0.2 * U());
      SetOX(3, s, OX(2, s) - U());
    }
  }
}

void SetHolders(RunPlan& p) {
  const int direct = FieldSlotOrNone(Game.DirectSnapSlot);
  p.H = direct > 0 ? direct : 6;
  // The carrier gets every frame first, then the first two go to whoever takes the snap. Reverses
  // and scrambles change single frames afterwards, so this has to run before Exchange and Lane.
  for (int f = 1; f <= VideoMaxFrames; ++f) SetHolder(f, p.C);
  const int snap = direct > 0 ? direct : (Game.BackfieldSet == 17 ? 1 : 6);
  SetHolder(1, snap);
  SetHolder(2, snap);
}

// Returns 0 when the carrier is the only back, meaning no lead blocker. With two backs and the
// carrier in slot 1 the answer is 2.
int LowestBackOtherThan(const RunPlan& p, int c) {
  for (int b = 1; b <= p.backs; ++b)
    if (b != c) return b;
  return 0;
}

// Places the handler and the carrier at frame 2 for the handoff and decides whether a lead blocker
// is kept. A kneel returns at once, and Lane clears its blocker.
void Exchange(RunPlan& p) {
  if (p.call == "QBKNEEL") return;
  const int C = p.C;
  // A reference into Video, so setting B to 0 here or in Lane removes the blocker for Blocking and
  // LeadBlockerAndQuarterback as well.
  int& B = Video.LeadBlockerSlot;
  B = LowestBackOtherThan(p, C);
  std::string side = "SAME";
  if (ValidSlot(p.H) && p.H != C) {
    // The carrier's side of the handler is read from the markers on screen, and the result is
    // mirrored between the two offence sides.
    const bool hLower = ScreenLower(p.H, C), cLower = ScreenLower(C, p.H);
    if (Game.OffenseSide == 1) side = hLower ? "L" : (cLower ? "R" : "SAME");
    else side = hLower ? "R" : (cLower ? "L" : "SAME");
  }
  // A carrier straight behind slot 6 has no side of his own, so he takes the run's direction, or
  // SAME when there is none.
  if (p.A(C) == p.A(6)) {
    side = "SAME";
    if (!p.dir.empty()) side = p.dir;
  }
  const int H = p.H;
  const std::string& call = p.call;
  const bool standard = C == H || call == "DRAW" || call == "DELAYDRAW" || call == "OFFTACKLE" || call == "TRAP" ||
                        call == "STRETCH" || call == "SWEEP" || call == "FAKEREVERSE" || call == "RUN/PASS-L" ||
                        call == "RUN/PASS-R" || call == "RUN/PASS-LEFT" || call == "RUN/PASS-RIGHT";
  if (standard) {
    if (call == "OFFTACKLE" || call == "FAKEREVERSE" || EndsWith(call, "DRAW")) B = 0;
    SetOX(2, H, p.A(H));
    SetOY(2, H, p.D(H));
    if (call == "DRAW" || call == "DELAYDRAW") SetOY(2, H, p.D(H) - 2);
    // Writes an absolute depth, so a draw from under centre still drops 2 yards and not 4.
    if (!p.shotgun) SetOY(2, H, p.D(H) - 2);
    if (!p.dir.empty() && side == p.dir) {
      B = 0;
      // The carrier already stands on the side of the run, so he steps v yards that way and the
      // handler meets him half a marker inside. Sweeps take the longest step.
      const double v = call == "SWEEP" || call == "FAKEREVERSE" ? 2.5 : (call == "STRETCH" ? 1.5 : 0.5);
      if (side == "L") {
        SetOX(2, C, -p.A(C) - v);
        SetOX(2, H, OX(2, C) + 0.5 * p.u);
      } else {
        SetOX(2, C, -p.A(C) + v);
        SetOX(2, H, OX(2, C) - 0.5 * p.u);
      }
      SetOY(2, C, p.D(C));
      SetOY(2, H, OY(2, C) + 0.5 * p.bw);
    } else if ((side == "L" || side == "R") && (p.dir == "L" || p.dir == "R")) {
      // Here the carrier starts on the side away from the run, so he is brought beside the handler
      // and passes behind him.
      SetOX(2, C, side == "L" ? OX(2, H) + 0.5 * p.u : OX(2, H) - 0.5 * p.u);
      SetOY(2, C, OY(2, H) - 1.2 * p.u + (p.shotgun ? 1 : 0));
    }
    if (call == "TRAP" && C == 1 && p.backs == 1) SetOX(2, H, OX(2, C) + (p.dir == "L" ? -0.5 : 0.5));
    if (call == "FAKEREVERSE") {
      // The decoy is the first slot after the backs on a left run and the second on a right one:
      // with two backs, slot 3 or 4. Slots past 5 get no fake. He passes 3 yards behind the
      // carrier and then runs 7 yards against the play, so the carrier's frame 2 must be set
      // first.
      int f = p.backs + 1 + (p.dir == "R" ? 1 : 0);
      if (ValidSlot(f) && f <= 5) {
        Video.FakeReverseSlot = f;
        SetOX(2, f, OX(2, C));
        SetOY(2, f, OY(2, C) - 3);
        SetOY(3, f, OY(2, C) - 3);
        SetOX(3, f, OX(2, C) + (p.dir == "L" ? 7 : -7));
      }
    }
    return;
  }
  if (call == "PITCH" || call == "QUICK") {
    if (call == "QUICK" || side == p.dir) B = 0;
    SetOX(2, H, p.A(H));
    SetOY(2, H, p.D(H) - (p.shotgun ? 0 : 1.5));
    // Keeps the carrier at his starting depth while he moves sideways. LaneAndFinish later
    // replaces the depth at the hole frame.
    for (int f = 2; f <= 4; ++f) SetOY(f, C, p.D(C));
  } else if (call == "JETSWEEP") {
    SetOX(2, C, p.A(H));
    SetOY(2, C, Game.OffenseSide == 1 ? p.D(H) - 2 * p.u - 0.5 * p.bw : p.D(H) - p.u - p.bw);
  } else if (call == "BOOTLEG") {
    SetOY(2, H, p.D(H) - (p.shotgun ? 0 : 3));
  } else if (call == "ENDAROUND" || call == "STATUE") {
    B = 0;
    // A statue play drops 3 yards more than an end-around: 5 instead of 2 from under centre.
    SetOY(2, H, p.D(H) - (p.shotgun ? 0 : 2) - (call == "STATUE" ? 3 : 0));
    SetOX(2, C, p.A(H));
    SetOY(2, C, Game.OffenseSide == 1 ? OY(2, H) - p.u - 0.5 * p.bw : OY(2, H) - 0.5 * p.u - p.bw);
  } else if (call == "REVERSE") {
    B = 0;
    // The reverse goes through slot 1 or 2, so H changes here. Lane needs the new value for the
    // second exchange, and frame 3 is given to that slot.
    p.H = (p.A(C) > 0 && C != 2) ? 2 : 1;
    const int h = p.H;
    SetOX(2, h, p.A(h));
    SetOY(2, h, p.D(h) - 1);
    SetOX(2, 6, OX(2, h));
    SetOY(2, 6, OY(2, h) + 2.5);
    SetHolder(3, h);
  } else if (call == "DOUBLEREV" || call == "FAKERUN" || call == "FAKERUN-KICKER" || call == "FAKERUN-HOLDER") {
    B = 0;
  } else {
    // Of the calls that end up here, only DIVE keeps its lead blocker.
    if (call != "DIVE") B = 0;
    SetOY(2, H, p.shotgun ? p.D(H) : p.D(H) - 2);
    SetOX(2, H, p.A(H));
    SetOY(2, C, p.shotgun ? p.D(H) : OY(2, H));
    SetOX(2, C, side == "L" ? OX(2, H) - p.u - 0.3 * p.bh : OX(2, H) + p.u + 0.3 * p.bh);
  }
}

// Lanes are written for a left run and mirrored for R, so a missing direction counts as left.
double Neg(const RunPlan& p, double v) { return p.dir == "R" ? -v : v; }

// Chooses the lateral of the lane, the frame that reaches it and the carrier's steps on the way.
// It builds on the spots Exchange left in frame 2 and may replace them.
void Lane(RunPlan& p) {
  const std::string& call = p.call;
  const int C = p.C;
  const double P = Video.LanePressure, k = p.k;
  int& B = Video.LeadBlockerSlot;
  double& L = p.L;
  auto X = [&](int f, double v) { SetOX(f, C, v); };
  if (call == "QBKNEEL") {
    L = 0;
    B = 0;
    SetOY(2, 6, p.G);
    SetOY(3, 6, p.G);
  } else if (call == "QBSNEAK" || call == "PUSH") {
    L = 0;
    B = 0;
  } else if (call == "DIVE") {
    L = (p.A(9) + p.A(C)) / 2;
    // A back who lines up deeper than the carrier cannot lead him, so he is dropped.
    if (B > 0 && p.D(B) < p.D(C)) B = 0;
  } else if (call == "PITCH") {
    // The carrier nears the lane in growing steps. With draws of 0.5 on a left run L is -8, frame
    // 2 is -2 and frame 3 is -5, or -6 when k is 1.2.
    p.F = 4;
    L = Neg(p, -7.5 - U());
    X(2, Floor(0.15 * U() + 0.25 * L));
    X(3, k * Floor(0.2 * U() + 0.55 * L));
    X(4, k * Floor(1.1 * L));
    SetKeyFrame(3);
  } else if (call == "OFFTACKLE") {
    p.F = 4;
    const bool right = p.dir == "R";
    // The lane lies outside the tackle by 1.5 yards for each step of pressure. On a left run with
    // A(7) at 4 and a pressure of 2 it is -7, before the small random shift.
    L = right ? -p.A(11) + 1.5 * P : -p.A(7) - 1.5 * P;
    if (R(3) == 1) {
      // Blocking reads this flag to move the tackle outward, because the lane now lies a yard
      // inside him.
      p.insideCut = true;
      L = right ? -p.A(11) - 1 : 1 - p.A(7);
    }
    L = L + U() - U();
    X(3, Floor(0.5 * L));
    X(4, k * Floor(L));
  } else if (call == "SWEEP" || call == "FAKEREVERSE") {
    p.F = 4;
    L = p.dir == "R" ? -p.A(11) + 0.5 * P : -p.A(7) - 0.5 * P;
    L = L + U() - U();
    X(3, k * Floor(L));
    X(4, OX(3, C) * (1 + 0.3 * U() - 0.1 * U()));
  } else if (call == "TRAP") {
    L = Neg(p, -3 - 3 * U());
    X(2, Floor(0.5 * L));
    X(3, k * Floor(L));
  } else if (call == "STRETCH") {
    p.F = 4;
    L = Neg(p, -3 - 4 * U());
    X(3, k * Floor(L));
    X(4, OX(3, C) * (1 + 0.3 * U() - 0.1 * U()));
  } else if (call == "DRAW" || call == "DELAYDRAW") {
    p.F = 4;
    L = ScreenLower(6, C) ? 1.6 : -1.5;
    X(2, Floor(0.5 * L));
    X(3, k * Floor(L));
    SetOY(2, C, -6);
    SetOY(3, C, -6);
  } else if (call == "SCRAMBLE") {
    p.F = 5;
    Video.SnapReceiverSlot = C;
    int kind = 2;
    // The drop follows the called pass depth: a short pass may give the shallow drop and a long
    // one the deep drop. With a depth of 4 and a draw of 2, 4 is below 5 and kind 1 is taken. The
    // last roll can replace either choice.
    if (R(2) == 1 && Video.Work.PassDepth < R(5) + 3) kind = 1;
    if (R(2) == 1 && R(5) + 12 < Video.Work.PassDepth) kind = 3;
    if (R(2) == 1) kind = R(2) + 1;
    SetOY(2, C, kind == 1 ? -R(2) - 4 : (kind == 3 ? -R(2) - 7 : -R(2) - 6));
    // SetHolders gave frame 2 to the snap slot, so the scrambling carrier has to be named here.
    SetHolder(2, C);
    L = 5 * U() - 5 * U();
    if (R(3) == 1) L = L + 3 * U() - 3 * U();
    X(4, Floor(0.7 * L));
    X(5, k * Floor(L));
  } else if (call == "QUICK") {
    p.F = 4;
    L = Neg(p, -7 - 2.5 * U());
    X(2, Floor(0.7 * L));
    X(3, k * Floor(L));
    SetKeyFrame(3);
  } else if (call == "JETSWEEP") {
    p.F = 4;
    // Each back moves forward from his previous frame, so the depths must be written in frame
    // order. A back on the ball's lane is also shifted 5 yards aside.
    for (int s = 1; s <= p.backs; ++s) {
      SetOY(2, s, p.D(s) + 1 + U());
      SetOY(3, s, OY(2, s) + 1 + U());
      SetOY(4, s, OY(3, s) + 1 + U());
      if (p.A(s) == 0) SetOX(2, s, 5);
    }
    L = -9 - 2 * U();
    // A positive A is a negative video lateral, so the lane turns positive and the carrier crosses
    // the formation.
    if (p.A(C) > 0) L = -L;
    X(3, k * Floor(L));
  } else if (call == "BOOTLEG") {
    p.F = 5;
    L = Neg(p, -6 - 2 * U());
    // The first step goes against the lane. With L at -7 the laterals are 3, then -4, then -7 when
    // k is 1.
    X(2, -Floor(0.3 * L));
    X(3, Floor(0.5 * L));
    X(4, k * Floor(L));
  } else if (call == "DOUBLEREV") {
    p.F = 6;
    B = 0;
    L = -11 - 3 * U();
    if (p.A(C) > 0) L = -L;
    p.H = (p.A(C) > 0 && C != 1) ? 1 : 2;
    const int h = p.H;
    SetOX(2, h, p.A(6));
    SetOY(2, h, p.D(6) - 3);
    SetOX(2, 6, OX(2, h));
    SetOY(2, 6, OY(2, h) + 2.5);
    // The second handler is the first slot after the backs, or the next one when that is the
    // carrier. With two backs and the carrier in slot 3 it is slot 4.
    int J = p.backs + 1;
    if (J == C) ++J;
    if (ValidSlot(J)) {
      Video.SecondHandlerSlot = J;
      SetOX(3, h, (-p.A(h) - p.A(J)) / 2);
      // The ball passes through three players, each 3 yards deeper than the last: -6, -9 and -12.
      // The holders of frames 3, 4 and 5 follow the same order, and the carrier has the ball from
      // frame 5.
      SetOY(3, h, -6);
      SetHolder(3, h);
      SetOY(3, J, OY(3, h) - 3);
      SetOX(3, J, OX(3, h));
      SetHolder(4, J);
      SetOX(4, J, (OX(3, h) - p.A(C)) / 2);
      X(4, OX(4, J));
      SetOY(4, C, OY(3, J) - 3);
      SetOY(5, C, OY(3, J) - 3);
      X(5, 0);
      SetHolder(5, C);
    }
  } else if (call == "REVERSE") {
    p.F = 5;
    L = -11 - 3 * U();
    if (p.A(C) > 0) L = -L;
    X(3, -0.5 * L);
    // The handler chosen in Exchange meets the carrier halfway out on the side opposite the lane,
    // after which the carrier turns back.
    SetOX(3, p.H, -0.5 * L);
    const double hy = IsSet(OY(2, p.H)) ? OY(2, p.H) : p.D(p.H);
    SetOY(3, C, Game.OffenseSide == 1 ? hy - p.u - 0.5 * p.bw : hy - p.u - p.bw);
    X(4, Floor(0.8 * L));
    X(5, Floor(L));
  } else if (call == "ENDAROUND" || call == "STATUE") {
    p.F = 5;
    L = p.A(C) >= 1 ? 7 + 2 * U() : -7 - 2 * U();
    X(3, Floor(0.5 * L));
    X(4, Floor(L));
  } else if (call == "FAKERUN" || call == "FAKERUN-KICKER" || call == "FAKERUN-HOLDER") {
    L = Neg(p, -3 - 5 * U());
    X(2, Floor(0.5 * L));
    X(3, k * Floor(L));
  } else {
    L = 0;
  }
  // Stored last because REVERSE and DOUBLEREV may have changed the handler since SetHolders.
  Video.FirstHandlerSlot = p.H;
  Video.HoleFrame = p.F;
}

// Steps 7 to 9: the finishing lateral, the lane and the waypoints, the finish.
void LaneAndFinish(RunPlan& p) {
  const int C = p.C;
  const double L = p.L, G = p.G;
  Video.RunnerLateral = L;
  Video.RunnerFinalLateral = L;
  const bool sideline = Game.EndedOutOfBounds == "Y" || Game.SidelineFinish == 1;
  // The sign of the lane picks the sideline, and a lane of 0 goes to the high side. A play out of
  // bounds then ends exactly on the limit.
  if (sideline)
    Video.RunnerFinalLateral = L < 0 ? Video.LateralLimitLow + 1 + 3 * U() : Video.LateralLimitHigh - 2 - 3 * U();
  if (Game.EndedOutOfBounds == "Y") Video.RunnerFinalLateral = L < 0 ? Video.LateralLimitLow : Video.LateralLimitHigh;
  const int F = p.F;
  SetOX(F, C, L);
  // The depth is capped by the gain, so on a loss of 2 the carrier is at -2 here and not past the
  // line.
  SetOY(F, C, std::min(0.5 + U(), G));
  int waypoints = 0;
  double lateral = L;
  // Small gains go straight to the finish, as do short runs that end at a sideline.
  if (R(4) + 2 < G && !(sideline && G < R(10) + 4)) {
    // The lateral drift adds up from one waypoint to the next, while each depth is a share of the
    // gain. With a draw of 0.5 a 20-yard run has its points at 6, 11 and 16, and any of them may
    // be skipped.
    auto add = [&](double depth) {
      ++waypoints;
      lateral += 5 * U() - 5 * U();
      SetOX(F + waypoints, C, lateral);
      SetOY(F + waypoints, C, depth);
    };
    bool stop = false;
    if (R(4) == 1 && G >= R(5) + 3) {
      add(G * (0.2 + 0.2 * U()));
      // A gain above R(20) + 20 gets one extra chance to stop adding waypoints.
      if ((R(2) == 1 && R(20) + 20 < G) || R(2) == 1) stop = true;
    }
    if (!stop && R(2) == 1 && G >= R(7) + 5) {
      add(G * (0.45 + 0.2 * U()));
      if ((R(2) == 1 && R(20) + 20 < G) || R(2) == 1) stop = true;
    }
    if (!stop && R(2) == 1 && G >= R(9) + 7) add(G * (0.7 + 0.2 * U()));
  }
  Video.RunnerLateral = lateral;
  // Counts the finish as a waypoint. With the hole at frame 4 and two waypoints the count is 3 and
  // the last frame is 7, held to VideoMaxFrames.
  Video.RunWaypointCount = waypoints + 1;
  const int N = std::min(F + Video.RunWaypointCount, VideoMaxFrames);
  Video.VideoFrameCount = N;
  // The marker stops short of the exact gain by 1.3 yards for offence side 1 and by 0.7 for side
  // 2, since FieldDirection changes sign.
  const double e = 1 - 0.3 * Display.FieldDirection;
  double finish = G - e;
  // No earlier frame may lie beyond the finish, or the carrier would run backwards at the end.
  for (int f = 2; f <= N; ++f)
    if (Has(Axis::OY, f, C) && OY(f, C) > finish) SetOY(f, C, finish);
  // Without a touchdown the finish stays short of the goal even when the gain reaches it. With
  // one, the finish is moved into the end zone if it fell short: for 10 yards to go and a draw of
  // 3 it becomes 15.
  if (G >= p.T && Game.TouchdownScored != "Y") finish = p.T - e;
  if (Game.TouchdownScored == "Y" && finish < p.T) finish = p.T + R(5) + 2;
  SetOY(N, C, finish);
  SetOX(N, C, Video.RunnerFinalLateral);
  Video.TackleFrame = N;
}

void CrowdFrames(const RunPlan& p) {
  const int N = Video.VideoFrameCount;
  if (R(4) + 4 < p.G || p.G >= Game.YardsToGo) Video.VideoCrowdFrames[1] = 4;
  if (R(20) + 25 < p.G) Video.VideoCrowdFrames[2] = static_cast<int32_t>(Floor(N / 2.0));
  if (R(20) + 40 < p.G) Video.VideoCrowdFrames[3] = N - 2;
  // Clears the frames just chosen, so crowd frames remain only when side 1 is not on offence.
  if (Game.OffenseSide == 1) Video.VideoCrowdFrames = {};
}

void Blocking(const RunPlan& p) {
  const std::string& call = p.call;
  const int C = p.C, B = Video.LeadBlockerSlot;
  const double P = Video.LanePressure, L = p.L, G = p.G;
  if (call != "QBKNEEL" && call != "SCRAMBLE" && call != "QBSNEAK" && call != "OVERTOP") {
    for (int s = 1; s <= 11; ++s) {
      // Players with a path of their own from Exchange or Lane are skipped, because the general
      // block would overwrite it.
      if (s == C || s == 6 || s == B || s == p.H || s == Video.SecondHandlerSlot || s == Video.FakeReverseSlot) continue;
      SetOY(2, s, -0.5);
      if (s > 6 && call != "DRAW" && call != "DELAYDRAW" && call != "STATUE" && call != "SCRAMBLE") {
        double y3 = U() - 0.5;
        if (G >= R(10)) y3 += U();
        SetOY(3, s, y3);
        // Frame 2 becomes the middle of the stance at -0.5 and the push of frame 3: with the push
        // at 0.3 it is -0.1.
        SetOY(2, s, (OY(2, s) + y3) / 2);
      }
      const std::string label = Label(s);
      const bool drawCall = EndsWith(call, "DRAW");
      if (label == "RB") {
        if (call == "PUSH") {
          SetOY(2, s, 0.5 * U() - 0.5 * U());
          for (int f = 3; f <= 9; ++f) SetOY(f, s, U());
        } else {
          SetOY(2, s, 1.5);
          // Backs without the ball move up a yard a frame, from 4 in frame 3 to 10 in frame 9.
          for (int f = 3; f <= 9; ++f) SetOY(f, s, f + 1);
        }
      } else if (label == "TE" || label == "WR") {
        SetOY(2, s, label == "TE" ? 4 : 5);
        for (int f = 3; f <= 9; ++f) {
          double y = f + (label == "TE" ? 1.5 : 2) + R(2);
          if (drawCall) y += R(2);
          SetOY(f, s, y);
        }
      }
    }
  }
  // Averages only when both frames are set, so an unset value never enters a coordinate. Frame 3
  // must be written before the call.
  auto meanFrames = [](int s, bool lateral, bool depth) {
    if (lateral && Has(Axis::OX, 3, s) && Has(Axis::OX, 2, s)) SetOX(2, s, (OX(2, s) + OX(3, s)) / 2);
    if (depth && Has(Axis::OY, 3, s) && Has(Axis::OY, 2, s)) SetOY(2, s, (OY(2, s) + OY(3, s)) / 2);
  };
  if (call == "DIVE") {
    GameForm.BringToFront("OLab", 9);
    const double t = OX(2, 9) + 0.1 * U() - 0.1 * U();
    // The lane is compared with slot 9's spot to decide which way the line parts. He and the two
    // linemen on that side move away from the lane, and more pressure widens the gap.
    if (L <= t) {
      SetOX(3, 9, L - 0.8 * P - 1.5);
      SetOX(3, 7, OX(2, 7) - 0.7 * P - U());
      SetOX(3, 8, OX(2, 8) - 0.6 * P - U());
    } else {
      SetOX(3, 9, L + 0.8 * P + 1.5);
      SetOX(3, 11, OX(2, 11) + 0.7 * P + U());
      SetOX(3, 10, OX(2, 10) + 0.6 * P + U());
    }
    const double d9 = p.D(9);
    SetOY(3, 7, d9 + 0.1 * P * U());
    // Slot 11 copies slot 7 and slot 10 copies slot 8, so the push is level on both sides.
    SetOY(3, 11, OY(3, 7));
    SetOY(3, 8, d9 + 0.3 * P + 0.6 * P * U());
    SetOY(3, 10, OY(3, 8));
    SetOY(3, 9, d9 + 0.4 * P + P * U());
    for (int s = 7; s <= 11; ++s) meanFrames(s, true, true);
  } else if (call == "SCRAMBLE") {
    // Each depth is drawn once and held over frames 2 to 5, with the tackles deepest and the
    // centre shallowest, so the two sides of the pocket stay level.
    const double tackle = -7 - U(), guard = -5 - U(), centre = -3 - U();
    for (int s = 7; s <= 11; ++s) {
      const double y = s == 7 || s == 11 ? tackle : (s == 9 ? centre : guard);
      for (int f = 2; f <= 5; ++f) SetOY(f, s, y);
    }
  } else if (call == "OFFTACKLE") {
    const bool inside = p.insideCut;
    if (p.dir == "L") {
      GameForm.BringToFront("OLab", 7);
      SetOX(3, 7, inside ? -p.A(7) - 1.5 - 0.5 * P : 1.2 * U() - p.A(7));
    } else if (p.dir == "R") {
      GameForm.BringToFront("OLab", 11);
      SetOX(3, 11, inside ? 1.5 - p.A(11) + 0.5 * P : -p.A(11) - 1.2 * U());
    }
    for (int s = 7; s <= 11; ++s) {
      meanFrames(s, false, true);
      // Frame 2 is set halfway between the formation spot and frame 3, which needs the tackle's
      // new lateral from above.
      if (Has(Axis::OX, 3, s)) SetOX(2, s, (OX(3, s) - p.A(s)) / 2);
    }
  } else if (call == "SWEEP" || call == "FAKEREVERSE") {
    if (p.dir == "L" || p.dir == "R") {
      const bool left = p.dir == "L";
      const int tackle = left ? 7 : 11;
      // The tackle on the run's side closes 3 yards inward. Slots 8 and 10 pull back behind the
      // line and come up on either side of the lane.
      SetOY(2, tackle, R(3));
      SetOX(2, tackle, left ? 3 - p.A(7) : -p.A(11) - 3);
      SetOY(2, 8, -4);
      SetOX(2, 8, left ? L + 2 : L - 3);
      SetOY(2, 10, -5);
      SetOX(2, 10, left ? L + 6 : L + 3);
      SetOY(3, 8, -2.5);
      SetOX(3, 8, L - 3);
      SetOY(4, 8, 0);
      SetOX(4, 8, L - 3 - U());
      SetOY(5, 8, R(4));
      SetOX(5, 8, L - 3 - U());
      SetOY(3, 10, -3.5);
      SetOX(3, 10, L + 3);
      SetOY(4, 10, -1);
      SetOX(4, 10, L + 3 + U());
      SetOY(5, 10, R(4));
      SetOX(5, 10, L + 3 + U());
    }
  } else if (call == "STRETCH") {
    // One draw is shared by all five so that the line slides together.
    const double r = U();
    for (int s = 7; s <= 11; ++s) {
      const double sign = p.dir == "L" ? -1 : 1;
      // The slide grows as the slot number falls, in both directions. With r at 0.5 slot 7 moves 4
      // yards and slot 11 moves 0.8.
      double x = sign * (0.7 + 0.2 * r) * (12 - s) - p.A(s) + 0.5 * U() - 0.5 * U();
      const double gap = x - L;
      // A lineman within 3 yards of the lane is pushed 2 more away from it, to keep the carrier's
      // path open.
      if (gap >= 0 && gap <= 3) x += 2;
      else if (gap >= -3 && gap < 0) x -= 2;
      SetOX(3, s, x);
      meanFrames(s, true, true);
    }
  } else if (call == "JETSWEEP") {
    if (L > 0) {
      for (int s = 7; s <= 11; ++s) SetOX(2, s, -p.A(s) - 1 - U());
      SetOX(2, 7, -p.A(7) - 2 - U());
      SetOY(2, 8, -4);
      SetOX(2, 8, L / 2);
      SetOY(3, 8, -3);
      SetOX(3, 8, L - 2);
      SetOY(4, 8, 2);
      SetOX(4, 8, OX(3, 8));
    } else {
      for (int s = 7; s <= 11; ++s) SetOX(2, s, 1 - p.A(s) + U());
      SetOX(2, 11, 2 - p.A(11) + U());
      SetOY(2, 10, -4);
      SetOX(2, 10, L / 2);
      SetOY(3, 10, -2);
      SetOX(3, 10, L + 2);
      SetOY(4, 10, 2);
      SetOX(4, 10, OX(3, 10));
    }
  } else if (call == "TRAP") {
    if (p.dir == "L" || p.dir == "R") {
      const bool left = p.dir == "L";
      const int guard = left ? 8 : 10, tackle = left ? 7 : 11;
      // Laterals are written for a left run and m flips them for a right one.
      const double m = left ? 1 : -1;
      double gy = -2 - U();
      SetOY(2, guard, gy);
      SetOY(3, guard, -1.5 - 0.5 * U());
      SetOY(4, guard, R(4) - R(2));
      // Frames 5 and 6 each add to the frame before, so these depths have to be set in order.
      SetOY(5, guard, OY(4, guard) + R(3));
      SetOY(6, guard, OY(5, guard) + R(2));
      SetOX(2, guard, m * (-R(2) - 5));
      SetOX(3, guard, m * (-R(3) - 8));
      SetOX(4, guard, m * -9);
      SetOX(5, guard, m * -8);
      SetOX(6, guard, m * -8);
      SetOY(2, tackle, -2 - U());
      SetOY(3, tackle, left ? -1.5 - 0.1 * U() : -1.5 - 0.5 * U());
      SetOY(4, tackle, R(4) - R(2));
      SetOY(5, tackle, OY(4, tackle) + R(3));
      SetOY(6, tackle, OY(5, tackle) + R(2));
      const double tx[5] = {-2, -1, 1, 1, 1};
      for (int i = 0; i < 5; ++i) SetOX(2 + i, tackle, m * tx[i]);
    }
  } else if (call == "DRAW" || call == "DELAYDRAW") {
    double base = -3;
    if (R(3) == 1) base = -3 - R(2);
    for (int s = 7; s <= 11; ++s) {
      double y = base;
      if (s == 7 || s == 11) y = -4 - R(2);
      else if (s == 8 || s == 10) y = -3 - R(2);
      SetOY(2, s, y);
      // Each frame wanders from the one before, so the line holds roughly where it dropped to.
      for (int f = 3; f <= 5; ++f) SetOY(f, s, OY(f - 1, s) + R(2) - R(2));
    }
    if (R(7) < G || R(5) == 1 || (G > 10 && R(10) < 10)) {
      // Spreads the line evenly around slot 9. A longer gain makes this more likely.
      SetOX(2, 9, -R(3));
      SetOX(2, 8, -R(2) - 2);
      SetOX(2, 10, R(2) + 2);
      SetOX(2, 7, -R(3) - 5);
      SetOX(2, 11, R(3) + 5);
    }
  }
}

void LeadBlockerAndQuarterback(const RunPlan& p) {
  const int B = Video.LeadBlockerSlot, C = p.C;
  const double L = p.L;
  if (ValidSlot(B)) {
    // Keeps the blocker ahead of the carrier's frame 2, or of his formation depth when that frame
    // is unset.
    SetOY(2, B, (IsSet(OY(2, C)) ? OY(2, C) : p.D(C)) + 1 + R(2));
    SetOX(2, B, (p.A(B) + 2 * L) / 3);
    SetOY(3, B, 1.5 + R(2) - R(2));
    const double x3 = L + 1.5 + R(2);
    SetOX(3, B, R(2) == 1 ? L - 1.5 - R(2) : x3);
    SetOY(4, B, R(2) + 3);
    SetOX(4, B, OX(3, B) + R(2) - R(2));
    // On a dive the blocker starts at the line, so the general depths just written are replaced.
    if (p.call == "DIVE") {
      SetOY(2, B, -0.5);
      SetOY(3, B, 0.5 + R(2));
    }
  }
  // When slot 6 does not carry the ball he is moved back at least to -6 in frame 2 and a yard more
  // each frame, to -10 in frame 6. Deeper spots are kept.
  if (C != 6)
    for (int f = 2; f <= 6; ++f)
      if (!Has(Axis::OY, f, 6) || OY(f, 6) > -(f + 4)) SetOY(f, 6, -(f + 4));
}

}  // namespace

void PlanRunPlayVideoPaths() {
  RunPlan p;
  p.call = Game.OffensePlayCall;
  p.dir = Game.RunDirection;
  p.G = Game.YardsGained;
  p.T = Game.YardsToGoal;
  p.shotgun = Game.ShotgunFormation == "Y";
  p.k = Game.SidelineFinish == 1 || Game.EndedOutOfBounds == "Y" ? 1.2 : 1;
  LanePressure(p);
  SetUpPlan(p);
  const int f = Video.Work.OffenseFormationTableIndex;
  // Must follow SetUpPlan, which finds the formation index. The clamp keeps the backs within slots
  // 1 to 5, and a bad index gives none.
  p.backs = f >= 0 && f <= FormationTableCount ? std::clamp(Formations.OffenseFormationBacks[f], 0, 5) : 0;
  SetHolders(p);
  Exchange(p);
  Video.VideoFrameCount = 2;
  p.F = 3;
  p.L = 0;
  Lane(p);
  Video.CarrierLane = p.L;
  LaneAndFinish(p);
  CrowdFrames(p);
  // A fumble adds one frame plus one for each full 5 yards of return: 12 yards add 3 frames. The
  // total is held to VideoMaxFrames.
  if (Game.FumbleResult != "N")
    Video.VideoFrameCount =
        std::min(VideoMaxFrames, Video.VideoFrameCount + 1 + static_cast<int>(Floor(Game.FumbleReturnYards / 5.0)));
  if (p.call == "SCRAMBLE") {
    // The receivers run their routes while the passer scrambles.
    for (int s = 1; s <= 5; ++s) {
      Video.Work.LoopIndex = s;
      // The routes are bounded by VideoFrameCount, so they are planned after it is final. Blocking
      // leaves slots 1 to 5 alone on a scramble, so the routes survive it.
      PlanReceiverDecoyRoutes(s);
    }
  }
  Blocking(p);
  LeadBlockerAndQuarterback(p);
  if (Game.FumbleResult != "N") Video.VideoFumbleFrame = std::max(2, Video.VideoFrameCount);
  // Comes last, once the offence's frames, the tackle frame and any fumble frame are set.
  PlanDefenseVideoPaths();
}

}  // namespace gv
