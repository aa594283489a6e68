#pragma once
// The "Now Playing" frame of the scheduled-games window and its key-play halts: after every
// play of an unattended game the frame shows the teams, score, quarter, clock, down and ball
// spot, and a play that meets one of the league's pause rules halts the run until the user
// continues, asks for the next play, finishes the game or the countdown runs out.
//
// The frame is plain data (NowPlayingFrame); the scheduled-games window draws it. The halt
// waits through NowPlayingHooks.WaitWhileHalted: the window runs pending events while
// HighlightPauseOn is 1; without a window the halt ends at once as "Continue".
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ControlModel.h"
#include "platform/OneBased.h"

namespace gv {

// The scheduled-games window's leader tab that holds the frame ("Live", the last of four).
inline constexpr int AutoplayLiveTab = 3;

struct NowPlayingBoxState {
  // The run is halted on this play; the countdown to resuming runs.
  int32_t HighlightPauseOn = 0;
  int32_t ResumeCountdownActive = 0;
  // "Finish": no more halts in this game. "Next": halt again after the next play.
  int32_t FinishGameRequested = 0;
  int32_t NextPlayRequested = 0;
  // The frame is set up for the current game.
  int32_t NowPlayingShown = 0;
  // Per side, the player whose picture QbImage shows ("first last").
  OneBased<std::string, 2> NowPlayingQbName;
  // Seconds the countdown still shows.
  int32_t CountdownSeconds = 0;
  // The window shows the hourglass pointer (the game runs on after a halt).
  bool BusyPointer = false;
  // Halts this game (for the scheduled-games window and tests).
  int32_t HaltCount = 0;
};
extern NowPlayingBoxState NowPlayingBox;

// The frame's controls: TeamLabel(1..2), ScoreLabel(1..2), TeamImage, UniformImage and
// QbImage (1..2), QUARTERLABEL, ClockLabel, DownLabel, OnLabel, ScoreboardFB, PbpList,
// NowPlayingTimerLabel, NowPlayingFrame, the buttons ContinueCommand, NextPlayCommand,
// FinishGameCommand, JoinGameCommand, ExitCommand, BoxCommand, and Frame1 and Grid.
extern ControlModel NowPlayingFrame;

struct NowPlayingServices {
  // Waits while NowPlayingBox.HighlightPauseOn is 1. Default: the waiter the windows layer
  // installed, else the halt ends at once as "Continue".
  std::function<void()> WaitWhileHalted;
  NowPlayingServices();
};
extern NowPlayingServices NowPlayingHooks;

// Installs the windows layer's waiter (it outlives every reset of the program's state).
void SetNowPlayingWaiter(std::function<void()> wait);

// After a play, quarter end, kick or game end of an unattended game: refreshes the frame and
// halts on a key play. Nothing while the game window is shown or no now-playing view is up.
void UpdateNowPlayingBox();
// Whether the play just run meets one of the pause rules (before the team and button
// overrides). Sets CloseGameHighlightShown as the late-close-game rule fires.
bool KeyPlayHalts();
// After a play of an unattended game followed in the scheduled-games window: the play's
// narration lines and a dashed line go to the end of the frame's play-by-play list, which
// selects its last entry; the first page of leader grids gives way to the frame.
void AddPlayToNowPlayingList();
// The frame: first call of a game sets it up; every call shows the situation.
void RefreshNowPlayingFrame();
void DisplayNowPlayingLogo(int side);
void DisplayNowPlayingUniform(int side);
void DisplayNowPlayingQbPhoto(int side, int player);

// The buttons and the countdown that end a halt.
void NowPlayingContinue();
void NowPlayingNext();
void NowPlayingFinish();
// One tick of the 1000 ms countdown: counts the label down; at 0 the halt ends.
void NowPlayingTimerTick();

}  // namespace gv
