#pragma once
// The snap once it goes ahead: the outcome formulas (a pass that turns into a scramble is
// finished as a run), then the steps after the snap up to the play's time.

namespace gv {

// Resolves the play: a run through the run formula (on screen first against the baseline
// defence for the analysis differences, which change no game value), a pass through the pass
// formulas with interception, completion, incompletion, sack and scramble.
void ResolveSnapOutcome();

// Keeps the defence's call for the baseline run; no other effect.
void SaveDefenseCallForBaseline();
// Puts back every item SaveDefenseCallForBaseline kept; no other effect.
void RestoreSavedDefenseCall();

// The narration, the fumble, the measurement, injuries, a canceled snap and the play's time
// with a two-minute warning during the play.
void RunAfterTheSnap();

}  // namespace gv
