#include <algorithm>

#include "engine/formulas/ChooserCommon.h"
#include "engine/StatCheckMarks.h"
#include "engine/formulas/CreditedPlayers.h"
#include "engine/formulas/FormulaState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

using namespace choose;

namespace {

constexpr int InterceptorRoundLimit = 9999;
constexpr int DeflectorRoundLimit = 100000;

bool LinebackerLabel(std::string_view label) { return In(label, {"OLB", "ILB", "LB"}); }
bool DeepCall(std::string_view call) { return call == "LONG" || call == "BOMB"; }
bool Exhibition() { return Session.GameType == "E"; }

const TeamGamePlan& DefensePlan() {
  static const TeamGamePlan none{};
  const int side = Game.DefenseSide;
  const int team = snap::ValidSide(side) ? League.SlotTeamNumber[side] : 0;
  return team >= 1 && team <= MaxTeamNumber + 1 ? League.GamePlans[team] : none;
}

int SlotOfDefender(int p) {
  int found = 0;
  for (int k = 1; k <= LineupSlotCount && p != 0; ++k)
    if (snap::DefenseSlotPlayer(k) == p) found = k;
  return found;
}

// Whether p covers a player of offensive slots 1..last.
int CoveredOffenseSlot(int p, int last) {
  for (int i = 1; i <= last; ++i) {
    const int o = snap::OffenseSlotPlayer(i);
    if (o != 0 && Game.CoveringDefender[o] == p) return i;
  }
  return 0;
}

// What every round of one interceptor draw reads the same: the call, the route, the coverage,
// the defence's plan and each slot's label. No round changes any of them (a round only draws
// and reads), so they are read once a draw.
struct InterceptorDraw {
  int def = 0, linemen = 0, cover = 0;
  bool draftTeam = false, exhibition = false, middleGuardDrops = false;
  bool deflectCall = false, screen = false, longCall = false, bomb = false;
  bool quickRoute = false, tipped = false, man = false, zone = false;
  struct Slot {
    const std::string* label = nullptr;
    bool front = false, backer = false, back = false, safetyOrDb = false;
  };
  Slot slots[LineupSlotCount + 1];

  explicit InterceptorDraw(int table) {
    def = Game.DefenseSide;
    linemen = Linemen(table);
    cover = TargetCover();
    draftTeam = snap::DefenseTeam().TeamType == "D";
    exhibition = Exhibition();
    middleGuardDrops = linemen == 5 && DefensePlan().MiddleGuard == 1 &&
                       (Game.DefensiveCall == "PASS" || Game.DefensiveCall == "PREVENT");
    const std::string& call = Game.OffensePlayCall;
    deflectCall = call == "DEFLECTL" || call == "DEFLECTQB";
    screen = call == "SCREEN";
    longCall = call == "LONG";
    bomb = call == "BOMB";
    quickRoute = Game.PassRoute == "FLAT" || Game.PassRoute == "OUT";
    tipped = Game.TippedPass == "Y";
    man = Game.CoverageType == "MAN";
    zone = Game.CoverageType == "ZONE";
    for (int k = 0; k <= LineupSlotCount; ++k) {
      const std::string& label = DefenseLabel(table, k);  // empty for place 0
      slots[k] = {&label, Front(label), LinebackerLabel(label), Back(label), label == "S" || label == "DB"};
    }
  }
};

// One round of the interceptor draw: the interceptor, or 0 when the round ends without one.
// `label` is left on the label of the slot drawn.
int InterceptorRound(const InterceptorDraw& draw, const std::string*& label) {
  const int def = draw.def;
  const int linemen = draw.linemen;
  const int s = RandomRoll(11);
  const int cand = snap::DefenseSlotPlayer(s);
  // A slot outside the lineup reads as the empty label of place 0.
  const InterceptorDraw::Slot& slot = draw.slots[s >= 1 && s <= LineupSlotCount ? s : 0];
  label = slot.label;
  if (cand == 0) return 0;
  const PlayerSeasonStats& real = RealOf(def, cand);
  const PlayerSeasonStats& replay = ReplayOf(def, cand);
  const PlayerSeasonStats& game = GameOf(def, cand);
  // 2. A player with no regular formation slot is a coverage specialist.
  double d = RealRate(real.Interceptions, real.Games) * 16;
  if (!draw.draftTeam) {
    if (RatingsOf(def, cand).DefenseFormationPositions[1] == 0) d *= 2;
    if (RatingsOf(def, cand).DefenseFormationPositions[4] == 0) d *= 1.5;
  }
  // 3.
  const bool front = slot.front, backer = slot.backer, back = slot.back;
  double e;
  if (front) {
    if (Game.PassDepth > 5 + RandomRoll(5)) return 0;
    e = d;
  } else if (slot.safetyOrDb) {
    e = 0.6 * d;
  } else if (backer) {
    e = 2.5 * d;
  } else {
    e = d;
  }
  if (real.SeasonYearOffset <= 85) {
    if (back) e = 5;
    else if (backer) e = 3;
  }
  // 4. Eligibility.
  if (Blitzing(cand)) return 0;
  if (cand == Game.QbSpy[def] && !(Game.PassDepth < 6 && RandomRoll(2) == 2)) return 0;
  if (draw.middleGuardDrops ? !(s == 3 || Game.PassAirYards < 11) : !(s > linemen || Game.PassAirYards < 11)) return 0;
  // 5. A deflection off the line.
  if (draw.deflectCall && (front || backer) && RandomRoll(2) == 1 && Game.PassAirYards < 20) return cand;
  // 6. The replay season against the real one.
  const double realRate = RealRate(real.Interceptions, real.Games);
  if (!draw.exhibition && real.Interceptions >= RandomRoll(4) && real.Games > 2 && replay.Games >= 1 + RandomRoll(2) &&
      realRate > 0) {
    const double q = RealRate(replay.Interceptions, replay.Games) / realRate;
    if (q >= 1 + 0.5 * Rnd()) e *= 0.7;
    else if (q <= 1 - 0.5 * Rnd()) e *= 1.3;
  }
  // 7-8.
  if (front) {
    if (Formulas.PassTargetDepth < 4 + RandomRoll(4)) e = 0;
    if (draw.screen) e += 2;
  }
  const int cover = draw.cover;
  if (draw.quickRoute && cand == cover) e *= 2;
  // 9.
  double t = e;
  if (draw.screen) {
    if (!front && !backer) t = 0.5 * e;
  } else if (draw.longCall) {
    if (slot.safetyOrDb) t = 1.5 * e + 1;
    else if (backer) t = e * Rnd() * 0.7;
  } else if (draw.bomb) {
    if (slot.safetyOrDb) t = 2 * e + 1;
    else if (backer) t = e * Rnd() * 0.3;
  }
  // 10. Few players intercept twice in a game.
  const int g = game.Interceptions;
  if (g > 0 && RandomRoll(10) <= 7) return 0;
  if (g > 0 && real.Interceptions <= 1 && RandomRoll(10) <= 7) return 0;
  if (g > 0 && t < 3 + RandomRoll(5) && RandomRoll(10) <= 7) return 0;
  if (g > 1 && t < 5 + RandomRoll(5) && RandomRoll(10) < 8) return 0;
  // 11.
  if (draw.tipped && Game.PassDepth > 10 && RandomRoll(100) <= 99 && back) return 0;
  if (!draw.exhibition) {
    const int made = replay.Interceptions + g;
    if (made >= real.Interceptions && RandomRoll(3) == 1) return 0;
    if (made >= real.Interceptions + RandomRoll(3) && RandomRoll(3) == 1) return 0;
    if (real.Interceptions == 0 && RandomRoll(3) == 1) return 0;
  }
  // 12. Selection.
  const bool man = draw.man, zone = draw.zone;
  if (man && cand == cover) {
    if (!(backer && RandomRoll(2) == 1 && Formulas.PassTargetDepth > 5 + RandomRoll(5))) {
      if (t >= 10 * Rnd()) return cand;
      if (RandomRoll(100) == 1 && t > 0) return cand;
    }
  }
  if (zone || (man && RandomRoll(4) == 1)) {
    if (front && RandomRoll(10) >= Game.PassDepth && t >= 10 * Rnd()) return cand;
    if (backer && 10 + RandomRoll(10) >= Game.PassDepth && t >= 10 * Rnd() && RandomRoll(10) < 3) return cand;
    if (back && 5 + RandomRoll(10) < Game.PassDepth && t >= 10 * Rnd()) return cand;
  }
  if (!backer || RandomRoll(10) > 5) {
    if (CoveredOffenseSlot(cand, 5) == 0 && (zone || (man && RandomRoll(2) == 1))) {
      if (10 + RandomRoll(5) < Game.PassDepth && t >= 10 * Rnd()) return cand;
      if (10 + RandomRoll(5) < Game.PassDepth && t >= 3 + 7 * Rnd()) return cand;
    }
  }
  return 0;
}

int DrawInterceptor(int table) {
  const InterceptorDraw draw(table);
  // Each round used to leave its slot's label as the position examined; only the last one's
  // stays, so it is written once the rounds end.
  const std::string* label = nullptr;
  int found = 0;
  for (int round = 1; round <= InterceptorRoundLimit && found == 0; ++round) found = InterceptorRound(draw, label);
  if (label != nullptr) Lineup.PlayerDefensePosition = *label;
  if (found != 0) return found;
  const int cover = TargetCover();
  return cover != 0 ? cover : snap::DefenseSlotPlayer(11);
}

}  // namespace

void FindInterceptor() {
  const int def = Game.DefenseSide;
  if (!snap::ValidSide(def)) return;
  if (const int pick = ManualEntryPick(); pick != 0) {
    Game.InterceptorSlot = pick;
    Game.InterceptorName = Trim(LastName(def, pick));
    return;
  }
  const int table = DefenseTableIndex();
  int p = DrawInterceptor(table);
  const int cover = TargetCover();
  // 3. Deep throws and quick routes are mostly the covering defender's.
  if (p != cover && !(Game.CoverageType != "MAN" && RandomRoll(2) == 2)) {
    bool again = Game.PassDepth > 17 + RandomRoll(10) && RandomRoll(2) == 1;
    if (!again && In(Game.PassRoute, {"FLAT", "OUT", "QUICK"}))
      again = RandomRoll(2) == 1 || (RandomRoll(2) == 1 && Game.PassAirYards > Game.PassDepth + RandomRoll(5));
    if (again) p = DrawInterceptor(table);
  }
  Game.InterceptorSlot = p;
  if (Game.CoverageType == "MAN") {
    ++Game.ManCoverInterceptions;
    StatCheckMarks.ManCoverInterceptionsAdvanced = true;
    if (p == cover && p != 0) {
      ++Game.CoverManInterceptions;
      StatCheckMarks.CoverManInterceptionsAdvanced = true;
    }
  }
}

void FindPassDeflector() {
  const int def = Game.DefenseSide;
  Game.DeflectorSlot = 0;
  Game.PassDefenderSlot = 0;
  if (!snap::ValidSide(def)) return;
  const int table = DefenseTableIndex();
  const int linemen = Linemen(table), linebackers = Linebackers(table);
  const std::string& call = Game.OffensePlayCall;
  bool haveData = false;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (RealOf(def, snap::DefenseSlotPlayer(k)).PassesDeflected > 0) haveData = true;
  const int cover = TargetCover();
  const int coverSlot = SlotOfDefender(cover);
  const double coverRate = RealRate(RealOf(def, cover).PassesDeflected, RealOf(def, cover).Games);
  const bool man = Game.CoverageType == "MAN", zone = Game.CoverageType == "ZONE";
  const bool coverRoute = In(Game.PassRoute, {"FLY", "HITCH", "OUT"});

  // 2. The covering defender first.
  bool skip = cover == 0 || coverSlot == 0 || Blitzing(cover);
  if (!skip && Game.InterceptorSlot == Game.DeflectorSlot && RandomRoll(10) < 10) skip = true;
  if (!skip) {
    const std::string& label = DefenseLabel(table, coverSlot);
    double p = man ? 75 : 45;
    if (SameCode(Game.PassRoute, "OUT") || SameCode(Game.PassRoute, "FLAT")) p += 25;
    if (SameCode(call, "SHORT")) p *= 1.3;
    else if (SameCode(call, "LONG")) p *= 0.7;
    else if (SameCode(call, "BOMB")) p *= 0.4;
    if (LinebackerLabel(label)) p *= 1.8;
    else if (Back(label) && coverSlot >= linemen + linebackers + 2) p *= 1.1;
    if (haveData && (Game.PassDepth > 15 * Rnd() || RandomRoll(2) == 1)) {
      double b;
      if (SameCode(label, "CB")) b = 0.8;
      else if (SameCode(label, "DB")) b = 0.6;
      else if (SameCode(label, "S")) b = 0.4;
      else if (LinebackerLabel(label)) {
        b = 0.8 / 3.5;
        p *= 1.4;
      } else {
        b = linemen == 5 && DefensePlan().MiddleGuard == 1 ? 0.8 / 3.5 : 0.4 / 3.5;
      }
      b *= 0.75;
      p *= std::clamp(coverRate / b, 0.3, 2.0);
    }
    if (p >= RandomRoll(100)) {
      Game.DeflectorSlot = cover;
      Game.PassDefenderSlot = coverSlot;
    }
  }

  // 3. Otherwise a draw by trials. The call and the eleven slots' labels are read once here:
  // no trial changes the call, the formation or its labels.
  const bool callShort = SameCode(call, "SHORT"), callMedium = SameCode(call, "MEDIUM"),
             callScreen = SameCode(call, "SCREEN");
  const bool callDeep = DeepCall(call);
  // The receiver each slot's defender covers (by the label of the receiver's slot) is read
  // once as well: no trial changes the coverage.
  enum class Covers { Nobody, WideReceiver, TightEnd, Other };
  struct SlotLabel {
    bool front, backer, back, safety, db, empty;
    Covers covers;
  };
  SlotLabel labels[LineupSlotCount + 1];
  const int ot = Game.OffenseFormationTableIndex;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const std::string& label = DefenseLabel(table, k);
    Covers covers = Covers::Nobody;
    if (const int d = snap::DefenseSlotPlayer(k); d != 0) {
      if (const int o = CoveredOffenseSlot(d, 6); o != 0) {
        const std::string_view olabel =
            ot >= 0 && ot <= FormationTableCount ? std::string_view(Formations.OffenseSlotPositions[o][ot]) : std::string_view();
        covers = SameCode(olabel, "WR")   ? Covers::WideReceiver
                 : SameCode(olabel, "TE") ? Covers::TightEnd
                                          : Covers::Other;
      }
    }
    labels[k] = {Front(label),          LinebackerLabel(label), Back(label), SameCode(label, "S"),
                 SameCode(label, "DB"), label.empty(),          covers};
  }
  // A trial's weight before the coverage and blitz checks: the slot's figures, the call and
  // the coverage, with the two draws that may change it (a thin deflection record cut, the
  // doubled target's slot doubled) given as their outcomes. The steps and their order are
  // those of every trial, so the weight is the same whichever round asks.
  const auto trialWeight = [&](int s, bool recordCut, bool doubled) {
    const int cand = snap::DefenseSlotPlayer(s);
    const SlotLabel& label = labels[std::clamp(s, 1, LineupSlotCount)];
    const bool front = label.front, backer = label.backer, back = label.back;
    const PlayerSeasonStats& real = RealOf(def, cand);
    double w = RatingsOf(def, cand).PassDefense * 10 + 10;
    if (backer) {
      if (callShort) w += 10;
      else if (callMedium) w += 3;
    }
    if (haveData) {
      w += RealRate(real.PassesDeflected, real.Games) * 50;
      if (recordCut) w *= 0.1;
    }
    if (front) w *= 0.15;
    if (label.safety) w *= 1.2;
    if (backer) {
      if (callShort) w += 100;
      else if (callMedium) w += 50;
      w *= 1.5;
    }
    if (doubled) w *= 2;
    if (callShort || callScreen) {
      if (backer) w *= 2;
    } else if (callMedium) {
      if (back) w *= 5;
    } else if (callDeep) {
      if (back) w *= 7;
      else if (!label.empty) w = 1;
    }
    if (man) w *= cand == cover ? 3 : 0.5;
    else if (zone) w *= cand == cover ? 2 : 0.5;
    if ((man || zone) && cand == cover && coverRoute) w *= 3;
    if (label.db) w *= 0.75;
    if (label.safety) w *= 0.5;
    return w;
  };
  // The trials draw the same few slots again and again, and no trial changes what a weight
  // reads: each slot's weight for each pair of outcomes is worked out the first time it is
  // needed and kept for the rest of this draw.
  struct KeptWeight {
    bool known = false;
    double weight = 0;
  };
  KeptWeight kept[LineupSlotCount + 1][2][2];
  const bool targetDoubled = Game.BallCarrier != 0 && Game.BallCarrier == Game.DoubledReceivers[1];
  for (int round = 1; Game.DeflectorSlot == 0 && round <= DeflectorRoundLimit; ++round) {
    const int s = RandomRoll(11);
    const int cand = snap::DefenseSlotPlayer(s);
    const SlotLabel& label = labels[std::clamp(s, 1, LineupSlotCount)];
    const bool recordCut = haveData && RealOf(def, cand).PassesDeflected < RandomRoll(3);
    const bool doubled = s == 11 && targetDoubled && RandomRoll(3) == 1;
    double w;
    if (s >= 1 && s <= LineupSlotCount) {
      KeptWeight& k = kept[s][recordCut][doubled];
      if (!k.known) k = {true, trialWeight(s, recordCut, doubled)};
      w = k.weight;
    } else {
      w = trialWeight(s, recordCut, doubled);
    }
    if (cand != cover && cand != 0) {
      if (label.covers == Covers::WideReceiver || (label.covers == Covers::TightEnd && RandomRoll(10) <= 9)) w = 0;
    }
    if (Blitzing(cand)) w = 0;
    if (Game.InterceptorSlot == Game.DeflectorSlot && RandomRoll(10) < 10) w = 0;
    if (cand != 0 && w >= RandomRoll(1500)) Game.DeflectorSlot = cand;
    if (RandomRoll(1000) == 1) {
      Game.DeflectorSlot = 0;
      Game.PassDefenderSlot = 0;
      return;
    }
    if (Game.DeflectorSlot != 0) {
      if (cand != cover && In(TrimView(IdOf(def, cand).DefensePosition), {"CB", "S", "DB"}) && RandomRoll(10) == 1) {
        Game.DeflectorSlot = 0;
        Game.PassDefenderSlot = 0;
        return;
      }
      Game.PassDefenderSlot = s;
    }
  }
  Game.DeflectorName = LastName(def, Game.DeflectorSlot);
}

void PickTippedPassDefender() {
  const int def = Game.DefenseSide;
  Game.TippedPassDefender = 0;
  if (!snap::ValidSide(def)) return;
  const int f = Game.DefenseFormation;
  const int linemen = f >= 0 && f <= FormationTableCount ? Formations.DefenseFormationLinemen[f] : 0;
  OneBased<double, 11> weights;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = snap::DefenseSlotPlayer(k);
    weights[k] = 0;
    if (p == 0) continue;
    const PlayerSeasonStats& real = RealOf(def, p);
    const double sackRate = RealRate(real.Sacks, real.Games) * 16;
    double w = 0;
    if (k <= linemen)
      w = 2.0 * Int(sackRate + 0.5 + Rnd()) +
          600.0 * Int(RealRate(real.PassesDeflected, real.Games) * 16 + 0.5 + Rnd()) + 1;
    if (Blitzing(p)) w = static_cast<double>(Int(sackRate + 0.5 + Rnd()));
    // A player outside the regular groups' lineups is a pass-down specialist.
    static constexpr int Groups[3][3] = {{1, 2, 0}, {4, 5, 6}, {7, 8, 0}};
    for (const auto& group : Groups) {
      bool holds = false;
      for (int g : group)
        if (g != 0)
          for (int j = 1; j <= LineupSlotCount; ++j)
            if (League.DefenseLineups[def][g][j] == p) holds = true;
      if (!holds) w *= 2;
    }
    weights[k] = w;
  }
  const int k = DrawSlotByRunningTotals(weights, 32000);
  Game.TippedPassDefender = k == 0 ? 0 : snap::DefenseSlotPlayer(k);
  Game.TippedPassDefenderName = LastName(def, Game.TippedPassDefender);
}

}  // namespace gv
