// The pass play's video: the drop, the pocket, the routes, the throw, the run after the catch
// and the sack, then the defence and, on an interception, the return. Every yardage and
// player comes from the resolved play; only the video's copies of its values are adjusted.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"
#include "platform/Texts.h"

namespace gv {

using namespace video;

namespace {

// 0 stands for no player: a side, formation or slot out of range gives it instead of reading
// outside the lineup tables.
int PassPlayer(int s) {
  const int side = Game.OffenseSide, f = Game.OffenseFormation;
  if (side < 1 || side > 2 || f < 1 || f > OffenseFormationCount || !ValidSlot(s)) return 0;
  return League.OffenseLineups[side][f][s];
}

double A0(int s) { return IsSet(OX(0, s)) ? OX(0, s) : 0; }
double Y0(int s) { return IsSet(OY(0, s)) ? OY(0, s) : 0; }

std::string SlotLabel(int s) {
  const int t = Video.Work.OffenseFormationTableIndex;
  return t >= 0 && t <= FormationTableCount ? Trim(Formations.OffenseSlotPositions[s][t]) : "";
}

// Reads the roster position of the man in slot 1, not the formation's label, so the play-action
// fake depends on who is lined up there. With no valid player the result is empty and there is no
// fake.
std::string Slot1Position() {
  const int p = PassPlayer(1);
  if (p < 1 || p > RosterSize || Game.OffenseSide < 1 || Game.OffenseSide > 2) return "";
  return Trim(League.SlotPlayerIds[Game.OffenseSide][p].OffensePosition);
}

// A back or tight end the coach keeps in to block.
bool HeldIn(int player) {
  if (player <= 0 || Game.OffenseSide < 1 || Game.OffenseSide > 2) return false;
  for (int k = 1; k <= 4; ++k)
    if (Game.ExtraPassBlockerOn[Game.OffenseSide][k] == 1 && Game.ExtraPassBlockerPlayer[Game.OffenseSide][k] == player)
      return true;
  return false;
}

// The catch run's sideways drift near the middle of the field.
double NearMiddleOffset() { return 3 * U() - 3 * U(); }

// Places chaser q half a step behind the interceptor d for the last return frames, and on
// him at the last frame.
void ChaseInterceptor(int q, int d, int count, int n) {
  if (!ValidSlot(q)) return;
  // n is the number of return frames, so f never falls before the pick. With count = 20 and n = 3,
  // k = 2 and 1 place the chaser in frames 17 and 18, and frame 20 is set after the loop. The
  // interceptor's frames f and f - 1 must already be filled.
  for (int k = 9; k >= 1; --k) {
    if (n <= k) continue;
    const int f = count - k - 1;
    if (f < 2) continue;
    SetOX(f, q, (DX(f, d) + DX(f - 1, d)) / 2);
    SetOY(f, q, (DY(f, d) + DY(f - 1, d)) / 2);
  }
  SetOX(count, q, DX(count, d));
  SetOY(count, q, Game.TouchdownScored == "Y" ? DY(count, d) - R(3) - R(3) : DY(count, d));
}

}  // namespace

// Runs after the defence is planned, because it bends the interceptor's existing path toward the
// spot and then adds frames to it. Without an interceptor slot it returns before changing
// anything.
void PlanInterceptionVideoEnding() {
  const int d = FieldSlotOrNone(Video.InterceptorFieldSlot);
  if (d == 0) return;
  const int c = FieldSlotOrNone(Video.Work.BallCarrierSlot);
  int count = Video.VideoFrameCount;
  const double S = Game.PassAirYards;
  const int RY = Game.InterceptionReturnYards;
  const int depth = Video.Work.PassDepth;
  const std::string& route = Video.Work.PassRoute;

  // Within reach of the spot, from below and from above.
  const double margins[] = {10, 15, 20};
  // The allowed distance from the spot shrinks toward the catch: for a pass of 20 air yards the
  // interceptor is held to 0 to 40 three frames before the end, 5 to 35 two before and 10 to 30
  // one before.
  for (int k = 1; k <= 3; ++k) {
    const int f = count - k;
    if (f < 2) continue;
    const double y = DY(f, d);
    if (y < S - margins[k - 1]) SetDY(f, d, S - margins[k - 1]);
    else if (y > S + margins[k - 1]) SetDY(f, d, S + margins[k - 1]);
  }

  // Does the target run on past the spot?
  bool overrun = false;
  if (R(3) == 1) overrun = true;
  if (R(2) == 1 && R(20) + 20 < depth) overrun = true;
  if (route == "OUT" || route == "FLAT" || route == "QUICK") {
    if (R(2) == 1) overrun = true;
    if (R(2) == 1 && R(7) + 7 < RY) overrun = true;
  }
  if (R(2) == 1 && RY < R(5)) overrun = false;
  if (overrun && c > 0) {
    SetOY(count - 1, c, S + 4.5);
    SetOY(count, c, S + 5.5);
  }

  // The interceptor at the spot, never exactly on the target.
  SetDY(count, d, S);
  for (int f : {count - 1, count})
    if (c > 0 && Has(Axis::OX, f, c)) {
      const double x = OX(f, c) + R(4) - R(4);
      SetDX(f, d, x);
    }
  if (c > 0) {
    const int f = count - 2;
    if (Has(Axis::DX, f, d) && DX(f, d) == OX(f, c)) SetDX(f, d, R(2) == 1 ? OX(f, c) + 1 : OX(f + 1, c) - 2);
    for (int g : {count - 1, count})
      if (Has(Axis::DX, g, d) && DX(g, d) == OX(g, c)) SetDX(g, d, R(2) == 1 ? OX(g, c) + 1 : OX(g, c) - 1);
  }

  // Where the pass is picked off, by the route and the side the target lined up on.
  const double a = c > 0 ? A0(c) : 0;
  // The two route groups replace the laterals just set for the last two frames; other routes, FADE
  // for one, keep them. The sign is opposite to that of the target's start, and with no target a
  // is 0, which counts as positive.
  if (route == "OUT" || route == "FLAT" || route == "SCREEN" || route == "FLY") {
    const double sign = a >= 0 ? -1 : 1;
    const double x1 = sign * (6 + R(5));
    SetDX(count - 1, d, x1);
    const double x2 = sign * (8 + R(5));
    SetDX(count, d, x2);
  } else if (route == "HITCH" || route == "CROSS" || route == "POST" || route == "SEAM" || route == "ISOLATE" ||
             route == "QUICK") {
    double x1 = 0, x2 = 0;
    if (a >= 10) x1 = -9 - R(5), x2 = -11 - R(5);
    else if (a >= 5) x1 = -3 - R(5), x2 = -3 - R(5);
    else if (a >= 0) x1 = -R(5), x2 = -R(3);
    else if (a > -5) x1 = R(5), x2 = R(5);
    else if (a > -10) x1 = 3 + R(5), x2 = 3 + R(5);
    else x1 = 9 + R(5), x2 = 11 + R(5);
    SetDX(count - 1, d, x1);
    SetDX(count, d, x2);
  }

  // The return, up to 7 yards a frame back toward the offence's goal.
  SetHolder(count, d);
  // Whole sevens make the frames: 24 yards give three frames of 7, while 1 to 6 yards get one
  // frame of that length. A return of 0 or less adds none, and the loop stops at frame 50 in any
  // case.
  int n = RY / 7;
  if (RY > 0) n = std::max(n, 1);
  int remainder = RY;
  for (int i = 0; i < n && count < VideoMaxFrames; ++i) {
    const int step = std::min(7, remainder);
    remainder -= step;
    if (RY > 10 && remainder < 5) remainder = 5;
    ++count;
    SetHolder(count, d);
    SetDY(count, d, DY(count - 1, d) - step);
  }
  if (!Has(Axis::DX, 2, d)) SetDX(2, d, DX(0, d));
  for (int f = 3; f <= count; ++f)
    if (!Has(Axis::DX, f, d)) SetDX(f, d, DX(f - 1, d));
  SetDY(count, d, Game.TouchdownScored == "Y" ? DY(count, d) - R(7) : DY(count, d) + 3);
  Video.VideoFrameCount = count;

  // Two offensive players give chase.
  int q = std::abs(S - RY) > 5 ? 0 : R(11);
  // A first chaser is used when S and RY lie within 5 of each other and the pass is no deeper than
  // 10: S = 8 and RY = 5 qualify, S = 8 and RY = 2 do not.
  if (depth > 10) q = 0;
  if (q > 0) ChaseInterceptor(q, d, count, n);
  q = c;
  if (R(2) == 1 && S < R(10) + 5 && RY < R(10) + 5) q = R(11);
  if (R(10) < 10 && R(10) + 10 < S) q = c;
  if (RY < R(5) + 3) q = c;
  ChaseInterceptor(q, d, count, n);
}

// The stages depend on each other: the drop and the routes come first, then the frame of the
// throw, which the run after the catch extends; the defence is planned on the finished offence,
// and an interception then lengthens the video again.
void PlanPassPlayVideoPaths() {
  const std::string& call = Game.OffensePlayCall;
  if (call == "SPIKE") return;
  VideoWorkingValues& w = Video.Work;
  const GameCode& result = Game.PassResult;
  const int YG = Game.YardsGained, YTG = Game.YardsToGoal;

  // 1-3. The depth the picture shows, and the target's slots.
  if (result == "C" && Game.TouchdownScored != "Y") {
    // A completed pass short of a touchdown can't be drawn deeper than its gain: 12 air yards with
    // a gain of 8 become 8, which leaves no run after the catch.
    w.PassDepth = std::min<int32_t>(w.PassDepth, YG);
    if (w.PassDepth >= YTG) w.PassDepth = YTG;
  }
  Video.ThrownTargetSlot = 0;
  for (int s = 1; s <= 11; ++s) {
    const int p = PassPlayer(s);
    if (p <= 0) continue;
    if (p == Game.BallCarrier) w.BallCarrierSlot = s;
    if (p == Game.PlayBallCarrier) Video.ThrownTargetSlot = s;
  }
  if (w.PassRoute != "FADE" && w.PassDepth > YTG) w.PassDepth = YTG + R(4) + 2;

  // 4-5. The drop and the pocket.
  const int direct = FieldSlotOrNone(Game.DirectSnapSlot);
  const int snapper = direct > 0 ? direct : 6;
  Video.SnapReceiverSlot = snapper;
  Video.VideoFrameCount = 2;
  int pocket = 0;
  // The drop follows the loss on a sack: -3 takes the shallow branch, -12 the deep one, and -7
  // shares the middle one with every other result.
  if (result == "K" && YG >= -5) {
    SetOY(2, snapper, -4 - R(2));
    pocket = 1 - R(2);
  } else if (result == "K" && YG <= -9) {
    SetOY(2, snapper, -7 - R(2));
    pocket = -1 - R(2);
  } else {
    SetOY(2, snapper, -6 - R(2));
    pocket = -R(2);
  }
  SetHolder(2, snapper);
  if (call == "SCREEN") {
    pocket = 0;
    SetOY(2, snapper, -9);
  }
  Video.PocketDepth = pocket;
  // For a pocket of -1 the outer pair starts from -5.25, the next pair from -3.25 and slot 9 from
  // -1, which gives the line its curve.
  for (int s = 7; s <= 11; ++s) {
    if (s == 7 || s == 11) SetOY(2, s, pocket - 4.25 - 0.5 * U());
    else if (s == 8 || s == 10) SetOY(2, s, pocket - 2.25 - 0.5 * U());
    else SetOY(2, s, pocket - U());
  }

  // 6-7. A rollout, or a drift in the pocket.
  const bool rollout = Game.QbRollout == "Y";
  const bool flea = call == "FLEAFLKR";
  const bool scrambled = Game.PasserScrambled == "Y";
  if (rollout) {
    const double r = R(3) + 6;
    const double sign = call == "RUN/PASS-L" || call == "RUN/PASS-LEFT" ? -1 : 1;
    SetOX(2, snapper, sign * (r - 3));
    SetOX(3, snapper, sign * (r - 1));
    for (int f = 4; f <= 6; ++f) SetOX(f, snapper, sign * (r + 1));
  }
  if (!rollout && !flea && Game.OptionPlay != 1 && (scrambled || (R(5) == 1 && R(10) + 10 < w.PassDepth))) {
    const double r = scrambled ? R(2) + 2 : R(2);
    SetOX(3, snapper, r - 1);
    SetOX(4, snapper, r + 1);
    const double x5 = r + R(2);
    SetOX(5, snapper, x5);
    const double x6 = r + R(2);
    SetOX(6, snapper, x6);
  }
  if (scrambled && !flea && Game.OptionPlay != 1)
    for (int f = 3; f <= 6; ++f)
      if (Has(Axis::OX, f, snapper)) SetOX(f, snapper, OX(f, snapper) + 1.5);

  // 8-9. Backs and tight ends stay in to block; everyone else runs a route.
  const bool passerNotQb = Game.PasserSlot != PassPlayer(6);
  for (int s = 1; s <= 5; ++s) {
    if (s == direct) continue;
    const std::string label = SlotLabel(s);
    const int player = PassPlayer(s);
    const bool back = label == "RB" || label == "TE";
    // Being the ball carrier or the target spares a back from blocking in the first test alone;
    // one the coach holds in blocks even then. Slot 1 on FLEAFLKR and a passer who isn't the
    // quarterback get no route either.
    const bool blocks = (back && s != w.BallCarrierSlot && s != Video.ThrownTargetSlot) || (back && HeldIn(player)) ||
                        (flea && s == 1) || (passerNotQb && player > 0 && player == Game.PasserSlot);
    if (!blocks) {
      w.LoopIndex = s;
      PlanReceiverDecoyRoutes(s);
      continue;
    }
    if (label == "TE") {
      SetOY(2, s, -R(2));
    } else if (label == "RB") {
      if (!(Game.PlayedOffenseCall == "FLEAFLKR" && s == 1)) SetOY(2, s, -R(3));
    } else {
      continue;
    }
    const double x = -A0(s) + R(2) - R(2);
    SetOX(2, s, x);
  }

  // 10-11. Slots without a frame-2 place hold their start; the play-action fake.
  for (int s = 1; s <= 5; ++s)
    for (int f = 2; f <= Video.VideoFrameCount; ++f) {
      if (!Has(Axis::OX, f, s)) SetOX(f, s, OX(f - 1, s));
      if (!Has(Axis::OY, f, s)) SetOY(f, s, OY(f - 1, s));
    }
  // Comes after the routes and blocks because it overwrites slot 1's frames 2 and 3.
  if (Game.PlayAction == "Y" && Slot1Position() == "RB") {
    SetOX(2, 1, 0);
    SetOY(2, 1, -3);
    SetOX(3, 1, 0);
    SetOY(3, 1, 0);
  }

  // 12-15. The throw: its frame and who holds the ball until then.
  int& count = Video.VideoFrameCount;
  // The exchange to a second passer costs a frame. With two frames so far and a target route of 5,
  // the throw arrives in frame 2 + 5 - 1 = 6, or 7 with the exchange.
  if (direct == 0 && passerNotQb) ++count;
  count = std::clamp(count + Video.TargetRouteFrames - 1, 2, VideoMaxFrames);
  if (!flea) {
    for (int f = 1; f <= count; ++f) SetHolder(f, snapper);
    if (direct == 0 && Game.PlayCategory == 2 && passerNotQb) {
      SetKeyFrame(3);
      int passer = 0;
      for (int s = 1; s <= 5; ++s)
        if (PassPlayer(s) > 0 && PassPlayer(s) == Game.PasserSlot) passer = s;
      if (passer > 0) {
        Video.VideoPasserSlot = passer;
        for (int f = 3; f <= count + 1; ++f) SetHolder(f, passer);
      }
    }
  } else {
    const double width = FieldImage().Width > 0 ? FieldImage().Width : 1;
    const double m = 120 * Display.MarkerWidth / width, bw = 120 * Ball().Width / width;
    SetOX(2, 1, -A0(1) + 0.5);
    SetOY(2, 1, Y0(1));
    SetOX(2, 6, OX(2, 1) - 1.2 * m);
    SetOY(2, 6, OY(2, 1) + 0.5 * bw);
    SetOY(3, 1, -2);
    Video.FirstHandlerSlot = 1;
    SetHolder(3, 1);
    SetOY(3, 6, -10);
    SetKeyFrame(4);
    SetHolder(4, 6);
    // Replaces the count worked out from the target's route: slot 1 holds the ball in frame 3,
    // slot 6 has it back in frame 4, and frame 5 is the arrival.
    count = 5;
    SetHolder(5, 6);
    Video.VideoPasserSlot = 6;
  }
  if (Game.PlayCategory == 2 && passerNotQb) {
    if (Video.VideoPasserSlot == 0) Video.VideoPasserSlot = 6;
    const int p = Video.VideoPasserSlot;
    for (int f = 2; f <= 4; ++f) {
      SetOX(f, p, -A0(p));
      SetOY(f, p, Y0(p) - 6);
    }
  }

  // 16-17. The arrival, and the hook and lateral.
  const int c = FieldSlotOrNone(w.BallCarrierSlot);
  if (result != "K") {
    SetKeyFrame(count);
    SetHolder(count, c);
  }
  // count refers to Video.VideoFrameCount and grows with the run, so the catch frame is copied
  // into CF now, and later steps use CF to find the end of the throw.
  Video.CatchFrame = count + 1;
  const int CF = Video.CatchFrame;
  if (result == "C") {
    SetHolder(CF - 1, c);
    SetHolder(CF, c);
  }
  const bool ladder = w.PassRoute == "LADDER";
  const int lateral = FieldSlotOrNone(Video.LateralReceiverSlot);
  if (ladder && lateral > 0 && c > 0)
    for (int f : {CF - 1, CF}) {
      SetOX(f, lateral, OX(f, c));
      if (Has(Axis::OY, f, c)) SetOY(f, lateral, OY(f, c) - 5);
    }

  // 18. The run after the catch.
  if (result == "C") {
    const double yac = YG - w.PassDepth;
    const double first = yac < 5 ? yac : 5;
    int n = 0;
    Video.CatchRunStep = 0;
    if (first > 0) {
      // A gain of 18 on a pass of 6 leaves 12: n = 1 + floor(12 / 5) = 3 and the step is 4 yards.
      // The loop below writes depths 10, 14, 18 and 22. The last lies one frame past the end, and
      // short of the goal line the third is replaced by 17, one less than the gain. With nothing
      // left to run, n stays 0 and the loop is skipped.
      n = 1 + static_cast<int>(Floor(yac / first));
      Video.CatchRunStep = yac / n;
    }
    const int runner = ladder && lateral > 0 ? lateral : c;
    double last = runner >= 1 && runner <= 5 ? Video.ReceiverLastLateral[runner] : -A0(runner);
    double previousY = 0;
    for (int k = 1; n > 0 && k <= n + 1; ++k) {
      const int f = count + 1 + k;
      SetHolder(f, runner);
      double y = w.PassDepth + Video.CatchRunStep * k;
      y = std::max({y, previousY, static_cast<double>(w.PassDepth)});
      SetOY(f, runner, y);
      previousY = y;
      if (k <= n && R(3) == 1) {
        double dx = 0;
        if (last > R(15) + 1) dx = -3 * U();
        else if (last < -R(15) - 1) dx = 3 * U();
        else dx = NearMiddleOffset();
        if (R(4) == 1 && std::abs(last) <= 12) dx = NearMiddleOffset();
        if (R(3) == 1) dx += 3 * U() - 3 * U();
        last += dx;
        SetOX(f, runner, last);
      }
    }
    if (runner >= 1 && runner <= 5) Video.ReceiverLastLateral[runner] = last;
    const int oldCount = count;
    count = std::min(VideoMaxFrames, count + n + 1);
    // Read just when the run has an earlier frame to compare with. The goal-line case takes the
    // larger depth, so the runner isn't drawn going backward in the last frame.
    const double before = count - 1 > oldCount + 1 ? OY(count - 1, runner) : 0;
    SetOY(count, runner, w.PassDepth < YG ? YG - 1 : w.PassDepth);
    if (YG >= YTG) {
      double y = Game.TouchdownScored == "Y" ? YTG + R(7) + 2 : YTG;
      y = std::max({y, IsSet(before) ? before : 0.0, static_cast<double>(w.PassDepth)});
      SetOY(count, runner, y);
    }
  }

  // 19-21. The passer's shuffle, the sack, the markers for the driver.
  for (int f = 2; f <= CF - 1; ++f) {
    // Stops at CF - 1, the arrival frame, so the frames of the run are untouched. A frame with no
    // lateral gets one here.
    const double shuffle = R(2) - R(2);
    SetOX(f, snapper, Has(Axis::OX, f, snapper) ? OX(f, snapper) + shuffle : shuffle);
  }
  if (result == "K") {
    const double y = YG + R(2) - R(2);
    SetOY(std::max(2, count - 1), snapper, y);
    SetOY(count, snapper, YG);
  }
  if (Game.FumbleResult != "N") Video.VideoFumbleFrame = std::max(2, count);
  if (result == "C") Video.TackleFrame = count;

  // 22. The defence, and the return of an interception.
  PlanDefenseVideoPaths();
  if (result == "I") PlanInterceptionVideoEnding();

  // 23. The defender who contests the pass.
  if (result != "C" && Game.PassDefenderSlot > 0) {
    Video.PassDefenseFrame = 0;
    // Counting down leaves the lowest key frame from 2 up; with none, the value stays 0 and no
    // defender is moved.
    for (int f = Narration.NarrationLineCount; f >= 2; --f)
      if (KeyFrame(f)) Video.PassDefenseFrame = f;
    const int pd = DefenseFieldSlotOf(Game.PassDefenderSlot);
    if (Video.PassDefenseFrame > 0 && pd > 0) {
      const int f = Video.PassDefenseFrame;
      SetDY(f, pd, w.PassDepth + 5);
      SetDX(f, pd, (c > 0 && Has(Axis::OX, f, c) ? OX(f, c) : 0) + U() - U());
    }
  }

  // 24-26. The quarterback stays back; a touchdown catch stays in the end zone; the ball
  // leaves a passer who is not the quarterback.
  if (result == "C" || result == "I" || result == "X")
    for (int f = 3; f <= Video.VideoFrameCount + 10; ++f)
      if (Has(Axis::OY, f, 6) && OY(f, 6) > -2) SetOY(f, 6, -6);
  const int n = Video.VideoFrameCount;
  if (Game.TouchdownScored == "Y" && Game.FumbleResult == "N" && w.PassDepth >= YTG && c > 0)
    for (int f = CF - 1; f <= n + 3; ++f) SetOY(f, c, w.PassDepth);
  // Frames before CF are left alone, so slot 6 keeps the ball up to the exchange. The test on c
  // spares a play where slot 6 is himself the receiver.
  if (direct == 0 && Video.VideoPasserSlot != 6 && c != 6)
    for (int f = CF; f <= n; ++f)
      if (Holder(f) == 6) SetHolder(f, c);
}

}  // namespace gv
