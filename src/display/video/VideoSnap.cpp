// The play video before and at the snap: the man in motion, the push, the cadence, the ball
// from the centre to whoever takes the snap, and the kicker's pop-up.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/GameSounds.h"
#include "platform/Texts.h"

namespace gv {

using namespace video;

namespace {

// Slot 6 by default, slot 1 for categories 4 and 6, and a valid DirectSnapSlot overrides both:
// category 4 with a direct slot of 3 gives 3, with 0 or 12 it gives 1.
int SnapTaker() {
  int s = 6;
  if (Game.PlayCategory == 4 || Game.PlayCategory == 6) s = 1;
  if (const int direct = FieldSlotOrNone(Game.DirectSnapSlot); direct > 0) s = direct;
  return s;
}

// A table index or slot out of range gives an empty label, which the motion scoring treats as
// neither WR nor TE. Index 0 is accepted.
std::string SlotLabel(int slot) {
  const int f = Video.Work.OffenseFormationTableIndex;
  if (f < 0 || f > FormationTableCount || !ValidSlot(slot)) return "";
  return Trim(Formations.OffenseSlotPositions[slot][f]);
}

int FormationBacks() {
  const int f = Video.Work.OffenseFormationTableIndex;
  return f >= 0 && f <= FormationTableCount ? Formations.OffenseFormationBacks[f] : 0;
}

void CentreShapeOn(int slot) {
  const FormControl& label = OLab(slot);
  FormControl& shape = OShape(slot);
  shape.Left = label.Left + label.Width / 2 - shape.Width / 2;
  shape.Top = label.Top + label.Height / 2 - shape.Height / 2 - Display.BallShapeHeight / 4;
}

// Each movement step is recorded as three frames, so the 30 steps of the motion make 90 and the 10
// of the push make 30.
void ThreeFrameSteps() {
  for (int i = 0; i < 3; ++i) PauseAndRecordVideoFrame();
}

// Goes from side, formation and slot to a roster number, then to the name. A side, formation or
// roster number out of range gives an empty string; the slot itself is not checked, so callers
// must pass a valid one.
std::string PlayerName(int slotOfFormation, bool full) {
  const int side = Game.OffenseSide;
  const int f = Game.OffenseFormation;
  if (side < 1 || side > 2 || f < 1 || f > OffenseFormationCount) return "";
  const int p = League.OffenseLineups[side][f][slotOfFormation];
  if (p < 1 || p > RosterSize) return "";
  const std::string last = Trim(League.PlayerLastNames[side][p]);
  return full ? Trim(Trim(League.PlayerFirstNames[side][p]) + " " + last) : last;
}

void KickerPopUp() {
  const int category = Game.PlayCategory;
  if (!(category == 3 || category == 4) || !ChalkboardPopUpOn(5)) return;
  std::string name = PlayerName(6, false);
  if (Game.OffensePlayCall == "PUNTQUICK") name = PlayerName(6, true);
  FormControl& label = Caption();
  label.Caption = " " + name + " ";
  // Sized before it is placed, because the frame and the position below use the label's width and
  // height.
  SizeCaptionToText(label, OLab(1).FontSize + 2);
  label.Transparent = false;
  label.BackColor = OShape(1).BackColor;
  label.ForeColor = OLab(1).ForeColor;
  FormControl& frame = GameForm.At("OShape", 0);
  frame.BorderColor = OShape(1).BorderColor;
  frame.Width = label.Width;
  frame.Height = label.Height;
  frame.Left = FieldImage().Left;
  frame.Top = FieldImage().Top;
  const FormControl& ball = Ball();
  // For side 1 the label's right edge lines up with the ball's right edge; for the other side the
  // left edges line up.
  label.Left = Game.OffenseSide == 1 ? ball.Left + Display.BallShapeWidth - label.Width : ball.Left;
  label.Top = ball.Top - 2.2 * label.Height;
  // If the spot above the ball is too near the top, the label goes below. With a ball at 1000 and
  // a label 300 high the first try is 340, which stands only if OLab(1) is no taller than that.
  if (label.Top < OLab(1).Height) label.Top = ball.Top + ball.Height + 1.2 * label.Height;
  const FormControl& image = FieldImage();
  // The left margin of 20 is applied last, so it wins when the label is too wide for the image.
  label.Left = std::max(image.Left + 20, std::min(label.Left, image.Left + image.Width - 20 - label.Width));
  label.Visible = true;
  GameForm.BringToFront("OLab", 0);
  VideoRunPendingEvents();
  if (ProgramSettings.CommentsDuringVideo == 0) VideoPause(ProgramSettings.VideoPauseFactor);
  label.Visible = false;
}

}  // namespace

// Motion and push come first because the ball's target is read from the marker of the snap taker,
// who may have moved. A ball that is not flown goes straight to him.
void AnimateSnap() {
  const int category = Game.PlayCategory;
  if (category == 5) return;
  if (Game.PlayboxState.rfind("PUNT", 0) == 0 && Game.SafetyScored == "Y") return;
  if (Game.MotionCalled == "Y") AnimatePreSnapMotion();
  if (Game.OffensePlayCall == "PUSH") AnimatePushPreSnap();
  // R(5) is drawn before HardCountOn is tested, so swapping the two would change how many dice are
  // used.
  if ((category == 1 || category == 2) && (R(5) == 1 || Game.HardCountOn == 1)) {
    if (ProgramSettings.GameActionSoundOn == 1 && ProgramSettings.CrowdReactionVolume != 0) PlayGameSoundCode(11);
  }
  const int s = SnapTaker();
  FormControl& ball = Ball();
  const std::string& call = Game.OffensePlayCall;
  const bool flown = category > 2 || Game.ShotgunFormation == "Y" || Game.PistolFormation == 1 || Game.BackfieldSet == 5 ||
                     call == "FAKERUN" || call == "FAKERUN-KICKER" || call == "FAKERUN-HOLDER";
  if (flown) {
    Video.BallReleaseLeft = ball.Left + (Game.OffenseSide == 1 ? 160 : 0);
    Video.BallReleaseTop = ball.Top + 40;
    const FormControl& taker = OLab(s);
    Video.BallTargetLeft = taker.Left + (Game.OffenseSide == 1 ? Display.BallShapeWidth : 0);
    Video.BallTargetTop = taker.Top + taker.Height / 2 - ball.Height / 2;
    Video.BallFlightDeltaLeft = Video.BallTargetLeft - Video.BallReleaseLeft;
    Video.BallFlightDeltaTop = Video.BallTargetTop - Video.BallReleaseTop;
    // The loop makes ten moves either way. With a count of 20 and a distance of 1000, each move is
    // 50 and the flight covers 500; with 10 it covers the full 1000.
    Video.VideoStepCount = category == 3 ? 20 : 10;
    const FormControl& image = FieldImage();
    for (int step = 1; step <= 10; ++step) {
      // The upper bound is never below the lower one, which std::clamp requires; a ball wider than
      // the image stays at its left edge.
      ball.Left = std::clamp(ball.Left + Video.BallFlightDeltaLeft / Video.VideoStepCount, image.Left,
                             std::max(image.Left, image.Left + image.Width - ball.Width));
      ball.Top = std::clamp(ball.Top + Video.BallFlightDeltaTop / Video.VideoStepCount, image.Top,
                            std::max(image.Top, image.Top + image.Height - ball.Height));
      GameForm.BringToFront("Fball");
      ball.BorderColor = 0xFFFFFF;
      VideoPause(static_cast<int>(ProgramSettings.VideoFrameDelay * 0.225));
      VideoRunPendingEvents();
    }
    if (ball.BorderColor != 0) ball.BorderColor = 0;
  }
  // The final Left comes from the taker's marker, not from where the flight ended. A ball width of
  // 101 gives an offset of 131 for side 1 and -60 for the other.
  Video.VideoOffsetScratch = std::trunc(Game.OffenseSide == 1 ? 1.3 * Display.BallShapeWidth : -0.6 * Display.BallShapeWidth);
  ball.Left = OLab(s).Left + Video.VideoOffsetScratch;
  if (category == 4 || category == 6) ball.Top = OLab(s).Top;
  VideoPause(250);
  KickerPopUp();
}

// Picks one man from slots 1 to 5, slides him sideways and then up or down the screen, and writes
// his new lateral spot into the plan.
void AnimatePreSnapMotion() {
  if (Game.PlayCategory != 1 && Game.PlayCategory != 2) return;
  int mover = 0;
  double best = 0;
  for (int s = 1; s <= 5; ++s) {
    const double y = OY(0, s);
    if (!IsSet(y) || y >= 0) continue;
    // Only men with a negative y count, and a y nearer 0 scores higher. A WR at -10 scores 190000,
    // a TE at -5 scores 105000 and an unlabelled man at -2 scores 98000. On a tie the lower slot
    // stays.
    double score = 100000 + 1000 * y;
    const std::string label = SlotLabel(s);
    if (label == "WR") score += 100000;
    else if (label == "TE") score += 10000;
    if (mover == 0 || score > best) {
      mover = s;
      best = score;
    }
  }
  if (mover == 0) return;
  FormControl& marker = OLab(mover);
  const FormControl& centre = OLab(9);
  const double goalLeft = marker.Left >= centre.Left ? centre.Left + 1.5 * centre.Width : centre.Left - 1.5 * centre.Width;
  const double startLeft = marker.Left;
  for (int i = 1; i <= 10; ++i) {
    // Computed from the start rather than added up step by step, so the tenth step lands on the
    // goal without accumulated rounding.
    marker.Left = startLeft + (goalLeft - startLeft) * i / 10;
    CentreShapeOn(mover);
    ThreeFrameSteps();
  }
  const double H = GameForm.At("FieldPicture").Height;
  // A man at or below the ball's lane heads for 30 to 40 percent of the picture's height, one
  // above it for 60 to 70 percent. With a height of 10000 that is 3000 to 4000, or 6000 to 7000.
  const double goalTop = marker.Top >= Display.BallLanePosition ? H * (0.3 + 0.1 * U()) : H * (0.6 + 0.1 * U());
  const double startTop = marker.Top;
  for (int i = 1; i <= 20; ++i) {
    marker.Top = startTop + (goalTop - startTop) * i / 20;
    CentreShapeOn(mover);
    ThreeFrameSteps();
  }
  double lateral = R(3) + 8;
  // The sign must be read before the loop, which overwrites frame 0 as well.
  if (OX(0, mover) < 0) lateral = -lateral;
  for (int f = 0; f <= 20; ++f) SetOX(f, mover, lateral);
}

void AnimatePushPreSnap() {
  // The starting spots are kept because each step is computed from them, and the side of the
  // centre a back goes to is judged from them, so it cannot flip halfway.
  double centreLeft[7] = {}, centreTop[7] = {};
  for (int b = 1; b <= 6; ++b) {
    centreLeft[b] = OLab(b).Left;
    centreTop[b] = OLab(b).Top;
  }
  const int backs = std::clamp(FormationBacks(), 0, 5);
  const int direct = FieldSlotOrNone(Game.DirectSnapSlot);
  const FormControl& centre = OLab(9);
  for (int i = 1; i <= 10; ++i) {
    for (int b = 1; b <= backs; ++b) {
      // The man who takes a direct snap stays where he is.
      if (b == direct) continue;
      FormControl& back = OLab(b);
      const double spotTop = centreTop[b] <= centre.Top ? centre.Top - 1.2 * centre.Height : centre.Top + 1.2 * centre.Height;
      const double spotLeft = centreLeft[b] < centre.Left ? centre.Left - 1.5 * back.Width : centre.Left + 1.5 * back.Width;
      back.Left = centreLeft[b] + (spotLeft - centreLeft[b]) * i / 10;
      back.Top = centreTop[b] + (spotTop - centreTop[b]) * i / 10;
      CentreShapeOn(b);
    }
    // Outside the loop over the backs, so that they all move together in each recorded step.
    ThreeFrameSteps();
  }
  VideoPause(1000);
}

}  // namespace gv
