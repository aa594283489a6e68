// The play video's frame step (pause, events, recording), the marker order, and the pop-ups
// that name the player at a key moment.
#include <algorithm>
#include <vector>
#include <string>

#include "display/PlayerMarkers.h"
#include "display/video/VideoInternal.h"
#include "display/video/VideoStop.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/Speech.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

// Holds the animation's shared state and the operations repeated through it: waiting, recording
// positions, ordering markers, hiding captions that overlap and showing pop-ups. VideoPause and
// VideoRunPendingEvents turn a stop request or a closed window into a VideoStopped exception, so a
// function here that waits may not reach its last lines. The pop-ups share one caption label,
// which is given its text before it is sized and its size before it is placed over the ball.
PlayVideoState Video;

// The empty default lets the wait functions call FrameShown without first testing whether a hook
// was installed.
PlayVideoServices::PlayVideoServices() : FrameShown([] {}) {}
PlayVideoServices VideoHooks;

namespace video {

int DefenseFieldSlotOf(int p) {
  // Slots count from 1, so 0 means no slot. This test keeps a number of 0 from matching an empty
  // lineup slot. If a player is listed twice, the higher slot is returned.
  if (p <= 0) return 0;
  int found = 0;
  const int side = Game.DefenseSide, formation = Game.DefenseFormation;
  if (side < 1 || side > 2 || formation < 1 || formation > DefenseFormationCount) return 0;
  for (int s = 1; s <= 11; ++s)
    if (League.DefenseLineups[side][formation][s] == p) found = s;
  return found;
}

int OffenseFieldSlotOf(int p) {
  if (p <= 0) return 0;
  int found = 0;
  const int side = Game.OffenseSide, formation = Game.OffenseFormation;
  if (side < 1 || side > 2 || formation < 1 || formation > OffenseFormationCount) return 0;
  for (int s = 1; s <= 11; ++s)
    if (League.OffenseLineups[side][formation][s] == p) found = s;
  return found;
}

void SizeCaptionToText(FormControl& label, double fontSize) {
  // A label that sizes itself: about 0.55 em a character and 1.5 em of height (1 pt = 20 twips).
  const double em = (fontSize > 0 ? fontSize : 8) * 20;
  label.FontSize = fontSize;
  // At 10 points an em is 200 twips, so the nine characters of the fumble caption, spaces
  // included, give a width of 990 and a height of 300. An empty caption still gets the width of
  // one character.
  label.Width = std::max<double>(1, label.Caption.size()) * 0.55 * em;
  label.Height = 1.5 * em;
}

void PlaceCaptionOverBall(FormControl& label) {
  const FormControl& ball = Ball();
  const FormControl& image = FieldImage();
  double top = ball.Top - 2.2 * label.Height;
  // Near the top edge there is no room above the ball, so the caption goes below it instead.
  if (top < image.Top + OLab(1).Height) top = ball.Top + ball.Height + 1.2 * label.Height;
  double left = ball.Left + ball.Width / 2 - label.Width / 2;
  left = std::min(left, image.Left + image.Width - 40 - label.Width);
  // Applied after the right-hand limit, so a caption wider than the picture keeps its beginning in
  // view and runs over on the right.
  left = std::max(left, image.Left + 40);
  label.Left = left;
  label.Top = top;
}

void ClearVideoPlan() {
  for (Axis a : {Axis::OX, Axis::OY, Axis::DX, Axis::DY})
    for (int f = 1; f <= VideoMaxFrames; ++f)
      for (int s = 0; s <= 11; ++s) Cells(a)[f][s] = VideoNoPosition;
}

void StartVideoPlanFromAlignment() {
  for (int s = 1; s <= 11; ++s) {
    const double ox = OX(0, s), oy = OY(0, s), dx = DX(0, s), dy = DY(0, s);
    // Row 0 holds the alignment and frame 1 the plan's own coordinates: an offensive lateral of 3
    // becomes -3, and a defender's depth of -4 becomes 5. The no-position mark is passed on
    // unchanged, as negating it or subtracting it would make it look like a real position.
    SetOX(1, s, IsSet(ox) ? -ox : VideoNoPosition);
    SetOY(1, s, oy);
    SetDX(1, s, dx);
    SetDY(1, s, IsSet(dy) ? 1 - dy : VideoNoPosition);
  }
}

}  // namespace video

using namespace video;

namespace {
bool GameWindowClosed() {
  return Video.StopRequested || GameWindow.GameFormCloseCount != Video.StartCloseCount;
}

int OtherSide(int side) { return side == 1 ? 2 : 1; }

const TeamMisc& SideMisc(int side) {
  // A static empty record, so the reference returned for an invalid side or team stays valid after
  // the call.
  static const TeamMisc none{};
  if (side < 1 || side > 2) return none;
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return none;
  return League.TeamMiscRecords[team];
}

std::string LastName(int side, int p) {
  if (side < 1 || side > 2 || p < 1 || p > RosterSize) return "";
  return Trim(League.PlayerLastNames[side][p]);
}

double CaptionFontSize() {
  const FormControl* label = GameForm.Find("OffLabel", 0);
  return (label != nullptr ? label->FontSize : 8) + 2;
}

// The caption of a pop-up in the colours of `side`'s team, over the ball, in front.
void ShowPopUpCaption(const std::string& text, int side) {
  FormControl& label = Caption();
  label.Caption = text;
  SizeCaptionToText(label, CaptionFontSize());
  label.Transparent = false;
  label.Border = true;
  label.ForeColor = SideMisc(side).HomeTextColor;
  label.BackColor = SideMisc(side).HomeBackColor;
  PlaceCaptionOverBall(label);
  label.Visible = true;
  GameForm.BringToFront("OLab", 0);
}

void HoldPopUp(int ms) {
  // If a stop is thrown during the hold, the caption is not hidden here; ClosingSequence hides it.
  VideoPause(ms);
  VideoRunPendingEvents();
  Caption().Visible = false;
}

bool NarratorAllowed() {
  const bool internet = Game.InternetHostTeamSide + Game.InternetClientTeamSide >= 1;
  return !internet || LeagueRules.InternetAllowNarratorFull != 0;
}
}  // namespace

void VideoRunPendingEvents() {
  VideoHooks.FrameShown();
  RunPendingEvents();
  // Tested after the events have run, because one of them may be what closes the window or asks
  // for the stop.
  if (GameWindowClosed()) throw VideoStopped{};
}

void VideoPause(int ms) {
  VideoHooks.FrameShown();
  Pause(ms);
  if (GameWindowClosed()) throw VideoStopped{};
}

namespace {
// The captions KeepVideoCaptionsApart left out: the markers' and their statistics lines.
const char* const CaptionArrays[] = {"OLab", "DLab", "Ostat", "Dstat"};
// Marks the captions hidden for lack of room, to tell them from those hidden for another reason.
// The first index follows CaptionArrays, and entry 0 of the second is unused.
bool CaptionLeftOut[4][12] = {};

// The comparisons are strict, so boxes that merely share an edge do not meet.
bool Meet(const CaptionBox& a, const CaptionBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
}  // namespace

void KeepVideoCaptionsApart() {
  struct Marker {
    FormControl* label;
    bool* leftOut;
  };
  std::vector<Marker> markers;
  for (int a = 0; a < 4; ++a)
    for (int i = 1; i <= 11; ++i) {
      FormControl* label = GameForm.Find(CaptionArrays[a], i);
      // A caption hidden elsewhere stays hidden, but one left out by an earlier call is considered
      // again, since the markers may have moved apart.
      if (label == nullptr || (!label->Visible && !CaptionLeftOut[a][i]) || Trim(label->Caption).empty()) continue;
      markers.push_back({label, &CaptionLeftOut[a][i]});
    }
  // The one in front first: what stands in front is what the user reads.
  std::stable_sort(markers.begin(), markers.end(),
                   [](const Marker& a, const Marker& b) { return a.label->ZOrder > b.label->ZOrder; });
  std::vector<CaptionBox> kept;
  if (const FormControl* strip = GameForm.Find("Picture1"); strip != nullptr && strip->Visible)
    kept.push_back({strip->Left, strip->Top, strip->Left + strip->Width, strip->Top + strip->Height});
  for (const Marker& m : markers) {
    const CaptionBox box = CaptionLetters(*m.label);
    // Only captions already kept can crowd out a new one. If A overlaps B and B overlaps C, but A
    // and C are clear of each other, A and C show and B alone is hidden.
    const bool crowded = std::any_of(kept.begin(), kept.end(), [&](const CaptionBox& k) { return Meet(k, box); });
    *m.leftOut = crowded;
    m.label->Visible = !crowded;
    if (!crowded) kept.push_back(box);
  }
}

void ShowAllVideoCaptions() {
  for (int a = 0; a < 4; ++a)
    for (int i = 1; i <= 11; ++i)
      if (CaptionLeftOut[a][i]) {
        GameForm.At(CaptionArrays[a], i).Visible = true;
        CaptionLeftOut[a][i] = false;
      }
}

void PauseAndRecordVideoFrame() {
  // The window is disabled through the wait and enabled again once the frame is recorded. Captions
  // are sorted out first, so the pause shows them without overlaps. With a delay of 0 the step
  // neither waits nor is recorded.
  Video.GameFormDisabled = true;
  KeepVideoCaptionsApart();
  if (ProgramSettings.VideoFrameDelay == 0) return;
  VideoPause(ProgramSettings.VideoFrameDelay);
  VideoRunPendingEvents();
  RecordVideoFrame();
  Video.GameFormDisabled = false;
}

void RecordVideoFrame() {
  // The recording stops at its bound; the video itself plays on.
  if (Display.RecordedFrameCount >= VideoMaxRecordedSteps) return;
  const int k = ++Display.RecordedFrameCount;
  // A side other than 2 is taken as 1, which keeps both side indexes below at 1 or 2.
  const int o = Game.OffenseSide == 2 ? 2 : 1;
  const int d = OtherSide(o);
  Video.RecordedOffenseSide = o;
  for (int i = 1; i <= 11; ++i) {
    // The texts are stored once, with the first recorded frame; later frames add positions and the
    // ball's colour only.
    if (k == 1) {
      Video.RecordedMarkerTexts[i][o] = Display.OffenseMarkerTexts[i];
      Video.RecordedMarkerTexts[i][d] = Display.DefenseMarkerTexts[i];
    }
    Video.RecordedMarkerLeft[k][i][o] = static_cast<int32_t>(std::lround(OLab(i).Left));
    Video.RecordedMarkerTop[k][i][o] = static_cast<int32_t>(std::lround(OLab(i).Top));
    Video.RecordedMarkerLeft[k][i][d] = static_cast<int32_t>(std::lround(DLab(i).Left));
    Video.RecordedMarkerTop[k][i][d] = static_cast<int32_t>(std::lround(DLab(i).Top));
  }
  const FormControl& ball = Ball();
  Video.RecordedBallTop[k] = static_cast<int32_t>(std::lround(ball.Top));
  Video.RecordedBallLeft[k] = static_cast<int32_t>(std::lround(ball.Left));
  Video.RecordedBallColor[k] = ball.BorderColor;
}

// Each call to BringToFront puts its control above the earlier ones, so the order here is the
// priority: passer, tackler, carrier, interceptor, fumble recoverer, then the ball, and the
// caption label on top. The tackler is not raised on a touchdown, and the recoverer only from one
// frame before the fumble.
void RaiseKeyVideoMarkers() {
  auto raise = [](const char* shape, const char* label, int slot) {
    GameForm.BringToFront(shape, slot);
    GameForm.BringToFront(label, slot);
  };
  if (ValidSlot(Video.VideoPasserSlot)) raise("OShape", "OLab", Video.VideoPasserSlot);
  if (ValidSlot(Video.VideoTacklerSlot) && Game.TouchdownScored != "Y") raise("DShape", "DLab", Video.VideoTacklerSlot);
  if (ValidSlot(Video.Work.BallCarrierSlot)) raise("OShape", "OLab", Video.Work.BallCarrierSlot);
  if (ValidSlot(Video.InterceptorFieldSlot)) raise("DShape", "DLab", Video.InterceptorFieldSlot);
  const int recoverer = FieldSlotOrNone(Game.FumbleRecoverySlot);
  if (Game.FumbleResult != "N" && recoverer > 0 && Video.CurrentFrame >= Video.VideoFumbleFrame - 1) {
    if (Video.Work.FumbleRecovererSide == Game.OffenseSide) GameForm.BringToFront("OLab", recoverer);
    else if (Video.Work.FumbleRecovererSide == Game.DefenseSide) GameForm.BringToFront("DLab", recoverer);
  }
  GameForm.BringToFront("Fball");
  GameForm.BringToFront("OLab", 0);
}

void ShowSackPopUp() {
  if (Video.SackPopUpShown == 1) return;
  // Set before the pause factor is tested, so a sack counts as shown even when pop-ups are turned
  // off by a factor of 0. A factor of 2 holds the caption for two seconds.
  Video.SackPopUpShown = 1;
  if (ProgramSettings.VideoPauseFactor == 0) return;
  ShowPopUpCaption(" Sack - " + LastName(Game.DefenseSide, Game.SackerSlot) + " ", Game.DefenseSide);
  HoldPopUp(ProgramSettings.VideoPauseFactor * 1000);
}

void ShowCatchPopUp() {
  if (Video.CatchPopUpShown == 1) return;
  Video.CatchPopUpShown = 1;
  if (ProgramSettings.VideoPauseFactor == 0) return;
  int player = Game.BallCarrier;
  // In frame 4 of this call the caption names the player in lineup slot 6 instead of the ball
  // carrier.
  if (Game.OffensePlayCall == "FLEAFLKR" && Video.CurrentFrame == 4) {
    const int f = Game.OffenseFormation;
    if (Game.OffenseSide >= 1 && Game.OffenseSide <= 2 && f >= 1 && f <= OffenseFormationCount)
      player = League.OffenseLineups[Game.OffenseSide][f][6];
  }
  const std::string lead = Game.PassDropped == "Y" ? " Dropped - " : " Complete - ";
  ShowPopUpCaption(lead + LastName(Game.OffenseSide, player) + " ", Game.OffenseSide);
  HoldPopUp(ProgramSettings.VideoPauseFactor * 500);
}

void ShowInterceptionPopUp() {
  if (Video.InterceptionPopUpShown == 1) return;
  Video.InterceptionPopUpShown = 1;
  if (ProgramSettings.VideoPauseFactor == 0) return;
  ShowPopUpCaption("  Interception - " + LastName(Game.DefenseSide, Game.InterceptorSlot) + "  ", Game.DefenseSide);
  // The ball is put on the interceptor's marker before the hold, so it is seen there while his
  // name is up.
  if (ValidSlot(Video.InterceptorFieldSlot)) {
    const FormControl& marker = DLab(Video.InterceptorFieldSlot);
    FormControl& ball = Ball();
    ball.Left = marker.Left + marker.Width / 2 - ball.Width / 2;
    ball.Top = marker.Top + marker.Height / 2 - ball.Height / 2;
    GameForm.BringToFront("Fball");
  }
  HoldPopUp(ProgramSettings.VideoPauseFactor * 500);
  GameForm.At("OShape", 0).Visible = false;
}

void ShowFumblePopUp() {
  FormControl& ball = Ball();
  const int f = Video.CurrentFrame;
  // The ball turns red, except in a key frame of an intercepted pass, where its colour is left
  // alone.
  if (!(KeyFrame(f) && Game.PassResult == "I")) ball.BorderColor = 0x0000FF;
  // A fumbled kick snap without a fumble result only turns the ball red.
  if (Game.FumbleResult == "N") return;
  FormControl& label = Caption();
  label.ForeColor = 0xFFFFFF;
  label.BackColor = 0;
  label.Transparent = false;
  label.Caption = Game.PlayCategory == 4 && Game.FieldGoalResult == "BK" ? " BLOCKED!" : " FUMBLE! ";
  SizeCaptionToText(label, CaptionFontSize());
  label.Left = ball.Left - ball.Width / 2 - OLab(1).Width / 2;
  label.Top = ball.Top - 2.5 * OLab(1).Height;
  if (ValidSlot(Video.Work.BallCarrierSlot)) {
    const FormControl& c = OLab(Video.Work.BallCarrierSlot);
    const int side = Game.PassResult == "I" ? Game.SnapDefenseSide : Game.SnapOffenseSide;
    const int r = R(4);
    // With 1 the ball goes above the carrier's marker and with 2 below it, both at the marker's
    // leading edge for that side. Higher values only shift it sideways from where it is.
    if (r <= 2) {
      ball.Top = r == 1 ? c.Top - 1.5 * Display.BallShapeHeight : c.Top + c.Height + 0.75 * Display.BallShapeHeight;
      ball.Left = side == 1 ? c.Left + c.Width - 0.5 * Display.BallShapeWidth : c.Left - 0.5 * Display.BallShapeWidth;
    } else {
      ball.Left += side == 1 ? 0.5 * Display.BallShapeWidth : -0.75 * Display.BallShapeWidth;
    }
  }
  FormControl& frame = GameForm.At("OShape", 0);
  frame.Left = FieldImage().Left;
  frame.Top = FieldImage().Top;
  label.Visible = true;
  GameForm.BringToFront("OLab", 0);
  VideoRunPendingEvents();
  VideoPause(1000);
  // Added to the fixed second above: a pause factor of 2 gives two seconds in all, and a factor of
  // 0 leaves the one.
  VideoPause(ProgramSettings.VideoPauseFactor * 500);
  VideoRunPendingEvents();
  label.Visible = false;
  if ((ProgramSettings.FullPlayByPlayNarration == 1 || ProgramSettings.CommentsDuringVideo == 1) && NarratorAllowed()) {
    Speech.SpeechFlags = 1;
    std::string text = label.Caption;
    SpeakText(text);
    // The caption returns for a second hold once its text has been passed to SpeakText.
    label.Visible = true;
    GameForm.BringToFront("OLab", 0);
    VideoPause(ProgramSettings.VideoPauseFactor * 500);
    VideoRunPendingEvents();
    label.Visible = false;
  }
}

}  // namespace gv
