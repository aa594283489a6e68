#pragma once
// Two small pieces of the field state the formulas and the display read: where across the
// field the next snap is placed, and the yards a wet or snowy field takes off the gains.

namespace gv {

// Sets NextBallHash ("L+", "L", "M", "R", "R+") after the play's result is known: it starts
// from BallHash, stays there after an incompletion, otherwise follows the ball carrier's
// slot, the kind of play and how it ended (a carrier out of bounds ends on a far hash).
// Fills SlotEndHash from the slots' places across the field. Runs at every game speed.
void SetBallHashMark();

// FootingModifier from RainLevel and SnowLevel: 0 on a dry field, down to -0.9 in heavy
// rain; snow, when there is any, replaces the rain's value (down to -1.5).
void SetWeatherFootingModifier();

// The lateral position of a place across the field (-0.5 far left .. 0.5 far right).
const char* LateralPosition(double acrossField);

}  // namespace gv
