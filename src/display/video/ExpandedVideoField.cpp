// The expanded field of the play video: the whole width of the game window for one video.
#include <string>

#include "session/DisplayState.h"
#include "display/FieldPictures.h"
#include "display/GameScreenRefresh.h"
#include "display/PlayerMarkers.h"
#include "session/SidePanels.h"
#include "display/video/PlayVideo.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "session/GameScreen.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Stretches the field across the game window for a play video and puts it back afterwards.
// ExpandFieldForVideo first passes a row of checks, then saves the playbox state and orientation
// in Video, rearranges the form's controls and redraws. RestoreFieldAfterVideo brings the
// orientation back, rebuilds the screen and lowers Game.FieldExpandedForVideo. While that flag is
// up a second expansion returns early, so the saved values are not overwritten by the temporary
// ones.
void Hide(const char* name, int index = 0) {
  if (FormControl* c = GameForm.Find(name, index)) c->Visible = false;
}
// Both expanding and restoring stop in these states, so the field stays as it is through the
// second decision of a return.
bool SecondReturnDecision() {
  return Game.PlayboxState == "KICKRETURN-2" || Game.PlayboxState == "PUNTRETURN-2";
}
bool BothComputerCoaches() { return RTrim(Session.CoachType[1]) == "C" && RTrim(Session.CoachType[2]) == "C"; }
bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }

// Step 8: the first-down line across the stretched field.
void PlaceFirstDownLine(double windowWidth) {
  const GameCode& state = Game.PlayboxState;
  const bool shown = state == "OFFENSE" || state == "DEFENSE" || state == "PUNTRETURN" || state == "PUNT" ||
                     state == "OFFENSE-AUDIBLE";
  // No line is placed when the first down would be at or beyond the goal line.
  if (!(Game.YardsToGo < Game.YardsToGoal && shown)) return;
  FormControl& line = GameForm.At("FirstDownLine");
  const double toGo = Game.YardsToGo, toGoal = Game.YardsToGoal;
  // The picture spans 120 yards, 10 of them before each goal line. With 10 to go and 70 to the
  // goal the line is at 50/120 of the width for side 1 and at the mirrored 70/120 for the other
  // side.
  const double x = Game.OffenseSide == 1 ? (toGo - toGoal + 110) / 120 * windowWidth : (toGoal - toGo + 10) / 120 * windowWidth;
  line.Left = x;
  if (Game.InstantGame != "Y") line.Visible = true;
}

}  // namespace

void ExpandShownFieldForVideo() {
  if (GameWindow.GameFormShown) ExpandFieldForVideo();
}

void ExpandFieldForVideo() {
  if (ManualEntryOn()) return;
  // Lowering the flag here lets a penalty play get past the already-expanded test and be set up
  // again.
  if (Game.PenaltyOnPlay == "Y") Game.FieldExpandedForVideo = 0;
  Hide("PlayerPictureBox", 0);
  // Read before the orientation is overwritten below, since the choice of video setting depends on
  // the user's own field.
  const bool horizontal = ProgramSettings.FieldOrientation == 0;
  // A watched computer game keeps the horizontal field as it is; on the vertical and scrimmage
  // fields the video can only run on the expanded field, so with their video on it expands
  // there too (the driver would otherwise stop before the first frame).
  if (Game.FieldExpandedForVideo == 1 || (BothComputerCoaches() && horizontal)) return;
  if (InternetGame() && LeagueRules.InternetAllowChalkboard == 0) return;
  ProgramSettings.ChalkboardActive =
      horizontal ? ProgramSettings.VideoChalkboardHorizontal : ProgramSettings.VideoChalkboardVertical;
  if (ProgramSettings.ChalkboardActive == 0) return;
  if (horizontal && ProgramSettings.ExpandFieldForChalkboard == 0) return;
  if (SecondReturnDecision()) return;

  // From here on the state is changed, so every check that can refuse has to stand above this
  // line. The two saves must come before the assignments that replace their sources.
  Game.FieldExpandedForVideo = 1;
  Video.SavedPlayboxState = Game.PlayboxState;
  Video.SavedFieldOrientation = ProgramSettings.FieldOrientation;
  ProgramSettings.FieldOrientation = 0;
  // A temporary state for the drawing only; both ways out of the function put the saved one back.
  if (Game.PlayboxState == "DEFENSE") Game.PlayboxState = "OFFENSE";
  GameWindow.FieldImageLeft = 0;
  Hide("InsetLineupGrid", 1);
  Hide("InsetLineupGrid", 2);
  Hide("LiveGameStatsPicture", 0);
  Hide("LiveGameStatsPicture", 1);
  Hide("TeamRatingLabel", 3);
  Hide("TeamRatingLabel", 4);
  for (const char* name : {"FieldGoalRangeShape", "PbpPicture", "InfoTab", "FirstDownLine"}) Hide(name);
  const double W = GameWindow.GameFormWidthTwips;
  PlaceFirstDownLine(W);
  // The image is sent back after the line and so ends up behind it; the other order would cover
  // the line.
  GameForm.SendToBack("FirstDownLine");
  GameForm.SendToBack("FieldImage");
  Hide("OldFB");
  for (int i = 1; i <= 6; ++i) Hide("SkillImage", i);
  for (int i = 1; i <= 11; ++i) {
    for (const char* name : {"OLab", "DLab"}) {
      FormControl& marker = GameForm.At(name, i);
      marker.Visible = false;
      marker.Caption.clear();
    }
    Hide("Dstat", i);
    if (i <= 6) Hide("Ostat", i);
  }
  FormControl& picture = GameForm.At("FieldPicture");
  GameForm.BringToFront("FieldPicture");
  picture.Width = W;
  // The height follows the width to keep the picture's shape: a width of 12000 gives about 4016.
  picture.Height = 0.3346406112651295 * W;
  picture.Left = 0;
  FormControl& image = GameForm.At("FieldImage");
  const FormControl& top = GameForm.At("Picture1");
  image.Width = picture.Width;
  image.Height = picture.Height;
  image.Left = 0;
  // Leaves a gap of a tenth of the top picture's height: one at 0 with height 1000 puts the field
  // at 1100.
  image.Top = top.Top + 1.1 * top.Height;
  GameWindow.FieldImageTop = image.Top;
  Hide("VerticalFirstDownLine");
  GameForm.At("Fball").Visible = true;
  GameForm.BringToFront("Fball");
  FormControl& cover = GameForm.At("HidePicture");
  cover.Left = image.Width / 2 - cover.Width / 2;
  cover.Top = image.Top + image.Height + 0.1 * top.Height;
  Game.PlayerLabelsSuspended = 0;
  // The flag is down while the old picture is cleared and the new one loaded, and goes up only
  // after that.
  Display.FieldImageLoaded = 0;
  image.Picture.clear();
  LoadFieldSurfaceImage();
  Display.FieldImageLoaded = 1;
  SetupPlayerMarkers();
  if (ProgramSettings.ShowMidfieldLogo != 0) DisplayMidfieldLogo();
  FormControl& line = GameForm.At("FirstDownLine");
  line.Top = GameWindow.FieldImageTop;
  line.Height = image.Height;
  // A replay skips the redraw and the pauses but still has to restore the playbox state.
  if (SidePanels.ReplayingPreviousPlay == 1) {
    Game.PlayboxState = Video.SavedPlayboxState;
    return;
  }
  RedrawField();
  CurrentGameUi().ScreenDrawn();
  RunPendingEvents();
  CurrentGameUi().ScreenDrawn();
  Pause(500);
  // Adds the user's setting to the fixed wait: a setting of 5 adds 500 to the 500 above.
  Pause(ProgramSettings.ExpandedVideoPause * 100);
  Game.PlayboxState = Video.SavedPlayboxState;
}

// Writes the saved orientation back without testing the expanded flag, so it belongs after an
// expansion that filled it.
void RestoreFieldAfterVideo() {
  if (SecondReturnDecision()) return;
  Pause(250);
  // The orientation has to be back before the image is loaded and the screen set up, as both
  // follow it.
  ProgramSettings.FieldOrientation = static_cast<uint8_t>(Video.SavedFieldOrientation);
  if (Video.SavedFieldOrientation >= 1) Display.FieldImageLoaded = 0;
  LoadFieldSurfaceImage();
  CurrentGameScreen().SetupGameScreen();
  Game.FieldExpandedForVideo = 0;
  GameForm.At("PbpPicture").Visible = true;
}

}  // namespace gv
