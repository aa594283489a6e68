/*
 * Rolls the flags that describe a pass into the shared Game state, and moves the throw to a second
 * target when asked. The result-specific setters draw pressure, contest, drop and bad throw first;
 * FinishPassFlags then settles the conflicts between them and adds tips, fumbles and the hurry, so
 * it has to run after them. They read the target from Game.BallCarrier and the rush from the
 * blitzer and extra blocker counts, which must be set beforehand. PickSecondaryReceiver replaces
 * the ball carrier and the call, so whatever runs after it judges the new target.
 */
#include "engine/PassDetail.h"

#include <algorithm>
#include <array>

#include "engine/EngineHooks.h"
#include "engine/PlayLog.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;

namespace {

int RR(int n) { return RandomRoll(n); }

// Tests of the call and route against literals: a length check and a compare of known size in
// place, where the plain comparison of texts calls out for every test.
[[gnu::always_inline]] inline bool CallIs(std::string_view call) { return SameCode(Game.OffensePlayCall, call); }
[[gnu::always_inline]] inline bool RouteIs(std::string_view route) { return SameCode(Game.PassRoute, route); }

// Holds the index inside the formation tables, so an index of 0 reads the first table instead of
// falling outside.
int TableIndex(int index) { return std::clamp(index, 1, FormationTableCount); }
const std::string& OffenseLabel(int position) {
  return Formations.OffenseSlotPositions[position][TableIndex(Game.OffenseFormationTableIndex)];
}
const std::string& DefenseLabel(int position) {
  return Formations.DefenseSlotPositions[position][TableIndex(Game.FormationTableIndex)];
}

// P: the extra pass blockers among receivers 1 to 4.
int ExtraBlockers() {
  if (!ValidSide(Game.OffenseSide)) return 0;
  int count = 0;
  for (int i = 1; i <= 4; ++i)
    if (Game.ExtraPassBlockerOn[Game.OffenseSide][i] != 0) ++count;
  return count;
}
int Blitzers() { return Game.BlitzerCount; }

// S: the passer's real sack rate in percent.
int SackRate(int passer) {
  const PlayerSeasonStats& p = RealLine(Game.OffenseSide, passer);
  // The 0.1 keeps a passer without attempts from dividing by zero, at the price of a huge rate for
  // a tiny sample: 30 sacks in 500 attempts give 6, but 2 sacks without an attempt give 2000.
  return static_cast<int>(RoundEven(p.TimesSacked / (p.PassAttempts + 0.1) * 100));
}

// The quarterback's penalty letter ("+" draws fewer flags and throws cleaner balls).
std::string QuarterbackLetter() {
  const int qb = OffenseSlotPlayer(6);
  // An empty lineup position yields an empty letter, which the callers treat as neither "+" nor
  // "-".
  return ValidRosterSlot(qb) ? Trim(League.SlotPlayerIds[Game.OffenseSide][qb].PenaltyLetter) : "";
}

// Returns 0 when there is no valid target, and passes on whatever slot is stored for him
// otherwise, so callers check the result before using it as an index.
int CoveringDefenderOfTarget() {
  const int target = Game.BallCarrier;
  return ValidRosterSlot(target) ? Game.CoveringDefender[target] : 0;
}

void Pressure(bool on) { Game.QbPressured = on ? "Y" : "N"; }
bool Contested() { return Game.ContestedCatch != 0; }
void SetContested(bool on) { Game.ContestedCatch = on ? 1 : 0; }

// The covering defender's factor in a contest for the ball: his pass defence or his real
// deflections, lower for a linebacker, higher for a back.
double ContestFactor() {
  const int d = CoveringDefenderOfTarget();
  if (!ValidRosterSlot(d) || !ValidSide(Game.DefenseSide)) return 1;
  const int side = Game.DefenseSide;
  const PlayerSeasonStats& line = RealLine(side, d);
  double k = 1 + 0.1 * (League.SlotPlayerRatings[side][d].PassDefense - 6);
  // Recorded deflections replace the rating instead of adding to it. They are scaled to 16 games
  // with 7 as the neutral mark: 14 in 16 games give about 1.21, where a rating of 8 would give
  // 1.2.
  if (line.PassesDeflected > 0) k = 1 + 0.03 * (line.PassesDeflected / (line.Games + 0.1) * 16 - 7);
  // The clamp comes before the position factors, so the result can run from 0.425 for a linebacker
  // to 1.59 for a back.
  k = std::clamp(k, 0.5, 1.5);
  const std::string pos = Trim(League.SlotPlayerIds[side][d].DefensePosition);
  if (pos == "ILB" || pos == "LB" || pos == "OLB" || pos == "DE-LB") k *= 0.85;
  if (pos == "DB" || pos == "S" || pos == "CB") k *= 1.06;
  return k;
}

void RollFumbleFor(int side, int player) {
  const PlayerSeasonStats& r = RealLine(side, player);
  Game.FumbleResult =
      Engine.RollFumble(r.Fumbles, r.RushAttempts, r.Receptions, r.PuntReturns, r.KickReturns, r.TimesSacked);
}

}  // namespace

void SetInterceptionPassFlags(int passer) {
  GameState& g = Game;
  const int P = ExtraBlockers(), B = Blitzers(), S = SackRate(passer);
  // Two extra blockers against five blitzers make this 50 - 6 + 15 = 59 percent. The two rolls
  // below then correct it by the passer's own sack rate, and the last one needs a rate of at least
  // 31.
  if (RR(100) <= 50 - 3 * P + 3 * B) Pressure(true);
  if (RR(3) == 1 && S < RR(10)) Pressure(false);
  if (RR(3) == 1 && S >= RR(20) + 30) Pressure(true);
  // An interceptor who was not covering the target had to come over to the ball, which in man
  // coverage makes a contest nearly certain. These rolls only ever set the contest and never clear
  // one that is already there.
  const bool byCoveringDefender = g.InterceptorSlot == CoveringDefenderOfTarget();
  if (g.CoverageType == "MAN") {
    if (RR(100) < 30) SetContested(true);
    if (!byCoveringDefender && RR(100) < 90) SetContested(true);
  } else {
    if (RR(100) < 20) SetContested(true);
    if (!byCoveringDefender && RR(100) < 15) SetContested(true);
  }
  const PlayerSeasonStats& p = RealLine(g.OffenseSide, passer);
  // The second test needs more than one interception in five attempts, so a passer with 20 in 400
  // (0.05) only ever meets the flat 40 percent.
  if (RR(100) <= 40 || (p.PassInterceptions / (p.PassAttempts + 0.1) > 0.2 + 0.08 * Rnd() && RR(2) == 1))
    g.BadThrow = "Y";
}

void SetCompletionPassFlags(int passer) {
  GameState& g = Game;
  const int odds = CallIs("SHORT") ? 1 : CallIs("LONG") || CallIs("BOMB") ? 3 : 2;
  if (RR(100) <= odds) Pressure(true);
  SetContested(false);
  // Once T exceeds 10 the pressure can no longer be rolled away below: a sack rate of 6 with one
  // extra blocker and four blitzers gives 6 - 2 + 8 = 12.
  const int T = SackRate(passer) - 2 * ExtraBlockers() + 2 * Blitzers();
  if (RR(3) == 1 && RR(10) >= T) Pressure(false);
  if (RR(10) == 1 && g.PassDepth > 30 && T >= RR(30) + 30) Pressure(true);
  if (RR(200) == 1) SetContested(true);
}

void SetIncompletionPassFlags(int passer) {
  GameState& g = Game;
  const PlayerSeasonStats& target = RealLine(g.OffenseSide, g.BallCarrier);
  // Drop.
  bool dropped = false;
  // One roll picks the reason for a drop: 1 and 2 drop outright, 3 to 8 test the target's catches,
  // 9 to 17 need poor footing, and anything higher means no drop.
  const int r = RR(42);
  if (r <= 2) dropped = true;
  else if (r <= 8) dropped = RR(100) > target.Receptions;
  else if (r <= 12) dropped = g.FootingModifier < 0;
  else if (r <= 17) dropped = g.FootingModifier < -0.5;
  // A target with recorded drops is judged by them alone, and the result above is discarded. With
  // 60 catches and 5 drops, rolls 1 to 9 of 61 drop the ball, about 15 percent.
  if (target.Drops > 0) dropped = RR(target.Receptions + 1) < 2 * target.Drops;
  g.PassDropped = dropped ? "Y" : "N";

  // Bad throw.
  const std::string letter = QuarterbackLetter();
  double base = 20;
  if (letter == "+") base /= 2;
  if (letter == "-") base *= 1.5;
  if (RR(100) < base) g.BadThrow = "Y";
  if (g.PlaySafe == 1 && RR(100) < 66) g.BadThrow = "Y";
  if (g.FootingModifier < -0.5 && RR(10) == 1) g.BadThrow = "Y";

  // Contest for the ball.
  double k = ContestFactor();
  bool contested = false;
  if (CallIs("SCREEN")) contested = RR(100) < 15 * k;
  else if (CallIs("LONG") || CallIs("BOMB")) contested = RR(100) < 55 * k;
  else {
    const double limit = RouteIs("SLANT") || RouteIs("CROSS") ? 30 : RouteIs("FLAT") ? 10 : RouteIs("OUT") ? 15 : 35;
    contested = RR(100) < limit * k;
    // The route's roll is already done, so this raise acts only on the extra chance below: with a
    // factor of 1 it becomes 1.2 * 1.35 * 6 = 9.72, and rolls up to 9 make a contest.
    if (CallIs("MEDIUM")) k *= 1.2;
  }
  k *= 1.35;
  if (RR(100) <= 6 * k) contested = true;
  if (g.PlaySafe == 1 && RR(10) < 10) contested = false;
  // A drop means the ball arrived well and unchallenged, so it overrules both other explanations.
  if (dropped) {
    g.BadThrow = "N";
    contested = false;
  }
  // A bad throw and a contest are allowed together only some of the time; in six cases of ten one
  // of them, picked evenly, is taken back.
  if (g.BadThrow == "Y" && contested && RR(10) < 7) {
    if (RR(2) == 1) g.BadThrow = "N";
    else contested = false;
  }
  // Stands after the exclusions so that a pass knocked down stays contested even if a drop was
  // rolled; FinishPassFlags takes the drop back for a contested ball.
  if (g.PassKnockedDown == 1) contested = true;
  // Without a contest or a drop the incompletion still lacks a cause, so a bad throw gets another
  // chance, except for a "+" quarterback.
  if (!contested && !dropped && letter != "+" && RR(100) < (letter == "-" ? 20 : 10)) g.BadThrow = "Y";
  SetContested(contested);

  // Pressure.
  if (CallIs("SHORT")) {
    if (RR(100) <= 2) Pressure(true);
    if (RouteIs("SHOVEL") && RR(5) == 1) Pressure(true);
  } else if (RR(100) <= (CallIs("LONG") || CallIs("BOMB") ? 14 : 10)) {
    Pressure(true);
  }
  const int T = SackRate(passer) - 3 * ExtraBlockers() + 3 * Blitzers();
  if (RR(3) == 1 && T < RR(10)) Pressure(false);
  if (RR(10) == 1 && T > RR(20) + 30) Pressure(true);
  g.TippedPassDefenderName = g.SackerName;
}

void FinishPassFlags(int passer) {
  GameState& g = Game;
  // A copy, because step 3 may turn a completion into "X". Steps 2 and 3 are entered by the result
  // as it came in, while the tests on g.PassResult see the change, so a batted ball is not rolled
  // for a receiver's fumble.
  const GameCode result = g.PassResult;
  // 1. Routes that leave no time for a rush, and the screen's built-in pressure.
  if (RouteIs("QUICK") || g.RunPassOptionCall == 1 || (CallIs("SHORT") && RouteIs("SLANT")) ||
      (CallIs("MEDIUM") && RouteIs("SLANT") && RR(2) == 1))
    Pressure(false);
  if (CallIs("SCREEN") && RR(10) < 10) Pressure(true);

  // 2. Tipped at the line.
  bool tipped = false;
  if (result == "X") tipped = RR(12) == 1;
  else if (result == "C") tipped = g.PassDepth < RR(10) && RR(50) == 1;
  else if (result == "I") tipped = RR(20) == 1;

  // 3. Pass-rushing linemen with a habit of knocking balls down.
  if (result == "C" || result == "X") {
    const int linemen = DefenseLinemen();
    for (int pos = 1; pos <= linemen; ++pos) {
      if (!CodeIsOneOf(DefenseLabel(pos), {"DL", "DT", "DE"})) continue;
      const int deflections = RealLine(g.DefenseSide, DefenseSlotPlayer(pos)).PassesDeflected;
      // Fewer than 4 deflections never pass this test and 15 or more always do.
      if (deflections < RR(12) + 3) continue;
      if (g.PassResult == "C") {
        bool batted = RR(150) == 1;
        if (deflections >= RR(10) + 10 && RR(200) == 1) batted = true;
        if (batted) {
          // Batted down at the line: the completion is lost.
          g.PassResult = "X";
          // The yards must go together with the result, since an incompletion gains nothing.
          // Linemen still to come in the loop now take the other branch and cannot bat the ball
          // again.
          g.YardsGained = 0;
          tipped = true;
        }
      } else if (RR(6) == 1) {
        tipped = true;
      }
    }
  }

  // 4. What a tip cannot go with, and the calls that are always tipped.
  if (Contested() || g.PassDropped == "Y" || g.BadThrow == "Y") tipped = false;
  if (tipped && CallIs("LONG") && RR(100) <= 70) tipped = false;
  if (tipped && CallIs("BOMB") && RR(100) <= 80) tipped = false;
  // These calls force the tip after the conflict checks, so they are tipped even with a contest or
  // a bad throw, whereas "SECONDARY" rules the tip out.
  if (CallIs("ODDPASS") || CallIs("DEFLECTL") || CallIs("DEFLECTQB")) tipped = true;
  if (CallIs("SECONDARY")) {
    tipped = false;
    g.BadThrow = "N";
    if (RR(2) == 1) SetContested(false);
  }
  g.TippedPass = tipped ? "Y" : "N";
  // 5.
  if (tipped) Engine.PickTippedPassDefender();
  // 6. A passer who runs a lot draws the rush.
  if (RR(300) < RealLine(g.OffenseSide, passer).RushAttempts) Pressure(true);

  // 7. Fumble rolls after a sack or a completion; a gain reaching the goal is never fumbled.
  if (g.PassResult == "K") {
    if (g.TouchdownScored != "Y" && g.SafetyScored != "Y") RollFumbleFor(g.OffenseSide, passer);
    if (g.YardsGained >= g.YardsToGoal) {
      g.FumbleResult = "N";
      g.FumbleReturnYards = 0;
    }
  } else if (g.PassResult == "C") {
    if (g.TouchdownScored != "Y") RollFumbleFor(g.OffenseSide, g.BallCarrier);
    if (g.YardsGained >= g.YardsToGoal) g.FumbleResult = "N";
  }

  // 8. Pressure by call.
  if (CallIs("SHORT") && RR(5) <= 4) Pressure(false);
  if (CallIs("MEDIUM") && RR(5) <= 3) Pressure(false);
  if (CallIs("SCREEN") && RR(100) <= 94) Pressure(true);
  if (g.DefensiveCall == "BLITZ" && RR(3) < 3) Pressure(true);
  // 9. The hurry.
  if (g.QbPressured == "Y" && RR(10) < 7) {
    g.QbHurried = "Y";
    Engine.PickPassRushers();
  }
  // 10. A drop is never off target, a contested ball never dropped.
  if (g.PassDropped == "Y") g.BadThrow = "N";
  if (g.BadThrow == "Y" && RR(15) == 1) SetContested(true);
  if (Contested()) g.PassDropped = "N";
  if (CallIs("FLEAFLKR") || RouteIs("LADDER")) SetContested(false);
  // 11. A contest needs a defender credited with the deflection.
  if (Contested()) {
    Engine.FindPassDeflector();
    if (g.DeflectorSlot == 0) SetContested(false);
  }
}

void PickSecondaryReceiver(int passer) {
  GameState& g = Game;
  const int off = g.OffenseSide;
  const bool directSnap = g.DirectSnapSlot >= 1;
  const int first = g.BallCarrier;
  bool firstIsWideBack = false;
  for (int k = 1; k <= 3; ++k)
    if (g.RbWideFlags[k] == 1 && g.RbWidePlayers[k] == first && first != 0) firstIsWideBack = true;

  std::array<double, 7> weight{};
  for (int p = 1; p <= 6; ++p) {
    const int player = OffenseSlotPlayer(p);
    const PlayerSeasonStats& real = RealLine(off, player);
    const PlayerSeasonStats& replay = Line(ReplayStatSet, off, player);
    // Weights start at 1000 and are multiplied by each circumstance, so only their proportions
    // matter until the fixed amounts at the end.
    double w = 1000;
    const CodeText label{OffenseLabel(p)};
    if (label == "TE") w *= 0.9;
    if (label == "WR") w *= 0.85;
    if (label == "QB") w = g.BackfieldSet == 17 || directSnap ? 500 : 0;
    const double realPerGame = real.Receptions / (real.Games + 0.01) *
                               (LeagueRules.AlternateReality == 1 && ValidRosterSlot(player)
                                    ? League.AlternateRealityRatings[off][player].ReceivingAveragePercent / 100.0
                                    : 1.0);
    const double replayPerGame = replay.Receptions / (replay.Games + 0.01);
    if (label == "RB") {
      w *= 1.5;
      const double perCatch = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
      if (6 + 3 * Rnd() > perCatch) w *= 1.5;
      if (replayPerGame < realPerGame * (1 + 0.2 * Rnd())) w *= 1.5;
      if (!firstIsWideBack) w *= 1.5;
    }
    // Targets with hardly any real catches are marked down: none always fails this roll, 7 fails
    // one time in seven, and 8 or more never does.
    if (RR(7) >= real.Receptions) w *= 0.3;
    const int cover = ValidRosterSlot(player) ? g.CoveringDefender[player] : 0;
    if (cover == 0 || (ValidRosterSlot(cover) && g.BlitzFlags[cover] == 1)) w *= 3;
    // Pulls the replay towards real usage: a player catching more per game than he really did
    // loses weight, and one behind gains it. Both rates must be above zero for the ratio to mean
    // anything.
    if (realPerGame > 0 && replayPerGame > 0) {
      const double ratio = replayPerGame / realPerGame;
      if (ratio >= 1 + 0.3 * Rnd()) w *= 0.5;
      else if (ratio <= 1 - 0.3 * Rnd()) w *= 1.5;
    }
    for (int d = 1; d <= 5; ++d)
      if (player != 0 && g.DoubledReceivers[d] == player) {
        w *= 0.3;
        break;
      }
    for (int i = 1; i <= 4; ++i)
      if (player != 0 && g.ExtraPassBlockerOn[off][i] != 0 && g.ExtraPassBlockerPlayer[off][i] == player) {
        w *= g.BlitzerCount == 0 ? 0.3 : 0.1;
        break;
      }
    // Leaves even a position weighted 0 so far, such as a quarterback in an ordinary set, a sliver
    // of a chance. The exclusions that must hold come after it for that reason.
    w += 1;
    if (player == first) w = 0;
    if (g.ComboPassOn == 1 && p <= 5 && g.ComboPassRoutes[p] > 1) w = 0;
    // An empty position cannot catch the ball.
    if (player == 0) w = 0;
    weight[p] = w;
  }
  if (g.BackfieldSet == 17 && OffenseSlotPlayer(1) != 0 && OffenseSlotPlayer(1) != first) weight[1] = 1;
  if (directSnap) weight[6] = 0;

  std::array<double, 7> total{};
  for (int p = 1; p <= 6; ++p) total[p] = total[p - 1] + weight[p];
  int chosen;
  if (total[6] <= 0) {
    chosen = OffenseSlotPlayer(1) == first ? 2 : 1;
  } else {
    // The roll's range is a 16-bit number.
    if (total[5] > 20000)
      for (int p = 1; p <= 5; ++p) total[p] = total[p] * 20000 / total[5];
    // The roll covers positions 1 to 5 only, so position 6 is reached just when those five weigh
    // nothing. The rescaling above changes total[5] last, which keeps the divisor the same for the
    // others.
    const int r = RR(std::max(1, static_cast<int>(total[5])));
    chosen = 6;
    for (int p = 1; p <= 5; ++p)
      if (total[p] >= r) {
        chosen = p;
        break;
      }
  }
  int receiver = OffenseSlotPlayer(chosen);
  if (receiver == passer) receiver = OffenseSlotPlayer(5);
  if (receiver == passer) receiver = OffenseSlotPlayer(4);
  // Nobody at the chosen position: the first other filled position, else the first target.
  for (int p = 1; p <= 5 && receiver == 0; ++p) {
    const int player = OffenseSlotPlayer(p);
    if (player != first && player != passer) receiver = player;
  }
  if (receiver == 0) receiver = first;
  g.SecondaryReceiver = receiver;
  g.BallCarrier = receiver;
  g.OffensePlayCall = "SECONDARY";
  BoxTextLine& entry = CurrentPlayLogEntry();
  entry.OffenseCall = Trim(entry.OffenseCall) + "/sec";
  // Very rarely the ball goes to lineup position 6 to 11 instead. The carrier's name is filled in
  // afterwards so that it matches this late change.
  if (RR(1500) == 1) {
    g.OffensePlayCall = "ODDPASS";
    g.BallCarrier = OffenseSlotPlayer(RR(6) + 5);
  }
  g.BallCarrierName = ValidRosterSlot(g.BallCarrier) ? RTrim(League.PlayerLastNames[off][g.BallCarrier]) : "";

  const PlayerSeasonStats& p = RealLine(off, passer);
  // The second throw comes later, so the sack rate counts four times: 30 sacks in 500 attempts
  // give 24, and one extra blocker with four blitzers makes 24 - 3 + 12 = 33 percent.
  int s = static_cast<int>(RoundEven(4 * p.TimesSacked / (p.PassAttempts + 0.1) * 100));
  s = std::clamp(s - 3 * ExtraBlockers() + 3 * Blitzers(), 10, 60);
  if (RR(100) <= s) Pressure(true);
}

}  // namespace gv
