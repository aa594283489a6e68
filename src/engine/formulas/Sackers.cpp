/*
 * Names the defender credited with a sack and the one or two pass rushers who pressure the passer.
 * For a sack, the lineup slots are weighed one by one, one slot is drawn, and the draw is repeated
 * while the man drawn is turned down for having too many sacks already. The rushers come from a
 * simpler loop that rolls slots until a blitzer or a lineman qualifies. Results are left in Game,
 * and both entry points leave it untouched when the defensive side is not valid.
 */
#include <algorithm>

#include "engine/formulas/ChooserCommon.h"
#include "engine/formulas/CreditedPlayers.h"
#include "league/LeagueRules.h"
#include "platform/Numbers.h"

namespace gv {

using namespace choose;

namespace {

// When this many draws are all turned down, the last man drawn gets the sack anyway.
constexpr int TurnDownLimit = 100;
constexpr int RoundLimit = 1000;

// Rounding after each step can wipe out a small weight for good: 4 * 0.1 rounds to 0, and later
// factors cannot bring it back.
double R(double w) { return static_cast<double>(RoundEven(w)); }

int PassRushOf(int side, int p) {
  if (LeagueRules.AlternateReality == 1 && ValidPlayer(side, p)) return League.AlternateRealityRatings[side][p].PassRush;
  return RatingsOf(side, p).PassRush;
}

// A blitzer sent far more often than his pass rush warrants: his share of the team's
// defensive plays this game, as a percentage, against a limit from his pass rush.
bool BlitzesTooOften(int side, int p) {
  // With a pass rush of 8 he needs at least 4 blitzes and the limit is 30 percent, so 5 blitzes in
  // 15 plays (33 percent) are too many. A base formation with four linebackers lifts the limit to
  // 57, and the same man passes.
  const PlayerTraits& traits = TraitsOf(side, p);
  const int blitzes = traits.Blitzes[1];
  const int rush = PassRushOf(side, p);
  if (blitzes < std::max(3.0, rush / 2.0)) return false;
  const int plays = traits.TeamDefensePlays[1];
  const double share = plays < 1 ? 0 : static_cast<double>(blitzes) / plays;
  double limit = std::clamp(3.0 * rush + 20, 20.0, 30.0);
  const int team = League.SlotTeamNumber[side];
  const int base = team >= 1 && team <= MaxTeamNumber + 1 ? League.GamePlans[team].BaseDefenseFormation : 0;
  if (base >= 1 && base <= FormationTableCount && Formations.DefenseFormationLinebackers[base] == 4) limit *= 1.9;
  return share * 100 > limit;
}

// The offensive blocker across from defensive slot k when nobody blitzes.
int BlockerAcross(int k, int linemen) {
  // 0 means nobody is across from him, and the blocker step of the weight is then skipped. Slot 4
  // has a blocker only when the line has more than three men.
  switch (k) {
    case 1: return snap::OffenseSlotPlayer(7);
    case 2: return snap::OffenseSlotPlayer(11);
    case 3: return snap::OffenseSlotPlayer(10);
    case 4: return linemen > 3 ? snap::OffenseSlotPlayer(8) : 0;
    default: return 0;
  }
}

// The steps must stay in order, since some add and others multiply, with rounding between. The
// tests also roll dice as they go, so moving one changes the rolls that later steps get.
double SackerWeight(int k, int p, int table) {
  const int def = Game.DefenseSide, off = Game.OffenseSide;
  const int linemen = Linemen(table), linebackers = Linebackers(table);
  const PlayerSeasonStats& real = RealOf(def, p);
  const PlayerSeasonStats& replay = ReplayOf(def, p);
  const PlayerSeasonStats& game = GameOf(def, p);
  const bool blitzing = Blitzing(p), linemanSlot = k <= linemen;
  // 1.
  double w = R(RealRate(real.Sacks, real.Games) * 80 + Rnd());
  if (real.Sacks > 0) w = R(w + 2 + 2 * Rnd());
  if (DefenseLabel(table, k) == "DE") w = R(w + 2 * Rnd());
  // 2.
  const uint8_t trend = TraitsOf(def, p).DurabilityTrend;
  if (trend == 'c') w = R(w * 1.3);
  else if (trend == 'e') w = R(w * 0.8);
  // 3.
  if (linemanSlot && !blitzing) {
    if (linemen > 3) w = R(w * 0.5);
    if (w > 3 + RandomRoll(5)) w = R(w * 0.6);
  }
  // 4. A blitzer comes free.
  if (blitzing) {
    // The added constants give even a blitzer with weight 0 a real chance: 0 becomes 55, then 180
    // behind a four-man line, then 290 if he plays in the front.
    w = R(w * 18 + 55);
    if (linemen > 3) w = R(w * 3 + 15);
    if (k <= linemen + linebackers) w = R(w * 1.5 + 20);
    if (real.SeasonYearOffset < 134) w = R(w * 3);
    if (BlitzesTooOften(def, p)) w = R(w * 0.2);
  }
  // 5.
  if (!blitzing && !linemanSlot) w = 0;
  // 6.
  const double meter = League.FatigueMeter[def][p];
  if (meter < 79.5) w = R(w * 0.5);
  // The second halving grows likelier as the meter falls. At 40 it needs a Rnd() above about 0.5.
  if (meter < 79.5 * Rnd()) w = R(w * 0.5);
  // 7. The blocker across from him.
  if (Game.BlitzerCount == 0) {
    const int blocker = BlockerAcross(k, linemen);
    if (blocker != 0) {
      const int pb = RatingsOf(off, blocker).PassBlocking;
      if (pb >= 6 + RandomRoll(4)) w = R(w * 0.7);
      if (pb <= 3 + RandomRoll(3)) w = R(w * 1.3);
    }
  }
  // 8. Sacks already made in this game.
  if (game.Sacks > 1) w = R(w * 0.1);
  // These cuts stack on the one before: with three sacks a weight of 600 falls to 60 and then to
  // 6.
  if (game.Sacks > 2) w = R(w * 0.1);
  if (game.Sacks > 3) w = R(w * 0.1);
  // 9. Balance the replay season against the real one.
  const double realRate = RealRate(real.Sacks, real.Games);
  // The 0.1 avoids a division by zero and makes early sacks weigh heavily: one sack now with no
  // replay games gives a rate of 10.
  const double replayRate = (replay.Sacks + game.Sacks) / (replay.Games + 0.1);
  const bool outOfBalance = real.Sacks < replay.Sacks || (real.Sacks >= 1 + RandomRoll(6) && w >= 10 + RandomRoll(20)) ||
                            (replay.Games >= RandomRoll(2) && realRate > 0 && replayRate > 0 &&
                             replayRate / realRate > 1 + Rnd());
  if (outOfBalance) {
    if (realRate > 0) {
      // Above 1 he is ahead of his real pace. At 1.2 the weight drops to a tenth if the first
      // Rnd() is at most about 0.67, and is halved otherwise. Below 1 it may rise by half.
      const double q = replayRate / realRate;
      if (q >= 1 + 0.3 * Rnd()) w = R(w * 0.1);
      else if (q >= 1 + 0.1 * Rnd()) w = R(w * 0.5);
      else if (q < 1 - 0.1 * Rnd()) w = R(w * 1.5);
    } else if (replayRate > 1 + 0.5 * Rnd()) {
      w = R(w * 0.3);
    }
  }
  // 10.
  if (Game.BlitzerCount > 0 && !blitzing) w = R(w * 0.65);
  return std::max(0.0, w);
}

int DrawSacker(int table) {
  OneBased<double, 11> weights;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = snap::DefenseSlotPlayer(k);
    weights[k] = p == 0 ? 0 : SackerWeight(k, p, table);
  }
  int k = DrawSlotByRunningTotals(weights, 30000);
  // The roll comes before the text test, so it is used up on every draw, tipped pass or not.
  const bool tipped = RandomRoll(3) == 1 && Game.TippedPass == "Y";
  const int linemen = Linemen(table);
  // Also the way out when the weights gave no slot. The lineman slot rolled may be empty, so the
  // result can still be 0.
  if ((tipped || k == 0) && linemen >= 1) k = RandomRoll(linemen);
  return k == 0 ? 0 : snap::DefenseSlotPlayer(k);
}

// Each of the three tests ends in a roll that lets about one man in ten through, so no record
// rules a player out completely.
bool TurnedDown(int p) {
  const int def = Game.DefenseSide;
  const PlayerSeasonStats& real = RealOf(def, p);
  const PlayerSeasonStats& replay = ReplayOf(def, p);
  const PlayerSeasonStats& game = GameOf(def, p);
  const double realRate = RealRate(real.Sacks, real.Games);
  const double replayRate = (replay.Sacks + game.Sacks) / (replay.Games + 0.1);
  if (Rnd() > realRate && game.Sacks > 0 && RandomRoll(10) <= 9) return true;
  if (real.Games >= RandomRoll(10) && real.Sacks >= RandomRoll(10) && replayRate > realRate && RandomRoll(10) <= 9)
    return true;
  if (replay.Sacks >= 1 + RandomRoll(2) && realRate < 1.5 + Rnd() && RandomRoll(10) <= 9) return true;
  return false;
}

// Real sacks scaled to 16 games: 8 sacks in 16 games give 8. The 0.01 covers a player with no
// games.
int SackFigure(int side, int p) {
  const PlayerSeasonStats& real = RealOf(side, p);
  return static_cast<int>(RoundEven(real.Sacks / (real.Games + 0.01) * 16));
}

int FirstFilledLinemanSlot(int linemen) {
  for (int k = 1; k <= linemen && k <= LineupSlotCount; ++k)
    if (snap::DefenseSlotPlayer(k) != 0) return snap::DefenseSlotPlayer(k);
  return 0;
}

}  // namespace

void FindSacker() {
  const int def = Game.DefenseSide;
  if (!snap::ValidSide(def)) return;
  // 1. The manual-entry panel's pick.
  if (const int pick = ManualEntryPick(); pick != 0) {
    // A manual pick sets just the slot and the name; the tackler, nickname and tipped-pass fields
    // keep their values.
    Game.SackerSlot = pick;
    Game.SackerName = Trim(LastName(def, pick));
    return;
  }
  // 2-5.
  const int table = DefenseTableIndex();
  int sacker = 0;
  for (int turn = 1; turn <= TurnDownLimit; ++turn) {
    sacker = DrawSacker(table);
    // A draw of 0 ends the loop at once and leaves the play without a sacker.
    if (sacker == 0 || !TurnedDown(sacker)) break;
  }
  Game.SackerSlot = sacker;
  // 6. Names.
  Game.TippedPassDefender = sacker;
  Game.SackerName = LastName(def, sacker);
  Game.TacklerName = Game.SackerName;
  Game.PlayerNicknameText = Game.SackerName;
  if (def == 2 && sacker != 0) {
    const std::string nick = Trim(League.PlayerNicknames[def][sacker]);
    // Only nicknames of 4 to 19 characters are used. One time in five the nickname also replaces
    // the sacker's name, while TacklerName keeps the last name.
    if (nick.size() > 3 && nick.size() < 20) {
      Game.PlayerNicknameText = nick;
      if (RandomRoll(5) == 1) Game.SackerName = nick;
    }
  }
  Game.TippedPassDefenderName = Game.SackerName;
}

void PickPassRushers() {
  const int def = Game.DefenseSide;
  if (!snap::ValidSide(def)) return;
  const int f = Game.DefenseFormation;
  // The cap of 10 keeps 11 - linemen at 1 or more for the roll below.
  const int linemen = std::clamp(f >= 1 && f <= FormationTableCount ? Formations.DefenseFormationLinemen[f] : 0, 0, 10);
  Game.HurrierSlot = 0;
  for (int round = 1; Game.HurrierSlot == 0; ++round) {
    if (round > RoundLimit) {
      Game.HurrierSlot = FirstFilledLinemanSlot(linemen);
      break;
    }
    int s = RandomRoll(11);
    // With a blitz on, 8 rounds in 10 look behind the line: four linemen give slots 5 to 11.
    if (Game.BlitzerCount > 0 && RandomRoll(10) < 9) s = linemen + RandomRoll(11 - linemen);
    const int p = snap::DefenseSlotPlayer(s);
    if (p == 0) continue;
    if (Blitzing(p)) Game.HurrierSlot = p;
    else if (s <= linemen && (RandomRoll(2) == 1 || SackFigure(def, p) >= RandomRoll(10))) Game.HurrierSlot = p;
  }
  Game.HurrierName = LastName(def, Game.HurrierSlot);
  // The second rusher is seen only in the play video: the display's dice.
  if (Game.InstantGame == "Y") return;
  Game.SecondRusherSlot = 0;
  for (int round = 1; Game.SecondRusherSlot == 0; ++round) {
    if (round > RoundLimit) {
      Game.SecondRusherSlot = FirstFilledLinemanSlot(linemen);
      break;
    }
    // Uses the display's dice, so showing the video does not shift the rolls that decide the game.
    const int s = PresentationRoll(11);
    const int p = snap::DefenseSlotPlayer(s);
    if (p == 0 || p == Game.HurrierSlot) continue;
    if (s <= linemen && (PresentationRoll(3) == 1 || SackFigure(def, p) >= PresentationRoll(10)))
      Game.SecondRusherSlot = p;
    else if (Blitzing(p))
      Game.SecondRusherSlot = p;
  }
}

}  // namespace gv
