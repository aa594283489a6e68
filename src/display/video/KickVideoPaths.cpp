// The kicking plays' video: the punt, the kickoff and the place kick. The kick's result is
// decided; these planners only draw where the ball goes across the field, where it is fielded,
// the return and the coverage. No plan writes outside frames 2 to 50.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "engine/specialteams/KickoffState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"

namespace gv {

using namespace video;

namespace {

// Frames 0 and 1 are refused along with anything past 50. The three writers below go through this
// test, so a caller may pass a computed frame such as N - j and have an impossible one dropped.
bool Kf(int f) { return f >= 2 && f <= VideoMaxFrames; }
void PO(int f, int s, double x, double y) {
  if (!Kf(f)) return;
  SetOX(f, s, x);
  SetOY(f, s, y);
}
void PD(int f, int s, double x, double y) {
  if (!Kf(f)) return;
  SetDX(f, s, x);
  SetDY(f, s, y);
}
void KickHolder(int f, int s) {
  if (Kf(f)) SetHolder(f, s);
}
double AO(int s) { return IsSet(OX(0, s)) ? OX(0, s) : 0; }
double AD(int s) { return IsSet(DX(0, s)) ? DX(0, s) : 0; }
double DD(int s) { return IsSet(DY(0, s)) ? DY(0, s) : 0; }

// Fills a planned slot's missing coordinate from the frame before, from `to` down to `from`.
void FillGaps(Axis ax, Axis ay, int s, int from, int to) {
  // Working downward, each copy reads the frame before while that frame is still unfilled, so a
  // filled value moves on by one frame and isn't carried along a longer gap. Frames with both
  // coordinates or neither are left alone.
  for (int f = std::min(to, VideoMaxFrames); f >= std::max(from, 2); --f) {
    const bool hx = Has(ax, f, s), hy = Has(ay, f, s);
    if (hx == hy) continue;
    if (!hx) Set(ax, f, s, Get(ax, f - 1, s));
    else Set(ay, f, s, Get(ay, f - 1, s));
  }
}

}  // namespace

void PlanPuntVideoPaths() {
  const GameCode& code = Game.KickResultCode;
  const double low = Video.LateralLimitLow, high = Video.LateralLimitHigh;
  double lateral = R(13) - R(13);
  if (Game.OffensePlayCall == "PUNTSIDELINE" || R(4) == 1) {
    lateral = R(5) + 10;
    if (R(2) == 1) lateral = -R(5) - 10;
  }
  if (code == "OB") {
    lateral = R(2) == 1 ? high + 1 : -low - 1;
    // An empty hash becomes a blank, which matches neither letter, so the lateral set above
    // stands. With the default limits of 19.1 either way, R gives 20.1 and L gives -20.1, a yard
    // beyond the limit.
    const char hash = Game.BallHash.empty() ? ' ' : Game.BallHash[0];
    if (hash == 'R') lateral = high + 1;
    else if (hash == 'L') lateral = low - 1;
  }
  if (code == "BK") lateral = 0;
  Video.PuntLateral = lateral;

  if (code == "BK") {
    Video.VideoFrameCount = 4;
    SetKeyFrame(3);
    const int b = R(5) + 2;
    KickHolder(4, b);
    PD(3, b, 0, -R(3) - 5);
    PD(4, b, 0, -15);
    return;
  }
  Video.VideoFrameCount = 5;
  SetKeyFrame(3);
  // A yard width of 0 would be a zero divisor below, so 1 stands in. The quotient is rounded to
  // whole yards: a label 300 wide at 100 a yard adds 3, or for the other side 4.5, which nearbyint
  // takes to the even 4 in the default rounding mode.
  const double yard = Video.VideoYardWidth > 0 ? Video.VideoYardWidth : 1;
  const double c = Game.OffenseSide == 1 ? std::nearbyint(OLab(1).Width / yard) : std::nearbyint(1.5 * OLab(1).Width / yard);
  SetDY(3, 1, Game.KickDistance + c);
  KickHolder(4, 1);
  int T = R(2) == 1 ? 4 : 2;
  if (R(10) == 1) {
    // Slot 6 gets no coverage path in the loop below, and the tackler's later frames are built on
    // OX(3, T), so a 6 is changed to 1.
    T = R(11);
    if (T == 6) T = 1;
  }
  Video.VideoTacklerSlot = T;

  // The punting team covers.
  const double d = std::max(20.0, 0.8 * Game.KickDistance);
  for (int s = 1; s <= 11; ++s) {
    if (s == 6) continue;
    SetOX(2, s, std::clamp<double>(R(2) - AO(s) - R(2), -15, 15));
    SetOX(3, s, std::clamp<double>(R(3) - AO(s) - R(3), -11, 11));
    double y2 = R(5) - R(5);
    if (s == 1 || s == 2) y2 = R(3) + 10;
    SetOY(2, s, y2);
    double y3 = 0;
    if (s == 2 || s == 4) y3 = d - R(10) + R(3);
    else if (s == 9) y3 = d - R(10) - R(5);
    else y3 = R(15) + 15;
    SetOY(3, s, y3);
    const bool gunner = s == 2 || s == 4;
    SetOY(4, s, y3 + (gunner ? 2 : R(2)));
    SetOY(5, s, OY(4, s) + (gunner ? 2 : R(2)));
    if (gunner || R(3) == 1) {
      const double x3 = OX(3, s);
      // A player closes in just when he is already on the ball's side, and covers 30 percent of
      // the gap each frame: from 5 toward 12 he goes to 7.1, then 8.57. The others get no lateral
      // for frames 4 and 5 here.
      if ((lateral >= 0 && x3 >= 0) || (lateral < 0 && x3 < 0)) {
        SetOX(4, s, 0.3 * lateral + 0.7 * x3);
        SetOX(5, s, 0.3 * lateral + 0.7 * OX(4, s));
      }
    }
  }
  // Has to follow the loop, whose weaker pull may already have written these frames for T. Halving
  // the gap each time takes him from 4 to 8 to 10 when the ball is at 12.
  SetOX(4, T, (lateral + OX(3, T)) / 2);
  SetOX(5, T, (lateral + OX(4, T)) / 2);

  // The receiving team holds them up.
  for (int s : {2, 4}) {
    const double y = OY(2, s) + R(3) - R(3);
    const double x = OX(2, s) + R(2) - R(2);
    PD(2, s, x, y);
  }
  const double b = Game.KickReturnYards >= 11 ? -3 : 0;
  for (int s = 2; s <= 11; ++s) {
    if (s == 6) continue;
    const double y = OY(3, s) + R(5) - R(5) + b;
    const double x = OX(3, s) + R(3) - R(3);
    PD(3, s, x, y);
  }

  if (code == "TB") {
    SetDY(3, 1, 95 - Game.YardsToGoal);
    Video.VideoFrameCount = 3;
    return;
  }
  if (code == "OB" || code == "FC") return;

  Video.CatchRunStep = 3;
  // abs keeps a loss from shrinking the frame count. A 14-yard return gives 14 / 3 + 6 = 10
  // frames; fielded at 48 with the end at 31, the returner goes 45, 42, 39, 36, 33, 31, 31, since
  // max stops him at the end depth.
  const int N = std::min(VideoMaxFrames, std::abs(Game.KickReturnYards) / 3 + 6);
  Video.VideoFrameCount = N;
  Video.HoleFrame = 4;
  const double end = Game.KickDistance - Game.KickReturnYards;
  for (int f = 4; f <= N; ++f) {
    KickHolder(f, 1);
    SetDY(f, 1, std::max(end, DY(f - 1, 1) - 3));
  }
  Video.VideoCrowdFrames = {};
  if (Game.OffenseSide == 1) {  // the home team returns
    if (R(10) + 10 < Game.KickReturnYards) Video.VideoCrowdFrames[1] = 5;
    if (R(20) + 25 < Game.KickReturnYards) Video.VideoCrowdFrames[2] = N / 2;
    if (R(20) + 40 < Game.KickReturnYards) Video.VideoCrowdFrames[3] = N - 2;
  }
  SetDX(3, 1, lateral + 0.4);
  for (int f = 4; f <= N; ++f) {
    double x = DX(f - 1, 1);
    if (f < R(3) + 3) x += R(5) - R(5);
    else if (!(R(3) + 7 < f)) x += R(3) - R(3);
    SetDX(f, 1, x);
  }
  Video.Work.BallCarrierSlot = 1;
  FillGaps(Axis::DX, Axis::DY, 1, 4, N);
  FillGaps(Axis::OX, Axis::OY, T, 4, N);
  for (int j = 4; j >= 1; --j)
    if (N > j + 3) {
      // The test N > j + 3 keeps f at 4 or later, so the frame before it is the catch or part of
      // the run. The midpoint puts T half a step behind: with the returner at 36 and then 33, T is
      // at 34.5.
      const int f = N - j;
      PO(f, T, (DX(f, 1) + DX(f - 1, 1)) / 2, (DY(f, 1) + DY(f - 1, 1)) / 2);
    }
  if (code == "RET" && Game.TouchdownScored != "Y") PO(N, T, DX(N, 1) + 1, DY(N, 1) + 1);
  if (Game.FumbleResult != "N") Video.VideoFumbleFrame = std::max(2, N - 3);
}

void PlanKickAttemptVideoPaths() {
  const int start = Narration.PlayStartLine, endLine = Video.Work.PlayEndLine;
  Video.VideoFrameCount = std::clamp(2 + endLine - start, 2, VideoMaxFrames);
  for (int f = 3; f <= 5; ++f) KickHolder(f, 1);
  SetKeyFrame(3);
  const bool fieldGoal = Game.PlayCategory == 4;
  const int side = Game.OffenseSide;
  const int year = side >= 1 && side <= 2 ? League.SlotTeam[side].SeasonYear : 0;
  const double k = year <= 1975 ? -1 : 0;
  const double depth = fieldGoal ? -5 : -13.0 * LeagueRules.ExtraPointKickLine - 5;
  for (int f : {endLine - 1, endLine}) PO(f, 6, k, depth);
  if (fieldGoal) PO(2, 6, k, -5);
  if (Game.FumbleResult != "N" || Game.FieldGoalResult == "F") Video.VideoFumbleFrame = Video.VideoFrameCount;
  const double p = fieldGoal ? 0 : -14.0 * LeagueRules.ExtraPointKickLine;
  for (int s = 1; s <= 7; ++s) SetDY(2, s, 0.6 + U() + p);
  for (int s = 7; s <= 11; ++s) SetOY(2, s, 0.4 - U() + p);
}

// The receiving team uses OX and OY here and the kicking team DX and DY, the reverse of the punt.
// The returner's run is planned before the kicking team, whose chasers steer by his OX in each
// frame.
void PlanKickoffVideoPaths() {
  VideoWorkingValues& w = Video.Work;
  const double low = Video.LateralLimitLow, high = Video.LateralLimitHigh;
  const int r = std::clamp<int>(Kickoff.KickoffReturnerIndex, 1, 3);
  const int line = LeagueRules.KickoffLine + Game.KickoffPenaltyYards;
  const int v = line == 30 ? 70 : line == 35 ? 65 : line == 40 ? 60 : 100 - LeagueRules.KickoffLine;
  const bool onside = Game.OffensePlayCall == "KICKONSIDE";
  const bool zones = LeagueRules.UseKickoffSetupZones != 0;
  const double G = Game.YardsGained;
  const int kyl = Game.KickoffYardLine;

  double lateral = R(9) - R(9);
  if (Game.OffensePlayCall == "KICKANGLE" || R(4) == 1) {
    lateral = R(5) + 10;
    if (R(2) == 1) lateral = -lateral;
  }
  const bool out = Kickoff.KickoffOutOfBounds == "Y";
  // This changes the video's own copy of the kick length, and has to come before the returner's
  // spot, the onside blockers' depth and the pursuers' final depth are worked out from it.
  if (out) {
    w.ShortKickLength = v - R(10) - R(5);
    lateral = R(2) == 1 ? high : low;
  }
  Video.KickoffLateral = lateral;
  double fielded = Game.OffenseSide == 1 ? lateral - 1 : lateral + 1;
  if (out) fielded = std::clamp(fielded, low, high);
  PO(3, r, fielded, (100.0 - w.ShortKickLength - kyl) / 99);
  Video.KickoffReturnLateral = lateral;

  Video.VideoFrameCount = 5;
  PD(2, 6, Game.DefenseSide == 2 ? -1 : 1, DD(6) + Game.YardsToGoal - 21 - (kyl - 30) + 2);
  KickHolder(3, 6);
  SetKeyFrame(3);

  double c = R(5) - Game.YardsToGoal + 105;
  if (R(7) + 7 < G) c += R(3);
  if (R(2) == 1 && R(7) + 12 < G) c += R(3);
  if (R(2) == 1 && R(12) + 17 < G) c += R(3);
  c = std::max(15.0, c);
  if (onside) c = R(6) + 8;

  // The receiving team's blockers.
  for (int s = 4; s <= 11; ++s) {
    if (s == r) continue;
    double y = (100.0 - kyl) / 99 + DD(s) + kyl - 2;
    if (onside) {
      y = (100.0 - w.ShortKickLength - kyl) / 99;
    } else if (zones) {
      y -= 6 + R(3);
    } else {
      y -= 25 + R(5);
      if (s > 6) y -= 3 + R(3);
    }
    SetOY(3, s, y);
    // An onside kick leaves the blockers at the ball's depth in frame 3. Otherwise frames 4 to 19
    // are planned whatever the video's length, each from the one before.
    if (onside) continue;
    for (int f = 4; f <= 19; ++f) SetOY(f, s, OY(f - 1, s) + (f > R(2) + 5 ? R(2) - R(2) : R(4) + R(3)));
  }

  int N = 5;
  if (Game.KickoffNoReturn != "Y") {
    Video.CatchRunStep = 5;
    N = std::clamp(2 + w.PlayEndLine - Narration.PlayStartLine, 2, VideoMaxFrames);
    Video.VideoFrameCount = N;
    for (int f = 4; f <= N; ++f) KickHolder(f, r);
    Video.VideoCrowdFrames = {};
    if (Game.OffenseSide == 2) {
      if (R(10) + 25 < G) Video.VideoCrowdFrames[1] = 5;
      if (R(20) + 35 < G) Video.VideoCrowdFrames[2] = N / 2;
      if (R(20) + 50 < G) Video.VideoCrowdFrames[3] = N - 2;
    }
    // A reference, so the running lateral stays in Video and ends as the return's last value. The
    // clamp holds it two yards inside the limits, 17.1 either way at their defaults. Depth grows 5
    // a frame up to G: from 0 toward 22 it goes 5, 10, 15, 20, 22.
    double& run = Video.KickoffReturnLateral;
    for (int f = 4; f <= N; ++f) {
      if (f == 5) {
        if (R(5) == 1) run += (R(2) == 1 ? 1 : -1) * (7 + R(3));
        else run += R(9) - R(9);
      } else if (f > 5 && R(3) == 1) {
        run += R(5) - R(5);
      }
      run = std::clamp(run, low + 2, high - 2);
      PO(f, r, run, std::min(OY(f - 1, r) + 5, G));
    }
    SetOY(N, r, Game.TouchdownScored == "Y" && Game.FumbleResult == "N" ? G + R(3) + 3 : G);
  } else {
    for (int f = 3; f <= 15; ++f) SetOY(f, r, -25);
  }

  // The kicking team: the tackler and up to four pursuers.
  auto pick = [] {
    // Slot 6 is skipped by the pursuit loops, so a pick of 6 becomes 11. Picks may repeat or equal
    // T; pursuer() just tests membership.
    const int s = R(10);
    return s == 6 ? 11 : s;
  };
  int T = pick();
  Video.VideoTacklerSlot = T;
  auto& ps = Video.PursuitSlot;
  for (int k = 1; k <= 4; ++k) ps[k] = pick();
  if (R(40) + 30 < G) {
    if (R(3) == 1) ps[1] = 0;
    for (int i = 0; i < 3; ++i)
      if (R(3) == 1) ps[2] = 0;
  }
  if (onside) ps = {};
  for (int k = 1; k <= 4; ++k)
    if (ps[k] != 0 && R(2) == 1 && G < R(20) + 10) ps[k] = 0;
  auto pursuer = [&](int s) { return s == ps[1] || s == ps[2] || s == ps[3] || s == ps[4]; };

  for (int s = 1; s <= 11; ++s) {
    if (s == 6) continue;
    const bool chaser = s == T || pursuer(s);
    double y = c + R(7);
    bool second = false;
    if (chaser || R(5) == 1) y = c + R(5) + R(10);
    if (chaser || R(10) == 1) {
      y = c + R(7) - R(7);
      second = true;
    }
    const double b = second ? 0.1 + 0.15 * U() : 0.05 + 0.1 * U();
    PD(3, s, b * OX(3, r) + (1 - b) * AD(s), y);
  }
  if (!onside && !zones) SetDY(3, 6, c + 20 + R(5));
  for (int f = 4; f <= N - 1; ++f)
    for (int s = 1; s <= 11; ++s) {
      if (s == 6) continue;
      SetDY(f, s, DY(f - 1, s) - R(3) + R(3));
      SetDX(f, s, DX(f - 1, s));
      const bool chase = s == T || pursuer(s) || R(3) == 1;
      if (chase) {
        const double b = 0.2 + 0.2 * U() + (s == T ? 0.2 : 0) + (pursuer(s) ? 0.1 : 0);
        if (s == T || R(3) == 1) SetDX(f, s, (1 - b) * DX(f, s) + b * OX(f, r));
      }
      if ((s == T || pursuer(s)) && R(4) + 8 < f) SetDY(f, s, c + (Video.CatchRunStep - 1) * (f - 6) - 3 - R(3));
    }
  for (int k = 1; k <= 4; ++k)
    if (ps[k] != 0) SetDY(N, ps[k], G + v - w.ShortKickLength + R(5) - R(5));
  // Comes after the pursuers, so if T is also one of them his tackle spot wins. N can be as small
  // as 2, and the Kf test then keeps frames 0 and 1 from being overwritten.
  if (Game.TouchdownScored != "Y") {
    PD(N, T, OX(N, r), G + 1);
    for (int f : {N - 2, N - 1})
      if (Kf(f)) SetDX(f, T, OX(f, r));
  }
  w.BallCarrierSlot = r;
  if (Game.FumbleResult != "N") Video.VideoFumbleFrame = std::max(2, N - 3);
}

}  // namespace gv
