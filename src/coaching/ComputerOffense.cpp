/*
 * Builds the computer's call for one snap in shared records, chiefly Game, where each stage reads
 * what the earlier ones left. ChooseComputerOffensePlay drives the order: situation, clock and
 * kick figures come first, then the decisions that can end the call early, then formation,
 * backfield and run percentage, and last the run or pass with its adjustments. An extra-point snap
 * gets fixed situation values and goes straight to the formation. The formation must be settled
 * before the backfield, because the counts of backs, receivers and tight ends follow from it.
 */
#include "coaching/ComputerOffense.h"

#include <cmath>
#include <cstdlib>

#include "coaching/GameSituation.h"
#include "coaching/OffenseCoachHelpers.h"
#include "coaching/OffenseStages.h"
#include "league/EraTable.h"
#include "league/LeagueRules.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "coaching/SequencerServices.h"
#include "league/PasserRating.h"

namespace gv {

OffenseCoachSettings OffenseCoachConfig;

using namespace offense;

namespace {

bool ClockRunning() { return Game.ClockStopped != "Y"; }

// Whether the computer coaches the offence, read in place in the session's coach types.
bool ComputerCoachesOffence() { return lineup::IsSide(Side()) && RTrimView(Session.CoachType[Side()]) == "C"; }

// The tempo's run-off is taken only while the clock runs: with 40 seconds left and a run-off of 25
// the snap comes at 15, with the clock stopped at 40. The result has no floor, so it can be
// negative late in a quarter.
double ClockAtSnapFor(int tempo) {
  double clock = Game.QuarterSecondsLeft;
  if (ClockRunning()) clock -= Game.PreSnapRunoffMin[std::clamp(tempo, 0, LastTempo)];
  return clock;
}

// Seconds and margin as the coach sees them with the run-off of `tempo`.
void SetClockView(int tempo, int halfDefault) {
  Game.ClockAtSnap = ClockAtSnapFor(tempo);
  Game.ScoreMargin = static_cast<int16_t>(Own() - Opp());
  // Only the second quarter has a real figure here; in the others the caller's large default
  // stands in for it.
  Game.SecondsLeftInHalf = Game.GameQuarter == 2 ? static_cast<int32_t>(Game.ClockAtSnap) : halfDefault;
}

void ComputeKickInputs() {
  const int offset = TrimView(LeagueRules.GoalpostLocation) == "GOALLINE" ? 7 : 17;
  const int kicker = League.FieldGoalKicker[Side()];
  const bool validKicker = kicker >= 1 && kicker <= RosterSize;
  // The empty line of a side without a kicker, made once rather than at every snap.
  static const PlayerSeasonStats none{};
  const PlayerSeasonStats& real = validKicker ? RealOf(kicker) : none;
  // From the 20 with goalposts on the goal line this is 20 + 7 = 27, or 28 under rules later than
  // 2007; with the posts elsewhere it is 37 or 38.
  Game.FieldGoalDistance = Game.YardsToGoal + offset + (LeagueRules.RulesYear > 2007 ? 1 : 0);
  // A single attempt proves nothing, so 1 for 1 reads as 0.2 rather than 1.0; the same test keeps
  // the divisor from being 0.
  double accuracy = real.FieldGoalsAttempted > 1 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted : 0.2;
  double longest = real.FieldGoalLong;
  PlayerSummary.ComputedStatValue = accuracy;
  if (validKicker) League.CurrentPlayerIndex = kicker;
  Sequencer.ComputeFieldGoalResult(accuracy, longest);
  Game.KickerEraDistance = Game.YardsToGoal + offset + (real.SeasonYearOffset > 157 ? 1 : 0);
  // The two rolls shift the season's longest by up to 2 either way, so a long of 45 gives 44 to
  // 48. The floors of 20 and 35 follow, and a field goal chance of 0 is tested last because its 11
  // must override both.
  int range = real.FieldGoalLong + RandomRoll(3) - RandomRoll(3) + 1;
  if (range < 20) range = 20;
  if (range < 35 && real.FieldGoalsMade > 0 && Game.FieldGoalChance > 0) range = 35;
  if (Game.FieldGoalChance == 0) range = 11;
  Game.KickerRange = range;
}

// Later rules overrule earlier ones. A margin under 9 after the second quarter sets the flag, and
// being outside a game cancels it, yet the first play of a drive before the fourth quarter or a
// full 900-second clock can still set it again.
void MarkCloseGameLate() {
  bool close = false;
  if (Game.GameQuarter > 2 && std::abs(Own() - Opp()) < 9) close = true;
  if (Game.GameQuarter == 4 && Opp() - Own() >= 14) close = true;
  if (lineup::InGame() == false) {
    Game.BlowoutFlag = "N";
    close = false;
  }
  if (Game.GameQuarter < 4 && Game.DrivePlays == 0) close = true;
  if (Game.QuarterSecondsLeft == 900 && Game.BlowoutFlag != "Y") close = true;
  Game.CloseGameLate = close ? "Y" : "N";
}

void ChooseStrongSideAndDirection() {
  const GameCode old = Game.StrongSide;
  Game.StrongSide = RandomRoll(2) == 1 ? "L" : "R";
  Game.RunDirection = Game.StrongSide;
  if (Game.StrongSide != old) Game.FieldRedrawPending = "Y";
  if (Plan().RunWeakOption[PlanCell()] >= RandomRoll(100)) Game.RunDirection = Game.StrongSide == "R" ? "L" : "R";
}

}  // namespace

// The comparison is strict: 62.4 rounds to 62, so a roll of 62 is still a run and 63 a pass.
bool DrawRunOrPass(double p) {
  if (p > 100) return true;
  if (p <= 0) return false;
  return !(RoundEven(p) < RandomRoll(100));
}

void CountDefenseCalls() {
  const int team = League.SlotTeamNumber[OtherSide()];
  if (team < 1 || team > MaxTeamNumber) {
    Game.BlitzRate = 0;
    Game.DefenseCallsCounted = 0;
    return;
  }
  TeamMisc& m = League.TeamMiscRecords[team];
  // The clamp writes through to the stored team record, not to a copy.
  for (auto* pair : {&m.DefenseCallBasic, &m.DefenseCallRun, &m.DefenseCallPass, &m.DefenseCallPrevent,
                     &m.DefenseCallGoalline, &m.ExtraDefenseCallCount, &m.BlitzOtherCalls, &m.BlitzRunCalls,
                     &m.BlitzPassCalls})
    for (int i = 0; i <= 1; ++i) (*pair)[i] = static_cast<int16_t>(std::clamp<int>((*pair)[i], 0, 5000));
  auto both = [](const SeasonGamePair<int16_t>& p) { return p[0] + p[1]; };
  // The 2 added to each side keeps the divisor at 4 or more, even before any call is counted. With
  // 30 pass, 26 run and 40 basic calls and 20 blitzes, pass is 32, run 28, all 100 and BlitzRate
  // 0.2.
  const int pass = 2 + both(m.DefenseCallPass) + both(m.DefenseCallPrevent);
  const int run = 2 + both(m.DefenseCallRun) + both(m.ExtraDefenseCallCount) + both(m.DefenseCallGoalline);
  const int all = pass + run + both(m.DefenseCallBasic);
  const int blitzes = both(m.BlitzOtherCalls) + both(m.BlitzPassCalls) + both(m.BlitzRunCalls);
  Game.DefenseCallsCounted = all;
  Game.BlitzRate = static_cast<double>(blitzes) / all;
}

void ChooseComputerOffensePlay() {
  if (!SidesValid()) return;
  // Prologue.
  Game.FormationTableIndex = FormationEntryOf(Game.OffenseFormation);
  Game.DirectSnapSlot = 0;
  Game.TrackerExempt = 1;
  Game.ScoreMargin = static_cast<int16_t>(std::clamp<int>(Game.ScoreMargin, -25, 25));
  if (Game.YardsToGo >= 0) Game.ToGoBucket = ToGoBucketOf(Game.YardsToGo);

  const bool tryPlay = Game.PlayboxState == "EXTRAPOINTOFFENSE";
  if (tryPlay) {
    Game.PlanDown = 1;
    Game.ToGoBucket = 1;
    Game.TimeBucket = 2;
    Game.ClockAtSnap = 0;
    CountDefenseCalls();
  } else {
    SetGameSituation();
    // The tempo is not chosen yet, so the timeout and tempo decisions see the clock as tempo 1
    // would leave it; the view is worked out again below with the tempo that was chosen.
    SetClockView(1, 999);
    Game.GameSecondsLeft = Game.GameQuarter == 4 ? static_cast<int32_t>(Game.ClockAtSnap) : 999;
    ComputeKickInputs();
    if (CallOffensiveTimeout()) return;
    if (Game.CpuCallRequested != 1) ChooseOffenseTempo();
    Game.PlayCategory = 0;
    Game.ComboPassOn = 0;
    Game.RoutePlusOption = 0;
    for (int i = 1; i <= 3; ++i) {
      Game.RbWideFlags[i] = 0;
      Game.TeWideFlags[i] = 0;
      Game.RbWidePlayers[i] = 0;
      Game.TeWidePlayers[i] = 0;
    }
    SetClockView(Game.OffenseTempo, 900);
    Game.GameSecondsLeft = Game.GameQuarter > 3 ? static_cast<int32_t>(Game.ClockAtSnap) : 900;
    if (LetClockRunOut() || CallSpike() || CallKneel()) return;
    CountDefenseCalls();
    MarkCloseGameLate();
    ChooseStrongSideAndDirection();
    // Saved before the formation stage overwrites it: tempo 1 goes back to this formation, and the
    // redraw test near the end compares with it.
    Game.PreviousOffenseFormation = Game.OffenseFormation;
    if (DecideKick()) return;
  }

  ChooseComputerOffenseFormation();
  League.CurrentTeamSlot = Side();
  SubstituteOffenseForSnap();
  // The labels and counts of the rest of the call are those of the formation on the field,
  // whether or not the substitution ran.
  Game.FormationTableIndex = FormationEntryOf(Game.OffenseFormation);
  ChooseBackfieldAndSplitWide();
  ComputeRunPercent();

  Game.PlayCategory = 2;
  if (DrawRunOrPass(Game.GamePlanPercent)) ChooseComputerRunKind();
  else ChooseComputerPassKind();

  ChooseSeamAndIsolationPasses();
  SetCategoryOfCall();
  ChooseShotgunAndPistol();
  ChoosePushPlay();
  ChooseMustPassAndRouteOptions();
  if (Game.OffenseFormation != Game.PreviousOffenseFormation) Game.FieldRedrawPending = "Y";
  if (Game.BallCarrier == 0) Game.BallCarrier = SlotPlayer(1);
  if (!ComputerCoachesOffence()) Game.TimeoutWanted[Side()] = "N";
  ChooseTrickPassersAndDirectSnaps();
  ChooseOptionRunsAndHailMary();
  FinishSnapOptions();
}

// ---------------------------------------------------------------------------------------
// Formation, backfield set and split-wide players
// ---------------------------------------------------------------------------------------

namespace {

int CatchesIn(int f, int s) {
  const int p = PlayerIn(f, s);
  return p == 0 ? 0 : RealOf(p).Receptions;
}

bool FormationAllowed(int f) { return f >= 1 && f <= 13 && LeagueRules.OffenseFormationsAllowed[f] == 1; }

int BaseFormation() {
  const int base = Plan().BaseOffenseFormation;
  return base >= 1 && base <= 12 ? base : 1;
}

// Steps a barred formation down until one is allowed: 8 tries 7, 6, 5 and 4, then the plan's base.
// A barred 1, 2, 3 or 13 has no step down and a barred base leads back to itself, so the round
// limit ends the loop and the highest allowed formation is taken.
int ApplyLeagueRules(int f) {
  int rounds = 0;
  while (!FormationAllowed(f)) {
    ++rounds;
    if (rounds > 50) {
      for (int g = 12; g >= 1; --g)
        if (FormationAllowed(g)) return g;
      return BaseFormation();  // no formation is allowed: the rule is ignored
    }
    if (f == 4 || f == 9) f = BaseFormation();
    else if ((f >= 5 && f <= 8) || (f >= 10 && f <= 12)) f = f - 1;
  }
  return f;
}

}  // namespace

void ChooseComputerOffenseFormation() {
  const TeamGamePlan& plan = Plan();
  int f = plan.OffenseFormationSlots[ChoiceCell(RandomRoll(5), PlanCell())];
  const int last = Game.LastOffenseFormation[Side()];
  if ((f == 1 || f == 2) && plan.RotateFlexOffenses != 0) {
    // Formations 1 and 2 alternate from drive to drive; once a drive has a play, the last
    // formation is kept.
    f = last == 1 ? 2 : 1;
    if (Game.DrivePlays > 0 && last > 0) f = last;
  }
  const bool shortYardage = Game.YardsToGoal <= RandomRoll(3) && Game.YardsToGo <= 1;
  const bool goalLineLate = Game.ClockAtSnap < 60 && Game.YardsToGoal < 4 && Game.CurrentDown < 3;
  if (!shortYardage && !goalLineLate) {
    const int special = plan.OffenseSpecialFormation[SpecialCell()];
    if (special != 0) f = special;
  }
  // Formations that lean on a receiver with few real catches fall back in steps: 5 drops to 4, and
  // that 4 is tested in turn and may drop to 1. The order of these lines decides how far a
  // formation can fall.
  if (f == 5 && CatchesIn(5, 5) < 5) f = 4;
  if (f == 4 && CatchesIn(4, 4) < 5) f = 1;
  if (f == 8 && CatchesIn(8, 5) <= 3) f = 6;
  if ((f == 6 || f == 7) && CatchesIn(f, 5) <= 3) f = 4;
  if (Game.BlowoutFlag == "Y" && ComputerCoachesOffence() && Own() > Opp() + 25) f = 13;
  if (Game.GameSecondsLeft < 40 && Own() > Opp() + 8) f = 1;
  if (Game.GameSecondsLeft < 30 && Own() > Opp() && Game.TimeoutsLeft[OtherSide()] == 0 && Game.CurrentDown < 4) f = 1;
  f = ApplyLeagueRules(f);
  // Tempo 1 keeps the previous formation and comes last, so it overrides the plan, the score and
  // the league's rules.
  if (Game.OffenseTempo == 1) f = Game.PreviousOffenseFormation;
  Game.OffenseFormation = f;
}

void ChooseBackfieldAndSplitWide() {
  const TeamGamePlan& plan = Plan();
  Game.BackfieldSet = 0;
  const int backs = Backs();
  if (backs == 2) {
    Game.BackfieldSet = plan.DefaultRbSet;
    int level = plan.OtherTwoBackSetOption[PlanCell()];
    if (level > 4) level = 2;
    if (level >= RandomRoll(12)) Game.BackfieldSet = Game.BackfieldSet == 0 ? 1 : 0;
  }
  if (backs == 3) {
    switch (plan.FullHouseBackfield) {
      case 1: Game.BackfieldSet = 18; break;
      case 2: Game.BackfieldSet = 17; break;
      case 3: Game.BackfieldSet = 19; break;
      default: break;
    }
  }
  if (Receivers() == 3 && Game.YardsToGo > RandomRoll(7) + 8 && RandomRoll(10) == 1) {
    Game.BackfieldSet = 2;
    Game.StrongSide = "R";
    if (RandomRoll(2) == 1) {
      Game.BackfieldSet = 3;
      Game.StrongSide = "L";
    }
  }
  // The single-wing offence: the quarterback's slot counts with the backs.
  if (plan.QbSlotIsBack == 1) Game.BackfieldSet = 17;
  if (Game.BackfieldSet != 0) {
    Game.FieldRedrawPending = "Y";
    return;
  }
  // Squaring makes high usage levels count far more. Level 3 becomes 9: a tight end splits wide on
  // a roll of 9 or less in 12, while a back gets two tries at 9 or less in 30.
  auto splitLevel = [](int p) { const int w = lineup::Usage(Side(), p).RbTeSplitWide; return w * w; };
  if (RandomRoll(10) + 20 < Game.CurrentDown * Game.YardsToGo && Own() < Opp() && backs >= RandomRoll(2)) {
    for (int i = 1; i <= std::min(2, backs); ++i) {
      const int p = SlotPlayer(i);
      if (p == 0) continue;
      if (splitLevel(p) >= RandomRoll(30) || splitLevel(p) >= RandomRoll(30)) {
        Game.RbWideFlags[i] = 1;
        Game.RbWidePlayers[i] = p;
        Game.FieldRedrawPending = "Y";
        break;
      }
    }
  }
  if (TightEnds() > 0) {
    for (int s = backs + Receivers() + 1; s <= 5; ++s) {
      const int p = SlotPlayer(s);
      const int k = s - backs - Receivers();
      if (p == 0 || k < 1 || k > 3) continue;
      if (splitLevel(p) >= RandomRoll(12)) {
        Game.TeWideFlags[k] = 1;
        Game.TeWidePlayers[k] = p;
        Game.FieldRedrawPending = "Y";
      }
    }
  }
}

}  // namespace gv

