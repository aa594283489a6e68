// PlanDefenseVideoPaths: the defenders of a run or pass video, and the carrier's finish. It
// moves the players the engine named (tackler, rushers, cover men, pursuers, recoverer) so
// the picture agrees with the narration; it decides nothing about the result.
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

// Reworks the defenders' frames and the carrier's last ones in a chain of passes over one
// DefensePlan, which PlanDefenseVideoPaths fills from Game and Video. Frame 0 holds the lineup,
// frame 2 the first step, and the later passes carry the men to the catch, the hole and the
// tackle. Passes read positions that earlier ones stored and often overwrite them, so their order
// is part of the result. A frame may have no position, which is why values are tested with Has or
// IsSet before they are blended. Many choices are random draws, so the same play can give
// different pictures.
struct DefensePlan {
  int c = 0, count = 0;
  double YG = 0, L = 0, P = 0;
  bool run = false, pass = false, sack = false, touchdown = false;
};

// Turns a field slot into the roster number lined up there. A side, formation or slot out of range
// gives 0, which the callers that index by roster number reject before use.
int DefensePlayer(int d) {
  const int side = Game.DefenseSide, f = Game.DefenseFormation;
  if (side < 1 || side > 2 || f < 1 || f > DefenseFormationCount || !ValidSlot(d)) return 0;
  return League.DefenseLineups[side][f][d];
}
int OffensePlayer(int s) {
  const int side = Game.OffenseSide, f = Game.OffenseFormation;
  if (side < 1 || side > 2 || f < 1 || f > OffenseFormationCount || !ValidSlot(s)) return 0;
  return League.OffenseLineups[side][f][s];
}
// Reads the formation table by FormationTableIndex, not by the Game.DefenseFormation that
// DefensePlayer uses. Padding is trimmed because the callers compare whole labels such as "DE".
std::string DefenseLabel(int d) {
  const int f = Video.Work.FormationTableIndex;
  if (f < 0 || f > FormationTableCount || !ValidSlot(d)) return "";
  std::string s = Formations.DefenseSlotPositions[d][f];
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
// An index outside the table gives 0, and then IsLineman is false for every slot.
int Linemen() {
  const int f = Video.Work.FormationTableIndex;
  return f >= 0 && f <= FormationTableCount ? Formations.DefenseFormationLinemen[f] : 0;
}
int Linebackers() {
  const int f = Video.Work.FormationTableIndex;
  return f >= 0 && f <= FormationTableCount ? Formations.DefenseFormationLinebackers[f] : 0;
}
// Blitz flags are kept by roster number, so the field slot has to be translated first.
bool Blitzing(int d) {
  const int p = DefensePlayer(d);
  return p >= 1 && p <= RosterSize && Game.BlitzFlags[p] == 1;
}
int RushRating(int d) {
  const int p = DefensePlayer(d);
  if (p < 1 || p > RosterSize || Game.DefenseSide < 1 || Game.DefenseSide > 2) return 0;
  return League.SlotPlayerIds[Game.DefenseSide][p].PassRushBase;
}
int CoverManOf(int offensePlayer) {
  if (offensePlayer < 1 || offensePlayer > RosterSize) return 0;
  return Game.CoveringDefender[offensePlayer];
}
// Half a yard to either side, so that a defender placed at an opponent's spot stands beside him,
// not on top of him.
double Sign() { return R(2) == 1 ? -0.5 : 0.5; }

double X(int f, const DefensePlan& p) { return OX(f, p.c); }
double Y(int f, const DefensePlan& p) { return OY(f, p.c); }

// Settles the carrier's end first because the defenders are later aimed at his frames. The
// sideline rules come before the gap filling, so a final lateral set here is not replaced by a
// copied one.
void CarrierFinish(DefensePlan& p) {
  double lastX = 0;
  // Keeps the lateral of the latest frame that has one. Its sign picks the sideline; with none
  // found it stays 0 and the high side is taken.
  for (int f = 2; f <= p.count; ++f)
    if (Has(Axis::OX, f, p.c)) lastX = OX(f, p.c);
  const bool out = Game.EndedOutOfBounds == "Y";
  const bool sideline = Game.SidelineFinish == 1;
  if (out) SetOX(p.count, p.c, lastX < 0 ? Video.LateralLimitLow : Video.LateralLimitHigh);
  // In bounds at the sideline: the run planner's rule, 1 to 5 yards inside the sideline.
  if (sideline && !out)
    SetOX(p.count, p.c, lastX < 0 ? Video.LateralLimitLow + 1 + 3 * U() : Video.LateralLimitHigh - 2 - 3 * U());
  // Bends the run toward the sideline: the frame before the last is pulled 2 to 4 yards infield,
  // and set shorter when both frames have the same depth. A finish at lateral 25 with a draw of
  // 0.5 puts the frame before it at 22.
  if ((out || sideline) && p.count > 3 && p.YG > 4) {
    const double xc = OX(p.count, p.c);
    SetOX(p.count - 1, p.c, xc < 0 ? xc + 2 + 2 * U() : xc - 2 - 2 * U());
    if (Has(Axis::OY, p.count, p.c) && OY(p.count, p.c) == OY(p.count - 1, p.c))
      SetOY(p.count - 1, p.c, OY(p.count, p.c) - 1 - 2 * U());
  }
  // Fills upward from frame 3, so a frame just filled feeds the next one and a run of gaps takes
  // the last known position.
  for (int f = 3; f <= p.count; ++f) {
    if (!Has(Axis::OX, f, p.c)) SetOX(f, p.c, OX(f - 1, p.c));
    if (!Has(Axis::OY, f, p.c)) SetOY(f, p.c, OY(f - 1, p.c));
  }
  // A catch that does not score must end exactly at the yards gained. With a gain of 12 and a
  // previous frame at 9, both frames end at 12.
  if (Game.PassResult == "C" && !p.touchdown) {
    SetOY(p.count, p.c, p.YG);
    if (Has(Axis::OY, p.count - 1, p.c) && OY(p.count - 1, p.c) < p.YG) SetOY(p.count - 1, p.c, p.YG);
  }
}

bool IsLineman(int d) { return d >= 1 && d <= Linemen(); }

// Settles who chases the carrier, and on a sack also resets the carrier and the frame count in
// both the plan and Video. The passes after it rely on those values.
void ChoosePursuers(DefensePlan& p) {
  auto& ps = Video.PursuitSlot;
  // The tackler and the narrated tackler get their positions from passes of their own, so they
  // leave the pursuit list here.
  for (int k = 1; k <= 4; ++k)
    if (ps[k] != 0 && (ps[k] == Video.VideoTacklerSlot || ps[k] == FieldSlotOrNone(Game.NarratedTacklerSlot))) ps[k] = 0;
  // The passer becomes the carrier, with slot 6 if he cannot be found, and the video is cut to
  // four fifths: 10 frames become 8. Videos of four frames or fewer keep their length.
  if (p.sack) {
    const int passer = OffenseFieldSlotOf(Game.PasserSlot);
    p.c = passer > 0 ? passer : 6;
    Video.Work.BallCarrierSlot = p.c;
    if (p.count > 4) p.count = static_cast<int>(std::nearbyint(p.count * 0.8));
    Video.VideoFrameCount = p.count;
  }
  // These two replace whoever held the first two places, and they are still subject to the
  // thinning below.
  if (const int h = DefenseFieldSlotOf(Game.HurrierSlot); h > 0) ps[1] = h;
  if (const int s = DefenseFieldSlotOf(Game.SecondRusherSlot); s > 0) ps[2] = s;
  const double YG = p.YG, depth = Video.Work.PassDepth;
  // The shorter the gain, the likelier a pursuer is dropped: a gain of 3 falls to the first test
  // when its second draw is 3 or more. The last test works the other way and thins the chase on
  // long runs.
  for (int k = 1; k <= 4; ++k) {
    if (ps[k] == 0) continue;
    if (R(10) < 10 && R(4) >= YG) ps[k] = 0;
    else if (R(10) < 9 && R(7) >= YG) ps[k] = 0;
    else if (R(2) == 1 && R(20) >= YG) ps[k] = 0;
    else if (p.run && R(2) == 1 && YG >= R(10) + 7) ps[k] = 0;
  }
  if (!p.run) {
    // One draw decides for all linemen together, while the next loop draws for each slot.
    if (depth >= R(5))
      for (int k = 1; k <= 4; ++k)
        if (IsLineman(ps[k])) ps[k] = 0;
    for (int k = 1; k <= 4; ++k)
      if (IsLineman(ps[k]) && depth >= R(10) + 10) ps[k] = 0;
    // Clears the whole list when the run after the catch is short. A gain of 14 on a throw of 10
    // leaves 4 yards, below the least limit here, so nobody pursues.
    if (YG - depth < R(3) + 5) ps = {};
    // On long gains from deep throws the two pairs are dropped by separate draws. The first pair
    // is where the hurrier and second rusher were put.
    if ((Game.PlayCategory == 2 || Game.PlayCategory == 62) && R(20) + 20 < YG) {
      if (R(2) == 1 && R(10) + 5 < depth) ps[1] = ps[2] = 0;
      if (R(10) + 5 < depth) ps[3] = ps[4] = 0;
    }
    if (Game.PassResult == "I" || Game.PassResult == "X") ps = {};
  }
  for (int k = 1; k <= 4; ++k)
    if (ps[k] != 0 && R(15) == 1) ps[k] = 0;
}

// Limits offensive slots 1 to 6 to just beyond the goal line and closes their gaps. With 20 yards
// to the goal, a depth of 27 and a draw of 2 gives 25. A gap takes the nearest earlier frame from
// 2 on, or stays empty if there is none.
void OffenseCleanUp(const DefensePlan& p) {
  for (int s = 1; s <= 6; ++s)
    for (int f = p.count; f >= 2; --f) {
      if (Has(Axis::OY, f, s) && OY(f, s) > Game.YardsToGoal + 5) SetOY(f, s, Game.YardsToGoal + R(4) + 3);
      for (Axis a : {Axis::OX, Axis::OY}) {
        if (Has(a, f, s)) continue;
        for (int g = f - 1; g >= 2; --g)
          if (Has(a, g, s)) {
            Set(a, f, s, Get(a, g, s));
            break;
          }
      }
    }
}

// Builds frame 2 from the lineup for all eleven, then reworks the blitzers and the first two
// slots. Later passes use this frame as their starting point, so it has to be complete before
// them.
void FirstSteps(const DefensePlan& p) {
  for (int d = 1; d <= 11; ++d) {
    SetDX(2, d, DX(0, d));
    // The lineup depth runs the other way from the video's: -4 becomes 5. An unset depth must stay
    // the marker value and not go through the subtraction.
    SetDY(2, d, IsSet(DY(0, d)) ? 1 - DY(0, d) : VideoNoPosition);
    const std::string label = DefenseLabel(d);
    // Linemen start at the line whatever the coverage. The others shift 2 yards with it: a depth
    // of 5 becomes 3 when tight or short and 7 when loose.
    if (label == "DE" || label == "DT" || label == "DL") SetDY(2, d, R(2) - 1);
    else if (Game.CoverageDepth == "TIGHT" || Game.CoverageDepth == "SHORT") SetDY(2, d, DY(2, d) - 2);
    else if (Game.CoverageDepth == "LOOSE") SetDY(2, d, DY(2, d) + 2);
  }
  // Gives the sacker 2 more yards into the backfield unless he is already at -2 or deeper: -1
  // becomes -3, while -2 stays.
  auto sackerRule = [&](int d) {
    if (p.sack && DefensePlayer(d) == Game.SackerSlot && DY(2, d) > -2) SetDY(2, d, DY(2, d) - 2);
  };
  for (int d = 1; d <= 11; ++d) {
    if (!Blitzing(d)) continue;
    // The second round starts from the first one's result. A blitzer at -15 with lateral draws of
    // 2 and 1 goes to -10 and then, now in the narrower band, to -8.
    for (int twice = 0; twice < 2; ++twice) {
      const double x = DX(2, d);
      if (x < -13) SetDX(2, d, x + 3 + R(3));
      else if (x < -6) SetDX(2, d, x + 1 + R(2));
      else if (x > 13) SetDX(2, d, x - 3 - R(3));
      else if (x > 6) SetDX(2, d, x - 1 - R(2));
      else SetDX(2, d, x + R(2) - R(2));
      double y = DY(2, d) - (1 + R(4));
      // A blitzer has to be past the line after his first step, so a depth of zero or more is
      // replaced by a small negative one.
      if (y >= 0) y = -R(2);
      SetDY(2, d, y);
      sackerRule(d);
    }
  }
  // The first two slots get the same double step, but from wide positions they move farther
  // outside instead of squeezing in. If one of them blitzes, this adds to the blitz step.
  for (int d = 1; d <= 2; ++d)
    for (int twice = 0; twice < 2; ++twice) {
      const double x = DX(2, d);
      if (x < -6) SetDX(2, d, x - U());
      else if (x > 6) SetDX(2, d, x + U());
      else SetDX(2, d, x + R(2) - R(2));
      double y = DY(2, d) - 1.5 * U();
      if (y >= 0) y = -R(2);
      SetDY(2, d, y);
      sackerRule(d);
    }
}

// Derives frame 3 from frame 2 for the rushing linemen. Plays without a pass result are skipped
// unless the call was a scramble.
void Rush(const DefensePlan& p) {
  const bool scramble = Game.OffensePlayCall == "SCRAMBLE";
  if (Game.PassResult.empty() && !scramble) return;
  const int team = Game.DefenseSide >= 1 && Game.DefenseSide <= 2 ? League.SlotTeamNumber[Game.DefenseSide] : 0;
  const int year = Game.DefenseSide >= 1 && Game.DefenseSide <= 2 ? League.SlotTeam[Game.DefenseSide].SeasonYear : 0;
  // The range test comes first because team is 0 when the side is not valid, and the option then
  // reads as off.
  const bool middleGuardOption = team >= 1 && team <= MaxTeamNumber + 1 && League.GamePlans[team].MiddleGuard != 0;
  for (int d = 1; d <= 11; ++d) {
    const std::string label = DefenseLabel(d);
    if (label != "DL" && label != "DT" && label != "DE" && label != "DE-LB") continue;
    // The middle man of a five-man line drops back instead of rushing, in seasons up to 1959 and
    // with the team's option on.
    if (Linemen() == 5 && d == 3 && year <= 1959 && middleGuardOption &&
        (Game.DefensiveCall == "PASS" || Game.DefensiveCall == "PREVENT")) {
      SetDY(3, d, DY(2, d) + R(2));
      continue;
    }
    const bool closing = scramble && d != Video.VideoTacklerSlot;
    // Frame 2 is changed before frame 3 is computed from it, so the extra yards carry over. The
    // longer the gain, the likelier this is.
    if (closing && R(10) < p.YG) SetDY(2, d, DY(2, d) - 3 * U());
    int g = R(2);
    if (R(2) == 1 && R(2) < RushRating(d)) g += 1;
    // g sets how far the draw can reach, and a better pass rusher more often gets the wider range.
    // From -1 with a draw of 2 he reaches -4.
    SetDY(3, d, DY(2, d) - R(g) - 1);
    if (closing && R(10) < p.YG) SetDY(3, d, DY(3, d) - 3 * U());
    if (Game.QbPressured == "Y" || Game.PasserScrambled == "Y" || scramble) {
      if (R(2) == 1) SetDY(3, d, DY(3, d) - 1);
      if (RushRating(d) >= R(3)) SetDY(3, d, DY(3, d) - 1);
    }
  }
}

// Opens the carrier's lane by moving linemen and linebackers near it sideways. Linemen move in
// full and linebackers at 0.65; the outer windows, 3.1 to 5 yards off, take 0.8 of that. With the
// lane at 2 and pressure 1.5, a lineman at 3 goes to 4.5 and a linebacker at 6 to 6.78.
void Slide(const DefensePlan& p) {
  const int front = std::min(11, Linemen() + Linebackers());
  const double L = p.L, P = p.P;
  for (int d = 1; d <= front; ++d) {
    // Rush may already have set frame 3, so only missing values are taken from frame 2.
    if (!Has(Axis::DX, 3, d)) SetDX(3, d, DX(2, d));
    if (!Has(Axis::DY, 3, d)) SetDY(3, d, DY(2, d));
    const double w = d <= Linemen() ? 1 : 0.65;
    const double x = DX(2, d);
    if (!IsSet(x)) continue;
    if (x >= L + 3.1 && x <= L + 5) {
      SetDX(3, d, x + 0.8 * w * P);
      if (L >= R(3)) SetDY(3, d, DY(3, d) + 0.8 * w * P);
    } else if (x >= L && x <= L + 3.1) {
      // When the lane is 5 or more yards from the middle, a coin toss may send the man across the
      // lane instead of away from it.
      SetDX(3, d, std::abs(L) >= 5 && R(2) == 1 ? x - w * P : x + w * P);
      if (L >= R(3)) SetDY(3, d, DY(3, d) + w * P);
    } else if (x >= L - 3.1 && x <= L) {
      SetDX(3, d, std::abs(L) >= 5 && R(2) == 1 ? x + w * P : x - w * P);
      if (L >= R(3)) SetDY(3, d, DY(3, d) + w * P);
    } else if (x >= L - 5 && x <= L - 3.1) {
      // The mirror of the outer window on the lane's other side.
      SetDX(3, d, x - 0.8 * w * P);
      if (L >= R(3)) SetDY(3, d, DY(3, d) + 0.8 * w * P);
    }
    // Moves frame 2 halfway to frame 3 so the slide starts early: 3 and 4.5 give 3.75. This must
    // come after the windows, which are measured from the old frame 2.
    SetDX(2, d, (DX(2, d) + DX(3, d)) / 2);
    SetDY(2, d, (DY(2, d) + DY(3, d)) / 2);
  }
}

// Puts each cover man on his receiver's lateral and a few yards deeper, overwriting what Slide
// gave him. Blitzers keep their rush.
void ManCoverage(const DefensePlan& p) {
  if (Game.PassResult.empty()) return;
  for (int r = 1; r <= 5; ++r) {
    const int d = DefenseFieldSlotOf(CoverManOf(OffensePlayer(r)));
    if (d == 0 || Blitzing(d)) continue;
    for (int f = 2; f <= p.count; ++f) {
      // While the receiver is not yet past the line, the defender keeps the frames he already has.
      if (!Has(Axis::OX, f, r) || !Has(Axis::OY, f, r) || OY(f, r) <= 0) continue;
      SetDX(f, d, OX(f, r));
      // In the last two frames the tackler takes only the lateral here; his depth is left to the
      // Tackler pass.
      if (d == Video.VideoTacklerSlot && f >= p.count - 1) continue;
      SetDY(f, d, OY(f, r) + 2 + R(2));
    }
  }
}

// Holds a defender to a least depth over the two frames before the catch and the catch itself, and
// never pulls him shorter. For a throw of 20 with draws of 0.5 the floors are 13, 15 and 17.
void DropToCoverageDepth(int d, int CF) {
  const double depth = Video.Work.PassDepth;
  const double shares[3] = {0.6, 0.7, 0.8};
  for (int i = 0; i < 3; ++i) {
    const int f = CF - 2 + i;
    if (i == 0 && f < 3) continue;
    const double floor = depth * (shares[i] + 0.1 * U());
    if (Has(Axis::DY, f, d) && DY(f, d) < floor) SetDY(f, d, floor);
  }
}

// Moves a defender part of the way to the carrier in each frame. From lateral 10 with the carrier
// at 4, the opening weight of 0.3 gives 8.2; breakaway weights are low, so he falls behind. The
// callers start at frame 3 or later, since the gap filling reads two frames back.
void RunConverge(int d, int from, int to, const DefensePlan& p, bool tackler) {
  for (int f = from; f <= to; ++f) {
    if (!Has(Axis::DX, f - 1, d)) SetDX(f - 1, d, Has(Axis::DX, f - 2, d) ? DX(f - 2, d) : DX(2, d));
    if (!Has(Axis::DY, f - 1, d)) SetDY(f - 1, d, Has(Axis::DY, f - 2, d) ? DY(f - 2, d) : DY(2, d));
    double w;
    if (tackler) w = Game.BreakawayPlay == 1 ? 0.2 + 0.1 * U() : 0.5;
    else w = Game.BreakawayPlay == 1 ? 0.2 : 0.4 + 0.1 * U();
    if (f == from) w = 0.3;
    if (Has(Axis::OX, f, p.c)) SetDX(f, d, (1 - w) * DX(f - 1, d) + w * X(f, p));
    if (Has(Axis::OY, f, p.c)) {
      // In the tackle frame the aim is the official gain, not the carrier's drawn depth.
      const double target = f == Video.TackleFrame ? p.YG : std::nearbyint(Y(f, p));
      SetDY(f, d, (1 - w) * DY(f - 1, d) + w * target);
    }
    if (tackler && Has(Axis::OY, f, p.c)) {
      const double y = Y(f, p);
      // Keeps the tackler trailing on longer runs until the tackle itself: with the carrier at 20
      // he may be no deeper than 14.5.
      if ((y >= 10 || y >= R(3) + 7) && DY(f, d) > 0.9 * y - 3.5) SetDY(f, d, 0.9 * y - 3.5 - 2 * U());
    }
  }
}

// Closes half the remaining distance in each frame, but only 0.3 in the catch frame, when he is
// just reacting. A frame is left alone if either end of the blend is unknown.
void PassConverge(int d, int from, int to, const DefensePlan& p) {
  for (int f = from; f <= to; ++f) {
    if (!Has(Axis::DX, f - 1, d)) SetDX(f - 1, d, DX(f - 2, d));
    if (!Has(Axis::DY, f - 1, d)) SetDY(f - 1, d, DY(f - 2, d));
    const double w = f == from && from == Video.CatchFrame ? 0.3 : 0.5;
    if (Has(Axis::DX, f - 1, d) && Has(Axis::OX, f, p.c)) SetDX(f, d, (1 - w) * DX(f - 1, d) + w * X(f, p));
    if (Has(Axis::DY, f - 1, d) && Has(Axis::OY, f, p.c)) SetDY(f, d, (1 - w) * DY(f - 1, d) + w * Y(f, p));
  }
}

// Runs the chosen pursuers toward the carrier, by the pass rule or by the run rule that also
// serves sacks. An unset tackle frame becomes the last frame here, and the later passes read it
// from Video.
void Pursuit(const DefensePlan& p) {
  if (Video.TackleFrame == 0) Video.TackleFrame = p.count;
  if (Game.PassResult == "C" && Game.PlayCategory == 2) Video.HoleFrame = Video.CatchFrame;
  const int TF = Video.TackleFrame, CF = Video.CatchFrame;
  const int HF = std::max(Video.HoleFrame, 3);
  const int carrierCover = DefenseFieldSlotOf(CoverManOf(Game.BallCarrier));
  for (int k = 1; k <= 4; ++k) {
    const int d = Video.PursuitSlot[k];
    if (!ValidSlot(d) || d == FieldSlotOrNone(Game.NarratedTacklerSlot)) continue;
    if (!p.run && !p.sack) {
      PassConverge(d, std::max(CF, 2), TF - 1, p);
      // The carrier's own cover man is left out because ManCoverage already keeps him deeper than
      // his receiver.
      if (d != carrierCover) DropToCoverageDepth(d, CF);
      SetDX(TF, d, DX(TF - 1, d));
    } else {
      RunConverge(d, HF, TF, p, false);
    }
  }
}

// Corrects single frames for defenders the narration names, after pursuit so that these spots
// replace the general paths.
void NarratedDefenders(const DefensePlan& p) {
  const int CF = Video.CatchFrame;
  const int cover = FieldSlotOrNone(Game.NarratedCoverDefenderSlot);
  if (Game.CompletionNarrated == 1 && cover > 0 && Game.ContestedCatch == 0 &&
      (Game.PassResult == "C" || Game.PassResult == "I" || Game.PassResult == "X")) {
    const double sign = Sign();
    for (int f : {CF - 1, CF}) {
      if (!Has(Axis::OX, f, p.c) || !Has(Axis::OY, f, p.c)) continue;
      SetDX(f, cover, X(f, p) + sign);
      SetDY(f, cover, Y(f, p) + 0.75 - U());
    }
  }
  const int rusher = FieldSlotOrNone(Game.NarratedPassRushSlot);
  if (!p.sack && rusher > 0 && Game.PasserHit == 1) {
    const int s = ValidSlot(Video.SnapReceiverSlot) ? Video.SnapReceiverSlot : 6;
    // The rusher comes halfway to the passer, reaches him in the next frame, then eases back
    // toward his own path. The third step averages with the second, so the order matters.
    if (CF - 3 >= 2 && Has(Axis::DX, CF - 3, rusher) && Has(Axis::DY, CF - 3, rusher) && Has(Axis::OX, CF - 3, s) &&
        Has(Axis::OY, CF - 3, s)) {
      SetDX(CF - 3, rusher, (DX(CF - 3, rusher) + OX(CF - 3, s)) / 2);
      SetDY(CF - 3, rusher, (DY(CF - 3, rusher) + OY(CF - 3, s)) / 2);
    }
    if (Has(Axis::OX, CF - 2, s) && Has(Axis::OY, CF - 2, s)) {
      SetDX(CF - 2, rusher, OX(CF - 2, s) + Sign());
      SetDY(CF - 2, rusher, OY(CF - 2, s) + 0.75 - U());
    }
    if (Has(Axis::DX, CF - 2, rusher) && Has(Axis::DY, CF - 2, rusher) && Has(Axis::DX, CF - 1, rusher) &&
        Has(Axis::DY, CF - 1, rusher)) {
      SetDX(CF - 1, rusher, (DX(CF - 2, rusher) + DX(CF - 1, rusher)) / 2);
      SetDY(CF - 1, rusher, (DY(CF - 2, rusher) + DY(CF - 1, rusher)) / 2);
    }
  }
  const int narrated = FieldSlotOrNone(Game.NarratedTacklerSlot);
  const int HF = Video.HoleFrame;
  if (p.run && narrated > 0 && narrated != Video.VideoTacklerSlot && Has(Axis::OY, HF - 1, p.c) && HF - 1 >= 1) {
    SetDX(HF - 1, narrated, X(HF - 1, p) + Sign());
    SetDY(HF - 1, narrated, Y(HF - 1, p) + 0.75 - U());
  }
}

void Tackler(const DefensePlan& p) {
  const int t = Video.VideoTacklerSlot;
  const int TF = Video.TackleFrame, CF = Video.CatchFrame;
  const double YG = p.YG;
  if (ValidSlot(t)) {
    // This depth lasts only on a touchdown or when the carrier's final spot is unknown; otherwise
    // the tackle angle below replaces it.
    if (p.run) SetDY(TF, t, YG > 10 ? YG - 2.5 : YG + 0.5);
    else if (Game.PlayCategory == 2) SetDY(TF, t, YG - 2.5);
    if (p.run) {
      RunConverge(t, std::max(Video.HoleFrame, 3), TF - 1, p, true);
    } else if (!p.sack) {
      if (Game.TacklerRosterSlot > 0 && DefenseFieldSlotOf(CoverManOf(Game.BallCarrier)) != t) DropToCoverageDepth(t, CF);
      int last = TF - 1;
      // On a scoring catch at or beyond the goal line the tackler stops closing two frames early,
      // so he does not arrive on top of the receiver.
      if (p.touchdown && Game.PassResult == "C" && Video.Work.PassDepth >= YG && Game.FumbleResult == "N") last = TF - 3;
      PassConverge(t, std::max(CF, 3), last, p);
    } else {
      const int n = p.count;
      if (Has(Axis::DX, n, t) && std::abs(DX(n, t)) > 29) SetDX(n, t, DX(n - 1, t));
      if (!Has(Axis::DX, n - 1, t) && Has(Axis::DX, n - 2, t) && Has(Axis::DX, n, t))
        SetDX(n - 1, t, (DX(n - 2, t) + DX(n, t)) / 2);
    }
  }
  // Without a score the carrier may not be beyond his final spot a frame early, or he would seem
  // to run backward into the tackle.
  if (!p.touchdown && Has(Axis::OY, TF - 1, p.c) && OY(TF - 1, p.c) >= YG) SetOY(TF - 1, p.c, YG);
  if (!p.touchdown && ValidSlot(t)) {
    // Later choices override earlier ones: a side by coin toss, then the front on short gains,
    // then behind. The last test favors behind on long gains; a run with a draw of 6 needs more
    // than 9 yards.
    std::string angle = R(2) == 1 ? "BOTTOM" : "TOP";
    if (R(10) < 10 && (YG < R(5) || (R(3) == 1 && YG < R(9)))) angle = "FRONT";
    if (R(10) == 1 && (R(5) == 1 || R(5) < YG)) angle = "BEHIND";
    if (R(2) == 1) {
      bool behind;
      if (p.run) behind = R(10) + 3 < YG;
      else if (Game.PlayCategory == 2) behind = Video.Work.PassDepth + R(7) < YG && R(2) == 1;
      else behind = R(10) + 10 < YG;
      if (behind) angle = "BEHIND";
    }
    const double x = X(TF, p), y = Y(TF, p);
    if (IsSet(x) && IsSet(y)) {
      // From the side he stands 1.5 yards off laterally. From the front he is 1 yard deeper than
      // the carrier, from behind 1 yard shorter.
      if (angle == "TOP" || angle == "BOTTOM") {
        SetDX(TF, t, angle == "TOP" ? x - 1.5 : x + 1.5);
        SetDY(TF, t, y + 0.5 * U() - 0.5 * U());
      } else {
        SetDX(TF, t, R(2) == 1 ? x - 0.5 : x + 0.5);
        SetDY(TF, t, angle == "FRONT" ? y + 1 : y - 1);
      }
    }
  }
  // Keeps the beaten tackler short of the scorer. On a gain of 20 a depth of 20 becomes 19, and 18
  // if the second draw also passes.
  if (p.touchdown && ValidSlot(t) && R(10) < YG) {
    if (DY(TF, t) >= YG - 1) {
      SetDY(TF, t, YG - 1);
      if (YG > 30 && DY(TF, t) >= YG - 3) SetDY(TF, t, YG - 3);
    }
    if (R(10) + 10 < YG && DY(TF, t) >= YG - 2) {
      SetDY(TF, t, YG - 2);
      if (YG > 30 && DY(TF, t) >= YG - 4) SetDY(TF, t, YG - 4);
    }
  }
}

// Draws anew on each call, so two calls for the same play can disagree.
bool LongGain(const DefensePlan& p) {
  if (p.run) return R(10) + 15 < p.YG;
  if (Game.PlayCategory == 2) return p.YG > 20 && Video.Work.PassDepth + R(10) + 3 < p.YG;
  return false;
}

void LongGainEndings(const DefensePlan& p) {
  const int TF = Video.TackleFrame;
  if (p.touchdown && LongGain(p) && Has(Axis::OY, TF, p.c)) {
    // Everyone must trail the scorer: with his last two depths at 36 and 40 the cap is 34, the
    // smaller of 39 and 34.
    const double cap = std::min(Y(TF, p) - 1, Has(Axis::OY, TF - 1, p.c) ? Y(TF - 1, p) - 2 : Y(TF, p) - 1);
    for (int d = 1; d <= 11; ++d)
      if (Has(Axis::DY, TF, d) && DY(TF, d) > cap) SetDY(TF, d, cap);
  }
  if (LongGain(p) && Has(Axis::OX, TF, p.c)) {
    for (int k = 1; k <= 4; ++k) {
      const int d = Video.PursuitSlot[k];
      if (!ValidSlot(d) || !Has(Axis::DX, TF, d)) continue;
      // The second test sees the result of the first. With the carrier at lateral 5, four distant
      // pursuers end at 5, 3, -1 and -4, so they do not stack up.
      if (std::abs(DX(TF, d) - X(TF, p)) >= 2) SetDX(TF, d, X(TF, p) - 2 * (k - 1));
      if (std::abs(DX(TF, d) - X(TF, p)) >= 3) SetDX(TF, d, X(TF, p) - 3 * (k - 1));
    }
  }
}

// Brings a recovering defender to the end spot, unless he is the tackler, whose place is already
// settled.
void DefensiveRecovery(const DefensePlan& p) {
  const int r = FieldSlotOrNone(Game.FumbleRecoverySlot);
  if (Game.FumbleResult != "D" || r == 0 || r == Video.VideoTacklerSlot || Video.Work.FumbleRecovererSide != Game.DefenseSide)
    return;
  const int TF = Video.TackleFrame;
  const double x = X(TF, p);
  if (!IsSet(x)) return;
  // He ends 5 to 7 yards from the carrier's lateral, on the side he started from, and the two
  // frames before are averaged with the carrier's path.
  SetDX(TF, r, x > DX(2, r) ? x - (5 + 2 * U()) : x + (5 + 2 * U()));
  SetDY(TF, r, p.YG + R(4) - R(4));
  GameForm.BringToFront("DLab", r);
  if (TF >= 4)
    for (int f : {TF - 2, TF - 1})
      if (Has(Axis::DX, f, r) && Has(Axis::DY, f, r) && Has(Axis::OX, f, p.c) && Has(Axis::OY, f, p.c)) {
        SetDX(f, r, (DX(f, r) + OX(f, p.c)) / 2);
        SetDY(f, r, (DY(f, r) + OY(f, p.c)) / 2);
      }
}

// Shifts each defender by his slot number, from -0.5 for slot 1 to 0.5 for slot 11, so men sent to
// the same point stay apart. The tackler and interceptor keep their exact spots. The shift adds to
// stored positions, so running it twice would double it.
void Spread(const DefensePlan& p) {
  for (int f = 3; f <= p.count; ++f)
    for (int d = 1; d <= 11; ++d) {
      if (d == Video.VideoTacklerSlot || d == Video.InterceptorFieldSlot) continue;
      const double nudge = (d - 6) * 0.1;
      if (Has(Axis::DX, f, d)) SetDX(f, d, DX(f, d) + nudge);
      if (Has(Axis::DY, f, d)) SetDY(f, d, DY(f, d) + nudge);
    }
}

}  // namespace

// Needs the carrier's path, lane and frame count to be in Video already. The count is clamped to
// the frame limit before any pass loops over it.
void PlanDefenseVideoPaths() {
  DefensePlan p;
  p.c = ValidSlot(Video.Work.BallCarrierSlot) ? Video.Work.BallCarrierSlot : 6;
  p.count = std::clamp(Video.VideoFrameCount, 0, VideoMaxFrames);
  p.YG = Game.YardsGained;
  p.L = Video.CarrierLane;
  p.P = Video.LanePressure;
  p.run = Game.PlayCategory == 1;
  p.sack = Game.PassResult == "K";
  p.touchdown = Game.TouchdownScored == "Y";
  CarrierFinish(p);
  ChoosePursuers(p);
  OffenseCleanUp(p);
  FirstSteps(p);
  Rush(p);
  Slide(p);
  ManCoverage(p);
  Pursuit(p);
  NarratedDefenders(p);
  Tackler(p);
  LongGainEndings(p);
  DefensiveRecovery(p);
  Spread(p);
}

}  // namespace gv
