#include "display/field/HorizontalField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "session/DisplayState.h"
#include "display/FieldMarkers.h"
#include "display/PlayerMarkers.h"
#include "display/field/MarkerCaptions.h"
#include "display/field/ScrimmageView.h"
#include "engine/SnapAlignment.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t DarkGreen = 0x004000;  // red 0, green 64, blue 0

double Round(double x) { return static_cast<double>(RoundEven(x)); }
double WindowHeight() { return GameWindow.GameFormHeightTwips; }
double WindowWidth() { return GameWindow.GameFormWidthTwips; }
int Orientation() { return ProgramSettings.FieldOrientation; }

bool StateIn(std::initializer_list<const char*> states) {
  for (const char* s : states)
    if (Game.PlayboxState == s) return true;
  return false;
}

// The ball's lane across the field, from the top of the picture.
double LaneOf(const std::string& hash, int side, double imageTop, double H, double pictureHeight) {
  constexpr double Near = 0.41897240344821357, Far = 0.5846420761570853;
  const bool first = side != 2;
  if (hash == "L") return imageTop + (first ? Near : Far) * H;
  if (hash == "R") return imageTop + (first ? Far : Near) * H;
  if (hash == "L+") return imageTop + (first ? 0.24 : 0.7) * pictureHeight;
  if (hash == "R+") return imageTop + (first ? 0.7 : 0.24) * pictureHeight;
  return imageTop + 0.5 * H;
}

// The ball's Left on the spot `spot` yards from the goal the side on offence attacks,
// measured on a field `width` wide.
double BallLeft(int side, int spot, double width) {
  const FormControl& ball = GameForm.At("Fball");
  if (side == 1) return GameWindow.FieldImageLeft + Round((110.0 - spot) / 120 * width) - ball.Width;
  return GameWindow.FieldImageLeft + Round((spot + 10.0) / 120 * width);
}

void ClearPlannedFrames(DisplayState::VideoFrames& x, DisplayState::VideoFrames& y) {
  for (int frame = 2; frame <= 30; ++frame)
    for (int slot = 1; slot <= LineupSlotCount; ++slot) x[frame][slot] = y[frame][slot] = -99;
}

// Keeps a marker inside the field picture (rounded after each limit).
void Clamp(FormControl& label) {
  const FormControl& image = GameForm.At("FieldImage");
  const double margin = GameForm.At("OShape", 1).Width;
  const double shapeHeight = GameForm.At("DShape", 1).Height;
  label.Left = Round(std::clamp(label.Left, image.Left + margin, image.Left + image.Width - margin));
  label.Top = Round(std::clamp(label.Top, image.Top + 0.5 * shapeHeight, image.Top + image.Height - 1.5 * shapeHeight));
}

void PlaceOffense(const SnapAlignment& frame) {
  const FormControl& ball = GameForm.At("Fball");
  const int d = Game.OffenseSide == 1 ? -1 : 1;
  Display.FieldDirection = d;
  const double c = ball.Left + ball.Width / 2;
  const double base = Game.OffenseSide == 1 ? c - Display.MarkerWidth - ball.Width / 6 : Round(c + ball.Width / 6);
  const bool scrimmageStates = StateIn({"OFFENSE", "DEFENSE", "PUNTRETURN", "PUNT"});
  const double limitTop = GameWindow.FieldImageTop + GameForm.At("OLab", 1).Height;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    FormControl& label = GameForm.At("OLab", slot);
    double left = base - Display.DepthYardWidth * frame.OffenseY[slot] * d;
    if (!scrimmageStates) left += 50 * d;
    else if (slot != 9) left += d * ball.Width / 3.5;
    double top =
        Display.BallLanePosition + d * Display.LateralYardHeight * frame.OffenseX[slot] - label.Height / 2 + 0.1 * ball.Height;
    label.Left = left;
    label.Top = top;
    if (Orientation() == 0) Clamp(label);
    if (label.Top < limitTop) label.Top = limitTop;
    GameForm.BringToFront("OLab", slot);
  }
}

void PlaceDefense(const SnapAlignment& frame) {
  const FormControl& ball = GameForm.At("Fball");
  const int d = Game.DefenseSide == 1 ? -1 : 1;
  Display.FieldDirection = d;
  const double base = Game.DefenseSide == 1 ? ball.Left - Display.BallShapeWidth : ball.Left + 0.4 * Display.BallShapeWidth;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    FormControl& label = GameForm.At("DLab", slot);
    label.Left = base - Display.DepthYardWidth * frame.DefenseY[slot] * d + d * ball.Width;
    label.Top =
        Display.BallLanePosition + d * Display.LateralYardHeight * frame.DefenseX[slot] - label.Height / 2 + 0.1 * ball.Height;
    if (Orientation() == 0) Clamp(label);
    label.FontBold = true;
    GameForm.BringToFront("DLab", slot);
  }
}

// The victory formation: the backs beside the kneeling quarterback, the first receiver
// behind the centre.
void KneelFormation(int backs) {
  const int d = Game.OffenseSide == 1 ? -1 : 1;
  const FormControl& quarterback = GameForm.At("OLab", 6);
  const FormControl& centre = GameForm.At("OLab", 9);
  FormControl& receiver = GameForm.At("OLab", std::min(backs + 1, 5));
  receiver.Left = centre.Left + d * 1300;
  receiver.Top = quarterback.Top;
  const double offsets[] = {-2, 2, 4};
  for (int i = 1; i <= std::min(backs, 3); ++i) {
    FormControl& back = GameForm.At("OLab", i);
    back.Left = quarterback.Left + d * 200;
    back.Top = quarterback.Top + offsets[i - 1] * back.Height;
  }
}

void PlaceGoalPosts() {
  const FormControl& image = GameForm.At("FieldImage");
  FormControl& left = GameForm.At("GoalPostLeft");
  FormControl& right = GameForm.At("GoalPostRight");
  const std::string where = Trim(LeagueRules.GoalpostLocation);
  const double W = image.Width;
  if (where == "ENDLINE") {
    left.Left = 15;
    right.Left = W - right.Width;
  } else if (where == "GOALLINE") {
    left.Left = W / 120 * 10 - left.Width;
    right.Left = W - W / 120 * 10;
  }
  left.Left += GameWindow.FieldImageLeft;
  right.Left += GameWindow.FieldImageLeft;
  left.Top = right.Top = GameWindow.FieldImageTop + image.Height / 2 - left.Height / 2;
  left.Visible = right.Visible = Orientation() == 0;
}

// The close-up's window onto the tall picture: the frame between the two bands, and the
// picture scrolled so the line of scrimmage sits near its middle.
void ScrimmageFrame() {
  FormControl& image = GameForm.At("FieldImage");
  FormControl& frame = GameForm.At("AccentShape", 0);
  const FormControl& top = GameForm.At("ExtraLabel", 1);
  const FormControl& bottom = GameForm.At("ExtraLabel", 0);
  frame.Width = image.Width;
  frame.Left = image.Left;
  frame.Top = top.Top + top.Height;
  if (bottom.Top - frame.Top > 0) frame.Height = bottom.Top - frame.Top;
  frame.Transparent = true;
  frame.BorderColor = 0;
  frame.Visible = true;
  GameForm.BringToFront("AccentShape", 0);
  const double y = image.Height / 120;
  const double t = GameForm.At("Picture1").Height + 0.01 * WindowHeight();
  const double v = (GameForm.At("OffenseFrame").Top - t) / y;
  const double S = Game.YardsToGoal;
  double T = std::trunc(t + (v - 10.56) * y / 2);
  T = std::trunc(T - 0.457 * image.Height);
  T = std::trunc(T + (50 - S) * y);
  T = std::trunc(T - GameForm.At("Fball").Height * (S / 50) * 0.5);
  image.Top = std::max(T, t);
}

// The bands that mask the tall picture above and below the close-up.
void MaskingBands() {
  const double h = WindowHeight(), w = WindowWidth();
  // The bands are filled in the window's face colour (the strip's): a band left without a
  // colour of its own would let the tall picture show through behind the panels under it.
  int32_t back = GameForm.At("GAMEFORM").BackColor;
  if (const FormControl* strip = GameForm.Find("Picture1"); back < 0 && strip != nullptr) back = strip->BackColor;
  if (back < 0) back = 0xF0F0F0;
  for (int i : {0, 1}) {
    FormControl& band = GameForm.At("ExtraLabel", i);
    band.BackColor = back;
    band.Transparent = false;
    band.Border = false;
    band.Height = 0.6 * h;
    band.Width = w;
    band.Left = 0;
    band.Visible = Orientation() == 2;
  }
  GameForm.At("ExtraLabel", 0).Top = GameForm.At("PbpPicture").Top - 0.005 * h;
  FormControl& upper = GameForm.At("ExtraLabel", 1);
  upper.Top = GameForm.At("Picture1").Height + 0.01 * h - upper.Height;
  GameForm.SendToBack("ExtraLabel", 0);
  GameForm.SendToBack("FieldImage");
}

// What the scrimmage drawing does in every orientation: everything shown, the tips brought
// up to date, the captions set, the close-up's first-down lines hidden.
void FinishScrimmageField(const std::array<bool, 12>& empty) {
  const auto nameMarkers = [&empty] {
    for (int slot = 1; slot <= LineupSlotCount; ++slot) {
      GameForm.At("OLab", slot).Visible = !empty[slot];
      GameForm.At("DLab", slot).Visible = true;
      if (Orientation() == 0) {
        GameForm.At("OLab", slot).Caption = Display.OffenseMarkerTexts[slot];
        GameForm.At("DLab", slot).Caption = Display.DefenseMarkerTexts[slot];
      }
    }
  };
  // The expanded video field is the horizontal field across the window: its players carry the
  // horizontal field's captions through the video, where they were left blank.
  if (Game.FieldExpandedForVideo == 1) {
    nameMarkers();
    return;
  }
  if (Orientation() == 2) DrawScrimmageViewParts();
  nameMarkers();
  SetFieldToggleTips();
  GameForm.At("Fball").Visible = true;
  GameForm.BringToFront("Fball");
  if (Orientation() == 2)
    for (const char* name : {"FirstDownLine", "FieldGoalRangeShape", "VerticalFirstDownLine"})
      GameForm.At(name).Visible = false;
  if (Orientation() == 2) DrawScrimmageViewStats();
}

}  // namespace

void DrawHorizontalField() {
  GameState& g = Game;
  FormControl& image = GameForm.At("FieldImage");
  const FormControl& picture = GameForm.At("FieldPicture");
  FormControl& ball = GameForm.At("Fball");

  // 1. The origin and the accents.
  GameWindow.FieldImageTop = image.Top;
  GameWindow.FieldImageLeft = image.Left;
  const double W = image.Width, H = image.Height;
  Display.MaxCaptionLength = static_cast<int32_t>(std::max<long long>(
      9, RoundEven(GameForm.At("OLab", 1).Width / 130 + 18 - 2.0 * ProgramSettings.MarkerSizeSettingVertical)));
  if (Orientation() != 2) {
    for (int i = 0; i <= 30; ++i) {
      FormControl& accent = GameForm.At("AccentShape", i);
      accent.Visible = false;
      accent.Transparent = false;
      accent.BorderColor = White;
      accent.BackColor = DarkGreen;
    }
    for (int i = 1; i <= 29; ++i) GameForm.At("ExtraLabel", i).Visible = false;
  } else {
    ScrimmageFrame();
  }
  GameForm.SendToBack("FieldImage");
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    GameForm.At("OLab", slot).ToolTip.clear();
    GameForm.At("DLab", slot).ToolTip.clear();
  }

  // 2-4. The calls as the picture shows them, and the ball's lane.
  const SnapView view = SettledSnapView();
  Display.BallLanePosition = LaneOf(view.BallHash, g.OffenseSide, GameWindow.FieldImageTop, H, picture.Height);
  const int backs = Formations.OffenseFormationBacks[std::clamp(view.OffenseTable, 0, FormationTableCount)];
  GameForm.At("SpecialFormationsList").Visible = backs != 3;

  // 6. The ball's size and the depth scale.
  if (Orientation() == 0) {
    ball.Height = 0.012 * WindowHeight();
    ball.Width = 1.45 * ball.Height;
  }
  Display.BallShapeHeight = ball.Height;
  Display.BallShapeWidth = ball.Width;
  ball.BorderColor = 0;
  Display.DepthYardWidth = W * 100 / 15480;

  // 7. Photos and statistics labels.
  if (StateIn({"KICKOFF", "KICKRETURN", "KICKRETURN-2", "FIELDGOAL", "FIELDGOALRETURN", "FIELDGOALDEFENSE",
               "EXTRAPOINT", "PUNTDEFENSE", "PUNTRETURN", "PUNTRETURN-2", "PUNT"}))
    for (int i = 1; i <= 6; ++i) GameForm.At("SkillImage", i).Visible = false;
  for (int i = 1; i <= 11; ++i) GameForm.At("Dstat", i).Visible = false;
  for (int i = 1; i <= 6; ++i) GameForm.At("Ostat", i).Visible = false;

  // 8-9. The goal posts; the down markers hidden.
  PlaceGoalPosts();
  GameForm.At("DownMarker", 0).Visible = false;
  GameForm.At("DownMarker", 1).Visible = false;

  // 10. An instant game draws no more.
  if (g.InstantGame == "Y") return;

  // 11. The offence: the ball on its spot, the captions and the alignment.
  SnapAlignment frame;
  for (int slot = 0; slot <= LineupSlotCount; ++slot) {
    frame.OffenseX[slot] = Display.VideoOffenseX[0][slot];
    frame.OffenseY[slot] = Display.VideoOffenseY[0][slot];
    frame.DefenseX[slot] = Display.VideoDefenseX[0][slot];
    frame.DefenseY[slot] = Display.VideoDefenseY[0][slot];
  }
  ClearPlannedFrames(Display.VideoOffenseX, Display.VideoOffenseY);
  ball.Left = BallLeft(g.OffenseSide, g.YardsToGoal, W);
  ball.Top = Display.BallLanePosition - ball.Height / 2;
  const bool kick = OffenseAlignmentGroup(g.PlayboxState) == AlignmentGroup::Kick;
  if (kick) ball.Left = BallLeft(g.OffenseSide, g.YardsToGoal, picture.Width);
  Display.LineupGapThisSnap = !FillOffenseMarkerTexts();
  AlignOffense(frame);

  // 12. The offensive markers; a slot with nobody in it shows nothing.
  PlaceOffense(frame);
  std::array<bool, 12> empty{};
  if (OffenseAlignmentGroup(g.PlayboxState) == AlignmentGroup::Scrimmage) {
    const int f = g.OffenseFormation;
    for (int slot = 1; slot <= LineupSlotCount; ++slot)
      empty[slot] = f >= 1 && f <= OffenseFormationCount && g.OffenseSide >= 1 && g.OffenseSide <= SideCount &&
                    League.OffenseLineups[g.OffenseSide][f][slot] == 0;
  }

  // 13-15. The defence, against the match-ups the snap already made.
  for (int slot = 1; slot <= LineupSlotCount; ++slot) GameForm.At("DLab", slot).Visible = false;
  ClearPlannedFrames(Display.VideoDefenseX, Display.VideoDefenseY);
  if (kick) ball.Left = BallLeft(g.DefenseSide, g.YardsToGoal, picture.Width);
  FillDefenseMarkerTexts();
  AlignDefense(frame);
  for (int slot = 0; slot <= LineupSlotCount; ++slot) {
    Display.VideoOffenseX[0][slot] = frame.OffenseX[slot];
    Display.VideoOffenseY[0][slot] = frame.OffenseY[slot];
    Display.VideoDefenseX[0][slot] = frame.DefenseX[slot];
    Display.VideoDefenseY[0][slot] = frame.DefenseY[slot];
  }

  // 16. The defensive markers.
  PlaceDefense(frame);

  // 17. The victory formation.
  if (g.OffensePlayCall == "QBKNEEL") KneelFormation(backs);

  // 18. Sizes, shapes and colours of the markers; the free safety and the ball in front.
  SetupPlayerMarkers();
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    if (!empty[slot]) continue;
    GameForm.At("OLab", slot).Visible = false;
    GameForm.At("OShape", slot).Visible = false;
  }
  if (g.FreeSafetyFormationSlot > 0 && g.FreeSafetyFormationSlot <= LineupSlotCount) {
    GameForm.BringToFront("DShape", g.FreeSafetyFormationSlot);
    GameForm.BringToFront("DLab", g.FreeSafetyFormationSlot);
  }
  GameForm.BringToFront("Fball");

  // 19-20. The close-up's bands, the captions, and the finishing steps.
  MaskingBands();
  FinishScrimmageField(empty);
  // The captions are kept apart once they hold their texts and show: a caption filled or shown
  // only by the finishing steps would otherwise be drawn over its neighbour's.
  {
    const FormControl& image = GameForm.At("FieldImage");
    const double shapeHeight = GameForm.At("DShape", 1).Height;
    KeepPlayerCaptionsApart(false, image.Top + 0.5 * shapeHeight, image.Top + image.Height - 0.5 * shapeHeight);
  }
}

}  // namespace gv
