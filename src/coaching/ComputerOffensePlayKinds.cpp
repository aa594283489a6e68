// The kind of play of the computer offence once run or pass is drawn: the pass kind and its
// route from the plan's preferences, the clock, the score and the down; the run kind from
// the plan's run weights, trick runs for receivers who carried more in their real season,
// the runner's slot and the counter option.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "coaching/ComputerOffense.h"
#include "coaching/OffenseCoachHelpers.h"
#include "league/LeagueRules.h"
#include "league/SessionFlags.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

using namespace offense;

namespace {

// Turns a drawn run or pass into a concrete call by rewriting Game.OffensePlayCall and
// Game.PassRoute step by step, so the order of the steps decides which rule wins. A pass gets a
// kind from the plan's weights and a route, both then bent by clock, score and down, before
// target, play action and extra blockers are settled. A run gets its kind the same way, trick runs
// are added and pruned, and the call is fitted to the carrier's slot. Game.InsideRunCall and
// Game.OutsideRunCall must be filled beforehand.
std::string& Call() { return Game.OffensePlayCall; }
std::string& Route() { return Game.PassRoute; }
// The blitz rate is ignored until more than 10 defensive calls are counted, so a few early blitzes
// do not swing the weights.
bool BlitzRateCounts() { return Game.DefenseCallsCounted > 10; }
bool Exhibition() { return Session.GameType == "E"; }
int OwnTimeouts() { return Game.TimeoutsLeft[Side()]; }
double H() { return Game.SecondsLeftInHalf; }

// A weight scaled by the defence's blitz rate: fewer screens and draws against a team that
// seldom blitzes, more against one that blitzes often.
Weight ScaleForBlitzRate(Weight w) {
  // Between the two bounds the weight stays as it is. Both bounds use a fresh U(), so the same
  // rate may scale one snap and not the next.
  if (!BlitzRateCounts()) return w;
  if (Game.BlitzRate < 0.25 * U()) return Times(w, 0.5);
  if (Game.BlitzRate > 0.33 + 0.29 * U()) return Times(w, 1.5);
  return w;
}

// ---- Pass kind ----

Weight ScreenWeight(Weight w) {
  if (Backs() <= 0) return w;
  w = Times(w, 1.1);
  // Checks the first back, or the first two. A replay catch rate ahead of the real one halves the
  // weight and one that lags adds half, so two lagging backs give about 1.5 * 1.5 = 2.25 times the
  // weight.
  for (int i = 1; i <= (Backs() > 1 ? 2 : 1); ++i) {
    const int p = SlotPlayer(i);
    if (p == 0) continue;
    const double c1 = PerGame(RealOf(p).Receptions, RealOf(p).Games);
    const double c2 = PerGame(ReplayOf(p).Receptions, ReplayOf(p).Games);
    if (!(c1 > 1 + U())) continue;
    if (!(ReplayOf(p).Games >= RandomRoll(3))) continue;
    if (Exhibition()) continue;
    if (c2 > c1 * (1 + 0.2 * U())) w = Times(w, 0.5);
    if (c1 > c2 * (1 + 0.2 * U())) w = Times(w, 1.5);
  }
  return ScaleForBlitzRate(w);
}

// The clock and field rules that cut the pass totals formed so far; they run in every round.
void ApplyPassTotalRules(double (&t)[7]) {
  const double clock = Game.ClockAtSnap;
  // t holds running totals, so zeroing t[2] also drops the screens from the totals built on it.
  // Weights 10, 20 and 30 would give 10, 30, 60; with t[2] cut before t[3] is formed they give 10,
  // 0, 30.
  if (Quarter() == 4 && clock < RandomRoll(60) + 60 && Trailing() && ToGoal() > 50) t[2] = 0;
  if (Quarter() == 4 && clock < 30 && Margin() < -3 && ToGoal() > 20) t[2] = 0;
  if (Quarter() == 4 && clock < RandomRoll(60) + 60 && Margin() < -8 && ToGoal() > 30) {
    t[2] = 0;
    t[3] /= 2;
  }
  if (Quarter() == 2 && clock < RandomRoll(30) + 30 && ToGoal() >= 11 && ToGoal() <= 69) t[2] = 0;
  if (Quarter() == 2 && clock < RandomRoll(30) + 30 && ToGoal() >= 21 && ToGoal() <= 69) t[3] = 0;
  if (Backs() == 1 && Game.RbWideFlags[1] == 1) t[1] = 0;
  if (Backs() >= 2) {
    // The halving repeats in each later round: t[1] is formed in round 1 and halved in rounds 2 to
    // 6, ending at 1/32 from this rule alone.
    if (Game.RbWideFlags[1] == 1) t[1] /= 2;
    if (Game.RbWideFlags[2] == 1) t[2] /= 2;
    if (Game.RbWideFlags[1] == 1 && Game.RbWideFlags[2] == 1) t[1] = 0;
  }
  if (ToGoal() < 10) t[1] = 0;
  if (ToGoal() < RandomRoll(10) + 10) t[1] *= 0.2;
  if (Quarter() == 4 && Game.QuarterSecondsLeft < 120 && Trailing() && ToGoal() < RandomRoll(20) + 10) t[1] = 0;
}

// The pass kind 1..6 drawn from the plan's preferences; 0 when every weight is 0.
int DrawPassKind() {
  static constexpr double KindFactor[7] = {0, 0.89, 0.94, 1.15, 1, 0.7, 1};
  double t[7] = {0, 0, 0, 0, 0, 0, 0};
  // The offence's plan is looked up once: nothing in the rounds changes the side or its team.
  const TeamGamePlan& plan = Plan();
  for (int k = 1; k <= 6; ++k) {
    Weight w = 10 * PlaneAt(plan.PassTypeWeights, k);
    if (KindFactor[k] != 1) w = Times(w, KindFactor[k]);
    if (k == 1) w = ScreenWeight(w);
    // Runs before t[k] is formed, so a rule only reaches the totals of earlier kinds, and t[6] is
    // never cut.
    ApplyPassTotalRules(t);
    t[k] = static_cast<double>(w) + t[k - 1];
  }
  if (!(t[6] >= 1)) return 0;
  // The loop rounds as the roll's limit does, so n cannot pass the rounded t[6] and a kind is
  // found. A total cut to 0 cannot be drawn, because rolls start at 1.
  const long long n = RandomRoll(static_cast<int32_t>(std::min<long long>(RoundEven(t[6]), MaxWeight)));
  for (int k = 1; k <= 6; ++k)
    if (RoundEven(t[k]) >= n) return k;
  return 0;
}

std::string TrickPassCall() { return RandomRoll(10) == 1 ? "REVERSEFLEAFLKR" : "FLEAFLKR"; }

// Kind 0 falls to the default and leaves the call that ChooseComputerPassKind put in place.
void AdjustDrawnPassKind(int kind) {
  switch (kind) {
    case 1: {
      Call() = "SCREEN";
      Route().clear();
      // Catches are pooled over the backs' games, not the team's: 30 and 10 catches in 16 games
      // each give 40 / 32 = 1.25. Backs who catch little turn 9 of 10 screens into short passes.
      double catches = 0, games = 0;
      for (int i = 1; i <= std::min(Backs(), 5); ++i) {
        const int p = SlotPlayer(i);
        if (p == 0) continue;
        catches += RealOf(p).Receptions;
        games += RealOf(p).Games;
      }
      if (games == 0) games = 1;
      if (RandomRoll(10) < 10 && catches / games < 1 + 2 * U()) Call() = "SHORT";
      if (LeagueRules.RulesYear <= 1932) Call() = "SHORT";
      break;
    }
    case 2: Call() = "SHORT"; break;
    case 3: Call() = "MEDIUM"; break;
    case 4:
      Call() = "LONG";
      if (RandomRoll(500) == 1 && std::abs(Own() - Opp()) < 17 && ToGoal() >= 41 && ToGoal() <= 69) Call() = TrickPassCall();
      if (ToGoal() > RandomRoll(30) + 30 && RandomRoll(50) == 1) Call() = "BOMB";
      if (ToGoal() <= 15) Call() = "MEDIUM";
      break;
    case 5:
      Call() = "BOMB";
      // The nearer limit is tested last so that it wins: at 12 yards the call becomes LONG and
      // then MEDIUM, at 20 it stays LONG.
      if (ToGoal() <= 25) Call() = "LONG";
      if (ToGoal() <= 15) Call() = "MEDIUM";
      break;
    case 6:
      Call() = TrickPassCall();
      if (ToGoal() <= 25) Call() = "LONG";
      if (ToGoal() <= 15) Call() = "MEDIUM";
      break;
    default: break;
  }
}

std::string MediumRoute(int r) {
  // Rolls run from 1 to 10, so entry 0 is a filler. The repeats set the odds: CROSS 4 in 10, SLANT
  // and HITCH 2 each, OUT and FLY 1 each.
  static const char* Routes[11] = {"", "OUT", "FLY", "SLANT", "SLANT", "CROSS", "HITCH", "HITCH", "CROSS", "CROSS", "CROSS"};
  return Routes[r];
}

void GiveRouteByKind() {
  if (CallReads("SHORT")) {
    const int r = RandomRoll(10);
    if (r <= 2) Route() = "OUT";
    else if (r <= 4) Route() = "SLANT";
    else if (r == 5) Route() = ToGoal() < 10 || LeagueRules.RulesYear < 1933 ? "OUT" : "FLAT";
    else if (r <= 7) Route() = "HITCH";
    else Route() = "CROSS";
  } else if (CallReads("MEDIUM")) {
    Route() = MediumRoute(RandomRoll(10));
    // The fade gets likelier closer in: at 5 yards 10 of the 15 rolls pass, and then 1 in 5; from
    // 15 yards on it cannot come up.
    if (ToGoal() < RandomRoll(15) && RandomRoll(5) == 1) Route() = "FADE";
  } else if (CallReads("LONG")) {
    static const char* Routes[11] = {"", "OUT", "CROSS", "SLANT", "SLANT", "HITCH", "HITCH", "FLY", "FLY", "CROSS", "CROSS"};
    Route() = Routes[RandomRoll(10)];
  } else if (CallReads("BOMB")) {
    Route() = RandomRoll(2) == 1 ? "FLY" : "POST";
    if (ToGoal() < 25) {
      Call() = "LONG";
      Route() = "HITCH";
    }
    if (ToGoal() < 15) {
      Call() = "MEDIUM";
      Route() = "HITCH";
    }
  } else if (CallReads("SCREEN")) {
    Route().clear();
  }
}

// Routes to the sideline when the clock matters; a team ahead late keeps the ball inbounds.
void ApplyClockRoutes() {
  if (!CallReads("SHORT") && !CallReads("MEDIUM") && !CallReads("LONG")) return;
  const bool out =
      (Trailing() && Gsl() < 180 && RandomRoll(4) == 1) ||
      (Trailing() && OwnTimeouts() == 0 && Gsl() < RandomRoll(30) + 30) ||
      (H() < 120 && RandomRoll(3) == 1 && ToGoal() < RandomRoll(20) + 60 && RandomRoll(2) == 1) ||
      (ToGoal() < 60 && OwnTimeouts() < RandomRoll(3) && H() < 120 && RandomRoll(2) == 1) ||
      (ToGoal() < 60 && OwnTimeouts() == 0 && H() < 90 && RandomRoll(2) == 1) ||
      (ToGoal() < 60 && OwnTimeouts() == 0 && H() < 45 && RandomRoll(2) == 1);
  if (out) Route() = "OUT";
  // Tests the route and not the flag, so an OUT that came from a route table can be pulled
  // inbounds too.
  if (!RouteReads("OUT")) return;
  // The second test works in any quarter and grows with the lead: 1 point never passes, 11 points
  // pass on 10 of 20 rolls, 21 on all, each then subject to the coin roll.
  const bool keepInbounds = (Quarter() == 4 && Leading() && RandomRoll(2) == 1) ||
                            (Own() > Opp() + RandomRoll(20) && RandomRoll(2) == 1);
  if (keepInbounds) Route() = RandomRoll(2) == 1 ? "HITCH" : "SLANT";
}

void ApplyEndOfHalf() {
  if (!(Quarter() == 2 && Game.ClockAtSnap <= RandomRoll(10) + 10)) return;
  // From 31 to 50 yards out this window holds on every roll; at 21 or less and at 60 or more it
  // never does.
  if (!(ToGoal() > RandomRoll(10) + 20 && ToGoal() < RandomRoll(10) + 50)) return;
  Call() = "LONG";
  Route() = RandomRoll(2) == 1 ? "OUT" : "SLANT";
  if (ToGoal() > RandomRoll(10) + 25) {
    Call() = "BOMB";
    Route() = "POST";
  }
}

void ApplyEndOfGame() {
  // Four or more points behind, a field goal cannot tie the game, so the call goes deep whatever
  // was drawn.
  if (!(Gsl() < 10 && Margin() < -3 && ToGoal() > 30)) return;
  Call() = "LONG";
  Route() = "OUT";
  if (RandomRoll(2) == 1) {
    Call() = "BOMB";
    Route() = RandomRoll(2) == 1 ? "POST" : "FLY";
  }
}

void ApplyDownAndDistance() {
  // The chain below allows one change per snap, so a LONG cut to MEDIUM is not shortened again.
  if (Down() <= 2) return;
  if (CallReads("MEDIUM")) {
    // Two separate chances: at 3 yards to go both distance tests hold, which gives 1 - (2/3)^2 = 5
    // in 9. At 10 or more neither can.
    if ((RandomRoll(3) == 1 && ToGo() <= RandomRoll(5) + 4) || (RandomRoll(3) == 1 && ToGo() <= RandomRoll(4) + 2)) {
      Call() = "SHORT";
      static const char* Routes[11] = {"", "OUT", "SLANT", "SLANT", "HITCH", "HITCH", "HITCH", "HITCH", "HITCH", "CROSS", "CROSS"};
      Route() = Routes[RandomRoll(10)];
    }
  } else if (CallReads("LONG") || CallReads("BOMB")) {
    if (RandomRoll(2) == 1 && ToGo() <= RandomRoll(5) + 10) {
      Call() = "MEDIUM";
      Route() = MediumRoute(RandomRoll(10));
    }
  } else if (CallReads("SCREEN") || CallReads("SHORT")) {
    if ((RandomRoll(3) == 1 && ToGo() >= RandomRoll(3) + 9 && ToGo() < RandomRoll(15) + 15) ||
        (RandomRoll(3) == 1 && ToGo() >= RandomRoll(3) + 8 && ToGo() <= RandomRoll(5) + 11)) {
      Call() = "MEDIUM";
      static const char* Routes[11] = {"", "OUT", "SLANT", "SLANT", "HITCH", "HITCH", "HITCH", "HITCH", "CROSS", "CROSS", "CROSS"};
      Route() = Routes[RandomRoll(10)];
    }
  }
}

void TakeLongYardageShot() {
  if (RandomRoll(5) != 1 || ToGoal() < 20) return;
  const int absMargin = std::abs(Margin());
  // A larger deficit passes the roll of 30 more often: 15 points behind on 14 rolls, 31 points on
  // all of them.
  const bool shot = (Margin() < -14 && RandomRoll(30) < absMargin && Gsl() < RandomRoll(480)) ||
                    (Margin() < -7 && Gsl() < RandomRoll(200)) || (Trailing() && Gsl() < 60 && ToGoal() > 60) ||
                    (Down() > 2 && ToGo() > 13 && Quarter() < 4) ||
                    (Margin() < -7 && ToGo() > 15 && Down() > 2 && Quarter() > 2) ||
                    (Down() > 2 && ToGo() > RandomRoll(5) + 15 && Leading()) ||
                    (ToGoal() < 90 && ToGo() > 15 && Down() > 2 && Margin() < 9);
  if (!shot) return;
  Call() = "LONG";
  static const char* Routes[11] = {"", "SLANT", "CROSS", "HITCH", "HITCH", "OUT", "OUT", "OUT", "OUT", "OUT", "OUT"};
  Route() = Routes[RandomRoll(10)];
}

void ApplyLastSeconds() {
  // Changes the depth but keeps the route, so a MEDIUM slant becomes a LONG slant. The next rule
  // replaces both.
  if (Trailing() && Gsl() < 60 && OwnTimeouts() == 0 && ToGoal() > 50) Call() = "LONG";
  if (Trailing() && Gsl() < 30 && ToGoal() > 40) {
    Call() = "BOMB";
    Route() = RandomRoll(2) == 1 ? "POST" : "FLY";
  }
}

void ChoosePlayAction() {
  const int level = Plan().PlayActionOption[PlanCell()];
  // Distance and plan level each need their own roll: at 2 to go with level 5 the chance is 3/4 *
  // 5/10 = 3/8. From 5 yards on neither rule can fire.
  if (ToGo() <= RandomRoll(4) && level >= RandomRoll(10)) Game.PlayAction = "Y";
  if (ToGo() <= RandomRoll(3) && RandomRoll(7) == 1 && level != 0) Game.PlayAction = "Y";
  bool off = false;
  if (Game.PistolFormation == 1 && RandomRoll(2) == 1) off = true;
  else if (CallReads("FLEAFLKR")) off = true;
  else if (Backs() == 0) off = true;
  else if (Backs() == 1 && Game.RbWideFlags[1] == 1) off = true;
  else if (Backs() == 2 && Game.RbWideFlags[1] == 1 && Game.RbWideFlags[2] == 1) off = true;
  else if (Opp() >= Own() + 21) off = true;
  else if (Opp() >= Own() + 14 && Quarter() > 2) off = true;
  // The vetoes come last and beat both rules above. With no veto and no hit, Game.PlayAction keeps
  // the value it had on entry.
  if (off) Game.PlayAction = "N";
}

// Backs and tight ends kept in to block, at most three; the target of the pass is never one.
void ChooseExtraPassBlockers() {
  const int level = Plan().ExtraPassBlockersOption[PlanCell()];
  // Level 1 never passes, level 3 passes on 2 of 5 rolls, level 6 on all.
  if (!(RandomRoll(5) < level)) return;
  if (!(Down() * ToGo() >= RandomRoll(15) + 10 || RandomRoll(3) == 1 || ToGo() >= RandomRoll(5) + 11)) return;
  int count = 0;
  for (int attempt = 1; attempt <= 7; ++attempt) {
    const int j = RandomRoll(4);
    const std::string_view label = LabelView(j);
    if (label != "RB" && label != "TE") continue;
    const int p = SlotPlayer(j);
    // Game.BallCarrier must already hold the pass target, which is why this runs after
    // ChooseComputerPassTarget.
    if (p == 0 || p == Game.BallCarrier) continue;
    const int block = lineup::Usage(Side(), p).RbTePassBlock;
    // Squaring favours good blockers: a rating of 1 passes on 1 of 9 rolls, 2 on 4, 3 on all.
    if (!(block * block >= RandomRoll(9))) continue;
    // Tested before the increment: the first two men get through, a third on half of the rolls, a
    // fourth never.
    if (!(count <= RandomRoll(2))) continue;
    if (Game.ExtraPassBlockerOn[Side()][j] == 1) continue;
    Game.ExtraPassBlockerOn[Side()][j] = 1;
    Game.ExtraPassBlockerPlayer[Side()][j] = p;
    ++count;
  }
}

// ---- Run kind ----

Weight InsideOutsideLateCut(Weight w, int k) {
  // Inside runs drop to a tenth, outside runs to a fifth. The cut is made before the weight is
  // totalled, so the weights of the other kinds are untouched.
  const double f = k == 2 ? 0.1 : 0.2;
  if (Quarter() == 2 && Game.ClockAtSnap < RandomRoll(60) + 30 && ToGoal() > RandomRoll(10) + 10 && ToGoal() < 80)
    w = Times(w, f);
  if (Quarter() == 4 && Margin() < -7 && Game.ClockAtSnap < RandomRoll(60) + 30 && ToGoal() > RandomRoll(10) + 10 &&
      ToGoal() < 80)
    w = Times(w, f);
  return w;
}

Weight TrickRunReceiverBonus(Weight w) {
  for (int s = Backs() + 1; s <= std::min(Backs() + Receivers(), 5); ++s) {
    const int p = SlotPlayer(s);
    if (p == 0) continue;
    const std::string_view pos = PositionView(p);
    const int a = RealOf(p).RushAttempts;
    if (pos == "RB-WR") {
      // 20 real carries beat 14 of the 30 possible limits, 36 or more beat all.
      if (a > RandomRoll(30) + 5) w = Sat(w + 10);
    } else if (pos == "WR") {
      if (a > RandomRoll(10)) w = Sat(w + 3);
    } else if (pos == "QB-WR") {
      if (a > RandomRoll(10) + 20 && 3 * RealOf(p).Receptions < a) w = Sat(2 * w + 3);
    }
  }
  return w;
}

// Tells DrawRunKind, ApplyEveryRunRules and FitCallToCarrierSlot when to swap a draw for the
// inside run.
bool ProtectingLateLead() {
  return (Gsl() < 120 && Margin() > 14) || (Gsl() < 60 && Margin() > 8);
}

void DrawRunKind() {
  Weight t[5] = {0, 0, 0, 0, 0};
  const TeamGamePlan& plan = Plan();
  // Builds running totals for a single roll. Final weights of 10, 40, 30 and 20 give 10, 50, 80,
  // 100; a roll of 60 first fits under 80 and picks kind 3, the outside run.
  for (int k = 1; k <= 4; ++k) {
    Weight w = PlaneAt(plan.RunTypeWeights, k);
    if (k == 1) w = ScaleForBlitzRate(w);
    if (k == 4) {
      w = Times(w, 1.5);
      if (Game.BlowoutFlag == "Y") w = Times(w, 0.1);
    }
    if (k == 2 || k == 3) w = InsideOutsideLateCut(w, k);
    if (k == 4 && Receivers() > 0) w = TrickRunReceiverBonus(w);
    t[k] = Sat(w + t[k - 1]);
  }
  // With no weight at all, the default run picked by ChooseComputerRunKind stands.
  if (t[4] < 1) return;
  const int n = RandomRoll(static_cast<int32_t>(t[4]));
  int kind = 4;
  for (int k = 1; k <= 4; ++k)
    if (t[k] >= n) {
      kind = k;
      break;
    }
  const GameCode inside = Game.InsideRunCall, outside = Game.OutsideRunCall;
  switch (kind) {
    case 1:
      Call() = "DRAW";
      if (ProtectingLateLead()) Call() = inside;
      break;
    case 2:
      Call() = inside;
      if (Down() * ToGo() >= RandomRoll(10) + 18 && RandomRoll(100) == 1) Call() = "DRAW";
      break;
    case 3:
      Call() = outside;
      if (RandomRoll(3) == 1 && Quarter() == 4 && Own() > Opp() + RandomRoll(30) && Game.ClockAtSnap < 160) Call() = inside;
      if (RandomRoll(3) == 1 && ToGoal() > 95) Call() = inside;
      if (RandomRoll(3) == 1 && ToGo() <= RandomRoll(2) - 1) Call() = inside;
      break;
    default:
      Call() = "TRICK-RUN";
      if (Quarter() > 3 && Leading() && Game.ClockAtSnap < 360) Call() = inside;
      // The plan's trick runs give way to the inside run; trick runs then come from the
      // receivers who carried more in their real season.
      if (0 < RandomRoll(15) + 15) Call() = inside;
      if (Call() == inside && RandomRoll(2) == 1) Call() = outside;
      break;
  }
}

// The extra 1 counts the game under way: 40 replay carries in 9 games plus 10 today give 50 / 10 =
// 5. It also keeps the division defined before the first game.
double ReplayCarryRate(int p) {
  const bool exhibitionUnderWay = lineup::InGame() && Exhibition();
  const double game = exhibitionUnderWay ? 0 : GameOf(p).RushAttempts;
  return (ReplayOf(p).RushAttempts + game) / (ReplayOf(p).Games + 1.0);
}
double RealCarryRate(int p) { return RealOf(p).RushAttempts / (RealOf(p).Games + 0.01); }

void CallPlayerTrickRuns() {
  for (int s = 1; s <= 5; ++s) {
    const int p = SlotPlayer(s);
    if (p == 0) continue;
    const double r = RealCarryRate(p), q = ReplayCarryRate(p);
    if (!(r > q)) continue;
    const std::string_view pos = PositionView(p);
    const double perGame = RealOf(p).RushAttempts / (RealOf(p).Games + 1.0);
    if (pos == "WR" || pos == "TE" || pos == "RB-WR") {
      // Sets the kind only, as the carrier is picked later. A man in one of the backs' slots does
      // not count here, unlike a QB-WR below.
      if (s > Backs() && perGame > 5 * U() && RandomRoll(5) == 1) Call() = "TRICK-RUN";
    } else if (pos == "QB-WR") {
      if (perGame > 3 * U() && RandomRoll(30) == 1) Call() = "TRICK-RUN";
    }
  }
}

void LimitTrickRuns() {
  if (!CallReads("TRICK-RUN")) return;
  // The return is needed: the tests below would otherwise turn this inside run into the outside
  // one.
  if (RandomRoll(10) < 10 && Own() > Opp() + 22 && Game.ClockAtSnap < 360) {
    Call() = Game.InsideRunCall;
    return;
  }
  if (ToGoal() <= RandomRoll(10) + 10 || ToGoal() > 85 || Gsl() < 150 || Game.SecondsLeftInHalf < 90 ||
      (RandomRoll(3) < 3 && Down() > 2 && ToGo() > 10) || ToGoal() <= 10 || ToGoal() > 90)
    Call() = Game.OutsideRunCall;
}

void ApplyEveryRunRules() {
  if (Margin() > 13 && Quarter() > 3 && Gsl() < RandomRoll(450) + 300) Call() = Game.InsideRunCall;
  // Comes after the lead rule and may replace its inside run with a draw, hence the late-lead
  // check that puts the inside run back.
  if (RandomRoll(10) == 1 && ToGo() > 15) {
    Call() = "DRAW";
    if (ProtectingLateLead()) Call() = Game.InsideRunCall;
  }
}

void KeepTrickRunOnlyWithAReceiver() {
  if (!CallReads("TRICK-RUN")) return;
  // One receiver or tight end who is still short of his real carry rate is enough to keep the
  // trick run.
  for (int s = 1; s <= 5; ++s) {
    const std::string_view label = LabelView(s);
    if (label != "WR" && label != "TE") continue;
    const int p = SlotPlayer(s);
    if (p == 0) continue;
    const double r = RealCarryRate(p), q = ReplayCarryRate(p);
    if (r > 0 && (0.9 + 0.15 * U()) * r > q) return;
  }
  Call() = Game.OutsideRunCall;
}

void FitCallToCarrierSlot() {
  const std::string& label = Lineup.PlayerOffensePosition;
  if (label == "QB" && Call() == Game.OutsideRunCall) Call() = "BOOTLEG";
  if (!CallReads("TRICK-RUN")) return;
  if (label == "QB") {
    Call() = RandomRoll(10) == 1 ? "DELAYDRAW" : "BOOTLEG";
  } else if (label == "TE") {
    Call() = "ENDAROUND";
  } else if (label == "WR") {
    Call() = "ENDAROUND";
    // The last roll to hit wins, since each one overwrites the call before it.
    if (RandomRoll(7) == 1) Call() = "REVERSE";
    if (RandomRoll(20) == 1) Call() = "STATUE";
    if (RandomRoll(30) == 1) Call() = "DOUBLEREV";
    // Phased in by season: 2010 never passes the year test, 2012 passes on 2 of 7 rolls, 2017 and
    // later on all.
    if (SeasonYear() >= RandomRoll(7) + 2010 && RandomRoll(10) == 1) Call() = "JETSWEEP";
  } else {
    Call() = "DRAW";
    if (RandomRoll(30) == 1) Call() = "DELAYDRAW";
    if (ProtectingLateLead()) Call() = Game.InsideRunCall;
  }
}

void CallShortYardagePlunge() {
  // With the other conditions met, fourth and 1 gets this call on 1/2 * 1/3 = 1 in 6 snaps; third
  // and 1 on half as many, as the down needs a roll too.
  if (Down() >= RandomRoll(2) + 2 && ToGo() <= RandomRoll(2) - 1 && RandomRoll(3) == 1 && Call() == Game.InsideRunCall &&
      (Game.QuarterSecondsLeft > 60 || Quarter() == 1 || Quarter() == 3) && std::abs(Own() - Opp()) < 11) {
    Call() = "OVERTOP";
    if (Lineup.PlayerOffensePosition == "QB" && RandomRoll(2) == 1) Call() = "QBSNEAK";
  }
}

void SetRunOptions() {
  Game.PlayAction = "N";
  Game.ShotgunFormation = "N";
  Game.PistolFormation = 0;
  Game.RunCounter = "N";
  const int level = Plan().RunCounterOption[PlanCell()];
  // Level 3 passes on 30 of 100 rolls and level 0 on none. The call must be final here, because
  // only these four can carry a counter.
  if (level * 10 >= RandomRoll(100) &&
      (CallReads("TRAP") || CallReads("OFFTACKLE") || CallReads("SWEEP") || CallReads("PITCH")))
    Game.RunCounter = "Y";
}

}  // namespace

void ChooseComputerPassKind() {
  Game.PlayCategory = 2;
  Call() = RandomRoll(2) == 1 ? Game.OutsideRunCall : "MEDIUM";
  AdjustDrawnPassKind(DrawPassKind());
  GiveRouteByKind();
  ApplyClockRoutes();
  ApplyEndOfHalf();
  ApplyEndOfGame();
  // Can shorten even a call made for the end of the half or game; the two steps after it may
  // deepen it again.
  ApplyDownAndDistance();
  TakeLongYardageShot();
  ApplyLastSeconds();
  ChooseComputerPassTarget();
  ChoosePlayAction();
  ChooseExtraPassBlockers();
}

void ChooseComputerRunKind() {
  Game.PlayCategory = 1;
  Call() = RandomRoll(2) == 1 ? Game.OutsideRunCall : Game.InsideRunCall;
  DrawRunKind();
  CallPlayerTrickRuns();
  LimitTrickRuns();
  ApplyEveryRunRules();
  KeepTrickRunOnlyWithAReceiver();
  ChooseComputerBallCarrier();
  Game.BallCarrierSlot = 0;
  // An empty slot also reads 0, so without the carrier test a missing carrier would match it. If
  // he fills several slots, the highest one counts.
  for (int s = 1; s <= QuarterbackLineupSlot; ++s)
    if (Game.BallCarrier != 0 && SlotPlayer(s) == Game.BallCarrier) Game.BallCarrierSlot = s;
  Lineup.PlayerOffensePosition = Game.BallCarrierSlot == 0 ? std::string_view("") : LabelView(Game.BallCarrierSlot);
  FitCallToCarrierSlot();
  CallShortYardagePlunge();
  // Placed after the fitting steps so that it overrides their call and carrier.
  if (Game.BackfieldSet == 2) {
    Game.BallCarrier = SlotPlayer(QuarterbackLineupSlot);
    Game.BallCarrierSlot = QuarterbackLineupSlot;
    Call() = "DRAW";
  }
  SetRunOptions();
}

}  // namespace gv
