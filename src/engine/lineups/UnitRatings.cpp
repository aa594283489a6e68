// The unit ratings of a team's lineups: blocking by formation, defence by formation, and the
// coverage unit.
#include <algorithm>

#include "engine/formulas/GameRatings.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "engine/lineups/FillRoster.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "platform/Texts.h"

namespace gv {

using namespace lineup;

namespace {

struct Weights {
  double Left, Right, Inside;
};

// How a lineman's run blocking leans toward each side, by line slot 7..11.
constexpr Weights LineWeights[] = {
    {1.01, -0.8, -0.21}, {0.5, -0.5, 0}, {-0.3, -0.3, 0.6}, {-0.5, 0.5, 0}, {-0.8, 1.01, -0.21}};

// A 16-bit figure plus a weighted rating, rounded at each addition (the sum is already whole
// when it is stored, so only the clamp to the field is left).
void AddRounded(int16_t& figure, double amount) { figure = ToInt16(RoundEven(figure + amount)); }

// The run-side weights of a defensive front slot by the number of linemen; false when the
// slot adds nothing.
bool FrontWeights(int k, int linemen, Weights& w) {
  switch (k) {
    case 1: w = {-1, 1.5, -0.5}; return true;
    case 2: w = {1.5, -1, -0.5}; return true;
    case 3:
      if (linemen == 3 || linemen == 5) { w = {-0.5, -0.5, 1}; return true; }
      if (linemen == 4) { w = {-1.5, 0.5, 1}; return true; }
      return false;
    case 4:
      if (linemen == 3) { w = {-1, 1.5, -0.5}; return true; }
      if (linemen == 4) { w = {0.5, -1.5, 1}; return true; }
      return false;
    case 5:
      if (linemen == 4) { w = {0.5, -1.5, 1}; return true; }
      return false;
    default: return false;
  }
}

// A rating pass over a team's formations asks the game rating of every lineup slot. The
// program's own blocker and defender ratings read the player (his code, stored ratings and
// rest), the slot check's rule and a few facts of the slot's label and place in its unit, and
// nothing else that the pass changes; the line labels and many back and defender slots repeat
// from formation to formation with the same players in them. So a pass works each player's
// rating out once for each such key and hands it out again, and asks the rating last handed
// out again at the end, so that the pass leaves the working values the rating leaves.
// A rating a test puts in place of the program's own is asked at every slot.
struct RatingKey {
  uint64_t ruleLabel;  // the label the slot check judged by (0 for the other kinds)
  uint64_t label;      // the label the rating reads
  uint32_t shape;      // the slot check's kind and the rating's facts of the slot's place
  bool operator==(const RatingKey&) const = default;
};

class RatingPass {
 public:
  // `withRush`: the rating also leaves a pass-rush figure (the defender's).
  RatingPass(std::function<void()>& rating, void (*own)(), bool withRush) : rating_(rating), withRush_(withRush) {
    const auto* target = rating.target<void (*)()>();
    reuse_ = target != nullptr && *target == own;
  }

  // Whether ratings may be handed out again (the rating is the program's own).
  bool Reuses() const { return reuse_; }

  // Sets Lineup's ratings to what this pass has worked out for player p under key; false when
  // it has not.
  bool Recall(int p, const RatingKey& key) {
    const Known* const first = known_[p];
    for (const Known* e = first; e != first + count_[p]; ++e) {
      if (!(e->key == key)) continue;
      Lineup.CurrentRunRating = e->run;
      Lineup.CurrentPassRating = e->pass;
      if (withRush_) Lineup.CurrentPassRushRating = e->rush;
      recalled_ = {true, p, Lineup.LineupFormationShown, Lineup.CurrentLineupSlot, Game.FormationTableIndex};
      return true;
    }
    return false;
  }

  // Asks the rating of the slot Lineup and the League's current player describe.
  void Ask() {
    rating_();
    recalled_.pending = false;
  }
  // Keeps what the rating just gave player p under key.
  void Remember(int p, const RatingKey& key) {
    if (count_[p] == KnownPerPlayer) return;
    known_[p][count_[p]++] = {key, Lineup.CurrentRunRating, Lineup.CurrentPassRating, Lineup.CurrentPassRushRating};
  }

  // After the last slot: when the rating last handed out has not been asked since, asks it
  // again at its slot and puts the last slot back, so that the pass leaves the working values
  // the rating leaves (a slot whose player the rating passes over changes none of them).
  void Finish() {
    if (!recalled_.pending) return;
    const Slot now{false, League.CurrentPlayerIndex, Lineup.LineupFormationShown, Lineup.CurrentLineupSlot,
                   Game.FormationTableIndex};
    SetSlot(recalled_);
    rating_();
    SetSlot(now);
    recalled_.pending = false;
  }

 private:
  struct Known {
    RatingKey key;
    double run, pass, rush;
  };
  // A player seldom stands under more than a few keys; past these he is simply asked again.
  static constexpr int KnownPerPlayer = 6;

  // A slot as the ratings read it.
  struct Slot {
    bool pending;
    int p, f, k, table;
  };
  static void SetSlot(const Slot& slot) {
    League.CurrentPlayerIndex = slot.p;
    Lineup.LineupFormationShown = slot.f;
    Lineup.CurrentLineupSlot = slot.k;
    Game.FormationTableIndex = slot.table;
  }

  std::function<void()>& rating_;
  bool withRush_;
  bool reuse_ = false;
  Slot recalled_{};  // the last slot whose rating was handed out, until it is asked
  uint8_t count_[RosterSize + 1] = {};
  Known known_[RosterSize + 1][KnownPerPlayer];
};

// The slot rules of the formation being rated, worked out at its first keyed slot (once the
// team number is set as the rating sets it): nothing in the pass changes what they read.
struct PassSlotRules {
  bool read = false;
  FormationSlotRules rules;
};

// The blocker's game ratings at slot k of formation f (negative ratings count as 0).
void RateBlocker(RatingPass& ratings, PassSlotRules& slotRules, int s, int p, int f, int k, int table) {
  League.CurrentPlayerIndex = p;
  Lineup.LineupFormationShown = f;
  Lineup.CurrentLineupSlot = k;
  Lineup.FormationLoopIndex = f;
  Game.FormationTableIndex = table;
  RatingKey key{};
  const bool keyed = ratings.Reuses() && p >= 1 && p <= RosterSize;
  if (keyed) {
    // The rating sets the team number and clears the table entry before its slot check: the
    // same check made here reads the same plan and leaves the same entry. The rating reads
    // the label the check judged by, or under the other kinds the one of that entry.
    League.CurrentTeamNumber = League.SlotTeamNumber[s];
    if (!slotRules.read) {
      slotRules.rules = OffenseFormationSlotRules(f);
      slotRules.read = true;
    }
    const SlotRule rule = slotRules.rules.rule[k];
    const int t = slotRules.rules.table;
    Game.OffenseFormationTableIndex = t;
    key.ruleLabel = rule.label;
    key.label = rule.kind == SlotRule::ByOffenseLabel ? rule.label
                : t >= 1 && t <= FormationTableCount ? PackedPositionCode(Formations.OffenseSlotPositions[k][t])
                                                      : NoPositionCode;
    key.shape = rule.kind;
    if (ratings.Recall(p, key)) return;
  }
  if (keyed) ratings.Ask();
  else LineupHooks.CalculateBlockerGameRatings();
  Lineup.CurrentRunRating = std::max(0.0, Lineup.CurrentRunRating);
  Lineup.CurrentPassRating = std::max(0.0, Lineup.CurrentPassRating);
  if (keyed) ratings.Remember(p, key);
}

// The defender's game ratings at slot k of formation f, under formation-table entry table,
// whose packed label the caller has read.
void RateDefender(RatingPass& ratings, PassSlotRules& slotRules, int s, int p, int f, int k, int table, uint64_t label) {
  League.CurrentPlayerIndex = p;
  Lineup.CurrentLineupSlot = k;
  Lineup.LineupFormationShown = f;
  Game.FormationTableIndex = table;
  RatingKey key{};
  const bool keyed = ratings.Reuses() && p >= 1 && p <= RosterSize;
  if (keyed) {
    // The rating sets the team number before its slot check, and reads of the slot its label,
    // whether it stands on the line or among the backs, a five-man line and its middle slot.
    League.CurrentTeamNumber = League.SlotTeamNumber[s];
    if (!slotRules.read) {
      slotRules.rules = DefenseFormationSlotRules(f);
      slotRules.read = true;
    }
    const SlotRule rule = slotRules.rules.rule[k];
    const int linemen = Formations.DefenseFormationLinemen[table];
    const int linebackers = Formations.DefenseFormationLinebackers[table];
    key.ruleLabel = rule.label;
    key.label = label;
    key.shape = rule.kind | (k <= linemen) << 8 | (k > linemen + linebackers) << 9 | (linemen == 5) << 10 |
                (linemen == 5 && k == 3) << 11;
    if (ratings.Recall(p, key)) return;
  }
  if (keyed) ratings.Ask();
  else LineupHooks.CalculateDefenderGameRatings();
  if (keyed) ratings.Remember(p, key);
}

// ---- Figures kept from one rating to the next ----
// A team's units are rated again after every refill of its lineups, and a refill seldom
// changes more than the formations a player left. So each formation's figures are kept with
// everything the program's own ratings read to work them out: its players, its table entry,
// the slot rules and labels it is judged by, what the ratings read of each of its players,
// and the terms of the pass they all share. A formation whose inputs are all the same as when
// it was last rated takes its kept figures; any other is rated as before. The working values
// a pass leaves are those of its last slot, which is asked again when its formation is taken
// as kept. A rating a test puts in place of the program's own keeps nothing.

// What the ratings read of a player.
// (No member initializers: a pass's table of them is filled as it asks, not cleared first.)
struct PlayerFacts {
  uint64_t offense, defense;  // packed trimmed codes
  uint8_t run, pass, runDefense, passDefense, passRush, overall;
  uint8_t altRun, altPass, altRush;
  bool tired;
  bool operator==(const PlayerFacts&) const = default;
};

PlayerFacts ReadPlayerFacts(int s, int p) {
  // Read through the const tables, as the ratings read them: a read marks nothing.
  const LeagueState& league = League;
  PlayerFacts f{};
  const PlayerIdentity& id = league.SlotPlayerIds[s][p];
  f.offense = PackedPositionCode(TrimView(id.OffensePosition));
  f.defense = PackedPositionCode(TrimView(id.DefensePosition));
  const PlayerRatings& r = league.SlotPlayerRatings[s][p];
  f.run = r.RunBlocking;
  f.pass = r.PassBlocking;
  f.runDefense = r.RunDefense;
  f.passDefense = r.PassDefense;
  f.passRush = r.PassRush;
  f.overall = r.OverallDefense;
  const AlternateRecord& alt = league.AlternateRealityRatings[s][p];
  f.altRun = alt.RunDefense;
  f.altPass = alt.PassDefense;
  f.altRush = alt.PassRush;
  f.tired = league.RestPlaysLeft[s][p] > 0 || (Lineup.PlayerWindowVisible && Lineup.PlayingTiredCheck);
  return f;
}

// What every formation of a pass reads alike.
struct PassTerms {
  int team = 0;
  bool major = false;
  int lastBack = 0;          // offence: the last back slot that blocks
  bool alternate = false;    // defence: alternate-reality figures
  bool session = false;      // defence: a game session is active
  bool middleGuard = false;  // defence: the plan plays a middle guard
  bool passCall = false;     // defence: a pass or prevent call, read only in a five-man line
  bool operator==(const PassTerms&) const = default;
};

// One formation's inputs as last rated, and the figures they gave. Its players' facts are
// those of the team slot's table below.
struct KeptFormation {
  bool valid = false;
  PassTerms terms;
  int table = 0;
  int linemen = 0, linebackers = 0;
  FormationSlotRules rules;
  OneBased<uint8_t, LineupSlotCount> players{};
  uint64_t labels[LineupSlotCount + 1] = {};
  int16_t offense[5] = {};
  double defense[10] = {};
};

// A team slot's kept formations, and the facts of every player as the last rating read them.
// Every rating reads the facts of each player of a formation it keeps, and a player whose
// facts differ from the table's is taken as changed for the whole rating, so every kept
// formation was rated with the facts the table holds for its players.
struct KeptTeamSlot {
  KeptFormation offense[OffenseFormationCount + 1];
  KeptFormation defense[DefenseFormationCount + 1];
  bool known[RosterSize + 1] = {};
  PlayerFacts facts[RosterSize + 1];
};
OneBased<KeptTeamSlot, TeamSlotCount> Kept;

void Forget(KeptTeamSlot& kept) {
  for (KeptFormation& k : kept.offense) k.valid = false;
  for (KeptFormation& k : kept.defense) k.valid = false;
}

// Whether each player's facts differ from the table's, asked once a rating: the first ask
// reads them and brings the table up to date.
class ChangedPlayers {
 public:
  ChangedPlayers(int s, KeptTeamSlot& kept) : s_(s), kept_(kept) {}
  bool operator[](int p) {
    if (!asked_[p]) {
      const PlayerFacts now = ReadPlayerFacts(s_, p);
      changed_[p] = !kept_.known[p] || !(kept_.facts[p] == now);
      kept_.facts[p] = now;
      kept_.known[p] = true;
      asked_[p] = true;
    }
    return changed_[p];
  }

 private:
  int s_;
  KeptTeamSlot& kept_;
  bool asked_[RosterSize + 1] = {};
  bool changed_[RosterSize + 1] = {};
};

bool SameRules(const FormationSlotRules& a, const FormationSlotRules& b) {
  if (a.table != b.table) return false;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (a.rule[k].kind != b.rule[k].kind || a.rule[k].label != b.rule[k].label) return false;
  return true;
}

// The first test of a kept formation: the same players, table entry and pass terms, and none
// of its players changed. The slot rules and labels are worked out only for a formation that
// passes it.
bool SamePlayersAndTerms(const KeptFormation& kept, const OneBased<uint8_t, LineupSlotCount>& lineup, int table,
                         const PassTerms& terms, ChangedPlayers& changed) {
  if (!kept.valid || kept.table != table || !(kept.terms == terms)) return false;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (kept.players[k] != lineup[k]) return false;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (lineup[k] != 0 && changed[lineup[k]]) return false;
  return true;
}

bool SameLabels(const KeptFormation& kept, const uint64_t (&labels)[LineupSlotCount + 1]) {
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (kept.labels[k] != labels[k]) return false;
  return true;
}

// Keeps a formation just rated, reading the facts of its players into the table.
void Keep(KeptFormation& kept, const OneBased<uint8_t, LineupSlotCount>& lineup, int table, const PassTerms& terms,
          const FormationSlotRules& rules, const uint64_t (&labels)[LineupSlotCount + 1], ChangedPlayers& changed) {
  kept.valid = true;
  kept.terms = terms;
  kept.table = table;
  kept.rules = rules;
  kept.players = lineup;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    kept.labels[k] = labels[k];
    if (lineup[k] != 0) changed[lineup[k]];
  }
}

// The labels a blocker's rating reads under the slot rules of its formation.
void BlockerLabels(const FormationSlotRules& rules, uint64_t (&labels)[LineupSlotCount + 1]) {
  const int t = rules.table;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const SlotRule rule = rules.rule[k];
    labels[k] = rule.kind == SlotRule::ByOffenseLabel ? rule.label
                : t >= 1 && t <= FormationTableCount ? PackedPositionCode(Formations.OffenseSlotPositions[k][t])
                                                      : NoPositionCode;
  }
}

// The labels of a defensive formation's filled slots (0 for an empty one, whose label no
// rating reads).
void DefenderLabels(const OneBased<uint8_t, LineupSlotCount>& lineup, int table, uint64_t (&labels)[LineupSlotCount + 1]) {
  for (int k = 1; k <= LineupSlotCount; ++k)
    labels[k] = lineup[k] != 0 ? PackedPositionCode(Formations.DefenseSlotPositions[k][table]) : NoPositionCode;
}

// Whether every player of the team's lineups is a roster slot (or none): only then is every
// slot rated from its own player alone.
bool LineupsHoldRosterSlots(int s) {
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (League.OffenseLineups[s][f][k] > RosterSize) return false;
  for (int f = 1; f <= DefenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (League.DefenseLineups[s][f][k] > RosterSize) return false;
  return true;
}

// The last slot a pass rates in a formation (0 when it rates none): the line 7..11, then the
// backs up to lastBack.
int LastBlockerSlot(const OneBased<uint8_t, LineupSlotCount>& lineup, int lastBack) {
  for (int k = lastBack; k >= 1; --k)
    if (lineup[k] != 0) return k;
  for (int k = LineupSlotCount; k >= 7; --k)
    if (lineup[k] != 0) return k;
  return 0;
}

int LastDefenderSlot(const OneBased<uint8_t, LineupSlotCount>& lineup) {
  for (int k = LineupSlotCount; k >= 1; --k)
    if (lineup[k] != 0) return k;
  return 0;
}

// The last slot rated, when its formation's figures were taken as kept: it is asked again
// once the pass is over.
struct KeptLast {
  bool pending = false;
  int p = 0, f = 0, k = 0, table = 0;
  FormationSlotRules rules;
};

void RateOffense(int s, const TeamGamePlan& plan, KeptTeamSlot* kept, ChangedPlayers& changed) {
  RatingPass blockers(LineupHooks.CalculateBlockerGameRatings, &CalculateBlockerGameRatings, false);
  // Backs and receivers add their run blocking; a single-wing quarterback counts with them.
  const int lastBack = plan.QbSlotIsBack == 1 && Game.BackfieldSet == 7 ? QuarterbackLineupSlot : 5;
  const bool keep = kept != nullptr && blockers.Reuses();
  PassTerms terms;
  if (keep) {
    terms.team = League.SlotTeamNumber[s];
    terms.major = LeagueRules.OutOfPositionPenalty == 1;
    terms.lastBack = lastBack;
  } else if (kept != nullptr) {
    Forget(*kept);
  }
  KeptLast last;
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    int16_t run = 0, pass = 0, left = 0, right = 0, inside = 0;
    const int table = OffensePersonnelOf(plan, f);
    PassSlotRules slotRules;
    const auto& lineup = League.OffenseLineups[s][f];
    const int lastSlot = LastBlockerSlot(lineup, lastBack);
    const bool keepThis = keep && lastSlot != 0;
    // A formation not kept now keeps nothing from before: its players' facts are not read.
    if (kept != nullptr && !keepThis) kept->offense[f].valid = false;
    if (keepThis && SamePlayersAndTerms(kept->offense[f], lineup, table, terms, changed)) {
      // The rules as the first slot's rating works them out (the team number set as it sets it).
      League.CurrentTeamNumber = League.SlotTeamNumber[s];
      slotRules.rules = OffenseFormationSlotRules(f);
      slotRules.read = true;
      uint64_t labels[LineupSlotCount + 1];
      BlockerLabels(slotRules.rules, labels);
      const KeptFormation& before = kept->offense[f];
      if (SameRules(before.rules, slotRules.rules) && SameLabels(before, labels)) {
        League.OffFormationRunBlock[s][f] = before.offense[0];
        League.OffFormationPassBlock[s][f] = before.offense[1];
        League.OffFormationLeftRunBlock[s][f] = before.offense[2];
        League.OffFormationRightRunBlock[s][f] = before.offense[3];
        League.OffFormationInsideRunBlock[s][f] = before.offense[4];
        last = {true, lineup[lastSlot], f, lastSlot, table, slotRules.rules};
        continue;
      }
    }
    if (lastSlot != 0) last.pending = false;
    for (int k = 7; k <= LineupSlotCount; ++k) {
      const int p = lineup[k];
      if (p == 0) continue;
      RateBlocker(blockers, slotRules, s, p, f, k, table);
      const double r = Lineup.CurrentRunRating;
      AddRounded(run, r);
      AddRounded(pass, Lineup.CurrentPassRating);
      const Weights& w = LineWeights[k - 7];
      AddRounded(left, r * w.Left);
      AddRounded(right, r * w.Right);
      AddRounded(inside, r * w.Inside);
    }
    for (int k = 1; k <= lastBack; ++k) {
      const int p = lineup[k];
      if (p == 0) continue;
      RateBlocker(blockers, slotRules, s, p, f, k, table);
      AddRounded(run, Lineup.CurrentRunRating);
    }
    League.OffFormationRunBlock[s][f] = run;
    League.OffFormationPassBlock[s][f] = pass;
    League.OffFormationLeftRunBlock[s][f] = left;
    League.OffFormationRightRunBlock[s][f] = right;
    League.OffFormationInsideRunBlock[s][f] = inside;
    if (keepThis) {
      // Every slot rated was keyed, so the rules were worked out at the first.
      uint64_t labels[LineupSlotCount + 1];
      BlockerLabels(slotRules.rules, labels);
      KeptFormation& after = kept->offense[f];
      Keep(after, lineup, table, terms, slotRules.rules, labels, changed);
      after.offense[0] = run;
      after.offense[1] = pass;
      after.offense[2] = left;
      after.offense[3] = right;
      after.offense[4] = inside;
    }
  }
  if (last.pending) {
    PassSlotRules rules{true, last.rules};
    RateBlocker(blockers, rules, s, last.p, last.f, last.k, last.table);
  }
  blockers.Finish();
  Lineup.CurrentRunRating = std::max(0.0, Lineup.CurrentRunRating);
  Lineup.CurrentPassRating = std::max(0.0, Lineup.CurrentPassRating);
}

void RateDefense(int s, const TeamGamePlan& plan, KeptTeamSlot* kept, ChangedPlayers& changed) {
  RatingPass defenders(LineupHooks.CalculateDefenderGameRatings, &CalculateDefenderGameRatings, true);
  const bool keep = kept != nullptr && defenders.Reuses();
  PassTerms terms;
  if (keep) {
    terms.team = League.SlotTeamNumber[s];
    terms.major = LeagueRules.OutOfPositionPenalty == 1;
    terms.alternate = Lineup.UseAlternateRealityRatings == 1;
    terms.session = Session.GameSessionActive == "Y";
    terms.middleGuard = PlanOfTeam(terms.team).MiddleGuard == 1;
    terms.passCall = Game.DefensiveCall == "PASS" || Game.DefensiveCall == "PREVENT";
  } else if (kept != nullptr) {
    Forget(*kept);
  }
  KeptLast last;
  constexpr auto P = PackedPositionCode;
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    double run = 0, pass = 0, rush = 0, left = 0, right = 0, inside = 0, shortCover = 0, medium = 0, deep = 0;
    const int table = DefensePersonnelOf(plan, f);
    PassSlotRules slotRules;
    const auto& lineup = League.DefenseLineups[s][f];
    const int lastSlot = LastDefenderSlot(lineup);
    const bool keepThis = keep && lastSlot != 0;
    if (kept != nullptr && !keepThis) kept->defense[f].valid = false;
    // The labels of the filled slots, as the ratings read them.
    uint64_t labels[LineupSlotCount + 1] = {};
    // The call changes from snap to snap, but the ratings read it only in a five-man line.
    PassTerms formationTerms = terms;
    if (Formations.DefenseFormationLinemen[table] != 5) formationTerms.passCall = false;
    if (keepThis && SamePlayersAndTerms(kept->defense[f], lineup, table, formationTerms, changed) &&
        kept->defense[f].linemen == Formations.DefenseFormationLinemen[table] &&
        kept->defense[f].linebackers == Formations.DefenseFormationLinebackers[table]) {
      const KeptFormation& before = kept->defense[f];
      DefenderLabels(lineup, table, labels);
      if (SameLabels(before, labels)) {
        League.CurrentTeamNumber = League.SlotTeamNumber[s];
        slotRules.rules = DefenseFormationSlotRules(f);
        slotRules.read = true;
        if (SameRules(before.rules, slotRules.rules)) {
          League.DefFormationRunDefense[s][f] = before.defense[0];
          League.DefFormationPassDefense[s][f] = before.defense[1];
          League.DefFormationPassRush[s][f] = before.defense[2];
          League.DefFormationVsLeftRun[s][f] = before.defense[3];
          League.DefFormationVsRightRun[s][f] = before.defense[4];
          League.DefFormationVsInsideRun[s][f] = before.defense[5];
          League.DefFormationTotal[s][f] = before.defense[6];
          League.DefFormationShortCoverage[s][f] = before.defense[7];
          League.DefFormationMediumCoverage[s][f] = before.defense[8];
          League.DefFormationDeepCoverage[s][f] = before.defense[9];
          last = {true, lineup[lastSlot], f, lastSlot, table, slotRules.rules};
          continue;
        }
      }
    }
    if (lastSlot != 0) last.pending = false;
    for (int k = 1; k <= LineupSlotCount; ++k) {
      const int p = lineup[k];
      if (p == 0) continue;
      const uint64_t label = P(Formations.DefenseSlotPositions[k][table]);
      labels[k] = label;
      RateDefender(defenders, slotRules, s, p, f, k, table, label);
      const double r = Lineup.CurrentRunRating;
      run += r;
      pass += Lineup.CurrentPassRating;
      rush += Lineup.CurrentPassRushRating;
      Weights w{};
      if (PackedCodeIsOneOf(label, {P("DT"), P("DE"), P("OLB"), P("DL")}) &&
          FrontWeights(k, Formations.DefenseFormationLinemen[table], w)) {
        left += r * w.Left;
        right += r * w.Right;
        inside += r * w.Inside;
      }
      const double c = Ratings(s, p).PassDefense;
      if (label == P("S")) {
        shortCover += -0.3 * c; medium += -0.1 * c; deep += 0.8 * c;
      } else if (label == P("CB")) {
        shortCover += 0.1 * c; medium += 0.3 * c; deep += -0.3 * c;
      } else if (PackedCodeIsOneOf(label, {P("LB"), P("ILB"), P("OLB")})) {
        shortCover += 0.3 * c; medium += 0.1 * c; deep += -0.8 * c;
      }
    }
    const double figures[10] = {run,
                                pass,
                                rush,
                                left,
                                right,
                                inside,
                                run + pass + rush,
                                std::clamp(shortCover, -10.0, 10.0),
                                std::clamp(medium, -10.0, 10.0),
                                std::clamp(deep, -10.0, 10.0)};
    League.DefFormationRunDefense[s][f] = figures[0];
    League.DefFormationPassDefense[s][f] = figures[1];
    League.DefFormationPassRush[s][f] = figures[2];
    League.DefFormationVsLeftRun[s][f] = figures[3];
    League.DefFormationVsRightRun[s][f] = figures[4];
    League.DefFormationVsInsideRun[s][f] = figures[5];
    League.DefFormationTotal[s][f] = figures[6];
    League.DefFormationShortCoverage[s][f] = figures[7];
    League.DefFormationMediumCoverage[s][f] = figures[8];
    League.DefFormationDeepCoverage[s][f] = figures[9];
    if (keepThis) {
      KeptFormation& after = kept->defense[f];
      Keep(after, lineup, table, formationTerms, slotRules.rules, labels, changed);
      after.linemen = Formations.DefenseFormationLinemen[table];
      after.linebackers = Formations.DefenseFormationLinebackers[table];
      std::copy(std::begin(figures), std::end(figures), after.defense);
    }
  }
  if (last.pending) {
    PassSlotRules rules{true, last.rules};
    const uint64_t label = P(Formations.DefenseSlotPositions[last.k][last.table]);
    RateDefender(defenders, rules, s, last.p, last.f, last.k, last.table, label);
  }
  defenders.Finish();
}

void RateCoverageUnit(int s) {
  int32_t coverage = 0;
  std::string names;
  for (int k = 1; k <= 3; ++k) {
    const int p = League.SpecialTeamsGunners[s][k];
    if (k > 1) names += "-";
    if (p < 1 || p > RosterSize) continue;
    coverage += Usage(s, p).CoverageRating;
    names += Trim(League.PlayerLastNames[s][p]);
  }
  League.SpecialTeamsCoverage[s] = coverage;
  League.SpecialTeamsCoverageNames[s] = names;
}

}  // namespace

void ComputeLineupUnitRatings() {
  const int s = League.CurrentTeamSlot;
  const int team = League.CurrentTeamNumber;
  if (team < 1 || team > MaxTeamNumber || s < 1 || s > TeamSlotCount) return;
  const TeamGamePlan& plan = PlanOfTeam(team);
  RateCoverageUnit(s);
  // Figures are kept only while every lineup player is a roster slot.
  KeptTeamSlot* kept = &Kept[s];
  if (!LineupsHoldRosterSlots(s)) {
    Forget(*kept);
    kept = nullptr;
  }
  ChangedPlayers changed(s, Kept[s]);
  RateOffense(s, plan, kept, changed);
  RateDefense(s, plan, kept, changed);
  if (Game.DefenseSide == 0) Game.DefenseSide = 1;
}

}  // namespace gv
