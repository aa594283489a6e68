/*
 * Decides the defence's formation, man or zone coverage, main call and late-game depth for one
 * snap, writing each result into the shared Game record. PrepareDefenseCoachEntry has to run
 * first: it repairs the plan, stores the formation at entry and fills the DefenseCoachEntry that
 * the other stages read. The later stages overwrite the formation and the call in place, so the
 * order of the steps decides which rule wins. Choices start from the club's game plan and are then
 * bent by down, distance, score, clock and the offence's habits. Nearly every threshold is rolled,
 * so the same situation can give different calls.
 */
#include "coaching/DefenseCoach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "coaching/DefenseCoachHelpers.h"
#include "coaching/GameSituation.h"
#include "coaching/MadeCode.h"
#include "coaching/SequencerServices.h"
#include "league/EraTable.h"
#include "engine/GameUi.h"
#include "engine/CoverageMatchups.h"
#include "league/LeagueRules.h"
#include "platform/Numbers.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

using namespace dc;

namespace {

// Every use draws a fresh number, so two thresholds written alike on neighbouring lines are still
// different values.
double U() { return Rnd(); }

// Needs the set filled by RepairPlanAndCountFormations. A number outside 0..16 counts as not in
// the plan, which also keeps the index inside the table.
bool InPlan(const DefenseCoachEntry& e, int f) { return f >= 0 && f <= 16 && e.FormationsInPlan[f]; }

// Nickel, dime and quarter formations fall back to lighter ones the plan does not use.
void PlanFallback(const DefenseCoachEntry& e) {
  // The order of the three tests lets one pass fall the whole way: with none of 10, 8 and 4 in the
  // plan, 10 becomes 8, then 4, then 1. The chain can end at 1 because the count always marks 1 as
  // in the plan. Other formations pass through untouched.
  if (Game.DefenseFormation == 10 && !InPlan(e, 10)) Game.DefenseFormation = 8;
  if (Game.DefenseFormation == 8 && !InPlan(e, 8)) Game.DefenseFormation = 4;
  if (Game.DefenseFormation == 4 && !InPlan(e, 4)) Game.DefenseFormation = 1;
}

// Compares with the formation stored at entry by PrepareDefenseCoachEntry. It only raises the flag
// and never lowers it, so it can be called after each group of changes.
void MarkRedrawWhenChanged() {
  if (Game.DefenseFormation != Game.PreviousDefenseFormation) Game.FieldRedrawPending = MadeCode<"Y">;
}

// When this holds, the formation stages put back PreviousDefenseFormation, whatever the plan or
// the rules picked before.
bool HurryUp() { return Game.OffenseTempo == 1 || Game.NoHuddleOn == "Y"; }

int ScoreDifference() { return std::abs(OffensePoints() - DefensePoints()); }

// Null when the side or its team number is out of range, so callers must test it. Otherwise the
// pointer leads into the league's own record and writes through it stay there.
TeamMisc* OffenseMisc() {
  if (!snap::ValidSide(Off())) return nullptr;
  const int team = League.SlotTeamNumber[Off()];
  return team >= 1 && team <= MaxTeamNumber ? &League.TeamMiscRecords[team] : nullptr;
}

// This game's totals of the offence's players.
struct GameTotals {
  // Kept as doubles so that the shares computed from them are not cut by integer division.
  double rushes = 0, passes = 0, sacked = 0;
};
// An offence without a valid side gives all zeros, which ReadOffenseTendencies turns into one play
// with both shares at 0.
GameTotals OffenseGameTotals() {
  GameTotals t;
  if (!snap::ValidSide(Off())) return t;
  const auto& lines = League.SlotPlayerStats[3][Off()];
  int rushes = 0, passes = 0, sacked = 0;
  // Read at every snap over the whole roster: four players a round spend less on the loop.
#pragma GCC unroll 4
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerSeasonStats& s = lines[p];
    rushes += s.RushAttempts;
    passes += s.PassAttempts;
    sacked += s.TimesSacked;
  }
  t.rushes = rushes;
  t.passes = passes;
  t.sacked = sacked;
  return t;
}

// Adds to the entry's two counts for the players in offensive slots 1 to 5. One player can count
// as both a receiver and a runner. It reads the offence's table index for the position label, so
// that index must be set before.
void CountThreats(DefenseCoachEntry& e) {
  const int o = Off();
  for (int slot = 1; slot <= 5; ++slot) {
    const int p = OffensePlayer(slot);
    if (!ValidSlot(p)) continue;
    const PlayerSeasonStats& real = Real(o, p);
    const PlayerSeasonStats& game = ThisGame(o, p);
    const int r = Ratings(o, p).ReceivingRating;
    // The extra 1 avoids a division by zero and pulls down small samples: one catch for 30 yards
    // gives 15, while 40 catches for 600 yards give about 14.6.
    const double ypr = real.ReceivingYards / (real.Receptions + 1.0);
    // In the opening part of the first quarter the pace tests below are waived, so 3 catches or 7
    // carries are enough by themselves.
    const bool early = Game.GameQuarter == 1 && Game.QuarterSecondsLeft > 450;
    bool receiver = false;
    // The four tests trade rating against yards per catch: the first wants a rating of at least 10
    // or 11 with more than 9 to 12 yards, the last accepts 3 to 5 but wants more than 18 to 21.
    // Passing one is enough. The yardage draw happens only when the rating roll has passed.
    if (r >= RandomRoll(2) + 9 && ypr > 9 + 3 * U()) receiver = true;
    if (r >= RandomRoll(4) + 7 && ypr > 10 + 3 * U()) receiver = true;
    if (r >= RandomRoll(5) + 5 && ypr > 15 + 3 * U()) receiver = true;
    if (r >= RandomRoll(3) + 2 && ypr > 18 + 3 * U()) receiver = true;
    // The pace rises with the quarter: the third asks for 3 * 1.5 + 2 = 6.5, so 7 catches.
    if (game.Receptions > 2 && (early || game.Receptions >= Game.GameQuarter * 1.5 + 2)) receiver = true;
    if (OffenseLabelView(slot, Game.OffenseFormationTableIndex) == "TE") {
      bool wide = false;
      for (int k = 1; k <= 3; ++k)
        if (Game.TeWideFlags[k] == 1 && Game.TeWidePlayers[k] == p) wide = true;
      // A tight end split wide gets one more chance, on a rating roll of 8 to 14 and at least 10
      // to 14 yards per catch. The same rating and yards in his normal place do not reach this
      // test.
      if (wide && r >= RandomRoll(7) + 7 && ypr >= 10 + 4 * U()) receiver = true;
    }
    if (receiver) ++e.ReceiverThreatCount;

    // The small addends here and in the next line only prevent division by zero. With 160 carries
    // for 700 yards in 16 games they give about 9.9 carries a game and 4.37 yards a carry, which
    // passes the first test below when its second draw is under about 0.27.
    const double apg = real.RushAttempts / (real.Games + 0.1);
    const double ypc = real.RushYards / (real.RushAttempts + 0.1);
    bool runner = false;
    if (apg > 3 + 3 * U() && ypc > 4.1 + U()) runner = true;
    if (apg > 7 + 4 * U() && ypc > 3.9 + U()) runner = true;
    if (apg > 10 + 5 * U() && ypc > 3.7 + U()) runner = true;
    if (apg > 15 + 6 * U() && ypc > 3.5 + U()) runner = true;
    // By the second quarter this asks for 2 * 3.5 + 5 = 12 carries, whatever the season figures
    // say.
    if (game.RushAttempts > 6 && (early || game.RushAttempts >= Game.GameQuarter * 3.5 + 5)) runner = true;
    if (runner) ++e.RunnerThreatCount;
  }
}

// The formations a plan can give (its first three formation planes and its overrides),
// kept for each defending side with the plan bytes they were read from. A plan keeps its
// repaired bytes from snap to snap, so the set is read again only when the bytes differ: a
// plan edited, another team on defence or a new game's plan.
constexpr int CountedPlaneCells = 3 * 28;
struct KeptPlanFormations {
  // Guards the first use: without it a plan made of zero bytes would match the zeroed arrays
  // before any set had been read.
  bool filled = false;
  std::array<uint8_t, CountedPlaneCells> planes{};
  std::array<uint8_t, 13> overrides{};
  std::array<bool, 17> inPlan{};

  // Compares just the bytes the set is built from. Edits to the fourth and fifth formation planes
  // go unnoticed here, and they cannot change the set.
  bool Matches(const TeamGamePlan& plan) const {
    return filled && std::equal(planes.begin(), planes.end(), plan.DefenseFormationSlots.begin()) &&
           std::equal(overrides.begin(), overrides.end(), plan.FormationOverrides.begin());
  }
  // Has to be given the plan after its repair. Storing the bytes from before it would make the
  // next comparison fail for every plan that needed repairing, and the set would be read again.
  void Keep(const TeamGamePlan& plan, const std::array<bool, 17>& set) {
    std::copy_n(plan.DefenseFormationSlots.begin(), CountedPlaneCells, planes.begin());
    std::copy_n(plan.FormationOverrides.begin(), overrides.size(), overrides.begin());
    inPlan = set;
    filled = true;
  }
};
KeptPlanFormations KeptFormations[SideCount + 1];

// Third-down plan planes of long yardage may not hold the heavy stacks; values above 16 in
// the first three planes are no formation at all.
void RepairPlanAndCountFormations(DefenseCoachEntry& e) {
  // A reference to the live plan, so the repairs below change the league's copy and last beyond
  // this snap.
  TeamGamePlan& plan = DefenseGamePlan();
  auto& t = plan.DefenseFormationSlots;
  // Planes count from 1 and cells from 0: plane 3, cell 14 is (3 - 1) * 28 + 14 = 70.
  auto at = [](int plane, int cell) { return (plane - 1) * 28 + cell; };
  const int thirdSixToEight = (4 - 1) * 4 + 2;
  // This cell gives up 11 to 15 but may keep 16, while the three cells in the loop below (18, 15
  // and 19) give up everything above 10. The replacement is the same cell of the first plane. Both
  // steps run before the comparison with the kept bytes, so that comparison sees them applied.
  if (t[at(3, thirdSixToEight)] > 10 && t[at(3, thirdSixToEight)] < 16)
    t[at(3, thirdSixToEight)] = t[at(1, thirdSixToEight)];
  for (int cell : {(5 - 1) * 4 + 2, (4 - 1) * 4 + 3, (5 - 1) * 4 + 3})
    if (t[at(3, cell)] > 10) t[at(3, cell)] = t[at(1, cell)];
  // Without a valid side there is no place to keep a set, so the plan is counted afresh each time.
  KeptPlanFormations* kept = snap::ValidSide(Def()) ? &KeptFormations[Def()] : nullptr;
  if (kept != nullptr && kept->Matches(plan)) {
    // Bytes equal to repaired ones need no repair.
    e.FormationsInPlan = kept->inPlan;
    return;
  }
  for (int plane = 1; plane <= 3; ++plane)
    for (int cell = 0; cell < 28; ++cell) {
      uint8_t& v = t[at(plane, cell)];
      // The bad value is replaced by 1 in the plan itself. It need not be marked here because 1 is
      // marked after the loop in any case.
      if (v > 16) v = 1;
      else e.FormationsInPlan[v] = true;
    }
  // Formation 1 is the last stop of PlanFallback and must count as available even when no cell
  // names it.
  e.FormationsInPlan[1] = true;
  for (int k = 1; k <= 13; ++k) {
    const int o = plan.FormationOverrides[k];
    if (o >= 1 && o <= 16) e.FormationsInPlan[o] = true;
  }
  if (kept != nullptr) kept->Keep(plan, e.FormationsInPlan);
}

// Gives 2 or 3, starting from 3. A good receiving back earns 2 by rating, or by a lower rating
// with enough yards per catch. Long distance can take it away again, and the final coin flip
// returns half of the remaining 2s to 3.
int RunningBackPreference(int p, double ypr) {
  const int r = Ratings(Off(), p).ReceivingRating;
  int v = 3;
  if (r >= RandomRoll(4) + 6) v = 2;
  if (r >= RandomRoll(6) + 4 && ypr > 9 + 4 * U()) v = 2;
  const int down = Game.CurrentDown, togo = Game.YardsToGo;
  // Yards per catch have to beat a roll between 10 and 13 to keep a 2 in these long-distance
  // cases. On first down with 10 or fewer to go the test is skipped.
  if ((v != 3 && togo > 10) || (down > 2 && togo > 4) || (down > 1 && togo > 9))
    if (10 + 3 * U() > ypr) v = 3;
  if (RandomRoll(2) == 1) v = 3;
  return v;
}

void ChooseReceiverCoverPreferences() {
  const int o = Off();
  if (!snap::ValidSide(o)) return;
  for (int slot = 1; slot <= 5; ++slot) {
    const int p = OffensePlayer(slot);
    // A preference of 1 or more is left alone, so the dice are not thrown again at each snap for a
    // player who already has one.
    if (!ValidSlot(p) || Game.ReceiverCoverPreference[o][p] >= 1) continue;
    const PlayerSeasonStats& real = Real(o, p);
    const double ypr = real.ReceivingYards / (real.Receptions + 1.0);
    const int r = Ratings(o, p).ReceivingRating;
    const std::string_view pos = TrimView(Identity(o, p).OffensePosition);
    int v;
    if (pos == "RB" || pos == "HB" || pos == "QB-QB") {
      v = RunningBackPreference(p, ypr);
    } else if (pos == "RB-WR") {
      v = 3;
      if (r >= RandomRoll(6) + 4) v = 2;
      if (r >= RandomRoll(3) + 4 && ypr > 8 + 4 * U()) v = 2;
    } else if (pos == "WR") {
      v = 1;
    } else if (pos == "TE") {
      v = 2;
    } else {
      // Other positions are judged by rating alone: 7 and up is covered like a wide receiver, the
      // rest like a tight end.
      v = r > 6 ? 1 : 2;
    }
    Game.ReceiverCoverPreference[o][p] = v;
  }
}

void ReadOffenseTendencies(DefenseCoachEntry& e) {
  double runs = 0, passes = 0;
  if (TeamMisc* m = OffenseMisc()) {
    for (int k = 0; k <= 1; ++k) {
      // The cap is written back to the team's record, not just applied to this sum.
      m->RunPlays[k] = static_cast<int16_t>(std::min<int>(m->RunPlays[k], 5000));
      m->PassPlays[k] = static_cast<int16_t>(std::min<int>(m->PassPlays[k], 5000));
      runs += m->RunPlays[k];
      passes += m->PassPlays[k];
    }
  }
  // The added 2 and 4 start an offence without history at one half and soften small samples: 60
  // passes and 40 runs give 62 / 104, about 0.60. CountedPlays includes the same 4, so the limit
  // of 100 in WeighDefensiveCalls is met at 96 real plays.
  e.PassShareHistory = (passes + 2) / (runs + passes + 4);
  e.CountedPlays = runs + passes + 4;
  const GameTotals t = OffenseGameTotals();
  e.OffenseRushesThisGame = static_cast<int>(t.rushes);
  const double plays = t.rushes + t.passes + t.sacked;
  // At least 1, so the two divisions below are defined before the first play. Sacks count as
  // passes: 6 rushes, 8 passes and 1 sack make 15 plays, a pass share of 0.6 and a run share of
  // 0.4.
  e.OffensePlaysThisGame = plays == 0 ? 1 : static_cast<int>(plays);
  e.PassShareThisGame = (t.passes + t.sacked) / e.OffensePlaysThisGame;
  e.RunShareThisGame = t.rushes / e.OffensePlaysThisGame;
}

}  // namespace

namespace {

// The empty plan handed out for a side without a team, emptied again at each hand-out. Kept
// apart from DefenseGamePlan, which the stages call many times a snap: the plan-sized
// temporary of the emptying would otherwise be set up on every call.
[[gnu::noinline]] TeamGamePlan& EmptiedScratchPlan() {
  static TeamGamePlan scratch{};
  return scratch = TeamGamePlan{};
}

}  // namespace

// Returns a reference in every case. With a valid side and team, writes reach the league's plan.
// Otherwise it is the shared scratch plan, where writes are lost at the next such call, so do not
// keep that reference across calls.
TeamGamePlan& DefenseGamePlan() {
  const int side = Def();
  if (!snap::ValidSide(side)) return EmptiedScratchPlan();
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return EmptiedScratchPlan();
  return League.GamePlans[team];
}

int DefensePlanCell() {
  // Four downs for each distance bucket: bucket 3 with plan down 2 gives 2 * 4 + 1 = 9. A result
  // outside the 28 cells falls back to cell 0.
  const int cell = (Game.ToGoBucket - 1) * 4 + (Game.PlanDown - 1);
  return cell >= 0 && cell <= 27 ? cell : 0;
}

// Takes the margin from the defence's view: 0 for a tie, 1 to 5 when behind and 6 to 10 when
// ahead, growing with the gap. A margin of -10 gives 3 and +10 gives 8. Beyond 99 points either
// way the current bucket is kept.
int DefenseScoreBucket(int d, int current) {
  if (d == 0) return 0;
  if (d > 99 || d < -99) return current;
  const int a = std::abs(d);
  const int step = a <= 3 ? 1 : a <= 7 ? 2 : a <= 14 ? 3 : a <= 21 ? 4 : 5;
  return d < 0 ? step : step + 5;
}

// The steps depend on each other: the table indexes come before the threat count, which reads
// position labels, and the entry values are taken before any stage changes the formation.
DefenseCoachEntry PrepareDefenseCoachEntry() {
  DefenseCoachEntry e;
  // 1. Table indexes of both formations.
  Game.OffenseFormationTableIndex = OffenseIndexOf(Game.OffenseFormation);
  Game.FormationTableIndex = DefenseIndexOf(Game.DefenseFormation);
  Game.ComputerDefenseAdjusted = 0;
  // Later stages judge by the backs and linemen that were on the field here, not by the formation
  // chosen since, so these values must not be refreshed after a change.
  e.EntryFormation = Game.DefenseFormation;
  e.EntryBacks = DefenseBacksOf(Game.FormationTableIndex);
  e.EntryLinemen = DefenseLinemenOf(Game.FormationTableIndex);
  // 2, 3.
  CountThreats(e);
  RepairPlanAndCountFormations(e);
  // 4.
  const int tempo = std::clamp(Game.OffenseTempo, 0, LastTempo);
  // With the clock running, the largest pre-snap runoff of the current tempo is taken off, which
  // can make the result negative near the end of a quarter. The late-clock tests that use this
  // value are all of the less-than or greater-than kind and accept that.
  e.QuarterSecondsAtSnap = Game.ClockStopped != "Y"
                               ? static_cast<int>(Game.QuarterSecondsLeft - Game.PreSnapRunoffMax[tempo])
                               : Game.QuarterSecondsLeft;
  SetGameSituation();
  // 5.
  if (DefenseCoachIsComputer()) Game.QbSpy[Def()] = 0;
  // 6.
  const int base = DefenseGamePlan().BaseDefenseFormation;
  e.BaseFormation = base >= 1 && base <= 16 ? base : 1;
  // 7. The score from the defence's view.
  const int margin = DefensePoints() - OffensePoints();
  Game.ScoreMargin = static_cast<int16_t>(std::clamp(margin, -32768, 32767));
  Game.ScoreBucket = DefenseScoreBucket(margin, Game.ScoreBucket);
  // 8.
  Game.PreviousDefenseFormation = e.EntryFormation;
  Game.RunSupportOn = 0;
  // 9, 10.
  ChooseReceiverCoverPreferences();
  ReadOffenseTendencies(e);
  return e;
}

// ---------------------------------------------------------------- formation

void ChooseFormationFromPlan(DefenseCoachEntry& e) {
  // Each step below may replace the result of the one before, so their order is their rank: plan
  // cell, flex rotation, special situation, heavy entry, override by the offence's formation, goal
  // line, plan fallback and last the hurry-up.
  const TeamGamePlan& plan = DefenseGamePlan();
  const int cell = DefensePlanCell();
  const int plane = RandomRoll(5);
  // One of five planes is drawn, so a formation entered in two planes of a cell comes up twice as
  // often. Plane 3 with cell 9 reads index 3 * 28 - 28 + 9 = 65.
  Game.DefenseFormation = plan.DefenseFormationSlots[std::clamp(plane, 1, 5) * 28 - 28 + cell];
  // Flex rotation.
  if ((Game.DefenseFormation == 1 || Game.DefenseFormation == 2) && plan.RotateFlexDefenses != 0) {
    const int last = snap::ValidSide(Def()) ? Game.LastDefenseFormation[Def()] : 0;
    // The switch between 1 and 2 holds for the start of a drive. Once the drive has plays, the
    // last formation is repeated and also becomes the base, so later fallbacks do not undo the
    // rotation.
    Game.DefenseFormation = last == 1 ? 2 : 1;
    if (last > 0 && Game.DrivePlays > 0) {
      Game.DefenseFormation = last;
      e.BaseFormation = last;
    }
  }
  // Special situation.
  const int special = plan.DefenseSpecialFormation[std::clamp(Game.TimeBucket + Game.ScoreBucket * 8, 0, 87)];
  if (special != 0 && special != Game.DefenseFormation) {
    // A special formation with more than 4 backs is refused on short yardage inside the 30, except
    // in the last 180 seconds of the fourth quarter, when it is taken anyway.
    const bool notLate = e.QuarterSecondsAtSnap > 180 || Game.GameQuarter < 4;
    const bool lightOnShortYardage =
        DefenseBacksOf(DefenseIndexOf(special)) > 4 && Game.YardsToGoal < 30 && Game.YardsToGo < 2;
    if (!(notLate && lightOnShortYardage)) Game.DefenseFormation = special;
  }
  // Heavy entry formation.
  if (e.EntryBacks <= 3) {
    if (Game.CurrentDown <= 2) {
      // With 3 or fewer backs at entry, the defence returns to its base away from the goal line
      // while more than six minutes remain. From third down on, the field position limit is rolled
      // between 41 and 50 yards.
      if (Game.GameSecondsLeft > 360 && Game.YardsToGoal > 30) Game.DefenseFormation = e.BaseFormation;
    } else if (Game.GameSecondsLeft > 360 && RandomRoll(10) + 40 < Game.YardsToGoal) {
      Game.DefenseFormation = e.BaseFormation;
    }
  }
  // Override by the offence's formation.
  const int oi = Game.OffenseFormationTableIndex;
  if (oi >= 1 && oi <= 13) {
    const int o = plan.FormationOverrides[oi];
    if (o >= 1 && o <= 15) Game.DefenseFormation = o;
  }
  // Goal line.
  if (Game.DefenseFormation >= 4 && Game.DefenseFormation <= 10 && RandomRoll(2) >= Game.YardsToGoal)
    Game.DefenseFormation = e.BaseFormation;
  PlanFallback(e);
  // Undoes every choice above. It stands before the redraw test, so a formation that was put back
  // does not ask for a redraw here.
  if (HurryUp()) Game.DefenseFormation = Game.PreviousDefenseFormation;
  MarkRedrawWhenChanged();
}

namespace {

// One step of the search for a formation the league allows: 15 goes 14, 13, 12, 11 and then to the
// base, 10 goes to 9 and then to the base. Formations 1, 2 and 16 map to themselves, so the
// calling loop needs its own way out.
int StepTowardAllowed(int f, int base) {
  switch (f) {
    case 3: return 1;
    case 4: case 8: case 9: case 11: return base;
    case 5: case 6: case 7: return f - 1;
    case 10: return 9;
    case 12: case 13: case 14: case 15: return f - 1;
    default: return f;
  }
}

bool Allowed(int f) { return f >= 0 && f <= 16 && LeagueRules.DefenseFormationsAllowed[f] != 0; }

}  // namespace

void ApplyFormationRulesAfterCall(DefenseCoachEntry& e) {
  const int year = DefenseYear();
  // Blowout formation.
  if (Game.BlowoutFlag == "Y" && DefenseCoachIsComputer() && OffensePoints() + 25 < DefensePoints())
    Game.DefenseFormation = 16;
  // Guarantees a number in 1..16 before the rules loop, which looks it up in the league's table.
  if (Game.DefenseFormation < 1 || Game.DefenseFormation > 16) Game.DefenseFormation = e.BaseFormation;
  MarkRedrawWhenChanged();
  // Long third down.
  if (year > 1976) {
    if ((Game.DefenseFormation == 5 || Game.DefenseFormation == 6) && RandomRoll(3) == 1 && Game.YardsToGo > 19 &&
        Game.CurrentDown > 2)
      Game.DefenseFormation = 9;
    PlanFallback(e);
  }
  if (Game.DefenseFormation == 12 && Game.GameQuarter == 2 && Game.QuarterSecondsLeft < 60 && Game.YardsToGoal > 10)
    Game.DefenseFormation = e.BaseFormation;
  // Short-yardage stack.
  if (Game.DefenseFormation == 12 && RandomRoll(3) == 1 && RandomRoll(20) >= Game.YardsToGoal &&
      Game.YardsToGo < RandomRoll(2))
    Game.DefenseFormation = RandomRoll(2) + 12;
  MarkRedrawWhenChanged();
  // League rules. When the rules allow none of 1..15 the base formation is kept.
  int steps = 0;
  while (!Allowed(Game.DefenseFormation)) {
    const int before = Game.DefenseFormation;
    Game.DefenseFormation = StepTowardAllowed(Game.DefenseFormation, e.BaseFormation);
    ++steps;
    // Reached when the steps get stuck, for example when 4 leads to a base of 1 that is itself
    // forbidden. The highest allowed formation from 15 down is then taken and the loop ends by its
    // own condition. With none allowed the base stays and the break ends it.
    if (steps > 50 && !Allowed(Game.DefenseFormation)) {
      int highest = 0;
      for (int f = 15; f >= 1 && highest == 0; --f)
        if (Allowed(f)) highest = f;
      Game.DefenseFormation = highest != 0 ? highest : e.BaseFormation;
      if (highest == 0) break;
    }
    if (steps > 200) break;  // a formation that maps onto itself and stays forbidden
    (void)before;
  }
  if (HurryUp()) Game.DefenseFormation = Game.PreviousDefenseFormation;
}

void ApplyDimeFormationsLate(DefenseCoachEntry& e) {
  const int f = Game.DefenseFormation;
  // Tests the formation as it was on arrival. Within this block 8 or 9 may be chosen first and
  // then replaced by 10 when the distance also beats a roll of 16 to 20.
  if (Game.DefensiveCall == "PREVENT" && f >= 4 && f <= 7 && DefenseYear() > 1977) {
    if (Game.CurrentDown > 2 && Game.YardsToGo > 9 && RandomRoll(2) == 1) Game.DefenseFormation = RandomRoll(2) + 7;
    if (Game.YardsToGo >= RandomRoll(5) + 15 && RandomRoll(2) == 1) Game.DefenseFormation = 10;
  }
  // Reads the current formation at each call, because the lines around it may have changed it
  // since it was copied at the top.
  auto nickelToQuarter = [] { return Game.DefenseFormation >= 4 && Game.DefenseFormation <= 10; };
  if (Game.GameQuarter == 2 && e.QuarterSecondsAtSnap < 30 && Game.YardsToGoal > 50 && Game.YardsToGo > 9 &&
      nickelToQuarter())
    Game.DefenseFormation = RandomRoll(2) + 8;
  if (Game.GameQuarter == 2 && e.QuarterSecondsAtSnap < 10 && Game.YardsToGoal > 50 && nickelToQuarter())
    Game.DefenseFormation = RandomRoll(3) + 7;
  // The rolls above ignore the plan, so an 8 or 10 it does not use is stepped down here.
  PlanFallback(e);
}

// ---------------------------------------------------------------- coverage type

void ChooseManOrZone() {
  // Zone is the starting value and stays unless the final roll falls within the man percentage.
  // Option level 0 gives 0 percent, which no factor can raise, so it always stays zone.
  Game.CoverageType = MadeCode<"ZONE">;
  static const int kPercent[] = {0, 50, 75, 85, 99};
  const int level = std::clamp(Level(DefenseGamePlan().ManCoverageOption), 0, 4);
  long long m = kPercent[level];
  // Rounds to a whole number after each factor, so the order of factors matters. At level 4 on
  // first and 20, both long-distance tests pass for certain: 99 becomes 89 and then 80.
  auto times = [&m](double f) { m = RoundEven(m * f); };
  const int togo = Game.YardsToGo;
  if (Game.CurrentDown == 1) {
    if (RandomRoll(4) >= togo) times(1.1);
    if (RandomRoll(2) >= togo) times(1.1);
    if (togo >= RandomRoll(5) + 10) times(0.9);
    if (togo >= RandomRoll(5) + 15) times(0.9);
  } else if (Game.CurrentDown == 2) {
    if (RandomRoll(5) >= togo) times(1.1);
    if (RandomRoll(3) >= togo) times(1.1);
    if (togo >= RandomRoll(5) + 10) times(0.9);
    if (togo >= RandomRoll(5) + 15) times(0.9);
    if (togo >= RandomRoll(5) + 20) times(0.9);
  } else {
    if (RandomRoll(6) >= togo) times(1.1);
    if (RandomRoll(4) >= togo) times(1.1);
    if (togo >= RandomRoll(5) + 10) times(0.9);
    if (togo >= RandomRoll(5) + 15) times(0.9);
    if (togo >= RandomRoll(5) + 20) times(0.9);
    if (togo >= RandomRoll(5) + 25) times(0.9);
  }
  if (RandomRoll(100) <= m) Game.CoverageType = MadeCode<"MAN">;
}

// ---------------------------------------------------------------- main call

namespace {

// The order is fixed by data: it picks the 28-cell plane of the plan's call weights, the place in
// the returned shares and the sequence of the cumulative draw.
enum { Basic, Run, Pass, Prevent, Goalline, CallCount };

// Refines a basic call into keying a runner or doubling a receiver. It expects the call to be
// BASIC on arrival, and each later test may overwrite an earlier mark, so this game's evidence
// outranks the plan's options.
void ChooseCallMarks(DefenseCoachEntry& e) {
  const TeamGamePlan& plan = DefenseGamePlan();
  const int k = Level(plan.KeyRunnersOption);
  const int d = Level(plan.DoubleReceiverOption);
  GameCode& call = Game.DefensiveCall;
  const int s = RandomRoll(100);
  if (s >= 46) {
    // Each option level is worth 20 percent here: level 2 doubles in 40 percent of these cases.
    if (d >= RandomRoll(5)) call = MadeCode<"DOUBLE">;
  } else if (k != 0) {
    // The second roll makes keying likely at every level above 0: level 2 gives 1 - 0.6 * 0.3, or
    // 82 percent.
    if (k >= RandomRoll(5) || RandomRoll(10) <= 7) call = MadeCode<"KEY">;
  }
  if (e.RunnerThreatCount >= 1 && e.ReceiverThreatCount == 0 && k >= RandomRoll(4) && RandomRoll(2) == 1) call = MadeCode<"KEY">;
  if (e.ReceiverThreatCount >= 1 && e.RunnerThreatCount == 0 && d >= RandomRoll(4))
    if (d >= RandomRoll(5) || RandomRoll(2) == 1) call = MadeCode<"DOUBLE">;
  if (call == "DOUBLE") {
    if (Game.ScoreMargin < 0 && Game.GameQuarter == 4 && e.QuarterSecondsAtSnap < 180) call = MadeCode<"BASIC">;
    else if (RandomRoll(4) >= Game.YardsToGo && RandomRoll(2) + 1 >= Game.CurrentDown) call = MadeCode<"BASIC">;
  }
  const int plays = e.OffensePlaysThisGame;
  // Shares of this game are ignored until 6 to 12 plays have been run. The run and pass tests in
  // each block cannot both pass, since their thresholds add up to more than 1.
  if (plays >= RandomRoll(7) + 5) {
    if (RandomRoll(100) <= 80) {
      if (e.RunShareThisGame >= 0.75 + 0.15 * U()) call = MadeCode<"KEY">;
      if (e.PassShareThisGame >= 0.8 + 0.15 * U()) call = MadeCode<"DOUBLE">;
    }
    if (RandomRoll(100) <= 85) {
      if (e.RunShareThisGame >= 0.8 + 0.1 * U()) call = MadeCode<"KEY">;
      if (e.PassShareThisGame >= 0.85 + 0.1 * U()) call = MadeCode<"DOUBLE">;
    }
    if (plays >= RandomRoll(10) + 15 && RandomRoll(100) <= 95) {
      if (e.RunShareThisGame >= 0.8 + 0.1 * U()) call = MadeCode<"KEY">;
      if (e.PassShareThisGame >= 0.85 + 0.1 * U()) call = MadeCode<"DOUBLE">;
    }
    if (call == "DOUBLE" && plays >= RandomRoll(7) + 7 && e.PassShareThisGame < 0.3 * U()) call = MadeCode<"BASIC">;
    if (call == "DOUBLE" && plays >= RandomRoll(7) + 15 && e.PassShareThisGame < 0.1 * U()) call = MadeCode<"BASIC">;
  }
  // A key is given up on long distance or when far behind in the fourth quarter, unless the
  // offence has run so often that the share beats a roll of 0.75 to 0.90.
  if (call == "KEY" && e.RunShareThisGame < 0.75 + 0.15 * U()) {
    const int down = Game.CurrentDown, togo = Game.YardsToGo;
    bool drop = false;
    if (down == 1 && togo >= RandomRoll(4) + 10) drop = true;
    else if (down == 2 && togo >= RandomRoll(3) + 9) drop = true;
    else if (down >= 3 && togo >= RandomRoll(3) + 4) drop = true;
    if (!drop && RandomRoll(2) == 1 && Game.GameQuarter == 4 && RandomRoll(600) + 420 >= Game.QuarterSecondsLeft &&
        DefensePoints() + RandomRoll(8) + 7 < OffensePoints())
      drop = true;
    if (!drop && Game.GameQuarter == 4 && DefensePoints() + RandomRoll(8) + 14 < OffensePoints()) drop = true;
    if (drop) call = MadeCode<"BASIC">;
  }
  if (RandomRoll(3) == 1) {
    if (call == "KEY" && k < RandomRoll(4)) call = MadeCode<"BASIC">;
    if (call == "DOUBLE" && d < RandomRoll(4)) call = MadeCode<"BASIC">;
  }
  // Placed last so that level 0 blocks keying even when the threats or this game's shares asked
  // for it.
  if (call == "KEY" && k == 0) call = MadeCode<"BASIC">;
}

void UrgencyFormation(DefenseCoachEntry& e) {
  const int year = DefenseYear();
  if (Game.PlayUrgency == "MUST-PASS") {
    if (e.EntryBacks <= 3) Game.DefenseFormation = e.BaseFormation;
    if (e.EntryBacks < 4 && year > 1977) {
      // Draws 4 to 9. A 7 is turned into 4 and survives just one time in ten, after 2009. The plan
      // fallback then removes a 4 or 8 the plan does not use.
      Game.DefenseFormation = RandomRoll(6) + 3;
      if (Game.DefenseFormation == 7) {
        Game.DefenseFormation = 4;
        if (year > 2009 && RandomRoll(10) == 1) Game.DefenseFormation = 7;
      }
    }
    PlanFallback(e);
  } else if (Game.PlayUrgency == "MUST-RUN") {
    if (e.EntryBacks > 4) Game.DefenseFormation = e.BaseFormation;
  }
  if (e.EntryBacks < 4 && Game.YardsToGoal > 30 && e.QuarterSecondsAtSnap < 60 && year > 1979 && Game.GameQuarter == 2)
    Game.DefenseFormation = e.BaseFormation;
}

void LateGameOverrides(DefenseCoachEntry& e) {
  GameCode& call = Game.DefensiveCall;
  const int m = Game.ScoreMargin;
  // The window opens at a rolled 121 to 540 seconds before the end, and only with the ball more
  // than 6 to 15 yards from the goal.
  if (Game.GameSecondsLeft < RandomRoll(420) + 120 && RandomRoll(10) + 5 < Game.YardsToGoal) {
    // Down times distance measures how hard the conversion is: second and 8 gives 16, which still
    // draws a run defence when trailing by more than 8, while third and 8 gives 24 and needs a
    // deficit above 14.
    const int dy = Game.CurrentDown * Game.YardsToGo;
    if (m > 14 && call != "PREVENT") call = MadeCode<"PASS">;
    if (m > 8 && RandomRoll(5) < Game.YardsToGo && call != "PREVENT") call = MadeCode<"PASS">;
    if (m < -14 && dy < 27) {
      call = MadeCode<"RUN">;
      Game.DefenseFormation = e.BaseFormation;
    }
    if (m < -8 && dy < 17) {
      call = MadeCode<"RUN">;
      Game.DefenseFormation = e.BaseFormation;
    }
    if (m > 0 && e.QuarterSecondsAtSnap < RandomRoll(40) + 30 && RandomRoll(10) + 40 < Game.YardsToGoal) call = MadeCode<"PREVENT">;
    if ((call == "PASS" || call == "PREVENT") && m < 0 && Game.GameSecondsLeft < 120) call = MadeCode<"BASIC">;
  }
  // Goal line.
  const int g = Game.YardsToGoal, down = Game.CurrentDown;
  // The goal-line tests are independent and each can set the call, so close to the goal the
  // chances add up. At the 1 this first test alone succeeds three times in four.
  if (g == 1 && RandomRoll(4) < 4) call = MadeCode<"GOALLINE">;
  if (RandomRoll(3) >= g && RandomRoll(2) == 1 && RandomRoll(4) >= down) call = MadeCode<"GOALLINE">;
  if (RandomRoll(4) >= g && RandomRoll(3) >= down && RandomRoll(3) == 1) call = MadeCode<"GOALLINE">;
  if (RandomRoll(5) >= g && RandomRoll(2) >= down && RandomRoll(3) == 1) call = MadeCode<"GOALLINE">;
  if (Game.YardsToGo < 2 && g < RandomRoll(10) && RandomRoll(5) == 1 && Game.GameSecondsLeft > 360) call = MadeCode<"GOALLINE">;
  // By the call now in force.
  if (call == "PREVENT") {
    if (m < -14 && Game.YardsToGo < 20) call = MadeCode<"PASS">;
    else if (Game.GameQuarter == 4 && m < -8) call = MadeCode<"PASS">;
  } else if (call == "RUN") {
    const int togo = Game.YardsToGo;
    if (m > 14 && Game.GameQuarter >= 4) call = MadeCode<"BASIC">;
    else if (m > 8 && Game.GameSecondsLeft < 240) call = MadeCode<"BASIC">;
    else if (m < 0 && Game.GameSecondsLeft < 60 && g > 50) call = MadeCode<"BASIC">;
    // Looks at the half, not the game: with little time and much field left, a run defence is
    // dropped unless the distance is short enough to fail the roll.
    if (call == "RUN" && RandomRoll(3) < togo) {
      const int h = Game.SecondsLeftInHalf;
      if ((h < 90 && g > 60) || (h < 60 && g > 50) || (h < 40 && g > 40)) call = MadeCode<"BASIC">;
    }
    if (call == "RUN" && RandomRoll(5) == 1 && (togo > 3 || RandomRoll(4) == 1) && Game.GameSecondsLeft > 150 &&
        Game.PistolFormation == 1 && RandomRoll(10) < 8 && RandomRoll(5) >= togo) {
      if (togo > 10) call = MadeCode<"BASIC">;
      if (Game.CurrentDown * togo >= RandomRoll(6) + 18) call = MadeCode<"BASIC">;
    }
  } else if (call == "PASS") {
    if (m < -14 && Game.GameQuarter >= 3) call = MadeCode<"BASIC">;
  }
}

}  // namespace

// Works in three stages: plan weights scaled by the offence's habits, conversion to percentages,
// then fixed adjustments in points. Multiplying has to be finished before the conversion, since
// the later steps assume shares on a scale of 100.
DefenseCallShares WeighDefensiveCalls(DefenseCoachEntry& e) {
  const TeamGamePlan& plan = DefenseGamePlan();
  const int cell = DefensePlanCell();
  double w[CallCount];
  for (int k = 0; k < CallCount; ++k) w[k] = plan.DefenseCallWeights[k * 28 + cell];
  // Stage 1.
  if (Game.YardsToGoal >= plan.Goalline) w[Goalline] = 0;
  // Stage 2.
  const int x = plan.NextGameDefenseRun;
  // 5 is neutral and each step away moves both weights by 5 percent in opposite directions: 8
  // gives run 1.15 and pass 0.85.
  if (x != 5) {
    w[Run] *= 1 + 0.05 * (x - 5);
    w[Pass] *= 1 - 0.05 * (x - 5);
  }
  w[Run] *= 1.3;
  w[Pass] *= 1.25;
  const bool historySkipped = (Game.GameQuarter == 4 && e.QuarterSecondsAtSnap < 360) ||
                              (Game.GameQuarter == 2 && e.QuarterSecondsAtSnap < 150);
  // History counts only in a fairly close game with enough plays behind it. Of the four cases
  // below just the first match applies.
  if (!historySkipped && std::abs(Game.ScoreMargin) < RandomRoll(10) + 10 && e.CountedPlays >= 100) {
    const double s = e.PassShareHistory;
    if (s >= 0.9 + 0.1 * U()) { w[Run] *= 0.2; w[Pass] *= 1.5; }
    else if (s >= 0.7 + 0.2 * U()) { w[Run] *= 0.5; w[Pass] *= 1.5; }
    else if (s < 0.1 + 0.1 * U()) { w[Pass] *= 0.1; }
    else if (s < 0.2 + 0.2 * U()) { w[Run] *= 1.5; w[Pass] *= 0.5; }
  }
  const int plays = e.OffensePlaysThisGame;
  if (plays >= RandomRoll(10) + 5 &&
      (RandomRoll(10) + 10 >= ScoreDifference() || Game.GameQuarter < 4 || e.PassShareThisGame > 0.9 ||
       e.RunShareThisGame > 0.9)) {
    // The factors here and in the next two blocks pile up. With 25 or more plays and almost
    // nothing but passes, the run weight can fall to 0.4 * 0.2 * 0.05 = 0.004 of its value.
    if (e.PassShareThisGame > 0.8 + 0.2 * U()) w[Run] *= 0.4;
    if (e.RunShareThisGame > 0.7 + 0.2 * U()) w[Pass] *= 0.4;
    if (plays >= RandomRoll(7) + 15) {
      if (e.PassShareThisGame > 0.8 + 0.2 * U()) w[Run] *= 0.2;
      if (e.RunShareThisGame > 0.7 + 0.2 * U()) w[Pass] *= 0.2;
    }
    if (plays >= RandomRoll(10) + 15) {
      if (e.PassShareThisGame > 0.9 + 0.1 * U()) w[Run] *= 0.05;
      if (e.RunShareThisGame > 0.8 + 0.2 * U()) w[Pass] *= 0.05;
    }
  }
  if (OffenseBacksOf(Game.OffenseFormationTableIndex) == 3) w[Run] += Level(plan.RunVsThreeBacksOption) * 10;
  if (Game.CurrentDown * Game.YardsToGo < 21) {
    const double z = Workhorse(Off(), OffensePlayer(1)) + Workhorse(Off(), OffensePlayer(2));
    // Two backs with a combined value of 3 raise the run weight by a factor of 1.6. A total of
    // zero lowers it slightly.
    w[Run] *= z > 0 ? 1 + 0.2 * z : 0.95;
  }
  if (Game.CurrentDown == 2 && Game.YardsToGo >= RandomRoll(3) + 3 && OffenseYear() >= RandomRoll(20) + 1980) {
    w[Run] *= 0.5;
    if (Game.YardsToGo >= RandomRoll(5) + 6) w[Run] *= 0.5;
  }
  if (w[Prevent] >= 1 && Game.GameQuarter == 4 && Game.QuarterSecondsLeft < 60 && OffensePoints() + 10 < DefensePoints() &&
      Game.YardsToGoal > 59) {
    w[Basic] *= 0.3;
    w[Run] = 0;
    w[Goalline] = 0;
    w[Prevent] = 100;
  }
  // The roll spans 1966 to 1985, so the shift toward pass defence is certain for offences up to
  // 1966, fades year by year and is gone after 1985.
  if (RandomRoll(20) + 1965 >= OffenseYear()) {
    w[Run] *= 0.8;
    w[Pass] *= 1.2;
  }
  double sum = 0;
  for (double v : w) sum += v;
  // With all weights at 0 this avoids the division by zero and leaves every share at 0.
  if (sum == 0) sum = 1;
  DefenseCallShares n{};
  // Rounding can make the shares add up to slightly more or less than 100, as with three equal
  // weights giving 33 each. The draw uses their real total, so this does no harm.
  for (int k = 0; k < CallCount; ++k) n[k] = static_cast<long long>(std::floor(w[k] * 100 / sum + 0.5));
  // Stage 3.
  const int a = plan.DefenseSpecialAdjust[std::clamp(Game.TimeBucket + Game.ScoreBucket * 8, 0, 87)];
  switch (a) {
    case 1: case 2: case 3: n[Run] += 10 * a; n[Pass] -= 10 * a; break;
    case 4: n[Run] -= 10; n[Pass] += 10; break;
    case 5: case 6: n[Run] -= 10 * (a - 3); n[Pass] += 10 * (a - 3); n[Goalline] = 0; break;
    case 7: n[Run] = 100; n[Prevent] = 0; n[Pass] = 0; n[Basic] = 0; break;
    case 8: n[Run] = 0; n[Goalline] = 0; n[Pass] = 100; n[Basic] = 0; break;
    default: break;
  }
  if (Game.BackfieldSet == 4) n[Run] += 10;
  // A share pushed below zero is taken out of the basic call: run at 5 with case 4 becomes -5, and
  // basic loses 5. Basic is cut off at 0 afterwards, so it has to be handled last.
  if (n[Run] < 0) { n[Basic] += n[Run]; n[Run] = 0; }
  if (n[Pass] < 0) { n[Basic] += n[Pass]; n[Pass] = 0; }
  if (n[Basic] < 0) n[Basic] = 0;
  const int f = Game.DefenseFormation;
  if (f >= 4 && f <= 10) n[Goalline] = 0;
  if (f >= 11 && f <= 15) { n[Pass] = 0; n[Prevent] = 0; }
  n[Run] = std::min<long long>(n[Run], 100);
  n[Pass] = std::min<long long>(n[Pass], 100);
  // Comes after the formation limits, so a must-pass situation restores the pass share even for
  // formations 11 to 15.
  if (Game.PlayUrgency == "MUST-PASS") { n[Run] = 0; n[Pass] = 100; }
  if (Game.PlayUrgency == "MUST-RUN") { n[Run] = 100; n[Pass] = 0; n[Prevent] = 0; }
  return n;
}

void ChooseDefensiveCall(DefenseCoachEntry& e) {
  // The weights are taken with the formation as it stands. UrgencyFormation may change it right
  // after, and the shares are not recomputed for the new one.
  DefenseCallShares n = WeighDefensiveCalls(e);
  UrgencyFormation(e);
  if (Game.GameQuarter == 4 && e.QuarterSecondsAtSnap < 120 && Game.ScoreMargin > 0 && RandomRoll(20) + 20 < Game.YardsToGoal)
    n[Run] = 0;
  // Stage 4: the draw.
  long long running[CallCount];
  long long total = 0;
  // Turns the shares into upper bounds: 20, 50, 30, 0, 0 become 20, 70, 100, 100, 100, and a roll
  // of 71 is a pass call. An empty share repeats the bound before it and cannot be hit.
  for (int k = 0; k < CallCount; ++k) running[k] = total += n[k];
  const long long r = RandomRoll(static_cast<int32_t>(std::min<long long>(total, 1000000)));
  Game.DefensiveCall = MadeCode<"BASIC">;
  if (r <= running[Basic]) {
    ChooseCallMarks(e);
  } else if (r <= running[Run]) {
    Game.DefensiveCall = MadeCode<"RUN">;
  } else if (r <= running[Pass]) {
    Game.DefensiveCall = MadeCode<"PASS">;
    if (Game.ScoreMargin < 0 && Game.GameSecondsLeft < 120) Game.DefensiveCall = MadeCode<"BASIC">;
  } else if (r <= running[Prevent]) {
    Game.DefensiveCall = MadeCode<"PREVENT">;
    // Zone stays set even when one of the next two lines turns the prevent call into PASS or
    // BASIC.
    Game.CoverageType = MadeCode<"ZONE">;
    if (Game.YardsToGo < 11) Game.DefensiveCall = MadeCode<"PASS">;
    if (Game.ScoreMargin < 0 && Game.GameSecondsLeft < 120) Game.DefensiveCall = MadeCode<"BASIC">;
  } else if (r <= running[Goalline]) {
    Game.DefensiveCall = MadeCode<"GOALLINE">;
  }
  // Stage 5.
  LateGameOverrides(e);
}

void CheckCallAgainstEntryFormation(DefenseCoachEntry& e) {
  GameCode& call = Game.DefensiveCall;
  const int b = e.EntryBacks;
  const int year = DefenseYear();
  const int down = Game.CurrentDown, togo = Game.YardsToGo;
  if (b <= 3) {
    if (call == "PASS") {
      call = MadeCode<"BASIC">;
      if (b == 3 && (togo > 10 || (down > 2 && togo >= RandomRoll(4) + 4)) && RandomRoll(2) == 1 &&
          (RandomRoll(20) + 1945 >= year || RandomRoll(5) == 1))
        call = MadeCode<"PASS">;
    } else if (call == "PREVENT") {
      call = MadeCode<"BASIC">;
    }
  }
  if (b > 4) {
    // Remembered because the next line overwrites the call, while the block below still has to
    // know that it was a run.
    const bool wasRun = call == "RUN";
    if (call == "RUN" || call == "GOALLINE") call = MadeCode<"BASIC">;
    if (wasRun && b == 5) {
      if ((RandomRoll(3) >= togo || (down > 2 && togo < 2)) && RandomRoll(2) == 1 &&
          (RandomRoll(25) + 1955 >= year || RandomRoll(2) == 1))
        call = MadeCode<"RUN">;
      if (e.EntryLinemen == 4) {
        // With five backs and four linemen the run call is restored first. The chain below then
        // looks for one reason to drop it: long distance for the down, or a lead with little time
        // left.
        call = MadeCode<"RUN">;
        const int op = OffensePoints(), dp = DefensePoints(), q = Game.GameQuarter;
        bool back = false;
        if (togo >= RandomRoll(5) + 10 && RandomRoll(2) == 1) back = true;
        else if (down == 1 && ((togo > 10 && RandomRoll(2) == 1) || togo > 15)) back = true;
        else if (down == 2 && ((RandomRoll(2) == 1 && togo >= RandomRoll(3) + 5) ||
                               (togo >= RandomRoll(3) + 6 && RandomRoll(2) == 1) || togo > 10))
          back = true;
        else if (down >= 3 && ((togo >= RandomRoll(3) + 3 && RandomRoll(2) == 1) ||
                                (togo >= RandomRoll(3) + 5 && RandomRoll(2) == 1) || togo > 7))
          back = true;
        else if (op + RandomRoll(20) < dp && q >= RandomRoll(4) && RandomRoll(4) == 1) back = true;
        else if (op + 16 < dp && q >= 3) back = true;
        else if (op + 8 < dp && q == 4 && Game.QuarterSecondsLeft < 180) back = true;
        else if (op < dp && q == 4 && Game.QuarterSecondsLeft < 180 && RandomRoll(20) + 10 < Game.YardsToGoal)
          back = true;
        if (back) call = MadeCode<"BASIC">;
      }
    }
  }
  if (call == "PREVENT" && Game.YardsToGoal < RandomRoll(10) + 20) call = MadeCode<"PASS">;
  if (call == "RUN" && togo > 5 && OffenseReceiversOf(Game.OffenseFormationTableIndex) > 3) call = MadeCode<"BASIC">;
}

void ApplyLastMinutePrevent() {
  if (Game.QuarterSecondsLeft < 0) return;
  // QuarterSecondsAtSnap is recomputed the same way as at entry.
  const int tempo = std::clamp(Game.OffenseTempo, 0, LastTempo);
  const int t = Game.ClockStopped != "Y" ? static_cast<int>(Game.QuarterSecondsLeft - Game.PreSnapRunoffMax[tempo])
                                         : Game.QuarterSecondsLeft;
  if (t < RandomRoll(20) + 20 && OffensePoints() < DefensePoints() && Game.GameQuarter == 4 &&
      Game.YardsToGoal >= RandomRoll(15) + 30) {
    Game.DefensiveCall = MadeCode<"PREVENT">;
    Game.CoverageDepth = MadeCode<"DEEP">;
    // The count and the flags are cleared together, so no blitz from an earlier choice survives
    // under the prevent call.
    Game.BlitzerCount = 0;
    EraseBlitzFlags();
  }
}

void ApplyDefenseCallNearGoal(DefenseCoachEntry& e) {
  if (Game.CoverageDepth == "DEEP" && Game.YardsToGoal < RandomRoll(10) + 11) Game.CoverageDepth = MadeCode<"NORMAL">;
  // Moves to a pass call together with a formation that suits it: anything above 10 becomes 4, or
  // 1 when the plan does not use 4.
  auto toPass = [&e] {
    Game.DefensiveCall = MadeCode<"PASS">;
    if (Game.DefenseFormation > 10) Game.DefenseFormation = 4;
    if (Game.DefenseFormation == 4 && !InPlan(e, 4)) Game.DefenseFormation = 1;
  };
  if (Game.DefensiveCall == "PREVENT" && Game.YardsToGoal < 30) toPass();
  // Backs lined up wide do not count: two backs with both flags at 1 leave an empty backfield, and
  // a run defence is then never kept.
  int backs = OffenseBacksOf(Game.OffenseFormationTableIndex) - Game.RbWideFlags[1] - Game.RbWideFlags[2];
  if (backs < 1) {
    // A copy, because toPass rewrites the call while it is being tested.
    const GameCode call = Game.DefensiveCall;
    if (call == "RUN") {
      Game.DefensiveCall = MadeCode<"BASIC">;
      if (RandomRoll(2) == 1) toPass();
    } else if (call == "BASIC" || call == "KEY" || call == "DOUBLE") {
      if (RandomRoll(2) == 1) toPass();
    }
  }
}

// ---------------------------------------------------------------- coverage depth

namespace {

void TrailingLateDepth() {
  const int m = Game.ScoreMargin, g = Game.GameSecondsLeft;
  // The bigger the deficit, the earlier it counts as late. Down 10 with 200 seconds left, only the
  // third test can pass, when its roll exceeds 80 of 120, so one time in three.
  const bool late = (m < -21 && g < RandomRoll(240) + 240) || (m < -14 && g < RandomRoll(180) + 180) ||
                    (m < -7 && g < RandomRoll(120) + 120) || (m < 0 && g < RandomRoll(60) + 90);
  if (!late) return;
  GameCode& d = Game.CoverageDepth;
  // Short is the starting point, and longer distances may ease it to normal by coin flips. The
  // last line has no roll, so third down with more than 10 to go is always deep.
  d = MadeCode<"SHORT">;
  if (Game.YardsToGo > 10 && RandomRoll(2) == 1) d = MadeCode<"NORMAL">;
  if (Game.CurrentDown > 1 && Game.YardsToGo > 10 && RandomRoll(2) == 1) d = MadeCode<"NORMAL">;
  if (Game.CurrentDown > 2 && Game.YardsToGo >= RandomRoll(5) + 5 && RandomRoll(2) == 1) d = MadeCode<"NORMAL">;
  if (Game.CurrentDown > 2 && Game.YardsToGo > 10) d = MadeCode<"DEEP">;
}

void LeadingLateDepth() {
  const int m = Game.ScoreMargin, g = Game.GameSecondsLeft;
  bool late = (m > 21 && g < RandomRoll(240) + 240) || (m > 14 && g < RandomRoll(180) + 180) ||
              (m > 7 && g < RandomRoll(120) + 120) || (m > 0 && g < RandomRoll(60) + 90);
  if (!late) return;
  // Each of these returns leaves the depth as it was: close to the goal, or with a small lead when
  // a short gain would help the offence, going deep is not worth it.
  if (Game.YardsToGoal < RandomRoll(10) + 10) return;
  if (m < 9 && Game.YardsToGo < 11 && RandomRoll(10) + 30 >= Game.YardsToGoal) return;
  if (m < 17 && RandomRoll(4) >= Game.YardsToGo && Game.YardsToGoal < RandomRoll(30) + 40) return;
  Game.CoverageDepth = MadeCode<"DEEP">;
  if (RandomRoll(3) + 3 >= Game.YardsToGo) Game.CoverageDepth = MadeCode<"NORMAL">;
}


}  // namespace

// The direction a varied depth takes before the distance and score corrections: now and
// then a following wind away from the goal line turns it the other way.
void VaryCoverageDepth() {
  // Deep comes up one time in four. NORMAL is never a result here.
  Game.CoverageDepth = RandomRoll(100) <= 25 ? "DEEP" : "SHORT";
  if (RandomRoll(10) == 1 && Game.WindSpeed >= RandomRoll(7) + 3 && RandomRoll(20) + 30 < Game.YardsToGoal &&
      Game.WindDirection == "+")
    Game.CoverageDepth = Game.CoverageDepth == "SHORT" ? "DEEP" : "SHORT";
}

#include "coaching/DefenseCoachLate.inc"

}  // namespace gv
