#include "engine/lineups/GameDayRoster.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "league/LeagueRules.h"
#include "engine/lineups/Lineups.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/FillRoster.h"

namespace gv {

RosterTallyState RosterTally;

namespace {

constexpr uint8_t Inactive = 99;
constexpr uint8_t OffForTheGame = 13;  // game-day list value of a game the player sits out

bool ValidSlot(int slot) { return slot >= 1 && slot <= TeamSlotCount; }

bool OnTeam(int slot, int p) {
  const int team = League.SlotTeamNumber[slot];
  return team >= 1 && League.SlotPlayerIds[slot][p].TeamNumber == team;
}

int NextGame(int slot) {
  const TeamRecord& t = League.SlotTeam[slot];
  return t.Wins + t.Losses + t.Ties + 1;
}

TeamGamePlan& PlanOf(int slot) {
  const int team = std::clamp<int>(League.SlotTeamNumber[slot], 1, MaxTeamNumber);
  return League.GamePlans[team];
}

bool InSession() { return Session.GameSessionActive == "Y"; }

const PlayerSeasonStats& Real(int slot, int p) { return League.SlotPlayerStats[RealStatSet][slot][p]; }
const PlayerSeasonStats& Replay(int slot, int p) { return League.SlotPlayerStats[ReplayStatSet][slot][p]; }

// The game-day list counts only with the team's list and the league's pre-set actives.
bool GameDayListInUse(int slot, int g) {
  return g >= 1 && g <= 20 && PlanOf(slot).UseGameDayList != 0 && LeagueRules.PreSetInjury != 0;
}

// The game-day choice tallies the roster after every move: its code checks compare packed
// words, not text.
constexpr auto TallyCode = lineup::PackedPositionCode;

// The counts below add a counted player's share (sign 1) or take it away again (sign -1,
// after a move of the game-day choice).
void CountOffense(uint64_t code, RosterTallyState& t, int sign = 1) {
  auto add = [&](std::initializer_list<int> groups, double share) {
    for (int g : groups) t.GmOffenseCounts[g] += sign * share;
  };
  switch (code) {
    case TallyCode("RB"): add({1}, 1); break;
    case TallyCode("WR"): add({2}, 1); break;
    case TallyCode("TE"): add({3}, 1); break;
    case TallyCode("QB"): add({4}, 1); break;
    case TallyCode("G"): add({5}, 1); break;
    case TallyCode("C"): add({6}, 1); break;
    case TallyCode("T"): add({7}, 1); break;
    case TallyCode("G-T"): add({5, 7}, 0.5); break;
    case TallyCode("C-T"): add({6, 7}, 0.5); break;
    case TallyCode("C-G"): add({5, 6}, 0.5); break;
    case TallyCode("OL"): add({5, 6, 7}, 0.33); break;
    default: break;
  }
}

void CountDefense(uint64_t code, RosterTallyState& t, int sign) {
  auto add = [&](std::initializer_list<int> groups, double share) {
    for (int g : groups) t.GmDefenseCounts[g] += sign * share;
  };
  switch (code) {
    case TallyCode("DE"): add({1}, 1); break;
    case TallyCode("DT"): add({2}, 1); break;
    case TallyCode("OLB"): add({3}, 1); break;
    case TallyCode("ILB"): add({4}, 1); break;
    case TallyCode("CB"): add({5}, 1); break;
    case TallyCode("S"): add({6}, 1); break;
    case TallyCode("DL"): add({1, 2}, 0.5); break;
    case TallyCode("LB"): add({3, 4}, 0.5); break;
    case TallyCode("DB"): add({5, 6}, 0.5); break;
    case TallyCode("DE-LB"): add({1, 3}, 0.5); break;
    case TallyCode("LB-S"): add({3, 6}, 0.5); break;
    default: break;
  }
}

void CountSpecial(uint64_t code, const PlayerSeasonStats& s, RosterTallyState& t, int sign) {
  auto kicker = [&](double sum) { t.GmSpecialCounts[1] += sign; t.GmSpecialSums[1] += sign * sum; };
  auto punter = [&](double sum) { t.GmSpecialCounts[2] += sign; t.GmSpecialSums[2] += sign * sum; };
  auto kickReturner = [&] { t.GmSpecialCounts[3] += sign; t.GmSpecialSums[3] += sign * double(s.KickReturns); };
  auto puntReturner = [&] { t.GmSpecialCounts[4] += sign; t.GmSpecialSums[4] += sign * double(s.PuntReturns); };
  switch (code) {
    case TallyCode("K"): kicker(s.FieldGoalsAttempted + s.ExtraPointsAttempted); break;
    case TallyCode("P"): punter(s.Punts); break;
    case TallyCode("K-P"):
      kicker(s.FieldGoalsAttempted > 5 ? s.FieldGoalsAttempted : 0);
      punter(s.Punts > 5 ? s.Punts : 0);
      break;
    case TallyCode("KR"): kickReturner(); break;
    case TallyCode("PR"): puntReturner(); break;
    case TallyCode("RET"):
      if (s.KickReturns > 5) kickReturner();
      if (s.PuntReturns > 5) puntReturner();
      break;
    default: break;
  }
}

// A combined code of a counted player is counted in the role his season shows (a view into
// the code itself or a literal).
std::string_view CountedOffenseCode(std::string_view code, const PlayerSeasonStats& s, const PlayerRatings& r) {
  switch (TallyCode(code)) {
    case TallyCode("RB-WR"): return s.RushYards < s.ReceivingYards ? "WR" : "RB";
    case TallyCode("TE-WR"): return r.RunBlocking > 2 ? "TE" : "WR";
    case TallyCode("QB-RB"):
    case TallyCode("QB-WR"): return s.PassAttempts < s.RushYards + s.ReceivingYards ? code.substr(3) : "QB";
    default: return code;
  }
}

uint8_t DepthTop(const PlayerTraits& tr) {
  uint8_t top = 0;
  for (int i = 1; i <= 5; ++i) top = std::max(top, tr.DepthRanks[i]);
  for (int i = 1; i <= 9; ++i) top = std::max(top, tr.DepthRanks2[i]);
  return top;
}

// Which position groups a tally finds short: every test of its counts the marks of the
// needed players ask. Two tallies with equal terms mark the same players.
struct NeedTerms {
  explicit NeedTerms(const RosterTallyState& t) {
    const auto& o = t.GmOffenseCounts;
    runners = o[1] <= 4;
    receivers = o[2] <= 4;
    backsAndReceivers = o[1] + o[2] <= 9;
    tightEnds = o[3] <= 3;
    quarterbacks = o[4] <= 2;
    passing = t.GmQuarterbackPassYards < 100;
    guards = o[5] <= 3;
    centers = o[6] <= 2;
    tackles = o[7] <= 3;
    const auto& d = t.GmDefenseCounts;
    for (int g = 1; g <= 6; ++g) defense[g - 1] = d[g] <= 3;
    defensiveBacks = d[5] + d[6] <= 7;
    for (int g = 1; g <= 6; ++g) special[g - 1] = t.GmSpecialCounts[g] <= 1;
  }
  bool operator==(const NeedTerms&) const = default;

  bool runners, receivers, backsAndReceivers, tightEnds, quarterbacks, passing, guards, centers, tackles;
  bool defense[6];  // DE DT OLB ILB CB S: at most three counted
  bool defensiveBacks;
  bool special[6];  // kicker, punter, kick returner, punt returner, long snapper, holder: at most one
};

bool OffenseNeeded(uint64_t code, const NeedTerms& n, const PlayerSeasonStats& s) {
  const bool g = n.guards, c = n.centers, tk = n.tackles;
  switch (code) {
    case TallyCode("RB"): return n.runners || n.backsAndReceivers;
    case TallyCode("WR"): return n.receivers || n.backsAndReceivers;
    case TallyCode("TE"): return n.tightEnds;
    case TallyCode("QB"): return n.quarterbacks || (n.passing && s.PassAttempts > 100);
    case TallyCode("G"): return g;
    case TallyCode("C"): return c;
    case TallyCode("T"): return tk;
    case TallyCode("G-T"): return g || tk;
    case TallyCode("C-T"): return c || tk;
    case TallyCode("C-G"): return c || g;
    case TallyCode("OL"): return g || c || tk;
    default: return false;
  }
}

bool DefenseNeeded(uint64_t code, const NeedTerms& n) {
  const bool* few = n.defense;  // by group 1..6, from index 0
  const bool backs = n.defensiveBacks;
  switch (code) {
    case TallyCode("DE"): return few[0];
    case TallyCode("DT"): return few[1];
    case TallyCode("OLB"): return few[2];
    case TallyCode("ILB"): return few[3];
    case TallyCode("CB"): return few[4] || backs;
    case TallyCode("S"): return few[5] || backs;
    case TallyCode("DL"): return few[0] || few[1];
    case TallyCode("LB"): return few[2] || few[3];
    case TallyCode("LB-S"): return few[2] || few[5];
    case TallyCode("DB"): return few[4] || few[5] || backs;
    default: return false;
  }
}

bool SpecialNeeded(uint64_t code, const NeedTerms& n, const PlayerSeasonStats& s, const PlayerIdentity& id) {
  const bool* few = n.special;  // by group 1..6, from index 0
  const bool kickReturner = few[2] && s.KickReturns > 2;
  const bool puntReturner = few[3] && s.PuntReturns > 2;
  bool needed = false;
  switch (code) {
    case TallyCode("K"): needed = few[0]; break;
    case TallyCode("P"): needed = few[1]; break;
    case TallyCode("K-P"): needed = few[0] || few[1]; break;
    case TallyCode("KR"): needed = kickReturner; break;
    case TallyCode("PR"): needed = puntReturner; break;
    case TallyCode("RET"): needed = kickReturner || puntReturner; break;
    default: break;
  }
  if (id.LongSnapper != 0 && few[4]) needed = true;
  if (id.Holder != 0 && few[5]) needed = true;
  return needed;
}

// What a tally reads of each roster slot besides the player's activity and injury: his
// salary, whether he sits out the next game, his trimmed codes (as views into his record, with
// their packed words) and his highest depth value. The game-day choice tallies the roster
// after every move but moves change only PlayerIdentity.Active, so the choice reads these
// once (ReadTallyFacts) and every tally of it reuses them; a lone TallyTeamRoster reads them
// afresh. Anything else that changes a player, a plan, the rules or the session between two
// tallies needs fresh facts.
// (No member initializers: ReadTallyFacts value-initializes every entry it reads, so a
// choice's table of them is not cleared twice.)
struct TallyPlayer {
  bool onTeam;
  uint8_t gameDayOff;
  uint8_t depthTop;
  int32_t salary;
  std::string_view offenseText, countedOffenseText, defenseText, specialText;
  uint64_t offense, countedOffense, defense, special;
};

struct TallyFacts {
  int slot = 0;
  // False until a tally has written the code tables from these facts: later tallies then
  // rewrite only the offensive codes that differ between counted and not counted.
  bool codesWritten = false;
  // Whether a player of the team counts as a third of each line group ("OL"): those shares
  // are not exact in binary, so their sums depend on the order they were added in.
  bool hasThirds = false;
  // The tables below are written before they are read (by ReadTallyFacts and the tallies),
  // so they are not cleared when the facts are made.
  TallyPlayer players[RosterSize + 1];
  // The packed offensive code the last tally wrote for each player on the team (his counted
  // one while he is counted), as in RosterTally.GmOffenseCode.
  uint64_t talliedOffense[RosterSize + 1];
  // Whether the last tally counted each player of the team as active.
  bool counted[RosterSize + 1];
  // The short groups the needed players were last marked with (none before a tally).
  std::optional<NeedTerms> markedWith;
  // The roster slots of the team's players, in roster order.
  int memberCount = 0;
  uint8_t members[RosterSize];
};

// What the candidate test reads of the team, the rules and the tally rather than of the
// player, read once a choice: the choice changes none of it before its one move.
struct ChoiceTerms {
  explicit ChoiceTerms(int slot)
      : team(League.SlotTeamNumber[slot]),
        reducing(RosterTally.RosterReductionTarget != 0),
        game(NextGame(slot)),
        listDecides(!reducing && GameDayListInUse(slot, game)) {}
  int team;
  bool reducing;
  int game;
  bool listDecides;
};

bool ActiveRosterChoiceCandidate(const ChoiceTerms& c, int slot, int p, bool deactivating) {
  const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
  if (c.team < 1 || id.TeamNumber != c.team) return false;
  const RosterTallyState& t = RosterTally;
  const bool fit = id.CurrentInjury == 0 && t.GameDayOff[p] == 0;
  if (!deactivating) return id.Active != 0 && id.CurrentInjury == 0 && (c.reducing || t.GameDayOff[p] == 0);
  if (id.Active != 0) return false;
  if (c.reducing && !fit) return false;
  const int g = c.game;
  if (!c.listDecides && g >= 1 && g <= 20 && League.SlotPlayerTraits[slot][p].GameDayList[g] == OffForTheGame)
    return false;
  return true;
}

// The worth of keeping player p for the next game; the two choices score alike but for the
// weight of a few steps.
// With the facts of the last tally, the codes are read from them instead of from the texts
// the tally wrote.
// (Instantiated for each choice: the weakest player's and the best one's scores differ in a
// few steps, asked of every candidate.)
template <bool deactivating>
double ActiveRosterScore(int slot, int p, const TallyFacts* facts) {
  const RosterTallyState& t = RosterTally;
  const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
  const PlayerSeasonStats& s = Real(slot, p);
  const PlayerTraits& tr = League.SlotPlayerTraits[slot][p];
  const PlayerUsage& u = League.SlotPlayerUsage[slot][p];
  const int games = s.Games;
  // His own offensive code (a tally reads "HB" as "TE", which leaves "QB" as it is).
  const bool quarterback = facts != nullptr ? facts->players[p].offense == TallyCode("QB") : TrimView(id.OffensePosition) == "QB";
  const uint64_t counted = facts != nullptr ? facts->talliedOffense[p] : TallyCode(t.GmOffenseCode[p]);
  const bool countedQuarterback = counted == TallyCode("QB");
  const uint64_t special = facts != nullptr ? facts->players[p].special : TallyCode(t.GmSpecialCode[p]);
  const uint64_t defense = facts != nullptr ? facts->players[p].defense : TallyCode(t.GmDefenseCode[p]);

  double score = double(id.Salary) + games + 1000;
  if (t.GmDepthTop[p] >= 9) score += 100000;
  if (t.GmNeeded[p] == 1) score += 200000;
  if (games > 0) score += 1000;
  else if (!countedQuarterback) score *= 0.5;
  else if (tr.Durability <= 3) score *= 0.001;
  if (deactivating) {
    if (games > 0 || tr.Durability > 3) score += 10;
    else score = RandomRoll(3);
  }
  if (deactivating) {
    if (u.FullSeasonFlag == 0 && !quarterback) score *= 0.1;
    else score += 1000001;
  } else {
    if (u.FullSeasonFlag != 0) score += 1000001;
    else score *= 0.1;
  }
  if (u.OnlyPlayInEmergencies != 0) score *= 0.1;
  if (games < RandomRoll(4)) score *= 0.01;
  else score += 1000;
  if (countedQuarterback && t.GmOffenseCounts[4] < 2) score += deactivating ? 1000000 : 100000;
  if ((special == TallyCode("K") || special == TallyCode("K-P")) && t.GmSpecialCounts[1] == 0) {
    if (deactivating) score += 999999 + 3.0 * s.FieldGoalsMade + s.ExtraPointsMade;
    else if (s.FieldGoalsAttempted > 5 || s.ExtraPointsAttempted > 5) score += 99999 + 3.0 * s.FieldGoalsMade;
  }
  if ((special == TallyCode("P") || special == TallyCode("K-P")) && t.GmSpecialCounts[2] == 0) {
    if (deactivating) score += 999998 + s.Punts;
    else if (s.Punts > 5) score += 99998 + s.Punts;
  }
  if (!quarterback) {
    if (RandomRoll(3) >= games && (Replay(slot, p).Games >= games || RandomRoll(2) == 1)) score *= 0.01;
    const bool specialistOnly = counted == lineup::NoPositionCode && defense == lineup::NoPositionCode;
    if (specialistOnly && special == TallyCode("K")) {
      if (RandomRoll(7) >= games && t.GmSpecialSums[1] > 15) score = RandomRoll(3);
    } else if (specialistOnly && special == TallyCode("P")) {
      if (RandomRoll(7) >= games && t.GmSpecialSums[2] > 15) score = RandomRoll(3);
    }
  }
  if (deactivating) {
    bool flag = false;
    if (t.ExperiencedPunterCount >= 2) {
      flag = s.Punts > 9 && s.ExtraPointsAttempted < 10 && s.PassAttempts < 10;
      if (flag) score = double(s.PuntYards - s.PuntReturnYardsAllowed) / s.Punts;
      else score += 10000;
    }
    if (t.ExperiencedKickerCount >= 2) {
      if (s.FieldGoalsAttempted > 14 && s.PassAttempts < 10) flag = true;
      if (flag) score = s.FieldGoalsMade / (s.FieldGoalsAttempted + 0.001) * 1000 + s.FieldGoalsMade;
      else score += 10000;
    }
  }
  return score;
}

// Returns the player moved (0 for none).
// Every roster slot in order, for a choice made without the facts of a tally.
constexpr auto AllRosterSlots = [] {
  std::array<uint8_t, RosterSize> slots{};
  for (int i = 0; i < RosterSize; ++i) slots[i] = static_cast<uint8_t>(i + 1);
  return slots;
}();

template <bool deactivating>
int ChooseOneOf(const TallyFacts* facts) {
  const int slot = League.CurrentTeamSlot;
  const ChoiceTerms terms(slot);
  // Only a player of the team can be chosen: with the facts of the slot only they are asked,
  // in the same roster order.
  const bool membersKnown = facts != nullptr && facts->slot == slot;
  const uint8_t* const asked = membersKnown ? facts->members : AllRosterSlots.data();
  const int askedCount = membersKnown ? facts->memberCount : RosterSize;
  int chosen = 0;
  double best = 0;
  for (int i = 0; i < askedCount; ++i) {
    const int p = asked[i];
    // The two tests every candidate passes first, asked here for the many players who fail
    // them: on the team, and active for the weakest choice or inactive for the best one.
    const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
    if (id.TeamNumber != terms.team || (id.Active != 0) == deactivating) continue;
    if (!ActiveRosterChoiceCandidate(terms, slot, p, deactivating)) continue;
    League.CurrentPlayerIndex = p;
    const double score = ActiveRosterScore<deactivating>(slot, p, facts);
    const bool better = deactivating ? score < 999999999 && (chosen == 0 || score < best)
                                     : score > 0 && (chosen == 0 || score > best);
    if (better) {
      chosen = p;
      best = score;
    }
  }
  if (chosen != 0) League.SlotPlayerIds[slot][chosen].Active = deactivating ? Inactive : 0;
  return chosen;
}

int ChooseOne(bool deactivating, const TallyFacts* facts = nullptr) {
  if (!ValidSlot(League.CurrentTeamSlot)) return 0;
  return deactivating ? ChooseOneOf<true>(facts) : ChooseOneOf<false>(facts);
}

// The random pre-pass: injured players sit, and so may players who missed games in their
// real season. A player once marked draws nothing further.
void GameDayPrePass(int slot) {
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OnTeam(slot, p)) continue;
    PlayerIdentity& id = League.SlotPlayerIds[slot][p];
    const int games = Real(slot, p).Games;
    if (id.CurrentInjury != 0) {
      id.Active = Inactive;
      continue;
    }
    if (TrimView(id.OffensePosition) != "QB" && RandomRoll(5) >= games) {
      id.Active = Inactive;
      continue;
    }
    if (RandomRoll(10) >= games && ((Replay(slot, p).Games >= games && RandomRoll(2) == 1) || RandomRoll(2) == 1))
      id.Active = Inactive;
  }
  const TeamGamePlan& plan = PlanOf(slot);
  if (plan.UseStartingQuarterback != 0) {
    const int starter = plan.StartingQuarterbacks[std::min(NextGame(slot), 20)];
    if (starter >= 1 && starter <= RosterSize && OnTeam(slot, starter) &&
        League.SlotPlayerIds[slot][starter].CurrentInjury == 0)
      League.SlotPlayerIds[slot][starter].Active = 0;
  }
}

int ActiveLimit(int slot) {
  int limit = LeagueRules.RosterLimit;
  if (limit == 14) {
    const int year = League.SlotTeam[slot].SeasonYear;
    limit = year < 1990 ? 45 : year <= 2002 ? 50 : 53;
  }
  if (RosterTally.RosterReductionTarget != 0) limit = RosterTally.RosterReductionTarget;
  return limit;
}

void ReadTallyFacts(int slot, TallyFacts& facts) {
  facts.slot = slot;
  facts.codesWritten = false;
  facts.hasThirds = false;
  facts.markedWith.reset();
  facts.memberCount = 0;
  const int reductionTarget = RosterTally.RosterReductionTarget;
  const int g = NextGame(slot);
  const TeamGamePlan& plan = PlanOf(slot);
  const bool listInUse = GameDayListInUse(slot, g);
  const bool listCounts = plan.UseGameDayList != 0 && LeagueRules.PreGameInjuries != 0;
  const bool windowCounts = reductionTarget == 0 && InSession();
  for (int p = 1; p <= RosterSize; ++p) {
    TallyPlayer& f = facts.players[p];
    f = TallyPlayer{};
    facts.talliedOffense[p] = lineup::NoPositionCode;
    if (!OnTeam(slot, p)) continue;
    f.onTeam = true;
    facts.members[facts.memberCount++] = static_cast<uint8_t>(p);
    const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
    const PlayerUsage& u = League.SlotPlayerUsage[slot][p];
    f.salary = LeagueRules.SalaryValue == 1 ? u.SalaryCopy : id.Salary;
    if (listInUse) {
      if (League.SlotPlayerTraits[slot][p].GameDayList[g] == OffForTheGame) f.gameDayOff = 1;
      if (plan.StartingQuarterbacks[g] == p) f.gameDayOff = 0;
    }
    if (!listCounts) f.gameDayOff = 0;
    if (windowCounts && (g < u.FirstGameAvailable || g > u.LastGameAvailable)) f.gameDayOff = 1;
    const std::string_view offense = TrimView(id.OffensePosition);
    f.offenseText = offense == "HB" ? std::string_view("TE") : offense;
    f.countedOffenseText = CountedOffenseCode(f.offenseText, Real(slot, p), League.SlotPlayerRatings[slot][p]);
    f.defenseText = TrimView(id.DefensePosition);
    f.specialText = TrimView(id.SpecialTeamsPosition);
    f.offense = TallyCode(f.offenseText);
    f.countedOffense = TallyCode(f.countedOffenseText);
    f.defense = TallyCode(f.defenseText);
    f.special = TallyCode(f.specialText);
    f.depthTop = DepthTop(League.SlotPlayerTraits[slot][p]);
    if (f.countedOffense == TallyCode("OL")) facts.hasThirds = true;
  }
}

bool CountedNow(const TallyPlayer& f, const PlayerIdentity& id, int reductionTarget) {
  return id.Active == 0 && ((f.gameDayOff == 0 && id.CurrentInjury == 0) || reductionTarget != 0);
}

// Adds (sign 1) or takes away (sign -1) what one counted player of the slot adds to the tally.
void CountPlayer(int slot, int p, const TallyPlayer& f, int sign, RosterTallyState& t) {
  const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
  const PlayerSeasonStats& s = Real(slot, p);
  t.ActivePlayerCount[slot] += sign;
  if (s.FieldGoalsAttempted > 14 || s.ExtraPointsAttempted > 14) t.ExperiencedKickerCount += sign;
  if (s.Punts > 39) t.ExperiencedPunterCount += sign;
  CountOffense(f.countedOffense, t, sign);
  CountDefense(f.defense, t, sign);
  if (f.countedOffense == TallyCode("QB")) t.GmQuarterbackPassYards += sign * double(s.PassYards);
  CountSpecial(f.special, s, t, sign);
  if (id.LongSnapper != 0) t.GmSpecialCounts[5] += sign;
  if (id.Holder != 0) t.GmSpecialCounts[6] += sign;
}

// Marks player p if his position group is short (a player injured or off for the game is
// not marked).
void MarkPlayerNeeded(const TallyFacts& facts, int p, const NeedTerms& terms, RosterTallyState& t) {
  const int slot = facts.slot;
  const TallyPlayer& f = facts.players[p];
  const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
  if (id.CurrentInjury != 0 || f.gameDayOff != 0) return;
  const PlayerSeasonStats& s = Real(slot, p);
  t.GmDepthTop[p] = f.depthTop;
  const bool needed = OffenseNeeded(facts.talliedOffense[p], terms, s) || DefenseNeeded(f.defense, terms) ||
                      SpecialNeeded(f.special, terms, s, id);
  t.GmNeeded[p] = needed ? 1 : 0;
}

// Marks the players whose position group is short, from the counts of the tally.
void MarkNeeded(TallyFacts& facts, RosterTallyState& t) {
  const NeedTerms terms(t);
  for (int i = 0; i < facts.memberCount; ++i) MarkPlayerNeeded(facts, facts.members[i], terms, t);
  facts.markedWith = terms;
}

// One tally of facts.slot with the players' present activity and injuries.
void Tally(TallyFacts& facts) {
  const int slot = facts.slot;
  RosterTallyState& t = RosterTally;
  const int reductionTarget = t.RosterReductionTarget;
  // A fresh tally, reset in place: the reduction target, the kept game counts and the other
  // slots' salaries and counts stay.
  t.PlayerListCount = 0;
  t.TeamPayrollTotal = 0;
  t.ActivePlayerCount[slot] = 0;
  t.ExperiencedKickerCount = 0;
  t.ExperiencedPunterCount = 0;
  t.GameDayOff.Fill(0);
  const bool writeAll = !facts.codesWritten;
  if (writeAll) {
    for (int p = 1; p <= RosterSize; ++p) {
      t.GmOffenseCode[p].clear();
      t.GmDefenseCode[p].clear();
      t.GmSpecialCode[p].clear();
    }
  }
  facts.codesWritten = true;
  t.GmDepthTop.Fill(0);
  t.GmNeeded.Fill(0);
  t.GmOffenseCounts.Fill(0);
  t.GmDefenseCounts.Fill(0);
  t.GmSpecialCounts.Fill(0);
  t.GmQuarterbackPassYards = 0;
  t.GmSpecialSums.Fill(0);

  t.SlotPlayerSalaries[slot].Fill(0);
  for (int i = 0; i < facts.memberCount; ++i) {
    const int p = facts.members[i];
    const TallyPlayer& f = facts.players[p];
    League.CurrentPlayerIndex = p;
    ++t.PlayerListCount;
    t.SlotPlayerSalaries[slot][p] = f.salary;
    t.TeamPayrollTotal += f.salary;
    t.GameDayOff[p] = f.gameDayOff;

    const bool counted = CountedNow(f, League.SlotPlayerIds[slot][p], reductionTarget);
    facts.counted[p] = counted;
    facts.talliedOffense[p] = counted ? f.countedOffense : f.offense;
    if (writeAll) {
      t.GmOffenseCode[p].assign(counted ? f.countedOffenseText : f.offenseText);
      t.GmDefenseCode[p].assign(f.defenseText);
      t.GmSpecialCode[p].assign(f.specialText);
    } else if (f.countedOffense != f.offense) {
      t.GmOffenseCode[p].assign(counted ? f.countedOffenseText : f.offenseText);
    }
    if (counted) CountPlayer(slot, p, f, 1, t);
  }
  MarkNeeded(facts, t);
}

// The tally after one move of the game-day choice, which changed only the activity of player
// `moved` (0 for none) since the last tally of these facts: his share is added or taken away
// instead of counting the whole roster again, to the same figures a fresh tally writes.
void TallyAfterMove(TallyFacts& facts, int moved) {
  const int slot = facts.slot;
  RosterTallyState& t = RosterTally;
  if (moved != 0) {
    const TallyPlayer& f = facts.players[moved];
    const bool counted = CountedNow(f, League.SlotPlayerIds[slot][moved], t.RosterReductionTarget);
    if (counted != facts.counted[moved]) {
      facts.counted[moved] = counted;
      facts.talliedOffense[moved] = counted ? f.countedOffense : f.offense;
      if (f.countedOffense != f.offense) t.GmOffenseCode[moved].assign(counted ? f.countedOffenseText : f.offenseText);
      CountPlayer(slot, moved, f, counted ? 1 : -1, t);
      if (facts.hasThirds) {
        // The sums of thirds are added again in roster order, as a fresh tally adds them.
        t.GmOffenseCounts.Fill(0);
        for (int i = 0; i < facts.memberCount; ++i) {
          const int p = facts.members[i];
          if (facts.counted[p]) CountOffense(facts.players[p].countedOffense, t);
        }
      }
    }
  }
  // A fresh tally leaves the last player of the team as the current one.
  if (facts.memberCount > 0) League.CurrentPlayerIndex = facts.members[facts.memberCount - 1];
  // With the same groups short as at the last marking, only the moved player's mark (read
  // with his code as now counted) can differ.
  const NeedTerms terms(t);
  if (facts.markedWith == terms) {
    if (moved != 0) MarkPlayerNeeded(facts, moved, terms, t);
  } else {
    MarkNeeded(facts, t);
  }
}

// Moves one player at a time; with `facts`, the roster is tallied again after each move.
void MoveTowardLimit(int slot, int limit, TallyFacts* facts) {
  const int count = RosterTally.ActivePlayerCount[slot];
  const bool deactivating = count > limit;
  const int moves = deactivating ? count - limit : limit - count;
  for (int i = 0; i < moves; ++i) {
    League.CurrentTeamSlot = slot;
    const int moved = ChooseOne(deactivating, facts);
    if (facts != nullptr) TallyAfterMove(*facts, moved);
  }
}

template <class Place>
void ClearPlace(Place& place, int p) {
  if (place == p) place = 0;
}

void ClearInactivePlaces(int slot) {
  LeagueState& L = League;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OnTeam(slot, p) || L.SlotPlayerIds[slot][p].Active == 0) continue;
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (int i = 1; i <= LineupSlotCount; ++i) ClearPlace(L.OffenseLineups[slot][f][i], p);
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int i = 1; i <= LineupSlotCount; ++i) ClearPlace(L.DefenseLineups[slot][f][i], p);
    ClearPlace(L.FieldGoalKicker[slot], p);
    ClearPlace(L.ExtraPointKicker[slot], p);
    ClearPlace(L.KickoffKicker[slot], p);
    ClearPlace(L.Punter[slot], p);
    ClearPlace(L.PuntReturner1[slot], p);
    ClearPlace(L.PuntReturner2[slot], p);
    for (int i = 1; i <= 3; ++i) {
      ClearPlace(L.KickReturners[slot][i], p);
      ClearPlace(L.SpecialTeamsGunners[slot][i], p);
    }
    ClearPlace(L.HolderPlayer[slot], p);
    ClearPlace(L.LongSnapperPlayer[slot], p);
  }
}

}  // namespace

void TallyTeamRoster() {
  const int slot = League.CurrentTeamSlot;
  if (!ValidSlot(slot)) return;
  TallyFacts facts;
  ReadTallyFacts(slot, facts);
  Tally(facts);
}

void SetGameDayActiveRoster() {
  const int slot = League.CurrentTeamSlot;
  if (!ValidSlot(slot)) return;
  // What the tallies read besides the players' activity is read once for the whole choice:
  // neither the pre-pass nor a move changes anything else (each changes only Active).
  TallyFacts facts;
  ReadTallyFacts(slot, facts);
  Tally(facts);
  if (RosterTally.RosterReductionTarget == 0) GameDayPrePass(slot);
  const int limit = ActiveLimit(slot);
  League.CurrentTeamSlot = slot;
  Tally(facts);
  MoveTowardLimit(slot, limit, &facts);
  MoveTowardLimit(slot, limit, nullptr);
  RosterTally.GameActivePlayerCount[slot] = RosterTally.ActivePlayerCount[slot];
  ClearInactivePlaces(slot);
  League.CurrentTeamSlot = slot;
  if (RosterTally.RosterReductionTarget == 0 && InSession()) BuildTeamLineups();
}

void DeactivateWeakestPlayer() { ChooseOne(true); }

void ActivateBestPlayer() { ChooseOne(false); }

}  // namespace gv
