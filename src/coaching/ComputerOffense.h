#pragma once
// The computer's offensive coordinator: one call per snap decides the clock, the kick, the
// formation and backfield, the run percentage, run or pass, the kind of play and its runner
// or target, and leaves everything in the play-call record. The stages are exposed one by
// one so that tests can run them on a prepared game.
#include <array>
#include <string>

namespace gv {

// The whole call. Preconditions: PlayboxState "OFFENSE" or "EXTRAPOINTOFFENSE", the call
// empty, CpuCallRequested 1 when a human side asked for the call.
void ChooseComputerOffensePlay();

// ---- Stages ----
// The formation of the snap (OffenseFormation) from the plan, the personnel, the score and
// clock, the league's rules and the tempo.
void ChooseComputerOffenseFormation();
// BackfieldSet and the split-wide backs and tight ends.
void ChooseBackfieldAndSplitWide();
// The run percentage (Game.GamePlanPercent) with the default run kinds of the snap.
void ComputeRunPercent();
// Its start: the plan cell's share of runs scaled by the next-game run emphasis.
void StartRunPercentFromPlan();
// Nudges the run percentage toward the players' real-season usage.
void BalanceRunPercentForReplay();
// The run kind of a run call, its ball carrier and the counter option.
void ChooseComputerRunKind();
// The pass kind of a pass call, its route and its target.
void ChooseComputerPassKind();
// Run (true) or pass for a run percentage: above 100 always a run, 0 or below always a
// pass, otherwise a pass when the percentage rounded is below RandomRoll(100).
bool DrawRunOrPass(double runPercent);
// The lineup slot 1..5 drawn from the target weights of slots 1..5 (entry 0 unused): a
// total above 32,000 is scaled down to it before the draw; 0 when every weight is 0.
int DrawPassTargetSlot(const std::array<long long, 6>& weights);
// The receiver of a pass call (BallCarrier, BallCarrierSlot) with the call's final depth
// and route. Never the passer; slots kept in to block and the direct-snap slot are taken
// only when no weight is left.
void ChooseComputerPassTarget();
// The runner of a run call (BallCarrier, BallCarrierSlot), with the call fitted to him.
void ChooseComputerBallCarrier();
// Clamps the defence's call counters and works out BlitzRate and the counted calls.
void CountDefenseCalls();

// First entry of the league's city list that marks the historical league whose early
// seasons pass a little more; empty (the rule never fires) unless configured.
struct OffenseCoachSettings {
  std::string HistoricalLeagueCityA;
  std::string HistoricalLeagueCityB;
  // Last name of the one quarterback whom the push play favours on a sneak; empty (the
  // rule never fires) unless configured.
  std::string PushPlayQuarterbackLastName;
};
extern OffenseCoachSettings OffenseCoachConfig;

}  // namespace gv
