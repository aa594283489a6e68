#pragma once
// Timeouts around the snap: a side calling time before the snap, and the defence's timeout
// offered after a play while the clock runs. Each takes one of the side's timeouts (never
// below 0), stops the clock, ends the no-huddle, logs the clock event and lets the players
// rest.
#include <string>

namespace gv {

// The defence calls time before the snap. A player not ready (PlayerNotReady 1) lets a drawn
// RandomRoll(10) run off first, cut so the quarter keeps at least one second (last 120
// seconds) or 121 seconds (earlier). The narration becomes the one timeout line.
void TakeDefenseTimeoutBeforeSnap();
// The offence calls time before the snap after TimeoutRunoffSeconds ran off (the caller sets
// them). A human offence's narration becomes the timeout line and the clock event is logged;
// a computer offence's timeout line goes into the current narration line.
void TakeOffenseTimeoutBeforeSnap();
// After a play: while the clock runs and the defence has timeouts, late in a half or when
// the defence's coach wants one, the play box asks the defence ("DEFENSE-TIME-OPTION"); a
// computer defence decides at once, and the sequencer that ran the play goes on with the
// game; a human defence is asked through SetPlaybox.
void OfferDefenseTimeoutOption();
// The defence takes its timeout after the play.
void TakeDefenseTimeoutAfterPlay();

// "<location> calls time,<n> remaining" for a side (no blank after the comma).
std::string TimeoutText(int side);

}  // namespace gv
