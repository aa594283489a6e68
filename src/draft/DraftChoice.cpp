/*
 * Picks the pool player a team should draft next. FindFreeAgent makes sure the team's records are
 * in a League slot and has TeamNeed fill DraftRun.DraftNeeds from them. It then passes each
 * available, eligible agent to ScoreCandidate, which multiplies his draft values by those needs
 * and keeps the best number in DraftRun.ChosenAgentIndex. TeamNeed also leaves the roster count
 * and the experienced kicker and punter counts that the scoring reads, so it has to run first.
 * Random draws run through nearly every step, so moving a test or a draw changes the picks that
 * follow from the same random sequence.
 */
#include "draft/DraftChoice.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "draft/AgentPool.h"
#include "draft/DraftEligibility.h"
#include "draft/DraftSettings.h"
#include "engine/lineups/GameDayRoster.h"
#include "league/EraTable.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/TeamFiles.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

namespace {

using G = NeedGroup;

// The League slot that a team read from its roster file is put into; whatever the slot held before
// is overwritten.
constexpr int ScratchSlot = 3;
constexpr int SeasonYearBase = 1850;

// Needs can be multiplied by 10 and raised by 10000, so the sum is made in 64 bits and clamped
// here; a plain cast could turn a huge need into a negative one.
int32_t Saturate(long long v) { return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }
int32_t& Need(G g) { return DraftNeed(g); }
// Stores a need, rounded (a half to the even neighbour) and kept within 32 bits.
void SetNeed(G g, double v) { Need(g) = ToInt32(v); }
// With a double and a long long overload, a plain int argument is ambiguous and does not compile.
// That is why callers write 100LL, cast, or go through a long long parameter.
void SetNeed(G g, long long v) { Need(g) = Saturate(v); }

bool Half() { return RandomRoll(2) == 1; }

// A position code after the replacement table: two-group codes take either group, drawn anew
// at each call. "RET" stays for the caller to resolve.
std::string GroupName(const std::string& code, const PlayerSeasonStats& real) {
  // Decided by the season, not by a draw: 30 catches and 100 rushes give RB, while equal numbers,
  // 0 and 0 included, give TE.
  if (code == "HB") return real.Receptions < real.RushAttempts ? "RB" : "TE";
  if (code == "QB-WR") return Half() ? "QB" : "WR";
  if (code == "QB-RB") return Half() ? "QB" : "RB";
  if (code == "RB-WR") return Half() ? "WR" : "RB";
  if (code == "TE-WR") return Half() ? "TE" : "WR";
  if (code == "C-G") return Half() ? "C" : "G";
  if (code == "C-T") return Half() ? "C" : "T";
  if (code == "G-T") return Half() ? "G" : "T";
  if (code == "OL") {
    // Both rolls are made each time, and the second can overwrite the first. With even rolls G
    // comes out half the time, C a third and T a sixth.
    std::string g = RandomRoll(3) == 3 ? "T" : "C";
    if (Half()) g = "G";
    return g;
  }
  if (code == "DL") return Half() ? "DE" : "DT";
  if (code == "DE-LB") return Half() ? "DE" : "OLB";
  if (code == "LB") return Half() ? "OLB" : "ILB";
  if (code == "DB") return Half() ? "CB" : "S";
  return code;
}

// A code that is none of these groups, such as C-G-T, which GroupName hands back unchanged, gives
// nullopt. TeamNeed then deducts nothing for it, and ScoreCandidate leaves the value unmultiplied.
std::optional<G> OffenseGroup(const std::string& name) {
  if (name == "QB") return G::QB;
  if (name == "RB") return G::RB;
  if (name == "WR") return G::WR;
  if (name == "TE") return G::TE;
  if (name == "C") return G::C;
  if (name == "G") return G::G;
  if (name == "T") return G::T;
  return std::nullopt;
}

std::optional<G> DefenseGroup(const std::string& name) {
  if (name == "DT") return G::DT;
  if (name == "DE") return G::DE;
  if (name == "ILB") return G::ILB;
  if (name == "OLB") return G::OLB;
  if (name == "CB") return G::CB;
  if (name == "S") return G::S;
  return std::nullopt;
}

double PuntAverage(const PlayerSeasonStats& r) { return r.Punts > 0 ? static_cast<double>(r.PuntYards) / r.Punts : 0.0; }
// The record stores the year as an offset: 130 stands for 1980.
int SeasonYear(const PlayerSeasonStats& r) { return r.SeasonYearOffset + SeasonYearBase; }

// ---- TeamNeed, step 2: what one player of the team takes off the needs ----

double QuarterbackScore(int s, int p, const PlayerSeasonStats& r) {
  if (r.PassAttempts < 6) return 0;
  // ComputePasserRating takes its player from League's current selection and leaves the result in
  // PlayerSummary, so the selection is pointed at this player and then put back for the code that
  // relies on it.
  const int keepStatSet = League.CurrentStatSet;
  const int keepSlot = League.CurrentTeamSlot;
  const int keepPlayer = League.CurrentPlayerIndex;
  League.CurrentTeamSlot = s;
  League.CurrentPlayerIndex = p;
  League.CurrentStatSet = RealStatSet;
  ComputePasserRating();
  League.CurrentStatSet = keepStatSet;
  League.CurrentTeamSlot = keepSlot;
  League.CurrentPlayerIndex = keepPlayer;
  const int a = r.PassAttempts;
  // Few attempts discount the rating and many raise it, up to the cap of 100: a rating of 90
  // counts 58.5 on 150 attempts, and on 350 it would be 108, so 100.
  const double factor = a < 51 ? 0.15 : a <= 100 ? 0.4 : a <= 200 ? 0.65 : a <= 300 ? 1.0 : 1.2;
  return std::min(100.0, PlayerSummary.PasserRating * factor);
}

// The caller passes games as at least 8, so the division cannot fail. 800 yards in 16 games, 5
// touchdowns, 1 fumble and 60 catches give 60 + 5 - 2 + 6 = 69.
double ReceiverScore(const PlayerSeasonStats& r, double games) {
  return 1.2 * r.ReceivingYards / games + r.ReceivingTouchdowns - 2.0 * r.Fumbles + r.Receptions / 10.0;
}

// QB, TE and C take off score / 100, the other groups half of that. The need is rounded after
// every player, so small deductions vanish instead of adding up: 2 - 0.7 is stored as 1, but 2 -
// 0.4 as 2 again.
void LowerOffenseNeed(G g, int s, int p, double games) {
  const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][s][p];
  const PlayerRatings& rt = League.SlotPlayerRatings[s][p];
  const PlayerTraits& tr = League.SlotPlayerTraits[s][p];
  switch (g) {
    case G::QB:
      SetNeed(g, Need(g) - QuarterbackScore(s, p, r) / 100.0);
      break;
    case G::RB: {
      // Four yards a carry is the neutral point, and the + 1 avoids a division by zero. Only the
      // top is capped: a back with no carries gets -60 from this term, and a negative total adds
      // to the need before rounding.
      const double score = std::min(100.0, r.RushYards / games + (r.RushYards / (r.RushAttempts + 1.0) - 4.0) * 15.0 +
                                               r.RushTouchdowns - 2.0 * r.Fumbles + (r.ReceivingYards / games) / 2.0 +
                                               10.0 * rt.RunBlocking - 10.0);
      SetNeed(g, Need(g) - score / 100.0 * 0.5);
      break;
    }
    case G::WR:
      SetNeed(g, Need(g) - std::min(100.0, ReceiverScore(r, games)) / 100.0 * 0.5);
      break;
    case G::TE:
      SetNeed(g, Need(g) - std::min(100.0, ReceiverScore(r, games) + 10.0 * rt.RunBlocking) / 100.0);
      break;
    case G::C:
    case G::G:
    case G::T: {
      // Ratings of 6 and 6 with durability 4 score 62.3. For a C that turns a need of 2 into 1.38,
      // stored as 1; for a G or T it gives 1.69, stored as 2.
      const double score = (1.01 * rt.RunBlocking + rt.PassBlocking) / 2.0 * 10.0 + tr.Durability / 2.0;
      SetNeed(g, Need(g) - score / 100.0 * (g == G::C ? 1.0 : 0.5));
      break;
    }
    default:
      break;
  }
}

void LowerDefenseNeed(G g, int s, int p) {
  const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][s][p];
  const double weight = g == G::DE ? 10.0 : 100.0;
  const double score = League.SlotPlayerRatings[s][p].OverallDefense * weight + League.SlotPlayerTraits[s][p].Durability / 2.0 +
                       r.Interceptions / 50.0 + r.Sacks / 100.0;
  SetNeed(g, Need(g) - score / 100.0 * 0.5);
}

double KickingScore(const PlayerSeasonStats& r) {
  // The + 1 in each divisor covers a player without attempts. 18 of 24 field goals, 30 of 31 extra
  // points and a long of 52 give 46.8 + 14.1 + 2 = 62.9; divided by 60 in the caller, that takes a
  // K need of 1 to 0.
  double score = r.FieldGoalsMade / (r.FieldGoalsAttempted + 1.0) * 65.0 + r.ExtraPointsMade / (r.ExtraPointsAttempted + 1.0) * 15.0;
  if (r.FieldGoalLong > 50) score += r.FieldGoalLong - 50;
  if (r.FieldGoalsAttempted < 20) score *= r.FieldGoalsAttempted / 20.0;
  return score;
}

double PuntingScore(const PlayerSeasonStats& r) {
  double score = r.PuntYards / (r.Punts + 1.0) * 1.2;
  // A short record counts in proportion: 10 punts for 400 yards score 43.6, halved to 21.8, which
  // leaves a P need of 1 at 1 after rounding.
  if (r.Punts < 20) score *= r.Punts / 20.0;
  return score;
}

void LowerSpecialNeed(const std::string& code, const PlayerSeasonStats& r) {
  const int round = DraftRun.CurrentDraftRound;
  if (code == "K") {
    SetNeed(G::K, Need(G::K) - KickingScore(r) / 60.0);
  } else if (code == "P") {
    SetNeed(G::P, Need(G::P) - PuntingScore(r) / 60.0);
    // Halving works as clearing here: a need of 1 becomes 0.5, which rounds to the even neighbour
    // 0.
    if (round < RandomRoll(3) + 3) SetNeed(G::P, Need(G::P) * 0.5);
  } else if (code == "K-P") {
    SetNeed(G::K, Need(G::K) - KickingScore(r) / 60.0);
    SetNeed(G::P, Need(G::P) - PuntingScore(r) / 60.0);
    // Rnd is drawn before the punt count is tested, so each K-P player uses up a draw here;
    // swapping the operands would shift all later draws. The next test draws only once its earlier
    // conditions hold.
    if (PuntAverage(r) > 40.0 + 3.0 * Rnd() && r.Punts > 40) Need(G::P) = 0;
    if (r.FieldGoalsAttempted > 15 && r.Punts > 30 && r.FieldGoalsMade / (r.FieldGoalsAttempted + 1.0) > 0.7 &&
        PuntAverage(r) > 40.0 + 3.0 * Rnd()) {
      SetNeed(G::P, Need(G::P) * 0.3);
      SetNeed(G::K, Need(G::K) * 0.3);
    }
  } else if (code == "PR") {
    double score = r.PuntReturnYards * 6.0 / (r.PuntReturns + 1.0);
    if (r.PuntReturns < 16) score *= r.PuntReturns / 20.0;
    score += 10.0 * r.PuntReturnTouchdowns + 0.01 * r.PuntReturnYards;
    // The cap comes before the random part is added. 30 returns for 300 yards without a touchdown
    // score 58.1 + 3 = 61.1, enough to take a PR need of 1 to 0.
    score = std::min(80.0, score) + Rnd();
    SetNeed(G::PR, Need(G::PR) - score / 80.0);
  } else if (code == "KR") {
    double score = r.KickReturnYards * 3.0 / (r.KickReturns + 1.0);
    if (r.KickReturns < 16) score *= r.KickReturns / 20.0;
    score += 10.0 * r.KickReturnTouchdowns + 0.01 * r.PuntReturnYards;
    score = std::min(60.0, score) + Rnd();
    SetNeed(G::KR, Need(G::KR) - score / 80.0);
  }
}

// ---- TeamNeed, step 3: the team's tallies by its players' codes as stored ----

struct Tallies {
  // Position counts are doubles because a two-group defence code adds a half to each of its
  // groups; the sums below hold season totals of the whole team.
  double qb = 0, rb = 0, wr = 0, te = 0, c = 0, g = 0, t = 0, de = 0, dt = 0, ilb = 0, olb = 0, cb = 0, s = 0;
  double kickers = 0, punters = 0;
  long long qbAttempts = 0, rbRushes = 0, wrCatches = 0;
  long long punts = 0, fieldGoalAttempts = 0, kickReturns = 0, puntReturns = 0;
};

bool AbovePuntEra(const PlayerSeasonStats& r) {
  // The mark moves with each call: with an era average of 42 and a draw of 0.5 it is 42 - 1 - 1.5
  // = 39.5 yards.
  return PuntAverage(r) > EraValue(Era.EraPuntAverage, 1, SeasonYear(r)) - 1.0 - 3.0 * Rnd();
}

void TallyPlayer(Tallies& n, const PlayerIdentity& id, const PlayerSeasonStats& r) {
  // Codes are counted as stored, with no draw, so a two-group player may be tallied in another
  // group than the one GroupName drew for him in the first pass; RB-WR, for example, counts as WR
  // here.
  const std::string off = RTrim(id.OffensePosition), def = RTrim(id.DefensePosition), sp = RTrim(id.SpecialTeamsPosition);
  if (off == "QB") {
    n.qb += 1;
    n.qbAttempts += r.PassAttempts;
  } else if (off == "RB" || off == "QB-RB") {
    n.rb += 1;
    n.rbRushes += r.RushAttempts;
  } else if (off == "WR" || off == "TE-WR" || off == "RB-WR") {
    n.wr += 1;
    n.wrCatches += r.Receptions;
  } else if (off == "TE") {
    n.te += 1;
  } else if (IsOneOf(off, {"C", "C-G", "C-T", "OL", "C-G-T"})) {
    n.c += 1;
  } else if (off == "G" || off == "G-T") {
    n.g += 1;
  } else if (off == "T") {
    n.t += 1;
  }
  if (def == "DE") n.de += 1;
  else if (def == "DT") n.dt += 1;
  else if (def == "OLB") n.olb += 1;
  else if (def == "ILB") n.ilb += 1;
  else if (def == "CB") n.cb += 1;
  else if (def == "S") n.s += 1;
  else if (def == "DL") n.de += 0.5, n.dt += 0.5;
  else if (def == "DE-LB") n.de += 0.5, n.olb += 0.5;
  else if (def == "LB") n.ilb += 0.5, n.olb += 0.5;
  else if (def == "DB") n.cb += 0.5, n.s += 0.5;
  // These totals take in every player of the team whatever his code, so returns by a regular RB or
  // WR count as well.
  n.punts += r.Punts;
  n.fieldGoalAttempts += r.FieldGoalsAttempted;
  n.kickReturns += r.KickReturns;
  n.puntReturns += r.PuntReturns;
  if (sp == "K") {
    n.kickers += 1;
  } else if (sp == "P") {
    n.punters += 1;
    // 10 is a mark, not a count: it puts the tally far above the 0.5 at which the need is cleared.
    // The era test, with its draw, is reached only when the round test fails and he has at least
    // 31 punts.
    if (DraftRun.CurrentDraftRound < RandomRoll(3) + 3 || (r.Punts >= 31 && AbovePuntEra(r))) n.punters = 10;
  } else if (sp == "K-P") {
    n.kickers += 0.5;
    n.punters += 0.5;
    if (r.Punts > 30 && AbovePuntEra(r)) n.punters = 10;
  }
  if ((sp == "K" || sp == "K-P") && r.FieldGoalsAttempted >= 11 &&
      r.FieldGoalsMade / (r.FieldGoalsAttempted + 1.0) > EraValue(Era.EraFieldGoalPercent, 1, SeasonYear(r)))
    n.kickers = 10;
}

void ClearKickingNeedsOfCoveredTeams(const Tallies& n) {
  // One K or P counts 1 and clears the need. A single K-P counts 0.5, which is not enough unless
  // TallyPlayer set the tally to 10 for his season.
  if (n.kickers > 0.5) Need(G::K) = 0;
  if (n.punters > 0.5) Need(G::P) = 0;
}

// ---- TeamNeed, step 4 ----

void ApplyRosterRules(const Tallies& n, int R) {
  // Rules run from top to bottom and a later one overwrites an earlier one, so their order is part
  // of the result. With 40 players, 7 WR and 240 catches, the WR need is raised above 199, cleared
  // because 7 > 6, then raised again because 240 < 350. The long long parameter lets plain int
  // values reach SetNeed.
  auto set = [](G g, long long v) { SetNeed(g, v); };
  if (R < RandomRoll(10) + 50 && n.qb >= 2 && n.qbAttempts > 300) set(G::QB, 0);
  if ((n.qbAttempts > 400 && n.qb >= 2) || (n.qbAttempts > 350 && n.qb >= 3)) set(G::QB, 0);
  if (R >= RandomRoll(9) + 10) {
    // Needs start at 1 or 2 and multiply the draft values, so 199 makes this group outweigh
    // ordinary ones about a hundredfold.
    if (n.qb == 0 || n.qbAttempts < 200) set(G::QB, 199);
    if (n.rbRushes < 300 || (n.rbRushes < 200 && n.rb < 2)) set(G::RB, RandomRoll(20) + 119);
    if (n.wrCatches < 200) set(G::WR, RandomRoll(20) + 119);
    if (n.rb < 2) set(G::RB, RandomRoll(20) + 129);
    if (n.wr < 2) set(G::WR, RandomRoll(20) + 129);
  }
  if (RandomRoll(5) + 10 < R && n.qb == 0) set(G::QB, 199);
  if (RandomRoll(5) + 29 < R) {
    if (n.kickReturns < 40) set(G::KR, RandomRoll(20) + 99);
    if (n.puntReturns < 30) set(G::PR, RandomRoll(20) + 99);
    if (n.qbAttempts < 300) {
      set(G::QB, RandomRoll(20) + 119);
      if (n.qb < 2) set(G::QB, RandomRoll(20) + 129);
    }
    if (n.rbRushes < 400 || n.rb < 5) set(G::RB, RandomRoll(10) + 199);
    if (n.wrCatches < 250 || n.wr < 5) set(G::WR, RandomRoll(10) + 199);
  }
  if (RandomRoll(7) + 32 < R) {
    if (n.c < 2) set(G::C, RandomRoll(20) + 99);
    const std::pair<G, double> groups[] = {{G::G, n.g},     {G::T, n.t},     {G::DE, n.de}, {G::DT, n.dt},
                                           {G::OLB, n.olb}, {G::ILB, n.ilb}, {G::CB, n.cb}, {G::S, n.s}};
    for (const auto& [g, count] : groups)
      if (count < 3) set(g, RandomRoll(20) + 99);
    // Rolled anew, and only when the outer test passed; it asks for a fourth CB and S on a still
    // fuller roster.
    if (RandomRoll(7) + 37 < R) {
      if (n.cb < 4) set(G::CB, RandomRoll(20) + 99);
      if (n.s < 4) set(G::S, RandomRoll(20) + 99);
    }
  }
  // The reverse for a roster still small: groups whose regulars already carry the load are
  // cleared, so early picks go elsewhere.
  if (R < RandomRoll(7) + 13) {
    if (n.qbAttempts > 200) set(G::QB, 0);
    if (n.rbRushes > 400 && n.rb > 1) set(G::RB, 0);
    if (n.wrCatches > 200 && n.wr > 1) set(G::WR, 0);
    if (n.kickReturns > 30) set(G::KR, 0);
    if (n.puntReturns > 30) set(G::PR, 0);
  }
  if (n.qbAttempts > 350 || n.qb > 2) set(G::QB, 0);
  if (n.rb > 6) set(G::RB, 0);
  if (n.wr > 6) set(G::WR, 0);
  if (n.te > 2) set(G::TE, 0);
  if (n.c > 1) set(G::C, 0);
  // Half counts matter here: 2.5 DE is below 3, so the late-roster rule above may have raised the
  // need, and since it is also above 2 this clears it again.
  const std::pair<G, double> twoAtMost[] = {{G::G, n.g}, {G::T, n.t}, {G::DE, n.de}, {G::DT, n.dt}, {G::OLB, n.olb}, {G::ILB, n.ilb}};
  for (const auto& [g, count] : twoAtMost)
    if (count > 2) set(g, 0);
  if (n.cb > 3) set(G::CB, 0);
  if (n.s > 3) set(G::S, 0);
  if (n.kickReturns > 50) set(G::KR, 0);
  if (n.puntReturns > 30) set(G::PR, 0);
  if (n.fieldGoalAttempts > 10) set(G::K, 0);
  if (n.punts > 20) set(G::P, 0);
  if (RandomRoll(7) + 19 >= R || (LeagueRules.LegacySeason > 0 && DraftRun.CurrentDraftRound < 5)) {
    // A need of 1 is stored as 0 after halving, so K and P drop out at this point unless a later
    // step raises them.
    SetNeed(G::P, Need(G::P) * 0.5);
    SetNeed(G::K, Need(G::K) * 0.5);
  }
  if (RandomRoll(5) + 30 < R) {
    if (n.rbRushes < 500 || n.rb < 6) set(G::RB, RandomRoll(10) + 139);
    if (n.qbAttempts < 300 || n.qb < 2) set(G::QB, RandomRoll(10) + 129);
    if (n.wrCatches < 350 || n.wr < 4) set(G::WR, RandomRoll(10) + 139);
  }
  ClearKickingNeedsOfCoveredTeams(n);
  // The first roster-size test that passes ends the chain, even if it sets neither flag. Each test
  // makes its own roll, and a later one rolls only after the earlier ones failed.
  bool rb = false, wr = false;
  if (RandomRoll(15) + 45 < R) {
    rb = n.rb < 5;
    wr = n.wr < 5;
  } else if (RandomRoll(15) + 29 < R) {
    rb = n.rb < 4 || n.rbRushes < 400;
    wr = n.wr < 4 || n.wrCatches < 250;
  } else if (RandomRoll(15) + 21 < R) {
    rb = n.rb < 3;
    wr = n.wr < 3;
  } else if (RandomRoll(10) + 7 < R) {
    rb = n.rbRushes < 200 && n.rb < 2;
    wr = n.wrCatches < 200 && n.wr < 2;
  }
  if (rb) set(G::RB, RandomRoll(10) + 199);
  if (wr) set(G::WR, RandomRoll(10) + 199);
  ClearKickingNeedsOfCoveredTeams(n);
}

// ---- TeamNeed, step 5: the team against the best of the pool ----

struct PoolBest {
  // A group with no available agent keeps 0, so the team's mark for it falls to a rating of -2 or
  // to 0 yards.
  double center = 0, guard = 0, tackle = 0, rushing = 0, wrYards = 0, teYards = 0;
  double dt = 0, de = 0, ilb = 0, olb = 0, cb = 0, s = 0;
};

double Blocking(const PlayerRatings& r) { return (r.RunBlocking + r.PassBlocking) / 2.0; }

void CompareWithPool(const Tallies& n, int R, int slot, int team) {
  // A team with few players skips the comparison and keeps the needs of the roster rules; with a
  // roll of 5, that is a team below 25.
  if (R < RandomRoll(10) + 20) return;
  PoolBest b;
  const int count = AgentPool.AgentIdentities.Size();
  for (int k = 1; k <= count; ++k) {
    const PlayerIdentity& id = AgentPool.AgentIdentities[k];
    if (id.TeamNumber != AvailableAgentTeam) continue;
    const PlayerRatings& rt = AgentPool.AgentRatings[k];
    const PlayerSeasonStats& r = AgentPool.AgentSeasonStats[RealStatSet][k];
    const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition);
    const double blocking = Blocking(rt);
    if (off == "C" || off == "C-G" || off == "C-T") b.center = std::max(b.center, blocking);
    if (off == "G") b.guard = std::max(b.guard, blocking);
    if (off == "T") b.tackle = std::max(b.tackle, blocking);
    if (off == "RB") b.rushing = std::max<double>(b.rushing, r.RushYards);
    if (off == "WR") b.wrYards = std::max<double>(b.wrYards, r.ReceivingYards);
    if (off == "TE") b.teYards = std::max<double>(b.teYards, r.ReceivingYards);
    const double od = rt.OverallDefense;
    if (def == "DT" || def == "DL") b.dt = std::max(b.dt, od);
    if (def == "DE") b.de = std::max(b.de, od);
    if (def == "ILB") b.ilb = std::max(b.ilb, od);
    if (def == "OLB" || def == "LB") b.olb = std::max(b.olb, od);
    if (def == "CB") b.cb = std::max(b.cb, od);
    if (def == "S") b.s = std::max(b.s, od);
  }
  // Counts the team's players who match the pool's best: within 2 points for ratings, at least 80
  // percent for yards. Against a best G of 8, a 6 counts and a 5.5 does not; against 1000 rushing
  // yards, 800 are enough.
  int center = 0, guard = 0, tackle = 0, rb = 0, wr = 0, te = 0, dt = 0, de = 0, ilb = 0, olb = 0, cb = 0, s = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
    if (id.TeamNumber != team) continue;
    const PlayerRatings& rt = League.SlotPlayerRatings[slot][p];
    const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][slot][p];
    const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition);
    const double blocking = Blocking(rt), od = rt.OverallDefense;
    if ((off == "C" || off == "C-G" || off == "C-T") && blocking >= b.center - 2) ++center;
    if (off == "G" && blocking >= b.guard - 2) ++guard;
    if (off == "T" && blocking >= b.tackle - 2) ++tackle;
    if (off == "RB" && r.RushYards >= 0.8 * b.rushing) ++rb;
    if ((off == "WR" || off == "RB-WR") && r.ReceivingYards >= 0.8 * b.wrYards) ++wr;
    if (off == "TE" && r.ReceivingYards >= 0.8 * b.teYards) ++te;
    if (def == "DT" && od >= b.dt - 2) ++dt;
    if (def == "DE" && od >= b.de - 2) ++de;
    if (def == "ILB" && od >= b.ilb - 2) ++ilb;
    if (def == "OLB" && od >= b.olb - 2) ++olb;
    if (def == "CB" && od >= b.cb - 2) ++cb;
    if (def == "S" && od >= b.s - 2) ++s;
  }
  // C, RB and TE are short without one such player, the other groups without two.
  const std::pair<G, bool> short_[] = {{G::C, center < 1}, {G::RB, rb < 1},   {G::TE, te < 1},   {G::G, guard < 2},
                                       {G::T, tackle < 2}, {G::WR, wr < 2},   {G::DT, dt < 2},   {G::DE, de < 2},
                                       {G::OLB, olb < 2},  {G::ILB, ilb < 2}, {G::CB, cb < 2},   {G::S, s < 2}};
  // Added on top of the roster rules, so a group they cleared is opened again at 100 and one at
  // 199 goes to 299.
  for (const auto& [g, isShort] : short_)
    if (isShort) SetNeed(g, Need(g) + 100LL);
  if (R >= RandomRoll(9) + 20) {
    // The added 10000 makes even a cleared need of 0 dominate the choice.
    if (n.fieldGoalAttempts < 10) SetNeed(G::K, Need(G::K) * 10LL + 10000);
    if (n.punts < 20) SetNeed(G::P, Need(G::P) * 10LL + 10000);
  }
}

// ---- FindFreeAgent ----

void ReadRosterRatingsInto(int team, int slot) {
  const int format = League.LeagueTeams[team].FormatWord;
  RecordFile roster(LeagueFilePath(RosterFileName(team)), PlayerRecordLength);
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity& id = League.SlotPlayerIds[slot][p];
    PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][slot][p];
    PlayerRatings& ratings = League.SlotPlayerRatings[slot][p];
    PlayerTraits& traits = League.SlotPlayerTraits[slot][p];
    // Records are reset first because a kind without a record number in this format is not read;
    // otherwise the player previously held in the slot would show through.
    id = {};
    real = {};
    ratings = {};
    traits = {};
    if (const int64_t n = RosterRecordNumber(format, p, PlayerRecordKind::Identity); n > 0) roster.ReadRecord(n, id);
    if (const int64_t n = RosterRecordNumber(format, p, PlayerRecordKind::RealStats); n > 0) roster.ReadRecord(n, real);
    if (const int64_t n = RosterRecordNumber(format, p, PlayerRecordKind::Ratings); n > 0) roster.ReadRecord(n, ratings);
    if (const int64_t n = RosterRecordNumber(format, p, PlayerRecordKind::Traits); n > 0) roster.ReadRecord(n, traits);
  }
}

long long Rounded(double x) { return RoundEven(x); }

// Steps 3 to 13 for pool player k; returns nothing, updates the choice.
void ScoreCandidate(int k, int team) {
  DraftRunState& D = DraftRun;
  const PlayerIdentity& id = AgentPool.AgentIdentities[k];
  const PlayerSeasonStats& r = AgentPool.AgentSeasonStats[RealStatSet][k];
  const PlayerRatings& rt = AgentPool.AgentRatings[k];
  long long v[3] = {Rounded(AgentPool.AgentOffenseValue[k]), Rounded(AgentPool.AgentDefenseValue[k]),
                    Rounded(AgentPool.AgentSpecialValue[k])};
  // Spreads out lower values by a roll on a tenth of them: 2500 gains RandomRoll(250), while 3000
  // and above stay as they are.
  for (long long& x : v)
    if (x > 0 && x < 3000) x += RandomRoll(static_cast<int32_t>(x / 10));
  // References into v: the loops over v and the lines using o, d and s change the same three
  // values.
  long long& o = v[0];
  long long& d = v[1];
  long long& s = v[2];

  const std::string offCode = RTrim(id.OffensePosition), defCode = RTrim(id.DefensePosition);
  const std::string spCode = Trim(id.SpecialTeamsPosition);
  const std::string offGroup = offCode.empty() ? "" : GroupName(offCode, r);
  const std::string defGroup = defCode.empty() ? "" : GroupName(defCode, r);
  std::string special = spCode;
  // 10 punt returns against 20 kick returns give PR, 9 against 20 give KR. TeamNeed resolves the
  // code by another test, more than 15 punt returns.
  if (special == "RET") special = 2 * r.PuntReturns >= r.KickReturns ? "PR" : "KR";

  // A value of 300 becomes 600 at a need of 2 and 59700 at 199; the products are kept in 64 bits,
  // as raised needs can take them past 32.
  if (auto g = OffenseGroup(offGroup)) o *= Need(*g);
  if (auto g = DefenseGroup(defGroup)) d *= Need(*g);
  if (special == "K") s *= Need(G::K);
  else if (special == "P") s *= Need(G::P);
  else if (special == "KR") s *= Need(G::KR);
  else if (special == "PR") s *= Need(G::PR);
  else if (special == "K-P") {
    // Under 15 field goal attempts he is valued as a punter, otherwise as a kicker, or by the mean
    // of both needs once he also has 20 punts: with K at 1 and P at 0 he keeps half his value.
    if (r.FieldGoalsAttempted < 15) s *= Need(G::P);
    else if (r.Punts > 19) s = Rounded(static_cast<double>(s) * (Need(G::K) / 2.0 + Need(G::P) / 2.0));
    else s *= Need(G::K);
  }

  const std::string* codes[3] = {&offCode, &defCode, &spCode};
  for (int i = 0; i < 3; ++i) {
    // A blank code gets next to nothing, while a role he has but the team does not need (need 0 or
    // negative) gets a little more, so someone can still be chosen when all needs are met.
    if (codes[i]->empty()) v[i] = Rounded(Rnd());
    else if (v[i] < 1) {
      const double u1 = Rnd();
      const double u2 = Rnd();
      v[i] = Rounded(u1 + u2 + 1);
    }
  }

  const TeamMisc& misc = League.TeamMiscRecords[team];
  // 5 is neutral and each point is worth a tenth: a priority of 7 gives 1.2, one of 2 gives 0.7.
  // Entries 1 to 3 follow the order of v.
  for (int i = 0; i < 3; ++i) v[i] = Rounded(static_cast<double>(v[i]) * (1 + 0.1 * (misc.DraftPriorities[i + 1] - 5)));

  const int age = id.Age;
  // The clamped age serves f and the bonus for proven players, so a 19-year-old counts as 21
  // there; the age factor below uses the age as stored.
  const int a = std::clamp(age, 21, 38);
  double f = std::clamp(1 + 0.15 * (22 - misc.DraftPriorities[4] - a), 0.8, 1.2);

  double ageFactor = 1;
  // Each test rolls its own limit, so the bands overlap: at 36 a roll of 1 gives 0.9, while a roll
  // of 3 moves the limit to 38 and he falls through to 0.95.
  if (age >= 35 + RandomRoll(3)) ageFactor = 0.9;
  else if (age >= 30 + RandomRoll(3)) ageFactor = 0.95;
  else if (22 + RandomRoll(3) >= age) ageFactor = 1.1;
  else if (24 + RandomRoll(3) >= age) ageFactor = 1.05;
  if (ageFactor != 1)
    for (long long& x : v) x = Rounded(static_cast<double>(x) * ageFactor);

  // All limits are rolled before any is combined, so the number of draws here does not depend on
  // which test succeeds.
  const bool provenRusher = r.RushAttempts >= 100 + RandomRoll(50);
  const bool provenPasser = r.PassAttempts >= 100 + RandomRoll(50);
  const bool provenReceiver = r.Receptions >= 30 + RandomRoll(30);
  const bool provenDefender = rt.OverallDefense >= 5 + RandomRoll(2);
  const bool provenBlocker = rt.RunBlocking + rt.PassBlocking >= 11 + RandomRoll(2);
  const int kickerMark = 25 + RandomRoll(15);
  const bool provenKicker = a <= 22 && r.FieldGoalsAttempted >= kickerMark;
  if (provenRusher || provenPasser || provenReceiver || provenDefender || provenBlocker || provenKicker) {
    // Applied after f was clamped, so it may pass 1.2: 0.85 at age 22 becomes 1.275.
    if (a == 21) f *= 1.7;
    else if (a == 22) f *= 1.5;
    else if (a == 23) f *= 1.3;
    else if (a == 24) f *= 1.1;
  }
  for (long long& x : v) x = Rounded(static_cast<double>(x) * f);

  const int R = D.DraftTeamRosterCount;
  if (!spCode.empty() && spCode.front() == 'K' &&
      (RosterTally.ExperiencedKickerCount == 0 || r.FieldGoalsAttempted > 9 || r.ExtraPointsAttempted > 10)) {
    // Added after all the multipliers, so the bonuses count in full. They add up: with 45 players
    // and rolls of 5 both tests pass, giving 25000.
    if (Need(G::K) > 0 && RandomRoll(15) + 20 < R) s += 5000;
    if (Need(G::K) > 0 && RandomRoll(10) + 30 < R) s += 20000;
  }
  if (!spCode.empty() && spCode.back() == 'P' && (RosterTally.ExperiencedPunterCount == 0 || r.Punts > 29)) {
    if (Need(G::P) > 0 && RandomRoll(15) + 20 < R) s += 5000;
    if (Need(G::P) > 0 && RandomRoll(10) + 30 < R) s += 20000;
  }

  // This agent's values already used the old K need; the change acts on agents scored after him,
  // so pool order affects the result.
  if (RosterTally.ExperiencedKickerCount == 0 && R > 30) {
    if (r.FieldGoalsAttempted < 10 && r.ExtraPointsAttempted < 11) SetNeed(G::K, static_cast<long long>(Need(G::K)) + 10000);
    else SetNeed(G::K, Need(G::K) * 0.1 + RandomRoll(5));
  }

  D.CandidateOffenseScore = o;
  D.CandidateDefenseScore = d;
  D.CandidateSpecialScore = s;
  for (long long x : {s, d, o}) {
    // Two named draws fix which is added and which subtracted; C++ leaves the order open within
    // one expression. The jitter lets a tie win at times: a best of 500 with draws 0.1 and 0.9 is
    // compared as 499, so another 500 replaces it.
    const double u1 = Rnd();
    const double u2 = Rnd();
    if (Rounded(static_cast<double>(D.BestCandidateScore) + u1 - u2) < x) {
      D.BestCandidateScore = x;
      D.ChosenAgentIndex = k;
    }
  }
}

}  // namespace

void TeamNeed() {
  DraftRunState& D = DraftRun;
  // Expects the caller to have put the drafting team's records into this slot; players with
  // another team number are skipped below.
  const int slot = League.CurrentTeamSlot;
  const int team = D.DraftPickTeam;
  RosterTally.ExperiencedKickerCount = 0;
  RosterTally.ExperiencedPunterCount = 0;
  // Relies on the order of NeedGroup: groups up to S start at 2, those after it at 1.
  for (int g = 1; g <= NeedGroupCount; ++g) D.DraftNeeds[g] = g <= static_cast<int>(G::S) ? 2 : 1;

  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
    if (id.TeamNumber != team) continue;
    const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][slot][p];
    // At least 8 games are assumed, so a short season does not inflate per-game figures: 240 yards
    // in 3 games count as 30 a game, not 80.
    const double games = std::max<double>(r.Games, 8);
    if (r.FieldGoalsAttempted > 14 || r.ExtraPointsAttempted > 14) ++RosterTally.ExperiencedKickerCount;
    if (r.Punts > 39) ++RosterTally.ExperiencedPunterCount;
    const std::string off = RTrim(id.OffensePosition), def = RTrim(id.DefensePosition);
    std::string sp = Trim(id.SpecialTeamsPosition);
    const std::string offGroup = off.empty() ? "" : GroupName(off, r);
    const std::string defGroup = def.empty() ? "" : GroupName(def, r);
    if (sp == "RET") sp = r.PuntReturns > 15 ? "PR" : "KR";
    if (auto g = OffenseGroup(offGroup)) LowerOffenseNeed(*g, slot, p, games);
    if (auto g = DefenseGroup(defGroup)) LowerDefenseNeed(*g, slot, p);
    LowerSpecialNeed(sp, r);
  }

  // A second pass, because the roster rules need the complete totals, not those up to one player.
  Tallies n;
  int players = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
    if (id.TeamNumber != team) continue;
    ++players;
    TallyPlayer(n, id, League.SlotPlayerStats[RealStatSet][slot][p]);
  }
  D.DraftTeamRosterCount = players;
  // The rules assign needs outright, while the pool comparison adds to them; in the other order
  // its additions would be overwritten.
  ApplyRosterRules(n, players);
  CompareWithPool(n, players, slot, team);
}

void FindFreeAgent() {
  DraftRunState& D = DraftRun;
  const int team = D.DraftPickTeam;
  int slot = ScratchSlot;
  // With the roster window open on this very team, slot 1 is used as it stands; otherwise the
  // records come from the roster file.
  if (team == League.CurrentTeamNumber && WindowVisible("ROSTERFORM")) slot = 1;
  else ReadRosterRatingsInto(team, ScratchSlot);
  League.CurrentTeamSlot = slot;
  TeamNeed();
  // The selection goes back to slot 1 whatever it was before the call.
  League.CurrentTeamSlot = 1;
  // Stays 0 when no agent is available and eligible, so callers must check it before using it as a
  // pool number.
  D.ChosenAgentIndex = 0;
  D.BestCandidateScore = 0;
  // The smallest size bounds the loop because PoolTable reports an index beyond its end as an
  // error, and the count and the tables are kept separately.
  const int count = std::min({LeagueTables.AgentCount, AgentPool.AgentIdentities.Size(), AgentPool.AgentOffenseValue.Size(),
                              AgentPool.AgentDefenseValue.Size(), AgentPool.AgentSpecialValue.Size()});
  for (int k = 1; k <= count; ++k) {
    if (AgentPool.AgentIdentities[k].TeamNumber != AvailableAgentTeam || !AgentDraftEligible(k)) continue;
    ScoreCandidate(k, team);
  }
}

}  // namespace gv
