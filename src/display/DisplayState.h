#pragma once
// What the game screen's refresh keeps between refreshes, and the drawing routines it hands
// over to. The refresh writes the game window's controls (gamewindow/GameFormModel.h); the
// tired-player lists are kept here as grid data, and the window paints them from here.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

struct DisplayState {
  // The tired-player lists of the "Use" tab: side 1 (the visitor) and side 2 (home).
  OneBased<GridData, 2> TiredPlayerLists;
  // 1 once the two teams' uniform pictures are loaded.
  int32_t GameUniformsLoaded = 0;
  // The second-monitor window is up.
  int32_t SecondWindowShown = 0;
  // A tab change is being handled: the refresh it runs sends no scoreboard to the peer.
  int32_t InfoTabRefreshing = 0;
  // Frames recorded of the last play's video.
  int32_t RecordedFrameCount = 0;
  // The plain field's ball lane (the field drawings set it; twips from the field's top).
  double BallLanePosition = 0;
};
extern DisplayState Display;

// The drawing routines the refresh hands over to, each built by its own part of the game
// screen. Every default does nothing and marks nothing as done.
struct DisplayServices {
  std::function<void()> SetPlayerPhotoFolder;
  std::function<void()> DisplayHiddenGameUniforms;
  std::function<void(int side)> ApplyTeamFont;
  std::function<void()> DisplayScoreboard;
  std::function<void()> DisplayHighlightBox;
  std::function<void()> DisplayScoutingGrid;
  // Shows (true) or hides (false) the second-monitor window and fills it when shown.
  std::function<void(bool show)> ServeSecondWindow;
  std::function<void()> ShowScoresTicker;
  std::function<void()> SendScoreboard;
  std::function<void()> DisplayInsetLineups;
  std::function<void()> DisplayMetersPanel;
  std::function<void()> DisplayPlayerStatusMarks;
  // The handling of a tab change made by the refresh. Default: the new tab's panels are
  // shown and the others hidden.
  std::function<void()> InfoTabChanged;
  std::function<void()> LoadFieldSurfaceImage;
  std::function<void()> DisplayLineupGrids;
  std::function<void()> DisplayMidfieldLogo;
  std::function<void()> DisplayDownAndDistanceMarkers;
  std::function<void()> DisplayLivePlayerStatsBox;
  std::function<void()> DisplayManMatchupBox;
  std::function<void()> DisplayGameStatsComparison;
  std::function<void()> DisplayPlayerStatLines;
  std::function<void()> DisplaySeasonComparisonGrids;
  // The field drawings. Default: the field image at its place, the ball on the plain lane.
  std::function<void()> DrawHorizontalField;
  std::function<void()> DrawVerticalField;

  DisplayServices();
};
extern DisplayServices DisplayHooks;

}  // namespace gv
