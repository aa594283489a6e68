#pragma once
// Whether the snap happens at all: a "DELAY" call is enforced as a delay of game, a pre-snap
// foul may be drawn in place of the play (false start by the offence, a jump by the
// defence), and a snap that goes ahead may still draw encroachment and go wrong (a bad snap).

namespace gv {

enum class PreSnapOutcome {
  SnapGoesAhead,  // the play is resolved as called (perhaps as a bad snap, or with encroachment)
  DelayOfGame,    // enforced already; the play goes on at the closing phase's next-state step
  FoulDrawn,      // a pre-snap foul replaced the play; the closing phase enforces it
};

// The whole step: preparation, the delay of game or the foul draw, and for a snap that goes
// ahead, encroachment and the bad-snap roll.
PreSnapOutcome CheckPreSnapFoulsAndBadSnap();

// True when the pre-snap check runs for this snap (manual entry, a chosen delay, or a live
// snap that is not a kneel or a fumbled punt, outside college overtime and the last minute of
// a half).
bool PreSnapCheckRuns();

// The per-mille chances of a false start (offence) and of a defensive pre-snap foul, with
// the draws the rates need; both 0 when the draw is skipped. A chosen delay makes the sum
// 1000 (a foul is certain).
struct PreSnapRates {
  bool skipped = false;
  int offense = 0;
  int defense = 0;
};
PreSnapRates ComputePreSnapFoulRates();

// The 1-in-n chance of a bad snap on this play (100..30000), from the footing, the tempo,
// the centre, the backfield, the call and the era's use of the shotgun.
int ComputeBadSnapOdds();

}  // namespace gv
