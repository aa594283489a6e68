// The unit ratings of a team's lineups: blocking by formation, defence by formation, and the
// coverage unit.
#include <algorithm>

#include "engine/formulas/GameRatings.h"
#include "league/Formations.h"
#include "roster/FillRoster.h"
#include "roster/LineupHelpers.h"
#include "roster/LineupServices.h"
#include "roster/LineupWork.h"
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

void RateOffense(int s, const TeamGamePlan& plan) {
  RatingPass blockers(LineupHooks.CalculateBlockerGameRatings, &CalculateBlockerGameRatings, false);
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    int16_t run = 0, pass = 0, left = 0, right = 0, inside = 0;
    const int table = OffensePersonnelOf(plan, f);
    PassSlotRules slotRules;
    for (int k = 7; k <= LineupSlotCount; ++k) {
      const int p = League.OffenseLineups[s][f][k];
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
    // Backs and receivers add their run blocking; a single-wing quarterback counts with them.
    const int lastBack = plan.QbSlotIsBack == 1 && Game.BackfieldSet == 7 ? QuarterbackLineupSlot : 5;
    for (int k = 1; k <= lastBack; ++k) {
      const int p = League.OffenseLineups[s][f][k];
      if (p == 0) continue;
      RateBlocker(blockers, slotRules, s, p, f, k, table);
      AddRounded(run, Lineup.CurrentRunRating);
    }
    League.OffFormationRunBlock[s][f] = run;
    League.OffFormationPassBlock[s][f] = pass;
    League.OffFormationLeftRunBlock[s][f] = left;
    League.OffFormationRightRunBlock[s][f] = right;
    League.OffFormationInsideRunBlock[s][f] = inside;
  }
  blockers.Finish();
  Lineup.CurrentRunRating = std::max(0.0, Lineup.CurrentRunRating);
  Lineup.CurrentPassRating = std::max(0.0, Lineup.CurrentPassRating);
}

void RateDefense(int s, const TeamGamePlan& plan) {
  RatingPass defenders(LineupHooks.CalculateDefenderGameRatings, &CalculateDefenderGameRatings, true);
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    double run = 0, pass = 0, rush = 0, left = 0, right = 0, inside = 0, shortCover = 0, medium = 0, deep = 0;
    const int table = DefensePersonnelOf(plan, f);
    PassSlotRules slotRules;
    for (int k = 1; k <= LineupSlotCount; ++k) {
      const int p = League.DefenseLineups[s][f][k];
      if (p == 0) continue;
      constexpr auto P = PackedPositionCode;
      const uint64_t label = P(Formations.DefenseSlotPositions[k][table]);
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
    League.DefFormationRunDefense[s][f] = run;
    League.DefFormationPassDefense[s][f] = pass;
    League.DefFormationPassRush[s][f] = rush;
    League.DefFormationVsLeftRun[s][f] = left;
    League.DefFormationVsRightRun[s][f] = right;
    League.DefFormationVsInsideRun[s][f] = inside;
    League.DefFormationTotal[s][f] = run + pass + rush;
    League.DefFormationShortCoverage[s][f] = std::clamp(shortCover, -10.0, 10.0);
    League.DefFormationMediumCoverage[s][f] = std::clamp(medium, -10.0, 10.0);
    League.DefFormationDeepCoverage[s][f] = std::clamp(deep, -10.0, 10.0);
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
  RateOffense(s, plan);
  RateDefense(s, plan);
  if (Game.DefenseSide == 0) Game.DefenseSide = 1;
}

}  // namespace gv
