// The computer defence's keyed runner, its double coverage and the clean-up that keeps at
// most one of the two.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "coaching/DefenseCoach.h"
#include "coaching/DefenseCoachHelpers.h"
#include "engine/formulas/RunFormula.h"
#include "engine/CoverageMatchups.h"

namespace gv {

using namespace dc;

namespace {

double U() { return Rnd(); }

// Rushing figures of one season line.
double PerGame(const PlayerSeasonStats& s) { return s.RushAttempts / (s.Games + 0.1); }
double PerCarry(const PlayerSeasonStats& s) { return s.RushYards / (s.RushAttempts + 0.1); }

// The tests that decide whether this snap keys on a runner at all.
bool KeyingWanted(const DefenseCoachEntry& e, int K) {
  const int down = Game.CurrentDown, togo = Game.YardsToGo, q = Game.GameQuarter;
  if (!((Game.BlowoutFlag != "Y" || RandomRoll(10) > 9) && e.EntryBacks < 6 &&
        (RandomRoll(10) > 7 || e.EntryBacks < 5)))
    return false;
  // Two dangerous runners usually keep the defence from keying on one.
  if (e.RunnerThreatCount >= RandomRoll(2) + 1 && RandomRoll(2) == 1) return false;
  if (K == 0) return false;
  if (!(togo < 11 || q > 3 || RandomRoll(3) != 1)) return false;
  if (!(togo < 10 || down < 3 || q > 3 || RandomRoll(3) != 1)) return false;
  if (e.OffensePlaysThisGame >= RandomRoll(7) + 7 && e.RunShareThisGame < 0.15 * U()) return false;
  if (e.OffensePlaysThisGame >= RandomRoll(7) + 17 && e.RunShareThisGame < 0.05 * U()) return false;
  if (!(K >= RandomRoll(4) && (down * togo < 20 || K >= RandomRoll(4)))) return false;
  // A shared backfield of two busy runners with a sound first back is hard to key on.
  const int o = Off(), a = OffensePlayer(1), b = OffensePlayer(2);
  const PlayerSeasonStats &aReal = Real(o, a), &aRep = Replay(o, a), &bRep = Replay(o, b);
  if (RandomRoll(2) == 1) {
    const bool busy = PerGame(aReal) > 3 + 7 * U() && PerGame(bRep) > 3 + 7 * U();
    if (busy && PerCarry(aReal) > 3 + 1.5 * U() && PerCarry(aRep) > 3 + 1.5 * U()) return false;
  }
  {
    const bool busy = PerGame(aReal) > 5 + 7 * U() && PerGame(bRep) > 5 + 7 * U();
    if (busy && PerCarry(aReal) > 3 + U() && PerCarry(aRep) > 3 + U()) return false;
  }
  return Game.DefensiveCall == "RUN" || Game.DefensiveCall == "KEY";
}

// A runner carrying most of this game's load is keyed without scoring. True when one was.
bool KeyHeavyUseRunner(const DefenseCoachEntry& e) {
  const int o = Off();
  const int l = OffenseRushesThisGame(e);
  if (!(l >= RandomRoll(7) + 5 && RandomRoll(10) < 6)) return false;
  int most = 0;
  for (int slot = 1; slot <= 6; ++slot) most = std::max<int>(most, ThisGame(o, OffensePlayer(slot)).RushAttempts);
  if (!(most >= Game.GameQuarter * (3 + 3 * U()) + RandomRoll(5))) return false;
  for (int slot = 1; slot <= 6; ++slot) {
    const int p = OffensePlayer(slot);
    if (!ValidSlot(p)) continue;
    if (slot == 1 && RandomRoll(2) == 1) continue;
    const int c = ThisGame(o, p).RushAttempts;
    if (!(c >= RandomRoll(9) + 3)) continue;
    if (!(c >= l * (0.75 + 0.2 * U()) || PerCarry(Real(o, p)) > 2.5 + U())) continue;
    if (!(c >= l * (0.75 + 0.2 * U()))) continue;
    Game.KeyedRunner = p;
    return true;
  }
  return false;
}

// Scores the runners of slots 1 to 6 and keys on the best.
void KeyBestScoredRunner() {
  const int o = Off();
  double best = 0;
  bool receiverMark = false;
  for (int slot = 1; slot <= 6; ++slot) {
    const int p = OffensePlayer(slot);
    if (!ValidSlot(p)) continue;
    const std::string_view label = OffenseLabelView(slot, Game.OffenseFormationTableIndex);
    const PlayerSeasonStats &real = Real(o, p), &rep = Replay(o, p);
    const double r1 = real.RushAttempts / (real.Games + 1.0);
    const double r2 = rep.RushAttempts / (rep.Games + 1.0);
    const double y = real.RushYards / (real.RushAttempts + 1.0);
    const double apg = PerGame(real);
    double V = y * apg;
    const double w = Workhorse(o, p);
    if (w >= 0.15 * U()) V += U() * w * 100;
    if (w >= 0.1 * U() && y > 4 + U()) V += U() * w * 100;
    if (RandomRoll(2) == 1 && 3 + U() > y) V *= U();
    if (RandomRoll(2) == 1 && 2 + 3 * U() > apg) V *= U();
    if (RandomRoll(2) == 1 && real.RushAttempts >= RandomRoll(30) + 30 && rep.RushAttempts >= RandomRoll(20) + 10) {
      // A runner used more in the replay than in his real season draws more attention.
      const double d = r2 - r1;
      if (d > 1.2 * U()) V *= 3;
      else if (d > 0.6 * U()) V *= 1.5;
      else if (d < -1.2 * U()) V *= 0.25;
      else if (d < -0.6 * U()) V *= 0.5;
    }
    if (label.rfind("RB", 0) == 0 && (slot > 1 || RandomRoll(2) == 1) && RandomRoll(4) == 1 && y > 3.5 + U() &&
        (apg > 2 + 3 * U() || RandomRoll(3) + 3 < ThisGame(o, p).RushAttempts)) {
      V *= 1 + 0.5 * U();
      if (RandomRoll(3) == 1) {
        Game.KeyedRunner = p;
        return;
      }
    }
    if (label == "QB") {
      if (RandomRoll(10) <= 7) V = 0;
      if (y < 1.5 * U()) V = 0;
      if (y < 2.5 * U()) V *= 0.1;
      if (2 * U() > y) V *= 0.1;
      if (2 + 2 * U() > apg) V *= 0.1;
    }
    if (label == "TE" || label == "WR") {
      if (!receiverMark && RandomRoll(10) == 1 && RandomRoll(200) + 120 < Game.QuarterSecondsLeft &&
          Game.YardsToGo < 11 && Game.YardsToGo >= RandomRoll(3) + 2 && r1 > 1.5 * U() && r1 > r2) {
        const double ypc = PerCarry(real);
        if (ypc > 4 + 5 * U() && (r1 > U() || ypc > 4 + 5 * U())) receiverMark = true;
      }
      V = receiverMark ? V + 1000 : 0;
    }
    if (V > best) {
      Game.KeyedRunner = p;
      best = V;
    }
  }
}

}  // namespace

void ChooseKeyedRunner(DefenseCoachEntry& e) {
  const int K = Level(DefenseGamePlan().KeyRunnersOption);
  if (!KeyingWanted(e, K)) return;
  Game.KeyedRunner = 0;
  if (!KeyHeavyUseRunner(e)) KeyBestScoredRunner();
  // A quarterback is keyed only when he really runs; a back split wide is not a runner.
  const int o = Off();
  if (Game.KeyedRunner != 0 && Game.KeyedRunner == OffensePlayer(6)) {
    const PlayerSeasonStats& real = Real(o, Game.KeyedRunner);
    if (2 + 2 * U() > real.RushAttempts / (real.Games + 1.0)) Game.KeyedRunner = 0;
  }
  if (Game.KeyedRunner != 0 && BackSplitWide(Game.KeyedRunner)) Game.KeyedRunner = 0;
}

namespace {

// The share of runs the defence expects from this offence, from its era and its own habit.
void SetExpectedRunShare() {
  const TeamRecord& team = snap::Team(Off());
  double v = EraRunShare(team.SeasonYear);
  if (team.TeamType != "D") v = (v + (snap::ValidSide(Off()) ? Game.TeamRunPercent[Off()] : 0)) / 2;
  Game.RunPlayPercent = std::clamp(v, 25.0, 70.0);
}

// How many receivers may be doubled this snap (0..2), from the backs free to help.
int HelpersForDoubles(int D2) {
  if (Game.DoubleCoverBacks == 0) return 0;
  const int year = DefenseYear();
  if (RandomRoll(3) == 1 && year <= RandomRoll(20) + 1965) return 0;
  int& n = Game.DoubleCoverBacks;
  n = std::min(n, 2);
  if (n == 2 && RandomRoll(10) <= 8) n = 1;
  if (n == 2 && RandomRoll(10) - 1 >= D2) n = 1;
  if (n == 2 && RandomRoll(20) + 1965 >= year) n = 1;
  return n;
}

// One scan of the receivers of slots 1 to 5; it may double several of them.
void ScanReceiversToDouble() {
  const int o = Off();
  for (int slot = 1; slot <= 5; ++slot) {
    const int p = OffensePlayer(slot);
    if (!ValidSlot(p)) continue;
    const PlayerSeasonStats& real = Real(o, p);
    const PlayerSeasonStats& game = ThisGame(o, p);
    const std::string_view label = OffenseLabelView(slot, Game.OffenseFormationTableIndex);
    double ypr = real.ReceivingYards / (real.Receptions + 0.01);
    const int R = Ratings(o, p).ReceivingRating;
    if (label == "RB" && BackSplitWide(p)) ypr *= 1.3;
    if (label == "TE" && EndSplitWide(p)) ypr *= 1.15;
    double V = R * (ypr - 6);
    const bool hot = game.ReceivingTargets > 3 &&
                     (game.Receptions >= 2 * Game.GameQuarter + RandomRoll(4) ||
                      (Game.GameQuarter == 1 && Game.QuarterSecondsLeft > 450));
    if (Game.CurrentDown > 2 && ypr < Game.YardsToGo * (0.9 + 0.3 * U())) V *= 0.3;
    if (hot && ypr >= Game.YardsToGo * (0.7 + 4 * U())) V *= 1 + 0.5 * U();
    if (RandomRoll(2) == 1 && R >= RandomRoll(10) + 1 && ypr > 10 + 10 * U()) V = V * 1.3 + 20 * U();
    if (RandomRoll(4) == 1) V *= 0.1 * U();
    if (Game.DoubledReceiverCount > 0 && V < 50 + 30 * U()) V = 0;
    if (R <= RandomRoll(2) + 2 && 6 + 3 * U() >= ypr) V = 0;
    if (Game.DoubledReceivers[slot] == 0 && V > 0 && V > 15 + 50 * U() && (ypr >= 9 + 6 * U() || R >= RandomRoll(8) + 2)) {
      Game.DoubledReceivers[slot] = p;
      ++Game.DoubledReceiverCount;
    }
  }
}

// One pass of the double-coverage choice.
void ChooseDoublesOnce(DefenseCoachEntry& e) {
  EraseDoubles();
  Game.DoubledReceiverCount = 0;
  if ((Game.BlowoutFlag == "Y" && RandomRoll(10) != 1) || Game.CoverageType != "MAN") return;
  const TeamGamePlan& plan = DefenseGamePlan();
  const int D = Level(plan.DoubleReceiverOption), D2 = Level(plan.DoubleTwoReceiversOption);
  const GameCode& call = Game.DefensiveCall;
  if (call == "RUN" || call == "GOALLINE" || call == "KEY" || D == 0) return;
  // Too many threats to double, or an offence that hardly passes.
  if ((RandomRoll(3) == 1 && D < RandomRoll(4)) || e.ReceiverThreatCount >= RandomRoll(2) + 2) return;
  if (e.ReceiverThreatCount == 0 && RandomRoll(3) == 1) return;
  if (e.OffensePlaysThisGame >= RandomRoll(7) + 7 && e.PassShareThisGame < 0.15 * U()) return;
  if (e.OffensePlaysThisGame >= RandomRoll(7) + 17 && e.PassShareThisGame < 0.05 * U()) return;
  SetExpectedRunShare();
  AssignCoverageMatchups();
  ClassifyDefenderPosition();
  Game.DoubledReceiverCount = 0;
  const int helpers = HelpersForDoubles(D2);
  for (int scan = 1; scan <= helpers && Game.DoubledReceiverCount < helpers; ++scan) ScanReceiversToDouble();
}

}  // namespace

void ChooseDoubledReceivers(DefenseCoachEntry& e) {
  // The choice is made again while it doubles more than two receivers; after ten tries the
  // two lowest doubled slots are kept.
  constexpr int kMostTries = 10;
  for (int attempt = 1; attempt <= kMostTries; ++attempt) {
    ChooseDoublesOnce(e);
    if (DoubledCount() <= 2) return;
  }
  int kept = 0;
  for (int k = 1; k <= 5; ++k) {
    if (Game.DoubledReceivers[k] == 0) continue;
    if (kept < 2) ++kept;
    else Game.DoubledReceivers[k] = 0;
  }
  Game.DoubledReceiverCount = kept;
}

void ClearKeysAndDoubles(DefenseCoachEntry& e) {
  const GameCode& call = Game.DefensiveCall;
  const int op = OffensePoints(), dp = DefensePoints(), q = Game.GameQuarter;
  const int down = Game.CurrentDown, togo = Game.YardsToGo;
  // By the call.
  if (call == "RUN" || call == "GOALLINE") EraseDoubles();
  if (call == "PASS" || call == "PREVENT") Game.KeyedRunner = 0;
  // No key on long yardage or with a big lead late.
  if (down > 2 && togo >= RandomRoll(3) + 3) Game.KeyedRunner = 0;
  if (togo > 10) Game.KeyedRunner = 0;
  if (op + 21 < dp && q >= 4) Game.KeyedRunner = 0;
  // No doubles far behind late, or with the game decided in the last minute.
  if (dp + 21 < op && q >= 4) EraseDoubles();
  if (dp + 8 < op && q == 4 && e.QuarterSecondsAtSnap < 120 && RandomRoll(2) == 1) EraseDoubles();
  if (std::abs(op - dp) > 8 && q == 4 && e.QuarterSecondsAtSnap < 60) EraseDoubles();
  // Keys and doubles together: one of them goes. DoubledReceiverCount keeps its count.
  if (DoubledCount() == 0 || Game.KeyedRunner == 0) return;
  bool keepKey = false;
  if (RandomRoll(2) == 1 && RandomRoll(3) >= togo) keepKey = true;
  else if (togo == 0) keepKey = true;
  else if (down == 1 && togo < 11 && RandomRoll(4) == 1) keepKey = true;
  else if (OffenseBacksOf(Game.OffenseFormationTableIndex) == 1 && RandomRoll(2) == 1) {
    const PlayerSeasonStats& real = Real(Off(), OffensePlayer(1));
    if (real.RushAttempts / (real.Games + 1.0) > RandomRoll(10) + 10 ||
        (real.RushYards / (real.RushAttempts + 1.0) > 3.5 + 2 * U() && RandomRoll(100) < real.RushAttempts))
      keepKey = true;
  }
  if (keepKey) EraseDoubles();
  else Game.KeyedRunner = 0;
}

}  // namespace gv
