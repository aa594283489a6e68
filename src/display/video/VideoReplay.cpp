// The replay of the last play's video: the recording played back step by step. It plans and
// decides nothing and sets no game value: the recorded sides are mapped from the recording's
// own copies, so events that run during its pauses see the game as it is.
#include <cmath>
#include <string>

#include "display/DisplayHelpers.h"
#include "display/PlayerMarkers.h"
#include "display/SkillPlayerImages.h"
#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameWindowState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "platform/Services.h"

namespace gv {

using namespace video;

namespace {

// Guards against a second start: RunPendingEvents handles events between steps, so another replay
// request can arrive while the loop below is still running.
bool replaying = false;

void HideControl(const char* name, int index = 0) {
  if (FormControl* c = GameForm.Find(name, index)) c->Visible = false;
}

// Visitors (side 1) wear their road colours, the home club its home colours.
void PaintReplayMarker(FormControl& label, int side) {
  // Any other side number leaves the label's colours as they are and never reaches SideTeamMisc.
  if (side < 1 || side > 2) return;
  const TeamMisc& misc = SideTeamMisc(side);
  label.BackColor = side == 1 ? misc.RoadBackColor : misc.HomeBackColor;
  label.ForeColor = side == 1 ? misc.RoadTextColor : misc.HomeTextColor;
}

// Reads the label's present position, so it must run after the label has moved. The shape is
// centred, then raised by a quarter of the ball's height.
void CentreShape(FormControl& shape, const FormControl& label) {
  shape.Left = label.Left + label.Width / 2 - shape.Width / 2;
  shape.Top = label.Top + label.Height / 2 - shape.Height / 2 - Display.BallShapeHeight / 4;
}

}  // namespace

// Early steps are held longer. With a VideoFrameDelay of 100, steps 1 and 2 last 80, step 3 lasts
// 68, step 4 lasts 56, step 5 lasts 40 and later ones 32.
int ReplayStepPause(int step) {
  const double a = step <= 2 ? 2 : step == 3 ? 1.7 : step == 4 ? 1.4 : step == 5 ? 1 : 0.8;
  return static_cast<int>(std::nearbyint(ProgramSettings.VideoFrameDelay * 0.4 * a));
}

bool ReplayPlayVideoRunning() { return replaying; }

void ReplayPlayVideo() {
  if (replaying || Game.VideoRunning == 1) return;
  if (ProgramSettings.FieldOrientation != 0 || Display.RecordedFrameCount < 1) return;
  replaying = true;
  GameWindow.GameFormHourglass = true;
  VideoHooks.FrameShown();
  // Saved before the field is expanded and put back straight after, then again before the field is
  // restored, so an expanded replay ends with the value it found.
  const std::string playbox = Game.PlayboxState;
  if (Video.ReplayFieldExpanded == 1) {
    ExpandFieldForVideo();
    Game.PlayboxState = playbox;
  }
  HideControl("FirstDownLine");
  HideControl("FieldGoalRangeShape");
  HideControl("PlayerPictureBox", 0);
  for (int i = 1; i <= 6; ++i) HideControl("SkillImage", i);

  // Anything but 2 counts as side 1, so o and d are 1 and 2 in one order or the other and can
  // index the recorded arrays.
  const int o = Video.RecordedOffenseSide == 2 ? 2 : 1;
  const int d = o == 1 ? 2 : 1;
  for (int i = 1; i <= 11; ++i) {
    PaintReplayMarker(OLab(i), o);
    PaintReplayMarker(DLab(i), d);
  }
  // Recorded steps count from 1, and the cap keeps k inside the recording arrays.
  const int steps = std::min(Display.RecordedFrameCount, VideoMaxRecordedSteps);
  for (int k = 1; k <= steps; ++k) {
    for (int i = 1; i <= 11; ++i) {
      FormControl& ol = OLab(i);
      FormControl& dl = DLab(i);
      ol.Left = Video.RecordedMarkerLeft[k][i][o];
      ol.Top = Video.RecordedMarkerTop[k][i][o];
      dl.Left = Video.RecordedMarkerLeft[k][i][d];
      dl.Top = Video.RecordedMarkerTop[k][i][d];
      ol.Caption = Video.RecordedMarkerTexts[i][o];
      dl.Caption = Video.RecordedMarkerTexts[i][d];
      CentreShape(OShape(i), ol);
      CentreShape(DShape(i), dl);
      // Each label is raised after its shape so that its text stays readable; the ball is raised
      // after all the players and ends on top.
      GameForm.BringToFront("OShape", i);
      GameForm.BringToFront("OLab", i);
      GameForm.BringToFront("DShape", i);
      GameForm.BringToFront("DLab", i);
    }
    FormControl& ball = Ball();
    ball.Left = Video.RecordedBallLeft[k];
    ball.Top = Video.RecordedBallTop[k];
    ball.BorderColor = Video.RecordedBallColor[k];
    GameForm.BringToFront("Fball");
    VideoHooks.FrameShown();
    Pause(ReplayStepPause(k));
    RunPendingEvents();
    // The opening position is held a further second before anything moves.
    if (k == 1) {
      Pause(1000);
      RunPendingEvents();
    }
  }
  Pause(1000);
  GameWindow.GameFormHourglass = false;
  VideoHooks.FrameShown();

  Video.ReplayOffenseSide = Game.OffenseSide;
  Video.ReplayDefenseSide = Game.DefenseSide;
  if (Video.ReplayFieldExpanded == 1) Game.PlayboxState = playbox;
  if (Game.FieldExpandedForVideo == 1) RestoreFieldAfterVideo();
  Game.FieldExpandedForVideo = 0;
  SetupPlayerMarkers();
  CurrentGameUi().RedrawField();
  CurrentGameUi().RefreshGameScreen();
  DisplaySkillPlayerImages();
  // Cleared last, so a request that arrives during the redraw calls is still refused.
  replaying = false;
}

}  // namespace gv
