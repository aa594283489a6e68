// The defensive lineup fill.
#include <algorithm>

#include "league/Formations.h"
#include "platform/Dice.h"
#include "roster/FillRoster.h"
#include "roster/LineupHelpers.h"
#include "league/Lineups.h"
#include "roster/LineupServices.h"
#include "roster/LineupWork.h"
#include "platform/Texts.h"

namespace gv {

using namespace lineup;

namespace {

using DefenseLineupTable = OneBased<OneBased<uint8_t, LineupSlotCount>, DefenseFormationCount>;

constexpr auto DefPos = PackedPositionCode;

// The depth value at a specific label's position (0 for a generic or empty label).
int SpecificDepth(const PlayerTraits& tr, uint64_t label) {
  switch (label) {
    case DefPos("DE"): return tr.DeDepth();
    case DefPos("DT"): return tr.DtDepth();
    case DefPos("OLB"): return tr.OlbDepth();
    case DefPos("ILB"): return tr.IlbDepth();
    case DefPos("CB"): return tr.CbDepth();
    case DefPos("S"): return tr.SafetyDepth();
    default: return 0;
  }
}

// The two depth values a generic label reads, the first one first; false for other labels.
bool GenericDepths(const PlayerTraits& tr, uint64_t label, int& first, int& second) {
  if (label == DefPos("DL")) { first = tr.DtDepth(); second = tr.DeDepth(); return true; }
  if (label == DefPos("LB")) { first = tr.IlbDepth(); second = tr.OlbDepth(); return true; }
  if (label == DefPos("DB")) { first = tr.CbDepth(); second = tr.SafetyDepth(); return true; }
  return false;
}

// The side of the field a slot asks for: 1 left, 2 right, 0 either.
int RequiredSide(uint64_t label, int t, int k) {
  const int linemen = Formations.DefenseFormationLinemen[t];
  const int linebackers = Formations.DefenseFormationLinebackers[t];
  const int backs = Formations.DefenseFormationBacks[t];
  if (label == DefPos("DE")) return k == 1 ? 2 : k == 2 ? 1 : 0;
  if (label == DefPos("DT") && linemen > 3) return k == 3 ? 1 : k == 4 ? 2 : 0;
  if (label == DefPos("OLB") && linebackers == 3) return k == linemen + 1 ? 2 : k == linemen + 3 ? 1 : 0;
  if (label == DefPos("OLB") && linebackers == 4) return k == linemen + 1 ? 2 : k == linemen + 4 ? 1 : 0;
  if (label == DefPos("ILB") && linebackers == 4) return k == linemen + 2 ? 1 : k == linemen + 3 ? 2 : 0;
  if (label == DefPos("CB") && backs > 3) return k == linemen + linebackers + 1 ? 2 : k == linemen + linebackers + 2 ? 1 : 0;
  return 0;
}

// A generic code standing in a slot at the edge of its unit.
bool GenericCodeAtEdge(uint64_t code, int t, int k) {
  const int linemen = Formations.DefenseFormationLinemen[t];
  const int linebackers = Formations.DefenseFormationLinebackers[t];
  const int backs = Formations.DefenseFormationBacks[t];
  const int firstBack = linemen + linebackers + 1;
  if (code == DefPos("DL")) return (linemen == 3 && k == 1) || (linemen == 4 && k <= 2);
  if (code == DefPos("LB")) return (linemen == 3 && k == 4) || (linemen == 4 && k <= 6);
  if (code == DefPos("DB")) return (backs == 3 && k == firstBack) || (backs > 3 && (k == firstBack || k == firstBack + 1));
  return false;
}

// The formation-table entry of defensive formation f; a flex choice above 12 is first put
// back to the formation's own number in the plan.
int DefenseTableOf(int f) {
  const int team = League.CurrentTeamNumber;
  if (f >= 3 || team < 1 || team > ImportGamePlanEntry) return f;
  uint8_t& choice = League.GamePlans[team].DefenseFormationChoices[f];
  if (choice > 12) choice = static_cast<uint8_t>(f);
  return choice != 0 ? choice : f;
}

// The answer of the slot check for the last player scored, which the fill leaves in the
// working values when it ends.
struct DefenseLastScored {
  int p = 0;
  bool own = false;
};

// What the score reads of the slot, worked out at its first candidate: the formation-table
// entry (whose choice DefenseTableOf may first put back), the slot check and the label.
// With them, what the score works out from the label and the formation alone, the same for
// every candidate of the slot: the label's unit, the number of backs, the side the slot asks
// for and whether each generic code stands at the edge of its unit there.
struct DefenseSlotTerms {
  int t = 0;
  SlotRule rule{};
  uint64_t label = 0;
  bool specificLabel = false;  // DE, DT, OLB, ILB, CB or S
  bool lineLabel = false, linebackerLabel = false, backLabel = false;
  int backs = 0;
  int requiredSide = 0;
  bool edgeDl = false, edgeLb = false, edgeDb = false;
};

DefenseSlotTerms ReadSlotTerms(int f, int k) {
  DefenseSlotTerms terms;
  terms.t = DefenseTableOf(f);
  Game.FormationTableIndex = terms.t;
  Lineup.LineupFormationShown = f;
  Lineup.CurrentLineupSlot = k;
  terms.rule = DefenseSlotRule();
  const int t = terms.t;
  const uint64_t label = terms.label = DefPos(Formations.DefenseSlotPositions[k][t]);
  constexpr auto P = DefPos;
  terms.specificLabel = PackedCodeIsOneOf(label, {P("DE"), P("DT"), P("OLB"), P("ILB"), P("CB"), P("S")});
  terms.lineLabel = PackedCodeIsOneOf(label, {P("DE"), P("DT"), P("DL")});
  terms.linebackerLabel = PackedCodeIsOneOf(label, {P("LB"), P("OLB"), P("ILB")});
  terms.backLabel = PackedCodeIsOneOf(label, {P("CB"), P("S"), P("DB")});
  terms.backs = Formations.DefenseFormationBacks[t];
  terms.requiredSide = RequiredSide(label, t, k);
  terms.edgeDl = GenericCodeAtEdge(P("DL"), t, k);
  terms.edgeLb = GenericCodeAtEdge(P("LB"), t, k);
  terms.edgeDb = GenericCodeAtEdge(P("DB"), t, k);
  return terms;
}

// What the score reads of a candidate that nothing in the fill changes, worked out once a fill
// for each candidate instead of at every empty slot he is scored for: his energy, his codes
// and their kinds, his tackle figures and whether he plays only in emergencies.
struct DefenseCandidate {
  double energy;
  uint64_t code;
  bool hasCode;
  bool linebackerCode;  // LB, DE-LB, ILB or OLB
  bool lineCode;        // DL, DT or DE
  bool backCode;        // S, CB or DB
  bool lineBlocker;     // offensive code G, T, C, C-T, C-G, OL or G-T
  bool runningBack;     // offensive code RB
  bool receiverOrBack;  // offensive code WR or RB
  long long tackles;    // a tenth of his tackles, rounded
  long long tacklesAndPicks;
  bool emergencyOnly;
};

DefenseCandidate ReadCandidate(FillRoster& roster, const FillGameTerms& game, int s, int p) {
  constexpr auto P = DefPos;
  DefenseCandidate c{};
  const PlayerSeasonStats& real = Real(s, p);
  c.energy = game.live ? FatigueMeterOf(s, p) : 100;
  c.code = roster.Defense(p);
  const uint64_t offense = roster.Offense(p);
  c.hasCode = c.code != NoPositionCode;
  c.linebackerCode = PackedCodeIsOneOf(c.code, {P("LB"), P("DE-LB"), P("ILB"), P("OLB")});
  c.lineCode = PackedCodeIsOneOf(c.code, {P("DL"), P("DT"), P("DE")});
  c.backCode = PackedCodeIsOneOf(c.code, {P("S"), P("CB"), P("DB")});
  c.lineBlocker = PackedCodeIsOneOf(offense, {P("G"), P("T"), P("C"), P("C-T"), P("C-G"), P("OL"), P("G-T")});
  c.runningBack = offense == P("RB");
  c.receiverOrBack = PackedCodeIsOneOf(offense, {P("WR"), P("RB")});
  c.tackles = Round(real.Tackles / 10.0);
  c.tacklesAndPicks = Round(real.Tackles / 10.0 + real.Interceptions * 3.0);
  c.emergencyOnly = game.inGame && Usage(s, p).OnlyPlayInEmergencies == 1;
  return c;
}

// The candidates' facts of one fill, each read at the fill's first question about him.
class DefenseCandidates {
 public:
  DefenseCandidates(FillRoster& roster, const FillGameTerms& game, int s) : roster_(roster), game_(game), s_(s) {}
  const DefenseCandidate& operator[](int p) {
    if (!known_[p]) {
      facts_[p] = ReadCandidate(roster_, game_, s_, p);
      known_[p] = true;
    }
    return facts_[p];
  }

 private:
  FillRoster& roster_;
  const FillGameTerms& game_;
  int s_;
  bool known_[RosterSize + 2] = {};
  DefenseCandidate facts_[RosterSize + 2];
};

long long DefenseScore(const DefenseCandidate& c, DefenseLastScored& last, const FillGameTerms& game,
                       const DefenseSlotTerms& slot, int s, int p, int f, int k) {
  const bool inGame = game.inGame, live = game.live;
  const PlayerSeasonStats& real = Real(s, p);
  const PlayerRatings& ratings = Ratings(s, p);
  const PlayerUsage& usage = Usage(s, p);
  const PlayerTraits& traits = Traits(s, p);
  // 1, 2. Energy and codes.
  const double energy = c.energy;
  const uint64_t code = c.code;
  const bool hasCode = c.hasCode;
  // 3. A player without a defensive code starts from chance.
  long long score = !hasCode ? RandomRoll(10) : 0;
  // 4. The formation table and own position.
  const bool slotOwn = SlotRuleAccepts(slot.rule, code);
  last = {p, slotOwn};
  const uint64_t label = slot.label;
  // 5. Depth.
  const int depth = SpecificDepth(traits, label);
  int first = 0, second = 0;
  const bool generic = GenericDepths(traits, label, first, second);
  int v = std::max(first, second);
  score += static_cast<long long>(depth) * 1000;
  if (generic && !game.blowout) score += static_cast<long long>(v) * 1000;
  // 6. Own position.
  const bool own = slotOwn || depth != 0;
  if (own) score += 1000;
  // 7. Ratings by the number of backs.
  const int backs = slot.backs;
  if (backs == 4) {
    score += ratings.OverallDefense;
    if (own) score *= 50;
    score += c.tackles;
  } else if (backs < 4) {
    score += static_cast<long long>(ratings.RunDefense) * 3 + ratings.PassDefense + ratings.PassRush;
    if (own) score *= 50;
    score += c.tackles;
  } else {
    score += ratings.RunDefense + static_cast<long long>(ratings.PassDefense) * 3 + static_cast<long long>(ratings.PassRush) * 3;
    if (own) score *= 50;
    score += c.tacklesAndPicks;
  }
  // 8. Own position: overall grade; a generic code at the edge of its unit.
  if (own) {
    score += ratings.OverallDefense;
    const bool atEdge = code == DefPos("DL") ? slot.edgeDl : code == DefPos("LB") ? slot.edgeLb : code == DefPos("DB") && slot.edgeDb;
    if (atEdge) score -= 500;
  }
  // 9. The blowout order plays backups first.
  if (f == DefenseFormationCount || (game.blowout && inGame && own)) {
    if (slot.specificLabel) {
      score = 10000 - static_cast<long long>(depth) * 1000;
    } else if (generic) {
      if (first != 0) v = 10 - first;
      if (second != 0 && v < second) v = 10 - second;
      score = static_cast<long long>(v) * 1000;
    }
  }
  // 10. Position fit.
  if (slot.lineLabel) {
    if (c.lineBlocker) score += 10;
    if (c.linebackerCode) score += 200;
    else if (c.lineCode) score += 500;
    score += static_cast<long long>(ratings.RunDefense) + ratings.PassRush;
  } else if (slot.linebackerLabel) {
    if (c.runningBack) score += 10;
    if (c.linebackerCode) score += 500;
    else if (c.lineCode) score += 200;
    score += ratings.OverallDefense;
  } else if (slot.backLabel) {
    if (c.receiverOrBack) score += 10;
    if (c.linebackerCode) score += 100;
    else if (c.backCode) score += 500;
    score += ratings.PassDefense;
  }
  // 11. Preferred side.
  bool sideFits = true;
  if (usage.DefensePreferredSide != 0) {
    const int required = slot.requiredSide;
    sideFits = required == 0 || required == usage.DefensePreferredSide;
  }
  // 12. Own position: side, situation, blowout and crunch time.
  const int level = game.level;
  const bool marked = level >= 1 && level <= 5 && usage.DefenseSlotFlags[level] == 1;
  // 13. Tired players sit (with step 12, alike in every fill).
  ScoreSituationAndRest(score, {own, sideFits, inGame, marked, live, game.blowout, game.crunch}, energy, usage, s, p);
  // 14. Own position band.
  if (own) {
    score = Round(energy + static_cast<double>(score) + 10000);
    if (game.calm && energy >= 80) score += 10000;
  }
  // 15, 16. A defensive code; energy.
  if (hasCode) score += 100;
  if (game.underWay && energy >= 70 && score > 300) score += Round(energy - 70);
  // 17. The regular of the slot, fresh and marked for the situation.
  if (live && energy > 95 && League.DefenseDepthCharts[s][p][f] == k && marked &&
      !(game.crunch == 1 && usage.CrunchTime == 0) && !(game.blowout && usage.Blowout == 0))
    score += 99999;
  // 18, 19. Real games; nobody scores nothing.
  if (real.Games != 0) score += 100;
  if (score == 0) score = RandomRoll(3);
  if (hasCode) score += 5;
  // 20. Emergencies only (EmergencyCut, with the in-game test read once a fill).
  return c.emergencyOnly ? Scale(score, 0.01) : score;
}

// A computer defence in a game puts the better cover man of its two safeties in the later
// slot.
void OrderSafeties(int s) {
  if (!InGame() || CoachOf(Game.DefenseSide) != "C") return;
  DefenseLineupTable& lineups = League.DefenseLineups[s];
  auto coverage = [&](int p) { return static_cast<long long>(Ratings(s, p).PassDefense) * 1000 - Real(s, p).Tackles; };
  for (int f = 1; f <= 9; ++f) {
    const int a = Formations.DefenseFormationLinemen[f] + Formations.DefenseFormationLinebackers[f] + 3;
    if (a + 1 > LineupSlotCount) continue;
    const int p = lineups[f][a], q = lineups[f][a + 1];
    if (p == 0 || q == 0 || coverage(p) <= coverage(q)) continue;
    lineups[f][a] = static_cast<uint8_t>(q);
    lineups[f][a + 1] = static_cast<uint8_t>(p);
    if (Lineup.SnapSubstitutionActive != 1) std::swap(League.DefenseDepthCharts[s][p][f], League.DefenseDepthCharts[s][q][f]);
  }
}

}  // namespace

void AutofillDefenseLineups() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  FillRoster roster(s);
  FillDefenseLineups(roster);
}

void lineup::FillDefenseLineups(FillRoster& roster) {
  const int s = League.CurrentTeamSlot;
  // 1-3. Set-up.
  if (Game.SituationLevel < 1) Game.SituationLevel = 3;
  Game.CloseGameLate = "N";
  if (!InGame()) Game.BlowoutFlag = "N";
  League.UsageTriggered[s].Fill(0);
  // 4. Every empty slot of the formations that have one.
  DefenseLineupTable& lineups = League.DefenseLineups[s];
  bool work[DefenseFormationCount + 1] = {};
  for (int f = 1; f <= DefenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (lineups[f][k] == 0) work[f] = true;
  const FillGameTerms game;
  DefenseCandidates candidates(roster, game, s);
  DefenseLastScored last;
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    if (!work[f]) continue;
    Lineup.LineupFormationShown = f;
    LineupMembers held(lineups[f]);
    for (int k = 1; k <= LineupSlotCount; ++k) {
      if (lineups[f][k] != 0) continue;
      Lineup.AutofillBestPlayer = 0;
      Lineup.AutofillBestScore = 0;
      DefenseSlotTerms slot;
      bool slotRead = false;
      for (const int p : roster) {
        if (held.Has(p)) continue;
        const int home = League.DefenseDepthCharts[s][p][f];
        if (home != 0 && home != k) continue;
        if (!slotRead) {
          slot = ReadSlotTerms(f, k);
          slotRead = true;
        }
        const long long score = DefenseScore(candidates[p], last, game, slot, s, p, f, k);
        if (score > Lineup.AutofillBestScore) {
          Lineup.AutofillBestScore = score;
          Lineup.AutofillBestPlayer = p;
        }
      }
      // The roster loop leaves the last roster slot as the current player.
      League.CurrentPlayerIndex = RosterSize;
      const int best = Lineup.AutofillBestPlayer;
      lineups[f][k] = static_cast<uint8_t>(best);
      held.Add(best);
      if (best != 0 && Lineup.SnapSubstitutionActive != 1) League.DefenseDepthCharts[s][best][f] = static_cast<uint8_t>(k);
    }
  }
  // The working codes and answer are the last player's scored, as when each score set them.
  if (last.p != 0) {
    Lineup.PlayerDefensePosition = roster.DefenseText(last.p);
    Lineup.PlayerOffensePosition = roster.OffenseText(last.p);
    Lineup.PlayingOwnPosition = last.own ? "Y" : "N";
  }
  // 5. Safety order.
  OrderSafeties(s);
}

}  // namespace gv
