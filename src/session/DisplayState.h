#pragma once
// What the game screen's refresh keeps between refreshes, and the drawing routines it hands
// over to. The refresh writes the game window's controls (session/GameFormModel.h); the
// tired-player lists are kept here as grid data, and the window paints them from here.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

// A grid of the game window: its cells, and the colours and row height it is painted with
// (colours 0xBBGGRR, -1 the window's default).
struct GridLook {
  int32_t ForeColor = -1, BackColor = -1;            // the normal cells
  int32_t ForeColorFixed = -1, BackColorFixed = -1;  // the heading cells
  int32_t BackColorBkg = -1;                         // the area behind the cells
  double RowHeight = 0;                              // twips, 0 the default
  bool FirstColumnLeftAligned = false;
  bool operator==(const GridLook&) const = default;
};
struct DisplayGrid {
  GridData Data{1, 1};
  GridLook Look;
};

// A picture slot of the hidden picture window: shown with its picture, or hidden (none).
struct HiddenPicture {
  std::string Picture;
  bool Visible = false;
};

struct DisplayState {
  // The tired-player lists of the "Use" tab: side 1 (the visitor) and side 2 (home).
  OneBased<GridData, 2> TiredPlayerLists;
  // The lineup grids of the "Line" tab (team slot 1, 2), the inset lineups beside the field
  // (1 the defence, 2 the offence) and the out-of-game lists of the "Out" tab (team slot).
  OneBased<DisplayGrid, 2> LineupGrids;
  OneBased<DisplayGrid, 2> InsetLineups;
  OneBased<DisplayGrid, 2> OutGrids;
  // The roster slot listed on each row 1..100 of an out-of-game list, 0 none.
  OneBased<OneBased<int32_t, 100>, 2> OutGridPlayers;

  // ---- The player markers ----
  double MarkerSizeFactor = 0;   // the markers' font size
  double MarkerWidth = 0;        // twips: every marker label's width, the shapes' base width
  double MarkerSize = 0;         // twips: every marker label's height, the shapes' base height
  int32_t LateralHalfWidth = 19;  // lateral spots run this many yards each side of the middle
  double LateralYardHeight = 0;  // horizontal field: twips down the screen per lateral yard

  // The two-character captions of the 11 offensive and 11 defensive markers before the snap
  // (the play video records them for replays).
  OneBased<std::string, 11> OffenseMarkerTexts, DefenseMarkerTexts;

  // ---- The pictures ----
  // 1 once the field area is sized and its picture loaded for the current layout; every
  // change of layout clears it, and the next refresh loads the picture again.
  int32_t FieldImageLoaded = 0;
  // "TURF" or "GRASS": the game stadium's surface.
  std::string FieldSurface;
  // The scoreboard logo's tries this call (a failing logo early in a game asks once for the
  // team's pictures to be chosen again).
  int32_t LogoLoadAttempts = 0;
  // The twips at which the scoreboard goes on after the visitor's logo.
  double ScratchLeft = 0;
  // The vertical field picture's top as its last placement left it, rounded (twips).
  double ScratchTop = 0;
  // The widest an information tab's caption may be (twips), as the layout last set it.
  double InfoTabMaxTabWidth = 0;
  // The uniform pictures of side 1 and 2.
  OneBased<HiddenPicture, 2> HiddenUniform;

  // The second-monitor window is up.
  int32_t SecondWindowShown = 0;
  // A tab change is being handled: the refresh it runs sends no scoreboard to the peer.
  int32_t InfoTabRefreshing = 0;
  // Frames recorded of the last play's video.
  int32_t RecordedFrameCount = 0;
  // The frame of the last play's video that shows the penalty flag (0 the play had none).
  int32_t PenaltyFlagFrame = 0;
  // The plain field's ball lane (the field drawings set it; twips from the field's top).
  double BallLanePosition = 0;

  // ---- The pre-snap picture (the play video starts from it) ----
  // The ball's size as the drawing left it, and twips per yard of depth.
  double BallShapeHeight = 0, BallShapeWidth = 0;
  double DepthYardWidth = 0;
  // The longest statistics-label text the scrimmage view allows.
  int32_t MaxCaptionLength = 9;
  // The screen sign of the side placed last: -1 when side 1 defends, else +1.
  int32_t FieldDirection = 1;
  // The planned positions of the play video: [frame 0..50][slot 0..11], in yards from the
  // ball; frame 0 is the alignment before the snap, -99 no planned position.
  using VideoFrames = Indexed<Indexed<double, 0, 11>, 0, 50>;
  VideoFrames VideoOffenseX{}, VideoOffenseY{}, VideoDefenseX{}, VideoDefenseY{};
  // The offence's formation has an empty lineup slot this snap: its marker is hidden and no
  // play video runs.
  bool LineupGapThisSnap = false;
};
extern DisplayState Display;

// The drawing routines the refresh hands over to, which tests replace to count or stop the
// drawing. Each defaults to its owner's routine: the display's through the game screen's
// routines (session/GameScreen.h), the scores ticker's of the engine, the scoreboard message's
// through the internet play's (session/PeerMessages.h).
struct DisplayServices {
  std::function<void()> DisplayScoreboard;
  std::function<void()> DisplayHighlightBox;
  // Shows (true) or hides (false) the second-monitor window and fills it when shown.
  std::function<void(bool show)> ServeSecondWindow;
  std::function<void()> ShowScoresTicker;
  std::function<void()> SendScoreboard;
  // The handling of a tab change made by the refresh. Default: the new tab's panels are
  // shown and the others hidden.
  std::function<void()> InfoTabChanged;
  // The field drawings; both default to the real drawing.
  std::function<void()> DrawHorizontalField;
  std::function<void()> DrawVerticalField;

  DisplayServices();
};
extern DisplayServices DisplayHooks;

}  // namespace gv
