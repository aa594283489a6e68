#include "display/PlayerMarkers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "display/DisplayHelpers.h"
#include "session/DisplayState.h"
#include "display/FieldMarkers.h"
#include "display/video/PlayVideo.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/ReadableColours.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t PureRed = 0x0000FF;
constexpr int32_t Yellow = 0x00FFFF;
constexpr int ShapeRectangle = 0;
constexpr int ShapeCircle = 3;

bool IsKickState() { return IsOneOf(Game.PlayboxState, {"KICKOFF", "KICKRETURN", "KICKRETURN-2"}); }

// The roster slot in lineup slot `slot` of a unit's current lineup, 0 none.
int LineupPlayer(bool offense, int side, int slot) {
  if (!ValidSide(side) || slot < 1 || slot > LineupSlotCount) return 0;
  if (offense) {
    const int f = Game.OffenseFormation;
    return f >= 1 && f <= OffenseFormationCount ? League.OffenseLineups[side][f][slot] : 0;
  }
  const int f = Game.DefenseFormation;
  return f >= 1 && f <= DefenseFormationCount ? League.DefenseLineups[side][f][slot] : 0;
}

double PlayerWeight(int side, int player) {
  if (!ValidSide(side) || player < 1 || player > RosterSize) return 0;
  return League.SlotPlayerUsage[side][player].Weight;
}

// The relative lightness of a colour (0xBBGGRR), as the eye weighs its channels.
double Lightness(int32_t c) {
  const auto channel = [](int v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
}

double ContrastOf(int32_t a, int32_t b) {
  const double la = Lightness(a), lb = Lightness(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The statistics lines are drawn straight on the grass: a team colour that does not stand out
// from its green (a dark green, a navy) gives way to white or black, whichever stands out more.
int32_t StandsOutOnGrass(int32_t colour) {
  constexpr int32_t Grass = 0x2E7636;  // the fields' green
  if (colour < 0) colour = Black;
  if (ContrastOf(colour, Grass) >= 3) return colour;
  return ContrastOf(White, Grass) >= ContrastOf(Black, Grass) ? White : Black;
}

bool HeavyEnough(double weight) { return weight > 220 && weight < 500; }

bool BlackRedOrWhite(int32_t c) { return c == Black || c == PureRed || c == White; }

// The side whose uniform a unit wears: on the vertical field during a kickoff the kicking
// unit shown as the offence wears the other side's colours.
int ColourSide(bool offense) {
  const bool swapped = ProgramSettings.FieldOrientation == 1 && IsKickState();
  int side = offense == !swapped ? Game.OffenseSide : Game.DefenseSide;
  if (side == 0) side = Game.OffenseSide;
  if (side == 0) side = 1;
  return side;
}

void PaintMarker(FormControl& label, FormControl& shape, int colourSide) {
  if (!ValidSide(colourSide)) return;
  const TeamMisc& misc = SideTeamMisc(colourSide);
  const TeamGamePlan& plan = SideGamePlan(colourSide);
  const int scheme = Game.SideColorScheme[colourSide];
  if (scheme >= 1 && scheme <= 3) shape.BorderColor = plan.TeamColorsCopy[scheme];
  switch (scheme) {
    case 1:
      shape.BackColor = misc.RoadBackColor;
      label.ForeColor = misc.RoadTextColor;
      if (BlackRedOrWhite(shape.BorderColor) && BlackRedOrWhite(label.BackColor)) shape.BorderColor = misc.HomeTextColor;
      break;
    case 2:
      shape.BackColor = misc.HomeBackColor;
      label.ForeColor = misc.HomeTextColor;
      break;
    case 3:
      shape.BackColor = plan.AltBackColor;
      label.ForeColor = plan.AltTextColor;
      break;
    default:
      break;
  }
  // The caption is drawn on the uniform: a team whose text colour stands too close to its
  // back colour (black on a dark green) has its captions drawn in black or white instead.
  if (scheme >= 1 && scheme <= 3 && shape.BackColor >= 0) label.ForeColor = ReadableOn(label.ForeColor, shape.BackColor);
}

void SizeMarkers(int i, double g0, bool vertical, bool scrimmage) {
  const DisplayState& d = Display;
  const bool playerSize = (vertical || scrimmage) ? ProgramSettings.PlayerIconSizeVertical == 1
                                                  : ProgramSettings.PlayerIconSizeHorizontal == 1;
  const bool weighed = playerSize && CallingState() && i >= 1;
  for (const bool offense : {true, false}) {
    FormControl& label = GameForm.At(offense ? "OLab" : "DLab", i);
    FormControl& shape = GameForm.At(offense ? "OShape" : "DShape", i);
    const int side = offense ? Game.OffenseSide : Game.DefenseSide;
    const double weight = weighed ? PlayerWeight(side, LineupPlayer(offense, side, i)) : 0;
    // A box grown about its middle for a long caption keeps its middle.
    if (label.Width > 0 && label.Height > 0) {
      label.Left += (label.Width - d.MarkerWidth) / 2;
      label.Top += (label.Height - d.MarkerSize) / 2;
    }
    label.Width = d.MarkerWidth;
    label.Height = d.MarkerSize;
    if (vertical || scrimmage) {
      double f = 1;
      if (weighed && !scrimmage && HeavyEnough(weight)) f = std::pow(weight / 220.0, 0.7);
      shape.Width = d.MarkerWidth;
      shape.Height = weighed ? 1.05 * d.MarkerSize * f : d.MarkerSize;
    } else {
      double g = g0;
      if (weighed && HeavyEnough(weight)) g += (weight - 220) * 0.001;
      shape.Width = g * d.MarkerWidth;
      shape.Height = shape.Width;
    }
  }
}

}  // namespace

namespace {
// The bounds the field last kept its captions apart in: a refresh that sizes the markers again
// (their fonts and captions back to their own) keeps them apart in the same bounds.
struct CaptionBounds {
  bool set = false, across = false;
  double low = 0, high = 0;
};
CaptionBounds LastCaptionBounds;
}  // namespace

void SetupPlayerMarkers() {
  if (!GameWindow.GameFormShown || Game.PlayerLabelsSuspended == 1) return;
  // The captions the last play left out while its players stood close are shown again.
  ShowAllVideoCaptions();
  for (int side = 1; side <= 2; ++side) {
    if (Game.SideColorScheme[side] == 0) Game.SideColorScheme[side] = side;
  }
  DisplayState& d = Display;
  d.LateralHalfWidth = 19;
  const int view = ProgramSettings.FieldOrientation;
  const bool vertical = view == 1, scrimmage = view == 2, horizontal = !vertical && !scrimmage;
  const double s = std::max(1.0, (3 + GameWindow.GameFormHeightTwips / 11175.0) / 4);
  const double setting = scrimmage ? ProgramSettings.MarkerSizeSetting + 2
                                   : vertical ? ProgramSettings.MarkerSizeSettingVertical : ProgramSettings.MarkerSizeSetting;
  d.MarkerSizeFactor = setting * s;

  for (int i = 1; i <= 11; ++i) {
    for (const char* unit : {"O", "D"}) {
      FormControl& label = GameForm.At(std::string(unit) + "Lab", i);
      FormControl& shape = GameForm.At(std::string(unit) + "Shape", i);
      label.Transparent = true;
      label.Visible = true;
      // Centred on its marker: a caption started at the box's edge lays its first letter on
      // the outline, where a narrow one ("I", "J") is lost in it.
      label.Alignment = 2;
      shape.Visible = true;
      shape.Shape = horizontal ? ShapeCircle : ShapeRectangle;
    }
  }

  if (vertical) {
    d.MarkerWidth = static_cast<double>(Int(1000 * s * 1.1)) * 0.95;
    d.MarkerSize = 32 * d.MarkerSizeFactor;
  } else if (scrimmage) {
    d.MarkerSizeFactor -= 1;
    d.MarkerWidth = static_cast<double>(Int(1000 * s * 1.1)) * 1.7;
    d.MarkerSize = 0.96 * 32 * d.MarkerSizeFactor;
  } else {
    const FormControl& field = GameForm.At("FieldImage");
    d.MarkerWidth = (0.85 + 0.1 * ProgramSettings.PlayerIconSize) * 265 * field.Width / 15480;
    d.MarkerSize = 27 * d.MarkerSizeFactor;
    if (ProgramSettings.HorizontalPlayerDisplay == 3) d.MarkerSize *= 1.1;
    d.LateralYardHeight = 1.01 * (field.Height - d.MarkerSize) / (1 + 2 * d.LateralHalfWidth);
  }

  const double g0 = 1.25 + (ProgramSettings.MarkerSizeSetting - 9) * 0.04;
  const int offenseColours = ColourSide(true), defenseColours = ColourSide(false);
  const TeamGamePlan& offensePlan = SideGamePlan(Game.OffenseSide);
  const TeamGamePlan& defensePlan = SideGamePlan(Game.DefenseSide);
  for (int i = 0; i <= 11; ++i) {
    SizeMarkers(i, g0, vertical, scrimmage);
    for (const bool offense : {true, false}) {
      FormControl& label = GameForm.At(offense ? "OLab" : "DLab", i);
      FormControl& shape = GameForm.At(offense ? "OShape" : "DShape", i);
      if (!vertical) {
        label.FontBold = true;
        if (i >= 1) shape.Visible = true;
      }
      label.Border = false;
      shape.BorderWidth = 2;
      label.FontSize = d.MarkerSizeFactor;
      shape.Left = label.Left + label.Width / 2 - shape.Width / 2;
      shape.Top = label.Top + label.Height / 2 - shape.Height / 2;
      const TeamGamePlan& plan = offense ? offensePlan : defensePlan;
      if (plan.UseTeamFontForPlayerIcons == 1) label.FontName = Trim(plan.TeamFontName);
      PaintMarker(label, shape, offense ? offenseColours : defenseColours);
    }
    if (i >= 1) {
      GameForm.At("Dstat", i).FontSize = GameForm.At("DLab", i).FontSize + 1;
      if (i <= 6) GameForm.At("Ostat", i).FontSize = GameForm.At("OLab", i).FontSize + 1;
    }
  }
  for (const char* name : {"OShape", "OLab"}) GameForm.BringToFront(name, 9);
  for (const char* name : {"OShape", "OLab"}) GameForm.BringToFront(name, 6);
  GameForm.BringToFront("Fball");
  GameForm.BringToFront("OldFB");
  if (LastCaptionBounds.set) KeepPlayerCaptionsApart(LastCaptionBounds.across, LastCaptionBounds.low, LastCaptionBounds.high);
}

// The caption's letters as the window measures them in the label's font; without a window a
// bold caption's letters take up to about 0.62 of its size a character (1 point = 20 twips)
// and a line 1.25 of it. They are laid out by the label's alignment and centred down it; a
// little more is kept, as the screen's scale rounds.
CaptionBox CaptionLetters(const FormControl& label) {
  const double em = (label.FontSize > 0 ? label.FontSize : 8) * 20;
  double width = 1.1 * 0.62 * em * static_cast<double>(Trim(label.Caption).size()) + 30;
  double height = 1.1 * 1.25 * em;
  if (double w = 0, h = 0; GameForm.MeasureCaption && GameForm.MeasureCaption(label, w, h)) {
    width = w + 45;
    height = h + 15;
  }
  const double middle = label.Top + label.Height / 2;
  double left = label.Left;
  if (label.Alignment == 2) left = label.Left + label.Width / 2 - width / 2;
  else if (label.Alignment == 1) left = label.Left + label.Width - width;
  return {left, middle - height / 2, left + width, middle + height / 2};
}

namespace {

// A marker's box grows about its middle to hold its caption's letters whole; on the fields
// where the marker is a box under its caption the box grows with it.
// The room kept each side between a caption's letters and its marker's outline.
constexpr double OutlineRoom = 45;

// Returns how far the marker's box grew each way down.
double RoomForCaption(FormControl& label, FormControl& shape) {
  const CaptionBox letters = CaptionLetters(label);
  const double width = letters.right - letters.left + 2 * OutlineRoom;
  const bool boxed = shape.Shape == ShapeRectangle;
  const double height = letters.bottom - letters.top + (boxed ? 2 * OutlineRoom : 0);
  // A circle holds its caption's letters whole when their box's corners lie inside it.
  if (!boxed && shape.Visible) {
    // (Capitals' ink stands within about four fifths of the line's height.)
    const double needs = std::hypot(letters.right - letters.left, 0.8 * (letters.bottom - letters.top)) + 2 * OutlineRoom;
    if (shape.Width < needs) {
      shape.Left -= (needs - shape.Width) / 2;
      shape.Top -= (needs - shape.Height) / 2;
      shape.Width = shape.Height = needs;
    }
  }
  if (width > label.Width) {
    const double grow = width - label.Width;
    label.Left -= grow / 2;
    label.Width = width;
    if (boxed && shape.Width < width) {
      shape.Left -= (width - shape.Width) / 2;
      shape.Width = width;
    }
  }
  double grown = 0;
  if (height > label.Height) {
    label.Top -= (height - label.Height) / 2;
    label.Height = height;
    if (boxed && shape.Height < height) {
      grown = (height - shape.Height) / 2;
      shape.Top -= grown;
      shape.Height = height;
    }
  }
  return grown;
}

}  // namespace

void KeepPlayerCaptionsApart(bool across, double low, double high) {
  LastCaptionBounds = {true, across, low, high};
  struct Placed {
    double left, top, right, bottom;
  };
  constexpr double gap = 20;
  std::vector<Placed> placed;
  // The scoreboard strip along the window's top stands over the field's far end, and the down
  // and ball-spot markers stand on the field: no caption goes under them.
  for (const auto& [name, index] : std::vector<std::pair<const char*, int>>{
           {"Picture1", 0}, {"DownMarker", 0}, {"DownMarker", 1}, {"BallLocatorShape", 0}})
    if (const FormControl* c = GameForm.Find(name, index); c != nullptr && c->Visible && c->Width > 0 && c->Height > 0)
      placed.push_back({c->Left, c->Top, c->Left + c->Width, c->Top + c->Height});
  // Across the other way a caption may move only within the field as it shows.
  double crossLow = -1e18, crossHigh = 1e18;
  if (const FormControl* image = GameForm.Find("FieldImage"); image != nullptr && image->Width > 0) {
    crossLow = across ? image->Top : image->Left;
    crossHigh = across ? image->Top + image->Height : image->Left + image->Width;
  }
  if (across && GameWindow.GameFormHeightTwips > 0) crossHigh = std::min(crossHigh, GameWindow.GameFormHeightTwips);
  if (const FormControl* band = GameForm.Find("ExtraLabel", 0); across && band != nullptr && band->Visible)
    crossHigh = std::min(crossHigh, band->Top);
  for (const bool offense : {true, false}) {
    for (int i = 1; i <= 11; ++i) {
      FormControl& label = GameForm.At(offense ? "OLab" : "DLab", i);
      FormControl& shape = GameForm.At(offense ? "OShape" : "DShape", i);
      if (!label.Visible || Trim(label.Caption).empty() || label.Width <= 0 || label.Height <= 0) continue;
      FormControl* stat = offense ? (i <= 6 ? &GameForm.At("Ostat", i) : nullptr) : &GameForm.At("Dstat", i);
      if (stat != nullptr && (!stat->Visible || Trim(stat->Caption).empty())) stat = nullptr;
      // A caption stands on its marker: one left elsewhere by an earlier drawing (the field
      // redrawn for the next state while a kick's markers stood) goes back onto it.
      if (shape.Visible && shape.Width > 0 && shape.Height > 0) {
        const double dx = shape.Left + shape.Width / 2 - (label.Left + label.Width / 2);
        const double dy = shape.Top + shape.Height / 2 - (label.Top + label.Height / 2);
        if (std::abs(dx) > 1 || std::abs(dy) > 1) {
          for (FormControl* c : {&label, stat}) {
            if (c == nullptr) continue;
            c->Left += dx;
            c->Top += dy;
          }
        }
      }
      // A statistics line above or under a box grown down keeps its distance from it.
      if (const double grown = RoomForCaption(label, shape); stat != nullptr && grown > 0)
        stat->Top += stat->Top + stat->Height / 2 < shape.Top + shape.Height / 2 ? -grown : grown;
      if (stat != nullptr) {
        const CaptionBox line = CaptionLetters(*stat);
        if (line.right - line.left > stat->Width) {
          stat->Left -= (line.right - line.left - stat->Width) / 2;
          stat->Width = line.right - line.left;
        }
      }
      // The caption's letters, the label, its shape and its line.
      const CaptionBox letters = CaptionLetters(label);
      Placed unit{std::min(label.Left, letters.left), std::min(label.Top, letters.top),
                  std::max(label.Left + label.Width, letters.right), std::max(label.Top + label.Height, letters.bottom)};
      if (shape.Visible && shape.Width > 0) {
        unit.left = std::min(unit.left, shape.Left);
        unit.right = std::max(unit.right, shape.Left + shape.Width);
        unit.top = std::min(unit.top, shape.Top);
        unit.bottom = std::max(unit.bottom, shape.Top + shape.Height);
      }
      if (stat != nullptr) {
        const CaptionBox line = CaptionLetters(*stat);
        unit.left = std::min({unit.left, stat->Left, line.left});
        unit.right = std::max({unit.right, stat->Left + stat->Width, line.right});
        unit.top = std::min({unit.top, stat->Top, line.top});
        unit.bottom = std::max({unit.bottom, stat->Top + stat->Height, line.bottom});
      }
      // Along the axis the caption moves first, and across it (a row up or down, nearest first)
      // where its own row has no room.
      const double start = across ? unit.left : unit.top;
      const double length = across ? unit.right - unit.left : unit.bottom - unit.top;
      const double crossStart = across ? unit.top : unit.left;
      const double crossLength = across ? unit.bottom - unit.top : unit.right - unit.left;
      const double first = std::min(low, start), last = std::max(high, start + length);
      double bestShift = 0, bestCross = 0, bestCost = -1;
      for (int step = 0; step <= 16; ++step) {
        const double cross = (step % 2 == 1 ? 1 : -1) * ((step + 1) / 2) * (crossLength + gap);
        const double c0 = crossStart + cross;
        if (step > 0 && (c0 < crossLow || c0 + crossLength > crossHigh)) continue;
        // Stop once a move across costs more than the best found.
        if (bestCost >= 0 && 2 * std::abs(cross) >= bestCost) break;
        std::vector<std::pair<double, double>> taken;
        for (const Placed& p : placed) {
          const double pLow = across ? p.top : p.left, pHigh = across ? p.bottom : p.right;
          if (!(pLow < c0 + crossLength && c0 < pHigh)) continue;
          taken.push_back(across ? std::pair{p.left - gap, p.right + gap} : std::pair{p.top - gap, p.bottom + gap});
        }
        std::sort(taken.begin(), taken.end());
        double from = first, at = start, miss = -1;
        const auto consider = [&](double a, double b) {
          if (b - a < length) return;
          const double there = std::clamp(start, a, b - length);
          if (miss < 0 || std::abs(there - start) < miss) {
            miss = std::abs(there - start);
            at = there;
          }
        };
        for (const auto& [a, b] : taken) {
          if (a > from) consider(from, a);
          from = std::max(from, b);
        }
        if (last > from) consider(from, last);
        if (miss < 0) continue;
        const double cost = miss + 2 * std::abs(cross);
        if (bestCost < 0 || cost < bestCost) {
          bestCost = cost;
          bestShift = at - start;
          bestCross = cross;
        }
      }
      // No room anywhere near: the caption keeps its place (never hidden), drawn over the least.
      const double shift = static_cast<double>(RoundEven(bestShift));
      const double crossShift = static_cast<double>(RoundEven(bestCross));
      for (FormControl* c : {&label, &shape, stat}) {
        if (c == nullptr) continue;
        (across ? c->Left : c->Top) += shift;
        (across ? c->Top : c->Left) += crossShift;
      }
      (across ? unit.left : unit.top) += shift;
      (across ? unit.right : unit.bottom) += shift;
      (across ? unit.top : unit.left) += crossShift;
      (across ? unit.bottom : unit.right) += crossShift;
      placed.push_back(unit);
    }
  }
}

void KeepPlayerCaptionsApartAgain() {
  if (LastCaptionBounds.set) KeepPlayerCaptionsApart(LastCaptionBounds.across, LastCaptionBounds.low, LastCaptionBounds.high);
}

void SetFieldStatLabelColors() {
  auto colourLabels = [](const char* stat, int last, const FormControl& marker, int side, bool hide) {
    int32_t colour = Black;
    for (int i = 1; i <= last; ++i) {
      switch (ProgramSettings.StatLabelColorScheme) {
        case 1: colour = White; break;
        case 2: colour = Yellow; break;
        case 3: colour = PureRed; break;
        case 4:
          // The team colour: the visitor's text colour, the home side's back colour; any other
          // side keeps the colour of the label before.
          if (side == 1) colour = marker.ForeColor;
          if (side == 2) colour = marker.BackColor;
          break;
        default: colour = Black; break;
      }
      FormControl& label = GameForm.At(stat, i);
      label.ForeColor = ProgramSettings.StatLabelColorScheme == 4 ? StandsOutOnGrass(colour) : colour;
      if (hide) label.Visible = false;
    }
  };
  const FormControl defenseMarker = GameForm.At("DLab", 1);
  const FormControl offenseMarker = GameForm.At("OLab", 1);
  colourLabels("Dstat", 11, defenseMarker, Game.DefenseSide, false);
  colourLabels("Ostat", 6, offenseMarker, Game.OffenseSide, Game.YardsToGoal > 94);
  SetFieldToggleTips();
}

void DisplayPlayerStatLines() {
  for (int k = 1; k <= 2; ++k) {
    const TeamMisc& misc = SideTeamMisc(k);
    FormControl& heading = GameForm.At("ScreenTabTeamLabel", k);
    heading.Caption = TeamHeading(k);
    heading.ForeColor = misc.HomeTextColor;
    heading.BackColor = misc.HomeBackColor;
  }
  const int formation = Game.OffenseFormation;
  for (int k = 1; k <= 2; ++k) {
    FormControl& picture = GameForm.At("ScreenTabStatsPicture", k);
    picture.FixedPitch = true;
    std::string text = std::string(18, ' ') + "Rush   Rec\n";
    // The team on defence is listed from the same formation number, by its own table entry 1.
    int table = k == Game.OffenseSide ? formation : 1;
    const auto& choices = SideGamePlan(k).OffenseFormationChoices;
    if ((table == 1 || table == 2) && choices[table] != 0) table = choices[table];
    for (int j = 1; j <= 6; ++j) {
      if (j == 6) text += "\n";
      const int p = formation >= 1 && formation <= OffenseFormationCount ? League.OffenseLineups[k][formation][j] : 0;
      const std::string label =
          table >= 0 && table <= FormationTableCount ? Trim(Formations.OffenseSlotPositions[j][table]) : "";
      std::string line = RightJustify(label, 3) + " ";
      const bool valid = p >= 1 && p <= RosterSize;
      line += PadField(valid ? Trim(League.PlayerLastNames[k][p]) : "", 12) + " ";
      const PlayerSeasonStats none{};
      const PlayerSeasonStats& st = valid ? League.SlotPlayerStats[GameStatSet][k][p] : none;
      if (j <= 5) {
        line += st.RushAttempts > 0 ? RightJustify(Digits(st.RushAttempts), 2) + "/" + LeftIn(Digits(st.RushYards), 3)
                                    : std::string(6, ' ');
        line += " ";
        line += st.Receptions > 0 ? RightJustify(Digits(st.Receptions), 2) + "/" + LeftIn(Digits(st.ReceivingYards), 3)
                                  : std::string(6, ' ');
      } else if (st.PassAttempts > 0) {
        line += " " + Digits(st.PassCompletions) + "/" + Digits(st.PassAttempts) + "/" + Digits(st.PassYards) + " ";
        if (st.PassInterceptions > 0) line += " " + Digits(st.PassInterceptions) + " Int";
        if (st.PassTouchdowns > 0) line += " " + Digits(st.PassTouchdowns) + " TD";
      }
      text += line + "\n";
    }
    picture.Caption = text;
  }
}

}  // namespace gv
