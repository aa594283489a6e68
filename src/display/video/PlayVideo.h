#pragma once
// The play video: an animation of a play the engine has already resolved. The planners write
// each player's path in field yards into the display's position arrays (DisplayState.h), and
// AnimatePlay moves the game window's markers and ball (the control model, twips) along them
// in small steps, pausing and recording after each step so the play can be replayed.
//
// The video changes no game value: it works on its own copies of the working values it
// rewrites (the pass depth, the ball carrier's slot, the formation-table indexes ...), and
// every random draw it makes comes from the display's dice (PresentationRoll), so a play
// shown with the video and the same play played instantly leave the same game behind.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int VideoMaxFrames = 50;      // the last frame a plan may write
inline constexpr int VideoMaxRecordedSteps = 9999;
inline constexpr double VideoNoPosition = -99;  // no planned position in that frame

// The video's own copies of the working values the planners rewrite.
struct VideoWorkingValues {
  int32_t PassDepth = 0;
  int32_t BallCarrierSlot = 0;
  std::string PassRoute;
  int32_t ShortKickLength = 0;
  int32_t PlayEndLine = 0;
  int32_t FumbleRecovererSide = 0;
  int32_t OffenseFormationTableIndex = 0;
  int32_t FormationTableIndex = 0;
  int32_t LoopIndex = 0;
};

// The recording's steps 0..Count - 1, each a Step. Until a step is first written every step
// reads as zero, and the table takes its memory (zeroed) only then: the recording is some
// 3 MB, most games never record a step, and a program state reset would otherwise clear the
// whole of it before every game.
template <class Step, std::size_t Count>
class RecordedSteps {
 public:
  RecordedSteps() = default;
  RecordedSteps(const RecordedSteps& other) { *this = other; }
  RecordedSteps& operator=(const RecordedSteps& other) {
    if (this == &other) return *this;
    if (!other.steps_) {
      steps_.reset();
    } else {
      if (!steps_) steps_ = std::make_unique<Step[]>(Count);
      std::copy(other.steps_.get(), other.steps_.get() + Count, steps_.get());
    }
    return *this;
  }
  RecordedSteps(RecordedSteps&&) noexcept = default;
  RecordedSteps& operator=(RecordedSteps&&) noexcept = default;

  Step& operator[](std::size_t k) {
    if (!steps_) steps_ = std::make_unique<Step[]>(Count);  // value-initialized: all zero
    return steps_[k];
  }
  const Step& operator[](std::size_t k) const {
    static const Step zero{};
    return steps_ ? steps_[k] : zero;
  }
  static constexpr std::size_t size() { return Count; }
  // Whether any step has been written since the table was made.
  bool Taken() const { return steps_ != nullptr; }

 private:
  std::unique_ptr<Step[]> steps_;
};

struct PlayVideoState {
  VideoWorkingValues Work;

  // ---- Per frame (index = frame 0..50) ----
  Indexed<int32_t, 0, VideoMaxFrames> VideoBallHolder{};
  Indexed<int32_t, 0, VideoMaxFrames> VideoKeyFrame{};
  Indexed<int32_t, 0, 3> VideoCrowdFrames{};
  int32_t VideoFrameCount = 0;
  int32_t CurrentFrame = 0;  // the frame the driver is drawing

  // ---- Event frames (0 none) ----
  int32_t HoleFrame = 0, CatchFrame = 0, TackleFrame = 0, PassArrivalFrame = 0, PassDefenseFrame = 0;
  int32_t VideoFumbleFrame = 0;

  // ---- Field slots the video singles out ----
  int32_t VideoTacklerSlot = 0;
  OneBased<int32_t, 4> PursuitSlot{};
  int32_t InterceptorFieldSlot = 0, LateralReceiverSlot = 0, VideoPasserSlot = 0, FumbleRecovererFieldSlot = 0;
  int32_t FirstHandlerSlot = 0, SecondHandlerSlot = 0, FakeReverseSlot = 0, SnapReceiverSlot = 0;
  int32_t LeadBlockerSlot = 0;

  // ---- Run plan values ----
  int32_t LanePressure = 0;
  double CarrierLane = 0, RunnerLateral = 0, RunnerFinalLateral = 0;
  int32_t RunWaypointCount = 0;

  // ---- Receiver routes (values carry from one receiver's plan to the next) ----
  double RouteLateral = 0, RouteBreakLateral = 0, RouteDepth = 0;
  int32_t RouteFrames = 0, TargetRouteFrames = 0;
  int32_t ThrownTargetSlot = 0;  // the field slot of the player the ball was thrown to
  OneBased<double, 5> ReceiverLastLateral{};

  // ---- Pass plan values ----
  int32_t PocketDepth = 0;   // the linemen's base step back: 0 to -3
  double CatchRunStep = 0;   // yards a frame of the run after the catch (or of a return)

  // ---- Kick plan values ----
  double PuntLateral = 0, KickoffLateral = 0, KickoffReturnLateral = 0;

  // ---- Screen mapping ----
  double VideoYardWidth = 0;
  double LateralLimitHigh = 19.1, LateralLimitLow = -19.1;
  double ScrimmageTerm = 0;  // L of the marker mapping, as last computed

  // ---- Ball flight and tracking (twips) ----
  double BallStartLeft = 0, BallReleaseLeft = 0, BallReleaseTop = 0, BallTargetLeft = 0, BallTargetTop = 0;
  double BallFlightDeltaLeft = 0, BallFlightDeltaTop = 0, BallCatchOffset = 0, VideoStepCount = 0;
  double PassHandOffset = 0, BallHoldingOffset = 0;
  int32_t BallOwnerSide = 0;
  double VideoOffsetScratch = 0;

  // ---- Motion flags ----
  int32_t VideoMarkersFree = 1, VideoMarkersMoved = 0;

  // ---- Pop-up flags ----
  int32_t InterceptionPopUpShown = 0, CatchPopUpShown = 0, SackPopUpShown = 0;
  int32_t PassResultSpoken = 0, RunTypeSpoken = 0, RunCommentSpoken = 0, VideoCommentBlocked = 0;
  int32_t VideoSpokenLineCount = 0;
  Indexed<int32_t, 0, 99> NarrationLineSpoken{};
  int32_t ReplayOffenseSide = 0, ReplayDefenseSide = 0, ReplayFieldExpanded = 0;

  // ---- The game window while the video runs ----
  // "Disabled": its controls take no clicks (the window paints itself disabled).
  bool GameFormDisabled = false;
  // The window's close count when the video started: a close ends the video at its next
  // pause.
  int32_t StartCloseCount = 0;
  bool StopRequested = false;

  // ---- The recording (steps 1..9999; the count is Display.RecordedFrameCount) ----
  int32_t RecordedOffenseSide = 0;
  RecordedSteps<std::array<std::array<int32_t, 3>, 12>, VideoMaxRecordedSteps + 1> RecordedMarkerLeft, RecordedMarkerTop;
  RecordedSteps<int32_t, VideoMaxRecordedSteps + 1> RecordedBallLeft, RecordedBallTop, RecordedBallColor;
  std::array<std::array<std::string, 3>, 12> RecordedMarkerTexts{};

  // ---- The expanded field ----
  // The field orientation and play-box state before the last expansion (the orientation
  // stays after the restore: a restore without an expansion brings back the last one's).
  int32_t SavedFieldOrientation = 0;
  std::string SavedPlayboxState;
};
extern PlayVideoState Video;

// What the video needs of the game window. Default: nothing. The game window installs a
// repaint of its controls here; it runs at every point where the video lets events run.
struct PlayVideoServices {
  std::function<void()> FrameShown;
  PlayVideoServices();
};
extern PlayVideoServices VideoHooks;

// Plays the video of the resolved play (see the file comment). Returns when the video is
// over: the window is enabled again, the field restored and the screen refreshed, unless a
// gate before the start ended it (a foul before the snap, a call that is no play, a field
// that is not horizontal).
void AnimatePlay();

// The driver's frames 2 to VideoFrameCount: each frame's targets, steps and pauses.
void PlayVideoFrames();

// ---- The expanded field ----
// Turns the game screen into the full-width horizontal field before a play's video (the
// side panels, tabs and play-by-play box hidden, the markers emptied, the field stretched and
// redrawn). Does nothing in manual entry, for two computer coaches, in an internet game that
// does not allow the video, when the video is off for the field in use, on the horizontal
// field unless the expansion setting is on, and in the second return decision's states.
void ExpandFieldForVideo();
// The play routines' call: the field is expanded only while the game window shows it.
void ExpandShownFieldForVideo();
// Brings back the field orientation and screen layout of before the expansion.
void RestoreFieldAfterVideo();

// ---- The replay ----
// Plays the last play's recording back (the hourglass shown meanwhile); only on the
// horizontal field with a step recorded, never while a video or another replay runs.
void ReplayPlayVideo();
bool ReplayPlayVideoRunning();
// The pause after replay step `step` (1 up), in milliseconds.
int ReplayStepPause(int step);

// ---- The frame step ----
// The pause after every drawing step: disables the game window, and unless the frame delay
// is 0 sleeps it, lets events run, records the step and enables the window again.
void PauseAndRecordVideoFrame();
// While the players move, names of players close together would be drawn over one another:
// from the marker in front to the one behind, a caption that would run into a caption kept
// before it (or under the scoreboard strip) is left out, its marker still shown, until the
// player is clear again. ShowAllVideoCaptions brings every caption left out back.
void KeepVideoCaptionsApart();
void ShowAllVideoCaptions();
// Appends one step to the recording (dropped past step 9999; the video plays on).
void RecordVideoFrame();
// Keeps the passer, tackler, carrier, interceptor, fumble recoverer, ball and caption in front.
void RaiseKeyVideoMarkers();
// The pop-ups naming the player at a key moment (each at most once a video).
void ShowSackPopUp();
void ShowCatchPopUp();
void ShowInterceptionPopUp();
void ShowFumblePopUp();

// ---- The snap ----
void AnimateSnap();
void AnimatePreSnapMotion();
void AnimatePushPreSnap();

// ---- Planners ----
void PlanRunPlayVideoPaths();
void PlanDefenseVideoPaths();
// The route of the eligible receiver in formation slot `slot` (1 to 5; others plan nothing).
void PlanReceiverDecoyRoutes(int slot);
void PlanPassPlayVideoPaths();
// The end of an intercepted pass: the pick at the spot, the return and two chasers.
void PlanInterceptionVideoEnding();
// The kicking plays: a punt, and a field goal or try kick.
void PlanPuntVideoPaths();
void PlanKickAttemptVideoPaths();
void PlanKickoffVideoPaths();
// The recovery of a lost ball by the defence or the offence, and its return.
void PlanDefenseFumbleRecoveryPaths();
void PlanOffenseFumbleRecoveryPaths();

// Lets events run for the video: repaints the window first, and ends the video (through its
// closing sequence) when the game window was closed meanwhile.
void VideoRunPendingEvents();
// A pause of the video (same checks).
void VideoPause(int ms);

}  // namespace gv
