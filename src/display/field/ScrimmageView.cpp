/*
 * Lays out the scrimmage close-up on the game form: ball, frame, 22 captioned markers, the yard
 * ruler at the left and, by a separate call, the game statistics beside the markers.
 * DrawScrimmageViewParts sets the ball lane in Display, which the marker placement then uses
 * together with the frame 0 positions of the play video, so those must be filled beforehand.
 * DrawScrimmageViewStats hangs its texts on the placed marker labels and therefore belongs after
 * it. Game state sets both the wording and the layout through GroupOf, and working values used for
 * ratings and punt figures are put back.
 */
#include "display/field/ScrimmageView.h"

#include <algorithm>
#include <cmath>

#include "display/BorrowedWorkingValues.h"
#include "session/DisplayState.h"
#include "display/PlayerMarkers.h"
#include "engine/SnapAlignment.h"
#include "display/field/VerticalAlignment.h"
#include "display/field/VerticalCaptions.h"
#include "display/field/VerticalField.h"
#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/GameRatings.h"
#include "engine/specialteams/PuntFormulas.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t DarkGreen = 0x004000;

double Round(double x) { return static_cast<double>(RoundEven(x)); }
double WindowHeight() { return GameWindow.GameFormHeightTwips; }
double WindowWidth() { return GameWindow.GameFormWidthTwips; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }
int Table(int index) { return std::clamp(index, 0, FormationTableCount); }

// An invalid side or player gives an empty string, so a missing specialist leaves a blank name
// rather than reading outside the roster.
std::string LastName(int side, int p) {
  return snap::ValidSide(side) && ValidPlayer(p) ? Trim(League.PlayerLastNames[side][p]) : std::string();
}

enum class Group { Scrimmage, Kick, PlaceKick, Punt };
// Compares whole state names; a state not listed here is laid out and captioned as a scrimmage.
Group GroupOf(const std::string& s) {
  if (s == "PUNT" || s == "PUNTRETURN") return Group::Punt;
  if (IsOneOf(s, {"FIELDGOAL", "FIELDGOALRETURN", "FIELDGOALDEFENSE", "EXTRAPOINT"})) return Group::PlaceKick;
  if (IsOneOf(s, {"KICKRETURN", "KICK", "KICKRETURN-2", "KICKOFF", "GAMESTART-1", "GAMESTART-2", "COINTOSS"}))
    return Group::Kick;
  return Group::Scrimmage;
}

// The frame between the masking bands.
void PlaceFrame() {
  const FormControl& image = GameForm.At("FieldImage");
  FormControl& frame = GameForm.At("AccentShape", 0);
  const FormControl& top = GameForm.At("ExtraLabel", 1);
  const FormControl& bottom = GameForm.At("ExtraLabel", 0);
  frame.Width = image.Width;
  frame.Left = image.Left;
  frame.Top = top.Top + top.Height;
  // If the bands meet or overlap, the old height stays, so the frame never gets a zero or negative
  // height.
  if (bottom.Top - frame.Top > 0) frame.Height = bottom.Top - frame.Top;
}

// Whether a kicking figure may be shown: real figures allowed, a human offence, no internet
// opponent on defence.
bool FigureShown() {
  if (LeagueRules.AlternateReality == 1 || LeagueRules.HideRealStats != 0) return false;
  const int def = Game.DefenseSide, off = Game.OffenseSide;
  if (def == Game.InternetHostTeamSide || def == Game.InternetClientTeamSide) return false;
  if (snap::ValidSide(off) && Session.CoachType[off] == "C") return false;
  return true;
}

// The punter's expected distance, worked out on copies of everything the distance formula
// writes and with the display's dice, so the game goes on as it would undrawn.
bool PuntFigure(double& expected) {
  const int off = Game.OffenseSide;
  // Leaves before anything is copied or changed; the caller then shows the punter's name without a
  // figure.
  if (!snap::ValidSide(off) || League.Punter[off] == 0) return false;
  // These copies must be taken before the formula runs, and each needs its matching restore below.
  // If the formula comes to write another shared value, that value needs the same pair here.
  const GameState game = Game;
  const PuntState punt = Punt;
  const FormulaState formulas = Formulas;
  const int32_t scratch = League.ScratchYardage;
  const int keepSlot = League.CurrentTeamSlot;
  {
    // The inner block ends the display's dice scope before the game state is put back.
    DrawFromPresentationScope display;
    const PlayerSeasonStats& real = snap::RealLine(off, League.Punter[off]);
    // Starts from the punter's season average, so 50 punts for 2200 yards give 44.0; without a
    // punt on record it starts from 30, which also avoids dividing by zero.
    double base = real.Punts > 0 ? static_cast<double>(real.PuntYards) / real.Punts : 30.0;
    ComputePuntDistance(base);
    // Taken out before Punt is restored, since the restore overwrites the result.
    expected = Punt.ExpectedPuntDistance;
  }
  Game = game;
  Punt = punt;
  Formulas = formulas;
  League.ScratchYardage = scratch;
  League.CurrentTeamSlot = keepSlot;
  return true;
}

void SetAll(const char* array, const char* text) {
  for (int i = 1; i <= LineupSlotCount; ++i) GameForm.At(array, i).Caption = text;
}

void Captions() {
  const GameCode& st = Game.PlayboxState;
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  // With a side missing, the captions stay as they are.
  if (!snap::ValidSide(off) || !snap::ValidSide(def)) return;
  // Both helpers return references, so an assignment to O(i) or D(i) changes the control's caption
  // itself.
  auto O = [](int i) -> std::string& { return GameForm.At("OLab", i).Caption; };
  auto D = [](int i) -> std::string& { return GameForm.At("DLab", i).Caption; };
  // Handled before the groups because GroupOf counts it as a place kick: here the extra point
  // kicker is named, without a chance figure and without naming the long snapper.
  if (st == "EXTRAPOINT") {
    SetAll("OLab", "Blocker");
    SetAll("DLab", "Defense");
    O(1) = LastName(off, League.HolderPlayer[off]);
    O(6) = LastName(off, League.ExtraPointKicker[off]);
    return;
  }
  const Group group = GroupOf(st);
  if (group == Group::Kick) {
    SetAll("DLab", "Coverage");
    SetAll("OLab", "Blocker");
    D(1) = LastName(def, League.KickoffKicker[def]);
    // Slots 1 to 3 are the ones PlaceMarkers puts deep on a kickoff. A returner who isn't set
    // leaves his caption empty, replacing "Blocker".
    for (int i = 1; i <= 3; ++i) O(i) = LastName(off, League.KickReturners[off][i]);
    return;
  }
  if (group == Group::Punt) {
    SetAll("OLab", "Blocker");
    SetAll("DLab", "Blocker");
    // These two slots are the ones PlaceMarkers sets out wide on a punt.
    O(2) = O(3) = "Coverage";
    O(9) = LastName(off, League.LongSnapperPlayer[off]);
    std::string figure;
    double expected = 0;
    if (FigureShown() && PuntFigure(expected)) figure = Format(expected, "#0.0");
    // Trim removes the two separating blanks when there is no figure.
    O(6) = Trim(LastName(off, League.Punter[off]) + "  " + figure);
    D(1) = LastName(def, League.PuntReturner1[def]);
    return;
  }
  if (group == Group::PlaceKick) {
    SetAll("OLab", "Blocker");
    SetAll("DLab", "Defense");
    O(1) = LastName(off, League.HolderPlayer[off]);
    O(9) = LastName(off, League.LongSnapperPlayer[off]);
    // The chance is a fraction of one, so 0.835 is shown as 83.5.
    const std::string figure = FigureShown() ? Format(100 * Game.FieldGoalChance, "##0.0") : "";
    O(6) = Trim(LastName(off, League.FieldGoalKicker[off]) + "  " + figure);
    return;
  }

  // The scrimmage states: label, name and rating.
  BorrowedWorkingValues borrowed;
  const SnapView view = SettledSnapView();
  const int otable = Table(view.OffenseTable), dtable = Table(view.DefenseTable);
  const bool hide = LeagueRules.HideRealStats != 0;
  const int max = Display.MaxCaptionLength;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const int p = snap::OffenseSlotPlayer(slot);
    // An empty lineup slot is passed over and keeps its earlier caption.
    if (!ValidPlayer(p)) continue;
    const std::string label = Trim(Formations.OffenseSlotPositions[slot][otable]);
    const PlayerRatings& r = League.SlotPlayerRatings[off][p];
    const std::string code = Trim(League.SlotPlayerIds[off][p].OffensePosition);
    // The order of these steps matters: the receiving rating is the default, a lineman's code
    // swaps in his blocking rating, the quarterback slot blanks it, and hidden statistics override
    // all of these with the slot label.
    std::string rating = r.ReceivingRating >= 11 ? " 10+" : VerticalNumberText(r.ReceivingRating);
    if (IsOneOf(code, {"C", "T", "G", "C-G", "G-T", "OL", "C-T"}))
      rating = ScrimmageBlockerRating(r.RunBlocking, r.PassBlocking, League.RestPlaysLeft[off][p] > 0);
    if (slot == QuarterbackLineupSlot) rating.clear();
    if (hide) rating = label;
    O(slot) = ScrimmageOffenseCaption(label, LastName(off, p), rating, max);
  }
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const int p = snap::DefenseSlotPlayer(slot);
    if (!ValidPlayer(p)) continue;
    // CalculateDefenderGameRatings takes no arguments, so side, player, slot, formation and table
    // are set for each slot before the call and the grade is read straight after it.
    Lineup.LineupFormationShown = Game.DefenseFormation;
    Lineup.FormationLoopIndex = dtable;
    Lineup.CurrentLineupSlot = slot;
    League.CurrentTeamSlot = def;
    League.CurrentTeamNumber = League.SlotTeamNumber[def];
    Lineup.PlayerDefensePosition = Trim(League.SlotPlayerIds[def][p].DefensePosition);
    League.CurrentPlayerIndex = p;
    CalculateDefenderGameRatings();
    const double grade = Lineup.CurrentOverallGrade;
    // Only a grade above 10 gets the plus; exactly 10 is written as a number.
    std::string g = grade > 10 ? " 10+" : VerticalNumberText(grade);
    if (hide) g.clear();
    const std::string name = LastName(def, p);
    std::string text = name + " " + g;
    // The star marks a player with rest plays left or one flagged as out of his own position. The
    // flag is read after this slot's rating call, before the next slot can change it.
    if (League.RestPlaysLeft[def][p] > 0 || Lineup.PlayingOwnPosition == "N") text += "*";
    // A name longer than 10 characters gives up the position label to save room.
    const std::string label = name.size() > 10 ? "" : Trim(Formations.DefenseSlotPositions[slot][dtable]);
    D(slot) = Trim(label + " " + text);
  }
}

// Uses the label's position as it is now, so it must follow the final move of the label. With a
// label at 1000 and 600 wide, a shape 200 wide lands at 1200.
void CentreShape(const char* shape, int i, const FormControl& label) {
  FormControl& s = GameForm.At(shape, i);
  s.Left = label.Left + label.Width / 2 - s.Width / 2;
  s.Top = label.Top + label.Height / 2 - s.Height / 2;
}

void PlaceMarkers() {
  const FormControl& frame = GameForm.At("AccentShape", 0);
  const FormControl& image = GameForm.At("FieldImage");
  const FormControl& ball = GameForm.At("Fball");
  // The layout measures from c, the vertical middle of the frame, and B, the left edge of the
  // ball. The offence is drawn below the line facing up, so a larger Top means further back for
  // it.
  const double c = frame.Top + frame.Height / 2, top = frame.Top, left = frame.Left, width = frame.Width;
  const double B = Display.BallLanePosition, bw = ball.Width, bh = ball.Height;
  // The size of label 9 serves as the unit of spacing, so the layout scales with the labels.
  const double W9 = GameForm.At("OLab", 9).Width, H9 = GameForm.At("OLab", 9).Height;
  const Group group = GroupOf(Game.PlayboxState);
  // The slot after the linemen and linebackers: with 4 and 3 it is slot 8.
  const int firstBack = snap::DefenseLinemen() + Formations.DefenseFormationLinebackers[Table(Game.DefenseFormation)] + 1;
  for (int i = 1; i <= LineupSlotCount; ++i) {
    // The offence.
    FormControl& o = GameForm.At("OLab", i);
    const double w = o.Width, h = o.Height;
    const double b0 = B - w / 2 + bw / 2;
    const double X = Display.VideoOffenseX[0][i], Y = Display.VideoOffenseY[0][i];
    const double W1 = GameForm.At("OLab", 1).Width;
    double L = o.Left, T = o.Top;
    switch (group) {
      case Group::Scrimmage:
        // Three units of X make one label width plus 2%, so with a label 600 wide X = 3 moves the
        // marker 612 to the left. The defence adds its X instead, as the two sides count across in
        // opposite directions.
        L = B - w / 2 - X / 3 * W9 * 1.02;
        // Three units of Y make 1.6 label heights. Slot 9 stays at the ball's row and the others
        // drop by a further 1% of the window height.
        T = c + 0.3 * bh - Y / 3 * H9 * 1.6 + (i != 9 ? 0.01 * WindowHeight() : 0);
        break;
      case Group::Kick:
        // Slot 1 stands deepest, with 2 and 3 at either side of him and lower down. Slots 4 to 7
        // step out to the left of the ball and 8 to 11 to the right, 1.1 label widths apart, in
        // one row three label heights above the middle.
        if (i == 1) L = B - w / 2, T = top + 0.5 * h;
        else if (i == 2) L = B + w, T = top + 1.8 * h;
        else if (i == 3) L = B - 2 * w, T = top + 1.8 * h;
        else if (i <= 7) L = B - (i - 3) * 1.1 * W1, T = c - 0.3 * bh - 3 * H9;
        else L = B + std::abs(i - 8) * 1.1 * W1 + 0.1 * W1 + bw, T = c - 0.3 * bh - 3 * H9;
        break;
      case Group::PlaceKick: {
        // Slot 9 is at the ball, with 6 and 1 behind it and the line spreading to both sides.
        // Slots 10 and 11 are placed from labels 8 and 4, which works only because the loop rises
        // and has already moved those two.
        const double base = c + 0.3 * bh;
        if (i == 9) L = b0, T = base;
        else if (i == 6) L = b0, T = base + 6 * H9;
        else if (i == 1) L = b0 + 0.5 * w, T = base + 4 * H9;
        else if (i >= 2 && i <= 4) L = b0 + W9 * 1.05 * (i - 1), T = base + 0.2 * H9;
        else if (i == 5 || i == 7 || i == 8) L = b0 - W9 * 1.05 * (i == 5 ? 1 : i == 7 ? 2 : 3), T = base + 0.2 * H9;
        else if (i == 10) L = GameForm.At("OLab", 8).Left - 0.5 * w, T = base + 1.7 * H9;
        else L = GameForm.At("OLab", 4).Left + 0.5 * w, T = base + 1.7 * H9;
        break;
      }
      case Group::Punt: {
        // The line steps out by 1.05 label widths on each side: 4, 5, 7 on the left at 1.55, 2.6
        // and 3.65 widths, and 8, 10, 11 on the right at 0.55, 1.6 and 2.65 beyond the ball's
        // right edge.
        const double base = c + 0.3 * bh;
        if (i == 9) L = b0 + X / 3 * W9 * 1.02, T = base;
        else if (i == 6) L = b0 + X / 3 * W9 * 1.02, T = base + 6.5 * H9;
        else if (i == 1) L = b0 + 0.5 * w, T = base + 2.5 * H9;
        else if (i == 2) L = left + 0.1 * width, T = base + 1.5 * H9;
        else if (i == 3) L = left + 0.95 * width - w, T = base + 1.5 * H9;
        else if (i == 4 || i == 5 || i == 7) L = B - w * (i == 4 ? 1.55 : i == 5 ? 2.6 : 3.65), T = base + 0.1 * H9;
        else L = B + bw + w * (i == 8 ? 0.55 : i == 10 ? 1.6 : 2.65), T = base + 0.1 * H9;
        break;
      }
    }
    // Keeps the marker within 5% of the image's sides. The inner max holds the upper bound at or
    // above the lower one, which std::clamp requires: in an image 1000 wide at 0, a label 950 wide
    // would give 0 against a lower bound of 50.
    L = std::clamp(L, image.Left + 0.05 * image.Width, std::max(image.Left + 0.05 * image.Width, image.Left + 0.95 * image.Width - w));
    T = std::max(T, top + 0.01 * WindowHeight());
    o.Left = Round(L);
    o.Top = Round(T);
    CentreShape("OShape", i, o);

    // The defence.
    FormControl& d = GameForm.At("DLab", i);
    const double dw = d.Width;
    const double WD1 = GameForm.At("DLab", 1).Width, HD1 = GameForm.At("DLab", 1).Height;
    const double DX = Display.VideoDefenseX[0][i], DY = Display.VideoDefenseY[0][i];
    L = d.Left, T = d.Top;
    switch (group) {
      case Group::Scrimmage:
        // Measured in widths of the offence's label 9, so that both sides share one scale across
        // and facing players line up.
        L = std::clamp(B - W9 / 2 + DX / 3 * W9 * 1.02, image.Left + 0.05 * image.Width,
                       std::max(image.Left + 0.05 * image.Width, image.Left + 0.95 * image.Width - dw));
        // The first defensive back takes the row of label 1, placed earlier in this loop, rather
        // than his own Y. The others start 1.8 label heights above the ball's row and count 2.5
        // units of Y per step, where the offence counts 3.
        T = i == firstBack ? GameForm.At("DLab", 1).Top
                           : c + 0.3 * bh - 1.8 * H9 + DY / 2.5 * GameForm.At("DLab", 9).Height * 1.6;
        break;
      case Group::Kick:
        // The kicker stands 4.5 label heights behind the coverage row; slots 2 to 5 spread left of
        // the ball and 6 to 9 right. The last two go to the outer edges, two heights back, and the
        // clamp below settles their final place.
        if (i == 1) L = B - WD1 / 2 + 0.5 * bw, T = c + 0.3 * bh + 4.5 * HD1;
        else if (i <= 5) L = B - (i - 1) * 1.1 * WD1, T = c + 0.3 * bh;
        else if (i <= 9) L = B + std::abs(i - 6) * 1.1 * WD1 + 0.1 * WD1 + bw, T = c + 0.3 * bh;
        else if (i == 10) L = 0.02 * image.Left, T = c + 0.3 * bh + 2 * HD1;
        else L = 0.98 * image.Width - dw, T = c + 0.3 * bh + 2 * HD1;
        break;
      case Group::PlaceKick:
        // Spreads from the middle of the frame, not from the ball's lane: 1 to 5 from the centre
        // to the right, 6 to 10 to the left, and 11 alone 3.5 heights further up. Slots from 6 on
        // copy the row of label 1, so it has to be placed first.
        if (i <= 5) L = left + width / 2 + (i - 1) * 1.05 * WD1, T = c + 0.3 * bh - 1.8 * HD1;
        else if (i <= 10) L = left + width / 2 - (i - 5) * 1.05 * WD1, T = GameForm.At("DLab", 1).Top;
        else L = left + width / 2 - 0.5 * WD1, T = GameForm.At("DLab", 1).Top - 3.5 * HD1;
        break;
      case Group::Punt: {
        // Labels 1 and 2 anchor the rest: 3 to 6 step left of label 2, 7 to 10 step right, and 11
        // stands halfway between the rows of 1 and 2. Both references see the new positions
        // because the loop has already passed those slots.
        const FormControl& d1 = GameForm.At("DLab", 1);
        const FormControl& d2 = GameForm.At("DLab", 2);
        if (i == 1) L = B - WD1 / 2, T = top + 0.2 * HD1;
        else if (i == 2) L = left + width / 2 - dw / 2 + 0.5 * bw, T = c + 0.3 * bh - 1.8 * H9;
        else if (i <= 6) L = d2.Left - dw * 1.05 * (i - 2), T = d2.Top;
        else if (i <= 10) L = d2.Left + dw * 1.05 * (i - 6), T = d2.Top;
        else L = d1.Left, T = (d1.Top + d2.Top) / 2;
        break;
      }
    }
    T = std::max(T, top + 0.01 * WindowHeight());
    // A wider limit than the 5% used for the scrimmage defence above, so it leaves those markers
    // where they are and holds the kicking layouts inside the image.
    L = std::clamp(L, image.Left + 0.03 * image.Width, std::max(image.Left + 0.03 * image.Width, image.Left + 0.97 * image.Width - dw));
    d.Left = Round(L);
    d.Top = Round(T);
    CentreShape("DShape", i, d);
  }
}

void Ruler() {
  const FormControl& frame = GameForm.At("AccentShape", 0);
  // Twelve equal stripes stand for ten yards each: the field's hundred and an end zone at either
  // end.
  const double stripeHeight = frame.Height / 12, stripeWidth = 0.021 * WindowWidth();
  const int home = League.SlotTeamNumber[2];
  // Side 2's team colours both end zones; a team number out of range falls back to 0, which is
  // black.
  const int32_t endZone = home >= 1 && home <= MaxTeamNumber ? League.TeamMiscRecords[home].RoadTextColor : 0;
  // Indexed by stripe number. A mark belongs to the top edge of its stripe, so "G" stands at 2 and
  // 12, and stripe 1 has none.
  static const char* const marks[] = {"", "", "G", "10", "20", "30", "40", "50", "40", "30", "20", "10", "G"};
  const double fontSize = 0.65 * GameForm.At("OffensePlatoonList").FontSize;
  for (int i = 1; i <= 12; ++i) {
    FormControl& stripe = GameForm.At("AccentShape", i);
    stripe.Height = stripeHeight;
    stripe.Width = stripeWidth;
    stripe.Left = Round(0.0028 * WindowWidth());
    // Each stripe hangs on the bottom of the one before, so the loop must run upwards from stripe
    // 1.
    stripe.Top = i == 1 ? frame.Top : GameForm.At("AccentShape", i - 1).Top + GameForm.At("AccentShape", i - 1).Height;
    stripe.Transparent = false;
    stripe.BorderColor = White;
    stripe.BackColor = i == 1 || i == 12 ? endZone : DarkGreen;
    stripe.Visible = true;
    if (i < 2) continue;
    // Stripes 2 to 12 use labels 12 to 22, which keeps clear of labels 0 and 1, the masking bands.
    FormControl& label = GameForm.At("ExtraLabel", i + 10);
    label.Caption = marks[i];
    label.FontSize = fontSize;
    label.Transparent = false;
    label.Border = true;
    label.ForeColor = 0;
    label.BackColor = White;
    label.Alignment = 2;
    // The mark's box holds its letters with room to its border: a "40" in a box of the
    // stripe's share alone lays its "4" against the border on a wide screen.
    const CaptionBox letters = CaptionLetters(label);
    label.Width = std::max(0.45 * stripe.Width, letters.right - letters.left + 30);
    label.Left = stripe.Left + 0.12 * GameForm.At("AccentShape", 1).Width;
    // Moves the label up by half its height so that the yard line runs through its middle.
    label.Top = stripe.Top - label.Height / 2;
    label.Visible = true;
    GameForm.BringToFront("ExtraLabel", i + 10);
  }
  FormControl& locator = GameForm.At("AccentShape", 21);
  locator.Shape = 2;
  locator.Transparent = false;
  locator.BackColor = GameForm.At("ScoreboardFB").BackColor;
  locator.BorderColor = White;
  locator.Width = 0.29 * stripeWidth;
  locator.Height = 1.45 * locator.Width;
  locator.Left = Round(GameForm.At("AccentShape", 1).Left + 0.7 * stripeWidth - 0.3 * locator.Width);
  // Counts down from the goal line at the top of stripe 2, ten stripes to a hundred yards: with 25
  // yards to go the marker's top lies 2.5 stripes below that line, and with 100 at the top of
  // stripe 12.
  locator.Top = Round(GameForm.At("AccentShape", 2).Top + Game.YardsToGoal / 100.0 * stripeHeight * 10);
  locator.Visible = true;
  // Raised after the stripes and marks are drawn so that they can't cover it.
  GameForm.BringToFront("AccentShape", 21);
}

}  // namespace

std::string ScrimmageOffenseCaption(const std::string& slotLabel, const std::string& name, const std::string& rating,
                                    int maxLength) {
  std::string shown = name, separator = " ";
  // The name is cut only when name, blank and rating exceed the limit by more than one character.
  // With a limit of 10, "Washington" and "8" make 12, so the name is cut to 8 and reads
  // "Washingt..8". The position label isn't counted.
  if (maxLength + 1 < static_cast<int>((name + " " + rating).size())) {
    // The floor of 0 covers a limit too small for the rating itself, where the difference would be
    // negative.
    shown = Left(name, std::max<long>(0, maxLength - static_cast<long>(rating.size()) - 1));
    separator = "..";
  }
  // Tests the full name, not the cut one, so a long name loses its label even after shortening.
  const std::string label = name.size() > 10 ? "" : Trim(slotLabel);
  return Trim(label + " " + shown + separator + rating);
}

std::string ScrimmageBlockerRating(int runBlocking, int passBlocking, bool resting) {
  // Rest plays left bring both values down to 80%: 9 and 8 become 7.2 and 6.4, and the mean handed
  // on is 6.8, with its fraction kept.
  const double f = resting ? 0.8 : 1.0;
  return VerticalNumberText((runBlocking * f + passBlocking * f) / 2);
}

std::string ScrimmageOffenseStatText(const std::string& slotLabel, int passAttempts, int passCompletions,
                                     int passYards, int rushes, int rushYards, int receptions, int receivingYards) {
  const std::string label = Trim(slotLabel);
  auto n = [](int x) { return VerticalNumberText(x); };
  // A quarterback's line reads completions, attempts, yards, as in "12/20/150 yds". Each kind of
  // line is empty until the player has a play of that kind, which later keeps its label hidden.
  if (label == "QB") return passAttempts > 0 ? n(passCompletions) + "/" + n(passAttempts) + "/" + n(passYards) + " yds" : "";
  if (label == "RB") return rushes > 0 ? n(rushes) + "/" + n(rushYards) + " yds" : "";
  return receptions != 0 ? n(receptions) + "/" + n(receivingYards) + " yds" : "";
}

void DrawScrimmageViewParts() {
  FormControl& ball = GameForm.At("Fball");
  const FormControl& frame = GameForm.At("AccentShape", 0);
  ball.Height = 0.02 * WindowHeight();
  ball.Width = ball.Height / 1.6;
  const double top = Round(frame.Top + frame.Height / 2 - ball.Height / 2);
  const std::string hash = Game.BallHash;
  // The share of the frame's width where the ball's centre lies; a hash value not named here puts
  // it in the middle. In a frame 10000 wide from 0, "L" gives 4200.
  const double f = hash == "L" ? 0.42 : hash == "L+" ? 0.29 : hash == "R" ? 0.59 : hash == "R+" ? 0.72 : 0.5;
  // Holds the ball's left edge, not its centre, and must be set before PlaceMarkers, which
  // measures the markers from it.
  Display.BallLanePosition = frame.Left + frame.Width * f - ball.Width / 2;
  ball.Left = Display.BallLanePosition;
  ball.Top = top;
  // The frame comes before the markers and the ruler because both take their heights from it.
  PlaceFrame();
  Captions();
  PlaceMarkers();
  Ruler();
}

void DrawScrimmageViewStats() {
  const GameCode& st = Game.PlayboxState;
  const bool shown = st == "OFFENSE" || st == "DEFENSE";
  for (int i = 1; i <= LineupSlotCount; ++i) {
    FormControl& d = GameForm.At("Dstat", i);
    const FormControl& dl = GameForm.At("DLab", i);
    // Outside ordinary plays the statistics are hidden and their heights set back to those of the
    // marker labels. There are only six labels for the offence against eleven for the defence,
    // hence the inner limit.
    if (!shown) {
      d.Visible = false;
      d.Height = dl.Height;
      if (i <= 6) {
        GameForm.At("Ostat", i).Visible = false;
        GameForm.At("Ostat", i).Height = GameForm.At("OLab", i).Height;
      }
    }
  }
  if (!shown) return;
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  const VerticalOffenseInput offense = VerticalOffenseInputFromGame();
  const VerticalDefenseInput defense = VerticalDefenseInputFromGame();
  // The deep-back rule reads the rows the upright rules give this snap.
  VerticalAlignment rows;
  // The alignment is worked out here only for its row numbers; the positions on the form are not
  // touched by it.
  VerticalAlignOffense(offense, rows);
  VerticalAlignDefense(defense, rows);
  for (int i = 1; i <= 6; ++i) {
    FormControl& s = GameForm.At("Ostat", i);
    const FormControl& m = GameForm.At("OLab", i);
    const PlayerSeasonStats& l = snap::Line(GameStatSet, off, offense.SlotPlayer[i]);
    std::string text = ScrimmageOffenseStatText(Formations.OffenseSlotPositions[i][Table(offense.OffenseTable)],
                                                l.PassAttempts, l.PassCompletions, l.PassYards, l.RushAttempts,
                                                l.RushYards, l.Receptions, l.ReceivingYards);
    // Backs lose their text when more than 94 yards remain, that is, with the ball inside their
    // own six-yard line.
    if (i <= offense.Backs && Game.YardsToGoal > 94) text.clear();
    s.Caption = text;
    s.Width = 1.3 * m.Width;
    s.Left = m.Left + m.Width / 2 - s.Width / 2;
    // The offence's text goes below its marker and the defence's above, so the two don't meet at
    // the line.
    s.Top = m.Top + 1.2 * m.Height;
    s.FontBold = true;
    // Shown only with at least two characters of text and a visible marker.
    s.Visible = text.size() > 1 && m.Visible;
    GameForm.BringToFront("Ostat", i);
  }
  for (int j = 1; j <= LineupSlotCount; ++j) {
    FormControl& s = GameForm.At("Dstat", j);
    const FormControl& m = GameForm.At("DLab", j);
    const PlayerSeasonStats& l = snap::Line(GameStatSet, def, defense.SlotPlayer[j]);
    VerticalGameStats g;
    g.Tackles = l.Tackles, g.Sacks = l.Sacks, g.Interceptions = l.Interceptions;
    std::string text = VerticalDefenseStatText(g);
    // Drops the text of backs in rows below 5 when there are more than four defensive backs or
    // more than two receivers. With 4 linemen and 3 linebackers this can concern slots 8 to 11.
    if (j > defense.Linemen + defense.Linebackers && rows.VerticalDefenseRow[j] < 5 &&
        (defense.DefensiveBacks > 4 || defense.OffenseReceivers > 2))
      text.clear();
    // Applied last, so the setting or a play category above 2 blanks each defender's text whatever
    // he has done.
    if (ProgramSettings.DefensiveStatsOnField == 0 || Game.PlayCategory > 2) text.clear();
    s.Caption = text;
    s.Width = m.Width;
    s.Left = m.Left + m.Width / 2 - s.Width / 2;
    s.Top = m.Top - 1.2 * m.Height;
    s.FontBold = true;
    s.Visible = text.size() > 1 && m.Visible;
    GameForm.BringToFront("Dstat", j);
  }
  // Called once the captions and visibility of both sides are final.
  SetFieldStatLabelColors();
}

}  // namespace gv
