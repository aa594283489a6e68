#pragma once
// The stages of the computer offensive coach that decide the clock, the kick and the snap
// options. Each reads the game state the earlier stages left and writes the play-call
// record; a stage that returns true has ended the coach's call. Exposed so that tests can
// run one stage on a prepared game.
namespace gv {

// ---- Clock management ----
// Erases both sides' timeout wishes, then calls "TIME-OFFENSE" when the offence wants to
// stop the clock now.
bool CallOffensiveTimeout();
// OffenseTempo: 0 normal, 1 hurry-up, 3 let the clock run.
void ChooseOffenseTempo();
// "NO-PLAY": the offence lets the quarter, the half or the time to the two-minute warning
// run out without a snap.
bool LetClockRunOut();
bool CallSpike();
bool CallKneel();

// ---- Kick decision ----
// Punt, quick kick, field goal, a timeout before a field goal, or nothing (the coach goes
// on to call a play). A kick ends the call with the hand-over made.
bool DecideKick();
// The fourth-down rules inside the kick decision: leave "PT", "FG" or "" in
// OffensePlayCall; true when the decision goes straight to its final checks.
bool ApplyFourthDownRules();
// The fourth-down level of the plan for a distance to goal and to go (0..4).
int FourthDownLevelOf(int yardsToGoal, int yardsToGo);

// ---- Special plays and snap options ----
void ChooseSeamAndIsolationPasses();
// PlayCategory of the final call (1 run, 2 pass), with the end-of-half tempo of a run.
void SetCategoryOfCall();
void ChooseShotgunAndPistol();
void ChoosePushPlay();
void ChooseMustPassAndRouteOptions();
void ChooseTrickPassersAndDirectSnaps();
void ChooseOptionRunsAndHailMary();
void FinishSnapOptions();

}  // namespace gv
