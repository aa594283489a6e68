// Who gets the ball when the computer chooses: the target of a pass and the runner of a
// run, each drawn by weights built from the player's real, replay and game statistics, his
// usage, fatigue, coverage and the situation, and the call fitted to the chosen player.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "coaching/ComputerOffense.h"
#include "coaching/OffenseCoachHelpers.h"
#include "league/EraTable.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueRules.h"
#include "league/SessionFlags.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

using namespace offense;

namespace {

// Retries allowed before the choosers stop drawing and settle on a fallback, so a lineup that
// keeps yielding an unusable player cannot loop forever.
constexpr int MaxChoiceAttempts = 20;
// Highest total handed to RandomRoll: the target draw scales its sums down to it, the runner draw
// caps its total at it.
constexpr Weight DrawCeiling = 32000;

// Returns the record's own string, so assigning to it rewrites the call, and a view taken of it
// holds only until the next assignment.
std::string& Call() { return Game.OffensePlayCall; }
std::string& Route() { return Game.PassRoute; }

// The entry of the formation on the field, for the labels and counts the choosers read.
void WorkOutFormationEntry() {
  const int entry = FormationEntryOf(Game.OffenseFormation);
  Game.FormationTableIndex = entry;
  Game.OffenseFormationTableIndex = entry;
}

// The slot label with a back or tight end split wide on this snap read as a receiver.
// `label` is the slot's own label, LabelView(s).
std::string_view WideReadOf(std::string_view label, int s, int p) {
  if (label == "RB" && s >= 1 && s <= 3 && Game.RbWideFlags[s] == 1 && Game.RbWidePlayers[s] == p) return "WR";
  if (label == "TE") {
    // Tight ends fill the slots after the backs and receivers: with two of each, slot 5 is tight
    // end 1. The recorded player must match as well as the flag, so a man who replaced him is not
    // read as split wide.
    const int i = s - (Backs() + Receivers());
    if (i >= 1 && i <= 3 && Game.TeWideFlags[i] == 1 && Game.TeWidePlayers[i] == p) return "WR";
  }
  return label;
}
std::string_view WideReadLabel(int s, int p) { return WideReadOf(LabelView(s), s, p); }

// The player throwing the pass: the named passer, else the quarterback.
int Passer() { return Game.PasserSlot != 0 ? Game.PasserSlot : SlotPlayer(QuarterbackLineupSlot); }

// The 1.0 keeps the divisor above 0 for a player without a touch and forces a fractional result: 4
// fumbles on 199 touches give 0.02.
double FumbleRate(const PlayerSeasonStats& s) {
  return s.Fumbles / (s.Receptions + s.RushAttempts + s.KickReturns + s.PuntReturns + 1.0);
}

// Halves a weight when the offence protects a late lead with a fumble-prone player.
Weight GuardLateLead(Weight w, int p) {
  if (Quarter() == 4 && Game.QuarterSecondsLeft < RandomRoll(360) + 360 && Opp() + RandomRoll(10) < Own())
    if (FumbleRate(RealOf(p)) > 0.05 * U()) w = Times(w, 0.5);
  return w;
}

// Three separate rolls, so the halvings pile up. Energy 95 or more is never cut; 88 is always
// halved once and sometimes twice; 80 or less always leaves an eighth of the weight.
Weight TiredHalvings(Weight w, int p) {
  const double meter = Energy(p);
  if (meter < RandomRoll(5) + 90) w = Times(w, 0.5);
  if (meter < RandomRoll(5) + 85) w = Times(w, 0.5);
  if (meter < RandomRoll(5) + 80) w = Times(w, 0.5);
  return w;
}

double AlternatePercent(int p, bool carries) {
  const AlternateRecord& a = League.AlternateRealityRatings[Side()][p];
  return (carries ? a.RushAttemptsPercent : a.ReceptionsPercent) / 100.0;
}

// ---- Pass target ----

Weight TargetWeight(int s, int p) {
  // Weighs player p in slot s. Real catches per game times 100 make the base, and nearly every
  // later rule multiplies it, so the effects compound. A result of 0 takes the slot out of the
  // draw.
  const PlayerSeasonStats& real = RealOf(p);
  const PlayerSeasonStats& replay = ReplayOf(p);
  const PlayerRatings& ratings = lineup::Ratings(Side(), p);
  const std::string_view stored = LabelView(s);
  const std::string_view label = WideReadOf(stored, s, p);
  // The call is read, not changed, while the target is weighed.
  const std::string_view call = Call();

  double r1 = ratings.ReceptionsPerGame;
  // Narrows the gap between main and minor receivers: 8 catches a game above the threshold become
  // 7.2, while 2 below it become 2.6.
  r1 *= r1 > 3 + 2 * U() ? 0.9 : 1.3;
  const double r2 = replay.Receptions / (replay.Games + 1.0);
  // A per-game figure of 0 can hide a player who did catch passes; his base count then gives him a
  // chance at a rate of 1.
  if (ratings.ReceptionsPerGame == 0 && ratings.ReceptionsBase > 0 && ratings.ReceptionsBase >= RandomRoll(20)) r1 = 1;
  if (r2 < r1 && r1 > 5 + 5 * U()) r1 *= 1.3;
  Formulas.RealReplayPerGame[1] = r1;
  Formulas.RealReplayPerGame[2] = r2;

  Weight w = Sat(RoundEven(r1 * 100));
  if (5 + 5 * U() > r1) {
    // The same test runs twice with fresh rolls, so a busy receiver may lose nothing, half or
    // three quarters. In the second quarter 5 catches are never cut and 10 always lose three
    // quarters.
    if (GameOf(p).Receptions >= Quarter() * 2.5 + RandomRoll(5)) w = Times(w, 0.5);
    if (GameOf(p).Receptions >= Quarter() * 2.5 + RandomRoll(5)) w = Times(w, 0.5);
  }
  if (r2 > r1 * (1 + 0.03 * U())) w = Times(w, 0.6);
  if (r2 > r1 * (1 + 0.15 * U())) w = Times(w, 0.6);
  // Scorers are favoured as the goal nears: from the 5 a roll of 5 or more in 20 doubles the
  // weight, while from beyond the 20 it is always cut to 0.85.
  if (real.ReceivingTouchdowns >= RandomRoll(10) + 4) w = RandomRoll(20) < ToGoal() ? Times(w, 0.85) : Sat(w * 2);
  w = GuardLateLead(w, p);
  if (r1 > U()) w = Sat(w + 5);
  // Steers the replayed season toward the real one. A real rate of 5 against a replayed 6 gives q
  // 1.2 and a factor of 0.3; a replayed 4.5 gives 0.9 and a factor of 1.7. Between 0.99 and 1.01
  // nothing changes. One replayed game or none never passes the roll.
  if (r1 > 0 && r2 > 0 && RandomRoll(3) < replay.Games && r1 > 1 + 2 * U()) {
    const double q = r2 / r1;
    if (q > 1.15) w = Times(w, 0.3);
    else if (q > 1.05) w = Times(w, 0.5);
    else if (q > 1.01) w = Times(w, 0.7);
    else if (q < 0.95) w = Times(w, 1.7);
    else if (q < 0.99) w = Times(w, 1.3);
    if (r1 > 2 + 2 * U()) {
      if (r1 > r2 + U()) w = Times(w, 1.5);
      if (r1 > 2 * r2 + U()) w = Times(w, 1.5);
      if (r2 > r1 + U()) w = Times(w, 0.7);
    }
  }
  if (ratings.OffenseFormationPositions[1] == 0 && ratings.OffenseFormationPositions[4] == 0) w = Times(w, 1.5);
  if (League.ReceiverUsageLevel[Side()][p] >= RandomRoll(3)) w = Times(w, 0.1);
  w = TiredHalvings(w, p);

  const int defender = Game.CoveringDefender[p];
  // No valid covering defender counts as a rating of 0, which raises a receiver's weight by the
  // most: 1 + 0.1 * 6.1 = 1.61 for a WR, against 0.81 when the defender is rated 8.
  const double d =
      defender >= 1 && defender <= RosterSize ? lineup::Ratings(OtherSide(), defender).PassDefense : 0;
  // Coverage goes by the slot's own label, so a back split wide is still compared as a back here;
  // the role rules further down use the wide reading instead.
  if (stored == "RB") w = Times(w, 1 + 0.1 * (3 - d));
  else if (stored == "WR") w = Times(w, 1 + 0.1 * (6.1 - d));
  else if (stored == "TE") w = Times(w, 1 + 0.1 * (5 - d));

  const int rating = ratings.ReceivingRating;
  if (Game.BlowoutFlag == "Y") {
    if (rating >= RandomRoll(5) + 5) w = Times(w, 0.25);
    if (RandomRoll(4) >= rating) w = Times(w, 1.5);
  }
  const int r = RandomRoll(4);
  if (Quarter() > 3 && std::abs(Margin()) >= RandomRoll(10) + 10 && r1 >= r + 2) w = Times(w, 0.25);
  if (r1 > 5 + 4 * U()) w = Sat(w * 2);
  if (std::abs(Margin()) < RandomRoll(7) + 7 && Quarter() > 2 && Down() > 2) {
    if (rating >= RandomRoll(5) + 5) w = Sat(w * 2);
    if (RandomRoll(4) >= rating) w = Times(w, 0.5);
  }
  if (p == Passer()) w = 0;
  if (w < 0) w = 0;
  // Comes after the zeroing above, so a man with real catches keeps at least a small weight to
  // enter the role and call rules.
  if (real.Receptions > 0) w = Sat(w + 1);
  w = Sat(RoundEven(static_cast<double>(w) + real.Receptions / 10.0));

  const int catches = real.Receptions;
  struct { int first, fourth; } slots{ratings.OffenseFormationPositions[1], ratings.OffenseFormationPositions[4]};
  const PlayerTraits& traits = lineup::Traits(Side(), p);
  if (label == "RB") {
    w = Times(w, 0.65);
    if (1 + U() > r1) w = Times(w, 0.7);
    if (r1 > 2 + 2 * U()) w = Times(w, 1.5);
    if (r1 > 3 + 3 * U()) w = Times(w, 1.5);
    if (RandomRoll(10) + 5 >= ToGoal()) w = Times(w, 0.8);
    // Both boosts can apply: a back with 60 catches passes either roll, and if he also caught
    // clearly more often than he ran, his weight grows ninefold.
    if (RandomRoll(15) + 15 < catches && catches > real.RushAttempts * (1 + U())) w = Sat(w * 3);
    if (RandomRoll(15) + 35 < catches && catches > real.RushAttempts * (1 + U())) w = Sat(w * 3);
    if (slots.first == 0 && traits.RbDepth() != 0 && traits.RbDepth() <= RandomRoll(2) + 6 && catches > 20) w = Sat(w * 3);
  } else if (label == "WR") {
    w = Times(w, 1.21);
    if (RandomRoll(10) + 5 >= ToGoal()) w = Times(w, 0.7);
    if (slots.first == 0 && (slots.fourth == 0 || RandomRoll(2) == 1) && traits.WrDepth() != 0 &&
        traits.WrDepth() < RandomRoll(4) + 3 && RandomRoll(15) + 10 < catches)
      w = Sat(w * 2);
  } else if (label == "TE") {
    w = Times(w, 1.25);
    // Tight ends gain near the goal where backs and wide receivers lose: from the 4 or closer
    // always, from beyond the 12 never.
    if (RandomRoll(9) + 3 >= ToGoal()) w = Times(w, 1.5);
    if (slots.first == 0 && traits.TeDepth() != 0 && traits.TeDepth() <= RandomRoll(2) + 7 && RandomRoll(15) + 10 < catches)
      w = Sat(w * 2);
  }

  // A player without a catch reads as 7.0 yards a catch, which avoids dividing by 0 and is too low
  // for the LONG and BOMB tests below.
  const double m = catches > 0 ? static_cast<double>(real.ReceivingYards) / catches : 7.0;
  const int longest = real.ReceivingLong;
  if (call == "SCREEN") {
    w = label == "RB" && r1 > 1 ? Sat(w * 10) : Times(w, 0.2);
  } else if (call == "SHORT") {
    if (m < 5 + U()) w = 0;
    if (label == "TE") w = Times(w, 1.1);
  } else if (call == "LONG") {
    if (m < 9 + U()) w = 0;
    if (m >= 10 + 4 * U()) w = Sat(w * 4);
    if (m >= 12 + 5 * U()) w = Sat(w * 4);
    if (longest < RandomRoll(15) + 15) w = Times(w, 0.5);
    if (longest < 20) w = 0;
    if (label == "RB") w = Times(w, 0.9);
    if (label == "WR") w = Sat(w * 2);
    if (label == "TE" && m > 11 + 4 * U()) w = Times(w, 1.3);
  } else if (call == "BOMB") {
    if (m < 10) w = 0;
    if (m >= 11 + 8 * U()) w = Sat(w * 5);
    if (m >= 14 + 10 * U()) w = Sat(w * 5);
    if (longest < RandomRoll(15) + 15) w = Times(w, 0.5);
    if (longest < 20) w = 0;
    if (longest < RandomRoll(10) + 30) w = Times(w, 0.5);
    if (longest < 35) w = 0;
    if (label == "RB") w = Times(w, 0.01);
    if (label == "WR") w = Sat(w * 4);
    if (label == "TE" && m > 11 + 3 * U()) w = Times(w, 1.3);
  } else {
    if (6 + U() > m) w = Times(w, 0.5);
    if (longest < RandomRoll(7) + 7) w = Times(w, 0.5);
    if (label == "RB") w = Times(w, 1.2);
  }
  // Added after the yardage and longest-catch tests, so a wide receiver they ruled out is still in
  // the draw on a deep call.
  if (label == "WR" && call == "BOMB") w = Sat(w + 5);
  if (label == "WR" && call == "LONG") w = Sat(w + 3);
  if (LeagueRules.AlternateReality == 1) w = Times(w, AlternatePercent(p, false));

  const int range = League.ReceiverRouteRange[Side()][p];
  // A range of 0 sets no limit. Otherwise 1 stops short of MEDIUM, 2 of LONG and 3 of BOMB. A
  // MEDIUM call to a man of range 1 keeps 0.3 of his weight with 9 yards to go, 0.1 with exactly
  // 10 and 0.01 with more.
  if (range != 0) {
    if (call == "MEDIUM" && range < 2) w = Times(w, ToGo() < 10 ? 0.3 : ToGo() == 10 ? 0.1 : 0.01);
    else if (call == "LONG" && range < 3) w = Times(w, 0.01);
    else if (call == "BOMB" && range < 4) w = Times(w, 0.01);
  }
  if (replay.Games >= RandomRoll(3) + 1 && r2 >= r1 * (1 + 0.2 * U())) w = Times(w, 0.5);
  // Repeated because the flat additions since the first test can lift the passer's weight above 0
  // again.
  if (p == Passer()) w = 0;
  return std::max<Weight>(w, 0);
}

// The target drawn from the weights of slots 1..5; 0 when every weight is 0.
int DrawTarget(const Weight (&weight)[7]) {
  // Running sums turn the weights into bands: 100, 0, 300, 0, 100 give 100, 100, 400, 400, 500, so
  // a roll of 250 falls to slot 3.
  Weight sum[6] = {0, 0, 0, 0, 0, 0};
  for (int s = 1; s <= 5; ++s) sum[s] = Sat(sum[s - 1] + weight[s]);
  const Weight total = sum[5];
  // Scaling the running sums, rather than cutting them off, keeps each slot's share: with a total
  // of 64,000 every sum is halved.
  if (total > DrawCeiling)
    for (int s = 1; s <= 5; ++s) sum[s] = RoundEven(static_cast<double>(DrawCeiling) / total * sum[s]);
  const int v = RandomRoll(static_cast<int32_t>(std::min(total, DrawCeiling)));
  // An empty band shares its sum with the slot before it, so the weight must be tested too; that
  // also gives 0 when no slot has weight, whatever was rolled.
  for (int s = 1; s <= 5; ++s)
    if (sum[s] >= v && weight[s] > 0) return s;
  return 0;
}

// The first filled slot of 1..5 from slot `from` on, wrapping round; 0 when all are empty.
int FilledSlotFrom(int from) {
  // Starting from 4 the slots are tried as 4, 5, 1, 2, 3.
  for (int k = 0; k < 5; ++k) {
    const int s = (from - 1 + k) % 5 + 1;
    if (SlotPlayer(s) != 0) return s;
  }
  return 0;
}

void FitRouteToTarget() {
  const int p = Game.BallCarrier;
  const PlayerSeasonStats& real = RealOf(p);
  // Here a man without a catch counts as 0 yards, so a deep call to him becomes a MEDIUM hitch.
  const double t = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
  if ((CallReads("LONG") || CallReads("BOMB")) && t < 10) {
    Call() = "MEDIUM";
    Route() = "HITCH";
  }
  // The target may have been replaced since the draw, so his slot is looked up again before his
  // label is read.
  for (int s = 1; s <= QuarterbackLineupSlot; ++s)
    if (SlotPlayer(s) == p) Game.BallCarrierSlot = s;
  const int slot = Game.BallCarrierSlot;
  const std::string_view label = slot >= 1 && slot <= 5 ? WideReadLabel(slot, p) : LabelView(slot);
  Lineup.PlayerOffensePosition = label;
  if (label == "RB") {
    if (CallReads("BOMB")) {
      Call() = "LONG";
      Route() = "HITCH";
    }
    if (CodeIsOneOf(Call(), {"SHORT", "MEDIUM", "LONG"}) && (RouteReads("SLANT") || RouteReads("CROSS"))) {
      // Later lines win: the hitch may become an out, then a flat, and rules earlier than 1933
      // turn the flat back into a hitch.
      Route() = "HITCH";
      if (RandomRoll(5) == 1) Route() = "OUT";
      if (RandomRoll(3) == 1 && CallReads("SHORT")) Route() = "FLAT";
      if (5 + 4 * U() > t && RandomRoll(2) == 1) Route() = "FLAT";
      if (RouteReads("FLAT") && LeagueRules.RulesYear < 1933) Route() = "HITCH";
    }
    const bool wide = slot >= 1 && slot <= 3 && Game.RbWideFlags[slot] == 1;
    if (!wide && RouteReads("FLY")) Route() = "OUT";
  } else if (RouteReads("FLAT")) {
    Route() = "HITCH";
  }
  // Comes last so that a screen keeps its own route whatever the rules above put there.
  if (CallReads("SCREEN")) Route() = "SCREEN";
}

// ---- Ball carrier ----

double QuarterbackCarryRate(int p, double r1, double r2) {
  const PlayerSeasonStats& real = RealOf(p);
  const PlayerSeasonStats& game = GameOf(p);
  // Under 31 passes the ratio of runs to passes means little, so a fixed 0.107 is used; this also
  // avoids dividing by 0.
  const double q = real.PassAttempts < 31 ? 0.107 : static_cast<double>(real.RushAttempts) / real.PassAttempts;
  // Each step failed leaves a twentieth of the rate, so two failures already leave 1/400 and a
  // quarterback who seldom ran is all but ruled out.
  for (double k : {3.0, 2.5, 2.0, 1.5, 1.0, 0.5})
    if (q < 0.107 * k * U()) r1 *= 0.05;
  if (q < 0.03 + 0.03 * U()) r1 *= 0.05;
  if (real.PassAttempts >= RandomRoll(50) + 30 && 0.03 + 0.03 * U() > static_cast<double>(real.TimesSacked) / real.PassAttempts)
    r1 *= 0.3;
  if (ToGo() < 1) r1 *= 1.2;
  const double y = real.RushYards / (real.RushAttempts + 0.1);
  const double a = EraValue(Era.EraAverageA, 1, real.SeasonYearOffset + 1850);
  double f;
  // Yards per carry are held against three falling shares of the era figure for his season, and
  // the cuts compound: a very poor runner keeps 0.5 * 0.3 * 0.1 = 0.015 of his rate, or 0.7 * 0.5
  // * 0.3 = 0.105 in college.
  if (!College()) {
    if (a * (0.8 + 0.2 * U()) > y) r1 *= 0.5;
    if (a * (0.7 + 0.2 * U()) > y) r1 *= 0.3;
    f = 0.1;
  } else {
    if (a * (0.8 + 0.2 * U()) > y) r1 *= 0.7;
    if (a * (0.7 + 0.2 * U()) > y) r1 *= 0.5;
    f = 0.3;
  }
  if (a * (0.6 + 0.2 * U()) > y) r1 *= f;
  // The rate is spread over four quarters: at 8 a game he may have 2 / 4 * 8 + 1 = 5 carries in
  // the second quarter before the sixth halves it.
  if (game.RushAttempts > Quarter() / 4.0 * r1 + 1) r1 *= 0.5;
  const double perCarry = real.RushYards / (real.RushAttempts + 1.0);
  const int backsOfNumber = Formations.OffenseFormationBacks[std::clamp(Game.OffenseFormation, 0, FormationTableCount)];
  if (!College()) {
    if (r1 > 5 + 5 * U()) r1 *= 0.7;
    if (r1 < 1.5 + 1.5 * U() && 2.5 + U() > perCarry && backsOfNumber > 0) r1 = 0;
    if (1 + 2 * U() > perCarry) r1 = 0;
    if (2 + U() > perCarry) r1 *= 0.03;
    r1 *= 0.95;
  } else {
    r1 *= 1.3;
    if (real.TimesSacked > (0.3 + 0.3 * U()) * real.RushAttempts) r1 *= 0.05;
    if (SeasonYear() <= 1999 && r2 > r1) r1 *= 0.6;
    if (real.PassAttempts > 20 && real.RushAttempts > 20 && real.SeasonYearOffset + 1850 < 2000 &&
        static_cast<double>(real.RushAttempts) / real.PassAttempts >= 0.4 + 0.6 * U())
      r1 *= 3;
  }
  return r1;
}

// `label` is LabelView(s), read once by the caller for both passes.
Weight RunnerWeight(int s, int p, std::string_view label) {
  const PlayerSeasonStats& real = RealOf(p);
  const PlayerSeasonStats& replay = ReplayOf(p);
  const PlayerSeasonStats& game = GameOf(p);
  const PlayerRatings& ratings = lineup::Ratings(Side(), p);
  const std::string_view pos = PositionView(p);
  // The call is read, not changed, while the runner is weighed.
  const std::string_view call = Call();

  double r1 = ratings.RushAttemptsPerGame;
  const double r2 = replay.RushAttempts / (replay.Games + 1.0);
  // The quarterback's plain rate is replaced before anything else uses it, so the base weight and
  // all the comparisons below work from the adjusted one.
  if (s == QuarterbackLineupSlot) r1 = QuarterbackCarryRate(p, r1, r2);
  if ((pos == "QB-RB" || pos == "QB-WR") && SeasonYear() > 2009) {
    if (2 + 3 * U() > r1 && r2 < r1) r1 += 3;
    if (s <= 5 && r1 > 3 + 3 * U() && r2 < r1) r1 = r1 * 1.3 + 3;
  }
  if (real.RushAttempts > 0 && ratings.RushAttemptsPerGame == 0 && ratings.RushAttemptsBase > 0 &&
      ratings.RushAttemptsBase >= RandomRoll(10) && real.RushAttempts >= replay.RushAttempts &&
      static_cast<double>(real.RushYards) / real.RushAttempts > 0)
    r1 = 1;
  Formulas.RealReplayPerGame[1] = r1;
  Formulas.RealReplayPerGame[2] = r2;

  Weight w = Sat(RoundEven(r1 * 100));
  if (game.RushAttempts > Quarter() / 4.0 * r1) w = Times(w, 0.5);
  if (game.RushAttempts > Quarter() / 4.0 * r1 * (1 + 0.3 * U())) w = Times(w, 0.5);
  // Ratios are compared only when both rates exceed 1 and a game has been replayed, so tiny
  // samples do not swing the weight. The stricter pair below adds to this one once enough games
  // are in.
  if (r1 > 1 && r2 > 1 && replay.Games != 0) {
    const double k = r2 / r1;
    if (k > 1 + 0.2 * U()) w = Times(w, 0.5);
    if (1 - 0.2 * U() > k) w = Times(w, 1.5);
    if (replay.Games >= RandomRoll(4) + 4) {
      if (k > 1 + 0.1 * U()) w = Times(w, 0.5);
      if (1 - 0.1 * U() > k) w = Times(w, 1.5);
    }
  }
  w = GuardLateLead(w, p);
  if (RandomRoll(Quarter() * 10) < game.RushAttempts) w = Times(w, 0.5);
  if (RandomRoll(15) + 25 < game.RushAttempts) w = Times(w, 0.5);
  if (RandomRoll(50) + 150 < game.RushYards) w = Times(w, 0.5);
  const int level = League.RunnerUsageLevel[Side()][p];
  // The cuts compound: level 1 leaves 0.2, level 2 leaves 0.04 and level 3 or more 0.008.
  if (level >= 1) w = Times(w, 0.2);
  if (level > 1) w = Times(w, 0.2);
  if (level > 2) w = Times(w, 0.2);
  // A man rated at one carry a game or less gets no second one.
  if (r1 <= 1 && game.RushAttempts > 0) w = 0;
  w = TiredHalvings(w, p);
  if (ratings.OffenseFormationPositions[1] == 0) w = Times(w, 1.5);
  const bool receiverSlot = label == "WR" || label == "TE";
  if (Game.BlowoutFlag == "Y") {
    if (r1 >= RandomRoll(4) + 2) w = Times(w, 0.5);
    if (r1 <= RandomRoll(3)) w = Times(w, 1.5);
    if (receiverSlot) w = 0;
  }
  const int r = RandomRoll(4);
  if (std::abs(Margin()) >= RandomRoll(10) + 10 && r1 >= r + 2) w = Times(w, 0.5);
  if (label == "RB" && pos == "RB" && r1 / 10 > w) w = RoundEven(r1 / 10);
  if (receiverSlot && Quarter() >= 4 && Leading()) w = 0;
  w = Sat(w * 10);

  if (receiverSlot) {
    if (Down() < 3 && ToGo() < 11 && Quarter() < 4 && real.RushAttempts > 0 && real.Games != 0 &&
        (replay.RushAttempts / (replay.Games + 1.0) <= real.RushAttempts / (real.Games + 1.0) || RandomRoll(10) == 1))
      w = Sat(w * 6);
    // A receiver who has already run this game is out, except that a QB-WR stays in on one of the
    // two rolls.
    if (game.RushAttempts > 0 && !(pos == "QB-WR" && RandomRoll(2) == 2)) w = 0;
    // The boost never revives a receiver an earlier rule ruled out (late with a lead, or
    // already run this game).
    if (pos == "RB-WR" && label != "RB" && w > 0 && real.RushAttempts >= RandomRoll(25))
      w = Sat(w * 10 + RandomRoll(real.RushAttempts));
    // Placed after the boosts so that a plan with no weight in this entry keeps receivers from
    // running whatever they gained above.
    if (PlaneAt(Plan().RunTypeWeights, 4) == 0) w = 0;
  }

  if (call == "DRAW") {
    if (label == "QB" && Down() == 3 && ToGo() >= RandomRoll(5) + 5) w = Times(w, 1.1);
    if (label != "RB" && label != "QB") w = 0;
  } else if (call == Game.InsideRunCall) {
    if (label == "QB" && ToGo() <= 3) w = Times(w, 1.1);
    if (receiverSlot) w = 0;
  } else if (CodeIsOneOf(call, {"TRICK-RUN", "REVERSE", "ENDAROUND", "STATUE"}) && call != Game.OutsideRunCall) {
    if (label == "RB" || label == "QB") w = Times(w, 0.01);
    if (receiverSlot) {
      w = Sat(w * 100);
      if (real.Receptions * 3 < real.RushAttempts && RandomRoll(60) + 30 < real.RushAttempts) w = Sat(w * 10);
    }
    const bool exhibitionUnderWay = lineup::InGame() && Session.GameType == "E";
    const double gameCarries = exhibitionUnderWay ? 0 : game.RushAttempts;
    // Holds receivers to their real rate on trick runs: 3 replayed carries in 2 games plus 1 today
    // give 4 / 3, which is over a rate of 1 and leaves a thousandth of the weight.
    if ((replay.RushAttempts + gameCarries) / (replay.Games + 1.0) > r1) w = Times(w, 0.001);
  }
  if (LeagueRules.AlternateReality == 1) w = Times(w, AlternatePercent(p, true));
  return std::max<Weight>(w, 0);
}

Weight SecondPass(std::string_view label, int p, Weight w) {
  const int carries = RealOf(p).RushAttempts;
  if (label == "RB") {
    if (RandomRoll(20) < carries) w = Sat(w + 1);
    if (carries > 50) w = Sat(w + 1);
    if (carries > 100) w = Sat(w + 1);
    // A back with real work behind him never sinks to nothing: 120 carries guarantee a weight of
    // at least 6, even if the first pass left 0.
    if (carries > 20 && w < 0.05 * carries) w = RoundEven(0.05 * carries);
  } else if (label == "QB") {
    if (RandomRoll(100) < carries) w = Sat(w + 1);
  }
  // Last, so no boost can bring in a player without a real carry.
  if (carries <= 0) w = 0;
  return w;
}

// Sets player and slot together; the label, style and swap steps that follow rely on the two
// agreeing.
void SetCarrier(int s) {
  Game.BallCarrier = SlotPlayer(s);
  Game.BallCarrierSlot = s;
}

// The slot that takes the ball where the quarterback would: his own, or, when the lineup
// leaves it empty, the first slot 1..5 whose player can take the ball (else the first filled
// one). Only a lineup with nobody in slots 1..6 leaves the quarterback's empty slot.
int QuarterbackCarrierSlot() {
  if (SlotPlayer(QuarterbackLineupSlot) != 0) return QuarterbackLineupSlot;
  for (int s = 1; s < QuarterbackLineupSlot; ++s)
    if (CanTakeBall(SlotPlayer(s))) return s;
  for (int s = 1; s < QuarterbackLineupSlot; ++s)
    if (SlotPlayer(s) != 0) return s;
  return QuarterbackLineupSlot;
}

// Gives the ball to that slot; returns the position he runs as ("QB" in the quarterback's slot).
std::string_view SetQuarterbackCarrier() {
  const int s = QuarterbackCarrierSlot();
  SetCarrier(s);
  return s == QuarterbackLineupSlot ? std::string_view("QB") : LabelView(s);
}

void SwapForShortYardage() {
  const int backs = Backs();
  if (!(Game.BallCarrierSlot <= backs && backs >= 2)) return;
  // Applies on third or fourth down with more than 2 yards to go, or on any down with less than 2;
  // with exactly 2 to go no swap is made.
  if (!((Down() > 2 && ToGo() > 2) || ToGo() < 2)) return;
  const PlayerSeasonStats& runner = RealOf(Game.BallCarrier);
  double best = runner.RushYards / (runner.RushAttempts + 0.1);
  int sy = lineup::Traits(Side(), Game.BallCarrier).ShortYardage;
  for (int b = 1; b <= std::min(backs, 5); ++b) {
    const int x = SlotPlayer(b);
    if (x == 0 || !CanTakeBall(x)) continue;
    const PlayerSeasonStats& real = RealOf(x);
    if (!(real.RushAttempts / (real.Games + 0.1) >= 3 || real.RushAttempts > 24)) continue;
    const double y = real.RushYards / (real.RushAttempts + 0.1);
    if (ToGo() > 1) {
      // A swap raises the mark, so each later back must beat the new carrier and not the one first
      // drawn.
      if (y > best + 0.4 + 0.4 * U()) {
        SetCarrier(b);
        best = y;
      }
    } else {
      const int xsy = lineup::Traits(Side(), x).ShortYardage;
      // Close to the marker the short-yardage trait decides: a back rated 5 replaces a 3 even at
      // 4.0 yards a carry against 4.2, but not if he is more than half a yard worse.
      if (xsy >= sy + 2 && y >= best - 0.5) {
        SetCarrier(b);
        sy = xsy;
        best = y;
      }
    }
  }
}

// One pass of the ball-carrier choice; false when the choice must start again.
bool ChooseCarrierOnce() {
  if (CallReads("QBSNEAK") || CallReads("PUSH")) {
    if (LeagueRules.AllowPushPlay != 1) Call() = "QBSNEAK";
    SetQuarterbackCarrier();
    return true;
  }
  // The players, labels and fitness of slots 1..6, read once: weighing the runners and
  // drawing one changes no lineup, formation, formation entry, injury or ejection.
  int player[7] = {0, 0, 0, 0, 0, 0, 0};
  std::string_view label[7];
  bool can[7] = {false, false, false, false, false, false, false};
  for (int s = 1; s <= QuarterbackLineupSlot; ++s) {
    player[s] = SlotPlayer(s);
    label[s] = LabelView(s);
    can[s] = CanTakeBall(player[s]);
  }
  Weight weight[7] = {0, 0, 0, 0, 0, 0, 0};
  for (int s = 1; s <= QuarterbackLineupSlot; ++s)
    if (can[s]) weight[s] = RunnerWeight(s, player[s], label[s]);
  for (int s = 1; s <= QuarterbackLineupSlot; ++s)
    if (can[s]) weight[s] = SecondPass(label[s], player[s], weight[s]);

  const int qb = player[QuarterbackLineupSlot];
  const int qbCarries = qb == 0 ? 0 : RealOf(qb).RushAttempts;
  // The carrier if the draw finds nobody: the man in slot 1 for certain with 3 or more real
  // carries, never with none; otherwise the quarterback's slot.
  int def = player[1] != 0 && !(RealOf(player[1]).RushAttempts < RandomRoll(3)) ? 1 : QuarterbackLineupSlot;
  if (player[1] == 0) def = QuarterbackLineupSlot;
  if (label[def] != "RB" && RandomRoll(30) + 30 < qbCarries && RandomRoll(10) == 1) def = QuarterbackLineupSlot;
  SetCarrier(def);

  Weight sum[7] = {0, 0, 0, 0, 0, 0, 0};
  for (int s = 1; s <= QuarterbackLineupSlot; ++s) sum[s] = Sat(sum[s - 1] + std::max<Weight>(weight[s], 0));
  if (sum[6] > DrawCeiling) sum[6] = DrawCeiling;
  const int v = RandomRoll(static_cast<int32_t>(sum[6]));
  for (int s = 1; s <= QuarterbackLineupSlot; ++s)
    if (sum[s] >= v && weight[s] > 0) {
      SetCarrier(s);
      break;
    }
  // No carrier, or one without a real carry, hands the ball to the quarterback's slot on a draw.
  if (Game.BallCarrier == 0 || RealOf(Game.BallCarrier).RushAttempts <= 0) {
    SetQuarterbackCarrier();
    Call() = "DRAW";
  }
  if (Game.BallCarrier == 0) {
    // Nobody in slots 1..6: no runner, and nothing about him to read.
    Game.BallCarrierSlot = 0;
    return true;
  }
  for (int s = 1; s <= QuarterbackLineupSlot; ++s)
    if (player[s] == Game.BallCarrier) Game.BallCarrierSlot = s;
  SwapForShortYardage();

  std::string_view carrierLabel = label[Game.BallCarrierSlot];
  Lineup.PlayerOffensePosition = carrierLabel;
  if (carrierLabel == "QB" && (ToGo() == 0 || (ToGo() == 1 && RandomRoll(4) == 1 && !College()))) Call() = "QBSNEAK";

  const int backsOfNumber = Formations.OffenseFormationBacks[std::clamp(Game.OffenseFormation, 0, FormationTableCount)];
  const char* const bootleg = backsOfNumber == 0 ? "SWEEP" : "BOOTLEG";
  if (carrierLabel == "QB") {
    // Eight rolls in ten give a sweep and one the bootleg, which is also a sweep without backs; a
    // roll of 1 leaves the call to the tests below.
    const int r = RandomRoll(10);
    if (r == 10) Call() = bootleg;
    else if (r >= 2) Call() = "SWEEP";
    if (CodeIsOneOf(Call(), {"PITCH", "STRETCH", "ENDAROUND", "REVERSE", "OFFTACKLE", "TRAP", "QUICK"})) {
      Call() = bootleg;
      if (College() && qbCarries >= RandomRoll(50) + 30 && RandomRoll(2) == 1) {
        // Entry 0 is only a filler for rolls that start at 1: one roll each for DIVE, TRAP and
        // OFFTACKLE, seven for SWEEP.
        static const char* Designed[11] = {"", "DIVE", "TRAP", "OFFTACKLE", "SWEEP", "SWEEP", "SWEEP", "SWEEP", "SWEEP", "SWEEP", "SWEEP"};
        Call() = Designed[RandomRoll(10)];
      }
    }
  } else if (carrierLabel == "RB") {
    if (CodeIsOneOf(Call(), {"ENDAROUND", "REVERSE", "BOOTLEG", "QBSNEAK"})) Call() = "SWEEP";
    if (Game.RbWideFlags[1] == 1 && Game.RbWidePlayers[1] == Game.BallCarrier) {
      if (RandomRoll(100) == 1 && (backsOfNumber < 2 || RandomRoll(100) == 100)) {
        Call() = "SWEEP";
        carrierLabel = SetQuarterbackCarrier();
        Lineup.PlayerOffensePosition = carrierLabel;
      } else {
        // A back split wide cannot take the handoff, so the caller draws again. Changes already
        // made to the call stay in place for the next attempt.
        return false;
      }
    }
  } else if (carrierLabel == "WR" || carrierLabel == "TE") {
    if (Call() == Game.InsideRunCall || Call() == Game.OutsideRunCall || CallReads("DRAW"))
      Call() = carrierLabel == "WR" && RandomRoll(3) == 1 ? "REVERSE" : "ENDAROUND";
  }

  const PlayerSeasonStats& real = RealOf(Game.BallCarrier);
  // The fewer carries a game, the more readily the call is bent to the runner's style; loads above
  // 20 count as 20.
  const double w = std::min(20.0, real.RushAttempts / (real.Games + 0.01));
  const std::string_view style = TrimView(lineup::Id(Side(), Game.BallCarrier).RushingStyle);
  const bool outsideCall = CodeIsOneOf(Call(), {"SWEEP", "PITCH", "QUICK"}) || Call() == Game.OutsideRunCall;
  if (!outsideCall) {
    if ((CallReads("DIVE") || CallReads("TRAP") || Call() == Game.InsideRunCall) && style == "O" && carrierLabel != "QB" &&
        25 * U() > w) {
      Call() = RandomRoll(3) == 1 ? "PITCH" : "SWEEP";
      Game.RunDirection = RandomRoll(2) == 1 ? "L" : "R";
    }
  } else if (style == "I" && 25 * U() > w) {
    Call() = "TRAP";
    // Each roll overrides the one before: DIVE comes out in 3 of 9 cases, OFFTACKLE in 2 and TRAP
    // in 4. Only the dive clears the direction.
    if (RandomRoll(3) == 1) Call() = "OFFTACKLE";
    if (RandomRoll(3) == 1) {
      Call() = "DIVE";
      Game.RunDirection.clear();
    }
  }
  if (CallReads("QBSNEAK")) SetQuarterbackCarrier();
  return true;
}

}  // namespace

int DrawPassTargetSlot(const std::array<long long, 6>& weights) {
  Weight w[7] = {0, 0, 0, 0, 0, 0, 0};
  // Brings outside values into the range the draw expects: negatives become 0 and anything above
  // MaxWeight is cut to it.
  for (int s = 1; s <= 5; ++s) w[s] = std::clamp<Weight>(weights[s], 0, MaxWeight);
  return DrawTarget(w);
}

void ChooseComputerPassTarget() {
  if (!SidesValid()) return;
  for (int attempt = 1;; ++attempt) {
    WorkOutFormationEntry();
    Game.BallCarrier = 0;
    Weight weight[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int s = 1; s <= 5; ++s) {
      if (Game.DirectSnapSlot > 0 && s == Game.DirectSnapSlot) continue;
      const int p = SlotPlayer(s);
      if (!CanTakeBall(p)) continue;
      weight[s] = TargetWeight(s, p);
    }
    if (Game.BackfieldSet == 17) weight[1] = 0;
    for (int s = 1; s <= 5; ++s)
      if (Game.ExtraPassBlockerOn[Side()][s] == 1) weight[s] = 0;

    int slot = DrawTarget(weight);
    if (slot == 0) slot = FilledSlotFrom(RandomRoll(5));
    if (slot != 0) {
      Game.BallCarrier = SlotPlayer(slot);
      Game.BallCarrierSlot = slot;
    }
    const int passer = Passer();
    // If the passer was picked, slot 5 takes his place, and slot 4 if slot 5 turns out to hold the
    // passer as well.
    if (Game.BallCarrier == passer && SlotPlayer(5) != 0) {
      Game.BallCarrier = SlotPlayer(5);
      Game.BallCarrierSlot = 5;
    }
    if (Game.BallCarrier == passer && SlotPlayer(4) != 0) {
      Game.BallCarrier = SlotPlayer(4);
      Game.BallCarrierSlot = 4;
    }
    if (attempt > MaxChoiceAttempts) {
      // The lineup keeps offering the passer: the first other man of slots 1..5 catches it.
      Game.BallCarrier = 0;
      for (int s = 1; s <= 5; ++s) {
        const int p = SlotPlayer(s);
        if (p != 0 && p != passer) {
          Game.BallCarrier = p;
          Game.BallCarrierSlot = s;
          break;
        }
      }
    }
    if (Game.BallCarrier == 0) return;
    FitRouteToTarget();
    // A man in the quarterback's slot is accepted as target only with a backfield set of 6 or
    // more, and the passer never. Another attempt weighs the players against the call as
    // FitRouteToTarget left it, so a BOMB may by then be a MEDIUM.
    const bool again = (Game.BallCarrier == SlotPlayer(QuarterbackLineupSlot) && Game.BackfieldSet < 6) ||
                       Game.BallCarrier == passer;
    if (!again || attempt > MaxChoiceAttempts) return;
  }
}

void ChooseComputerBallCarrier() {
  if (!SidesValid()) return;
  WorkOutFormationEntry();
  for (int attempt = 1; attempt <= MaxChoiceAttempts + 1; ++attempt)
    if (ChooseCarrierOnce()) return;
  // The split-wide back keeps being drawn: the quarterback sweeps instead.
  Call() = "SWEEP";
  Lineup.PlayerOffensePosition = SetQuarterbackCarrier();
}

}  // namespace gv
