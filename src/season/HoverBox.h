#pragma once
// The scheduled-games window's hover box `MouseBox`: pointing at a played game's box shows
// the final score, both teams' records after the game, their logos and either the game's
// statistics leaders or its scoring plays. The box is drawn into the window's control model
// (AutoplaySked.Controls); the window paints it. The view chosen is kept in the program
// settings (HoverBoxMode: 0 statistics, 1 scoring).
#include <string>
#include <utility>

namespace gv {

// Most scoring lines the scoring view shows.
inline constexpr int HoverScoringLinesShown = 20;

// The points of each side in a score text ("24-17": 24 and 17), split at the hyphen; a side
// without a number reads 0.
std::pair<int, int> HoverBoxScores(const std::string& scoreText);

// Fills and shows the box for game Season.HoverGame. Under the ten-minute-ticker rule the box
// is hidden and nothing else is done. A game without its summary shows names, scores, records
// and logos only.
void MouseBoxDisplay();
// Loads the logo of team Season.HoverTeam into MouseImage(Season.HoverSide): a picture file of
// the team logo folder (".JPG", ".JPEG", ".BMP" or ".GIF", at least 50 bytes, a name of at least
// 7 characters, no folder in it); hidden otherwise.
void DisplayMouseImage();

// The pointer over the line, visiting-team or home-team label of game box `box` (0 to 150):
// the box opens for that box's game when its "Auto" button is hidden (a played game).
void HoverOverGameBox(int box);
// Hides the box (" X", the run's Cancel, the pointer moving away).
void HideMouseBox();
// The view buttons: the setting is saved, the chosen button drawn white on black, the other
// black on white, and the box filled again for the same game.
void MouseBoxStatsClick();
void MouseBoxScoringClick();
// The pointer over the window's background at (x, y) in the window's twips: the box hides when
// the point lies left or right of the standings tab, below it, or above the week display.
void AutoplayFormMouseMove(double x, double y);
// The pointer over the week display's inner picture at x (twips of the inner picture): the box
// hides over the scroll-bar strip.
void AutoplayInsidePictureMouseMove(double x);

}  // namespace gv
