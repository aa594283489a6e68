#pragma once
// The scheduled-games window as plain data: where every control stands, how large it is and
// in which font, worked out in twips from the window's size, and the game panels' contents.
// The window paints this model; tests read it without a screen.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/ControlModel.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr double AutoplayDesignWidth = 18150;
inline constexpr double AutoplayDesignHeight = 12960;
// Panels 0 to 150: a week shows at most 151 games.
inline constexpr int LastGamePanel = 150;
inline constexpr int GameBoxStatLines = 23;
inline constexpr int AutoplayLeaderGridCount = 24;  // the scheduled-games window's leader grids
// The heading cells of the standings and leader grids, and the week label: RGB(144, 188, 139).
inline constexpr int32_t AutoplayHeadingBackColor = 0x8BBC90;
// A coach button showing "H" (light yellow) and the played game's panel (light grey).
inline constexpr int32_t HumanCoachBackColor = 0xC0FFFF;
inline constexpr int32_t PlayedPanelBackColor = 0xC0C0C0;
// The system's button face, for a coach button showing "C".
inline constexpr int32_t ButtonFaceColor = static_cast<int32_t>(0x8000000F);
// The border of a game panel's frame, in pixels.
inline constexpr double PanelBorderPixels = 2;

struct AutoplaySkedState {
  // The window's outer size in twips, as the window last reported it.
  double WindowWidth = AutoplayDesignWidth;
  double WindowHeight = AutoplayDesignHeight;
  // The game box's page: 0 statistics, 1 scoring.
  uint8_t GameBoxPage = 0;
  // Every control by name and index; the container each control lies in (its coordinates are
  // the container's), "" for the window itself.
  ControlModel Controls;
  std::map<std::pair<std::string, int>, std::string> Container;
  // Refills the standings grids for the page shown, at the end of every layout. The grids'
  // contents come with the schedule window; until then it does nothing.
  std::function<void()> DisplayAutoplayStandings = [] {};
  // Draws the window from this state (the window sets it when it opens; nothing without one).
  // A run of games calls it between games, so the window follows the run.
  std::function<void()> RepaintWindow = [] {};

  // ---- The game panels ----
  long ScheduleGameIndex = 0;      // the game to draw
  int PanelIndex = 0;              // the panel to draw it in, 0 to 150
  OneBased<TeamRecord, 2> PanelTeams;  // 1 the visiting team, 2 the home team
  int ScheduleShownWeek = 0;       // the week of the game last drawn
  std::map<long, std::string> ScheduleShownStatus;  // per game, its status when last drawn
  std::map<long, int> GamePanel;   // per game, the panel that shows it
  int LastDrawnWeek = 0;
};

extern AutoplaySkedState AutoplaySked;

// Lays the window out for WindowWidth x WindowHeight: sets LayoutScaleX and LayoutScaleY
// (window size over the design size), then every control's place, size and font from its
// design values, the page colours of the game box, and refreshes the standings. The first
// call also makes the panel copies 1 to 150 and the statistics lines, the copies hidden.
// Repeated calls at one size give the same layout.
void ResizeAutoPlaySked();

// The height the panel area's scrolling picture needs to show `games` panels (rows of four);
// 0 without games.
double GamePanelAreaHeight(int games);

// Places the weekday and the game's line of panel `panel` (0 to 150) for a game not yet played
// (the weekday at the bottom left, the line beside it) or a played one (the weekday under
// "Box", the line across the frame's whole bottom row, centred).
void PlaceWeekdayAndGameLine(int panel, bool played);

// Draws game ScheduleGameIndex in panel PanelIndex from PanelTeams: names, records or points,
// colours, coach buttons, weekday, the line under the teams (spread and streaks before the
// game, the outstanding player after it) and the play or box buttons. A game whose week and
// status are those it was last drawn with is left as it is; a panel above 150 is not drawn.
// Sets PointSpread and PointSpreadFavorite for an unplayed game between teams with games.
void DisplayGame2018Format();

// The logo of panel PanelIndex for the visiting team (DisplayVisitorLogo) or the home team:
// the team's logo file from the logo folder, shown only when it exists, is a ".BMP", ".JPG",
// "JPEG" or ".GIF" picture and holds more than 10 bytes; hidden otherwise.
void DisplayVisitorLogo();
void DisplayHomeLogo();

}  // namespace gv
