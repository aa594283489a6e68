#pragma once
// The run formula: one run call for one ball carrier, from his real-season rushing line, the
// two calls, the situation and the rules to an outcome model (Formulas.RunGainPercent ...)
// and, on a real snap, the drawn yardage with touchdown and safety.
//
// Modes: Game.PlayAnalysisActive 1 asks for an estimate (nothing drawn, no play value
// changed, result 0); 0 is a real snap. With Game.AnalysisListsBusy 1 nothing is computed
// or drawn. In every mode, manual entry (ManualEntry.ManualEntryOn 1) returns the typed
// yards with their touchdown or safety.
#include <cstdint>
#include <string>

namespace gv {

// Working values of one evaluation; every stage reads and writes them, none survives the
// call.
struct RunWorkingValues {
  double WorkingAverage = 0;  // expected gain in yards, adjusted stage by stage
  double LongRunLimit = 0;    // the longest gain the play can give
  double EraBaseline = 0;     // yards per carry of the game's era setting
  double CarriesPerGame = 0;  // the runner's real carries per game
  double CappedCarriesPerGame = 0;  // the same over games + 0.01, at most 20
  int32_t InlineTightEnds = 0;
  int32_t BacksInBackfield = 0;
  int32_t BlockingBacks = 0;
  int32_t RunnerOverused = 0;
  int32_t AnalysisValid = 1;  // 0 when the call makes no sense for the runner
  double NormalGainMean = 0;
  double NormalGainSpread = 0;
  double LongGainMean = 0;
  double RunYards = 0;  // the drawn yardage of a real run before rounding
  // Label of the runner's lineup slot ("RB", "QB", "WR", "TE" ...); "QB" for a scramble once
  // the real snap is drawn.
  std::string RunnerSlotPosition;
};

// Evaluates the run called in Game (OffensePlayCall, BallCarrier, the defence ...).
// `seasonAverage` is the runner's real yards per carry, `seasonLongRun` his real longest
// run. Returns the yards of a real snap (negative for a loss), 0 for an estimate, or the
// typed yards in manual entry.
int16_t ComputeRunYards(double seasonAverage, int32_t seasonLongRun);

// The stages in their order. Each is a step of ComputeRunYards, callable alone by tests.
void RunEntryStage(RunWorkingValues& w);
void RunBaseAverageStage(RunWorkingValues& w);
void RunFormationStage(RunWorkingValues& w);
void RunModifierStage(RunWorkingValues& w);
void RunOutcomeModelStage(RunWorkingValues& w);
// Real snap only: the per-play analysis record, the game adjustments, the class draw and
// the class yardage into w.RunYards.
void RunRealSnapStage(RunWorkingValues& w);
// Special calls (fakes, sneaks, kneels, bad snaps ...) and the late adjustments of a real
// snap to w.RunYards; the first part, the yardage of the special calls, is callable alone.
void RunLateAdjustmentStage(RunWorkingValues& w);
void RunSpecialCallYards(RunWorkingValues& w);
// Rounds the yards of a real snap and decides touchdown, safety and the breakaway flag
// (real snap only), then applies manual entry. Returns the play's yards.
int16_t RunFinalStage(RunWorkingValues& w);

// Pieces of the base average, each a pure rule of the runner's situation.
// The offence's expected share of runs in its era (league 1, a season outside 1920..2050
// read as 2006), in percent; 41 when the era table has no rates for the year.
double EraRunShare(int teamSeasonYear);
// The hash-mark change of the working average: the ball on a hash and a run toward the wide
// side gains, toward the near sideline loses, scaled by the rules year (more in older rules)
// and by a far hash ("L+", "R+"). 0 in the middle or without a direction.
double HashMarkAdjustment(const std::string& call, const std::string& ballHash, const std::string& direction,
                          int rulesYear);
// The change for the runner's season (offset = season year - 1850).
double RunnerSeasonAdjustment(int seasonYearOffset);

// The change of the working average by the defence's run focus ("OUTSIDE", "INSIDE",
// "LEFT", "RIGHT"; anything else changes nothing) for the call and the run's direction,
// shrunk for a small working average (to a quarter at most).
double RunFocusChange(const std::string& call, const std::string& focus, const std::string& direction,
                      bool runCounter, double workingAverage);

// The run analysis line: gain and first-down chances, average, median and touchdown chance
// in the columns of "Gain  1st  Avg  Med   Td ", with " PEN" and one "!" per trick-play
// overuse level; and the shorter line of the defence's view (gain chance and average).
std::string RunAnalysisLine(double gainPercent, double firstDownPercent, double average, double median,
                            double touchdownChance, int trickPlayOveruseLevel);
std::string RunAnalysisDefenceLine(double gainPercent, double average);

// What the chance of reaching a distance is estimated from.
struct RunDistanceModel {
  double GainPercent = 0;
  double WorkingAverage = 0;
  double LongRunLimit = 0;
  double BreakawayChance = 0;
  double LongGainCenter = 0;
  double LossYards = 0;
  double CarriesPerGame = 0;
  double CappedCarriesPerGame = 0;
  bool RunnerOverused = false;
  int UsageLevel = 0;
};
// The chance, in percent, that the run reaches `distance` yards: the first down
// (firstDown, whole numbers at every step) or the goal line. Always a finite number, also
// when the normal gains have no spread.
double RunDistanceChance(double distance, bool firstDown, const RunDistanceModel& model);

// The four yardage classes of a real run, chosen by one roll of 100.
enum class RunClass { Breakaway, NormalGain, NoGain, Loss };
RunClass DrawRunClass();

}  // namespace gv
