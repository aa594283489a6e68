// The defensive lineup fill.
#include <algorithm>

#include "league/Formations.h"
#include "platform/Dice.h"
#include "engine/lineups/FillRoster.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/Lineups.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "platform/Texts.h"

namespace gv {

using namespace lineup;

namespace {

using DefenseLineupTable = OneBased<OneBased<uint8_t, LineupSlotCount>, DefenseFormationCount>;

constexpr auto DefPos = PackedPositionCode;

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
  uint32_t acceptedBits = 0;  // the codes the slot check accepts, as SlotRuleCodeBits gives them
  uint64_t label = 0;
  bool specificLabel = false;  // DE, DT, OLB, ILB, CB or S
  bool lineLabel = false, linebackerLabel = false, backLabel = false;
  int backs = 0;
  int requiredSide = 0;
  bool edgeDl = false, edgeLb = false, edgeDb = false;
  // The depth values the label reads, as places in a player's second depth list (0 for none,
  // whose value a candidate keeps as 0): a specific label's own, a generic label's two.
  int depthAt = 0, firstDepthAt = 0, secondDepthAt = 0;
  bool generic = false;  // DL, LB or DB
  int ratingKind = 0;    // step 7: 0 four backs, 1 fewer, 2 more
  int fitKind = 0;       // step 10: 0 none, 1 line, 2 linebackers, 3 backs
  // Whether a generic code stands at the edge of its unit here, by GenericKind.
  bool edge[4] = {};
};

// A place in the second depth list by label.
constexpr int DepthPlace(uint64_t label) {
  switch (label) {
    case DefPos("DE"): return 4;
    case DefPos("DT"): return 5;
    case DefPos("ILB"): return 6;
    case DefPos("OLB"): return 7;
    case DefPos("CB"): return 8;
    case DefPos("S"): return 9;
    default: return 0;
  }
}

DefenseSlotTerms ReadSlotTerms(int f, int k) {
  DefenseSlotTerms terms;
  terms.t = DefenseTableOf(f);
  Game.FormationTableIndex = terms.t;
  Lineup.LineupFormationShown = f;
  Lineup.CurrentLineupSlot = k;
  terms.acceptedBits = SlotRuleCodeBits(DefenseSlotRule());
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
  terms.depthAt = DepthPlace(label);
  // GenericDepths' two values: the first one first.
  if (label == P("DL")) terms.firstDepthAt = DepthPlace(P("DT")), terms.secondDepthAt = DepthPlace(P("DE"));
  if (label == P("LB")) terms.firstDepthAt = DepthPlace(P("ILB")), terms.secondDepthAt = DepthPlace(P("OLB"));
  if (label == P("DB")) terms.firstDepthAt = DepthPlace(P("CB")), terms.secondDepthAt = DepthPlace(P("S"));
  terms.generic = terms.firstDepthAt != 0;
  terms.ratingKind = terms.backs == 4 ? 0 : terms.backs < 4 ? 1 : 2;
  terms.fitKind = terms.lineLabel ? 1 : terms.linebackerLabel ? 2 : terms.backLabel ? 3 : 0;
  terms.edge[1] = terms.edgeDl;
  terms.edge[2] = terms.edgeLb;
  terms.edge[3] = terms.edgeDb;
  return terms;
}

// What the score reads of a candidate that nothing in the fill changes, worked out once a fill
// for each candidate instead of at every empty slot he is scored for: his energy, his codes
// and their kinds, his ratings, depth values, usage marks and figures, and the parts of his
// score that rest on them alone.
struct DefenseCandidate {
  double energy;
  double energyStart;  // read only in a game under way
  uint64_t code;
  uint32_t codeBit;  // as PositionCodeBit gives it
  bool hasCode;
  int genericKind;  // his code: 1 DL, 2 LB, 3 DB, 0 any other
  uint8_t depth[10];  // his second depth list, place 0 standing for none
  long long overall;
  long long ratings[3];   // step 7 by the slot's rating kind
  long long figures[3];   // and the tackle figure it adds
  long long fit[4];       // step 10 by the slot's fit kind
  int preferredSide;
  bool marked;            // marked for the game's situation level
  bool regularEligible;   // step 17 but for the home slot
  int crunchTime, blowoutMark, restWhenTired;
  bool playedGames;
  bool emergencyOnly;
};

DefenseCandidate ReadCandidate(FillRoster& roster, const FillGameTerms& game, int s, int p) {
  constexpr auto P = DefPos;
  // Read through the const tables: a read marks nothing.
  const LeagueState& league = League;
  const PlayerSeasonStats& real = league.SlotPlayerStats[RealStatSet][s][p];
  const PlayerRatings& ratings = league.SlotPlayerRatings[s][p];
  const PlayerUsage& usage = league.SlotPlayerUsage[s][p];
  const PlayerTraits& traits = league.SlotPlayerTraits[s][p];
  DefenseCandidate c{};
  c.energy = game.live ? FatigueMeterOf(s, p) : 100;
  c.energyStart = game.live ? FatigueMeterStartOf(s, p) : 0;
  c.code = roster.Defense(p);
  const uint64_t offense = roster.Offense(p);
  c.codeBit = PositionCodeBit(c.code);
  c.hasCode = c.code != NoPositionCode;
  c.genericKind = c.code == P("DL") ? 1 : c.code == P("LB") ? 2 : c.code == P("DB") ? 3 : 0;
  c.depth[0] = 0;
  for (int i = 4; i <= 9; ++i) c.depth[i] = traits.DepthRanks2[i];
  const bool linebackerCode = PackedCodeIsOneOf(c.code, {P("LB"), P("DE-LB"), P("ILB"), P("OLB")});
  const bool lineCode = PackedCodeIsOneOf(c.code, {P("DL"), P("DT"), P("DE")});
  const bool backCode = PackedCodeIsOneOf(c.code, {P("S"), P("CB"), P("DB")});
  const bool lineBlocker = PackedCodeIsOneOf(offense, {P("G"), P("T"), P("C"), P("C-T"), P("C-G"), P("OL"), P("G-T")});
  const bool runningBack = offense == P("RB");
  const bool receiverOrBack = PackedCodeIsOneOf(offense, {P("WR"), P("RB")});
  const long long run = ratings.RunDefense, pass = ratings.PassDefense, rush = ratings.PassRush;
  c.overall = ratings.OverallDefense;
  c.ratings[0] = c.overall;
  c.ratings[1] = run * 3 + pass + rush;
  c.ratings[2] = run + pass * 3 + rush * 3;
  const long long tackles = Round(real.Tackles / 10.0);
  c.figures[0] = c.figures[1] = tackles;
  c.figures[2] = Round(real.Tackles / 10.0 + real.Interceptions * 3.0);
  c.fit[0] = 0;
  c.fit[1] = (lineBlocker ? 10 : 0) + (linebackerCode ? 200 : lineCode ? 500 : 0) + run + rush;
  c.fit[2] = (runningBack ? 10 : 0) + (linebackerCode ? 500 : lineCode ? 200 : 0) + c.overall;
  c.fit[3] = (receiverOrBack ? 10 : 0) + (linebackerCode ? 100 : backCode ? 500 : 0) + pass;
  c.preferredSide = usage.DefensePreferredSide;
  const int level = game.level;
  c.marked = level >= 1 && level <= 5 && usage.DefenseSlotFlags[level] == 1;
  c.regularEligible = game.live && c.energy > 95 && c.marked && !(game.crunch == 1 && usage.CrunchTime == 0) &&
                      !(game.blowout && usage.Blowout == 0);
  c.crunchTime = usage.CrunchTime;
  c.blowoutMark = usage.Blowout;
  c.restWhenTired = usage.RestWhenTired;
  c.playedGames = real.Games != 0;
  c.emergencyOnly = game.inGame && usage.OnlyPlayInEmergencies == 1;
  return c;
}

// `atHome`: the slot is the candidate's home slot in the formation.
long long DefenseScore(const DefenseCandidate& c, DefenseLastScored& last, const FillGameTerms& game,
                       const DefenseSlotTerms& slot, int p, int f, bool atHome) {
  const bool inGame = game.inGame, live = game.live;
  // 1, 2. Energy and codes.
  const double energy = c.energy;
  const bool hasCode = c.hasCode;
  // 3. A player without a defensive code starts from chance.
  long long score = !hasCode ? RandomRoll(10) : 0;
  // 4. The formation table and own position.
  const bool slotOwn = CodeBitsAccept(slot.acceptedBits, c.codeBit);
  last = {p, slotOwn};
  // 5. Depth.
  const int depth = c.depth[slot.depthAt];
  const int first = c.depth[slot.firstDepthAt], second = c.depth[slot.secondDepthAt];
  const bool generic = slot.generic;
  int v = std::max(first, second);
  score += static_cast<long long>(depth) * 1000;
  if (generic && !game.blowout) score += static_cast<long long>(v) * 1000;
  // 6. Own position.
  const bool own = slotOwn || depth != 0;
  if (own) score += 1000;
  // 7. Ratings by the number of backs.
  score += c.ratings[slot.ratingKind];
  if (own) score *= 50;
  score += c.figures[slot.ratingKind];
  // 8. Own position: overall grade; a generic code at the edge of its unit.
  if (own) {
    score += c.overall;
    if (slot.edge[c.genericKind]) score -= 500;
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
  score += c.fit[slot.fitKind];
  // 11. Preferred side.
  bool sideFits = true;
  if (c.preferredSide != 0) {
    const int required = slot.requiredSide;
    sideFits = required == 0 || required == c.preferredSide;
  }
  // 12. Own position: side, situation, blowout and crunch time.
  // 13. Tired players sit (with step 12, alike in every fill).
  ScoreSituationAndRest(score, {own, sideFits, inGame, c.marked, live, game.blowout, game.crunch}, energy, c.energyStart,
                        c.crunchTime, c.blowoutMark, c.restWhenTired);
  // 14. Own position band.
  if (own) {
    score = Round(energy + static_cast<double>(score) + 10000);
    if (game.calm && energy >= 80) score += 10000;
  }
  // 15, 16. A defensive code; energy.
  if (hasCode) score += 100;
  if (game.underWay && energy >= 70 && score > 300) score += Round(energy - 70);
  // 17. The regular of the slot, fresh and marked for the situation.
  if (atHome && c.regularEligible) score += 99999;
  // 18, 19. Real games; nobody scores nothing.
  if (c.playedGames) score += 100;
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
  FillCandidates candidates([&roster, &game, s](int p) { return ReadCandidate(roster, game, s, p); });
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
        const long long score = DefenseScore(candidates[p], last, game, slot, p, f, home == k);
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
