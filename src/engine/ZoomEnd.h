#pragma once
// The end of a zoom: the game ran on instant under two computer coaches until a time mark
// or the end of a drive; at the mark the coaches, the speed and the display come back and
// the user is told "Zoom complete!".

namespace gv {

// After a clock step: ends a time-mark zoom once the game seconds left are at or below the
// mark, and a drive zoom once the named side lost the ball or a kick is next. A target that
// is not a number counts as mark 0.
void EndZoomAtTimeMark();
// Before a snap or kickoff of a resumed game: ends a drive zoom ("DRIVE-1", "DRIVE-2") whose
// side lost the ball or whose next play is a kick; then sets ZoomReached 1 and turns the
// play box back to the calling side's state, so the caller returns without running the play.
void CheckZoomComplete();

}  // namespace gv
