#pragma once
// The yardage of a completed pass: first the expected gain, the gain ceiling, the target
// depth and the touchdown chance (what the play analysis and the pass result read), then,
// on a real snap, the drawn gain.
//
// Modes: Game.PlayAnalysisActive 1 stops after the first stage (the only draw there is the
// depth of a "SECONDARY" throw) and returns 0; otherwise the gain is drawn. In every mode
// manual entry returns the typed yards with their touchdown or safety.
#include <cstdint>
#include <string>

namespace gv {

// Working values of one evaluation, from the passer's rate to the expected gain.
struct PassYardsWork {
  double PasserRate = 0;   // P: the passer's yards per completion, adjusted
  double Value = 0;        // V, then the route value T
  double Ceiling = 0;      // L: the gain ceiling
  double ReceiverAverage = 0;  // R
  double ReceiverTerm = 0;     // v of the expected-gain table
  double Gain = 0;         // G, carried on through C, D, E, F to the expected gain M
  double Depth = 0;        // the target depth
  double Touchdown = 0;    // TD, percent
  double RunShare = 0;     // RPP
  std::string SlotLabel;   // the receiver's lineup-slot label ("WR", "RB", "TE" ...)
  std::string Position;    // his own trimmed offensive position
  bool SplitWide = false;  // a back split wide
  std::string CoverLabel;  // the covering defender's slot label, empty for none
};

// P is the passer's yards per completion, L the receiver's real longest catch. Returns the
// gain of a real snap (-3 up to Game.YardsToGoal), 0 for an estimate, or the typed yards.
int16_t ComputePassYards(double passerRate, double ceiling);

// The stages of the first part in their order; each is callable alone by tests.
void PassYardsSetUp(PassYardsWork& w);
void PassYardsPasserRate(PassYardsWork& w);
void PassYardsCoverageAndCall(PassYardsWork& w);
void PassYardsReceiverAverage(PassYardsWork& w);
void PassYardsExpectedGain(PassYardsWork& w);
void PassYardsTargetDepth(PassYardsWork& w);
void PassYardsMatchups(PassYardsWork& w);
void PassYardsDefence(PassYardsWork& w);
void PassYardsFloorsAndCaps(PassYardsWork& w);
void PassYardsTouchdownChance(PassYardsWork& w);
// Leaves the first stage's figures in the shared values.
void PassYardsFirstStageEnd(PassYardsWork& w);
// The draw of a real snap: returns the gain and sets the touchdown.
int16_t DrawPassGain(PassYardsWork& w);

}  // namespace gv
