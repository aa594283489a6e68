/*
 * Ends a zoom in progress from two places: after a clock step, and before the next play of a
 * resumed game. Both paths test ZoomTarget, then put back coaches and speed, announce the end and
 * redraw. Resetting ZoomTarget to "N" makes the end happen once, since both checks return on that
 * value.
 */
#include "engine/ZoomEnd.h"

#include <string>

#include "session/GameScreen.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/ZoomState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

ZoomStartState ZoomStart;

namespace {

bool IsDriveTarget(const std::string& target) { return target == "DRIVE-1" || target == "DRIVE-2"; }

// A drive zoom goes on while its side keeps the ball and no kick is next.
bool DriveGoesOn(const std::string& target) {
  // The last character of the target is the side, so "DRIVE-2" gives 2. Callers test IsDriveTarget
  // first, which also keeps back() off an empty string.
  const int side = target.back() - '0';
  return Game.OffenseSide == side && Left(Game.PlayboxState, 4) != "KICK";
}

void RestoreCoachesAndSpeed() {
  RestoreZoomCoachesAndSpeed();
  Game.InstantGame = "N";
  Game.ZoomTarget = "N";
}

void RestoreDisplay(bool showWindow) {
  CurrentGameUi().EndZoomDisplay(showWindow);
  CurrentGameScreen().RedrawField();
  CurrentGameScreen().RefreshGameScreen();
  Game.ResumedGame = "Y";
}

}  // namespace

void RestoreZoomCoachesAndSpeed() {
  // The flag is cleared after use, so a later call cannot overwrite coaches chosen since with the
  // saved ones.
  if (ZoomStart.HandedToComputer == 1) {
    Session.CoachType[1] = Game.SavedCoachType[1];
    Session.CoachType[2] = Game.SavedCoachType[2];
    Game.TeamLoopIndex = Game.SavedTeamLoopIndex;
    ZoomStart.HandedToComputer = 0;
  }
  // A zoom always runs at instant speed; its end gives back the speed it found.
  if (!Game.SpeedBeforeZoom.empty()) ProgramSettings.ComputerGameSpeed = Game.SpeedBeforeZoom;
}

void EndZoomAtTimeMark() {
  const std::string target = UCase(Trim(Game.ZoomTarget));
  if (target == "N") return;
  if (IsDriveTarget(target)) {
    if (DriveGoesOn(target)) return;
  } else if (Val(target) < Game.GameSecondsLeft) {
    // With a mark of 900, 905 seconds left returns here, while 900 goes on to end the zoom.
    return;
  }
  RestoreCoachesAndSpeed();
  ShowMessage("Zoom complete!", "Zoom complete!");
  RestoreDisplay(false);
}

void CheckZoomComplete() {
  if (Game.ResumedGame != "Y") return;
  Game.ZoomReached = 0;
  const std::string target = UCase(Trim(Game.ZoomTarget));
  if (!IsDriveTarget(target) || DriveGoesOn(target)) return;

  Game.ZoomReached = 1;
  RestoreCoachesAndSpeed();
  ShowMessage("Zoom complete!", "Zoom complete!");
  if (Game.PlayboxState == "DEFENSE") Game.PlayboxState = "OFFENSE";
  else if (Game.PlayboxState == "KICKRETURN") Game.PlayboxState = "KICKOFF";
  else if (Game.PlayboxState == "PUNTRETURN") Game.PlayboxState = "PUNT";
  Game.SetupWindowOpen = 0;
  RestoreDisplay(Game.GameAbandoned == 0);
  Game.VideoRunning = 0;
}

}  // namespace gv
