#pragma once
// The play video's ball: its flight from a key frame's release point to its target, and its
// place on the marker of the player who holds it in every other frame (twips).
namespace gv {

// L of the marker mapping: twips from the field image's Left to the line of scrimmage.
double VideoScrimmageTerm(bool offenseMarkers);
// The flight target of key frame f (release point, target and the two deltas).
void ComputeVideoFlightTarget(int f);
// The drawing steps of the flight just computed: its whole yards times the play kind's
// factor, at least 5.
double VideoFlightStepCount();
// One drawing step of the flight.
void FlyVideoBallOneStep();
// Puts the ball on its holder's marker in frame f (when it has one and f is no key frame).
void TrackVideoBall(int f);
// Places the ring near the ball for `side`'s marker colour (shown only when the settings'
// ring colour is 1 to 3).
void PlaceVideoLocatorRing(int side);

// The ball's effects at the end of a drawing step of frame f (`lastStep`: the frame's last
// step): the tipped pass's wobble, the blocked kick's rebound, the interception's arrival.
void VideoBallStepEffects(int f, bool lastStep);
// After a key frame's steps: the hook-and-lateral exchange.
void VideoBallAfterKeyFrame();
// After all frames: the completed pass's ring and the dropped pass's bounce.
void VideoBallClosingEffects();

}  // namespace gv
