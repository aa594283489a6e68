#pragma once
// The player markers on the field (a caption label standing on a team-coloured shape): their
// size, shape, font and colours; the colour of the small statistics labels beside them; and
// the skill players' statistics lines of the "Stat" tab. All write the game window's control
// model (session/GameFormModel.h) and the marker sizes in Display (session/DisplayState.h).
namespace gv {

struct FormControl;

// Sizes, shapes, fonts and team colours of the 22 markers for the field view. Changes
// nothing while the game window is hidden or a kickoff runs.
void SetupPlayerMarkers();
// The players' captions (a marker with its text, and the statistics line above or under it)
// are placed by their lanes and rows: two players close together would have their captions
// drawn over each other. Each caption, the offence's first, keeps its place when no caption
// before it is there, or moves to the nearest free room between `low` and `high`: across the
// field (`across`, the upright field) or down it (the wide field); its marker and statistics
// line move with it.
// A caption with no room in its own row moves to the nearest row up or down the other way that
// has room; it is never shrunk or hidden. A marker's box first grows about its middle to hold its
// caption's letters whole.
void KeepPlayerCaptionsApart(bool across, double low, double high);
// The same within the bounds of the last call (none made yet: nothing), once the down markers
// and the ball spot stand where they go.
void KeepPlayerCaptionsApartAgain();
// Where a marker's caption letters are drawn, in twips (they may run past its label's box).
struct CaptionBox {
  double left, top, right, bottom;
};
CaptionBox CaptionLetters(const FormControl& label);
// The colour of the statistics labels beside the markers by the chosen scheme; the
// offence's labels are hidden near its own goal line. Ends with SetFieldToggleTips.
void SetFieldStatLabelColors();
// The "Stat" tab: each team's heading and its skill players' rushing, receiving and passing
// lines of this game, in a fixed-pitch font.
void DisplayPlayerStatLines();

}  // namespace gv
