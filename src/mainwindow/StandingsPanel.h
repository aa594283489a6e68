#pragma once
// The main page's standings area (MainScreen.StandingsArea): the division standings drawn as
// small labels, or in a playoff folder the playoff games played; the clicks on its labels,
// its scroll bar and the one-team panel's name; and the standings written as text.
#include <string>

namespace gv {

// The pool of labels as every full paint starts it: all hidden, empty, white with black
// text in the report font; no links, no label placed.
void StandingsResetPool();
// Draws the standings (or the playoff games) into the pool from the news load's tables and
// the ranking of the divisions (RankTeamsWithTiebreakers, run before).
void StandingsDraw();
// Marks `team` as the leader of `division`: its logo square over the row of label
// `rowLabel`, shown when the team's logo file is usable.
void DisplayDivisionLeaderImage(int team, int division, int rowLabel);
// Whether a logo file name is one the page shows: a picture ending in .JPG, .BMP, .GIF, .WMF
// or .JPEG (any case), no "/", at least 6 characters.
bool StandingsLogoNameUsable(const std::string& name);
// Shows the playoff games' labels that wait for the panel beside them.
void StandingsShowPlayoffList();
// The area's part of a paint: the pool reset, the playoff brackets read in a playoff folder
// or the league ranked otherwise, the standings drawn, the games grids filled and the
// playoff list shown.
void StandingsPaint();

// A click on standings label `index` (1 to 500): a team's roster, or a playoff game's box score.
void StandingsSlabClick(int index);
// The scroll bar moved to `value`: the league remembers the first division shown, and the
// page is painted again.
void StandingsScrollChange(int value);
// A click on the one-team panel's team name while the panel list shows entry `listIndex`.
void StandingsTeamLabelClick(int listIndex);
// The standings (or in a playoff folder the playoff games) as text in the report file, the
// lines appended to MainScreen.StandingsArea.StandingsLines. A failure before the text is
// written keeps the league folder and settings, and is told to the user.
void BuildMainMenuStandings();

}  // namespace gv
