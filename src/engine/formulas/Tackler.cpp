/*
 * Decides who makes the tackle on a play, and who assists and pursues. FindTackler gathers the
 * play's facts into a TacklePlay, then takes the first source that answers: the manual pick, the
 * target's covering defender, or a draw. Scrimmage plays draw by weight over the defensive slots,
 * while kicks try roster candidates until one passes the filters. Only the draw goes on to choose
 * an assisting tackler and pursuers, and a quarterback spy may change the outcome last. Choices
 * that affect the game use RandomRoll and the pursuers use PresentationRoll, so the two kinds of
 * dice must not be mixed.
 */
#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/formulas/ChooserCommon.h"
#include "engine/formulas/CreditedPlayers.h"
#include "platform/Numbers.h"

namespace gv {

using namespace choose;

// Returns a slot from 1 to 11, or 0 when none is drawn, so callers must handle 0. Weights 10, 0
// and 30 give running totals 10, 10 and 40: a roll of 9 takes slot 1 and a roll of 10 takes slot
// 3. A slot with no weight adds nothing to the total and cannot be picked. Negative weights count
// as 0.
int DrawSlotByRunningTotals(const OneBased<double, 11>& weights, long long cap) {
  OneBased<double, 11> running;
  double total = 0;
  for (int k = 1; k <= 11; ++k) {
    total += std::max(0.0, weights[k]);
    running[k] = total;
  }
  if (cap > 0 && total > static_cast<double>(cap)) {
    // The running totals are scaled, not the weights, so they stay in rising order. The total is
    // then read back from the last one to match the rounded values.
    for (int k = 1; k <= 11; ++k) running[k] = static_cast<double>(RoundEven(cap / total * running[k]));
    total = running[11];
  }
  const long long whole = Int(total);
  // A total below 1 leaves nothing to roll for.
  if (whole < 1) return 0;
  const int r = RandomRoll(static_cast<int32_t>(std::min<long long>(whole, INT32_MAX)));
  for (int k = 1; k <= 11; ++k)
    if (running[k] > r) return k;
  return 0;
}

namespace {

constexpr int RoundLimit = 1000;
// Marks the four pursuers of a kick. It is not a player, so readers of the pursuit fields must
// test for it.
constexpr int NoPursuer = 999;

struct TacklePlay {
  int side = 0;   // the tackling side
  int table = 0;  // the defence's formation-table entry
  int gain = 0;
  bool run = false, pass = false, completed = false, kick = false;
};

// Returns a reference, so the loops can both read and set the field. Any index other than 1 to 3
// gives the fourth.
int32_t& Pursuer(int i) {
  switch (i) {
    case 1: return Game.PursuitDefender1;
    case 2: return Game.PursuitDefender2;
    case 3: return Game.PursuitDefender3;
    default: return Game.PursuitDefender4;
  }
}

// Gives 0 when the player is not on the field. The early return for 0 matters, because an empty
// slot also reads as 0 and would match.
int SlotOfDefender(int p) {
  if (p == 0) return 0;
  int found = 0;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (snap::DefenseSlotPlayer(k) == p) found = k;
  return found;
}

// The target's covering defender takes a completed pass he was beaten on only by a little.
bool CoveringDefenderTackles(const TacklePlay& t, const std::string& call, int& tackler) {
  // A true result means the question is settled, even if tackler is 0 because the covering man is
  // not in the lineup; no weighted draw follows. With a pass depth of 10 and a roll of 2, a
  // completion of up to 15 yards goes to him, except for a rare refusal when the gain clearly beat
  // the depth.
  const int cover = TargetCover();
  bool caseA = false;
  if (Game.PassResult == "C" && Game.PlayCategory == 2 && cover != 0 &&
      t.gain <= Game.PassDepth + 3 + RandomRoll(5)) {
    const bool longGain = RandomRoll(100) > 95 && t.gain > Game.PassDepth + RandomRoll(3);
    caseA = !longGain;
  }
  bool caseB = false;
  // Tried only when the first case failed, so its roll is not always taken.
  if (!caseA) caseB = RandomRoll(100) <= 97 && t.pass && SameCode(call, "BOMB") && t.gain < Game.PassDepth + 10;
  if (!caseA && !caseB) return false;
  tackler = SlotOfDefender(cover) != 0 ? cover : 0;
  return true;
}

// The defensive slot labels the tackle weights tell apart, read once a slot.
enum class Label { DE, DT, DL, OLB, ILB, LB, DELB, CB, S, DB, Other };

Label LabelOf(std::string_view text) {
  static constexpr std::pair<std::string_view, Label> codes[] = {
      {"DE", Label::DE},   {"DT", Label::DT},   {"DL", Label::DL},     {"OLB", Label::OLB},
      {"ILB", Label::ILB}, {"LB", Label::LB},   {"DE-LB", Label::DELB}, {"CB", Label::CB},
      {"S", Label::S},     {"DB", Label::DB}};
  for (const auto& [code, label] : codes)
    if (SameCode(text, code)) return label;
  // An unknown label belongs to none of the three groups and is weighed by the final else
  // branches, as a DB is.
  return Label::Other;
}
bool IsFront(Label l) { return l == Label::DE || l == Label::DT || l == Label::DL; }
bool IsBacker(Label l) { return l == Label::OLB || l == Label::ILB || l == Label::LB || l == Label::DELB; }
bool IsBack(Label l) { return l == Label::CB || l == Label::S || l == Label::DB; }

// What the weights of one scrimmage tackle read of the play, the same for all eleven slots:
// read once, where each slot's weight asked them again (texts compared at every slot).
struct ScrimmageFacts {
  // FindTackler's caller need not set these; ScrimmageTackler fills them once for each play.
  bool fumble = false;     // the play has a fumble
  bool right = false;      // a run to the right
  bool wide = false;       // a sweep or pitch
  bool tackles4 = false;   // slot 4 of the defence is a tackle
  bool man = false;        // man coverage
  bool outRoute = false;   // an out route
  int cover = 0;           // the target's covering defender
};

// Starts from a base for the slot's group and multiplies it step by step, rounding only at the
// end. Once a step sets the weight to 0 it stays 0, since everything after it multiplies. An
// overall defense of 6 is neutral, and 9 gives a factor of 1.21.
double ScrimmageWeight(const TacklePlay& t, const ScrimmageFacts& f, int k, int p) {
  const int def = Game.DefenseSide;
  const Label label = LabelOf(DefenseLabel(t.table, k));
  const PlayerSeasonStats& real = RealOf(def, p);
  const PlayerSeasonStats& replay = ReplayOf(def, p);
  const int linemen = Linemen(t.table), linebackers = Linebackers(t.table), backs = Backs(t.table);
  const bool front = IsFront(label), backer = IsBacker(label);
  double w;
  // 1. Base by the slot's group.
  if (front) {
    // The base depends on how many men share the group: four linemen give about 66 each, three
    // linebackers about 92, and with four backs a cornerback gets 37 and a safety 75.
    w = linemen * 58 / 3.5;
    if (t.run) w *= 0.9;
  } else if (backer) {
    w = linebackers * 107 / 3.5;
  } else if (label == Label::CB) {
    w = backs * 37 * 0.25;
  } else if (label == Label::S) {
    w = backs * 75 * 0.25;
  } else {
    w = backs * 50 * 0.25;
  }
  // 2. A real-season tackler.
  if (real.Tackles >= RandomRoll(5)) {
    // Widens the gap between the groups: a good tackler up front gains, while one in the secondary
    // is cut. Five or more real tackles always pass the test.
    if (front) w *= 1.6;
    else if (backer) w *= 1.2;
    else if (label == Label::CB) w *= 0.5;
    else if (label == Label::S) w *= 0.7;
    else w *= 0.4;
  }
  // 3. Long gains leave the front behind, short ones the backs.
  if (front) {
    // Both cuts can apply, so a lineman's weight on a long completion falls to a ten-thousandth.
    if (t.gain > 3 + RandomRoll(7)) w *= 0.01;
    if (t.completed) w *= 0.01;
  } else if (label == Label::OLB || label == Label::ILB || label == Label::LB) {
    if (t.gain > 10 + RandomRoll(20)) w *= 0.2;
  } else if (real.Stuffs < RandomRoll(3)) {
    // A DE-LB slot also comes here, because the test above names just three of the linebacker
    // labels. Both cuts may hit on a short gain, leaving 0.09 of the weight.
    if (t.gain < RandomRoll(5)) w *= 0.3;
    if (t.gain < RandomRoll(12)) w *= 0.3;
  }
  // 4.
  if (t.run) {
    if (label == Label::S) w *= 1.5;
    else if (label == Label::ILB) w *= 1.2;
    else if (label == Label::OLB) w *= 0.8;
    else if (label == Label::CB) w *= 0.7;
  }
  // 5. A blitzer is past the receiver.
  if (t.completed && Blitzing(p)) w = 0;
  // 6-7.
  w *= 1 + 0.07 * (RatingsOf(def, p).OverallDefense - 6);
  if (RealRate(real.Tackles, real.Games) > 5 + RandomRoll(5)) w *= 2;
  // 8. The free safety in run support.
  if (t.run && Game.RunSupportOn == 1 && k == Game.FreeSafetyFormationSlot && t.gain < 4 + RandomRoll(5)) w *= 3;
  // 9. Fumbles go to those who force them.
  if (f.fumble) {
    // A man who forced three or more always gets the first factor of 100, and ten or more bring
    // both, for 10000 in all. Without any he keeps a tenth.
    if (real.ForcedFumbles == 0) w *= 0.1;
    if (real.ForcedFumbles >= RandomRoll(3)) w *= 100;
    if (real.ForcedFumbles >= RandomRoll(10)) w *= 100;
  }
  // 10. Losses go to those who make stops behind the line.
  if (t.run && t.gain < 0) {
    // The rewards stack: a back with seven or more stuffs gets 2 * 10 * 10 = 200 times his weight,
    // a lineman with the same record 100 times.
    if (IsBack(label) && real.Stuffs >= RandomRoll(7)) w *= 2;
    if (real.Stuffs >= RandomRoll(2)) w *= 10;
    if (real.Stuffs >= RandomRoll(7)) w *= 10;
    if (real.Stuffs > 0 && replay.Stuffs > 0 && real.Tackles > 10 && replay.Tackles > 5) {
      const double a = static_cast<double>(replay.Stuffs) / replay.Tackles;
      const double b = static_cast<double>(real.Stuffs) / real.Tackles;
      if (a > 1.1 + 0.15 * Rnd() * b) w *= 0.5;
      else if (a < 0.75 + 0.15 * Rnd() * b) w *= 1.5;
    }
  }
  // 11. The target's own defender.
  if (t.pass) {
    // The factors build up for the target's defender: 2 at first, 5 in man coverage, 7.5 if the
    // gain is also short, and 15 if the route is an out as well.
    if (p == f.cover) {
      w *= 2;
      if (f.man) {
        w *= 2.5;
        if (t.gain < 5 + RandomRoll(20)) w *= 1.5;
        if (f.outRoute) w *= 2;
      }
    }
    // The check for 0 keeps a play without a ball carrier from matching an empty doubled-receiver
    // entry.
    if (k == 11 && Game.BallCarrier != 0 && Game.BallCarrier == Game.DoubledReceivers[1] &&
        t.gain > 10 + RandomRoll(15))
      w *= 3;
  }
  // 12. The side of the run.
  if (t.run) {
    // A run to the right favors slots 2, 7 and 8 and cuts 1, 6 and 9; any other direction counts
    // as left and does the reverse. Slots 5, 10 and 11 are left alone.
    const bool right = f.right;
    const bool wide = f.wide;
    const bool tackles4 = f.tackles4;
    switch (k) {
      case 1:
      case 6:
        if (right) {
          w *= 0.1;
          if (t.gain < 1) w *= 0.1;
        } else {
          w *= 5;
          if (wide) w *= 3;
        }
        break;
      case 2:
      case 7:
        if (right) {
          w *= 5;
          if (wide) w *= 2;
        } else {
          w *= 0.1;
          if (t.gain < 1) w *= 0.1;
        }
        break;
      case 3:
        // Slot 3 takes a side only when slot 4 is a tackle too. Otherwise slot 4 alone is
        // adjusted, more mildly.
        if (!tackles4) break;
        if (right) {
          w *= 0.2;
          if (t.gain <= 0) w *= 0.1 * 0.1;
        } else {
          w *= 4.5;
        }
        break;
      case 4:
        if (tackles4) {
          if (right) {
            w *= 4.5;
          } else {
            w *= 0.2;
            if (t.gain < 1) w *= 0.1;
          }
        } else if (right) {
          w *= 2.5;
          if (t.gain < 1) w *= 0.1;
        } else {
          w *= 1.5;
        }
        break;
      case 8: w *= right ? 5 : 0.1; break;
      case 9:
        w *= right ? 0.1 : 5;
        if (t.gain < 1) w *= 0.1;
        break;
      default: break;
    }
  }
  // 13.
  return static_cast<double>(RoundEven(std::min(w, 1000000.0)));
}

int ScrimmageTackler(const TacklePlay& t, const std::string& call) {
  // Nothing a weight reads of the play changes while the eleven are weighed (they only roll).
  ScrimmageFacts f;
  // Any result other than N counts as a fumble.
  f.fumble = Game.FumbleResult != "N";
  f.right = Game.RunDirection == "R";
  f.wide = SameCode(call, "SWEEP") || SameCode(call, "PITCH");
  f.tackles4 = In(DefenseLabel(t.table, 4), {"DT", "DL"});
  f.man = Game.CoverageType == "MAN";
  f.outRoute = SameCode(Game.PassRoute, "OUT");
  f.cover = TargetCover();
  OneBased<double, 11> weights;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = snap::DefenseSlotPlayer(k);
    weights[k] = p == 0 ? 0 : ScrimmageWeight(t, f, k, p);
  }
  // Large weights crowd out small ones under this cap. Beside a weight of 1000000, a weight of 10
  // adds about 0.3 to the scaled total and usually rounds away.
  const int k = DrawSlotByRunningTotals(weights, 32000);
  return k == 0 ? 0 : snap::DefenseSlotPlayer(k);
}

bool Injured(int side, int p) { return IdOf(side, p).CurrentInjury != 0; }

// A player who owes rest still counts as available if he was forced into the game.
bool Unavailable(int side, int p) {
  const PlayerIdentity& id = IdOf(side, p);
  const bool owesRest = League.RestPlaysLeft[side][p] > 0 && Game.RestingPlayerForcedIn[side][p] == 0;
  return owesRest || id.Active != 0 || League.ScheduledOffThisGame[side][p] == 1 || id.TeamNumber == 0 ||
         id.TeamNumber == 255;
}

// One heavy real-season figure is enough. Such players are kept off kick coverage in seasons after
// 1940.
bool BusyPlayer(int side, int p, const TeamRecord& team) {
  const PlayerSeasonStats& real = RealOf(side, p);
  (void)team;
  return real.Tackles > 75 || real.Interceptions > 4 || real.Sacks > 5 || real.RushAttempts > 75 ||
         real.Receptions > 75 || real.PassAttempts > 25;
}

// One candidate of a kick-coverage round: the tackler, or 0 when he is dropped.
int CoverageCandidate(const TacklePlay& t) {
  const int side = t.side;
  const TeamRecord& team = snap::Team(side);
  const int year = team.SeasonYear;
  // Starts from any of 100 roster slots, but in at least 8 rounds of 10 a gunner takes his place.
  // A result of 0 just means the caller tries another round.
  int cand = RandomRoll(100);
  const int gunner = League.SpecialTeamsGunners[side][RandomRoll(3)];
  if (RandomRoll(10) <= 8 || UsageOf(side, gunner).CoverageRating >= RandomRoll(3)) cand = gunner;
  if (!snap::ValidRosterSlot(cand)) return 0;
  if (Injured(side, cand) || UsageOf(side, cand).OnlyPlayInEmergencies != 0) return 0;
  const int snapper = League.LongSnapperPlayer[side];
  if (Game.PlayCategory == 3 && RandomRoll(2000) == 1) {
    cand = snapper;
    // The candidate has changed, so the slot and injury checks made above must be repeated for the
    // snapper.
    if (!snap::ValidRosterSlot(cand) || Injured(side, cand)) return 0;
  }
  if (Unavailable(side, cand)) return 0;
  // A gunner is accepted here and skips the position, lineup and workload filters below.
  if (cand == gunner) return cand;
  const PlayerIdentity& id = IdOf(side, cand);
  const std::string_view off = TrimView(id.OffensePosition), defCode = TrimView(id.DefensePosition);
  const std::string_view special = TrimView(id.SpecialTeamsPosition);
  if (SameCode(off, "QB") || In(special, {"K", "P", "K-P"})) return 0;
  if (Game.PlayCategory == 5) {
    // On this play category, offensive linemen are ruled out and defensive linemen get through
    // about one time in ten.
    if (In(off, {"OL", "C", "G", "T", "G-T", "C-G", "C-T"})) return 0;
    if (In(defCode, {"DE", "DT", "DL"}) && RandomRoll(10) <= 9) return 0;
  }
  if (cand != snapper && year > 1960) {
    for (int k = 1; k <= LineupSlotCount; ++k) {
      if (League.DefenseLineups[side][1][k] == cand && RandomRoll(5) < 4) return 0;
      if (League.OffenseLineups[side][1][k] == cand && RandomRoll(7) < 7) return 0;
      // Rolled again for each lineup slot, not once, so a player with an offensive position hardly
      // ever gets through in seasons after 1960.
      if (RandomRoll(5) < 5 && !off.empty()) return 0;
    }
  }
  if (year > 1940 && BusyPlayer(side, cand, team)) return 0;
  if (IdOf(side, cand).Active != 0 || League.ScheduledOffThisGame[side][cand] == 1) return 0;
  return cand;
}

// The last resort for a kick when no candidate passed in any round; 0 if all four slots are empty.
int FirstFilledFrontSlot(int side) {
  for (int k = 1; k <= 4; ++k) {
    const int p = snap::DefensePlayerAt(side, Game.DefenseFormation, k);
    if (p != 0) return p;
  }
  return 0;
}

int KickCoverageTackler(const TacklePlay& t) {
  const int year = snap::Team(t.side).SeasonYear;
  for (int round = 1; round <= RoundLimit; ++round) {
    int tackler = CoverageCandidate(t);
    // The rare lineman who beats everyone downfield.
    if (RandomRoll(10000) == 1) tackler = snap::DefensePlayerAt(t.side, Game.DefenseFormation, RandomRoll(4));
    if (year < 1951 && RandomRoll(1000) == 1)
      tackler = snap::DefensePlayerAt(t.side, Game.DefenseFormation, RandomRoll(4));
    if (tackler != 0) return tackler;
  }
  return FirstFilledFrontSlot(t.side);
}

// A tackler who sits this game, or plays only in emergencies, gives way to the last slot of
// the defensive lineup.
int ReplaceUnavailableTackler(int side, int tackler) {
  if (tackler == 0) return 0;
  if (League.ScheduledOffThisGame[side][tackler] == 1) {
    // Tries slot 11 of formation 1 first, then slot 11 of the formation in use if that man is off
    // as well.
    tackler = snap::DefensePlayerAt(side, 1, 11);
    if (tackler != 0 && League.ScheduledOffThisGame[side][tackler] == 1)
      tackler = snap::DefensePlayerAt(side, Game.DefenseFormation, 11);
  }
  // Tests the man chosen so far, who may already be a replacement. The result can be 0 when slot
  // 11 is empty.
  if (tackler != 0 && UsageOf(side, tackler).OnlyPlayInEmergencies != 0)
    tackler = snap::DefensePlayerAt(side, Game.DefenseFormation, 11);
  return tackler;
}

void DrawAssistingTackler(const TacklePlay& t) {
  if (t.kick) {
    Game.AssistTacklerSlot = 1;  // marks that no assisting tackler is drawn
    return;
  }
  const int def = Game.DefenseSide;
  // Must be cleared first, since the loop runs only while the field is 0.
  Game.AssistTacklerSlot = 0;
  for (int round = 1; Game.AssistTacklerSlot == 0; ++round) {
    if (round > RoundLimit) {
      // Gives up on the filters and takes one of slots 8 to 11.
      Game.AssistTacklerSlot = snap::DefenseSlotPlayer(7 + RandomRoll(4));
      break;
    }
    // Ordinary candidates come from slots 1 to 7.
    const int s = RandomRoll(7);
    int cand = snap::DefenseSlotPlayer(s);
    const std::string_view label = DefenseLabel(t.table, s);
    if (Front(label)) {
      if (t.completed && RandomRoll(10) <= 9) cand = 0;
    } else if (In(label, {"OLB", "ILB", "LB"})) {
      if (t.completed && t.gain > 15 + RandomRoll(7) && RandomRoll(10) <= 9) cand = 0;
    }
    if (cand != 0 && Blitzing(cand) && t.completed && RandomRoll(100) <= 99) cand = 0;
    if (cand != 0 && RandomRoll(2) == 1 && RatingsOf(def, cand).OverallDefense >= RandomRoll(10)) cand = 0;
    if (cand != 0) Game.AssistTacklerSlot = cand;
    // One round in twenty hands the assist to slots 8 to 11, replacing any candidate just
    // accepted. An empty slot puts the field back to 0 and the loop goes on.
    if (RandomRoll(20) == 1) Game.AssistTacklerSlot = snap::DefenseSlotPlayer(7 + RandomRoll(4));
  }
  Game.AssistTacklerName = Trim(LastName(def, Game.AssistTacklerSlot));
}

// For slots 1, 2, 3, 6 and 7 the favored side is the reverse of that in the tackle weights, so on
// a run to the right slots 1 and 6 rise here. Pursuit thus tends to come from across the field.
double PursuitSideFactor(int k, bool right, int gain, bool tackles4) {
  // Applied to the lowered factors alone: on a run for no gain, 0.1 becomes 0.01 while 2.5 stays
  // as it is.
  const double lowGain = gain < 1 ? 0.1 : 1;
  switch (k) {
    case 1:
    case 6: return right ? 2.5 : 0.1 * lowGain;
    case 2:
    case 7: return right ? 0.1 * lowGain : 2.5;
    case 3: return tackles4 ? (right ? 1.5 : 0.5 * lowGain) : 1;
    case 4:
      if (tackles4) return right ? 0.5 * lowGain : 1.5;
      return right ? 1.25 : 0.75 * lowGain;
    case 8: return right ? 1.75 : 0.25 * lowGain;
    case 9: return right ? 0.25 * lowGain : 1.75;
    default: return 1;
  }
}

// One round of the draw of pursuer i: the candidate, or 0 when he is dropped. Display only:
// every draw takes the display's dice.
int PursuerCandidate(const TacklePlay& t, int i, int tackler) {
  const int def = Game.DefenseSide;
  int s = PresentationRoll(11);
  // With four backs this is slot 8, so half the rounds for the third and fourth pursuers look
  // there.
  if (i >= 3 && PresentationRoll(2) == 1) s = 12 - Backs(t.table);
  // On a pass, a front slot is rolled again nine times in ten, this time among slots 4 to 11.
  if (t.pass && (Front(DefenseLabel(t.table, s)) || SameCode(DefenseLabel(t.table, s), "DE-LB")) &&
      PresentationRoll(10) <= 9)
    s = 3 + PresentationRoll(8);
  int cand = snap::DefenseSlotPlayer(s);
  double w = RatingsOf(def, cand).OverallDefense;
  if (w <= 3 && PresentationRoll(5) < 5) w = 1;
  // After a completion most rounds propose the target's covering man. If he is already the tackler
  // or an earlier pursuer, the checks below drop him and another round is needed.
  if (t.completed && (i == 1 ? PresentationRoll(10) < 10 : PresentationRoll(5) < 5)) cand = TargetCover();
  if (!snap::ValidRosterSlot(cand)) return 0;
  const PlayerIdentity& id = IdOf(def, cand);
  if (id.Active != 0 || League.ScheduledOffThisGame[def][cand] == 1 || id.TeamNumber == 0 || id.TeamNumber == 255)
    return 0;
  const PlayerSeasonStats& real = RealOf(def, cand);
  // For seasons after 1994, real tackles replace the rating: 80 tackles in 15 games give 160 / 16
  // = 10.
  if (snap::DefenseTeam().SeasonYear > 1994 && real.Tackles > 0)
    w = std::max(1.0, 2.0 * real.Tackles / (real.Games + 1));
  if (cand == tackler) return 0;
  if (PresentationRoll(3) == 1 &&
      PresentationRoll(static_cast<int32_t>(std::max<long long>(1, RoundEven(w)))) < PresentationRoll(1000))
    return 0;
  // The first pursuer is not put through these position and gain filters.
  if (i >= 2) {
    if (t.run) {
      const int p4 = snap::DefenseSlotPlayer(4);
      // Reads the player's own position, whereas the tackle weights go by the label of the slot.
      const bool tackles4 = In(TrimView(IdOf(def, p4).DefensePosition), {"DT", "DL"});
      w *= PursuitSideFactor(s, Game.RunDirection == "R", t.gain, tackles4);
    }
    const std::string_view code = TrimView(id.DefensePosition);
    if (In(code, {"DT", "DE", "DL"})) {
      if (t.gain > 3 + PresentationRoll(7)) return 0;
      if (t.completed && PresentationRoll(5) <= 4) return 0;
    } else if (Backer(code)) {
      if (t.gain > 10 + PresentationRoll(i == 4 ? 20 : 30)) return 0;
    } else {
      if (t.gain < PresentationRoll(3) && (i == 2 ? PresentationRoll(10) < 4 : PresentationRoll(3) < 3)) return 0;
      if (i >= 3 && t.run && t.gain < PresentationRoll(9) && PresentationRoll(3) < 3) return 0;
      if (PresentationRoll(3) <= 2) return 0;
    }
    if (t.gain < 0 && real.Stuffs < PresentationRoll(2) && PresentationRoll(i == 2 ? 10 : 5) < 4) return 0;
    if (t.completed && Blitzing(cand) && PresentationRoll(1000) <= 999) return 0;
  }
  if (cand == tackler) return 0;
  // Looks only at pursuers already drawn, so the four must be filled in order.
  for (int j = 1; j < i; ++j)
    if (Pursuer(j) == cand) return 0;
  // A weight of 10 is dropped in 15 rolls of 25; 25 or more always passes.
  if (w < PresentationRoll(25)) return 0;
  return cand;
}

void DrawPursuers(const TacklePlay& t, int tackler) {
  // The fields stay at the 0 that FindTackler gave them.
  if (Game.InstantGame == "Y") return;
  if (t.kick) {
    for (int i = 1; i <= 4; ++i) Pursuer(i) = NoPursuer;
    return;
  }
  for (int i = 1; i <= 4; ++i) {
    for (int round = 1; Pursuer(i) == 0; ++round) {
      if (round > RoundLimit) {
        // Like the assist's way out, this ignores the filters and may leave 0 if the slot is
        // empty.
        Pursuer(i) = snap::DefenseSlotPlayer(7 + PresentationRoll(4));
        break;
      }
      Pursuer(i) = PursuerCandidate(t, i, tackler);
    }
  }
}

// The quarterback spy on a quarterback run.
void ApplyQuarterbackSpy(const TacklePlay& t, int& tackler) {
  const int def = Game.DefenseSide;
  if (!(Game.PlayCategory == 1 && Game.BallCarrierSlot == QuarterbackLineupSlot)) return;
  const int spy = snap::ValidSide(def) ? Game.QbSpy[def] : 0;
  // Nothing to do if there is no spy or he already has the tackle. He must also be on the field,
  // which the slot lookup below checks.
  if (spy == 0 || spy == tackler) return;
  const int slot = SlotOfDefender(spy);
  if (slot == 0) return;
  // Half the time the spy takes the tackle. He is then removed from the pursuers, so that he does
  // not appear in both roles.
  if (RandomRoll(2) == 1) {
    tackler = spy;
    Game.TacklerName = Trim(LastName(def, spy));
    // Holds his lineup slot, not his player number.
    Game.VideoTacklerSlot = slot;
    for (int i = 1; i <= 4; ++i)
      if (Pursuer(i) == spy) Pursuer(i) = 0;
  } else if (slot != Game.VideoTacklerSlot && RandomRoll(2) == 1) {
    // In half of the remaining cases he becomes the first pursuer instead, pushing out the man
    // drawn there and clearing his own later entries.
    Game.PursuitDefender1 = spy;
    for (int i = 2; i <= 4; ++i)
      if (Pursuer(i) == spy) Pursuer(i) = 0;
  }
  (void)t;
}

}  // namespace

// Returns the tackler's player number, or 0 when there is none. Besides the return value it sets
// the tackler's name and the pursuit fields in Game.
int32_t FindTackler(const std::string& call) {
  TacklePlay t;
  // 1.
  const int def = Game.DefenseSide;
  League.CurrentTeamNumber = snap::ValidSide(def) ? League.SlotTeamNumber[def] : 0;
  t.table = DefenseTableIndex();
  t.gain = Game.YardsGained;
  t.run = Game.PlayCategory == 1;
  t.pass = Game.PlayCategory == 2;
  t.completed = t.pass && Game.PassResult == "C";
  t.kick = Game.PlayCategory >= 3;
  // In play category 3 the offense does the covering, so the tackler comes from its roster;
  // otherwise he comes from the defense.
  t.side = Game.PlayCategory == 3 ? Game.OffenseSide : def;
  int tackler = 0;
  // DrawPursuers fills only entries that are 0, so pursuers left from the last play would
  // otherwise stay.
  for (int i = 1; i <= 4; ++i) Pursuer(i) = 0;
  Game.TacklerName.clear();
  if (!snap::ValidSide(t.side)) return 0;

  // 2. The manual-entry panel's pick.
  if (const int pick = ManualEntryPick(); pick != 0) {
    // The pick skips the availability checks, the assist and the pursuers, but the spy step below
    // can still replace it.
    tackler = pick;
    Game.TacklerName = Trim(LastName(def, pick));
  } else if (!t.kick && CoveringDefenderTackles(t, call, tackler)) {
    // 3. The covering defender.
    Game.TacklerName = Trim(LastName(def, tackler));
  } else {
    // 4-5.
    tackler = t.kick ? KickCoverageTackler(t) : ScrimmageTackler(t, call);
    // 6.
    tackler = ReplaceUnavailableTackler(t.side, tackler);
    // Sets the count to 1 and does not add to it, so several tackles in a game count as one
    // appearance.
    if (tackler != 0) League.SlotPlayerStats[3][t.side][tackler].Games = 1;
    Game.TacklerName = Trim(LastName(t.side, tackler));
    // 7-8.
    DrawAssistingTackler(t);
    // Needs the final tackler, after any replacement, so that he is not drawn as his own pursuer.
    DrawPursuers(t, tackler);
  }
  // 9.
  ApplyQuarterbackSpy(t, tackler);
  // The spy step changes the tackler by reference, so the value must be returned after it.
  return tackler;
}

}  // namespace gv
