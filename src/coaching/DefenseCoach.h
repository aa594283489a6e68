#pragma once
// The computer's defensive coach: for one scrimmage snap it fills the whole defensive call
// (formation, main call, coverage type and depth, run focus and support, style, keyed runner,
// doubled receivers, blitzers, quarterback spy, swaps) and the coach's timeout wish. The
// stages are exposed so they can be run and checked one at a time; ChooseComputerDefensePlay
// runs them in their fixed order.
#include <array>

#include "league/CoachFiles.h"

namespace gv {

// Values prepared when the coach is called and shared by its stages (they live for one call).
struct DefenseCoachEntry {
  int QuarterSecondsAtSnap = 0;
  int BaseFormation = 1;       // the plan's base formation, 1 when outside 1..16
  int EntryFormation = 0;      // DefenseFormation when the coach was called
  int EntryBacks = 0;          // defensive backs of the entry formation's personnel
  int EntryLinemen = 0;
  int ReceiverThreatCount = 0;
  int RunnerThreatCount = 0;
  double PassShareHistory = 0;
  double CountedPlays = 4;     // both run and pass counts of the offence plus 4
  int OffensePlaysThisGame = 1;
  double PassShareThisGame = 0;
  double RunShareThisGame = 0;
  // The offence's runs this game, counted once per call (the game lines do not change while
  // the coach chooses); -1 for an entry built without PrepareDefenseCoachEntry, whose stages
  // count the runs themselves.
  int OffenseRushesThisGame = -1;
  std::array<bool, 17> FormationsInPlan{};  // formation numbers 0..16 the plan can give
};

// The whole call, steps in order. Replaces the sequencer's plain default.
void ChooseComputerDefensePlay();

// ---- Stages (each reads and writes the game state; see ChooseComputerDefensePlay) ----
// Steps 1 to 10: table indexes, threat counts, plan repairs, the situation, the defence's
// view of the score, receiver cover preferences and the offence's tendencies.
DefenseCoachEntry PrepareDefenseCoachEntry();
// The plan cell of the snap, 0..27 (0 for a situation outside the tables).
int DefensePlanCell();
// The defence's game plan (an empty scratch plan for a side without a team).
TeamGamePlan& DefenseGamePlan();
// The score bucket of a margin from the defence's view; `current` is kept beyond +-99.
int DefenseScoreBucket(int margin, int current);

void ChooseFormationFromPlan(DefenseCoachEntry& e);      // plan draw .. hurry-up freeze
void ChooseManOrZone();
void ChooseDefensiveCall(DefenseCoachEntry& e);          // weights, draw, marks, overrides
// The main call's shares in percent before the draw, in the order BASIC, RUN, PASS, PREVENT,
// GOALLINE: the plan weights with their situation factors, normalised to 100, then the
// special adjustment, formation and urgency limits.
using DefenseCallShares = std::array<long long, 5>;
DefenseCallShares WeighDefensiveCalls(DefenseCoachEntry& e);
void ChooseCoverageDepth(DefenseCoachEntry& e);
void ChooseRunSupport();
void CorrectCoverageDepth();
void ChooseRunFocus(DefenseCoachEntry& e);
void ComputerDefenseTimeoutWish();
void ApplyFormationRulesAfterCall(DefenseCoachEntry& e); // blowout .. hurry-up freeze
void CheckCallAgainstEntryFormation(DefenseCoachEntry& e);
void ChooseKeyedRunner(DefenseCoachEntry& e);
void ChooseDoubledReceivers(DefenseCoachEntry& e);
void ApplyLastMinutePrevent();
void ChooseDefensiveStyle(DefenseCoachEntry& e);
void ApplyDefenseCallNearGoal(DefenseCoachEntry& e);
void CorrectDepthLateInHalf(DefenseCoachEntry& e);
void ApplyDimeFormationsLate(DefenseCoachEntry& e);
void CancelLateBlitz(DefenseCoachEntry& e);
void NameManCoverageDepth();
// Which way a varied coverage depth goes first: deep one time in four, else short, and now
// and then turned round by a following wind away from the goal line.
void VaryCoverageDepth();
void ClearKeysAndDoubles(DefenseCoachEntry& e);
void ChooseCoverageSwap();
void ChooseFreeSafetyRunSupport();
void ChooseShownDepth();
void ChooseQbSpy();
void ChooseLineAndLinebackerSwaps();
void ResetBlowoutLineup();
void CloseDefenseCall();

// ---- Blitzers, classification, the zone-back count and timeouts ----
// How many defenders blitz and which, and the blitz disguise.
void ChooseComputerBlitzers();
// Free defensive backs and linebackers for double coverage (DoubleCoverBacks,
// DoubleCoverLinebackers); repairs a defensive formation outside 1..16.
void ClassifyDefenderPosition();
// CoverDeepDbLimit, the clamped CoverDeepChoice and the zone-back row of the defence panel.
void SetManZoneDbCount();
// The defence's answer to the timeout offer between snaps.
void DecideComputerDefenseTimeout();

}  // namespace gv
