#pragma once
// The team-level match-up numbers the run and pass formulas read before a snap, the baseline
// defence the play-analysis line is measured against, and the play-call panels the game
// window draws for the next human call.
#include <functional>
#include <string>

namespace gv {

// Turns the two lineups and the calls of the snap into the blocking, run-stop, coverage and
// pass-rush sums, the blitzer counts, the defending team's era averages and the pass depth
// (one RandomRoll(3)). Leaves League.CurrentTeamSlot on the side with the ball.
void SetupPrePlayMatchups();

// The match-ups as a display shows them: formed from the display's dice for `show`, and the
// game's own values (the sums, the pass depth, the coverage the call sets, the current team)
// put back after it. A display runs as often as messages, windows and the machine's speed make
// it, and may run between the snap's match-ups and the play that reads them: neither the
// game's draws nor the values it plays from may depend on how often it ran.
void ShowPrePlayMatchups(const std::function<void()>& show);

// Puts the match-up values (and the kept copy) back to where a program that has played no
// game holds them, so a new game's opening kickoff reads none of the last game's last snap.
void ClearPrePlayMatchups();

// Installs the plain defence the analysis line compares with (formation 1, or 2 when the
// defence's plan bases on it; every call "NORMAL"/"BASIC", no blitz, spy, key or double) and
// sets its match-ups up. The real call must have been kept first (SaveDefenseCallForBaseline).
void SetBaselineDefenseForAnalysis();

// Puts back the real call kept before the baseline and the match-up values it had, PassDepth
// included, without drawing again.
void RestoreDefenseCallAfterAnalysis();

// The season factor of the defending team's pass defence: 1.5 up to 1959, rising by 0.1 a
// season to 3.5 in 1979, 4.2 from 1980.
double DefenseEraPassFactorFor(int seasonYear);

// How far the coverage ratings count for a pass call: "SCREEN" 2, "SHORT" 3, "LONG" 7,
// "BOMB" 8, any other 5.
int PassDepthFifthsFor(const std::string& call);

// ---- The play-call panels of the game window (Game.PlayCallPanels) ----
// Resets the panels for the next human call by PlayboxState.
void PreparePlayCallPanels();

}  // namespace gv
