// AnimatePlay: the play video's driver. Its steps are numbered as it runs them; a failure
// after the second gate (or a close of the game window) jumps to the closing sequence, so
// the window is enabled again and the screen refreshed whatever happened.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/video/VideoBall.h"
#include "display/video/VideoInternal.h"
#include "display/video/VideoStop.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationDisplay.h"
#include "narration/NarrationLines.h"
#include "narration/Speech.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

using namespace video;

namespace {

// Runs one play's animation from start to finish: AnimatePlay copies the play's values into
// Video.Work, two gates decide whether a video is shown, the planners fill tables of positions by
// frame and field slot, and PlayVideoFrames walks the markers and the ball through those frames in
// small steps. The helpers hand results on through the shared Video, Game, Display and GameForm
// objects, so their order is fixed: resets and slot lookup come before planning, and planning
// before clamping and playing. A VideoStopped exception from a pause or event check unwinds to
// AnimatePlay, which ends the video.
bool InternetGameOn() { return Game.InternetHostTeamSide + Game.InternetClientTeamSide >= 1; }

// A zoom picked after the play was called, before its video began, has handed both sides to the
// computer at instant speed. The zoom's stop request cannot tell this, as each video starts with
// none.
bool ZoomTookOverThePlay() {
  return Game.ZoomTarget != "N" && RTrim(Session.CoachType[1]) == "C" && RTrim(Session.CoachType[2]) == "C" &&
         Trim(ProgramSettings.ComputerGameSpeed) == "INSTANT";
}
void Hide(const char* name, int index = 0) {
  if (FormControl* c = GameForm.Find(name, index)) c->Visible = false;
}

// The formation-table entry a flex formation (1 or 2) plays with, as the plan chooses it.
int OffenseTableIndex() { return PlannedFormation(Game.OffenseFormation, Game.OffenseSide, true); }
int DefenseTableIndex() { return PlannedFormation(Game.DefenseFormation, Game.DefenseSide, false); }

// The limits are lateral yards measured from the ball's lane, so they shift with the hash: L
// leaves 22.3 yards on the positive side and 15.3 on the negative, R mirrors that, and any other
// value, an empty one included, gives 19.1 both ways.
void SetSidelineLimits() {
  const std::string hash = Game.BallHash;
  if (hash == "L" || hash == "L+") {
    Video.LateralLimitHigh = 22.3;
    Video.LateralLimitLow = -15.3;
  } else if (hash == "R" || hash == "R+") {
    Video.LateralLimitHigh = 15.3;
    Video.LateralLimitLow = -22.3;
  } else {
    Video.LateralLimitHigh = 19.1;
    Video.LateralLimitLow = -19.1;
  }
}

// The players stay where the play left them: their names, longer than the captions of the
// play, are kept apart again.
void RestoreMarkerCaptions() {
  for (int i = 1; i <= 11; ++i) {
    OLab(i).Caption = Display.OffenseMarkerTexts[i];
    DLab(i).Caption = Display.DefenseMarkerTexts[i];
  }
  KeepVideoCaptionsApart();
}


// Step 1. False: the video does not run.
bool FirstGate() {
  // Stays 0 until MoveMarkers first moves a marker; until then PlayVideoFrames skips its regular
  // pause and recording after a step.
  Video.VideoMarkersMoved = 0;
  // With kickoff setup zones in use the markers are not free: MoveMarkers then moves just the ball
  // carrier and defender slot 6 and leaves the others where they were lined up.
  Video.VideoMarkersFree = Game.PlayCategory == 5 && LeagueRules.UseKickoffSetupZones != 0 ? 0 : 1;
  Hide("PlayerPictureBox", 0);
  if (InternetGameOn() && LeagueRules.InternetAllowChalkboard == 0) return false;
  // A formation with an empty lineup slot has a hidden marker: no video.
  if (Display.LineupGapThisSnap) return false;
  return true;
}

// Step 2.
void SetUpVideo() {
  ShowAllVideoCaptions();
  VideoWorkingValues& w = Video.Work;
  // Only the working copy is raised: an end line of 1 taken from Narration becomes 3 here, while a
  // 5 stays 5.
  if (Game.PlayCategory < 3) w.PlayEndLine = std::max<int32_t>(w.PlayEndLine, 3);
  Video.LateralReceiverSlot = 0;
  Video.SackPopUpShown = Video.CatchPopUpShown = Video.InterceptionPopUpShown = 0;
  Video.PassResultSpoken = 0;
  Display.PenaltyFlagFrame = 0;
  Video.BallOwnerSide = Game.OffenseSide;
  Video.ReplayOffenseSide = Game.OffenseSide;
  Video.ReplayDefenseSide = Game.DefenseSide;
  Video.ReplayFieldExpanded = Game.FieldExpandedForVideo == 1 ? 1 : 0;
  Display.LateralHalfWidth = 19;
  SetSidelineLimits();
  if (Game.FieldExpandedForVideo == 1) {
    Hide("InsetLineupGrid", 1);
    Hide("InsetLineupGrid", 2);
    Hide("LiveGameStatsPicture", 0);
    Hide("LiveGameStatsPicture", 1);
    Hide("TeamRatingLabel", 3);
    Hide("TeamRatingLabel", 4);
    for (const char* name : {"FieldGoalRangeShape", "PbpPicture", "InfoTab"}) Hide(name);
  }
  Video.VideoYardWidth = FieldImage().Width / 120;
  Caption().Caption.clear();
  Caption().Visible = false;
  GameForm.BringToFront("OLab", 6);
  GameForm.BringToFront("Fball");
  const double bw = Display.BallShapeWidth;
  // The ball sits to one side of its holder, and that side turns with the offense. With a ball 100
  // wide, category 3 gives -130 for side 1 and +60 for side 2; the other categories give +130 and
  // -60.
  if (Game.PlayCategory == 3) Video.PassHandOffset = Game.OffenseSide == 1 ? -1.3 * bw : 0.6 * bw;
  else Video.PassHandOffset = Game.OffenseSide == 1 ? 1.3 * bw : -0.6 * bw;
  Video.BallHoldingOffset = Video.PassHandOffset;
  FormControl& flag = GameForm.At("PenaltyFlagPicture");
  flag.Left = Ball().Left + bw / 2 - flag.Width / 2;
  flag.Top = GameForm.At("FieldPicture").Top + GameForm.At("FieldPicture").Height - 2 * flag.Height;
  const bool preSnapFoul = Game.PreSnapFoul == "DEFPRE" || Game.PreSnapFoul == "OFFPRE";
  // The flag's half second is all the animation such a play gets, because SecondGate refuses a
  // foul code other than N.
  if (preSnapFoul && (Game.PlayCategory == 1 || Game.PlayCategory == 2)) {
    flag.Visible = true;
    GameForm.BringToFront("PenaltyFlagPicture");
    VideoRunPendingEvents();
    VideoPause(500);
    flag.Visible = false;
  }
  w.OffenseFormationTableIndex = OffenseTableIndex();
  w.FormationTableIndex = DefenseTableIndex();
  if (Game.FumbleResult == "O") w.FumbleRecovererSide = Game.OffenseSide;
  else if (Game.FumbleResult == "D") w.FumbleRecovererSide = Game.DefenseSide;
  Video.FumbleRecovererFieldSlot = FieldSlotOrNone(Game.FumbleRecoverySlot);
  Video.TackleFrame = Video.PassDefenseFrame = 0;
  Video.RunTypeSpoken = Video.VideoCommentBlocked = Video.RunCommentSpoken = 0;
  Video.NarrationLineSpoken = {};
  ResetVideoSpeechMarks();
}

// Step 3. False: the play shows no video.
bool SecondGate() {
  if (Game.PlayboxState == "KICKRETURN-2" || Game.PlayboxState == "PUNTRETURN-2") return false;
  if (!(Game.PreSnapFoul.empty() || Game.PreSnapFoul == "N")) return false;
  const std::string& call = Game.OffensePlayCall;
  return call != "NO-PLAY" && call != "TIME-OFFENSE" && call != "TIME-DEFENSE";
}

// Step 4.
void StartVideo() {
  Video.VideoPasserSlot = Video.FakeReverseSlot = Video.VideoSpokenLineCount = 0;
  RecordVideoFrame();
  Game.VideoRunning = 1;
  VideoBeforeKickSpeech();
  Hide("PreviousCommand", 1);
  FormControl& label = Caption();
  SizeCaptionToText(label, OLab(1).FontSize + 2);
  label.FontBold = true;
  label.Transparent = false;
  const FormControl& picture = GameForm.At("FieldPicture");
  label.Left = picture.Left + picture.Width / 2 - label.Width / 2;
  label.Top = picture.Top + picture.Height - label.Height - 40;
  for (int i = 1; i <= 6; ++i) Hide("SkillImage", i);
  Video.BallStartLeft = Ball().Left;
}

// Step 5, after the orientation gate.
void FindFieldSlots() {
  VideoRunPendingEvents();
  Video.VideoFumbleFrame = Video.PassArrivalFrame = 0;
  Video.VideoCrowdFrames = {};
  Video.VideoBallHolder = {};
  Video.VideoKeyFrame = {};
  Video.VideoTacklerSlot = 0;
  Video.PursuitSlot = {};
  Video.InterceptorFieldSlot = 0;
  const int pursuers[4] = {Game.PursuitDefender1, Game.PursuitDefender2, Game.PursuitDefender3, Game.PursuitDefender4};
  const int side = Game.DefenseSide, formation = Game.DefenseFormation;
  if (side < 1 || side > 2 || formation < 1 || formation > DefenseFormationCount) return;
  for (int d = 1; d <= 11; ++d) {
    const int p = League.DefenseLineups[side][formation][d];
    // An empty lineup slot is skipped, otherwise it would match a pursuer or interceptor number
    // that is also 0.
    if (p <= 0) continue;
    // On a sack both the sacker and the tackler may claim the slot, and the later match in the
    // loop stands: a sacker in slot 4 and a tackler in slot 9 give 9.
    if (Game.PassResult == "K" && p == Game.SackerSlot) Video.VideoTacklerSlot = d;
    if (p == Game.TacklerRosterSlot) Video.VideoTacklerSlot = d;
    for (int k = 0; k < 4; ++k)
      if (p == pursuers[k]) Video.PursuitSlot[k + 1] = d;
    if (p == Game.InterceptorSlot) Video.InterceptorFieldSlot = d;
  }
}

// Step 6.
void PlanVideo() {
  Ball().BorderColor = 0;
  Video.VideoFrameCount = 0;
  // Clears frames 1 onward and leaves row 0, the alignment, which the next call turns into frame
  // 1. The reverse order would wipe that first frame.
  ClearVideoPlan();
  StartVideoPlanFromAlignment();
  switch (Game.PlayCategory) {
    case 1:
    case 61: PlanRunPlayVideoPaths(); break;
    case 2:
    case 62: PlanPassPlayVideoPaths(); break;
    case 3: PlanPuntVideoPaths(); break;
    case 4:
    case 6: PlanKickAttemptVideoPaths(); break;
    case 5: PlanKickoffVideoPaths(); break;
    default: break;
  }
  if (Game.KickResultCode != "BK") {
    if (Game.FumbleResult == "D") PlanDefenseFumbleRecoveryPaths();
    else if (Game.FumbleResult == "O") PlanOffenseFumbleRecoveryPaths();
  }
  Video.Work.OffenseFormationTableIndex = OffenseTableIndex();
  // Slot 1 holds the ball in the first two frames. A direct snap, tested next, overwrites that
  // with its own slot because it is written later.
  if (Game.BackfieldSet == 17) {
    SetHolder(1, 1);
    SetHolder(2, 1);
  }
  if (const int direct = FieldSlotOrNone(Game.DirectSnapSlot); direct > 0) {
    SetHolder(1, direct);
    SetHolder(2, direct);
  }
  Video.VideoFrameCount = std::clamp(Video.VideoFrameCount, 0, VideoMaxFrames);
}

// Step 8.
void ClampLaterals() {
  // Frames 1 and 2 and the last frame stay as planned. Unset cells are skipped, so a slot without
  // a position does not gain one. With limits of 19.1 both ways, an offensive player planned at 18
  // is pulled in to 15.6 and a defender to 14.6.
  for (int f = 3; f <= Video.VideoFrameCount - 1; ++f)
    for (int s = 1; s <= 11; ++s) {
      if (Has(Axis::OX, f, s))
        SetOX(f, s, std::clamp(OX(f, s), Video.LateralLimitLow + 3.5, Video.LateralLimitHigh - 3.5));
      if (Has(Axis::DX, f, s))
        SetDX(f, s, std::clamp(DX(f, s), Video.LateralLimitLow + 4.5, Video.LateralLimitHigh - 4.5));
    }
}

// Entries 1 to 11 are field slots and 0 is unused. A slot whose left and top differences are both
// 0 is not moved, which is also what an unplanned position leaves.
struct FrameMoves {
  double offenseLeft[12] = {}, offenseTop[12] = {}, defenseLeft[12] = {}, defenseTop[12] = {};
};

// Step 10.3: where each marker goes in frame f, as differences from where it stands.
void MarkerTargets(int f, FrameMoves& m) {
  Video.VideoYardWidth = FieldImage().Width / 120;
  const double yard = Video.VideoYardWidth;
  // These signs turn the plan's coordinates to the offense's direction. Side 1 advances to the
  // right and side 2 to the left: 5 yards downfield adds five yard widths for side 1 and takes
  // five away for side 2.
  const double d = Game.OffenseSide == 1 ? -1 : 1;
  const double e = Game.OffenseSide == 1 ? 1 : -1;
  const double fieldLeft = FieldImage().Left;
  GameWindow.FieldImageLeft = fieldLeft;
  const double offenseTerm = VideoScrimmageTerm(true);
  const double defenseTerm = VideoScrimmageTerm(false);
  const bool runOrPass = Game.PlayCategory == 1 || Game.PlayCategory == 2;
  const double defenseHalf = runOrPass ? 0.5 * DLab(1).Height : 0;
  const bool completed = Game.PassResult == "C" && Game.FumbleResult == "N";
  for (int s = 1; s <= 11; ++s) {
    if (Has(Axis::OY, f, s)) m.offenseLeft[s] = fieldLeft + offenseTerm - yard * OY(f, s) * d - OLab(s).Left;
    if (Has(Axis::OX, f, s))
      m.offenseTop[s] = Display.BallLanePosition + e * Display.LateralYardHeight * OX(f, s) - OLab(s).Height / 2 - OLab(s).Top;
    // From the catch on, a defender may not drift back toward the line of scrimmage. The
    // correction goes into the plan itself, so it carries forward: depths of 12, 9 and 10 become
    // 12, 12 and 12.
    if (completed && Video.CatchFrame > 0 && f >= Video.CatchFrame && Has(Axis::DY, f, s) && Has(Axis::DY, f - 1, s) &&
        DY(f, s) < DY(f - 1, s))
      SetDY(f, s, DY(f - 1, s));
    if (Has(Axis::DY, f, s)) m.defenseLeft[s] = fieldLeft + defenseTerm - yard * DY(f, s) * d - DLab(s).Left;
    if (Has(Axis::DX, f, s))
      m.defenseTop[s] = Display.BallLanePosition + e * Display.LateralYardHeight * DX(f, s) - defenseHalf - DLab(s).Top;
  }
}

double Distance(double a, double b) { return std::sqrt(a * a + b * b); }

// Step 10.4.
double StepCount(int f, const FrameMoves& m) {
  Video.VideoYardWidth = FieldImage().Width / 120;
  const double yard = Video.VideoYardWidth > 0 ? Video.VideoYardWidth : 1;
  // The count starts as a distance in yards: the longest move among the 22 markers, and at least
  // 1.
  double count = 1;
  for (int s = 1; s <= 11; ++s) {
    count = std::max(count, Distance(m.offenseLeft[s], m.offenseTop[s]) / yard);
    count = std::max(count, Distance(m.defenseLeft[s], m.defenseTop[s]) / yard);
  }
  const int c = Video.Work.BallCarrierSlot;
  const double carrier = ValidSlot(c) ? Distance(m.offenseLeft[c], m.offenseTop[c]) / yard : 0;
  const int t = Video.VideoTacklerSlot, i = Video.InterceptorFieldSlot;
  if (Game.PlayCategory == 1) {
    // Past the hole the carrier sets the pace instead of the farthest marker: if he moves 6 yards
    // and another marker 8, the count is 6, hence 12 steps, and the other covers its 8 yards in
    // the same 12.
    if (f > Video.HoleFrame && carrier >= 5) count = carrier;
  } else if (Game.PassResult == "C") {
    if (!KeyFrame(f) && carrier >= 5) count = carrier;
    if (ValidSlot(t)) {
      const double tackler = Distance(m.defenseLeft[t], m.defenseTop[t]) / yard;
      // The tackler can only raise the count: with the carrier at 6 yards and the tackler at 9 it
      // becomes 9.
      if (tackler >= count) count = tackler;
    }
  } else if (Game.PassResult == "I") {
    if (carrier >= 5) count = carrier;
    if (ValidSlot(i)) {
      const double interceptor = Distance(m.defenseLeft[i], m.defenseTop[i]) / yard;
      if (interceptor >= count) count = interceptor;
    }
  }
  // This makes two steps to the yard, with a floor of 3: a move of 1.2 yards gives 2.4 and is
  // raised to 3.
  count *= 2;
  if (count > 0 && count < 3) count = 3;
  // In a key frame the ball's flight sets the number of steps, so the markers spread their moves
  // over the same steps as the ball.
  if (KeyFrame(f)) count = VideoFlightStepCount();
  return count;
}

void MoveMarkers(const FrameMoves& m, double count) {
  const FormControl& image = FieldImage();
  const double right = image.Left + image.Width, bottom = image.Top + image.Height;
  for (int s = 1; s <= 11; ++s) {
    if (m.offenseLeft[s] != 0 || m.offenseTop[s] != 0) {
      FormControl& label = OLab(s);
      const double shapeWidth = OShape(9).Width;
      // Each step covers 1/count of the move. std::clamp needs a lower bound that does not exceed
      // the upper one, which std::max ensures when the picture is smaller than the margins.
      const double top = std::clamp(label.Top + m.offenseTop[s] / count, image.Top, std::max(image.Top, bottom - OShape(1).Height));
      const double left = std::clamp(label.Left + m.offenseLeft[s] / count, image.Left + 2 * shapeWidth,
                                     std::max(image.Left + 2 * shapeWidth, right - 1.5 * shapeWidth));
      if (Video.VideoMarkersFree == 1 || s == Video.Work.BallCarrierSlot) {
        label.Left = left;
        label.Top = top;
        Video.VideoMarkersMoved = 1;
        FormControl& shape = OShape(s);
        shape.Left = label.Left + label.Width / 2 - shape.Width / 2;
        shape.Top = label.Top + label.Height / 2 - shape.Height / 2;
      }
      RaiseKeyVideoMarkers();
    }
    if (m.defenseLeft[s] != 0 || m.defenseTop[s] != 0) {
      FormControl& label = DLab(s);
      const FormControl& shape1 = DShape(1);
      const double top = std::clamp(label.Top + m.defenseTop[s] / count, image.Top + 0.15 * shape1.Height,
                                    std::max(image.Top + 0.15 * shape1.Height, bottom - shape1.Height));
      const double left = std::clamp(label.Left + m.defenseLeft[s] / count, image.Left + shape1.Width,
                                     std::max(image.Left + shape1.Width, right - shape1.Width));
      if (Video.VideoMarkersFree == 1 || s == 6) {
        label.Left = left;
        label.Top = top;
        Video.VideoMarkersMoved = 1;
        FormControl& shape = DShape(s);
        shape.Left = label.Left + label.Width / 2 - shape.Width / 2;
        shape.Top = label.Top + label.Height / 2 - shape.Height / 2;
      }
      RaiseKeyVideoMarkers();
    }
  }
}

}  // namespace

// Step 10: the frames.
void PlayVideoFrames() {
  // Frame 1 is the alignment the markers already stand in, so motion begins with frame 2.
  for (int f = 2; f <= Video.VideoFrameCount; ++f) {
    Video.CurrentFrame = f;
    VideoFrameStartCues(f);
    const bool key = KeyFrame(f);
    if (key) ComputeVideoFlightTarget(f);
    FrameMoves moves;
    MarkerTargets(f, moves);
    const double count = StepCount(f, moves);
    Video.VideoStepCount = count;
    const int last = static_cast<int>(count);
    // The count may be fractional: 7.4 runs steps 1 to 7 and covers 7/7.4 of the way. The
    // shortfall does not add up, since the next frame measures its moves from where the markers
    // then stand.
    for (int s = 1; s <= count; ++s) {
      if (s == 1 && f == Video.VideoFumbleFrame) ShowFumblePopUp();
      MoveMarkers(moves, count);
      TrackVideoBall(f);
      VideoStepCaptionCues(f, s, last);
      if (Video.VideoMarkersMoved == 1) PauseAndRecordVideoFrame();
      if (key) {
        FlyVideoBallOneStep();
        VideoFlightEndCues(f, s, last);
      }
      VideoStepExtrasBeforeBall(f, s, last);
      VideoBallStepEffects(f, s + 1 > count);
      VideoStepExtrasAfterBall(f, s, last);
      const FormControl& ball = Ball();
      const FormControl& image = FieldImage();
      // Once the ball reaches either end of the picture the rest of this frame's steps are
      // dropped. The break leaves the step loop only, so the following frames still run.
      if (ball.Left <= image.Left + 0.5 * ball.Width || ball.Left >= image.Left + image.Width - ball.Width) {
        PauseAndRecordVideoFrame();
        break;
      }
    }
    VideoAfterStepsCues(f);
    FormControl& ball = Ball();
    // Undoes what the frame's effects may have done to the ball, such as the red border
    // ShowFumblePopUp gives it.
    ball.BorderColor = 0;
    ball.BorderWidth = 1;
    ball.Height = Display.BallShapeHeight;
    VideoSackAndFlagCues(f);
    if (key) VideoPause(250);
    GameForm.BringToFront("Fball");
    if (key) VideoBallAfterKeyFrame();
  }
}

namespace {

// Step 12.
void ShowLinesAfterVideo() {
  const bool expanded = ProgramSettings.ExpandFieldForChalkboard != 0;
  if (expanded) {
    VideoPause(ProgramSettings.VideoFrameDelay * 10);
    VideoRunPendingEvents();
    GameForm.SendToBack("InfoTab");
    GameForm.BringToFront("PbpPicture");
    GameForm.BringToFront("HidePicture");
    GameForm.At("HidePicture").Caption = " \n \n";
  }
  // DisplayNarrationLine takes its line from Game.NarrationLineIndex, so the index is borrowed for
  // the loop and put back after it.
  const int32_t savedIndex = Game.NarrationLineIndex;
  for (int line = 1; line <= Narration.NarrationLineCount; ++line) {
    Game.NarrationLineIndex = line;
    DisplayNarrationLine();
  }
  Game.NarrationLineIndex = savedIndex;
  if (expanded) {
    VideoPause(ProgramSettings.VideoFrameDelay * 10);
    VideoRunPendingEvents();
  }
}

// Step 13.
void ClosingEffects() {
  VideoBallClosingEffects();
  VideoClosingSound();
  if (Game.TouchdownCelebration == 1) {
    PauseAndRecordVideoFrame();
    if (ValidSlot(Video.Work.BallCarrierSlot)) OLab(Video.Work.BallCarrierSlot).Left = 0;
    PauseAndRecordVideoFrame();
    PauseAndRecordVideoFrame();
  }
  RestoreMarkerCaptions();
  Video.GameFormDisabled = true;
  if (ProgramSettings.CommentsDuringVideo != 0) SpeakPlayResult();
}

// Step 14.
void ClosingSequence() {
  Caption().Visible = false;
  // A stop can be thrown inside PauseAndRecordVideoFrame while this flag is set, so clearing it
  // cannot be left to that function.
  Video.GameFormDisabled = false;
  Narration.NarrationLineSound = {};
  const FormControl* picture = GameForm.Find("FieldPicture");
  const bool fullWidth = picture != nullptr && picture->Width == GameWindow.GameFormWidthTwips;
  if (Game.FieldExpandedForVideo == 1 || fullWidth) RestoreFieldAfterVideo();
  CurrentGameUi().RefreshGameScreen();
  RestoreMarkerCaptions();
  GameForm.BringToFront("OLab", 0);
  GameForm.BringToFront("PenaltyFlagPicture");
  // The hook is called directly because VideoRunPendingEvents and VideoPause would throw again
  // here if a stop is still in force.
  VideoHooks.FrameShown();
}

// The video changes these copies, for example the end line and the table indexes in SetUpVideo,
// while the play's own values in Game and Narration stay as they were.
void CopyWorkingValues() {
  VideoWorkingValues& w = Video.Work;
  w.PassDepth = Game.PassDepth;
  w.BallCarrierSlot = Game.BallCarrierSlot;
  w.PassRoute = Game.PassRoute;
  w.ShortKickLength = Game.ShortKickLength;
  w.PlayEndLine = Narration.PlayEndLine;
  w.FumbleRecovererSide = Game.FumbleRecovererSide;
  w.OffenseFormationTableIndex = Game.OffenseFormationTableIndex;
  w.FormationTableIndex = Game.FormationTableIndex;
  w.LoopIndex = 0;
}

}  // namespace

// Measures from the picture's left edge to the line of scrimmage, a 10-yard end zone included.
// With 30 yards to goal, side 1 gets 80 yards less one ball width and side 2 gets 40. At a kickoff
// or its return the offense's markers use the other side's formula: side 1 with 65 to goal gives
// them 75 yards, and the defense 45 less the ball width.
double VideoScrimmageTerm(bool offenseMarkers) {
  const double yard = Video.VideoYardWidth;
  const double S = Game.YardsToGoal;
  int side = Game.OffenseSide;
  const bool kickoff = Game.PlayboxState == "KICKOFF" || Game.PlayboxState == "KICKRETURN";
  if (kickoff && offenseMarkers) side = side == 1 ? 2 : 1;
  Video.ScrimmageTerm = side == 1 ? yard * (110 - S) - Display.BallShapeWidth : yard * (S + 10);
  return Video.ScrimmageTerm;
}

void AnimatePlay() {
  // GameWindowClosed tests the close count against this value and also reads the stop flag, so
  // both must be set before the first pause; an old value would end the video at once.
  Video.StartCloseCount = GameWindow.GameFormCloseCount;
  Video.StopRequested = false;
  Video.HoleFrame = 0;
  Video.LanePressure = 0;
  Video.CarrierLane = 0;
  Video.CatchFrame = 0;
  Video.CurrentFrame = 0;
  CopyWorkingValues();
  // Such a play's video is not shown, as a zoom picked during a video ends it at its next pause:
  // the field expanded for it goes back to its place at once, before the next play is lined up on it.
  if (ZoomTookOverThePlay()) {
    ClosingSequence();
    return;
  }
  try {
    // A refused gate, or a stop during the flag's pause in SetUpVideo, ends the call without the
    // closing sequence.
    if (!FirstGate()) return;
    SetUpVideo();
    if (!SecondGate()) return;
  } catch (const VideoStopped&) {
    return;
  }
  try {
    StartVideo();
    if (ProgramSettings.FieldOrientation != 0) return;
    FindFieldSlots();
    PlanVideo();
    VideoPreSnapSpeech();
    AnimateSnap();
    // At least five frames are played even if the planners set fewer. This stands before
    // ClampLaterals because the clamp's range depends on the count.
    Video.VideoFrameCount = std::max(Video.VideoFrameCount, 5);
    ClampLaterals();
    VideoEarlyCues();
    PlayVideoFrames();
    VideoAfterFramesCues();
    ShowLinesAfterVideo();
    ClosingEffects();
  } catch (const VideoStopped&) {
  } catch (...) {
    // Any other exception still lets the result be spoken; a stop, caught above, ends without
    // speech.
    if (ProgramSettings.CommentsDuringVideo != 0) SpeakPlayResult();
  }
  ClosingSequence();
}

}  // namespace gv
