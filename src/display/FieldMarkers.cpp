/*
 * Dresses the field by setting the places, colours and visibility of named GameForm controls.
 * DisplayDownAndDistanceMarkers picks the horizontal or the vertical layout by FieldOrientation,
 * and both measure from the field image and that view's ball, so these must already stand in their
 * places. After the layout a last pass hides the first-down line at goal to go and the range band
 * while the field-goal command is enabled. SetFieldToggleTips works apart from this and sizes its
 * labels from the scoreboard's type size.
 */
#include "display/FieldMarkers.h"

#include <algorithm>
#include <cmath>

#include "display/DisplayHelpers.h"
#include "display/PlayerMarkers.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t Orange = 0x0080FF;          // 255, 128, 0
constexpr int32_t GridBackColor = 0xDAEEF5;   // 245, 238, 218

// 1, 2 and 3 take "st", "nd" and "rd" by their last digit, except 11 to 13, which keep "th": 21
// gives "21st", 12 gives "12th".
std::string Ordinal(int down) {
  const int last = std::abs(down) % 10, lastTwo = std::abs(down) % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    if (last == 1) suffix = "st";
    if (last == 2) suffix = "nd";
    if (last == 3) suffix = "rd";
  }
  return Digits(down) + suffix;
}

void SetVisible(const char* name, int index, bool visible) { GameForm.At(name, index).Visible = visible; }

// Just above the field picture in the drawing order.
void OverFieldImage(const char* name) { GameForm.At(name).ZOrder = GameForm.At("FieldImage").ZOrder + 1; }

// The band may show in this quarter at this clock: its setting is "Always" (16), or the
// minutes left are at most the setting (1..15); "Never" (0) never.
bool RangeZoneAllows() {
  // A quarter above 4 uses the fourth quarter's setting. Minutes are cut to whole ones, so 5:59
  // left counts as 5 and passes a setting of 5.
  const int q = std::clamp(Game.GameQuarter, 1, 4);
  const int zone = ProgramSettings.FieldGoalRangeZone[q];
  const int minutes = Game.QuarterSecondsLeft / 60;
  return zone == 16 || (zone >= 1 && zone <= 15 && minutes <= zone);
}

bool GoalLinePosts() { return Trim(LeagueRules.GoalpostLocation) == "GOALLINE"; }

// The offence's kicker's longest real-life field goal.
double KickerLong() {
  const int side = Game.OffenseSide;
  if (!ValidSide(side)) return 0;
  const int kicker = League.FieldGoalKicker[side];
  // Without a valid kicker the long is 0; the band is still placed, as if for a kick of no length.
  if (kicker < 1 || kicker > RosterSize) return 0;
  return League.SlotPlayerStats[1][side][kicker].FieldGoalLong;
}

void ShowRangeBandIfNoChance() {
  FormControl& band = GameForm.At("FieldGoalRangeShape");
  band.Visible = CallingState() && RangeZoneAllows() && Game.FieldGoalChance == 0;
  OverFieldImage("FieldGoalRangeShape");
}

void HorizontalMarkers() {
  // The image and the ball are copied because they are only measured; the controls to be changed
  // are taken by reference.
  const FormControl image = GameForm.At("FieldImage");
  const double W = image.Width, H = image.Height;
  const double left = GameWindow.FieldImageLeft, top = GameWindow.FieldImageTop;
  FormControl& top0 = GameForm.At("DownMarker", 0);
  FormControl& bottom1 = GameForm.At("DownMarker", 1);
  top0.Visible = false;
  bottom1.Visible = CallingState();

  const bool teamColours = ProgramSettings.IncludeTogoOnFirstDownMarker != 0;
  int32_t fore = Black, back = Orange;
  if (teamColours) {
    const TeamMisc& misc = SideTeamMisc(Game.OffenseSide);
    fore = misc.HomeTextColor;
    back = misc.HomeBackColor;
  }
  std::string text = DownMarkerText();
  const long length = static_cast<long>(Trim(text).size());
  double width = W * 0.02;
  // The width grows with the trimmed text: "3rd-7" has 5 characters, so it is W * (0.02 + 0.007 *
  // 4) * 1.3, about 6.2% of the field. A bare digit keeps 2%.
  if (length > 1) width = W * (0.02 + 0.007 * (length - 1)) * 1.3;
  const FormControl ball = GameForm.At("Fball");
  for (FormControl* m : {&top0, &bottom1}) {
    m->Caption = text;
    m->Width = width;
    m->ForeColor = fore;
    m->BackColor = back;
    m->Left = ball.Left + ball.Width / 2 - width / 2;
  }
  top0.Top = top + 0.1 * top0.Height;
  bottom1.Top = top + H - 1.2 * bottom1.Height;
  GameForm.BringToFront("DownMarker", 0);
  GameForm.BringToFront("DownMarker", 1);

  // At goal to go there is no line to place, and DisplayDownAndDistanceMarkers hides it
  // afterwards.
  if (Game.YardsToGo < Game.YardsToGoal &&
      IsOneOf(Game.PlayboxState, {"OFFENSE", "DEFENSE", "PUNTRETURN", "PUNT", "OFFENSE-AUDIBLE"})) {
    // The picture spans 120 yards, end zones included. Side 1 attacks to the right and side 2 to
    // the left: with 10 to go and 60 to the goal both sums give 60 / 120, the middle of the field.
    double x = Game.OffenseSide == 1 ? (Game.YardsToGo - Game.YardsToGoal + 110) / 120.0 * W
                                     : (Game.YardsToGoal - Game.YardsToGo + 10) / 120.0 * W;
    x -= 10;
    // The field picture is drawn in perspective: the line leans in at the near third and out
    // at the far third.
    if (x < W / 3) x -= 18;
    if (x > 2 * W / 3) x += 22;
    FormControl& line = GameForm.At("FirstDownLine");
    line.Left = left + x;
    // Zero width makes an upright line. Its top and height come from StretchFirstDownLine in the
    // screen refresh.
    line.Width = 0;
    if (Game.InstantGame != "Y") line.Visible = true;
    OverFieldImage("FirstDownLine");
  }

  FormControl& band = GameForm.At("FieldGoalRangeShape");
  ShowRangeBandIfNoChance();
  // Posts on the goal line move the band ten yards farther from the end line. With a long of 50
  // and posts elsewhere, side 1's band starts at 80.5 / 120 of the width and side 2's at 44.5 /
  // 120.
  const double L = KickerLong(), G = GoalLinePosts() ? -10 : 0;
  band.Height = 0.96 * H;
  band.Width = 0.025 * W;
  band.Top = top + 0.02 * H;
  band.Left = Game.OffenseSide == 1 ? left + W * (G + 120 - L + 2.5 + 8) / 120 : left + W * (L + 2.5 - 8 - G) / 120;
}

void VerticalMarkers() {
  const FormControl image = GameForm.At("FieldImage");
  const double W = image.Width, H = image.Height;
  const FormControl ball = GameForm.At("OldFB");
  FormControl& m0 = GameForm.At("DownMarker", 0);
  FormControl& m1 = GameForm.At("DownMarker", 1);
  m0.Visible = CallingState();
  const std::string text = Digits(Game.CurrentDown);
  const double width = W * (0.035 + 0.011 * std::max<long>(0, static_cast<long>(text.size()) - 1));
  for (FormControl* m : {&m0, &m1}) {
    m->Caption = text;
    m->ForeColor = Black;
    m->BackColor = Orange;
    m->Width = width;
    m->Top = ball.Top + ball.Height / 2 - 0.7 * m->Height;
  }
  m0.Left = image.Left;
  m1.Left = image.Left + W - width;
  GameForm.BringToFront("DownMarker", 0);
  GameForm.BringToFront("DownMarker", 1);

  FormControl& line = GameForm.At("VerticalFirstDownLine");
  // Only the equal case is hidden here; more yards to go than to the goal is caught by the later
  // test in DisplayDownAndDistanceMarkers.
  line.Visible = !IsOneOf(Game.PlayboxState, {"KICKRETURN", "KICKOFF"}) && Game.YardsToGo != Game.YardsToGoal;
  // Rounded to a whole number: a field 12000 high gives 3.
  const double thickness = static_cast<double>(RoundEven(H / 4000));
  line.Height = thickness;
  // The offence moves up the picture, so the line lies above the ball by one 120th of the height
  // for each yard to go; 10 to go is a twelfth of the field.
  line.Top = ball.Top + 0.1 * ball.Height - Game.YardsToGo * (H / 120) - thickness;
  line.Left = image.Left + 0.03 * W;
  line.Width = 0.94 * W;
  OverFieldImage("VerticalFirstDownLine");

  FormControl& band = GameForm.At("FieldGoalRangeShape");
  ShowRangeBandIfNoChance();
  // The two values differ by the ten yards between goal line and end line. With a long of 50, the
  // band's top lies 50.5 / 120 of the height down for goal-line posts and 40.5 / 120 otherwise.
  const double L = KickerLong(), G = GoalLinePosts() ? -10 : -20;
  band.Height = 0.05 * H;
  band.Width = W * 29 / 30;
  band.Left = image.Left + W / 60;
  band.Top = static_cast<double>(RoundEven(image.Top + H * (G + L + 2.5 + 8) / 120));
}

// A label sized to its text at `points`: a character's width is taken as 0.6 of the type size.
void SizeToText(FormControl& c, double points) {
  c.FontSize = points;
  // One point is 20 twips. " H " at 10 points is 3 * 10 * 20 * 0.6 + 60 = 420 wide and 280 high.
  c.Width = static_cast<double>(c.Caption.size()) * points * 20 * 0.6 + 60;
  c.Height = points * 20 * 1.4;
}

void DressToggle(FormControl& c, const char* caption, const char* tip, double points) {
  c.Caption = caption;
  c.ToolTip = tip;
  c.BackColor = GridBackColor;
  c.ForeColor = Black;
  c.Border = true;
  // Comes last because the width is worked out from the caption set above.
  SizeToText(c, points);
}

}  // namespace

std::string DownMarkerText() {
  std::string text;
  if (ProgramSettings.IncludeTogoOnFirstDownMarker != 0) {
    text = " " + Ordinal(Game.CurrentDown) + "-" + (Game.YardsToGo == 0 ? std::string("Inches") : Digits(Game.YardsToGo));
  } else {
    text = Digits(Game.CurrentDown);
  }
  // Longer texts get exactly one blank at the end to balance the one in front; a lone digit stays
  // bare.
  if (Trim(text).size() > 1) return RTrim(text) + " ";
  return Trim(text);
}

void DisplayDownAndDistanceMarkers() {
  // Until ResumedGame is "Y" the markers are not laid out at all.
  if (Game.ResumedGame != "Y") {
    SetVisible("LiveGameStatsPicture", 0, false);
    SetVisible("LiveGameStatsPicture", 1, false);
    SetVisible("FieldGoalRangeShape", 0, false);
    SetVisible("FirstDownLabel", 0, false);
    return;
  }
  const int view = ProgramSettings.FieldOrientation;
  if (view == 0) HorizontalMarkers();
  if (view == 1) VerticalMarkers();
  // The down markers stand on the field's edge at the ball: a caption there makes way for them.
  if (view == 0 || view == 1) KeepPlayerCaptionsApartAgain();
  // Runs after the layouts because HorizontalMarkers only turns its line on, so one shown for an
  // earlier down would otherwise stay.
  if (Game.YardsToGo >= Game.YardsToGoal) {
    SetVisible("FirstDownLine", 0, false);
    SetVisible("VerticalFirstDownLine", 0, false);
  }
  if (GameForm.At("FgCommand").Enabled) SetVisible("FieldGoalRangeShape", 0, false);
}

void SetFieldToggleTips() {
  if (ProgramSettings.DisplayFieldOptionButtons == 0) {
    for (int i = 27; i <= 30; ++i) SetVisible("ExtraLabel", i, false);
    return;
  }
  const double points = 0.7 * GameForm.At("ScoreboardLabel", 1).FontSize;
  const char* captions[3] = {" H ", " V ", " S "};
  for (int k = 0; k < 3; ++k) {
    DressToggle(GameForm.At("ExtraLabel", 28 + k), captions[k], " Toggle Horizontal\\Scrimmage Display ", points);
  }
  const bool vertical = ProgramSettings.FieldOrientation == 1;
  const double fieldWidth = GameForm.At("FieldImage").Width;
  const double windowWidth = GameWindow.GameFormWidthTwips;
  for (int k = 0; k < 3; ++k) {
    FormControl& c = GameForm.At("ExtraLabel", 28 + k);
    const double w = c.Width;
    if (vertical) {
      // The three captions are equally long, so one label's width serves for all: each label
      // stands 1.05 widths right of the one before, measured back from the field's right edge.
      c.Top = GameWindow.GameFormHeightTwips - 1.15 * c.Height;
      const double factors[3] = {4.3, 3.25, 2.2};
      c.Left = fieldWidth - factors[k] * w;
    } else {
      c.Top = GameForm.At("PbpPicture").Top - 1.15 * c.Height;
      const double lefts[3] = {windowWidth - 3 * w * 1.05, windowWidth - 2 * w * 1.05, windowWidth - 1.1 * w};
      c.Left = lefts[k];
    }
    GameForm.BringToFront("ExtraLabel", 28 + k);
    c.Visible = true;
  }
  // Placed after the loop because it hangs on the left of label 28, which must have its final
  // place first.
  FormControl& zoom = GameForm.At("ExtraLabel", 27);
  if (vertical) {
    DressToggle(zoom, " +/- ", " Toggle between full field and scroll view. ", points);
    const FormControl h = GameForm.At("ExtraLabel", 28);
    zoom.Top = h.Top;
    zoom.Left = h.Left - 1.5 * zoom.Width;
    GameForm.BringToFront("ExtraLabel", 27);
    zoom.Visible = true;
  } else {
    zoom.Visible = false;
  }
}

}  // namespace gv
