// The play video's ball flight, ball tracking and locator ring.
#include "display/video/VideoBall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "narration/Speech.h"
#include "platform/Texts.h"

namespace gv {

using namespace video;

namespace {

// Moves the ball control over the field image in twips, in two ways. For a key frame,
// ComputeVideoFlightTarget turns the play's result into a target and two deltas,
// VideoFlightStepCount derives a step count from them, and FlyVideoBallOneStep adds one step's
// share. In other frames TrackVideoBall sets the ball on its holder's marker. The two meet in the
// shared Video record, where the tracker leaves BallHoldingOffset and BallOwnerSide for later
// targets and effects. D and E hold the direction: side 1 attacks to the right and side 2 to the
// left, with lateral positions mirrored too.
double D() { return Game.OffenseSide == 1 ? -1 : 1; }
double E() { return Game.OffenseSide == 1 ? 1 : -1; }
bool RunOrPass() {
  const int c = Game.PlayCategory;
  return c == 1 || c == 2 || c == 61 || c == 62;
}
bool PassKind() { return Game.PlayCategory == 2 || Game.PlayCategory == 62; }

// The kick result a field goal or a try kick flies by: a try holds its result in TryChoice
// while the play is presented.
std::string KickResult() {
  if (Game.PlayCategory == 6 || Game.PlayboxState == "EXTRAPOINT") return Trim(Game.TryChoice);
  return Trim(Game.FieldGoalResult);
}

void RunOrPassTarget(int f) {
  const FormControl& image = FieldImage();
  const double yard = Video.VideoYardWidth, d = D(), e = E();
  const double L = VideoScrimmageTerm(true);
  const double bw = Display.BallShapeWidth;
  const double h = Game.OffenseSide == 2 ? std::round(0.9 * bw) : std::round(-0.5 * bw);
  const int carrier = Video.Work.BallCarrierSlot;
  const bool incomplete = Game.PassResult == "X";
  // An open miss is an incompletion that was neither dropped nor narrated as a hit on the
  // receiver. It lands beyond the receiver, or short of him when the sign is flipped below.
  const bool openMiss = incomplete && Game.PassDropped != "Y" && Game.ReceiverHitNarrated != 1;
  double c = 0;
  if (openMiss) {
    c = 1.5 * OShape(1).Width;
    if (Game.OffenseSide == 1) c = -c;
    if (R(7) == 1 && R(10) + 30 < Video.Work.PassDepth) c = -c;
  } else if (Game.PlayCategory == 1) {
    c = -0.6 * Ball().Width;
    if (Game.OffenseSide == 1) c = -c;
  }
  // D is applied here and again in the target, so the two cancel there: side 1 with c = -300
  // stores 300 in BallCatchOffset and still moves the target 300 to the right.
  c *= d;
  Video.BallCatchOffset = c;
  double carrierY = OY(f, carrier);
  if (!IsSet(carrierY)) carrierY = OY(0, carrier);  // no planned depth: his alignment depth
  if (!IsSet(carrierY)) carrierY = 0;
  double left = image.Left + L - d * yard * (carrierY + 1.5) + d * h - d * c;
  // Up to frame 4 the flea-flicker flies to a fixed spot 8.5 yards behind the line, whatever depth
  // the carrier has.
  if (Game.OffensePlayCall == "FLEAFLKR" && f < 5) left = image.Left + L - d * yard * (-8.5) + d * h - d * c;
  if (Game.PassResult == "I" && ValidSlot(Video.InterceptorFieldSlot)) {
    const double iy = DY(f, Video.InterceptorFieldSlot);
    if (IsSet(iy)) left = image.Left + L - d * yard * (iy + 1.5) + d * h - d * c;
  }
  if (incomplete && Game.TippedPass == "Y") left = Video.BallStartLeft;
  // This follows the tipped-pass case on purpose of order: a tipped incompletion ends 60 twips
  // downfield of BallStartLeft, not on it. Only an interception keeps its Left as computed.
  if (Game.PassResult != "I") left += Game.OffenseSide == 1 ? 60 : -60;

  // Target Top.
  double v = 0;
  // A pass takes the offset TrackVideoBall stored when it last put the ball on an offensive
  // marker, so the target depends on the frames tracked before it.
  if (PassKind()) v = Game.OffenseSide == 1 ? -Video.BallHoldingOffset : Video.BallHoldingOffset;
  else if (Game.PlayCategory == 1 && ValidSlot(carrier))
    v = Game.OffenseSide == 1 ? -0.5 * OLab(carrier).Height : 0.25 * OLab(carrier).Height;
  int lateralSlot = carrier;
  if (Game.OffensePlayCall == "FLEAFLKR" && f == 4) lateralSlot = 6;
  double x = OX(f, lateralSlot);
  if (!IsSet(x)) x = 0;
  // E mirrors the lateral: with x = 4 and a LateralYardHeight of 100, side 1 goes 400 twips below
  // the lane position and side 2 goes 400 above it.
  double top = Display.BallLanePosition + e * Display.LateralYardHeight * x + v;
  if (Game.PlayCategory == 2) top += OLab(9).Height / 2;
  // A catch pulls the target back toward the offence's own goal, by half a label for side 1 and
  // slightly less for side 2. An uncontested open miss is instead pushed further downfield and
  // scattered vertically.
  if (Game.PassResult == "C") {
    top -= Ball().Height / 2;
    const double back = Game.OffenseSide == 1 ? OLab(1).Width / 2 : OLab(1).Width / 2 - 0.1 * bw;
    left += Game.OffenseSide == 1 ? -back : back;
  } else if (openMiss && Game.ContestedCatch == 0) {
    top += R(500) - R(500);
    const double further = OLab(1).Width + R(300);
    left += Game.OffenseSide == 1 ? further : -further;
  }
  top += 120 * e;
  if (Game.PassResult == "I" && ValidSlot(Video.InterceptorFieldSlot)) {
    const int i = Video.InterceptorFieldSlot;
    double ix = DX(f + 1, i);
    // A value that is unset or beyond 19 either way is not used: 23 for f + 1 falls back to the
    // value for f, and if that is unset too, to 0.
    if (!IsSet(ix) || std::abs(ix) > 19) ix = DX(f, i);
    if (!IsSet(ix)) ix = 0;
    // Replaces the Top built so far, so the 120 * e added above has to be included again.
    top = Display.BallLanePosition + e * Display.LateralYardHeight * std::round(ix) + OLab(9).Height / 2 + 120 * e;
    // Computing an interception's target also changes the holder, so this function is more than a
    // calculation.
    SetHolder(f, i);
  }
  // Comes last because it discards every lateral adjustment above: a tipped incompletion comes
  // down on the ball's lane.
  if (incomplete && Game.TippedPass == "Y") top = Display.BallLanePosition;
  Video.BallTargetLeft = left;
  Video.BallTargetTop = top;
}

void KickAttemptTarget() {
  const FormControl& image = FieldImage();
  Video.BallTargetLeft = Game.OffenseSide == 2 ? image.Left : image.Left + image.Width;
  const double middle = image.Top + image.Height / 2;
  Video.BallTargetTop = middle;
  const double p = std::trunc(GameForm.At("GoalPostLeft").Height / 2);
  const std::string result = KickResult();
  // A miss passes the posts above or below. With a GoalPostLeft height of 401, p is 200 and the
  // offset starts from 235, or from 535 with posts on the goal line. A block sends the ball back
  // to BallStartLeft; any other result keeps the middle of the image.
  if (result == "M") {
    const bool below = R(2) == 1;
    double off = 35 + p + R(100);
    if (Trim(LeagueRules.GoalpostLocation) == "GOALLINE") off += 300;
    Video.BallTargetTop = below ? middle + off : middle - off;
  } else if (result == "BK" || result == "K") {
    Video.BallTargetLeft = Video.BallStartLeft;
    Video.BallTargetTop = OLab(9).Top;
  }
}

void PuntTarget() {
  const double yard = Video.VideoYardWidth;
  double yards = Game.KickDistance + 14;
  if (Game.KickResultCode == "TB") yards += 3 + R(5);
  // A blocked punt drops the distance altogether, including the 14 yards added above, leaving only
  // the half-ball shift. A KickDistance of 40 without a block gives 54 yards.
  if (Game.KickResultCode == "K" || Game.KickResultCode == "BK") yards = 0;
  double a = std::round(0.5 * Display.BallShapeWidth);
  if (Game.OffenseSide == 2) a = -a;
  Video.BallTargetLeft = Ball().Left - D() * yard * yards + a;
  Video.BallTargetTop = Display.BallLanePosition;  // the punt's lateral comes with the kick planners
  // Punts and kickoffs add these 50 twips themselves; ComputeVideoFlightTarget adds them only for
  // runs and passes, so no play gets them twice.
  if (Game.KickResultCode != "OB") Video.BallTargetTop += 50;
}

void KickoffTarget() {
  const double yard = Video.VideoYardWidth;
  double yards = Video.Work.ShortKickLength - 1;
  if (Game.DefenseSide == 1) yards -= 1.5;
  const double c = Game.OffenseSide == 1 ? OLab(1).Width : OLab(1).Width / 2 + 0.1 * Ball().Width;
  // The sign is the reverse of the punt's because the offence is the receiving side on a kickoff.
  // With a ShortKickLength of 60 the distance is 60.5 yards, or 59 when side 1 kicks.
  Video.BallTargetLeft = Ball().Left + D() * yard * (1.5 + yards) + c;
  Video.BallTargetTop = Display.BallLanePosition + std::trunc(Ball().Height / 2 - OLab(1).Height);
  if (Game.KickResultCode != "OB") Video.BallTargetTop += 50;
}

void HideRing() {
  if (FormControl* ring = GameForm.Find("BallLocatorShape")) ring->Visible = false;
}

}  // namespace

void ComputeVideoFlightTarget(int f) {
  HideRing();
  const FormControl& ball = Ball();
  // The release point is read from the ball's present position, so the ball must already stand
  // where its flight begins when this is called.
  Video.BallReleaseLeft = ball.Left + (Game.OffenseSide == 1 ? 160 : 0);
  Video.BallReleaseTop = ball.Top + 40;
  if (RunOrPass()) RunOrPassTarget(f);
  else if (Game.PlayCategory == 3) PuntTarget();
  else if (Game.PlayCategory == 4 || Game.PlayCategory == 6) KickAttemptTarget();
  else if (Game.PlayCategory == 5) KickoffTarget();
  if (RunOrPass() && Game.KickResultCode != "OB") Video.BallTargetTop += 50;
  Video.BallFlightDeltaLeft = Video.BallTargetLeft - Video.BallReleaseLeft;
  Video.BallFlightDeltaTop = Video.BallTargetTop - Video.BallReleaseTop;
}

double VideoFlightStepCount() {
  // A yard width of zero or less becomes 1, which avoids a division by zero.
  const double yard = Video.VideoYardWidth > 0 ? Video.VideoYardWidth : 1;
  const double yards = std::trunc(std::hypot(Video.BallFlightDeltaLeft, Video.BallFlightDeltaTop) / yard);
  double factor = 1;
  // Deltas of 3000 and 4000 twips at 100 twips a yard make 50 yards: 75 steps for a pass, 35 for a
  // punt. Categories 6, 61 and 62 take the factor 1, though 62 counts as a pass elsewhere. The
  // result can be fractional.
  switch (Game.PlayCategory) {
    case 1: factor = 2; break;
    case 2: factor = 1.5; break;
    case 3: factor = 0.7; break;
    case 4: factor = 1.7; break;
    case 5: factor = 0.7; break;
    default: factor = 1; break;
  }
  return std::max(5.0, yards * factor);
}

void FlyVideoBallOneStep() {
  HideRing();
  FormControl& ball = Ball();
  const FormControl& image = FieldImage();
  const bool onItsSide = Game.OffensePlayCall == "PITCH" || Game.OffensePlayCall == "QUICK" ||
                         (PassKind() && Video.Work.PassDepth < -1);
  // The size is set before the ball moves because the limits below subtract its width and height.
  ball.Width = onItsSide ? Display.BallShapeHeight : Display.BallShapeWidth;
  ball.Height = onItsSide ? Display.BallShapeWidth : Display.BallShapeHeight;
  // Without a positive step count the whole delta is covered in one step.
  const double count = Video.VideoStepCount > 0 ? Video.VideoStepCount : 1;
  ball.Top += Video.BallFlightDeltaTop / count;
  // A punt may leave the image at the top or bottom; its Left is still limited. The max keeps the
  // upper bound from falling below the lower one, which std::clamp requires.
  if (Game.PlayCategory != 3)
    ball.Top = std::clamp(ball.Top, image.Top, std::max(image.Top, image.Top + image.Height - ball.Height));
  ball.Left = std::clamp(ball.Left + Video.BallFlightDeltaLeft / count, image.Left,
                         std::max(image.Left, image.Left + image.Width - ball.Width));
  GameForm.BringToFront("Fball");
  ball.BorderColor = 0xFFFFFF;
}

void TrackVideoBall(int f) {
  const int category = Game.PlayCategory;
  const int holder = Holder(f);
  FormControl& ball = Ball();
  const FormControl& image = FieldImage();
  const double bw = Display.BallShapeWidth;
  auto limit = [&] {
    ball.Left = std::clamp(ball.Left, image.Left, std::max(image.Left, image.Left + image.Width - ball.Width));
    ball.Top = std::clamp(ball.Top, image.Top, std::max(image.Top, image.Top + image.Height - ball.Height));
  };
  if (category == 3) {
    // Only a returned or fair-caught punt is tracked, and its holder is always looked up among the
    // defence's markers, the defence being the receiving side.
    if ((Game.KickResultCode == "RET" || Game.KickResultCode == "FC") && !KeyFrame(f) && ValidSlot(holder) &&
        Video.VideoFrameCount > 1) {
      const FormControl& marker = DLab(holder);
      ball.Top = marker.Top + DLab(1).Height / 2 - ball.Height / 2;
      ball.Left = Game.DefenseSide == 1 ? marker.Left + DLab(1).Width - 0.5 * bw : marker.Left - 0.5 * bw;
      Video.VideoMarkersMoved = 1;
      GameForm.BringToFront("Fball");
      PlaceVideoLocatorRing(Game.DefenseSide);
    }
    return;
  }
  const bool tracked = category == 1 || category == 2 || category == 4 || category == 5 || category == 61 || category == 62;
  // Key frames belong to the flight, so moving the ball here would undo its steps.
  if (!tracked || KeyFrame(f) || Video.VideoFrameCount <= 1 || !ValidSlot(holder)) return;
  int owner = Game.OffenseSide;
  const bool intercepted = Game.PassResult == "I" && f >= Video.PassArrivalFrame;
  if (intercepted) owner = Game.DefenseSide;
  const bool afterFumble = Game.FumbleResult != "N" && Video.VideoFumbleFrame > 0 && f >= Video.VideoFumbleFrame;
  // The fumble is tested after the interception and overrides it: with an arrival in frame 5 and a
  // fumble in frame 8 recovered by "O", the defence owns the ball in frames 5 to 7 and the offence
  // from 8 on.
  if (afterFumble) owner = Game.FumbleResult == "D" ? Game.DefenseSide : Game.OffenseSide;
  Video.BallOwnerSide = owner;
  if (owner == Game.OffenseSide) {
    const int carrier = ValidSlot(Video.Work.BallCarrierSlot) ? Video.Work.BallCarrierSlot : holder;
    double k = Game.OffenseSide == 1 ? OShape(carrier).Width - 0.5 * ball.Width : -0.5 * ball.Width;
    if (afterFumble && Game.FumbleResult == "O" && Game.OffenseSide == 2) k = -75;
    // Kept for RunOrPassTarget, which uses it in the next pass target.
    Video.BallHoldingOffset = k;
    ball.Left = OShape(holder).Left + k;
    ball.Top = OShape(holder).Top + OShape(1).Height / 2 - 0.45 * ball.Height;
    limit();
    Video.VideoMarkersFree = 1;
  } else {
    double k = Game.OffenseSide == 1 ? 1.3 * bw : -0.6 * bw;
    // The interception's offset wins even after a later fumble. For side 1, a label 300 wide and a
    // ball shape 200 wide give 200 after an interception and 180 after a fumble.
    if (Game.DefenseSide == 1) {
      if (intercepted) k = DLab(1).Width - 0.5 * bw;
      else if (afterFumble) k = DLab(1).Width - 0.6 * bw;
    } else {
      if (intercepted) k = -0.2 * bw;
      else if (afterFumble) k = -0.6 * bw;
    }
    const FormControl& marker = DLab(holder);
    ball.Left = marker.Left + k;
    ball.Top = marker.Top + marker.Height / 2 - ball.Height / 2;
    limit();
  }
  Video.VideoMarkersMoved = 1;
  GameForm.BringToFront("Fball");
  // The ring takes its place from the ball, so this must follow the limiting of the ball's
  // position.
  PlaceVideoLocatorRing(owner);
  // Must come after the ring is placed, since placing it can make it visible again.
  if (f == Video.VideoFumbleFrame) HideRing();
}

namespace {
// Moves the ball `twips` back toward the offence's own goal, then five frame pauses.
void NudgeBallBack(double twips) {
  FormControl& ball = Ball();
  const FormControl& image = FieldImage();
  ball.Left += Game.OffenseSide == 1 ? -twips : twips;
  ball.Left = std::clamp(ball.Left, image.Left, std::max(image.Left, image.Left + image.Width - ball.Width));
  for (int i = 0; i < 5; ++i) PauseAndRecordVideoFrame();
}
}  // namespace

void VideoBallStepEffects(int f, bool lastStep) {
  const bool key = KeyFrame(f);
  const bool intercepted = Game.PassResult == "I";
  // Three nudges of half a label move the ball up to one and a half label widths, over 15 recorded
  // pauses.
  if (key && lastStep && PassKind() && !intercepted && (Game.TippedPass == "Y" || Game.ContestedCatch == 1))
    for (int i = 0; i < 3; ++i) NudgeBallBack(OLab(1).Width / 2);
  if (lastStep && Game.PlayCategory == 4 && Trim(Game.FieldGoalResult) == "BK")
    for (int i = 0; i < 4; ++i) NudgeBallBack(OLab(1).Width / 2);
  const int i = Video.InterceptorFieldSlot;
  // The border turns yellow on arrival; the next flight step sets it back to white.
  if (lastStep && Video.PassArrivalFrame > 0 && f == Video.PassArrivalFrame) Ball().BorderColor = 0x00FFFF;
  if (lastStep && Video.PassArrivalFrame > 0 && f == Video.PassArrivalFrame - 1 && ValidSlot(i)) {
    FormControl& ball = Ball();
    const FormControl& marker = DLab(i);
    ball.Left = Video.BallOwnerSide == 1 ? marker.Left - 0.8 * ball.Width : marker.Left + marker.Width - 0.2 * ball.Width;
  }
  if (intercepted && ValidSlot(i) && (key || KeyFrame(f - 1))) {
    // Shape first, label second, so that the label ends up above its shape.
    GameForm.BringToFront("DShape", i);
    GameForm.BringToFront("DLab", i);
    if (lastStep) {
      FormControl& ball = Ball();
      const FormControl& marker = DLab(i);
      ball.Top = marker.Top + marker.Height / 2 - ball.Height / 2;
      ShowInterceptionPopUp();
      if (ProgramSettings.CommentsDuringVideo != 0) SpeakPassResult();
    }
  }
}

void VideoBallAfterKeyFrame() {
  if (Trim(Video.Work.PassRoute) != "LADDER") return;
  const int a = Video.LateralReceiverSlot, c = Video.Work.BallCarrierSlot;
  if (!ValidSlot(a) || !ValidSlot(c)) return;
  FormControl& ball = Ball();
  // The exchange is shown with the ball midway between both players: labels at 1000 and 3000 put
  // it at 2000.
  ball.Left = (OLab(a).Left + OLab(c).Left) / 2;
  ball.Top = (OLab(a).Top + OLab(c).Top) / 2;
  VideoPause(500);
}

void VideoBallClosingEffects() {
  if (Game.PassResult == "C") PlaceVideoLocatorRing(Game.OffenseSide);
  if (PassKind() && Game.PassDropped == "Y") {
    for (int i = 0; i < 5; ++i) NudgeBallBack(100 + R(100));
    if (Game.PassResult == "X" && ChalkboardPopUpOn(3)) ShowCatchPopUp();
  }
}

void PlaceVideoLocatorRing(int side) {
  FormControl& ring = GameForm.At("BallLocatorShape");
  const FormControl& ball = Ball();
  const int s = side == 2 ? 2 : 1;
  // Side 1 places the ring 290 twips left of the ball's Left, side 2 only 20. Any side other than
  // 2 counts as 1.
  ring.Left = ball.Left - 290 + 270 * (s - 1);
  ring.Top = ball.Top - 155;
  // The ring shows only in the colour the settings choose: 1 white, 2 black, 3 red.
  switch (ProgramSettings.ChalkboardHalo) {
    case 1: ring.BorderColor = 0xFFFFFF; break;
    case 2: ring.BorderColor = 0x000000; break;
    case 3: ring.BorderColor = 0x0000FF; break;
    default: ring.Visible = false; return;
  }
  ring.Visible = true;
}

}  // namespace gv
